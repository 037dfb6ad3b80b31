// The automatic-calculation window as an engineer uses it: a slope typed
// into the grids, two slope ranges picked on the view, the steps of the flow
// chart, and the project saved and opened again with the same cross-section.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QFocusEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <filesystem>
#include <limits>
#include <chrono>
#include <bit>

#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/HanKeep.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "data/samples/SampleProject.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

struct CoordinateInput : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::unique_ptr<coordinate_INPUT> w;
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    shellsettings::ReadColorIni();
    ResetProjectToNew();
    autolayout::ResultsInit();  // no run of an earlier case
    w = std::make_unique<coordinate_INPUT>();
    w->resize(1100, 720);
    w->show();
    w->Form_Load();
  }
  forms::Grid* Grid(const char* name) { return ft::ChildAs<forms::Grid>(w.get(), QString::fromUtf8(name)); }
  void Type(forms::Grid* g, std::initializer_list<typZahyou> pts) {
    int r = 1;
    for (auto p : pts) {
      ASSERT_TRUE(g->CommitUserText(1, r, vb::Format(p.X, "0.000")));
      ASSERT_TRUE(g->CommitUserText(2, r, vb::Format(p.Y, "0.000")));
      ++r;
    }
  }
  // The slope-range dialog over the ground (0, 0), (10, 0), (20, 10),
  // (30, 10), range 1 picked from (30, 10) down to (10, 0).
  Norimen_Select* RangeDownFrom30To10() {
    Type(Grid("vaSpread3(0)"), {{0, 0}, {10, 0}, {20, 10}, {30, 10}});
    w->PmFBFlow_Click(1);
    Norimen_Select* dlg = w->SlopeRangeDialog();
    if (!dlg) return nullptr;
    ClickAt(30, 10);
    ClickAt(10, 0);
    return dlg;
  }
  // A click on the view at a world point.
  void ClickAt(double x, double y) {
    const draw::Drawing& d = w->vsDraw1->Surface();
    const QPointF p(d.LogicalToDeviceX(basDrawAshiba::WorldToViewX(x)), d.LogicalToDeviceY(basDrawAshiba::WorldToViewY(y)));
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonPress, draw::kLeftButton, 0, p);
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonRelease, draw::kLeftButton, 0, p);
  }
};

TEST_F(CoordinateInput, SlopeByTheGridsTwoRangesStepsAndReopen) {
  const TerrainData& t = terrain::State();
  Type(Grid("vaSpread3(0)"), {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {35, 20}, {50, 20}});
  ASSERT_EQ(t.TikeiZahyouCount[0], 6);
  EXPECT_EQ(t.TikeiZahyou[0][2].X, 20);
  // A half-typed row stores nothing.
  ASSERT_TRUE(Grid("vaSpread3(0)")->CommitUserText(1, 7, "60"));
  EXPECT_EQ(t.TikeiZahyouCount[0], 6);

  w->SSTab1->SetTab(2);
  Type(Grid("vaSpread3(1)"), {{5, 0}, {20, 4}, {38, 20}});
  EXPECT_EQ(t.TikeiZahyouCount[1], 3);
  EXPECT_EQ(Grid("vaSpread3(1)")->GetText(3, 2), "直線");
  w->SSTab1->SetTab(3);
  ft::ScriptMsgBox({forms::vbYes});
  w->CmbSuberiToTeityaku_Click();
  EXPECT_EQ(t.TikeiZahyouCount[2], 3);
  EXPECT_EQ(Grid("vaSpread3(2)")->GetText(1, 3), "38.000");
  w->SSTab1->SetTab(1);
  w->CmbTisouNo->setCurrentIndex(1);  // stratum line ②
  Type(Grid("vaSpread3(3)"), {{0, -3}, {50, 12}});
  EXPECT_EQ(t.TikeiZahyouCount[4], 2);

  // Step 1: the slope-range dialog, ends picked on the view.
  w->PmFBFlow_Click(1);
  Norimen_Select* dlg = w->SlopeRangeDialog();
  ASSERT_NE(dlg, nullptr);
  EXPECT_FALSE(w->Frame9->isEnabled());
  EXPECT_EQ(w->SSTab1->Tab(), 0);
  ClickAt(35.3, 19.6);  // top: nearest ground point 5
  ClickAt(24.1, 10.5);  // bottom: point 4
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{5, 4}));
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 3), "14.142");  // length of the single line
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 4), "45.0");
  dlg->CmbNorimen->setCurrentIndex(1);
  ft::ScriptMsgBox({forms::vbOK});
  ClickAt(10.2, 0.3);   // top picked below the bottom ...
  ClickAt(19.5, 9.0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);  // after the copy's question
  EXPECT_EQ(ft::ShownMsgBoxes()[1].text, QString::fromUtf8("上端点と下端点を入替えます。"));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[1].Point, (std::array<int16_t, 2>{3, 2}));
  ft::Click(dlg, "CmdOK");
  EXPECT_EQ(w->SlopeRangeDialog(), nullptr);
  EXPECT_TRUE(w->Frame9->isEnabled());
  EXPECT_EQ(layoutcond::State().NoriHani[0].Point, (std::array<int16_t, 2>{5, 4}));
  EXPECT_EQ(layoutcond::State().NoriHani[1].Point, (std::array<int16_t, 2>{3, 2}));

  // The steps: 0 back to the ground page; 3 before any run checks the
  // strata first, and these have no soil class yet.
  w->SSTab1->SetTab(2);
  w->PmFBFlow_Click(0);
  EXPECT_EQ(w->SSTab1->Tab(), 0);
  for (int i : {2, 3}) {
    EXPECT_TRUE(w->PmFBFlow[i]->isEnabled());
    EXPECT_EQ(w->PmFBFlow[i]->toolTip(), QString());
  }
  const size_t shownBefore = ft::ShownMsgBoxes().size();
  ft::ScriptMsgBox({forms::vbOK});
  w->PmFBFlow_Click(3);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), shownBefore + 1);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("未設定の地質があります。地質の設定を行ってください。"));

  // Saved and opened again: the same cross-section.
  const TerrainData before = t;
  const auto ranges = layoutcond::State().NoriHani;
  const std::string path = (folder.Path() / "slope.kw18").string();
  frmMainMenuCore file;
  ASSERT_EQ(file.Save_AncFile(path), 0);
  ResetProjectToNew();
  EXPECT_EQ(t.TikeiZahyouCount[0], 0);
  ASSERT_TRUE(file.Load_AncFile(path));
  for (int l = 0; l < 5; ++l) {
    ASSERT_EQ(t.TikeiZahyouCount[l], before.TikeiZahyouCount[l]) << l;
    for (int k = 0; k < t.TikeiZahyouCount[l]; ++k) {
      EXPECT_EQ(t.TikeiZahyou[l][k].X, before.TikeiZahyou[l][k].X);
      EXPECT_EQ(t.TikeiZahyou[l][k].Y, before.TikeiZahyou[l][k].Y);
    }
  }
  EXPECT_EQ(layoutcond::State().NoriHani[0].Point, ranges[0].Point);
  EXPECT_EQ(layoutcond::State().NoriHani[1].Point, ranges[1].Point);
  w->Form_Load();
  EXPECT_EQ(Grid("vaSpread3(0)")->GetText(1, 6), "50.000");
  EXPECT_EQ(layoutcond::State().NoriHaniWork[1].Point, ranges[1].Point);
  // Opened again, the dialog shows the first range with its length and its
  // effective length at once.
  w->PmFBFlow_Click(1);
  dlg = w->SlopeRangeDialog();
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 1), "35.000");
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 3), "14.142");
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 4), "45.0");
  EXPECT_NEAR(ft::ChildAs<forms::NumberBox>(dlg, "imNNoriLen")->Value().value_or(0), 14.142, 1e-9);
  ft::CloseBox(dlg);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(CoordinateInput, TheSlopeRangeDialogsCloseBoxCancels) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {5, 8}, {10, 5}});
  w->PmFBFlow_Click(1);
  ClickAt(0, 10);
  ClickAt(10, 5);
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{1, 3}));
  // Its border is fixed: the least and the largest size are the same.
  EXPECT_EQ(w->SlopeRangeDialog()->minimumSize(), w->SlopeRangeDialog()->maximumSize());
  ft::CloseBox(w->SlopeRangeDialog());
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(layoutcond::State().NoriHani[0].Point, (std::array<int16_t, 2>{0, 0}));
  EXPECT_TRUE(w->Frame9->isEnabled());
}

// A keyboard user who opened the slope ranges from their flow button is back
// on it when the dialog closes, by OK or by cancelling (Return then opens
// the ranges again, not the coordinate step next to it).
TEST_F(CoordinateInput, TheSlopeRangeStepGivesTheFocusBackToItsButton) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {5, 8}, {10, 5}});
  for (const char* close : {"CmdOK", "CmdCancel"}) {
    SCOPED_TRACE(close);
    w->PmFBFlow[1]->setFocus();
    w->PmFBFlow_Click(1);
    ASSERT_NE(w->SlopeRangeDialog(), nullptr);
    ft::Click(w->SlopeRangeDialog(), close);
    ASSERT_EQ(w->SlopeRangeDialog(), nullptr);
    EXPECT_EQ(w->focusWidget(), w->PmFBFlow[1]);
  }
}

// The range-kind picture follows the line type and the exclusion check, the
// start-mode picture the start mode; the unit labels follow their boxes and
// the exclusion labels the check; a second range shows its own state.
TEST_F(CoordinateInput, TheSlopeRangeDialogsPicturesAndLabelsFollowItsOptions) {
  Type(Grid("vaSpread3(0)"), {{0, 0}, {10, 0}, {20, 10}, {25, 10}, {35, 20}, {50, 20}});
  w->PmFBFlow_Click(1);
  Norimen_Select* dlg = w->SlopeRangeDialog();
  ASSERT_NE(dlg, nullptr);
  ClickAt(35, 20);
  ClickAt(10, 0);
  auto hani = [&] { return dlg->PicHani->Picture().toImage(); };
  auto haiti = [&] { return dlg->PicHaiti->Picture().toImage(); };
  auto img = [](QPixmap p) { return p.toImage(); };
  for (int i = 1; i <= 4; ++i) ASSERT_FALSE(NorimenHaniPicture(i).isNull());
  EXPECT_NE(img(NorimenHaniPicture(1)), img(NorimenHaniPicture(2)));
  EXPECT_NE(img(NorimenHaniPicture(1)), img(NorimenHaniPicture(3)));
  EXPECT_TRUE(NorimenHaniPicture(5).isNull());
  EXPECT_TRUE(HaitiTypePicture(0).isNull());
  if (testsupport::KeepingPictures()) {
    for (int i = 1; i <= 4; ++i)
      NorimenHaniPicture(i).save(QString::fromStdString(testsupport::PicturePath("ImageListHani" + std::to_string(i) + ".png").string()));
    for (int i = 1; i <= 5; ++i)
      HaitiTypePicture(i).save(QString::fromStdString(testsupport::PicturePath("ImageListHaitiType" + std::to_string(i) + ".png").string()));
  }

  EXPECT_EQ(hani(), img(NorimenHaniPicture(1)));
  EXPECT_EQ(haiti(), img(HaitiTypePicture(5)));  // a new range: from the bottom by a factor
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(dlg->LblJyogai[i]->isEnabled()) << i;
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(dlg->LblPichTani[k]->isEnabled(), k == 4) << k;
  dlg->Option2[0]->click();
  EXPECT_EQ(haiti(), img(HaitiTypePicture(1)));  // centred
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(dlg->LblPichTani[k]->isEnabled()) << k;

  dlg->Check2->click();
  EXPECT_EQ(hani(), img(NorimenHaniPicture(2)));
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(dlg->LblJyogai[i]->isEnabled()) << i;
  dlg->OptNoriType[1]->click();
  EXPECT_EQ(hani(), img(NorimenHaniPicture(4)));
  dlg->Check2->click();
  EXPECT_EQ(hani(), img(NorimenHaniPicture(3)));
  EXPECT_FALSE(dlg->LblJyogai[6]->isEnabled());
  dlg->OptNoriType[0]->click();
  EXPECT_EQ(hani(), img(NorimenHaniPicture(1)));

  dlg->Option2[3]->click();
  EXPECT_EQ(haiti(), img(HaitiTypePicture(4)));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(dlg->LblPichTani[k]->isEnabled(), k == 3) << k;
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].HaitiType, 3);
  dlg->OptAncEnd[2]->click();
  EXPECT_FALSE(dlg->LblAncEndPichTani[0]->isEnabled());
  EXPECT_TRUE(dlg->LblAncEndPichTani[1]->isEnabled());
  dlg->OptAncEnd[1]->click();
  EXPECT_TRUE(dlg->LblAncEndPichTani[0]->isEnabled());
  EXPECT_FALSE(dlg->LblAncEndPichTani[1]->isEnabled());
  dlg->OptAncEnd[0]->click();
  EXPECT_FALSE(dlg->LblAncEndPichTani[0]->isEnabled());
  EXPECT_FALSE(dlg->LblAncEndPichTani[1]->isEnabled());
  dlg->Check2->click();
  dlg->OptNoriType[1]->click();
  EXPECT_EQ(hani(), img(NorimenHaniPicture(4)));
  EXPECT_TRUE(testsupport::RenderPicture(dlg, "Norimen_Select_pictures.png"));

  // The second range, new: single line, no exclusions, mode 4.
  dlg->CmbNorimen->setCurrentIndex(1);
  EXPECT_EQ(hani(), img(NorimenHaniPicture(1)));
  EXPECT_EQ(haiti(), img(HaitiTypePicture(5)));
  EXPECT_FALSE(dlg->LblJyogai[0]->isEnabled());
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(dlg->LblPichTani[k]->isEnabled(), k == 4) << k;
  // Back to the first: its own pictures and labels.
  dlg->CmbNorimen->setCurrentIndex(0);
  EXPECT_EQ(hani(), img(NorimenHaniPicture(4)));
  EXPECT_EQ(haiti(), img(HaitiTypePicture(4)));
  EXPECT_TRUE(dlg->LblJyogai[0]->isEnabled());
  EXPECT_TRUE(dlg->LblPichTani[3]->isEnabled());
  ft::CloseBox(dlg);
  EXPECT_EQ(script.Unused(), "");
}

// Exclusions longer than the range: the switch to another range is refused
// and the range is shown again with its negative effective length, so that a
// second try is refused too. Range 1 from (30, 10) down to (10, 0), single
// line: sqrt(20² + 10²) = 22.361 m, less 15 and 10 gives -2.639 m.
TEST_F(CoordinateInput, ARangeWithTooLongExclusionsCannotBeLeft) {
  Norimen_Select* dlg = RangeDownFrom30To10();
  ASSERT_NE(dlg, nullptr);
  dlg->Check2->click();
  dlg->imNumber1[0]->SetValue(15.0);
  dlg->imNumber1[1]->SetValue(10.0);
  ASSERT_NEAR(dlg->imNNoriLen->Value().value_or(0), -2.639, 1e-9);
  const size_t before = ft::ShownMsgBoxes().size();
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  for (int attempt = 1; attempt <= 2; ++attempt) {
    dlg->CmbNorimen->setCurrentIndex(1);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), before + attempt);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("指定範囲が間違っています。入力しなおしてください。"));
    EXPECT_EQ(dlg->CmbNorimen->currentIndex(), 0) << attempt;
    EXPECT_NEAR(dlg->imNNoriLen->Value().value_or(0), -2.639, 1e-9) << attempt;
    EXPECT_NEAR(layoutcond::State().NoriHaniWork[0].Jyogai[2], -2.639, 1e-9) << attempt;
  }
  ft::CloseBox(dlg);
}

// A terrain file read after a calculation: the district, survey line and
// remarks it brought stay the project's when the window closes (which puts
// back the kept slope-anchor record) and when its save button saves.
TEST_F(CoordinateInput, TheNamesOfATerrainFileOutliveTheKeptRecord) {
  ResetProjectToNew();
  sampleproject::Build();
  typANCINF& a = mdlMain::Project().MainAncInf;
  a.strDistName = "北谷地区", a.strLineName = "No.12測線", a.strNote = "切土のり面";
  const QString path = QString::fromStdString((folder.Path() / "slope.xml").string());
  w->Form_Load();
  forms::testing::ScriptFileDialog({path});
  w->SaveTikeiXml();
  a.strDistName = "旧地区", a.strLineName = "旧測線", a.strNote = "旧備考";
  for (bool save : {false, true}) {
    w->Form_Load();
    autocalckeep::KeepAncOnCalcStart();  // as a run does: closing puts the kept record back
    forms::testing::ScriptFileDialog({path});
    ft::ScriptMsgBox({forms::vbOK});
    w->ReadTikeiXml();
    ASSERT_EQ(a.strDistName, "北谷地区");
    if (save) {
      w->CmdDataSave_Click();
    } else {
      w->CmdClose_Click();
      w->show();
    }
    EXPECT_EQ(a.strDistName, "北谷地区") << save;
    EXPECT_EQ(a.strLineName, "No.12測線") << save;
    EXPECT_EQ(a.strNote, "切土のり面") << save;
    a.strDistName = "旧地区";
  }
  EXPECT_EQ(script.Unused(), "");
}

// A box of the restriction or the start offset emptied by the user stores
// its value for not entered: the factor of restriction mode 1 emptied, OK
// refuses with code 3, and the range shown again shows the box empty.
TEST_F(CoordinateInput, AnEmptiedFactorIsMissingForTheChecks) {
  Norimen_Select* dlg = RangeDownFrom30To10();
  ASSERT_NE(dlg, nullptr);
  dlg->OptAncEnd[1]->click();
  ASSERT_TRUE(dlg->imNAncEndPich[0]->UserEnter(""));
  EXPECT_EQ(dlg->Core().Dlg[0].AncEndRitu, -32768);
  ASSERT_TRUE(dlg->imNMaxAnc->UserEnter("12"));
  EXPECT_EQ(dlg->Core().Dlg[0].MaxAnc, 12);
  // The start offset of mode 3 explains the first restriction option.
  dlg->Option2[3]->click();
  ASSERT_TRUE(dlg->imNPich[3]->UserEnter("1.25"));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Pich[3], 1.25);
  EXPECT_EQ(dlg->LblposSame->text(), QString::fromUtf8("(縦間隔 × 1.250 倍)"));
  ASSERT_TRUE(dlg->imNPich[3]->UserEnter(""));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Pich[3], 0);
  EXPECT_EQ(dlg->LblposSame->text(), QString::fromUtf8("(縦間隔 ×  　   倍)"));
  ASSERT_TRUE(dlg->imNPich[3]->UserEnter("1.25"));
  ft::ScriptMsgBox({forms::vbOK});
  ft::Click(dlg, "CmdOK");
  ASSERT_FALSE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("アンカー配置方法の入力が足りません。入力しなおしてください。"));
  ASSERT_EQ(w->SlopeRangeDialog(), dlg);
  dlg->CmbNorimen->setCurrentIndex(1);
  dlg->CmbNorimen->setCurrentIndex(0);
  EXPECT_EQ(dlg->imNAncEndPich[0]->text(), QString());
  EXPECT_EQ(dlg->imNMaxAnc->text(), QString("12"));
  ft::CloseBox(dlg);
  EXPECT_EQ(script.Unused(), "");
}

// "全削除": No changes nothing; Yes empties the lines, the strata, the
// boundary lines and the slope ranges, shows page 0 and clears the results.
TEST_F(CoordinateInput, DeleteAllAsksAndEmptiesEverything) {
  ResetProjectToNew();
  sampleproject::Build();
  auto& t = terrain::State();
  t.FutuukaList->AddNew();
  t.FutuukaFlag = 1;
  mdlMain::Project().AutoCalc_flag = -1;
  w->Form_Load();
  w->SSTab1->SetTab(5);
  const int16_t ground = t.TikeiZahyouCount[kGroundLine];
  ASSERT_GT(ground, 0);
  ASSERT_TRUE(w->HasNorimen());
  ft::ScriptMsgBox({forms::vbNo, forms::vbYes});
  w->CmdAllDelete_Click();
  EXPECT_EQ(ft::ShownMsgBoxes().back().text,
            QString::fromUtf8("[座標入力]、[のり面指定]、[自動計算(配置条件)]のすべてのデータを削除してもよろしいですか？"));
  EXPECT_EQ(t.TikeiZahyouCount[kGroundLine], ground);
  EXPECT_EQ(w->SSTab1->Tab(), 5);
  w->CmdAllDelete_Click();
  EXPECT_EQ(w->SSTab1->Tab(), 0);
  for (int l = 0; l < kLineSlots; ++l) EXPECT_EQ(t.TikeiZahyouCount[l], 0) << l;
  EXPECT_EQ(Grid("vaSpread3(0)")->GetText(1, 1), "");
  EXPECT_EQ(t.FutuukaFlag, 0);
  EXPECT_EQ(t.FutuukaList->count(), 0);
  EXPECT_EQ(t.TisouDoshituNo[0], 0);
  EXPECT_EQ(t.TisouName[0], "");
  EXPECT_EQ(t.TisouColor[0], 0xFFFFFF);
  EXPECT_EQ(t.TanenkoZahyou[0], vb::kNotEnteredDbl);
  EXPECT_FALSE(w->HasNorimen());
  for (int r = 0; r < kNoriHaniSlots; ++r)
    EXPECT_EQ(layoutcond::State().NoriHani[r].Point, (std::array<int16_t, 2>{0, 0})) << r;
  EXPECT_EQ(mdlMain::Project().AutoCalc_flag, 0);
  EXPECT_EQ(Grid("SpdTisou")->MaxRows(), 0);
  EXPECT_EQ(w->imNCounter[0]->ValueOr(-1), 0);
  w->Command20_Click(3);  // nothing to step through
  EXPECT_EQ(w->imNCounter[1]->ValueOr(-1), 0);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(CoordinateInput, RowEditingThroughTheButtons) {
  Type(Grid("vaSpread3(0)"), {{0, 0}, {10, 10}, {20, 0}});
  forms::Grid* g = Grid("vaSpread3(0)");
  g->SetActiveCell(1, 3);
  ft::ScriptMsgBox({forms::vbYes});
  w->cmdSounyuu_Click(true);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("3行目に座標を挿入します。"));
  EXPECT_EQ(g->GetText(1, 3), "15.000");
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 4);
  g->SetSelection(1, 2, 1, 4);
  g->SetActiveCell(1, 2);
  g->SetSelection(1, 2, 1, 4);
  ft::ScriptMsgBox({forms::vbYes});
  w->Zahyou_DeleteRows(true);
  EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("2～4行目の座標を削除してもいいですか？"));
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 1);
  w->cmdSakujyoLast_Click();
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 0);
  EXPECT_EQ(g->GetText(1, 1), "");
}

// After the buttons "削除" (answered Yes) and "最後尾削除" the grid has the
// focus again, on the row before the deleted ones or on the new last point;
// answered No, nothing changes and the focus stays on the button.
TEST_F(CoordinateInput, TheGridTakesTheFocusBackAfterADeletion) {
  forms::Grid* g = Grid("vaSpread3(0)");
  Type(g, {{0, 0}, {10, 10}, {20, 0}, {30, 5}});
  auto* del = ft::ChildAs<QPushButton>(w.get(), "cmdSakujyo(0)");
  auto* last = ft::ChildAs<QPushButton>(w.get(), "cmdSakujyoLast(0)");
  // The window's focus child: the one that has the focus once the window is active.
  const auto focusInGrid = [this, g] {
    QWidget* f = w->focusWidget();
    return f == g || g->isAncestorOf(f);
  };

  g->SetActiveCell(1, 3);
  del->setFocus();
  ft::ScriptMsgBox({forms::vbNo});
  del->click();
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 4);
  EXPECT_EQ(w->focusWidget(), del);

  g->SetActiveCell(1, 3);
  ft::ScriptMsgBox({0});  // the default button is No
  del->click();
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 4);

  g->SetActiveCell(1, 3);
  ft::ScriptMsgBox({forms::vbYes});
  del->click();
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 3);
  EXPECT_TRUE(focusInGrid());
  EXPECT_EQ(g->ActiveRow(), 2);

  last->setFocus();
  last->click();
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 2);
  EXPECT_TRUE(focusInGrid());
  EXPECT_EQ(g->ActiveRow(), 2);
}

// The grids' right-button menu: copy and paste through the clipboard into
// the terrain data, insert and delete without a question; the mouse-input
// switch is as before once the menu closes.
TEST_F(CoordinateInput, RowEditingThroughTheGridMenu) {
  forms::Grid* g = Grid("vaSpread3(0)");
  Type(g, {{0, 0}, {10, 10}, {20, 0}});
  w->Check2->setChecked(true);
  g->SetActiveCell(1, 1);
  emit g->RightClick(2, 1, 1, 5, 5);
  auto* menu = w->findChild<QMenu*>("CoordSpreadPopup");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(items.join(QLatin1Char(' ')).toStdString(), "コピー 貼り付け - 挿入 削除");
  w->Check2->setChecked(false);  // as the view's click would
  menu->hide();
  EXPECT_TRUE(w->Check2->isChecked());
  auto act = [&](const char* name) { menu->findChild<QAction*>(name)->trigger(); };

  g->SetSelection(1, 2, 2, 2);
  act("PopupMeneCopy");
  EXPECT_EQ(QApplication::clipboard()->text().trimmed().toStdString(), "10.000\t10.000");
  QApplication::clipboard()->setText(QStringLiteral("30\t-5\n"));
  g->SetActiveCell(1, 4);
  act("PopupMenePaste");
  ASSERT_EQ(terrain::State().TikeiZahyouCount[0], 4);
  EXPECT_EQ(terrain::State().TikeiZahyou[0][3].X, 30);
  EXPECT_EQ(terrain::State().TikeiZahyou[0][3].Y, -5);

  g->SetActiveCell(1, 2);
  act("PopupMeneInsert");
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  ASSERT_EQ(terrain::State().TikeiZahyouCount[0], 5);
  EXPECT_EQ(g->GetText(1, 2), "5.000");  // the midpoint of points 1 and 3
  EXPECT_EQ(g->ActiveRow(), 2);
  g->SetActiveCell(1, 2);
  g->SetSelection(1, 2, 1, 3);
  act("PopupMeneDelete");
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(terrain::State().TikeiZahyouCount[0], 3);
  EXPECT_EQ(g->GetText(1, 2), "20.000");
  EXPECT_EQ(g->ActiveRow(), 2);
}

TEST_F(CoordinateInput, MouseInputTruncatesToTheMillimetre) {
  w->Check2->setChecked(true);
  ClickAt(12.3456, -4.0004);
  ASSERT_EQ(terrain::State().TikeiZahyouCount[0], 1);
  // The click lands within a pixel of the point; truncation leaves whole millimetres.
  EXPECT_NEAR(terrain::State().TikeiZahyou[0][0].X, 12.3456, 0.15);
  EXPECT_EQ(terrain::State().TikeiZahyou[0][0].X, std::floor(terrain::State().TikeiZahyou[0][0].X * 1000) / 1000);
  EXPECT_EQ(Grid("vaSpread3(0)")->ActiveRow(), 2);
}

// The end pick moves on to the other end before the two ends are checked:
// a bottom refused for lying on the top still leaves the top's row next.
TEST_F(CoordinateInput, AnEndRefusedForOverlappingStillMovesToTheOtherRow) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {5, 8}, {10, 5}});
  w->PmFBFlow_Click(1);
  Norimen_Select* dlg = w->SlopeRangeDialog();
  ASSERT_NE(dlg, nullptr);
  ClickAt(9, 1);  // top: (10, 5), however far the click
  EXPECT_EQ(dlg->vaSpread1->ActiveRow(), 2);
  ft::ScriptMsgBox({forms::vbOK});
  ClickAt(9.5, 5.5);  // bottom on the same point
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("上端点と下端点は重なってはいけません。"));
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{3, 0}));
  EXPECT_EQ(dlg->vaSpread1->GetText(1, 2), "");
  EXPECT_EQ(dlg->vaSpread1->GetText(2, 2), "");
  EXPECT_EQ(dlg->vaSpread1->ActiveRow(), 1);
  // The next click sets the top again, then the bottom.
  ClickAt(0.2, 9.9);
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{1, 0}));
  ClickAt(10, 5);
  EXPECT_EQ(layoutcond::State().NoriHaniWork[0].Point, (std::array<int16_t, 2>{1, 3}));
  ft::CloseBox(dlg);
  EXPECT_EQ(script.Unused(), "");
}

// Shift with mouse input takes the nearest point of the other lines as it
// stands: the trip through view coordinates and the millimetre truncation
// of a click would make 16 m read 15.999 m, and the lines would not meet.
TEST_F(CoordinateInput, AShiftPickEntersTheNearestPointItself) {
  ResetProjectToNew();
  sampleproject::Build();
  w->Form_Load();
  const TerrainData& t = terrain::State();
  const int ground = t.TikeiZahyouCount[0];
  w->Check2->setChecked(true);
  Grid("vaSpread3(0)")->SetActiveCell(1, ground + 1);
  for (const typZahyou aim : {typZahyou{32.3, 16.2}, typZahyou{41.2, 21.6}, typZahyou{13.9, -1.8}}) {
    SCOPED_TRACE(testing::Message() << aim.X << " " << aim.Y);
    double nx = aim.X, ny = aim.Y;
    terrainedit::Get_NearPointAll(t, 0, nx, ny);
    ASSERT_NE(nx, aim.X);
    const int before = t.TikeiZahyouCount[0];
    const draw::Drawing& d = w->vsDraw1->Surface();
    const QPointF p(d.LogicalToDeviceX(basDrawAshiba::WorldToViewX(aim.X)), d.LogicalToDeviceY(basDrawAshiba::WorldToViewY(aim.Y)));
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonPress, draw::kLeftButton, draw::kShiftMask, p);
    w->vsDraw1->SimulateMouse(QEvent::MouseButtonRelease, draw::kLeftButton, draw::kShiftMask, p);
    ASSERT_EQ(t.TikeiZahyouCount[0], before + 1);
    EXPECT_EQ(t.TikeiZahyou[0][before].X, nx);
    EXPECT_EQ(t.TikeiZahyou[0][before].Y, ny);
  }
}

// The Shift hint stands exactly while mouse input is on, also when the
// window itself switches mouse input off: arming the zoom, a recognition.
TEST_F(CoordinateInput, TheShiftHintGoesWhenTheWindowSwitchesMouseInputOff) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {5, 8}, {10, 5}});
  for (const char* how : {"zoom armed", "strata recognised"}) {
    SCOPED_TRACE(how);
    ft::Click(w.get(), "Check2");
    ASSERT_TRUE(w->Check2->isChecked());
    EXPECT_FALSE(w->LblShiftZahyou2->isHidden());
    if (std::string(how) == "zoom armed") w->CmdZoom_Click();
    else w->Tisou_Ninshiki(true);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->LblShiftZahyou2->isHidden());
    w->Command29_Click();
  }
}

// The single arc from the slip-surface page. Ground (0,10) (10,10) (20,0)
// (30,0), centre (15,15), R 10: the flat cuts at x = 15 - sqrt(75) = 6.340,
// the slope at (15, 5); the middle lies on the circle toward the chord's
// midpoint, unit (-1/2, -sqrt(3)/2) from the centre: (10, 6.340).
TEST_F(CoordinateInput, SingleArcFromItsDialogAndWhenItMissesTheGround) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {10, 10}, {20, 0}, {30, 0}});
  w->SSTab1->SetTab(2);
  const TerrainData& t = terrain::State();
  auto arc = [&](const char* r) {
    ft::OnNextModal([r](QWidget* d) {
      ft::ChildAs<forms::NumberBox>(d, "imNumber(0)")->UserEnter("15");
      ft::ChildAs<forms::NumberBox>(d, "imNumber(1)")->UserEnter("15");
      ft::ChildAs<forms::NumberBox>(d, "imNumber(2)")->UserEnter(r);
      ft::Click(d, "CmdOK");
    });
    w->CmdTanenko_Click();
  };
  arc("10");
  ASSERT_EQ(t.TikeiZahyouCount[1], 3);
  const std::vector<std::array<const char*, 2>> want = {{"6.340", "10.000"}, {"10.000", "6.340"}, {"15.000", "5.000"}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(vb::Format(t.TikeiZahyou[1][k].X, "0.000"), want[k][0]) << k;
    EXPECT_EQ(vb::Format(t.TikeiZahyou[1][k].Y, "0.000"), want[k][1]) << k;
    EXPECT_EQ(t.TikeiZahyou[1][k].X, std::round(t.TikeiZahyou[1][k].X * 1000) / 1000);
    EXPECT_EQ(t.SuberiPointType[k], 1);
    EXPECT_EQ(Grid("vaSpread3(1)")->GetText(3, k + 1), "円E");
  }
  EXPECT_EQ(Grid("vaSpread3(1)")->GetText(1, 1), "6.340");
  // R 4 reaches no ground segment: the message (its carriage returns shown
  // as line breaks), and no slip surface.
  ft::ScriptMsgBox({forms::vbOK});
  arc("4");
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(),
            std::string("半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、\nすべり面が決定しませんでした。"
                              "\n\n[単円弧の設定]を見直して下さい。"));
  EXPECT_EQ(t.TikeiZahyouCount[1], 0);
  EXPECT_EQ(Grid("vaSpread3(1)")->GetText(1, 1), "");
  EXPECT_EQ(t.TanenkoZahyou[2], 4);
  EXPECT_EQ(script.Unused(), "");
}

// Without a ground line the recognition sends the user to the ground page,
// with its message or, asked for silence, without it.
TEST_F(CoordinateInput, RecognitionWithoutAGroundLineShowsTheGroundPage) {
  for (bool silent : {true, false}) {
    SCOPED_TRACE(silent);
    ft::ResetMsgBox();
    w->SSTab1->SetTab(2);
    if (!silent) ft::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(w->Tisou_Ninshiki(silent), 0);
    EXPECT_EQ(w->SSTab1->Tab(), 0);
    if (silent) {
      EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    } else {
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("地表線が入力されていません。"));
    }
  }
  EXPECT_EQ(script.Unused(), "");
}

// The report figure shows the whole view at 100 %, then the view is back as
// it was, the zoom still armed for the next click on the view.
TEST_F(CoordinateInput, TheReportFigureKeepsTheZoomAndItsArming) {
  Type(Grid("vaSpread3(0)"), {{0, 10}, {5, 8}, {10, 5}});
  w->CmdZoom_Click();
  ClickAt(5, 8);
  ASSERT_EQ(w->vsDraw1->Surface().Zoom(), 200);
  const double left = w->vsDraw1->Surface().ScrollLeft(), top = w->vsDraw1->Surface().ScrollTop();
  w->CmdZoom_Click();
  const std::string figure = w->SaveTikeizuFile(0);
  EXPECT_TRUE(fs::exists(figure));
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 200);
  EXPECT_EQ(w->vsDraw1->Surface().ScrollLeft(), left);
  EXPECT_EQ(w->vsDraw1->Surface().ScrollTop(), top);
  ClickAt(5, 8);
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 300);
}

// The window's save button saves the reaction-body and slope-anchor
// records as they were when the window opened, not as a layout run left
// them; the window goes on with those records.
TEST_F(CoordinateInput, SaveButtonSavesTheReactionBodyRecordAsItWasSet) {
  typHanInf& han = projectfile::Records().HanInf;
  typANCINF& anc = mdlMain::Project().MainAncInf;
  han.SekkeiAnchor = 250;
  han.WakuKeijou[1][1] = 3;
  anc.IsFixTd = vb::vbTrue;
  anc.sngFixTd = 150;
  w->Form_Load();
  // A run designs its cases on the records.
  autocalckeep::KeepHanOnCalcStart();
  autocalckeep::KeepAncOnCalcStart();
  han.SekkeiAnchor = 412.5f;
  han.WakuKeijou[1][1] = 5;
  anc.IsFixTd = 0;
  anc.sngFixTd = 0;
  typHanInf saved{};
  typANCINF savedAnc{};
  w->hooks.SaveAs = [&] {
    saved = projectfile::Records().HanInf;
    savedAnc = mdlMain::Project().MainAncInf;
  };
  w->CmdDataSave->click();
  EXPECT_EQ(saved.SekkeiAnchor, 250);
  EXPECT_EQ(saved.WakuKeijou[1][1], 3);
  EXPECT_EQ(han.SekkeiAnchor, 250);
  EXPECT_EQ(savedAnc.IsFixTd, vb::vbTrue);
  EXPECT_FLOAT_EQ(savedAnc.sngFixTd, 150);
  EXPECT_EQ(anc.IsFixTd, vb::vbTrue);
  w->hooks.SaveAs = nullptr;
}

// The coordinates under the pointer show while it moves over the drawing and
// go when it leaves the drawing.
TEST_F(CoordinateInput, PointerCoordinatesGoOutsideTheDrawing) {
  const draw::Drawing& d = w->vsDraw1->Surface();
  const QPointF over(d.LogicalToDeviceX(basDrawAshiba::WorldToViewX(10)), d.LogicalToDeviceY(basDrawAshiba::WorldToViewY(5)));
  w->vsDraw1->SimulateMouse(QEvent::MouseMove, 0, 0, over);
  EXPECT_TRUE(w->Label_ShowXY->text().startsWith(QString::fromUtf8("( X , Y ) = ( "))) << w->Label_ShowXY->text().toStdString();
  // The pointer leaves the drawing for the rest of the window.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w->vsDraw1, &leave);
  EXPECT_TRUE(w->Label_ShowXY->text().isEmpty());
}

// The window opens in the state and at the size it was closed at; a size
// taken at closing gives the same size when applied again.
TEST_F(CoordinateInput, OpensAtTheStateAndSizeItWasClosedAt) {
  shellsettings::SettingsState& st = shellsettings::Settings();
  st.FormWindowState = 0;
  st.FormWidth = forms::PixelsToTwips(1200);
  st.FormHeight = forms::PixelsToTwips(760);
  w->Form_Load();
  EXPECT_EQ(w->frameGeometry().size(), QSize(1200, 760));
  w->CmdClose_Click();
  EXPECT_EQ(st.FormWidth, forms::PixelsToTwips(1200));
  EXPECT_EQ(st.FormHeight, forms::PixelsToTwips(760));
  EXPECT_EQ(st.FormWindowState, 0);

  w->show();
  st.FormWindowState = 2;
  w->Form_Load();
  EXPECT_TRUE(w->isMaximized());
  // Closed minimised: opens normal, at its kept size.
  st.FormWindowState = 1;
  w->Form_Load();
  EXPECT_FALSE(w->isMaximized());
  EXPECT_FALSE(w->isMinimized());
  EXPECT_EQ(w->frameGeometry().size(), QSize(1200, 760));
}

// In the normal state the window is never smaller than 12630 x 8895 twips
// (842 x 593 pixels with the frame): a kept 12000 x 8000 opens at that
// height, and a smaller size by hand goes back to it.
TEST_F(CoordinateInput, TheNormalWindowKeepsItsDesignedSize) {
  shellsettings::SettingsState& st = shellsettings::Settings();
  st.FormWindowState = 0;
  st.FormWidth = 12000;
  st.FormHeight = 8000;
  w->Form_Load();
  QApplication::processEvents();
  EXPECT_EQ(w->frameGeometry().height(), 593);
  EXPECT_GE(w->frameGeometry().width(), 842);
  w->resize(300, 200);
  QApplication::processEvents();
  EXPECT_EQ(w->frameGeometry().height(), 593);
  EXPECT_GE(w->frameGeometry().width(), 842);
  // A taller window is left as it is.
  w->resize(w->width(), 700);
  QApplication::processEvents();
  EXPECT_EQ(w->height(), 700);
}

// Shown the first time in the normal state, the window stands centred over
// the main window; a later load keeps the place the user moved it to.
TEST_F(CoordinateInput, FirstShownOverItsOwnerThenWhereItWasMoved) {
  shellsettings::SettingsState& st = shellsettings::Settings();
  st.FormWindowState = 0;
  st.FormWidth = forms::PixelsToTwips(900);
  st.FormHeight = forms::PixelsToTwips(640);
  QWidget owner;
  owner.setGeometry(300, 100, 800, 900);
  owner.show();
  coordinate_INPUT c(&owner);
  c.show();
  c.Form_Load();
  QApplication::processEvents();
  // Its centre on the owner's centre (whatever size its layout needs).
  const QRect o = owner.frameGeometry(), f = c.frameGeometry();
  EXPECT_NEAR(f.center().x(), o.center().x(), 1);
  EXPECT_NEAR(f.center().y(), o.center().y(), 1);
  c.move(20, 10);
  c.Form_Load();
  QApplication::processEvents();
  EXPECT_EQ(c.frameGeometry().topLeft(), QPoint(20, 10));
}

// F2 on a coordinate that holds a number other than 0 selects it, so typing
// replaces it; on a zero or empty cell the caret goes to the end.
TEST_F(CoordinateInput, EditingACoordinateReplacesOnlyANumberOtherThanZero) {
  forms::Grid* g = Grid("vaSpread3(0)");
  Type(g, {{0, 0}, {12, 0}});
  struct Case {
    int col, row;
    bool selected;
  } cases[] = {{1, 1, false}, {1, 2, true}, {2, 2, false}, {1, 3, false}};
  for (const Case& c : cases) {
    g->SetActiveCell(c.col, c.row);
    ASSERT_TRUE(g->BeginEdit());
    EXPECT_EQ(!g->EditorSelectedText().isEmpty(), c.selected) << c.col << "," << c.row;
    EXPECT_EQ(g->EditorSelectedText().isEmpty() ? QString() : g->EditorSelectedText(),
              c.selected ? g->EditorText() : QString());
    g->CancelEdit();
  }
}

// The zoom and reset buttons show the delivered pictures and light up while
// in use; the armed zoom takes the magnifier pointer; six steps reach 700 %
// and a seventh is ignored, the zoom button then keeping its plain picture.
TEST_F(CoordinateInput, ZoomButtonsPicturesPointerAndSteps) {
  auto picture = [](QWidget* b) { return b->property("picture").toString().toStdString(); };
  EXPECT_EQ(picture(w->CmdZoom), "G+.gif");
  EXPECT_EQ(picture(w->Command29), "G-.gif");
  EXPECT_TRUE(w->CmdZoom->text().isEmpty());
  EXPECT_FALSE(w->CmdZoom->icon().isNull());

  auto focus = [](QWidget* b, QEvent::Type t) {
    QFocusEvent e(t);
    QApplication::sendEvent(b, &e);
  };
  auto mouse = [](QWidget* b, QEvent::Type t) {
    const QPointF at(3, 3);
    QMouseEvent e(t, at, b->mapToGlobal(at), Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(b, &e);
  };
  focus(w->CmdZoom, QEvent::FocusIn);
  EXPECT_EQ(picture(w->CmdZoom), "G+2.gif");
  focus(w->CmdZoom, QEvent::FocusOut);
  EXPECT_EQ(picture(w->CmdZoom), "G+.gif");
  mouse(w->Command29, QEvent::MouseButtonPress);
  EXPECT_EQ(picture(w->Command29), "G-2.gif");
  mouse(w->Command29, QEvent::MouseButtonRelease);
  EXPECT_EQ(picture(w->Command29), "G-.gif");

  w->Check2->setChecked(true);
  w->CmdZoom_Click();
  EXPECT_FALSE(w->Check2->isChecked());
  EXPECT_EQ(w->vsDraw1->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w->vsDraw1->cursor().hotSpot(), QPoint(12, 12));
  ClickAt(10, 10);
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 200);
  EXPECT_NE(w->vsDraw1->cursor().shape(), Qt::BitmapCursor);
  for (int i = 0; i < 5; ++i) {
    w->CmdZoom_Click();
    ClickAt(10, 10);
  }
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 700);
  w->CmdZoom_Click();  // past the last step: not armed
  ClickAt(10, 10);
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 700);
  focus(w->CmdZoom, QEvent::FocusIn);
  EXPECT_EQ(picture(w->CmdZoom), "G+.gif");
  w->Command29_Click();
  EXPECT_EQ(w->vsDraw1->Surface().Zoom(), 100);

  // Without the delivered files: the captions, and a cross for the pointer.
  fs::remove(folder.Path() / "KorvelAuto" / "G+.gif");
  fs::remove(folder.Path() / "KorvelAuto" / "Magnify.cur");
  coordinate_INPUT::Set_ButtonPicture(w->CmdZoom, "G+.gif", QString::fromUtf8("拡"));
  EXPECT_EQ(w->CmdZoom->text().toStdString(), "拡");
  EXPECT_TRUE(w->CmdZoom->icon().isNull());
  EXPECT_EQ(picture(w->CmdZoom), "");
  w->CmdZoom_Click();
  EXPECT_EQ(w->vsDraw1->cursor().shape(), Qt::CrossCursor);
}

// Step 3 before any run: without a slope range it says so; with one it
// opens the results window on an empty list.
TEST_F(CoordinateInput, ResultsStepBeforeAnyRun) {
  ResetProjectToNew();
  sampleproject::Build();
  w->Form_Load();
  const auto ranges = layoutcond::State().NoriHaniWork;
  for (auto& r : layoutcond::State().NoriHaniWork) r.Point = {0, 0};
  ft::ScriptMsgBox({forms::vbOK});
  w->SSTab1->SetTab(2);
  w->PmFBFlow_Click(3);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "のり面設定が行なわれてません。");
  EXPECT_EQ(w->SSTab1->Tab(), 0);

  layoutcond::State().NoriHaniWork = ranges;
  bool shown = false;
  ft::OnNextModal([&](QWidget* k) {
    shown = true;
    EXPECT_EQ(k->objectName().toStdString(), "frmKekka");
    EXPECT_EQ(ft::ChildAs<forms::Grid>(k, "SpreadBaseList")->MaxRows(), 0);
    ft::Click(k, "CmdClose");
  });
  w->PmFBFlow_Click(3);
  EXPECT_TRUE(shown);
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
}

// The values of the shown case only display: Tab passes over them as over
// the disabled frames that hold them.
TEST_F(CoordinateInput, TabPassesOverTheShownCasesValues) {
  QStringList names = {"imNumber5", "imNumber6", "imNumber7", "imNumber8", "imNumber11", "imNumber9",
                       "imNCounter(0)", "imNCounter(1)"};
  for (int i = 1; i <= 4; ++i)
    for (int k = 0; k < 2; ++k) names << QString("imNumber%1(%2)").arg(i).arg(k);
  for (const QString& n : names) {
    SCOPED_TRACE(n.toStdString());
    QWidget* box = ft::Child(w.get(), n);
    EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(box->focusPolicy() & Qt::ClickFocus);
  }
  // The length lists of the case only display too.
  for (const char* name : {"SpdKekkaList", "vaSpread2"}) {
    SCOPED_TRACE(name);
    forms::Grid* g = Grid(name);
    g->SetMaxRows(std::max(g->MaxRows(), 2));
    for (int c = 1; c <= g->MaxCols(); ++c)
      for (int r = 1; r <= g->MaxRows(); ++r) EXPECT_FALSE(g->IsEditable(c, r)) << c << "," << r;
  }
}

// The sample's cross-section in the window, rendered for a person to look at.
TEST_F(CoordinateInput, SampleCrossSectionRendersWithStrataAndRanges) {
  ResetProjectToNew();
  sampleproject::Build();
  forms::InstallJapaneseFonts();
  w->Form_Load();
  EXPECT_EQ(w->Check_Tisou(true), -1);  // three strata, each with its soil class
  EXPECT_EQ(terrain::State().TisouCount, 3);
  int polygons = 0, arcsOrLines = 0;
  for (const auto& it : w->vsDraw1->Surface().Items()) {
    polygons += it.kind == draw::ItemKind::Polygon;
    arcsOrLines += it.kind == draw::ItemKind::Line;
  }
  EXPECT_EQ(polygons, 3);
  EXPECT_GT(arcsOrLines, 20);
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "coordinate_INPUT_strata.png"));
  w->SSTab1->SetTab(2);
  w->ALL_Redraw();
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "coordinate_INPUT_slip.png"));
  EXPECT_TRUE(draw::SavePng(w->vsDraw1->Surface(), QString::fromStdString(testsupport::PicturePath("vsDraw1_slip.png").string()), 900));
}

// A stratum name typed and committed with Enter, the active cell left where
// it is: another page of the tabs, or the window closed, keeps the name.
TEST_F(CoordinateInput, AStratumNameTypedStaysWhenThePageChanges) {
  ResetProjectToNew();
  sampleproject::Build();
  w->Form_Load();
  w->SSTab1->SetTab(4);
  forms::Grid* g = Grid("SpdTisou");
  ASSERT_EQ(g->MaxRows(), 3);
  g->SetActiveCell(2, 2);
  ASSERT_TRUE(g->CommitUserText(2, 2, "②層 風化岩"));
  // A class outside the list (from a damaged file) reads as "未設定".
  for (int16_t soil : {11, -1}) {
    terrain::State().TisouDoshituNo[0] = soil;
    w->SSTab1->SetTab(0);
    w->SSTab1->SetTab(4);
    EXPECT_EQ(g->GetText(3, 1), "未設定") << soil;
  }
  w->SSTab1->SetTab(0);
  EXPECT_EQ(terrain::State().TisouName[1], "②層 風化岩");
  w->SSTab1->SetTab(4);
  EXPECT_EQ(g->GetText(2, 2), "②層 風化岩");
  EXPECT_EQ(g->GetText(2, 3), "③層 中硬岩");
}

// A soil chosen for a stratum without a name names it after the row and the
// text its cell shows: rows 1 to 10 list "砂礫", the rows below "砂 礫".
// A name given stays; the colour always follows the class.
TEST_F(CoordinateInput, ASoilChosenNamesTheStratumAsItsCellReads) {
  auto& t = terrain::State();
  t.TikeiZahyou[kGroundLine][0] = {0, 130};
  t.TikeiZahyou[kGroundLine][1] = {100, 130};
  t.TikeiZahyouCount[kGroundLine] = 2;
  for (int k = 0; k < 12; ++k) {
    const double y = 120 - 10.0 * k;
    t.TikeiZahyou[kFirstStratumLine + k][0] = {0, y};
    t.TikeiZahyou[kFirstStratumLine + k][1] = {100, y};
    t.TikeiZahyouCount[kFirstStratumLine + k] = 2;
  }
  w->Form_Load();
  w->SSTab1->SetTab(4);
  forms::Grid* g = Grid("SpdTisou");
  ASSERT_GE(g->MaxRows(), 12);
  auto choose = [&](int row, int k) {
    g->SetCol(3), g->SetRow(row);
    g->SetTypeComboBoxCurSel(k);
    emit g->ComboSelChange(3, row);
  };
  const auto& colour = shellsettings::Settings().DoshitsuColor;
  struct Case {
    int row, soil;
    const char* name;
  };
  for (const Case c : {Case{3, 6, "③層 砂礫"}, Case{3, 2, "③層 砂礫"}, Case{11, 6, "⑪層 砂 礫"}, Case{12, 10, "⑫層 硬 岩"},
                       Case{4, 0, ""}}) {
    choose(c.row, c.soil);
    EXPECT_EQ(t.TisouName[c.row - 1], c.name) << c.row << " " << c.soil;
    EXPECT_EQ(g->GetText(2, c.row), c.name) << c.row;
    EXPECT_EQ(t.TisouDoshituNo[c.row - 1], c.soil);
    EXPECT_EQ(t.TisouColor[c.row - 1], colour[c.soil]) << c.row;
  }
}

// Step 2 with the layout conditions cancelled starts nothing and leaves the
// strata as its second recognition drew them (the sample: three polygons).
TEST_F(CoordinateInput, CancelledConditionsLeaveTheStrataDrawn) {
  ResetProjectToNew();
  sampleproject::Build();
  w->Form_Load();
  auto polygons = [&] {
    int n = 0;
    for (const auto& it : w->vsDraw1->Surface().Items()) n += it.kind == draw::ItemKind::Polygon;
    return n;
  };
  ASSERT_EQ(polygons(), 0);
  ft::OnNextModal([](QWidget* d) { ft::Click(d, "CmdCancel"); });
  w->PmFBFlow_Click(2);
  EXPECT_EQ(polygons(), 3);
  EXPECT_TRUE(w->Frame9->isVisible());
  EXPECT_EQ(autolayout::Results().AutoKekkaDispCount, 0);
  EXPECT_EQ(script.Unused(), "");
}

// The anchors' list of the shown case heads its columns in two lines, each
// shown whole.
TEST_F(CoordinateInput, TheCaseListHeadsItsColumnsInTwoLines) {
  forms::InstallJapaneseFonts();
  forms::Grid* g = Grid("SpdKekkaList");
  const char* heads[3] = {"自由長\nlf(m)", "ｱﾝｶｰ長\nL(m)", "すべり面\nθ(°)"};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(g->GetText(c, 0), heads[c - 1]) << c;
    EXPECT_TRUE(g->TextFits(c, 0)) << c;
  }
}

// The scaffold box, checked, greys with the window's other controls while
// they are disabled: no pixel of its text keeps the checked face's blue.
TEST_F(CoordinateInput, TheScaffoldBoxGreysWithTheOtherControls) {
  forms::InstallJapaneseFonts();
  projectfile::Records().CondChoice.IsAshiba = vb::vbTrue;
  w->Form_Load();
  ASSERT_TRUE(w->ChkDrawAshiba->isVisibleTo(w.get()));
  ASSERT_TRUE(w->ChkDrawAshiba->isChecked());
  auto blue = [&] {
    const QImage img = w->ChkDrawAshiba->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        n += c.blue() > 120 && c.red() < 60 && c.green() < 60;
      }
    return n;
  };
  EXPECT_GT(blue(), 0);
  w->Form_EnabledCtrl(false);
  EXPECT_FALSE(w->ChkDrawAshiba->isEnabled());
  EXPECT_EQ(blue(), 0);
  w->Form_EnabledCtrl(true);
  EXPECT_GT(blue(), 0);
}

// A ground point of the sample 12 m out with one exponent bit flipped
// (1.5 x 2^35 m): the stratum recognition used to loop without end. Now the
// view is drawn and the error told; the run has a time limit through ctest.
TEST_F(CoordinateInput, AFlippedCoordinateIsDrawnWithAnError) {
  ResetProjectToNew();
  sampleproject::Build();
  auto& t = terrain::State();
  ASSERT_EQ(t.TikeiZahyou[kGroundLine][1].X, 12.0);
  for (double bad : {std::bit_cast<double>(std::bit_cast<uint64_t>(12.0) ^ (uint64_t{1} << 57)),
                     std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    t.TikeiZahyou[kGroundLine][1].X = bad;
    w->Form_Load();
    forms::testing::ScriptMsgBox({0});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(w->Tisou_Ninshiki(false), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u) << bad;
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text.toStdString(), "座標の値が正しくないため地層を認識できません。");
    forms::testing::ResetMsgBox();
  }
}

// A slope typed by keys alone, X, Tab, Y, Tab, point after point, lands
// row by row in the ground surface.
TEST_F(CoordinateInput, PointsTypedWithTabGoRowByRow) {
  forms::Grid* g = Grid("vaSpread3(0)");
  QApplication::setActiveWindow(w.get());
  g->setFocus();
  QApplication::processEvents();
  const double pts[][2] = {{0, 10}, {10, 10}, {20, 15}, {40, 25}, {60, 35}, {70, 37}, {90, 38}};
  for (const auto& p : pts) {
    QTest::keyClicks(QApplication::focusWidget(), QString::number(p[0]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QString::number(p[1]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  const TerrainData& t = terrain::State();
  ASSERT_EQ(t.TikeiZahyouCount[0], 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.TikeiZahyou[0][i].X, pts[i][0]) << i;
    EXPECT_EQ(t.TikeiZahyou[0][i].Y, pts[i][1]) << i;
  }
  EXPECT_EQ(g->ActiveRow(), 8);
  EXPECT_EQ(g->ActiveCol(), 1);
}

// The window opens with its ground grid's first cell framed; digits typed
// before any Tab land in that cell.
TEST_F(CoordinateInput, FirstKeysAfterOpeningGoIntoTheFramedCell) {
  w->hide();
  w->show();
  w->Form_Load();
  QApplication::setActiveWindow(w.get());
  QApplication::processEvents();
  forms::Grid* g = Grid("vaSpread3(0)");
  ASSERT_EQ(QApplication::focusWidget(), g);
  QTest::keyClicks(QApplication::focusWidget(), "12");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  const TerrainData& t = terrain::State();
  ASSERT_GE(t.TikeiZahyouCount[0], 1);
  EXPECT_EQ(t.TikeiZahyou[0][0].X, 12);
  EXPECT_EQ(t.TikeiZahyou[0][0].Y, 3);
}

}  // namespace
