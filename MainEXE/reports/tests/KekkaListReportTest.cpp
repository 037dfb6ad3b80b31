/*
 * Prints result lists into page lists held in memory and compares the placed forms, their tops and
 * their field texts with fixed values. The list tests take an input from FrameList, change what
 * they are about and let Build run PrintKekkaList on a fresh engine; others call the paging,
 * form-name, unit and header functions directly. The fixture's handler catches message boxes, so
 * tests can ask for none or for at least one. The last test sends body types 0 to 24 through a
 * single engine that notes fields their form lacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "MainEXE/reports/KekkaListReport.h"
#include "MainEXE/reports/tests/ListFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using kekkalist::HanGroup;
using listfixture::FrameList;

// Gives each test its own program folder with the forms, a record of the messages shown, and the
// page count that the last Build returned.
class KekkaListReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = (home_.Path() / "KorvelAuto").string() + "/";
    // Records the text and answers OK, so no test waits for a user.
    msgbox::SetHandler([this](const std::string& p, int, const std::string&) {
      messages_.push_back(p);
      return msgbox::vbOK;
    });
  }
  // The handler holds this fixture's address, so it must be gone before the fixture is destroyed.
  void TearDown() override { msgbox::SetHandler({}); }
  // Each call prints on a new engine, so a test can build several lists without pages of one
  // turning up in the next. The returned count goes to pages_, separate from the pages really
  // made.
  report::PageList Build(const kekkalist::Input& in, int16_t days, int16_t zoom = 100) {
    report::ReportEngine e;
    pages_ = MathModule::PrintKekkaList(e, zoom, days, in);
    return e.TakePages();
  }
  // Keeps a field that was never set apart from one set to an empty text: the first gives
  // "<unset>", the second "". A null form also gives "<unset>".
  static std::string Field(const report::PlacedForm* f, const char* name) {
    const std::string* t = f ? f->FieldText(name) : nullptr;
    return t ? *t : "<unset>";
  }
  testsupport::TestProgramFolder home_;
  std::string folder_;
  std::vector<std::string> messages_;
  int16_t pages_ = 0;
};

TEST(KekkaListPages, TenCasesOnTheFirstPageThenTwentyFiveEach) {
  // n <= 10: one page; else 1 + ceil((n - 10) / 25).
  const struct {
    int n, pages;
  } cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {35, 2}, {36, 3}, {60, 3}, {61, 4}};
  // An empty list still takes one page. For 35 cases 25 are left after page 1, giving 1 + 1 = 2
  // pages; for 36 the 26 left need two more, giving 3.
  for (const auto& c : cases) EXPECT_EQ(kekkalist::PageCount(c.n), c.pages) << c.n;
  // 36 cases: 1-10 with the header, 11-35, 36.
  const kekkalist::PageRows p1 = kekkalist::RowsOfPage(1, 36), p2 = kekkalist::RowsOfPage(2, 36),
                            p3 = kekkalist::RowsOfPage(3, 36);
  EXPECT_TRUE(p1.header);
  EXPECT_EQ(p1.first, 1);
  EXPECT_EQ(p1.last, 10);
  EXPECT_FALSE(p2.header);
  // First and last are case numbers from 1, both included. Page 2 runs from 10 + 1 to 10 + 25;
  // page 3 would run from 36 to 60 but stops at the last case.
  EXPECT_EQ(p2.first, 11);
  EXPECT_EQ(p2.last, 35);
  EXPECT_EQ(p3.first, 36);
  EXPECT_EQ(p3.last, 36);
}

TEST(KekkaListPages, ReactionBodyGroupsChooseTheForms) {
  const struct {
    int16_t typeHan;
    HanGroup g;
  } groups[] = {{0, HanGroup::Frame},   {4, HanGroup::Frame},    {24, HanGroup::Frame}, {5, HanGroup::Zivov},
                {6, HanGroup::Product}, {23, HanGroup::Product}};
  // The values on both sides of each limit are tried: 5 stands alone between 4 and 6, and 24 is a
  // frame again after the products end at 23.
  for (const auto& c : groups) EXPECT_EQ(kekkalist::GroupOf(c.typeHan), c.g) << c.typeHan;
  // The name is put together from the group, a "0" when maintenance is not chosen and "_Day" when
  // days are shown. The closing line has no such variants, and ZIVOV shares the products' form
  // there.
  EXPECT_EQ(MathModule::TitleForm(HanGroup::Frame, 0, true), "List_Title_Genba.jfm");
  EXPECT_EQ(MathModule::TitleForm(HanGroup::Frame, 0, false), "List_Title_Genba0.jfm");
  EXPECT_EQ(MathModule::RowForm(HanGroup::Zivov, 1, true), "List_Row_ZIVOV_Day.jfm");
  EXPECT_EQ(MathModule::RowForm(HanGroup::Product, 1, false), "List_Row_Niji0_Day.jfm");
  EXPECT_EQ(MathModule::EndLineForm(HanGroup::Frame), "List_EndLine_Genba.jfm");
  EXPECT_EQ(MathModule::EndLineForm(HanGroup::Zivov), "List_EndLine_Niji.jfm");
}

// Eleven cases: page 1 with the header and ten rows, page 2 with case 11;
// the rows 520 apart from 8700 + 520 on page 1 and from 520 on page 2.
TEST_F(KekkaListReportTest, ElevenCasesBreakAfterTheTenthRow) {
  const report::PageList list = Build(FrameList(11, folder_), 0);
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_EQ(pages_, 2);
  ASSERT_EQ(list.pages.size(), 2u);
  EXPECT_GT(list.paperWidth, list.paperHeight);  // landscape
  const report::Page& p1 = list.pages[0];
  const report::Page& p2 = list.pages[1];
  EXPECT_EQ(p1.FormsNamed("List_Header.jfm").size(), 1u);
  EXPECT_TRUE(p2.FormsNamed("List_Header.jfm").empty());
  const auto rows1 = p1.FormsNamed("List_Row_Genba.jfm");
  const auto rows2 = p2.FormsNamed("List_Row_Genba.jfm");
  // These must stop the test, since the rows are indexed below.
  ASSERT_EQ(rows1.size(), 10u);
  ASSERT_EQ(rows2.size(), 1u);
  for (size_t k = 0; k < rows1.size(); ++k) {
    EXPECT_DOUBLE_EQ(rows1[k]->top, 8700 + 520.0 * static_cast<double>(k + 1)) << k;
    EXPECT_EQ(Field(rows1[k], "番号"), std::to_string(k + 1));
  }
  // Page 2 has no condition header, so its title sits at 0 and its first row one step of 520
  // below.
  EXPECT_DOUBLE_EQ(rows2[0]->top, 520);
  EXPECT_EQ(Field(rows2[0], "番号"), "11");
  EXPECT_EQ(Field(rows2[0], "KORVEL8"), "E5-11");
  // Title and column titles at the title position of each page.
  EXPECT_DOUBLE_EQ(p1.FormsNamed("List_Title.jfm").at(0)->top, 8700);
  // A form missing from the page makes at(0) throw, which fails the test instead of reading past
  // the vector.
  EXPECT_DOUBLE_EQ(p1.FormsNamed("List_Title_Genba.jfm").at(0)->top, 8700);
  EXPECT_DOUBLE_EQ(p2.FormsNamed("List_Title_Genba.jfm").at(0)->top, 0);
  // Closing line under the last row of each page.
  EXPECT_DOUBLE_EQ(p1.FormsNamed("List_EndLine_Genba.jfm").at(0)->top, 8700 + 5200);
  // The closing line's form takes the top of the page's last row: 520 here, where case 11 is the
  // only row, and 13900 for the tenth row of page 1.
  EXPECT_DOUBLE_EQ(p2.FormsNamed("List_EndLine_Genba.jfm").at(0)->top, 520);
  // Page numbers on both pages.
  EXPECT_EQ(Field(p1.FormsNamed("ページ.jfm").at(0), "ページ"), "1");
  EXPECT_EQ(Field(p2.FormsNamed("ページ.jfm").at(0), "ページ"), "2");
  // The job went into the work file beside the forms.
  EXPECT_TRUE(fs::exists(folder_ + "ANC_SET.rdf"));
}

TEST_F(KekkaListReportTest, ZoomScalesTheVerticalSteps) {
  // zoom 50: the title at 4350, the first row 260 below, then every 260.
  const report::PageList list = Build(FrameList(3, folder_), 0, 50);
  // Both the title position and the step are scaled: 8700 * 0.5 = 4350 and 520 * 0.5 = 260, so the
  // third row is at 4350 + 3 * 260 = 5130.
  const auto rows = list.pages.at(0).FormsNamed("List_Row_Genba.jfm");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_DOUBLE_EQ(list.pages[0].FormsNamed("List_Title.jfm").at(0)->top, 4350);
  EXPECT_DOUBLE_EQ(rows[0]->top, 4610);
  EXPECT_DOUBLE_EQ(rows[2]->top, 5130);
}

// Under the closing line of each page a note names the method of the
// page's cases (the printed columns show only the tendon), as many lines as
// fit above the page number: six under page 1's ten rows.
TEST_F(KekkaListReportTest, NoteUnderTheRowsNamesTheMethodsOfThePage) {
  kekkalist::Input in = FrameList(36, folder_);
  in.methods.assign(36, "甲(A)");
  // The methods are indexed from 0, so these are case 2, which splits the run of page 1 into "1,
  // 3～10", and case 36, which is alone on page 3.
  in.methods[1] = "乙(B) 15.2mm";
  in.methods[35] = "丙(C)";
  const report::PageList list = Build(in, 0);
  ASSERT_EQ(list.pages.size(), 3u);
  auto note = [&](size_t page) {
    std::vector<std::pair<double, std::string>> out;
    for (const report::PlacedForm* f : list.pages[page].FormsNamed("List_Note.jfm")) out.emplace_back(f->top, Field(f, "注記"));
    return out;
  };
  using Lines = std::vector<std::pair<double, std::string>>;
  // Lines from the last row's place (8700 + 10 * 520), 400 apart.
  EXPECT_EQ(note(0), (Lines{{13900, "※アンカー種別の工法"}, {14300, "No.1, 3～10　甲(A)"}, {14700, "No.2　乙(B) 15.2mm"}}));
  // Page 2 has 25 rows and no header, so its last row, and with it the heading of the note, is at
  // 25 * 520 = 13000.
  EXPECT_EQ(note(1), (Lines{{13000, "※アンカー種別の工法"}, {13400, "No.11～35　甲(A)"}}));
  EXPECT_EQ(note(2), (Lines{{520, "※アンカー種別の工法"}, {920, "No.36　丙(C)"}}));

  // Ten methods on page 1: the heading, four of them and how many follow.
  kekkalist::Input ten = FrameList(10, folder_);
  // Ten different methods need eleven lines with the heading, but six fit. One line goes to the
  // heading and one to the remainder, which leaves four methods named and 10 - 4 = 6 counted.
  for (int i = 0; i < 10; ++i) ten.methods.push_back("工法" + std::to_string(i + 1));
  const report::PageList cut = Build(ten, 0);
  const auto lines = cut.pages.at(0).FormsNamed("List_Note.jfm");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(Field(lines[4], "注記"), "No.4　工法4");
  EXPECT_EQ(Field(lines[5], "注記"), "　ほか 6 工法");
  // The sixth line is at 13900 + 5 * 400 = 15900, and 15900 + 3600 + 350 = 19850 stays within
  // 20000. A seventh line at 16300 would come to 20250.
  EXPECT_LE(lines[5]->top + 3600 + 350, 20000);  // above the page number

  // Without methods there is no note.
  EXPECT_TRUE(Build(FrameList(3, folder_), 0).pages.at(0).FormsNamed("List_Note.jfm").empty());
}

// The fields of one priced frame case, by hand from its texts.
TEST_F(KekkaListReportTest, PricedFrameRowFields) {
  const report::PageList list = Build(FrameList(1, folder_), 0);
  const report::PlacedForm* r = list.pages.at(0).FormsNamed("List_Row_Genba.jfm").at(0);
  // The amounts and lengths agree with each other: 9,085 + 3,210 = 12,295 in total, and 12.3 + 9.0
  // = 21.3 for the whole anchor. The section is spread over three fields, 300, × and 300.
  const std::pair<const char*, const char*> expect[] = {
      {"DAN", "1"},         {"SUI", "2.00"},           {"kaku", "30.0"},          {"Td_SI", "512.3"},
      {"KORVEL8", "E5-1"},  {"kettei", "4.5"},         {"danmen_jiyuu", "12.3"},  {"danmen_teityaku", "9.0"},
      {"danmen_anchor", "21.3"}, {"an_anchor", "106.50"}, {"an_kingaku", "9,085"}, {"han_suu", "12.50"},
      {"han_kingaku", "3,210"}, {"goukei", "12,295"},   {"Iji_kingaku", "450"},   {"han_Tate", "2.00"},
      {"han_Yoko", "2.50"}, {"han_Atusa", "300"},       {"ba", "×"},              {"Haba", "300"}};
  for (const auto& [f, v] : expect) EXPECT_EQ(Field(r, f), v) << f;
  // The days belong to the "_Day" forms, and ba2 and han_suu_2 are filled only for rows without a
  // section. A value in one of them here would mean that the row took a wrong branch.
  for (const char* f : {"AncDay", "HanDay", "TotalDay", "ba2", "han_suu_2"}) EXPECT_EQ(Field(r, f), "<unset>") << f;
}

// The days flag: the "_Day" forms, the days filled, no lengths per section.
TEST_F(KekkaListReportTest, DaysFlagFillsTheDaysAndDropsTheSections) {
  kekkalist::Input in = FrameList(2, folder_);
  // With maintenance off as well, the form names must carry both marks, "0" and "_Day", and the
  // maintenance amount must stay unset.
  in.ijikanri = false;
  const report::PageList list = Build(in, 1);
  const report::Page& p = list.pages.at(0);
  EXPECT_EQ(p.FormsNamed("List_Title_Genba0_Day.jfm").size(), 1u);
  const auto rows = p.FormsNamed("List_Row_Genba0_Day.jfm");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Field(rows[0], "AncDay"), "48.4");
  EXPECT_EQ(Field(rows[0], "HanDay"), "20.1");
  // The sum of the two above, 48.4 + 20.1.
  EXPECT_EQ(Field(rows[0], "TotalDay"), "68.5");
  for (const char* f : {"danmen_jiyuu", "danmen_teityaku", "danmen_anchor", "Iji_kingaku"})
    EXPECT_EQ(Field(rows[0], f), "<unset>") << f;
}

// The rules of one row over the cases that change it.
TEST_F(KekkaListReportTest, RowRulesByCase) {
  struct Case {
    const char* what;
    int16_t typeHan;
    // A plain function pointer, so the lambdas below cannot capture anything; each works on the
    // row alone.
    void (*edit)(kekkalist::TextRow&);
    std::vector<std::pair<const char*, const char*>> fields;
  };
  // By these cases, an empty text 14 marks a case without a price, 16 is the quantity, 17 the body
  // amount, 20 and 21 the body sizes, 22 and 23 the section, 25 the standard name and 31 the
  // body's remark or its RC and BP names. An expected "" means the field was set to nothing,
  // "<unset>" that it was left alone. Zero has to be recognised by value, since "0" and "0.000"
  // both mean no section, and "400.000" is printed as "400".
  const Case cases[] = {
      {"failed case: no cost, no maintenance", 0,
       [](kekkalist::TextRow& c) { c[14].clear(); c[16] = "角度OUT"; },
       {{"an_kingaku", ""}, {"han_suu", ""}, {"han_kingaku", ""}, {"goukei", ""}, {"Iji_kingaku", ""},
        {"DAN", "1"}, {"danmen_anchor", "21.3"}}},
      {"no section, priced body: dash for the quantity", 0,
       [](kekkalist::TextRow& c) { c[22] = "0"; },
       {{"ba2", "-"}, {"han_suu", ""}, {"han_Atusa", "<unset>"}}},
      {"no section, no body amount: the quantity", 0,
       [](kekkalist::TextRow& c) { c[22] = "0"; c[17].clear(); },
       {{"ba2", "<unset>"}, {"han_suu", "12.50"}, {"ba", "-"}}},
      {"no section, a body text", 0,
       [](kekkalist::TextRow& c) { c[22] = "0"; c[31] = "張出不可"; },
       {{"han_suu_2", "張出不可"}, {"ba", "<unset>"}}},
      // The results list writes its hidden sizes with three decimals.
      {"no section as the results list writes it: its mark, a dash for the quantity", 0,
       [](kekkalist::TextRow& c) { c[22] = "0.000"; c[23] = "0.000"; c[31] = "許容規格なし"; },
       {{"ba2", "-"}, {"han_suu", ""}, {"han_suu_2", "許容規格なし"}, {"ba", "<unset>"}, {"han_Atusa", "<unset>"}}},
      {"a section as the results list writes it", 0,
       [](kekkalist::TextRow& c) { c[22] = "400.000"; c[23] = "600.000"; },
       {{"han_Atusa", "400"}, {"ba", "×"}, {"Haba", "600"}, {"han_suu", "12.50"}}},
      {"no lengths: no reaction-body size", 0,
       [](kekkalist::TextRow& c) { c[11].clear(); },
       {{"han_Tate", "<unset>"}, {"han_Atusa", "<unset>"}}},
      {"sizes both 0: no size fields", 0,
       [](kekkalist::TextRow& c) { c[20] = "0"; c[21] = "0"; },
       {{"han_Tate", "<unset>"}, {"han_Yoko", "<unset>"}, {"han_Atusa", "<unset>"}}},
      {"a quantity mark stays a text", 0,
       [](kekkalist::TextRow& c) { c[16] = "境界OUT"; },
       {{"han_suu", "境界OUT"}}},
      {"ZIVOV: RC and BP around the comma", 5,
       [](kekkalist::TextRow& c) { c[31] = "RC-1234,BP-567"; },
       {{"RC", "RC-1234"}, {"BP", "BP-567"}}},
      {"ZIVOV without a comma: both empty", 5,
       [](kekkalist::TextRow& c) { c[31] = "RC-1234"; },
       {{"RC", ""}, {"BP", ""}}},
      {"ZIVOV without a section: the whole text in RC", 5,
       [](kekkalist::TextRow& c) { c[22] = "0"; c[31] = "RC-1,BP-2"; },
       {{"RC", "RC-1,BP-2"}, {"BP", "<unset>"}}},
      {"ZIVOV without a section as the results list writes it", 5,
       [](kekkalist::TextRow& c) { c[22] = "0.000"; c[31] = "RC-1,BP-2"; },
       {{"RC", "RC-1,BP-2"}, {"BP", "<unset>"}}},
      {"product: its standard name", 10,
       [](kekkalist::TextRow& c) { c[25] = "KTB-2000"; },
       {{"KikakuName", "KTB-2000"}, {"han_Tate", "<unset>"}}},
  };
  for (const Case& c : cases) {
    // Each case starts from a new priced row, so no edit carries over to the next.
    kekkalist::Input in = FrameList(1, folder_);
    in.typeHan = c.typeHan;
    c.edit(in.rows[0]);
    const report::PageList list = Build(in, 0);
    // The fixture list has maintenance chosen, hence true; with false the name would have the "0"
    // and no row would be found.
    const std::string form = MathModule::RowForm(kekkalist::GroupOf(c.typeHan), 0, true);
    const auto rows = list.pages.at(0).FormsNamed(form);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    for (const auto& [f, v] : c.fields) EXPECT_EQ(Field(rows[0], f), v) << c.what << ": " << f;
  }
}

TEST_F(KekkaListReportTest, UnitsAndCaptionsByReactionBodyType) {
  // Metres go with types 1 and 2, square metres with 5, pieces with the others tried here. For 0
  // and 12 the two captions are not written at all, so the form keeps its own.
  const struct {
    int16_t hanType;
    const char *unit, *tate, *yoko;
  } cases[] = {{0, "(基)", "<unset>", "<unset>"}, {1, "(m)", "縦間隔", "横間隔"}, {2, "(m)", "縦間隔", "横間隔"},
               {3, "(基)", "縦長", "横長"},        {4, "(基)", "縦長", "横長"},    {5, "(㎡)", "縦間隔", "横間隔"},
               {25, "(基)", "縦間隔", "横間隔"},   {12, "(基)", "<unset>", "<unset>"}};
  for (const auto& c : cases) {
    report::ReportEngine e;
    e.Start();
    e.FormPath(folder_);
    e.FormName("List_Title_Genba.jfm");
    // The units are written into the form that was named last, so the start, the path and the form
    // name have to come first.
    MathModule::SetKekkaListUnits(e, c.hanType);
    const report::PlacedForm* f = e.Pages().pages.at(0).FormsNamed("List_Title_Genba.jfm").at(0);
    EXPECT_EQ(Field(f, "suuryou_tani"), c.unit) << c.hanType;
    EXPECT_EQ(Field(f, "TateTitle"), c.tate) << c.hanType;
    EXPECT_EQ(Field(f, "YokoTitle"), c.yoko) << c.hanType;
  }
}

TEST_F(KekkaListReportTest, TitleAndConditionHeader) {
  kekkalist::Input in = FrameList(1, folder_);
  in.hanSuffix = "(クロス)";
  in.header.oneResult = false;
  in.header.allowableFriction = true;
  in.header.friction = 0.8f;
  in.header.angleFixed = true;
  in.header.fixedAngle = 25.5;
  in.header.rank = 1;
  in.header.pfs = false;
  const report::PageList list = Build(in, 0);
  const report::Page& p = list.pages.at(0);
  const report::PlacedForm* t = p.FormsNamed("List_Title.jfm").at(0);
  EXPECT_EQ(Field(t, "水平角"), " -  (°)");
  EXPECT_EQ(Field(t, "反力体名"), "現場吹付法枠(クロス)");
  const report::PlacedForm* h = p.FormsNamed("List_Header.jfm").at(0);
  // Where a condition does not apply a dash is set and the value's own field stays unset, as with
  // なし４ and 許容付着ＳＩ. Where it applies the value stands and the dash is left out: 平均角度 is 25.50 and
  // なし３ is unset.
  const std::pair<const char*, const char*> expect[] = {
      {"地区名", "北地区"}, {"なし４", "-"}, {"許容付着ＳＩ", "<unset>"}, {"τTitle", "定着地盤の許容摩擦応力度"},
      {"τa", "a"}, {"摩擦抵抗ＳＩ", "0.80"}, {"平均角度", "25.50"}, {"なし３", "<unset>"}, {"なし２", "-"},
      {"なし", "-"}, {"なし5", "-"}, {"設計安全率", "<unset>"}, {"テンドンタイプ", "-"}, {"アンカーランク", "ランクA（常時）"}};
  for (const auto& [f, v] : expect) EXPECT_EQ(Field(h, f), v) << f;

  // With a horizontal angle given, the title shows it to one decimal, 12.34 as 12.3, in place of
  // the dash.
  in.suiheiKaku = true;
  in.suiheiKakudo = 12.34;
  // A rank without a name leaves the field unset and does not stop the list.
  in.header.rank = 7;
  const report::PageList again = Build(in, 0);
  const report::Page& q = again.pages.at(0);
  EXPECT_EQ(Field(q.FormsNamed("List_Title.jfm").at(0), "水平角"), "12.3 (°)");
  EXPECT_EQ(Field(q.FormsNamed("List_Header.jfm").at(0), "アンカーランク"), "<unset>");
}

// The printed header and the force column's title carry the units of the
// project's values, for each group's title form.
TEST_F(KekkaListReportTest, UnitsFollowTheProjectsUnitSystem) {
  // Types 0, 5 and 8 stand for the frame, ZIVOV and product groups, because each has its own title
  // form with its own Td単位 field.
  const struct {
    int unit;
    int16_t typeHan;
    const char *pr, *stress, *td;
  } cases[] = {{0, 0, "(tf/m)", "(kgf/cm²)", "Td(tf/本)"}, {0, 5, "(tf/m)", "(kgf/cm²)", "Td(tf/本)"},
               {0, 8, "(tf/m)", "(kgf/cm²)", "Td(tf/本)"}, {1, 0, "(kN/m)", "(N/mm²)", "Td(kN/本)"},
               {1, 5, "(kN/m)", "(N/mm²)", "Td(kN/本)"},   {1, 8, "(kN/m)", "(N/mm²)", "Td(kN/本)"}};
  for (const auto& c : cases) {
    kekkalist::Input in = FrameList(1, folder_);
    in.typeHan = c.typeHan;
    in.header.unit = c.unit;
    const report::PageList list = Build(in, 0);
    const report::Page& p = list.pages.at(0);
    const report::PlacedForm* h = p.FormsNamed("List_Header.jfm").at(0);
    EXPECT_EQ(Field(h, "抑止単位"), c.pr) << c.unit << " " << c.typeHan;
    EXPECT_EQ(Field(h, "付着単位"), c.stress) << c.unit << " " << c.typeHan;
    EXPECT_EQ(Field(h, "摩擦単位"), c.stress) << c.unit << " " << c.typeHan;
    const char* title = c.typeHan == 5 ? "List_Title_ZIVOV.jfm" : c.typeHan == 8 ? "List_Title_Niji.jfm"
                                                                                 : "List_Title_Genba.jfm";
    ASSERT_EQ(p.FormsNamed(title).size(), 1u) << title;
    EXPECT_EQ(Field(p.FormsNamed(title).at(0), "Td単位"), c.td) << title;
  }
}

TEST_F(KekkaListReportTest, PageNumbersOffLeaveTheBlockEmpty) {
  kekkalist::Input in = FrameList(1, folder_);
  in.printPageNo = false;
  const report::PageList list = Build(in, 0);
  const report::Page& p = list.pages.at(0);
  // The page number's form is still placed, only its number is missing.
  ASSERT_EQ(p.FormsNamed("ページ.jfm").size(), 1u);
  EXPECT_EQ(Field(p.FormsNamed("ページ.jfm").at(0), "ページ"), "<unset>");
}

TEST_F(KekkaListReportTest, MissingFormsTellTheEngineMessage) {
  // The folder does not exist, so no form can be read. What the message says is left open; the
  // test asks only that the user is told.
  kekkalist::Input in = FrameList(1, (home_.Path() / "nowhere").string() + "/");
  Build(in, 0);
  ASSERT_FALSE(messages_.empty());
}

TEST(KekkaListHeaderValues, ChoicesOfThePairs) {
  typANCINF a{};
  // In these pairs element 0 holds the gravitational value and element 1 the SI value, and the
  // unit passed to HeaderFrom picks one of them.
  a.usrCond[0].sngStrsFri = 8.0f;  // gravitational
  a.usrCond[1].sngStrsFri = 0.8f;  // SI
  a.usrCond[0].sngResFri = 10.0f;
  a.usrCond[1].sngResFri = 1.0f;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  a.usrTENDON[0].sngStrsAdh = {16.0f, 1.6f};
  a.bytAssType = 1;
  a.bytEffPul = 1;
  a.bytEffClamp = 1;
  a.bytTensType = 2;
  // The allowable friction of the project's own unit.
  kekkalist::HeaderValues si = kekkalist::HeaderFrom(a, 1, 1, 120.5f, "Pr", true, "E5", 0, 30);
  kekkalist::HeaderValues grav = kekkalist::HeaderFrom(a, 0, 1, 120.5f, "Pr", true, "E5", 0, 30);
  EXPECT_FLOAT_EQ(si.friction, 0.8f);
  EXPECT_FLOAT_EQ(grav.friction, 8.0f);
  EXPECT_EQ(si.unit, 1);
  EXPECT_EQ(grav.unit, 0);
  EXPECT_FLOAT_EQ(si.strsAdh, 1.6f);
  EXPECT_EQ(si.tendonType, "E5");
  EXPECT_EQ(si.effect, "引き止め効果　+　締め付け効果");
  EXPECT_EQ(si.rank, 2);
  // With bytAssType 0 the friction comes from sngResFri instead of sngStrsFri, so the SI value is
  // now 1.0 and no longer 0.8.
  a.bytAssType = 0;
  a.bytEffClamp = 0;
  // A third argument of 3 instead of 1 turns oneResult off and drops the tendon type, although
  // "E5" is passed.
  const kekkalist::HeaderValues r = kekkalist::HeaderFrom(a, 1, 3, 0, "", false, "E5", 2, 30);
  EXPECT_FLOAT_EQ(r.friction, 1.0f);
  EXPECT_FALSE(r.oneResult);
  EXPECT_EQ(r.tendonType, "");
  EXPECT_FALSE(r.angleFixed);
  EXPECT_EQ(r.effect, "引き止め効果");
  // Both effect flags are now 0, and the answer is the clamping text, not an empty one.
  a.bytEffPul = 0;
  EXPECT_EQ(kekkalist::HeaderFrom(a, 1, 1, 0, "", false, "", 0, 0).effect, "締め付け効果");
}

}  // namespace

// A value set into a field its form lacks is dropped without a word: over
// every reaction-body type, with and without days and maintenance, the
// header's choices in both unit systems and a second page with the method
// note, every value the printed list sets stands on its form.
TEST_F(KekkaListReportTest, EveryValueSetStandsOnItsForm) {
  // One engine serves all 200 lists, so what is lacking adds up and is reported in one go.
  testsupport::LackingFieldsEngine e;
  for (int16_t typeHan = 0; typeHan <= 24; ++typeHan)
    for (int k = 0; k < 8; ++k) {
      kekkalist::Input in = FrameList(12, folder_);
      in.typeHan = typeHan;
      in.hanSuffix = k % 2 ? "(クロス)" : "";
      // k is read as digits: its lowest bit sets the suffix, the unit system and oneResult, the
      // next one maintenance, and k / 4 the days. All four pairs of maintenance and days occur,
      // each with both unit systems.
      in.ijikanri = (k / 2) % 2 == 1;
      in.suiheiKaku = k % 3 == 0;
      in.suiheiKakudo = 20;
      kekkalist::HeaderValues& h = in.header;
      h.unit = k % 2;
      h.oneResult = k % 2 == 0;
      h.strsAdh = 0.8f;
      h.tendonType = "E5-4";
      h.allowableFriction = k % 4 < 2;
      h.friction = 0.5f;
      h.designSafety = 2.5f;
      h.angleFixed = k % 3 == 1;
      h.fixedAngle = 30;
      h.clamp = k % 4 == 1;
      h.tanPhi = 0.5f;
      h.pfs = k % 4 == 2;
      h.planSafety = 1.2f;
      // Runs from -1 to 2, so a rank below the named ones is tried too.
      h.rank = static_cast<int16_t>(k % 4 - 1);
      h.prComment = "計算";
      h.pr = 150;
      // Twelve cases give a second page. The change of method after case 6 puts two methods into
      // the note of page 1 and one into that of page 2.
      for (int i = 0; i < 12; ++i) in.methods.push_back(i < 6 ? "工法A" : "工法B");
      MathModule::PrintKekkaList(e, 100, static_cast<int16_t>(k / 4), in);
    }
  EXPECT_EQ(messages_, std::vector<std::string>{});
  // Without these an engine that placed no forms would pass, as nothing could be lacking.
  for (const char* f : {"List_Header.jfm", "List_Note.jfm", "List_Row_Genba.jfm", "List_Title_Niji.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}
