#include "platform/testsupport/TestProgramFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  fs::path base = fs::temp_directory_path();
  for (int i = 0; i < 1000; ++i) {
    fs::path p = base / ("korvel-test-" + std::to_string(getpid()) + "-" +
                         std::to_string(counter++));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

namespace {

// A folder opened for the *at calls, closed with the object.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

int OpenFolderAt(int at, const char* name) {
  return ::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The entries of an open folder with their kinds (DT_*), without . and ..
std::vector<std::pair<std::string, unsigned char>> Entries(int dirFd) {
  std::vector<std::pair<std::string, unsigned char>> out;
  const int fd = ::dup(dirFd);
  if (fd < 0) return out;
  DIR* d = ::fdopendir(fd);
  if (!d) {
    ::close(fd);
    return out;
  }
  ::rewinddir(d);
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2]))) continue;
    unsigned char type = e->d_type;
    if (type == DT_UNKNOWN) {
      struct stat st {};
      if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) type = S_ISDIR(st.st_mode) ? DT_DIR : DT_REG;
    }
    out.emplace_back(e->d_name, type);
  }
  ::closedir(d);
  return out;
}

// Removes what the folder holds, each entry by its name in its folder (no
// path walked from the root and no look at a file before it goes); false
// when anything stays.
bool RemoveInside(int dirFd) {
  bool all = true;
  for (const auto& [name, type] : Entries(dirFd)) {
    if (type == DT_DIR) {
      Fd sub(OpenFolderAt(dirFd, name.c_str()));
      all = sub.fd >= 0 && RemoveInside(sub.fd) && ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) == 0 && all;
    } else {
      all = ::unlinkat(dirFd, name.c_str(), 0) == 0 && all;
    }
  }
  return all;
}

}  // namespace

TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  // What the quick removal leaves (a folder without rights, say) the
  // library's removal takes as it always did.
  bool gone = false;
  {
    Fd root(OpenFolderAt(AT_FDCWD, path_.c_str()));
    gone = root.fd >= 0 && RemoveInside(root.fd);
  }
  if (!gone || ::rmdir(path_.c_str()) != 0) fs::remove_all(path_, ec);
}

namespace {

// Kinds the program reads and never writes: linked, not copied.
bool OnlyRead(const fs::path& p) {
  static const char* const kinds[] = {".jfm", ".docx", ".wordtext", ".bmp", ".png", ".jpg",
                                      ".gif", ".cur",  ".pdf",      ".mht", ".htm"};
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* k : kinds)
    if (ext == k) return true;
  return false;
}

}  // namespace

struct TestProgramFolder::Link {
  std::string rel;
  size_t dir;  // its folder in dirs_
  std::string name;
  ino_t ino;
  dev_t dev;
  off_t size;
  timespec mtime;
  mode_t mode;
  // Whether the entry name of the folder at is still this link's file and
  // has changed since (a delivered file made anew, as by a build, was not
  // written through).
  bool ChangedAt(int at, const char* name) const {
    struct stat st {};
    if (::fstatat(at, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_ino != ino || st.st_dev != dev) return false;
    return st.st_size != size || st.st_mtim.tv_sec != mtime.tv_sec || st.st_mtim.tv_nsec != mtime.tv_nsec ||
           st.st_mode != mode;
  }
};

TestProgramFolder::TestProgramFolder() : from_(DeliveredProgramDir()) {
  // Only the data folders and settings; executables and libraries stay behind.
  std::vector<fs::path> dirs;
  for (const auto& entry : fs::directory_iterator(from_)) {
    const fs::path name = entry.path().filename();
    if (entry.is_directory()) {
      fs::create_directory(dir_.Path() / name);
      dirs.push_back(name);
    } else if (name.extension() == ".ini" || name.extension() == ".txt") {
      fs::copy_file(entry.path(), dir_.Path() / name);
    }
  }
  // Each folder's entries by name within the folder opened once, on both
  // sides: the kernel walks no path from the root per file.
  for (size_t i = 0; i < dirs.size(); ++i) {
    const Fd src(OpenFolderAt(AT_FDCWD, (from_ / dirs[i]).c_str()));
    const Fd to(OpenFolderAt(AT_FDCWD, (dir_.Path() / dirs[i]).c_str()));
    if (src.fd < 0 || to.fd < 0)
      throw fs::filesystem_error("cannot open the folder", from_ / dirs[i], std::error_code(errno, std::generic_category()));
    for (const auto& [name, type] : Entries(src.fd)) {
      const fs::path rel = dirs[i] / name;
      struct stat st {};
      const bool followed = ::fstatat(src.fd, name.c_str(), &st, 0) == 0;
      if (type == DT_DIR || (type == DT_LNK && followed && S_ISDIR(st.st_mode))) {
        fs::create_directory(dir_.Path() / rel);
        dirs.push_back(rel);
        continue;
      }
      if (OnlyRead(rel) && followed && S_ISREG(st.st_mode) && ::linkat(src.fd, name.c_str(), to.fd, name.c_str(), 0) == 0) {
        links_.push_back({rel.string(), i, name, st.st_ino, st.st_dev, st.st_size, st.st_mtim, st.st_mode});
        continue;
      }
      // Another file system, or a kind the program may write into.
      fs::copy(from_ / rel, dir_.Path() / rel);
    }
  }
  dirs_ = std::move(dirs);
  if (const char* old = std::getenv("KORVEL18_HOME")) {
    hadHome_ = true;
    oldHome_ = old;
  }
  setenv("KORVEL18_HOME", dir_.Str().c_str(), 1);
  if (const char* old = std::getenv("KORVEL18_USER_TEMP")) {
    hadTemp_ = true;
    oldTemp_ = old;
  }
  setenv("KORVEL18_USER_TEMP", dir_.Str().c_str(), 1);
}

std::vector<std::string> TestProgramFolder::WrittenThrough() const {
  std::vector<std::string> out;
  // The links of a folder follow one another: each folder opened once.
  for (size_t i = 0; i < links_.size();) {
    const size_t dir = links_[i].dir;
    const Fd at(OpenFolderAt(AT_FDCWD, (from_ / dirs_[dir]).c_str()));
    for (; i < links_.size() && links_[i].dir == dir; ++i) {
      const Link& l = links_[i];
      if (at.fd >= 0 ? l.ChangedAt(at.fd, l.name.c_str()) : l.ChangedAt(AT_FDCWD, (from_ / l.rel).c_str()))
        out.push_back(l.rel);
    }
  }
  return out;
}

bool TestProgramFolder::Linked(const fs::path& rel) const {
  for (const Link& l : links_)
    if (l.rel == rel.string()) return true;
  return false;
}

TestProgramFolder::~TestProgramFolder() {
  // A test that changed the delivered program folder spoils every test after
  // it: stop here, loudly.
  const std::vector<std::string> spoiled = WrittenThrough();
  if (!spoiled.empty()) {
    std::fprintf(stderr, "The test changed the delivered program folder %s through its linked copy:\n",
                 from_.c_str());
    for (const std::string& f : spoiled) std::fprintf(stderr, "  %s\n", f.c_str());
    std::fprintf(stderr, "Write a new file and rename it over the old one, or remove the file first.\n");
    std::abort();
  }
  if (hadHome_)
    setenv("KORVEL18_HOME", oldHome_.c_str(), 1);
  else
    unsetenv("KORVEL18_HOME");
  if (hadTemp_)
    setenv("KORVEL18_USER_TEMP", oldTemp_.c_str(), 1);
  else
    unsetenv("KORVEL18_USER_TEMP");
}

fs::path DeliveredProgramDir() {
  const char* bin = std::getenv("KORVEL18_TEST_BIN");
  return fs::path(bin && *bin ? bin : KORVEL18_TEST_BIN_DEFAULT);
}

fs::path SourceDir() {
  const char* src = std::getenv("KORVEL18_SOURCE");
  return fs::path(src && *src ? src : KORVEL18_SOURCE_DEFAULT);
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string ReadZipEntry(const fs::path& package, const std::string& entry) {
  std::string out;
  const std::string cmd = "unzip -p '" + package.string() + "' '" + entry + "' 2>/dev/null";
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    pclose(f);
  }
  return out;
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  // In place, and cut to its new length only after the bytes are written: a
  // file cut to nothing and written again is flushed on close by ext4, some
  // milliseconds of waiting a file, which loops over damaged files paid
  // thousands of times. The file ends as the same file with these bytes.
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(bytes.size()));
  ::close(fd);
}

}  // namespace testsupport

namespace testsupport {

namespace {

// Gives up every capability for good (none can come back through an exec):
// the process keeps root's user id, so it still owns root's files and
// folders, but the permission bits now hold for it as for their owner.
bool DropCapabilities() {
  for (int cap = 0; cap <= 63; ++cap) ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
  __user_cap_header_struct head{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  return ::syscall(SYS_capset, &head, data) == 0;
}

// Runs fn in a child after prepare (in the child) succeeded: fn's result,
// -1 when prepare failed or the child died.
int InChild(const std::function<bool()>& prepare, const std::function<int()>& fn) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (!prepare()) _exit(255);
    const int r = fn() & 0xFF;
    std::fflush(nullptr);
    _exit(r);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

int RunUnprivileged(const std::function<int()>& fn) {
  if (geteuid() != 0) return fn();
  return InChild(DropCapabilities, fn);
}

int RunAsAnotherUser(const std::filesystem::path& folder, const std::function<int()>& fn) {
  if (geteuid() != 0) return -1;
  return InChild(
      [&folder] {
        return ::chdir(folder.c_str()) == 0 && ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 &&
               ::setuid(65534) == 0;
      },
      fn);
}

namespace {

// The first python that has the module; asked once per test program, as
// each probe starts one or two pythons. The module is found, not imported:
// an import of ezdxf alone takes half a second, of openpyxl a third, and
// the test's own script imports it anyway.
std::string PythonWith(const char* module) {
  // The system's python carries python3-openpyxl; a python of the user's
  // own may not.
  for (const char* cand : {"python3", "/usr/bin/python3"}) {
    const std::string probe = std::string(cand) +
                              " -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec(\"" + module +
                              "\") is None)' 2>/dev/null";
    if (std::system(probe.c_str()) == 0) return cand;
  }
  return {};
}

}  // namespace

std::string OpenpyxlPython() {
  static const std::string python = PythonWith("openpyxl");
  return python;
}

std::string EzdxfPython() {
  static const std::string python = PythonWith("ezdxf");
  return python;
}

}  // namespace testsupport
