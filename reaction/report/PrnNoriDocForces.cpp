// The Word slope-frame report: the loads and section-force chapters and the
// allowable-stress checks of a beam.
#include <string>

#include "reaction/report/PrnNoriDoc.h"

namespace PrnNoriDoc {

namespace {

// Strips half-width spaces from both ends: "  D13 " has its first other character at 2 and its
// last at 4, so three characters from 2 are kept. A string of spaces alone gives an empty one,
// which ShearPages reads as no stirrups.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') + 1 - a);
}

}  // namespace

// ------------------------------------------------------------ loads

void PrintLoads(Ctx& c) {
  // Structure 1 is the beam supported at the anchors; any other value takes the elastic pages, and
  // PrintSectionForces splits on the same test.
  if (c.p.PrnKouzou == 1) PrintLoadsSupported(c);
  else PrintLoadsElastic(c);
}

// The template name itself encodes the load sharing and the shape choices, so a changed choice
// needs a form of that name in the folder. With one beam direction loaded, only that direction's
// span choice counts.
void PrintLoadsSupported(Ctx& c) {
  const auto& p = c.p;
  // Row 1 holds the vertical beams and row 2 the horizontal ones; column 1 is the number of spans,
  // 2 the span length, 3 and 4 the two end lengths.
  const auto& wk = p.PrnWakuKeijou;
  std::string t;
  if (p.PrnBuntan == 2) {
    t = p.PrnTypeLh == 1 ? "N141_215.doc" : "N141_225.doc";
  } else if (p.PrnBuntan == 3) {
    t = p.PrnTypeLw == 1 ? "N141_317.doc" : "N141_327.doc";
  } else {
    // The two span choices fold into one digit, 1 to 4, followed by PrnTypeW. With PrnTypeLh 2,
    // PrnTypeLw 1 and PrnTypeW 2 the pair is 3 and the form is N141_132.doc.
    const int pair = p.PrnTypeLh == 1 ? (p.PrnTypeLw == 1 ? 1 : 2) : (p.PrnTypeLw == 1 ? 3 : 4);
    t = "N141_1" + std::to_string(pair) + std::to_string(p.PrnTypeW) + ".doc";
  }
  c.d.InsertTemplate(t);
  c.d.TextAll("節", c.Chapter());
  c.d.Text("枠2", c.st.BodyName);
  c.d.Text("枠1", "　" + c.st.BodyName);
  // Sharing 1 loads both beams, 2 the vertical and 3 the horizontal ones. The marks of a beam are
  // filled only when it carries load.
  const bool vert = p.PrnBuntan == 1 || p.PrnBuntan == 2;
  const bool hori = p.PrnBuntan == 1 || p.PrnBuntan == 3;
  if (vert) {
    c.d.Num("l1", wk[1][2], "0.00");
    c.d.Num("l1a", wk[1][3], "0.00");
    c.d.Num("l1b", wk[1][4], "0.00");
    c.d.Num("l1n1", wk[1][1], "#0");
    c.d.Num("l1n2", wk[1][1], "#0");
    c.d.NumAll("lh", p.PrnLh, "#0.00");
  }
  if (hori) {
    c.d.Num("l2", wk[2][2], "0.00");
    c.d.Num("l2a", wk[2][3], "0.00");
    c.d.Num("l2b", wk[2][4], "0.00");
    c.d.Num("l2n1", wk[2][1], "#0");
    c.d.Num("l2n2", wk[2][1], "#0");
    c.d.NumAll("lw", p.PrnLw, "#0.00");
  }
  // The name and the number hang on the same test of PrnHosei; change both together, or the page
  // shows Td' beside the value of Td.
  c.d.TextAll("Td名", p.PrnHosei == 1 ? "Td" : "Td'");
  c.d.NumBoth("Td", p.PrnHosei == 1 ? p.PrnTd : p.PrnTdDash, c.TdFormat());
  // Widths are held in mm and this mark is in m: 300 prints as 0.300.
  if (p.PrnTypeW == 2) c.d.NumBoth("b", p.PrnB[1] / 1000, "0.000");
  if (vert) c.d.Num("w1", p.PrnW[1], c.LineLoadFormat());
  if (hori) c.d.Num("w2", p.PrnW[2], c.LineLoadFormat());
  c.d.PageBreak();
}

void PrintLoadsElastic(Ctx& c) {
  const auto& p = c.p;
  const auto& wk = p.PrnWakuKeijou;
  // Only sharing 1 gives each direction its own load; the other two forms have a single p1, so the
  // end lengths, Dv, Dh and p2 are not filled for them.
  c.d.InsertTemplate(p.PrnKajuuBuntan == 1 ? "NS141_2.doc" : p.PrnKajuuBuntan == 2 ? "NS141_3.doc" : "NS141_4.doc");
  c.d.TextAll("節", c.Chapter());
  c.d.Text("枠1", c.st.PlateWord);
  c.d.TextAll("Td名", p.PrnHosei == 1 ? "Td" : "Td'");
  c.d.NumAll("Td", p.PrnHosei == 1 ? p.PrnTd : p.PrnTdDash, c.TdFormat());
  if (p.PrnKajuuBuntan == 1) {
    // An end longer than 1/β carries no more than 1/β.
    const auto end = [&](double l) { return l > p.PrnInvBeta ? p.PrnInvBeta : l; };
    // With PrnInvBeta at 1.20, an end of 1.50 prints as 1.20 and one of 0.90 stays 0.90. The
    // capped lengths serve this page only; the stored shape is not changed.
    c.d.NumAll("l1a", end(wk[1][3]), "#0.00");
    c.d.NumAll("l1b", end(wk[1][4]), "#0.00");
    c.d.NumAll("l2a", end(wk[2][3]), "#0.00");
    c.d.NumAll("l2b", end(wk[2][4]), "#0.00");
    c.d.NumAll("Dv", p.PrnDv, "0.000");
    c.d.NumAll("Dh", p.PrnDh, "0.000");
    c.d.NumAll("1/β", p.PrnInvBeta, "#0.00");
    c.d.NumAll("p1", p.PrnP[1], c.PointLoadFormat());
    c.d.NumAll("p2", p.PrnP[2], c.PointLoadFormat());
  } else {
    c.d.NumAll("p1", p.PrnP[1], c.PointLoadFormat());
  }
  c.d.PageBreak();
}

// ------------------------------------------------------------ section forces

void PrintSectionForces(Ctx& c) {
  const auto& p = c.p;
  if (p.PrnKouzou == 1) {
    if (p.PrnBuntan == 1 || p.PrnBuntan == 2) PrintForcesVertical(c);
    if (p.PrnBuntan == 1 || p.PrnBuntan == 3) PrintForcesHorizontal(c);
    // The page of governing values is for one section shared by both beams: it prints element 0 of
    // the forces, so it comes after the pages of the separate directions.
    if (p.PrnBuntan == 1 && p.PrnDanmen == 1) PrintMmaxHosei(c);
    return;
  }
  // The elastic pages work one section carried by both beams, as printed.
  if (p.PrnBuntan != 1 || p.PrnDanmen != 1) return;
  // Two separate loads need a moment and a shear page for each direction, with the moment pages
  // numbered as subsections 2 and 3, and then the governing values. A single load is worked once,
  // from element 0.
  if (p.PrnKajuuBuntan == 1) {
    PrintElasticMoments(c, 1, 2);
    PrintElasticShears(c, 1);
    PrintElasticMoments(c, 2, 3);
    PrintElasticShears(c, 2);
    PrintMmaxHosei(c);
  } else {
    PrintElasticMoments(c, 0, 2);
    PrintElasticShears(c, 0);
  }
}

// Spans are compared as whole numbers held in a double, which is exact. Any count other than 2 or
// 3, also 0 and 1, falls to the last line. Choice 3 gives 1/8 for two spans, 1/10 for three and
// 3/28 for five.
Fraction MomentCoefficient(double n, int16_t m) {
  if (m < 1 || m > 3) return {};
  if (n == 2) return m == 2 ? Fraction{1, 10} : Fraction{1, 8};
  if (n == 3) return {1, 10};
  return m == 1 ? Fraction{1, 9} : m == 2 ? Fraction{1, 10} : Fraction{3, 28};
}

// For three spans the choice makes no difference. Choice 3 gives 5/8 for two spans, 3/5 for three
// and 17/28 for four.
Fraction ShearCoefficient(double n, int16_t s) {
  if (s < 1 || s > 3) return {};
  if (n == 2) return s == 2 ? Fraction{3, 5} : Fraction{5, 8};
  if (n == 3) return {3, 5};
  return s == 3 ? Fraction{17, 28} : Fraction{3, 5};
}

// Coefficients follow the span count of the given direction, where anything but 2 reads the
// vertical row. A zero denominator marks an invalid formula choice, and its marks are then left
// unfilled instead of showing 0/0.
void SetSpanCoefficients(Ctx& c, int16_t direction) {
  const double n = c.p.PrnWakuKeijou[direction == 2 ? 2 : 1][1];
  if (const Fraction f = MomentCoefficient(n, c.p.PrnTypeMmax); f.den != 0) {
    c.d.NumAll("Mnume", f.num, "#0");
    c.d.NumAll("Mdeno", f.den, "#0");
  }
  if (const Fraction f = ShearCoefficient(n, c.p.PrnTypeSmax); f.den != 0) {
    c.d.NumAll("Snume", f.num, "#0");
    c.d.NumAll("Sdeno", f.den, "#0");
  }
}

namespace {

// The force page of the vertical (1) or horizontal (2) beams of the model
// supported at the anchors.
void ForcesPage(Ctx& c, int b) {
  const auto& p = c.p;
  const auto& wk = p.PrnWakuKeijou;
  const double n = wk[b][1];
  // The last digit of the form follows the span count: 0 to 3 spans give 1 to 4, and four or more
  // share 6. Horizontal beams with two spans and a non-zero x take N142_43.doc.
  const int digit = n == 0 ? 1 : n == 1 ? 2 : n == 2 ? 3 : n == 3 ? 4 : 6;
  // Zero in PrnSmaxX means there is no distance x to print. It selects the form without x, and the
  // mark is skipped further down by the same flag.
  const bool noX = p.PrnSmaxX[b] == 0;
  const std::string base = b == 1 ? (noX ? "N142_1" : "N142_2") : (noX ? "N142_3" : "N142_4");
  c.d.InsertTemplate(base + std::to_string(digit) + ".doc");
  c.d.TextAll("節", c.Chapter());
  // Gravitational loads and forces are held to three decimals: fewer would
  // let w x l1a round otherwise than the force printed beside it.
  const char* f = c.ForceFormat();
  // Marks and arrays do not pair by letter here: without a span the C arrays fill the A marks, and
  // with one span SmaxA takes PrnSmaxC while SmaxAdash takes PrnSmaxA. Matching them by name would
  // swap the printed forces.
  if (n == 0) {
    c.d.NumAll("MmaxA", p.PrnMmaxC[b], f);
    c.d.NumAll("SmaxA", p.PrnSmaxC[b], f);
  } else if (n == 1) {
    c.d.NumAll("MmaxC", p.PrnMmaxC[b], f);
    c.d.NumAll("MmaxA", p.PrnMmaxA[b], f);
    c.d.NumAll("SmaxA", p.PrnSmaxC[b], f);
    c.d.NumAll("SmaxAdash", p.PrnSmaxA[b], f);
  } else {
    c.d.NumAll("MmaxC", p.PrnMmaxC[b], f);
    c.d.NumAll("MmaxA", p.PrnMmaxA[b], f);
    c.d.NumAll("SmaxC", p.PrnSmaxC[b], f);
    c.d.NumAll("SmaxA", p.PrnSmaxA[b], f);
  }
  // The longer end is always printed first, and equal ends keep their order. For the vertical
  // beams with ends 0.80 and 1.00, l1a shows 1.00, l1b shows 0.80, LsoeA reads "1b" and AorB reads
  // "B".
  const double a = wk[b][3], e = wk[b][4];
  const std::string s = std::to_string(b);
  const bool aFirst = a >= e;
  c.d.NumAll("l" + s + "a", aFirst ? a : e, "#0.00");
  c.d.NumAll("l" + s + "b", aFirst ? e : a, "#0.00");
  c.d.TextAll("LsoeA", s + (aFirst ? "a" : "b"));
  c.d.TextAll("LsoeB", s + (aFirst ? "b" : "a"));
  c.d.TextAll("AorB", aFirst ? "A" : "B");
  c.d.NumAll("l" + s, wk[b][2], b == 1 ? "#0.00" : "0.00");
  c.d.NumAll("w" + s, p.PrnW[b], c.LineLoadFormat());
  if (!noX) c.d.NumAll("x", p.PrnSmaxX[b], "0.000");
  c.d.NumAll("Smax" + s, p.PrnSmax[b], f);
  c.d.NumAll("Mmax" + s, p.PrnMmax[b], f);
  if (b == 2) {
    // When only the horizontal beams are loaded no vertical page precedes this one, so it must
    // carry the subsection heading itself and count as (1). Otherwise the heading is blanked and
    // the page is (2).
    c.d.Text("段", p.PrnBuntan == 3 ? "1." + c.Chapter() + ".2  最大曲げモーメント・最大せん断力" : "");
    c.d.Text("カッコ", p.PrnBuntan == 3 ? "(1)" : "(2)");
  }
  SetSpanCoefficients(c, static_cast<int16_t>(b));
  c.d.PageBreak();
}

}  // namespace

void PrintForcesVertical(Ctx& c) { ForcesPage(c, 1); }
void PrintForcesHorizontal(Ctx& c) { ForcesPage(c, 2); }

// The primed name belongs to a corrected moment of the elastic model; the supported model prints
// plain Mmax even with PrnMmaxHosei set. The check pages call this too, so the name stays the same
// through the report.
void SetMmaxName(Ctx& c) {
  c.d.TextAll("Mmax名", c.p.PrnMmaxHosei == 1 && c.p.PrnKouzou == 2 ? "M'max" : "Mmax");
}

void PrintMmaxHosei(Ctx& c) {
  c.d.InsertTemplate("N142_5.doc");
  c.d.Num("Mmax", c.p.PrnMmax[0], "###0.00");
  c.d.Num("Smax", c.p.PrnSmax[0], "###0.00");
  SetMmaxName(c);
  c.d.PageBreak();
}

void PrintElasticMoments(Ctx& c, int16_t direction, int16_t subsection) {
  const auto& p = c.p;
  // A direction outside 0 to 2 falls back to element 0, the values common to both beams, which
  // keeps the array reads in range.
  const int d = direction >= 0 && direction <= 2 ? direction : 0;
  // Three forms: no correction, a correction with the upper limit compared, and a correction
  // without it. The marks filled below follow the same two flags.
  c.d.InsertTemplate(p.PrnMmaxHosei != 1 ? "NS142_3.doc" : p.PrnMmaxHoseiLimit == 1 ? "NS142_1.doc" : "NS142_2.doc");
  c.d.Text("段", "1." + c.Chapter() + "." + std::to_string(subsection) + "　" +
                     (d == 1 ? "縦" : d == 2 ? "横" : ""));
  c.d.Text("枠1", c.st.PlateWord);
  c.d.NumAll("p", p.PrnP[d], c.PointLoadFormat());
  // In m⁻¹, as the page names it and as p / (4β) gives Mmax in its unit.
  c.d.NumAll("β", c.Gravity() ? p.PrnBeta[d] * 100 : p.PrnBeta[d], "##0.00");
  // This is the moment before the correction; the corrected one is PrnMmax, printed at the end as
  // Mdashmax.
  c.d.NumAll("Mmax", p.PrnMmaxHoseiMae[d], "###0.00");
  if (p.PrnMmaxHosei == 1) {
    // The height appears twice, in mm as held and in m for the formula: 600 and 0.600.
    c.d.NumAll("hmm", p.PrnH[d], "###0");
    c.d.NumAll("hm", p.PrnH[d] / 1000, "0.000");
    // Only the form with the limit shows both candidate corrections and the sign between them; ΔM
    // below is the one adopted.
    if (p.PrnMmaxHoseiLimit == 1) {
      c.d.NumAll("ΔMdash", p.PrnMmaxHoseichiHari[d], "###0.00");
      c.d.NumAll("ΔMdashdash", p.PrnMmaxHoseichi10[d], "###0.00");
      c.d.Text("比較1", prndata::CorrectionSign(p.PrnMmaxHoseichiHari[d], p.PrnMmaxHoseichi10[d]));
    }
    c.d.NumAll("ΔM", p.PrnMmaxHoseichi[d], "###0.00");
    c.d.NumAll("Mdashmax", p.PrnMmax[d], "###0.00");
  }
  c.d.PageBreak();
}

void PrintElasticShears(Ctx& c, int16_t direction) {
  const auto& p = c.p;
  const int d = direction >= 0 && direction <= 2 ? direction : 0;
  // As on the supported pages, zero means no distance x. β is filled only together with x.
  const bool x = p.PrnSmaxX[d] != 0;
  c.d.InsertTemplate(x ? "NS143_2.doc" : "NS143_1.doc");
  c.d.NumAll("p", p.PrnP[d], c.PointLoadFormat());
  if (x) {
    c.d.NumAll("x", p.PrnSmaxX[d], "0.000");
    c.d.NumAll("β", c.Gravity() ? p.PrnBeta[d] * 100 : p.PrnBeta[d], "##0.00");
  }
  c.d.NumAll("Smax", p.PrnSmax[d], "###0.00");
  c.d.PageBreak();
}

// ------------------------------------------------------------ stress checks

void PrintStressChecks(Ctx& c) {
  // The limit-state chapter replaces the allowable-stress pages entirely, so nothing below runs
  // for it.
  if (c.LimitState()) {
    PrintLimitStateChapter(c);
    return;
  }
  switch (c.p.PrnBuntan) {
    case 1:
      // One common section is checked once from element 0, and the flag 1 drops the beam name from
      // its heading.
      if (c.p.PrnDanmen == 1) {
        PrintBeamChecks(c, 0, 1);
      } else {
        PrintBeamChecks(c, 1, 0);
        // The second beam gets a chapter of its own. The counter must rise between the two calls,
        // because the pages read it while being filled; it stays raised for the chapters that
        // follow.
        ++c.st.Chapter;
        PrintBeamChecks(c, 2, 0);
      }
      break;
    case 2: PrintBeamChecks(c, 1, 0); break;
    case 3: PrintBeamChecks(c, 2, 0); break;
    default: break;
  }
}

namespace {

// b, d, h (and d') in cm with one decimal in gravitational units, in mm as held in SI.
void Section(Ctx& c, int d, bool withDdash) {
  const auto& p = c.p;
  const bool g = c.Gravity();
  const auto put = [&](const char* n, double v) { c.d.NumAll(n, g ? v / 10 : v, g ? "##0.0" : "###0"); };
  put("b", p.PrnB[d]);
  put("d", p.PrnD[d]);
  put("h", p.PrnH[d]);
  if (withDdash) put("ddash", p.PrnDdash[d]);
}

// The number k only picks the pair of marks on the form. The order differs between pages: σs is 1
// and σc is 2 on the singly reinforced page, the reverse on the doubly reinforced one.
void Compare(Ctx& c, int k, double v, double limit) {
  const Verdict j = Judge(v, limit);
  c.d.Text("比較" + std::to_string(k), j.sign);
  c.d.Text("判定" + std::to_string(k), j.text);
}

void ShearPages(Ctx& c, int d) {
  const auto& p = c.p;
  const bool stirrups = !Trim(p.PrnStirrupName[d]).empty();
  // Forms 1 and 2 belong to PrnSendanOuryoku 1, forms 3 and 4 to the rest; the even ones are
  // without stirrups. Another choice with a blank stirrup name gives 3 + 1, N15X_4.doc.
  const int v = (p.PrnSendanOuryoku == 1 ? 1 : 3) + (stirrups ? 0 : 1);
  c.d.InsertTemplate("N15X_" + std::to_string(v) + ".doc");
  const bool g = c.Gravity();
  c.d.Text("Wakuzai", p.PrnWakuzai);
  c.d.NumAll("b", g ? p.PrnB[d] / 10 : p.PrnB[d], g ? "##0.0" : "###0");
  c.d.NumAll("d", g ? p.PrnD[d] / 10 : p.PrnD[d], g ? "##0.0" : "###0");
  // Gravitationally the design holds Smax to three decimals and τc, τo to
  // two: so many the formula's figures show, no more and no fewer.
  const char* force = c.ForceFormat();
  const char* stress = c.Fmt("#0.00", "0.000");
  c.d.NumAll("Smax", p.PrnSmax[d], force);
  // The power is 3 in both unit systems, since tf to kgf and kN to N are each a factor of 1000.
  c.d.TextAll("べき乗", "3");
  c.d.NumAll("j", p.PrnJ[d], "0.000");
  c.d.NumAll("τc", p.PrnTauC[d], stress);
  c.d.NumAll("τca", p.PrnTauCa, "0.000");
  Compare(c, 1, p.PrnTauC[d], p.PrnTauCa);
  c.d.NumAll("U", p.PrnU[d], "###0");
  c.d.NumAll("本数", p.PrnBarCount[d], "#0");
  c.d.NumAll("τo", p.PrnTauO[d], stress);
  c.d.NumAll("τoa", p.PrnTauOa, "0.00");
  Compare(c, 2, p.PrnTauO[d], p.PrnTauOa);
  c.d.PageBreak();
  // Without a stirrup name the chapter ends with the concrete and bond stresses; the stirrup page
  // needs a bar to work with.
  if (!stirrups) return;
  c.d.InsertTemplate(p.PrnSendan == 1 ? "N15y_1.doc" : "N15y_2.doc");
  c.d.Text("Wakuzai", p.PrnWakuzai);
  c.d.TextAll("節", c.Chapter());
  c.d.TextAll("段", "3");
  c.d.NumAll("b", g ? p.PrnB[d] / 10 : p.PrnB[d], g ? "##0.0" : "###0");
  c.d.NumAll("d", g ? p.PrnD[d] / 10 : p.PrnD[d], g ? "##0.0" : "###0");
  c.d.NumAll("τca", p.PrnTauCa, "0.000");
  c.d.NumAll("j", p.PrnJ[d], "0.000");
  c.d.NumAll("Sc", p.PrnSc[d], "#####0");
  c.d.NumAll("Smax", p.PrnSmax[d], force);
  c.d.TextAll("べき乗", "3");
  c.d.NumAll("Sv", p.PrnSv[d], "#####0");
  // No arrangement fits: as on the printed page.
  const bool placed = p.PrnStirrupFound[d] != 0;
  // held in mm; the formula beside it takes b and d in cm in the gravitational system
  if (placed) c.d.NumAll("Sp", g ? p.PrnStirrupPitch[d] / 10 : p.PrnStirrupPitch[d], g ? "##0.0" : "#0");
  else c.d.TextAll("Sp", "－");
  c.d.NumAll("σsa", p.PrnSigmaSa, "##0.0");
  c.d.NumAll("asbar", p.PrnAsbarReq[d], "###0.00");
  c.d.TextAll("鉄筋径", p.PrnStirrupName[d]);
  c.d.NumAll("as", p.PrnAsReq[d], "####0.00");
  c.d.NumAll("本数", p.PrnStirrupFound[d], "#0");
  c.d.NumAll("As", p.PrnStirrupArea[d], "####0.00");
  // Here the provided area must reach the required one, so the test runs opposite to Judge and
  // Compare cannot be used. Equality passes. Without an arrangement the sign stays blank and the
  // verdict says that none can be placed.
  const bool ok = placed && p.PrnStirrupArea[d] >= p.PrnAsbarReq[d];
  c.d.Text("比較1", !placed ? "" : ok ? "≧" : "<");
  c.d.Text("判定1", !placed ? "配置不可" : ok ? "OK" : "OUT");
  c.d.PageBreak();
}

}  // namespace

void PrintBendingCheckSingle(Ctx& c, int16_t direction) {
  const auto& p = c.p;
  // The direction indexes the arrays unchecked, so it must be 0 to 2; PrintBeamChecks passes it
  // already limited.
  const int d = direction;
  c.d.InsertTemplate("N152_3.doc");
  // The section heading carries the chapter number like the page before it.
  c.d.TextAll("節", c.Chapter());
  // The formula's numbers must give σs in the units printed: gravitationally
  // M in tf･m x 10^5 is kgf･cm, over As in cm² and d in cm, with the decimals
  // of the printed page.
  const bool g = c.Gravity();
  c.d.NumAll("b", g ? p.PrnB[d] / 10 : p.PrnB[d], c.Fmt("##0.0", "###0"));
  c.d.NumAll("d", g ? p.PrnD[d] / 10 : p.PrnD[d], c.Fmt("##0.0", "###0"));
  c.d.NumAll("As", p.PrnAs[d], c.Fmt("##0.000", "###0.0"));
  c.d.NumAll("j", p.PrnJ[d], "0.000");
  c.d.NumAll("m", p.PrnM[d], "#0.00");
  c.d.NumAll("Mmax", p.PrnMmax[d], c.Fmt("##0.000", "###0.00"));
  // 5.000 tf･m is 5 x 10^5 kgf･cm; over As 10 cm², j 0.875 and d 50 cm that gives about 1142.9
  // kgf/cm². In SI the power is 6, from kN･m to N･mm.
  c.d.TextAll("べき乗", g ? "5" : "6");
  c.d.NumAll("σs", p.PrnSigmaS[d], c.Fmt("###0.0", "##0.0"));
  c.d.NumAll("σsa", p.PrnSigmaSa, c.Fmt("###0", "##0.0"));
  Compare(c, 1, p.PrnSigmaS[d], p.PrnSigmaSa);
  c.d.Text("Wakuzai", p.PrnWakuzai);
  c.d.NumAll("σc", p.PrnSigmaC[d], c.Fmt("##0.0", "#0.00"));
  c.d.NumAll("σca", p.PrnSigmaCa, c.Fmt("##0", "#0.0"));
  Compare(c, 2, p.PrnSigmaC[d], p.PrnSigmaCa);
  // No page break is set here: PrintBeamChecks goes on with the shear form directly behind this
  // one.
  SetMmaxName(c);
}

// Arrangement 2 is the doubly reinforced section, anything else the singly reinforced one. Either
// way the section properties come first on their own page, then the bending check, and the shear
// pages close the chapter.
void PrintBeamChecks(Ctx& c, int16_t direction, int16_t common) {
  const auto& p = c.p;
  const int d = direction >= 0 && direction <= 2 ? direction : 0;
  // Element 0 would also read as the horizontal beam, but PrintStressChecks passes it together
  // with common 1, which keeps this text off the page.
  const std::string beam = std::string("(") + (d == 1 ? "縦" : "横") + "梁)";
  if (p.PrnHaikin != 2) {
    c.d.InsertTemplate("N152_1.doc");
    c.d.Text("枠1", common != 0 ? std::string() : beam);
    c.d.TextAll("節", c.Chapter());
    Section(c, d, false);
    c.d.TextAll("引張鉄筋径", p.PrnBarName[d]);
    c.d.NumAll("引張本数", p.PrnBarCount[d], "#0");
    c.d.NumAll("As", p.PrnAs[d], "###0.0");
    c.d.NumAll("引張as", p.PrnAst[d], "###0.00");
    c.d.NumAll("p", p.PrnRatioP[d], "0.0000");
    c.d.NumAll("k", p.PrnK[d], "0.000");
    c.d.NumAll("j", p.PrnJ[d], "0.000");
    c.d.NumAll("m", p.PrnM[d], "#0.00");
    c.d.PageBreak();
    PrintBendingCheckSingle(c, static_cast<int16_t>(d));
  } else {
    c.d.InsertTemplate("N152_2.doc");
    c.d.TextAll("節", c.Chapter());
    if (common == 0) c.d.Text("枠1", beam);
    Section(c, d, true);
    c.d.TextAll("圧縮鉄筋径", p.PrnCompBarName[d]);
    c.d.NumAll("圧縮本数", p.PrnCompBarCount[d], "#0");
    c.d.NumAll("Asdash", p.PrnAsdash[d], "###0.0");
    c.d.NumAll("圧縮as", p.PrnAsc[d], "###0.00");
    // The doubly reinforced section keeps its tension bars in fields of their own, PrnBarName2,
    // PrnBarCount2, PrnAs2 and PrnRatioP2; k, j and the area of one bar come from the same fields
    // as in the other branch.
    c.d.TextAll("引張鉄筋径", p.PrnBarName2[d]);
    c.d.NumAll("引張本数", p.PrnBarCount2[d], "#0");
    c.d.NumAll("As", p.PrnAs2[d], "###0.0");
    c.d.NumAll("引張as", p.PrnAst[d], "###0.00");
    // Guards the division: with no tension steel the ratio prints as 0.00. Asdash 500 over As 1000
    // prints 0.50.
    c.d.NumAll("比率", p.PrnAs2[d] != 0 ? p.PrnAsdash[d] / p.PrnAs2[d] : 0, "0.00");
    c.d.NumAll("pdash", p.PrnRatioPdash[d], "0.0000");
    c.d.NumAll("p", p.PrnRatioP2[d], "0.0000");
    c.d.NumAll("k", p.PrnK[d], "0.000");
    c.d.NumAll("x", p.PrnX[d], "##0.0");
    c.d.NumAll("j", p.PrnJ[d], "0.000");
    c.d.PageBreak();
    c.d.InsertTemplate("N153_1.doc");
    c.d.TextAll("節", c.Chapter());
    c.d.Text("Wakuzai", p.PrnWakuzai);
    const bool g = c.Gravity();
    const auto put = [&](const char* n, double v) { c.d.NumAll(n, g ? v / 10 : v, g ? "##0.0" : "###0"); };
    put("b", p.PrnB[d]);
    put("d", p.PrnD[d]);
    put("ddash", p.PrnDdash[d]);
    c.d.NumAll("Mmax", p.PrnMmax[d], c.ForceFormat());
    c.d.NumAll("p", p.PrnRatioP2[d], "0.0000");
    c.d.NumAll("pdash", p.PrnRatioPdash[d], "0.0000");
    c.d.NumAll("k", p.PrnK[d], "0.000");
    c.d.NumAll("j", p.PrnJ[d], "0.000");
    // the page names the moment's unit beside the power: tf･m is 10^5 kgf･cm
    c.d.TextAll("べき乗", g ? "5" : "6");
    // As on the singly reinforced page: the decimals the design holds.
    c.d.NumAll("σc", p.PrnSigmaC[d], c.Fmt("##0.0", "#0.00"));
    c.d.NumAll("σca", p.PrnSigmaCa, c.Fmt("##0", "#0.0"));
    Compare(c, 1, p.PrnSigmaC[d], p.PrnSigmaCa);
    c.d.NumAll("σsdash", p.PrnSigmaSdash[d], c.Fmt("###0.0", "##0.00"));
    c.d.NumAll("σs", p.PrnSigmaS[d], c.Fmt("###0.0", "###0.0"));
    c.d.NumAll("σsa", p.PrnSigmaSa, c.Fmt("###0", "##0.0"));
    Compare(c, 2, p.PrnSigmaS[d], p.PrnSigmaSa);
    SetMmaxName(c);
  }
  ShearPages(c, d);
}

}  // namespace PrnNoriDoc
