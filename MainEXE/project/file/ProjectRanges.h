// What a value read from a project file may hold. The file format itself
// trusts its values; a damaged file (a flipped bit, a value from a buggy
// writer) must not reach the design: a NaN slips through every range check
// of the design and a far-out coordinate stalls the drawing. A value that
// no design can hold refuses the file with the field named; values the
// program can fill in (the display range) are reset and the user told.
#pragma once

#include <string>
#include <vector>

#include "MainEXE/project/DataClasses.h"
#include "MainEXE/project/SerzData.h"
#include "MainEXE/project/file/ProjectFile.h"

namespace projectranges {

// Metres of a cross-section, either way from its origin.
inline constexpr double kMaxCoordinate = 1e6;
// No length, force, stress, factor or price of a design reaches it.
inline constexpr double kMaxMagnitude = 1e12;

// The refusal: vb::VbError with this source and the field's name as its
// description.
inline constexpr const char* kSource = "ProjectRanges";

// The saved terrain lines as the file holds them (before rounding, which
// would turn a NaN into 0), every point, used or not.
void CheckSavedLines(const std::vector<XYLineBytes>& lines);
// The boundary line points.
void CheckBoundary(const CDataXYList& list);
// Everything else after the whole read: raises for a value out of range;
// resets what the program may default and returns what it reset, in words.
std::vector<std::string> CheckLoaded(ProjectState& s);

}  // namespace projectranges
