// The comparison table as a workbook: the ticked proposals three to a sheet
// on copies of the template page, each with its number, anchor and
// reaction-body data, the drawing of its cross-section, the product picture
// and the summary lines of its anchor-work estimate followed by the
// reaction-body line and, with maintenance, the maintenance line. The
// drawing and the estimate of a case come from the caller. Plain C++.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "MainEXE/autolayout/Proposal.h"

class clsAmountCol;

namespace autolayout {

inline constexpr const char* kProposalTemplate = "template比較表.txt";
inline constexpr int kProposalFirstLineRow = 19;  // 1-based; the template holds 25 line rows
inline constexpr int kProposalTemplateLines = 25;

// One summary line of an estimate.
struct ProposalCostLine {
  std::string name, kikaku;
  int32_t kingaku = -9999999;
  float construct = -9.0e10f;
  float calendar = -9.0e10f;
};

// The summary of a case's anchor-work estimate: the general code of its
// last line and the lines of general codes 1, 2, .. up to the first code
// without one.
struct ProposalEstimate {
  int16_t lastGeneralCode = -1;
  std::vector<ProposalCostLine> lines;
  bool incomplete = false;  // a row of the cost data was missing: unpriced lines say so
};
ProposalEstimate SummaryLines(const clsAmountCol* col);

// The drawing of a case: the picture file (empty: none), its size in pixels
// at 96 dpi, and the shortest and longest anchor of the recalculated case
// (not entered when none).
struct ProposalDrawing {
  std::string file;
  int widthPx = 0, heightPx = 0;
  double minLen = CDataProposalItem::kNoDbl, maxLen = CDataProposalItem::kNoDbl;
};

struct ProposalBookInput {
  std::string templateText;       // the description of the template page
  std::string prLabel;            // "必要抑止力" or "Pr " + its calculation type
  std::string prValue;            // Pr, pattern "0.0"
  std::string hanImage;           // the product picture file; empty: none
  bool dayConstruct = false;
  bool ijikanri = false;
  int16_t unit = 2;  // the project's unit system of Pr and Td: 1 gravitational, 2 SI
};

struct ProposalBookHooks {
  std::function<ProposalEstimate(int16_t caseIndex)> estimate;
  // Each drawing a file of its own, kept until the book is written.
  std::function<ProposalDrawing(int16_t caseIndex)> draw;
  std::function<bool()> cancelled;  // asked once per proposal
};

// Writes the count filled slots of the proposal table to path (temporary
// file beside it, then renamed), slots' AncL1 and AncL2 set from the
// drawings. False when cancelled: the book then holds the proposals written
// so far. Raises vb::VbError for a template that cannot be read, a tag it
// lacks or a file that cannot be written.
bool WriteProposalBook(const std::string& path, const ProposalBookInput& in, int count, const ProposalBookHooks& h);

// "AncLen" text: "12.5" or "10.0～12.5"; empty unless both are entered.
std::string AncLenText(double minLen, double maxLen);

}  // namespace autolayout
