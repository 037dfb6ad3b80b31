// What the reaction-body windows share: number boxes put from code within
// their range, the SI relabelling of a window, caption texts, and small
// builders for labels, boxes and verdicts.
#pragma once

#include <QtCore/QString>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;
class QWidget;
class QGroupBox;

namespace forms {
class NumberBox;
class Grid;
}  // namespace forms

namespace mSubHanryoku {

// Raises the value to the box's minimum, lowers it to its maximum, rounds it
// through the box's format and puts it in (which raises Change). Nothing for
// no value.
void SetNumberBox(forms::NumberBox* box, std::optional<double> value);
// The SI form of a window: number boxes named imn* with a two-digit Tag get
// their format and range from it, labels named lbl* or label* their SI unit
// texts (or their Tag), and the grids named spd* their SI decimals.
void SetFormUnits(QWidget* form);
// Format, display format and range of a box's two-digit Tag (n integer, d
// decimal digits).
void ApplyBoxTag(forms::NumberBox* box, const QString& tag);
// The first "&" doubled so that a caption shows it.
std::string EscapeAmpersand(const std::string& text);
std::string ReplaceFirst(const std::string& text, const std::string& find, const std::string& with);
// True when unit is the component's unit flag; otherwise says so.
bool CheckUnitSystem(int16_t unit);

}  // namespace mSubHanryoku

namespace hanform {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// A number box of the given pattern and range whose zero shows empty.
forms::NumberBox* NumberBox(QWidget* parent, const QString& name, const QString& format, double min, double max);
QLabel* Label(QWidget* parent, const QString& text, const QString& name = {});
// "OK" in blue, "OUT" in red, anything else in black.
void SetVerdict(QLabel* label, const QString& verdict);
// The enabled look of the conventions: window colour, or the button face when disabled.
void SetControlEnabled(QWidget* control, bool enabled);
// An empty grid cell reads as 0.
double CellNumber(forms::Grid& grid, int32_t col, int32_t row);
// Typing replaces a cell's content exactly when it holds a non-zero number.
void SetReplaceOnTyping(forms::Grid& grid, int32_t col, int32_t row);

}  // namespace hanform
