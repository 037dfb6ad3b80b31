// The report engine in place of the original's report control: form files of
// our own (.jfm, a text format: see data/forms/README.md), a job that stacks
// forms with their field values down pages, and the page list the job leaves
// (shown by the viewer, printed, written as a PDF or as the work file).
// Toolkit-free: the view library (ReportView.h) draws the pages and installs
// the printer/PDF host.
//
// Units: lengths are 1/100 mm on the page (A4 is 21000 x 29700); TopMargin
// and LeftMargin are the offsets of the next form's origin. FormScale (per
// cent) scales the forms drawn, not the offsets: callers that zoom multiply
// their offsets themselves. Font sizes in forms are points; FontSize of
// DrawText is tenths of a point (90 = 9 pt).
//
// Errors: an engine failure raises vb::VbError with one of the numbers below;
// SetFieldText / SetFieldImage answer with a status instead.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace report {

enum : int32_t {
  kOk = 0,
  errFormFile = 1010,       // a form file cannot be read or is damaged
  errFormPage = 1011,       // the form has no such page or part
  errNoJob = 1020,          // a drawing call outside Start .. End
  errJobOpen = 1021,        // Start while a job is open
  errTextOverflow = 1042,   // the text is wider than its field (set, drawn narrowed): tolerated
  errNoField = 1043,        // the current form has no field of that name
  errImageFile = 1044,      // a picture file cannot be read
  errCancelled = 1120,      // the user cancelled the print dialog
  errNoPrinter = 1300,      // no printer/PDF output is available here
  errOutput = 1301,         // printing or writing the output failed
  errWorkFile = 1310,       // the work file cannot be written or read
};

// Output devices (OutDevice).
enum : int16_t { DeviceWindow = 1, DevicePrinter = 2, DevicePdf = 3, DeviceWorkFile = 5 };

// ------------------------------------------------------------------ forms

enum class ItemKind : uint8_t { Text, Field, Image, Line, Box };

struct FormItem {
  ItemKind kind = ItemKind::Text;
  std::string name;      // field and image items
  std::string text;      // static text
  double x = 0, y = 0, w = 0, h = 0;  // lines: (x, y) to (x + w, y + h)
  std::string font = "ＭＳ 明朝";
  double size = 10.5;    // points
  int16_t align = 0;     // 0 left, 1 centre, 2 right
  bool bold = false;
  bool italic = false;
  bool raised = false;    // a superscript (an exponent): smaller, at the top of its rectangle
  bool wrap = false;      // a text longer than its width goes on on the next lines of its rectangle
  std::string when;       // texts: drawn only when this field of the form holds a value
  double lineWidth = 20;  // lines and boxes, 1/100 mm
  std::string format;     // fields: number format of a number handed in
};

struct FormPage {
  int16_t pageNo = 1;
  std::string part;        // named part, empty for none
  double width = 21000;
  double height = 29700;   // height of the block: what a caller steps down after it
  std::vector<FormItem> items;
  const FormItem* Field(std::string_view name) const;  // field or image item
};

struct Form {
  std::string name;
  std::vector<FormPage> pages;
  // Page pageNo of part (empty: the unnamed part, else the first page of that number); null when none.
  const FormPage* Page(int16_t pageNo, std::string_view part = {}) const;
};

// The largest delivered form is some 140 KB and 2,000 lines: a file many
// times that, or a form of more pages and items than any page could show, is
// damage, refused before it fills the memory or slows every field look-up.
inline constexpr size_t kMaxFormBytes = 8u << 20;
inline constexpr size_t kMaxFormElements = 100000;  // pages and items together

// Parses the text of a form file; raises vb::VbError errFormFile naming the
// line on damaged input (and on the element past kMaxFormElements).
Form ParseForm(std::string_view text, const std::string& name = {});
std::string FormToText(const Form& f);
// The Word twin's placeholder of a text drawn only when a field holds a
// value ("#FIELD?TEXT#"): the report puts the text in or clears it.
std::string WhenPlaceholder(const FormItem& it);
// Where an item of the page ends in its Word twin: a wrapping text that
// reaches below the strip (the page steps past what it writes) ends at the
// strip, its paragraph wrapping by itself.
double TwinBottom(const FormItem& it, const FormPage& page);

// Forms read once per path for the life of the process (a form file does not
// change while the program runs); raises errFormFile, also for a form of a
// folder with a manifest of the delivered files (platform/system/Manifest.h)
// whose bytes are not those listed there, and for a file over kMaxFormBytes.
std::shared_ptr<const Form> LoadForm(const std::string& path);
void ClearFormCache();

// ------------------------------------------------------------------ pages

// A value for a field: a text as it is, or a number written by the field's
// number format (its shortest form when the field has none), or a number
// written by a format of its own.
class FieldValue {
 public:
  FieldValue(std::string s) : v_(std::move(s)) {}
  FieldValue(const char* s) : v_(std::string(s)) {}
  FieldValue(double d) : v_(d) {}
  FieldValue(float f) : v_(f) {}
  FieldValue(int32_t i) : v_(i) {}
  FieldValue(int16_t i) : v_(static_cast<int32_t>(i)) {}
  FieldValue(float f, std::string format) : v_(f), format_(std::move(format)) {}
  FieldValue(double d, std::string format) : v_(d), format_(std::move(format)) {}
  std::string Text(std::string_view format) const;
  // The number in that format, whatever format it came with (a text as it is).
  std::string Reformat(std::string_view format) const;
  bool IsNumber() const { return !std::holds_alternative<std::string>(v_); }
  // The same value, which a document written from the page (a Word twin)
  // writes in this format ahead of any the twin has for the field: where one
  // form serves two documents that write a field apart, the caller says how
  // this one does ("General Number": the number's plain form).
  FieldValue InWord(std::string format) const {
    FieldValue v = *this;
    v.wordFormat_ = std::move(format);
    return v;
  }
  const std::string& WordFormat() const { return wordFormat_; }

 private:
  std::variant<std::string, double, float, int32_t> v_;
  std::string format_, wordFormat_;
};

struct PlacedForm {
  std::shared_ptr<const Form> form;
  std::string formName;   // as the caller named it
  std::string formPath;   // the file it was read from
  std::string part;
  int16_t pageNo = 1;
  double left = 0, top = 0, scale = 100;
  std::vector<std::pair<std::string, std::string>> fields;  // in the order set
  std::vector<std::pair<std::string, std::string>> images;  // field -> picture file
  // The fields that were handed a number, with that number: a document
  // written from the page may show it in a number format of its own.
  std::vector<std::pair<std::string, FieldValue>> numbers;
  const FieldValue* Number(std::string_view field) const;
  const FormPage* Page() const { return form ? form->Page(pageNo, part) : nullptr; }
  // Text of a field, or nullptr when it was not set.
  const std::string* FieldText(std::string_view field) const;
  // Text of one item of the page's form: a field that stands on the page
  // more than once, handed a number, shows it in each item's own format
  // (a formula line writes "・cos(15.0)" where a value line writes "15.0").
  const std::string* ItemText(const FormItem& item) const;
};

// The key under which a page keeps the text of the n-th (from 0) item of a
// field where it reads otherwise than the first.
std::string ItemKey(std::string_view field, int n);

struct PlacedText {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // absolute page units
  std::string font;
  double size = 9;  // points, already scaled
  bool italic = false;
  int16_t align = 0;
  std::string text;
};

struct Page {
  std::vector<PlacedForm> forms;
  std::vector<PlacedText> texts;
  bool Empty() const { return forms.empty() && texts.empty(); }
  // The forms of that name drawn on the page (tests read the trace this way).
  std::vector<const PlacedForm*> FormsNamed(std::string_view formName) const;
  // The value of a field on the first form of that name that set it.
  const std::string* Field(std::string_view formName, std::string_view field) const;
};

struct PageList {
  double paperWidth = 21000, paperHeight = 29700;  // 1/100 mm
  std::vector<Page> pages;
};

// The work file: the page list with the forms named by path (read again when
// the file is loaded). Reading is safe on damaged input: errWorkFile.
std::string WorkFileBytes(const PageList& list);
PageList ParseWorkFile(std::string_view bytes);
void WriteWorkFile(const PageList& list, const std::string& path);
PageList ReadWorkFile(const std::string& path);

// -------------------------------------------------------- output host

struct PrintSetup {
  int16_t minPage = 1, maxPage = 1;
  int16_t fromPage = 1, toPage = 1;
  bool showDialog = true;  // SetPrinter 2: ask for the range
  std::string documentName = "Korvel18";
};

// Printing and PDF need the window toolkit; its library installs a host.
class IOutputHost {
 public:
  virtual ~IOutputHost() = default;
  // Before a print job: may ask the user (range); false when cancelled.
  virtual bool BeginPrint(PrintSetup& setup) = 0;
  // Prints the pages; raises vb::VbError (errOutput) on failure.
  virtual void Print(const PageList& pages, const PrintSetup& setup) = 0;
  virtual void WritePdf(const PageList& pages, const std::string& path) = 0;
};
// Installs the host (not owned) and returns the previous one.
IOutputHost* SetOutputHost(IOutputHost* host);
IOutputHost* OutputHost();

// Width of a text in page units at sizePt points as the engine measures it
// (a full-width character one em, the others half): what SetFieldText
// answers errTextOverflow by.
double TextWidth(std::string_view s, double sizePt);

// ------------------------------------------------------------ numbers

// A value that was never entered or computed (a Single's -1E+38, a Double's
// -1E+308: anything at or below -1E+37) has no printed form; every report
// writes it as an empty text, and a field that shows a missing value
// otherwise ("－", "配置不可") says so itself.
bool IsNotEntered(double v);
// v written by the format (its shortest form without one); empty when it is
// not entered. Every number of a report is written through here.
std::string NumberText(double v, std::string_view format);
std::string NumberText(float v, std::string_view format);
// A text that is such a value already written by a format (a number of 30
// digits and more before its point, blanks around it): the field setters
// empty it, whoever formatted it.
bool IsNotEnteredText(std::string_view text);

// ----------------------------------------------------------------- engine

class ReportEngine {
 public:
  ReportEngine();
  virtual ~ReportEngine();

  // ---- job
  int16_t MinPage = 1, MaxPage = 1, FromPage = 1, ToPage = 1;
  int16_t SetPrinter = 0;  // 2: the print dialog asks for the range
  int16_t PrintMode = 2;
  int16_t OutDevice = DeviceWindow;
  int16_t CharOverFlow = 0;
  std::string ImageFileName;  // work file or PDF of the output devices 5 and 3
  std::string ImagePath;
  int32_t ImageWidth = 0, ImageHeight = 0;
  std::string PrinterDevMode;  // "2,9,2970,2100,..." turns the paper to landscape
  int32_t FormScale = 100;

  virtual void Start();
  virtual void End();
  // Abandons the job; nothing is output. Never raises.
  virtual void AbortDoc();
  bool InJob() const { return inJob_; }
  // Paper size after Start, 1/10 mm.
  int32_t PaperWidth() const;
  int32_t PaperHeight() const;

  // ---- forms
  void FormPath(const std::string& folder);
  const std::string& FormPath() const { return formPath_; }
  // Selects the form file drawn next (relative to FormPath, or a full path);
  // its fields start empty. Raises errFormFile.
  virtual void FormName(const std::string& name);
  const std::string& FormName() const { return formName_; }
  // The page of the current form that DrawForm draws (PageNo, PartName);
  // null when there is none.
  const FormPage* CurrentFormPage() const { return form_ ? form_->Page(PageNo, PartName) : nullptr; }
  int16_t PageNo = 1;
  std::string PartName;
  int16_t PartSelector = 0;
  double TopMargin = 0;
  double LeftMargin = 0;

  // Sets a field of the current form: kOk, errTextOverflow (set), errNoField.
  virtual int32_t SetFieldText(const std::string& field, const FieldValue& value);
  virtual int32_t SetFieldImage(const std::string& field, const std::string& path);
  // Writes the value into the numbered copies of a field, "name_1",
  // "name_2" and so on, until a copy the form lacks (or any status other than
  // kOk and errTextOverflow) ends the loop; the number of copies set.
  int32_t SetFieldCopies(const std::string& field, const FieldValue& value);
  // Draws the current form at (LeftMargin, TopMargin); its fields are empty
  // again afterwards. Raises errNoJob, errFormPage.
  virtual void DrawForm();
  virtual void NewPage();

  // ---- texts
  std::string fieldName;  // selects the field whose rectangle Field* read
  double FieldSx() const;
  double FieldSy() const;
  double FieldEx() const;
  double FieldEy() const;
  std::string FontName = "ＭＳ 明朝";
  int32_t FontSize = 90;  // tenths of a point
  int16_t FontItalic = 0;
  // The rectangle is relative to the current form's origin, like Field*;
  // mode 0 left, 1 right, 2 centred.
  virtual void DrawText(double x1, double y1, double x2, double y2, int32_t a, int32_t b, int32_t mode, int32_t c,
                        int32_t d, int32_t e, int32_t f, const std::string& text);

  // ---- result
  // The pages of the last job (also while it runs); the window device keeps
  // them for the viewer.
  const PageList& Pages() const { return pages_; }
  PageList TakePages();
  // Pages counted so far in the job (the current one included when not empty).
  int32_t PageCount() const;

 private:
  const FormPage& CurrentPage() const;
  const FormItem* FieldRect() const;
  void Need(bool cond, int32_t number, const char* what) const;
  Page& Current();

  bool inJob_ = false;
  std::string formPath_;
  std::string formName_;
  std::string formFile_;
  std::shared_ptr<const Form> form_;
  std::vector<std::pair<std::string, std::string>> fields_;
  std::vector<std::pair<std::string, std::string>> images_;
  std::vector<std::pair<std::string, FieldValue>> numbers_;
  PageList pages_;
  PrintSetup setup_;
};

}  // namespace report
