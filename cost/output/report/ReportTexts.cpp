/*
 * Supplies the file locations, titles, table order and cell texts of the cost report. ForEachTable
 * decides which tables come and in which order, Line fetches each line without ever returning
 * null, and RowTextsOf turns a line into cell texts through the number functions. The table type
 * selects between prices and days throughout. Apart from the subtitle read from basSorvant and one
 * shared blank line, the functions hold no state.
 */
#include "cost/output/report/ReportTexts.h"

#include <filesystem>
#include <system_error>

#include "cost/anchor/basSorvant.h"
#include "cost/files/CostFolder.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace costreport {

namespace {

// These two values yield empty text below. They are compared with ==, so a line must carry exactly
// the same value to count.
constexpr float kNoSgl = -9.0e10f;
constexpr int32_t kNoLng = -9999999;

// Changes only ASCII letters; the bytes of other characters pass through unaltered.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// The folder is joined without a separator, so MainEXEPath must already end with one.
std::string ImageFile() { return costfile::ProgramFolders().MainEXEPath + "Sorvant\\SORVANT.RDF"; }
std::string FormFolder() { return costfile::ProgramFolders().MainEXEPath + "Sorvant\\Form"; }

bool DeleteImageFile(std::string& why) {
  namespace fs = std::filesystem;
  const fs::path folder = sys::NativePath(costfile::ProgramFolders().MainEXEPath + "Sorvant");
  std::error_code ec;
  // No folder means no image file, which counts as success.
  if (!fs::is_directory(folder, ec)) return true;
  bool ok = true;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (Lower(it->path().filename().string()) != "sorvant.rdf") continue;
    // A separate error code keeps a failed delete from ending the loop, which runs on ec.
    std::error_code rc;
    fs::remove(it->path(), rc);
    // remove() reports no error for a file that is already gone, so exists() settles whether one
    // stayed. With several failures, why names the last.
    if (rc || fs::exists(it->path(), rc)) {
      why = "帳票ファイル " + it->path().string() + " を削除できません。";
      ok = false;
    }
  }
  return ok;
}

std::string Caption(int16_t estyKind) {
  if (estyKind >= 1 && estyKind <= 6) return "アンカー工 ";
  if (estyKind == 28) return "維持管理工 ";
  return "反力体工 ";
}

std::string Subtitle(int16_t estyKind) {
  switch (estyKind) {
    case 1:
    case 2:
    case 5:
    case 6:
      return basSorvant::ReportSubtitle();
    case 3:
      return "NMグラウンドアンカー";
    case 4:
      return "アラミドFRPグラウンドアンカー";
    case 28:
      return {};
    default:
      return basSorvant::GetFrameKindName(estyKind);
  }
}

// Step 2 of 3 gives caption & "(2段/3段)"; with a single step the caption stands alone, unless the
// all-steps total was asked for.
std::string StepTitle(const std::string& caption, int s, int totalDan, bool summary) {
  if (summary && s <= 0) return caption + " 総括表";
  if (totalDan == 1) return caption;
  return caption + "(" + std::to_string(s) + "段/" + std::to_string(totalDan) + "段)";
}

std::string SummaryAtari(const std::string& ancAtari, int s, int totalDan) {
  return s > 0 && totalDan != 1 && ancAtari == "(1断面" ? std::string("(アンカー1本") : ancAtari;
}

bool CalendarDays(int16_t tableType) { return tableType == 3 || tableType == 6; }

std::string AtariSuffix(int16_t tableType) {
  return tableType == 3 || tableType == 4 || tableType == 6 ? "当り施工日数)" : "当り参考工費)";
}

// Callers dereference the result unchecked, so a missing line must yield the blank one. Its
// intItemNum of -1 makes loops over its sub-lines run zero times.
std::shared_ptr<const clsAmount> Line(const clsAmountCol& col, int s, int g, int i, int c) {
  AmountPtr a = s == 0 && i == 0 && c == 0 ? col.SearchItemDown(s, g, i, c) : col.SearchItem(s, g, i, c);
  if (a) return a;
  static const std::shared_ptr<const clsAmount> blank = std::make_shared<clsAmount>();
  return blank;
}

std::string AtariOf(const clsAmount& last, bool printed) {
  std::string unit = last.strTani;
  if (printed && unit == "m^2") unit = "㎡";
  return "(" + vb::CStr(last.sglSuryo) + unit;
}

std::string RyoText(float v) {
  // Must precede the range test: the value lies below -999.999 and would otherwise print as
  // "####.###".
  if (v == kNoSgl) return {};
  if (v > 9999.999f || v < -999.999f) return "####.###";
  std::string t = vb::Format(v, "###0.000");
  // 12.5 becomes "12.500", 6 characters, and gets 2 blanks in front. The limits above are the
  // widest values that fit 8 characters.
  if (t.size() < 8) t.insert(0, 8 - t.size(), ' ');
  return t;
}

std::string RyoTextWord(float v) {
  if (v == kNoSgl || v > 9999.999f || v < -999.999f) return {};
  return vb::Format(v, "###0.000");
}

std::string TankaText(int32_t v) {
  // Tested first, because this value is also below the lower limit of the next line.
  if (v == kNoLng) return {};
  if (v >= -999999 && v <= 9999999) return vb::Format(v, "#,###,##0");
  return "#,###,###";
}

std::string PriceText(int32_t v) {
  if (v == kNoLng) return {};
  if (v >= -99999999 && v <= 999999999) return vb::Format(v, "###,###,##0");
  return "###,###,###";
}

std::string DayText(float v, const char* pattern) {
  if (v == -1.0f) return "  -  ";
  if (v == kNoSgl) return {};
  return vb::Format(v, pattern);
}

std::string DayTextWord(float v, const char* pattern) {
  if (v == -1.0f) return "-    ";
  if (v == kNoSgl) return {};
  return vb::Format(v, pattern);
}

std::string RowFormName(const clsAmount& line, bool calendarDays) {
  std::string name = vb::LenB(line.strName) <= 22 ? "1" : "2";
  name += vb::LenB(line.strKikaku) <= 12 ? "_1" : "_2";
  name += vb::LenB(line.strBikou) <= 20 ? "_1" : "_2";
  // "R" goes on before "Day", so a long name with unit "m^2" and short other texts gives
  // "DayR2_1_1.jfm" in a calendar-day table.
  if (line.strTani.find('^') != std::string::npos) name = "R" + name;
  if (calendarDays) name = "Day" + name;
  return name + ".jfm";
}

UnitParts SplitUnit(const std::string& tani) {
  const size_t p = tani.find('^');
  if (p == std::string::npos) return {tani, {}, false};
  return {tani.substr(0, p), tani.substr(p + 1), true};
}

void ForEachTable(const clsAmountCol& col, int16_t tableType, int16_t curDan, int16_t totalDan,
                  const std::function<void(int s)>& summary, const std::function<void(int s, int g)>& breakdown) {
  // With curDan 0 and 3 steps the loop runs 0, 1, 2, 3; with one step it runs 1 only.
  const int from = curDan != 0 ? curDan : totalDan == 1 ? 1 : 0;
  const int to = curDan != 0 ? curDan : totalDan;
  for (int s = from; s <= to; ++s) {
    // The summary comes before the breakdowns of its step; the printing callbacks rely on this, as
    // the summary one sets the current step.
    summary(s);
    if (tableType != 5 || s <= 0) continue;
    const int G = col.GeneCount(s);
    for (int g = 1; g <= G - 2; ++g)
      if (Line(col, s, g, 0, 0)->intItemNum > 0) breakdown(s, g);
  }
}

RowTexts RowTextsOf(const clsAmount& L, int16_t tableType, bool word) {
  RowTexts t;
  t.name = L.strName;
  t.kikaku = L.strKikaku;
  // The total line is recognised by its exact name, leading blanks included.
  if (L.strName != kTotalName) {
    const UnitParts u = SplitUnit(L.strTani);
    t.hasUnit = true;
    t.hasRubi = u.split;
    t.tan = u.unit;
    t.rubi = u.exponent;
    t.ryo = word ? RyoTextWord(L.sglSuryo) : RyoText(L.sglSuryo);
  }
  auto day = [word](float v, const char* pattern) { return word ? DayTextWord(v, pattern) : DayText(v, pattern); };
  // The day tables reuse the price columns: tanka carries days per unit and price the working
  // days. Type 4 shows the latter with three decimals and has no calendar days.
  switch (tableType) {
    case 3:
    case 6:
      t.tanka = day(L.sglDay, "0.000");
      t.price = day(L.sglConstruct, "0.0");
      t.price2 = day(L.sglCalendar, "0.0");
      t.hasPrice2 = true;
      break;
    case 4:
      t.tanka = day(L.sglDay, "0.000");
      t.price = day(L.sglConstruct, "0.000");
      break;
    default:
      t.tanka = TankaText(L.lngTanka);
      t.price = PriceText(L.lngKingaku);
      break;
  }
  t.memo = L.strBikou;
  return t;
}

}  // namespace costreport
