// The report output dialog and the preview window over a designed slope
// case on a copy of the delivered program folder; the preview's scale and
// scroll rules.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/windows/ReportWindows.h"
#include "anchor/report/windows/tests/ReportProgramTest.h"
#include "platform/forms/Buttons.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Render.h"
#include "platform/report/ReportView.h"
#include "platform/report/tests/PreviewCheck.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"

#include <QtTest/QTest>

namespace ft = forms::testing;
using reportwin::cdlgLength;
using reportwin::cdlgPreview;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace reportwindowstest {

struct ReportWindowsTest : reportwintest::ReportProgramTest {
  void SetUp() override {
    ReportProgramTest::SetUp();
    typANCINF a = enginetest::SlopeCase();
    int16_t numType = 0, selType = 1;
    anchor.ExecCalcA(a, numType, selType);
    ASSERT_EQ(anchor.ResultCount(), 16);
  }
};

}  // namespace reportwindowstest

using reportwindowstest::ReportWindowsTest;

TEST(PreviewRules, FitScalesAndScrollSteps) {
  // A4 is 11906 x 16838 twips at 100 %.
  EXPECT_EQ(reportwin::FitZoom(0, 11906, 100), 100);
  EXPECT_EQ(reportwin::FitZoom(1, 100, 8419), 50);
  EXPECT_EQ(reportwin::FitZoom(2, 11906, 8419), 50);  // the smaller of 100 and 50
  EXPECT_EQ(reportwin::FitZoom(2, 100, 100), 25);     // never below 25
  EXPECT_EQ(reportwin::FitZoom(0, 100000, 100), 150); // never above 150
  const struct {
    double pic, area;
    bool vertical;
    int32_t max, large, small;
  } cases[] = {
      {5000, 6000, false, 0, 1, 1},     // narrower than the area
      {6030, 6000, false, 30, 1, 1},    // under 50: steps 1
      {6030, 6000, true, 30, 3, 1},     // vertical bar steps from above 0
      {16838, 6838, true, 10000, 1000, 200},
      {100000, 0, false, 32767, 3277, 655},
  };
  for (const auto& c : cases) {
    const reportwin::ScrollSteps s = reportwin::ScrollBarSteps(c.pic, c.area, c.vertical);
    EXPECT_EQ(s.maximum, c.max) << c.pic << " " << c.vertical;
    EXPECT_EQ(s.large, c.large) << c.pic << " " << c.vertical;
    EXPECT_EQ(s.small, c.small) << c.pic << " " << c.vertical;
  }
}

TEST_F(ReportWindowsTest, PreviewPagesThroughTheReportOnePageARun) {
  auto& st = basReport::State();
  st.intReportMode = 0;
  st.intPreviewKind = 1;
  st.intTotalPages = 99;  // an opener that did not count: the window counts itself
  report::ReportEngine counter;
  auto in = basReport::ComponentInput();
  const int16_t total = basReport::CountPages(in, st, counter, 1);
  ASSERT_GE(total, 3);
  cdlgPreview p;
  EXPECT_EQ(p.lblPage->text(), QStringLiteral("P.1/%1").arg(total));
  EXPECT_FALSE(p.cmdPre->isEnabled());
  EXPECT_TRUE(p.cmdNext->isEnabled());
  ASSERT_EQ(p.Engine().Pages().pages.size(), 1u);
  const auto first = p.Engine().Pages().pages[0].forms.size();
  for (int i = 1; i < total; ++i) ft::Click(p.cmdNext);
  EXPECT_EQ(p.lblPage->text(), QStringLiteral("P.%1/%1").arg(total));
  EXPECT_FALSE(p.cmdNext->isEnabled());
  EXPECT_TRUE(p.cmdPre->isEnabled());
  ASSERT_EQ(p.Engine().Pages().pages.size(), 1u);
  EXPECT_NE(p.Engine().Pages().pages[0].forms.size(), first);
  // A fixed scale lays the page out at that scale.
  p.ChooseScale(1);
  EXPECT_EQ(st.intZoom, 100);
  EXPECT_EQ(p.Engine().Pages().pages[0].forms[0].scale, 100);
  // A click on the page goes back to the scale chosen before 100 %... and
  // from a fitted scale to 100 % and back.
  p.ChooseScale(3);
  EXPECT_EQ(st.intZoom, 50);
  ft::Click(p.cmdPre);
  EXPECT_EQ(st.intZoom, 50);  // paging keeps the scale
  QTest::mouseClick(p.picDraw, Qt::LeftButton);
  EXPECT_EQ(st.intZoom, 100);
  EXPECT_EQ(p.Engine().Pages().pages[0].forms[0].scale, 100);
  QTest::mouseClick(p.picDraw, Qt::LeftButton);
  EXPECT_EQ(st.intZoom, 50);
  // The one preview window of every report: white paper on grey.
  previewcheck::ExpectWhitePageOnGrey(p);
  EXPECT_EQ(p.cmdPrt->objectName(), QStringLiteral("cmdPrt"));
}

// The result list's preview opens as a window of its own: white paper on
// grey (and inside the screen, the window tests' check), the whole page
// fitted, whatever zoom the list's button set before.
TEST_F(ReportWindowsTest, ResultListPreviewOpensAsAWindow) {
  bool seen = false;
  ft::OnNextModal([&](QWidget* w) {
    seen = true;
    auto* p = qobject_cast<cdlgPreview*>(w);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->cboScale->currentText(), QStringLiteral("ページ全体を表示"));
    EXPECT_EQ(p->intScaleIndex, 6);
    EXPECT_EQ(p->JiveViewCtrl1->ViewZoom(), p->FitZoom(2));
    previewcheck::ExpectWhitePageOnGrey(*p);
    ft::Click(w, "cmdClose");
  });
  reportwin::PreviewResultList(nullptr);
  EXPECT_TRUE(seen);
}

// 印刷 of the preview prints the pages the dialog names into the PDF file it
// names: every page of the report has its page in the file, at full scale.
TEST_F(ReportWindowsTest, PreviewPrintsTheChosenPagesToAPdfFile) {
  auto& st = basReport::State();
  st.intReportMode = 0;
  st.intPreviewKind = 1;
  report::ReportEngine counter;
  const int16_t total = basReport::CountPages(basReport::ComponentInput(), st, counter, 1);
  ASSERT_GE(total, 4);
  report::IOutputHost* old = report::OutputHost();
  report::InstallQtOutputHost();
  const std::string part = (folder.Path() / "part.pdf").string();
  const std::string all = testsupport::KeepingPictures() ? testsupport::PicturePath("anchor-report.pdf").string()
                                                         : (folder.Path() / "all.pdf").string();
  {
    cdlgPreview p;
    forms::testing::ScriptPrintDialog({forms::testing::PrintChoice{QString::fromStdString(part), {}, 2, 3},
                                       forms::testing::PrintChoice{QString::fromStdString(all), {}, 0, 0}});
    ft::Click(p.cmdPrt);
    ft::Click(p.cmdPrt);
    EXPECT_EQ(forms::testing::PendingPrintDialogAnswers(), 0u);
    EXPECT_EQ(p.lblPage->text(), QStringLiteral("P.1/%1").arg(total));  // the preview stays where it was
  }
  report::SetOutputHost(old);
  forms::testing::ResetPrintDialog();
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 0u) << "no message";
  const std::string cmd = "pdfinfo '" + part + "' | grep -q '^Pages: *2$' && pdfinfo '" + all +
                          "' | grep -q '^Pages: *" + std::to_string(total) + "$'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // page 2 of the report is the first page of the part
  const std::string text = "pdftotext -f 1 -l 1 '" + part + "' - | tr -d ' \\n' > '" +
                           (folder.Path() / "p.txt").string() + "' && test -s '" +
                           (folder.Path() / "p.txt").string() + "' && pdftotext -f 2 -l 2 '" + all +
                           "' - | tr -d ' \\n' | cmp -s - '" + (folder.Path() / "p.txt").string() + "'";
  EXPECT_EQ(std::system(text.c_str()), 0);
}

TEST_F(ReportWindowsTest, ReportRequestFillsTheStagesAndLeavesTheResultAsItIs) {
  // Two stages in the case; the main program hands three free lengths, then
  // a 0 that ends them.
  const float la = basCal::g.usrCalRow[0].usrLa.sngLaDec;
  ASSERT_FLOAT_EQ(la, 7.0f);  // row 1 designed on the delivered tables
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgLength*>(w);
    shown = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("報告書出力"));
    EXPECT_EQ(d->OKButton->text(), QStringLiteral("プレビュー"));
    EXPECT_TRUE(d->chkOut[1]->isChecked());
    ASSERT_EQ(d->vaSpread1->rowCount(), 3);  // as many rows as lengths handed over
    EXPECT_EQ(d->vaSpread1->item(0, 1)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(d->vaSpread1->item(0, 2)->text(), QStringLiteral("12.00"));  // La + Lf
    EXPECT_EQ(d->vaSpread1->item(2, 2)->text(), QStringLiteral("14.50"));
    EXPECT_TRUE(morlak::g.pblnAutoCalc);
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("cdlgLength.png")));
    // A key typed on a filled free length starts a new entry, as in every
    // grid of the program: 8 m, not 5.008.
    QTableWidget* t = d->vaSpread1;
    t->setCurrentCell(0, 1);
    t->setFocus();
    QTest::keyClick(t, Qt::Key_8, Qt::NoModifier);
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "the key opened no editor";
    EXPECT_EQ(editor->text(), QStringLiteral("8"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view takes the entry once events run
    EXPECT_TRUE(d->isVisible());        // Enter ends the entry, not the dialog
    EXPECT_EQ(t->item(0, 1)->text().toDouble(), 8.0);
    EXPECT_EQ(t->item(0, 2)->text(), QStringLiteral("15.00"));  // La 7 + Lf 8
    ft::Click(w, QStringLiteral("CancelButton"));
  });
  typANCINF a = morlak::g.usrAnc;
  reportwin::DataSet_hanRept(anchor, a, 1, {5.0, 6.0, 7.5, 0.0, 9.0}, 1);
  EXPECT_TRUE(shown);
  EXPECT_EQ(morlak::g.pintStageNum, 3);
  EXPECT_EQ(morlak::g.pintDlgMode, 0);
  EXPECT_FALSE(morlak::g.pblnAutoCalc);
  EXPECT_FLOAT_EQ(basCal::g.usrCalRow[0].usrLa.sngLaDec, la);  // the result keeps its La
}

// The La box greys with its caption, unit and per-body length; Enter in it
// presses no button, as the dialog has no default one.
TEST_F(ReportWindowsTest, TheLaBoxGreysWithItsLabelsAndEnterInItStartsNoOutput) {
  morlak::g.pintDlgMode = 1;
  cdlgLength d;
  d.Load(0, 0);
  d.show();
  QApplication::processEvents();
  auto* caption = ft::Child(&d, QStringLiteral("LblLa"));
  auto* unit = ft::Child(&d, QStringLiteral("lblUnitLa"));
  for (const bool on : {false, true, false}) {
    SCOPED_TRACE(on);
    if (d.chkOut[0]->isChecked() != on) d.chkOut[0]->click();
    EXPECT_EQ(d.imTxtLa->isEnabled(), on);
    EXPECT_EQ(caption->isEnabled(), on);
    EXPECT_EQ(unit->isEnabled(), on);
    EXPECT_EQ(d.lblLab->isEnabled(), on);
  }
  d.chkOut[0]->click();
  ASSERT_TRUE(d.imTxtLa->isEnabled());
  QObject::disconnect(d.OKButton, &QPushButton::clicked, &d, nullptr);
  QObject::disconnect(d.CancelButton, &QPushButton::clicked, &d, nullptr);
  int clicks = 0;
  QObject::connect(d.OKButton, &QPushButton::clicked, [&] { ++clicks; });
  QObject::connect(d.CancelButton, &QPushButton::clicked, [&] { ++clicks; });
  d.imTxtLa->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(d.imTxtLa, &enter);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(d.isVisible());
  d.hide();
}

TEST_F(ReportWindowsTest, OutputStoresTheChoicesAndChecksTheStages) {
  auto& st = basReport::State();
  morlak::g.pintDlgMode = 1;
  morlak::g.pintStageNum = 2;
  morlak::g.SelectType = 0;  // methods searched: the documents are chosen in the dialog
  cdlgLength d;
  d.Load(0, 0);
  EXPECT_EQ(d.OKButton->text(), QStringLiteral("印刷"));
  auto& core = d.Core();
  core.laChecked = true;
  core.laText = "7.25";
  core.lfChecked = true;
  core.LfEdited(0, "4");
  core.LfEdited(1, "45");  // above the free-length limit: red
  EXPECT_EQ(core.rows[0].l, "11.25");
  EXPECT_EQ(core.rows[0].lf, "4.00");  // as the result window shows a length
  EXPECT_TRUE(core.rows[1].red);
  EXPECT_FALSE(core.rows[0].red);
  ft::ScriptMsgBox({forms::vbNo});
  EXPECT_FALSE(core.CheckOutput());  // the out-of-range stage stops at No
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("アンカー自由長が範囲を超えている段があります。")));
  core.LfEdited(1, "8");
  EXPECT_TRUE(core.CheckOutput());
  core.StoreOutputLengths();
  EXPECT_EQ(st.intLaSpecified, 1);
  EXPECT_FLOAT_EQ(st.sngLaSpecified, 7.25f);
  EXPECT_EQ(st.intLfPerStage, 1);
  ASSERT_EQ(st.usrStageLen.size(), 2u);
  EXPECT_FLOAT_EQ(st.usrStageLen[1].sngLf, 8.0f);
  EXPECT_FLOAT_EQ(st.usrStageLen[1].sngL, 15.25f);
  EXPECT_EQ(st.intOutCalcDoc, 1);
  // No document chosen: the output stops with its message.
  core.calcDoc = core.selDoc = false;
  ft::ScriptMsgBox({forms::vbOK});
  EXPECT_FALSE(core.CheckOutput());
}

// Free lengths handed over in a number other than the stages' give the grid
// that many rows; with none handed over there is no row to type into, and a
// tick must not print a report with the free length 0.00 at every stage.
TEST_F(ReportWindowsTest, WithoutStageRowsTheFreeLengthsCannotBeTicked) {
  auto& st = basReport::State();
  morlak::g.pintDlgMode = 1;
  morlak::g.SelectType = 1;
  ASSERT_GT(morlak::g.usrAnc.intGPlateNum, 0);
  for (const int16_t handed : {int16_t{0}, morlak::g.usrAnc.intGPlateNum}) {
    SCOPED_TRACE(handed);
    morlak::g.pintStageNum = handed;
    for (int16_t i = 0; i < handed; ++i) morlak::g.dblStageFreeLen[static_cast<size_t>(i)] = 5.0 + i;
    cdlgLength d;
    d.Load(0, 1);  // a report request of the main program
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.vaSpread1->rowCount(), handed);
    EXPECT_EQ(d.chkOut[1]->isEnabled(), handed != 0);
    if (handed == 0) {
      EXPECT_TRUE(testsupport::RenderPicture(&d, "cdlgLength-no-stage-rows.png"));
      d.chkOut[1]->click();
    }
    EXPECT_EQ(d.chkOut[1]->isChecked(), handed != 0);
    st.intLfPerStage = -1;
    d.Core().lfChecked = true;  // a caller of the core alone
    ASSERT_TRUE(d.Core().CheckOutput());
    d.Core().StoreOutputLengths();
    EXPECT_EQ(st.intLfPerStage, handed != 0 ? 1 : 0);
    if (handed != 0) {
      ASSERT_EQ(st.usrStageLen.size(), static_cast<size_t>(handed));
      EXPECT_FLOAT_EQ(st.usrStageLen[0].sngLf, 5.0f);
    }
    d.hide();
  }
}

TEST_F(ReportWindowsTest, NoteOnTheSelectionDocumentBesideItsBox) {
  morlak::g.pintDlgMode = 1;
  for (int16_t selectType : {0, 1, 2}) {
    SCOPED_TRACE(selectType);
    morlak::g.SelectType = selectType;
    cdlgLength d;
    d.Load(0, 0);
    // methods chosen freely (1) print the calculation report alone: no boxes, no note
    EXPECT_EQ(d.PmFlatBtn->isVisibleTo(&d), selectType != 1);
    EXPECT_EQ(d.CheckAncReport->isVisibleTo(&d), selectType != 1);
    if (selectType == 1) continue;
    if (selectType == 0) { EXPECT_TRUE(testsupport::RenderPicture(&d, "cdlgLength.png")); }
    QString shown;
    ft::OnNextModal([&](QWidget* w) {
      for (const QLabel* l : w->findChildren<QLabel*>()) shown += l->text();
      ft::Click(w, "OKButton");
    });
    emit d.PmFlatBtn->Click();
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_TRUE(shown.contains(QStringLiteral("ここでは、テンドン選定書が出力されますが、その内容は標準的な一例でありますので、特別な場合はWord出力で編集してください。")))
        << shown.toStdString();
  }
}

TEST_F(ReportWindowsTest, AWallCaseShowsNoStagesAndNoSpacingItHasNot) {
  // A retaining-wall case has no stages and no vertical spacing; given per
  // anchor it has no horizontal spacing either: their lines go, not only
  // their values.
  morlak::g.pintDlgMode = 1;
  morlak::g.usrAnc.bytExtType = 1;
  morlak::g.usrAnc.sngHInterval = 2.0f;
  auto shown = [](const QWidget& d, const char* caption) {
    for (const QLabel* l : d.findChildren<QLabel*>())
      if (l->text().startsWith(QString::fromUtf8(caption))) return l->isVisibleTo(&d);
    ADD_FAILURE() << "no line " << caption;
    return false;
  };
  for (uint8_t unit : {0, 1}) {
    SCOPED_TRACE(unit);
    morlak::g.usrAnc.usrHor[0].bytHorUnit = unit;
    cdlgLength d;
    d.Load(1, 0);
    EXPECT_FALSE(shown(d, "施工段数"));
    EXPECT_FALSE(shown(d, "縦間隔"));
    EXPECT_EQ(shown(d, "水平間隔"), unit == 0);
    EXPECT_EQ(d.lblValue[1]->isVisibleTo(&d), unit == 0);
    if (unit == 0) { EXPECT_EQ(d.lblValue[1]->text().trimmed(), QStringLiteral("2.00")); }
    EXPECT_TRUE(shown(d, "アンカー傾角"));
    EXPECT_FALSE(d.chkOut[1]->isVisibleTo(&d));
  }
}
