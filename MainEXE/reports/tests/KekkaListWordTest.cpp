/*
 * Checks the Word form of the result list from the single row up to the finished document. The
 * first tests use clsAnchorList and KekkaListRow alone, without a document; the others run
 * WordOutKekkaList, then read basWordOut::State and the text of the shared KorvelWord, or the file
 * it saved. Because that object is shared, the fixture sets the output path before every test. Two
 * tests also have LibreOffice convert the result and are skipped where the tools are absent, the
 * second only after its own text checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "MainEXE/reports/basWordOut.h"
#include "MainEXE/reports/clsAnchorList.h"
#include "MainEXE/reports/tests/ListFixture.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/WordFills.h"

namespace {

namespace fs = std::filesystem;
using listfixture::FrameList;

TEST(clsAnchorList, LayoutsOnOneIndex) {
  int16_t ijikanri = 0;
  clsAnchorList fresh(&ijikanri);
  // Created as layout 1: value 0 is No in column 1.
  EXPECT_EQ(fresh.Colums(0), 1);
  // An empty text is a value; only "-99999" means that there is none.
  EXPECT_EQ(fresh.Values(0), "");

  clsAnchorList o(&ijikanri);
  o.UseFileFlg(2);
  o.HanKikaku = "KTB-2000";
  o.IjiKingaku = "450";
  // Value 12 of layout 2 is place 22 + 12 = 34 on the overall index, HanKikaku, and its column is
  // 12 + 1.
  EXPECT_EQ(o.Colums(12), 13);
  EXPECT_EQ(o.Values(12), "KTB-2000");
  EXPECT_EQ(o.Values(15), "-99999");  // maintenance not chosen
  // The row holds a pointer to this variable, so changing it here changes the next answer. Any
  // value but 0 means chosen.
  ijikanri = -1;
  EXPECT_EQ(o.Values(15), "450");  // read at the time of the call
  EXPECT_EQ(o.Colums(17), 0);      // beyond layout 2's 17 fields
  EXPECT_EQ(o.Values(17), "-99999");
  // Place 22 - 1 = 21 is one of the three empty ones after layout 1, so a negative index finds no
  // field there.
  EXPECT_EQ(o.Colums(-1), 0);
  // A layout number out of range keeps the layout before.
  o.UseFileFlg(8);
  // The number is stored as given, but the offset stays at layout 2's 22, so value 12 is still
  // HanKikaku.
  EXPECT_EQ(o.UseFileFlg(), 8);
  EXPECT_EQ(o.Values(12), "KTB-2000");
  // Layout 1's 19 fields; the three places after them belong to none.
  o.UseFileFlg(1);
  EXPECT_EQ(o.Colums(18), 19);
  o.UseFileFlg(5);
  o.TotalDay = "68.5";
  EXPECT_EQ(o.Colums(18), 19);
  EXPECT_EQ(o.Values(18), "68.5");
  EXPECT_EQ(clsAnchorList::FieldCount(3), 5);
  EXPECT_EQ(clsAnchorList::FieldCount(7), 18);
}

TEST(clsAnchorList, PlaceholderPatterns) {
  // The nearest double to 27.45 lies just below it, so rounding the binary value to one decimal
  // would give 27.4; the expected 27.5 needs the decimal text to be rounded. An amount that
  // already has its comma comes out unchanged, and an empty text stays empty instead of becoming
  // 0.
  const struct {
    const char* tag;
    const char* value;
    std::string clsAnchorList::*m;
    const char* stored;
  } cases[] = {
      {"#Td#", "1234.5", &clsAnchorList::Td, "1234.50"},
      {"#Td_SI#", "1234.5", &clsAnchorList::Td, "1234.5"},
      {"#goukei#", "1234567", &clsAnchorList::goukei, "1,234,567"},
      {"#an_kingaku#", "9085", &clsAnchorList::AnKingaku, "9,085"},
      {"#an_kingaku#", "9,085", &clsAnchorList::AnKingaku, "9,085"},
      {"#SUI#", "2", &clsAnchorList::Sui, "2.00"},
      {"#kaku#", "27.45", &clsAnchorList::Kaku, "27.5"},  // half away from zero
      {"#han_Tate#", "1.5", &clsAnchorList::HanTate, "1.50"},
      {"#teityakutyou#", "9", &clsAnchorList::teityakutyou, "9.0"},
      {"#han_suu#", "角度OUT", &clsAnchorList::HanSuu, "角度OUT"},  // a text passes unchanged
      {"#ba2#", "－", &clsAnchorList::HanSuu, "－"},
      {"#an_kingaku#", "", &clsAnchorList::AnKingaku, ""},
      {"#TotalDay#", "68.45", &clsAnchorList::TotalDay, "68.5"},
  };
  for (const auto& c : cases) {
    clsAnchorList o;
    o.SetFieldText(c.tag, c.value);
    EXPECT_EQ(o.*c.m, c.stored) << c.tag << " " << c.value;
  }
  clsAnchorList o;
  // The number is turned into text and takes the same way as the others; this tag has no pattern.
  o.SetFieldText("#dansu#", 3);
  EXPECT_EQ(o.Dansu, "3");
  o.SetFieldText("#TD#", "1");  // not a placeholder of the row (case matters)
  EXPECT_EQ(o.Td, "");
}

// KekkaListRow over the cases that change a Word row.
TEST(KekkaListWordRow, RowRulesByCase) {
  struct Case {
    const char* what;
    int16_t typeHan, days;
    void (*edit)(kekkalist::TextRow&);
    std::vector<std::pair<std::string clsAnchorList::*, const char*>> fields;
  };
  using C = clsAnchorList;
  // The texts are numbered as in the printed list's rows, but the Word row differs in two ways.
  // The section is one text, "300×300", where the printed form has three fields, and the dash is
  // the full-width "－". Without a section the dash stands for the quantity if the body has an
  // amount; with text 17 empty the quantity 12.50 stays, and the dash goes to the section unless a
  // remark is there.
  const Case cases[] = {
      {"priced frame", 0, 0, [](kekkalist::TextRow&) {},
       {{&C::No, "1"}, {&C::Sui, "2.00"}, {&C::Td, "512.3"}, {&C::DanJiyuu, "12.3"}, {&C::AnKingaku, "9,085"},
        {&C::HanSuu, "12.50"}, {&C::goukei, "12,295"}, {&C::HanTate, "2.00"}, {&C::HanYoko, "2.50"},
        {&C::HanAtusa, "300×300"}, {&C::IjiKingaku, "450"}}},
      {"1.5 x 2 without section or text: dash", 0, 0,
       [](kekkalist::TextRow& c) { c[20] = "1.5"; c[21] = "2"; c[22] = "0"; c[17].clear(); },
       {{&C::HanTate, "1.50"}, {&C::HanYoko, "2.00"}, {&C::HanAtusa, "－"}, {&C::HanSuu, "12.50"}}},
      {"no section, priced body", 0, 0, [](kekkalist::TextRow& c) { c[22] = "0"; c[31] = "配置規格なし"; },
       {{&C::HanSuu, "－"}, {&C::HanAtusa, "配置規格なし"}}},
      // The results list writes its hidden sizes with three decimals.
      {"no section as the results list writes it", 0, 0,
       [](kekkalist::TextRow& c) { c[22] = "0.000"; c[23] = "0.000"; c[31] = "許容規格なし"; },
       {{&C::HanSuu, "－"}, {&C::HanAtusa, "許容規格なし"}}},
      {"a section as the results list writes it", 0, 0,
       [](kekkalist::TextRow& c) { c[22] = "400.000"; c[23] = "600.000"; },
       {{&C::HanAtusa, "400×600"}, {&C::HanSuu, "12.50"}}},
      {"sizes both 0: no size", 0, 0, [](kekkalist::TextRow& c) { c[20] = "0"; c[21] = "0"; },
       {{&C::HanTate, ""}, {&C::HanAtusa, ""}}},
      {"sizes that are no numbers count as none (the document goes on)", 0, 0,
       [](kekkalist::TextRow& c) { c[20] = "－"; c[21] = ""; },
       {{&C::HanTate, ""}, {&C::HanYoko, ""}, {&C::HanAtusa, ""}, {&C::goukei, "12,295"}}},
      {"failed case, days: nothing priced", 0, 1, [](kekkalist::TextRow& c) { c[14].clear(); },
       {{&C::AnKingaku, ""}, {&C::HanSuu, ""}, {&C::goukei, ""}, {&C::AncDay, ""}, {&C::TotalDay, ""},
        {&C::IjiKingaku, ""}, {&C::DanJiyuu, ""}}},
      {"days: the days, no section lengths", 0, 1, [](kekkalist::TextRow&) {},
       {{&C::AncDay, "48.4"}, {&C::HanDay, "20.1"}, {&C::TotalDay, "68.5"}, {&C::DanJiyuu, ""}, {&C::DanAnchorr, ""}}},
      {"ZIVOV: seven and six characters around the comma", 5, 0,
       [](kekkalist::TextRow& c) { c[31] = "RC-1234,BP-567"; },
       {{&C::HanKikakuRC, "RC-1234"}, {&C::HanKikakuBP, "BP-567"}}},
      {"ZIVOV without a comma", 5, 0, [](kekkalist::TextRow& c) { c[31] = "RC-1234"; },
       {{&C::HanKikakuRC, ""}, {&C::HanKikakuBP, ""}}},
      {"product", 8, 0, [](kekkalist::TextRow& c) { c[25] = "KTB-2000"; }, {{&C::HanKikaku, "KTB-2000"}}},
  };
  for (const Case& c : cases) {
    kekkalist::Input in = FrameList(1, "");
    in.typeHan = c.typeHan;
    c.edit(in.rows[0]);
    clsAnchorList o;
    // The index counts from 0, so 0 gives No "1". The members are read directly: this row was made
    // without a maintenance flag, so Values would answer "-99999" even for the stored 450.
    basWordOut::KekkaListRow(o, in.rows[0], 0, c.days, in);
    for (const auto& [m, v] : c.fields) EXPECT_EQ(o.*m, v) << c.what;
  }
  EXPECT_EQ(basWordOut::TitleTemplate(kekkalist::HanGroup::Product, 1, false), "List_Title_Niji0_Day.doc");
  // The layout must have the fields its group fills: 7 is the one with RC, BP and the days, 1 the
  // one with the sizes and the section lengths.
  EXPECT_EQ(basWordOut::RowLayout(kekkalist::HanGroup::Zivov, 1), 7);
  EXPECT_EQ(basWordOut::RowLayout(kekkalist::HanGroup::Frame, 0), 1);
}

// Gives each test its own folder and points the shared Word object at a new file in it, so no test
// finds the document of another.
class KekkaListWordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = (home_.Path() / "KorvelAuto").string() + "/";
    out_ = home_.Path() / "list.docx";
    word::KorvelWord& w = basWordOut::KorvelWord();
    w.OutputPath = out_.string();
  }
  testsupport::TestProgramFolder home_;
  std::string folder_;
  fs::path out_;
};

// 36 cases: tables of 10, 25 and 1 rows below their four title rows.
TEST_F(KekkaListWordTest, PagesOfTenAndTwentyFive) {
  kekkalist::Input in = FrameList(36, folder_);
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  const basWordOut::WordOutState& s = basWordOut::State();
  EXPECT_EQ(s.LastError, "");
  EXPECT_EQ(s.WordOutCancelled, 0);
  EXPECT_EQ(s.KekkaListPageCount, 3);
  ASSERT_TRUE(fs::exists(out_));
  const word::KorvelWord& w = basWordOut::KorvelWord();
  EXPECT_EQ(basWordOut::KorvelWord().TableCount(), 4);  // the header's table and three lists
  // Counts the rows of the last table, which holds case 36 alone under its titles.
  EXPECT_EQ(basWordOut::KorvelWord().TableRowCount(), 4 + 1);
  const std::string text = w.PlainText();
  EXPECT_NE(text.find("E5-36"), std::string::npos);
  EXPECT_NE(text.find("12,295"), std::string::npos);
  // Values gives this mark for a place without a value, and it must never reach the document as
  // text.
  EXPECT_EQ(text.find("-99999"), std::string::npos);
}

// A gravitational project's header holds its tf and kgf/cm² values: their
// units and the force column's title are the project's, in every group.
TEST_F(KekkaListWordTest, UnitsFollowTheProjectsUnitSystem) {
  const struct {
    // The last text of each line is a piece of the other system's units, which must not occur
    // anywhere in the document.
    int unit;
    int16_t typeHan;
    const char *pr, *adh, *fri, *td, *foreign;
  } cases[] = {
      {0, 0, "= 15.3 (tf/m)", "τba = 8.00 (kgf/cm²)", "τ = 5.10 (kgf/cm²)", "Td(tf/本)", "kN"},
      {0, 5, "= 15.3 (tf/m)", "τba = 8.00 (kgf/cm²)", "τ = 5.10 (kgf/cm²)", "Td(tf/本)", "kN"},
      {0, 8, "= 15.3 (tf/m)", "τba = 8.00 (kgf/cm²)", "τ = 5.10 (kgf/cm²)", "Td(tf/本)", "N/mm²"},
      {1, 0, "= 150.0 (kN/m)", "τba = 0.80 (N/mm²)", "τ = 0.50 (N/mm²)", "Td(kN/本)", "kgf"},
      {1, 8, "= 150.0 (kN/m)", "τba = 0.80 (N/mm²)", "τ = 0.50 (N/mm²)", "Td(kN/本)", "tf/"},
  };
  for (const auto& c : cases) {
    kekkalist::Input in = FrameList(1, folder_);
    in.typeHan = c.typeHan;
    in.header.unit = c.unit;
    in.header.oneResult = true;
    // The header values are given in the project's own unit and are written without conversion:
    // 15.3 becomes "= 15.3 (tf/m)", not a kN value.
    in.header.pr = c.unit == 0 ? 15.3f : 150.0f;
    in.header.strsAdh = c.unit == 0 ? 8.0f : 0.8f;
    in.header.friction = c.unit == 0 ? 5.1f : 0.5f;
    basWordOut::WordOutKekkaList("反力体", 0, in);
    ASSERT_EQ(basWordOut::State().LastError, "") << c.typeHan;
    const std::string text = basWordOut::KorvelWord().PlainText();
    for (const char* want : {c.pr, c.adh, c.fri, c.td})
      EXPECT_NE(text.find(want), std::string::npos) << c.unit << " " << c.typeHan << " " << want;
    EXPECT_EQ(text.find(c.foreign), std::string::npos) << c.unit << " " << c.typeHan;
    // The tail of a unit placeholder; finding it would mean that one was left unfilled.
    EXPECT_EQ(text.find("単位#"), std::string::npos) << c.unit << " " << c.typeHan;
  }
}

// A value filled into a tag its template lacks is dropped without a word:
// over every body type, with and without days and maintenance, both unit
// systems and either answer of each header setting, every tag filled stands
// on its template.
TEST_F(KekkaListWordTest, EveryValueFilledStandsOnItsTemplate) {
  word::KorvelWord& w = basWordOut::KorvelWord();
  // Set up before the first output so that the fills of all the runs below are collected, and
  // asked once at the end.
  testsupport::WordFills fills(w);
  for (int16_t typeHan = 0; typeHan <= 24; ++typeHan)
    for (int16_t days : {0, 1})
      for (bool ijikanri : {false, true})
        for (int unit : {0, 1})
          for (int16_t rank : {-1, 0, 1, 2}) {
            kekkalist::Input in = FrameList(1, folder_);
            in.typeHan = typeHan;
            in.ijikanri = ijikanri;
            in.header.unit = unit;
            // True for ranks 0 and 2, false for -1 and 1, since -1 % 2 is -1 in C++. Friction and
            // clamping take the opposite value, so both answers of every setting come up without a
            // loop for each.
            const bool on = rank % 2 == 0;
            in.header.oneResult = on;
            in.header.allowableFriction = !on;
            in.header.angleFixed = on;
            in.header.clamp = !on;
            in.header.pfs = on;
            in.header.rank = rank;
            basWordOut::WordOutKekkaList("反力体", days, in);
            ASSERT_EQ(basWordOut::State().LastError, "") << typeHan;
          }
  EXPECT_EQ(fills.Lacking(), std::set<std::string>{});
}

// Stopped from the wait window between rows: no document, the caller told.
TEST_F(KekkaListWordTest, StopBetweenRowsLeavesNoDocument) {
  kekkalist::Input in = FrameList(12, folder_);
  int rows = 0;
  in.BetweenRows = [&] {
    // Stops at the third call only, well before the twelve rows are done, so part of the document
    // exists when the stop comes.
    if (++rows == 3) basWordOut::KorvelWord().StopOutput(2);
  };
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  EXPECT_EQ(basWordOut::State().WordOutCancelled, -1);
  EXPECT_FALSE(fs::exists(out_));
  // The next output starts afresh.
  in.BetweenRows = {};
  // The same input must now run to its end, which shows that the stop does not carry over in the
  // shared object.
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  EXPECT_EQ(basWordOut::State().WordOutCancelled, 0);
  EXPECT_TRUE(fs::exists(out_));
}

// A document that cannot be finished is said so (the driver ends the run
// either way); nothing is left behind.
TEST_F(KekkaListWordTest, MissingTemplatesOrOutputFolderAreTold) {
  kekkalist::Input in = FrameList(1, (home_.Path() / "nowhere").string() + "/");
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  EXPECT_NE(basWordOut::State().LastError.find("nowhere"), std::string::npos) << basWordOut::State().LastError;
  EXPECT_FALSE(fs::exists(out_));

  in.folder = folder_;
  // The file in the folder is a .docx, while the error gives the template's name as the code asks
  // for it, ending in .doc.
  fs::remove(fs::path(folder_) / "List_Title_Genba.docx");
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  EXPECT_NE(basWordOut::State().LastError.find("List_Title_Genba.doc"), std::string::npos);

  basWordOut::KorvelWord().OutputPath = (home_.Path() / "no" / "list.docx").string();
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  EXPECT_NE(basWordOut::State().LastError, "");
  EXPECT_EQ(basWordOut::State().WordOutCancelled, 0);
}

// The list with days and without maintenance, in every group, opened by
// LibreOffice: the values are there and no placeholder is left.
TEST_F(KekkaListWordTest, ListsOpenInLibreOffice) {
  // The shell's exit status is not 0 when soffice is not on the path; the test is then skipped,
  // not failed.
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const struct {
    int16_t typeHan, days;
    bool ijikanri;
    const char* value;  // a text only that variant writes
  } cases[] = {{0, 0, true, "300×300"}, {5, 1, false, "BP-567"}, {8, 0, false, "KTB-2000"}};
  const std::string root = home_.Path().string();
  std::string files;
  for (const auto& c : cases) {
    kekkalist::Input in = FrameList(11, folder_);
    in.typeHan = c.typeHan;
    in.ijikanri = c.ijikanri;
    in.header.oneResult = true;
    in.header.tendonType = "SEEE F70";
    for (auto& r : in.rows) {
      // Every variant gets the standard name, but only the product layouts have a column for it,
      // so the text can serve as the mark of that variant.
      r[25] = "KTB-2000";
      if (c.typeHan == 5) r[31] = "RC-1234,BP-567";
    }
    basWordOut::WordOutKekkaList("反力体", c.days, in);
    ASSERT_EQ(basWordOut::State().LastError, "");
    const fs::path doc = home_.Path() / ("list" + std::to_string(c.typeHan) + ".docx");
    // All three runs write to the same output path, so each document is moved away before the next
    // one is written.
    fs::rename(out_, doc);
    files += " '" + doc.string() + "'";
    testsupport::KeepCopy(doc, doc.filename().string());
  }
  // One LibreOffice run converts the three.
  const std::string cmd = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                          "/lo --headless --convert-to \"txt:Text (encoded):UTF8\" --outdir '" + root + "/txt'" +
                          files + " >/dev/null 2>&1";
  // HOME and the user installation point into the test's folder, so the conversion neither uses
  // nor changes the profile of the user running the tests.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const auto& c : cases) {
    const std::string text = testsupport::ReadAll(home_.Path() / "txt" / ("list" + std::to_string(c.typeHan) + ".txt"));
    ASSERT_FALSE(text.empty()) << c.typeHan;
    EXPECT_NE(text.find("アンカー配置別概算工事費一覧表"), std::string::npos);
    EXPECT_NE(text.find("北地区"), std::string::npos);
    EXPECT_NE(text.find("SEEE F70"), std::string::npos);
    EXPECT_NE(text.find("E5-11"), std::string::npos);
    EXPECT_NE(text.find("9,085"), std::string::npos);
    EXPECT_NE(text.find(c.value), std::string::npos) << c.typeHan;
    EXPECT_EQ(text.find("-99999"), std::string::npos);
    if (c.days == 1) {
      EXPECT_NE(text.find("68.5"), std::string::npos);
    }
    std::smatch m;
    // A leftover placeholder is two # signs around a text without blanks. The match is printed on
    // failure and names the tag that was not filled.
    EXPECT_FALSE(std::regex_search(text, m, std::regex("#[^#\\s]+#"))) << m.str();
  }
}

// Under each page's table a note names the method of the page's cases, cut
// as the printed page cuts it (page 1 holds the heading and 5 lines, a page
// of 25 rows 7), so every list page stays one page: LibreOffice lays the
// 36 cases out on 3 pages, each with its own note.
TEST_F(KekkaListWordTest, MethodNoteUnderEachPageKeepsItsPage) {
  kekkalist::Input in = FrameList(36, folder_);
  for (int i = 1; i <= 36; ++i) in.methods.push_back("工法" + std::to_string(i));
  // Ten cases then share nine methods on page 1, and the first line has to gather cases 1 and 3,
  // which are not neighbours.
  in.methods[2] = "工法1";  // case 3 as case 1
  basWordOut::WordOutKekkaList("現場吹付法枠", 0, in);
  ASSERT_EQ(basWordOut::State().LastError, "");
  EXPECT_EQ(basWordOut::KorvelWord().TableCount(), 4);
  const std::vector<std::vector<std::string>> pages = {
      // 9 methods: 4 named, "ほか 5": 9 - 4.
      {"※アンカー種別の工法", "No.1, 3　工法1", "No.2　工法2", "No.4　工法4", "No.5　工法5", "ほか 5 工法"},
      // 25 methods: 6 named, 19 following.
      {"※アンカー種別の工法", "No.11　工法11", "No.16　工法16", "ほか 19 工法"},
      {"※アンカー種別の工法", "No.36　工法36"}};
  const std::string text = basWordOut::KorvelWord().PlainText();
  // The search goes on from the last find, so the lines must stand in this order; the heading
  // repeated on each page is thereby found behind the page before, not at its first place again.
  size_t at = 0;
  for (const auto& lines : pages)
    for (const std::string& line : lines) {
      at = text.find(line, at);
      ASSERT_NE(at, std::string::npos) << line;
    }
  // These are the first methods that the cut leaves out on pages 1 and 2, so a note longer by one
  // line would show here.
  EXPECT_EQ(text.find("No.6　工法6"), std::string::npos);
  EXPECT_EQ(text.find("No.17　工法17"), std::string::npos);
  // Kept before the check for the tools, so the copy is there even where the rest is skipped.
  testsupport::KeepCopy(out_, "kekka-list-method-note.docx");

  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
  const std::string root = home_.Path().string();
  const std::string cmd = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                          "/lo --headless --convert-to pdf --outdir '" + root + "/pdf' '" + out_.string() +
                          "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const fs::path pdf = home_.Path() / "pdf" / "list.pdf";
  // Goes one step past the list's pages: asking for page 4 must fail, which proves that no note
  // pushed a table onto an extra page.
  for (size_t p = 0; p <= pages.size(); ++p) {
    const fs::path txt = home_.Path() / ("page" + std::to_string(p + 1) + ".txt");
    const std::string n = std::to_string(p + 1);
    const std::string get = "pdftotext -f " + n + " -l " + n + " '" + pdf.string() + "' '" + txt.string() +
                            "' >/dev/null 2>&1";
    const bool read = std::system(get.c_str()) == 0;
    if (p == pages.size()) {
      EXPECT_FALSE(read) << "a page more than the list's";  // past the last page
      break;
    }
    ASSERT_TRUE(read) << n;
    // The PDF's text keeps the words, not the blanks between them.
    auto words = [](std::string t) {
      // The wide blank is three bytes in UTF-8, so each find is erased by the blank's own length.
      // The expected line goes through the same function, or its blanks would never match.
      for (const std::string blank : {"　", " ", "\n"})
        for (size_t k; (k = t.find(blank)) != std::string::npos;) t.erase(k, blank.size());
      return t;
    };
    const std::string page = words(testsupport::ReadAll(txt));
    for (const std::string& line : pages[p])
      EXPECT_NE(page.find(words(line)), std::string::npos) << "page " << n << ": " << line;
  }
}

}  // namespace
