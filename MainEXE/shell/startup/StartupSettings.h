// The settings start-up reads in the normal mode and in the mode started by
// ZEMRA5; the DDE server reads none.
#pragma once

#include <cstdint>
#include <functional>

#include "MainEXE/project/VersionInfo.h"

namespace mdlMain {

// In this order: the autosave settings (iniFileRead), the soil-class
// colours, the window sizes, the version texts, the page-number setting and
// its hand-over to the components. False in DDE mode, where nothing is read.
bool ReadStartupSettings(int16_t runMode, typVersionInfo& version,
                         const std::function<void()>& iniFileRead);

}  // namespace mdlMain
