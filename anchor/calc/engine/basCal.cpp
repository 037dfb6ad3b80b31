#include "anchor/calc/engine/basCal.h"

#include <cmath>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/MorlakState.h"
#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

namespace basCal {

using calcnum::FmtRound;
using calcnum::kPi;
using calcnum::RoundUpCm;

ModuleState g;

void DataInit() {
  ICalcCatalogue* keep = g.catalogue;
  auto hook = g.beforeDialogRun;
  g = ModuleState{};
  g.catalogue = keep;
  g.beforeDialogRun = hook;
}

ICalcCatalogue& Catalogue() {
  if (!g.catalogue) throw vb::VbError(91, "basCal", "カタログが設定されていません。");
  return *g.catalogue;
}

namespace {

const typANCINF& Case() { return morlak::g.usrAnc; }
int Unit() { return morlak::g.pintUnit == 0 ? 0 : 1; }
bool Gravity() { return morlak::g.pintUnit == 0; }

template <class T>
void Append(std::vector<T>& list, const T& v) {
  if (list.size() >= kListMax) throw vb::VbError(vb::errOverflow, "basCal", "オーバーフローしました。");
  list.push_back(v);
}

bool ReadsAsOne(const std::string& s) { return vb::Val(s) == 1; }

// The TD_SAKU column the method names for a steel type; -1 when none.
int SakufIndex(const typTMSTREC& m, int staNo) {
  if (staNo < 0 || staNo > 6) return -1;
  double v = vb::Val(m.MT_STA[static_cast<size_t>(staNo)].MT_SAKUF);
  if (v < -32768 || v > 32767) return -1;
  return vb::CInt(v);
}

const typTENDONREC kNoTendon{};
const typTMSTREC kNoMethod{};

}  // namespace

// ------------------------------------------------------------ working lists

void InitCalcLists() {
  g.usrCalMst.clear();
  g.usrCalTen.clear();
  g.sngCalAngle.clear();
  g.usrCalRow.clear();
}

int16_t MakeAngleList(float low, float upp, float step) {
  if (low > upp || step < 0) return 0;
  g.sngCalAngle.clear();
  float x = low;
  for (;;) {
    Append(g.sngCalAngle, static_cast<float>(FmtRound(static_cast<double>(x) + 0.04, 1)));
    if (x == upp) break;
    float next = step == 0 ? upp : static_cast<float>(FmtRound(x + step, 1));
    // A step too small to move the angle at one decimal would never reach
    // the upper angle: close the list with it instead.
    if (!(next > x)) next = upp;
    x = next;
    if (x > upp) {
      Append(g.sngCalAngle, static_cast<float>(FmtRound(static_cast<double>(upp) + 0.04, 1)));
      break;
    }
  }
  return static_cast<int16_t>(g.sngCalAngle.size());
}

int16_t FindMaster(typCALREC& row) {
  for (int k = 0; k < 2; ++k) {
    const int16_t me = k == 0 ? 0 : row.usrTen.intMeCode;
    int idx = -1;
    for (size_t i = 0; i < g.usrCalMst.size(); ++i) {
      if (g.usrCalMst[i].MT_CODE == row.usrTen.intCode && g.usrCalMst[i].MT_MECODE == me) {
        idx = static_cast<int>(i);
        break;
      }
    }
    if (idx < 0) {
      auto& cat = Catalogue();
      if (cat.SearchTmst(row.usrTen.intCode, me, row.usrTen.intCode, me) != 1) return 1;
      typTMSTREC rec;
      if (cat.ReadNextTmst(rec) != 0) return 1;
      Append(g.usrCalMst, rec);
      idx = static_cast<int>(g.usrCalMst.size()) - 1;
    }
    (k == 0 ? row.intMstBase : row.intMstIdx) = static_cast<int16_t>(idx);
  }
  return 0;
}

int16_t ReadTendonCandidate(int16_t direction, typCALREC& row) {
  typTENDONREC rec;
  auto& cat = Catalogue();
  int16_t rc = direction == 0 ? cat.ReadNextTendon(rec) : cat.ReadPrevTendon(rec);
  if (rc != 0) return rc;
  row.intTdNum = rec.Key.intTdNum;
  for (size_t i = g.usrCalTen.size(); i-- > 0;) {
    if (g.usrCalTen[i].Key == rec.Key) {
      row.intTenIdx = static_cast<int16_t>(i);
      return 0;
    }
  }
  Append(g.usrCalTen, rec);
  row.intTenIdx = static_cast<int16_t>(g.usrCalTen.size() - 1);
  return 0;
}

void SetCalType(typCALREC& row) {
  const int c = row.usrTen.intCode, m = row.usrTen.intMeCode;
  int16_t t = 0;
  if (c == 2 && m == 1) {
    t = (row.usrTen.intStaNo == 2 || row.usrTen.intStaNo == 3) ? 2 : 1;
  } else if (c == 4 && m == 1) {
    t = 5;
  } else if (c == 5 && m == 1) {
    t = 6;
  } else if (c == 3 && m == 4) {
    t = 19;
  } else if (c == 1) {
    switch (m) {
      case 6: t = 3; break;
      case 7: t = 4; break;
      case 8: t = 7; break;
      case 9: t = 8; break;
      case 10: t = 10; break;
      case 11: t = 11; break;
      case 12: t = 12; break;
      case 13: t = 13; break;
      case 14: t = 14; break;
      case 2: t = 15; break;
      case 5: t = 16; break;
      case 15: t = 17; break;
      case 16: t = 18; break;
      case 17: t = 20; break;
      case 18: t = 21; break;
      case 19: t = 22; break;
      case 20: t = 23; break;
      default: t = 0;
    }
  }
  row.intCalType = t;
}

void AddCalRow(const typCALREC& row) { Append(g.usrCalRow, row); }

bool IsLsaMethod(int16_t t) { return !(t == 17 || t == 18 || t == 22); }
bool IsLsaMethodNoTaikatai(int16_t t) { return IsLsaMethod(t) && t != 3 && t != 8; }
bool IsLaMethod(int16_t t) { return !(t == 17 || t == 18); }
bool IsTaubMethod(int16_t t) { return !(t == 3 || t == 8 || t == 22); }
bool IsDsMethod(int16_t t) {
  return !(t == 4 || t == 23 || t == 17 || t == 18 || t == 3 || t == 8 || t == 22);
}

const typTENDONREC& TenOf(const typCALREC& row) {
  if (row.intTenIdx < 0 || static_cast<size_t>(row.intTenIdx) >= g.usrCalTen.size()) return kNoTendon;
  return g.usrCalTen[static_cast<size_t>(row.intTenIdx)];
}
const typTMSTREC& MstOf(const typCALREC& row) {
  if (row.intMstIdx < 0 || static_cast<size_t>(row.intMstIdx) >= g.usrCalMst.size()) return kNoMethod;
  return g.usrCalMst[static_cast<size_t>(row.intMstIdx)];
}
const typTMSTREC& MstBaseOf(const typCALREC& row) {
  if (row.intMstBase < 0 || static_cast<size_t>(row.intMstBase) >= g.usrCalMst.size())
    return kNoMethod;
  return g.usrCalMst[static_cast<size_t>(row.intMstBase)];
}

// ------------------------------------------------------ design anchor force

std::string FormatPrValue(int16_t) {
  const auto& a = Case();
  if (a.intPrCalcType != 0) return vb::Format(a.dblPrMinus, "0.0");
  return vb::Format(a.sngGRest[static_cast<size_t>(Unit())], "0.0");
}

std::string GetStringAnteiCalcType(int16_t method) {
  switch (method) {
    case 0: return "フェレニウス / 修正フェレニウス式";
    case 1: return "ビショップ式";
    case 2: return "ヤンブ式";
    default: return "";
  }
}

std::string GetStringPrCalcType(int16_t type) {
  switch (type) {
    case 0: return "抵抗加算";
    case 1: return "滑動減算";
    default: return "";
  }
}

// Both factors divide by PFs; a case without a planned safety factor has
// none (the input check refuses it for these methods).
double CalcMAlphaBishop() {
  const auto& a = Case();
  if (!(a.sngPSafetyFac > 0)) return 0;
  double v = calcnum::CosDeg(a.sngGrade) *
             (1 + calcnum::TanDeg(a.sngGrade) * a.sngAngFri / a.sngPSafetyFac);
  return FmtRound(v, 4);
}

double CalcMAlphaJanbu() {
  const auto& a = Case();
  if (!(a.sngPSafetyFac > 0)) return 0;
  double c = calcnum::CosDeg(a.sngGrade);
  double v = c * c * (1 + calcnum::TanDeg(a.sngGrade) * a.sngAngFri / a.sngPSafetyFac);
  return FmtRound(v, 4);
}

double CalcNAlpha(double beta, double alpha) {
  auto& a = morlak::g.usrAnc;
  int mode = 0;
  if (a.bytEffPul == 1 && a.bytEffClamp == 1) mode = 0;
  else if (a.bytEffPul == 1) mode = 2;
  else if (a.bytEffClamp == 1) mode = 1;
  const bool plus = a.intPrCalcType == 0;
  const bool c = plus && a.bytCalType == 0;
  const float cb = static_cast<float>(calcnum::CosDeg(beta));
  const float sb = static_cast<float>(calcnum::SinDeg(beta));
  const float sa = static_cast<float>(calcnum::SinDeg(alpha));
  const float ct = static_cast<float>(calcnum::CosDeg(a.sngGrade));
  const float tf = a.sngAngFri;
  const float pfs = a.sngPSafetyFac;
  const float fo = static_cast<float>(a.dblFo);
  const bool pfsOk = pfs > 0;
  float n = 0;
  switch (a.intAnteiCalctype) {
    case 0:
      if (plus) {
        if (mode == 0) {
          if (a.bytCalType == 1) n = cb + tf * sb;
          else if (a.bytCalType == 0) n = pfs * cb + tf * sb;
        } else if (mode == 1) {
          n = tf * sb;
        } else {
          n = c ? pfs * cb : cb;
        }
      } else {
        if (mode == 2) n = cb;
        else if (!pfsOk) n = 0;
        else if (mode == 0) n = cb + tf * sb / pfs;
        else n = tf * sb / pfs;
      }
      break;
    case 1:
    case 2: {
      const bool janbu = a.intAnteiCalctype == 2;
      a.dblnalpha = janbu ? CalcMAlphaJanbu() : CalcMAlphaBishop();
      const float m = static_cast<float>(a.dblnalpha);
      if (!pfsOk || !(m > 0)) return 0;
      if (janbu && !(ct > 0)) return 0;
      const float cbt = janbu ? cb / ct : cb;
      if (plus) {
        if (janbu && (mode == 0 ? a.bytCalType == 0 : (mode == 2 && c)) && !(fo > 0)) return 0;
        const float pf = janbu ? pfs / fo : pfs;
        if (mode == 0) {
          if (a.bytCalType == 1) n = cbt + tf * sa / m;
          else if (a.bytCalType == 0) n = pf * cbt + tf * sa / m;
        } else if (mode == 1) {
          n = sa * tf / m;
        } else {
          n = c ? pf * cbt : cbt;
        }
      } else {
        const float f = janbu ? fo / pfs : 1 / pfs;
        if (mode == 0) n = cbt + tf * sa / m * f;
        else if (mode == 1) n = sa * tf / m * f;
        else n = cbt;
      }
      break;
    }
    default:
      n = 0;
  }
  if (!std::isfinite(n)) return 0;
  return n;
}

int16_t CalcDesignForce(const typCALREC& row, typCALFORCE& force) {
  const auto& a = Case();
  const auto& st = morlak::g;
  force = typCALFORCE{};
  float td = 0;
  const float alpha =
      row.intAngleIdx >= 0 && static_cast<size_t>(row.intAngleIdx) < g.sngCalAngle.size()
          ? g.sngCalAngle[static_cast<size_t>(row.intAngleIdx)]
          : 0.0f;
  auto horizontalAngle = [&](float v) -> float {
    if (a.IsSuiheiKaku == 0) return v;
    double c = calcnum::CosDeg(a.SuiheiKakudo);
    return c > 0 ? static_cast<float>(v * 1 / c) : 0.0f;
  };
  if (a.bytExtType == 0 && (a.IsFixTd == 0 || a.intPrType == 1 || st.pblnAutoCalc)) {
    const float beta = alpha + a.sngGrade;
    force.dblBeta = FmtRound(beta, 2);
    const double n = CalcNAlpha(force.dblBeta, alpha);
    if (n > 0) {
      const double pr = vb::Val(FormatPrValue(a.intPrCalcType));
      float po = static_cast<float>(pr / n);
      po = static_cast<float>(FmtRound(static_cast<double>(po) + 0.04, 1));
      force.sngPo0 = po;
      if (po < pr && st.tables.limit.pusrM1.intRe == 1) po = static_cast<float>(pr);
      force.sngPo = po;
      if (a.intPrType == 0) {
        if (a.intGPlateNum > 0) td = po * a.sngGHInterval / a.intGPlateNum;
      } else if (a.sngAncNum > 0) {
        td = po / a.sngAncNum;
      }
      td = horizontalAngle(td);
    }
  } else if (a.bytExtType == 0) {
    td = a.sngFixTd;
  } else if (a.bytExtType == 1) {
    const float h = a.usrHor[static_cast<size_t>(Unit())].sngHori;
    force.sngPo = h;
    const double c = calcnum::CosDeg(alpha);
    if (c > 0) {
      td = a.usrHor[0].bytHorUnit == 0 ? static_cast<float>(a.sngHInterval * h / c)
                                       : static_cast<float>(h / c);
    }
    td = horizontalAngle(td);
  }
  if (!std::isfinite(td)) td = 0;
  if (std::fabs(td) < 1e9f) td = static_cast<float>(FmtRound(static_cast<double>(td) + 0.04, 1));
  force.sngTd = td;
  if (!(td > 0 && td <= 9999.9f)) return 1;
  if (st.pblnAutoCalc && a.IsTdLimit != 0 && td > a.sngTdLimit) return 2;
  return 0;
}

// ----------------------------------------------------- tensile force, lsa

double GetTensileCoef(const typANCINF& a, int16_t which) {
  const auto& k = morlak::g.tables.sngKeisu;
  const size_t w = which == 0 ? 0 : 1;
  if (a.bytAssType == 0) {
    if (a.bytTensType > 2) return 0;
    return k[0][w][a.bytTensType];
  }
  if (a.bytAssType == 1) return k[1][w][2];
  return 0;
}

float TusOf(const typTENDONREC& t) {
  return static_cast<float>(t.lngTdTenLd[static_cast<size_t>(Unit())] / 1000.0);
}
float TysOf(const typTENDONREC& t) {
  return static_cast<float>(t.lngTdSurLd[static_cast<size_t>(Unit())] / 1000.0);
}

namespace {
// Td against coefficient x load. The coefficient is compared at its decimal
// value (a Single 0.65 lies just below 0.65), so a Td equal to the allowable
// force passes.
bool Exceeds(float td, double coef, int32_t load) {
  const double c = FmtRound(static_cast<float>(coef), 6);
  return CommonEvent::CompareReal(td, ">", c * (load / 1000.0));
}
int32_t LoadOf(const std::array<int32_t, 2>& v) { return v[static_cast<size_t>(Unit())]; }
}  // namespace

int16_t CheckTensile(const typCALREC& row) {
  const auto& t = TenOf(row);
  const float td = row.usrForce.sngTd;
  if (Exceeds(td, GetTensileCoef(Case(), 0), LoadOf(t.lngTdTenLd))) return 1;
  if (Exceeds(td, GetTensileCoef(Case(), 1), LoadOf(t.lngTdSurLd))) return 1;
  return 0;
}

int16_t CheckTensileTus(const typCALREC& row) {
  return Exceeds(row.usrForce.sngTd, GetTensileCoef(Case(), 0), LoadOf(TenOf(row).lngTdTenLd))
             ? 1
             : 0;
}

typCALLSA CalcTendonBondLength(const typCALREC& row) {
  typCALLSA r;
  r.intKind = 1;
  const bool grav = Gravity();
  const int F = grav ? 100 : 1000;
  const float U = grav ? TenOf(row).sngTdSyutyou / 10 : TenOf(row).sngTdSyutyou;
  const float tau = row.usrTen.sngStrsAdh[static_cast<size_t>(Unit())];
  const float td = row.usrForce.sngTd;
  float raw = 0;
  if (U <= 0 || tau <= 0) {
    r.intErr = 1;
  } else {
    raw = 1000 * td / (U * tau);
    if (raw / F > 3 && Case().bytAssType == 1) {
      raw = 2000 * td / (U * tau) - 3 * F;
      r.intKind = 2;
    }
  }
  r.lngLen = grav ? calcnum::WholeUp(raw) : calcnum::WholeHalfUp(raw);
  r.sngLen = static_cast<float>(RoundUpCm(static_cast<double>(r.lngLen) / F));
  return r;
}

// --------------------------------------------------- anchor body length, La

int16_t GetSakukouType() {
  return ancrules::DrillingInForce(Case(), morlak::g.pblnAutoCalc).type;
}
int16_t GetSakukou() {
  return ancrules::DrillingInForce(Case(), morlak::g.pblnAutoCalc).diameter;
}

bool DrillDiameter(const typCALREC& row, double& mm) {
  if (GetSakukouType() != 0) {
    mm = GetSakukou();
    return true;
  }
  int k = SakufIndex(MstOf(row), row.usrTen.intStaNo);
  if (k < 0 || k > 4) {
    mm = 0;
    return false;
  }
  mm = TenOf(row).intTdSaku[static_cast<size_t>(k)];
  return true;
}

void CalcAnchorBodyLength(typCALREC& row, float fs, typCALLA& la) {
  const auto& a = Case();
  const bool grav = Gravity();
  const int F = grav ? 100 : 1000;
  la.intErr = 0;
  double raw = 0;
  const int k = SakufIndex(MstOf(row), row.usrTen.intStaNo);
  double D = 0;
  if (k < 0 || !DrillDiameter(row, D)) {
    la.intErr = 1;
  } else {
    if (grav) D /= 10;
    const float td = row.usrForce.sngTd;
    const size_t u = static_cast<size_t>(Unit());
    if (a.bytAssType == 0) {
      const float tau = a.usrCond[u].sngResFri;
      const float Fs = a.usrCond[0].sngDSafetyFac;
      row.sngTauFs = static_cast<float>(FmtRound(tau * fs, 2));
      la.intKind = 1;
      if (D > 0 && tau > 0 && fs > 0) raw = 1000.0 * td * Fs / (D * kPi * tau * fs);
      else la.intErr = 1;
    } else if (a.bytAssType == 1) {
      const float ta = a.usrCond[u].sngStrsFri;
      la.intKind = 2;
      if (D > 0 && ta > 0 && fs > 0) {
        raw = 1000.0 * td / (D * kPi * ta);
        if (raw / F >= 3) {
          raw = 5 * 1000.0 * td / (3 * kPi * D * ta) - 2 * F;
          la.intKind = 3;
        }
      } else {
        la.intErr = 1;
      }
    }
  }
  la.lngLen = grav ? calcnum::WholeUp(raw) : calcnum::WholeHalfUp(raw);
  la.sngLa = static_cast<float>(RoundUpCm(static_cast<double>(la.lngLen) / F));
}

int16_t CalcAnchorLength(typCALREC& row, int16_t mode) {
  const auto& m2 = morlak::g.tables.limit.pusrM2;
  CalcAnchorBodyLength(row, 1, row.usrLa);
  const float lsa = row.usrLsa.sngLen, la = row.usrLa.sngLa;
  if (mode == 0) {
    if (m2.intReCal == 1 && lsa >= la) return 1;
    row.usrLa.sngLaMax = lsa >= la ? lsa : la;
  } else {
    row.usrLa.sngLaMax = la;
  }
  row.usrLa.sngLaRnd = RoundLength(row.usrLa.sngLaMax);
  row.usrLa.sngLaDec = row.usrLa.sngLaRnd >= m2.sngLow ? row.usrLa.sngLaRnd : m2.sngLow;
  return 0;
}

float RoundLength(float x) {
  const auto& a = Case();
  if (a.bytAssType > 1) return x;
  const float u = a.usrCond[a.bytAssType].sngRndUnit;
  return u > 0 ? RoundUpTo(x, u) : x;
}

float RoundUpTo(float x, float unit) {
  if (!(unit > 0)) return x;
  const float q = x / unit;
  int16_t b = vb::CInt(std::floor(q));
  const float bu = b * unit;
  if (vb::Currency::FromDouble(x) > vb::Currency::FromDouble(bu)) ++b;
  return static_cast<float>(FmtRound(static_cast<float>(b * unit), 2));
}

int16_t CalcStandard(typCALREC& row) {
  const bool tusOnly = row.intCalType == 5 || row.intCalType == 6;
  if ((tusOnly ? CheckTensileTus(row) : CheckTensile(row)) != 0) return 1;
  row.usrLsa = CalcTendonBondLength(row);
  return CalcAnchorLength(row, 0);
}

int16_t CalcOPC(typCALREC& row) {
  if (CheckTensile(row) != 0) return 1;
  row.usrLsa = CalcTendonBondLength(row);
  const auto& t = TenOf(row);
  const int32_t len = Case().bytNType == 1 ? t.intTdOpc[1] : t.intTdOpc[0];
  row.sngLsaMin = static_cast<float>(RoundUpCm(len / 1000.0));
  if (row.sngLsaMin > row.usrLsa.sngLen) row.usrLsa.sngLen = row.sngLsaMin;
  return CalcAnchorLength(row, 0);
}

int16_t CalcSEEE(typCALREC& row) {
  if (CheckTensile(row) != 0) return 1;
  row.usrSeeeLsa = CalcTendonBondLength(row);
  const auto& t = TenOf(row);
  const auto& fit = t.usrTdLen[Case().bytBindType == 1 ? 1 : 0];
  row.sngSeeeParts = static_cast<float>((fit.intTdMan + fit.intTdFix + fit.intTdRng) / 1000.0);
  row.sngLsaMin = row.usrSeeeLsa.sngLen * 1000 + fit.intTdMan + fit.intTdRng;
  if (row.usrSeeeLsa.sngLen == 0 || fit.intTdMan == 0 || fit.intTdFix == 0 || fit.intTdRng == 0)
    return 1;
  row.sngLsaMin = static_cast<float>(RoundUpCm(row.sngLsaMin / 1000.0));
  row.usrLsa.sngLen = row.sngLsaMin;
  return CalcAnchorLength(row, 0);
}

// ---------------------------------------------------- load-distributed types

namespace {
float Spacing(float la, int n) {
  return n > 0 ? static_cast<float>(RoundUpCm(static_cast<double>(la / n))) : 0.0f;
}
}  // namespace

int16_t CalcLoadDistributed(typCALREC& row, SpacingPair pair) {
  CalcAnchorLength(row, 1);
  if (CheckTensile(row) != 0) return 1;
  int n = TenOf(row).intTdN;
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
      if (NextLoadDistCandidate(row) != 0) return 1;
      CalcAnchorLength(row, 1);
      n = TenOf(row).intTdN;
      s = Spacing(row.usrSavedLa.sngLaDec, n);
      row.usrLsa.sngLen = s;
    }
  }
  return 0;
}

int16_t NextLoadDistCandidate(typCALREC& row) {
  auto& cat = Catalogue();
  const int16_t c = row.usrTen.intCode, m = row.usrTen.intMeCode, st = row.usrTen.intStaNo;
  int16_t n = cat.SearchTendon({c, m, st, static_cast<int16_t>(row.intTdNum + 1)},
                               {c, m, st, 9999}, 0);
  if (n < 0) return 1;
  if (n == 0) {
    if (!ReadsAsOne(MstOf(row).MT_INTFLG)) return 2;
    n = cat.SearchTendon({c, m, static_cast<int16_t>(st + 1), 0}, {c, m, 9999, 9999}, 0);
    if (n < 0) return 1;
    if (n == 0) return 2;
  }
  for (int i = 0; i < n; ++i) {
    int16_t rc = ReadTendonCandidate(0, row);
    if (rc != 0) return rc;
    if (ReadsAsOne(TenOf(row).strTdFlg)) return 0;
  }
  return 2;
}

// ---------------------------------------------------- compression types

int16_t CalcCompressionSSL(typCALREC& row) {
  const auto& a = Case();
  const auto& t = TenOf(row);
  double D = 0;
  const bool haveD = DrillDiameter(row, D);
  if (CheckTensile(row) != 0) return 1;
  const float tau = a.usrCond[static_cast<size_t>(Unit())].sngResFri;
  const float Fs = a.usrCond[0].sngDSafetyFac;
  const float td = row.usrForce.sngTd;
  const double den = D * kPi * tau;
  double la = den != 0 ? td * Fs / den : 0;
  la = calcnum::RoundEven(la, 3);
  row.usrLa.intErr = (haveD && den > 0) ? 0 : 1;
  row.usrLa.lngLen = static_cast<int32_t>(std::nearbyint(la * 1000));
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
    if (row.sngSslL > L2) {
      int i = 1;
      while (L2 + 500.0 * i < row.sngSslL) {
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
  row.usrLa.sngLaMax = static_cast<float>(la > lsa ? la : lsa);
  const float low = morlak::g.tables.limit.pusrM2.sngLow;
  row.usrLa.sngLaDec = RoundLength(row.usrLa.sngLaMax > low ? row.usrLa.sngLaMax : low);
  return 0;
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

float CalcClosureLenM(float fb, float td, float qu, float nu, float phi) {
  const double m = (1 - nu) != 0 ? FmtRound(nu / (1 - nu), 3) : 0;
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

int16_t CalcClosureSSL(typCALREC& row, int16_t variant) {
  const auto& t = TenOf(row);
  const auto& d = row.usrDetail;
  const float td = row.usrForce.sngTd;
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
  row.usrLa.sngLaDec = RoundLength(step + t.sngTdSslShiatutai);
  row.usrLsa.sngLen = -1;
  if (CommonEvent::CompareReal(row.sngSslPa, "<", td)) return 1;
  return CheckTensile(row);
}

// ---------------------------------------------------- wedge anchor

float CalcKusabiTauW(int16_t kType, float testK, float tau) {
  if (tau <= 0) return 0;
  const double q = FmtRound(tau * 10, 1);
  double k = testK;
  if (kType == 0) k = q > 0 ? FmtRound(253.95 * std::log(q) + 508.38, 2) : 0;
  const double kr = FmtRound(k * 0.375, 1);
  return static_cast<float>(FmtRound(kr / 2 / 100, 2));
}

int16_t CalcKusabi(typCALREC& row) {
  const auto& a = Case();
  row.usrLsa.intErr = 0;
  if (CheckTensile(row) != 0) return 1;
  const float tau = a.usrCond[static_cast<size_t>(Unit())].sngResFri;
  double D = 0;
  if (!DrillDiameter(row, D) || tau < 0 || D <= 0) {
    row.usrLsa.intErr = 1;
    return 1;
  }
  const float Fs = a.usrCond[0].sngDSafetyFac;
  const float td = row.usrForce.sngTd;
  const auto& d = row.usrDetail;
  row.sngKsbQ = static_cast<float>(FmtRound(tau * 10, 1));
  row.sngKsbA = 2.0f;
  row.sngKsbR = 0.375f;
  double k = d.KUSABI_k;
  if (d.KUSABI_k_type == 0)
    k = row.sngKsbQ > 0 ? FmtRound(253.95 * std::log(static_cast<double>(row.sngKsbQ)) + 508.38, 2)
                        : 0;
  row.sngKsbK = static_cast<float>(k);
  row.sngKsbKr = static_cast<float>(FmtRound(row.sngKsbK * 0.375, 1));
  row.sngKsbTauW = CalcKusabiTauW(d.KUSABI_k_type, d.KUSABI_k, tau);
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

int16_t CalcRSI(typCALREC& row) {
  const auto& t = TenOf(row);
  row.usrLsa.intErr = 0;
  if (CheckTensile(row) != 0) return 1;
  const float U = t.sngTdSyutyou;
  const float tba = row.usrTen.sngStrsAdh[static_cast<size_t>(Unit())];
  const float td = row.usrForce.sngTd;
  if (U <= 0 || tba <= 0) {
    row.usrLsa.intErr = 1;
    return 1;
  }
  float raw = 1000 * td / (U * tba);
  if (raw / 1000 > 3 && Case().bytAssType == 1) raw = 2000 * td / (U * tba) - 3000;
  row.usrLsa.lngLen = calcnum::WholeHalfUp(raw);
  row.usrLsa.sngLen = static_cast<float>(RoundUpCm(row.usrLsa.lngLen / 1000.0));
  const float dt = t.sngTdRsiDt, tta = row.usrDetail.RSI_TauTa;
  if (dt <= 0 || tta <= 0) return 1;  // no injection-pipe bond can be worked out
  const double lp = 1000.0 * td / (dt * kPi * tta);
  row.lngRsiLp = calcnum::WholeHalfUp(lp);
  row.sngRsiLp = static_cast<float>(RoundUpCm(row.lngRsiLp / 1000.0));
  CalcAnchorBodyLength(row, row.usrDetail.RSI_TauR, row.usrLa);
  const float bond = row.usrLsa.sngLen > row.sngRsiLp ? row.usrLsa.sngLen : row.sngRsiLp;
  row.usrLa.sngLaMax = bond > row.usrLa.sngLa ? bond : row.usrLa.sngLa;
  row.usrLa.sngLaRnd = RoundLength(row.usrLa.sngLaMax);
  const float low = morlak::g.tables.limit.pusrM2.sngLow;
  row.usrLa.sngLaDec = row.usrLa.sngLaRnd >= low ? row.usrLa.sngLaRnd : low;
  return 0;
}

// ---------------------------------------------------- dispatch

int16_t CalcByMethod(typCALREC& row) {
  const int c = row.usrTen.intCode, m = row.usrTen.intMeCode;
  const auto& tb = morlak::g.tables;
  if (c == 1 && m == 6) return CalcLoadDistributed(row, {tb.ktbMin, tb.ktbMax});
  if (c == 1 && m == 9) return CalcLoadDistributed(row, {tb.smcMin, tb.smcMax});
  if (c == 2 && m == 1) {
    const int st = row.usrTen.intStaNo;
    return (st == 2 || st == 3) ? CalcSEEE(row) : CalcStandard(row);
  }
  if (c == 1) {
    switch (m) {
      case 11: return CalcOPC(row);
      case 7:
      case 20: return CalcCompressionSSL(row);
      case 15: return CalcClosureSSL(row, 2);
      case 16: return CalcClosureSSL(row, 1);
      case 17: return CalcRSI(row);
      case 19: return CalcKusabi(row);
      default: break;
    }
  }
  return CalcStandard(row);
}

}  // namespace basCal
