// The steel pedestal report: the design conditions with the pedestal figure,
// the pedestal's forces and least heights, then the bearing plate under the
// chosen plate model (the anchor association's shear and bending check, the
// distributed-load model or the concentrated-load model).
#include "reaction/wale/report/basPrnHara.h"

namespace basPrnHara {

namespace {

// The Word operation is left to the caller because the forms differ: the conditions, height and
// shear sheets pass W::All, the bending sheet and the plate model sheets W::One.
void Chapter(HaraOut& o, int n, W op) { o.Text("節", ChapterText(n, o.IsWord()), op); }

// Carries what the page routines share, so that each allowable stress, the load component and the
// period text are picked once. The first two members are references, so the input must outlive
// this object. It is filled by position, and a reordered member needs the initializer in
// PrintPedestalReport reordered too.
struct PedestalValues {
  const typHanInf& h;
  const walecalc::DaizaResults& r;
  float sigmaSa, tauSa;
  double tdx;
  std::string period;
};

void ConditionsPage(const HaraInput& in, HaraOut& o, const PedestalValues& v, int chapter) {
  const typHanInf& h = v.h;
  o.Page("KD_1");
  Chapter(o, chapter, W::All);
  o.Num("Td", h.KH_Td, "######0", "#####.0", W::One, "###0.0");
  o.Num("Tdx", v.tdx, "##0.000", "#####.#0", W::One, "#####0.00");
  o.Num("α", h.KH_alfa, "##0.00 ", "##0.0  ", W::One, "##0.0");
  o.Text("期間", v.period);
  o.Num("τsa", v.tauSa, "###0", "###0.0", W::One, "###0.0");
  o.Num("σsa", v.sigmaSa, "###0", "##0.0", W::One, "##0.0");
  o.Num("t1", h.KD_t1, "###0.0", "###0", W::One, "###0");
  o.Num("a", h.KD_a, "###0.0", "###0", W::One, "###0");
  o.Num("b", h.KD_b, "###0.0", "###0", W::One, "###0");
  // The span is not stored but summed from its two parts, in double; 150 and 250 print as 400.
  // HeightPage repeats the sum, and both pages must show the same length.
  const double l = static_cast<double>(h.KD_a) + static_cast<double>(h.KD_b);
  o.Num("l", l, "###0.0", "###0", W::One, "###0");
  o.Picture("DaizaZu", FigureFile(in, h.KH_Kouzai == 0 ? "DaizaH.emf" : "DaizaMizo.emf"), 60, 90);
  o.PrinterEnd(true);
}

// Sets the calculated least heights (ans1 to ans3) beside the chosen heights h1 to h3. No
// comparison is made here and no verdict is printed.
void HeightPage(HaraOut& o, const PedestalValues& v, int chapter) {
  const typHanInf& h = v.h;
  const walecalc::DaizaResults& r = v.r;
  // In this file a page routine ends the Word page of the one before it, not its own.
  // ConditionsPage therefore has no such call, and a page added in between has to follow the same
  // pattern.
  o.WordPageEnd();
  o.Page("KD_2");
  Chapter(o, chapter, W::All);
  o.Num("a", h.KD_a, "###0.0", "###0", W::All, "###0");
  o.Num("b", h.KD_b, "###0.0", "###0", W::All, "###0");
  const double l = static_cast<double>(h.KD_a) + static_cast<double>(h.KD_b);
  o.Num("l", l, "###0.0", "###0", W::All, "###0");
  o.Num("tdx", v.tdx, "##0.000", "###0.00", W::All, "###0.00");
  o.Num("Mmax", static_cast<double>(r.M), "######0.0", "######0", W::All, "######0");
  o.Num("SA", r.RA, "####0.0", "######0", W::All, "######0");
  o.Num("SB", r.RB, "####0.0", "######0", W::All, "######0");
  o.Num("t1", h.KD_t1, "###0.0", "####0", W::All, "####0");
  o.Num("τsa", v.tauSa, "###0", "##0.0", W::All, "##0.0");
  o.Num("σsa", v.sigmaSa, "###0", "##0.0", W::All, "##0.0");
  o.Num("ans1", r.h1Min, "##0.00", "###0.0", W::One, "###0.0");
  o.Num("ans2", r.h2Min, "##0.00", "###0.0", W::One, "###0.0");
  o.Num("ans3", r.h3Min, "##0.00", "###0.0", W::One, "###0.0");
  o.Num("h1", h.KD_h1, "##0.00", "###0.0", W::One, "###0.0");
  o.Num("h2", h.KD_h2, "##0.00", "###0.0", W::One, "###0.0");
  o.Num("h3", h.KD_h3, "##0.00", "###0.0", W::One, "###0.0");
  o.PrinterEnd(true);
}

// The anchor association's model: the shear and then the bending of the
// bearing plate, each on its sheet with its continuation for X > 0 or X <= 0.
void AssociationPages(HaraOut& o, const PedestalValues& v, int chapter) {
  const typHanInf& h = v.h;
  const walecalc::DaizaResults& r = v.r;
  // One flag steers both the shear and the bending sheet, so they cannot disagree on whether the
  // plate is loaded. X = 0 counts as unloaded.
  const bool xPositive = r.X > 0;
  o.WordPageEnd();
  o.Page("KD_3");
  Chapter(o, chapter, W::All);
  o.Num("td1", h.KH_Td, "######0", "###0.0", W::One, "###0.0");
  o.Num("τsa", v.tauSa, "###0", "##0.0", W::All, "###0.0");
  o.Text("期間", v.period);
  o.Num("G", h.KD_G, "###0.0", "0", W::All, "####0");
  o.Num("Dr", h.KD_Dr, "###0.0", "0", W::All, "####0");
  // These two go to the printer's main form only; for Word, X is written in either continuation
  // below and bes in the one for X > 0.
  if (!o.IsWord()) {
    o.Num("X", r.X, "##0.00", "###0.0", W::One, "###0.0");
    o.Num("bes", r.uMin1, "##0.00", "###0.0", W::One, "###0.0");
  }
  o.ScriptL("エル");
  // The sheet stays open for the continuation form, which is opened with true; the
  // PrinterEnd(true) after the branch completes it.
  o.PrinterEnd(false);
  if (xPositive) {
    // The effective length l is the smaller of the two lengths, and the mark follows the same
    // test. With ShearLen1 = 300 and ShearLen2 = 400, l is 300 with "＞"; with the values swapped,
    // l is again 300 but with "＜". For equal lengths l is the same whichever branch is taken.
    const bool longer = r.ShearLen2 > r.ShearLen1;
    o.Page("KD_3_1", true);
    o.Num("G", h.KD_G, "###0.0", "0", W::All, "####0");
    o.Num("Dr", h.KD_Dr, "###0.0", "0", W::All, "####0");
    o.Num("X", r.X, "##0.00", "###0.0", W::All, "###0.0");
    o.Num("bes", r.uMin1, "##0.00", "###0.0", W::All, "###0.0");
    // The last argument names the field for Word where it differs from the printer's; the X’ field
    // of the bending sheet does the same.
    o.Num("2・bes_1", r.ShearLen1, "##0.0", "###0", W::One, "###0", "2・bes");
    o.Num("lr", r.ShearLen2, "##0.0", "###0", W::All, "###0");
    o.Num("l", longer ? r.ShearLen1 : r.ShearLen2, "##0.0", "###0", W::All, "###0");
    o.Text("比較", longer ? "＞" : "＜");
    o.Num("td2", h.KH_Td, "##0.00", "###0.0", W::One, "###0.0");
    o.Num("t2", r.t2Shear, "##0.00", "###0.0", W::One, "###0.0");
    o.Num("τsa", v.tauSa, "###0", "##0.0", W::All, "###0.0");
    o.ScriptL("エル");
  } else {
    o.Page("KD_3_2", true);
    o.Num("G", h.KD_G, "###0.0", "0", W::All, "####0");
    o.Num("X", r.X, "##0.00", "###0.0", W::All, "###0.0");
    o.Num("Dr", h.KD_Dr, "###0.0", "0", W::All, "####0");
    // With no shear there is no required thickness to show, so a sentence stating that takes the
    // place of the t2 result.
    o.Text("Comment", "X≦0より、せん断力は発生しない。");
  }
  o.PrinterEnd(true);

  o.WordPageEnd();
  o.Page("KD_4");
  Chapter(o, chapter, W::One);
  o.Num("td1", h.KH_Td, "######0", "###0.0", W::One, "###0.0");
  o.Num("σsa", v.sigmaSa, "###0", "###0.0", W::All, "###0.0");
  o.Text("期間", v.period);
  o.Num("Dr", h.KD_Dr, "###0.0", "##0  ", W::All, "####0");
  o.Num("d", h.KD_D, "##0.0", "##0  ", W::All, "####0");
  o.ScriptL("エル");
  o.PrinterEnd(false);
  // Same split as on the shear sheet, this time for the bending thickness.
  if (xPositive) {
    o.Page("KD_4_1", true);
    o.Num("Dr", h.KD_Dr, "###0.0", "####0", W::All, "####0");
    o.Num("d", h.KD_D, "##0.0", "####0", W::All, "####0");
    o.Num("u", r.uMin2, "##0.00", "###0.0", W::One, "###0.0");
    o.Num("X’", r.HalfG, "##0.00", "###0.0", W::All, "###0.0", "X'");
    o.Num("G", h.KD_G, "##0.0", "###0", W::All, "###0");
    o.Num("beM", r.bNet, "##0.00", "###0.0", W::All, "###0.0");
    o.Num("X", r.X, "##0.00", "###0.0", W::All, "###0.0");
    o.Num("Mmax", r.PlateM, "###0.0", "#########0", W::All, "####0");
    o.Num("td2", h.KH_Td, "##0.00", "###0.0", W::One, "###0.0");
    o.Num("t2", r.t2Bend, "##0.00", "###0.0", W::All, "###0.0");
    // The chosen side length and thickness, printed next to the required t2Bend for the reader to
    // compare; this sheet gives no verdict.
    o.Num("辺長", h.KD_u, "##0.0", "###0", W::One, "###0");
    o.Num("厚さ", h.KD_t2, "##0.0", "###0", W::One, "###0");
    o.Num("σsa", v.sigmaSa, "###0", "###0.0", W::All, "###0.0");
  } else {
    o.Page("KD_4_2", true);
    o.Text("Comment", "X≦0より、曲げモーメントは発生しない。");
  }
  o.PrinterEnd(true);
}

// The plate check of the distributed-load and the concentrated-load models.
void PlateCheckPage(HaraOut& o, const PedestalValues& v, int chapter, bool distributed) {
  // Serves both load models: they differ in the form and in the load fields, while moment, shear,
  // section values and stresses come from the same result members, which must already hold the
  // values of the model being printed.
  const typHanInf& h = v.h;
  const walecalc::DaizaResults& r = v.r;
  o.WordPageEnd();
  o.Page(distributed ? "KD_Toubunpu4" : "KD_Syutyu4");
  Chapter(o, chapter, W::One);
  if (distributed) {
    o.Num("w", r.q, "", "##0.0", W::One, "##0.0");
    o.Num("B", r.qLen, "", "###0", W::One, "###0");
  } else {
    o.Num("Td", h.KH_Td, "", "###0.0", W::One, "###0.0");
  }
  o.Num("G", h.KD_G, "", "###0", W::One, "###0");
  o.Num("M", r.PM, "", "###0", W::One, "###0");
  o.Num("S", r.PS, "", "###0", W::One, "###0");
  o.Num("u", h.KD_u, "", "###0", W::One, "###0");
  o.Num("t2", h.KD_t2, "", "###0", W::One, "###0");
  o.Num("A", r.PA, "", "###0", W::One, "###0");
  o.Num("Z", r.PZ, "", "###0", W::One, "###0");
  o.Num("Sigmas", r.PSigma, "", "##0.0", W::One, "##0.0");
  o.Num("Taus", r.PTau, "", "##0.0", W::One, "##0.0");
  // The plate passes at its allowable value.
  const bool sigmaOk = r.PSigma <= v.sigmaSa, tauOk = r.PTau <= v.tauSa;
  o.Text("Fugouσ", sigmaOk ? "≦" : "＞");
  o.Text("Hanteiσ", sigmaOk ? "OK" : "OUT");
  o.Text("Fugouτ", tauOk ? "≦" : "＞");
  o.Text("Hanteiτ", tauOk ? "OK" : "OUT");
  o.Num("σsa", v.sigmaSa, "", "##0.0", W::One, "##0.0");
  o.Num("τsa", v.tauSa, "", "##0.0", W::One, "##0.0");
  o.PrinterEnd(true);
}

void DistributedPages(const HaraInput& in, HaraOut& o, const PedestalValues& v, int chapter) {
  const typHanInf& h = v.h;
  const walecalc::DaizaResults& r = v.r;
  // The load spreads over the whole of G once uDash reaches it: uDash = 300 with G = 250 gives the
  // B=G figure, uDash = 200 the B=u' figure. Equality counts as the whole length. The same flag
  // picks the Word picture and the printer page, so both outputs show the same case.
  const bool wholeG = h.KD_uDash >= h.KD_G;
  o.WordPageEnd();
  o.Page("KD_Toubunpu3");
  Chapter(o, chapter, W::One);
  o.Num("Td", h.KH_Td, "", "###0.0", W::One, "###0.0");
  o.Num("σsa", v.sigmaSa, "", "##0.0", W::One, "##0.0");
  o.Num("τsa", v.tauSa, "", "##0.0", W::One, "##0.0");
  o.Text("期間", v.period);
  o.Num("uDash", h.KD_uDash, "", "###0", W::One, "###0");
  o.Num("u", h.KD_u, "", "###0", W::One, "###0");
  o.Num("t2", h.KD_t2, "", "###0", W::One, "###0");
  o.Num("G", h.KD_G, "", "####0", W::One, "####0");
  o.Num("w", r.q, "", "##0.0", W::One, "##0.0");
  o.Num("B", r.qLen, "", "###0", W::One, "###0");
  if (o.IsWord()) o.Picture("Image", FigureFile(in, wholeG ? "B=G.emf" : "B=u'.emf"), 31, 47);
  o.PrinterEnd(false);
  // The printer's figure of the loaded length is a page of the same form.
  o.PrinterSubPage("KD_Toubunpu3", wholeG ? 2 : 3);
  o.PrinterEnd(true);
  // The check continues the chapter opened on this page, so the number is passed on unchanged.
  PlateCheckPage(o, v, chapter, true);
}

// Needs neither uDash nor a loaded length, since the force is taken as Td itself, and so there is
// no figure to choose and no need for the report input.
void ConcentratedPages(HaraOut& o, const PedestalValues& v, int chapter) {
  const typHanInf& h = v.h;
  o.WordPageEnd();
  o.Page("KD_Syutyu3");
  Chapter(o, chapter, W::One);
  o.Num("Td", h.KH_Td, "", "###0.0", W::One, "###0.0");
  o.Num("σsa", v.sigmaSa, "", "##0.0", W::One, "##0.0");
  o.Num("τsa", v.tauSa, "", "##0.0", W::One, "##0.0");
  o.Text("期間", v.period);
  o.Num("u", h.KD_u, "", "###0", W::One, "###0");
  o.Num("t2", h.KD_t2, "", "###0", W::One, "###0");
  o.Num("G", h.KD_G, "", "####0", W::One, "####0");
  o.PrinterEnd(true);
  PlateCheckPage(o, v, chapter, false);
}

}  // namespace

// Prints the conditions and heights in one chapter and the bearing plate in the next: 7 and 8
// after the other reports, 1 and 2 when printed alone. The allowable stresses come from the
// bracket state Br, not from the pedestal results, so that state must be filled even when no
// bracket report is wanted.
void PrintPedestalReport(const HaraInput& in, HaraOut& o) {
  const typHanInf& h = in.H();
  const PedestalValues v{h,
                         in.wale->KD,
                         in.wale->Br.SigmaSa,
                         in.wale->Br.TauSa,
                         static_cast<double>(in.R().TdComp[0]),
                         h.KH_Kyoyou == 0 ? "(長期)" : "(短期)"};
  int chapter = 7;
  if (in.reportKind == 4) {
    chapter = 1;
    o.Restart();
  }
  ConditionsPage(in, o, v, chapter);
  HeightPage(o, v, chapter);
  // A model outside 0 to 2 ends the report after the two common pages, before a chapter number is
  // used up for the plate.
  const int16_t model = h.KD_CalcType;
  if (model < 0 || model > 2) return;
  ++chapter;
  if (model == 0) AssociationPages(o, v, chapter);
  else if (model == 1) DistributedPages(in, o, v, chapter);
  else ConcentratedPages(o, v, chapter);
}

}  // namespace basPrnHara
