/*
 * Shows message boxes described by a style number, or answers them from a test script. MsgBox
 * splits the style into button set, icon and default button; under a script it records the box and
 * returns the next queued answer without building a widget. Otherwise MakeMessageBox builds the Qt
 * box, and the result is read from a property on the clicked button. MsgBoxOwner picks the window
 * in both cases. The title, default owner, script and record share one static state.
 */
#include "platform/forms/MsgBox.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <deque>
#include <memory>

#include "platform/msgbox/MsgBox.h"
#include "platform/forms/Modal.h"

namespace forms {

namespace {
struct MsgBoxState {
  QString appTitle;
  // Becomes null by itself when the window is destroyed, so MsgBoxOwner then returns null instead
  // of a dangling pointer.
  QPointer<QWidget> owner;
  // Stays true after the last answer is used, so one box too many fails instead of waiting for a
  // user.
  bool scripted = false;
  std::deque<int> answers;
  std::vector<testing::ShownMsgBox> shown;
};
MsgBoxState& CurrentMsgBoxState() {
  static MsgBoxState s;
  return s;
}

// The buttons of a set, left to right, as result codes.
std::vector<int> ButtonsOf(int set) {
  switch (set) {
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    // Any other set gets a lone OK. The list is therefore never empty, which the default index and
    // buttons.back() rely on.
    default:
      return {vbOK};
  }
}

// Keeps Escape and the close box from a box whose set has no Cancel (Yes/No,
// Abort/Retry/Ignore): the toolkit would otherwise answer No or Abort for
// them, where such a box waits for a button.
class NoDismiss : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Close) {
      // A close event starts out accepted, so swallowing it alone would still let the window
      // close.
      e->ignore();
      return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Cancel)) return true;
    return QObject::eventFilter(watched, e);
  }
};

QString Caption(int code) {
  switch (code) {
    case vbOK:
      return QStringLiteral("OK");
    case vbCancel:
      return QStringLiteral("キャンセル");
    case vbAbort:
      return QStringLiteral("中止(&A)");
    case vbRetry:
      return QStringLiteral("再試行(&R)");
    case vbIgnore:
      return QStringLiteral("無視(&I)");
    case vbYes:
      return QStringLiteral("はい(&Y)");
    case vbNo:
      return QStringLiteral("いいえ(&N)");
    default:
      return QString();
  }
}

// The answer is not taken from the role but from vbResult, so Yes and Retry can share one role.
QMessageBox::ButtonRole RoleOf(int code) {
  switch (code) {
    case vbOK:
    case vbYes:
    case vbRetry:
      return QMessageBox::AcceptRole;
    case vbCancel:
    case vbAbort:
      return QMessageBox::RejectRole;
    case vbNo:
      return QMessageBox::NoRole;
    default:
      return QMessageBox::ActionRole;
  }
}
}  // namespace

void SetAppTitle(const QString& title) {
  CurrentMsgBoxState().appTitle = title;
  // The window-less boxes keep their own title, so both copies are set together.
  msgbox::SetAppTitle(title.toStdString());
}

QString AppTitle() {
  if (!CurrentMsgBoxState().appTitle.isEmpty()) return CurrentMsgBoxState().appTitle;
  return QCoreApplication::applicationName();
}

void SetDefaultOwner(QWidget* owner) { CurrentMsgBoxState().owner = owner; }

namespace {
// True when the widget is the window or lies inside it, also through the
// windows opened over it.
bool Within(const QWidget* w, const QWidget* window) {
  // parentWidget() also steps from a dialog to the window it was opened over, so the walk crosses
  // window borders.
  for (; w; w = w->parentWidget())
    if (w == window) return true;
  return false;
}

// True when the modal window keeps the user from this window.
bool BlockedBy(const QWidget* window, const QWidget* modal) {
  // Tested first because a window opened from the modal one stays usable even when that is
  // application modal. Otherwise a window-modal dialog blocks just the windows it was opened over.
  if (Within(window, modal)) return false;
  return modal->windowModality() == Qt::ApplicationModal || Within(modal, window);
}
}  // namespace

QWidget* MsgBoxOwner(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  // A window already closed cannot hold the box: as if none was given.
  if (owner && owner->window()->isVisible()) {
    QWidget* window = owner->window();
    // A window behind the modal one would come up over it with the box.
    return modal && BlockedBy(window, modal) ? modal : window;
  }
  if (modal) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  return CurrentMsgBoxState().owner.data();
}

QString NormaliseLineBreaks(const QString& text) {
  QString s = text;
  // The pairs go first; if single CRs were replaced first, "a\r\nb" would end up with two line
  // breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(u'\r', u'\n');
  return s;
}

int MsgBox(const QString& prompt, int style, const QString& title, QWidget* owner) {
  MsgBoxState& st = CurrentMsgBoxState();
  testing::ShownMsgBox rec;
  rec.title = title.isEmpty() ? AppTitle() : title;
  rec.text = NormaliseLineBreaks(prompt);
  rec.style = style;
  // The set is in the low three bits and the icon in the next field: style 36 gives set 4 and icon
  // 32.
  rec.buttons = style & 7;
  rec.icon = style & 112;
  rec.defaultButton = (style & vbDefaultButton3) ? 3 : (style & vbDefaultButton2) ? 2 : 1;
  const std::vector<int> buttons = ButtonsOf(rec.buttons);
  // A default beyond the last button falls on the last one: default 3 in a box of two buttons
  // gives min(3, 2) - 1 = 1.
  const int defaultIndex = std::min<int>(rec.defaultButton, static_cast<int>(buttons.size())) - 1;

  // Tested before IsHeadless, so scripted boxes also work on the offscreen platform.
  if (st.scripted) {
    if (st.answers.empty()) {
      testing::FailUnscripted(QStringLiteral("message box \"%1\" / \"%2\" shown with no scripted answer left")
                                  .arg(rec.title, rec.text));
    }
    int answer = st.answers.front();
    st.answers.pop_front();
    // Zero is replaced before the check below, which accepts just the codes of this box's buttons.
    if (answer == 0) answer = buttons[static_cast<size_t>(defaultIndex)];
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
      testing::FailUnscripted(QStringLiteral("scripted answer %1 is not a button of message box \"%2\"")
                                  .arg(answer)
                                  .arg(rec.text));
    }
    rec.answer = answer;
    rec.owner = MsgBoxOwner(owner);
    st.shown.push_back(rec);
    return answer;
  }
  if (IsHeadless()) {
    testing::FailUnscripted(QStringLiteral("message box \"%1\" / \"%2\" shown headless without a script")
                                .arg(rec.title, rec.text));
  }

  // Deletes the box on return; as a mere child it would live on until its owner is destroyed.
  std::unique_ptr<QMessageBox> box(MakeMessageBox(prompt, style, title, MsgBoxOwner(owner)));
  box->exec();
  // Without a clicked button the last one of the set counts, such as Cancel for Retry/Cancel.
  const QVariant code = box->clickedButton() ? box->clickedButton()->property("vbResult") : QVariant();
  return code.isValid() ? code.toInt() : buttons.back();
}

QMessageBox* MakeMessageBox(const QString& prompt, int style, const QString& title, QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setObjectName(QStringLiteral("MsgBox"));
  box->setWindowTitle(title.isEmpty() ? AppTitle() : title);
  box->setText(NormaliseLineBreaks(prompt));
  switch (style & 112) {
    case vbCritical:
      box->setIcon(QMessageBox::Critical);
      break;
    case vbQuestion:
      box->setIcon(QMessageBox::Question);
      break;
    case vbExclamation:
      box->setIcon(QMessageBox::Warning);
      break;
    case vbInformation:
      box->setIcon(QMessageBox::Information);
      break;
    default:
      box->setIcon(QMessageBox::NoIcon);
      break;
  }
  const std::vector<int> buttons = ButtonsOf(style & 7);
  // The same rule as in MsgBox. The two must agree, or a scripted 0 would answer with another
  // button than the one the real box has as default.
  const int defaultButton = (style & vbDefaultButton3) ? 3 : (style & vbDefaultButton2) ? 2 : 1;
  const size_t defaultIndex =
      static_cast<size_t>(std::min<int>(defaultButton, static_cast<int>(buttons.size())) - 1);
  for (size_t i = 0; i < buttons.size(); ++i) {
    const int code = buttons[i];
    QPushButton* b = box->addButton(Caption(code), RoleOf(code));
    b->setProperty("vbResult", code);
    if (i == defaultIndex) box->setDefaultButton(b);
    // The close box and Escape answer Cancel where the set has one, OK on an
    // OK-only box; Yes/No boxes cannot be dismissed without a choice.
    if (code == vbCancel || (buttons.size() == 1 && code == vbOK)) box->setEscapeButton(b);
  }
  // No escape button was set in the loop when the set has neither Cancel nor a lone OK. The filter
  // is a child of the box and is deleted with it.
  if (!box->escapeButton()) box->installEventFilter(new NoDismiss(box));
  return box;
}

int MsgBox(const std::string& prompt, int style, const std::string& title, QWidget* owner) {
  return MsgBox(QString::fromStdString(prompt), style, QString::fromStdString(title), owner);
}

void RouteCoreMessageBoxes() {
  // No owner is passed on, so MsgBoxOwner chooses from the modal, active or default window.
  msgbox::SetHandler([](const std::string& prompt, int style, const std::string& title) {
    return MsgBox(prompt, style, title);
  });
}

namespace testing {

void ScriptMsgBox(std::vector<int> answers) {
  MsgBoxState& st = CurrentMsgBoxState();
  st.scripted = true;
  // Appended to what is still queued, so several calls add up to one script.
  for (int a : answers) st.answers.push_back(a);
}

// The application title and the default owner survive this reset.
void ResetMsgBox() {
  MsgBoxState& st = CurrentMsgBoxState();
  st.scripted = false;
  st.answers.clear();
  st.shown.clear();
}

// Refers to the live record: later scripted boxes add to it and ResetMsgBox empties it.
const std::vector<ShownMsgBox>& ShownMsgBoxes() { return CurrentMsgBoxState().shown; }
size_t PendingMsgBoxAnswers() { return CurrentMsgBoxState().answers.size(); }

}  // namespace testing
}  // namespace forms
