// The summary chapter (conditions and result table) and the design anchor
// force pages.
#include "anchor/calc/AncDefaults.h"
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

const char* kDash = "－";

// A number the Word form writes in a format of its own (none: the form's).
report::FieldValue InWord(report::FieldValue v, const char* word) { return word ? v.InWord(word) : v; }

// The Word summary writes these plain where the list on the same form
// formats them.
constexpr const char* kPlainInWord = "General Number";

// Gathers the field writes the summary branches share for one result row. Each helper writes to
// the form named last, so FormName must come before the first call. The struct holds references
// only, so it must not outlive the context, the row or the tendon record.
struct RowFields {
  Ctx& c;
  const typCALREC& r;
  const basCal::typTENDONREC& ten;
  void Inclination() { c.Field("傾角", c.Angle(r)); }
  void Td(const char* word = nullptr) { c.Field(AddSISuffix("Td", c.in.unit), InWord(r.usrForce.sngTd, word)); }
  // Same value as Td, but under a field name without the unit suffix, for the forms that have one
  // Td cell for both unit systems.
  void PlainTd() { c.Field("Td", r.usrForce.sngTd); }
  void Unit() { c.Field("単位", "Td (" + c.st.strUnitLabel[0] + "/本)"); }
  // Writes the standard's name and tells the caller whether there is one. On false the callers
  // skip the tendon and length fields, because status -1 means that no standard was found for the
  // row.
  bool Standard() {
    const bool none = r.intStatus == -1;
    c.Field("規格", vb::LeftB(none ? "規格なし" : ten.strTdName, 9));
    return !none;
  }
  void NotComputable() { c.Field("規格", vb::LeftB("計算不能", 9)); }
  // A failed length goes to a field of its own, so a form gets either the number or the text and
  // never both. La1 follows the same pattern.
  void Lsa(const char* word = nullptr) {
    if (r.usrLsa.intErr != 0) c.Field("lsaErr", "計算不能");
    else c.Field("lsa", InWord(r.usrLsa.sngLen, word));
  }
  void La1(const char* word = nullptr) {
    if (r.usrLa.intErr != 0) c.Field("laErr", "計算不能");
    else c.Field("la", InWord(r.usrLa.sngLa, word));
  }
  // a La typed to 0.01 m keeps its second decimal, as the pages that add it do
  void La() { c.Field("La", report::FieldValue(c.st.sngReportLa, "0.0#")); }
  // The total L is the reported La plus the free length of the row: 6.5 and 4.5 give 11.0. La
  // comes from the report state and not from the row, so L agrees with the La printed beside it.
  void LfL() {
    c.Field("Lf", r.sngLf);
    c.Field("L", static_cast<float>(c.st.sngReportLa + r.sngLf));
  }
  void Lab() { c.Field("lab", c.st.sngReportLab); }
  void DA() { c.DrillField(ten); }
  // A zero diameter leaves the field unset instead of printing 0.
  void Ds(const char* word = nullptr) {
    if (ten.sngTdSyutyou != 0) c.Field("ds", InWord(ten.sngTdSyutyou, word));
  }
};

}  // namespace

// Prints the conditions first and then one of seven layouts, picked by the free length and the
// method type. Without drawing, no row is read and only EndFormPage runs. An abort or a VbError
// returns 0 without reaching EndFormPage.
int16_t PrintSummaryChapter(Ctx& c, int16_t rowIdx) {
  int16_t drawn = 0;
  try {
    report::ReportEngine& e = c.e;
    if (c.Drawn()) {
      drawn = 1;
      const typCALREC& r = c.Row(rowIdx);
      RowFields f{c, r, c.Ten(r)};
      PrintDesignConditions(c, 1, c.in.selRow);
      // The conditions pages can set the abort flag, so it is tested before another form is drawn.
      if (c.st.blnAborted) return 0;
      const int16_t t = r.intCalType;
      // The layouts with Lf need a positive free length and intLfPerStage 0. A row with Lf 4.0 and
      // intLfPerStage 1 therefore falls through to the layouts without Lf.
      const bool withLf = r.sngLf > 0 && c.st.intLfPerStage == 0;
      // Adds the closing form below a finished table. The branches call it only after a standard
      // was found and the table was drawn.
      auto closing = [&] {
        c.Advance(500);
        e.FormName("共通C-3.jfm");
        e.DrawForm();
      };
      if (withLf && (t == 3 || t == 8)) {
        e.FormName("KTB1-1.jfm");
        SetScriptLField(c, "エル");
        SetScriptLField(c, "エル_2");
        f.Inclination();
        // A zero Td marks a row that could not be calculated. The standard cell then says so, and
        // the force and length cells stay unset.
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
        } else {
          f.Td();
          f.Unit();
          if (f.Standard()) {
            f.La1();
            f.La();
            f.Lab();
            f.LfL();
          }
        }
        // One draw serves all three outcomes, so the form appears even when its cells are only
        // partly filled.
        e.DrawForm();
      } else if (withLf && (t == 17 || t == 18)) {
        e.FormName("共通C-31.jfm");
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
          e.DrawForm();
        } else {
          f.Unit();
          c.Field("支圧体長", t == 17 ? "LM1" : "Lp");
          e.DrawForm();
          c.Advance(1000);
          e.FormName("共通C-32.jfm");
          f.Inclination();
          f.Td();
          if (f.Standard()) {
            c.Field("hr", r.sngSslClose);
            // Type 17 shows three decimals and type 18 one: 0.25 becomes 0.250 for the first, and
            // 12.34 becomes 12.3 for the second.
            c.Field("Shiatu", vb::Format(f.ten.sngTdSslShiatutai, t == 17 ? "0.000" : "0.0"));
            f.La();
            f.LfL();
            e.DrawForm();
            closing();
          } else {
            e.DrawForm();
          }
        }
      } else if (withLf) {
        e.FormName("共通C-11.jfm");
        SetScriptLField(c, "エル_1");
        SetScriptLField(c, "エル_2");
        f.Unit();
        // The heading is a form of its own. It has to be drawn before FormName selects the value
        // form, which then goes 1000 further down.
        e.DrawForm();
        c.Advance(1000);
        e.FormName("共通C-12.jfm");
        f.Inclination();
        f.Td();
        if (f.Standard()) {
          f.Lsa();
          f.La1();
          f.La();
          f.LfL();
          e.DrawForm();
          closing();
        } else {
          e.DrawForm();
        }
      } else if (t == 3 || t == 8) {
        e.FormName("KTB1-2.jfm");
        SetScriptLField(c, "エル");
        SetScriptLField(c, "エル_2");
        f.Inclination();
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
        } else {
          f.Td();
          f.Unit();
          if (f.Standard()) {
            // Without a free length this layout has room for the tendon count and the drill
            // diameter in place of Lf and L.
            c.Field("n", f.ten.intTdN);
            f.DA();
            f.La1();
            f.La();
            f.Lab();
          }
        }
        // Type 22 shares this layout only when withLf is false. With a free length it is not among
        // the bearing types tested above and takes the general Lf layout.
        e.DrawForm();
      } else if (t == 17 || t == 18 || t == 22) {
        e.FormName("共通C-41.jfm");
        f.Unit();
        c.Field("支圧体長", t == 17 ? "LM1" : t == 18 ? "Lp" : "la");
        e.DrawForm();
        c.Advance(1000);
        e.FormName("共通C-42.jfm");
        f.Inclination();
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
          e.DrawForm();
        } else {
          f.PlainTd();
          if (!f.Standard()) {
            e.DrawForm();
          } else {
            f.DA();
            if (t == 22) {
              // With a specified La, hr is what remains after taking off sngKsbLaRnd: 5.25 less
              // 4.5 prints 0.75. In the other case the tip length stored in the row is used.
              if (c.st.intLaSpecified == 1)
                c.Field("hr", vb::Format(static_cast<float>(c.st.sngReportLa - r.sngKsbLaRnd), "##0.0#"));
              else c.Field("hr", r.sngKsbTip);
              // For type 22 this cell carries the calculated la, which is why the heading form
              // above names the column "la" and not a bearing length.
              c.Field("Shiatu", vb::Format(r.usrLa.sngLa, "#0.0"));
            } else {
              c.Field("hr", r.sngSslClose);
              c.Field("Shiatu", vb::Format(f.ten.sngTdSslShiatutai, t == 17 ? "0.000" : "0.0"));
            }
            f.La();
            e.DrawForm();
            closing();
          }
        }
      } else if (t == 20) {
        e.FormName("共通C-RSI1.jfm");
        f.Unit();
        SetScriptLField(c, "エル_1");
        SetScriptLField(c, "エル_2");
        SetScriptLField(c, "エル_3");
        e.DrawForm();
        c.Advance(1000);
        e.FormName("共通C-RSI2.jfm");
        f.Inclination();
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
        } else {
          f.PlainTd();
          if (f.Standard()) {
            f.Ds();
            f.DA();
            f.Lsa();
            // This layout alone shows a second length beside lsa. It is written even when lsa
            // itself could not be calculated, since Lsa then fills only the error field.
            c.Field("lsaDash", r.sngRsiLp);
            f.La1();
            f.La();
          }
        }
        e.DrawForm();
      } else {
        // The layout for the remaining methods. Its columns are fixed, so a quantity the method
        // does not use gets a dash where other layouts would leave the column out.
        e.FormName("共通C-21.jfm");
        f.Unit();
        SetScriptLField(c, "エル_2");
        c.Field("周長", r.usrTen.intCode == 2 ? "周長" : "見かけ周長");
        // The bond length heading depends on the method and belongs to the heading form, so it is
        // set before that form is drawn.
        SetBondLengthHead(c, t);
        e.DrawForm();
        c.Advance(1000);
        // The result list fills the same form: the Word summary writes Td to
        // one place in both unit systems and the perimeter and lengths plain.
        e.FormName("共通C-22.jfm");
        f.Inclination();
        if (r.usrForce.sngTd == 0) {
          f.NotComputable();
          e.DrawForm();
        } else {
          f.Td("0.0");
          if (!f.Standard()) {
            e.DrawForm();
          } else {
            // The dash has a field of its own here, while a method with a ds of zero leaves both
            // fields unset.
            if (basCal::IsDsMethod(t)) f.Ds(kPlainInWord);
            else c.Field("ds_なし", kDash);
            f.DA();
            // The dash goes into the error field because that one takes text. The number field
            // stays unset, just as it does when the calculation fails. The la column below works
            // the same way.
            if (basCal::IsLsaMethod(t)) f.Lsa(kPlainInWord);
            else c.Field("lsaErr", kDash);
            if (basCal::IsLaMethod(t)) f.La1(kPlainInWord);
            else c.Field("laErr", kDash);
            f.La();
            e.DrawForm();
            closing();
          }
        }
      }
    }
  } catch (const vb::VbError& err) {
    // Only VbError is handled here; other exceptions pass to the caller. Forms drawn before the
    // error are not taken back.
    PrintEnvError(c, err);
    return 0;
  }
  return EndFormPage(c, drawn);
}

namespace {

// The outcome of CaseForm: the form to draw, the denominator with its numbers filled in, the
// height to add to the usual 5000, and whether the nα formula has to follow on a form of its own.
struct ForceForm {
  const char* form;
  std::string denom;
  double extra;
  bool nalpha;
};

ForceForm CaseForm(const typANCINF& a, const std::string& Fs, const std::string& at, const std::string& th,
                   const std::string& al, const std::string& tf, const std::string& na, const std::string& fo) {
  // A non-zero intPrCalcType takes precedence: it is tested before bytCalType in each branch.
  const bool minus = a.intPrCalcType != 0;
  const bool cal1 = a.bytCalType == 1;
  // Both is also the result when neither flag is 1, so a record with no effect chosen is printed
  // as if it had both.
  enum { Both, Pull, Clamp } eff = Both;
  if (a.bytEffPul == 1 && a.bytEffClamp == 1) eff = Both;
  else if (a.bytEffPul == 1) eff = Pull;
  else if (a.bytEffClamp == 1) eff = Clamp;
  const std::string cosAT = "cos(" + at + ")";
  switch (a.intAnteiCalctype) {
    case 0:
      if (eff == Both) {
        // Where the safety factor enters depends on the case: here it divides the friction term,
        // with bytCalType 1 it is absent, and otherwise it multiplies the cosine term.
        if (minus) return {"地すべり8A_A3.jfm", cosAT + "＋sin(" + at + ")×" + tf + "／" + Fs, 0, false};
        if (cal1) return {"地すべり8A_A1.jfm", cosAT + "＋sin(" + at + ")×" + tf, 0, false};
        return {"地すべり8A_A2.jfm", Fs + "×" + cosAT + "＋sin(" + at + ")×" + tf, 0, false};
      }
      if (eff == Clamp) {
        if (minus) return {"地すべり8A_B2.jfm", "sin(" + at + ")×" + tf + "／" + Fs, 0, false};
        return {"地すべり8A_B1.jfm", "sin(" + at + ")×" + tf, 0, false};
      }
      // Without the clamping effect there is no friction term, so the denominator is the cosine
      // alone, multiplied by Fs only when bytCalType is 0 and intPrCalcType is 0.
      if (minus || a.bytCalType != 0) return {"地すべり8A_C1.jfm", cosAT, 0, false};
      return {"地すべり8A_C2.jfm", Fs + "×" + cosAT, 0, false};
    case 1:
      if (eff == Both) {
        // From here on the sine takes the anchor inclination instead of at, and the friction term
        // is divided by nα. The flag is therefore true wherever na appears in the text, so that
        // its value gets explained.
        if (minus) return {"地すべり8B_A3.jfm", cosAT + "＋sin(" + al + ")×" + tf + "／" + na + "／" + Fs, 0, true};
        if (cal1) return {"地すべり8B_A1.jfm", cosAT + "＋sin(" + al + ")×" + tf + "／" + na, 0, true};
        return {"地すべり8B_A2.jfm", Fs + "×" + cosAT + "＋sin(" + al + ")×" + tf + "／" + na, 0, true};
      }
      if (eff == Clamp) {
        if (minus) return {"地すべり8B_B2.jfm", "sin(" + al + ")×" + tf + "／" + na + "／" + Fs, 0, true};
        return {"地すべり8B_B1.jfm", "sin(" + al + ")×" + tf + "／" + na, 0, true};
      }
      if (minus || a.bytCalType != 0) return {"地すべり8B_C1.jfm", cosAT, 0, false};
      return {"地すべり8B_C2.jfm", Fs + "×" + cosAT, 0, false};
    case 2: {
      // Method 2 also divides the cosine term by the cosine of the slope angle. This part is
      // shared by the forms with a pulling effect.
      const std::string cc = cosAT + "／cos(" + th + ")";
      if (eff == Both) {
        if (minus)
          return {"地すべり8C_A3.jfm", cc + "＋sin(" + al + ")×" + tf + "／" + na + "×" + fo + "／" + Fs, 800, true};
        if (cal1) return {"地すべり8C_A1.jfm", cc + "＋sin(" + al + ")×" + tf + "／" + na, 0, true};
        // The cases with both effects that also show fo use a taller form, hence the extra 800.
        return {"地すべり8C_A2.jfm", Fs + "／" + fo + "×" + cc + "＋sin(" + al + ")×" + tf + "／" + na, 800, true};
      }
      if (eff == Clamp) {
        if (minus) return {"地すべり8C_B1.jfm", "sin(" + al + ")×" + tf + "／" + na + "×" + fo + "／" + Fs, 0, true};
        // The text is the same as in method 1, so that method's form is used again.
        return {"地すべり8B_B1.jfm", "sin(" + al + ")×" + tf + "／" + na, 0, true};
      }
      if (minus || a.bytCalType != 0) return {"地すべり8C_C1.jfm", cc, 0, false};
      return {"地すべり8C_C2.jfm", Fs + "／" + fo + "×" + cc, 0, false};
    }
    default:
      // A null form would be unusable for FormName. PrintDesignForce rejects methods outside 0 to
      // 2 before it calls this function.
      return {nullptr, {}, 0, false};
  }
}

}  // namespace

// Shows how the design force Td is derived. For bytExtType 0 that runs from the formula through
// the case with its numbers to the force per anchor; otherwise a single form goes from the
// horizontal force to Td. The results come from the row, and only the texts around them are put
// together here.
int16_t PrintDesignForce(Ctx& c, int16_t rowIdx) {
  const typANCINF& a = c.in.Anc();
  try {
    // Even when nothing is drawn the section counters must move as they do below: levels 1, 2 and
    // 2 for bytExtType 0, otherwise a single level 2. A heading added to one path has to be added
    // to the other, or later numbers shift.
    if (!c.Drawn()) {
      if (a.bytExtType == 0) {
        SetSectionNo(c, 0, 1, "");
        SetSectionNo(c, 0, 2, "");
        SetSectionNo(c, 0, 2, "");
      } else {
        SetSectionNo(c, 0, 2, "");
      }
      return EndFormPage(c, 0);
    }
    report::ReportEngine& e = c.e;
    const typCALREC& r = c.Row(rowIdx);
    const std::string unit0 = c.st.strUnitLabel[0];
    const char* force = c.in.unit == 0 ? "#0.00" : "##0.0";
    if (a.bytExtType == 0) {
      const bool minus = a.intPrCalcType != 0;
      // The rows are the stability methods. The columns are a non-zero intPrCalcType, bytCalType
      // 1, and the rest: method 1 with intPrCalcType 1 takes the first entry of the second row.
      static const char* kFormula[3][3] = {
          {"地すべり7_Fellenius3.jfm", "地すべり7_Fellenius1.jfm", "地すべり7_Fellenius2.jfm"},
          {"地すべり7_Bishop3.jfm", "地すべり7_Bishop1.jfm", "地すべり7_Bishop2.jfm"},
          {"地すべり7_Janbu3.jfm", "地すべり7_Janbu1.jfm", "地すべり7_Janbu2.jfm"}};
      const int m = a.intAnteiCalctype;
      // Protects both the table lookup below and CaseForm, which has no form for other values.
      if (m < 0 || m > 2) throw vb::VbError(vb::errSubscript, "basReport", "安定計算式の種類が範囲外です。");
      e.FormName(kFormula[m][minus ? 0 : a.bytCalType == 1 ? 1 : 2]);
      SetSectionNo(c, 1, 1, "IND1");
      SetSectionNo(c, 1, 2, "IND2");
      e.DrawForm();
      c.Advance(11000);
      // These texts are rounded for display only. Po is printed from the stored result, so
      // reworking the formula with the printed numbers can differ in the last digit.
      const std::string Fs = vb::Format(a.sngPSafetyFac, "#0.00");
      const std::string at = vb::Format(r.usrForce.dblBeta, "0.00");
      const std::string th = vb::Format(a.sngGrade, "#0.00");
      const std::string al = vb::Format(c.Angle(r), "0.00");
      const std::string tf = vb::Format(a.sngAngFri, "0.00000");
      const std::string na = vb::Format(a.dblnalpha, "0.0000");
      const std::string fo = vb::Format(a.dblFo, "0.0000");
      const ForceForm ff = CaseForm(a, Fs, at, th, al, tf, na, fo);
      e.FormName(ff.form);
      c.Field("Pr", PrValue(a, c.in.unit));
      c.Field("分母", ff.denom);
      c.Field("Ans", r.usrForce.sngPo0);
      c.Field("単位", "(" + unit0 + (a.intPrType == 0 ? "/m" : "") + ")");
      e.DrawForm();
      // The height of the case form is 5000, or 5800 for the two cases with the extra line.
      c.Advance(5000 + ff.extra);
      if (ff.nalpha) {
        const bool bishop = a.intAnteiCalctype == 1;
        e.FormName(bishop ? "地すべり8B_D1.jfm" : "地すべり8C_D1.jfm");
        const std::string tail = "×{1+tan(" + th + ")×" + tf + "／" + Fs + "}";
        c.Field("式", (bishop ? "cos(" + th + ")" : "(" + th + ")") + tail);
        c.Field("nalpha", na);
        e.DrawForm();
        c.Advance(2500);
      }
      // A Po below the required force has been raised, and this sentence explains the jump between
      // the value above and the one used next. It compares stored values, and equal ones print no
      // sentence.
      if (r.usrForce.sngPo0 < r.usrForce.sngPo) {
        c.Advance(500);
        e.FormName("文.jfm");
        // in the unit of the case page above: a force of the whole block is not per metre
        c.Field("文", "　ここで Po＜Pr となるので、安全をみて Po = Pr = " + vb::Format(r.usrForce.sngPo, force) + " " +
                          unit0 + (a.intPrType == 0 ? "/m" : "") + " とする。");
        e.DrawForm();
        c.Advance(500);
      }
      c.Advance(500);
      const bool perM = a.intPrType == 0;
      const bool plan = a.IsSuiheiKaku != 0;
      if (perM) e.FormName(plan ? "地すべり10_Suihei.jfm" : "地すべり10.jfm");
      else e.FormName(plan ? "地すべり10_n_Suihei.jfm" : "地すべり10_n.jfm");
      if (plan) c.Field("Suihei", a.SuiheiKakudo);
      SetSectionNo(c, 1, 2, "IND");
      // A force per metre is multiplied by the anchor spacing and shared among the stages: 250.0
      // at 3.00 m reads "250.0×3.00". A force for the whole block is shared among the anchors, so
      // the same field then takes the anchor count.
      if (perM) {
        c.Field("分子", vb::Format(r.usrForce.sngPo, force) + "×" + vb::Format(a.sngGHInterval, "#0.00"));
        c.Field("施工段数", a.intGPlateNum);
      } else {
        c.Field("分子", vb::Format(r.usrForce.sngPo, force));
        c.Field("施工段数", vb::Format(a.sngAncNum, "0.000"));
      }
      c.Field(AddSISuffix("Td1", c.in.unit), r.usrForce.sngTd);
      c.Field("単位1", "(" + unit0 + "/本)");
      e.DrawForm();
      c.Advance(plan ? 5500 : 5000);
      e.FormName("文.jfm");
      c.Field("文", "　以上より、１本当たりの設計アンカー力（Td）は、 " + vb::Format(r.usrForce.sngTd, force) + " " + unit0 +
                        "/本 となる。");
      e.DrawForm();
      return EndFormPage(c, 1);
    }
    e.FormName(a.IsSuiheiKaku != 0 ? "不足水平力4_Suihei.jfm" : "不足水平力4.jfm");
    if (a.IsSuiheiKaku != 0) c.Field("Suihei", a.SuiheiKakudo);
    SetSectionNo(c, 1, 2, "IND");
    const std::string po = vb::Format(r.usrForce.sngPo, c.in.unit == 0 ? "##0.00" : "###0.0");
    // A force per metre needs the spacing to become a force per anchor; one given per anchor is
    // used as it is. The setting is read from entry 0 in both unit systems.
    if (a.usrHor[0].bytHorUnit == 0) {
      c.Field("式", "Po・a");
      c.Field("分子", po + "×" + vb::Format(a.sngHInterval, "#0.00"));
    } else {
      c.Field("式", "Po");
      c.Field("分子", po);
    }
    c.Field("分母", "cos(" + vb::Format(c.Angle(r), "0.0") + ")");
    // The form shows Td twice, once in the formula and once as the conclusion, so both fields get
    // the same value.
    c.Field(AddSISuffix("Td1", c.in.unit), r.usrForce.sngTd);
    c.Field(AddSISuffix("Td2", c.in.unit), r.usrForce.sngTd);
    c.Field("単位1", "(" + unit0 + "/本)");
    c.Field("単位2", unit0 + "/本");
    e.DrawForm();
    c.Advance(6500);
    return EndFormPage(c, 1);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
    return 0;
  }
}

}  // namespace basReport
