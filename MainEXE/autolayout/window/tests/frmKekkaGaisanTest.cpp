// The cost summary buttons of the results window: greyed without their way
// out, the selection error without a ticked row, and the summary window of
// the ticked case's own reaction bodies from the delivered cost files.
#include <gtest/gtest.h>

#include <QtWidgets/QAbstractButton>

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/tests/CaseFixtures.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/windows/frmSoukatu.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
using autolayout::LayoutCase;
using autolayout::testcases::PricedMaintenance;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace kekkagaisantest {

struct KekkaGaisan : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::string savedPath = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  void SetUp() override {
    // A shell test run before may have installed the program's own summary.
    frmKekka::CostSummary = nullptr;
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    layoutcond::State() = LayoutConditions{};
    tesselwin::InstallDefaultWindows();
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
    typCOND_CHOICE& ch = projectfile::Records().CondChoice;
    ch.strFileNameT = "Tanka.t180";
    ch.strFileNameB = "Bugakari.b180";
    ch.WorkDay = 20;
    ch.CalendarDay = 30;
    projectfile::Records().HanInf.Type_Han = 0;  // cast-in-place frames
    // Case 0 without reaction bodies, case 1 the frame case of the cost
    // tests (452,502 yen: CaseCostTest works it by hand).
    autolayout::RunResult run;
    LayoutCase none = autolayout::testcases::FrameCase();
    none.hani.reset();
    none.kekka.ErrNo = 9;
    none.han.IsFit = false;
    run.cases.push_back(none);
    run.cases.push_back(autolayout::testcases::FrameCase());
    // Case 2 a combination the anchor component could not design: no
    // quantity record of its own.
    LayoutCase undesigned = autolayout::testcases::FrameCase();
    undesigned.hasQuantity = false;
    run.cases.push_back(undesigned);
    for (LayoutCase& c : run.cases) {
      c.kekka.Dansuu = 3;
      c.kekka.AncRyoku = 300;
      c.len.AncLen10m = 40;
    }
    autolayout::Publish(run);
    frmKekka::intSelectRow = 0;
  }
  void TearDown() override {
    frmKekka::CostSummary = nullptr;
    clsFrmOut::SetMainEXEPath(savedPath);
    clsFrmOut::SetAncDBDataPath(savedDb);
    autolayout::ResultsInit();
  }
  static void Tick(frmKekka& k, int row) {
    forms::Grid* base = k.SpreadBaseList;
    for (int r = 1; r <= base->MaxRows(); ++r) {
      base->SetCol(1);
      base->SetRow(r);
      base->SetValue(r == row ? "1" : "0");
    }
  }
  static int RowOfCase(frmKekka& k, int c) {
    for (int r = 1; r <= k.SpreadBaseList->MaxRows(); ++r)
      if (k.CaseOfRow(r) == c) return r;
    return 0;
  }
};

}  // namespace kekkagaisantest

using kekkagaisantest::KekkaGaisan;

// The window opens at the height it was closed at (kept in the system
// settings file), never below its designed height nor beyond the screen.
TEST_F(KekkaGaisan, TheWindowOpensAtTheHeightItWasLeftAt) {
  int& kept = shellsettings::Settings().FormKekkaHeight;
  kept = forms::PixelsToTwips(800);
  {
    frmKekka k;
    k.Form_Load();
    EXPECT_EQ(k.height(), 800);
    k.show();
    k.resize(k.width(), 700);
    k.close();
  }
  EXPECT_EQ(kept, forms::PixelsToTwips(700));
  struct Case {
    int keptPixels, wantAtLeast, wantAtMost;
  } cases[] = {{0, frmKekka::kDesignedHeight, frmKekka::kDesignedHeight},
               {300, frmKekka::kDesignedHeight, frmKekka::kDesignedHeight},
               {5000, frmKekka::kDesignedHeight, 1024}};
  for (const Case& c : cases) {
    kept = forms::PixelsToTwips(c.keptPixels);
    frmKekka k;
    k.Form_Load();
    EXPECT_GE(k.height(), c.wantAtLeast) << c.keptPixels;
    EXPECT_LE(k.height(), c.wantAtMost) << c.keptPixels;
  }
}

// On a 1280 x 1024 screen the whole window is in view: its layout needs no
// more than the screen's width, so nothing of it scrolls off to the right.
TEST_F(KekkaGaisan, TheWindowFitsAScreenOf1280Pixels) {
  frmKekka k;
  k.Form_Load();
  k.layout()->activate();
  const int least = k.layout()->minimumSize().width();
  EXPECT_LE(least + 8, 1280) << "a border of 4 pixels a side";
  // At its designed width the outer lists show every column they hold.
  k.resize(frmKekka::kDesignedWidth, k.height());
  k.layout()->activate();
  for (forms::Grid* g : {k.SpreadBaseList, k.SpreadTotal}) EXPECT_GE(g->width(), g->sizeHint().width()) << g->objectName().toStdString();
  EXPECT_GT(k.SpreadKekka->width(), 400);
}

// The width is the one the window first shows with; maximising it gives a
// window of that width at the top of the screen with the screen's height,
// no longer maximised.
TEST_F(KekkaGaisan, MaximisingKeepsTheWidthAndTakesTheScreensHeight) {
  frmKekka k;
  k.Form_Load();
  k.show();
  QCoreApplication::processEvents();
  const int width = k.width();
  k.resize(width - 100, k.height());
  QCoreApplication::processEvents();
  EXPECT_EQ(k.width(), width);

  k.setWindowState(Qt::WindowMaximized);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QRect area = k.screen()->availableGeometry();
  EXPECT_FALSE(k.isMaximized());
  EXPECT_EQ(k.width(), width);
  EXPECT_EQ(k.frameGeometry().top(), area.top());
  EXPECT_EQ(k.frameGeometry().height(), area.height());
  k.close();
}

// "維持管理工" only where the cost choices estimate maintenance.
TEST_F(KekkaGaisan, MaintenanceSummaryOnlyWhenMaintenanceIsEstimated) {
  frmKekka::CostSummary = [](autolayout::CaseConditions&, QWidget*) {};
  for (int16_t on : {int16_t{0}, vb::vbTrue}) {
    projectfile::Records().CondChoice.IsIjikanri = on;
    frmKekka k;
    k.Form_Load();
    EXPECT_TRUE(ft::Child(&k, "CmdGaisan(0)")->isEnabled());
    EXPECT_TRUE(ft::Child(&k, "CmdGaisan(1)")->isEnabled());
    EXPECT_EQ(ft::Child(&k, "CmdGaisan(2)")->isEnabled(), on != 0) << on;
  }
}

TEST_F(KekkaGaisan, GreyedUntilTheSummaryIsInstalled) {
  frmKekka k;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    QWidget* b = ft::Child(&k, QString("CmdGaisan(%1)").arg(i));
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip(), "この機能はまだ利用できません。");
  }
}

// A user without a mouse meets the output buttons in the order they stand,
// the list box's picture buttons (added after the rest) among them.
TEST_F(KekkaGaisan, TabGoesThroughTheOutputButtonsInTheOrderTheyStand) {
  frmKekka k;
  for (const char* name : {"FrameButtons", "ShapeIchiran"}) {
    QWidget* frame = ft::Child(&k, name);
    std::vector<std::string> shown, tabbed;
    for (int i = 0; i < frame->layout()->count(); ++i)
      if (QWidget* w = frame->layout()->itemAt(i)->widget()) shown.push_back(w->objectName().toStdString());
    QWidget* w = &k;
    do {
      w = w->nextInFocusChain();
      if (w->parentWidget() == frame) tabbed.push_back(w->objectName().toStdString());
    } while (w != &k);
    EXPECT_EQ(tabbed, shown) << name;
  }
  EXPECT_EQ(ft::Child(&k, "FrameButtons")->layout()->count(), 7);
  EXPECT_EQ(ft::Child(&k, "FrameButtons")->layout()->itemAt(0)->widget()->objectName(), "CmdAncJyouken(2)");
  // The list box's buttons come right after its print button, before the next box.
  QWidget* next = ft::Child(&k, "CmdIchiranWord")->nextInFocusChain();
  while (next != &k && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, ft::Child(&k, "CmdAncJyouken(2)"));
}

TEST_F(KekkaGaisan, SummaryOfTheTickedCasesReactionBodies) {
  projectfile::Records().CondChoice.IsIjikanri = vb::vbTrue;  // maintenance estimated
  std::vector<autolayout::CaseConditions> handed;
  frmKekka::CostSummary = [&](autolayout::CaseConditions& c, QWidget*) {
    handed.push_back(c);
    const LayoutConditions& lc = layoutcond::State();
    bas_Gaisan::ShowCaseSummary(c.comm, c.anc, c.frame, lc.RSIInjectionIndex, lc.RSIPourCount);
  };
  std::vector<int> shown;
  frmKekka::IndexSet = [&](int c) { shown.push_back(c); };
  frmKekka k;
  k.Form_Load();
  k.resize(1400, 600);
  k.show();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ft::Child(&k, QString("CmdGaisan(%1)").arg(i))->isEnabled());

  // No ticked row: the selection error, nothing handed over.
  Tick(k, 0);
  ft::ScriptMsgBox({forms::vbOK});
  ft::Click(&k, "CmdGaisan(1)");
  ASSERT_FALSE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "選択対象がチェックされていません。１つ選択してください。");
  EXPECT_EQ(ft::ShownMsgBoxes().back().title, "選択エラー");
  EXPECT_TRUE(handed.empty());

  // The case without reaction bodies has no reaction-body summary to show.
  Tick(k, RowOfCase(k, 0));
  ft::ScriptMsgBox({forms::vbOK});
  ft::Click(&k, "CmdGaisan(1)");
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "反力体が選定されていないため、反力体工の概算工事費は計算できません。");
  EXPECT_TRUE(handed.empty());

  // The frame case: the summary of its two ranges, the total 431,909 yen.
  Tick(k, RowOfCase(k, 1));
  std::string title, total, steps;
  ft::OnNextModal([&](QWidget* w) {
    auto* s = static_cast<frmSoukatu*>(w);
    title = s->lbl->text().toStdString();
    steps = s->lblTotalDan->text().toStdString();
    forms::Grid* g = s->sprSou1;
    total = g->GetText(7, g->MaxRows());
    EXPECT_TRUE(testsupport::RenderPicture(w, "kekka_gaisan_frame.png"));
    s->CmdClose->click();
  });
  ft::Click(&k, "CmdGaisan(1)");
  EXPECT_EQ(title, "反力体工");
  EXPECT_EQ(steps, "2");
  EXPECT_EQ(total, "431,909");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].comm.bytBroadKind, 1);
  EXPECT_EQ(handed[0].comm.intStepNumFrame, 2);
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));  // each chosen case shown on the cross-section first

  // The anchor-work and maintenance summaries of the same case get its own
  // anchor steps with their kind.
  frmKekka::CostSummary = [&](autolayout::CaseConditions& c, QWidget*) { handed.push_back(c); };
  ft::Click(&k, "CmdGaisan(0)");
  ft::Click(&k, "CmdGaisan(2)");
  ASSERT_EQ(handed.size(), 3u);
  for (size_t i : {1u, 2u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(handed[i].comm.bytBroadKind, i == 1 ? 0 : 2);
    EXPECT_EQ(handed[i].comm.intStepNumAnc, 3);
    EXPECT_FLOAT_EQ(handed[i].anc[3].sglFreeL, 7.5f);  // the case's third row
  }

  // A case without a record of its own is not summarised from another's.
  Tick(k, RowOfCase(k, 2));
  ft::ScriptMsgBox({forms::vbOK});
  ft::Click(&k, "CmdGaisan(0)");
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, "計算不能なデータのため、概算工事費は計算できません。");
  EXPECT_EQ(handed.size(), 3u);

  // The reaction-body results per range of the same case receive each
  // range's own reaction-body cost from the same estimate.
  Tick(k, RowOfCase(k, 1));
  ft::OnNextModal([](QWidget* w) { w->close(); });
  ft::Click(&k, "CmdHanryokutai");
  const autolayout::HanReptCase& rept = autolayout::CurrentHanRept();
  EXPECT_EQ(rept.caseNo, 1);
  EXPECT_EQ(rept.hani[1].ReportLong[1], 271064);  // the ranges of CaseCostTest
  EXPECT_EQ(rept.hani[2].ReportLong[1], 160845);

  // The cost columns of the list carry the same case's amount.
  const int row = RowOfCase(k, 1);
  const autolayout::KekkaRow& listed = k.Rows()[static_cast<size_t>(row - 1)];
  EXPECT_EQ(listed[17].text, "431");
  EXPECT_EQ(listed[16].text, "42.00");
  // Its anchors cannot be priced (the case carries no drill diameter): the
  // anchor amount and the total are marked incomplete, not left blank (the
  // total of both parts: CaseCostTest).
  EXPECT_EQ(listed[15].text, "未完成");
  EXPECT_EQ(k.SpreadTotal->GetText(1, row), "未完成");
  EXPECT_TRUE(testsupport::RenderPicture(&k, "kekka_cost_columns.png"));
  frmKekka::IndexSet = nullptr;
  EXPECT_EQ(script.Unused(), "");
}

// While an output runs the commands that leave the results are disabled with
// the list and 閉じる; afterwards each is back as it was, so one whose next
// step is missing stays greyed with its tooltip.
TEST_F(KekkaGaisan, BusyStateDisablesTheLeavingCommandsAndGivesBackTheirState) {
  const bool savedStep = frmKekka::AnchorDesignStep, savedQuantity = frmKekka::QuantityStep;
  frmKekka::AnchorDesignStep = true;
  frmKekka::QuantityStep = false;
  {
    frmKekka k;
    ASSERT_TRUE(k.CmdSettingAnchor->isEnabled());
    ASSERT_FALSE(k.CmdAncSuuryouList->isEnabled());
    k.SetBusy(1);  // not busy yet: nothing changes
    EXPECT_TRUE(k.CmdSettingAnchor->isEnabled());
    EXPECT_FALSE(k.CmdAncSuuryouList->isEnabled());
    // The buttons of the frame that holds the lists go with the lists;
    // 比較表 and チェックリスト stay as they are.
    QList<QAbstractButton*> inFrame;
    for (QAbstractButton* b : k.findChildren<QAbstractButton*>())
      if (b->isEnabled() && b != k.CmdSettingAnchor && b != k.CmdAncSuuryouList && b != k.CmdClose &&
          b != k.CmdHikakuTable && b != k.CmdCheckTable)
        inFrame << b;
    ASSERT_FALSE(inFrame.isEmpty());
    const bool hikaku = k.CmdHikakuTable->isEnabled(), check = k.CmdCheckTable->isEnabled();
    k.SetBusy(0);
    for (QWidget* w : std::initializer_list<QWidget*>{k.CmdSettingAnchor, k.CmdAncSuuryouList, k.CmdClose, k.SpreadBaseList})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    for (QAbstractButton* b : inFrame) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(k.CmdHikakuTable->isEnabled(), hikaku);
    EXPECT_EQ(k.CmdCheckTable->isEnabled(), check);
    k.SetBusy(0);  // a second start keeps the states from before the first
    k.SetBusy(1);
    EXPECT_TRUE(k.CmdSettingAnchor->isEnabled());
    EXPECT_TRUE(k.CmdClose->isEnabled());
    EXPECT_FALSE(k.CmdAncSuuryouList->isEnabled());
    EXPECT_EQ(k.CmdAncSuuryouList->toolTip(), "この機能はまだ利用できません。");
    for (QAbstractButton* b : inFrame) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  }
  frmKekka::AnchorDesignStep = savedStep;
  frmKekka::QuantityStep = savedQuantity;
}

// "アンカー設定へ（詳細計算）" after Yes: the ticked case is shown, costed, and
// its range results receive each row's anchor cost and each range's
// maintenance (PricedRows and PricedMaintenance: 749,833 and 13,571 yen a
// row, worked by hand there); its reaction-body cost and the window's own
// columns stay as they were, and so do the records of the other cases. The
// list's cost columns of the run do not change.
TEST_F(KekkaGaisan, DetailedDesignWritesTheCasesRangeCosts) {
  PricedMaintenance(projectfile::Records().CondChoice);
  autolayout::LayoutCase priced = autolayout::testcases::PricedRows();
  auto hani = std::make_shared<autolayout::HaniKekkaSet>(*priced.hani);
  for (autolayout::typHanHaniKekka& e : *hani) e.ReportLong = {11, 22, 33, 44};
  priced.hani = hani;
  autolayout::LayoutCase bare = priced;
  bare.hani.reset();  // no reaction body chosen
  autolayout::RunResult run;
  run.cases = {priced, priced, bare};  // cases 0 and 1 share their records
  for (LayoutCase& c : run.cases) {
    c.kekka.Dansuu = 2;
    c.kekka.AncRyoku = 300;
    c.len.AncLen10m = 20;
  }
  autolayout::Publish(run);
  const bool savedStep = frmKekka::AnchorDesignStep;
  frmKekka::AnchorDesignStep = true;
  frmKekka::LeaveRequest = frmKekka::Leave::None;
  std::vector<int> shown;
  frmKekka::IndexSet = [&](int c) { shown.push_back(c); };
  auto& cases = autolayout::Results().run.cases;
  {
    frmKekka k;
    k.Form_Load();
    k.show();
    // No to the question: nothing is costed or written.
    Tick(k, RowOfCase(k, 0));
    ft::ScriptMsgBox({forms::vbNo});
    ft::Click(&k, "CmdSettingAnchor");
    EXPECT_EQ(cases[0].hani, hani);
    EXPECT_TRUE(shown.empty());
    ft::ScriptMsgBox({forms::vbYes});
    ft::Click(&k, "CmdSettingAnchor");
    EXPECT_FALSE(k.isVisible());
  }
  EXPECT_EQ(shown, std::vector<int>{0});
  EXPECT_EQ(frmKekka::LeaveRequest, frmKekka::Leave::AnchorDesign);
  ASSERT_TRUE(cases[0].hani);
  const autolayout::HaniKekkaSet& h = *cases[0].hani;
  EXPECT_EQ(h[1].RowValues, std::vector<int32_t>{749833});
  EXPECT_EQ(h[2].RowValues, std::vector<int32_t>{749833});
  EXPECT_EQ(h[0].RowValues, std::vector<int32_t>{0});  // a range not used
  for (size_t r : {1u, 2u}) EXPECT_EQ(h[r].ReportLong, (std::array<int32_t, 4>{11, 22, 13571, 44})) << r;
  EXPECT_EQ(h[0].ReportLong, (std::array<int32_t, 4>{11, 22, 33, 44}));
  // The bodies themselves are the case's as before.
  EXPECT_EQ(h[1].BodyWidth, 300);
  EXPECT_EQ(h[2].BodyWidth, 400);
  // The case that shared the records keeps them; the one without bodies
  // gets none.
  EXPECT_EQ(cases[1].hani, hani);
  EXPECT_TRUE((*cases[1].hani)[1].RowValues.empty());
  EXPECT_FALSE(cases[2].hani);

  // Back in the results: the run's amounts as the list had them, anchors
  // Int(1,499,666 / 1000) = 1,499 and maintenance 27,142 -> 27 thousand yen.
  {
    frmKekka k;
    k.Form_Load();
    const autolayout::KekkaRow& listed = k.Rows()[static_cast<size_t>(RowOfCase(k, 0) - 1)];
    EXPECT_EQ(listed[15].text, "1,499");
    EXPECT_EQ(listed[26].text, "27");
  }
  frmKekka::IndexSet = nullptr;
  frmKekka::AnchorDesignStep = savedStep;
  frmKekka::LeaveRequest = frmKekka::Leave::None;
  EXPECT_EQ(script.Unused(), "");
}

// "維持管理について" of the cost frame opens the maker's page on maintenance
// management set under [WebPage] of the cost data's Sorvant.ini; without an
// address it is greyed.
TEST_F(KekkaGaisan, MaintenancePageOpensTheSetAddress) {
  {
    frmKekka k;
    auto* b = ft::ChildAs<forms::FlatButton>(&k, "PmFlatBtnIjikanri");
    EXPECT_EQ(b->text(), QString::fromUtf8("維持管理について"));
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(b->toolTip(), "この機能はまだ利用できません。");
  }
  std::ofstream(folder.Path() / "Sorvant" / "Sorvant.ini") << "[WebPage]\r\nIjikanri=https://example.com/ijikanri\r\n";
  QString opened;
  forms::SetHelpOpener([&opened](const QString& p) {
    opened = p;
    return true;
  });
  {
    frmKekka k;
    auto* b = ft::ChildAs<forms::FlatButton>(&k, "PmFlatBtnIjikanri");
    ASSERT_TRUE(b->isEnabled());
    b->click();
  }
  forms::SetHelpOpener({});
  EXPECT_EQ(opened, "https://example.com/ijikanri");
}

// A results window without cases (shown from the flow before any run):
// each output of the cost list says there is nothing to print instead of
// printing the header alone.
TEST_F(KekkaGaisan, AnEmptyCostListIsNotPrintedButSaidSo) {
  autolayout::ResultsInit();
  const std::filesystem::path pdf = folder.Path() / "empty.pdf";
  setenv("KORVEL18_PRINT_PDF", pdf.string().c_str(), 1);
  frmKekka k;
  k.Form_Load();
  ASSERT_TRUE(k.Rows().empty());
  ASSERT_TRUE(k.CmdIchiranPrinter->isEnabled());
  for (const char* b : {"CmdIchiranPrinter", "CmdIchiranPreview", "CmdIchiranWord"}) {
    SCOPED_TRACE(b);
    ft::ResetMsgBox();
    ft::ScriptMsgBox({forms::vbOK});
    ft::Click(&k, b);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
              QStringLiteral("工事費一覧表に出力する計算結果がありません。\n自動計算を実行してから出力してください。"));
    EXPECT_TRUE(k.isEnabled());
  }
  EXPECT_TRUE(ft::ShownFileDialogs().empty());  // no Word file asked for
  EXPECT_FALSE(std::filesystem::exists(pdf));
  unsetenv("KORVEL18_PRINT_PDF");
}
