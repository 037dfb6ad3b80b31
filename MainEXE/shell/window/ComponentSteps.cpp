#include "MainEXE/shell/window/ComponentSteps.h"

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/input/frmHosokuSakukou.h"
#include "platform/forms/Window.h"

namespace shellwin {

void InstallComponentSteps() {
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
    p.MainAncInf = anchor.DataSetting(p.MainAncInf, p.SelectAncNumType, p.SelectType, *p.DataCheck, quantity,
                                      left, top, height, width, cc.TeityakuMethod, cc.LiftoffHead, cc.FixHead,
                                      &ok);
    closeFlag = anchor.frmAnchorClose_Flag();
    return ok;
  };
  Steps().DodomeSettings = [](QWidget* owner, typANCINF& rec, typ_Anc& quantity) {
    ProjectData& p = mdlMain::Project();
    const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
    clsAnchor anchor;
    bool ok = false;
    int16_t selectType = 1;  // the chain's own; the project's SelectType stays
    const int32_t left = owner ? forms::LeftTwips(owner) : 0;
    const int32_t top = owner ? forms::TopTwips(owner) : 0;
    const int32_t height = owner ? forms::HeightTwips(owner) : 0;
    const int32_t width = owner ? forms::WidthTwips(owner) : 0;
    rec = anchor.DataSetting(rec, p.SelectAncNumType, selectType, *p.DataCheck, quantity, left, top, height, width,
                             cc.TeityakuMethod, cc.LiftoffHead, cc.FixHead, &ok);
    return ok;
  };
  Steps().DodomeExecCalc = [](QWidget*, typANCINF& rec, typ_Anc& quantity) {
    ProjectData& p = mdlMain::Project();
    clsAnchor anchor;
    anchor.ExecCalc(rec, p.SelectAncNumType, 1, *p.DataCheck, quantity, autolayout::SelvoDataObject());
  };
  Steps().JyoukenTable = [](QWidget* owner) {
    clsAnchor anchor;
    anchor.mnuJyoukenTable();
  };
  frmAnchorCalc::SetExecCalc([](QWidget* owner, typ_Anc& chosen) {
    ProjectData& p = mdlMain::Project();
    clsAnchor anchor;
    anchor.ExecCalc(p.MainAncInf, p.SelectAncNumType, p.SelectType, *p.DataCheck, chosen,
                    autolayout::SelvoDataObject());
  });
  frmAnchorCalc::SetSakukouReference([](int32_t& diameter, QWidget* owner) {
    return frmHosokuSakukou::ShowForm(diameter, owner) != 0;
  });
}

}  // namespace shellwin
