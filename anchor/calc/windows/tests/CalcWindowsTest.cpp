// The result dialog and the window members of the facade, on a copy of the
// delivered program folder and its catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "anchor/calc/engine/tests/EngineFixture.h"
#include "anchor/calc/engine/tests/SlopeCase.h"

#include <filesystem>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgOppCalCore.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/windows/AnchorWindows.h"
#include "anchor/calc/windows/cdlgResult.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/input/frmAnchor.h"
#include "common/spread/CommonControl.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include <QtWidgets/QLabel>
#include "platform/system/Desktop.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

namespace {

// The engine's realistic slope case over a shorter inclination range.
typANCINF SlopeCase() {
  typANCINF a = enginetest::SlopeCase();
  a.sngGIncUpp = 20;
  for (int i = 2; i < kTendonMax; ++i) a.usrTENDON[static_cast<size_t>(i)] = {0, 0, 0, {}, "", "", -1, -1, -1};
  return a;
}

// Inputs the checks accept that ask for an anchor body length beyond a Long
// once Td is some thousands of kN: a fixed drilling diameter of 1 mm (slope
// and retaining wall), tau 0.01 N/mm2, Fs 9.9, one tendon of method (1, 6),
// whose routine works out the lengths before the tensile check.
void AskForOverflowingLengths(typANCINF& a) {
  a.intGSakukouType = 1;
  a.intGSakukou = 1;
  a.intHSakukouType = 1;
  a.intHSakukou = 1;
  a.usrCond[1].sngResFri = 0.01f;
  a.usrCond[0].sngDSafetyFac = 9.9f;
  a.intTendonNum = 1;
  a.usrTENDON[0].intMeCode = 6;
}

// The hand-over dialog: its explanation above the values it introduces, the
// lines shown without gaps, the buttons under them, nothing cut off.
void ExpectHandOverLayout(QWidget* h, int lines) {
  const QRect say = ft::ChildAs<QLabel>(h, QStringLiteral("LblSetumei"))->geometry();
  const QRect frame = ft::ChildAs<QWidget>(h, QStringLiteral("Frame1"))->geometry();
  EXPECT_LT(say.bottom(), frame.top());
  std::vector<int> tops;
  for (int i = 0; i < 6; ++i) {
    QLabel* v = ft::ChildAs<QLabel>(h, QStringLiteral("lblData(%1)").arg(i));
    if (!v->isHidden()) tops.push_back(v->geometry().top());
  }
  ASSERT_EQ(static_cast<int>(tops.size()), lines);
  for (size_t i = 1; i < tops.size(); ++i) EXPECT_EQ(tops[i] - tops[i - 1], 28) << i;
  EXPECT_LT(tops.back() + 18, frame.height());
  const QRect ok = ft::ChildAs<QWidget>(h, QStringLiteral("OKButton"))->geometry();
  EXPECT_GT(ok.top(), frame.bottom());
  EXPECT_LE(ok.bottom(), h->height() - 8);
  EXPECT_LE(h->height(), ok.bottom() + 20);
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace calcwindowstest {

struct CalcWindowsTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  clsAnchor anchor;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    ft::ResetModal();
    ft::ResetMsgBox();
    morlak::DataInit();
    basCal::DataInit();
    const std::string app = folder.Path().string() + "/";
    anchor.DataPath(app + "KorvelData\\");
    anchor.MainEXEPath(app);
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    anchor.Set_pintUnit(1);
  }
  void TearDown() override {
    cdlgResult::Offered() = {};
    morlak::UseCatalogue(nullptr);
    ft::ResetMsgBox();
    ft::ResetModal();
  }
  static std::vector<std::string> Column(forms::Grid* g, int c) {
    std::vector<std::string> v;
    for (int r = 1; r <= g->MaxRows(); ++r) v.push_back(g->GetText(c, r));
    return v;
  }
};

}  // namespace calcwindowstest

using calcwindowstest::CalcWindowsTest;

namespace {

TEST_F(CalcWindowsTest, ResultDialogRowsSortReselectAndHandOver) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  ft::ScriptMsgBox({0});
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgResult*>(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー工計算結果"));
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    // 3 angles x 2 steel types, by inclination first.
    ASSERT_EQ(grid->MaxRows(), 6);
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"10.0", "10.0", "15.0", "15.0", "20.0", "20.0"}));
    EXPECT_FALSE(d->cmdCal->isEnabled());
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("ancwin_result.png")));
    // The list's and the report's Word and preview buttons: a 20 x 20 picture, no text.
    for (const char* n : {"cmdListOutWord", "cmdListPre", "CmdHoukokuWD", "cmdReportPre"}) {
      auto* b = ft::ChildAs<QPushButton>(w, QString::fromLatin1(n));
      EXPECT_TRUE(b->text().isEmpty()) << n;
      EXPECT_FALSE(b->icon().isNull()) << n;
      EXPECT_EQ(b->iconSize(), QSize(20, 20)) << n;
    }
    // Without a ticked row the hand-over asks for one.
    d->cmdCal->setEnabled(true);
    ft::Click(w, QStringLiteral("cmdCal"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, QStringLiteral("選択エラー"));
    // Sorting by anchor type groups the steel types.
    ft::OnNextModal([](QWidget* s) {
      ft::ChildAs<QRadioButton>(s, QStringLiteral("optType(1)"))->click();
      ft::Click(s, QStringLiteral("OKButton"));
    });
    ft::Click(w, QStringLiteral("cmdSort"));
    EXPECT_EQ(morlak::g.PosSortKey, 1);
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"10.0", "15.0", "20.0", "10.0", "15.0", "20.0"}));
    // The kind column names the steel type; its tooltip the whole kind of the
    // row it stands in, after the sort too: the two steel types' rows differ.
    std::set<QString> tips;
    for (int r = 1; r <= grid->MaxRows(); ++r) {
      const QString shown = QString::fromStdString(grid->GetText(4, r));
      const QString tip = ft::CellTip(grid, 4, r);
      EXPECT_TRUE(tip.contains(shown) && tip.size() > shown.size()) << r << " " << tip.toStdString();
      tips.insert(tip);
    }
    EXPECT_EQ(tips.size(), 2u);
    EXPECT_EQ(ft::CellTip(grid, 4, 1), ft::CellTip(grid, 4, 3));
    EXPECT_NE(ft::CellTip(grid, 4, 1), ft::CellTip(grid, 4, 4));
    EXPECT_EQ(ft::CellTip(grid, 2, 1), QString());  // a whole text has no tooltip
    // One size up for every row, then back to the optimum.
    const std::vector<std::string> optimum = Column(grid, 5);
    ft::Click(w, QStringLiteral("cmdSpin(1)"));
    const std::vector<std::string> up = Column(grid, 5);
    EXPECT_NE(up, optimum);
    d->cmdSpin[0]->click();  // one size down again
    EXPECT_EQ(Column(grid, 5), optimum);
    ft::Click(w, QStringLiteral("cmdSpin(1)"));
    grid->ButtonClicked(1, 2, 1);  // tick row 2 (the grid's click raises this)
    grid->SetText(1, 2, "1");
    ft::Click(w, QStringLiteral("cmdSpin(2)"));
    EXPECT_EQ(Column(grid, 5), optimum);
    EXPECT_EQ(grid->GetText(1, 2), "1");
    // Ticking a second row unticks the first.
    grid->SetText(1, 4, "1");
    grid->ButtonClicked(1, 4, 1);
    EXPECT_EQ(grid->GetText(1, 2), "0");
    EXPECT_TRUE(d->cmdCal->isEnabled());
    // The hand-over of the ticked row.
    ft::OnNextModal([](QWidget* h) {
      EXPECT_EQ(h->windowTitle(), QStringLiteral("反力体計算(詳細計算)へ代入"));
      EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("Label2(1)"))->text(), QStringLiteral("アンカー施工段数"));
      EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("Label7(0)"))->text(), QStringLiteral("テンドン規格"));
      EXPECT_EQ(ft::NotShownWhole(h).join(QStringLiteral(" | ")).toStdString(), "");
      ExpectHandOverLayout(h, 6);
      EXPECT_TRUE(testsupport::RenderPicture(h, "cdlgOppCal-slope.png"));
      ft::Click(h, QStringLiteral("OKButton"));
    });
    ft::Click(w, QStringLiteral("cmdCal"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(morlak::g.Closed1, 2);
  EXPECT_EQ(morlak::g.OppCalClose_Flag, 1);
  EXPECT_EQ(morlak::g.PosCheckNo, 4);
  EXPECT_TRUE(std::filesystem::exists(cdlgOppCalCore::FilePath()));
  EXPECT_EQ(morlak::g.AncPlateType, cdlgResult::GetPlateType(
                                        basCal::g.usrCalRow[static_cast<size_t>(basCal::GetResultIndex(1, 4))].intCalType));
  // The same row handed to the steel wales, the spacing given per anchor:
  // three lines, closed up under the explanation.
  morlak::g.usrAnc.bytExtType = 1;
  morlak::g.usrAnc.usrHor[0].bytHorUnit = 1;
  {
    cdlgOppCal h;
    EXPECT_EQ(h.windowTitle(), QStringLiteral("腹起こし工計算へ代入"));
    EXPECT_EQ(h.LblSetumei->text(), QStringLiteral("以下の条件で、腹起こし工計算を行います。"));
    ExpectHandOverLayout(&h, 3);
    EXPECT_EQ(ft::NotShownWhole(&h).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(&h, "cdlgOppCal-wall.png"));
  }
  morlak::g.usrAnc.usrHor[0].bytHorUnit = 0;
  morlak::g.usrAnc.bytExtType = 0;
}

TEST_F(CalcWindowsTest, FreeLengthEntry) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  const float low = morlak::g.tables.limit.pusrM3.sngLow;
  ft::ScriptMsgBox({0});
  ft::OnNextModal([&](QWidget* w) {
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    const double la = vb::Val(grid->GetText(8, 1));
    const std::string lf = vb::Format(low + 1, "0.00");
    grid->SetText(9, 1, lf);
    EXPECT_EQ(grid->GetText(10, 1), vb::Format(la + low + 1, "0.00"));
    // Below the lower limit: the range message and the previous value back.
    grid->SetText(9, 1, vb::Format(low - 0.5, "0.0"));
    EXPECT_EQ(grid->GetText(9, 1), vb::Format(low + 1, "#0.00"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, QStringLiteral("入力エラー"));
    // Clearing the cell empties the total.
    grid->SetText(9, 1, "");
    EXPECT_EQ(grid->GetText(10, 1), "");
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(morlak::g.Closed1, 2);
}

TEST_F(CalcWindowsTest, FreeLengthEditedByKeyboard) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  const float low = morlak::g.tables.limit.pusrM3.sngLow;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    const std::string first = vb::Format(low + 1, "0.00");
    grid->SetText(9, 1, first);
    // A double click opens the editor; select-all, copy and select-to-start
    // are the editor's own keys.
    const QPoint lf = grid->CellRect(9, 1).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, lf);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, lf);
    ASSERT_TRUE(grid->IsEditing());
    auto* editor = ft::GridEditor(grid);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid->EditorSelectedText(), QString::fromStdString(first));
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid->IsEditing());
    // Typing into the selected cell replaces the free length.
    const double la = vb::Val(grid->GetText(8, 1));
    const QString second = QString::fromStdString(vb::Format(low + 2, "0.0"));
    ft::TypeIntoGrid(grid, second);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(9, 1), vb::Format(low + 2, "#0.00"));
    EXPECT_EQ(grid->GetText(10, 1), vb::Format(la + low + 2, "0.00"));
    // Text that is no length: the item's message, and the length stays.
    ft::TypeIntoGrid(grid, QStringLiteral("1.5x"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(9, 1), vb::Format(low + 2, "#0.00"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
              QStringLiteral("アンカー自由長に数値以外の文字が入力されました。\n数値を入力してください。"));
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(morlak::g.Closed1, 2);
}

// The Word buttons of the result dialog, clicked: the result list written
// where the save dialog says, and the ticked row's report through the
// output dialog of the Word kind; each document opened.
TEST_F(CalcWindowsTest, WordButtonsWriteTheListAndTheTickedRowsReport) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  morlak::g.PosCheckNo = 1;
  testsupport::TempDir out;
  const std::filesystem::path list = out.Path() / "一覧表.docx", report = out.Path() / "報告書.docx";
  std::vector<std::string> opened;
  sys::SetDocumentOpener([&](const std::string& p) {
    opened.push_back(p);
    return true;
  });
  bool reportDialog = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgResult*>(w);
    ft::ScriptFileDialog({QString::fromStdString(list.string())});
    ft::Click(d->cmdListOutWord);
    EXPECT_TRUE(std::filesystem::is_regular_file(list));
    ft::OnNextModal([&](QWidget* length) {
      reportDialog = true;
      EXPECT_EQ(length->windowTitle(), QStringLiteral("報告書出力 (Microsoft Word)"));
      ft::ScriptFileDialog({QString::fromStdString(report.string())});
      ft::Click(length, QStringLiteral("OKButton"));
    });
    ft::Click(d->CmdHoukokuWD);
    EXPECT_TRUE(std::filesystem::is_regular_file(report));
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  sys::SetDocumentOpener({});
  ft::ResetFileDialog();
  EXPECT_TRUE(reportDialog);
  EXPECT_EQ(opened, (std::vector<std::string>{list.string(), report.string()}));
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

TEST_F(CalcWindowsTest, RequestsTheProgramCannotServeAreDisabledAndSaySo) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  morlak::g.PosCheckNo = 1;  // a ticked row: the hand-over is offered
  morlak::g.IsIjikanri = true;
  const QString tip = QString::fromUtf8(CommonControl::kNotAvailable);
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgResult*>(w);
    for (QPushButton* b : {d->cmdMoney, d->CmdIjikanri, d->CmdAncSuuryouList}) {
      EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
      EXPECT_EQ(b->toolTip(), tip) << b->objectName().toStdString();
    }
    // the Word list and report are served like the printed ones
    for (QPushButton* b : {d->cmdListOutWord, d->CmdHoukokuWD}) {
      EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
      EXPECT_NE(b->toolTip(), tip) << b->objectName().toStdString();
    }
    EXPECT_TRUE(d->cmdCal->isEnabled());
    EXPECT_TRUE(d->cmdList->isEnabled());  // the printed list and report are served
    EXPECT_TRUE(d->cmdListPre->isEnabled());
    EXPECT_TRUE(d->cmdSort->isEnabled());
    EXPECT_EQ(d->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  // Offered, they act on the ticked row.
  cdlgResult::Offered() = {false, false, true, true, true};
  morlak::g.PosCheckNo = 1;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgResult*>(w);
    EXPECT_TRUE(d->cmdMoney->isEnabled());
    EXPECT_TRUE(d->CmdIjikanri->isEnabled());
    EXPECT_TRUE(d->CmdAncSuuryouList->isEnabled());
    EXPECT_FALSE(d->cmdReport->isEnabled());
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
}

// A case the checks accept whose anchor body length overflows its Long
// (fixed Td 9999.9 kN, fixed drilling diameter 1 mm, tau 0.01 N/mm2, Fs 9.9:
// 1000 x 9999.9 x 9.9 / (pi x 0.01) = 3.15e9 mm) stops the design: the
// calculation says so in a box and opens no result dialog, reports no
// hand-over and leaves no result records of the run before it.
TEST_F(CalcWindowsTest, ADesignStoppedByAnOverflowIsToldAndShowsNoResult) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  ASSERT_EQ(anchor.Calculate(a, 0, 1), 6);  // the records of a good run
  a.IsFixTd = -1;
  a.sngFixTd = 9999.9f;
  AskForOverflowingLengths(a);
  ASSERT_EQ(anchor.CheckAncData(a), 0);
  ft::ScriptMsgBox({forms::vbOK});
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(ft::ModalsShown(), 0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QStringLiteral("計算中にエラーが発生したため、計算を中止しました。\nエラー番号：6\n"
                           "エラー内容：オーバーフローしました。\n入力条件を確認してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
  EXPECT_EQ(anchor.OppCalClose_Flag(), 0);
  EXPECT_TRUE(anchor.KekkaRows().empty());
  std::vector<typ_Anc> joy(3);
  ASSERT_TRUE(anchor.Joy(joy));
  EXPECT_EQ(joy[1].Int_DataNum, 0);  // blank: no quantity of the earlier run
}

TEST_F(CalcWindowsTest, CostRequestKeepsOrderForTheNextShowing) {
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  morlak::g.PosSortKey = 1;
  morlak::g.PosCheckNo = 3;
  cdlgResult::Offered().anchorCost = true;
  ft::OnNextModal([&](QWidget* w) {
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    EXPECT_EQ(grid->GetText(1, 3), "1");  // the saved ticked row
    ft::Click(w, QStringLiteral("cmdMoney"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(morlak::g.Closed1, 0);
  EXPECT_EQ(morlak::g.PosCheckNo, 3);
}

TEST_F(CalcWindowsTest, DataSettingOkWritesBackCancelAndCloseBoxDoNot) {
  typANCINF a = SlopeCase();
  a.sngGIncLow = -1e38f;
  CDataCheck dc;
  typ_Anc q;
  int16_t numType = 1, selType = 1;
  struct Case {
    const char* how;
    bool kept;
  };
  for (Case c : {Case{"OK", true}, Case{"Cancel", false}, Case{"CloseBox", false}}) {
    bool ok = false;
    ft::OnNextModal([&](QWidget* w) {
      auto* box = ft::ChildAs<forms::TextBox>(w, QStringLiteral("imTextPr"));
      static_cast<frmAnchor*>(w)->SSTabAnchor->SetTab(2);
      box->UserEnter(QStringLiteral("250"));
      if (std::string(c.how) == "OK") ft::Click(w, QStringLiteral("CmdOK"));
      else if (std::string(c.how) == "Cancel") ft::Click(w, QStringLiteral("CmdCancel"));
      else ft::CloseBox(w);
    });
    typANCINF out = anchor.DataSetting(a, numType, selType, dc, q, 0, 0, 9000, 12000, 0, 0, 0, &ok);
    EXPECT_EQ(ok, c.kept) << c.how;
    EXPECT_FLOAT_EQ(out.sngGRest[1], c.kept ? 250.0f : 300.0f) << c.how;
    EXPECT_FLOAT_EQ(morlak::g.usrAnc.sngGRest[1], c.kept ? 250.0f : 300.0f) << c.how;
    EXPECT_EQ(anchor.frmAnchorClose_Flag(), c.kept ? 1 : 0) << c.how;
  }
}

TEST_F(CalcWindowsTest, RetainingWallCalculationFromTheWindow) {
  typANCINF a = SlopeCase();
  a.bytExtType = 1;
  a.usrHor[0].bytHorUnit = 1;
  a.usrHor[1].sngHori = 300;
  a.sngIncLow = 20;
  a.sngIncUpp = 30;
  a.sngIncInt = 10;
  CDataCheck dc;
  typ_Anc q;
  int16_t numType = 1, selType = 1;
  bool ok = false;
  cdlgResult::Offered().quantity = true;
  ft::OnNextModal([&](QWidget* w) {
    ft::OnNextModal([](QWidget* r) {
      EXPECT_EQ(r->windowTitle(), QStringLiteral("土留めアンカー工計算結果"));
      auto* grid = ft::ChildAs<forms::Grid>(r, QStringLiteral("sprRes"));
      EXPECT_EQ(grid->MaxRows(), 4);
      EXPECT_EQ(forms::testing::NotShownWhole(r).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(r, QStringLiteral("ancwin_result_wall.png")));
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      ft::Click(r, QStringLiteral("CmdAncSuuryouList"));
    });
    ft::Click(w, QStringLiteral("cmdCal"));
  });
  typANCINF out = anchor.DataSetting(a, numType, selType, dc, q, 0, 0, 9000, 12000, 0, 0, 0, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(anchor.frmAnchorClose_Flag(), 3);
  EXPECT_EQ(morlak::g.Closed1, 3);
  EXPECT_EQ(q.Int_StepNumAnc, 1);
  EXPECT_EQ(out.sngIncLow, 20.0f);
}

// The retaining-wall calculation of a case whose anchor body length
// overflows its Long (Po 7000 kN per anchor at 20 degrees, Td about 7450
// kN, fixed drilling diameter 1 mm, tau 0.01 N/mm2, Fs 9.9: la about
// 2.3e9 mm > 2^31 - 1): the box tells why, no result dialog opens and the window stays
// for further edits with the normal pointer.
TEST_F(CalcWindowsTest, RetainingWallCalculationStoppedByAnOverflowIsTold) {
  typANCINF a = SlopeCase();
  a.bytExtType = 1;
  a.usrHor[0].bytHorUnit = 1;
  a.usrHor[1].sngHori = 7000;
  a.sngIncLow = 20;
  a.sngIncUpp = 20;
  a.sngIncInt = 1;
  AskForOverflowingLengths(a);
  CDataCheck dc;
  typ_Anc q;
  int16_t numType = 1, selType = 1;
  bool ok = false;
  ft::OnNextModal([&](QWidget* w) {
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(w, QStringLiteral("cmdCal"));
    EXPECT_EQ(ft::ModalsShown(), 1);  // the settings window alone
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(
        QStringLiteral("計算中にエラーが発生したため、計算を中止しました。\nエラー番号：6\n")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(anchor.OppCalClose_Flag(), 0);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  anchor.DataSetting(a, numType, selType, dc, q, 0, 0, 9000, 12000, 0, 0, 0, &ok);
  EXPECT_FALSE(ok);
}

}  // namespace

TEST_F(CalcWindowsTest, AFailingPrintLeavesTheResultWindowWithItsWork) {
  // The report printed through the dialog to a PDF file that cannot be
  // written: one message, and the result window stays with the typed free
  // length; closing it afterwards is the user's own choice.
  typANCINF a = SlopeCase();
  CDataCheck dc;
  typ_Anc q;
  morlak::g.PosCheckNo = 1;
  const float low = morlak::g.tables.limit.pusrM3.sngLow;
  const std::string lf = vb::Format(low + 1, "0.00");
  const QString bad = QString::fromStdString((folder.Path() / "no" / "such" / "report.pdf").string());
  ft::OnNextModal([&](QWidget* w) {
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    grid->SetText(9, 1, lf);
    const std::string total = grid->GetText(10, 1);
    ft::OnNextModal([&](QWidget* dlg) {
      ft::ScriptPrintDialog({ft::PrintChoice{bad, {}, 0, 0, 1}});
      ft::ScriptMsgBox({forms::vbOK});
      ft::Click(dlg, QStringLiteral("OKButton"));
    });
    ft::Click(w, QStringLiteral("cmdReport"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("環境エラー"));
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QStringLiteral("(1301)")));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(grid->GetText(9, 1), lf);
    EXPECT_EQ(grid->GetText(10, 1), total);
    EXPECT_EQ(grid->MaxRows(), 6);
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_EQ(morlak::g.Closed1, 2);
  EXPECT_EQ(ft::PendingPrintDialogAnswers(), 0u);
}

// The AIJ design worked by hand in the engine's tests (one angle, one
// tendon: Td equal to 0.80 Tys of A-2) as the result dialog shows it, in
// both unit systems: the lines above the table and the row.
TEST_F(CalcWindowsTest, AHandWorkedDesignAsTheDialogShowsIt) {
  struct Unit {
    int16_t unit;
    const char* prLabel;
    const char* cells[7];  // columns 2 to 8
    const char* png;
  };
  const Unit units[] = {
      {1, "必要抑止力 (抵抗加算)　Pr ＝　　   　 　(kN/m)", {"25.0", "442.0", "TITLE0", "A-2", "9.28", "3.79", "9.5"},
       "ancwin_result_hand_si.png"},
      {0, "必要抑止力 (抵抗加算)　Pr ＝　　   　 　(tf/m)", {"25.0", "45.20", "TITLE0", "A-2", "9.56", "3.93", "10.0"},
       "ancwin_result_hand_grav.png"},
  };
  for (const Unit& u : units) {
    auto tendon = [](int16_t num, const char* name, int32_t tysN, int32_t tysKgf) {
      auto t = enginetest::Tendon(1, 1, 0, num, name, 60, 0, 0, 135);
      t.lngTdTenLd = {70000, 700000};
      t.lngTdSurLd = {tysKgf, tysN};
      return t;
    };
    morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(
        std::vector<basCal::typTMSTREC>{enginetest::Method(1, 0, "PC"), enginetest::Method(1, 1, "A")},
        std::vector<basCal::typTENDONREC>{tendon(0, "A-1", 552400, 56490), tendon(1, "A-2", 552500, 56500),
                                          tendon(2, "A-3", 900000, 90000)}));
    auto& tb = morlak::g.tables;
    tb.sngKeisu[1][0] = {0, 0.80f, 0.70f};
    tb.sngKeisu[1][1] = {0, 0.90f, 0.80f};
    tb.limit.pusrM2.sngLow = 3.0f;
    tb.limit.pusrM2.sngUpp = 10.0f;
    // The delivered limits replace a Po below Pr and refuse an lsa not
    // shorter than la; the hand design does neither.
    tb.limit.pusrM1.intRe = 0;
    tb.limit.pusrM2.intReCal = 0;
    anchor.Set_pintUnit(u.unit);
    typANCINF a = SlopeCase();
    a.sngGrade = 20;
    a.sngAngFri = 0.4f;
    a.bytCalType = 0;
    a.sngGHInterval = 2.0f;
    a.intGPlateNum = 1;
    a.sngGIncLow = 25;
    a.sngGIncUpp = 25;
    a.sngGRest = {25.5f, 250};
    a.bytAssType = 1;
    a.intTendonNum = 1;
    a.usrTENDON[0].sngStrsAdh = {12.0f, 1.2f};
    a.usrCond[0].sngStrsFri = 3.0f;
    a.usrCond[1].sngStrsFri = 0.3f;
    a.usrCond[1].sngRndUnit = 0.5f;
    CDataCheck dc;
    typ_Anc q;
    bool shown = false;
    ft::OnNextModal([&](QWidget* w) {
      shown = true;
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("Label3(0)"))->text(), QString::fromUtf8(u.prLabel));
      const QString pr = ft::ChildAs<QLabel>(w, QStringLiteral("lblValue(0)"))->text();
      EXPECT_EQ(pr.trimmed(), u.unit == 1 ? QStringLiteral("250.0") : QStringLiteral("25.50")) << pr.toStdString();
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("lblValue(1)"))->text().trimmed(), QStringLiteral("1"));
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("lblValue(2)"))->text().trimmed(), QStringLiteral("2.00"));
      auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
      EXPECT_EQ(grid->MaxRows(), 1);
      for (int c = 2; c <= 8; ++c) EXPECT_EQ(grid->GetText(c, 1), u.cells[c - 2]) << u.unit << " " << c;
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromLatin1(u.png)));
      ft::Click(w, QStringLiteral("cmdEnd"));
    });
    anchor.ExecCalc(a, 0, 1, dc, q);
    EXPECT_TRUE(shown) << u.unit;
  }
}

namespace {

std::vector<std::string> HandOverLines() {
  std::ifstream in(cdlgOppCalCore::FilePath(), std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> lines;
  for (size_t p = 0; p < all.size();) {
    const size_t e = all.find("\r\n", p);
    if (e == std::string::npos) break;
    lines.push_back(all.substr(p, e - p));
    p = e + 2;
  }
  return lines;
}

// A retaining wall worked by hand (the engine's hand tests): the force per
// anchor H at alpha 25 and a horizontal angle of 10 degrees, JGS temporary,
// Td at exactly 0.65 Tus of S-2; then handed over to the steel wales.
TEST_F(CalcWindowsTest, AHandWorkedWallDesignPerAnchorAsTheDialogShowsItAndHandsItOver) {
  struct Unit {
    int16_t unit;
    const char* forceLabel;
    const char* force;
    const char* cells[7];  // columns 2 to 8
    const char* td;        // line 6 of the hand-over file
    const char* png;
  };
  const Unit units[] = {
      {1, "必要水平力　Po ＝　　 　　　(kN/本)", "232.0", {"25.0", "260.0", "TITLE0", "S-2", "6.50", "3.07", "6.5"},
       "260", "ancwin_result_wall_hand_si.png"},
      {0, "必要水平力　Po ＝　　 　　　(tf/本)", "23.20", {"25.0", "26.00", "TITLE0", "S-2", "6.50", "3.07", "6.5"},
       "26", "ancwin_result_wall_hand_grav.png"},
  };
  for (const Unit& u : units) {
    auto tendon = [](int16_t num, const char* name, int32_t tusN, int32_t tusKgf) {
      auto t = enginetest::Tendon(1, 1, 0, num, name, 40, 0, 0, 135);
      t.lngTdTenLd = {tusKgf, tusN};
      t.lngTdSurLd = {34000, 340000};
      return t;
    };
    morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(
        std::vector<basCal::typTMSTREC>{enginetest::Method(1, 0, "PC"), enginetest::Method(1, 1, "A")},
        std::vector<basCal::typTENDONREC>{tendon(0, "S-1", 399900, 39990), tendon(1, "S-2", 400000, 40000)}));
    auto& tb = morlak::g.tables;
    tb.sngKeisu[0][0] = {0.65f, 0.60f, 0.75f};
    tb.sngKeisu[0][1] = {0.80f, 0.75f, 0.90f};
    tb.limit.pusrM2.sngLow = 3.0f;
    tb.limit.pusrM2.sngUpp = 10.0f;
    tb.limit.pusrM2.intReCal = 0;
    anchor.Set_pintUnit(u.unit);
    typANCINF a = SlopeCase();
    a.bytExtType = 1;
    a.bytAssType = 0;
    a.bytTensType = 0;
    a.usrHor[0].bytHorUnit = 1;
    a.usrHor[0].sngHori = 23.2f;
    a.usrHor[1].sngHori = 232.0f;
    a.sngHInterval = 0;
    a.IsSuiheiKaku = 1;
    a.SuiheiKakudo = 10;
    a.sngIncLow = 25;
    a.sngIncUpp = 25;
    a.sngIncInt = 5;
    a.intTendonNum = 1;
    a.usrTENDON[0].sngStrsAdh = {10.0f, 1.0f};
    a.usrCond[0].sngResFri = 5.0f;
    a.usrCond[1].sngResFri = 0.5f;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    a.intHSakukouType = 0;
    CDataCheck dc;
    typ_Anc q;
    bool shown = false;
    std::filesystem::remove(cdlgOppCalCore::FilePath());
    ft::OnNextModal([&](QWidget* w) {
      shown = true;
      auto* d = static_cast<cdlgResult*>(w);
      EXPECT_EQ(w->windowTitle(), QStringLiteral("土留めアンカー工計算結果"));
      EXPECT_EQ(d->cmdCal->text(), QStringLiteral("鋼製腹起こし工計算へ"));
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("Label3(0)"))->text(), QString::fromUtf8(u.forceLabel));
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("lblValue(0)"))->text().trimmed(), QString::fromUtf8(u.force));
      for (const char* n : {"Label3(1)", "lblValue(1)", "Label3(2)", "lblValue(2)"})
        EXPECT_TRUE(ft::ChildAs<QLabel>(w, QString::fromLatin1(n))->isHidden()) << n;
      EXPECT_EQ(ft::ChildAs<QLabel>(w, QStringLiteral("LblSuiheikaku"))->text(),
                QStringLiteral("アンカー水平角 ＝    10.0  (°)"));
      auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
      EXPECT_EQ(grid->MaxRows(), 1);
      for (int c = 2; c <= 8; ++c) EXPECT_EQ(grid->GetText(c, 1), u.cells[c - 2]) << u.unit << " " << c;
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromLatin1(u.png)));
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      ft::OnNextModal([&](QWidget* h) {
        EXPECT_EQ(h->windowTitle(), QStringLiteral("腹起こし工計算へ代入"));
        EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("lblData(0)"))->text().trimmed(),
                  QString::fromUtf8(u.cells[1]));
        EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("lblUnit(0)"))->text(),
                  u.unit == 1 ? QStringLiteral("(kN/本)") : QStringLiteral("(tf/本)"));
        EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("lblData(3)"))->text().trimmed(), QStringLiteral("25.0"));
        EXPECT_EQ(ft::ChildAs<QLabel>(h, QStringLiteral("lblData(4)"))->text(), QStringLiteral("S-2"));
        for (int i : {1, 2, 5}) EXPECT_TRUE(ft::ChildAs<QLabel>(h, QStringLiteral("lblData(%1)").arg(i))->isHidden()) << i;
        ft::Click(h, QStringLiteral("OKButton"));
      });
      ft::Click(w, QStringLiteral("cmdCal"));
    });
    anchor.ExecCalc(a, 0, 1, dc, q);
    ASSERT_TRUE(shown) << u.unit;
    EXPECT_EQ(morlak::g.OppCalClose_Flag, 1);
    EXPECT_EQ(morlak::g.AncPlateType, 0);  // a standard anchor (calculation type 0)
    // One row, the spacing given per anchor (1), no vertical spacing; Td of
    // the unit; the tendon S-2 is number 1 of steel type 0 of method (1, 1).
    EXPECT_EQ(HandOverLines(), (std::vector<std::string>{"1", "1", "0", "0", "25", u.td, "0", "0", "0", "0", "1",
                                                         "1", "0", "2"}))
        << u.unit;
  }
}

}  // namespace

namespace {

// A wall case with the force per anchor where the maintenance cost counts
// anchors: the spacing line is shown (empty while the spacing is 0), and the
// maintenance request asks for the spacing and keeps the dialog open; with a
// spacing it closes with code 4.
TEST_F(CalcWindowsTest, WallMaintenanceByAnchorCountNeedsTheSpacing) {
  typANCINF a = SlopeCase();
  a.bytExtType = 1;
  a.usrHor[0].bytHorUnit = 1;
  a.usrHor[1].sngHori = 300;
  a.sngIncLow = 20;
  a.sngIncUpp = 20;
  a.sngIncInt = 10;
  CDataCheck dc;
  typ_Anc q;
  cdlgResult::Offered().maintenanceCost = true;
  morlak::g.IsIjikanri = true;
  morlak::g.DodomeSuihei = true;
  struct Case {
    float spacing;
    const char* shown;
    uint8_t closed;
  };
  for (const Case& c : {Case{0, "", 2}, Case{1.5f, "1.50", 4}}) {
    a.sngHInterval = c.spacing;
    ft::ResetMsgBox();
    ft::ScriptMsgBox({forms::vbOK});
    bool stayed = false;
    ft::OnNextModal([&](QWidget* w) {
      auto* d = static_cast<cdlgResult*>(w);
      EXPECT_FALSE(d->Label3[2]->isHidden());
      EXPECT_FALSE(d->lblValue[2]->isHidden());
      EXPECT_EQ(d->lblValue[2]->text().trimmed(), QString::fromLatin1(c.shown));
      auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
      ASSERT_GE(grid->MaxRows(), 1);
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      EXPECT_TRUE(d->CmdIjikanri->isEnabled());
      ft::Click(w, QStringLiteral("CmdIjikanri"));
      if (c.closed == 4) return;  // closed by the request
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      const auto& m = ft::ShownMsgBoxes().back();
      EXPECT_EQ(m.text, QStringLiteral(
                            "リフトオフ試験工、再緊張定着工の何れかの設定方法が「本数」の場合は、水平間隔を入力して下さい。"));
      EXPECT_EQ(m.icon, forms::vbExclamation);
      EXPECT_EQ(m.title, forms::AppTitle());
      EXPECT_TRUE(w->isVisible());
      stayed = true;
      ft::Click(w, QStringLiteral("cmdEnd"));
    });
    anchor.ExecCalc(a, 0, 1, dc, q);
    EXPECT_EQ(morlak::g.Closed1, c.closed) << c.spacing;
    EXPECT_EQ(stayed, c.closed == 2) << c.spacing;
    if (c.closed == 4) {
      EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    }
  }
}

}  // namespace

namespace {

// Rows with and without a fitting standard: steel type 0 of method (1, 1)
// has only a size too weak for the force, steel type 1 a strong one. Each
// selection the buttons refuse has its own message; a report of the row
// without a standard is made only after Yes to the question.
TEST_F(CalcWindowsTest, SelectionMessagesAndTheReportOfARowWithoutAStandard) {
  auto tendon = [](int16_t st, const char* name, int32_t loadN) {
    auto t = enginetest::Tendon(1, 1, st, 0, name, 60, loadN, loadN, 135);
    return t;
  };
  morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(
      std::vector<basCal::typTMSTREC>{enginetest::Method(1, 0, "PC"), enginetest::Method(1, 1, "A", 2)},
      std::vector<basCal::typTENDONREC>{tendon(0, "W-1", 100000), tendon(1, "S-1", 2000000)}));
  morlak::g.tables.limit.pusrM2.intReCal = 0;  // S-1's long bond is no reason to refuse it
  typANCINF a = SlopeCase();
  a.sngGIncLow = 20;
  a.sngGIncUpp = 20;
  CDataCheck dc;
  typ_Anc q;
  cdlgResult::Offered().anchorCost = true;
  const QString title = QStringLiteral("選択エラー");
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    shown = true;
    auto* d = static_cast<cdlgResult*>(w);
    auto* grid = ft::ChildAs<forms::Grid>(w, QStringLiteral("sprRes"));
    ASSERT_EQ(grid->MaxRows(), 2);
    ASSERT_EQ(grid->GetText(5, 1), "該当規格なし");
    ASSERT_EQ(grid->GetText(5, 2), "S-1");
    // The row without a standard: reports only.
    grid->SetText(1, 1, "1");
    grid->ButtonClicked(1, 1, 1);
    EXPECT_TRUE(d->cmdReport->isEnabled());
    EXPECT_FALSE(d->cmdMoney->isEnabled());
    EXPECT_FALSE(d->cmdCal->isEnabled());
    // No: no report, the chosen row unchanged.
    ft::ScriptMsgBox({forms::vbNo});
    morlak::g.PosCheckNo = 0;
    ft::Click(w, QStringLiteral("cmdReport"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    const auto& ask = ft::ShownMsgBoxes().back();
    EXPECT_EQ(ask.text, QStringLiteral("選択した規格はＯＵＴです。\n出力しますか？"));
    EXPECT_EQ(ask.title, QStringLiteral("報告書出力"));
    EXPECT_EQ(ask.buttons, forms::vbYesNo);
    EXPECT_EQ(ask.icon, forms::vbCritical);
    EXPECT_EQ(morlak::g.PosCheckNo, 0);
    // Yes: the report dialog of that row.
    ft::ScriptMsgBox({forms::vbYes});
    bool report = false;
    ft::OnNextModal([&](QWidget* r) {
      report = true;
      r->close();
    });
    ft::Click(w, QStringLiteral("cmdReport"));
    EXPECT_TRUE(report);
    EXPECT_EQ(morlak::g.PosCheckNo, 1);
    // Requests that refuse a row without a standard say so.
    ft::ScriptMsgBox({0, 0, 0});
    d->cmdCal->setEnabled(true);
    ft::Click(w, QStringLiteral("cmdCal"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().text,
              QStringLiteral("選択した規格は処理対象外です。\n有効な規格を選択してください。"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, title);
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbExclamation);
    // Two ticked rows.
    grid->SetText(1, 2, "1");
    d->cmdMoney->setEnabled(true);
    ft::Click(w, QStringLiteral("cmdMoney"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().text,
              QStringLiteral("処理対象が複数選択されています。\n処理対象はひとつだけ選択してください。"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().title, title);
    // None ticked.
    grid->SetText(1, 1, "0");
    grid->SetText(1, 2, "0");
    ft::Click(w, QStringLiteral("cmdMoney"));
    EXPECT_EQ(ft::ShownMsgBoxes().back().text,
              QStringLiteral("処理対象が選択されていません。\n処理対象をひとつ選択してください。"));
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, QStringLiteral("cmdEnd"));
  });
  anchor.ExecCalc(a, 0, 1, dc, q);
  EXPECT_TRUE(shown);
  EXPECT_EQ(morlak::g.Closed1, 2);
}

}  // namespace
