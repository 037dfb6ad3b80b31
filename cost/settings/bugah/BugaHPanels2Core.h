// The Qt-free half of the reaction-body rate panels of the super metal
// frame, Koala, ZIVOV, ductile/ACR/GET, the pressure plates, the anchor
// panel and the zabuton backfill: the design of each grid (size, headings,
// cell types, locks), which cell shows which member of the working copy,
// and the show and read-back between the two. The windows only place the
// grids and hand them in by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cost/files/BugaRecords.h"
#include "cost/settings/bugah/BugaHCells.h"

namespace sheet {
class Sheet;
}

namespace bugahcells {

inline constexpr float kNotSet = -9.0E10f;
inline constexpr int32_t kGrey = 0xD8D8D8;
inline constexpr const char* kAllTotal = "全合計の";

// A cell the common tables do not cover: a daily number shown as a whole
// number, or a cell that shows one element of a run of list 2 and stores
// into every element of the run.
struct ExtraCell {
  std::string grid;
  int32_t col = 1;
  int32_t row = 1;
  bool whole = false;
  bugah::Slot shown;
  std::vector<bugah::Slot> stores;
};

// The grids of a panel by name.
using Grids = std::function<sheet::Sheet&(std::string_view name)>;

struct PanelDef {
  int panel = -1;
  int block = 0;                    // the labour-rate block the panel edits
  std::vector<std::string> grids;   // every grid of the panel
  std::function<void(const Grids&)> design;
  std::function<void(const Grids&)> headers;  // headings written at load
  bugah::Cells cells;  // number and base cells
  std::vector<ExtraCell> extras;
  std::vector<std::string> deleteKeyGrids;    // grids whose Delete key empties cells
};

// Panels 7 to 17 and 20 to 22 (the grids of panel 17 only; its two number
// boxes are the window's). nullptr for any other panel.
const PanelDef* FindPanel(int panel);

void ShowPanel(const PanelDef& p, const typBUGA_DATA& work, const Grids& grids);
void ReadPanel(const PanelDef& p, typBUGA_DATA& work, const Grids& grids);
// The cells' read-back, except that a number cell still showing what its
// loaded value showed keeps that value (a cell rounds to its decimals).
void ReadKeepingUntouched(const bugah::Cells& cells, typBUGA_DATA& work, const Grids& grids);
// What an invalid file empties of a panel (panels 8 and 9; others nothing).
void ClearGrids(int panel, const Grids& grids);

// The cell conversions.
std::string NumberText(float v);
std::string WholeText(float v);
float CellNumber(const std::string& text);

// The zabuton backfill grid sprZabuton of block 8: three bands of eight
// thickness rows, five size columns; only the band of the shown type is
// visible. Counts beyond the grid's room are left as loaded.
namespace zabuton {
inline constexpr int kCols = 6;
inline constexpr int kRows = 27;
inline constexpr int kMaxSize = 4;       // highest size index the grid holds
inline constexpr int kMaxThickness = 7;  // highest thickness index
int BandRow(int type, int thickness);    // 4 + 8 type + thickness
void Design(sheet::Sheet& g);
void SetHeaders(sheet::Sheet& g);
// All three bands and the size row of `type`; the visible band stays.
void ShowAll(sheet::Sheet& g, const typBUGA_MATRIX& m, int type);
// The size row and thickness column of `type`, its band the only one shown,
// the active cell at its first output.
void ShowType(sheet::Sheet& g, const typBUGA_MATRIX& m, int type);
// The band and size row of `type` back into the block.
void ReadType(const sheet::Sheet& g, typBUGA_MATRIX& m, int type);
// Cells outside the block's counts take no entry.
void LockUnused(sheet::Sheet& g, const typBUGA_MATRIX& m);
}  // namespace zabuton

}  // namespace bugahcells
