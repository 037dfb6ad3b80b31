// Texts naming the chosen reaction body in captions and reports, the default
// sort keys of the automatic-calculation results, and the report engine's
// printer set-up file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reaction/model/HanRecords.h"

namespace bas_hensu {

// Key codes and directions of the sort keys, entries 1 to 3 used.
struct SortKeys {
  std::array<int16_t, 4> key{};
  std::array<int16_t, 4> direction{};  // 0 ascending
};
// 18 "合計（金額）", 5 "設計アンカー力", 6 "アンカー種別", all ascending.
void InitSortKeys(SortKeys& keys);

// The product variant's suffix, such as "(クロス)"; empty for the types
// without variants and for an unknown variant.
std::string GetHanTypeSuffix(const typHanInf& han, const typHan2Inf& han2);

// Han_Title, between "(" and ")" when bare is 0.
std::string GetHanTitle(const typHanInf& han, int16_t bare);

// "\KorvelAuto\ANC_SET.rdf" of the program folder (native path).
std::string ReportSetFilePath(const std::string& appPath);
// Deletes that file when it exists; nothing is reported when it does not.
void DeleteReportSetFile(const std::string& appPath);

}  // namespace bas_hensu
