// The records and tables the steel-wale window-core tests start from.
#pragma once

#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace walerecords {

// A complete distributed-load wale record.
inline typHanInf Wale() {
  typHanInf h{};
  h.KH_Td = 100;
  h.KH_Sabishiro = 0;
  h.KH_ln = 1;
  h.KH_l = 3;
  h.KH_ll = h.KH_lr = 0.5f;
  h.KH_LB = 1;
  h.KH_alfa = 30;
  h.AlfaLimit1 = 20;
  h.AlfaLimit2 = 45;
  h.KH_d3 = 300;
  return h;
}

// Wale() with the bracket conditions: share 0 / 100 %, filler 20, AB 400,
// BC 250, two brackets each, weld leg 6, tau factor 1.0, weld length 250.
inline typHanInf Brackets() {
  typHanInf h = Wale();
  h.BR_NB1 = 2;
  h.BR_NB2 = 2;
  h.BR_W[1] = h.BR_W[2] = 20;
  h.BR_AB[1] = h.BR_AB[2] = 400;
  h.BR_BC[1] = h.BR_BC[2] = 250;
  h.BR_Kyokutyou = 6;
  h.BR_TdKeiSuu = 1.0f;
  h.BR_InputYousetsu = 250;
  h.BR_Futanritu[2] = 100;
  return h;
}

// SS400 at 140/80 N/mm2 and two H-sections, 300 x 300 and 400 x 400.
inline basKikaku::KikakuTables TwoHBeams() {
  basKikaku::KikakuTables t;
  t.KozaiSS400Table[1].v = {0, 0, 140, 210};
  t.KozaiSS400Table[2].v = {0, 0, 80, 120};
  t.KoHCount = 2;
  t.KoHTable[1] = {true, {300, 300, 300, 300, 10, 15, 13, 118.4, 93.0, 20200, 6750, 1350, 450}};
  t.KoHTable[2] = {true, {400, 400, 400, 400, 13, 21, 22, 218.7, 172, 66600, 22400, 3330, 1120}};
  return t;
}

}  // namespace walerecords
