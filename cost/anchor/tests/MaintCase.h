// The maintenance case of the tests: the conditions of a maintenance
// estimate worked by hand in EstyIjikanriTest.cpp.
#pragma once

#include <vector>

#include "cost/anchor/CostRecords.h"
#include "cost/output/CondChoice.h"

namespace costcase {

// One or two steps of 40 anchors spaced 2 m, design force 500 kN, wedge
// heads; lift-off by rate (10 %, twice) with a jig of 3,000 yen for wedge
// heads, re-tensioning by number (5 per 100 m over 2 rows, once) with nut
// anchorage rates.
struct MaintCase {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  explicit MaintCase(int steps = 1) : anc(static_cast<size_t>(steps) + 1) { Set(choice, comm, anc, steps); }
  static void Set(typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc, int steps) {
    comm.bytBroadKind = 2;
    comm.bytSI = 1;
    comm.bytUnit = 0;
    comm.intStepNumAnc = static_cast<int16_t>(steps);
    comm.intStepNumFrame = 2;  // the construction rows of the count mode
    comm.Td = 500;
    comm.LiftoffTeityakuType = 0;
    comm.FixingTeityakuType = 1;
    comm.AnchorHead = 0;
    choice.LiftoffCalcType = 0;
    choice.LiftoffRitu = 10;
    choice.LiftoffCount = 2;
    choice.FixCalcType = 1;
    choice.FixHonsu = 5;
    choice.SekouEntyou = 100;
    choice.FixCount = 1;
    choice.IsLiftoffZairyou = -1;
    choice.LiftoffZairyoumei = "テンションジャッキ治具";
    choice.LiftoffZairyouTanka = 3000;
    choice.Liftoffkusabi = -1;
    for (int i = 1; i <= steps; ++i) {
      typCOND_ANC& a = anc[static_cast<size_t>(i)];
      a.usrComm.sglAncNum = 40;
      a.usrComm.sglHorzSpace = 2;
    }
  }
};


}  // namespace costcase
