// Where the cost data files live and how the component names them: the main
// program folder (clsFrmOut::MainEXEPath) followed by "Sorvant\" and a plain
// file name. Names come from the project file and from the user, so a name
// that is not a plain file name is refused instead of joined to the folder.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace costfile {

// The component's folders, set once by the main program.
struct Folders {
  std::string MainEXEPath;    // with its trailing separator
  std::string AncDBDataPath;  // relative to MainEXEPath, with its trailing separator
};
Folders& ProgramFolders();

// True for a name without folder parts ("Tanka.t180"); false for an empty
// name, "." or "..", and names with a separator, a drive colon or a control character.
bool IsPlainFileName(const std::string& name);

// The name up to its last "." (the whole name when it has none).
std::string NameBeforeLastDot(const std::string& name);

// The names of the files of the Sorvant folder, sorted, so that what the
// lists show does not depend on the file system's order.
std::vector<std::string> SorvantFileNames();

// True when the two names are one file name, letter case ignored.
bool SameFileName(const std::string& a, const std::string& b);

// The name of the file of the Sorvant folder that is `name` when letter case
// is ignored (as the files are found everywhere), or nothing.
std::optional<std::string> FindSorvantFile(const std::string& name);

// The native path of a cost data file, or nothing when the name is not plain.
std::optional<std::string> SorvantPath(const std::string& mainExePath, const std::string& fileName);

using History = std::array<std::string, 10>;

// The history rule of both files: a note equal to the newest changes
// nothing; otherwise the notes move down one and the oldest drops out.
void PushHistory(History& h, const std::string& note);

// Today's date as "yyyy/mm/dd"; tests may fix it.
std::string TodayText();
void SetTodayForTest(const std::string& yyyymmdd);  // empty: the real date

// The message of a file that could not be read, naming the file.
std::string DamagedFileMessage(const std::string& fileName, int line, const std::string& what);

}  // namespace costfile
