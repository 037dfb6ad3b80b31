/*
 * Carries DDE-style conversations between processes of one user over local sockets, with one frame
 * in each packet. A server binds a socket file named after its service; its owner must keep
 * calling Poll or PollFor, which accept clients, decode their frames, hand them to the callback
 * and send back an ack with the frame's id. A client connects to a topic first and then matches
 * acks to its requests by that id, while advise frames may come in between. Nothing here takes a
 * lock. Callbacks may call back into the server, so conversations are looked up again by id after
 * each one.
 */
#include "platform/ipc/dde.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/ipc/ipc.h"

namespace ipc {

namespace {

constexpr size_t kMaxServiceChars = 64;
constexpr int kSendWaitMs = 2000;  // a client that reads nothing is dropped after this

// Only a to z change, whatever the locale; bytes of non-ASCII names stay as they are and must
// match exactly.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// The path must be shorter than sun_path so that a zero from the memset still ends it. An empty
// path is refused too, which is how Register notices a bad service name.
bool FillAddress(const std::string& path, sockaddr_un& a) {
  std::memset(&a, 0, sizeof a);
  a.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof a.sun_path) return false;
  std::memcpy(a.sun_path, path.data(), path.size());
  return true;
}

// A connected socket to the service file; -1 when nobody serves it.
int ConnectTo(const std::string& path) {
  sockaddr_un a{};
  if (!FillAddress(path, a)) return -1;
  // SOCK_SEQPACKET keeps packet bounds, so one send is one receive and frames need no total
  // length.
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // Register tells a dead socket file by the errno this connect leaves, so code added on this path
  // has to keep it.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The kernel supplies the peer's user id, so the other side cannot state it itself. A failed query
// counts as another user.
bool SameUserPeer(int fd) {
  ucred cr{};
  socklen_t len = sizeof cr;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cr, &len) == 0 && len == sizeof cr && cr.uid == ::geteuid();
}

// Low byte first on every machine: 0x01020304 is written as 04 03 02 01.
void PutU32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The caller makes sure that four bytes follow at. The step through unsigned char keeps a byte
// such as 0x80 from being widened to 0xFFFFFF80.
uint32_t GetU32(std::string_view s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}

// A new kind of frame has to be added here as well, or DecodeFrame refuses it.
bool KnownKind(char k) {
  switch (static_cast<FrameKind>(k)) {
    case FrameKind::Connect: case FrameKind::Execute: case FrameKind::Poke: case FrameKind::Request:
    case FrameKind::AdviseStart: case FrameKind::AdviseStop: case FrameKind::Ack: case FrameKind::Advise:
      return true;
  }
  return false;
}

// Sends one packet, waiting at most kSendWaitMs for room.
bool SendPacket(int fd, const std::string& bytes) {
  if (fd < 0 || bytes.empty()) return false;
  // The deadline is set once, so interrupted or repeated waits cannot stretch it.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendWaitMs);
  for (;;) {
    // MSG_NOSIGNAL turns a vanished peer into an error return; without it the SIGPIPE signal would
    // end the process by default.
    const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n >= 0) return static_cast<size_t>(n) == bytes.size();
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left.count()));
  }
}

// One packet, or nullopt when none waits; closed is set when the peer is gone.
// A packet over the limit comes back cut to kMaxFrameBytes + 1 bytes.
std::optional<std::string> ReadPacket(int fd, bool& closed) {
  closed = false;
  std::string buf(kMaxFrameBytes + 1, '\0');
  for (;;) {
    // With MSG_TRUNC recv returns the packet's real length even when the buffer was too small, so
    // n can exceed the buffer. An oversized packet is kept at one byte over the limit: DecodeFrame
    // then refuses it by its size, but its id can still be read for the refusal.
    const ssize_t n = ::recv(fd, buf.data(), buf.size(), MSG_DONTWAIT | MSG_TRUNC);
    if (n > 0) {
      buf.resize(std::min(static_cast<size_t>(n), buf.size()));
      if (static_cast<size_t>(n) > kMaxFrameBytes) buf.resize(kMaxFrameBytes + 1);
      return buf;
    }
    if (n == 0) {
      // A read of 0 bytes is the peer's end or a packet of 0 bytes: only an
      // end also hangs up the socket. An empty packet is an unreadable frame.
      pollfd p{fd, POLLRDHUP, 0};
      const int r = ::poll(&p, 1, 0);
      if (r == 0 || (r == 1 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0)) return std::string();
      closed = true;
      return std::nullopt;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) closed = true;
    return std::nullopt;
  }
}

// The data of an ack is a four-byte flag followed by the answer, if there is one; AckFlag and
// AckData take the two apart.
Frame AckFrame(uint32_t id, uint32_t flag, const std::string& data = {}) {
  Frame a;
  a.kind = FrameKind::Ack;
  a.id = id;
  PutU32(a.data, flag);
  a.data += data;
  return a;
}

}  // namespace

// Layout: kind (1 byte), id (4), item length (2, low byte first), item, data. The data has no
// length of its own and runs to the packet's end, so item "A1" with data "x" takes 1 + 4 + 2 + 2 +
// 1 = 10 bytes. An empty result means the frame is too large, and SendPacket refuses it.
std::string EncodeFrame(const Frame& f) {
  if (f.item.size() > kMaxNameBytes || kFrameHeaderBytes + f.item.size() + f.data.size() > kMaxFrameBytes) return {};
  std::string s;
  s.reserve(kFrameHeaderBytes + f.item.size() + f.data.size());
  s += static_cast<char>(f.kind);
  PutU32(s, f.id);
  s += static_cast<char>(f.item.size() & 0xFF);
  s += static_cast<char>((f.item.size() >> 8) & 0xFF);
  s += f.item;
  s += f.data;
  return s;
}

std::optional<Frame> DecodeFrame(std::string_view b) {
  // The size is checked before any fixed position is read, and the item length against the packet
  // before the item is cut out. Length bytes 44 and 1 mean 44 + 256 = 300.
  if (b.size() < kFrameHeaderBytes || b.size() > kMaxFrameBytes || !KnownKind(b[0])) return std::nullopt;
  const size_t itemLen = static_cast<unsigned char>(b[5]) | (static_cast<size_t>(static_cast<unsigned char>(b[6])) << 8);
  if (itemLen > kMaxNameBytes || kFrameHeaderBytes + itemLen > b.size()) return std::nullopt;
  Frame f;
  f.kind = static_cast<FrameKind>(b[0]);
  f.id = GetU32(b, 1);
  f.item.assign(b.substr(kFrameHeaderBytes, itemLen));
  f.data.assign(b.substr(kFrameHeaderBytes + itemLen));
  return f;
}

// The name is lowered, so Calc_1 and CALC_1 share the file dde.calc_1. Slashes and dots are
// refused, which keeps the file inside the slot folder. Every failure gives an empty string, which
// callers must check for.
std::string ServiceFile(std::string_view service) {
  if (service.empty() || service.size() > kMaxServiceChars) return {};
  std::string file = "dde.";
  for (char c : service) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return {};
    file += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  const std::string folder = SlotFolder();
  if (folder.empty()) return {};
  std::string path = folder + "/" + file;
  if (path.size() >= sizeof(sockaddr_un{}.sun_path)) return {};
  return path;
}

// An ack too short to hold a flag counts as not processed.
uint32_t AckFlag(const Frame& ack) { return ack.data.size() >= 4 ? GetU32(ack.data, 0) : kDdeNotProcessed; }
std::string AckData(const Frame& ack) { return ack.data.size() > 4 ? ack.data.substr(4) : std::string(); }

// ------------------------------------------------------------------ server

DdeServer::~DdeServer() { Unregister(); }

// Tries a real connection, since a socket file can remain after its server has ended. The server
// sees this as a conversation that closes at once.
bool DdeServer::IsServed(std::string_view service) {
  const std::string path = ServiceFile(service);
  if (path.empty()) return false;
  const int fd = ConnectTo(path);
  if (fd < 0) return false;
  const bool ours = SameUserPeer(fd);
  ::close(fd);
  return ours;
}

bool DdeServer::Register(std::string_view service) {
  // Comes first because a second Register of the same name would otherwise find this server's own
  // live socket and fail.
  Unregister();
  const std::string path = ServiceFile(service);
  sockaddr_un a{};
  if (!FillAddress(path, a)) return false;
  struct stat st {};
  // lstat looks at a symbolic link itself, so a link at this path fails the socket test instead of
  // being followed.
  if (::lstat(path.c_str(), &st) == 0) {
    // Only a dead socket of ours is replaced.
    if (!S_ISSOCK(st.st_mode) || st.st_uid != ::geteuid()) return false;
    const int probe = ConnectTo(path);
    if (probe >= 0) {
      ::close(probe);
      return false;
    }
    // Refused means that the file exists but nobody listens on it. With any other error the owner
    // may still be alive, so the file stays.
    if (errno != ECONNREFUSED) return false;
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return false;
  }
  // The mode is set before listen, because no client can connect until then. The lstat notes which
  // file was bound, for Unregister to compare.
  if (::chmod(path.c_str(), 0600) != 0 || ::lstat(path.c_str(), &st) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  // The members change only after every step has succeeded, so a false return leaves the server
  // unregistered.
  listen_ = fd;
  path_ = path;
  service_ = std::string(service);
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  return true;
}

void DdeServer::Unregister() {
  for (auto& [id, c] : convs_)
    if (c.fd >= 0) ::close(c.fd);
  convs_.clear();
  if (listen_ < 0) return;
  ::close(listen_);
  listen_ = -1;
  struct stat st {};
  // By now the path may hold another server's socket; the file is removed only if device and inode
  // show it is the one bound here.
  if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_) ::unlink(path_.c_str());
  path_.clear();
  service_.clear();
}

void DdeServer::Accept() {
  // The listening socket does not block, so this takes every waiting client and ends when accept4
  // has no more.
  while (listen_ >= 0) {
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Another user's connection is closed before anything of it is read.
    if (!SameUserPeer(fd) || convs_.size() >= kMaxConversations) {
      ::close(fd);
      ++refused_;
      continue;
    }
    Conversation c;
    c.fd = fd;
    // Ids count up and are not taken from descriptors, which the system reuses; a stale id then
    // finds nothing instead of a newer client.
    convs_.emplace(nextId_++, std::move(c));
  }
}

void DdeServer::Drop(uint64_t id) {
  auto it = convs_.find(id);
  if (it == convs_.end()) return;
  if (it->second.fd >= 0) ::close(it->second.fd);
  convs_.erase(it);
}

// A failed send ends the conversation, and a frame too large to encode counts as one. Iterators
// and references to the conversation must not be used after this call.
bool DdeServer::SendTo(uint64_t id, const Frame& f) {
  auto it = convs_.find(id);
  if (it == convs_.end()) return false;
  if (SendPacket(it->second.fd, EncodeFrame(f))) return true;
  Drop(id);
  return false;
}

// Returns true when something was dealt with, including a refusal or a hang-up, and false when
// nothing waited. PollFor repeats as long as this goes on.
bool DdeServer::ServeOne(uint64_t id) {
  auto it = convs_.find(id);
  // A callback may poll the server again. Its own conversation is then busy and is passed over, so
  // its next packet waits in the socket until the first answer is out.
  if (it == convs_.end() || it->second.busy) return false;
  bool closed = false;
  const std::optional<std::string> packet = ReadPacket(it->second.fd, closed);
  if (!packet) {
    if (closed) {
      // The callback hears of a disconnect only if it had accepted the connect.
      if (it->second.connected && callback_) {
        DdeEvent e;
        e.type = Transaction::Disconnect;
        e.conversation = id;
        e.topic = it->second.topic;
        it->second.busy = true;
        callback_(e);
        it = convs_.find(id);
        if (it == convs_.end()) return true;
      }
      Drop(id);
      return true;
    }
    return false;
  }
  const std::optional<Frame> f = DecodeFrame(*packet);
  if (!f) {
    // Over the limit or not a frame: refused, the conversation goes on.
    const uint32_t fid = packet->size() >= 5 ? GetU32(*packet, 1) : 0;
    SendTo(id, AckFrame(fid, kDdeNotProcessed));
    return true;
  }
  Conversation& c = it->second;
  DdeEvent e;
  e.conversation = id;
  e.topic = c.topic;
  e.item = f->item;
  e.data = f->data;
  bool refuseAndDrop = false;
  switch (f->kind) {
    case FrameKind::Connect:
      // The comma drops the result of SendTo: the packet was consumed, so the answer is true even
      // when the refusal could not be sent.
      if (c.connected) return SendTo(id, AckFrame(f->id, kDdeNotProcessed)), true;
      // No wildcard conversations, and only the registered service.
      if (f->item.empty() || f->item.size() > kMaxNameBytes || !EqualNoCase(f->data, service_)) {
        refuseAndDrop = true;
        break;
      }
      // A connect frame carries the topic in its item and the service name in its data; the
      // callback gets just the topic.
      e.type = Transaction::Connect;
      e.topic = f->item;
      e.item.clear();
      e.data.clear();
      break;
    // The command travels in the data and is handed over as the item too.
    case FrameKind::Execute: e.type = Transaction::Execute; e.item = f->data; break;
    case FrameKind::Poke: e.type = Transaction::Poke; break;
    case FrameKind::Request: e.type = Transaction::Request; break;
    case FrameKind::AdviseStart:
      // At the limit, an item that already has a loop still passes, since it adds nothing to the
      // set.
      if (c.advise.size() >= kMaxAdviseLoops && !c.advise.count(UpperAscii(f->item)))
        return SendTo(id, AckFrame(f->id, kDdeNotProcessed)), true;
      e.type = Transaction::AdviseStart;
      break;
    case FrameKind::AdviseStop:
      if (!c.advise.count(UpperAscii(f->item))) return SendTo(id, AckFrame(f->id, kDdeNotProcessed)), true;
      e.type = Transaction::AdviseStop;
      break;
    default:
      return SendTo(id, AckFrame(f->id, kDdeNotProcessed)), true;
  }
  if (refuseAndDrop) {
    SendTo(id, AckFrame(f->id, kDdeNotProcessed));
    Drop(id);
    return true;
  }
  // Before an accepted connect, no other kind of frame reaches the callback.
  if (!c.connected && e.type != Transaction::Connect) return SendTo(id, AckFrame(f->id, kDdeNotProcessed)), true;

  DdeAnswer ans;
  c.busy = true;
  if (callback_) ans = callback_(e);
  // The callback may have dropped this conversation or ended the server, so c and it are no longer
  // to be trusted and the lookup is repeated.
  it = convs_.find(id);
  if (it == convs_.end()) return true;  // the server ended meanwhile
  Conversation& after = it->second;
  after.busy = false;
  switch (e.type) {
    case Transaction::Connect:
      if (ans.flag == kDdeNotProcessed) {
        SendTo(id, AckFrame(f->id, kDdeNotProcessed));
        Drop(id);
        return true;
      }
      after.connected = true;
      after.topic = e.topic;
      break;
    case Transaction::AdviseStart:
      if (ans.flag != kDdeNotProcessed) after.advise.insert(UpperAscii(f->item));
      break;
    case Transaction::AdviseStop:
      // The loop ends whatever the callback answered.
      after.advise.erase(UpperAscii(f->item));
      break;
    case Transaction::Request:
      // For a request the presence of data decides, not the flag: empty data is still a positive
      // answer.
      return SendTo(id, AckFrame(f->id, ans.data ? kDdeFack : kDdeNotProcessed, ans.data.value_or(""))), true;
    default: break;
  }
  SendTo(id, AckFrame(f->id, ans.flag));
  return true;
}

size_t DdeServer::Poll() {
  if (listen_ < 0) return 0;
  Accept();
  // The ids are copied first because serving can remove conversations and a callback can add some.
  // Each conversation gets one packet per call, so a busy client cannot hold up the others.
  std::vector<uint64_t> ids;
  for (const auto& [id, c] : convs_) ids.push_back(id);
  size_t served = 0;
  for (uint64_t id : ids)
    if (ServeOne(id)) ++served;
  return served;
}

void DdeServer::PollFor(int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Everything waiting is served before sleeping, so a timeout of 0 still handles what has
    // already arrived.
    while (Poll() > 0) {
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || listen_ < 0) return;
    std::vector<pollfd> fds;
    // Built anew each round, since conversations come and go; the listening socket is among them,
    // so a new client ends the wait as well.
    for (int fd : Descriptors()) fds.push_back(pollfd{fd, POLLIN, 0});
    ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
  }
}

std::vector<int> DdeServer::Descriptors() const {
  std::vector<int> out;
  if (listen_ >= 0) out.push_back(listen_);
  // A busy conversation is left out: its packets are not read now, and a poll on it would return
  // at once again and again.
  for (const auto& [id, c] : convs_)
    if (!c.busy) out.push_back(c.fd);
  return out;
}

// Asks the callback for a value once per listening conversation and returns how many were asked,
// not how many were sent a value. Topic and item match without regard to case, but the frame
// carries the item as spelled by the caller.
size_t DdeServer::PostAdvise(std::string_view topic, std::string_view item) {
  const std::string key = UpperAscii(item);
  std::vector<uint64_t> ids;
  for (const auto& [id, c] : convs_)
    if (c.connected && EqualNoCase(c.topic, topic) && c.advise.count(key)) ids.push_back(id);
  size_t served = 0;
  for (uint64_t id : ids) {
    auto it = convs_.find(id);
    // Sending to or calling back for an earlier conversation may have removed this one.
    if (it == convs_.end() || !callback_) continue;
    DdeEvent e;
    e.type = Transaction::AdviseRequest;
    e.conversation = id;
    e.topic = it->second.topic;
    e.item = std::string(item);
    const DdeAnswer ans = callback_(e);
    ++served;
    if (!ans.data) continue;
    Frame v;
    v.kind = FrameKind::Advise;
    v.item = std::string(item);
    v.data = *ans.data;
    SendTo(id, v);
  }
  return served;
}

// ------------------------------------------------------------------ client

DdeClient::~DdeClient() { Disconnect(); }

void DdeClient::Disconnect() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool DdeClient::Connect(std::string_view service, std::string_view topic, int timeoutMs) {
  Disconnect();
  const std::string path = ServiceFile(service);
  if (path.empty()) return false;
  fd_ = ConnectTo(path);
  if (fd_ < 0) return false;
  if (!SameUserPeer(fd_)) {
    Disconnect();
    return false;
  }
  // Runs as an ordinary transaction with the topic as item and the service as data. A timeout and
  // a refusal both close the socket, so fd_ stays open only for an accepted conversation.
  const auto ack = Transact(FrameKind::Connect, topic, service, timeoutMs, {});
  if (!ack || AckFlag(*ack) == kDdeNotProcessed) {
    Disconnect();
    return false;
  }
  return true;
}

uint32_t DdeClient::Send(FrameKind kind, std::string_view item, std::string_view data) {
  if (fd_ < 0) return 0;
  Frame f;
  f.kind = kind;
  f.id = nextId_++;
  // 0 is the return value for not sent, so the counter skips it when it wraps round.
  if (nextId_ == 0) nextId_ = 1;
  f.item = std::string(item);
  f.data = std::string(data);
  const std::string bytes = EncodeFrame(f);
  if (bytes.empty() || !SendPacket(fd_, bytes)) return 0;
  return f.id;
}

// A negative timeout waits without limit, while 0 takes only what has already arrived. A lost peer
// closes the socket, and later calls then return at once.
std::optional<Frame> DdeClient::Receive(int timeoutMs) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
  while (fd_ >= 0) {
    bool closed = false;
    if (auto p = ReadPacket(fd_, closed)) {
      if (auto f = DecodeFrame(*p)) return f;
      continue;  // not a frame: skipped
    }
    if (closed) {
      Disconnect();
      return std::nullopt;
    }
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      wait = static_cast<int>(left.count());
    }
    pollfd p{fd_, POLLIN, 0};
    // Only a timeout ends the wait here. An interrupted poll goes round again with the time left
    // worked out afresh.
    if (::poll(&p, 1, wait) == 0) return std::nullopt;
  }
  return std::nullopt;
}

// Sends the frame and reads until its own ack comes. Advise frames on the way go to onAdvise, or
// are dropped if there is none. Acks with another id, such as a late answer to a request that
// timed out, are skipped. With a timeout of 0 the frame is sent but no answer is read.
std::optional<Frame> DdeClient::Transact(FrameKind kind, std::string_view item, std::string_view data,
                                         int timeoutMs, const std::function<void(const Frame&)>& onAdvise) {
  const uint32_t id = Send(kind, item, data);
  if (id == 0) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      wait = static_cast<int>(left.count());
    }
    std::optional<Frame> f = Receive(wait);
    if (!f) return std::nullopt;
    if (f->kind == FrameKind::Advise) {
      if (onAdvise) onAdvise(*f);
    } else if (f->kind == FrameKind::Ack && f->id == id) {
      return f;
    }
  }
}

}  // namespace ipc
