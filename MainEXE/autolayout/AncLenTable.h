// The two small tables under the cross-section drawing: every anchored row
// of the shown case with its free length, anchor length and slip-surface
// angle, and the totals (sums, lengths per 10 m of slope width, theta and
// the name of its mode). Plain C++: the cells come out as the texts the
// grids show, so the window only writes them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout {

inline constexpr int32_t kLenBlack = 0;
inline constexpr int32_t kLenRed = 255;          // free length above the maximum
inline constexpr int32_t kLenBlue = 0xFF0000;    // raised to the minimum (wins over red)

struct AncLenTable {
  struct Row {
    std::string freeLen, totalLen, slipAngle;
    int32_t freeColour = kLenBlack;  // text colour of the free-length cell
  };
  std::vector<Row> rows;                           // list rows 1.., top to bottom
  std::array<std::array<std::string, 3>, 2> totals{};  // totals rows 1 and 2, columns 1..3
};

// Sum of the first count free lengths in index order, unrounded; 0 for a
// count of 0 or less.
double SumFreeLen(std::span<const double> freeLen, int count);

// The tables of the first count rows (top to bottom, as a case keeps them)
// for the horizontal spacing a, theta and its mode's name; maxFree is the
// anchor component's largest free length.
AncLenTable MakeAncLenTable(std::span<const CaseRow> rows, int count, double spacing, double theta,
                            const std::string& modeName, float maxFree);

}  // namespace autolayout
