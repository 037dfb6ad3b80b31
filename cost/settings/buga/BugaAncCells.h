// What the NM, SSL/QSA and RSI labour-rate editors share: the controls an
// editor's core fills and reads (grids by id, text boxes, drop-down lists),
// the conversions between a Single and its cell or box text, guarded access
// into the block's lists, and the page-layout steps of their grids. All of
// it is Qt-free: a grid is the sheet model the grid widget is built on.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/BugaRecords.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "cost/settings/buga/RateCells.h"

namespace sheet {
class Sheet;
}

namespace bugaanc {

using bugaedit::kNotEntered;
using bugaedit::SglText;
inline constexpr int kCostBaseCount = 7;
inline constexpr const auto& kSoils = bugacells::kSoilNames;
extern const char* const kDiameters[6];

// An empty (blank) text is not entered; a number is stored; any other text
// leaves the value as it was, so a save never stores a non-number.
inline void ReadSgl(float& v, std::string_view text) { v = bugaedit::TextSgl(std::string(text), v); }
// A number box read back: as ReadSgl, except that a box left empty because
// its value could not be shown (shownText empty) keeps that value.
void ReadBox(float& v, std::string_view text, const std::string& shownText);

// Element i of a list, or nullptr when the list has none.
float* Elem(typBUGA_VALS& list, int i);
float* Elem(std::vector<float>& values, int i);
// The same for reading an entry back: a list too short for i grows to hold
// it (count included, new elements not entered), so a value typed into such
// a cell is kept; nothing grows for an empty text.
float* ElemToStore(typBUGA_VALS& list, int i, std::string_view text);
template <class T>
T* Item(std::vector<T>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

// A misc rate as its box shows it: rounded to a whole percent ("2" for 2.4),
// empty when not entered.
inline std::string RateText(float rate) { return bugaedit::RateBoxText(rate); }
// A value aligned by basF_BUGA::AlignNumText with the format and widths;
// with roundTrip the aligned text is turned into a Single and back, so it
// shows as plain text ("0.25"). Empty when not entered or not showable.
std::string AlignedText(float v, const char* format, int16_t intWidth, int16_t decWidth, bool roundTrip);

// A cost base as the choice shows it (-1 none, also for a base the list
// does not hold) and as it is read back: the choice's index + 1, 0 for none;
// a base beyond the list that is still shown as none stays as it was.
inline int BaseIndex(uint8_t base) { return bugaedit::CostBaseIndex(base); }
void ReadBase(uint8_t& base, int index);

// The controls of an editor, by the ids of its core.
class Controls {
 public:
  virtual ~Controls() = default;
  virtual sheet::Sheet& Grid(int id) = 0;
  virtual std::string BoxText(int id) const = 0;
  virtual void SetBoxText(int id, const std::string& text) = 0;
  virtual int ChoiceIndex(int id) const = 0;  // -1 when nothing is chosen
  virtual void SetChoiceIndex(int id, int index) = 0;
  // The text of the entry a choice shows (empty when none).
  virtual std::string ChoiceText(int id) const = 0;
};

// A block of value cells of a grid.
struct Cells {
  int32_t col1, row1, col2, row2;
};

// How a number box is checked when the focus leaves it.
struct BoxRule {
  const char* name;  // the name in the messages; nullptr: the text of its cost-base choice
  float min, max;
  const char* format;
  int16_t intWidth, decWidth;
  int maxLenWithFocus;
};
// The misc-rate boxes: 0 to 99 percent, whole numbers, two characters.
inline constexpr BoxRule kRateRule{nullptr, 0, 99, "0", 2, 0, 2};

// ---- grid layout on the sheet
// The sheet sized to its data cells, with header rows and columns.
void SetSize(sheet::Sheet& s, int32_t cols, int32_t rows, int32_t headerRows = 1, int32_t headerCols = 1);
// Number cells with fixed decimals and limits.
void SetNumberCells(sheet::Sheet& s, const Cells& c, int16_t decimals, double min, double max);
// Texts across a header row (row 0: the last, kSpreadHeader: the first) from column col.
void SetRowTexts(sheet::Sheet& s, int32_t row, int32_t col, std::initializer_list<const char*> texts);
// Texts down a header column (col 0: the last, kSpreadHeader: the first) from row row.
void SetColTexts(sheet::Sheet& s, int32_t col, int32_t row, std::initializer_list<const char*> texts);
// A text in a cell joined with its neighbours.
void SetSpanText(sheet::Sheet& s, int32_t col, int32_t row, int32_t cols, int32_t rows, const char* text);
// Static text cells (labels inside the data area), tinted.
void SetLabelCells(sheet::Sheet& s, const Cells& c);
void HideRows(sheet::Sheet& s, std::initializer_list<int32_t> rows);
void HideCols(sheet::Sheet& s, std::initializer_list<int32_t> cols);

// Grids that several editors lay out alike:
// a loss-rate grid: names in the row headers, "単位" in column 1, soil
// columns 2.. (soil codes 2..), values of 3 decimals from 0 to 1;
void LayOutLossGrid(sheet::Sheet& s, int32_t soilCols, int32_t rows, const char* const names[],
                    const char* const units[]);
// a grid of one value (corner, column header, row header);
void LayOutOneValue(sheet::Sheet& s, const char* corner, const char* head, const char* row, int16_t decimals,
                    double min, double max);
// the scaffold grid: 世話役, とび工, 普通作業員 and the crane days under "数量".
void LayOutAshiba(sheet::Sheet& s);
// Its cells: rows 1-3 crew elements 0, 4 and 2, row 4 the crane days.
float* AshibaField(typBUGA_ASHIBA& a, int32_t row, std::string_view text);
// Tool names and units of the loss grids of the SSL/QSA and RSI editors.
extern const char* const kLossTools0[5];
extern const char* const kLossUnits0[5];
extern const char* const kLossTools1[8];
extern const char* const kLossUnits1[8];

// ---- a grid's value cells to and from the block
// The text a cell shows for a value (rounded to a number cell's decimals).
std::string ShownText(const sheet::Sheet& s, int32_t col, int32_t row, float v);
// field(col, row, text) gives the Single a value cell shows (text is empty
// when showing, the cell's text when reading back), or nullptr. Reading
// back takes only the cells whose text is not the one their value shows.
template <class Field>
void ShowCells(sheet::Sheet& s, const Cells& c, Field field);
template <class Field>
void ReadCells(const sheet::Sheet& s, const Cells& c, Field field);

// The steps an editor core shares with the others, over the block members
// that D (the core) maps: D provides CellField, BoxField, BaseField,
// BoxText and the statics CellsOf(grid), ClearCol(grid), Choice(box) (-1: no
// cost-base choice), Working() (its block) and the counts kGrids, kBoxes, kChoices. A core may
// hide ShowGridOf / ReadGridOf (grids it fills its own way) and ReadsBase.
template <class D>
class EditorCore {
 public:
  std::string CellText(int grid, int32_t col, int32_t row) {
    const float* v = Self().CellField(grid, col, row);
    return v ? SglText(*v) : std::string();
  }
  void ShowGrid(Controls& c, int g) {
    ShowCells(c.Grid(g), D::CellsOf(g), [&](int32_t col, int32_t row, std::string_view) {
      return Self().CellField(g, col, row);
    });
  }
  void ReadGrid(Controls& c, int g) {
    ReadCells(c.Grid(g), D::CellsOf(g), [&](int32_t col, int32_t row, std::string_view text) {
      return Self().CellField(g, col, row, text);
    });
  }
  // Working copy to every grid, cost-base choice and box.
  void ShowData(Controls& c) {
    for (int g = 0; g < D::kGrids; ++g) Self().ShowGridOf(c, g);
    for (int box = 0; box < D::kBoxes; ++box) {
      if (const uint8_t* base = Self().BaseField(box)) c.SetChoiceIndex(D::Choice(box), BaseIndex(*base));
      c.SetBoxText(box, Self().BoxText(box));
    }
  }
  // And back.
  void ReadData(Controls& c) {
    const basF_BUGA::RowLengths before = basF_BUGA::BugaRowLengths(Self().Working());
    for (int g = 0; g < D::kGrids; ++g) Self().ReadGridOf(c, g);
    for (int box = 0; box < D::kBoxes; ++box) {
      uint8_t* base = Self().BaseField(box);
      if (base && Self().ReadsBase(box)) ReadBase(*base, c.ChoiceIndex(D::Choice(box)));
      if (float* v = Self().BoxField(box)) ReadBox(*v, c.BoxText(box), Self().BoxText(box));
    }
    // A value typed beyond a row's end grew that row: its table grows with it.
    basF_BUGA::EvenGrownRows(Self().Working(), before);
  }
  // A box left after its check: its value becomes the box's number.
  void BoxLeft(Controls& c, int box) {
    if (float* v = Self().BoxField(box)) ReadSgl(*v, c.BoxText(box));
  }
  // Every value cell, choice and box emptied (invalid file); label columns stay.
  static void ClearData(Controls& c);

 protected:
  void ShowGridOf(Controls& c, int g) { ShowGrid(c, g); }
  void ReadGridOf(Controls& c, int g) { ReadGrid(c, g); }
  bool ReadsBase(int) const { return true; }

 private:
  D& Self() { return static_cast<D&>(*this); }
};

// Grid ranges emptied from a first column (the ClearData of every core).
void ClearGrids(Controls& c, int grids, int32_t (*firstCol)(int grid), int choices, int boxes);

template <class D>
void EditorCore<D>::ClearData(Controls& c) {
  ClearGrids(c, D::kGrids, &D::ClearCol, D::kChoices, D::kBoxes);
}

}  // namespace bugaanc

#include "cost/settings/buga/BugaAncCells.inl"
