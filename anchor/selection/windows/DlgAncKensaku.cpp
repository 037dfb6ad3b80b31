/*
 * Shows the search conditions as a grid, one row per method and one column per check mark, and
 * lets the user edit them. The marks live in the core object: clicks toggle them there, and the
 * grid is repainted from it. ShowForm loads the core before filling and showing the window, and
 * reports whether a save took place. Edits reach the database only through OK; the default button
 * reloads the core, and Cancel closes without saving.
 */
#include "anchor/selection/windows/DlgAncKensaku.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

#include <algorithm>

#include "anchor/selection/windows/SelectionWidgets.h"
#include "anchor/selection/windows/frmAncKaisetuDlg.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"

using selwin::Place;
using selwin::T;

namespace {
// Column 1 holds the method name, columns 2 to 15 the check marks 1 to 14, and column 16 the
// explanation button. A mark's number is therefore its column less one throughout.
constexpr int kLastCol = 16;
const char* const kMark = "○";
// One entry for each column from 0 to kLastCol; a new column needs a width here too.
const double kWidths[] = {3.0, 25.37, 6.62, 6.62, 6.0, 6.0, 6.0, 6.0, 6.0, 5.0, 5.0, 5.0, 5.25, 5.25, 5.5, 5.5, 5.62};

// The narrowest a column can be without breaking a word of its own cells
// (the heads spanning several columns excepted), in pixels.
int NeededPixels(forms::Grid& g, int col) {
  const double w = g.ColWidth(col);
  // Shrunk to almost nothing first, so that the present width does not hide what the text needs.
  g.SetColWidth(col, 0.01);
  g.FitColToText(col, true);
  const int px = g.ColPixels(col);
  // Puts the old width back, so measuring leaves the layout as it was.
  g.SetColWidth(col, w);
  return px;
}

// The design widths, each condition column widened where a line of its
// head would break ("合成樹脂" over "被覆"); then, while the columns are
// wider than the grid, the method names and the condition columns give up
// their spare room, so that the explanation buttons stand in view.
void FitColumns(forms::Grid& g) {
  // Starting again from the design widths keeps repeated calls from building on an earlier fit.
  for (int c = 0; c <= kLastCol; ++c) g.SetColWidth(c, kWidths[c]);
  for (int c = 2; c < kLastCol; ++c) g.FitColToText(c, true);
  // The scroll bar's width is set aside whether or not the bar is showing.
  const int room = g.width() - 2 * g.frameWidth() - g.verticalScrollBar()->sizeHint().width();
  int total = 0;
  for (int c = 0; c <= kLastCol; ++c) total += g.ColPixels(c);
  // Goes from left to right and stops as soon as the columns fit, so the method names give way
  // first. Columns 0 and 16 are never narrowed.
  for (int c = 1; c < kLastCol && total > room; ++c) {
    const int have = g.ColPixels(c), need = NeededPixels(g, c);
    if (need >= have) continue;
    // Gives up no more than the excess and never goes below the need: with have 180, need 120,
    // total 900 and room 870, the column becomes max(120, 150) = 150.
    const int px = std::max(need, have - (total - room));
    g.SetColWidth(c, (px - 4) / 7.0);
    // Adds the change actually obtained, since the grid may round the requested width.
    total += g.ColPixels(c) - have;
  }
}
}  // namespace

DlgAncKensaku::DlgAncKensaku(db::Connection& cn, QWidget* owner) : forms::ModalDialog(owner), core_(cn) {
  setObjectName(QStringLiteral("DlgAncKensaku"));
  setWindowTitle(QStringLiteral("検索条件一覧表"));
  SetFixedDialogStyle();
  setFixedSize(T(13305), T(7560));
  SprdList = new forms::Grid(this);
  SprdList->setObjectName(QStringLiteral("SprdList"));
  Place(SprdList, 210, 180, 12885, 6525);
  CmdDefault = new forms::CommandButton(QStringLiteral("初期設定に戻す"), this, QStringLiteral("CmdDefault"));
  Place(CmdDefault, 180, 6960, 1425, 375);
  ChkInput = new QCheckBox(QStringLiteral("編集モード"), this);
  ChkInput->setObjectName(QStringLiteral("ChkInput"));
  Place(ChkInput, 1890, 7020, 1305, 285);
  CmdOK = new forms::CommandButton(QStringLiteral("OK"), this, QStringLiteral("CmdOK"));
  Place(CmdOK, 10500, 6960, 1215, 375);
  CmdCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CmdCancel"));
  Place(CmdCancel, 11880, 6960, 1215, 375);
  BuildGrid();
  connect(SprdList, &forms::Grid::Click, this, [this](int c, int r) { SprdList_Click(c, r); });
  // The explanation of a row's method, whether marks are being entered or not.
  connect(SprdList, &forms::Grid::ButtonClicked, this, [this](int c, int r, int) {
    // Ignores buttons outside the data rows, whose numbers would not be valid in the core.
    if (c == kLastCol && r >= 1 && r <= core_.RowCount())
      frmAncKaisetuDlg::ShowForm(core_.KouhouID(r), core_.KouhouName(r), this);
  });
  connect(CmdDefault, &QPushButton::clicked, this, [this] { CmdDefault_Click(); });
  connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

DlgAncKensaku::~DlgAncKensaku() = default;

void DlgAncKensaku::BuildGrid() {
  forms::Grid* g = SprdList;
  g->SetMaxCols(kLastCol);
  g->SetMaxRows(0);
  g->SetColHeaderRows(3);
  for (int c = 0; c <= kLastCol; ++c) g->SetColWidth(c, kWidths[c]);
  // The three header rows have consecutive numbers starting at kSpreadHeader.
  const int32_t h1 = sheet::kSpreadHeader, h2 = h1 + 1, h3 = h1 + 2;
  g->SetRowHeight(h1, 11.59);
  g->SetRowHeight(h2, 10.91);
  g->SetRowHeight(h3, 37.5);
  // The text goes into the top left cell of a span. For example, the call with column 5, h1 and 4
  // columns heads columns 5 to 8, and the rows below divide them further.
  auto cell = [g](int col, int32_t row, const char* text, int cols = 1, int rows = 1) {
    if (cols > 1 || rows > 1) g->AddCellSpan(col, row, cols, rows);
    g->SetText(col, row, text);
  };
  cell(1, h1, "工法名", 1, 3);
  cell(2, h1, "引張材の構成", 3, 1);
  cell(2, h2, "PC鋼材", 2, 1);
  cell(3, h3, "シース材\n主体");
  cell(2, h3, "合成樹脂\n被覆");
  cell(4, h2, "連続\n繊維\n補強材", 1, 2);
  cell(5, h1, "応力の伝達方式", 4, 1);
  cell(5, h2, "摩擦型", 3, 1);
  cell(5, h3, "引張力");
  cell(6, h3, "圧縮力");
  cell(7, h3, "圧縮力\n(荷重\n分散型)");
  cell(8, h2, "拡孔\n支圧型", 1, 2);
  cell(9, h1, "定着機構", 3, 1);
  cell(9, h2, "くさび", 1, 2);
  cell(10, h2, "ナット", 1, 2);
  cell(11, h2, "くさび\nナット", 1, 2);
  cell(12, h1, "加工条件", 2, 1);
  cell(12, h2, "組立加工", 2, 1);
  cell(12, h3, "現場");
  cell(13, h3, "工場");
  cell(14, h1, "評定・審査機関", 2, 1);
  cell(14, h2, "砂防", 1, 2);
  cell(15, h2, "土木", 1, 2);
  cell(16, h1, "説明", 1, 3);
}

// Returns true only if the marks were saved, so the caller can tell whether an earlier search
// result may be out of date. A failed load gives a message and false, and the window never
// appears.
bool DlgAncKensaku::ShowForm(db::Connection& cn, QWidget* owner) {
  DlgAncKensaku d(cn, owner);
  try {
    d.core_.Load();
  } catch (const std::exception& e) {
    forms::MsgBox(QStringLiteral("検索条件一覧表を読み込めませんでした。\r") + QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, owner);
    return false;
  }
  // Cleared after loading, so that both flags describe only what happens in this window.
  d.core_.IsChanged = false;
  d.core_.IsSaved = false;
  d.Form_Load();
  d.ShowModal();
  return d.core_.IsSaved;
}

void DlgAncKensaku::Form_Load() {
  CommonControl::SetSpreadStyle(*SprdList);
  ShowMarks();
}

void DlgAncKensaku::ShowMarks() {
  forms::Grid* g = SprdList;
  g->SetReDraw(false);
  // Dropping the rows first lets the same method serve the first filling and the refill after a
  // reset.
  g->SetMaxRows(0);
  for (int32_t r = 1; r <= core_.RowCount(); ++r) {
    g->SetMaxRows(r);
    g->SetRowHeight(r, 11.9);
    // The row and column set here select the cell that the following type and text calls act on.
    g->SetRow(r);
    g->SetCol(1);
    g->SetCellType(sheet::CellTypeStaticText);
    g->SetTypeTextWordWrap(true);
    g->SetText(core_.KouhouName(r));
    for (int c = 2; c < kLastCol; ++c) {
      g->SetCol(c);
      g->SetCellType(sheet::CellTypeStaticText);
      g->SetTypeTextWordWrap(false);
      g->SetTypeHAlign(sheet::TypeHAlignCenter);
      g->SetTypeVAlign(sheet::TypeVAlignCenter);
      g->SetText(core_.Mark(r, c - 1) ? kMark : "");
    }
    g->SetCol(kLastCol);
    g->SetCellType(sheet::CellTypeButton);
    g->SetTypeButtonText("説明");
  }
  // Must follow the filling, because the fit measures cell texts, and comes before redrawing is
  // turned on so the interim widths are not painted.
  FitColumns(*g);
  g->SetReDraw(true);
}

void DlgAncKensaku::SprdList_Click(int col, int row) {
  // Marks change only in edit mode and only in columns 2 to 15 of a data row; clicks on heads,
  // names or buttons fall through.
  if (!ChkInput->isChecked() || col < 2 || col >= kLastCol || row < 1 || row > core_.RowCount()) return;
  core_.Toggle(row, col - 1);
  // Reads the mark back from the core instead of flipping the cell text, so the two cannot drift
  // apart.
  SprdList->SetText(col, row, core_.Mark(row, col - 1) ? kMark : "");
}

void DlgAncKensaku::CmdDefault_Click() {
  if (forms::MsgBox(QStringLiteral("登録値を既定値に戻します。よろしいですか？"), forms::vbYesNo | forms::vbInformation,
                    {}, this) != forms::vbYes)
    return;
  try {
    core_.ResetToDelivered();
  } catch (const std::exception& e) {
    forms::MsgBox(QStringLiteral("既定値を読み込めませんでした。\r") + QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
  }
  // Also reached after a failed reload, so the grid matches whatever the core then holds.
  ShowMarks();
}

void DlgAncKensaku::CmdOK_Click() {
  // With nothing changed, OK closes without a question and without writing, and ShowForm returns
  // false.
  if (!core_.IsChanged) {
    accept();
    return;
  }
  // Any answer but yes leaves the window open with the edits intact.
  if (forms::MsgBox(QStringLiteral("データを更新しますか？"), forms::vbYesNo | forms::vbInformation, {}, this) !=
      forms::vbYes)
    return;
  try {
    core_.Save();
  } catch (const std::exception& e) {
    forms::MsgBox(QStringLiteral("検索条件を保存できませんでした。登録済みの検索条件はそのままです。\r") +
                      QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
    // Stays open after a failed save, so the user can try again or cancel without losing the
    // edits.
    return;
  }
  accept();
}
