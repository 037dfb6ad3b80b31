// The settings file of the four named safety-factor sets (sources 出典1 to
// 出典4) of the limit-state check: HanData\SeinouAnzen.ini under the main
// program's folder. Source 1 holds the values of the slope-frame guideline;
// 2 to 4 are the user's own. Only the safety-factor dialog reads and writes
// it; the verification takes its factors from the project.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reaction/VandraApi.h"

class CDataGammaKeisuu;

namespace basIniFile {

// One factor set; index 1 ultimate, 2 serviceability; Gammab 1 to 4
// ultimate (bending, shear by the mortar, shear by the shear reinforcement,
// diagonal compression), 5 serviceability. -1e38: not entered.
struct VANDRA_API typSeinouAnzen {
  std::array<float, 3> GammaC{};
  std::array<float, 3> GammaS{};
  std::array<float, 3> Gammaf{};
  std::array<float, 3> Gammaa{};
  std::array<float, 3> Gammai{};
  std::array<float, 6> Gammab{};
  // Never given a value: not written (a new file's sources 2 to 4).
  std::optional<std::string> Comment;
  bool operator==(const typSeinouAnzen&) const = default;
};
// Sets 1 to 4 (element 0 unused).
using SeinouAnzenSets = std::array<typSeinouAnzen, 5>;

// Every factor not entered, no comment.
VANDRA_API typSeinouAnzen NotEnteredSet();
// The guideline's set: source 1 of a new file.
VANDRA_API typSeinouAnzen GuidelineSet();
// Set s into a project's factor object (every factor, entered or not).
VANDRA_API void ApplySet(const typSeinouAnzen& s, CDataGammaKeisuu& target);
// The section name of set n ("出典1").
VANDRA_API std::string SectionName(int n);

// The file under the main program's folder (ending in a separator).
VANDRA_API std::string SeinouAnzenPath(const std::string& mainExePath);

// A value that cannot be read as a number, or one the file lacks: the
// writer writes every factor key of every section, so a missing key, an
// empty value, a missing section or a file without any is damage too.
struct VANDRA_API IniProblem {
  enum Kind { NotANumber, MissingKey, EmptyValue, MissingSection, NoSections };
  std::string file, section, key, value;
  Kind kind = NotANumber;
};

struct VANDRA_API ReadResult {
  bool created = false;              // the file was missing and has been written
  uint32_t createError = 0;          // the file was missing and could not be written
  std::vector<IniProblem> problems;  // damaged values, each read as not entered
};

// Reads the four sets. A missing file gives the guideline's set 1 and sets 2
// to 4 not entered, and is created with them. A missing section or key, an
// empty value or "-1E+38" reads as not entered (a missing comment as
// empty); all but "-1E+38" are reported, as is a value that is no number.
VANDRA_API ReadResult ReadIni_SeinouAnzen(const std::string& path, SeinouAnzenSets& sets);

// Writes the four sets (every other key and section of the file kept), all
// of them or nothing; 0, or the profile error code of the failure.
VANDRA_API uint32_t WriteIni_SeinouAnzen(const std::string& path, const SeinouAnzenSets& sets);

// The user's messages for the two failures.
VANDRA_API std::string DamagedValueMessage(const IniProblem& p);
// All problems of one read in one message (one problem: DamagedValueMessage).
VANDRA_API std::string ProblemsMessage(const std::vector<IniProblem>& problems);
VANDRA_API std::string WriteErrorMessage(uint32_t code, const std::string& path);

}  // namespace basIniFile
