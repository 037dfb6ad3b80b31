// The code tables of the cost hand-off that the quantity take-off needs:
// the cost item code, the two kind indexes and the sub-code of an anchor
// method, and the corrosion-protection type of a tendon choice.
#pragma once

#include <cstdint>

#include "anchor/calc/AncRecords.h"
#include "cost/anchor/CostRecords.h"

namespace bas_Gaisan {

// intNo of c from the anchor's method and maker codes (-1 for a pair not in
// the table).
void GetCondAncMethod(const typ_Anc& a, typCOND_ANC& c);
// intStdd1 and intStdd2 (and TeiLBindType for method 2).
void GetCondAncKind(const typ_Anc& a, typCOND_ANC& c);
// intStrandNum from intNo and the two kind indexes.
void GetCondAncSubCode(typCOND_ANC& c);
// -1 undetermined, 0 simple protection ("簡易防食"), 1 double ("二重防食").
int16_t GetBousyokuType(int16_t kouzai, int16_t kouhou, int16_t kikaku);

}  // namespace bas_Gaisan
