// The Qt-free side of the material-information editor "材料情報設定": the
// products and their slots (grids, lists, value numbers, ranges), the rows of
// table 6 each slot edits, and the passing of values between a working copy
// of table 6 and the grids.
//
// Grids: the item text and the unit are the two row-header columns and the
// headings the column-header row, so they stay in place while the values
// scroll. A common grid's data row i shows the value number of its i-th
// item (value n in row n - 1, NM's two rows values 6 and 7) in column 1; a
// per-grade grid's data row n shows value n, column j grade
// j. Cells of a row that table 6 lacks are locked and empty and are never
// read back; a cell the user left as it was shown keeps its stored value
// exactly (a Single with more digits than the cell shows, or one outside the
// cell's range, is not rounded or clipped by a save).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/files/PriceRecords.h"

namespace sheet {
class Sheet;
}

namespace frmZaiInfoCore {

inline constexpr int kSlots = 41;
inline constexpr const char* kCaption = "材料情報設定";
inline constexpr const char* kSaveComment = "部材情報画面から保存";
inline constexpr const char* kSaveQuestion = "現在編集中のファイルを保存しますか？";
inline constexpr const char* kInvalidFile = "無効なファイル";
inline constexpr const char* kMissingNote = "単価ファイルに材料情報の行がない項目は編集できません。";

// What a slot's list holds.
enum class ListKind : uint8_t { kNone, kInjection, kRcSpray, kFilling };

struct ValueCell {
  int16_t value = 0;  // value number 1..20 of the row of table 6
  std::string item;
  std::string unit;
  float min = 0;
  float max = 0;
  int16_t decimals = 0;
  bool zeroBlank = false;  // 0 left in the cell is emptied (saved as not set)
  bool grade = false;      // SuperMC bearing grades: a locked drop-down holding the item index
};

struct ChoiceList {
  int16_t value = 0;
  std::string label;
  std::vector<std::string> items;
};

struct SlotDef {
  int16_t slot = 0;
  int16_t code = 0;                       // product code of the slot's rows
  int16_t gradeKey2 = -1;                  // key 2 of the first grade row; -1 no grade grid
  std::vector<std::string> names;         // grade names, in row order
  std::vector<ValueCell> common;          // common grid rows
  bool commonShown = true;
  std::vector<ValueCell> grades;            // grade grid rows
  std::vector<std::string> notes;         // footnotes under the grids
  ListKind list = ListKind::kNone;        // value 1 of the common row
  std::vector<ChoiceList> choices;
  double gradeColWidth = 7.0;
  int16_t colsShown = 8;
  bool guide = false;  // injection-volume guide (values 7 to 14)
  bool nm = false;     // the mixing grid (values 2 to 5)
  bool HasGradeGrid() const { return gradeKey2 >= 0; }
  bool HasCommonGrid() const { return !common.empty(); }
};

struct Product {
  std::string name;
  std::vector<int16_t> slotList;
  std::vector<std::string> frames;  // captions of the frames of a product with several slots
};

// Every slot that has a product code, in slot order.
const std::vector<SlotDef>& Slots();
// nullptr for a slot without a product code.
const SlotDef* FindSlot(int slot);
// The 20 entries of the product list, in list order.
const std::vector<Product>& Products();
// The slots whose panels the product list does not offer.
std::vector<int16_t> WithdrawnSlots();
const std::vector<std::string>& ListItems(ListKind kind);
std::string ListLabel(ListKind kind);

// "0", "0.0", "0.00", ... for a number of decimals.
std::string DecimalFormat(int16_t decimals);
// The lowest value a cell takes: a zero-blank cell also takes the 0 it then empties.
float EntryMin(const ValueCell& v);

// ---- the mixing grid and the injection-volume guides
inline constexpr int kGuideRows = 2;
inline constexpr int kGuideCols = 4;
// Value number shown by guide cell (col 1..4, row 1..2).
inline int GuideValue(int col, int row) { return col + 4 * (row - 1) + 6; }
// Value number of the mixing grid's cell (col 1 weights, 2 loss rates; row 1 スミクレー, 2 ベントナイト).
inline int MixValue(int col, int row) { return 2 * col + row - 1; }

// Index of the item a stored list value selects: -1 for 0, not set, a
// fraction or a value beyond the items.
int16_t ListIndex(float value, int itemCount);
// The value stored for a selected index (-1: none, 0).
inline float ListValue(int16_t index) { return index < 0 ? 0.0f : static_cast<float>(index + 1); }

// ---- the rows of a slot in the working copy
struct SlotRows {
  int common = 0;     // row index of the common row, 0 when table 6 has none
  int firstGrade = 0;  // row index of the first grade row, 0 when none
  int gradeCount = 0;  // grade rows that really follow (at most the names)
};
SlotRows FindRows(const typPRICE_DATA& work, const SlotDef& s);
// True when every row the slot edits is in the working copy.
bool RowsComplete(const SlotDef& s, const SlotRows& r);

// ---- grids
// Layout, headings, cell kinds and ranges (the design of the grid).
void BuildCommonGrid(sheet::Sheet& g, const SlotDef& s);
void BuildGradeGrid(sheet::Sheet& g, const SlotDef& s);
void BuildMixGrid(sheet::Sheet& g);
void BuildGuideGrid(sheet::Sheet& g);

// What was shown in a grid, so that an unchanged cell keeps its value.
struct Shown {
  struct Cell {
    int32_t col = 0, row = 0;
    int row6 = 0;        // row of the working copy
    int16_t value = 0;   // value number
    std::string text;    // the cell's text right after it was filled
    bool grade = false;  // a drop-down cell
  };
  std::vector<Cell> cells;
};

// Fill a grid from the working copy; cells of missing rows are emptied and
// locked. Each returns what it showed.
Shown ShowCommon(sheet::Sheet& g, const SlotDef& s, const typPRICE_DATA& work, const SlotRows& r);
Shown ShowGrade(sheet::Sheet& g, const SlotDef& s, const typPRICE_DATA& work, const SlotRows& r);
Shown ShowMix(sheet::Sheet& g, const typPRICE_DATA& work, int commonRow);
Shown ShowGuide(sheet::Sheet& g, const typPRICE_DATA& work, int commonRow);
// Reads every shown cell back into the working copy.
void ReadBack(const sheet::Sheet& g, const Shown& shown, typPRICE_DATA& work);
// Empties the value cells (invalid file).
void ClearValueCells(sheet::Sheet& g);

// The value a zero-blank cell holds when the user leaves it: true when it
// holds 0 and is to be emptied.
bool EmptiesOnLeave(const sheet::Sheet& g, int32_t col, int32_t row, const ValueCell& v);

// ---- the editor's file and working copy
class Editor {
 public:
  std::string CurrentFileName;
  int16_t FileState = 0;  // 1 loaded, -1 another header, 0 nothing loaded
  typPRICE_DATA work;     // only ZaiInfo and its count
  std::array<SlotRows, kSlots> rows{};
  std::string loadError;  // the reader's message when a file could not be read

  // Loads CurrentFileName into the component's price data and copies
  // table 6. 0 loaded, -1 another header, 1 not opened (also a damaged file,
  // whose message is then in loadError).
  int16_t LoadWorkData();
  void FindAllRows();
  // Copies the working copy into table 6 and writes the whole file.
  // 0 saved, 1 not written (the writer has shown why).
  uint8_t SaveWorkData();
  // True when the product's slots lack rows the panel shows.
  bool ProductIncomplete(const Product& p) const;
  // Only a loaded file is offered for saving before another is chosen.
  bool AsksBeforeSwitch() const { return FileState == 1; }
};

}  // namespace frmZaiInfoCore
