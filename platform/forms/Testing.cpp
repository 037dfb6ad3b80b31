#include "platform/forms/Testing.h"

#include <QtWidgets/QAbstractButton>

#include "platform/forms/Buttons.h"

namespace forms::testing {

namespace {
void ResetAll() {
  ResetMsgBox();
  ResetModal();
  ResetFileDialog();
  ResetPrintDialog();
}
}  // namespace

ScriptSession::ScriptSession() { ResetAll(); }
ScriptSession::~ScriptSession() { ResetAll(); }

QString ScriptSession::Unused() const {
  QStringList parts;
  if (PendingMsgBoxAnswers() > 0)
    parts << QStringLiteral("%1 message box answers").arg(PendingMsgBoxAnswers());
  if (PendingModalHooks() > 0) parts << QStringLiteral("%1 modal window hooks").arg(PendingModalHooks());
  if (PendingFileDialogAnswers() > 0)
    parts << QStringLiteral("%1 file dialog answers").arg(PendingFileDialogAnswers());
  if (PendingPrintDialogAnswers() > 0)
    parts << QStringLiteral("%1 print dialog answers").arg(PendingPrintDialogAnswers());
  return parts.join(QStringLiteral(", "));
}

QString ClickForHelpPage(QAbstractButton* button) {
  QString opened;
  SetHelpOpener([&](const QString& page) {
    opened = page;
    return true;
  });
  button->click();
  SetHelpOpener({});
  return opened;
}

}  // namespace forms::testing
