// The command-line client's texts: escapes in the arguments, received bytes
// printed so that they can be typed back, and random input (under the
// sanitizers).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "MainEXE/interchange/dde/client/DdeClientText.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/Damage.h"

using ddeclient::ArgumentBytes;
using ddeclient::Printable;

TEST(DdeClientText, EscapesBecomeTheirBytes) {
  struct Case {
    std::string arg, bytes;
  } cases[] = {
      {"APPLI_END\\0", std::string("APPLI_END") + '\0'},
      {"a\\r\\n\\tb", "a\r\n\tb"},
      {"\\\\x41", "\\x41"},  // an escaped backslash, then plain text
      {"\\x41\\x7e", "A~"},
      {"\\x4", "\\x4"},  // too short: stays as written
      {"\\q", "\\q"},     // unknown: stays as written
      {"end\\", "end\\"},
      {"テ\\0", vb::ToCP932("テ") + '\0'},
  };
  for (const Case& c : cases) EXPECT_EQ(ArgumentBytes(c.arg), c.bytes) << c.arg;
}

TEST(DdeClientText, PrintedBytesTypeBackToTheSameBytes) {
  const std::string answer = vb::ToCP932("PC鋼より線 , 12.7mm , ") + std::string("\0\r\x01\\", 4);
  EXPECT_EQ(Printable(answer), "PC鋼より線 , 12.7mm , \\0\\x0D\\x01\\\\");
  EXPECT_EQ(ArgumentBytes(Printable(answer)), answer);
  // A double-byte character whose second byte is a backslash prints whole.
  const std::string so = vb::ToCP932("ソ");
  ASSERT_EQ(so.size(), 2u);
  EXPECT_EQ(so[1], '\\');
  EXPECT_EQ(Printable(so), "ソ");

  std::mt19937 rng(45);
  const std::string pieces[] = {"a", " ", ",", "\\", std::string(1, '\0'), "\r", "\x1f", "\x7f", vb::ToCP932("鋼"),
                                vb::ToCP932("ソ"), vb::ToCP932("ｱ")};
  for (int n = 0; n < 2000; ++n) {
    std::string b;
    const int len = static_cast<int>(rng() % 24);
    for (int i = 0; i < len; ++i) b += pieces[rng() % std::size(pieces)];
    const std::string shown = Printable(b);
    for (unsigned char c : shown) ASSERT_TRUE(c >= 0x20 && c != 0x7f) << shown;
    ASSERT_EQ(ArgumentBytes(shown), b) << shown;
  }
}

TEST(DdeClientText, RandomBytesAreHandledSafely) {
  std::mt19937 rng(testsupport::FuzzSeed(2045));
  for (int n = 0; n < testsupport::FuzzCases(4000); ++n) {
    std::string s(rng() % 40, '\0');
    for (char& c : s) c = static_cast<char>(rng() % 256);
    (void)ArgumentBytes(s);
    const std::string shown = Printable(s);
    for (unsigned char c : shown) ASSERT_TRUE(c >= 0x20 && c != 0x7f);
  }
}
