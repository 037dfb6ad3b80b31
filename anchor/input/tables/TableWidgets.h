// Small helpers the table dialogs build their controls with.
#pragma once

#include <string>

#include "anchor/input/draw/basDraw.h"
#include "anchor/input/tables/TableDialogCore.h"

class QLabel;
class QString;
class QWidget;
class DrawCanvas;
namespace forms {
class Grid;
class TextBox;
}  // namespace forms

namespace tablewidgets {

std::string Indexed(const char* name, int i);
// A named label sized to its text.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y);
DrawCanvas* Canvas(QWidget* parent, const char* name, int x, int y, int w, int h);
// A grid of cols x rows with the common look, no row headers.
forms::Grid* MakeGrid(QWidget* parent, const char* name, int x, int y, int cols, int rows);
// Sizes the grid to show all its cells.
void FitGrid(forms::Grid& g);
// The grid sized to show all its cells and the dialog to hold it, with
// `extra` pixels below the grid for other controls, OK and Cancel under them.
void FitDialogToGrid(QWidget* dialog, forms::Grid& g, QWidget* ok, QWidget* cancel, int extra = 0);
// A locked static text cell on grey.
void StaticCell(forms::Grid& g, int col, int row, const std::string& text);
// A floating-point cell.
void FloatCell(forms::Grid& g, int col, int row, int decimals, double min, double max);
// Every cell locked and the grid protected: nothing can be edited.
void LockAll(forms::Grid& g);
forms::TextBox* Box(QWidget* parent, const char* name, int width);
// Narrows a box laid over a figure to the character cells it has before the
// next text (the metrics of the figure's surface measured), half a cell clear.
void FitBoxToCells(forms::TextBox* box, float cells, int widest);
// Text in default colours at a cell (basDraw::DrawTextCell).
void DrawText(basDraw::DrawSurface& s, float col, float row, const std::string& text);
// The assign box: leaving it runs the check; a refused entry is put back and
// keeps the focus. typingMax/shownMax limit its length in characters (0: none).
void WireAssignBox(forms::TextBox* box, tablecore::AssignBox& rule, int typingMax = 0, int shownMax = 0);
// Puts a picked value into an assign box (the length allowed while typing
// does not cut what the program shows).
void SetAssignText(forms::TextBox* box, const std::string& text);
// The guideline figure of the allowable friction stress of the anchorage ground.
void DrawFrictionGuide(basDraw::DrawSurface& s);

}  // namespace tablewidgets
