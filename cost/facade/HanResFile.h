// The reader of "~HanRes.tmp", the file in which the reaction-body component
// leaves the conditions of one reaction-body step before it asks for the
// cost summary: 49 values, one a line (commas also separate values).
//
// The file comes from another component and may be short, cut or damaged.
// Any value that is missing or does not convert makes the whole file
// unusable: an estimate from a half-read step would look valid and be
// wrong, so the caller reports the value and estimates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cost/anchor/CostRecords.h"

namespace hanres {

inline constexpr const char* kFileName = "~HanRes.tmp";
inline constexpr int kValueCount = 49;
// Far more than 49 short numbers ever need; a larger file is not read.
inline constexpr size_t kMaxBytes = 64 * 1024;

struct Outcome {
  bool opened = false;
  int badValue = 0;     // 1-based number of the first unusable value; 0 when all 49 were read
  std::string field;    // its field name
  std::string problem;  // what is wrong with it (Japanese)
  bool ok() const { return opened && badValue == 0; }
};

// Where the reaction-body component writes the file: the user's own
// hand-over folder (raises vb::VbError when it cannot be had).
std::string FilePath();

// The values the file does not carry, before reading.
void SetDefaults(typCOND_COMM& comm, typCOND_FRAME& frame);

// Reads the 49 values into comm and frame. Values after the first bad one
// are not stored.
Outcome Parse(std::string_view text, typCOND_COMM& comm, typCOND_FRAME& frame);
Outcome Read(const std::string& path, typCOND_COMM& comm, typCOND_FRAME& frame);

// The message for an outcome that is not ok, naming the file.
std::string Message(const Outcome& o, const std::string& path);

}  // namespace hanres
