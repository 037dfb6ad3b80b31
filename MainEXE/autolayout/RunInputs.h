// Gathers what a layout run needs from the open project: the terrain lines,
// the slip surface and anchorage ground as the slope-stability reader draws
// them (arcs expanded), the boundary polyline, the strata polygons for the
// soil lengths, the conditions and the slope-anchor record. The reader's
// strata model stays open while the prepared inputs live.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainEXE/autolayout/AutoLayoutRun.h"
#include "MainEXE/interchange/BrenikBinding.h"

struct TerrainData;
struct ProjectData;

namespace autolayout {

class PreparedRun {
 public:
  PreparedRun() = default;
  PreparedRun(const PreparedRun&) = delete;
  PreparedRun& operator=(const PreparedRun&) = delete;
  ~PreparedRun();

  RunInput in;
  std::vector<typZahyou> ground, slipLine, anchorageLine, boundary;
  std::vector<DrawPoint> slipDrawn, anchorageDrawn;
  bool soilLengths = false;  // the reader's strata model is open

 private:
  friend std::string Prepare(PreparedRun&, TerrainData&, const LayoutConditions&, const ProjectData&, bool, double, bool);
  std::unique_ptr<tvekin::BrenikSession> session_;
};

// Fills p; "" when ready, else the reason in Japanese. boundaryCheck is the
// window's boundary check box; bottom the lower edge of the view (for the
// strata polygons). Without soilLengths the strata model is not opened (a
// recalculation measures no soil lengths).
std::string Prepare(PreparedRun& p, TerrainData& t, const LayoutConditions& lc, const ProjectData& project,
                    bool boundaryCheck, double bottom, bool soilLengths = true);

}  // namespace autolayout
