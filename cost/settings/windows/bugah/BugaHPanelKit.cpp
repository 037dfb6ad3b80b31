#include "cost/settings/windows/bugah/BugaHPanelKit.h"

#include <QtWidgets/QLabel>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "common/spread/CommonControl.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "platform/forms/InputBoxes.h"
#include "platform/vb/vb.h"
#include "platform/forms/Keys.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"

namespace bugah::kit {

QLabel* Label(QWidget* pic, const char* text, int x, int y, int w, int h) {
  auto* l = new QLabel(Q(text), pic);
  if (w <= 0) w = l->sizeHint().width();
  l->setGeometry(x, y, w, h);
  return l;
}

forms::Grid* MakeGrid(QWidget* pic, const char* name, int x, int y, int w, int h, int cols, int rows) {
  auto* g = new forms::Grid(pic);
  g->setObjectName(Q(name));
  g->setGeometry(x, y, w, h);
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  g->SetScrollBars(sheet::ScrollBarsNone);
  return g;
}

void ColHeads(forms::Grid& g, std::initializer_list<const char*> heads, int32_t row) {
  int32_t c = 1;
  for (const char* h : heads) g.SetText(c++, row, h);
}

void RowHeads(forms::Grid& g, std::initializer_list<const char*> heads, int32_t col) {
  int32_t r = 1;
  for (const char* h : heads) g.SetText(col, r++, h);
}

void LabelCell(forms::Grid& g, int32_t col, int32_t row, const char* text) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
  g.SetText(col, row, text);
}

void LabelCells(forms::Grid& g, int32_t col, std::initializer_list<const char*> texts) {
  int32_t r = 1;
  for (const char* t : texts) LabelCell(g, col, r++, t);
}

void LockCell(forms::Grid& g, int32_t col, int32_t row) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetLock(true);
  g.SetBackColor(sheet::RGB(0xD8, 0xD8, 0xD8));
}

void DeleteKeyClears(forms::Grid* g) {
  QObject::connect(g, &forms::Grid::KeyDown, g,
                   [g](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*g, static_cast<int16_t>(k.KeyCode)); });
}

void GridIO::Add(forms::Grid* g) { grids_[g->objectName().toStdString()] = g; }

forms::Grid* GridIO::Get(const std::string& name) const {
  auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second;
}

std::string GridIO::Text(const std::string& grid, int32_t col, int32_t row) {
  forms::Grid* g = Get(grid);
  return g ? g->GetText(col, row) : std::string();
}

void GridIO::SetText(const std::string& grid, int32_t col, int32_t row, const std::string& text) {
  if (forms::Grid* g = Get(grid)) g->SetText(col, row, text);
}

int16_t GridIO::Selected(const std::string& grid, int32_t col, int32_t row) {
  forms::Grid* g = Get(grid);
  if (!g) return -1;
  g->SetCol(col);
  g->SetRow(row);
  return g->TypeComboBoxCurSel();
}

void GridIO::Select(const std::string& grid, int32_t col, int32_t row, int16_t item) {
  forms::Grid* g = Get(grid);
  if (!g) return;
  g->SetCol(col);
  g->SetRow(row);
  g->SetTypeComboBoxCurSel(item);
}

void GridIO::ApplyTypes(const Cells& cells) {
  const std::string bases = ZappiBaseList();
  for (const Cell& c : cells) {
    forms::Grid* g = Get(c.grid);
    if (!g) continue;
    g->SetCol(c.col);
    g->SetRow(c.row);
    if (c.kind == Cell::kBase) {
      g->SetCellType(sheet::CellTypeComboBox);
      g->SetTypeComboBoxList(bases);
    } else {
      g->SetCellType(sheet::CellTypeFloat);
      g->SetTypeFloatDecimalPlaces(c.decimals);
      g->SetTypeFloatMin(c.min);
      g->SetTypeFloatMax(c.max);
    }
  }
}

forms::Grid* TablePanel::AddGrid(const char* name, int x, int y, int w, int h, int cols, int rows) {
  forms::Grid* g = MakeGrid(pic_, name, x, y, w, h, cols, rows);
  io_.Add(g);
  return g;
}

void TablePanel::SetCells(Cells cells) {
  cells_ = std::move(cells);
  io_.ApplyTypes(cells_);
  // Each grid starts on its first cell of the table, not on a label.
  std::vector<std::string> placed;
  for (const Cell& c : cells_) {
    if (std::find(placed.begin(), placed.end(), c.grid) != placed.end()) continue;
    placed.push_back(c.grid);
    if (forms::Grid* g = io_.Get(c.grid)) {
      g->SetActiveCell(c.col, c.row);
      g->SetLeftCol(1);  // the whole grid stays in view
      g->SetTopRow(1);
    }
  }
}

void TablePanel::ReadValues(typBUGA_DATA& work) {
  bugahcells::ReadKeepingUntouched(cells_, work, [this](std::string_view name) -> sheet::Sheet& {
    forms::Grid* g = io_.Get(std::string(name));
    if (!g) throw std::logic_error("a rate cell names a grid its panel lacks");
    return *g;
  });
}

void TablePanel::ClearFrom(std::initializer_list<std::tuple<const char*, int32_t, int32_t>> starts) {
  for (const auto& [name, col, row] : starts)
    if (forms::Grid* g = io_.Get(name)) basF_BUGA::ClearSpreadText(*g, col, row);
}

void TablePanel::ClearColumn1(const char* grid, std::initializer_list<int32_t> keepRows) {
  forms::Grid* g = io_.Get(grid);
  if (!g) return;
  for (int32_t r = 1; r <= g->MaxRows(); ++r) {
    if (std::find(keepRows.begin(), keepRows.end(), r) != keepRows.end()) continue;
    g->SetCol(1);
    g->SetRow(r);
    // A label of the column is part of the panel, not of the file.
    if (g->CellType() == sheet::CellTypeStaticText) continue;
    g->SetAction(sheet::ActionClearText);
  }
}

void MemberBox::Show(float member) {
  if (member == vb::kCostNotEnteredSng) {
    box_->SetNull();
  } else {
    box_->SetValue(static_cast<double>(member));
  }
  loaded_ = member;
  shown_ = box_->Value();
  holds_ = true;
}

float MemberBox::Read() const {
  if (holds_ && box_->Value() == shown_) return loaded_;
  return box_->IsNull() ? vb::kCostNotEnteredSng : static_cast<float>(*box_->Value());
}

void MemberBox::Clear() {
  box_->SetNull();
  holds_ = false;
}

forms::TextBox* CheckedBox(QWidget* pic, const char* name, const char* itemName,
                           std::function<float&(typBUGA_DATA&)> member) {
  auto* box = new forms::TextBox(pic, Q(name));
  box->SetSelectAllOnFocus(false);
  QObject::connect(box, &forms::InputBoxBase::GotFocus, box, [box] { basF_BUGA::SelectAllText(box); });
  QObject::connect(box, &forms::InputBoxBase::KeyDown, box, [](forms::KeyArgs& k) {
    if (k.Shift == 0 && basF_BUGA::MoveFocusByArrow(static_cast<int16_t>(k.KeyCode))) k.KeyCode = 0;
  });
  const std::string item = itemName;
  QObject::connect(box, &forms::InputBoxBase::LostFocus, box, [box, item, member] {
    frmBugaH* w = frmBugaH::Of(box);
    if (!w) return;
    float& m = member(w->Work());
    int16_t err = 0;
    basF_BUGA::CheckNumText(item, box, 0, 99, m, "0", 2, 0, err);
    // The not-entered value goes back as an empty box, not as its digits.
    if (err != 0 && m == vb::kCostNotEnteredSng) box->setText(QString());
    m = BoxValue(box->text().toStdString());
  });
  return box;
}

}  // namespace bugah::kit
