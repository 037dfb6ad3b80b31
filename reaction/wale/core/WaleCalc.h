// The design check of the steel wale of retaining-wall anchors: a pair of
// H-beams or channels, the upper and the lower wale, on which the anchor
// heads bear. The horizontal component of Td is shared by the two members in
// proportion to the eccentric distances n and m and bends each about x; the
// vertical component is carried by the lower member alone (about y).
//
// Every marked section of the chosen table is checked; the user picks one.
// Units follow the unit flag: SI kN, kN/m, kN*m, N/mm2, section moduli mm3,
// areas mm2; gravitational tf, tf/m, tf*m, kgf/cm2, cm3, cm2. Spans in m,
// section dimensions in mm.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace walecalc {

// The result record of one section (all Singles, in this order).
struct WaleResult {
  float H = 0, B = 0, t1 = 0, t2 = 0, W = 0;
  float SigmaSa = 0, TauSa = 0;
  float n = 0, m = 0;
  float d2 = 0, d1 = 0, L = 0;
  float Bc = 0, Hc = 0, hwc = 0, Bout = 0, hwc2 = 0, rc = 0, t1c = 0, t2c = 0, FilletArea = 0, Ac = 0;
  float Zx = 0, Zy = 0;
  float Aw = 0, Af = 0;
  float AwCm = 0, AfCm = 0;
  std::array<float, 2> TdComp{};  // 0 Th, 1 Tv
  float wUpper = 0, PUpper = 0;
  std::array<float, 2> MUpper{}, SUpper{};
  float wLower = 0, PLower = 0;
  std::array<float, 2> MLower{}, SLower{};
  std::array<float, 2> SVert{};
  std::array<float, 2> Mxmax{}, Sxmax{};
  float Mymax = 0, Symax = 0;
  float SigmaUpper = 0, SigmaLower = 0;
  float TauUpper = 0, TauxLower = 0, TauyLower = 0;
  friend bool operator==(const WaleResult&, const WaleResult&) = default;
};

// Design moments and shears: 0 upper member about x, 1 lower about x, 2
// lower about y.
struct WaleForces {
  std::array<float, 3> Mmax{}, Smax{};
};

// The OUT verdicts of one section (true = OUT: the stress is not below its
// allowable value).
struct WaleVerdicts {
  bool SigmaUpper = false, TauUpper = false, SigmaLower = false, TauxLower = false, TauyLower = false;
  bool Any() const { return SigmaUpper || TauUpper || SigmaLower || TauxLower || TauyLower; }
};

// One listed section: its record, its verdicts and the nominal size shown
// (0 for channels).
struct WaleRow {
  WaleResult rec;
  WaleVerdicts out;
  float NominalH = 0, NominalB = 0;
  WaleForces forces;  // the design forces it was checked with
};

// A section of the table.
struct WaleSection {
  float NominalH = 0, NominalB = 0, H = 0, B = 0, t1 = 0, t2 = 0, Zx = 0, Zy = 0, W = 0, r = 0;
};

struct Allowables {
  float SigmaSa = 0, TauSa = 0;
  bool set = false;  // false: no allowable stresses for this unit system
};

// The allowable bending and shear stresses of the wale steel (grade and
// long/short term from the record). The steel tables hold N/mm2 only, so in
// gravitational units nothing is set (set = false): the wale is checked in
// SI only.
Allowables WaleAllowables(const typHanInf& h, const basKikaku::KikakuTables& t, int16_t unitFlag);

// Beam formulas of the distributed model (index as in the result record).
float CalcWaleMoment(int index, int spans, float w, float l, float ll, float lr);
float CalcWaleShear(int index, int spans, float w, float l, float ll, float lr);

// The automatic eccentricities: fills d2, d1, L, n, m of r.
void CalcEccentricity(bool channel, float H, float B, float t1, float d3, float alfa, WaleResult& r);

// Loads, moments and shears of the two members (pU weights the upper
// member's share, pL the lower's). Fills the load part of r and the forces.
void CalcWaleLoads(const typHanInf& h, const typHan2Inf& h2, float pU, float pL, int16_t unitFlag,
                   WaleResult& r, WaleForces& f);

// Checks one section; the row's record holds the loads, section values and
// stresses. False when a section value that a stress divides by comes out 0
// or below (the section cannot be checked).
bool CheckWaleSection(const typHanInf& h, const typHan2Inf& h2, const WaleSection& s, const Allowables& a,
                      int16_t unitFlag, WaleRow& row);

// The listing: every marked section of the chosen table in table order,
// failing ones only when outShown. `last` receives the record and forces of
// the last section checked (listed or not). Sections that cannot be checked
// are never listed.
struct WaleListing {
  std::vector<WaleRow> rows;
  WaleResult last;
  WaleForces lastForces;
};
WaleListing ListWaleSections(const typHanInf& h, const typHan2Inf& h2, const basKikaku::KikakuTables& t,
                             const Allowables& a, int16_t unitFlag, bool outShown);

// The sections of the chosen table (H-beams when KH_Kouzai is 0), marked or
// not, with their use flags.
std::vector<std::pair<bool, WaleSection>> WaleSections(const typHanInf& h, const basKikaku::KikakuTables& t);

}  // namespace walecalc
