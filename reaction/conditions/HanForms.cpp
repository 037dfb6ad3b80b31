/*
 * Builds and adjusts the controls of the dialogs that edit the component's record, and carries
 * their result back. A window is made with the small builders, and SetFormUnits then walks its
 * children by object name and rewrites digits, unit texts and decimals for SI. Numbers set from
 * code go through SetNumberBox, and grid cells are read through CellNumber. The unit flag, the
 * record and the request for the next window are shared state in vandra::g, and
 * LeaveConditionWindow is where an edited copy gets stored there.
 */
#include "reaction/conditions/HanForms.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <cmath>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Colors.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/out/ReportOut.h"

namespace mSubHanryoku {

void SetNumberBox(forms::NumberBox* box, std::optional<double> value) {
  if (!box || !value) return;
  double v = *value;
  if (v < box->MinValue()) v = box->MinValue();
  if (v > box->MaxValue()) v = box->MaxValue();
  // Rounding goes by way of text, so the stored number is the one the format can show: 12.346
  // under "0.00" becomes "12.35" and then 12.35. If the format yields text that is not numeric,
  // the clamped value is used as it is.
  const std::string text = vb::Format(v, box->Format().toStdString());
  box->SetValue(vb::IsNumeric(text) ? vb::CDbl(text) : v);
}

void ApplyBoxTag(forms::NumberBox* box, const QString& tag) {
  // A tag of "52" gives 5 integer and 2 decimal digits. A shorter tag, a non-digit or a leading 0
  // leaves the box unchanged, and characters after the second are ignored.
  if (tag.size() < 2 || !tag[0].isDigit() || !tag[1].isDigit() || tag[0] == QChar('0')) return;
  const int n = tag[0].digitValue();
  const int d = tag[1].digitValue();
  box->SetDigits(n, d);
}

std::string ReplaceFirst(const std::string& text, const std::string& find, const std::string& with) {
  const size_t p = text.find(find);
  // An empty search text would be found at position 0 and put the replacement in front, so it
  // returns the text unchanged.
  if (find.empty() || p == std::string::npos) return text;
  return text.substr(0, p) + with + text.substr(p + find.size());
}

std::string EscapeAmpersand(const std::string& text) {
  const size_t p = text.find('&');
  if (p == std::string::npos) return text;
  // Later ampersands stay single: "A&B&C" becomes "A&&B&C".
  return text.substr(0, p + 1) + "&" + text.substr(p + 1);
}

void SetFormUnits(QWidget* form) {
  for (QObject* o : form->findChildren<QObject*>()) {
    const QString name = o->objectName();
    if (auto* box = qobject_cast<forms::NumberBox*>(o); box && name.startsWith("imn", Qt::CaseInsensitive)) {
      if (!box->Tag().isEmpty()) ApplyBoxTag(box, box->Tag());
      continue;
    }
    if (auto* l = qobject_cast<QLabel*>(o);
        l && (name.startsWith("lbl", Qt::CaseInsensitive) || name.startsWith("label", Qt::CaseInsensitive))) {
      std::string c = l->text().toStdString();
      // The pattern stops before the exponent and closing bracket, so these survive: "(kgf/cm2)"
      // becomes " ( N/mm2)". Likewise "(tf" below serves both "(tf)" and "(tf/本)".
      c = ReplaceFirst(c, "(kgf/cm", " ( N/mm");
      c = ReplaceFirst(c, "(kgf)", "(N)");
      c = ReplaceFirst(c, "(tf", "(kN");
      c = ReplaceFirst(c, "(kgf・cm)", "(N・mm)");
      const QString tag = l->property("Tag").toString();
      // A label's Tag replaces the whole caption, so the substitutions above count only for labels
      // without one.
      l->setText(tag.isEmpty() ? QString::fromStdString(c) : tag);
      continue;
    }
    if (auto* g = qobject_cast<forms::Grid*>(o); g && name.startsWith("spd", Qt::CaseInsensitive)) {
      if (name == "spdKyoyou") {
        for (int32_t c = 1; c <= g->MaxCols(); ++c) {
          g->SetCol(c);
          g->SetRow(1);
          // This adds to the present number of decimals instead of setting it, so each further
          // call on the same window would add another place.
          g->SetTypeFloatDecimalPlaces(static_cast<int16_t>(g->TypeFloatDecimalPlaces() + 1));
        }
      } else if (name == "spdZivov") {
        g->SetCol(1);
        g->SetRow(-1);
        g->SetTypeFloatDecimalPlaces(1);
      } else if (name == "spdShiatsu" || name == "spdShiatsuS" || name == "spdShiatsuD") {
        g->SetCol(1);
        g->SetRow(1);
        g->SetTypeFloatDecimalPlaces(1);
      } else if (name == "spdKeijou(1)" || name == "spdKeijouS(1)" || name == "spdKeijouH(1)") {
        g->SetCol(-1);
        g->SetRow(6);
        g->SetTypeFloatDecimalPlaces(2);
      }
    }
  }
}

bool CheckUnitSystem(int16_t unit) {
  if (unit == vandra::g.UnitFlag) return true;
  mSubHanryoku::MsgBox(QStringLiteral("代入する数値の単位系が違います。"), forms::vbOKOnly,
                       QStringLiteral("KORVELwin"));
  return false;
}

}  // namespace mSubHanryoku

namespace pbasHanryoku {

void SetBeamCaptions(forms::Grid& grid, int16_t typeDanmen) {
  grid.SetText(1, 0, typeDanmen != 0 ? "1：縦梁" : "縦・横梁");
  grid.SetText(2, 0, typeDanmen != 0 ? "2：横梁" : "縦・横梁");
}

}  // namespace pbasHanryoku

namespace hanform {

forms::NumberBox* NumberBox(QWidget* parent, const QString& name, const QString& format, double min, double max) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat(format);
  // For "0.00" the display format is "0.00;;", whose empty last section blanks a zero. The format
  // itself keeps no such section.
  b->SetDisplayFormat(format + ";;");
  b->SetMinValue(min);
  b->SetMaxValue(max);
  b->setMaximumWidth(90);
  b->setAlignment(Qt::AlignRight);
  return b;
}

QLabel* Label(QWidget* parent, const QString& text, const QString& name) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

QString UnitCaption(const char* label, const char* tail) {
  // The flag counts one lower than the label function's unit argument, so flag 0 asks for 1.
  return QString::fromStdString(hanreport::UnitLabel(label, static_cast<int16_t>(vandra::g.UnitFlag + 1)) + tail);
}

void SetVerdict(QLabel* label, const QString& verdict) {
  label->setText(verdict);
  const char* color = verdict == "OK" ? "#0000ff" : verdict == "OUT" ? "#ff0000" : "#000000";
  label->setStyleSheet(QString("color: %1; font-weight: bold;").arg(color));
}

void SetControlEnabled(QWidget* control, bool enabled) {
  if (!control) return;
  control->setEnabled(enabled);
  // Only input boxes get a back colour. The values are Windows system colour numbers, marked by
  // the high bit, not RGB.
  if (auto* box = qobject_cast<forms::InputBoxBase*>(control))
    box->SetBackColor(static_cast<int32_t>(enabled ? 0x80000005u : 0x8000000Fu));
}

double CellNumber(forms::Grid& grid, int32_t col, int32_t row) {
  const std::string t = grid.GetText(col, row);
  // Any text that is not numeric also gives 0, and CDbl is never called on it.
  return vb::IsNumeric(t) ? vb::CDbl(t) : 0.0;
}

void SetReplaceOnTyping(forms::Grid& grid, int32_t col, int32_t row) {
  grid.SetCol(col);
  grid.SetRow(row);
  const int16_t type = grid.CellType();
  if (type != sheet::CellTypeFloat && type != sheet::CellTypeInteger && type != sheet::CellTypeNumber &&
      type != sheet::CellTypeCurrency)
    return;
  const std::string t = grid.GetText(col, row);
  // "12.5" turns replacing on, while "0" or an empty cell turns it off. Cells of other types
  // returned earlier and leave the mode as it was; in either case the grid's current cell has
  // moved to col, row.
  grid.SetEditModeReplace(vb::IsNumeric(t) && vb::CDbl(t) != 0);
}

}  // namespace hanform

namespace hanform {

std::array<forms::CommandButton*, 4> ConditionButtons(QWidget* window, QBoxLayout* layout,
                                                      const std::array<const char*, 4>& captions,
                                                      const std::function<void(int)>& click) {
  std::array<forms::CommandButton*, 4> b{};
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 4; ++i) {
    b[static_cast<size_t>(i)] =
        new forms::CommandButton(QString::fromUtf8(captions[static_cast<size_t>(i)]), window, QString("cmdButton(%1)").arg(i));
    // The lambda holds its own copy of click, so the caller's function object may go out of scope.
    // With window as context, the connection ends when the window is destroyed.
    QObject::connect(b[static_cast<size_t>(i)], &QPushButton::clicked, window, [click, i] { click(i); });
  }
  row->addWidget(b[3]);
  row->addStretch();
  row->addWidget(b[0]);
  row->addWidget(b[1]);
  row->addWidget(b[2]);
  layout->addLayout(row);
  return b;
}

void LeaveConditionWindow(QDialog* window, int index, const typHanInf& work) {
  // Button 0 ends here without closing the window, so its action is up to the click handler.
  if (index < 1 || index > 3) return;
  if (index == 2) {
    window->reject();
    return;
  }
  // The record and the flag are set before accept, so code that resumes when the dialog closes
  // already sees both. The flag is only raised here, never cleared.
  vandra::g.HanInf = work;
  if (index == 3) vandra::g.GoOtherFormFlag = true;
  window->accept();
}

}  // namespace hanform
