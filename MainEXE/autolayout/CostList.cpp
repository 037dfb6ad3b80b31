/*
 * Turns the result rows into a worksheet description of the cost list. CopyListToIchiranText first
 * takes the displayed texts; WriteIchiranSheet then resets the sheet and lays the texts out
 * through constant tables indexed by sheet column from 1. Headings, data, edges, alignment, notes
 * and widths all use the full 24-column numbering, so columns are removed only as the last step. A
 * cancelled run returns false and leaves the sheet as far as it got.
 */
#include "MainEXE/autolayout/CostList.h"

#include "MainEXE/reports/KekkaListText.h"
#include "reaction/report/out/ReportOut.h"
#include "platform/vb/vb.h"

namespace autolayout {

std::vector<IchiranRow> CopyListToIchiranText(const std::vector<KekkaRow>& rows) {
  std::vector<IchiranRow> t(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t j = 2; j <= kBaseCols; ++j) t[i][j] = rows[i][j].text;
  return t;
}

// Cells and widths are erased together because Cols() counts widths while At() indexes cells. Each
// row must therefore be at least c + 1 cells long. Columns to the right move down by one, and a
// number outside 1..Cols() is ignored.
void ListSheet::RemoveColumn(int c) {
  if (c < 1 || c > Cols()) return;
  for (auto& row : cells) row.erase(row.begin() + c);
  widths.erase(widths.begin() + c);
}

namespace {

constexpr int kCols = 24;
constexpr int kHeadRows = 6;

// Header rows 3..6 of each sheet column.
struct Head {
  const char* r3;
  const char* r4;
  const char* r5;
  const char* r6;
};
// Entry 0 is a filler, so the index is the sheet column. Blank texts to the right of a group
// heading are deliberate: the heading is centred across them. Row 6 of columns 6 and 19 is only a
// default, replaced according to unit and body type.
constexpr Head kHead[kCols + 1] = {
    {"", "", "", ""},
    {"No", "", "", ""},
    {"指定", "", "", ""},
    {"段数", "", "", "m(段)"},
    {"水平間隔", "", "", "a(m)"},
    {"アンカー", "傾角", "", "α(°)"},
    {"設計アン", "カー力", "", "Td(kN/本)"},
    {"アンカー", "種別", "", "-"},
    {"テンドン", "規格", "", "-"},
    {"反力体規格", "(断面形状)", "", "(mm)"},
    {"1本当りアンカー体長", "アンカー体長", "(計算値)", "lsa(m)"},
    {"", "", "", "la(m)"},
    {"", "", "(決定値)", "La(m)"},
    {"1断面当りアンカー長", "自由長", "", "lf(m)"},
    {"", "アンカー", "体長", "La(m)"},
    {"", "合計", "", "L(m)"},
    {"施工延長10m当り 参考工費", "アンカー", "アンカー長", "(m)"},
    {"", "", "金額", "(千円)"},
    {"", "", "施工日数", "(日)"},
    {"", "反力体", "数量", ""},
    {"", "", "金額", "(千円)"},
    {"", "", "施工日数", "(日)"},
    {"", "維持管理", "金額", "(千円)"},
    {"合計", "金額", "", "(千円)"},
    {"", "施工日数", "", "(日)"},
};

// The list column and number format of sheet columns 3..24.
struct Source {
  // Index into an IchiranRow; 0 points at its empty element.
  int col;
  const char* format;  // "" keeps the text format
};
// The order differs from the list's: sheet column 17 takes list column 15, 18 takes 28 and 19
// takes 16, which puts the days beside their amounts.
constexpr Source kSource[kCols + 1] = {
    {0, ""},      {0, ""},      {0, ""},      {2, "0"},     {3, "0.00"}, {4, "0.0"},  {5, "0.0"},
    {6, ""},      {7, ""},      {31, ""},     {8, "0.00"},  {9, "0.00"}, {10, "0.0"}, {11, "0.0"},
    {12, "0.0"},  {13, "0.0"},  {14, "0.00"}, {15, "#,#"},  {28, "0.0"}, {16, "0.00"}, {17, "#,#"},
    {29, "0.0"},  {26, "#,#"},  {18, "#,#"},  {30, "0.0"},
};

// First header row of each column's right edge.
constexpr int kEdgeStart[kCols] = {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 5, 3, 4, 4, 3, 5, 5, 4, 5, 5, 4, 3, 4};

void Align(ListSheet& s, int r, int c1, int c2, int16_t a) {
  for (int c = c1; c <= c2; ++c) s.At(r, c).align = a;
}
void Top(ListSheet& s, int r, int c1, int c2) {
  for (int c = c1; c <= c2; ++c) s.At(r, c).top = true;
}

// A text as Excel takes it into a cell with a number format: a number when
// it reads as one, else the text.
void Put(SheetCell& cell, const std::string& text, const char* format) {
  // The text is kept in either case. "12.50" with "0.00" also gets the value 12.5, while an empty
  // text stays a text cell.
  cell.text = text;
  if (*format == 0) return;
  cell.numFormat = format;
  if (!text.empty() && vb::IsNumeric(text)) {
    cell.number = true;
    cell.value = vb::CDbl(text);
  }
}

}  // namespace

bool WriteIchiranSheet(const std::vector<IchiranRow>& text, const IchiranOptions& o, ListSheet& s,
                       const std::function<bool()>& cancelled) {
  // Calling an empty std::function would throw, so its presence is tested first.
  auto stop = [&] { return cancelled && cancelled(); };
  const int n = static_cast<int>(text.size());
  s = ListSheet{};
  s.name = kIchiranTitle;
  // Three data rows give 10 entries: the unused row 0, six header rows and rows 7 to 9, so Rows()
  // is 9.
  s.cells.assign(static_cast<size_t>(n + kHeadRows + 1), std::vector<SheetCell>(kCols + 1));
  s.widths.assign(kCols + 1, 9);
  s.At(1, 1).text = kIchiranTitle;

  for (int c = 1; c <= kCols; ++c) {
    const Head& h = kHead[c];
    s.At(3, c).text = h.r3;
    s.At(4, c).text = h.r4;
    s.At(5, c).text = h.r5;
    s.At(6, c).text = h.r6;
  }
  s.At(6, 6).text = "Td" + hanreport::UnitLabel("（tf／本）", o.unit);
  const int16_t t = o.hanType;
  s.At(6, 19).text = t == 1 || t == 2 ? "(m)" : t == 5 ? "(㎡)" : "(基)";

  for (int i = 1; i <= n; ++i) {
    const int r = i + kHeadRows;
    SheetCell& no = s.At(r, 1);
    no.number = true;
    no.value = i;
    no.text = vb::CStr(static_cast<int32_t>(i));
    if (i == o.selectRow) s.At(r, 2).text = "☆";
    const IchiranRow& row = text[static_cast<size_t>(i - 1)];
    for (int c = 3; c <= kCols; ++c) Put(s.At(r, c), row[static_cast<size_t>(kSource[c].col)], kSource[c].format);
    Top(s, r, 1, kCols);
    if (stop()) return false;
  }

  // Without data rows the headings stay unruled.
  if (n > 0) {
    const int last = n + kHeadRows;
    Top(s, 3, 1, kCols);
    for (int c = 1; c <= kCols; ++c) s.At(last, c).bottom = true;
    for (int r = 3; r <= last; ++r) {
      s.At(r, 1).left = true;
      s.At(r, kCols).right = true;
    }
    // Column 10 starts its right edge at row 6, because headings in rows 3 to 5 run across it. The
    // last column already has its edge from the loop above.
    for (int c = 1; c < kCols; ++c)
      for (int r = kEdgeStart[c]; r <= last; ++r) s.At(r, c).right = true;
    Top(s, 6, 3, 24);
    Top(s, 4, 10, 24);
    Top(s, 5, 10, 12);
    Top(s, 5, 16, 22);
  }
  if (stop()) return false;

  using A = SheetCell;
  // The plain centring comes first, and the spans after it overwrite their part of the header
  // rows.
  Align(s, 1, 1, kCols, A::CenterAcross);
  for (int r = 3; r <= 6; ++r) Align(s, r, 1, kCols, A::Center);
  Align(s, 3, 10, 12, A::CenterAcross);
  Align(s, 3, 13, 15, A::CenterAcross);
  Align(s, 3, 16, 22, A::CenterAcross);
  Align(s, 3, 23, 24, A::CenterAcross);
  Align(s, 4, 10, 12, A::CenterAcross);
  Align(s, 4, 16, 18, A::CenterAcross);
  Align(s, 4, 19, 21, A::CenterAcross);
  Align(s, 5, 10, 11, A::CenterAcross);
  for (int r = kHeadRows + 1; r <= n + kHeadRows; ++r) {
    Align(s, r, 1, kCols, A::Right);
    s.At(r, 2).align = A::Center;
    Align(s, r, 7, 9, A::Left);
  }

  // The method of each row, under the table (one blank row between).
  for (const std::string& line : kekkalist::MethodNote(o.methods)) {
    // True only for the first note line, which adds the blank row. With three data rows, row 10
    // stays blank and the notes start at row 11. Note rows get the full width so that RemoveColumn
    // can erase in them too.
    if (s.Rows() == n + kHeadRows) s.cells.emplace_back(kCols + 1);
    s.cells.emplace_back(kCols + 1);
    s.At(s.Rows(), 1).text = line;
  }

  s.widths[1] = 5;
  s.widths[2] = 5;
  s.widths[3] = 6;
  s.widths[7] = 11;
  s.widths[8] = 11;
  s.widths[9] = 15;
  s.widths[16] = 11;

  // Columns the cost settings leave out, from the right so the numbers
  // above stay valid.
  if (o.dayConstruct && !o.ijikanri) {
    // Old column 23 is now 22. The row 3 edge on its left belonged to the removed column, so it is
    // set again here.
    s.RemoveColumn(22);
    s.At(3, 22).left = true;
  } else if (!o.dayConstruct && o.ijikanri) {
    // Old columns 22 and 23 end up as 20 and 21. The edges below replace those lost with old
    // columns 21 and 24.
    for (int c : {24, 21, 18}) s.RemoveColumn(c);
    s.At(4, 20).left = true;
    s.At(3, 21).right = true;
  } else if (!o.dayConstruct) {
    for (int c : {24, 22, 21, 18}) s.RemoveColumn(c);
    s.At(3, 20).right = true;
    s.At(3, 20).left = true;
  }
  // A cancel at this point returns false although the layout is complete.
  return !stop();
}

}  // namespace autolayout
