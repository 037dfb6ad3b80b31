// Templates laid out like a printed page: lines whose texts stand at tab
// stops (left, centred or right, as the printed fields are aligned), rules
// above or below a line, and ruled tables with aligned cells. The report
// forms' Word twins are written this way at build time, so that a document
// built from them keeps the columns of the printed page. The placeholders
// ("#name#") are runs of their own, as KorvelWord fills them.
#pragma once

#include <string>
#include <vector>

namespace word {

struct LayoutRun {
  std::string text;
  double size = 10.5;  // points
  bool bold = false;
  bool raised = false;  // superscript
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
void WriteLayoutTemplate(const std::vector<LayoutBlock>& blocks, const std::string& path);

}  // namespace word
