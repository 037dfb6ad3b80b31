// What the printed and the Word cost list by layout read: the texts of the
// results list as shown (KekkaTextTable, in display order), the reaction-body
// kind, the cost choices, the horizontal angle of the layout conditions and
// the condition header of the first page. Plain C++; the results window
// fills it just before an output.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "anchor/calc/AncRecords.h"

namespace kekkalist {

// Columns 2..31 of one displayed row of the base list (0 and 1 stay empty).
using TextRow = std::array<std::string, 32>;

// Type_Han 0-4 and 24 are the on-site frames and plates, 5 ZIVOV, 6-23 the
// secondary products.
enum class HanGroup { Frame, Zivov, Product };
HanGroup GroupOf(int16_t typeHan);

// Page 1 holds 10 cases, every further page 25.
int16_t PageCount(int n);
struct PageRows {
  int first = 1, last = 0;  // case numbers from 1; last < first: none
  bool header = false;      // page 1: the condition header above
};
PageRows RowsOfPage(int page, int n);

// The note that names the anchor method of each case, which the lists'
// kind and tendon columns cannot tell apart: its heading, then per method
// in the order of its first case the list numbers of its cases
// ("No.1～3, 5") and the method. methods holds one per case of the list;
// the note covers the cases first..last (from 1; last 0: to the end) and
// is empty when none of them names a method.
std::vector<std::string> MethodNote(const std::vector<std::string>& methods, int first = 1, int last = 0);
// The note of one page of the printed and the Word list: as many lines as
// the printed page holds between its last row and its page number (the
// Word page holds more), the methods beyond them said to follow ("　ほか 6
// 工法"), so both lists keep their pages.
std::vector<std::string> PageMethodNote(const std::vector<std::string>& methods, const PageRows& rows);
// The printed note's lines stand this far apart (report units).
inline constexpr double kNoteLineStep = 400;

// The values of the condition header, with the choice of each pair taken.
struct HeaderValues {
  std::string distName, lineName, note;
  std::string prComment;
  float pr = 0;
  bool oneResult = false;   // one tendon result: its bond stress and type
  float strsAdh = 0;
  std::string tendonType;
  bool allowableFriction = false;  // bytAssType not 0
  float friction = 0;
  float designSafety = 0;
  bool angleFixed = false;  // angle mode 0 with its angle
  double fixedAngle = 0;
  bool clamp = false;       // bytEffClamp 1 with tan φ
  float tanPhi = 0;
  std::string effect;
  bool pfs = false;
  float planSafety = 0;
  int16_t rank = -1;        // bytTensType 0..2, -1 for any other
  int unit = 1;             // the project's unit index the values are in: 0 gravitational, 1 SI
};
// unit: the project's unit index (0 gravitational, 1 SI) into the by-unit
// arrays; resultCount, pr, prComment, pfs and tendonType0 as the anchor
// component answers them for the record; thetaType and thetaAngle from the
// layout conditions.
HeaderValues HeaderFrom(const typANCINF& a, int unit, int16_t resultCount, float pr, const std::string& prComment,
                        bool pfs, const std::string& tendonType0, int16_t thetaType, double thetaAngle);
// The unit texts beside the header's values and the force column's title,
// in the unit system the values are in (unit index 0 gravitational, 1 SI).
std::string PrUnitText(int unit);      // "(kN/m)" or "(tf/m)"
std::string StressUnitText(int unit);  // "(N/mm²)" or "(kgf/cm²)"
std::string TdTitleText(int unit);     // "Td(kN/本)" or "Td(tf/本)"
// "引き止め効果　+　締め付け効果", "引き止め効果" or "締め付け効果".
std::string EffectText(uint8_t effPul, uint8_t effClamp);
// "ランクB", "ランクA（常時）", "ランクA（地震時）"; empty for another code.
std::string RankText(int16_t rank);

struct Input {
  std::vector<TextRow> rows;  // the cases in display order
  int16_t typeHan = 0;        // Type_Han; HanType is one more
  std::string hanTitle;       // without brackets
  std::string hanSuffix;      // "(クロス)" and the like, or empty
  bool ijikanri = false;      // maintenance is estimated
  bool suiheiKaku = false;    // the horizontal angle is set
  double suiheiKakudo = 0;
  HeaderValues header;
  bool printPageNo = true;
  std::string folder;         // the forms and templates, with its trailing separator
  // Called after each row of a Word page (the wait window's cancel is
  // answered there).
  std::function<void()> BetweenRows;
  std::vector<std::string> methods;  // the anchor method of each case, for the note under the rows
  int16_t HanType() const { return static_cast<int16_t>(typeHan + 1); }
};

// "水平角": the angle with "0.0" and " (°)", or dash when not set (the
// printed dash is half-width, Word's full-width).
std::string SuiheiText(const Input& in, bool word);

// A number (or a text that reads as one) with the pattern; any other text
// as it is.
std::string FormatText(std::string_view text, std::string_view pattern);
bool IsNumber(std::string_view text);
// Whether column 22 of a row says the reaction body has no section: the
// number 0, which the results list writes as "0.000".
bool NoSection(std::string_view text);

}  // namespace kekkalist
