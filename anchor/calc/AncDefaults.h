// Defaults of a new anchor design case and the rules that follow from a case
// record alone (which Pr is in force, whether PFs and fo apply, which
// drilling pair and inclination range are used).
#pragma once

#include <string>

#include "anchor/calc/AncRecords.h"

namespace basAnchor {

// Clears tendon entries first..32: codes 0, texts empty, bond stresses 0 and
// the three head indexes -1. Entries before first are left as they are.
void ClearTendonInfo(std::array<typTENINF, kTendonMax>& tendons, int first);

}  // namespace basAnchor

namespace ancrules {

// The default case a new project gets for its slope and its retaining-wall
// anchors. SuiheiKakudo stays 0 (not the not-entered value).
void DataInit_DefaultData(typANCINF& AncData);

// Pr in force: sngGRest at the unit index for the resistance-addition
// formula, dblPrMinus otherwise; rounded to one decimal.
float GetPr(const typANCINF& a, int unitIndex);
// Writes the field that GetPr reads.
void SetPr(typANCINF& a, float value, int unitIndex);
// True for the resistance-addition formula (intPrCalcType 0).
bool IsPrTypePlus(const typANCINF& a);
// "抵抗加算" / "滑動減算".
std::string PrKindLabel(const typANCINF& a);
// "(" label ")" when intPrCalcType is 1 or isEnable; empty otherwise.
std::string GetStringPr(const typANCINF& a, bool isEnable = false);
// Name of the slope-stability method; empty for an unknown code.
std::string GetStringAnteiCalc(const typANCINF& a);
// The name of slope-stability method 0, 1 or 2; empty for any other.
std::string AnteiCalcName(int16_t method);

// The restraint length range of the wedge anchor that AncLimit carries:
// always 1.0 to 3.0 m, no recalculation, no references.
typM2l KusabiRestraintRange();

bool isEnabledPFs(const typANCINF& a);
bool isEnabledFo(const typANCINF& a);

struct DrillingPair {
  int16_t type;      // 0 registered per tendon, 1 fixed
  int16_t diameter;  // mm, for type 1
};
// autoOrReport: the main program runs an automatic layout or asks for a report.
// Inline: every candidate's anchor body length reads it.
inline DrillingPair DrillingInForce(const typANCINF& a, bool autoOrReport) {
  if (autoOrReport) return {a.intASakukouType, a.intASakukou};
  if (a.bytExtType != 0) return {a.intHSakukouType, a.intHSakukou};
  return {a.intGSakukouType, a.intGSakukou};
}

struct IncRange {
  float low;
  float upp;
  float step;
  bool firstOnly;  // IsFixTd: only the first angle is calculated
};
IncRange InclinationRange(const typANCINF& a);

}  // namespace ancrules
