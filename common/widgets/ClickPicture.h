// A picture box that reports a press of the mouse on it: the pictures a
// window lets the user click to choose what they show.
#pragma once

#include <functional>

#include "platform/forms/Pictures.h"

class ClickPicture : public forms::PictureBox {
 public:
  using forms::PictureBox::PictureBox;
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (clicked) clicked();
  }
};
