#include "anchor/calc/engine/basCal.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "common/geometry/CommonEvent.h"
#include "platform/vb/vb.h"

namespace basCal {

using calcnum::FmtRound;
using calcnum::kPi;
using calcnum::RoundUpCm;
using calcnum::RoundUpCmOf;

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

CalcContext::CalcContext(const typANCINF& a, const morlak::CalcTables& t, int16_t u, bool autoRun,
                         CalcLists& l, ICalcCatalogue* cat)
    : anc(a), tables(t), unit(u == 0 ? 0 : 1), autoCalc(autoRun), lists(l), catalogue(cat) {
  const float tus = static_cast<float>(GetTensileCoef(t, a, 0)), tys = static_cast<float>(GetTensileCoef(t, a, 1));
  const bool prMinus = a.intPrCalcType != 0;
  const uint64_t pr = prMinus ? std::bit_cast<uint64_t>(a.dblPrMinus)
                              : std::bit_cast<uint32_t>(a.sngGRest[static_cast<size_t>(unit)]);
  const float resFri = a.usrCond[static_cast<size_t>(unit)].sngResFri;
  // The designs of a layout run mostly share all of these.
  CalcLists::ContextValues& k = l.contextValues;
  if (!k.held || k.tus != std::bit_cast<uint32_t>(tus) || k.tys != std::bit_cast<uint32_t>(tys) ||
      k.prMinus != prMinus || k.pr != pr || k.resFri != std::bit_cast<uint32_t>(resFri)) {
    // The coefficients are Singles compared at their decimal value (a
    // Single 0.65 lies just below 0.65).
    CoefficientValues(tus, tys, k.coefTus, k.coefTys);
    k.prRounded = prMinus ? FmtRound(a.dblPrMinus, 1) : FmtRound(a.sngGRest[static_cast<size_t>(unit)], 1);
    k.resFriRounded = static_cast<float>(FmtRound(resFri, 2));
    k.tus = std::bit_cast<uint32_t>(tus);
    k.tys = std::bit_cast<uint32_t>(tys);
    k.prMinus = prMinus;
    k.pr = pr;
    k.resFri = std::bit_cast<uint32_t>(resFri);
    k.held = true;
  }
  tusOfTables = tus;
  tysOfTables = tys;
  coefTus = k.coefTus;
  coefTys = k.coefTys;
  prRounded = k.prRounded;
  resFriRounded = k.resFriRounded;
}

namespace {
struct KeptCoefficients {
  struct Kept {
    uint32_t bits;
    double value;
  };
  std::array<Kept, 2> kept{};
  size_t held = 0, next = 0;
};
// Out of line: the thread's copy is then looked up once per call, not at
// every use.
[[gnu::noinline]] KeptCoefficients& KeptCoefficientsOfThread() {
  thread_local KeptCoefficients kept;
  return kept;
}
}  // namespace

namespace {
// A run makes contexts with the same two coefficients, and a Single such as
// 0.60 lies too near a tie of its sixth decimal for the quick rounding: the
// last two are kept, by their bits.
double CoefficientValue(KeptCoefficients& k, float coef) {
  const auto bits = std::bit_cast<uint32_t>(coef);
  for (size_t i = 0; i < k.held; ++i)
    if (k.kept[i].bits == bits) return k.kept[i].value;
  const double v = FmtRound(coef, 6);
  k.kept[k.next] = {bits, v};
  k.next = (k.next + 1) % k.kept.size();
  k.held = std::max(k.held, k.next == 0 ? k.kept.size() : k.next);
  return v;
}
}  // namespace

void CalcContext::CoefficientValues(float tus, float tys, double& tusValue, double& tysValue) {
  // The thread's kept values looked up once for both.
  KeptCoefficients& k = KeptCoefficientsOfThread();
  tusValue = CoefficientValue(k, tus);
  tysValue = CoefficientValue(k, tys);
}

void CalcContext::NoCatalogue() { throw vb::VbError(91, "basCal", "カタログが設定されていません。"); }

namespace {

template <class T, class V>
void Append(std::vector<T>& list, V&& v) {
  if (list.size() >= kListMax) throw vb::VbError(vb::errOverflow, "basCal", "オーバーフローしました。");
  list.push_back(std::forward<V>(v));
}

// The TD_SAKU column the method names for a steel type; -1 when none.
int SakufIndex(const typTMSTREC& m, int staNo) {
  if (staNo < 0 || staNo > 6) return -1;
  const std::string& f = m.MT_STA[static_cast<size_t>(staNo)].MT_SAKUF;
  if (f.size() == 1 && f[0] >= '0' && f[0] <= '9') return f[0] - '0';  // CInt of a digit is the digit
  double v = CatalogueNumberText(f);
  if (v < -32768 || v > 32767) return -1;
  return vb::CInt(v);
}

const typTENDONREC kNoTendon{};
const typTMSTREC kNoMethod{};

}  // namespace

double CatalogueNumberText(const std::string& flag) {
  if (flag.empty()) return 0;
  return vb::Val(flag);
}

// ------------------------------------------------------------ working lists

void InitCalcLists(CalcLists& l, bool keepRows, uint64_t catalogueStamp, bool forDesign) {
  if (catalogueStamp == 0 || catalogueStamp != l.rowsFrom) {
    static std::atomic<uint64_t> epochs{0};
    l.usrCalMst.clear();
    l.rowsFrom = catalogueStamp;
    l.mstEpoch = catalogueStamp != 0 ? ++epochs : 0;
  }
  // Tendon rows are read afresh (a row without a fitting tendon names the
  // one read before its last, its index less one); a design on the same
  // stamped catalogue finds the rows it reads in the order it reads them
  // where the last design put them, and takes them as they are.
  const bool keep = forDesign && catalogueStamp != 0;
  if (!keep || catalogueStamp != l.tenStamp || l.tenFrom.size() != l.usrCalTen.size()) {
    l.usrCalTen.clear();
    l.tenFrom.clear();
    l.tenStamp = keep ? catalogueStamp : 0;
  }
  l.tenLive = keep ? 0 : CalcLists::kAllRows;
  l.sngCalAngle.clear();
  if (!keepRows) l.usrCalRow.clear();
}

void EndDesignLists(CalcLists& l) {
  if (l.tenLive == CalcLists::kAllRows) return;
  const size_t n = std::min(l.tenLive, l.usrCalTen.size());
  l.usrCalTen.resize(n);
  l.tenFrom.resize(n);
  l.tenLive = CalcLists::kAllRows;
}

namespace {
struct KeptAngles {
  struct Entry {
    std::array<uint32_t, 3> from{};
    std::vector<float> angles;
  };
  std::array<Entry, 16> entries;
  size_t held = 0, next = 0;
  size_t last = 0;  // the entry met last
};
// Out of line: the thread's copy is then looked up once per call, not at
// every use.
[[gnu::noinline]] KeptAngles& KeptAnglesOfThread() {
  thread_local KeptAngles kept;
  return kept;
}
}  // namespace

int16_t MakeAngleList(CalcLists& l, float low, float upp, float step) {
  if (low > upp || step < 0) return 0;
  // The lists of the last ranges asked for are kept by their bits: a layout
  // run asks for the same few (one per inclination) design after design.
  KeptAngles& kept = KeptAnglesOfThread();
  const std::array<uint32_t, 3> from{std::bit_cast<uint32_t>(low), std::bit_cast<uint32_t>(upp),
                                     std::bit_cast<uint32_t>(step)};
  // A run asks for its inclinations in the order it asked for them before:
  // the search starts after the entry met last.
  for (size_t k = 1; k <= kept.held; ++k) {
    const size_t i = (kept.last + k) % kept.held;
    const auto& e = kept.entries[i];
    if (e.from[0] == from[0] && e.from[1] == from[1] && e.from[2] == from[2]) {
      kept.last = i;
      if (e.angles.size() == 1) {
        // The list of one angle (a layout's), into the cleared list's room.
        l.sngCalAngle.clear();
        l.sngCalAngle.push_back(e.angles[0]);
      } else {
        l.sngCalAngle.assign(e.angles.begin(), e.angles.end());
      }
      return static_cast<int16_t>(l.sngCalAngle.size());
    }
  }
  l.sngCalAngle.clear();
  float x = low;
  for (;;) {
    Append(l.sngCalAngle, static_cast<float>(calcnum::TenthUp(x)));
    if (x == upp) break;
    float next = step == 0 ? upp : static_cast<float>(FmtRound(x + step, 1));
    // A step too small to move the angle at one decimal would never reach
    // the upper angle: close the list with it instead.
    if (!(next > x)) next = upp;
    x = next;
    if (x > upp) {
      Append(l.sngCalAngle, static_cast<float>(calcnum::TenthUp(upp)));
      break;
    }
  }
  auto& e = kept.entries[kept.next];
  e.angles.assign(l.sngCalAngle.begin(), l.sngCalAngle.end());
  e.from = from;
  kept.last = kept.next;
  kept.next = (kept.next + 1) % kept.entries.size();
  kept.held = std::max(kept.held, kept.next == 0 ? kept.entries.size() : kept.next);
  return static_cast<int16_t>(l.sngCalAngle.size());
}

int16_t FindMaster(CalcContext& c, typCALREC& row) {
  for (int k = 0; k < 2; ++k) {
    const int16_t me = k == 0 ? 0 : row.usrTen.intMeCode;
    int idx = -1;
    for (size_t i = 0; i < c.lists.usrCalMst.size(); ++i) {
      if (c.lists.usrCalMst[i].MT_CODE == row.usrTen.intCode && c.lists.usrCalMst[i].MT_MECODE == me) {
        idx = static_cast<int>(i);
        break;
      }
    }
    if (idx < 0) {
      auto& cat = c.Catalogue();
      if (cat.SearchTmst(row.usrTen.intCode, me, row.usrTen.intCode, me) != 1) return 1;
      const typTMSTREC* rec = nullptr;
      if (cat.StepTmst(rec) != 0) return 1;
      Append(c.lists.usrCalMst, *rec);
      idx = static_cast<int>(c.lists.usrCalMst.size()) - 1;
    }
    (k == 0 ? row.intMstBase : row.intMstIdx) = static_cast<int16_t>(idx);
  }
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

void AddCalRow(CalcLists& l, const typCALREC& row) { Append(l.usrCalRow, row); }
void AddCalRow(CalcLists& l, typCALREC&& row) { Append(l.usrCalRow, std::move(row)); }

const typTENDONREC& NoTendonRow() { return kNoTendon; }
const typTMSTREC& NoMethodRow() { return kNoMethod; }

// ------------------------------------------------------ design anchor force

std::string FormatPrValue(const typANCINF& a, int16_t unit) {
  if (a.intPrCalcType != 0) return vb::Format(a.dblPrMinus, "0.0");
  return vb::Format(a.sngGRest[unit == 0 ? 0 : 1], "0.0");
}

std::string GetStringAnteiCalcType(int16_t method) { return ancrules::AnteiCalcName(method); }

std::string GetStringPrCalcType(int16_t type) {
  switch (type) {
    case 0: return "抵抗加算";
    case 1: return "滑動減算";
    default: return "";
  }
}

// Both factors divide by PFs; a case without a planned safety factor has
// none (the input check refuses it for these methods).
double CalcMAlphaBishop(const typANCINF& a) {
  if (!(a.sngPSafetyFac > 0)) return 0;
  double v = calcnum::CosDeg(a.sngGrade) *
             (1 + calcnum::TanDeg(a.sngGrade) * a.sngAngFri / a.sngPSafetyFac);
  return FmtRound(v, 4);
}

double CalcMAlphaJanbu(const typANCINF& a) {
  if (!(a.sngPSafetyFac > 0)) return 0;
  double c = calcnum::CosDeg(a.sngGrade);
  double v = c * c * (1 + calcnum::TanDeg(a.sngGrade) * a.sngAngFri / a.sngPSafetyFac);
  return FmtRound(v, 4);
}

namespace {
// cos and sin of an angle in degrees as Singles. The runs of a layout
// design the same few angles over and over: the last ones are kept, by the
// angle's bits, one per slot of a small table.
struct CosSin {
  float c, s;
};
CosSin CosSinDeg(double deg) {
  struct Slot {
    uint64_t bits;
    bool used;
    CosSin v;
  };
  thread_local std::array<Slot, 64> table{};
  const auto bits = std::bit_cast<uint64_t>(deg);
  Slot& slot = table[(bits * 0x9E3779B97F4A7C15ull) >> 58];
  if (slot.used && slot.bits == bits) return slot.v;
  const CosSin v{static_cast<float>(calcnum::CosDeg(deg)), static_cast<float>(calcnum::SinDeg(deg))};
  slot = {bits, true, v};
  return v;
}
}  // namespace

double CalcNAlpha(CalcContext& ctx, double beta, double alpha) {
  const auto& a = ctx.anc;
  int mode = 0;
  if (a.bytEffPul == 1 && a.bytEffClamp == 1) mode = 0;
  else if (a.bytEffPul == 1) mode = 2;
  else if (a.bytEffClamp == 1) mode = 1;
  const bool plus = a.intPrCalcType == 0;
  const bool c = plus && a.bytCalType == 0;
  const CosSin csb = CosSinDeg(beta);
  const float cb = csb.c;
  const float sb = csb.s;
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
      // Only these methods read the anchor's own angle and the slope's.
      const float sa = static_cast<float>(calcnum::SinDeg(alpha));
      const float ct = static_cast<float>(calcnum::CosDeg(a.sngGrade));
      const bool janbu = a.intAnteiCalctype == 2;
      ctx.nalpha = janbu ? CalcMAlphaJanbu(a) : CalcMAlphaBishop(a);
      ctx.nalphaSet = true;
      const float m = static_cast<float>(ctx.nalpha);
      if (janbu && !(ct > 0)) return 0;
      const float cbt = janbu ? cb / ct : cb;
      // Pulling alone without PFs reads neither PFs nor the factor: PFs is
      // then not asked for and may be 0.
      if (mode == 2 && !c) return cbt;
      if (!pfsOk || !(m > 0)) return 0;
      if (plus) {
        if (janbu && (mode == 0 ? a.bytCalType == 0 : (mode == 2 && c)) && !(fo > 0)) return 0;
        // Left to right as the formulas read (each step a Single):
        // (PFs / fo) cos(beta) / cos(theta).
        const float pcb = janbu ? pfs / fo * cb / ct : pfs * cb;
        if (mode == 0) {
          if (a.bytCalType == 1) n = cbt + tf * sa / m;
          else if (a.bytCalType == 0) n = pcb + tf * sa / m;
        } else if (mode == 1) {
          n = sa * tf / m;
        } else {
          n = c ? pcb : cbt;
        }
      } else {
        // tan(phi) sin(alpha) / m, then x fo / PFs (Janbu) or / PFs.
        const float t = tf * sa / m;
        const float q = janbu ? t * fo / pfs : t / pfs;
        n = mode == 2 ? cbt : mode == 0 ? cbt + q : q;
      }
      break;
    }
    default:
      n = 0;
  }
  if (!std::isfinite(n)) return 0;
  return n;
}

int16_t CalcDesignForce(CalcContext& c, const typCALREC& row, typCALFORCE& force) {
  return CalcDesignForceAt(c, row.intAngleIdx, force);
}

namespace {
using PoKey = CalcLists::PoKey;
using PoOfAngle = CalcLists::PoOfAngle;
static_assert(std::is_trivial_v<CalcLists::KeptPo>);

// Into p (its slot), with what CalcNAlpha leaves in the context: the
// Bishop and Janbu methods alone set the factor there.
inline void FreshPo(CalcContext& c, float alpha, PoOfAngle& p) {
  const auto& a = c.anc;
  const float beta = alpha + a.sngGrade;
  p.beta = FmtRound(beta, 2);
  const double n = CalcNAlpha(c, p.beta, alpha);
  p.nalphaSet = a.intAnteiCalctype == 1 || a.intAnteiCalctype == 2;
  p.nalpha = p.nalphaSet ? c.nalpha : 0;
  p.positive = n > 0;
  p.po0 = p.po = 0;
  if (n > 0) {
    // Pr as its one-decimal text reads.
    const double pr = c.prRounded;
    float po = static_cast<float>(pr / n);
    po = static_cast<float>(calcnum::TenthUp(po));
    p.po0 = po;
    if (po < pr && c.tables.limit.pusrM1.intRe == 1) po = static_cast<float>(pr);
    p.po = po;
  }
}

// The runs of a layout design the same angles of the same slope in case
// after case (only the spacing and the steps differ), and a design again
// the angles of the design before: the force per metre is kept by the bits
// of all it is worked out from, in the lists the designs share. The key:
// the angle and the slope; Pr in force; fo; tan(phi) and PFs; the method,
// the kind of Pr, the effects, the calculation type and whether the limit
// replaces a smaller Po by Pr.
const PoOfAngle& PoAt(CalcContext& c, float alpha) {
  const auto& a = c.anc;
  const auto u16 = [](int16_t v) { return uint64_t{static_cast<uint16_t>(v)}; };
  const std::array<uint64_t, 5> k{
      uint64_t{std::bit_cast<uint32_t>(a.sngGrade)} << 32 | std::bit_cast<uint32_t>(alpha),
      std::bit_cast<uint64_t>(c.prRounded),
      std::bit_cast<uint64_t>(a.dblFo),
      uint64_t{std::bit_cast<uint32_t>(a.sngAngFri)} | uint64_t{std::bit_cast<uint32_t>(a.sngPSafetyFac)} << 32,
      u16(a.intAnteiCalctype) | u16(a.intPrCalcType) << 16 | uint64_t{a.bytEffPul} << 32 |
          uint64_t{a.bytEffClamp} << 40 | uint64_t{a.bytCalType} << 48 |
          uint64_t{c.tables.limit.pusrM1.intRe == 1 ? 1u : 0u} << 56 | PoKey::kKept};
  auto& table = c.lists.keptPo;
  if (table.empty()) table.resize(256);
  CalcLists::KeptPo& slot = table[((k[0] ^ k[1]) * 0x9E3779B97F4A7C15ull) >> 56];
  const std::array<uint64_t, 5>& s = slot.key.words;
  if (((k[0] ^ s[0]) | (k[1] ^ s[1]) | (k[2] ^ s[2]) | (k[3] ^ s[3]) | (k[4] ^ s[4])) != 0) {
    FreshPo(c, alpha, slot.v);
    slot.key.words = k;
  } else if (slot.v.nalphaSet) {
    c.nalpha = slot.v.nalpha;
    c.nalphaSet = true;
  }
  return slot.v;
}
}  // namespace

int16_t CalcDesignForceAt(CalcContext& c, int16_t angleIdx, typCALFORCE& force) {
  const auto& a = c.anc;
  force = typCALFORCE{};
  float td = 0;
  const float* angle = RowAt(c.lists.sngCalAngle, angleIdx);
  const float alpha = angle ? *angle : 0.0f;
  auto horizontalAngle = [&](float v) -> float {
    if (a.IsSuiheiKaku == 0) return v;
    double c = calcnum::CosDeg(a.SuiheiKakudo);
    return c > 0 ? static_cast<float>(v * 1 / c) : 0.0f;
  };
  if (a.bytExtType == 0 && (a.IsFixTd == 0 || a.intPrType == 1 || c.autoCalc)) {
    const PoOfAngle& p = PoAt(c, alpha);
    force.dblBeta = p.beta;
    if (p.positive) {
      force.sngPo0 = p.po0;
      const float po = p.po;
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
    const float h = a.usrHor[static_cast<size_t>(c.unit)].sngHori;
    force.sngPo = h;
    const double c = calcnum::CosDeg(alpha);
    if (c > 0) {
      td = a.usrHor[0].bytHorUnit == 0 ? static_cast<float>(a.sngHInterval * h / c)
                                       : static_cast<float>(h / c);
    }
    td = horizontalAngle(td);
  }
  if (!std::isfinite(td)) td = 0;
  if (std::fabs(td) < 1e9f) td = static_cast<float>(calcnum::TenthUp(td));
  force.sngTd = td;
  if (!(td > 0 && td <= 9999.9f)) return 1;
  if (c.autoCalc && a.IsTdLimit != 0 && td > a.sngTdLimit) return 2;
  return 0;
}

// ----------------------------------------------------- tensile force, lsa

double GetTensileCoef(const morlak::CalcTables& t, const typANCINF& a, int16_t which) {
  const auto& k = t.sngKeisu;
  const size_t w = which == 0 ? 0 : 1;
  if (a.bytAssType == 0) {
    if (a.bytTensType > 2) return 0;
    return k[0][w][a.bytTensType];
  }
  if (a.bytAssType == 1) return k[1][w][2];
  return 0;
}

float TusOf(const typTENDONREC& t, int16_t unit) {
  return static_cast<float>(t.lngTdTenLd[unit == 0 ? 0 : 1] / 1000.0);
}
float TysOf(const typTENDONREC& t, int16_t unit) {
  return static_cast<float>(t.lngTdSurLd[unit == 0 ? 0 : 1] / 1000.0);
}

namespace {
// The lengths with the row's tendon row (and method row) at hand: a routine
// that works out both looks them up once.
typCALLSA BondLengthOf(const CalcContext& c, const typCALREC& row, const typTENDONREC& ten) {
  typCALLSA r;
  r.intKind = 1;
  const bool grav = c.Gravity();
  const int F = grav ? 100 : 1000;
  const float U0 = ten.sngTdSyutyou;
  const float U = grav ? U0 / 10 : U0;
  const float tau = row.usrTen.sngStrsAdh[static_cast<size_t>(c.unit)];
  const float td = row.usrForce.sngTd;
  float raw = 0;
  if (U <= 0 || tau <= 0) {
    r.intErr = 1;
  } else {
    raw = 1000 * td / (U * tau);
    if (raw / F > 3 && c.anc.bytAssType == 1) {
      raw = 2000 * td / (U * tau) - 3 * F;
      r.intKind = 2;
    }
  }
  r.lngLen = grav ? calcnum::WholeUp(raw) : calcnum::WholeHalfUp(raw);
  r.sngLen = static_cast<float>(RoundUpCmOf(r.lngLen, F));
  return r;
}
}  // namespace

typCALLSA CalcTendonBondLength(const CalcContext& c, const typCALREC& row) {
  return BondLengthOf(c, row, TenOf(c.lists, row));
}

// --------------------------------------------------- anchor body length, La

int16_t GetSakukouType(const typANCINF& a, bool autoCalc) {
  return ancrules::DrillingInForce(a, autoCalc).type;
}
int16_t GetSakukou(const typANCINF& a, bool autoCalc) {
  return ancrules::DrillingInForce(a, autoCalc).diameter;
}

namespace {
// DrillDiameter with the method's drilling column k (SakufIndex) at hand.
bool DrillDiameterAt(const CalcContext& c, const typTENDONREC& ten, int k, double& mm) {
  const auto d = ancrules::DrillingInForce(c.anc, c.autoCalc);
  if (d.type != 0) {
    mm = d.diameter;
    return true;
  }
  if (k < 0 || k > 4) {
    mm = 0;
    return false;
  }
  mm = ten.intTdSaku[static_cast<size_t>(k)];
  return true;
}
}  // namespace

int DrillColumn(const CalcLists& l, const typCALREC& row) {
  return SakufIndex(MstOf(l, row), row.usrTen.intStaNo);
}

bool DrillDiameter(const CalcContext& c, const typCALREC& row, double& mm) {
  return DrillDiameterAt(c, TenOf(c.lists, row), SakufIndex(MstOf(c.lists, row), row.usrTen.intStaNo), mm);
}

int16_t DrillDiameterShown(const CalcLists& l, const typANCINF& a, bool autoCalc,
                           const typCALREC& row) {
  const int s = row.usrTen.intStaNo;
  const auto d = ancrules::DrillingInForce(a, autoCalc);
  return DrillDiameterShown(d.type, d.diameter, MstOf(l, row).MT_STA[(s >= 0 && s <= 6) ? static_cast<size_t>(s) : 0],
                            TenOf(l, row));
}

int16_t DrillDiameterShown(int16_t type, int16_t diameter, const basDB_TMST::typTMSTSTA& sta,
                           const typTENDONREC& ten) {
  if (type != 0) return diameter;
  const std::string& f = sta.MT_SAKUF;
  if (f.size() == 1 && f[0] >= '0' && f[0] <= '9') {  // CInt of a digit is the digit
    const int k = f[0] - '0';
    return k > 4 ? int16_t{0} : ten.intTdSaku[static_cast<size_t>(k)];
  }
  const double k = CatalogueNumberText(f);
  if (k < 0 || k > 4) return 0;
  return ten.intTdSaku[static_cast<size_t>(vb::CInt(k))];
}

namespace {
void BodyLengthOf(const CalcContext& c, typCALREC& row, const typTENDONREC& ten, const typTMSTREC& m, float fs,
                  typCALLA& la) {
  const auto& a = c.anc;
  const bool grav = c.Gravity();
  const int F = grav ? 100 : 1000;
  la.intErr = 0;
  double raw = 0;
  const int k = SakufIndex(m, row.usrTen.intStaNo);
  double D = 0;
  if (k < 0 || !DrillDiameterAt(c, ten, k, D)) {
    la.intErr = 1;
  } else {
    if (grav) D /= 10;
    const float td = row.usrForce.sngTd;
    const size_t u = static_cast<size_t>(c.unit);
    if (a.bytAssType == 0) {
      const float tau = a.usrCond[u].sngResFri;
      const float Fs = a.usrCond[0].sngDSafetyFac;
      // tau x 1 is tau: the case's rounding, made once.
      row.sngTauFs = fs == 1 ? c.resFriRounded : static_cast<float>(FmtRound(tau * fs, 2));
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
  la.sngLa = static_cast<float>(RoundUpCmOf(la.lngLen, F));
}

int16_t AnchorLengthOf(const CalcContext& c, typCALREC& row, const typTENDONREC& ten, const typTMSTREC& m,
                       int16_t mode) {
  const auto& m2 = c.tables.limit.pusrM2;
  BodyLengthOf(c, row, ten, m, 1, row.usrLa);
  const float lsa = row.usrLsa.sngLen, la = row.usrLa.sngLa;
  if (mode == 0) {
    if (m2.intReCal == 1 && lsa >= la) return 1;
    row.usrLa.sngLaMax = lsa >= la ? lsa : la;
  } else {
    row.usrLa.sngLaMax = la;
  }
  row.usrLa.sngLaRnd = RoundLength(c.anc, row.usrLa.sngLaMax);
  row.usrLa.sngLaDec = row.usrLa.sngLaRnd >= m2.sngLow ? row.usrLa.sngLaRnd : m2.sngLow;
  return 0;
}
}  // namespace

void CalcAnchorBodyLength(const CalcContext& c, typCALREC& row, float fs, typCALLA& la) {
  BodyLengthOf(c, row, TenOf(c.lists, row), MstOf(c.lists, row), fs, la);
}

int16_t CalcAnchorLength(const CalcContext& c, typCALREC& row, int16_t mode) {
  return AnchorLengthOf(c, row, TenOf(c.lists, row), MstOf(c.lists, row), mode);
}

float RoundLength(const typANCINF& a, float x) {
  if (a.bytAssType > 1) return x;
  const float u = a.usrCond[a.bytAssType].sngRndUnit;
  return u > 0 ? RoundUpTo(x, u) : x;
}

namespace {
// std::nearbyint of a value below 2^52 in magnitude in the default rounding
// (to nearest, ties to even), without the library call: beside 2^52 the
// last place is 1, so adding it rounds to a whole number, ties to the even
// one as 2^52 is even, and taking it away again is exact. The sign of a
// zero may differ, which no comparison sees.
inline double NearestWhole(double v) {
  constexpr double k = 0x1p52;
  return v >= 0 ? (v + k) - k : (v - k) + k;
}

// Currency::FromDouble(x) > Currency::FromDouble(y) without the calls: the
// same products by 10000 rounded half to even; values FromDouble refuses
// are handed to it.
bool AboveAtCurrency(double x, double y) {
  constexpr double kScale = static_cast<double>(vb::Currency::kScale);
  constexpr double kMax = 9.2233720368547758e18;
  const double sx = x * kScale, sy = y * kScale;
  // The usual lengths; NaN fails the test.
  if (std::fabs(sx) < 0x1p52 && std::fabs(sy) < 0x1p52) return NearestWhole(sx) > NearestWhole(sy);
  if (std::isfinite(x) && std::isfinite(y) && sx < kMax && sx >= -kMax && sy < kMax && sy >= -kMax)
    return std::nearbyint(sx) > std::nearbyint(sy);
  return vb::Currency::FromDouble(x) > vb::Currency::FromDouble(y);
}

// std::floor of a Single below 2^31 in magnitude by truncation, less one
// where that went up (a zero may lose its sign, which CInt does not see);
// the rest through std::floor.
inline float FloorOf(float q) {
  if (!(std::fabs(q) < 0x1p31f)) return std::floor(q);
  const float t = static_cast<float>(static_cast<int32_t>(q));
  return t > q ? t - 1 : t;
}

float RoundUpToAfresh(float x, float unit) {
  const float q = x / unit;
  int16_t b = vb::CInt(FloorOf(q));
  const float bu = b * unit;
  if (AboveAtCurrency(x, bu)) ++b;
  return static_cast<float>(FmtRound(static_cast<float>(b * unit), 2));
}
}  // namespace

// Kept by the bits of both values: a design rounds lengths that mostly
// recur (whole centimetres) to the same unit, row after row and design
// after design. The slot is found by the length alone, so one length
// rounded to several units meets its other results there.
float RoundUpTo(float x, float unit) {
  if (!(unit > 0)) return x;
  struct Slot {
    uint64_t key;  // no key of a unit above zero is 0
    float v;
  };
  thread_local std::array<Slot, 64> table{};
  const auto xBits = std::bit_cast<uint32_t>(x);
  const uint64_t key = (static_cast<uint64_t>(std::bit_cast<uint32_t>(unit)) << 32) | xBits;
  Slot& slot = table[(xBits * 0x9E3779B1u) >> 26];
  if (slot.key == key) return slot.v;
  const float v = RoundUpToAfresh(x, unit);
  slot = {key, v};
  return v;
}

// The routine of most rows: its length routines are compiled into it, so
// each row's lengths are worked out without the calls between them.
[[gnu::flatten]] int16_t CalcStandard(CalcContext& c, typCALREC& row, bool tensilePassed) {
  const bool tusOnly = row.intCalType == 5 || row.intCalType == 6;
  if (!tensilePassed && (tusOnly ? CheckTensileTus(c, row) : CheckTensile(c, row)) != 0) return 1;
  // Nothing here moves the row to another tendon or method row.
  const typTENDONREC& ten = TenOf(c.lists, row);
  row.usrLsa = BondLengthOf(c, row, ten);
  return AnchorLengthOf(c, row, ten, MstOf(c.lists, row), 0);
}

int16_t CalcOPC(CalcContext& c, typCALREC& row) {
  if (CheckTensile(c, row) != 0) return 1;
  row.usrLsa = CalcTendonBondLength(c, row);
  const auto& t = TenOf(c.lists, row);
  const int32_t len = c.anc.bytNType == 1 ? t.intTdOpc[1] : t.intTdOpc[0];
  row.sngLsaMin = static_cast<float>(RoundUpCmOf(len, 1000));
  if (row.sngLsaMin > row.usrLsa.sngLen) row.usrLsa.sngLen = row.sngLsaMin;
  return CalcAnchorLength(c, row, 0);
}

int16_t CalcSEEE(CalcContext& c, typCALREC& row) {
  if (CheckTensile(c, row) != 0) return 1;
  row.usrSeeeLsa = CalcTendonBondLength(c, row);
  const auto& t = TenOf(c.lists, row);
  const auto& fit = t.usrTdLen[c.anc.bytBindType == 1 ? 1 : 0];
  row.sngSeeeParts = static_cast<float>((fit.intTdMan + fit.intTdFix + fit.intTdRng) / 1000.0);
  row.sngLsaMin = row.usrSeeeLsa.sngLen * 1000 + fit.intTdMan + fit.intTdRng;
  if (row.usrSeeeLsa.sngLen == 0 || fit.intTdMan == 0 || fit.intTdFix == 0 || fit.intTdRng == 0)
    return 1;
  row.sngLsaMin = static_cast<float>(RoundUpCm(row.sngLsaMin / 1000.0));
  row.usrLsa.sngLen = row.sngLsaMin;
  return CalcAnchorLength(c, row, 0);
}

}  // namespace basCal
