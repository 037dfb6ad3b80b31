// The steel-wale reports write through the reaction-body report twins.
#pragma once

#include "reaction/report/out/ReportOut.h"

namespace basPrnHara {

using hanreport::PrinterOut;
using hanreport::PrinterSettings;
using hanreport::UnitLabel;
using hanreport::W;
using hanreport::WordOut;
using HaraOut = hanreport::ReportOut;

}  // namespace basPrnHara
