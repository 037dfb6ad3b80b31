// The result dialog of the anchor calculation without its window: the run of
// the component's current case through the engine (basCal::DesignCase), the
// re-selection by one size, and the result table as a model of cells (the
// window shows the model; the automatic layout never shows it). The table
// fill also builds the result records for the main program. This is where
// the results of the last run are kept: the lists in basCal::g, the records
// in morlak::g.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "anchor/calc/engine/basCal.h"

namespace basCal {

// Colours of the table, as the original's RGB() values.
inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kRed = 0x0000FF;   // RGB(255, 0, 0)
inline constexpr int32_t kBlue = 0xFF0000;  // RGB(0, 0, 255)

struct ResultCell {
  std::string text;
  int32_t color = kBlack;
  bool bold = false;
};

// Columns 1 to 10 (element 0 unused); lockLf: the free-length cell takes no input.
struct ResultRow {
  std::array<ResultCell, 11> cell;
  bool lockLf = false;
};

// The sorted key list of the rows (a list box kept in ascending text order).
std::vector<std::string>& SortList();
// Calculation row shown in displayed row r (1-based); -1 when there is none.
int16_t GetResultIndex(int16_t sortKey, int16_t displayedRow);
// The 17-character key of a row: method, maker, steel type, tendon number
// (9999 for none), ":", row index.
std::string SortKeyOf(const typCALREC& row, int16_t tendonNumber, int index);
void WriteSortKey(std::string& out, const typCALREC& row, int16_t tendonNumber, int index);

// The context of a design of the component's current case (morlak::g) into
// the lists of the last run (basCal::g).
CalcContext CurrentContext();
// Pr of the current case formatted "0.0" (the argument is not consulted).
std::string FormatPrValue(int16_t prType);

}  // namespace basCal

class cdlgResultCore {
 public:
  // Header texts of the ten columns (two lines joined by a carriage return).
  static std::array<std::string, 11> HeaderTexts(int16_t unit);

  // The whole kind of the anchor of displayed row r (its column shows only
  // the steel type); empty when the row has none.
  std::string RowKind(int16_t displayedRow) const;

  // Number of rows stored, or -1 when the run could not be made. startsKept:
  // as basCal::CalcContext::startsKept.
  int16_t subCalc(bool startsKept = false);
  int16_t subCalcVEK3D();
  // 0 fits, 1 catalogue read failed, 2 nothing fits.
  int16_t SelectCandidate(int16_t direction, int16_t rowNo, basCal::typCALREC& row);
  bool IsCandidateUsable(const basCal::typCALREC& row) const;
  // 0, or 1 when the tendon catalogue cannot be used.
  int16_t ReselectAll(int16_t direction);

  // Rewrites the table from the calculation rows in the current order and
  // rebuilds the result records. writeCells false builds only the records
  // (the hidden dialog of the automatic layout shows no cells). design: the
  // context the rows were just designed in, when the caller holds it.
  void FillResultTable(const basCal::CalcContext* design = nullptr);
  // The free length typed in column 9 of a displayed row: 0 accepted (cells
  // updated), 1 refused (message shown, previous value back).
  int16_t FreeLengthEntered(int16_t displayedRow, const std::string& text);
  // The sort dialog's OK with option 0 or 1.
  void SortDialogOk(int16_t option);
  // The check marks of the grid back into the calculation rows.
  void StoreChecks();
  // The quantity button: the quantity record of the chosen row (PosCheckNo)
  // into morlak::g.usrSuuryou; fields it does not write keep their values.
  void FillChosenQuantity();

  std::vector<basCal::ResultRow> rows;  // displayed rows 1..n (element 0 unused); none without writeCells
  std::string Tag;                       // "END" when a run gave no result
  bool writeCells = true;

 private:
  void FillRecords(const basCal::CalcContext* design);
  void Notify(bool incomplete);
};
