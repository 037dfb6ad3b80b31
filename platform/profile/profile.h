// INI profile files as the system uses them (the Windows profile functions):
// CP932 text with CRLF lines, section and key names compared without regard
// to ASCII case, in-place updates that keep every other line, atomic writes,
// and the Windows error codes of the last failure.
//
// Paths are native paths (see sys::NativePath for the system's backslash
// paths). Every call reads the file afresh: nothing is cached, so another
// process's change is seen at once. A reader that takes many keys of one
// file at once reads it once through a ProfileSnapshot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// Windows error codes reported by GetLastError().
enum : uint32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_TOO_MANY_OPEN_FILES = 4,
  ERROR_ACCESS_DENIED = 5,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_INVALID_DATA = 13,
  ERROR_WRITE_PROTECT = 19,
  ERROR_GEN_FAILURE = 31,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_FILE_TOO_LARGE = 223,
  ERROR_MORE_DATA = 234,
};

// Error of the last profile call on this thread (0 after a success).
uint32_t GetLastError() noexcept;
void SetLastError(uint32_t code) noexcept;
// The Windows code for an errno value (ERROR_GEN_FAILURE for unknown ones).
uint32_t ErrorFromErrno(int err) noexcept;

// Files larger than this are refused (ERROR_FILE_TOO_LARGE) rather than read.
inline constexpr size_t kMaxFileBytes = 16u * 1024u * 1024u;

// The value of key in section (UTF-8), or the default when the file, the
// section or the key is missing. One pair of surrounding double quotes is
// removed. The result is cut to what fits in a buffer of bufferSize bytes in
// CP932: at most bufferSize-1 bytes, never half of a double-byte character.
// Last error: ERROR_FILE_NOT_FOUND for a missing file or key, ERROR_MORE_DATA
// when the text was cut.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, size_t bufferSize,
                                    const std::string& path);

// The leading decimal integer of the value (after optional blanks and sign),
// 0 when the value does not start with a digit; the default when missing.
int32_t GetPrivateProfileInt(std::string_view section, std::string_view key,
                             int32_t defaultValue, const std::string& path);

// One reading of a profile file: read and parsed once, then every look-up
// answers as GetPrivateProfileString / GetPrivateProfileInt would have
// answered when it was read, with the same defaults, cuts and last errors.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const std::string& path);
  ~ProfileSnapshot();
  ProfileSnapshot(ProfileSnapshot&&) noexcept;
  ProfileSnapshot& operator=(ProfileSnapshot&&) noexcept;
  // False when the file could not be read (each look-up then sets that error).
  bool Loaded() const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue, size_t bufferSize) const;
  int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> p_;
};

// Writes value to key in section, creating the file, the section or the key as
// needed. A missing value (nullopt) deletes the key; a missing key deletes the
// whole section. Every other line keeps its text and place; lines are written
// with CRLF. A name or value holding a line break is refused
// (ERROR_INVALID_PARAMETER). The file is
// replaced atomically; on failure it is left as it was and false is returned
// with GetLastError() set.
bool WritePrivateProfileString(std::string_view section, std::optional<std::string_view> key,
                               std::optional<std::string_view> value, const std::string& path);

// Several writes applied in order as WritePrivateProfileString would apply
// them one by one, but to one reading of the file that replaces it once: all
// of them land or none (false with GetLastError() set; a refused name or
// value refuses the whole set before anything is read).
struct ProfileWrite {
  std::string section;
  std::optional<std::string> key;
  std::optional<std::string> value;
};
bool WritePrivateProfileStrings(const std::vector<ProfileWrite>& writes, const std::string& path);

// "key=value" lines of a section in file order (values unquoted); empty when missing.
std::vector<std::string> GetPrivateProfileSection(std::string_view section,
                                                  const std::string& path);
// Key names of a section in file order.
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, const std::string& path);
// Section names in file order.
std::vector<std::string> GetPrivateProfileSectionNames(const std::string& path);

}  // namespace profile
