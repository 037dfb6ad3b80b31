// The report of the cross block (Type_Han 3), written once for both twins,
// and the K/E block the flat-block and continuous-slab summaries share.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/report/basHei.h"

namespace basCross {

std::string Title(int16_t typeHan, bool report);
void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch);
void PrintHeaderPages(basHei::Pen& pen);
int32_t PrintSummary(basHei::Pen& pen, int32_t offset);
// The K/E block below the block at offset of that height on the current
// sheet (printer, not drawn: the caller draws it); height grows by 1250.
int32_t PrintElasticConstants(basHei::Pen& pen, int32_t offset, int32_t& height);
void PrintLoadSharing(basHei::Pen& pen);
void PrintShape(basHei::Pen& pen);
void PrintGroundBearing(basHei::Pen& pen);

}  // namespace basCross
