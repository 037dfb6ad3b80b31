// What the printed and the Word cost report share: where the report image
// file and the forms are, the captions and titles, which line a code names,
// and the number texts of the table columns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "cost/TesselApi.h"
#include "cost/anchor/clsAmount.h"

namespace costreport {

// The report image file (program folder & "Sorvant\SORVANT.RDF") and the
// form folder (program folder & "Sorvant\Form", without the closing
// separator). One name each: the platform finds them whatever the letter
// case on disk.
TESSEL_API std::string ImageFile();
TESSEL_API std::string FormFolder();
// Deletes the report image file under every letter case the folder holds;
// false when one of them stays.
TESSEL_API bool DeleteImageFile(std::string& why);

// "アンカー工 ", "維持管理工 " or "反力体工 " (each ends with one blank).
TESSEL_API std::string Caption(int16_t estyKind);
// The subtitle printed under the title; the anchor kinds 1, 2, 5 and 6 keep
// what the anchor estimate stored (basSorvant::ReportSubtitle).
TESSEL_API std::string Subtitle(int16_t estyKind);
// The title of step s of totalDan; summary: the all-steps total (s <= 0)
// reads caption & " 総括表".
TESSEL_API std::string StepTitle(const std::string& caption, int s, int totalDan, bool summary);
// The per-quantity text of the summary of step s of totalDan: the summary
// window's caption of the total over several steps, "(1断面", stands for one
// section; a step's table is per anchor there, so an all-steps report gives
// its steps "(アンカー1本" as the window does. One step keeps the caption,
// as the window shows it.
TESSEL_API std::string SummaryAtari(const std::string& ancAtari, int s, int totalDan);
// "当り施工日数)" for the day tables 3, 4 and 6, else "当り参考工費)".
TESSEL_API std::string AtariSuffix(int16_t tableType);
TESSEL_API bool CalendarDays(int16_t tableType);  // types 3 and 6

// A line of the collection, or the blank line (nothing set, intItemNum -1)
// when the collection lacks it; summary lines of step 0 are looked up
// downwards.
TESSEL_API std::shared_ptr<const clsAmount> Line(const clsAmountCol& col, int s, int g, int i, int c);

// "(" & quantity & unit of the last line of a breakdown; printed: a unit of
// exactly "m^2" reads "㎡".
TESSEL_API std::string AtariOf(const clsAmount& last, bool printed);

inline constexpr const char* kTotalName = "      合　計";

// Column texts of the printed report.
TESSEL_API std::string RyoText(float v);               // padded to 8; "####.###" when too wide
TESSEL_API std::string TankaText(int32_t v);           // "#,###,###" when too wide
TESSEL_API std::string PriceText(int32_t v);           // "###,###,###" when too wide
TESSEL_API std::string DayText(float v, const char* pattern);  // "  -  " for -1
// Column texts of the Word report where they differ.
TESSEL_API std::string RyoTextWord(float v);           // not padded; empty when too wide
TESSEL_API std::string DayTextWord(float v, const char* pattern);  // "-    " for -1

// The row form of a line of the printed report ("R1_2_1.jfm", "Day1_1_1.jfm").
TESSEL_API std::string RowFormName(const clsAmount& line, bool calendarDays);

// The unit split at its first "^": the part before and the exponent after;
// no "^": the whole unit and an empty exponent.
struct UnitParts {
  std::string unit, exponent;
  bool split = false;
};
TESSEL_API UnitParts SplitUnit(const std::string& tani);

// The tables of an all-steps report (types 5 and 6) in their order: step
// curDan alone when it is not 0, else every step from the total (from step 1
// when there is one step); after each summary of a step of type 5 the
// breakdowns of its work items that have lines, but for the last two.
TESSEL_API void ForEachTable(const clsAmountCol& col, int16_t tableType, int16_t curDan, int16_t totalDan,
                             const std::function<void(int s)>& summary,
                             const std::function<void(int s, int g)>& breakdown);

// The texts of one table row by table type, as both reports write them
// (word: the Word report's quantity and day texts). The total line has no
// unit and no quantity; price2 only for the calendar-day tables.
struct RowTexts {
  std::string name, kikaku, tan, rubi, ryo, tanka, price, price2, memo;
  bool hasUnit = false;  // tan and ryo are written
  bool hasRubi = false;  // the unit had an exponent
  bool hasPrice2 = false;
};
TESSEL_API RowTexts RowTextsOf(const clsAmount& line, int16_t tableType, bool word);

}  // namespace costreport
