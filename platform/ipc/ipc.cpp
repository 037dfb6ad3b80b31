/*
 * Turns slot names into Unix datagram socket paths and moves whole messages through them.
 * Slot::Create and Send both resolve a name through SlotFile, and that through SlotFolder, so
 * holder and sender meet only when both see the same runtime folder. Peek and Take first run
 * Drain, which checks each datagram's sender and moves accepted ones into queue_; the message Peek
 * describes is therefore the one the next Take returns. Create records the bound file's device and
 * inode, which Close compares before it unlinks the path.
 */
#include "platform/ipc/ipc.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace ipc {

namespace {

// The system's names of local mailslots; the rest of the name follows.
constexpr std::string_view kLocalPrefix = "\\\\.\\mailslot\\";
constexpr size_t kMaxNameChars = 80;

// Folds ASCII letters by hand, so the result does not depend on the process locale.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char a = s[i], b = prefix[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// A folder we made or own, not a link, open to nobody else.
bool MakeSafeFolder(const std::string& dir) {
  // An existing entry is accepted here only because the lstat below then checks its type and
  // owner; lstat does not follow a link, so a link fails S_ISDIR.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0) return false;
  return true;
}

bool FillAddress(const std::string& path, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  // A path that fills sun_path is refused too, which keeps a terminating zero from the memset
  // after the copied bytes.
  if (path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.data(), path.size());
  return true;
}

// A slot whose socket answers is held by a live process; a file left by one
// that ended refuses the connection.
bool IsLive(const std::string& path) {
  sockaddr_un a{};
  if (!FillAddress(path, a)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return true;  // cannot tell: do not take it over
  // Only ECONNREFUSED counts as dead. Any other failure, such as a denied permission, reads as
  // live, so Create leaves the file alone.
  const bool live = ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0 || errno != ECONNREFUSED;
  ::close(fd);
  return live;
}

}  // namespace

std::string SlotFolder() {
  const char* rt = std::getenv("XDG_RUNTIME_DIR");
  std::string base;
  if (rt && rt[0] == '/') {
    struct stat st {};
    if (::stat(rt, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) base = std::string(rt) + "/korvel18";
  }
  if (base.empty()) base = "/tmp/korvel18-" + std::to_string(::geteuid());  // fixed-path-ok: system default
  // When the chosen folder fails the check the result is empty; a bad folder under the runtime
  // directory does not fall back to /tmp.
  return MakeSafeFolder(base) ? base : std::string();
}

std::string SlotFile(std::string_view name) {
  if (StartsWithNoCase(name, kLocalPrefix)) name.remove_prefix(kLocalPrefix.size());
  // The length is checked after the prefix is gone, so 80 characters of NAME pass with or without
  // it.
  if (name.empty() || name.size() > kMaxNameChars || name.front() == '.') return {};
  std::string file;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    else if (!ok) return {};
    file += c;
  }
  const std::string folder = SlotFolder();
  if (folder.empty()) return {};
  std::string path = folder + "/" + file;
  if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return {};
  return path;
}

Slot::~Slot() { Close(); }

bool Slot::Create(std::string_view name) {
  Close();
  const std::string path = SlotFile(name);
  sockaddr_un a{};
  if (path.empty() || !FillAddress(path, a)) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    // Only a dead socket of ours is replaced; anything else stays.
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid() || IsLive(path)) return false;
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const int one = 1;
  // Credentials are switched on before bind gives the socket a name: no sender can reach it
  // earlier, and Drain drops a message that carries none.
  if (::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &one, sizeof one) != 0 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return false;
  }
  // The mode bind gives the file depends on the umask, so it is set explicitly; the lstat supplies
  // the identity Close needs.
  if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &st) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  fd_ = fd;
  path_ = path;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  return true;
}

// Messages still in queue_ are discarded. Calling it on a closed slot is harmless and returns
// true.
bool Slot::Close() {
  queue_.clear();
  if (fd_ < 0) return true;
  const bool ok = ::close(fd_) == 0;
  fd_ = -1;
  struct stat st {};
  // Once the descriptor is closed another process may find the socket dead and bind its own at
  // this path; a different inode leaves that file in place.
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) ::unlink(path_.c_str());
  path_.clear();
  return ok;
}

void Slot::Drain() {
  if (fd_ < 0) return;
  buf_.resize(kMaxMessageBytes);
  const uid_t me = ::geteuid();
  while (queue_.size() < kMaxQueued) {
    iovec io{buf_.data(), buf_.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred)) + CMSG_SPACE(8 * sizeof(int))];
    msghdr m{};
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    // With MSG_TRUNC the return value is the datagram's full length: 65537 bytes sent give n =
    // 65537 against a buffer of 65536, which the check below drops.
    const ssize_t n = ::recvmsg(fd_, &m, MSG_DONTWAIT | MSG_TRUNC | MSG_CMSG_CLOEXEC);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;  // nothing more waits (or the socket failed: the next poll tries again)
    }
    bool sameUser = false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
      if (c->cmsg_level != SOL_SOCKET) continue;
      if (c->cmsg_type == SCM_CREDENTIALS && c->cmsg_len >= CMSG_LEN(sizeof(ucred))) {
        ucred cr{};
        std::memcpy(&cr, CMSG_DATA(c), sizeof cr);
        sameUser = cr.uid == me;
      } else if (c->cmsg_type == SCM_RIGHTS) {
        // Descriptors are never wanted: close whatever a sender passed.
        const size_t k = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        // The count comes from the payload length: 12 bytes after the header are three 4-byte
        // descriptors. Left open, they would pile up in this process.
        for (size_t i = 0; i < k; ++i) {
          int passed = -1;
          std::memcpy(&passed, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
          if (passed >= 0) ::close(passed);
        }
      }
    }
    // Passed descriptors are already closed by now, so dropping the message leaks none.
    if (!sameUser || static_cast<size_t>(n) > buf_.size() || (m.msg_flags & MSG_TRUNC)) {
      ++dropped_;
      continue;
    }
    // A datagram of 0 bytes is a real message and is queued as an empty string.
    queue_.emplace_back(buf_.data(), static_cast<size_t>(n));
  }
}

// The count never exceeds kMaxQueued, even when more messages wait in the socket.
std::optional<Slot::Info> Slot::Peek() {
  Drain();
  if (queue_.empty()) return std::nullopt;
  return Info{queue_.front().size(), queue_.size()};
}

bool Slot::Take(std::string& bytes) {
  Drain();
  if (queue_.empty()) return false;
  bytes = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

bool Send(std::string_view name, std::string_view bytes) {
  if (bytes.size() > kMaxMessageBytes) return false;
  const std::string path = SlotFile(name);
  sockaddr_un a{};
  if (path.empty() || !FillAddress(path, a)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A full receiver makes this fail at once instead of blocking. An empty message succeeds with n
  // = 0.
  const ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&a), sizeof a);
  const bool closed = ::close(fd) == 0;
  return n >= 0 && static_cast<size_t>(n) == bytes.size() && closed;
}

}  // namespace ipc
