#include "platform/forms/WaitWindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

#include "platform/forms/Modal.h"

namespace forms {

WaitWindow::WaitWindow(QObject* parent) : QObject(parent) {}

WaitWindow::~WaitWindow() { Close(); }

void WaitWindow::Show(QWidget* owner, const QString& message) {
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
  DoEvents();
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
