#include "reaction/limitstate/window/SafetyFactorGrid.h"

#include "platform/forms/grid/Grid.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"

namespace hanlimit {

namespace {
constexpr int32_t SafetyFactorGridH1 = sheet::kSpreadHeader;
constexpr int32_t SafetyFactorGridH2 = sheet::kSpreadHeader + 1;
}  // namespace

void BuildSafetyFactorGrid(forms::Grid& g) {
  g.SetMaxCols(7);
  g.SetMaxRows(5);
  g.SetColHeaderRows(2);
  g.SetScrollBars(sheet::ScrollBarsNone);
  g.SetColWidth(0, 12);
  g.SetColWidth(1, 7.5);
  g.SetColWidth(2, 7.5);
  g.SetColWidth(3, 27);
  g.SetColWidth(4, 7.5);
  for (int c = 5; c <= 7; ++c) g.SetColWidth(c, 9);
  g.SetRowHeight(SafetyFactorGridH2, 24);
  for (int r = 1; r <= 5; ++r) g.SetRowHeight(r, 13);
  g.AddCellSpan(0, SafetyFactorGridH1, 1, 2);
  g.AddCellSpan(1, SafetyFactorGridH1, 2, 1);
  g.AddCellSpan(3, SafetyFactorGridH1, 2, 2);
  for (int c = 5; c <= 7; ++c) g.AddCellSpan(c, SafetyFactorGridH1, 1, 2);
  g.AddCellSpan(0, 1, 1, 4);
  for (int c : {1, 2, 5, 6, 7}) g.AddCellSpan(c, 1, 1, 4);
  g.AddCellSpan(3, 5, 2, 1);
  g.SetText(0, 1, "終局限界状態");
  g.SetText(0, 5, "使用限界状態");
  for (const auto& c : DlgAnzenKeisuuCore::Cells()) {
    g.SetCol(c.col);
    g.SetRow(c.row);
    g.SetCellType(sheet::CellTypeFloat);
    g.SetTypeFloatDecimalPlaces(2);
    g.SetTypeFloatMin(0.01);
    g.SetTypeFloatMax(9.99);
  }
  for (int r = 1; r <= 4; ++r) {
    g.SetCol(3);
    g.SetRow(r);
    g.SetCellType(sheet::CellTypeStaticText);
  }
}

void SetSafetyFactorCaptions(forms::Grid& g, const std::string& wakuzai) {
  g.SetText(3, 1, "曲げ・軸耐力");
  g.SetText(3, 2, wakuzai + "が負担するせん断耐力");
  g.SetText(3, 3, "せん断補強筋が負担するせん断耐力");
  g.SetText(3, 4, "斜め圧縮破壊耐力");
}

}  // namespace hanlimit
