#include "MainEXE/project/VersionInfo.h"

#include <cstdio>

namespace versiontexts {

std::string SavedBy(int major, int minor) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", minor);
  return "システム本体：Version " + std::to_string(major) + "." + buf + "から保存";
}

std::string OS(const std::string& osName) { return "OS : " + osName; }

namespace {
std::string BytesText(const char* caption, uint64_t bytes) {
  return std::string(caption) + std::to_string(bytes) + "バイト(約" +
         std::to_string(bytes / 1024 / 1024) + "MB) ";
}
}  // namespace

void SetMemory(typVersionInfo& v, int loadPercent, uint64_t totalBytes, uint64_t freeBytes) {
  v.strMemoryLoad = "メモリ使用率：" + std::to_string(loadPercent) + "% ";
  v.strMemoryTotal = BytesText("メモリ容量：", totalBytes);
  v.strMemoryFree = BytesText("メモリ空き容量：", freeBytes);
}

}  // namespace versiontexts
