#include "platform/forms/Window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>
#include <QtCore/QDebug>

#include "platform/forms/Modal.h"
#include "platform/forms/Twips.h"

namespace forms {

namespace {

// Whether the window was painted while the window system showed it.
class ExposedPaint : public QObject {
 public:
  explicit ExposedPaint(QWidget* window) : window_(window) { window_->installEventFilter(this); }
  ~ExposedPaint() override { window_->removeEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == window_ && e->type() == QEvent::Paint) {
      const QWindow* handle = window_->windowHandle();
      painted = painted || (handle && handle->isExposed());
    }
    return false;
  }

 private:
  QWidget* window_;
};


}  // namespace

bool HasFixedDialogBorder(const QWidget* w) {
  if (!w || !w->isWindow()) return false;
  const Qt::WindowFlags f = w->windowFlags();
  const Qt::WindowType t = w->windowType();
  return (t == Qt::Dialog || t == Qt::Window) && !(f & (Qt::WindowMinMaxButtonsHint | Qt::FramelessWindowHint)) &&
         w->minimumSize() == w->maximumSize();
}

bool ShowPainted(QWidget* window, int timeoutMs) {
  if (!window) return false;
  ExposedPaint paint(window);
  window->show();
  QWindow* handle = window->windowHandle();
  // The window system maps a new window on its own time; painting before
  // that paints nothing. Where it shows the window at once, the showing
  // paints it, and once is enough.
  QElapsedTimer clock;
  clock.start();
  while (handle && !handle->isExposed() && clock.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  const bool shown = handle && handle->isExposed();
  if (shown && !paint.painted) window->repaint();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return shown;
}

void BringToFront(QWidget* window) {
  if (!window) return;
  QWidget* w = window->window();
  if (w->isMinimized()) w->showNormal();
  if (!w->isVisible()) return;
  w->raise();
  w->activateWindow();
}

namespace {

constexpr const char* kScrolled = "forms_scrolled";

QScreen* ScreenOf(QWidget* window) {
  QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  QScreen* s = owner && owner->isVisible() ? owner->screen() : window->screen();
  return s ? s : QGuiApplication::primaryScreen();
}

QMargins FrameOf(const QWidget* w) {
  const QRect f = w->frameGeometry(), g = w->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

// The frame the window manager will put round a window: its own once it has
// been shown, else that of its owner or of another window shown, else a
// usual title bar and border.
QMargins ExpectedFrame(QWidget* window) {
  auto known = [](const QWidget* w) { return w && w->isVisible() && !FrameOf(w).isNull(); };
  if (known(window)) return FrameOf(window);
  // A maximised window wears no side borders: its frame is not another's.
  auto like = [&known](const QWidget* w) { return known(w) && !w->isMaximized() && !w->isFullScreen(); };
  QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (like(owner)) return FrameOf(owner);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != window && like(w) && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
      return FrameOf(w);
  return IsHeadless() ? QMargins() : QMargins(4, 30, 4, 4);
}

// Puts the window's content into a scroll area that fills the window, so
// that a window smaller than its content still reaches all of it.
void ScrollContent(QWidget* window) {
  if (window->property(kScrolled).toBool()) return;
  window->setProperty(kScrolled, true);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("forms_scrolledContent"));
  const QSize full = window->size();
  QLayout* old = window->layout();
  const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  if (old) {
    old->setSizeConstraint(QLayout::SetDefaultConstraint);
    content->setLayout(old);  // takes the layout and its widgets
  }
  for (QWidget* c : children)
    if (!c->isWindow() && c->parentWidget() == window) {
      const bool shown = !c->isHidden();
      c->setParent(content);
      c->setVisible(shown);
    }
  if (!old) content->setMinimumSize(full);
  auto* area = new QScrollArea(window);
  area->setObjectName(QStringLiteral("forms_scrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  // The focus stays with the window's controls; the area follows it to
  // whichever one Tab reaches.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(content);
  window->setMinimumSize(0, 0);
  auto* lay = new QVBoxLayout(window);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addWidget(area);
}

// The size part of FitOnScreen: the size the window shows with.
QSize FitSize(QWidget* window, const QRect& area, const QMargins& m) {
  if (auto* d = qobject_cast<FormDialog*>(window)) d->FixSize();
  if (QLayout* l = window->layout()) l->activate();
  const QSize room(area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom());
  const QSize size = window->size().expandedTo(window->minimumSize());
  if (size.width() <= room.width() && size.height() <= room.height()) return size;
  const QSize fitted = size.boundedTo(room);
  const bool fixed = window->minimumSize() == window->maximumSize();
  // A laid-out window squeezes down to its layout's least size; beyond
  // that, or with controls placed by hand, its content scrolls.
  const QSize least = window->minimumSize();
  const bool squeezes =
      window->layout() && !fixed && least.width() <= fitted.width() && least.height() <= fitted.height();
  if (!qobject_cast<QMainWindow*>(window) && !squeezes) ScrollContent(window);
  if (fixed) {
    window->setFixedSize(fitted);
  } else {
    window->setMinimumSize(window->minimumSize().boundedTo(fitted));
    window->resize(fitted);
  }
  return fitted;
}

// Moves the window's outer frame inside the area.
void KeepInside(QWidget* window, const QRect& area, const QMargins& m, QSize size) {
  const QSize outer(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom());
  const QPoint at = window->pos();
  const QPoint in(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                  std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  if (in == at) return;
  const bool moved = window->testAttribute(Qt::WA_Moved);
  window->move(in);
  // A window never placed by the program stays the window manager's to place.
  window->setAttribute(Qt::WA_Moved, moved);
}

QRect AreaOf(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  return screen ? screen->availableGeometry() : QRect();
}

constexpr const char* kCentred = "forms_centred";

// CenterOnOwner asked before the first show: the window is centred again
// when it shows, with the size its layout then gives it.
class CentreRequest : public QObject {
 public:
  CentreRequest(QWidget* window, QWidget* owner) : QObject(window), owner_(owner), onScreen_(!owner) {
    setObjectName(QStringLiteral("forms_centreRequest"));
  }
  // The rectangle to centre on, or an invalid one when the owner is gone.
  QRect Around(const QRect& area) const {
    if (onScreen_) return area;
    if (!owner_ || !owner_->window()->isVisible()) return QRect();
    return owner_->window()->frameGeometry();
  }

 private:
  QPointer<QWidget> owner_;
  bool onScreen_;
};

CentreRequest* RequestOf(QWidget* w) {
  return w->findChild<CentreRequest*>(QStringLiteral("forms_centreRequest"), Qt::FindDirectChildrenOnly);
}

// A window disabled only because its owner is: the toolkit disables the
// windows a widget owns with it, the window system the program was made for
// does not (an owner disabled while a step, a message or a wait window of
// its own is open must leave that window usable).
bool DisabledByOwner(const QWidget* w) { return !w->isEnabled() && !w->testAttribute(Qt::WA_ForceDisabled); }

std::function<void(const testing::ShownWindow&)>& ShownHook() {
  static std::function<void(const testing::ShownWindow&)> hook;
  return hook;
}

class WindowRules : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type type = e->type();
    if ((type != QEvent::Show && type != QEvent::EnabledChange && type != QEvent::Hide &&
         type != QEvent::LayoutRequest) ||
        !o->isWidgetType())
      return false;
    auto* w = static_cast<QWidget*>(o);
    if (!testing::IsRuledWindow(w)) return false;
    // A window drawn into a picture is on no screen.
    const bool onScreen = !w->testAttribute(Qt::WA_DontShowOnScreen);
    if (type == QEvent::LayoutRequest) {
      // A shown window whose content grows (a panel shown in place of
      // another) is held to the rule again once its layout has resized it:
      // grown past the screen's edge, it is fitted and moved in.
      if (onScreen && w->isVisible() && !w->isMaximized() && !w->isFullScreen()) {
        const QSize before = w->size();
        QTimer::singleShot(0, w, [w, before] {
          if (!w->isVisible() || w->size() == before) return;
          const QRect area = AreaOf(w);
          if (area.isValid() && !area.contains(w->geometry().marginsAdded(ExpectedFrame(w)))) FitOnScreen(w);
        });
      }
      return false;
    }
    if (type == QEvent::Hide) {
      if (ShownHook() && onScreen && !e->spontaneous()) {
        testing::ShownWindow at = testing::Where(w);
        at.hiding = true;
        ShownHook()(at);
      }
      return false;
    }
    if (DisabledByOwner(w) && w->parentWidget()) w->setEnabled(true);
    if (type != QEvent::Show || !onScreen) return false;
    Place(w);
    // Where it stands is known once the window system has shown it.
    if (ShownHook())
      QTimer::singleShot(0, w, [w] {
        if (ShownHook() && w->isVisible()) ShownHook()(testing::Where(w));
      });
    return false;
  }

 private:
  static void Place(QWidget* w) {
    const QRect area = AreaOf(w);
    if (!area.isValid()) return;
    const QMargins m = ExpectedFrame(w);
    const QSize size = FitSize(w, area, m);
    // A dialog the program does not place is centred on its owner at each
    // show, as the toolkit would do next, but knowing the screen's edge.
    // Where it stands since this rule placed it, it is still unplaced.
    const QVariant centred = w->property(kCentred);
    const bool unplaced = !w->testAttribute(Qt::WA_Moved) || (centred.isValid() && centred.toPoint() == w->pos());
    const CentreRequest* asked = RequestOf(w);
    if (unplaced && (asked || qobject_cast<QDialog*>(w))) {
      QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
      QRect around = owner && owner->isVisible() ? owner->frameGeometry() : area;
      if (asked && asked->Around(area).isValid()) around = asked->Around(area);
      const QSize outer(size.width() + m.left() + m.right(), size.height() + m.top() + m.bottom());
      w->move(around.left() + (around.width() - outer.width()) / 2,
              around.top() + (around.height() - outer.height()) / 2);
      KeepInside(w, area, m, size);
      w->setProperty(kCentred, w->pos());
      return;
    }
    KeepInside(w, area, m, size);
  }
};

}  // namespace

void FitOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  const QRect area = AreaOf(window);
  if (!area.isValid()) return;
  const QMargins m = ExpectedFrame(window);
  KeepInside(window, area, m, FitSize(window, area, m));
}

QSize RoomOnScreen(QWidget* window) {
  if (!window) return {};
  const QRect area = AreaOf(window);
  if (!area.isValid()) return {};
  const QMargins m = ExpectedFrame(window);
  return {area.width() - m.left() - m.right(), area.height() - m.top() - m.bottom()};
}

void InstallWindowRules() {
  static WindowRules* filter = nullptr;
  if (filter || !qApp) return;
  filter = new WindowRules(qApp);
  qApp->installEventFilter(filter);
}

void CenterOnOwner(QWidget* window, QWidget* owner) {
  if (!window) return;
  QRect area;
  if (owner) {
    area = owner->window()->frameGeometry();
  } else if (QScreen* s = window->screen()) {
    area = s->availableGeometry();
  }
  if (!area.isValid()) return;
  const QSize size = window->frameGeometry().size();
  window->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
  FitOnScreen(window);
  if (!window->isVisible()) {
    // Its size is not final before it shows: centred once more then.
    delete RequestOf(window);
    new CentreRequest(window, owner);
    window->setProperty(kCentred, window->pos());
  }
}

// Windows measure from the outer frame, child controls from the parent's inside.
int32_t LeftTwips(const QWidget* w) { return PixelsToTwips(w->isWindow() ? w->frameGeometry().x() : w->x()); }
int32_t TopTwips(const QWidget* w) { return PixelsToTwips(w->isWindow() ? w->frameGeometry().y() : w->y()); }
int32_t WidthTwips(const QWidget* w) {
  return PixelsToTwips(w->isWindow() ? w->frameGeometry().width() : w->width());
}
int32_t HeightTwips(const QWidget* w) {
  return PixelsToTwips(w->isWindow() ? w->frameGeometry().height() : w->height());
}
void MoveTwips(QWidget* w, int32_t left, int32_t top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }
void ResizeTwips(QWidget* w, int32_t width, int32_t height) {
  w->resize(TwipsToPixels(width), TwipsToPixels(height));
}

namespace testing {

bool IsRuledWindow(const QWidget* w) {
  const Qt::WindowType t = w->windowType();
  return w->isWindow() && (t == Qt::Window || t == Qt::Dialog || t == Qt::Tool || t == Qt::SplashScreen);
}

ShownWindow Where(QWidget* window) {
  QString name = QString::fromLatin1(window->metaObject()->className());
  if (!window->objectName().isEmpty() && window->objectName() != name) name += u' ' + window->objectName();
  if (!window->windowTitle().isEmpty()) name += QStringLiteral(" \"%1\"").arg(window->windowTitle());
  // Before the window system has framed it, the frame it is placed for.
  QRect frame = window->frameGeometry();
  if (frame == window->geometry()) frame = window->geometry().marginsAdded(ExpectedFrame(window));
  return {name, frame, AreaOf(window)};
}

std::function<void(const ShownWindow&)> OnWindowShown(std::function<void(const ShownWindow&)> seen) {
  return std::exchange(ShownHook(), std::move(seen));
}

}  // namespace testing

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace forms
