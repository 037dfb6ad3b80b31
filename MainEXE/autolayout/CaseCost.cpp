#include "MainEXE/autolayout/CaseCost.h"

#include <climits>
#include <cmath>
#include <initializer_list>

#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "cost/anchor/clsEstyCalc.h"
#include "platform/vb/vb.h"

namespace autolayout {

std::vector<int> UsedRanges(const LayoutCase& c) {
  std::vector<int> used;
  for (int r = 0; r < kRanges; ++r)
    if (c.rangeRowCount[static_cast<size_t>(r)] > 0) used.push_back(r);
  return used;
}

namespace {

// The step condition of a reaction-body entry: rows of its range at the
// case's spacing, counted per 10 m of slope.
void FrameStep(typCOND_COMM_STEP& u, float spacing, float rows) {
  u.bytIsWork = 1;
  if (spacing != 0) {
    u.sglHorzSpace = spacing;
    u.sglAncNum = 10 / spacing * rows;
    u.intSekouDan = vb::CInt(rows);
  }
}

// Values not set, as the cost component reads them.
constexpr float kNotSetSng = -9.0E10f;
constexpr int32_t kNotSetLng = -9999999;

// The base grade of product variant 0, 1, 2 ...; -1 for another variant.
int16_t GradeBy(int16_t variant, std::initializer_list<int16_t> bases) {
  int16_t i = 0;
  for (int16_t b : bases) {
    if (variant == i) return b;
    ++i;
  }
  return -1;
}

// Rows j = 1 .. of a backfill list as the cost component takes them.
int32_t LongItem(const std::shared_ptr<VbCollection>& list, int32_t i) {
  return list && i <= list->Count() ? list->Item(i).ToLong() : INT32_MIN;
}
float SingleItem(const std::shared_ptr<VbCollection>& list, int32_t i) {
  return list && i <= list->Count() ? list->Item(i).ToSingle() : vb::kNotEnteredSng;
}

// The slope-protection line of a reaction-body entry: the uncovered slope
// area of its range priced at the layout conditions' unit price.
void SlopeProtection(typCOND_FRAME& f, const typAutoCalcHogo& h, double area) {
  if (h.Hogo != 1) {
    f.strNameIn.clear();
    f.strKikakuIn.clear();
    f.strTaniIn.clear();
    f.strBikouIn.clear();
    f.sglSuryoIn = kNotSetSng;
    f.sglDayIn = kNotSetSng;
    f.lngTankaIn = kNotSetLng;
    f.lngKingakuIn = kNotSetLng;
    return;
  }
  f.strNameIn = h.HogoName;
  f.strKikakuIn.clear();
  f.strTaniIn = "m^2";
  f.sglSuryoIn = static_cast<float>(vb::FormatRound(area, 2));
  f.lngTankaIn = h.HogoTanka;
  f.sglDayIn = h.HogoDay;
  f.strBikouIn.clear();
  // An amount beyond what the line holds is marked rather than wrapped.
  if (static_cast<double>(h.HogoTanka) * area > 999999999.0)
    f.lngKingakuIn = kNotSetLng;
  else
    f.lngKingakuIn = vb::CLng(static_cast<double>(f.sglSuryoIn) * h.HogoTanka);
}

// The sizes, grades, products and backfill of the reaction-body entry of
// one slope range from that range's own result.
void FrameBody(typCOND_FRAME& f, const typHanHaniKekka& k, const CaseCostSetup& s, const typ_Anc& a, float rows) {
  const int16_t t = s.hanType;
  const typHanInf& h = *s.han;
  const typHan2Inf& h2 = *s.han2;
  const bool universal = t == hantype::Universal + 1;
  f.sglColNum = static_cast<float>(k.HanSpanCount) + 1;
  if (s.lc) SlopeProtection(f, s.lc->AutoCalcHogo, k.UncoveredArea);

  typFRAME_SIZE& m = f.usrMainSize;
  m.intSpanNum = vb::CInt(rows - 1);
  m.sglSpanL1 = static_cast<float>(k.Spacing[0]);
  m.sglSpanL2 = static_cast<float>(k.Spacing[1]);
  m.sglTopHari1 = static_cast<float>(k.Length1);
  m.sglBtmHari1 = static_cast<float>(k.Length2);
  m.sglTopHari2 = static_cast<float>(k.LeftOverhang);
  m.sglBtmHari2 = static_cast<float>(k.RightOverhang);
  m.sglWidth = k.BodyWidth / 1000;
  m.sglHeight = k.BodyHeight / 1000;
  if (t == 7 || t == 8) m.sglTanbuAtu = k.ProductInfo.PrdTan;
  if (t < 7 || universal) {
    if (t == 6) {
      // ZIVOV: the plate side, the base plate's width and thickness.
      m.sglVert = k.BodyWidth;
      m.sglHorz = static_cast<float>(k.Length1);
      m.sglBP_t = static_cast<float>(k.Length2);
      m.intZIVOVTekkin = k.BarCnt;
    } else {
      m.sglVert = static_cast<float>(k.Length1);
      m.sglHorz = static_cast<float>(k.Length2);
    }
  } else {
    m.sglVert = k.ProductInfo.PrdTate;
    m.sglHorz = k.ProductInfo.PrdYoko;
  }

  // Small beams between the frame beams, when the layout conditions ask.
  if (s.lc && s.lc->AutoCalcHanN.Kobari == 1) {
    const typAutoCalcHanN& n = s.lc->AutoCalcHanN;
    if (n.KobariDanmen == 1) {
      f.usrChildSize.sglWidth = static_cast<float>(n.KobariSize / 1000);
      f.usrChildSize.sglHeight = static_cast<float>(n.KobariSize / 1000);
    } else {
      f.usrChildSize.sglWidth = k.BodyWidth / 1000;
      f.usrChildSize.sglHeight = k.BodyHeight / 1000;
    }
    f.sglChildSetWidth = static_cast<float>(n.KobariKankaku);
  } else {
    f.usrChildSize.sglWidth = 0;
    f.usrChildSize.sglHeight = 0;
    f.sglChildSetWidth = 0;
  }

  const auto [s1, s2] = FrameGrades(f.intNo, k.ProductInfo.PrdIndex, k.BodyWidth, k.BodyHeight, h, h2, a.Int_DigFAI);
  f.intStdd1 = s1;
  f.intStdd2 = s2;
  if (f.intNo == 17) {
    f.sngKoalaUnpan = k.KoalaUnpan;
    f.sngKoalaKoubai = k.KoalaKoubai;
    f.intKoalaDoshitu = k.KoalaDoshitu;
    f.sngKoalaKimenMenseki = k.KoalaArea;
  }
  f.sngPlateW = k.ProductInfo.PrdFrameW;
  f.intJointEsty = k.ProductInfo.PrdSubType;
  f.sngSheetMenseki = k.ProductInfo.PrdArea;
  f.IsAPLSheetEsty = h.IsAPLSheetEsty;

  if (s.uragome) {
    const CDataUragome& u = *s.uragome;
    f.IsUragome = u.IsUragome;
    f.UragomeRitu = u.Ritu;
    f.MortarH = u.SetMortarH;
    for (int32_t j = 1; j <= CDataUragome::kRows; ++j) {
      f.UragomeSize[static_cast<size_t>(j)] = LongItem(u.SetSizeList, j);
      f.UragomeTanka[static_cast<size_t>(j)] = LongItem(u.SetPriceList, j);
      f.UragomeDayConstruct[static_cast<size_t>(j)] = SingleItem(u.SetDayList, j);
    }
    f.UragomeTankaType = u.TankaType;
    f.MortarHIndex = u.RegMortarHIndex;
  }
  f.ZIVOV_c = h2.Zivov_c;
}

}  // namespace

std::pair<int16_t, int16_t> FrameGrades(int16_t frameNo, int16_t n, float beamW, float beamH, const typHanInf& h,
                                        const typHan2Inf& h2, int16_t digFAI) {
  using P = std::pair<int16_t, int16_t>;
  const P none{-1, -1};
  auto inBands = [&](int16_t first, std::initializer_list<int> sizes) -> P {
    // Consecutive bands of n: band i (from 0) is grade first + i.
    int from = 1;
    int16_t g = first;
    for (int len : sizes) {
      if (n >= from && n < from + len) return {g, static_cast<int16_t>(n - from + 1)};
      from += len;
      ++g;
    }
    return none;
  };
  switch (frameNo) {
    case 1: case 3: case 4: case 5: case 25: return {1, 0};
    case 2: {
      const int32_t w = vb::CLng(beamW), hh = vb::CLng(beamH);
      if (w <= 0 || hh <= 0) return {0, 0};
      const int64_t area = static_cast<int64_t>(w) * hh;
      static constexpr int kSide[] = {150, 200, 300, 400, 500, 600};
      for (int i = 0; i < 6; ++i)
        if (area <= static_cast<int64_t>(kSide[i]) * kSide[i]) return {static_cast<int16_t>(i + 1), 0};
      return {0, 0};
    }
    case 6: {
      const int16_t base = GradeBy(h.Type_PC[0], {1, 4, 7});
      return base < 0 ? none : inBands(base, {6, 6, 6});
    }
    case 7:
      if (n < 1) return none;  // no standard chosen for the range
      switch (h.Type_PUC[0]) {
        case 0: return inBands(1, {8, 8, 8});
        case 1: return inBands(4, {5, 5, 5});
        case 2: return inBands(7, {5, 5, 5});
        default: return none;
      }
    case 8:
      switch (h.Type_FIT) {
        case 0: return inBands(1, {4, 4});
        case 1: return inBands(3, {5, 5});
        default: return none;
      }
    case 9: return inBands(1, {5, 6, 6, 2});
    case 10: return n >= 1 && n <= 5 ? P{n, 0} : none;
    case 11: return {h.Type_FFU, n};
    case 12: return digFAI > 100 ? P{2, 0} : P{1, 0};
    case 13: return h.Type_KTB >= 0 && h.Type_KTB <= 3 ? P{static_cast<int16_t>(h.Type_KTB + 1), n} : none;
    case 14: return h.Type_DCR >= 0 && h.Type_DCR <= 3 ? P{static_cast<int16_t>(h.Type_DCR + 1), n} : none;
    case 15: return h.Type_ACR == 0 || h.Type_ACR == 1 ? P{static_cast<int16_t>(h.Type_ACR + 1), n} : none;
    case 16: return {h.Type_GET == 0 ? int16_t{1} : h.Type_GET == 1 ? int16_t{2} : int16_t{-1}, n};
    case 17:
      return {h.Type_KAL[0] >= 0 && h.Type_KAL[0] <= 2 ? static_cast<int16_t>(h.Type_KAL[0] + 1) : int16_t{-1}, n};
    case 18: case 19: case 20: case 23: case 24: {
      const int16_t v = frameNo == 18   ? h.Type_RCC
                        : frameNo == 19 ? h.Type_KIT
                        : frameNo == 20 ? h.Type_DSC
                        : frameNo == 23 ? h2.Type_ASRC
                                        : h2.Type_ESCON;
      return v == 0 || v == 1 ? P{static_cast<int16_t>(v + 1), n} : none;
    }
    case 21: case 22: return {1, n};
    default: return none;
  }
}

bool SetCaseConditions(const LayoutCase& c, const CaseCostSetup& s, uint8_t broadKind, CaseConditions& out) {
  out.comm = typCOND_COMM{};
  out.anc.assign(1, typCOND_ANC{});
  out.frame.assign(1, typCOND_FRAME{});
  out.framesComplete = false;
  if (!c.hasQuantity || !s.choice) return false;
  const typ_Anc& a = c.quantity;
  const typCOND_CHOICE& ch = *s.choice;
  typCOND_COMM& comm = out.comm;
  bas_Gaisan::StartComm(a, ch, comm);

  // One reaction-body entry per slope range holding anchors, in range order.
  const std::vector<int> used = UsedRanges(c);
  comm.intStepNumFrame = static_cast<int16_t>(used.size());
  out.frame.resize(used.size() + 1);
  const int16_t frameNo = bas_Gaisan::GetCondFrameNo(s.hanType);
  std::vector<int> stepFrame;  // frame number of each anchor step, 1-based
  stepFrame.push_back(0);
  // The bodies come from the case's own range results; without them (no
  // choice made) or without the project's records the entries stay partial.
  out.framesComplete = c.hani && s.han && s.han2 && frameNo > 0 && !used.empty();
  for (size_t r = 1; r <= used.size(); ++r) {
    typCOND_FRAME& f = out.frame[r];
    const size_t range = static_cast<size_t>(used[r - 1]);
    const float rows = c.rangeRowCount[range];
    f.sglRowNum = rows;
    FrameStep(f.usrComm, c.kekka.Kankaku, rows);
    f.intNo = frameNo;
    FrameStep(f.usrComm, a.Sgl_HorzSpace, rows);
    if (out.framesComplete) FrameBody(f, (*c.hani)[range], s, a, rows);
    for (int k = 0; k < vb::CInt(rows); ++k) stepFrame.push_back(frameNo);
  }

  // The anchor steps, one per anchored row top to bottom.
  const int16_t steps = a.Int_StepNumAnc;
  comm.intStepNumAnc = steps;
  const size_t n = steps > 0 ? static_cast<size_t>(steps) : 0;
  out.anc.resize(n + 1);
  const size_t si = a.Byt_SI < 2 ? a.Byt_SI : 1;
  const double area = steps > 0 ? vb::FormatRound(c.kekka.AshibaArea / steps, 3) : 0;
  for (size_t k = 1; k <= n; ++k) {
    typCOND_ANC& e = out.anc[k];
    e.usrComm.bytIsWork = 1;
    e.usrComm.sglTd[si] = a.Sgl_Td[si];
    e.usrComm.sglHorzSpace = a.Sgl_HorzSpace;
    e.usrComm.intSekouDan = steps;
    if (a.Sgl_HorzSpace != 0) e.usrComm.sglAncNum = 10 / a.Sgl_HorzSpace;
    bas_Gaisan::ConvAncToCondAnc(a, e, static_cast<int32_t>(k), 0, 1);
    e.sglFixL = c.kekka.Kettei_La;
    if (k <= c.rows.size()) {
      const CaseRow& row = c.rows[k - 1];
      for (size_t j = 1; j <= 10; ++j) e.usrDigL.sglLength[j] = static_cast<float>(vb::CLng(row.soil[j] * 1000) / 1000.0);
      e.sglFrameThick = static_cast<float>(row.soil[11]);
      e.sglFreeL = static_cast<float>(row.freeLen);
    }
    if (s.lc) {
      if (a.TDMECODENUM == 15) e.intAncTaiGeo = s.lc->SSLDoshituCode[1];
      if (a.TDMECODENUM == 16) e.intAncTaiGeo = s.lc->SSLDoshituCode[a.TDSTCODE == 0 ? 2 : 3];
    }
    e.AshibaArea = area;
    // Steps beyond the rows the ranges claim have no reaction body.
    e.intFrameNo = static_cast<int16_t>(k < stepFrame.size() ? stepFrame[k] : 0);
  }
  comm.bytUnit = 1;
  comm.bytBroadKind = broadKind;
  return true;
}

// The pass estimates every case on the same data and choices without lines:
// the breakdowns' unit prices are worked once.
CaseCostPass::CaseCostPass(CaseCostSetup s) : s_(s), calc_(std::make_unique<clsEstyCalc>()) {
  calc_->KeepUnitPrices(true);
}
CaseCostPass::~CaseCostPass() = default;
const std::string& CaseCostPass::LoadError() const { return calc_->LoadError(); }

CaseCost CaseCostPass::Estimate(const LayoutCase& c) {
  for (typESTY_RESULT& r : result_) clsEstyCalc::InitEstyResult(r);
  CaseCost g;
  if (!SetCaseConditions(c, s_, 1, cond_)) return g;
  try {
    bas_Gaisan::EstimateAll(*calc_, *s_.choice, cond_.comm, cond_.anc, cond_.frame, result_, &problems_);
  } catch (const vb::VbError&) {
    // More steps than the cost component counts: this case is not costed.
    for (typESTY_RESULT& r : result_) clsEstyCalc::InitEstyResult(r);
    return g;
  }
  // Entries that carry only the rows and spacing of each range would price
  // no body and report 0 yen: that share stays not set.
  if (!cond_.framesComplete) clsEstyCalc::InitEstyResult(result_[1]);
  g.lngSumAnc = result_[0].lngSumAnc;
  g.sglSumAncDay = result_[0].sglSumAncDay;
  g.lngSumFrame = result_[1].lngSumFrame;
  g.sglSuryoFrame = result_[1].sglSuryoFrame;
  g.sglSumFrameDay = result_[1].sglSumFrameDay;
  g.lngSumIjikanri = result_[2].lngSumIjikanri;
  g.ancIncomplete = !problems_[0].empty();
  g.frameIncomplete = cond_.framesComplete && !problems_[1].empty();
  g.ijiIncomplete = !problems_[2].empty();
  return g;
}

bool CostPass(LayoutResults& res, bool ijikanri, const std::function<CaseCost(int k, const LayoutCase& c)>& estimate,
              const CostProgressFn& progress) {
  if (res.AutoCostPending != 1) return true;
  std::vector<LayoutCase>& cases = res.run.cases;
  const int total = static_cast<int>(cases.size());
  for (size_t k = 0; k < cases.size(); ++k) {
    frmKekkaCore::ApplyCost(cases[k], estimate(static_cast<int>(k), cases[k]), ijikanri);
    // One case is a fraction of a millisecond: asking after each keeps a
    // cancel prompt.
    if (progress && !progress(static_cast<int>(k) + 1, total)) return false;
  }
  res.AutoCostPending = 0;
  return true;
}

}  // namespace autolayout
