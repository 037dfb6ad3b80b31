// The steel-wale calculation report and list: title and conditions, load
// model and conditions, section, the moments and shears of the two members,
// the weak-axis forces, the two stress checks with the closing sentence; the
// list page of every listed section.
#include <algorithm>

#include "platform/vb/vb.h"
#include "platform/word/Word.h"
#include "reaction/report/PrnRtnDoc.h"
#include "reaction/wale/report/basPrnHara.h"

namespace basPrnHara {

// Passes the value through a Currency, which holds four decimals, so a Single loses its binary
// tail: 2.675f widens to 2.67499995 and comes back as 2.675. The comparisons of overhangs below
// depend on this.
double Round4(double v) { return vb::Currency::FromDouble(v).ToDouble(); }

// The data path may end in either slash or in none; a backslash is added only where one is
// lacking. An empty path stays empty, which leaves a path relative to the current folder.
std::string FigureFile(const HaraInput& in, const std::string& name) {
  std::string p = in.dataPath;
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  // The figures are delivered as PNG in place of the metafiles they are named by.
  std::string file = name;
  // Only the lower-case ending is swapped, so DaizaH2.emf becomes DaizaH2.png. A name in any other
  // form passes unchanged.
  if (file.size() > 4 && file.ends_with(".emf")) file.replace(file.size() - 4, 4, ".png");
  return p + "Form\\" + file;
}

// The overhangs are told apart at four decimals: the right one is held as
// entered (a Single) and the left one rounded, and 1.2 is 1.2f.
BendingVariant UpperBendingVariant(const typHanInf& h, double ll, double lr) {
  // Concentrated loads are settled before the span count is read, because under that load model
  // the count may still hold its unentered marker. The result is the page number, the height at
  // which the shear page starts on the same sheet, and the denominator of the bending formula.
  if (h.KH_Sayou != 0) return {"1", 16700, 0};
  ll = Round4(ll), lr = Round4(lr);
  // A count of 1 or less is treated as one span, and there the overhangs choose the page. The
  // denominator stays 0 because the bending page prints one from two spans upwards.
  if (h.KH_ln <= 1) {
    // This must come before the test for equality, since two overhangs of 0 are equal as well and
    // would be given page 4.
    if (ll == 0 && lr == 0) return {"3", 18000, 0};
    if (ll == lr) return {"4", 19700, 0};
    return {"5", 19500, 0};
  }
  if (h.KH_ln == 2) return {"1", 19500, 8};
  if (h.KH_ln == 3) return {"1", 19500, 10};
  // Four spans and more share the denominator 9.
  return {"1", 19500, 9};
}

// Gives the ending of the shear pages and of the lower bending page. It has to branch as
// UpperBendingVariant does: bending pages 3, 4 and 5 go with _2, _3 and _4, page 1 with _1 for
// several spans and with no ending for concentrated loads.
std::string PageSuffix(const typHanInf& h, double ll, double lr) {
  if (h.KH_Sayou != 0) return {};
  if (h.KH_ln >= 2) return "_1";
  ll = Round4(ll), lr = Round4(lr);
  if (ll == 0 && lr == 0) return "_2";
  if (ll == lr) return "_3";
  return "_4";
}

// The comparison is strict, so a stress equal to its allowable fails: 139.9 against 140 is OK, 140
// against 140 is OUT. The two marks are for the printer and for Word, in that order.
Verdict Judge(double s, double a) {
  if (s < a) return {"＜", "<", "OK", true};
  return {"≧", "≧", "OUT", false};
}

namespace {

// What every page of the routine reads, formed once.
struct WaleValues {
  bool dist = true;    // distributed load
  std::string P;       // "O" / "OS"
  std::string letter;  // "W" / "P"
  // Values rounds these to four decimals except lr and lB, which stay as entered. Code that
  // compares lr must therefore round it first.
  double Td = 0, l = 0, ll = 0, lr = 0, alfa = 0, lB = 0, n = 0, m = 0, c = 0;
  int ln = 0;
  // The larger and the smaller overhang, whichever side they are on; leftLonger remembers the side
  // for the subscripts.
  double la = 0, lb = 0;
  bool leftLonger = false;
};

WaleValues Values(const HaraInput& in) {
  const typHanInf& h = in.H();
  WaleValues v;
  v.dist = h.KH_Sayou == 0;
  v.P = v.dist ? "O" : "OS";
  v.letter = v.dist ? "W" : "P";
  v.Td = Round4(h.KH_Td);
  v.ln = h.KH_ln;
  v.l = Round4(h.KH_l);
  v.ll = Round4(h.KH_ll);
  // Under concentrated loads the right-hand length and lB come from the second conditions record,
  // while the left-hand length is read from the first in both models.
  v.lr = v.dist ? h.KH_lr : in.H2().KH_S_lr;
  v.alfa = Round4(h.KH_alfa);
  v.lB = v.dist ? h.KH_LB : in.H2().KH_S_LB;
  // Both distances are taken from the calculated result and not from the conditions, so they fit
  // the chosen section whether they were computed or entered.
  v.n = Round4(in.R().n);
  v.m = Round4(in.R().m);
  // A channel needs no allowance, so the conditions window lets it stay
  // unentered: none is then taken off, and the marker is no number to print.
  v.c = h.KH_Sabishiro == vb::kNotEnteredSng ? 0 : Round4(h.KH_Sabishiro);
  // The right side is rounded for this test because the left one already is: 1.3 held as a Single
  // is 1.29999995, and two equal overhangs of 1.3 would otherwise count as left longer. Equal
  // overhangs give false, so la is then the right one and "a" gets the r.
  v.leftLonger = v.ll > Round4(v.lr);
  v.la = v.leftLonger ? v.ll : v.lr;
  v.lb = v.leftLonger ? v.lr : v.ll;
  return v;
}

// The script-l mark into a field: drawn by the printer, the letter in Word.
void ScriptMark(HaraOut& o, const std::string& field) {
  if (o.IsWord()) o.Text(field, "l");
  else o.ScriptL(field);
}

// "a" and "b": which overhang la and lb are.
void SubscriptMarks(HaraOut& o, const WaleValues& v) {
  if (v.leftLonger) {
    ScriptMark(o, "a");
    o.Text("b", "ｒ", W::One, {}, "r");
  } else {
    o.Text("a", "ｒ", W::One, {}, "r");
    ScriptMark(o, "b");
  }
}

// Closes the printer's sheet and the Word page together. The bending pages do not use it, because
// their shear page still has to go on the same sheet.
void EndSheet(HaraOut& o) {
  o.PrinterEnd(true);
  o.WordPageEnd();
}

// Page 1: title, design conditions, section forces, section and stresses.
void FirstPage(const HaraInput& in, HaraOut& o, const WaleValues& v) {
  const typHanInf& h = in.H();
  const walecalc::WaleResult& r = in.R();
  const bool list = in.reportOrList == 2;
  // The page name is put together from the load model and the kind of output: O100_1 and OS100_1
  // for the report, OI100_1 and OSI100_1 for the list.
  o.Page(v.P + (list ? "I100_1" : "100_1"));
  if (list) o.Text("タイトル", "鋼製腹起こしの設計計算一覧表");
  o.Text("地区名", h.Chikumei);
  o.Text("側線名", h.Sokusenmei);
  o.Text("備考", h.Bikou);
  // Num takes the gravitational format first, then the SI one, and the Word format after them: 50
  // tf prints as "50.00 " and 100 kN as "100.0  ". Num1 has one printer format for both systems.
  // The trailing blanks belong to the printed text.
  o.Num("Td", v.Td, "##0.00 ", "###0.0  ", W::All, "###0.0");
  o.Text("荷重種別", v.dist ? "等分布荷重" : "集中荷重");
  o.Num1("ln", v.ln, "###    ", W::One, "###");
  o.Num1("l", v.l, "#0.00 ", W::One, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::One, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::One, "#0.00");
  o.Num("α", v.alfa, "##0.00", "##0.0 ", W::One, "##0.0");
  o.Num1("lB", v.lB, "#0.00", W::One, "#0.00");
  if (!list) {
    o.Num1("n", v.n, "###0   ", W::One, "###0");
    o.Num1("m", v.m, "###0   ", W::One, "###0");
  } else {
    // d3 is used when n and m are computed from the section. Where they were entered directly, a
    // dash stands in its place.
    if (h.KH_nmCalcType != 0) o.Text("d3", " -   ");
    else o.Num1("d3", h.KH_d3, "###0   ", W::One, "###0   ");
    o.Picture("Image", FigureFile(in, h.KH_Kouzai == 0 ? "IchiranH.emf" : "IchiranMizo.emf"), 0, 0);
  }
  o.Text("鋼材種別", h.KH_Kouzai == 0 ? "Ｈ" : "溝", W::One, {}, h.KH_Kouzai == 0 ? "H" : "溝");
  o.Num1("本数", 2, "###", W::One, "###");
  o.Num1("さびしろ", v.c, "#0.0 ", W::One, "#0.0");
  o.Text("期間", h.KH_Kyoyou == 0 ? "(長期)" : "(短期)");
  o.Num("σsa", r.SigmaSa, "####   ", "###0.0 ", W::All, "###0.0");
  // The printer's field and the Word tag can differ in a single full-width letter, so a second
  // name is passed for Word. A value sent to a name the template lacks is dropped silently, so
  // these spellings must not be evened out.
  o.Num("τｓa", r.TauSa, "####   ", "###0.0 ", W::All, "###0.0", "τsa");
  struct F {
    const char* name;
    const char* wname;
    double v;
  };
  // Index 0 is the upper wale and 1 the lower. The lower forces are offered twice, under their own
  // names and under the plain ones, and a form takes the names it carries.
  const F forces[] = {{"上部Mxmax", "上部Mxmax", r.Mxmax[0]}, {"上部Sｘmax", "上部Sxmax", r.Sxmax[0]},
                      {"下部Mxmax", "下部Mxmax", r.Mxmax[1]}, {"下部Sｘmax", "下部Sxmax", r.Sxmax[1]},
                      {"Mxmax", "Mxmax", r.Mxmax[1]},         {"Sｘmax", "Sxmax", r.Sxmax[1]},
                      {"Mｙmax", "Mymax", r.Mymax},           {"Symax", "Symax", r.Symax}};
  for (const F& f : forces) {
    // With n and m computed, each listed section has its own distances and so its own forces, and
    // no single figure would be true for the whole list. With n and m entered the forces are
    // printed.
    if (list && h.KH_nmCalcType == 0) o.Text(f.name, "-  ", W::All, f.wname);
    else o.Num(f.name, f.v, "#0.000", "##0.00", W::All, "#0.00", f.wname);
  }
  // In the list these figures stand in the rows of the list page instead.
  if (!list) {
    o.Num1("H", r.H, "##0", W::One, "##0");
    o.Num1("B", r.B, "##0", W::One, "##0");
    o.Num1("t1", r.t1, "#0.0", W::One, "#0.0");
    o.Num1("t2", r.t2, "#0.0", W::One, "#0.0");
    o.Num1("W", r.W, "#0.00", W::One, "#0.00");
    o.Num("Zx", r.Zx, "####0.00", "#######0", W::One, "#######0");
    o.Num("Zy", r.Zy, "####0.00", "#######0", W::One, "#######0");
    o.Num("上部σx", r.SigmaUpper, "####0.0", "####0.0", W::All, "####0.0");
    o.Num("上部τx", r.TauUpper, "###0.0", "##0.00", W::All, "##0.00");
    o.Num("下部σ", r.SigmaLower, "####0.0", "###0.0", W::All, "###0.0");
    o.Num("下部τｘ", r.TauxLower, "###0.0", "##0.00", W::All, "##0.00", "下部τx");
    o.Num("下部τｙ", r.TauyLower, "###0.0", "##0.00", W::All, "##0.00", "下部τy");
    // The last three fields repeat the lower wale's stresses under plain names, in the same way as
    // the plain force names above.
    o.Num("曲げσ", r.SigmaLower, "####0.0", "####0.0", W::All, "####0.0");
    o.Num("せん断τx", r.TauxLower, "####0.0", "##0.00", W::All, "##0.00");
    o.Num("せん断τｙ", r.TauyLower, "####0.0", "##0.00", W::All, "##0.00", "せん断τy");
  }
  o.ScriptL("エル");
  EndSheet(o);
}

// Both load models share this one form, which is why the name has no load model prefix; the
// sentence alone tells them apart.
void LoadModelPage(HaraOut& o, const WaleValues& v) {
  o.Page("O111_1");
  o.Text("負担1", v.dist ? "アンカー反力が腹起こし材に等分布荷重として作用するものとし、アンカー位置を支点として考える。"
                         : "アンカー反力が両端に支持された腹起こし材に、集中荷重として作用するものとする。");
  EndSheet(o);
}

void LoadConditionsPage(const HaraInput& in, HaraOut& o, const WaleValues& v) {
  o.Page(v.P + "121_1");
  o.Num("Td", v.Td, "##0.00 ", "###0.0", W::All, "###0.0");
  o.Num("ln", v.ln, "##0", "###0", W::One, "###0");
  o.Num("l", v.l, "##0.00", "###0.00", W::One, "###0.00");
  o.Num("ll", v.ll, "##0.00", "###0.00", W::One, "###0.00");
  o.Num("lr", v.lr, "##0.00", "###0.00", W::One, "###0.00");
  o.Num1("α", v.alfa, "#0.00", W::One, "#0.00");
  o.Num("lB", v.lB, "##0.00", "###0.00", W::One, "###0.00");
  o.Num1("n", v.n, "###0", W::One, "###0");
  o.Num1("m", v.m, "###0", W::One, "###0");
  o.ScriptL("エル");
  const std::string fig = FigureFile(in, in.H().KH_Kouzai == 0 ? "DaizaH2.emf" : "DaizaMizo2.emf");
  // Printer form and Word template name the figure's place differently, and Word is also given a
  // size.
  if (o.IsWord()) o.Picture("KeijyouZu", fig, 50, 50);
  else o.Picture("DaizaZu", fig, 0, 0);
  EndSheet(o);
}

void SectionPage(const HaraInput& in, HaraOut& o, const WaleValues& v) {
  const typHanInf& h = in.H();
  const walecalc::WaleResult& r = in.R();
  const bool grav = o.Unit() == 1;
  // The channel is asked for first, so it gets its own page even when an allowance was entered. An
  // H-beam then has one page with an allowance and another without.
  o.Page(h.KH_Kouzai != 0 ? "O123_4" : v.c != 0 ? "O123_1" : "O123_2");
  o.Num1("H", r.H, "##0", W::One, "##0", "H_1");
  o.Num1("B", r.B, "##0", W::One, "##0", "B_1");
  o.Num1("t1", r.t1, "#0.0", W::One, "#0.0", "t1_1");
  o.Num1("t2", r.t2, "#0.0", W::One, "#0.0", "t2_1");
  // Word receives the calculation dimensions even with an allowance of 0, and they then equal the
  // nominal ones. On the printer they are set only when there is an allowance.
  if (o.IsWord() || v.c != 0) {
    // A channel is checked with its nominal section whatever the allowance:
    // it has no reduced dimensions to show.
    const bool red = v.c != 0 && h.KH_Kouzai == 0;
    // For an H-beam of 300 with an allowance of 1 this prints 298.0, and for a channel of 300 it
    // prints 300.0.
    o.Num1("H_2", red ? r.Hc : r.H, "##0.0", W::One, "##0.0");
    o.Num1("B_2", red ? r.Bc : r.B, "##0.0", W::One, "##0.0");
    o.Num1("t1_2", red ? r.t1c : r.t1, "#0.0", W::One, "#0.0");
    o.Num1("t2_2", red ? r.t2c : r.t2, "#0.0", W::One, "#0.0");
    o.Num1("t2_3", red ? r.t2c : r.t2, "#0.0", W::One, "#0.0");
  }
  o.Num1("さびしろ", v.c, "#0.0", W::One, "#0.0");
  o.Num("Zx", r.Zx, "####0.00", "######0", W::One, "######0");
  o.Num("Zy", r.Zy, "####0.00", "######0", W::One, "######0");
  // The format has no 0 in it, so an area of 0 prints as an empty text. That happens in
  // gravitational units, where the calculation holds the areas in cm2 alone.
  o.Num1("Awebmm", r.Aw, "#####", W::One, "#####");
  o.Num1("Aframm", r.Af, "#####", W::One, "#####");
  // The cm2 areas come with the pieces of text around them. In SI none of these is set, so the
  // printed fields stay empty and Word removes the leftover placeholders when the output ends.
  if (grav) {
    o.Num1("Awebcm", r.AwCm, "###0.00", W::One, "###0.00");
    o.Num1("Afracm", r.AfCm, "###0.00", W::One, "###0.00");
    o.Text("＝", "=", W::All, "=");
    o.Text("（", "(cm", W::All, "(");
    o.Text("）", ")", W::All, ")");
    o.Text("2", "２", W::All, "2", "2");
  }
  o.Num("σsa", r.SigmaSa, "###0  ", "##0.0  ", W::All, "##0.0");
  o.Num("τsa", r.TauSa, "###0  ", "##0.0  ", W::All, "##0.0");
  EndSheet(o);
}

// Page 5, the bending moment of the upper wale; the sheet goes on.
void UpperBendingPage(const HaraInput& in, HaraOut& o, const WaleValues& v, const BendingVariant& bv) {
  const walecalc::WaleResult& r = in.R();
  // The line load on the upper wale in kN/m or tf/m, or under concentrated loads its share of the
  // anchor force.
  const double q = Round4(v.dist ? r.wUpper : r.PUpper);
  const double m1 = Round4(r.MUpper[0]), m2 = Round4(r.MUpper[1]);
  // For distributed loads the larger of the two moments governs, 25.00 out of 25.00 and 3.13. A
  // concentrated load has one moment, the first, and the second is not looked at.
  const double mmax = v.dist ? (m1 > m2 ? m1 : m2) : m1;
  o.Page(v.P + "131_" + bv.K);
  o.Num("Td", v.Td, "##0.00 ", "###0.0", W::All, "###0.0");
  o.Num1("α", v.alfa, "##0.0", W::All, "##0.0");
  o.Num("Tdx", r.TdComp[0], "##0.000", "###0.00", W::AllRound, "###0.00");
  o.Num("Tdy", r.TdComp[1], "##0.000", "###0.00", W::AllRound, "###0.00");
  o.Num1("n", v.n, "0", W::All, "###0");
  o.Num1("m", v.m, "0", W::All, "###0");
  o.Num1("ln", v.ln, "###", W::All, "###");
  o.Num1("l", v.l, "#0.00", W::All, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::All, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::All, "#0.00");
  // The field name follows the load model: Wxn for the line load, Pxn for the force.
  o.Num(v.letter + "xn", q, "##0.000", "##0.00", W::AllRound, "##0.00");
  if (v.dist && v.ln >= 2) o.Num1("分母", bv.denominator, "##", W::All, "##");
  if (v.dist) {
    o.Num("Mx1max", m1, "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Mx2max", m2, "##0.000", "###0.00", W::All, "###0.00");
    o.Num1("la", v.la, "#0.00", W::Both, "#0.00");
    o.Num1("lb", v.lb, "#0.00", W::Both, "#0.00");
    SubscriptMarks(o, v);
  }
  o.Num("Mxmax", mmax, "##0.000", "###0.00", W::All, "###0.00");
  o.ScriptL("エル");
  // False leaves the printer's sheet open, so that UpperShearPage can be placed lower down on it.
  // Word ends its page here all the same.
  o.PrinterEnd(false);
  o.WordPageEnd();
}

// Figures for the printed formulas: num / den is the factor of the shear and bendDen the
// denominator of the moment.
struct Coefficients {
  int num = 0, den = 0, bendDen = 0;
};
// Call it for two spans or more, as anything but 2 and 3 gets the last set. The stresses and
// forces do not come from here: for 11.668 tf/m on two spans of 3 m the calculation gives 5/8 x
// 11.668 x 3 = 21.88 and 11.668 x 9 / 8 = 13.13, so both places must change together. bendDen must
// also agree with UpperBendingVariant.
Coefficients SpanCoefficients(int ln) {
  if (ln == 2) return {5, 8, 8};
  if (ln == 3) return {6, 10, 10};
  return {17, 28, 9};
}

double Larger(double a, double b) { return a > b ? a : b; }

// The offset must be the one belonging to the bending page just printed, since this page shares
// its sheet.
void UpperShearPage(const HaraInput& in, HaraOut& o, const WaleValues& v, double offset) {
  const walecalc::WaleResult& r = in.R();
  const std::string S = PageSuffix(in.H(), v.ll, v.lr);
  const double s0 = Round4(r.SUpper[0]), s1 = Round4(r.SUpper[1]);
  o.Page(v.P + "1323" + S, true, offset);
  if (v.dist) o.Num("Wxn", Round4(r.wUpper), "##0.000", "##0.00", W::All, "##0.00");
  if (!v.dist) {
    o.Num("Pxn", Round4(r.PUpper), "##0.000", "##0.00", W::All, "##0.00");
    o.Num("Sxl", s0, "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Sxr", s1, "##0.000", "###0.00", W::All, "###0.00");
  }
  if (v.dist && v.ln >= 2) {
    const Coefficients k = SpanCoefficients(v.ln);
    o.Num1("分母", k.den, "##", W::All, "##");
    o.Num1("分子", k.num, "##", W::All, "##");
  }
  if (v.dist) {
    o.Num1("la", v.la, "#0.00", W::Both, "#0.00");
    o.Num1("lb", v.lb, "#0.00", W::Both, "#0.00");
    o.Num("Sx1max", s0, "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Sx2max", s1, "##0.000", "###0.00", W::All, "###0.00");
    SubscriptMarks(o, v);
  }
  // The larger of the two shears governs under both load models, unlike the moment: with a load
  // between two piles these are the two reactions, such as 45.88 and 8.74.
  o.Num("Sxmax", Larger(s0, s1), "##0.000", "###0.00", W::All, "###0.00");
  o.Num1("l", v.l, "#0.00", W::Both, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::All, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::All, "#0.00");
  o.ScriptL("エル");
  EndSheet(o);
}

// The bending moment of the lower wale; returns the offset of the shear
// page that follows on its sheet.
double LowerBendingPage(const HaraInput& in, HaraOut& o, const WaleValues& v) {
  const walecalc::WaleResult& r = in.R();
  const std::string S = PageSuffix(in.H(), v.ll, v.lr);
  const double m0 = Round4(r.MLower[0]), m1 = Round4(r.MLower[1]);
  o.Page(v.P + "1331" + S);
  o.Num("Tdx", r.TdComp[0], "##0.000", "###0.00", W::All, "###0.00");
  o.Num1("ln", v.ln, "###", W::Both, "###");
  o.Num1("l", v.l, "#0.00", W::Both, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::Both, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::Both, "#0.00");
  o.Num1("lB", v.lB, "#0.00 ", W::One, "#0.00");
  o.Num1("n", v.n, "###0", W::Both, "###0");
  o.Num1("m", v.m, "###0", W::Both, "###0");
  if (v.dist) o.Num("Wxm", Round4(r.wLower), "##0.000", "##0.00", W::All, "##0.00");
  else o.Num("Pxm", Round4(r.PLower), "##0.000", "##0.00", W::All, "##0.00");
  if (v.dist && v.ln >= 2) o.Num1("分母", SpanCoefficients(v.ln).bendDen, "##", W::All, "##");
  if (v.dist) {
    o.Num("Mx1max", m0, "##0.000 ", "###0.00", W::All, "###0.00");
    o.Num("Mx2max", m1, "##0.000 ", "###0.00", W::All, "###0.00");
    o.Num1("la", v.la, "#0.00", W::Both, "#0.00");
    o.Num1("lb", v.lb, "#0.00", W::Both, "#0.00");
    SubscriptMarks(o, v);
  }
  // Under concentrated loads the first moment is printed even if the second is larger, so 20 and
  // 30 give 20.
  o.Num("Mxmax", v.dist ? Larger(m0, m1) : m0, "##0.000 ", "###0.00", W::All, "###0.00");
  o.ScriptL("エル");
  // The printer's sheet stays open for LowerShearPage. No Word page end is made here, unlike after
  // the upper bending page.
  o.PrinterEnd(false);
  // The lower bending forms differ in height, so the start of the shear page depends on the
  // ending: none for concentrated loads, _2 for no overhangs, _1 for several spans, and the last
  // value for _3 and _4.
  if (S.empty()) return 12600;
  if (S == "_2") return 13000;
  if (S == "_1") return 16000;
  return 15800;
}

void LowerShearPage(const HaraInput& in, HaraOut& o, const WaleValues& v, double offset) {
  const walecalc::WaleResult& r = in.R();
  const std::string S = PageSuffix(in.H(), v.ll, v.lr);
  const double s0 = Round4(r.SLower[0]), s1 = Round4(r.SLower[1]);
  o.Page(v.P + "13313" + S, true, offset);
  if (v.dist && v.ln >= 2) {
    const Coefficients k = SpanCoefficients(v.ln);
    o.Num1("分母", k.den, "##", W::All, "##");
    o.Num1("分子", k.num, "##", W::All, "##");
  }
  if (v.dist) {
    o.Num1("la", v.la, "#0.00", W::Both, "#0.00");
    o.Num1("lb", v.lb, "#0.00", W::Both, "#0.00");
    o.Num("Sx1max", s0, "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Sx2max", s1, "##0.000", "###0.00", W::All, "###0.00");
    SubscriptMarks(o, v);
  } else {
    o.Num("Sxl", s0, "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Sxr", s1, "##0.000", "###0.00", W::All, "###0.00");
  }
  if (v.dist) o.Num("Wxm", Round4(r.wLower), "##0.000", "##0.00", W::All, "##0.00");
  else o.Num("Pxm", Round4(r.PLower), "##0.000", "##0.00", W::All, "##0.00");
  o.Num("Sxmax", Larger(s0, s1), "##0.000 ", "###0.00", W::All, "###0.00");
  o.Num1("l", v.l, "#0.00", W::Both, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::Both, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::Both, "#0.00");
  o.ScriptL("エル");
  EndSheet(o);
}

// The vertical part of the anchor force. Its form depends on the load model alone, without a span
// or overhang ending; lB belongs to the distributed load and the two support reactions to the
// concentrated one.
void WeakAxisPage(const HaraInput& in, HaraOut& o, const WaleValues& v) {
  const walecalc::WaleResult& r = in.R();
  o.Page(v.P + "1332");
  o.Num("Py", Round4(r.TdComp[1]), "##0.000", "##0.00", W::All, "##0.00");
  if (v.dist) o.Num1("lB", v.lB, "#0.00 ", W::One, "#0.00");
  o.Num("Mymax", r.Mymax, "#0.000", "#0.00", W::All, "#0.00");
  if (!v.dist) {
    o.Num("Syl", r.SVert[0], "##0.000", "###0.00", W::All, "###0.00");
    o.Num("Syr", r.SVert[1], "##0.000", "###0.00", W::All, "###0.00");
  }
  o.Num("Symax", r.Symax, "#0.000", "#0.00", W::All, "#0.00");
  o.Num1("l", v.l, "#0.00", W::All, "#0.00");
  o.Num1("ll", v.ll, "#0.00", W::All, "#0.00");
  o.Num1("lr", v.lr, "#0.00", W::All, "#0.00");
  o.ScriptL("エル");
  EndSheet(o);
}

// The areas of the stress formulas: mm2 in SI, cm2 in gravitational units.
void Area(HaraOut& o, const std::string& name, float si, float cm) {
  if (o.Unit() == 2) o.Num1(name, si, "#####0", W::One, "#####0");
  else o.Num1(name, cm, "###0.00", W::One, "###0.00");
}

// The number ties a mark to its check on the page, so check 2 fills 比較_2 and OK_2.
void Mark(HaraOut& o, int k, const Verdict& j) {
  const std::string n = std::to_string(k);
  o.Text("比較_" + n, j.markPrinter, W::One, {}, j.markWord);
  o.Text("OK_" + n, j.text);
}

// The power of ten of a moment in the stress formula.
std::string MomentPower(const HaraOut& o) { return o.IsWord() || o.Unit() == 2 ? "6" : "5"; }

// Returns whether both stresses of the upper wale pass. LowerCheckPage needs the answer for the
// closing sentence, so this page has to be printed first.
bool UpperCheckPage(const HaraInput& in, HaraOut& o) {
  const walecalc::WaleResult& r = in.R();
  const Verdict s = Judge(r.SigmaUpper, r.SigmaSa), t = Judge(r.TauUpper, r.TauSa);
  o.Page("O141");
  o.Num("Mxmax", r.Mxmax[0], "##0.000 ", "###0.00", W::All, "###0.00");
  // On an SI sheet the power is 6, which turns kN·m into N·mm: 18.35 x 10^6 / 429000 = 42.8 N/mm2.
  o.Text("Mxmaxべき乗", MomentPower(o), W::Both);  // the formula and its figures
  o.Num("Zx", r.Zx, "####0.00", "######0", W::One, "######0");
  o.Num1("σ", r.SigmaUpper, "###0.0", W::All, "###0.0");
  o.Num("σsa", r.SigmaSa, "###0", "##0.0", W::All, "##0.0");
  Mark(o, 1, s);
  o.Num("Sxmax", r.Sxmax[0], "##0.000 ", "###0.00", W::All, "###0.00");
  // The power 3 suits both systems, from kN to N and from tf to kgf.
  o.Text("Sxmaxべき乗", "3");
  Area(o, "Aweb", r.Aw, r.AwCm);
  o.Num("τ", r.TauUpper, "###0.0", "#0.00", W::All, "#0.00");
  o.Num("τsa", r.TauSa, "###0", "##0.0", W::All, "##0.0");
  Mark(o, 2, t);
  EndSheet(o);
  return s.ok && t.ok;
}

void LowerCheckPage(const HaraInput& in, HaraOut& o, bool upperOk) {
  const typHanInf& h = in.H();
  const walecalc::WaleResult& r = in.R();
  // The lower wale has one bending stress combined from both axes but two separate shear stresses,
  // each judged against the same allowable.
  const Verdict s = Judge(r.SigmaLower, r.SigmaSa), tx = Judge(r.TauxLower, r.TauSa),
                ty = Judge(r.TauyLower, r.TauSa);
  o.Page("O142_1");
  o.Text("TEXT_1", "下部の腹起こし材には、強軸、弱軸の両方向のアンカー分力が作用すると考え、以下のように応力度を照査する。");
  o.Num("Zx", r.Zx, "####0.00", "######0", W::One, "######0");
  o.Num("Zy", r.Zy, "####0.00", "######0", W::One, "######0");
  o.Num("Mxmax", r.Mxmax[1], "##0.000", "###0.00", W::All, "###0.00");
  o.Text("Mmaxべき乗", MomentPower(o), W::All);
  o.Num("Mymax", r.Mymax, "##0.000", "###0.00", W::All, "###0.00");
  o.Num1("σ", r.SigmaLower, "###0.0", W::All, "###0.0");
  o.Num("σsa", r.SigmaSa, "###0", "##0.0", W::All, "##0.0");
  Mark(o, 1, s);
  o.Num("Sxmax", r.Sxmax[1], "##0.000 ", "###0.00", W::All, "###0.00");
  o.Text("Smaxべき乗", "3", W::All);
  Area(o, "Aweb", r.Aw, r.AwCm);
  o.Num("τx", r.TauxLower, "###0.0", "#0.00", W::All, "#0.00");
  o.Num("τsa", r.TauSa, "###0", "##0.0", W::All, "##0.0");
  Mark(o, 2, tx);
  o.Num("Symax", r.Symax, "##0.000 ", "###0.00", W::All, "###0.00");
  Area(o, "Afra", r.Af, r.AfCm);
  o.Num("τy", r.TauyLower, "###0.0", "##0.00", W::All, "##0.00");
  o.Num("τsa", r.TauSa, "###0", "##0.0", W::All, "##0.0");
  Mark(o, 3, ty);
  o.Text("型", h.KH_Kouzai == 0 ? "H" : "[");
  o.Num1("本数", 2, "###", W::One, "###");
  o.Num1("H", r.H, "###", W::One, "###");
  o.Num1("B", r.B, "###", W::One, "###");
  o.Num1("t1", r.t1, "#0.0", W::One, "#0.0");
  o.Num1("t2", r.t2, "#0.0", W::One, "#0.0");
  // The sentence speaks for the section as a whole, so a single failed check of either wale turns
  // it negative. Both halves of the sentence must switch together.
  const bool pass = upperOk && s.ok && tx.ok && ty.ok;
  o.Text("TEXT_3", pass ? "を使用すれば許容応力度を満足することが" : "を使用しても許容応力度を満足することが");
  o.Text("TEXT_4", pass ? "できる。" : "できない。");
  // Word gets no page end here; PrintWaleReport adds one when another report follows.
  o.PrinterEnd(true);
}

}  // namespace

// Prints the pages in their fixed order. Values runs once at the start, so the pages agree on
// rounding and on which overhang is longer.
void PrintWaleReport(const HaraInput& in, HaraOut& o) {
  const WaleValues v = Values(in);
  FirstPage(in, o, v);
  // A list consists of the first page and the list page. Brackets and pedestal are not added to
  // it, whatever the report kind.
  if (in.reportOrList == 2) {
    PrintWaleList(in, o);
    return;
  }
  LoadModelPage(o, v);
  LoadConditionsPage(in, o, v);
  SectionPage(in, o, v);
  // One variant serves two pages, giving the upper bending page its number and the upper shear
  // page its offset.
  const BendingVariant bv = UpperBendingVariant(in.H(), v.ll, v.lr);
  UpperBendingPage(in, o, v, bv);
  UpperShearPage(in, o, v, bv.offset);
  const double y = LowerBendingPage(in, o, v);
  LowerShearPage(in, o, v, y);
  WeakAxisPage(in, o, v);
  const bool upperOk = UpperCheckPage(in, o);
  LowerCheckPage(in, o, upperOk);
  // Kind 1 adds the brackets, kind 3 the brackets and then the pedestal. The page end before each
  // one starts it on a new Word page.
  if (in.reportKind == 1 || in.reportKind == 3) {
    o.WordPageEnd();
    PrintBracketReport(in, o);
  }
  if (in.reportKind == 3) {
    o.WordPageEnd();
    PrintPedestalReport(in, o);
  }
}

// Writes one numbered line of fields for each result row, with the numbers counted from 1.
void PrintWaleList(const HaraInput& in, HaraOut& o) {
  const bool computed = in.H().KH_nmCalcType == 0;
  o.Page("OI_1");
  // One page, never continued: the form has a row for every section a
  // steel table can hold.
  int i = 0;
  for (const walecalc::WaleRow& row : in.wale->KHResultRows) {
    const walecalc::WaleResult& r = row.rec;
    // A height of 0 marks the end of the rows, so anything behind it is left out, and a first row
    // of 0 gives a list without sections.
    if (r.H == 0) break;
    const std::string k = std::to_string(++i);
    for (const char* x : {"×1_", "×2_", "×3_"}) o.Text(x + k, "×");
    o.Num1("H_" + k, r.H, "###", W::One, "###");
    o.Num1("B_" + k, r.B, "###", W::One, "###");
    o.Num1("t1_" + k, r.t1, "#0.0", W::One, "#0.0");
    o.Num1("t2_" + k, r.t2, "#0.0", W::One, "#0.0");
    // d1 and d2 exist when n and m were computed from the section; for entered distances both
    // columns show a dash.
    if (computed) {
      o.Num1("d2_" + k, r.d2, "0", W::One, "0");
      o.Num1("d1_" + k, r.d1, "0.0", W::One, "0.0");
    } else {
      o.Text("d2_" + k, "-");
      o.Text("d1_" + k, "-");
    }
    // The printer's field has no underscore (n1) while the Word tag has one (n_1).
    o.Num1("n" + k, r.n, "0", W::One, "0", "n_" + k);
    o.Num1("m_" + k, r.m, "0", W::One, "0");
    o.Num1("σx_" + k, r.SigmaUpper, "####0.0", W::One, "####0.0");
    o.Num("上部τx_" + k, r.TauUpper, "###0.0", "##0.00", W::One, "##0.00");
    o.Num1("σ_" + k, r.SigmaLower, "####0.0", W::One, "####0.0");
    o.Num("下部τｘ_" + k, r.TauxLower, "###0.0", "##0.00", W::One, "##0.00", "下部τx_" + k);
    o.Num("τｙ_" + k, r.TauyLower, "###0.0", "##0.00", W::One, "##0.00", "τy_" + k);
  }
  // The template's rows that no section fills show nothing but the blanks
  // of their columns: taken back, they would not push a blank page behind
  // the list.
  if (o.IsWord()) static_cast<WordOut&>(o).Doc().W().DropTrailingBlankLines();
  o.PrinterEnd(true);
}

// Returns false for a kind outside 0 to 4, with nothing drawn. Kinds 2 and 4 print brackets or
// pedestal alone, without any wale page.
bool PrintReport(const HaraInput& in, HaraOut& o) {
  switch (in.reportKind) {
    case 0:
    case 1:
    case 3:
      PrintWaleReport(in, o);
      return true;
    case 2:
      PrintBracketReport(in, o);
      return true;
    case 4:
      PrintPedestalReport(in, o);
      return true;
    default:
      return false;
  }
}

}  // namespace basPrnHara
