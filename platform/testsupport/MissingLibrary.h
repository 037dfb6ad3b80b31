// A library the code loads at its first use, named missing for one case:
// the case sees the load fail, then names the library again and sees the
// next use load it. ctest starts each case in a process of its own; run
// among other cases in one process, an earlier case may have loaded the
// library already, and the case is skipped (LoadedBefore).
#pragma once

#include <functional>
#include <string>

namespace testsupport {

class MissingLibrary {
 public:
  // name: what the code loads next in place of its library, returning the
  // library it named (db::testing::LoadSqliteFrom and the like). beside:
  // the library is a module beside the platform library, opened by path.
  using Name = std::function<std::string(std::string)>;
  MissingLibrary(Name name, const std::string& missing, bool beside);
  ~MissingLibrary() { Restore(); }
  MissingLibrary(const MissingLibrary&) = delete;
  MissingLibrary& operator=(const MissingLibrary&) = delete;

  bool LoadedBefore() const { return loadedBefore_; }
  // Names the library again (once).
  void Restore();

 private:
  Name name_;
  std::string original_;
  bool loadedBefore_ = false;
  bool restored_ = false;
};

}  // namespace testsupport
