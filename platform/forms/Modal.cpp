/*
 * Runs dialogs modally and lets tests drive them. ExecModal counts each show, then either just
 * runs the dialog's event loop or first takes the oldest queued hook and arranges for it to run
 * inside that loop. The ShowModal methods build on it and turn the outcome into the value their
 * callers expect, while FormDialog leads both Escape and the close box to QueryClose. The hooks
 * and the count live in one static state that lasts until ResetModal empties it.
 */
#include "platform/forms/Modal.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "platform/forms/InputBoxes.h"

namespace forms {

namespace {
struct ModalState {
  std::deque<testing::ModalHook> hooks;
  int shown = 0;
};
ModalState& CurrentModalState() {
  static ModalState s;
  return s;
}

QString Describe(QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
  return QStringLiteral("%1 \"%2\"").arg(name, w->windowTitle());
}
}  // namespace

bool IsHeadless() {
  const QString p = QGuiApplication::platformName();
  return p == u"offscreen" || p == u"minimal";
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int ExecModal(QDialog* dialog) {
  ModalState& st = CurrentModalState();
  ++st.shown;
  if (st.hooks.empty()) {
    if (IsHeadless())
      testing::FailUnscripted(
          QStringLiteral("modal window %1 shown without a test hook").arg(Describe(dialog)));
    return dialog->exec();
  }
  // The hook leaves the queue before the loop starts, so if it opens another modal window, that
  // one takes the next hook and not this one again.
  testing::ModalHook hook = std::move(st.hooks.front());
  st.hooks.pop_front();
  QPointer<QDialog> guard(dialog);
  bool leftOpen = false;
  // A zero timer fires from the event loop that exec() starts below, so the hook finds the dialog
  // already shown.
  QTimer::singleShot(0, dialog, [guard, hook, &leftOpen] {
    if (!guard) return;
    hook(guard.data());
    // The hook may have deleted the dialog, so the guard is tested again. Rejecting ends the loop
    // and lets the failure be reported after exec() returns.
    if (guard && guard->isVisible()) {
      leftOpen = true;
      guard->reject();
    }
  });
  // Described before the show, since the dialog may no longer exist once its hook has run.
  const QString what = Describe(dialog);
  const int r = dialog->exec();
  if (leftOpen)
    testing::FailUnscripted(QStringLiteral("modal window %1 was left open by its test hook").arg(what));
  return r;
}

TwipPoint CenterOnOwnerTwips(int32_t widthTw, int32_t heightTw, int32_t ownerLeft, int32_t& ownerTop,
                             int32_t ownerHeight, int32_t ownerWidth) {
  TwipPoint p;
  // An owner 10000 wide at left 500 puts a window 4000 wide at 6000 / 2 + 500 = 3500.
  p.left = (ownerWidth - widthTw) / 2 + ownerLeft;
  // Must come before the top is worked out, which uses the corrected value.
  if (ownerTop < 0) ownerTop = 0;
  const double t = std::nearbyint((static_cast<double>(ownerHeight) - heightTw) / 2.0 + ownerTop);
  // With owner height 2000, window height 5000 and ownerTop 300, t is -1200, so the window goes to
  // 300.
  p.top = t < 0 ? ownerTop : static_cast<int32_t>(t);
  return p;
}

// -------------------------------------------------------------- FormDialog

void FormDialog::SetFixedDialogStyle() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setSizeGripEnabled(false);
  fixedStyle_ = true;
}

void FormDialog::FixSize() {
  // A fixed border: the window manager offers no resizing when the smallest
  // and the largest size are the same.
  if (fixedStyle_ && minimumSize() != maximumSize()) {
    if (layout()) {
      // The layout then holds the dialog at its size hint; activate() applies this at once, before
      // the window appears.
      layout()->setSizeConstraint(QLayout::SetFixedSize);
      layout()->activate();
    } else {
      setFixedSize(size());
    }
  }
}

void FormDialog::showEvent(QShowEvent* e) {
  FixSize();
  QDialog::showEvent(e);
}

void FormDialog::closeEvent(QCloseEvent* e) {
  if (!QueryClose()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void FormDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // QDialog would reject on Escape without asking; close() goes through closeEvent and so
    // through QueryClose.
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

int16_t ModalDialog::ShowModal() { return ExecModal(this) == QDialog::Accepted ? -1 : 0; }

uint8_t StepWindow::ShowModal() {
  // The dialog result is not used. With code 3 set before the show, the close box returns 3, while
  // CloseWith(5) returns 5.
  ExecModal(this);
  return closeCode_;
}

void StepWindow::CloseWith(uint8_t code) {
  closeCode_ = code;
  done(QDialog::Accepted);
}

// ----------------------------------------------------------------- testing

namespace testing {

void OnNextModal(ModalHook hook) { CurrentModalState().hooks.push_back(std::move(hook)); }

void ResetModal() {
  CurrentModalState().hooks.clear();
  CurrentModalState().shown = 0;
}

size_t PendingModalHooks() { return CurrentModalState().hooks.size(); }
int ModalsShown() { return CurrentModalState().shown; }

void FailUnscripted(const QString& what) {
  const QByteArray msg = what.toUtf8();
  // Outside any event loop the test body can take an exception; inside one
  // an exception cannot cross Qt safely, so the run ends here, loudly.
  if (QThread::currentThread()->loopLevel() == 0) throw std::logic_error(msg.toStdString());
  std::fprintf(stderr, "forms: %s\n", msg.constData());
  std::fflush(stderr);
  std::abort();
}

QWidget* Child(QWidget* window, const QString& name) {
  if (!window) FailUnscripted(QStringLiteral("no window to look for %1 in").arg(name));
  if (window->objectName() == name) return window;
  QWidget* w = window->findChild<QWidget*>(name);
  if (!w) FailUnscripted(QStringLiteral("window %1 has no control %2").arg(Describe(window), name));
  return w;
}

void Click(QAbstractButton* button) {
  QWidget* focused = button->window()->focusWidget();
  // The focused box is left first, as a real click would do; if it refuses, the button is neither
  // focused nor clicked.
  if (auto* box = qobject_cast<InputBoxBase*>(focused); box && static_cast<QWidget*>(box) != button) {
    if (!box->LeaveFocus()) return;
  }
  // click() does not move the focus by itself, so it is moved here for buttons that accept it.
  if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::MouseFocusReason);
  button->click();
}

void Click(QWidget* window, const QString& buttonName) {
  Click(ChildAs<QAbstractButton>(window, buttonName));
}

// Goes through closeEvent, so a FormDialog whose QueryClose returns false stays open.
void CloseBox(QWidget* window) { window->close(); }

}  // namespace testing
}  // namespace forms
