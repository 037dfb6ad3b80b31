// The length tables of the result panel: the anchors of the shown layout
// case (free length, anchor length, slip-surface angle) and the totals. The
// cells come worked out from the case; the grids only show them.
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/autolayout/AncLenTable.h"
#include "MainEXE/autolayout/CasePanel.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "common/spread/CommonEventSpread.h"
#include "platform/forms/grid/Grid.h"

namespace {

forms::Grid* LenGrid(QWidget* parent, const char* name, int cols, int rows) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  CommonControl::SetSpreadStyle(*g);
  // "アンカー長(m)" wraps and is cut at the default width.
  g->SetColWidth(2, 12);
  // The lists only show the case: every cell is locked.
  g->SetCol(-1);
  g->SetRow(-1);
  g->SetLock(true);
  return g;
}

void ListHeadings(forms::Grid& g) {
  g.SetText(0, 0, "No.");
  g.SetText(1, 0, "自由長\nlf(m)");
  g.SetText(2, 0, "ｱﾝｶｰ長\nL(m)");
  g.SetText(3, 0, "すべり面\nθ(°)");
  g.SetRowHeight(0, 34);
}

}  // namespace

void coordinate_INPUT::BuildLenTables(QVBoxLayout* panel) {
  QWidget* parent = panel->parentWidget();
  SpdKekkaList = LenGrid(parent, "SpdKekkaList", 3, 0);
  ListHeadings(*SpdKekkaList);
  SpdKekkaList->SetVisibleRows(6);
  vaSpread2 = LenGrid(parent, "vaSpread2", 3, 2);
  vaSpread2->SetText(0, 1, "合計");
  vaSpread2->SetText(0, 2, "10m当り");
  vaSpread2->SetText(1, 0, "自由長(m)");
  vaSpread2->SetText(2, 0, "アンカー長(m)");
  vaSpread2->SetText(3, 0, "θ");
  vaSpread2->SetVisibleRows(2);
  panel->addWidget(SpdKekkaList);
  panel->addWidget(vaSpread2);
}

void coordinate_INPUT::ShowAncLenTable(int k, const std::vector<autolayout::CaseRow>& rows, double theta,
                                       const std::string& mode) {
  const auto& cases = autolayout::Results().run.cases;
  if (!SpdKekkaList || k < 0 || k >= static_cast<int>(cases.size())) return;
  const autolayout::LayoutCase& c = cases[static_cast<size_t>(k)];
  // A project whose inputs could not be prepared again shows the case as
  // the run stored it.
  const bool stored = rows.empty();
  const std::vector<autolayout::CaseRow>& rs = stored ? c.rows : rows;
  FillLenTables(autolayout::MakeAncLenTable(rs, static_cast<int>(rs.size()), c.a, stored ? c.theta : theta,
                                            stored ? c.thetaName : mode, clsAnchor().AncLimitGet().pusrM3.sngUpp));
}

void coordinate_INPUT::ShowRunCase(const autolayout::LayoutCase& c, float maxFree) {
  if (!SpdKekkaList) return;
  // The run lists the combination's rows, as many as it asked for.
  FillLenTables(autolayout::MakeAncLenTable(c.rows, c.m, c.a, c.theta, c.thetaName, maxFree));
  ShowCaseValues(c.kekka, casepanel::AncCount(c), 0, 0);
}

void coordinate_INPUT::FillLenTables(const autolayout::AncLenTable& t) {
  SpdKekkaList->SetReDraw(false);
  vaSpread2->SetReDraw(false);
  CommonEvent::ClearSpreadText(*SpdKekkaList, -1, -1);
  CommonEvent::ClearSpreadText(*vaSpread2, -1, -1);
  SpdKekkaList->SetMaxRows(static_cast<int32_t>(t.rows.size()));
  ListHeadings(*SpdKekkaList);
  for (size_t i = 0; i < t.rows.size(); ++i) {
    const int32_t row = static_cast<int32_t>(i) + 1;
    SpdKekkaList->SetText(0, row, std::to_string(row));
    SpdKekkaList->SetCol(1);
    SpdKekkaList->SetRow(row);
    SpdKekkaList->SetForeColor(t.rows[i].freeColour);
    SpdKekkaList->SetText(t.rows[i].freeLen);
    SpdKekkaList->SetText(2, row, t.rows[i].totalLen);
    SpdKekkaList->SetText(3, row, t.rows[i].slipAngle);
  }
  for (int r = 0; r < 2; ++r)
    for (int col = 0; col < 3; ++col) vaSpread2->SetText(col + 1, r + 1, t.totals[static_cast<size_t>(r)][static_cast<size_t>(col)]);
  SpdKekkaList->SetReDraw(true);
  vaSpread2->SetReDraw(true);
}
