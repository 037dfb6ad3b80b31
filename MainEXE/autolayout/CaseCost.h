// The cost of the layout cases: the cost component's conditions of one case
// built from that case's own records (its quantity record, its anchored
// rows with their soil lengths, its rows per slope range and its reaction
// bodies), and the estimate of every case of a run. Each case is costed from
// what it carries; nothing is read from a buffer that a later case or a
// redraw of another case could have overwritten. Plain C++.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "cost/anchor/CostRecords.h"
#include "cost/output/CondChoice.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"

class clsEstyCalc;

namespace autolayout {

struct LayoutResults;

// What the conditions read beyond the case.
struct CaseCostSetup {
  const typCOND_CHOICE* choice = nullptr;
  const LayoutConditions* lc = nullptr;  // the anchor-body ground codes of the SSL anchors
  int16_t hanType = 0;                   // the project's Type_Han + 1
  // The project's reaction-body records and backfill, read by the
  // reaction-body entries (product variants, sheet and ZIVOV settings).
  // Without the two records the reaction-body share is not costed.
  const typHanInf* han = nullptr;
  const typHan2Inf* han2 = nullptr;
  const CDataUragome* uragome = nullptr;
};

// The cost conditions of one case: the common record, one anchor entry per
// anchored row (entries 1..n) and one reaction-body entry per slope range
// that holds anchors (entries 1..m); element 0 of both lists is unused.
// framesComplete is false when the entries carry only rows and spacing (the
// case has no reaction bodies chosen, or the project's reaction-body records
// were not given): its reaction-body share is then not set, never 0 yen.
struct CaseConditions {
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;
  bool framesComplete = false;
};

// The grade pair (intStdd1, intStdd2) of a reaction-body entry of cost
// frame number frameNo, from the product size index n of its range and the
// product variant of the project's records; (-1, -1) no grade.
std::pair<int16_t, int16_t> FrameGrades(int16_t frameNo, int16_t n, float beamW, float beamH, const typHanInf& h,
                                        const typHan2Inf& h2, int16_t digFAI);

// Builds the conditions of case c for the estimate of the given broad kind.
// False, with out emptied, when the case has no quantity record (a
// combination the anchor component could not design): there is nothing to
// cost.
bool SetCaseConditions(const LayoutCase& c, const CaseCostSetup& s, uint8_t broadKind, CaseConditions& out);

// The slope ranges of a case that hold anchors, in range order (range
// numbers 0..10).
std::vector<int> UsedRanges(const LayoutCase& c);

// The estimate of layout cases with one calculator, so the cost data files
// are read once for the whole pass.
class CaseCostPass {
 public:
  explicit CaseCostPass(CaseCostSetup s);
  ~CaseCostPass();
  CaseCostPass(const CaseCostPass&) = delete;
  CaseCostPass& operator=(const CaseCostPass&) = delete;

  // The three estimates of case c (anchors, reaction bodies, maintenance);
  // every amount not set when the case cannot be costed.
  CaseCost Estimate(const LayoutCase& c);
  // The full results of the last Estimate: 0 anchors, 1 reaction bodies,
  // 2 maintenance.
  const std::array<typESTY_RESULT, 3>& Results() const { return result_; }
  // What each estimate of the last case could not price; empty when complete.
  const std::array<std::string, 3>& Problems() const { return problems_; }
  const CaseConditions& Conditions() const { return cond_; }
  // Why the last estimate priced nothing when the cost data files could
  // not be read (naming the file); else empty.
  const std::string& LoadError() const;

 private:
  CaseCostSetup s_;
  std::unique_ptr<clsEstyCalc> calc_;
  CaseConditions cond_;
  std::array<typESTY_RESULT, 3> result_{};
  std::array<std::string, 3> problems_;
};

// Called after each case of the cost pass with the cases done and their
// count; false cancels the pass.
using CostProgressFn = std::function<bool(int done, int total)>;

// The cost pass of the results window, once per run: every case of the
// run costed into its length record and the pending flag cleared; nothing
// when the run's cases are costed already. A cancelled pass keeps what it
// costed, leaves the flag set (the next opening costs the run again) and
// returns false.
bool CostPass(LayoutResults& res, bool ijikanri, const std::function<CaseCost(int k, const LayoutCase& c)>& estimate,
              const CostProgressFn& progress = nullptr);

}  // namespace autolayout
