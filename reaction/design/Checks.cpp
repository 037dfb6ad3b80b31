// The input checks before an allowable-stress calculation, and the bracket
// and weld routines of the steel-wale windows.
#include <cmath>
#include <string>

#include "common/geometry/CommonEvent.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"
#include "reaction/design/HanDesign.h"
#include "reaction/model/HanMessages.h"

namespace hancalc {

// Turns a vb::VbError from the step into false and shows no message, which is left to the caller.
// Other exception types pass through.
bool RunGuarded(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const vb::VbError&) {
    return false;
  }
}

// The result is true in the sense of "refused", as with Fail below, so a check can show the
// message and return in one statement.
bool RefuseNumbers() {
  mSubHanryoku::Message(kNumbersMessage, msgbox::vbExclamation, "入力条件エラー");
  return true;
}

namespace {

// Looks for NaN and infinity in the results, since floating-point arithmetic can produce them
// without raising an error that RunGuarded would catch. As1 and As2 are read from element 1, the
// other arrays from element 0.
bool DesignResultsFinite(const typHanInf& h, const DesignState& st) {
  auto finite = [](const auto& a, size_t from) {
    for (size_t i = from; i < a.size(); ++i)
      if (!std::isfinite(a[i])) return false;
    return true;
  };
  const DesignValues& d = st.Design;
  return finite(h.w, 0) && finite(h.p, 0) && finite(h.Mmax, 0) && finite(h.Smax, 0) && finite(h.As1, 1) &&
         finite(h.As2, 1) && std::isfinite(h.q) && std::isfinite(h.Sekimen) && std::isfinite(h.S_Sb) &&
         std::isfinite(h.P_Ss) && std::isfinite(d.DesignTd) && std::isfinite(d.GoverningMmax) &&
         std::isfinite(d.GoverningSmax);
}

}  // namespace

// The finite test runs only after a calculation that ended without an error; either failure leads
// to the same message. Nothing is rolled back here, so after false the contents of h and st are
// not to be used as results.
bool CalcHanryokuGuarded(typHanInf& h, typHan2Inf& h2, DesignState& st, const basKikaku::KikakuTables& t) {
  if (RunGuarded([&] { CalcHanryoku(h, h2, st, t); }) && DesignResultsFinite(h, st)) return true;
  RefuseNumbers();
  return false;
}

namespace {

constexpr const char* kTitle = "入力条件エラー";
constexpr const char* kSettingsHint = "反力体設定の[作用荷重]より入力して下さい。";

bool NotEntered(float v) { return v == vb::kNotEnteredSng; }

// One failing check: its message, and the result true.
bool Fail(const std::string& message) {
  mSubHanryoku::Message(message, msgbox::vbExclamation, kTitle);
  return true;
}

// The question when a span-length load share meets a span of 0: true when
// the user declines to go on.
bool DeclineZeroSpan(const char* beamLine, const char* spanLine) {
  const std::string cr = "\r";
  const std::string text = std::string("[反力体設定]-[作用荷重]のアンカー1本あたりの荷重分担で、") + cr + beamLine +
                           cr + spanLine + cr + cr + "このまま計算を続けますか？";
  // Yes is the default button, so pressing Enter goes on with the calculation. Only an explicit No
  // returns true and stops it.
  return mSubHanryoku::Message(text, msgbox::vbExclamation | msgbox::vbYesNo | msgbox::vbDefaultButton1) ==
         msgbox::vbNo;
}

// The tests of the chosen anchor-plate formula set; true on the first failure.
bool CheckPlate(const typHanInf& h) {
  struct Test {
    float v;
    const char* message;
  };
  // Runs the tests in the order listed and stops at the first value equal to 0, so the user sees
  // one message at a time.
  auto run = [](std::initializer_list<Test> tests) {
    for (const Test& t : tests)
      if (t.v == 0) return Fail(t.message);
    return false;
  };
  const float u = h.Shiatsu[1][2], D1 = h.Shiatsu[1][3];
  // PPlate selects the formula set, and with it the inputs that must be present. A code outside 0
  // to 3 asks for nothing.
  switch (h.PPlate) {
    case 0:
      return run({{u, "プレート幅を入力してください"},
                  {D1, "アンカー箱抜径を入力してください"},
                  {h.PAtsusa, "プレート厚さを入力してください"}});
    case 1:
      if (run({{u, "プレート幅を入力してください"},
               {D1, "アンカー箱抜径を入力してください"},
               {h.PNut, "ナット(アンカーヘッド)の径を入力してください"},
               {h.PAna, "孔径を入力してください"},
               {h.PAtsusa, "プレート厚さを入力してください"}}))
        return true;
      // The net width must be positive: a plate of 200 with a hole of 45 leaves 155 and passes,
      // while a hole of 200 leaves 0 and is refused. Written as a negated comparison, the test
      // refuses NaN as well.
      if (!(static_cast<float>(u - h.PAna) > 0)) return Fail("(u－c)・σsa ＞ 0 となるように入力してください。");
      return false;
    case 2:
      return run({{D1, "アンカー箱径を入力してください"},
                  {h.PHaba, "プレートの幅を入力してください"},
                  {h.PAna, "プレートの孔径を入力してください"},
                  {h.PNut, "ナット(アンカーヘッド)の径を入力してください"},
                  {h.PAtsusa, "プレートの厚さを入力してください"}});
    case 3:
      return run({{D1, "反力体の抜穴径を入力してください"},
                  {h.PSayou, "分布荷重の作用範囲を入力してください"},
                  {h.PAncplateAna, "アンカープレートの抜き穴径を入力してください"},
                  {h.PPoason, "アンカープレートのポアソン比を入力してください"},
                  {h.PAtsusa, "プレート厚さを入力してください"}});
    default:
      return false;
  }
}

// Placement length or centre cover of beam b: zero and, for both beams,
// the not-entered value fail.
bool CheckHaitiLen(const typHanInf& h, int b) {
  // Type_CalcHaitiLen decides which row of HaitiLenKeijyou counts: the centre cover in row 2 when
  // it is not 0, otherwise the placement length in row 1.
  if (h.Type_CalcHaitiLen != 0) {
    const float v = h.HaitiLenKeijyou[2][b];
    if (v == 0 || NotEntered(v)) return Fail("芯かぶりを入力してください");
  } else {
    const float v = h.HaitiLenKeijyou[1][b];
    if (v == 0 || NotEntered(v)) return Fail("鉄筋の配置長を入力してください");
  }
  return false;
}

// The section of beam b (1 vertical, 2 horizontal).
bool CheckBeam(const typHanInf& h, int b) {
  // The first index of D picks the dimension (1 width, 2 height, 3 effective depth, 4 compression
  // cover) and the second the beam.
  const auto& D = h.DanmenKeijou;
  const bool universal = IsUniversal(h.Type_Han);
  if (D[2][b] == 0) return Fail("梁高を入力してください");
  if (D[1][b] == 0) return Fail("梁幅を入力してください");
  if (D[3][b] == 0) return Fail("有効高を入力してください");
  if (!IsHeibanUniversal(h.Type_Han) && h.Type_Han != hantype::Renzoku && CheckHaitiLen(h, b)) return true;
  // The compression cover of the horizontal beam is asked for every type.
  if ((b == 2 || !universal) && h.Type_Haikin == 1 && D[4][b] == 0) return Fail("圧縮鉄筋かぶりを入力してください");
  // Kouzou 1 also needs the ground reaction coefficient and the elastic modulus of the beam;
  // universal types are exempt. Both are entered in another window, hence the hint in the message.
  if (!universal && h.Kouzou == 1) {
    const std::string cr = "\r";
    if (h.Jiban == 0) return Fail("地盤反力係数が入力されていません。" + cr + kSettingsHint);
    if (h.HariDan == 0)
      return Fail(std::string(b == 1 ? "梁の弾性係数が入力されていません。" : "梁の弾性係数が入力されていません") +
                  cr + kSettingsHint);
  }
  return false;
}

}  // namespace

// Returns true when the calculation must not start, because an input failed or the user declined
// to go on, and false when it may. The first failure ends the run, so the order of the tests is
// the order in which the user is led through the inputs.
bool CheckInputData(const typHanInf& h, const CDataDanmenCommon& common, const CDataTekkinRange& tekkin,
                    const CDataStirrupRange& stirrup) {
  const auto& W = h.WakuKeijou;
  if (h.SekkeiAnchor == 0) return Fail("設計アンカー力を入力してください");
  if (W[5][1] == 0 || W[5][2] == 0) return Fail("枠形状を入力してください");
  // A vertical span length is needed only when W[1][1] is not 0, and several types are exempt. The
  // horizontal test after it has no such exemptions.
  if (!IsUniversal(h.Type_Han) && h.Kouzou == 0 && h.Type_Han != 2 && h.Type_Han != 3 && W[1][1] != 0 &&
      W[2][1] == 0)
    return Fail("スパン長を入力してください");
  if (W[1][2] != 0 && W[2][2] == 0) return Fail("スパン長を入力してください");
  // With Type_Danmen 0 one beam is checked: the horizontal one if Buntan is 2, otherwise the
  // vertical one. With any other Type_Danmen both are checked, the vertical first.
  if ((h.Type_Danmen != 0 || h.Buntan != 2) && CheckBeam(h, 1)) return true;
  if ((h.Type_Danmen != 0 || h.Buntan == 2) && CheckBeam(h, 2)) return true;
  if (h.WakuCalcType == 1) {
    const auto& K = h.Kyoyou[1];
    if (K[1] == 0) return Fail("許容応力度σckを入力してください");
    if (K[2] == 0) return Fail("許容応力度σcaを入力してください");
    if (K[3] == 0) return Fail("許容応力度τcaを入力してください");
    if (K[5] == 0) return Fail("許容応力度τoaを入力してください");
    if (K[6] == 0) return Fail("許容応力度σsaを入力してください");
  }
  if (h.Type_Han < 5 || h.Type_Han == hantype::Universal) {
    // Completeness comes before the comparison, so a missing bar size is reported as missing and
    // not as a reversed range. Equal indexes pass and mean a single size.
    if (!tekkin.CheckItemData()) return Fail("主鉄筋の検討条件を入力してください。");
    if (tekkin.IndexMax < tekkin.IndexMin) return Fail("主鉄筋の範囲が逆転しています。");
    if (NotEntered(common.MinKaburi)) return Fail("最小かぶりを入力してください。");
    if (NotEntered(common.SuiheiAki)) return Fail("最小水平あきを入力してください。");
    if (!stirrup.CheckItemData()) return Fail("スターラップ条件を入力してください。");
    if (vb::FromBool16(stirrup.IsSelect) && NotEntered(common.StirrupMarume))
      return Fail("スターラップ条件を入力してください。");
    if (h.Type_lh == 1 && W[2][1] == 0 &&
        DeclineZeroSpan(" 縦梁長さ ： スパン長で均等配分", "が設定されていますが、縦梁のスパン長が0(m)と入力されています。"))
      return true;
    if (h.Type_lw == 1 && W[2][2] == 0 &&
        DeclineZeroSpan(" 横梁長さ ： スパン長で均等配分", "が設定されていますが、横梁のスパン長が0(m)と入力されています。"))
      return true;
  }
  if (h.Shiatsu[1][2] == 0) return Fail("プレート幅を入力してください");
  // The plate width above is required even when no plate calculation is wanted; the formula inputs
  // are tested only when PIsCalc is set.
  if (!vb::FromBool16(h.PIsCalc)) return false;
  return CheckPlate(h);
}

// ------------------------------------------------------- brackets, welds

float CalcAngleDeg(float x, float y) {
  // An x that is zero, negative or NaN gives angle 0 and keeps the division below defined. For x
  // 100 and y 50 the arctangent is 26.565 degrees, returned as 26.6.
  if (!(x > 0)) return 0;
  const double deg = std::atan(static_cast<double>(y) / x) * 180.0 / kPi;
  // A damaged record's NaN has no angle either (and no number text).
  if (!std::isfinite(deg)) return 0;
  return vb::CSng(vb::CDbl(vb::Format(deg, "0.0")));
}

// Fills element i of the record with the weight per length and the loads per bracket. A unit mass
// of 31.1 gives W 0.3050; with l 3, lDash 0.5 at both ends and N1 2, PD is 4 × 0.3050 / 2 = 0.61,
// rounded to 0.6. A count of 0 gives load 0 instead of a division by zero.
void CalcBracketLoad(BracketState& b, int16_t bothEnds, int i, float unitMass, float l, int16_t N1, int16_t N2,
                     float T, float lDash, int16_t unitFlag) {
  const size_t k = static_cast<size_t>(i);
  b.W[k] = unitFlag == 1 ? RoundHalfUp(unitMass / 1000.0 * 9.80665, 4) : 0.0f;
  const double len = bothEnds != 0 ? 2.0 * lDash + l : l;
  b.PD[k] = N1 != 0 ? RoundHalfUp(len * b.W[k] / N1, 1) : 0.0f;
  b.PA[k] = N2 != 0 ? RoundHalfUp(static_cast<double>(T) / N2, 1) : 0.0f;
}

// The throat is rounded down to a whole number, on the cautious side: a leg of 10 gives 7.07 and
// so 7, a leg of 1 gives 0.
float CalcWeldThroat(float s) {
  return CommonEvent::RoundDown(static_cast<float>(s * std::cos(kPi * 45 / 180)), 0);
}

// Reads PD and PA from element 1, so CalcBracketLoad has to have run with i = 1. For L 200, s 10
// and both sides, a is 7, Z is 93333 and A is 2800.
void CalcWeldSection(BracketState& b, int16_t bothSides, float L, float s, int16_t mode) {
  using CommonEvent::RoundUp;
  const double a = CalcWeldThroat(s);
  const double n = bothSides == 0 ? 1 : 2;
  b.Z = vb::CSng(vb::CDbl(vb::Format(n * (a / 6) * L * L, "0")));
  b.A = vb::CSng(vb::CDbl(vb::Format(n * a * L, "0")));
  b.M = RoundHalfUp(static_cast<double>(b.PD[1]) * b.eD[1] + static_cast<double>(b.PA[1]) * b.eA[1], 0);
  b.S = b.PD[1] + b.PA[1];
  // Stresses are rounded up so that they are not understated: M 5000 over Z 93333 gives 53.571 and
  // so 53.58. The guard covers a Z of 0, which a throat rounded down to 0 produces.
  if (b.Z > 0) b.Sigma = RoundUp(static_cast<float>(1000.0 * b.M / b.Z), 2);
  if (b.A > 0) b.Tau = RoundUp(static_cast<float>(1000.0 * b.S / b.A), 2);
  const double sq = static_cast<double>(b.Sigma) * b.Sigma + static_cast<double>(b.Tau) * b.Tau;
  if (sq > 0) b.SigmaC = RoundUp(static_cast<float>(std::sqrt(sq)), 2);
  if (a > 0 && b.TauA > 0) {
    const double t = b.TauA / 1000.0;
    const double S = b.S, M = b.M;
    // Mode 0 solves for the length at which bending and shear combined just reach TauA, a
    // quadratic in the squared length. Other modes use shear alone: S 50, TauA 80, a 7 and n 2
    // give 44.64, rounded up to 44.7.
    if (mode == 0)
      b.LDash = RoundUp(static_cast<float>(std::sqrt(S * S + std::sqrt(S * S * S * S + std::pow(12 * M * t * a * n, 2))) /
                                           (t * std::sqrt(2.0) * a * n)),
                        1);
    else
      b.LDash = RoundUp(static_cast<float>(1000.0 * S / (b.TauA * a * n)), 1);
  }
}

}  // namespace hancalc
