/*
 * Sizes a two-support pedestal and its bearing plate, then compares the entered dimensions with
 * the least ones found. The height and plate calculations each fill their own part of one
 * DaizaResults, and CollectUnmetConditions reads both parts, so they have to run before it. The
 * plate step also leaves its least side and thickness in PlateWindowValues, where CheckDaizaInput
 * looks to tell a missing entry from one that cannot be computed. Proposing dimensions from the
 * anchor geometry is a separate path that touches none of these results.
 */
#include "reaction/wale/core/DaizaCalc.h"

#include <cmath>

#include "reaction/wale/core/WaleRound.h"

namespace walecalc {

namespace {

// Marks a value that was not formed. Being negative, it fails the "> 0" tests in CheckDaizaInput.
constexpr float kDaizaCalcNE = -1e38f;

std::string Caption(const char* head, double v, const char* pattern, const char* tail) {
  return std::string(head) + vb::Format(v, pattern) + tail;
}

// Half to even to a whole number, in 64 bits.
int64_t RoundEven(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

}  // namespace

// Works in locals and writes r only after the last check, so a refusal leaves no mixture of old
// and new values.
std::optional<DaizaHeightCaptions> CalcDaizaHeight(const typHanInf& h, const DaizaLoads& in, DaizaResults& r) {
  const float a = h.KD_a, b = h.KD_b, t1 = h.KD_t1;
  if (!(a > 0) || !(b > 0) || !(t1 > 0)) return std::nullopt;
  // The moment under the load is P*a*b/(a+b). With a = 200, b = 300 and P = 100, f is 120 and M is
  // 12,000,000.
  const float f = a * b / (a + b);
  // Numbers no box allows (a damaged project) compute nothing either.
  const double m = static_cast<double>(f) * in.P * 1000;
  // Stays just below the int64_t limit of about 9.22e18, because casting a larger double is
  // undefined. The negated test also refuses NaN.
  if (!(std::fabs(m) < 9e18)) return std::nullopt;
  const int64_t M = RoundEven(m);
  const double P = in.P;
  // Each support takes the share of the opposite distance: the figures above give RA = 60000 and
  // RB = 40000.
  const float RA = RoundHalfUp(P * b / (static_cast<double>(a) + b) * 1000, 0);
  const float RB = RoundHalfUp(P * a / (static_cast<double>(a) + b) * 1000, 0);
  // Shear resistance per unit of height of two plates t1 thick. TauA = 100 and t1 = 10 give 2000,
  // hence h1 = 30.0 and h2 = 20.0.
  const double shear = static_cast<double>(in.TauA) * 2 * t1;
  const float h1 = RoundHalfUp(RA / shear, 1);
  const float h2 = RoundHalfUp(RB / shear, 1);
  // Two plates have the modulus 2*t1*h^2/6, so h = sqrt(3M/(SigmaA*t1)). With M = 12,000,000,
  // SigmaA = 150 and t1 = 10 the root of 24000 gives 154.9.
  const float h3 = RoundHalfUp(std::sqrt(RoundHalfUp(3.0 * static_cast<double>(M) / (static_cast<double>(in.SigmaA) * t1), 2)), 1);
  if (!std::isfinite(RA) || !std::isfinite(RB) || !std::isfinite(h1) || !std::isfinite(h2) || !std::isfinite(h3))
    return std::nullopt;
  DaizaHeightCaptions c;
  if (in.unitFlag == 1) {
    c.h1 = Caption("(mm) (h1≧", h1, "###0.0", ")");
    c.h2 = Caption("(mm) (h2≧", h2, "###0.0", ")");
    c.h3 = Caption("(mm) (h3≧", h3, "###0.0", ")");
  } else {
    c.h1 = Caption("(h1≧", h1, "##0.00", ")(cm)");
    c.h2 = Caption("(h2≧", h2, "##0.00", ")(cm)");
    c.h3 = Caption("(h3≧", h3, "##0.00", ")(cm)");
  }
  r.M = M;
  r.RA = RA;
  r.RB = RB;
  r.h1Min = h1;
  r.h2Min = h2;
  r.h3Min = h3;
  return c;
}

std::optional<PlateView> CalcShiatuPlate(const typHanInf& h, const DaizaLoads& in, DaizaResults& r,
                                         PlateWindowValues& w) {
  // Both minima are reset before any return, so CheckDaizaInput cannot see those of an earlier
  // run.
  w.uMin = kDaizaCalcNE;
  w.t2Min = kDaizaCalcNE;
  // Decimals of the model 0 thicknesses: 1 for unit flag 1, 2 for flag 0.
  const int d = 2 - in.unitFlag;
  const double Td = h.KH_Td, Dr = h.KD_Dr, G = h.KD_G, D = h.KD_D, u = h.KD_u, t2 = h.KD_t2, uD = h.KD_uDash;
  const double sa = in.SigmaA, ta = in.TauA;
  PlateView v;
  const std::string noU = "(mm) (u ≧***)", noT = "(mm) (t2≧***)";
  if (h.KD_CalcType == 0) {
    if (!(Dr > 0) || !(G > 0) || !(D > 0)) {
      v.xText = "***";
      v.uCaption = noU;
      v.t2Caption = noT;
      return v;
    }
    // X is the plate's overhang on each side. G = 300 and Dr = 200 give X = 50, s1 = 300, L1 = 600
    // and L2 = 628.
    const float X = RoundHalfUp((G - Dr) / 2, 1);
    w.X = X;
    w.xSet = true;
    const float s1 = static_cast<float>(2.0 * X + Dr);
    const float L1 = 2 * s1;
    const float L2 = RoundHalfUp(kPi * Dr, 0);
    // The shorter shear length gives the higher stress and so governs; here 600.
    const float Ls = L2 < L1 ? L2 : L1;
    const float t2Shear = RoundUp(Td * 1000 / (ta * Ls), d);
    const float halfG = static_cast<float>(G / 2);
    const float uMin2 = static_cast<float>(Dr + halfG);
    w.uMin = s1 > uMin2 ? s1 : uMin2;
    const float bNet = static_cast<float>(Dr + halfG - D);
    double plateM = 0;
    float t2Bend = 0;
    // Without an overhang there is no bending to design for. With one but no net width, t2Min
    // keeps its marker and CheckDaizaInput answers 2.
    if (X > 0) {
      // The moment uses Td at one decimal, while the shear thickness above uses Td as entered.
      const double Td1 = FmtBack(Td, "0.0");
      plateM = FmtBack(Td1 * 1000 / 2 * X, "0");
      if (bNet > 0) {
        t2Bend = RoundUp(std::sqrt(6 * plateM / (sa * bNet)), d);
        w.t2Min = t2Shear > t2Bend ? t2Shear : t2Bend;
        v.t2Caption = Caption("(mm) (t2≧", w.t2Min, "###0.0", ")");
      } else {
        v.t2Caption = noT;
      }
      v.uCaption = Caption("(mm) (u ≧", w.uMin, "###0.0", ")");
    } else {
      v.uCaption = noU;
      v.t2Caption = noT;
    }
    v.xText = vb::Format(static_cast<double>(X), "0.0");
    v.messageShown = !(X > 0);
    v.boxesEnabled = X > 0;
    r.X = X;
    r.uMin1 = s1;
    r.ShearLen1 = L1;
    r.ShearLen2 = L2;
    r.t2Shear = t2Shear;
    r.HalfG = halfG;
    r.uMin2 = uMin2;
    r.bNet = bNet;
    r.PlateM = plateM;
    r.t2Bend = t2Bend;
    return v;
  }
  if (h.KD_CalcType != 1 && h.KD_CalcType != 2) return std::nullopt;
  v.boxesEnabled = true;
  bool formed = false;
  double PM = 0, PS = 0;
  if (u > 0 && G > 0) {
    if (h.KD_CalcType == 1) {
      if (uD > 0) {
        const double q = FmtBack(1000 * Td / uD, "0.0");
        // The load cannot act over more than the span G. Td = 400, uD = 250 and G = 300 give q =
        // 1600, PM = 17,500,000 and PS = 200,000.
        const double qLen = uD < G ? uD : G;
        PM = FmtBack(q * qLen / 4 * (G - qLen / 2), "0");
        PS = FmtBack(q * qLen / 2, "0");
        r.q = static_cast<float>(q);
        r.qLen = static_cast<float>(qLen);
        formed = true;
      }
    } else {
      // Model 2 puts Td as a point load at mid-span: the same Td and G give PM = 30,000,000.
      PM = FmtBack(1000 * Td * G / 4, "0");
      PS = FmtBack(1000 * Td / 2, "0");
      formed = true;
    }
    if (formed) {
      r.PM = static_cast<float>(PM);
      r.PS = static_cast<float>(PS);
    }
  }
  float t2Min = 0;
  if (formed) {
    // Only the actual stresses need the entered t2; the least thickness below is found without it.
    if (t2 > 0) {
      r.PZ = FmtBackSng(u * t2 * t2 / 6, "0");
      r.PA = FmtBackSng(u * t2, "0");
      // A plate so thin that its modulus rounds to 0 has no stress to show.
      r.PStressFormed = r.PZ > 0 && r.PA > 0;
      if (r.PStressFormed) {
        r.PSigma = FmtBackSng(PM / r.PZ, "0.0");
        r.PTau = FmtBackSng(PS / r.PA, "0.0");
      }
    }
    // Solves PM = sa*u*t^2/6 for t. PM = 30,000,000, sa = 140 and u = 300 give 65.47, rounded up
    // to 65.5.
    const float tB = RoundUp(std::sqrt(6 * PM / (sa * u)), 1);
    const float tS = RoundUp(PS / (ta * u), 1);
    t2Min = tB > tS ? tB : tS;
    r.t2Min = t2Min;
  }
  v.uCaption = "(mm)";
  v.t2Caption = formed && t2Min > 0 ? Caption("(mm) (t2≧", t2Min, "###0.0", ")") : noT;
  return v;
}

int CheckDaizaInput(const typHanInf& h, const PlateWindowValues& w) {
  for (float v : {h.KD_t1, h.KD_a, h.KD_b, h.KD_h1, h.KD_h2, h.KD_h3})
    if (!(v > 0)) return 1;
  const float Dr = h.KD_Dr, G = h.KD_G, D = h.KD_D, u = h.KD_u, t2 = h.KD_t2, uD = h.KD_uDash;
  switch (h.KD_CalcType) {
    case 0:
      if (!(Dr > 0) || !(G > 0) || !(D > 0)) return 1;
      // A plate with Dr at or above G has no overhang, so u and t2 may stay empty.
      if (Dr < G) {
        if (!(u > 0) || !(t2 > 0)) return 1;
        if (w.X > 0 && (!(w.uMin > 0) || !(w.t2Min > 0))) return 2;
      }
      return 0;
    case 1:
      if (!(G > 0) || !(u > 0) || !(uD > 0) || !(t2 > 0)) return 1;
      // The loaded length must fit on the plate side; equal lengths pass.
      if (u < uD) return 3;
      return 0;
    case 2:
      if (!(G > 0) || !(u > 0) || !(t2 > 0)) return 1;
      return 0;
    default: return 0;
  }
}

std::string DaizaInputMessage(int code) {
  switch (code) {
    case 1: return "未入力の項目があります。入力して下さい。";
    case 2: return "計算不能の値があります。入力し直して下さい。";
    case 3: return "間違った入力項目があります。入力値を見直して下さい。";
    default: return {};
  }
}

// The comparisons are strict, so a dimension equal to its minimum counts as met.
std::string CollectUnmetConditions(const typHanInf& h, const DaizaResults& r) {
  std::string s;
  auto add = [&s](const char* line) { s += std::string(line) + "\r"; };
  if (h.KD_h1 < r.h1Min) add("・h1 ： A点の部材高");
  if (h.KD_h2 < r.h2Min) add("・h2 ： B点の部材高");
  if (h.KD_h3 < r.h3Min) add("・h3 ： 荷重作用点の部材高");
  if (h.KD_CalcType == 0 && h.KD_Dr < h.KD_G) {
    if (h.KD_u < (r.uMin1 > r.uMin2 ? r.uMin1 : r.uMin2)) add("・u  ： プレート辺長");
    if (h.KD_t2 < (r.t2Shear > r.t2Bend ? r.t2Shear : r.t2Bend)) add("・t2 ： プレート厚さ");
  }
  if ((h.KD_CalcType == 1 || h.KD_CalcType == 2) && h.KD_t2 < r.t2Min) add("・t2 ： プレート厚さ");
  return s;
}

std::string UnmetConditionsQuestion(const std::string& lines) {
  const std::string rule(23, '-');
  // Each collected line already ends in a carriage return, so the closing rule starts on its own
  // line.
  return "以下の条件が満足していません。\r\r" + rule + "\r" + lines + rule + "\r\r計算を続けますか？";
}

std::optional<DaizaSize> CalcDaizaSize(float G1, float G2, float E1, float E2, float D, float n, float m,
                                       float alfa, int16_t choice) {
  // n and m are not tested, so 0 is a valid entry for them.
  for (float v : {G1, G2, E1, E2, D})
    if (v == 0 || v == kDaizaCalcNE) return std::nullopt;
  const char* F = choice == 1 ? "0.0" : "0";
  const double r = static_cast<float>(alfa * kPi / 180);
  const double sn = std::sin(r), cs = std::cos(r), tn = std::tan(r);
  const double S = static_cast<double>(G1) + n + m;
  // For alfa = 0 this is 2, and the formulas below reduce to h1 = h3 = E1 and a = n, which makes a
  // quick check after a change.
  const double den = sn * tn + 2 * cs;
  DaizaSize z;
  z.h1 = FmtBackSng(E1 + G1 * tn, F);
  z.h2 = FmtBackSng((S * E2 - E2 * D * cs + G2 * (E1 + D * sn)) / (S + G2 - D * cs), F);
  z.h3 = FmtBackSng((2 * E1 * cs + 2 * (static_cast<double>(G1) + n) * sn) / den, F);
  const double a = (-G1 * sn * tn + (2.0 * n - E1 * tn) * cs) / den;
  // Tested before rounding: 32767.4 becomes 32767, while 32767.5 would round to 32768 and is
  // refused, as is NaN.
  if (!(std::fabs(a) < 32767.5)) return std::nullopt;
  z.a = static_cast<float>(std::nearbyint(a));
  if (!std::isfinite(z.h1) || !std::isfinite(z.h2) || !std::isfinite(z.h3)) return std::nullopt;
  return z;
}

}  // namespace walecalc
