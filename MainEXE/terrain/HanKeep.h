// The reaction-body record the automatic-calculation window puts back when
// it closes: the layout run and the range window's hand-offs change the
// project's working record case by case; closing restores the copy kept
// when the window was opened, unless the record was handed on to the
// reaction-body settings on purpose.
#pragma once

#include <cstdint>

#include "reaction/model/HanRecords.h"

namespace autocalckeep {

struct HanKeep {
  int16_t KeepHan_flag = 0;  // -1: closing keeps the working record
  typHanInf kept{};          // the copy closing restores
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

}  // namespace autocalckeep
