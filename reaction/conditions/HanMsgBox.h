// The component's message boxes in its windows: forms::MsgBox under the
// component's application title when a box names none of its own.
#pragma once

#include <QtCore/QString>
#include <string>

#include "platform/forms/MsgBox.h"
#include "reaction/model/HanMessages.h"

namespace mSubHanryoku {

inline int MsgBox(const QString& prompt, int style = forms::vbOKOnly, const QString& title = {},
                  QWidget* owner = nullptr) {
  return forms::MsgBox(prompt, style, title.isEmpty() ? QString::fromUtf8(kComponentTitle) : title, owner);
}
inline int MsgBox(const std::string& prompt, int style = forms::vbOKOnly, const std::string& title = {},
                  QWidget* owner = nullptr) {
  return MsgBox(QString::fromStdString(prompt), style, QString::fromStdString(title), owner);
}

}  // namespace mSubHanryoku
