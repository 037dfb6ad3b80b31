// A rate panel whose grids are described by the Qt-free cell maps: the
// grids are made by name, designed, filled and read back by the core; the
// panel only places them with their titles and notes.
#pragma once

#include <QtCore/QString>

#include <map>
#include <string>
#include <vector>

#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/windows/bugah/BugaHPanel.h"

class QLabel;

namespace forms {
class Grid;
}

namespace bugah {

// The space between a grid and the title of the next.
inline constexpr int kGap = 10;

class SheetPanel : public Panel {
 public:
  SheetPanel(QWidget* pic, int panel);

  QWidget* Pic() const override { return pic_; }
  void SetGridHeaders() override;
  void ShowValues(const typBUGA_DATA& work) override;
  void ReadValues(typBUGA_DATA& work) override;
  void ClearGrids() override;
  std::vector<QWidget*> FocusOrder() const override;

  forms::Grid* GridNamed(const std::string& name) const;
  bugahcells::Grids Lookup() const;

  // Layout: a label at (x, y); a grid at (x, y) in its natural size; a
  // title above a grid with the unit at the grid's right end. Return the
  // bottom of what they placed.
  QLabel* Label(const QString& text, int x, int y, int w = 0);
  int Place(const char* grid, int x, int y);
  int Titled(const char* grid, const QString& title, const QString& unit, int x, int y);
  void SetFocusOrder(std::vector<std::string> names) { focus_ = std::move(names); }

 protected:
  QWidget* pic_;
  const bugahcells::PanelDef& def_;
  std::map<std::string, forms::Grid*> grids_;
  std::vector<std::string> focus_;
};

// The hidden caption label every panel holds.
void HiddenCaption(QWidget* pic, const QString& text);
// "※プログラムは施工延長10mあたりの積算であるため…" beside a correction grid.
QLabel* CorrNote(QWidget* pic, const QString& text, int x, int y, int w);

}  // namespace bugah
