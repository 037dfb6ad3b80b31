// Cells of the labour-rate editors' grids and the values of a block behind
// them: number cells, and the lookups that keep an editor inside a block's
// bounds whatever counts its file holds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "cost/files/BugaRecords.h"

namespace sheet {
class Sheet;
}

namespace bugacells {

// The soil classes of soil codes 2 to 10, in column order.
inline constexpr const char* kSoilNames[9] = {"粘性土", "砂質土", "崩積土", "礫質土", "砂礫",
                                              "玉石",   "軟岩",   "中硬岩", "硬岩"};

// Every cell of the block (col1, row1)-(col2, row2) a number cell with the
// decimals and limits given.
void NumberCells(sheet::Sheet& g, int32_t col1, int32_t row1, int32_t col2, int32_t row2, int16_t decimals,
                 double min, double max);
// A locked static-text cell holding text.
void StaticCell(sheet::Sheet& g, int32_t col, int32_t row, const char* text);

// Element i of a list; not entered when the list does not hold it.
float ValAt(const typBUGA_VALS& l, int i);
float ValAt(const std::vector<float>& v, int16_t count, int i);
// Sets element i; a list too short grows (new elements not entered) for an
// entered value, and is left as it is for a value not entered.
void SetValAt(typBUGA_VALS& l, int i, float v);
void SetValAt(std::vector<float>& v, int16_t& count, int i, float value);

// List i of lists 0..count; nullptr when there is none.
const typBUGA_VALS* ListAt(const std::vector<typBUGA_VALS>& lists, int16_t count, int i);
typBUGA_VALS* ListAt(std::vector<typBUGA_VALS>& lists, int16_t count, int i);
// List (i, kind) of lists by index and pipe kind (0, 1).
const typBUGA_VALS* PipeListAt(const std::vector<std::array<typBUGA_VALS, 2>>& lists, int16_t count, int i, int kind);
typBUGA_VALS* PipeListAt(std::vector<std::array<typBUGA_VALS, 2>>& lists, int16_t count, int i, int kind);
// A table cell (row, col); not entered outside the table, and a set outside
// it changes nothing.
float TableAt(const std::vector<std::vector<float>>& t, int row, int col);
void SetTableAt(std::vector<std::vector<float>>& t, int row, int col, float v);

}  // namespace bugacells
