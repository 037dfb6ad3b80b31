/*
 * Wraps the method list control in a modal window and lets it be confirmed once at least one
 * standard is ticked. ShowForm hands the caller's list and mode to the control, and each tick
 * signal rechecks the list's count to enable the button. Confirming passes the limit check first,
 * then takes the mode from the control.
 */
#include "anchor/selection/windows/frmAllAnchorList.h"

#include <QtWidgets/QPushButton>

#include "anchor/selection/windows/SelectionWidgets.h"
#include "anchor/selection/windows/UserCtrlAncSelect.h"
#include "platform/forms/Buttons.h"

using selwin::Place;

frmAllAnchorList::frmAllAnchorList(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("frmAllAnchorList"));
  setWindowTitle(QStringLiteral("アンカー工法選択"));
  SetFixedDialogStyle();
  setFixedSize(selwin::T(8085), selwin::T(9600));
  UserCtrlAncSelect_ = new UserCtrlAncSelect(this);
  Place(UserCtrlAncSelect_, 90, -30, 8025, 9075);
  CmdOK = new forms::CommandButton(QStringLiteral("決定"), this, QStringLiteral("CmdOK"));
  Place(CmdOK, 5280, 9120, 1215, 375);
  CmdCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CmdCancel"));
  Place(CmdCancel, 6720, 9120, 1215, 375);
  connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    confirmed_ = false;
    reject();
  });
  connect(UserCtrlAncSelect_, &UserCtrlAncSelect::ClickCheckMark, this, [this] { CheckOKEnabled(); });
  connect(UserCtrlAncSelect_, &UserCtrlAncSelect::ClickKaisetuButton, this,
          [this] { selwin::ShowClickedExplanation(*UserCtrlAncSelect_, this); });
}

bool frmAllAnchorList::ShowForm(const std::shared_ptr<CSelectAncList>& list, int16_t& selectType, QWidget* owner) {
  frmAllAnchorList w(owner);
  w.list_ = list;
  w.selectType_ = selectType;
  // Runs after both members are set, since it passes them on to the control.
  w.Form_Load();
  w.ShowModal();
  if (w.confirmed_) selectType = w.selectType_;
  return w.confirmed_;
}

void frmAllAnchorList::Form_Load() {
  UserCtrlAncSelect_->SetAncSlectList(list_);
  UserCtrlAncSelect_->SetAncSelectType(selectType_);
  UserCtrlAncSelect_->Refresh();
  CheckOKEnabled();
}

// A missing list keeps the button disabled, which is why CmdOK_Click can use list_ without a
// check.
void frmAllAnchorList::CheckOKEnabled() { CmdOK->setEnabled(list_ && list_->CheckCNT() >= 1); }

void frmAllAnchorList::CmdOK_Click() {
  // A refused choice leaves the window open with its ticks, so the user can reduce them.
  if (selwin::RefuseTooMany(list_->CheckCNT(), this)) return;
  confirmed_ = true;
  selectType_ = UserCtrlAncSelect_->AncSelectType();
  accept();
}
