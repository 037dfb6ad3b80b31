// The anchor head: anchor plate, virtual beam width and punching shear of
// plates, bearing stress under the bearing plate.
#include <algorithm>
#include <cmath>

#include "common/geometry/CommonEvent.h"
#include "reaction/design/HanDesign.h"

namespace hancalc {

namespace {

using CommonEvent::RoundDown;
using CommonEvent::RoundUp;

float PlateRU(double x, int n) { return RoundUp(static_cast<float>(x), static_cast<int16_t>(n)); }
float PlateRD(double x, int n) { return RoundDown(static_cast<float>(x), static_cast<int16_t>(n)); }

// A value taken to three decimals through its text.
double ThreeDecimals(double v, const char* pattern) { return vb::CDbl(vb::Format(v, pattern)); }

// The plate's lengths stay in mm in both unit systems: the load per mm2 is
// 1000·Td (kN to N, tf to kgf) over the area, and with σsa in kgf/cm2 the
// gravitational thickness comes out in cm, the unit its t is held in.
void CalcSSLPlate(int16_t unitFlag, typHanInf& h, double Td, double sigmaSa) {
  h.P_MaxMr = h.P_MaxMt = h.P_MaxMrR = h.P_MaxMtR = h.p_Needh = 0;
  const double cs = h.PSayou, hole = h.PAncplateAna, nu = h.PPoason;
  const double denom = cs * cs - kPi * (hole / 2) * (hole / 2);
  const double p = (cs != 0 && hole != 0 && denom != 0) ? ThreeDecimals(1000.0 * Td / denom, "0.000") : 0;
  h.P_Ps = static_cast<float>(p);
  const double a = std::nearbyint(h.Shiatsu[1][3] / 2.0);
  const double b = std::nearbyint(hole / 2.0);
  float maxMr = 0, maxMt = 0;
  // The moments visit every whole millimetre from the hole to the box-out:
  // radii of a damaged record (a negative hole, a box-out beyond any Integer
  // of millimetres) would not end the walk, so they give no moments, as a
  // hole not smaller than the box-out does.
  const bool walkable = b > 0 && a <= 32767;
  if (a - b > 0 && a != 0 && b != 0 && walkable) {
    const double a2 = a * a, b2 = b * b, lab = std::log(a / b), ab2 = (a / b) * (a / b) - 1;
    for (double r = b; r <= a; r += 1) {
      const double r2 = r * r;
      const double mr = -(3 + nu) * p * (r2 - b2) * (r2 - a2) / (16 * r2) - (1 + nu) * p * b2 / 4 * std::log(a / r) -
                        (1 + nu) * p * b2 * (r2 - a2) * lab / (4 * r2 * ab2);
      const double mt = -p * ((1 + 3 * nu) * r2 * r2 - (3 + nu) * (a2 * b2 + r2 * (a2 + b2))) / (16 * r2) -
                        (1 + nu) * p * b2 / 4 * std::log(a / r) - (1 - nu) * p * b2 / 4 -
                        (1 + nu) * p * b2 * (a2 + r2) * lab / (4 * r2 * ab2);
      if (static_cast<float>(mr) > maxMr) {
        maxMr = static_cast<float>(mr);
        h.P_MaxMr = maxMr;
        h.P_MaxMrR = static_cast<float>(r);
      }
      if (static_cast<float>(mt) > maxMt) {
        maxMt = static_cast<float>(mt);
        h.P_MaxMt = maxMt;
        h.P_MaxMtR = static_cast<float>(r);
      }
    }
  }
  const double mmax = ThreeDecimals(maxMr > maxMt ? maxMr : maxMt, "#0.000");
  // Without an allowable stress there is no required thickness, as in the
  // other formula sets.
  h.p_Needh = sigmaSa != 0 ? PlateRU(std::sqrt(mmax * 6 * 1.5 / sigmaSa), unitFlag == 1 ? 0 : 1) : 0;
}

}  // namespace

void CalcAnchorPlate(typHanInf& h, int16_t unitFlag, const basKikaku::KikakuTables& t) {
  const double e = unitFlag == 1 ? 1.0 : 10.0;
  const int dec = unitFlag == 1 ? 1 : 2;
  const size_t col = (unitFlag == 1 ? 2 : 0) + (h.PKyoyou == 0 ? 0 : 1);
  const auto& ss = t.KozaiSS400Table;
  h.P_Ssa = ss.size() > 1 ? static_cast<float>(ss[1].v[col]) : 0.0f;
  h.P_Tsa = ss.size() > 2 ? static_cast<float>(ss[2].v[col]) : 0.0f;
  const double sa = h.P_Ssa;
  const double Td = h.Hosei == 1 ? h.HoseiAnchor : h.SekkeiAnchor;
  const double u = h.Shiatsu[1][2], D1 = h.Shiatsu[1][3], D2 = h.PNut, c = h.PAna, th = h.PAtsusa;
  switch (h.PPlate) {
    case 0:
      h.P_p = Td != 0 ? RoundHalfUp(Td / 2 * 1000, 0) : 0;
      h.P_M = (h.P_p != 0 && D1 != 0) ? RoundHalfUp((D1 / e) * h.P_p / 4, 0) : 0;
      h.P_td = (h.P_M != 0 && u != 0 && sa != 0) ? PlateRU(std::sqrt(6 * h.P_M / ((u / e) * sa)), dec) : 0;
      break;
    case 1:
      h.P_p = Td != 0 ? RoundHalfUp(Td / 4 * 1000, 0) : 0;
      h.P_M = RoundHalfUp((h.P_p / 2 / e) * (D1 / e - D2 / e), 0);
      if (h.P_M < 0 || u <= c || sa == 0)
        h.P_td = 0;
      else
        h.P_td = PlateRU(std::sqrt(6 * h.P_M / (((u / e - c / e) / e) * sa)), dec);
      break;
    case 2: {
      // The areas stay in mm² and mm³, the thickness held in cm in
      // gravitational units made mm. There the moment comes out in kgf·cm
      // (Td / 10 by mm), and τ and σ, checked against allowable values in
      // kgf/cm², are 1000·Td kgf over As / 100 cm² and the moment over
      // Z / 1000 cm³: a thousand times the quotients of the SI form.
      const double perCm2 = unitFlag == 1 ? 1.0 : 1000.0;
      const double tMm = th * e;
      h.P_Ss = RoundHalfUp(D2 * kPi, 1);
      h.PKTB_As = RoundHalfUp(static_cast<double>(h.P_Ss) * tMm, 0);
      h.PKTB_Tau = h.PKTB_As > 0 ? PlateRU(perCm2 * 1000 * (Td / e) / h.PKTB_As, 1) : 0;
      h.PKTB_M = PlateRU(1000 * (Td / e) / 4 * (D1 - D2) / 2, 0);
      h.PKTB_Z = PlateRD(tMm * tMm * (h.PHaba - c) / 6, 0);
      h.PKTB_Sigma = h.PKTB_Z > 0 ? PlateRU(perCm2 * h.PKTB_M / h.PKTB_Z, 1) : 0;
      break;
    }
    case 3:
      CalcSSLPlate(unitFlag, h, Td, sa);
      break;
    default:
      break;
  }
}

std::string GetBeamWidthFormula(int16_t formula) {
  switch (formula) {
    case 0: return "b = u + d";
    case 1: return "b = u + 2･d";
    case 2: return "b = u + h";
    case 3: return "b = u + 2･h";
    case 4: return "b = d";
    case 5: return "b = 2･d";
    case 6: return "b = h";
    case 7: return "b = 2･h";
    default: return {};
  }
}

void CalcVirtualBeamWidth(typHanInf& h, DesignState& st) {
  const double u = h.Shiatsu[1][2], d = h.DanmenKeijou[3][1], hh = h.DanmenKeijou[2][1];
  const auto& W = h.WakuKeijou;
  const double L1 = W[5][1], L2 = W[5][2];
  double b = 0;
  switch (h.Type_Harihaba) {
    case 0: b = u + d; break;
    case 1: b = u + 2 * d; break;
    case 2: b = u + hh; break;
    case 3: b = u + 2 * hh; break;
    case 4: b = d; break;
    case 5: b = 2 * d; break;
    case 6: b = hh; break;
    case 7: b = 2 * hh; break;
    case 8: b = 1000 * (L1 >= L2 ? L1 : L2); break;
    default: b = 0;
  }
  st.KasouHarihabaMae = static_cast<float>(b);
  if (!st.IsAutoDesign) st.KasouHariLimitInUse = h.KasouHariLimit;
  if (st.KasouHariLimitInUse == 0) {
    const double flat = 1000 * 2 * std::min({W[3][1], W[3][2], W[4][1], W[4][2]});
    double limit = flat;
    if (h.Type_Han == hantype::Renzoku) {
      if (h.Kouzou != 0) {
        limit = std::min(flat, 1000.0 * std::min(L1, L2));
      } else {
        std::array<double, 3> lk{};
        for (int k = 1; k <= 2; ++k)
          lk[k] = W[2][k] != 0 ? 1000.0 * W[2][k] : 1000.0 * 2 * std::min(W[3][k], W[4][k]);
        limit = std::min(lk[1], lk[2]);
      }
    }
    b = std::min(b, limit);
  }
  h.DanmenKeijou[1][1] = static_cast<float>(b);
  h.Shiatsu[1][4] = static_cast<float>(b);
  if (!IsUniversal(h.Type_Han) && h.Kouzou == 1) CalcElasticBeamConst(h, st.UnitFlag);
}

void CalcPunchingShear(typHanInf& h, const typHan2Inf& h2, int16_t unitFlag) {
  const double div = unitFlag == 1 ? 1.0 : 10.0;
  const double u = h.Shiatsu[1][2] / div, d = h.DanmenKeijou[3][1] / div;
  if (u != 0 && d != 0 && (IsHeibanUniversal(h.Type_Han) || h.Type_Han == hantype::Renzoku)) {
    const double up = h2.PlateType != 0 ? kPi * (u + d) : kPi * d + 4 * u;
    h.O_up = RoundHalfUp(up, 1);
    const double Td = h.HoseiAnchor;
    if (Td != 0)
      h.O_Tp = unitFlag == 1 ? PlateRU(Td * 1000 / (h.O_up * d), 3) : PlateRU(Td * 1000 / (d * h.O_up), 2);
    else
      h.O_Tp = 0;
  } else {
    h.O_up = 0;
    h.O_Tp = 0;
  }
}

void CalcShiatsu(typHanInf& h, const typHan2Inf& h2, int16_t unitFlag) {
  const double sck = h.Shiatsu[1][1], u = h.Shiatsu[1][2], D = h.Shiatsu[1][3];
  const double b1 = h.Shiatsu[1][4], b2 = h.Shiatsu[1][5];
  if (b1 == 0 || (h.Type_Danmen != 0 && b2 == 0) || (h.Type_Menseki != 0 && D == 0)) {
    h.S_A = 0;
  } else {
    double A = h.Type_Danmen == 0 ? b1 * b1 : b2 * b1;
    if (h.Type_Menseki == 1) A -= D * D * kPi / 4;
    h.S_A = RoundHalfUp(A, 0);
  }
  if (u >= 100 && D > 0 && D < u) {
    const double Aa = h2.PlateType != 0 ? u * u * kPi / 4 - D * D * kPi / 4 : u * u - D * D * kPi / 4;
    h.S_AA = RoundHalfUp(Aa, 0);
  } else {
    h.S_AA = 0;
  }
  if (h.S_A != 0 && h.S_AA != 0 && sck != 0) {
    h.S_Sba1 = PlateRD((static_cast<double>(h.S_A) * 0.05 / h.S_AA + 0.25) * sck, 2);
    h.S_Sba2 = PlateRD(sck * 0.5, 1);
    h.S_Sba = h.S_Sba1 > h.S_Sba2 ? h.S_Sba2 : h.S_Sba1;
  } else {
    h.S_Sba1 = h.S_Sba2 = h.S_Sba = 0;
  }
  // kN x 1000 / mm² is N/mm²; tf x 1000 kgf / (mm² / 100) is kgf/cm², the
  // unit of a gravitational σck.
  const double perArea = unitFlag == 1 ? 1000.0 : 100000.0;
  h.S_Sb = (h.HoseiAnchor != 0 && h.S_AA != 0) ? PlateRU(h.HoseiAnchor * perArea / h.S_AA, 2) : 0;
}

}  // namespace hancalc
