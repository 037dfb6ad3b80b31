// A small results list as the results window shows it, for the list tests.
#pragma once

#include <string>
#include <vector>

#include "MainEXE/reports/KekkaListText.h"

namespace listfixture {

// Case i (from 1) of an on-site frame list: i rows of anchors, a = 2.0 +
// 0.5 (i - 1), priced, a frame 2.00 x 2.50 with a 300 x 300 section.
inline kekkalist::TextRow FrameRow(int i) {
  kekkalist::TextRow c{};
  c[2] = std::to_string(i);
  c[3] = "2.00";
  c[4] = "30.0";
  c[5] = "512.3";
  c[6] = "永久";
  c[7] = "E5-" + std::to_string(i);
  c[10] = "4.5";
  c[11] = "12.3";
  c[12] = "9.0";
  c[13] = "21.3";
  c[14] = "106.50";
  c[15] = "9,085";
  c[16] = "12.5";
  c[17] = "3,210";
  c[18] = "12295";
  c[20] = "2";
  c[21] = "2.5";
  c[22] = "300";
  c[23] = "300";
  c[26] = "450";
  c[28] = "48.4";
  c[29] = "20.1";
  c[30] = "68.5";
  c[31] = "";
  return c;
}

inline kekkalist::Input FrameList(int n, const std::string& folder) {
  kekkalist::Input in;
  for (int i = 1; i <= n; ++i) in.rows.push_back(FrameRow(i));
  in.typeHan = 0;  // cast-in-place frame, HanType 1
  in.hanTitle = "現場吹付法枠";
  in.ijikanri = true;
  in.folder = folder;
  in.header.distName = "北地区";
  in.header.effect = "引き止め効果";
  return in;
}

}  // namespace listfixture
