// The anchor calculation report of a designed slope case, read back from the
// page trace of the report engine: the values of the result row on their
// pages, formatted for the report; preview, print and page count agreeing;
// an engine failure in the middle of a run.
#include <gtest/gtest.h>

#include <filesystem>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/report/engine/ReportFacade.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

using namespace basReport;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace reportruntest {

class ReportRunTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    report::ClearFormCache();
    auto& loc = catalogue::Location();
    saved_ = loc;
    loc.DataPath = pf_.Path().string() + "/KorvelData\\";
    loc.DatabaseFolder = "AncDB00\\";
    auto cat = basCal::MemoryCatalogue::LoadFromDatabases();
    ASSERT_TRUE(cat);
    morlak::UseCatalogue(std::move(cat));
    typANCINF a = enginetest::SlopeCase();
    int16_t numType = 0, selType = 1;
    anchor_.ExecCalcA(a, numType, selType);
    ASSERT_EQ(anchor_.ResultCount(), 16);
    state_ = ReportState{};
  }
  void TearDown() override {
    catalogue::Location() = saved_;
    morlak::UseCatalogue(nullptr);
    anchor_.ExecCalcAEnd();
  }
  ReportInput Input(int16_t row = 1) {
    ReportInput in = ComponentInput();
    in.formPath = pf_.Path().string() + "/KorvelData/form\\";
    in.selRow = row;
    in.sortMode = 0;
    return in;
  }
  // Every page of the report (print mode on the window device).
  report::PageList PrintAll(const ReportInput& in, report::ReportEngine& e) {
    int16_t none = 0;
    state_.intTotalPages = CountPages(in, state_, e, 1);
    state_.intReportMode = 1;
    PrintReport(in, state_, e, none);
    return e.Pages();
  }
  testsupport::TestProgramFolder pf_;
  catalogue::DbLocation saved_;
  clsAnchor anchor_;
  ReportState state_;
};

}  // namespace reportruntest

using reportruntest::ReportRunTest;

namespace {

// Every value written on the pages, in page order.
std::vector<std::string> Values(const report::PageList& pl) {
  std::vector<std::string> out;
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm& f : p.forms)
      for (const auto& [k, v] : f.fields) out.push_back(f.formName + "|" + k + "|" + v);
  return out;
}

bool Has(const std::vector<std::string>& vs, const std::string& part) {
  for (const std::string& v : vs)
    if (v.find(part) != std::string::npos) return true;
  return false;
}

// The page on which a text first appears (1-based), 0 when none.
int PageOf(const report::PageList& pl, const std::string& part) {
  for (size_t i = 0; i < pl.pages.size(); ++i)
    for (const report::PlacedForm& f : pl.pages[i].forms)
      for (const auto& kv : f.fields)
        if (kv.second.find(part) != std::string::npos) return static_cast<int>(i + 1);
  return 0;
}

class RecordingHost : public report::IOutputHost {
 public:
  bool BeginPrint(report::PrintSetup& s) override {
    asked = s;
    return true;
  }
  void Print(const report::PageList& p, const report::PrintSetup&) override { printed = p.pages.size(); }
  void WritePdf(const report::PageList&, const std::string&) override {}
  report::PrintSetup asked;
  size_t printed = 0;
};

}  // namespace

TEST_F(ReportRunTest, PagesCarryTheValuesOfTheReportedRow) {
  // Row 1: alpha 10, E5-4 (4 strands of 12.7 mm: Tus 4 x 183 = 732 kN,
  // Tys 4 x 156 = 624 kN), Td 339.2 kN; beta = 10 + 25 = 35.
  report::ReportEngine e;
  const report::PageList pl = PrintAll(Input(1), e);
  ASSERT_GE(pl.pages.size(), 4u);
  const std::vector<std::string> v = Values(pl);
  // design force: Po = Pr / (cos(beta) + sin(beta) tan(phi))
  EXPECT_TRUE(Has(v, "分母|cos(35.00)＋sin(35.00)×0.50000"));
  // allowable tensile forces (permanent: 0.60 Tus, 0.75 Tys) against Td
  EXPECT_TRUE(Has(v, "0.60×732.000 = 439.200 (kN) ≧ 339.2 (kN/本)・・・OK"));
  EXPECT_TRUE(Has(v, "0.75×624.000 = 468.000 (kN) ≧ 339.2 (kN/本)・・・OK"));
  EXPECT_TRUE(Has(v, "E5-4 は、設計アンカー力に対して安全である。"));
  // tendon bond length: 339200 / (120.6 x 0.80) = 3515.75 -> 3516 mm
  EXPECT_TRUE(Has(v, "分母|120.6×0.80"));
  EXPECT_TRUE(Has(v, "Res|3516 (mm) = 3.52 (m)"));
  // anchor body length: 339200 x 2.5 / (pi x 90 x 0.50) = 5998.4 -> 5998 mm
  EXPECT_TRUE(Has(v, "分母|π×90×0.50"));
  EXPECT_TRUE(Has(v, "Res|5998 (mm) 　= 　6.00 (m)"));
  EXPECT_TRUE(Has(v, "La = 6.00 m とする。"));
  // the summary page carries no number: the design policy opens chapter 1
  // and the calculation's sections follow it
  EXPECT_TRUE(Has(v, "地すべり3_01.jfm|IND1|1"));
  for (const report::Page& p : pl.pages)
    for (const report::PlacedForm& f : p.forms)
      if (const report::FormPage* fp = f.Page()) {
        for (const report::FormItem& it : fp->items) EXPECT_NE(it.text.rfind("１．", 0), 0u) << f.formName << " " << it.text;
      }
  EXPECT_TRUE(Has(v, "地すべり3_01.jfm|IND2|1．1"));
  EXPECT_TRUE(Has(v, "地すべり7_Fellenius1.jfm|IND1|1．2"));
  EXPECT_TRUE(Has(v, "地すべり7_Fellenius1.jfm|IND2|1．2．1"));
  EXPECT_TRUE(Has(v, "共通I.jfm|IND|1．3"));
  // the chapters follow each other
  const int force = PageOf(pl, "cos(35.00)"), tendon = PageOf(pl, "439.200"), body = PageOf(pl, "5998 (mm)");
  EXPECT_GT(force, 0);
  EXPECT_LE(force, tendon);
  EXPECT_LE(tendon, body);

  // Row 16 (alpha 45, 15.2 mm strands, E6-3: Tus 3 x 261 = 783, Td 462.0):
  // la = 462000 x 2.5 / (pi x 90 x 0.5) = 8169.95 -> 8170 mm, rounded up to 8.5 m.
  report::ReportEngine e16;
  state_ = ReportState{};
  const std::vector<std::string> v16 = Values(PrintAll(Input(16), e16));
  EXPECT_TRUE(Has(v16, "0.60×783.000 = 469.800 (kN) ≧ 462.0 (kN/本)・・・OK"));
  EXPECT_TRUE(Has(v16, "Res|8170 (mm) 　= 　8.17 (m)"));
  EXPECT_TRUE(Has(v16, "0.5 m 単位で切り上げ 8.5 m とする。"));
  EXPECT_FALSE(Has(v16, "E5-4"));
}

TEST_F(ReportRunTest, PreviewPrintAndCountAgreeOnThePages) {
  const ReportInput in = Input(1);
  report::ReportEngine counter;
  const int16_t total = CountPages(in, state_, counter, 1);
  EXPECT_TRUE(counter.Pages().pages.empty());  // counting draws nothing
  report::ReportEngine all;
  const report::PageList pl = PrintAll(in, all);
  ASSERT_EQ(static_cast<int16_t>(pl.pages.size()), total);

  // The preview of page n draws that one page, the same forms as the print.
  for (int16_t n : {int16_t{1}, total}) {
    report::ReportEngine e;
    state_.intReportMode = 0;
    int16_t page = n;
    PrintReport(in, state_, e, page);
    ASSERT_EQ(e.Pages().pages.size(), 1u) << n;
    const report::Page& got = e.Pages().pages[0];
    const report::Page& want = pl.pages[static_cast<size_t>(n - 1)];
    ASSERT_EQ(got.forms.size(), want.forms.size()) << n;
    for (size_t i = 0; i < got.forms.size(); ++i) {
      EXPECT_EQ(got.forms[i].formName, want.forms[i].formName);
      EXPECT_EQ(got.forms[i].top, want.forms[i].top);
      if (i > 0) {  // the page frame carries its number
        EXPECT_EQ(got.forms[i].fields, want.forms[i].fields);
      }
    }
  }

  // Printing on the printer asks the host with the whole range and prints it.
  RecordingHost host;
  report::IOutputHost* old = report::SetOutputHost(&host);
  report::ReportEngine pe;
  pe.OutDevice = report::DevicePrinter;
  state_.intReportMode = 1;
  int16_t none = 0;
  PrintReport(in, state_, pe, none);
  report::SetOutputHost(old);
  EXPECT_EQ(host.asked.maxPage, total);
  EXPECT_EQ(host.printed, static_cast<size_t>(total));
}

// Free lengths per stage: 40 lines to a page, the next page's table head
// 2000 below the page step (at 3000); the total adds La 6.0 + Lf of every
// stage, Lf = 10.00 + 0.25 k: 40 stages 40 x 16 + 0.25 x 780 = 835.00, 41
// 835 + 26 = 861.00, 81 stages 80 x 16 + 0.25 x 3160 + 36 = 2106.00. The
// preview of each page draws what the print puts on it.
TEST_F(ReportRunTest, StageTablesRunOverPagesOfFortyLines) {
  const ReportInput in = Input(1);
  ASSERT_FLOAT_EQ(basCal::g.usrCalRow[0].usrLa.sngLaDec, 6.0f);
  const struct {
    int16_t stages;
    std::vector<int> lines;  // per page of the table
    const char* total;
  } cases[] = {{0, {0}, "0.00"}, {1, {1}, "16.00"}, {40, {40}, "835.00"}, {41, {40, 1}, "861.00"}, {81, {40, 40, 1}, "2106.00"}};
  for (const auto& k : cases) {
    state_ = ReportState{};
    state_.intLfPerStage = 1;
    state_.intStageCount = k.stages;
    for (int16_t i = 0; i < k.stages; ++i) {
      const float lf = 10.0f + 0.25f * i;
      state_.usrStageLen.push_back({static_cast<int16_t>(i + 1), lf, 6.0f + lf});
    }
    report::ReportEngine e;
    const report::PageList pl = PrintAll(in, e);
    ASSERT_EQ(static_cast<int16_t>(pl.pages.size()), state_.intTotalPages) << k.stages;
    const size_t first = pl.pages.size() - k.lines.size();
    std::vector<int> lines;
    std::string total;
    for (size_t p = first; p < pl.pages.size(); ++p) {
      lines.push_back(static_cast<int>(pl.pages[p].FormsNamed("地すべり11-1.jfm").size()));
      const auto heads = pl.pages[p].FormsNamed("地すべり11-0.jfm");
      EXPECT_EQ(heads.size(), k.stages > 0 ? 1u : 0u) << k.stages << " page " << p + 1;
      if (p > first && !heads.empty()) {
        EXPECT_EQ(heads[0]->top, 3000) << k.stages << " page " << p + 1;
      }
      for (const auto* f : pl.pages[p].FormsNamed("地すべり11-2.jfm")) total = *f->FieldText("Total");
    }
    EXPECT_EQ(pl.pages[first].FormsNamed("地すべり11.jfm").size(), 1u) << k.stages;
    EXPECT_EQ(lines, k.lines) << k.stages;
    EXPECT_EQ(total, k.total) << k.stages;
    for (size_t p = first; p < pl.pages.size(); ++p) {
      report::ReportEngine pe;
      state_.intReportMode = 0;
      int16_t page = static_cast<int16_t>(p + 1);
      PrintReport(in, state_, pe, page);
      ASSERT_EQ(pe.Pages().pages.size(), 1u) << k.stages << " page " << p + 1;
      const report::Page& got = pe.Pages().pages[0];
      ASSERT_EQ(got.forms.size(), pl.pages[p].forms.size()) << k.stages << " page " << p + 1;
      for (size_t i = 1; i < got.forms.size(); ++i) {
        EXPECT_EQ(got.forms[i].formName, pl.pages[p].forms[i].formName);
        EXPECT_EQ(got.forms[i].top, pl.pages[p].forms[i].top);
        EXPECT_EQ(got.forms[i].fields, pl.pages[p].forms[i].fields);
      }
    }
  }
}

TEST_F(ReportRunTest, ListPagesFollowTheNumberOfRows) {
  // 18 rows on the first page, 45 on each further page.
  basCal::CalcLists lists = basCal::g;
  ReportInput in = Input(1);
  in.lists = &lists;
  report::ReportEngine e;
  const struct {
    size_t rows;
    int16_t pages;
  } cases[] = {{1, 1}, {18, 1}, {19, 2}, {63, 2}, {64, 3}};
  for (const auto& c : cases) {
    lists.usrCalRow.assign(c.rows, basCal::g.usrCalRow[0]);
    EXPECT_EQ(CountPages(in, state_, e, 0), c.pages) << c.rows;
  }
}

// The list of 108 rows over its pages: 18 lines under the design conditions,
// then 45 a page, each page closed once under its last line. A preview of
// page 3 starts at row 64 under its page number; a print of page 2 alone,
// as the print dialog gave it back, holds rows 19 to 63 and nothing more.
TEST_F(ReportRunTest, ListLinesRunOverTheirPagesAndPageRanges) {
  basCal::CalcLists lists = basCal::g;
  lists.usrCalRow.assign(108, basCal::g.usrCalRow[0]);
  for (size_t i = 0; i < lists.usrCalRow.size(); ++i) lists.usrCalRow[i].usrForce.sngTd = static_cast<float>(i + 1);
  ReportInput in = Input(1);
  in.lists = &lists;
  in.printPageNo = true;
  in.resultIndex = nullptr;  // the rows in storage order
  const bool several = in.Anc().intTendonNum > 1;
  const std::string line = several ? "一覧C-22.jfm" : "共通C-22.jfm";
  // Td of each line, page by page, and the closing forms of each page
  auto lines = [&](const report::PageList& pl) {
    std::vector<std::vector<int>> out;
    std::vector<int> closings;
    for (const report::Page& p : pl.pages) {
      out.emplace_back();
      int closing = 0;
      double lastLineTop = -1, closingTop = -2;
      for (const report::PlacedForm& f : p.forms) {
        if (f.formName == line) {
          const std::string* td = f.FieldText("Td_SI");
          out.back().push_back(td ? static_cast<int>(vb::Val(*td)) : -1);
          lastLineTop = f.top;
        }
        if (f.formName == "一覧C-3.jfm") {
          ++closing;
          closingTop = f.top;
        }
      }
      EXPECT_EQ(closingTop, lastLineTop) << "page " << out.size();
      closings.push_back(closing);
    }
    return std::make_pair(out, closings);
  };
  auto range = [](int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };

  state_.intReportMode = 1;
  state_.intZoom = 100;
  {
    report::ReportEngine e;
    PrintList(in, state_, e, 0);
    EXPECT_EQ(state_.intListPages, 3);
    const auto [byPage, closings] = lines(e.Pages());
    ASSERT_EQ(byPage.size(), 3u);
    EXPECT_EQ(byPage[0], range(1, 18));
    EXPECT_EQ(byPage[1], range(19, 63));
    EXPECT_EQ(byPage[2], range(64, 108));
    EXPECT_EQ(closings, (std::vector<int>{1, 1, 1}));
  }
  {
    state_.intReportMode = 0;
    report::ReportEngine e;
    PrintList(in, state_, e, 3);
    const auto [byPage, closings] = lines(e.Pages());
    ASSERT_EQ(byPage.size(), 1u);
    EXPECT_EQ(byPage[0], range(64, 108));
    std::string pg;
    for (const report::PlacedForm& f : e.Pages().pages[0].forms)
      if (f.formName == "PG.jfm" && f.FieldText("PG")) pg = *f.FieldText("PG");
    EXPECT_EQ(pg, "3");
  }
  {
    class SecondPage : public RecordingHost {
     public:
      bool BeginPrint(report::PrintSetup& s) override {
        s.fromPage = s.toPage = 2;
        return RecordingHost::BeginPrint(s);
      }
      report::PageList pages;
      void Print(const report::PageList& p, const report::PrintSetup& s) override {
        pages = p;
        RecordingHost::Print(p, s);
      }
    } host;
    report::IOutputHost* old = report::SetOutputHost(&host);
    state_.intReportMode = 1;
    report::ReportEngine e;
    e.OutDevice = report::DevicePrinter;
    PrintList(in, state_, e, 0);
    report::SetOutputHost(old);
    EXPECT_EQ(host.asked.maxPage, 3);
    const auto [byPage, closings] = lines(host.pages);
    ASSERT_EQ(byPage.size(), 1u);
    EXPECT_EQ(byPage[0], range(19, 63));
    EXPECT_EQ(closings, std::vector<int>{1});
  }
}

TEST_F(ReportRunTest, AFailingFormEndsTheRunWithOneMessage) {
  // A form folder without the tendon page's form: the run stops at that
  // chapter, tells the printing-environment error once and outputs nothing;
  // the component's windows stay open with their work.
  testsupport::TempDir forms;
  for (const auto& f : std::filesystem::directory_iterator(pf_.Path() / "KorvelData" / "form"))
    if (f.path().filename() != "共通I.jfm") std::filesystem::copy_file(f.path(), forms.Path() / f.path().filename());
  ReportInput in = Input(1);
  in.formPath = forms.Str() + "\\";
  int unloaded = 0;
  basAnchor::g.unloadWindows = [&] { ++unloaded; };
  RecordingHost host;
  report::IOutputHost* old = report::SetOutputHost(&host);
  msgbox::Recorder boxes;
  report::ReportEngine e;
  e.OutDevice = report::DevicePrinter;
  state_.intTotalPages = 6;
  state_.intReportMode = 1;
  int16_t none = 0;
  PrintReport(in, state_, e, none);
  report::SetOutputHost(old);
  basAnchor::g.unloadWindows = nullptr;
  ASSERT_FALSE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.Boxes()[0].title, "環境エラー");
  EXPECT_NE(boxes.Boxes()[0].prompt.find("(1010)"), std::string::npos);
  int envErrors = 0;
  for (const auto& b : boxes.Boxes()) envErrors += b.title == "環境エラー";
  EXPECT_EQ(envErrors, 1);
  EXPECT_EQ(boxes.Boxes().size(), 1u);  // no fatal end after it
  EXPECT_EQ(unloaded, 0);
  EXPECT_TRUE(state_.blnAborted);
  EXPECT_FALSE(e.InJob());
  EXPECT_EQ(host.printed, 0u);
}
