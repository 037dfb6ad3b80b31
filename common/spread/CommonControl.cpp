/*
 * Clears and colours grids and input widgets on behalf of forms. Colours are OLE numbers, and the
 * number last applied to a widget is kept on it as a property, so it can be read back later
 * without consulting the palette. Several grid functions work through the grid's current column
 * and row and leave that position moved, so callers must not count on it afterwards.
 */
#include "common/spread/CommonControl.h"

#include <QtCore/QVariant>
#include <QtGui/QPalette>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include <algorithm>

#include "platform/forms/Colors.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"

namespace CommonControl {

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
// The low byte is red: 0xC0FFFF is red 255, green 255, blue 192.
constexpr int32_t kPaleYellow = 0xC0FFFF;
// The high bit marks a system colour index instead of an RGB value; as int32_t the number is
// negative.
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t kButtonShadow = static_cast<int32_t>(0x80000010u);
constexpr int32_t kHeaderBack = 0xF7FEE0;  // RGB(224, 254, 247)
constexpr int32_t kLockBack = 0xDDFFFF;
constexpr char kBackColorProperty[] = "kvBackColor";

void ApplyBackColor(QWidget* w, int32_t ole) {
  w->setProperty(kBackColorProperty, ole);
  // Input boxes take the OLE number itself. Other widgets get a resolved QColor under both palette
  // roles, since some paint their background from Base and others from Window.
  if (auto* box = dynamic_cast<forms::InputBoxBase*>(w)) {
    box->SetBackColor(ole);
    return;
  }
  QPalette pal = w->palette();
  const QColor c = forms::OleColor(ole);
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
}

}  // namespace

std::string GetSpreadText(forms::Grid& grid, int32_t col, int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  return grid.Text();
}

void SetSpreadText(forms::Grid& grid, std::string_view value, int32_t col, int32_t row) {
  grid.SetText(col, row, value);
}

void SetSpreadText(forms::Grid& grid, double value, int32_t col, int32_t row) {
  grid.SetText(col, row, vb::CStr(value));
}

// True means the key code was 46, even if every cell was skipped and nothing changed.
bool SpreadDeleteKey(forms::Grid& grid, int16_t keyCode) {
  if (keyCode != 46) return false;
  // Judges the grid's current cell, so column and row must be set before each call.
  auto skip = [&grid]() {
    return grid.Lock() || grid.CellType() == sheet::CellTypeStaticText || !grid.Formula().empty();
  };
  if (!grid.IsBlockSelected()) {
    grid.SetCol(grid.ActiveCol());
    grid.SetRow(grid.ActiveRow());
    // while the cell is being edited the key belongs to the editor
    if (!skip() && !grid.IsEditing()) grid.SetText(grid.ActiveCol(), grid.ActiveRow(), "");
    return true;
  }
  int32_t c1 = grid.SelBlockCol(), c2 = grid.SelBlockCol2();
  int32_t r1 = grid.SelBlockRow(), r2 = grid.SelBlockRow2();
  // The loops below count upwards and would visit nothing if a first corner lay beyond the second.
  grid.NormaliseBlock(&c1, &r1, &c2, &r2);
  grid.SetReDraw(false);
  for (int32_t r = r1; r <= r2; ++r) {
    for (int32_t c = c1; c <= c2; ++c) {
      grid.SetCol(c);
      grid.SetRow(r);
      if (!skip()) grid.SetText("");
    }
  }
  grid.SetReDraw(true);
  return true;
}

void SetEnabledColor(bool flag, QWidget* control) {
  if (!control) return;
  control->setEnabled(flag);
  ApplyBackColor(control, flag ? kWhite : kButtonFace);
}

void SetNotAvailable(QWidget* control) {
  if (!control) return;
  control->setEnabled(false);
  control->setToolTip(QString::fromUtf8(kNotAvailable));
}

void SetReadOnlyColor(bool flag, QWidget* control) {
  if (!control) return;
  control->setEnabled(flag);
  // Setting an undeclared property would merely add a dynamic one without effect, hence the check.
  if (control->metaObject()->indexOfProperty("readOnly") >= 0) control->setProperty("readOnly", true);
  ApplyBackColor(control, flag ? kPaleYellow : kButtonFace);
}

void SetSpreadEnabled(bool flag, forms::Grid& grid) {
  grid.SetEnabled(flag);
  grid.SetCol(-1);
  grid.SetRow(-1);
  const int32_t fore = flag ? 0x000000 : kButtonShadow;
  grid.SetBackColor(flag ? kWhite : kButtonFace);
  grid.SetForeColor(fore);
  auto& look = grid.MutableLook();
  look.shadowColor = flag ? kHeaderBack : kButtonFace;
  look.lockBackColor = flag ? kLockBack : kButtonFace;
  look.shadowText = fore;
}

void SetComboDropHeight(QComboBox* combo, int32_t n) {
  if (!combo) return;
  // -1 stands for the items present now; an empty list gives 0, which is raised to 1 below.
  if (n == -1) n = combo->count();
  // the list opens showing n items; Qt sizes the drop-down itself
  combo->setMaxVisibleItems(std::max<int32_t>(1, n));
}

void SetSpreadStyle(forms::Grid& grid) {
  auto& look = grid.MutableLook();
  look.shadowText = sheet::RGB(0, 0, 0);
  look.shadowColor = kHeaderBack;
  look.shadowDark = sheet::RGB(128, 128, 128);
  look.selBackColor = sheet::RGB(49, 106, 197);
  look.selForeColor = sheet::RGB(255, 255, 255);
  look.fontName = "ＭＳ ゴシック";
}

void SetFormSpreadStyle(QWidget* form) {
  if (!form) return;
  // findChildren lists in creation order, the order of the form's controls
  for (forms::Grid* g : form->findChildren<forms::Grid*>()) SetSpreadStyle(*g);
}

void ResetGridOption(forms::Grid& grid) {
  // The option it turned off has no counterpart in this grid.
  (void)grid;
}

// Returns -1 for null or a widget never coloured here; system colours come back as their
// unresolved number.
int32_t ControlBackColor(const QWidget* control) {
  const QVariant v = control ? control->property(kBackColorProperty) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace CommonControl
