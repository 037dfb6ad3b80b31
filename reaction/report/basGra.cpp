/*
 * Writes the ZIVOV report, from the optional selection sheet through summary, design conditions
 * and checks to the base plate page. PrintReport adjusts the loaded print values before the pages
 * read them, because the borrowed stress-check chapter works on the same values. Each page
 * function opens a form, fills its fields by name and ends the sheet, with formats that depend on
 * the unit system. The chapter number is kept in the shared report state and stepped between and
 * inside the pages, so their order matters.
 */
#include "reaction/report/basGra.h"

#include "platform/report/Report.h"
#include "platform/vb/vb.h"

namespace basGra {

using basHei::Pen;
using hanreport::W;

namespace {

// The anchor force of the pages after the design conditions and its name.
double GraTdUsed(const Pen& pen) { return pen.P().PrnHosei == 1 ? pen.P().PrnTd : pen.P().PrnTdDash; }
// The printed name and the printed force hang on the same test of PrnHosei. Keep the two in step,
// or a page would show the corrected force under the plain name Td.
void TdFields(Pen& pen) {
  pen.o.Text("Td名", pen.P().PrnHosei == 1 ? "Td" : "Td'", W::Both);
  // The pages work q, w and Tt from this force: gravitationally with the
  // two decimals of tf it has (29.54 / 1.600 = 18.46, not 29.5 / 1.600).
  pen.Num("Td", GraTdUsed(pen), "##0.00", "###0.0", pen.Gravity() ? "##0.00" : "");
}

// Fills the comparison sign and the verdict numbered k on the open form. A value equal to the
// limit passes, and the test uses the loaded values before any rounding for print.
void GraVerdict(Pen& pen, int k, double v, double limit) {
  const bool ok = v <= limit;
  const std::string n = std::to_string(k);
  pen.Text("比較" + n, ok ? "≦" : "＞");
  pen.Text("判定" + n, ok ? "OK" : "OUT");
}

}  // namespace

// Both arguments are ignored, so a list request gets the report's title too, in line with
// PrintReport, which always prints the report.
std::string Title(int16_t, bool) { return "ZIVOVの設計計算報告書"; }

// Gives the end of the depth formula. For dType 0 half-finished text is completed with the bar
// size turned from mm to m: 16 gives "- 0.016 =" on the printer and "-0.016 =" in Word. Any other
// dType subtracts nothing and leaves only the equals sign.
std::string DepthTail(int16_t dType, int16_t barD16, bool word) {
  if (dType != 0) return " =";
  return (word ? "-" : "- ") + report::NumberText(barD16 / 1000.0, "0.000") + " =";
}

void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) {
  Pen pen(in, o, ch);
  // This reference is writable on purpose: the changes made below reach the borrowed chapters
  // through the shared values. They stay there after the report, so the values need a fresh load
  // before another type's report reads them.
  prndata::PrnValues& p = *in.p;
  auto& st = pen.S();
  // The stress-check chapter prints the checks of index 0 once: single
  // reinforcement, both directions loaded, one section.
  p.PrnHaikin = p.PrnBuntan = p.PrnDanmen = 1;
  const bool bars = p.PrnStirrupName[0].find_first_not_of(' ') != std::string::npos;
  st.BodyName = "RC受圧板";
  st.PlateWord = "独立板";
  // It has no list: a list request prints the report.
  st.Kind = 1;
  // Kind must already be 1 here, since a list would set the flag whether or not there are
  // stirrups. With PrnBuntan at 1 the call looks at name 0, the same one bars was taken from.
  st.StirrupFlag = typereport::StirrupFlag(p, st.Kind);
  if (in.selectionSheet) basGra::PrintSelectionSheet(pen);
  basGra::PrintSummary(pen, bars);
  PrintDesignCondition(pen);
  basGra::PrintAllowableStress(pen);
  // The ground bearing page takes a chapter of its own when it is printed, so the section forces
  // get number 3 after it and 2 without it.
  if (p.PrnIsSiji) {
    basGra::PrintGroundBearing(pen);
    st.Chapter = 3;
  } else {
    st.Chapter = 2;
  }
  PrintSectionForce(pen);
  ++st.Chapter;
  // The stress checks take their width from index 0, in mm, while PrnL1 is in m: 1.6 becomes 1600.
  // This must come before StressChecks.
  p.PrnB[0] = p.PrnL1 * 1000;
  ch.StressChecks();
  ++st.Chapter;
  PrintTensioning(pen);
  PrintBasePlate(pen);
  if (pen.Word() && in.printPageNo) o.WordPageNumbers();
}

void PrintSelectionSheet(Pen& pen) {
  // Both twins need these two pictures, but at different moments: Word on the page already open,
  // the printer only after turning to the second page of the form.
  const auto second = [&] {
    pen.o.Picture("ZIVOV21", pen.Figure("BMP\\Report\\ZIVOV21.bmp"), 120, 60);
    pen.o.Picture("ZIVOV22", pen.Figure("BMP\\Report\\ZIVOV22.bmp"), 120, 60);
  };
  pen.Open("RNiji_ZIVOV");
  pen.o.Picture("ZIVOV1", pen.Figure("BMP\\Report\\ZIVOV1.bmp"), 120, 80);
  if (pen.Word()) {
    // One template holds both pages.
    second();
    pen.o.WordPageEnd();
    return;
  }
  // From here on only the printer runs. It ends the first page, opens the same form again and
  // selects its page 2 before placing the remaining pictures.
  pen.o.PrinterEnd(true);
  pen.Open("RNiji_ZIVOV");
  pen.o.PrinterSubPage("RNiji_ZIVOV", 2);
  second();
  pen.o.PrinterEnd(true);
}

void PrintSummary(Pen& pen, bool bars) {
  const auto& p = pen.P();
  pen.Open("G100");
  pen.Text("地区名", p.PrnChikumei);
  pen.Text("測線名", p.PrnSokusenmei);
  pen.Text("備考", p.PrnBikou);
  pen.Num("Td", p.PrnTd, "##0.00  ", "###0.0   ");
  pen.Text("RC受圧板", p.PrnRCPlateName);
  // The plate sizes are held in m and shown in mm, so 1.6 prints as 1600. The height in the next
  // line is taken from index 1 without scaling, as it is already in mm.
  pen.Num("RC_L", p.PrnZivovRCL * 1000, "##0     ", "#0     ");
  pen.Num("RC_h", p.PrnH[1], "##0     ", "#0     ");
  pen.Text("ベースプレート", p.PrnBasePlateName);
  pen.Num("BP_u", p.PrnZivovU * 1000, "##0     ", "#0     ");
  pen.Num("BP_t", p.PrnZivovT * 1000, "##0     ", "#0     ");
  pen.Text("下部敷板", p.PrnSillPlateName);
  pen.Num("Shikiita_辺長", p.PrnZivovK * 1000, "##0     ", "#0     ");
  // The formats from here to τsa1 all leave five characters after the units digit, counting
  // decimals and blanks. That lines up the decimal points in a right-aligned column, so a changed
  // format should keep the same tail.
  pen.Num("σck", p.PrnSigmaCk, "##0     ", "#0.0   ");
  pen.Num("σca", p.PrnSigmaCa, "##0     ", "#0.0   ");
  pen.Num("τca", p.PrnTauCa, "#0.00  ", "0.000 ");
  pen.Num("τoa", p.PrnTauOa, "#0.0   ", "0.00  ");
  pen.Num("σsa", p.PrnSigmaSa, "###0     ", "##0.0   ");
  pen.Num("σsa1", p.PrnGSigmaSa, "###0     ", "##0.0   ");
  pen.Num("τsa1", p.PrnGTauSa, "###0     ", "##0.0   ");
  pen.Num("MmaxRC", p.PrnMmax[0], "##0.000 ", "###0.00  ");
  pen.Num("SmaxRC", p.PrnSmax[0], "##0.000 ", "###0.00  ");
  pen.Num("Asbar", p.PrnAsbar[0], "##0.000 ", "###0.0   ");
  pen.Num("Mmaxsp", p.PrnZivovMmax, "##0.000 ", "###0.00  ");
  pen.Num("Smaxsp", p.PrnZivovSmax, "##0.000 ", "###0.00  ");
  pen.Text("鉄筋径", p.PrnBarName[0]);
  pen.Num1("本数", p.PrnBarCount[0], "#0");
  pen.Num("鉄筋量", p.PrnAs[0], "##0.000", "####0.0");
  pen.Num("σs", p.PrnSigmaS[0], "####0.0", "###0.0");
  pen.Num("σc", p.PrnSigmaC[0], "#0.0", "0.00");
  pen.Num("τc", p.PrnTauC[0], "#0.00", "0.000");
  pen.Num("τo", p.PrnTauO[0], "#0.00", "0.000");
  pen.Num("σs1", p.PrnZivovSigmaS, "####0.0", "###0.0");
  pen.Num("τs1", p.PrnZivovTauS, "####0.0", "###0.00");
  // The printer leaves both fields alone when there are no added bars. Word goes through the
  // second branch in either case, so its placeholders are always replaced.
  if (bars && !pen.Word()) {
    pen.Text("補鉄筋径", p.PrnStirrupName[0]);
    pen.Num("補間隔", p.PrnStirrupPitch[0], "#0", "###0");
  } else if (pen.Word()) {
    // The Word page's line of the added bars: empty without them.
    pen.Text("補鉄筋径", bars ? p.PrnStirrupName[0] : std::string());
    // The spacing is formatted by hand and passed as text because a number field could not be left
    // empty here.
    pen.o.Text("補間隔", bars ? report::NumberText(p.PrnStirrupPitch[0], "###0") : std::string(), W::Both);
  }
  pen.Text("補記号", bars ? "×" : "");
  pen.Text("補単位", bars ? "本" : "");
  pen.EndSheet();
}

void PrintDesignCondition(Pen& pen) {
  const auto& p = pen.P();
  // The correction decides the form: G111_3 has places for ζ, φ and the corrected force, and
  // G111_1 is used without them.
  const bool corr = p.PrnHosei != 1;
  pen.Open(corr ? "G111_3" : "G111_1");
  pen.Num("Td", p.PrnTd, "##0.00", "###0.0");
  if (corr) {
    pen.Num1("ζ", p.PrnHoseiH, "#0.0");
    pen.Num1("φ", p.PrnHoseiV, "#0.0");
    pen.Num("Tddash", p.PrnTdDash, "##0.00", "###0.0");
  }
  pen.Text("RC受圧板", p.PrnRCPlateName);
  pen.Num1("L", p.PrnL1, "0.000");
  pen.Num1("l", p.PrnL1a, "0.000");
  pen.Num1("n", p.PrnZivovN, "0.000");
  // The height, d and c are held in mm and divided down to m, while the other lengths on this page
  // are already in m and go in unchanged.
  pen.Num1("h", p.PrnH[1] / 1000, "0.000");
  pen.Num1("d", p.PrnD[1] / 1000, "0.000");
  pen.Num1("c", p.PrnZivovC / 1000, "0.000");
  pen.Text("D16", DepthTail(p.PrnZivovDType, p.PrnBarD16, false), DepthTail(p.PrnZivovDType, p.PrnBarD16, true));
  pen.Text("ベースプレート", p.PrnBasePlateName);
  pen.Num1("u", p.PrnZivovU, "0.000");
  pen.Num1("m", p.PrnZivovM, "0.000");
  pen.Num1("t", p.PrnZivovT, "0.000");
  pen.Text("下部敷板", p.PrnSillPlateName);
  pen.Num1("k", p.PrnZivovK, "0.000");
  pen.Num1("i", p.PrnZivovI, "0.000");
  pen.Num1("j", p.PrnZivovJ, "0.000");
  // The width b is filled from PrnL1, the same value as L above.
  pen.Num1("b", p.PrnL1, "0.000");
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintAllowableStress(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("G113");
  // As in the summary, the formats share one tail, here four characters after the units digit:
  // "##0    ", "#0.00 " and "#0.0  " all put the decimal point in the same place.
  pen.Num("σck", p.PrnSigmaCk, "##0    ", "#0.0  ");
  pen.Num("σca", p.PrnSigmaCa, "##0    ", "#0.0  ");
  pen.Num("τca", p.PrnTauCa, "#0.00 ", "0.000");
  pen.Num("τoa", p.PrnTauOa, "#0.0  ", "0.00 ");
  pen.Num("σsa", p.PrnSigmaSa, "###0    ", "##0.0  ");
  pen.Num("σsa1", p.PrnGSigmaSa, "###0    ", "##0.0  ");
  pen.Num("τsa1", p.PrnGTauSa, "###0    ", "##0.0  ");
  pen.EndSheet();
}

void PrintGroundBearing(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("G12");
  TdFields(pen);
  pen.Num("qa", p.PrnSiji, "##0", "###0");
  pen.Text("RC受圧板", p.PrnRCPlateName);
  pen.Num1("L", p.PrnL1, "0.000");
  pen.Num1("ARC", p.PrnNiji2, "##0.00");
  // The allowable value appears twice on this form, as qa and as RCqa. Both come from PrnSiji,
  // which is also the limit of the verdict.
  pen.Num("RCqa", p.PrnSiji, "##0", "###0");
  pen.Num("q", p.PrnQ, "##0", "###0");
  GraVerdict(pen, 1, p.PrnQ, p.PrnSiji);
  pen.EndSheet();
}

void PrintSectionForce(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("G131");
  pen.Text("節", pen.Counter());
  TdFields(pen);
  pen.Num1("L", p.PrnL1, "#0.000");
  // The load and the forces come from index 0, the only one in use once PrintReport has set
  // PrnBuntan to 1.
  pen.Num("w", p.PrnW[0], "##0.000", "###0.00");
  pen.Num1("n", p.PrnZivovN, "#0.000");
  pen.Num("MmaxRC", p.PrnMmax[0], "##0.000", "###0.00");
  pen.Num("SmaxRC", p.PrnSmax[0], "##0.000", "###0.00");
  pen.EndSheet();
}

void PrintTensioning(Pen& pen) {
  const auto& p = pen.P();
  auto& st = pen.S();
  pen.Open("G15");
  pen.o.Text("節_1", pen.Counter(), W::One);
  // The page spans two chapters: its first heading still has the number PrintReport left, and the
  // other two are taken after this step.
  ++st.Chapter;
  pen.o.Text("節_2", pen.Counter(), W::One);
  pen.o.Text("節_3", pen.Counter(), W::One);
  TdFields(pen);
  // q20 is the limit that qt is checked against further down, so both use the same whole-number
  // format.
  pen.Num("q20", p.PrnZivov1, "##0", "###0");
  pen.Text("ベースプレート", p.PrnBasePlateName);
  pen.Text("下部敷板", p.PrnSillPlateName);
  pen.Num1("u", p.PrnZivovU, "0.000");
  pen.Num1("Asp", p.PrnZivovAsp, "0.000");
  // The printer's field names are full-width, the Word template's ASCII.
  pen.o.Num("％", p.PrnGTLX, "##0", "##0", W::Both, "##0", "%");
  pen.o.Num("％／100", p.PrnGTLX / 100, "0.00", "0.00", W::Both, "0.00", "%/100");
  // Tt is tf to two decimals as Td is: whole tf (25.5 printed 26) would put
  // qt = Tt / Asp and wt = Tt / u beside figures that do not give them.
  pen.Num("Tt", p.PrnGTL, "##0.00", "###0.0");
  pen.Num("qt", p.PrnZivov0, "##0", "###0");
  GraVerdict(pen, 1, p.PrnZivov0, p.PrnZivov1);
  pen.Num("wt", p.PrnZivovWt, "##0.000", "###0.00");
  pen.EndSheet();
}

void PrintBasePlate(Pen& pen) {
  const auto& p = pen.P();
  auto& st = pen.S();
  pen.Open("G162");
  pen.o.Text("節_1", pen.Counter(), W::One);
  // The first heading continues the chapter that the tensioning page opened, and the second starts
  // a new one.
  ++st.Chapter;
  pen.o.Text("節_2", pen.Counter(), W::One);
  pen.Num("wt", p.PrnZivovWt, "##0.000", "###0.00");
  pen.Num1("j", p.PrnZivovJ, "0.000");
  // The plate's side and thickness in cm or mm, in both twins by the system;
  // so the forces and stresses of its formulas, with the decimals the design
  // holds them to (a gravitational Mmax of 0.319 printed 0.32 would give
  // 300.0 beside σs1 = 299.1).
  const bool grav = pen.Gravity();
  pen.Num("Mmaxsp", p.PrnZivovMmax, "##0.000", "###0.00", grav ? "##0.000" : "");
  pen.Num("Smaxsp", p.PrnZivovSmax, "##0.000", "###0.00", grav ? "##0.000" : "");
  // tf·m x 10⁵ over cm³ gives kgf/cm², kN·m x 10⁶ over mm³ N/mm².
  pen.Text("べき乗", grav ? "５" : "６", grav ? "5" : "6");
  const std::string f = grav ? "##0.0" : "####0";
  // The factor turns m into cm or mm to match the format chosen above. A thickness of 0.025 prints
  // as 2.5 gravitationally and as 25 in SI.
  const double k = grav ? 100 : 1000;
  pen.o.Num("u", p.PrnZivovU * k, f, f, W::Both, f);
  pen.o.Num("t", p.PrnZivovT * k, f, f, W::Both, f);
  pen.Num("σs1", p.PrnZivovSigmaS, "####0.0", "###0.0");
  pen.Num("σsa1", p.PrnGSigmaSa, "###0", "##0.0");
  GraVerdict(pen, 1, p.PrnZivovSigmaS, p.PrnGSigmaSa);
  pen.Num("τs1", p.PrnZivovTauS, "####0.0", "###0.00", grav ? "####0.0" : "");
  pen.Num("τsa1", p.PrnGTauSa, "###0", "##0.0");
  // The form holds two verdicts: number 1 belongs to σs1 and number 2 to τs1, each against its own
  // allowable value.
  GraVerdict(pen, 2, p.PrnZivovTauS, p.PrnGTauSa);
  // The last page: no page break after it.
  pen.Draw();
}

}  // namespace basGra
