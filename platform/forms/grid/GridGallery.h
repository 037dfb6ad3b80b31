// A sample grid with every cell type, header rows with joined cells, locks
// and colours, for looking at the grid's drawing (render tool, tests).
#pragma once

class QWidget;

namespace forms {

class Grid;

// A new grid named "grdGallery", already styled and sized.
Grid* BuildGridGallery(QWidget* parent = nullptr);

}  // namespace forms
