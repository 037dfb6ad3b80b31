// The Qt-free logic of the design-value table dialogs. Every dialog works on
// a copy of its table: entries are checked as they are made and change the
// copy only; OK has the settings store write the file and replace the live
// table, and only then closes. A write that fails (the store has said why)
// keeps the dialog open with the entries, the live table as before.
//
// Mode 0 edits the table (opened from the main menu); mode 1 assigns one
// value to the case being edited in the settings window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "anchor/calc/AncRecords.h"
#include "anchor/designdata/AncIniTables.h"

namespace tablecore {

inline constexpr int16_t kEdit = 0;
inline constexpr int16_t kAssign = 1;

// A cell or box value as a Single: blank or not a number gives 0.
float VarToSgl(std::string_view text);
// Rounded as its format shows it ("0.0", "0.00").
float RoundAs(float v, const char* format);

// The assign box shared by the dialogs: the value last accepted and the
// check of a leaving entry.
struct AssignBox {
  const char* item = "";
  float low = 0, high = 0;
  const char* format = "0.0";
  int intWidth = 1, decWidth = 1;
  float sngValue = 0;

  // The text for a value: aligned, empty for 0.
  std::string Shown(float v) const;
  // Leaving the box. False when refused (message shown): *shown is the
  // text to put back and the focus stays. True: sngValue updated.
  bool Leave(const std::string& text, std::string* shown, bool message = true);
};

// ---------------------------------------------------------------- safety factors

class cdlgS33Core {
 public:
  cdlgS33Core(int16_t mode, const typSK3& table, float caseFs);
  int16_t Mode() const { return mode_; }
  const typSK3& Work() const { return work_; }
  // The value cells: (4, 1), (4, 2), (4, 3) and (6, 3).
  static bool IsValueCell(int32_t col, int32_t row);
  float CellValue(int32_t col, int32_t row) const;
  // An edit of a cell: false when refused (message shown; the cell gets
  // CellValue back).
  bool ChangeCell(int32_t col, int32_t row, const std::string& text);
  // The check of a cell entry with its message: 0 when taken.
  static int16_t CheckCellText(const std::string& text);
  AssignBox box;
  // A click on a value cell in assign mode: the box text.
  std::string Pick(const std::string& cellText) const;
  // True when the dialog may close.
  bool OkEdit();
  // The case's safety factor and the settings window's box text.
  void OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const;

 private:
  int16_t mode_;
  typSK3 work_;
};

// ---------------------------------------------------------------- allowable tensile force

class cdlgS35Core {
 public:
  explicit cdlgS35Core(const typSK5& table);
  const typSK5& Work() const { return work_; }
  // JGS grid: rows 3 to 5 are conditions 0 to 2, column 3 on Tus, 5 on Tys.
  static bool IsValueCell(int32_t col, int32_t row);
  float CellValue(int32_t col, int32_t row) const;
  bool ChangeCell(int32_t col, int32_t row, const std::string& text);
  // The check of a cell entry with its message: 0 when taken.
  static int16_t CheckCellText(const std::string& text);
  // AIJ boxes: element 0 at prestressing, 1 at lock-off; factor 0 Tus, 1 Tys.
  std::string BoxText(int element, int factor) const;
  bool LeaveBox(int element, int factor, const std::string& text, std::string* shown);
  bool Ok();

 private:
  typSK5 work_;
};

// ---------------------------------------------------------------- skin friction

class cdlgS31Core {
 public:
  cdlgS31Core(int16_t mode, int16_t unit, const typSK1& table, float caseTau);
  int16_t Mode() const { return mode_; }
  int16_t Unit() const { return unit_; }
  const typSK1& Work() const { return work_; }
  // Rows 2 to 15, column 4 the lower and 6 the upper value (the SI half).
  static bool IsValueCell(int32_t col, int32_t row);
  float CellValue(int32_t col, int32_t row) const;
  void ChangeCell(int32_t col, int32_t row, const std::string& text);
  AssignBox box;
  // A click on a value cell in assign mode: the box text. The grid shows the
  // SI half; in gravity units the value of the same cell in kgf/cm2 is taken.
  std::string Pick(int32_t col, int32_t row);
  bool OkEdit();
  void OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const;

 private:
  int16_t mode_, unit_;
  typSK1 work_;
};

// The allowable friction stress: a fixed figure and the assign box.
class cdlgS32Core {
 public:
  cdlgS32Core(int16_t unit, float caseTau);
  AssignBox box;
  void OkAssign(const std::string& boxText, typANCINF& a, std::string* settingsText) const;

 private:
  int16_t unit_;
};

// The box rule of the two friction dialogs by unit system.
AssignBox FrictionBox(const char* item, int16_t unit, float value);

}  // namespace tablecore
