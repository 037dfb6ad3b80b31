// The check of one candidate: ultimate limit state (bending capacity with
// the limit on the reinforcement ratio, shear capacity, diagonal
// compression), serviceability (crack width, shear cracking), the stirrup
// spacing, the lap joint and the fit of the bars in the section.
#include <cmath>

#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/limitstate/SeinouRound.h"
#include "reaction/limitstate/basCalcSeinou.h"

namespace basCalcSeinou {

using namespace detail;
namespace f = lsfmt;

namespace {

const int16_t kMudDec = ProjectFormat::GetDecimalPoint(f::Mud);
const int16_t kVydDec = ProjectFormat::GetDecimalPoint(f::Vyd);
const int16_t kKajyuuDec = ProjectFormat::GetDecimalPoint(f::Kajyuu);

bool Positive(float v) { return v > 0; }

// The factors and material values the check divides by. A project whose
// limit-state values are not all entered and positive has nothing to verify:
// its candidates fail without values.
bool Usable(const CDataSeinouKeisuu& k, const CResWakuInf& w) {
  const CDataGammaKeisuu* g = k.GammaKeisuu.get();
  if (!g) return false;
  for (int16_t i = 1; i <= 2; ++i)
    if (!Positive(g->GammaC(i)) || !Positive(g->GammaS(i)) || !Positive(g->Gammai(i)) ||
        !Positive(g->Gammaf(i)) || !Positive(g->Gammaa(i)))
      return false;
  for (int16_t i = 1; i <= 5; ++i)
    if (!Positive(g->Gammab(i))) return false;
  return Positive(k.fck) && Positive(k.fyk) && Positive(k.Es) && Positive(k.Ec) && Positive(k.fwyk) &&
         Positive(w.b) && Positive(w.d) && w.h != vb::kNotEnteredSng;
}

// Stirrup spacing limits: to the rounding unit, into MinLen..MaxLen; a
// spacing that is not positive (the concrete alone suffices) becomes MaxLen.
double LimitSpacing(double s, const CDataStirrupRange& r, double unit) {
  s = RoundDownToUnit(s, unit);
  if (s <= 0) s = r.MaxLen;
  if (r.MaxLen < s) s = r.MaxLen;
  if (s >= 0 && s < r.MinLen) s = r.MinLen;
  return s;
}

float LapAlpha(float kc) {
  if (kc <= 1.0f) return 1.0f;
  if (kc <= 1.5f) return 0.9f;
  if (kc <= 2.0f) return 0.8f;
  if (kc <= 2.5f) return 0.7f;
  return 0.6f;
}

}  // namespace

bool CheckSeinouItem(int16_t ItemNo, const SeinouInput& in, CResSeinou& res) {
  CResSeinouItem& item = *res.ResSeinouList->item(ItemNo);
  CResTekkinInf& bar = *item.ResTekkinInf;
  CResStirrupInf& st = *item.ResStirrupInf;
  CResMoment& mo = *item.ResMoment;
  CResSendan& se = *item.ResSendan;
  CResMageHibi& mh = *item.ResMageHibi;
  CResSendanHibi& sh = *item.ResSendanHibi;
  CResTugite& tg = *item.ResTugite;
  const CResWakuInf& waku = *res.WakuInfo;
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  const CDataStirrupRange& sr = in.StirrupRange;
  const bool stirrups = vb::FromBool16(sr.IsSelect);

  // 1, 2
  if (bar.n < 2) return false;
  if (!Usable(k, waku)) return false;
  const CDataGammaKeisuu& g = *k.GammaKeisuu;
  const double phiW = stirrups ? st.Phaiw : 0.0;
  const double b = waku.b, d = waku.d, fck = k.fck;
  const double As = bar.TekkinAs(), phi = bar.Phai(), L = bar.HaitiLen;
  const int16_t n = bar.n;
  if (stirrups && !(st.StirrupAs > 0)) return false;

  // 3 bending capacity
  mo.AlphaCalc = R(0.88 - 0.004 * fck, f::Alpha);
  mo.Alpha = Capped(mo.AlphaCalc, 0.68);
  mo.EcuCalc = R((155 - fck) / 30000, f::Ecu);
  mo.Ecu = mo.EcuCalc;
  if (mo.EcuCalc < 0.0025f) mo.Ecu = 0.0025f;
  if (mo.EcuCalc > 0.0035f) mo.Ecu = 0.0035f;
  mo.fyd = R(k.fyk / static_cast<double>(g.GammaS(1)), f::fyd);
  mo.fcd = R(fck / g.GammaC(1), f::fcd);
  mo.p = R(As / (b * d), f::p);
  const double ecu = mo.Ecu, fyd = mo.fyd, fcd = mo.fcd, p = mo.p;
  if (!(fyd > 0) || !(fcd > 0)) return false;
  mo.pb = R(ecu / (fyd / (k.Es * 1000.0) + ecu) * mo.Alpha * (fcd / fyd), f::p);
  mo.pb75 = R(0.75 * mo.pb, f::p);
  const bool pOk = !(mo.p > mo.pb75);
  mo.Syousa_p_Fugou = pOk ? kLe : kGt;
  mo.Syousa_p_Hantei = pOk ? 1 : 0;
  mo.beta = R(0.52 + 80 * ecu, f::Ecu);
  mo.k1Calc = static_cast<float>(1 - 0.003 * fck);
  mo.k1 = Capped(mo.k1Calc, 0.85);
  mo.k2 = R(mo.beta / 2.0, f::k2Calc);
  const double beta = mo.beta, k1 = mo.k1, k2 = mo.k2;
  mo.Mu = R((b / 1000) * (d / 1000) * (d / 1000) * p * (fyd * 1000) * (1 - k2 / (beta * k1) * (p * fyd / fcd)),
            f::Mud);
  mo.Mud = R(mo.Mu / static_cast<double>(g.Gammab(1)), f::Mud);
  // 4, 5
  if (!(mo.Mud > 0)) return false;
  mo.Syousa_Mud = Up(g.Gammai(1) * static_cast<double>(res.Md_Moment) / mo.Mud, kMudDec);
  Verdict(mo.Syousa_Mud, mo.Syousa_Mud_Fugou, mo.Syousa_Mud_Hantei);

  // 6 shear capacity of the concrete
  se.fvcdCalc = R(0.2 * std::cbrt(fcd), f::fvcd);
  se.fvcd = Capped(se.fvcdCalc, 0.72);
  se.BetadCalc = R(std::pow(1000 / d, 0.25), f::Betad);
  se.Betad = Capped(se.BetadCalc, 1.5);
  se.BetapCalc = R(std::cbrt(100 * p), f::Betad);
  se.Betap = Capped(se.BetapCalc, 1.5);
  const double betad = se.Betad, betap = se.Betap;
  se.Vcd = R(betad * betap * 1 * se.fvcd * b * d / g.Gammab(2), f::Vcd);
  se.Vcd = R(1e-3 * se.Vcd, f::Vcd);
  se.fwyd = R(k.fwyk / static_cast<double>(g.GammaS(1)), f::fwyd);
  se.Z = R(d / 1.15, f::Z);
  const double z = se.Z;

  // 7 centre spacing
  bar.cs = R((L - phi) / (n - 1), f::WakuDanmen);

  // 8 crack width
  mh.nDash = R(k.Es / static_cast<double>(k.Ec), f::nDash);
  const double np = mh.nDash * p;
  mh.K = R(std::sqrt(np * np + 2 * np) - np, f::K);
  mh.j = R(1 - mh.K / 3.0, f::j);
  if (!(mh.j > 0)) return false;
  mh.Sigmase = R(1e6 * res.Md_MageHibi / (As * mh.j * d), f::Sigmase);
  const double c = bar.c, cs = bar.cs;
  mh.w = R((k.Ecsd * 1e-6 + mh.Sigmase / (k.Es * 1000.0)) * 1.1 * k.k1 * k.k2 * 1 * (4 * c + 0.7 * (cs - phi)),
           f::w);
  const float k4 = k.TypeWa == 3 ? k.k4 : GetK4(k.TypeWa);
  mh.waKeisuu = k4;
  mh.waBikou = GetWaBikou(k.TypeWa);
  mh.wa = R(static_cast<double>(k4) * c, f::wa);
  // 9, 10
  if (!(mh.wa > 0)) return false;
  mh.Syousaw = Up(g.Gammai(2) * static_cast<double>(mh.w) / mh.wa, kKajyuuDec);
  Verdict(mh.Syousaw, mh.SyousaFugou, mh.SyousaHantei);

  // 11 shear cracking: the concrete part
  sh.fcd = R(fck / g.GammaC(2), f::fcd);
  sh.fvcdCalc = R(0.2 * std::cbrt(static_cast<double>(sh.fcd)), f::fvcd);
  sh.fvcd = Capped(sh.fvcdCalc, 0.72);
  sh.Vcd = R(betad * betap * 1 * sh.fvcd * b * d / g.Gammab(5), f::Vcd);
  sh.Vcd = R(1e-3 * sh.Vcd, f::Vcd);
  sh.Vcd7 = R(0.7 * sh.Vcd, f::Vcd);
  sh.Vcd7Hantei = res.Vd_SendanHibi >= sh.Vcd7 ? 1 : 0;
  sh.Vcd7Fugou = sh.Vcd7Hantei == 1 ? kGe : kLt;

  // 12 stirrup spacing
  const double aw = st.StirrupAs;
  if (stirrups) {
    const double unit = in.DanmenCommon.StirrupMarume;
    double s1 = 0;
    const double div1 = 1000 * (g.Gammai(1) * static_cast<double>(res.Vd_Sendan) - se.Vcd) * g.Gammab(3);
    if (static_cast<float>(res.Vd_Sendan - se.Vcd) != 0 && div1 != 0)
      s1 = Down(aw * se.fwyd * z / div1, 0);
    s1 = LimitSpacing(s1, sr, unit);
    double s2 = 0;
    const double div2 = 1000 * (static_cast<double>(res.Vd_SendanHibi) - sh.Vcd) * g.Gammai(2);
    if (static_cast<float>(res.Vd_SendanHibi - sh.Vcd) != 0 && div2 != 0)
      s2 = Down(k.Sigmaa * aw * z / div2, 0);
    s2 = LimitSpacing(s2, sr, unit);
    st.s = static_cast<float>(s1 < s2 ? s1 : s2);
    // A spacing limit of 0 leaves no spacing to verify.
    if (!(st.s > 0)) return false;
  }

  // 13 shear capacity with the stirrups and diagonal compression
  se.Vsd = stirrups ? R(1e-3 * (aw * se.fwyd / st.s * (z / g.Gammab(3))), f::Vsd) : 0.0f;
  se.Vyd = R(static_cast<double>(se.Vcd) + se.Vsd, f::Vyd);
  se.fwcdCalc = R(1.25 * std::sqrt(fcd), f::fwcd);
  se.fwcd = se.fwcdCalc > 9.8f ? 9.8f : se.fwcdCalc;
  se.Vwcd = R(1e-3 * se.fwcd * b * d / g.Gammab(4), f::Vwcd);
  if (stirrups) {
    const bool ok = !(se.Vyd > se.Vwcd);
    se.SyousaVwcdFugou = ok ? kLe : kGt;
    se.SyousaVwcdHantei = ok ? 1 : 0;
  } else {
    se.SyousaVwcdHantei = 1;
  }
  if (!(se.Vyd > 0)) return false;
  se.SyousaVd = Up(res.Vd_Sendan / static_cast<double>(se.Vyd) * g.Gammai(1), kVydDec);
  Verdict(se.SyousaVd, se.SyousaVdFugou, se.SyousaVdHantei);

  // 14 stirrup stress under shear cracking
  if (stirrups) {
    sh.Sigmawpd = R(1000 * (static_cast<double>(res.Vd_SendanHibi) - sh.Vcd) * st.s / (aw * z), f::Sigmawpd);
    if (k.Sigmaa > 0) {
      sh.SyousaSigmawpd = Up(g.Gammai(2) * static_cast<double>(sh.Sigmawpd) / k.Sigmaa, kKajyuuDec);
      Verdict(sh.SyousaSigmawpd, sh.SyousaSigmawpdFugou, sh.SyousaSigmawpdHantei);
    }
  }

  // 15 lap joint
  bar.a = static_cast<float>(cs - phi);
  tg.fbodCalc = R(0.28 * std::pow(fck, 2.0 / 3.0) / g.GammaC(1), f::fbod);
  tg.fbod = Capped(tg.fbodCalc, 3.2);
  const int16_t half = vb::CInt(R(bar.a / 2.0, "0"));
  tg.c = bar.c < half ? bar.c : static_cast<float>(half);
  tg.kc = stirrups ? R(tg.c / phi + 15 * aw / (st.s * phi), f::kc) : R(tg.c / phi, f::kc);
  tg.Alpha = LapAlpha(tg.kc);
  if (tg.fbod > 0) tg.ld = Up(tg.Alpha * fyd * phi / (4 * static_cast<double>(tg.fbod)), 0);

  // 16 fit in the section and the overall verdict
  const CDataDanmenCommon& dc = in.DanmenCommon;
  if (!hancalc::CheckTekkinFit(dc.MinKaburi, static_cast<float>(phiW), waku.d, static_cast<float>(phi), waku.h,
                               waku.b, bar.HaitiLen, in.HanInf.Type_Han, n, dc.SuiheiAki, in.HakonukiKei)) {
    st.s = 0;
    return false;
  }
  item.IsSougouHantei = GetSougouHantei(item, stirrups);
  return item.IsSougouHantei;
}

}  // namespace basCalcSeinou
