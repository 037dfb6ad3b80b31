// The Qt-free logic of the bond stress dialog: ten tables on nine sheets,
// edited from the main menu, or a value picked for one tendon row of the
// settings window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/designdata/AncIniTables.h"
#include "anchor/input/tables/TableDialogCore.h"

namespace tablecore {

// The grids of the dialog, in the order of their sheets.
enum BondGrid : int16_t { spr0, spr10, spr11, spr2, SprdQSA, spr3, spr6, spr7, spr8, SprdEHDHP, kBondGrids };

// Sheet of each grid, and the grid names.
int16_t SheetOfGrid(BondGrid g);
const char* GridName(BondGrid g);
// The sheet the tendon list's table kind opens (0 when it has none).
int16_t SheetOfTableKind(int16_t kind);

struct BondTables {
  typSK00 sk00;
  typSK01 sk01;
  typSK4 sk4;
  typSK02 sk02;
  typSK03 sk03;
  typSK09 sk09;
  typSK06 sk06;
  typSK07 sk07;
  typSK08 sk08;
  typSK10 sk10;
};

class cdlgS30Core {
 public:
  // Takes the working copies from the live tables (the SHS, RSI, KP and
  // EHD-HP ones read from their files, recreated when missing).
  cdlgS30Core(int16_t mode, int16_t unit, float rowValue);
  int16_t Mode() const { return mode_; }
  int16_t Unit() const { return unit_; }
  const BondTables& Work() const { return work_; }

  static bool IsValueCell(BondGrid g, int32_t col, int32_t row);
  // A value cell that shows 0 as an empty cell (all but RSI, KP, EHD-HP).
  static bool ZeroIsBlank(BondGrid g);
  float CellValue(BondGrid g, int32_t col, int32_t row) const;
  void ChangeCell(BondGrid g, int32_t col, int32_t row, const std::string& text);

  AssignBox box;
  // A click on a value cell in assign mode: the box text.
  std::string Pick(const std::string& cellText);
  // The same for a cell of grid g: the RSI, KP and EHD-HP sheets hold N/mm2
  // only, and a gravitational row takes its τb in kgf/cm2.
  std::string Pick(BondGrid g, const std::string& cellText);
  // Writes the ten files. Every file is tried; a table is replaced only when
  // its file was written. True (close) when all were written.
  bool OkEdit();

 private:
  float* Slot(BondGrid g, int32_t col, int32_t row);
  int16_t mode_, unit_;
  BondTables work_;
};

}  // namespace tablecore
