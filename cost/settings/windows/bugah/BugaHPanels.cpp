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
    default: return nullptr;
  }
}

}  // namespace bugah
