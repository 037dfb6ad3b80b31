// The entry read (trim, comma split, 21 values, 255 bytes, "INIERROR",
// empty values), the number text of the writers and the file-error texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/tests/StoreFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/profile/profile.h"
#include "platform/vb/vb.h"

using basAncIni::IniMessage;
using basAncIni::typIniEntry;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace entrytest {

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    basAncIni::DataInit();
    basAncIni::SetMessageSink([](const IniMessage&) {});
  }
  void TearDown() override { basAncIni::SetMessageSink(nullptr); }
  // A file holding "[s]" and one line "k=<value>", written as bytes.
  typIniEntry Read(const std::string& value, bool* failed = nullptr) {
    testsupport::WriteAll(path_, vb::ToCP932("[s]\r\nk=" + value + "\r\n"));
    typIniEntry e;
    e.strFile = path_;
    e.strSection = "s";
    e.strEntry = "k";
    bool f = basAncIni::ReadIniEntry(e);
    if (failed) *failed = f;
    return e;
  }
  std::vector<std::string> Values(const typIniEntry& e) {
    return {e.strValue.begin(), e.strValue.begin() + e.intCount};
  }
  testsupport::TempDir dir_;
  std::string path_ = (dir_.Path() / "t.ini").string();
};

}  // namespace entrytest

using entrytest::EntryTest;

TEST_F(EntryTest, CommaListRules) {
  struct Case {
    std::string value;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"1.5, 2.0,,3", {"1.5", " 2.0", "", "3"}},  // blank after a comma stays, empty piece counts
      {"  a , b  ", {"a", " b"}},                 // ends trimmed, piece ends trimmed
      {"x,", {"x", ""}},                          // trailing comma: a last empty value
      {"one", {"one"}},
      {"全角，読点", {"全角，読点"}},  // only the ASCII comma splits
  };
  for (const Case& c : cases) {
    bool failed = true;
    typIniEntry e = Read(c.value, &failed);
    EXPECT_FALSE(failed) << c.value;
    EXPECT_EQ(Values(e), c.items) << c.value;
  }
}

TEST_F(EntryTest, AtMostTwentyOneValues) {
  std::string v;
  for (int i = 1; i <= 25; ++i) v += (i > 1 ? "," : "") + std::to_string(i);
  typIniEntry e = Read(v);
  ASSERT_EQ(e.intCount, 21);
  EXPECT_EQ(e.strValue[20], "21");
}

TEST_F(EntryTest, LongValueIsCutAt255BytesBeforeSplitting) {
  // 127 two-byte characters (254 bytes), a comma, three more: the cut at
  // 255 bytes keeps the comma and drops what follows it.
  std::string kanji;
  for (int i = 0; i < 127; ++i) kanji += "漢";
  typIniEntry e = Read(kanji + ",漢漢漢");
  ASSERT_EQ(e.intCount, 2);
  EXPECT_EQ(e.strValue[0], kanji);
  EXPECT_EQ(e.strValue[1], "");

  std::string ascii(300, 'a');
  e = Read(ascii);
  ASSERT_EQ(e.intCount, 1);
  EXPECT_EQ(e.strValue[0], std::string(255, 'a'));
}

TEST_F(EntryTest, ValueStartingWithTheDefaultReadsAsMissing) {
  // Also when the value is longer than the 255 bytes read: being cut is no
  // file error.
  for (const std::string& value : {std::string("INIERRORS"), "INIERROR" + std::string(300, 'x')}) {
    bool failed = false;
    Read(value, &failed);
    EXPECT_TRUE(failed) << value.size();
    std::vector<IniMessage> m = basAncIni::TakeMessages();
    ASSERT_EQ(m.size(), 1u) << value.size();
    EXPECT_EQ(m[0].kind, IniMessage::Kind::MissingEntry) << value.size();
  }
}

TEST_F(EntryTest, EmptyValueGivesTheGeneralFileError) {
  bool failed = false;
  Read("", &failed);
  EXPECT_TRUE(failed);
  std::vector<IniMessage> m = basAncIni::TakeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, IniMessage::Kind::FileError);
  EXPECT_EQ(m[0].text, "設定ファイルアクセスで異常が発生しました。\r\rファイル名：" + path_);
}

TEST_F(EntryTest, UnreadableFileIsAFileErrorNotAMissingKey) {
  // A folder where the file should be cannot be read at all.
  std::filesystem::create_directory(dir_.Path() / "d.ini");
  typIniEntry e;
  e.strFile = (dir_.Path() / "d.ini").string();
  e.strSection = "s";
  e.strEntry = "k";
  EXPECT_TRUE(basAncIni::ReadIniEntry(e));
  std::vector<IniMessage> m = basAncIni::TakeMessages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kind, IniMessage::Kind::FileError);
}

TEST_F(EntryTest, PlainReadGivesEmptyTextForAnythingMissing) {
  testsupport::WriteAll(path_, vb::ToCP932("[s]\r\nk=値,二\r\ne=\r\n"));
  EXPECT_EQ(basAncIni::ReadIniText(path_, "s", "k"), "値,二");
  EXPECT_EQ(basAncIni::ReadIniText(path_, "s", "e"), "");
  EXPECT_EQ(basAncIni::ReadIniText(path_, "s", "x"), "");
  EXPECT_EQ(basAncIni::ReadIniText(path_, "t", "k"), "");
  EXPECT_EQ(basAncIni::ReadIniText(path_ + ".none", "s", "k"), "");
  EXPECT_TRUE(basAncIni::TakeMessages().empty());
}

TEST(NumTextTest, SevenSignificantDigitsShortestForm) {
  struct Case {
    float v;
    const char* text;
  };
  const Case cases[] = {{0.4f, "0.4"},     {1.2f, "1.2"},         {16.f, "16"},       {1.35f, "1.35"},
                        {1.20f, "1.2"},    {2.f, "2"},            {0.f, "0"},         {1.f / 3.f, "0.3333333"},
                        {6.75f, "6.75"},   {1234567.f, "1234567"}, {-0.65f, "-0.65"}, {0.0001f, "0.0001"},
                        // Past seven digits the exponent form, rounded to seven.
                        {9999999.f, "9999999"}, {12345678.f, "1.234568E+07"}};
  for (const Case& c : cases) EXPECT_EQ(basAncIni::NumText(c.v), c.text) << c.text;
}

TEST(FileErrorTextTest, ShownAsAnErrorBoxWithoutASink) {
  basAncIni::DataInit();
  msgbox::Recorder rec;
  basAncIni::ShowIniFileError(2, "/x/KTB.ini");
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].title, "環境エラー");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbOKOnly | msgbox::vbCritical);
  EXPECT_EQ(rec.Boxes()[0].prompt, "ファイルが見つかりません。\r\rファイル名：/x/KTB.ini");
  basAncIni::TakeMessages();
}

TEST(FileErrorTextTest, ReasonByCode) {
  basAncIni::SetMessageSink([](const IniMessage&) {});
  struct Case {
    uint32_t code;
    const char* reason;
  };
  const Case cases[] = {{2, "ファイルが見つかりません。"},     {3, "パスが見つかりません。"},
                        {4, "ファイルのオープンに失敗しました。"}, {5, "アクセスが拒否されました。"},
                        {8, "メモリが不足しています。"},       {19, "書き込み禁止ファイルです。"},
                        {112, "ディスクがいっぱいです。"},     {0, "設定ファイルアクセスで異常が発生しました。"},
                        {31, "設定ファイルアクセスで異常が発生しました。"}};
  for (const Case& c : cases) {
    basAncIni::DataInit();
    basAncIni::ShowIniFileError(c.code, "/x/SK_00.ini");
    std::vector<IniMessage> m = basAncIni::TakeMessages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, std::string(c.reason) + "\r\rファイル名：/x/SK_00.ini");
    EXPECT_EQ(m[0].code, c.code);
  }
  basAncIni::SetMessageSink(nullptr);
}
