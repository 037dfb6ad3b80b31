/*
 * Gives the program its operating system services: paths, file reads and writes, opening documents
 * and web addresses, memory figures and stored settings. AtomicFileWriter gathers bytes in a
 * buffer, passes them to a pending file and puts that in the target's place on Commit; if no
 * commit happens, the destructor drops it. ShellOpen resolves a file name through NativePath
 * before handing it to an opener program. Settings go through the profile functions into one ini
 * file per application below ConfigFolder. The launcher and the opener wait are process-wide
 * state, held under a mutex and in an atomic.
 */
#include "platform/system/system.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/profile/profile.h"
#include "platform/vb/vb.h"

namespace sys {
namespace {

// Uses lstat, so a symbolic link counts as existing even when its target is gone.
bool Exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

// Independent of the locale and limited to ASCII: the bytes of a UTF-8 name from 0x80 up pass
// unchanged, so Japanese names have to match byte for byte.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The entry of dir whose name equals name without regard to letter case; the
// first in byte order when several do. Empty when none.
std::string FindNoCase(const std::string& dir, std::string_view name) {
  // An empty dir means the current folder, as NativePath passes it for the first component of a
  // relative path.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    // readdir gives no fixed order, so taking the smallest name keeps the choice stable: A.txt
    // wins over a.txt whenever both are there.
    if (EqualNoCase(n, name) && (best.empty() || n < best)) best = n;
  }
  closedir(d);
  return best;
}

}  // namespace

// ------------------------------------------------------------ folders, paths

std::string GetAppPath() {
  // The environment variable wins over the place of the executable. The result ends in a slash, so
  // callers can append a name directly: /opt/k/app gives /opt/k/.
  std::string dir;
  if (const char* home = std::getenv("KORVEL18_HOME"); home && *home) {
    dir = home;
  } else {
    char buf[PATH_MAX];
    // readlink writes no closing NUL, which is why the text is taken by its length n.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n > 0) {
      dir.assign(buf, static_cast<size_t>(n));
      size_t slash = dir.find_last_of('/');
      dir = slash == std::string::npos ? "." : dir.substr(0, slash);
    } else {
      dir = ".";
    }
  }
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

// Turns backslashes into slashes, folds repeated slashes into one, and then matches the spelling
// on disk. With data/form.txt on disk, Data\FORM.TXT fails the direct test, finds data in the
// current folder, then form.txt inside it, and comes back as data/form.txt.
std::string NativePath(std::string_view winStylePath) {
  std::string p;
  p.reserve(winStylePath.size());
  for (char c : winStylePath) {
    char n = c == '\\' ? '/' : c;
    if (n == '/' && !p.empty() && p.back() == '/') continue;
    p += n;
  }
  if (p.empty() || Exists(p)) return p;

  // Resolve component by component against what is on disk.
  bool absolute = p.front() == '/';
  std::string done = absolute ? "/" : "";
  size_t pos = absolute ? 1 : 0;
  // The bound includes p.size(), so a path ending in a slash gets one last round with an empty
  // component and keeps that slash.
  while (pos <= p.size()) {
    size_t slash = p.find('/', pos);
    size_t end = slash == std::string::npos ? p.size() : slash;
    std::string comp = p.substr(pos, end - pos);
    if (!comp.empty()) {
      std::string next = done + comp;
      if (comp != "." && comp != ".." && !Exists(next)) {
        std::string found = FindNoCase(done, comp);
        // Nothing on disk: the rest keeps the caller's spelling.
        if (found.empty()) return done + p.substr(pos);
        next = done + found;
      }
      done = next;
    }
    if (slash == std::string::npos) break;
    done += '/';
    pos = slash + 1;
  }
  return done;
}

// ----------------------------------------------------------- atomic writes

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
  // Fail throws out of the constructor, and the destructor does not run for an object that was
  // never completed; Fail therefore aborts the pending file itself.
  if (int err = profile::BeginReplace(path_, pending_)) Fail(err);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (!committed_) profile::AbortReplace(pending_);
}

void AtomicFileWriter::Flush() {
  if (buf_.empty()) return;
  int err = profile::WriteAll(pending_, buf_);
  // Emptied before the error is looked at, so no later flush writes the same bytes twice.
  buf_.clear();
  if (err) Fail(err);
}

void AtomicFileWriter::Write(std::string_view bytes) {
  // Bytes after a commit, or without an open pending file, are refused as an error instead of
  // being dropped silently.
  if (committed_ || pending_.fd < 0) Fail(EBADF);
  constexpr size_t kChunk = 64 * 1024;
  // What is buffered goes out first, so the order of the bytes holds. With 60 KB waiting, a write
  // of 10 KB flushes and then buffers the 10 KB; a write of 70 KB flushes and goes straight to the
  // file.
  if (buf_.size() + bytes.size() > kChunk) Flush();
  if (bytes.size() > kChunk) {
    if (int err = profile::WriteAll(pending_, bytes)) Fail(err);
  } else {
    buf_.append(bytes);
  }
}

void AtomicFileWriter::Commit() {
  if (committed_) return;
  // The buffered rest has to reach the pending file before the replace. Only a replace without
  // error sets committed_, which keeps the destructor from aborting.
  Flush();
  if (int err = profile::CommitReplace(pending_)) Fail(err);
  committed_ = true;
}

void AtomicFileWriter::Abort() noexcept {
  buf_.clear();
  profile::AbortReplace(pending_);
}

// Gives up the pending file first, then turns the errno value into a VB error with a Japanese
// reason. It leaves by throwing, so the code after a call to it does not run.
void AtomicFileWriter::Fail(int err) {
  Abort();
  int32_t number;
  const char* reason;
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      number = vb::errDiskFull;
      reason = "ディスクの空き容量が不足しています。";
      break;
    case EACCES:
    case EPERM:
      number = vb::errPermissionDenied;
      reason = "書き込みが許可されていません。";
      break;
    case EROFS:
      number = vb::errPermissionDenied;
      reason = "書き込み禁止の場所です。";
      break;
    case ENOENT:
    case ENOTDIR:
      number = vb::errPathNotFound;
      reason = "保存先のフォルダが見つかりません。";
      break;
    case EISDIR:
      number = vb::errPathFileAccess;
      reason = "同じ名前のフォルダがあります。";
      break;
    default:
      number = vb::errDeviceIO;
      reason = "書き込み中にエラーが発生しました。";
      break;
  }
  throw vb::VbError(number, "AtomicFileWriter",
                    "ファイル「" + path_ + "」を保存できませんでした。" + reason);
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  AtomicFileWriter w(path);
  w.Write(bytes);
  w.Commit();
}

FileRead ReadFileBounded(const std::string& path, size_t maxBytes, std::string& text) {
  // Straight into the text: no stream, and no large buffer on the stack of
  // the thread that reads (the catalogues are read beside the splash).
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  text.clear();
  if (fd < 0) return FileRead::kCannotOpen;
  // Closes the descriptor on every way out of the function, including an exception from growing
  // the text.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // The size is only a hint: files under /proc and pipes report 0 and are read piece by piece
  // below. A known size past the bound is refused before any memory is taken for it.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    if (static_cast<uintmax_t>(st.st_size) > maxBytes) return FileRead::kTooLarge;
    text.resize(static_cast<size_t>(st.st_size));
  }
  size_t got = 0;
  for (;;) {
    char more[512];
    const bool within = got < text.size();
    // Once the expected size is filled, reading goes on in small pieces to notice a file that
    // grew. The extra byte shows an overrun: with a bound of 10 and 10 bytes read, one more is
    // asked for, and getting it makes 11, too large.
    const size_t want = within ? text.size() - got : std::min(sizeof more, maxBytes + 1 - got);
    const ssize_t n = ::read(fd, within ? text.data() + got : more, want);
    if (n < 0 && errno == EINTR) continue;
    // A read that fails part way (a disk error) is no shorter file; a pipe
    // without data now and a folder read as what they hold.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EISDIR) {
      text.clear();
      return FileRead::kCannotOpen;
    }
    if (n <= 0) break;  // the end
    if (!within) text.append(more, static_cast<size_t>(n));
    got += static_cast<size_t>(n);
    if (got > maxBytes) {
      text.clear();
      return FileRead::kTooLarge;
    }
  }
  // Cuts off the unfilled tail when the file turned out shorter than its reported size.
  text.resize(got);
  return FileRead::kRead;
}

void CommitTogether(const std::vector<AtomicFileWriter*>& writers) {
  std::vector<profile::PendingReplace*> group;
  for (AtomicFileWriter* w : writers) {
    if (w->committed_) continue;
    // Every buffer is flushed before the group commit, so a full disk met here throws while none
    // of the group has been put in place.
    w->Flush();
    group.push_back(&w->pending_);
  }
  if (group.empty()) return;
  bool committed = false;
  const int err = profile::CommitReplaceGroup(group, &committed);
  // Marked before the error is raised: files already in place must not be aborted by their
  // writers' destructors, even when the group call also reports an error.
  if (committed)
    for (AtomicFileWriter* w : writers) w->committed_ = true;
  if (err) writers.front()->Fail(err);
}

// --------------------------------------------------------------- shell open

namespace {

// The program's full path from PATH; empty when it is not installed.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!rest.empty()) {
    size_t colon = rest.find(':');
    std::string dir(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // An empty PATH element would mean the current folder; it is skipped, so no program is picked
    // up from there.
    if (dir.empty()) continue;
    std::string full = dir + "/" + name;
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

std::atomic<int>& OpenerWait() {
  static std::atomic<int> ms{2000};
  return ms;
}

// Runs an opener detached (double fork, so no zombie is left) and waits a
// little for its verdict: true when it exits successfully or is still
// running after the wait (it shows the document itself), false when it
// cannot be executed or reports failure, as xdg-open and gio do when no
// application is registered for the file's type.
bool RunOpener(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::string prog = argv[0].find('/') == std::string::npos ? FindProgram(argv[0]) : argv[0];
  if (prog.empty()) return false;
  // Everything the children need is prepared before fork.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const int waitMs = OpenerWait().load();
  int fds[2];
  // With O_CLOEXEC the opener doesn't inherit the pipe. Otherwise a long-running viewer would hold
  // the write end open and the parent could not see the end of the pipe.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return false;
  }
  if (pid == 0) {
    // The intermediate child: starts the opener, waits for it a while and
    // writes one byte, 1 for taken, 0 for refused.
    close(fds[0]);
    // A session of its own keeps signals meant for the program's terminal or process group away
    // from the opener.
    setsid();
    const pid_t opener = fork();
    char verdict = 0;
    if (opener == 0) {
      close(fds[1]);
      int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      // Returns only on failure; the exit code 127 then reads as a refusal, just as a failing
      // opener's own code does.
      execv(prog.c_str(), args.data());
      _exit(127);
    }
    if (opener > 0) {
      // Woken by the opener's end where the kernel gives a descriptor for
      // it, else looking every 20 ms.
#ifdef SYS_pidfd_open
      const int ended = static_cast<int>(syscall(SYS_pidfd_open, opener, 0));
#else
      const int ended = -1;
#endif
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
      verdict = 1;  // still running after the wait
      for (;;) {
        int status = 0;
        // WNOHANG gives 0 while the opener still runs, so the loop can check the deadline. This
        // first look comes before any waiting, and an opener that ends early is judged at once.
        const pid_t done = waitpid(opener, &status, WNOHANG);
        if (done == opener) {
          verdict = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
          break;
        }
        if (done < 0 && errno != EINTR) {
          verdict = 0;
          break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        pollfd p{ended, POLLIN, 0};
        // With a process descriptor the poll sleeps until the opener ends or the time is up.
        // Without one it watches nothing and serves as a sleep of at most 20 ms.
        poll(&p, ended >= 0 ? 1 : 0, static_cast<int>(ended >= 0 ? left : std::min<decltype(left)>(left, 20)));
      }
    }
    ssize_t ignored = write(fds[1], &verdict, 1);
    (void)ignored;
    _exit(0);
  }
  // The parent has to close its own write end, or the read below would never see the end of the
  // pipe if the child died without writing.
  close(fds[1]);
  // Stays 0 when no byte arrives, so a child that died early counts as a refusal.
  char verdict = 0;
  ssize_t n;
  while ((n = read(fds[0], &verdict, 1)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  int status = 0;
  // Collects the intermediate child. An opener still running has lost its parent by then and is
  // reaped by the system, not by this program.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return n == 1 && verdict == 1;
}

struct LauncherState {
  std::mutex m;
  Launcher launcher;
};
LauncherState& Launch() {
  static LauncherState s;
  return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualNoCase(s.substr(0, prefix.size()), prefix);
}

}  // namespace

// With 0, an opener that is still running at the first look already counts as having taken the
// document.
void SetOpenerWait(int ms) { OpenerWait() = ms; }

void SetLauncher(Launcher launcher) {
  std::lock_guard<std::mutex> lock(Launch().m);
  Launch().launcher = std::move(launcher);
}

bool LauncherInstalled() {
  std::lock_guard<std::mutex> lock(Launch().m);
  return static_cast<bool>(Launch().launcher);
}

bool IsWebAddress(std::string_view target) {
  if (!StartsWithNoCase(target, "http://") && !StartsWithNoCase(target, "https://")) return false;
  // One argument, never a shell line: no blanks or control characters.
  for (unsigned char c : target)
    if (c <= 0x20 || c == 0x7F) return false;
  return target.size() > (StartsWithNoCase(target, "https://") ? 8u : 7u);
}

bool ShellOpen(std::string_view target) {
  std::string arg;
  bool web = StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://");
  if (web) {
    // A target with a web scheme that fails the check is refused here and not tried as a file
    // name.
    if (!IsWebAddress(target)) return false;
    arg = std::string(target);
  } else {
    std::string p = NativePath(target);
    struct stat st;
    // Only regular files are opened; stat follows links, so a link to a document works, while
    // folders and devices are refused.
    if (p.empty() || stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // An absolute path can never be taken for an option of the opener.
    if (p.front() != '/') {
      char cwd[PATH_MAX];
      if (!getcwd(cwd, sizeof cwd)) return false;
      p = std::string(cwd) + "/" + p;
    }
    arg = p;
  }
  // The launcher is copied under the lock and called outside it. It may then take its time, or
  // call SetLauncher itself, without blocking on a mutex this thread already holds.
  Launcher l;
  {
    std::lock_guard<std::mutex> lock(Launch().m);
    l = Launch().launcher;
  }
  // The desktop's own opener, else GLib's, which desktops without
  // xdg-utils still have.
  for (std::vector<std::string> argv : {std::vector<std::string>{"xdg-open", arg},
                                        std::vector<std::string>{"gio", "open", arg}})
    if (l ? l(argv) : RunOpener(argv)) return true;
  return false;
}

// ---------------------------------------------------------------- OS texts

std::string OsVersionText() {
  utsname u;
  if (uname(&u) != 0) return {};
  return std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The next blank-separated word of a line, from pos on.
std::string_view Word(std::string_view line, size_t& pos) {
  while (pos < line.size() && IsSpace(line[pos])) ++pos;
  const size_t start = pos;
  while (pos < line.size() && !IsSpace(line[pos])) ++pos;
  return line.substr(start, pos - start);
}

// A word's leading decimal digits; 0 without any, the largest value past it.
uint64_t Kilobytes(std::string_view word) {
  uint64_t kb = 0;
  for (char c : word) {
    if (c < '0' || c > '9') break;
    const uint64_t d = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, so a number too long for 64 bits stops at the largest value
    // instead of wrapping round to a small one.
    if (kb > (UINT64_MAX - d) / 10) return UINT64_MAX;
    kb = kb * 10 + d;
  }
  return kb;
}

}  // namespace

MemoryStatus MemoryStatusFromMemInfo(std::string_view text) {
  MemoryStatus m;
  uint64_t totalKb = 0, availKb = 0, freeKb = 0;
  bool haveAvail = false;
  size_t at = 0;
  // Both the line count and the text's end bound the loop. A line without a number yields an empty
  // word, which reads as 0.
  for (int i = 0; i < 200 && at < text.size(); ++i) {
    const size_t nl = text.find('\n', at);
    const std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
    at = nl == std::string_view::npos ? text.size() : nl + 1;
    size_t pos = 0;
    const std::string_view key = Word(line, pos);
    const uint64_t kb = Kilobytes(Word(line, pos));
    if (key == "MemTotal:") totalKb = kb;
    else if (key == "MemAvailable:") availKb = kb, haveAvail = true;
    else if (key == "MemFree:") freeKb = kb;
  }
  // Kernels without a MemAvailable line are served by MemFree, which leaves out memory the kernel
  // could reclaim.
  if (!haveAvail) availKb = freeKb;
  // Figures that contradict each other give the default status. The limit on totalKb keeps the
  // products below within 64 bits, and the test for 0 guards the division.
  if (totalKb == 0 || availKb > totalKb || totalKb > UINT64_MAX / 1024) return m;
  m.totalPhys = totalKb * 1024;
  m.availPhys = availKb * 1024;
  // Whole percent, rounded down: 8000 kB in total with 2000 available gives 6000 * 100 / 8000 =
  // 75.
  m.memoryLoad = static_cast<uint32_t>((totalKb - availKb) * 100 / totalKb);
  return m;
}

MemoryStatus GetMemoryStatus() {
  // Read in one go: the file is a page of text and its size reads as 0.
  std::string text;
  const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buf[4096];
  while (text.size() < 65536) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return MemoryStatusFromMemInfo(text);
}

std::string MemoryLoadText(const MemoryStatus& m) {
  return "メモリ使用率：" + std::to_string(m.memoryLoad) + "% ";
}
std::string MemoryTotalText(const MemoryStatus& m) {
  // The division drops the remainder, so 1572864 bytes show as 1 MB.
  return "メモリ容量：" + std::to_string(m.totalPhys) + "バイト(約" +
         std::to_string(m.totalPhys / 1024 / 1024) + "MB) ";
}
std::string MemoryFreeText(const MemoryStatus& m) {
  return "メモリ空き容量：" + std::to_string(m.availPhys) + "バイト(約" +
         std::to_string(m.availPhys / 1024 / 1024) + "MB) ";
}
std::string MemoryText() {
  MemoryStatus m = GetMemoryStatus();
  return MemoryLoadText(m) + MemoryTotalText(m) + MemoryFreeText(m);
}

// ------------------------------------------------------ registry stand-in

std::string ConfigFolder() {
  if (const char* c = std::getenv("KORVEL18_CONFIG_HOME"); c && *c) return c;
  std::string base;
  // A relative XDG_CONFIG_HOME is passed over, so the settings don't move with the current folder.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && x[0] == '/') {
    base = x;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
      passwd* pw = getpwuid(getuid());
      home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";  // fixed-path-ok: system default
    }
    base = std::string(home) + "/.config";
  }
  return base + "/Korvel18";
}

std::string UserTempFolder() {
  std::string dir;
  if (const char* t = std::getenv("KORVEL18_USER_TEMP"); t && *t) {
    dir = t;
  } else if (const char* x = std::getenv("XDG_RUNTIME_DIR"); x && *x && x[0] == '/') {
    dir = std::string(x) + "/Korvel18";
  } else {
    const char* tmp = std::getenv("TMPDIR");
    dir = std::string(tmp && *tmp && tmp[0] == '/' ? tmp : "/tmp") + "/korvel18-" +  // fixed-path-ok: system default
          std::to_string(getuid());
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // A folder that is already there is fine at this point; whether it may be used is decided by the
  // checks that follow. Mode 0700 keeps a new one to its user.
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    throw vb::VbError(vb::errPathNotFound, "UserTempFolder",
                      "一時フォルダを作成できません。\nフォルダ名：" + dir);
  struct stat st{};
  // lstat: a link planted in a shared temp folder must not redirect our files.
  if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw vb::VbError(vb::errPermissionDenied, "UserTempFolder",
                      "一時フォルダが他のユーザーのものか、他のユーザーが書き込めます。\nフォルダ名：" + dir);
  return dir + "/";
}

std::string SettingsFile(std::string_view appName) {
  std::string name;
  // Any byte outside the kept set becomes an underscore, slashes included, so the name can't lead
  // out of the folder: a/b gives a_b. Bytes from 0x80 up stay, which preserves Japanese names.
  for (unsigned char c : appName) {
    bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                c == '-' || c == '_' || c == '.' || c >= 0x80;
    name += keep ? static_cast<char>(c) : '_';
  }
  // No hidden files, no "." or "..".
  if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
  if (name.size() > 200) name.resize(200);
  return ConfigFolder() + "/" + name + ".ini";
}

namespace {

[[noreturn]] void SettingError(std::string_view what) {
  throw vb::VbError(vb::errInvalidCall, "SaveSetting",
                    std::string("設定を") + std::string(what) + "できませんでした。（" +
                        std::to_string(profile::GetLastError()) + "）");
}

void MakeFolders(const std::string& dir) {
  // Makes each parent before its child: for /a/b first /a, then /a/b. Starting at 1 skips the root
  // slash.
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    if (pos == dir.size() || dir[pos] == '/') {
      std::string part = dir.substr(0, pos);
      // Stops quietly at the first folder that can't be made; the caller's write into it then
      // reports the error.
      if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
  }
}

}  // namespace

std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
  std::string file = SettingsFile(appName);
  // The byte 1 is passed as the default to tell a missing key from one stored with an empty value,
  // which comes back as empty and not as defaultValue.
  std::string v = profile::GetPrivateProfileString(section, key, "\x01", 1 << 20, file);
  return v == "\x01" ? std::string(defaultValue) : v;
}

void SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                 std::string_view value) {
  MakeFolders(ConfigFolder());
  // Quoted, so blanks and quotes at either end come back as they were.
  std::string quoted = "\"" + std::string(value) + "\"";
  if (!profile::WritePrivateProfileString(section, key, quoted, SettingsFile(appName)))
    SettingError("保存");
}

std::vector<std::pair<std::string, std::string>> GetAllSettings(std::string_view appName,
                                                                std::string_view section) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& line : profile::GetPrivateProfileSection(section, SettingsFile(appName))) {
    size_t eq = line.find('=');
    // A line without an equals sign gives npos, so the whole line becomes the name and its value
    // is empty.
    out.emplace_back(line.substr(0, eq), eq == std::string::npos ? "" : line.substr(eq + 1));
  }
  return out;
}

void DeleteSetting(std::string_view appName, std::string_view section,
                   std::optional<std::string_view> key) {
  std::string file = SettingsFile(appName);
  // An absent key is handed on as nullopt and no value is given, which asks for removal. A missing
  // path is no error, since there is then nothing to delete.
  if (!profile::WritePrivateProfileString(section, key, std::nullopt, file) &&
      profile::GetLastError() != profile::ERROR_PATH_NOT_FOUND)
    SettingError("削除");
}

}  // namespace sys
