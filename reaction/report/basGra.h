// The report of the ZIVOV product (Type_Han 5): the RC pressure plate, the
// steel base plate and the lower sill plate, written once for both twins
// (TypeReport.h). The stress checks of the RC plate are the slope-frame
// chapter's, set to print the one plate.
#pragma once

#include <cstdint>
#include <string>

#include "reaction/report/basHei.h"

namespace basGra {

std::string Title(int16_t typeHan, bool report);
// The report; a list is asked for in vain: it has none.
void PrintReport(const typereport::Input& in, hanreport::ReportOut& o, typereport::Chapters& ch);
void PrintSelectionSheet(basHei::Pen& pen);
void PrintSummary(basHei::Pen& pen, bool supplementaryBars);
void PrintDesignCondition(basHei::Pen& pen);
void PrintAllowableStress(basHei::Pen& pen);
void PrintGroundBearing(basHei::Pen& pen);
void PrintSectionForce(basHei::Pen& pen);
void PrintTensioning(basHei::Pen& pen);
void PrintBasePlate(basHei::Pen& pen);
// The tail of the effective-depth line: " =", or the D16 diameter (m)
// subtracted before it when the depth takes the bar off.
std::string DepthTail(int16_t dType, int16_t barD16, bool word);

}  // namespace basGra
