#include <QtWidgets/QCheckBox>
#include <filesystem>
#include <gtest/gtest.h>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/handover/AncMRes.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/window/AnchorCalcCore.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
using anchorcalc::AnchorCalcInput;
using anchorcalc::CheckInput;

namespace {

constexpr float NE = vb::kNotEnteredSng;

AnchorCalcInput Valid() {
  AnchorCalcInput in;
  in.sngGHInterval = 2.0f;
  in.intGPlateNum = 3;
  in.sngGIncLow = 20;
  in.sngGIncUpp = 40;
  in.sngGIncInt = 5;
  in.sngGrade = 30;
  return in;
}

TEST(AnchorCalcCheck, FirstFailingTestInItsOrder) {
  struct Case {
    const char* what;
    std::function<void(AnchorCalcInput&)> edit;
    std::string expected;
  } cases[] = {
      {"fine", [](AnchorCalcInput&) {}, ""},
      {"no spacing, no rows", [](AnchorCalcInput& i) { i.sngGHInterval = 0; i.intGPlateNum = 0; },
       "水平間隔が入力されていません。"},
      {"no rows, no diameter", [](AnchorCalcInput& i) { i.intGPlateNum = 0; i.intGSakukouType = 1; },
       "施工段数が入力されていません。"},
      {"fixed diameter missing", [](AnchorCalcInput& i) { i.intGSakukouType = 1; }, "削孔径が入力されていません。"},
      {"start missing", [](AnchorCalcInput& i) { i.sngGIncLow = NE; }, "アンカー傾角が入力されていません。"},
      {"end missing", [](AnchorCalcInput& i) { i.sngGIncUpp = NE; }, "アンカー傾角が入力されていません。"},
      {"pitch missing", [](AnchorCalcInput& i) { i.sngGIncInt = NE; }, "アンカー傾角のピッチが入力されていません。"},
      {"reversed before limits", [](AnchorCalcInput& i) { i.sngGIncLow = 10; i.sngGIncUpp = 5; },
       "アンカー傾角の設定範囲が逆になってます。 "},
      {"gradient missing", [](AnchorCalcInput& i) { i.sngGrade = NE; }, "すべり面勾配が入力されていません。"},
      {"gradient -30 passes", [](AnchorCalcInput& i) { i.sngGrade = -30; }, ""},
      {"gradient 90 passes", [](AnchorCalcInput& i) { i.sngGrade = 90; }, ""},
      {"gradient above 90", [](AnchorCalcInput& i) { i.sngGrade = 90.5f; },
       "すべり面勾配に範囲外の数値が入力されました。\r入力範囲：  0°≦ θ ≦ 90° "},
      {"vertical spacing asked but 0", [](AnchorCalcInput& i) { i.IsTate = true; }, "縦間隔が入力されていません。"},
      {"fixed Td needs only start and Td",
       [](AnchorCalcInput& i) {
         i.IsFixTd = true;
         i.sngFixTd = 300;
         i.sngGIncUpp = i.sngGIncInt = i.sngGrade = NE;
       },
       ""},
      {"fixed Td without Td", [](AnchorCalcInput& i) { i.IsFixTd = true; }, "指定する設計アンカー力が入力されていません。"},
  };
  for (const Case& c : cases) {
    AnchorCalcInput in = Valid();
    c.edit(in);
    EXPECT_EQ(CheckInput(in, 10, 62.5f), c.expected) << c.what;
  }
}

TEST(AnchorCalcCheck, LimitsArePlainForAFixedTdAndOneDecimalOtherwise) {
  const std::string tail = "° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
  AnchorCalcInput in = Valid();
  in.sngGIncLow = 5;
  EXPECT_EQ(CheckInput(in, 10, 62.5f),
            "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  10.0°～ 62.5" + tail);
  in.IsFixTd = true;
  in.sngFixTd = 200;
  EXPECT_EQ(CheckInput(in, 10, 62.5f),
            "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  10°～ 62.5" + tail);
  in = Valid();
  in.sngGIncUpp = 70;
  EXPECT_EQ(CheckInput(in, 10, 62.5f),
            "アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  10.0°～ 62.5" + tail);
}

TEST(AnchorCalcCore, HandOverGoesIntoTheReactionBodyRecord) {
  mdlMain::AncHandOver h;
  h.Dansuu = 4;
  h.Kankaku = 2.5f;
  h.IsTate = true;
  h.TateKankaku = 3.0f;
  h.Td = 412.3f;
  h.PlateThick = 22;
  h.PlateWidth = 300;
  typHanInf han{};
  han.Type_Han = 1;
  han.PNut = 5;
  han.PAna = 6;
  han.PAncplateAna = 7;
  anchorcalc::CopyHandOverToHan(h, han);
  EXPECT_EQ(han.WakuKeijou[1][1], 3.0f);  // rows minus one
  EXPECT_EQ(han.WakuKeijou[2][2], 2.5f);
  EXPECT_EQ(han.WakuKeijou[2][1], 3.0f);
  EXPECT_EQ(han.SekkeiAnchor, 412.3f);
  EXPECT_EQ(han.PAtsusa, 22.0f);
  EXPECT_EQ(han.Shiatsu[1][2], 300.0f);
  EXPECT_EQ(han.PHaba, 300.0f);
  EXPECT_EQ(han.PNut + han.PAna + han.PAncplateAna, 0.0f);
  // Other types keep their vertical spacing.
  typHanInf other{};
  other.Type_Han = 2;
  other.WakuKeijou[2][1] = 9;
  anchorcalc::CopyHandOverToHan(h, other);
  EXPECT_EQ(other.WakuKeijou[2][1], 9.0f);
}

class AnchorCalcWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    mdlMain::DataInit();
    projectfile::DataInit();
    ResetProjectToNew();
    typANCINF& a = mdlMain::Project().MainAncInf;
    a.sngGHInterval = 2.0f;
    a.intGPlateNum = 3;
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 5;
    a.sngGrade = 30;
    a.intGSakukouType = 0;
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
  }
  void TearDown() override { frmAnchorCalc::SetExecCalc({}); }

  static void WriteHandOver() {
    testsupport::WriteAll(mdlMain::AncMResPath(), "4\r\n2.5\r\n#FALSE#\r\n0\r\n25\r\n380.5\r\n20\r\n250\r\n0\r\n0\r\n"
                                                   "1\r\n2\r\n3\r\n4\r\n");
  }
  testsupport::TestProgramFolder folder;
};

TEST_F(AnchorCalcWindow, FixedTdMakesTheEndAndPitchFollowTheStart) {
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmAnchorCalc*>(w);
    f->ChkTd->click();
    EXPECT_FALSE(f->imNAncKeikaku[1]->isEnabled());
    EXPECT_FALSE(f->imNKoubai->isEnabled());
    EXPECT_TRUE(f->imNTd->isEnabled());
    f->imNAncKeikaku[0]->SetText("32.5");
    EXPECT_EQ(f->imNAncKeikaku[1]->ValueOr(0), 32.5);
    EXPECT_EQ(f->imNAncKeikaku[2]->ValueOr(0), 1.0);
    f->imNTd->SetValue(250);
    forms::testing::Click(w, "cmdButton(1)");  // OK
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  const typANCINF& a = mdlMain::Project().MainAncInf;
  EXPECT_EQ(a.IsFixTd, -1);
  EXPECT_EQ(a.sngFixTd, 250.0f);
  EXPECT_EQ(a.sngGIncLow, 32.5f);
  EXPECT_EQ(a.sngGIncUpp, 32.5f);
  EXPECT_EQ(a.sngGIncInt, 1.0f);
}

TEST_F(AnchorCalcWindow, RendersToPng) {
  forms::testing::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(forms::RenderToPng(w, "/tmp/mainwin-frmAnchorCalc.png"));
    forms::testing::Click(w, "cmdButton(0)");
  });
  frmAnchorCalc::ShowForm();
  EXPECT_TRUE(fs::exists("/tmp/mainwin-frmAnchorCalc.png"));
}

TEST_F(AnchorCalcWindow, CancelWritesNothingBackAndDeleteEmptiesTheGradient) {
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmAnchorCalc*>(w);
    forms::KeyArgs k{46, 0};
    emit f->imNKoubai->KeyDown(k);
    EXPECT_EQ(f->Copy().sngGrade, NE);
    EXPECT_TRUE(f->imNKoubai->IsNull());
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_EQ(mdlMain::Project().MainAncInf.sngGrade, 30.0f);
}

TEST_F(AnchorCalcWindow, ACalculationThatHandsOverClosesWithTwoAndFillsTheReactionBody) {
  WriteHandOver();  // stale: from a run before this one
  int runs = 0;
  frmAnchorCalc::SetExecCalc([&runs](QWidget*) {
    ++runs;
    // The stale file was gone before the run started.
    EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));
    WriteHandOver();
    clsAnchor().Closed1(2);
  });
  forms::testing::OnNextModal([](QWidget* w) { forms::testing::Click(w, "cmdButton(2)"); });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 2);
  EXPECT_EQ(runs, 1);
  const typHanInf& han = projectfile::Records().HanInf;
  EXPECT_EQ(han.SekkeiAnchor, 380.5f);
  EXPECT_EQ(han.WakuKeijou[1][1], 3.0f);
  EXPECT_EQ(han.PHaba, 250.0f);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexKouhou, 2);
  EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));
}

TEST_F(AnchorCalcWindow, AStaleHandOverIsNeverReadAsTheNewResult) {
  WriteHandOver();
  frmAnchorCalc::SetExecCalc([](QWidget*) { clsAnchor().Closed1(2); });  // closed without handing over
  forms::testing::OnNextModal([](QWidget* w) {
    forms::testing::Click(w, "cmdButton(2)");
    EXPECT_TRUE(w->isVisible());  // stays open: nothing was handed over
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_NE(projectfile::Records().HanInf.SekkeiAnchor, 380.5f);
}

TEST_F(AnchorCalcWindow, BadInputShowsTheCheckMessageAndStaysOpen) {
  mdlMain::Project().MainAncInf.sngGHInterval = 0;
  frmAnchorCalc::SetExecCalc([](QWidget*) { ADD_FAILURE() << "calculated with bad input"; });
  forms::testing::ScriptMsgBox({forms::vbOK});
  forms::testing::OnNextModal([](QWidget* w) {
    forms::testing::Click(w, "cmdButton(2)");
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, QString::fromUtf8("水平間隔が入力されていません。"));
}

}  // namespace
