// The windows behind the cost facades (the cost conditions, the drilling
// lengths, the summary table). The component's window library installs them
// as it loads; without it the facades run without windows: Jouken_Show and
// the summary return as cancelled and say so.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/output/CondChoice.h"
#include "cost/output/core/frmSoukatuCore.h"

namespace tesselwin {

class TESSEL_API IWindows {
 public:
  virtual ~IWindows() = default;
  // The cost-conditions window on copies; 1 after OK (the arguments then
  // carry the edits), else 0.
  virtual uint8_t Jouken(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                         std::vector<typCOND_ANCLIST>& wall, int32_t ownerLeft, int32_t& ownerTop,
                         int32_t ownerHeight, int32_t ownerWidth) = 0;
  virtual void DlgRSIRepeatPour() = 0;
  // The conversion window of version-11 cost files, modal.
  virtual void ConvertFileName() {}
  // The drilling-length window on frmDigLCore::Data(): -1 after OK with the
  // target in ancUnit, else 0.
  virtual int16_t DigL(int16_t& ancUnit) = 0;
  // The summary table, modal.
  virtual void Soukatu(const frmSoukatuCore::Props& props) = 0;
  // The read-only backfill views on a file of the cost-data folder: -1 when
  // the file is not among the valid files of its kind (nothing shown), else 0.
  virtual int16_t TankaUragomeOnly(const std::string& fileName, int16_t& index) {
    (void)fileName, (void)index;
    return -1;
  }
  // The labour-rate editors by kind (the main window's kinds: 0 ministry
  // standard, 2 NM, 4 reaction bodies, 5 SSL/QSA, 6 RSI, 7 maintenance), the
  // unit-price editor on a group of items and the material editor. Each
  // returns false when this library has no such editor.
  virtual bool BugaEditor(int16_t kind, const std::string& fileName) {
    (void)kind, (void)fileName;
    return false;
  }
  virtual bool TankaEditor(const std::string& fileName, int16_t dispindex) {
    (void)fileName, (void)dispindex;
    return false;
  }
  virtual bool BuzaiEditor(const std::string& fileName) {
    (void)fileName;
    return false;
  }
  virtual int16_t BugaHUragomeOnly(const std::string& fileName, int16_t& index) {
    (void)fileName, (void)index;
    return -1;
  }
  // The note on the registered backfill unit prices, modal.
  virtual void UragomeTankaNote() {}
};

TESSEL_API void Install(IWindows* windows);
TESSEL_API IWindows* Windows();

// The component's DDE switch and reply text, shared by every object.
struct TESSEL_API DdeState {
  bool on = false;
  std::string reply;
};
TESSEL_API DdeState& Dde();

// The window library installs its windows as it loads; a test that links
// the library statically installs them with this.
TESSEL_API void InstallDefaultWindows();

}  // namespace tesselwin
