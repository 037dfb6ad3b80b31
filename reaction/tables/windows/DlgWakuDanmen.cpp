/*
 * Builds the standard-section dialog around haneditors::WakuDanmenCore, which holds the frames,
 * the current index and the outcome, while the widgets only show them. ShowForm is the way in: it
 * makes the dialog on the stack, centres it on the owner's rectangle, runs it modally and then
 * copies the choice out of the core. A frame chosen in the combo box goes to the core first, and
 * the table is redrawn only if the core takes it. OK hands the chosen row to the core's Confirm,
 * and the dialog closes with a true result only when that reports done.
 */
#include "reaction/tables/windows/DlgWakuDanmen.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/SectionList.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/windows/EditorForms.h"

namespace he = haneditors;

DlgWakuDanmen::DlgWakuDanmen(int16_t hanType, bool isEdit, bool isSingleSelect, bool hasKaisetu, QWidget* owner)
    : forms::FormDialog(owner), core(hanType, isEdit, isSingleSelect, basKikaku::Tables()) {
  setObjectName("DlgWakuDanmen");
  setWindowTitle(QStringLiteral("標準断面"));
  auto* lay = new QVBoxLayout(this);
  CmbFrameType = new QComboBox(this);
  CmbFrameType->setObjectName("CmbFrameType");
  for (const char* s : he::DanmenFrameTypeNames()) CmbFrameType->addItem(QString::fromUtf8(s));
  lay->addWidget(CmbFrameType, 0, Qt::AlignLeft);
  UCtrlDanmenTable = new forms::SectionListControl(this, "UCtrlDanmenTable");
  UCtrlDanmenTable->SetHasKaisetu(hasKaisetu);
  UCtrlDanmenTable->SetIsEdit(isEdit);
  UCtrlDanmenTable->SetIsSingleSelect(isSingleSelect);
  UCtrlDanmenTable->SetHaitiLenMode(-1);
  UCtrlDanmenTable->SetTekkinNameList(Q(basKikaku::GetTekkinNameList(basKikaku::Tables())));
  lay->addWidget(UCtrlDanmenTable, 1);
  // The dialog takes its content's size: room for the ten sections of a
  // frame, so that none hides below the fold.
  {
    QTableWidget* t = UCtrlDanmenTable->Table();
    // Header, ten rows and the frame at top and bottom: a 24 pixel header, 30 pixel rows and a 1
    // pixel frame give 24 + 300 + 2 = 326.
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + 10 * t->verticalHeader()->defaultSectionSize() +
                        2 * t->frameWidth());
  }
  PicUniversal = new QWidget(this);
  PicUniversal->setObjectName("PicUniversal");
  auto* pl = new QVBoxLayout(PicUniversal);
  sprdref = new forms::Grid(PicUniversal);
  sprdref->setObjectName("sprdref");
  sprdref->SetMaxCols(3);
  sprdref->SetMaxRows(6);
  sprdref->SetRowHeadersShow(false);
  const char* head[3] = {"項目", "適用面積", "参考寸法(mm)"};
  const char* rows[6][3] = {{"Aタイプ", "1.00 m2未満", "　～　900"},
                            {"Bタイプ", "1.00 m2以上", "1000　～　1400"},
                            {"Cタイプ", "2.25 m2以上", "1500　～　1900"},
                            {"Dタイプ", "4.00 m2以上", "2000　～　2400"},
                            {"Eタイプ", "6.25 m2以上", "2500　～　2900"},
                            {"Fタイプ", "9.00 m2以上", "3000　～　"}};
  // Grid columns and rows count from 1 and row 0 takes the heading, hence the - 1 on the arrays:
  // column 2, row 3 is rows[2][1], "2.25 m2以上".
  for (int c = 1; c <= 3; ++c) {
    sprdref->SetText(c, 0, head[c - 1]);
    for (int r = 1; r <= 6; ++r) sprdref->SetText(c, r, rows[r - 1][c - 1]);
  }
  sprdref->SetColWidth(-1, 16);
  sprdref->SetVisibleRows(6);
  hantables::LockAll(*sprdref);
  CommonControl::SetSpreadStyle(*sprdref);
  pl->addWidget(sprdref);
  pl->addWidget(new QLabel(QStringLiteral("※適用面積でタイプを選別します"), PicUniversal));
  PicUniversal->setEnabled(false);
  lay->addWidget(PicUniversal);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row, "OKButton", "CancelButton");
  OKButton = b.ok;
  CancelButton = b.cancel;
  lay->addLayout(row);
  connect(OKButton, &QPushButton::clicked, this, &DlgWakuDanmen::OKButton_Click);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  const bool universal = core.IsUniversal();
  CmbFrameType->setVisible(!universal);
  PicUniversal->setVisible(universal);
  if (!universal) CmbFrameType->setCurrentIndex(core.CurrentIndex());
  // Connected after the first setCurrentIndex, so that setting the starting frame does not run
  // CmbFrameType_Click; ShowCurrentFrame below draws it once.
  connect(CmbFrameType, qOverload<int>(&QComboBox::currentIndexChanged), this, &DlgWakuDanmen::CmbFrameType_Click);
  ShowCurrentFrame();
  OKButton->setText(Q(core.OkCaption()));
  // Outside edit mode the user cannot change the frame, but setCurrentIndex from code still works
  // on a disabled combo box.
  CmbFrameType->setEnabled(isEdit);
  forms::ResizeTwips(this, 9030, universal ? 8490 : 6630);
}

void DlgWakuDanmen::ShowCurrentFrame() {
  UCtrlDanmenTable->SetBeamMode(core.BeamMode());
  if (auto f = core.CurrentCtrlFrame()) UCtrlDanmenTable->ShowFrame(f);
}

// Also reached from OKButton_Click, whose setCurrentIndex raises the same signal. Qt raises it
// only when the index really changes.
void DlgWakuDanmen::CmbFrameType_Click(int position) {
  if (core.SetCurrentIndex(position)) ShowCurrentFrame();
}

void DlgWakuDanmen::OKButton_Click() {
  const he::WakuDanmenCore::Outcome o =
      core.Confirm(vandra::g.DataPath, UCtrlDanmenTable->ChosenRow(), basKikaku::Tables());
  if (!o.done) {
    // A position of 0 or more names the frame to look at, and it is shown before the message so
    // that the user sees it behind the box; a negative one leaves the frame alone.
    if (o.showPosition >= 0) CmbFrameType->setCurrentIndex(o.showPosition);
    mSubHanryoku::MsgBox(Q(o.message), forms::vbInformation, {}, this);
    return;
  }
  // Must be set before the modal loop ends, because ShowForm reads it afterwards. Cancel goes
  // straight to reject and leaves it false.
  result_ = true;
  accept();
}

bool DlgWakuDanmen::ShowForm(int16_t HanType, bool IsEdit, bool IsSingleSelect, bool HasKaisetu, int32_t ownerLeft,
                             int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                             std::shared_ptr<CDataDanmen>* Danmen, std::shared_ptr<CDataDanmenCommon>* DanmenCommon,
                             QWidget* owner) {
  DlgWakuDanmen d(HanType, IsEdit, IsSingleSelect, HasKaisetu, owner);
  d.SetFixedDialogStyle();
  const forms::TwipPoint pos =
      forms::CenterOnOwnerTwips(forms::WidthTwips(&d), forms::HeightTwips(&d), ownerLeft, ownerTop, ownerHeight, ownerWidth);
  forms::MoveTwips(&d, pos.left, pos.top);
  forms::ExecModal(&d);
  if (d.result_) {
    // Each output is written on its own, and only if the caller passed a pointer and the core has
    // a value. The shared pointer keeps the section alive after the dialog is destroyed.
    if (Danmen && d.core.ChosenDanmen()) *Danmen = d.core.ChosenDanmen();
    if (DanmenCommon && d.core.ChosenCommon()) *DanmenCommon = d.core.ChosenCommon();
  }
  return d.result_;
}
