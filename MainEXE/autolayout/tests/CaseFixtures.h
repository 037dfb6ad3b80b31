// Layout cases for the cost tests, worked by hand in the tests that use
// them.
#pragma once

#include <memory>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "cost/output/CondChoice.h"

namespace autolayout::testcases {

// Three rows, the top two in slope range 1 and the bottom one in range 2;
// range 0 is not used.
inline LayoutCase ThreeRows() {
  LayoutCase c;
  c.hasResult = true;
  c.hasQuantity = true;
  typ_Anc& a = c.quantity;
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Int_StepNumAnc = 3;
  a.Sgl_HorzSpace = 2.5f;
  a.Sgl_FixL = 4.5f;
  a.TDCODENUM = 1;
  a.TDMECODENUM = 16;
  a.TDSTCODE = 1;
  a.Int_Stdd1 = 2;
  a.Int_Stdd2 = 3;
  a.TeityakuType = 3;
  c.kekka.Kankaku = 2.5f;
  c.kekka.Kettei_La = 5.0f;
  c.kekka.AshibaArea = 10.0;
  c.rangeRowCount.fill(-1);
  c.rangeRowCount[1] = 2;
  c.rangeRowCount[2] = 1;
  const double free[3] = {6.5, 7.0, 7.5};
  for (int i = 0; i < 3; ++i) {
    CaseRow r;
    r.freeLen = free[i];
    r.soil[2] = 1.0625;  // 1062.5 mm: the even millimetre 1062
    r.soil[3] = 1.1875;  // 1187.5 mm: 1188
    r.soil[8] = 2.0 + i;
    r.soil[11] = 0.35;   // reaction-body allowance
    c.rows.push_back(r);
  }
  return c;
}


// ThreeRows with cast-in-place frames chosen: range 1 (two rows) a
// 300 x 300 beam with 0.5 m overhangs above and below, range 2 (one row) a
// 400 x 400 beam with 0.6 m above and 0.4 m below; spans b = 2.0 m along
// and a = 2.5 m across the slope, four beam spans per 10 m.
inline LayoutCase FrameCase() {
  LayoutCase c = ThreeRows();
  auto hani = std::make_shared<HaniKekkaSet>();
  for (typHanHaniKekka& k : *hani) {
    k.Spacing = {2.0, 2.5};
    k.HanSpanCount = 4;
    k.RangeCount = 2;
  }
  typHanHaniKekka& r1 = (*hani)[1];
  r1.Length1 = 0.5;
  r1.Length2 = 0.5;
  r1.LeftOverhang = 0.25;
  r1.RightOverhang = 0.75;
  r1.BodyWidth = 300;
  r1.BodyHeight = 300;
  r1.UncoveredArea = 35.004;
  typHanHaniKekka& r2 = (*hani)[2];
  r2.Length1 = 0.6;
  r2.Length2 = 0.4;
  r2.BodyWidth = 400;
  r2.BodyHeight = 400;
  r2.UncoveredArea = 12.345;
  c.hani = hani;
  c.han.Size1 = 2.0f;
  c.han.IsFit = true;
  return c;
}

// Two rows priced from the delivered cost files, the top one in slope
// range 1 and the bottom one in range 2, with FrameCase's reaction bodies.
// Each row is the small step of the anchor-work estimate tests
// (EstyAncTest.cpp, worked there by hand): PC strand anchor E5-1, 300 kN,
// drill diameter 135 mm, 4 m in sand (class 3) and 6 m in gravel (class
// 5), 0.3 m frame, 4 m anchorage, 1 m extra tendon, 10 / 2 m = 5 anchors
// over two construction rows: 749,833 yen a row. Wedge heads.
inline LayoutCase PricedRows() {
  LayoutCase c = FrameCase();
  c.quantity = typ_Anc{};
  typ_Anc& a = c.quantity;
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Int_StepNumAnc = 2;
  a.Sgl_HorzSpace = 2.0f;
  a.TDCODENUM = 1;
  a.TDMECODENUM = 1;
  a.Int_Stdd1 = 1;
  a.Int_Stdd2 = 1;
  a.Int_DigFAI = 135;
  a.Sgl_RestL = 1000;  // mm
  c.kekka.Kankaku = 2.0f;
  c.kekka.Kettei_La = 4.0f;
  c.kekka.AshibaArea = 0;
  c.rangeRowCount.fill(-1);
  c.rangeRowCount[1] = 1;
  c.rangeRowCount[2] = 1;
  c.rows.clear();
  for (int i = 0; i < 2; ++i) {
    CaseRow r;
    r.rangeNo = static_cast<int16_t>(i + 1);
    r.freeLen = 6.3;
    r.soil[3] = 4;
    r.soil[5] = 6;
    r.soil[11] = 0.3;
    c.rows.push_back(r);
  }
  return c;
}

// The maintenance of PricedRows: lift-off tests of 10 % of the anchors,
// twice, with a 3,000 yen jig for wedge heads, no re-tensioning. A row:
// delivered rate (class "400kN未満", wedge) 0.10 days x crew 99,400 (wages
// of EstyIjikanriTest.cpp) = 9,940; jig 3,000; misc 5 % of labour 497; 13,437
// yen an anchor x 10 % x 2 x 5 anchors = 13,437; step misc 1 % 134.37 ->
// 134; 13,571 yen a row.
inline void PricedMaintenance(typCOND_CHOICE& ch) {
  ch.bytDigTypeANC = 0;
  ch.bytAssembleType = 0;
  ch.IsIjikanri = -1;
  ch.LiftoffCalcType = 0;
  ch.LiftoffRitu = 10;
  ch.LiftoffCount = 2;
  ch.FixCalcType = 0;
  ch.FixCount = 0;
  ch.IsLiftoffZairyou = -1;
  ch.LiftoffZairyoumei = "テンションジャッキ治具";
  ch.LiftoffZairyouTanka = 3000;
  ch.Liftoffkusabi = -1;
}

}  // namespace autolayout::testcases
