// The maintenance labour-rate editor without Qt: its three grids (crews,
// days per anchor, the two works' misc rates) and the copies between them
// and the maintenance block. The block's own misc-rate box is the window's.
#pragma once

#include <array>
#include <cstdint>

#include "cost/files/BugaRecords.h"

namespace sheet {
class Sheet;
}

namespace frmBugaIjiCore {

// Crew element of crew columns 1-5: 世話役, 特殊作業員, 普通作業員, 技師B, 技術員.
inline constexpr std::array<uint8_t, 6> kCrewOfCol = {0, 0, 1, 2, 9, 10};

struct Grids {
  sheet::Sheet* sprHenseiIji = nullptr;
  sheet::Sheet* sprBuga = nullptr;
  sheet::Sheet* sprZappi = nullptr;
};

void SetupGrids(const Grids& g);
// The load-class texts of sprBuga, written at opening.
void SetLoadClassTexts(const Grids& g);
// The corner texts "工種", written after the first read.
void SetCornerTexts(const Grids& g);

// Lift-off (Work1) and re-tensioning (Work2) to cells and back. The
// re-tensioning 技術員 cell is neither filled nor read.
void ShowGrids(const typBUGA_IJI& b, const Grids& g);
void ReadGrids(const Grids& g, typBUGA_IJI& b);
// The value areas emptied; the anchorage column keeps "クサビ" and "ナット".
void ClearGrids(const Grids& g);

}  // namespace frmBugaIjiCore
