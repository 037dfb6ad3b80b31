// The printed cost report drawn with the delivered forms into the report
// image file, read back page by page: where the blocks go, when pages turn,
// what a row shows, and what is left after a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cost/files/CostFolder.h"
#include "cost/output/report/ReportTexts.h"
#include "cost/output/report/clsPrintAmount.h"
#include "cost/output/report/tests/CostLines.h"
#include "cost/output/report/tests/HandCheckedLines.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/report/Report.h"
#include "platform/system/system.h"
#include "platform/testsupport/LackingFields.h"
#include "platform/testsupport/PageCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class PrintAmountTest : public ::testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    report::ClearFormCache();
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
  }
  void TearDown() override { report::ClearFormCache(); }

  report::PageList Print(clsPrintAmount& p) {
    report::ReportEngine e;
    EXPECT_TRUE(p.Indicate(e));
    EXPECT_FALSE(e.InJob());
    return report::ReadWorkFile(costreport::ImageFile());
  }
  static std::vector<const report::PlacedForm*> Rows(const report::Page& page) {
    std::vector<const report::PlacedForm*> out;
    for (const auto& f : page.forms)
      if (f.formName.find('_') != std::string::npos) out.push_back(&f);
    return out;
  }
  static std::string Names(const report::Page& page) {
    std::string s;
    for (const auto& f : page.forms)
      if (f.formName.find('_') == std::string::npos) s += f.formName + "@" + std::to_string(int(f.top)) + " ";
    return s;
  }
};

TEST_F(PrintAmountTest, SummaryRowsTurnThePageAfterThirtyTwo) {
  auto none = [](int) { return 0; };
  auto zero = [](int, int) { return 0; };
  for (int G : {40, 32}) {
    clsPrintAmount p;
    p.PrintAmountCol(costlines::Build(1, G, none, zero));
    p.EstyTableType = 1;
    p.EstyKind = 1;
    p.TotalDan = 1;
    p.CurDan = 1;
    p.AncAtari = "(アンカー1本";
    const report::PageList pages = Print(p);
    ASSERT_EQ(pages.pages.size(), 2u) << G;
    const report::Page& one = pages.pages[0];
    // title block at 700, column titles at 2900, rows every 700 from 3700,
    // the closing rule under the 32nd row
    EXPECT_EQ(Names(one), "TITLE.jfm@700 RowTitle.jfm@2900 Sen.jfm@26100 ") << G;
    ASSERT_EQ(Rows(one).size(), 32u);
    EXPECT_EQ(Rows(one).front()->top, 3700);
    EXPECT_EQ(Rows(one).back()->top, 3700 + 31 * 700);
    EXPECT_EQ(*one.Field("TITLE.jfm", "TITLE"), "アンカー工 ");
    EXPECT_EQ(*one.Field("TITLE.jfm", "ATARI"), "(アンカー1本当り参考工費)");
    // the next page starts with the column titles at 2200, no title block
    const report::Page& two = pages.pages[1];
    EXPECT_EQ(Rows(two).size(), static_cast<size_t>(G - 32));
    if (G == 40) {
      EXPECT_EQ(Names(two), "RowTitle.jfm@2200 Sen.jfm@8600 ");
      EXPECT_EQ(Rows(two).front()->top, 3000);
    } else {
      EXPECT_EQ(Names(two), "RowTitle.jfm@2200 Sen.jfm@3000 ");
    }
  }
}

// A summary whose total is incomplete carries the note under its closing
// rule, on the page of its last row; without a note nothing is placed.
TEST_F(PrintAmountTest, IncompleteNoteUnderTheSummary) {
  for (int G : {3, 32}) {
    clsPrintAmount p;
    p.PrintAmountCol(costlines::Build(1, G, [](int) { return 0; }, [](int, int) { return 0; }));
    p.EstyTableType = 1;
    p.EstyKind = 1;
    p.TotalDan = 1;
    p.CurDan = 1;
    p.AncAtari = "(アンカー1本";
    p.Note = "※計上できない項目があるため、合計は未完成です。";
    const report::PageList pages = Print(p);
    const report::Page& last = pages.pages.back();
    // 32 rows fill the first page: the rule and the note close the second.
    const int rule = G == 3 ? 3700 + 3 * 700 : 3000;
    EXPECT_NE(Names(last).find("Sen.jfm@" + std::to_string(rule) + " Note.jfm@" + std::to_string(rule + 700)),
              std::string::npos)
        << G << ": " << Names(last);
    ASSERT_TRUE(last.Field("Note.jfm", "Note"));
    EXPECT_EQ(*last.Field("Note.jfm", "Note"), p.Note);
    p.Note.clear();
    for (const report::Page& pg : Print(p).pages) EXPECT_EQ(Names(pg).find("Note.jfm"), std::string::npos);
  }
}

TEST_F(PrintAmountTest, AllStepsWithBreakdownsAndPageNumbers) {
  // 3 steps of 4 work items; items 1 and 2 have two breakdown lines each,
  // the last two are never broken down.
  clsPrintAmount p;
  p.PrintAmountCol(costlines::Build(3, 4, [](int) { return 2; }, [](int, int) { return 0; }));
  p.EstyTableType = 5;
  p.EstyKind = 1;
  p.TotalDan = 3;
  p.CurDan = 0;
  p.AncAtari = "(1断面";
  const report::PageList pages = Print(p);
  // the total, then per step its summary and two breakdowns
  ASSERT_EQ(pages.pages.size(), 10u);
  for (size_t i = 0; i < pages.pages.size(); ++i)
    EXPECT_EQ(*pages.pages[i].Field("Page.jfm", "Page"), std::to_string(i + 1)) << i;
  EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "TITLE"), "アンカー工  総括表");
  EXPECT_EQ(*pages.pages[1].Field("TITLE.jfm", "TITLE"), "アンカー工 (1段/3段)");
  // The window's caption of the total is per section; a step's table is per
  // anchor, as the window heads it when it shows that step.
  EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "ATARI"), "(1断面当り参考工費)");
  EXPECT_EQ(*pages.pages[1].Field("TITLE.jfm", "ATARI"), "(アンカー1本当り参考工費)");
  EXPECT_EQ(*pages.pages[7].Field("TITLE.jfm", "ATARI"), "(アンカー1本当り参考工費)");
  // a breakdown page: header at 400, heading block at 800, titles at 3000
  const report::Page& b = pages.pages[2];
  EXPECT_EQ(Names(b), "Page.jfm@0 TITLE.jfm@400 TITLE.jfm@800 RowTitle.jfm@3000 Sen.jfm@5200 ");
  EXPECT_EQ(*b.Field("TITLE.jfm", "TITLE"), "アンカー工 (1段/3段)");
  EXPECT_EQ(*b.Field("TITLE.jfm", "UtiwakeTitle"), "工種1");
  EXPECT_EQ(*b.Field("TITLE.jfm", "ATARI"), "(1本当り参考工費)");
  EXPECT_EQ(*pages.pages[3].Field("TITLE.jfm", "UtiwakeTitle"), "工種2");
  EXPECT_EQ(*pages.pages[9].Field("TITLE.jfm", "TITLE"), "アンカー工 (3段/3段)");
  // the step and work item last printed are left behind
  EXPECT_EQ(p.CurDan, 3);
  EXPECT_EQ(p.CurRow, 2);
}

TEST_F(PrintAmountTest, LongSubBreakdownsEachStartANewPage) {
  // 5 lines of 30 sub lines: each block needs 3200 + 30 * 700 = 24200, and
  // none begins above 7300, so every one goes to a page of its own.
  clsPrintAmount p;
  p.PrintAmountCol(costlines::Build(1, 3, [](int) { return 5; }, [](int, int) { return 30; }));
  p.EstyTableType = 2;
  p.EstyKind = 1;
  p.TotalDan = 1;
  p.CurDan = 1;
  p.CurRow = 1;
  const report::PageList pages = Print(p);
  ASSERT_EQ(pages.pages.size(), 6u);
  EXPECT_EQ(Rows(pages.pages[0]).size(), 5u);
  for (size_t i = 1; i < 6; ++i) {
    const report::Page& pg = pages.pages[i];
    EXPECT_EQ(Names(pg).rfind("TITLE.jfm@400 TITLE.jfm@800 RowTitle.jfm@3000 ", 0), 0u) << Names(pg);
    EXPECT_EQ(Rows(pg).size(), 30u);
    EXPECT_EQ(*pg.Field("TITLE.jfm", "UtiwakeTitle"), "内訳" + std::to_string(i));
    // the page header names the work, not the item broken down
    EXPECT_EQ(*pg.Field("TITLE.jfm", "TITLE"), "アンカー工 ");
  }
}

TEST_F(PrintAmountTest, RowFieldsUnitsTotalsAndDays) {
  auto col = std::make_shared<clsAmountCol>();
  col->RedimStartIndex(1);
  col->AddStartIndex(1, 1, 1);
  auto cube = costlines::Make(1, 1, 0, 0, "コンクリート");
  cube->strTani = "m^3";
  cube->sglSuryo = 1.5f;
  cube->sglDay = -1;
  cube->sglConstruct = 2.25f;
  cube->sglCalendar = 3.15f;
  col->Add(cube);
  col->AddStartIndex(1, 2, 2);
  auto total = costlines::Make(1, 2, 0, 0, costreport::kTotalName);
  total->lngKingaku = 749833;
  col->Add(total);

  clsPrintAmount p;
  p.PrintAmountCol(col);
  p.EstyTableType = 1;
  p.EstyKind = 2;
  p.TotalDan = 1;
  p.CurDan = 1;
  report::PageList pages = Print(p);
  auto rows = Rows(pages.pages.at(0));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->formName, "R1_1_1.jfm");
  EXPECT_EQ(*rows[0]->FieldText("TAN_1"), "m");
  EXPECT_EQ(*rows[0]->FieldText("RUBI_1"), "3");
  EXPECT_EQ(*rows[0]->FieldText("RYO_1"), "   1.500");
  EXPECT_EQ(*rows[0]->FieldText("TANKA_1"), "1,000");
  EXPECT_EQ(rows[1]->FieldText("TAN_1"), nullptr);  // the total shows no unit and no quantity
  EXPECT_EQ(rows[1]->FieldText("RYO_1"), nullptr);
  EXPECT_EQ(*rows[1]->FieldText("PRICE_1"), "749,833");

  // the calendar-day summary: Day forms, the rate under the table
  clsPrintAmount d;
  d.PrintAmountCol(col);
  d.EstyTableType = 3;
  d.EstyKind = 2;
  d.TotalDan = 1;
  d.CurDan = 1;
  d.ExchangeRate = 1.4f;
  d.AncAtari = "(アンカー1本";
  pages = Print(d);
  rows = Rows(pages.pages.at(0));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->formName, "DayR1_1_1.jfm");
  EXPECT_EQ(*rows[0]->FieldText("TANKA_1"), "  -  ");
  EXPECT_EQ(*rows[0]->FieldText("PRICE_1"), "2.3");  // 2.25 rounds half away from zero
  EXPECT_EQ(*rows[0]->FieldText("PRICE_2"), "3.2");
  EXPECT_EQ(*pages.pages[0].Field("Sen.jfm", "Comment"), "暦日換算率：1.400");
  EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "ATARI"), "(アンカー1本当り施工日数)");
  EXPECT_EQ(pages.pages[0].FormsNamed("RowTitleCalenderDay.jfm").size(), 1u);
}

// One step estimated for all its anchors: the summary window heads that
// step per section ("(1断面", nothing to switch), and so do its prints; the
// all-steps print starts at step 1 without a total page.
TEST_F(PrintAmountTest, OneStepPerSectionKeepsTheWindowsCaption) {
  for (int16_t type : {1, 5}) {
    clsPrintAmount p;
    p.PrintAmountCol(costlines::Build(1, 4, [](int) { return 0; }, [](int, int) { return 0; }));
    p.EstyTableType = type;
    p.EstyKind = 1;
    p.TotalDan = 1;
    p.CurDan = static_cast<int16_t>(type == 1 ? 1 : 0);
    p.AncAtari = "(1断面";
    const report::PageList pages = Print(p);
    ASSERT_FALSE(pages.pages.empty()) << type;
    EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "TITLE"), "アンカー工 ") << type;
    EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "ATARI"), "(1断面当り参考工費)") << type;
  }
}

TEST_F(PrintAmountTest, HandCheckedEstimatePrintsItsTotals) {
  auto col = costlines::HandChecked();
  ASSERT_TRUE(col);
  ASSERT_GT(col->Count(), 0);
  clsPrintAmount p;
  p.PrintAmountCol(col);
  p.EstyTableType = 5;
  p.EstyKind = 1;
  p.TotalDan = 2;
  p.CurDan = 0;
  p.AncAtari = "(1断面";
  const report::PageList pages = Print(p);
  ASSERT_GE(pages.pages.size(), 3u);
  // the last row of each summary is the total: 2 x 749,833 over both steps,
  // 749,833 a step (worked by hand in the estimate tests)
  auto lastRow = [](const report::Page& pg) {
    const report::PlacedForm* last = nullptr;
    for (const auto& f : pg.forms)
      if (f.formName.find('_') != std::string::npos) last = &f;
    return last;
  };
  ASSERT_NE(lastRow(pages.pages[0]), nullptr);
  EXPECT_EQ(*lastRow(pages.pages[0])->FieldText("NAME_1"), costreport::kTotalName);
  EXPECT_EQ(*lastRow(pages.pages[0])->FieldText("PRICE_1"), "1,499,666");
  EXPECT_EQ(*lastRow(pages.pages[1])->FieldText("PRICE_1"), "749,833");
  EXPECT_EQ(*pages.pages[1].Field("TITLE.jfm", "TITLE"), "アンカー工 (1段/2段)");
  EXPECT_EQ(*pages.pages[0].Field("TITLE.jfm", "ATARI"), "(1断面当り参考工費)");
}

TEST_F(PrintAmountTest, FailureEndsTheJobAndLeavesNothingStale) {
  // An image file of an earlier report, under another letter case.
  const fs::path stale = folder.Path() / "Sorvant" / "sorvant.rdf";
  testsupport::WriteAll(stale, "old pages");
  fs::remove(folder.Path() / "Sorvant" / "Form" / "TITLE.jfm");
  msgbox::Recorder rec;
  clsPrintAmount p;
  p.EstyTableType = 1;
  p.EstyKind = 1;
  p.TotalDan = 1;
  p.CurDan = 1;
  report::ReportEngine e;
  EXPECT_FALSE(p.Indicate(e));
  EXPECT_FALSE(e.InJob());
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_NE(rec.Boxes()[0].prompt.find("TITLE.jfm"), std::string::npos) << rec.Boxes()[0].prompt;
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_FALSE(fs::exists(sys::NativePath(costreport::ImageFile())));

}

TEST_F(PrintAmountTest, EmptyCollectionPrintsTheFrameOnly) {
  clsPrintAmount p;  // no collection set
  p.EstyTableType = 1;
  p.EstyKind = 1;
  p.TotalDan = 1;
  p.CurDan = 1;
  const report::PageList pages = Print(p);
  ASSERT_EQ(pages.pages.size(), 1u);
  EXPECT_EQ(Names(pages.pages[0]), "TITLE.jfm@700 RowTitle.jfm@2900 Sen.jfm@3700 ");
}

// Every table of the hand-checked estimate, in both kinds of estimate: no
// text drawn over another, through the rules of its cell or off the paper.
TEST_F(PrintAmountTest, EveryTablePrintsPagesWithoutTextsOverOneAnother) {
  // Where the form places them so on purpose: a row's columns are those of
  // the column titles, so a long grade or remark gets its room from the
  // smaller size of its row form and is narrowed past that.
  const std::vector<std::string> deliberate = {
      "narrowed: 1_2_1.jfm ロータリーパーカッション式 クローラ型",
      "narrowed: 1_1_2.jfm 労務費+機械運転費・損料の5%",
      "narrowed: Day1_1_2.jfm ロータリーパーカッション式",
  };
  std::string all;
  for (int16_t table = 1; table <= 6; ++table)
    for (int16_t kind : {1, 2}) {
      auto col = costlines::HandChecked();
      ASSERT_TRUE(col);
      clsPrintAmount p;
      p.PrintAmountCol(col);
      p.EstyTableType = table;
      p.EstyKind = kind;
      p.TotalDan = 2;
      p.CurDan = table <= 4 ? 1 : 0;
      p.AncAtari = "(1断面";
      const report::PageList pages = Print(p);
      const std::string name = "table " + std::to_string(table) + " kind " + std::to_string(kind);
      ASSERT_FALSE(pages.pages.empty()) << name;
      all += pagecheck::Unexplained(name, pages, deliberate);
    }
  EXPECT_EQ(all, "");
}

}  // namespace

// A value set into a field its form lacks is dropped without a word: over
// every table type and work, the row forms of every width (a long name,
// standard or remark, a unit with a power), breakdowns, sub-breakdowns,
// page numbers, the note and the rate, every value stands on its form.
TEST_F(PrintAmountTest, EveryValueSetStandsOnItsForm) {
  testsupport::LackingFieldsEngine e;
  e.numberedAreCopies = false;  // the row forms name their fields "PRICE_1"
  for (int16_t type = 1; type <= 6; ++type)
    for (int16_t kind : {1, 3, 7, 28})
      for (int wide = 0; wide < 16; ++wide) {
        auto col = costlines::Build(2, 4, [](int g) { return g == 1 ? 2 : 1; }, [](int g, int i) { return g + i - 2; });
        for (const AmountPtr& l : col->Lines()) {
          if (wide & 1) l->strName += "長い名称の工種と内訳";
          if (wide & 2) l->strKikaku = "規格の長い細目の規格";
          if (wide & 4) l->strBikou = "備考の長い内訳の備考です";
          if (wide & 8) l->strTani = "m^3";
          l->sglDay = 1.5f;
          l->sglConstruct = 2.25f;
          l->sglCalendar = 3.15f;
        }
        clsPrintAmount p;
        p.PrintAmountCol(col);
        p.EstyTableType = type;
        p.EstyKind = kind;
        p.TotalDan = 2;
        p.CurDan = type >= 5 ? 0 : 1;
        p.CurRow = 1;
        p.AncAtari = "(アンカー1本";
        p.ExchangeRate = 1.4f;
        p.Note = wide % 2 ? "※計上できない項目があるため、合計は未完成です。" : "";
        EXPECT_TRUE(p.Indicate(e)) << type << " " << kind << " " << wide;
      }
  for (const char* f : {"TITLE.jfm", "Sen.jfm", "Note.jfm", "Page.jfm", "1_1_1.jfm", "2_2_2.jfm", "R2_2_2.jfm", "Day1_1_1.jfm", "DayR2_2_2.jfm"})
    EXPECT_TRUE(e.forms.contains(f)) << f;
  EXPECT_EQ(e.lacking, std::set<std::string>{});
}
