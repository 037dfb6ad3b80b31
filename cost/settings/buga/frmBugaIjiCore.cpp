#include "cost/settings/buga/frmBugaIjiCore.h"

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "cost/settings/buga/RateCells.h"
#include "platform/sheet/Color.h"
#include "platform/sheet/Sheet.h"

namespace frmBugaIjiCore {

using bugaedit::GetCell;
using bugaedit::PutCell;
using namespace bugacells;

namespace {

constexpr int32_t kBugaIjiCoreH1 = sheet::kSpreadHeader;
constexpr const char* kLiftoff = "リフトオフ試験工";
constexpr const char* kRetension = "再緊張定着工";

// Crew list 0 of a work; nullptr when the work has none.
const typBUGA_VALS* BugaIjiCoreCrew(const typBUGA_TABLE& w) { return ListAt(w.Hensei, w.intCnt, 0); }
typBUGA_VALS* BugaIjiCoreCrew(typBUGA_TABLE& w) { return ListAt(w.Hensei, w.intCnt, 0); }

// The work and anchorage type (1 wedge, 2 nut) of sprBuga's rows 1-4.
struct DayRow {
  bool retension;
  int anchorage;
};
constexpr DayRow kDayRows[5] = {{false, 0}, {false, 1}, {false, 2}, {true, 1}, {true, 2}};

}  // namespace

void SetupGrids(const Grids& g) {
  {
    sheet::Sheet& s = *g.sprHenseiIji;
    s.SetMaxCols(5);
    s.SetMaxRows(2);
    const char* crew[5] = {"世話役", "特殊作業員", "普通作業員", "技師B", "技術員"};
    for (int c = 1; c <= 5; ++c) s.SetText(c, 0, crew[c - 1]);
    s.SetText(0, 1, kLiftoff);
    s.SetText(0, 2, kRetension);
    NumberCells(s, 1, 1, 5, 1, 1, 0.0, 9.9);
    NumberCells(s, 1, 2, 4, 2, 1, 0.0, 9.9);
    StaticCell(s, 5, 2, "");
    s.SetCol(5);
    s.SetRow(2);
    s.SetBackColor(sheet::RGB(228, 228, 228));
  }
  {
    sheet::Sheet& s = *g.sprBuga;
    s.SetMaxCols(5);
    s.SetMaxRows(4);
    s.SetColHeaderRows(2);
    s.SetText(1, kBugaIjiCoreH1, "定着方式");
    s.AddCellSpan(1, kBugaIjiCoreH1, 1, 2);
    s.SetText(2, kBugaIjiCoreH1, "設計荷重");
    s.AddCellSpan(2, kBugaIjiCoreH1, 4, 1);
    s.AddCellSpan(0, kBugaIjiCoreH1, 1, 2);
    s.SetText(0, 1, kLiftoff);
    s.AddCellSpan(0, 1, 1, 2);
    s.SetText(0, 3, kRetension);
    s.AddCellSpan(0, 3, 1, 2);
    const char* types[4] = {"クサビ", "ナット", "クサビ", "ナット"};
    for (int r = 1; r <= 4; ++r) StaticCell(s, 1, r, types[r - 1]);
    NumberCells(s, 2, 1, 5, 4, 2, 0.0, 9.99);
  }
  {
    sheet::Sheet& s = *g.sprZappi;
    s.SetMaxCols(1);
    s.SetMaxRows(2);
    s.SetText(1, 0, "諸雑費率");
    s.SetText(0, 1, "リフトオフ試験工 （労務費）");
    s.SetText(0, 2, "再緊張定着工 （労務費）");
    NumberCells(s, 1, 1, 1, 2, 0, 0, 100);
  }
}

void SetLoadClassTexts(const Grids& g) {
  const char* loads[4] = {"400kN\n(40tf)\n未満", "1300kN\n(130tf)\n未満", "2000kN\n(200tf)\n未満",
                          "2000kN\n(200tf)\n以上"};
  for (int c = 2; c <= 5; ++c) g.sprBuga->SetText(c, 0, loads[c - 2]);
}

void SetCornerTexts(const Grids& g) {
  g.sprHenseiIji->SetText(0, 0, "工種");
  g.sprBuga->SetText(0, kBugaIjiCoreH1, "工種");
  g.sprZappi->SetText(0, 0, "工種");
}

void ShowGrids(const typBUGA_IJI& b, const Grids& g) {
  const typBUGA_VALS* lift = BugaIjiCoreCrew(b.Work1);
  const typBUGA_VALS* ret = BugaIjiCoreCrew(b.Work2);
  for (int k = 1; k <= 5; ++k) {
    PutCell(*g.sprHenseiIji, k, 1, lift ? ValAt(*lift, kCrewOfCol[static_cast<size_t>(k)]) : bugaedit::kNotEntered);
    if (k <= 4)
      PutCell(*g.sprHenseiIji, k, 2, ret ? ValAt(*ret, kCrewOfCol[static_cast<size_t>(k)]) : bugaedit::kNotEntered);
  }
  for (int r = 1; r <= 4; ++r) {
    const typBUGA_TABLE& w = kDayRows[r].retension ? b.Work2 : b.Work1;
    for (int c = 2; c <= 5; ++c) PutCell(*g.sprBuga, c, r, TableAt(w.sglBuga, c - 1, kDayRows[r].anchorage));
  }
  PutCell(*g.sprZappi, 1, 1, b.Work1.Zappi.sglRate);
  PutCell(*g.sprZappi, 1, 2, b.Work2.Zappi.sglRate);
}

void ReadGrids(const Grids& g, typBUGA_IJI& b) {
  const basF_BUGA::RowLengths before = basF_BUGA::BugaRowLengths(b);
  if (typBUGA_VALS* lift = BugaIjiCoreCrew(b.Work1))
    for (int k = 1; k <= 5; ++k) SetValAt(*lift, kCrewOfCol[static_cast<size_t>(k)], GetCell(*g.sprHenseiIji, k, 1));
  if (typBUGA_VALS* ret = BugaIjiCoreCrew(b.Work2))
    for (int k = 1; k <= 4; ++k) SetValAt(*ret, kCrewOfCol[static_cast<size_t>(k)], GetCell(*g.sprHenseiIji, k, 2));
  for (int r = 1; r <= 4; ++r) {
    typBUGA_TABLE& w = kDayRows[r].retension ? b.Work2 : b.Work1;
    for (int c = 2; c <= 5; ++c) SetTableAt(w.sglBuga, c - 1, kDayRows[r].anchorage, GetCell(*g.sprBuga, c, r));
  }
  b.Work1.Zappi.sglRate = GetCell(*g.sprZappi, 1, 1);
  b.Work2.Zappi.sglRate = GetCell(*g.sprZappi, 1, 2);
  // A crew typed beyond its end grew: the other crew grows with it.
  basF_BUGA::EvenGrownRows(b, before);
}

void ClearGrids(const Grids& g) {
  basF_BUGA::ClearSpreadText(*g.sprHenseiIji, 1, 1);
  basF_BUGA::ClearSpreadText(*g.sprZappi, 1, 1);
  basF_BUGA::ClearSpreadText(*g.sprBuga, 2, 1);
}

}  // namespace frmBugaIjiCore
