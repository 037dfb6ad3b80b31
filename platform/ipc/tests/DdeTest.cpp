// The DDE service stand-in: conversations, transactions and advise loops
// between a server polled on its own thread and clients of this process;
// the single holder of a service name; malformed and oversized frames; a
// connection of another user; and the frame reader on random bytes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>

#include "platform/ipc/dde.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

namespace {
namespace dde_test {

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

class DdeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) had_ = true, old_ = old;
    setenv("XDG_RUNTIME_DIR", dir_.Str().c_str(), 1);
  }
  void TearDown() override {
    Stop();
    if (had_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
  std::string Folder() const { return dir_.Str() + "/korvel18"; }

  // A server of "Svc" on its own thread. The callback records every event;
  // a poke on "ECHO" stores the data for "OUT" and posts it on the topic of
  // the conversation; executes are acknowledged when they start with "OK".
  void Start() {
    server_.SetCallback([this](const ipc::DdeEvent& e) {
      std::lock_guard<std::mutex> l(m_);
      events_.push_back(e);
      ipc::DdeAnswer a;
      switch (e.type) {
        case ipc::Transaction::Connect:
        case ipc::Transaction::AdviseStart:
        case ipc::Transaction::AdviseStop: a.flag = ipc::kDdeFack; break;
        case ipc::Transaction::Execute: a.flag = e.item.rfind("OK", 0) == 0 ? ipc::kDdeFack : 0; break;
        case ipc::Transaction::Poke:
          if (e.item == "ECHO") {
            out_ = e.data;
            m_.unlock();
            server_.PostAdvise(e.topic, "OUT");
            m_.lock();
            a.flag = ipc::kDdeFack;
          }
          break;
        case ipc::Transaction::AdviseRequest:
          // Served once: the first loop takes the text.
          if (!out_.empty()) a.data = out_ + std::string(1, '\0');
          out_.clear();
          break;
        case ipc::Transaction::Request: a.data = std::string("req:") + e.item; break;
        default: break;
      }
      return a;
    });
    ASSERT_TRUE(server_.Register("Svc"));
    thread_ = std::thread([this] {
      while (!stop_) server_.PollFor(20);
    });
  }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  size_t Count(ipc::Transaction t) {
    std::lock_guard<std::mutex> l(m_);
    size_t n = 0;
    for (const auto& e : events_) n += e.type == t;
    return n;
  }

  TempDir dir_;
  bool had_ = false;
  std::string old_;
  ipc::DdeServer server_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex m_;
  std::vector<ipc::DdeEvent> events_;
  std::string out_;
};

mode_t Mode(const std::string& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

int RawConnect(const std::string& path) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

ipc::Frame ConnectFrame(uint32_t id, const char* topic, const char* service) {
  ipc::Frame f;
  f.kind = ipc::FrameKind::Connect;
  f.id = id;
  f.item = topic;
  f.data = service;
  return f;
}

std::optional<ipc::Frame> RawReceive(int fd) {
  timeval tv{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  std::string buf(ipc::kMaxFrameBytes, '\0');
  const ssize_t n = ::recv(fd, buf.data(), buf.size(), 0);
  if (n <= 0) return std::nullopt;
  buf.resize(static_cast<size_t>(n));
  return ipc::DecodeFrame(buf);
}

}  // namespace

TEST_F(DdeTest, AConversationCarriesEveryKindOfTransaction) {
  Start();
  EXPECT_EQ(Mode(Folder() + "/dde.svc"), 0600u);
  EXPECT_EQ(Mode(Folder()), 0700u);
  ipc::DdeClient c;
  ASSERT_TRUE(c.Connect("SVC", "AnyTopic"));  // the service name is not case-sensitive; any topic
  std::vector<ipc::Frame> posted;
  auto keep = [&](const ipc::Frame& f) { posted.push_back(f); };

  auto ack = c.Transact(ipc::FrameKind::Execute, "", "OK_GO", 5000, keep);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  ack = c.Transact(ipc::FrameKind::Execute, "", "NOPE", 5000, keep);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeNotProcessed);

  // Data posted while the poke is served reaches the advise loop before the
  // poke's acknowledgement.
  ack = c.Transact(ipc::FrameKind::AdviseStart, "out", "", 5000, keep);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  ack = c.Transact(ipc::FrameKind::Poke, "ECHO", "\x93\xfa\x96\x7b", 5000, keep);  // "日本" in CP932
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].item, "OUT");
  EXPECT_EQ(posted[0].data, std::string("\x93\xfa\x96\x7b\0", 5));

  ack = c.Transact(ipc::FrameKind::Request, "ITEM", "", 5000, keep);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  EXPECT_EQ(ipc::AckData(*ack), "req:ITEM");

  // Stopped: a loop that does not exist cannot be stopped again, and nothing
  // is posted to it.
  ack = c.Transact(ipc::FrameKind::AdviseStop, "OUT", "", 5000, keep);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  ack = c.Transact(ipc::FrameKind::AdviseStop, "OUT", "", 5000, keep);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeNotProcessed);
  ack = c.Transact(ipc::FrameKind::Poke, "ECHO", "x", 5000, keep);
  EXPECT_EQ(posted.size(), 1u);
  EXPECT_FALSE(c.Receive(100));

  c.Disconnect();
  for (int i = 0; i < 100 && Count(ipc::Transaction::Disconnect) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Count(ipc::Transaction::Disconnect), 1u);
  EXPECT_EQ(Count(ipc::Transaction::Connect), 1u);
}

TEST_F(DdeTest, DataIsPostedOnlyToLoopsOnTheTopicAndTheFirstLoopTakesAOnceOnlyText) {
  Start();
  ipc::DdeClient a, b, other;
  ASSERT_TRUE(a.Connect("Svc", "Topic"));
  ASSERT_TRUE(b.Connect("Svc", "TOPIC"));
  ASSERT_TRUE(other.Connect("Svc", "Elsewhere"));
  for (ipc::DdeClient* c : {&a, &b, &other})
    ASSERT_TRUE(c->Transact(ipc::FrameKind::AdviseStart, "OUT", "", 5000, {}));
  std::vector<ipc::Frame> got;
  ASSERT_TRUE(a.Transact(ipc::FrameKind::Poke, "ECHO", "t", 5000, [&](const ipc::Frame& f) { got.push_back(f); }));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].data, std::string("t\0", 2));
  // b's loop was asked too, after the text was taken: nothing reaches it.
  EXPECT_FALSE(b.Receive(200));
  EXPECT_FALSE(other.Receive(50));
  EXPECT_EQ(Count(ipc::Transaction::AdviseRequest), 2u);
}

TEST_F(DdeTest, WrongServicesWildcardsAndMissingServersGetNoConversation) {
  ipc::DdeClient c;
  EXPECT_FALSE(c.Connect("Svc", "T", 500));  // nobody serves it yet
  EXPECT_FALSE(ipc::DdeServer::IsServed("Svc"));
  Start();
  EXPECT_TRUE(ipc::DdeServer::IsServed("svc"));
  EXPECT_FALSE(c.Connect("Svc", "", 2000));  // a wildcard topic
  EXPECT_FALSE(c.Connect("Other", "T", 500));
  for (const char* bad : {"", "a/b", "../x", "with blank", "日本"}) EXPECT_EQ(ipc::ServiceFile(bad), "") << bad;
  EXPECT_EQ(ipc::ServiceFile("KorvelServer"), Folder() + "/dde.korvelserver");

  // A service file whose socket names another service: the name in the
  // connect frame is checked too.
  const int fd = RawConnect(Folder() + "/dde.svc");
  ASSERT_GE(fd, 0);
  const std::string bytes = ipc::EncodeFrame(ConnectFrame(7, "T", "NotSvc"));
  ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  auto ack = RawReceive(fd);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->id, 7u);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeNotProcessed);
  ::close(fd);
  EXPECT_EQ(Count(ipc::Transaction::Connect), 0u);
}

TEST_F(DdeTest, MalformedAndOversizedFramesAreRefusedAndTheConversationGoesOn) {
  Start();
  const int fd = RawConnect(Folder() + "/dde.svc");
  ASSERT_GE(fd, 0);
  auto send = [&](const std::string& b) { return ::send(fd, b.data(), b.size(), 0) == static_cast<ssize_t>(b.size()); };
  const ipc::Frame conn = ConnectFrame(1, "T", "Svc");

  // Before the conversation is open nothing but a connect is served.
  ipc::Frame exec;
  exec.kind = ipc::FrameKind::Execute;
  exec.id = 2;
  exec.data = "OK";
  ASSERT_TRUE(send(ipc::EncodeFrame(exec)));
  auto ack = RawReceive(fd);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->id, 2u);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeNotProcessed);
  ASSERT_TRUE(send(ipc::EncodeFrame(conn)));
  ack = RawReceive(fd);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);

  struct Case {
    const char* what;
    std::string bytes;
    uint32_t id;  // as the refusal carries it
  };
  std::string longItem("P\x09\0\0\0\xff\x00", 7);
  longItem += std::string(255, 'i');
  longItem[5] = '\x00';
  longItem[6] = '\x01';  // 256 bytes of item: over the name limit
  const Case cases[] = {
      {"too short", std::string("E\x01", 2), 0},
      {"a packet of 0 bytes, not the end of the conversation", std::string(), 0},
      {"unknown kind", std::string("Z\x03\0\0\0\0\0", 7), 3},
      {"item beyond the packet", std::string("P\x04\0\0\0\x10\0abc", 10), 4},
      {"item over the name limit", longItem, 9},
      {"a server's frame from a client", std::string("A\x05\0\0\0\0\0", 7), 5},
      {"over the size limit", std::string("E\x06\0\0\0\0\0", 7) + std::string(ipc::kMaxFrameBytes, 'x'), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(send(c.bytes));
    ack = RawReceive(fd);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->kind, ipc::FrameKind::Ack);
    EXPECT_EQ(ack->id, c.id);
    EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeNotProcessed);
  }
  exec.id = 10;
  ASSERT_TRUE(send(ipc::EncodeFrame(exec)));
  ack = RawReceive(fd);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->id, 10u);
  EXPECT_EQ(ipc::AckFlag(*ack), ipc::kDdeFack);
  ::close(fd);
  EXPECT_EQ(Count(ipc::Transaction::Execute), 1u);  // only the good one reached the callback
}

TEST_F(DdeTest, OneServerPerServiceAndALeftoverSocketIsTakenOver) {
  ipc::DdeServer first, second;
  ASSERT_TRUE(first.Register("Held"));
  EXPECT_TRUE(ipc::DdeServer::IsServed("held"));
  first.Poll();  // takes the probe's connection
  EXPECT_FALSE(second.Register("HELD"));
  first.Unregister();
  EXPECT_FALSE(fs::exists(Folder() + "/dde.held"));
  EXPECT_FALSE(ipc::DdeServer::IsServed("Held"));
  EXPECT_TRUE(second.Register("Held"));
  second.Unregister();

  // A socket file whose server ended without removing it.
  const std::string stale = Folder() + "/dde.stale";
  {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::memcpy(a.sun_path, stale.data(), stale.size());
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
    ::close(fd);
  }
  ipc::DdeServer third;
  EXPECT_TRUE(third.Register("stale"));
  // Something that is not a socket is never replaced.
  testsupport::WriteAll(Folder() + "/dde.file", "keep");
  ipc::DdeServer fourth;
  EXPECT_FALSE(fourth.Register("file"));
  EXPECT_EQ(testsupport::ReadAll(Folder() + "/dde.file"), "keep");
}

TEST_F(DdeTest, AConnectionFromAnotherUserIsClosedUnread) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  Start();
  const std::string path = Folder() + "/dde.svc";
  // Open the way on purpose, so that only the credential check stands.
  ::chmod(dir_.Str().c_str(), 0755);
  ::chmod(Folder().c_str(), 0777);
  ::chmod(path.c_str(), 0666);
  // From inside the folder: the temporary folders above may be closed to it.
  const int rc = testsupport::RunAsAnotherUser(Folder(), [] {
    const int fd = RawConnect("dde.svc");
    if (fd < 0) return 1;  // could not even connect: the test proves nothing
    const std::string b = ipc::EncodeFrame(ConnectFrame(1, "T", "Svc"));
    ::send(fd, b.data(), b.size(), MSG_NOSIGNAL);
    const auto ack = RawReceive(fd);
    ::close(fd);
    return ack ? 2 : 0;  // no answer: the server closed it
  });
  ::chmod(Folder().c_str(), 0700);
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(rc, 0);
  for (int i = 0; i < 100 && server_.Refused() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server_.Refused(), 1u);
  EXPECT_EQ(Count(ipc::Transaction::Connect), 0u);
  ipc::DdeClient own;
  EXPECT_TRUE(own.Connect("Svc", "T"));
}

// Encoded frames read back as they were; random bytes and cut or spliced
// frames never read outside the packet (run under the sanitizers).
TEST(DdeFrames, RoundTripAndRandomBytes) {
  std::mt19937 rng(testsupport::FuzzSeed(12345));
  const ipc::FrameKind kinds[] = {ipc::FrameKind::Connect, ipc::FrameKind::Execute, ipc::FrameKind::Poke,
                                  ipc::FrameKind::Ack, ipc::FrameKind::Advise};
  for (int i = 0; i < testsupport::FuzzCases(2000); ++i) {
    ipc::Frame f;
    f.kind = kinds[rng() % 5];
    f.id = rng();
    f.item.resize(rng() % 40);
    for (char& ch : f.item) ch = static_cast<char>(rng());
    f.data.resize(rng() % 300);
    for (char& ch : f.data) ch = static_cast<char>(rng());
    const std::string b = ipc::EncodeFrame(f);
    const auto back = ipc::DecodeFrame(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, f.kind);
    EXPECT_EQ(back->id, f.id);
    EXPECT_EQ(back->item, f.item);
    EXPECT_EQ(back->data, f.data);
    // Cut anywhere inside the header or the item: refused.
    const size_t cut = rng() % (ipc::kFrameHeaderBytes + f.item.size());
    EXPECT_FALSE(ipc::DecodeFrame(std::string_view(b).substr(0, cut)));
  }
  for (int i = 0; i < 20000; ++i) {
    std::string junk(rng() % 64, '\0');
    for (char& ch : junk) ch = static_cast<char>(rng());
    if (const auto f = ipc::DecodeFrame(junk)) {
      EXPECT_EQ(f->item.size() + f->data.size() + ipc::kFrameHeaderBytes, junk.size());
    }
  }
  ipc::Frame big;
  big.kind = ipc::FrameKind::Poke;
  big.data.assign(ipc::kMaxFrameBytes, 'x');
  EXPECT_EQ(ipc::EncodeFrame(big), "");
  big.item.assign(256, 'i');
  big.data.clear();
  EXPECT_EQ(ipc::EncodeFrame(big), "");
}

}  // namespace dde_test
}  // namespace
