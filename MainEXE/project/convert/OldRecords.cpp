#include "MainEXE/project/convert/OldProjectRecords.h"

namespace basConvert {

OldAutoCalcRecords& OldAutoCalc() {
  static OldAutoCalcRecords records;
  return records;
}

namespace {

// The fields the old layout Sub holds, copied into cur by position.
template <class Sub>
void CopyHeldFields(const Sub& old, typename Sub::Current& cur) {
  Sub view;
  static_cast<typename Sub::Current&>(view) = cur;
  VisitFields([](auto& d, const auto& s) { d = s; }, view, old);
  cur = view;
}

}  // namespace

void ConvOldAutoCalcHanH(LayoutConditions& lc) {
  CopyHeldFields(OldAutoCalc().H, lc.AutoCalcHanH);
  lc.AutoCalcHanH.Yobi1 = 0;
}

void ConvOldAutoCalcHanNR(LayoutConditions& lc) {
  // Fields 6 and 7 are not in the old records: field 6 keeps its value
  // unless field 4 switches the rule on, field 7 always keeps it.
  CopyHeldFields(OldAutoCalc().N, lc.AutoCalcHanN);
  if (lc.AutoCalcHanN.HaridashiCut == 1) lc.AutoCalcHanN.Yobi3 = 0;
  CopyHeldFields(OldAutoCalc().R, lc.AutoCalcHanR);
  if (lc.AutoCalcHanR.HaridashiCut == 1) lc.AutoCalcHanR.Yobi1 = 0;
}

}  // namespace basConvert
