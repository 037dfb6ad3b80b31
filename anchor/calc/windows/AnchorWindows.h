// The members of clsAnchor that open windows: the settings window and the
// calculation with its result dialog. They take the facade and work on the
// one component state, as the facade's other members do.
#pragma once

#include <cstdint>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/selection/CDataCheck.h"

class QWidget;

namespace ancwindows {

// Lets the settings window run the retaining-wall calculation with the
// result dialog. Safe to call more than once.
void Install();

// Shows the settings window over the owner rectangle (twips). On success
// *IsOK is true and the edited case is returned together with the
// selection, the search conditions and the quantity record; otherwise the
// case passed in comes back and the working record is restored from it.
typANCINF DataSetting(clsAnchor& anchor, const typANCINF& tempAncData, int16_t& tmpSelectAncNumType,
                      int16_t& tmpSelectType, CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
                      int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight, int32_t ownerWidth,
                      int16_t TeityakuMethod = 0, int16_t LiftoffHead = 0, int16_t FixHead = 0,
                      bool* IsOK = nullptr, QWidget* owner = nullptr);

// The calculation with its result dialog; the quantity record of the
// handed-over or chosen anchor comes back in SuuryouJyouken.
void ExecCalc(clsAnchor& anchor, const typANCINF& tempAncData, int16_t tmpSelectAncNumType,
              int16_t tmpSelectType, const CDataCheck& tmpDataCheckMK, typ_Anc& SuuryouJyouken,
              QWidget* owner = nullptr);

// The condition table of the method search on a connection of its own to
// the database folder's dbAncKensaku.mdb (the main window's menu command).
void mnuJyoukenTable(clsAnchor& anchor, QWidget* owner = nullptr);

// Runs the result dialog over the working case (loads, shows unless there
// is no result).
void RunResultDialog(QWidget* owner);

}  // namespace ancwindows
