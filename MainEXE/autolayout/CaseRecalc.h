// Recalculation and redraw of one stored layout case: its rows placed again
// for its spacing, row count and inclination, its reaction body chosen
// again, every anchored row recomputed and drawn with the body at its head,
// the frame bands and the scaffolding drawn, and, while a CAD sheet is
// composed, the case's annotations added to the sheet's lists. The case's
// result record, error code and lengths stay as the run made them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/autolayout/HanDrawing.h"

namespace autolayout {

struct RecalcSetup {
  const RunInput* run = nullptr;  // the project's inputs, as for a run
  AncLimit limits{};              // the anchor component's length limits
  // When given, designs the case's combination again, so that the component
  // holds it for the reports that follow, and gives the limits.
  IAnchorDesigner* anchor = nullptr;
  IHanSelector* han = nullptr;    // null: no reaction body is chosen
  // Surfaces, sheet and the reaction-body drawing inputs; the hanType and
  // the per-range results are the recalculation's own.
  HanDrawContext draw;
  bool drawAshiba = false;        // the scaffolding drawn, not only measured
};

struct RecalcResult {
  std::vector<CaseRow> rows;      // anchored rows, top to bottom
  int LastAncCount = 0;
  double theta = 0;
  std::string thetaName;
  double AshibaArea = 0;
  bool found = false;             // the reaction body was found; it is drawn
  int16_t hanType = 0;
  std::shared_ptr<const HaniKekkaSet> hani;
  int CurResultIndex = 0;         // the case's row within its combination
  int bandsDrawn = 0;             // slope ranges whose band was drawn
  typANCINF anc{};                // the slope-anchor record set to the case's combination
};

// Case c is changed only in its theta and scaffold area.
RecalcResult ReCalcDrawKekka(const RecalcSetup& s, LayoutCase& c);

}  // namespace autolayout
