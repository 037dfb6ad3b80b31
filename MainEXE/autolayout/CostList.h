// "アンカー配置別概算工事費一覧表": the cost list by layout, from the texts of
// the results list as shown (its current order), laid out as a worksheet
// description: cell texts or numbers with their number formats, alignment,
// hairline edges, column widths and the columns the cost settings leave
// out. Plain C++; ResultExport writes the description as a workbook.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MainEXE/autolayout/frmKekkaCore.h"

namespace autolayout {

// The displayed texts of the base list, columns 2..31 of each row in the
// list's order (element 0 and 1 of a row stay empty).
using IchiranRow = std::array<std::string, kBaseCols + 1>;
std::vector<IchiranRow> CopyListToIchiranText(const std::vector<KekkaRow>& rows);

inline constexpr const char* kIchiranTitle = "アンカー配置別概算工事費一覧表";

struct SheetCell {
  enum Align : int16_t { General, Left, Center, Right, CenterAcross };
  std::string text;
  bool number = false;  // value holds the cell's number
  double value = 0;
  std::string numFormat = "@";
  int16_t align = Left;
  bool top = false, bottom = false, left = false, right = false;  // hairlines
  bool operator==(const SheetCell&) const = default;
};

// One worksheet; rows and columns from 1 (cells[r][c], index 0 unused).
struct ListSheet {
  std::string name;
  int16_t paper = 8;      // A3
  bool landscape = true;
  std::vector<std::vector<SheetCell>> cells;
  std::vector<double> widths;  // per column, characters
  int Rows() const { return static_cast<int>(cells.size()) - 1; }
  int Cols() const { return static_cast<int>(widths.size()) - 1; }
  SheetCell& At(int r, int c) { return cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  const SheetCell& At(int r, int c) const { return cells[static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  void RemoveColumn(int c);
};

struct IchiranOptions {
  int selectRow = 0;       // the designated row (1-based), 0 none
  int16_t hanType = 0;     // the reaction-body type, Type_Han + 1
  bool dayConstruct = false;
  bool ijikanri = false;
  int16_t unit = 2;  // the project's unit system of Td: 1 gravitational, 2 SI
  // The anchor method of each list row, in the list's order: the kind
  // column names only the steel type, so a note under the table says which
  // rows were designed by which method (kekkalist::MethodNote).
  std::vector<std::string> methods{};
};


// Lays out the list. cancelled is asked after every row and after the
// edges; true stops the writer, which then returns false.
bool WriteIchiranSheet(const std::vector<IchiranRow>& text, const IchiranOptions& o, ListSheet& sheet,
                       const std::function<bool()>& cancelled = {});

}  // namespace autolayout
