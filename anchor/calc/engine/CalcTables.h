// The design-table values the anchor calculation reads: allowable tensile
// coefficients, the spacing of the load-bearing units and the design limits.
// Filled once from the settings files (morlak::TablesFromAncIni) or by hand
// in tests, and handed to every design as a parameter.
#pragma once

#include <array>

#include "anchor/calc/AncRecords.h"

namespace morlak {

struct CalcTables {
  // Allowable tensile coefficients: [standard 0 JGS, 1 AIJ][0 on Tus, 1 on Tys][case].
  std::array<std::array<std::array<float, 3>, 2>, 2> sngKeisu{};
  float ktbMin = 0, ktbMax = 0;  // spacing of the load-bearing units, m
  float smcMin = 0, smcMax = 0;
  AncLimit limit;  // pusrM0 to pusrM3 and the wedge range
};

}  // namespace morlak
