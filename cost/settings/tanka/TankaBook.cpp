// The unit prices of the listed categories into a workbook: one block per
// category, every price as text (an empty cell where none is set).
#include "cost/anchor/basMath.h"
#include "cost/settings/tanka/frmTankaCore.h"
#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <map>

namespace frmTankaCore {

namespace {

// Rows and columns from 1, as the blocks are laid out.
struct Writer {
  excel::Sheet& sheet;
  excel::CellFormat text;
  std::map<int32_t, double> widths;  // characters, by column from 1
  void Put(int32_t row, int32_t col, const std::string& value) {
    if (value.empty()) return;
    sheet.Write(row - 1, col - 1, value, text);
    // Each column as wide as its longest text (a full-width character two,
    // with room for a wider substitute font), so no name is cut by the price
    // beside it.
    double& w = widths[col];
    w = std::max(w, static_cast<double>(vb::LenB(value)) * 1.2 * text.fontSize / 11 + 1);
  }
  void SetWidths() {
    for (const auto& [col, w] : widths)
      if (w > 8.43) sheet.ColumnWidth(col - 1, w);
  }
};

std::string Price(const typPRICE_TANKA* r, int p) {
  return r && p >= 1 && p <= 50 ? basMath::LngToText(r->lngPrice[static_cast<size_t>(p)]) : std::string();
}

void WriteTankaRows(Writer& w, const Editor& e) {
  // The blocks start below the fixed cells of rows 1 to 3.
  int32_t row = 3;
  for (size_t pos = 0; pos < e.KindCodes.size(); ++pos) {
    const int code = e.KindCodes[pos];
    if (code < 1 || code > kCodes) continue;
    const int last = e.LastGrade(code);
    const int parts = e.L.PartCount[static_cast<size_t>(code)];
    row += 2;
    const Layout layout = LayoutOf(code);
    if (layout == Layout::A) {
      for (int s = 0; s <= last; ++s) {
        const typPRICE_STDD* sp = e.GradeRow(code, s);
        for (int p = 1; p <= parts; ++p) {
          row += p;
          w.Put(row, 1, sp ? sp->strStddName : std::string());
          w.Put(row, 2, Price(e.PriceRow(code, s), p));
        }
      }
    } else if (layout == Layout::B) {
      for (int s = 0; s <= last; ++s) {
        const typPRICE_STDD* sp = e.GradeRow(code, s);
        ++row;
        w.Put(row, 1, sp ? sp->strStddName : std::string());
        for (int p = 1; p <= parts; ++p) w.Put(row, p + 1, Price(e.PriceRow(code, s), p));
      }
    } else {
      for (int s = 0; s <= last; ++s) {
        const typPRICE_STDD* sp = e.GradeRow(code, s);
        w.Put(row - 1, s + 2, sp ? sp->strStddName : std::string());
        for (int p = 1; p <= parts; ++p) w.Put(row + s, p + 1, Price(e.PriceRow(code, s), p));
      }
      row += last;
    }
  }
}

}  // namespace

void WriteTankaBook(const std::string& path, const Editor& e) {
  excel::Workbook book(path);
  excel::Sheet& sheet = book.AddSheet("単価");
  sheet.PageSetup(true);
  sheet.Paper(8);  // A3
  excel::CellFormat text;
  text.numFormat = "@";
  text.fontName = "ＭＳ 明朝";
  text.fontSize = 10;
  text.align = 1;
  Writer w{sheet, text, {}};
  w.Put(1, 1, "単価");
  w.Put(3, 1, "No");
  w.Put(3, 2, "指定");
  w.Put(3, 3, "段数");
  WriteTankaRows(w, e);
  w.SetWidths();
  sheet.Activate();
  book.Close();
}

}  // namespace frmTankaCore
