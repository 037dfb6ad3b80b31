#include <gtest/gtest.h>

#include "MainEXE/project/PmFileIO.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using vb::BinFile;

namespace {

using testsupport::Bytes;

struct PmFileIOTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "t.bin").string();
  PmFileIO& io = PmFileIO::Instance();
};

TEST_F(PmFileIOTest, EmptyTextIsCountZeroAlone) {
  {
    BinFile f(path, BinFile::Mode::Write);
    io.PutFileStr(f, "");
    f.Close();
  }
  EXPECT_EQ(ReadAll(path), Bytes({0, 0}));
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_EQ(io.GetFileStr(f), "");
  EXPECT_EQ(f.Pos(), 2u);
}

TEST_F(PmFileIOTest, JapaneseTextCountsCp932Bytes) {
  {
    BinFile f(path, BinFile::Mode::Write);
    io.PutFileStr(f, "標準断面図");
    f.Close();
  }
  // 標準断面図 in CP932: 95 57 8F 80 92 66 96 CA 90 7D
  EXPECT_EQ(ReadAll(path),
            Bytes({0x0A, 0x00, 0x95, 0x57, 0x8F, 0x80, 0x92, 0x66, 0x96, 0xCA, 0x90, 0x7D}));
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_EQ(io.GetFileStr(f), "標準断面図");
}

TEST_F(PmFileIOTest, MixedTextThenIntegerReadBackInSequence) {
  const std::string text = "No.3 アンカー 12.7mm";
  {
    BinFile f(path, BinFile::Mode::Write);
    io.PutFileStr(f, text);
    f.PutInt(-32768);
    f.Close();
  }
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_EQ(io.GetFileStr(f), text);
  // "No.3 " 5 + アンカー 8 + " 12.7mm" 7
  EXPECT_EQ(f.Pos(), 2u + 20u);
  EXPECT_EQ(f.GetInt(), -32768);
  EXPECT_TRUE(f.AtEnd());
}

// Characters code page 932 lacks are stored one byte each ('?'): the count
// is the number of bytes that follow, so the next value stays in step.
TEST_F(PmFileIOTest, CharactersCp932LacksKeepTheCountEqualToTheBytesWritten) {
  // "A", U+00E9, U+1F600, then 断 (CP932 92 66).
  const std::string text = "A\xC3\xA9\xF0\x9F\x98\x80\xE6\x96\xAD";
  {
    BinFile f(path, BinFile::Mode::Write);
    io.PutFileStr(f, text);
    f.PutInt(7);
    f.Close();
  }
  EXPECT_EQ(ReadAll(path), Bytes({0x05, 0x00, 'A', '?', '?', 0x92, 0x66, 0x07, 0x00}));
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_EQ(io.GetFileStr(f), "A??断");
  EXPECT_EQ(f.GetInt(), 7);
  EXPECT_TRUE(f.AtEnd());
}

TEST_F(PmFileIOTest, LongestTextIsWrittenAndOneByteMoreFailsUntouched) {
  {
    BinFile f(path, BinFile::Mode::Write);
    io.PutFileStr(f, std::string(32767, 'a'));
    EXPECT_THROW(io.PutFileStr(f, std::string(32766, 'a') + "あ"), vb::VbError);
    f.Close();
  }
  std::string all = ReadAll(path);
  ASSERT_EQ(all.size(), 2u + 32767u);
  EXPECT_EQ(all.substr(0, 2), Bytes({0xFF, 0x7F}));
}

TEST_F(PmFileIOTest, DamagedCountsRaiseAndConsumeNothing) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"count past end", Bytes({0x05, 0x00, 'a', 'b'})},
      {"negative count", Bytes({0xFF, 0xFF, 'a', 'b'})},
      {"half a count", Bytes({0x05})},
  };
  for (const auto& c : cases) {
    testsupport::WriteAll(path, c.bytes);
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(io.GetFileStr(f), vb::VbError) << c.name;
    EXPECT_EQ(f.Pos(), 0u) << c.name;
  }
}

TEST_F(PmFileIOTest, SecondInstanceIsRefused) {
  try {
    PmFileIO other;
    FAIL() << "a second instance was created";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), static_cast<int32_t>(0x800403E8u));
    EXPECT_EQ(e.Source(), "PmFileIO");
    EXPECT_EQ(e.Description(), "インスタンスを生成することは出来ません。");
  }
  {
    BinFile f(path, BinFile::Mode::Write);
    PmFileIO::Instance().PutFileStr(f, "x");
  }
  EXPECT_EQ(ReadAll(path), Bytes({1, 0, 'x'}));
}

}  // namespace

namespace {

// Each text read in place into a text that held something else, longer or
// shorter, is what the conversion makes of its bytes; a damaged count
// raises, consumes nothing and leaves the text as it was.
TEST_F(PmFileIOTest, TextsReadInPlaceAreTheConversionOfTheirBytesWhateverTheTextHeld) {
  const std::string sjis = Bytes({0x95, 0x57, 0x8F, 0x80});  // 標準
  const std::string swapped = Bytes({0x8F, 0x80, 0x95, 0x57});  // 準標: as long, other bytes
  // Texts again right after themselves, after others and after ASCII ones,
  // and one of the same length with other bytes.
  const std::string texts[] = {"", "a", "No.3 12.7mm", std::string(40, 'x'), sjis, sjis, "L=" + sjis + "m", sjis,
                               swapped, sjis, "", sjis, "No.12 L=" + sjis, std::string(17, 'y') + sjis + "0123456789",
                               Bytes({0x82}) + "a", Bytes({0x82}) + "a", "a", Bytes({0x82}) + "a", sjis};
  const std::string held[] = {"", "z", std::string(100, 'h'), "標準断面図"};
  std::string file;
  for (const std::string& t : texts) file += Bytes({static_cast<int>(t.size()), 0}) + t;
  file += Bytes({0x05, 0x00, 'a'});  // a count past the end
  testsupport::WriteAll(path, file);
  for (const std::string& h : held) {
    BinFile f(path, BinFile::Mode::Read);
    for (const std::string& t : texts) {
      std::string into = h;
      ReadFileStr(f, into);
      EXPECT_EQ(into, vb::FromCP932(t)) << h;
    }
    const uint64_t at = f.Pos();
    std::string into = h;
    EXPECT_THROW(ReadFileStr(f, into), vb::VbError);
    EXPECT_EQ(into, h);
    EXPECT_EQ(f.Pos(), at);
  }
}

}  // namespace
