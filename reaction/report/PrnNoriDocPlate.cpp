// The Word slope-frame report: the bearing stress under the anchor plate,
// the anchor-plate chapter of each plate kind, the bar joints and the list
// of the allowable-stress results.
#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnNoriDoc.h"

namespace PrnNoriDoc {

namespace {

std::string TdText(const Ctx& c) { return c.p.PrnHosei == 1 ? "Td" : "Td'"; }

}  // namespace

void PrintBearingStress(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  const bool square = c.in.plateType == 0;
  d.InsertTemplate(std::string(p.PrnMenseki == 1 ? "N171_1_" : "N171_2_") + (square ? "1" : "2") + ".doc");
  d.TextAll("節", c.Chapter());
  d.Text("Wakuzai", p.PrnWakuzai);
  const std::string kigou = (c.in.typeHan > 1 || c.in.wakuCalcType != 0) ? "σ" : "f'";
  d.Text("Kigou", kigou);
  d.Num("σck", p.PrnSigmaCk, "#0.0");
  for (const char* n : {"u_1", "u_2"}) d.Num(n, p.PrnShiatsuU, "###0");
  for (const char* n : {"D_1", "D_2", "D_3"}) d.Num(n, p.PrnShiatsuD, "###0");
  for (const char* n : {"b_1", "b_2"}) d.Num(n, p.PrnB[c.B()], "###0");
  for (const char* n : {"b1_1", "b1_2"}) d.Num(n, p.PrnB[1], "###0");
  for (const char* n : {"b2_1", "b2_2"}) d.Num(n, p.PrnB[2], "###0");
  d.NumAll("A", p.PrnSA, "######0");
  d.NumAll("Aa", p.PrnSAA, "######0");
  d.InsertTemplate("N173.doc");
  d.TextAll("節", c.Chapter());
  d.Text("Kigou", kigou);
  d.NumAll("σck", p.PrnSigmaCk, "#0.0");
  d.NumAll("A", p.PrnSA, "######0");
  d.NumAll("Aa", p.PrnSAA, "######0");
  d.Num("σba1", p.PrnSba1, "##0.00");
  d.Num("σba2", p.PrnSba2, "##0.00");
  d.NumAll("σba", p.PrnSba, "##0.00");
  // The corrected force equals the design force when no correction applies.
  d.NumAll("Td", p.PrnTdDash, c.TdFormat());
  d.NumAll("σb", p.PrnSb, "##0.00");
  // Aa is printed in mm² in both systems: tf x 10⁵ / mm² gives kgf/cm².
  d.TextAll("べき乗", c.Gravity() ? "5" : "3");
  const Verdict v = Judge(p.PrnSb, p.PrnSba);
  d.Text("比較1", v.sign);
  d.Text("判定1", v.text);
  SetTdName(c);
  const bool kasou = (c.in.typeHan == 2 || c.in.typeHan == 24 || c.in.typeHan == 4);
  const std::string pic = square ? (kasou ? "PlateSkasou" : "PlateS") : (kasou ? "PlateCkasou" : "PlateC");
  std::string dir = c.in.dataPath;
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  // The plate figures are delivered as PNG under the metafiles' names.
  d.Picture("Zu", dir + "Form\\" + pic + ".png", 50, 100);
  d.PageBreak();
}

void PrintAnchorPlate(Ctx& c) {
  switch (c.p.PrnPPlate) {
    case 1: PrintPlateBending(c, "N191_1.doc"); break;
    case 2: PrintPlateBending(c, "N191_2.doc"); break;
    case 3: PrintKtbPlate(c); break;
    case 4: PrintSslPlate(c); break;
    default: break;
  }
  c.d.PageBreak();
}

void PrintPlateBending(Ctx& c, const std::string& templ) {
  const auto& p = c.p;
  auto& d = c.d;
  const bool g = c.Gravity();
  d.InsertTemplate(templ);
  d.Text("Comment", "ナットの端に " + TdText(c) +
                        "/4 が作用し、スリーブ管(アンカー箱抜径)からナットの端までの距離を支点間隔としたモーメントで検討する。");
  d.Tag("#Td名_1#", TdText(c));
  d.Text("TdKigou", TdText(c));
  d.TextAll("節", c.Chapter());
  d.NumAll("σsa", p.PrnPlateSigmaSa, "##0.0");
  for (const char* n : {"u_1", "u_3", "u_4", "u_5"}) d.Num(n, p.PrnShiatsuU, "###0");
  if (g) d.Num("u_2", p.PrnShiatsuU / 10, "##0.0");
  else d.Num("u_2", p.PrnShiatsuU, "###0");
  if (p.PrnPPlate == 1 || p.PrnPPlate == 2) {
    d.Num("D1_1", p.PrnShiatsuD, "###0");
    if (g) d.Num("D1_2", p.PrnShiatsuD / 10, "##0.0");
    else d.Num("D1_2", p.PrnShiatsuD, "###0 ");
  }
  if (p.PrnPPlate == 2) {
    d.Num("D2_1", p.PrnPNut, "###0");
    d.Num("c_1", p.PrnPAna, "###0");
    d.Num("D2_2", g ? p.PrnPNut / 10 : p.PrnPNut, g ? "##0.0" : "###0");
    d.Num("c_2", g ? p.PrnPAna / 10 : p.PrnPAna, g ? "##0.0" : "###0");
  }
  d.NumAll("Td", p.PrnTdDash, c.TdFormat());
  d.TextAll("べき乗", "3");
  d.NumAll("Px", p.PrnPp, "######0");
  // SEEE's moment of a gravitational project is held at a tenth of its
  // kgf·cm (the calculation divides the load by 10 with the lengths, which
  // cancels in t'): the page prints it in the kgf·cm it is labelled with.
  d.NumAll("M", g && p.PrnPPlate == 2 ? p.PrnPM * 10 : p.PrnPM, "#######0");
  // t' is in cm in the gravitational system, as its lengths are.
  d.Text("tdash_1", p.PrnPM > 0 ? "  =   " + report::NumberText(p.PrnPtd, "##0.0") + (g ? "  (cm)" : "  (mm)")
                                : "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。");
  // A gravitational project holds the chosen thickness in cm (2.2 for the
  // 22 mm plate): whole units would print another plate.
  d.NumAll("t", p.PrnPAtsusa, g ? "##0.0" : "###0");
  SetTdName(c);
}

void PrintKtbPlate(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  d.InsertTemplate("N191_KTB.doc");
  d.Tag("#Td名#", TdText(c));
  d.Text("TdKigou", TdText(c));
  d.TextAll("節", c.Chapter());
  const double td = p.PrnHosei == 1 ? p.PrnTd : p.PrnTdDash;
  // The plate's dimensions and allowable bending stress, on both pages; the
  // lengths in mm as As and Z are worked (a gravitational project holds the
  // thickness in cm).
  const double tMm = c.Gravity() ? p.PrnPAtsusa * 10 : p.PrnPAtsusa;
  const auto plate = [&] {
    d.Num("σsa", p.PrnPlateSigmaSa, "##0.0");
    d.Num("u_1", p.PrnPHaba, "##0");
    d.Num("t", tMm, "##0");
    d.Num("c", p.PrnPAna, "##0");
    d.Num("D1", p.PrnShiatsuD, "###0");
    d.Num("D2", p.PrnPNut, "###0");
  };
  d.Num("Td", td, "###0.0");
  d.Num("τsa", p.PrnPlateTauSa, "##0.0");
  plate();
  d.Num("U", p.PrnPSs, "#0.0");
  d.Num("As", p.PrnKTBAs, "##0");
  d.Num("tau", p.PrnKTBTau, "##0.0");
  const Verdict vt = Judge(p.PrnKTBTau, p.PrnPlateTauSa);
  d.Text("FugouTau", vt.sign);
  d.Text("HanteiTau", vt.text);
  if (p.PrnShiatsuD > p.PrnPNut) {
    d.InsertTemplate("N191_KTB_1.doc");
    d.Text("Comment", "ナットの端に " + TdText(c) +
                          "/4 が作用し、スリーブ管(アンカー箱抜径)からナットの端までの距離を支点間隔としたモーメントで検討する。");
    d.Num("Td", td, "###0.0");
    d.Text("TdKigou", TdText(c));
    plate();
    d.Num("M", p.PrnKTBM, "##0");
    d.Num("Z", p.PrnKTBZ, "##0");
    d.Num("Sigma", p.PrnKTBSigma, "##0.0");
    const Verdict vs = Judge(p.PrnKTBSigma, p.PrnPlateSigmaSa);
    d.Text("FugouSigma", vs.sign);
    d.Text("HanteiSigma", vs.text);
  } else {
    d.InsertTemplate("N191_KTB_2.doc");
  }
  d.PageBreak();
}

void PrintSslPlate(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  const std::string ch = c.Chapter();
  d.InsertTemplate("N191_SSLAncPlate2.doc");
  d.Text("節", ch);
  d.Text("節_2", ch);
  d.Num("作用範囲", p.PrnPSayou, "###0");
  d.Num("等分布荷重", p.PrnPPs, "###0.000");
  d.Num("ポアソン比", p.PrnPPoason, "0.00");
  d.Num("a", p.PrnShiatsuD, "###0");
  d.Num("b", p.PrnPAncplateAna, "###0");
  d.Num("aPer2", p.PrnShiatsuD / 2, "###0");
  d.Num("bPer2", p.PrnPAncplateAna / 2.0, "###0");
  d.Num("辺長", p.PrnPHaba, "###0");
  d.Num("鋼材の許容曲げ応力度", p.PrnPlateSigmaSa, "###0");
  d.Text("TdKigou", TdText(c));
  d.PageBreak();
  d.InsertTemplate("N191_SSLAncPlate3.doc");
  d.Text("節", ch);
  d.Text("節_2", ch);
  const std::string at = "  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、";
  d.Text("HankeiHoukou", at + report::NumberText(p.PrnPMaxMrR, "0") + " mm であり、その時(Mr)maxは次式の通りである。");
  d.Text("EnsyuHoukou", at + report::NumberText(p.PrnPMaxMtR, "0") + " mm であり、その時(Mt)maxは次式の通りである。");
  const auto copies = [&](const std::string& n, int count, double v, const char* f) {
    for (int i = 1; i <= count; ++i) d.Num(n + "_" + std::to_string(i), v, f);
  };
  copies("Ps", 7, p.PrnPPs, "###0.000");
  copies("nus", 8, p.PrnPPoason, "0.00");
  copies("MrR", 6, p.PrnPMaxMrR, "##0");
  copies("a", 11, p.PrnShiatsuD, "###0");
  copies("b", 12, p.PrnPAncplateAna, "###0");
  copies("MtR", 6, p.PrnPMaxMtR, "##0");
  d.Num("Mrmax", p.PrnPMaxMr, "##0");
  d.Num("Mtmax", p.PrnPMaxMt, "##0");
  d.PageBreak();
  d.InsertTemplate("N191_SSLAncPlate4.doc");
  d.Text("節", ch);
  d.Num("Mrmax", p.PrnPMaxMr, "##0");
  d.Num("Mtmax", p.PrnPMaxMt, "##0");
  const bool radial = p.PrnPMaxMr >= p.PrnPMaxMt;
  const double mmax = radial ? p.PrnPMaxMr : p.PrnPMaxMt;
  d.Text("判定", radial ? "≧" : "<");
  d.Num("Mmax", mmax, "##0");
  d.Text("Bunshi", "6 × " + report::NumberText(mmax, "#0") + "　×　1.5");
  d.Num("鋼材の許容曲げ応力度", p.PrnPlateSigmaSa, "##0");
  // Both thicknesses are in cm in the gravitational system.
  d.Num("計算厚さ", p.PrnPNeedh, c.Gravity() ? "##0.0" : "##0");
  d.Num("決定厚", p.PrnPAtsusa, c.Gravity() ? "##0.0" : "##0");
}

void PrintJoints(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  if (c.in.wakuCalcType != 0) {
    const int k = c.B();
    d.InsertTemplate("NTugite.doc");
    d.Text("節", c.Chapter());
    d.Text("Wakuzai", p.PrnWakuzai);
    d.Num("φ", p.PrnLapPhi[k], prndata::kFormulaPhai);
    d.Num("σsa", p.PrnSigmaSa, "###0.0");
    d.Num("τoa", p.PrnTauOa, "#0.00");
    d.Num("ld", p.PrnLapLd[k], "###0");
    return;
  }
  if (!p.PrnResSeinouItem || !p.PrnResSeinouItem->ResTekkinInf || !p.PrnResSeinouItem->ResStirrupInf ||
      !p.PrnResSeinouItem->ResMoment || !p.PrnResSeinouItem->ResTugite || !p.PrnSeinouKeisuu ||
      !p.PrnSeinouKeisuu->GammaKeisuu)
    throw vb::VbError(91, "PrnNoriDoc", "限界状態設計法の結果がありません。");
  const auto& bar = *p.PrnResSeinouItem->ResTekkinInf;
  const auto& st = *p.PrnResSeinouItem->ResStirrupInf;
  const auto& tg = *p.PrnResSeinouItem->ResTugite;
  const bool stirrups = c.in.stirrupSelect;
  d.InsertTemplate("NTugiteSeinou1.doc");
  d.Text("節", c.Chapter());
  d.Text("TekkinName", bar.Yobikei());
  d.Num("n", bar.n, "#0");
  d.Num("phai", bar.Phai(), prndata::kFormulaPhai);
  d.Num("c", bar.c, "##0");
  d.Num("a", bar.a, "##0");
  d.Num("fyd", p.PrnResSeinouItem->ResMoment->fyd, "##0");
  d.Num("fck", p.PrnSeinouKeisuu->fck, "#0");
  d.Num("Gammac", p.PrnSeinouKeisuu->GammaKeisuu->GammaC(1), "0.00");
  d.Num("fbod", tg.fbodCalc, "0.000");
  if (tg.fbodCalc > 3.2f) {
    d.Text("f", "∴f");
    d.Text("Soeji", "bod");
    d.Text("fbod_Ans", "= 3.2");
  }
  d.Text("Wakuzai", p.PrnWakuzai);
  if (stirrups) {
    d.InsertTemplate("NTugiteSeinou2.doc");
    d.Text("StirrupName", st.Yobikei);
    d.Num("nw", st.nw, "#0");
    d.Num("As", st.StirrupAs, "###0.0");
    d.Num("s", st.s, "##0");
  }
  d.InsertTemplate("NTugiteSeinou3.doc");
  d.Num("c", bar.c, "##0");
  d.Num("a", bar.a, "##0");
  d.Num("TugiteC", tg.c, "##0");
  if (stirrups) {
    d.InsertTemplate("NTugiteSeinou4.doc");
    d.Num("cMin", tg.c, "##0");
    d.Num("phai", bar.Phai(), prndata::kFormulaPhai);
    d.Num("At", st.StirrupAs, "###0.0");
    d.Num("s", st.s, "##0");
    d.Num("kc", tg.kc, "0.000");
  } else {
    d.InsertTemplate("NTugiteSeinou5.doc");
    d.Num("c", tg.c, "##0");
    d.Num("phai", bar.Phai(), prndata::kFormulaPhai);
    d.Num("kc", tg.kc, "0.000");
  }
  d.InsertTemplate("NTugiteSeinou6.doc");
  d.Num("kc", tg.kc, "0.000");
  d.Num("Alpha", tg.Alpha, "0.0");
  d.Num("phai", bar.Phai(), prndata::kFormulaPhai);
  d.Num("fbod", tg.fbod, "0.000");
  d.Num("fyd", p.PrnResSeinouItem->ResMoment->fyd, "##0");
  d.Num("ld", tg.ld, "0");
}

void PrintAllowableList(Ctx& c) {
  const auto& p = c.p;
  auto& d = c.d;
  const bool doubly = p.PrnHaikin == 2;
  d.InsertTemplate(std::string("I_") + (doubly ? (p.PrnDanmen == 2 ? "5" : "7") : (p.PrnDanmen == 2 ? "1" : "3")) +
                   ".doc");
  const auto& name = doubly ? p.PrnListBarNameD : p.PrnListBarName1;
  bool marked = false;
  const auto row = [&](int r, int i, int j) {
    const std::string n = std::to_string(r);
    d.Num("σs_" + n, p.PrnListSigmaS[i][j], "##0.0");
    d.Num("σc_" + n, p.PrnListSigmaC[i][j], "0.00");
    d.Num("τc_" + n, p.PrnListTauC[i][j], "0.000");
    d.Num("τo_" + n, p.PrnListTauO[i][j], "0.000");
    d.Text("鉄筋径1_" + n, name[i][j]);
    if (doubly) {
      d.Num("本数1_" + n, p.PrnListBarCountD[i][j], "#0");
      d.Num("鉄筋量1_" + n, p.PrnListAsD[i][j], "###0.0");
      d.Text("鉄筋径2_" + n, p.PrnListBarName2[i][j]);
      d.Num("本数2_" + n, p.PrnListBarCount2[i][j], "#0");
      d.Num("鉄筋量2_" + n, p.PrnListAs2[i][j], "###0.0");
      d.Num("σs'_" + n, p.PrnListSigmaSdash[i][j], "##0.00");
    } else {
      d.Text("本数1_" + n, PrnRtnDoc::NumText(p.PrnListBarCount1[i][j]));
      d.Num("鉄筋量1_" + n, p.PrnListAs1[i][j], "###0.0");
    }
    const std::string& stir = p.PrnListStirrupName[i][j];
    d.Text("鉄筋径3_" + n, stir.empty() ? "－" : stir);
    const double pitch = p.PrnListStirrupPitch[i][j];
    if (stir.empty()) d.Text("間隔_" + n, "－");
    else if (pitch != 0) d.Num("間隔_" + n, pitch, "##0");
    else d.Text("間隔_" + n, doubly ? "不可" : "配置不可");
    if (pitch != 0 && p.PrnListShearNote[i][j] != 0) {
      d.Text("印_" + n, "※");
      marked = true;
    }
    d.Text("判定_" + n, p.PrnListOK[i][j] != 0 ? "OK" : "OUT");
  };
  if (p.PrnBuntan == 1 && p.PrnDanmen == 2) {
    // The horizontal rows follow the vertical ones (counted so, the two
    // directions' rows never fall on the same list row).
    int n1 = 0;
    for (int i = 1; i <= 12; ++i)
      if (!name[i][1].empty()) ++n1;
    for (int i = 1; i <= 12; ++i) {
      if (!name[i][1].empty()) {
        row(i, i, 1);
        d.Text("梁_" + std::to_string(i), "縦");
      }
      if (!name[i][2].empty()) {
        row(n1 + i, i, 2);
        d.Text("梁_" + std::to_string(n1 + i), "横");
      }
    }
  } else {
    const int col = p.PrnBuntan == 3 ? 2 : 1;
    for (int i = 1; i <= 12; ++i)
      if (!name[i][col].empty()) row(i, i, col);
  }
  d.Text("コメント",
         marked ? "※せん断応力度は、十分なスターラップを配置してせん断力を受けさせているため安全と判断する。" : "");
}

}  // namespace PrnNoriDoc
