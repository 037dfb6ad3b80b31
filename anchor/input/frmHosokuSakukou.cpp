#include "anchor/input/frmHosokuSakukou.h"

#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"

namespace {
constexpr int32_t kDiameters[] = {90, 115, 135, 146, 165};
}

int32_t frmHosokuSakukou::DiameterOfRow(int32_t row) {
  return row >= 1 && row <= 5 ? kDiameters[row - 1] : 0;
}

frmHosokuSakukou::frmHosokuSakukou(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("frmHosokuSakukou"));
  setWindowTitle(QStringLiteral("削孔径について"));
  SetFixedDialogStyle();
  setFixedSize(260, 250);
  Label1 = new QLabel(QStringLiteral("積算基準で用いられる主な削孔径"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(16, 10, 230, 20);
  SprdFai = new forms::Grid(this);
  SprdFai->setObjectName(QStringLiteral("SprdFai"));
  SprdFai->setGeometry(40, 34, 180, 150);
  CommonControl::SetSpreadStyle(*SprdFai);
  SprdFai->SetMaxCols(1);
  SprdFai->SetMaxRows(5);
  SprdFai->SetColWidth(1, 14);
  SprdFai->SetOperationMode(sheet::OperationModeSingle);
  SprdFai->SetText(1, 0, "削孔径 (mm)");
  for (int r = 1; r <= 5; ++r) {
    SprdFai->SetCol(1);
    SprdFai->SetRow(r);
    SprdFai->SetCellType(sheet::CellTypeStaticText);
    SprdFai->SetTypeHAlign(sheet::TypeHAlignCenter);
    SprdFai->SetText("φ" + std::to_string(kDiameters[r - 1]));
  }
  SprdFai->SetActiveCell(1, 1);
  OKButton = new forms::CommandButton(QStringLiteral("代入"), this, QStringLiteral("OKButton"));
  OKButton->setGeometry(40, 200, 84, 28);
  CancelButton = new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CancelButton"));
  CancelButton->setGeometry(136, 200, 84, 28);
  connect(OKButton, &QPushButton::clicked, this, [this] {
    chosen_ = DiameterOfRow(SprdFai->ActiveRow());
    if (chosen_ == 0) return;  // no row chosen: nothing to take
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

int16_t frmHosokuSakukou::ShowForm(int32_t& diameter, QWidget* owner) {
  frmHosokuSakukou dlg(owner);
  if (dlg.ShowModal() != -1) return 0;
  diameter = dlg.chosen_;
  return -1;
}

void frmHosokuSakukou::ShowForm(int32_t& diameter, int16_t& ok, QWidget* owner) {
  ok = ShowForm(diameter, owner);
}
