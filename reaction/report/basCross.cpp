/*
 * Writes the cross-block report or its list by filling forms through a Pen, mixing pages of its
 * own with flat-block pages and the shared chapters. PrintReport first sets the words and the
 * stirrup flag in the report state, then prints the header pages, and a list ends after its list
 * pages. For a report, PrnKouzou chooses between the supported-beam and the elastic-beam chapters,
 * and PrnIsSiji adds the ground bearing page. The chapter number lives in the shared state, so the
 * calls must stay in printing order.
 */
#include "reaction/report/basCross.h"

namespace basCross {

using basHei::Pen;

std::string Title(int16_t, bool report) { return report ? "十字ブロック工の設計計算報告書" : "十字ブロック工の設計計算一覧表"; }

void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch) {
  Pen pen(in, o, ch);
  auto& st = pen.S();
  const auto& p = pen.P();
  st.BodyName = "十字ブロック";
  st.PlateWord = "独立板";
  st.StirrupFlag = typereport::StirrupFlag(p, st.Kind);
  // Both kinds start with these pages. The state fields above are set first so that they hold for
  // every page that follows.
  basCross::PrintHeaderPages(pen);
  if (pen.ListMode()) {
    ch.ListPages();
    return;
  }
  const bool supported = p.PrnKouzou == 1;
  if (supported) basCross::PrintLoadSharing(pen);
  else ch.LoadSharing();
  basCross::PrintShape(pen);
  ch.AllowableStress();
  if (!supported) ch.ElasticBeam();
  // The chapter number is set outright here, not counted up, because the ground bearing page is
  // optional: the loads start from 4 with it and from 3 without it.
  if (p.PrnIsSiji) {
    basCross::PrintGroundBearing(pen);
    st.Chapter = 4;
  } else {
    st.Chapter = 3;
  }
  if (supported) {
    basHei::PrintLoads(pen);
    // Only the supported path steps the number between loads and forces in this function. With
    // ground bearing the loads have 4, the largest forces 5, and the step after this branch moves
    // on again for the stress checks.
    ++st.Chapter;
    basHei::PrintMaxForces(pen);
    // The horizontal forces are printed only when PrnBuntan is 1, and the MmaxHosei chapter needs
    // PrnDanmen to be 1 as well.
    if (p.PrnBuntan == 1) {
      basHei::PrintMaxForcesHorizontal(pen);
      if (p.PrnDanmen == 1) ch.MmaxHosei();
    }
  } else {
    ch.LoadsElastic();
    ch.SectionForces();
  }
  ++st.Chapter;
  ch.StressChecks();
  basHei::PrintPlateChapters(pen);
  if (pen.Word() && in.printPageNo) o.WordPageNumbers();
}

void PrintHeaderPages(Pen& pen) {
  // y carries the print position down the sheet: each block takes the offset returned by the one
  // before it, so the order of these calls is the layout. In the Word twin the chapters return 0
  // and the separators and the page end divide the blocks instead.
  int32_t y = pen.ch.Title(Title(pen.in.typeHan, !pen.ListMode()), "");
  y = basCross::PrintSummary(pen, y);
  pen.o.WordSeparator();
  y = pen.ch.MaterialTable(y);
  y = pen.ch.ForceTable(y);
  if (!pen.ListMode()) pen.ch.TekkinTable(y);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

int32_t PrintSummary(Pen& pen, int32_t offset) {
  const auto& p = pen.P();
  // These two switches pick one of four forms, and each form has its own height. The height
  // decides where the next block starts, so a changed form needs its height changed with it.
  const bool single = p.PrnHaikin == 1, two = p.PrnDanmen == 2;
  std::string form;
  int32_t height;
  if (single) {
    form = two ? "JJ100_1T_1" : "JJ100_1T_2";
    height = two ? 5700 : 4450;
  } else {
    form = two ? "JJ100_1T_3" : "JJ100_1T_4";
    height = two ? 7000 : 5100;
  }
  pen.Open(form, true, offset);
  pen.Num("Td", p.PrnTd, "##0.00  ", "###0.0   ");
  pen.Num1("上", p.PrnL1a, "0.00 ");
  pen.Num1("下", p.PrnL1b, "0.00 ");
  pen.Num1("左", p.PrnL2a, "0.00 ");
  pen.Num1("右", p.PrnL2b, "0.00 ");
  if (two) {
    // A two-section form reads indices 1 and 2 of the arrays. The one-section form below reads
    // index PrnBuntan - 1, so PrnBuntan 1 means index 0, which the two-section form never touches.
    for (int k = 1; k <= 2; ++k) {
      const std::string n = std::to_string(k);
      pen.Num1("h" + n, p.PrnH[static_cast<size_t>(k)], "###0");
      pen.Num1("b" + n, p.PrnB[static_cast<size_t>(k)], "###0");
      pen.Num1("d" + n, p.PrnD[static_cast<size_t>(k)], "###0");
      if (!single) pen.Num1("d" + n + "dash", p.PrnDdash[static_cast<size_t>(k)], "###0");
    }
  } else {
    const size_t k = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? static_cast<size_t>(p.PrnBuntan - 1) : 0;
    pen.Num1("h", p.PrnH[k], "###0");
    pen.Num1("b", p.PrnB[k], "###0");
    pen.Num1("d", p.PrnD[k], "###0");
    if (!single) pen.Num1("ddash", p.PrnDdash[k], "###0");
  }
  pen.Draw();
  if (p.PrnKouzou == 2) {
    pen.o.WordSeparator();
    // The call raises height through its reference, so the offset returned below already includes
    // the extra block: 5700 becomes 6950. The summary is drawn before this block is opened.
    basCross::PrintElasticConstants(pen, offset, height);
    pen.Draw();
  }
  return offset + height;
}

int32_t PrintElasticConstants(Pen& pen, int32_t offset, int32_t& height) {
  const auto& p = pen.P();
  // The block is placed with the old height, directly below the summary; the height is raised only
  // at the end.
  pen.Open("JJ100_1S", true, offset + height);
  pen.Num1("K", p.PrnJiban, "###0.0   ");
  // K and E are printed as loaded; only the power of ten beside them changes with the unit system.
  // K shows a power only in SI, while E shows 5 gravitationally and 7 in SI.
  pen.Text("フィールド", pen.Gravity() ? "" : "×10");
  pen.Text("乗", pen.Gravity() ? "" : "4");
  pen.Num1("E", p.PrnHariDan, "#0.0   ");
  pen.Text("Eべき乗", pen.Gravity() ? "5" : "7");
  height += 1250;
  return height;
}

void PrintLoadSharing(Pen& pen) {
  const auto& p = pen.P();
  pen.Open("H111");
  pen.Text("ブロック", "十字ブロック");
  pen.Text("負担1", basHei::LoadSharingSentence(p.PrnBuntan, p.PrnTypeW, true, false),
           basHei::LoadSharingSentence(p.PrnBuntan, p.PrnTypeW, true, true));
  pen.Draw();
  // The design policy shares the sheet with the H111 form above it, so the sheet is ended only
  // after this call.
  pen.ch.DesignPolicy(11500);
  pen.o.PrinterNewSheet();
  pen.o.WordPageEnd();
}

void PrintShape(Pen& pen) {
  const auto& p = pen.P();
  const bool corr = p.PrnHosei == 2, single = p.PrnHaikin == 1, two = p.PrnDanmen == 2;
  // The number follows the same order as the summary forms, and the e marks a corrected anchor
  // force. A corrected, doubly reinforced block with two sections gets J121e_3; uncorrected,
  // singly reinforced with one section gets J121_2.
  const int n = single ? (two ? 1 : 2) : (two ? 3 : 4);
  pen.Open(std::string(corr ? "J121e_" : "J121_") + std::to_string(n));
  pen.NumHeld("Td", p.PrnTd, "##0.00", "###0.0");
  if (corr) {
    pen.Num1("ζ", p.PrnHoseiH, "#0.0");
    pen.Num1("φ", p.PrnHoseiV, "#0.0");
    pen.NumHeld("Tddash", p.PrnTdDash, "##0.00", "###0.0");
  }
  pen.Num1("L1", p.PrnL1, "0.00");
  pen.Num1("l1a", p.PrnL1a, "0.00");
  pen.Num1("l1b", p.PrnL1b, "0.00");
  pen.Num1("L2", p.PrnL2, "0.00");
  pen.Num1("l2a", p.PrnL2a, "0.00");
  pen.Num1("l2b", p.PrnL2b, "0.00");
  if (two) {
    for (int k = 1; k <= 2; ++k) {
      const std::string s = std::to_string(k);
      const size_t i = static_cast<size_t>(k);
      pen.Num1("b" + s, p.PrnB[i], "###0   ", "###0");
      pen.Num1("h" + s, p.PrnH[i], "###0   ", "###0");
      pen.Num1("d" + s, p.PrnD[i], "###0   ", "###0");
      if (!single) pen.Num1("d" + s + "dash", p.PrnDdash[i], "###0   ", "###0");
    }
  } else {
    // The index falls back to 0 when PrnBuntan is not 1 to 3, so the arrays are never read out of
    // range.
    const size_t k = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? static_cast<size_t>(p.PrnBuntan - 1) : 0;
    pen.Num1("b", p.PrnB[k], "###0   ", "###0");
    pen.Num1("h", p.PrnH[k], "###0   ", "###0");
    pen.Num1("d", p.PrnD[k], "###0   ", "###0");
    if (!single) pen.Num1("ddash", p.PrnDdash[k], "###0   ", "###0");
  }
  pen.ScriptL("エル");
  pen.EndSheet();
}

void PrintGroundBearing(Pen& pen) {
  const auto& p = pen.P();
  // A pressure equal to the allowable value passes. The test uses the loaded values, not the
  // rounded figures on the page.
  const bool two = p.PrnDanmen == 2, ok = p.PrnQ <= p.PrnSiji;
  pen.Open(two ? "J131_4" : "J131_3");
  pen.Text("Td名", pen.TdName());
  pen.NumHeld("Td", pen.TdUsed(), "##0.00", "###0.0");
  // The form shows the allowable value and both lengths twice. The first copies carry trailing
  // blanks in their formats and the second ones do not, so the two formats are not
  // interchangeable.
  pen.NumHeld("qa_1", p.PrnSiji, "##0.0  ", "###0    ");
  pen.Num1("L1_1", p.PrnL1, "0.00 ");
  pen.Num1("L2_1", p.PrnL2, "0.00 ");
  pen.NumHeld("qa_2", p.PrnSiji, "##0.0", "###0");
  pen.Num1("L1_2", p.PrnL1, "0.00");
  pen.Num1("L2_2", p.PrnL2, "0.00");
  // The widths the contact area was computed from, in m.
  if (two) {
    pen.Num1("b1", p.PrnB[1] / 1000, "0.000");
    pen.Num1("b2", p.PrnB[2] / 1000, "0.000");
  } else {
    const size_t k = p.PrnBuntan >= 1 && p.PrnBuntan <= 3 ? static_cast<size_t>(p.PrnBuntan - 1) : 0;
    pen.Num1("b", p.PrnB[k] / 1000, "0.000");
  }
  pen.Num1("A", p.PrnSekimen, "#0.00");
  pen.NumHeld("q", p.PrnQ, "##0.0", "###0");
  pen.Text("比較1", ok ? "≦" : "＞");
  pen.Text("判定1", ok ? "OK" : "OUT");
  pen.ScriptL("エル");
  pen.EndSheet();
}

}  // namespace basCross
