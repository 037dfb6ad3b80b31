// The quantity conditions of the anchor work filled from one layout case:
// the tendon, loads and lengths of the case's quantity record, the project's
// cost choices, and one anchor-length row per anchor row of the case, its
// drilling lengths gathered by the drilling-class table and rounded so that
// each row adds up to its anchor length to 0.1 m. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "anchor/calc/AncRecords.h"
#include "cost/anchor/CostRecords.h"
#include "MainEXE/quantity/msubAnchor.h"

namespace autolayout {

// What the fill reads besides the case's records: the construction choices
// and the drilling-class table (msubAnchor's), the scaffolding and
// relocation switches of the cost choices.
struct CaseQuantitySource {
  msubAnchor::SuuryouSource choices;  // condAnc unused: the rows come as K
  int16_t IsAshiba = 0;
  int16_t IsIsetu = 0;
};

// J: the case's quantity record; K: its anchor-condition entries 1..n
// (element 0 unused), one per anchor row. The members of q that a case does
// not decide keep their values; the rows are replaced. Rows beyond the
// entries there are are not made.
void SetSuuryouJyoukenFromCase(CDataSuuryouJyouken& q, const typ_Anc& J, const std::vector<typCOND_ANC>& K,
                               const CaseQuantitySource& s);

}  // namespace autolayout
