// The Word slope-frame report: its entry with the chapter order, the head of
// the document and the chapters of the design conditions (load sharing,
// design policy, shape, allowable stresses, elastic foundation, ground
// bearing).
#include "reaction/report/PrnNoriDoc.h"

#include <array>

#include "platform/vb/vb.h"
#include "reaction/report/TypeReport.h"
#include "reaction/report/out/ReportOut.h"

namespace PrnNoriDoc {

// A value equal to the limit passes: 100 against 100 gives "≦" and "OK", while 100.1 gives "＞" and
// "OUT". The sign and the word come from one comparison, so the two fields of a page cannot
// contradict each other.
Verdict Judge(double v, double limit) {
  if (v <= limit) return {"≦", "OK"};
  return {"＞", "OUT"};
}

namespace {

// The frame chapters a type report reuses, in their Word form.
class WordChapters : public typereport::Chapters {
 public:
  // Adapts the free Print functions of this namespace to the chapter interface a type report
  // calls. The Word text flows on by itself, so the offsets passed in are ignored and the methods
  // that must return one return 0. It keeps only a reference to the context, which therefore has
  // to outlive it.
  explicit WordChapters(Ctx& c) : c_(c) {}
  int32_t Title(const std::string& title, const std::string& kind) override {
    PrintTitle(c_, title, kind);
    return 0;
  }
  int32_t MaterialTable(int32_t) override {
    PrintMaterialTable(c_);
    return 0;
  }
  int32_t ForceTable(int32_t) override {
    PrintForceTable(c_);
    return 0;
  }
  void TekkinTable(int32_t) override { PrintTekkinTable(c_); }
  void ListPages() override { PrintListPages(c_); }
  void LoadSharing() override { PrintLoadSharing(c_); }
  void DesignPolicy(int32_t) override { PrintDesignPolicy(c_); }
  void Shape() override { PrintShape(c_); }
  void AllowableStress() override { PrintAllowableStress(c_); }
  void ElasticBeam() override { PrintElasticBeam(c_); }
  void LoadsSupported() override { PrintLoadsSupported(c_); }
  void LoadsElastic() override { PrintLoadsElastic(c_); }
  void SectionForces() override { PrintSectionForces(c_); }
  void MmaxHosei() override { PrintMmaxHosei(c_); }
  void StressChecks() override { PrintStressChecks(c_); }
  void BearingStress() override { PrintBearingStress(c_); }
  void AnchorPlate() override { PrintAnchorPlate(c_); }

 private:
  Ctx& c_;
};

}  // namespace

// Accepts the same types OutputWordByType can write: 0 and 1 are handled here, the rest need an
// entry in the type report table.
bool HasReport(int16_t typeHan) { return typeHan == 0 || typeHan == 1 || typereport::Find(typeHan) != nullptr; }

std::string Title(bool report) { return report ? "のり枠工の設計計算報告書" : "のり枠工の設計計算一覧表"; }

// An unregistered type yields an empty title rather than the frame title.
std::string TitleOf(int16_t typeHan, bool report) {
  if (typeHan == 0 || typeHan == 1) return Title(report);
  const typereport::Entry* e = typereport::Find(typeHan);
  return e ? e->title(typeHan, report) : std::string();
}

// Types 0 and 1 run PrintReport. A registered type runs the body of its table entry instead, and a
// type without an entry writes no pages.
void OutputWordByType(PrnRtnDoc::Doc& d, const DocInput& in) {
  if (in.st) d.SetUnit(in.st->Unit);
  if (in.typeHan == 0 || in.typeHan == 1) {
    Ctx c(d, in);
    PrintReport(c);
    return;
  }
  const typereport::Entry* e = typereport::Find(in.typeHan);
  if (!e) return;
  // The type reports are allowable-stress reports.
  DocInput frame = in;
  // Set on a copy, so the caller's input keeps its own value and only the chapters reached through
  // this context see 1.
  frame.wakuCalcType = 1;
  Ctx c(d, frame);
  WordChapters ch(c);
  hanreport::WordOut o(d, in.st->Unit);
  typereport::Input t;
  t.p = in.p;
  t.st = in.st;
  t.typeHan = in.typeHan;
  t.plateType = in.plateType;
  t.typeKtb = in.typeKtb;
  t.autoCalc = in.autoCalc;
  t.selectTekkin = in.selectTekkin;
  t.printPageNo = in.printPageNo;
  t.selectionSheet = in.selectionSheet;
  t.dataPath = in.dataPath;
  // The body decides the order of the pages. It writes its own through o and calls back into ch
  // for the shared chapters; both work on the same document, so pages appear in the order of the
  // calls.
  e->body(t, o, ch);
}

// Keeps the symbol in step with the value: PrintGroundBearing prints PrnTd when PrnHosei is 1 and
// PrnTdDash otherwise, and the label switches between Td and Td' on the same test.
void SetTdName(Ctx& c) { c.d.TextAll("Td名", c.p.PrnHosei == 1 ? "Td" : "Td'"); }

namespace {

// b, h, d (and d') of the two sections, or of the loaded beams' section.
void SectionDimensions(Ctx& c) {
  // With PrnDanmen 2 the fields are numbered (b1, h1, d1 and b2, h2, d2); otherwise one set
  // without a number is filled from section c.B(). The compression-side depth, such as d1dash, is
  // written only for PrnHaikin 2.
  const auto& p = c.p;
  const auto put = [&](const std::string& n, int s) {
    c.d.Num("b" + n, p.PrnB[s], "###0");
    c.d.Num("h" + n, p.PrnH[s], "###0");
    c.d.Num("d" + n, p.PrnD[s], "###0");
    if (p.PrnHaikin == 2) c.d.Num("d" + n + "dash", p.PrnDdash[s], "###0");
  };
  if (p.PrnDanmen == 2) {
    put("1", 1);
    put("2", 2);
  } else {
    put("", c.B());
  }
}

}  // namespace

// ------------------------------------------------------------ entry

void PrintReport(Ctx& c) {
  auto& st = c.st;
  const auto& p = c.p;
  // PrintLoadSharing, PrintShape and PrintElasticBeam build their headings from this word, so it
  // must be set before them.
  st.BodyName = "のり枠";
  st.PlateWord = "のり枠";
  {
    std::string s = p.PrnStirrupName[c.B()];
    // A name of blanks only becomes empty here: find_first_not_of returns npos and the erase then
    // removes the whole string.
    s.erase(0, s.find_first_not_of(' '));
    // The flag is 0 only in a report of kind 1 whose stirrup name is blank; the other kinds keep
    // it at 1.
    st.StirrupFlag = (st.Kind != 1 || !s.empty()) ? 1 : 0;
  }
  PrintListHead(c);
  if (!c.Report()) {
    PrintListPages(c);
    return;
  }
  PrintLoadSharing(c);
  PrintShape(c);
  if (c.in.wakuCalcType == 1) PrintAllowableStress(c);
  if (p.PrnKouzou == 2) PrintElasticBeam(c);
  if (p.PrnIsSiji) {
    PrintGroundBearing(c);
    // The counter is set outright here and stepped from then on. With ground bearing the loads run
    // under 4, the stress checks under 5, and bearing stress, anchor plate and joints under 6, 7
    // and 8 when all are printed; without it each number is one lower.
    st.Chapter = 4;
  } else {
    st.Chapter = 3;
  }
  PrintLoads(c);
  PrintSectionForces(c);
  ++st.Chapter;
  PrintStressChecks(c);
  ++st.Chapter;
  // A skipped chapter does not step the counter, so the numbers of the chapters after it stay
  // consecutive. The same holds for the anchor plate below.
  if (!(c.in.autoCalc || (p.PrnPPlate == 4 && p.PrnPIsCalc))) {
    PrintBearingStress(c);
    ++st.Chapter;
  }
  if (c.in.selectTekkin.empty() && p.PrnPIsCalc) {
    PrintAnchorPlate(c);
    ++st.Chapter;
  }
  PrintJoints(c);
  // Comes last, after all chapters have been written.
  if (c.in.printPageNo) c.d.PageNumbers();
}

// Shared by the report and the list. A limit-state case (wakuCalcType 0) gets its own tables and
// leaves before the material and force tables; the reinforcement table is added only in a report.
void PrintListHead(Ctx& c) {
  PrintReportTitle(c);
  PrintFrameSummary(c);
  c.d.Separator();
  if (c.in.wakuCalcType == 0) {
    PrintLimitStateTables(c);
    return;
  }
  PrintMaterialTable(c);
  PrintForceTable(c);
  if (c.Report()) PrintTekkinTable(c);
  c.d.PageBreak();
}

void PrintReportTitle(Ctx& c) {
  PrintTitle(c, Title(c.Report()),
             c.in.typeHan == 0 ? "(現場打コンクリート枠工)" : "(吹　付　枠　工)");
}

void PrintFrameSummary(Ctx& c) {
  const auto& p = c.p;
  const bool supported = p.PrnKouzou == 1;
  std::string t;
  // The supported frame has a form for each pairing of PrnHaikin and PrnDanmen, the other
  // structure only one for each PrnHaikin. The form must be inserted before the fields below can
  // be filled.
  if (supported) {
    t = p.PrnHaikin == 1 ? (p.PrnDanmen == 1 ? "F100_1T_2.doc" : "F100_1T_1.doc")
                         : (p.PrnDanmen == 1 ? "F100_1T_4.doc" : "F100_1T_3.doc");
  } else {
    t = p.PrnHaikin == 1 ? "F100_1S_1.doc" : "F100_1S_2.doc";
  }
  c.d.InsertTemplate(t);
  c.d.Num("Td", p.PrnTd, c.TdFormat());
  // Row 1 holds the values for l1 and row 2 those for l2. Column 2 is the span of a supported
  // frame and column 5 that of the other structure; columns 1, 3 and 4 are printed here for the
  // supported frame only.
  const auto& wk = p.PrnWakuKeijou;
  if (supported) {
    c.d.Num("l1n", wk[1][1], "##0");
    c.d.Num("上", wk[1][3], "0.00");
    c.d.Num("下", wk[1][4], "0.00");
    c.d.Num("l2n", wk[2][1], "##0");
    c.d.Num("左", wk[2][3], "0.00");
    c.d.Num("右", wk[2][4], "0.00");
  }
  c.d.Num("l1", supported ? wk[1][2] : wk[1][5], "0.00");
  c.d.Num("l2", supported ? wk[2][2] : wk[2][5], "0.00");
  SectionDimensions(c);
  if (!supported) {
    // K and E carry the powers of their unit system, as the printed page:
    // K is plain kgf/cm3 and E is in 10^5 kgf/cm2 in a gravitational project.
    const bool g = c.Gravity();
    c.d.Num("K", p.PrnJiban, "###0.0");
    c.d.Text("フィールド", g ? "" : "×10");
    c.d.Text("乗", g ? "" : "4");
    c.d.Num("E", p.PrnHariDan, "#0.0");
    c.d.Text("Eべき乗", g ? "5" : "7");
  }
}

// ------------------------------------------------------------ design conditions

namespace {

// The four load-sharing sentences of the page.
std::array<std::string, 4> SharingTexts(const Ctx& c) {
  // Returns the sentences by position and leaves the unused ones empty. Selector values without a
  // case give no text instead of an error.
  const auto& p = c.p;
  std::array<std::string, 4> t{};
  if (p.PrnKouzou == 1) {
    if (p.PrnBuntan == 1) {
      // Rules 1 and 2 are complete in one sentence. Rules 3 and 4 end on a comma, and the text
      // chosen by PrnTypeLh and PrnTypeLw below continues it.
      switch (p.PrnTypeW) {
        case 1: t[0] = "アンカー1本あたりの荷重を負担するのり枠長で均等配分する。"; break;
        case 2: t[0] = "アンカー1本あたりの荷重を負担するのり枠面積で均等配分する。"; break;
        case 3:
          t[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
          t[1] = "ただし、アンカー荷重は縦梁、あるいは横梁の1方向の梁で負担するものとし、";
          break;
        case 4:
          t[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。";
          t[1] = "ただし、アンカー荷重は縦梁、および横梁の2方向の梁で負担するものとし、";
          break;
        default: break;
      }
      if (p.PrnTypeW == 3 || p.PrnTypeW == 4) {
        // 1 spreads the whole anchor force over the frame length; 2 treats the beam as continuous
        // and spreads one anchor's force over its span. The first selector is for the vertical
        // beams, the second for the horizontal ones.
        const int lh = p.PrnTypeLh, lw = p.PrnTypeLw;
        if (lh == 1 && lw == 1) {
          t[2] = "作用荷重は縦枠、横枠とも全アンカー力をのり枠長で均等配分する。";
        } else if (lh == 1 && lw == 2) {
          t[2] = "縦梁への作用荷重は、全アンカー力をのり枠長で均等配分し、横梁への作用荷重は、";
          t[3] = "連続梁と考え、1本のアンカー力をスパン長で均等配分する。";
        } else if (lh == 2 && lw == 1) {
          t[2] = "縦梁への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等配分し、";
          t[3] = "横梁への作用荷重は、全アンカー力をのり枠長で均等配分する。";
        } else if (lh == 2 && lw == 2) {
          t[2] = "縦梁、横梁への作用荷重は、連続梁と考え、1本のアンカー力をスパン長で均等配";
          t[3] = "分する。";
        }
      }
    } else if (p.PrnBuntan == 2 || p.PrnBuntan == 3) {
      const std::string beam = p.PrnBuntan == 2 ? "縦梁" : "横梁";
      // Only the rule of the beam that carries the load counts: PrnTypeLh for the vertical beam,
      // PrnTypeLw for the horizontal one. The sentences below are cut by hand, even within a word,
      // to fill consecutive fields.
      const int rule = p.PrnBuntan == 2 ? p.PrnTypeLh : p.PrnTypeLw;
      if (rule == 1 || rule == 2) {
        t[0] = "応力計算は" + beam + "において行うものとする。";
        if (rule == 1) {
          t[1] = "ただし、アンカー荷重は" + beam + "の1方向の梁で負担するものとし、作用荷重は、全ア";
          t[2] = "ンカー力をのり枠長で均等配分する。";
        } else {
          t[1] = "ただし、アンカー荷重は" + beam + "の1方向の梁で負担するものとし、作用荷重は、連続";
          t[2] = "梁と考え、1本のアンカー力をスパン長で均等配分する。";
        }
      }
    }
    if (p.PrnHanType == 5) {
      // The continuous slab shares by its virtual beams.
      for (std::string& s : t) {
        // The lengths are bytes, not characters: four characters of three UTF-8 bytes make 12, and
        // the five on the next line make 15. The loop ends because the replacement does not
        // contain the text searched for.
        for (size_t at; (at = s.find("のり枠長")) != std::string::npos;) s.replace(at, 12, "仮想梁長");
        for (size_t at; (at = s.find("のり枠面積")) != std::string::npos;) s.replace(at, 15, "仮想梁面積");
      }
    }
    return t;
  }
  // The other structure takes its wording from PrnKajuuBuntan, and only when both beam directions
  // are designed; a single direction needs one fixed sentence.
  if (p.PrnBuntan == 1) {
    switch (p.PrnKajuuBuntan) {
      case 1:
        t[0] = "梁に作用する集中荷重を縦横2方向の梁で負担する。この際各々の梁に作用する力";
        t[1] = "は、縦横の分担率で配分する。";
        break;
      case 2:
        t[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        t[1] = "は縦梁、あるいは横梁の1方向の梁で負担する。";
        break;
      case 3:
        t[0] = "応力計算は縦梁、横梁のそれぞれにおいて行うものとする。この際、アンカー荷重";
        t[1] = "は縦梁、および横梁の2方向の梁で負担する。";
        break;
      default: break;
    }
  } else if (p.PrnBuntan == 2) {
    t[0] = "作用荷重は縦梁の1方向で負担する。";
  } else if (p.PrnBuntan == 3) {
    t[0] = "作用荷重は横梁の1方向で負担する。";
  }
  return t;
}

}  // namespace

void PrintLoadSharing(Ctx& c) {
  const auto& p = c.p;
  // The second form is for the rules that need a single sentence, PrnTypeW below 3 with PrnBuntan
  // 1; the remaining supported cases use the third.
  const char* t = p.PrnKouzou != 1                                 ? "NS111_0.doc"
                  : (p.PrnBuntan == 1 && p.PrnTypeW < 3) ? "N111_1.doc"
                                                                    : "N111_0.doc";
  c.d.InsertTemplate(t);
  c.d.Text("枠1", c.st.BodyName + "工の設計計算");
  c.d.Text("枠2", c.st.BodyName);
  const auto texts = SharingTexts(c);
  // All four fields are written, including those whose sentence is empty.
  for (int i = 0; i < 4; ++i) c.d.Text("荷重負担" + std::to_string(i + 1), texts[static_cast<size_t>(i)]);
  PrintDesignPolicy(c);
  c.d.PageBreak();
}

// Adds no page break, since PrintLoadSharing places this text on its own page and breaks
// afterwards. A caller that uses it alone has to end the page itself.
void PrintDesignPolicy(Ctx& c) {
  if (c.LimitState()) {
    c.d.InsertTemplate("N113Seinou.doc");
    return;
  }
  c.d.InsertTemplate("N113.doc");
  const int16_t t = c.p.PrnHanType;
  const std::string subject = t == 1 || t == 2 ? "のり枠" : "反力体";
  c.d.Text("Text1", "許容応力度設計法(仕様規定型)にて、" + subject + "の安全性を検討する。");
  c.d.Text("Text2", subject + "の強度は、各部材の応力度がそれぞれの許容応力度以下であることを検討することによって確かめるものとする。");
  c.d.Text("Text3", "検討する" + subject + "の応力度は次のとおりとする。");
  // The punching shear line is listed for types 3, 5 and 25 and left empty for the others.
  c.d.Text("Oshinuki", t == 3 || t == 5 || t == 25 ? "･　押し抜きせん断応力度" : "");
}

void PrintShape(Ctx& c) {
  const auto& p = c.p;
  // The form name is put together from three choices. A supported frame with PrnHosei 1, PrnHaikin
  // 2 and PrnDanmen 1 gives "N", "121_" and variant 4, so N121_4.doc.
  const int variant = p.PrnHaikin == 1 ? (p.PrnDanmen == 2 ? 1 : 2) : (p.PrnDanmen == 2 ? 3 : 4);
  c.d.InsertTemplate(std::string(p.PrnKouzou == 1 ? "N" : "NS") + (p.PrnHosei == 1 ? "121_" : "121e_") +
                     std::to_string(variant) + ".doc");
  c.d.NumAll("Td", p.PrnTd, c.TdFormat());
  c.d.Text("枠1", c.st.BodyName + "の形状寸法");
  // The two correction factors and the reduced Td' are filled only when the correction is in use,
  // which also selects the "121e_" forms above.
  if (p.PrnHosei == 2) {
    c.d.NumAll("ζ", p.PrnHoseiH, "#0.0");
    c.d.NumAll("φ", p.PrnHoseiV, "#0.0");
    c.d.NumAll("Tddash", p.PrnTdDash, c.TdFormat());
  }
  const auto& wk = p.PrnWakuKeijou;
  const bool supported = p.PrnKouzou == 1;
  if (supported) {
    c.d.Num("l1n", wk[1][1], "##0");
    c.d.Num("l2n", wk[2][1], "##0");
  }
  c.d.Num("l1", supported ? wk[1][2] : wk[1][5], "0.00");
  c.d.Num("l2", supported ? wk[2][2] : wk[2][5], "0.00");
  c.d.Num("l1a", wk[1][3], "0.00");
  c.d.Num("l1b", wk[1][4], "0.00");
  c.d.Num("l2a", wk[2][3], "0.00");
  c.d.Num("l2b", wk[2][4], "0.00");
  SectionDimensions(c);
  c.d.PageBreak();
}

void PrintAllowableStress(Ctx& c) {
  const auto& p = c.p;
  c.d.InsertTemplate("N123.doc");
  c.d.Text("Wakuzai", p.PrnWakuzai);
  c.d.Num("σck", p.PrnSigmaCk, "#0.0");
  c.d.Num("σca", p.PrnSigmaCa, "#0.0");
  c.d.Num("τca", p.PrnTauCa, "0.000");
  c.d.Num("τoa", p.PrnTauOa, "0.00");
  c.d.Num("σsa", p.PrnSigmaSa, "##0.0");
  c.d.PageBreak();
}

void PrintElasticBeam(Ctx& c) {
  const auto& p = c.p;
  // PrintReport already tests this, but a type report reaches the function through ElasticBeam()
  // without that test.
  if (p.PrnKouzou != 2) return;
  c.d.InsertTemplate(p.PrnJAv > 0 ? "NS124_2.doc" : "NS124_4.doc");
  c.d.Text("枠1", c.st.BodyName + "の設計条件");
  // The subscript names the single designed direction: PrnBuntan 2 gives "1", 3 gives "2", and
  // both directions leave it empty.
  c.d.TextAll("soeji", p.PrnBuntan == 1 ? std::string() : std::to_string(p.PrnBuntan - 1));
  c.d.Text("項", c.LimitState() ? "3" : "4");
  const bool g = c.Gravity();
  c.d.Text("フィールド", g ? "" : "×10");
  c.d.Text("乗", g ? "" : "4");
  // E0 in kgf/cm² and Bv in cm take the plate of 30 cm there
  c.d.TextAll("30", g ? "30" : "0.3");
  c.d.TextAll("Eべき乗", g ? "5" : "7");
  for (const char* n : {"Iべき乗", "I1べき乗", "I2べき乗"}) c.d.TextAll(n, "-3");
  c.d.Num("K_1", p.PrnJiban, "###0.0");
  c.d.NumAll("E", p.PrnHariDan, "##0.0");
  c.d.Num("アルファ", p.PrnJAlfa, "#0");
  c.d.Num("E0", p.PrnJEo, "#######0");
  for (const char* n : {"K_2", "K_3"}) {
    if (g) c.d.Num(n, p.PrnJiban, "###0.0");
    else c.d.Num(n, p.PrnJiban * 10000, "#######0");
  }
  c.d.NumAll("Bv", p.PrnJBv, g ? "##0.00" : "0.0000");
  if (g) c.d.NumAll("Av", p.PrnJAv, "#####0");
  else c.d.Num("Av", p.PrnJAv, "#0.0000");
  // The section sizes are held in millimetres and printed in centimetres or metres: 300 becomes
  // 30.0 in a gravitational project and 0.300 otherwise.
  const double div = g ? 10 : 1000;
  const char* lf = g ? "##0.0" : "0.000";
  const int k = c.B();
  c.d.NumAll("b", p.PrnB[k] / div, lf);
  c.d.NumAll("b1", p.PrnB[1] / div, lf);
  c.d.NumAll("b2", p.PrnB[2] / div, lf);
  c.d.NumAll("h", p.PrnH[k] / div, lf);
  c.d.NumAll("h1", p.PrnH[1] / div, lf);
  c.d.NumAll("h2", p.PrnH[2] / div, lf);
  c.d.NumAll("I", p.PrnI[k], "#0.00");
  c.d.NumAll("I1", p.PrnI[1], "#0.00");
  c.d.NumAll("I2", p.PrnI[2], "#0.00");
  // The page names β in m⁻¹; the gravitational design holds it per cm.
  const double perM = g ? 100 : 1;
  // For example 0.005 per cm is printed as 0.50 per m.
  c.d.NumAll("β", p.PrnBeta[k] * perM, "##0.00");
  c.d.NumAll("β1", p.PrnBeta[1] * perM, "##0.00");
  c.d.NumAll("β2", p.PrnBeta[2] * perM, "##0.00");
  c.d.PageBreak();
}

void PrintGroundBearing(Ctx& c) {
  const auto& p = c.p;
  const auto& wk = p.PrnWakuKeijou;
  c.d.InsertTemplate(p.PrnDanmen == 1 ? "N131_3.doc" : "N131_4.doc");
  // The design rounds q up to 0.1 tf/m² in a gravitational project.
  const char* pressure = c.Fmt("##0.0", "###0");
  c.d.NumAll("qa", p.PrnSiji, pressure);
  for (int b : {1, 2}) {
    // A supported frame without a positive span in column 2 uses the sum of its two end parts:
    // 0.60 and 0.90 give 1.50. The other structure reads column 5.
    const double l = p.PrnKouzou == 1 ? (wk[b][2] > 0 ? wk[b][2] : wk[b][3] + wk[b][4]) : wk[b][5];
    c.d.NumAll("l" + std::to_string(b), l, "0.00");
    c.d.NumAll("b" + std::to_string(b), p.PrnB[b] / 1000, "0.000");
  }
  c.d.NumAll("A", p.PrnSekimen, "#0.00");
  c.d.NumAll("b", p.PrnB[c.B()] / 1000, "0.000");
  c.d.NumAll("Td", p.PrnHosei == 1 ? p.PrnTd : p.PrnTdDash, c.TdFormat());
  c.d.NumAll("q", p.PrnQ, pressure);
  // Compares the stored values, not the rounded figures printed above.
  const Verdict v = Judge(p.PrnQ, p.PrnSiji);
  c.d.Text("比較1", v.sign);
  c.d.Text("判定1", v.text);
  SetTdName(c);
  c.d.PageBreak();
}

}  // namespace PrnNoriDoc
