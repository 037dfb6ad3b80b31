// The anchor component's facade as the layout run's designer: the hidden
// calculation of one combination, its result rows and quantity records.
#pragma once

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout {

class ClsAnchorDesigner final : public IAnchorDesigner {
 public:
  ClsAnchorDesigner();
  AncLimit Limits() override;
  std::span<const TypKekka> Design(typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                                   int16_t& err, CaseChange change) override;
  std::span<const typ_Anc> QuantityRecords() override;
  void End() override;

 private:
  bool designed_ = false;
  // Its own number with the component, which tells its last case from
  // another caller's.
  uint64_t caller_;
  // Kept from one design to the next, so a run does not allocate them anew.
  std::vector<typ_Anc> joy_;
};

}  // namespace autolayout
