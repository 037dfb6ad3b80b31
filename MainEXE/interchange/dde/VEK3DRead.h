// The cost request of the 3-D slope-stability program: one comma-separated
// text describing an anchor, read into the executable's cost records; the
// anchor-work cost of it, or the cost summary window of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "anchor/calc/AncRecords.h"
#include "common/geometry/GeoTypes.h"

class clsEstyCalc;

namespace VEK3DRead {

inline constexpr const char* kDataVersion = "DataVersion 1.00";

// Cuts the first field off text: the text before the first comma without
// leading and trailing blanks; the rest after that comma stays in text.
// Without a comma the field is empty and text is left as it is.
std::string CutCsvField(std::string& text);

// What a request holds, field by field.
struct CostRequest {
  AnchorDataForDDE anc;
  uint8_t digType = 0;       // field 19
  uint8_t assembleType = 0;  // field 20
  std::string fileNameT;     // field 21
  std::string fileNameB;     // field 22
  double thick = 0;          // field 23
  std::array<double, 13> v{};  // fields 45 .. 57
};

// The ranges the windows give the request's numbers (the anchor length and
// the drilling-length grid of the cost, the horizontal spacing and the
// design anchor force of the anchor windows); a request with a value
// outside is answered as a bad request.
inline constexpr geo::Range kLengthRange{0, 9999.9};     // total, free and anchorage length (m)
inline constexpr geo::Range kSpacingRange{0, 9.99};      // horizontal spacing (m); 0 per anchor
inline constexpr geo::Range kForceRange{0, 9999.9};      // required anchor force (kN)
inline constexpr geo::Range kDrillingRange{0, 999.999};  // reaction-body thickness, drilling lengths (m)

enum class RequestRead {
  NotThisVersion,  // field 1 is not the version mark: no answer at all
  Unreadable,      // a field read as a number is missing, is no such number or is out of its range
  Read,
};

// Reads the first 57 fields of text (consumed up to there) into r. Qt-free,
// safe on any bytes.
RequestRead ReadRequest(std::string& text, CostRequest& r);

// Reads the request into the executable's cost records and computes the
// anchor-work cost on c. True when the cost was computed; "-1" is posted on
// "PRICE_RESULT" when the request cannot be read, names no method or
// tendon, has no total length, or the cost data files cannot be used.
bool ReadDdeData(std::string& text, clsEstyCalc& c);

// ReadDdeData, then the cost component's summary window, then the records
// back to those of a new project.
void ShowGaisanFromDde(std::string& text);

}  // namespace VEK3DRead
