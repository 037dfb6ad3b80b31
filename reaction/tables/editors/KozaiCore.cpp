/*
 * Holds the row, caption and saving rules of five steel-member tables, driven by one constant
 * list. A table either has a fixed number of rows or is counted, and then its row count follows
 * the data and changes by one with each added or deleted row. Saving first refuses a counted table
 * with a gap, then passes the sheet to SaveCatalogues.
 */
#include "reaction/tables/editors/KozaiCore.h"

#include <array>

#include "reaction/tables/editors/CatalogueEditing.h"

namespace haneditors {

namespace {

// Entries must stay in window order, as the lookup uses window - 1 as the index. The channel's
// boxes start at 13, right after the H-section's boxes 0 to 12.
constexpr std::array<KozaiMember, 5> kMembers = {{
    {1, "frmKozai1", "異形鉄筋", "KoIkei.dat", 12, 0, 0, 0, ""},
    {2, "frmKozai2", "Ｈ形鋼規格", "KoH.dat", 0, 9, 0, 13, "呼称（高さ・辺）"},
    {3, "frmKozai3", "溝形鋼規格", "KoMizo.dat", 0, 8, 13, 12, "標準断面寸法（H・B）"},
    {4, "frmKozai4", "等辺山形鋼規格", "KoTohen.dat", 40, 5, 0, 0, ""},
    {5, "frmKozai5", "不等辺山形鋼規格", "KoHuto.dat", 13, 5, 0, 0, ""},
}};

// A missing cell, an empty one and a number equal to 0 are all blank; text that is not a number
// counts as filled.
bool Blank(const sheet::Sheet& s, int32_t col, int32_t row) {
  const sheet::Cell* c = s.CellAt(col, row);
  if (!c || c->value.empty()) return true;
  double v = 0;
  return sheet::ParseNumber(c->value, &v) && v == 0;
}

}  // namespace

const KozaiMember* KozaiMemberOf(int window) {
  if (window < 1 || window > 5) return nullptr;
  return &kMembers[static_cast<size_t>(window - 1)];
}

int32_t KozaiUsedRows(const sheet::Sheet& s) {
  // Searches upwards from row 99 at most. Column 1 is skipped, so a row with only a mark is not
  // counted, while a cell holding "0" is, unlike in Blank.
  for (int32_t r = std::min(s.MaxRows(), kKozaiMaxRows); r >= 1; --r)
    for (int32_t c = 2; c <= s.MaxCols(); ++c) {
      const sheet::Cell* cell = s.CellAt(c, r);
      if (cell && !cell->value.empty()) return r;
    }
  return 0;
}

int32_t PrepareKozaiSheet(const KozaiMember& m, sheet::Sheet& s) {
  const int32_t minRows = std::max<int32_t>(s.VisibleRows(), 1);
  // A counted sheet with no data gets 0 rows here, although the returned minimum is still at least
  // 1.
  s.SetMaxRows(m.fixedRows > 0 ? m.fixedRows : KozaiUsedRows(s));
  const int32_t h = sheet::kSpreadHeader;
  if (m.window == 1) {
    s.SetText(4, h, "単位質量\n(kg/m)");
    s.SetText(5, h, "公称断面積\n(cm2)");
    s.SetText(6, h, "公称周長\n(cm)");
  } else {
    s.SetText(m.areaCol, h, "断面積\nA(cm2)");
    s.SetText(m.areaCol + 1, h, "単位重量\nW(kg/m)");
  }
  return minRows;
}

std::string CheckKozaiRows(const KozaiMember& m, const sheet::Sheet& s) {
  if (m.fixedRows > 0) return {};
  const int32_t used = KozaiUsedRows(s);
  // The last used row is not tested, since no data follows it. With 12 used rows and row 5 blank
  // in columns 2 and 3, the message names row 5; one filled cell of the two is enough to pass.
  for (int32_t r = 1; r < used; ++r)
    if (Blank(s, 2, r) && Blank(s, 3, r))
      return std::to_string(r) + "行目の" + m.firstTwo +
             "が入力されていません。\rこの行より後の規格が計算に使われなくなるため、入力するか行を削除して下さい。";
  return {};
}

int FirstUnfilledBox(const std::vector<std::optional<double>>& boxes) {
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i] || *boxes[i] == 0) return static_cast<int>(i);
  return -1;
}

bool AppendKozaiRow(sheet::Sheet& s, const std::vector<double>& values) {
  if (s.MaxRows() >= kKozaiMaxRows) return false;
  const int32_t row = s.MaxRows() + 1;
  s.SetMaxRows(row);
  // Value i goes to column i + 2, so 13 values fill columns 2 to 14.
  for (size_t i = 0; i < values.size(); ++i) s.SetFloat(static_cast<int32_t>(i) + 2, row, values[i]);
  return true;
}

std::string KozaiDeleteRefusal(const sheet::Sheet& s, int32_t minRows) {
  // With a minimum of 20, a sheet of 21 rows may lose one and a sheet of 20 may not. No active row
  // gives the same message.
  if (s.ActiveRow() >= 1 && s.MaxRows() > minRows) return {};
  return "登録データは" + std::to_string(minRows) + "以上、必要です";
}

void DeleteKozaiRow(sheet::Sheet& s, int32_t row) {
  // Only the row number is checked here; the minimum is KozaiDeleteRefusal's concern, so ask it
  // first.
  if (row < 1 || row > s.MaxRows()) return;
  s.DeleteRows(row, 1);
  s.SetMaxRows(s.MaxRows() - 1);
}

std::string SaveKozai(const KozaiMember& m, const std::string& dataPath, const sheet::Sheet& s,
                      basKikaku::KikakuTables& t) {
  if (std::string gap = CheckKozaiRows(m, s); !gap.empty()) return gap;
  return SaveCatalogues(dataPath, {{m.file, &s, LoaderOf(m.file)}}, t);
}

}  // namespace haneditors
