// Path helpers on the system's paths ("D:\data\plan.kw18") and the shell
// opener. Both backslash and "/" count as folder separators, so native paths
// give the same answers as the system's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// File attributes of the directory search.
enum : int16_t {
  vbNormal = 0,
  vbReadOnly = 1,
  vbHidden = 2,
  vbSystem = 4,
  vbVolume = 8,
  vbDirectory = 16,
};

// Exists once for the process (PmFileUtil::Instance()); constructing another
// raises vb::VbError 0x800403E8. The members need no instance and can be
// called as PmFileUtil::GetFileName(...).
class PmFileUtil {
 public:
  static constexpr int32_t kErrInstance = static_cast<int32_t>(0x800403E8u);

  PmFileUtil();  // raises vb::VbError when the instance exists
  PmFileUtil(const PmFileUtil&) = delete;
  PmFileUtil& operator=(const PmFileUtil&) = delete;
  static PmFileUtil& Instance();

  // First name the directory search finds for PathName (wildcards * and ?
  // allowed in the last component; letter case ignored); ordinary files, plus
  // hidden ones with vbHidden and folders with vbDirectory. Empty when
  // PathName is blank or nothing is found, whatever went wrong.
  static std::string DirEx(std::string_view PathName, int16_t Attributes = vbNormal);
  static std::string AddLastEnMark(std::string_view fileName);
  static std::string ExtractLastEnMark(std::string_view fileName);
  // Empty when the text holds no dot; else the part after the last folder
  // separator, or after the last ":" when there is none, or the whole text.
  static std::string GetFileName(std::string_view fullPath);
  // The text without its GetFileName part (the folder keeps its separator).
  static std::string GetDir(std::string_view fullPath);
  // After the last dot of the whole text; empty when there is none.
  static std::string GetFileExt(std::string_view fileName);
  // Without the last dot and what follows; unchanged when GetFileExt is empty.
  static std::string ExtractExt(std::string_view fileName);
};

namespace CommonConst {
// Opens a file or an http/https address with the desktop's viewer; True when
// the request was handed over. The owner window and the show command have no
// meaning here and are accepted for the callers' sake.
bool OpenDocument(int32_t hWnd, std::string_view target);
bool OpenDocumentEx(int32_t hWnd, std::string_view target, int32_t showCmd);
}  // namespace CommonConst
