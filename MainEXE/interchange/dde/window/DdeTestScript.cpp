/*
 * Plays a prepared script against the windows of a running server. InstallScript reads the whole
 * script first, sorts its actions into blocks and hooks those blocks to the events that will need
 * them. Later, when a window appears, Run carries out one block on it, finding the controls by
 * object name. The log path and the waiting server window blocks live in S(), because the hooks
 * use them after InstallScript has returned.
 */
#include "MainEXE/interchange/dde/window/DdeTestScript.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "MainEXE/interchange/dde/window/frmDDEForm.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"

namespace ddetest {

namespace {

namespace ft = forms::testing;
using Block = std::vector<std::vector<std::string>>;  // actions, each its words

struct Script {
  std::string log;
  std::deque<Block> windowBlocks;
};
Script& S() {
  static Script s;
  return s;
}

void Log(const std::string& line) {
  if (S().log.empty()) return;
  std::ofstream out(S().log, std::ios::app);
  out << line << "\n";
}

std::string TextOf(QWidget* w) {
  // A list shows its entry count too: "E5-1 (4)", or "E5-1 (4, disabled)".
  if (auto* c = qobject_cast<QComboBox*>(w))
    return c->currentText().toStdString() + " (" + std::to_string(c->count()) + (c->isEnabled() ? "" : ", disabled") + ")";
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString() + (b->isEnabled() ? "" : " (disabled)");
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  return {};
}

// An unknown verb, or one with too few words, is skipped without a message. a[0] exists because
// InstallScript stores no empty line.
void Run(const Block& block, QWidget* w) {
  for (const auto& a : block) {
    const std::string& verb = a[0];
    if (verb == "click" && a.size() >= 2) {
      ft::Click(w, QString::fromStdString(a[1]));
    } else if (verb == "select" && a.size() >= 3) {
      auto* box = ft::ChildAs<QComboBox>(w, QString::fromStdString(a[1]));
      // The script line was split at blanks, so an entry of several words is joined again with
      // single blanks: "select Box A B" looks for "A B".
      std::string text = a[2];
      for (size_t i = 3; i < a.size(); ++i) text += " " + a[i];
      const int i = box->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (i < 0) ft::FailUnscripted(QStringLiteral("no entry %1 in %2").arg(QString::fromStdString(text), box->objectName()));
      // Qt sends activated only for a choice by the user, so it is emitted by hand after the index
      // is set.
      box->setCurrentIndex(i);
      emit box->activated(i);
    } else if (verb == "cell" && a.size() >= 4) {
      ft::ChildAs<forms::Grid>(w, QString::fromStdString(a[1]))->SetActiveCell(std::stoi(a[2]), std::stoi(a[3]));
    } else if (verb == "log" && a.size() >= 2) {
      Log(a[1] + "=" + TextOf(ft::Child(w, QString::fromStdString(a[1]))));
    }
  }
}

}  // namespace

bool InstallScript(const std::string& scriptPath, const std::string& logPath) {
  std::ifstream in(scriptPath);
  if (!in) return false;
  S().log = logPath;
  std::vector<int> answers;
  std::vector<Block> modals;
  // The block being filled. It is set anew after every emplace_back, so a vector that moves its
  // elements leaves no stale pointer in use. Actions before the first "modal" or "window" are
  // dropped.
  Block* current = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> a;
    for (std::string w; words >> w;) a.push_back(w);
    if (a.empty() || a[0][0] == '#') continue;
    if (a[0] == "modal") {
      modals.emplace_back();
      current = &modals.back();
    } else if (a[0] == "window") {
      S().windowBlocks.emplace_back();
      current = &S().windowBlocks.back();
    } else if (a[0] == "msgbox" && a.size() >= 2) {
      answers.push_back(std::stoi(a[1]));
    } else if (a[0] == "endtimer" && a.size() >= 2) {
      // The form's constructor reads this interval, so the script must be installed before the
      // form is built.
      frmDDEForm::EndTimerInterval() = std::stoi(a[1]);
    } else if (current) {
      current->push_back(a);
    }
  }
  // The callbacks hold copies, since modals ends with this function.
  for (const Block& b : modals)
    ft::OnNextModal([b](QWidget* w) {
      Log("modal " + w->objectName().toStdString() + " " + w->windowTitle().toStdString());
      Run(b, w);
    });
  ft::ScriptMsgBox(answers);
  frmDDEForm::OnMenuShown() = [](frmDDEForm* w) {
    if (S().windowBlocks.empty()) return;
    // Copied and removed before it runs, so a menu shown while the block is playing takes the next
    // one.
    const Block b = S().windowBlocks.front();
    S().windowBlocks.pop_front();
    Run(b, w);
  };
  // Needs the application object to exist already.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
    for (const auto& box : ft::ShownMsgBoxes())
      Log("msgbox " + box.title.toStdString() + "|" + box.text.toStdString());
  });
  return true;
}

}  // namespace ddetest
