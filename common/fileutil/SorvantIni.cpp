#include "common/fileutil/SorvantIni.h"

#include "platform/profile/profile.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace sorvantini {

std::string Value(const std::string& programFolder, std::string_view section, std::string_view key) {
  std::string folder = programFolder;
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return vb::Trim(
      profile::GetPrivateProfileString(section, key, "", 1024, sys::NativePath(folder + "Sorvant/Sorvant.ini")));
}

std::string WebPage(const std::string& programFolder, std::string_view key) {
  std::string a = Value(programFolder, "WebPage", key);
  return sys::IsWebAddress(a) ? a : std::string();
}

}  // namespace sorvantini
