// Control factories of the layout-conditions dialog: every control gets its
// objectName, arrays as "name(i)".
#pragma once

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/Utf8.h"

namespace autocal {

inline QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

inline forms::NumberBox* Box(QWidget* parent, const QString& name, const char* format, double lo, double hi,
                             const char* display = nullptr, int width = 64) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat(Q(format));
  b->SetDisplayFormat(Q(display ? display : format));
  b->SetMinValue(lo);
  b->SetMaxValue(hi);
  b->setFixedWidth(width);
  return b;
}

// A box whose typed 0 the dialog's own rules empty or its start checks ask
// for: its least value becomes 0, so that the 0 is not raised to a value
// that passes them (0.1 kN/m of Pr, a 1 mm box-out, one injection).
inline void LetZeroIn(forms::NumberBox* b) { b->SetMinValue(0); }

inline QLabel* Label(QWidget* parent, const char* text, const QString& name = {}) {
  auto* l = new QLabel(Q(text), parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

inline QRadioButton* Radio(QWidget* parent, const QString& name, const char* text) {
  auto* r = new QRadioButton(Q(text), parent);
  r->setObjectName(name);
  return r;
}

inline QCheckBox* Check(QWidget* parent, const QString& name, const char* text) {
  auto* c = new QCheckBox(Q(text), parent);
  c->setObjectName(name);
  return c;
}

inline QGroupBox* Group(QWidget* parent, const char* title, const QString& name = {}) {
  auto* g = new QGroupBox(Q(title), parent);
  if (!name.isEmpty()) g->setObjectName(name);
  return g;
}

// The box's value, 0 when empty.
inline double V(const forms::NumberBox* b) { return b->ValueOr(0); }

}  // namespace autocal
