/*
 * Fills the quantity conditions in two stages: first the tendon and construction choices, then a
 * new row list built from the case's condition entries. The scaffold and relocation amounts are
 * set to not entered, while their switches come from the source.
 */
#include "MainEXE/autolayout/CaseQuantityConditions.h"

#include "MainEXE/autolayout/CaseQuantity.h"
#include "platform/vb/vb.h"

namespace autolayout {

void SetSuuryouJyoukenFromCase(CDataSuuryouJyouken& q, const typ_Anc& J, const std::vector<typCOND_ANC>& K,
                               const CaseQuantitySource& s) {
  const msubAnchor::SuuryouSource& c = s.choices;
  msubAnchor::SetSuuryouTendon(q, J, c);
  // The drilling method is the cost choice's as it stands.
  q.Sakukoutype = c.bytDigTypeANC;
  q.IsAshiba = s.IsAshiba;
  q.Ashiba = vb::kNotEnteredSng;
  q.IsIsetu = s.IsIsetu;
  q.Isetu = vb::kNotEnteredSng;

  // A fresh list: the previous conditions may share theirs.
  auto rows = std::make_shared<CDataAncTyouList>();
  const int n = J.Int_StepNumAnc;
  // Both counts bound the loop: with n = 5 and four elements in K, only entries 1 to 3 give rows.
  for (int o = 1; o <= n && static_cast<size_t>(o) < K.size(); ++o) {
    const typCOND_ANC& k = K[static_cast<size_t>(o)];
    std::array<double, 11> dig{};
    for (size_t j = 1; j <= 10; ++j) dig[j] = k.usrDigL.sglLength[j];
    *rows->AddNew() = CaseQuantityRow(dig, k.sglFrameThick, c.doshitsu);
  }
  for (int i = 1; i <= rows->count(); ++i) RoundQuantityRow(*rows->item(i));
  q.AnctyouList = rows;
}

}  // namespace autolayout
