// The window logic of the steel-wale chain without widgets: the input checks
// and their messages, the derived values the windows show and the choice of
// rows.
#include <gtest/gtest.h>

#include "reaction/wale/core/BracketWindowCores.h"
#include "reaction/wale/core/WaleWindowCores.h"
#include "reaction/wale/core/tests/WaleRecords.h"

namespace {
namespace window_cores_test {

namespace {

constexpr float kNE = -1e38f;

using walerecords::Brackets;
using walerecords::Wale;


TEST(WaleConditionsCheck, FirstFailureInOrder) {
  struct Case {
    void (*change)(typHanInf&);
    const char* message;
  } cases[] = {
      {[](typHanInf& h) { h.KH_Td = 0; }, "設計アンカー力が入力されていません。"},
      {[](typHanInf& h) { h.KH_Td = kNE; h.KH_l = kNE; }, "設計アンカー力が入力されていません。"},
      {[](typHanInf& h) { h.KH_Sabishiro = kNE; }, "腐食しろが入力されていません。"},
      {[](typHanInf& h) { h.KH_ln = -32768; }, "スパン数は1以上を入力してください"},
      {[](typHanInf& h) { h.KH_l = kNE; }, "スパン長を入力してください"},
      {[](typHanInf& h) { h.KH_ll = kNE; }, "左張出し長が入力されていません。"},
      {[](typHanInf& h) { h.KH_lr = kNE; }, "右張出し長が入力されていません。"},
      {[](typHanInf& h) { h.KH_LB = kNE; }, "ブラケット間隔が入力されていません。"},
      {[](typHanInf& h) { h.KH_Sayou = 1; h.KH_ll = kNE; h.KH_LB = kNE; }, "左間隔長が入力されていません。"},
      {[](typHanInf& h) { h.KH_alfa = kNE; }, "アンカー傾角が入力されていません。"},
      {[](typHanInf& h) { h.KH_d3 = kNE; }, "d3が入力されていません。"},
      {[](typHanInf& h) { h.KH_nmCalcType = 1; h.KH_n = 100; h.KH_m = kNE; }, "作用点の偏心距離が入力されていません。"},
  };
  for (const Case& c : cases) {
    typHanInf h = Wale();
    c.change(h);
    const auto r = frmCalc5Core::CheckWaleInput(h);
    EXPECT_TRUE(r.error) << c.message;
    EXPECT_EQ(r.message, c.message);
  }
  // A channel needs no corrosion allowance; the concentrated model no span count or right spans.
  typHanInf h = Wale();
  h.KH_Kouzai = 1;
  h.KH_Sabishiro = kNE;
  EXPECT_FALSE(frmCalc5Core::CheckWaleInput(h).error);
  h = Wale();
  h.KH_Sayou = 1;
  h.KH_ln = -32768;
  h.KH_lr = h.KH_LB = kNE;
  EXPECT_FALSE(frmCalc5Core::CheckWaleInput(h).error);
}

TEST(WaleConditionsCheck, InclinationLimitsAndTheOneMemberRecord) {
  typHanInf h = Wale();
  for (float a : {20.0f, 45.0f}) {
    h.KH_alfa = a;
    EXPECT_FALSE(frmCalc5Core::CheckWaleInput(h).error) << a;
  }
  h.KH_alfa = 45.1f;
  const auto r = frmCalc5Core::CheckWaleInput(h);
  EXPECT_EQ(r.message,
            "アンカー傾角が制限範囲を超えています。 \r入力範囲：  20.0°～ 45.0° \r\r"
            "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
  h.KH_alfa = 30;
  h.KH_Honsuu = 1;
  const auto c = frmCalc5Core::CheckWaleInput(h);
  EXPECT_FALSE(c.error);
  EXPECT_TRUE(c.convertedToPair);
  EXPECT_EQ(h.KH_Honsuu, 0);
  EXPECT_NE(c.message.find("2本1組のみ対応"), std::string::npos);
}

TEST(WaleConditionsCheck, ConcentratedModelDerivesTheRightSpacing) {
  typHanInf h = Wale();
  h.KH_Sayou = 1;
  h.KH_l = 3;
  h.KH_ll = 4;
  typHan2Inf h2{};
  frmCalc5Core::ApplyLoadModel(h, h2);
  EXPECT_FLOAT_EQ(h2.KH_S_lr, 0);
  EXPECT_FLOAT_EQ(h2.KH_S_LB, 3);
  h.KH_ll = 1.25f;
  frmCalc5Core::ApplyLoadModel(h, h2);
  EXPECT_FLOAT_EQ(h2.KH_S_lr, 1.75f);
  h.KH_ll = kNE;
  frmCalc5Core::ApplyLoadModel(h, h2);
  EXPECT_FLOAT_EQ(h2.KH_S_lr, kNE);
}

TEST(WaleResultsChoice, OneRowAtATimeAndTheDesignForces) {
  const basKikaku::KikakuTables t = walerecords::TwoHBeams();
  walecalc::WaleModuleState s;
  const typHanInf h = Wale();
  const typHan2Inf h2{};
  frmKHRes1Core c(s, h, h2, t, 1);
  ASSERT_TRUE(c.Init());
  EXPECT_EQ(c.FixedTexts()[1], "140.0 ");
  c.Fill(true);
  ASSERT_EQ(s.KHResultRows.size(), 2u);
  // n and m computed: no forces before a choice.
  EXPECT_EQ(c.DesignForceTexts()[0], "-  ");
  EXPECT_EQ(c.Tick(1, true), 0);
  EXPECT_FLOAT_EQ(s.KHResult.H, 300);
  EXPECT_EQ(c.Tick(2, true), 1);  // the first row's box is cleared
  EXPECT_FLOAT_EQ(s.KHResult.H, 400);
  EXPECT_EQ(s.KHSelRow, 2);
  c.Tick(2, false);
  EXPECT_FALSE(c.Selected());
  EXPECT_EQ(c.DesignForceTexts()[5], "-  ");
  // Gravitational units have no allowable stresses in the tables.
  frmKHRes1Core grav(s, h, h2, t, 0);
  EXPECT_FALSE(grav.Init());
}


TEST(BracketConditions, DerivedValues) {
  typHanInf h = Brackets();
  // DB1 = w + H (or + H/2), DB2 = w + H; nothing without a filler.
  EXPECT_FLOAT_EQ(frmBR1Core::GetDB1(h, 300, 1), 320);
  h.BR_DB1Type = 1;
  EXPECT_FLOAT_EQ(frmBR1Core::GetDB1(h, 300, 1), 170);
  EXPECT_FLOAT_EQ(frmBR1Core::GetDB2(h, 300, 2), 320);
  h.BR_W[2] = kNE;
  EXPECT_FLOAT_EQ(frmBR1Core::GetDB2(h, 300, 2), 0);
  // 100 sin 30 * 100 % = 50.00
  EXPECT_FLOAT_EQ(frmBR1Core::GetRowAnchorLoad(h, 2), 50.0f);
  EXPECT_FLOAT_EQ(frmBR1Core::GetRowAnchorLoad(h, 1), 0);
  h.KH_YoyuuNaga = 0.5f;
  EXPECT_EQ(frmBR1Core::WaleTotalLength(h), "4.00");
  walecalc::WaleResult r;
  r.H = r.B = 300;
  r.t1 = 10;
  r.t2 = 15;
  EXPECT_EQ(frmBR1Core::WaleMemberText(h, r), "腹起こし材:Ｈ－300 * 300 * 10.0 * 15.0");
}

TEST(BracketConditions, LegLengthRangeOfAPlateBracket) {
  // Pile 12, plate 9: t1 = 9, t2 = 12, sqrt(24) = 4.899 < 9: 4.9 <= D < 9.0.
  // Pile 9, plate 4: t1 = 4, sqrt(18) = 4.243 >= 4: 2 <= D < 4.243.
  typHanInf h = Brackets();
  h.BR_KouzaiType = 1;
  h.BR_KuiAtu = 12;
  h.BR_PLt[2] = 9;
  auto r = frmBR1Core::LegLengthRange(h);
  EXPECT_EQ(r.text, "(4.9 ≦ D ＜ 9.0)");
  EXPECT_NEAR(r.lo, 4.899, 1e-3);
  EXPECT_FLOAT_EQ(r.hi, 9);
  h.BR_KuiAtu = 9;
  h.BR_PLt[2] = 4;
  r = frmBR1Core::LegLengthRange(h);
  EXPECT_EQ(r.text, "(D ＜ 4.2)");
  EXPECT_FLOAT_EQ(r.lo, 2);
  EXPECT_NEAR(r.hi, 4.243, 1e-3);
  EXPECT_EQ(frmBR1Core::LegLengthLines(h)[0], "薄い方の母材厚(ブラケット)　t1 ＝ 4 (mm)");
  h.BR_KouzaiType = 0;
  EXPECT_EQ(frmBR1Core::LegLengthRange(h).text, "");
}

TEST(BracketConditions, InputAndGeometryChecks) {
  typHanInf h = Brackets();
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 0);
  h.BR_NB1 = -32768;
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 3);
  EXPECT_EQ(frmBR1Core::InputMessage(h, 3), "腹起こし自重を負担するブラケット枚数(アンカー1スパン分)が入力されていません。");
  h = Brackets();
  h.BR_TdKeiSuu = 0;
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 2);
  h = Brackets();
  h.BR_InputYousetsu = 251;
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 12);
  h.BR_IsSameBC = -1;
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 0);
  h = Brackets();
  h.KH_Sayou = 1;
  h.KH_YoyuuNaga = kNE;
  EXPECT_EQ(frmBR1Core::CheckBracketInput(h), 9);
  // A value entered per bracket: the message names the bracket whose value
  // is missing (the first, the upper, when both are).
  struct {
    const char* what;
    void (*empty)(typHanInf&);
    int code;
    const char* text;
  } perBracket[] = {
      {"upper w", [](typHanInf& b) { b.BR_W[1] = kNE; }, 10, "充填材の厚さ(上部)が入力されていません。"},
      {"lower w", [](typHanInf& b) { b.BR_W[2] = kNE; }, 10, "充填材の厚さ(下部)が入力されていません。"},
      {"both w", [](typHanInf& b) { b.BR_W[1] = b.BR_W[2] = kNE; }, 10, "充填材の厚さ(上部)が入力されていません。"},
      {"lower AB", [](typHanInf& b) { b.BR_AB[2] = 0; }, 4, "上弦材の長さ(下部)が入力されていません。"},
      {"upper BC", [](typHanInf& b) { b.BR_BC[1] = kNE; }, 5, "縦材の長さ(上部)が入力されていません。"},
  };
  for (const auto& c : perBracket) {
    h = Brackets();
    c.empty(h);
    EXPECT_EQ(frmBR1Core::CheckBracketInput(h), c.code) << c.what;
    EXPECT_EQ(frmBR1Core::InputMessage(h, c.code), c.text) << c.what;
  }

  // AB equal to H + w passes, 1 mm shorter fails (upper code 1, lower code 2).
  walecalc::WaleResult r;
  r.H = 380;
  r.B = 300;
  r.L = 600;
  h = Brackets();
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 0);
  h.BR_AB[1] = 399;
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 1);
  h.BR_AB[1] = 400;
  h.BR_AB[2] = 399;
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 2);
  EXPECT_EQ(frmBR1Core::GeometryMessage(h, r, 2), "上弦材の長さ(下部)AB≧DB2となるように入力してください。");
  h.BR_AB[2] = 400;
  h.BR_BC[1] = 301;  // L - B = 300
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 3);
  EXPECT_EQ(frmBR1Core::GeometryMessage(h, r, 3),
            "縦材の長さ(上部)BCは、BC≦(L-B)となるように入力してください。\r\r  L ： H鋼の中心間隔 600(mm)    B ： "
            "H鋼幅 300(mm)");
  // A diagonal that rounds to 0.0 degrees is refused before the results.
  h.BR_BC[1] = 250;
  h.BR_AB[2] = 9999;
  h.BR_BC[2] = 8;
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 5);
  // The leg length of a plate bracket outside its range asks; the range
  // itself stands beside the leg-length box, not in the question.
  h = Brackets();
  h.BR_KouzaiType = 1;
  h.BR_KuiAtu = 12;
  h.BR_PLt[1] = h.BR_PLt[2] = 9;
  h.BR_Kyokutyou = 4;
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 4);
  EXPECT_EQ(frmBR1Core::GeometryMessage(h, r, 4),
            "以下の条件が満足していません。\r\r--------------------\rD：脚長 \r--------------------\r\r"
            "計算を続けますか？");
  h.BR_Kyokutyou = 5;
  EXPECT_EQ(frmBR1Core::CheckBracketGeometry(h, r), 0);
}

TEST(BracketConditions, LiveWeldVerdict) {
  // Lower bracket: P1 = 0 (unit weight 0), P2 = 50.00 / 2 = 25.0 at DB2 = 320; one side, D 6 ->
  // a = 4, L' 250: A = 1000, Z = 4 * 250^2 / 6 = 41667; M = 25 * 320 = 8000 kN mm, S = 25;
  // sigma = 8e6 / 41667 = 191.996 -> 192.00, tau = 25000 / 1000 = 25.00; shear alone:
  // required length 25000 / (80 * 4) = 78.125 -> 78.2.
  typHanInf h = Brackets();
  h.BR_SyousaType = 1;
  walecalc::WaleResult r;
  r.H = 300;
  r.W = 0;
  walecalc::BracketState b;
  frmBR1Core::StoreEccentricities(h, r.H, b);
  b.load.TauA = 25.0f;  // equal to the stress: OK
  auto w = frmBR1Core::RecalcWeld(h, r, 1, b);
  EXPECT_FLOAT_EQ(b.load.PA[1], 25.0f);
  EXPECT_FLOAT_EQ(b.load.M, 8000);
  EXPECT_EQ(w.verdict, "τ ＝ 25.00 ≦ τa ＝ 25.0 ･･･ OK");
  b.load.TauA = 24.9f;
  w = frmBR1Core::RecalcWeld(h, r, 1, b);
  EXPECT_EQ(w.verdict, "τ ＝ 25.00 ＞ τa ＝ 24.9 ･･･ OUT");
  b.load.TauA = 80;
  w = frmBR1Core::RecalcWeld(h, r, 1, b);
  EXPECT_EQ(w.lengthCaption, "(mm) (L'≧78.2)");
  // While the input fails no verdict is shown.
  h.BR_NB2 = 0;
  w = frmBR1Core::RecalcWeld(h, r, 1, b);
  EXPECT_EQ(w.lengthCaption, "(mm)");
  EXPECT_EQ(w.verdict, "");
}

TEST(PedestalWindow, ActionPointAndReportGate) {
  walecalc::WaleModuleState s;
  s.KHResult.n = 300;
  s.KHResult.m = 500;
  s.KHResult.TdComp[0] = 200;
  s.Br.SigmaSa = 140;
  s.Br.TauSa = 80;
  typHanInf h = Wale();
  frmBR3Core c(s, h, typHan2Inf{}, 1);
  c.work.KD_a = 300;
  EXPECT_TRUE(c.ActionPointChanged());
  EXPECT_FLOAT_EQ(c.work.KD_b, 500);
  c.work.KD_a = 801;
  EXPECT_FALSE(c.ActionPointChanged());
  EXPECT_FLOAT_EQ(c.work.KD_b, 500);
  c.work.KD_a = 800;  // at L: b = 0, no heights
  EXPECT_TRUE(c.ActionPointChanged());
  EXPECT_FLOAT_EQ(c.work.KD_b, 0);
  EXPECT_FALSE(c.Height());
  c.work.KD_a = 300;
  c.ActionPointChanged();
  c.work.KD_t1 = 9;
  ASSERT_TRUE(c.Height());
  EXPECT_FLOAT_EQ(s.KD.h1Min, 86.8f);
  // Missing heights stop a report; heights below their minimum only ask.
  EXPECT_EQ(c.ReportGate().error, "未入力の項目があります。入力して下さい。");
  c.work.KD_h1 = 80;
  c.work.KD_h2 = c.work.KD_h3 = 300;
  c.work.KD_CalcType = 2;
  c.work.KD_G = 100;
  c.work.KD_u = 150;
  c.work.KD_t2 = 30;
  c.work.KH_Td = 100;
  c.Plate();
  const auto g = c.ReportGate();
  EXPECT_EQ(g.error, "");
  EXPECT_NE(g.question.find("・h1 ： A点の部材高\r"), std::string::npos);
  EXPECT_EQ(g.question.find("プレート厚さ"), std::string::npos);
}

// The horizontal force reaches the pedestal as its four-decimal value, not as
// the Single it is stored in: a = b = 100, P = 256.14 kN gives f = 50 and
// M = 50 * 256.14 * 1000 = 12,807,000 N mm exactly (the Single 256.140015
// would give 12,807,001); RA = RB = 128,070 N, h1 = 128070 / (80 * 18) =
// 88.94 -> 88.9; 3M / (140 * 9) = 30492.86, h3 = 174.62 -> 174.6.
TEST(PedestalWindow, TheHorizontalForceKeepsItsFourDecimals) {
  walecalc::WaleModuleState s;
  s.KHResult.n = s.KHResult.m = 100;
  s.KHResult.TdComp[0] = 256.14f;
  s.Br.SigmaSa = 140;
  s.Br.TauSa = 80;
  frmBR3Core c(s, Wale(), typHan2Inf{}, 1);
  EXPECT_DOUBLE_EQ(c.Loads().P, 256.14);
  c.work.KD_a = 100;
  c.work.KD_t1 = 9;
  ASSERT_TRUE(c.ActionPointChanged());
  ASSERT_TRUE(c.Height());
  EXPECT_EQ(s.KD.M, 12807000);
  EXPECT_FLOAT_EQ(s.KD.RA, 128070);
  EXPECT_FLOAT_EQ(s.KD.RB, 128070);
  EXPECT_FLOAT_EQ(s.KD.h1Min, 88.9f);
  EXPECT_FLOAT_EQ(s.KD.h3Min, 174.6f);
}

}  // namespace

}  // namespace window_cores_test
}  // namespace
