#include "MainEXE/autolayout/ProposalBook.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "MainEXE/autolayout/frmKekkaCore.h"
#include "cost/anchor/clsAmount.h"
#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {

constexpr double kNo = CDataProposalItem::kNoDbl;
constexpr const char* kBookFont = "ＭＳ 明朝";
constexpr double kBookFontSize = 10;

std::string Fmt(double v, const char* pattern) { return vb::Format(v, pattern); }

std::string Decimal(double v) { return vb::CStr(v); }

// An amount the estimate could not price says so, as the results list does.
void MarkIncomplete(excel::TemplatePage& pg, int row, int col) {
  excel::TemplatePage::Cell& c = pg.At(row, col);
  c.text = kCostIncomplete;
  c.format.align = 3;
}

// The template names the SI units of Pr and Td beside their values; a
// gravitational project's values are tf.
void GravitationalUnits(excel::TemplatePage& pg) {
  for (int n = 0; n < 3; ++n)
    for (const auto& [row, col] : {std::pair{8, 8 * n + 6}, std::pair{12, 8 * n + 4}}) {
      std::string& t = pg.At(row, col).text;
      if (const size_t p = t.find("(kN/"); p != std::string::npos) t.replace(p + 1, 2, "tf");
    }
}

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
  std::vector<excel::TemplatePage> pages;
  for (int i = 0; i < sheets; ++i) {
    pages.emplace_back(t.sheets.front(), kBookFont, kBookFontSize);
    pages.back().name = std::to_string(i + 1);
    if (in.unit == 1) GravitationalUnits(pages.back());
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
    excel::TemplatePage& pg = pages[static_cast<size_t>((k - 1) / 3)];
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
      if (l.kingaku != -9999999)
        pg.SetCell(row, cAmount, std::to_string(l.kingaku));
      else if (e.incomplete)
        MarkIncomplete(pg, row, cAmount);
      if (in.dayConstruct)
        pg.SetCell(row, cDays, l.construct == -1 ? "-  " : l.construct == -9.0e10f ? "" : vb::CStr(l.calendar));
      written = static_cast<int>(i) + 1;
    }
    int row = kProposalFirstLineRow - 1 + written + 2;
    pg.SetCell(row, cName, p.HanryokuName);
    pg.SetCell(row, cKikaku, p.HanryokuYobina);
    if (p.HanMoney != kNo)
      pg.SetCell(row, cAmount, Decimal(p.HanMoney));
    else if (p.HanIncomplete)
      MarkIncomplete(pg, row, cAmount);
    if (in.dayConstruct && p.HanDay != kNo) pg.SetCell(row, cDays, Decimal(p.HanDay));
    if (in.ijikanri) {
      ++row;
      pg.SetCell(row, cName, "維持管理工");
      pg.SetCell(row, cKikaku, "一式");
      if (p.Iji != kNo)
        pg.SetCell(row, cAmount, Decimal(p.Iji));
      else if (p.IjiIncomplete)
        MarkIncomplete(pg, row, cAmount);
      if (in.dayConstruct) pg.SetCell(row, cDays, "-  ");
    }
    if (k % 3 == 0 && k < count) {
      pg.ClearTags();
      pages[static_cast<size_t>(k / 3)].CopyInsertRows(kProposalFirstLineRow, inserts);
    }
    if (h.cancelled && h.cancelled()) cancelled = true;
  }
  for (excel::TemplatePage& pg : pages) pg.ClearTags();

  excel::Workbook book(path);
  for (const excel::TemplatePage& pg : pages) pg.Write(book);
  book.Close();
  return !cancelled;
}

}  // namespace autolayout
