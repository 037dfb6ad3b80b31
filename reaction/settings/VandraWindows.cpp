#include "reaction/settings/VandraWindows.h"

#include <QtCore/QPointer>
#include <memory>

#include "reaction/conditions/frmCalcBase.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/frmGRRes3.h"
#include "reaction/results/frmRes1.h"
#include "reaction/results/frmResSec.h"
#include "reaction/results/frmResSeinou.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/windows/EditorWindows.h"
#include "reaction/wale/WaleWindows.h"

namespace {

class VandraWindowsHost : public vandra::WindowHost {
 public:
  QPointer<QWidget> owner;

  int16_t ShowSettingWindow(int32_t l, int32_t t, int32_t h, int32_t w) override {
    return frmSetting::ShowForm(l, t, h, w, owner);
  }
  void ShowCalcWindow(int16_t typeHan) override { frmCalcBase::ShowForType(typeHan, owner); }
  // The result screen of one automatic case (no condition window).
  void ShowAutoResult(int16_t typeHan) override {
    const typHanInf& h = vandra::g.HanInf;
    if (typeHan <= 1 && h.WakuCalcType == 0)
      frmResSeinou::ShowForm(0, owner);
    else if (typeHan <= 4 || typeHan == hantype::Universal)
      frmRes1::ShowForm(0, owner);
    else if (typeHan == hantype::ZIVOV)
      frmGRRes3::ShowForm(owner);
    else if (typeHan <= 23)
      frmResSec::ShowForm(nullptr);
  }
  bool ShowSteelWale() override { return frmCalc5::ShowForm(owner); }
  void EndAutoRun(int16_t) override {}
};

}  // namespace

namespace hanwindows {

namespace {
VandraWindowsHost gHost;
}  // namespace

void Install(QWidget* owner) {
  gHost.owner = owner;
  vandra::InstallWindows(&gHost);
  hantables::InstallEditors(owner);
}

namespace {
// Installed as the library loads, so the main program's facade calls reach
// the windows without knowing of them.
[[maybe_unused]] const bool gInstalled = (Install(), true);
}  // namespace

}  // namespace hanwindows
