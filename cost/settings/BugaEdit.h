// What the labour-rate and unit-price editors share: the checks and the
// aligned display of their number boxes, and the copies of a block between
// the loaded labour rates and an editor's working copy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cost/files/BugaRecords.h"

namespace sheet {
class Sheet;
}

namespace basF_BUGA {

enum : uint8_t { kNumValid = 0, kNumNotNumeric = 1, kNumEmptyOrOutOfRange = 2 };

// 0 valid; 1 not numeric; 2 empty (blanks only) or outside min..max (both
// included). The message of a failure goes to S().strBugaMsg and, with
// showFlag 1, into a warning box captioned "入力エラー".
uint8_t CheckNumRange(const std::string& itemName, std::string_view value, float min, float max,
                      int16_t showFlag, std::string_view format);

// The value aligned on its decimal point: the integer part padded on the
// left to intWidth, the decimals on the right to decWidth; a value without
// a point is followed by decWidth + 1 blanks. Empty when the value is not
// numeric or its integer part is wider than intWidth.
std::string AlignNumText(std::string_view value, std::string_view format, int16_t intWidth, int16_t decWidth);

// 0 for an empty or blank text (and for one that is not a number), else the
// value; a number beyond the Single range gives the largest Single of its sign.
float VarToSgl(std::string_view value);

// Clears the text of every cell from (firstCol, firstRow) to the grid's last
// column and row; the cells keep their types and settings.
void ClearSpreadText(sheet::Sheet& grid, int32_t firstCol, int32_t firstRow);

// A block of the loaded labour rates copied whole into an editor's working
// copy or back: the destination takes every count, array bound and value of
// the source, its old contents go.
inline void CopyBugaA1(typBUGA_ANC1& dst, const typBUGA_ANC1& src) { dst = src; }
inline void CopyBugaA3(typBUGA_ANC3& dst, const typBUGA_ANC3& src) { dst = src; }
inline void CopyBugaA5(typBUGA_ANC5& dst, const typBUGA_ANC5& src) { dst = src; }
inline void CopyBugaARSI(typBUGA_ANC6& dst, const typBUGA_ANC6& src) { dst = src; }
inline void CopyBugaIji(typBUGA_IJI& dst, const typBUGA_IJI& src) { dst = src; }
inline void CopyRateMatrix(typBUGA_MATRIX& dst, const typBUGA_MATRIX& src) { dst = src; }
inline void CopyRateListVal3(typBUGA_FR1& dst, const typBUGA_FR1& src) { dst = src; }
inline void CopyPairVal6(typBUGA_FR2& dst, const typBUGA_FR2& src) { dst = src; }
inline void CopyRateTableVal3(typBUGA_FR3& dst, const typBUGA_FR3& src) { dst = src; }
inline void CopyRateTableList(typBUGA_FR4& dst, const typBUGA_FR4& src) { dst = src; }
inline void CopyRateTable3(typBUGA_FR5& dst, const typBUGA_FR5& src) { dst = src; }
inline void CopyRateTablePair(typBUGA_FR6& dst, const typBUGA_FR6& src) { dst = src; }
inline void CopyRateTableSet(typBUGA_FR7& dst, const typBUGA_FR7& src) { dst = src; }
inline void CopyRateTable2Val3(typBUGA_FR8& dst, const typBUGA_FR8& src) { dst = src; }
inline void CopyRateTableVal4(typBUGA_FR9& dst, const typBUGA_FR9& src) { dst = src; }
inline void CopyRateTable4(typBUGA_FR10& dst, const typBUGA_FR10& src) { dst = src; }
inline void CopyRateTableVal3Pair(typBUGA_FR11& dst, const typBUGA_FR11& src) { dst = src; }
inline void CopyRateTable2(typBUGA_FR12& dst, const typBUGA_FR12& src) { dst = src; }
inline void CopyValueBlock(typBUGA_FR32& dst, const typBUGA_FR32& src) { dst = src; }

}  // namespace basF_BUGA
