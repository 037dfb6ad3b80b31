// The component's windows, installed into the facades as the library loads.
#include "cost/facade/TesselWindows.h"

#include <QtWidgets/QApplication>

#include "cost/output/report/clsPrintAmountDoc.h"
#include "cost/output/windows/frmDigL.h"
#include "cost/output/windows/frmSoukatu.h"
#include "cost/settings/windows/CostDialogs.h"
#include "cost/settings/windows/buga/frmBugaA1.h"
#include "cost/settings/windows/buga/frmBugaIji.h"
#include "cost/settings/windows/frmConvertFileName.h"
#include "cost/settings/windows/frmJouken.h"
#include "cost/settings/windows/buga/frmBugaA3.h"
#include "cost/settings/windows/buga/frmBugaA5.h"
#include "cost/settings/windows/buga/frmBugaARSI.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "cost/settings/windows/tanka/DlgUragomeTanka.h"
#include "cost/settings/windows/tanka/frmTanka.h"
#include "cost/settings/windows/zaiinfo/frmZaiInfo.h"

namespace {

QWidget* Owner() { return QApplication::activeWindow(); }

class Windows final : public tesselwin::IWindows {
 public:
  uint8_t Jouken(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope, std::vector<typCOND_ANCLIST>& wall,
                 int32_t ownerLeft, int32_t& ownerTop, int32_t ownerHeight, int32_t ownerWidth) override {
    return frmJouken::ShowForm(choice, slope, wall, ownerLeft, ownerTop, ownerHeight, ownerWidth, Owner());
  }
  void DlgRSIRepeatPour() override { costdlg::ShowRSIRepeatPour(Owner()); }
  void ConvertFileName() override { frmConvertFileName::ShowForm(Owner()); }
  int16_t DigL(int16_t& ancUnit) override { return frmDigL::ShowForm(ancUnit, Owner()); }
  void Soukatu(const frmSoukatuCore::Props& props) override { frmSoukatu::ShowForm(props, Owner()); }
  int16_t TankaUragomeOnly(const std::string& fileName, int16_t& index) override {
    return frmTanka::ShowFormUragomeOnly(fileName, index, Owner());
  }
  bool TankaEditor(const std::string& fileName, int16_t dispindex) override {
    frmTanka::ShowForm(fileName, dispindex, Owner());
    return true;
  }
  void UragomeTankaNote() override { DlgUragomeTanka::ShowForm(Owner()); }
  int16_t BugaHUragomeOnly(const std::string& fileName, int16_t& index) override {
    std::string name = fileName;
    return frmBugaH::ShowFormUragomeOnly(name, index, Owner());
  }
  bool BugaEditor(int16_t kind, const std::string& fileName) override {
    switch (kind) {
      case 0: frmBugaA1::ShowForm(fileName); return true;
      case 2: frmBugaA3::ShowForm(fileName); return true;
      case 5: frmBugaA5::ShowForm(fileName); return true;
      case 6: frmBugaARSI::ShowForm(fileName); return true;
      case 7: frmBugaIji::ShowForm(fileName); return true;
      case 4: {
        std::string name = fileName;
        frmBugaH::ShowForm(name, Owner());
        return true;
      }
      default: return false;
    }
  }
  bool BuzaiEditor(const std::string& fileName) override {
    frmZaiInfo::ShowForm(fileName, Owner());
    return true;
  }
};

Windows gWindows;
void InstallAll() {
  tesselwin::Install(&gWindows);
  // The Word report lets the wait window's cancel through between its tables.
  costreport::SetMessagePump([] { QApplication::processEvents(); });
}

[[maybe_unused]] const bool gInstalled = (InstallAll(), true);

}  // namespace

namespace tesselwin {
// Installs again where the library is linked statically (tests).
void InstallDefaultWindows() { InstallAll(); }
}  // namespace tesselwin
