// The check list of a layout case ("チェックリスト"): a workbook written
// from the template of our own (KorvelAuto/Default/templateチェック表.txt)
// through platform/excel. The first sheet lists the anchor quantities of the
// case, rows that do not apply deleted, then the table of its anchor rows
// (free length, anchor-body length, anchor length) with the total; then one
// sheet per slope range with placed rows, copied from the template sheet of
// the case's reaction-body kind. Plain C++: the window hands in the texts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace checklist {

inline constexpr const char* kTemplate = "templateチェック表.txt";
inline constexpr int kAnchorFirstRow = 4;    // 1-based template rows of the anchor quantities
inline constexpr int kAnchorLastRow = 38;
inline constexpr int kLengthFirstRow = 44;   // the first row of the length table before deletions

// One quantity: its text (column D of the anchor sheet, C of a
// reaction-body sheet) and its value (F, or E).
struct Value {
  std::string text, value;
};

struct LengthRow {
  double freeLen = 0, bodyLen = 0, ancLen = 0;
};

struct RangeSheet {
  int range = 1;             // the slope range, from 1
  std::string typeName;      // the reaction body's type name (cell A2)
  // By the label in column B of the template sheet; a label the sheet
  // does not have is left out.
  std::map<std::string, Value> rows;
};

struct Input {
  std::string templateText;
  std::map<int, Value> anchor;  // by template row (kAnchorFirstRow..kAnchorLastRow)
  std::vector<int> deleted;     // anchor rows that do not apply
  std::vector<LengthRow> lengths;  // top to bottom
  std::string kind;             // the template sheet of the reaction body: LSF ASF BLK PRO GRS; empty none
  std::vector<RangeSheet> ranges;
};

// The template sheet of a reaction-body type code (Type_Han) and frame
// calculation type (0 limit states, 1 allowable stresses).
std::string SheetKind(int16_t typeHan, int16_t wakuCalcType);
// The sheet names written, in order.
std::vector<std::string> SheetNames(const Input& in);
// Writes the workbook; raises vb::VbError (errTemplate, errWorkbook).
void Write(const std::string& path, const Input& in);

}  // namespace checklist
