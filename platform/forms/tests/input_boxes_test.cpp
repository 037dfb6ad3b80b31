/*
 * Drives number and text boxes through setters, sent key events and input method commits, and
 * compares the text, the value and the signals that follow. A value set by the program is limited,
 * rounded and formatted at once. Typed text stays as typed while its value is already limited, and
 * takes the format when the edit ends by UserEnter, LeaveFocus, Tab or Return. Where a message is
 * expected, its answer is queued inside a ScriptSession before the step that raises it, and the
 * messages shown are read afterwards.
 */
#include <gtest/gtest.h>
#ifdef KV_HAVE_QTTEST
#include <QtTest/QTest>
#endif

#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"

using forms::NumberBox;
using forms::TextBox;

namespace {
// Sends the press straight to the widget, so the box needs no focus and has handled the key when
// the call returns. No release follows.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QString text;
  // Qt's codes for digits and capital letters equal their character codes, so Key_C gives "c".
  // Other keys, such as Delete or the arrows, carry no text and act by their code alone.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    text = QChar(key).toLower();
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
}
}  // namespace

TEST(NumberBox, EmptyValueShowsNothingAndIsNotEntered) {
  NumberBox box(nullptr, QStringLiteral("imNum1"));
  EXPECT_EQ(box.objectName(), QStringLiteral("imNum1"));
  EXPECT_TRUE(box.IsNull());
  EXPECT_EQ(box.Text(), QString());
  box.SetFormat(QStringLiteral("###0.0"));
  // The two empty sections after the semicolons are for negative and zero values, which therefore
  // show as blank.
  box.SetDisplayFormat(QStringLiteral("###0.0;;"));
  box.SetValue(12.5);
  EXPECT_EQ(box.Text(), QStringLiteral("12.5"));
  box.SetNull();
  EXPECT_EQ(box.Text(), QString());
  // An empty box hands back the caller's fallback unchanged, so the exact comparison holds.
  EXPECT_EQ(box.ValueOr(-1e308), -1e308);
}

TEST(NumberBox, ValuesAreLimitedToTheRangeAndRoundedToTheFormat) {
  // Range and format of a box for 0 to 9999.9 with one decimal.
  struct Case {
    // A blank text does not mean an empty box: -5 is limited to 0, which shows nothing, yet
    // Value() still holds 0. Halves round away from zero, so 2.25 gives 2.3 and not 2.2.
    double in;
    double value;
    const char* shown;
  } cases[] = {
      {12.345, 12.3, "12.3"},     {-5, 0, ""},  // zero section of ";;" is blank
      {123456, 9999.9, "9999.9"}, {2.25, 2.3, "2.3"}, {9999.96, 9999.9, "9999.9"}, {0.05, 0.1, "0.1"},
  };
  for (const Case& c : cases) {
    NumberBox box;
    box.SetFormat(QStringLiteral("###0.0"));
    box.SetDisplayFormat(QStringLiteral("###0.0;;"));
    box.SetMinValue(0);
    // The limit passes through a Single and arrives as 9999.900390625. The expected 9999.9 within
    // 1e-9 therefore holds only if a limited value is also rounded to the format's decimals.
    box.SetMaxValue(static_cast<double>(9999.9f));
    box.SetValue(c.in);
    ASSERT_TRUE(box.Value()) << c.in;
    EXPECT_NEAR(*box.Value(), c.value, 1e-9) << c.in;
    EXPECT_EQ(box.Text().toStdString(), c.shown) << c.in;
  }
}

TEST(NumberBox, DisplayFormatWithThousandsAndThreeDecimals) {
  NumberBox box;
  box.SetFormat(QStringLiteral("#,###,##0"));
  box.SetDisplayFormat(QStringLiteral("#,###,##0;;"));
  box.SetValue(1234567.4);
  EXPECT_EQ(box.Text(), QStringLiteral("1,234,567"));
  // The format rounds the stored value as well as the text: the .4 is gone from both.
  EXPECT_EQ(*box.Value(), 1234567.0);
  // No display format is set here, so the plain format alone shapes the text.
  NumberBox b3;
  b3.SetFormat(QStringLiteral("0.000"));
  b3.SetValue(2.0005);
  EXPECT_EQ(b3.Text(), QStringLiteral("2.001"));
}

TEST(NumberBox, ChangeFiresOnProgrammaticSetButNotWhenTheValueStays) {
  NumberBox box;
  int changes = 0;
  // Counts changes of value, not calls. Setting 3 twice counts once, while emptying the box and
  // setting text that reads as 7 count once each.
  QObject::connect(&box, &NumberBox::Change, [&] { ++changes; });
  box.SetValue(3.0);
  EXPECT_EQ(changes, 1);
  box.SetValue(3.0);
  EXPECT_EQ(changes, 1);
  box.SetNull();
  EXPECT_EQ(changes, 2);
  box.SetText(QStringLiteral("7"));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(*box.Value(), 7.0);
}

TEST(NumberBox, TypedTextBecomesTheValueAndIsLimitedWhenLeaving) {
  NumberBox box;
  box.SetMinValue(0);
  box.SetMaxValue(100);
  std::vector<std::optional<double>> seen;
  QObject::connect(&box, &NumberBox::Change, [&] { seen.push_back(box.Value()); });
  box.setFocus();
  box.selectAll();
  box.insert(QStringLiteral("250"));
  // The text shows what was typed, the value is already limited.
  EXPECT_EQ(box.Text(), QStringLiteral("250"));
  // Value() is limited to 100 while the text still reads 250, so a Change handler never sees a
  // value above the maximum during typing. The text catches up once the entry ends.
  EXPECT_EQ(box.Value(), 100.0);
  ASSERT_TRUE(box.UserEnter(QStringLiteral("250")));
  EXPECT_EQ(box.Text(), QStringLiteral("100"));
  EXPECT_EQ(box.Value(), 100.0);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100.0);
  seen.clear();
  box.SetNull();
  box.insert(QStringLiteral("4"));
  box.insert(QStringLiteral("2"));
  // Emptying the box reports no value, then each inserted digit reports the number read so far: 4,
  // then 42. Leaving out the clear() above would mix in the values of the first entry.
  EXPECT_EQ(seen, (std::vector<std::optional<double>>{std::nullopt, 4.0, 42.0}));
  ASSERT_TRUE(box.UserEnter(QString()));
  EXPECT_TRUE(box.IsNull());
  // Letters cannot be typed into a number box.
  box.UserEnter(QStringLiteral("abc"));
  EXPECT_TRUE(box.IsNull());
}

TEST(NumberBox, DeleteKeyEmptiesTheBoxThroughItsKeyDownHandler) {
  NumberBox box;
  box.SetValue(42);
  int lastKey = -1;
  // The handler gets the key before the box acts on it and may change the box from within. Here
  // the box has no clearing of its own switched on, so the handler does the emptying.
  QObject::connect(&box, &NumberBox::KeyDown, [&](forms::KeyArgs& a) {
    lastKey = a.KeyCode;
    if (a.KeyCode == forms::vbKeyDelete) box.clear();
  });
  PressKey(&box, Qt::Key_Delete);
  // KeyCode carries the Visual Basic code 46, not the value of Qt::Key_Delete.
  EXPECT_EQ(lastKey, 46);
  EXPECT_TRUE(box.IsNull());
  EXPECT_EQ(box.Text(), QString());

  NumberBox self;
  // With this switch the box empties itself on Delete and needs no KeyDown handler.
  self.SetClearOnDelete(true);
  self.SetValue(5);
  PressKey(&self, Qt::Key_Delete);
  EXPECT_TRUE(self.IsNull());
}

TEST(NumberBox, KeyDownHandlerCanSwallowAKey) {
  NumberBox box;
  QObject::connect(&box, &NumberBox::KeyDown, [](forms::KeyArgs& a) {
    // The arguments come by reference, and a KeyCode set to 0 drops the key: of 5 and 6 only the 6
    // arrives.
    if (a.KeyCode == forms::vbKey0 + 5) a.KeyCode = 0;
  });
  PressKey(&box, Qt::Key_5);
  PressKey(&box, Qt::Key_6);
  EXPECT_EQ(box.text(), QStringLiteral("6"));
}

TEST(NumberBox, ValidateCancelKeepsTheEntry) {
  NumberBox box;
  bool refuse = true;
  // Validate runs before LostFocus. While it sets cancel, UserEnter returns false and LostFocus is
  // not raised, so the count stays 0 until the second entry is let through.
  QObject::connect(&box, &NumberBox::Validate, [&](bool& cancel) { cancel = refuse; });
  int lost = 0;
  QObject::connect(&box, &NumberBox::LostFocus, [&] { ++lost; });
  EXPECT_FALSE(box.UserEnter(QStringLiteral("3")));
  EXPECT_EQ(lost, 0);
  refuse = false;
  EXPECT_TRUE(box.UserEnter(QStringLiteral("4")));
  EXPECT_EQ(lost, 1);
}

TEST(NumberBox, UpAndDownMoveTheFocusWhenAsked) {
  QWidget w;
  auto* a = new NumberBox(&w, QStringLiteral("a"));
  auto* b = new NumberBox(&w, QStringLiteral("b"));
  auto* c = new NumberBox(&w, QStringLiteral("c"));
  for (auto* x : {a, b, c}) x->SetArrowKeysMoveFocus(true);
  w.show();
  // Qt gives a widget the keyboard focus only in an active window, so hasFocus() below depends on
  // this and on the events being processed. Up and Down then follow the order in which the boxes
  // were created: a, b, c.
  QApplication::setActiveWindow(&w);
  b->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(b->hasFocus());
  PressKey(b, Qt::Key_Down);
  EXPECT_TRUE(c->hasFocus());
  PressKey(c, Qt::Key_Up);
  // This press goes to b because the Up before it must have moved the focus there from c.
  PressKey(b, Qt::Key_Up);
  EXPECT_TRUE(a->hasFocus());
}

TEST(NumberBox, SelectionAndColours) {
  NumberBox box;
  box.SetValue(12345);
  // Positions count from 0, so start 1 and length 3 pick "234" out of "12345".
  box.SetSelStart(1);
  box.SetSelLength(3);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 3);
  EXPECT_EQ(box.selectedText(), QStringLiteral("234"));
  box.SetBackColor(0x00FFFF);  // &HBBGGRR: yellow
  EXPECT_EQ(box.palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
  box.SetEnabled(false);
  // A disabled box shows this grey whatever back colour was set: the yellow above belongs to the
  // enabled state.
  EXPECT_EQ(box.palette().color(QPalette::Disabled, QPalette::Base), QColor(212, 208, 200));
}

TEST(TextBox, MaxLengthCountsShiftJisBytes) {
  TextBox box(nullptr, QStringLiteral("imTxtName"));
  // The limit is in bytes of Shift-JIS, where kana and kanji take two. Two kana make 4 bytes and a
  // third would make 6, so the cut falls at 4 and never halves a character.
  box.SetMaxLength(5);
  box.SetText(QStringLiteral("あいう"));  // 6 bytes: cut before the third character
  EXPECT_EQ(box.Text(), QStringLiteral("あい"));
  box.SetText(QStringLiteral("ｱｲｳｴｵｶ"));  // half-width katakana count one byte each
  EXPECT_EQ(box.Text(), QStringLiteral("ｱｲｳｴｵ"));
  box.SetText(QStringLiteral("ab"));
  // SetText leaves the cursor at the start of an unfocused box, so without this the "c" would go
  // in front of "ab".
  box.setCursorPosition(2);
  PressKey(&box, Qt::Key_C);
  box.insert(QStringLiteral("漢"));  // would make 5 bytes: fits
  EXPECT_EQ(box.Text(), QStringLiteral("abc漢"));
  // Text set by the program is cut to fit, but inserted text that does not fit is refused and what
  // was there stays.
  box.insert(QStringLiteral("d"));  // 6 bytes: refused
  EXPECT_EQ(box.Text(), QStringLiteral("abc漢"));
}

TEST(TextBox, ChangeFiresForProgramAndTyping) {
  TextBox box;
  int changes = 0;
  QObject::connect(&box, &TextBox::Change, [&] { ++changes; });
  box.SetText(QStringLiteral("x"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.cursorPosition(), 0);  // unfocused, the start of the text shows
  box.setCursorPosition(1);
  PressKey(&box, Qt::Key_Y);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(box.Text(), QStringLiteral("xy"));
}

TEST(NumberBox, DigitsGiveFormatAndRange) {
  struct Case {
    // n is the count of digits before the point and d after it. For 4 and 1 that gives "###0.0"
    // and a maximum of 9999.9 held as a Single, which is why the limits are compared exactly with
    // float constants.
    int n, d;
    const char* format;
    double max;
  } cases[] = {
      {4, 1, "###0.0", static_cast<double>(9999.9f)},
      {5, 1, "####0.0", static_cast<double>(99999.9f)},
      {3, 0, "##0", 999.0},
      {1, 3, "0.000", static_cast<double>(9.999f)},
      {4, 4, "###0.0000", 10000.0},  // single precision cannot hold 9999.9999
  };
  for (const Case& c : cases) {
    NumberBox box;
    box.SetDigits(c.n, c.d);
    EXPECT_EQ(box.Format().toStdString(), c.format);
    EXPECT_EQ(box.DisplayFormat().toStdString(), std::string(c.format) + ";;");
    EXPECT_EQ(box.MinValue(), 0.0);
    EXPECT_EQ(box.MaxValue(), c.max) << c.format;
  }
  // A value put into a box of Tag "41".
  NumberBox box;
  box.SetDigits(4, 1);
  for (auto [in, out] : {std::pair{12.345, 12.3}, {-5.0, 0.0}, {123456.0, 9999.9}}) {
    box.SetValue(in);
    EXPECT_NEAR(*box.Value(), out, 1e-9) << in;
  }
}

TEST(NumberBox, NotEnteredSentinelsShowAsEmpty) {
  NumberBox box;
  // Entered() turns a type's "not entered" number into no value: -1e308 for a double, -1e38 for a
  // float, -32768 for a 16-bit integer. The argument's type matters, hence the f suffix and the
  // int16_t. Ordinary values pass through, also negative ones such as -1.
  box.SetValue(forms::Entered(-1e308));
  EXPECT_TRUE(box.IsNull());
  box.SetValue(forms::Entered(-1e38f));
  EXPECT_TRUE(box.IsNull());
  box.SetValue(forms::Entered(int16_t{-32768}));
  EXPECT_TRUE(box.IsNull());
  box.SetValue(forms::Entered(2.5f));
  EXPECT_EQ(box.Value(), 2.5);
  box.SetValue(forms::Entered(int16_t{-1}));
  EXPECT_EQ(box.Value(), -1.0);
}

TEST(NumberBox, TypingKeepsToTheDecimalsAndSignOfTheBox) {
  NumberBox box;
  box.SetFormat(QStringLiteral("###0.0"));
  box.SetMinValue(0);
  box.SetMaxValue(9999.9);
  box.setFocus();
  // One character at a time, as a user types. After "12.3" the single decimal is used up, so the 4
  // and the 5 are each refused and the text stays.
  for (QChar c : QStringLiteral("12.345")) box.insert(QString(c));
  EXPECT_EQ(box.text(), QStringLiteral("12.3"));
  box.insert(QStringLiteral("."));
  EXPECT_EQ(box.text(), QStringLiteral("12.3"));
  box.selectAll();
  // A refused insert must also leave the selected text in place, though an accepted one would have
  // replaced it.
  box.insert(QStringLiteral("-5"));
  EXPECT_EQ(box.text(), QStringLiteral("12.3"));  // no minus in a box from 0

  NumberBox whole;
  whole.SetFormat(QStringLiteral("##0"));
  // A minimum below zero is what lets the minus in. The point is still refused, since "##0" has no
  // decimals.
  whole.SetMinValue(-999);
  whole.insert(QStringLiteral("-"));
  whole.insert(QStringLiteral("7"));
  whole.insert(QStringLiteral("."));
  EXPECT_EQ(whole.text(), QStringLiteral("-7"));
  EXPECT_EQ(whole.Value(), -7.0);
}

// What an input method gives, character by character as keys or as one
// commit, is read as the ASCII number and shown so.
TEST(NumberBox, FullWidthDigitsPointAndMinusReadAsTheirAsciiForms) {
  struct Case {
    const char* typed;
    const char* format;
    double min;
    double value;
    // The text is already ASCII before the edit ends, but has no format yet: "２" shows as "2" and
    // becomes "2.00" on leaving. A typed grouping comma stays in the text and is left out of the
    // number, so "1,250" reads as 1250.
    const char* whileTyping;
    const char* after;
  } cases[] = {
      {"２", "0.00", 0, 2, "2", "2.00"},
      {"３．５", "##0.0", 0, 3.5, "3.5", "3.5"},
      {"１５", "##0.0", 0, 15, "15", "15.0"},
      {"－２．２５", "##0.00", -99, -2.25, "-2.25", "-2.25"},
      {"１，２５０", "#,##0", 0, 1250, "1,250", "1,250"},
      {"３。５", "##0.0", 0, 3.5, "3.5", "3.5"},
  };
  // Both ways of delivery must give the same result: one commit holding the whole text, or a key
  // event for each character.
  for (bool asCommit : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + (asCommit ? " committed" : " as keys"));
      NumberBox box;
      box.SetFormat(QString::fromUtf8(c.format));
      box.SetMinValue(c.min);
      box.SetMaxValue(9999);
      const QString typed = QString::fromUtf8(c.typed);
      if (asCommit) {
        QInputMethodEvent e;
        e.setCommitString(typed);
        QApplication::sendEvent(&box, &e);
      } else {
        for (QChar ch : typed) {
          // The key code is 0, so the box has just the event's text to go by.
          QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
          QApplication::sendEvent(&box, &press);
        }
      }
      EXPECT_EQ(box.Text().toStdString(), c.whileTyping);
      ASSERT_TRUE(box.Value());
      EXPECT_DOUBLE_EQ(*box.Value(), c.value);
      ASSERT_TRUE(box.LeaveFocus());
      EXPECT_EQ(box.Text().toStdString(), c.after);
      EXPECT_DOUBLE_EQ(*box.Value(), c.value);
    }
  }
}

namespace {
// A box of one decimal from 0 to max, holding 30.
void HoldThirty(NumberBox& box, double max) {
  // Format and range go in before the value, so that 30 is judged by them. It lies within both
  // maxima used below and is the value a refused entry must leave.
  box.SetFormat(QStringLiteral("#0.0"));
  box.SetMinValue(0);
  box.SetMaxValue(max);
  box.SetValue(30.0);
}
}  // namespace

// A comma that does not group thousands is refused when the edit ends: the
// box keeps its value and says so, instead of reading "2,5" as 25.
TEST(NumberBox, CommasOutsideThousandsGroupsAreRefused) {
  const struct {
    // Three digits must follow a comma: "1,500" reads as 1500, while "1,50" and "1234,5" are
    // refused. The full-width "１，５" is held to the same rule.
    const char* typed;
    bool accepted;
    double value;
  } cases[] = {{"2,5", false, 30.0}, {"1,50", false, 30.0}, {"1234,5", false, 30.0}, {"１，５", false, 30.0},
               {"1,500", true, 1500.0}, {"12,345.5", true, 12345.5}, {"25", true, 25.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    forms::testing::ScriptSession s;
    NumberBox box;
    HoldThirty(box, 99999);
    // The answer has to be queued first, because the message box opens inside UserEnter. Accepted
    // entries queue none and must show none.
    if (!c.accepted) forms::testing::ScriptMsgBox({forms::vbOK});
    EXPECT_EQ(box.UserEnter(QString::fromUtf8(c.typed)), c.accepted);
    EXPECT_EQ(box.Value(), c.value);
    if (!c.accepted) {
      ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
      EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text.toStdString(), "数値以外の文字が入力されました。\n数値を入力してください。");
    } else {
      EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
    }
    // An empty result means that the queued answer was used up.
    EXPECT_EQ(s.Unused(), QString());
  }
}

// A commit of the input method the box cannot read is said at once, with
// the box's range message where it has one, and the box keeps its value.
TEST(NumberBox, InputMethodTextItCannotReadGetsTheMessageAtOnce) {
  struct Case {
    const char* committed;
    // An empty name leaves the range message unset, and the box then falls back to the general
    // message about text that is not a number.
    const char* rangeItem;
    const char* message;
  } cases[] = {
      {"角度", "アンカー傾角", "アンカー傾角に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 90.0"},
      {"１．２．３", "アンカー傾角", "アンカー傾角に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 90.0"},
      {"ａｂｃ", "", "数値以外の文字が入力されました。\n数値を入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.committed);
    forms::testing::ScriptSession s;
    NumberBox box;
    HoldThirty(box, 90);
    if (*c.rangeItem) box.SetRangeMessage(QString::fromUtf8(c.rangeItem));
    forms::testing::ScriptMsgBox({forms::vbOK});
    QInputMethodEvent e;
    e.setCommitString(QString::fromUtf8(c.committed));
    // The message is already recorded when sendEvent returns, without the box being left. Its
    // limits are written with the box's decimals, so 0 and 90 appear as 0.0 and 90.0.
    QApplication::sendEvent(&box, &e);
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text.toStdString(), c.message);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(box.Value(), 30.0);
    EXPECT_EQ(s.Unused(), QString());
  }
}

#ifdef KV_HAVE_QTTEST
// Keys typed into a focused box of a window whose Change handler writes the
// value back and refreshes (as the calculation windows do): the text is what
// was typed until the edit ends, then it takes the box's format.
TEST(NumberBox, RealKeysTypeWhatIsTypedAndTheFormatAppliesWhenTheEditEnds) {
  struct Case {
    const char* what;
    const char* format;
    double min, max;
    std::optional<double> before;  // the box's value when the user comes
    bool deleteFirst;              // Delete before typing
    bool asSingle;                 // the window keeps the value in a Single
    const char* keys;
    const char* whileTyping;
    std::optional<double> value;  // the value once typed
    const char* after;            // the text after the edit
    bool byReturn;                // the edit ends with Return, else Tab
  } cases[] = {
      {"decimals, empty", "##0.0", 0, 999.9, std::nullopt, false, false, "28", "28", 28.0, "28.0", false},
      {"decimals, typed decimals", "##0.0", 0, 999.9, std::nullopt, false, false, "2.5", "2.5", 2.5, "2.5", true},
      {"integer, empty", "###0", 0, 9999, std::nullopt, false, false, "1800", "1800", 1800.0, "1800", false},
      {"signed", "##0.0", -999.9, 999.9, std::nullopt, false, false, "-12.5", "-12.5", -12.5, "-12.5", true},
      {"range, limited when it ends", "##0.0", 0, 99.9, std::nullopt, false, false, "250", "250", 99.9, "99.9",
       false},
      {"filled, all selected", "##0.0", 0, 999.9, 12.5, false, false, "7", "7", 7.0, "7.0", false},
      {"filled, Delete then typing", "##0.0", 0, 999.9, 12.5, true, false, "36", "36", 36.0, "36.0", true},
      {"no format, kept in a Single", "", 0, 9999, std::nullopt, false, true, "2.3", "2.3", 2.3, "2.3", false},
      {"three decimals, Single", "0.000", 0, 9.999, std::nullopt, false, true, "0.25", "0.25", 0.25, "0.250",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    auto* box = new NumberBox(&w, QStringLiteral("imnBox"));
    auto* next = new NumberBox(&w, QStringLiteral("imnNext"));
    next->move(0, 40);
    box->SetFormat(QString::fromUtf8(c.format));
    if (*c.format) box->SetDisplayFormat(QString::fromUtf8(c.format) + QStringLiteral(";;"));
    box->SetMinValue(c.min);
    box->SetMaxValue(c.max);
    // Set before the Change handler is connected, so the handler first runs for the user's own
    // keys.
    box->SetValue(c.before);
    if (c.deleteFirst) box->SetClearOnDelete(true);
    float kept = 0;
    // Writing the value back must not format the text during the edit: were "2" turned into "2.0"
    // after the first key, the rest of "2.5" would land in the wrong text. The nested calls end
    // because setting an unchanged value does not fire Change.
    QObject::connect(box, &NumberBox::Change, [&] {
      kept = static_cast<float>(box->ValueOr(0));
      // As a Single, 2.3 comes back as about 2.29999995. The text must still read "2.3", and the
      // value checks allow 1e-6 for the difference.
      box->SetValue(c.asSingle ? std::optional<double>(kept) : box->Value());
    });
    w.show();
    QApplication::setActiveWindow(&w);
    // Without an active window the focus checks mean nothing. The skip leaves the whole test, not
    // just this case.
    if (!QTest::qWaitForWindowActive(&w)) GTEST_SKIP() << "no active window on this platform";
    // Arriving as if by Tab selects the old text, so the first key replaces it: typing 7 over 12.5
    // gives 7.
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    if (c.deleteFirst) QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(c.keys));
    EXPECT_EQ(box->Text().toStdString(), c.whileTyping);
    ASSERT_TRUE(box->Value());
    EXPECT_NEAR(*box->Value(), *c.value, 1e-6);
    // Return ends the edit and applies the format but keeps the focus, whereas Tab does the same
    // and moves on to the next box.
    if (c.byReturn) {
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_TRUE(box->hasFocus());
    } else {
      QTest::keyClick(box, Qt::Key_Tab);
      EXPECT_TRUE(next->hasFocus());
    }
    EXPECT_EQ(box->Text().toStdString(), c.after);
    EXPECT_NEAR(*box->Value(), *c.value, 1e-6);
  }
}

// A box that refuses values outside its range keeps its message when the
// edit ends, by Tab or by Return, and puts back the value it had.
TEST(NumberBox, RealKeysOutsideTheRangeGiveTheRangeMessageWhenTheEditEnds) {
  for (bool byReturn : {false, true}) {
    SCOPED_TRACE(byReturn ? "Return" : "Tab");
    forms::testing::ScriptSession s;
    QWidget w;
    auto* box = new NumberBox(&w, QStringLiteral("imnBox"));
    auto* next = new NumberBox(&w, QStringLiteral("imnNext"));
    next->move(0, 40);
    box->SetFormat(QStringLiteral("##0.0"));
    box->SetDisplayFormat(QStringLiteral("##0.0;;"));
    box->SetMinValue(0);
    box->SetMaxValue(99.9);
    // With a range message set, a value outside the range is refused when the edit ends. Without
    // one it would be limited, and 150 would become 99.9.
    box->SetRangeMessage(QStringLiteral("プレート厚"));
    box->SetValue(12.0);
    QObject::connect(box, &NumberBox::Change, [&] { box->SetValue(box->Value()); });
    w.show();
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) GTEST_SKIP() << "no active window on this platform";
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, QStringLiteral("150"));
    EXPECT_EQ(box->Text(), QStringLiteral("150"));
    // Queued after the typing, since the keys alone must not raise a message even though 150 is
    // already out of range.
    forms::testing::ScriptMsgBox({forms::vbOK});
    QTest::keyClick(box, byReturn ? Qt::Key_Return : Qt::Key_Tab);
    QApplication::processEvents();
    // Exactly one message: the refused Tab or Return must not report the same entry twice.
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
              QStringLiteral("プレート厚に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 99.9"));
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QStringLiteral("入力エラー"));
    EXPECT_EQ(box->Value(), 12.0);
    EXPECT_EQ(box->Text(), QStringLiteral("12.0"));
    // Tab must not get away either: after the refusal the focus is still on the box, which shows
    // its old 12.0 again.
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(s.Unused(), QString());
  }
}
#endif
