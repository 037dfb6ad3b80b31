/*
 * Checks steel sections for a pair of wale beams and lists the ones the user may choose from.
 * ListWaleSections takes each marked section of the table through CheckWaleSection, which settles
 * the eccentricities, splits the anchor force between the members, forms the section values and
 * compares stresses with the allowables passed in. Intermediate values are rounded and the rounded
 * values feed the next step, so moving a rounding changes the results. Each section gets a fresh
 * row, and nothing carries over from one to the next.
 */
#include "reaction/wale/core/WaleCalc.h"

#include <algorithm>
#include <cmath>

#include "reaction/wale/core/WaleRound.h"

namespace walecalc {

namespace {

float Larger(float x, float y) { return x > y ? x : y; }

}  // namespace

Allowables WaleAllowables(const typHanInf& h, const basKikaku::KikakuTables& t, int16_t unitFlag) {
  Allowables a;
  // The zeros returned here would make any stress of 0 or more OUT, so a caller has to look at set
  // before using them.
  if (unitFlag != 1) return a;
  const auto& table = h.KH_KouzaiType == 0 ? t.KozaiSS400Table : t.KozaiSS490Table;
  const size_t col = h.KH_Kyoyou == 0 ? 2 : 3;  // SI long term, SI short term
  a.SigmaSa = static_cast<float>(table[1].v[col]);
  a.TauSa = static_cast<float>(table[2].v[col]);
  a.set = true;
  return a;
}

// Index 0 is the span moment and index 1 the moment of the longer overhang. The spans count
// matters only for index 0.
float CalcWaleMoment(int index, int spans, float w, float l, float ll, float lr) {
  const double a = Larger(ll, lr), b = ll > lr ? lr : ll;
  const double W = w, L = l;
  if (index == 1) return static_cast<float>(W * a * a / 2);
  switch (spans) {
    // Reduces the span moment by the effect of both overhangs. With w = 10 and l = 4 it gives 20
    // without overhangs and 15 with 1 on each side.
    case 1: return static_cast<float>(W * ((L + a) * (L + a) - b * b) * ((L - a) * (L - a) - b * b) / (8 * L * L));
    // From two spans on, a fixed coefficient is used and the overhangs do not enter.
    case 2: return static_cast<float>(W * L * L / 8);
    case 3: return static_cast<float>(W * L * L / 10);
    default: return static_cast<float>(W * L * L / 9);
  }
}

// The index runs opposite to CalcWaleMoment: here 0 is the overhang and 1 the span. Entries with
// the same index in the M and S arrays therefore belong to different places on the beam.
float CalcWaleShear(int index, int spans, float w, float l, float ll, float lr) {
  const double a = Larger(ll, lr), b = ll > lr ? lr : ll;
  const double W = w, L = l;
  if (index == 0) return static_cast<float>(W * a);
  switch (spans) {
    // Unequal overhangs raise the shear beside the longer one: w = 10, l = 4 and overhangs 2 and 1
    // give 23.75 instead of 20. Equal ones reduce to w*l/2.
    case 1: return static_cast<float>(ll == lr ? W * L / 2 : W * (L * L + a * a - b * b) / (2 * L));
    case 2: return static_cast<float>(5 * W * L / 8);
    case 3: return static_cast<float>(3 * W * L / 5);
    default: return static_cast<float>(17 * W * L / 28);
  }
}

// d2 is the sideways run of the inclined anchor over the height H, and d1 half of the gap that
// remains. H = 300, alfa = 30 and d3 = 200 give d2 = 173 and d1 = 13.5; an H-beam with B = 300
// then has L = 500, n = 164 and m = 336.
void CalcEccentricity(bool channel, float H, float B, float t1, float d3, float alfa, WaleResult& r) {
  const float rad = static_cast<float>(alfa * kPi / 180);
  r.d2 = RoundHalfUp(static_cast<double>(H) * std::tan(static_cast<double>(rad)), 0);
  r.d1 = RoundHalfUp((static_cast<double>(d3) - r.d2) / 2, 1);
  if (!channel) {
    r.L = d3 + B;
    r.n = FmtBackSng(static_cast<double>(B) / 2 + r.d1, "0");
  } else {
    // For a channel the thickness t1 takes the place of the width B.
    r.L = FmtBackSng(static_cast<double>(d3) + t1, "0");
    r.n = FmtBackSng(static_cast<double>(t1) / 2 + r.d1, "0");
  }
  // Taken as the remainder, so n and m still add up to L after n was rounded.
  r.m = r.L - r.n;
}

void CalcWaleLoads(const typHanInf& h, const typHan2Inf& h2, float pU, float pL, int16_t unitFlag,
                   WaleResult& r, WaleForces& f) {
  const int g = unitFlag == 1 ? 2 : 3;
  const double alpha = h.KH_alfa * kPi / 180;
  const float Th = RoundHalfUp(h.KH_Td * std::cos(alpha), g);
  const float Tv = RoundHalfUp(h.KH_Td * std::sin(alpha), g);
  r.TdComp = {Th, Tv};
  // Divides both members' shares, so pU and pL must not add up to 0.
  const double sum = static_cast<double>(pU) + pL;
  if (h.KH_Sayou == 0) {
    const int ln = h.KH_ln;
    // Spreads ln + 1 anchor forces over the whole beam, overhangs included. Th = 300, ln = 3, l =
    // 2.5 and overhangs of 1.25 give 120 per metre.
    const double perLength = static_cast<double>(Th) * (ln + 1) / (ln * static_cast<double>(h.KH_l) + h.KH_ll + h.KH_lr);
    r.wUpper = RoundHalfUp(pU / sum * perLength, g);
    r.wLower = RoundHalfUp(pL / sum * perLength, g);
    for (int i = 0; i < 2; ++i) {
      const size_t k = static_cast<size_t>(i);
      r.MUpper[k] = RoundHalfUp(CalcWaleMoment(i, ln, r.wUpper, h.KH_l, h.KH_ll, h.KH_lr), 2);
      r.SUpper[k] = RoundHalfUp(CalcWaleShear(i, ln, r.wUpper, h.KH_l, h.KH_ll, h.KH_lr), 2);
      r.MLower[k] = RoundHalfUp(CalcWaleMoment(i, ln, r.wLower, h.KH_l, h.KH_ll, h.KH_lr), 2);
      r.SLower[k] = RoundHalfUp(CalcWaleShear(i, ln, r.wLower, h.KH_l, h.KH_ll, h.KH_lr), 2);
    }
    f.Mmax[0] = Larger(r.MUpper[0], r.MUpper[1]);
    f.Smax[0] = Larger(r.SUpper[0], r.SUpper[1]);
    f.Mmax[1] = Larger(r.MLower[0], r.MLower[1]);
    f.Smax[1] = Larger(r.SLower[0], r.SLower[1]);
    // The vertical component: a point load at mid-span between brackets.
    f.Mmax[2] = RoundHalfUp(static_cast<double>(h.KH_LB) / 4 * Tv, 2);
    r.SVert[0] = RoundHalfUp(static_cast<double>(Tv) / 2, 2);
    f.Smax[2] = r.SVert[0];
  } else {
    // A single load on a simple beam at distances a and b from the supports; the formulas hold for
    // a + b = l. With l = 4, a = 1, b = 3 and a load of 100, the moment is 75 and the shears are
    // 75 and 25.
    const double l = h.KH_l, a = h.KH_ll, b = h2.KH_S_lr;
    r.PUpper = RoundHalfUp(Th * pU / sum, g);
    r.PLower = RoundHalfUp(Th * pL / sum, g);
    r.MUpper[0] = RoundHalfUp(b * a / l * r.PUpper, 2);
    r.SUpper[0] = RoundHalfUp(b / l * r.PUpper, 2);
    r.SUpper[1] = RoundHalfUp(a / l * r.PUpper, 2);
    r.MLower[0] = RoundHalfUp(b * a / l * r.PLower, 2);
    r.SLower[0] = RoundHalfUp(b / l * r.PLower, 2);
    r.SLower[1] = RoundHalfUp(a / l * r.PLower, 2);
    f.Mmax[0] = r.MUpper[0];
    f.Smax[0] = Larger(r.SUpper[0], r.SUpper[1]);
    f.Mmax[1] = r.MLower[0];
    f.Smax[1] = Larger(r.SLower[0], r.SLower[1]);
    f.Mmax[2] = RoundHalfUp(b * a / l * Tv, 2);
    r.SVert[0] = RoundHalfUp(b / l * Tv, 2);
    r.SVert[1] = RoundHalfUp(a / l * Tv, 2);
    f.Smax[2] = Larger(r.SVert[0], r.SVert[1]);
  }
  r.Mxmax = {f.Mmax[0], f.Mmax[1]};
  r.Sxmax = {f.Smax[0], f.Smax[1]};
  r.Mymax = f.Mmax[2];
  r.Symax = f.Smax[2];
}

// When this returns false the row already holds loads and section values, but its stresses and
// verdicts are still those it came in with.
bool CheckWaleSection(const typHanInf& h, const typHan2Inf& h2, const WaleSection& s, const Allowables& a,
                      int16_t unitFlag, WaleRow& row) {
  const bool si = unitFlag == 1;
  const bool channel = h.KH_Kouzai != 0;
  WaleResult& r = row.rec;
  r.SigmaSa = a.SigmaSa;
  r.TauSa = a.TauSa;
  // 1. eccentricities and loads
  if (h.KH_nmCalcType == 1) {
    r.n = h.KH_n;
    r.m = h.KH_m;
    // The weights go in crosswise: the upper member gets m/(n+m) of the force and the lower
    // n/(n+m), as in a lever. With n = 164 and m = 336 the upper one takes 67.2 percent.
    CalcWaleLoads(h, h2, h.KH_m, h.KH_n, unitFlag, r, row.forces);
  } else {
    CalcEccentricity(channel, s.H, s.B, s.t1, h.KH_d3, h.KH_alfa, r);
    CalcWaleLoads(h, h2, r.m, r.n, unitFlag, r, row.forces);
  }
  // 2. the section
  r.H = s.H;
  r.B = s.B;
  r.t1 = s.t1;
  r.t2 = s.t2;
  r.W = s.W;
  row.NominalH = s.NominalH;
  row.NominalB = s.NominalB;
  // 3. section values
  const double c2 = 2.0 * h.KH_Sabishiro;
  double Aw = 0, Af = 0;
  // Channels, and H-beams without a deduction, use the moduli of the table instead.
  if (!channel && c2 != 0) {
    const double Bc = FmtBack(s.B - c2, "0.0"), Hc = FmtBack(s.H - c2, "0.0");
    const double t1c = FmtBack(s.t1 - c2, "0.0"), t2c = FmtBack(s.t2 - c2, "0.0");
    // The clear web height grows as the flanges get thinner: H = 300, t2 = 15 and a deduction of 1
    // per face turn 270 into 298 - 26 = 272.
    const double hwc = FmtBack(Hc - 2 * (s.t2 - c2), "0.0");
    const double rc = FmtBack(s.r + c2 / 2, "0.00");
    // Area between a fillet arc and its corner, (1 - pi/4)*rc^2. rc = 14 gives 42.0616.
    const double Af1 = FmtBack(0.2146 * rc * rc, "0.000000");
    const double e = Bc - t1c;
    const double Ac = Bc * Hc - e * hwc;
    const double r4 = 0.0075 * std::pow(rc, 4);
    // Full rectangle less the voids beside the web, plus four fillets shifted to the beam's axis.
    double Ix = Bc * std::pow(Hc, 3) / 12 - e * std::pow(hwc, 3) / 12 + 4 * (r4 + Af1 * std::pow(hwc / 2 - 0.2234 * rc, 2));
    double Iy = Hc * std::pow(Bc, 3) / 12 -
                2 * (std::pow(e / 2, 3) * hwc / 12 + (e / 2) * hwc * std::pow(t1c / 2 + e / 4, 2)) +
                4 * (r4 + Af1 * std::pow(t1c / 2 + 0.2234 * rc, 2));
    if (si) {
      Ix = FmtBack(Ix, "0");
      Iy = FmtBack(Iy, "0");
      r.Zx = FmtBackSng(Ix / (Hc / 2), "0");
      r.Zy = FmtBackSng(Iy / (Bc / 2), "0");
    } else {
      // Dividing by 10000 turns mm4 into cm4; the factor 10 below converts the half depth from mm,
      // so the moduli come out in cm3.
      Ix = FmtBack(Ix / 10000, "0.00");
      Iy = FmtBack(Iy / 10000, "0.00");
      r.Zx = FmtBackSng(Ix * 10 / (Hc / 2), "0.00");
      r.Zy = FmtBackSng(Iy * 10 / (Bc / 2), "0.00");
    }
    Aw = FmtBack((Hc - 2 * t2c) * t1c, "0");
    Af = FmtBack(2 * t2c * Bc, "0");
    r.Bc = static_cast<float>(Bc);
    r.Hc = static_cast<float>(Hc);
    r.hwc = r.hwc2 = static_cast<float>(hwc);
    r.rc = static_cast<float>(rc);
    r.FilletArea = static_cast<float>(Af1);
    r.t1c = static_cast<float>(t1c);
    r.t2c = static_cast<float>(t2c);
    r.Bout = static_cast<float>(e);
    r.Ac = static_cast<float>(Ac);
  } else {
    Aw = RoundHalfUp((static_cast<double>(s.H) - 2.0 * s.t2) * s.t1, 0);
    Af = RoundHalfUp(2.0 * s.t2 * s.B, 0);
    // The table moduli are in cm3, and SI needs mm3.
    r.Zx = si ? s.Zx * 1000 : s.Zx;
    r.Zy = si ? s.Zy * 1000 : s.Zy;
  }
  if (si) {
    r.Aw = static_cast<float>(Aw);
    r.Af = static_cast<float>(Af);
  } else {
    // The local areas change to cm2 as well, because the stresses below divide by them.
    Aw /= 100;
    Af /= 100;
    r.AwCm = static_cast<float>(Aw);
    r.AfCm = static_cast<float>(Af);
  }
  // Guards the divisions below; the negated tests also stop NaN.
  if (!(r.Zx > 0) || !(r.Zy > 0) || !(Aw > 0) || !(Af > 0)) return false;
  // 4. stresses
  const double k = si ? 1e6 : 1e5;
  const int j = si ? 2 : 1;
  const WaleForces& f = row.forces;
  // The four-decimal step first removes floating-point residue, so 100.00000001 is not lifted to
  // 100.1.
  r.SigmaUpper = RoundUp4(f.Mmax[0] * k / r.Zx, 1);
  r.TauUpper = RoundUp4(f.Smax[0] * 1000.0 / Aw, j);
  // The lower member bends about both axes, so its two stresses add up.
  r.SigmaLower = RoundUp4(f.Mmax[1] * k / r.Zx + f.Mmax[2] * k / r.Zy, 1);
  r.TauxLower = RoundUp4(f.Smax[1] * 1000.0 / Aw, j);
  r.TauyLower = RoundUp(f.Smax[2] * 1000.0 / Af, j);
  // 5. verdicts: equal is OUT
  row.out.SigmaUpper = r.SigmaUpper >= a.SigmaSa;
  row.out.SigmaLower = r.SigmaLower >= a.SigmaSa;
  row.out.TauUpper = r.TauUpper >= a.TauSa;
  row.out.TauxLower = r.TauxLower >= a.TauSa;
  row.out.TauyLower = r.TauyLower >= a.TauSa;
  return true;
}

std::vector<std::pair<bool, WaleSection>> WaleSections(const typHanInf& h, const basKikaku::KikakuTables& t) {
  std::vector<std::pair<bool, WaleSection>> out;
  if (h.KH_Kouzai == 0) {
    // Entries are used from index 1, so the last valid index is the size less 1. The smaller limit
    // keeps a too large count inside the table, and an empty table gives no pass.
    const int n = std::min<int>(t.KoHCount, static_cast<int>(t.KoHTable.size()) - 1);
    for (int i = 1; i <= n; ++i) {
      const auto& v = t.KoHTable[static_cast<size_t>(i)].v;
      WaleSection s;
      s.NominalH = static_cast<float>(v[0]);
      s.NominalB = static_cast<float>(v[1]);
      s.H = static_cast<float>(v[2]);
      s.B = static_cast<float>(v[3]);
      s.t1 = static_cast<float>(v[4]);
      s.t2 = static_cast<float>(v[5]);
      s.r = static_cast<float>(v[6]);
      s.W = static_cast<float>(v[8]);
      s.Zx = static_cast<float>(v[11]);
      s.Zy = static_cast<float>(v[12]);
      out.emplace_back(t.KoHTable[static_cast<size_t>(i)].IsUse, s);
    }
  } else {
    // Channel rows have their own column order. NominalH, NominalB and r stay 0, and the check
    // reads r only for H-beams.
    const int n = std::min<int>(t.KoMizoCount, static_cast<int>(t.KoMizoTable.size()) - 1);
    for (int i = 1; i <= n; ++i) {
      const auto& v = t.KoMizoTable[static_cast<size_t>(i)].v;
      WaleSection s;
      s.H = static_cast<float>(v[0]);
      s.B = static_cast<float>(v[1]);
      s.t1 = static_cast<float>(v[2]);
      s.t2 = static_cast<float>(v[3]);
      s.W = static_cast<float>(v[7]);
      s.Zx = static_cast<float>(v[10]);
      s.Zy = static_cast<float>(v[11]);
      out.emplace_back(t.KoMizoTable[static_cast<size_t>(i)].IsUse, s);
    }
  }
  return out;
}

WaleListing ListWaleSections(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t,
                             const Allowables& a, int16_t unitFlag, bool outShown) {
  WaleListing l;
  for (const auto& [use, s] : WaleSections(h, t)) {
    if (!use) continue;
    WaleRow row;
    const bool checkable = CheckWaleSection(h, h2, s, a, unitFlag, row);
    // Stored before either filter, so last also reflects a section that is not listed. With no
    // marked section it keeps its zeros.
    l.last = row.rec;
    l.lastForces = row.forces;
    if (!checkable) continue;
    if (!outShown && row.out.Any()) continue;
    l.rows.push_back(row);
  }
  return l;
}

}  // namespace walecalc
