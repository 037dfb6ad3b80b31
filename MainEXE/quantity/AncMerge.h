// The anchor-type merge: a block of rows of equal anchor length becomes one
// row whose count is the sum of the counts and whose thickness and drilling
// lengths are the count-weighted averages to 0.1 m, the largest soil class
// taking up the rounding so that the anchor length stays the same.
#pragma once

#include <string>

#include "MainEXE/quantity/AncGrid.h"

namespace suuryou {

struct MergePlan {
  enum class Outcome {
    NoReference,  // the active row has no numeric anchor length: end silently
    Refused,      // message shown; the grid is unchanged
    Single,       // one row took part: nothing to confirm
    Failed,       // the merged count overflows or is 0: end silently
    Ready,        // ask for confirmation, then Apply
  };
  Outcome outcome = Outcome::NoReference;
  std::string message;  // for Refused
  double anctyou = 0;   // reference anchor length
  std::string zentyou;  // full-length text of the active row
  CDataAncTyouList selected;  // the rows that take part, in grid order
  CDataAncTyouItem merged;
  CDataAncTyouList newRows;  // the grid after the merge
};

inline constexpr std::string_view kMsgMergeRange = "統合するアンカー長の範囲選択をして下さい。";

// The merge up to the confirmation on the grid's active row and selected
// block. Refusals carry their message (with "もう一度確認して下さい。" where the
// checks ask for it); the grid is not touched.
MergePlan PlanMerge(const AncGrid& grid);

// Rewrites the grid from the plan's new rows (counts "0", lengths "0.0")
// and recalculates it.
void ApplyMerge(AncGrid& grid, const MergePlan& plan, const CalcInputs& in);

// The whole merge with the confirmation given by confirm(plan) (the
// dialog); messages go to msgbox. The selection is cleared unless the
// confirmation was refused.
template <class Confirm>
void TougouAncTyou(AncGrid& grid, const CalcInputs& in, Confirm&& confirm);

}  // namespace suuryou

#include "platform/msgbox/MsgBox.h"

template <class Confirm>
void suuryou::TougouAncTyou(AncGrid& grid, const CalcInputs& in, Confirm&& confirm) {
  MergePlan plan = PlanMerge(grid);
  switch (plan.outcome) {
    case MergePlan::Outcome::Refused:
      msgbox::Show(plan.message, msgbox::vbInformation);
      break;
    case MergePlan::Outcome::Ready:
      if (!confirm(plan)) return;
      ApplyMerge(grid, plan, in);
      break;
    default:
      break;
  }
  grid.ClearSelection();
}
