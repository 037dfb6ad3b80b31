// What the DDE server window works out without a window: the rows of its
// information frame, the replies of the cost settings and of a cost
// request, and the cost request itself.
#pragma once

#include <array>
#include <string>

#include "cost/anchor/clsAmount.h"
#include "cost/anchor/CostRecords.h"
#include "cost/output/CondChoice.h"

namespace ddeform {

// The nine rows of "現在の選択内容" for an anchor reply text: item name and
// value of each row (row 0 holds name and value in one caption).
struct InformRow {
  std::string name;
  std::string value;
};
std::array<InformRow, 9> InformRows(const std::string& replyText);

// The reply of the cost settings form: "DIALOGRETURN," and the four choices
// after OK, "SERVERCANCEL,-,-,-,-" otherwise.
std::string GaisanSettingsReply(bool dialogOk, const typCOND_CHOICE& choice);

// The "PRICE_RESULT" text of an estimate: the total, ",", the general-level
// lines of step 1 (every field followed by ","; commas dropped from texts),
// "[EOF]," and one zero character.
std::string PriceResultText(const typESTY_RESULT& result, const clsAmountCol* lines);

// A poke of "GAISAN_KOHI": the request read and computed, then its lines
// posted on "PRICE_RESULT" (a failed request posts what VEK3DRead says).
void ExecuteGaisan(std::string& text);

// The server's cost settings object (one for the process).
clsFrmSet& CostSettings();
// At load: the choices for the 3-D program, handed to the settings object.
void LoadCostDefaults();
// Around the cost settings form: before it the full defaults and empty
// method lists; after it the returned choices, and the reply posted on
// "GAISAN_KOHI".
void BeforeGaisanSettings();
void AfterGaisanSettings();

// The application title of the server mode: "Korvel Version " and
// major + minor / 100 as a number.
std::string AppTitle(int major, int minor);

}  // namespace ddeform
