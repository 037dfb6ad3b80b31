// Driving windows from tests, headless and without blocking.
//
//   forms::testing::ScriptSession s;                 // resets every script
//   ft::ScriptMsgBox({forms::vbYes});                // answers for message boxes
//   ft::OnNextModal([](QWidget* w) {                 // acts on the next modal window
//     ft::ChildAs<forms::NumberBox>(w, "imNum1")->UserEnter("2.5");
//     ft::Click(w, "OKButton");
//   });
//   EXPECT_EQ(dlg.ShowForm(...), -1);
//   EXPECT_EQ(s.Unused(), "");                       // every answer and hook was taken
//
// A message box, file dialog or modal window that would wait for a user
// with nothing scripted ends the test with a message instead.
#pragma once

#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrintDialogs.h"

class QAbstractButton;

namespace forms::testing {

// Clicks the button and gives the help page or address it asked to open
// ("" when it opened none); nothing is opened.
QString ClickForHelpPage(QAbstractButton* button);

class ScriptSession {
 public:
  ScriptSession();
  ~ScriptSession();
  ScriptSession(const ScriptSession&) = delete;
  ScriptSession& operator=(const ScriptSession&) = delete;
  // What was scripted but never asked for; empty when everything was used.
  QString Unused() const;
};

}  // namespace forms::testing
