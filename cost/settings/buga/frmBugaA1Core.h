// The ministry-standard anchor labour-rate editor without Qt: the layout of
// its grids (headers, number cells, hidden method rows) and the copies
// between the block's values and the grid cells. The rate boxes, cost-base
// choices and the scaffold output box are the window's.
#pragma once

#include <array>
#include <cstdint>

#include "cost/files/BugaRecords.h"

namespace sheet {
class Sheet;
}

namespace frmBugaA1Core {

inline constexpr int kMethodRows = 27;
// Method index of the processing and tensioning rows 1-27 (index 0 unused).
inline constexpr std::array<uint8_t, 28> kMethodOfRow = {0,  1,  8,  9,  10, 13, 14, 15, 2,  3,  4,  19, 5,  6,
                                                         7,  20, 11, 12, 16, 21, 22, 23, 24, 25, 26, 27, 30, 32};
// Load-class index of the processing grid's columns 2-9: site assembly of
// the four design loads 1-4, factory assembly 6-9, the classes the estimate
// reads for them (5 + the load class in the factory). Index 0 and 5 are no
// load class and stay as read.
inline constexpr std::array<uint8_t, 10> kProcLoadOfCol = {0, 0, 1, 2, 3, 4, 6, 7, 8, 9};
// Tool part index of the rows of the single- and double-pipe loss grids.
inline constexpr std::array<uint8_t, 6> kPipe0PartOfRow = {0, 0, 3, 4, 7, 5};
inline constexpr std::array<uint8_t, 9> kPipe1PartOfRow = {0, 0, 6, 1, 4, 2, 7, 8, 9};
// Method rows hidden in both grids.
inline constexpr std::array<int, 13> kHiddenRows = {4, 5, 6, 7, 9, 12, 13, 18, 20, 21, 24, 25, 27};
// The last crew list a processing or tensioning crew row is written to.
inline constexpr int kLastCrewList = 33;

struct Grids {
  sheet::Sheet* sprHenseiAnc = nullptr;
  sheet::Sheet* sprDig = nullptr;
  std::array<sheet::Sheet*, 2> sprPipe{};
  sheet::Sheet* sprProc = nullptr;
  sheet::Sheet* sprProcCorr = nullptr;
  sheet::Sheet* sprPour = nullptr;
  sheet::Sheet* sprPourExt = nullptr;
  sheet::Sheet* sprFix = nullptr;
  sheet::Sheet* sprMachineMove = nullptr;
  sheet::Sheet* sprAshiba = nullptr;
};

// The design of the grids: sizes, fixed header texts, number cells.
void SetupGrids(const Grids& g);
// What the window writes at opening: the run-time header texts and the
// hidden method rows.
void SetRunTimeHeaders(const Grids& g);
void HideRows(const Grids& g);

// Block to cells (every grid) and cells to block. Cells whose index the
// block's tables do not hold show empty and are not read back; a value list
// grows to take a value entered beyond its count.
void ShowGrids(const typBUGA_ANC1& b, const Grids& g);
void ReadGrids(const Grids& g, typBUGA_ANC1& b);
// The value areas emptied (unit and method-name columns stay).
void ClearGrids(const Grids& g);

}  // namespace frmBugaA1Core
