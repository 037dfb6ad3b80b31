// The Word-output library in place of the original's: one document built
// from .docx templates of our own (placeholders "#name#" kept inside one
// run), filled in place and written as a .docx that the user's word
// processor opens. The operations carry the names its callers use (three
// families of names for one library). Toolkit-free: libzip + pugixml.
//
// States (GetState / OutputState): 1 idle, 0 writing, 2 stopped by the user
// (AbortOutput 2), 3 no document can be written (no writable output folder,
// a template folder that does not exist), 4 a document is already open.
// A call that needs a document raises vb::VbError errNoDocument when none is
// open; once stopped (2) every call is ignored until the next begin.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace word {

enum : int32_t {
  errNoDocument = 1501,
  errTemplate = 1502,  // a template is missing or damaged (also in LastErrorText)
  errNoTable = 1503,
  errPicture = 1504,
  errWrite = 1505,
};

enum : int32_t { StateWriting = 0, StateIdle = 1, StateStopped = 2, StateCannotWrite = 3, StateBusy = 4 };

// A line of a table handed to FillTable: value i goes into column Colums(i).
class IRowObject {
 public:
  virtual ~IRowObject() = default;
  virtual int32_t Colums(int32_t index) const = 0;
  virtual std::string Values(int32_t index) const = 0;
};

// What a caller of GetApplication / GetDocument / GetTable reads.
struct Selection {
  void EndKey(int32_t) {}
};
struct Application {
  Selection selection;
  Selection& GetSelection() { return selection; }
};

class KorvelWord {
 public:
  KorvelWord();
  ~KorvelWord();
  KorvelWord(const KorvelWord&) = delete;
  KorvelWord& operator=(const KorvelWord&) = delete;

  // ---- where the finished document goes
  // The file EndOutput writes (default: a new name in the user's temporary
  // folder); the windows ask the user for it and open what was written.
  std::string OutputPath;
  const std::string& WrittenPath() const { return written_; }

  // ---- document
  void BeginOutput();
  void StartDocument() { BeginOutput(); }
  void BeginDocument() { BeginOutput(); }
  int32_t GetState() const { return state_; }
  void GetState(int32_t& out) const { out = state_; }
  int32_t OutputState() const { return state_; }
  void SetTemplateFolder(const std::string& folder);
  void TemplateFolder(const std::string& folder) { SetTemplateFolder(folder); }
  // Appends the template at the end; a missing or damaged one leaves the
  // document as it was and sets LastErrorText. With afterText, the template
  // goes in after the first block of the template inserted last that holds
  // the text (at the end when none does).
  void InsertTemplate(const std::string& fileName, const std::string& afterText = {});
  void InsertTemplateFile(const std::string& fileName) { InsertTemplate(fileName); }
  const std::string& LastErrorText() const { return lastError_; }
  // What stopped a caller's part of the document (a damaged file it read for
  // it), told the way a template's failure is.
  void SetLastErrorText(const std::string& text) { lastError_ = text; }

  // ---- placeholders, within the template inserted last
  // every 0: the first occurrence, -1: every one. Returns the number replaced.
  int32_t ReplaceText(const std::string& tag, const std::string& value, int32_t every = 0);
  // wildcard: the tag ends in "_*#" and stands for every "#name_<anything>#".
  int32_t ReplaceTag(const std::string& tag, const std::string& value, bool wildcard = false, int32_t = 0);
  int32_t ReplaceTagText(const std::string& tag, const std::string& value) { return ReplaceText(tag, value, -1); }
  // A picture (PNG, JPEG, BMP, GIF) in the placeholder's place, width x height mm.
  void InsertPicture(const std::string& tag, const std::string& file, double widthMm, double heightMm);
  void ReplaceTagPicture(const std::string& tag, const std::string& file, double widthMm, double heightMm) {
    InsertPicture(tag, file, widthMm, heightMm);
  }

  // ---- tables: the last table of the document
  // Rows skip+1 .. skip+count of `rows` go into consecutive table rows from
  // firstRow (1-based); rows beyond the table's are added like the first.
  // Cell k of that row takes the value of column k, unless the template's
  // cell names its columns ("{3}{4^}": 3, then 4 as a superscript; the cells
  // after it go on from there). A cell keeps the template's alignment.
  void FillTable(const std::vector<const IRowObject*>& rows, int32_t n, int32_t count, int32_t firstRow,
                 int32_t skip = 0);
  // side -1 top, -3 bottom; width 4 = 1/2 pt, 6 = 3/4 pt.
  void SetRowBorder(int32_t row, int32_t side, int32_t width);
  void SetTableBorder(int32_t side, int32_t width);
  void BreakTableAfterRow(int32_t row);
  // Row `row` (1-based) of the last table copied count times below itself,
  // so that a fill of count + 1 rows leaves the rows after it in place.
  void CopyInsertTableRows(int32_t row, int32_t count);
  // GetTable.Rows(row).Delete; a row the table lacks is left alone.
  void DeleteTableRow(int32_t row);
  int32_t TableRowCount() const;  // GetTable: Rows.Count of the last table
  int32_t TableCount() const;     // GetDocument: Tables.Count
  Application& GetApplication() { return app_; }

  // ---- flow
  void NewPage();
  void InsertPageBreak() { NewPage(); }
  void PageBreak() { NewPage(); }
  // True when nothing follows the last page break (or nothing is written
  // yet): a break now would leave an empty page.
  bool AtPageStart() const;
  // Takes back the page breaks that nothing follows: the last page of a
  // document ends without one.
  void DropTrailingPageBreaks();
  // Takes back the paragraphs that end the document showing nothing (empty
  // lines of a template, a line of placeholders never filled): before a page
  // break they could only spill onto a page of their own. Called when the
  // last template is filled.
  void DropTrailingBlankLines();
  void FinishBlock() {}
  void FinishSentence() {}
  void SeparateBlocks() {}
  void EndBlock() {}
  void LineFeed(int32_t count = 1);
  void InsertSeparator(int32_t count = 1) { LineFeed(count); }
  void SetPageNumbers(int32_t on = 1, int32_t = 0);
  void AddPageNumbers(int32_t on = 1, int32_t b = 0) { SetPageNumbers(on, b); }
  // mm: top, bottom, left, right, header, footer margins, paper width, height.
  // A document without a set-up of its own takes the paper of the first
  // template inserted into it.
  void SetPageSetup(int32_t top, int32_t bottom, int32_t left, int32_t right, int32_t header, int32_t footer,
                    int32_t width, int32_t height);
  void PageSetup(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t w, int32_t h) {
    SetPageSetup(a, b, c, d, e, f, w, h);
  }

  // Writes the document (placeholders left unfilled removed), atomically.
  // Raises vb::VbError errWrite; nothing is written after a stop.
  void EndOutput();
  void EndDocument() { EndOutput(); }
  // Stops the output: the document is abandoned; code 2 (the user) leaves
  // state 2, others state 1.
  void AbortOutput(int32_t code);
  void StopOutput(int32_t code) { AbortOutput(code); }
  void AbortDocument(int32_t code) { AbortOutput(code); }

  // The document's text, paragraph by paragraph (tests).
  std::string PlainText() const;
  // Tests: told of every fill of a placeholder or picture, with the file of
  // the template inserted last, how many templates this object has inserted
  // (over all its documents) and how many places the fill replaced (0: the
  // template lacks the tag, or it was filled before).
  std::function<void(const std::string& templ, int32_t insertion, const std::string& tag, int32_t replaced)>
      FillWatch;

 private:
  struct Impl;
  std::unique_ptr<Impl> d_;
  int32_t state_ = StateIdle;
  std::string lastError_;
  std::string written_;
  Application app_;
  // True while writing; false (ignored) when stopped or refused; raises
  // errNoDocument when no document was begun.
  bool Go() const;
};

// ---- templates of our own, written from a description (the data build
// and tests): paragraphs and tables whose texts hold placeholders.
// In texts, "^{...}" is a superscript run; a table cell beginning with ">"
// is set right.
// A fair guess of a text's width in points at a size: full-width characters
// (and Greek) and the wide letters m and w the size, half-width katakana
// half of it, blanks, brackets and other narrow signs 0.4 of it, the others
// a little over half. Table cells use it to keep a head whole.
double TextWidthPt(const std::string& text, double size);

struct TemplateParagraph {
  std::string text;
  double size = 10.5;
  bool bold = false;
  int align = 0;  // 0 left, 1 centre, 2 right
  bool pageBreakBefore = false;  // the paragraph opens a page of its own
};
struct TemplateTable {
  std::vector<double> widthsMm;               // one per column
  std::vector<std::vector<std::string>> rows;  // cell texts; "<" widens the cell to its left
  bool headerBold = true;
  double cellSize = 10;  // points
};
struct TemplateBlock {
  bool isTable = false;
  TemplateParagraph paragraph;
  TemplateTable table;
};
// Writes a .docx template; raises vb::VbError errWrite. A head cell wider
// than its column is set smaller so that it stays on one line (a unit is not
// broken in two), unless it would have to shrink below a little over half.
// The template's page is paperW x paperH mm (wider than high: landscape).
void WriteTemplate(const std::vector<TemplateBlock>& blocks, const std::string& path, int32_t paperW = 210,
                   int32_t paperH = 297);

// Whether the zip package at path (a workbook, a document) reads whole: every
// part there with its checksum, every XML part well formed.
bool PackageIsWhole(const std::string& path);

}  // namespace word
