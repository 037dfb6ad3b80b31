// Tables, records and design state shared by the allowable-stress design
// tests.
#pragma once

#include "reaction/design/HanDesign.h"

namespace designtest {

using namespace hancalc;

// Bars D10 to D19 of JIS G 3112 (rows 1 to 4) and SS400 at 140/80 N/mm2.
inline basKikaku::KikakuTables Tables() {
  basKikaku::KikakuTables t;
  const struct {
    const char* name;
    double phi, as, u;
  } bars[] = {{"D10", 9.53, 0.7133, 3.0}, {"D13", 12.7, 1.267, 4.0}, {"D16", 15.9, 1.986, 5.0}, {"D19", 19.1, 2.865, 6.0}};
  for (size_t i = 0; i < 4; ++i) t.KoIkeiTable[i + 1] = {true, bars[i].name, 0, bars[i].phi, bars[i].as, bars[i].u};
  t.KozaiSS400Table[1].v = {0, 0, 140, 210};
  t.KozaiSS400Table[2].v = {0, 0, 80, 120};
  return t;
}

// SI, allowable stresses of σck 24: σca 8, τca 0.39, τpa 0.9, τoa 1.6, σsa 180.
inline typHanInf BaseRecord(int16_t type) {
  typHanInf h{};
  typHan2Inf h2{};
  HanInfDataInit(h, h2);
  h.Type_Han = type;
  h.WakuCalcType = 1;
  h.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  h.IsSiji = vb::vbTrue;
  h.Siji = 0;
  return h;
}

inline DesignState State() {
  DesignState st;
  st.UnitFlag = 1;
  st.CurDanmenCommon->MinKaburi = 40;
  st.CurDanmenCommon->SuiheiAki = 25;
  st.CurDanmenCommon->StirrupMarume = 10;
  st.CurTekkinRange->IndexMin = 2;
  st.CurTekkinRange->IndexMax = 4;
  *st.CurStirrupRange = CDataStirrupRange{};
  st.CurStirrupRange->IsSelect = vb::vbTrue;
  st.CurStirrupRange->IndexTekkin = 1;
  st.CurStirrupRange->num = 2;
  st.CurStirrupRange->MinLen = 100;
  st.CurStirrupRange->MaxLen = 300;
  return st;
}

inline void Shape(typHanInf& h, int beam, float n, float l, float la, float lb) {
  h.WakuKeijou[1][beam] = n;
  h.WakuKeijou[2][beam] = l;
  h.WakuKeijou[3][beam] = la;
  h.WakuKeijou[4][beam] = lb;
}

// b, h and d of beam i (mm).
inline void Section(typHanInf& h, int beam, float b, float hh, float d) {
  h.DanmenKeijou[1][beam] = b;
  h.DanmenKeijou[2][beam] = hh;
  h.DanmenKeijou[3][beam] = d;
}

// A frame with its own section per beam, and the section objects, that
// passes every input check.
struct CheckedFrame {
  typHanInf h = BaseRecord(hantype::Genba);
  CDataDanmenCommon common;
  CDataTekkinRange range;
  CDataStirrupRange stirrup;

  CheckedFrame() {
    h.SekkeiAnchor = 200;
    Shape(h, 1, 2, 2, 0.5f, 0.5f);
    Shape(h, 2, 2, 2, 0.5f, 0.5f);
    h.WakuKeijou[5][1] = h.WakuKeijou[5][2] = 5;
    h.Type_Danmen = 1;
    for (int b = 1; b <= 2; ++b) {
      h.DanmenKeijou[1][b] = 400;
      h.DanmenKeijou[2][b] = 400;
      h.DanmenKeijou[3][b] = 340;
      h.DanmenKeijou[4][b] = 60;
      h.HaitiLenKeijyou[1][b] = 280;
    }
    h.Jiban = 5;
    h.HariDan = 2.5f;
    h.Shiatsu[1][2] = 200;
    h.Shiatsu[1][3] = 90;
    common.MinKaburi = 40;
    common.SuiheiAki = 25;
    common.StirrupMarume = 10;
    range.IndexMin = 1;
    range.IndexMax = 4;
    stirrup.IsSelect = vb::vbFalse;
  }
};

}  // namespace designtest
