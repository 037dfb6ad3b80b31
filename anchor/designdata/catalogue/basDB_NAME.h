// The plate and nut name catalogue: table NAME of dbNAME.mdb, one row per
// anchor method with ten plate names and ten nut names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace basDB_NAME {

struct typNAMEKEY {
  int16_t intNmCode = 0;
  int16_t intNmMeCode = 0;
  bool operator==(const typNAMEKEY&) const = default;
};

struct typNAMEREC {
  typNAMEKEY Key;
  std::array<std::string, 10> strNmPlate;
  std::array<std::string, 10> strNmNat;
  bool operator==(const typNAMEREC&) const = default;
};

int16_t OpenNameDB();
int16_t CloseNameDB();
int16_t SearchName(const typNAMEKEY& low, const typNAMEKEY& high);
int16_t ReadNextName(typNAMEREC& rec);
int16_t WriteName(const typNAMEREC& rec);
int16_t DeleteName(const typNAMEKEY& key);
// One transaction over several writes and deletes (false, reported, when it
// cannot begin or commit); Rollback undoes them.
bool BeginNameTrans();
bool CommitNameTrans();
void RollbackNameTrans();
void ClearNameRec(typNAMEREC& rec);
// -1 read, 0 no row for the method (name unchanged), -1 too after a reported
// database error (a number outside 0 to 9 among them), the name unchanged.
int16_t GetPlateName(int16_t code, int16_t meCode, int16_t no, std::string& name);
int16_t GetNutName(int16_t code, int16_t meCode, int16_t no, std::string& name);

}  // namespace basDB_NAME
