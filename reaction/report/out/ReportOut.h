// The two twins of the reaction-body reports (the steel-wale reports among
// them) behind one set of operations: the
// printer twin fills report-engine forms (base name & ".jfm"), the Word twin
// appends Word templates (base name & ".doc") and replaces their "#name#"
// placeholders. A report body is written once against HaraOut and runs the
// same pages in the same order in both twins; where the twins differ (field
// name, format, a label only the printer fills) the call says so.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/VandraApi.h"

namespace report {
class ReportEngine;
}
namespace PrnRtnDoc {
class Doc;
}

namespace hanreport {

// Which Word placeholders a value fills: the plain "#X#", the numbered
// "#X_1#", "#X_2#", ... (All; AllRound prints the same), or both.
enum class W : uint8_t { One, All, AllRound, Both };

class ReportOut {
 public:
  virtual ~ReportOut() = default;
  virtual bool IsWord() const = 0;
  // 1 gravitational, 2 SI (the printer's choice of format).
  virtual int16_t Unit() const = 0;

  // Opens the page of that base name: printer on a new sheet (top offset
  // 800) or, with sameSheet, on the current one; a non-zero offset places
  // the block there. Word appends the template.
  virtual void Page(const std::string& base, bool sameSheet = false, double offset = 0) = 0;
  // Printer: page pageNo of that form on the current sheet (a figure page
  // the Word twin shows as a picture instead). Word: nothing.
  virtual void PrinterSubPage(const std::string& base, int16_t pageNo) = 0;
  // Printer: draws the block (the sheet number at its foot when page
  // numbers are on) and, with newPage, starts a new sheet. Word: nothing.
  virtual void PrinterEnd(bool newPage) = 0;
  // Word: the template inserted last ends its page. Printer: nothing.
  virtual void WordPageEnd() = 0;
  // Printer: a new sheet, the blocks drawn already. Word: nothing.
  virtual void PrinterNewSheet() {}
  // Word: an empty paragraph between blocks; the page numbers of the
  // document. Printer: nothing (it numbers its sheets as it draws them).
  virtual void WordSeparator() {}
  virtual void WordPageNumbers() {}
  // Printer: prepares the engine again (a report printed alone). Word: nothing.
  virtual void Restart() = 0;

  // A number: the printer writes the field and its numbered copies with g
  // (gravitational) or s (SI); Word fills its placeholders (op) named wname
  // (empty: the same name) with wfmt.
  virtual void Num(const std::string& name, double v, const std::string& g, const std::string& s, W op,
                   const std::string& wfmt, const std::string& wname = {}) = 0;
  // A text: printer field and copies; Word op with wname and wtext (empty:
  // the same as the printer's).
  virtual void Text(const std::string& name, const std::string& text, W op = W::One,
                    const std::string& wname = {}, const std::string& wtext = {}) = 0;
  // The script-l length symbol into the field and its copies (Word: a plain l).
  virtual void ScriptL(const std::string& name) = 0;
  // A picture into the field (printer) or at the placeholder (Word, mm size);
  // a picture file that does not exist is left out (its Word placeholder emptied).
  virtual void Picture(const std::string& name, const std::string& file, double wMm, double hMm,
                       const std::string& wname = {}) = 0;

  // Both twins: a number with one format for the printer.
  void Num1(const std::string& name, double v, const std::string& f, W op, const std::string& wfmt,
            const std::string& wname = {}) {
    Num(name, v, f, f, op, wfmt, wname);
  }
};

// The unit text of the current system for a label field named by its
// gravitational text (unit 1 gravitational, 2 SI); empty for an unknown name.
// The printer fills every label field of a form as it draws it, the Word
// document every label placeholder of a template as it inserts it: a page
// never asks for its labels.
VANDRA_API std::string UnitLabel(const std::string& name, int16_t unit);

struct PrinterSettings {
  std::string formFolder;   // DataPath & "form\"
  int16_t unit = 2;         // 1 gravitational, 2 SI
  bool printPageNo = false;
  bool mtExtraFont = false, timesFont = false;
};

class PrinterOut : public ReportOut {
 public:
  PrinterOut(report::ReportEngine& e, PrinterSettings s);
  bool IsWord() const override { return false; }
  int16_t Unit() const override { return s_.unit; }
  void Page(const std::string& base, bool sameSheet, double offset) override;
  void PrinterSubPage(const std::string& base, int16_t pageNo) override;
  void PrinterEnd(bool newPage) override;
  void WordPageEnd() override {}
  void PrinterNewSheet() override;
  void Restart() override;
  void Num(const std::string& name, double v, const std::string& g, const std::string& s, W op,
           const std::string& wfmt, const std::string& wname) override;
  void Text(const std::string& name, const std::string& text, W op, const std::string& wname,
            const std::string& wtext) override;
  void ScriptL(const std::string& name) override;
  void Picture(const std::string& name, const std::string& file, double wMm, double hMm,
               const std::string& wname) override;
  int32_t Sheets() const { return sheets_; }

 private:
  // The field and its numbered copies; a refused first field is ignored.
  void Fill(const std::string& name, const std::string& text);
  report::ReportEngine& e_;
  PrinterSettings s_;
  int32_t sheets_ = 0;
  int32_t stamped_ = 0;  // the sheet whose number is drawn
  double top_ = 800;
};

class WordOut : public ReportOut {
 public:
  // The document's hook between templates lets a cancel arrive; a template
  // that cannot be read is remembered there and fails the output.
  WordOut(PrnRtnDoc::Doc& d, int16_t unit);
  bool IsWord() const override { return true; }
  int16_t Unit() const override { return unit_; }
  void Page(const std::string& base, bool sameSheet, double offset) override;
  void PrinterSubPage(const std::string&, int16_t) override {}
  void PrinterEnd(bool) override {}
  void WordPageEnd() override;
  void WordSeparator() override;
  void WordPageNumbers() override;
  void Restart() override {}
  void Num(const std::string& name, double v, const std::string& g, const std::string& s, W op,
           const std::string& wfmt, const std::string& wname) override;
  void Text(const std::string& name, const std::string& text, W op, const std::string& wname,
            const std::string& wtext) override;
  // The document being written (page numbers, the reports written on it
  // directly).
  PrnRtnDoc::Doc& Doc() { return d_; }
  // The templates come from the printer's forms: the length symbol is a
  // placeholder there too.
  void ScriptL(const std::string& name) override { Fill(name, "l", W::Both); }
  void Picture(const std::string& name, const std::string& file, double wMm, double hMm,
               const std::string& wname) override;

 private:
  void Fill(const std::string& name, const std::string& text, W op);
  PrnRtnDoc::Doc& d_;
  int16_t unit_;
};

}  // namespace hanreport
