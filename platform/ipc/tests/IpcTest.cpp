/*
 * Exercises message slots built on Unix datagram sockets: a slot name becomes a lower-case socket
 * file in one private folder, a Slot receives there, and ipc::Send delivers to it by name. The
 * fixture points XDG_RUNTIME_DIR at a temporary folder before each test, so the paths built with
 * Folder() are the ones the layer uses. The tests drive the public calls and then check file
 * modes, leftover files and the drop counter. RawSend goes round ipc::Send where a test needs a
 * datagram that is too large or comes from another user.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/ipc/ipc.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {
namespace ipc_test {

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

// Every test gets a runtime folder of its own.
class IpcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old value is copied into a string at once, because the pointer from getenv may no longer
    // hold after setenv. The comma keeps both assignments under the if.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) had_ = true, old_ = old;
    setenv("XDG_RUNTIME_DIR", dir_.Str().c_str(), 1);
  }
  void TearDown() override {
    // A variable that was unset before is removed again; setting it to an empty string would leave
    // it present for getenv.
    if (had_) setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
  std::string Folder() const { return dir_.Str() + "/korvel18"; }
  TempDir dir_;
  bool had_ = false;
  std::string old_;
};

// Uses lstat so that a link is judged itself, not its target. A missing path gives 0, which
// matches none of the modes expected here, so a mode check also proves that the file exists.
mode_t Mode(const std::string& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// A datagram straight to a socket file, as a sender outside this layer would.
ssize_t RawSend(const std::string& path, std::string_view bytes) {
  // The zeroed address supplies the NUL that ends the path, as only the characters themselves are
  // copied.
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::memcpy(a.sun_path, path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  const ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  ::close(fd);
  return n;
}

}  // namespace

TEST_F(IpcTest, SlotNamesMapToFilesInThePrivateFolder) {
  struct Case {
    const char* name;
    const char* file;  // "" = refused
  };
  const Case cases[] = {
      {"\\\\.\\mailslot\\ZEMRA5_TO_KORVEL_DATA192.168.1.5", "zemra5_to_korvel_data192.168.1.5"},
      {"\\\\.\\MAILSLOT\\Abc", "abc"},
      {"plain-name_1", "plain-name_1"},
      {"\\\\.\\mailslot\\", ""},
      {"\\\\server\\mailslot\\x", ""},  // another machine's slot
      {"\\\\*\\mailslot\\x", ""},
      {"\\\\.\\mailslot\\sub\\x", ""},
      {"../escape", ""},
      {"a/b", ""},
      {".hidden", ""},
      {"with blank", ""},
      {"日本語", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // For a refused name the whole result must be empty, not the folder followed by a slash.
    const std::string want = *c.file ? Folder() + "/" + c.file : std::string();
    EXPECT_EQ(ipc::SlotFile(c.name), want) << c.name;
  }
  // A name of 40 characters passes and one of 81 does not; the exact limit between them is not
  // pinned down here.
  EXPECT_FALSE(ipc::SlotFile(std::string(40, 'a')).empty());
  EXPECT_TRUE(ipc::SlotFile(std::string(81, 'a')).empty());
  // No slot was created in this test, so asking for file names is enough to make the folder.
  EXPECT_EQ(Mode(Folder()), 0700u);
}

TEST_F(IpcTest, MessagesArriveWholeInOrderAndTheSlotNeverWaits) {
  ipc::Slot slot;
  ASSERT_TRUE(slot.Create("\\\\.\\mailslot\\TEST"));
  EXPECT_EQ(Mode(Folder() + "/test"), 0600u);
  EXPECT_FALSE(slot.Peek().has_value());  // nothing yet: returns at once

  // The explicit length keeps the zero bytes; without it the string would end after the first
  // byte.
  const std::string binary("\x06\x00\x00\x00\x61\x00", 6);
  ASSERT_TRUE(ipc::Send("test", binary));  // the same slot, named another way
  ASSERT_TRUE(ipc::Send("\\\\.\\mailslot\\test", ""));
  ASSERT_TRUE(ipc::Send("TEST", std::string(ipc::kMaxMessageBytes, 'x')));

  // Peek reports the size of the oldest message and the number waiting, here 6 bytes and 3
  // messages, and removes nothing: the Take below still gets the binary one.
  auto info = slot.Peek();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->nextSize, 6u);
  EXPECT_EQ(info->count, 3u);
  std::string m;
  ASSERT_TRUE(slot.Take(m));
  EXPECT_EQ(m, binary);
  // An empty message still counts as a message: Take returns true with an empty string, while an
  // empty queue makes it return false.
  ASSERT_TRUE(slot.Take(m));
  EXPECT_EQ(m, "");
  info = slot.Peek();
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->nextSize, ipc::kMaxMessageBytes);
  EXPECT_EQ(info->count, 1u);
  ASSERT_TRUE(slot.Take(m));
  EXPECT_EQ(m.size(), ipc::kMaxMessageBytes);
  EXPECT_FALSE(slot.Take(m));
  EXPECT_EQ(slot.Dropped(), 0u);
}

TEST_F(IpcTest, OversizeMessagesAreRefusedOrDropped) {
  ipc::Slot slot;
  ASSERT_TRUE(slot.Create("big"));
  // A refused message never reaches the slot, which is why the counter ends at 1 and not 2.
  EXPECT_FALSE(ipc::Send("big", std::string(ipc::kMaxMessageBytes + 1, 'x')));
  // A sender that ignores the limit: its message is dropped, the next one kept.
  ASSERT_GT(RawSend(Folder() + "/big", std::string(ipc::kMaxMessageBytes + 100, 'y')), 0);
  ASSERT_TRUE(ipc::Send("big", "after"));
  std::string m;
  // One Take passes over the oversize datagram and returns the message behind it.
  ASSERT_TRUE(slot.Take(m));
  EXPECT_EQ(m, "after");
  EXPECT_EQ(slot.Dropped(), 1u);
}

TEST_F(IpcTest, OneHolderPerNameAndALeftoverSocketIsTakenOver) {
  ipc::Slot a, b;
  ASSERT_TRUE(a.Create("held"));
  EXPECT_FALSE(b.Create("held"));  // another live holder
  EXPECT_TRUE(a.Close());
  EXPECT_FALSE(fs::exists(Folder() + "/held"));
  EXPECT_FALSE(ipc::Send("held", "x"));  // nobody holds it now
  // The earlier refusal left b usable, so it can take the name once a has let go.
  EXPECT_TRUE(b.Create("held"));

  // A socket file whose process has ended.
  const std::string stale = Folder() + "/stale";
  {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, stale.data(), stale.size());
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    // bind creates the file and close leaves it there, which gives a socket file with nobody
    // listening.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
  }
  ASSERT_TRUE(fs::exists(stale));
  ipc::Slot c;
  ASSERT_TRUE(c.Create("stale"));
  ASSERT_TRUE(ipc::Send("stale", "fresh"));
  std::string m;
  ASSERT_TRUE(c.Take(m));
  EXPECT_EQ(m, "fresh");

  // Something that is not a socket is never replaced.
  testsupport::WriteAll(Folder() + "/notasocket", "keep");
  ipc::Slot d;
  EXPECT_FALSE(d.Create("notasocket"));
  EXPECT_EQ(testsupport::ReadAll(Folder() + "/notasocket"), "keep");
}

// Close must tell its own socket file from a later one under the same name. Removing whatever lies
// at the path would cut off the second slot, and the Send below would fail.
TEST_F(IpcTest, ClosingLeavesASuccessorsSocketAlone) {
  ipc::Slot first, second;
  ASSERT_TRUE(first.Create("shared"));
  ::unlink((Folder() + "/shared").c_str());  // the file went away under the first holder
  ASSERT_TRUE(second.Create("shared"));
  EXPECT_TRUE(first.Close());
  ASSERT_TRUE(ipc::Send("shared", "to the second"));
  std::string m;
  ASSERT_TRUE(second.Take(m));
  EXPECT_EQ(m, "to the second");
}

TEST_F(IpcTest, TheFolderIsMadePrivateAndALinkIsRefused) {
  ::mkdir(Folder().c_str(), 0777);
  ::chmod(Folder().c_str(), 0777);
  // The chmod above makes the folder open to everyone whatever the umask, so this call has to
  // tighten a folder that already exists.
  EXPECT_EQ(ipc::SlotFolder(), Folder());
  EXPECT_EQ(Mode(Folder()), 0700u);

  TempDir elsewhere;
  fs::remove(Folder());
  fs::create_directory_symlink(elsewhere.Path(), Folder());
  // An empty path reports the refusal, and Create and Send fail with it. The last check shows that
  // nothing was written through the link.
  EXPECT_EQ(ipc::SlotFolder(), "");
  ipc::Slot s;
  EXPECT_FALSE(s.Create("x"));
  EXPECT_FALSE(ipc::Send("x", "y"));
  EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(IpcTest, AMessageFromAnotherUserIsDroppedUnread) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  ipc::Slot slot;
  ASSERT_TRUE(slot.Create("guarded"));
  const std::string path = Folder() + "/guarded";
  // Open the way on purpose, so that only the credential check stands.
  ::chmod(dir_.Str().c_str(), 0755);
  ::chmod(Folder().c_str(), 0777);
  ::chmod(path.c_str(), 0666);
  // From inside the folder: the temporary folders above may be closed to it.
  const int rc = testsupport::RunAsAnotherUser(Folder(), [] { return RawSend("guarded", "intruder") == 8 ? 0 : 1; });
  ::chmod(Folder().c_str(), 0700);
  // The child returns 0 only when all 8 bytes went out, so a failed send cannot pass for a dropped
  // message.
  ASSERT_EQ(rc, 0) << "the other user could not send";
  ASSERT_TRUE(ipc::Send("guarded", "own"));
  std::string m;
  // The foreign datagram was queued first, so Take has to discard it to reach this one.
  ASSERT_TRUE(slot.Take(m));
  EXPECT_EQ(m, "own");
  EXPECT_FALSE(slot.Take(m));
  EXPECT_EQ(slot.Dropped(), 1u);
}

}  // namespace ipc_test
}  // namespace
