/*
 * Holds the anchor grid as rows of texts and keeps the dependent cells in step with what is
 * entered. SetText brings entries into the decimals of their column, Text works out the anchor and
 * drilling columns on each request, and CalcRowValues stores the full, free and grout cells. Code
 * that changes a length, the thickness or an input box must therefore run CalcRowValues
 * afterwards, as the row operations here do. ReadRow and WriteRow translate between a row and its
 * record.
 */
#include "MainEXE/quantity/AncGrid.h"

#include <algorithm>
#include <cmath>

#include "MainEXE/quantity/CheckControl.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace suuryou {

namespace {

constexpr double kPi = 3.14159265358979;

// Decimals of a number cell; -1 for a text cell.
int Decimals(int col) {
  switch (col) {
    case kColCount: return 0;
    case kColGrout: return 2;
    case kColFree: case kColThick: case kColAnchor: case kColDrill: return 1;
    // The five soil columns take one decimal. The rest, including the full length and the two
    // formula columns, count as text.
    default: return col >= kColSoil1 && col <= kColSoil1 + 4 ? 1 : -1;
  }
}

const char* Pattern(int decimals) {
  switch (decimals) {
    case 0: return "0";
    case 2: return "0.00";
    default: return "0.0";
  }
}

// Blank text is not a number here. Callers test with this before CDbl, so an empty cell never
// reaches the conversion.
bool Num(std::string_view s) { return !vb::Trim(s).empty() && vb::IsNumeric(s); }

}  // namespace

std::string GetDecimalFormat(std::string_view number) {
  // Three decimals are always produced, so the last three characters are the fraction. "1.25"
  // becomes "1.250" and gives "0.00"; "1.005" gives "0.000". The text must be numeric, which
  // callers check first.
  const std::string t = vb::Format(vb::CDbl(number), "0.000");
  const std::string d = t.substr(t.size() - 3);
  if (d == "000") return "0.0";
  if (d[2] != '0') return "0.000";
  if (d[1] != '0') return "0.00";
  return "0.0";
}

AncGrid::Row& AncGrid::At(int row) {
  if (row < 1 || row > RowCount())
    throw vb::VbError(vb::errSubscript, "AncGrid", "インデックスが有効範囲にありません。");
  return rows_[static_cast<size_t>(row - 1)];
}

// Shares the range check with the version above; the cast changes nothing in the grid.
const AncGrid::Row& AncGrid::At(int row) const { return const_cast<AncGrid*>(this)->At(row); }

void AncGrid::SetRowCount(int n) {
  rows_.resize(static_cast<size_t>(std::max(1, n)));
  // Shrinking can leave the active row past the end, for example after the last row was deleted,
  // so it is pulled back into range.
  ActiveRow = std::clamp(ActiveRow, 1, RowCount());
}

std::string AncGrid::Text(int col, int row) const {
  const Row& r = At(row);
  if (col == kColDrill) {
    // Tells a row without any length, which stays empty, from one whose lengths add up to 0, which
    // shows "0.0".
    bool any = false;
    double sum = 0;
    for (int c = kColSoil1; c < kColSoil1 + 5; ++c)
      if (Num(r[static_cast<size_t>(c)])) {
        any = true;
        sum += vb::CDbl(r[static_cast<size_t>(c)]);
      }
    return any ? vb::Format(sum, "0.0") : std::string();
  }
  if (col == kColAnchor) {
    // No drilling length, no anchor length: a thickness alone (0 where the
    // cost list was cleared) would give a free length of minus La.
    const std::string drill = Text(kColDrill, row);
    const std::string& thick = r[kColThick];
    if (drill.empty()) return {};
    const double v = vb::CDbl(drill) + (Num(thick) ? vb::CDbl(thick) : 0.0);
    return vb::Format(v, "0.0");
  }
  if (col < 1 || col > kColCount_) return {};
  return r[static_cast<size_t>(col)];
}

void AncGrid::SetText(int col, int row, std::string_view text) {
  // Checked before the row is looked up, so a write to a formula or unknown column is dropped even
  // when the row does not exist, while other columns raise the subscript error.
  if (col == kColAnchor || col == kColDrill || col < 1 || col > kColCount_) return;
  std::string& cell = At(row)[static_cast<size_t>(col)];
  const int dec = Decimals(col);
  if (dec < 0) {
    cell = std::string(text);
    return;
  }
  cell = Num(text) ? vb::Format(vb::CDbl(text), Pattern(dec)) : std::string();
}

void AncGrid::ClearRow(int row) { At(row).fill({}); }

void AncGrid::ClearAll() {
  for (Row& r : rows_) r.fill({});
}

void AncGrid::AddRow(const CalcInputs& in) {
  if (RowCount() >= kMaxAncTypes) {
    msgbox::Show(kMsgMaxTypes, msgbox::vbInformation);
  } else {
    SetRowCount(RowCount() + 1);
    ActiveRow = RowCount();
    ActiveCol = kColName;
  }
  // Reached at the limit too: the message adds no row, but the selection is still cleared and the
  // cells recomputed.
  ClearSelection();
  CalcRowValues(in);
}

void AncGrid::InsertRow(const CalcInputs& in) {
  if (RowCount() >= kMaxAncTypes) {
    msgbox::Show(kMsgMaxTypes, msgbox::vbInformation);
  } else {
    const int a = ActiveRow;
    SetRowCount(RowCount() + 1);
    // Copies from the bottom up so that no row is overwritten before it has moved. With three rows
    // and row 2 active, 3 goes to 4, 2 goes to 3, and row 2 is then emptied.
    for (int r = RowCount(); r > a; --r) At(r) = At(r - 1);
    ClearRow(a);
  }
  ClearSelection();
  CalcRowValues(in);
}

void AncGrid::DeleteRow(const CalcInputs& in) {
  if (RowCount() == 1) {
    ClearAll();
  } else {
    // Closes the gap from the top down, which leaves the last row doubled until SetRowCount cuts
    // it off.
    for (int r = ActiveRow; r < RowCount(); ++r) At(r) = At(r + 1);
    SetRowCount(RowCount() - 1);
  }
  ClearSelection();
  CalcRowValues(in);
}

void AncGrid::MoveAncRow(int index, const CalcInputs& in) {
  const int a = ActiveRow;
  if ((index == 1 && a >= RowCount()) || (index == 0 && a <= 1)) return;
  // The row travels as a record, which has no full, free or grout length. Those cells are empty
  // after WriteRow until CalcRowValues fills them again.
  const CDataAncTyouItem saved = ReadRow(a);
  const int target = index == 1 ? a + 1 : a - 1;
  At(a) = At(target);
  ClearRow(target);
  WriteRow(target, saved);
  // The active row follows the moved anchor type, so repeated presses carry the same one along.
  ActiveRow = target;
  CalcRowValues(in);
}

void AncGrid::Sort(int index, const CalcInputs& in) {
  static constexpr int kKeys[] = {kColFull, kColCount, 8, 9, 10, 11, 12};
  const bool desc = index == 1;
  // Empty cells order before every number.
  auto key = [](const std::string& s) { return Num(s) ? vb::CDbl(s) : -HUGE_VAL; };
  std::vector<Row> sorted = rows_;
  // The first key that differs decides. Rows equal in all seven keep their order in both
  // directions, which is why the sort must be stable. Empty cells come first when ascending and
  // last when descending.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const Row& x, const Row& y) {
    for (int c : kKeys) {
      const double a = key(x[static_cast<size_t>(c)]), b = key(y[static_cast<size_t>(c)]);
      if (a != b) return desc ? a > b : a < b;
    }
    return false;
  });
  rows_ = std::move(sorted);
  CalcRowValues(in);
}

void AncGrid::SetNames(int16_t type, const std::string& add, const CalcInputs& in) {
  const int col = type != 0 ? kColFull : kColAnchor;
  std::string pattern = "0.0";
  // Full lengths carry the decimals of the excess length. With "1.25" entered and a full length of
  // 11.25, the name starts with "11.25m"; the pattern "0.0" would lose the last digit.
  if (type != 0 && Num(in.yotyou)) pattern = GetDecimalFormat(in.yotyou);
  for (int r = 1; r <= RowCount(); ++r) {
    const std::string len = Text(col, r);
    // A row without a length keeps the name it has.
    if (Num(len)) SetText(kColName, r, vb::Format(vb::CDbl(len), pattern) + "m" + add);
  }
  CalcRowValues(in);
}

void AncGrid::CalcRowValues(const CalcInputs& in) {
  const bool hasYotyou = Num(in.yotyou), hasLa = Num(in.la);
  const bool hasGrout = Num(in.fai) && Num(in.loss);
  for (int r = 1; r <= RowCount(); ++r) {
    Row& row = At(r);
    const std::string anchor = Text(kColAnchor, r);
    const bool hasAnchor = Num(anchor);
    // Missing input empties the cell, so no result from earlier inputs stays behind.
    row[kColFull] = hasAnchor && hasYotyou
                        ? vb::Format(vb::CDbl(anchor) + vb::CDbl(in.yotyou), GetDecimalFormat(in.yotyou))
                        : std::string();
    // The three decimals are only a passing form, as SetText reformats the value to the one
    // decimal of this column.
    SetText(kColFree, r,
            hasAnchor && hasLa ? vb::Format(vb::CDbl(anchor) - vb::CDbl(in.la), "0.000") : std::string());
    const std::string drill = Text(kColDrill, r);
    if (Num(drill) && hasGrout) {
      const double phi = vb::CDbl(in.fai) / 1000.0;
      const float onePlusK = 1.0f + vb::CSng(in.loss);
      // Hole area times drilling length times one plus the loss, which is a fraction and not a
      // percentage. A diameter of 135, a length of 10.0 and a loss of 0.5 give 0.0143 x 10 x 1.5 =
      // 0.2147, shown as "0.21".
      SetText(kColGrout, r, vb::Format(phi * phi * kPi / 4 * vb::CDbl(drill) * onePlusK, "0.00"));
    } else {
      SetText(kColGrout, r, {});
    }
  }
}

int32_t AncGrid::TotalCount() const {
  int32_t t = 0;
  for (int r = 1; r <= RowCount(); ++r)
    if (Num(Text(kColCount, r))) t += static_cast<int32_t>(vb::CDbl(Text(kColCount, r)));
  return t;
}

std::string AncGrid::TotalCountText() const {
  const int32_t t = TotalCount();
  return t == 0 ? std::string() : std::to_string(t);
}

std::string AncGrid::AncTypeCountText() const {
  return "アンカータイプ数 ：  " + std::to_string(RowCount());
}

CDataAncTyouItem AncGrid::ReadRow(int row) const {
  CDataAncTyouItem it;
  it.AncName = Text(kColName, row);
  it.AncHonsuu = CheckControl::TextToInt(Text(kColCount, row));
  it.HanPlateAtusa = CheckControl::TextToDbl(Text(kColThick, row));
  std::vector<double> lens;
  // All five lengths are passed on, entered or not, so a length keeps its place among the soil
  // classes.
  for (int c = kColSoil1; c < kColSoil1 + 5; ++c) lens.push_back(CheckControl::TextToDbl(Text(c, row)));
  it.SetSakukouList(std::move(lens));
  it.Bikou = Text(kColNote, row);
  return it;
}

void AncGrid::WriteRow(int row, const CDataAncTyouItem& item, std::string_view lengthPattern) {
  SetText(kColName, row, item.AncName);
  SetText(kColCount, row, CheckControl::FormatUnlessUnset(item.AncHonsuu, vb::kNotEnteredInt, "0"));
  SetText(kColThick, row, CheckControl::FormatUnlessUnset(item.HanPlateAtusa, vb::kNotEnteredDbl, lengthPattern));
  // SakukouAt counts from 1, hence the minus 1 to reach the matching column. Unset values give
  // empty cells.
  for (int i = 1; i <= 5; ++i)
    SetText(kColSoil1 + i - 1, row,
            CheckControl::FormatUnlessUnset(item.SakukouAt(i), vb::kNotEnteredDbl, lengthPattern));
  SetText(kColNote, row, item.Bikou);
}

CDataAncTyouList AncGrid::ReadAll() const {
  CDataAncTyouList list;
  // Empty rows are included, so a new grid yields a list with one blank item.
  for (int r = 1; r <= RowCount(); ++r) list.Add(std::make_shared<CDataAncTyouItem>(ReadRow(r)));
  return list;
}

}  // namespace suuryou
