// The limit-state verification chapter of the printed frame report and the
// lap-joint chapter of both design methods: the values the limit-state check
// stored for the adopted candidate, each in the format of its quantity.
#include <algorithm>
#include <functional>

#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/limitstate/ProjectFormat.h"
#include "reaction/report/PrnNori.h"

namespace PrnNori {

namespace {

// Stand-ins for objects a damaged or partial result lacks: their values
// print as not computed.
const CResSeinouItem& NoItem() {
  static const CResSeinouItem k;
  return k;
}
const CDataSeinouKeisuu& NoKeisuu() {
  static const CDataSeinouKeisuu k;
  return k;
}
const CDataGammaKeisuu& NoGamma() {
  static const CDataGammaKeisuu k;
  return k;
}
const CResWakuInf& NoWaku() {
  static const CResWakuInf k;
  return k;
}

// The bar values read from the bar table: a row the table lacks (a damaged
// result) prints as not computed instead of ending the report.
template <typename F, typename T>
T FromBarTable(F f, T none) {
  try {
    return f();
  } catch (const vb::VbError&) {
    return none;
  }
}
std::string BarName(const CResTekkinInf& t) {
  return FromBarTable([&] { return t.Yobikei(); }, std::string());
}
float BarPhai(const CResTekkinInf& t) {
  return FromBarTable([&] { return t.Phai(); }, vb::kNotEnteredSng);
}
float BarAs(const CResTekkinInf& t) {
  return FromBarTable([&] { return t.TekkinAs(); }, vb::kNotEnteredSng);
}

// A limit note applies when the computed value passes its limit, both as
// Singles.
bool Over(float calc, float limit) { return calc > limit; }

}  // namespace

const CResSeinouItem& Report::LsItem() const {
  return P().PrnResSeinouItem ? *P().PrnResSeinouItem : NoItem();
}
const CDataSeinouKeisuu& Report::LsKeisuu() const {
  return P().PrnSeinouKeisuu ? *P().PrnSeinouKeisuu : NoKeisuu();
}
const CDataGammaKeisuu& Report::LsGamma() const {
  const auto& k = P().PrnSeinouKeisuu;
  return k && k->GammaKeisuu ? *k->GammaKeisuu : NoGamma();
}
const CResWakuInf& Report::LsWaku() const { return P().PrnResWakuInf ? *P().PrnResWakuInf : NoWaku(); }

bool Report::MortarSubscript() const { return H().Type_Han == 1 && H().FukitukeZaiIndex == 0; }

void Report::Subscript(const std::string& s) { Text(MortarSubscript() ? "SoejiMor" : "SoejiCon", s); }

void Report::Note(bool applies, const std::string& f1, const std::string& t1, const std::string& f2,
                  const std::string& t2, const std::string& f3, const std::string& t3) {
  if (!applies) return;
  Text(f1, t1);
  Text(f2, t2);
  Text(f3, t3);
}

void Report::FvcdLines(float calc, float value) {
  Num("fvcdCalc", calc, "0.00");
  Num("fvcd", value, "0.00");
  Note(Over(calc, 0.72f), "f", "∴f", "Soeji", "vcd", "fvcdAns", "=0.72");
}

void Report::GammaFields(const CDataGammaKeisuu& g) {
  const std::string f = ProjectFormat::Gamma();
  Num("Gammac1", g.GammaC(1), f);
  Num("Gammac2", g.GammaC(2), f);
  Num("Gammas1", g.GammaS(1), f);
  for (int16_t i = 1; i <= 5; ++i) Num("Gammab" + std::to_string(i), g.Gammab(i), f);
  Num("Gammaa1", g.Gammaa(1), f);
  Num("Gammaa2", g.Gammaa(2), f);
  Num("Gammaf1", g.Gammaf(1), f);
  Num("Gammaf2", g.Gammaf(2), f);
  Num("Gammai1", g.Gammai(1), f);
  Num("Gammai2", g.Gammai(2), f);
}

void Report::VerdictBlock(int16_t code, const std::string& form, int32_t y, const std::function<void()>& fill) {
  if (code == 1) {
    Open(form + "_OK", true, y);
    fill();
    Close();
  } else if (code == 0) {
    Open(form + "_OUT", true, y);
    Close();
  }
}

void Report::Judged(const std::string& f, int16_t code, const std::string& ok, const std::string& out) {
  if (code == 1) Text(f, ok);
  else if (code == 0) Text(f, out);
}

// ------------------------------------------------------------ the chapter

void Report::PrintLimitStateChecks() {
  PrintLsConditions();
  PrintLsFactors();
  PrintLsForces();
  PrintLsReinforcementLimit();
  PrintLsBending();
  PrintLsShear();
  PrintLsCrackValues();
  PrintLsCrackWidth();
  PrintLsShearCrack();
}

void Report::PrintLsConditions() {
  const CResSeinouItem& it = LsItem();
  const CResTekkinInf& t = *it.ResTekkinInf;
  const CResStirrupInf& s = *it.ResStirrupInf;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;
  const bool placed = in_.stirrupsPlaced;
  const std::string bar = BarName(t);
  const float phai = BarPhai(t);

  Open("N15S01_1");
  int32_t y = 15000;
  Chapter();
  Num("b", w.b, "##0");
  Num("h", w.h, "##0");
  Num("d", w.d, "##0");
  Num("D1", P().PrnShiatsuD, "##0");
  Num("fck", k.fck, "#0");
  Num("Ec", k.Ec, "#0.0");
  Text("TekkinZaishitu", t.Zaishitu + "  " + bar);
  Text("Yobikei", bar);
  Num("Phai", phai, "#0");
  Num("n", t.n, "#0");
  Num("As", BarAs(t), "###0.0");
  Num("fyk", k.fyk, "##0");
  Num("Es", k.Es, "##0");
  Text("Title_fck", m + "の設計基準強度(圧縮強度の特性値)");
  Text("Title_Ec", m + "のヤング係数");
  Text("StirrupComment", placed ? "せん断補強筋としてスターラップを配置する。"
                                : "スターラップを配置しないため、せん断補強筋は検討しない。");
  if (!placed) y += 500;
  Close();
  if (placed) {
    Open("N15S01_2", true, y);
    y += 4600;
    Text("TekkinZaishitu", s.Zaishitu + "  " + s.Yobikei);
    Text("Yobikei", s.Yobikei);
    Num("Phaiw", s.Phaiw, "#0");
    Num("nw", s.nw, "#0");
    Num("s", s.s, "##0");
    Num("Aw", s.StirrupAs, "###0.0");
    Num("fwyk", k.fwyk, "##0");
    Close();
  }
  Open("N15S01_3", true, y);
  Num("HaitiLen", t.HaitiLen, "##0");
  Num("c", t.c, "##0");
  Num("cs", t.cs, "##0");
  Num("a", t.a, "##0");
  ScriptL("エル");
  CloseSheet();
}

void Report::PrintLsFactors() {
  const std::string& m = P().PrnWakuzai;
  Open("N15S02");
  Chapter();
  GammaFields(LsGamma());
  Text("Wakuzai", m);
  Text("Title_Gammab", m + "が負担するせん断耐力");
  CloseSheet();
}

void Report::PrintLsForces() {
  const CDataGammaKeisuu& g = LsGamma();
  const auto& p = P();
  const std::string f = "0.00";
  Open("N15S03");
  Chapter();
  Num("Gammaa1", g.Gammaa(1), f);
  Num("Gammaa2", g.Gammaa(2), f);
  Num("Gammaf1", g.Gammaf(1), f);
  Num("Gammaf2", g.Gammaf(2), f);
  Num("M1", p.PrnMdashMoment, f);
  Num("V1", p.PrnVdashSendan, f);
  Num("M2", p.PrnMdashMageHibi, f);
  Num("V2", p.PrnVdashSendanHibi, f);
  Num("Md1", p.PrnMdMoment, f);
  Num("Vd1", p.PrnVdSendan, f);
  Num("Md2", p.PrnMdMageHibi, f);
  Num("Vd2", p.PrnVdSendanHibi, f);
  CloseSheet();
}

void Report::PrintLsReinforcementLimit() {
  const CResSeinouItem& it = LsItem();
  const CResMoment& mo = *it.ResMoment;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CDataGammaKeisuu& g = LsGamma();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;
  Open("N15S04");
  Chapter();
  Text("Bun", "軸方向引張鉄筋量があまりに多いと、断面破壊時に" + m +
                  "の圧縮破壊が先行し、ぜい性的な破壊を生じる場合がある。そこで、引張鉄筋量の最大値を釣合鉄筋比の75％とし、"
                  "引張鉄筋比がこれ以下となることを確認する。");
  Text("Title_Ecu", m + "の終局ひずみ");
  Text("Title_fcd", m + "の設計圧縮強度");
  Num("fck", k.fck, "#0");
  Num("AlphaCalc", mo.AlphaCalc, "0.00");
  if (Over(mo.AlphaCalc, 0.68f)) Text("AlphaComent", "∴α=0.68");
  Num("Alpha", mo.Alpha, "0.00");
  Num("EcuCalc", mo.EcuCalc, "0.0000");
  Note(mo.EcuCalc < 0.0025f || mo.EcuCalc > 0.0035f, "E", "∴ε'", "Soeji", "cu", "EcuAns", "=" + report::NumberText(mo.Ecu, "0.0000"));
  Num("Ecu", mo.Ecu, "0.0000");
  Num("fcd", mo.fcd, "#0.00");
  Num("GammaC", g.GammaC(1), "0.00");
  Num("fyk", k.fyk, "##0");
  Num("GammaS", g.GammaS(1), "0.00");
  Num("fyd", mo.fyd, "##0");
  Num("As", BarAs(*it.ResTekkinInf), "###0.0");
  Num("b", w.b, "##0");
  Num("d", w.d, "##0");
  Num("p", mo.p, "0.00000");
  Num("Es", k.Es, "##0");
  Num("pb", mo.pb, "0.00000");
  Num("pb75", mo.pb75, "0.00000");
  // Decided here from the two ratios, not from the stored verdict.
  if (mo.p <= mo.pb75) {
    Text("Hantei", "引張鉄筋が先に降伏することになる。　… OK");
    Text("Fugou", "≦");
  } else {
    Text("Hantei", m + "の圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT");
    Text("Fugou", "＞");
  }
  CloseSheet();
}

void Report::PrintLsBending() {
  const CResSeinouItem& it = LsItem();
  const CResMoment& mo = *it.ResMoment;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CDataGammaKeisuu& g = LsGamma();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;
  Open("N15S05");
  const int32_t y = 25300;
  Text("Bun1", "・" + m + "の引張応力は無視する。");
  Text("Bun2", "・" + m + "および鉄筋の応力－ひずみ曲線は、非線形モデルを用いる。");
  Text("Bun3", "また、断面のひずみがすべて圧縮とはならないものとし、" + m +
                   "の圧縮応力度分布を等価応力ブロックとして考えて計算する。");
  o_.Picture("IMAGE", in_.dataPath + "\\BMP\\Report\\RptN15S.bmp", 0, 0);
  Num("Ecu", mo.Ecu, "0.0000");
  Num("Beta", mo.beta, "0.0");
  Num("fck", k.fck, "#0");
  Num("k1Calc", mo.k1Calc, "0.00");
  Num("k1", mo.k1, "0.00");
  Note(Over(mo.k1Calc, 0.85f), "k", "∴k", "Soeji", "1", "k1Ans", "=0.85");
  Num("k2", mo.k2, "0.0");
  Num("b", w.b, "##0");
  Num("d", w.d, "##0");
  Num("p", mo.p, "0.00000");
  Num("fyd", mo.fyd, "##0");
  Num("fcd", mo.fcd, "#0.00");
  Num("Gammab", g.Gammab(1), "0.00");
  Num("Mu", mo.Mu, "###0.00");
  Num("Mud", mo.Mud, "###0.00");
  Close();
  // The verdict block follows the stored outcome of the ratio check.
  VerdictBlock(mo.Syousa_p_Hantei, "N15S05", y, [&] {
    Num("Md", P().PrnMdMoment, "0.00");
    Num("Mud", mo.Mud, "###0.00");
    Num("Gammai", g.Gammai(1), "0.00");
    Num("SyousaM", mo.Syousa_Mud, "###0.00");
    Text("Fugou", mo.Syousa_Mud_Fugou);
    Judged("Hantei", mo.Syousa_Mud_Hantei, "OK", "OUT");
  });
  o_.PrinterNewSheet();
}

void Report::PrintLsShear() {
  const CResSeinouItem& it = LsItem();
  const CResMoment& mo = *it.ResMoment;
  const CResSendan& se = *it.ResSendan;
  const CResStirrupInf& st = *it.ResStirrupInf;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CDataGammaKeisuu& g = LsGamma();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;
  const bool placed = in_.stirrupsPlaced;

  Open("N15S06");
  int32_t y = 17000;
  Chapter();
  Text("Dai1", m + "が負担する設計せん断耐力");
  Text("Title_fvcd", m + "のせん断強度");
  Text("WakuZai", m + "が負担する設計せん断耐力 V   は、以下のように計算できる。");
  Subscript("cd");
  Num("fcd", mo.fcd, "#0.00");
  FvcdLines(se.fvcdCalc, se.fvcd);
  Num("BetadCalc", se.BetadCalc, "0.00");
  Note(Over(se.BetadCalc, 1.5f), "Bd", "∴β", "Soejid", "d", "BetadAns", "=1.5");
  Num("Betad", se.Betad, "0.00");
  Num("BetapCalc", se.BetapCalc, "0.00");
  Note(Over(se.BetapCalc, 1.5f), "Bp", "∴β", "Soejip", "p", "BetapAns", "=1.5");
  Num("Betap", se.Betap, "0.00");
  Num("p", mo.p, "0.00000");
  Num("Gammab", g.Gammab(2), "0.00");
  Num("d", w.d, "##0");
  Num("b", w.b, "##0");
  Num("Vcd", se.Vcd, "###0.00");
  Close();

  if (placed) {
    Open("N15S07_1True", true, y);
    Num("fwyk", k.fwyk, "##0");
    Num("fwyd", se.fwyd, "##0");
    Num("GammaS", g.GammaS(1), "0.00");
    Num("d", w.d, "##0");
    Num("Z", se.Z, "##0.0");
    Num("Aw", st.StirrupAs, "###0.0");
    Num("s", st.s, "##0");
    Num("Gammab", g.Gammab(3), "0.00");
    Num("Vsd", se.Vsd, "###0.00");
    CloseSheet();
    Open("N15S07_2");
    y = 5500;
  } else {
    Open("N15S07_1False", true, y);
    y = 18800;
    Close();
    Open("N15S07_2", true, y);
    y = 22800;
  }
  Text("Bun", "は、" + m + "が負担する設計せん断耐力に、せん断補強筋が負担する設計せん断耐力を合わせたものであるから、以下のとおりとなる。");
  Num("Vcd", se.Vcd, "###0.00");
  Num("Vsd", se.Vsd, "###0.00");
  Num("Vyd", se.Vyd, "###0.00");
  Close();

  if (placed) {
    Open("N15S08_1True", true, y);
    y += 11500;
    Text("Dai1", m + "腹部の設計斜め圧縮破壊耐力の検討");
    Text("Title_wcd", m + "腹部の設計斜め圧縮強度");
    Text("Wakuzai", m + "腹部の設計斜め圧縮破壊耐力 V   は、以下のように計算できる。");
    Subscript("wcd");
    Text("Bun", "せん断補強筋が多量に配置されている場合には、せん断補強筋が降伏せずに、" + m +
                    "腹部の圧縮破壊によって、ぜい性的な破壊に至る場合がある。そこで、この破壊を避けるために、設計せん断耐力が、" + m +
                    "腹部の設計斜め圧縮破壊耐力以下となることを確認する。");
    Text("Title_fwcd", m + "腹部の設計斜め圧縮強度");
    Num("fwcdCalc", se.fwcdCalc, "0.00");
    Note(Over(se.fwcdCalc, 9.8f), "f", "∴f", "Soeji", "wcd", "fwcdAns", "=9.8");
    Num("fwcd", se.fwcd, "0.00");
    Num("fcd", mo.fcd, "#0.00");
    Num("b", w.b, "##0");
    Num("d", w.d, "##0");
    Num("Vwcd", se.Vwcd, "###0.00");
    Num("Vyd", se.Vyd, "###0.00");
    Num("Gammab", g.Gammab(4), "0.00");
    Text("Fugou", se.SyousaVwcdFugou);
    Judged("Hantei", se.SyousaVwcdHantei, "せん断補強筋が先に降伏することになる。　… OK",
           m + "腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT");
  } else {
    Open("N15S08_1False", true, y);
    y += 2800;
    Text("Title", m + "腹部の設計斜め圧縮破壊耐力の検討");
    Text("Bun", "せん断補強筋を配置しないので、" + m + "腹部の設計斜め圧縮破壊耐力の検討は省略する。");
  }
  Close();

  VerdictBlock(se.SyousaVwcdHantei, "N15S08", y, [&] {
    Num("Gammai", g.Gammai(1), "0.00");
    Num("Vd", P().PrnVdSendan, "0.00");
    Num("Vyd", se.Vyd, "###0.00");
    Num("SyousaV", se.SyousaVd, "0.00");
    Text("Fugou", se.SyousaVdFugou);
    Judged("Hantei", se.SyousaVdHantei, "OK", "OUT");
  });
  o_.PrinterNewSheet();
}

void Report::PrintLsCrackValues() {
  const CResSeinouItem& it = LsItem();
  const CResTekkinInf& t = *it.ResTekkinInf;
  const CResMageHibi& mh = *it.ResMageHibi;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;
  Open("N15S09");
  Chapter();
  // The cover as a plain number (no pattern).
  Text("Title_wa", "引張鉄筋のかぶり c = " + vb::CStr(t.c) + " mm " + mh.waBikou);
  Text("BunSigmase", "鉄筋位置の" + m + "の応力度が0の状態からの鉄筋応力度の増加量は、のり枠の場合は鉄筋の引張応力度となる。");
  Num("c", t.c, "##0");
  Num("Keisuu", mh.waKeisuu, "0.0000");
  Num("wa", mh.wa, "0.000");
  Num("p", it.ResMoment->p, "0.00000");
  Num("Es", k.Es, "##0");
  Num("Ec", k.Ec, "#0.0");
  Num("nDash", mh.nDash, "#0.00");
  Num("k", mh.K, "0.000");
  Num("j", mh.j, "0.000");
  Num("Md", P().PrnMdMageHibi, "0.00");
  Num("As", BarAs(t), "###0.0");
  Num("d", w.d, "##0");
  Num("Sigmase", mh.Sigmase, "##0.00");
  CloseSheet();
}

void Report::PrintLsCrackWidth() {
  const CResSeinouItem& it = LsItem();
  const CResTekkinInf& t = *it.ResTekkinInf;
  const CResMageHibi& mh = *it.ResMageHibi;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const std::string& m = P().PrnWakuzai;
  Open("N15S10");
  Text("Title_k2", m + "の品質がひび割れ幅に及ぼす影響を表す係数");
  Text("Title_Ecsd", m + "の収縮等によるひび割れ幅の増加を考慮するための数値");
  Num("k1", k.k1, "0.00");
  Num("k2", k.k2, "0.00");
  Num("Ecsd", k.Ecsd, "##0");
  Num("Es", k.Es, "##0");
  Num("Sigmase", mh.Sigmase, "##0.00");
  Num("c", t.c, "##0");
  Num("cs", t.cs, "##0");
  Num("Phai", BarPhai(t), prndata::kFormulaPhai);
  Num("Gammai", LsGamma().Gammai(2), "0.00");
  Num("w", mh.w, "0.000");
  Num("wa", mh.wa, "0.000");
  Num("Syousaw", mh.Syousaw, "0.00");
  Text("Fugou", mh.SyousaFugou);
  Judged("Hantei", mh.SyousaHantei, "OK", "OUT");
  CloseSheet();
}

void Report::PrintLsShearCrack() {
  const CResSeinouItem& it = LsItem();
  const CResSendanHibi& sh = *it.ResSendanHibi;
  const CResSendan& se = *it.ResSendan;
  const CResStirrupInf& st = *it.ResStirrupInf;
  const CDataSeinouKeisuu& k = LsKeisuu();
  const CDataGammaKeisuu& g = LsGamma();
  const CResWakuInf& w = LsWaku();
  const std::string& m = P().PrnWakuzai;

  Open("N15S11");
  int32_t y = 16200;
  Chapter();
  Text("Dai1", m + "が負担する設計せん断耐力");
  Text("Title_fcd", m + "の設計圧縮強度");
  Text("Title_fvcd", m + "のせん断強度");
  Text("Title_Vcd", m + "が負担する設計せん断耐力 V   は、以下のように計算できる。");
  Subscript("cd");
  Num("fck", k.fck, "#0");
  Num("Gammac", g.GammaC(2), "0.00");
  Num("fcd", sh.fcd, "#0.00");
  FvcdLines(sh.fvcdCalc, sh.fvcd);
  Num("Betad", se.Betad, "0.00");
  Num("Betap", se.Betap, "0.00");
  Num("b", w.b, "##0");
  Num("d", w.d, "##0");
  Num("Gammab", g.Gammab(5), "0.00");
  Num("Vcd", sh.Vcd, "###0.00");
  Close();

  Open(MortarSubscript() ? "N15S11_Mor" : "N15S11_Con", true, y);
  y = 17500;
  Close();

  Open("N15S11_VHantei", true, y);
  y = 18800;
  Num("Vd", P().PrnVdSendanHibi, "0.00");
  Num("Vcd", sh.Vcd, "###0.00");
  Num("7Vcd", sh.Vcd7, "###0.00");
  Text("Fugou", sh.Vcd7Fugou);
  if (sh.Vcd7Hantei == 0) {
    Text("Hantei1", "を省略できる。");
    CloseSheet();
    return;
  }
  if (sh.Vcd7Hantei != 1) {
    // Not evaluated: the block is left undrawn.
    o_.PrinterNewSheet();
    return;
  }
  Text("Hantei1", "が必要である。");
  Close();
  if (in_.stirrupsPlaced) {
    o_.PrinterNewSheet();
    Open("N15S11_True");
    Num("Vd", P().PrnVdSendanHibi, "0.00");
    Num("z", se.Z, "##0.0");
    Num("Vcd", sh.Vcd, "###0.00");
    Num("Aw", st.StirrupAs, "###0.0");
    Num("s", st.s, "##0");
    Num("Sigmawpd", sh.Sigmawpd, "##0.00");
    Num("Sigmaa", k.Sigmaa, "##0");
    Num("Gammai", g.Gammai(2), "0.00");
    Num("SyousaSigma", sh.SyousaSigmawpd, "0.00");
    Text("Fugou", sh.SyousaSigmawpdFugou);
    Judged("Hantei", sh.SyousaSigmawpdHantei, "OK", "OUT");
    CloseSheet();
  } else {
    Open("N15S11_False", true, y);
    CloseSheet();
  }
}

// ------------------------------------------------------------ lap joints

void Report::PrintTugite() {
  const auto& p = P();
  if (H().WakuCalcType != 0) {
    const size_t b = H().Buntan == 2 ? 2 : 1;
    Open("NTugite");
    Chapter();
    Text("Titleτoa", "鉄筋と" + p.PrnWakuzai + "の許容付着応力度");
    Num("φ", p.PrnLapPhi[b], prndata::kFormulaPhai);
    Num("σsa", p.PrnSigmaSa, "###0.0");
    Num("τoa", p.PrnTauOa, "#0.00");
    Num("ld", p.PrnLapLd[b], "###0");
  } else {
    const CResSeinouItem& it = LsItem();
    const CResTekkinInf& t = *it.ResTekkinInf;
    const CResStirrupInf& st = *it.ResStirrupInf;
    const CResTugite& tg = *it.ResTugite;
    const CDataSeinouKeisuu& k = LsKeisuu();
    const std::string& m = p.PrnWakuzai;
    const float phai = BarPhai(t);
    const std::string fPhai = prndata::kFormulaPhai;
    int32_t y = 6900;
    Open("NTugiteSeinou1");
    Chapter();
    Text("TekkinName", BarName(t));
    Num("n", t.n, ProjectFormat::Honsuu());
    Num("phai", phai, fPhai);
    Num("c", t.c, "##0");
    Num("a", t.a, "##0");
    Num("fyd", it.ResMoment->fyd, ProjectFormat::fyd());
    Num("fck", k.fck, ProjectFormat::fck());
    Num("Gammac", LsGamma().GammaC(1), ProjectFormat::Gamma());
    Num("fbod", tg.fbodCalc, ProjectFormat::fbod());
    Note(Over(tg.fbodCalc, 3.2f), "f", "∴f", "Soeji", "bod", "fbod_Ans", "= 3.2");
    Text("Titlefck", m + "の設計基準強度");
    Text("TitleGammac", m + "の材料係数");
    Text("Titlefbod", m + "の設計付着強度");
    Close();
    const bool placed = in_.stirrupsPlaced;
    if (placed) {
      y += 2500;
      Open("NTugiteSeinou2", true, y);
      Text("StirrupName", st.Yobikei);
      Num("nw", st.nw, ProjectFormat::Honsuu());
      Num("As", st.StirrupAs, ProjectFormat::DanMenseki());
      Num("s", st.s, ProjectFormat::s());
      Close();
    }
    y += 2900;
    Open("NTugiteSeinou3", true, y);
    Num("c", t.c, "##0");
    Num("a", t.a, "##0");
    Num("TugiteC", tg.c, "##0");
    Close();
    y += 3000;
    if (placed) {
      Open("NTugiteSeinou4", true, y);
      Num("cMin", tg.c, "##0");
      Num("phai", phai, fPhai);
      Num("At", st.StirrupAs, ProjectFormat::DanMenseki());
      Num("s", st.s, ProjectFormat::s());
      Num("kc", tg.kc, ProjectFormat::kc());
    } else {
      Open("NTugiteSeinou5", true, y);
      Num("c", tg.c, "##0");
      Num("phai", phai, fPhai);
      Num("kc", tg.kc, ProjectFormat::kc());
    }
    Close();
    y += 3500;
    Open("NTugiteSeinou6", true, y);
    Num("kc", tg.kc, ProjectFormat::kc());
    Num("Alpha", tg.Alpha, "0.0");
    Num("phai", phai, fPhai);
    Num("fbod", tg.fbod, ProjectFormat::fbod());
    Num("fyd", it.ResMoment->fyd, ProjectFormat::fyd());
    Num("ld", tg.ld, "0");
  }
  ScriptL("エル");
  CloseSheet();
}

}  // namespace PrnNori
