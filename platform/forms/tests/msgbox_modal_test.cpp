#include <gtest/gtest.h>
#ifdef KV_HAVE_QTTEST
#include <QtTest/QTest>
#endif

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <stdexcept>

#include "platform/msgbox/MsgBox.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"

namespace ft = forms::testing;

namespace {
struct Reset {
  Reset() {
    ft::ResetMsgBox();
    ft::ResetModal();
    forms::SetAppTitle(QStringLiteral("KORVEL"));
  }
  ~Reset() {
    ft::ResetMsgBox();
    ft::ResetModal();
  }
};

// A dialog of the usual shape: a value box, OK and Cancel.
class SampleDialog : public forms::ModalDialog {
 public:
  SampleDialog() {
    setObjectName(QStringLiteral("frmSample"));
    setWindowTitle(QStringLiteral("サンプル"));
    auto* lay = new QVBoxLayout(this);
    imNum1 = new forms::NumberBox(this, QStringLiteral("imNum1"));
    OKButton = new forms::CommandButton(QStringLiteral("OK"), this, QStringLiteral("OKButton"));
    CancelButton =
        new forms::CommandButton(QStringLiteral("キャンセル"), this, QStringLiteral("CancelButton"));
    lay->addWidget(imNum1);
    lay->addWidget(OKButton);
    lay->addWidget(CancelButton);
    connect(OKButton, &QPushButton::clicked, this, [this] {
      if (imNum1->IsNull()) {
        forms::MsgBox(QStringLiteral("値が未入力です。"), forms::vbExclamation);
        return;
      }
      value = *imNum1->Value();
      accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
  }
  // ShowForm of such a window: works on a copy, writes back on OK.
  int16_t ShowForm(double& v) {
    imNum1->SetValue(v);
    const int16_t r = ShowModal();
    if (r) v = value;
    return r;
  }
  forms::NumberBox* imNum1;
  forms::CommandButton* OKButton;
  forms::CommandButton* CancelButton;
  double value = 0;
};
}  // namespace

TEST(FormsMsgBox, ScriptedAnswersAreReturnedAndTheBoxesRecorded) {
  Reset r;
  ft::ScriptMsgBox({forms::vbNo, 0, forms::vbCancel});
  EXPECT_EQ(forms::MsgBox(QStringLiteral("終了します。よろしいですか？"),
                          forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2),
            forms::vbNo);
  // 0 takes the default button: the second of Yes/No/Cancel is No.
  EXPECT_EQ(forms::MsgBox(QStringLiteral("一行目\r二行目\r\n三行目"),
                          forms::vbYesNoCancel | forms::vbDefaultButton2, QStringLiteral("入力条件エラー")),
            forms::vbNo);
  EXPECT_EQ(forms::MsgBox(std::string("保存しますか"), forms::vbOKCancel | forms::vbInformation),
            forms::vbCancel);
  const auto& shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, QStringLiteral("KORVEL"));
  EXPECT_EQ(shown[0].buttons, forms::vbYesNo);
  EXPECT_EQ(shown[0].icon, forms::vbQuestion);
  EXPECT_EQ(shown[0].defaultButton, 2);
  EXPECT_EQ(shown[1].title, QStringLiteral("入力条件エラー"));
  EXPECT_EQ(shown[1].text, QStringLiteral("一行目\n二行目\n三行目"));
  EXPECT_EQ(shown[2].icon, forms::vbInformation);
  EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
}

TEST(FormsMsgBox, ReturnValuesOfEveryButtonSet) {
  Reset r;
  struct Case {
    int style;
    int answer;
  } cases[] = {{forms::vbOKOnly, 1},           {forms::vbOKCancel, 2},         {forms::vbAbortRetryIgnore, 3},
               {forms::vbAbortRetryIgnore, 4}, {forms::vbAbortRetryIgnore, 5}, {forms::vbYesNo, 6},
               {forms::vbYesNoCancel, 7},      {forms::vbRetryCancel, 4}};
  for (const Case& c : cases) {
    ft::ScriptMsgBox({c.answer});
    EXPECT_EQ(forms::MsgBox(QStringLiteral("x"), c.style), c.answer);
  }
}

TEST(FormsMsgBox, UnscriptedOrWrongAnswersFailInsteadOfBlocking) {
  Reset r;
  EXPECT_THROW(forms::MsgBox(QStringLiteral("誰も答えない")), std::logic_error);
  ft::ScriptMsgBox({forms::vbYes});
  EXPECT_THROW(forms::MsgBox(QStringLiteral("OKだけ"), forms::vbOKOnly), std::logic_error);
  ft::ScriptMsgBox({});
  EXPECT_THROW(forms::MsgBox(QStringLiteral("答えが尽きた")), std::logic_error);
}

TEST(ModalDialog, ShowFormReturnsTrueAfterOkAndFalseAfterTheCloseBox) {
  Reset r;
  double v = 1.5;
  {
    SampleDialog dlg;
    ft::OnNextModal([](QWidget* w) {
      ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNum1"))->UserEnter(QStringLiteral("2.75"));
      ft::Click(w, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(dlg.ShowForm(v), -1);
    EXPECT_EQ(v, 2.75);
  }
  {
    SampleDialog dlg;
    ft::OnNextModal([](QWidget* w) {
      ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNum1"))->UserEnter(QStringLiteral("9"));
      ft::CloseBox(w);
    });
    EXPECT_EQ(dlg.ShowForm(v), 0);
    EXPECT_EQ(v, 2.75);  // unchanged
  }
  {
    SampleDialog dlg;
    ft::OnNextModal([](QWidget* w) { ft::Click(w, QStringLiteral("CancelButton")); });
    EXPECT_EQ(dlg.ShowForm(v), 0);
  }
  EXPECT_EQ(ft::ModalsShown(), 3);
}

TEST(ModalDialog, AHookCanAnswerTheWindowsOwnMessageBox) {
  Reset r;
  SampleDialog dlg;
  double v = 0;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* box = ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNum1"));
    box->UserEnter(QString());
    ft::Click(w, QStringLiteral("OKButton"));  // refused with a message; stays open
    EXPECT_TRUE(w->isVisible());
    box->UserEnter(QStringLiteral("4"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(dlg.ShowForm(v), -1);
  EXPECT_EQ(v, 4.0);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("値が未入力です。"));
}

TEST(ModalDialog, ARefusedValidateSwallowsTheClick) {
  Reset r;
  SampleDialog dlg;
  QObject::connect(dlg.imNum1, &forms::NumberBox::Validate,
                   [&](bool& cancel) { cancel = dlg.imNum1->ValueOr(0) > 10; });
  double v = 50;
  ft::OnNextModal([&](QWidget* w) {
    dlg.imNum1->setFocus();
    ft::Click(w, QStringLiteral("OKButton"));
    EXPECT_TRUE(w->isVisible()) << "OK acted although the box refused its value";
    dlg.imNum1->SetValue(5);
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(dlg.ShowForm(v), -1);
  EXPECT_EQ(v, 5.0);
}

TEST(ModalDialog, HeadlessWithoutAHookOrWithAWindowLeftOpenFails) {
  Reset r;
  SampleDialog a;
  EXPECT_THROW(a.ShowModal(), std::logic_error);
  SampleDialog b;
  ft::OnNextModal([](QWidget*) {});
  EXPECT_THROW(b.ShowModal(), std::logic_error);
  EXPECT_FALSE(b.isVisible());
}

TEST(StepWindow, CloseCodeIsTheLastOneSet) {
  Reset r;
  forms::StepWindow w;
  auto* go = new QPushButton(QStringLiteral("計算"), &w);
  go->setObjectName(QStringLiteral("cmdButton2"));
  QObject::connect(go, &QPushButton::clicked, &w, [&] { w.CloseWith(2); });
  w.SetCloseCode(0);
  ft::OnNextModal([](QWidget* win) { ft::Click(win, QStringLiteral("cmdButton2")); });
  EXPECT_EQ(w.ShowModal(), 2);
  w.SetCloseCode(0);
  ft::OnNextModal([](QWidget* win) { ft::CloseBox(win); });
  EXPECT_EQ(w.ShowModal(), 0);
}

TEST(ModalDialog, NestedModalWindowsTakeTheHooksInOrder) {
  Reset r;
  SampleDialog outer;
  auto* open = new QPushButton(QStringLiteral("参考値"), &outer);
  open->setObjectName(QStringLiteral("CmdFai"));
  int16_t innerResult = 99;
  QObject::connect(open, &QPushButton::clicked, &outer, [&] {
    SampleDialog inner;
    double x = 90;
    innerResult = inner.ShowForm(x);
    outer.imNum1->SetValue(x);
  });
  ft::OnNextModal([](QWidget* w) {
    ft::Click(w, QStringLiteral("CmdFai"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  ft::OnNextModal([](QWidget* w) {
    ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNum1"))->UserEnter(QStringLiteral("115"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  double v = 0;
  EXPECT_EQ(outer.ShowForm(v), -1);
  EXPECT_EQ(innerResult, -1);
  EXPECT_EQ(v, 115.0);
}

TEST(ModalDialog, CentringOnTheOwnerRectangleInTwips) {
  int32_t top = -300;
  const forms::TwipPoint p = forms::CenterOnOwnerTwips(9030, 6630, 1000, top, 9000, 12000);
  EXPECT_EQ(p.left, 2485);
  EXPECT_EQ(p.top, 1185);
  EXPECT_EQ(top, 0);
  // A window taller than its owner stays at the owner's top.
  int32_t top2 = 500;
  EXPECT_EQ(forms::CenterOnOwnerTwips(1000, 9000, 0, top2, 2000, 3000).top, 500);
  // Half twips round to even: (1001 - 0) / 2 = 500.5 -> 500; (1003) / 2 = 501.5 -> 502.
  int32_t t0 = 0;
  EXPECT_EQ(forms::CenterOnOwnerTwips(0, 0, 0, t0, 1001, 0).top, 500);
  EXPECT_EQ(forms::CenterOnOwnerTwips(0, 0, 0, t0, 1003, 0).top, 502);
}

TEST(CommandButton, AMouseClickAfterARefusedValidateDoesNotAct) {
  QWidget w;
  auto* lay = new QVBoxLayout(&w);
  auto* box = new forms::NumberBox(&w, QStringLiteral("imNum1"));
  auto* ok = new forms::CommandButton(QStringLiteral("OK"), &w, QStringLiteral("OKButton"));
  lay->addWidget(box);
  lay->addWidget(ok);
  bool refuse = true;
  QObject::connect(box, &forms::NumberBox::Validate, [&](bool& cancel) { cancel = refuse; });
  int clicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  w.show();
  QApplication::setActiveWindow(&w);
  box->setFocus();
  QApplication::processEvents();
  if (!box->hasFocus()) GTEST_SKIP() << "no focus on this platform";
  auto clickOk = [&] {
    const QPointF at(ok->width() / 2.0, ok->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(ok, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, ok->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(ok, &release);
    QApplication::processEvents();
  };
  clickOk();
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(box->hasFocus());  // the focus went back to the box
  refuse = false;
  clickOk();
  EXPECT_EQ(clicks, 1);
}

#ifdef KV_HAVE_QTTEST
TEST(CommandButton, AUsersClickMovesTheFocusOnlyWhenTheBoxAcceptsItsValue) {
  QWidget w;
  auto* lay = new QVBoxLayout(&w);
  auto* box = new forms::NumberBox(&w, QStringLiteral("imNum1"));
  auto* ok = new forms::CommandButton(QStringLiteral("OK"), &w, QStringLiteral("OKButton"));
  lay->addWidget(box);
  lay->addWidget(ok);
  bool refuse = true;
  int validates = 0;
  QObject::connect(box, &forms::NumberBox::Validate, [&](bool& cancel) {
    ++validates;
    cancel = refuse;
  });
  int clicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++clicks; });
  w.show();
  QApplication::setActiveWindow(&w);
  if (!QTest::qWaitForWindowActive(&w)) GTEST_SKIP() << "no active window on this platform";
  box->setFocus();
  QApplication::processEvents();
  int gotFocus = 0, lostFocus = 0;
  QObject::connect(box, &forms::NumberBox::GotFocus, [&] { ++gotFocus; });
  QObject::connect(box, &forms::NumberBox::LostFocus, [&] { ++lostFocus; });
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(validates, 1);
  EXPECT_TRUE(box->hasFocus());
  // The focus never left as far as the window's handlers can tell.
  EXPECT_EQ(gotFocus, 0);
  EXPECT_EQ(lostFocus, 0);
  refuse = false;
  QTest::mouseClick(ok, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(validates, 2);
  EXPECT_TRUE(ok->hasFocus());
  EXPECT_EQ(lostFocus, 1);
}
#endif

TEST(CommandButton, EnterPressesTheFocusedButtonElseTheWindowsDefault) {
  // A button with the focus takes Enter itself; from a box Enter goes to the
  // default button, and without one it presses nothing.
  for (const bool withDefault : {true, false}) {
    SCOPED_TRACE(withDefault ? "with a default button" : "without a default button");
    QDialog w;
    auto* lay = new QVBoxLayout(&w);
    auto* box = new forms::NumberBox(&w, QStringLiteral("imNum1"));
    auto* ok = new forms::CommandButton(QStringLiteral("OK"), &w, QStringLiteral("OKButton"));
    auto* cancel = new forms::CommandButton(QStringLiteral("キャンセル"), &w, QStringLiteral("CancelButton"));
    lay->addWidget(box);
    lay->addWidget(ok);
    lay->addWidget(cancel);
    ok->setDefault(withDefault);
    int oks = 0, cancels = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    auto enterOn = [](QWidget* target) {
      target->setFocus();
      QApplication::processEvents();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      QApplication::processEvents();
    };
    enterOn(cancel);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    enterOn(box);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, withDefault ? 1 : 0);
    const int oksBefore = oks;
    enterOn(ok);
    EXPECT_EQ(oks, oksBefore + 1);
    EXPECT_EQ(cancels, 1);
    cancel->setEnabled(false);
    enterOn(cancel);
    EXPECT_EQ(cancels, 1);
  }
}

TEST(FormsMsgBox, BoxesOfWindowlessCodeAreShownAndScriptedTheSameWay) {
  Reset r;
  forms::RouteCoreMessageBoxes();
  ft::ScriptMsgBox({forms::vbYes});
  EXPECT_EQ(msgbox::Show("上書きしますか？", msgbox::vbYesNo | msgbox::vbQuestion, "確認"), msgbox::vbYes);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("確認"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("上書きしますか？"));
  msgbox::SetHandler({});
}

namespace {
class BusyDialog : public forms::ModalDialog {
 public:
  bool busy = true;

 protected:
  bool QueryClose() override { return !busy; }
};
}  // namespace

TEST(ModalDialog, QueryCloseCanRefuseTheCloseBox) {
  Reset r;
  BusyDialog d;
  ft::OnNextModal([&](QWidget* w) {
    ft::CloseBox(w);
    EXPECT_TRUE(w->isVisible());  // refused while busy
    d.busy = false;
    ft::CloseBox(w);
  });
  EXPECT_EQ(d.ShowModal(), 0);
}

TEST(FormsMsgBox, TheShownBoxHasTheButtonsDefaultAndEscapeOfItsStyle) {
  forms::SetAppTitle(QStringLiteral("KORVEL"));
  struct Case {
    int style;
    std::vector<int> codes;
    int defaultCode;
    int escapeCode;  // 0: none
  } cases[] = {
      {forms::vbOKOnly, {1}, 1, 1},
      {forms::vbOKCancel | forms::vbDefaultButton2, {1, 2}, 2, 2},
      {forms::vbYesNo | forms::vbDefaultButton2, {6, 7}, 7, 0},
      {forms::vbYesNoCancel | forms::vbDefaultButton3, {6, 7, 2}, 2, 2},
      {forms::vbAbortRetryIgnore, {3, 4, 5}, 3, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<QMessageBox> box(forms::MakeMessageBox(QStringLiteral("a\rb"), c.style));
    std::vector<int> codes;
    for (QAbstractButton* b : box->buttons()) codes.push_back(b->property("vbResult").toInt());
    std::sort(codes.begin(), codes.end());
    std::vector<int> want = c.codes;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(codes, want) << c.style;
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->property("vbResult").toInt(), c.defaultCode) << c.style;
    const int esc = box->escapeButton() ? box->escapeButton()->property("vbResult").toInt() : 0;
    EXPECT_EQ(esc, c.escapeCode) << c.style;
    EXPECT_EQ(box->text(), QStringLiteral("a\nb"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("KORVEL"));
  }
}

// Escape and the close box give the answer of the box's Cancel (OK on a box
// with OK alone); a box without either, such as Yes/No, stays until a button
// is pressed.
TEST(FormsMsgBox, EscapeAndTheCloseBoxAnswerOnlyWhereTheBoxHasACancel) {
  struct Case {
    int style;
    int answer;  // 0: the box stays open
  } cases[] = {
      {forms::vbOKOnly, forms::vbOK},
      {forms::vbOKCancel, forms::vbCancel},
      {forms::vbYesNo | forms::vbDefaultButton2, 0},
      {forms::vbYesNo | forms::vbExclamation, 0},
      {forms::vbYesNoCancel, forms::vbCancel},
      {forms::vbRetryCancel, forms::vbCancel},
      {forms::vbAbortRetryIgnore, 0},
  };
  for (const Case& c : cases) {
    for (const bool byKey : {true, false}) {
      std::unique_ptr<QMessageBox> box(forms::MakeMessageBox(QStringLiteral("a"), c.style));
      box->show();
      if (byKey) {
        // The key goes where the user's would: to the button that has the focus.
        QTest::keyClick(box->defaultButton(), Qt::Key_Escape);
      } else {
        box->close();
      }
      QApplication::processEvents();
      const int answer = box->clickedButton() ? box->clickedButton()->property("vbResult").toInt() : 0;
      EXPECT_EQ(answer, c.answer) << c.style << (byKey ? " Escape" : " close box");
      EXPECT_EQ(box->isVisible(), c.answer == 0) << c.style << (byKey ? " Escape" : " close box");
    }
  }
}

TEST(ScriptSession, ReportsWhatWasScriptedButNeverShown) {
  ft::ScriptSession s;
  EXPECT_EQ(s.Unused(), QString());
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget*) {});
  forms::MsgBox(QStringLiteral("一つだけ"));
  EXPECT_EQ(s.Unused(), QStringLiteral("1 message box answers, 1 modal window hooks"));
}

// A box belongs to the window that asks: one asked without an owner, by the
// window-less code or by the main window behind a modal window goes over the
// modal window the user works in, not over the main window.
TEST(FormsMsgBox, ABoxGoesOverTheModalWindowThatAsks) {
  Reset r;
  forms::RouteCoreMessageBoxes();
  QWidget main;
  main.setWindowTitle(QStringLiteral("KORVEL"));
  main.show();
  forms::SetDefaultOwner(&main);
  SampleDialog calc;  // a calculation window over the main window
  ft::OnNextModal([&](QWidget* w) {
    ft::ScriptMsgBox({0, 0, 0, 0});
    forms::MsgBox(QStringLiteral("プレート幅を入力してください"), forms::vbExclamation, QStringLiteral("入力条件エラー"));
    msgbox::Show("枠形状を入力してください", msgbox::vbExclamation, "入力条件エラー");
    forms::MsgBox(QStringLiteral("設定しなおしてください。"), forms::vbExclamation, QString(), &main);
    forms::MsgBox(QStringLiteral("値が未入力です。"), forms::vbExclamation, QString(), calc.imNum1);
    ft::CloseBox(w);
  });
  calc.ShowModal();
  const auto& shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 4u);
  for (const auto& box : shown) EXPECT_EQ(box.owner.data(), &calc) << box.text.toStdString();
  // Without a modal window the box goes over the window that asks, or the main window.
  ft::ResetMsgBox();
  ft::ScriptMsgBox({0, 0});
  QWidget other;
  other.show();
  forms::MsgBox(QStringLiteral("a"), forms::vbOKOnly, QString(), &other);
  forms::MsgBox(QStringLiteral("b"), forms::vbOKOnly, QString(), &main);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].owner.data(), &other);
  EXPECT_EQ(ft::ShownMsgBoxes()[1].owner.data(), &main);
  forms::SetDefaultOwner(nullptr);
  msgbox::SetHandler({});
}
