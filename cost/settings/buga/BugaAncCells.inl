// Templates of BugaAncCells.h.
#pragma once

#include "platform/sheet/Sheet.h"

namespace bugaanc {

template <class Field>
void ShowCells(sheet::Sheet& s, const Cells& c, Field field) {
  for (int32_t r = c.row1; r <= c.row2; ++r)
    for (int32_t col = c.col1; col <= c.col2; ++col) {
      const float* v = field(col, r, std::string_view());
      s.SetText(col, r, v ? SglText(*v) : std::string());
    }
}

template <class Field>
void ReadCells(const sheet::Sheet& s, const Cells& c, Field field) {
  for (int32_t r = c.row1; r <= c.row2; ++r)
    for (int32_t col = c.col1; col <= c.col2; ++col) {
      const std::string text = s.GetText(col, r);
      float* v = field(col, r, std::string_view(text));
      // A cell still showing its value keeps it exactly: a number cell shows
      // fewer decimals than a stored value may have.
      if (v && text != ShownText(s, col, r, *v)) ReadSgl(*v, text);
    }
}

}  // namespace bugaanc
