// Small pieces the cost result windows share: texts, buttons and the frame
// that carries all the controls.
#pragma once

#include <QtGui/QFont>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <string>

#include "platform/forms/Buttons.h"
#include "platform/forms/Utf8.h"
#include "platform/forms/Window.h"

namespace costwin {

inline QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y, int w,
                           int h = 28) {
  auto* b = new forms::CommandButton(Q(caption), parent, Q(name));
  b->setGeometry(x, y, w, h);
  return b;
}

// Sizes the window (twips), gives it the 9 pt gothic font and returns the
// frame named "FrameButton" that covers it; the font is handed back in f.
inline QFrame* CoverFrame(QWidget* window, int widthTwips, int heightTwips, QFont& f) {
  forms::ResizeTwips(window, widthTwips, heightTwips);
  f = QFont(Q("ＭＳ ゴシック"), 9);
  window->setFont(f);
  auto* frame = new QFrame(window);
  frame->setObjectName(Q("FrameButton"));
  frame->setGeometry(0, 0, window->width(), window->height());
  return frame;
}

}  // namespace costwin
