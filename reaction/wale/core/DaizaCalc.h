// The steel pedestal that seats the anchor head on the wale pair (a simple
// beam between the upper member, A, and the lower, B, loaded by the
// horizontal component P of the anchor force at distance a from A), its
// bearing plate under three plate models, and the dimension calculator that
// proposes the pedestal's heights from the geometry of the inclined anchor.
// Lengths mm in SI (cm in gravitational units), forces kN (tf).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "reaction/model/HanRecords.h"

namespace walecalc {

// The pedestal results the report reads; a value a run does not write keeps
// the one of an earlier run.
struct DaizaResults {
  // The moment is held in 64 bits: the boxes allow spans and forces whose
  // moment exceeds a 32-bit value.
  int64_t M = 0;
  float RA = 0, RB = 0, h1Min = 0, h2Min = 0, h3Min = 0;
  float X = 0, uMin1 = 0, ShearLen1 = 0, ShearLen2 = 0, t2Shear = 0, HalfG = 0, uMin2 = 0, bNet = 0;
  double PlateM = 0;
  float t2Bend = 0;
  float q = 0, qLen = 0, PM = 0, PS = 0, PZ = 0, PA = 0, PSigma = 0, PTau = 0, t2Min = 0;
  // false when the plate section came out 0 (the stresses could not be formed)
  bool PStressFormed = false;
};

// The inputs from outside the record.
struct DaizaLoads {
  double P = 0;      // horizontal component of Td as its four-decimal fixed-point value
  float SigmaA = 0;  // allowable bending stress
  float TauA = 0;    // allowable shear stress
  int16_t unitFlag = 1;
};

// The three least-height captions.
struct DaizaHeightCaptions {
  std::string h1, h2, h3;
};
// Computes the pedestal values; nothing (nullopt) when a, b or t1 is not
// above 0, the results and captions then keep what they held.
std::optional<DaizaHeightCaptions> CalcDaizaHeight(const typHanInf& h, const DaizaLoads& in, DaizaResults& r);

// What the plate computation shows.
struct PlateView {
  std::string xText;      // the X display (model 0)
  std::string uCaption;   // requirement caption of the plate side
  std::string t2Caption;  // requirement caption of the plate thickness
  bool messageShown = false;  // "X≦0より、…" (model 0)
  std::optional<bool> boxesEnabled;  // plate boxes enabled / disabled; unset: unchanged
};
// The window's own values of the model-0 check (X is never cleared).
struct PlateWindowValues {
  float X = 0;
  float uMin = -1e38f, t2Min = -1e38f;
  bool xSet = false;
};
// Computes the bearing plate of the model KD_CalcType; nullopt for a model
// other than 0 to 2.
std::optional<PlateView> CalcShiatuPlate(const typHanInf& h, const DaizaLoads& in, DaizaResults& r,
                                         PlateWindowValues& w);

// 0 when the input is complete enough to be checked, else the message code
// 1 (missing), 2 (cannot be computed) or 3 (wrong input).
int CheckDaizaInput(const typHanInf& h, const PlateWindowValues& w);
std::string DaizaInputMessage(int code);
// The unmet conditions, one line each (empty when all are met).
std::string CollectUnmetConditions(const typHanInf& h, const DaizaResults& r);
// The question that lists them.
std::string UnmetConditionsQuestion(const std::string& lines);

// The dimension calculator. choice 0 rounds to whole millimetres, 1 to 0.1.
struct DaizaSize {
  float a = 0, h1 = 0, h2 = 0, h3 = 0;
};
// nullopt when an input is 0 or not entered, or a lies beyond a 16-bit
// whole number.
std::optional<DaizaSize> CalcDaizaSize(float G1, float G2, float E1, float E2, float D, float n, float m,
                                       float alfa, int16_t choice);

}  // namespace walecalc
