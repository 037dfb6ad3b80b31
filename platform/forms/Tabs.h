// The tab control (pages, 0-based tabs) and the tab strip (tabs only,
// numbered from 1 as the common controls' Tabs collection).
#pragma once

#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace forms {

class TabControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TabControl(QWidget* parent = nullptr, const QString& name = {});

  // Adds a tab; a page widget is created when none is given. Returns the page.
  QWidget* AddTab(const QString& caption, QWidget* page = nullptr);
  QWidget* Page(int tab) const { return widget(tab); }
  int Tabs() const { return count(); }

  // The current tab; setting it raises Click with the previous tab.
  int Tab() const { return currentIndex(); }
  void SetTab(int tab);

  bool TabVisible(int tab) const { return isTabVisible(tab); }
  // Hiding the current tab moves to the nearest visible one.
  void SetTabVisible(int tab, bool visible);
  bool TabEnabled(int tab) const { return isTabEnabled(tab); }
  void SetTabEnabled(int tab, bool enabled) { setTabEnabled(tab, enabled); }
  QString TabCaption(int tab) const { return tabText(tab); }
  void SetTabCaption(int tab, const QString& caption) { setTabText(tab, caption); }

 signals:
  // The current tab changed, by the user or the program.
  void Click(int previousTab);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int previous_ = -1;
};

class TabStrip : public QTabBar {
  Q_OBJECT
 public:
  explicit TabStrip(QWidget* parent = nullptr, const QString& name = {});

  // Returns the index (from 1) of the new tab.
  int AddTab(const QString& caption, const QString& key = {});
  void Clear();
  int Count() const { return count(); }
  QString TabCaption(int index1) const { return tabText(index1 - 1); }
  QString TabKey(int index1) const;
  bool TabVisible(int index1) const { return isTabVisible(index1 - 1); }
  void SetTabVisible(int index1, bool visible) { setTabVisible(index1 - 1, visible); }

  // The selected tab, from 1; 0 when the strip has no tabs.
  int SelectedIndex() const { return currentIndex() + 1; }
  void SetSelectedIndex(int index1);

 signals:
  // The selection changed (by the user or the program); the original's Click.
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool clearing_ = false;
};

}  // namespace forms
