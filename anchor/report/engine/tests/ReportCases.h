// What the report tests share: a catalogue whose every method can design a
// case, and the row of a designed case the report is printed for.
#pragma once

#include <memory>
#include <vector>

#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/designdata/catalogue/basDB_TENDON.h"
#include "anchor/designdata/catalogue/basDB_TMST.h"

namespace reporttest {

// The delivered catalogue (already loaded) in memory. It holds placeholders
// for the bearing body of SSL-M and SSL-P (area 1 mm2, length 90): with them
// no row of those routes can be designed, so the bodies get an area and a
// length in metres. False when the catalogue cannot be read.
inline bool UseDesigningCatalogue() {
  std::vector<basCal::typTMSTREC> methods;
  std::vector<basCal::typTENDONREC> tendons;
  if (!basDB_TMST::ReadAllTmst(methods) || !basDB_TENDON::ReadAllTendons(tendons)) return false;
  for (auto& t : tendons)
    if (t.Key.intTdCode == 1 && (t.Key.intTdMeCode == 15 || t.Key.intTdMeCode == 16)) {
      t.sngTdSslF = 20000.0f + 5000.0f * t.Key.intTdNum;
      t.sngTdSslShiatutai = t.sngTdSslShiatutai / 100;
    }
  morlak::UseCatalogue(std::make_unique<basCal::MemoryCatalogue>(std::move(methods), std::move(tendons)));
  return basCal::g.catalogue != nullptr;
}

// The displayed number of the first result row with a tendon and an anchor
// body length, or 0.
inline int16_t FirstDesignedRow() {
  const auto& rows = basCal::g.usrCalRow;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].intStatus != -1 && rows[i].usrLa.sngLaDec > 0 && rows[i].usrForce.sngTd > 0)
      return static_cast<int16_t>(i + 1);
  return 0;
}

}  // namespace reporttest
