// Byte-counted text, full-/half-width conversion and trimming.
#include <gtest/gtest.h>

#include "platform/vb/vb.h"

TEST(ByteText, LenBCountsCp932Bytes) {
  struct {
    const char* text;
    size_t bytes;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"あい", 4},
      {"ｱｲ", 2},                 // half-width katakana: one byte each
      {"アンカー工 No.1", 15},   // five double-byte characters and " No.1"
      {"①㎡", 4},                // NEC special characters are in CP932
      {"😀", 1},                 // not in CP932: written as one "?"
      {"鋼材ｶﾞ", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vb::LenB(c.text), c.bytes) << c.text;
    EXPECT_EQ(vb::LenB(c.text), vb::ToCP932(c.text).size()) << c.text;
  }
}

TEST(ByteText, CutsNeverSplitADoubleByteCharacter) {
  EXPECT_EQ(vb::LeftB("あい", 3), "あ");
  EXPECT_EQ(vb::LeftB("あい", 4), "あい");
  EXPECT_EQ(vb::LeftB("aあb", 2), "a");
  EXPECT_EQ(vb::LeftB("ｱあ", 2), "ｱ");
  EXPECT_EQ(vb::LeftB("abc", 0), "");
  EXPECT_EQ(vb::LeftB("abc", 10), "abc");
  EXPECT_EQ(vb::LeftB("計算不能", 9), "計算不能");
  EXPECT_EQ(vb::LeftB("規格なしです", 9), "規格なし");

  EXPECT_EQ(vb::RightB("あい", 3), "い");
  EXPECT_EQ(vb::RightB("abあ", 3), "bあ");
  EXPECT_EQ(vb::RightB("aあ", 1), "");
  EXPECT_EQ(vb::RightB("abc", 5), "abc");

  // bytes of "aあいb": a=1, あ=2-3, い=4-5, b=6 (1-based)
  EXPECT_EQ(vb::MidB("aあいb", 2, 2), "あ");
  EXPECT_EQ(vb::MidB("aあいb", 3, 2), "");  // starts on the second byte of あ
  EXPECT_EQ(vb::MidB("aあいb", 3, 3), "い");
  EXPECT_EQ(vb::MidB("aあいb", 4), "いb");
  EXPECT_EQ(vb::MidB("aあいb", 7, 2), "");
  EXPECT_EQ(vb::MidB("", 1, 2), "");
  try {
    vb::MidB("abc", 0, 1);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errInvalidCall);
  }
}

TEST(ByteText, InStrBMatchesWholeCharactersOnly) {
  EXPECT_EQ(vb::InStrB("TD-12", "-"), 3u);
  EXPECT_EQ(vb::InStrB("ＳＷ-7", "-"), 5u);
  // ソ is 83 5C in CP932: a byte search would find a "\" at byte 2
  EXPECT_EQ(vb::InStrB("ソ\\", "\\"), 3u);
  EXPECT_EQ(vb::InStrB("abc", "x"), 0u);
  EXPECT_EQ(vb::InStrB("abcb", "b", 3), 4u);
  EXPECT_EQ(vb::InStrB("abc", ""), 1u);
}

TEST(WidthConversion, AsciiBlankAndKatakanaWithVoicedMarks) {
  struct {
    const char* narrow;
    const char* wide;
  } pairs[] = {
      {"ABC 123", "ＡＢＣ　１２３"},
      {"(a-b)/2.5", "（ａ－ｂ）／２．５"},
      {"ｶﾞｷﾞﾊﾟｳﾞﾄﾞﾎﾟ", "ガギパヴドポ"},
      {"ｱﾝｶｰ", "アンカー"},
      {"ｰ｡｢｣､･ｦｧｯ", "ー。「」、・ヲァッ"},
      {"あ漢字", "あ漢字"},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(vb::ToWide(p.narrow), p.wide) << p.narrow;
    EXPECT_EQ(vb::ToNarrow(p.wide), p.narrow) << p.wide;
  }
  // a mark after a character that takes none stays a separate mark
  EXPECT_EQ(vb::ToWide("ｱﾞﾏﾟﾞ"), "ア゛マ゜゛");
  EXPECT_EQ(vb::ToNarrow("ヵヶ"), "ヵヶ");  // no half-width forms
  EXPECT_EQ(vb::ToWide("ＡＢ"), "ＡＢ");

  // every half-width katakana goes to full width and back unchanged
  for (char32_t cp = 0xFF61; cp <= 0xFF9F; ++cp) {
    std::string s;
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
    EXPECT_EQ(vb::LenB(vb::ToWide(s)), 2u) << static_cast<unsigned>(cp);
    EXPECT_EQ(vb::ToNarrow(vb::ToWide(s)), s) << static_cast<unsigned>(cp);
  }
}

TEST(Trim, BlanksOnly) {
  EXPECT_EQ(vb::Trim("  a b  "), "a b");
  EXPECT_EQ(vb::LTrim("  a b  "), "a b  ");
  EXPECT_EQ(vb::RTrim("  a b  "), "  a b");
  EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
  EXPECT_EQ(vb::Trim("　a　"), "　a　");  // ideographic blanks stay
  EXPECT_EQ(vb::Trim("   "), "");
  EXPECT_EQ(vb::Trim(""), "");
}

TEST(ByteText, DamagedUtf8IsSafe) {
  // cut-off and stray bytes count as one "?" each and are never split further
  const std::string bad[] = {"\xE3\x81", "a\x80z", "\xFF\xFE", std::string("\xE3\x00\x82", 3), "\xF0\x9F\x98"};
  for (const auto& s : bad) {
    size_t n = vb::LenB(s);
    EXPECT_EQ(n, vb::ToCP932(s).size());
    for (size_t k = 0; k <= n + 1; ++k) {
      EXPECT_LE(vb::LenB(vb::LeftB(s, k)), k);
      EXPECT_LE(vb::LenB(vb::RightB(s, k)), k);
      EXPECT_LE(vb::LenB(vb::MidB(s, k + 1, 2)), 2u);
    }
    vb::ToWide(s);
    vb::ToNarrow(s);
  }
}
