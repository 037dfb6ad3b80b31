// The inputs the window tests enter along the steel-wale chain.
#pragma once

#include <utility>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"

namespace walechain {

// Bracket conditions: share 0 / 100 %, filler 20, AB 400, BC 250, one
// bracket each for the weight and the load; weld leg 6, tau factor 1.0,
// weld length 250.
inline void EnterBracketConditions(QWidget* br1) {
  namespace ft = forms::testing;
  auto* g = ft::ChildAs<forms::Grid>(br1, "SprdJyouken");
  g->SetFloat(3, 1, 100);
  for (int c = 2; c <= 3; ++c) {
    g->SetFloat(c, 2, 20);
    g->SetFloat(c, 3, 400);
    g->SetFloat(c, 6, 250);
  }
  g->SetFloat(2, 8, 1);
  g->SetFloat(2, 9, 1);
  ft::ChildAs<forms::NumberBox>(br1, "imNBR_D")->UserEnter("6");
  ft::ChildAs<forms::NumberBox>(br1, "imNBR_TauKeisuu")->UserEnter("1.0");
  ft::ChildAs<forms::NumberBox>(br1, "imNBR_Yousetu")->UserEnter("250");
}

// Pedestal: t1 9, a 300, heights 120 / 120 / 200, G 100, Dr 50, hole 40,
// plate 150 x 40.
inline void EnterPedestal(QWidget* br3) {
  namespace ft = forms::testing;
  ft::ChildAs<forms::NumberBox>(br3, "imnBR3_23")->UserEnter("9");
  ft::ChildAs<forms::NumberBox>(br3, "imnBR3_24")->UserEnter("300");
  for (auto [n, v] : {std::pair{"imnBR3_27", "120"}, {"imnBR3_28", "120"}, {"imnBR3_29", "200"},
                      {"imnBR3_32", "100"}, {"imnBR3_31", "50"}, {"imnBR3_33", "40"},
                      {"imnBR3_34", "150"}, {"imnBR3_35", "40"}})
    ft::ChildAs<forms::NumberBox>(br3, n)->UserEnter(v);
}

}  // namespace walechain
