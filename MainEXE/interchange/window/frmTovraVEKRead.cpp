/*
 * Shows a grid with one row per stratum, where the first four columns are locked and the fifth is
 * a combo box of soil classes. The constructor fills the grid and fixes rows_, which also bounds
 * the loop in Codes when the choices are read back. ShowForm joins the two: it runs the dialog and
 * fetches the codes only after OK.
 */
#include "MainEXE/interchange/window/frmTovraVEKRead.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "MainEXE/interchange/TvekImport.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace {
}  // namespace

frmTovraVEKRead::frmTovraVEKRead(int16_t count, const std::vector<std::string>& names,
                                 const std::vector<std::string>& soils, const std::vector<int32_t>& colours,
                                 QWidget* owner)
    : ModalDialog(owner) {
  setObjectName("frmTovraVEKRead");
  setWindowTitle(Q("地質設定"));
  // The clamp works on int before narrowing: a count of 25 gives 20 rows, and -3 gives none.
  rows_ = static_cast<int16_t>(std::clamp<int>(count, 0, kMaxRows));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(Q("概算工事費算出の地質を設定してください。"), this));
  vaSpread1 = new forms::Grid(this);
  vaSpread1->setObjectName("vaSpread1");
  forms::Grid& g = *vaSpread1;
  CommonControl::SetSpreadStyle(g);
  g.SetMaxCols(5);
  g.SetMaxRows(rows_);
  g.SetColHeaderRows(2);
  // Two header rows: h0 carries the group titles, spanning columns 1-2 and 4-5, and h1 the column
  // captions.
  const int32_t h0 = sheet::kSpreadHeader, h1 = sheet::kSpreadHeader + 1;
  g.SetText(1, h0, "TovraVEK");
  g.AddCellSpan(1, h0, 2, 1);
  g.SetText(4, h0, "Korvel");
  g.AddCellSpan(4, h0, 2, 1);
  const char* heads[] = {"地層名", "土質名", "配色", "地層名", "地質"};
  for (int c = 1; c <= 5; ++c) g.SetText(c, h1, heads[c - 1]);
  const double widths[] = {14, 12, 5, 14, 12};
  for (int c = 1; c <= 5; ++c) g.SetColWidth(c, widths[c - 1]);
  std::string list;
  // The choices are joined by tabs in the order of kSoilChoices, so a combo index is also the soil
  // code that Codes returns.
  for (const char* s : tvekimport::kSoilChoices) list += (list.empty() ? "" : "\t") + std::string(s);
  for (int r = 1; r <= rows_; ++r) {
    // Grid rows count from 1, the vectors from 0. A vector shorter than the row count is allowed:
    // the name or soil is then blank and the colour white.
    const auto k = static_cast<size_t>(r - 1);
    const std::string name = k < names.size() ? names[k] : std::string();
    for (int c : {1, 2, 3, 4}) {
      // Cell type, lock, colour and combo settings act on the current cell, so column and row are
      // set before them; SetText names its own cell.
      g.SetCol(c), g.SetRow(r);
      g.SetCellType(sheet::CellTypeStaticText);
      g.SetLock(true);
    }
    g.SetText(1, r, name);
    g.SetText(2, r, k < soils.size() ? soils[k] : std::string());
    g.SetCol(3), g.SetRow(r);
    g.SetBackColor(k < colours.size() ? colours[k] : 0xFFFFFF);
    g.SetText(4, r, name);
    g.SetCol(5), g.SetRow(r);
    g.SetCellType(sheet::CellTypeComboBox);
    g.SetTypeComboBoxList(list);
    // Index 0 is 未設定, which an untouched row therefore reports.
    g.SetTypeComboBoxCurSel(0);
  }
  // The least height grows with the rows: 3 rows give 174, the full 20 give 480.
  g.setMinimumSize(480, 120 + 18 * rows_);
  v->addWidget(vaSpread1, 1);
  auto* note = new QLabel(Q("※地質は後で設定することもできますが、「未設定」とした場合は、配色が初期値に戻ります。"), this);
  note->setWordWrap(true);
  v->addWidget(note);
  auto* frame = new QGroupBox(this);
  frame->setObjectName("FrameNotice");
  // The border rule names the frame by its object name, while the label rule reaches only labels
  // inside the frame, so the others keep their colour.
  frame->setStyleSheet("QGroupBox#FrameNotice { border: 1px solid red; } QLabel { color: red; }");
  auto* fv = new QVBoxLayout(frame);
  fv->addWidget(new QLabel(Q("取り込んだデータは、地形座標や地層等のデータのみです。"), frame));
  fv->addWidget(new QLabel(Q("必要抑止力 Pr については、自動計算（配置条件）で設定して下さい。"), frame));
  v->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  auto* ok = new forms::CommandButton(Q("OK"), this, "OKButton");
  auto* cancel = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  v->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Without rows there is no cell (4, 1) to make active.
  if (rows_ > 0) g.SetActiveCell(4, 1);
  SetFixedDialogStyle();
}

std::vector<int16_t> frmTovraVEKRead::Codes() const {
  std::vector<int16_t> codes;
  for (int r = 1; r <= rows_; ++r) {
    // Although the method is const, it moves the grid's current cell.
    vaSpread1->SetCol(5), vaSpread1->SetRow(r);
    const int16_t sel = vaSpread1->TypeComboBoxCurSel();
    // An index outside the list, such as -1 for no selection, becomes 0. With 11 choices, 10 is
    // the highest code that passes.
    codes.push_back(sel >= 0 && sel < static_cast<int16_t>(tvekimport::kSoilChoices.size()) ? sel : 0);
  }
  return codes;
}

int16_t frmTovraVEKRead::ShowForm(int16_t count, const std::vector<std::string>& names,
                                  const std::vector<std::string>& soils, std::vector<int16_t>& codes,
                                  const std::vector<int32_t>& colours, QWidget* owner) {
  frmTovraVEKRead d(count, names, soils, colours, owner);
  forms::CenterOnOwner(&d, owner);
  // On cancel the caller's codes stay as they were; on OK they are replaced by one entry per shown
  // row, so at most 20 even for a larger count.
  if (d.ShowModal() != -1) return 0;
  codes = d.Codes();
  return -1;
}
