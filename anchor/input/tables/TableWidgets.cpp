/*
 * Builds, sizes and wires the controls of the table dialogs, and draws the friction guideline
 * figure. Grids are created first, filled cell by cell, and then fitted, since the dialog's size
 * and its buttons follow from the fitted grid. Assign boxes are tied to a rule object that checks
 * and formats the entry; the box carries its display length as a property, so that wiring and
 * later picks use the same limit.
 */
#include "anchor/input/tables/TableWidgets.h"

#include <algorithm>

#include <QtCore/QVariant>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "anchor/input/tables/DrawCanvas.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"

namespace tablewidgets {

// Builds the object name of a control array element: "imTxtTus" and 1 give "imTxtTus(1)", a name
// the dialogs' children are looked up by.
std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromUtf8(name));
  l->move(x, y);
  l->adjustSize();
  return l;
}

DrawCanvas* Canvas(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* c = new DrawCanvas(parent, QString::fromUtf8(name));
  c->setGeometry(x, y, w, h);
  // The figure goes behind its siblings, so boxes and grids laid over it stay visible.
  c->lower();
  return c;
}

forms::Grid* MakeGrid(QWidget* parent, const char* name, int x, int y, int cols, int rows) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(QString::fromUtf8(name));
  CommonControl::SetSpreadStyle(*g);
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  g->SetRowHeadersShow(false);
  g->SetScrollBars(sheet::ScrollBarsNone);
  g->move(x, y);
  return g;
}

void FitGrid(forms::Grid& g) {
  g.SetVisibleCols(g.MaxCols());
  g.SetVisibleRows(g.MaxRows());
  // The size hint is read after the visible counts are set, and the scroll to the first cell comes
  // last, when the grid has its final size.
  g.resize(g.sizeHint());
  g.SetLeftCol(1);
  g.SetTopRow(1);
}

void FitDialogToGrid(QWidget* dialog, forms::Grid& g, QWidget* ok, QWidget* cancel, int extra) {
  g.SetScrollBars(sheet::ScrollBarsNone);
  FitGrid(g);
  // A grid at (10, 10) of 300 x 200 with no extra gives a 322 x 262 dialog: OK spans 106 to 206,
  // Cancel 214 to 314. The minimum of 240 keeps OK, which starts at w - 216, inside the dialog
  // beside a narrow grid.
  const int w = std::max(g.x() + g.width() + 12, 240);
  const int h = g.y() + g.height() + extra + 52;
  dialog->setFixedSize(w, h);
  ok->setGeometry(w - 216, h - 40, 100, 28);
  cancel->setGeometry(w - 108, h - 40, 100, 28);
}

void StaticCell(forms::Grid& g, int col, int row, const std::string& text) {
  // The current column and row select the cell that the type, alignment, lock and colour setters
  // act on, so they must be set first; SetText takes its own position.
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetLock(true);
  g.SetBackColor(sheet::RGB(192, 192, 192));
  g.SetText(col, row, text);
}

void FloatCell(forms::Grid& g, int col, int row, int decimals, double min, double max) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeFloat);
  g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(decimals));
  g.SetTypeFloatMin(min);
  g.SetTypeFloatMax(max);
  g.SetLock(false);
}

void LockAll(forms::Grid& g) {
  // -1 for both column and row addresses the whole grid. Call this after the cells are built,
  // because FloatCell unlocks its cell again.
  g.SetCol(-1);
  g.SetRow(-1);
  g.SetLock(true);
  g.SetProtect(true);
}

forms::TextBox* Box(QWidget* parent, const char* name, int width) {
  auto* b = new forms::TextBox(parent, QString::fromUtf8(name));
  b->resize(width, 22);
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return b;
}

void FitBoxToCells(forms::TextBox* box, float cells, int widest) {
  const int cell = basDraw::Metrics().intCellWidth;
  // With 8-pixel cells, 6 cells give 48 - 4 = 44 pixels; with 12-pixel cells 72 - 6 = 66, cut to
  // `widest` if that is 60. Call it again when the font changes, as the cell width changes with
  // it.
  box->resize(std::min(widest, static_cast<int>(cells * static_cast<float>(cell)) - cell / 2), box->height());
}

void DrawText(basDraw::DrawSurface& s, float col, float row, const std::string& text) {
  int32_t back = -1;
  basDraw::DrawTextCell(s, col, row, text, back, -1, -1);
}

void SetAssignText(forms::TextBox* box, const std::string& text) {
  // A box that was not wired has no such property; toInt then gives 0 and its length limit is left
  // alone.
  const int shownMax = box->property("shownMax").toInt();
  if (shownMax > 0) box->SetMaxLength(shownMax);
  box->SetText(QString::fromStdString(text));
}

// The handlers keep a reference to `rule`, so it must outlive the box; typingMax and shownMax are
// copied.
void WireAssignBox(forms::TextBox* box, tablecore::AssignBox& rule, int typingMax, int shownMax) {
  box->SetArrowKeysMoveFocus(true);
  box->setProperty("shownMax", shownMax);
  QObject::connect(box, &forms::InputBoxBase::GotFocus, box, [box, typingMax] {
    // Padding is trimmed before the limit shrinks: " 0.35" has five characters but fits a typing
    // limit of four once trimmed.
    box->SetText(box->Text().trimmed());
    if (typingMax > 0) box->SetMaxLength(typingMax);
    box->selectAll();
  });
  QObject::connect(box, &forms::InputBoxBase::Validate, box, [box, &rule, shownMax](bool& cancel) {
    std::string shown;
    const bool ok = rule.Leave(box->Text().toStdString(), &shown);
    // The limit is widened before the formatted text goes in, or padding such as the trailing
    // space of "13.5 " could be cut. After a refusal the typing limit stays, because the focus
    // stays too.
    if (ok && shownMax > 0) box->SetMaxLength(shownMax);
    box->SetText(QString::fromStdString(shown));
    if (!ok) cancel = true;
  });
}

// Positions are in character cells, and each border between columns takes one cell: the first
// table starts at 2, so its third column starts at 2 + 12 + 1 + 20 + 1 = 36, where its text is
// drawn. Changing a width means moving these texts as well.
void DrawFrictionGuide(basDraw::DrawSurface& s) {
  using basDraw::Table;
  DrawText(s, 0, 1.0f, "引抜試験による場合");
  DrawText(s, 62.0f, 1.0f, "(kN/㎡)");
  Table t1;
  basDraw::InitTable(4, 2, t1);
  // Columns and rows count from 1, so entry 0 of the width and text arrays is only a filler.
  const int16_t w1[] = {0, 12, 20, 16, 16};
  for (int c = 1; c <= 4; ++c) t1.intColWidth[static_cast<size_t>(c)] = w1[c];
  // One tall row holds the three ground types at rows 3 to 5; the partial lines below divide it
  // only where the values differ.
  t1.intRowHeight[2] = 3;
  t1.BorderWidth() = 3;
  const char* h1[] = {"", "定着地盤種類", "長期･仮設時(2年以上)", "　　短　　期　　", "仮設時 (2年未満)"};
  for (int c = 1; c <= 4; ++c) t1.strCellText[1][static_cast<size_t>(c)] = h1[c];
  basDraw::DrawTable(s, 2.0f, 2.0f, t1);
  basDraw::DrawCellShape(s, 0, 1.5f, 4.0f, 13.5f, 4.0f, -1, -1, 0, -1);
  basDraw::DrawCellShape(s, 0, 1.5f, 5.0f, 34.5f, 5.0f, -1, -1, 0, -1);
  DrawText(s, 2.0f, 3.0f, "砂質土、砂礫");
  DrawText(s, 2.0f, 4.0f, "粘性土");
  DrawText(s, 2.0f, 5.0f, "岩");
  // Row 3.5 centres the limit shared by the first two ground types, which is why the line at row 4
  // stops within the first column.
  DrawText(s, 16.0f, 3.5f, "τu/3かつ 800以下");
  DrawText(s, 16.0f, 5.0f, "τu/3かつ1200以下");
  DrawText(s, 36.0f, 3.5f, "長期に対する値の");
  DrawText(s, 36.0f, 4.5f, basDraw::AlignText(1, "2倍", 16));
  DrawText(s, 53.0f, 3.5f, "長期に対する値の");
  DrawText(s, 53.0f, 4.5f, basDraw::AlignText(1, "1.5倍", 16));
  DrawText(s, 2.0f, 6.2f, "(注) τuは引抜試験によって求めた定着地盤の極限摩擦応力度を表す。");
  DrawText(s, 0, 8.0f, "引抜試験を省略する場合");
  DrawText(s, 80.0f, 8.0f, "(kN/㎡)");
  Table t2;
  basDraw::InitTable(3, 2, t2);
  // 33 is 12 + 20 plus the border between them, so this heading spans the first two columns of t3
  // and the later columns line up.
  const int16_t w2[] = {0, 33, 25, 25};
  for (int c = 1; c <= 3; ++c) t2.intColWidth[static_cast<size_t>(c)] = w2[c];
  // The empty second row, two cells high, is the space that t3 fills from row 10.
  t2.intRowHeight[2] = 2;
  t2.BorderWidth() = 3;
  const char* h2[] = {"", "定着地盤種類", "仮設時 (2年以上)", "仮設時 (2年未満)"};
  for (int c = 1; c <= 3; ++c) t2.strCellText[1][static_cast<size_t>(c)] = basDraw::AlignText(1, h2[c], w2[c]);
  basDraw::DrawTable(s, 2.0f, 9.0f, t2);
  Table t3;
  basDraw::InitTable(4, 2, t3);
  const int16_t w3[] = {0, 12, 20, 25, 25};
  for (int c = 1; c <= 4; ++c) t3.intColWidth[static_cast<size_t>(c)] = w3[c];
  const char* r1[] = {"", "砂質土、砂礫", "Ｎ≧20", "6Ｎかつ300以下", "9Ｎかつ450以下"};
  const char* r2[] = {"", "粘性土", "Ｎ≧7またはｑu≧200", "6Ｎまたはｑu/6かつ300以下", "9Ｎまたはｑu/4かつ450以下"};
  for (int c = 1; c <= 4; ++c) {
    t3.strCellText[1][static_cast<size_t>(c)] = r1[c];
    t3.strCellText[2][static_cast<size_t>(c)] = r2[c];
  }
  basDraw::DrawTable(s, 2.0f, 10.0f, t3);
  DrawText(s, 2.0f, 12.2f, "(注) 特殊土および岩を除く。");
  DrawText(s, 2.0f, 13.2f, "　　 Ｎは定着地盤の標準貫入試験打撃回数(Ｎ値)の平均値");
  DrawText(s, 2.0f, 14.2f, "　　 ｑaは一軸圧縮強さ(kN/㎡)の平均値");
  DrawText(s, 0, 16.0f, "参考文献：");
  DrawText(s, 10.0f, 16.0f, "建築地盤アンカー設計施工指針・同解説 P.94　(2001年1月20日版 日本建築学会)");
}

}  // namespace tablewidgets
