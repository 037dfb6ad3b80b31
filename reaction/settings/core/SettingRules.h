// The rules of the reaction-body settings window that need no window: type
// groups, the tabs a type shows, the leave checks, what leaving stores, the
// cushion-frame type of the cost viewers and the subgrade-reaction
// calculator.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"

namespace hansetting {

// Tabs of the settings window.
enum Tab : int {
  kTabType = 0,
  kTabModelFrame = 1,
  kTabModelPlate = 2,
  kTabLoadFrame = 3,
  kTabLoadPlate = 4,
  kTabLoadElastic = 5,
  kTabMoment = 6,
  kTabAllowable = 7,
  kTabMaterials = 8,
  kTabCracks = 9,
  kTabBearing = 10,
  kTabZivov = 11,
  kTabBackfill = 12,
  kTabCount = 13,
};
using TabSet = std::array<bool, kTabCount>;

// 0 cast-in-place (0 to 5, 24), 1 concrete products, 2 steel and FRP
// products (and any other value).
int16_t GetTypeGroup(int16_t type);
// The group's last type becomes `type`; groups still at -32768 get their
// defaults 0, 8 and 21.
void RememberGroupType(std::array<int16_t, 3>& last, int16_t type);
// Withdrawn products (9, 10, 11, 13, 14) cannot be chosen.
bool IsTypeSelectable(int16_t type);

// The load tab of a model: 3, 4 or 5; -1 for types without one.
int LoadTab(int16_t type, int16_t kouzou);
// The tabs shown for a type, design method and structural model (type 24
// always shows the model of anchors as supports).
TabSet VisibleTabs(int16_t type, int16_t wakuCalcType, int16_t kouzou);

// The plate sizes of the user's backfill prices: each entered size at least
// as large as every entered one to its left; blanks anywhere.
bool CheckUragomeSizeOrder(const VbCollection& sizes);
// The first failing leave check's message ("" when all pass). elasticChecks
// false skips the K and E checks (type 24).
std::string LeaveCheckMessage(const typHanInf& h, const typHan2Inf& h2, const CDataUragome& u);
// What a passing leave stores into the record: the bearing check's
// concrete strength, and the beam-width formula after a change of type.
void StoreOnLeave(typHanInf& h, const CDataSeinouKeisuu& s, int16_t typeAtOpen);

// The safety factors of the settings window's grid (7 columns, 5 rows; row 5
// the serviceability state), in the order they are shown: γc 1 and 2, γs 1,
// γb 1 to 5, γa, γf and γi 1 and 2 (γs 2 is not shown there).
struct FactorCell {
  int col, row;
  char field;  // 'C', 'S', 'b', 'a', 'f', 'i'
  int16_t index;
};
const std::array<FactorCell, 14>& SafetyFactorCells();
float SafetyFactor(const CDataGammaKeisuu& k, const FactorCell& c);
// An edited cell stores its factor: column 1 γc, 2 γs(1), 3 and 4 γb(row),
// 5 γa, 6 γf, 7 γi, index 2 on row 5 and 1 above. Other cells store nothing.
void SetSafetyFactorAt(CDataGammaKeisuu& k, int col, int row, float v);

// Cushion-frame type for the cost part's backfill viewers: 0 cross, 1
// semi-square, 2 square, -1 none.
int16_t GetZabutonType(const typHanInf& h, const typHan2Inf& h2);

// The portal link opens only web addresses.
bool IsWebAddress(const std::string& address);

// The subgrade-reaction calculator: Bv = sqrt(Av), Kvo = alpha Eo / 0.3
// (10^4 kN/m3), K = Kvo (Bv / 0.3)^(-3/4); a value whose box is empty or 0
// gives 0 results downstream.
struct SubgradeInputs {
  double Av = 0, Eo = 0, Alfa = 0;
  bool AvEntered = false, EoEntered = false, AlfaEntered = false;
};
struct SubgradeResult {
  double Bv = 0, Kvo = 0, K = 0;
};
SubgradeResult CalcSubgrade(const SubgradeInputs& in);
// "" when K lies within 0.1 to 9999.9, else the range message.
std::string SubgradeRangeMessage(double K);

// The ground-bearing line of the condition forms and its verdict ("OK",
// "OUT" or ""). q and qa are in the component's unit system, named by unit
// ("(kN/m2)" or "(tf/m2)").
struct BearingLine {
  std::string text;
  std::string verdict;
};
BearingLine JibanshijiLine(const typHanInf& h, const std::string& unit);

// Frame length: ln l + la + lb (anchors as supports), la + lb otherwise.
float FrameLength(int16_t kouzou, float ln, float l, float la, float lb);

}  // namespace hansetting
