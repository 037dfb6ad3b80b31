/*
 * Shows the box-out catalogue in a grid, either to edit and save it or to pick one diameter.
 * ShowForm loads the sheet before the window opens and gives up if that fails. The pipe type in
 * the combo box selects which rows are visible, and the active row fills the D1 box through
 * ShowD1. In choose mode OK takes the number from that box, not from the grid, so a typed diameter
 * counts too; in change mode OK goes through the save question.
 */
#include "reaction/tables/windows/frmHakonuki.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/StressTableCore.h"
#include "reaction/tables/windows/EditorForms.h"

namespace he = haneditors;

frmHakonuki::frmHakonuki(bool isChange, QWidget* owner) : forms::FormDialog(owner), isChange_(isChange) {
  setObjectName("frmHakonuki");
  auto* lay = new QVBoxLayout(this);
  CmbType = new QComboBox(this);
  CmbType->setObjectName("CmbType");
  // The position in this list is the index given to HakonukiRows, so the order must stay in step
  // with the row ranges there.
  for (const char* s : {"VU(薄肉管)", "VP（厚肉管)", "ボイド管（小口径)"}) CmbType->addItem(QString::fromUtf8(s));
  lay->addWidget(CmbType);
  auto* mid = new QHBoxLayout;
  SpdTable = new forms::Grid(this);
  SpdTable->setObjectName("SpdTable");
  SpdTable->setMinimumWidth(300);
  mid->addWidget(SpdTable);
  auto* pic = new QLabel(QStringLiteral("箱抜き管\n\n　┃　　┃\n　┃ D1 ┃\n　┃←→┃\n　┃　　┃"), this);
  pic->setObjectName("Picture1");
  pic->setFrameShape(QFrame::Box);
  mid->addWidget(pic);
  lay->addLayout(mid);
  FrameText = new QWidget(this);
  FrameText->setObjectName("FrameText");
  auto* fl = new QHBoxLayout(FrameText);
  fl->addWidget(new QLabel(QStringLiteral("アンカー箱抜径　D1 ＝"), FrameText));
  // Filled from the row moved to; the user may also type a diameter of his own.
  imTD1 = hanform::NumberBox(FrameText, "imTD1", "###0.0", 0, 9999.9);
  fl->addWidget(imTD1);
  fl->addWidget(new QLabel(QStringLiteral("(mm)"), FrameText));
  fl->addStretch();
  lay->addWidget(FrameText);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row, "OKButton", "CancelButton");
  OKButton = b.ok;
  CancelButton = b.cancel;
  lay->addLayout(row);
  connect(CmbType, qOverload<int>(&QComboBox::activated), this, &frmHakonuki::CmbType_Click);
  connect(OKButton, &QPushButton::clicked, this, &frmHakonuki::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // LeaveCell carries the row being moved to; the test keeps out the header and the case of no new
  // row.
  connect(SpdTable, &forms::Grid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
    if (newRow > 0) ShowD1(newRow);
  });
  connect(SpdTable, &forms::Grid::EditMode, this,
          [this](int c, int r, int, bool) { hantables::ReplaceRule(*SpdTable, c, r); });
  // The Delete key reaches the cells only in change mode.
  connect(SpdTable, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& a) {
    if (isChange_) CommonControl::SpreadDeleteKey(*SpdTable, static_cast<int16_t>(a.KeyCode));
  });
}

bool frmHakonuki::Load() {
  const he::OpenedSheet o = he::OpenCatalogue(vandra::g.DataPath, he::kHakonukiFile);
  if (!hantables::LoadGrid(*SpdTable, o, parentWidget())) return false;
  CommonControl::SetSpreadStyle(*SpdTable);
  // Set after LoadGrid, which would otherwise overwrite these captions with the sheet's own.
  SpdTable->SetText(1, sheet::kSpreadHeader, "呼び名");
  SpdTable->SetText(2, sheet::kSpreadHeader, "近似内径\n(mm)");
  SpdTable->SetText(3, sheet::kSpreadHeader, "外径\n(mm)");
  // Addresses the whole sheet, so that SetLock(false) below frees all cells and not just one.
  SpdTable->SetCol(-1);
  SpdTable->SetRow(-1);
  if (isChange_) {
    SpdTable->SetLock(false);
  } else {
    hantables::LockAll(*SpdTable);
  }
  FrameText->setVisible(!isChange_);
  setWindowTitle(isChange_ ? QStringLiteral("アンカー箱抜径の設定") : QStringLiteral("アンカー箱抜径の参考"));
  OKButton->setText(isChange_ ? QStringLiteral("OK") : QStringLiteral("代入"));
  CmbType->setCurrentIndex(0);
  // The combo box is connected by activated, which Qt raises for user choices only, so
  // setCurrentIndex does not filter the rows and the handler is called by hand.
  CmbType_Click(0);
  return true;
}

void frmHakonuki::ShowD1(int32_t row) { imTD1->SetText(Q(he::HakonukiD1Text(*SpdTable, row))); }

void frmHakonuki::CmbType_Click(int index) {
  const he::RowRange r = he::HakonukiRows(index);
  // Both ends count: rows 5 to 12 need 12 - 5 + 1 = 8 visible rows.
  SpdTable->SetVisibleRows(r.last - r.first + 1);
  hantables::ShowRowRange(*SpdTable, r.first, r.last, 3);
  // The D1 box follows the active row, also when a list choice moves it.
  ShowD1(r.first);
}

// Returns 0 when loading fails, on Cancel, and also after a save in change mode, because only the
// choose branch of OK sets result_. D1 is written in that last case alone.
int16_t frmHakonuki::ShowForm(float& D1, bool IsChange, QWidget* owner) {
  frmHakonuki w(IsChange, owner);
  if (!w.Load()) return 0;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
  if (w.result_) D1 = w.d1_;
  return w.result_;
}

void frmHakonuki::OKButton_Click() {
  // Tests whether the box holds a value at all; an entered 0 is a value and passes.
  if (!imTD1->Value()) {
    mSubHanryoku::MsgBox(QStringLiteral("値が入力されていません。"), forms::vbInformation, {}, this);
    return;
  }
  if (isChange_) {
    // Stores the cell still being typed in, so that the saved sheet includes it.
    if (SpdTable->IsEditing()) SpdTable->CommitEdit();
    const hantables::SaveAnswer a = hantables::AskAndSave(this, [this] {
      return he::SaveCatalogues(vandra::g.DataPath, {{he::kHakonukiFile, SpdTable, {}}}, basKikaku::Tables());
    });
    // Stay matches neither test, so the window remains open with the edits in place.
    if (a == hantables::SaveAnswer::Saved) accept();
    if (a == hantables::SaveAnswer::Discarded) reject();
    return;
  }
  d1_ = static_cast<float>(*imTD1->Value());
  // Nonzero tells ShowForm to copy d1_ to the caller; both must be set before accept ends the
  // modal loop.
  result_ = -1;
  accept();
}
