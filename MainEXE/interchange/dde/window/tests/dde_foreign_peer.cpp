// A peer that talks to a DDE service socket directly, as another user's
// program could: it opens the conversation and sends an execute without the
// client's own checks. Prints what became of it:
//   "answered"  the server sent a frame back
//   "closed"    the server closed the connection
//   "silent"    nothing within the time given
//   "no socket" the connect itself failed
// Used by the server process test, run with the rights of another user.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ipc/dde.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SOCKET SERVICE TOPIC COMMAND\n", argv[0]);
    return 64;
  }
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (fd < 0 || std::strlen(argv[1]) >= sizeof addr.sun_path) return 2;
  std::strcpy(addr.sun_path, argv[1]);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    std::printf("no socket: %s\n", std::strerror(errno));
    return 2;
  }
  // Both frames go out before any answer could come.
  for (const ipc::Frame& f : {ipc::Frame{ipc::FrameKind::Connect, 1, argv[3], argv[2]},
                              ipc::Frame{ipc::FrameKind::Execute, 2, {}, argv[4]}}) {
    const std::string bytes = ipc::EncodeFrame(f);
    if (::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) break;  // already closed
  }
  pollfd p{fd, POLLIN, 0};
  const int ready = ::poll(&p, 1, 5000);
  char buf[256];
  const ssize_t n = ready > 0 ? ::recv(fd, buf, sizeof buf, 0) : 0;
  ::close(fd);
  if (ready <= 0) {
    std::printf("silent\n");
    return 4;
  }
  std::printf(n > 0 ? "answered\n" : "closed\n");
  return n > 0 ? 0 : 3;
}
