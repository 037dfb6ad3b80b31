// Stratum lines back from stratum polygons: a data file keeps the strata as
// polygons, while a cross-section is entered as a ground line and the lines
// between strata. The lines are the boundary pieces that two polygons share.
#pragma once

#include <vector>

#include "slopereader/StratumPolygons.h"

namespace brenik {

// Every piece of boundary that two of the polygons share, joined at the
// points where exactly two such pieces meet. Open lines run from left to
// right; a boundary that closes on itself comes back with its first point
// repeated at the end. Points closer than 1e-6 count as one.
std::vector<Polyline> LinesFromPolygons(const std::vector<Polyline>& polys);

// On the line, or within 1e-6 of it.
bool OnLine(const Polyline& line, Pt p);

// Whether a closed line of the old set is kept beside the rebuilt lines: it
// is closed (first point equal to last), its first point lies in one of the
// polygons, and neither that point nor any inner point lies on a new line.
bool KeepClosedLine(const Polyline& old, const std::vector<Polyline>& polys, const std::vector<Polyline>& rebuilt);

}  // namespace brenik
