// The version record at the head of every project file: five informational
// texts, filled just before every save and read back without being checked.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

struct typVersionInfo {
  std::string strSystemVersion;  // "システム本体：Version 18.02から保存"
  std::string strOS;             // "OS : ..."
  std::string strMemoryLoad;     // "メモリ使用率：45% "
  std::string strMemoryTotal;    // "メモリ容量：...バイト(約...MB) "
  std::string strMemoryFree;     // "メモリ空き容量：...バイト(約...MB) "
};

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typVersionInfo> && ...) {
  f(r.strSystemVersion...);
  f(r.strOS...);
  f(r.strMemoryLoad...);
  f(r.strMemoryTotal...);
  f(r.strMemoryFree...);
}

namespace versiontexts {

// The program's one version number: the version dialog, the saved-by text
// and the files it writes (header " 18.002UsrData") all show 18.02.
inline constexpr int kAppMajor = 18;
inline constexpr int kAppMinor = 2;

// "システム本体：Version " major "." minor as two digits "から保存".
std::string SavedBy(int major, int minor);
// "OS : " + the operating-system name.
std::string OS(const std::string& osName);
// The three memory texts from the memory load in percent and the physical
// memory and free physical memory in bytes.
void SetMemory(typVersionInfo& v, int loadPercent, uint64_t totalBytes, uint64_t freeBytes);

}  // namespace versiontexts
