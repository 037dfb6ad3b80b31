/*
 * Builds an explanatory dialog from one constant part table and shows one of two grids that lie in
 * the same rectangle. ShowForm makes the dialog, whose constructor fills both grids through
 * FillTable, widens the window to the measured columns and, last of all, picks title, grid and
 * note by the table type. The type is fixed at construction, so another table needs a new dialog.
 */
#include "cost/settings/windows/tanka/DlgKaisetuKTB.h"

#include <QtWidgets/QLabel>

#include <array>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace {


constexpr int kCols = 8;
// Two heading rows plus the eight entries of kParts. A new part needs this raised too, since
// FillTable writes from row 3 onwards without checking the limit.
constexpr int kDlgKaisetuKTBRows = 10;
constexpr const char* kMark = "○";

struct PartRow {
  const char* name;
  // Null means that both tables use name; FillTable falls back to it.
  const char* scName;  // the name in the tensile SC table
  // Entry i goes to column 2 + i. Even entries fall under 直角 and odd ones under 角度, so {true,
  // true, false, false, false, true} marks columns 2, 3 and 7.
  std::array<bool, 6> priced;  // columns 2 to 7
  const char* remark;
};

// Rows 3 to 10 of both tables.
constexpr PartRow kParts[] = {
    {"アンダープレート", nullptr, {false, false, false, false, true, false}, "f'ck=21N"},
    {"アンダープレート(スーパーメタル)", "アンダープレート(スーパーメタル) **",
     {true, false, false, false, false, false}, "KS、オクト、KSGシリーズ"},
    {"アンカープレート", nullptr, {false, false, false, false, true, false}, "f'ck=21N"},
    {"アンカープレート(角度仕様)", nullptr, {false, false, false, false, false, true}, "f'ck=21N"},
    {"押えプレート", nullptr, {true, true, false, false, false, true}, "KS、オクト、KSGシリーズ、f'ck=21N"},
    {"押えプレート(PCフレーム)", "押えプレート(PCフレーム) **", {false, false, true, true, false, false},
     "Hシリーズ"},
    {"アルミキャップ", nullptr, {true, true, false, false, true, true}, ""},
    {"角度調整台座", nullptr, {false, true, false, false, false, true}, "カクドくん"},
};

// Only the part names depend on sc; marks, remarks and set widths are the same in both tables,
// which lets the constructor measure one grid for both.
void FillTable(forms::Grid& g, bool sc) {
  g.SetMaxCols(kCols);
  g.SetMaxRows(kDlgKaisetuKTBRows);
  g.SetColHeadersShow(false);
  g.SetRowHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(1, 26.5);
  for (int c = 2; c <= 7; ++c) g.SetColWidth(c, 7.8);
  g.SetColWidth(8, 25.8);
  g.SetRowHeight(-1, 18);
  // Every cell is fixed text.
  g.SetCol(-1);
  // With column and row at -1 the setters below cover the whole grid. The narrower selections that
  // follow overwrite parts of this, so the general settings have to come first.
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  g.SetLock(true);
  g.SetCol(1);
  g.SetRow(-1);
  g.SetTypeHAlign(sheet::TypeHAlignLeft);
  // The row is still -1 here, so the whole of column 8 is aligned.
  g.SetCol(8);
  g.SetTypeHAlign(sheet::TypeHAlignLeft);

  const int32_t head = g.GetLook().shadowColor;
  for (int c = 1; c <= kCols; ++c)
    for (int r = 1; r <= 2; ++r) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetBackColor(head);
      g.SetTypeHAlign(sheet::TypeHAlignCenter);
    }
  g.AddCellSpan(1, 1, 1, 2);
  g.AddCellSpan(8, 1, 1, 2);
  const char* bodies[] = {"スーパーメタルフレーム", "PCフレーム", "その他"};
  for (int i = 0; i < 3; ++i) {
    // i = 0, 1, 2 gives c = 2, 4, 6: each body heads a pair of columns, c for 直角 and c + 1 for 角度.
    const int c = 2 + 2 * i;
    g.AddCellSpan(c, 1, 2, 1);
    g.SetText(c, 1, bodies[i]);
    g.SetText(c, 2, "直角");
    g.SetText(c + 1, 2, "角度");
  }
  g.SetText(8, 1, "備考");
  g.FitSpanToText(2, 1);  // "スーパーメタルフレーム" over its two columns
  int r = 3;
  for (const PartRow& p : kParts) {
    g.SetText(1, r, sc && p.scName ? p.scName : p.name);
    for (int i = 0; i < 6; ++i)
      if (p.priced[static_cast<size_t>(i)]) g.SetText(2 + i, r, kMark);
    g.SetText(8, r, p.remark);
    ++r;
  }
}

}  // namespace

DlgKaisetuKTB::DlgKaisetuKTB(int16_t tableType, QWidget* owner) : forms::FormDialog(owner), tableType_(tableType) {
  setObjectName(Q("DlgKaisetuKTB"));
  setWindowTitle(Q("解説"));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 11460, 5265);

  SprdKTB = new forms::Grid(this);
  SprdKTB->setObjectName(Q("SprdKTB"));
  SprdKTBSC = new forms::Grid(this);
  SprdKTBSC->setObjectName(Q("SprdKTBSC"));
  for (forms::Grid* g : {SprdKTB, SprdKTBSC}) {
    forms::MoveTwips(g, 210, 210);
    forms::ResizeTwips(g, 10995, 3810);
    CommonControl::SetSpreadStyle(*g);
    FillTable(*g, g == SprdKTBSC);
  }

  LblKTBSC = new QLabel(
      Q("**　K5-11H、K5-12H、K6-8H、K6-9Hは、規格外のため単価の初期登録はしておりません。"), this);
  LblKTBSC->setObjectName(Q("LblKTBSC"));
  LblKTBSC->setStyleSheet(Q("color: #0000FF;"));
  forms::MoveTwips(LblKTBSC, 210, 4080);
  forms::ResizeTwips(LblKTBSC, 10995, 300);

  auto* legend1 = new QLabel(Q("直角 ： 角度調整台座なしの場合に計上"), this);
  legend1->setObjectName(Q("LblLegend1"));
  forms::MoveTwips(legend1, 210, 4440);
  forms::ResizeTwips(legend1, 4200, 300);
  auto* legend2 = new QLabel(Q("角度 ： 角度調整台座ありの場合に計上"), this);
  legend2->setObjectName(Q("LblLegend2"));
  forms::MoveTwips(legend2, 4500, 4440);
  forms::ResizeTwips(legend2, 4200, 300);

  OKButton = new forms::CommandButton(Q("閉じる"), this, Q("OKButton"));
  forms::MoveTwips(OKButton, 9840, 4380);
  forms::ResizeTwips(OKButton, 1365, 405);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });

  // The window grows by what the widened columns need beyond the grid.
  int need = 2 * SprdKTB->frameWidth();
  // The row headers are hidden, so the sum starts at column 1. It has to follow FillTable, where
  // FitSpanToText may widen columns.
  for (int c = 1; c <= kCols; ++c) need += SprdKTB->ColPixels(c);
  if (const int grow = need - SprdKTB->width(); grow > 0) {
    // With a grid 733 pixels wide and 750 needed, grow is 17: the grids and the note widen by 17,
    // and the button moves 17 to the right to keep its distance from the window's edge.
    for (QWidget* w : {static_cast<QWidget*>(SprdKTB), static_cast<QWidget*>(SprdKTBSC), static_cast<QWidget*>(LblKTBSC)})
      w->resize(w->width() + grow, w->height());
    OKButton->move(OKButton->x() + grow, OKButton->y());
    resize(width() + grow, height());
  }

  const bool sc = tableType_ != 0;
  setWindowTitle(sc ? Q("KTB・引張型SCアンカー　解説") : Q("KTB・荷重分散型永久アンカー　解説"));
  SprdKTB->setVisible(!sc);
  SprdKTBSC->setVisible(sc);
  LblKTBSC->setVisible(sc);
}

void DlgKaisetuKTB::ShowForm(QWidget* owner, int16_t tableType) {
  DlgKaisetuKTB d(tableType, owner);
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}
