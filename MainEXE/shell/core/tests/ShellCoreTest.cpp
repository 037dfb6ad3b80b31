// The anchor calculation window's checks and the main window's design-chain
// decisions, without any window.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainEXE/shell/core/DesignChain.h"
#include "MainEXE/shell/core/frmAnchorCalcCore.h"
#include "reaction/facade/clsHanryoku.h"
#include "platform/vb/vb.h"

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
    EXPECT_EQ(frmAnchorCalcCore::CheckInput(in, 10, 62.5f), c.expected) << c.what;
  }
}

TEST(AnchorCalcCheck, LimitsArePlainForAFixedTdAndOneDecimalOtherwise) {
  const std::string tail = "° \r\r※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。";
  AnchorCalcInput in = Valid();
  in.sngGIncLow = 5;
  EXPECT_EQ(frmAnchorCalcCore::CheckInput(in, 10, 62.5f),
            "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  10.0°～ 62.5" + tail);
  in.IsFixTd = true;
  in.sngFixTd = 200;
  EXPECT_EQ(frmAnchorCalcCore::CheckInput(in, 10, 62.5f),
            "アンカー傾角の開始角が制限範囲を超えています。 \r入力範囲：  10°～ 62.5" + tail);
  in = Valid();
  in.sngGIncUpp = 70;
  EXPECT_EQ(frmAnchorCalcCore::CheckInput(in, 10, 62.5f),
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
  frmAnchorCalcCore::CopyHandOverToHan(h, han);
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
  frmAnchorCalcCore::CopyHandOverToHan(h, other);
  EXPECT_EQ(other.WakuKeijou[2][1], 9.0f);
}

// The handed-over Td comes with its Td': Td itself without the correction
// (never a Td' of 0 or one the project held from before), with it
// Td cos 30 cos 0 = 412.3 x 0.866025 = 357.06 -> 357.1 kN in SI.
TEST(AnchorCalcCore, HandOverSetsTdDashByTheCorrectionRule) {
  clsHanryoku().SIunit(true);
  mdlMain::AncHandOver h;
  h.Dansuu = 2;
  h.Td = 412.3f;
  typHanInf han{};
  han.Type_Han = 0;
  han.HoseiAnchor = 250;  // an older Td'
  han.Hosei = 0;
  han.Hosei_H = 30;
  frmAnchorCalcCore::CopyHandOverToHan(h, han);
  EXPECT_FLOAT_EQ(han.HoseiAnchor, 412.3f);
  han.Hosei = 1;
  frmAnchorCalcCore::CopyHandOverToHan(h, han);
  EXPECT_FLOAT_EQ(han.HoseiAnchor, 357.1f);
}

// ------------------------------------------------------------ cost checks

TEST(CostPartChecks, TheFileQuestionThenTheFirstFailingInputCheck) {
  typCOND_CHOICE c{};
  c.strFileNameT = "Tanka.t180";
  c.strFileNameB = "Bugakari.b180";
  typANCINF a{};
  a.intTendonNum = 2;
  auto none = [](const std::string&) { return false; };
  auto all = [](const std::string&) { return true; };
  // Unit prices are tested first, and alone.
  auto r = designchain::CheckCostPart(2, c, a, "/p/", none);
  EXPECT_EQ(r.fileQuestion, "単価ファイルが見つからないか、R7年度版対応でないため\r概算工事費の結果は出ません。\r\r\n"
                            "/p/Sorvant/Tanka.t180\r\r設定しなおしますか？");
  auto onlyT = [](const std::string& p) { return p.find("Tanka") != std::string::npos; };
  r = designchain::CheckCostPart(2, c, a, "/p/", onlyT);
  EXPECT_EQ(r.fileQuestion.rfind("歩掛ファイルが見つからないか、", 0), 0u);

  struct Case {
    int index;
    bool filesThere, ijikanri, fixingMissing, isetuMissing, ashibaHabaMissing;
    const char* expected;  // first line, empty when every input check passes
  } cases[] = {
      {2, true, true, true, true, false, "維持管理工の積算に関する値が未入力です。"},
      {3, true, true, true, false, false, "維持管理工の積算に関する値が未入力です。"},
      {2, true, false, false, true, true, "移設工の施工延長が未入力です。"},
      {0, true, false, false, false, true, "足場工の足場の幅が未入力です。"},
      {3, true, false, false, true, true, ""},  // the relocation and scaffold checks skip index 3
      {2, true, false, false, false, false, ""},
      // A missing cost file still lets the input checks run (No to the
      // question goes on with them).
      {2, false, true, true, false, false, "維持管理工の積算に関する値が未入力です。"},
      {0, false, false, false, true, false, "移設工の施工延長が未入力です。"},
      {2, false, false, false, false, false, ""},
  };
  for (const Case& k : cases) {
    typCOND_CHOICE x = c;
    typANCINF y = a;
    x.IsIjikanri = k.ijikanri ? -1 : 0;
    x.LiftoffCount = 1;
    y.usrTENDON[1].FixingIndex = k.fixingMissing ? -1 : 0;
    x.IsIsetu = -1;
    x.IsetuEntyou = k.isetuMissing ? vb::kNotEnteredDbl : 12.0;
    x.IsAshiba = -1;
    x.AshibaHaba = k.ashibaHabaMissing ? vb::kNotEnteredDbl : 1.0;
    x.AshibaHikou = 2.0;
    r = designchain::CheckCostPart(k.index, x, y, "/p/", k.filesThere ? all : none);
    EXPECT_EQ(r.fileQuestion.empty(), k.filesThere) << k.index;
    if (*k.expected == 0)
      EXPECT_EQ(r.missingInput, "") << k.index;
    else
      EXPECT_EQ(r.missingInput, std::string(k.expected) + "\r設定しなおしてください。") << k.index;
  }
  // A relocation every 0 m (kept by an older file) is no interval either.
  typCOND_CHOICE zero = c;
  zero.IsIjikanri = 0;
  zero.IsIsetu = -1;
  zero.IsetuEntyou = 0;
  zero.IsAshiba = 0;
  r = designchain::CheckCostPart(2, zero, a, "/p/", all);
  EXPECT_EQ(r.missingInput, "移設工の施工延長が未入力です。\r設定しなおしてください。");
}

// The kept automatic-calculation window shown again over the main window,
// worked by hand: left = (W - w) / 2 + L, top = (H - h) / 2 + T.
TEST(KeptWindowPlace, CentredOverTheMainWindowBroughtDownToTheTopFirst) {
  struct Case {
    int32_t L, T, W, H, w, h;
    int32_t left, top, ownerTop;
  };
  const Case cases[] = {
      {100, 50, 600, 400, 300, 200, 250, 150, 50},   // (600-300)/2+100, (400-200)/2+50
      {100, -40, 600, 400, 300, 200, 250, 100, 0},   // main window first to the top: 100 + 0
      {0, 10, 600, 400, 300, 600, 150, 10, 10},      // t = -100 + 10 < 0: the main window's top
      {0, -30, 300, 200, 600, 400, -150, 0, 0},      // wider and taller: left may be negative
      {0, 0, 601, 403, 300, 200, 150, 102, 0},       // 150.5 and 101.5 rounded to even
  };
  for (const Case& c : cases) {
    const designchain::KeptWindowPlace p = designchain::PlaceKeptWindow(c.L, c.T, c.W, c.H, c.w, c.h);
    EXPECT_EQ(p.left, c.left) << c.L << "," << c.T;
    EXPECT_EQ(p.top, c.top) << c.L << "," << c.T;
    EXPECT_EQ(p.ownerTop, c.ownerTop) << c.L << "," << c.T;
  }
}

}  // namespace
