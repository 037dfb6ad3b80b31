// Excel output in place of Excel automation: workbooks written as .xlsx
// with libxlsxwriter (sheets, defined names, widths, heights, number
// formats, borders, fonts, superscript and subscript runs, formulas with
// their stored result, page set-up, pictures). Where the system filled
// an Excel template, the template is a description of our own (text, see
// Template) filled by placeholder and then written the same way.
// Rows and columns are 0-based; Close writes the file atomically.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace excel {

enum : int32_t { errWorkbook = 1601, errTemplate = 1602 };

// Border line styles.
enum : int16_t { kBorderNone = 0, kBorderThin = 1, kBorderMedium = 2, kBorderDotted = 3, kBorderHair = 4 };

struct CellFormat {
  std::string numFormat;  // Excel number format ("0.00", "#,##0")
  std::string fontName = "ＭＳ Ｐゴシック";
  double fontSize = 11;
  bool bold = false;
  int16_t border = 0;  // style of all four sides (kBorder...)
  // One side's own style; -1 takes `border`.
  int16_t left = -1, top = -1, right = -1, bottom = -1;
  int16_t align = 0;   // 0 general, 1 left, 2 centre, 3 right, 4 centre across the selection
  bool wrap = false;
  bool shrink = false;  // the font shrinks until the text fits the cell's width
  uint32_t fill = 0xFFFFFFFF;  // RGB, or none
  int16_t script = 0;  // 1 superscript, 2 subscript
  bool operator<(const CellFormat& o) const;
};

class Workbook;

class Sheet {
 public:
  void Write(int32_t row, int32_t col, double value, const CellFormat& f = {});
  void Write(int32_t row, int32_t col, const std::string& text, const CellFormat& f = {});
  // A text in runs of their own font (superscripts, subscripts); f is the cell's.
  void WriteRich(int32_t row, int32_t col, const std::vector<std::pair<std::string, CellFormat>>& runs,
                 const CellFormat& f = {});
  void Formula(int32_t row, int32_t col, const std::string& formula, const CellFormat& f = {});
  // With the result a reader that does not recalculate shows.
  void Formula(int32_t row, int32_t col, const std::string& formula, const CellFormat& f, double result);
  void Merge(int32_t r1, int32_t c1, int32_t r2, int32_t c2, const std::string& text, const CellFormat& f = {});
  void ColumnWidth(int32_t col, double width);  // characters
  void RowHeight(int32_t row, double points);
  // A4; margins in mm; fitWide > 0 fits the print to that many pages across.
  // Fitted to one page across, a sheet with page breaks keeps them: it is
  // printed at the scale that brings its columns (ColumnWidth) onto the
  // page's width, as Excel drops manual breaks under "fit to pages".
  void PageSetup(bool landscape, double top = 20, double bottom = 20, double left = 15, double right = 15,
                 int16_t fitWide = 0);
  // The print scale in percent that fits the columns set so far onto one
  // page across (100 where they fit already, at least 10).
  int16_t ScaleToFitWidth() const;
  // Excel's paper-size code (9 A4, 8 A3); after PageSetup.
  void Paper(int16_t code);
  void Picture(int32_t row, int32_t col, const std::string& path, double scaleX = 1, double scaleY = 1);
  // Row page breaks: a new printed page starts at each of the rows (0-based,
  // above 0; at most 1023, as Excel keeps).
  void PageBreaksBefore(const std::vector<int32_t>& rows);
  // Kept in the book but not shown; a book keeps at least one shown sheet
  // (Close refuses one without), and a hidden sheet is never the active one.
  void Hide();
  // The sheet shown when the book is opened.
  void Activate();
  bool Hidden() const { return hidden_; }

 private:
  friend class Workbook;
  Sheet(Workbook* book, void* ws) : book_(book), ws_(ws) {}
  void FinishPageSetup();
  Workbook* book_;
  void* ws_;
  bool hidden_ = false;
  bool active_ = false;
  std::map<int32_t, double> widths_;  // characters, by column
  bool landscape_ = false;
  int16_t paper_ = 9;
  double marginLeft_ = 15, marginRight_ = 15;  // mm
  int16_t fitWide_ = 0;
  bool breaks_ = false;
};

class Workbook {
 public:
  explicit Workbook(std::string path);  // raises vb::VbError errWorkbook
  ~Workbook();                          // an unclosed book is discarded
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;
  // Sheet names follow Excel's rules (1..31 characters, none of []:*?/\);
  // a bad or repeated name raises errWorkbook.
  Sheet& AddSheet(const std::string& name);
  void DefineName(const std::string& name, const std::string& formula);
  void Close();  // raises errWorkbook
  void* Format(const CellFormat& f);

 private:
  friend class Sheet;
  std::string path_, temp_, resolved_;  // resolved_: path_ with its links followed
  void* wb_ = nullptr;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  std::map<CellFormat, void*> formats_;
};

// A workbook description of our own:
//   sheet <name>
//   width <col> <chars>            (col as letters: A, B, .. AA)
//   height <row> <points>          (1-based row number)
//   cell <A1> [bold] [wrap] [shrink] [size=..] [border=1|2] [align=left|center|right] [format=..] : <text>
//   merge <A1:C1> [options] : <text>
//   name <name> <formula>
//   page landscape|portrait [fit=<pages across>]
// Texts may hold "#tag#" placeholders; a cell that is one placeholder and
// is filled with a number is written as a number.
class Template {
 public:
  static Template Parse(const std::string& text);  // raises errTemplate
  // The text of a template file (at most 4 MB); raises errTemplate naming
  // the file when it cannot be read or is a delivered template whose bytes
  // are not the delivered ones (the folder's forms.manifest).
  static std::string ReadFile(const std::string& path);
  // Writes the filled workbook; placeholders without a value become empty.
  void Write(const std::string& path, const std::map<std::string, std::string>& values) const;

  struct Cell {
    int32_t row = 0, col = 0, row2 = -1, col2 = -1;
    std::string text;
    CellFormat format;
  };
  struct SheetDef {
    std::string name;
    std::vector<std::pair<int32_t, double>> widths, heights;
    std::vector<Cell> cells;
    bool landscape = false;
    int16_t fit = 0;
  };
  std::vector<SheetDef> sheets;
  std::vector<std::pair<std::string, std::string>> names;
};

// One sheet of a template being filled, as the system filled its Excel
// templates: cells by (row, col), found by their "#tag#" placeholders or
// addressed 1-based, whole rows copied or deleted (the rows below move),
// pictures placed at a tag; then written into a workbook. Every cell is
// set in the book's font.
class TemplatePage {
 public:
  // Part of a cell's text (bytes from pos, len long) in superscript or subscript.
  struct Script {
    size_t pos = 0, len = 0;
    int16_t script = 1;  // as CellFormat::script
  };
  struct Cell {
    std::string text;  // a text starting with "=" is written as a formula
    CellFormat format;
    int32_t row2 = -1, col2 = -1;  // a merge to (row2, col2)
    std::vector<Script> scripts;   // written as a rich text when any
    std::optional<double> result;  // a formula's result as stored
  };
  TemplatePage(const Template::SheetDef& d, std::string fontName, double fontSize);

  std::string name;

  // The first cell, row by row, whose text holds "#tag#"; raises
  // errTemplate when none does.
  Cell& Tag(const std::string& tag);
  // That cell's whole text becomes the value.
  void SetTag(const std::string& tag, const std::string& value);
  // The tag's cell emptied and the picture put there when its file exists.
  void PictureAtTag(const std::string& tag, const std::string& file, double sx, double sy);
  // The cell at row1, col1 (1-based), made when missing.
  Cell& At(int32_t row1, int32_t col1);
  void SetCell(int32_t row1, int32_t col1, const std::string& text);
  // Row row1 copied and inserted below it n times.
  void CopyInsertRows(int32_t row1, int n);
  // n whole rows from row1 deleted; the rows below move up.
  void DeleteRows(int32_t row1, int n = 1);
  // Every "#...#" part of every cell removed.
  void ClearTags();
  void Write(Workbook& book) const;

 private:
  void Moved(const std::function<int32_t(int32_t)>& row);
  const Template::SheetDef* def_;
  std::string font_;
  double fontSize_;
  std::map<std::pair<int32_t, int32_t>, Cell> cells_;
  std::map<int32_t, double> heights_;
  struct Pic {
    int32_t row, col;
    std::string file;
    double sx, sy;
  };
  std::vector<Pic> pics_;
};

// "B3" -> row 2, col 1; false for a bad reference.
bool ParseCellRef(const std::string& ref, int32_t& row, int32_t& col);

}  // namespace excel
