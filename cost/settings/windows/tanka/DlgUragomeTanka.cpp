/*
 * Shows fixed explanatory lines above a contact grid that is fitted to the rows that have text.
 * The constructor does nearly all the work: it fills the grid from uragome::ContactRows, hides the
 * rows without text and then cuts the grid's height, which needs the hiding to be done first.
 * After that, SprdContact_Click acts on clicks in the address row.
 */
#include "cost/settings/windows/tanka/DlgUragomeTanka.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <cmath>
#include <string>

#include "common/fileutil/PmFileUtil.h"
#include "common/spread/CommonControl.h"
#include "cost/settings/tanka/UragomeContact.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace {


constexpr const char* kLines[] = {
    "単価ファイルの価格（登録単価）は、概算工事費用に算出した平均施工単価になります。",
    "実際は各反力体で価格が設定されており、また、斜面勾配などの施工条件でも価格が異なります。",
    "詳細設計の際は、下記の連絡先にお問い合わせ下さい。",
    "なお、「○単価を指定する」を選択して、施工単価を直接入力することもできます。",
};

}  // namespace

DlgUragomeTanka::DlgUragomeTanka(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("DlgUragomeTanka"));
  setWindowTitle(Q("登録単価について"));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 8295, 4965);

  auto* fra = new QGroupBox(this);
  fra->setObjectName(Q("Frame1"));
  forms::MoveTwips(fra, 120, 60);
  forms::ResizeTwips(fra, 8055, 4140);
  // The tops run 180, 480, 780, 1080, so the last line ends at 1350, above the grid at 1440. A
  // fifth line would run into the grid.
  int top = 180;
  int i = 0;
  for (const char* line : kLines) {
    auto* l = new QLabel(Q(line), fra);
    l->setObjectName(QString("Label1(%1)").arg(i++));
    forms::MoveTwips(l, 180, top);
    forms::ResizeTwips(l, 7740, 270);
    top += 300;
  }

  SprdContact = new forms::Grid(fra);
  SprdContact->setObjectName(Q("SprdContact"));
  forms::MoveTwips(SprdContact, 180, 1440);
  forms::ResizeTwips(SprdContact, 7740, 2580);
  forms::Grid& g = *SprdContact;
  CommonControl::SetSpreadStyle(g);
  g.SetMaxCols(1);
  g.SetMaxRows(7);
  g.SetColHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(0, 9);
  // the value column ends at the grid's right edge
  const int room = SprdContact->width() - 2 * SprdContact->frameWidth() - g.ColPixels(0);
  // Cutting to two decimals rounds down, so that the column is not pushed past the room: 400
  // pixels give 396 / 7 = 56.571..., set as 56.57.
  g.SetColWidth(1, std::floor((room - 4) / 7.0 * 100) / 100);
  g.SetRowHeight(-1, 18);
  g.SetCol(-1);
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
  // The supplier's data are settings of the program folder; a row without
  // text is not shown.
  const auto rows = uragome::ContactRows();
  for (int r = 1; r <= uragome::kRows; ++r) {
    const uragome::ContactRow& c = rows[static_cast<size_t>(r - 1)];
    g.SetText(0, r, c.heading);
    g.SetText(1, r, c.text);
    // A hidden row keeps its number, so kRowUrl stays valid whichever rows are filled.
    g.SetRowHiddenAt(r, c.text.empty());
  }
  // The address reads as a link.
  g.SetCol(1);
  g.SetRow(kRowUrl);
  g.SetForeColor(0xFF0000);
  // The grid ends below its last shown row.
  int last = 1;
  for (int r = 1; r <= uragome::kRows; ++r)
    if (!g.RowHidden(r)) last = r;
  // QRect::bottom() is the last line of pixels inside the cell, hence the + 1; the frame is added
  // for both the top and the bottom edge.
  const int bottom = SprdContact->CellRect(1, last).bottom() + 1 + 2 * SprdContact->frameWidth();
  if (bottom < SprdContact->height()) SprdContact->resize(SprdContact->width(), bottom);

  OKButton = new forms::CommandButton(Q("閉じる"), this, Q("OKButton"));
  forms::MoveTwips(OKButton, 6720, 4320);
  forms::ResizeTwips(OKButton, 1455, 405);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
  connect(SprdContact, &forms::Grid::Click, this, [this](int col, int row) { SprdContact_Click(col, row); });
}

void DlgUragomeTanka::SprdContact_Click(int /*col*/, int row) {
  if (row != kRowUrl) return;
  // Only a web address goes to the shell, never a file. Nothing is reported
  // when it cannot open it.
  const std::string url = vb::Trim(SprdContact->GetText(1, kRowUrl));
  // The trimmed text is both tested and opened, so the two cannot differ.
  if (sys::IsWebAddress(url)) CommonConst::OpenDocument(0, url);
}

void DlgUragomeTanka::ShowForm(QWidget* owner) {
  DlgUragomeTanka d(owner);
  forms::CenterOnOwner(&d, owner);
  forms::ExecModal(&d);
}
