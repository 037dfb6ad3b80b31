// Lines and amounts the cost calculators write alike: the misc-cost line and
// its amount, the total line, the crew lines of a labour class breakdown,
// and the clean-up of the step records they take.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cost/anchor/CostRecords.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyBase.h"
#include "cost/files/BugaRecords.h"
#include "cost/files/PriceRecords.h"

namespace costline {

inline constexpr const char* kTotalName = "      合　計";

// Not-set values for the negative entries of a step record (0 too for the
// free length).
void CleanCondAnc(typCOND_ANC& a);

// The files mark a rate not set with -1 and the editors' empty cell with
// -9.0E10: either leaves the misc cost not set (the other sentinel taken as a
// number would give -1 % of the base, or overflow the amount). Any other
// rate, a negative one too, is a rate.
inline bool RateSet(float rate) { return rate != -1 && rate != basMath::kNS; }
// rate x base / 100 to whole yen, halves to the even yen; not set with the rate or the base.
int32_t MiscAmount(float rate, int32_t base);
// 1 when misc-cost kind `kind` takes cost type `type` (1 labour, 2 machine, 3 material) into its base.
uint8_t Covers(uint8_t kind, uint8_t type);
// The base of kind `kind` over the amounts of labour `a1`, machine or jig
// `a2` and material `a3`, `all` for kind 7; 0 for kind 0 and above 7.
int32_t MiscBase(uint8_t kind, int32_t a1, int32_t a2, int32_t a3, int32_t all);
// Price number `number` (1 to 50) of price row `row`, not set outside the table.
int32_t PriceAt(const typPRICE_DATA& d, int row, int number);
// Name and unit of part row `row` when it is a part of `code`, else empty.
std::string PartName(const typPRICE_DATA& d, int row, int code, std::string* unit);
// "###,##0", empty for a not-set amount.
std::string YenText(int32_t v);

// The design-force class of the work items: 0 no force, 1 below 400 kN
// (40 tf), 2 below 1300 kN (130 tf), 3 below 2000 kN (200 tf), 4 above; kn
// says the force is in kN, else in tf.
uint8_t TdClass(float td, bool kn);
// Its text, "400kN未満" … "2000kN以上" or "40tf未満" … "200tf以上"; class 0
// is empty, every class above 3 "以上".
std::string TdClassName(uint8_t k, bool kn);

// The "諸雑費" line over the misc-flagged lines of the last line's level.
void AddMiscLine(clsEstyBase& base, uint8_t additem, const typBUGA_ZAPPI& rule, uint8_t kouhi, float days);
// The same on a given base amount (not set gives the not-set amount), named
// `name`; `construct` is handed on to the line as the calculators give it.
// Base kinds above `lastKind` have no text in the note: only the reaction
// bodies know kind 8 (the fixing anchors and the formwork of a board).
void AddMiscLineOnBase(clsEstyBase& base, uint8_t additem, const typBUGA_ZAPPI& rule, int32_t sub, uint8_t kouhi,
                       float days, float construct, const std::string& name, uint8_t lastKind = 7);
// The "      合　計" line; its note gives the price per unit when `qty` is
// above 1, else `note`.
void AddTotalLine(clsEstyBase& base, uint8_t additem, const std::string& unit, float qty, const std::string& kikaku,
                  uint8_t kouhi, const std::string& note);

// The class lines of a crew (persons of labour class i per day, classes
// 0 to 10 with `use[i]` 1 and persons above 0 or not set), each priced with
// the daily wage; `amounts[i + 1]` the cost of class i.
template <size_t N>
void AddCrewLines(clsEstyBase& base, const typBUGA_VALS& crew, const std::array<uint8_t, 11>& use,
                  std::array<int32_t, N>& amounts);
void AddCrewLine(clsEstyBase& base, const typBUGA_VALS& crew, int i, int32_t& amount);

template <size_t N>
void AddCrewLines(clsEstyBase& base, const typBUGA_VALS& crew, const std::array<uint8_t, 11>& use,
                  std::array<int32_t, N>& amounts) {
  for (int i = 0; i <= crew.intCnt && i <= 10 && i < static_cast<int>(crew.sglVal.size()); ++i)
    if (use[static_cast<size_t>(i)] == 1) AddCrewLine(base, crew, i, amounts[static_cast<size_t>(i + 1)]);
}

}  // namespace costline
