// Report pages for people to look at: the chapters of one designed case per
// method type rendered to pictures, no text of the report's own forms drawn
// squeezed; the whole report of an SSL-CE case and of the delivered sample
// project printed from the output dialog to the PDF that KORVEL18_PRINT_PDF
// names, with and without the selection document.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/DesignCaseSet.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/cdlgLengthCore.h"
#include "anchor/report/engine/tests/ReportCases.h"
#include "anchor/report/windows/ReportWindows.h"
#include "anchor/report/windows/tests/ReportProgramTest.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/forms/Modal.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace reportpagestest {

struct ReportPagesTest : reportwintest::ReportProgramTest {
  void SetUp() override {
    ReportProgramTest::SetUp();
    morlak::g.PrintPageNo = true;
  }
  void TearDown() override {
    ReportProgramTest::TearDown();
    morlak::UseCatalogue(nullptr);
  }
  int16_t Design(typANCINF a) {
    int16_t numType = 0, selType = 1;
    anchor.ExecCalcA(a, numType, selType);
    return reporttest::FirstDesignedRow();
  }
  // The report of the row the output dialog shows, printed into e (with the
  // selection document when asked for); its page count, 0 when refused.
  static int16_t PrintShown(report::ReportEngine& e, bool selDoc) {
    auto in = basReport::ComponentInput();
    basReport::ReportState st;
    if (!basReport::ConfirmDocuments(in, st, selDoc, true)) return 0;
    st.intTotalPages = basReport::CountPages(in, st, e, 1);
    st.intReportMode = 1;
    int16_t none = 0;
    basReport::PrintReport(in, st, e, none);
    return st.intTotalPages;
  }
};

}  // namespace reportpagestest

using reportpagestest::ReportPagesTest;

namespace {

// The names of the forms of this report's own sources (policy, friction and
// bond tables, the method chapters, the selection documents), and the
// sentence form the chapters share.
std::set<std::string> OwnForms() {
  std::set<std::string> names = {"文.jfm"};
  for (const char* src : {"anchor-policy.forms", "anchor-methods.forms", "anchor-selection.forms"}) {
    std::ifstream in(testsupport::SourceDir() / "data/program/KorvelData/form" / src);
    EXPECT_TRUE(in.good()) << src;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("form ", 0) == 0) {
        std::istringstream w(line.substr(5));
        std::string name;
        w >> name;
        names.insert(name);
      }
  }
  return names;
}

// The texts and fields of the page wider than their rectangles, so that the
// page draws them narrowed: "form/field (share of its width)".
std::vector<std::string> NarrowedFields(const report::Page& page, const std::set<std::string>& only) {
  std::vector<std::string> out;
  for (const auto& f : page.forms) {
    if (!only.count(f.formName)) continue;
    const report::FormPage* fp = f.Page();
    if (!fp) continue;
    for (const auto& it : fp->items) {
      if (it.kind != report::ItemKind::Field && it.kind != report::ItemKind::Text) continue;
      const std::string* v = it.kind == report::ItemKind::Text ? &it.text : f.FieldText(it.name);
      if (!v || v->empty()) continue;
      QFont font(QString::fromStdString(it.font));
      font.setPixelSize(static_cast<int>(std::lround(it.size * 35.27778)));  // one pixel per 1/100 mm
      font.setBold(it.bold);
      const QFontMetricsF fm(font);
      const double need = fm.horizontalAdvance(QString::fromStdString(*v));
      // A field that wraps holds as many lines as its rectangle is high.
      const double lines = it.wrap ? std::max(1.0, std::floor(it.h / fm.lineSpacing())) : 1.0;
      if (need > it.w * lines * 1.1)
        out.push_back(f.formName + "/" + (it.kind == report::ItemKind::Text ? it.text : it.name) + " (" + std::to_string(static_cast<int>(100 * it.w / need)) + "%)");
    }
  }
  return out;
}

// The summary table of the design conditions: every cell of its head names
// the unit of its column (the standard's name has none), and the numbers of
// its line stand in one size. A column head without its unit, or a number
// set smaller than its neighbours, is named with its form.
std::vector<std::string> SummaryTableFaults(const report::Page& page) {
  static const std::set<std::string> heads = {"共通C-11.jfm", "共通C-21.jfm", "共通C-31.jfm", "共通C-41.jfm",
                                              "共通C-RSI1.jfm"};
  static const std::set<std::string> lines = {"共通C-12.jfm", "共通C-22.jfm", "共通C-32.jfm", "共通C-42.jfm",
                                              "共通C-RSI2.jfm"};
  std::vector<std::string> out;
  for (const auto& f : page.forms) {
    const report::FormPage* fp = f.Page();
    if (!fp) continue;
    if (heads.count(f.formName)) {
      std::vector<double> edges;
      for (const auto& it : fp->items) {
        if (it.kind == report::ItemKind::Box) edges.insert(edges.end(), {it.x, it.x + it.w});
        if (it.kind == report::ItemKind::Line && it.w == 0) edges.push_back(it.x);
      }
      std::sort(edges.begin(), edges.end());
      for (size_t c = 0; c + 1 < edges.size(); ++c) {
        std::string cell;
        for (const auto& it : fp->items) {
          if (it.x < edges[c] || it.x >= edges[c + 1]) continue;
          if (it.kind == report::ItemKind::Text) cell += it.text;
          if (it.kind == report::ItemKind::Field && f.FieldText(it.name)) cell += *f.FieldText(it.name);
        }
        if (cell.find("テンドン規格") == std::string::npos && cell.find('(') == std::string::npos)
          out.push_back(f.formName + ": head \"" + cell + "\" names no unit");
      }
    }
    if (lines.count(f.formName)) {
      std::set<double> sizes;
      for (const auto& it : fp->items) {
        const std::string* v = it.kind == report::ItemKind::Field ? f.FieldText(it.name) : nullptr;
        if (v && !v->empty() && vb::IsNumeric(*v)) sizes.insert(it.size);
      }
      if (sizes.size() > 1) out.push_back(f.formName + ": numbers in " + std::to_string(sizes.size()) + " sizes");
    }
  }
  return out;
}

}  // namespace

TEST_F(ReportPagesTest, MethodChaptersOfEveryMethodTypeAsPictures) {
  const std::set<std::string> own = OwnForms();
  ASSERT_GT(own.size(), 60u);
  // the delivered catalogue with SSL-M and SSL-P bodies that design
  ASSERT_TRUE(reporttest::UseDesigningCatalogue());
  std::set<int16_t> done;
  for (const auto& m : enginetest::DesignMethods()) {
    for (int16_t steel : m.steels) {
      int16_t shown = 0;
      for (float pr : {400.0f, 150.0f, 60.0f}) {
        typANCINF a = enginetest::SlopeCase(pr);
        a.sngGrade = 30;
        enginetest::SelectTendons(a, {m.code, m.me, {steel}}, 1);
        a.usrTENDON[0].strAncName = "工法";
        if ((shown = Design(a)) > 0) break;
      }
      if (shown == 0) continue;
      const int16_t type = basCal::g.usrCalRow[static_cast<size_t>(shown - 1)].intCalType;
      if (!done.insert(type).second) {
        if (m.code != 2) break;
        continue;
      }
      morlak::g.PosCheckNo = shown;
      // the output dialog's choices: both documents, the lengths it shows
      morlak::g.SelectType = 2;  // the adopted method: the selection document offered
      report::ReportEngine e;
      const int16_t total = PrintShown(e, true);
      const auto& pl = e.Pages();
      ASSERT_EQ(static_cast<int16_t>(pl.pages.size()), total) << type;
      for (size_t i = 0; i < pl.pages.size(); ++i) {
        const std::string name = "type" + std::to_string(type) + "-p" + std::to_string(i + 1) + ".png";
        const auto path = testsupport::PicturePath(name);
        ASSERT_TRUE(report::SavePagePng(pl, static_cast<int>(i), QString::fromStdString(path.string()), 80)) << name;
        const QImage img(QString::fromStdString(path.string()));
        ASSERT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.width(), static_cast<int>(std::lround(210 / 25.4 * 80)));
        // no text of these forms drawn squeezed into a field too narrow for it
        for (const std::string& n : NarrowedFields(pl.pages[i], own)) ADD_FAILURE() << name << ": " << n;
        for (const std::string& n : SummaryTableFaults(pl.pages[i])) ADD_FAILURE() << name << ": " << n;
      }
      {
        // the summary with a free length: its own pair of forms
        auto& row = basCal::g.usrCalRow[static_cast<size_t>(shown - 1)];
        const float lf = row.sngLf;
        row.sngLf = 5.25f;
        report::ReportEngine withLf;
        PrintShown(withLf, false);
        row.sngLf = lf;
        for (const auto& page : withLf.Pages().pages)
          for (const std::string& n : SummaryTableFaults(page)) ADD_FAILURE() << "type " << type << " with Lf: " << n;
      }
      if (m.code != 2) break;  // the steel types of SEEE differ in method type
    }
  }
  for (int16_t want : {0, 1, 2, 3, 4, 5, 8, 10, 11, 12, 15, 17, 18, 20, 21, 22, 23}) EXPECT_TRUE(done.count(want)) << want;
}

// The chapters of the methods whose routines convert a gravitational case
// (SSL-CE, QSA, SSL-M, SSL-P, RSI, wedge) designed in gravitational units,
// as pictures: their Td and friction stand in the units their formulas name.
// The plain method's pages are all kept, the gravitational units of the
// pages every method shares.
TEST_F(ReportPagesTest, GravitationalMethodChaptersAsPictures) {
  const std::set<std::string> own = OwnForms();
  ASSERT_TRUE(reporttest::UseDesigningCatalogue());
  anchor.Set_pintUnit(0);
  std::set<int16_t> done;
  for (const enginetest::MethodSel& m : std::vector<enginetest::MethodSel>{
           {1, 1, {0}}, {1, 7, {0}}, {1, 20, {0}}, {1, 15, {0, 1}}, {1, 16, {0, 1}}, {1, 17, {0, 1}}, {1, 19, {0, 1}}}) {
    int16_t shown = 0;
    for (float pr : {40.0f, 15.0f, 6.0f}) {  // tf/m
      typANCINF a = enginetest::SlopeCase();
      a.sngGRest = {pr, 0};
      a.sngGrade = 30;
      a.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
      enginetest::SelectTendons(a, m, 1);
      a.usrTENDON[0].strAncName = "工法";
      if ((shown = Design(a)) > 0) break;
    }
    ASSERT_GT(shown, 0) << m.me;
    const int16_t type = basCal::g.usrCalRow[static_cast<size_t>(shown - 1)].intCalType;
    done.insert(type);
    morlak::g.PosCheckNo = shown;
    morlak::g.SelectType = 1;
    ASSERT_EQ(basReport::ComponentInput().unit, 0);
    report::ReportEngine e;
    ASSERT_GT(PrintShown(e, false), 0) << type;
    const auto& pl = e.Pages();
    for (size_t i = 0; i < pl.pages.size(); ++i) {
      bool method = type == 0;
      for (const auto& f : pl.pages[i].forms)
        method = method || f.formName.starts_with("SSLHakai") || f.formName.starts_with("SSLHeisoku") ||
                 f.formName.starts_with("SSLKousoku") || f.formName.starts_with("QSA") ||
                 f.formName.starts_with("RSI_La") || f.formName.starts_with("KUSABI_La");
      if (!method) continue;
      const std::string name = "grav-type" + std::to_string(type) + "-p" + std::to_string(i + 1) + ".png";
      const auto path = testsupport::PicturePath(name);
      ASSERT_TRUE(report::SavePagePng(pl, static_cast<int>(i), QString::fromStdString(path.string()), 80)) << name;
      for (const std::string& n : NarrowedFields(pl.pages[i], own)) ADD_FAILURE() << name << ": " << n;
    }
  }
  anchor.Set_pintUnit(1);
  for (int16_t want : {0, 4, 17, 18, 20, 22, 23}) EXPECT_TRUE(done.count(want)) << want;
}

// The policy page of the building standard, which names no anchor rank, as
// a picture.
TEST_F(ReportPagesTest, BuildingStandardPolicyPageAsPicture) {
  const std::set<std::string> own = OwnForms();
  ASSERT_TRUE(reporttest::UseDesigningCatalogue());
  int16_t shown = 0;
  for (float pr : {400.0f, 150.0f, 60.0f}) {
    typANCINF a = enginetest::SlopeCase(pr);
    a.sngGrade = 30;
    enginetest::SelectTendons(a, {1, 1, {0}}, 1);
    a.usrTENDON[0].strAncName = "工法";
    if ((shown = Design(a)) > 0) break;
  }
  ASSERT_GT(shown, 0);
  morlak::g.PosCheckNo = shown;
  morlak::g.SelectType = 1;
  // the designed row reported under the building standard
  morlak::g.usrAnc.bytAssType = 1;
  morlak::g.usrAnc.usrCond[1].sngStrsFri = 0.4f;  // N/mm2
  report::ReportEngine e;
  const int16_t pages = PrintShown(e, false);
  morlak::g.usrAnc.bytAssType = 0;
  ASSERT_GT(pages, 0);
  const auto& pl = e.Pages();
  int pictures = 0;
  for (size_t i = 0; i < pl.pages.size(); ++i) {
    if (pl.pages[i].FormsNamed("共通D.jfm").empty()) continue;
    const std::string name = "building-p" + std::to_string(i + 1) + ".png";
    ASSERT_TRUE(report::SavePagePng(pl, static_cast<int>(i), QString::fromStdString(testsupport::PicturePath(name).string()), 80));
    for (const std::string& n : NarrowedFields(pl.pages[i], own)) ADD_FAILURE() << name << ": " << n;
    ++pictures;
  }
  EXPECT_EQ(pictures, 1);
}

// The result list of a case with two tendon entries over many angles, in
// both unit systems, without and with free lengths: every page as a
// picture, no value of a line squeezed into its column.
TEST_F(ReportPagesTest, ResultListPagesAsPictures) {
  ASSERT_TRUE(reporttest::UseDesigningCatalogue());
  const std::set<std::string> list = {"一覧C-11.jfm", "一覧C-12.jfm", "一覧C-21.jfm", "一覧C-22.jfm", "一覧C-3.jfm"};
  for (const int16_t unit : {int16_t{1}, int16_t{0}}) {
    anchor.Set_pintUnit(unit);
    typANCINF a = enginetest::SlopeCase();
    a.sngGIncInt = 1;  // 36 angles of two steel types: three list pages
    if (unit == 0) {
      a.sngGRest = {30.0f, 0};  // tf/m
      a.usrCond[0].sngResFri = 5.1f;  // kgf/cm2
    }
    ASSERT_GT(Design(a), 0) << unit;
    auto& rows = basCal::g.usrCalRow;
    ASSERT_GT(rows.size(), 63u);
    for (const bool withLf : {false, true}) {
      if (withLf)
        for (size_t i = 0; i < rows.size(); i += 2) rows[i].sngLf = 12.25f;
      auto in = basReport::ComponentInput();
      basReport::ReportState st;
      st.intReportMode = 1;
      st.intZoom = 100;
      report::ReportEngine e;
      basReport::PrintList(in, st, e, 0);
      const auto& pl = e.Pages();
      ASSERT_EQ(static_cast<int16_t>(pl.pages.size()), st.intListPages);
      for (size_t i = 0; i < pl.pages.size(); ++i) {
        const std::string name = std::string(unit == 0 ? "grav-" : "si-") + (withLf ? "lf-" : "") + "list-p" +
                                 std::to_string(i + 1) + ".png";
        const auto path = testsupport::PicturePath(name);
        ASSERT_TRUE(report::SavePagePng(pl, static_cast<int>(i), QString::fromStdString(path.string()), 80)) << name;
        for (const std::string& n : NarrowedFields(pl.pages[i], list)) ADD_FAILURE() << name << ": " << n;
      }
    }
  }
  anchor.Set_pintUnit(1);
}

// OK of the output dialog with KORVEL18_PRINT_PDF naming the file: the
// pages of the PDF written, -1 when there is none.
int PrintToPdf(reportwin::cdlgLength& d, const std::string& name) {
  const auto pdf = testsupport::PicturePath(name);
  std::filesystem::remove(pdf);
  setenv("KORVEL18_PRINT_PDF", pdf.string().c_str(), 1);
  ft::Click(d.OKButton);
  unsetenv("KORVEL18_PRINT_PDF");
  QFile f(QString::fromStdString(pdf.string()));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = f.readAll();
  if (!bytes.startsWith("%PDF")) return -1;
  return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "));
}

TEST_F(ReportPagesTest, WholeReportPrintedFromTheDialogToThePdf) {
  typANCINF a = enginetest::SlopeCase();
  // the SSL-CE method: a selection document and the three pages of its own
  enginetest::SelectTendons(a, {1, 7, {0}}, 1);
  a.usrTENDON[0].strAncName = "SSL永久アンカー（CE型）";
  morlak::g.PosCheckNo = Design(a);
  ASSERT_GT(morlak::g.PosCheckNo, 0);
  morlak::g.pintDlgMode = 1;  // print
  morlak::g.SelectType = 2;   // the adopted method: both documents ticked
  report::InstallQtOutputHost();
  reportwin::cdlgLength d;
  d.Load(0, 0);
  EXPECT_TRUE(d.CheckAncReport->isChecked());
  EXPECT_TRUE(d.CheckCalcReport->isChecked());
  const int pages = PrintToPdf(d, "anchor-report.pdf");
  const int16_t total = basReport::State().intTotalPages;
  EXPECT_GE(total, 9);
  EXPECT_EQ(report::QtOutputHost::LastPrintedPages(), total);
  EXPECT_EQ(pages, total);

  // The selection document cleared: two pages fewer.
  d.Load(0, 0);
  d.CheckAncReport->setChecked(false);
  EXPECT_EQ(PrintToPdf(d, "anchor-report-without-selection.pdf"), total - 2);
  EXPECT_EQ(basReport::State().intTotalPages, total - 2);
}

TEST_F(ReportPagesTest, SampleProjectReportPrintedFromTheDialogToThePdf) {
  // The delivered sample project, designed, its first designed row printed
  // with the documents the dialog offers. A copy of its own: the delivered
  // file may be read-only for the user, which the opening says.
  testsupport::TempDir dir;
  const std::filesystem::path sample = dir.Path() / "slope-anchor-sample.kw18";
  std::filesystem::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", sample);
  frmMainMenuCore w;
  ASSERT_TRUE(w.Load_AncFile(sample.string()));
  morlak::g.PosCheckNo = Design(ProjectState::Current().p.MainAncInf);
  ASSERT_GT(morlak::g.PosCheckNo, 0);
  morlak::g.pintDlgMode = 1;
  morlak::g.SelectType = 2;
  report::InstallQtOutputHost();
  reportwin::cdlgLength d;
  d.Load(0, 0);
  const int pages = PrintToPdf(d, "sample-report.pdf");
  // the standard method has no selection document: the calculation report
  // alone, without a word while the box is as it opened
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(basCal::g.usrCalRow[static_cast<size_t>(morlak::g.PosCheckNo - 1)].intCalType, 0);
  EXPECT_GE(pages, 6);
  EXPECT_EQ(pages, basReport::State().intTotalPages);
  EXPECT_EQ(report::QtOutputHost::LastPrintedPages(), pages);
  {
    // the user ticks the document again: told once, the same report printed
    reportwin::cdlgLength again;
    again.Load(0, 0);
    ft::Click(again.CheckAncReport);
    ft::Click(again.CheckAncReport);
    ASSERT_TRUE(again.CheckAncReport->isChecked());
    ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(PrintToPdf(again, "sample-report-ticked.pdf"), pages);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("選択されたアンカーにはテンドン選定書がありません。")));
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.endsWith(QStringLiteral("アンカーの設計計算報告書のみを出力します。")));
  }
  // its pages as pictures, to be seen beside the Word document's
  if (testsupport::KeepingPictures() && std::system("command -v pdftoppm >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("pdftoppm -r 50 -png '" + testsupport::PicturePath("sample-report.pdf").string() + "' '" +
                           testsupport::PicturePath("printed").string() + "'")
                              .c_str()),
              0);
  }
}
