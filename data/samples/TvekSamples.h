// The two delivered slope-stability data files, built in code so that the
// tool that writes them and the tests that read them share one source:
//   tovravek-one-case.qw8     one calculation case (besides the base case 0)
//   tovravek-cases.qw8        three cases: a given slip surface, the same
//                             cross-section with a raised water level and a
//                             second slip surface, and a repeated-arc case
// Both hold a two-bench cut slope with three strata and their soils.
#pragma once

#include <string>

#include "slopereader/TvekDoc.h"

namespace tveksamples {

inline constexpr const char* kOneCaseFile = "tovravek-one-case.qw8";
inline constexpr const char* kCasesFile = "tovravek-cases.qw8";
// Made-up items in each block the reader passes over.
inline constexpr int kDroppedItems = 2;

brenik::TvekDoc OneCase();
brenik::TvekDoc Cases();

// The bytes of a sample as the tool writes them.
std::string Bytes(const brenik::TvekDoc& d);

}  // namespace tveksamples
