// Templates laid out like a printed page: lines whose texts stand at tab
// stops (left, centred or right, as the printed fields are aligned), rules
// above or below a line, and ruled tables with aligned cells. The report
// forms' Word twins are written this way at build time, so that a document
// built from them keeps the columns of the printed page. The placeholders
// ("#name#") are runs of their own, as KorvelWord fills them.
#pragma once

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace word {

struct LayoutRun {
  std::string text;
  double size = 10.5;  // points
  bool bold = false;
  bool raised = false;  // superscript
  // A placeholder's widest text: a table cell is fitted to it, its width not
  // being known before the twin is filled (empty: left as it is).
  std::string widest{};
};

// A text at a tab stop: posMm from the left edge of the text area.
struct LayoutStop {
  double posMm = 0;
  int align = 0;  // 0 left, 1 centre, 2 right
  std::vector<LayoutRun> runs;
};

struct LayoutLine {
  std::vector<LayoutStop> stops;
  double beforePt = 0;     // space above the line
  double minHeightPt = 0;  // the line is at least this high (0: as its text)
  double afterPt = 0;      // space below the paragraph
  // a rule of its own: a line of no text, as high as its rule, from
  // indentMm to rightMm (text area edges)
  bool rule = false;
  double indentMm = 0, rightMm = 0;
  int justify = -1;  // 0 left, 1 centre, 2 right: the stops' texts in one run, no tabs
};

// A table cell: its lines, the stops measured from the cell's text edge.
struct LayoutCell {
  int span = 1;  // columns this cell covers
  std::vector<LayoutLine> lines;
};

struct LayoutTable {
  double indentMm = 0;
  std::vector<double> widthsMm;
  std::vector<std::vector<LayoutCell>> rows;
  std::vector<double> rowHeightsPt;  // at least; one per row (missing: as the text)
  double beforePt = 0;
};

struct LayoutBlock {
  bool isTable = false;
  LayoutLine line;
  LayoutTable table;
};

// Writes the template (a .docx) atomically; raises vb::VbError errWrite.
// A cell's line of one stop wider than its column (a head) stays whole: it
// goes on further lines at its blanks at the same size where each word fits
// the column, else it is set smaller on one line; a placeholder is measured
// by its widest text.
void WriteLayoutTemplate(const std::vector<LayoutBlock>& blocks, const std::string& path);

// Where a form's Word twin reads otherwise than the printed page: texts
// replaced, in the twin's own texts (when it is generated) and in the values
// its fields take (when it is filled), and placeholders of the twin whose
// value is composed of the form's field values. The generator keeps them
// beside the form file ("NAME.wordtext" for "NAME.jfm"), so that the report
// that fills the twin reads the same rules.
struct TwinText {
  std::string from, to;
  std::shared_ptr<const std::regex> re;  // set: from is a pattern, to may hold $1...
};

struct TwinRules {
  std::vector<TwinText> texts;
  std::vector<std::pair<std::string, std::string>> values;  // placeholder name, pattern with #field#
  // Fields whose number the twin writes in a number format of its own (the
  // form's format is the printed page's), for either unit system or for one
  // (0 gravitational, 1 SI).
  struct Format {
    std::string field, format;
    int unit = -1;  // -1 both
  };
  std::vector<Format> formats;
  // A form drawn over the one before it: its twin goes in after the block of
  // that form's twin holding this text, not at the end.
  std::string after;
  bool Empty() const { return texts.empty() && values.empty() && formats.empty() && after.empty(); }
  // The twin's number format of a field under a unit system, or nullptr
  // when it keeps the form's.
  const std::string* FormatOf(const std::string& field, int unit) const;
  // The text as the twin reads it: every rule in order.
  std::string Apply(const std::string& text) const;
  // A composed value: "#name#" in pattern replaced by the field's text (the
  // empty text for a field not set), then every rule applied.
  std::string Compose(const std::string& pattern, const std::function<const std::string*(const std::string&)>& field) const;
  // One source rule: FROM => TO, each side plain or in double quotes, FROM
  // in slashes a pattern; false when the line is not of that form.
  bool AddText(const std::string& rule);
  // One source rule: FIELD FORMAT (both unit systems) or FIELD FORMAT
  // FORMAT_SI (gravitational, SI); false when the line is not of that form.
  bool AddFormat(const std::string& rule);
};

// "NAME.wordtext" of "NAME.jfm" (any other name: the name and ".wordtext").
std::string TwinRulesPath(const std::string& formFile);
// Writes the rules (nothing when there are none) atomically; raises
// vb::VbError errWrite.
void WriteTwinRules(const TwinRules& rules, const std::string& path);
// The rules of a form are some dozens in a few KB: a file many times that
// is damage, refused before every text of the twin runs through its rules.
inline constexpr size_t kMaxTwinRulesBytes = 1u << 20;
inline constexpr size_t kMaxTwinRules = 10000;
// The rules in the file; none when the file is missing. A damaged line (and
// the rule past kMaxTwinRules), a file over kMaxTwinRulesBytes, or a file of
// a delivered folder that differs from its manifest, raises vb::VbError
// errTemplate.
TwinRules ReadTwinRules(const std::string& path);

}  // namespace word
