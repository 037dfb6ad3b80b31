// The text source of a delivered labour-rate file: one line per field (or
// per run of one field's elements), "path = values", in the order of the
// file, with "#" comments. Every line's path is checked against the field it
// fills, so a value out of place stops the build instead of shifting the rest.
#pragma once

#include <string>

#include "cost/files/BugaRecords.h"

namespace basF_BUGA {

// Raises costfile::FormatError with the source line on any mismatch.
void ReadBugaSource(const std::string& utf8Text, typBUGA_DATA& d);

}  // namespace basF_BUGA
