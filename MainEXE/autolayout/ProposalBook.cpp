#include "MainEXE/autolayout/ProposalBook.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "cost/anchor/clsAmount.h"
#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;
constexpr const char* kBookFont = "ＭＳ 明朝";
constexpr double kBookFontSize = 10;

std::string Fmt(double v, const char* pattern) { return vb::Format(v, pattern); }

// One worksheet being filled: the template page's cells by (row, col),
// 0-based, with their formats and merges, and the pictures placed on it.
class Page {
 public:
  struct Cell {
    std::string text;
    excel::CellFormat format;
    int32_t row2 = -1, col2 = -1;
  };
  struct Pic {
    int32_t row, col;
    std::string file;
    double sx, sy;
  };

  explicit Page(const excel::Template::SheetDef& d) : def_(d) {
    for (const excel::Template::Cell& c : d.cells) {
      Cell x{c.text, c.format, c.row2, c.col2};
      x.format.fontName = kBookFont;
      if (x.format.fontSize == excel::CellFormat{}.fontSize) x.format.fontSize = kBookFontSize;
      cells_[{c.row, c.col}] = std::move(x);
    }
    for (auto [r, h] : d.heights) heights_[r] = h;
  }

  std::string name;

  // The first cell, row by row, whose text holds the tag "#tag#".
  Cell& Tag(const std::string& tag) {
    const std::string t = "#" + tag + "#";
    for (auto& [rc, c] : cells_)
      if (c.text.find(t) != std::string::npos) return c;
    throw vb::VbError(excel::errTemplate, "比較表", "テンプレートに " + t + " がありません。");
  }
  void SetTag(const std::string& tag, const std::string& value) {
    Cell& c = Tag(tag);
    const std::string t = "#" + tag + "#";
    c.text.replace(c.text.find(t), t.size(), value);
  }
  // The tag's cell emptied and the picture put there when its file exists.
  void PictureAtTag(const std::string& tag, const std::string& file, double sx, double sy) {
    Cell& c = Tag(tag);
    c.text.clear();
    if (file.empty() || !std::filesystem::exists(file)) return;
    for (auto& [rc, x] : cells_)
      if (&x == &c) pics_.push_back({rc.first, rc.second, file, sx, sy});
  }
  void SetCell(int32_t row1, int32_t col1, const std::string& text) {
    Cell& c = cells_[{row1 - 1, col1 - 1}];
    if (c.format.fontName != kBookFont) {
      c.format.fontName = kBookFont;
      c.format.fontSize = kBookFontSize;
    }
    c.text = text;
  }
  // Row row1 (1-based) copied and inserted below it n times.
  void CopyInsertRows(int32_t row1, int n) {
    if (n <= 0) return;
    const int32_t r0 = row1 - 1;
    std::map<std::pair<int32_t, int32_t>, Cell> moved;
    for (auto& [rc, c] : cells_) {
      if (rc.first > r0) {
        Cell x = c;
        if (x.row2 >= 0) x.row2 += n;
        moved[{rc.first + n, rc.second}] = std::move(x);
      } else {
        moved[rc] = c;
        if (rc.first == r0)
          for (int i = 1; i <= n; ++i) {
            Cell x = c;
            if (x.row2 >= 0) x.row2 = r0 + i + (x.row2 - r0);
            moved[{r0 + i, rc.second}] = std::move(x);
          }
      }
    }
    cells_ = std::move(moved);
    std::map<int32_t, double> h;
    for (auto [r, v] : heights_) {
      if (r > r0) h[r + n] = v;
      else h[r] = v;
      if (r == r0)
        for (int i = 1; i <= n; ++i) h[r0 + i] = v;
    }
    heights_ = std::move(h);
  }
  // Every tag left on the page becomes empty text.
  void ClearTags() {
    for (auto& [rc, c] : cells_) {
      for (size_t b = c.text.find('#'); b != std::string::npos; b = c.text.find('#', b)) {
        const size_t e = c.text.find('#', b + 1);
        if (e == std::string::npos) break;
        c.text.erase(b, e + 1 - b);
      }
    }
  }

  void Write(excel::Workbook& book) const {
    excel::Sheet& s = book.AddSheet(name);
    for (auto [c, w] : def_.widths) s.ColumnWidth(c, w);
    for (auto [r, h] : heights_) s.RowHeight(r, h);
    s.PageSetup(def_.landscape, 15, 15, 10, 10, def_.fit);
    s.Paper(9);
    for (const auto& [rc, c] : cells_) {
      if (c.row2 >= 0) {
        s.Merge(rc.first, rc.second, c.row2, c.col2, c.text, c.format);
      } else if (!c.text.empty() && vb::IsNumeric(c.text) && c.text.find_first_not_of("0123456789.-") == std::string::npos) {
        s.Write(rc.first, rc.second, vb::CDbl(c.text), c.format);
      } else {
        s.Write(rc.first, rc.second, c.text, c.format);
      }
    }
    for (const Pic& p : pics_) s.Picture(p.row, p.col, p.file, p.sx, p.sy);
  }

 private:
  const excel::Template::SheetDef& def_;
  std::map<std::pair<int32_t, int32_t>, Cell> cells_;
  std::map<int32_t, double> heights_;
  std::vector<Pic> pics_;
};

std::string Decimal(double v) { return vb::CStr(v); }

}  // namespace

ProposalEstimate SummaryLines(const clsAmountCol* col) {
  ProposalEstimate e;
  if (!col || !col->LastItem()) return e;
  e.lastGeneralCode = col->LastItem()->intGeneralCode;
  for (int g = 1; g <= e.lastGeneralCode - 1; ++g) {
    const AmountPtr a = col->SearchItemDown(0, g, 0, 0);
    if (!a) break;
    e.lines.push_back({a->strName, a->strKikaku, a->lngKingaku, a->sglConstruct, a->sglCalendar});
  }
  return e;
}

std::string AncLenText(double minLen, double maxLen) {
  if (minLen == kNo || maxLen == kNo) return {};
  if (minLen > maxLen) std::swap(minLen, maxLen);
  const std::string a = Fmt(minLen, "0.0");
  return minLen == maxLen ? a : a + "～" + Fmt(maxLen, "0.0");
}

bool WriteProposalBook(const std::string& path, const ProposalBookInput& in, int count, const ProposalBookHooks& h) {
  const excel::Template t = excel::Template::Parse(in.templateText);
  basProposal::State& st = basProposal::S();
  count = std::clamp(count, 0, basProposal::kSlots);
  const int sheets = std::max(1, (count + 2) / 3);
  std::vector<Page> pages;
  for (int i = 0; i < sheets; ++i) {
    pages.emplace_back(t.sheets.front());
    pages.back().name = std::to_string(i + 1);
  }

  // First pass: the rows the longest estimate needs.
  int gmax = -1;
  for (int k = 1; k <= count; ++k) {
    const ProposalEstimate e = h.estimate ? h.estimate(st.ProposalTable[static_cast<size_t>(k)].Index) : ProposalEstimate{};
    gmax = std::max<int>(gmax, e.lastGeneralCode);
  }
  const int rowsNeeded = in.ijikanri ? gmax + 2 : gmax + 1;
  const int inserts = rowsNeeded >= kProposalTemplateLines + 1 ? rowsNeeded - kProposalTemplateLines : 0;
  pages.front().CopyInsertRows(kProposalFirstLineRow, inserts);

  bool cancelled = false;
  for (int k = 1; k <= count && !cancelled; ++k) {
    basProposal::typProposal& p = st.ProposalTable[static_cast<size_t>(k)];
    Page& pg = pages[static_cast<size_t>((k - 1) / 3)];
    const int n = (k - 1) % 3 + 1;
    const std::string N = std::to_string(n);
    if (n == 1) {
      pg.SetTag("Title", st.ProposalTitle);
      for (const char* tag : {"PrString1", "PrString2", "PrString3"}) pg.SetTag(tag, in.prLabel);
    }
    pg.SetTag("ItemNo" + N, "第" + std::to_string(k) + "案");
    const ProposalDrawing d = h.draw ? h.draw(p.Index) : ProposalDrawing{};
    const ProposalEstimate e = h.estimate ? h.estimate(p.Index) : ProposalEstimate{};
    const bool drawn = !d.file.empty() && std::filesystem::exists(d.file) && d.widthPx > 0 && d.heightPx > 0;
    if (!in.hanImage.empty()) pg.PictureAtTag("HanImg" + N, in.hanImage, 1, 1);
    // 220 x 220 points; the picture is measured at 96 dpi.
    if (drawn) pg.PictureAtTag("Image" + N, d.file, 220.0 / (d.widthPx * 0.75), 220.0 / (d.heightPx * 0.75));
    pg.SetTag("AncName" + N, p.AncName);
    pg.SetTag("HanryokuName" + N, p.HanryokuName + "(" + p.HanryokuYobina + ")");
    pg.SetTag("Pr" + N, in.prValue);
    p.AncL1 = d.minLen;
    p.AncL2 = d.maxLen;
    if (p.AncL1 != kNo && p.AncL2 != kNo) pg.SetTag("AncLen" + N, AncLenText(p.AncL1, p.AncL2));
    if (p.sakukoukei != kNo) pg.SetTag("d" + N, Fmt(p.sakukoukei, "0.00"));
    if (p.Dan != CDataProposalItem::kNoInt) pg.SetTag("Dansu" + N, std::to_string(p.Dan));
    if (p.Td != kNo) pg.SetTag("Td" + N, Fmt(p.Td, "0.0"));
    if (p.TateKankaku != kNo) pg.SetTag("TateKankaku" + N, Fmt(p.TateKankaku, "0.00"));
    if (p.SuiheiKankaku != kNo) pg.SetTag("SuiheiKankaku" + N, Fmt(p.SuiheiKankaku, "0.00"));
    if (p.kakudo != kNo) pg.SetTag("Kakudo" + N, Fmt(p.kakudo, "0.0"));
    if (p.issuiheikaku != 0)
      pg.SetTag("Suiheikaku" + N, p.suiheikaku != kNo ? Fmt(p.suiheikaku, "0.0") : std::string());
    else
      pg.SetTag("Suiheikaku" + N, "－");
    if (p.La != kNo) pg.SetTag("La" + N, Fmt(p.La, "0.00"));

    // The summary lines, then the reaction body and maintenance.
    const int cName = 8 * (n - 1) + 4, cKikaku = cName + 2, cAmount = cName + 4, cDays = cName + 5;
    int written = 0;
    for (size_t i = 0; i < e.lines.size() && static_cast<int>(i) + 1 <= e.lastGeneralCode - 1; ++i) {
      const ProposalCostLine& l = e.lines[i];
      const int row = kProposalFirstLineRow - 1 + static_cast<int>(i) + 1;
      pg.SetCell(row, cName, l.name);
      pg.SetCell(row, cKikaku, l.kikaku);
      if (l.kingaku != -9999999) pg.SetCell(row, cAmount, std::to_string(l.kingaku));
      if (in.dayConstruct)
        pg.SetCell(row, cDays, l.construct == -1 ? "-  " : l.construct == -9.0e10f ? "" : vb::CStr(l.calendar));
      written = static_cast<int>(i) + 1;
    }
    int row = kProposalFirstLineRow - 1 + written + 2;
    pg.SetCell(row, cName, p.HanryokuName);
    pg.SetCell(row, cKikaku, p.HanryokuYobina);
    if (p.HanMoney != kNo) pg.SetCell(row, cAmount, Decimal(p.HanMoney));
    if (in.dayConstruct && p.HanDay != kNo) pg.SetCell(row, cDays, Decimal(p.HanDay));
    if (in.ijikanri) {
      ++row;
      pg.SetCell(row, cName, "維持管理工");
      pg.SetCell(row, cKikaku, "一式");
      if (p.Iji != kNo) pg.SetCell(row, cAmount, Decimal(p.Iji));
      if (in.dayConstruct) pg.SetCell(row, cDays, "-  ");
    }
    if (k % 3 == 0 && k < count) {
      pg.ClearTags();
      pages[static_cast<size_t>(k / 3)].CopyInsertRows(kProposalFirstLineRow, inserts);
    }
    if (h.cancelled && h.cancelled()) cancelled = true;
  }
  for (Page& pg : pages) pg.ClearTags();

  excel::Workbook book(path);
  for (const Page& pg : pages) pg.Write(book);
  book.Close();
  return !cancelled;
}

}  // namespace autolayout
