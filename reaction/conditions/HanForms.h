// What the reaction-body windows share: number boxes put from code within
// their range, the SI relabelling of a window, caption texts, and small
// builders for labels, boxes and verdicts.
#pragma once

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/forms/Utf8.h"
#include "reaction/model/HanRecords.h"

class QBoxLayout;
class QDialog;
class QLabel;
class QWidget;
class QGroupBox;

namespace forms {
class CommandButton;
class NumberBox;
class Grid;
}  // namespace forms

namespace mSubHanryoku {

// The component's application title: a message box naming no title of its
// own shows it, not the executable's.
inline constexpr char kComponentTitle[] = "Korvel Version 18";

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

namespace pbasHanryoku {

// Column headers of a section grid: "1：縦梁" and "2：横梁" when each beam has
// its own section, "縦・横梁" on both when they share one.
void SetBeamCaptions(forms::Grid& grid, int16_t typeDanmen);

}  // namespace pbasHanryoku

namespace hanform {

inline std::string S(const QString& s) { return s.toStdString(); }

// A number box of the given pattern and range whose zero shows empty.
forms::NumberBox* NumberBox(QWidget* parent, const QString& name, const QString& format, double min, double max);
QLabel* Label(QWidget* parent, const QString& text, const QString& name = {});
// A unit caption in the component's unit system, from the labels the
// reports fill: "（tf／本）" reads "(tf/本)" or "(kN/本)"; tail follows it.
QString UnitCaption(const char* label, const char* tail = "");
// "OK" in blue, "OUT" in red, anything else in black.
void SetVerdict(QLabel* label, const QString& verdict);
// The enabled look of the conventions: window colour, or the button face when disabled.
void SetControlEnabled(QWidget* control, bool enabled);
// An empty grid cell reads as 0.
double CellNumber(forms::Grid& grid, int32_t col, int32_t row);
// Typing replaces a cell's content exactly when it holds a non-zero number.
void SetReplaceOnTyping(forms::Grid& grid, int32_t col, int32_t row);

// The four buttons cmdButton(0) to (3) of a condition window in a row
// added to layout: button 3 (back to the settings) on the left, 0 to 2 on the
// right; a click calls click with the index.
std::array<forms::CommandButton*, 4> ConditionButtons(QWidget* window, QBoxLayout* layout,
                                                      const std::array<const char*, 4>& captions,
                                                      const std::function<void(int)>& click);
// OK (1), キャンセル (2) and 反力体設定へ (3) of a window that works on a copy of
// the component's record: 1 and 3 store the copy, 3 also asks for the
// settings next; every one closes the window. Other indexes do nothing.
void LeaveConditionWindow(QDialog* window, int index, const typHanInf& work);

}  // namespace hanform
