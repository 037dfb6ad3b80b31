#include "MainEXE/autolayout/ResultExport.h"

#include "platform/excel/Excel.h"

namespace autolayout {

namespace {

excel::CellFormat Format(const SheetCell& c) {
  excel::CellFormat f;
  f.fontName = kListFont;
  f.fontSize = kListFontSize;
  f.numFormat = c.numFormat;
  f.align = c.align == SheetCell::Left ? 1 : c.align == SheetCell::Center ? 2 : c.align == SheetCell::Right ? 3
          : c.align == SheetCell::CenterAcross ? 4 : 0;
  constexpr int16_t kHair = excel::kBorderHair;
  f.top = c.top ? kHair : 0;
  f.bottom = c.bottom ? kHair : 0;
  f.left = c.left ? kHair : 0;
  f.right = c.right ? kHair : 0;
  return f;
}

}  // namespace

bool WriteListBook(const std::string& path, const ListSheet& s, const std::function<bool()>& cancelled) {
  excel::Workbook wb(path);
  excel::Sheet& ws = wb.AddSheet(s.name);
  // One page across, as the printed list is.
  ws.PageSetup(s.landscape, 20, 20, 15, 15, 1);
  ws.Paper(s.paper);
  for (int c = 1; c <= s.Cols(); ++c) ws.ColumnWidth(c - 1, s.widths[static_cast<size_t>(c)]);
  for (int r = 1; r <= s.Rows(); ++r) {
    for (int c = 1; c <= s.Cols(); ++c) {
      const SheetCell& cell = s.At(r, c);
      // Cells left as they are need no record; every other one carries its
      // format (an edge or a centring) even when empty.
      if (cell == SheetCell{}) continue;
      if (cell.number)
        ws.Write(r - 1, c - 1, cell.value, Format(cell));
      else
        ws.Write(r - 1, c - 1, cell.text, Format(cell));
    }
    if (cancelled && cancelled()) return false;  // the unclosed book is discarded
  }
  wb.Close();
  return true;
}

bool ExportIchiranBook(const std::string& path, const std::vector<KekkaRow>& rows, const IchiranOptions& o,
                       const std::function<bool()>& cancelled) {
  ListSheet s;
  return WriteIchiranSheet(CopyListToIchiranText(rows), o, s, cancelled) && WriteListBook(path, s, cancelled);
}

}  // namespace autolayout
