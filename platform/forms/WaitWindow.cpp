#include "platform/forms/WaitWindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <chrono>

#include "platform/forms/Modal.h"

namespace forms {

namespace {

WaitWindow::Clock& TheClock() {
  static WaitWindow::Clock clock;
  return clock;
}

int64_t NowMs() {
  if (const WaitWindow::Clock& c = TheClock()) return c();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void WaitWindow::SetClock(Clock clock) { TheClock() = std::move(clock); }

WaitWindow::WaitWindow(QObject* parent) : QObject(parent) {}

WaitWindow::~WaitWindow() { Close(); }

void WaitWindow::Show(QWidget* owner, const QString& message) {
  ShowWindow(owner, message);
  DoEvents();
  pumped_ = NowMs();
}

void WaitWindow::ShowForWork(QWidget* owner, const QString& message) {
  ShowWindow(owner, message);
  pumped_ = NowMs();
}

void WaitWindow::ShowWindow(QWidget* owner, const QString& message) {
  cancelled_ = false;
  if (!window_) {
    window_ = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window_->setObjectName(QStringLiteral("WaitWindow"));
    window_->setWindowTitle(owner && !owner->window()->windowTitle().isEmpty()
                                ? owner->window()->windowTitle()
                                : QStringLiteral("お待ちください"));
    auto* lay = new QVBoxLayout(window_);
    label_ = new QLabel(window_);
    label_->setObjectName(QStringLiteral("lblMessage"));
    label_->setWordWrap(true);
    label_->setMinimumWidth(300);
    bar_ = new QProgressBar(window_);
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 0);
    bar_->setTextVisible(false);
    cancel_ = new QPushButton(QStringLiteral("キャンセル"), window_);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    lay->addWidget(label_);
    lay->addWidget(bar_);
    lay->addWidget(cancel_, 0, Qt::AlignHCenter);
    connect(cancel_, &QPushButton::clicked, this, &WaitWindow::PressCancel);
  }
  label_->setText(message);
  FitToMessage();
  // Window-modal, not application-modal: the owner is locked but the work
  // and this window's cancel button keep running.
  window_->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  window_->show();
  window_->raise();
}

bool WaitWindow::Pump() {
  if (NowMs() - pumped_ >= kPumpEveryMs) {
    DoEvents();
    // From the end of the events: a slow repaint does not make the next
    // step pump again at once.
    pumped_ = NowMs();
  }
  return cancelled_;
}

void WaitWindow::Close() {
  if (window_) {
    window_->hide();
    window_->deleteLater();
    window_.clear();
    label_ = nullptr;
    bar_ = nullptr;
    cancel_ = nullptr;
  }
}

bool WaitWindow::IsShown() const { return window_ && window_->isVisible(); }

void WaitWindow::SetMessage(const QString& message) {
  if (!label_) return;
  label_->setText(message);
  FitToMessage();
}

void WaitWindow::FitToMessage() {
  // A longer message wraps onto more lines: the window grows (never
  // shrinks, so that it does not jump while the work runs).
  QLayout* l = window_ ? window_->layout() : nullptr;
  if (!l) return;
  l->activate();
  const int w = std::max(window_->width(), window_->sizeHint().width());
  const int h = l->hasHeightForWidth() ? l->totalHeightForWidth(w) : window_->sizeHint().height();
  if (w > window_->width() || h > window_->height()) window_->resize(w, std::max(h, window_->height()));
}

void WaitWindow::SetProgress(int value, int max) {
  if (!bar_) return;
  bar_->setRange(0, std::max(0, max));
  if (max > 0) bar_->setValue(std::clamp(value, 0, max));
}

void WaitWindow::ResetCancel() {
  cancelled_ = false;
  if (cancel_) cancel_->setEnabled(true);
}

void WaitWindow::PressCancel() {
  if (cancel_) cancel_->setEnabled(false);
  cancelled_ = true;
  emit OnCancelButtonClicked();
}

}  // namespace forms
