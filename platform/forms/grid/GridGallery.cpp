#include "platform/forms/grid/GridGallery.h"

#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"

namespace forms {

Grid* BuildGridGallery(QWidget* parent) {
  auto* g = new Grid(parent);
  g->setObjectName(QStringLiteral("grdGallery"));
  g->SetReDraw(false);
  g->SetMaxCols(9);
  g->SetMaxRows(8);
  g->SetColHeaderRows(3);
  // the look of SetSpreadStyle, without depending on the helpers built on the grid
  auto& look = g->MutableLook();
  look.shadowColor = 0xF7FEE0;
  look.shadowDark = sheet::RGB(128, 128, 128);
  look.lockBackColor = 0xDDFFFF;

  // three header rows: a title over everything, groups, then the column names
  g->SetText(1, sheet::kSpreadHeader, "グリッドの表示例（全セル型）");
  g->AddCellSpan(1, sheet::kSpreadHeader, 9, 1);
  g->SetText(1, sheet::kSpreadHeader + 1, "文字");
  g->AddCellSpan(1, sheet::kSpreadHeader + 1, 2, 1);
  g->SetText(3, sheet::kSpreadHeader + 1, "数値");
  g->AddCellSpan(3, sheet::kSpreadHeader + 1, 3, 1);
  g->SetText(6, sheet::kSpreadHeader + 1, "選択");
  g->AddCellSpan(6, sheet::kSpreadHeader + 1, 4, 1);
  const char* names[] = {"名称", "備考\n(固定)", "本数", "長さ\n(m)", "金額\n(円)", "採用", "種別", "計算", "配色"};
  for (int c = 1; c <= 9; ++c) g->SetText(c, 0, names[c - 1]);
  g->SetText(0, sheet::kSpreadHeader, "No.");
  g->AddCellSpan(0, sheet::kSpreadHeader, 1, 3);
  g->SetRowHeight(0, 26);

  const double widths[] = {14, 12, 6, 8, 11, 5, 12, 7, 6};
  for (int c = 1; c <= 9; ++c) g->SetColWidth(c, widths[c - 1]);
  g->SetColWidth(0, 4);

  g->SetRow(-1);
  g->SetCol(1);
  g->SetCellType(sheet::CellTypeEdit);
  g->SetCol(2);
  g->SetCellType(sheet::CellTypeStaticText);
  g->SetTypeTextWordWrap(true);
  g->SetLock(true);
  g->SetCol(3);
  g->SetCellType(sheet::CellTypeInteger);
  g->SetTypeIntegerMin(0);
  g->SetTypeIntegerMax(999);
  g->SetCol(4);
  g->SetCellType(sheet::CellTypeFloat);
  g->SetTypeFloatDecimalPlaces(1);
  g->SetTypeFloatMin(0);
  g->SetTypeFloatMax(99999.9);
  g->SetCol(5);
  g->SetCellType(sheet::CellTypeCurrency);
  g->SetTypeCurrencyDecimalPlaces(0);
  g->SetTypeCurrencyShowSep(true);
  g->SetCol(6);
  g->SetCellType(sheet::CellTypeCheckBox);
  g->SetCol(7);
  g->SetCellType(sheet::CellTypeComboBox);
  g->SetTypeComboBoxList("クロス\tセミスクエア\tスクエア");
  g->SetCol(8);
  g->SetCellType(sheet::CellTypeButton);
  g->SetTypeButtonText("詳細");
  g->SetCol(9);
  g->SetCellType(sheet::CellTypeColor);
  g->SetLock(true);

  const char* rows[][5] = {
      {"受圧板　ＰＣフレーム", "標準品", "12", "4.5", "1234567"},
      {"鋼製腹起こし", "ブラケット付き", "3", "12.25", "98000"},
      {"アンカー体", "", "0", "0", "0"},
      {"のり枠（吹付）", "長い備考は折り返して表示", "999", "99999.9", "2500000"},
  };
  const int32_t colors[] = {sheet::RGB(255, 0, 0), sheet::RGB(0, 128, 0), sheet::RGB(0, 0, 255),
                            static_cast<int32_t>(0x8000000Fu)};
  for (int r = 1; r <= 4; ++r) {
    for (int c = 1; c <= 5; ++c) g->SetText(c, r, rows[r - 1][c - 1]);
    g->SetText(6, r, r % 2 ? "1" : "0");
    g->SetCol(7);
    g->SetRow(r);
    g->SetTypeComboBoxCurSel(static_cast<int16_t>((r - 1) % 3));
    g->SetText(9, r, std::to_string(colors[r - 1]));
  }
  g->SetRowHeight(4, 26);
  // a joined data cell, a locked row and coloured cells
  g->SetText(1, 6, "結合セル（2列×2行）");
  g->AddCellSpan(1, 6, 2, 2);
  g->SetCol(1);
  g->SetRow(5);
  g->SetCol2(5);
  g->SetRow2(5);
  g->SetBlockMode(true);
  g->SetLock(true);
  g->SetBlockMode(false);
  g->SetText(1, 5, "ロックされた行");
  g->SetCol(3);
  g->SetRow(2);
  g->SetBackColor(0xE1FFE1);
  g->SetForeColor(sheet::RGB(255, 0, 0));
  g->SetCol(4);
  g->SetRow(3);
  g->SetBackColor(sheet::RGB(255, 255, 192));
  g->SetCellBorder(3, 1, 5, 4, sheet::kBorderOutline, sheet::RGB(0, 0, 128), 1);
  g->SetRowHiddenAt(8, true);
  g->SetActiveCell(3, 1);
  g->SetVisibleRows(7);
  g->SetVisibleCols(9);
  g->SetReDraw(true);
  g->resize(g->sizeHint());
  return g;
}

}  // namespace forms
