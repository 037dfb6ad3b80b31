// The Word slope-frame report of frames verified by the limit-state method:
// the verification chapter (design conditions, safety factors, design
// forces, bending, shear, crack width, shear cracking), the tables of the
// report head and the list of the checked bar candidates.
#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnNoriDoc.h"

namespace PrnNoriDoc {

namespace {

struct Ls {
  const CResSeinouItem& item;
  const CResTekkinInf& bar;
  const CResStirrupInf& stir;
  const CResMoment& m;
  const CResSendan& v;
  const CResMageHibi& w;
  const CResSendanHibi& vh;
  const CResWakuInf& waku;
  const CDataSeinouKeisuu& k;
  const CDataGammaKeisuu& g;
};

// The chosen item and its parts; a missing object is an error of the report.
Ls Items(const Ctx& c) {
  const auto& p = c.p;
  if (!p.PrnResSeinouItem || !p.PrnResWakuInf || !p.PrnSeinouKeisuu || !p.PrnSeinouKeisuu->GammaKeisuu)
    throw vb::VbError(91, "PrnNoriDoc", "限界状態設計法の結果がありません。");
  const CResSeinouItem& it = *p.PrnResSeinouItem;
  if (!it.ResTekkinInf || !it.ResStirrupInf || !it.ResMoment || !it.ResSendan || !it.ResMageHibi ||
      !it.ResSendanHibi)
    throw vb::VbError(91, "PrnNoriDoc", "限界状態設計法の結果がありません。");
  return {it,        *it.ResTekkinInf, *it.ResStirrupInf, *it.ResMoment, *it.ResSendan, *it.ResMageHibi,
          *it.ResSendanHibi, *p.PrnResWakuInf, *p.PrnSeinouKeisuu, *p.PrnSeinouKeisuu->GammaKeisuu};
}

const char* Verdict01(int16_t v) { return v == 1 ? "OK" : v == 0 ? "OUT" : nullptr; }

void PutVerdict(Ctx& c, const char* name, int16_t v) {
  if (const char* t = Verdict01(v)) c.d.Text(name, t);
}

}  // namespace

void PrintLimitStateChapter(Ctx& c) {
  const Ls s = Items(c);
  auto& d = c.d;
  const auto& p = c.p;
  const bool stirrups = c.in.stirrupSelect;
  const std::string ch = c.Chapter();
  // ---- 1 design conditions
  d.InsertTemplate("N15S01_1.doc");
  d.Text("節", ch);
  d.Num("b", s.waku.b, "##0");
  d.Num("h", s.waku.h, "##0");
  d.Num("d", s.waku.d, "##0");
  d.Num("D1", p.PrnShiatsuD, "##0");
  d.Num("fck", s.k.fck, "#0");
  d.Num("Ec", s.k.Ec, "#0.0");
  d.Text("TekkinZaishitu", s.bar.Zaishitu);
  d.Text("Yobikei", s.bar.Yobikei());
  d.Num("Phai", s.bar.Phai(), "#0");
  d.Num("n", s.bar.n, "#0");
  d.Num("As", s.bar.TekkinAs(), "###0.0");
  d.Num("fyk", s.k.fyk, "##0");
  d.Num("Es", s.k.Es, "##0");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Text("StirrupComment", stirrups ? "せん断補強筋としてスターラップを配置する。"
                                    : "スターラップを配置しないため、せん断補強筋は検討しない。");
  if (stirrups) {
    d.InsertTemplate("N15S01_2.doc");
    d.Text("TekkinZaishitu", s.stir.Zaishitu);
    d.Text("Yobikei", s.stir.Yobikei);
    d.Num("Phaiw", s.stir.Phaiw, "#0");
    d.Num("nw", s.stir.nw, "#0");
    d.Num("s", s.stir.s, "##0");
    d.Num("Aw", s.stir.StirrupAs, "###0.0");
    d.Num("fwyk", s.k.fwyk, "##0");
  }
  d.InsertTemplate("N15S01_3.doc");
  d.Num("HaitiLen", s.bar.HaitiLen, "##0");
  d.Num("c", s.bar.c, "##0");
  d.Num("cs", s.bar.cs, "##0");
  d.Num("a", s.bar.a, "##0");
  d.PageBreak();
  // ---- 2 partial safety factors
  d.InsertTemplate("N15S02.doc");
  d.Text("節", ch);
  d.Num("Gammac1", s.g.GammaC(1), "0.00");
  d.Num("Gammac2", s.g.GammaC(2), "0.00");
  d.Num("Gammas1", s.g.GammaS(1), "0.00");
  for (int16_t i = 1; i <= 5; ++i) d.Num("Gammab" + std::to_string(i), s.g.Gammab(i), "0.00");
  d.Num("Gammaa1", s.g.Gammaa(1), "0.00");
  d.Num("Gammaa2", s.g.Gammaa(2), "0.00");
  d.Num("Gammaf1", s.g.Gammaf(1), "0.00");
  d.Num("Gammaf2", s.g.Gammaf(2), "0.00");
  d.Num("Gammai1", s.g.Gammai(1), "0.00");
  d.Num("Gammai2", s.g.Gammai(2), "0.00");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.PageBreak();
  // ---- 3 design section forces
  d.InsertTemplate("N15S03.doc");
  d.Text("節", ch);
  d.Num("Gammaa1", s.g.Gammaa(1), "0.00");
  d.Num("Gammaa2", s.g.Gammaa(2), "0.00");
  d.Num("Gammaf1", s.g.Gammaf(1), "0.00");
  d.Num("Gammaf2", s.g.Gammaf(2), "0.00");
  d.Num("M1", p.PrnMdashMoment, "0.00");
  d.Num("V1", p.PrnVdashSendan, "0.00");
  d.Num("M2", p.PrnMdashMageHibi, "0.00");
  d.Num("V2", p.PrnVdashSendanHibi, "0.00");
  d.Num("Md1", p.PrnMdMoment, "0.00");
  d.Num("Vd1", p.PrnVdSendan, "0.00");
  d.Num("Md2", p.PrnMdMageHibi, "0.00");
  d.Num("Vd2", p.PrnVdSendanHibi, "0.00");
  d.PageBreak();
  // ---- 4 failure mode in bending
  d.InsertTemplate("N15S04.doc");
  d.Text("節", ch);
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("fck", s.k.fck, "#0");
  d.Num("AlphaCalc", s.m.AlphaCalc, "0.00");
  if (s.m.AlphaCalc > 0.68f) d.Text("AlphaComent", "∴α=0.68");
  d.Num("Alpha", s.m.Alpha, "0.00");
  d.Num("EcuCalc", s.m.EcuCalc, "0.0000");
  if (s.m.EcuCalc < 0.0025f || s.m.EcuCalc > 0.0035f) {
    d.Text("E", "∴ε'");
    d.Text("Soeji", "cu");
    d.Text("EcuAns", "=" + report::NumberText(static_cast<double>(s.m.Ecu), "0.0000"));
  }
  d.Num("Ecu", s.m.Ecu, "0.0000");
  d.Num("fcd", s.m.fcd, "#0.00");
  d.Num("GammaC", s.g.GammaC(1), "0.00");
  d.Num("fyk", s.k.fyk, "##0");
  d.Num("GammaS", s.g.GammaS(1), "0.00");
  d.Num("fyd", s.m.fyd, "##0");
  d.Num("As", s.bar.TekkinAs(), "###0.0");
  d.Num("b", s.waku.b, "##0");
  d.Num("d", s.waku.d, "##0");
  d.Num("p", s.m.p, "0.00000");
  d.Num("Es", s.k.Es, "##0");
  d.Num("pb", s.m.pb, "0.00000");
  d.Num("pb75", s.m.pb75, "0.00000");
  const bool yields = s.m.p <= s.m.pb75;
  d.Text("Hantei", yields ? "引張鉄筋が先に降伏することになる。　… OK"
                          : p.PrnWakuzai + "の圧縮破壊が先行し、ぜい性的な破壊となる。　… OUT");
  d.Text("Fugou", yields ? "≦" : "＞");
  d.PageBreak();
  // ---- 5 bending capacity
  d.InsertTemplate("N15S05.doc");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("Ecu", s.m.Ecu, "0.0000");
  d.Num("Beta", s.m.beta, "0.0");
  d.Num("fck", s.k.fck, "#0");
  d.Num("k1Calc", s.m.k1Calc, "0.00");
  d.Num("k1", s.m.k1, "0.00");
  if (s.m.k1Calc > 0.85f) {
    d.Text("k", "∴k");
    d.Text("Soeji", "1");
    d.Text("k1Ans", "=0.85");
  }
  d.Num("k2", s.m.k2, "0.0");
  d.Num("b", s.waku.b, "##0");
  d.Num("d", s.waku.d, "##0");
  d.Num("p", s.m.p, "0.00000");
  d.Num("fyd", s.m.fyd, "##0");
  d.Num("fcd", s.m.fcd, "#0.00");
  d.Num("Gammab", s.g.Gammab(1), "0.00");
  d.Num("Mu", s.m.Mu, "###0.00");
  d.Num("Mud", s.m.Mud, "###0.00");
  if (s.m.Syousa_p_Hantei == 1) {
    d.InsertTemplate("N15S05_OK.doc");
    d.Num("Md", p.PrnMdMoment, "0.00");
    d.Num("Mud", s.m.Mud, "###0.00");
    d.Num("Gammai", s.g.Gammai(1), "0.00");
    d.Num("SyousaM", s.m.Syousa_Mud, "###0.00");
    d.Text("Fugou", s.m.Syousa_Mud_Fugou);
    PutVerdict(c, "Hantei", s.m.Syousa_Mud_Hantei);
  } else if (s.m.Syousa_p_Hantei == 0) {
    d.InsertTemplate("N15S05_OUT.doc");
  }
  d.PageBreak();
  // ---- 6 shear capacity and diagonal compression
  d.InsertTemplate("N15S06.doc");
  d.Text("節", ch);
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("fcd", s.m.fcd, "#0.00");
  d.Num("fvcdCalc", s.v.fvcdCalc, "0.00");
  d.Num("fvcd", s.v.fvcd, "0.00");
  if (s.v.fvcdCalc > 0.72f) {
    d.Text("f", "∴f");
    d.Text("Soeji", "vcd");
    d.Text("fvcdAns", "=0.72");
  }
  d.Num("BetadCalc", s.v.BetadCalc, "0.00");
  if (s.v.BetadCalc > 1.5f) {
    d.Text("Bd", "∴β");
    d.Text("Soejid", "d");
    d.Text("BetadAns", "=1.5");
  }
  d.Num("Betad", s.v.Betad, "0.00");
  d.Num("BetapCalc", s.v.BetapCalc, "0.00");
  if (s.v.BetapCalc > 1.5f) {
    d.Text("Bp", "∴β");
    d.Text("Soejip", "p");
    d.Text("BetapAns", "=1.5");
  }
  d.Num("Betap", s.v.Betap, "0.00");
  d.Num("p", s.m.p, "0.00000");
  d.Num("Gammab", s.g.Gammab(2), "0.00");
  d.Num("d", s.waku.d, "##0");
  d.Num("b", s.waku.b, "##0");
  d.Num("Vcd", s.v.Vcd, "###0.00");
  if (stirrups) {
    d.InsertTemplate("N15S07_1True.doc");
    d.Num("fwyk", s.k.fwyk, "##0");
    d.Num("fwyd", s.v.fwyd, "##0");
    d.Num("GammaS", s.g.GammaS(1), "0.00");
    d.Num("d", s.waku.d, "##0");
    d.Num("Z", s.v.Z, "##0.0");
    d.Num("Aw", s.stir.StirrupAs, "###0.0");
    d.Num("s", s.stir.s, "##0");
    d.Num("Gammab", s.g.Gammab(3), "0.00");
    d.Num("Vsd", s.v.Vsd, "###0.00");
    d.PageBreak();
  } else {
    d.InsertTemplate("N15S07_1False.doc");
  }
  d.InsertTemplate("N15S07_2.doc");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("Vcd", s.v.Vcd, "###0.00");
  d.Num("Vsd", s.v.Vsd, "###0.00");
  d.Num("Vyd", s.v.Vyd, "###0.00");
  if (stirrups) {
    d.InsertTemplate("N15S08_1True.doc");
    d.Text("Wakuzai", p.PrnWakuzai);
    d.Num("fwcdCalc", s.v.fwcdCalc, "0.00");
    if (s.v.fwcdCalc > 9.8f) {
      d.Text("f", "∴f");
      d.Text("Soeji", "wcd");
      d.Text("fwcdAns", "=9.8");
    }
    d.Num("fwcd", s.v.fwcd, "0.00");
    d.Num("fcd", s.m.fcd, "#0.00");
    d.Num("b", s.waku.b, "##0");
    d.Num("d", s.waku.d, "##0");
    d.Num("Vwcd", s.v.Vwcd, "###0.00");
    d.Num("Vyd", s.v.Vyd, "###0.00");
    d.Num("Gammab", s.g.Gammab(4), "0.00");
    d.Text("Fugou", s.v.SyousaVwcdFugou);
    if (s.v.SyousaVwcdHantei == 1) d.Text("Hantei", "せん断補強筋が先に降伏することになる。　… OK");
    else if (s.v.SyousaVwcdHantei == 0)
      d.Text("Hantei", p.PrnWakuzai + "腹部の圧縮破壊によって、ぜい性的な破壊となる。　… OUT");
  } else {
    d.InsertTemplate("N15S08_1False.doc");
    d.Text("Wakuzai", p.PrnWakuzai);
  }
  if (s.v.SyousaVwcdHantei == 1) {
    d.InsertTemplate("N15S08_OK.doc");
    d.Num("Gammai", s.g.Gammai(1), "0.00");
    d.Num("Vd", p.PrnVdSendan, "0.00");
    d.Num("Vyd", s.v.Vyd, "###0.00");
    d.Num("SyousaV", s.v.SyousaVd, "0.00");
    d.Text("Fugou", s.v.SyousaVdFugou);
    PutVerdict(c, "Hantei", s.v.SyousaVdHantei);
  } else if (s.v.SyousaVwcdHantei == 0) {
    d.InsertTemplate("N15S08_OUT.doc");
  }
  d.PageBreak();
  // ---- 7 stress of the tension bars
  d.InsertTemplate("N15S09.doc");
  d.Text("節", ch);
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("c", s.bar.c, "##0");
  d.Num("Keisuu", s.w.waKeisuu, "0.0000");
  d.Num("wa", s.w.wa, "0.000");
  d.Text("waComent", s.w.waBikou);
  d.Num("p", s.m.p, "0.00000");
  d.Num("Es", s.k.Es, "##0");
  d.Num("Ec", s.k.Ec, "#0.0");
  d.Num("nDash", s.w.nDash, "#0.00");
  d.Num("k", s.w.K, "0.000");
  d.Num("j", s.w.j, "0.000");
  d.Num("Md", p.PrnMdMageHibi, "0.00");
  d.Num("As", s.bar.TekkinAs(), "###0.0");
  d.Num("d", s.waku.d, "##0");
  d.Num("Sigmase", s.w.Sigmase, "##0.00");
  d.PageBreak();
  // ---- 8 bending crack width
  d.InsertTemplate("N15S10.doc");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("k1", s.k.k1, "0.00");
  d.Num("k2", s.k.k2, "0.00");
  d.Num("Ecsd", s.k.Ecsd, "##0");
  d.Num("Es", s.k.Es, "##0");
  d.Num("Sigmase", s.w.Sigmase, "##0.00");
  d.Num("c", s.bar.c, "##0");
  d.Num("cs", s.bar.cs, "##0");
  d.Num("Phai", s.bar.Phai(), prndata::kFormulaPhai);
  d.Num("Gammai", s.g.Gammai(2), "0.00");
  d.Num("w", s.w.w, "0.000");
  d.Num("wa", s.w.wa, "0.000");
  d.Num("Syousaw", s.w.Syousaw, "0.00");
  d.Text("Fugou", s.w.SyousaFugou);
  PutVerdict(c, "Hantei", s.w.SyousaHantei);
  d.PageBreak();
  // ---- 9 shear cracking
  d.InsertTemplate("N15S11.doc");
  d.Text("節", ch);
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("fck", s.k.fck, "#0");
  d.Num("Gammac", s.g.GammaC(2), "0.00");
  d.Num("fcd", s.vh.fcd, "#0.00");
  d.Num("fvcdCalc", s.vh.fvcdCalc, "0.00");
  d.Num("fvcd", s.vh.fvcd, "0.00");
  if (s.vh.fvcdCalc > 0.72f) {
    d.Text("f", "∴f");
    d.Text("Soeji", "vcd");
    d.Text("fvcdAns", "=0.72");
  }
  d.Num("betad", s.v.Betad, "0.00");
  d.Num("betap", s.v.Betap, "0.00");
  d.Num("b", s.waku.b, "##0");
  d.Num("d", s.waku.d, "##0");
  d.Num("Gammab", s.g.Gammab(5), "0.00");
  d.Num("Vcd", s.vh.Vcd, "###0.00");
  d.InsertTemplate("N15S11_VHantei.doc");
  d.Num("Vd", p.PrnVdSendanHibi, "0.00");
  d.Num("Vcd", s.vh.Vcd, "###0.00");
  d.Num("7Vcd", s.vh.Vcd7, "###0.00");
  d.Text("Fugou", s.vh.Vcd7Fugou);
  if (s.vh.Vcd7Hantei == 0) {
    d.Text("Hantei", "を省略できる。");
  } else if (s.vh.Vcd7Hantei == 1) {
    d.Text("Hantei", "が必要である。");
    if (!stirrups) {
      d.InsertTemplate("N15S11_False.doc");
    } else {
      d.PageBreak();
      d.InsertTemplate("N15S11_True.doc");
      d.Num("Vd", p.PrnVdSendanHibi, "0.00");
      d.Num("z", s.v.Z, "##0.0");
      d.Num("Vcd", s.vh.Vcd, "###0.00");
      d.Num("Aw", s.stir.StirrupAs, "###0.0");
      d.Num("s", s.stir.s, "##0");
      d.Num("Sigmawpd", s.vh.Sigmawpd, "##0.00");
      d.Num("Sigmaa", s.k.Sigmaa, "##0");
      d.Num("Gammai", s.g.Gammai(2), "0.00");
      d.Num("SyousaSigma", s.vh.SyousaSigmawpd, "0.00");
      d.Text("Fugou", s.vh.SyousaSigmawpdFugou);
      PutVerdict(c, "Hantei", s.vh.SyousaSigmawpdHantei);
    }
  }
  d.PageBreak();
}

void PrintLimitStateTables(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  if (!p.PrnSeinouKeisuu || !p.PrnSeinouKeisuu->GammaKeisuu)
    throw vb::VbError(91, "PrnNoriDoc", "限界状態設計法の係数がありません。");
  const CDataSeinouKeisuu& k = *p.PrnSeinouKeisuu;
  const CDataGammaKeisuu& g = *k.GammaKeisuu;
  d.InsertTemplate("F100_5_1.doc");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("fck", k.fck, "#0");
  d.Num("Ec", k.Ec, "#0.0");
  d.Num("fyk", k.fyk, "##0");
  d.Num("Es", k.Es, "##0");
  d.Num("fwyk", k.fwyk, "##0");
  d.Num("k1", k.k1, "0.00");
  d.Num("k2", k.k2, "0.00");
  d.Num("Ecsd", k.Ecsd, "##0");
  d.Num("Sigmaa", k.Sigmaa, "##0");
  d.PageBreak();
  d.InsertTemplate("F100_5_2.doc");
  d.Text("Wakuzai", p.PrnWakuzai);
  d.Num("Gammac1", g.GammaC(1), "0.00");
  d.Num("Gammac2", g.GammaC(2), "0.00");
  d.Num("Gammas1", g.GammaS(1), "0.00");
  d.Text("Gammas2", "－");
  for (int16_t i = 1; i <= 5; ++i) d.Num("Gammab" + std::to_string(i), g.Gammab(i), "0.00");
  d.Num("Gammaa1", g.Gammaa(1), "0.00");
  d.Num("Gammaa2", g.Gammaa(2), "0.00");
  d.Num("Gammaf1", g.Gammaf(1), "0.00");
  d.Num("Gammaf2", g.Gammaf(2), "0.00");
  d.Num("Gammai1", g.Gammai(1), "0.00");
  d.Num("Gammai2", g.Gammai(2), "0.00");
  const auto force = [&](const char* n, float v) {
    if (v != vb::kNotEnteredSng) d.Num(n, v, "0.00");
  };
  force("Md1", p.PrnMdMoment);
  force("Md2", p.PrnMdMageHibi);
  force("Vd1", p.PrnVdSendan);
  force("Vd2", p.PrnVdSendanHibi);
  if (!c.Report()) return;
  const Ls s = Items(c);
  const bool stirrups = c.in.stirrupSelect;
  d.InsertTemplate("F100_5_3.doc");
  d.Text("TekkinKei", s.bar.Yobikei());
  d.Text("TekkinHonsuu", std::to_string(s.bar.n));
  if (stirrups) {
    d.Text("StirrupKei", s.stir.Yobikei);
    if (s.stir.s != 0) d.Num("Kankaku", s.stir.s, "##0");
    else d.Text("Kankaku", "配置不可");
  } else {
    d.Text("StirrupKei", "-");
    d.Text("Kankaku", "-");
  }
  if (s.stir.s != 0) {
    d.Num("Tekkinhi", s.m.p, "0.00000");
    d.Text("TekkinHiRange", "≦" + report::NumberText(static_cast<double>(s.m.pb75), "0.00000"));
    if (s.m.Syousa_p_Hantei == 1) d.Num("Moment", s.m.Syousa_Mud, "###0.00");
    else if (s.m.Syousa_p_Hantei == 0) d.Text("Moment", "-");
    if (stirrups) {
      d.Num("AssykuHakai", s.v.Vyd, "###0.00");
      d.Text("AssykuHakaiRange", "≦" + report::NumberText(static_cast<double>(s.v.Vwcd), "###0.00"));
    } else {
      d.Text("AssykuHakai", "-  ");
      d.Text("AssykuHakaiRange", "-  ");
    }
    if (s.v.SyousaVwcdHantei == 1) d.Num("Sendan", s.v.SyousaVd, "0.00");
    else if (s.v.SyousaVwcdHantei == 0) d.Text("Sendan", "-  ");
    d.Num("MageHibi", s.w.Syousaw, "0.00");
    if (s.vh.Vcd7Hantei == 0) d.Text("SendanHibi", "省略");
    else if (stirrups) d.Text("SendanHibi", report::NumberText(static_cast<double>(s.vh.SyousaSigmawpd), "##0.00"));
    else d.Text("SendanHibi", "要検討");
  }
  d.Text("Hantei", s.item.IsSougouHantei ? "OK" : "OUT");
  d.PageBreak();
}

void PrintLimitStateList(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  d.InsertTemplate("F100_5_4.doc");
  if (!p.PrnResSeinouList) return;
  const bool stirrups = c.in.stirrupSelect;
  const CResSeinouList& list = *p.PrnResSeinouList;
  const std::string dash = "-　　";
  for (int16_t i = 1; i <= list.Count(); ++i) {
    const auto& it = list.item(i);
    if (!it || !it->ResTekkinInf || !it->ResStirrupInf || !it->ResMoment || !it->ResSendan || !it->ResMageHibi ||
        !it->ResSendanHibi)
      continue;
    const std::string n = std::to_string(i);
    const auto& bar = *it->ResTekkinInf;
    const auto& st = *it->ResStirrupInf;
    const auto& m = *it->ResMoment;
    const auto& v = *it->ResSendan;
    d.Text("TekkinKei_" + n, bar.Yobikei());
    d.Text("TekkinHonsuu_" + n, std::to_string(bar.n));
    if (stirrups) {
      d.Text("StirrupKei_" + n, st.Yobikei);
      if (st.s != 0) d.Num("Kankaku_" + n, st.s, "##0");
      else d.Text("Kankaku_" + n, "配置不可");
    } else {
      d.Text("StirrupKei_" + n, "-");
      d.Text("Kankaku_" + n, "-");
    }
    std::string crack;
    if (st.s != 0) {
      d.Num("Tekkinhi_" + n, m.p, "0.00000");
      if (m.Syousa_p_Hantei == 1) d.Num("Moment_" + n, m.Syousa_Mud, "###0.00");
      else if (m.Syousa_p_Hantei == 0) d.Text("Moment_" + n, dash);
      if (stirrups) d.Num("AssykuHakai_" + n, v.Vyd, "###0.00");
      else d.Text("AssykuHakai_" + n, dash);
      if (v.SyousaVwcdHantei == 1) d.Num("Sendan_" + n, v.SyousaVd, "0.00");
      else if (v.SyousaVwcdHantei == 0) d.Text("Sendan_" + n, dash);
      d.Num("MageHibi_" + n, it->ResMageHibi->Syousaw, "0.00");
      if (it->ResSendanHibi->Vcd7Hantei == 0) crack = "省略";
      else if (stirrups) crack = report::NumberText(static_cast<double>(it->ResSendanHibi->SyousaSigmawpd), "##0.00");
      else crack = "要検討";
    }
    d.Text("SendanHibi_" + n, crack);
    d.Text("Hantei_" + n, it->IsSougouHantei ? "OK" : "OUT");
    // The limits of the first candidate, in the formats of the checks.
    if (i == 1) {
      d.Text("TekkinHiRange", report::NumberText(static_cast<double>(m.pb75), "0.00000") + "≦");
      d.Text("AssykuHakaiRange", stirrups ? report::NumberText(static_cast<double>(v.Vwcd), "###0.00") + "≦" : dash);
    }
  }
}

void PrintListPages(Ctx& c) {
  if (c.in.typeHan > 1 || c.in.wakuCalcType != 0) PrintAllowableList(c);
  else PrintLimitStateList(c);
  if (c.in.printPageNo) c.d.PageNumbers();
}

}  // namespace PrnNoriDoc
