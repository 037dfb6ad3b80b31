#include "platform/forms/Tabs.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace forms {

namespace {
// The tab a key moves to from the current one, step by step (round from the
// last to the first when it wraps), passing over hidden and greyed tabs: the
// toolkit's own keys land on a hidden tab, a page without a tab to show it.
// -1: none.
int NextShownTab(const QTabBar* bar, int step, bool wrap) {
  const int n = bar->count();
  int i = bar->currentIndex();
  for (int k = 1; k < n; ++k) {
    i += step;
    if (wrap) i = (i + n) % n;
    if (i < 0 || i >= n) return -1;
    if (bar->isTabVisible(i) && bar->isTabEnabled(i)) return i;
  }
  return -1;
}

// The tab bar's arrow keys; true when the key was one of them.
bool ArrowKey(QTabBar* bar, const QKeyEvent* e) {
  int step = 0;
  switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: return false;
  }
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (bar->layoutDirection() == Qt::RightToLeft && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) step = -step;
  const int to = NextShownTab(bar, step, false);
  if (to >= 0) bar->setCurrentIndex(to);
  return true;
}
}  // namespace

TabControl::TabControl(QWidget* parent, const QString& name) : QTabWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  connect(this, &QTabWidget::currentChanged, this, [this](int now) {
    const int before = previous_;
    previous_ = now;
    if (before != now && before >= 0 && now >= 0) emit Click(before);
  });
  tabBar()->installEventFilter(this);
}

bool TabControl::eventFilter(QObject* o, QEvent* e) {
  if (o == tabBar() && e->type() == QEvent::KeyPress && ArrowKey(tabBar(), static_cast<QKeyEvent*>(e))) return true;
  return QTabWidget::eventFilter(o, e);
}

void TabControl::keyPressEvent(QKeyEvent* e) {
  // Ctrl+Tab and Ctrl+PageDown (with Shift, or PageUp: backwards), from
  // anywhere in the control, round the shown tabs.
  const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
  int step = 0;
  if (ctrl && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab))
    step = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier) ? -1 : 1;
  else if (ctrl && e->key() == Qt::Key_PageDown)
    step = 1;
  else if (ctrl && e->key() == Qt::Key_PageUp)
    step = -1;
  if (step == 0 || count() < 2) {
    QTabWidget::keyPressEvent(e);
    return;
  }
  const int to = NextShownTab(tabBar(), step, true);
  if (to >= 0) {
    setCurrentIndex(to);
    if (!QApplication::focusWidget()) tabBar()->setFocus();  // a hidden page took it along
  }
  e->accept();
}

QWidget* TabControl::AddTab(const QString& caption, QWidget* page) {
  if (!page) page = new QWidget;
  const int i = addTab(page, caption);
  if (previous_ < 0) previous_ = currentIndex();
  Q_UNUSED(i);
  return page;
}

void TabControl::SetTab(int tab) {
  if (tab < 0 || tab >= count()) return;
  setCurrentIndex(tab);
}

void TabControl::SetTabVisible(int tab, bool visible) {
  if (tab < 0 || tab >= count()) return;
  setTabVisible(tab, visible);
  if (!visible && currentIndex() == tab) {
    for (int d = 1; d < count(); ++d) {
      for (int cand : {tab + d, tab - d}) {
        if (cand >= 0 && cand < count() && isTabVisible(cand)) {
          setCurrentIndex(cand);
          return;
        }
      }
    }
  }
}

TabStrip::TabStrip(QWidget* parent, const QString& name) : QTabBar(parent) {
  if (!name.isEmpty()) setObjectName(name);
  connect(this, &QTabBar::currentChanged, this, [this](int) {
    if (!clearing_) emit Click();
  });
}

void TabStrip::keyPressEvent(QKeyEvent* e) {
  if (ArrowKey(this, e)) {
    e->accept();
    return;
  }
  QTabBar::keyPressEvent(e);
}

int TabStrip::AddTab(const QString& caption, const QString& key) {
  const int i = addTab(caption);
  setTabData(i, key);
  return i + 1;
}

void TabStrip::Clear() {
  clearing_ = true;
  while (count() > 0) removeTab(count() - 1);
  clearing_ = false;
}

QString TabStrip::TabKey(int index1) const { return tabData(index1 - 1).toString(); }

void TabStrip::SetSelectedIndex(int index1) {
  if (index1 < 1 || index1 > count()) return;
  setCurrentIndex(index1 - 1);
}

}  // namespace forms
