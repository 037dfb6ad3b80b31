#include "MainEXE/autolayout/CheckList.h"

#include <algorithm>
#include <functional>

#include "platform/excel/Excel.h"
#include "platform/vb/vb.h"
#include "reaction/model/HanRecords.h"

namespace checklist {

namespace {

constexpr const char* kFont = "ＭＳ Ｐゴシック";
constexpr double kFontSize = 10;

const excel::Template::SheetDef* SheetOf(const excel::Template& t, const std::string& name) {
  for (const excel::Template::SheetDef& d : t.sheets)
    if (d.name == name) return &d;
  return nullptr;
}

// The 1-based row of the first column-B cell holding label; 0 none.
int RowOfLabel(const excel::Template::SheetDef& d, const std::string& label) {
  for (const excel::Template::Cell& c : d.cells)
    if (c.col == 1 && c.text == label) return c.row + 1;
  return 0;
}

std::string RangeSheetName(int range) { return "反力体_のり面範囲" + std::to_string(range); }

// A value that is only dashes is centred as "－".
void PutValue(excel::TemplatePage& pg, int row, int col, const std::string& v) {
  excel::TemplatePage::Cell& c = pg.At(row, col);
  if (!v.empty() && v.find_first_not_of("-－") == std::string::npos) {
    c.text = "－";
    c.format.align = 2;
  } else {
    c.text = v;
  }
}

void LengthCell(excel::TemplatePage& pg, int row, int col, const std::string& text, const char* numFormat) {
  excel::TemplatePage::Cell& c = pg.At(row, col);
  c.text = text;
  c.format.border = 1;
  c.format.align = col == 3 || col == 7 ? 2 : 3;
  if (numFormat) c.format.numFormat = numFormat;
}

}  // namespace

std::string SheetKind(int16_t typeHan, int16_t wakuCalcType) {
  using namespace hantype;
  switch (typeHan) {
    case Genba:
    case Fukituke:
      return wakuCalcType == 1 ? "ASF" : "LSF";
    case Renzoku:
      return "ASF";
    case Heiban:
    case Jyuji:
      return "BLK";
    case ZIVOV:
      return "GRS";
    default:
      return typeHan < 0 ? std::string() : "PRO";
  }
}

std::vector<std::string> SheetNames(const Input& in) {
  std::vector<std::string> n{"アンカー"};
  if (!in.kind.empty())
    for (const RangeSheet& r : in.ranges) n.push_back(RangeSheetName(r.range));
  return n;
}

void Write(const std::string& path, const Input& in) {
  const excel::Template t = excel::Template::Parse(in.templateText);
  const excel::Template::SheetDef* anc = SheetOf(t, "アンカー");
  if (!anc) throw vb::VbError(excel::errTemplate, "CheckList", "チェックリストのテンプレートにアンカーのシートがありません。");
  std::vector<excel::TemplatePage> pages;
  pages.emplace_back(*anc, kFont, kFontSize);
  excel::TemplatePage& a = pages.front();
  a.name = "アンカー";
  for (const auto& [row, v] : in.anchor) {
    if (row < kAnchorFirstRow || row > kAnchorLastRow) continue;
    a.SetCell(row, 4, v.text);
    PutValue(a, row, 6, v.value);
  }
  // Rows that do not apply go, from the bottom so the numbers hold.
  std::vector<int> del;
  for (int r : in.deleted)
    if (r >= kAnchorFirstRow && r <= kAnchorLastRow) del.push_back(r);
  std::sort(del.begin(), del.end());
  del.erase(std::unique(del.begin(), del.end()), del.end());
  for (auto it = del.rbegin(); it != del.rend(); ++it) a.DeleteRows(*it);
  const int first = kLengthFirstRow - static_cast<int>(del.size());
  int row = first;
  for (size_t i = 0; i < in.lengths.size(); ++i, ++row) {
    const LengthRow& l = in.lengths[i];
    LengthCell(a, row, 3, std::to_string(i + 1), nullptr);
    LengthCell(a, row, 4, vb::Format(l.freeLen, "0.0"), "0.0");
    LengthCell(a, row, 5, vb::Format(l.bodyLen, "0.0"), "0.0");
    LengthCell(a, row, 6, vb::Format(l.ancLen, "0.0"), "0.0");
    LengthCell(a, row, 7, "□", nullptr);
    LengthCell(a, row, 8, "", nullptr);
  }
  if (!in.lengths.empty()) {
    LengthCell(a, row, 3, "合計", nullptr);
    LengthCell(a, row, 4, "", nullptr);
    LengthCell(a, row, 5, "", nullptr);
    LengthCell(a, row, 6, "=SUM(F" + std::to_string(first) + ":F" + std::to_string(row - 1) + ")", "0.0");
    LengthCell(a, row, 7, "", nullptr);
    LengthCell(a, row, 8, "", nullptr);
  }

  if (!in.kind.empty()) {
    const excel::Template::SheetDef* def = SheetOf(t, in.kind);
    if (!def) throw vb::VbError(excel::errTemplate, "CheckList", "チェックリストのテンプレートに" + in.kind + "のシートがありません。");
    for (const RangeSheet& r : in.ranges) {
      pages.emplace_back(*def, kFont, kFontSize);
      excel::TemplatePage& p = pages.back();
      p.name = RangeSheetName(r.range);
      p.SetCell(2, 1, r.typeName);
      p.SetCell(2, 7, "[のり面範囲" + std::to_string(r.range) + "]");
      for (const auto& [label, v] : r.rows) {
        const int rr = RowOfLabel(*def, label);
        if (rr == 0) continue;
        p.SetCell(rr, 3, v.text);
        PutValue(p, rr, 5, v.value);
      }
    }
  }
  for (excel::TemplatePage& p : pages) p.ClearTags();
  excel::Workbook book(path);
  for (const excel::TemplatePage& p : pages) p.Write(book);
  book.Close();
}

}  // namespace checklist
