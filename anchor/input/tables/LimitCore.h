// The Qt-free logic of the four limit dialogs: inclination (index 0), the
// handling of Po < Pr (1), the anchor body length (2) and the free length
// (3). Each edits a copy of its limit table; OK checks the pairs, has the
// store write the file and replace the live table, and closes only when the
// write succeeded.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/designdata/AncIniTables.h"

namespace tablecore {

class LimitCore {
 public:
  // The table is taken from the live store.
  explicit LimitCore(int16_t index);
  int16_t Index() const { return index_; }
  // "アンカー傾角の制限", "必要アンカー力の計算上の制限", "アンカー体長の制限", "アンカー自由長の制限".
  std::string Title() const;
  // Number of box pairs: 2 for the inclination, 1 for the lengths, 0 for Po < Pr.
  int Pairs() const;
  // The text of a box as the dialog opens (upper: imTxtMax, else imTxtMin).
  std::string BoxText(int element, bool upper) const;
  // Leaving a box: false when refused (message shown; *shown the text to
  // put back, the focus stays).
  bool LeaveBox(int element, bool upper, const std::string& text, std::string* shown);
  // The option chosen (-1 none): optReplace for index 1, optReCal for 2.
  int16_t Option() const;
  void SetOption(int16_t option) { option_ = option; }
  // The reference labels.
  std::string Reference(int i) const;
  // OK with the box texts as they stand ([element][0 lower, 1 upper]).
  bool Ok(const std::array<std::array<std::string, 2>, 2>& boxes);

  const typSK3& M0() const { return m0_; }
  int16_t M1() const { return m1_; }
  const typM2l& M2() const { return m2_; }

 private:
  float& Value(int element, bool upper);
  float ValueOf(int element, bool upper) const;
  int16_t index_;
  typSK3 m0_;
  int16_t m1_ = 0;
  typM2l m2_;
  int16_t option_ = -1;
};

}  // namespace tablecore
