// The brackets that carry the wale pair on the piles: an upper and a lower
// bracket, each of angle members (upper chord AB in tension, vertical member
// BC against the wall, a diagonal in compression with buckling) or a steel
// plate cantilevered from the wall (bending and shear at the wall), and the
// fillet weld of the lower bracket.
//
// Forces kN, lengths mm, moments kN*mm, stresses N/mm2. Arrays [0] upper,
// [1] lower bracket; the record's bracket arrays are [1] upper, [2] lower.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reaction/design/HanDesign.h"
#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace walecalc {

// The shared bracket values: the inputs the conditions window sets, the
// load and weld values (load: W wale weight line load, PD the load P1 from
// the wale weight, PA the load P2 from the anchor, eD/eA the lever arms DB1
// and DB2, TauA the weld's allowable shear stress, then the weld section,
// moment, shear, stresses and required length) and the member results.
struct BracketState {
  // set by the conditions window
  float SigmaSa = 0, TauSa = 0;  // SS400 allowable bending and shear
  float TauA = 0;                // allowable shear of SS400 (shown)
  float NodoAtu = 0;             // weld throat, mm
  std::array<float, 2> Angle{}, AnchorLoad{};
  hancalc::BracketState load;
  // section of each bracket as computed
  std::array<float, 2> SecH{}, SecB{}, Sect{}, SecW{}, SecA{}, SecIx{}, SecIy{};
  // angle members
  std::array<float, 2> ForceV{}, ForceChord{}, ForceDiag{}, SigmaChord{}, SigmaDiag{}, DiagLen{}, Lambda{},
      SigmaCaL{}, SigmaCaS{}, SigmaCa{};
  // false when the angle (0 or 90 degrees), the area or the radius of
  // gyration leaves the member forces or stresses unformed: the bracket
  // then fails its checks
  std::array<bool, 2> AngleFormed{};
  float ChordSigmaSa = 0;
  // plate
  std::array<float, 2> PlateZ{}, PlateA{}, PlateM{}, PlateS{}, PlateSigma{}, PlateTau{};
  std::array<bool, 2> PlateFormed{};
};

// A bracket section: table values or the plate's BC, AB, t (rest 0).
struct BracketSection {
  double H = 0, B = 0, t = 0, A = 0, W = 0, ix = 0, iy = 0;
};

// The allowable compressive stress of the diagonal for slenderness lambda
// and the base value sigmaSa0 (SS400, long term).
float AllowableCompression(float lambda, float sigmaSa0);

// Computes bracket k (0 upper, 1 lower) with the section; wallWeight is the
// wale's unit weight (kg/m).
void CalcBracket(int k, const BracketSection& s, const typHanInf& h, float waleWeight,
                 const basKikaku::KikakuTables& t, int16_t unitFlag, BracketState& b);
// The weld check of the lower bracket with the loads as they stand.
void CheckWeld(const typHanInf& h, BracketState& b);
// Both plate brackets and the weld.
void CheckPlateBrackets(const typHanInf& h, float waleWeight, const basKikaku::KikakuTables& t,
                        int16_t unitFlag, BracketState& b);

// Verdicts (strict: equal fails).
bool ChordOK(const BracketState& b, int k);
bool DiagonalOK(const BracketState& b, int k);
bool PlateBendingOK(const BracketState& b, int k);
bool PlateShearOK(const BracketState& b, int k);

// One section of an angle table checked for both brackets.
struct BracketRow {
  BracketSection sec;
  std::array<float, 2> SigmaChord{}, SigmaDiag{}, SigmaCa{};
  std::array<bool, 2> chordOK{}, diagOK{};
  bool AllOK() const { return chordOK[0] && diagOK[0] && chordOK[1] && diagOK[1]; }
};

// The section values of an angle-table row (area in mm2, radii in mm).
BracketSection AngleSection(const basKikaku::typKoYamagataRow& row);
// The search over the table of the tab (0 equal legs, else unequal legs):
// every marked row, both brackets with the same section, listed when it
// passes or when outShown. The state then holds the last section checked
// and the weld is checked once.
std::vector<BracketRow> ListBracketSections(int tab, bool outShown, const typHanInf& h, float waleWeight,
                                            const basKikaku::KikakuTables& t, int16_t unitFlag,
                                            BracketState& b);

// The member-thickness rule of the two-sided weld of angle brackets.
bool IsThicknessEnough(const typHanInf& h, const BracketState& b);

}  // namespace walecalc
