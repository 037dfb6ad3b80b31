// The anchor method master: table TMST of dbTMST.mdb. Category header rows
// (MT_MECODE 0) are each followed by their member rows (methods, products).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace basDB_TMST {

struct typTMSTSTA {
  std::string MT_STANAME;
  std::string MT_STATITL;
  std::string MT_SAKUF = "0";
  int16_t MT_PLATENO = 0;
  int16_t MT_NUTNO = 0;
  std::array<int32_t, 2> MT_TENLD{};  // 0 kgf, 1 N
  std::array<int32_t, 2> MT_SURLD{};
  int16_t MT_TEITYAKUGU = -1;
  bool operator==(const typTMSTSTA&) const = default;
};

struct typTMSTREC {
  int16_t MT_CODE = 0;
  int16_t MT_MECODE = 0;
  std::string MT_DLTFLG = "0";
  std::string MT_INTFLG = "0";
  std::string MT_MENAME;
  int16_t MT_STANUM = 0;
  std::array<typTMSTSTA, 7> MT_STA{};
  std::array<std::array<std::string, 4>, 5> MT_TYPNAME{};
  std::string MT_ASS;
  int16_t MT_MEDISPNO = 0;
  int16_t MT_VEK = 0;
  bool operator==(const typTMSTREC&) const = default;
};

// -1 (True) when the workspace, the database and the table are open.
int16_t OpenTmstDB();
int16_t CloseTmstDB();
// Equal keys: 1 found, 0 not; a range: its row count; -1 after a database error.
int16_t SearchTmst(int16_t lowCode, int16_t lowMeCode, int16_t highCode, int16_t highMeCode);
// 0 copied, 2 no further row. Errors while copying reach the caller.
int16_t ReadNextTmst(typTMSTREC& rec);
// Every row of the table in key order, read once on a read-only connection
// (the module's own table is not used); false after the error box.
bool ReadAllTmst(std::vector<typTMSTREC>& rows);
// The same from the file at path, showing nothing (catalogue::ReadWholeTableQuietly).
bool ReadAllTmstQuietly(const std::string& path, std::vector<typTMSTREC>& rows);
int16_t WriteTmst(const typTMSTREC& rec);
// One transaction over several writes (false, reported, when it cannot
// begin or commit); Rollback undoes them.
bool BeginTmstTrans();
bool CommitTmstTrans();
void RollbackTmstTrans();
void ClearTmstRec(typTMSTREC& rec);
// The look-ups: False (0) only when no row has the key; True after a reported
// database error too, outputs read before it keeping their new values.
int16_t GetPlateNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& plateNo,
                   std::string& meName, std::string& staName);
int16_t GetNutNo(int16_t code, int16_t meCode, int16_t staIndex, int16_t& nutNo,
                 std::string& meName, std::string& staName);
int16_t GetTeityakugu(int16_t code, int16_t meCode, int16_t staIndex, int16_t& kind);
int16_t GetKakoukou(int16_t code, int16_t meCode, int16_t staIndex, int16_t& kind);

}  // namespace basDB_TMST
