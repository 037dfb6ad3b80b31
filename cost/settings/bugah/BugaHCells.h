// Which member of the working copy each editable cell of a rate panel shows
// and takes back, as tables free of Qt: a panel lists its cells once, and
// the same list fills the grids, reads them back and sets the cells' types.
// Number cells go through basMath::SglToText / TextToSgl (an empty cell is
// the not-entered -9.0E10); a base cell is a drop-down whose selected item
// is the choice - 1 (nothing selected: 0).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cost/files/BugaRecords.h"

namespace bugah {

// The seven cost bases of a miscellaneous-cost drop-down, in list order.
extern const char* const kZappiBases[7];
// The same joined by tabs, as the grid takes a drop-down list.
std::string ZappiBaseList();

// Where a number lives: a fixed member, or one element of a list. A list
// too short for the element (a damaged or hand-made file) shows an empty
// cell; a value entered there lengthens the list with not-entered values,
// an empty cell leaves the list as it was.
struct Slot {
  std::function<float*(typBUGA_DATA&)> fixed;
  // a list of Singles with its count (the highest index)
  std::function<std::vector<float>*(typBUGA_DATA&)> list;
  std::function<int16_t*(typBUGA_DATA&)> count;
  int index = 0;

  // The number, or nullptr when the list has no such element.
  const float* Get(const typBUGA_DATA& w) const;
  // Writes v; a missing list element is added unless v is not entered.
  void Put(typBUGA_DATA& w, float v) const;
};

Slot Value(std::function<float&(typBUGA_DATA&)> member);
// Element i of a list of Singles with a count (typBUGA_VALS).
Slot ListElem(std::function<typBUGA_VALS&(typBUGA_DATA&)> list, int i);
// Element i of the second list of a rate table (its sglBuga).
Slot BugaElem(std::function<typBUGA_ITEM&(typBUGA_DATA&)> item, int i);

struct Cell {
  enum Kind : uint8_t { kNumber, kBase };
  std::string grid;
  int32_t col = 1, row = 1;
  Kind kind = kNumber;
  Slot number;
  std::function<uint8_t&(typBUGA_DATA&)> base;
  // number cells: the cell's range and decimals
  double min = 0, max = 0;
  int16_t decimals = 0;
};
using Cells = std::vector<Cell>;

Cell Num(std::string grid, int32_t col, int32_t row, Slot slot, double min, double max, int16_t decimals);
Cell Base(std::string grid, int32_t col, int32_t row, std::function<uint8_t&(typBUGA_DATA&)> choice);

// The grids as the tables see them; the window's side reads and writes
// its controls through this.
class CellIO {
 public:
  virtual ~CellIO() = default;
  virtual std::string Text(const std::string& grid, int32_t col, int32_t row) = 0;
  virtual void SetText(const std::string& grid, int32_t col, int32_t row, const std::string& text) = 0;
  // The selected item of a drop-down cell, -1 for none.
  virtual int16_t Selected(const std::string& grid, int32_t col, int32_t row) = 0;
  virtual void Select(const std::string& grid, int32_t col, int32_t row, int16_t item) = 0;
};

// The drop-down item of a choice (choice - 1; -1 for 0 or a choice beyond the list).
int16_t BaseItem(uint8_t choice);
// The choice of a selected item (item + 1; 0 for none).
uint8_t BaseChoice(int16_t item);

void ShowCells(const Cells& cells, const typBUGA_DATA& w, CellIO& io);
void ReadCells(const Cells& cells, typBUGA_DATA& w, CellIO& io);

// The cells of the panels, by panel number.
Cells CastCells();       // panel 0: cast-in-place bodies (blocks 9, 11, 12, 13)
Cells SprayCells();      // panel 18: spray frame (block 10), without its text box
Cells UniversalCells();  // panel 23: universal board (block 33)
Cells PcCells();         // panel 1: PC frame (block 14)
Cells PucCells();        // panel 2: PUC plate (block 15)
Cells FitCells();        // panel 3: fit frame (block 16), without its two boxes
Cells CrossBeamCells(bool kke);  // panels 4 (block 17) and 5 (block 18, kke)
Cells FfuCells();        // panel 6: FFU plate (block 19)

// The two text boxes of panels 3 and 18: what they show of their member and
// what their text stores. The fit frame's daily installations show as a
// whole number (halves away from zero); both show empty for not entered.
std::string WholeBoxText(float member);
float BoxValue(const std::string& text);

}  // namespace bugah
