#include "MainEXE/shell/startup/StartupSettings.h"

#include "MainEXE/shell/startup/OsVersion.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"

namespace mdlMain {

bool ReadStartupSettings(int16_t runMode, typVersionInfo& version,
                         const std::function<void()>& iniFileRead) {
  if (runMode == kRunDde) return false;
  if (iniFileRead) iniFileRead();
  shellsettings::ReadColorIni();
  shellsettings::ReadSystemIni();
  SetVersionInfo(version);
  shellsettings::ReadPrintSetIni();
  shellsettings::SetPrintPageNo(shellsettings::Settings().PrintPageNo);
  return true;
}

}  // namespace mdlMain
