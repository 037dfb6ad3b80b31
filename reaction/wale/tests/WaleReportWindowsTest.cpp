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
#include "platform/forms/Tabs.h"
#include "platform/sheet/CellHelpers.h"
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
  // Both the printed report and its Word twin carry every figure, Word no
  // placeholder left.
  void ExpectInPrintAndWord(const std::string& pdf, const std::string& docx, const std::string& name,
                            std::initializer_list<const char*> figures) {
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = PdfText(pdf);
    ASSERT_TRUE(std::filesystem::exists(docx));
    const std::string wtext = WordText(docx, name);
    EXPECT_EQ(wtext.find('#'), std::string::npos);
    for (const std::string* t : {&text, &wtext})
      for (const char* s : figures)
        EXPECT_NE(t->find(s), std::string::npos) << s << (t == &text ? " (printed)" : " (Word)");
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
  ExpectInPrintAndWord(pdf, docx, "two-spans", {"3016194", "1003726", "131.27", "218.78", "85.96", "143.27", "64.13",
                                                "85.51", "469.85", "171.01", "116.68", "76.41", "37.34", "93.34",
                                                "24.45", "61.13", "43.6", "55.25", "92.4", "36.18", "5.66", "3960",
                                                "15124", "1.6867", "82.1", "123.1", "148.0", "541", "17.9", "24.0",
                                                "97.1", "116.7", "135.0", "126042", "2750", "36960", "293.24", "32.00",
                                                "80545715", "268486", "201364", "139.8", "104.9", "379.3", "7500000",
                                                "49.8", "314"});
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
  ExpectInPrintAndWord(pdf, docx, "piles", {"199.24", "17.43", "109.24", "90.00", "52.44", "65.54", "43.70", "43.20",
                                            "54.00", "36.00", "8.37", "10.46", "6.97", "2466", "2340", "122.3", "26.58",
                                            "283.9", "21.90", "4.48", "できない。", "8.72", "0.3736", "51200", "125000",
                                            "3038", "59.3", "24.3", "5.1", "3.3", "41667", "72.92", "73.58", "12780593",
                                            "109236", "90004", "50.6", "41.7", "142.4", "5250000", "100000", "25000",
                                            "6000", "210.0", "16.7"});
}

// Four spans with n and m entered, SS490 under short-term stresses, angle
// brackets from the unequal-leg table with welds on both sides, and the
// pedestal with the two-plate model; every figure worked by hand.
// Wale: 4 spans of 2.5 m, overhangs 0.6 / 0.4 m, brackets 1.2 m apart, Td
// 330.8 kN at 25 degrees, n 180, m 220 (L 400): Th = 299.81, Tv = 139.80;
// 299.81 * 5 / 11 = 136.2773 kN/m shared 220 : 180 -> w 74.95 / 61.32;
// M = w 2.5^2 / 9 = 52.05 / 42.58 (overhang w 0.6^2 / 2 = 13.49 / 11.04),
// S = 17 w 2.5 / 28 = 113.76 / 93.08 (overhang 44.97 / 36.79); My = 1.2 / 4
// * 139.80 = 41.94, Sy = 69.90. SS490 short-term: 277.5 / 157.5.
// 350 x 350 x 12 x 19 (Zx 2280, Zy 776 cm3, Aw 312 * 12 = 3744, Af 13300):
// 52.05e6 / 2.28e6 = 22.83 -> 22.9, 113760 / 3744 = 30.39, 42.58e6 / 2.28e6
// + 41.94e6 / 776000 = 72.72 -> 72.8, 24.87, 69900 / 13300 = 5.26.
// 400 x 200 x 8 x 13 (Zx 1170, Zy 174): lower 36.39 + 241.03 = 277.43 ->
// 277.5, exactly its allowable: OUT.
// Brackets 30 / 70 %, w 20, DB1 = w + H / 2 = 195, DB2 = w + H = 370, AB
// 450, BC 50 (= L - B, the largest allowed) and 300; theta = atan(50 / 450)
// = 6.3, atan(300 / 450) = 33.7; two brackets for the weight, one for the
// load: wale weight 135 * 9.80665 / 1000 = 1.3239 kN/m, P1 = 1.3239 * 2.5 /
// 2 = 1.7; anchor load 330.8 sin 25 = 139.80 -> 41.94 / 97.86, P2 = 41.9 /
// 97.9. Upper V = (1.7 * 195 + 41.9 * 370) / 450 = 35.2, chord 35.2 / tan
// 6.3 = 318.8, diagonal 320.8, length 453; lower V = 81.2, chord 121.8,
// diagonal 146.3, length 541. 150 x 90 x 9 (A 2094, ix 48.1): chord 152.3
// / 58.2, diagonal 153.2 / 69.9 against 140 * 1.5 = 210.0 (lambda 9.4,
// 11.2); 90 x 75 x 9 (A 1404, ix 27.9): lower lambda 541 / 27.9 = 19.4,
// 140 - 0.82 * 1.4 = 138.8, short-term 208.2; its upper chord 227.1 fails.
// Weld on both sides, D 8 (throat 5), L' = BC 300, combined: Z = 2 * 5 *
// 300^2 / 6 = 150000, A 3000, M = 1.7 * 195 + 97.9 * 370 = 36555, S 99.6:
// 243.70 and 33.20, combined 245.96 > 120 * 0.8 = 96.0 (OUT); least length
// with k = 0.096 * 5 * 2 = 0.96: 483.7.
// Pedestal: P 299.81, a 180, b 220, t1 12, 210 / 120: f = 99, M =
// 29,681,190; RA = 164,895.5 -> 164,896, RB = 134,914.5 -> 134,915; h1 =
// 164896 / 2880 = 57.3, h2 = 46.8, h3 = sqrt(89043570 / 2520 = 35334.75) =
// 188.0. Two plates, G 150, u' 120, u 200, t2 30: q = 330800 / 120 = 2756.7,
// loaded length 120, PM = 2756.7 * 120 / 4 * (150 - 60) = 7,443,090, PS =
// 165,402; Z 30000, A 6000: 248.1, 27.6; least thickness sqrt(6 PM / (210 *
// 200)) = 32.61 -> 32.7 (shear 6.9). Calculator with G1 100, G2 120, E1 60,
// E2 40, D 30 on n 180, m 220, 25 degrees: h1 = 60 + 100 tan 25 = 106.6 ->
// 107, h2 46.6 -> 47, h3 171.9 -> 172, a 139.9 -> 140.
TEST_F(WaleReportWindows, FourSpansWithEnteredEccentricitiesOnShortTermSS490) {
  rec.KH_Td = 330.8f;
  rec.KH_ln = 4;
  rec.KH_l = 2.5f;
  rec.KH_ll = 0.6f;
  rec.KH_lr = 0.4f;
  rec.KH_LB = 1.2f;
  rec.KH_alfa = 25;
  rec.KH_nmCalcType = 1;
  rec.KH_n = 180;
  rec.KH_m = 220;
  rec.KH_KouzaiType = 1;
  rec.KH_Kyoyou = 1;
  const std::string pdf = dir + "/four-spans.pdf";
  const std::string docx = dir + "/four-spans.docx";
  const std::string listDocx = dir + "/four-spans-list.docx";
  const std::string outPdf = dir + "/four-spans-400x200.pdf";
  for (const std::string* f : {&pdf, &docx, &listDocx, &outPdf}) std::filesystem::remove(*f);
  std::vector<QString> waleRow, forces, before, fixed, weld, bracketRows, pedestal, questions, calc;
  std::vector<int> listed;
  QString row400x200, geometry, caption;
  const auto pick = [&](QWidget* res) {
    auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
    for (const char* l : {"lblKH7_21_2", "lblKH7_21_9", "lblKH7_21_10", "lblKH7_21_3", "lblKH7_21_4",
                          "lblKH7_21_5", "lblKH7_21_6", "lblKH7_21_7", "lblKH7_21_8"})
      before.push_back(ft::ChildAs<QLabel>(res, l)->text());
    listed.push_back(grid->MaxRows());
    for (int r = 1; r <= grid->MaxRows(); ++r)
      if (grid->GetText(4, r) == "400" && grid->GetText(5, r) == "200") {
        QStringList cells;
        for (int c = 8; c <= 17; ++c) cells << QString::fromStdString(grid->GetText(c, r));
        row400x200 = cells.join(' ') + (gridcell::GetForeColor(*grid, 15, r) == 0x0000FF ? " red" : " black");
      }
    ft::ChildAs<QCheckBox>(res, "chkKHOut")->click();
    listed.push_back(grid->MaxRows());
    ft::ChildAs<QCheckBox>(res, "chkKHOut")->click();
    listed.push_back(grid->MaxRows());
    // The section whose lower stress equals its allowable value, printed.
    std::vector<QString> cells, unused;
    TickSection(res, "400", "200", cells, unused);
    setenv("KORVEL18_PRINT_PDF", outPdf.c_str(), 1);
    ft::Click(res, "cmdKHRES1_26(0)");
    unsetenv("KORVEL18_PRINT_PDF");
    TickSection(res, "350", "350", waleRow, forces);
    EXPECT_TRUE(testsupport::RenderPicture(res, "four-spans-frmKHRes1.png"));
    walereports::SetWordTarget(WordFile(listDocx));
    ft::Click(res, "cmdKHRES1_25(2)");
  };
  const auto brackets = [&](QWidget* br1) {
    caption = br1->windowTitle();
    ft::ChildAs<QRadioButton>(br1, "OptDB1(1)")->click();
    auto* g = ft::ChildAs<forms::Grid>(br1, "SprdJyouken");
    g->SetFloat(2, 1, 30);
    g->SetFloat(3, 1, 70);
    for (int c = 2; c <= 3; ++c) {
      g->SetFloat(c, 2, 20);
      g->SetFloat(c, 3, 450);
      g->SetFloat(c, 6, c == 2 ? 51 : 300);
    }
    g->SetFloat(2, 8, 2);
    g->SetFloat(2, 9, 1);
    ft::ChildAs<QRadioButton>(br1, "optBR1_1(1)")->click();
    ft::ChildAs<QRadioButton>(br1, "OptSyousa(0)")->click();
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_D")->UserEnter("8");
    ft::ChildAs<forms::NumberBox>(br1, "imNBR_TauKeisuu")->UserEnter("0.8");
    // A new record's weld length follows the lower BC (300), its box locked.
    EXPECT_TRUE(ft::ChildAs<QCheckBox>(br1, "ChkSameBC")->isChecked());
    EXPECT_TRUE(ft::ChildAs<forms::NumberBox>(br1, "imNBR_Yousetu")->ReadOnly());
    // The upper vertical member 1 mm longer than L - B is refused.
    ft::ResetMsgBox();
    ft::ScriptMsgBox({0});
    ft::Click(br1, "cmdBR1_15");
    if (!ft::ShownMsgBoxes().empty()) geometry = ft::ShownMsgBoxes().back().text;
    g->SetFloat(2, 6, 50);
    for (int r : {4, 5, 7})
      for (int c = 2; c <= 3; ++c) fixed.push_back(QString::fromStdString(g->GetText(c, r)));
    for (const char* l : {"lblTanHantei", "LblYousetu(1)", "lblNodoatu", "lblBR1_3", "lblBR1_4", "lblBR1_14"})
      weld.push_back(ft::ChildAs<QLabel>(br1, l)->text());
    EXPECT_TRUE(testsupport::RenderPicture(br1, "four-spans-frmBR1.png"));
  };
  InPedestal(
      [&](QWidget* br2) {
        auto* tab = ft::ChildAs<forms::TabStrip>(br2, "TabBR2");
        tab->SetSelectedIndex(2);
        auto* sg = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
        ASSERT_EQ(sg->MaxRows(), 4);
        for (int r = 1; r <= sg->MaxRows(); ++r) {
          QStringList cells;
          for (int c : {1, 2, 3, 4, 6, 9, 10, 11, 13, 14, 15}) cells << QString::fromStdString(sg->GetText(c, r));
          cells << (gridcell::GetForeColor(*sg, 3, r) == 0x0080FF ? "orange" : "black");
          cells << (gridcell::GetForeColor(*sg, 9, r) == 0x0000FF ? "red" : "black");
          bracketRows.push_back(cells.join(' '));
        }
        sg->ButtonClicked(8, 4, 1);
        sg->ButtonClicked(12, 4, 1);
        EXPECT_TRUE(testsupport::RenderPicture(br2, "four-spans-frmBR2.png"));
      },
      [&](QWidget* br3) {
        ft::ChildAs<QRadioButton>(br3, "OptPCalcType(1)")->click();
        ft::OnNextModal([&](QWidget* d) {
          for (auto [n, v] : {std::pair{"imN_G1", "100"}, {"imN_G2", "120"}, {"imN_E1", "60"}, {"imN_E2", "40"},
                              {"imN_D", "30"}})
            ft::ChildAs<forms::NumberBox>(d, n)->UserEnter(v);
          for (const char* l : {"Lbln", "Lblm", "LblL", "LblAlpha"}) calc.push_back(ft::ChildAs<QLabel>(d, l)->text());
          for (const char* b : {"imN_h1", "imN_h2", "imN_h3", "imN_a"})
            calc.push_back(ft::ChildAs<forms::NumberBox>(d, b)->text());
          ft::Click(d, "CancelButton");
        });
        ft::Click(br3, "CmdCalc");
        for (auto [n, v] : {std::pair{"imnBR3_23", "12"}, {"imnBR3_24", "180"}, {"imnBR3_27", "57.3"},
                            {"imnBR3_28", "46.7"}, {"imnBR3_29", "188"}, {"imnBR3_32", "150"},
                            {"imNuDash", "120"}, {"imnBR3_34", "100"}, {"imnBR3_35", "30"}})
          ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
        // The lower plate narrower than the upper one is refused.
        ft::ResetMsgBox();
        ft::ScriptMsgBox({0});
        ft::Click(br3, "cmdBR3_36(0)");
        for (const auto& m : ft::ShownMsgBoxes()) questions.push_back(m.title + "|" + m.text);
        ft::ChildAs<forms::NumberBox>(br3, "imnBR3_34")->UserEnter("200");
        for (const char* l : {"lblBR3_27", "lblBR3_28", "lblBR3_29", "lblBR3_34", "lblBR3_35", "lblSide", "lblThick"})
          pedestal.push_back(ft::ChildAs<QLabel>(br3, l)->text());
        pedestal.push_back(QString::number(*ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->Value()));
        EXPECT_TRUE(testsupport::RenderPicture(br3, "four-spans-frmBR3.png"));
        // h2 and t2 below their least values: asked; Cancel outputs nothing.
        ft::ResetMsgBox();
        ft::ScriptMsgBox({forms::vbCancel});
        ft::Click(br3, "cmdBR3_36(0)");
        for (const auto& m : ft::ShownMsgBoxes()) questions.push_back(m.title + "|" + m.text);
        EXPECT_FALSE(std::filesystem::exists(pdf));
        setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
        ft::ScriptMsgBox({forms::vbOK});
        ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdBR5_43"); });
        ft::Click(br3, "cmdBR3_36(0)");
        walereports::SetWordTarget(WordFile(docx));
        ft::ScriptMsgBox({forms::vbOK});
        ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdBR5_43"); });
        ft::Click(br3, "cmdBR3_36(2)");
      },
      pick, brackets, [](QWidget*) {});
  EXPECT_EQ(before, (std::vector<QString>{"330.8 ", "277.5 ", "157.5 ", "52.05", "113.76", "42.58", "93.08", "41.94",
                                          "69.90"}));
  EXPECT_EQ(listed, (std::vector<int>{10, 4, 10}));
  EXPECT_EQ(row400x200, "- - 400 180 220 44.5 38.03 277.5 31.11 13.45 red");
  // H B t1 t2 d1 d2 L n m, five stresses, W.
  EXPECT_EQ(waleRow, (std::vector<QString>{"350", "350", "12", "19", "-", "-", "400", "180", "220", "22.9", "30.39",
                                           "72.8", "24.87", "5.26", "135"}));
  EXPECT_EQ(forces, (std::vector<QString>{"52.05", "113.76", "42.58", "93.08", "41.94", "69.90"}));
  EXPECT_EQ(caption, QStringLiteral("ブラケットの計算条件 （等分布荷重）"));
  EXPECT_EQ(geometry, QStringLiteral("縦材の長さ(上部)BCは、BC≦(L-B)となるように入力してください。\n\n"
                                     "  L ： H鋼の中心間隔 400(mm)    B ： H鋼幅 350(mm)"));
  EXPECT_EQ(fixed, (std::vector<QString>{"195.0", "195.0", "370.0", "370.0", "6.3", "33.7"}));
  EXPECT_EQ(weld, (std::vector<QString>{QStringLiteral("τ ＝ 245.96 ＞ τa ＝ 96.0 ･･･ OUT"), "(mm) (L'≧483.7)",
                                        QStringLiteral("( のど厚  α ＝ 5 (mm) )"), "120", QStringLiteral("＝ 96.0"),
                                        QStringLiteral("腹起こし材:Ｈ－350 * 350 * 12.0 * 19.0")}));
  // H B t A ix, upper chord / diagonal / allowable, lower the same; the thickness and upper chord colours.
  EXPECT_EQ(bracketRows,
            (std::vector<QString>{"90 75 9 1404.0 27.9 227.1 228.5 210.0 86.8 104.3 208.2 black red",
                                  "100 75 7 1187.0 31.5 268.6 270.3 210.0 102.7 123.3 210.0 orange red",
                                  "125 75 7 1362.0 40.1 234.1 235.6 210.0 89.5 107.5 210.0 orange red",
                                  "150 90 9 2094.0 48.1 152.3 153.2 210.0 58.2 69.9 210.0 black black"}));
  EXPECT_EQ(calc, (std::vector<QString>{"180", "220", "400", "25.0", "107", "47", "172", "140"}));
  EXPECT_EQ(pedestal, (std::vector<QString>{"(mm) (h1≧57.3)", "(mm) (h2≧46.8)", "(mm) (h3≧188.0)", "(mm)",
                                            "(mm) (t2≧32.7)", QStringLiteral("下部プレート辺長"),
                                            QStringLiteral("下部プレート厚さ"), "220"}));
  const QString rule(23, '-');
  EXPECT_EQ(questions,
            (std::vector<QString>{QStringLiteral("入力条件エラー|間違った入力項目があります。入力値を見直して下さい。"),
                                  QStringLiteral("入力条件エラー|以下の条件が満足していません。\n\n") + rule +
                                      QStringLiteral("\n・h2 ： B点の部材高\n・t2 ： プレート厚さ\n") + rule +
                                      QStringLiteral("\n\n計算を続けますか？")}));
  const auto& br = vandra::g.Wale.Br;
  EXPECT_FLOAT_EQ(br.ForceV[0], 35.2f);
  EXPECT_FLOAT_EQ(br.ForceChord[0], 318.8f);
  EXPECT_FLOAT_EQ(br.ForceDiag[0], 320.8f);
  EXPECT_FLOAT_EQ(br.DiagLen[0], 453);
  EXPECT_FLOAT_EQ(br.ForceV[1], 81.2f);
  EXPECT_FLOAT_EQ(br.ForceChord[1], 121.8f);
  EXPECT_FLOAT_EQ(br.ForceDiag[1], 146.3f);
  EXPECT_FLOAT_EQ(br.DiagLen[1], 541);
  const auto& kd = vandra::g.Wale.KD;
  EXPECT_EQ(kd.M, 29681190);
  EXPECT_FLOAT_EQ(kd.RA, 164896);
  EXPECT_FLOAT_EQ(kd.RB, 134915);
  EXPECT_FLOAT_EQ(kd.q, 2756.7f);
  EXPECT_FLOAT_EQ(kd.PM, 7443090);
  EXPECT_FLOAT_EQ(kd.PS, 165402);
  EXPECT_FLOAT_EQ(kd.PSigma, 248.1f);
  EXPECT_FLOAT_EQ(kd.PTau, 27.6f);
  ExpectInPrintAndWord(pdf, docx, "four-spans", {"299.81", "139.80", "74.95", "61.32", "52.05", "13.49", "44.97",
                                                 "113.76", "42.58", "11.04", "36.79", "93.08", "41.94", "69.90", "3744",
                                                 "13300", "22.9", "30.39", "72.8", "24.87", "5.26", "277.5", "157.5",
                                                 "1.3239", "41.94", "97.86", "35.2", "318.8", "320.8", "453", "81.2",
                                                 "121.8", "146.3", "541", "2094.0", "48.1", "9.4", "11.2", "152.3",
                                                 "153.2", "58.2", "69.9", "210.0", "150000", "3000", "36555", "99.6",
                                                 "243.70", "33.20", "245.96", "96.0", "29681190", "164896", "134915",
                                                 "57.3", "46.8", "188.0", "2756.7", "7443090", "165402", "30000",
                                                 "6000", "248.1", "27.6"});
  // 400 x 200: 36.39 + 241.03 = 277.43 -> 277.5, equal to 277.5: OUT, and the section cannot be used.
  const std::string out = PdfText(outPdf);
  for (const char* s : {"277.5 N/mm²   ≧ 277.5 OUT", "を使用しても許容応力度を満足することが", "できない。"})
    EXPECT_NE(out.find(s), std::string::npos) << s << " (400 x 200)";
  const std::string list = WordText(listDocx, "four-spans-list");
  for (const char* s : {"350", "12.0", "19.0", "180", "220", "22.9", "30.39", "72.8", "24.87", "5.26", "277.5",
                        "52.05", "113.76", "42.58", "93.08", "41.94", "69.90"})
    EXPECT_NE(list.find(s), std::string::npos) << s << " (list)";
}

// The pedestal on the one-span wale (300 x 300, n = m = 300, L 600, P 120
// kN, SS400 long-term 140 / 80): an action point beyond L is refused when
// the box is left, one equal to L leaves b = 0 and no heights; a = 250, b =
// 350, t1 10: f = 250 * 350 / 600 = 145.83333 held as a single
// (145.8333282), M = 145.8333282 * 120 * 1000 = 17,499,999.4 -> 17,499,999;
// RA = 120 * 350 / 600 * 1000 = 70,000, RB = 50,000; h1 = 70000 / (80 * 20)
// = 43.75 -> 43.8, h2 = 31.25 -> 31.3, h3 = sqrt(3 M / 1400 = 37500.00) =
// 193.6. The nut (120) wider than the flange (100): X = -10.0, no plate
// forces, the plate boxes disabled, and the report goes out without the
// plate's side and thickness (shear length 2 (2X + Dr) = 200 < pi Dr = 377,
// t2 = 120000 / (80 * 200) = 7.5).
TEST_F(WaleReportWindows, PedestalWithTheNutWiderThanTheFlangeAndAnActionPointBeyondL) {
  const std::string pdf = dir + "/nut-wider.pdf";
  std::filesystem::remove(pdf);
  QStringList refused, equal, heights, plate;
  int pages = 0;
  const auto LabelText = [](QWidget* w, const char* name) { return ft::ChildAs<QLabel>(w, name)->text(); };
  InPedestal([](QWidget*) {},
             [&](QWidget* br3) {
               auto* a = ft::ChildAs<forms::NumberBox>(br3, "imnBR3_24");
               auto* b = ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25");
               ft::ChildAs<forms::NumberBox>(br3, "imnBR3_23")->UserEnter("10");
               ft::ResetMsgBox();
               ft::ScriptMsgBox({0});
               a->UserEnter("601");
               for (const auto& m : ft::ShownMsgBoxes()) refused << m.title + "|" + m.text;
               refused << a->text() << (b->IsNull() ? "b empty" : b->text());
               a->UserEnter("600");
               equal << (b->IsNull() ? "b empty" : QString::number(*b->Value())) << LabelText(br3, "lblBR3_27") << LabelText(br3, "lblBR3_29");
               a->UserEnter("250");
               for (auto [n, v] : {std::pair{"imnBR3_27", "43.8"}, {"imnBR3_28", "31.3"}, {"imnBR3_29", "193.6"}})
                 ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
               heights << b->text() << LabelText(br3, "lblBR3_27") << LabelText(br3, "lblBR3_28")
                       << LabelText(br3, "lblBR3_29");
               ft::ChildAs<QRadioButton>(br3, "OptPCalcType(0)")->click();
               for (auto [n, v] : {std::pair{"imnBR3_32", "100"}, {"imnBR3_31", "120"}, {"imnBR3_33", "40"}})
                 ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
               ft::ChildAs<forms::NumberBox>(br3, "imnBR3_34")->SetNull();
               ft::ChildAs<forms::NumberBox>(br3, "imnBR3_35")->SetNull();
               plate << LabelText(br3, "lblx") << LabelText(br3, "lblBR3_34") << LabelText(br3, "lblBR3_35")
                     << (ft::ChildAs<QLabel>(br3, "lblMessage")->isVisibleTo(br3) ? LabelText(br3, "lblMessage")
                                                                                   : QString())
                     << (ft::ChildAs<forms::NumberBox>(br3, "imnBR3_34")->isEnabled() ? "u enabled" : "u disabled")
                     << (ft::ChildAs<forms::NumberBox>(br3, "imnBR3_35")->isEnabled() ? "t2 enabled" : "t2 disabled");
               EXPECT_TRUE(testsupport::RenderPicture(br3, "nut-wider-frmBR3.png"));
               ft::ResetMsgBox();
               ft::ScriptMsgBox({});
               pages = PreviewAfterChoice(br3, "cmdBR3_36(1)", "frmBR5", 1);
               setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
               ft::OnNextModal([&](QWidget* d) {
                 ft::ChildAs<QRadioButton>(d, "optBR5(1)")->click();
                 ft::Click(d, "cmdBR5_43");
               });
               ft::Click(br3, "cmdBR3_36(0)");
               EXPECT_TRUE(ft::ShownMsgBoxes().empty());
             },
             Tick300, walechain::EnterBracketConditions, [](QWidget*) {});
  EXPECT_EQ(refused, (QStringList{QStringLiteral("入力エラー|入力範囲を超えました。Lの範囲で入力して下さい。"), "601",
                                  "b empty"}));
  EXPECT_EQ(equal, (QStringList{"0", QStringLiteral("(h1≧      )(mm)"), QStringLiteral("(h3≧      )(mm)")}));
  EXPECT_EQ(heights, (QStringList{"350", QStringLiteral("(mm) (h1≧43.8)"), QStringLiteral("(mm) (h2≧31.3)"),
                                  QStringLiteral("(mm) (h3≧193.6)")}));
  EXPECT_EQ(plate, (QStringList{"-10.0", QStringLiteral("(mm) (u ≧***)"), QStringLiteral("(mm) (t2≧***)"),
                                QStringLiteral("X≦0より、せん断力・曲げモーメントは発生しない。"), "u disabled",
                                "t2 disabled"}));
  // Conditions, heights, and the plate's shear and bending sheets with their notes.
  EXPECT_EQ(pages, 4);
  const auto& kd = vandra::g.Wale.KD;
  EXPECT_EQ(kd.M, 17499999);
  EXPECT_FLOAT_EQ(kd.RA, 70000);
  EXPECT_FLOAT_EQ(kd.RB, 50000);
  EXPECT_FLOAT_EQ(kd.X, -10);
  EXPECT_FLOAT_EQ(kd.ShearLen1, 200);
  EXPECT_FLOAT_EQ(kd.ShearLen2, 377);
  EXPECT_FLOAT_EQ(kd.t2Shear, 7.5f);
  EXPECT_FLOAT_EQ(kd.uMin2, 170);
  EXPECT_FLOAT_EQ(kd.bNet, 130);
  EXPECT_EQ(kd.PlateM, 0);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  for (const char* s : {"17499999", "70000", "50000", "43.8", "31.3", "193.6", "-10.0",
                        "X≦0より、せん断力は発生しない。", "X≦0より、曲げモーメントは発生しない。", "１"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

}  // namespace
