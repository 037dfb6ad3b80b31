// The bracket calculation report: for the upper and then the lower bracket
// its conditions, loads and member check and, for angle brackets, the
// tension of the upper chord and the buckling of the diagonal; then the weld
// of the lower bracket.
#include "platform/vb/vb.h"
#include "reaction/wale/report/basPrnHara.h"

namespace basPrnHara {

// Converts digit by digit: each full-width digit takes several bytes, so the table holds strings
// rather than chars, and any character that is not a digit, such as a minus sign, passes through
// unchanged. With n = 12 the printer gets "１２" and Word gets "12".
std::string ChapterText(int n, bool word) {
  const std::string plain = std::to_string(n);
  if (word) return plain;
  static const char* digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string s;
  for (char c : plain) s += c >= '0' && c <= '9' ? digits[c - '0'] : std::string(1, c);
  return s;
}

namespace {

// Strict member verdicts: below the allowable value passes.
void Strict(HaraOut& o, const std::string& mark, const std::string& ok, double s, double a) {
  // The mark and the verdict repeat the same comparison and must stay in step. A stress equal to
  // its allowable value gives "≧" and "OUT", unlike the weld check below, which accepts equality.
  o.Text(mark, s < a ? "<" : "≧");
  o.Text(ok, s < a ? "OK" : "OUT");
}

void Chapter(HaraOut& o, int n) { o.Text("節", ChapterText(n, o.IsWord())); }

// Narrowing to float before the conversion keeps the text to single-precision digits.
std::string General(double v) { return vb::CStr(static_cast<float>(v)); }

// Prints all sheets of one bracket, b = 0 for the upper and 1 for the lower. The chapter counter
// belongs to the caller and goes up once per call, on the conditions sheet; the later sheets
// repeat that number.
void BracketPages(const HaraInput& in, HaraOut& o, int b, int& chapter) {
  const typHanInf& h = in.H();
  const walecalc::BracketState& br = in.wale->Br;
  const hancalc::BracketState& ld = br.load;
  const walecalc::WaleResult& r = in.R();
  const bool plate = h.BR_KouzaiType != 0;
  // The calculated arrays count from 0 but the input record's BR_ arrays are read from 1, hence k
  // + 1 on those. For the lower bracket, AnchorLoad[1] goes with BR_AB[2].
  const size_t k = static_cast<size_t>(b);
  // conditions
  o.Page(plate ? "B161PL" : "B161");
  if (plate) {
    o.Num1("t", h.BR_PLt[k + 1], "0   ", W::One, "0   ");
    o.Num1("Z", br.PlateZ[k], "0 ", W::One, "0 ");
    o.Num1("A", br.PlateA[k], "0 ", W::One, "0 ");
  } else {
    o.Num1("θ", br.Angle[k], "##0.0 ", W::One, "##0.0 ");
  }
  Chapter(o, ++chapter);
  o.Text("Jyouge", b == 0 ? "上部" : "下部");
  o.Num1("Ritu", h.BR_Futanritu[k + 1], "##0", W::One, "##0");
  o.Num("Td", h.KH_Td, "", "###0.0 ", W::One, "###0.0  ");
  o.Num1("α", h.KH_alfa, "##0.0 ", W::One, "##0.0 ");
  o.Num1("Pov", br.AnchorLoad[k], "##0.00", W::One, "##0.00");
  o.Num1("l", h.KH_l, "##0.00", W::One, "##0.00");
  o.Text("Haraokoshi", h.KH_Kouzai == 0 ? "H" : "[");
  o.Num1("H", r.H, "##0", W::One, "##0");
  o.Num1("B", r.B, "##0", W::One, "##0");
  o.Num1("t1", r.t1, "#0.0", W::One, "#0.0");
  o.Num1("t2", r.t2, "#0.0", W::One, "#0.0");
  o.Num("W", r.W, "###0.0", "##0.00", W::One, "##0.00");
  o.Num1("L1", br.SecH[k], "0", W::One, "0");
  o.Num1("L2", br.SecB[k], "0", W::One, "0");
  o.Num1("L3", br.Sect[k], "0", W::One, "0");
  o.Num1("AB", h.BR_AB[k + 1], "###0   ", W::One, "###0   ");
  o.Num1("JyuutenAtu", h.BR_W[k + 1], "###0   ", W::One, "###0   ");
  o.Num1("DB1", ld.eD[k], "###0   ", W::One, "###0   ");
  o.Num1("DB2", ld.eA[k], "###0   ", W::One, "###0   ");
  o.Num1("BC", h.BR_BC[k + 1], "###0   ", W::One, "###0   ");
  // The file name is built from bracket type, wale section and BR_DB1Type: a plate bracket on a
  // channel wale with type 0 gives "PL溝1.emf", an angle bracket on an H wale with any other type
  // gives "H2.emf".
  const std::string fig = std::string(plate ? "PL" : "") + (h.KH_Kouzai != 0 ? "溝" : "H") +
                          (h.BR_DB1Type == 0 ? "1" : "2") + ".emf";
  o.Picture("Image", FigureFile(in, fig), 0, 0);
  o.ScriptL("エル");
  o.PrinterEnd(true);
  o.WordPageEnd();
  // loads
  o.Page(h.KH_Sayou != 0 ? "B162ComS" : "B162ComT");
  // ldash is written under the same condition that picks the B162ComS form, so the two tests must
  // change together.
  if (h.KH_Sayou != 0) o.Num1("ldash", h.KH_YoyuuNaga, "#0.00", W::One, "#0.00");
  Chapter(o, chapter);
  o.Num1("l", h.KH_l, "0.00", W::One, "0.00");
  o.Num1("Wdash", ld.W[k], "0.0000", W::One, "0.0000");
  o.Num1("w", r.W, "0.00", W::One, "0.00");
  o.Num1("Pov", br.AnchorLoad[k], "0.00", W::One, "0.00");
  o.Num1("N1", ld.PD[k], "0.0", W::One, "0.0");
  o.Num1("N2", ld.PA[k], "0.0", W::One, "0.0");
  o.Num1("NB1", h.BR_NB1, "#0", W::One, "#0");
  o.Num1("NB2", h.BR_NB2, "#0", W::One, "#0");
  o.ScriptL("エル");
  // The false pairs with the true given to the next Page call: the member check continues this
  // sheet, and the PrinterEnd(true) after the branch finishes it.
  o.PrinterEnd(false);
  // member check, on the same sheet
  if (plate) {
    o.Page("B162PL", true);
    Chapter(o, chapter);
    o.Num1("N1", ld.PD[k], "0.0", W::One, "0.0");
    o.Num1("N2", ld.PA[k], "0.0", W::One, "0.0");
    o.Num1("DB1", ld.eD[k], "#0", W::One, "#0");
    o.Num1("DB2", ld.eA[k], "#0", W::One, "#0");
    o.Num1("M", br.PlateM[k], "0", W::One, "0");
    o.Num1("S", br.PlateS[k], "0.0", W::One, "0.0");
    o.Num1("Z", br.PlateZ[k], "0", W::One, "0");
    o.Num1("A", br.PlateA[k], "0", W::One, "0");
    o.Num1("σ", br.PlateSigma[k], "0.0", W::One, "0.0");
    o.Num1("τ", br.PlateTau[k], "0.0", W::One, "0.0");
    o.Num1("σsa", br.SigmaSa, "0.0", W::One, "0.0");
    o.Num1("τsa", br.TauSa, "0.0", W::One, "0.0");
    // Bending and shear get separate verdicts, so one may read OK while the other reads OUT.
    Strict(o, "σFugou", "σOK", br.PlateSigma[k], br.SigmaSa);
    Strict(o, "τFugou", "τOK", br.PlateTau[k], br.TauSa);
  } else {
    o.Page("B162RA", true);
    o.Num1("N1", ld.PD[k], "0.0", W::One, "0.0");
    o.Num1("N2", ld.PA[k], "0.0", W::One, "0.0");
    o.Num1("RA", br.ForceV[k], "0.0", W::One, "0.0");
    o.Num1("θ", br.Angle[k], "#0.0", W::One, "#0.0");
    o.Num1("DB1", ld.eD[k], "#0", W::One, "#0");
    o.Num1("DB2", ld.eA[k], "#0", W::One, "#0");
    o.Num1("AB", h.BR_AB[k + 1], "#0", W::One, "#0");
    o.Num1("NAB", br.ForceChord[k], "0.0", W::One, "0.0");
    o.Num1("NAC", br.ForceDiag[k], "0.0", W::One, "0.0");
  }
  o.PrinterEnd(true);
  o.WordPageEnd();
  // Plate brackets have no chord or diagonal to check. The chapter has already been advanced, so
  // leaving here does not disturb the numbering of what follows.
  if (plate) return;
  // tension of the upper chord, then the buckling of the diagonal on its sheet
  o.Page("B163Com");
  Chapter(o, chapter);
  o.Num1("L1", br.SecH[k], "0", W::One, "0");
  o.Num1("L2", br.SecB[k], "0", W::One, "0");
  o.Num1("L3", br.Sect[k], "0", W::One, "0");
  o.Num1("σ", br.SigmaChord[k], "0.0", W::One, "0.0");
  o.Num1("σsa", br.ChordSigmaSa, "0.0", W::One, "0.0");
  Strict(o, "Fugou", "OK", br.SigmaChord[k], br.ChordSigmaSa);
  o.Num1("As", br.SecA[k], "####0.0", W::One, "####0.0");
  o.Num1("l", br.DiagLen[k], "0", W::One, "0");
  o.Num1("ix", br.SecIx[k], "##0.0", W::One, "##0.0");
  o.Num1("NAB", br.ForceChord[k], "0.0", W::One, "0.0");
  o.Num1("AB", h.BR_AB[k + 1], "#0", W::One, "#0");
  o.Num1("θ", br.Angle[k], "#0.0", W::One, "#0.0");
  o.Num1("Hosonagahi", br.Lambda[k], "##0.0", W::One, "##0.0");
  o.ScriptL("エル");
  o.PrinterEnd(false);
  const float lambda = br.Lambda[k];
  // The slenderness picks the buckling form, with both limits belonging to the lower range: 18
  // prints B163_1, 18.5 and 92 print B163_2, 93 prints B163_3.
  o.Page(lambda <= 18 ? "B163_1" : lambda <= 92 ? "B163_2" : "B163_3", true);
  // Repeats the range of B163_2, the one form that is given the base stress; a changed limit has
  // to be changed in both lines.
  if (lambda > 18 && lambda <= 92) o.Num1("Kyoyou", in.ss400SigmaLong, "0.0", W::One, "0.0");
  o.Num1("Baseσsa", br.SigmaCaL[k], "0.0", W::One, "0.0");
  o.Num1("NAC", br.ForceDiag[k], "0.0", W::One, "0.0");
  o.Num1("As", br.SecA[k], "####0.0", W::One, "####0.0");
  o.Num1("σ", br.SigmaDiag[k], "0.0", W::One, "0.0");
  o.Num1("σsa", br.SigmaCa[k], "0.0", W::One, "0.0");
  Strict(o, "Fugou", "OK", br.SigmaDiag[k], br.SigmaCa[k]);
  // The factor 1.5 appears here as wording only; the value printed with it is read from SigmaCaS
  // as already calculated.
  if (h.KH_Kyoyou == 1) {
    o.Text("Tanki", "短期のため1.5倍すると");
    o.Text("Tanki_Sigma", "σ");
    o.Text("Tanki_sa", "sa");
    o.Text("Tanki_Equal", "=");
    o.Num1("Tankiσsa", br.SigmaCaS[k], "0.0", W::One, "0.0");
    // The unit is written in pieces so that the 2 can stand apart as an exponent. The printer text
    // leaves a gap for it before the bracket, while Word gets "(N/mm", "2" and ")" as three
    // fields.
    o.Text("Tanki_Tani", "(N/mm )", W::One, {}, "(N/mm");
    o.Text("Tanki_Jijyou", "2");
    if (o.IsWord()) o.Text("Tanki_TaniEnd", ")");
  }
  o.ScriptL("エル");
  o.PrinterEnd(true);
  o.WordPageEnd();
}

// Uses index 1 of the load arrays, the lower bracket, and prints under that bracket's chapter
// without advancing it.
void WeldPage(const HaraInput& in, HaraOut& o, int chapter) {
  const typHanInf& h = in.H();
  const walecalc::BracketState& br = in.wale->Br;
  const hancalc::BracketState& ld = br.load;
  const bool word = o.IsWord();
  const bool both = h.BR_typYousetsu != 0;
  o.Page(h.BR_SyousaType != 0 ? "B151_2" : "B151");
  Chapter(o, chapter);
  o.Picture("Image", FigureFile(in, both ? "両方.emf" : "片方.emf"), 0, 0);
  o.Num1("Kyaku", h.BR_Kyokutyou, "0", W::One, "###0");
  o.Num("Nodoatu", br.NodoAtu, "", "0", W::One, "0");
  o.Text("片両", both ? "両側" : "片側");
  o.Text("Ryou1", both ? (word ? "・2" : " ・ 2") : "");
  o.Text("Ryou2", both ? (word ? "×2" : "× 2") : "");
  o.Text("応力タイプ", h.KH_Kyoyou == 0 ? "長期" : "短期");
  o.Num("Ta", br.TauA, "", "###0.0", W::One, "###0.0");
  o.Num1("Taua", ld.TauA, "0.0", W::Both, "0.0");
  o.Num1("比率", h.BR_TdKeiSuu, "0.0", W::One, "0.0");
  o.Num1("比率100", static_cast<double>(h.BR_TdKeiSuu) * 100, "##0", W::One, "##0");
  o.Text("BC", General(h.BR_InputYousetsu));
  o.Text("Zdash", General(ld.Z));
  o.Text("Adash", General(ld.A));
  // The loads are rounded to one decimal for the formula texts, while M and S are printed as
  // stored. Loads 12.34 and 4.56 at distances 150 and 300 show in Word as "12.3×150＋4.6×300", so
  // working the printed formula by hand can differ slightly from M.
  const std::string n1 = vb::Format(ld.PD[1], "0.0"), n2 = vb::Format(ld.PA[1], "0.0");
  o.Text("Shiki_M", word ? n1 + "×" + General(ld.eD[1]) + "＋" + n2 + "×" + General(ld.eA[1])
                         : n1 + " × " + General(ld.eD[1]) + " + " + n2 + " × " + General(ld.eA[1]));
  o.Text("M", General(ld.M));
  o.Text("Shiki_S", word ? n1 + "＋" + n2 : n1 + " + " + n2);
  o.Text("S", General(ld.S));
  o.Num1("Taub", ld.Sigma, "###0.00", W::One, "###0.00");
  o.Num1("Taus", ld.Tau, "###0.00", W::Both, "###0.00");
  o.Num1("Tau", ld.SigmaC, "###0.00", W::One, "###0.00");
  // BR_SyousaType picks the judged stress along with the form. The field names do not follow the
  // members: "Taus" shows ld.Tau and "Tau" shows ld.SigmaC.
  const double tau = h.BR_SyousaType != 0 ? ld.Tau : ld.SigmaC;
  const bool ok = tau <= ld.TauA;
  o.Text("Fugou", ok ? "≦" : "＞");
  o.Text("Hantei", ok ? "OK" : "OUT");
  o.PrinterEnd(true);
}

}  // namespace

// BracketPages increments before printing, so a start of 4 gives chapters 5 and 6, and a start of
// 0 gives 1 and 2. The weld page must come last because it takes the number left by the lower
// bracket. Restart is called just for the report printed alone; otherwise the numbering carries on
// from the preceding reports.
void PrintBracketReport(const HaraInput& in, HaraOut& o) {
  int chapter = 4;
  if (in.reportKind == 2) {
    chapter = 0;
    o.Restart();
  }
  BracketPages(in, o, 0, chapter);
  BracketPages(in, o, 1, chapter);
  WeldPage(in, o, chapter);
}

}  // namespace basPrnHara
