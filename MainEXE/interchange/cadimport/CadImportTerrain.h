// The lines of a CAD import, as TvekIn::ReadCadFile read them into the
// import buffer, taken into the cross-section: the size check before
// anything changes, then the copy into a cross-section the window has
// reset, the terrain extents and the display range.
#pragma once

#include <optional>
#include <string>

#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/terrain/TerrainData.h"

namespace cadimport {

inline constexpr int kMaxImportPoints = 400;

// The message that refuses the buffer (a line of more than 400 points),
// empty when it may be taken.
std::string SizeMessage(const TvekIn::State& s);
// The buffer into the reset cross-section t: ground points within
// ±9999.999 without consecutive repeats, stratum line k to line k + 3, the
// slip surface with its codes, every coordinate rounded to 0.001; the
// extents and the display range fitted to the lines.
void TakeIntoTerrain(const TvekIn::State& s, TerrainData& t);

}  // namespace cadimport
