// The anchor-type grid of the quantity-conditions window as texts: one row
// per anchor type, fourteen columns. Number cells keep their text in their
// own number of decimals, as the grid control shows them; columns 4 and 7
// are the row formulas (thickness + drilling total, empty without a drilling
// length; sum of the five soil classes). The row operations, the computed
// cells and the conversions to and from CDataAncTyouItem live here so that
// they run without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "MainEXE/quantity/DataAncTyou.h"

namespace suuryou {

enum AncCol : int {
  kColName = 1,
  kColCount = 2,
  kColFull = 3,
  kColAnchor = 4,
  kColFree = 5,
  kColThick = 6,
  kColDrill = 7,
  kColSoil1 = 8,  // .. 12
  kColGrout = 13,
  kColNote = 14,
  kColCount_ = 14,
};

inline constexpr int kMaxAncTypes = 100;
inline constexpr std::string_view kMsgMaxTypes = "アンカータイプ数は、100までです。";

// The inputs of the computed cells: the texts of the boxes 緊張余長, アンカー体長,
// 削孔径 and ロス率.
struct CalcInputs {
  std::string yotyou;
  std::string la;
  std::string fai;
  std::string loss;
};

// "0.000" when the third decimal of the number is not 0, "0.00" when the
// second is not, else "0.0".
std::string GetDecimalFormat(std::string_view number);

class AncGrid {
 public:
  AncGrid() { SetRowCount(1); }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Cuts or extends; new rows are empty. At least one row.
  void SetRowCount(int n);
  // Columns 4 and 7 are computed from the row; every other cell is its text.
  std::string Text(int col, int row) const;
  // Number cells keep a number text in their decimals and an empty text
  // for anything that is not a number; columns 4 and 7 ignore writes.
  void SetText(int col, int row, std::string_view text);
  void ClearRow(int row);
  void ClearAll();

  // The active cell and the selected block (0 when there is none).
  int ActiveRow = 1;
  int ActiveCol = 1;
  int BlockFirst = 0;
  int BlockLast = 0;
  void ClearSelection() { BlockFirst = BlockLast = 0; }

  // Row editing; each ends with CalcRowValues.
  void AddRow(const CalcInputs& in);     // "追加"
  void InsertRow(const CalcInputs& in);  // "挿入": an empty row at the active row
  void DeleteRow(const CalcInputs& in);  // "削除": the active row; the only row is emptied
  // 0 up, 1 down; nothing at the edge.
  void MoveAncRow(int index, const CalcInputs& in);
  // 0 ascending, 1 descending by full length, count and the five soil classes.
  void Sort(int index, const CalcInputs& in);
  // Bulk naming: the length of column 3 (type not 0) or 4, then "m", then add.
  void SetNames(int16_t type, const std::string& add, const CalcInputs& in);

  // Full, free and grout cells of every row.
  void CalcRowValues(const CalcInputs& in);
  // Sum of the numeric counts; 0 shows as an empty label.
  int32_t TotalCount() const;
  std::string TotalCountText() const;
  std::string AncTypeCountText() const;

  // A row as the record has it (empty numbers not entered) and back (name,
  // count "0", thickness and lengths in the pattern, notes).
  CDataAncTyouItem ReadRow(int row) const;
  void WriteRow(int row, const CDataAncTyouItem& item, std::string_view lengthPattern = "0.0");
  // Grid image of every row.
  CDataAncTyouList ReadAll() const;

 private:
  using Row = std::array<std::string, kColCount_ + 1>;
  std::vector<Row> rows_;
  Row& At(int row);
  const Row& At(int row) const;
};

}  // namespace suuryou
