// The allowable-stress tables (steel, ground, concrete) and the anchor
// box-out table without their windows: the rows each choice of the windows'
// lists shows, the checks before a save, and the values a choice hands back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/sheet/Sheet.h"
#include "reaction/tables/basKikaku.h"

namespace haneditors {

inline constexpr const char* kSteel400File = "KozaiSS400.dat";
inline constexpr const char* kSteel490File = "KozaiSS490.dat";
inline constexpr const char* kGroundFile = "Jiban.dat";
inline constexpr const char* kConcreteFile = "ConCon.dat";
inline constexpr const char* kHakonukiFile = "Hakonuki.dat";

struct RowRange {
  int32_t first, last;
};

// ---- steel
// Every cell of both sheets must hold a number above 0; the message, or empty.
std::string CheckSteelSheets(const sheet::Sheet& ss400, const sheet::Sheet& ss490);
// Saves both files (all or nothing) and rebuilds both tables.
std::string SaveSteel(const std::string& dataPath, const sheet::Sheet& ss400, const sheet::Sheet& ss490,
                      basKikaku::KikakuTables& t);
// σsa and τsa of the column ("長期" 1, "短期" 2) of the SS400 sheet.
struct SteelChoice {
  float Sigma = 0, Tau = 0;
};
std::optional<SteelChoice> ChooseSteel(const sheet::Sheet& ss400, int32_t col);

// ---- ground
// The rows of standard 0 (1 to 9) and 1 (10 to 19).
RowRange GroundRows(int index);
// qa from the active cell: its number in columns 1 to 3 (0 when it holds
// none); nothing for a cell beyond them.
std::optional<double> ChooseGround(const sheet::Sheet& s, int32_t col, int32_t row);

// ---- concrete
inline constexpr int kConcreteStandards = 9;
const std::array<const char*, kConcreteStandards>& ConcreteStandards();
// The list entry a choice window opens on for a reaction-body type.
int ConcreteListIndex(int16_t typeHan);
// The six values of a row in the unit set in use (1 SI: columns 8 to 13,
// 0 gravitational: 1 to 6), Tab-joined as the grid copies them.
std::string ConcreteChoiceText(const sheet::Sheet& s, int32_t row, int16_t unitFlag);

// ---- anchor box-out diameters
RowRange HakonukiRows(int kind);  // 0 VU, 1 VP, 2 void tubes
// The D1 box's text for a row: column 3's number in its shortest form, "0"
// when it holds none.
std::string HakonukiD1Text(const sheet::Sheet& s, int32_t row);

}  // namespace haneditors
