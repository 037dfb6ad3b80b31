// A written workbook read back from its package (unzip and the XML parts),
// for tests on machines without openpyxl: what a reader meets in each cell
// (value, kind, number format, alignment, font), the column widths, merged
// ranges and the page set-up; and the faults a reader would see.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport::xlsx {

struct Cell {
  std::string value;      // a number as written in the part ("3", "1.25")
  char kind = 's';        // 's' text, 'n' number, 'f' formula, 'b' boolean
  std::string numFormat;  // "General", "@", "0.00", ...
  std::string align;      // horizontal: "", "left", "center", "right", "centerContinuous"
  bool wrap = false, shrink = false;
  double fontSize = 11;
  std::string font;
};

struct Sheet {
  std::string name;
  bool hidden = false;
  std::map<std::pair<int, int>, Cell> cells;  // (row, col), 0-based
  std::map<int, double> widths;               // characters, by 0-based column
  double defaultWidth = 8.43;
  std::vector<std::string> merges;            // "A1:C1"
  std::vector<int> rowBreaks;                 // 0-based first rows of new pages
  bool landscape = false;
  int paper = 9;                              // Excel's code (9 A4, 8 A3); 9 when not given
  bool fitToPage = false;
  int fitWidth = 1, fitHeight = 1;            // as stored when fitToPage
  int scale = 100;
  double marginLeft = 0.7, marginRight = 0.7;  // inches

  const Cell* At(int row, int col) const;
  const Cell* At(const std::string& a1) const;
  std::string V(const std::string& a1) const;  // "<none>" when missing
  double Width(int col) const;
  int LastRow() const;  // -1 when empty
  int LastCol() const;
};

struct Book {
  bool whole = false;  // the package opens: zip and every XML part parse
  std::vector<Sheet> sheets;
  const Sheet* Find(const std::string& name) const;
};

Book Read(const std::filesystem::path& path);

// The cell's text as shown with its number format (numbers only; texts as
// they are): "0.00" -> "1.25", "#,##0" -> "1,234", "#,#" -> "" for 0.
std::string Shown(const Cell& c);
// Width in characters of a text in a cell's font: full-width characters
// count two, others 1.2, scaled by the font size against 11 points.
double TextWidth(const std::string& text, double fontSize);

// The faults a reader would meet in one sheet, one line each:
//  - a number-looking text in a cell with a number format (shown as text,
//    left as a text by sums),
//  - a text wider than its column (or merged columns) where the next cell
//    is taken, or a number wider than its column (Excel shows ####),
// checked for cells not set to wrap or shrink.
std::vector<std::string> Faults(const Sheet& s);

// The printed width in mm of the columns 0..lastCol at the sheet's scale,
// against the paper's width less the margins (A4/A3, either orientation).
double PrintedWidthMm(const Sheet& s, int lastCol);
double PaperWidthMm(const Sheet& s);

// Every fault of a written book, one line each: a package that does not
// open, a shown sheet without cells, the faults of each shown sheet, and
// columns wider than the page across where the sheet is not fitted to it.
std::vector<std::string> BookFaults(const std::filesystem::path& path);

}  // namespace testsupport::xlsx
