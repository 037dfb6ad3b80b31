// Message boxes with the original's button sets, icons and return values.
// Tests script the answers and read what was shown (forms::testing).
#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include "platform/msgbox/MsgBox.h"
#include <string>
#include <vector>

class QMessageBox;
class QWidget;

namespace forms {

// Buttons, icons and default button, added together as in the original; the
// values are those of the window-less boxes.
using msgbox::vbOKOnly;
using msgbox::vbOKCancel;
using msgbox::vbAbortRetryIgnore;
using msgbox::vbYesNoCancel;
using msgbox::vbYesNo;
using msgbox::vbRetryCancel;
using msgbox::vbCritical;
using msgbox::vbQuestion;
using msgbox::vbExclamation;
using msgbox::vbInformation;
using msgbox::vbDefaultButton1;
using msgbox::vbDefaultButton2;
using msgbox::vbDefaultButton3;
using msgbox::vbOK;
using msgbox::vbCancel;
using msgbox::vbAbort;
using msgbox::vbRetry;
using msgbox::vbIgnore;
using msgbox::vbYes;
using msgbox::vbNo;

// The application's title, used when a box is given none.
void SetAppTitle(const QString& title);
QString AppTitle();

// The owner of boxes shown without one while no window is active (normally
// the main window).
void SetDefaultOwner(QWidget* owner);

// The window a box asked by this owner belongs to. A box belongs to the
// window that asks; one asked without an owner, or by a window that a modal
// window keeps from the user (the main window under a calculation window),
// goes over the active modal window, so the window the user works in stays
// in front. Without a modal window: the owner's window, else the active
// window, else the default owner.
QWidget* MsgBoxOwner(QWidget* owner);

// Shows a modal message box and returns the button pressed. A lone CR or
// CR LF in the text is a line break. An empty title gives AppTitle(). The
// box's parent is MsgBoxOwner(owner).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}, QWidget* owner = nullptr);
int MsgBox(const std::string& prompt, int style = vbOKOnly, const std::string& title = {},
           QWidget* owner = nullptr);
inline int MsgBox(const char* prompt, int style = vbOKOnly, const char* title = "",
                  QWidget* owner = nullptr) {
  return MsgBox(QString::fromUtf8(prompt), style, QString::fromUtf8(title), owner);
}

// The box MsgBox shows, built but not shown (for rendering); the caller owns it.
// Each button carries its result code in the property "vbResult".
QMessageBox* MakeMessageBox(const QString& prompt, int style, const QString& title = {},
                            QWidget* parent = nullptr);

// Routes the boxes of window-less code (common/msgbox) to MsgBox, so they
// are shown as real boxes and scripted by tests like any other.
void RouteCoreMessageBoxes();

// Text with the original's line breaks turned into "\n".
QString NormaliseLineBreaks(const QString& text);

namespace testing {

// One box as it was shown.
struct ShownMsgBox {
  QString title;
  QString text;           // line breaks as "\n"
  int style = 0;          // as passed
  int buttons = 0;        // style & 7
  int icon = 0;           // style & 112
  int defaultButton = 1;  // 1, 2 or 3
  int answer = 0;
  QPointer<QWidget> owner;  // the window the box was shown over
};

// Answers for the next boxes, in order. 0 answers with the default button.
// While a script is active every box is recorded; a box shown when the queue
// is empty is a test failure (it aborts with a message rather than block).
void ScriptMsgBox(std::vector<int> answers);
// Ends scripting and forgets the record.
void ResetMsgBox();
const std::vector<ShownMsgBox>& ShownMsgBoxes();
// Answers not yet used.
size_t PendingMsgBoxAnswers();

}  // namespace testing
}  // namespace forms
