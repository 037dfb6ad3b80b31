/*
 * Runs clsMailslot against real slots, sending and receiving within one process, and checks the
 * form of the address from GetIPAddress. The fixture points XDG_RUNTIME_DIR at a temporary folder
 * for the length of each test. Sends come after the matching SlotOpen, since a slot must exist to
 * be written to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "MainEXE/interchange/zemra/clsMailslot.h"
#include "platform/testsupport/TestProgramFolder.h"

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace mailslottest {

class MailslotTest : public ::testing::Test {
 protected:
  // dir_ is built before SetUp runs, and googletest makes a new fixture object for each test, so
  // no two tests share a folder. The final 1 replaces a value already set.
  void SetUp() override { setenv("XDG_RUNTIME_DIR", dir_.Str().c_str(), 1); }
  void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }
  testsupport::TempDir dir_;
};

}  // namespace mailslottest

using mailslottest::MailslotTest;

namespace {

const char* const kName = "\\\\.\\mailslot\\ZEMRA5_TO_KORVEL_DATA127.0.0.1";

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

}  // namespace

TEST_F(MailslotTest, ThreeWaitingMessagesAreTakenOneAtATime) {
  clsMailslot slot;
  ASSERT_TRUE(slot.SlotOpen(kName));
  // Values no message here would produce, so a write by the empty read below would show.
  std::vector<uint8_t> data{9, 9};
  int32_t size = 77;
  EXPECT_EQ(slot.ReadData(data, size), -1);
  EXPECT_EQ(data, (std::vector<uint8_t>{9, 9}));  // untouched when nothing waits
  EXPECT_EQ(size, 77);

  for (std::string_view m : {"first", "second!", "3"})
    ASSERT_TRUE(clsMailslot::SendData(kName, Bytes(m), static_cast<int32_t>(m.size())));
  // Three waited and one is taken, so two remain; messages come out in the order sent.
  EXPECT_EQ(slot.ReadData(data, size), 2);
  EXPECT_EQ(size, 5);
  EXPECT_EQ(data, Bytes("first"));
  EXPECT_EQ(slot.ReadData(data, size), 1);
  EXPECT_EQ(data, Bytes("second!"));
  EXPECT_EQ(slot.ReadData(data, size), 0);
  EXPECT_EQ(data, Bytes("3"));
  EXPECT_EQ(slot.ReadData(data, size), -1);
}

TEST_F(MailslotTest, OpeningAgainReplacesTheSlotAndASecondHolderIsRefused) {
  clsMailslot a, b;
  ASSERT_TRUE(a.SlotOpen(kName));
  EXPECT_FALSE(b.SlotOpen(kName));
  ASSERT_TRUE(clsMailslot::SendData(kName, Bytes("old"), 3));
  // Had a not released its own slot first, this would be refused as b was.
  ASSERT_TRUE(a.SlotOpen(kName));  // closes the first, creates afresh: what waited is gone
  std::vector<uint8_t> data;
  int32_t size = 0;
  EXPECT_EQ(a.ReadData(data, size), -1);
  // Only the first nSize bytes go; a size beyond the array is refused.
  ASSERT_TRUE(clsMailslot::SendData(kName, Bytes("abcdef"), 2));
  EXPECT_FALSE(clsMailslot::SendData(kName, Bytes("ab"), 3));
  // The message is the two bytes "ab", and 0 also shows that the refused send queued nothing.
  EXPECT_EQ(a.ReadData(data, size), 0);
  EXPECT_EQ(data, Bytes("ab"));
  {
    clsMailslot gone;  // released objects close their slot
    ASSERT_TRUE(gone.SlotOpen("\\\\.\\mailslot\\SHORTLIVED"));
  }
  // The slot went with the object at the end of the block, so the send has no receiver.
  EXPECT_FALSE(clsMailslot::SendData("\\\\.\\mailslot\\SHORTLIVED", Bytes("x"), 1));
}

TEST(basAPAddress, TheAddressIsDottedDecimalOrEmpty) {
  const std::string a = basAPAddress::GetIPAddress();
  if (a.empty()) GTEST_SKIP() << "the host name does not resolve here";
  std::smatch m;
  ASSERT_TRUE(std::regex_match(a, m, std::regex(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))"))) << a;
  // The pattern alone would let 999 through, hence the bound. Group 0 is the whole match, so the
  // numbers start at 1.
  for (int i = 1; i <= 4; ++i) EXPECT_LE(std::stoi(m[i]), 255) << a;
}
