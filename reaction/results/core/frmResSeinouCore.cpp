#include "reaction/results/core/frmResSeinouCore.h"

#include <algorithm>

#include "common/geometry/UnitFactors.h"
#include "platform/vb/vb.h"
#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/limitstate/basCalcSeinou.h"

namespace hanresults {

namespace {

constexpr float kNE = vb::kNotEnteredSng;

ResCell T(std::string s, int32_t color = kBlack) {
  ResCell c;
  c.text = std::move(s);
  c.color = color;
  return c;
}

ResCell N(float v, const char* fmt, int32_t color) {
  ResCell c;
  c.number = true;
  c.value = v;
  c.text = vb::Format(v, fmt);
  c.color = color;
  return c;
}

int32_t Verdict(int16_t hantei) { return hantei == 1 ? kBlack : kRed; }

}  // namespace

frmResSeinouCore::frmResSeinouCore(typHanInf& h, hancalc::DesignState& st, const CDataSeinouKeisuu& k,
                                   const basKikaku::KikakuTables& t, CResSeinou& res, std::string preselected)
    : h_(h), st_(st), k_(k), t_(t), res_(res), preselected_(std::move(preselected)) {}

void frmResSeinouCore::Open() {
  selected_ = 0;
  res_.InitData();
  ShowResults();
  if (preselectedRow_ != 0) {
    int untick = 0;
    CheckClick(1, preselectedRow_, true, &untick);
  }
}

void frmResSeinouCore::ShowResults() {
  hancalc::SetMaxResults(h_, st_);
  basCalcSeinou::CalcSeinou(change_ ? 1 : 0, basCalcSeinou::InputFromDesign(h_, st_, k_, t_), res_,
                            st_.AutoDesignResult);
  Fill();
}

void frmResSeinouCore::Fill() {
  const bool stirrups = vb::FromBool16(st_.CurStirrupRange->IsSelect);
  const CResSeinouList& list = *res_.ResSeinouList;
  const int16_t count = list.Count();
  rows_.assign(static_cast<size_t>(count) + 1, {});
  preselectedRow_ = 0;
  for (int16_t i = 1; i <= count; ++i) {
    const CResSeinouItem& it = *list.item(i);
    auto& c = rows_[static_cast<size_t>(i)];
    const CResTekkinInf& tk = *it.ResTekkinInf;
    const CResStirrupInf& sr = *it.ResStirrupInf;
    c[2] = T(tk.YobikeiIndex >= 1 && tk.YobikeiIndex <= 12 ? tk.Yobikei() : std::string());
    const int16_t n = tk.n == vb::kNotEnteredInt ? int16_t{0} : tk.n;
    c[3] = T(vb::CStr(int32_t{n}), tk.nMax < 2 ? kRed : (n <= tk.nMax ? kBlack : kRed));
    if (!preselected_.empty() && c[2].text == preselected_) preselectedRow_ = i;
    if (n <= 1) continue;
    c[4] = T(stirrups ? sr.Yobikei : "-");
    c[5] = T(stirrups ? vb::CStr(int32_t{sr.nw}) : "-");
    c[6] = T(stirrups ? (sr.s == kNE ? std::string() : vb::CStr(sr.s)) : "-  ");
    if (sr.s == 0) {
      c[6] = T("配置不可", kRed);
      continue;
    }
    const CResMoment& m = *it.ResMoment;
    const CResSendan& sd = *it.ResSendan;
    const CResMageHibi& mh = *it.ResMageHibi;
    const CResSendanHibi& sh = *it.ResSendanHibi;
    c[7] = m.p == kNE ? T("", kRed) : N(m.p, "0.00000", Verdict(m.Syousa_p_Hantei));
    if (m.Syousa_p_Hantei == 1)
      c[8] = N(m.Syousa_Mud, lsfmt::Mud, Verdict(m.Syousa_Mud_Hantei));
    else if (m.Syousa_p_Hantei == 0)
      c[8] = T("-  ");
    if (stirrups)
      c[9] = sd.Vyd == kNE ? T("", Verdict(sd.SyousaVwcdHantei)) : N(sd.Vyd, lsfmt::Vyd, Verdict(sd.SyousaVwcdHantei));
    else
      c[9] = T("-    ");
    if (sd.SyousaVwcdHantei == 1)
      c[10] = N(sd.SyousaVd, lsfmt::Kajyuu, Verdict(sd.SyousaVdHantei));
    else if (sd.SyousaVwcdHantei == 0)
      c[10] = T("-  ");
    c[11] = mh.Syousaw == kNE ? T("", Verdict(mh.SyousaHantei)) : N(mh.Syousaw, "0.00", Verdict(mh.SyousaHantei));
    if (sh.Vcd7Hantei == 0)
      c[12] = T("省略 ");
    else if (stirrups)
      c[12] = sh.SyousaSigmawpd == kNE ? T("", Verdict(sh.SyousaSigmawpdHantei))
                                       : N(sh.SyousaSigmawpd, "0.00", Verdict(sh.SyousaSigmawpdHantei));
    else
      c[12] = T("要検討 ", kRed);
    c[13] = it.IsSougouHantei ? T("OK", kBlue) : T("OUT", kRed);
  }
  crit7_.reset();
  crit9_.reset();
  if (count >= 1) {
    const CResSeinouItem& first = *list.item(1);
    if (first.ResMoment->pb75 != kNE) crit7_ = "≦" + vb::CStr(first.ResMoment->pb75);
    if (!stirrups)
      crit9_ = "-";
    else if (first.ResSendan->Vwcd != kNE)
      crit9_ = "≦" + vb::CStr(first.ResSendan->Vwcd);
  }
}

// Every force of this screen is in kN, as the check works in kN: a
// gravitational project's Td (tf) is shown in kN as well.
std::string frmResSeinouCore::TdText() const {
  const double td = st_.UnitFlag == 0 ? h_.SekkeiAnchor * units::kKiloNewtonPerTonneForce : h_.SekkeiAnchor;
  return vb::Format(td, "0.0");
}

std::array<std::string, 3> frmResSeinouCore::SectionTexts() const {
  const CResWakuInf& w = *res_.WakuInfo;
  auto t = [](float v) { return v == kNE ? std::string() : vb::CStr(v); };
  return {t(w.b), t(w.h), t(w.d)};
}

std::array<std::string, 4> frmResSeinouCore::ForceTexts() const {
  auto f = [](float v) { return v == kNE ? std::string() : vb::Format(v, lsfmt::Kajyuu); };
  return {f(res_.Md_Moment), f(res_.Vd_Sendan), f(res_.Md_MageHibi), f(res_.Vd_SendanHibi)};
}

void frmResSeinouCore::CheckClick(int col, int row, bool ticked, int* untick) {
  *untick = 0;
  if (col != 1) return;
  if (row > Count() || row < 1) {
    *untick = row;
    return;
  }
  if (ticked) {
    if (selected_ != 0 && selected_ != row) *untick = selected_;
    selected_ = row;
  } else {
    selected_ = 0;
  }
}

void frmResSeinouCore::SelectedBars(int16_t& index, int32_t& num) const {
  index = 0;
  num = 0;
  if (selected_ < 1 || selected_ > Count()) return;
  const CResTekkinInf& tk = *res_.ResSeinouList->item(static_cast<int16_t>(selected_))->ResTekkinInf;
  index = tk.YobikeiIndex;
  num = tk.n == vb::kNotEnteredInt ? 0 : tk.n;
}

void frmResSeinouCore::RebarChange(int16_t index, int32_t num) {
  if (selected_ < 1 || selected_ > Count()) return;
  change_ = true;
  CResTekkinInf& tk = *res_.ResSeinouList->item(static_cast<int16_t>(selected_))->ResTekkinInf;
  tk.YobikeiIndex = index;
  tk.n = static_cast<int16_t>(std::clamp<int32_t>(num, 0, 99));
  ShowResults();
  change_ = false;
}

}  // namespace hanresults
