// Numeric and text input boxes. Both are line edits that raise the events
// the windows handle: Change (also when the program sets the value), KeyDown
// with the Windows key code, GotFocus, LostFocus and Validate(cancel).
#pragma once

#include <QtWidgets/QLineEdit>
#include <cstdint>
#include <optional>

#include "platform/forms/Keys.h"

namespace forms {

class InputBoxBase : public QLineEdit {
  Q_OBJECT
 public:
  explicit InputBoxBase(QWidget* parent = nullptr, const QString& name = {});

  QString Tag() const { return tag_; }
  void SetTag(const QString& t) { tag_ = t; }

  int SelStart() const;
  void SetSelStart(int pos);
  int SelLength() const;
  void SetSelLength(int len);
  void SelectAll() { selectAll(); }

  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool on) { setReadOnly(on); }
  bool Enabled() const { return isEnabled(); }
  // A disabled box shows the button face with grey text.
  void SetEnabled(bool on) { setEnabled(on); }

  // Colours as stored Longs (&HBBGGRR or system colour index).
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t oleColor);
  int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(int32_t oleColor);

  // Up and Down move the focus to the previous and next control.
  void SetArrowKeysMoveFocus(bool on) { arrowsMoveFocus_ = on; }
  // Delete empties the box.
  void SetClearOnDelete(bool on) { clearOnDelete_ = on; }
  // Select the whole text when the box gets the focus (on by default).
  void SetSelectAllOnFocus(bool on) { selectAllOnFocus_ = on; }

  // The text as the user would type it followed by leaving the box:
  // Change as typed, the box's commit, then Validate; false when the box
  // refused the entry or a Validate handler cancelled (the box keeps the
  // focus).
  bool UserEnter(const QString& typed);

  // Runs the Validate event now (used before a button acts on the inputs);
  // false when a handler cancelled.
  bool RunValidate();

  // What leaving the box does (commit, Validate, LostFocus) before the focus
  // actually moves; false when the entry was refused or Validate cancelled.
  // The focus-out that follows does not repeat it.
  bool LeaveFocus();

  // True once after a Validate refused a focus change made by the mouse or
  // the keyboard, so the button that took the focus does not act.
  static bool ConsumeRefusedValidation();

 signals:
  void Change();
  void KeyDown(forms::KeyArgs& args);
  void GotFocus();
  void LostFocus();
  void Validate(bool& cancel);

 protected:
  // Turns typed text into the box's content (number: value and display);
  // false when the box refused the entry and has said so: the box keeps the
  // focus, as after a refused Validate.
  virtual bool CommitEdit() { return true; }
  virtual void OnFocusIn() {}
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void ApplyColors();
  // Set while the program rewrites the text, so no Change is raised for it.
  bool internalSet_ = false;

 private:
  QString tag_;
  int32_t backColor_ = static_cast<int32_t>(0x80000005u);
  int32_t foreColor_ = static_cast<int32_t>(0x80000008u);
  bool arrowsMoveFocus_ = false;
  bool clearOnDelete_ = false;
  bool selectAllOnFocus_ = true;
  bool inValidate_ = false;
  bool skipFocusOut_ = false;
  bool refocusing_ = false;
};

// A number box whose value may be empty (not entered, shown as "").
// Format is the pattern while editing, DisplayFormat the one shown otherwise
// (patterns of vb::Format). A value set or entered is limited to
// MinValue..MaxValue and rounded to the decimals of Format. While the user
// types, the text is what was typed (the value already follows it); the
// format and the range apply when the edit ends: the box loses the focus or
// Return is pressed. Full-width digits, point and signs of an input method
// are taken as their ASCII forms (vb::NarrowNumberText).
class NumberBox : public InputBoxBase {
  Q_OBJECT
 public:
  explicit NumberBox(QWidget* parent = nullptr, const QString& name = {});

  std::optional<double> Value() const { return value_; }
  double ValueOr(double ifEmpty) const { return value_.value_or(ifEmpty); }
  bool IsNull() const { return !value_.has_value(); }
  void SetValue(std::optional<double> v);
  void SetNull() { SetValue(std::nullopt); }

  QString Text() const { return text(); }
  // Reads the text as a number ("" empties the box) and commits it.
  void SetText(const QString& t);

  QString Format() const { return format_; }
  void SetFormat(const QString& pattern);
  QString DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const QString& pattern);
  double MinValue() const { return min_; }
  void SetMinValue(double v);
  double MaxValue() const { return max_; }
  void SetMaxValue(double v);
  // Whether a Single record field lies within MinValue..MaxValue, compared
  // at the Single's precision: 99.9 typed and held as a Single lies above
  // the Double bound 99.9, 0.01 below 0.01.
  bool HoldsSingle(float v) const {
    return v >= static_cast<float>(min_) && v <= static_cast<float>(max_);
  }

  // A typed value outside MinValue..MaxValue is refused instead of limited:
  // while typing the value stays, and leaving the box shows itemName +
  // "に範囲外の数値が入力されました。" with the range in Format ("入力エラー")
  // and puts back the value the box had before the edit.
  void SetRangeMessage(const QString& itemName);

  // Decimals of the first section of a pattern ("###0.0" 1, "0.000" 3).
  static int PatternDecimals(const QString& pattern);

  // A box of n integer and d decimal digits (the two digits of a box's Tag):
  // Format (n - 1) "#", "0", and "." with d "0" when d > 0; DisplayFormat the
  // same with ";;"; range 0 to 10^n - 10^-d worked out in single precision.
  void SetDigits(int n, int d);
  static QString DigitsPattern(int n, int d);

 protected:
  bool CommitEdit() override;
  void OnFocusIn() override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  // The range message of the box, or that the text is no number.
  void ShowEntryRefused();
  std::optional<double> Normalise(std::optional<double> v) const;
  bool OutOfRange(std::optional<double> v) const;
  void Render();
  void OnTextEdited(const QString& t);
  static std::optional<double> Parse(const QString& t);
  static bool SameValue(std::optional<double> a, std::optional<double> b);

  std::optional<double> value_;
  QString format_;
  QString displayFormat_;
  double min_ = -999999999999.0;
  double max_ = 999999999999.0;
  bool editing_ = false;
  bool typing_ = false;  // the user has typed since the edit began
  QString rangeItem_;  // not empty: typed values outside the range are refused
  std::optional<double> valueBeforeEdit_;
};

// A record's value for a number box: nothing for the not-entered
// sentinels (-1e308 Double, -1e38 Single, -32768 Integer).
std::optional<double> Entered(double v);
std::optional<double> Entered(float v);
std::optional<double> Entered(int16_t v);

// A text box whose MaxLength counts CP932 bytes (kanji 2, half-width 1).
class TextBox : public InputBoxBase {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr, const QString& name = {});

  QString Text() const { return text(); }
  // Cut to MaxLength bytes, never inside a double-byte character.
  void SetText(const QString& t);
  // 0 means no limit.
  int MaxLength() const { return maxBytes_; }
  void SetMaxLength(int bytes);

 private:
  int maxBytes_ = 0;
};

}  // namespace forms
