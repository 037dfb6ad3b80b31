// Texts that tell which program version and which operating system saved a
// project (the version record at the head of every project file).
#pragma once

#include <cstdint>
#include <string>

#include "MainEXE/project/VersionInfo.h"

namespace mdlGetOSVersion {

// What the system's version query reports. Platform 1 is the Windows 95
// family, 2 the NT family.
struct OsVersionInfo {
  bool basicOk = false;     // the basic query succeeded
  bool extendedOk = false;  // the extended query succeeded (product type, suite mask known)
  uint32_t platformId = 0;
  uint32_t majorVersion = 0;
  uint32_t minorVersion = 0;
  uint32_t buildNumber = 0;
  std::string servicePack;  // up to its first NUL
  uint8_t productType = 0;  // 1 workstation, 3 server
  uint16_t suiteMask = 0;
};

inline constexpr uint16_t kSuitePersonal = 0x200;

// The operating-system name of a Windows version report; empty when the
// basic query failed or the platform is unknown.
std::string OsTextFromVersionInfo(const OsVersionInfo& v);

// The name of the system this program runs on (the kernel's own report
// here); empty when it cannot be queried.
std::string GetOSVersionText();

}  // namespace mdlGetOSVersion

namespace mdlMain {

inline constexpr int kAppMajor = versiontexts::kAppMajor;
inline constexpr int kAppMinor = versiontexts::kAppMinor;

// The saved-by text, the operating-system text and the memory texts.
void SetVersionInfo(typVersionInfo& v);

}  // namespace mdlMain
