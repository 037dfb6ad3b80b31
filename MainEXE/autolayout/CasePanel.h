// The result panel of the automatic-calculation window: what it shows of a
// layout case (values, colours, the counter), which case its values name,
// the step buttons and the ranges of the conditions. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace casepanel {

// The values of case n (0-based) of count as the panel shows them.
struct Shown {
  double spacing = 0;     // imNumber5
  double vertical = 0;    // imNumber6
  int16_t rows = 0;       // imNumber7
  double incline = 0;     // imNumber8
  double bodyLen = 0;     // imNumber9, the anchorage length La
  double force = 0;       // imNumber11
  std::string kind;       // Label15
  std::string tendon;     // Label16
  bool inclineRed = false, kindRed = false, bodyRed = false, rowsRed = false;
  int counter = 0, total = 0;  // imNCounter(1) / imNCounter(0)
};

// ancCount: the rows whose anchors reached the anchorage ground; vertical:
// the spacing the conditions give for the case's horizontal spacing.
Shown CaseShown(const TypKekka& k, int ancCount, double vertical, const AncLimit& lim, int n, int count);

// The case's rows whose anchors reached the anchorage ground (rows placed on
// a face without it are not among them).
int AncCount(const autolayout::LayoutCase& c);

// The anchorage length shown red: outside the wedge limit (type 6), the
// QSA check failed (type 7), else not within 0 < La <= the limit.
bool BodyLenRed(const TypKekka& k, const AncLimit& lim);

// GET_index: the first case whose spacing, rows, inclination and kind are
// the panel's; with none the last case when the list ends there.
int GetIndex(const std::vector<autolayout::LayoutCase>& cases, int count, float spacing, int16_t rows, float incline,
             const std::string& kind);

// Step buttons 0 "《", 1 "<", 2 ">", 3 "》" from case index of count.
int Step(int index, int button, int count);

// The ranges of the conditions (from, to) of spacing, vertical spacing,
// rows and inclination: imNumber1 .. imNumber4.
std::array<std::array<double, 2>, 4> Ranges(const LayoutConditions& lc);

}  // namespace casepanel
