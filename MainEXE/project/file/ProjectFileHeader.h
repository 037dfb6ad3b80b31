// The 64-byte header of a project file: the product piece, the version piece
// and a notice piece. The header names the layout of everything after it; the
// tests below decide every version branch of the readers by the list of known
// headers, never by comparing numbers, so an unknown header counts as newer.
#pragma once

#include <string>
#include <string_view>

namespace fileheader {

inline constexpr size_t kLength = 64;
inline constexpr int kTextCount = 35;
// Text 35, the one every save writes.
inline constexpr int kCurrent = 35;

// Header text number 1..35 of the table (empty for a number outside it).
std::string Text(int number);
// The number of a header (0 when it is none of the 35 texts).
int Number(std::string_view header);
// Header text 35.
std::string Current();
// True for the 30 texts the readers take (1.05 and 11.000 to 11.003 are known
// but refused).
bool IsAccepted(std::string_view header);

}  // namespace fileheader

// Version number of a header handed to the serialisers (0 for an unknown text).
float GetDocVersion(std::string_view header);

bool IsNewerThan_4_00(std::string_view header);
bool IsNewerThan_5_00(std::string_view header);
bool IsNewerThan_7_002(std::string_view header);
bool IsNewerThan_8_041(std::string_view header);
bool IsNewerThan_9_00(std::string_view header);
bool IsNewerThan_9_02(std::string_view header);
bool IsNewerThan_10_000(std::string_view header);
bool IsNewerThan_11_004(std::string_view header);
bool IsNewerThan_11_021(std::string_view header);
bool Is_12_001(std::string_view header);
bool IsNewerThan_12_001(std::string_view header);
bool Is_13_001Or13_002(std::string_view header);
bool IsNewerThan_13_030(std::string_view header);
bool IsNewerThan_14_001(std::string_view header);
bool IsNewerThan_14_021(std::string_view header);
bool IsNewerThan_15_002(std::string_view header);
bool IsNewerThan_16_00(std::string_view header);
bool IsNewerThan_17_00(std::string_view header);
bool IsNewerThan_18_001(std::string_view header);
