// The report of the continuous slab (Type_Han 4), written once for both
// twins.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reaction/report/basHei.h"

namespace basRen {

std::string Title(int16_t typeHan, bool report);
void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch);
void PrintHeaderPages(basHei::Pen& pen);
int32_t PrintSummary(basHei::Pen& pen, int32_t offset);
void PrintLoadSharing(basHei::Pen& pen);
void PrintShape(basHei::Pen& pen);
void PrintGroundBearing(basHei::Pen& pen);
// The four lines of the load-sharing page (1..4; empty where none), in
// printer or Word digits.
std::array<std::string, 5> LoadSharingLines(int16_t buntan, int16_t typeW, int16_t typeLh, int16_t typeLw, bool word);

}  // namespace basRen
