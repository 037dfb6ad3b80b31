// The main program's side of the approximate cost: fills the cost
// component's condition records from a calculated anchor and the project's
// cost choices, and runs the estimate without a window, with the summary
// window, or for its result lines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsAmount.h"
#include "cost/output/CondChoice.h"

class clsEstyCalc;
class clsFrmOut;
namespace hancalc {
class IHanGaisan;
}

namespace bas_Gaisan {

inline constexpr int kListSize = 500;

// The module's records, one of each for the process.
struct State {
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc = std::vector<typCOND_ANC>(kListSize + 1);      // entries 1 .. 500
  std::vector<typCOND_FRAME> frame = std::vector<typCOND_FRAME>(kListSize + 1);  // entries 1 .. 500
  // The calculated-anchor buffer (entries 0 .. 500), refilled by the anchor
  // calculation window before each hand-off.
  std::vector<typ_Anc> calcAnc = std::vector<typ_Anc>(kListSize + 1);
  std::unique_ptr<clsEstyCalc> calc;
  std::unique_ptr<clsFrmOut> out;
  typESTY_RESULT resultAnc{}, resultFrame{}, resultIjikanri{};
  std::shared_ptr<clsAmountCol> lines;
  // Set while the program serves the 3-D slope-stability link.
  bool ddeServer = false;
};
State& S();

// The project's cost choices (those of the open project).
typCOND_CHOICE& Choice();

void CreateEstyCalc();
void ReleaseEstyCalc();
// The output object gets the project's cost choices.
void CreateFrmOut();
void ReleaseFrmOut();
// The output object made once at start-up for the reaction-body component
// (handed to clsHanryoku::clsGaisan, kept for the life of the process); each
// of its requests works on the project's cost choices of that moment.
hancalc::IHanGaisan& HanCostObject();

// Fills the records for one anchor and runs the cost. target 0 without
// window, 1 the summary window, 2 the result lines; source 2 the
// calculated-anchor buffer (index 0 .. 500). Returns false, doing nothing,
// for a combination that has no hand-off or an index outside the buffer.
bool SetEstyCondition(int16_t index, uint8_t target, int16_t broadKind, uint8_t source, int16_t unused = 0);

// The common condition of one anchor: step 1, its unit system, its force
// and anchorage (from the record) and the lift-off choices.
void FillComm(const typ_Anc& a, typCOND_COMM& comm, const typCOND_CHOICE& ch);
void StartComm(const typ_Anc& a, const typCOND_CHOICE& ch, typCOND_COMM& comm);
// The estimate without window: anchors into result 0, reaction bodies into
// 1 and, when the choices include it, maintenance into 2 (else not set);
// with problems, what each could not price (clsEstyCalc::DataProblems).
void EstimateAll(clsEstyCalc& calc, const typCOND_CHOICE& ch, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                 std::vector<typCOND_FRAME>& frame, std::array<typESTY_RESULT, 3>& result,
                 std::array<std::string, 3>* problems = nullptr);

// The cost summary window of one automatic-calculation case over the
// conditions built for it (the results window's cost buttons): the cost
// windows get the whole range of the case's anchors and the layout's RSI
// settings, and a fresh output object shows the summary of the kind in
// comm.bytBroadKind. Returns what the summary estimated.
typESTY_RESULT ShowCaseSummary(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc, std::vector<typCOND_FRAME>& frame,
                               int16_t rsiInjectionType, int16_t rsiRepeatPourNum);

// One anchor record into one anchor-condition entry (lengths mm -> m).
void ConvAncToCondAnc(const typ_Anc& a, typCOND_ANC& c, int32_t step, int16_t index, uint8_t source);
void SetCondAncForDDE(const typ_Anc& a, typCOND_ANC& c);

// The code tables: method item code, the two grade values, and the
// strand sub-code (called in this order).
void GetCondAncMethod(const typ_Anc& a, typCOND_ANC& c);
void GetCondAncKind(const typ_Anc& a, typCOND_ANC& c);
void GetCondAncSubCode(typCOND_ANC& c);
// Reaction-body type code (Type_Han + 1) to the cost frame number; -1 unknown.
int16_t GetCondFrameNo(int16_t hanTypeCode);
int16_t GetBousyokuType(int16_t steelType, int16_t method, int16_t grade);

// The soil-class drilling lengths and the scaffold area of entries 1..count.
void ClearSakkouTyoList(std::vector<typCOND_ANC>& list, int16_t count);
// All 500 entries back to zero (anchorage method 1; TeiLBindType and
// intSekouDan kept).
void InitCondAncList();

}  // namespace bas_Gaisan
