#include "platform/profile/profile.h"

namespace profile {
namespace {
thread_local uint32_t tLastError = ERROR_SUCCESS;
}

uint32_t GetLastError() noexcept { return tLastError; }
void SetLastError(uint32_t code) noexcept { tLastError = code; }
uint32_t ErrorFromErrno(int) noexcept { return ERROR_GEN_FAILURE; }

std::string GetPrivateProfileString(std::string_view, std::string_view,
                                    std::string_view defaultValue, size_t, const std::string&) {
  return std::string(defaultValue);
}
int32_t GetPrivateProfileInt(std::string_view, std::string_view, int32_t defaultValue,
                             const std::string&) {
  return defaultValue;
}
bool WritePrivateProfileString(std::string_view, std::optional<std::string_view>,
                               std::optional<std::string_view>, const std::string&) {
  return false;
}
std::vector<std::string> GetPrivateProfileSection(std::string_view, const std::string&) { return {}; }
std::vector<std::string> GetPrivateProfileKeys(std::string_view, const std::string&) { return {}; }
std::vector<std::string> GetPrivateProfileSectionNames(const std::string&) { return {}; }

}  // namespace profile
