// The settings window and the condition windows, driven headless through
// the facade as the main window drives them.
#include <gtest/gtest.h>

#include <QtWidgets/QRadioButton>
#include <cstdlib>
#include <map>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/frmHanResult.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/SettingDialogs.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/basKikaku.h"

namespace ft = forms::testing;

namespace {

QString PngDir() {
  const char* d = std::getenv("HANSETTINGS_PNG_DIR");
  return d ? QString::fromUtf8(d) : QString();
}
void Snap(QWidget* w, const char* name) {
  if (!PngDir().isEmpty()) forms::RenderToPng(w, PngDir() + "/" + name);
}

struct Windows : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  DataContener box;
  ft::ScriptSession script;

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
  }

  // Opens the settings window and runs act on it.
  bool Settings(const std::function<void(frmSetting*)>& act) {
    ft::OnNextModal([&](QWidget* w) { act(qobject_cast<frmSetting*>(w)); });
    return han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
  }
};

std::string Tabs(frmSetting* f) {
  std::string s;
  for (int i = 0; i < f->SSTab1->count(); ++i) s += f->SSTab1->TabVisible(i) ? '1' : '0';
  return s;
}

// The pages shown, tab 0 to 12: type, frame model, plate model, three load
// pages (supports on frames / plates, elastic foundation), moments,
// allowable stresses, member strengths, cracks, bearing and Td, ZIVOV,
// backfill.
TEST_F(Windows, EachTypeShowsItsPages) {
  rec.WakuCalcType = 1;  // allowable stresses
  const int16_t typeBefore = rec.Type_Han;
  struct Row {
    int16_t type;
    const char* pages;
  };
  const std::vector<Row> table = {
      {0, "1101001100101"},  {1, "1101001100101"},  {2, "1010101100101"},  {3, "1010101100101"},
      {4, "1101001100101"},  {5, "1000000100111"},  {6, "1000000000101"},  {7, "1000000000101"},
      {8, "1000000000101"},  {9, "1000000000101"},  {10, "1000000000101"}, {11, "1000000000101"},
      {12, "1000000000101"}, {13, "1000000000101"}, {14, "1000000000101"}, {15, "1000000000101"},
      {16, "1000000000101"}, {17, "1000000000101"}, {18, "1000000000101"}, {19, "1000000000101"},
      {20, "1000000000101"}, {21, "1000000000101"}, {22, "1000000000101"}, {23, "1000000000101"},
      {24, "1010101100101"}};
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    ASSERT_NE(f, nullptr);
    for (const Row& r : table) {
      f->optHanSyubetu_Click(r.type);
      EXPECT_EQ(Tabs(f), r.pages) << "type " << r.type;
    }
    // The elastic foundation moves the load page of a plate; the limit-state
    // design of a frame trades the allowable stresses for its two pages.
    f->optHanSyubetu_Click(2);
    f->optKouzou_Click(1, 1);
    EXPECT_EQ(Tabs(f), "1010011100101");
    f->optKouzou_Click(1, 0);
    f->optHanSyubetu_Click(1);
    f->OptSyousaType_Click(0);
    EXPECT_EQ(Tabs(f), "1101001011101");
    // Not built yet: the limit-state option is there but cannot be chosen.
    EXPECT_FALSE(f->OptSyousaType[0]->isEnabled());
    EXPECT_FALSE(f->OptSyousaType[0]->toolTip().isEmpty());
    ft::CloseBox(f);
  }));
  EXPECT_EQ(rec.Type_Han, typeBefore) << "closing the window stores nothing";
}

TEST_F(Windows, LeavingChecksTheInputsAndStoresOnlyOnOk) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.IsSiji = vb::vbTrue;
  rec.Siji = 0;
  ft::ScriptMsgBox({forms::vbOK});
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    ft::Click(f, "cmdButton(0)");  // OK without qa: told, the window stays
    ASSERT_TRUE(f->isVisible());
    f->imnSiji->UserEnter("150");
    f->imnHosei[0]->UserEnter("30");  // no effect while the reduction is off
    ft::Click(f, "cmdButton(2)");     // 反力体計算へ
  }));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_NE(ft::ShownMsgBoxes()[0].text.toStdString().find("地盤の許容支持力"), std::string::npos);
  EXPECT_EQ(rec.Siji, 150);
  EXPECT_EQ(han.ReturnFlag(), 1);
  // Cancel leaves the records alone.
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    f->imnSiji->UserEnter("999");
    ft::Click(f, "cmdButton(1)");
  }));
  EXPECT_EQ(rec.Siji, 150);
}

TEST_F(Windows, SubgradeCalculatorHandsKBack) {
  // Av 0.25 m2, Eo 5600 kN/m2, alpha 4: Bv = 0.5 m,
  // Kvo = 4 x 5600 / 0.3 = 74667 kN/m3 = 7.47 x 10^4,
  // K = 7.47 x (0.5 / 0.3)^(-3/4) = 7.47 x 0.6817 = 5.09 -> 5.1 x 10^4.
  double av = 0, bv = 0, eo = 0, al = 0, kvo = 0, k = 0;
  ft::OnNextModal([](QWidget* w) {
    auto* n6 = qobject_cast<frmN6*>(w);
    n6->imnAv->UserEnter("0.25");
    n6->imnEo->UserEnter("5600");
    n6->imnAlfa->UserEnter("4");
    ft::Click(w, "cmdOK");
  });
  EXPECT_EQ(frmN6::ShowForm(av, bv, eo, al, kvo, k), -1);
  EXPECT_DOUBLE_EQ(bv, 0.5);
  EXPECT_NEAR(kvo, 7.47, 1e-6);
  EXPECT_NEAR(k, 5.1, 1e-6);
}

// The worked slope frame: Td 200 kN, one section 400 x 400 with d 340, two
// spans of 2.0 m and ends of 0.5 m both ways, formulas of the civil
// engineering handbook (Km 1/8, Ks 5/8 for two spans), w = Td / (2 lh):
//   L = 2 x 2 + 1 = 5 m, lh = lw = 5 / 3 = 1.67 m,
//   contact A = 0.4 x (2 + 2 - 0.4) = 1.44 m2, q = 200 / 1.44 -> 139 kN/m2,
//   w = 200 / (1.67 + 1.67 - 0.4) = 68.03 kN/m,
//   Mmax = 68.03 x 2^2 / 8 = 34.02 kN.m, Smax = 5/8 x 68.03 x 2 = 85.04 kN,
//   As = 34.02e6 / (340 x 180 x 7/8) = 635.3 mm2.
TEST_F(Windows, FrameConditionsCalculateWhatTheWorkedFrameGives) {
  rec.Type_Han = 0;
  rec.WakuCalcType = 1;
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  rec.IsSiji = vb::vbFalse;
  rec.SekkeiAnchor = 200;
  rec.Kouzou = 0;
  rec.Type_w = 1;
  rec.Type_lh = rec.Type_lw = 0;
  rec.Type_Mmax = rec.Type_Smax = 2;
  rec.Type_SmaxSyousa = 0;
  rec.SmaxSyousa = 0;
  for (int b = 1; b <= 2; ++b) {
    rec.WakuKeijou[1][b] = 2;
    rec.WakuKeijou[2][b] = 2.0f;
    rec.WakuKeijou[3][b] = 0.5f;
    rec.WakuKeijou[4][b] = 0.5f;
  }
  rec.DanmenKeijou[1][1] = 400;
  rec.DanmenKeijou[2][1] = 400;
  rec.DanmenKeijou[3][1] = 340;
  rec.Type_CalcHaitiLen = 1;
  rec.HaitiLenKeijyou[2][1] = 60;
  rec.Shiatsu[1][2] = 200;
  rec.Shiatsu[1][3] = 90;
  box.DanmenCommon->MinKaburi = 40;
  box.DanmenCommon->SuiheiAki = 25;
  box.DanmenCommon->StirrupMarume = 10;
  box.TekkinRange->IndexMin = 2;
  box.TekkinRange->IndexMax = 4;
  box.StirrupRange->IsSelect = vb::vbTrue;
  box.StirrupRange->IndexTekkin = 1;
  box.StirrupRange->num = 2;
  box.StirrupRange->MinLen = 100;
  box.StirrupRange->MaxLen = 300;
  std::map<QString, QString> shown;
  ft::OnNextModal([&](QWidget* calc) {
    Snap(calc, "frame-conditions.png");
    ft::OnNextModal([&](QWidget* result) {
      for (const auto& [k, v] : frmHanResult::Rows(false)) shown[k] = v;
      Snap(result, "frame-result.png");
      ft::CloseBox(result);
    });
    ft::Click(calc, "cmdButton(0)");  // 計算
    ft::Click(calc, "cmdButton(1)");  // OK
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(shown[QStringLiteral("地盤反力度 q (kN/m2)")], "139");
  EXPECT_EQ(shown[QStringLiteral("等分布荷重 w 縦梁 (kN/m)")], "68.03");
  EXPECT_EQ(shown[QStringLiteral("最大曲げモーメント Mmax (kN・m)")], "34.02");
  EXPECT_EQ(shown[QStringLiteral("最大せん断力 Smax (kN)")], "85.04");
  EXPECT_EQ(shown[QStringLiteral("必要鉄筋量 縦梁 (mm2)")], "635.3");
  EXPECT_FLOAT_EQ(out.Mmax[0], 34.02f);
  EXPECT_EQ(han.ReturnFlag(), 0);
}

// A square pressure plate of 1.0 m (0.5 m either side of the anchor),
// 200 mm thick (d 150), Td 150 kN: the whole plate bears,
// q = 150 / (1.0 x 1.0) = 150 kN/m2.
TEST_F(Windows, PressurePlateCalculatesAndComesBackToTheSettings) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  rec.IsSiji = vb::vbFalse;
  rec.SekkeiAnchor = 150;
  for (int b = 1; b <= 2; ++b) {
    rec.WakuKeijou[3][b] = 0.5f;
    rec.WakuKeijou[4][b] = 0.5f;
    rec.WakuKeijou[5][b] = 1.0f;
    rec.DanmenKeijou[2][b] = 200;
    rec.DanmenKeijou[3][b] = 150;
  }
  rec.Shiatsu[1][2] = 200;
  rec.Shiatsu[1][3] = 90;
  box.DanmenCommon->MinKaburi = 40;
  box.DanmenCommon->SuiheiAki = 25;
  box.DanmenCommon->StirrupMarume = 10;
  box.TekkinRange->IndexMin = 2;
  box.TekkinRange->IndexMax = 4;
  box.StirrupRange->IsSelect = vb::vbFalse;
  std::map<QString, QString> shown;
  ft::OnNextModal([&](QWidget* calc) {
    EXPECT_EQ(calc->objectName(), "frmCalc2");
    ft::OnNextModal([&](QWidget* result) {
      for (const auto& [k, v] : frmHanResult::Rows(false)) shown[k] = v;
      ft::CloseBox(result);
    });
    ft::Click(calc, "cmdButton(0)");  // 計算
    ft::Click(calc, "cmdButton(3)");  // 反力体設定へ
  });
  han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(shown[QStringLiteral("接地面積 (m2)")], "1.000");
  EXPECT_EQ(shown[QStringLiteral("地盤反力度 q (kN/m2)")], "150");
  // The plate beyond the anchor is a cantilever of 0.5 m under w:
  // M = w x 0.5^2 / 2, S = w x 0.5.
  const double w = shown[QStringLiteral("等分布荷重 w 縦梁 (kN/m)")].toDouble();
  ASSERT_GT(w, 0);
  EXPECT_NEAR(shown[QStringLiteral("最大曲げモーメント Mmax (kN・m)")].toDouble(), w * 0.25 / 2, 0.006);
  EXPECT_NEAR(shown[QStringLiteral("最大せん断力 Smax (kN)")].toDouble(), w * 0.5, 0.006);
  EXPECT_EQ(han.ReturnFlag(), 1);
}

TEST_F(Windows, PicturesOfTheSettingsWindow) {
  if (PngDir().isEmpty()) GTEST_SKIP() << "HANSETTINGS_PNG_DIR not set";
  for (int16_t t : {1, 2, 12}) {
    rec.Type_Han = t;
    rec.WakuCalcType = 1;
    Settings([&](frmSetting* f) {
      Snap(f, ("settings-type" + std::to_string(t) + ".png").c_str());
      ft::CloseBox(f);
    });
  }
}

}  // namespace
