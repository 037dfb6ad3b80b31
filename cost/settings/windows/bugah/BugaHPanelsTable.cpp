/*
 * Builds a rate panel from the cell map found by its number and passes showing, reading and
 * clearing on to the bugahcells functions. The constructor makes the grids by name and lets the
 * map design them; the functions that make the panels then place them with Titled. The name map
 * grids_ links the two sides, since Lookup() turns it into the accessor through which the core
 * reaches the grids as sheets. Placing comes after the design because the size of a grid follows
 * from its texts.
 */
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"

#include <QtWidgets/QLabel>

#include <stdexcept>

#include "common/spread/CommonControl.h"
#include "platform/forms/Keys.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

// A number without a cell map stops the construction with an exception before any grid is made.
// The panel keeps the returned reference, so the definition must live as long as the panel.
const bugahcells::PanelDef& DefOf(int panel) {
  const bugahcells::PanelDef* d = bugahcells::FindPanel(panel);
  if (!d) throw std::logic_error("no cell map for this rate panel");
  return *d;
}

}  // namespace

SheetPanel::SheetPanel(QWidget* pic, int panel) : pic_(pic), def_(DefOf(panel)) {
  for (const std::string& name : def_.grids) {
    // The grid gets pic_ as its parent widget; grids_ holds bare pointers for finding it and does
    // not delete it.
    auto* g = new forms::Grid(pic_);
    g->setObjectName(QString::fromStdString(name));
    CommonControl::SetSpreadStyle(*g);
    grids_[name] = g;
  }
  // Must follow the loop above: the design asks for grids by name, and Lookup() throws for one
  // that is not yet in the map.
  def_.design(Lookup());
  for (const std::string& name : def_.deleteKeyGrids) {
    forms::Grid* g = grids_.at(name);
    // The pointer is captured by value, as the loop variable is gone when a key arrives. Naming g
    // as the context ends the connection together with the grid.
    QObject::connect(g, &forms::Grid::KeyDown, g, [g](forms::KeyArgs& k) {
      CommonControl::SpreadDeleteKey(*g, static_cast<int16_t>(k.KeyCode));
    });
  }
}

// Returns null for an unknown name, whereas Lookup() and Place throw; callers that use the result
// directly rely on the name being there.
forms::Grid* SheetPanel::GridNamed(const std::string& name) const {
  const auto it = grids_.find(name);
  return it == grids_.end() ? nullptr : it->second;
}

bugahcells::Grids SheetPanel::Lookup() const {
  // The accessor captures this panel, so it may be used only while the panel lives.
  return [this](std::string_view name) -> sheet::Sheet& { return *grids_.at(std::string(name)); };
}

void SheetPanel::SetGridHeaders() { def_.headers(Lookup()); }
void SheetPanel::ShowValues(const typBUGA_DATA& work) { bugahcells::ShowPanel(def_, work, Lookup()); }
void SheetPanel::ReadValues(typBUGA_DATA& work) { bugahcells::ReadPanel(def_, work, Lookup()); }
void SheetPanel::ClearGrids() { bugahcells::ClearGrids(def_.panel, Lookup()); }

std::vector<QWidget*> SheetPanel::FocusOrder() const {
  std::vector<QWidget*> v;
  // The names are resolved only here, so a wrong name given to SetFocusOrder throws at this point
  // and not when it is set.
  for (const std::string& n : focus_) v.push_back(grids_.at(n));
  return v;
}

QLabel* SheetPanel::Label(const QString& text, int x, int y, int w) {
  auto* l = new QLabel(text, pic_);
  l->adjustSize();
  l->move(x, y);
  // With the default width of 0 the label stays on one line. Otherwise the width is fixed first
  // and the size taken again, so that the height fits the wrapped text.
  if (w > 0) {
    l->setWordWrap(true);
    l->setFixedWidth(w);
    l->adjustSize();
  }
  return l;
}

int SheetPanel::Place(const char* grid, int x, int y) {
  forms::Grid* g = grids_.at(grid);
  // headings and fixed texts whole: "1000kg以上1500kg未満"
  for (int32_t c = g->RowHeadersShow() ? 0 : 1; c <= g->MaxCols(); ++c) g->FitColToText(c);
  g->setGeometry(x, y, g->sizeHint().width(), g->sizeHint().height());
  return y + g->height();
}

// Returns the bottom of the grid, not of the title. With y = 8 the grid starts at 24; if it is 60
// high the result is 84, and a caller adding kGap puts the next title at 94.
int SheetPanel::Titled(const char* grid, const QString& title, const QString& unit, int x, int y) {
  Label(title, x, y);
  const int bottom = Place(grid, x, y + 16);
  if (!unit.isEmpty()) {
    // Made at x = 0 first, since its width is known only afterwards, then moved to end at the
    // grid's right edge. With x = 10, a grid 300 wide and a unit 40 wide it goes to 10 + 300 - 40
    // = 270.
    QLabel* u = Label(unit, 0, y);
    u->move(x + grids_.at(grid)->width() - u->width(), y);
  }
  return bottom;
}

void HiddenCaption(QWidget* pic, const QString& text) {
  auto* l = new QLabel(text, pic);
  l->move(4, 2);
  l->hide();
}

QLabel* CorrNote(QWidget* pic, const QString& text, int x, int y, int w) {
  auto* l = new QLabel(text, pic);
  l->setWordWrap(true);
  l->setFixedWidth(w);
  // Sized after the width is fixed, so the height covers all wrapped lines; MakePanel10 places its
  // next grid by the bottom of this label.
  l->adjustSize();
  l->move(x, y);
  return l;
}

}  // namespace bugah
