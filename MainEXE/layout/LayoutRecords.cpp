#include "MainEXE/layout/LayoutRecords.h"

namespace {

// At program start every field is 0, false or empty.
LayoutConditions Zeroed() {
  LayoutConditions s;
  auto zeroLen = [](typAutoCalcLen& l) { l = typAutoCalcLen{0, 0, 0}; };
  s.AutoCalcHanN = typAutoCalcHanN{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, 0, 0, 0, 0, 0};
  for (auto* l : {&s.AutoCalcHanN.HaridashiUe, &s.AutoCalcHanN.HaridashiShita,
                  &s.AutoCalcHanN.HaridashiHidari, &s.AutoCalcHanN.HaridashiMigi})
    zeroLen(*l);
  for (auto* h : {&s.AutoCalcHanH, &s.AutoCalcHanHU}) {
    *h = typAutoCalcHanH{0, 0, 0, {}, {}, {}, {}, 0, 0};
    zeroLen(h->TateLen), zeroLen(h->YokoLen), zeroLen(h->TateAki), zeroLen(h->YokoAki);
  }
  s.AutoCalcHanJ = typAutoCalcHanJ{0, {}, {}, {}, {}, 0, 0, 0, 0};
  zeroLen(s.AutoCalcHanJ.TateLen), zeroLen(s.AutoCalcHanJ.YokoLen);
  zeroLen(s.AutoCalcHanJ.TateAki), zeroLen(s.AutoCalcHanJ.YokoAki);
  s.AutoCalcHanR = typAutoCalcHanR{0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}, 0};
  for (auto* l : {&s.AutoCalcHanR.HaridashiUe, &s.AutoCalcHanR.HaridashiShita,
                  &s.AutoCalcHanR.HaridashiHidari, &s.AutoCalcHanR.HaridashiMigi})
    zeroLen(*l);
  s.AutoCalcHan2 = typAutoCalcHan2{0, {}, {}, 0, 0, 0, 0, 0};
  zeroLen(s.AutoCalcHan2.TateAki), zeroLen(s.AutoCalcHan2.YokoAki);
  s.AutoCalcHogo = typAutoCalcHogo{0, "", 0, 0};
  for (auto* set : {&s.NoriHani, &s.NoriHaniWork})
    for (auto& n : *set) n = typNoriHani{{0, 0}, {0, 0, 0, 0, 0}, 0, 0, {0, 0, 0}, 0, "", 0, 0, 0, 0};
  return s;
}

LayoutConditions g_state = Zeroed();

}  // namespace

namespace layoutcond {

LayoutConditions& State() { return g_state; }
void DataInit() { g_state = Zeroed(); }

}  // namespace layoutcond
