// The steel-wale report from the wale results window: preview, print (to a
// PDF here) and Word; the report buttons wait for a chosen section, the list
// buttons do not. Set WALE_PNG_DIR to keep the pictures, the PDF and the
// Word document.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <cstdlib>
#include <filesystem>

#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/WaleReports.h"
#include "reaction/wale/WaleWindows.h"

namespace ft = forms::testing;

namespace {

std::string OutDir(const testsupport::TestProgramFolder& prog) {
  const char* d = std::getenv("WALE_PNG_DIR");
  return d ? std::string(d) : prog.Path().string();
}

int Run(const std::string& cmd) { return std::system(cmd.c_str()); }

struct WaleReportWindows : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  ft::ScriptSession script;
  std::string dir;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    vandra::DataInit();
    basKikaku::DataInit();
    han.MainEXEPath(prog.Path().string() + "/");
    han.DataPath(prog.Path().string() + "/HanData\\");
    han.DataInit(rec, rec2);
    han.SIunit(true);
    hanwindows::Install();
    rec.AlfaLimit1 = 0;
    rec.AlfaLimit2 = 45;
    rec.Chikumei = "北地区";
    rec.Sokusenmei = "No.3";
    rec.Bikou = "土留めアンカー";
    // One span l 3 m, overhangs 0.5 m, bracket spacing 1 m, Td 120 kN at 0 degrees, d3 300.
    rec.KH_Td = 120;
    rec.KH_ln = 1;
    rec.KH_l = 3;
    rec.KH_ll = rec.KH_lr = 0.5f;
    rec.KH_LB = 1;
    rec.KH_alfa = 0;
    rec.KH_d3 = 300;
    dir = OutDir(prog);
  }
  void TearDown() override {
    walereports::SetWordTarget({});
    unsetenv("KORVEL18_PRINT_PDF");
  }
  // Runs fn in the results window after the conditions' "計算".
  template <class Fn>
  void InResults(Fn fn) {
    ft::OnNextModal([&](QWidget* cond) {
      ft::OnNextModal([&](QWidget* res) {
        fn(res);
        ft::Click(res, "cmdKHRES1_27");
      });
      ft::Click(cond, "cmdButton(0)");
      ft::Click(cond, "cmdButton(2)");
    });
    bool ok = false;
    han.ExecCalcKH(rec, rec2, ok);
  }
};

void Tick300(QWidget* res) {
  auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
  int row = 0;
  for (int r = 1; r <= grid->MaxRows(); ++r)
    if (grid->GetText(4, r) == "300" && grid->GetText(5, r) == "300") row = r;
  ASSERT_GT(row, 0);
  grid->SetText(1, row, "1");
  grid->ButtonClicked(1, row, 1);
}

TEST_F(WaleReportWindows, PreviewPrintAndWordOfTheChosenSection) {
  const std::string pdf = dir + "/wale-report.pdf";
  const std::string docx = dir + "/wale-report.docx";
  std::filesystem::remove(pdf);
  std::filesystem::remove(docx);
  int previewPages = 0, listPages = 0;
  InResults([&](QWidget* res) {
    EXPECT_FALSE(ft::ChildAs<QWidget>(res, "cmdKHRES1_26(1)")->isEnabled());
    EXPECT_TRUE(ft::ChildAs<QWidget>(res, "cmdKHRES1_25(1)")->isEnabled());
    // The list works without a chosen section: its first page and the list page.
    ft::OnNextModal([&](QWidget* pv) {
      auto* v = dynamic_cast<report::PreviewWindow*>(pv);
      ASSERT_NE(v, nullptr);
      listPages = static_cast<int>(v->JiveViewCtrl1->Pages().pages.size());
      report::SavePagePng(v->JiveViewCtrl1->Pages(), 1, QString::fromStdString(dir + "/wale-list-page2.png"), 72);
      pv->close();
    });
    ft::Click(res, "cmdKHRES1_25(1)");
    Tick300(res);
    ASSERT_TRUE(ft::ChildAs<QWidget>(res, "cmdKHRES1_26(1)")->isEnabled());
    ft::OnNextModal([&](QWidget* pv) {
      auto* v = dynamic_cast<report::PreviewWindow*>(pv);
      ASSERT_NE(v, nullptr);
      previewPages = static_cast<int>(v->JiveViewCtrl1->Pages().pages.size());
      forms::RenderToPng(pv, QString::fromStdString(dir + "/frmPreview-wale.png"));
      pv->close();
    });
    ft::Click(res, "cmdKHRES1_26(1)");
    setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
    ft::Click(res, "cmdKHRES1_26(0)");
    walereports::SetWordTarget({docx.c_str(), false});
    ft::Click(res, "cmdKHRES1_26(2)");
    EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
  });
  EXPECT_EQ(listPages, 2);
  EXPECT_EQ(previewPages, 9);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Run("pdfinfo '" + pdf + "' | grep -q '^Pages: *9$'"), 0);
  const std::string txt = prog.Path().string() + "/wale.txt";
  ASSERT_EQ(Run("pdftotext -layout '" + pdf + "' '" + txt + "'"), 0);
  const std::string text = testsupport::ReadAll(txt);
  // Td 120 on 3 m with n = m: w = 60 * 2 / 4 = 30 kN/m, M = 30.00 kN m; the 300 x 300 passes.
  for (const char* s : {"120.0", "30.00", "等分布荷重", "北地区", "できる。"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Word: LibreOffice opens the document; nothing of a placeholder is left.
  ASSERT_TRUE(std::filesystem::exists(docx));
  const std::string lo = prog.Path().string() + "/lo";
  ASSERT_EQ(Run("cd '" + prog.Path().string() + "' && HOME='" + prog.Path().string() +
                "' soffice -env:UserInstallation=file://" + lo + " --headless --convert-to pdf --outdir '" +
                prog.Path().string() + "' '" + docx + "' >/dev/null 2>&1"),
            0);
  const std::string wpdf = prog.Path().string() + "/wale-report.pdf";
  ASSERT_EQ(Run("pdftotext -layout '" + wpdf + "' '" + txt + "'"), 0);
  const std::string wtext = testsupport::ReadAll(txt);
  EXPECT_EQ(wtext.find('#'), std::string::npos) << wtext;
  for (const char* s : {"120.0", "30.00", "できる。"}) EXPECT_NE(wtext.find(s), std::string::npos) << s;
  if (std::getenv("WALE_PNG_DIR"))
    Run("cp '" + wpdf + "' '" + dir + "/wale-report-word.pdf'");
}

}  // namespace
