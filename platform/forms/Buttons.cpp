#include "platform/forms/Buttons.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <filesystem>

#include "platform/forms/InputBoxes.h"
#include "platform/system/system.h"

namespace forms {

CommandButton::CommandButton(const QString& caption, QWidget* parent, const QString& name)
    : QPushButton(caption, parent) {
  if (!name.isEmpty()) setObjectName(name);
  // Enter in a box presses only a button the window made its default.
  setAutoDefault(false);
}

QIcon WordPicture() {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0x2b, 0x57, 0x9a));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(1, 1, 22, 22, 3, 3);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(16);
  p.setFont(f);
  p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("W"));
  return QIcon(pm);
}

QIcon PreviewPicture() { return QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView); }

CommandButton* PictureButton(const QIcon& picture, const QString& tip, const QString& name, QWidget* parent) {
  auto* b = new CommandButton({}, parent, name);
  b->setIcon(picture);
  b->setIconSize(QSize(24, 24));
  b->setToolTip(tip);
  return b;
}

void CommandButton::mousePressEvent(QMouseEvent* e) {
  // A user's press has moved the focus here already, and the box left
  // behind has run its Validate; a refusal keeps this press from acting.
  swallow_ = InputBoxBase::ConsumeRefusedValidation();
  if (!swallow_) {
    // A press that did not move the focus (sent by the program) validates here.
    QWidget* focused = window()->focusWidget();
    auto* box = qobject_cast<InputBoxBase*>(focused);
    if (box && focused != this) {
      swallow_ = !box->LeaveFocus();
      if (!swallow_ && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    }
  }
  if (swallow_) {
    e->accept();
    return;
  }
  QPushButton::mousePressEvent(e);
}

void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
  if (swallow_) {
    swallow_ = false;
    e->accept();
    return;
  }
  QPushButton::mouseReleaseEvent(e);
}

namespace {
// Enter (either key, no modifier) on the focused button clicks it; true when
// the key was Enter.
bool ClickOnEnter(QAbstractButton* b, QKeyEvent* e) {
  if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) ||
      (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  e->accept();
  if (b->isEnabled()) b->click();
  return true;
}
}  // namespace

void CommandButton::keyPressEvent(QKeyEvent* e) {
  if (!ClickOnEnter(this, e)) QPushButton::keyPressEvent(e);
}

namespace {
HelpOpener& Opener() {
  static HelpOpener o;
  return o;
}

bool DefaultOpen(const QString& page) {
  const std::string p = page.toStdString();
  if (page.startsWith(u"http://") || page.startsWith(u"https://")) return sys::ShellOpen(p);
  std::string path = sys::NativePath(sys::GetAppPath() + "Help/" + p);
  if (!std::filesystem::exists(path)) path = sys::NativePath(p);
  return sys::ShellOpen(path);
}
}  // namespace

void SetHelpOpener(HelpOpener opener) { Opener() = std::move(opener); }

bool OpenHelpPage(const QString& page) { return Opener() ? Opener()(page) : DefaultOpen(page); }

void ToolButton::paintEvent(QPaintEvent* e) {
  QToolButton::paintEvent(e);
  // As the toolkit's own frames: once the keyboard has moved the focus.
  if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
  QPainter p(this);
  QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(3, 3, -4, -4));
}

void ToolButton::keyPressEvent(QKeyEvent* e) {
  if (!ClickOnEnter(this, e)) QToolButton::keyPressEvent(e);
}

FlatButton::FlatButton(QWidget* parent, const QString& name, const QString& caption) : ToolButton(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setText(caption);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet(
      QStringLiteral("QToolButton { color: #d00000; border: none; text-decoration: underline; }"
                     "QToolButton:hover { color: #ff2020; }"
                     "QToolButton:disabled { color: gray; }"));
  connect(this, &QToolButton::clicked, this, [this] {
    emit Click();
    if (!page_.isEmpty()) OpenHelpPage(page_);
  });
}

}  // namespace forms
