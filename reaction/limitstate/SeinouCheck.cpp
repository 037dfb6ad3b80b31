// The check of one candidate: ultimate limit state (bending capacity with
// the limit on the reinforcement ratio, shear capacity, diagonal
// compression), serviceability (crack width, shear cracking), the stirrup
// spacing, the lap joint and the fit of the bars in the section.
#include <algorithm>
#include <bit>
#include <cmath>

#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/limitstate/SeinouCandidates.h"
#include "reaction/limitstate/SeinouRound.h"
#include "reaction/limitstate/basCalcSeinou.h"

namespace basCalcSeinou {

using namespace detail;
namespace f = lsfmt;

namespace {

const int16_t kMudDec = ProjectFormat::GetDecimalPoint(f::Mud);
const int16_t kVydDec = ProjectFormat::GetDecimalPoint(f::Vyd);
const int16_t kKajyuuDec = ProjectFormat::GetDecimalPoint(f::Kajyuu);

bool Positive(float v) { return v > 0 && std::isfinite(v); }
bool Given(float v) { return std::isfinite(v) && v != vb::kNotEnteredSng; }

// The factors and material values the check works with. A project whose
// limit-state values are not all entered and positive has nothing to verify:
// its candidates fail without values. So do a section, placement or crack
// coefficient that is no number (a damaged project). γs enters only at the
// ultimate limit state; the serviceability γs is no input, so it is not asked for.
bool Usable(const SeinouInput& in, const CResWakuInf& w) {
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  const CDataGammaKeisuu* g = k.GammaKeisuu.get();
  if (!g) return false;
  if (!Positive(g->GammaS(1))) return false;
  for (int16_t i = 1; i <= 2; ++i)
    if (!Positive(g->GammaC(i)) || !Positive(g->Gammai(i)) || !Positive(g->Gammaf(i)) ||
        !Positive(g->Gammaa(i)))
      return false;
  for (int16_t i = 1; i <= 5; ++i)
    if (!Positive(g->Gammab(i))) return false;
  if (k.TypeWa == 3 && !Given(k.k4)) return false;
  return Positive(k.fck) && Positive(k.fyk) && Positive(k.Es) && Positive(k.Ec) && Positive(k.fwyk) &&
         Positive(w.b) && Positive(w.d) && Given(w.h) && Given(in.DanmenCommon.MinKaburi) &&
         Given(in.DanmenCommon.SuiheiAki) && std::isfinite(in.HakonukiKei);
}

// What the check reads besides (not part of a candidate context): the
// design forces and the crack coefficients.
bool ForcesUsable(const SeinouInput& in, std::initializer_list<float> forces) {
  for (float f : forces)
    if (!Given(f)) return false;
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  return Given(k.k1) && Given(k.k2) && Given(k.Ecsd) && std::isfinite(in.DanmenCommon.StirrupMarume);
}

// A bar of the table that can be placed: its area, diameter and placement
// width numbers.
bool BarUsable(double As, double phi, double L) { return As > 0 && phi > 0 && std::isfinite(As + phi + L); }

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

// The values of a check that depend only on the materials, the factors and
// the section, not on the bars: the same for every candidate of a section,
// so worked out once for them (bit for bit what each check worked out).
struct SectionValues {
  // what they depend on
  float fck = 0, fyk = 0, Es = 0, Ec = 0, fwyk = 0, gS1 = 0, gC1 = 0, gC2 = 0, gb4 = 0, b = 0, d = 0;
  bool set = false;
  // the values
  float AlphaCalc = 0, Alpha = 0, EcuCalc = 0, Ecu = 0, fyd = 0, fcd = 0, pb = 0, pb75 = 0, beta = 0, k1Calc = 0,
        k1 = 0, k2 = 0, fvcdCalc = 0, fvcd = 0, BetadCalc = 0, Betad = 0, fwyd = 0, Z = 0, nDash = 0, shfcd = 0,
        shfvcdCalc = 0, shfvcd = 0, fwcdCalc = 0, fwcd = 0, Vwcd = 0, fbodCalc = 0, fbod = 0;

  bool Same(const SectionValues& o) const {
    return set && fck == o.fck && fyk == o.fyk && Es == o.Es && Ec == o.Ec && fwyk == o.fwyk && gS1 == o.gS1 &&
           gC1 == o.gC1 && gC2 == o.gC2 && gb4 == o.gb4 && b == o.b && d == o.d;
  }
};

const SectionValues& ValuesOf(const CDataSeinouKeisuu& k, const CDataGammaKeisuu& g, const CResWakuInf& w) {
  SectionValues key;
  key.fck = k.fck, key.fyk = k.fyk, key.Es = k.Es, key.Ec = k.Ec, key.fwyk = k.fwyk;
  key.gS1 = g.GammaS(1), key.gC1 = g.GammaC(1), key.gC2 = g.GammaC(2), key.gb4 = g.Gammab(4);
  key.b = w.b, key.d = w.d;
  thread_local SectionValues v;
  if (v.Same(key)) return v;
  v = key;
  const double fck = k.fck, b = w.b, d = w.d;
  v.AlphaCalc = R(0.88 - 0.004 * fck, f::Alpha);
  v.Alpha = Capped(v.AlphaCalc, 0.68);
  v.EcuCalc = R((155 - fck) / 30000, f::Ecu);
  v.Ecu = v.EcuCalc;
  if (v.EcuCalc < 0.0025f) v.Ecu = 0.0025f;
  if (v.EcuCalc > 0.0035f) v.Ecu = 0.0035f;
  v.fyd = R(k.fyk / static_cast<double>(key.gS1), f::fyd);
  v.fcd = R(fck / key.gC1, f::fcd);
  const double ecu = v.Ecu, fyd = v.fyd, fcd = v.fcd;
  v.pb = R(ecu / (fyd / (k.Es * 1000.0) + ecu) * v.Alpha * (fcd / fyd), f::p);
  v.pb75 = R(0.75 * v.pb, f::p);
  v.beta = R(0.52 + 80 * ecu, f::Ecu);
  v.k1Calc = static_cast<float>(1 - 0.003 * fck);
  v.k1 = Capped(v.k1Calc, 0.85);
  v.k2 = R(v.beta / 2.0, f::k2Calc);
  v.fvcdCalc = R(0.2 * std::cbrt(fcd), f::fvcd);
  v.fvcd = Capped(v.fvcdCalc, 0.72);
  v.BetadCalc = R(std::pow(1000 / d, 0.25), f::Betad);
  v.Betad = Capped(v.BetadCalc, 1.5);
  v.fwyd = R(k.fwyk / static_cast<double>(key.gS1), f::fwyd);
  v.Z = R(d / 1.15, f::Z);
  v.nDash = R(k.Es / static_cast<double>(k.Ec), f::nDash);
  v.shfcd = R(fck / key.gC2, f::fcd);
  v.shfvcdCalc = R(0.2 * std::cbrt(static_cast<double>(v.shfcd)), f::fvcd);
  v.shfvcd = Capped(v.shfvcdCalc, 0.72);
  v.fwcdCalc = R(1.25 * std::sqrt(fcd), f::fwcd);
  v.fwcd = v.fwcdCalc > 9.8f ? 9.8f : v.fwcdCalc;
  v.Vwcd = R(1e-3 * v.fwcd * b * d / key.gb4, f::Vwcd);
  v.fbodCalc = R(0.28 * std::pow(fck, 2.0 / 3.0) / key.gC1, f::fbod);
  v.fbod = Capped(v.fbodCalc, 3.2);
  v.set = true;
  return v;
}

// The note of the crack-width limit by environment, made once.
const std::string& WaBikou(int16_t TypeWa) {
  static const std::string texts[] = {GetWaBikou(0), GetWaBikou(1), GetWaBikou(2), GetWaBikou(3), GetWaBikou(-1)};
  return texts[TypeWa >= 0 && TypeWa <= 3 ? TypeWa : 4];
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
  if (!Usable(in, waku)) return false;
  if (!ForcesUsable(in, {res.Md_Moment, res.Vd_Sendan, res.Md_MageHibi, res.Vd_SendanHibi})) return false;
  const CDataGammaKeisuu& g = *k.GammaKeisuu;
  const double phiW = stirrups ? st.Phaiw : 0.0;
  const double b = waku.b, d = waku.d;
  const double As = bar.TekkinAs(), phi = bar.Phai(), L = bar.HaitiLen;
  const int16_t n = bar.n;
  if (!BarUsable(As, phi, L) || !(std::isfinite(phiW) && phiW >= 0)) return false;
  if (stirrups && !(st.StirrupAs > 0)) return false;

  // 3 bending capacity
  const SectionValues& sv = ValuesOf(k, g, waku);
  mo.AlphaCalc = sv.AlphaCalc;
  mo.Alpha = sv.Alpha;
  mo.EcuCalc = sv.EcuCalc;
  mo.Ecu = sv.Ecu;
  mo.fyd = sv.fyd;
  mo.fcd = sv.fcd;
  mo.p = R(As / (b * d), f::p);
  const double fyd = mo.fyd, fcd = mo.fcd, p = mo.p;
  if (!(fyd > 0) || !(fcd > 0)) return false;
  mo.pb = sv.pb;
  mo.pb75 = sv.pb75;
  const bool pOk = !(mo.p > mo.pb75);
  Sign(mo.Syousa_p_Fugou, pOk ? kLe : kGt);
  mo.Syousa_p_Hantei = pOk ? 1 : 0;
  mo.beta = sv.beta;
  mo.k1Calc = sv.k1Calc;
  mo.k1 = sv.k1;
  mo.k2 = sv.k2;
  const double beta = mo.beta, k1 = mo.k1, k2 = mo.k2;
  mo.Mu = R((b / 1000) * (d / 1000) * (d / 1000) * p * (fyd * 1000) * (1 - k2 / (beta * k1) * (p * fyd / fcd)),
            f::Mud);
  mo.Mud = R(mo.Mu / static_cast<double>(g.Gammab(1)), f::Mud);
  // 4, 5
  if (!(mo.Mud > 0)) return false;
  mo.Syousa_Mud = Up(g.Gammai(1) * static_cast<double>(res.Md_Moment) / mo.Mud, kMudDec);
  Verdict(mo.Syousa_Mud, mo.Syousa_Mud_Fugou, mo.Syousa_Mud_Hantei);

  // 6 shear capacity of the concrete
  se.fvcdCalc = sv.fvcdCalc;
  se.fvcd = sv.fvcd;
  se.BetadCalc = sv.BetadCalc;
  se.Betad = sv.Betad;
  se.BetapCalc = R(std::cbrt(100 * p), f::Betad);
  se.Betap = Capped(se.BetapCalc, 1.5);
  const double betad = se.Betad, betap = se.Betap;
  se.Vcd = R(betad * betap * 1 * se.fvcd * b * d / g.Gammab(2), f::Vcd);
  se.Vcd = R(1e-3 * se.Vcd, f::Vcd);
  se.fwyd = sv.fwyd;
  se.Z = sv.Z;
  const double z = se.Z;

  // 7 centre spacing
  bar.cs = R((L - phi) / (n - 1), f::WakuDanmen);

  // 8 crack width
  mh.nDash = sv.nDash;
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
  if (const std::string& wb = WaBikou(k.TypeWa); mh.waBikou != wb) mh.waBikou = wb;
  mh.wa = R(static_cast<double>(k4) * c, f::wa);
  // 9, 10
  if (!(mh.wa > 0)) return false;
  mh.Syousaw = Up(g.Gammai(2) * static_cast<double>(mh.w) / mh.wa, kKajyuuDec);
  Verdict(mh.Syousaw, mh.SyousaFugou, mh.SyousaHantei);

  // 11 shear cracking: the concrete part
  sh.fcd = sv.shfcd;
  sh.fvcdCalc = sv.shfvcdCalc;
  sh.fvcd = sv.shfvcd;
  sh.Vcd = R(betad * betap * 1 * sh.fvcd * b * d / g.Gammab(5), f::Vcd);
  sh.Vcd = R(1e-3 * sh.Vcd, f::Vcd);
  sh.Vcd7 = R(0.7 * sh.Vcd, f::Vcd);
  sh.Vcd7Hantei = res.Vd_SendanHibi >= sh.Vcd7 ? 1 : 0;
  Sign(sh.Vcd7Fugou, sh.Vcd7Hantei == 1 ? kGe : kLt);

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
  se.fwcdCalc = sv.fwcdCalc;
  se.fwcd = sv.fwcd;
  se.Vwcd = sv.Vwcd;
  if (stirrups) {
    const bool ok = !(se.Vyd > se.Vwcd);
    Sign(se.SyousaVwcdFugou, ok ? kLe : kGt);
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
  tg.fbodCalc = sv.fbodCalc;
  tg.fbod = sv.fbod;
  // Held within the Integer: a placement width beyond any section gives a
  // spacing the fit test below fails anyway.
  const int16_t half = vb::CInt(std::clamp(static_cast<double>(R(bar.a / 2.0, "0")), -32768.0, 32767.0));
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

// ------------------------------------------------------------------
// The same check split in what no force enters, worked out once per
// candidate, and what the forces add, stopping at the first failed verdict.
// Each value is worked out by the expression of the check above with
// operands of the same types, so it is the same to the bit; the overall
// verdict is the conjunction of the same conditions in another order.

namespace detail {

ContextKey CandidateContextKey(const SeinouInput& in, const CResWakuInf& w, bool stirrups, float phiW, float aw) {
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  const CDataGammaKeisuu* g = k.GammaKeisuu.get();
  auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
  ContextKey key{};
  size_t i = 0;
  auto put = [&](uint32_t v) { key[i++] = v; };
  // the section and what the bars are placed beside
  put(bits(w.b)), put(bits(w.h)), put(bits(w.d)), put(bits(in.HakonukiKei));
  put(static_cast<uint16_t>(in.HanInf.Type_Han));
  put(bits(in.DanmenCommon.MinKaburi)), put(bits(in.DanmenCommon.SuiheiAki));
  // the placement width (with the section's width above) and the bar count limit
  const size_t j = static_cast<size_t>(GetBeamIndex(in.HanInf)) + 1;
  put(static_cast<uint16_t>(in.HanInf.Type_CalcHaitiLen));
  put(bits(in.HanInf.HaitiLenKeijyou[1][j])), put(bits(in.HanInf.HaitiLenKeijyou[2][j]));
  put(static_cast<uint16_t>(in.TekkinRange.MaxNum));
  // the stirrups
  put(stirrups ? 1 : 0), put(bits(phiW)), put(bits(aw));
  // the materials and the crack-width limit
  put(bits(k.fck)), put(bits(k.fyk)), put(bits(k.Es)), put(bits(k.Ec)), put(bits(k.fwyk));
  put(static_cast<uint16_t>(k.TypeWa)), put(bits(k.k4));
  // the factors
  put(g ? 1 : 0);
  for (int16_t j = 1; j <= 2; ++j)
    if (g)
      put(bits(g->GammaC(j))), put(bits(g->GammaS(j))), put(bits(g->Gammai(j))), put(bits(g->Gammaf(j))),
          put(bits(g->Gammaa(j)));
    else
      i += 5;
  for (int16_t j = 1; j <= 5; ++j) put(g ? bits(g->Gammab(j)) : 0);
  return key;
}

void SetUpContext(CandidateContext& cx, const SeinouInput& in, const CResWakuInf& w, bool stirrups, float aw) {
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  cx.usable = false;
  if (!Usable(in, w)) return;
  if (stirrups && !(aw > 0)) return;
  const SectionValues& sv = ValuesOf(k, *k.GammaKeisuu, w);
  if (!(sv.fyd > 0) || !(sv.fcd > 0)) return;
  cx.usable = true;
  cx.d = w.d;
  cx.pb75 = sv.pb75, cx.fyd = sv.fyd, cx.fcd = sv.fcd, cx.beta = sv.beta, cx.k1 = sv.k1, cx.k2 = sv.k2;
  cx.Betad = sv.Betad, cx.fvcd = sv.fvcd, cx.shfvcd = sv.shfvcd, cx.nDash = sv.nDash;
  cx.fwyd = sv.fwyd, cx.Z = sv.Z, cx.Vwcd = sv.Vwcd;
  cx.k4 = k.TypeWa == 3 ? k.k4 : GetK4(k.TypeWa);
}

void WorkOutCandidate(CandidateValues& v, const CandidateContext& cx, const SizeCandidates& s, int16_t n,
                      const SeinouInput& in, const CResWakuInf& w, float phiW) {
  v = CandidateValues{};
  v.computed = true;
  if (!cx.usable || n < 2) return;
  const CDataGammaKeisuu& g = *in.SeinouKeisuu.GammaKeisuu;
  const double b = w.b, d = w.d;
  // as CResTekkinInf::TekkinAs and Phai give them
  v.As = static_cast<float>(vb::FormatRound(100.0 * n * s.rowAs, 1));
  const float phiF = static_cast<float>(s.rowPhi);
  const double As = v.As, phi = phiF, L = s.L;
  if (!BarUsable(As, phi, L) || !(std::isfinite(phiW) && phiW >= 0)) return;
  // 16 fit
  const CDataDanmenCommon& dc = in.DanmenCommon;
  if (!hancalc::CheckTekkinFit(dc.MinKaburi, phiW, w.d, phiF, w.h, w.b, s.L, in.HanInf.Type_Han, n, dc.SuiheiAki,
                               in.HakonukiKei))
    return;
  // 3 bending capacity
  const float pF = R(As / (b * d), f::p);
  if (pF > cx.pb75) return;
  const double fyd = cx.fyd, fcd = cx.fcd, p = pF;
  const double beta = cx.beta, k1 = cx.k1, k2 = cx.k2;
  const float Mu =
      R((b / 1000) * (d / 1000) * (d / 1000) * p * (fyd * 1000) * (1 - k2 / (beta * k1) * (p * fyd / fcd)), f::Mud);
  v.Mud = R(Mu / static_cast<double>(g.Gammab(1)), f::Mud);
  if (!(v.Mud > 0)) return;
  // 6 shear capacity of the concrete
  const float betapF = Capped(R(std::cbrt(100 * p), f::Betad), 1.5);
  const double betad = cx.Betad, betap = betapF;
  v.seVcd = R(betad * betap * 1 * cx.fvcd * b * d / g.Gammab(2), f::Vcd);
  v.seVcd = R(1e-3 * v.seVcd, f::Vcd);
  // 7, 8 spacing and crack width
  const float csF = R((L - phi) / (n - 1), f::WakuDanmen);
  const double np = cx.nDash * p;
  const float K = R(std::sqrt(np * np + 2 * np) - np, f::K);
  v.j = R(1 - K / 3.0, f::j);
  if (!(v.j > 0)) return;
  const double c = s.c, cs = csF;
  v.crackTail = 4 * c + 0.7 * (cs - phi);
  v.wa = R(static_cast<double>(cx.k4) * c, f::wa);
  if (!(v.wa > 0)) return;
  // 11 shear cracking: the concrete part
  v.shVcd = R(betad * betap * 1 * cx.shfvcd * b * d / g.Gammab(5), f::Vcd);
  v.shVcd = R(1e-3 * v.shVcd, f::Vcd);
  v.Vcd7 = R(0.7 * v.shVcd, f::Vcd);
  v.canPass = true;
}

bool PassesUnder(const CandidateValues& v, const CandidateContext& cx, const SeinouInput& in,
                 const float (&forces)[8], bool stirrups, float awF) {
  if (!v.canPass) return false;
  const CDataSeinouKeisuu& k = in.SeinouKeisuu;
  const CDataGammaKeisuu& g = *k.GammaKeisuu;
  const float Md_Moment = forces[4], Vd_Sendan = forces[5], Md_MageHibi = forces[6], Vd_SendanHibi = forces[7];
  if (!ForcesUsable(in, {Md_Moment, Vd_Sendan, Md_MageHibi, Vd_SendanHibi})) return false;
  const double d = cx.d;
  // 4, 5 bending
  if (!RatioPasses(g.Gammai(1) * static_cast<double>(Md_Moment) / v.Mud, kMudDec)) return false;
  // 8, 9, 10 crack width
  const double As = v.As;
  const float Sigmase = R(1e6 * Md_MageHibi / (As * v.j * d), f::Sigmase);
  const float w =
      R((k.Ecsd * 1e-6 + Sigmase / (k.Es * 1000.0)) * 1.1 * k.k1 * k.k2 * 1 * v.crackTail, f::w);
  if (!RatioPasses(g.Gammai(2) * static_cast<double>(w) / v.wa, kKajyuuDec)) return false;
  // 11 shear cracking without stirrups must stay below 0.7 Vcd
  const bool vcd7 = Vd_SendanHibi >= v.Vcd7;
  if (!stirrups && vcd7) return false;
  // 12 stirrup spacing
  const double aw = awF, z = cx.Z;
  float sp = 0;
  if (stirrups) {
    const CDataStirrupRange& sr = in.StirrupRange;
    const double unit = in.DanmenCommon.StirrupMarume;
    double s1 = 0;
    const double div1 = 1000 * (g.Gammai(1) * static_cast<double>(Vd_Sendan) - v.seVcd) * g.Gammab(3);
    if (static_cast<float>(Vd_Sendan - v.seVcd) != 0 && div1 != 0) s1 = Down(aw * cx.fwyd * z / div1, 0);
    s1 = LimitSpacing(s1, sr, unit);
    double s2 = 0;
    const double div2 = 1000 * (static_cast<double>(Vd_SendanHibi) - v.shVcd) * g.Gammai(2);
    if (static_cast<float>(Vd_SendanHibi - v.shVcd) != 0 && div2 != 0) s2 = Down(k.Sigmaa * aw * z / div2, 0);
    s2 = LimitSpacing(s2, sr, unit);
    sp = static_cast<float>(s1 < s2 ? s1 : s2);
    if (!(sp > 0)) return false;
  }
  // 13 shear capacity with the stirrups and diagonal compression
  const float Vsd = stirrups ? R(1e-3 * (aw * cx.fwyd / sp * (z / g.Gammab(3))), f::Vsd) : 0.0f;
  const float Vyd = R(static_cast<double>(v.seVcd) + Vsd, f::Vyd);
  if (stirrups && Vyd > cx.Vwcd) return false;
  if (!(Vyd > 0)) return false;
  if (!RatioPasses(Vd_Sendan / static_cast<double>(Vyd) * g.Gammai(1), kVydDec)) return false;
  if (!stirrups) return true;
  // 14 stirrup stress under shear cracking; unchecked without σa, which a
  // new record holds as not passed
  const float Sigmawpd = R(1000 * (static_cast<double>(Vd_SendanHibi) - v.shVcd) * sp / (aw * z), f::Sigmawpd);
  if (!(k.Sigmaa > 0)) return false;
  return RatioPasses(g.Gammai(2) * static_cast<double>(Sigmawpd) / k.Sigmaa, kKajyuuDec);
}

}  // namespace detail

CandidateContext& CandidateTable::Find(const ContextKey& key, bool& fresh) {
  fresh = false;
  if (last_ < contexts_.size() && contexts_[last_].key == key) return contexts_[last_];
  for (size_t i = 0; i < contexts_.size(); ++i)
    if (contexts_[i].key == key) {
      last_ = i;
      return contexts_[i];
    }
  if (contexts_.size() >= kMaxContexts) contexts_.clear();
  contexts_.emplace_back();
  contexts_.back().key = key;
  last_ = contexts_.size() - 1;
  fresh = true;
  return contexts_.back();
}

}  // namespace basCalcSeinou
