#include "MainEXE/autolayout/Proposal.h"

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "platform/vb/vb.h"

namespace basProposal {

CDataProposalList& ProposalList() {
  static CDataProposalList list;
  return list;
}

State& S() {
  static State s;
  return s;
}

void ClearProposalTable() {
  for (typProposal& p : S().ProposalTable) p = typProposal{};
}

void ClearProposal() {
  S().ProposalTitle.clear();
  ClearProposalTable();
}

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;

// The number a list text shows ("9,085", "2.00"); 0 for a text that is none.
double Number(const std::string& t) { return vb::IsNumeric(t) ? vb::CDbl(t) : vb::Val(t); }
// An amount the list marks incomplete is none, as an empty one.
double NumberOrNone(const std::string& t) { return t.empty() || t == autolayout::kCostIncomplete ? kNo : Number(t); }

}  // namespace

void FillProposals(CDataProposalList& list, const ProposalSource& s) {
  list.InitData();
  if (!s.texts) return;
  for (const std::vector<std::string>& row : *s.texts) {
    auto col = [&](int c) -> const std::string& {
      static const std::string empty;
      return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : empty;
    };
    const auto p = list.AddNew();
    p->Index = vb::CInt(Number(col(19)));
    const autolayout::LayoutCase* c = nullptr;
    if (s.cases && p->Index >= 0 && p->Index < static_cast<int>(s.cases->size()))
      c = &(*s.cases)[static_cast<size_t>(p->Index)];
    p->Dan = vb::CInt(Number(col(2)));
    p->SuiheiKankaku = Number(col(3));
    if (c) p->TateKankaku = c->kekka.tatekankaku;
    p->kakudo = Number(col(4));
    p->issuiheikaku = s.isSuiheiKaku;
    p->suiheikaku = s.suiheiKakudo;
    if (!col(5).empty()) p->Td = Number(col(5));
    if (c) {
      p->sakukoukei = c->kekka.sakukoukei;
      p->La = c->kekka.Kettei_La;
      p->AncMethod = c->kekka.strAncSyubetu;
      p->AncName = c->kekka.Syubetu;
      p->Yobina = c->kekka.Tendon;
    }
    p->HanryokuName = s.hanTitle;
    p->HanryokuYobina = col(31);
    if (c && c->len.AncKingaku != -1) p->AncMoney = c->len.AncKingaku;
    p->AncMoneyRound = NumberOrNone(col(15));
    p->AncDay = col(28).empty() ? kNo : vb::FormatRound(Number(col(28)), 1);
    if (c && c->len.HanKingaku != -1) p->HanMoney = c->len.HanKingaku;
    p->HanMoneyRound = NumberOrNone(col(17));
    p->HanDay = NumberOrNone(col(29));
    if (c && c->len.IjiKingaku != -1) p->Iji = c->len.IjiKingaku;
    p->IjiRound = NumberOrNone(col(26));
    double sum = 0;
    for (double v : {p->AncMoney, p->HanMoney, p->Iji})
      if (v != kNo) sum += v;
    if (sum != 0) p->TotalMoney = sum;
    p->TotalMoneyRound = NumberOrNone(col(18));
    p->CostIncomplete = col(18) == autolayout::kCostIncomplete;
    p->HanIncomplete = col(17) == autolayout::kCostIncomplete;
    p->IjiIncomplete = col(26) == autolayout::kCostIncomplete;
    p->TotalDay = NumberOrNone(col(30));
    if (c) p->ErrNo = c->kekka.ErrNo;
  }
}

void FillSlot(typProposal& slot, const CDataProposalItem& p, int16_t index) {
  slot.Selected = -1;
  slot.Index = index;
  slot.AncName = p.AncMethod;
  if (!p.HanryokuName.empty()) {
    slot.HanryokuName = p.HanryokuName;
    slot.HanryokuYobina = p.HanryokuYobina;
  }
  slot.Dan = p.Dan;
  slot.kakudo = p.kakudo;
  slot.issuiheikaku = p.issuiheikaku;
  slot.suiheikaku = p.suiheikaku;
  slot.TateKankaku = p.TateKankaku;
  slot.SuiheiKankaku = p.SuiheiKankaku;
  slot.sakukoukei = p.sakukoukei;
  slot.La = p.La;
  slot.Td = p.Td;
  slot.AncL1 = p.AncL1;
  slot.AncL2 = p.AncL2;
  slot.HanMoney = p.HanMoney;
  slot.HanDay = p.HanDay;
  slot.Iji = p.Iji;
  slot.HanIncomplete = p.HanIncomplete;
  slot.IjiIncomplete = p.IjiIncomplete;
}

}  // namespace basProposal
