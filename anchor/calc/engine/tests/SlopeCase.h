// The realistic slope case of the whole-design test and the benchmark:
// Pr 300 kN/m (resistance addition, Fellenius), slip surface 25 degrees,
// tan(phi) 0.5, 2 rows at 2.5 m, inclination 10 to 45 in steps of 5, both
// steel types of method (1, 1) with tau_ba 0.8, ground tau 0.5 N/mm2, Fs 2.5.
#pragma once

#include "anchor/calc/AncRecords.h"

namespace enginetest {

inline typANCINF SlopeCase(float pr = 300) {
  typANCINF a;
  a.bytExtType = 0;
  a.bytAssType = 0;       // JGS
  a.bytTensType = 1;      // permanent: 0.60 Tus, 0.75 Tys
  a.sngGRest = {0, pr};
  a.sngGrade = 25;
  a.sngAngFri = 0.5f;
  a.bytCalType = 1;
  a.bytEffPul = 1;
  a.bytEffClamp = 1;
  a.sngPSafetyFac = 1.2f;
  a.sngGHInterval = 2.5f;
  a.intGPlateNum = 2;
  a.sngGIncLow = 10;
  a.sngGIncUpp = 45;
  a.sngGIncInt = 5;
  a.intTendonNum = 2;
  for (int16_t s = 0; s < 2; ++s) {
    auto& t = a.usrTENDON[static_cast<size_t>(s)];
    t.intCode = 1;
    t.intMeCode = 1;
    t.intStaNo = s;
    t.sngStrsAdh = {8.0f, 0.8f};
  }
  a.usrCond[1].sngResFri = 0.5f;
  a.usrCond[0].sngDSafetyFac = 2.5f;
  a.usrCond[0].sngRndUnit = 0.5f;
  a.usrCond[1].sngRndUnit = 0.5f;
  return a;
}

}  // namespace enginetest
