/*
 * Describes the rate panels 7 to 17 and 20 to 22 as data and moves their numbers between the grids
 * and the working copy. Each panel function builds a PanelDef with its grids, a design function, a
 * header function and two cell lists, and BuildPanels collects them in one map for FindPanel.
 * ShowPanel writes the record into the grids, and ReadPanel takes it back while keeping loaded
 * values whose cells nobody changed. The zabuton functions handle one grid with three stacked
 * bands of rows, one per type, which share a single size row. There the type on show must be read
 * before another is shown.
 */
#include "cost/settings/bugah/BugaHPanels2Core.h"

#include <algorithm>
#include <map>
#include <utility>

#include "cost/anchor/basMath.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/bugah/BugaHCells.h"
#include "platform/sheet/Sheet.h"
#include "platform/vb/vb.h"

namespace bugahcells {

using sheet::Sheet;
using D = typBUGA_DATA;

// ------------------------------------------------------------ conversions

std::string NumberText(float v) { return basMath::SglToText(v); }

// The aligned text is trimmed and sent through the number conversion once more, so the cell ends
// up with text in the same form that NumberText gives.
std::string WholeText(float v) {
  const std::string aligned = basF_BUGA::AlignNumText(basMath::SglToText(v), "0", 2, 0);
  return basMath::SglToText(basMath::TextToSgl(vb::Trim(aligned)));
}

// Trimming first makes a cell holding only spaces count as empty, which is the not-entered value
// and not a zero.
float CellNumber(const std::string& text) { return basMath::TextToSgl(vb::Trim(text)); }

// ---------------------------------------------------- member references
// F is a generic lambda giving the part of the record, const or not.

namespace {

// The getters passed to these helpers are captured by copy, because the slots live on in the panel
// map long after the panel function that made them has returned.
template <class F>
bugah::Slot ListEl(F vals, int e) {  // an element of a typBUGA_VALS
  return bugah::ListElem([=](D& d) -> typBUGA_VALS& { return vals(d); }, e);
}
// The element number stands for a trade and means the same in each table here: 0 世話役, 1 特殊作業員, 2
// 普通作業員, 3 法面工, 4 とび工, 5 ブロック工, 6 特殊運転工, 7 一般運転工, 8 鉄筋工. The grids order their columns
// differently, so the panels map them through small index arrays such as {0, 5, 2}.
template <class F>
bugah::Slot Crew(F item, int e) {  // list 1 of a rate table
  return bugah::ListElem([=](D& d) -> typBUGA_VALS& { return item(d).Hensei; }, e);
}
// Holds what is not a head count: daily outputs, machine days and quantities. Whether the first
// element in use is 0 or 1 differs from table to table, so check the panel before adding a row.
template <class F>
bugah::Slot Rate(F item, int e) {  // list 2 of a rate table
  return bugah::BugaElem([=](D& d) -> typBUGA_ITEM& { return item(d); }, e);
}
template <class F>
bugah::Slot Val(F ref) {
  return bugah::Value([=](D& d) -> float& { return ref(d); });
}
// Takes the same getter as Choice. The pair holds a rate and a base: Pct reaches the rate for
// column 2 of a miscellaneous-cost grid, Choice the base for column 1.
template <class F>
bugah::Slot Pct(F pair) {
  return bugah::Value([=](D& d) -> float& { return pair(d).sglRate; });
}

// Expands to a generic lambda that returns a reference into the record passed to it, so the getter
// never holds on to a particular working copy. The explicit auto& return matters: without it the
// part would be copied and writes would be lost.
#define PART(expr) ([](auto& d) -> auto& { return d.expr; })

// The cell types and ranges come from the grid design.
bugah::Cell Num(std::string g, int c, int r, bugah::Slot m) { return bugah::Num(std::move(g), c, r, std::move(m), 0, 0, 0); }
template <class F>
bugah::Cell Choice(std::string g, int c, int r, F pair) {
  return bugah::Base(std::move(g), c, r, [=](D& d) -> uint8_t& { return pair(d).bytBase; });
}
// A daily number shown rounded to a whole number.
ExtraCell Whole(std::string g, int c, int r, bugah::Slot m) { return {std::move(g), c, r, true, m, {m}}; }
// A cell that stands for a run of list 2: shows one element, stores into all.
template <class F>
ExtraCell RateRun(std::string g, int c, int r, F item, int shown, int first, int last) {
  // The shown element need not be the first of the run. With shown 19, first 18 and last 21 the
  // cell displays element 19, and a read writes elements 18, 19, 20 and 21.
  ExtraCell x{std::move(g), c, r, false, Rate(item, shown), {}};
  for (int e = first; e <= last; ++e) x.stores.push_back(Rate(item, e));
  return x;
}

// ---------------------------------------------------------- grid design

void Size(Sheet& g, int cols, int rows, int headerCols = 1, int headerRows = 1) {
  // The visible area is set equal to the data area because the scroll bars are switched off. A
  // grid that shows fewer rows than it has must lower the visible count after this call, as
  // zabuton::Design does.
  g.SetColHeaderRows(headerRows);
  g.SetRowHeaderCols(headerCols);
  g.SetMaxCols(cols);
  g.SetMaxRows(rows);
  g.SetVisibleCols(cols);
  g.SetVisibleRows(rows);
  g.SetScrollBars(sheet::ScrollBarsNone);
}

// Starts at column 1, so the corner cell stays free. The panels' header functions fill that one.
void ColHeads(Sheet& g, std::initializer_list<const char*> heads, int row = 0) {
  int c = 1;
  for (const char* h : heads) g.SetText(c++, row, h);
}

void RowHeads(Sheet& g, std::initializer_list<const char*> heads, int col = 0) {
  int r = 1;
  for (const char* h : heads) g.SetText(col, r++, h);
}

// Leaves block mode on, so the next property set applies to the whole range. The caller has to
// switch it off again, or later single-cell settings would hit the range too.
void Block(Sheet& g, int c1, int r1, int c2, int r2) {
  g.SetCol(c1);
  g.SetRow(r1);
  g.SetCol2(c2);
  g.SetRow2(r2);
  g.SetBlockMode(true);
}

// A later call on part of the range overrides an earlier one, and the panels rely on this: they
// type a whole grid first and then give single rows their own limits.
void Numbers(Sheet& g, int c1, int r1, int c2, int r2, double min, double max, int dec) {
  Block(g, c1, r1, c2, r2);
  g.SetCellType(sheet::CellTypeFloat);
  g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(dec));
  g.SetTypeFloatMin(min);
  g.SetTypeFloatMax(max);
  g.SetBlockMode(false);
}

// The cell becomes static text, so the user cannot type over the label. These labels sit in data
// cells, not header cells, which is why they need a cell type at all.
void Fixed(Sheet& g, int c, int r, const char* text) {
  g.SetCol(c);
  g.SetRow(r);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetText(c, r, text);
}

// Only blocks typing. A locked cell can still be in the panel's cell list, so its stored number is
// shown and read back like the others.
void GreyLock(Sheet& g, int c, int r) {
  g.SetCol(c);
  g.SetRow(r);
  g.SetLock(true);
  g.SetBackColor(kGrey);
}

// The list order is what gives a choice its number: the selected item is the choice - 1, so the
// third entry is item 2 and is stored as 3.
void Combo(Sheet& g, int c, int r) {
  g.SetCol(c);
  g.SetRow(r);
  g.SetCellType(sheet::CellTypeComboBox);
  g.SetTypeComboBoxList(bugah::ZappiBaseList());
}

// Crew grid: one row per heading, one column per trade.
void CrewGrid(Sheet& g, std::initializer_list<const char*> rows, std::initializer_list<const char*> cols,
              double min, double max, int dec) {
  Size(g, static_cast<int>(cols.size()), static_cast<int>(rows.size()));
  ColHeads(g, cols);
  RowHeads(g, rows);
  // Sets the width of all columns at once. A panel that needs a wider heading column therefore
  // sets column 0 after calling CrewGrid.
  g.SetColWidth(-1, 9);
  Numbers(g, 1, 1, g.MaxCols(), g.MaxRows(), min, max, dec);
}

// Miscellaneous costs: "諸雑費" over a base and a rate column; the last row
// is the grand total of the product's work.
void ZappiGrid(Sheet& g, std::initializer_list<const char*> rows, double colWidth0 = 18) {
  const int n = static_cast<int>(rows.size());
  Size(g, 2, n);
  g.SetText(1, 0, "諸雑費");
  g.AddCellSpan(1, 0, 2, 1);
  RowHeads(g, rows);
  g.SetColWidth(0, colWidth0);
  g.SetColWidth(1, 18);
  g.SetColWidth(2, 5);
  // Stops before row n, since the grand total has a rate but no base. With two rows only row 1
  // gets a drop-down. The cell lists follow the same rule and hold no Choice for the last row.
  for (int r = 1; r < n; ++r) Combo(g, 1, r);
  Fixed(g, 1, n, kAllTotal);
  Numbers(g, 2, 1, 2, n, 0, 99, 0);
}

// Correction factors with their row labels in data column 1.
void CorrGrid3(Sheet& g) {
  // The labels take up data column 1, so the factors are in column 2. Cell lists for this grid
  // must use column 2, while those for CorrGrid4, whose labels are real row headings, use column
  // 1.
  Size(g, 2, 3);
  g.SetRowHeadersShow(false);
  ColHeads(g, {"1列当りの平均据付枚数", "補正係数"});
  g.SetColWidth(1, 22);
  g.SetColWidth(2, 9);
  Fixed(g, 1, 1, "20 枚未満");
  Fixed(g, 1, 2, "20 枚以上 30 枚未満");
  Fixed(g, 1, 3, "30 枚以上");
  Numbers(g, 2, 1, 2, 3, -1.0, 1.0, 1);
  // Leaves row 2, the 20 to under 30 plates class, as the only factor that can be typed.
  GreyLock(g, 2, 1);
  GreyLock(g, 2, 3);
}

// Correction factors with four row headings; all rows but the third locked.
void CorrGrid4(Sheet& g) {
  Size(g, 1, 4);
  g.SetText(0, 0, "1列当りの平均据付枚数");
  g.SetText(1, 0, "補正係数");
  RowHeads(g, {"10 枚未満", "20 枚未満", "20 枚以上 30 枚未満", "30 枚以上"});
  g.SetColWidth(0, 22);
  g.SetColWidth(1, 9);
  Numbers(g, 1, 1, 1, 4, -1.0, 1.0, 1);
  for (int r : {1, 2, 4}) GreyLock(g, 1, r);
}

// Name and unit heading columns, one quantity column.
void NamedGrid(Sheet& g, std::initializer_list<std::pair<const char*, const char*>> rows, double min, double max,
               int dec, const char* colHead = "数量") {
  // Two header columns are needed for name and unit. The first is addressed as kSpreadHeader and
  // the second as -999, so data still starts at column 1.
  Size(g, 1, static_cast<int>(rows.size()), 2);
  g.SetText(1, 0, colHead);
  int r = 1;
  for (const auto& [name, unit] : rows) {
    g.SetText(sheet::kSpreadHeader, r, name);
    g.SetText(-999, r, unit);
    ++r;
  }
  g.SetColWidth(sheet::kSpreadHeader, 20);
  g.SetColWidth(-999, 5);
  g.SetColWidth(1, 8);
  // Gives each row the same range and decimals. Rows that differ, such as correction factors, are
  // typed again by the panel afterwards.
  Numbers(g, 1, 1, 1, g.MaxRows(), min, max, dec);
}

void NameUnitHeads(Sheet& g, const char* first, const char* second) {
  g.SetText(sheet::kSpreadHeader, 0, first);
  g.SetText(-999, 0, second);
}

// ---------------------------------------------------------------- panels

// Panel 7: the super metal frame, block 21.
PanelDef Panel7() {
  PanelDef p;
  p.panel = 7;
  p.block = 21;
  p.grids = {"sprSetKTB", "SprdKTBSuetuke", "sprSetCorrKTB", "sprZappiKTB"};
  // The installation grid SprdKTBSuetuke is left out of this list, unlike the other three.
  p.deleteKeyGrids = {"sprSetKTB", "sprSetCorrKTB", "sprZappiKTB"};
  p.design = [](const Grids& gr) {
    CrewGrid(gr("sprSetKTB"), {"クロス・セミスクエア・スクエア", "オクト"}, {"世話役", "ブロック工", "普通作業員"},
             0, 9, 0);
    gr("sprSetKTB").SetColWidth(0, 28);
    Sheet& s = gr("SprdKTBSuetuke");
    // Two header rows let スクエア span columns 3 and 4 in the upper row, with the two KSG size ranges
    // below it. The other shapes have no split, so their headings span both rows.
    Size(s, 5, 1, 1, 2);
    s.SetRowHeadersShow(false);
    s.SetText(1, sheet::kSpreadHeader, "クロス");
    s.SetText(2, sheet::kSpreadHeader, "セミスクエア");
    s.SetText(3, sheet::kSpreadHeader, "スクエア");
    s.SetText(5, sheet::kSpreadHeader, "オクト");
    s.SetText(3, -999, "KSG91～152");
    s.SetText(4, -999, "KSG182～235");
    for (int c : {1, 2, 5}) s.AddCellSpan(c, sheet::kSpreadHeader, 1, 2);
    s.AddCellSpan(3, sheet::kSpreadHeader, 2, 1);
    s.SetColWidth(-1, 12);
    Numbers(s, 1, 1, 5, 1, 0, 99, 0);
    CorrGrid3(gr("sprSetCorrKTB"));
    ZappiGrid(gr("sprZappiKTB"), {"据付工", "スーパーメタルフレーム工"}, 24);
  };
  p.headers = [](const Grids& gr) {
    gr("sprSetKTB").SetText(0, 0, "形状");
    gr("sprZappiKTB").SetText(0, 0, "工種");
  };
  // The crew grid has one row per table: the first serves クロス, セミスクエア and スクエア, the second オクト.
  // The getters are reused for the installation grid, so both grids read the same two tables.
  auto t1 = PART(Frame19.Item[0]);
  auto t2 = PART(Frame19.Item[1]);
  const int crew[] = {0, 5, 2};
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("sprSetKTB", c, 1, Crew(t1, crew[c - 1])));
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("sprSetKTB", c, 2, Crew(t2, crew[c - 1])));
  // Columns 1 to 4 take elements 0 to 3 of the first table's list 2. Column 5 starts again at
  // element 0 of the second table. They are extras and not plain cells because they show and save
  // whole numbers.
  for (int c = 1; c <= 4; ++c) p.extras.push_back(Whole("SprdKTBSuetuke", c, 1, Rate(t1, c - 1)));
  p.extras.push_back(Whole("SprdKTBSuetuke", 5, 1, Rate(t2, 0)));
  p.cells.push_back(Num("sprSetCorrKTB", 2, 1, Val(PART(Frame19.sglVal[0]))));
  p.cells.push_back(Num("sprSetCorrKTB", 2, 2, Val(PART(Frame19.sglVal[1]))));
  p.cells.push_back(Num("sprSetCorrKTB", 2, 3, Val(PART(Frame19.sglVal[2]))));
  p.cells.push_back(Choice("sprZappiKTB", 1, 1, PART(Frame19.Item[0].Zappi)));
  p.cells.push_back(Num("sprZappiKTB", 2, 1, Pct(PART(Frame19.Item[0].Zappi))));
  p.cells.push_back(Num("sprZappiKTB", 2, 2, Pct(PART(Frame19.Zappi))));
  return p;
}

// Panel 13: the Koala plate, block 25.
PanelDef Panel13() {
  PanelDef p;
  p.panel = 13;
  p.block = 25;
  p.grids = {"SprdKALHito", "SprdKALSuetuke", "SprdKALDoshitu", "SprdKALDayConstruct", "SprdKALZappi"};
  p.design = [](const Grids& gr) {
    Sheet& h = gr("SprdKALHito");
    CrewGrid(h, {"クロス[一体型],セミスクエア", "クロス[組立型]"}, {"世話役", "特殊作業員", "普通作業員", "法面工"},
             0, 9, 0);
    h.SetColWidth(0, 26);
    // These trades do not belong to the row's crew, so the cells are blanked and locked. They
    // remain in the cell list below, which runs over all four columns of both rows.
    for (auto [c, r] : {std::pair{4, 1}, {2, 2}, {3, 2}}) {
      Fixed(h, c, r, "");
      GreyLock(h, c, r);
    }
    NamedGrid(gr("SprdKALSuetuke"), {{"クロス[一体型]", "日"}, {"セミスクエア", "日"}, {"クロス[組立型]", "日"}},
              0.01, 9.99, 2);
    Sheet& s = gr("SprdKALDoshitu");
    CrewGrid(s, {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"}, {"世話役", "特殊作業員", "普通作業員"}, 0.1, 9.9,
             1);
    s.SetColWidth(0, 30);
    GreyLock(s, 2, 1);
    Sheet& dc = gr("SprdKALDayConstruct");
    Size(dc, 1, 2);
    dc.SetRowHeadersShow(false);
    dc.SetText(1, 0, "施工量");
    dc.SetColWidth(1, 9);
    Numbers(dc, 1, 1, 1, 2, 0.1, 999.9, 1);
    ZappiGrid(gr("SprdKALZappi"), {"据付工 (A)", "据付工 (B)", "基面整形工 (A)", "基面整形工 (B)", "コアラ受圧板工"});
  };
  p.headers = [](const Grids& gr) {
    gr("SprdKALZappi").SetText(0, 0, "工種");
    // The name column carries the shape heading; the unit column keeps its own.
    NameUnitHeads(gr("SprdKALSuetuke"), "名称", "単位");
    gr("SprdKALHito").SetText(0, 0, "形状");
    gr("SprdKALSuetuke").SetText(sheet::kSpreadHeader, 0, "形状");
  };
  auto t1 = PART(Frame23.Item[0]);
  auto t2 = PART(Frame23.Item[1]);
  auto t3 = PART(Frame23.Item2[0]);
  auto t4 = PART(Frame23.Item2[1]);
  for (int c = 1; c <= 4; ++c) p.cells.push_back(Num("SprdKALHito", c, 1, Crew(t1, c - 1)));
  for (int c = 1; c <= 4; ++c) p.cells.push_back(Num("SprdKALHito", c, 2, Crew(t2, c - 1)));
  // The first two shapes share one crew but have their own daily output, elements 1 and 2 of the
  // first table. The assembled cross is element 1 of the second table. Element 0 is not bound to a
  // cell in either.
  p.cells.push_back(Num("SprdKALSuetuke", 1, 1, Rate(t1, 1)));
  p.cells.push_back(Num("SprdKALSuetuke", 1, 2, Rate(t1, 2)));
  p.cells.push_back(Num("SprdKALSuetuke", 1, 3, Rate(t2, 1)));
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("SprdKALDoshitu", c, 1, Crew(t3, c - 1)));
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("SprdKALDoshitu", c, 2, Crew(t4, c - 1)));
  p.cells.push_back(Choice("SprdKALZappi", 1, 1, PART(Frame23.Item[0].Zappi)));
  p.cells.push_back(Num("SprdKALZappi", 2, 1, Pct(PART(Frame23.Item[0].Zappi))));
  p.cells.push_back(Choice("SprdKALZappi", 1, 2, PART(Frame23.Item[1].Zappi)));
  p.cells.push_back(Num("SprdKALZappi", 2, 2, Pct(PART(Frame23.Item[1].Zappi))));
  p.cells.push_back(Choice("SprdKALZappi", 1, 3, PART(Frame23.Item2[0].Zappi)));
  p.cells.push_back(Num("SprdKALZappi", 2, 3, Pct(PART(Frame23.Item2[0].Zappi))));
  p.cells.push_back(Choice("SprdKALZappi", 1, 4, PART(Frame23.Item2[1].Zappi)));
  p.cells.push_back(Num("SprdKALZappi", 2, 4, Pct(PART(Frame23.Item2[1].Zappi))));
  p.cells.push_back(Num("SprdKALZappi", 2, 5, Pct(PART(Frame23.Zappi))));
  p.cells.push_back(Num("SprdKALDayConstruct", 1, 1, Val(PART(Frame23.sglVal[0]))));
  p.cells.push_back(Num("SprdKALDayConstruct", 1, 2, Val(PART(Frame23.sglVal[1]))));
  return p;
}

const char* const kZivov1Grids[] = {"sprZIVOVPipe",    "sprZIVOVBase",   "sprZIVOVPlate",
                                    "sprZIVOVProtect", "sprZIVOVBasket", "sprZIVOVWaku"};

// Panel 8: ZIVOV part 1, block 20 tables 1, 2, 3, 4, 6, 7 and its list.
PanelDef Panel8() {
  PanelDef p;
  p.panel = 8;
  p.block = 20;
  // The names come from kZivov1Grids, which the header function and ClearGrids also walk, so a
  // grid added there is covered in all three places. Its design and cells still have to be added
  // here.
  p.grids.assign(std::begin(kZivov1Grids), std::end(kZivov1Grids));
  p.deleteKeyGrids = p.grids;
  p.design = [](const Grids& gr) {
    NamedGrid(gr("sprZIVOVPipe"), {{"法面工", "人"}, {"普通作業員", "人"}}, 0.1, 99.9, 1);
    NamedGrid(gr("sprZIVOVBase"), {{"普通作業員", "人"}}, 0.1, 99.9, 1);
    NamedGrid(gr("sprZIVOVPlate"),
              {{"法面工", "人"}, {"特殊運転工", "人"}, {"普通作業員", "人"}, {"ホイールクレーン", "日"}}, 0.1, 1, 1);
    NamedGrid(gr("sprZIVOVProtect"), {{"特殊作業員", "人"}, {"普通作業員", "人"}}, 0.1, 99.9, 1);
    Sheet& b = gr("sprZIVOVBasket");
    NamedGrid(b,
              {{"世話役", "人"},
               {"鉄筋工", "人"},
               {"法面工", "人"},
               {"特殊運転工", "人"},
               {"普通作業員", "人"},
               {"ホイールクレーン", "日"},
               {"鉄筋補正係数", "－"}},
              0.1, 99.9, 1);
    // Must follow NamedGrid, which has just typed all seven rows with one decimal from 0.1. The
    // factor in row 7 needs two decimals and may be 0.
    Numbers(b, 1, 7, 1, 7, 0, 9.99, 2);
    Sheet& w = gr("sprZIVOVWaku");
    NamedGrid(w, {{"世話役", "人"}, {"法面工", "人"}, {"普通作業員", "人"}, {"型枠補正係数", "－"}}, 0.1, 99.9, 1);
    Numbers(w, 1, 4, 1, 4, 0.01, 9.99, 2);
  };
  p.headers = [](const Grids& gr) {
    for (const char* n : kZivov1Grids) NameUnitHeads(gr(n), "名称", "単位");
  };
  auto t1 = PART(Frame18.Item1);
  auto t2 = PART(Frame18.Item2);
  auto t3 = PART(Frame18.Item3);
  auto t4 = PART(Frame18.Item4);
  auto t6 = PART(Frame18.Item6);
  auto t7 = PART(Frame18.Item7);
  // One list of four factors is split over two panels: this one uses element 2 for the
  // reinforcement and 3 for the formwork, panel 9 uses 0 and 1 for concrete and mortar. Both
  // panels edit block 20, so neither may touch the other's elements.
  auto list = PART(Frame18.Extra);
  p.cells.push_back(Num("sprZIVOVPipe", 1, 1, Crew(t1, 3)));
  p.cells.push_back(Num("sprZIVOVPipe", 1, 2, Crew(t1, 2)));
  p.cells.push_back(Num("sprZIVOVBase", 1, 1, Crew(t7, 2)));
  p.cells.push_back(Num("sprZIVOVPlate", 1, 1, Crew(t2, 3)));
  p.cells.push_back(Num("sprZIVOVPlate", 1, 2, Crew(t2, 6)));
  p.cells.push_back(Num("sprZIVOVPlate", 1, 3, Crew(t2, 2)));
  p.cells.push_back(Num("sprZIVOVPlate", 1, 4, Rate(t2, 0)));
  p.cells.push_back(Num("sprZIVOVProtect", 1, 1, Crew(t6, 1)));
  p.cells.push_back(Num("sprZIVOVProtect", 1, 2, Crew(t6, 2)));
  const int waku[] = {0, 3, 2};
  for (int r = 1; r <= 3; ++r) p.cells.push_back(Num("sprZIVOVWaku", 1, r, Crew(t4, waku[r - 1])));
  p.cells.push_back(Num("sprZIVOVWaku", 1, 4, ListEl(list, 3)));
  // Rows 1 to 5 pick trades 0, 8, 3, 6 and 2 from list 1, so row 2 (鉄筋工) reads element 8. Row 6 is
  // the crane and comes from list 2, and row 7 from the factor list.
  const int basket[] = {0, 8, 3, 6, 2};
  for (int r = 1; r <= 5; ++r) p.cells.push_back(Num("sprZIVOVBasket", 1, r, Crew(t3, basket[r - 1])));
  p.cells.push_back(Num("sprZIVOVBasket", 1, 6, Rate(t3, 0)));
  p.cells.push_back(Num("sprZIVOVBasket", 1, 7, ListEl(list, 2)));
  return p;
}

// The pair of the table behind row r of the ZIVOV miscellaneous costs.
template <class B>
auto& ZivovZappi(B& b, int r) {
  // Table numbers do not follow the rows: row 2 is table 7 and row 4 is table 6. Rows are expected
  // to be 1 to 7; row 7 falls to the default, so any other number would also land on table 5.
  switch (r) {
    case 1: return b.Item1.Zappi;
    case 2: return b.Item7.Zappi;
    case 3: return b.Item2.Zappi;
    case 4: return b.Item6.Zappi;
    case 5: return b.Item3.Zappi;
    case 6: return b.Item4.Zappi;
    default: return b.Item5.Zappi;
  }
}

// Panel 9: ZIVOV part 2, block 20 table 5, the pairs, the list and the daily outputs.
PanelDef Panel9() {
  PanelDef p;
  p.panel = 9;
  p.block = 20;
  p.grids = {"sprGRASPRC", "sprZappiZIVOV", "sprDayZIVOV"};
  // The daily outputs grid is not in this list, and ClearGrids does not empty it either.
  p.deleteKeyGrids = {"sprGRASPRC", "sprZappiZIVOV"};
  p.design = [](const Grids& gr) {
    Sheet& g = gr("sprGRASPRC");
    NamedGrid(g,
              {{"世話役", "人"},
               {"法面工", "人"},
               {"特殊作業員", "人"},
               {"一般運転工", "人"},
               {"普通作業員", "人"},
               {"コンクリート吹付け機", "日"},
               {"空気圧縮機損量", "日"},
               {"エンジン発電機", "日"},
               {"計量器", "日"},
               {"トラクタショベル", "日"},
               {"揚水ポンプ", "日"},
               {"コンクリート補正係数", "－"},
               {"モルタル補正係数", "－"}},
              0.1, 99.9, 1);
    Numbers(g, 1, 12, 1, 13, 0.01, 9.99, 2);
    ZappiGrid(gr("sprZappiZIVOV"), {"ガイドパイプ設置工", "下地処理工", "鋼製支圧板設置工", "伝達筒内防触工",
                                    "鉄筋籠工", "金網型枠組立据付工", "RC受圧板吹付工", "ZIVOV工"});
    NamedGrid(gr("sprDayZIVOV"),
              {{"ガイドパイプ設置工", "箇所"},
               {"下地処理工", "箇所"},
               {"鋼製支圧板設置工", "箇所"},
               {"伝達筒内防蝕工", "箇所"},
               {"鉄筋籠工", "t"},
               {"金網型枠組立据付工", "m2"},
               {"RC受圧板吹付け工", "m3"}},
              0.1, 999.9, 1);
  };
  p.headers = [](const Grids& gr) {
    NameUnitHeads(gr("sprGRASPRC"), "名称", "単位");
    gr("sprZappiZIVOV").SetText(0, 0, "工種");
    NameUnitHeads(gr("sprDayZIVOV"), "工種", "単位");
  };
  auto t5 = PART(Frame18.Item5);
  const int crew[] = {0, 3, 1, 7, 2};
  for (int r = 1; r <= 5; ++r) p.cells.push_back(Num("sprGRASPRC", 1, r, Crew(t5, crew[r - 1])));
  // The machine rows follow list 2 directly: row 6 is element 0 and row 11 is element 5.
  for (int r = 6; r <= 11; ++r) p.cells.push_back(Num("sprGRASPRC", 1, r, Rate(t5, r - 6)));
  p.cells.push_back(Num("sprGRASPRC", 1, 12, ListEl(PART(Frame18.Extra), 0)));
  p.cells.push_back(Num("sprGRASPRC", 1, 13, ListEl(PART(Frame18.Extra), 1)));
  // Rows follow the work items in site order; the tables are stored in another.
  for (int r = 1; r <= 7; ++r) {
    // r is captured by value, because the getter runs long after the loop has ended. Choice and
    // Pct share this getter, so base and rate of a row cannot come from different tables.
    auto pair = [r](auto& d) -> auto& { return ZivovZappi(d.Frame18, r); };
    p.cells.push_back(Choice("sprZappiZIVOV", 1, r, pair));
    p.cells.push_back(Num("sprZappiZIVOV", 2, r, Pct(pair)));
  }
  // Row 8 is the grand total of the block. It uses the block's own pair and has no base to choose.
  p.cells.push_back(Num("sprZappiZIVOV", 2, 8, Pct(PART(Frame18.Zappi))));
  // Unlike the pairs above, the daily outputs are already stored in row order, so row r is simply
  // element r - 1 and needs no mapping.
  for (int r = 1; r <= 7; ++r)
    p.cells.push_back(Num("sprDayZIVOV", 1, r, Val([r](auto& d) -> auto& { return d.Frame18.sglVal[r - 1]; })));
  return p;
}

// Panels 10 to 12 share the rate-table-with-four-values block of blocks 22 to 24.
template <class F>
void CorrAndZappi(PanelDef& p, F block, const std::string& hosei, const std::string& zappi, int hoseiCol,
                  int hoseiRows) {
  // With three rows the fourth value of the block is not bound to any cell and stays as loaded.
  // The column is 1 for a CorrGrid4 layout and 2 for CorrGrid3.
  for (int r = 1; r <= hoseiRows; ++r)
    p.cells.push_back(Num(hosei, hoseiCol, r, Val([=](auto& d) -> auto& { return block(d).sglVal[r - 1]; })));
  p.cells.push_back(Choice(zappi, 1, 1, [=](auto& d) -> auto& { return block(d).Item.Zappi; }));
  p.cells.push_back(Num(zappi, 2, 1, Pct([=](auto& d) -> auto& { return block(d).Item.Zappi; })));
  p.cells.push_back(Num(zappi, 2, 2, Pct([=](auto& d) -> auto& { return block(d).Zappi; })));
}

// Panel 10: the ductile frame, block 22 (no longer offered; passes through).
PanelDef Panel10() {
  PanelDef p;
  p.panel = 10;
  p.block = 22;
  p.grids = {"SprdDCRHito", "SprdDCRSuetuke", "SprdDCRHosei", "SprdDCRZappi"};
  p.design = [](const Grids& gr) {
    CrewGrid(gr("SprdDCRHito"), {"編成人員"}, {"世話役", "とび工", "ブロック工", "普通作業員"}, 0, 9, 0);
    Sheet& s = gr("SprdDCRSuetuke");
    Size(s, 1, 15);
    s.SetText(1, 0, "据付枚数");
    RowHeads(s, {"DCR200-150", "DCR200-250", "DCR200-350", "DCR250-150", "DCR250-250", "DCR300-150", "DCR300-250",
                 "DCR300-350", "DSS200-150", "DSS200-300", "DSS250-150", "DSS300-100", "DSS300-150", "DSQ250-150",
                 "DSM70×100-400"});
    s.SetColWidth(0, 16);
    s.SetColWidth(1, 9);
    Numbers(s, 1, 1, 1, 15, 0, 99, 0);
    // Rows 7 and 11 are typed again with a minimum of 1 where the others accept 0, so these two
    // calls must stay after the one for all 15 rows.
    Numbers(s, 1, 7, 1, 7, 1, 99, 0);
    Numbers(s, 1, 11, 1, 11, 1, 99, 0);
    Sheet& h = gr("SprdDCRHosei");
    CorrGrid4(h);
    h.SetProtect(false);  // shaded like the others but left editable
    ZappiGrid(gr("SprdDCRZappi"), {"据付工", "ﾀﾞｸﾀｲﾙﾌﾚｰﾑ工"});
  };
  // This panel has no corner headings, but a function that does nothing keeps headers callable as
  // for the others.
  p.headers = [](const Grids&) {};
  auto it = PART(Frame20.Item);
  const int crew[] = {0, 4, 5, 2};
  for (int c = 1; c <= 4; ++c) p.cells.push_back(Num("SprdDCRHito", c, 1, Crew(it, crew[c - 1])));
  // Row r is element r of list 2, not r - 1. Element 0 is not bound to a cell.
  for (int r = 1; r <= 15; ++r) p.cells.push_back(Num("SprdDCRSuetuke", 1, r, Rate(it, r)));
  CorrAndZappi(p, PART(Frame20), "SprdDCRHosei", "SprdDCRZappi", 1, 4);
  return p;
}

// Panel 11: the ACR frame, block 23 (no longer offered; passes through).
PanelDef Panel11() {
  PanelDef p;
  p.panel = 11;
  p.block = 23;
  p.grids = {"SprdACRHito", "SprdACRSuetuke", "SprdACRHosei", "SprdACRZappi"};
  p.design = [](const Grids& gr) {
    CrewGrid(gr("SprdACRHito"), {"据付工"}, {"世話役", "とび工", "普通作業員"}, 1, 9, 0);
    CrewGrid(gr("SprdACRSuetuke"), {"クロス", "セミスクエア"}, {"A200", "A250", "A300"}, 1, 99, 0);
    gr("SprdACRSuetuke").SetColWidth(0, 14);
    CorrGrid4(gr("SprdACRHosei"));
    ZappiGrid(gr("SprdACRZappi"), {"据付工", "ACRフレーム工"});
  };
  p.headers = [](const Grids& gr) {
    gr("SprdACRSuetuke").SetText(0, 0, "形状");
    gr("SprdACRZappi").SetText(0, 0, "工種");
  };
  auto it = PART(Frame21.Item);
  const int crew[] = {0, 4, 2};
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("SprdACRHito", c, 1, Crew(it, crew[c - 1])));
  // Each cell stands for a run of list 2; every element of the run takes it.
  struct RunCell {
    int col, row, shown, first, last;
  };
  // Fields are column, row, shown element, first and last element. Together the six runs cover
  // elements 1 to 26 without gap or overlap. In row 2 the shown element can lie inside its run:
  // column 2 shows 19 out of 18 to 21, and column 3 shows 23 out of 22 to 26.
  const RunCell runs[] = {{1, 1, 1, 1, 4},   {2, 1, 5, 5, 8},    {3, 1, 9, 9, 13},
                          {1, 2, 14, 14, 17}, {2, 2, 19, 18, 21}, {3, 2, 23, 22, 26}};
  for (const RunCell& rc : runs)
    p.extras.push_back(RateRun("SprdACRSuetuke", rc.col, rc.row, it, rc.shown, rc.first, rc.last));
  CorrAndZappi(p, PART(Frame21), "SprdACRHosei", "SprdACRZappi", 1, 4);
  return p;
}

// Panel 12: the GET plate, block 24.
PanelDef Panel12() {
  PanelDef p;
  p.panel = 12;
  p.block = 24;
  p.grids = {"SprdGETHito", "SprdGETSuetuke", "SprdGETHosei", "SprdGETZappi"};
  p.design = [](const Grids& gr) {
    CrewGrid(gr("SprdGETHito"), {"据付工"}, {"世話役", "ブロック工", "普通作業員"}, 0.1, 9.9, 1);
    Sheet& s = gr("SprdGETSuetuke");
    Size(s, 1, 4);
    s.SetText(1, 0, "数量");
    RowHeads(s, {"GETP130-22", "GETP130-35", "GETP130-50", "GETP150-55"});
    s.SetColWidth(0, 14);
    s.SetColWidth(1, 9);
    Numbers(s, 1, 1, 1, 4, 0, 99, 0);
    CorrGrid3(gr("SprdGETHosei"));
    ZappiGrid(gr("SprdGETZappi"), {"据付工", "GET受圧板工"});
  };
  p.headers = [](const Grids& gr) { gr("SprdGETZappi").SetText(0, 0, "工種"); };
  auto it = PART(Frame22.Item);
  const int crew[] = {0, 5, 2};
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("SprdGETHito", c, 1, Crew(it, crew[c - 1])));
  // The four plate types are elements 1 to 4 of list 2, so the row number is used without
  // subtracting 1.
  for (int r = 1; r <= 4; ++r) p.cells.push_back(Num("SprdGETSuetuke", 1, r, Rate(it, r)));
  CorrAndZappi(p, PART(Frame22), "SprdGETHosei", "SprdGETZappi", 2, 3);
  return p;
}

// Panels 14 to 16 and 20 to 22: one pressure-plate product each, one layout.
struct PlateNames {
  int panel;
  int block;
  const char* key;  // RCC, KIT, DSC, AS, ASRC, ESCON
  const char* work;
  std::vector<const char*> classes;
  bool reversed;  // list 2 runs heaviest first while the columns run lightest first
};

// The grid names are put together from the product key, for example SprdRCCHito and sprSetCorrRCC,
// so the key has to match the control names exactly, including case.
template <class F>
PanelDef PlatePanel(const PlateNames& n, F block) {
  PanelDef p;
  p.panel = n.panel;
  p.block = n.block;
  const std::string key = n.key;
  const std::string hito = "Sprd" + key + "Hito", suetuke = "Sprd" + key + "Suetuke";
  const std::string corr = "sprSetCorr" + key, zappi = "sprZappi" + key;
  p.grids = {hito, suetuke, corr, zappi};
  // Name, heading and classes are copied into locals for the lambdas to capture by value. They run
  // after BuildPanels has returned, when the PlateNames they came from no longer exists.
  const std::string work = n.work;
  const std::vector<const char*> classes = n.classes;
  p.design = [=](const Grids& gr) {
    CrewGrid(gr(hito), {"据付工"}, {"世話役", "ブロック工", "普通作業員"}, 0, 9.9, 1);
    Sheet& s = gr(suetuke);
    Size(s, static_cast<int>(classes.size()), 1);
    s.SetRowHeadersShow(false);
    for (size_t c = 0; c < classes.size(); ++c) s.SetText(static_cast<int>(c) + 1, 0, classes[c]);
    s.SetColWidth(-1, 18);
    Numbers(s, 1, 1, s.MaxCols(), 1, 0, 99, 0);
    CorrGrid3(gr(corr));
    Sheet& z = gr(zappi);
    // The last heading differs by product, so the row is created empty here and filled by the next
    // statement. It still has to be listed, because the number of headings sets the number of
    // rows.
    ZappiGrid(z, {"据付工", ""});
    z.SetText(0, 2, work);
  };
  p.headers = [=](const Grids& gr) { gr(zappi).SetText(0, 0, "工種"); };
  auto it = [=](auto& d) -> auto& { return block(d).Item; };
  const int crew[] = {0, 5, 2};
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num(hito, c, 1, Crew(it, crew[c - 1])));
  const int cols = static_cast<int>(classes.size());
  // With three classes and reversed set, columns 1, 2 and 3 use elements 2, 1 and 0. Otherwise
  // they use 0, 1 and 2. Show and save share the slot, so the order is turned around in this one
  // place.
  for (int c = 1; c <= cols; ++c)
    p.extras.push_back(Whole(suetuke, c, 1, Rate(it, n.reversed ? cols - c : c - 1)));
  for (int r = 1; r <= 3; ++r)
    p.cells.push_back(Num(corr, 2, r, Val([=](auto& d) -> auto& { return block(d).sglVal[r - 1]; })));
  p.cells.push_back(Choice(zappi, 1, 1, [=](auto& d) -> auto& { return block(d).Item.Zappi; }));
  p.cells.push_back(Num(zappi, 2, 1, Pct([=](auto& d) -> auto& { return block(d).Item.Zappi; })));
  p.cells.push_back(Num(zappi, 2, 2, Pct([=](auto& d) -> auto& { return block(d).Zappi; })));
  return p;
}

// Panel 17: the grids of the anchor panel, block 29.
PanelDef Panel17() {
  PanelDef p;
  p.panel = 17;
  p.block = 29;
  p.grids = {"SprdAPLSheetHito", "SprdAPLHito", "sprConAPL", "SprdZappiAPL"};
  p.design = [](const Grids& gr) {
    CrewGrid(gr("SprdAPLSheetHito"), {"透水シート敷設工"}, {"世話役", "のり面工"}, 0, 9.999, 3);
    gr("SprdAPLSheetHito").SetColWidth(0, 18);
    CrewGrid(gr("SprdAPLHito"), {"据付工"}, {"世話役", "特殊作業工", "普通作業員"}, 0, 9.999, 3);
    gr("SprdAPLHito").SetColWidth(0, 18);
    CrewGrid(gr("sprConAPL"), {"ホイールクレーン"}, {"数量"}, 0, 9.999, 3);
    gr("sprConAPL").SetColWidth(0, 18);
    ZappiGrid(gr("SprdZappiAPL"), {"透水シート敷設工", "据付工", "アンカーパネル工"});
  };
  p.headers = [](const Grids& gr) { gr("SprdZappiAPL").SetText(0, 0, "工種"); };
  auto t1 = PART(Frame27.Item[0]);
  auto t2 = PART(Frame27.Item[1]);
  p.cells.push_back(Num("SprdAPLSheetHito", 1, 1, Crew(t1, 0)));
  // The second column is 法面工, element 3 of the crew list, so the column number cannot serve as the
  // index as it does for the next grid.
  p.cells.push_back(Num("SprdAPLSheetHito", 2, 1, Crew(t1, 3)));
  for (int c = 1; c <= 3; ++c) p.cells.push_back(Num("SprdAPLHito", c, 1, Crew(t2, c - 1)));
  // The crane quantity sits in list 2 of the installation table, not in its crew list, although
  // the grid looks like a crew grid.
  p.cells.push_back(Num("sprConAPL", 1, 1, Rate(t2, 0)));
  p.cells.push_back(Choice("SprdZappiAPL", 1, 1, PART(Frame27.Item[0].Zappi)));
  p.cells.push_back(Num("SprdZappiAPL", 2, 1, Pct(PART(Frame27.Item[0].Zappi))));
  p.cells.push_back(Choice("SprdZappiAPL", 1, 2, PART(Frame27.Item[1].Zappi)));
  p.cells.push_back(Num("SprdZappiAPL", 2, 2, Pct(PART(Frame27.Item[1].Zappi))));
  p.cells.push_back(Num("SprdZappiAPL", 2, 3, Pct(PART(Frame27.Zappi))));
  return p;
}

std::map<int, PanelDef> BuildPanels() {
  std::map<int, PanelDef> m;
  // p is taken by value because the elements of an initializer list are const and could not be
  // moved from. emplace keeps the first entry, so a second definition with the same panel number
  // would be ignored silently.
  for (PanelDef p : {Panel7(), Panel8(), Panel9(), Panel10(), Panel11(), Panel12(), Panel13(), Panel17()})
    m.emplace(p.panel, std::move(p));
  const PlateNames rcc{14, 26, "RCC", "RCクロアブロック工", {"クロス", "スクエア"}, false};
  const PlateNames kit{15, 27, "KIT", "KIT受圧板工", {"300kg未満", "300kg以上500kg未満", "500kg以上"}, true};
  const PlateNames dsc{16, 28, "DSC", "D&S円形受圧板工", {"φ1350", "φ1750", "φ2250"}, false};
  const PlateNames as{20, 30, "AS", "AS鋼製受圧板工", {"300kg未満", "300kg以上500kg未満", "500kg以上"}, true};
  const PlateNames asrc{21, 31, "ASRC", "ASRC受圧板工", {"クロス", "スクエア"}, false};
  const PlateNames escon{22, 32, "ESCON", "ESCON受圧板工", {"1000kg未満", "1000kg以上1500kg未満", "1500kg以上"}, false};
  m.emplace(14, PlatePanel(rcc, PART(Frame24)));
  m.emplace(15, PlatePanel(kit, PART(Frame25)));
  m.emplace(16, PlatePanel(dsc, PART(Frame26)));
  m.emplace(20, PlatePanel(as, PART(Frame29)));
  m.emplace(21, PlatePanel(asrc, PART(Frame30)));
  m.emplace(22, PlatePanel(escon, PART(Frame31)));
  return m;
}

#undef PART

}  // namespace

// The map is built on the first call and never changes afterwards, so the returned pointer stays
// valid until the program ends. Panels that are not built here, such as 0 or 18, give nullptr,
// which the caller must handle.
const PanelDef* FindPanel(int panel) {
  static const std::map<int, PanelDef> panels = BuildPanels();
  const auto it = panels.find(panel);
  return it == panels.end() ? nullptr : &it->second;
}

namespace {

// The panel's grids as the cell tables see them.
class SheetIO final : public bugah::CellIO {
 public:
  // Keeps only a reference to the grid lookup, so the object must not outlive it. ShowPanel and
  // ReadKeepingUntouched create it on the stack for one pass.
  explicit SheetIO(const Grids& g) : g_(g) {}
  std::string Text(const std::string& grid, int32_t col, int32_t row) override { return g_(grid).GetText(col, row); }
  void SetText(const std::string& grid, int32_t col, int32_t row, const std::string& text) override {
    g_(grid).SetText(col, row, text);
  }
  int16_t Selected(const std::string& grid, int32_t col, int32_t row) override {
    Sheet& s = Cur(grid, col, row);
    return s.TypeComboBoxCurSel();
  }
  void Select(const std::string& grid, int32_t col, int32_t row, int16_t item) override {
    Cur(grid, col, row).SetTypeComboBoxCurSel(item);
  }

 private:
  // The drop-down selection works on the current cell, so column and row must be set before each
  // access. This moves the grid's current cell as a side effect.
  Sheet& Cur(const std::string& grid, int32_t col, int32_t row) {
    Sheet& s = g_(grid);
    s.SetCol(col);
    s.SetRow(row);
    return s;
  }
  const Grids& g_;
};

}  // namespace

void ShowPanel(const PanelDef& p, const typBUGA_DATA& work, const Grids& grids) {
  SheetIO io(grids);
  bugah::ShowCells(p.cells, work, io);
  // Extras are handled apart from the cell list because their display rounds or stands for several
  // elements. A list too short for the shown element gives an empty cell.
  for (const ExtraCell& x : p.extras) {
    const float* v = x.shown.Get(work);
    grids(x.grid).SetText(x.col, x.row, !v ? std::string() : x.whole ? WholeText(*v) : NumberText(*v));
  }
}

namespace {

// True when the cell still holds what showing v put there. A loaded value
// with more decimals than its cell is then kept as loaded, so a save does not
// round what nobody typed (the rate panels of removed products, never shown,
// are read back at every save).
bool Untouched(const Sheet& g, int32_t col, int32_t row, float v) {
  std::string shown;
  // Compares texts, not numbers: v goes through the same rounding to the cell's decimals that a
  // shown value goes through, then is held against the cell. A value the cell does not accept
  // counts as touched, and the cell's text is then taken.
  return g.NormaliseEntry(col, row, NumberText(v), &shown) && shown == g.GetText(col, row);
}

}  // namespace

void ReadKeepingUntouched(const bugah::Cells& cells, typBUGA_DATA& work, const Grids& grids) {
  // Values are copied, not pointed to, since reading the cells overwrites the record and may
  // lengthen its lists. The slot pointers lead into cells, which does not change during the call.
  std::vector<std::pair<const bugah::Slot*, float>> keep;
  for (const bugah::Cell& c : cells) {
    // A base is stored as a small whole number and loses nothing on the way through its drop-down,
    // so only number cells need protection.
    if (c.kind != bugah::Cell::kNumber) continue;
    if (const float* v = c.number.Get(work); v && Untouched(grids(c.grid), c.col, c.row, *v))
      keep.emplace_back(&c.number, *v);
  }
  SheetIO io(grids);
  bugah::ReadCells(cells, work, io);
  // Must come after ReadCells, which has by now replaced these numbers with the shorter cell text.
  // A stored 0.125 in a cell of two decimals gets its third decimal back here.
  for (const auto& [slot, v] : keep) slot->Put(work, v);
}

void ReadPanel(const PanelDef& p, typBUGA_DATA& work, const Grids& grids) {
  ReadKeepingUntouched(p.cells, work, grids);
  for (const ExtraCell& x : p.extras) {
    const Sheet& g = grids(x.grid);
    const float* shown = x.shown.Get(work);
    // A whole-number cell saves the whole number it shows.
    const float v = !x.whole && shown && Untouched(g, x.col, x.row, *shown) ? *shown
                                                                          : CellNumber(g.GetText(x.col, x.row));
    // Runs even when the cell was not touched. A run whose elements differed on loading is
    // therefore levelled to the shown one: the cell showing element 19 writes that value to 18, 20
    // and 21 as well.
    for (const bugah::Slot& s : x.stores) s.Put(work, v);
  }
}

// Acts on panels 8 and 9 only; for other numbers it does nothing. It empties the grids and leaves
// the record alone, which changes only when the panel is read back.
void ClearGrids(int panel, const Grids& grids) {
  if (panel == 8) {
    for (const char* n : kZivov1Grids) basF_BUGA::ClearSpreadText(grids(n), 1, 1);
  } else if (panel == 9) {
    basF_BUGA::ClearSpreadText(grids("sprGRASPRC"), 1, 1);
    Sheet& z = grids("sprZappiZIVOV");
    // Starts at column 2, so just the rates are emptied as text. The drop-downs in column 1 are
    // reset through their selection instead.
    basF_BUGA::ClearSpreadText(z, 2, 1);
    // The bases only: the grand-total row keeps its fixed text.
    for (int r = 1; r < z.MaxRows(); ++r) {
      z.SetCol(1);
      z.SetRow(r);
      z.SetTypeComboBoxCurSel(-1);
    }
  }
}

// ---------------------------------------------------------------- zabuton

namespace zabuton {

// Rows 1 to 3 are headings, then each type has a band of eight rows. Type 2 with thickness 3 is 4
// + 16 + 3 = row 23. Thickness must stay within 0 to 7, or it would run into the next band.
int BandRow(int type, int thickness) { return 4 + 8 * type + thickness; }

namespace {

// Despite the name this is the highest index, not a number of items, so the loops run up to and
// including it. A negative count in the record makes them run zero times. The cap keeps a larger
// count inside the grid's columns.
int SizeCount(const typBUGA_MATRIX& m) { return std::min<int>(m.intCnt1, kMaxSize); }
int ThicknessCount(const typBUGA_MATRIX& m) { return std::min<int>(m.intCnt2, kMaxThickness); }

std::string Shown(const std::vector<float>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? NumberText(v[static_cast<size_t>(i)]) : std::string();
}

// An untouched cell keeps the loaded value, as the panels' cells do.
void Store(std::vector<float>& v, int i, const Sheet& g, int32_t col, int32_t row) {
  // Unlike the panels' slots this never lengthens a list: text in a cell without an element behind
  // it is dropped.
  if (i < 0 || i >= static_cast<int>(v.size())) return;
  float& x = v[static_cast<size_t>(i)];
  if (!Untouched(g, col, row, x)) x = CellNumber(g.GetText(col, row));
}

// Checks both levels, since the inner lists can be shorter than the counts say. The size is tested
// only against the upper end and must not be negative.
std::string Output(const typBUGA_MATRIXSET& s, int thickness, int size) {
  // held by size, then thickness
  return size < static_cast<int>(s.sglB.size()) ? Shown(s.sglB[static_cast<size_t>(size)], thickness) : std::string();
}

void ShowSizes(Sheet& g, const typBUGA_MATRIX& m, int type) {
  const typBUGA_MATRIXSET& s = m.Sets[static_cast<size_t>(type)];
  // Size 0 is in column 2, as column 1 holds the thickness. Sizes belong to one type, but all
  // types share row 2, so it can show only one type's sizes at a time.
  for (int j = 0; j <= SizeCount(m); ++j) g.SetText(j + 2, 2, Shown(s.sglA, j));
}

void ShowBand(Sheet& g, const typBUGA_MATRIX& m, int t) {
  const typBUGA_MATRIXSET& s = m.Sets[static_cast<size_t>(t)];
  for (int i = 0; i <= ThicknessCount(m); ++i) {
    const int row = BandRow(t, i);
    // The thickness list is common to the three types and is repeated in column 1 of each band.
    g.SetText(1, row, Shown(m.sglVal, i));
    for (int j = 0; j <= SizeCount(m); ++j) g.SetText(j + 2, row, Output(s, i, j));
  }
}

bool ValidType(int type) { return type >= 0 && type <= 2; }

}  // namespace

void Design(Sheet& g) {
  Size(g, kCols, kRows);
  g.SetColHeadersShow(false);
  g.SetRowHeadersShow(false);
  g.SetScrollBars(sheet::ScrollBarsNone);
  // Three heading rows plus the eight of one band make 11. The other bands are hidden by ShowType,
  // which is why fewer rows than the grid has are enough.
  g.SetVisibleRows(11);
  g.SetColWidth(1, 20);
  for (int c = 2; c <= kCols; ++c) g.SetColWidth(c, 9);
  // The corner spans the three heading rows and stays empty until SetHeaders writes its text into
  // the same cell.
  Fixed(g, 1, 1, "");
  g.AddCellSpan(1, 1, 1, 3);
  Fixed(g, 2, 1, "受圧板寸法 L");
  g.AddCellSpan(2, 1, 5, 1);
  for (int c = 2; c <= kCols; ++c) Fixed(g, c, 3, "cm以下");
  Block(g, 1, 1, kCols, 3);
  g.SetTypeHAlign(sheet::TypeHAlignCenter);
  // Has to be switched off before the number cells are set up, so that the centring stays with the
  // heading rows.
  g.SetBlockMode(false);
  Numbers(g, 2, 2, kCols, 2, 0, 999, 0);
  // Thickness in column 1 is a number cell: the read-back takes its text as a number.
  Numbers(g, 1, 4, 1, kRows, 0, 999.9, 1);
  Numbers(g, 2, 4, kCols, kRows, 0.1, 999.9, 1);
  for (int r = 1; r <= 3; ++r) g.SetRowHeight(r, 14);
}

void SetHeaders(Sheet& g) { g.SetText(1, 1, "モルタルの平均厚さ\n(cm)"); }

void ShowAll(Sheet& g, const typBUGA_MATRIX& m, int type) {
  // Fills the hidden bands as well, so that outputs of the other types are in place when ShowType
  // reveals them. This works with an invalid type too; just the size row is then left alone.
  for (int t = 0; t <= 2; ++t) ShowBand(g, m, t);
  if (ValidType(type)) ShowSizes(g, m, type);
}

// Overwrites the shared size row, so the type shown before must go through ReadType first or its
// edited sizes are lost. An invalid type returns before redrawing is switched off, so the grid
// cannot be left frozen.
void ShowType(Sheet& g, const typBUGA_MATRIX& m, int type) {
  if (!ValidType(type)) return;
  g.SetReDraw(false);
  ShowSizes(g, m, type);
  // The thickness list is shared: the band shown gives the latest one.
  for (int i = 0; i <= ThicknessCount(m); ++i) g.SetText(1, BandRow(type, i), Shown(m.sglVal, i));
  // All rows are revealed first, since the band wanted now may have been hidden by the previous
  // call.
  for (int r = 1; r <= kRows; ++r) g.SetRowHiddenAt(r, false);
  for (int t = 0; t <= 2; ++t)
    if (t != type)
      for (int i = 0; i <= kMaxThickness; ++i) g.SetRowHiddenAt(BandRow(t, i), true);
  // Goes before the scroll position is set: activating a cell in a lower band, such as row 20 for
  // type 2, can scroll the grid.
  g.SetActiveCell(2, BandRow(type, 0));
  // The headings of rows 1 to 3 and the thickness column stay in view.
  g.SetTopRow(1);
  g.SetLeftCol(1);
  g.SetReDraw(true);
}

// The type must be the one last passed to ShowType. Row 2 holds that type's sizes only, and the
// thickness column of the other bands may still show an older list, which would be written back
// over the shared one.
void ReadType(const Sheet& g, typBUGA_MATRIX& m, int type) {
  if (!ValidType(type)) return;
  typBUGA_MATRIXSET& s = m.Sets[static_cast<size_t>(type)];
  for (int i = 0; i <= ThicknessCount(m); ++i) {
    const int row = BandRow(type, i);
    Store(m.sglVal, i, g, 1, row);
    for (int j = 0; j <= SizeCount(m); ++j)
      if (j < static_cast<int>(s.sglB.size())) Store(s.sglB[static_cast<size_t>(j)], i, g, j + 2, row);
  }
  // Sizes are read from row 2 whatever the type, so they lie outside the band loop.
  for (int j = 0; j <= SizeCount(m); ++j) Store(s.sglA, j, g, j + 2, 2);
}

// Covers all three bands in one pass, as the counts are common to the types. Cells in use are
// unlocked again and lose the grey, so the function can be repeated after the counts have changed.
void LockUnused(Sheet& g, const typBUGA_MATRIX& m) {
  for (int c = 1; c <= kCols; ++c)
    for (int r = 2; r <= kRows; ++r) {
      // Skips the cells that never hold numbers: the unit row 3 and the corner, which covers row 2
      // of column 1.
      if (r == 3 || (r == 2 && c == 1)) continue;
      const int size = c - 2;
      const bool sizeOk = c == 1 || size <= SizeCount(m);
      // The remainder undoes BandRow: row 14 gives (14 - 4) % 8 = 2, thickness 2 of type 1. The
      // size row has no thickness, so there the column alone decides.
      const bool rowOk = r == 2 ? c >= 2 : (r - 4) % 8 <= ThicknessCount(m);
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(!(sizeOk && rowOk));
      g.SetBackColor(sizeOk && rowOk ? -1 : kGrey);
    }
}

}  // namespace zabuton

}  // namespace bugahcells
