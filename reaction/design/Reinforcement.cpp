// Reinforcement design: bar sizes in ascending order, for each the fewest
// even number of tension bars that passes the allowable-stress checks of
// the section (modular ratio 15), with stirrups for the shear the concrete
// does not carry.
#include <algorithm>
#include <cmath>

#include "common/geometry/CommonEvent.h"
#include "reaction/design/HanDesign.h"

namespace hancalc {

namespace {

using CommonEvent::RoundDown;
using CommonEvent::RoundUp;

float ReinforcementRU(double x, int n) { return RoundUp(static_cast<float>(x), static_cast<int16_t>(n)); }
float ReinforcementRD(double x, int n) { return RoundDown(static_cast<float>(x), static_cast<int16_t>(n)); }

const basKikaku::typKoIkeiRow& Bar(const basKikaku::KikakuTables& t, int16_t size) {
  static const basKikaku::typKoIkeiRow none{};
  if (size < 1 || static_cast<size_t>(size) >= t.KoIkeiTable.size()) return none;
  return t.KoIkeiTable[static_cast<size_t>(size)];
}

bool IsPlateType(int16_t t) { return t == 2 || t == 4 || t == 24; }

void DesignForces(const typHanInf& h, int beam, const DesignState& st, float& M, float& S) {
  if (h.Type_Danmen != 0 || h.Buntan != 0) {
    M = st.Design.BeamMmax[static_cast<size_t>(beam)];
    S = st.Design.BeamSmax[static_cast<size_t>(beam)];
  } else {
    M = st.Design.GoverningMmax;
    S = st.Design.GoverningSmax;
  }
}

// b, d and h of the section are in cm in gravitational units; the cover,
// the bars, the placement width and the stirrup spacing always in mm.
double MmPerLengthUnit(int16_t unitFlag) { return unitFlag == 1 ? 1.0 : 10.0; }

bool Failed(const typTekkinKekka& r) { return r.IsOut[0] || r.IsOut[1] || (r.IsOut[2] && r.IsOut[4]) || r.IsOut[3]; }

void AllOut(typTekkinKekka& r) { r.IsOut.fill(true); }

// The stirrup design of a section whose shear stress exceeds τca; false
// when it fails.
bool DesignStirrups(typTekkinKekka& r, const typHanInf& h, float S, float b, float d, float hh, float W,
                    float D, float phi, const DesignState& st, const basKikaku::KikakuTables& t) {
  const int16_t u = st.UnitFlag;
  const double f = u == 1 ? 10.0 : 1.0, mm = MmPerLengthUnit(u);
  const CDataStirrupRange& sr = *st.CurStirrupRange;
  const CDataDanmenCommon& common = *st.CurDanmenCommon;
  const double tca = st.Design.AllowTauA, ssa = st.Design.AllowSigmaSa;
  if (!vb::FromBool16(sr.IsSelect)) {
    r.IsOut[4] = true;
    return false;
  }
  r.Sc = h.Type_Sendan == 0 ? RoundHalfUp(tca * b * d * r.j / 2, 1 - u) : RoundHalfUp(tca * b * d / 2, 1 - u);
  r.SDash = RoundHalfUp(1e3 * S - r.Sc, 1 - u);
  if (sr.IndexTekkin < 1 || static_cast<size_t>(sr.IndexTekkin) >= t.KoIkeiTable.size()) {
    r.IsOut[4] = true;
    return false;
  }
  r.StirrupIndex = sr.IndexTekkin;
  const basKikaku::typKoIkeiRow& bar = Bar(t, sr.IndexTekkin);
  r.StirrupArea = static_cast<float>(f * f * bar.As);
  const float phiS = static_cast<float>(bar.Phai);
  if (!CheckTekkinFit(common.MinKaburi, phiS, d * mm, phi, hh * mm, b * mm, W, h.Type_Han, r.n, common.SuiheiAki,
                      D)) {
    r.nw = 0;
    r.IsFit = false;
    return false;
  }
  // With no shear left for the stirrups the spacing is only bounded by MaxLen.
  // The spacing in mm, as its bounds and rounding unit are.
  r.sMax = r.SDash > 0 ? ReinforcementRD(sr.num * r.StirrupArea * ssa * d * r.j / r.SDash * mm, 0)
                       : static_cast<float>(sr.MaxLen);
  r.s = sr.MaxLen < r.sMax ? sr.MaxLen : r.sMax;
  if (common.StirrupMarume > 0) r.s = ReinforcementRD(r.s / common.StirrupMarume, 0) * common.StirrupMarume;
  r.s = RoundHalfUp(r.s, 0);
  r.IsOut[4] = r.s < sr.MinLen;
  r.StirrupAsReq =
      (ssa != 0 && d != 0 && r.j != 0) ? ReinforcementRU(r.s / mm * r.SDash / (ssa * d * r.j), 4 - 2 * u) : 0;
  r.nw = sr.num;
  r.StirrupAs = RoundHalfUp(r.nw * r.StirrupArea, 4 - 2 * u);
  return true;
}

// Shear, bond and stirrups (both checks); true when the section fails.
bool ShearAndBond(typTekkinKekka& r, const typHanInf& h, float S, float b, float d, float hh, float W, float D,
                  float phi, const DesignState& st, const basKikaku::KikakuTables& t) {
  const int16_t u = st.UnitFlag;
  double tau = 1e3 * S / (b * d);
  if (h.Type_SendanOuryoku == 1) tau /= r.j;
  r.Tau = ReinforcementRU(tau, 2 + u);
  r.IsOut[2] = r.Tau > st.Design.AllowTauA;
  double tauO = 1e3 * S / (r.n * r.BarPerimeter * d * r.j);
  if (r.IsOut[2] && vb::FromBool16(st.CurStirrupRange->IsSelect)) tauO /= 2;
  r.TauO = ReinforcementRU(tauO, 2 + u);
  r.IsOut[3] = r.TauO > st.Design.AllowTauOa;
  if (r.IsOut[2]) {
    if (!DesignStirrups(r, h, S, b, d, hh, W, D, phi, st, t)) return true;
  } else {
    r.StirrupIndex = 0;
  }
  return r.IsOut[0] || r.IsOut[1] || r.IsOut[3];
}

// A bar count held within the record's Integer: a damaged size or ratio
// would otherwise be cast out of range.
int32_t ToCount(double n) {
  if (std::isnan(n)) return 0;
  return static_cast<int32_t>(std::clamp(n, static_cast<double>(INT16_MIN), static_cast<double>(INT16_MAX)));
}

// The smallest even number not below x.
int16_t EvenAtLeast(double x) {
  return static_cast<int16_t>(ToCount(2.0 * RoundUp(static_cast<float>(x / 2), 0)));
}

}  // namespace

float PlacementWidth(const typHanInf& h, int i, float phi) {
  if (IsPlateType(h.Type_Han)) return h.DanmenKeijou[1][i];
  if (h.Type_CalcHaitiLen == 0) return h.HaitiLenKeijyou[1][i];
  return h.DanmenKeijou[1][i] - 2 * h.HaitiLenKeijyou[2][i] + phi;
}

int32_t CountLimit(float W, float D, float phi, float a) {
  if (phi + a == 0) return 0;
  const float half = static_cast<float>((W - D) / 2.0 - phi);
  return ToCount(std::floor(2.0 * (half / (static_cast<double>(phi) + a) + 1)));
}

bool CheckTekkinFit(float cover, float phiS, float d, float phi, float hh, float b, float W, int16_t typeHan,
                    int16_t n, float a, float D) {
  if (IsPlateType(typeHan)) {
    const float need = static_cast<float>(2 * phi + (phi + a) * (n - 2) + D + 2 * phiS);
    if (static_cast<float>(b - need) < 0) return false;
  } else {
    if (static_cast<float>((cover + phiS) * 2 + W) > b) return false;
  }
  return static_cast<float>(phi / 2 + d + phiS + cover) <= hh;
}

float CalcTeityakuLen(const typHanInf& h, float phi) {
  const double sa = h.Kyoyou[1][6], toa = h.Kyoyou[1][5];
  if (toa == 0) return 0;
  const double v = vb::CDbl(vb::Format(sa * phi / (4 * toa), "0.000"));
  return ReinforcementRU(v, 0);
}

bool CheckSingleStress(typTekkinKekka& r, const typHanInf& h, float M, float S, float b, float d, float hh,
                       int16_t step, float W, float D, const DesignState& st, const basKikaku::KikakuTables& t) {
  const int16_t u = st.UnitFlag;
  const double f = u == 1 ? 10.0 : 1.0, mm = MmPerLengthUnit(u);
  const basKikaku::typKoIkeiRow& bar = Bar(t, r.YobikeiIndex);
  const float phi = static_cast<float>(bar.Phai);
  const CDataDanmenCommon& common = *st.CurDanmenCommon;
  if (!CheckTekkinFit(common.MinKaburi, 0, d * mm, phi, hh * mm, b * mm, W, h.Type_Han, r.n, common.SuiheiAki, D)) {
    r.IsFit = false;
    r.n = static_cast<int16_t>(r.n - step);
    return true;
  }
  r.BarArea = static_cast<float>(f * f * bar.As);
  r.BarPerimeter = static_cast<float>(f * bar.Perimeter);
  r.TekkinAs = RoundHalfUp(static_cast<double>(r.n) * r.BarArea, 3 - 2 * u);
  r.Ratio1 = RoundHalfUp(r.TekkinAs / b, 4);
  const double p = r.Ratio2 = RoundHalfUp(r.Ratio1 / d, 4);
  r.k = RoundHalfUp(std::sqrt((15 * p) * (15 * p) + 30 * p) - 15 * p, 3);
  r.j = RoundHalfUp(1 - r.k / 3.0, 3);
  if (p <= 0) return true;
  r.SigmaRatio = RoundHalfUp(r.k / (2 * p), 2);
  r.SigmaS = ReinforcementRU(f * 1e5 * M / (r.TekkinAs * r.j * d), 1);
  r.IsOut[0] = r.SigmaS > st.Design.AllowSigmaSa;
  r.SigmaC = r.SigmaRatio != 0 ? ReinforcementRU(r.SigmaS / r.SigmaRatio, 1 + u) : 0;
  r.IsOut[1] = r.SigmaC > st.Design.AllowSigmaCa;
  return ShearAndBond(r, h, S, b, d, hh, W, D, phi, st, t);
}

bool CheckDoubleStress(typTekkinKekka& r, const typHanInf& h, float M, float S, float b, float d, float dc,
                       float hh, int16_t step, float W, float D, const DesignState& st,
                       const basKikaku::KikakuTables& t) {
  const int16_t u = st.UnitFlag;
  const double f = u == 1 ? 10.0 : 1.0, mm = MmPerLengthUnit(u);
  const basKikaku::typKoIkeiRow& bar = Bar(t, r.YobikeiIndex);
  const float phi = static_cast<float>(bar.Phai);
  const CDataDanmenCommon& common = *st.CurDanmenCommon;
  if (!CheckTekkinFit(common.MinKaburi, 0, d * mm, phi, hh * mm, b * mm, W, h.Type_Han, r.n, common.SuiheiAki, D)) {
    r.IsFit = false;
    r.n = static_cast<int16_t>(r.n - step);
    r.nC = static_cast<int16_t>(r.nC - step);
    return true;
  }
  r.BarPerimeter = static_cast<float>(f * bar.Perimeter);
  r.TekkinAs = RoundHalfUp(static_cast<double>(r.n) * r.BarArea, 3 - 2 * u);
  r.BarPerimeterC = static_cast<float>(f * Bar(t, r.YobikeiIndexC).Perimeter);
  r.TekkinAsC = RoundHalfUp(static_cast<double>(r.nC) * r.BarAreaC, 3 - 2 * u);
  const double p = r.Ratio1 = RoundHalfUp(r.TekkinAs / (b * d), 4);
  const double pc = r.Ratio2 = RoundHalfUp(r.TekkinAsC / (b * d), 4);
  const double dd = dc / d;
  r.k = RoundHalfUp(std::sqrt(225 * (p + pc) * (p + pc) + 30 * (p + pc * dd)) - 15 * (p + pc), 3);
  r.j = RoundHalfUp(1 - r.k / 3.0, 3);
  r.x = RoundHalfUp(r.k * d, 2 - u);
  if (pc <= 0 || r.k <= 0) return true;
  const double k = r.k;
  r.SigmaC = ReinforcementRU(f * 1e5 * M / (b * d * d * (k * r.j / 2 + 15 * pc * (k - dd) * (1 - dd) / k)), 1 + u);
  r.IsOut[1] = r.SigmaC > st.Design.AllowSigmaCa;
  r.SigmaS = ReinforcementRU(15 * (1 - k) * r.SigmaC / k, 1);
  r.SigmaSC = ReinforcementRU(15 * r.SigmaC * (1 - dc / (k * d)), 1 + u);
  r.IsOut[0] = r.SigmaS > st.Design.AllowSigmaSa;
  return ShearAndBond(r, h, S, b, d, hh, W, D, phi, st, t);
}

bool DesignSingleTekkin(const typHanInf& h, int beam, int16_t size, float b, float d, float hh, DesignState& st,
                        const basKikaku::KikakuTables& t) {
  typTekkinKekka& r = st.TekkinKekka[static_cast<size_t>(beam + 1)][static_cast<size_t>(size)];
  r.IsFit = true;
  float M = 0, S = 0;
  DesignForces(h, beam, st, M, S);
  const float phi = static_cast<float>(Bar(t, r.YobikeiIndex).Phai);
  const float W = PlacementWidth(h, beam + 1, phi);
  const float D = st.AncNukikei;
  int32_t nMax = CountLimit(W, D, phi, st.CurDanmenCommon->SuiheiAki);
  const int16_t maxNum = st.CurTekkinRange->MaxNum;
  if (maxNum != vb::kNotEnteredInt) nMax = std::min<int32_t>(nMax, maxNum);
  r.nMax = static_cast<int16_t>(std::clamp<int32_t>(nMax, INT16_MIN, INT16_MAX));
  if (r.n != 0) {
    r.IsFit = !CheckSingleStress(r, h, M, S, b, d, hh, 0, W, D, st, t);
  } else if (nMax < 2) {
    AllOut(r);
    r.n = 0;
    r.TekkinAs = r.SigmaS = r.StirrupAs = r.SigmaC = r.Tau = r.TauO = 0;
    r.StirrupIndex = 0;
  } else {
    for (int32_t n = 2; n <= nMax; n += 2) {
      r.n = static_cast<int16_t>(n);
      if (!CheckSingleStress(r, h, M, S, b, d, hh, 2, W, D, st, t)) break;
    }
  }
  const bool verdict = r.IsFit && !Failed(r);
  AutoDesignResultRec& ar = st.AutoDesignResult;
  if (!ar.HanOK && !Failed(r)) {
    ar.HanOK = r.IsFit;
    const basKikaku::typKoIkeiRow& main = Bar(t, r.YobikeiIndex);
    ar.Bars = main.Yobikei;
    ar.BarCnt = r.n;
    ar.BarKei = static_cast<float>(main.Phai);
    ar.BarAs = r.TekkinAs;
    if (r.StirrupIndex != 0) {
      const basKikaku::typKoIkeiRow& sb = Bar(t, r.StirrupIndex);
      ar.Stirrup = sb.Yobikei;
      ar.StirrupSpc = vb::CInt(r.s);
      ar.StirrupKei = static_cast<float>(sb.Phai);
      ar.StirrupAs = r.StirrupAs;
    } else {
      ar.Stirrup.clear();
      ar.StirrupSpc = 0;
      ar.StirrupKei = 0;
    }
  }
  r.Phai = phi;
  r.TeityakuLen = CalcTeityakuLen(h, phi);
  return verdict;
}

bool DesignDoubleTekkin(const typHanInf& h, int beam, int16_t size, float b, float d, float dc, float hh,
                        DesignState& st, const basKikaku::KikakuTables& t) {
  typTekkinKekka& r = st.TekkinKekka[static_cast<size_t>(beam + 1)][static_cast<size_t>(size)];
  const int16_t u = st.UnitFlag;
  const double f = u == 1 ? 10.0 : 1.0;
  r.IsFit = true;
  float M = 0, S = 0;
  DesignForces(h, beam, st, M, S);
  const float phi = static_cast<float>(Bar(t, r.YobikeiIndex).Phai);
  const float phiC = static_cast<float>(Bar(t, r.YobikeiIndexC).Phai);
  const float W = PlacementWidth(h, beam + 1, phi);
  const float Wc = PlacementWidth(h, beam + 1, phiC);
  const float D = st.AncNukikei;
  const float a = st.CurDanmenCommon->SuiheiAki;
  int32_t nMax = CountLimit(W, D, phi, a);
  int32_t nMaxC = CountLimit(Wc, D, phiC, a);
  r.BarArea = static_cast<float>(f * f * Bar(t, r.YobikeiIndex).As);
  r.BarAreaC = static_cast<float>(f * f * Bar(t, r.YobikeiIndexC).As);
  const double ratio = h.TekkinHi;
  auto paired = [&](int32_t L) {
    return r.BarAreaC != 0 ? EvenAtLeast(ratio * L * r.BarArea / r.BarAreaC) : int16_t{0};
  };
  const float wMax = std::max(W, Wc);
  auto clearAll = [&] {
    AllOut(r);
    r.n = r.nC = 0;
    r.TekkinAs = r.SigmaS = r.TekkinAsC = r.SigmaSC = r.StirrupAs = r.SigmaC = r.Tau = r.TauO = 0;
    r.StirrupIndex = 0;
  };
  if (r.n == 0 && r.nC == 0) {
    const int16_t maxNum = st.CurTekkinRange->MaxNum;
    if (maxNum != vb::kNotEnteredInt) {
      nMax = std::min<int32_t>(nMax, maxNum);
      nMaxC = std::min<int32_t>(nMaxC, maxNum);
    }
    const double X = r.BarAreaC != 0 ? std::floor(ratio * nMax * r.BarArea / r.BarAreaC) : 0;
    const int32_t G = X > nMaxC && ratio * r.BarArea != 0
                          ? static_cast<int32_t>(std::floor(nMaxC * r.BarAreaC / (ratio * r.BarArea)))
                          : nMax;
    if (nMax < 2 || nMaxC < 2 || G < 2) {
      // No tension count whose compression bars fit: nothing can pass.
      clearAll();
    } else {
      r.n = static_cast<int16_t>(G);
      r.nC = paired(G);
      for (int32_t L = 2; L <= G; L += 2) {
        r.n = static_cast<int16_t>(L);
        r.nC = paired(L);
        if (!CheckDoubleStress(r, h, M, S, b, d, dc, hh, 2, wMax, D, st, t)) break;
      }
    }
  } else {
    if (r.nC == 0) r.nC = paired(r.n);
    if (r.n == 0 && ratio * r.BarArea != 0) r.n = EvenAtLeast(r.nC * r.BarAreaC / (ratio * r.BarArea));
    CheckDoubleStress(r, h, M, S, b, d, dc, hh, 0, wMax, D, st, t);
  }
  // The paired count rounds up to even while the limit of the search
  // truncates: compression bars beyond their own limit do not fit.
  r.nMaxC = static_cast<int16_t>(std::clamp<int32_t>(nMaxC, INT16_MIN, INT16_MAX));
  if (r.nC > nMaxC) r.IsFit = false;
  r.Phai = phi;
  r.TeityakuLen = CalcTeityakuLen(h, phi);
  // Bars that do not fit fail, as in the singly reinforced design.
  return r.IsFit && !Failed(r);
}

int16_t GetBeamCalcMode(const typHanInf& h) {
  if (h.Buntan == 0 && h.Type_Danmen == 1) return 2;
  if (h.Buntan == 2) return 1;
  return 0;
}

void DesignBeam(const typHanInf& h, int beam, DesignState& st, const basKikaku::KikakuTables& t) {
  const CDataTekkinRange& range = *st.CurTekkinRange;
  const DesignValues& v = st.Design;
  const size_t bi = static_cast<size_t>(beam);
  for (int16_t s = 1; s <= basKikaku::kKoIkeiRows; ++s) {
    if (s < range.IndexMin || s > range.IndexMax || !Bar(t, s).IsUse) continue;
    typTekkinKekka& r = st.TekkinKekka[bi + 1][static_cast<size_t>(s)];
    if (r.YobikeiIndex == 0) r.YobikeiIndex = s;
    if (r.YobikeiIndexC == 0) r.YobikeiIndexC = s;
    if (IsUniversal(h.Type_Han)) {
      DesignSingleTekkin(h, beam, s, v.BeamB[bi], v.BeamD[bi], v.BeamH[bi], st, t);
    } else if (v.BeamB[bi] == 0) {
      continue;
    } else if (h.Type_Haikin == 0) {
      DesignSingleTekkin(h, beam, s, v.BeamB[bi], v.BeamD[bi], v.BeamH[bi], st, t);
    } else {
      DesignDoubleTekkin(h, beam, s, v.BeamB[bi], v.BeamD[bi], v.BeamDc[bi], v.BeamH[bi], st, t);
    }
  }
}

void AutoDesignTekkin(const typHanInf& h, DesignState& st, const basKikaku::KikakuTables& t) {
  for (auto& beam : st.TekkinKekka) beam.fill(typTekkinKekka{});
  SetMaxResults(h, st);
  if (h.Type_Han <= 1 && h.WakuCalcType == 0) {
    if (st.LimitStateCheck) st.LimitStateCheck(h, st);
    return;
  }
  const int16_t m = GetBeamCalcMode(h);
  if (m != 1) DesignBeam(h, 0, st, t);
  if (m != 0) DesignBeam(h, 1, st, t);
}

}  // namespace hancalc
