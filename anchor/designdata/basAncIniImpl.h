// Internal helpers of the settings store shared by its reader and writer
// sources: the two reading disciplines and the all-or-nothing key writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "anchor/designdata/basAncIni.h"
#include "platform/profile/profile.h"

namespace basAncIni::detail {

bool FileExists(const std::string& path);

// Raises a message naming file, section and key.
void RaiseMissingEntry(const std::string& file, const std::string& section, const std::string& key);
void RaiseNotANumber(const std::string& file, const std::string& section, const std::string& key,
                     const std::string& value);

// A number of a file that must exist: blank gives 0, anything else must read
// as a number. False when it does not.
bool VarToSgl(const std::string& text, float& out);

// Strict reads of one file; every call after the first failure does nothing
// and returns false, so a reader can chain its entries.
class StrictReader {
 public:
  explicit StrictReader(std::string path) : path_(std::move(path)) {}
  // False (after the file-error message for code 2) when the file is missing.
  bool Open();
  bool Ok() const { return ok_; }
  const typIniEntry& Last() const { return e_; }

  // Items 0 .. min(n, count)-1 through set(i, text); the rest keep their values.
  template <class Set>
  bool Texts(const std::string& section, const std::string& key, size_t n, Set set) {
    if (!Entry(section, key)) return false;
    for (size_t i = 0; i < n && i < static_cast<size_t>(e_.intCount); ++i) set(i, e_.strValue[i]);
    return true;
  }
  bool FirstText(const std::string& section, const std::string& key, std::string& dst) {
    return Texts(section, key, 1, [&](size_t, const std::string& v) { dst = v; });
  }
  // As Texts for numbers.
  template <class Set>
  bool Numbers(const std::string& section, const std::string& key, size_t n, Set set) {
    if (!Entry(section, key)) return false;
    for (size_t i = 0; i < n && i < static_cast<size_t>(e_.intCount); ++i) {
      float v = 0;
      if (!Number(i, v)) return false;
      set(i, v);
    }
    return true;
  }
  bool FirstNumber(const std::string& section, const std::string& key, float& dst) {
    return Numbers(section, key, 1, [&](size_t, float v) { dst = v; });
  }
  // Exactly n items at fixed places: a list with fewer items is reported as
  // a missing entry instead of leaving slots undefined.
  template <class Set>
  bool FixedNumbers(const std::string& section, const std::string& key, size_t n, Set set) {
    if (!Entry(section, key)) return false;
    if (static_cast<size_t>(e_.intCount) < n) return Fail(true);
    for (size_t i = 0; i < n; ++i) {
      float v = 0;
      if (!Number(i, v)) return false;
      set(i, v);
    }
    return true;
  }
  // Item 1 trimmed; "する" gives 1, "しない" 0, anything else leaves dst.
  bool YesNo(const std::string& section, const std::string& key, int16_t& dst);
  // The leading number of item 1 rounded to an Integer (halves to even).
  bool LeadingInt(const std::string& section, const std::string& key, int16_t& dst);

  const std::string& Path() const { return path_; }

 private:
  bool Entry(const std::string& section, const std::string& key);
  bool Number(size_t i, float& v);
  bool Fail(bool missing);

  std::string path_;
  std::optional<profile::ProfileSnapshot> file_;
  typIniEntry e_;
  bool ok_ = true;
};

// Plain reads of a file with defaults.
class PlainReader {
 public:
  explicit PlainReader(std::string path) : path_(std::move(path)) {}
  bool Ok() const { return ok_; }
  std::string Text(const std::string& section, const std::string& key);
  // A numeric key: missing, blank or not a number fails (after its message).
  bool Number(const std::string& section, const std::string& key, float& dst);

 private:
  const profile::ProfileSnapshot* File();
  std::string path_;
  std::optional<profile::ProfileSnapshot> file_;
  bool ok_ = true;
};

struct KeyWrite {
  std::string section;
  std::string key;
  std::string value;
};

// Writes every key to the file in one replacement: either all of them are in
// the file afterwards or the file is as it was. Reports a failure with
// ShowIniFileError and returns 1; 0 on success. With report false nothing is
// raised (the silent recreation of files with defaults).
int16_t WriteKeys(const std::string& path, const std::vector<KeyWrite>& keys, bool report = true);

// Comma list of number texts.
std::string JoinNumbers(const std::vector<float>& values);

}  // namespace basAncIni::detail
