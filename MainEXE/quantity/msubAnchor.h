// The quantity conditions built from the anchor chosen in an anchor
// calculation. (The drawing sizes by zoom step are in
// MainEXE/drawing/ViewSizes.h, the index of a reaction-body type in the
// standard-section lists in MainEXE/layout/core/Auto_CalCore.h, the
// length-prefixed texts in MainEXE/project/PmFileIO.h.)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/quantity/DataSuuryouJyouken.h"
#include "anchor/calc/AncRecords.h"
#include "cost/anchor/CostRecords.h"
#include "platform/vb/vb.h"

namespace msubAnchor {

// What the set-up reads besides the anchor's quantity record.
struct SuuryouSource {
  // Entries 1..n of the cost anchor-condition list (element 0 unused).
  const std::vector<typCOND_ANC>* condAnc = nullptr;
  // The project's drilling-class table, entries 1..10.
  std::array<int16_t, 11> doshitsu{};
  uint8_t bytDigTypeANC = 0;
  uint8_t bytAssembleType = 0;
  int16_t TeityakuMethod = 0;
  bool IsDaiza = false;
  int16_t bytBindType = 0;       // of the slope-anchor record
  int16_t RSIInjectionType = 1;  // of the layout conditions
  int16_t Type_Han = 0;          // of the reaction-body record
};

// The tendon, loads and lengths of q from the anchor record and the
// construction choices of src; the rows and the drilling method untouched.
void SetSuuryouTendon(CDataSuuryouJyouken& q, const typ_Anc& a, const SuuryouSource& src);

// Rebuilds q from the anchor record: every condition to its default, the
// tendon, loads and lengths from the record, one row per anchor-condition
// entry 1..n with its drilling lengths summed per tabulation soil class.
// Sets a.Int_StepNumAnc to n. Entries missing from the list (n beyond it)
// raise the subscript error before q is changed.
void SetSuuryouFromAncResult(CDataSuuryouJyouken& q, typ_Anc& a, int16_t n, const SuuryouSource& src);

}  // namespace msubAnchor
