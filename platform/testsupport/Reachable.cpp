/*
 * Finds controls that a mouse click would miss and describes each problem in a line of text.
 * UnreachableControls picks the outermost enabled, visible controls of the window and passes them
 * to Check, which scrolls a control into view, compares its rectangle with its ancestors' and then
 * asks the window which widget lies at its aim points. The scrolling acts on the real window and
 * is not undone. UnreachableControlsOnEveryPage repeats the search per page and drops repeated
 * lines.
 */
#include "platform/testsupport/Reachable.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTabBar>
#include <algorithm>

#include "platform/forms/grid/Grid.h"

namespace testsupport {
namespace {

// What a user clicks: buttons, tab bars and whatever takes the focus by a
// click (boxes, lists, grids); not the scroll areas that hold a window's
// content, nor the parts of another control (a list's scroll bar).
bool IsControl(const QWidget* w) {
  if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w)) return true;
  if (qobject_cast<const QScrollArea*>(w) || qobject_cast<const QScrollBar*>(w)) return false;
  // Qt::StrongFocus (11) holds the ClickFocus bit (2) and passes; Qt::TabFocus (1) does not.
  return (w->focusPolicy() & Qt::ClickFocus) != 0;
}

bool InsideAnotherControl(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (IsControl(p)) return true;
  return false;
}

std::string Name(const QWidget* w) {
  if (!w) return "nothing";
  std::string name = w->metaObject()->className();
  if (!w->objectName().isEmpty()) name += ' ' + w->objectName().toStdString();
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  // Quotes are added even round an empty text, so an empty covering label reads QLabel "".
  if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w))
    name += " \"" + text.toStdString() + '"';
  return name;
}

// The scroll area whose content `w` lies in, nearest first.
QScrollArea* ScrolledIn(QWidget* w, QWidget* window) {
  // An area's scroll bars are its descendants but not its content's, so isAncestorOf keeps them
  // from matching.
  for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(w))
      return area;
  return nullptr;
}

bool IsScrollViewport(const QWidget* w) {
  auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
  return area && area->viewport() == w;
}

// True when the point of `w` is inside every widget between it and the window.
bool Shows(QWidget* w, QPoint at, QWidget* window) {
  for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
    if (!a->rect().contains(w->mapTo(a, at))) return false;
    if (a == window) break;
  }
  return true;
}

// The points a click is aimed at: the middle, and an indicator's middle.
std::vector<std::pair<const char*, QPoint>> Aims(QWidget* w) {
  std::vector<std::pair<const char*, QPoint>> aims{{"centre", w->rect().center()}};
  const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
  if (radio || qobject_cast<QCheckBox*>(w)) {
    auto* b = static_cast<QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    // The style gives the indicator's place in the widget's own coordinates; in a wide box it lies
    // far from the centre, so a label over it alone would pass the first aim.
    const QRect box = w->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, w);
    if (box.isValid()) aims.push_back({"indicator", box.center()});
  }
  return aims;
}

void Check(QWidget* w, QWidget* window, std::vector<std::string>& out) {
  const std::string name = Name(w);
  if (w->width() <= 0 || w->height() <= 0) {
    out.push_back(name + " has no size");
    return;
  }
  if (QScrollArea* area = ScrolledIn(w, window)) {
    // Comes before any geometry is read, because scrolling moves the control.
    area->ensureWidgetVisible(w, 0, 0);
    QCoreApplication::processEvents();
  }
  for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
    // A viewport may clip what it scrolls, so it is passed over while the widgets outside it are
    // still tested.
    if (!IsScrollViewport(a)) {
      const QRect r(w->mapTo(a, QPoint(0, 0)), w->size());
      // A 20x10 control at 90,10 in a 100x50 parent ends at x 109, past 99, and is reported; the
      // break leaves one line, for the innermost clipping widget.
      if (!a->rect().contains(r)) {
        const QRect seen = r.intersected(a->rect());
        out.push_back(name + " is cut off by " + (a == window ? std::string("its window") : Name(a)) + ": " +
                      std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                      std::to_string(r.height()) + " in " + std::to_string(a->width()) + "x" +
                      std::to_string(a->height()) + (seen.isEmpty() ? " (none of it shows)" : ""));
        break;
      }
    }
    if (a == window) break;
  }
  for (const auto& [what, at] : Aims(w)) {
    if (!Shows(w, at, window)) continue;  // cut off, said above
    // childAt gives the deepest child there, which may be a part of the control itself, such as a
    // spin box's line edit; a null result is reported as "nothing".
    QWidget* hit = window->childAt(w->mapTo(window, at));
    if (hit != w && !w->isAncestorOf(hit)) out.push_back(name + ": under its " + what + " lies " + Name(hit));
  }
}

}  // namespace

std::vector<std::string> UnreachableControls(QWidget* window) {
  std::vector<std::string> out;
  QCoreApplication::processEvents();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // findChildren also returns the contents of dialogs owned by the window, whose window()
    // differs.
    if (w->window() != window || !w->isVisible() || !w->isEnabled()) continue;
    if (!IsControl(w) || InsideAnotherControl(w, window)) continue;
    Check(w, window, out);
  }
  return out;
}

std::vector<std::string> UnreachableControlsOnEveryPage(QWidget* window) {
  std::vector<std::string> out, said;
  forms::testing::OnEveryPage(window, [&](int page) {
    for (const std::string& line : UnreachableControls(window)) {
      // The list said keeps lines without the page prefix, so a line first met on page 0 also
      // matches on page 2.
      if (std::find(said.begin(), said.end(), line) != said.end()) continue;  // a control beside the tabs
      said.push_back(line);
      out.push_back(page == 0 ? line : "page " + std::to_string(page) + ": " + line);
    }
  });
  return out;
}

}  // namespace testsupport
