// The unit-price and labour-rate files: their bytes, round trips, damaged
// files, the history rule, file names and the delivered defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "cost/files/BugaFile.h"
#include "cost/files/BugaSource.h"
#include "cost/files/CostFolder.h"
#include "cost/files/CostText.h"
#include "cost/files/PriceFile.h"
#include "cost/files/PriceNames.h"
#include "cost/files/tests/FileBytes.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
using costfile::History;

using costfiletest::ReadAll;

// Points the component at a folder for the life of the object.
struct FolderScope {
  costfile::Folders saved = costfile::ProgramFolders();
  explicit FolderScope(const fs::path& mainExe, std::string ancDb = "KorvelData/AncDB00/") {
    costfile::ProgramFolders() = {mainExe.string() + "/", std::move(ancDb)};
  }
  ~FolderScope() { costfile::ProgramFolders() = saved; }
};

// A small price file: one product, one standard without rows in the
// tables between, one price row, one material row.
typPRICE_DATA SmallPrice() {
  typPRICE_DATA d;
  d.intKindCount = 1;
  d.Kind.resize(2);
  d.Kind[1] = {1, "PC", "PC line"};
  d.intPartsCount = 1;
  d.Parts.resize(2);
  d.Parts[1] = {1, 2, "head", "name, with comma", "個"};
  d.intTankaCount = 1;
  d.Tanka.resize(2);
  d.Tanka[1].intMtCode = 1;
  d.Tanka[1].intStddCode1 = 2;
  d.Tanka[1].intStddCode2 = 3;
  d.Tanka[1].lngPrice[1] = 1500;
  d.Tanka[1].lngPrice[50] = kPriceNotEntered;
  d.intZaiInfoCount = 1;
  d.ZaiInfo.resize(2);
  d.ZaiInfo[1].bytCommon = 1;
  d.ZaiInfo[1].intMtCode = 7;
  d.ZaiInfo[1].sglValue[1] = 0.2f;
  d.ZaiInfo[1].sglValue[2] = kZaiNotEntered;
  d.ZaiInfo[1].sglValue[20] = 1e-05f;
  return d;
}

History OneNote(const std::string& note) {
  History h;
  h[0] = note;
  return h;
}

TEST(PriceFileTest, SmallFileMatchesBytesWrittenByHand) {
  // Header, ten history lines, then each table's count and rows; the material
  // row starts with the code before the common flag; prices of table 4 are
  // 53 values on one line. "個" is 8C C2 in code page 932.
  std::string hand = "\"SorvantPRICEINFOFILE 2025_06\"\r\n\"2025/06/01 note\"\r\n";
  for (int i = 1; i < 10; ++i) hand += "\"\"\r\n";
  hand += "1\r\n1,\"PC\",\"PC line\"\r\n";
  hand += "0\r\n";
  hand += "1\r\n1,2,\"head\",\"name, with comma\",\"\x8C\xC2\"\r\n";
  hand += "1\r\n1,2,3,1500";
  for (int i = 2; i < 50; ++i) hand += ",0";
  hand += ",-9999999\r\n";
  hand += "0\r\n";
  hand += "1\r\n7,1,0,0,0.2,-9E+10";
  for (int i = 3; i < 20; ++i) hand += ",0";
  hand += ",1E-05\r\n";

  const typPRICE_DATA d = SmallPrice();
  EXPECT_EQ(basF_PRICE::PriceFileBytes(d, OneNote("2025/06/01 note")), hand);

  typPRICE_DATA back;
  History h;
  auto o = basF_PRICE::ParsePriceFile(hand, "Small.t180", back, h);
  ASSERT_EQ(o.result, basF_PRICE::kLoaded) << o.error;
  EXPECT_EQ(h[0], "2025/06/01 note");
  ASSERT_EQ(back.intPartsCount, 1);
  EXPECT_EQ(back.Parts[1].strPartsName, "name, with comma");
  EXPECT_EQ(back.Parts[1].strUnit, "個");
  EXPECT_EQ(back.intStddCount, 0);
  EXPECT_EQ(back.Tanka[1].lngPrice[50], kPriceNotEntered);
  EXPECT_EQ(back.ZaiInfo[1].intMtCode, 7);
  EXPECT_EQ(back.ZaiInfo[1].bytCommon, 1);
  EXPECT_EQ(back.ZaiInfo[1].sglValue[2], kZaiNotEntered);
  EXPECT_EQ(back.ZaiInfo[1].sglValue[1], 0.2f);
  EXPECT_EQ(basF_PRICE::PriceFileBytes(back, h), hand);
}

TEST(PriceFileTest, ReaderTakesTheFormsOfOlderWriters) {
  // Values may be split over lines or joined on one; numbers with or without
  // leading zero and exponent; a quote typed into a text is not stored.
  std::string text = "\"SorvantPRICEINFOFILE 2025_06\"\r\n";
  for (int i = 0; i < 10; ++i) text += "\"\"\r\n";
  text += "1\n3\n\"a\",\"b\"\r\n0,0\r\n0\r\n0\r\n1\r\n9,0,0,0,.5,-9.0E10,5.E-1";
  for (int i = 4; i <= 20; ++i) text += ",0";
  text += "\r\n";
  typPRICE_DATA d;
  History h;
  auto o = basF_PRICE::ParsePriceFile(text, "Old.t180", d, h);
  ASSERT_EQ(o.result, basF_PRICE::kLoaded) << o.error;
  EXPECT_EQ(d.Kind[1].intMtCode, 3);
  EXPECT_EQ(d.ZaiInfo[1].intMtCode, 9);
  EXPECT_EQ(d.ZaiInfo[1].sglValue[1], 0.5f);
  EXPECT_EQ(d.ZaiInfo[1].sglValue[2], kZaiNotEntered);
  EXPECT_EQ(d.ZaiInfo[1].sglValue[3], 0.5f);

  costfile::TextWriter w;
  w.Str("say \"hi\"\r\nnext");
  EXPECT_EQ(w.Bytes(), "\"say \x81\x68hi\x81\x68  next\"");  // ” is 81 68
}

// Each case damages a valid file; none may be taken.
struct Damage {
  const char* what;
  std::string (*make)(const std::string& good);
  int16_t result;
};

std::string GoodPriceBytes() { return basF_PRICE::PriceFileBytes(SmallPrice(), OneNote("n")); }

TEST(PriceFileTest, DamagedFilesAreRefusedAndNothingIsTaken) {
  const Damage cases[] = {
      {"cut inside the price row", [](const std::string& g) { return g.substr(0, g.find("1500") + 6); },
       basF_PRICE::kDamaged},
      {"cut inside the history", [](const std::string& g) { return g.substr(0, 40); }, basF_PRICE::kDamaged},
      {"text in a number", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("1500"), 4, "15x0");
       }, basF_PRICE::kDamaged},
      {"row count beyond the data", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("1\r\n1,2,3"), 1, "30000");
       }, basF_PRICE::kDamaged},
      {"negative row count", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("1\r\n1,2,3"), 1, "-1");
       }, basF_PRICE::kDamaged},
      {"number too large for an Integer", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("1,\"PC\""), 1, "40000");
       }, basF_PRICE::kDamaged},
      {"quote not closed", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("\"PC line\""), 9, "\"PC line");
       }, basF_PRICE::kDamaged},
      {"data after the last table", [](const std::string& g) { return g + "5\r\n"; }, basF_PRICE::kDamaged},
      {"earlier edition", [](const std::string& g) {
         std::string s = g;
         return s.replace(s.find("2025_06"), 7, "2024_04");
       }, basF_PRICE::kOtherEdition},
  };
  // What is loaded before must survive every refused file.
  typPRICE_DATA loaded;
  loaded.intKindCount = 1;
  loaded.Kind.resize(2);
  loaded.Kind[1] = {42, "kept", "kept"};
  const History keptHistory = OneNote("kept note");
  const std::string before = basF_PRICE::PriceFileBytes(loaded, keptHistory);
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    typPRICE_DATA d = loaded;
    History h = keptHistory;
    auto o = basF_PRICE::ParsePriceFile(c.make(GoodPriceBytes()), "Broken.t180", d, h);
    EXPECT_EQ(o.result, c.result);
    EXPECT_NE(o.error.find("Broken.t180"), std::string::npos) << o.error;
    EXPECT_EQ(basF_PRICE::PriceFileBytes(d, h), before);
  }
}

TEST(PriceFileTest, DamagedMessageNamesFileAndLine) {
  std::string s = GoodPriceBytes();
  s.replace(s.find("1500"), 4, "15x0");
  typPRICE_DATA d;
  History h;
  auto o = basF_PRICE::ParsePriceFile(s, "Tanka.t180", d, h);
  // Header, 10 history lines, table 1 (2 lines), 2 (1), 3 (2), then the count
  // of table 4 on line 17 and its row on line 18.
  EXPECT_NE(o.error.find("Tanka.t180"), std::string::npos);
  EXPECT_NE(o.error.find("18"), std::string::npos) << o.error;
}

// The delivered price and labour-rate files saved in UTF-8 (an editor's
// default) are refused at their first Japanese line, taking nothing; before,
// every name read as other characters without a word. As delivered (CP932)
// they load, and the same bytes with CR LF turned into LF too.
TEST(CostFileEncoding, DeliveredFilesSavedInUtf8AreRefusedAtTheirFirstJapaneseLine) {
  const fs::path sorvant = testsupport::DeliveredProgramDir() / "Sorvant";
  const std::string price = ReadAll(sorvant / "Tanka.t180"), buga = ReadAll(sorvant / "Bugakari.b180");
  ASSERT_FALSE(price.empty());
  ASSERT_FALSE(buga.empty());
  auto lf = [](std::string b) {
    std::string out;
    for (char c : b)
      if (c != '\r') out += c;
    return out;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int16_t result;
  };
  const std::string utf8Line2 = "ファイル \"F\" が壊れているため読み込めません。(2行目: 文字コードが Shift_JIS ではありません (UTF-8 で保存されています))";
  for (bool isPrice : {true, false}) {
    const std::string& b = isPrice ? price : buga;
    for (const Case& c : {Case{"as delivered", b, basF_PRICE::kLoaded}, Case{"LF", lf(b), basF_PRICE::kLoaded},
                          Case{"UTF-8", vb::FromCP932(b), basF_PRICE::kDamaged},
                          Case{"UTF-8 with LF", lf(vb::FromCP932(b)), basF_PRICE::kDamaged}}) {
      const std::string where = std::string(isPrice ? "price " : "labour rates ") + c.what;
      History h;
      h[0] = "kept";
      basF_BUGA::ReadOutcome o;
      if (isPrice) {
        typPRICE_DATA d;
        d.intKindCount = 7;
        const auto p = basF_PRICE::ParsePriceFile(c.bytes, "F", d, h);
        o.result = p.result;
        o.error = p.error;
        if (c.result != basF_PRICE::kLoaded) { EXPECT_EQ(d.intKindCount, 7) << where; }
      } else {
        auto d = std::make_unique<typBUGA_DATA>();
        o = basF_BUGA::ParseBugaFile(c.bytes, "F", *d, h);
      }
      EXPECT_EQ(o.result, c.result) << where << ": " << o.error;
      if (c.result == basF_PRICE::kLoaded) continue;
      EXPECT_EQ(o.error, utf8Line2) << where;
      EXPECT_EQ(h[0], "kept") << where;
    }
  }
}

TEST(PriceFileTest, Lookups) {
  typPRICE_DATA d;
  d.intStddCount = 3;
  d.Stdd.resize(5);  // one row more than the count: never looked at
  d.Stdd[1] = {1, 1, 1, "a", ""};
  d.Stdd[2] = {1, 1, 2, "b", ""};
  d.Stdd[3] = {1, 1, 2, "c", ""};
  d.Stdd[4] = {5, 0, 0, "beyond", ""};
  EXPECT_EQ(basF_PRICE::FindGradeIndex(d, 1, 1, 2), 2);  // the first match
  EXPECT_EQ(basF_PRICE::FindGradeIndex(d, 1, 2, 1), 0);
  EXPECT_EQ(basF_PRICE::FindGradeIndex(d, 5, 0, 0), 0);

  d.intPartsCount = 3;
  d.Parts.resize(4);
  d.Parts[1] = {1, 3, "", "", ""};
  d.Parts[2] = {1, 12, "", "", ""};
  d.Parts[3] = {2, 40, "", "", ""};
  EXPECT_EQ(basF_PRICE::GetPartsNum(d, 1), 12);
  EXPECT_EQ(basF_PRICE::GetPartsNum(d, 9), 0);
  EXPECT_EQ(basF_PRICE::FindPartsIndex(d, 2, 40), 3);

  d.intZaiInfoCount = 2;
  d.ZaiInfo.resize(3);
  d.ZaiInfo[1].intMtCode = 1;
  d.ZaiInfo[2].intMtCode = 1;
  d.ZaiInfo[2].bytCommon = 1;
  EXPECT_EQ(basF_PRICE::FindZaiInfoIndex(d, 1, 0, 0, 1), 2);
  EXPECT_EQ(basF_PRICE::FindZaiInfoIndex(d, 1, 0, 0, 0), 1);

  typPRICE_TANKA t;
  basF_PRICE::InitTankaRow(t);
  EXPECT_EQ(t.intMtCode, -1);
  EXPECT_EQ(t.lngPrice[1], kPriceNotEntered);
  EXPECT_EQ(t.lngPrice[50], kPriceNotEntered);
}

// The names a load takes from the catalogues, on a small table 2: product 1
// holds two rows though the tendon database lists 14 names for it (E5-1,
// E5-2, ... as the database holds them), so product 3 behind it keeps its
// name; product 8 (strand 0, key 2 of its first row 0) five rows for four
// names (F17.8-1 to -4), so its fifth keeps its own; product 9's first row
// has not the key 2 the refresh looks for (0), so it is left alone; product
// 69 one row, named from row 1 of its product file.
TEST(PriceNamesTest, EachProductTakesNamesOnItsOwnRowsOnly) {
  testsupport::TestProgramFolder folder;
  const std::string main = folder.Path().string() + "/";
  typPRICE_DATA d;
  const std::vector<typPRICE_STDD> rows = {
      {1, 1, 1, "x", "x"}, {1, 1, 2, "y", "y"}, {3, 1, 1, "keep", "keep"}, {8, 1, 0, "a", "a"},
      {8, 1, 1, "b", "b"}, {8, 1, 2, "c", "c"}, {8, 1, 3, "d", "d"},          {8, 1, 4, "e", "e"},
      {9, 1, 1, "z", "z"}, {69, 1, 1, "old", "t"}};
  d.Stdd.resize(1);
  d.Stdd.insert(d.Stdd.end(), rows.begin(), rows.end());
  d.intStddCount = static_cast<int32_t>(rows.size());
  basF_PRICE::RefreshNames(d, main, "KorvelData/AncDB00/");
  sheet::Sheet kit = sheet::ReadSheetFile((folder.Path() / "HanData" / "NijiKIT.dat").string());
  ASSERT_GE(kit.MaxRows(), 1);
  const std::string kit1 = kit.GetText(2, 1);
  ASSERT_FALSE(kit1.empty());
  const std::vector<std::string> want = {"E5-1", "E5-2", "keep", "F17.8-1", "F17.8-2", "F17.8-3", "F17.8-4",
                                         "e",    "z",    kit1};
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(d.Stdd[i + 1].strStddName, want[i]);
    EXPECT_EQ(d.Stdd[i + 1].strStddText, want[i]);  // both names
  }
  EXPECT_EQ(d.intStddCount, static_cast<int32_t>(rows.size()));
}

TEST(CostFolderTest, OnlyPlainFileNamesReachTheFolder) {
  struct Case {
    const char* name;
    bool plain;
  } cases[] = {{"Tanka.t180", true},   {"単価 R7.t180", true}, {"", false},       {".", false},
               {"..", false},          {"../x.t180", false},   {"a/b.t180", false}, {"a\\b.t180", false},
               {"/etc/passwd", false}, {"C:x.t180", false},    {"x\n.t180", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(costfile::IsPlainFileName(c.name), c.plain);
    EXPECT_EQ(costfile::SorvantPath("/prog/", c.name).has_value(), c.plain);
  }
  EXPECT_EQ(*costfile::SorvantPath("/prog/", "Tanka.t180"), "/prog/Sorvant/Tanka.t180");

  testsupport::TempDir dir;
  FolderScope f(dir.Path());
  EXPECT_EQ(basF_PRICE::LoadPriceFile("../Tanka.t180"), basF_PRICE::kCannotOpen);
  EXPECT_EQ(basF_BUGA::LoadBugaFile("..\\Bugakari.b180"), basF_BUGA::kCannotOpen);
  msgbox::Recorder boxes;
  EXPECT_EQ(basF_PRICE::SavePriceFile("../evil.t180", "x"), 1);
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_FALSE(fs::exists(dir.Path() / "evil.t180"));
}

TEST(CostHistoryTest, SameNoteOnceAndTenKept) {
  History h;
  costfile::PushHistory(h, "a");
  costfile::PushHistory(h, "a");
  EXPECT_EQ(h[0], "a");
  EXPECT_EQ(h[1], "");
  for (int i = 1; i <= 10; ++i) costfile::PushHistory(h, "n" + std::to_string(i));
  EXPECT_EQ(h[0], "n10");
  EXPECT_EQ(h[9], "n1");  // "a" dropped out with the eleventh note
}

TEST(CostHistoryTest, SavesAddNotesAndAFailedSaveChangesNothing) {
  testsupport::TempDir dir;
  fs::create_directories(dir.Path() / "Sorvant");
  FolderScope f(dir.Path());
  costfile::SetTodayForTest("2025/06/01");
  auto& s = basF_PRICE::S();
  const auto savedState = s;
  s.PriceData = SmallPrice();
  s.strPriceHistory = {};

  EXPECT_EQ(basF_PRICE::SavePriceFile("T.t180", "単価画面から保存"), 0);
  EXPECT_EQ(basF_PRICE::SavePriceFile("T.t180", "単価画面から保存"), 0);
  EXPECT_EQ(s.strPriceHistory[0], "2025/06/01 単価画面から保存");
  EXPECT_EQ(s.strPriceHistory[1], "");
  EXPECT_EQ(basF_PRICE::IsPriceFileCurrent("T.t180"), basF_PRICE::kLoaded);
  typPRICE_DATA d;
  History h;
  ASSERT_EQ(basF_PRICE::ReadPriceFile((dir.Path() / "Sorvant/T.t180").string(), "T", d, h).result,
            basF_PRICE::kLoaded);
  EXPECT_EQ(h[0], "2025/06/01 単価画面から保存");

  // The folder is gone: a box with the reason, result 1, history as it was.
  fs::remove_all(dir.Path() / "Sorvant");
  {
    msgbox::Recorder boxes;
    EXPECT_EQ(basF_PRICE::SavePriceFile("T.t180", "部材情報画面から保存"), 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].style & msgbox::vbExclamation, msgbox::vbExclamation);
    EXPECT_EQ(basF_PRICE::S().strPriceHistory[0], "2025/06/01 単価画面から保存");
  }
  auto& b = basF_BUGA::S();
  const History bugaBefore = b.strBugaHistory;
  {
    msgbox::Recorder boxes;
    EXPECT_EQ(basF_BUGA::SaveBugaFile("B.b180", "歩掛画面"), 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(b.strBugaHistory, bugaBefore);
  }
  fs::create_directories(dir.Path() / "Sorvant");
  EXPECT_EQ(basF_BUGA::SaveBugaFile("B.b180", "歩掛画面"), 0);
  EXPECT_EQ(b.strBugaHistory[0], "2025/06/01 歩掛画面から保存");
  EXPECT_EQ(basF_BUGA::IsBugaFileCurrent("B.b180"), basF_BUGA::kLoaded);
  EXPECT_EQ(basF_PRICE::IsPriceFileCurrent("B.b180"), basF_PRICE::kOtherEdition);
  EXPECT_EQ(basF_BUGA::IsBugaFileCurrent("none.b180"), basF_BUGA::kCannotOpen);

  costfile::SetTodayForTest("");
  s = savedState;
  b.strBugaHistory = bugaBefore;
}

// ---------------------------------------------------------------- labour rates

TEST(BugaFileTest, PartsMatchBytesWrittenByHand) {
  // A pair list is written column by column: both rows of column 0, then
  // both rows of column 1; each list is its count (the highest index) and
  // count + 1 values, one value a line.
  typBUGA_VALS2 pairs;
  pairs.intCnt = 1;
  pairs.Vals.resize(2);
  pairs.Vals[0][0] = {0, {1.5f}};
  pairs.Vals[1][0] = {1, {2, 3}};
  pairs.Vals[0][1] = {0, {4}};
  pairs.Vals[1][1] = {0, {-0.25f}};
  costfile::TextWriter w;
  basF_BUGA::WriteBugaPart(w, pairs);
  EXPECT_EQ(w.Bytes(), "1\r\n0\r\n1.5\r\n1\r\n2\r\n3\r\n0\r\n4\r\n0\r\n-0.25\r\n");

  // A work item: crew list, rates, misc rate (base, rate), per quantity.
  typBUGA_ITEM item;
  item.Hensei = {0, {2}};
  item.intBugaCnt = 1;
  item.sglBuga = {0.15f, 0.3f};
  item.Zappi = {1, 18};
  item.Per = {10, "本"};
  costfile::TextWriter w2;
  basF_BUGA::WriteBugaPart(w2, item);
  EXPECT_EQ(w2.Bytes(), "0\r\n2\r\n1\r\n0.15\r\n0.3\r\n1\r\n18\r\n10\r\n\"\x96\x7B\"\r\n");
  typBUGA_ITEM back;
  costfile::TextReader r(w2.Bytes());
  basF_BUGA::ReadBugaPart(r, back);
  EXPECT_EQ(back.sglBuga[1], 0.3f);
  EXPECT_EQ(back.Per.strUnit, "本");
  EXPECT_TRUE(r.AtEnd());

  // Block 32: the A and B values alternate, then C, D, E and F.
  typBUGA_FR32 fr;
  for (int i = 0; i < 6; ++i) fr.sglA[i] = static_cast<float>(i + 1), fr.sglB[i] = static_cast<float>(-(i + 1));
  costfile::TextWriter w3;
  basF_BUGA::WriteBugaPart(w3, fr);
  EXPECT_EQ(w3.Bytes().substr(0, 21), "1\r\n-1\r\n2\r\n-2\r\n3\r\n-3\r\n");
  // 1..6 take 3 bytes a line and -1..-6 take 4; then C (7), D, E and F (6):
  // 15 lines "0\r\n" of 3 bytes. 18 + 24 + 45 = 87.
  EXPECT_EQ(w3.Bytes().size(), 87u);
}

// Values as the reader takes them, and the texts it refuses with their
// messages: the grammar every cost file is read with.
// Files are read in blocks: what is read is every byte left, across block
// ends and from wherever the stream stood, as the byte-by-byte read gives.
TEST(CostTextReader, ReadRestGivesEveryByteLeftInTheStream) {
  testsupport::TempDir dir;
  std::mt19937 rng(7);
  for (const size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200001}}) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    const fs::path p = dir.Path() / ("f" + std::to_string(size));
    costfiletest::WriteAll(p, bytes);
    for (const size_t skip : {size_t{0}, size / 3}) {
      std::ifstream a(p, std::ios::binary), b(p, std::ios::binary);
      a.seekg(static_cast<std::streamoff>(skip));
      b.seekg(static_cast<std::streamoff>(skip));
      const std::string direct((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
      EXPECT_EQ(costfile::ReadRest(b), direct) << size << " from " << skip;
      EXPECT_EQ(direct.size(), size - skip);
      EXPECT_EQ(b.rdstate(), a.rdstate());
    }
  }
  std::ifstream missing(dir.Path() / "none", std::ios::binary);
  EXPECT_EQ(costfile::ReadRest(missing), "");
}

TEST(CostTextReader, ValuesAndRefusals) {
  {
    costfile::TextReader r("12, +7,-0 ,007\r\n\r\n  -2147483648,2147483647\n\"a,b\" ,\"\",1.5E+2,-9E+10,+0.25\r\n3");
    EXPECT_EQ(r.Lng(), 12);
    EXPECT_EQ(r.Lng(), 7);
    EXPECT_EQ(r.Int(), 0);
    EXPECT_EQ(r.Int(), 7);
    EXPECT_EQ(r.Line(), 1);
    EXPECT_EQ(r.Lng(), INT32_MIN);
    EXPECT_EQ(r.Line(), 3);
    EXPECT_EQ(r.Lng(), INT32_MAX);
    EXPECT_EQ(r.Str(), "a,b");
    EXPECT_EQ(r.Str(), "");
    EXPECT_EQ(r.Sgl(), 150.0f);
    EXPECT_EQ(r.Sgl(), -9.0e10f);
    EXPECT_EQ(r.Sgl(), 0.25f);
    EXPECT_EQ(r.Line(), 4);
    EXPECT_FALSE(r.AtEnd());
    bool quoted = true;
    EXPECT_EQ(r.NextRaw(&quoted), "3");
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(r.AtEnd());
  }
  struct Case {
    const char* bytes;
    char read;  // L(ng), I(nt), B(yte), S(gl), T(ext)
    const char* message;  // empty: read without a refusal
    int64_t value;
  } cases[] = {
      {"+-5", 'L', "", -5},
      {"-", 'L', "整数が読めません (-)", 0},
      {"+", 'L', "整数が読めません (+)", 0},
      {",", 'L', "整数が読めません ()", 0},
      {"1 2", 'L', "整数が読めません (1 2)", 0},
      {"12a", 'L', "整数が読めません (12a)", 0},
      {"\"12\"", 'L', "整数が読めません (12)", 0},
      {"2147483648", 'L', "整数が範囲外です (2147483648)", 0},
      {"-2147483649", 'L', "整数が範囲外です (-2147483649)", 0},
      {"9223372036854775807", 'L', "整数が範囲外です (9223372036854775807)", 0},
      {"-9223372036854775808", 'L', "整数が範囲外です (-9223372036854775808)", 0},
      {"9223372036854775808", 'L', "整数が読めません (9223372036854775808)", 0},
      {"-9223372036854775809", 'L', "整数が読めません (-9223372036854775809)", 0},
      {"99999999999999999999999", 'L', "整数が読めません (99999999999999999999999)", 0},
      {"32768", 'I', "整数が範囲外です (32768)", 0},
      {"-32768", 'I', "", -32768},
      {"256", 'B', "整数が範囲外です (256)", 0},
      {"-1", 'B', "整数が範囲外です (-1)", 0},
      {"255\t", 'B', "", 255},
      {"", 'L', "データが途中で終わっています", 0},
      {"  ", 'S', "データが途中で終わっています", 0},
      {"1.5x", 'S', "数値が読めません (1.5x)", 0},
      {"1e400", 'S', "数値が読めません (1e400)", 0},
      {"3.5E+38", 'S', "数値が範囲外です (3.5E+38)", 0},
      {"1.5.2", 'S', "数値が読めません (1.5.2)", 0},
      {"\"1\"", 'S', "数値が読めません (1)", 0},
      {"-2.5e-1", 'S', "", 0},
      {"abc", 'T', "文字列が \" で囲まれていません (abc)", 0},
      {"\"abc", 'T', "文字列の終わりの \" がありません", 0},
      {"\"ab\r\nc\"", 'T', "文字列の終わりの \" がありません", 0},
      {"\"ab\" c", 'T', "文字列の後に余分な文字があります", 0},
      {"\"ab\"  \r\n", 'T', "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    costfile::TextReader r(c.bytes);
    try {
      int64_t v = 0;
      switch (c.read) {
        case 'L': v = r.Lng(); break;
        case 'I': v = r.Int(); break;
        case 'B': v = r.Byte(); break;
        case 'S': EXPECT_EQ(r.Sgl(), -0.25f); break;
        default: EXPECT_EQ(r.Str(), "ab"); break;
      }
      EXPECT_STREQ(c.message, "");
      EXPECT_EQ(v, c.value);
    } catch (const costfile::FormatError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_EQ(e.Line(), 1);
    }
  }
}

fs::path DeliveredDir() {
  // The program folder of the build holds the delivered files.
  static testsupport::TestProgramFolder folder;
  return folder.Path();
}

TEST(BugaFileTest, DeliveredFileRoundTrips) {
  const std::string bytes = ReadAll(DeliveredDir() / "Sorvant/Default/Bugakari.b180");
  typBUGA_DATA d;
  History h;
  auto o = basF_BUGA::ParseBugaFile(bytes, "Bugakari.b180", d, h);
  ASSERT_EQ(o.result, basF_BUGA::kLoaded) << o.error;
  EXPECT_EQ(o.notice, "");
  EXPECT_NE(h[0].find("R7年度版"), std::string::npos);
  EXPECT_EQ(basF_BUGA::BugaFileBytes(d, h), bytes);
  // The last value of the file is the misc rate of the last block's list.
  EXPECT_GT(d.Anc1.Dig.intCnt, 0);
}

TEST(BugaFileTest, DamagedFilesAreRefusedAndNothingIsTaken) {
  const std::string good = ReadAll(DeliveredDir() / "Sorvant/Default/Bugakari.b180");
  typBUGA_DATA kept;
  kept.Anc1.Zappi = {1, 99};
  const History keptHistory = OneNote("kept");
  const std::string before = basF_BUGA::BugaFileBytes(kept, keptHistory);
  // Line 13 is the first count of block 1 (after header and history).
  auto lineStart = [&](int line) {
    size_t p = 0;
    for (int i = 1; i < line; ++i) p = good.find('\n', p) + 1;
    return p;
  };
  struct Case {
    const char* what;
    std::string bytes;
    int16_t result;
  } cases[] = {
      {"cut in the middle", good.substr(0, good.size() / 2), basF_BUGA::kDamaged},
      {"last value missing", good.substr(0, good.rfind('\n', good.size() - 3) + 1), basF_BUGA::kDamaged},
      {"count beyond the data", std::string(good).replace(lineStart(12), 1, "30000"), basF_BUGA::kDamaged},
      {"negative count", std::string(good).replace(lineStart(12), 1, "-3"), basF_BUGA::kDamaged},
      {"text for a number", std::string(good).replace(lineStart(14), 1, "\"x\""), basF_BUGA::kDamaged},
      {"trailing data", good + "1\r\n", basF_BUGA::kDamaged},
      {"earlier edition", std::string(good).replace(good.find("2025_06"), 7, "2023_04"),
       basF_BUGA::kOtherEdition},
      {"empty file", "", basF_BUGA::kOtherEdition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    typBUGA_DATA d = kept;
    History h = keptHistory;
    auto o = basF_BUGA::ParseBugaFile(c.bytes, "Bugakari.b180", d, h);
    EXPECT_EQ(o.result, c.result);
    EXPECT_NE(o.error.find("Bugakari.b180"), std::string::npos) << o.error;
    EXPECT_EQ(basF_BUGA::BugaFileBytes(d, h), before);
  }
}

// Random damage to both delivered files: every result is a clean refusal or
// a complete load, never a crash or a half-read table. Bounded and seeded.
TEST(CostFileFuzzTest, RandomDamageNeverHalfLoads) {
  const std::string price = ReadAll(DeliveredDir() / "Sorvant/Default/Tanka.t180");
  const std::string buga = ReadAll(DeliveredDir() / "Sorvant/Default/Bugakari.b180");
  ASSERT_FALSE(price.empty());
  ASSERT_FALSE(buga.empty());
  std::mt19937 rng(testsupport::FuzzSeed(20250601));
  const char alphabet[] = "0123456789,-.\"\r\nE+x ";
  auto mutate = [&](std::string s) {
    std::uniform_int_distribution<size_t> pos(0, s.size() - 1);
    switch (rng() % 4) {
      case 0:
        s.resize(pos(rng));
        break;
      case 1:
        for (int n = 1 + rng() % 3; n > 0; --n) s[pos(rng)] = alphabet[rng() % (sizeof alphabet - 1)];
        break;
      case 2:
        s.insert(pos(rng), std::string(1 + rng() % 6, alphabet[rng() % (sizeof alphabet - 1)]));
        break;
      default:
        s.erase(pos(rng), 1 + rng() % 8);
        break;
    }
    return s;
  };
  typPRICE_DATA keptPrice;
  typBUGA_DATA keptBuga;
  const History kept = OneNote("kept");
  const std::string priceBefore = basF_PRICE::PriceFileBytes(keptPrice, kept);
  const std::string bugaBefore = basF_BUGA::BugaFileBytes(keptBuga, kept);
  for (int i = 0; i < testsupport::FuzzCases(1500); ++i) {
    {
      typPRICE_DATA d = keptPrice;
      History h = kept;
      const std::string bytes = mutate(price);
      auto o = basF_PRICE::ParsePriceFile(bytes, "Tanka.t180", d, h);
      if (o.result == basF_PRICE::kLoaded) {
        // Whatever loaded is whole: written out and read again it is the same.
        typPRICE_DATA again;
        History h2;
        ASSERT_EQ(basF_PRICE::ParsePriceFile(basF_PRICE::PriceFileBytes(d, h), "x", again, h2).result, 0);
      } else {
        ASSERT_EQ(basF_PRICE::PriceFileBytes(d, h), priceBefore) << "case " << i;
        ASSERT_NE(o.error.find("Tanka.t180"), std::string::npos);
      }
    }
    {
      typBUGA_DATA d = keptBuga;
      History h = kept;
      auto o = basF_BUGA::ParseBugaFile(mutate(buga), "Bugakari.b180", d, h);
      if (o.result != basF_BUGA::kLoaded) {
        ASSERT_EQ(basF_BUGA::BugaFileBytes(d, h), bugaBefore) << "case " << i;
        ASSERT_NE(o.error.find("Bugakari.b180"), std::string::npos);
      }
    }
  }
}

// The delivered price and labour-rate files damaged as real files are
// (empty, cut, a flipped byte, a huge number, saved as UTF-8 or UTF-16, a
// folder in their place), read by their paths: each loads whole or is
// refused with a text naming the file, the record and history untouched.
TEST(CostFileFuzzTest, EverydayDamageThroughThePathLoadsWholeOrIsRefusedByName) {
  testsupport::TempDir dir;
  const fs::path path = dir.Path() / "damaged";
  const History kept = OneNote("kept");
  for (const char* name : {"Tanka.t180", "Bugakari.b180"}) {
    const bool price = std::string(name) == "Tanka.t180";
    const std::string bytes = ReadAll(DeliveredDir() / "Sorvant/Default" / name);
    ASSERT_FALSE(bytes.empty()) << name;
    const auto failures = testsupport::CheckEverydayDamage(bytes, 20, [&](const testsupport::DamagedFile& d, std::string& note) {
      testsupport::PutInPlace(path, d);
      History h = kept;
      std::string before, after, error;
      int16_t result;
      if (price) {
        typPRICE_DATA r;
        before = basF_PRICE::PriceFileBytes(r, h);
        const auto o = basF_PRICE::ReadPriceFile(path.string(), name, r, h);
        result = o.result, error = o.error, after = basF_PRICE::PriceFileBytes(r, h);
        if (result == basF_PRICE::kLoaded) {
          typPRICE_DATA again;
          History h2;
          if (basF_PRICE::ParsePriceFile(after, "x", again, h2).result != 0) return note = "what loaded does not read back", 1;
        }
      } else {
        typBUGA_DATA r;
        before = basF_BUGA::BugaFileBytes(r, h);
        const auto o = basF_BUGA::ReadBugaFile(path.string(), name, r, h);
        result = o.result, error = o.error, after = basF_BUGA::BugaFileBytes(r, h);
      }
      if (result == 0) return d.kind == testsupport::DamageKind::Folder ? (note = "a folder loaded", 2) : 0;
      if (after != before) return note = "refused but the record changed", 3;
      if (error.find(name) == std::string::npos) return note = "the refusal names no file: " + error, 4;
      return 0;
    });
    for (const std::string& f : failures) ADD_FAILURE() << name << ": " << f;
  }
}

TEST(DeliveredCostFilesTest, LoadWithTheEditionTheChecksRequire) {
  testsupport::TestProgramFolder folder;
  FolderScope f(folder.Path());
  auto& p = basF_PRICE::S();
  auto& b = basF_BUGA::S();
  const auto savedP = p;
  const auto savedB = b;
  ASSERT_EQ(basF_PRICE::LoadPriceFile("Tanka.t180"), basF_PRICE::kLoaded) << p.strPriceLoadError;
  ASSERT_EQ(basF_BUGA::LoadBugaFile("Bugakari.b180"), basF_BUGA::kLoaded) << b.strBugaLoadError;
  EXPECT_NE(basF_PRICE::GetPriceHistory().find("R7年度版"), std::string::npos);
  EXPECT_NE(basF_BUGA::GetBugaHistory().find("R7年度版"), std::string::npos);
  EXPECT_EQ(basF_PRICE::IsPriceFileCurrent("Tanka.t180"), 0);
  EXPECT_EQ(basF_BUGA::IsBugaFileCurrent("Bugakari.b180"), 0);
  // Every category code 1 to 93 has its row; the standard names of
  // product 1 come from the tendon catalogue after the load.
  EXPECT_EQ(p.PriceData.intKindCount, 93);
  for (int code = 1; code <= 93; ++code) EXPECT_GT(basF_PRICE::FindKindIndex(p.PriceData, code), 0) << code;
  const int row = basF_PRICE::FindGradeIndex(p.PriceData, 1, 1, 1);
  ASSERT_GT(row, 0);
  EXPECT_FALSE(p.PriceData.Stdd[row].strStddName.empty());
  p = savedP;
  b = savedB;
}

TEST(BugaSourceTest, AValueOutOfPlaceStopsWithItsLine) {
  const std::string src = ReadAll(testsupport::SourceDir() / "data/program/Sorvant/Default/Bugakari.b180.txt");
  auto blocks = src.substr(src.find("[Blocks]") + 9);
  typBUGA_DATA d;
  ASSERT_NO_THROW(basF_BUGA::ReadBugaSource(blocks, d));
  EXPECT_EQ(d.Anc1.Dig.intCnt, 6);
  // The first field line is line 3 of the block text; give it another field's name.
  std::string wrong = blocks;
  wrong.replace(wrong.find("Anc1.Dig.intCnt"), 15, "Anc1.Proc.intCnt");
  try {
    basF_BUGA::ReadBugaSource(wrong, d);
    FAIL() << "a line with another field's name was taken";
  } catch (const costfile::FormatError& e) {
    EXPECT_EQ(e.Line(), 3);
  }
}

}  // namespace

// A file that is not there, or a folder in its place, cannot be opened; it
// is never taken for an empty file of another edition.
TEST(CostFilesTest, MissingFilesCannotBeOpened) {
  testsupport::TempDir dir;
  fs::create_directories(dir.Path() / "Sorvant" / "Dir.t180");
  for (const char* name : {"Sorvant/None.t180", "Sorvant/Dir.t180"}) {
    typPRICE_DATA d;
    History h;
    const auto price = basF_PRICE::ReadPriceFile((dir.Path() / name).string(), "X", d, h);
    EXPECT_EQ(price.result, basF_PRICE::kCannotOpen) << name;
    EXPECT_EQ(price.error, "ファイル \"X\" を開けません。") << name;
  }
}

// A file far larger than any cost file (a disk image given the name) is
// refused as damaged before it is parsed (a window shows why, as it does for
// a damaged file, not silent as for a missing one).
TEST(CostFilesTest, FarTooLargeFilesAreRefusedUnparsed) {
  testsupport::TempDir dir;
  for (const char* name : {"Big.t180", "Big.b180"}) {
    const fs::path p = dir.Path() / name;
    costfiletest::WriteAll(p, std::string("\"") + basF_PRICE::kPriceHeader + "\"\r\n");
    fs::resize_file(p, costfile::kMaxFileBytes + 1);  // sparse: no disk taken
    History h = History{};
    std::string error;
    int16_t result;
    if (std::string(name) == "Big.t180") {
      typPRICE_DATA d;
      const auto o = basF_PRICE::ReadPriceFile(p.string(), "X", d, h);
      result = o.result, error = o.error;
    } else {
      typBUGA_DATA d;
      const auto o = basF_BUGA::ReadBugaFile(p.string(), "X", d, h);
      result = o.result, error = o.error;
    }
    EXPECT_EQ(result, 2) << name;  // damaged, as both readers count it: the windows say so
    EXPECT_EQ(error, "ファイル \"X\" を読み込めません。") << name;
  }
  // The header check reads the first line only, however long the file.
  const fs::path line = dir.Path() / "Line.t180";
  costfiletest::WriteAll(line, "");
  fs::resize_file(line, costfile::kMaxFileBytes + 1);
  std::ifstream f(line, std::ios::binary);
  EXPECT_NE(costfile::FirstLineOf(f), basF_PRICE::kPriceHeader);
  EXPECT_LE(f.tellg(), std::streampos(4096));
  std::istringstream header(std::string("\"") + basF_PRICE::kPriceHeader + "\"\r\n2,3\r\n");
  EXPECT_EQ(costfile::FirstLineOf(header), basF_PRICE::kPriceHeader);
}
