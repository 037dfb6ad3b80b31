// Modal windows. Every modal show goes through ExecModal, so a test can act
// on the window once it is shown (forms::testing::OnNextModal) and no test
// ever blocks: a modal window shown headless without a hook is a failure.
#pragma once

#include <QtWidgets/QDialog>
#include <cstdint>
#include <functional>

class QAbstractButton;

namespace forms {

// True on the offscreen and minimal platforms (tests, rendering).
bool IsHeadless();

// Runs a dialog modally and returns QDialog's result code.
int ExecModal(QDialog* dialog);

// Processes pending events, as the original's DoEvents.
void DoEvents();

// Centres a window on an owner rectangle given in twips, as the windows'
// ShowForm do: left = (ownerWidth - width) / 2 + ownerLeft; a negative
// ownerTop becomes 0 (also in the caller's variable); top = (ownerHeight -
// height) / 2 + ownerTop rounded half to even, or ownerTop when that is
// negative. Returns the position in twips.
struct TwipPoint {
  int32_t left = 0;
  int32_t top = 0;
};
TwipPoint CenterOnOwnerTwips(int32_t widthTw, int32_t heightTw, int32_t ownerLeft, int32_t& ownerTop,
                             int32_t ownerHeight, int32_t ownerWidth);

// What the windows' dialogs share: the fixed dialog look, and a close by
// the close box or Escape that the window may refuse.
class FormDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FormDialog(QWidget* parent = nullptr) : QDialog(parent) {}
  // Fixed dialog border, no minimise or maximise box, not in the taskbar;
  // the size the window first shows with cannot be changed.
  void SetFixedDialogStyle();
  // Fixes the size the window shows with, when it has the fixed style; runs
  // before the window is shown (and is fitted to the screen).
  void FixSize();

 protected:
  void showEvent(QShowEvent* e) override;
  // Asked before the window closes by its close box or Escape; returning
  // false keeps it open (the original's QueryUnload cancel).
  virtual bool QueryClose() { return true; }
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool fixedStyle_ = false;
};

// Base of the dialogs whose ShowForm returns a 16-bit Boolean: -1 when the
// window was accepted (accept()), 0 when it was cancelled or closed by its
// close box.
class ModalDialog : public FormDialog {
  Q_OBJECT
 public:
  explicit ModalDialog(QWidget* parent = nullptr) : FormDialog(parent) {}
  int16_t ShowModal();
};

// Base of the step windows whose ShowForm returns a Byte close code. The
// code stays as the window set it last (CloseWith or SetCloseCode); closing
// by the close box keeps the code set before the show.
class StepWindow : public FormDialog {
  Q_OBJECT
 public:
  explicit StepWindow(QWidget* parent = nullptr) : FormDialog(parent) {}
  uint8_t ShowModal();
  uint8_t CloseCode() const { return closeCode_; }
  void SetCloseCode(uint8_t code) { closeCode_ = code; }
  void CloseWith(uint8_t code);

 private:
  uint8_t closeCode_ = 0;
};

namespace testing {

using ModalHook = std::function<void(QWidget* window)>;

// Queues a hook for the next modal window; it runs once the window is shown
// and should close it (click its OK, call CloseBox, ...). A window its hook
// leaves open is rejected and the test fails.
void OnNextModal(ModalHook hook);
void ResetModal();
size_t PendingModalHooks();
// Number of modal windows shown since the last reset.
int ModalsShown();

// Ends the test run with a message: something would have waited for a user.
[[noreturn]] void FailUnscripted(const QString& what);

// The named child (objectName) of a window; fails the test when missing.
QWidget* Child(QWidget* window, const QString& name);
template <class T>
T* ChildAs(QWidget* window, const QString& name) {
  T* t = qobject_cast<T*>(Child(window, name));
  if (!t) FailUnscripted(QStringLiteral("control %1 is not of the expected kind").arg(name));
  return t;
}
// Clicks a named button as a user would: the box that has the focus is
// validated first (a cancelled Validate swallows the click).
void Click(QWidget* window, const QString& buttonName);
void Click(QAbstractButton* button);
// Closes a window as its close box does.
void CloseBox(QWidget* window);

}  // namespace testing
}  // namespace forms
