// The result list and the design-conditions block that opens both the list
// and the report.
#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/report/engine/basReport.h"
#include "platform/vb/vb.h"

namespace basReport {

namespace {

// Lays out one table row per calculated result on numbered pages, by choosing a form, filling its
// named fields, drawing it and moving the top margin down. PrintList runs the job: it sets up the
// engine, has PrintDesignConditions fill the upper part of page one, then loops over the results
// in display order. For each result it stores the drilling index in the shared report state, and
// FillListLine reads it from there. Position, current page and the abort flag also live in the
// engine and that state, so the order of drawing and advancing decides where things land.
const char* kDash = "－";

// Takes back the 500 the row loop advanced after its last row, scaled by the zoom, so the closing
// form is drawn at that row's position. It must therefore run after at least one row and before
// EndFormPage.
void CloseListPage(Ctx& c) {
  c.e.TopMargin -= c.st.intZoom / 100.0 * 500;
  c.e.FormName("一覧C-3.jfm");
  c.e.DrawForm();
}

// Fills fields of the form the caller has selected and leaves drawing to the caller. The caller
// must first have checked the row's station number and set st.intSakuIdx. Fields skipped by an
// early return are simply not set.
void FillListLine(Ctx& c, const typCALREC& r, bool withLf) {
  const typANCINF& a = c.in.Anc();
  const int16_t type = r.intCalType;
  c.Field("傾角", c.Angle(r));
  // A Td of zero marks a row without a result: it gets its angle and the words for "cannot be
  // calculated", and nothing further.
  if (r.usrForce.sngTd == 0) {
    c.Field("規格", vb::LeftB("計算不能", 9));
    return;
  }
  c.Field(AddSISuffix("Td", c.in.unit), r.usrForce.sngTd);
  const auto& ten = c.Ten(r);
  const bool noStd = r.intStatus == -1;
  c.Field("規格", vb::LeftB(noStd ? "規格なし" : ten.strTdName, 9));
  const size_t sta = static_cast<size_t>(r.usrTen.intStaNo);
  if (a.intTendonNum > 1) c.Field("種別", vb::LeftB(c.Mst(r).MT_STA.at(sta).MT_STATITL, 10));
  if (!withLf) {
    if (a.intTendonNum > 1) {
      if (basCal::IsTaubMethod(type)) c.Field("τb", r.usrTen.sngStrsAdh[static_cast<size_t>(c.in.unit)]);
      else c.Field("τb_なし", kDash);
    }
    // Status -1 means no standard tendon was found. Type and bond stress are already filled by
    // now, but the tendon data and lengths below are left out.
    if (noStd) return;
    if (basCal::IsDsMethod(type) && ten.sngTdSyutyou != 0) c.Field("ds", ten.sngTdSyutyou);
    if (!basCal::IsDsMethod(type)) c.Field("ds_なし", kDash);
    // A drilling diameter in force from the rules overrides the tendon's own. Otherwise the
    // tendon's table is read at st.intSakuIdx, and a zero entry leaves the field unset.
    const auto drill = ancrules::DrillingInForce(a, c.in.mainRequest);
    if (drill.type != 0) c.Field("dA", drill.diameter);
    else if (ten.intTdSaku.at(static_cast<size_t>(c.st.intSakuIdx)) != 0)
      c.Field("dA", ten.intTdSaku.at(static_cast<size_t>(c.st.intSakuIdx)));
    if (basCal::IsLsaMethodNoTaikatai(type)) {
      if (r.usrLsa.intErr != 0) c.Field("lsaErr", "計算不能");
      else c.Field("lsa", r.usrLsa.sngLen);
    } else {
      c.Field("lsaErr", kDash);
    }
    if (basCal::IsLaMethod(type)) {
      if (r.usrLa.intErr != 0) c.Field("laErr", "計算不能");
      else c.Field("la", r.usrLa.sngLa);
    } else {
      c.Field("laErr", kDash);
    }
    c.Field("La", r.usrLa.sngLaDec);
    return;
  }
  // The layout with Lf has no bond stress, ds or drilling columns, so it goes straight to the
  // lengths. Here the lsa error code is tested before the method, so an error shows whatever the
  // method is.
  if (noStd) return;
  if (r.usrLsa.intErr != 0) c.Field("lsaErr", "計算不能");
  else if (basCal::IsLsaMethod(type)) c.Field("lsa", r.usrLsa.sngLen);
  else c.Field("lsaErr", kDash);
  if (r.usrLa.intErr != 0) c.Field("laErr", "計算不能");
  else c.Field("la", r.usrLa.sngLa);
  c.Field("La", r.usrLa.sngLaDec);
  if (r.sngLf != 0) {
    c.Field("Lf", r.sngLf);
    // The sum is rounded through text and turned back into a number: La 4.5 and Lf 6.2 become
    // "10.70", then 10.7. With Lf zero both Lf and L stay unset.
    c.Field("L", vb::CSng(vb::Format(r.usrLa.sngLaDec + r.sngLf, "0.00")));
  }
}

}  // namespace

// Returns 0 on all paths, including cancellation and errors, so the result tells the caller
// nothing; st.blnAborted is the flag tested along the way. With no results it leaves before the
// engine is started.
int16_t PrintList(const ReportInput& in, ReportState& st, report::ReportEngine& e, int16_t page) {
  st.intPageStep = 1000;
  st.intStartPage = page;
  st.blnAborted = false;
  const int16_t count = in.ResultCount();
  if (count < 1) return 0;
  Ctx c{in, st, e};
  // Turns a display position counted from 1 into a row index counted from 0. Without a callback
  // the stored order is kept, so position 1 is row 0.
  auto index = [&](int16_t displayed) {
    return in.resultIndex ? in.resultIndex(in.sortMode, displayed) : static_cast<int16_t>(displayed - 1);
  };
  try {
    // The total is needed before the page range is set below. Mode 0 skips the counting pass and
    // uses the value already in the state.
    if (st.intReportMode != 0) st.intListPages = CountPages(in, st, e, 0);
    e.MinPage = 1;
    e.MaxPage = st.intListPages;
    e.FromPage = 1;
    e.ToPage = st.intListPages;
    bool withLf = false;
    // One row with a positive Lf switches the whole list to the forms with Lf columns, so the
    // pages share one layout.
    for (const typCALREC& r : in.L().usrCalRow) withLf = withLf || r.sngLf > 0;
    st.intCurPage = 1;
    e.SetPrinter = 2;
    e.PrintMode = 2;
    e.Start();
    e.FormPath(in.formPath);
    SetReportCommon(c, index(1));
    // The range is read back from the engine after Start, and a bound of zero or less falls back
    // to the first or last page.
    if (st.intReportMode == 1) {
      if (e.FromPage <= 0) e.FromPage = 1;
      if (e.ToPage <= 0) e.ToPage = st.intListPages;
      st.intStartPage = e.FromPage;
      st.intCurPage = st.intStartPage;
    }
    // Page one holds 18 rows because the design conditions take up its upper part; later pages
    // hold 45.
    int rowLimit = 18;
    int first = 0;
    if (st.intStartPage == 1) {
      PrintDesignConditions(c, 0, 1);
      // PrintDesignConditions returns nothing and catches VbError itself, so a stop inside it is
      // seen through this flag.
      if (st.blnAborted) return 0;
    } else {
      const int16_t s = st.intStartPage;
      e.TopMargin = 0;
      e.PageNo = 1;
      e.FormName("PG.jfm");
      if (in.printPageNo) e.SetFieldText("PG", vb::Format(static_cast<int32_t>(s), ""));
      e.DrawForm();
      e.TopMargin = st.intZoom / 100.0 * 1000;
      rowLimit = 45;
      // Skips the rows of the earlier pages: page 2 starts at 45 * 0 + 18 = 18, page 3 at 45 * 1 +
      // 18 = 63, counted from 0. If that is past the last result, the loop does not run and the
      // job just ends.
      first = 45 * (s - 2) + 18;
    }
    const bool several = in.Anc().intTendonNum > 1;
    // Head and line forms are chosen by the same two conditions and must stay paired, or the
    // columns would not match their headings.
    const char* head = several ? (withLf ? "一覧C-11.jfm" : "一覧C-21.jfm") : (withLf ? "一覧C-31.jfm" : "共通C-21.jfm");
    const char* line = several ? (withLf ? "一覧C-12.jfm" : "一覧C-22.jfm") : (withLf ? "一覧C-32.jfm" : "共通C-22.jfm");
    int rowsOnPage = 0;
    for (int pos = first; pos < count; ++pos) {
      const typCALREC& r = c.Row(index(static_cast<int16_t>(pos + 1)));
      const int16_t sta = r.usrTen.intStaNo;
      // MT_STA is indexed without a bounds check just below, so the range 0 to 6 has to be tested
      // first.
      if (sta < 0 || sta > 6) throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
      // Kept in the shared state because FillListLine picks the drilling diameter with it; it must
      // be set anew for each row before that call.
      st.intSakuIdx = vb::CInt(vb::Val(c.Mst(r).MT_STA[static_cast<size_t>(sta)].MT_SAKUF));
      if (st.intSakuIdx < 0 || st.intSakuIdx > 4)
        throw vb::VbError(vb::errSubscript, "basReport", "インデックスが有効範囲にありません。");
      // The heading is drawn with the first row of a page, since its bond-length and perimeter
      // labels can depend on that row's method and tendon code.
      if (rowsOnPage == 0) {
        e.FormName(head);
        // the force unit of the case (the column heads are the same in both systems otherwise)
        c.Field("単位", "Td (" + st.strUnitLabel[0] + "/本)");
        // The conversion to std::string makes this compare the text rather than two pointers.
        const bool shared = std::string(head) == "共通C-21.jfm";
        // the summary's head: its bond-length column named as there, not by the bare l
        if (shared) SetBondLengthHead(c, r.intCalType);
        else SetScriptLField(c, "エル_1");
        SetScriptLField(c, "エル_2");
        if (shared) c.Field("周長", r.usrTen.intCode == 2 ? "周長" : "見かけ周長");
        e.DrawForm();
        c.Advance(1000);
        // Selected once per page and kept for all its rows, so nothing called from the row loop
        // may leave another form selected.
        e.FormName(line);
      }
      FillListLine(c, r, withLf);
      e.DrawForm();
      ++rowsOnPage;
      c.Advance(500);
      if (rowsOnPage == rowLimit) {
        CloseListPage(c);
        rowsOnPage = 0;
        // The last result may also fill the page, as pos 17 does with exactly 18 results; the job
        // then ends here.
        if (pos == count - 1) {
          EndFormPage(c, 1);
          if (!st.blnAborted) e.End();
          return 0;
        }
        rowLimit = 45;
        EndFormPage(c, 1);
        if (st.blnAborted) return 0;
        // Mode 0 stops after one full page; otherwise printing goes on until the current page is
        // past the requested range.
        if (st.intCurPage > e.ToPage || st.intReportMode == 0) {
          e.End();
          return 0;
        }
      }
    }
    // Closes a partly filled last page. A count of zero means no row is waiting to be closed.
    if (rowsOnPage > 0) {
      CloseListPage(c);
      EndFormPage(c, 1);
      if (st.blnAborted) return 0;
    }
    e.End();
  } catch (const vb::VbError& err) {
    // Cancelling discards the document without a message from here; other errors go to
    // PrintEnvError.
    if (err.Number() == report::errCancelled) e.AbortDoc();
    else PrintEnvError(c, err);
  }
  return 0;
}

// Stacks forms from the top of the page down, advancing by the height of each one drawn. Kind 0 is
// the list and kind 1 the report of a single result; rowNo is a display position counted from 1.
// The final position is where the caller's table begins, so changing an advance shifts the rows
// below.
void PrintDesignConditions(Ctx& c, int16_t kind, int16_t rowNo) {
  try {
    const typANCINF& a = c.in.Anc();
    ReportState& st = c.st;
    report::ReportEngine& e = c.e;
    const int16_t u = c.in.unit;
    st.intPageStep = 1000;
    const int16_t b = c.in.resultIndex ? c.in.resultIndex(c.in.sortMode, rowNo) : static_cast<int16_t>(rowNo - 1);
    const typCALREC& r = c.Row(b);
    // The list covers rows with angles of their own, so it shows a dash here and gives the angle
    // in each line.
    auto alpha = [&] {
      if (kind == 1) c.Field("α", c.Angle(r));
      else c.Field("α_なし", kDash);
    };
    // The field for the angle differs between forms and is passed in, while the dash goes to one
    // fixed field.
    auto planAngle = [&](const char* f) {
      if (a.IsSuiheiKaku != 0) c.Field(f, a.SuiheiKakudo);
      else c.Field("αH_なし", kDash);
    };
    auto vertical = [&] {
      if (a.IsTate != 0 || st.intOpenFrmType == 1) c.Field("tate", a.tatekankaku);
      else c.Field("tate_なし", kDash);
    };
    // A list over several tendon types cannot name one type or bond stress for all its rows, so
    // both become dashes.
    const bool oneTendon = kind == 1 || a.intTendonNum < 2;
    auto tendonType = [&] {
      if (oneTendon) c.Field("テンドンタイプ", st.strMethodTitle);
      else c.Field("テンドンなし", kDash);
    };
    auto bondStress = [&] {
      if (oneTendon && basCal::IsTaubMethod(r.intCalType))
        c.Field(AddSISuffix("τb", u), r.usrTen.sngStrsAdh[static_cast<size_t>(u)]);
      else c.Field("τb_なし", kDash);
    };
    // page frame
    e.FormName("PG.jfm");
    e.TopMargin = 0;
    e.PageNo = 1;
    if (c.in.printPageNo) c.Field("PG", vb::CStr(static_cast<int32_t>(st.intCurPage)));
    e.DrawForm();
    // head
    e.FormName("共通A.jfm");
    e.TopMargin = st.intPageStep * st.intZoom / 100.0;
    if (kind == 0) c.Field("TITLE", "アンカーの設計計算一覧表");
    if (kind == 1) c.Field("TITLE", "アンカーの設計計算報告書");
    c.Field("地区名", AlignText(0, a.strDistName, 70));
    c.Field("測線名", AlignText(0, a.strLineName, 70));
    c.Field("備考", AlignText(0, a.strNote, 70));
    e.DrawForm();
    c.Advance(3500);
    const std::string s = a.intPrType == 0 ? "/m" : "";
    if (a.bytExtType == 1) {
      // The unit code is read from slot 0 whatever the unit system, while the force comes from
      // slot u. Codes other than 0 and 1 draw no block.
      const uint8_t hu = a.usrHor[0].bytHorUnit;
      if (hu == 0 || hu == 1) {
        e.FormName(hu == 0 ? "不足水平力1-1_Suihei.jfm" : "不足水平力1-2_Suihei.jfm");
        planAngle("Suihei");
        c.Field("単位", st.strUnitLabel[0] + (hu == 0 ? "/m" : "/本"));
        c.Field(AddSISuffix("Po", u), a.usrHor[static_cast<size_t>(u)].sngHori);
        alpha();
        if (hu == 0) c.Field("a", a.sngHInterval);
        e.DrawForm();
        c.Advance(hu == 0 ? 3500 : 3000);
      }
    } else if (a.bytExtType == 0 && a.IsFixTd != 0) {
      // With a fixed Td this one form replaces the force and safety-factor blocks of the branch
      // below.
      e.FormName("地すべり2-3.jfm");
      c.Field("a", a.sngGHInterval);
      vertical();
      c.Field("m", a.intGPlateNum);
      alpha();
      planAngle("Suiheikaku");
      e.DrawForm();
      c.Advance(3500);
    } else if (a.bytExtType == 0) {
      const bool clamp = a.bytEffClamp == 1;
      e.FormName(clamp ? "地すべり1-2.jfm" : "地すべり1-1.jfm");
      c.Field("単位", st.strUnitLabel[0] + s);
      c.Field(AddSISuffix("Pr", u), PrValue(a, u));
      c.Field("θ", vb::Format(a.sngGrade, "#0.00"));
      if (clamp) {
        c.Field("tanφ", a.sngAngFri);
        // The input is the tangent, and the angle is derived from it: 1.0 is shown as 45.000°.
        c.Field("φ", "(φ=" + vb::Format(basAnchor::AtnDeg(a.sngAngFri), "0.000") + "°)");
      }
      c.Field("calcType", basCal::GetStringAnteiCalcType(a.intAnteiCalctype));
      if (a.intPrCalcType == 1) c.Field("comment", "(" + basCal::GetStringPrCalcType(a.intPrCalcType) + ")");
      e.DrawForm();
      c.Advance(clamp ? 3000 : 2500);
      const bool pfs = ancrules::isEnabledPFs(a), fo = ancrules::isEnabledFo(a);
      // Used where the number of anchors n is given; spacing and plate number are then optional,
      // and zero leaves them blank. tateSet fills both unconditionally and adds the vertical
      // spacing.
      auto nSet = [&] {
        planAngle("Suiheikaku");
        if (a.sngGHInterval != 0) c.Field("a", a.sngGHInterval);
        if (a.intGPlateNum != 0) c.Field("m", a.intGPlateNum);
        c.Field("n", a.sngAncNum);
        alpha();
        c.Field("効果", st.strEffectText);
      };
      auto tateSet = [&] {
        planAngle("Suiheikaku");
        vertical();
        c.Field("a", a.sngGHInterval);
        c.Field("m", a.intGPlateNum);
        alpha();
        c.Field("効果", st.strEffectText);
      };
      // Stays zero when no case below matches. The force form is still selected then, and the test
      // before DrawForm keeps it from being drawn twice.
      double adv = 0;
      // Testing intPrType first means the later branches for the same bytCalType deal with
      // intPrType 0 alone.
      if (a.bytCalType == 0 && a.intPrType != 0) {
        e.FormName("地すべり2-1_ｎ_Suihei.jfm");
        nSet();
        c.Field("PFs", a.sngPSafetyFac);
        adv = 3500;
      } else if (a.bytCalType == 0 && pfs && !fo) {
        e.FormName("地すべり2-1_tate_Suihei_PFs.jfm");
        c.Field("PFs", vb::Format(a.sngPSafetyFac, "0.00"));
        tateSet();
        adv = 3500;
      } else if (a.bytCalType == 0 && pfs && fo) {
        e.FormName("地すべり2-1_tate_Suihei_fo.jfm");
        c.Field("PFs", vb::Format(a.sngPSafetyFac, "0.00"));
        c.Field("fo", vb::Format(a.dblFo, "0.0000"));
        tateSet();
        adv = 4000;
      } else if (a.bytCalType == 0) {
        e.FormName("地すべり2-2_tate_Suihei.jfm");
        tateSet();
        adv = 3000;
      } else if (a.bytCalType == 1 && a.intPrType != 0) {
        e.FormName("地すべり2-2_n_Suihei.jfm");
        nSet();
        adv = 2500;
      } else if (a.bytCalType == 1 && pfs && !fo) {
        e.FormName("地すべり2-2_tate_Suihei_PFs.jfm");
        c.Field("PFs", vb::Format(a.sngPSafetyFac, "0.00"));
        tateSet();
        adv = 3500;
      } else if (a.bytCalType == 1) {
        e.FormName("地すべり2-2_tate_Suihei.jfm");
        tateSet();
        adv = 3000;
      }
      if (adv > 0) {
        e.DrawForm();
        c.Advance(adv);
      }
    }
    // friction and bond
    const bool rsi = r.intCalType == 20;
    const float tauR = r.usrDetail.RSI_TauR;
    const std::string rate = "[増加率：" + vb::Format(tauR, "0.0") + "]";
    const auto& cond = a.usrCond[static_cast<size_t>(u)];
    // Design basis 0 shows the friction resistance together with the safety factor Fs; basis 1
    // shows sngStrsFri as τa, without Fs. Calculation type 20 has a form of its own for each.
    if (a.bytAssType == 0 && rsi) {
      e.FormName("共通B-RSI1.jfm");
      tendonType();
      c.Field("アンカーランク", st.strRankText);
      for (const char* f : {"記号1", "記号2", "記号3"}) c.Field(f, st.strUnitLabel[1]);
      c.Field("τb", r.usrTen.sngStrsAdh[static_cast<size_t>(u)]);
      c.Field("τta", r.usrDetail.RSI_TauTa);
      // Shown with the increase rate already applied: a friction of 0.8 at rate 1.5 appears as
      // 1.20, with the rate printed beside it.
      c.Field("τ", report::FieldValue(static_cast<float>(cond.sngResFri * tauR), "0.00"));
      c.Field("τR", rate);
      c.Field("Fs", a.usrCond[0].sngDSafetyFac);
      e.DrawForm();
      c.Advance(4000);
    } else if (a.bytAssType == 0) {
      e.FormName("共通B-1.jfm");
      tendonType();
      c.Field("アンカーランク", st.strRankText);
      c.Field("記号1", st.strUnitLabel[1]);
      bondStress();
      c.Field("記号2", st.strUnitLabel[1]);
      c.Field(AddSISuffix("τ", u), cond.sngResFri);
      c.Field("Fs", a.usrCond[0].sngDSafetyFac);
      e.DrawForm();
      c.Advance(2500);
    } else if (a.bytAssType == 1 && rsi) {
      e.FormName("共通B-RSI2.jfm");
      tendonType();
      for (const char* f : {"記号1", "記号2", "記号3"}) c.Field(f, st.strUnitLabel[1]);
      c.Field("τb", r.usrTen.sngStrsAdh[static_cast<size_t>(u)]);
      c.Field("τta", r.usrDetail.RSI_TauTa);
      c.Field("τa", static_cast<float>(cond.sngStrsFri * tauR));
      c.Field("τR", rate);
      e.DrawForm();
      c.Advance(3500);
    } else if (a.bytAssType == 1) {
      e.FormName("共通B-2.jfm");
      tendonType();
      c.Field("記号1", st.strUnitLabel[1]);
      bondStress();
      c.Field("記号2", st.strUnitLabel[1]);
      c.Field(AddSISuffix("τa", u), cond.sngStrsFri);
      e.DrawForm();
      c.Advance(2000);
    }
    c.Advance(500);
    e.FormName("共通C.jfm");
    e.DrawForm();
    c.Advance(510);
  } catch (const vb::VbError& err) {
    PrintEnvError(c, err);
  }
}

}  // namespace basReport
