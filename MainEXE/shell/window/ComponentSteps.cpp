#include "MainEXE/shell/window/ComponentSteps.h"

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/windows/AnchorWindows.h"
#include "anchor/input/frmHosokuSakukou.h"
#include "reaction/settings/VandraWindows.h"
#include "platform/forms/Window.h"

namespace shellwin {

void InstallComponentSteps() {
  ancwindows::Install();
  hanwindows::Install();
  Steps().AnchorSettings = [](QWidget* owner, uint8_t& closeFlag) {
    ProjectData& p = mdlMain::Project();
    const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
    clsAnchor anchor;
    typ_Anc quantity{};
    bool ok = false;
    const int32_t left = owner ? forms::LeftTwips(owner) : 0;
    const int32_t top = owner ? forms::TopTwips(owner) : 0;
    const int32_t height = owner ? forms::HeightTwips(owner) : 0;
    const int32_t width = owner ? forms::WidthTwips(owner) : 0;
    p.MainAncInf = ancwindows::DataSetting(anchor, p.MainAncInf, p.SelectAncNumType, p.SelectType,
                                              *p.DataCheck, quantity, left, top, height, width,
                                              cc.TeityakuMethod, cc.LiftoffHead, cc.FixHead, &ok, owner);
    closeFlag = anchor.frmAnchorClose_Flag();
    return ok;
  };
  Steps().JyoukenTable = [](QWidget* owner) {
    clsAnchor anchor;
    ancwindows::mnuJyoukenTable(anchor, owner);
  };
  frmAnchorCalc::SetExecCalc([](QWidget* owner) {
    ProjectData& p = mdlMain::Project();
    clsAnchor anchor;
    typ_Anc quantity{};
    ancwindows::ExecCalc(anchor, p.MainAncInf, p.SelectAncNumType, p.SelectType, *p.DataCheck, quantity,
                            owner);
  });
  frmAnchorCalc::SetSakukouReference([](int32_t& diameter, QWidget* owner) {
    return frmHosokuSakukou::ShowForm(diameter, owner) != 0;
  });
}

}  // namespace shellwin
