// The comparison window's work on one case: its drawing over the
// cross-section as a picture file, and the summary lines of its anchor-work
// estimate from the case's own records.
#include <QtCore/QString>
#include <QtWidgets/QCheckBox>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/TerrainData.h"
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/draw/DrawView.h"

namespace {

constexpr int kDrawingSide = 600;  // pixels at 96 dpi

// The scaffold is drawn as the cross-section window draws it: while its box
// "足場" is shown and ticked. The window is the one this comparison was
// opened from (through the results window).
bool CrossSectionDrawsAshiba(const QWidget* from) {
  for (const QWidget* w = from; w; w = w->parentWidget())
    if (const auto* box = w->findChild<QCheckBox*>(QStringLiteral("ChkDrawAshiba")))
      return box->isVisibleTo(box->window()) && box->isChecked();
  return false;
}

}  // namespace

autolayout::ProposalDrawing frmHikakuReport::DrawCaseToFile(int16_t k, const std::string& path) {
  if (DrawCaseHook) return DrawCaseHook(k, path);
  autolayout::ProposalDrawing out;
  // The hidden drawing takes the cross-section view's coordinate window and
  // its lines; the case is recalculated and drawn over them.
  draw::Drawing d;
  d.SetCoordinateWindow(-250, 5500, 5250, -5500);
  d.SetDeviceArea(kDrawingSide, kDrawingSide);
  terrain::coordinate_INPUTCore view(terrain::State(), layoutcond::State(), d);
  view.vW = view.vH = kDrawingSide;
  view.ALL_Redraw();
  autolayout::RecalcResult r;
  if (!autolayoutwin::RecalcCase(k, d, basDrawAshiba::Transform().DrawScale, CrossSectionDrawsAshiba(this), nullptr,
                                 &r))
    return out;
  for (const autolayout::CaseRow& row : r.rows) {
    if (row.totalLen <= 0) continue;
    if (out.minLen == CDataProposalItem::kNoDbl || row.totalLen < out.minLen) out.minLen = row.totalLen;
    if (out.maxLen == CDataProposalItem::kNoDbl || row.totalLen > out.maxLen) out.maxLen = row.totalLen;
  }
  if (draw::SavePng(d, QString::fromStdString(path), kDrawingSide)) {
    out.file = path;
    out.widthPx = out.heightPx = kDrawingSide;
  }
  return out;
}

autolayout::ProposalEstimate frmHikakuReport::CalcCaseCost(int16_t k) {
  if (CaseCostHook) return CaseCostHook(k);
  const auto& cases = autolayout::Results().run.cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return {};
  ProjectFileRecords& rec = projectfile::Records();
  const autolayout::CaseCostSetup setup{&rec.CondChoice, &layoutcond::State(), static_cast<int16_t>(rec.HanInf.Type_Han + 1)};
  autolayout::CaseConditions cond;
  // The anchor work of this very case, from its own records.
  if (!autolayout::SetCaseConditions(cases[static_cast<size_t>(k)], setup, 0, cond)) return {};
  clsFrmOut out;
  out.SetChoice(rec.CondChoice);
  try {
    const std::shared_ptr<clsAmountCol> lines = out.Soukatsu_lstAmCol(rec.CondChoice, cond.comm, cond.anc, cond.frame);
    autolayout::ProposalEstimate e = autolayout::SummaryLines(lines.get());
    e.incomplete = !out.LastProblems().empty();
    return e;
  } catch (const vb::VbError&) {
    return {};  // a case the cost component cannot count: no lines
  }
}
