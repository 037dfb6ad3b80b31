/*
 * Holds the state behind the report output dialog and turns it into choices for the print run.
 * Load comes first: it keeps pointers to the input, the report state and the chosen result row,
 * which the other methods use unchecked for the most part, so input and state must outlive the
 * object. Edits to the anchor body length or to a stage's free length then update the dependent
 * texts. On output, CheckOutput validates and stores which documents are wanted, and
 * StoreOutputLengths afterwards writes the lengths. Numbers typed by the user live as text and are
 * parsed again at each use.
 */
#include "anchor/report/engine/cdlgLengthCore.h"

#include <algorithm>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

std::string F(double v, const std::string& fmt, int iw, int dw) { return basAnchor::FormatDecimalAlign(v, fmt, iw, dw); }

// Blank text counts as 0, which the free length code treats as not entered.
float Num(const std::string& s) {
  const std::string t = vb::Trim(s);
  return t.empty() ? 0.0f : static_cast<float>(vb::Val(t));
}

// Rounds by way of the formatted text, so that calculations use the same two decimals the user
// sees.
float Round2(float v) { return static_cast<float>(vb::Val(vb::Format(v, "0.00"))); }

std::string Shortest(float v) { return vb::CStr(v); }

}  // namespace

void LengthDialogCore::Load(const ReportInput& in, ReportState& st, int16_t printFlag, int16_t openFrmType,
                            int16_t reportMode, const std::vector<double>& freeLen) {
  in_ = &in;
  st_ = &st;
  printFlag_ = printFlag;
  openFrmType_ = openFrmType;
  // Without a resultIndex function the displayed number is just one above the index: selRow 3
  // reads usrCalRow[2]. The range check below catches a selRow of 0, which gives -1.
  const int16_t idx = in.resultIndex ? in.resultIndex(in.sortMode, in.selRow) : static_cast<int16_t>(in.selRow - 1);
  if (idx < 0 || idx >= in.ResultCount())
    throw vb::VbError(vb::errSubscript, "cdlgLength", "インデックスが有効範囲にありません。");
  row_ = &in.L().usrCalRow[static_cast<size_t>(idx)];
  const typANCINF& a = in.Anc();
  const typCALREC& r = *row_;

  // With selectAncType 1 there is no choice of documents: the boxes are hidden and both flags
  // start false, yet IsDocumentChosen answers true and CheckOutput stores the calculation report
  // alone.
  docsVisible = in.selectAncType != 1;
  selDoc = in.selectAncType == 2;
  selDocClicked = false;
  calcDoc = in.selectAncType != 1;
  laFixable = r.intCalType != 17 && r.intCalType != 18;
  if (printFlag == 1) {
    caption = "報告書出力 (Microsoft Word)";
    okText = "Word出力";
  } else {
    caption = "報告書出力";
    okText = reportMode != 0 ? "印刷" : "プレビュー";
  }

  rows.clear();
  lfAvailable = a.bytExtType == 0;
  stagesShown = a.bytExtType == 0;
  spacingShown = a.bytExtType == 0 || a.usrHor[0].bytHorUnit == 0;
  if (a.bytExtType == 0) {
    value[0] = F(a.intGPlateNum, "0", 4, 2);
    value[1] = F(a.sngGHInterval, "0.00", 4, 2);
    tate = openFrmType == 1 || a.IsTate ? F(a.tatekankaku, "0.00", 4, 2) : "    -";
    // The grid has a row per stage of the case, or per free length handed
    // over when their number differs; the result row itself is left as it is.
    const size_t count = freeLen.size() == static_cast<size_t>(a.intGPlateNum)
                             ? static_cast<size_t>(std::max<int16_t>(a.intGPlateNum, 0))
                             : freeLen.size();
    // At most 101 rows are kept. An empty freeLen leaves no rows, so LfTickable is then false.
    rows.resize(std::min<size_t>(count, 101));
  } else {
    value[0].clear();
    value[1] = a.usrHor[0].bytHorUnit != 0 ? std::string() : F(a.sngHInterval, "0.00", 4, 2);
    tate.clear();
  }
  value[2] = F(basCal::AngleOf(in.L(), r), "0.0", 4, 2);
  if (in.unit == 0) {
    value[3] = F(r.usrForce.sngTd, "0.00", 4, 2);
    tdUnit = "(tf/本)";
  } else {
    value[3] = F(r.usrForce.sngTd, "0.0", 4, 1);
    tdUnit = "(kN/本)";
  }
  value[4] = F(r.usrLa.sngLaDec, "0.0", 4, 1);
  laText = F(r.usrLa.sngLaDec, "0.0", 2, 1);
  labVisible = r.intCalType == 3 || r.intCalType == 8;
  if (labVisible) {
    st.sngReportLab = r.usrLsa.sngLen;
    labText = "耐荷体1個が負担するアンカー体長 lab ＝ " + vb::Format(st.sngReportLab, "0.00") + " (m)";
  }
  laChecked = lfChecked = false;
  if (openFrmType == 1 && lfAvailable) {
    // laChecked was cleared just above, so these totals use the calculated body length: 5.0 with a
    // free length of 4.5 shows 9.50.
    for (size_t i = 0; i < rows.size() && i < freeLen.size(); ++i) {
      rows[i].lf = vb::Format(freeLen[i], "#0.00");
      rows[i].l = vb::Format(LaInForce() + freeLen[i], "#0.00");
    }
    lfChecked = !rows.empty();
  }
}

// The typed length counts only while its box is ticked; otherwise the calculated one of the row
// applies. Before Load it returns 0.
float LengthDialogCore::LaInForce() const {
  if (laChecked) return Round2(Num(laText));
  return row_ ? row_->usrLa.sngLaDec : 0.0f;
}

void LengthDialogCore::RecalcFromLa() {
  const typCALREC& r = *row_;
  if (r.intCalType == 3 || r.intCalType == 8) {
    const int16_t n = basCal::TenOf(in_->L(), r).intTdN;
    const float la = Round2(laChecked ? Num(laText) : r.usrLa.sngLaDec);
    // Shares the body length among intTdN bodies: 5.0 over 3 gives 1.67. The zero test avoids a
    // division by zero.
    st_->sngReportLab = n != 0 ? Round2(la / n) : 0.0f;
    labText = "耐荷体1個が負担するアンカー体長 lab ＝ " + vb::Format(st_->sngReportLab, "0.00") + " (m)";
  }
  if (!lfChecked) return;
  for (StageRow& s : rows) {
    const float v = Num(s.lf);
    // A stage without a free length keeps its total as it was, so an empty one stays empty for
    // CheckOutput to find.
    if (v != 0) s.l = vb::Format(LaInForce() + v, "0.00");
  }
}

void LengthDialogCore::LfEdited(size_t i, const std::string& text) {
  if (i >= rows.size()) return;
  const auto& lim = in_->tables->limit.pusrM3;
  StageRow& s = rows[i];
  s.lf = text;
  const float v = Num(text);
  // Red is a mark only and the value is kept; CheckOutput later asks whether to go on with it.
  s.red = v > lim.sngUpp || !(v >= lim.sngLow);
  if (v != 0) {
    s.lf = vb::Format(v, "#0.00");  // as the result window shows a length
    s.l = vb::Format(v + LaInForce(), "#0.00");
  } else {
    // Zero or unreadable text empties both columns. The empty total is what CheckOutput takes as a
    // missing free length.
    s.lf.clear();
    s.l.clear();
  }
}

bool LengthDialogCore::LaValidated() {
  const auto& lim = in_->tables->limit.pusrM2;
  if (basAnchor::CheckInputValue("アンカー体長", laText, 0.1f, 99.9f, 1, "0.0") != 0) {
    laText = vb::Format(row_->usrLa.sngLaDec, "0.0");
    return false;
  }
  if (vb::Trim(laText).empty()) {
    laText = "0.0";
    return true;
  }
  const float v = Num(laText);
  // Both notices below only inform: a length outside the catalogue limits, or below the calculated
  // one, is still accepted and carried into the totals.
  if (v >= lim.sngLow && v <= lim.sngUpp) {
    if (v < row_->usrLa.sngLaDec)
      msgbox::Show("アンカー体長計算値より小さい値が入力されています", msgbox::vbInformation, "アンカー体長情報");
  } else {
    msgbox::Show("アンカー体長の制限の範囲を超えています\r\r\t範囲: " + Shortest(lim.sngLow) + " ～" +
                     Shortest(lim.sngUpp) + " (m)",
                 msgbox::vbInformation, "アンカー体長情報");
  }
  laText = F(v, "0.0", 2, 1);
  RecalcFromLa();
  return true;
}

bool LengthDialogCore::IsDocumentChosen() const { return in_->selectAncType == 1 || selDoc || calcDoc; }

// The document flags are written at the very end, so a stopped output leaves those in the state
// untouched.
bool LengthDialogCore::CheckOutput() {
  if (!IsDocumentChosen()) {
    msgbox::Show("出力する報告書にチェックを付けてください。", msgbox::vbInformation, "");
    return false;
  }
  if (in_->selectAncType != 1 && selDoc && !HasSelectionDoc(*row_)) {
    // the run would put out nothing at all
    if (!calcDoc) {
      msgbox::Show("選択されたアンカーにはテンドン選定書がありません。", msgbox::vbInformation, "");
      return false;
    }
    // the document the user asked for is left out: said once; the box ticked
    // by default stays silent on every output
    if (selDocClicked || in_->selectAncType != 2)
      msgbox::Show("選択されたアンカーにはテンドン選定書がありません。\rアンカーの設計計算報告書のみを出力します。",
                   msgbox::vbInformation, "");
  }
  if (lfChecked) {
    for (const StageRow& s : rows)
      if (s.l.empty()) {
        msgbox::Show("アンカー自由長を入力して下さい。", msgbox::vbInformation, "");
        return false;
      }
    const auto& lim = in_->tables->limit.pusrM3;
    for (const StageRow& s : rows) {
      const float v = Num(s.lf);
      if (v > lim.sngUpp || v < lim.sngLow) {
        // Asked again for every stage outside the limits; a single No stops the output.
        const int ans = msgbox::Show("アンカー自由長が範囲を超えている段があります。\rこのまま印刷を続けますか？\r\r自由長の範囲: " +
                                         Shortest(lim.sngLow) + " ～" + Shortest(lim.sngUpp) + " (m)",
                                     msgbox::vbYesNo, "確認");
        if (ans == msgbox::vbNo) return false;
      }
    }
  }
  if (in_->selectAncType == 1) {
    st_->intOutSelectDoc = 0;
    st_->intOutCalcDoc = 1;
  } else {
    st_->intOutSelectDoc = selDoc ? 1 : 0;
    st_->intOutCalcDoc = calcDoc ? 1 : 0;
  }
  return true;
}

// Reads the current texts without checking them, so CheckOutput has to pass first. With the free
// length box unticked, usrStageLen keeps its former content and intLfPerStage 0 marks it as not
// applying.
void LengthDialogCore::StoreOutputLengths() {
  ReportState& st = *st_;
  st.intLaSpecified = 0;
  float la = row_->usrLa.sngLaDec;
  if (laChecked) {
    st.intLaSpecified = 1;
    st.sngLaSpecified = Round2(Num(laText));
    la = st.sngLaSpecified;
  }
  st.intLfPerStage = 0;
  if (lfChecked && LfTickable()) {
    st.intLfPerStage = 1;
    st.intStageCount = in_->Anc().intGPlateNum;
    st.usrStageLen.assign(static_cast<size_t>(std::max<int16_t>(st.intStageCount, 0)), typSTAGELEN{});
    for (size_t i = 0; i < st.usrStageLen.size(); ++i) {
      typSTAGELEN& s = st.usrStageLen[i];
      s.intStage = static_cast<int16_t>(i + 1);
      // The number of stages comes from the case and not from the grid, so a stage beyond the last
      // row gets a free length of 0 and a total equal to the body length.
      s.sngLf = i < rows.size() ? Num(rows[i].lf) : 0.0f;
      s.sngL = la + s.sngLf;
    }
  }
  st.intOpenFrmType = openFrmType_;
}

bool ConfirmDocuments(const ReportInput& in, ReportState& st, bool selDoc, bool calcDoc) {
  LengthDialogCore core;
  core.Load(in, st, 0, 0, 1, {});
  // Must be compared before selDoc is overwritten on the next line, while it still holds the
  // default set by Load.
  core.selDocClicked = selDoc != core.selDoc;  // the box set otherwise than it opened
  core.selDoc = selDoc;
  core.calcDoc = calcDoc;
  if (!core.CheckOutput()) return false;
  core.StoreOutputLengths();
  return true;
}

}  // namespace basReport
