// The result panel of the cross-section window on the sample's automatic
// calculation: every case stepped through with the counter and the step
// buttons shows the values the results window lists for it; the colours of
// a failed case; "再表示"; and the outputs of the shown case and of the
// coordinates (preview pages, the PDF, the Word documents read back).
#include <algorithm>
#include <QtGui/QClipboard>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <cstdlib>
#include <map>
#include <fstream>
#include <regex>

#include "MainEXE/autolayout/CasePanel.h"
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "MainEXE/reports/KaniReport.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Tabs.h"
#include "platform/report/ReportView.h"
#include "platform/system/Desktop.h"
#include "platform/system/system.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// What the results window lists of a case: rows, spacing, inclination,
// force, kind, tendon (columns 2 to 7 of its base list).
using Listed = std::array<std::string, 6>;

std::map<int, Listed> ListedCases(frmKekka* k) {
  std::map<int, Listed> m;
  for (int r = 1; r <= k->SpreadBaseList->MaxRows(); ++r) {
    Listed l;
    for (int c = 2; c <= 7; ++c) l[static_cast<size_t>(c - 2)] = k->SpreadBaseList->GetText(c, r);
    m[k->CaseOfRow(r)] = l;
  }
  return m;
}

std::string Box(QWidget* w, const char* name) { return ft::ChildAs<forms::NumberBox>(w, name)->text().toStdString(); }
std::string Lab(QWidget* w, const char* name) { return ft::ChildAs<QLabel>(w, name)->text().toStdString(); }
bool Red(forms::NumberBox* b) { return b->ForeColor() == 0x0000FF; }

// The panel against the list: the same numbers, the list's own formats.
void ExpectShows(coordinate_INPUT* w, const Listed& l, int counter, int total) {
  EXPECT_EQ(vb::Format(vb::Val(Box(w, "imNumber7")), "0"), l[0]);
  EXPECT_EQ(vb::Format(vb::Val(Box(w, "imNumber5")), "0.00"), l[1]);
  EXPECT_EQ(vb::Format(vb::Val(Box(w, "imNumber8")), "0.0"), l[2]);
  if (!l[3].empty()) { EXPECT_EQ(Box(w, "imNumber11"), l[3]); }
  EXPECT_EQ(Lab(w, "Label15"), l[4]);
  EXPECT_EQ(Lab(w, "Label16"), l[5]);
  EXPECT_EQ(Box(w, "imNCounter(1)"), std::to_string(counter));
  EXPECT_EQ(Box(w, "imNCounter(0)"), std::to_string(total));
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace casepaneltest {

struct CasePanel : Runner {
  std::map<int, Listed> listed;
  void Run() {
    RunFlowStep2([&](frmKekka* k) { listed = ListedCases(k); });
    ASSERT_FALSE(listed.empty());
  }
  int Count() const { return autolayout::Results().AutoKekkaDispCount; }
  // The first case designed without a failure, with anchored rows.
  static int FirstDesigned() {
    const auto& cases = autolayout::Results().run.cases;
    for (size_t i = 0; i < cases.size(); ++i)
      if (cases[i].kekka.ErrNo == 0 && !cases[i].rows.empty() && cases[i].kekka.Kettei_La > 0) return static_cast<int>(i);
    return 0;
  }
};

}  // namespace casepaneltest

using casepaneltest::CasePanel;

TEST(CasePanelCore, StepsIndexAndColours) {
  // 《 < > 》 over five cases, at the ends the same case again.
  const struct {
    int from, button, to;
  } steps[] = {{3, 0, 0}, {0, 1, 0}, {2, 1, 1}, {2, 2, 3}, {4, 2, 4}, {1, 3, 4}};
  for (const auto& s : steps) EXPECT_EQ(casepanel::Step(s.from, s.button, 5), s.to) << s.from << " " << s.button;
  EXPECT_EQ(casepanel::Step(2, 2, 0), 2);

  std::vector<autolayout::LayoutCase> cases(4);
  const float a[4] = {2.0f, 2.5f, 2.5f, 3.0f};
  for (size_t i = 0; i < 4; ++i) {
    cases[i].kekka.Kankaku = a[i];
    cases[i].kekka.Dansuu = 3;
    cases[i].kekka.Anckeikaku = 25;
    cases[i].kekka.Syubetu = i == 1 ? "E" : "F";
  }
  EXPECT_EQ(casepanel::GetIndex(cases, 0, 2.5f, 3, 25, "F"), 0);
  EXPECT_EQ(casepanel::GetIndex(cases, 4, 2.5f, 3, 25, "F"), 2);
  EXPECT_EQ(casepanel::GetIndex(cases, 4, 2.0f, 3, 25, "F"), 0);
  EXPECT_EQ(casepanel::GetIndex(cases, 4, 9.0f, 3, 25, "F"), 3);  // no match: the last case

  AncLimit lim{};
  lim.pusrM2.sngUpp = 10;
  lim.pusrKUSABI.sngUpp = 3;
  TypKekka k;
  k.Dansuu = 4;
  k.Kettei_La = 6;
  k.ErrNo = 7;
  casepanel::Shown s = casepanel::CaseShown(k, 4, 2.5, lim, 2, 5);
  EXPECT_TRUE(s.inclineRed);
  EXPECT_FALSE(s.kindRed);
  EXPECT_FALSE(s.rowsRed);
  EXPECT_FALSE(s.bodyRed);
  EXPECT_EQ(s.counter, 3);
  EXPECT_EQ(s.total, 5);
  k.ErrNo = 2;
  k.Kettei_La = 10.5f;
  s = casepanel::CaseShown(k, 3, 2.5, lim, 0, 5);
  EXPECT_FALSE(s.inclineRed);
  EXPECT_TRUE(s.kindRed);
  EXPECT_TRUE(s.rowsRed);  // three rows anchored of four planned
  EXPECT_TRUE(s.bodyRed);
  // Four rows placed in the first range, one of them without anchorage
  // ground (its anchor reported error 4): three anchored, the field red.
  autolayout::LayoutCase placed;
  placed.rangeRowCount.fill(-1);
  placed.rangeRowCount[0] = 4;
  placed.rows.resize(3);
  EXPECT_EQ(casepanel::AncCount(placed), 3);
  k.ErrNo = 4;
  EXPECT_TRUE(casepanel::CaseShown(k, casepanel::AncCount(placed), 2.5, lim, 0, 5).rowsRed);
  placed.rows.resize(4);
  EXPECT_FALSE(casepanel::CaseShown(k, casepanel::AncCount(placed), 2.5, lim, 0, 5).rowsRed);
  k.intKekkaType = 6;
  k.Tei_la = 3;
  EXPECT_FALSE(casepanel::BodyLenRed(k, lim));
  k.Tei_la = 3.5f;
  EXPECT_TRUE(casepanel::BodyLenRed(k, lim));

  LayoutConditions lc{};
  lc.AutoCalcRangeA = {2.0, 3.0, 0.5};
  lc.AutoCalcRangeM = {3, 5, 1};
  lc.AutoCalcRangeAlpha = {20, 30, 5};
  lc.TateKankakuType = 0;
  lc.TateKankakuRitu = 1.2;
  const auto r = casepanel::Ranges(lc);
  EXPECT_DOUBLE_EQ(r[1][0], 2.4);
  EXPECT_DOUBLE_EQ(r[1][1], 3.6);
  EXPECT_EQ(r[2][1], 5);
  lc.TateKankakuType = 1;
  lc.TateKankakuKotei = 2.8;
  EXPECT_DOUBLE_EQ(casepanel::Ranges(lc)[1][0], 2.8);
}

TEST_F(CasePanel, StepsThroughEveryCaseAsTheResultsWindowListsIt) {
  // Before a run the steps and "再表示" do nothing.
  w->Command20_Click(3);
  EXPECT_EQ(Box(w.get(), "imNCounter(1)"), "0");
  EXPECT_FALSE(w->ReDrawKekka());
  Run();
  const int n = Count();
  ASSERT_GT(n, 1);
  // The results window leaves its chosen case on the panel, the ranges of
  // the conditions beside it.
  EXPECT_EQ(Box(w.get(), "imNCounter(1)"), std::to_string(w->KekkaIndex + 1));
  EXPECT_EQ(Box(w.get(), "imNCounter(0)"), std::to_string(n));
  const LayoutConditions& lc = layoutcond::State();
  EXPECT_EQ(vb::Val(Box(w.get(), "imNumber1(0)")), lc.AutoCalcRangeA[0]);
  EXPECT_EQ(vb::Val(Box(w.get(), "imNumber3(1)")), lc.AutoCalcRangeM[1]);
  EXPECT_EQ(vb::Val(Box(w.get(), "imNumber4(1)")), lc.AutoCalcRangeAlpha[1]);

  ft::Click(w.get(), "Command20(0)");
  ExpectShows(w.get(), listed[0], 1, n);
  ft::Click(w.get(), "Command20(1)");  // "<" on the first case: the first again
  ExpectShows(w.get(), listed[0], 1, n);
  for (int k = 1; k < n; ++k) {
    ft::Click(w.get(), "Command20(2)");
    ExpectShows(w.get(), listed[k], k + 1, n);
    // The anchorage length is the case's, the vertical spacing the conditions'.
    const TypKekka& kk = autolayout::Results().run.cases[static_cast<size_t>(k)].kekka;
    EXPECT_EQ(Box(w.get(), "imNumber9"), vb::Format(kk.Kettei_La, "#0.0"));
    EXPECT_EQ(Box(w.get(), "imNumber6"), vb::Format(autolayout::GetTateKankaku(lc, kk.Kankaku), "#0.00"));
  }
  ft::Click(w.get(), "Command20(2)");  // ">" on the last: the last again
  ExpectShows(w.get(), listed[n - 1], n, n);
  // The index the window reports is the case shown: the first, then the
  // last (a case it cannot find would also give the last).
  ft::Click(w.get(), "Command20(0)");
  EXPECT_EQ(w->GET_index(), 0);
  ft::Click(w.get(), "Command20(3)");
  ExpectShows(w.get(), listed[n - 1], n, n);
  EXPECT_EQ(w->GET_index(), n - 1);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "coordinate_INPUT_case_panel.png"));
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(CasePanel, ColoursRedrawAndClearing) {
  Run();
  auto& cases = autolayout::Results().run.cases;
  const int k = 0;
  auto* incline = ft::ChildAs<forms::NumberBox>(w.get(), "imNumber8");
  auto* rows = ft::ChildAs<forms::NumberBox>(w.get(), "imNumber7");
  TypKekka& kk = cases[k].kekka;
  const TypKekka keep = kk;
  kk.ErrNo = 7;
  w->Index_Set(k);
  EXPECT_TRUE(Red(incline));
  EXPECT_EQ(w->Label15->styleSheet(), "color: rgb(0,0,0);");
  kk.ErrNo = 2;
  w->Index_Set(k);
  EXPECT_FALSE(Red(incline));
  EXPECT_EQ(w->Label15->styleSheet(), "color: rgb(255,0,0);");
  EXPECT_EQ(w->Label16->styleSheet(), "color: rgb(255,0,0);");
  kk = keep;
  // The rows field red where fewer rows were anchored than planned: the
  // sample's first case places its two rows on a face without anchorage
  // ground below it (no anchored row), a case designed whole is black.
  ASSERT_TRUE(cases[k].rows.empty());
  ASSERT_GT(kk.Dansuu, 0);
  w->Index_Set(k);
  EXPECT_TRUE(Red(rows));
  const int d = FirstDesigned();
  ASSERT_FALSE(cases[static_cast<size_t>(d)].rows.empty());
  TypKekka& dk = cases[static_cast<size_t>(d)].kekka;
  ASSERT_EQ(static_cast<size_t>(dk.Dansuu), cases[static_cast<size_t>(d)].rows.size());
  w->Index_Set(d);
  EXPECT_FALSE(Red(rows));
  const TypKekka dkeep = dk;
  dk.Dansuu = static_cast<int16_t>(dk.Dansuu + 1);
  w->Index_Set(d);
  EXPECT_TRUE(Red(rows));
  dk = dkeep;
  // A row placed but not anchored turns it red as well.
  const autolayout::CaseRows keptRows = cases[static_cast<size_t>(d)].rows;
  cases[static_cast<size_t>(d)].rows.pop_back();
  w->Index_Set(d);
  EXPECT_TRUE(Red(rows));
  cases[static_cast<size_t>(d)].rows = keptRows;
  w->Index_Set(d);
  EXPECT_FALSE(Red(rows));
  w->KekkaIndex = k;
  w->Index_Set(k);

  // "再表示": the case drawn again from a cleared view, the same case.
  w->vsDraw1->Surface().Clear();
  ASSERT_TRUE(w->vsDraw1->Surface().Items().empty());
  ft::Click(w.get(), "CmdRedraw");
  EXPECT_FALSE(w->vsDraw1->Surface().Items().empty());
  EXPECT_EQ(Box(w.get(), "imNCounter(1)"), "1");
  EXPECT_EQ(w->CaseIndex, 0);

  // "全削除" empties the panel; the steps then do nothing.
  ft::ScriptMsgBox({forms::vbYes});
  w->CmdAllDelete_Click();
  EXPECT_EQ(Box(w.get(), "imNCounter(0)"), "0");
  EXPECT_EQ(Lab(w.get(), "Label15"), "");
  w->Command20_Click(2);
  EXPECT_EQ(Box(w.get(), "imNCounter(1)"), "0");
  EXPECT_EQ(script.Unused(), "");
}

// "簡易報告書": refused without a case; previewed (pages looked at), the
// figure gone after the preview; printed to a PDF, the figure kept.
TEST_F(CasePanel, SimpleReportPreviewAndPrint) {
  forms::InstallJapaneseFonts();
  ft::ScriptMsgBox({forms::vbOK});
  w->CmdPrint_Click(0);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "表示するデータがありません。自動計算を行って下さい。");
  const fs::path bmp = folder.Path() / "tikeizu.bmp";
  EXPECT_FALSE(fs::exists(bmp));

  Run();
  const int c = FirstDesigned();
  w->KekkaIndex = c;
  w->Index_Set(c);
  const autolayout::ShownCase& shown = autolayout::Results().shown;
  ASSERT_EQ(shown.k, c);
  const int N = static_cast<int>(shown.rows.size());
  ASSERT_GT(N, 0);
  report::PageList pages;
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(d->objectName(), "frmPreview");
    EXPECT_TRUE(fs::exists(bmp));
    auto* p = qobject_cast<report::PreviewWindow*>(d);
    ASSERT_NE(p, nullptr);
    pages = p->JiveViewCtrl1->Pages();
    EXPECT_TRUE(testsupport::RenderPicture(d, "simple_report_preview.png"));
    d->close();
  });
  // The figure is the whole view; the view keeps the zoom and the scroll
  // the user had.
  w->vsDraw1->SetZoom(250, 120, 80);
  const int zoom = w->vsDraw1->Surface().Zoom();
  const double left = w->vsDraw1->Surface().ScrollLeft(), top = w->vsDraw1->Surface().ScrollTop();
  ASSERT_EQ(zoom, 250);
  ft::Click(w.get(), "CmdPrint(0)");
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), zoom);
  EXPECT_DOUBLE_EQ(w->vsDraw1->Surface().ScrollLeft(), left);
  EXPECT_DOUBLE_EQ(w->vsDraw1->Surface().ScrollTop(), top);
  EXPECT_FALSE(fs::exists(bmp));
  ASSERT_EQ(static_cast<int>(pages.pages.size()), kani::CountSimpleReportPages(N));
  for (int i = 0; i < static_cast<int>(pages.pages.size()); ++i)
    EXPECT_TRUE(report::SavePagePng(pages, i, QString::fromStdString(testsupport::PicturePath(
                                                  "simple_report_p" + std::to_string(i + 1) + ".png").string())));
  const report::Page& p1 = pages.pages[0];
  ASSERT_NE(p1.Field("簡易報告書1.jfm", "地区名"), nullptr);
  EXPECT_EQ(*p1.Field("簡易報告書1.jfm", "地区名"), mdlMain::Project().MainAncInf.strDistName);
  // The rows of the second page: numbered, the totals the sums of the rows.
  const report::Page& p2 = pages.pages[1];
  const auto rowsDrawn = p2.FormsNamed("簡易報告書2枠.jfm");
  ASSERT_EQ(static_cast<int>(rowsDrawn.size()), std::min(N, 37));
  double sumFree = 0;
  for (const autolayout::CaseRow& r : shown.rows) sumFree += r.freeLen;
  EXPECT_EQ(*rowsDrawn.front()->FieldText("dansu"), "1");
  EXPECT_EQ(*rowsDrawn.front()->FieldText("jiyuutyou"), vb::Format(shown.rows[0].freeLen, "0.00"));
  const std::string* total = p2.Field("簡易報告書2合計.jfm", "jiyuutyou_kei");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(*total, vb::Format(sumFree, "0.00"));
  EXPECT_EQ(*p2.Field("簡易報告書2合計.jfm", "teityakutyou_kei"),
            vb::Format(N * vb::Val(Box(w.get(), "imNumber9")), "0.0"));

  // The PDF, read by poppler where it is installed.
  const fs::path pdf = folder.Path() / "kani.pdf";
  report::WritePdf(pages, pdf.string());
  testsupport::KeepCopy(pdf, "simple_report.pdf");
  if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
    const std::string cmd = "pdftoppm -png -r 50 '" + pdf.string() + "' '" + (folder.Path() / "pg").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "pg-1.png"));
    testsupport::KeepCopy(folder.Path() / "pg-1.png", "simple_report_pdf_p1.png");
  }

  // Printed at once (to a PDF here): the printer set-up file goes, the
  // figure stays.
  const fs::path setFile = bas_hensu::ReportSetFilePath(sys::GetAppPath());
  std::ofstream(setFile) << "set-up";
  ASSERT_TRUE(fs::exists(setFile));
  const fs::path printed = folder.Path() / "printed.pdf";
  qputenv("KORVEL18_PRINT_PDF", printed.string().c_str());
  ft::Click(w.get(), "CmdPrint(1)");
  qunsetenv("KORVEL18_PRINT_PDF");
  EXPECT_TRUE(fs::exists(printed));
  EXPECT_FALSE(fs::exists(setFile));
  EXPECT_TRUE(fs::exists(bmp));
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(script.Unused(), "");
}

// The coordinate tables: the preview of every line and the strata, page
// by page; the view's copy puts the drawing on the clipboard.
TEST_F(CasePanel, CoordinateTablesPreviewAndTheViewsMenu) {
  forms::InstallJapaneseFonts();
  const TerrainData& t = terrain::State();
  report::PageList pages;
  ft::OnNextModal([&](QWidget* d) {
    pages = qobject_cast<report::PreviewWindow*>(d)->JiveViewCtrl1->Pages();
    d->close();
  });
  ft::Click(w.get(), "CmdZahyou");
  ASSERT_FALSE(pages.pages.empty());
  for (int i = 0; i < static_cast<int>(pages.pages.size()); ++i)
    EXPECT_TRUE(report::SavePagePng(pages, i, QString::fromStdString(testsupport::PicturePath(
                                                  "coordinate_tables_p" + std::to_string(i + 1) + ".png").string())));
  // Every point of the ground surface once, three to a row.
  int ground = 0, strata = 0;
  for (const report::Page& p : pages.pages)
    for (const report::PlacedForm& f : p.forms) {
      if (f.part == "Gyou" || f.part == "GyouEnko")
        for (const char* c : {"No1", "No2", "No3"}) ground += f.FieldText(c) != nullptr;
      if (f.part == "GyouTisou")
        for (const char* c : {"Tisou1", "Tisou2", "Tisou3", "Tisou4"}) strata += f.FieldText(c) != nullptr;
    }
  int points = 0;
  for (int l = 0; l < 23; ++l) points += t.TikeiZahyouCount[static_cast<size_t>(l)];
  EXPECT_EQ(ground, points);
  int classed = 0;
  for (int16_t c : t.TisouDoshituNo) classed += c != 0;
  EXPECT_GT(classed, 0);
  EXPECT_EQ(strata, classed);
  const report::PlacedForm* first = pages.pages[0].FormsNamed("Zahyou2.jfm")[1];
  EXPECT_EQ(*first->FieldText("ZahyouTitle"), "地表面");
  // The PDF of the tables, read by poppler.
  const fs::path pdf = folder.Path() / "zahyou.pdf";
  report::WritePdf(pages, pdf.string());
  testsupport::KeepCopy(pdf, "coordinate_tables.pdf");
  if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
    const std::string cmd = "pdftoppm -png -r 50 '" + pdf.string() + "' '" + (folder.Path() / "zt").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Every page comes out with its tables drawn on it.
    int rendered = 0;
    for (size_t i = 1; i <= pages.pages.size(); ++i) {
      const fs::path png = folder.Path() / ("zt-" + std::to_string(i) + ".png");
      const QImage img(QString::fromStdString(png.string()));
      int dark = 0;
      for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) dark += qGray(img.pixel(x, y)) < 128;
      rendered += dark > 200;
      testsupport::KeepCopy(png, "coordinate_tables_pdf_p" + std::to_string(i) + ".png");
    }
    EXPECT_EQ(rendered, static_cast<int>(pages.pages.size()));
  }

  // "地形図コピー" of the view's menu runs the copy button under the view.
  auto* menu = w->findChild<QMenu*>("ViewPopup");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions()) items << a->text();
  EXPECT_EQ(items, (QStringList{"地形図コピー", "地形図ファイル出力", "画面印刷"}));
  ASSERT_TRUE(w->CmdTikeiCopy->isEnabled());
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(QGuiApplication::clipboard()->image().isNull());
  ft::ScriptMsgBox({forms::vbOK});
  menu->actions()[0]->trigger();
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  // "地形図ファイル出力": the picture where the user says; cancel writes nothing.
  const fs::path wfm = folder.Path() / "断面.wfm";
  ft::ScriptFileDialog({std::nullopt, QString::fromStdString(wfm.string())});
  menu->actions()[1]->trigger();
  EXPECT_FALSE(fs::exists(wfm));
  menu->actions()[1]->trigger();
  EXPECT_TRUE(fs::exists(wfm));
  EXPECT_FALSE(QImage(QString::fromStdString(wfm.string()), "PNG").isNull());
  EXPECT_EQ(forms::testing::ShownFileDialogs().back().request.filter, "地形図ファイル (*.wfm)|*.wfm|");
  EXPECT_EQ(script.Unused(), "");
}

// The Word forms: the simple report of a case and the coordinate tables,
// written where the user says, opened, and read back by LibreOffice with
// the case's numbers and no placeholder left.
TEST_F(CasePanel, WordDocumentsOpenInLibreOffice) {
  Run();
  const int c = FirstDesigned();
  w->KekkaIndex = c;
  w->Index_Set(c);
  std::vector<std::string> opened;
  sys::SetDocumentOpener([&](const std::string& f) {
    opened.push_back(f);
    return true;
  });
  const fs::path kani = folder.Path() / "kani.docx", zahyou = folder.Path() / "zahyou.docx";
  ft::ScriptFileDialog({QString::fromStdString(kani.string()), QString::fromStdString(zahyou.string())});
  ft::Click(w.get(), "CmdPrintWord");
  EXPECT_FALSE(fs::exists(folder.Path() / "tikeizu.png"));  // the figure goes after the document
  w->SSTab1->SetTab(0);
  ft::Click(w.get(), "CmdZahyouWord");
  sys::SetDocumentOpener({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], kani.string());
  ASSERT_TRUE(fs::exists(kani));
  ASSERT_TRUE(fs::exists(zahyou));
  testsupport::KeepCopy(kani, "simple_report.docx");
  testsupport::KeepCopy(zahyou, "coordinate_tables.docx");
  EXPECT_TRUE(w->isEnabled());
  EXPECT_FALSE(w->Busy());
  // Column heads are bold, the values under them and the first rows of the
  // tables that have no heads are not.
  const std::string kx = testsupport::ReadZipEntry(kani, "word/document.xml");
  const std::string zx = testsupport::ReadZipEntry(zahyou, "word/document.xml");
  auto bold = [](const std::string& xml, const std::string& text) {
    std::smatch run;
    const std::regex r("<w:r>((?:(?!</w:r>).)*)<w:t[^>]*>" + text + "</w:t></w:r>");
    EXPECT_TRUE(std::regex_search(xml, run, r)) << text;
    return run[1].str().find("<w:b/>") != std::string::npos;
  };
  EXPECT_TRUE(bold(zx, "X \\(m\\)"));
  EXPECT_FALSE(bold(zx, vb::Format(terrain::State().TikeiZahyou[0][1].X, "0.000")));
  EXPECT_FALSE(bold(zx, "1"));
  EXPECT_FALSE(bold(kx, mdlMain::Project().MainAncInf.strDistName));
  EXPECT_FALSE(bold(kx, "地区名"));

  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string root = folder.Path().string();
  const std::string cmd = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                          "/lo --headless --convert-to \"txt:Text (encoded):UTF8\" --outdir '" + root + "/txt' '" +
                          kani.string() + "' '" + zahyou.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string k = testsupport::ReadAll(folder.Path() / "txt" / "kani.txt");
  const std::string z = testsupport::ReadAll(folder.Path() / "txt" / "zahyou.txt");
  ASSERT_FALSE(k.empty());
  ASSERT_FALSE(z.empty());
  const autolayout::ShownCase& shown = autolayout::Results().shown;
  const TypKekka& kk = autolayout::Results().run.cases[static_cast<size_t>(c)].kekka;
  EXPECT_NE(k.find("簡易報告書"), std::string::npos);
  EXPECT_NE(k.find(vb::Format(kk.Kankaku, "0.00")), std::string::npos);
  EXPECT_NE(k.find(vb::Format(kk.Kettei_La, "0.0")), std::string::npos);
  EXPECT_NE(k.find(kk.strKekkaTendon), std::string::npos);
  EXPECT_NE(k.find(vb::Format(shown.rows[0].freeLen, "0.00")), std::string::npos);
  EXPECT_NE(z.find("地表面"), std::string::npos);
  EXPECT_NE(z.find(vb::Format(terrain::State().TikeiZahyou[0][0].X, "0.000")), std::string::npos);
  std::smatch m;
  EXPECT_FALSE(std::regex_search(k, m, std::regex("#[^#\\s]+#"))) << m.str();
  EXPECT_FALSE(std::regex_search(z, m, std::regex("#[^#\\s]+#"))) << m.str();

  // Laid out on its pages, each coordinate stays whole on one line of its
  // cell, the tables with the shape column too.
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  const std::string pdf = "cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
                          "/lo --headless --convert-to pdf --outdir '" + root + "/pdf' '" + zahyou.string() + "' '" +
                          kani.string() + "' >/dev/null 2>&1 && pdftotext '" + root + "/pdf/zahyou.pdf' '" + root +
                          "/pdf/zahyou.txt' && pdftotext '" + root + "/pdf/kani.pdf' '" + root + "/pdf/kani.txt'";
  ASSERT_EQ(std::system(pdf.c_str()), 0);
  // The conditions and the result of the case fill page 1 without running
  // over; the row table of its few rows is page 2.
  const std::string kaniPages = testsupport::ReadAll(folder.Path() / "pdf" / "kani.txt");
  EXPECT_EQ(std::count(kaniPages.begin(), kaniPages.end(), '\f'), 2) << kaniPages;
  const std::string laid = testsupport::ReadAll(folder.Path() / "pdf" / "zahyou.txt");
  const TerrainData& t = terrain::State();
  for (int line : {0, 1, 2})
    for (int k = 0; k < t.TikeiZahyouCount[static_cast<size_t>(line)]; ++k)
      for (double v : {t.TikeiZahyou[line][k].X, t.TikeiZahyou[line][k].Y})
        EXPECT_NE(laid.find(vb::Format(v, "0.000")), std::string::npos) << "line " << line << " point " << k + 1;
}
