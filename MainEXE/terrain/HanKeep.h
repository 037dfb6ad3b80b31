// The reaction-body and slope-anchor records the automatic-calculation
// window puts back when it closes: the layout run and the range window's
// hand-offs change the project's working reaction-body record case by case,
// and the layout conditions' commit changes the working anchor record for
// the run; closing after a calculation restores the copies kept when the
// window was opened, unless a record was handed on to a settings window or
// the quantities on purpose.
#pragma once

#include <cstdint>
#include <functional>

#include "anchor/calc/AncRecords.h"
#include "reaction/model/HanRecords.h"

namespace autocalckeep {

struct HanKeep {
  int16_t KeepHan_flag = 0;  // -1: closing keeps the working record
  typHanInf kept{};          // the copy closing restores
  int16_t KeepAnc_flag = 0;  // the same for the slope-anchor record
  typANCINF keptAnc{};
};
HanKeep& State();

// Opening the window: the working record is kept as it is, and closing
// keeps it unless a calculation starts.
void KeepHanAtOpening(const typHanInf& working);
// A calculation starts: closing will restore the kept copy.
inline void KeepHanOnCalcStart() { State().KeepHan_flag = 0; }
// Closing: the working record back from the kept copy unless the flag is
// set (then the flag is cleared); the kept copy then equals it.
void KeepHanOnClose(typHanInf& working);

// The same for the slope-anchor record. A record kept on closing first
// takes the layout's own fields (keepFields); the kept copy then equals it.
void KeepAncAtOpening(const typANCINF& working);
inline void KeepAncOnCalcStart() { State().KeepAnc_flag = 0; }
// A case handed on: closing keeps the working record.
inline void KeepAncOnHandOver() { State().KeepAnc_flag = -1; }
void KeepAncOnClose(typANCINF& working, const std::function<void(typANCINF&)>& keepFields);

}  // namespace autocalckeep
