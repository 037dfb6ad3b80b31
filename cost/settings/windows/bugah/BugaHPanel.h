// One rate panel of the reaction-body labour-rate editor: the controls of
// one product inside its picture box, filled from and read back into the
// editor's working copy. The editor owns the 24 panels; each panel owns its
// grids and boxes, so the products can be kept in files of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cost/files/BugaRecords.h"

class QWidget;

namespace bugah {

class Panel {
 public:
  virtual ~Panel() = default;
  // The picture box picBuga(n) the panel's controls live in.
  virtual QWidget* Pic() const = 0;
  // Header texts written at run time, at opening.
  virtual void SetGridHeaders() {}
  // Opening of the window (before any file is read).
  virtual void OnLoad() {}
  virtual void ShowValues(const typBUGA_DATA& work) = 0;
  virtual void ReadValues(typBUGA_DATA& work) = 0;
  // What an invalid file clears of this panel (most panels keep theirs).
  virtual void ClearGrids() {}
  // The grids given the focus, in order, when the panel's method is chosen.
  virtual std::vector<QWidget*> FocusOrder() const { return {}; }
  // The read-only backfill view: lock the panel and show the caller's type
  // (-1 none). Only the backfill panel does anything.
  virtual void ReadOnlyView(int16_t zabutonIndex) { (void)zabutonIndex; }
};

// The panel of index n (0 to 23) built into pic, or nullptr while the panel
// is not built; the editor then shows the box empty and passes the blocks of
// that product through unchanged.
std::unique_ptr<Panel> MakePanel(int n, QWidget* pic);

}  // namespace bugah
