/*
 * Lays out the report pages of the flat block and the universal board, along with block chapters
 * that other reports can call. PrintReport first puts the body name and wording into the shared
 * report state, then prints the list pages, then walks the chapters in order. A chapter opens a
 * form through Pen, fills its fields by name and draws it; Pen passes names and formats for the
 * printer and for Word in one call. The chapter counter lives in the report state and is read
 * through Pen::Counter, so it has to be raised between chapters and not inside a page. The forces
 * and stresses arrive already worked out; the code here picks forms, converts lengths and writes
 * the verdicts.
 */
#include "reaction/report/basHei.h"

#include <cmath>

#include "platform/report/Report.h"
#include "platform/vb/vb.h"
#include "reaction/report/PrnNori.h"
#include "reaction/report/basCross.h"

namespace basHei {

namespace {

// Strips ASCII blanks only. A full-width blank at the end of a format stays, so a format padded
// with one needs its Word format given explicitly, as PrintGroundBearing does for l1 and l2.
std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The Word placeholder of a printer field: "X’" is "X'" in the templates.
std::string WordName(std::string name) {
  // The typographic apostrophe takes three bytes in UTF-8 and is replaced by one, so the search
  // can resume one byte further on.
  for (size_t at = name.find("’"); at != std::string::npos; at = name.find("’", at + 1)) name.replace(at, 3, "'");
  return name;
}

// The shortest decimal text of a number (no blanks, no separators).
std::string Plain(double v) { return vb::CStr(v); }

// A section number of the printer ("１．２．３") in the Word form's ASCII.
std::string AsciiNumber(const std::string& s) {
  // Each full-width digit is three bytes long, which is why the scan compares and skips by three:
  // the 15 bytes of "１．２．３" become the 5 of "1.2.3".
  static const char* wide[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    bool done = false;
    for (int d = 0; d < 10 && !done; ++d)
      if (s.compare(i, 3, wide[d]) == 0) {
        out += static_cast<char>('0' + d);
        i += 3;
        done = true;
      }
    if (!done && s.compare(i, 3, "．") == 0) {
      out += '.';
      i += 3;
      done = true;
    }
    // Any other byte is copied as it is, so longer characters pass through whole, one byte per
    // turn.
    if (!done) out += s[i++];
  }
  return out;
}

}  // namespace

// ------------------------------------------------------------ the pen

void Pen::Num(const std::string& name, double v, const std::string& grav, const std::string& si,
              const std::string& wfmt) {
  // With no Word format the trimmed SI format is used, even when the report is gravitational. A
  // value that must keep its gravitational decimals in Word goes through NumHeld instead.
  o.Num(name, v, grav, si, hanreport::W::Both, wfmt.empty() ? TrimRight(si) : wfmt, WordName(name));
}

std::string Pen::HeldWordFormat(const std::string& grav, const std::string& si) const {
  return TrimRight(Gravity() ? grav : si);
}

// In a gravitational report 25 t with "##0.00" and "###0.0" gives 25.00 in Word, where plain Num
// would give 25.0.
void Pen::NumHeld(const std::string& name, double v, const std::string& grav, const std::string& si) {
  Num(name, v, grav, si, HeldWordFormat(grav, si));
}

void Pen::Text(const std::string& name, const std::string& text, const std::string& wordText) {
  o.Text(name, text, hanreport::W::Both, WordName(name), wordText);
}

std::string Pen::Digits(int n) const { return Word() ? std::to_string(n) : PrnNori::FullWidthNumber(n); }

std::string Pen::Counter() const { return Digits(in.st->Chapter); }

std::string Pen::Figure(const std::string& name) const {
  std::string f = in.dataPath + name;
  // Only a lower-case ".emf" ending is swapped; a ".bmp" name is passed on unchanged.
  if (f.size() > 4 && f.ends_with(".emf")) f.replace(f.size() - 4, 4, ".png");
  return f;
}

// ------------------------------------------------------------ type and names

std::string LoadForm(int16_t buntan, int16_t typeW) {
  // When both beams carry the load, any rule other than 1, 2 or 3 takes form 4, so this branch
  // never returns an empty name.
  if (buntan == 1) return typeW == 1 ? "H142_1" : typeW == 2 ? "H142_2" : typeW == 3 ? "H142_3" : "H142_4";
  if (buntan == 2 && typeW == 3) return "H142_5";
  if (buntan == 3 && typeW == 3) return "H142_7";
  return {};
}

// Decides between the two courses of the report: the model supported at the anchor, or the
// elastic-foundation chapters.
bool Supported(const Pen& pen) { return pen.P().PrnKouzou == 1 || IsUniversal(pen.in.typeHan); }

bool IsUniversal(int16_t typeHan) { return typeHan == hantype::Universal; }

std::string GetBodyName(int16_t typeHan) { return IsUniversal(typeHan) ? "ユニバーサルボード" : "平板ブロック"; }

// Counts the bounds the area reaches, so the result stays within 0 to 5. 1.5 m x 1.5 m gives 2.25,
// which reaches 1.0 and 2.25, hence class 2.
int16_t GetAreaClass(double l1, double l2) {
  // The product is rounded to float before comparing, so an error in the last places of the double
  // product does not drop an area on a bound into the class below.
  const float a = static_cast<float>(l1 * l2);
  // The squares of 1, 1.5, 2, 2.5 and 3 m; a bound belongs to the class above.
  static const float bounds[] = {1.0f, 2.25f, 4.0f, 6.25f, 9.0f};
  int16_t c = 0;
  for (float b : bounds)
    if (a >= b) ++c;
  return c;
}

std::string GetAreaClassName(double l1, double l2) {
  static const char* names[] = {"Aタイプ", "Bタイプ", "Cタイプ", "Dタイプ", "Eタイプ", "Fタイプ"};
  // The six names match the six possible classes; a further bound in GetAreaClass needs a further
  // name here.
  return names[GetAreaClass(l1, l2)];
}

// 1.5 m by 1.5 m gives "Cタイプ(1500×1500)".
std::string SizeText(double l1, double l2) {
  // Whole millimetres, halves to the even one; the plate's ends take up to
  // 99.99 m each, beyond a 16-bit count of millimetres.
  const auto mm = [](double l) { return std::to_string(static_cast<long long>(std::nearbyint(l * 1000))); };
  return GetAreaClassName(l1, l2) + "(" + mm(l1) + "×" + mm(l2) + ")";
}

std::string Title(int16_t typeHan, bool report) {
  return GetBodyName(typeHan) + (report ? "の設計計算報告書" : "の設計計算一覧表");
}

// ------------------------------------------------------------ the report

void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) {
  Pen pen(in, o, ch);
  auto& st = pen.S();
  const auto& p = pen.P();
  // These state texts are set before any page is printed, because later pages read them:
  // PrintLoadSharing and PrintShape take BodyName from the state.
  st.BodyName = GetBodyName(in.typeHan);
  st.PlateWord = "独立板";
  st.StirrupFlag = typereport::StirrupFlag(p, st.Kind);
  if (in.selectionSheet && IsUniversal(in.typeHan)) PrintSelectionSheet(pen);
  PrintListPages(pen);
  // A list consists of the list pages and ends here; the chapters below belong to the report
  // alone.
  if (pen.ListMode()) {
    ch.ListPages();
    return;
  }
  const bool supported = Supported(pen);
  if (supported) PrintLoadSharing(pen);
  else ch.LoadSharing();
  PrintShape(pen);
  PrintAllowableStress(pen, "１．２．３");
  if (!supported) PrintElasticBeam(pen);
  // The ground bearing page takes a number of its own, so the chapters after it start at 4 instead
  // of 3. Counting the steps in this function, the virtual beam width and the acting loads are
  // then 4, the maximum forces 5 and the stress checks 6; without the page each is one lower.
  if (p.PrnIsSiji) {
    PrintGroundBearing(pen);
    st.Chapter = 4;
  } else {
    st.Chapter = 3;
  }
  PrintVirtualBeamWidth(pen);
  if (supported) {
    PrintLoads(pen);
    ++st.Chapter;
    PrintMaxForces(pen);
    // With both beams carrying, PrintMaxForces covers direction 1 and this page adds direction 2
    // under the same chapter number, so the counter is not raised between them.
    if (p.PrnBuntan == 1) {
      PrintMaxForcesHorizontal(pen);
      if (p.PrnDanmen == 1) ch.MmaxHosei();
    }
  } else {
    ++st.Chapter;
    ch.LoadsElastic();
    ch.SectionForces();
  }
  ++st.Chapter;
  ch.StressChecks();
  PrintPlateChapters(pen);
  // The Word page is ended before the counter moves on, so that punching shear starts on a page of
  // its own. Automatic calculation leaves this chapter out.
  if (!in.autoCalc) {
    o.WordPageEnd();
    ++st.Chapter;
    PrintPunchingShear(pen);
  }
  if (pen.Word() && in.printPageNo) o.WordPageNumbers();
}

// The counter is raised only together with a chapter that is printed, so skipping one leaves no
// gap in the numbers. The caller must leave the counter at the last chapter printed.
void PrintPlateChapters(Pen& pen) {
  const auto& p = pen.P();
  auto& st = pen.S();
  // Bearing stress is dropped in automatic calculation, and also for plate kind 4 when the plate
  // is calculated; in that last case the anchor plate chapter below can still follow.
  if (!pen.in.autoCalc && !(p.PrnPPlate == 4 && p.PrnPIsCalc)) {
    ++st.Chapter;
    pen.ch.BearingStress();
  }
  if (pen.in.selectTekkin.empty() && p.PrnPIsCalc) {
    ++st.Chapter;
    pen.ch.AnchorPlate();
  }
}

// Word takes all three pictures in one opening of the form. The printer needs two sheets, so the
// form is opened again and its second page selected before the other two pictures are placed.
void PrintSelectionSheet(Pen& pen) {
  const auto pictures = [&] {
    pen.o.Picture("Universal2", pen.Figure("BMP\\Report\\Universal2.bmp"), 120, 56);
    pen.o.Picture("Universal3", pen.Figure("BMP\\Report\\Universal3.emf"), 120, 68);
  };
  if (pen.Word()) {
    pen.Open("\\RNiji_Universal");
    pen.o.Picture("Universal1", pen.Figure("BMP\\Report\\Universal1.emf"), 110, 76);
    pictures();
    pen.o.WordPageEnd();
    return;
  }
  pen.Open("RNiji_Universal");
  pen.o.Picture("Universal1", pen.Figure("BMP\\Report\\Universal1.emf"), 0, 0);
  pen.o.PrinterEnd(true);
  // The second page of the form on a sheet of its own.
  pen.Open("RNiji_Universal");
  pen.o.PrinterSubPage("RNiji_Universal", 2);
  pictures();
  pen.o.PrinterEnd(true);
}

void PrintListPages(Pen& pen) {
  const std::string title = Title(pen.in.typeHan, !pen.ListMode());
  // y is the running offset down the sheet: each block is given the offset where the last one
  // ended and returns its own end, so the blocks cannot be reordered without changing the layout.
  int32_t y = pen.ch.Title(title, "");
  y = PrintSummary(pen, y);
  pen.o.WordSeparator();
  y = pen.ch.MaterialTable(y);
  y = pen.ch.ForceTable(y);
  // Only the full report has this table; nothing is placed below it, so its end is not kept.
  if (!pen.ListMode()) pen.ch.TekkinTable(y);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

// Returns the offset below the block, which depends on the form: from offset 1000, single
// reinforcement gives 1000 + 4450 = 5450, the other two forms 6100. The universal board is tested
// first and keeps 5100 whatever its reinforcement.
int32_t PrintSummary(Pen& pen, int32_t offset) {
  const auto& p = pen.P();
  const bool universal = IsUniversal(pen.in.typeHan);
  int32_t height = 5100;
  std::string form = "HH100_1T_2";
  if (universal) form = "HH100_1T_1_Universal";
  else if (p.PrnHaikin == 1) {
    form = "HH100_1T_1";
    height = 4450;
  }
  pen.Open(form, true, offset);
  if (universal) pen.Text("Size", SizeText(p.PrnL1, p.PrnL2));
  // The trailing blanks in these formats pad the printer field; Num strips them for Word.
  pen.Num("Td", p.PrnTd, "##0.00  ", "###0.0   ");
  pen.Num1("b", p.PrnBSel, "###0");
  pen.Num1("h", p.PrnHSel, "###0");
  pen.Num1("d", p.PrnD[1], "###0     ");
  pen.Num1("d’", p.PrnDdash[1], "###0     ");
  pen.Num1("縦上", p.PrnL1a, "0.00 ");
  pen.Num1("縦下", p.PrnL1b, "0.00 ");
  pen.Num1("横左", p.PrnL2a, "0.00 ");
  pen.Num1("横右", p.PrnL2b, "0.00 ");
  pen.ScriptL("エル");
  pen.Draw();
  if (!Supported(pen)) {
    pen.o.WordSeparator();
    // The constants are given the same offset and height as the summary and add nothing to the
    // returned offset.
    basCross::PrintElasticConstants(pen, offset, height);
    pen.Draw();
  }
  return offset + height;
}

// The load rule and the cross wording matter only when both beams carry the load (buntan 1). There
// rules 1 and 2 share it evenly by beam length, 3 gives it to direction 1 and 4 to direction 2. A
// single carrying beam has one fixed sentence under every rule.
std::string LoadSharingSentence(int16_t buntan, int16_t typeW, bool cross, bool word) {
  const std::string one = word ? "1" : "１", two = word ? "2" : "２";
  const std::string open = word ? "(" : "（", close = word ? ")" : "）";
  if (buntan == 1) {
    if (typeW == 1 || typeW == 2) return cross ? "作用荷重は梁長で均等に負担する。" : "作用荷重は仮想梁長で均等に負担する。";
    const std::string& n = typeW == 3 ? one : two;
    if (typeW == 3 || typeW == 4)
      return cross ? "縦梁と横梁を別々に検討し、作用荷重は" + n + "方向の梁で負担する。"
                   : "縦梁横梁別々に検討し、作用荷重は" + n + "方向の仮想梁で負担する。";
    return {};
  }
  if (buntan == 2) return "作用荷重は縦梁" + open + one + "方向" + close + "で負担する。";
  if (buntan == 3) return "作用荷重は横梁" + open + one + "方向" + close + "で負担する。";
  return {};
}

void PrintLoadSharing(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("H111");
  pen.Text("ブロック", pen.S().BodyName + "の設計計算", pen.S().BodyName);
  pen.Text("負担1", LoadSharingSentence(p.PrnBuntan, p.PrnTypeW, false, false),
           LoadSharingSentence(p.PrnBuntan, p.PrnTypeW, false, true));
  // Drawn without leaving the sheet; the new sheet comes only after the design policy.
  pen.Draw();
  pen.ch.DesignPolicy(11500);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

void PrintShape(Pen& pen) {
  const auto& p = pen.P();
  const bool single = p.PrnHaikin == 1;
  // Two choices give four forms: corrected force or not, and single or double reinforcement.
  const std::string form = p.PrnHosei == 1 ? (single ? "H121_6" : "H121_8") : (single ? "H121_2" : "H121_4");
  pen.Open(form);
  pen.Text("title122", pen.S().BodyName + "の形状寸法", pen.S().BodyName);
  pen.NumHeld("Td", p.PrnTd, "##0.00", "###0.0");
  // The corrected force and its two angles are filled only in this case, the one whose form is
  // H121_6 or H121_8's counterpart.
  if (p.PrnHosei == 2) {
    pen.NumHeld("Td’", p.PrnTdDash, "##0.00", "###0.0");
    pen.Num1("γ", p.PrnHoseiH, "#0.0");
    pen.Num1("φ", p.PrnHoseiV, "#0.0");
  }
  pen.Num1("l1", p.PrnL1, "0.00");
  pen.Num1("l1a", p.PrnL1a, "0.00");
  pen.Num1("l1b", p.PrnL1b, "0.00");
  pen.Num1("l2", p.PrnL2, "0.00");
  pen.Num1("l2a", p.PrnL2a, "0.00");
  pen.Num1("l2b", p.PrnL2b, "0.00");
  pen.Num1("b", p.PrnBSel, "###0");
  pen.Num1("h", p.PrnHSel, "###0");
  pen.Num1("d", p.PrnD[1], "###0");
  pen.Num1("d’", p.PrnDdash[1], "###0");
  pen.Num1("u", p.PrnShiatsuU, "###0");
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintGroundBearing(Pen& pen) {
  const auto& p = pen.P();
  // A pressure equal to the allowable one passes; the values are compared directly, without the
  // tolerance PrintPunchingShear uses.
  const bool ok = p.PrnQ <= p.PrnSiji;
  pen.Open("H131_2");
  pen.Text("Td名", pen.TdName());
  pen.Num("Td", pen.TdUsed(), "##0.00", "###0.0");
  pen.Num("qa", p.PrnSiji, "##0.0  ", "###0    ");
  // The printer format ends in a full-width blank that TrimRight would leave, so the Word format
  // is spelled out.
  pen.Num1("l1", p.PrnL1, "0.00　", "0.00");
  pen.Num1("l2", p.PrnL2, "0.00　", "0.00");
  pen.Num1("A", p.PrnSekimen, "##0.00");
  pen.Num("q", p.PrnQ, "##0", "###0");
  pen.Text("比較1", ok ? "≦" : "＞");
  pen.Text("OK1", ok ? "OK" : "OUT");
  pen.ScriptL("エル");
  pen.EndSheet();
}

// ------------------------------------------------------------ shared block chapters

void PrintAllowableStress(Pen& pen, const std::string& section) {
  const auto& p = pen.P();
  pen.Open("H124");
  pen.Text("許容応力度", section + "　許容応力度", AsciiNumber(section) + "　許容応力度");
  pen.Num("σck", p.PrnSigmaCk, "##0     ", "#0.0   ");
  pen.Num("σca", p.PrnSigmaCa, "##0     ", "#0.0   ");
  pen.Num("τca", p.PrnTauCa, "#0.00  ", "0.000 ");
  pen.Num("τpa", p.PrnTaupa, "#0.00  ", "0.000 ");
  pen.Num("τoa", p.PrnTauOa, "#0.0   ", "0.00  ");
  pen.Num("σsa", p.PrnSigmaSa, "###0     ", "##0.0   ");
  pen.EndSheet();
}

void PrintElasticBeam(Pen& pen) {
  // PrintReport has already made this test; repeating it lets another caller invoke the chapter
  // unconditionally.
  if (!Supported(pen)) pen.ch.ElasticBeam();
}

void PrintVirtualBeamWidth(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("H141_" + std::to_string(p.PrnHarihaba));
  pen.Text("節", pen.Counter());
  // The lengths are held in millimetres and this page shows metres, hence the division by 1000.
  pen.Num1("u", p.PrnShiatsuU / 1000, "0.000");
  pen.Num1("d", p.PrnD[1] / 1000, "0.000");
  pen.Num1("b", p.PrnKasouB / 1000, "0.000");
  pen.Num1("h", p.PrnHSel / 1000, "0.000");
  // The sentence appears only when the computed width and the virtual width differ. It then names
  // the selected width, while field b above keeps the virtual one; otherwise the field is emptied.
  pen.Text("仮想梁幅", p.PrnB[0] != p.PrnKasouB ? "しかしながら、仮想梁幅は形状寸法に制限を受けるため " +
                                                    report::NumberText(p.PrnBSel / 1000, "0.000") + " (m)とする。"
                                              : std::string());
  pen.EndSheet();
}

void PrintLoads(Pen& pen) {
  const auto& p = pen.P();
  const bool cross = p.PrnHanType == 4;
  const std::string name = cross ? "十字ブロック" : GetBodyName(pen.in.typeHan);
  const std::string c = pen.Counter();
  // The cross block numbers the loads as the first section of the chapter, the others as the
  // second: with the counter at 4 this gives "1.4.2" in Word and "１．４．２" on the printer.
  const std::string section = pen.Word() ? "1." + c + (cross ? ".1" : ".2") : "１．" + c + (cross ? "．１" : "．２");
  const std::string form = LoadForm(p.PrnBuntan, p.PrnTypeW);
  if (cross) {
    pen.Open("Header2");
    pen.Text("Setu", (pen.Word() ? "1." : "１．") + c + "　最大曲げモーメント・最大せん断力の計算");
    pen.Draw();
  }
  // Word gets the heading and block name as fields of the load form further down; the printer has
  // a separate title form, numbered by the carrying beams, with 1 standing in for a value outside
  // 1 to 3.
  if (!pen.Word()) {
    // The title block on the sheet of the header (cross block) or where the
    // sheet stands, drawn without a sheet number.
    const int b = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? p.PrnBuntan : 1;
    const bool universal = IsUniversal(pen.in.typeHan);
    pen.Open((universal ? "H142_titleUniversal" : "H142_title") + std::to_string(b), true, cross ? 2000 : 0);
    if (!universal) pen.Text("ブロック", name);
    pen.Text("作用荷重", section + "　作用荷重");
    pen.Text("節", c);
    pen.Draw();
  }
  if (form.empty()) {
    // A pairing of the beams and the load rule that has no load form.
    pen.o.PrinterNewSheet();
    return;
  }
  // The cross block stays on the sheet of its header, at the offset its title block used; the
  // others open the form as a page of their own.
  pen.Open(form, cross, cross ? 2000 : 0);
  pen.Text("節", c);
  pen.Text("Td名", pen.TdName());
  pen.NumHeld("Td", pen.TdUsed(), "##0.00", "###0.0");
  if (pen.Word()) {
    pen.Text("作用荷重", section + "　作用荷重");
    pen.Text("ブロック", name);
  }
  pen.Num1("lh", p.PrnL1, "0.00");
  pen.Num1("lw", p.PrnL2, "0.00");
  pen.Num1("b", p.PrnBSel / 1000, "0.000");
  pen.NumHeld("w1", p.PrnW[1], "##0.000", "###0.00");
  pen.NumHeld("w2", p.PrnW[2], "##0.000", "###0.00");
  pen.ScriptL("エル");
  pen.Draw();
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

namespace {

// The longer overhang of a direction (a tie takes the "a" side) and its
// label in the twin's letters.
struct Overhang {
  double v;
  std::string label;
};
// With overhangs of 1.20 m on side a and 1.50 m on side b in direction 1, the result is 1.50 with
// the label "1ｂ" on the printer and "1b" in Word.
Overhang Longer(const Pen& pen, int dir) {
  const auto& p = pen.P();
  const double a = dir == 1 ? p.PrnL1a : p.PrnL2a, b = dir == 1 ? p.PrnL1b : p.PrnL2b;
  const std::string d = dir == 1 ? "1" : "2";
  if (a >= b) return {a, d + (pen.Word() ? "a" : "ａ")};
  return {b, d + (pen.Word() ? "b" : "ｂ")};
}

// Picks one of four consecutive form numbers by which positions are non-zero: xm adds 2 and xs
// adds 1. With first 5, xm 0.500 and xs 0 the form is 7.
std::string ZeroCase(double xm, double xs, int first) {
  return std::to_string(first + (xm != 0 ? 2 : 0) + (xs != 0 ? 1 : 0));
}

}  // namespace

void PrintMaxForces(Pen& pen) {
  const auto& p = pen.P();
  const bool horizontal = p.PrnBuntan == 3;
  // The shear position has one slot per kind of carrying beams, in the order of the print value 1
  // to 3; a value outside that range falls back to the first slot.
  const int k = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? p.PrnBuntan - 1 : 0;
  const double xm = p.PrnMmaxX, xs = p.PrnSmaxX[static_cast<size_t>(k)];
  // Forms 1 to 4 describe direction 1 and forms 5 to 8 direction 2, which is used only when the
  // horizontal beam alone carries the load.
  pen.Open("H1431_" + ZeroCase(xm, xs, horizontal ? 5 : 1));
  pen.Text("節", pen.Counter());
  const size_t g = horizontal ? 2 : 1;
  pen.NumHeld("MmaxA", p.PrnMmax[g], "##0.000", "###0.00");
  pen.NumHeld("SmaxA", p.PrnSmax[g], "##0.000", "###0.00");
  const Overhang l = Longer(pen, horizontal ? 2 : 1);
  pen.Num1(horizontal ? "l2a" : "l1a", l.v, "#0.00");
  pen.Text("LsoeA", l.label);
  pen.NumHeld("w1", p.PrnW[1], "##0.000", "###0.00");
  pen.NumHeld("w2", p.PrnW[2], "##0.000", "###0.00");
  pen.NumHeld("Mmax1", p.PrnMmax[1], "##0.000", "###0.00");
  pen.NumHeld("Smax1", p.PrnSmax[1], "##0.000", "###0.00");
  pen.NumHeld("Mmax2", p.PrnMmax[2], "##0.000", "###0.00");
  pen.NumHeld("Smax2", p.PrnSmax[2], "##0.000", "###0.00");
  pen.Num1("xm", xm, "0.000");
  pen.Num1("xs", xs, "0.000");
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintMaxForcesHorizontal(Pen& pen) {
  const auto& p = pen.P();
  // Slot 2 is the one PrintMaxForces reads when the horizontal beam carries alone.
  const double xm = p.PrnMmaxX, xs = p.PrnSmaxX[2];
  pen.Open("H1432_" + ZeroCase(xm, xs, 1));
  pen.Text("モーメント", "　最大曲げモーメント・最大せん断力");
  pen.NumHeld("w2", p.PrnW[2], "##0.000", "###0.00");
  const Overhang l = Longer(pen, 2);
  pen.Num1("l2a", l.v, "#0.00");
  pen.Text("LsoeA", l.label);
  pen.Num1("xm", xm, "0.000");
  pen.NumHeld("MmaxA", p.PrnMmax[2], "##0.000", "###0.00");
  pen.NumHeld("Mmax2", p.PrnMmax[2], "##0.000", "###0.00");
  pen.NumHeld("SmaxA", p.PrnSmax[2], "##0.000", "###0.00");
  pen.NumHeld("Smax2", p.PrnSmax[2], "##0.000", "###0.00");
  pen.Num1("xs", xs, "0.000");
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintPunchingShear(Pen& pen) {
  const auto& p = pen.P();
  const bool round = pen.in.plateType != 0;
  const double u = p.PrnShiatsuU, d = p.PrnD[1];
  // The perimeter and the stress are worked in cm in the gravitational
  // system: the worked lengths beside them are too.
  const double lu = pen.Gravity() ? u / 10 : u, ld = pen.Gravity() ? d / 10 : d;
  // The check as the design compares: equal within a millionth holds.
  const bool ok = p.PrnOTp < p.PrnTaupa || std::fabs(p.PrnOTp - p.PrnTaupa) < 0.000001;
  pen.Open("H181");
  const std::string c = pen.Counter();
  // The headings whole in both twins (the Word pages are the printer's).
  const std::string one = pen.Word() ? ".1" : "．１", two = pen.Word() ? ".2" : "．２";
  pen.o.Text("節_1", c + "　押し抜きせん断応力度", hanreport::W::One);
  pen.o.Text("節_2", c + one + "　検討条件", hanreport::W::One);
  pen.o.Text("節_3", c + two + "　検討結果", hanreport::W::One);
  pen.Num1("umm", u, "###0");
  pen.Num1("dmm", d, "###0");
  pen.Text("up_shiki1", round ? "π・(u ＋ d)" : "π・d ＋ 4・u");
  // The worked line must reproduce the perimeter printed beside it. For a square plate with u 200
  // mm and d 240 mm, the gravitational text is "π× 24 ＋ 4 ×20", that is 75.4 + 80 = 155.4 cm; in
  // SI the same lengths stay in millimetres and give 1554.0.
  pen.Text("up_shiki2", round ? "π×(" + Plain(lu) + " ＋ " + Plain(ld) + ")" : "π× " + Plain(ld) + " ＋ 4 ×" + Plain(lu));
  pen.Num1("up_1", p.PrnOup, "###0.0");
  pen.Text("Td名", pen.TdName());
  // Gravitationally the force keeps its two decimals of tf and τp the two
  // it is rounded to, in Word too: 25.00 x 10³ / (155.4 x 24.0) = 6.703
  // stands beside 6.71, not beside 6.710.
  const std::string word = pen.Gravity() ? "##0.00" : "", stress = pen.Gravity() ? "#0.00" : "";
  // In SI the Word format passed here is empty, so Num falls back to the trimmed SI format.
  pen.Num("Td", pen.TdUsed(), "##0.00", "###0.0", word);
  pen.Num1("up_2", p.PrnOup, "###0.0");
  // The depth is printed in the unit of the perimeter: centimetres with one decimal
  // gravitationally, whole millimetres in SI.
  if (pen.Gravity()) pen.Num1("dcm_1", ld, "##0.0");
  else pen.Num1("dcm_1", d, "###0");
  pen.Num("τp", p.PrnOTp, "#0.00", "0.000", stress);
  pen.Num("τpa", p.PrnTaupa, "#0.00", "0.000", stress);
  pen.Text("比較1", ok ? "≦" : "＞");
  pen.Text("OK1", ok ? "OK" : "OUT");
  pen.o.Picture("Zu", pen.Figure(round ? "\\Form\\OshinukiC.emf" : "\\Form\\OshinukiS.emf"), 95, 70);
  // Draws without starting a new sheet or ending the Word page, so a caller that prints more after
  // this must do that itself.
  pen.Draw();
}

}  // namespace basHei
