#include "anchor/selection/windows/SelectionWidgets.h"

#include <QtWidgets/QWidget>

#include "anchor/selection/SelectionCores.h"
#include "platform/forms/MsgBox.h"

namespace selwin {

void Place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(T(left), T(top), T(width), T(height)); }

bool RefuseTooMany(int checked, QWidget* owner) {
  const std::string err = SelectionLimitError(checked);
  if (err.empty()) return false;
  forms::MsgBox(QString::fromStdString(err), forms::vbExclamation | forms::vbOKOnly, QStringLiteral("選択エラー"), owner);
  return true;
}

}  // namespace selwin
