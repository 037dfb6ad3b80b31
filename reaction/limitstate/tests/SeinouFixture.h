// A sprayed frame beam for the limit-state tests: b 300, h 300, d 240 mm,
// bars placed over L = 220 mm beside a box-out of D1 = 100 mm with 25 mm
// clear spacing; mortar f'ck 18 (Ec 22), SD345 bars (Es 200) and stirrups
// (2 legs of D10, 100 to 300 mm in steps of 25), crack coefficients k1 1.0,
// k2 0.9, ε'csd 150, ordinary environment, σa 120; the guideline's safety
// factors. Governing forces M 9.00 kN.m and V 48.00 kN.
#pragma once

#include "reaction/limitstate/SeinouCandidates.h"
#include "reaction/limitstate/basCalcSeinou.h"

namespace lstest {

inline basKikaku::KikakuTables BarTables() {
  basKikaku::KikakuTables t;
  const struct {
    const char* name;
    double phi, as;
  } bars[] = {{"D10", 9.53, 0.7133}, {"D13", 12.7, 1.267},  {"D16", 15.9, 1.986},  {"D19", 19.1, 2.865},
              {"D22", 22.2, 3.871},  {"D25", 25.4, 5.067},  {"D29", 28.6, 6.424},  {"D32", 31.8, 7.942},
              {"D35", 34.9, 9.566},  {"D38", 38.1, 11.4},   {"D41", 41.3, 13.4},   {"D51", 50.8, 20.27}};
  for (size_t i = 0; i < 12; ++i) t.KoIkeiTable[i + 1] = {true, bars[i].name, 0, bars[i].phi, bars[i].as, 0};
  return t;
}

inline void GuidelineFactors(CDataGammaKeisuu& g) {
  g.SetGammaC(1, 1.3f);
  g.SetGammaC(2, 1.0f);
  g.SetGammaS(1, 1.0f);
  g.SetGammaS(2, 1.0f);
  g.SetGammab(1, 1.15f);
  g.SetGammab(2, 1.3f);
  g.SetGammab(3, 1.1f);
  g.SetGammab(4, 1.3f);
  g.SetGammab(5, 1.0f);
  g.SetGammaa(1, 1.0f);
  g.SetGammaa(2, 1.0f);
  g.SetGammaf(1, 1.2f);
  g.SetGammaf(2, 1.0f);
  g.SetGammai(1, 1.2f);
  g.SetGammai(2, 1.0f);
}

struct Beam {
  typHanInf h{};
  hancalc::DesignValues max;
  basKikaku::KikakuTables tables = BarTables();
  CDataDanmenCommon common;
  CDataTekkinRange range;
  CDataStirrupRange stirrup;
  CDataSeinouKeisuu k;
  float D1 = 100;
  bool autoCalc = false;
  CResSeinou res;
  hancalc::AutoDesignResultRec autoResult;
  basCalcSeinou::CandidateTable* candidates = nullptr;  // kept across automatic runs
  int16_t unitFlag = 1;  // of the governing forces in max

  Beam() {
    h.Type_Han = 1;
    h.WakuCalcType = 0;
    h.Type_Danmen = 0;
    h.Buntan = 0;
    h.Type_CalcHaitiLen = 0;
    for (int j = 1; j <= 2; ++j) {
      h.DanmenKeijou[1][j] = 300;
      h.DanmenKeijou[2][j] = 300;
      h.DanmenKeijou[3][j] = 240;
      h.HaitiLenKeijyou[1][j] = 220;
      h.HaitiLenKeijyou[2][j] = 60;
    }
    max.BeamMmax = {9.0f, 7.5f};
    max.BeamSmax = {48.0f, 40.0f};
    max.GoverningMmax = 9.0f;
    max.GoverningSmax = 48.0f;
    common.SuiheiAki = 25;
    common.StirrupMarume = 25;
    common.MinKaburi = 30;
    range.IndexMin = 2;
    range.IndexMax = 2;
    range.MaxNum = vb::kNotEnteredInt;
    stirrup.IsSelect = vb::vbTrue;
    stirrup.IndexTekkin = 1;
    stirrup.num = 2;
    stirrup.MinLen = 100;
    stirrup.MaxLen = 300;
    k.fck = 18;
    k.Ec = 22;
    k.Tekkin = "SD345";
    k.fyk = 345;
    k.Es = 200;
    k.Stirrup = "SD345";
    k.fwyk = 345;
    k.k1 = 1.0f;
    k.k2 = 0.9f;
    k.Ecsd = 150;
    k.TypeWa = 0;
    k.Sigmaa = 120;
    GuidelineFactors(*k.GammaKeisuu);
  }

  basCalcSeinou::SeinouInput Input() const {
    basCalcSeinou::SeinouInput in{h, max, D1, tables, common, range, stirrup, k, autoCalc, candidates};
    in.UnitFlag = unitFlag;
    return in;
  }
  void Run(int16_t reCheck = 0) { basCalcSeinou::CalcSeinou(reCheck, Input(), res, autoResult); }
  CResSeinouItem& Item(int16_t i) { return *res.ResSeinouList->item(i); }
};

}  // namespace lstest
