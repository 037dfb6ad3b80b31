/*
 * Lays out the material-value grids, fills them from a working copy of table 6 and carries edited
 * values back into it. Editor loads the price file into shared price data and copies the table
 * into its own work; FindAllRows then resolves which rows belong to each slot. The Build functions
 * set up cells, the Show functions fill them and return a Shown record, and ReadBack uses that
 * record to store changed cells only. The order therefore matters: load, find rows, build, show,
 * read back, save. Row index 0 means "no such row" throughout.
 */
#include "cost/settings/zaiinfo/frmZaiInfoCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "cost/anchor/basMath.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/sheet/Sheet.h"

namespace frmZaiInfoCore {

namespace {

constexpr int32_t kHeadCol1 = sheet::kSpreadHeader;  // item text
constexpr int32_t kHeadCol2 = 0;                     // unit
constexpr int32_t kMissingBack = 0xE0E0E0;

// Width in the grid's character units: a double-byte character counts two.
double TextWidth(const std::string& s) {
  // The lead byte gives the length of the UTF-8 character, so "単位" is six bytes, two characters
  // and a width of 4.
  double w = 0;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    w += len == 1 ? 1.0 : 2.0;
    i += len;
  }
  return w;
}

// Widths start at 8 and 4 so that short texts still leave readable columns. The item column stops
// at 44 however long its text, while the unit column grows with its longest entry.
void ItemHeaders(sheet::Sheet& g, const std::vector<ValueCell>& rows) {
  g.SetRowHeaderCols(2);
  g.SetText(kHeadCol1, 0, "項目");
  g.SetText(kHeadCol2, 0, "単位");
  double item = 8, unit = 4;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto r = static_cast<int32_t>(i + 1);
    g.SetText(kHeadCol1, r, rows[i].item);
    g.SetText(kHeadCol2, r, rows[i].unit);
    item = std::max(item, TextWidth(rows[i].item));
    unit = std::max(unit, TextWidth(rows[i].unit));
  }
  g.SetColWidth(kHeadCol1, std::min(item + 1, 44.0));
  g.SetColWidth(kHeadCol2, unit + 1);
}

// The type setters take no coordinates and act on the current cell, so SetCol and SetRow must come
// first.
void NumberCell(sheet::Sheet& g, int32_t col, int32_t row, float min, float max, int16_t decimals) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(decimals == 0 ? sheet::CellTypeInteger : sheet::CellTypeFloat);
  g.SetTypeFloatDecimalPlaces(decimals);
  g.SetTypeFloatMin(min);
  g.SetTypeFloatMax(max);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
}

void ValueCellLayout(sheet::Sheet& g, int32_t col, int32_t row, const ValueCell& v) {
  if (v.grade) {
    g.SetCol(col);
    g.SetRow(row);
    g.SetCellType(sheet::CellTypeComboBox);
    // An entry's position in this list is the number stored in table 6: 0 for なし up to 4 for
    // SMC-4. Adding or reordering entries changes what stored values mean, and FillCell's limit of
    // 5 has to follow.
    g.SetTypeComboBoxList("なし\tSMC-1\tSMC-2\tSMC-3\tSMC-4");
    g.SetTypeHAlign(sheet::TypeHAlignCenter);
    return;
  }
  NumberCell(g, col, row, EntryMin(v), v.max, v.decimals);
}

// Locked and greyed (a row table 6 lacks, or a grade cell), or open.
void SetOpen(sheet::Sheet& g, int32_t col, int32_t row, bool open, int32_t lockedBack) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetLock(!open);
  g.SetBackColor(open ? -1 : lockedBack);
}

// Index of the grid's drop-down item its cell holds, -1 when none.
int16_t ComboIndex(const sheet::Sheet& g, int32_t col, int32_t row) {
  const sheet::Cell* c = g.CellAt(col, row);
  if (!c || !c->style.list || c->value.empty()) return -1;
  const auto& items = *c->style.list;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == c->value) return static_cast<int16_t>(i);
  return -1;
}

// A drop-down is represented by its index as text, so FillCell and ReadBack compare both cell
// kinds as plain strings.
std::string ZaiInfoCoreCellText(const sheet::Sheet& g, int32_t col, int32_t row, bool grade) {
  return grade ? std::to_string(ComboIndex(g, col, row)) : g.GetText(col, row);
}

float& ValueOf(typPRICE_DATA& work, int row, int16_t value) {
  return work.ZaiInfo[static_cast<size_t>(row)].sglValue[static_cast<size_t>(value)];
}
float ValueOf(const typPRICE_DATA& work, int row, int16_t value) {
  return work.ZaiInfo[static_cast<size_t>(row)].sglValue[static_cast<size_t>(value)];
}
// Row 0 is rejected because the lookups use it for "not found". ValueOf does no check of its own,
// so this test has to precede it.
bool ValidRow(const typPRICE_DATA& work, int row) {
  return row >= 1 && static_cast<size_t>(row) < work.ZaiInfo.size();
}

// Writes value `value` of `row6` (or nothing, locked, when the row is missing)
// into cell (col, row) and notes what the cell then shows.
void FillCell(sheet::Sheet& g, Shown& shown, int32_t col, int32_t row, const typPRICE_DATA& work, int row6,
              const ValueCell& v, int32_t lockedBack) {
  const bool present = ValidRow(work, row6);
  // A missing row takes precedence over the grade colour, so a grade cell without a row looks like
  // other missing cells.
  SetOpen(g, col, row, present && !v.grade, v.grade && present ? lockedBack : kMissingBack);
  if (!present) {
    g.SetText(col, row, "");
    // Returning before the cell is recorded in shown is what keeps ReadBack away from missing
    // rows.
    return;
  }
  const float x = ValueOf(work, row6, v.value);
  if (v.grade) {
    g.SetCol(col);
    g.SetRow(row);
    // Only whole numbers 0 to 4 select an entry: 2 picks SMC-2, while 2.5, 7 or NaN select
    // nothing. The test comes before the cast, so out-of-range floats are never converted.
    const bool item = x == std::floor(x) && x >= 0 && x < 5;
    g.SetTypeComboBoxCurSel(item ? static_cast<int16_t>(x) : -1);
  } else {
    g.SetText(col, row, basMath::SglToText(x));
  }
  // The text is read from the cell after filling, not built from x, so whatever the grid does to
  // the text is already part of the comparison value.
  shown.cells.push_back({col, row, row6, v.value, ZaiInfoCoreCellText(g, col, row, v.grade), v.grade});
}

}  // namespace

std::string DecimalFormat(int16_t decimals) {
  return decimals <= 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
}

// With a minimum of 0.1, a zero-blank cell accepts 0 as well; otherwise the user could not type
// the 0 that clears it.
float EntryMin(const ValueCell& v) { return v.zeroBlank ? std::min(0.0f, v.min) : v.min; }

int16_t ListIndex(float value, int itemCount) {
  // Written as !(value >= 1) so that NaN is refused too. With five items, 3 gives index 2, while
  // 0, 2.5 and 6 give -1.
  if (!(value >= 1) || value > static_cast<float>(itemCount) || value != std::floor(value)) return -1;
  return static_cast<int16_t>(value - 1);
}

// ---------------------------------------------------------------- rows

SlotRows FindRows(const typPRICE_DATA& work, const SlotDef& s) {
  SlotRows r;
  r.common = basF_PRICE::FindZaiInfoIndex(work, s.code, 0, 0, 1);
  if (!s.HasGradeGrid()) return r;
  r.firstGrade = basF_PRICE::FindZaiInfoIndex(work, s.code, 1, s.gradeKey2, 0);
  // Any non-positive result is normalised to 0, the "none" value tested elsewhere.
  if (r.firstGrade <= 0) {
    r.firstGrade = 0;
    return r;
  }
  // Only the product's own consecutive grade rows are edited.
  for (size_t k = static_cast<size_t>(r.firstGrade); k < work.ZaiInfo.size(); ++k) {
    const typPRICE_ZAIINFO& z = work.ZaiInfo[k];
    // Counting stops at another product code, a common row or the last grade name. With four
    // names, a first row of 12 and another code at row 15, gradeCount becomes 3.
    if (z.intMtCode != s.code || z.bytCommon != 0 || r.gradeCount >= static_cast<int>(s.names.size())) break;
    ++r.gradeCount;
  }
  return r;
}

bool RowsComplete(const SlotDef& s, const SlotRows& r) {
  // Lists, choices, the guide and the mixing grid take their values from the common row too, so a
  // slot without a common grid may still need that row.
  const bool needsCommon = s.HasCommonGrid() || s.list != ListKind::kNone || !s.choices.empty() || s.guide || s.nm;
  if (needsCommon && r.common <= 0) return false;
  return !s.HasGradeGrid() || (r.firstGrade > 0 && r.gradeCount == static_cast<int>(s.names.size()));
}

// ---------------------------------------------------------------- grid design

void BuildCommonGrid(sheet::Sheet& g, const SlotDef& s) {
  g.SetColHeaderRows(1);
  g.SetMaxCols(1);
  g.SetMaxRows(static_cast<int32_t>(s.common.size()));
  ItemHeaders(g, s.common);
  g.SetText(1, 0, "数量");
  g.SetColWidth(1, 10);
  g.SetScrollBars(sheet::ScrollBarsNone);
  for (size_t i = 0; i < s.common.size(); ++i) ValueCellLayout(g, 1, static_cast<int32_t>(i + 1), s.common[i]);
}

void BuildGradeGrid(sheet::Sheet& g, const SlotDef& s) {
  const auto cols = static_cast<int32_t>(s.names.size());
  g.SetColHeaderRows(1);
  g.SetMaxCols(cols);
  g.SetMaxRows(static_cast<int32_t>(s.grades.size()));
  ItemHeaders(g, s.grades);
  g.SetRowHeight(0, 26);
  // More columns than the grid shows at once: the values scroll, item and unit stay.
  g.SetScrollBars(cols + 2 > 7 ? sheet::ScrollBarsHorizontal : sheet::ScrollBarsNone);
  // Two of the shown columns are the item and unit headers, so the default of 8 leaves six for
  // values.
  g.SetVisibleCols(std::max<int32_t>(1, s.colsShown - 2));
  // The design's width, or enough for a short name in this font.
  double nameWidth = 0;
  for (const std::string& n : s.names) nameWidth = std::max(nameWidth, TextWidth(n));
  // A design width of 7 stays 7 for a name of 5 units and becomes 8 for one of 10. Longer names
  // wrap in the heading instead of widening the column further.
  const double width = std::max(s.gradeColWidth, std::min(nameWidth + 1, 8.0));
  for (int32_t c = 1; c <= cols; ++c) {
    g.SetText(c, 0, s.names[static_cast<size_t>(c - 1)]);
    g.SetCol(c);
    g.SetRow(0);
    g.SetTypeTextWordWrap(true);
    g.SetTypeHAlign(sheet::TypeHAlignCenter);
    g.SetColWidth(c, width);
    for (size_t i = 0; i < s.grades.size(); ++i) ValueCellLayout(g, c, static_cast<int32_t>(i + 1), s.grades[i]);
  }
}

// Cell positions must agree with MixValue: column 1 holds values 2 and 3, column 2 holds values 4
// and 5.
void BuildMixGrid(sheet::Sheet& g) {
  g.SetColHeaderRows(1);
  g.SetMaxCols(2);
  g.SetMaxRows(2);
  g.SetText(1, 0, "比重調整材\n1m^3当りの重さ\n(kg)");
  g.SetText(2, 0, "ロス率");
  g.SetRowHeight(0, 36);
  g.SetText(0, 1, "スミクレー");
  g.SetText(0, 2, "ベントナイト");
  g.SetColWidth(0, 13);
  g.SetColWidth(1, 16);
  g.SetColWidth(2, 10);
  g.SetScrollBars(sheet::ScrollBarsNone);
  for (int32_t r = 1; r <= 2; ++r) {
    NumberCell(g, 1, r, 0, 999, 0);
    NumberCell(g, 2, r, 0.1f, 9.9f, 1);
  }
}

// Two heading rows are used: the diameter title spans the upper one and the single diameters fill
// the lower one. The corner cell spans both. GuideValue numbers the first data row 7 to 10 and the
// second 11 to 14.
void BuildGuideGrid(sheet::Sheet& g) {
  g.SetColHeaderRows(2);
  g.SetMaxCols(kGuideCols);
  g.SetMaxRows(kGuideRows);
  g.AddCellSpan(1, sheet::kSpreadHeader, kGuideCols, 1);
  g.SetText(1, sheet::kSpreadHeader, "削孔径 (mm)");
  const char* dia[] = {"φ90", "φ115", "φ135", "φ146"};
  for (int32_t c = 1; c <= kGuideCols; ++c) {
    g.SetText(c, 0, dia[c - 1]);
    g.SetColWidth(c, 8);
    for (int32_t r = 1; r <= kGuideRows; ++r) NumberCell(g, c, r, 0, 99, 0);
  }
  g.AddCellSpan(0, sheet::kSpreadHeader, 1, 2);
  g.SetText(0, sheet::kSpreadHeader, "極限引抜き力の推定増加率");
  g.SetText(0, 1, "1.0～1.5 (風化の著しい岩盤)");
  g.SetText(0, 2, "1.6～2.0 (砂質土,粘性土)");
  g.SetColWidth(0, 28);
  g.SetScrollBars(sheet::ScrollBarsNone);
}

// ---------------------------------------------------------------- values

Shown ShowCommon(sheet::Sheet& g, const SlotDef& s, const typPRICE_DATA& work, const SlotRows& r) {
  Shown shown;
  const int32_t head = g.GetLook().shadowColor;
  for (size_t i = 0; i < s.common.size(); ++i)
    FillCell(g, shown, 1, static_cast<int32_t>(i + 1), work, r.common, s.common[i], head);
  return shown;
}

Shown ShowGrade(sheet::Sheet& g, const SlotDef& s, const typPRICE_DATA& work, const SlotRows& r) {
  Shown shown;
  const int32_t head = g.GetLook().shadowColor;
  for (int32_t j = 1; j <= static_cast<int32_t>(s.names.size()); ++j) {
    // Grades without a row get 0, which FillCell turns into locked cells. With firstGrade 12 and
    // gradeCount 3, column 3 maps to row 14 and column 4 to 0.
    const int row6 = r.firstGrade > 0 && j <= r.gradeCount ? r.firstGrade + j - 1 : 0;
    for (size_t i = 0; i < s.grades.size(); ++i)
      FillCell(g, shown, j, static_cast<int32_t>(i + 1), work, row6, s.grades[i], head);
  }
  return shown;
}

namespace {
// Every cell comes from the one common row, and valueAt turns its position into a value number. If
// that row is missing, the whole block is locked.
Shown ShowBlock(sheet::Sheet& g, const typPRICE_DATA& work, int commonRow, int cols, int rows,
                int (*valueAt)(int, int)) {
  Shown shown;
  for (int32_t c = 1; c <= cols; ++c)
    for (int32_t r = 1; r <= rows; ++r) {
      const sheet::Cell* cell = g.CellAt(c, r);
      ValueCell v;
      v.value = static_cast<int16_t>(valueAt(c, r));
      v.decimals = cell ? cell->style.decimals : 0;
      FillCell(g, shown, c, r, work, commonRow, v, kMissingBack);
    }
  return shown;
}
}  // namespace

Shown ShowMix(sheet::Sheet& g, const typPRICE_DATA& work, int commonRow) {
  return ShowBlock(g, work, commonRow, 2, 2, MixValue);
}

Shown ShowGuide(sheet::Sheet& g, const typPRICE_DATA& work, int commonRow) {
  return ShowBlock(g, work, commonRow, kGuideCols, kGuideRows, GuideValue);
}

void ReadBack(const sheet::Sheet& g, const Shown& shown, typPRICE_DATA& work) {
  for (const Shown::Cell& c : shown.cells) {
    // Checked again because work may have changed since the grid was filled.
    if (!ValidRow(work, c.row6)) continue;
    const std::string now = ZaiInfoCoreCellText(g, c.col, c.row, c.grade);
    // This also protects values a drop-down cannot show: a stored 7 appears as index -1, still
    // reads "-1" here, and remains 7.
    if (now == c.text) continue;  // left as shown: the stored value stays exact
    ValueOf(work, c.row6, c.value) = c.grade ? static_cast<float>(ComboIndex(g, c.col, c.row))
                                              : basMath::TextToSgl(now);
  }
}

void ClearValueCells(sheet::Sheet& g) { basF_BUGA::ClearSpreadText(g, 1, 1); }

bool EmptiesOnLeave(const sheet::Sheet& g, int32_t col, int32_t row, const ValueCell& v) {
  double x = 1;
  // x is examined only when GetFloat reports success, so a cell it cannot read as a number is not
  // treated as 0.
  return v.zeroBlank && g.GetFloat(col, row, &x) && x == 0;
}

// ---------------------------------------------------------------- the editor

int16_t Editor::LoadWorkData() {
  // Only a successful load replaces work. After any other result it keeps its earlier contents, so
  // FileState decides whether they belong to CurrentFileName.
  loadError.clear();
  int16_t res = basF_PRICE::kCannotOpen;
  try {
    res = basF_PRICE::LoadPriceFile(CurrentFileName);
  } catch (const std::exception& e) {
    // The product names come from the catalogues: one that cannot be read
    // leaves nothing loaded, and says why.
    loadError = e.what();
    FileState = 0;
    return 1;
  }
  if (res == basF_PRICE::kLoaded) {
    const typPRICE_DATA& d = basF_PRICE::S().PriceData;
    basF_PRICE::CopyZaiInfoList(work.ZaiInfo, d.ZaiInfo);
    // Element 0 is not a table row, so a list of 61 elements counts as 60 rows.
    work.intZaiInfoCount = work.ZaiInfo.empty() ? 0 : static_cast<int32_t>(work.ZaiInfo.size() - 1);
    FileState = 1;
    return 0;
  }
  if (res == basF_PRICE::kOtherEdition) {
    FileState = -1;
    return -1;
  }
  if (res == basF_PRICE::kDamaged) loadError = basF_PRICE::S().strPriceLoadError;
  FileState = 0;
  return 1;
}

void Editor::FindAllRows() {
  // Resetting first leaves slots without a definition at "no rows". The indexes refer to the
  // present work, so this must run again after each load.
  rows.fill({});
  for (const SlotDef& s : Slots()) rows[static_cast<size_t>(s.slot)] = FindRows(work, s);
}

uint8_t Editor::SaveWorkData() {
  typPRICE_DATA& d = basF_PRICE::S().PriceData;
  // Only table 6 and its count are replaced; the other price data is written as it stands in the
  // shared state. Grid edits must already have gone through ReadBack to be included.
  basF_PRICE::CopyZaiInfoList(d.ZaiInfo, work.ZaiInfo);
  d.intZaiInfoCount = work.intZaiInfoCount;
  return basF_PRICE::SavePriceFile(CurrentFileName, kSaveComment);
}

bool Editor::ProductIncomplete(const Product& p) const {
  for (int16_t slot : p.slotList) {
    // Slots without a definition are skipped and do not make a product incomplete. The answer
    // relies on rows filled by FindAllRows.
    const SlotDef* s = FindSlot(slot);
    if (s && !RowsComplete(*s, rows[static_cast<size_t>(slot)])) return true;
  }
  return false;
}

}  // namespace frmZaiInfoCore
