#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include "platform/forms/grid/Grid.h"

namespace forms::testing {

QLineEdit* GridEditor(Grid* grid) { return grid->findChild<QLineEdit*>(QStringLiteral("gridEditor")); }

void TypeIntoGrid(Grid* grid, const QString& text) {
  for (QChar c : text) {
    QWidget* target = grid->IsEditing() ? static_cast<QWidget*>(GridEditor(grid)) : grid;
    int key = Qt::Key_unknown;
    if (c.isDigit()) key = Qt::Key_0 + c.digitValue();
    else if (c >= u'a' && c <= u'z') key = Qt::Key_A + (c.unicode() - u'a');
    else if (c >= u'A' && c <= u'Z') key = Qt::Key_A + (c.unicode() - u'A');
    else if (c == u'.') key = Qt::Key_Period;
    else if (c == u'-') key = Qt::Key_Minus;
    else if (c == u' ') key = Qt::Key_Space;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(grid->IsEditing() ? static_cast<QWidget*>(GridEditor(grid)) : grid, &release);
  }
}

}  // namespace forms::testing
