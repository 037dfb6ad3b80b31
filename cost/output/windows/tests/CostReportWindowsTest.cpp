// The cost reports from the summary and the breakdown windows of the
// hand-checked estimate (749,833 yen a step, two steps): the preview, the
// direct print (to a PDF file here), the Word output with its wait window
// and cancel, and what the user is told when one of them fails.
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cost/facade/TesselWindows.h"
#include "cost/files/CostFolder.h"
#include "cost/output/report/clsPrintAmountDoc.h"
#include "cost/output/report/tests/CostLines.h"
#include "cost/output/report/tests/HandCheckedLines.h"
#include "cost/output/windows/CostOutputs.h"
#include "cost/output/windows/frmPreview.h"
#include "cost/output/windows/frmSoukatu.h"
#include "cost/output/windows/frmUtiwake.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "platform/report/tests/PreviewCheck.h"
#include "platform/system/Desktop.h"
#include "platform/forms/Testing.h"
#include <QtCore/QFileInfo>
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

class CostReportWindows : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  frmSoukatuCore::Props props;
  fs::path pdf, docx;
  std::vector<std::string> opened;  // documents handed to the desktop
  msgbox::Handler savedBoxes;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    savedBoxes = msgbox::SetHandler({});
    forms::RouteCoreMessageBoxes();
    tesselwin::InstallDefaultWindows();
    report::ClearFormCache();
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    pdf = folder.Path() / "printed.pdf";
    docx = folder.Path() / "cost.docx";
    qputenv("KORVEL18_PRINT_PDF", QByteArray::fromStdString(pdf.string()));
    sys::SetDocumentOpener([this](const std::string& p) {
      opened.push_back(p);
      return true;
    });

    props.SoukatuAmountCol = costlines::HandChecked();
    props.EstyKind = 1;
    props.bytUnit = 2;
    props.IsDayConstruct = true;
    props.ExchangeRate = 1.5f;
  }
  void TearDown() override {
    qunsetenv("KORVEL18_PRINT_PDF");
    costout::SetWaitShownHook({});
    costreport::WordOutput().OutputPath.clear();
    sys::SetDocumentOpener({});
    EXPECT_EQ(ft::PendingFileDialogAnswers(), 0u);
    ft::ResetFileDialog();
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    report::ClearFormCache();
    msgbox::SetHandler(savedBoxes);
  }
};

TEST_F(CostReportWindows, SummaryPreviewShowsTheReportImage) {
  frmSoukatu s(props);
  EXPECT_TRUE(s.CmdCostPreview->isEnabled());
  EXPECT_EQ(s.CmdCostPreview->toolTip().toStdString(), "");
  EXPECT_TRUE(s.ChkPrintType->isEnabled());
  ft::OnNextModal([this](QWidget* w) {
    auto* p = static_cast<frmPreview*>(w);
    EXPECT_EQ(w->windowTitle().toStdString(), "印刷プレビュー");
    // the total over both steps on one page
    EXPECT_EQ(p->lblPage->text().toStdString(), "P.1/1");
    EXPECT_FALSE(p->cmdNext->isEnabled());
    EXPECT_FALSE(p->cmdPrev->isEnabled());
    EXPECT_EQ(p->cboScale->currentText().toStdString(), "ページ全体を表示");
    EXPECT_EQ(p->cboScale->count(), 7);
    EXPECT_TRUE(testsupport::RenderPicture(w, "preview-total.png"));
    ft::Click(w, QStringLiteral("CmdClose"));
  });
  ft::Click(s.CmdCostPreview);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

// Only the maintenance estimate shows "解説"; it opens the explanation of
// its quantities, and its note says the days are not estimated.
// The step box of a three-step estimate: a number outside the steps or no
// number at all is told as the cost editors tell it and the box returns to
// the step shown; a step in range is shown, with the arrows following it.
TEST_F(CostReportWindows, SummaryStepBoxTellsItsRangeAndKeepsTheStep) {
  props.SoukatuAmountCol = costlines::Build(3, 4, [](int) { return 1; }, [](int, int) { return 0; });
  frmSoukatu s(props);
  ASSERT_TRUE(s.chkZendan->isChecked());
  s.chkZendan->click();  // step 1
  ASSERT_EQ(s.CurrentStep(), 1);
  struct Case {
    const char* typed;
    const char* message;  // empty: accepted
    int step;
  };
  const Case cases[] = {
      {"5", "段数に範囲外の数値が入力されました。\n入力範囲：1 ～ 3", 1},
      {"0", "段数に範囲外の数値が入力されました。\n入力範囲：1 ～ 3", 1},
      {"", "段数に範囲外の数値が入力されました。\n入力範囲：1 ～ 3", 1},
      {"x", "段数に数値以外の文字が入力されました。\n数値を入力してください。", 1},
      {" 3 ", "", 3},
      {"3", "", 3},  // the step shown: nothing changes
  };
  for (const Case& c : cases) {
    ft::ResetMsgBox();
    ft::ScriptMsgBox({0});
    s.imtCurDan->setFocus();
    s.imtCurDan->setText(QString::fromUtf8(c.typed));
    emit s.imtCurDan->editingFinished();
    if (*c.message) {
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u) << c.typed;
      EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), c.message) << c.typed;
      EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
      EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
    } else {
      EXPECT_TRUE(ft::ShownMsgBoxes().empty()) << c.typed;
    }
    EXPECT_EQ(s.CurrentStep(), c.step) << c.typed;
    EXPECT_EQ(s.imtCurDan->text().trimmed().toInt(), c.step) << c.typed;
  }
  EXPECT_FALSE(s.cmdIncri->isEnabled());
  EXPECT_TRUE(s.cmdDecri->isEnabled());
  EXPECT_EQ(s.ChkPrintType->text().toStdString(), "内訳表も一括印刷 (3段目のみ)");
  // Entering the box: its text trimmed and selected whole, ready to be typed over.
  s.imtCurDan->setText(QStringLiteral(" 2 "));
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(s.imtCurDan, &in);
  EXPECT_EQ(s.imtCurDan->text().toStdString(), "2");
  EXPECT_EQ(s.imtCurDan->selectedText().toStdString(), "2");
}

TEST_F(CostReportWindows, MaintenanceSummaryExplainsItsQuantities) {
  {
    frmSoukatu s(props);
    EXPECT_FALSE(s.PmFlatBtnIjikanri->isVisibleTo(&s));
  }
  props.EstyKind = 28;
  frmSoukatu s(props);
  EXPECT_EQ(s.lbl->text().toStdString(), "維持管理工");
  ASSERT_TRUE(s.PmFlatBtnIjikanri->isVisibleTo(&s));
  EXPECT_TRUE(s.PmFlatBtnIjikanri->isEnabled());
  EXPECT_EQ(s.PmFlatBtnIjikanri->text().toStdString(), "解説");
  EXPECT_EQ(s.LblNMMessage->text().toStdString(), "※維持管理工の施工日数は対応しておりません。");
  bool shown = false;
  ft::OnNextModal([&](QWidget* d) {
    shown = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "維持管理工の数量計算について");
    ft::CloseBox(d);
  });
  s.PmFlatBtnIjikanri->click();
  EXPECT_TRUE(shown);
}

TEST_F(CostReportWindows, PreviewPagesZoomAndPrint) {
  frmSoukatu s(props);
  s.ChkPrintType->setChecked(true);  // every summary with its breakdowns
  ft::OnNextModal([this](QWidget* w) {
    auto* p = static_cast<frmPreview*>(w);
    const int pages = p->JiveViewCtrl1->ViewPageCount();
    ASSERT_GT(pages, 3);
    EXPECT_EQ(p->lblPage->text().toStdString(), "P.1/" + std::to_string(pages));
    ft::Click(p->cmdNext);
    EXPECT_EQ(p->lblPage->text().toStdString(), "P.2/" + std::to_string(pages));
    EXPECT_TRUE(p->cmdPrev->isEnabled());
    for (int i = 2; i < pages; ++i) ft::Click(p->cmdNext);
    EXPECT_FALSE(p->cmdNext->isEnabled());
    ft::Click(p->cmdPrev);
    EXPECT_TRUE(p->cmdNext->isEnabled());
    p->cboScale->setCurrentIndex(1);
    EXPECT_EQ(p->JiveViewCtrl1->ViewZoom(), 100);
    p->cboScale->setCurrentIndex(3);
    // printing runs at 100% and gives the zoom back
    ft::Click(p->cmdPrint);
    EXPECT_EQ(p->JiveViewCtrl1->ViewZoom(), 50);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(report::QtOutputHost::LastPrintedPages(), pages);
    // The one preview window of every report: white paper on grey.
    EXPECT_EQ(p->cmdPrint->objectName(), QStringLiteral("cmdPrint"));
    previewcheck::ExpectWhitePageOnGrey(*p);
    ft::Click(p->CmdClose);
  });
  ft::Click(s.CmdCostPreview);
}

TEST_F(CostReportWindows, DirectPrintOfEverySummaryWithItsBreakdowns) {
  frmSoukatu s(props);
  s.ChkPrintType->setChecked(true);
  const costout::Request r = s.OutputRequest(false);
  EXPECT_EQ(r.EstyTableType, 5);
  EXPECT_EQ(r.CurDan, 0);
  EXPECT_EQ(r.TotalDan, 2);
  EXPECT_EQ(r.AncAtari, "(1断面");
  ft::Click(s.CmdCostDirectOut);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_GT(report::QtOutputHost::LastPrintedPages(), 3);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  testsupport::KeepCopy(pdf, "cost-report-all.pdf");

  // The construction-days print: tables 6 with the calendar-day rate.
  EXPECT_EQ(s.OutputRequest(true).EstyTableType, 6);
  EXPECT_FLOAT_EQ(s.OutputRequest(true).ExchangeRate, 1.5f);
  fs::remove(pdf);
  ft::Click(s.cmdConstructDay[2]);
  ASSERT_TRUE(fs::exists(pdf));
  testsupport::KeepCopy(pdf, "cost-report-days.pdf");
}

TEST_F(CostReportWindows, FailedPrintsAreReportedAndShowNothingStale) {
  frmSoukatu s(props);
  // A print that cannot be written says so instead of ending quietly.
  qputenv("KORVEL18_PRINT_PDF", QByteArray::fromStdString((folder.Path() / "no-such-folder" / "x.pdf").string()));
  ft::ScriptMsgBox({0});
  ft::Click(s.CmdCostDirectOut);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_FALSE(ft::ShownMsgBoxes()[0].text.isEmpty());
  ft::ResetMsgBox();

  // A report that fails shows its message once; no preview of an old image
  // file and no print follow.
  qputenv("KORVEL18_PRINT_PDF", QByteArray::fromStdString(pdf.string()));
  testsupport::WriteAll(folder.Path() / "Sorvant" / "SORVANT.RDF", "an earlier report");
  fs::remove(folder.Path() / "Sorvant" / "Form" / "RowTitle.jfm");
  report::ClearFormCache();
  ft::ScriptMsgBox({0});
  ft::Click(s.CmdCostPreview);  // no modal hook: a preview would fail the test
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_NE(ft::ShownMsgBoxes()[0].text.toStdString().find("RowTitle.jfm"), std::string::npos);
  ft::ResetMsgBox();
  ft::ScriptMsgBox({0});
  ft::Click(s.CmdCostDirectOut);
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(folder.Path() / "Sorvant" / "SORVANT.RDF"));
}

TEST_F(CostReportWindows, WordOutputBehindTheWaitWindowAndItsCancel) {
  frmSoukatu s(props);
  bool seenBusy = false, keptOpen = false;
  costout::SetWaitShownHook([&] {
    seenBusy = s.Busy() && !s.FrameButton->isEnabled();
    // closing by the close box is refused while the output runs
    ft::CloseBox(&s);
    keptOpen = s.isVisible();
  });
  s.show();
  // Asked where to save, under the report's name; the document then opens.
  ft::ScriptFileDialog({QString::fromStdString(docx.string())});
  ft::Click(s.CmdCostWord);
  ASSERT_EQ(ft::ShownFileDialogs().size(), 1u);
  EXPECT_TRUE(ft::ShownFileDialogs()[0].request.save);
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs()[0].request.fileName).fileName(), QStringLiteral("総括表.docx"));
  EXPECT_EQ(opened, (std::vector<std::string>{docx.string()}));
  EXPECT_TRUE(seenBusy);
  EXPECT_TRUE(keptOpen);
  EXPECT_FALSE(s.Busy());
  EXPECT_TRUE(s.FrameButton->isEnabled());
  EXPECT_TRUE(fs::exists(docx));
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  testsupport::KeepCopy(docx, "cost-report-total.docx");

  // The cancel of the wait window stops it: no document, no message.
  fs::remove(docx);
  // pressed once the output runs: the report lets window messages through
  costout::SetWaitShownHook([] { QTimer::singleShot(0, [] { costout::PressWordCancel(); }); });
  ft::ScriptFileDialog({QString::fromStdString(docx.string())});
  ft::Click(s.CmdCostWord);
  EXPECT_FALSE(fs::exists(docx));
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_FALSE(s.Busy());
  // A cancelled save dialog writes nothing and starts no output.
  bool started = false;
  costout::SetWaitShownHook([&] { started = true; });
  ft::ScriptFileDialog({std::nullopt});
  ft::Click(s.CmdCostWord);
  EXPECT_FALSE(started);
  EXPECT_FALSE(fs::exists(docx));
  EXPECT_EQ(opened.size(), 1u);
  // Where no application takes the document, a message says where it is.
  sys::SetDocumentOpener([](const std::string&) { return false; });
  costout::SetWaitShownHook({});
  ft::ScriptFileDialog({QString::fromStdString(docx.string())});
  ft::ScriptMsgBox({forms::vbOK});
  ft::Click(s.CmdCostWord);
  EXPECT_TRUE(fs::exists(docx));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QString::fromStdString(docx.string())));
  s.hide();
}

TEST_F(CostReportWindows, BreakdownWindowPrintsPreviewsAndWritesItsItem) {
  frmUtiwake u;
  u.UtiwakeAmountCol(props.SoukatuAmountCol);
  u.UtiwakeCurDan(1);
  u.UtiwakeTotalDan(2);
  u.UtiwakeCurRow(1);
  u.EstyKind = 1;
  u.Load();
  EXPECT_TRUE(u.Command1->isEnabled());
  EXPECT_EQ(u.OutputRequest(false).EstyTableType, 2);
  EXPECT_EQ(u.OutputRequest(true).EstyTableType, 4);
  EXPECT_EQ(u.OutputRequest(false).CurRow, 1);
  const std::string title = u.lblHyoudai->text().toStdString();
  ASSERT_FALSE(title.empty());
  ft::OnNextModal([&](QWidget* w) {
    auto* p = static_cast<frmPreview*>(w);
    EXPECT_GE(p->JiveViewCtrl1->ViewPageCount(), 1);
    const report::Page& page = p->JiveViewCtrl1->Pages().pages.at(0);
    EXPECT_EQ(*page.Field("TITLE.jfm", "UtiwakeTitle"), title);
    EXPECT_EQ(*page.Field("TITLE.jfm", "TITLE"), "アンカー工 (1段/2段)");
    EXPECT_TRUE(testsupport::RenderPicture(w, "preview-breakdown.png"));
    ft::Click(p->CmdClose);
  });
  ft::Click(u.Command11);
  ft::Click(u.Command1);
  EXPECT_TRUE(fs::exists(pdf));
  ft::ScriptFileDialog({QString::fromStdString(docx.string())});
  testsupport::KeepCopy(pdf, "cost-report-breakdown.pdf");
  ft::Click(u.Command5);
  EXPECT_EQ(QFileInfo(ft::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("内訳表.docx"));
  EXPECT_TRUE(fs::exists(docx));
  EXPECT_NE(costreport::WordOutput().PlainText().find(title), std::string::npos);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

TEST_F(CostReportWindows, BreakdownDayColumnsOfTheBodiesPricedByQuantity) {
  // Work item 1 of one step with two breakdown lines: days per unit 0.0125
  // and 2.25 construction days on the first, "not applicable" on the second.
  const auto col = costlines::Build(1, 3, [](int g) { return g == 1 ? 2 : 0; }, [](int, int) { return 0; });
  const auto first = col->SearchItem(1, 1, 1, 0), second = col->SearchItem(1, 1, 2, 0);
  ASSERT_TRUE(first && second);
  first->sglDay = 0.0125f;
  first->sglConstruct = 2.25f;
  second->sglDay = -1;
  second->sglConstruct = -1;
  struct Case {
    int16_t kind;
    bool days, shown;
  };
  for (const Case c : {Case{9, true, true}, Case{7, true, true}, Case{11, true, true}, Case{8, true, false},
                       Case{9, false, false}, Case{1, true, false}}) {
    frmUtiwake u;
    u.UtiwakeAmountCol(col);
    u.UtiwakeCurDan(1);
    u.UtiwakeTotalDan(1);
    u.UtiwakeCurRow(1);
    u.EstyKind = c.kind;
    u.IsDayConstruct = c.days;
    u.Load();
    const std::string what = std::to_string(c.kind) + (c.days ? " days" : "");
    EXPECT_EQ(!u.sprUti1->ColHidden(7), c.shown) << what;
    EXPECT_EQ(!u.sprUti1->ColHidden(8), c.shown) << what;
    for (QPushButton* b : u.cmdConstructDay) EXPECT_EQ(!b->isHidden(), c.shown) << what;
    // the day texts are written whenever days were estimated, shown or not:
    // "#0.##0" on every tab, a dash for "not applicable"
    EXPECT_EQ(u.sprUti1->GetText(7, 1), c.days ? "0.013" : "") << what;
    EXPECT_EQ(u.sprUti1->GetText(8, 1), c.days ? "2.250" : "") << what;
    EXPECT_EQ(u.sprUti1->GetText(7, 2), c.days ? "-  　" : "") << what;
    if (c.kind == 9 && c.days) {
      ft::ScriptMsgBox({0});
      u.CmdCopy->click();
      const std::string copy = QApplication::clipboard()->text().toStdString();
      EXPECT_NE(copy.find("\n\t\t\t\t\t\t\t\t(1 本 当り参考工費)\n"), std::string::npos) << copy;
      EXPECT_NE(copy.find("単位日数\t施工日数\t摘要\t\n"), std::string::npos) << copy;
      EXPECT_TRUE(testsupport::RenderPicture(&u, "frmUtiwake-days.png"));
    }
  }
}

}  // namespace
