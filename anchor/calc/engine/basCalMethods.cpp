// The routines of the method families with their own rules: load-distributed,
// compression and closure types, the wedge anchor, RSI, and the dispatch of
// a row to its method's routine.
#include <cmath>

#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/basCal.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/UnitFactors.h"
#include "platform/vb/vb.h"

namespace basCal {

using calcnum::FmtRound;
using calcnum::kPi;
using calcnum::RoundUpCm;
using calcnum::RoundUpCmOf;

// ---------------------------------------------------- load-distributed types

namespace {
// The quotient is rounded up as the decimal its Single stands for: 5.5 / 5
// is 1.1 (the binary 1.1000000238 would go up to 1.11).
float Spacing(float la, int n) {
  return n > 0 ? static_cast<float>(RoundUpCm(FmtRound(la / static_cast<float>(n), 6))) : 0.0f;
}
}  // namespace

int16_t CalcLoadDistributed(CalcContext& c, typCALREC& row, SpacingPair pair) {
  CalcAnchorLength(c, row, 1);
  if (CheckTensile(c, row) != 0) return 1;
  int n = TenOf(c.lists, row).intTdN;
  float s = Spacing(row.usrLa.sngLaDec, n);
  row.usrLsa.sngLen = s;
  row.intSpacingAdj = 0;
  auto save = [&](int16_t adj) {
    row.intSpacingAdj = adj;
    row.intSavedTenIdx = row.intTenIdx;
    row.usrSavedLsa = row.usrLsa;
    row.usrSavedLa = row.usrLa;
  };
  if (s < pair.sngMin) {
    save(1);
    row.usrLa.sngLaDec = static_cast<float>(FmtRound(static_cast<float>(n * pair.sngMin), 1));
    row.usrLsa.sngLen = Spacing(row.usrLa.sngLaDec, n);
    return 0;
  }
  if (s > pair.sngMax) {
    save(2);
    while (s > pair.sngMax) {
      if (NextLoadDistCandidate(c, row) != 0) return 1;
      CalcAnchorLength(c, row, 1);
      n = TenOf(c.lists, row).intTdN;
      s = Spacing(row.usrSavedLa.sngLaDec, n);
      row.usrLsa.sngLen = s;
    }
  }
  return 0;
}

int16_t NextLoadDistCandidate(CalcContext& c, typCALREC& row) {
  auto& cat = c.Catalogue();
  // From the candidate's own steel type: the row keeps the one it started
  // with, and a search from that one after a move to the next steel type
  // would find the rows already tried, or the same row, without end.
  const int16_t code = row.usrTen.intCode, m = row.usrTen.intMeCode;
  const typTENDONREC& now = TenOf(c.lists, row);
  const int16_t st = &now != &NoTendonRow() ? now.Key.intTdStCode : row.usrTen.intStaNo;
  int16_t n = cat.SearchTendon({code, m, st, static_cast<int16_t>(row.intTdNum + 1)},
                               {code, m, st, 9999}, 0);
  if (n < 0) return 1;
  if (n == 0) {
    if (!FlagIsOne(MstOf(c.lists, row).MT_INTFLG)) return 2;
    n = cat.SearchTendon({code, m, static_cast<int16_t>(st + 1), 0}, {code, m, 9999, 9999}, 0);
    if (n < 0) return 1;
    if (n == 0) return 2;
  }
  for (int i = 0; i < n; ++i) {
    int16_t rc = ReadTendonCandidate(c, 0, row);
    if (rc != 0) return rc;
    if (FlagIsOne(TenOf(c.lists, row).strTdFlg)) return 0;
  }
  return 2;
}

// ---------------------------------------------------- compression types

int16_t CalcCompressionSSL(CalcContext& c, typCALREC& row) {
  const auto& a = c.anc;
  const auto& t = TenOf(c.lists, row);
  double D = 0;
  const bool haveD = DrillDiameter(c, row, D);
  if (CheckTensile(c, row) != 0) return 1;
  // The grout's sigma_ca is in N/mm2 in either unit system.
  const float tau = StressInNewtonPerMm2(c.unit, a.usrCond[static_cast<size_t>(c.unit)].sngResFri);
  const float Fs = a.usrCond[0].sngDSafetyFac;
  const float td = ForceInKiloNewton(c.unit, row.usrForce.sngTd);
  const double den = D * kPi * tau;
  double la = den != 0 ? td * Fs / den : 0;
  la = calcnum::RoundEven(la, 3);
  row.usrLa.intErr = (haveD && den > 0) ? 0 : 1;
  row.usrLa.lngLen = calcnum::ToLong(std::nearbyint(la * 1000));
  row.usrLa.sngLa = static_cast<float>(FmtRound(la + 0.004, 2));
  const double ds = t.sngTdSslDs;
  row.sngSslAc = static_cast<float>(calcnum::RoundEven((D * D - ds * ds) * kPi / 4, 0));
  const double L3 = t.intTdSslL3, L2 = t.intTdSslL2;
  const double sigma = row.usrDetail.sngSigmaca;
  const bool ok = D > 0 && tau > 0;
  double lsa = 0;
  if (row.usrTen.intMeCode == 20) {  // QSA
    double L = ok ? (1000.0 * td - sigma * row.sngSslAc) / den : 0;
    row.sngSslL = static_cast<float>(FmtRound(L, 0));
    row.sngSslUnit = static_cast<float>(L3);
    row.sngSslTotal = static_cast<float>(L3);
    row.usrLsa.lngLen = static_cast<int32_t>(L3);
    lsa = FmtRound(L3 / 1000 + 0.004, 2);
  } else {  // SSL-CE
    double L = ok ? (1000.0 * td - sigma * row.sngSslAc) / den - L3 : 0;
    row.sngSslL = static_cast<float>(FmtRound(L, 0));
    double u = L2;
    row.bytSslExtNum = 0;
    row.lngSslExt = 0;
    // The unit covers L itself; the whole millimetres are only what is shown.
    if (L > L2) {
      int i = 1;
      while (L2 + 500.0 * i < L) {
        if (++i > 255) return 1;  // beyond what the extension count can hold
      }
      row.bytSslExtNum = static_cast<uint8_t>(i);
      row.lngSslExt = 500 * i;
      u = L2 + 500.0 * i;
    }
    row.sngSslUnit = static_cast<float>(u);
    row.sngSslTotal = static_cast<float>(u + L3);
    lsa = FmtRound((u + L3) / 1000 + 0.004, 2);
  }
  row.usrLsa.sngLen = static_cast<float>(lsa);
  // from la as the report shows it, rounded up to 0.01 m, as the other methods start
  const float shown = row.usrLa.sngLa;
  row.usrLa.sngLaMax = shown > lsa ? shown : static_cast<float>(lsa);
  const float low = c.tables.limit.pusrM2.sngLow;
  row.usrLa.sngLaDec = RoundLength(c.anc, row.usrLa.sngLaMax > low ? row.usrLa.sngLaMax : low);
  return 0;
}

float ForceInKiloNewton(int16_t unit, float f) {
  return unit == 0 ? static_cast<float>(f * units::kKiloNewtonPerTonneForce) : f;
}
float StressInNewtonPerMm2(int16_t unit, float s) {
  return unit == 0 ? static_cast<float>(s * units::kKiloNewtonPerTonneForce / 100) : s;
}

// ---------------------------------------------------- closure types

namespace {
// A length whose denominator vanishes cannot be met by any closure step.
constexpr double kNoClosure = 999.99;
float ClosureLen(double num, double den) {
  if (den == 0 || !std::isfinite(num / den)) return static_cast<float>(kNoClosure);
  double x = num / den;
  if (x < 0) return 0;
  return static_cast<float>(FmtRound(std::sqrt(x), 2));
}
}  // namespace

double SslMSideCoef(float nu) { return (1 - nu) != 0 ? FmtRound(nu / (1 - nu), 3) : 0; }

float CalcClosureLenM(float fb, float td, float qu, float nu, float phi) {
  const double m = SslMSideCoef(nu);
  const double tp = calcnum::TanDeg(phi);
  return ClosureLen(3.0 * fb * td, tp * tp * qu * kPi * 1000 * m);
}

float CalcClosureLenPSand(float fb, float td, float qu, float, float k0, float phi) {
  const double tp = calcnum::TanDeg(phi);
  return ClosureLen(3.0 * fb * td, tp * tp * qu * kPi * 1000 * k0);
}

float CalcClosureLenPClay(float fb, float td, float qu, float, float k0, float phi, float c) {
  const double tp = calcnum::TanDeg(phi), cp = calcnum::CosDeg(phi);
  return ClosureLen(3.0 * fb * td * cp, kPi * tp * (3.0 * c + 1000.0 * qu * k0 * tp * cp));
}

int16_t CalcClosureSSL(CalcContext& c, typCALREC& row, int16_t variant) {
  const auto& t = TenOf(c.lists, row);
  const auto& d = row.usrDetail;
  // The closure formulas and the pull-out force are in kN (qu in MPa, Tt in
  // kN in either unit system); a gravitational Td is in tf.
  const float td = ForceInKiloNewton(c.unit, row.usrForce.sngTd);
  row.sngSslF = t.sngTdSslF;
  float pu = 0;
  if (d.IntGenbaHikinuki == 1) {
    pu = d.sngMaxKajyuu;
  } else {
    double est = t.sngTdSslF > 0
                     ? (0.065825 * std::log(t.sngTdSslF / 10000.0) + 0.451012) * d.sngqu * 1000
                     : 0;
    pu = static_cast<float>(FmtRound(est, 3));
    row.sngSslPuEst = pu;
  }
  row.sngSslPa = d.sngHakaiAnzenritu > 0 ? (1.0f / d.sngHakaiAnzenritu) * pu : 0.0f;
  float step = row.sngSslClose;
  float L = 0;
  if (variant == 2) {
    L = CalcClosureLenM(d.sngHeisokuAnzenritu, td, d.sngqu, d.sngPoason, d.sngFai);
    row.usrLa.sngLa = L;
    if (row.usrTen.intStaNo == 0) {
      if (L <= 1.0f) step = 1.0f;
      else if (L <= 1.5f) step = 1.5f;
      else return 1;
    } else if (row.usrTen.intStaNo == 1) {
      if (L <= 1.0f) step = 1.0f;
      else if (L <= 1.5f) step = 1.5f;
      else if (L <= 2.0f) step = 2.0f;
      else return 1;
    }
  } else {
    if (d.intDoshitu == 0)
      L = CalcClosureLenPClay(d.sngHeisokuAnzenritu, td, d.sngqu, d.sngPoason, d.sngk0, d.sngFai,
                              d.sngC);
    else if (d.intDoshitu == 1)
      L = CalcClosureLenPSand(d.sngHeisokuAnzenritu, td, d.sngqu, d.sngPoason, d.sngk0, d.sngFai);
    row.usrLa.sngLa = L;
    if (L <= 1.5f) step = 1.5f;
    else if (L <= 2.0f) step = 2.0f;
    else return 1;
  }
  row.sngSslClose = step;
  row.usrLa.sngLaDec = RoundLength(c.anc, step + t.sngTdSslShiatutai);
  row.usrLsa.sngLen = -1;
  if (CommonEvent::CompareReal(row.sngSslPa, "<", td)) return 1;
  return CheckTensile(c, row);
}

// ---------------------------------------------------- wedge anchor

namespace {
// q, k and k r as the formulas give them from the decimal numbers: q as its
// one-decimal text reads, k as its two-decimal text reads or the test value
// as typed (not the binary Single: 1245.2 x 0.375 is 466.95, which its
// Single 1245.19995 would make 466.9). The row and the detailed settings'
// tau_w take the same values.
struct WedgeK {
  double q = 0, k = 0, kr = 0;
};
WedgeK WedgeKOf(int16_t kType, float testK, float tau) {
  WedgeK w;
  w.q = FmtRound(tau * 10, 1);
  if (kType != 0) w.k = FmtRound(testK, 6);
  else w.k = w.q > 0 ? FmtRound(253.95 * std::log(w.q) + 508.38, 2) : 0;
  w.kr = FmtRound(w.k * 0.375, 1);
  return w;
}
float TauWOf(const WedgeK& w, float tau) {
  return tau > 0 ? static_cast<float>(FmtRound(w.kr / 2 / 100, 2)) : 0.0f;
}
}  // namespace

float CalcKusabiTauW(int16_t kType, float testK, float tau) {
  if (tau <= 0) return 0;
  return TauWOf(WedgeKOf(kType, testK, tau), tau);
}

int16_t CalcKusabi(CalcContext& c, typCALREC& row) {
  const auto& a = c.anc;
  row.usrLsa.intErr = 0;
  if (CheckTensile(c, row) != 0) return 1;
  const float tau = StressInNewtonPerMm2(c.unit, a.usrCond[static_cast<size_t>(c.unit)].sngResFri);
  double D = 0;
  // A steel type without a drilling column is refused even where a fixed
  // diameter is given, as the anchor body length of the other methods is.
  if (DrillColumn(c.lists, row) < 0 || tau < 0 || !DrillDiameter(c, row, D) || D <= 0) {
    row.usrLsa.intErr = 1;
    return 1;
  }
  const float Fs = a.usrCond[0].sngDSafetyFac;
  const float td = ForceInKiloNewton(c.unit, row.usrForce.sngTd);
  const auto& d = row.usrDetail;
  const WedgeK w = WedgeKOf(d.KUSABI_k_type, d.KUSABI_k, tau);
  row.sngKsbQ = static_cast<float>(w.q);
  row.sngKsbA = 2.0f;
  row.sngKsbR = 0.375f;
  row.sngKsbK = static_cast<float>(w.k);
  row.sngKsbKr = static_cast<float>(w.kr);
  row.sngKsbTauW = TauWOf(w, tau);
  if (row.sngKsbTauW <= 0) {
    row.usrLsa.intErr = 1;
    return 0;
  }
  row.sngKsbLa1mm = static_cast<float>(FmtRound(1000.0 * td * Fs / (D * kPi * row.sngKsbTauW), 0));
  row.sngKsbLa1 = CommonEvent::RoundUp(static_cast<float>(row.sngKsbLa1mm / 1000.0), 2);
  row.sngKsbLa2mm =
      row.sngKsbQ > 0 ? static_cast<float>(FmtRound(1000.0 * td * 3 / (D * kPi * row.sngKsbQ), 0))
                      : 0.0f;
  row.sngKsbLa2 = CommonEvent::RoundUp(static_cast<float>(row.sngKsbLa2mm / 1000.0), 2);
  row.sngKsbLa = row.sngKsbLa1mm > row.sngKsbLa2mm ? row.sngKsbLa1 : row.sngKsbLa2;
  row.sngKsbLaRnd = row.sngKsbLa > 1 ? RoundUpTo(row.sngKsbLa, 0.2f) : 1.0f;
  row.sngKsbTip0 = static_cast<float>(3.0 - row.sngKsbLaRnd);
  row.sngKsbTip = row.sngKsbTip0 >= 1.0f ? row.sngKsbTip0 : 1.0f;
  row.sngKsbLaTotal = row.sngKsbLaRnd + row.sngKsbTip;
  row.usrLa.sngLaMax = row.sngKsbLa;
  row.usrLa.sngLa = row.sngKsbLaRnd;
  row.usrLa.sngLaRnd = row.sngKsbLaRnd;
  row.usrLa.sngLaDec = row.sngKsbLaTotal;
  return 0;
}

// ---------------------------------------------------- RSI

float CalcRSITau(float tau, float rate) { return static_cast<float>(FmtRound(tau * rate, 2)); }

int16_t CalcRSI(CalcContext& c, typCALREC& row) {
  const auto& t = TenOf(c.lists, row);
  row.usrLsa.intErr = 0;
  if (CheckTensile(c, row) != 0) return 1;
  const float U = t.sngTdSyutyou;
  const float tba = StressInNewtonPerMm2(c.unit, row.usrTen.sngStrsAdh[static_cast<size_t>(c.unit)]);
  const float td = ForceInKiloNewton(c.unit, row.usrForce.sngTd);
  if (U <= 0 || tba <= 0) {
    row.usrLsa.intErr = 1;
    return 1;
  }
  float raw = 1000 * td / (U * tba);
  if (raw / 1000 > 3 && c.anc.bytAssType == 1) raw = 2000 * td / (U * tba) - 3000;
  row.usrLsa.lngLen = calcnum::WholeHalfUp(raw);
  row.usrLsa.sngLen = static_cast<float>(RoundUpCmOf(row.usrLsa.lngLen, 1000));
  const float dt = t.sngTdRsiDt, tta = row.usrDetail.RSI_TauTa;
  if (dt <= 0 || tta <= 0) return 1;  // no injection-pipe bond can be worked out
  const double lp = 1000.0 * td / (dt * kPi * tta);
  row.lngRsiLp = calcnum::WholeHalfUp(lp);
  row.sngRsiLp = static_cast<float>(RoundUpCmOf(row.lngRsiLp, 1000));
  CalcAnchorBodyLength(c, row, row.usrDetail.RSI_TauR, row.usrLa);
  const float bond = row.usrLsa.sngLen > row.sngRsiLp ? row.usrLsa.sngLen : row.sngRsiLp;
  row.usrLa.sngLaMax = bond > row.usrLa.sngLa ? bond : row.usrLa.sngLa;
  row.usrLa.sngLaRnd = RoundLength(c.anc, row.usrLa.sngLaMax);
  const float low = c.tables.limit.pusrM2.sngLow;
  row.usrLa.sngLaDec = row.usrLa.sngLaRnd >= low ? row.usrLa.sngLaRnd : low;
  return 0;
}

// ---------------------------------------------------- dispatch

int16_t CalcByMethod(CalcContext& c, typCALREC& row, bool tensilePassed) {
  const int code = row.usrTen.intCode, m = row.usrTen.intMeCode;
  const auto& tb = c.tables;
  if (code == 1 && m == 6) return CalcLoadDistributed(c, row, {tb.ktbMin, tb.ktbMax});
  if (code == 1 && m == 9) return CalcLoadDistributed(c, row, {tb.smcMin, tb.smcMax});
  if (code == 2 && m == 1) {
    const int st = row.usrTen.intStaNo;
    return (st == 2 || st == 3) ? CalcSEEE(c, row) : CalcStandard(c, row, tensilePassed);
  }
  if (code == 1) {
    switch (m) {
      case 11: return CalcOPC(c, row);
      case 7:
      case 20: return CalcCompressionSSL(c, row);
      case 15: return CalcClosureSSL(c, row, 2);
      case 16: return CalcClosureSSL(c, row, 1);
      case 17: return CalcRSI(c, row);
      case 19: return CalcKusabi(c, row);
      default: break;
    }
  }
  return CalcStandard(c, row, tensilePassed);
}

}  // namespace basCal
