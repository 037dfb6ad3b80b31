// Limit-state verification of a slope-frame beam (cast-in-place or sprayed
// frame designed by the limit-state method of the slope-frame guideline):
// for every usable bar size of the range, in increasing order, the smallest
// even number of main bars that fits and passes bending capacity, shear
// capacity, diagonal compression, crack width and shear cracking; with the
// stirrup spacing and the lap length. Each bar size tried is one candidate
// of the result tree.
//
// Every computed value is rounded through the number format of its quantity
// (written and read back) and used rounded from then on; ratios are rounded
// up to two decimals, and a ratio of 1.00 passes.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/VandraApi.h"
#include "reaction/design/HanDesign.h"
#include "reaction/limitstate/CResSeinou.h"
#include "reaction/model/DataDanmen.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace basCalcSeinou {

class CandidateTable;

// What one verification reads. Max holds the governing forces that
// SetMaxResults gathered just before (BeamMmax, BeamSmax, GoverningMmax,
// GoverningSmax); HakonukiKei is the anchor box-out diameter D1, mm.
struct SeinouInput {
  const typHanInf& HanInf;
  const hancalc::DesignValues& Max;
  float HakonukiKei;
  const basKikaku::KikakuTables& Tables;
  const CDataDanmenCommon& DanmenCommon;
  const CDataTekkinRange& TekkinRange;
  const CDataStirrupRange& StirrupRange;
  const CDataSeinouKeisuu& SeinouKeisuu;
  bool IsAutoCalc;  // an automatic design: stop at the first passing size
  // Where an automatic design keeps the force-free values of its candidates
  // for the next ones (none: worked out for this design alone).
  CandidateTable* Candidates = nullptr;
  // The unit system of Max (1 SI, 0 gravitational: tf.m and tf). The check
  // itself works in kN and N/mm2 only.
  int16_t UnitFlag = 1;
};

// The inputs of a verification from the design state of the reinforcement
// design (its section objects, box-out diameter and automatic flag).
SeinouInput InputFromDesign(const typHanInf& h, const hancalc::DesignState& st, const CDataSeinouKeisuu& k,
                            const basKikaku::KikakuTables& t);

// ReCheck 0: a search run (one new candidate per usable size); otherwise a
// re-check of the candidates already in res (a count of 0 is searched
// again). HanOK of autoResult gets the verdict; the other fields are
// written only when an automatic run finds a passing size. An automatic
// search adds to res only the candidate it chose, with every value of its
// check: the sizes and counts it passed over are read by no one (the result
// screen verifies its beam anew).
VANDRA_API void CalcSeinou(int16_t ReCheck, const SeinouInput& in, CResSeinou& res,
                           hancalc::AutoDesignResultRec& autoResult);

// The candidate at ItemNo (from 1) with the bar count stored in it; its
// verdict. Called by CalcSeinou after it has set the candidate's bars,
// placement width, cover, stirrups and the design forces.
VANDRA_API bool CheckSeinouItem(int16_t ItemNo, const SeinouInput& in, CResSeinou& res);

// Which beam the verification takes (0 longitudinal, 1 transverse).
VANDRA_API int16_t GetBeamIndex(const typHanInf& h);
// Placement width of the bars of bar-table row SizeIndex in the beam.
VANDRA_API float GetHaitiLen(int16_t BeamIndex, int16_t SizeIndex, const typHanInf& h,
                             const basKikaku::KikakuTables& t);
// Overall verdict of a candidate from the verdicts of its checks.
VANDRA_API bool GetSougouHantei(const CResSeinouItem& Item, bool stirrupsSelected);

// Coefficient k4 of the allowable crack width wa = k4 c for the
// environments 0 to 2 (0 otherwise), and the note on it for 0 to 3.
VANDRA_API float GetK4(int16_t TypeWa);
VANDRA_API std::string GetWaBikou(int16_t TypeWa);
// x rounded down to a multiple of unit when x is greater than unit.
VANDRA_API double RoundDownToUnit(double x, double unit);

}  // namespace basCalcSeinou
