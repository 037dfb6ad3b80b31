// The unit-price grids: their fixed content, and the prices of a category
// between the working copy and the grid that shows it.
#include <algorithm>
#include <cmath>

#include "cost/anchor/basMath.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/tanka/frmTankaCore.h"
#include "platform/sheet/Sheet.h"
#include "platform/vb/vb.h"

namespace frmTankaCore {

namespace {

constexpr double kRowHeight = 10.9;
constexpr int32_t kPriceMax = 9999999;
constexpr int32_t kSmallPriceMax = 999999;
constexpr int32_t kZabutonFirstClassRow = 4;

// Column `col` (every data row) becomes a price column.
void PriceColumn(sheet::Sheet& g, int32_t col, int32_t max, bool vcenter = true) {
  g.SetCol(col);
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeInteger);
  g.SetTypeFloatDecimalPlaces(0);
  g.SetTypeFloatSeparator(true);
  g.SetTypeIntegerMin(0);
  g.SetTypeIntegerMax(max);
  g.SetLock(false);
  if (vcenter) g.SetTypeVAlign(sheet::TypeVAlignCenter);
}

void LabelColumn(sheet::Sheet& g, int32_t col, double width, int16_t hAlign) {
  g.SetCol(col);
  g.SetRow(-1);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeTextWordWrap(true);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
  g.SetTypeHAlign(hAlign);
  g.SetColWidth(col, width);
}

void LockCell(sheet::Sheet& g, int32_t col, int32_t row) {
  g.SetCol(col);
  g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
}

// A price as the cell's text, and a cell's text as a price: empty is not set.
std::string PriceText(const typPRICE_TANKA* r, int p) {
  if (!r || p < 1 || p > 50) return {};
  return basMath::LngToText(r->lngPrice[static_cast<size_t>(p)]);
}

int32_t CellPrice(const sheet::Sheet& g, int32_t col, int32_t row) {
  // The stored number, not the shown text with its separators.
  double v = 0;
  if (!g.GetFloat(col, row, &v) || !(std::fabs(v) < 2147483647.0)) return kPriceNotEntered;
  return static_cast<int32_t>(std::llround(v));
}

void StorePrice(typPRICE_TANKA* r, int p, int32_t price) {
  if (r && p >= 1 && p <= 50) r->lngPrice[static_cast<size_t>(p)] = price;
}

void Put(sheet::Sheet* g, int32_t col, int32_t row, const std::string& text) {
  if (g && col >= 0 && col <= g->MaxCols() && row >= 0 && row <= g->MaxRows()) g->SetText(col, row, text);
}

}  // namespace

bool PlateSizeAccepted(const std::string& text) {
  const std::string t = vb::Trim(text);
  return t.empty() || vb::IsNumeric(t);
}

void PrepareGrids(const Grids& g) {
  if (sheet::Sheet* t = g.sprTanka) {
    t->SetMaxCols(7);
    t->SetMaxRows(20);
    t->SetVisibleCols(7);
    t->SetVisibleRows(20);
    t->SetRowHeaderDisplay(sheet::DispBlank);
    t->SetColHeaderDisplay(sheet::DispBlank);
    t->SetRowHeight(0, 22);  // grade names on two lines
    t->SetColWidth(0, 2);
    t->SetText(1, 0, "項目");
    t->SetText(2, 0, "単位");
    LabelColumn(*t, 1, 32, sheet::TypeHAlignLeft);
    LabelColumn(*t, 2, 5, sheet::TypeHAlignCenter);
  }
  if (sheet::Sheet* m = g.sprMachine) {
    m->SetMaxCols(4);
    m->SetMaxRows(kMachineRowCount);
    const char* heads[] = {"名称", "規格", "単位", "単価"};
    for (int c = 1; c <= 4; ++c) m->SetText(c, 0, heads[c - 1]);
    m->SetColWidth(0, 3);
    m->SetColWidth(1, 30);
    m->SetColWidth(2, 30);
    m->SetColWidth(3, 5);
    m->SetColWidth(4, 10);
    for (int c = 1; c <= 3; ++c) {
      LabelColumn(*m, c, m->ColWidth(c), c == 3 ? sheet::TypeHAlignCenter : sheet::TypeHAlignLeft);
      m->SetLock(true);
    }
    PriceColumn(*m, 4, kSmallPriceMax);
    for (int r = 1; r <= kMachineRowCount; ++r) {
      const MachineRow& row = kMachineRows[static_cast<size_t>(r - 1)];
      m->SetText(1, r, row.name);
      m->SetText(2, r, row.grade);
      m->SetText(3, r, row.unit);
    }
  }
  if (sheet::Sheet* b = g.SpdGRBPPrice) {
    b->SetMaxCols(1);
    b->SetMaxRows(kBasePlates);
    b->SetText(1, 0, "単価(円)");
    b->SetColWidth(0, 36);
    b->SetColWidth(1, 10);
    const char* rows[] = {"BP40シリーズ　(400×400×16)", "BP50シリーズ　(500×500×16)",
                          "BP60シリーズ　(600×600×16、19、22)", "BP70シリーズ　(700×700×16、19、22)",
                          "BP80シリーズ　(800×800×16、19、22)"};
    for (int r = 1; r <= kBasePlates; ++r) b->SetText(0, r, rows[r - 1]);
    PriceColumn(*b, 1, kSmallPriceMax);
  }
  if (sheet::Sheet* z = g.sprZabuton) {
    z->SetMaxCols(1 + kZabutonSizeCols);
    z->SetMaxRows(3 + kZabutonClassRows);
    z->SetColHeadersShow(false);
    z->SetRowHeadersShow(false);
    z->SetColWidth(1, 16);
    for (int c = 2; c <= 1 + kZabutonSizeCols; ++c) z->SetColWidth(c, 11);
    LabelColumn(*z, 1, 16, sheet::TypeHAlignCenter);
    z->SetLock(true);
    for (int c = 2; c <= 1 + kZabutonSizeCols; ++c) {
      PriceColumn(*z, c, kPriceMax);
      LockCell(*z, c, 1);
      z->SetTypeHAlign(sheet::TypeHAlignCenter);
      z->SetText(c, 1, c == 2 ? "受圧板寸法 L" : "受圧板寸法L");
      // The plate size: a text the user may change.
      z->SetCol(c);
      z->SetRow(2);
      z->SetCellType(sheet::CellTypeEdit);
      z->SetTypeHAlign(sheet::TypeHAlignCenter);
      LockCell(*z, c, 3);
      z->SetTypeHAlign(sheet::TypeHAlignCenter);
      z->SetText(c, 3, "cm以下");
    }
    z->AddCellSpan(1, 1, 1, 3);
    z->SetText(1, 1, "モルタルの\n平均厚さ\n(cm)");
  }
  const auto universalHeads = [](sheet::Sheet& u, int cols) {
    const char* heads[] = {"項目", "単位", "単価", "単価"};
    for (int c = 1; c <= cols; ++c) u.SetText(c, 0, heads[c - 1]);
    u.SetRowHeadersShow(false);
    LabelColumn(u, 1, 22, sheet::TypeHAlignLeft);
    u.SetLock(true);
    LabelColumn(u, 2, 5, sheet::TypeHAlignCenter);
    u.SetLock(true);
    for (int c = 3; c <= cols; ++c) {
      PriceColumn(u, c, kSmallPriceMax);
      u.SetColWidth(c, 10);
    }
  };
  if (sheet::Sheet* u = g.spdUniversal0) {
    u->SetMaxCols(3);
    u->SetMaxRows(2);
    universalHeads(*u, 3);
    u->SetText(1, 1, "固定用アンカー打設工");
    u->SetText(2, 1, "本");
    u->SetText(1, 2, "枠吹付工 ※");
    u->SetText(2, 2, "m3");
  }
  if (sheet::Sheet* u = g.spdUniversal1) {
    u->SetMaxCols(4);
    u->SetMaxRows(6);
    universalHeads(*u, 4);
    u->SetRowHeight(0, 22);
    for (int r = 1; r <= 6; ++r) {
      u->SetText(1, r, std::string(1, static_cast<char>('A' + r - 1)) + "タイプ");
      u->SetText(2, r, "基");
    }
  }
  if (sheet::Sheet* r = g.sprdref) {
    r->SetMaxCols(3);
    r->SetMaxRows(6);
    r->SetRowHeadersShow(false);
    const char* heads[] = {"項目", "適用面積", "参考寸法(mm)"};
    const char* rows[6][3] = {{"Aタイプ", "1.00m2未満", "～900"},          {"Bタイプ", "1.00m2以上", "1000～1400"},
                              {"Cタイプ", "2.25m2以上", "1500～1900"},      {"Dタイプ", "4.00m2以上", "2000～2400"},
                              {"Eタイプ", "6.25m2以上", "2500～2900"},      {"Fタイプ", "9.00m2以上", "3000～"}};
    for (int c = 1; c <= 3; ++c) {
      r->SetText(c, 0, heads[c - 1]);
      LabelColumn(*r, c, c == 3 ? 12 : 10, sheet::TypeHAlignCenter);
      r->SetLock(true);
      for (int i = 1; i <= 6; ++i) r->SetText(c, i, rows[i - 1][c - 1]);
    }
  }
}

// ---------------------------------------------------------------- show

void Editor::ShowCategory(const Grids& g, int16_t pos) {
  ShownKind = pos;
  const int code = CodeAt(pos);
  const Layout layout = LayoutOf(code);
  if (layout == Layout::Zabuton) {
    if (g.sprZabuton) ShowZabutonType(*g.sprZabuton, ZabutonType);
    return;
  }
  if (layout == Layout::Universal) {
    ShowUniversal(g);
    return;
  }
  if (!g.sprTanka || code == 0 || layout == Layout::Machine) return;
  sheet::Sheet& t = *g.sprTanka;
  const int last = LastGrade(code);
  const int parts = code >= 1 && code <= kCodes ? L.PartCount[static_cast<size_t>(code)] : 0;
  const bool noGrades = L.GradeCount[static_cast<size_t>(code)] == 0;
  t.SetReDraw(false);
  // Nothing of the category shown before stays in a cell this one does not write.
  t.ClearTextBlock(1, 1, -1, -1);
  for (int32_t c = 3; c <= t.MaxCols(); ++c) t.SetText(c, 0, "");
  t.SetText(1, 0, "項目");
  t.SetText(2, 0, "単位");
  switch (layout) {
    case Layout::General:
    case Layout::Zivov: {
      const bool zivov = layout == Layout::Zivov;
      const int rows = zivov ? std::max(parts - kBasePlates, 0) : parts;
      t.SetMaxRows(rows);
      t.SetMaxCols(last + 3);
      LabelColumn(t, 1, zivov ? 30 : 32, sheet::TypeHAlignLeft);
      LabelColumn(t, 2, 5, sheet::TypeHAlignCenter);
      for (int s = 0; s <= last; ++s) {
        const typPRICE_STDD* sp = GradeRow(code, s);
        t.SetText(s + 3, 0, noGrades || !sp ? std::string("単価") : sp->strStddName);
        PriceColumn(t, s + 3, kPriceMax, true);
        t.SetColWidth(s + 3, 9);
        const typPRICE_TANKA* pr = PriceRow(code, s);
        for (int p = 1; p <= rows; ++p) {
          t.SetText(s + 3, p, PriceText(pr, p));
          const typPRICE_PARTS* part = PartRow(code, p);
          t.SetText(1, p, part ? part->strPartsHead : std::string());
          t.SetText(2, p, part ? part->strUnit : std::string());
        }
      }
      if (zivov && g.SpdGRBPPrice && parts >= kBasePlates) {
        // The last five parts are the base plates: prices of the first grade.
        const typPRICE_TANKA* pr = PriceRow(code, 0);
        for (int i = 1; i <= kBasePlates; ++i) g.SpdGRBPPrice->SetText(1, i, PriceText(pr, rows + i));
      }
      break;
    }
    case Layout::A:
    case Layout::B: {
      const bool b = layout == Layout::B;
      t.SetMaxRows(last + 1);
      t.SetMaxCols(parts + 2);
      LabelColumn(t, 1, 32, sheet::TypeHAlignLeft);
      LabelColumn(t, 2, 5, sheet::TypeHAlignCenter);
      for (int p = 1; p <= parts; ++p) {
        const typPRICE_PARTS* part = PartRow(code, p);
        PriceColumn(t, p + 2, kPriceMax, true);
        if (p == 1) {
          t.SetText(3, 0, "単価");
          t.SetColWidth(3, 9);
        } else {
          t.SetText(p + 2, 0, part ? part->strPartsHead + "(" + part->strUnit + ")" : std::string());
          t.SetColWidth(p + 2, b ? 13 : 9);
        }
      }
      for (int s = 0; s <= last; ++s) {
        const typPRICE_STDD* sp = GradeRow(code, s);
        t.SetText(1, s + 1, sp ? sp->strStddName : std::string());
        const typPRICE_TANKA* pr = PriceRow(code, s);
        for (int p = 1; p <= parts; ++p) {
          const typPRICE_PARTS* part = PartRow(code, p);
          t.SetText(p + 2, s + 1, PriceText(pr, p));
          // Layout A shows the unit of its (last) part, layout B that of part 1.
          if ((!b || p == 1) && part) t.SetText(2, s + 1, part->strUnit);
        }
      }
      break;
    }
    default:
      break;
  }
  t.SetRowHeight(-1, kRowHeight);
  t.SetReDraw(true);
}

void Editor::ShowZabutonType(sheet::Sheet& z, int type) {
  const int last = LastGrade(kZabuton);
  const int parts = L.PartCount[kZabuton];
  // Columns of sizes the type does not have are emptied, so that no size of
  // the type shown before seems to belong to this one.
  for (int c = 2; c <= 1 + kZabutonSizeCols; ++c)
    for (int r : {2, 4, 5, 6, 7, 8, 9, 10, 11}) z.SetText(c, r, "");
  int n = 0;
  for (int s = 0; s <= last && L.GradeCount[kZabuton] > 0; ++s) {
    const typPRICE_STDD* sp = GradeRow(kZabuton, s);
    if (!sp || sp->intStddCode1 != type + 1) continue;
    const int c = n + 2;
    ++n;
    if (c > 1 + kZabutonSizeCols) break;  // the grid has five size columns
    z.SetText(c, 2, sp->strStddName);
    const typPRICE_TANKA* pr = PriceRow(kZabuton, s);
    for (int p = 1; p <= parts && p <= kZabutonClassRows; ++p) {
      z.SetText(c, p + 3, PriceText(pr, p));
      const typPRICE_PARTS* part = PartRow(kZabuton, p);
      z.SetText(1, p + 3, part ? part->strPartsHead : std::string());
    }
  }
}

void Editor::ShowUniversal(const Grids& g) {
  if (L.GradeCount[kUniversal] == 0) return;
  const int last = LastGrade(kUniversal);
  for (int s = 0; s <= last; ++s) {
    const typPRICE_STDD* sp = GradeRow(kUniversal, s);
    const typPRICE_TANKA* pr = PriceRow(kUniversal, s);
    if (g.spdUniversal1) {
      Put(g.spdUniversal1, s + 3, 0, sp ? sp->strStddName : std::string());
      for (int p = 1; p <= 6; ++p) Put(g.spdUniversal1, s + 3, p, PriceText(pr, p));
    }
    if (s == 0 && g.spdUniversal0) {
      Put(g.spdUniversal0, 3, 1, PriceText(pr, 7));
      Put(g.spdUniversal0, 3, 2, PriceText(pr, 8));
    }
  }
}

void Editor::ShowMachine(sheet::Sheet& m) const {
  for (int r = 1; r <= kMachineRowCount; ++r) {
    const MachineRow& row = kMachineRows[static_cast<size_t>(r - 1)];
    const typPRICE_STDD* sp = GradeRow(row.code, row.offset);
    m.SetText(1, r, sp ? sp->strStddName : std::string());
    m.SetText(2, r, sp ? sp->strStddText : std::string());
    m.SetText(4, r, PriceText(PriceRow(row.code, row.offset), row.price));
  }
}

// ---------------------------------------------------------------- read back

void Editor::ReadCategory(const Grids& g) {
  const int code = CodeAt(ShownKind);
  if (code == 0) return;
  const Layout layout = LayoutOf(code);
  const int last = LastGrade(code);
  const int parts = L.PartCount[static_cast<size_t>(code)];
  switch (layout) {
    case Layout::General:
    case Layout::Zivov: {
      if (!g.sprTanka) return;
      const bool zivov = layout == Layout::Zivov;
      const int rows = zivov ? std::max(parts - kBasePlates, 0) : parts;
      for (int s = 0; s <= last; ++s) {
        typPRICE_TANKA* pr = PriceRow(code, s);
        for (int p = 1; p <= rows; ++p) StorePrice(pr, p, CellPrice(*g.sprTanka, s + 3, p));
        // The base-plate prices are common to every ZIVOV grade.
        if (zivov && g.SpdGRBPPrice && parts >= kBasePlates)
          for (int i = 1; i <= kBasePlates; ++i) StorePrice(pr, rows + i, CellPrice(*g.SpdGRBPPrice, 1, i));
      }
      break;
    }
    case Layout::A:
    case Layout::B:
      if (!g.sprTanka) return;
      // Each part from the column that shows it.
      for (int s = 0; s <= last; ++s) {
        typPRICE_TANKA* pr = PriceRow(code, s);
        for (int p = 1; p <= parts; ++p) StorePrice(pr, p, CellPrice(*g.sprTanka, p + 2, s + 1));
      }
      break;
    case Layout::Zabuton:
      if (g.sprZabuton) ReadZabutonType(*g.sprZabuton, ZabutonType);
      break;
    case Layout::Universal:
      ReadUniversal(g);
      break;
    case Layout::Machine:
      break;
  }
}

void Editor::ReadZabutonType(const sheet::Sheet& z, int type) {
  const int last = LastGrade(kZabuton);
  const int parts = L.PartCount[kZabuton];
  int n = 0;
  for (int s = 0; s <= last && L.GradeCount[kZabuton] > 0; ++s) {
    typPRICE_STDD* sp = GradeRow(kZabuton, s);
    if (!sp || sp->intStddCode1 != type + 1) continue;
    const int c = n + 2;
    ++n;
    if (c > 1 + kZabutonSizeCols) break;
    sp->strStddName = z.GetText(c, 2);
    sp->strStddText = sp->strStddName;
    typPRICE_TANKA* pr = PriceRow(kZabuton, s);
    for (int p = 1; p <= parts && p <= kZabutonClassRows; ++p) StorePrice(pr, p, CellPrice(z, c, p + 3));
  }
}

void Editor::ReadUniversal(const Grids& g) {
  if (L.GradeCount[kUniversal] == 0) return;
  const int last = LastGrade(kUniversal);
  for (int s = 0; s <= last; ++s) {
    typPRICE_TANKA* pr = PriceRow(kUniversal, s);
    if (g.spdUniversal1 && s + 3 <= g.spdUniversal1->MaxCols())
      for (int p = 1; p <= 6; ++p) StorePrice(pr, p, CellPrice(*g.spdUniversal1, s + 3, p));
    if (s == 0 && g.spdUniversal0) {
      StorePrice(pr, 7, CellPrice(*g.spdUniversal0, 3, 1));
      StorePrice(pr, 8, CellPrice(*g.spdUniversal0, 3, 2));
    }
  }
}

void Editor::ReadMachine(const sheet::Sheet& m) {
  for (int r = 1; r <= kMachineRowCount; ++r) {
    const MachineRow& row = kMachineRows[static_cast<size_t>(r - 1)];
    StorePrice(PriceRow(row.code, row.offset), row.price, CellPrice(m, 4, r));
  }
}

void Editor::ReadValues(const Grids& g) {
  ReadCategory(g);
  if (g.sprMachine) ReadMachine(*g.sprMachine);
}

void Editor::ClearGrids(const Grids& g) {
  if (g.sprTanka) basF_BUGA::ClearSpreadText(*g.sprTanka, 1, 1);
  if (g.sprMachine) basF_BUGA::ClearSpreadText(*g.sprMachine, 4, 1);
}

}  // namespace frmTankaCore
