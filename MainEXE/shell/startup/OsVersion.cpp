#include "MainEXE/shell/startup/OsVersion.h"

#include <cstdio>

#include "platform/system/system.h"

namespace mdlGetOSVersion {

namespace {
std::string TwoDigits(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u", v);
  return buf;
}
}  // namespace

std::string OsTextFromVersionInfo(const OsVersionInfo& v) {
  if (!v.basicOk) return {};
  std::string t;
  if (v.platformId == 1) {
    if (v.majorVersion == 4) {
      switch (v.minorVersion) {
        case 0: t = "Windows 95" + v.servicePack; break;
        case 10: t = "Windows 98"; break;
        case 90: t = "Windows Me"; break;
        default: t = "Windows Me later"; break;
      }
    } else {
      t = "Windows Me later";
    }
    // The 95 family keeps its version in the high word of the build number.
    t += " Build: " + std::to_string(static_cast<int16_t>(v.buildNumber & 0xFFFFu));
    return t;
  }
  if (v.platformId == 2) {
    if (v.majorVersion >= 6) {
      switch (v.minorVersion) {
        case 0: t = "Windows Vista "; break;
        case 1: t = "Windows 7 "; break;
        case 2: t = "Windows 8 "; break;
        case 3: t = "Windows 8.1 "; break;
        default:
          t = "Windows 8.1以降[MinorVersion：" + std::to_string(v.minorVersion) + "]";
          break;
      }
    } else if (v.majorVersion == 5) {
      if (v.minorVersion == 0) {
        t = "Windows 2000";
        if (v.productType == 1)
          t += " Professional";
        else if (v.productType == 3)
          t += " Server";
      } else if (v.minorVersion == 1) {
        t = "Windows XP";
        if (v.suiteMask & kSuitePersonal)
          t += " Home Edition";
        else if (v.productType == 1)
          t += " Professional";
        else if (v.productType == 3)
          t = "Windows 2002 .NET Server";
      } else {
        t = "Windows Whistlar later";
      }
    } else {
      t = "Windows NT Version " + std::to_string(v.majorVersion) + "." + TwoDigits(v.minorVersion);
      if (v.extendedOk) {
        if (v.productType == 1)
          t += " Workstation";
        else if (v.productType == 3)
          t += " Server";
      }
    }
    if (!v.servicePack.empty()) t += " (" + v.servicePack + ")";
    t += " Build: " + std::to_string(v.buildNumber);
    return t;
  }
  return {};
}

std::string GetOSVersionText() { return sys::OsVersionText(); }

}  // namespace mdlGetOSVersion

namespace mdlMain {

void SetVersionInfo(typVersionInfo& v) {
  v.strSystemVersion = versiontexts::SavedBy(kAppMajor, kAppMinor);
  v.strOS = versiontexts::OS(mdlGetOSVersion::GetOSVersionText());
  sys::MemoryStatus m = sys::GetMemoryStatus();
  versiontexts::SetMemory(v, static_cast<int>(m.memoryLoad), m.totalPhys, m.availPhys);
}

}  // namespace mdlMain
