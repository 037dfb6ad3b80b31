#include "MainEXE/quantity/sheets/SheetLayout.h"

#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"

namespace suuryousheet {

std::vector<SheetBlock> GroupBlocks(const clsSuuryouCollect& g, const std::string& title,
                                    const std::string& rightText) {
  std::vector<SheetBlock> out;
  for (int i = 1; i <= g.Count(); ++i) {
    if ((i - 1) % kLinesPerBlock == 0) out.push_back({title, rightText, {}});
    out.back().lines.push_back(g.Item(i));
  }
  return out;
}

std::vector<BookSheet> SuuryouBook(const QuantitySheets& s) {
  std::vector<BookSheet> book(3);
  book[0].name = "総括表";
  book[0].visible = s.Soukatu->IsPrintOut;
  book[0].blocks = GroupBlocks(*s.Soukatu, s.Soukatu->Title, "");
  book[1].name = "計算書";
  book[1].visible = s.Keisansyo->Count() > 0 && s.Keisansyo->Item(1)->IsPrintOut;
  for (int k = 1; k <= s.Keisansyo->Count(); ++k) {
    auto g = s.Keisansyo->Item(k);
    for (auto& b : GroupBlocks(*g, "アンカー設置 (" + g->Title + ") 計算書", "(アンカー1本当たり)"))
      book[1].blocks.push_back(std::move(b));
  }
  book[2].name = "集計表(参考)";
  book[2].visible = s.Syukei->IsPrintOut;
  book[2].blocks = GroupBlocks(*s.Syukei, s.Syukei->Title, "");
  return book;
}

std::vector<ListBlock> ListBlocks(const QuantitySheets& s, int linesPerBlock) {
  std::vector<ListBlock> out;
  const int n = s.Ichiran->Count();
  if (n == 0) return out;
  const int lines = s.Ichiran->Item(1)->Count();
  const int groups = n / kTypesPerListPage + 1;
  const int blocks = (lines + linesPerBlock - 1) / linesPerBlock;
  for (int c = 1; c <= groups; ++c) {
    const int first = (c - 1) * kTypesPerListPage + 1;
    const int count = c < groups ? kTypesPerListPage : n % kTypesPerListPage;
    for (int b = 1; b <= blocks; ++b) {
      const int firstLine = (b - 1) * linesPerBlock + 1;
      out.push_back({first, count, c == groups, firstLine, std::min(linesPerBlock, lines - firstLine + 1)});
    }
  }
  return out;
}

std::string LossRateText(const std::string& note) {
  const size_t k = note.rfind("K=");
  if (k == std::string::npos) return note;
  return "ロス率    " + note.substr(k);
}

std::string ListHeader(const clsSuuryouCollect& g, int i, int16_t headerType) {
  return "No." + std::to_string(i) + "\n" + (headerType == 0 ? g.Anctyou : g.Tendontyou) + "\n" + g.AncNum;
}

std::string ListTitleRight(int16_t headerType) {
  return headerType == 0 ? "(アンカー長別一覧)" : "(全長[テンドン長]別一覧)";
}

QuantityCell ParseQuantity(const std::string& text) {
  QuantityCell c;
  c.text = text;
  if (vb::Trim(text).empty() || !vb::IsNumeric(text)) return c;
  c.numeric = true;
  c.value = vb::CDbl(text);
  const size_t dot = text.find('.');
  c.decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
  return c;
}

namespace {

excel::CellFormat Fmt(int16_t align, double size = 11, bool bold = false, bool wrap = false) {
  excel::CellFormat f;
  f.align = align;
  f.fontSize = size;
  f.bold = bold;
  f.wrap = wrap;
  return f;
}

// A line's cell: a text or number wider than its column shrinks into it
// (as the printout takes a long text in small print), never running into
// the next cell or showing "###".
excel::CellFormat Line(int16_t align) {
  excel::CellFormat f = Fmt(align);
  f.shrink = true;
  return f;
}

// The edges of one cell of a block's table (columns 0..last, rows h..e):
// fine dotted lines inside, a thin frame around the header row h and one
// around the whole table.
struct Table {
  int h = 0, e = 0, last = 0;
  int solidLeftCol = -1;  // a column whose left edge is solid (the list's total)
  excel::CellFormat operator()(excel::CellFormat f, int row, int col) const {
    const int16_t thin = excel::kBorderThin, hair = excel::kBorderHair;
    f.left = col == 0 || col == solidLeftCol ? thin : hair;
    f.right = col == last || col + 1 == solidLeftCol ? thin : hair;
    f.top = row == h || row == h + 1 ? thin : hair;
    f.bottom = row == h || row == e ? thin : hair;
    return f;
  }
};

// The title row's cells: a thin frame around the row, nothing inside.
excel::CellFormat TitleCell(excel::CellFormat f, int col, int last) {
  f.top = f.bottom = excel::kBorderThin;
  f.left = col == 0 ? excel::kBorderThin : excel::kBorderNone;
  f.right = col == last ? excel::kBorderThin : excel::kBorderNone;
  return f;
}

void QuantityTo(excel::Sheet& ws, int row, int col, const std::string& text, const Table& t) {
  const QuantityCell q = ParseQuantity(text);
  if (!q.numeric) {
    ws.Write(row, col, text, t(Line(2), row, col));
    return;
  }
  excel::CellFormat f = Line(3);
  f.numFormat = q.decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(q.decimals), '0');
  ws.Write(row, col, q.value, t(f, row, col));
}

void FiveColumnSheet(excel::Workbook& wb, const BookSheet& sheet) {
  excel::Sheet& ws = wb.AddSheet(sheet.name);
  const double widths[] = {17.5, 43, 5.13, 7.63, 14.25};
  for (int c = 0; c < 5; ++c) ws.ColumnWidth(c, widths[c]);
  // Margins of the page set-up in twips: top 900, bottom 600, left 600, right 400.
  ws.PageSetup(false, 900 / 56.7, 600 / 56.7, 600 / 56.7, 400 / 56.7, 1);
  int u = 0;
  std::vector<int32_t> breaks;
  for (const SheetBlock& b : sheet.blocks) {
    // Every block is a printed page of its own.
    if (u > 0) breaks.push_back(u);
    const Table t{u + 1, u + kLinesPerBlock + 1, 4};
    ws.RowHeight(u, 23);
    for (int c = 0; c < 5; ++c) ws.Write(u, c, "", TitleCell(Fmt(1), c, 4));
    ws.Write(u, 1, b.title, TitleCell(Fmt(2, 11, true), 1, 4));
    ws.Write(u, 4, b.rightText, TitleCell(Fmt(3, 9), 4, 4));
    const char* heads[] = {"種 別", "細 別", "単 位", "数 量", "備 考"};
    ws.RowHeight(u + 1, 21);
    for (int c = 0; c < 5; ++c) ws.Write(u + 1, c, heads[c], t(Fmt(2), u + 1, c));
    for (int k = 0; k < kLinesPerBlock; ++k) {
      const int row = u + 2 + k;
      ws.RowHeight(row, 21);
      if (k >= static_cast<int>(b.lines.size())) {
        for (int c = 0; c < 5; ++c) ws.Write(row, c, "", t(Fmt(1), row, c));
        continue;
      }
      const clsSuuryouItem& l = *b.lines[static_cast<size_t>(k)];
      ws.Write(row, 0, l.Koumoku, t(Line(1), row, 0));
      ws.Write(row, 1, l.Kikaku, t(Line(1), row, 1));
      ws.Write(row, 2, l.Tani, t(Line(2), row, 2));
      QuantityTo(ws, row, 3, l.SuryouString, t);
      ws.Write(row, 4, l.Bikou, t(Line(1), row, 4));
    }
    u += kLinesPerBlock + 2;
  }
  ws.PageBreaksBefore(breaks);
  // A sheet not to be printed stays in the book, hidden.
  if (!sheet.visible) ws.Hide();
}

}  // namespace

void WriteSuuryouBook(const std::string& path, const QuantitySheets& s) {
  const std::vector<BookSheet> book = SuuryouBook(s);
  bool any = false;
  for (const BookSheet& b : book) any = any || b.visible;
  if (!any)
    throw vb::VbError(excel::errWorkbook, "WriteSuuryouBook", "出力するシートがありません。");
  excel::Workbook wb(path);
  for (const BookSheet& b : book) FiveColumnSheet(wb, b);
  wb.Close();
}

void WriteIchiranBook(const std::string& path, const QuantitySheets& s, int16_t headerType) {
  excel::Workbook wb(path);
  excel::Sheet& ws = wb.AddSheet("一覧表");
  ws.ColumnWidth(0, 17.5);
  ws.ColumnWidth(1, 43);
  ws.ColumnWidth(2, 5.13);
  for (int c = 3; c <= 16; ++c) ws.ColumnWidth(c, 7.63);
  ws.ColumnWidth(17, 10);
  // One page across, each block on its own page, as the printed list.
  ws.PageSetup(true, 600 / 56.7, 300 / 56.7, 600 / 56.7, 400 / 56.7, 1);
  ws.Paper(8);  // A3, as the list is opened for printing
  const auto& list = *s.Ichiran;
  int u = 0;
  std::vector<int32_t> breaks;
  for (const ListBlock& b : ListBlocks(s)) {
    if (u > 0) breaks.push_back(u);
    const Table t{u + 1, u + kListLinesPerBlock + 1, 17, b.lastGroup ? 16 : -1};
    ws.RowHeight(u, 23);
    ws.Write(u, 0, "アンカー設置 数量計算一覧表", Fmt(1, 11, true));
    ws.Write(u, 16, ListTitleRight(headerType), Fmt(3, 9));
    ws.RowHeight(u + 1, 33);
    for (int c = 0; c <= 17; ++c) ws.Write(u + 1, c, "", t(Fmt(2, 11, false, true), u + 1, c));
    ws.Write(u + 1, 0, "種 別", t(Fmt(2, 11, false, true), u + 1, 0));
    ws.Write(u + 1, 1, "細 別", t(Fmt(2, 11, false, true), u + 1, 1));
    ws.Write(u + 1, 2, "単 位", t(Fmt(2, 11, false, true), u + 1, 2));
    ws.Write(u + 1, 17, "備 考", t(Fmt(2, 11, false, true), u + 1, 17));
    for (int l = 0; l < b.typeCount; ++l) {
      const int i = b.firstType + l;
      ws.Write(u + 1, 3 + l, ListHeader(*list.Item(i), i, headerType), t(Fmt(2, 9, false, true), u + 1, 3 + l));
    }
    if (b.lastGroup) ws.Write(u + 1, 16, "合計", t(Fmt(2, 11, false, true), u + 1, 16));
    for (int k = 0; k < kListLinesPerBlock; ++k) {
      const int row = u + 2 + k;
      ws.RowHeight(row, 23);
      // The table's edges run down to the block's last row.
      for (int c = 0; c <= 17; ++c) ws.Write(row, c, "", t(Fmt(1), row, c));
      if (k >= b.lineCount) continue;
      const int g = b.firstLine + k;
      const auto line = list.Item(1)->Item(g);
      ws.Write(row, 0, line->Koumoku, t(Line(1), row, 0));
      ws.Write(row, 1, line->Kikaku, t(Line(1), row, 1));
      ws.Write(row, 2, line->Tani, t(Line(2), row, 2));
      for (int l = 0; l < b.typeCount; ++l) {
        auto grp = list.Item(b.firstType + l);
        QuantityTo(ws, row, 3 + l, g <= grp->Count() ? grp->Item(g)->SuryouString : std::string(), t);
      }
      const bool hasTotal = g <= s.Syukei->Count();
      if (b.lastGroup) QuantityTo(ws, row, 16, hasTotal ? s.Syukei->Item(g)->SuryouString : std::string(), t);
      ws.Write(row, 17, hasTotal ? s.Syukei->Item(g)->Bikou : std::string(), t(Line(1), row, 17));
    }
    u += kListLinesPerBlock + 2;
  }
  ws.PageBreaksBefore(breaks);
  wb.Close();
}

}  // namespace suuryousheet
