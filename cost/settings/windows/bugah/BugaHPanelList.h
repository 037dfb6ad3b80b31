// The factory of each built panel, defined in the panel's own file.
#pragma once

#include <memory>

#include "cost/settings/windows/bugah/BugaHPanel.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"

namespace bugah {

}  // namespace bugah
