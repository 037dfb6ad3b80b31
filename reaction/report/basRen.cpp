/*
 * Builds the continuous-slab report page by page, or in list mode only the header pages and the
 * list pages. PrintReport makes one Pen over the input, the output and the chapter writer, and
 * each page function draws through that Pen. The state behind pen.S() carries the body names and
 * the chapter number, which is set and advanced between the calls, so moving a step changes the
 * numbering. PrnKouzou 1 selects the supported model; any other value takes the elastic branch.
 */
#include "reaction/report/basRen.h"

#include "reaction/report/basCross.h"

namespace basRen {

using basHei::Pen;

std::string Title(int16_t, bool report) { return report ? "連続板の設計計算報告書" : "連続板の設計計算一覧表"; }

void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) {
  Pen pen(in, o, ch);
  auto& st = pen.S();
  const auto& p = pen.P();
  // The names go into the shared state before the first page is drawn, because the functions that
  // follow receive nothing but the Pen.
  st.BodyName = "連続板";
  st.PlateWord = "独立板";
  st.StirrupFlag = typereport::StirrupFlag(p, st.Kind);
  basRen::PrintHeaderPages(pen);
  if (pen.ListMode()) {
    ch.ListPages();
    return;
  }
  const bool supported = p.PrnKouzou == 1;
  if (supported) {
    basRen::PrintLoadSharing(pen);
    basRen::PrintShape(pen);
  } else {
    ch.LoadSharing();
    ch.Shape();
  }
  basHei::PrintAllowableStress(pen, "１．２．３");
  if (!supported) basHei::PrintElasticBeam(pen);
  // The optional bearing page shifts the numbering: the virtual beam width starts at chapter 4
  // with it and at 3 without it. The increments below count on from there, so a new chapter needs
  // its own increment.
  if (p.PrnIsSiji) {
    basRen::PrintGroundBearing(pen);
    st.Chapter = 4;
  } else {
    st.Chapter = 3;
  }
  basHei::PrintVirtualBeamWidth(pen);
  ++st.Chapter;
  if (supported) ch.LoadsSupported();
  else ch.LoadsElastic();
  ch.SectionForces();
  ++st.Chapter;
  ch.StressChecks();
  basHei::PrintPlateChapters(pen);
  // Only a run without automatic calculation gets the punching shear chapter. The page is ended
  // first so that the chapter starts on a new page in Word.
  if (!in.autoCalc) {
    o.WordPageEnd();
    ++st.Chapter;
    basHei::PrintPunchingShear(pen);
  }
  // The Word numbering is a single call for the whole document, while the printer stamps each
  // sheet as it draws it.
  if (pen.Word() && in.printPageNo) o.WordPageNumbers();
}

// The offset y runs down the sheet: each block takes the position where the one above ended and
// returns its own end. A block inserted here must pass y on in the same way, or the next one
// overprints it.
void PrintHeaderPages(Pen& pen) {
  int32_t y = pen.ch.Title(Title(pen.in.typeHan, !pen.ListMode()), "");
  y = basRen::PrintSummary(pen, y);
  pen.o.WordSeparator();
  y = pen.ch.MaterialTable(y);
  y = pen.ch.ForceTable(y);
  if (!pen.ListMode()) pen.ch.TekkinTable(y);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

// Returns the offset below the summary so that the next table can follow. For example, a supported
// slab with PrnHaikin 1 at offset 3000 returns 3000 + 7000 = 10000. Each height belongs to the
// form chosen beside it, so both must change together.
int32_t PrintSummary(Pen& pen, int32_t offset) {
  const auto& p = pen.P();
  const auto& wk = p.PrnWakuKeijou;
  const bool supported = p.PrnKouzou == 1, single = p.PrnHaikin == 1;
  int32_t height;
  std::string form;
  if (supported) {
    form = single ? "RR100_1T_1" : "RR100_1T_2";
    height = single ? 7000 : 7600;
  } else {
    form = single ? "RR100_1S_1" : "RR100_1S_2";
    height = single ? 4450 : 5100;
  }
  pen.Open(form, true, offset);
  pen.Num("Td", p.PrnTd, "##0.00  ", "###0.0   ");
  pen.Num1("b", p.PrnBSel, "###0");
  pen.Num1("h", p.PrnHSel, "###0");
  pen.Num1("d", p.PrnD[1], "###0     ", "###0");
  pen.Num1("d’", p.PrnDdash[1], "###0     ", "###0");
  // The Word summary gives the span lengths in both models.
  const bool spans = supported || pen.Word();
  // Column 5 goes out only on the printed form of the elastic model; the other cases take column
  // 2.
  pen.Num1("l1", spans ? wk[1][2] : wk[1][5], "#0.00  ", "#0.00");
  pen.Num1("l2", spans ? wk[2][2] : wk[2][5], "#0.00  ", "#0.00");
  if (supported) {
    pen.Num1("縦上", wk[1][3], "0.00 ");
    pen.Num1("縦下", wk[1][4], "0.00 ");
    pen.Num1("横左", wk[2][3], "0.00 ");
    pen.Num1("横右", wk[2][4], "0.00 ");
    pen.Num1("l1n", wk[1][1], "#0     ", "#0");
    pen.Num1("l2n", wk[2][1], "#0     ", "#0");
  } else {
    pen.Num1("K", p.PrnJiban, "###0.0   ");
    // The power of ten depends on the unit system. K stands alone in gravitational units and gets
    // ×10 with exponent 4 in SI; the exponent of E is 5 or 7.
    pen.Text("フィールド", pen.Gravity() ? "" : "×10");
    pen.Text("乗", pen.Gravity() ? "" : "４", pen.Gravity() ? "" : "4");
    pen.Num1("E", p.PrnHariDan, "#0.0   ");
    pen.Text("Eべき乗", pen.Gravity() ? "５" : "７", pen.Gravity() ? "5" : "7");
  }
  pen.ScriptL("エル");
  pen.Draw();
  if (!supported) {
    pen.o.WordSeparator();
    basCross::PrintElasticConstants(pen, offset, height);
    pen.Draw();
  }
  return offset + height;
}

// Index 0 stays unused so that the index matches the line number on the page. The twins differ
// only in the digits, full width for the printer and half width for Word. Codes outside the known
// values leave lines empty instead of failing.
std::array<std::string, 5> LoadSharingLines(int16_t buntan, int16_t typeW, int16_t typeLh, int16_t typeLw,
                                            bool word) {
  const std::string one = word ? "1" : "１", two = word ? "2" : "２";
  const std::string spread = "全アンカー力を仮想梁長で均等配分する。";
  const std::string continuous = "連続梁と考え、" + one + "本のアンカー力をスパン長で均等配分する。";
  std::array<std::string, 5> t{};
  if (buntan == 1) {
    if (typeW == 1) t[1] = "アンカー" + one + "本あたりの荷重を負担する仮想梁長で均等配分する。";
    else if (typeW == 2) t[1] = "アンカー" + one + "本あたりの荷重を負担する仮想梁面積で均等配分する。";
    // Kinds 1 and 2 are complete with a single line, and an unknown kind returns here with all
    // lines empty. Only 3 and 4 go on to the text for both directions.
    if (typeW != 3 && typeW != 4) return t;
    t[1] = "応力計算は縦方向、横方向のそれぞれにおいて行うものとする。";
    t[2] = typeW == 3 ? "ただし、アンカー荷重は縦、あるいは横の" + one + "方向の仮想梁で負担するものとし、"
                      : "ただし、アンカー荷重は縦、および横の" + two + "方向の仮想梁で負担するものとし、";
    if (typeLh == 1 && typeLw == 1) {
      t[3] = "作用荷重は縦方向、横方向とも全アンカー力を仮想梁長で均等配分する。";
    } else if (typeLh == 1 && typeLw == 2) {
      // The sentence breaks in the middle and runs on in the next line, so the two strings must be
      // edited as a pair.
      t[3] = "縦方向への作用荷重は、全アンカー力を仮想梁長で均等配分し、横方向への";
      t[4] = "作用荷重は" + continuous;
    } else if (typeLh == 2 && typeLw == 1) {
      t[3] = "縦方向への作用荷重は、連続梁と考え、" + one + "本のアンカー力をスパン長で均等";
      t[4] = "配分し、横方向への作用荷重は、全アンカー力を仮想梁長で均等配分する。";
    } else if (typeLh == 2 && typeLw == 2) {
      t[3] = "縦方向、横方向への作用荷重は、連続梁と考え、" + one + "本のアンカー力をスパン長で";
      t[4] = "均等配分する。";
    }
    return t;
  }
  const bool vertical = buntan == 2;
  const int16_t rule = vertical ? typeLh : typeLw;
  if ((buntan != 2 && buntan != 3) || (rule != 1 && rule != 2)) return t;
  t[1] = vertical ? "応力計算は縦方向において行うものとする。" : "応力計算は横方向において行うものとする。";
  t[2] = std::string("ただし、アンカー荷重は") + (vertical ? "縦" : "横") + "の" + one +
         "方向の仮想梁で負担するものとし、作用荷重は";
  t[3] = rule == 1 ? spread : continuous;
  return t;
}

void PrintLoadSharing(Pen& pen) {
  const auto& p = pen.P();
  const bool single = p.PrnBuntan == 1 && (p.PrnTypeW == 1 || p.PrnTypeW == 2);
  const int32_t policy = single ? 19000 : p.PrnBuntan == 1 ? 13000 : 12000;
  pen.Open(single ? "R111_1" : "R111_0");
  const auto pr = LoadSharingLines(p.PrnBuntan, p.PrnTypeW, p.PrnTypeLh, p.PrnTypeLw, false);
  const auto wd = LoadSharingLines(p.PrnBuntan, p.PrnTypeW, p.PrnTypeLh, p.PrnTypeLw, true);
  if (single) {
    pen.Text("負担1", pr[1], wd[1]);
  } else {
    // Empty lines are written too, so that no Word placeholder is left standing in the text.
    for (size_t i = 1; i <= 4; ++i) pen.Text("荷重負担" + std::to_string(i), pr[i], wd[i]);
  }
  pen.ScriptL("エル");
  pen.Draw();
  pen.ch.DesignPolicy(policy);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

void PrintShape(Pen& pen) {
  const auto& p = pen.P();
  const auto& wk = p.PrnWakuKeijou;
  const bool corr = p.PrnHosei == 2, single = p.PrnHaikin == 1;
  // The form follows two choices, correction and PrnHaikin. With correction and PrnHaikin 1 it is
  // R121_1; without correction and with another PrnHaikin it is R121_7.
  pen.Open(single ? (corr ? "R121_1" : "R121_5") : (corr ? "R121_3" : "R121_7"));
  pen.NumHeld("Td", p.PrnTd, "##0.00", "###0.0");
  if (corr) {
    pen.Num1("γ", p.PrnHoseiH, "#0.0");
    pen.Num1("φ", p.PrnHoseiV, "#0.0");
    pen.NumHeld("Td’", p.PrnTdDash, "##0.00", "###0.0");
  }
  pen.Num1("l1n", wk[1][1], "#0");
  pen.Num1("l2n", wk[2][1], "#0");
  pen.Num1("l1", wk[1][2], "#0.00");
  pen.Num1("l2", wk[2][2], "#0.00");
  pen.Num1("l1a", wk[1][3], "#0.00");
  pen.Num1("l1b", wk[1][4], "#0.00");
  pen.Num1("l2a", wk[2][3], "#0.00");
  pen.Num1("l2b", wk[2][4], "#0.00");
  pen.Num1("h", p.PrnHSel, "###0");
  pen.Num1("d", p.PrnD[1], "###0");
  pen.Num1("ddash", p.PrnDdash[1], "###0");
  pen.Num1("u", p.PrnShiatsuU, "###0");
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintGroundBearing(Pen& pen) {
  const auto& p = pen.P();
  // Equality passes, so q = qa gives ≦ and OK. The held values are compared, not the rounded texts
  // printed below.
  const bool ok = p.PrnQ <= p.PrnSiji;
  pen.Open(p.PrnKouzou == 1 ? "R131_2" : "R131_4");
  pen.Text("Td名", pen.TdName());
  pen.Num("Td", pen.TdUsed(), "##0.00", "###0.0");
  pen.Num1("l1", p.PrnL1, "0.00");
  pen.Num1("l2", p.PrnL2, "0.00");
  pen.Num1("本数", p.PrnNodeCount, "#0");
  pen.Num1("A", p.PrnSekimen, "0.00");
  pen.Num("qa", p.PrnSiji, "##0.0 ", "###0   ", "###0   ");
  pen.Num("q", p.PrnQ, "##0.0", "###0");
  pen.Text("比較1", ok ? "≦" : "＞");
  pen.Text("OK1", ok ? "OK" : "OUT");
  pen.ScriptL("エル");
  pen.EndSheet();
}

}  // namespace basRen
