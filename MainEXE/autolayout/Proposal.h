// The design proposals of the comparison by anchor method: every case of the
// results list turned into a proposal in the order the list shows them, and
// the proposal table of up to 12 ticked proposals that the comparison
// workbook is written from. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/project/CDataProposalItem.h"
#include "MainEXE/project/DataClasses.h"

namespace basProposal {

inline constexpr int kSlots = 12;

// The program's one proposal list, filled by the results window's "比較表".
CDataProposalList& ProposalList();

// What the proposals read beside the list texts and the cases.
struct ProposalSource {
  // The list texts: texts[b][c] is column c (1..31) of list row b + 1.
  const std::vector<std::vector<std::string>>* texts = nullptr;
  const std::vector<autolayout::LayoutCase>* cases = nullptr;  // by case index
  int16_t isSuiheiKaku = 0;
  double suiheiKakudo = 0;
  std::string hanTitle;  // without brackets
};

// Empties the list and appends one proposal per list row, in row order; a
// proposal reads its case (result row and cost record) by its own Index.
void FillProposals(CDataProposalList& list, const ProposalSource& s);

// One slot of the proposal table.
struct typProposal {
  int16_t Selected = 0;
  int16_t Index = CDataProposalItem::kNoInt;
  std::string AncName;
  std::string HanryokuName;
  std::string HanryokuYobina;
  int16_t Dan = CDataProposalItem::kNoInt;
  double kakudo = CDataProposalItem::kNoDbl;
  int16_t issuiheikaku = 0;
  double suiheikaku = CDataProposalItem::kNoDbl;
  double TateKankaku = CDataProposalItem::kNoDbl;
  double SuiheiKankaku = CDataProposalItem::kNoDbl;
  double sakukoukei = CDataProposalItem::kNoDbl;
  double La = CDataProposalItem::kNoDbl;
  double Td = CDataProposalItem::kNoDbl;
  double AncL1 = CDataProposalItem::kNoDbl;
  double AncL2 = CDataProposalItem::kNoDbl;
  double HanMoney = CDataProposalItem::kNoDbl;
  double HanDay = CDataProposalItem::kNoDbl;
  double Iji = CDataProposalItem::kNoDbl;
  bool HanIncomplete = false, IjiIncomplete = false;  // the list marked the amount incomplete
};

struct State {
  std::array<typProposal, kSlots + 1> ProposalTable{};  // slots 1..12
  std::string ProposalTitle;
};
State& S();

void ClearProposal();
void ClearProposalTable();

// Slot n from the proposal; index is the case number shown in the row.
void FillSlot(typProposal& slot, const CDataProposalItem& p, int16_t index);

}  // namespace basProposal
