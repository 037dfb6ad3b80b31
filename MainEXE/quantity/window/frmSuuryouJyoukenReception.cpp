// The quantity window's reception from ZEMRA5 and its web button.
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <exception>

#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/MsgBox.h"
#include "cost/settings/JoukenCore.h"

namespace suuryouwin {

namespace {

// The key of the page under [WebPage] of Sorvant.ini, beside the
// maintenance pages' keys.
constexpr const char* kPageSuuryou = "Suuryou";

// Brings the window to the front even when another program holds the
// foreground (the window system may still only flash it).
void ForceSetForegroundWindow(QWidget* w) {
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
}

}  // namespace

void frmSuuryouJyouken::SetUpWebButton() {
  // Only an http or https address without blanks is opened; without one
  // the button stays greyed.
  const std::string page = frmJoukenCore::WebPage(kPageSuuryou);
  if (page.empty()) CommonControl::SetNotAvailable(PmFlatBtnSuuryouWeb);
  else PmFlatBtnSuuryouWeb->SetHelpPage(QString::fromStdString(page));
}

void frmSuuryouJyouken::showEvent(QShowEvent* e) {
  forms::FormDialog::showEvent(e);
  // Each showing starts without a slot; the first tick creates it.
  if (!Timer1->isActive()) Timer1->start();
}

void frmSuuryouJyouken::hideEvent(QHideEvent* e) {
  // Unloading closes the slot; being minimised does not.
  if (!e->spontaneous()) {
    Timer1->stop();
    reception_.Close();
  }
  forms::FormDialog::hideEvent(e);
}

void frmSuuryouJyouken::Timer1_Timer() {
  // A tick inside a tick (its message box) or under one of the window's own
  // dialogs waits: the message stays queued until the window is free, so a
  // dialog never works on rows that changed under it.
  if (ticking_) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this) return;
  ticking_ = true;
  reception_.EnsureOpen();
  txtMessage->setText(QString::fromStdString(reception_.txtMessage()));
  if (auto message = reception_.Take()) {
    PullFromScreen();
    try {
      if (core_.Receive(*message) != suuryou::Received::Failed) {
        PushToScreen();
        ForceSetForegroundWindow(this);
      }
    } catch (const std::exception& e) {
      // Whatever went wrong with one transfer, the window stays usable.
      PushToScreen();
      forms::MsgBox(QString::fromStdString(std::string(suuryou::kMsgTransferFailed) + "\r" + e.what()),
                    forms::vbInformation, {}, this);
    }
  }
  ticking_ = false;
}

}  // namespace suuryouwin
