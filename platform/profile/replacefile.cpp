#include "platform/profile/replacefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace profile {
namespace {

std::string DirOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows a symbolic link so that the link keeps pointing at the new content.
std::string ResolveTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char buf[PATH_MAX];
    if (realpath(path.c_str(), buf)) return buf;
  }
  return path;
}

std::string BaseOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncDir(const std::string& dir) {
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
}

constexpr const char* kTempMark = ".~tmp";
constexpr const char* kJournalPrefix = ".~kvjournal";

bool Alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The writer's process id in a temporary or journal name: "<...>.~tmp<pid>-XXXXXX"
// (with ".YYYYYY" after it: a zip library's own temporary of that one)
// or ".~kvjournal<pid>-XXXXXX"; 0 for a name without one (an older writer's
// "<file>.~tmpXXXXXX"), -1 for a name that is no writer's.
long WriterPid(const std::string& name) {
  size_t at = name.rfind(kTempMark);
  size_t from = std::string::npos;
  if (at != std::string::npos && at > 0) from = at + std::char_traits<char>::length(kTempMark);
  else if (name.rfind(kJournalPrefix, 0) == 0) from = std::char_traits<char>::length(kJournalPrefix);
  if (from == std::string::npos) return -1;
  const std::string rest = name.substr(from);
  const size_t dash = rest.find('-');
  if (dash == std::string::npos) {
    // The older form: six letters or digits, no process id.
    if (rest.size() != 6 || from == std::char_traits<char>::length(kJournalPrefix)) return -1;
    for (char c : rest)
      if (!Alnum(c)) return -1;
    return 0;
  }
  const bool library = at != std::string::npos && at > 0 && rest.size() == dash + 14 && rest[dash + 7] == '.';
  if (dash == 0 || (rest.size() != dash + 7 && !library)) return -1;
  long pid = 0;
  for (size_t i = 0; i < dash; ++i) {
    if (rest[i] < '0' || rest[i] > '9' || pid > 100000000) return -1;
    pid = pid * 10 + (rest[i] - '0');
  }
  for (size_t i = dash + 1; i < rest.size(); ++i)
    if (!Alnum(rest[i]) && i != dash + 7) return -1;
  return pid;
}

// The part of a target's name its temporary begins with: the whole name, or
// as much of it as leaves room for the mark (cut between characters), so a
// file whose name is near the system's longest still gets one. The room
// kept covers the ".XXXXXX" a zip library adds to the temporary for its own.
std::string TempStem(const std::string& base, long pid) {
  const size_t room = NAME_MAX - std::char_traits<char>::length(kTempMark) - std::to_string(pid).size() - 7 - 7;
  if (base.size() <= room) return base;
  size_t cut = room;
  while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut;
  return base.substr(0, cut);
}

// Whether name is a temporary the writer pid made beside target:
// "<target>.~tmp<pid>-XXXXXX".
bool TemporaryOf(const std::string& name, const std::string& target, long pid) {
  const std::string prefix = TempStem(target, pid) + kTempMark;
  // Exactly that: a library's temporary of it is a half-written file.
  return !target.empty() && name.size() == prefix.size() + std::to_string(pid).size() + 7 &&
         name.compare(0, prefix.size(), prefix) == 0 && WriterPid(name) == pid;
}

bool Running(long pid) {
  if (pid <= 0) return false;
  if (pid == static_cast<long>(getpid())) return true;
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A uniquely named file "<prefix><pid>-XXXXXX", open for writing.
int MakeTemp(const std::string& prefix, std::string& name) {
  std::string pattern = prefix + std::to_string(getpid()) + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  int fd = mkostemp(buf.data(), O_CLOEXEC);
  if (fd >= 0) name = buf.data();
  return fd;
}

// The permissions a replacement takes: the target's, or a new file's.
mode_t TargetMode(const std::string& target) {
  struct stat st;
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Syncs a finished temporary and gives it the target's permissions.
int Finish(PendingReplace& p) {
  if (p.fd < 0) return EBADF;
  int err = 0;
  if (fchmod(p.fd, TargetMode(p.target)) != 0) err = errno;
  if (!err && fsync(p.fd) != 0) err = errno;
  if (::close(p.fd) != 0 && !err) err = errno;
  p.fd = -1;
  return err;
}

// The journal: "KorvelJournal 1", then per file "<target>\t<temp>", then "end".
std::string JournalText(const std::vector<PendingReplace*>& group) {
  std::string t = "KorvelJournal 1\n";
  for (const PendingReplace* p : group) t += p->target + "\t" + p->temp + "\n";
  return t + "end\n";
}

bool ParseJournal(const std::string& text, std::vector<std::pair<std::string, std::string>>& out) {
  size_t pos = 0;
  auto line = [&](std::string& l) {
    const size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) return false;
    l = text.substr(pos, nl - pos);
    pos = nl + 1;
    return true;
  };
  std::string l;
  if (!line(l) || l != "KorvelJournal 1") return false;
  while (line(l)) {
    if (l == "end") return pos == text.size();
    const size_t tab = l.find('\t');
    if (tab == std::string::npos || l.find('\t', tab + 1) != std::string::npos) return false;
    out.emplace_back(l.substr(0, tab), l.substr(tab + 1));
  }
  return false;
}

std::string ReadSmallFile(const std::string& path) {
  std::string out;
  // Not blocking: a name on a pipe must not hold the caller (a start, an
  // open); only a file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return out;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return out;
  }
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || out.size() > (1u << 20)) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace

bool IsWriterLeftover(const std::string& fileName) { return WriterPid(fileName) >= 0; }

namespace {

bool ListFolder(const std::string& dir, std::vector<std::string>& names) {
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  while (dirent* e = readdir(d)) names.emplace_back(e->d_name);
  closedir(d);
  return true;
}

// RecoverFolder's work on the names the folder was found to hold.
std::vector<std::string> RecoverNames(const std::string& dir, const std::vector<std::string>& names) {
  std::vector<std::string> done;
  const std::string base = dir == "/" ? "" : dir;
  // First the journals of writers that died after their commit point: their
  // temporaries are the new files.
  for (const std::string& n : names) {
    if (n.rfind(kJournalPrefix, 0) != 0) continue;
    const long pid = WriterPid(n);
    if (pid <= 0 || Running(pid)) continue;
    const std::string path = base + "/" + n;
    std::vector<std::pair<std::string, std::string>> files;
    if (ParseJournal(ReadSmallFile(path), files)) {
      for (const auto& [target, temp] : files) {
        // Only files of this folder: a journal never reaches outside it.
        if (DirOf(target) != DirOf(path) || DirOf(temp) != DirOf(path)) continue;
        // Only a temporary its writer made for that very target: a damaged
        // journal must not move a user's file, another target's new content
        // or a running writer's half-written one over a file.
        if (!TemporaryOf(BaseOf(temp), BaseOf(target), pid)) continue;
        struct stat st;
        if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && rename(temp.c_str(), target.c_str()) == 0)
          done.push_back(BaseOf(target));
      }
      SyncDir(dir);
    }
    ::unlink(path.c_str());
    done.push_back(n);
  }
  // Then what dead writers left: their temporaries, and journals being written.
  const time_t now = time(nullptr);
  for (const std::string& n : names) {
    const long pid = WriterPid(n);
    if (pid < 0 || Running(pid)) continue;
    const std::string path = base + "/" + n;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // An older writer's name tells no process: only when clearly abandoned,
    // and only beside the file it was written for.
    if (pid == 0) {
      const std::string owner = path.substr(0, path.rfind(kTempMark));
      struct stat ost;
      if (now - st.st_mtime < 600 || stat(owner.c_str(), &ost) != 0) continue;
    }
    if (::unlink(path.c_str()) == 0) done.push_back(n);
  }
  return done;
}

// The folder RecoverFolderIfChanged last found without any writer's name.
struct SeenFolder {
  std::mutex m;
  bool valid = false;
  std::string dir;
  struct stat st {};
};
SeenFolder& Seen() {
  static auto* s = new SeenFolder;  // never destroyed: saves may run at exit
  return *s;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool SameFolder(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         SameTime(a.st_mtim, b.st_mtim) && SameTime(a.st_ctim, b.st_ctim);
}

// Older than now by the margin: a later change of the folder's entries gives
// it a newer time than this one (file times come from a coarse clock, so a
// change just after a listing can leave the folder's time as it was).
bool Settled(const timespec& t, int margin) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return t.tv_sec + margin < now.tv_sec;
}

}  // namespace

std::vector<std::string> RecoverFolder(const std::string& dirIn) {
  const std::string dir = dirIn.empty() ? "." : dirIn;
  std::vector<std::string> names;
  if (!ListFolder(dir, names)) return {};
  return RecoverNames(dir, names);
}

std::vector<std::string> RecoverListedFolder(const std::string& dirIn, const std::vector<std::string>& names) {
  return RecoverNames(dirIn.empty() ? "." : dirIn, names);
}

std::vector<std::string> RecoverFolderIfChanged(const std::string& dirIn, int settledSeconds) {
  const std::string dir = dirIn.empty() ? "." : dirIn;
  // The folder's times are taken before its names: an entry made after
  // them leaves newer times behind, so the next call lists the folder again.
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0) return RecoverFolder(dir);
  SeenFolder& seen = Seen();
  {
    std::lock_guard<std::mutex> lock(seen.m);
    if (seen.valid && seen.dir == dir && SameFolder(seen.st, st)) return {};
  }
  std::vector<std::string> names;
  if (!ListFolder(dir, names)) return {};
  bool writers = false;
  for (const std::string& n : names) writers = writers || WriterPid(n) >= 0;
  {
    // Only a folder without a writer's name is remembered: what RecoverFolder
    // does with such a name changes as its writer ends or ages.
    std::lock_guard<std::mutex> lock(seen.m);
    seen.valid = !writers && Settled(st.st_mtim, settledSeconds) && Settled(st.st_ctim, settledSeconds);
    seen.dir = dir;
    seen.st = st;
  }
  if (!writers) return {};
  return RecoverNames(dir, names);
}

namespace {

// Why a file cannot be replaced (a folder, no write permission), or 0.
int TargetRefusal(const std::string& target) {
  struct stat st;
  if (stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    // access() lets root write anything: the mode bits are asked as well.
    if ((st.st_mode & 0222) == 0) return EACCES;
    if (access(target.c_str(), W_OK) != 0) return errno;
  } else if (errno != ENOENT) {
    return errno;
  }
  return 0;
}

}  // namespace

int BeginReplace(const std::string& path, PendingReplace& p) {
  AbortReplace(p);
  if (path.empty()) return ENOENT;
  p.target = ResolveTarget(path);
  if (int err = TargetRefusal(p.target)) return err;
  RecoverFolder(DirOf(p.target));
  const size_t slash = p.target.find_last_of('/');
  const size_t from = slash == std::string::npos ? 0 : slash + 1;
  std::string pattern = p.target.substr(0, from) + TempStem(p.target.substr(from), getpid()) + kTempMark +
                        std::to_string(getpid()) + "-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  p.fd = fd;
  p.temp = name.data();
  return 0;
}

int RefuseReadOnly(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0) return EACCES;
  return 0;
}

int MakeTempBeside(const std::string& target, std::string& temp, std::string& resolved) {
  PendingReplace p;
  if (int err = BeginReplace(target, p)) return err;
  resolved = p.target;
  // The writer's library keeps the mode of the file it is given: that of the
  // target, or what a new file gets, not the private one of mkostemp.
  fchmod(p.fd, TargetMode(p.target));
  ::close(p.fd);
  p.fd = -1;
  temp = p.temp;
  return 0;
}

int WriteAll(PendingReplace& p, std::string_view bytes) {
  if (p.fd < 0) return EBADF;
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(p.fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    data += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

int CommitReplace(PendingReplace& p) {
  if (p.fd < 0) return EBADF;
  int err = Finish(p);
  if (!err && rename(p.temp.c_str(), p.target.c_str()) != 0) err = errno;
  if (err) {
    AbortReplace(p);
    return err;
  }
  p.temp.clear();
  // Make the rename itself durable; a failure here does not undo it.
  SyncDir(DirOf(p.target));
  return 0;
}

int CommitReplaceGroup(const std::vector<PendingReplace*>& group, bool* committed) {
  if (committed) *committed = false;
  if (group.empty()) return 0;
  const std::string dir = DirOf(group.front()->target);
  auto abortAll = [&] {
    for (PendingReplace* p : group) AbortReplace(*p);
  };
  for (PendingReplace* p : group) {
    if (DirOf(p->target) != dir) {
      abortAll();
      return EXDEV;
    }
    // Refused before the commit point: a rename failing after it would
    // leave the set half replaced.
    if (int err = TargetRefusal(p->target)) {
      abortAll();
      return err;
    }
    if (int err = Finish(*p)) {
      abortAll();
      return err;
    }
  }
  // The commit point: a journal that ends in its "end" line. One cut short
  // by a kill is no commitment (no file has been renamed yet).
  PendingReplace j;
  std::string journal;
  int fd = MakeTemp(dir + "/" + kJournalPrefix, journal);
  if (fd < 0) {
    const int err = errno;
    abortAll();
    return err;
  }
  j.fd = fd;
  int err = WriteAll(j, JournalText(group));
  if (!err && fsync(j.fd) != 0) err = errno;
  if (::close(j.fd) != 0 && !err) err = errno;
  j.fd = -1;
  if (err) {
    ::unlink(journal.c_str());
    abortAll();
    return err;
  }
  SyncDir(dir);
  if (committed) *committed = true;
  for (PendingReplace* p : group) {
    // From here the new files win: a rename that fails is left to recovery,
    // which needs the temporary, so no one removes it now.
    if (rename(p->temp.c_str(), p->target.c_str()) != 0) err = err ? err : errno;
    p->temp.clear();
  }
  SyncDir(dir);
  if (!err) {
    ::unlink(journal.c_str());
    SyncDir(dir);
  }
  return err;
}

void AbortReplace(PendingReplace& p) noexcept {
  if (p.fd >= 0) ::close(p.fd);
  p.fd = -1;
  if (!p.temp.empty()) ::unlink(p.temp.c_str());
  p.temp.clear();
}

int ReplaceFile(const std::string& path, std::string_view bytes) {
  PendingReplace p;
  int err = BeginReplace(path, p);
  if (!err) err = WriteAll(p, bytes);
  if (!err) err = CommitReplace(p);
  if (err) AbortReplace(p);
  return err;
}

}  // namespace profile
