// The Qt-free logic of the drilling-diameter registration: the names of a
// member's five drilling types, the check of the standard drilling type
// ticked for a steel type, and the saving of that type with the drilling
// diameters of the steel type's tendons, all or nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/designdata/editors/TendonDataCore.h"

namespace tendonspec {

inline constexpr int kDrillTypes = 5;

// The header of drilling type t (1 to 5) of the member shown: its non-blank
// name lines joined by line feeds (a line feed before every line but the
// first), "(未登録)" when none is set.
std::string DrillTypeHeader(int t);
// The standard drilling type (1 to 5) stored for the steel type shown;
// 0 when the stored number is not 0 to 4.
int16_t StoredDrillType();
// The ticked standard drilling types: the only one ticked (1 to 5), -1 when
// none is ticked, -2 when more than one is (each with its message).
int16_t CheckDrillTypes(const std::array<bool, kDrillTypes>& ticked);
// Writes the standard drilling type of the steel type shown and the drilling
// diameters [entry][type - 1] of its tendons (up to the first entry without
// a name). Nothing is written when any write fails (reported); the method
// master in memory takes the type only after everything is written.
bool SaveDrill(int16_t standardType, const std::array<std::array<int16_t, kDrillTypes>, kListRows>& diameters);

}  // namespace tendonspec
