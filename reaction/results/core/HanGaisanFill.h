// The cost hand-off record of each result screen. Every hand-off starts
// from a cleared record, so nothing of an earlier hand-off (another screen,
// another product) reaches the cost estimate.
#pragma once

#include <cstdint>

#include "reaction/design/GaisanHandOff.h"
#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace hanresults {

class frmResSecCore;

// A frame, block or plate on the allowable-stress screen (tab: the beam
// tab on show, 1 or 2) or a frame on the limit-state screen.
hancalc::GaisanHandOff FrameGaisan(const typHanInf& h, int16_t unitFlag, bool limitState, int tab);
// The size ticked at (col, row) of the precast-product screen.
hancalc::GaisanHandOff NijiGaisan(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t,
                                  const frmResSecCore& screen, int16_t unitFlag, int col, int32_t row);
// The ZIVOV plates as the ZIVOV screen named them.
hancalc::GaisanHandOff ZivovGaisan(const typHanInf& h, const basKikaku::typZivovRow& plate, int16_t unitFlag);

}  // namespace hanresults
