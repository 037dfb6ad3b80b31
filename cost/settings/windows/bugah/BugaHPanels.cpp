// The panels of the reaction-body labour-rate editor by number: one case
// per panel that is built; the others stay empty boxes and their blocks
// pass through the editor unchanged.
#include "cost/settings/windows/bugah/BugaHPanel.h"

#include "cost/settings/windows/bugah/BugaHPanelList.h"

namespace bugah {

std::unique_ptr<Panel> MakePanel(int n, QWidget* pic) {
  switch (n) {
    case 0: return MakeCastPanel(pic);
    case 1: return MakePcPanel(pic);
    case 2: return MakePucPanel(pic);
    case 3: return MakeFitPanel(pic);
    case 4: return MakeCrossBeamPanel(pic);
    case 5: return MakeKkePanel(pic);
    case 6: return MakeFfuPanel(pic);
    case 18: return MakeSprayPanel(pic);
    case 23: return MakeUniversalPanel(pic);
    case 7: return MakePanel7(pic);
    case 8: return MakePanel8(pic);
    case 9: return MakePanel9(pic);
    case 10: return MakePanel10(pic);
    case 11: return MakePanel11(pic);
    case 12: return MakePanel12(pic);
    case 13: return MakePanel13(pic);
    case 14: return MakePanel14(pic);
    case 15: return MakePanel15(pic);
    case 16: return MakePanel16(pic);
    case 17: return MakePanel17(pic);
    case 19: return MakePanel19(pic);
    case 20: return MakePanel20(pic);
    case 21: return MakePanel21(pic);
    case 22: return MakePanel22(pic);
    default: return nullptr;
  }
}

}  // namespace bugah
