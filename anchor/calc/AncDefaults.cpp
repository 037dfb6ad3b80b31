/*
 * Fills a new design case with its defaults and answers, from the case record alone, which Pr
 * value, formulas and angle range apply. The code holds no state of its own: callers pass a
 * typANCINF, and two codes in it, intPrCalcType and intAnteiCalctype, steer most answers. GetPr
 * and SetPr must branch on intPrCalcType alike, since they share the field that the formula
 * selects.
 */
#include "anchor/calc/AncDefaults.h"

namespace basAnchor {

void ClearTendonInfo(std::array<typTENINF, kTendonMax>& tendons, int first) {
  if (first < 0) first = 0;
  for (int i = first; i < kTendonMax; ++i) {
    typTENINF& t = tendons[static_cast<size_t>(i)];
    t.intCode = 0;
    t.intMeCode = 0;
    t.intStaNo = 0;
    t.strAncName.clear();
    t.strStaName.clear();
    t.sngStrsAdh = {0, 0};
    // Differs from the 0 a value-initialised entry holds, so the two do not compare equal.
    t.TeityakuType = -1;
    t.LiftoffIndex = -1;
    t.FixingIndex = -1;
  }
}

}  // namespace basAnchor

namespace ancrules {

void DataInit_DefaultData(typANCINF& AncData) {
  typANCINF w{};  // cleared: zeros, empty texts, False
  w.bytCalType = 1;
  w.bytEffPul = 1;
  w.bytEffClamp = 1;
  w.bytTensType = 1;
  w.bytAngType = 1;
  w.usrCond[0].sngRndUnit = 0.5f;
  w.usrCond[1].sngRndUnit = 0.5f;
  w.sngGrade = vb::kNotEnteredSng;
  w.sngGIncLow = vb::kNotEnteredSng;
  w.sngGIncUpp = vb::kNotEnteredSng;
  w.sngGIncInt = vb::kNotEnteredSng;
  w.sngIncLow = vb::kNotEnteredSng;
  w.sngIncUpp = vb::kNotEnteredSng;
  w.sngIncInt = vb::kNotEnteredSng;
  // intTendonNum is still 0 here, so all 33 entries get their head indexes set to -1.
  basAnchor::ClearTendonInfo(w.usrTENDON, w.intTendonNum);
  w.intAnteiCalctype = 0;
  w.intPrCalcType = 0;
  w.dblFo = 0;
  w.dblPrMinus = 0;
  w.dblnalpha = 0;
  AncData = std::move(w);
}

namespace {

// One decimal, halves away from zero, on the value's decimal form (7 digits
// for a Single, 15 for a Double).
template <class T>
float RoundOneDecimal(T v) {
  // Rounding goes through text: a Double 0.15, slightly below 0.15 in binary, gives "0.2" and so
  // 0.2.
  return vb::CSng(vb::Val(vb::Format(v, "0.0")));
}

// Every non-zero index, negative ones included, maps to 1, so the two-element array is not
// overrun.
size_t UnitSlot(int unitIndex) { return unitIndex == 0 ? 0u : 1u; }

// PFs rule under Fellenius; also the fo rule under Janbu.
bool FelleniusRule(const typANCINF& a) {
  const int p = a.bytEffPul, k = a.bytEffClamp, c = a.bytCalType;
  // With the defaults (c, p and k all 1) this is false; c = 2 would make it true.
  if (a.intPrCalcType == 0) return !(c == 1 || (p == 0 && k == 1));
  return !(p == 1 && k == 0);
}

}  // namespace

float GetPr(const typANCINF& a, int unitIndex) {
  if (a.intPrCalcType == 0) return RoundOneDecimal(a.sngGRest[UnitSlot(unitIndex)]);
  return RoundOneDecimal(a.dblPrMinus);
}

void SetPr(typANCINF& a, float value, int unitIndex) {
  // Stored unrounded: 12.34 stays in the record and GetPr returns 12.3.
  if (a.intPrCalcType != 0)
    a.dblPrMinus = value;
  else
    a.sngGRest[UnitSlot(unitIndex)] = value;
}

bool IsPrTypePlus(const typANCINF& a) { return a.intPrCalcType == 0; }

std::string PrKindLabel(const typANCINF& a) {
  return a.intPrCalcType == 0 ? "抵抗加算" : "滑動減算";
}

std::string GetStringPr(const typANCINF& a, bool isEnable) {
  if (a.intPrCalcType == 1 || isEnable) return "(" + PrKindLabel(a) + ")";
  return "";
}

std::string GetStringAnteiCalc(const typANCINF& a) { return AnteiCalcName(a.intAnteiCalctype); }

std::string AnteiCalcName(int16_t method) {
  switch (method) {
    case 0: return "フェレニウス / 修正フェレニウス式";
    case 1: return "ビショップ式";
    case 2: return "ヤンブ式";
    default: return "";
  }
}

typM2l KusabiRestraintRange() {
  typM2l r;
  r.sngLow = 1.0f;
  r.sngUpp = 3.0f;
  r.intReCal = 0;
  return r;
}

bool isEnabledPFs(const typANCINF& a) {
  const int p = a.bytEffPul, k = a.bytEffClamp, c = a.bytCalType;
  switch (a.intAnteiCalctype) {
    case 0:
      return FelleniusRule(a);
    case 1:
    case 2:
      // When this does not hold, only pull 1 with clamp 0 disables PFs; the default case under
      // method 1 therefore gives true.
      if (a.intPrCalcType == 0 && c != 1) return true;
      return !(p == 1 && k == 0);
    default:
      return false;
  }
}

bool isEnabledFo(const typANCINF& a) {
  return a.intAnteiCalctype == 2 && FelleniusRule(a);
}

IncRange InclinationRange(const typANCINF& a) {
  // Angles pass through unchecked, so a new case returns the not-entered value in all three.
  if (a.bytExtType == 0) return {a.sngGIncLow, a.sngGIncUpp, a.sngGIncInt, a.IsFixTd != 0};
  return {a.sngIncLow, a.sngIncUpp, a.sngIncInt, a.IsFixTd != 0};
}

}  // namespace ancrules
