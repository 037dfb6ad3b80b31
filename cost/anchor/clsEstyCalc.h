// The window-less entry of the cost component: the main program and the cost
// outputs hand it the cost settings, the common conditions and one record per
// construction step; it loads the cost data files when they are not loaded
// yet, runs the calculator of the kind of estimate and returns the totals,
// the breakdown lines or the quantity list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"
#include "cost/anchor/clsAmount.h"
#include "cost/anchor/clsSuuryou.h"
#include "cost/output/CondChoice.h"

class clsEstyBase;
namespace costmemo {
class UnitPriceMemo;
}

class TESSEL_API clsEstyCalc {
 public:
  // Marks the component's cost data as not loaded: the first run of the new
  // object reads both files again.
  clsEstyCalc();

  // Anchor work (bytBroadKind 0) or reaction bodies (1). Arrays are 1-based
  // (element 0 unused) and hold at least the step counts of comm. A step count
  // above 255 raises the overflow error and gives no result.
  typESTY_RESULT Keisan(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                        std::vector<typCOND_FRAME>& Frame, uint8_t WithItem);
  // The quantity list of the anchor work for the quantity take-off.
  std::shared_ptr<clsSuuryouList> Keisan2(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                          std::vector<typCOND_ANC>& anc, int16_t RSIInjectionType,
                                          uint8_t WithItem);
  // Maintenance (bytBroadKind 2).
  typESTY_RESULT Keisan3(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                         uint8_t WithItem);
  static void InitEstyResult(typESTY_RESULT& res);

  // The line collections of the last run of each kind; empty before one.
  std::shared_ptr<clsAmountCol> GetSorvantAmtCol() const { return colAncAmt; }
  std::shared_ptr<clsAmountCol> GetFrameEstyAmtCol() const { return colFrameAmt; }
  std::shared_ptr<clsAmountCol> GetIjikanriEstyAmtCol() const { return colIjikanriAmt; }

  // Why the last run estimated nothing or left a step unpriced: the message
  // of the cost data file that could not be loaded or whose row could not be
  // read (naming it), else empty. The result of such a
  // run keeps its not-set totals.
  const std::string& LoadError() const { return loadError_; }
  // What the last estimate of any kind could not price from the rows of the
  // unit-price or labour-rate file, or refused as a negative quantity
  // (naming the product, grade, item and file); empty when it is complete.
  const std::string& DataProblems() const { return dataProblems_; }
  // The notice of the labour-rate file the data were read from (rows of
  // unlike lengths: a line may be lost or doubled), else empty.
  const std::string& LoadNotice() const { return loadNotice_; }

  // Keeps the unit prices of the breakdowns across the estimates of this
  // object that keep no lines (WithItem 0), for a pass over many cases on
  // the same data and choices; forgotten when the data are loaded again or
  // the choices change. Off by default.
  void KeepUnitPrices(bool on);
  // How many unit prices are kept (0 when not keeping them).
  size_t KeptUnitPrices() const;

 private:
  bool EnsureData(const typCOND_CHOICE& choice);
  void GiveData(clsEstyBase& base, const typCOND_CHOICE& choice, int16_t steps);
  void SetStepCounts(const typCOND_COMM& comm);

  typESTY_RESULT usrResult{};
  std::shared_ptr<clsAmountCol> colAncAmt, colFrameAmt, colIjikanriAmt;
  uint8_t bytRunKind = 0;
  uint8_t bytStepNumAnc = 0;
  uint8_t bytStepNumFrame = 0;
  std::string loadError_;
  std::string dataProblems_;
  std::string loadNotice_;
  std::shared_ptr<costmemo::UnitPriceMemo> memo_;
};

// Values the main program hands to the cost windows and the anchor
// calculator outside the records. They live once in the component: every
// instance sees the same values.
class TESSEL_API DataKeeperForTesselDll {
 public:
  // The drilling-length window's kept options back to their defaults.
  void SetDefault_frmDigLData();
  // From the results window of the automatic calculation: all steps' anchors.
  void SetTargetRangeOfAnchorForAutoCalc();

  void OnerFormtype(int16_t v);
  int16_t OnerFormtype() const;
  void RSIInjectionType(int16_t v);
  int16_t RSIInjectionType() const;
  void RSIRepeatPourNum(int16_t v);
  int16_t RSIRepeatPourNum() const;
  void AshibaAreaValue(double v);
  double AshibaAreaValue() const;
  // Read and written only by the drilling-length window.
  void StepObjIndex(int32_t v);
  int32_t StepObjIndex() const;
  void AshibaUnitIndex(int32_t v);
  int32_t AshibaUnitIndex() const;
};
