// The layout-conditions dialog as an engineer uses it: opened from flow
// step 2 of the automatic-calculation window on the sample project, each
// tab edited, committed, the project saved and opened again; cancel and the
// close box; the checks' messages; the small dialogs it opens.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>
#include <filesystem>

#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/widgets/frmHosokuDlg.h"
#include "data/samples/SampleProject.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Render.h"
#include "platform/forms/SectionList.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

constexpr double NE = vb::kNotEnteredDbl;

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace autocaltest {

struct AutoCal : ::testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession script;
  std::unique_ptr<coordinate_INPUT> w;
  void SetUp() override {
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    shellsettings::ReadColorIni();
    ResetProjectToNew();
    sampleproject::Build();
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
    LayoutConditions& lc = layoutcond::State();
    lc.AutoCalcRangeA = {1.0, 2.5, 1.0};
    lc.AutoCalcRangeM = {1, 3, 1};
    lc.AutoCalcRangeAlpha = {NE, NE, NE};
    w = std::make_unique<coordinate_INPUT>();
    w->resize(1100, 720);
    w->show();
    w->Form_Load();
  }
  template <class T>
  static T* C(QWidget* d, const char* name) {
    return ft::ChildAs<T>(d, QString::fromUtf8(name));
  }
  static forms::NumberBox* Box(QWidget* d, const char* name) { return C<forms::NumberBox>(d, name); }
};

}  // namespace autocaltest

using autocaltest::AutoCal;

namespace {

TEST_F(AutoCal, FlowStepTwoOpensEditsEveryTabCommitsAndTheProjectKeepsIt) {
  const LayoutConditions before = layoutcond::State();
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    EXPECT_TRUE(a->windowTitle().startsWith(QString::fromUtf8("配置条件　(")));
    // A cast-in-place frame: the frame shape tab and the section tab.
    for (int t : {0, 1, 2, 7, 8}) EXPECT_TRUE(a->SSTab1->TabVisible(t)) << t;
    for (int t : {3, 4, 5, 6}) EXPECT_FALSE(a->SSTab1->TabVisible(t)) << t;
    // Inclination not entered: no pattern count.
    EXPECT_EQ(a->LblPttern->text(), "");
    Box(d, "imNumber3(0)")->UserEnter("10");
    Box(d, "imNumber3(1)")->UserEnter("30");
    EXPECT_EQ(a->LblPttern->text(), "");
    Box(d, "imNumber3(2)")->UserEnter("10");
    // 3 spacings x 3 rows x 3 inclinations x 2 tendons.
    EXPECT_EQ(a->LblPttern->text(), "54");
    Box(d, "imNumber2(1)")->UserEnter("4");
    EXPECT_EQ(a->LblPttern->text(), "72");
    // "0" left in an inclination box empties it: not entered again.
    Box(d, "imNumber3(2)")->UserEnter("0");
    EXPECT_EQ(Box(d, "imNumber3(2)")->Text(), "");
    EXPECT_EQ(a->LblPttern->text(), "");
    Box(d, "imNumber3(2)")->UserEnter("5");
    EXPECT_EQ(a->LblPttern->text(), "120");  // 3 x 4 x 5 x 2

    Box(d, "imNPr")->UserEnter("150");
    C<QRadioButton>(d, "OptYotyouValue(2)")->click();
    EXPECT_TRUE(Box(d, "imNYoyuutyou")->isEnabled());
    Box(d, "imNYoyuutyou")->UserEnter("2.5");
    C<QRadioButton>(d, "OptTateType(1)")->click();
    EXPECT_FALSE(Box(d, "imNumber4")->isEnabled());
    EXPECT_TRUE(Box(d, "imNumber5")->isEnabled());
    Box(d, "imNumber5")->UserEnter("2.00");
    C<QCheckBox>(d, "chksuiheikouryo")->click();
    Box(d, "imNSuiheiKakudo")->UserEnter("15");

    a->SSTab1->SetTab(2);
    EXPECT_TRUE(a->FrameWork[2]->isEnabled());
    EXPECT_FALSE(a->FrameWork[0]->isEnabled());
    C<QRadioButton>(d, "OptionKon1(0)")->click();
    EXPECT_TRUE(Box(d, "imNum1(0)")->isEnabled());
    EXPECT_FALSE(Box(d, "imNum1(1)")->isEnabled());
    Box(d, "imNum1(0)")->UserEnter("0.30");
    Box(d, "imNumD1(0)")->UserEnter("90");

    a->SSTab1->SetTab(8);
    C<QCheckBox>(d, "ChkToritukekaku")->click();
    Box(d, "imNToritukekaku")->UserEnter("30");
    C<QCheckBox>(d, "ChkKobari")->click();
    EXPECT_TRUE(Box(d, "imNumber21")->isEnabled());
    EXPECT_FALSE(Box(d, "imNumber22")->isEnabled());  // same section as the main beam
    Box(d, "imNumber21")->UserEnter("3.00");

    a->SSTab1->SetTab(7);
    auto* g = C<forms::Grid>(d, "SprdOtherThickness");
    // Off, the headers go grey with the cells; on, they take the common look.
    EXPECT_EQ(g->GetLook().shadowColor, static_cast<int32_t>(0x8000000Fu));
    EXPECT_EQ(g->GetLook().shadowText, static_cast<int32_t>(0x80000011u));
    C<QCheckBox>(d, "ChkOtherThickness")->click();
    EXPECT_EQ(g->GetLook().shadowColor, 0xF7FEE0);  // RGB(224, 254, 247)
    EXPECT_EQ(g->GetLook().shadowText, 0);
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->GetText(2, 1), "12.7mm");
    g->SetText(3, 1, "25");
    g->SetText(3, 2, "30");
    ft::Click(d, "CmdCalc");
  });
  // The results window of the finished run.
  ft::OnNextModal([](QWidget* k) { ft::Click(k, "CmdClose"); });
  w->PmFBFlow_Click(2);
  EXPECT_EQ(script.Unused(), "");

  const LayoutConditions& lc = layoutcond::State();
  ProjectData& p = mdlMain::Project();
  EXPECT_EQ(p.AutoCalc_flag, -1);
  EXPECT_EQ(lc.AutoCalcRangeM, (std::array<double, 3>{1, 4, 1}));
  EXPECT_EQ(lc.AutoCalcRangeAlpha, (std::array<double, 3>{10, 30, 5}));
  EXPECT_EQ(lc.YoyuutyouType, 2);
  EXPECT_EQ(lc.Yoyuutyou, 2.5);
  EXPECT_EQ(lc.TateKankakuType, 1);
  EXPECT_EQ(lc.TateKankakuKotei, 2.0);
  EXPECT_EQ(lc.IsSuiheikaku, -1);
  EXPECT_EQ(lc.Suiheikaku, 15);
  EXPECT_EQ(p.MainAncInf.IsSuiheiKaku, -1);
  EXPECT_EQ(clsAnchor().GetPr(p.MainAncInf), 150.0f);
  EXPECT_EQ(lc.AutoCalcHanN.HaridashiUe.Type, 0);
  EXPECT_EQ(lc.AutoCalcHanN.HaridashiUe.Kotei, 0.3);
  EXPECT_EQ(lc.AutoCalcHanN.D1, 90.0f);
  EXPECT_EQ(lc.AutoCalcHanN.Kobari, 1);
  EXPECT_EQ(lc.AutoCalcHanN.KobariKankaku, 3.0);
  EXPECT_EQ(lc.IsToritukekakuLimit, -1);
  EXPECT_EQ(lc.ToritukekakuLimit, 30);
  EXPECT_EQ(lc.IsOtherThickness, -1);
  EXPECT_EQ(p.ThicknessList->item(1)->Thickness, 25);
  EXPECT_EQ(p.ThicknessList->item(2)->Thickness, 30);
  EXPECT_EQ(lc.AutoCalcHanH.D1, before.AutoCalcHanH.D1);

  // Saved and opened again with the edited conditions.
  const LayoutConditions committed = lc;
  const std::string path = (folder.Path() / "layout.kw18").string();
  frmMainMenuCore file;
  ASSERT_EQ(file.Save_AncFile(path), 0);
  ResetProjectToNew();
  EXPECT_EQ(layoutcond::State().AutoCalcRangeAlpha[0], NE);
  ASSERT_TRUE(file.Load_AncFile(path));
  const LayoutConditions& re = layoutcond::State();
  EXPECT_EQ(re.AutoCalcRangeA, committed.AutoCalcRangeA);
  EXPECT_EQ(re.AutoCalcRangeM, committed.AutoCalcRangeM);
  EXPECT_EQ(re.AutoCalcRangeAlpha, committed.AutoCalcRangeAlpha);
  EXPECT_EQ(re.Yoyuutyou, 2.5);
  EXPECT_EQ(re.TateKankakuKotei, 2.0);
  EXPECT_EQ(re.Suiheikaku, 15);
  EXPECT_EQ(re.AutoCalcHanN.D1, 90.0f);
  EXPECT_EQ(re.AutoCalcHanN.HaridashiUe.Kotei, 0.3);
  EXPECT_EQ(re.ToritukekakuLimit, 30);
  EXPECT_EQ(clsAnchor().GetPr(mdlMain::Project().MainAncInf), 150.0f);

  // Opened again, the dialog shows what was committed.
  ft::OnNextModal([](QWidget* d) {
    EXPECT_EQ(Box(d, "imNumber3(2)")->Text(), "5");
    EXPECT_EQ(Box(d, "imNumD1(0)")->Text(), "90");
    EXPECT_TRUE(C<QRadioButton>(d, "OptYotyouValue(2)")->isChecked());
    EXPECT_EQ(static_cast<Auto_Cal*>(d)->LblPttern->text(), "120");
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = -40;
  EXPECT_EQ(Auto_Cal::ShowForm(left, top, w.get()), 0);
  EXPECT_EQ(top, 0);  // a negative top opens at the top edge
}

TEST_F(AutoCal, CancelAndTheCloseBoxWriteNothing) {
  const LayoutConditions before = layoutcond::State();
  const typANCINF anc = mdlMain::Project().MainAncInf;
  for (bool closeBox : {false, true}) {
    ft::OnNextModal([closeBox](QWidget* d) {
      Box(d, "imNumber1(1)")->UserEnter("5.00");
      Box(d, "imNPr")->UserEnter("999");
      C<QRadioButton>(d, "OptSakukou(1)")->click();
      Box(d, "imNSakukou")->UserEnter("135");
      if (closeBox) ft::CloseBox(d);
      else ft::Click(d, "CmdCancel");
    });
    int32_t left = 0, top = 0;
    EXPECT_EQ(Auto_Cal::ShowForm(left, top, w.get()), 0);
    const LayoutConditions& lc = layoutcond::State();
    EXPECT_EQ(lc.AutoCalcRangeA, before.AutoCalcRangeA);
    EXPECT_EQ(lc.SakukouType, before.SakukouType);
    EXPECT_EQ(mdlMain::Project().MainAncInf.sngGRest, anc.sngGRest);
    EXPECT_EQ(mdlMain::Project().MainAncInf.intASakukou, anc.intASakukou);
    EXPECT_EQ(mdlMain::Project().AutoCalc_flag, 0);
  }
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(AutoCal, FailedChecksKeepTheDialogOpenWithTheirMessage) {
  layoutcond::State().AutoCalcHanN.D1 = 0;  // the box-out diameter left open
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    ft::Click(d, "CmdCalc");  // inclination not entered
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("アンカー傾角が入力されていません。"));
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
    EXPECT_TRUE(a->isVisible());
    Box(d, "imNumber3(0)")->UserEnter("20");
    Box(d, "imNumber3(1)")->UserEnter("30");
    Box(d, "imNumber3(2)")->UserEnter("5");
    // Standard sections chosen but no box-out diameter.
    ft::Click(d, "CmdCalc");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_EQ(ft::ShownMsgBoxes()[1].text, QString::fromUtf8("アンカー箱抜径が入力されていません。"));
    EXPECT_EQ(a->SSTab1->Tab(), 2);
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  EXPECT_EQ(Auto_Cal::ShowForm(left, top, w.get()), 0);
  EXPECT_EQ(layoutcond::State().AutoCalcRangeAlpha[0], NE);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(AutoCal, TabsOfEachReactionBodyKindRenderToPng) {
  forms::InstallJapaneseFonts();
  struct Kind {
    int16_t typeHan;
    std::vector<int> tabs;
    const char* name;
  } kinds[] = {{0, {0, 1, 2, 7, 8}, "frame"},
               {2, {1, 3}, "flatblock"},
               {3, {4}, "crossblock"},
               {4, {5}, "plate"},
               {6, {6}, "precast"}};
  // An RSI and an SSL-P300 tendon show both cost frames of tab 8.
  for (const Kind& k : kinds) {
    projectfile::Records().HanInf.Type_Han = k.typeHan;
    ft::OnNextModal([&](QWidget* d) {
      auto* a = static_cast<Auto_Cal*>(d);
      for (int t : k.tabs) {
        EXPECT_TRUE(a->SSTab1->TabVisible(t)) << k.name << " " << t;
        a->SSTab1->SetTab(t);
        const std::string png = "Auto_Cal_" + std::string(k.name) + "_tab" + std::to_string(t) + ".png";
        EXPECT_EQ(ft::NotShownWhole(a).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_TRUE(testsupport::RenderPicture(a, QString::fromStdString(png)));
      }
      ft::Click(d, "CmdCancel");
    });
    int32_t left = 0, top = 0;
    Auto_Cal::ShowForm(left, top, w.get());
  }
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(AutoCal, ShapeTabsFollowTheirLayoutMethods) {
  LayoutConditions& lc = layoutcond::State();
  lc.AutoCalcHanH.HaichiType = 2;
  lc.AutoCalcHanJ.HaichiType = 2;
  lc.AutoCalcHan2.HaichiType = 1;
  lc.AutoCalcHan2.IsPriorityTa = -1;
  projectfile::Records().HanInf.Type_Han = 2;
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    a->SSTab1->SetTab(3);
    // Smallest shape by the bearing capacity: every length box disabled.
    for (const char* n : {"imNumhei1(0)", "imNumhei2(1)", "imNumhei3(0)", "imNumhei4(1)"})
      EXPECT_FALSE(Box(d, n)->isEnabled()) << n;
    C<QRadioButton>(d, "OptHeibanHaichi(1)")->click();
    EXPECT_TRUE(Box(d, "imNumhei3(1)")->isEnabled());   // linked by default
    EXPECT_FALSE(Box(d, "imNumhei3(0)")->isEnabled());
    EXPECT_FALSE(Box(d, "imNumhei1(1)")->isEnabled());
    EXPECT_EQ(static_cast<Auto_Cal*>(d)->Work().HanH.HaichiType, 1);
    // A cross block stored with a fixed beam length (its tab is not shown).
    EXPECT_EQ(a->Work().HanJ.HariType, 1);
    EXPECT_FALSE(Box(d, "imNumJyu5(0)")->isEnabledTo(a->FrameWork[4]));
    EXPECT_TRUE(Box(d, "imNumJyu5(1)")->isEnabledTo(a->FrameWork[4]));
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  Auto_Cal::ShowForm(left, top, w.get());
  EXPECT_EQ(lc.AutoCalcHanH.HaichiType, 2);  // cancelled

  projectfile::Records().HanInf.Type_Han = 7;
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    a->SSTab1->SetTab(6);
    // The precast method: allowable force, then bearing capacity, then
    // largest with clearances.
    EXPECT_TRUE(C<QRadioButton>(d, "OptNijiHaichi(3)")->isChecked());
    C<QRadioButton>(d, "OptNijiHaichi(1)")->click();
    EXPECT_EQ(a->Work().Han2.IsPriorityTa, 0);
    EXPECT_FALSE(C<QCheckBox>(d, "ChkAkikankaku")->isEnabled());
    EXPECT_TRUE(C<QCheckBox>(d, "ChkNoneHaichi")->isEnabled());
    C<QRadioButton>(d, "OptNijiHaichi(0)")->click();
    C<QCheckBox>(d, "ChkAkikankaku")->click();
    EXPECT_EQ(a->Work().Han2.HaichiType, 2);
    EXPECT_TRUE(Box(d, "imNumNiji1(1)")->isEnabled());
    ft::Click(d, "CmdCancel");
  });
  Auto_Cal::ShowForm(left, top, w.get());
  EXPECT_EQ(lc.AutoCalcHan2.IsPriorityTa, -1);
}

// Ink pixels of the highest row that has any: a whole edge for an upright
// square, a corner for one turned by 45 degrees.
int TopRowInk(const QPixmap& pm) {
  const QImage im = pm.toImage();
  for (int y = 0; y < im.height(); ++y) {
    int n = 0;
    for (int x = 0; x < im.width(); ++x) n += qGray(im.pixel(x, y)) < 128;
    if (n > 0) return n;
  }
  return 0;
}

TEST_F(AutoCal, SemiSquarePictureShowsTheBodyUprightOrTurned) {
  projectfile::Records().HanInf.Type_Han = 6;  // a precast product whose model 1 is semi-square
  projectfile::Records().HanInf.Type_PC[0] = 1;
  layoutcond::State().AutoCalcHan2.IsSemiSquare45do = 0;
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    a->SSTab1->SetTab(6);
    auto* turn = C<QCheckBox>(d, "ChkSemiSquer45do");
    ASSERT_TRUE(turn->isVisible());
    const int upright = TopRowInk(a->PicSemi->Picture());
    EXPECT_GE(upright, 20);
    turn->click();
    EXPECT_EQ(a->Work().Han2.IsSemiSquare45do, vb::vbTrue);
    EXPECT_EQ(C<QCheckBox>(d, "ChkMinSize")->text(), QString::fromUtf8("反力体寸法(斜め)"));
    const int turned = TopRowInk(a->PicSemi->Picture());
    EXPECT_GT(turned, 0);
    EXPECT_LE(turned, 6);
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  Auto_Cal::ShowForm(left, top, w.get());
}

TEST_F(AutoCal, BeamWidthPlateAndExplanationDialogs) {
  forms::InstallJapaneseFonts();
  // The universal board offers only the models with a plate width.
  projectfile::Records().HanInf.Type_Han = 24;
  int16_t model = 5, limit = 1;
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_FALSE(C<QRadioButton>(d, "optH4_5(4)")->isVisible());
    EXPECT_TRUE(C<QRadioButton>(d, "optH4_5(5)")->isChecked());
    ft::Click(d, "cmdH4_7");
  });
  EXPECT_EQ(korvel::frmH4::ShowForm(model, limit, w.get()), -1);
  EXPECT_EQ(model, 5);
  projectfile::Records().HanInf.Type_Han = 2;
  ft::OnNextModal([&](QWidget* d) {
    C<QRadioButton>(d, "optH4_5(2)")->click();
    C<QRadioButton>(d, "Option1(0)")->click();
    EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "frmH4.png"));
    ft::Click(d, "cmdH4_8");
  });
  EXPECT_EQ(korvel::frmH4::ShowForm(model, limit, w.get()), 0);
  EXPECT_EQ(model, 5);
  EXPECT_EQ(limit, 1);

  // The plates of the sample's two tendons.
  ft::OnNextModal([&](QWidget* d) {
    auto* g = C<forms::Grid>(d, "SprdSelectPlate");
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_EQ(g->GetText(2, 2), "15.2mm");
    EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "DlgSelectPlate.png"));
    ft::Click(d, "OKButton");
  });
  LayoutHelpDialog::Show<DlgSelectPlate>(w.get());

  // The product table shows its first and last names on two lines.
  ft::OnNextModal([&](QWidget* d) {
    auto* g = C<forms::Grid>(d, "Sprd");
    EXPECT_EQ(g->GetText(1, 1), "現場打ちコンクリート枠\n吹付枠");
    EXPECT_EQ(g->GetText(1, 4), "平板ブロック、連続板\nユニバーサルボード");
    EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "frmKekkaOUT2.png"));
    ft::Click(d, "OKButton");
  });
  LayoutHelpDialog::Show<frmKekkaOUT2>(w.get());

  // The help page of the layout methods comes from the program folder.
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_TRUE(C<QTextBrowser>(d, "WebBrowser")->toPlainText().contains(QString::fromUtf8("最小寸法")));
    ft::Click(d, "OKButton");
  });
  LayoutHelpDialog::Show<DlgPriorityTa>(w.get());

  auto render = [&](const char* name) {
    return [name](QWidget* d) {
      EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(d, QString::fromStdString(std::string(name) + ".png")));
      ft::Click(d, "OKButton");
    };
  };
  ft::OnNextModal(render("DlgSuiheikaku"));
  LayoutHelpDialog::Show<DlgSuiheikaku>(w.get());
  ft::OnNextModal(render("DlgAncToritukekaku"));
  LayoutHelpDialog::Show<DlgAncToritukekaku>(w.get());
  ft::OnNextModal(render("DlgTdLimit"));
  LayoutHelpDialog::Show<DlgTdLimit>(w.get());
  ft::OnNextModal(render("frmKekkaOUT"));
  LayoutHelpDialog::Show<frmKekkaOUT>(w.get());
  ft::OnNextModal(render("frmKekkaOUT3"));
  LayoutHelpDialog::Show<frmKekkaOUT3>(w.get());
  ft::OnNextModal(render("DlgNoneHaichi"));
  LayoutHelpDialog::Show<DlgNoneHaichi>(w.get());
  ft::OnNextModal(render("DlgSounyuYotyou"));
  DlgSounyuYotyou::ShowForm(w.get());
  // Its text points to the figure below it.
  ft::OnNextModal([&](QWidget* d) {
    QWidget* figure = ft::Child(d, "Picture1");
    ASSERT_NE(figure, nullptr);
    const QLabel* lead = nullptr;
    for (const QLabel* l : d->findChildren<QLabel*>())
      if (l->text().contains(QString::fromUtf8("下図"))) lead = l;
    ASSERT_NE(lead, nullptr);
    EXPECT_LT(lead->mapTo(d, QPoint(0, lead->height())).y(), figure->mapTo(d, QPoint(0, 0)).y());
    render("frmHosokuJyogaikukan")(d);
  });
  LayoutHelpDialog::Show<frmHosokuJyogaikukan>(w.get());

  // Placed where its caller says, in twips.
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(forms::TopTwips(d), 3000);
    EXPECT_EQ(forms::LeftTwips(d), 1500);
    EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "frmHosokuDlg.png"));
    // The red request is underlined by two red lines.
    QLabel* red = C<QLabel>(d, "LblUnderlined");
    const QImage im = red->grab().toImage();
    int redRows = 0;
    for (int y = 0; y < im.height(); ++y) {
      int n = 0;
      for (int x = 0; x < im.width(); ++x) {
        const QColor c = im.pixelColor(x, y);
        n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
      redRows += n > im.width() * 3 / 4;
    }
    EXPECT_EQ(redRows, 2);
    ft::Click(d, "OKButton");
  });
  frmHosokuDlg::ShowForm(3000, 1500, w.get());
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(AutoCal, BoxOutDiameterReferenceFillsOnlyOnAChoice) {
  projectfile::Records().HanInf.Type_Han = 2;  // flat block: its tab holds imNumD1(1)
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    a->SSTab1->SetTab(3);
    forms::NumberBox* box = Box(d, "imNumD1(1)");
    box->UserEnter("77");
    ASSERT_TRUE(C<QPushButton>(d, "CmdD1(1)")->isEnabled());
    // Closed without a choice: the box keeps its value.
    ft::OnNextModal([](QWidget* t) {
      EXPECT_EQ(t->windowTitle(), QStringLiteral("アンカー箱抜径の参考"));
      ft::Click(t, "CancelButton");
    });
    ft::Click(d, "CmdD1(1)");
    EXPECT_EQ(box->Value(), std::optional<double>(77));
    EXPECT_FLOAT_EQ(a->Work().HanH.D1, 77.0f);
    // A row chosen: the box and the working record take its diameter.
    double chosen = 0;
    ft::OnNextModal([&chosen](QWidget* t) {
      auto* g = ft::ChildAs<forms::Grid>(t, "SpdTable");
      ASSERT_TRUE(g->MoveActiveCell(1, 2));
      chosen = ft::ChildAs<forms::NumberBox>(t, "imTD1")->Value().value_or(0);
      ft::Click(t, "OKButton");
    });
    ft::Click(d, "CmdD1(1)");
    EXPECT_GT(chosen, 0);
    EXPECT_EQ(box->Value(), std::optional<double>(chosen));
    EXPECT_FLOAT_EQ(a->Work().HanH.D1, static_cast<float>(chosen));
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  Auto_Cal::ShowForm(left, top, w.get());
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(AutoCal, StandardSectionsReplaceOnlyTheTypesOwnEntry) {
  using forms::SectionListControl;
  projectfile::Records().HanInf.Type_Han = 0;  // cast-in-place frame: entry 1 of the frame list
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    a->SSTab1->SetTab(1);
    auto* table = C<SectionListControl>(d, "UCtrlDanmenTable");
    const int32_t b = table->Frame()->Item(1).b;
    const int32_t other = a->Work().FrameList->item(2)->DanmenList->item(1)->b;
    table->EditCell(1, SectionListControl::colB, QString::number(b + 50));
    // Cancelled: the edited table stays.
    ft::OnNextModal([](QWidget* t) { ft::Click(t, "CancelButton"); });
    ft::Click(d, "CmdDanmen");
    EXPECT_EQ(table->Frame()->Item(1).b, b + 50);
    // Taken: the frame's entry is the stored standard again; the sprayed
    // frame's entry is left as it was.
    ft::OnNextModal([](QWidget* t) {
      EXPECT_EQ(ft::ChildAs<QComboBox>(t, "CmbFrameType")->currentText(), QStringLiteral("現場打ちコンクリート枠"));
      ft::Click(t, "OKButton");
    });
    ft::Click(d, "CmdDanmen");
    EXPECT_EQ(table->Frame()->Item(1).b, b);
    EXPECT_EQ(a->Work().FrameList->item(1)->DanmenList->item(1)->b, b);
    EXPECT_EQ(a->Work().FrameList->item(2)->DanmenList->item(1)->b, other);
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  Auto_Cal::ShowForm(left, top, w.get());
  EXPECT_EQ(script.Unused(), "");
}

}  // namespace

// Pr, the Td limit and the allowable bearing capacity are entered and kept in
// the project's unit system; their captions name that unit: the SI texts in
// an SI project, tf/m, tf/本 and tf/m2 in a gravitational one.
TEST_F(AutoCal, UnitCaptionsFollowTheProjectsUnitSystem) {
  const struct {
    bool gravitational;
    const char* pr;
    const char* td;
    const char* qa;
  } cases[] = {{false, "(kN/m)", "(kN/本)", "[ qa =  150.0 (kN/m2) ]"},
               {true, "(tf/m)", "(tf/本)", "[ qa =  15.3 (tf/m2) ]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gravitational ? "gravitational" : "SI");
    if (c.gravitational) sampleproject::BuildGravitational();
    clsAnchor().Set_pintUnit(mdlMain::Project().SIUnitFlag);  // as opening the project does
    typHanInf& han = ProjectState::Current().r.HanInf;
    han.IsSiji = vb::vbTrue;
    han.Siji = c.gravitational ? 15.3f : 150.0f;
    QString pr, td, qa;
    double prValue = 0;
    ft::OnNextModal([&](QWidget* d) {
      auto* a = static_cast<Auto_Cal*>(d);
      prValue = a->imNPr->ValueOr(0);
      pr = a->LblPrUnit->text();
      td = a->LblTdLimit[1]->text();
      qa = a->Label27->text();
      if (c.gravitational) { EXPECT_TRUE(testsupport::RenderPicture(d, "autocal-gravitational.png")); }
      ft::Click(d, "CmdCancel");
    });
    int32_t left = 0, top = 0;
    EXPECT_EQ(Auto_Cal::ShowForm(left, top, w.get()), 0);
    // 300 kN/m, or the gravitational sample's 30.59 tf/m shown to one decimal.
    EXPECT_DOUBLE_EQ(prValue, c.gravitational ? 30.6 : 300.0);
    EXPECT_EQ(pr.toStdString(), c.pr);
    EXPECT_EQ(td.toStdString(), c.td);
    EXPECT_EQ(qa.toStdString(), c.qa);
  }
  clsAnchor().Set_pintUnit(1);
  EXPECT_EQ(script.Unused(), "");
}

// A 0 typed into a box whose least value lies above 0 stays a 0 (or empties
// the box where its rule says so), so that the start checks ask for the
// value; limited to the least value, it passed them as 0.1 kN/m of Pr, a
// 0.1 Td limit, a 1 mm box-out or one injection.
TEST_F(AutoCal, AZeroTypedBelowABoxsLeastValueIsLeftForTheChecks) {
  const struct {
    int16_t typeHan;
    int16_t method;  // of the flat and cross blocks
    const char* box;
    const char* shown;  // the box's text after the entry
    std::function<double(const layout::AutoCalWork&)> stored;
  } cases[] = {
      {1, 0, "imNPr", "", [](const layout::AutoCalWork& w) { return double(w.Pr); }},
      {1, 0, "imNTdLimt", "", [](const layout::AutoCalWork& w) { return double(w.sngTdLimit); }},
      {1, 0, "imNumD1(0)", "", [](const layout::AutoCalWork& w) { return double(w.HanN.D1); }},
      {2, 1, "imNumD1(1)", "", [](const layout::AutoCalWork& w) { return double(w.HanH.D1); }},
      {4, 0, "imNumD1(3)", "", [](const layout::AutoCalWork& w) { return double(w.HanR.D1); }},
      {2, 1, "imNumhei3(1)", "0.00", [](const layout::AutoCalWork& w) { return w.HanH.TateAki.Ritu; }},
      {2, 0, "imNumhei1(1)", "0.00", [](const layout::AutoCalWork& w) { return w.HanH.TateLen.Ritu; }},
      {3, 0, "imNumJyu2(1)", "0.00", [](const layout::AutoCalWork& w) { return w.HanJ.YokoLen.Ritu; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    projectfile::Records().HanInf.Type_Han = c.typeHan;
    layoutcond::State().AutoCalcHanH.HaichiType = c.method;
    layoutcond::State().AutoCalcHanJ.HaichiType = c.method;
    QString text = QStringLiteral("?");
    double stored = -1;
    ft::OnNextModal([&](QWidget* d) {
      auto* a = static_cast<Auto_Cal*>(d);
      C<QCheckBox>(d, "ChkTdLimit")->setChecked(true);
      forms::NumberBox* b = Box(d, c.box);
      b->UserEnter("5");
      b->UserEnter("0");
      text = b->Text();
      stored = c.stored(a->Work());
      ft::Click(d, "CmdCancel");
    });
    int32_t left = 0, top = 0;
    Auto_Cal::ShowForm(left, top, w.get());
    EXPECT_EQ(text.toStdString(), c.shown);
    EXPECT_EQ(stored, 0);
  }
  // The RSI injection count: 0 is refused by the start check, not taken as 1.
  // A precast product's smallest size left at 0 is not entered, its text kept.
  projectfile::Records().HanInf.Type_Han = 6;
  ft::OnNextModal([](QWidget* d) {
    auto* a = static_cast<Auto_Cal*>(d);
    Box(d, "imNRSIRepeatPourNum")->UserEnter("0");
    EXPECT_EQ(Box(d, "imNRSIRepeatPourNum")->Value(), std::optional<double>(0));
    Box(d, "imNMinSize")->UserEnter("12.5");
    EXPECT_EQ(a->Work().Han2.MinSize, 12.5);
    Box(d, "imNMinSize")->UserEnter("0");
    EXPECT_EQ(a->Work().Han2.MinSize, NE);
    EXPECT_FALSE(Box(d, "imNMinSize")->Text().isEmpty());
    ft::Click(d, "CmdCancel");
  });
  int32_t left = 0, top = 0;
  Auto_Cal::ShowForm(left, top, w.get());
  // What the user meets: Pr typed as 0 on the sample is asked for at the start.
  projectfile::Records().HanInf.Type_Han = 1;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* d) {
    Box(d, "imNPr")->UserEnter("0");
    ft::Click(d, "CmdCalc");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QString::fromUtf8("必要抑止力が未入力です。 "));
    ft::Click(d, "CmdCancel");
  });
  EXPECT_EQ(Auto_Cal::ShowForm(left, top, w.get()), 0);
  EXPECT_EQ(script.Unused(), "");
}
