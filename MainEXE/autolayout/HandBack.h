// The hand-back records of a run for the slope-stability program: one per
// layout case, in case order, from the case's own result row, rows and
// slope faces and the project's slope-anchor conditions. Plain C++.
#pragma once

#include <memory>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/interchange/CDataTVEKKekkaItem.h"

namespace autolayout {

// What the records take beyond the case: the slope-anchor record, what the
// anchor component says of it, the angle mode of the slip surface and the
// horizontal angle of the layout conditions.
struct HandBackConditions {
  typANCINF anc{};
  int16_t unit = 0;            // 0 or 1
  double pr = 0;               // the required restraining force
  bool pfsEnabled = false;
  bool foEnabled = false;
  int16_t thetaType = 0;
  double thetaFixed = 0;
  bool isAlphaH = false;
  double alphaH = 0;           // degrees
};

// The record of case c; a case without result rows gets an empty one.
// nori: the slope faces of the case's combination, shared by its cases.
std::shared_ptr<CDataTVEKKekkaItem> HandBackItem(const LayoutCase& c, const HandBackConditions& h,
                                                 std::shared_ptr<CDataTVEKKekkaNoriList> nori = {});
// The list afresh: record k + 1 for case k.
void FillHandBackList(CDataTVEKKekkaList& list, const std::vector<LayoutCase>& cases, const HandBackConditions& h);

}  // namespace autolayout
