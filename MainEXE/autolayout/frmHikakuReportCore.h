// "比較表作成" without its window: the proposal grid (one row per proposal,
// headings by reaction-body type, the error marks), the rule of at most 12
// ticked rows, the proposal table filled from the ticked rows and the
// picture of the reaction-body product. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "MainEXE/autolayout/Proposal.h"
#include "reaction/model/HanRecords.h"

namespace autolayout {

inline constexpr int kHikakuCols = 16;

struct HikakuCell {
  std::string text;
  bool red = false;
  bool textCell = false;  // the placement mark turned the cell into text
};
using HikakuRow = std::array<HikakuCell, kHikakuCols + 1>;  // cells 1..16; 2 is the check box

class frmHikakuReportCore {
 public:
  static constexpr int kMaxChecked = 12;

  // Heading of column col (3..16) as lines joined by a line feed; the first
  // heading row holds columns 3 to 9, the second 10 to 16. hanType is
  // Type_Han + 1.
  // unit: the project's unit system of Td, 1 gravitational, 2 SI.
  static std::string Header(int col, int16_t hanType, int16_t unit = 2);
  static bool Hidden(int col, bool dayConstruct, bool ijikanri);
  static HikakuRow Row(const CDataProposalItem& p);

  // A tick on a row, given how many rows are ticked with the click in its
  // new state: false when that makes 13, and the tick is undone.
  static bool TickAllowed(int checkedCount) { return checkedCount <= kMaxChecked; }

  // The case index of a row from its shown number (cases counted from 1).
  static int16_t IndexOfShown(const std::string& text);

  // Fills the proposal table from the ticked rows, first row first (ticked
  // and shownIndex per row, list row r is proposal r); gives the number of
  // slots filled.
  static int16_t SetProposalTable(const std::vector<bool>& ticked, const std::vector<int16_t>& shownIndex,
                                  const CDataProposalList& list, const std::string& title);

  // The picture of the product under HanData\BMP\; empty for a type or
  // variant without one.
  static std::string GetHanImageName(const typHanInf& han, const typHan2Inf& han2);
};

}  // namespace autolayout
