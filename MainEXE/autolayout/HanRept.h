// The reaction-body results of one layout case by slope range: the cost of
// each range (anchor rows, reaction body, maintenance) taken from the case's
// estimate, the rows of the range window (one per range that holds anchors,
// in range order) with their totals, and the installation-range sheet record
// that the printed list and its Word form read. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "cost/anchor/CostRecords.h"

namespace selvo {
class SelvoData;
}

namespace autolayout {

// A 32-bit amount that was not computed.
inline constexpr int32_t kCostNotComputed = -9999999;

// Not computed when either is; else the sum (not computed past 32 bits).
int32_t AddCost(int32_t a, int32_t b);
// The sum of list[first..last]; not computed when the bounds leave the list
// or any element is not computed.
int32_t SumCost(const std::vector<int32_t>& list, int first, int last);
// Empty for an amount not computed, else its decimal text.
std::string CostText(int32_t a);

// The per-range costs of a case from its three estimates (0 anchors, 1
// reaction bodies, 2 maintenance), written into the range records:
//  - RowValues: the anchor cost of each anchored row of the range, the
//    running step over the rows of all ranges top to bottom; one element 0
//    for a range without rows;
//  - ReportLong[1] (reaction body): the reaction-body step of the range's
//    entry (one entry per range that holds rows, in range order);
//  - ReportLong[2] (maintenance), when it is included: the maintenance of
//    the range's own rows (one maintenance step per anchored row).
// An amount the estimate did not price is written as not computed, never as
// 0 yen. Returns the maintenance total of the case (0 when not included).
int32_t SetRangeCosts(HaniKekkaSet& hani, const std::array<int16_t, kRanges>& rowCount,
                      const std::array<typESTY_RESULT, 3>& est, bool ijikanri);
// The same anchor-row and maintenance costs with the reaction-body cost of
// each range left as it was: what the detailed anchor design of a case
// writes into the case's range results.
void SetRangeAnchorCosts(HaniKekkaSet& hani, const std::array<int16_t, kRanges>& rowCount,
                         const std::array<typESTY_RESULT, 3>& est, bool ijikanri);

// The reaction-body results of the case the range window shows, its own copy.
struct HanReptCase {
  int caseNo = -1;
  float Kankaku = 0, tatekankaku = 0, AncRyoku = 0, Anckeikaku = 0;
  double sakukoukei = 0;
  std::array<int16_t, kRanges> rowCount{};   // rows per range, -1 for a range not used
  HaniKekkaSet hani{};                       // by range
  std::array<double, kRanges> norimen{};     // slope gradient per range, degrees
  std::array<double, kRanges> toritukekaku{};  // anchor attachment angle per range, degrees
  int32_t IjikanriTotal = 0;
  typ_Anc joy{};                             // the case's quantity record (the anchor it used)
};

// The case with the costs of its ranges set from its estimates.
HanReptCase MakeHanReptCase(const LayoutCase& c, int caseNo, const std::array<typESTY_RESULT, 3>& est, bool ijikanri);

// The case the range window shows, filled by the results window before it
// opens the window.
HanReptCase& CurrentHanRept();

// The frame-drawing data of the process (created on first use) and the
// five anchor values of a case written into it: the steel kind, the
// tendon, the inclination, the drilling diameter (the project's fixed one
// when its type is not 0) and the design force.
std::shared_ptr<selvo::SelvoData> SelvoDataObject();
void SetSelvoDataFromCase(selvo::SelvoData& d, const TypKekka& k, const typANCINF& anc);

// The family of reaction body of a reaction-body type (Type_Han + 1):
// 1 frames and continuous plates, 2 blocks and universal boards, 3 the
// secondary products, 4 ZIVOV.
int16_t HanReptVariant(int16_t hanType);

// ---------------------------------------------------------------- window rows

inline constexpr int kHanReptCols = 17;
inline constexpr int kHanReptRows = 10;       // data rows; row 11 the totals
inline constexpr int kHanReptTotalRow = 11;

struct HanReptOptions {
  int16_t hanType = 1;
  bool ijikanri = false;
};

// The texts of the window's grid: cells[row][col], rows 1..11, columns 1..17
// (index 0 unused); rangeOfRow[n] the range (0..10) shown in row n, -1 for
// an empty row.
struct HanReptGrid {
  int16_t variant = 1;
  int filled = 0;
  std::array<std::array<std::string, kHanReptCols + 1>, kHanReptTotalRow + 1> cells{};
  std::array<int, kHanReptTotalRow + 1> rangeOfRow{};
};

// Builds the rows and totals; the anchor cost and total of each shown range
// are written back into its record (ReportLong[0], ReportLong[3]).
HanReptGrid FillHanReptGrid(HanReptCase& c, const HanReptOptions& o);

// ------------------------------------------------ installation-range sheet

struct typHanRangeCost {
  std::string AnKingaku, HanKingaku, IjiKingaku, Goukei;
};
struct typHanRangeRow {
  std::string Hani;  // the slope range shown in the row (the window's column 2)
  std::string TateSpan;
  std::array<std::string, 2> Haridashi;
  std::array<std::string, 2> Nagasa;
  std::string HariHaba, BuzaiTaka, SyuTekkin, Honsuu, Stirrup, StirrupKankaku, KikakuName, NorimenKoubai,
      Toritukekaku;
  typHanRangeCost cost;
};
struct typHanRangeSheet {
  std::string Title, Kankaku, TateKankaku, AncRyoku, AncKeikaku;
  std::string AncRyokuTani = "kN/本";  // the unit the design force is shown in
  int16_t IsSemiSquer = 0;
  int16_t IsToritukekaku = 0;
  std::string ToritukekakuLimit;
  std::array<typHanRangeRow, kHanReptRows + 1> Rows;  // 1..10
  typHanRangeCost Total;
};

// The one sheet record of the program, filled by the range window before
// every output.
typHanRangeSheet& HanRangeSheetData();

struct HanReptHeader {
  std::string title;   // the reaction-body title in parentheses
  std::array<std::string, 4> values;  // spacing, vertical spacing, design force, inclination as shown
  std::string forceUnit = "kN/本";    // the project's unit of the design force
  bool semiSquer = false;
  bool limitOn = false;
  double limit = 0;
};

// The sheet from what the window shows: cell(col, row) the shown text of
// the grid cell.
typHanRangeSheet MakeHanRangeSheet(const HanReptHeader& h, int16_t variant,
                                   const std::function<std::string(int col, int row)>& cell);

}  // namespace autolayout
