// The Qt-free rules of the summary table and of the breakdown table: the
// captions by estimation kind, the texts of a result line, the rows of a
// breakdown tab and the clipboard texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cost/anchor/clsAmount.h"

namespace amounttext {

// Quantity, unit price, amount and day texts of a line; empty for the
// not-set values.
std::string Suryo(float v, const char* pattern = "#0.##0");
std::string Tanka(int32_t v);
std::string Kingaku(int32_t v);
// "-  　" for -1.
std::string Day(float v, const char* pattern);

}  // namespace amounttext

namespace frmSoukatuCore {

struct Props {
  int16_t EstyKind = 0;
  uint8_t bytUnit = 0;
  bool IsDayConstruct = false;
  float ExchangeRate = 0;
  bool IsIsetu = false;
  bool IsAshiba = false;
  uint8_t AssembleType = 0;  // of the anchor estimate
  bool Incomplete = false;   // a row of the cost data files was missing or a quantity refused
  std::shared_ptr<const clsAmountCol> SoukatuAmountCol;
};

std::string WorkName(int16_t estyKind);
std::string BugaRef(int16_t estyKind, uint8_t assembleType);
// The note of an estimate whose total is incomplete (a row of the cost data
// files was missing or a quantity was refused).
inline constexpr const char* kIncompleteNote = "※計上できない項目があるため、合計は未完成です。";
// The red note on what an estimate does not cover, and the incomplete
// note on a line of its own after it; empty for none.
std::string NoteText(const Props& p);
std::string AtariCaption(uint8_t bytUnit);  // "(アンカー1本" ...
// Day columns shown: days estimated and neither NM anchors nor maintenance.
bool DayMode(const Props& p);
// Day columns copied: days estimated and not maintenance.
bool CopyDays(const Props& p);

// Columns 1..11 of row r of step s (index 0 unused, column 1 never filled).
using RowTexts = std::array<std::string, 12>;
RowTexts Row(const clsAmount& line, bool isDayConstruct);
// The summary line of row r of step s (the total of all steps for s = 0).
std::shared_ptr<clsAmount> Line(const clsAmountCol& col, int s, int r);
std::vector<RowTexts> Rows(const clsAmountCol& col, int s, bool isDayConstruct);

std::string PrintTypeCaption(bool allSteps, int stepValue);
// Whether a row may open its breakdown: not the total, not the last two rows,
// a line with breakdown lines.
bool CanOpenBreakdown(const clsAmountCol& col, int step, int row);

// Header texts of the two header rows, columns 1..11.
extern const std::array<const char*, 12> kHeader1;
extern const std::array<const char*, 12> kHeader2;

// The clipboard copy of the shown table.
std::string CopyText(const Props& p, int step, int steps, const std::string& atariLabel);

}  // namespace frmSoukatuCore

namespace frmUtiwakeCore {

// Columns 1..9: 名称 規格 単位 数量 単価 金額 単位日数 施工日数 摘要.
using RowTexts = std::array<std::string, 10>;

struct Table {
  std::vector<RowTexts> rows;
  std::string kingakuLabel;  // "金額 n 円"
  std::string atariLabel;    // "(q u 当り参考工費)"
};

inline constexpr const char* kTabs[4] = {"工費内訳", "労務費", "機械運転費", "材料費(損耗費) "};

// The day columns: reaction-body kinds 7, 9, 10, 11 with days estimated.
bool DayColumns(int16_t estyKind, bool isDayConstruct);
// The title (the summary line's name), empty when the work item is beyond
// the step's last one.
std::string Title(const clsAmountCol& col, int step, int item);
// The rows of a tab. On tabs 1 to 3 every matching breakdown line adds its
// sub-breakdown lines after those of the one before, so two matching lines
// never write over each other.
Table Build(const clsAmountCol& col, int step, int item, int tab, bool isDayConstruct);
std::string CopyText(const Table& t, const std::string& title, int tab, bool dayColumns);

}  // namespace frmUtiwakeCore
