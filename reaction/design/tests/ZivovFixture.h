// The ZIVOV tables and record of the check's tests: D16 (15.9 mm, 1.986 cm2,
// perimeter 5.0 cm), RC plates of 1000 and 1600 mm, base plates 400 to 800
// mm of 16, 19 and 22 mm, the lower sole plate KS-250; a record with Td 200
// and Tt 60 kN whose 1500 x 300 plate on a 400 x 19 base plate with 8 bars
// passes every check.
#pragma once

#include "reaction/design/HanAuto.h"

namespace hancalc {

inline basKikaku::KikakuTables ZivovTables() {
  basKikaku::KikakuTables t;
  t.KoIkeiTable[3] = {true, "D16", 1.56, 15.9, 1.986, 5.0};
  t.RCPlateTable.resize(3);
  t.RCPlateTable[1].Henchou = 1000;
  t.RCPlateTable[2].Henchou = 1600;
  t.BasePlateTable.resize(6);
  for (int p = 1; p <= 5; ++p) {
    t.BasePlateTable[static_cast<size_t>(p)].Henchou = static_cast<float>(300 + 100 * p);
    t.BasePlateTable[static_cast<size_t>(p)].Atusa = {0, 16, 19, 22};
  }
  t.KabuShikiitaTable.resize(2);
  t.KabuShikiitaTable[1] = {1, "KS-250", 250, 22, 60, 0, 0, ""};
  return t;
}

inline typHanInf ZivovRecord() {
  typHanInf h{};
  typHan2Inf h2{};
  HanInfDataInit(h, h2);
  h.Type_Han = hantype::ZIVOV;
  h.HoseiAnchor = 200;
  h.G_TL = 60;
  h.IsSiji = vb::vbTrue;
  h.Siji = 200;
  h.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  h.Type_SendanOuryoku = 1;
  h.G_Jiban = 1000;
  h.G_Ouryokudo[1][1] = 140;
  h.G_Ouryokudo[2][1] = 80;
  return h;
}

}  // namespace hancalc
