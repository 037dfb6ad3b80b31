#include "platform/forms/Tabs.h"

namespace forms {

TabControl::TabControl(QWidget* parent, const QString& name) : QTabWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  connect(this, &QTabWidget::currentChanged, this, [this](int now) {
    const int before = previous_;
    previous_ = now;
    if (before != now && before >= 0 && now >= 0) emit Click(before);
  });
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
