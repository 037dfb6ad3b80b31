// The anchor component's facade as the layout run's designer: the hidden
// calculation of one combination, its result rows and quantity records.
#pragma once

#include "MainEXE/autolayout/AutoLayoutRun.h"

namespace autolayout {

class ClsAnchorDesigner final : public IAnchorDesigner {
 public:
  AncLimit Limits() override;
  std::vector<TypKekka> Design(typANCINF& anc, int16_t selectAncNumType, int16_t selectType,
                               int16_t& err) override;
  std::vector<typ_Anc> QuantityRecords() override;
  void End() override;

 private:
  bool designed_ = false;
};

}  // namespace autolayout
