// The ZIVOV check of one combination of RC plate, base plate, lower sole
// plate and bars, and the automatic choice of that combination.
#include <cmath>
#include <initializer_list>

#include "common/geometry/CommonEvent.h"
#include "reaction/design/HanAuto.h"

namespace hancalc {

namespace {

using CommonEvent::RoundUp;

float ZivovRU(double x, int n) { return RoundUp(static_cast<float>(x), static_cast<int16_t>(n)); }

std::string FirstChars(const std::string& s, size_t n) { return s.substr(0, std::min(n, s.size())); }

}  // namespace

// Everything here is in mm. An RC plate of 1800 on a base plate of 400 gives (1800 - 400 - 400) /
// 2 = 500.
float CalcOverhang(float Lrc, float Bbp) { return (Lrc - Bbp - 80 - 320) / 2; }

// Turns an overhang in mm into the range of bar counts to try. Both ends are even, so a caller
// stepping by 2 meets even counts alone. An overhang of 500 gives 2 x 2 + 4 = 8 up to 2 x 3 + 4 =
// 10. Below the upper bound the larger count stays near 32004, within 16 bits.
bool CalcTekkinNum(float x, int16_t& nMin, int16_t& nMax) {
  // An overhang that is no number, or one whose counts would leave the
  // Integer (no plate is that large), has no count either.
  if (!(x > 50) || !(x < 3.2e6f)) {
    nMin = nMax = 0;
    return false;
  }
  if (x <= 100) {
    nMin = nMax = 4;
    return true;
  }
  nMin = static_cast<int16_t>(2 * RoundUp(x / 300, 0) + 4);
  nMax = static_cast<int16_t>(2 * RoundUp(x / 200, 0) + 4);
  return true;
}

// The name keeps the two leading digits of each size in mm: "1800" and "400" give RC-1840.
std::string GetRCPlateName(const std::string& side, const std::string& thickness) {
  return "RC-" + FirstChars(side, 2) + FirstChars(thickness, 2);
}

// The thickness goes in whole, unlike the side: "400" and "25" give BP4025.
std::string GetBasePlateName(const std::string& side, const std::string& thickness) {
  return "BP" + FirstChars(side, 2) + thickness;
}

namespace {

bool Finite(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// Steps 4 to 13 of the check on the geometry in r; false when a divisor
// comes out 0 (the combination cannot be worked out).
bool WorkOutZivov(typZivovResult& r, int16_t n, typHanInf& h, ZivovState& z, int S, double a, double U) {
  // S is 1 in SI and 0 in gravitational units. It sets the decimals kept and the unit factors
  // below. Each rounded result feeds the next formula, so the order and the digits of the steps
  // affect the final figures.
  const double Ld = r.RC_L, d = r.RC_d, ub = r.BP_u, tb = r.BP_t;
  const double Td = h.HoseiAnchor, Tt = h.G_TL;
  auto& NG = z.ZivovNG;

  r.ARC = RoundHalfUp(Ld * Ld, 2);
  if (r.ARC == 0) return false;
  r.q = ZivovRU(Td / r.ARC, 1 - S);
  // The ground bearing counts when its check is switched on; a pressure equal to the allowable
  // value passes.
  NG[0] = vb::FromBool16(h.IsSiji) && r.q > h.Siji;
  r.w = RoundHalfUp(Td / Ld, 3 - S);
  r.MmaxRC = RoundHalfUp(static_cast<double>(r.RC_over) * r.RC_over * r.w / 2, 3 - S);
  r.SmaxRC = RoundHalfUp(static_cast<double>(r.w) * r.RC_over, 3 - S);

  // The lower plate carries Tt, the share of the load in G_TL, while the RC plate above was worked
  // with the full Td.
  r.Asp = RoundHalfUp(ub * ub, 3);
  if (r.Asp == 0) return false;
  r.qt = ZivovRU(Tt / r.Asp, 1 - S);
  NG[5] = r.qt > h.G_Jiban;
  r.wt = RoundHalfUp(Tt / ub, 3 - S);
  r.Mmaxsp = RoundHalfUp(static_cast<double>(r.BP_over) * r.BP_over * r.wt / 2, 3 - S);
  r.Smaxsp = RoundHalfUp(static_cast<double>(r.wt) * r.BP_over, 3 - S);
  if (S == 1) {
    // Lengths are in m, so the factor 1000 brings kN·m over m3 to N/mm2; the other branch divides
    // by 10 to get from tf·m to kgf/cm2.
    r.SigmaS1 = ZivovRU(6 * r.Mmaxsp / (ub * tb * tb * 1000), 1);
    r.TauS1 = ZivovRU(r.Smaxsp / (ub * tb * 1000), 2);
  } else {
    r.SigmaS1 = ZivovRU(6 * r.Mmaxsp / (10 * ub * tb * tb), 1);
    r.TauS1 = ZivovRU(r.Smaxsp / (10 * ub * tb), 1);
  }
  const double sa = h.Kyoyou[1][6];
  // The required steel area takes the lever arm as 7/8 d, because j is worked out further down and
  // needs the bars chosen.
  r.AsReq = ZivovRU(1e3 * r.MmaxRC / (sa * 7 / 8 * d), S == 1 ? 1 : 3);
  NG[6] = r.SigmaS1 > h.G_Ouryokudo[1][1];
  NG[7] = r.TauS1 > h.G_Ouryokudo[2][1];

  r.AuxSpc = 0;
  r.n = n;
  r.As = RoundHalfUp(a * n, 3 - 2 * S);
  h.G_Tekkin[1] = r.As;
  if (n != 0) {
    // As is in mm2 in SI and in cm2 otherwise, hence 10^6 or 10^4 per m2. A ratio that rounds to 0
    // at four decimals ends the check, since kp divides by it.
    r.p = RoundHalfUp(r.As / (std::pow(10.0, 2 * S + 4) * Ld * d), 4);
    const double p = r.p;
    if (p == 0) return false;
    // Neutral axis ratio of a singly reinforced section with a modular ratio of 15. For p = 0.005:
    // k = 0.319, j = 0.894 and kp = 0.319 / 0.01 = 31.9.
    r.k = RoundHalfUp(std::sqrt((15 * p) * (15 * p) + 30 * p) - 15 * p, 3);
    r.j = RoundHalfUp(1 - r.k / 3.0, 3);
    r.kp = RoundHalfUp(r.k / (2 * p), 2);
    if (r.kp == 0 || r.j == 0) return false;
    r.SigmaS = ZivovRU(1e3 * r.MmaxRC / (r.As * r.j * d), 1);
    NG[1] = r.SigmaS > sa;
    r.SigmaC = ZivovRU(r.SigmaS / r.kp, S + 1);
    NG[2] = r.SigmaC > h.Kyoyou[1][2];
    double tau = S == 1 ? r.SmaxRC / (1e3 * Ld * d) : r.SmaxRC / (10 * Ld * d);
    // With this setting the shear stress is taken over the lever arm j d instead of the full depth
    // d.
    if (h.Type_SendanOuryoku == 1) tau /= r.j;
    r.Tau = ZivovRU(tau, S == 1 ? 3 : 2);
    NG[3] = r.Tau > h.Kyoyou[1][3];
    const double bond = U * n * d * r.j;
    r.TauO = S == 1 ? ZivovRU(r.SmaxRC / bond, 3) : ZivovRU(10 * r.SmaxRC / bond, 2);
    NG[4] = r.TauO > h.Kyoyou[1][5];
  } else {
    // Without bars there is no section to work out: the stresses are zeroed and these flags
    // raised, while flags 0 and 5 keep the results of their bearing comparisons.
    r.SigmaS = r.SigmaC = r.Tau = r.TauO = r.Aux1 = r.Aux2 = r.AuxSpc = 0;
    r.AuxNum = 0;
    for (int i : {1, 2, 3, 4, 6, 7}) NG[static_cast<size_t>(i)] = true;
  }
  h.G_Space[1] = r.AuxSpc;
  return true;
}

// A NaN compares false with every limit and would leave its flag clear, so the results are tested
// as well as the input.
bool ResultFinite(const typZivovResult& r) {
  return Finite({r.ARC, r.q, r.w, r.MmaxRC, r.SmaxRC, r.AsReq, r.As, r.p, r.k, r.j, r.kp, r.SigmaS, r.SigmaC, r.Tau,
                 r.TauO, r.Asp, r.qt, r.wt, r.Mmaxsp, r.Smaxsp, r.SigmaS1, r.TauS1});
}

}  // namespace

// Takes the sizes in mm and checks one combination. It overwrites the flags, ZivovResult[1] and
// parts of h on each call, so a caller trying several must save what it needs before the next one.
// True means that flags 0 to 8 are clear and an anchor force is set.
bool CalcZivov(float L, float hRC, float u, float t, float ks, int16_t n, typHanInf& h, const typHan2Inf& h2,
               ZivovState& z, int16_t unitFlag, const basKikaku::KikakuTables& tables) {
  const int S = unitFlag == 1 ? 1 : 0;
  const double f = S == 1 ? 10.0 : 1.0;
  for (int i = 0; i <= 9; ++i) z.ZivovNG[static_cast<size_t>(i)] = false;
  z.Refused = false;
  typZivovResult& r = z.ZivovResult[1];
  // A missing row leaves the defaults, and without a positive area and perimeter the combination
  // is refused below.
  const basKikaku::typKoIkeiRow d16 = tables.KoIkeiTable.size() > 3 ? tables.KoIkeiTable[3] : basKikaku::typKoIkeiRow{};
  const double phi = d16.Phai;
  const double a = f * f * d16.As, U = f * d16.Perimeter;

  r.RC_L = L / 1000;
  r.RC_h = hRC / 1000;
  // Effective depth in m. With hRC 400, cover 70 and a 16 mm bar it is 0.330 when dType is set,
  // otherwise 0.314.
  const double dRaw = h2.Zivov_dType != 0 ? (hRC - h2.Zivov_c) / 1000 : (hRC - h2.Zivov_c - phi) / 1000;
  // A depth beyond the format is whole already (and refused below).
  r.RC_d = std::fabs(dRaw) < 1e13 ? static_cast<float>(vb::CDbl(vb::Format(dRaw, "0.000"))) : static_cast<float>(dRaw);
  r.BP_u = u / 1000;
  r.BP_t = t / 1000;
  r.KS_b = ks / 1000;
  r.KS_b2 = (ks / 2) / 1000;
  // Both overhangs are cantilevers: the RC plate beyond the base plate edge, and the base plate
  // beyond the edge of the member of width ks at its centre.
  r.RC_over = (r.RC_L - r.BP_u) / 2;
  r.BP_over = r.BP_u / 2 - r.KS_b2;
  if (r.RC_L == 0 || r.RC_h == 0) return false;

  // What the check reads, as numbers it can work with: the divisors
  // positive, the allowable values numbers (a comparison with NaN passes).
  const bool siji = vb::FromBool16(h.IsSiji);
  bool usable = Finite({L, hRC, u, t, ks, h.HoseiAnchor, h.G_TL, h2.Zivov_c, phi, a, U, h.Kyoyou[1][2], h.Kyoyou[1][3],
                        h.Kyoyou[1][5], h.Kyoyou[1][6], h.G_Jiban, h.G_Ouryokudo[1][1], h.G_Ouryokudo[2][1],
                        siji ? h.Siji : 0.0f, r.RC_d}) &&
                L > 0 && hRC > 0 && u > 0 && t > 0 && ks >= 0 && n >= 0 && r.RC_d > 0 && a > 0 && U > 0 &&
                h.Kyoyou[1][6] > 0;
  if (usable) {
    try {
      usable = WorkOutZivov(r, n, h, z, S, a, U) && ResultFinite(r);
    } catch (const vb::VbError&) {
      usable = false;  // a result beyond the rounding
    }
  }
  if (!usable) {
    // Refused tells a combination that could not be worked out from one that was worked out and
    // failed. Partial results are wiped, also those already written to h.
    z.Refused = true;
    r = typZivovResult{};
    h.G_Tekkin[1] = 0;
    h.G_Space[1] = 0;
    for (int i = 0; i <= 7; ++i) z.ZivovNG[static_cast<size_t>(i)] = true;
    return false;
  }
  // Without an anchor force the stresses and flags stay available, but the automatic record is
  // left untouched.
  if (z.HanAutoG.AnchorPow == 0) return false;
  bool ok = true;
  for (int i = 0; i <= 8; ++i) ok = ok && !z.ZivovNG[static_cast<size_t>(i)];
  // The record is filled even when a flag is raised; the verdict on the combination is the return
  // value.
  typHanAutoG& g = z.HanAutoG;
  g.HanOK = vb::vbTrue;
  g.HanIndex = 1;
  g.HanHaba = r.RC_L;
  g.HanTakasa = r.RC_h;
  g.Bars = "D16";
  g.BarCnt = n;
  g.Stirrup.clear();
  g.StirrupSpc = 0;
  return ok;
}

void AutoDesignZivov(typHanInf& h, const typHan2Inf& h2, ZivovState& z, int16_t unitFlag,
                     const basKikaku::KikakuTables& t) {
  typHanAutoG& g = z.HanAutoG;
  h.SekkeiAnchor = g.AnchorPow;
  const bool force = TakeDesignForce(h, unitFlag);
  // The share is a Double, the product made a Single once.
  h.G_TL = static_cast<float>((h.G_TL_X != 0 ? h.G_TL_X / 100.0 : 1.0) * h.HoseiAnchor);
  if (!force) {
    g.HanOK = vb::vbFalse;
    return;
  }

  // The side the ground bearing needs; without a positive bearing capacity
  // there is nothing to size the plate by.
  float x = 0;
  if (vb::FromBool16(h.IsSiji)) {
    if (!(h.Siji > 0) || h.SekkeiAnchor < 0) {
      g.HanOK = vb::vbFalse;
      return;
    }
    // Side of a square in m: 500 kN on 200 kN/m2 gives 1.58, rounded up to 1.6.
    const double side = std::sqrt(h.SekkeiAnchor / h.Siji);
    // No plate is that large (and the rounding would not take it).
    if (!(side < 1e6)) {
      g.HanOK = vb::vbFalse;
      return;
    }
    x = RoundUp(static_cast<float>(side), 1);
  } else {
    x = t.RCPlateTable.size() > 1 ? t.RCPlateTable[1].Henchou / 1000 : 0.0f;
  }
  // The needed side must fit at least one of the two given sizes, and is compared before x is
  // replaced by the larger of them. A need of 1.6 against 1.5 and 1.8 continues with 1.8.
  const bool small = CommonEvent::CompareReal(x, "<=", g.value[1]) || CommonEvent::CompareReal(x, "<=", g.value[2]);
  x = std::max(g.value[1], g.value[2]);
  // A trial size that is no number, or beyond any plate, finds no RC row.
  if (!small || !(x < 1e6f)) {
    g.HanOK = vb::vbFalse;
    return;
  }

  // Rounding to whole mm removes the Single's error: 1.6 times 1000 comes out slightly above 1600
  // and would miss a row of exactly 1600.
  const double sideMm = vb::CDbl(vb::Format(static_cast<double>(x) * 1000, "0"));
  const basKikaku::typRCPlateRow* rc = nullptr;
  // Rows count from 1, and the first one large enough is taken, so the result depends on the order
  // of the table.
  for (size_t i = 1; i < t.RCPlateTable.size() && !rc; ++i)
    if (t.RCPlateTable[i].Henchou >= sideMm) rc = &t.RCPlateTable[i];
  // The type counts from 0 and the table rows from 1. The test for a negative type must stay ahead
  // of the lookup.
  const size_t ksRow = static_cast<size_t>(h.G_Type_Saku) + 1;
  const basKikaku::typKabuShikiitaRow ks =
      h.G_Type_Saku >= 0 && ksRow < t.KabuShikiitaTable.size() ? t.KabuShikiitaTable[ksRow] : basKikaku::typKabuShikiitaRow{};

  bool chosen = false;
  float rcT = 0, bpB = 0, bpT = 0, dEff = 0;
  if (rc) {
    // The first combination that passes wins. The bar count varies fastest, then the base plate
    // thickness, the RC thickness and last the base plate side; sides 400 to 800 are rows 1 to 5.
    for (int j = 400; j <= 800 && !chosen; j += 100) {
      const size_t p = static_cast<size_t>((j - 300) / 100);
      int16_t nMin = 0, nMax = 0;
      if (!CalcTekkinNum(CalcOverhang(rc->Henchou, static_cast<float>(j)), nMin, nMax)) continue;
      if (p >= t.BasePlateTable.size()) break;
      const basKikaku::typBasePlateRow& bp = t.BasePlateTable[p];
      for (int th = 300; th <= 600 && !chosen; th += 100)
        for (int m = 1; m <= 3 && !chosen; ++m)
          for (int16_t n = nMin; n <= nMax && !chosen; n = static_cast<int16_t>(n + 2))
            if (CalcZivov(x * 1000, static_cast<float>(th), static_cast<float>(j), bp.Atusa[static_cast<size_t>(m)],
                          ks.Henchou, n, h, h2, z, unitFlag, t)) {
              chosen = true;
              rcT = th / 1000.0f;
              bpB = bp.Henchou / 1000;
              bpT = bp.Atusa[static_cast<size_t>(m)] / 1000;
              // Kept from the passing trial, whose result holds the depth in m.
              dEff = z.ZivovResult[1].RC_d;
              h.G_TekkinNum = vb::CStr(static_cast<int32_t>(n));
            }
    }
  }
  g.HanHaba = x;
  g.HanTakasa = rcT;
  g.BasePlateHaba = bpB;
  g.BasePlateAtusa = bpT;
  // Going through text turns the Single into its short decimal before the multiplication, so 1.8
  // gives 1800 and not 1799.99995, whose digits would spoil the name.
  g.RC = GetRCPlateName(vb::CStr(vb::CDbl(vb::CStr(x)) * 1000), vb::CStr(rcT * 1000.0f));
  g.RC_B = x;
  g.RC_t = rcT;
  g.BP = GetBasePlateName(vb::CStr(bpB * 1000.0f), vb::CStr(bpT * 1000.0f));
  g.BP_B = bpB;
  g.BP_t = bpT;
  g.KS = chosen ? ks.Yobina : std::string();
  g.KS_b = chosen ? ks.Henchou : 0;
  g.KS_t = chosen ? ks.Atusa : 0;
  g.d = dEff;
  g.BarKei = t.KoIkeiTable.size() > 3 ? static_cast<float>(t.KoIkeiTable[3].Phai) : 0.0f;
  g.BarCnt = h.G_TekkinNum.empty() ? int16_t{0} : vb::CInt(vb::CDbl(h.G_TekkinNum));
  // Replaces the value CalcZivov left during the trials. The thickness and base plate sizes stay 0
  // unless a combination was chosen, so this is false when none passed.
  g.HanOK = vb::ToBool16(g.HanHaba != 0 && g.HanTakasa != 0 && g.BasePlateHaba != 0 && g.BasePlateAtusa != 0);
  g.AnchorPowHosei = h.HoseiAnchor;
}

}  // namespace hancalc
