// The Word side of the reaction-body report layer: the placeholder routines
// every Word-form report fills its templates with, and the document being
// written (the library, the templates that could not be inserted, the hook
// that lets a cancel arrive between templates). The steel-wale reports and
// the reaction-body reports write through the same routines. Qt-free.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace word {
class KorvelWord;
}

namespace PrnRtnDoc {

// "#name#": the value formatted with the format (trailing blanks kept).
void ReplaceNum(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt);
// Every numbered copy "#name_1#", "#name_2#", ... (not the bare "#name#").
void ReplaceNumAll(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt);
// The bare placeholder and every numbered copy, with one text.
void ReplaceNumBoth(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt);
inline void ReplaceNumAllRound(word::KorvelWord& w, const std::string& name, double v, const std::string& fmt) {
  ReplaceNumAll(w, name, v, fmt);
}
void ReplaceText(word::KorvelWord& w, const std::string& name, const std::string& text);
void ReplaceTextAll(word::KorvelWord& w, const std::string& name, const std::string& text);
// The ordinary text form of a number (shortest decimal form).
std::string NumText(double v);
std::string NumText(float v);  // a Single as a Single prints

// The unit text of the current system (1 gravitational, 2 SI) for a label
// field or placeholder named by its gravitational text ("（tf／本）");
// empty for a name that is no label. A name may end in the unit's exponent
// ("kgf／cm²", "（tf／m²）"): the exponent, and a bracket the name closes,
// follow the unit in its text. Every report fills its labels from
// here: the printer when it draws a form, the document when it inserts a
// template.
std::string UnitLabel(const std::string& name, int16_t unit);
const std::vector<std::string>& UnitLabelNames();
// A field's name without its copy number ("（tf）_2" -> "（tf）").
std::string LabelBase(const std::string& field);

// One document being written.
class Doc {
 public:
  explicit Doc(word::KorvelWord& w) : w_(w) {}
  word::KorvelWord& W() { return w_; }
  // The unit system of the report (1 gravitational, 2 SI): the unit labels
  // of every template inserted afterwards follow it.
  void SetUnit(int16_t unit) { unit_ = unit; }
  int16_t Unit() const { return unit_; }
  // Runs before each template (the window lets its events run, so that a
  // cancel can arrive).
  std::function<void()> BetweenTemplates;
  // Appends the template (names may begin with "\"); false when it could
  // not be inserted, which is remembered for the end of the output.
  bool InsertTemplate(const std::string& name);
  const std::vector<std::string>& Missing() const { return missing_; }
  // The library's text of the first failure (a template that could not be
  // read, or the error a failed output left); empty when it gave none.
  const std::string& ErrorText() const { return error_; }
  void SetErrorText(const std::string& t) { error_ = t; }

  // The placeholder routines on this document.
  void Num(const std::string& name, double v, const std::string& fmt) { ReplaceNum(w_, name, v, fmt); }
  void NumAll(const std::string& name, double v, const std::string& fmt) { ReplaceNumAll(w_, name, v, fmt); }
  void NumBoth(const std::string& name, double v, const std::string& fmt) { ReplaceNumBoth(w_, name, v, fmt); }
  void Text(const std::string& name, const std::string& t) { ReplaceText(w_, name, t); }
  void TextAll(const std::string& name, const std::string& t) { ReplaceTextAll(w_, name, t); }
  // A whole tag as given ("#Td名_1#"), every occurrence.
  void Tag(const std::string& tag, const std::string& t);
  // The picture at "#name#", width x height mm; a picture that does not
  // exist is left out.
  void Picture(const std::string& name, const std::string& file, double wMm, double hMm);
  void PageBreak();
  void Separator();
  void PageNumbers();

 private:
  word::KorvelWord& w_;
  std::vector<std::string> missing_;
  std::string error_;
  int16_t unit_ = 2;
};

// How a Word output ended.
enum class Outcome : uint8_t {
  Written,       // set up (A4) and ready for EndDocument
  Cancelled,     // stopped by the user: no document
  FilesMissing,  // the report failed and the library said nothing: abandoned (AbortDocument 1)
  Failed,        // the library gave its error text (doc.ErrorText()): abandoned (AbortDocument 99)
};
// Runs the report under one error trap, then judges the document: set up
// when it was written whole, otherwise cancelled (stopped by the user) or
// abandoned.
Outcome Write(Doc& doc, const std::function<void()>& report);

// The message of an abandoned output.
inline constexpr const char* kFilesMissingMessage =
    "Word出力に必要なファイルがありません。\r\nアプリケーションの再インストールを行ってください。";

}  // namespace PrnRtnDoc
