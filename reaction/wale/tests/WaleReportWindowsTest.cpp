// The steel-wale report from the wale results window: preview, print (to a
// PDF here) and Word; the report buttons wait for a chosen section, the list
// buttons do not. The pictures, the PDF and the Word document are kept under
// KORVEL18_PNG_DIR when it is set.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include <QtCore/QFileInfo>

#include "platform/system/Desktop.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/WaitWindow.h"
#include "platform/forms/grid/Grid.h"
#include "platform/report/ReportView.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/WaleReports.h"
#include "reaction/wale/WaleWindows.h"
#include "reaction/wale/tests/WaleChainInputs.h"

namespace ft = forms::testing;

namespace {

int Shell(const std::string& cmd) { return std::system(cmd.c_str()); }

// The next Word document is saved as that file (the save dialog answered).
walereports::WordTarget WordFile(const std::string& path, std::function<void(forms::WaitWindow&)> onWait = {}) {
  ft::ScriptFileDialog({QString::fromStdString(path)});
  walereports::WordTarget t;
  t.onWait = std::move(onWait);
  return t;
}

struct WaleReportWindows : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  ft::ScriptSession script;
  std::string dir;
  std::vector<std::string> opened;  // documents handed to the desktop

  void SetUp() override {
    sys::SetDocumentOpener([this](const std::string& p) {
      opened.push_back(p);
      return true;
    });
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
    dir = testsupport::PictureFolder().string();
  }
  void TearDown() override {
    sys::SetDocumentOpener({});
    walereports::SetWordTarget({});
    unsetenv("KORVEL18_PRINT_PDF");
  }
  // The text of a PDF (pdftotext, layout kept).
  std::string PdfText(const std::string& pdf) {
    const std::string txt = prog.Path().string() + "/pdf.txt";
    if (Shell("pdftotext -layout '" + pdf + "' '" + txt + "'") != 0) return {};
    return testsupport::ReadAll(txt);
  }
  // The text of a Word document as LibreOffice opens it (converted to PDF,
  // kept as name-word.pdf beside the pictures); empty when it does not open.
  std::string WordText(const std::string& docx, const std::string& name) {
    const std::string root = prog.Path().string();
    if (Shell("cd '" + root + "' && HOME='" + root + "' soffice -env:UserInstallation=file://" + root +
              "/lo --headless --convert-to pdf --outdir '" + root + "/word' '" + docx + "' >/dev/null 2>&1") != 0)
      return {};
    const std::string wpdf = root + "/word/" + name + ".pdf";
    testsupport::KeepCopy(wpdf, name + "-word.pdf");
    return PdfText(wpdf);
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
  // Runs inBrackets in the bracket results window with both brackets
  // chosen, then inPedestal in the pedestal window with its inputs entered;
  // pick chooses the wale section, brackets and pedestal enter the bracket
  // and pedestal conditions.
  template <class Br2, class Br3>
  void InPedestal(Br2 inBrackets, Br3 inPedestal, const std::function<void(QWidget*)>& pick = Tick300,
                  const std::function<void(QWidget*)>& brackets = walechain::EnterBracketConditions,
                  const std::function<void(QWidget*)>& pedestal = walechain::EnterPedestal);
  static void Tick300(QWidget* res);
};

template <class Br2, class Br3>
void WaleReportWindows::InPedestal(Br2 inBrackets, Br3 inPedestal, const std::function<void(QWidget*)>& pick,
                                   const std::function<void(QWidget*)>& brackets,
                                   const std::function<void(QWidget*)>& pedestal) {
  InResults([&](QWidget* res) {
    pick(res);
    ft::OnNextModal([&](QWidget* br1) {
      brackets(br1);
      ft::OnNextModal([&](QWidget* br2) {
        // Angle brackets: the first section for both (plates have nothing to choose).
        if (auto* sg = ft::ChildAs<forms::Grid>(br2, "grdBRRes1"); sg->isVisibleTo(br2)) {
          ASSERT_GE(sg->MaxRows(), 1);
          sg->ButtonClicked(12, 1, 1);
          sg->ButtonClicked(8, 1, 1);
        }
        inBrackets(br2);
        ft::OnNextModal([&](QWidget* br3) {
          pedestal(br3);
          inPedestal(br3);
          ft::Click(br3, "cmdBR3_37");
        });
        ft::Click(br2, "cmdCalcDaiza");
        ft::Click(br2, "cmdClose");
      });
      ft::Click(br1, "cmdBR1_15");
      ft::Click(br1, "CmdOK");
    });
    ft::Click(res, "cmdKHRES1_24");
  });
}

void WaleReportWindows::Tick300(QWidget* res) {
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
      EXPECT_TRUE(report::SavePagePng(v->JiveViewCtrl1->Pages(), 1,
                                      QString::fromStdString(testsupport::PicturePath("wale-list-page2.png").string()), 110));
      pv->close();
    });
    ft::Click(res, "cmdKHRES1_25(1)");
    Tick300(res);
    ASSERT_TRUE(ft::ChildAs<QWidget>(res, "cmdKHRES1_26(1)")->isEnabled());
    ft::OnNextModal([&](QWidget* pv) {
      auto* v = dynamic_cast<report::PreviewWindow*>(pv);
      ASSERT_NE(v, nullptr);
      previewPages = static_cast<int>(v->JiveViewCtrl1->Pages().pages.size());
      EXPECT_TRUE(report::SavePagePng(v->JiveViewCtrl1->Pages(), 0,
                                      QString::fromStdString(testsupport::PicturePath("wale-report-page1.png").string()), 110));
      EXPECT_TRUE(testsupport::RenderPicture(pv, "frmPreview-wale.png"));
      pv->close();
    });
    ft::Click(res, "cmdKHRES1_26(1)");
    setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
    ft::Click(res, "cmdKHRES1_26(0)");
    walereports::SetWordTarget(WordFile(docx));
    ft::Click(res, "cmdKHRES1_26(2)");
    EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
  });
  EXPECT_EQ(listPages, 2);
  EXPECT_EQ(previewPages, 9);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Shell("pdfinfo '" + pdf + "' | grep -q '^Pages: *9$'"), 0);
  const std::string text = PdfText(pdf);
  // Td 120 on 3 m with n = m: w = 60 * 2 / 4 = 30 kN/m, M = 30.00 kN m; the 300 x 300 passes.
  for (const char* s : {"120.0", "30.00", "等分布荷重", "北地区", "できる。"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // Word: LibreOffice opens the document; nothing of a placeholder is left.
  ASSERT_TRUE(std::filesystem::exists(docx));
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("鋼製腹起こし計算書.docx"));
  EXPECT_EQ(opened, (std::vector<std::string>{docx}));
  const std::string wtext = WordText(docx, "wale-report");
  ASSERT_FALSE(wtext.empty());
  EXPECT_EQ(wtext.find('#'), std::string::npos) << wtext;
  for (const char* s : {"120.0", "30.00", "できる。"}) EXPECT_NE(wtext.find(s), std::string::npos) << s;
}

// Cancel in the wait window stops the Word output: no document is written
// and the request ends as if it had not been made.
TEST_F(WaleReportWindows, WordOutputCancelledInTheWaitWindow) {
  const std::string docx = dir + "/cancelled.docx";
  std::filesystem::remove(docx);
  bool waited = false;
  InResults([&](QWidget* res) {
    Tick300(res);
    walereports::SetWordTarget(WordFile(docx, [&](forms::WaitWindow& w) {
      waited = w.IsShown();
      w.PressCancel();
    }));
    ft::Click(res, "cmdKHRES1_26(2)");
    EXPECT_TRUE(res->isEnabled());
  });
  EXPECT_TRUE(waited);
  EXPECT_FALSE(std::filesystem::exists(docx));
  EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
}

// A template missing in the middle of the report (the load model, the
// second page): the output is abandoned with the library's text of what it
// could not read, nothing is written and nothing opened, though the
// templates after it were read.
TEST_F(WaleReportWindows, AMissingTemplateAbandonsTheWordOutput) {
  const std::string docx = (prog.Path() / "missing.docx").string();
  ASSERT_TRUE(std::filesystem::remove(prog.Path() / "HanData/form/O111_1.docx"));
  InResults([&](QWidget* res) {
    Tick300(res);
    ft::ScriptMsgBox({forms::vbOK});
    walereports::SetWordTarget(WordFile(docx));
    ft::Click(res, "cmdKHRES1_26(2)");
    EXPECT_TRUE(res->isEnabled());
  });
  const auto& shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("テンプレート O111_1.doc が読めません"))) << shown[0].text.toStdString();
  EXPECT_EQ(shown[0].icon, forms::vbExclamation);
  EXPECT_FALSE(std::filesystem::exists(docx));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
}

// A folder that does not exist (typed into the save dialog): the request
// says so, shows no wait window and writes nothing.
TEST_F(WaleReportWindows, AWordFolderThatDoesNotExistIsReported) {
  const std::filesystem::path folder = prog.Path() / "gone";
  bool waited = false;
  InResults([&](QWidget* res) {
    Tick300(res);
    ft::ScriptMsgBox({forms::vbOK});
    walereports::SetWordTarget(WordFile((folder / "report.docx").string(), [&](forms::WaitWindow&) { waited = true; }));
    ft::Click(res, "cmdKHRES1_26(2)");
    EXPECT_TRUE(res->isEnabled());
  });
  const auto& shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].text.contains(QStringLiteral("がありません。"))) << shown[0].text.toStdString();
  EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(folder.string()))) << shown[0].text.toStdString();
  EXPECT_FALSE(waited);
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(opened.empty());
}

// The list prints exactly the sections the grid shows: with the OUT sections
// hidden the 200 x 100 is neither listed nor printed.
TEST_F(WaleReportWindows, ListPrintsExactlyTheGridRows) {
  struct Listed {
    int gridRows = 0, printedRows = 0;
    std::vector<std::string> printedH, gridH;
  };
  const auto listOf = [](QWidget* res) {
    Listed l;
    auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
    l.gridRows = grid->MaxRows();
    for (int r = 1; r <= l.gridRows; ++r) l.gridH.push_back(grid->GetText(4, r) + "x" + grid->GetText(5, r));
    ft::OnNextModal([&](QWidget* pv) {
      auto* v = dynamic_cast<report::PreviewWindow*>(pv);
      ASSERT_NE(v, nullptr);
      const report::PageList& pages = v->JiveViewCtrl1->Pages();
      ASSERT_EQ(pages.pages.size(), 2u);
      for (int i = 1;; ++i) {
        const std::string* h = pages.pages[1].Field("OI_1.jfm", "H_" + std::to_string(i));
        const std::string* b = pages.pages[1].Field("OI_1.jfm", "B_" + std::to_string(i));
        if (!h || !b) break;
        l.printedH.push_back(*h + "x" + *b);
        ++l.printedRows;
      }
      pv->close();
    });
    ft::Click(res, "cmdKHRES1_25(1)");
    return l;
  };
  Listed all, shown;
  InResults([&](QWidget* res) {
    all = listOf(res);
    ft::ChildAs<QCheckBox>(res, "chkKHOut")->click();
    shown = listOf(res);
  });
  EXPECT_EQ(all.gridRows, 10);
  EXPECT_EQ(all.printedRows, 10);
  EXPECT_EQ(all.printedH, all.gridH);
  EXPECT_EQ(shown.gridRows, 9);
  EXPECT_EQ(shown.printedRows, 9);
  EXPECT_EQ(shown.printedH, shown.gridH);
  EXPECT_EQ(std::count(all.printedH.begin(), all.printedH.end(), "200x100"), 1);
  EXPECT_EQ(std::count(shown.printedH.begin(), shown.printedH.end(), "200x100"), 0);
}

// Pages of the preview that a report button opens after the report choice
// (option, or cancel when option < 0); -1 when no preview opened.
int PreviewAfterChoice(QWidget* w, const char* button, const char* dialog, int option, QString* title = nullptr,
                       QString* caption = nullptr, const std::string& png = {}) {
  int pages = -1;
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(d->objectName(), QString::fromUtf8(dialog));
    EXPECT_TRUE(testsupport::RenderPicture(d, QString::fromUtf8(dialog) + ".png"));
    if (title) *title = d->windowTitle();
    const QString opt = QString::fromUtf8(dialog) == QStringLiteral("frmBR4") ? "optBR4" : "optBR5";
    const QString print = opt == "optBR4" ? "cmdBR4_40" : "cmdBR5_43";
    const QString cancel = opt == "optBR4" ? "cmdBR4_41" : "cmdBR5_44";
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(d, (opt + "(0)").toUtf8().constData())->isChecked());
    if (caption) *caption = ft::ChildAs<QPushButton>(d, print.toUtf8().constData())->text();
    if (option < 0) {
      ft::Click(d, cancel.toUtf8().constData());
      return;
    }
    ft::ChildAs<QRadioButton>(d, (opt + QStringLiteral("(%1)").arg(option)).toUtf8().constData())->click();
    ft::OnNextModal([&](QWidget* pv) {
      auto* v = dynamic_cast<report::PreviewWindow*>(pv);
      if (v) {
        pages = static_cast<int>(v->JiveViewCtrl1->Pages().pages.size());
        if (!png.empty()) {
          EXPECT_TRUE(report::SavePagePng(v->JiveViewCtrl1->Pages(), 0, QString::fromStdString(png), 72));
        }
      }
      pv->close();
    });
    ft::Click(d, print.toUtf8().constData());
  });
  ft::Click(w, button);
  return pages;
}

// Both report choices are small fixed dialogs (no minimise or maximise box,
// no resizing), wide enough for their titles, the Word one too, beside the
// title bar's buttons.
TEST_F(WaleReportWindows, ReportChoicesAreFixedAndShowTheirTitlesWhole) {
  for (int16_t mode : {1, 2}) {
    walereports::frmBR4 d4(mode, nullptr);
    walereports::frmBR5 d5(mode, nullptr);
    for (QDialog* d : {static_cast<QDialog*>(&d4), static_cast<QDialog*>(&d5)}) {
      d->show();
      const std::string name = d->objectName().toStdString() + " " + std::to_string(mode);
      EXPECT_GT(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle()) + 100) << name;
      // The window manager offers only the buttons the hints name.
      EXPECT_TRUE(d->windowFlags() & Qt::CustomizeWindowHint) << name;
      EXPECT_FALSE(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
      EXPECT_EQ(d->minimumSize(), d->maximumSize()) << name;
      d->hide();
    }
  }
}

TEST_F(WaleReportWindows, BracketAndPedestalReportsThroughTheirChoices) {
  const std::string pdf = dir + "/pedestal-report.pdf";
  const std::string docx = dir + "/pedestal-report.docx";
  std::filesystem::remove(pdf);
  std::filesystem::remove(docx);
  QString title4, caption4, title5, caption5;
  int bracketAlone = 0, bracketCancelled = 0, pedestalAlone = 0;
  InPedestal(
      [&](QWidget* br2) {
        vandra::g.PrintPageNoFlag = true;
        bracketCancelled = PreviewAfterChoice(br2, "cmdPrintout(1)", "frmBR4", -1);
        EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
        bracketAlone = PreviewAfterChoice(br2, "cmdPrintout(1)", "frmBR4", 1, &title4, &caption4);
        EXPECT_EQ(vandra::g.Wale.HaraReportKind, 2);
      },
      [&](QWidget* br3) {
        // h3 200 is below 207.0 (sqrt(3 x 18e6 / (140 x 9))) and t2 40 below the bending
        // thickness: the report asks first; Cancel outputs nothing.
        ft::ScriptMsgBox({forms::vbCancel});
        ft::Click(br3, "cmdBR3_36(1)");
        ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
        const auto& q = forms::testing::ShownMsgBoxes()[0];
        EXPECT_EQ(q.title, QStringLiteral("入力条件エラー"));
        EXPECT_TRUE(q.text.endsWith(QStringLiteral("計算を続けますか？")));
        EXPECT_EQ(vandra::g.Wale.HaraReportKind, 2);
        ft::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
        pedestalAlone = PreviewAfterChoice(br3, "cmdBR3_36(1)", "frmBR5", 1, nullptr, nullptr,
                                           dir + "/pedestal-page1.png");
        EXPECT_EQ(vandra::g.Wale.HaraReportKind, 4);
        // Print to a PDF and write Word: the wale, bracket and pedestal reports.
        setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
        ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdBR5_43"); });
        ft::Click(br3, "cmdBR3_36(0)");
        walereports::SetWordTarget(WordFile(docx));
        ft::OnNextModal([&](QWidget* d) {
          title5 = d->windowTitle();
          caption5 = ft::ChildAs<QPushButton>(d, "cmdBR5_43")->text();
          ft::Click(d, "cmdBR5_43");
        });
        ft::Click(br3, "cmdBR3_36(2)");
        EXPECT_EQ(vandra::g.Wale.HaraReportKind, 3);
        EXPECT_EQ(vandra::g.Wale.HaraPrintFlag, 0);
      });
  vandra::g.PrintPageNoFlag = false;
  EXPECT_EQ(bracketCancelled, -1);
  EXPECT_EQ(title4, QStringLiteral("報告書の出力"));
  EXPECT_EQ(caption4, QStringLiteral("プレビュー"));
  // Angle brackets: conditions, loads with forces, chord and diagonal, for each; then the weld.
  EXPECT_EQ(bracketAlone, 7);
  // Model 0 with X = (100 - 50) / 2 = 25 > 0: conditions, heights, plate shear, plate bending.
  EXPECT_EQ(pedestalAlone, 4);
  EXPECT_EQ(title5, QStringLiteral("報告書(Microsoft Word)の出力"));
  EXPECT_EQ(caption5, QStringLiteral("作成"));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(Shell("pdfinfo '" + pdf + "' | grep -q '^Pages: *20$'"), 0);
  const std::string text = PdfText(pdf);
  // Tdx 120 kN at a = b = 300: M = 120 x 300 x 300 / 600 x 1000 = 18 000 000 N mm, SA = SB = 60 000 N.
  for (const char* s : {"18000000", "60000", "鋼製台座の設計", "７", "８"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  ASSERT_TRUE(std::filesystem::exists(docx));
  const std::string wtext = WordText(docx, "pedestal-report");
  ASSERT_FALSE(wtext.empty());
  EXPECT_EQ(wtext.find('#'), std::string::npos) << wtext;
  for (const char* s : {"18000000", "7 ． 鋼製台座の設計", "8 ． 支圧板の設計", "できる。"})
    EXPECT_NE(wtext.find(s), std::string::npos) << s;
}

}  // namespace

namespace {

// Ticks the section H x B in the wale results grid and gives the texts of
// its row (columns 4 to 18) and the six design forces then shown.
void TickSection(QWidget* res, const char* H, const char* B, std::vector<QString>& cells,
                 std::vector<QString>& forces) {
  auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
  int row = 0;
  for (int r = 1; r <= grid->MaxRows(); ++r)
    if (grid->GetText(4, r) == H && grid->GetText(5, r) == B) row = r;
  ASSERT_GT(row, 0);
  for (int c = 4; c <= 18; ++c) cells.push_back(QString::fromStdString(grid->GetText(c, row)));
  grid->SetText(1, row, "1");
  grid->ButtonClicked(1, row, 1);
  for (const char* l : {"lblKH7_21_3", "lblKH7_21_4", "lblKH7_21_5", "lblKH7_21_6", "lblKH7_21_7", "lblKH7_21_8"})
    forces.push_back(ft::ChildAs<QLabel>(res, l)->text());
}

// The wale, bracket and pedestal reports from the pedestal window, printed
// (to the PDF) and in Word; no question comes first.
void AllReports(QWidget* br3, const std::string& pdf, const std::string& docx) {
  setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
  ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdBR5_43"); });
  ft::Click(br3, "cmdBR3_36(0)");
  walereports::SetWordTarget(WordFile(docx));
  ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdBR5_43"); });
  ft::Click(br3, "cmdBR3_36(2)");
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
}

}  // namespace

namespace {

// Two spans of 3.0 m (overhangs 0.5 / 0.8 m, bracket spacing 1.5 m), Td 500
// kN at 20 degrees, d3 300, 1 mm allowance, on the table's largest H-beam
// 400 x 400 x 13 x 21, then through the brackets and the pedestal; every
// figure worked by hand from the formulas.
// Wale: d2 = 400 tan 20 = 145.59 -> 146, d1 = 77.0, L = 700, n = 277,
// m = 423; Th = 469.85, Tv = 171.01; w = 469.85 * 3 / 7.3 * 423 / 700 =
// 116.68 (upper), 76.41 (lower); M = w 3^2 / 8 = 131.27 / 85.96, S = 5 w 3 /
// 8 = 218.78 / 143.27; My = 1.5 / 4 * 171.01 = 64.13, Sy = 85.51. Corroded
// 398 x 398 x 11 x 19: Zx = 3016194, Zy = 1003726, Aw 3960, Af 15124 ->
// 43.6, 55.25, 92.4, 36.18, 5.66.
// Brackets, both 0 / 100 %, w 20, AB 450, BC 300 (= L - B, allowed), two
// brackets for the weight and two for the load: DB1 = DB2 = 420, theta =
// atan(300 / 450) = 33.7; wale weight 172 * 9.80665 / 1000 = 1.6867 kN/m,
// P1 = 1.6867 * 3 / 2 = 2.5; anchor load 500 sin 20 = 171.01, P2 = 85.5
// (lower), 0.0 (upper). Upper V = 2.5 * 420 / 450 = 2.3, chord 2.3 / tan
// 33.7 = 3.4, diagonal 4.1; lower V = 36960 / 450 = 82.1, chord 123.1,
// diagonal 148.0; diagonal 450 / cos 33.7 = 541. 100 x 100 x 10 (A 1900,
// ix 30.3): lambda 17.9 -> 140, chord 1.8, diagonal 2.2; 75 x 75 x 9 (A 1269,
// ix 22.5): lambda 24.0 -> 140 - 0.82 * 6 = 135.0, chord 97.1, diagonal
// 116.7. Weld on both sides, D 8 (throat 5), L' 275, shear alone: A = 2 * 5
// * 275 = 2750, S = 88.0, tau = 88000 / 2750 = 32.00 exactly its allowable
// 80 * 0.4 = 32.0 (OK); Z = 126042, M = 36960, sigma = 293.24,
// combined 294.99; required length 88000 / (32 * 5 * 2) = 275.0.
// Pedestal: P = 469.85, L 700, t1 12, a 300, b 400: f = 171.42857 (single),
// M = 80,545,715; RA = 268,486, RB = 201,364; h1 = 268486 / 1920 = 139.8,
// h2 = 104.9, h3 = sqrt(3 M / 1680 = 143831.63) = 379.3 (each entered at its
// least value). Plate model 0, Dr 100, G 160, D 50: X = 30.0, 2X + Dr = 160,
// 2 * 160 = 320 > pi Dr = 314, t2 shear = 500000 / (80 * 314) = 19.9 -> 20.0,
// u >= Dr + G / 2 = 180, bNet 130, M = 500 * 1000 / 2 * 30 = 7,500,000,
// t2 bending = sqrt(45e6 / (140 * 130)) = 49.73 -> 49.8.
TEST_F(WaleReportWindows, TwoSpansOnTheLargestHBeamThroughBracketsPedestalAndReports) {
  rec.KH_Td = 500;
  rec.KH_ln = 2;
  rec.KH_l = 3;
  rec.KH_ll = 0.5f;
  rec.KH_lr = 0.8f;
  rec.KH_LB = 1.5f;
  rec.KH_alfa = 20;
  rec.KH_d3 = 300;
  rec.KH_Sabishiro = 1;
  const std::string pdf = dir + "/two-spans.pdf";
  const std::string docx = dir + "/two-spans.docx";
  const std::string listDocx = dir + "/two-spans-list.docx";
  for (const std::string* f : {&pdf, &docx, &listDocx}) std::filesystem::remove(*f);
  std::vector<QString> waleRow, forces, bracketRows, weld, pedestal;
  const auto pick400 = [&](QWidget* res) {
    TickSection(res, "400", "400", waleRow, forces);
    EXPECT_TRUE(testsupport::RenderPicture(res, "two-spans-frmKHRes1.png"));
    walereports::SetWordTarget(WordFile(listDocx));
    ft::Click(res, "cmdKHRES1_25(2)");
  };
  const auto enterBrackets = [&](QWidget* br1) {
    auto* g = ft::ChildAs<forms::Grid>(br1, "SprdJyouken");
    g->SetFloat(3, 1, 100);
    for (int c = 2; c <= 3; ++c) {
      g->SetFloat(c, 2, 20);
      g->SetFloat(c, 3, 450);
      g->SetFloat(c, 6, 300);
    }
    g->SetFloat(2, 8, 2);
    g->SetFloat(2, 9, 2);
    ft::ChildAs<QRadioButton>(br1, "optBR1_1(1)")->click();
    ft::ChildAs<QRadioButton>(br1, "OptSyousa(1)")->click();
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_D")->UserEnter("8");
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_TauKeisuu")->UserEnter("0.4");
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_Yousetu")->UserEnter("275");
    for (const char* l : {"lblTanHantei", "LblYousetu(1)", "lblNodoatu", "lblBR1_4"})
      weld.push_back(ft::ChildAs<QLabel>(br1, l)->text());
    weld.push_back(QString::fromStdString(g->GetText(2, 7)));
    EXPECT_TRUE(testsupport::RenderPicture(br1, "two-spans-frmBR1.png"));
  };
  InPedestal(
      [&](QWidget* br2) {
        auto* sg = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
        ASSERT_EQ(sg->MaxRows(), 6);
        int r75 = 0, r100 = 0;
        for (int r = 1; r <= sg->MaxRows(); ++r) {
          if (sg->GetText(1, r) == "75") r75 = r;
          if (sg->GetText(1, r) == "100") r100 = r;
        }
        ASSERT_GT(r75 * r100, 0);
        for (int r : {r100, r75}) {
          QStringList cells;
          for (int c : {3, 4, 6, 9, 10, 11, 13, 14, 15}) cells << QString::fromStdString(sg->GetText(c, r));
          bracketRows.push_back(cells.join(' '));
        }
        sg->ButtonClicked(8, r100, 1);
        sg->ButtonClicked(12, r75, 1);
        EXPECT_TRUE(testsupport::RenderPicture(br2, "two-spans-frmBR2.png"));
      },
      [&](QWidget* br3) {
        for (auto [n, v] : {std::pair{"imnBR3_23", "12"}, {"imnBR3_24", "300"}, {"imnBR3_27", "139.8"},
                            {"imnBR3_28", "104.9"}, {"imnBR3_29", "379.3"}, {"imnBR3_32", "160"},
                            {"imnBR3_31", "100"}, {"imnBR3_33", "50"}, {"imnBR3_34", "180"}, {"imnBR3_35", "50"}})
          ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
        for (const char* l : {"lblBR3_27", "lblBR3_28", "lblBR3_29", "lblBR3_34", "lblBR3_35", "lblx"})
          pedestal.push_back(ft::ChildAs<QLabel>(br3, l)->text());
        EXPECT_TRUE(testsupport::RenderPicture(br3, "two-spans-frmBR3.png"));
        // Every height and the plate at their least values: no question, the reports go out.
        AllReports(br3, pdf, docx);
      },
      pick400, enterBrackets);
  // H B t1 t2 d1 d2 L n m, five stresses, W.
  EXPECT_EQ(waleRow, (std::vector<QString>{"400", "400", "13", "21", "77.0", "146", "700", "277", "423", "43.6",
                                           "55.25", "92.4", "36.18", "5.66", "172"}));
  EXPECT_EQ(forces, (std::vector<QString>{"131.27", "218.78", "85.96", "143.27", "64.13", "85.51"}));
  EXPECT_EQ(weld, (std::vector<QString>{QStringLiteral("τ ＝ 32.00 ≦ τa ＝ 32.0 ･･･ OK"), "(mm) (L'≧275.0)",
                                        QStringLiteral("( のど厚  α ＝ 5 (mm) )"), QStringLiteral("＝ 32.0"), "33.7"}));
  // t A ix, upper chord / diagonal / allowable, lower the same.
  EXPECT_EQ(bracketRows, (std::vector<QString>{"10 1900.0 30.3 1.8 2.2 140.0 64.8 77.9 140.0",
                                               "9 1269.0 22.5 2.7 3.3 135.0 97.1 116.7 135.0"}));
  EXPECT_EQ(pedestal, (std::vector<QString>{"(mm) (h1≧139.8)", "(mm) (h2≧104.9)", "(mm) (h3≧379.3)",
                                            "(mm) (u ≧180.0)", "(mm) (t2≧49.8)", "30.0"}));
  const auto& br = vandra::g.Wale.Br;
  EXPECT_FLOAT_EQ(br.ForceV[1], 82.1f);
  EXPECT_FLOAT_EQ(br.ForceChord[1], 123.1f);
  EXPECT_FLOAT_EQ(br.ForceDiag[1], 148.0f);
  EXPECT_FLOAT_EQ(br.DiagLen[1], 541);
  EXPECT_EQ(vandra::g.Wale.KD.M, 80545715);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  ASSERT_TRUE(std::filesystem::exists(docx));
  const std::string wtext = WordText(docx, "two-spans");
  EXPECT_EQ(wtext.find('#'), std::string::npos);
  for (const std::string* t : {&text, &wtext})
    for (const char* s : {"3016194", "1003726", "131.27", "218.78", "85.96", "143.27", "64.13", "85.51", "469.85",
                          "171.01", "116.68", "76.41", "37.34", "93.34", "24.45", "61.13", "43.6", "55.25", "92.4",
                          "36.18", "5.66", "3960", "15124", "1.6867", "82.1", "123.1", "148.0", "541", "17.9",
                          "24.0", "97.1", "116.7", "135.0", "126042", "2750", "36960", "293.24", "32.00",
                          "80545715", "268486", "201364", "139.8", "104.9", "379.3", "7500000", "49.8", "314"})
      EXPECT_NE(t->find(s), std::string::npos) << s << (t == &text ? " (printed)" : " (Word)");
  // The list: n and m computed, so d3 and no forces; the 400 x 400 row as in the grid.
  const std::string list = WordText(listDocx, "two-spans-list");
  for (const char* s : {"300", "-", "400", "13.0", "21.0", "146", "77.0", "277", "423", "43.6", "55.25", "92.4",
                        "36.18", "5.66"})
    EXPECT_NE(list.find(s), std::string::npos) << s << " (list)";
}


// A channel wale on piles under short-term stresses on plate brackets and a
// pedestal with the concentrated plate model at its allowable stress; every
// figure worked by hand from the formulas.
// Wale: piles 2.0 m apart, the anchor 0.8 m from the left (right 1.2 m), Td
// 200 kN at 5 degrees, d3 250, channel 300 x 90 x 9 x 13 (Zx 429, Zy 45.7
// cm3): d2 = 300 tan 5 = 26.25 -> 26, d1 = 112.0, L = 250 + 9 = 259, n =
// 4.5 + 112 = 116.5 -> 117, m = 142; Th = 199.24, Tv = 17.43; P = 199.24 *
// 142 / 259 = 109.24 (upper), 90.00 (lower); ab / l = 0.48: M = 52.44,
// 43.20, 8.37; S = 0.6 P = 65.54, 54.00, 10.46 (0.4 P = 43.70, 36.00, 6.97).
// Aw 274 * 9 = 2466, Af 2 * 13 * 90 = 2340: sigma 52.44e6 / 429000 = 122.24
// -> 122.3, tau 65540 / 2466 = 26.58, lower 43.20e6 / 429000 + 8.37e6 /
// 45700 = 283.85 -> 283.9 (over 210: OUT), 21.90, 4.48.
// Plate brackets 350 wide, 160 / 250 high, 12 thick, 50 / 50 %, w 10: DB1 =
// DB2 = 310; wale weight 38.1 * 9.80665 / 1000 = 0.3736 kN/m over 2 * 0.5 +
// 2.0 m: P1 = 1.1; anchor load 200 sin 5 / 2 = 8.72, P2 = 8.7; M = 9.8 * 310
// = 3038, S 9.8; upper Z = 12 * 160^2 / 6 = 51200, A 1920: 59.3, 5.1; lower
// Z 125000, A 3000: 24.3, 3.3. Weld on one side, D 6 (throat 4), L' 250:
// Z' = 4 * 250^2 / 6 = 41667, A' 1000, sigma 72.92, tau 9.80, combined
// 73.58 <= 120 * 1.0; least length sqrt(S^2 + sqrt(S^4 + (12 M k)^2)) /
// (sqrt 2 k), k = 0.48: 195.5. Leg range: plate 12 = pile 12, s = sqrt 24
// = 4.9: (4.9 <= D < 12.0).
// Pedestal: P 199.24, L 259, a 117, b 142, t1 9, short-term 210 / 120: f =
// 64.146721 (single), M = 12,780,593; RA = 109,236, RB = 90,004; h1 = 109236
// / 2160 = 50.6, h2 = 41.7, h3 = sqrt(3 M / 1890 = 20286.66) = 142.4.
// Concentrated plate, G 105, u 240, t2 25: M = 200000 * 105 / 4 =
// 5,250,000, S = 100,000, Z = 240 * 625 / 6 = 25,000, A 6000: sigma =
// 210.0, exactly its allowable (OK), tau 16.7; least thickness sqrt(6 M /
// (210 * 240)) = 25.0, the thickness entered.
TEST_F(WaleReportWindows, ChannelOnPilesWithPlateBracketsAndAPedestalAtItsAllowable) {
  rec.KH_Sayou = 1;
  rec.KH_Kouzai = 1;
  rec.KH_Kyoyou = 1;
  rec.KH_Td = 200;
  rec.KH_l = 2;
  rec.KH_ll = 0.8f;
  rec.KH_alfa = 5;
  rec.KH_d3 = 250;
  const std::string pdf = dir + "/piles.pdf";
  const std::string docx = dir + "/piles.docx";
  for (const std::string* f : {&pdf, &docx}) std::filesystem::remove(*f);
  std::vector<QString> waleRow, forces, bracket, plates, pedestal;
  const auto pickChannel = [&](QWidget* res) {
    TickSection(res, "300", "90", waleRow, forces);
    EXPECT_TRUE(testsupport::RenderPicture(res, "piles-frmKHRes1.png"));
  };
  const auto enterPlates = [&](QWidget* br1) {
    ft::ChildAs<QRadioButton>(br1, "OptBraket(1)")->click();
    auto* g = ft::ChildAs<forms::Grid>(br1, "SprdJyouken");
    for (int c = 2; c <= 3; ++c) {
      g->SetFloat(c, 1, 50);
      g->SetFloat(c, 2, 10);
      g->SetFloat(c, 3, 350);
      g->SetFloat(c, 6, c == 2 ? 160 : 250);
      g->SetFloat(c, 7, 12);
    }
    g->SetFloat(2, 8, 1);
    g->SetFloat(2, 9, 1);
    ft::ChildAs<QRadioButton>(br1, "optBR1_1(0)")->click();
    ft::ChildAs<QRadioButton>(br1, "OptSyousa(0)")->click();
    ft::ChildAs<QCheckBox>(br1, "ChkSameBC")->click();
    ft::ChildAs<forms::NumberBox>(br1, "imNKuiAtu")->UserEnter("12");
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_D")->UserEnter("6");
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_TauKeisuu")->UserEnter("1.0");
    ft::ChildAs<forms::NumberBox>(br1, "imNYoyuu")->UserEnter("0.50");
    for (const char* l : {"lblTanHantei", "LblYousetu(1)", "lblNodoatu", "LblKyakutyouSankou", "imTZentyou"})
      bracket.push_back(ft::ChildAs<QLabel>(br1, l)->text());
    EXPECT_TRUE(testsupport::RenderPicture(br1, "piles-frmBR1.png"));
  };
  InPedestal(
      [&](QWidget* br2) {
        auto* pg = ft::ChildAs<forms::Grid>(br2, "SpdBRPlate");
        for (int r = 1; r <= 2; ++r) {
          QStringList cells;
          for (int c = 1; c <= 7; ++c) cells << QString::fromStdString(pg->GetText(c, r));
          plates.push_back(cells.join(' '));
        }
        EXPECT_TRUE(testsupport::RenderPicture(br2, "piles-frmBR2.png"));
      },
      [&](QWidget* br3) {
        ft::ChildAs<QRadioButton>(br3, "OptPCalcType(2)")->click();
        for (auto [n, v] : {std::pair{"imnBR3_23", "9"}, {"imnBR3_24", "117"}, {"imnBR3_27", "50.6"},
                            {"imnBR3_28", "41.7"}, {"imnBR3_29", "142.4"}, {"imnBR3_32", "105"},
                            {"imnBR3_34", "240"}, {"imnBR3_35", "25"}})
          ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
        for (const char* l : {"lblBR3_27", "lblBR3_28", "lblBR3_29", "lblBR3_34", "lblBR3_35"})
          pedestal.push_back(ft::ChildAs<QLabel>(br3, l)->text());
        pedestal.push_back(QString::number(*ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->Value()));
        EXPECT_TRUE(testsupport::RenderPicture(br3, "piles-frmBR3.png"));
        AllReports(br3, pdf, docx);
      },
      pickChannel, enterPlates, [](QWidget*) {});
  // H B t1 t2 d1 d2 L n m, five stresses, W.
  EXPECT_EQ(waleRow, (std::vector<QString>{"300", "90", "9", "13", "112.0", "26", "259", "117", "142", "122.3",
                                           "26.58", "283.9", "21.90", "4.48", "38.1"}));
  EXPECT_EQ(forces, (std::vector<QString>{"52.44", "65.54", "43.20", "54.00", "8.37", "10.46"}));
  EXPECT_EQ(bracket, (std::vector<QString>{QStringLiteral("τ ＝ 73.58 ≦ τa ＝ 120.0 ･･･ OK"), "(mm) (L'≧195.5)",
                                           QStringLiteral("( のど厚  α ＝ 4 (mm) )"),
                                           QStringLiteral("(4.9 ≦ D ＜ 12.0)"), "3.00"}));
  // AB BC t, sigma and its allowable, tau and its allowable.
  EXPECT_EQ(plates, (std::vector<QString>{"350 160 12 59.3 210.0 5.1 120.0", "350 250 12 24.3 210.0 3.3 120.0"}));
  EXPECT_EQ(pedestal, (std::vector<QString>{"(mm) (h1≧50.6)", "(mm) (h2≧41.7)", "(mm) (h3≧142.4)", "(mm)",
                                            "(mm) (t2≧25.0)", "142"}));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  ASSERT_TRUE(std::filesystem::exists(docx));
  const std::string wtext = WordText(docx, "piles");
  EXPECT_EQ(wtext.find('#'), std::string::npos);
  for (const std::string* t : {&text, &wtext})
    for (const char* s : {"199.24", "17.43", "109.24", "90.00", "52.44", "65.54", "43.70", "43.20", "54.00", "36.00",
                          "8.37", "10.46", "6.97", "2466", "2340", "122.3", "26.58", "283.9", "21.90", "4.48",
                          "できない。", "8.72", "0.3736", "51200", "125000", "3038", "59.3", "24.3", "5.1", "3.3",
                          "41667", "72.92", "73.58", "12780593", "109236", "90004", "50.6", "41.7", "142.4",
                          "5250000", "100000", "25000", "6000", "210.0", "16.7"})
      EXPECT_NE(t->find(s), std::string::npos) << s << (t == &text ? " (printed)" : " (Word)");
}

}  // namespace
