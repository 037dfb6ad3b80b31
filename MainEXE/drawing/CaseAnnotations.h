// The annotations of a layout case on a CAD sheet: per anchored row the
// dimension lines of its free length, anchorage length and whole length, the
// row numbers from the top, the inclination mark at the top row and the
// leader with the anchor's grade, force and spacing at the bottom row.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/CadSheet.h"
#include "common/geometry/GeoTypes.h"

namespace cadent {

// The three dimension lines of one row: outer end E, end of the free length
// F and tip T; alpha the case's inclination (degrees).
void AddRowDimensions(const CadSheetState& s, CadEntityLists& l, const typZahyou& E, const typZahyou& F,
                      const typZahyou& T, double alpha);

struct CaseAnnotationInput {
  std::span<const typZahyou> heads;     // top to bottom
  std::span<const double> freeLens;     // same order
  double phi = 0;                       // anchor direction, radians below +x
  double La = 0;                        // anchorage length, m
  double K = 0;                         // allowance of the last row processed
  double alpha = 0;                     // degrees
  int16_t slopeFlag = 0;                // 1: the slip surface descends toward +x
  std::string kouzai, method, tendon;   // steel kind, anchor method, tendon
  double td = 0;                        // design anchor force, tf or kN (the sheet's unit)
  double a = 0;                         // horizontal spacing, m
};
// Row numbers, the inclination mark and the leader.
void AddCaseAnnotations(const CadSheetState& s, CadEntityLists& l, const CaseAnnotationInput& in);

}  // namespace cadent
