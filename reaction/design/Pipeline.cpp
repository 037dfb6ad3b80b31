// The calculation pipeline: contact area and ground pressure, loads, beam
// constants, moments, shears and required steel.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/geometry/CommonEvent.h"
#include "reaction/design/HanDesign.h"

namespace hancalc {

namespace {

using CommonEvent::RoundUp;

// Divisions that the input checks normally keep from zero give 0.
double Div(double a, double b) { return b == 0 ? 0.0 : a / b; }

// The acting anchor force: Td' (refreshed) when the correction is on.
double ActingForce(typHanInf& h, int16_t unitFlag) {
  if (h.Hosei != 0) {
    h.HoseiAnchor = CalcTdDash(h.SekkeiAnchor, h.Hosei_H, h.Hosei_V, unitFlag);
    return h.HoseiAnchor;
  }
  return h.SekkeiAnchor;
}

bool IsBlockType(int16_t t) { return t == 2 || t == 3 || t == 24; }
bool IsSupportModel(const typHanInf& h) { return h.Type_Han == hantype::Universal || h.Kouzou == 0; }

// The check position x of moments or shears (m).
double CheckPosition(const typHanInf& h, int beam, int16_t choice, float given) {
  double x = 0;
  const double b = h.DanmenKeijou[1][beam];
  const double hh = h.DanmenKeijou[2][beam];
  switch (choice) {
    case 0: x = given; break;
    case 1: x = IsUniversal(h.Type_Han) ? h.PHaba / 2.0 : b / 2.0; break;
    case 2: x = b / 2.0 + hh / 2.0; break;
    default: x = 0;
  }
  return x / 1000.0;
}

template <class A>
void Governing(A& v, int16_t buntan) {
  if (buntan == 1 || buntan == 2)
    v[0] = v[static_cast<size_t>(buntan)];
  else
    v[0] = v[1] > v[2] ? v[1] : v[2];
}

}  // namespace

// ---------------------------------------------------------------- helpers

namespace {

// 10^n as std::pow gives it, made once for the decimals the design rounds to.
double PowerOfTen(int n) {
  constexpr int kLow = -8, kHigh = 14;
  static const std::array<double, kHigh - kLow + 1> table = [] {
    std::array<double, kHigh - kLow + 1> t{};
    for (int i = kLow; i <= kHigh; ++i) t[static_cast<size_t>(i - kLow)] = std::pow(10.0, i);
    return t;
  }();
  return n >= kLow && n <= kHigh ? table[static_cast<size_t>(n - kLow)] : std::pow(10.0, n);
}

}  // namespace

float RoundHalfUp(double x, int n) {
  // The value is a Single: a Double result is narrowed before it is rounded,
  // which decides the rare value within a Single's step of a half. Then
  // four-decimal fixed point, then t = Int(x 10^(n+1)) exactly. A value
  // beyond the fixed-point range (a not-entered one) stays as it is.
  x = static_cast<float>(x);
  if (!(std::fabs(x) < 9.0e13)) return static_cast<float>(x);
  const int64_t raw = vb::Currency::FromDouble(x).raw;
  const int shift = n + 1 - 4;  // raw holds x * 10^4
  int64_t t;
  if (shift >= 0) {
    int64_t m = 1;
    for (int i = 0; i < shift; ++i) m *= 10;
    t = raw * m;
  } else {
    int64_t d = 1;
    for (int i = 0; i < -shift; ++i) d *= 10;
    t = raw / d;
    if (raw % d != 0 && raw < 0) --t;
  }
  int64_t q = (t + 5) / 10;
  if ((t + 5) % 10 != 0 && t + 5 < 0) --q;
  return static_cast<float>(static_cast<double>(q) / PowerOfTen(n));
}

float CalcTdDash(float Td, float psi, float zeta, int16_t unitFlag) {
  const double v = static_cast<double>(Td) * std::cos(psi * kPi / 180.0) * std::cos(zeta * kPi / 180.0);
  return RoundHalfUp(static_cast<float>(v), unitFlag == 1 ? 1 : 2);
}

bool TakeDesignForce(typHanInf& h, int16_t unitFlag) {
  h.HoseiAnchor = h.SekkeiAnchor;
  if (!std::isfinite(h.SekkeiAnchor) || !(h.SekkeiAnchor > 0)) return false;
  if (h.Hosei == 1) {
    try {
      h.HoseiAnchor = CalcTdDash(h.SekkeiAnchor, h.Hosei_H, h.Hosei_V, unitFlag);
    } catch (const vb::VbError&) {
      h.HoseiAnchor = h.SekkeiAnchor;
      return false;
    }
  }
  return std::isfinite(h.HoseiAnchor) && h.HoseiAnchor > 0;
}

bool IsHeibanUniversal(int16_t typeHan) { return typeHan == hantype::Heiban || typeHan == hantype::Universal; }

std::string GetWakuzaiName(int16_t typeHan, const std::string& fukitukeZai) {
  return FrameMaterialName(typeHan, fukitukeZai);
}

// --------------------------------------------------- area and pressure

bool CalcSekimen(typHanInf& h, int16_t unitFlag) {
  if (h.Hosei != 0) h.HoseiAnchor = CalcTdDash(h.SekkeiAnchor, h.Hosei_H, h.Hosei_V, unitFlag);
  const double T = h.Hosei == 1 ? h.HoseiAnchor : h.SekkeiAnchor;
  h.Sekimen = 0;
  bool formed = false;
  const double b1 = h.DanmenKeijou[1][1] / 1000.0;
  const double b2 = h.DanmenKeijou[1][2] / 1000.0;
  std::array<double, 3> L{}, P{}, N{};
  auto lengths = [&](bool withSpans) {
    for (int i = 1; i <= 2; ++i) {
      const double n = h.WakuKeijou[1][i], l = h.WakuKeijou[2][i];
      const double la = h.WakuKeijou[3][i], lb = h.WakuKeijou[4][i];
      L[i] = withSpans ? n * l + la + lb : la + lb;
      P[i] = l > 0 ? l : la + lb;
      N[i] = std::nearbyint(n);  // halves to even
      h.WakuKeijou[5][i] = static_cast<float>(L[i]);
    }
  };
  double area = 0;
  // A cross of two strips.
  auto cross = [&](double L1, double L2, bool needB) {
    if (h.Type_Danmen != 0) {
      if (L1 != 0 && L2 != 0 && b1 != 0 && b2 != 0) {
        area = b1 * L1 + b2 * L2 - b1 * b2;
        formed = true;
      }
    } else {
      const double b = h.Buntan == 2 ? b2 : b1;
      if (L1 != 0 && L2 != 0 && (!needB || b1 != 0)) {
        area = b * (L1 + L2 - b);
        formed = true;
      }
    }
  };
  switch (h.Type_Han) {
    case 0:
    case 1:
      if (h.Kouzou != 0) {
        lengths(false);
        cross(L[1], L[2], false);
      } else {
        lengths(true);
        if (P[1] != 0 && P[2] != 0) cross(P[1], P[2], false);
      }
      break;
    case 2:
    case 24:
      lengths(false);
      if (L[1] != 0 && L[2] != 0) area = L[1] * L[2], formed = true;
      break;
    case 3:
      lengths(false);
      if (b1 != 0) cross(L[1], L[2], true);
      break;
    case 4:
      if (h.Kouzou != 0) {
        lengths(false);
        if (L[1] != 0 && L[2] != 0) area = L[1] * L[2], formed = true;
      } else {
        lengths(true);
        if (L[1] != 0 && L[2] != 0 && (N[1] + 1) * (N[2] + 1) != 0)
          area = L[1] * L[2] / ((N[1] + 1) * (N[2] + 1)), formed = true;
      }
      break;
    default:
      break;
  }
  h.Sekimen = RoundHalfUp(area, 2);
  if (h.Sekimen != 0 && formed)
    h.q = RoundUp(static_cast<float>(T / h.Sekimen), unitFlag == 1 ? 0 : 1);
  else
    h.q = 0;
  return h.Siji == 0 || h.q <= h.Siji;
}

bool CalcHanryoku(typHanInf& h, typHan2Inf& h2, DesignState& st, const basKikaku::KikakuTables& t) {
  if (!st.IsAutoDesign) st.AncNukikei = h.Shiatsu[1][3];
  bool result = true;
  if (vb::FromBool16(h.IsSiji)) {
    result = CalcSekimen(h, st.UnitFlag);
    if (!result && st.IsAutoDesign) return false;
  }
  const bool plate = h.Type_Han == 2 || h.Type_Han == 4 || h.Type_Han == 24;
  // The automatic design puts a plate carried by its horizontal beam alone
  // into beam 2, while the width and punching read beam 1 and the moments copy
  // beam 2 over beam 1: without this the plate's width came out 0.
  const bool acrossOnly = plate && st.IsAutoDesign && h.Buntan == 2;
  if (acrossOnly) {
    h.DanmenKeijou[2][1] = h.DanmenKeijou[2][2];
    h.DanmenKeijou[3][1] = h.DanmenKeijou[3][2];
  }
  if (plate) {
    if (st.IsAutoDesign) h.PHaba = h.Shiatsu[1][2];
    CalcVirtualBeamWidth(h, st);
  }
  if (acrossOnly) h.DanmenKeijou[1][2] = h.DanmenKeijou[1][1];
  CalcAnchorPlate(h, st.UnitFlag, t);
  if (plate) CalcPunchingShear(h, h2, st.UnitFlag);
  if (IsSupportModel(h)) {
    CalcUniformLoad(h, st.UnitFlag);
  } else {
    CalcElasticBeamConst(h, st.UnitFlag);
    CalcPointLoad(h, st);
  }
  CalcMmax(h, 1, st);
  CalcMmax(h, 2, st);
  CalcSmax(h, 1, st);
  CalcSmax(h, 2, st);
  CalcRequiredAs(h, st.UnitFlag);
  return result;
}

// ------------------------------------------------------------------ loads

void CalcUniformLoad(typHanInf& h, int16_t u) {
  h.Mmax.fill(0);
  h.mmaxc.fill(0);
  h.mmaxa.fill(0);
  h.w.fill(0);
  h.lh = 0;
  h.lw = 0;
  const double T = ActingForce(h, u);
  auto& W = h.WakuKeijou;
  double lh = 0, lw = 0;
  switch (h.Type_Han) {
    case 0:
    case 1:
    case 4:
      for (int i = 1; i <= 2; ++i) W[5][i] = W[1][i] * W[2][i] + W[3][i] + W[4][i];
      if (h.Buntan != 2) lh = h.Type_lh == 0 ? Div(W[5][1], W[1][1] + 1.0) : W[2][1];
      if (h.Buntan != 1) lw = h.Type_lw == 0 ? Div(W[5][2], W[1][2] + 1.0) : W[2][2];
      break;
    case 2:
    case 3:
    case 24:
      for (int i = 1; i <= 2; ++i) W[5][i] = W[3][i] + W[4][i];
      if (h.Buntan != 2) lh = W[5][1];
      if (h.Buntan != 1) lw = W[5][2];
      break;
    default:
      break;
  }
  h.lh = RoundHalfUp(lh, 2);
  h.lw = RoundHalfUp(lw, 2);
  double w1 = 0, w2 = 0;
  const bool both = h.lh != 0 && h.lw != 0 && h.Buntan == 0;
  switch (h.Type_w) {
    case 0:
      if (both) w1 = w2 = Div(T, static_cast<double>(h.lh) + h.lw);
      break;
    case 1:
      if (both) w1 = w2 = Div(T, static_cast<double>(h.lh) + h.lw - h.DanmenKeijou[1][1] / 1000.0);
      break;
    case 2:
    case 3: {
      const double load = h.Type_w == 2 ? T : T / 2.0;
      if (h.lh != 0 && h.Buntan != 2) w1 = load / h.lh;
      if (h.lw != 0 && h.Buntan != 1) w2 = load / h.lw;
      break;
    }
    default:
      break;
  }
  h.w[1] = RoundHalfUp(w1, 3 - u);
  h.w[2] = RoundHalfUp(w2, 3 - u);
  Governing(h.w, h.Buntan);
}

void CalcElasticBeamConst(typHanInf& h, int16_t u) {
  for (int i = 1; i <= 2; ++i) {
    const double K = u == 1 ? h.Jiban * 1e4 : h.Jiban;
    const double E = u == 1 ? h.HariDan * 1e7 : h.HariDan * 1e5;
    const double div = u == 1 ? 1000.0 : 10.0;
    const double b = h.DanmenKeijou[1][i] / div;
    const double hh = h.DanmenKeijou[2][i] / div;
    float I = 0, beta = 0;
    if (K > 0 && E > 0 && b > 0 && hh > 0) {
      if (u == 1) {
        I = RoundHalfUp(1e3 * hh * hh * hh * b / 12.0, 2);
        if (I != 0) beta = RoundHalfUp(std::pow(K * b / ((I / 1e3) * 4.0 * E), 0.25), 2);
      } else {
        I = RoundHalfUp(hh * hh * hh * b / 12.0 / 1e5, 2);
        if (I != 0) beta = RoundHalfUp(std::pow(K * b / (1e5 * 4.0 * E * I), 0.25), 4);
      }
    }
    h.DanmenKeijou[5][i] = I;
    h.DanmenKeijou[6][i] = beta;
  }
}

void CalcPointLoad(typHanInf& h, DesignState& st) {
  const int16_t u = st.UnitFlag;
  h.Mmax.fill(0);
  h.mmaxc.fill(0);
  h.mmaxa.fill(0);
  h.p.fill(0);
  const double T = ActingForce(h, u);
  auto& W = h.WakuKeijou;
  for (int i = 1; i <= 2; ++i) W[5][i] = W[3][i] + W[4][i];
  if (h.Buntan != 2) h.lh = RoundHalfUp(W[5][1], 2);
  if (h.Buntan != 1) h.lw = RoundHalfUp(W[5][2], 2);
  double p1 = 0, p2 = 0;
  switch (h.KajuuBuntan) {
    case 1:
      p1 = h.Buntan != 2 ? T : 0;
      p2 = h.Buntan != 1 ? T : 0;
      break;
    case 2:
      p1 = p2 = T / 2.0;
      break;
    case 0: {
      const double beta1 = h.DanmenKeijou[6][1];
      if (beta1 == 0) break;
      const float c = RoundHalfUp(u == 1 ? 1.0 / beta1 : 1.0 / (beta1 * 100.0), 2);
      st.ReportOneOverBeta = c;
      std::array<double, 4> arm = {W[3][1], W[4][1], W[3][2], W[4][2]};
      const double S = arm[0] + arm[1] + arm[2] + arm[3];
      h.BuntanRitsu[3] = RoundHalfUp(Div(arm[0] + arm[1], S), 3);
      h.BuntanRitsu[4] = RoundHalfUp(Div(arm[2] + arm[3], S), 3);
      for (double& a : arm)
        if (a > c) a = c;
      const double S2 = arm[0] + arm[1] + arm[2] + arm[3];
      h.BuntanRitsu[1] = RoundHalfUp(Div(arm[0] + arm[1], S2), 3);
      h.BuntanRitsu[2] = RoundHalfUp(Div(arm[2] + arm[3], S2), 3);
      p1 = h.BuntanRitsu[1] * T;
      p2 = h.BuntanRitsu[2] * T;
      break;
    }
    default:
      break;
  }
  h.p[1] = RoundHalfUp(p1, 3 - u);
  h.p[2] = RoundHalfUp(p2, 3 - u);
  Governing(h.p, h.Buntan);
}

// -------------------------------------------------------- moments, shears

void CalcMmax(typHanInf& h, int i, const DesignState& st) {
  const int16_t u = st.UnitFlag;
  auto& D = h.DanmenKeijou;
  if (h.Type_Danmen == 0 || st.IsAutoDesign) {
    const int from = h.Buntan == 2 ? 2 : 1, to = 3 - from;
    for (int k = 1; k <= 6; ++k) D[k][to] = D[k][from];
  }
  const double n = h.WakuKeijou[1][i], l = h.WakuKeijou[2][i];
  const double la = h.WakuKeijou[3][i], lb = h.WakuKeijou[4][i];
  const double a = std::max(la, lb);
  const double w = h.w[i];
  if (IsSupportModel(h)) {
    if (IsBlockType(h.Type_Han)) {
      const double x = CheckPosition(h, i, h.Type_MmaxSyousa, h.MmaxSyousa);
      h.MmaxX[i] = static_cast<float>(x);
      h.mmaxc[i] = static_cast<float>(w / 2.0 * (a - x) * (a - x));
      h.mmaxa[i] = 0;
    } else {
      double km = -1;
      if (n == 0) {
        h.mmaxc[i] = static_cast<float>(w / 2.0 * a * a);
        h.mmaxa[i] = 0;
      } else {
        if (n == 1) {
          h.mmaxc[i] = static_cast<float>(Div(w, 8.0 * l * l) * ((l + la) * (l + la) - lb * lb) *
                                          ((l - la) * (l - la) - lb * lb));
        } else if (n == 2) {
          km = h.Type_Mmax == 1 ? 1.0 / 10 : 1.0 / 8;
        } else if (n == 3) {
          km = 1.0 / 10;
        } else {
          km = h.Type_Mmax == 0 ? 1.0 / 9 : h.Type_Mmax == 1 ? 1.0 / 10 : 3.0 / 28;
        }
        if (km > 0 && h.Type_Mmax >= 0 && h.Type_Mmax <= 2) h.mmaxc[i] = static_cast<float>(km * w * l * l);
        h.mmaxa[i] = static_cast<float>(w / 2.0 * a * a);
      }
    }
    h.mmaxc[i] = RoundHalfUp(h.mmaxc[i], 3 - u);
    h.mmaxa[i] = RoundHalfUp(h.mmaxa[i], 3 - u);
    h.Mmax[i] = h.mmaxc[i] > h.mmaxa[i] ? h.mmaxc[i] : h.mmaxa[i];
  } else {
    const int src = h.Type_Danmen == 1 ? i : (h.Buntan == 2 ? 2 : 1);
    const double beta = D[6][src], hh = D[2][src];
    const double p = h.p[i];
    double m = 0;
    if (beta > 0) m = u == 1 ? p / (4.0 * beta) : p / (400.0 * beta);
    h.Mmax[i] = RoundHalfUp(m, 3 - u);
    h.MmaxHoseichi[i] = 0;
    if (h.MmaxHosei == 1) {
      h.MmaxHoseichi[i] = RoundHalfUp(p * hh / 8000.0, 3 - u);
      h.MmaxHoseichiHari[i] = h.MmaxHoseichi[i];
      h.MmaxHoseichi10[i] = RoundHalfUp(h.Mmax[i] / 10.0, 3 - u);
      if (h.MmaxHoseiLimit == 1 && static_cast<float>(10.0f * h.MmaxHoseichi[i]) > h.Mmax[i])
        h.MmaxHoseichi[i] = h.MmaxHoseichi10[i];
    }
    h.MmaxHoseiMae[i] = h.Mmax[i];
    h.Mmax[i] = RoundHalfUp(static_cast<double>(h.Mmax[i]) - h.MmaxHoseichi[i], 3 - u);
  }
  Governing(h.Mmax, h.Buntan);
}

void CalcSmax(typHanInf& h, int i, const DesignState& st) {
  const int16_t u = st.UnitFlag;
  const double x = CheckPosition(h, i, h.Type_SmaxSyousa, h.SmaxSyousa);
  h.SmaxX[i] = static_cast<float>(x);
  const double n = h.WakuKeijou[1][i], l = h.WakuKeijou[2][i];
  const double la = h.WakuKeijou[3][i], lb = h.WakuKeijou[4][i];
  const double a = std::max(la, lb), a2 = std::min(la, lb);
  const double w = h.w[i];
  if (IsSupportModel(h)) {
    if (IsBlockType(h.Type_Han) || n == 0) {
      h.smaxc[i] = static_cast<float>(w * (a - x));
      h.smaxa[i] = 0;
    } else {
      double ks = -1;
      if (n == 1) {
        h.smaxc[i] = static_cast<float>(Div(w, 2.0 * l) * (l * l + a * a - a2 * a2) - w * x);
      } else if (n == 2) {
        ks = h.Type_Smax == 1 ? 3.0 / 5 : 5.0 / 8;
      } else if (n == 3) {
        ks = 3.0 / 5;
      } else {
        ks = h.Type_Smax == 2 ? 17.0 / 28 : 3.0 / 5;
      }
      if (ks > 0 && h.Type_Smax >= 0 && h.Type_Smax <= 2) h.smaxc[i] = static_cast<float>(ks * w * l - w * x);
      h.smaxa[i] = static_cast<float>(w * (a - x));
    }
  } else {
    const double beta = h.DanmenKeijou[6][i];
    const double p = h.p[i];
    if (x > 0) {
      const double bx = (u == 1 ? beta : beta * 100.0) * x;
      h.smaxc[i] = static_cast<float>(p / 2.0 * std::pow(2.71828182846, -bx) * std::cos(bx));
    } else {
      h.smaxc[i] = static_cast<float>(p / 2.0);
    }
    h.smaxa[i] = 0;
  }
  h.smaxc[i] = RoundHalfUp(h.smaxc[i], 3 - u);
  h.smaxa[i] = RoundHalfUp(h.smaxa[i], 3 - u);
  h.Smax[i] = h.smaxc[i] > h.smaxa[i] ? h.smaxc[i] : h.smaxa[i];
  Governing(h.Smax, h.Buntan);
}

// ---------------------------------------------------------- required steel

void CalcRequiredAs(typHanInf& h, int16_t u) {
  const double f = u == 1 ? 10.0 : 1.0;
  const double d1 = f * h.DanmenKeijou[3][1] / 10.0;
  const double d2 = f * h.DanmenKeijou[3][2] / 10.0;
  const double sa = h.Kyoyou[1][6];
  auto As = [&](double M, double d) { return f * 1e5 * M / (d * sa * 7.0 / 8.0); };
  const bool doubly = h.Type_Haikin == 1;
  const float t = h.TekkinHi;
  switch (h.Buntan) {
    case 0:
      if (sa != 0 && d1 != 0) {
        if (h.Type_Danmen != 0) {
          h.As1[1] = static_cast<float>(As(h.Mmax[1], d1));
          h.As1[2] = d2 != 0 ? static_cast<float>(As(h.Mmax[2], d2)) : 0.0f;
        } else {
          h.As1[1] = static_cast<float>(As(h.Mmax[0], d1));
          h.As1[2] = 0;
        }
        h.As2[1] = doubly ? h.As1[1] * t : 0.0f;
        h.As2[2] = doubly ? h.As1[2] * t : 0.0f;
      } else {
        h.As1[1] = h.As1[2] = 0;
      }
      break;
    case 1:
      if (sa != 0 && d1 != 0) {
        h.As1[1] = static_cast<float>(As(h.Mmax[1], d1));
        h.As1[2] = 0;
        if (doubly) h.As2[1] = h.As1[1] * t;
      } else {
        h.As1[1] = h.As1[2] = 0;
      }
      break;
    case 2:
      if (sa != 0 && d2 != 0) {
        h.As1[1] = 0;
        h.As1[2] = static_cast<float>(As(h.Mmax[2], d2));
        if (doubly) h.As2[2] = h.As1[2] * t;
      } else {
        h.As1[1] = h.As1[2] = 0;
      }
      break;
    default:
      return;
  }
  const int dec = 3 - 2 * u;
  for (int i = 1; i <= 2; ++i) {
    h.As1[i] = RoundHalfUp(h.As1[i], dec);
    h.As2[i] = RoundHalfUp(h.As2[i], dec);
  }
}

void SetMaxResults(const typHanInf& h, DesignState& st) {
  DesignValues& v = st.Design;
  v.DesignTd = h.Hosei == 0 ? h.SekkeiAnchor : h.HoseiAnchor;
  v.BeamMmax = {h.Mmax[1], h.Mmax[2]};
  v.GoverningMmax = v.BeamMmax[0] > v.BeamMmax[1] ? v.BeamMmax[0] : v.BeamMmax[1];
  v.BeamSmax = {h.Smax[1], h.Smax[2]};
  v.GoverningSmax = v.BeamSmax[0] > v.BeamSmax[1] ? v.BeamSmax[0] : v.BeamSmax[1];
  v.BeamAsReq = {h.As1[1], h.As1[2]};
  v.BeamAsCompReq = {h.As2[1], h.As2[2]};
  const float g = st.UnitFlag == 1 ? 10.0f : 1.0f;
  auto size = [&](float mm) { return mm >= 0 ? mm / 10.0f * g : 0.0f; };
  for (int b = 0; b < 2; ++b) {
    v.BeamB[b] = size(h.DanmenKeijou[1][b + 1]);
    v.BeamH[b] = size(h.DanmenKeijou[2][b + 1]);
    v.BeamD[b] = size(h.DanmenKeijou[3][b + 1]);
    v.BeamDc[b] = size(h.DanmenKeijou[4][b + 1]);
  }
  if (h.Type_Danmen == 0) {
    const int from = h.Buntan == 2 ? 1 : 0, to = 1 - from;
    v.BeamB[to] = v.BeamB[from];
    v.BeamH[to] = v.BeamH[from];
    v.BeamD[to] = v.BeamD[from];
    v.BeamDc[to] = v.BeamDc[from];
  }
  v.AllowSigmaCa = h.Kyoyou[1][2];
  v.AllowTauA = h.Kyoyou[1][3];
  v.AllowTauOa = h.Kyoyou[1][5];
  v.AllowSigmaSa = h.Kyoyou[1][6];
}

}  // namespace hancalc
