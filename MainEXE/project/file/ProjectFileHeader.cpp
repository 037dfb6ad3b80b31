/*
 * Turns the fixed header of a project file into a table row number and answers version questions
 * from that number. The 35 header texts are assembled once from a constant table, and a header
 * must equal one of them byte for byte to get its number, 1 to 35. The version value, the accepted
 * flag and the tests at the end all go through that lookup. Since the tests hold row numbers as
 * literals, the row order is part of their logic.
 */
#include "MainEXE/project/file/ProjectFileHeader.h"

#include <array>
#include <initializer_list>

namespace {

struct HeaderRow {
  std::string_view piece;
  // Not parsed from the piece: " 3.02" carries 11.02. The refused rows hold 0, which is also what
  // GetDocVersion gives for an unknown header.
  float version;
  bool accepted;
};

// Row i is header number i + 1, so " 9.00" at index 13 is number 14. A row inserted in the middle
// would shift the numbers used by the tests below; one appended at the end leaves them valid, with
// kTextCount raised to match.
constexpr std::array<HeaderRow, fileheader::kTextCount> kRows = {{
    {" 1.00 UsrData", 11.02f, true},   {" 1.05 UsrData", 0.0f, false},
    {" 2.02 UsrData", 11.02f, true},   {"B3.002UsrData", 11.02f, true},
    {" 3.02 UsrData", 11.02f, true},   {" 4.00 UsrData", 11.02f, true},
    {" 5.00 UsrData", 11.02f, true},   {" 6.00 UsrData", 11.02f, true},
    {" 6.03 UsrData", 11.02f, true},   {" 7.002UsrData", 11.02f, true},
    {" 8.001UsrData", 11.02f, true},   {" 8.002UsrData", 11.02f, true},
    {" 8.041UsrData", 11.02f, true},   {" 9.00 UsrData", 11.02f, true},
    {" 9.02 UsrData", 11.02f, true},   {" 10.000UsrData", 11.02f, true},
    {" 11.000UsrData", 0.0f, false},   {" 11.001UsrData", 0.0f, false},
    {" 11.002UsrData", 0.0f, false},   {" 11.003UsrData", 0.0f, false},
    {" 11.004UsrData", 11.02f, true},  {" 11.021UsrData", 11.02f, true},
    {" 12.001UsrData", 12.0f, true},   {" 13.001UsrData", 13.0f, true},
    {" 13.002UsrData", 13.002f, true}, {" 13.010UsrData", 13.01f, true},
    {" 13.030UsrData", 13.03f, true},  {" 14.001UsrData", 14.01f, true},
    {" 14.021UsrData", 14.02f, true},  {" 15.002UsrData", 15.0f, true},
    {" 16.00 UsrData", 16.0f, true},   {" 17.00 UsrData", 17.0f, true},
    {" 18.000UsrData", 18.0f, true},   {" 18.001UsrData", 18.001f, true},
    {" 18.002UsrData", 18.002f, true},
}};

constexpr std::string_view kProduct = "KORVEL for Windows";
// The notice fills the header to 64 bytes: 33 after a 13-byte version piece,
// 32 after a 14-byte one.
constexpr std::string_view kNotice = " Korvel project data. Keep safe.   ";

std::string Build(const HeaderRow& row) {
  std::string s(kProduct);
  s += row.piece;
  // 18 product bytes and a 13-byte piece leave 33 for the notice. A notice too short to fill the
  // rest would give a text under 64 bytes, which Number could never match.
  s += kNotice.substr(0, fileheader::kLength - s.size());
  return s;
}

const std::array<std::string, fileheader::kTextCount>& Texts() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // between calls.
  static const auto texts = [] {
    std::array<std::string, fileheader::kTextCount> t;
    for (size_t i = 0; i < kRows.size(); ++i) t[i] = Build(kRows[i]);
    return t;
  }();
  return texts;
}

bool IsOneOf(std::string_view header, std::initializer_list<int> numbers) {
  const int n = fileheader::Number(header);
  for (int k : numbers)
    if (n == k) return true;
  return false;
}

// Numbers 1..last.
bool UpTo(std::string_view header, int last) {
  const int n = fileheader::Number(header);
  // The lower bound keeps out 0, the number of an unknown header; without it the negated tests
  // would call such a header old.
  return n >= 1 && n <= last;
}

}  // namespace

namespace fileheader {

std::string Text(int number) {
  if (number < 1 || number > kTextCount) return {};
  return Texts()[static_cast<size_t>(number - 1)];
}

int Number(std::string_view header) {
  if (header.size() != kLength) return 0;
  // The texts differ from each other, so any order finds the same one; the
  // newest first, as most files opened are.
  const auto& t = Texts();
  // The index is unsigned, so it is tested before it is decremented; the last pass runs with i = 0
  // and can return 1.
  for (size_t i = t.size(); i-- > 0;)
    if (t[i] == header) return static_cast<int>(i + 1);
  return 0;
}

std::string Current() { return Text(kCurrent); }

bool IsAccepted(std::string_view header) {
  const int n = Number(header);
  // The test for 0 must come first, as n - 1 would otherwise index far outside the table.
  return n != 0 && kRows[static_cast<size_t>(n - 1)].accepted;
}

}  // namespace fileheader

float GetDocVersion(std::string_view header) {
  const int n = fileheader::Number(header);
  return n == 0 ? 0.0f : kRows[static_cast<size_t>(n - 1)].version;
}

bool IsNewerThan_4_00(std::string_view h) { return !IsOneOf(h, {1, 2, 3, 4, 5, 6}); }
bool IsNewerThan_5_00(std::string_view h) { return !IsOneOf(h, {1, 2, 3, 4, 5, 6, 7}); }
// 1.05 is not listed from here to 11.004.
bool IsNewerThan_7_002(std::string_view h) { return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10}); }
bool IsNewerThan_8_041(std::string_view h) {
  return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}
bool IsNewerThan_9_00(std::string_view h) {
  return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}
bool IsNewerThan_9_02(std::string_view h) {
  return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}
bool IsNewerThan_10_000(std::string_view h) {
  return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
}
// 11.000 to 11.003 are not listed.
bool IsNewerThan_11_004(std::string_view h) {
  return !IsOneOf(h, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21});
}
// Unlike the lists above, the range also covers 1.05 and 11.000 to 11.003 (2 and 17 to 20).
bool IsNewerThan_11_021(std::string_view h) { return !UpTo(h, 22); }
bool Is_12_001(std::string_view h) { return IsOneOf(h, {23}); }
bool IsNewerThan_12_001(std::string_view h) { return !UpTo(h, 23); }
bool Is_13_001Or13_002(std::string_view h) { return IsOneOf(h, {24, 25}); }
bool IsNewerThan_13_030(std::string_view h) { return !UpTo(h, 27); }
bool IsNewerThan_14_001(std::string_view h) { return !UpTo(h, 28); }
bool IsNewerThan_14_021(std::string_view h) { return !UpTo(h, 29); }
// From here each test narrows the one before: number 30 passes 14.021 and is excluded here, while
// 31 gives true.
bool IsNewerThan_15_002(std::string_view h) { return IsNewerThan_14_021(h) && !IsOneOf(h, {30}); }
bool IsNewerThan_16_00(std::string_view h) { return IsNewerThan_15_002(h) && !IsOneOf(h, {31}); }
bool IsNewerThan_17_00(std::string_view h) { return IsNewerThan_16_00(h) && !IsOneOf(h, {32}); }
bool IsNewerThan_18_001(std::string_view h) {
  // Leaves 35 as the one known number that gives true.
  return IsNewerThan_17_00(h) && !IsOneOf(h, {33, 34});
}
