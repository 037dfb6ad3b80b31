/*
 * Turns the result lines of a clsAmountCol into rows of display text for the summary table and for
 * one tab of the breakdown table, and joins such rows into tab-separated clipboard text. Numbers
 * pass through amounttext, Row or AddRow places them by column number, and Rows or Build collects
 * the rows. The header arrays use the same column numbers, so a column that moves must move in
 * both. Nothing is kept between calls; the collection and the flags come in as arguments.
 */
#include "cost/output/core/frmSoukatuCore.h"

#include "cost/anchor/basMath.h"
#include "platform/vb/vb.h"

namespace amounttext {

// The basMath text only decides whether the value counts as not set; a set value is formatted
// afresh with the pattern.
std::string Suryo(float v, const char* pattern) {
  const std::string t = basMath::SglToText(v);
  return t.empty() ? t : vb::Format(v, pattern);
}

std::string Tanka(int32_t v) {
  const std::string t = basMath::LngToText(v);
  return t.empty() ? t : vb::Format(v, "#,###,##0");
}

std::string Kingaku(int32_t v) {
  const std::string t = basMath::LngToText(v);
  return t.empty() ? t : vb::Format(v, "###,###,##0");
}

std::string Day(float v, const char* pattern) {
  // -1 is tested before the not-set check; it is exact in a float, so == is reliable here.
  if (v == -1.0f) return "-  　";
  const std::string t = basMath::SglToText(v);
  return t.empty() ? t : vb::Format(v, pattern);
}

}  // namespace amounttext

namespace frmSoukatuCore {

const std::array<const char*, 12> kHeader1 = {"",         "印刷",     "名称",     "規格",     "単位", "数量",
                                              "単価 (円)", "金額 (円)", "単位日数", "施工日数", "",     "摘要"};
// Names only columns 9 and 10, the two parts under 施工日数 of the first row, which is why column 10
// is blank in kHeader1.
const std::array<const char*, 12> kHeader2 = {"", "", "", "", "", "", "", "", "", "稼動日数", "暦日数", ""};

std::string WorkName(int16_t k) {
  switch (k) {
    case 0: return "未対応材料";
    case 1:
    case 2: return "アンカー工";
    case 3: return "NMアンカー工";
    case 4: return "アラミドFRPアンカー工";
    case 5: return "SSLアンカー工";
    case 6: return "RSIグラウンドアンカー工";
    case 28: return "維持管理工";
    default: return "反力体工";
  }
}

std::string BugaRef(int16_t k, uint8_t assembleType) {
  switch (k) {
    case 0: return {};
    // Only kind 1 looks at assembleType; a value other than 0 or 1 adds no suffix.
    case 1:
      return std::string("歩掛:国土交通省積算基準") +
             (assembleType == 1 ? " (工場組立加工品)" : assembleType == 0 ? " (現場組立加工品)" : "");
    case 2: return "歩掛:日本アンカー協会";
    case 3: return "歩掛:NMアンカー協会";
    case 4: return "歩掛:STARアンカー研究会";
    case 5: return "歩掛:SSLアンカー協会";
    case 6: return "歩掛:RSIアンカー協会";
    case 28: return "歩掛:日本アンカー協会 維持管理編";
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: return "歩掛:材料数量のみ";
    case 12: return "歩掛:PCフレーム協会";
    case 13:
    case 22: return "歩掛:斜面受圧板協会";
    case 14: return "歩掛:フィットフレーム協会";
    case 15:
    case 16: return "歩掛:斜面安定協会";
    case 17: return "歩掛:NMアンカー協会";
    case 18: return "歩掛:ZIVOV工法協会";
    case 19: return "歩掛:KTBスーパーフレーム工法研究会";
    case 20: return "歩掛:株式会社クボタ";
    case 21: return "歩掛:ACRフレーム研究会";
    case 23: return "歩掛:コアラ受圧板研究会";
    case 24: return "歩掛:国土交通省積算基準";
    case 25:
    case 31: return "歩掛:株式会社エスイー";
    case 29:
    case 30: return "歩掛:アスザック株式会社";
    case 32: return "歩掛:現場吹付受圧板協会";
    default: return {};
  }
}

std::string NoteText(const Props& p) {
  std::string note;
  if (p.EstyKind == 3 && (p.IsDayConstruct || p.IsIsetu || p.IsAshiba))
    note = "※NMグラウンドアンカー工の移設（上下）・足場工、施工日数は対応しておりません。";
  if (p.EstyKind == 28 && p.IsDayConstruct) note = "※維持管理工の施工日数は対応しておりません。";
  // The incomplete total is told besides what the estimate does not cover.
  if (p.Incomplete) note += (note.empty() ? "" : "\n") + std::string(kIncompleteNote);
  return note;
}

// The parenthesis stays open: costreport::AtariSuffix supplies the closing one.
// costreport::SummaryAtari compares with the exact text "(1断面", so the two must change together.
std::string AtariCaption(uint8_t bytUnit) {
  if (bytUnit == 0) return "(アンカー1本";
  if (bytUnit == 1) return "(施工延長10.0m";
  return "(1断面";
}

bool DayMode(const Props& p) { return p.IsDayConstruct && p.EstyKind != 3 && p.EstyKind != 28; }
// Differs from DayMode for kind 3 alone: with days estimated, its day columns are copied although
// DayMode is false.
bool CopyDays(const Props& p) { return p.IsDayConstruct && p.EstyKind != 28; }

RowTexts Row(const clsAmount& a, bool day) {
  RowTexts t;
  t[2] = a.strName;
  t[3] = a.strKikaku;
  t[4] = a.strTani;
  t[5] = amounttext::Suryo(a.sglSuryo);
  t[6] = amounttext::Tanka(a.lngTanka);
  t[7] = amounttext::Kingaku(a.lngKingaku);
  // Without days, columns 8 to 10 stay empty but keep their places, so 摘要 is at index 11 either
  // way.
  if (day) {
    t[8] = amounttext::Day(a.sglDay, "#0.##0");
    t[9] = amounttext::Day(a.sglConstruct, "#0.0");
    t[10] = amounttext::Day(a.sglCalendar, "#0.0");
  }
  t[11] = a.strBikou;
  return t;
}

std::shared_ptr<clsAmount> Line(const clsAmountCol& col, int s, int r) {
  return s == 0 ? col.SearchItemDown(0, r, 0, 0) : col.SearchItem(s, r, 0, 0);
}

std::vector<RowTexts> Rows(const clsAmountCol& col, int s, bool day) {
  std::vector<RowTexts> rows;
  const int n = col.GeneCount(s);
  for (int r = 1; r <= n; ++r) {
    const auto a = Line(col, s, r);
    // A missing line becomes an empty row, which keeps row r at index r - 1.
    rows.push_back(a ? Row(*a, day) : RowTexts{});
  }
  return rows;
}

std::string PrintTypeCaption(bool allSteps, int stepValue) {
  if (allSteps) return "内訳表も一括印刷 (全段分)";
  return "内訳表も一括印刷 (" + std::to_string(stepValue) + "段目のみ)";
}

bool CanOpenBreakdown(const clsAmountCol& col, int step, int row) {
  if (step == 0 || row <= 0) return false;
  // With a GeneCount of 10, rows 1 to 8 pass and rows 9 and 10 are refused.
  if (row > col.GeneCount(step) - 2) return false;
  const auto a = col.SearchItem(step, row, 0, 0);
  return a && a->intItemNum > 0;
}

std::string CopyText(const Props& p, int step, int steps, const std::string& atariLabel) {
  const bool days = CopyDays(p);
  const std::string name = WorkName(p.EstyKind);
  std::string out = step == 0 ? name + " 総括表"
                              : name + " (" + std::to_string(step) + "段/" + std::to_string(steps) + "段)";
  out += '\n';
  // The tabs put the label over the last column, 摘要: copying starts at column 2, so 9 tabs lead to
  // column 11, and 6 do the same when columns 8 to 10 are left out.
  out += std::string(days ? 9 : 6, '\t') + atariLabel + '\n';
  auto shown = [&](int c) { return days || (c != 8 && c != 9 && c != 10); };
  for (int c = 2; c <= 11; ++c)
    if (shown(c)) out += std::string(kHeader1[static_cast<size_t>(c)]) + '\t';
  out += '\n';
  if (days) {
    for (int c = 2; c <= 11; ++c) out += std::string(kHeader2[static_cast<size_t>(c)]) + '\t';
    out += '\n';
  }
  // Without lines the heading built so far is dropped and the copy is empty.
  if (!p.SoukatuAmountCol || p.SoukatuAmountCol->Count() == 0) return {};
  // For kind 28 the rows may hold day texts, but shown() leaves those columns out.
  for (const RowTexts& r : Rows(*p.SoukatuAmountCol, step, p.IsDayConstruct)) {
    for (int c = 2; c <= 11; ++c)
      if (shown(c)) out += r[static_cast<size_t>(c)] + '\t';
    out += '\n';
  }
  // 7 tabs from column 2 lead to column 9, so the rate itself stands in column 10.
  if (days) out += std::string(7, '\t') + "暦日換算率：" + '\t' + vb::Format(p.ExchangeRate, "0.000");
  return out;
}

}  // namespace frmSoukatuCore

namespace frmUtiwakeCore {

bool DayColumns(int16_t k, bool day) { return day && (k == 7 || k == 9 || k == 10 || k == 11); }

std::string Title(const clsAmountCol& col, int step, int item) {
  if (col.GeneCount(step) < item) return {};
  const auto a = col.SearchItem(step, item, 0, 0);
  return a ? a->strName : std::string();
}

namespace {

void AddRow(Table& t, const clsAmount& a, bool last, bool day, const char* suryoPattern) {
  RowTexts r;
  r[1] = a.strName;
  r[2] = a.strKikaku;
  // The last line of a group gets no unit or quantity; Build puts those into atariLabel instead.
  if (!last) {
    r[3] = a.strTani;
    r[4] = amounttext::Suryo(a.sglSuryo, suryoPattern);
  }
  r[5] = amounttext::Tanka(a.lngTanka);
  r[6] = amounttext::Kingaku(a.lngKingaku);
  // Rewritten for each row, so the label ends up with the amount of the last row added.
  t.kingakuLabel = "金額 " + r[6] + " 円";
  if (day) {
    r[7] = amounttext::Day(a.sglDay, "#0.##0");
    r[8] = amounttext::Day(a.sglConstruct, "#0.##0");
  }
  r[9] = a.strBikou;
  t.rows.push_back(std::move(r));
}

}  // namespace

Table Build(const clsAmountCol& col, int step, int item, int tab, bool day) {
  Table t;
  // An item past the step's count, like a missing head line, gives a table without rows and with
  // empty labels.
  if (col.GeneCount(step) < item) return t;
  const auto head = col.SearchItem(step, item, 0, 0);
  if (!head) return t;
  const int n = head->intItemNum;
  if (tab == 0) {
    std::shared_ptr<clsAmount> last;
    for (int i = 1; i <= n; ++i) {
      const auto a = col.SearchItem(step, item, i, 0);
      if (!a) continue;  // a promised line that is not there is left out
      AddRow(t, *a, i == n, day, "#0.##0");
      last = a;
    }
    t.atariLabel = "(" + (last ? basMath::SglToText(last->sglSuryo) : std::string()) + " " +
                   (last ? last->strTani : std::string()) + " 当り参考工費)";
    return t;
  }
  // Tab 0 has returned above, so the first key is unused; tab must be 1 to 3 here.
  static constexpr const char* kKeys[4] = {"", "労", "運転", "材料"};
  std::shared_ptr<clsAmount> last;
  for (int i = 1; i <= n; ++i) {
    const auto b = col.SearchItem(step, item, i, 0);
    // The key may stand anywhere in the name, and more than one line can match.
    if (!b || b->strName.find(kKeys[tab]) == std::string::npos) continue;
    const int m = b->intItemNum;
    for (int j = 1; j <= m; ++j) {
      const auto a = col.SearchItem(step, item, i, j);
      if (!a) continue;
      // The last-line rule applies within each matching line: with 3 and 2 sub-lines present the
      // table has 5 rows, and rows 3 and 5 lack unit and quantity.
      AddRow(t, *a, j == m, day, "###0.##0");
      last = a;
    }
  }
  t.atariLabel = "(" + (last ? amounttext::Suryo(last->sglSuryo, "###0.##0") : std::string()) + " " +
                 (last ? last->strTani : std::string()) + " 当り参考工費)";
  return t;
}

std::string CopyText(const Table& t, const std::string& title, int tab, bool dayColumns) {
  static constexpr const char* kHead[10] = {"",         "名称",     "規格",     "単位",     "数量",
                                            "単価(円)", "金額(円)", "単位日数", "施工日数", "摘要"};
  auto shown = [&](int c) { return dayColumns || (c != 7 && c != 8); };
  std::string out = title + " 内訳表\n";
  out += std::string(kTabs[tab]) + '\n';
  // Columns start at 1 here, so 8 tabs, or 6 without columns 7 and 8, lead to column 9.
  out += std::string(dayColumns ? 8 : 6, '\t') + t.atariLabel + '\n';
  for (int c = 1; c <= 9; ++c)
    if (shown(c)) out += std::string(kHead[c]) + '\t';
  out += '\n';
  for (const RowTexts& r : t.rows) {
    // The first row with an empty name ends the copy, even if rows follow it.
    if (r[1].empty()) break;
    for (int c = 1; c <= 9; ++c)
      if (shown(c)) out += r[static_cast<size_t>(c)] + '\t';
    out += '\n';
  }
  return out;
}

}  // namespace frmUtiwakeCore
