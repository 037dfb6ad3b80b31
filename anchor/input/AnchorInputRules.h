// Rules of the anchor settings window that need no widget: the check of one
// box entry, number alignment, the whole-case check before a calculation,
// the building-standard check, the anchorage-head indexes, the display
// rules of the chosen options and the texts of the allowable tensile force.
// The window only shows what these functions decide.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"

namespace ancin {

inline constexpr float kNotEnteredSng = -1e38f;
inline constexpr double kNotEnteredDbl = -1e308;

// The single-value check of the component (basAnchor::CheckInputValue) with
// its failure message in *message: 0 blank or within low..high, 1 not a
// number, 2 out of range; shown with the title "入力エラー" when show.
int16_t CheckInputValue(const std::string& item, const std::string& text, float low, float high,
                        bool show, const std::string& format, std::string* message = nullptr);

// The integer part padded in front, the decimals behind.
std::string FormatDecimalAlign(double value, const std::string& format, int intWidth, int decWidth);

// Text blank after trimming trailing blanks.
bool IsBlank(const std::string& text);

// True when the detailed settings a method needs are complete.
bool IsDetailSet(int16_t kind, int16_t makerCode, const TypDetailItemInf& d);

// The whole-case check of the component: 0 may be calculated, 1 a value
// missing or wrong, 2 detailed settings incomplete (message shown).
int16_t ChkAncData(const typANCINF& a);

// False when the building standard is chosen with a method it does not cover.
bool CheckSelectKentiku(const typANCINF& a);
// The message shown on False, lines joined by line feeds.
std::string BuildingStandardMessage();

// Lift-off and fixing head indexes of every selected tendon.
void SetTendonHeadIndexes(typANCINF& a, int16_t teityakuMethod, int16_t liftoffHead, int16_t fixHead);

// ---- one numeric box of the window

enum class Reaction { Empty, Focus, Refill };

struct BoxRule {
  const char* name;    // objectName of the box
  const char* item;    // item name of the messages
  float low;
  float high;
  const char* format;
  Reaction reaction;
  int intWidth;        // alignment of the accepted value
  int decWidth;
  bool aligned;        // false: formatted with the format only
  bool message;        // false: refused silently
};

// The rule of a box by its objectName; nullptr for an unknown name.
const BoxRule* FindBoxRule(const std::string& name);

// What leaving a box did.
struct BoxResult {
  int16_t code = 0;       // CheckInputValue's result
  bool keepFocus = false; // the box keeps the focus
  std::string text;       // what the box shows now
};

// Checks the text of the box and stores it into the case (unit: pintUnit).
// For the two friction-angle boxes the other box's text is in *otherText.
BoxResult LeaveBox(const std::string& name, const std::string& text, typANCINF& a, int16_t unit,
                   std::string* otherText = nullptr);

// Typing into a required-horizontal-force box (imNumDodome): a number is
// its field at once, as typed; anything else, an empty text included, makes
// the field 0. False when the box is to be emptied: not for a number still
// being typed ("-", ".", "1,"), whose text stays for the next key.
bool ChangeBox(const std::string& name, const std::string& text, typANCINF& a, int16_t unit);

// The value of a box's field shown as the box shows it: "" for not entered,
// and for 0 in the boxes without a not-entered mark.
std::string FieldText(const std::string& name, const typANCINF& a, int16_t unit);

// Delete in a box: its field gets the value meaning not entered.
void ClearField(const std::string& name, typANCINF& a, int16_t unit);

// ---- display rules

// The four formula texts of the frame "アンカー式" by stability formula:
// upper numerator, upper denominator, lower numerator, lower denominator.
std::array<std::string, 4> FormulaTexts(int16_t anteiType);

// Texts of the tensile-force labels: lbl041(1..3), lbl042(1..3), lbl043(1..4), lbl044(1..4).
struct TensileTexts {
  std::array<std::string, 3> lbl041;
  std::array<std::string, 3> lbl042;
  std::array<std::string, 4> lbl043;
  std::array<std::string, 4> lbl044;
};
// coef[std][0 Tus, 1 Tys][case]; noTysRows = rows of the methods without Tys.
TensileTexts MakeTensileTexts(const std::array<std::array<std::array<float, 3>, 2>, 2>& coef,
                              int16_t tendonNum, int16_t noTysRows);

// Stress unit texts and τb formats by unit system.
struct UnitDisplay {
  std::string unit;    // "kgf/cm2" / "N/mm2"
  std::string format;  // "0.0" / "0.00"
  int16_t decimals;
  double min;
  double max;
  std::string force;  // "tf" / "kN"
};
UnitDisplay UnitDisplayOf(int16_t unit);

// The table column 3 cell of a method: true for the methods without τb.
bool HasNoBondStress(int16_t code, int16_t meCode);
// True when the method has a detailed-settings button.
bool HasDetailButton(const typTENINF& t);

// Table of the bond-stress dialog the "..." button opens; -1 none.
int16_t BondTableKind(const typTENINF& t, uint8_t assType);

// k0 of the closure method from Poisson's ratio, to three decimals.
float K0FromPoisson(float nu);

}  // namespace ancin
