// The driver of the limit-state verification: governing forces, the section
// of the verified beam, and the candidate loop over bar sizes and even bar
// counts.
#include "reaction/limitstate/basCalcSeinou.h"

#include <algorithm>

#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/limitstate/SeinouCandidates.h"
#include "reaction/limitstate/SeinouRound.h"
#include "common/geometry/UnitFactors.h"

namespace basCalcSeinou {

using namespace detail;
namespace f = lsfmt;

namespace {

const basKikaku::typKoIkeiRow kNoBar{};

const basKikaku::typKoIkeiRow& Bar(const basKikaku::KikakuTables& t, int16_t i) {
  if (i < 1 || static_cast<size_t>(i) >= t.KoIkeiTable.size()) return kNoBar;
  return t.KoIkeiTable[static_cast<size_t>(i)];
}

}  // namespace

SeinouInput InputFromDesign(const typHanInf& h, const hancalc::DesignState& st, const CDataSeinouKeisuu& k,
                            const basKikaku::KikakuTables& t) {
  SeinouInput in{h,
                 st.Design,
                 st.AncNukikei,
                 t,
                 *st.CurDanmenCommon,
                 *st.CurTekkinRange,
                 *st.CurStirrupRange,
                 k,
                 st.IsAutoDesign};
  in.UnitFlag = st.UnitFlag;
  return in;
}

int16_t GetBeamIndex(const typHanInf& h) {
  if (h.Type_Danmen == 0 && h.Buntan == 0) return 0;
  return h.Buntan == 1 ? 0 : 1;
}

float GetHaitiLen(int16_t BeamIndex, int16_t SizeIndex, const typHanInf& h, const basKikaku::KikakuTables& t) {
  return hancalc::PlacementWidth(h, BeamIndex + 1, static_cast<float>(Bar(t, SizeIndex).Phai));
}

bool GetSougouHantei(const CResSeinouItem& it, bool stirrupsSelected) {
  if (it.ResMoment->Syousa_p_Hantei != 1) return false;
  if (it.ResMoment->Syousa_Mud_Hantei != 1) return false;
  if (it.ResSendan->SyousaVwcdHantei != 1) return false;
  if (it.ResSendan->SyousaVdHantei != 1) return false;
  if (it.ResMageHibi->SyousaHantei != 1) return false;
  if (stirrupsSelected) return it.ResSendanHibi->SyousaSigmawpdHantei == 1;
  return it.ResSendanHibi->Vcd7Hantei != 1;
}

float GetK4(int16_t TypeWa) {
  switch (TypeWa) {
    case 0: return 0.005f;
    case 1: return 0.004f;
    case 2: return 0.0035f;
    default: return 0;
  }
}

std::string GetWaBikou(int16_t TypeWa) {
  switch (TypeWa) {
    case 0: return "を用いて、「一般の環境」として求める。";
    case 1: return "を用いて、「腐食性環境」として求める。";
    case 2: return "を用いて、「特に厳しい腐食性環境」として求める。";
    case 3: return "とする。";
    default: return "";
  }
}

double RoundDownToUnit(double x, double unit) {
  if (!(unit > 0) || !(x > unit)) return x;
  return Down(static_cast<float>(x / unit), 0) * unit;
}

void CalcSeinou(int16_t ReCheck, const SeinouInput& in, CResSeinou& res, hancalc::AutoDesignResultRec& autoResult) {
  const typHanInf& h = in.HanInf;
  const bool search = ReCheck == 0;

  // 1 governing forces
  const int16_t beam = GetBeamIndex(h);
  const bool whole = h.Type_Danmen == 0 && h.Buntan == 0;
  // Gravitational forces (tf.m, tf) enter the check in kN.m and kN.
  const double unit = in.UnitFlag == 0 ? units::kKiloNewtonPerTonneForce : 1.0;
  const auto force = [&](double x) { return R(x * unit, f::Kajyuu); };
  const float M = force(whole ? in.Max.GoverningMmax : in.Max.BeamMmax[static_cast<size_t>(beam)]);
  const float V = force(whole ? in.Max.GoverningSmax : in.Max.BeamSmax[static_cast<size_t>(beam)]);

  // 2 the section of the beam whose forces these are
  const size_t j = static_cast<size_t>(beam) + 1;
  CResWakuInf& waku = *res.WakuInfo;
  waku.b = h.DanmenKeijou[1][j];
  waku.h = h.DanmenKeijou[2][j];
  waku.d = h.DanmenKeijou[3][j];

  const CDataTekkinRange& range = in.TekkinRange;
  const CDataStirrupRange& sr = in.StirrupRange;
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  const bool stirrups = vb::FromBool16(sr.IsSelect);
  const float D1 = in.HakonukiKei;
  const CDataGammaKeisuu* g = k.GammaKeisuu.get();

  // The design forces are the same for every candidate: worked out once.
  float forces[8] = {};
  if (g) {
    forces[0] = R(static_cast<double>(M) * g->Gammaf(1), f::Kajyuu);
    forces[1] = R(static_cast<double>(V) * g->Gammaf(1), f::Kajyuu);
    forces[2] = R(static_cast<double>(M) * g->Gammaf(2), f::Kajyuu);
    forces[3] = R(static_cast<double>(V) * g->Gammaf(2), f::Kajyuu);
    forces[4] = R(static_cast<double>(forces[0]) * g->Gammaa(1), f::Kajyuu);
    forces[5] = R(static_cast<double>(forces[1]) * g->Gammaa(1), f::Kajyuu);
    forces[6] = R(static_cast<double>(forces[2]) * g->Gammaa(2), f::Kajyuu);
    forces[7] = R(static_cast<double>(forces[3]) * g->Gammaa(2), f::Kajyuu);
  }
  // So are the stirrups.
  const basKikaku::typKoIkeiRow& sb = Bar(in.Tables, sr.IndexTekkin);
  const float stirrupAs = stirrups ? R(100.0 * sr.num * sb.As, f::DanMenseki) : 0.0f;

  auto putForces = [&] {
    if (!g) return;
    res.Mdash_Moment = forces[0];
    res.Vdash_Sendan = forces[1];
    res.Mdash_MageHibi = forces[2];
    res.Vdash_SendanHibi = forces[3];
    res.Md_Moment = forces[4];
    res.Vd_Sendan = forces[5];
    res.Md_MageHibi = forces[6];
    res.Vd_SendanHibi = forces[7];
  };
  // The record of the candidate of size i: its bars, their placement and
  // the design forces, as the check reads them.
  auto prepare = [&](CResSeinouItem& it, int16_t i, bool fresh, float L, int32_t nMax) {
    CResTekkinInf& bar = *it.ResTekkinInf;
    bar.BarTables(&in.Tables);
    if (fresh) bar.YobikeiIndex = i;
    bar.nMax = static_cast<int16_t>(std::clamp<int32_t>(nMax, 0, INT16_MAX));
    bar.Zaishitu = k.Tekkin;
    bar.HaitiLen = L;
    bar.c = R(waku.h - (bar.Phai() / 2.0 + waku.d), f::WakuDanmen);
    if (stirrups) {
      CResStirrupInf& s = *it.ResStirrupInf;
      s.Yobikei = sb.Yobikei;
      s.Phaiw = static_cast<float>(sb.Phai);
      s.nw = sr.num;
      s.StirrupAs = stirrupAs;
      s.Zaishitu = k.Stirrup;
    }
    putForces();
  };
  auto countLimit = [&](int16_t i, float L) {
    int32_t nMax = hancalc::CountLimit(L, D1, static_cast<float>(Bar(in.Tables, i).Phai), in.DanmenCommon.SuiheiAki);
    if (nMax < 0) nMax = 0;
    if (range.MaxNum != vb::kNotEnteredInt) nMax = std::min<int32_t>(nMax, range.MaxNum);
    return nMax;
  };
  // Hands the passing candidate at item on.
  auto handOn = [&](int16_t item) {
    const CResSeinouItem& it = *res.ResSeinouList->item(item);
    const CResTekkinInf& bar = *it.ResTekkinInf;
    autoResult.Bars = bar.Yobikei();
    autoResult.BarCnt = bar.n;
    autoResult.BarKei = bar.Phai();
    autoResult.BarAs = bar.TekkinAs();
    if (stirrups) {
      const CResStirrupInf& s = *it.ResStirrupInf;
      autoResult.Stirrup = s.Yobikei;
      autoResult.StirrupSpc = vb::CInt(s.s);
      autoResult.StirrupKei = s.Phaiw;
      autoResult.StirrupAs = s.StirrupAs;
    } else {
      autoResult.Stirrup.clear();
      autoResult.StirrupSpc = 0;
      autoResult.StirrupKei = 0;
      autoResult.StirrupAs = 0;
    }
  };

  // 3 candidates of an automatic design: every usable size up to the first
  // that passes gets its item, as the interactive search lists it. The
  // counts a size cannot pass with are told by the force-free values of
  // each candidate and the forces; only the others are checked in full,
  // and a size that fails keeps its largest count with that check's values.
  if (search && in.IsAutoCalc) {
    const float phiW = stirrups ? static_cast<float>(sb.Phai) : 0.0f;
    const float aw = stirrups ? stirrupAs : 0.0f;
    const ContextKey key = detail::CandidateContextKey(in, waku, stirrups, phiW, aw);
    CandidateContext local;
    bool fresh = true;
    CandidateContext& cx = in.Candidates ? in.Candidates->Find(key, fresh) : local;
    if (fresh) detail::SetUpContext(cx, in, waku, stirrups, aw);
    bool verdict = false;
    int16_t item = 0;
    autoResult.HanOK = false;
    for (int16_t i = 1; i <= basKikaku::kKoIkeiRows; ++i) {
      const basKikaku::typKoIkeiRow& row = Bar(in.Tables, i);
      if (i < range.IndexMin || !row.IsUse || i > range.IndexMax) continue;
      SizeCandidates& sc = cx.sizes[static_cast<size_t>(i)];
      if (!sc.set || sc.rowPhi != row.Phai || sc.rowAs != row.As) {
        sc = SizeCandidates{};
        sc.set = true;
        sc.rowPhi = row.Phai;
        sc.rowAs = row.As;
        sc.L = GetHaitiLen(beam, i, h, in.Tables);
        sc.nMax = countLimit(i, sc.L);
        sc.c = R(waku.h - (static_cast<float>(row.Phai) / 2.0 + waku.d), f::WakuDanmen);
      }
      const int32_t nMax = sc.nMax;
      // As in every search run: an item is appended, the candidate of the
      // k-th usable size is item k (a search over a result that holds items
      // rewrites the first ones).
      res.ResSeinouList->AddNew();
      ++item;
      CResSeinouItem& it = *res.ResSeinouList->item(item);
      CResTekkinInf& bar = *it.ResTekkinInf;
      prepare(it, i, true, sc.L, nMax);
      bar.n = 0;  // no count of this search checked yet
      if (nMax < 2) {
        bar.n = 0;
        autoResult.HanOK = verdict;
        continue;
      }
      int32_t last = 0;
      for (int32_t n = 2; n <= nMax; n += 2) {
        last = n;
        const size_t at = static_cast<size_t>(n / 2 - 1);
        if (sc.byCount.size() <= at) sc.byCount.resize(at + 1);
        CandidateValues& v = sc.byCount[at];
        if (!v.computed) detail::WorkOutCandidate(v, cx, sc, static_cast<int16_t>(n), in, waku, phiW);
        if (!v.canPass || !detail::PassesUnder(v, cx, in, forces, stirrups, aw)) continue;
        bar.n = static_cast<int16_t>(n);
        verdict = CheckSeinouItem(item, in, res);
        it.IsSougouHantei = verdict;
        if (verdict) break;
      }
      if (!verdict && bar.n != last) {
        bar.n = static_cast<int16_t>(last);
        verdict = CheckSeinouItem(item, in, res);
        it.IsSougouHantei = verdict;
      }
      autoResult.HanOK = verdict;
      if (verdict) {
        handOn(item);
        return;
      }
    }
    return;
  }

  // 3 candidates
  bool verdict = false;
  int16_t item = 0;
  for (int16_t i = 1; i <= basKikaku::kKoIkeiRows; ++i) {
    const bool skipped = i < range.IndexMin || !Bar(in.Tables, i).IsUse || i > range.IndexMax;
    if (!skipped) {
      ++item;
      // A re-check of a shorter list searches the missing candidates.
      const bool fresh = search || item > res.ResSeinouList->Count();
      if (fresh) res.ResSeinouList->AddNew();
      CResSeinouItem& it = *res.ResSeinouList->item(item);
      CResTekkinInf& bar = *it.ResTekkinInf;
      const float L = GetHaitiLen(beam, i, h, in.Tables);
      const int32_t nMax = countLimit(i, L);
      prepare(it, i, fresh, L, nMax);
      if (nMax < 2) {
        bar.n = 0;
      } else if (!fresh && bar.n != 0) {
        verdict = CheckSeinouItem(item, in, res);
        it.IsSougouHantei = verdict;
      } else {
        for (int32_t n = 2; n <= nMax; n += 2) {
          bar.n = static_cast<int16_t>(n);
          verdict = CheckSeinouItem(item, in, res);
          it.IsSougouHantei = verdict;
          if (verdict) break;
        }
      }
    }
    // 11, 12
    autoResult.HanOK = verdict;
    if (in.IsAutoCalc && autoResult.HanOK && item > 0) {
      handOn(item);
      return;
    }
  }
}

}  // namespace basCalcSeinou
