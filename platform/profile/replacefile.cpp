#include "platform/profile/replacefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

}  // namespace

int BeginReplace(const std::string& path, PendingReplace& p) {
  AbortReplace(p);
  if (path.empty()) return ENOENT;
  p.target = ResolveTarget(path);
  struct stat st;
  if (stat(p.target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (access(p.target.c_str(), W_OK) != 0) return errno;
  } else if (errno != ENOENT) {
    return errno;
  }
  std::string pattern = p.target + ".~tmpXXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  p.fd = fd;
  p.temp = name.data();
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
  int err = 0;
  struct stat st;
  mode_t mode = 0666;
  if (stat(p.target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(p.fd, mode) != 0) err = errno;
  if (!err && fsync(p.fd) != 0) err = errno;
  if (::close(p.fd) != 0 && !err) err = errno;
  p.fd = -1;
  if (!err && rename(p.temp.c_str(), p.target.c_str()) != 0) err = errno;
  if (err) {
    AbortReplace(p);
    return err;
  }
  p.temp.clear();
  // Make the rename itself durable; a failure here does not undo it.
  int dfd = ::open(DirOf(p.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return 0;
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
