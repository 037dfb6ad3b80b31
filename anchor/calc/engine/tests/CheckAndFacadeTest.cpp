// The whole-case check, the value helpers, the unit conversion and the
// facade members without windows.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/EngineFixture.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/db/db.h"

using enginetest::EngineTest;

namespace {

// A slope case that passes every step.
typANCINF GoodCase() {
  typANCINF a;
  ancrules::DataInit_DefaultData(a);
  a.sngGRest = {10.0f, 100.0f};
  a.sngPSafetyFac = 1.2f;
  a.sngAngFri = 0.5f;
  a.intTendonNum = 1;
  a.usrTENDON[0].intCode = 1;
  a.usrTENDON[0].intMeCode = 1;
  a.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
  a.usrCond[0].sngResFri = 5.0f;
  a.usrCond[1].sngResFri = 0.5f;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  return a;
}

struct Checked {
  int16_t result;
  std::vector<msgbox::Recorder::Shown> boxes;
};

Checked Check(const typANCINF& a) {
  msgbox::Recorder rec;
  int16_t r = basAnchor::ChkAncData(a);
  return {r, rec.Boxes()};
}

}  // namespace

class CheckTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    basAnchor::DataInit();
    morlak::g.tables.limit.pusrM0.usrVal[1] = {5.0f, 45.0f};
  }
};

TEST_F(CheckTest, AGoodCasePassesAndTheFirstFailureIsShownAlone) {
  EXPECT_EQ(Check(GoodCase()).result, 0);
  typANCINF d;
  ancrules::DataInit_DefaultData(d);  // Pr 0, no tendons
  auto c = Check(d);
  EXPECT_EQ(c.result, 1);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].title, "入力条件エラー");
  EXPECT_EQ(c.boxes[0].prompt, "Pr (抵抗加算)に範囲外の数値が入力されました。\r入力範囲：0.01 ～ 9999.99");
  auto a = GoodCase();
  a.intPrCalcType = 1;
  a.dblPrMinus = 0.005;
  EXPECT_NE(Check(a).boxes[0].prompt.find("Pr (滑動減算)"), std::string::npos);
}

TEST_F(CheckTest, PrOfTheUnitInUseIsChecked) {
  auto a = GoodCase();
  a.sngGRest = {0.0f, 100.0f};  // gravity slot empty
  morlak::g.pintUnit = 0;
  a.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
  EXPECT_EQ(Check(a).result, 1);
  morlak::g.pintUnit = 1;
  EXPECT_EQ(Check(a).result, 0);
}

TEST_F(CheckTest, PlannedSafetyFactorIsRequiredWhereItApplies) {
  auto a = GoodCase();
  a.sngPSafetyFac = 0;
  EXPECT_EQ(Check(a).result, 0);  // Fellenius, resistance addition, bytCalType 1: not used
  a.intAnteiCalctype = 1;         // Bishop: m_alpha = cos(theta)(1 + tan tan / PFs)
  auto c = Check(a);
  EXPECT_EQ(c.result, 1);
  EXPECT_NE(c.boxes[0].prompt.find("計画安全率"), std::string::npos);
  a.intAnteiCalctype = 2;
  EXPECT_EQ(Check(a).result, 1);
  // Pulling alone with bytCalType 1: PFs does not apply, its box is
  // disabled, and no formula reads it.
  a.bytEffClamp = 0;
  for (int16_t m : {0, 1, 2}) {
    a.intAnteiCalctype = m;
    EXPECT_EQ(Check(a).result, 0) << m;
  }
  a.intPrCalcType = 1;
  a.dblPrMinus = 100;
  EXPECT_EQ(Check(a).result, 0);
  // bytCalType 0 multiplies the pulling term by PFs under addition.
  a.intPrCalcType = 0;
  a.bytCalType = 0;
  a.intAnteiCalctype = 1;
  EXPECT_NE(Check(a).boxes[0].prompt.find("計画安全率"), std::string::npos);
}

TEST_F(CheckTest, RetainingWallInclinationAndSpacing) {
  auto a = GoodCase();
  a.bytExtType = 1;
  a.usrHor[1].sngHori = 100;
  a.usrHor[0].bytHorUnit = 1;  // per anchor: no spacing needed
  a.sngHInterval = 0;
  a.sngIncLow = 10;
  a.sngIncUpp = 30;
  a.sngIncInt = 5;
  EXPECT_EQ(Check(a).result, 0);
  a.sngIncUpp = 50;
  auto c = Check(a);
  EXPECT_EQ(c.boxes[0].prompt,
            "アンカー傾角の終了角が制限範囲を超えています。 \r入力範囲：  5.0°～ 45.0° \r\r"
            "※アンカー傾角の制限はメニュー[アンカー情報]-[アンカー制限]-[アンカー傾角の制限]で変更できます。");
  a.sngIncLow = 30;
  a.sngIncUpp = 20;
  EXPECT_EQ(Check(a).boxes[0].prompt, "傾角の指定に誤りがあります。\r開始角度≦終了角度の値を指定してください。");
  // A NaN compares false with both limits: it is outside, not inside.
  a.sngIncLow = std::numeric_limits<float>::quiet_NaN();
  a.sngIncUpp = 30;
  c = Check(a);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].prompt.substr(0, 60), std::string("アンカー傾角の開始角が制限範囲を超えています。 ").substr(0, 60));
}

TEST_F(CheckTest, TendonBondAndDetailSettings) {
  auto a = GoodCase();
  a.usrTENDON[0].intMeCode = 6;  // KTB has no bond stress
  a.usrTENDON[0].sngStrsAdh = {0, 0};
  EXPECT_EQ(Check(a).result, 0);
  a.usrTENDON[0].intMeCode = 16;  // SSL-P without qu
  a.usrTENDON[0].sngStrsAdh = {8.0f, 0.8f};
  a.usrTENDONDetail[0].sngPoason = 0.3f;
  a.usrTENDONDetail[0].sngFai = 30;
  a.usrCond[1].sngResFri = 0;  // a later wrong value is not reported in the same run
  auto c = Check(a);
  EXPECT_EQ(c.result, 2);
  ASSERT_EQ(c.boxes.size(), 1u);
  EXPECT_EQ(c.boxes[0].prompt, "詳細設定内の入力条件が不十分です。\r再度条件を確認してください。");
  TypDetailItemInf d;
  d.IntGenbaHikinuki = 1;
  d.sngqu = d.sngPoason = d.sngFai = 1;
  EXPECT_FALSE(basAnchor::IsDetailSet(1, 15, d));
  d.IntGenbaHikinuki = 0;
  EXPECT_TRUE(basAnchor::IsDetailSet(1, 15, d));
  EXPECT_TRUE(basAnchor::IsDetailSet(1, 19, TypDetailItemInf{}));
}

TEST_F(CheckTest, SingleValueCheckAndAlignment) {
  msgbox::Recorder rec;
  EXPECT_EQ(basAnchor::CheckInputValue("x", std::string("  "), 0.1f, 99.9f, 1, "0.0"), 0);
  EXPECT_EQ(basAnchor::CheckInputValue("x", std::string("abc"), 0.1f, 99.9f, 0, "0.0"), 1);
  EXPECT_EQ(basAnchor::g.strChkMsg, "xに数値以外の文字が入力されました。\r数値を入力してください。");
  EXPECT_EQ(basAnchor::CheckInputValue("x", std::string("1e2"), 0.1f, 99.9f, 1, "0.0"), 2);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  // The bounds as the user types them are inside, whichever way their
  // Single rounds; a number beyond a Single is outside, not an overflow.
  struct Bound {
    const char* typed;
    float low, high;
    int16_t result;
  };
  for (const Bound& b : {Bound{"9.9", 1.0f, 9.9f, 0}, Bound{"0.1", 0.1f, 9999.9f, 0}, Bound{"999.99", 1.0f, 999.99f, 0},
                         Bound{"0.01", 0.01f, 1.0f, 0}, Bound{"9.91", 1.0f, 9.9f, 2}, Bound{"0.09", 0.1f, 99.9f, 2},
                         Bound{"1e40", 0.1f, 99.9f, 2}, Bound{"-1e40", 0.1f, 99.9f, 2}}) {
    SCOPED_TRACE(b.typed);
    EXPECT_EQ(basAnchor::CheckInputValue("x", std::string(b.typed), b.low, b.high, 0, "0.0"), b.result);
  }
  EXPECT_EQ(rec.Boxes()[0].title, "入力エラー");
  EXPECT_EQ(basAnchor::FormatDecimalAlign(3.5, "0.00", 4, 3), "   3.50 ");
  EXPECT_EQ(basAnchor::FormatDecimalAlign(12, "0", 4, 2), "  12   ");
  auto a = GoodCase();
  a.bytAssType = 1;
  EXPECT_TRUE(basAnchor::CheckSelectKentiku(a));
  a.usrTENDON[0].intMeCode = 17;
  EXPECT_FALSE(basAnchor::CheckSelectKentiku(a));
  a.bytAssType = 0;
  EXPECT_TRUE(basAnchor::CheckSelectKentiku(a));
}

// The method master takes the rows of the key range in their order, groups
// at the rows of sub-code 0, and 30 spare entries; every entry starts with
// its details not entered and its indices at -1. Rows left with none in
// range load nothing.
TEST_F(CheckTest, MethodMasterFromRows) {
  auto row = [](int16_t code, int16_t me, const char* name) {
    basDB_TMST::typTMSTREC r;
    r.MT_CODE = code;
    r.MT_MECODE = me;
    r.MT_MENAME = name;
    return r;
  };
  const std::vector<basDB_TMST::typTMSTREC> rows = {row(1, 0, "a"),   row(1, 1, "b"),    row(1000, 0, "out"),
                                                    row(2, -1, "out"), row(2, 0, "c"),    row(999, 999, "d")};
  ASSERT_TRUE(basAnchor::LoadTmstMaster(rows));
  const auto& g = basAnchor::g;
  ASSERT_EQ(g.intAncMasterNum, 4);
  ASSERT_EQ(g.usrAncMaster.size(), 34u);
  const char* names[] = {"a", "b", "c", "d"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(g.usrAncMaster[i].usrTmst.MT_MENAME, names[i]) << i;
  EXPECT_EQ(g.usrAncMaster[33].usrTmst, basDB_TMST::typTMSTREC{});
  EXPECT_EQ(g.intMethodGroupNum, 2);
  EXPECT_EQ(g.intMethodGroup[0], 0);
  EXPECT_EQ(g.intMethodGroup[1], 2);
  for (const basAnchor::typANCMASTER& m : g.usrAncMaster) {
    for (const TypDetailItemInf& d : m.usrDetail) EXPECT_EQ(d.KUSABI_k, vb::kNotEnteredSng);
    for (const auto* a : {&m.intTeityakuType, &m.intLiftoffIndex, &m.intFixingIndex})
      for (int16_t v : *a) EXPECT_EQ(v, -1);
    for (int16_t v : m.intSelect) EXPECT_EQ(v, 0);
  }

  EXPECT_FALSE(basAnchor::LoadTmstMaster({row(-1, 0, "x"), row(5, 1000, "y")}));
  EXPECT_EQ(g.intAncMasterNum, 4);
  EXPECT_EQ(g.usrAncMaster[0].usrTmst.MT_MENAME, "a");
}

TEST_F(CheckTest, UnitConversion) {
  EXPECT_FLOAT_EQ(basAnchor::ConvertStressUnit(0, 0.98f, 9.80665f), 10.0f);
  EXPECT_FLOAT_EQ(basAnchor::ConvertStressUnit(1, 10, 9.80665f), 0.98f);
  EXPECT_EQ(basAnchor::ConvertStressUnit(2, 10, 9.80665f), 0);
  auto a = GoodCase();
  a.sngGRest = {10.0f, 0};
  a.usrCond[1].sngResFri = 0;
  basAnchor::ConvertUnits(1, 9.80665f, 1, a);
  EXPECT_FLOAT_EQ(a.sngGRest[1], 98.1f);  // 10 tf/m
  EXPECT_FLOAT_EQ(a.usrCond[1].sngResFri, 0.49f);  // 5 kgf/cm2
  EXPECT_FLOAT_EQ(a.usrTENDON[0].sngStrsAdh[1], 0.8f);  // filled already: mode 1 keeps it
  basAnchor::ConvertUnits(1, 9.80665f, 0, a);
  EXPECT_FLOAT_EQ(a.usrTENDON[0].sngStrsAdh[1], 0.78f);  // 8 x 9.80665 / 100
  a.bytAssType = 1;
  a.usrCond[0].sngStrsFri = 5;
  basAnchor::ConvertUnits(1, 9.80665f, 0, a);
  EXPECT_FLOAT_EQ(a.usrCond[1].sngStrsFri, 0.49f);
  EXPECT_FLOAT_EQ(a.usrCond[1].sngResFri, 0.49f);  // untouched under AIJ
}

TEST_F(CheckTest, HiddenCalculationOfAFailingCaseCalculatesNothing) {
  clsAnchor anchor;
  auto a = GoodCase();
  a.sngGRest = {0, 0};
  a.dblnalpha = 0;
  morlak::g.Closed1 = 0;
  int16_t n = 0, t = 0;
  msgbox::Recorder rec;
  anchor.ExecCalcA(a, n, t);
  EXPECT_EQ(anchor.Closed1(), 0);
  EXPECT_EQ(anchor.ResultCount(), 0);
  EXPECT_FALSE(morlak::g.pblnAutoCalc);
  EXPECT_EQ(rec.Boxes().size(), 1u);
  EXPECT_FLOAT_EQ(anchor.AncLimitGet().pusrKUSABI.sngLow, 1.0f);
  EXPECT_FLOAT_EQ(anchor.AncLimitGet().pusrKUSABI.sngUpp, 3.0f);
}

// A case alike, in all the check reads, to the last one that passed passes
// without the check. After a passing case, each case of the table (the
// passing case with one thing changed) gets, in both units, the verdict,
// message and boxes of the whole check: a change to anything the check
// reads fails it, a change to what it does not read passes.
TEST_F(CheckTest, ACaseAlikeToOneThatPassedGetsTheVerdictOfTheWholeCheck) {
  typANCINF good = GoodCase();
  good.intTendonNum = 2;
  good.usrTENDON[1] = good.usrTENDON[0];
  good.usrTENDON[1].intMeCode = 17;  // a method with details
  good.usrTENDONDetail[1].RSI_TauR = 1.5f;
  good.usrTENDONDetail[1].RSI_TauTa = 2.5f;
  good.dblFo = 1.0;
  struct Change {
    const char* what;
    void (*apply)(typANCINF&);
  };
  const Change changes[] = {
      {"nothing", [](typANCINF&) {}},
      {"inclination, spacing, rows, grade and texts",
       [](typANCINF& a) {
         a.sngGIncLow = a.sngGIncUpp = 33;
         a.sngGHInterval = 2.75f;
         a.intGPlateNum = 5;
         a.sngGrade = 31.5f;
         a.tatekankaku = 2.5;
         a.strNote = "変更";
       }},
      {"calculation type", [](typANCINF& a) { a.bytCalType = 2; }},
      {"Pr", [](typANCINF& a) { a.sngGRest = {0, 0}; }},
      {"Pr by subtraction", [](typANCINF& a) { a.intPrCalcType = 1, a.dblPrMinus = 0; }},
      {"safety factor under Bishop", [](typANCINF& a) { a.intAnteiCalctype = 1, a.sngPSafetyFac = 0; }},
      {"correction factor under Janbu", [](typANCINF& a) { a.intAnteiCalctype = 2, a.dblFo = 0; }},
      {"pull-back effect", [](typANCINF& a) { a.bytEffPul = 2; }},
      {"clamp effect", [](typANCINF& a) { a.bytEffClamp = 2; }},
      {"friction angle", [](typANCINF& a) { a.bytEffClamp = 1, a.sngAngFri = 0; }},
      {"friction angle as degrees", [](typANCINF& a) { a.bytEffClamp = 1, a.bytAngType = 1, a.sngAngFri = 12; }},
      {"no tendon", [](typANCINF& a) { a.intTendonNum = 0; }},
      {"the second tendon's bond stress", [](typANCINF& a) { a.usrTENDON[1].sngStrsAdh = {0, 0}; }},
      {"the second tendon's method", [](typANCINF& a) { a.usrTENDON[1].intMeCode = 15; }},
      {"the second tendon's code", [](typANCINF& a) { a.usrTENDON[1].intCode = 2; }},
      {"the second tendon's details", [](typANCINF& a) { a.usrTENDONDetail[1].RSI_TauTa = 0; }},
      {"a third tendon", [](typANCINF& a) { a.intTendonNum = 3; }},
      {"tension type", [](typANCINF& a) { a.bytTensType = 3; }},
      {"skin friction", [](typANCINF& a) { a.usrCond = {}; }},
      {"design safety factor", [](typANCINF& a) { a.usrCond[0].sngDSafetyFac = 0.5f; }},
      {"rounding unit", [](typANCINF& a) { a.usrCond[0].sngRndUnit = 7; }},
      {"assessment type", [](typANCINF& a) { a.bytAssType = 1; }},
      {"force given", [](typANCINF& a) { a.bytExtType = 1; }},
  };
  size_t failing = 0;
  for (int16_t unit : {int16_t{1}, int16_t{0}}) {
    for (const Change& ch : changes) {
      morlak::g.pintUnit = unit;
      basAnchor::ForgetPassedCase();
      ASSERT_EQ(Check(good).result, 0) << ch.what;
      typANCINF a = good;
      ch.apply(a);
      const Checked after = Check(a);
      const std::string afterMessage = basAnchor::g.strChkMsg;
      basAnchor::ForgetPassedCase();
      const Checked whole = Check(a);
      EXPECT_EQ(after.result, whole.result) << ch.what << ", unit " << unit;
      EXPECT_EQ(afterMessage, basAnchor::g.strChkMsg) << ch.what << ", unit " << unit;
      ASSERT_EQ(after.boxes.size(), whole.boxes.size()) << ch.what << ", unit " << unit;
      for (size_t i = 0; i < whole.boxes.size(); ++i)
        EXPECT_EQ(after.boxes[i].prompt, whole.boxes[i].prompt) << ch.what << ", unit " << unit;
      failing += whole.result != 0;
    }
  }
  EXPECT_GE(failing, 30u);
  // A unit switched between two checks of the same case.
  morlak::g.pintUnit = 1;
  typANCINF a = good;
  a.sngGRest = {0, 100};
  basAnchor::ForgetPassedCase();
  ASSERT_EQ(Check(a).result, 0);
  morlak::g.pintUnit = 0;
  EXPECT_EQ(Check(a).result, 1);
}

TEST_F(CheckTest, KeptFreeLengthsSurviveARecalculationByPosition) {
  DataKeeperForMorlakDll keeper;
  basCal::g.usrCalRow.resize(3);
  basCal::g.usrCalRow[0].sngLf = 5.5f;
  basCal::g.usrCalRow[2].sngLf = 6.0f;
  keeper.KeepFreeLength();
  basCal::g.usrCalRow.assign(4, basCal::typCALREC{});
  basCal::g.usrCalRow[3].sngLf = 7;
  keeper.RestoreFreeLength();  // a fourth row has nothing kept: it keeps its own
  EXPECT_FLOAT_EQ(basCal::g.usrCalRow[0].sngLf, 5.5f);
  EXPECT_FLOAT_EQ(basCal::g.usrCalRow[2].sngLf, 6.0f);
  EXPECT_FLOAT_EQ(basCal::g.usrCalRow[3].sngLf, 7.0f);
  keeper.ClearFreeLength();
  basCal::g.usrCalRow[0].sngLf = 1;
  keeper.RestoreFreeLength();
  EXPECT_FLOAT_EQ(basCal::g.usrCalRow[0].sngLf, 1.0f);
}

TEST_F(CheckTest, MethodSearchDatabaseVersion) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "dbAncKensaku.mdb").string();
  {
    db::Connection c;
    db::OpenOptions o;
    o.create = true;
    c.Open(path, o);
    c.Execute("CREATE TABLE other (x INTEGER)");
  }
  clsAnchor anchor;
  EXPECT_EQ(anchor.GetAnchorMDBVersion(path), "11.01");
  {
    db::Connection c;
    c.Open(path);
    c.Execute("CREATE TABLE FileVersionTBL (FileVersion TEXT)");
    c.Execute("INSERT INTO FileVersionTBL VALUES (?)", {db::Value(std::string("12.3"))});
  }
  EXPECT_EQ(anchor.GetAnchorMDBVersion(path), "12.30");
  EXPECT_EQ(anchor.GetAnchorMDBVersion((dir.Path() / "missing.mdb").string()), "");
}

// A caller that says only the layout fields changed gets only those copied
// where the component still holds its last case whole; after anything else
// wrote the component's case (another caller's design, a design without a
// caller, a case handed to a checking entry, a refused case of its own, the
// end of the hidden calculation) its case is copied whole.
TEST_F(CheckTest, ACaseWithOnlyItsLayoutFieldsChangedIsCopiedWholeAfterAnotherWrite) {
  typANCINF x = GoodCase();
  x.strDistName = "No.3";
  x.strNote = "x";
  x.usrTENDON[0].strAncName = "アンカー体";
  // Passing as a retaining wall too.
  x.usrHor[1].sngHori = 100;
  x.usrHor[0].bytHorUnit = 1;
  x.sngHInterval = 0;
  x.sngIncLow = 10, x.sngIncUpp = 30, x.sngIncInt = 5;
  typANCINF y = x;  // another caller's case, alike in its layout fields
  y.strDistName = "No.8 の断面";
  y.strNote.clear();
  y.usrTENDON[0].strAncName = "y";
  y.usrTENDON[5].strStaName = "y";
  y.sngPSafetyFac = 1.5f;
  y.usrCond[1].sngResFri = 0.75f;
  y.usrTENDONDetail[0].sngqu = 2.0f;
  typANCINF x2 = x;  // the caller's next case
  x2.bytExtType = 0, x2.sngGrade = 12.5f, x2.sngGHInterval = 2.5f, x2.intGPlateNum = 3;
  x2.sngGIncLow = x2.sngGIncUpp = 25.0f, x2.sngGIncInt = 1.0f, x2.tatekankaku = 2.25;
  // Refused as a retaining wall for its inclination; as a slope case with
  // the same values it passes.
  typANCINF refused = y;
  refused.bytExtType = 1;
  refused.sngIncUpp = 50;
  typANCINF afterRefused = refused;
  afterRefused.bytExtType = 0;
  afterRefused.sngGrade = 3.0f;

  clsAnchor anchor;
  const uint64_t a = clsAnchor::NewCaseCaller(), b = clsAnchor::NewCaseCaller();
  ASSERT_NE(a, b);
  msgbox::Recorder rec;
  auto design = [&](uint64_t caller, typANCINF c, bool layoutOnly) {
    int16_t n = 0, t = 0;
    const int16_t chk = anchor.CheckAndExecCalcA(c, n, t, caller, layoutOnly);
    return std::pair{chk, c};
  };
  struct Between {
    const char* what;
    std::function<void()> write;
  };
  const Between between[] = {
      {"another caller's design", [&] { design(b, y, false); }},
      {"another caller telling layout fields", [&] { design(b, y, true); }},
      {"a design without a caller", [&] {
         typANCINF c = y;
         int16_t n = 0, t = 0;
         anchor.ExecCalcA(c, n, t);
       }},
      {"the old entry", [&] {
         typANCINF c = y;
         int16_t n = 0, t = 0;
         anchor.CheckAndExecCalcA(c, n, t);
       }},
      {"a checked case", [&] { anchor.CheckAncData(y); }},
      {"a checked building case", [&] { anchor.CheckAncDataSelectKentiku(y); }},
      {"a unit change", [&] { (void)anchor.Change_Unit(y, 1.0f, 2); }},
      {"the end, then a window's edit", [&] {
         anchor.ExecCalcAEnd();
         morlak::g.usrAnc = y;
       }},
  };
  for (const Between& w : between) {
    ASSERT_EQ(design(a, x, false).first, 0) << w.what;
    ASSERT_TRUE(morlak::g.usrAnc == x) << w.what;
    w.write();
    const auto [chk, back] = design(a, x2, true);
    ASSERT_EQ(chk, 0) << w.what;
    EXPECT_TRUE(morlak::g.usrAnc == x2) << w.what;
    EXPECT_TRUE(back == x2) << w.what;
  }
  // Its own refused case leaves the component holding the case before it:
  // the next, told alike to the refused one but for its layout fields, is
  // copied whole.
  ASSERT_EQ(design(a, x, false).first, 0);
  ASSERT_NE(design(a, refused, true).first, 0);
  ASSERT_EQ(design(a, afterRefused, true).first, 0);
  EXPECT_TRUE(morlak::g.usrAnc == afterRefused);
  // Following its own design, only the layout fields are copied: what no
  // one should write in between stays.
  ASSERT_EQ(design(a, x, false).first, 0);
  morlak::g.usrAnc.strNote = "kept";
  ASSERT_EQ(design(a, x2, true).first, 0);
  EXPECT_EQ(morlak::g.usrAnc.strNote, "kept");
  morlak::g.usrAnc.strNote = x2.strNote;
  EXPECT_TRUE(morlak::g.usrAnc == x2);
  // Each layout field on its own.
  struct Field {
    const char* what;
    void (*change)(typANCINF&);
  };
  const Field fields[] = {
      {"extension type", [](typANCINF& c) { c.bytExtType = 1; }},
      {"grade", [](typANCINF& c) { c.sngGrade = 33.25f; }},
      {"spacing", [](typANCINF& c) { c.sngGHInterval = 1.75f; }},
      {"rows", [](typANCINF& c) { c.intGPlateNum = 9; }},
      {"inclination from", [](typANCINF& c) { c.sngGIncLow = 20.0f; }},
      {"inclination to", [](typANCINF& c) { c.sngGIncUpp = 40.0f; }},
      {"inclination step", [](typANCINF& c) { c.sngGIncInt = 2.5f; }},
      {"vertical spacing", [](typANCINF& c) { c.tatekankaku = 3.125; }},
      {"Bishop or Janbu factor", [](typANCINF& c) { c.dblnalpha = 0.875; }},
  };
  for (const Field& f : fields) {
    ASSERT_EQ(design(a, x, false).first, 0) << f.what;
    typANCINF next = x;
    f.change(next);
    ASSERT_FALSE(next == x) << f.what;
    const auto [chk, back] = design(a, next, true);
    ASSERT_EQ(chk, 0) << f.what;
    EXPECT_TRUE(morlak::g.usrAnc == back) << f.what;
    EXPECT_TRUE(morlak::g.usrAnc == next) << f.what;
  }
}

// A caller's case told to differ from its last one only in the layout
// fields gets the verdict and message boxes the whole check gives it, over
// a change of the extension type and a change of the unit or of the
// inclination limit since the last design.
TEST_F(CheckTest, ALayoutFieldsCaseIsJudgedAsTheWholeCheckJudgesIt) {
  typANCINF slope = GoodCase();
  slope.sngGRest = {10.0f, 0.0f};  // refused in the other unit
  slope.usrHor[0].sngHori = 100;  // and as a wall
  slope.usrHor[0].bytHorUnit = 1;
  slope.sngIncLow = 10, slope.sngIncUpp = 30, slope.sngIncInt = 5;
  typANCINF wall = slope;
  wall.bytExtType = 1;
  typANCINF wallOff = wall;
  wallOff.sngIncUpp = 50;  // beyond the limit as a wall, unread as a slope
  typANCINF slopeOff = wallOff;
  slopeOff.bytExtType = 0;
  auto relaid = [](typANCINF c) {
    c.sngGrade = 12.5f, c.sngGHInterval = 2.5f, c.intGPlateNum = 3, c.tatekankaku = 2.25;
    c.sngGIncLow = c.sngGIncUpp = 25.0f, c.sngGIncInt = 1.0f, c.dblnalpha = 0.875;
    return c;
  };
  struct Row {
    const char* what;
    typANCINF first, next;
    int16_t unit;  // during the second design
    float limUpp;  // during the second design
  };
  const Row rows[] = {
      {"slope, layout fields only", slope, relaid(slope), 0, 45.0f},
      {"wall, layout fields only", wall, relaid(wall), 0, 45.0f},
      {"slope to a wall beyond the limit", slopeOff, relaid(wallOff), 0, 45.0f},
      {"wall to a slope", wall, relaid(slope), 0, 45.0f},
      {"slope, then the other unit", slope, relaid(slope), 1, 45.0f},
      {"wall, then the other unit", wall, relaid(wall), 1, 45.0f},
      {"wall, then a narrower limit", wall, relaid(wall), 0, 25.0f},
      {"slope, then a narrower limit", slope, relaid(slope), 0, 25.0f},
  };
  clsAnchor anchor;
  const uint64_t caller = clsAnchor::NewCaseCaller();
  for (const Row& r : rows) {
    morlak::g.pintUnit = 0;
    morlak::g.tables.limit.pusrM0.usrVal[1] = {5.0f, 45.0f};
    typANCINF c = r.first;
    int16_t n = 0, t = 0;
    ASSERT_EQ(anchor.CheckAndExecCalcA(c, n, t, caller, false), 0) << r.what;
    morlak::g.pintUnit = r.unit;
    morlak::g.tables.limit.pusrM0.usrVal[1].sngUpp = r.limUpp;
    msgbox::Recorder told;
    c = r.next;
    const int16_t got = anchor.CheckAndExecCalcA(c, n, t, caller, true);
    const std::string gotMsg = basAnchor::g.strChkMsg;
    const auto gotBoxes = told.Boxes();
    basAnchor::ForgetPassedCase();
    const Checked whole = Check(r.next);
    EXPECT_EQ(got, whole.result) << r.what;
    EXPECT_EQ(gotMsg, basAnchor::g.strChkMsg) << r.what;
    ASSERT_EQ(gotBoxes.size(), whole.boxes.size()) << r.what;
    for (size_t i = 0; i < gotBoxes.size(); ++i) EXPECT_EQ(gotBoxes[i].prompt, whole.boxes[i].prompt) << r.what;
  }
  // The rows refused on the second design are the ones the whole check refuses.
  morlak::g.tables.limit.pusrM0.usrVal[1] = {5.0f, 45.0f};
  morlak::g.pintUnit = 1;
  EXPECT_NE(Check(slope).result, 0);
  EXPECT_NE(Check(wall).result, 0);
  morlak::g.pintUnit = 0;
  EXPECT_EQ(Check(wall).result, 0);
  EXPECT_EQ(Check(slope).result, 0);
  EXPECT_EQ(Check(slopeOff).result, 0);
  EXPECT_NE(Check(wallOff).result, 0);
  morlak::g.tables.limit.pusrM0.usrVal[1].sngUpp = 25.0f;
  EXPECT_NE(Check(wall).result, 0);
}

// The case handed to the automatic layout's design is copied into the
// component texts and all: over a blank record, a record of longer or
// shorter texts and the same record, the copy equals the case.
TEST(CaseCopy, TheComponentsCaseIsTheOneHandedIn) {
  typANCINF blank;
  typANCINF defaults;
  ancrules::DataInit_DefaultData(defaults);
  typANCINF full = GoodCase();
  full.strDistName = "測点No.12+5.0 の断面";
  full.strLineName = "L";
  full.strNote = std::string(40, 'n');
  full.intTendonNum = 33;
  for (size_t i = 0; i < full.usrTENDON.size(); ++i) {
    auto& t = full.usrTENDON[i];
    t.intCode = static_cast<int16_t>(i);
    t.intMeCode = static_cast<int16_t>(i + 1);
    t.intStaNo = static_cast<int16_t>(i % 4);
    t.sngStrsAdh = {static_cast<float>(i), 0.1f * static_cast<float>(i)};
    t.strAncName = "アンカー" + std::to_string(i);
    t.strStaName = i % 3 == 0 ? "" : std::string(i, 's');
    t.TeityakuType = 1;
    t.LiftoffIndex = static_cast<int16_t>(i);
    t.FixingIndex = 2;
    full.usrTENDONDetail[i].sngqu = static_cast<float>(i);
  }
  // Every other field unlike the blank record's.
  full.bytExtType = 3, full.bytAssType = 4, full.sngGrade = 5.5f, full.sngGHInterval = 6.5f;
  full.intGPlateNum = 7, full.sngGIncLow = 8.5f, full.sngGIncUpp = 9.5f, full.sngGIncInt = 10.5f;
  full.intGSakukouType = 11, full.intGSakukou = 12, full.IsFixTd = 13, full.sngFixTd = 14.5f;
  full.IsTdLimit = 15, full.sngTdLimit = 16.5f, full.IsTate = 17, full.tatekankaku = 18.5;
  full.sngHInterval = 19.5f, full.sngIncLow = 20.5f, full.sngIncUpp = 21.5f, full.sngIncInt = 22.5f;
  full.intHSakukouType = 23, full.intHSakukou = 24, full.bytCalType = 25, full.sngPSafetyFac = 26.5f;
  full.bytEffPul = 27, full.bytEffClamp = 28, full.bytAngType = 29, full.sngAngFri = 30.5f;
  full.bytTensType = 32, full.bytBindType = 33, full.bytNType = 34, full.sngSigmaca = 35.5f;
  full.intPrType = 36, full.sngAncNum = 37.5f, full.intASakukouType = 38, full.intASakukou = 39;
  full.IsSuiheiKaku = 40, full.SuiheiKakudo = 41.5, full.intAnteiCalctype = 42, full.intPrCalcType = 43;
  full.dblFo = 44.5, full.dblPrMinus = 45.5, full.dblnalpha = 46.5;
  full.sngGRest = {1.5f, 2.5f};
  full.usrHor[1] = {1, 2.5f};
  full.usrCond[1].sngStrsFri = 0.3f;
  typANCINF shorter = full;
  shorter.strDistName = "x";
  for (auto& t : shorter.usrTENDON) t.strAncName.clear();
  const typANCINF* cases[] = {&blank, &defaults, &full, &shorter};
  for (const typANCINF* from : cases) {
    for (const typANCINF* over : cases) {
      typANCINF to = *over;
      morlak::AssignCase(to, *from);
      EXPECT_TRUE(to == *from);
    }
  }
  typANCINF self = full;
  morlak::AssignCase(self, self);
  EXPECT_TRUE(self == full);
}

// A design starts each row from its tendon's row with AssignRow: every field
// must come out as the implicit assignment leaves it, whatever the row held.
TEST(CaseCopy, ACalculationRowIsWhatItsAssignmentMakesIt) {
  using basCal::typCALREC;
  constexpr size_t kTen = offsetof(typCALREC, usrTen), kAfter = offsetof(typCALREC, intAngleIdx);
  // Every number field a value of its own: the bytes outside the tendon
  // entry run through a pattern (finite values of every width).
  auto filled = [&](unsigned char seed, std::string anc, std::string sta) {
    typCALREC r;
    auto* b = reinterpret_cast<unsigned char*>(&r);
    for (size_t i = 0; i < kTen; ++i) b[i] = static_cast<unsigned char>(seed + i);
    for (size_t i = kAfter; i < sizeof r; ++i) b[i] = static_cast<unsigned char>(0x3c + (seed + i) % 7);
    r.usrTen = {static_cast<int16_t>(seed), 2, 3, {4.5f, seed * 0.25f}, std::move(anc), std::move(sta), 7, seed, 9};
    return r;
  };
  const std::string longAnc = "アンカー体の長い名前", longSta = "鋼より線 φ12.7";
  const typCALREC rows[] = {typCALREC{}, filled(1, longAnc, longSta), filled(2, longAnc, "s"),
                            filled(3, "", longSta), filled(4, "x", "")};
  for (const typCALREC& from : rows)
    for (const typCALREC& over : rows) {
      typCALREC direct = over, kept = over;
      direct = from;
      basCal::AssignRow(kept, from);
      EXPECT_TRUE(kept == direct);
      EXPECT_TRUE(kept == from);
      // A row started from another's numbers with a tendon entry of its own.
      for (const typCALREC& ten : rows) {
        typCALREC started = over;
        direct = from;
        direct.usrTen = ten.usrTen;
        basCal::AssignRow(started, from, ten.usrTen);
        EXPECT_TRUE(started == direct);
      }
    }
  typCALREC self = rows[1];
  basCal::AssignRow(self, self);
  EXPECT_TRUE(self == rows[1]);
  basCal::AssignRow(self, self, rows[2].usrTen);
  typCALREC expected = rows[1];
  expected.usrTen = rows[2].usrTen;
  EXPECT_TRUE(self == expected);
}
