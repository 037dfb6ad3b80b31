// What the rate panels of the reaction-body labour-rate editor build their
// controls with: titled grids placed in their picture box, number and
// drop-down cells set from a panel's cell table, the grids seen through
// bugah::CellIO, and the Delete key of the grids that clear cells.
#pragma once

#include <QtCore/QString>

#include <initializer_list>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <string>

#include "cost/settings/bugah/BugaHCells.h"
#include "cost/settings/windows/bugah/BugaHPanel.h"
#include "platform/forms/Utf8.h"

class QLabel;
class QWidget;
namespace forms {
class Grid;
class NumberBox;
class TextBox;
}

namespace bugah::kit {

// A label at (x, y) in pixels of the picture box.
QLabel* Label(QWidget* pic, const char* text, int x, int y, int w = 0, int h = 18);
// A grid named `name`: cols x rows data cells, one header row and column.
forms::Grid* MakeGrid(QWidget* pic, const char* name, int x, int y, int w, int h, int cols, int rows);
// Header texts of the first header row (col 1..) or of the header column (row 1..).
void ColHeads(forms::Grid& g, std::initializer_list<const char*> heads, int32_t row = 0);
void RowHeads(forms::Grid& g, std::initializer_list<const char*> heads, int32_t col = 0);
// A static, locked label cell.
void LabelCell(forms::Grid& g, int32_t col, int32_t row, const char* text);
// Static, locked label cells in data column `col` from row 1 on.
void LabelCells(forms::Grid& g, int32_t col, std::initializer_list<const char*> texts);
// Grey, locked cell that still shows and gives back its value.
void LockCell(forms::Grid& g, int32_t col, int32_t row);
// The clearing of the Delete key (locked and static cells are kept).
void DeleteKeyClears(forms::Grid* g);

// The grids of a panel by name, seen by the cell tables.
class GridIO final : public CellIO {
 public:
  void Add(forms::Grid* g);
  forms::Grid* Get(const std::string& name) const;
  std::string Text(const std::string& grid, int32_t col, int32_t row) override;
  void SetText(const std::string& grid, int32_t col, int32_t row, const std::string& text) override;
  int16_t Selected(const std::string& grid, int32_t col, int32_t row) override;
  void Select(const std::string& grid, int32_t col, int32_t row, int16_t item) override;
  // Sets the number and drop-down cells of the table: range, decimals, list.
  void ApplyTypes(const Cells& cells);

 private:
  std::map<std::string, forms::Grid*> grids_;
};

// A panel whose grids are filled and read through its cell table.
class TablePanel : public Panel {
 public:
  explicit TablePanel(QWidget* pic) : pic_(pic) {}
  QWidget* Pic() const override { return pic_; }
  void ShowValues(const typBUGA_DATA& work) override { ShowCells(cells_, work, io_); }
  // An untouched cell gives back its loaded value, not the value rounded
  // to the cell's decimals.
  void ReadValues(typBUGA_DATA& work) override;
  std::vector<QWidget*> FocusOrder() const override { return focus_; }

  forms::Grid* GridNamed(const std::string& name) const { return io_.Get(name); }

 protected:
  // A grid of the panel (see MakeGrid), known to the cell table.
  forms::Grid* AddGrid(const char* name, int x, int y, int w, int h, int cols, int rows);
  // The cell table; the cells take its types.
  void SetCells(Cells cells);
  // Empties each grid from (col, row) to its last cell, as an invalid file does.
  void ClearFrom(std::initializer_list<std::tuple<const char*, int32_t, int32_t>> starts);
  // Empties column 1 of a grid from row 1, except the rows given; fixed
  // texts of the column stay.
  void ClearColumn1(const char* grid, std::initializer_list<int32_t> keepRows = {});

  QWidget* pic_;
  GridIO io_;
  Cells cells_;
  std::vector<QWidget*> focus_;
};

// A number box of a panel: shows a member (not entered: empty) and gives it
// back as loaded while the box still holds what showing it put there, since
// the box rounds to its format and keeps to its range.
class MemberBox {
 public:
  explicit MemberBox(forms::NumberBox* box) : box_(box) {}
  forms::NumberBox* Box() const { return box_; }
  void Show(float member);
  float Read() const;
  void Clear();

 private:
  forms::NumberBox* box_;
  float loaded_ = 0;
  std::optional<double> shown_;
  bool holds_ = false;
};

// The whole-number text boxes that store their entry when the focus leaves
// them: checked against 0 to 99 ("入力エラー" naming `itemName`), a refused
// entry puts the member back, an accepted one is shown aligned and stored.
forms::TextBox* CheckedBox(QWidget* pic, const char* name, const char* itemName,
                           std::function<float&(typBUGA_DATA&)> member);

}  // namespace bugah::kit
