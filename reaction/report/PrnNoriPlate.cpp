// The bearing-stress and anchor-plate chapters of the printed reaction-body
// reports (the frame report and the block and slab reports share them).
#include <algorithm>

#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnNori.h"

namespace PrnNori {

// A picture of the data folder; the metafiles are delivered as PNG under
// the same base name.
std::string Report::Figure(const std::string& name) const {
  std::string f = in_.dataPath + name;
  if (f.size() > 4 && f.ends_with(".emf")) f.replace(f.size() - 4, 4, ".png");
  return f;
}

// ------------------------------------------------------------ bearing stress

void Report::PrintBearingStress() {
  const auto& p = P();
  const auto& h = H();
  const std::string& m = p.PrnWakuzai;
  const std::string kigou = Allowable() ? "σ" : "f'";
  const bool hollow = h.Type_Menseki != 0;
  const int32_t second = hollow ? 1400 : 0;
  // The areas are worked in mm²; the gravitational pages give them in cm²,
  // the unit of their labels and of σb = Td x 10³ / Aa in kgf/cm².
  const double cm2 = Unit() == 1 ? 100.0 : 1.0;
  const double A = p.PrnSA / cm2, Aa = p.PrnSAA / cm2;

  Open(hollow ? "N171_2" : "N171_1");
  Text("Titleσck", m + "の設計基準強度");
  Text("TitleA", m + "面の全面積");
  Chapter();
  Text("Kigou", kigou);
  UNum("σck", p.PrnSigmaCk, "##0", "##0.0");
  Num("u", p.PrnShiatsuU, "###0");
  Num("D", p.PrnShiatsuD, "###0");
  Num("b", p.PrnB[0], "###0");
  Num("b1", p.PrnB[1], "###0");
  Num("b2", p.PrnB[2], "###0");
  Num("A", A, "######0");
  // The lengths an area in cm² is worked from are cm too (the lines above
  // them give the mm).
  if (Unit() == 1) {
    Num("b1_2", p.PrnB[1] / 10, "##0.0");
    Num("b2_2", p.PrnB[2] / 10, "##0.0");
    if (hollow) Num("D_2", p.PrnShiatsuD / 10, "##0.0");
  }
  Close();

  Open(in_.han2 && in_.han2->PlateType != 0 ? "N172_2" : "N172_1", true, second);
  const double cm = Unit() == 1 ? 10.0 : 1.0;
  UNum("u_1", p.PrnShiatsuU / cm, "##0.0", "###0");
  UNum("D_1", p.PrnShiatsuD / cm, "##0.0", "###0");
  UNum("Aa", Aa, "###0.00", "0");
  Close();

  Open("N173", true, 0);
  Text("Kigou", kigou);
  UNum("σck", p.PrnSigmaCk, "##0", "##0.0");
  UNum("A", A, "###0.00", "######0");
  UNum("Aa", Aa, "###0.00", "0");
  UNum("σba1", p.PrnSba1, "##0.0", "##0.00");
  UNum("σba2", p.PrnSba2, "##0.0", "##0.00");
  UNum("σba", p.PrnSba, "##0.0", "##0.00");
  Chapter();
  UNum("Td", p.PrnTdDash, "##0.00", "###0.0");
  Text("べき乗", "3");
  UNum("σb", p.PrnSb, "##0.0", "##0.00");
  Verdict("比較1", "判定1", p.PrnSb, p.PrnSba);
  PrintTdName();
  const bool square = !in_.han2 || in_.han2->PlateType == 0;
  const bool kasou = h.Type_Han == 2 || h.Type_Han == 24 || h.Type_Han == 4;
  o_.Picture("Zu", Figure(std::string("\\Form\\Plate") + (square ? "S" : "C") + (kasou ? "kasou" : "") + ".emf"), 0, 0);
  CloseSheet();
}

// ------------------------------------------------------------ anchor plate

void Report::PrintAnchorPlate() {
  std::string work;
  switch (H().PPlate) {
    case 0:
      work = "191_1.jfm";
      PrintFormulaPlate(work);
      break;
    case 1:
      work = "191_2.jfm";
      PrintFormulaPlate(work);
      break;
    case 2:
      PrintKTBPlate(work);
      break;
    case 3:
      PrintSSLPlate(work);
      break;
    default:
      break;
  }
}

void Report::PrintFormulaPlate(std::string& work) {
  const auto& p = P();
  const bool seee = work == "191_2.jfm";
  const bool grav = Unit() == 1;
  Open("N" + work.substr(0, work.size() - 4));
  work = FullWidthNumber(S().Chapter);
  Text("節", work);
  const bool corr = H().Hosei != 0;
  o_.Picture("IMAGE",
             Figure(std::string("BMP\\Report\\") + (seee ? "SEEE" : "アンカー協会") + (corr ? "'" : "") + ".emf"), 0, 0);
  const double u = p.PrnShiatsuU, d1 = p.PrnShiatsuD, d2 = p.PrnPNut, c = p.PrnPAna;
  UNum("σsa", p.PrnPlateSigmaSa, "###0", "##0.0");
  Num("u_1", u, "###0");
  if (grav) Num("u_2", u / 10, "##0.0");
  else Num("u_2", u, "###0");
  for (const char* f : {"u_3", "u_4", "u_5"}) UNum(f, u, "##0.0", "###0");
  Num("D1_1", d1, "###0");
  if (grav) Num("D1_2", d1 / 10, "##0.0");
  else Num("D1_2", d1, "###0 ");
  if (seee) {
    Num("D2_1", d2, "###0");
    Num("c_1", c, "###0");
    if (grav) {
      Num("D2_2", d2 / 10, "##0.0");
      Num("c_2", c / 10, "##0.0");
    } else {
      Num("D2_2", d2, "###0");
      Num("c_2", c, "###0");
    }
  }
  UNum("Td", p.PrnTdDash, "##0.00", "###0.0");
  Text("べき乗", "3");
  Num("Px", p.PrnPp, "######0");
  // SEEE's moment of a gravitational project is held at a tenth of its
  // kgf·cm (the load is divided by 10 with the lengths): printed in kgf·cm.
  Num("M", grav && seee ? p.PrnPM * 10 : p.PrnPM, "#######0");
  // t' is worked from the lengths in cm in the gravitational system, so it
  // is in cm there.
  Text("tdash", p.PrnPM > 0 ? "   =   " + report::NumberText(p.PrnPtd, "##0.0") + (grav ? "  (cm)" : "  (mm)")
                            : std::string("(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"));
  UNum("t", p.PrnPAtsusa, "##0.0", "###0");
  PrintTdName();
  CloseSheet();
}

void Report::PrintKTBPlate(std::string& work) {
  const auto& p = P();
  const bool corr = H().Hosei != 0;
  work = FullWidthNumber(S().Chapter);
  // The plate's lengths print in mm, as As and Z are worked: a gravitational
  // project holds the thickness in cm.
  const double tMm = Unit() == 1 ? p.PrnPAtsusa * 10 : p.PrnPAtsusa;
  const auto common = [&] {
    Num("Td", corr ? p.PrnTdDash : p.PrnTd, "###0.0");
    Text("TdKigou", corr ? "Td'" : "Td");
    UNum("σsa", p.PrnPlateSigmaSa, "###0  ", "##0.0");
    Num("u", p.PrnPHaba, "##0");
    Num("t", tMm, "##0");
    Num("c", p.PrnPAna, "##0");
    Num("D1", p.PrnShiatsuD, "###0");
    Num("D2", p.PrnPNut, "###0");
  };
  Open("N191_KTB");
  Text("節", work);
  o_.Picture("プレート図", Figure(corr ? "\\Form\\KTB2.emf" : "\\Form\\KTB1.emf"), 0, 0);
  common();
  UNum("τsa", p.PrnPlateTauSa, "###0  ", "##0.0");
  Num("U", p.PrnPSs, "#0.0");
  Num("As", p.PrnKTBAs, "##0");
  Num("tau_1", p.PrnKTBTau, "##0.0");
  Verdict("FugouTau", "HanteiTau", p.PrnKTBTau, p.PrnPlateTauSa);
  Close();
  if (p.PrnShiatsuD > p.PrnPNut) {
    Open("N191_KTB_1", true, 0);
    Text("Comment", std::string("ナットの端に ") + (corr ? "Td'/4" : "Td/4") +
                        " が作用し、スリーブ管(アンカー箱抜径)からナットの端までの距離を支点間隔としたモーメントで検討する。");
    common();
    Num("M", p.PrnKTBM, "##0");
    Num("Z", p.PrnKTBZ, "##0");
    Num("Sigma_1", p.PrnKTBSigma, "##0.0");
    Verdict("FugouSigma", "HanteiSigma", p.PrnKTBSigma, p.PrnPlateSigmaSa);
  } else {
    Open("N191_KTB_2", true, 0);
  }
  CloseSheet();
}

void Report::PrintSSLPlate(std::string& work) {
  const auto& p = P();
  work = FullWidthNumber(S().Chapter);
  const double d = p.PrnShiatsuD, hole = p.PrnPAncplateAna;
  const auto numbered = [&](const std::string& f, int n, double v, const std::string& fmt) {
    for (int i = 1; i <= n; ++i) Num(f + "_" + std::to_string(i), v, fmt);
  };
  Open("N191_SSLAncPlate2");
  Text("節", work);
  Text("節_2", work);
  Num("作用範囲", p.PrnPSayou, "###0");
  Num("等分布荷重", p.PrnPPs, "###0.000");
  Num("ポアソン比", p.PrnPPoason, "0.00");
  Num("a", d, "###0");
  Num("b", hole, "###0");
  Num("aPer2", d / 2, "###0");
  Num("bPer2", hole / 2, "###0");
  Num("辺長", p.PrnPHaba, "###0");
  Num("鋼材の許容曲げ応力度", p.PrnPlateSigmaSa, "###0");
  o_.Picture("プレート図", Figure("\\Form\\SSL.emf"), 0, 0);
  Text("TdKigou", H().Hosei != 0 ? "Td'" : "Td");
  CloseSheet();

  const std::string lead = "  最大曲げモーメントの発生位置(プレート抜き穴中心からの距離) r は、";
  Open("N191_SSLAncPlate3");
  Text("節", work);
  Text("節_2", work);
  Text("HankeiHoukou", lead + report::NumberText(p.PrnPMaxMrR, "0") + " mm であり、その時(Mr)maxは次式の通りである。");
  Text("EnsyuHoukou", lead + report::NumberText(p.PrnPMaxMtR, "0") + " mm であり、その時(Mt)maxは次式の通りである。");
  numbered("Ps", 7, p.PrnPPs, "###0.000");
  numbered("nus", 8, p.PrnPPoason, "0.00");
  numbered("MrR", 6, p.PrnPMaxMrR, "##0");
  numbered("a", 11, d / 2, "###0");
  numbered("b", 12, hole / 2, "###0");
  numbered("MtR", 6, p.PrnPMaxMtR, "##0");
  Num("Mrmax", p.PrnPMaxMr, "##0");
  Num("Mtmax", p.PrnPMaxMt, "##0");
  CloseSheet();

  Open("N191_SSLAncPlate4");
  Text("節", work);
  Num("Mrmax", p.PrnPMaxMr, "##0");
  Num("Mtmax", p.PrnPMaxMt, "##0");
  const bool mt = p.PrnPMaxMr < p.PrnPMaxMt;
  const double mmax = mt ? p.PrnPMaxMt : p.PrnPMaxMr;
  Text("判定", mt ? "＜" : "≧");
  Num("Mmax", mmax, "##0");
  Text("Bunshi", "6 × " + report::NumberText(mmax, "#0") + "　×　1.5");
  Num("鋼材の許容曲げ応力度", p.PrnPlateSigmaSa, "##0");
  // Both thicknesses are in cm in the gravitational system.
  UNum("計算厚さ", p.PrnPNeedh, "##0.0", "##0");
  UNum("決定厚", p.PrnPAtsusa, "##0.0", "##0");
  CloseSheet();
}

}  // namespace PrnNori
