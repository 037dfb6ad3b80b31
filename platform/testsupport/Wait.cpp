#include "platform/testsupport/Wait.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace testsupport {

bool WaitInFolder(const std::filesystem::path& dir, const std::function<bool()>& done,
                  std::chrono::milliseconds limit) {
  using clock = std::chrono::steady_clock;
  const auto until = clock::now() + limit;
  // Watched before the first look, so nothing between the two is missed.
  int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (fd >= 0 && inotify_add_watch(fd, dir.c_str(),
                                   IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_ATTRIB | IN_DELETE) < 0) {
    close(fd);
    fd = -1;
  }
  // Without a watch (no inotify, no such folder yet) it looks every 20 ms;
  // with one, once a second besides, should an event be lost.
  const std::chrono::milliseconds tick(fd >= 0 ? 1000 : 20);
  bool ok = done();
  while (!ok) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    const int waited = static_cast<int>(std::min(left, tick).count()) + 1;
    if (poll(&p, fd >= 0 ? 1 : 0, waited) > 0) {
      std::array<char, 4096> events;
      while (read(fd, events.data(), events.size()) > 0) {
      }
    }
    ok = done();
  }
  if (fd >= 0) close(fd);
  return ok;
}

}  // namespace testsupport
