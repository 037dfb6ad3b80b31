#include "platform/forms/InputBoxes.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QValidator>
#include <cmath>

#include "platform/forms/Colors.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace forms {

namespace {
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);
constexpr int32_t kGrayText = static_cast<int32_t>(0x80000011u);

bool g_refusedValidation = false;

std::string U8(const QString& s) { return s.toStdString(); }

// Full-width digits, point and signs of an input method as the box reads them.
QString NarrowNumber(const QString& s) {
  for (QChar c : s)
    if (c.unicode() >= 0x80) return Q(vb::NarrowNumberText(U8(s)));
  return s;
}

// Keeps the text of a text box within its byte limit.
class ByteLengthValidator : public QValidator {
 public:
  ByteLengthValidator(int maxBytes, QObject* parent) : QValidator(parent), max_(maxBytes) {}
  State validate(QString& input, int&) const override {
    if (max_ <= 0) return Acceptable;
    return vb::LenB(U8(input)) <= static_cast<size_t>(max_) ? Acceptable : Invalid;
  }

 private:
  int max_;
};

// Lets through what can become a number of the box while typing: digits,
// thousands commas, one point when the format has decimals and no more
// decimals than it has, a leading minus when the range allows one.
class NumberTextValidator : public QValidator {
 public:
  explicit NumberTextValidator(const NumberBox* box) : QValidator(const_cast<NumberBox*>(box)), box_(box) {}
  State validate(QString& input, int&) const override {
    // Each full-width character becomes one ASCII one, so the cursor stays.
    input = NarrowNumber(input);
    const int decimals = box_->Format().isEmpty() ? -1 : NumberBox::PatternDecimals(box_->Format());
    int points = 0;
    int afterPoint = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      if (c == u'-' || c == u'+') {
        if (i != 0 || (c == u'-' && box_->MinValue() >= 0)) return Invalid;
      } else if (c == u'.') {
        if (++points > 1 || decimals == 0) return Invalid;
      } else if (c.isDigit()) {
        if (points > 0 && decimals >= 0 && ++afterPoint > decimals) return Invalid;
      } else if (c != u',' || points > 0) {
        return Invalid;
      }
    }
    return Acceptable;
  }

 private:
  const NumberBox* box_;
};
}  // namespace

// ------------------------------------------------------------ InputBoxBase

InputBoxBase::InputBoxBase(QWidget* parent, const QString& name) : QLineEdit(parent) {
  if (!name.isEmpty()) setObjectName(name);
  ApplyColors();
}

int InputBoxBase::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void InputBoxBase::SetSelStart(int pos) {
  deselect();
  setCursorPosition(std::clamp(pos, 0, static_cast<int>(text().size())));
}

int InputBoxBase::SelLength() const { return hasSelectedText() ? selectedText().size() : 0; }

void InputBoxBase::SetSelLength(int len) {
  const int start = SelStart();
  const int n = std::clamp(len, 0, static_cast<int>(text().size()) - start);
  if (n <= 0) {
    SetSelStart(start);
    return;
  }
  setSelection(start, n);
}

void InputBoxBase::SetBackColor(int32_t oleColor) {
  backColor_ = oleColor;
  ApplyColors();
}

void InputBoxBase::SetForeColor(int32_t oleColor) {
  foreColor_ = oleColor;
  ApplyColors();
}

void InputBoxBase::ApplyColors() {
  QPalette p = palette();
  const QColor back = OleColor(backColor_);
  const QColor fore = OleColor(foreColor_);
  if (back.isValid()) {
    p.setColor(QPalette::Active, QPalette::Base, back);
    p.setColor(QPalette::Inactive, QPalette::Base, back);
  }
  if (fore.isValid()) {
    p.setColor(QPalette::Active, QPalette::Text, fore);
    p.setColor(QPalette::Inactive, QPalette::Text, fore);
  }
  p.setColor(QPalette::Disabled, QPalette::Base, OleColor(kButtonFace));
  p.setColor(QPalette::Disabled, QPalette::Text, OleColor(kGrayText));
  setPalette(p);
}

void InputBoxBase::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) ApplyColors();
}

void InputBoxBase::keyPressEvent(QKeyEvent* e) {
  KeyArgs args{VbKeyCode(*e), VbShift(*e)};
  // A handler may close the window and with it this box.
  QPointer<InputBoxBase> self(this);
  if (args.KeyCode != 0) emit KeyDown(args);
  if (!self) return;
  if (args.KeyCode == 0 && VbKeyCode(*e) != 0) {
    e->accept();
    return;
  }
  if (args.KeyCode == vbKeyDelete && clearOnDelete_ && !isReadOnly()) {
    clear();
    e->accept();
    return;
  }
  if (arrowsMoveFocus_ && args.Shift == 0 && (args.KeyCode == vbKeyUp || args.KeyCode == vbKeyDown)) {
    SendTab(this, args.KeyCode == vbKeyUp);
    e->accept();
    return;
  }
  // Return ends the edit as leaving the box does (format, range), and the
  // box, keeping the focus, starts a new one; a refused entry does not go on
  // to the window's default button.
  if (args.KeyCode == vbKeyReturn && hasFocus() && !isReadOnly()) {
    const bool committed = CommitEdit();
    if (!self) return;
    OnFocusIn();
    if (!committed) {
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void InputBoxBase::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  skipFocusOut_ = false;
  g_refusedValidation = false;
  // Coming back after a refused entry, or with the window's activation, is
  // not a new visit of the box.
  const bool silent =
      refocusing_ || e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
  refocusing_ = false;
  OnFocusIn();
  if (selectAllOnFocus_) {
    selectAll();
    // A mouse press that gave the focus would drop the selection again.
    QTimer::singleShot(0, this, [this] {
      if (hasFocus()) selectAll();
    });
  }
  if (!silent) emit GotFocus();
}

void InputBoxBase::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (skipFocusOut_) {
    skipFocusOut_ = false;
    return;
  }
  const Qt::FocusReason r = e->reason();
  // Another window (a message box, a menu) taking over does not leave the box.
  if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return;
  const bool leaves = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
                      r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason;
  QPointer<InputBoxBase> self(this);
  const bool committed = CommitEdit();
  if (!self) return;
  const bool accepted = committed && (!leaves || RunValidate());
  if (!self) return;
  if (!accepted) {
    g_refusedValidation = true;
    refocusing_ = true;
    // The original keeps the focus in a box whose input was refused.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
    return;
  }
  emit LostFocus();
}

bool InputBoxBase::RunValidate() {
  if (inValidate_) return true;
  inValidate_ = true;
  bool cancel = false;
  QPointer<InputBoxBase> self(this);
  emit Validate(cancel);
  if (self) inValidate_ = false;
  return !cancel;
}

bool InputBoxBase::ConsumeRefusedValidation() {
  const bool r = g_refusedValidation;
  g_refusedValidation = false;
  return r;
}

bool InputBoxBase::LeaveFocus() {
  if (!CommitEdit()) return false;
  if (!RunValidate()) return false;
  emit LostFocus();
  skipFocusOut_ = true;
  return true;
}

bool InputBoxBase::UserEnter(const QString& typed) {
  OnFocusIn();
  emit GotFocus();
  // As typed: one edit with the whole text, as a paste over a selection.
  selectAll();
  insert(typed);
  if (!CommitEdit()) return false;
  if (!RunValidate()) return false;
  emit LostFocus();
  return true;
}

// --------------------------------------------------------------- NumberBox

NumberBox::NumberBox(QWidget* parent, const QString& name) : InputBoxBase(parent, name) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setValidator(new NumberTextValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
    // Typing, and text changes outside SetValue/SetText (clear(), a
    // handler emptying the box), read the text as the value.
    if (internalSet_) return;
    if (hasFocus()) typing_ = true;
    OnTextEdited(t);
  });
}

int NumberBox::PatternDecimals(const QString& pattern) {
  const QString first = pattern.section(u';', 0, 0);
  const int dot = first.indexOf(u'.');
  if (dot < 0) return 0;
  int n = 0;
  for (int i = dot + 1; i < first.size(); ++i) {
    const QChar c = first[i];
    if (c == u'0' || c == u'#')
      ++n;
    else if (c == u'E' || c == u'e' || c == u'%')
      break;
  }
  return n;
}

std::optional<double> NumberBox::Parse(const QString& t) {
  QString s = NarrowNumber(t).trimmed();
  s.remove(u',');
  if (s.isEmpty() || s == u"-" || s == u"+" || s == u"." || s == u"-.") return std::nullopt;
  return vb::Val(U8(s));
}

std::optional<double> NumberBox::Normalise(std::optional<double> v) const {
  if (!v) return v;
  double x = *v;
  if (!std::isfinite(x)) return std::nullopt;
  if (x < min_) x = min_;
  if (x > max_) x = max_;
  if (!format_.isEmpty()) {
    const int d = PatternDecimals(format_);
    const std::string pattern = d > 0 ? "0." + std::string(static_cast<size_t>(d), '0') : "0";
    x = vb::Val(vb::Format(x, pattern));
    // Rounding may step over a bound that is not on the grid of the pattern.
    if (x > max_ || x < min_) x = x > max_ ? max_ : min_;
  }
  return x;
}

void NumberBox::Render() {
  QString shown;
  if (value_) {
    const QString& pattern = editing_ || displayFormat_.isEmpty() ? format_ : displayFormat_;
    shown = pattern.isEmpty() ? Q(vb::CStr(*value_)) : Q(vb::Format(*value_, U8(pattern)));
  }
  if (shown == text()) return;
  internalSet_ = true;
  setText(shown);
  internalSet_ = false;
}

bool NumberBox::SameValue(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  // A value written back through a Single record is the same number.
  return std::abs(*a - *b) <= 1e-6 * std::max(1.0, std::abs(*b));
}

void NumberBox::SetValue(std::optional<double> v) {
  const std::optional<double> n = Normalise(v);
  // While the user types, the program writing back the value typed (a
  // Change handler refreshing the window) leaves the text as typed: the
  // format applies when the edit ends.
  if (typing_ && SameValue(n, value_)) return;
  const bool changed = n != value_;
  value_ = n;
  typing_ = false;
  Render();
  if (changed) emit Change();
}

void NumberBox::SetText(const QString& t) { SetValue(Parse(t)); }

bool NumberBox::OutOfRange(std::optional<double> v) const {
  return !rangeItem_.isEmpty() && v && std::isfinite(*v) && (*v < min_ || *v > max_);
}

void NumberBox::SetRangeMessage(const QString& itemName) { rangeItem_ = itemName; }

void NumberBox::OnTextEdited(const QString& t) {
  // The value is always within the range and the decimals, even while the
  // text still shows what was typed; leaving the box rewrites the text.
  if (OutOfRange(Parse(t))) return;
  const std::optional<double> v = Normalise(Parse(t));
  if (v == value_) return;
  value_ = v;
  emit Change();
}

void NumberBox::ShowEntryRefused() {
  QString msg;
  if (!rangeItem_.isEmpty()) {
    const std::string f = U8(format_);
    msg = rangeItem_ + QStringLiteral("に範囲外の数値が入力されました。\r入力範囲：") +
          Q(f.empty() ? vb::CStr(min_) : vb::Format(min_, f)) + QStringLiteral(" ～ ") +
          Q(f.empty() ? vb::CStr(max_) : vb::Format(max_, f));
  } else {
    msg = QStringLiteral("数値以外の文字が入力されました。\r数値を入力してください。");
  }
  MsgBox(msg, vbExclamation, QStringLiteral("入力エラー"), this);
}

bool NumberBox::CommitEdit() {
  editing_ = false;
  typing_ = false;
  const std::optional<double> typed = Parse(text());
  if (OutOfRange(typed) || !vb::CommasGroupThousands(text().toStdString())) {
    SetValue(valueBeforeEdit_);
    Render();
    ShowEntryRefused();
    return false;
  }
  SetValue(typed);
  Render();
  return true;
}

void NumberBox::inputMethodEvent(QInputMethodEvent* e) {
  const QString commit = e->commitString();
  if (commit.isEmpty()) {
    InputBoxBase::inputMethodEvent(e);
    return;
  }
  // A commit of the input method comes as one text; one the box cannot take
  // (letters, a second point, too many decimals) is said at once instead of
  // vanishing.
  QInputMethodEvent narrowed(e->preeditString(), e->attributes());
  narrowed.setCommitString(NarrowNumber(commit), e->replacementStart(), e->replacementLength());
  const QString before = text();
  QPointer<NumberBox> self(this);
  InputBoxBase::inputMethodEvent(&narrowed);
  e->setAccepted(narrowed.isAccepted());
  if (self && text() == before && !isReadOnly()) ShowEntryRefused();
}

void NumberBox::OnFocusIn() {
  editing_ = true;
  typing_ = false;
  valueBeforeEdit_ = value_;
  Render();
}

QString NumberBox::DigitsPattern(int n, int d) {
  QString f = QString(std::max(0, n - 1), u'#') + u'0';
  if (d > 0) f += u'.' + QString(d, u'0');
  return f;
}

void NumberBox::SetDigits(int n, int d) {
  const QString f = DigitsPattern(n, d);
  const float upper = std::pow(10.0f, static_cast<float>(n)) - std::pow(10.0f, static_cast<float>(-d));
  max_ = static_cast<double>(upper);
  min_ = 0;
  displayFormat_ = f + QStringLiteral(";;");
  SetFormat(f);
}

void NumberBox::SetFormat(const QString& pattern) {
  format_ = pattern;
  SetValue(value_);
  Render();
}

void NumberBox::SetDisplayFormat(const QString& pattern) {
  displayFormat_ = pattern;
  Render();
}

void NumberBox::SetMinValue(double v) {
  min_ = v;
  SetValue(value_);
}

void NumberBox::SetMaxValue(double v) {
  max_ = v;
  SetValue(value_);
}

std::optional<double> Entered(double v) {
  if (v == vb::kNotEnteredDbl) return std::nullopt;
  return v;
}
std::optional<double> Entered(float v) {
  if (v == vb::kNotEnteredSng) return std::nullopt;
  return static_cast<double>(v);
}
std::optional<double> Entered(int16_t v) {
  if (v == vb::kNotEnteredInt) return std::nullopt;
  return static_cast<double>(v);
}

// ----------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, const QString& name) : InputBoxBase(parent, name) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!internalSet_) emit Change();
  });
}

void TextBox::SetMaxLength(int bytes) {
  maxBytes_ = std::max(0, bytes);
  setValidator(maxBytes_ > 0 ? new ByteLengthValidator(maxBytes_, this) : nullptr);
  if (maxBytes_ > 0 && vb::LenB(U8(text())) > static_cast<size_t>(maxBytes_)) SetText(text());
}

void TextBox::SetText(const QString& t) {
  QString s = t;
  if (maxBytes_ > 0) s = Q(vb::LeftB(U8(t), static_cast<size_t>(maxBytes_)));
  setText(s);  // Change through textChanged
  // A box without the focus shows the start of its text.
  if (!hasFocus()) setCursorPosition(0);
}

}  // namespace forms
