/*
 * Builds the simple anchor report from one kani::Input in two ways: PrintSimpleReport draws form
 * strips through a ReportEngine, and WordOutKaniReport fills Word templates by replacing tags.
 * Both write the conditions and the result for the chosen method first, then a table of stages
 * with at most 37 rows a page and the totals at its end. The helpers at the top choose units,
 * array entries and the calculation block for both, so a change there shows in print and in Word
 * alike. The printing side tracks its position in the engine's TopMargin, which makes the order of
 * drawing and advancing matter. intKekkaType 5 breaks the page before its method part instead of
 * after it, and the table then follows on that same page.
 */
#include "MainEXE/reports/KaniReport.h"

#include <cmath>
#include <memory>

#include "MainEXE/reports/KekkaListText.h"
#include "MainEXE/reports/basWordOut.h"
#include "MainEXE/reports/clsAnchorList.h"
#include "platform/vb/vb.h"

namespace {

constexpr double kPi = 3.14159265358979;

std::string F(double v, const char* pattern) { return vb::Format(v, pattern); }

// The friction angle of tan φ, as "(φ=26.565°)".
// The arc tangent in double, as the Single is widened before it.
std::string PhiText(float tanPhi) {
  return "(φ=" + F(std::atan(static_cast<double>(tanPhi)) * 180 / kPi, "0.000") + "°)";
}

// The index d comes from kani::TendonEntry, which never returns a negative number, so the cast to
// size_t cannot wrap.
const typTENINF& Tendon(const kani::Input& in, int d) { return in.anc.usrTENDON[static_cast<size_t>(d)]; }
const auto& Detail(const kani::Input& in, int d) { return in.anc.usrTENDONDetail[static_cast<size_t>(d)]; }
// Entry 1 is read for unit 1 and entry 0 for any other unit code, the same choice as in CondU.
float Adh(const kani::Input& in, int d) { return Tendon(in, d).sngStrsAdh[static_cast<size_t>(in.unit == 1 ? 1 : 0)]; }
const typCOND& Cond(const kani::Input& in, int k) { return in.anc.usrCond[static_cast<size_t>(k)]; }
// Gives the condition entry of the project's unit. Values that are read from entry 0 in either
// unit, such as the Fs safety factor, go through Cond(in, 0) instead.
const typCOND& CondU(const kani::Input& in) { return Cond(in, in.unit == 1 ? 1 : 0); }

// The unit texts of the printed forms follow the project, as the values
// they stand beside do (a gravitational case holds tf and kgf/cm2).
bool Si(const kani::Input& in) { return in.unit == 1; }
const char* PrUnit(const kani::Input& in) { return Si(in) ? "kN/m" : "tf/m"; }
const char* StressUnit(const kani::Input& in) { return Si(in) ? "N/mm" : "kgf/cm"; }
const char* TdHead(const kani::Input& in) { return Si(in) ? "Td (kN/本)" : "Td (tf/本)"; }
// The Word pages set the force's unit in brackets after its value too.
const char* ForceUnit(const kani::Input& in) { return Si(in) ? "kN/本" : "tf/本"; }

// The landslide block 2 of the calculation type: form or template base name
// and its height on the printed page; empty when none applies.
struct CalcBlock {
  std::string name;
  double height = 0;
  bool pfs = false, fo = false;
};
// The flags in the result tell the callers which extra values the chosen form has room for. With
// bytCalType 0, fo counts only together with pfs: fo alone falls through to the plain block and
// its value is not printed. With bytCalType 1, pfs and fo together also give the plain block. Any
// other type returns an empty name, which both outputs take as no block.
CalcBlock CalcTypeBlock(const kani::Input& in) {
  if (in.anc.bytCalType == 0) {
    if (in.pfs && !in.fo) return {"地すべり2-1_tate_Suihei_PFs", 3500, true, false};
    if (in.pfs && in.fo) return {"地すべり2-1_tate_Suihei_fo", 4000, true, true};
    return {"地すべり2-2_tate_Suihei", 3000};
  }
  if (in.anc.bytCalType == 1) {
    if (in.pfs && !in.fo) return {"地すべり2-2_tate_Suihei_PFs", 3500, true, false};
    return {"地すべり2-2_tate_Suihei", 3000};
  }
  return {};
}

}  // namespace

namespace kani {

// Turns a case number counted from 1 into an index counted from 0, wrapping round when there are
// more cases than results. With 3 results, case 2 gives 1 and case 5 gives 4 - (4 / 3) * 3 = 1. No
// results, or a case number below 1, gives 0.
int TendonEntry(int16_t caseNo, int16_t resultCount) {
  const int c = resultCount, n = caseNo;
  if (c <= 0) return 0;
  if (n <= c) return std::max(0, n - 1);
  return (n - 1) - ((n - 1) / c) * c;
}

// Counts the conditions page plus the table pages. Up to 37 stages, none included, give 2 pages
// and up to 74 give 3; 75 stages give 38 / 37 + 3 = 4 by integer division. The 37 must agree with
// the row limits in Job::Stages.
int16_t CountSimpleReportPages(int n) {
  if (n <= 37) return 2;
  if (n - 37 <= 37) return 3;
  return static_cast<int16_t>((n - 37) / 37 + 3);
}

// Rounds to two decimals for the stage rows only; the totals are formed from unrounded lengths.
double Round2(double v) { return vb::CInt(v * 100) / 100.0; }

}  // namespace kani

// ------------------------------------------------------------ printed

namespace basPreview {

// Writes the script l of a length symbol. With neither font the field just gets a plain l.
// Otherwise a blank goes into the field and the l is drawn over its rectangle in the chosen font,
// MT Extra winning when both are present.
void SetScriptLField(report::ReportEngine& e, const std::string& field, bool mtExtra, bool timesNewRoman) {
  std::string text = "l";
  if (mtExtra) {
    e.FontItalic = 0;
    e.FontName = "MT Extra";
    text = " ";
  } else if (timesNewRoman) {
    e.FontItalic = 1;
    e.FontName = "Times New Roman";
    text = " ";
  }
  // The drawing waits for kOk, so a field the form does not accept gets no stray letter. The
  // field's height picks the letter size: above 300 it is 120, else 80.
  if (e.SetFieldText(field, text) == report::kOk && text == " ") {
    e.fieldName = field;
    e.FontSize = e.FieldEy() - e.FieldSy() > 300 ? 120 : 80;
    e.DrawText(e.FieldSx(), e.FieldSy(), e.FieldEx(), e.FieldEy(), 0, 0, 2, 0, 0, 0, 0, "l");
  }
  // Put back so that text set after this call is not left in the symbol font.
  e.FontName = "ＭＳ 明朝";
}

namespace {

// Holds the state of one print run. The sums grow row by row across pages, so a Job serves a
// single report.
struct Job {
  report::ReportEngine& e;
  const kani::Input& in;
  int32_t z;
  double sumFree = 0, sumBody = 0, sumAnc = 0;

  // z is a percentage: at z = 50 a strip of 3000 moves the margin by 1500. Heights passed in are
  // those of the unscaled form.
  void Advance(double h) { e.TopMargin = e.TopMargin + h * z / 100.0; }
  void Auto(const char* name) { e.FormName(name); }
  // Puts formFolder in front of the name, while Auto passes the bare name and relies on the
  // FormPath set in PrintSimpleReport.
  void Form(const std::string& name) { e.FormName(in.formFolder + name); }
  void L(const char* field) { SetScriptLField(e, field, in.mtExtra, in.timesNewRoman); }

  // Resets the margin to the top, so a caller that wants its content elsewhere must set TopMargin
  // afterwards, as StageTitle does. The strip is drawn even when numbering is off, only without a
  // number.
  void PageNo(int page) {
    e.TopMargin = 0;
    Auto("PageNo.jfm");
    if (in.printPageNo) e.SetFieldText("Page", static_cast<int32_t>(page));
    e.DrawForm();
  }

  // Draws the conditions page from top to bottom. Each strip is chosen, filled, drawn and then
  // advanced past by its own height, so changing a form's height means changing the number beside
  // it.
  void Page1() {
    const typANCINF& a = in.anc;
    const TypKekka& k = in.row;
    PageNo(1);
    Auto("簡易報告書1.jfm");
    e.SetFieldText("地区名", a.strDistName);
    e.SetFieldText("測線名", a.strLineName);
    e.SetFieldText("備考", a.strNote);
    if (!in.picture.empty()) e.SetFieldImage("IMAGE", in.picture);
    e.DrawForm();
    Advance(15500);

    // Stays 0 when bytEffClamp is neither 0 nor 1; then no strip is drawn and the next block moves
    // up.
    double h1 = 0;
    if (a.bytEffClamp == 0) {
      Form("地すべり1-1.jfm");
      h1 = 2500;
    } else if (a.bytEffClamp == 1) {
      Form("地すべり1-2.jfm");
      h1 = 3000;
      e.SetFieldText("tanφ", a.sngAngFri);
      e.SetFieldText("φ", PhiText(a.sngAngFri));
    }
    if (h1 > 0) {
      e.SetFieldText("calcType", in.calcType);
      e.SetFieldText("comment", in.comment);
      e.SetFieldText("単位", PrUnit(in));
      e.SetFieldText("Pr_SI", in.pr);
      e.SetFieldText("θ", F(k.theta, "#0.00"));
      e.DrawForm();
      Advance(h1);
    }

    const CalcBlock b = CalcTypeBlock(in);
    if (!b.name.empty()) {
      Form(b.name + ".jfm");
      if (b.pfs) e.SetFieldText("PFs", F(a.sngPSafetyFac, "0.00"));
      if (b.fo) e.SetFieldText("fo", F(a.dblFo, "0.0000"));
      if (a.IsSuiheiKaku != 0) e.SetFieldText("Suiheikaku", a.SuiheiKakudo);
      else e.SetFieldText("αH_なし", "－");
      e.SetFieldText("a", k.Kankaku);
      e.SetFieldText("tate", k.tatekankaku);
      e.SetFieldText("m", k.Dansuu);
      e.SetFieldText("α", k.Anckeikaku);
      e.SetFieldText("効果", k.strKouka);
      e.DrawForm();
      Advance(b.height);
    }

    const int d = kani::TendonEntry(in.caseNo, in.resultCount);
    // This type has its own B and C forms and a different page break, so the flag steers the rest
    // of the page.
    const bool rsi = k.intKekkaType == 5;
    double hB = 0;
    bool drawnB = true;
    if (rsi && a.bytAssType == 0) {
      Form("共通B-RSI1.jfm");
      hB = 4500;
      e.SetFieldText("アンカーランク", k.strKasetuEikyu);
      // The strength is multiplied by the rate unrounded, whereas the Word page rounds both
      // factors first.
      e.SetFieldText("τ", CondU(in).sngResFri * Detail(in, d).RSI_TauR);
      e.SetFieldText("Fs", Cond(in, 0).sngDSafetyFac);
    } else if (rsi && a.bytAssType == 1) {
      Form("共通B-RSI2.jfm");
      hB = 4000;
      e.SetFieldText("τa", CondU(in).sngStrsFri * Detail(in, d).RSI_TauR);
    } else if (!rsi && a.bytAssType == 0) {
      Form("共通B-1.jfm");
      hB = 3000;
      e.SetFieldText("アンカーランク", k.strKasetuEikyu);
      e.SetFieldText("τ_SI", CondU(in).sngResFri);
      e.SetFieldText("Fs", Cond(in, 0).sngDSafetyFac);
    } else if (!rsi && a.bytAssType == 1) {
      Form("共通B-2.jfm");
      hB = 2500;
      e.SetFieldText("τa_SI", CondU(in).sngStrsFri);
    } else {
      // Another bytAssType has no B strip; hB stays 0, so part C takes its place.
      drawnB = false;
    }
    if (drawnB) {
      if (rsi) {
        e.SetFieldText("テンドンタイプ", k.strAncSyubetu);
        for (const char* f : {"記号1", "記号2", "記号3"}) e.SetFieldText(f, StressUnit(in));
        e.SetFieldText("τb", Adh(in, d));
        e.SetFieldText("τta", Detail(in, d).RSI_TauTa);
        e.SetFieldText("τR", "[増加率：" + F(Detail(in, d).RSI_TauR, "0.0") + "]");
      } else {
        // A zero adhesion is shown as a dash in a separate field. The branch above prints the
        // value even when it is 0.
        if (Adh(in, d) != 0) e.SetFieldText("τb_SI", Adh(in, d));
        else e.SetFieldText("τb_なし", "-");
        e.SetFieldText("テンドンタイプ", k.strAncSyubetu);
        for (const char* f : {"記号1", "記号2"}) e.SetFieldText(f, StressUnit(in));
      }
      e.DrawForm();
    }
    // Part C starts a new page here, so the height of the B strip on the page before must not be
    // added again.
    if (rsi) {
      e.NewPage();
      e.TopMargin = 1500;
      hB = 0;
    }
    Form("共通C.jfm");
    Advance(hB);
    e.DrawForm();
    Advance(500);
    Method();
    // For type 5 the page stays open, and Stages puts its table below the method part. The other
    // types leave a new page ready, which Stages counts on, as it starts without a NewPage of its
    // own.
    if (!rsi) e.NewPage();
  }

  // Draws the strip or strips of the result's calculation type. Where a head and a value strip are
  // used, the 1000 between them is the head's height. An unknown type draws nothing.
  void Method() {
    const TypKekka& k = in.row;
    switch (k.intKekkaType) {
      case 0:
        Form("KTB1-2.jfm");
        L("エル");
        L("エル_2");
        e.SetFieldText("単位", TdHead(in));
        e.SetFieldText("傾角", k.Anckeikaku);
        e.SetFieldText("Td_SI", k.sngTd);
        e.SetFieldText("規格", k.strKekkaTendon);
        e.SetFieldText("n", k.intTaikataiNum);
        e.SetFieldText("dA", k.sakukoukei);
        e.SetFieldText("la", k.Tei_la);
        e.SetFieldText("La", k.Kettei_La);
        e.SetFieldText("lab", k.Tei_lsa);
        e.DrawForm();
        break;
      case 3:
      case 4:
      case 6:
        Form("共通C-41.jfm");
        // The anchor report's head row names the force column by this
        // field; left empty the column has no head.
        e.SetFieldText("単位", TdHead(in));
        // The same column holds a different length by type, and the value put in Shiatu below
        // follows this choice: sngShiatutai for 3 and 4, Tei_la for 6.
        e.SetFieldText("支圧体長", k.intKekkaType == 3 ? "LM1" : k.intKekkaType == 4 ? "Lp" : "la");
        e.DrawForm();
        Advance(1000);
        Form("共通C-42.jfm");
        e.SetFieldText("傾角", k.Anckeikaku);
        e.SetFieldText("Td", k.sngTd);
        e.SetFieldText("規格", k.strKekkaTendon);
        e.SetFieldText("dA", k.sakukoukei);
        e.SetFieldText("hr", k.snghr);
        e.SetFieldText("Shiatu", k.intKekkaType == 3   ? F(k.sngShiatutai, "0.000")
                                 : k.intKekkaType == 4 ? F(k.sngShiatutai, "0.0")
                                                       : F(k.Tei_la, "0.0"));
        e.SetFieldText("La", k.Kettei_La);
        e.DrawForm();
        break;
      case 5:
        Form("共通C-RSI1.jfm");
        e.SetFieldText("単位", TdHead(in));
        L("エル_1");
        L("エル_2");
        L("エル_3");
        e.DrawForm();
        Form("共通C-RSI2.jfm");
        // The margin moves after the next form is named but before it is drawn; the order that
        // counts is advance, then DrawForm.
        Advance(1000);
        e.SetFieldText("傾角", k.Anckeikaku);
        e.SetFieldText("Td", k.sngTd);
        e.SetFieldText("規格", k.strKekkaTendon);
        if (k.mikakekei != 0) e.SetFieldText("ds", F(k.mikakekei, "##0.0"));
        e.SetFieldText("dA", k.sakukoukei);
        e.SetFieldText("lsa", k.Tei_lsa);
        e.SetFieldText("lsaDash", k.Tei_lsaDash);
        e.SetFieldText("la", k.Tei_la);
        e.SetFieldText("La", k.Kettei_La);
        e.DrawForm();
        break;
      case 1:
      case 2:
      case 7:
      case 8:
        Form("共通C-21.jfm");
        e.SetFieldText("単位", TdHead(in));
        L("エル_2");
        e.SetFieldText("周長", k.intKekkaType == 1 ? "周長" : "見かけ周長");
        if (k.intKekkaType == 7) e.SetFieldText("LsaSoeji2", "L2");
        if (k.intKekkaType == 8) e.SetFieldText("LsaSoeji2", "L2+L3");
        // Types 1 and 2 build their label from a drawn l followed by sa. Types 7 and 8 carry the
        // L2 texts set above instead.
        if (k.intKekkaType == 1 || k.intKekkaType == 2) {
          L("エル_1");
          e.SetFieldText("LsaSoeji", "sa");
        }
        e.DrawForm();
        Advance(1000);
        Form("共通C-22.jfm");
        e.SetFieldText("傾角", k.Anckeikaku);
        e.SetFieldText("Td_SI", k.sngTd);
        e.SetFieldText("規格", k.strKekkaTendon);
        if (k.mikakekei != 0) e.SetFieldText("ds", F(k.mikakekei, "##0.0"));
        else e.SetFieldText("ds_なし", "-");
        e.SetFieldText("dA", k.sakukoukei);
        // Type 7 is headed L2 and so takes sngL2; the others in this group print Tei_lsa.
        e.SetFieldText("lsa", F(k.intKekkaType == 7 ? k.sngL2 : k.Tei_lsa, "0.00"));
        e.SetFieldText("la", F(k.Tei_la, "0.00"));
        e.SetFieldText("La", k.Kettei_La);
        e.DrawForm();
        break;
      default: break;
    }
  }

  // Advances before drawing, so the first row lands below the title strip and the margin ends on
  // the last row drawn. The index counts from 0, the printed stage number from 1.
  void StageRow(int i) {
    const kani::StageRow& s = in.stages[static_cast<size_t>(i)];
    Advance(600);
    Auto("簡易報告書2枠.jfm");
    e.SetFieldText("dansu", static_cast<int32_t>(i + 1));
    e.SetFieldText("jiyuutyou", kani::Round2(s.freeLen));
    e.SetFieldText("teityakutyou", in.bodyLen);
    e.SetFieldText("Anc_tyou", kani::Round2(s.ancLen));
    e.SetFieldText("suberi_koubai", kani::Round2(s.slope));
    // Adds the unrounded lengths, so a total can differ from the sum of the printed rows: three
    // rows of 1.004 print as 1 each but total 3.01.
    sumFree += s.freeLen;
    sumBody += in.bodyLen;
    sumAnc += s.ancLen;
    e.DrawForm();
  }

  void StageTitle(int page, double top) {
    PageNo(page);
    e.TopMargin = top;
    Auto("簡易報告書2タイトル.jfm");
    e.DrawForm();
  }

  void Stages() {
    const int n = static_cast<int>(in.stages.size());
    // Type 5 has its method part at the top of this page, so the table starts lower.
    StageTitle(2, in.row.intKekkaType == 5 ? 2000 : -500);
    int i = 0;
    for (; i < std::min(n, 37); ++i) StageRow(i);
    // Continuation pages of 37 rows, numbered on.
    for (int page = 3; i < n; ++page) {
      // With 80 stages, page 2 holds 37 rows, page 3 another 37 and page 4 the last 6. The index i
      // runs on over the pages, so the stage numbers do too.
      e.NewPage();
      StageTitle(page, -500);
      for (int j = 0; j < 37 && i < n; ++j, ++i) StageRow(i);
    }
    // Moves past the last row to the totals strip. Only the row height is scaled by z; the 2540 is
    // added as it stands.
    e.TopMargin = e.TopMargin + 2540 + 600.0 * z / 100;
    Auto("簡易報告書2合計.jfm");
    e.SetFieldText("jiyuutyou_kei", vb::CLng(sumFree * 100) / 100.0);
    // The body lengths are totalled to one decimal, the other two sums to two.
    e.SetFieldText("teityakutyou_kei", vb::CLng(sumBody * 10) / 10.0);
    e.SetFieldText("Anc_tyou_kei", vb::CLng(sumAnc * 100) / 100.0);
    e.SetFieldText("suberi_koubai_kei", in.avgSlope);
    e.SetFieldText("koubai_moji", in.avgKind);
    // Any other kind of average gets neither the note nor its mark.
    if (in.avgKind == "作図平均") {
      e.SetFieldText("setumei", "※作図平均:最下段と最上段のアンカーと、すべり面との交点を結んだ直線の勾配 ");
      e.SetFieldText("※", "※");
    } else if (in.avgKind == "単純平均") {
      e.SetFieldText("setumei", "※各段のすべり面勾配の総和を段数で除した角度");
      e.SetFieldText("※", "※");
    }
    e.DrawForm();
    e.NewPage();
  }
};

}  // namespace

int16_t PrintSimpleReport(report::ReportEngine& e, int32_t z, const kani::Input& in) {
  e.TopMargin = 0;
  e.LeftMargin = 0;
  e.FormPath(in.autoFolder);
  e.FormName("簡易報告書1.jfm");
  e.CharOverFlow = 1;
  e.PrintMode = 2;
  e.MinPage = 1;
  // The engine needs the page range before Start, so the count is worked out from the number of
  // stages and not from the pages drawn.
  e.MaxPage = kani::CountSimpleReportPages(static_cast<int>(in.stages.size()));
  e.Start();
  Job j{e, in, z};
  // Page1 must come first: it leaves the page on which Stages begins.
  j.Page1();
  j.Stages();
  e.End();
  return kani::CountSimpleReportPages(static_cast<int>(in.stages.size()));
}

}  // namespace basPreview

// ------------------------------------------------------------ Word

namespace basWordOut {

namespace {


using basWordOut::Insert;
// A reference to the shared function, not a copy of its code. It compiles only while Replace has a
// single overload, since auto cannot choose among several.
const auto& KaniReportTag = basWordOut::Replace;

std::string Num(double v) { return vb::CStr(v); }
// Without this overload a float argument would be widened to double before reaching vb::CStr.
std::string Num(float v) { return vb::CStr(v); }
std::string Num(int v) { return std::to_string(v); }

}  // namespace

// The Word counterpart of Job::Page1 and Job::Method. A value added to one should be looked for in
// the other, as tag names, formats and the handling of zero differ in places.
void KaniReportConditions(word::KorvelWord& w, const kani::Input& in) {
  const typANCINF& a = in.anc;
  const TypKekka& k = in.row;
  w.SetTemplateFolder(in.autoFolder);
  Insert(w, "簡易報告書1.doc");
  KaniReportTag(w, "#地区名#", a.strDistName);
  KaniReportTag(w, "#測線名#", a.strLineName);
  KaniReportTag(w, "#備考#", a.strNote);
  if (!in.picture.empty()) w.InsertPicture("#IMAGE#", in.picture, 92.0, 102.0);

  // The anchor report's Word pages are laid out like its printed strips; the
  // simple report keeps its own pages of the same names beside its others.
  if (a.bytEffClamp == 0) {
    Insert(w, "地すべり1-1.doc");
  } else if (a.bytEffClamp == 1) {
    Insert(w, "地すべり1-2.doc");
    KaniReportTag(w, "#tanφ#", Num(a.sngAngFri));
    KaniReportTag(w, "#φ#", PhiText(a.sngAngFri));
  }
  // These tags are replaced whichever block was inserted, even none; the printed page sets the
  // matching fields only together with a strip.
  KaniReportTag(w, "#calcType#", in.calcType);
  KaniReportTag(w, "#comment#", in.comment);
  KaniReportTag(w, "#Tani#", PrUnit(in));
  KaniReportTag(w, "#Pr_SI#", F(in.pr, "0.0"));
  KaniReportTag(w, "#θ#", F(k.theta, "0.00"));

  const CalcBlock b = CalcTypeBlock(in);
  if (!b.name.empty()) {
    Insert(w, b.name + ".doc");
    if (b.pfs) KaniReportTag(w, "#PFs#", F(a.sngPSafetyFac, "0.00"));
    if (b.fo) KaniReportTag(w, "#fo#", F(a.dblFo, "0.0000"));
  }
  KaniReportTag(w, "#Suiheikaku#", a.IsSuiheiKaku != 0 ? F(a.SuiheiKakudo, "#0.0") : "－");
  KaniReportTag(w, "#a#", F(k.Kankaku, "0.00"));
  KaniReportTag(w, "#tate#", F(k.tatekankaku, "0.00"));
  KaniReportTag(w, "#m#", Num(static_cast<int>(k.Dansuu)));
  KaniReportTag(w, "#α#", F(k.Anckeikaku, "0.0"));
  KaniReportTag(w, "#効果#", k.strKouka);

  const int d = kani::TendonEntry(in.caseNo, in.resultCount);
  w.EndBlock();
  const bool rsi = k.intKekkaType == 5;
  // Formats a number and reads it back, which rounds it to the decimals shown. The product below
  // then agrees with the factors as displayed: 0.456 and 1.234 become 0.46 * 1.23 = 0.5658, not
  // 0.5627.
  const auto R = [](double v, const char* p) { return vb::Val(F(v, p)); };
  if (rsi) {
    if (a.bytAssType == 0) {
      Insert(w, "共通B-RSI1.doc");
      KaniReportTag(w, "#アンカーランク#", k.strKasetuEikyu);
      KaniReportTag(w, "#τ#", Num(R(CondU(in).sngResFri, "0.00") * R(Detail(in, d).RSI_TauR, "0.00")));
      KaniReportTag(w, "#Fs#", F(Cond(in, 0).sngDSafetyFac, "0.0"));
    } else if (a.bytAssType == 1) {
      Insert(w, "共通B-RSI2.doc");
      KaniReportTag(w, "#τa#", Num(R(CondU(in).sngStrsFri, "0.0") * R(Detail(in, d).RSI_TauR, "0.00")));
    }
    KaniReportTag(w, "#テンドンタイプ#", k.strAncSyubetu);
    KaniReportTag(w, "#τb#", Adh(in, d) != 0 ? F(Adh(in, d), "0.00") : "－");
    KaniReportTag(w, "#τta#", F(Detail(in, d).RSI_TauTa, "0.00"));
    KaniReportTag(w, "#τR#", "[増加率：" + F(Detail(in, d).RSI_TauR, "0.0") + "]");
  } else {
    if (a.bytAssType == 0) {
      Insert(w, "共通B-1.doc");
      KaniReportTag(w, "#アンカーランク#", k.strKasetuEikyu);
      KaniReportTag(w, "#τ_SI#", F(CondU(in).sngResFri, "0.00"));
      KaniReportTag(w, "#Fs#", F(Cond(in, 0).sngDSafetyFac, "0.0"));
    } else if (a.bytAssType == 1) {
      Insert(w, "共通B-2.doc");
      KaniReportTag(w, "#τa_SI#", F(CondU(in).sngStrsFri, "0.0"));
    }
    // The value and the dash go to different tags, so only one of the two is replaced here.
    if (Adh(in, d) != 0) KaniReportTag(w, "#τb_SI#", F(Adh(in, d), "0.00"));
    else KaniReportTag(w, "#τb_なし#", "－");
    KaniReportTag(w, "#テンドンタイプ#", k.strAncSyubetu);
  }
  // The stress rows' unit before its raised 2, as the printed forms' 記号.
  KaniReportTag(w, "#記号#", StressUnit(in));

  w.EndBlock();
  // Type 5 breaks the page before part C, the other types after the method table at the end of
  // this function. Either way there is one break, and for type 5 the length table follows on the
  // same page.
  if (rsi) w.InsertPageBreak();
  Insert(w, "共通C.doc");
  const int16_t t = k.intKekkaType;
  const std::string ds = k.mikakekei != 0 ? F(k.mikakekei, "##0.0") : "－";
  if (t == 0) {
    Insert(w, "KTB1-2.doc");
    KaniReportTag(w, "#単位#", TdHead(in));
    KaniReportTag(w, "#傾角#", F(k.Anckeikaku, "0.0"));
    KaniReportTag(w, "#Td_SI#", F(k.sngTd, "0.0"));
    KaniReportTag(w, "#規格#", k.strKekkaTendon);
    KaniReportTag(w, "#n#", Num(static_cast<int>(k.intTaikataiNum)));
    KaniReportTag(w, "#dA#", Num(k.sakukoukei));
    // A zero length is reported in words through its own tag, where the printed strip shows the
    // number as it is.
    if (k.Tei_la != 0) KaniReportTag(w, "#sla#", F(k.Tei_la, "0.00"));
    else KaniReportTag(w, "#laErr#", "計算不能");
    KaniReportTag(w, "#La#", F(k.Kettei_La, "0.0"));
    KaniReportTag(w, "#lab#", F(k.Tei_lsa, "0.00"));
  } else if (t == 1 || t == 2 || t == 7 || t == 8) {
    Insert(w, "共通C-21.doc");
    KaniReportTag(w, "#周長#", t == 1 ? "周長" : "見かけ周長");
    // The label and the value of #lsa# below must change together: type 7 shows sngL2 under L2,
    // the rest show Tei_lsa.
    KaniReportTag(w, "#lsaKigou#", t == 7 ? "L2" : t == 8 ? "L2+L3" : "lsa");
    KaniReportTag(w, "#傾角#", F(k.Anckeikaku, "0.0"));
    KaniReportTag(w, "#Td#", F(k.sngTd, "0.0"));
    KaniReportTag(w, "#Td単位#", ForceUnit(in));
    KaniReportTag(w, "#規格#", k.strKekkaTendon);
    KaniReportTag(w, "#ds#", ds);
    KaniReportTag(w, "#dA#", Num(k.sakukoukei));
    KaniReportTag(w, "#lsa#", F(t == 7 ? k.sngL2 : k.Tei_lsa, "0.00"));
    KaniReportTag(w, "#la#", F(k.Tei_la, "0.00"));
    KaniReportTag(w, "#LargeLa#", F(k.Kettei_La, "0.0"));
  } else if (t == 3 || t == 4 || t == 6) {
    // One template takes both the head and the values, which the printed page splits over two
    // strips.
    Insert(w, "共通C-41.doc");
    KaniReportTag(w, "#支圧体長#", t == 3 ? "LM1" : t == 4 ? "Lp" : "la");
    KaniReportTag(w, "#単位#", TdHead(in));
    KaniReportTag(w, "#傾角#", Num(k.Anckeikaku));
    KaniReportTag(w, "#Td_SI#", Num(k.sngTd));
    KaniReportTag(w, "#規格#", k.strKekkaTendon);
    KaniReportTag(w, "#dA#", Num(k.sakukoukei));
    KaniReportTag(w, "#hr#", Num(k.snghr));
    KaniReportTag(w, "#Shiatu#", t == 3 ? F(k.sngShiatutai, "0.000") : t == 4 ? F(k.sngShiatutai, "0.0") : F(k.Tei_la, "0.0"));
    KaniReportTag(w, "#La#", F(k.Kettei_La, "0.0"));
  } else if (t == 5) {
    Insert(w, "共通C-RSI.doc");
    KaniReportTag(w, "#傾角#", Num(k.Anckeikaku));
    KaniReportTag(w, "#Td#", Num(k.sngTd));
    KaniReportTag(w, "#Td単位#", ForceUnit(in));
    KaniReportTag(w, "#規格#", k.strKekkaTendon);
    KaniReportTag(w, "#ds#", ds);
    KaniReportTag(w, "#dA#", Num(k.sakukoukei));
    KaniReportTag(w, "#lsa#", F(k.Tei_lsa, "0.00"));
    KaniReportTag(w, "#lsaDash#", F(k.Tei_lsaDash, "0.00"));
    KaniReportTag(w, "#la#", F(k.Tei_la, "0.00"));
    KaniReportTag(w, "#LargeLa#", F(k.Kettei_La, "0.0"));
  }
  w.SetRowBorder(4, -1, 6);
  w.SetRowBorder(4, -3, 6);
  w.EndBlock();
  if (!rsi) w.InsertPageBreak();
}

// Builds the stage table page by page, each from a new copy of the template, and fills in the
// totals once after the loop. The sums therefore run across all pages and are taken before
// rounding, as in the printed report.
void KaniReportLengthTable(word::KorvelWord& w, const kani::Input& in) {
  w.SetTemplateFolder(in.autoFolder);
  const int n = static_cast<int>(in.stages.size());
  double sumFree = 0, sumBody = 0, sumAnc = 0;
  // Pages of at most 37 rows; every page but the last loses its totals row.
  for (int first = 0; first < n || first == 0; first += 37) {
    Insert(w, "簡易報告書2.doc");
    const int r = std::min(37, n - first);
    // objects owns the rows and collection only points at them, so both must live until FillTable
    // has run. Holding them by unique_ptr keeps the addresses valid while the vector grows.
    std::vector<std::unique_ptr<clsAnchorList>> objects;
    std::vector<const word::IRowObject*> collection;
    for (int i = first; i < first + r; ++i) {
      const kani::StageRow& s = in.stages[static_cast<size_t>(i)];
      auto o = std::make_unique<clsAnchorList>();
      o->UseFileFlg(3);
      o->SetFieldText("#dansu#", static_cast<int32_t>(i + 1));
      o->SetFieldText("#jiyuutyou#", Num(kani::Round2(s.freeLen)));
      o->SetFieldText("#teityakutyou#", Num(in.bodyLen));
      o->SetFieldText("#Anc_tyou#", Num(kani::Round2(s.ancLen)));
      o->SetFieldText("#suberi_koubai#", Num(kani::Round2(s.slope)));
      sumFree += s.freeLen;
      sumAnc += s.ancLen;
      sumBody += in.bodyLen;
      collection.push_back(o.get());
      objects.push_back(std::move(o));
    }
    // The template's one data row becomes r rows above its totals row.
    if (r > 1) w.CopyInsertTableRows(2, r - 1);
    w.FillTable(collection, 5, r, 2, 0);
    const bool last = first + 37 >= n;
    // The first page is ruled like a last one before its totals row goes;
    // the pages between are not ruled.
    if (first == 0 || last) {
      w.SetRowBorder(2, -1, 6);
      w.SetRowBorder(w.TableRowCount(), -1, 6);
      w.SetTableBorder(-3, 6);
    }
    w.GetApplication().GetSelection().EndKey(6);
    if (!last) {
      // A page that is not the last is always full, so below the head row and 37 data rows the
      // totals stand in row 39. With fewer rows this number would be wrong.
      w.DeleteTableRow(37 + 2);
      // Blanked here because the real note is written only after the loop, for the last page.
      KaniReportTag(w, "#setumei#", "");
      w.InsertPageBreak();
      continue;
    }
    if (n == 0) break;
  }
  KaniReportTag(w, "#jiyuutyou_kei#", F(vb::CLng(sumFree * 100) / 100.0, "###0.00"));
  KaniReportTag(w, "#teityakutyou_kei#", F(vb::CLng(sumBody * 10) / 10.0, "##0.0"));
  KaniReportTag(w, "#Anc_tyou_kei#", F(vb::CLng(sumAnc * 100) / 100.0, "###0.00"));
  // The average slope arrives as text, so an empty one is caught first and shown as 0.00.
  KaniReportTag(w, "#suberi_koubai_kei#", in.avgSlope.empty() ? "0.00" : kekkalist::FormatText(in.avgSlope, "####0.00"));
  KaniReportTag(w, "#koubai_moji#", in.avgKind);
  if (in.avgKind == "作図平均") {
    KaniReportTag(w, "#setumei#", "※作図平均:最下段と最上段のアンカーと、すべり面との交点を結んだ直線の勾配 ");
    KaniReportTag(w, "#※#", "　※");
  } else if (in.avgKind == "単純平均") {
    KaniReportTag(w, "#setumei#", "※各段のすべり面勾配の総和を段数で除した角度");
    KaniReportTag(w, "#※#", "　※");
  }
}

void KaniReportFrame(word::KorvelWord& w, const kani::Input& in) {
  w.SetTemplateFolder(in.autoFolder);
  // Leaves before any template is inserted when the document cannot be written to.
  if (w.GetState() == word::StateCannotWrite) return;
  KaniReportConditions(w, in);
  KaniReportLengthTable(w, in);
  if (in.printPageNo) w.SetPageNumbers(1, 0);
  w.SetPageSetup(20, 20, 15, 15, 10, 10, 210, 297);
}

void WordOutKaniReport(word::KorvelWord& w, const kani::Input& in) {
  // The body captures w and in by reference, so it must run before this call returns and must not
  // be kept for later.
  RunDocument(w, [&] { KaniReportFrame(w, in); });
}

}  // namespace basWordOut
