/*
 * Converts twips rectangles into pixel geometry, turns a limit message into a warning box and
 * opens the explanation of the row a list control last reported.
 */
#include "anchor/selection/windows/SelectionWidgets.h"

#include <QtWidgets/QWidget>

#include "anchor/selection/SelectionCores.h"
#include "anchor/selection/windows/UserCtrlAncSelect.h"
#include "anchor/selection/windows/frmAncKaisetuDlg.h"
#include "platform/forms/MsgBox.h"

namespace selwin {

void Place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(T(left), T(top), T(width), T(height)); }

bool RefuseTooMany(int checked, QWidget* owner) {
  const std::string err = SelectionLimitError(checked);
  if (err.empty()) return false;
  forms::MsgBox(QString::fromStdString(err), forms::vbExclamation | forms::vbOKOnly, QStringLiteral("選択エラー"), owner);
  return true;
}

void ShowClickedExplanation(const UserCtrlAncSelect& list, QWidget* owner) {
  const auto& methods = list.AncSlectList();
  const int16_t p = list.ClickAncKata();
  // The position counts from 1 and is 0 until an explanation button is clicked, so 0, a missing
  // list or a position past the end opens nothing.
  if (!methods || p < 1 || p > methods->Count()) return;
  frmAncKaisetuDlg::ShowForm(list.ClickAncNo(), methods->Item(p)->AncName, owner);
}

}  // namespace selwin
