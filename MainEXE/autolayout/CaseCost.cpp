#include "MainEXE/autolayout/CaseCost.h"

#include <cmath>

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

}  // namespace

bool SetCaseConditions(const LayoutCase& c, const CaseCostSetup& s, uint8_t broadKind, CaseConditions& out) {
  out.comm = typCOND_COMM{};
  out.anc.assign(1, typCOND_ANC{});
  out.frame.assign(1, typCOND_FRAME{});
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
  for (size_t r = 1; r <= used.size(); ++r) {
    typCOND_FRAME& f = out.frame[r];
    const float rows = c.rangeRowCount[static_cast<size_t>(used[r - 1])];
    FrameStep(f.usrComm, c.kekka.Kankaku, rows);
    FrameStep(f.usrComm, a.Sgl_HorzSpace, rows);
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

CaseCostPass::CaseCostPass(CaseCostSetup s) : s_(s), calc_(std::make_unique<clsEstyCalc>()) {}
CaseCostPass::~CaseCostPass() = default;
const std::string& CaseCostPass::LoadError() const { return calc_->LoadError(); }

CaseCost CaseCostPass::Estimate(const LayoutCase& c) {
  for (typESTY_RESULT& r : result_) clsEstyCalc::InitEstyResult(r);
  CaseCost g;
  if (!SetCaseConditions(c, s_, 1, cond_)) return g;
  try {
    bas_Gaisan::EstimateAll(*calc_, *s_.choice, cond_.comm, cond_.anc, cond_.frame, result_);
  } catch (const vb::VbError&) {
    // More steps than the cost component counts: this case is not costed.
    for (typESTY_RESULT& r : result_) clsEstyCalc::InitEstyResult(r);
    return g;
  }
  // The reaction-body entries carry only the rows and spacing of each
  // range, not the bodies chosen: an estimate over them would price no
  // step and report 0 yen, so the reaction-body share stays not set.
  clsEstyCalc::InitEstyResult(result_[1]);
  g.lngSumAnc = result_[0].lngSumAnc;
  g.sglSumAncDay = result_[0].sglSumAncDay;
  g.lngSumFrame = result_[1].lngSumFrame;
  g.sglSuryoFrame = result_[1].sglSuryoFrame;
  g.sglSumFrameDay = result_[1].sglSumFrameDay;
  g.lngSumIjikanri = result_[2].lngSumIjikanri;
  return g;
}

void CostPass(LayoutResults& res, bool ijikanri, const std::function<CaseCost(int k, const LayoutCase& c)>& estimate) {
  if (res.AutoCostPending != 1) return;
  std::vector<LayoutCase>& cases = res.run.cases;
  for (size_t k = 0; k < cases.size(); ++k)
    frmKekkaCore::ApplyCost(cases[k], estimate(static_cast<int>(k), cases[k]), ijikanri);
  res.AutoCostPending = 0;
}

}  // namespace autolayout
