// Test helpers: scratch folders and a fresh copy of the built program folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A unique empty folder under the system temp folder, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// A private copy of the delivered program folder (build/bin), with
// KORVEL18_HOME, and the user's temporary folder KORVEL18_USER_TEMP, pointing
// at it for as long as the object lives.
// The files the program only reads (report forms, Word templates, pictures,
// help pages, manuals: most of the folder) are hard links to the delivered
// ones rather than copies; settings, databases, catalogues and price files are
// real copies. Removing a linked file or saving over it (a new file renamed
// into place) leaves the delivered one alone; writing into it in place or
// changing its mode would not, so the destructor checks every linked file and
// aborts the test, naming the file, when the delivered one has changed.
class TestProgramFolder {
 public:
  TestProgramFolder();
  ~TestProgramFolder();
  TestProgramFolder(const TestProgramFolder&) = delete;
  TestProgramFolder& operator=(const TestProgramFolder&) = delete;
  const std::filesystem::path& Path() const { return dir_.Path(); }

  // The linked files (relative paths) whose delivered file has been written
  // into, resized or had its mode changed since the folder was made.
  std::vector<std::string> WrittenThrough() const;
  // Whether the file (a relative path) was linked rather than copied.
  bool Linked(const std::filesystem::path& rel) const;

 private:
  struct Link;
  TempDir dir_;
  std::filesystem::path from_;
  std::vector<std::filesystem::path> dirs_;  // the data folders, relative
  std::vector<Link> links_;
  std::string oldHome_, oldTemp_;
  bool hadHome_ = false, hadTemp_ = false;
};

// Runs fn without root's rights over files when the tests run as root
// (root ignores file permissions): in a child process that keeps root's user
// id, and so reaches the test's folders inside a private temporary folder,
// but has given up every capability, so a read-only file or folder refuses
// it. fn's result (0 to 254), or -1 when the rights cannot be given up. fn
// runs in a child process: report through the result. As an ordinary user
// fn runs in this process.
int RunUnprivileged(const std::function<int()>& fn);

// Runs fn as another user (nobody) in a child process, for the checks of
// who a peer is; the child first enters folder, so paths relative to it
// reach it even where the folders above are closed to that user. -1 when
// the tests do not run as root or the user cannot be taken.
int RunAsAnotherUser(const std::filesystem::path& folder, const std::function<int()>& fn);

// The source tree (for fixtures checked in beside the tests).
std::filesystem::path SourceDir();

// The built program folder itself (build/bin): read it, never write to it.
std::filesystem::path DeliveredProgramDir();

// Whole file as bytes; empty when missing.
std::string ReadAll(const std::filesystem::path& p);
void WriteAll(const std::filesystem::path& p, const std::string& bytes);
// One member of a zip package (a .docx or .xlsx) as bytes; empty when the
// package or member is missing.
std::string ReadZipEntry(const std::filesystem::path& package, const std::string& entry);

// A python that has openpyxl (to read written workbooks back); empty when
// there is none.
std::string OpenpyxlPython();
// The same for ezdxf (to read written DXF files back).
std::string EzdxfPython();

}  // namespace testsupport
