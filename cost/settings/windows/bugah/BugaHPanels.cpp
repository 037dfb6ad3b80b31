// The panels of the reaction-body labour-rate editor by number: one case
// per panel that is built; the others stay empty boxes and their blocks
// pass through the editor unchanged.
#include "cost/settings/windows/bugah/BugaHPanel.h"

#include "cost/settings/windows/bugah/BugaHPanelList.h"

namespace bugah {

std::unique_ptr<Panel> MakePanel(int n, QWidget* pic) {
  (void)pic;
  switch (n) {
    default: return nullptr;
  }
}

}  // namespace bugah
