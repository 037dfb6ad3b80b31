// Names and code tables of the cost part: reaction-body kinds, plate shapes,
// backfill classes, soils, drill diameters and the number of work items of
// every estimate kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cost/TesselApi.h"

namespace basSorvant {

std::string GetFrameKindName(int kind);
int16_t GetPlateShapeClass(int product, int size);
std::string GetPlateShapeName(int product, int size);
int16_t GetUragomeType(int product, int size);
std::string GetGeoName(int soil);
std::string_view GetDigFaiName(int faiKind);
uint8_t GetGeneNum(int estyKind);

// The name of the anchor method the last anchor estimate priced (empty for
// none); the cost reports print it as their subtitle.
TESSEL_API std::string& ReportSubtitle();

}  // namespace basSorvant
