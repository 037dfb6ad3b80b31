// The component's own application title and its window-less message boxes.
#pragma once

#include <string_view>

#include "platform/msgbox/MsgBox.h"

namespace mSubHanryoku {

// The component's application title: a message box of the component naming
// no title of its own shows it, not the executable's.
inline constexpr char kComponentTitle[] = "Korvel Version 18";

// msgbox::Show under the component's title when the box names none.
inline int Message(std::string_view prompt, int style = msgbox::vbOKOnly, std::string_view title = {}) {
  return msgbox::Show(prompt, style, title.empty() ? std::string_view(kComponentTitle) : title);
}

}  // namespace mSubHanryoku
