// The results list of the automatic layout without its window: the cost of
// each case as the results window stores it, one row of 31 cells per case
// with its marks and colours, the mirrored cost and total grids, the sort by
// up to three keys and the tab-separated copy of the list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout {

inline constexpr float kNotComputed = -9.0E10f;  // a day count or length not computed
inline constexpr int32_t kRed = 0x0000FF;        // &HBBGGRR
inline constexpr int kBaseCols = 31;
inline constexpr int kKekkaCols = 13;
inline constexpr int kTotalCols = 2;

// One cell of the list: the text shown, its colour and alignment, and the
// number behind it for sorting.
struct KekkaCell {
  std::string text;
  bool number = false;
  double value = 0;
  int32_t foreColor = 0;
  int16_t align = -1;  // -1 the column's own, 0 left, 1 right
  bool textCell = false;  // turned into a text cell by a mark
};
using KekkaRow = std::array<KekkaCell, kBaseCols + 1>;  // cells 1..31

// The cost results of one case as the cost estimate gives them; the
// defaults are those of an estimate that produced nothing.
struct CaseCost {
  int32_t lngSumAnc = -1;
  float sglSumAncDay = kNotComputed;
  int32_t lngSumFrame = -1;
  float sglSuryoFrame = -1;
  float sglSumFrameDay = -1;
  int32_t lngSumIjikanri = -1;
  // The estimate of a share could not price a row of the cost data files
  // (its total is incomplete): anchors, reaction bodies, maintenance.
  bool ancIncomplete = false, frameIncomplete = false, ijiIncomplete = false;
};

// What the list shows for an amount whose estimate is incomplete.
inline constexpr const char* kCostIncomplete = "未完成";

// What the list depends on beyond the cases.
struct KekkaOptions {
  int16_t typeHan = 0;    // the project's Type_Han (HanType - 1)
  bool ijikanri = false;  // maintenance is estimated
  bool dayConstruct = false;
  int16_t unit = 2;  // the project's unit system: 1 gravitational, 2 SI
};

struct SortKey {
  int16_t col = 99;   // a column of the list, 99 none
  int16_t order = 0;  // 0 ascending
};

class frmKekkaCore {
 public:
  // Stores the cost results of case c in its length record.
  static void ApplyCost(LayoutCase& c, const CaseCost& g, bool ijikanri);
  // The row of case j (row j + 1 before sorting). Normalises the case's
  // records as the list has always done: lengths zeroed for an anchor
  // error, an anchor amount without anchor length set to none, the
  // reaction-body mark put into GradeText.
  static KekkaRow FillRow(LayoutCase& c, int j, const KekkaOptions& o);

  // Row order after sorting by the keys (indexes into rows). Empty cells
  // come last; rows with equal keys keep their order.
  static std::vector<int> SortOrder(const std::vector<KekkaRow>& rows, const std::array<SortKey, 3>& keys);

  // The row (from 1) a fresh run designates: the first in sort order whose
  // anchors were designed, so that a case marked "配置不可" or "計算不能" is
  // not offered as the choice; 1 when every case failed, 0 without rows.
  // Column 19 of a row holds its index into cases.
  static int FirstDesignedRow(const std::vector<KekkaRow>& rows, const std::vector<LayoutCase>& cases);

  // The cost grid (cells 1..13) and the total grid (cells 1..2) of a row.
  static std::array<KekkaCell, kKekkaCols + 1> MirrorKekka(const KekkaRow& r);
  static std::array<KekkaCell, kTotalCols + 1> MirrorTotal(const KekkaRow& r);

  // Header lines 0..3 of each grid's columns.
  static std::string BaseHeader(int col, int line, int16_t typeHan, int16_t unit = 2);
  static std::string KekkaHeader(int col, int line, int16_t typeHan);
  static std::string TotalHeader(int col, int line);
  // Hidden columns.
  static bool BaseHidden(int col);
  static bool KekkaHidden(int col, const KekkaOptions& o);
  static bool TotalHidden(int col, const KekkaOptions& o);
  static int KekkaLastCol(const KekkaOptions& o);

  // The three grids as tab-separated text: four header lines, then one line
  // per row; "●" marks the checked row (index into rows, -1 none).
  static std::string CopyText(const std::vector<KekkaRow>& rows, int checked, const KekkaOptions& o);
  static std::string RemoveLineFeed(std::string s);

  static bool IsNiji(int16_t typeHan) { return typeHan > 5 && typeHan != 24; }
  static bool IsHeibanUniversal(int16_t typeHan) { return typeHan == 2 || typeHan == 24; }
};

}  // namespace autolayout
