// The scaffolding of a layout case: one polygon per anchor row (a platform
// a fixed height below the head, out over the air side, a drop to the
// platform below or to the ground, closed along the ground), drawn on the
// cross-section on request, and the total area the cost estimate reads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "common/geometry/GeoTypes.h"
#include "platform/draw/Drawing.h"

namespace basDrawAshiba {

// The scaffold polygon of one anchor row.
struct CDataAshibaItem {
  std::vector<typZahyou> AshibaPoints;  // closed from the last vertex back to the first
  double Area = vb::kNotEnteredDbl;
};

// The scaffold polygons of one drawing.
struct CDataAshibaList {
  std::vector<CDataAshibaItem> items;
  int16_t IsDirectRight = -1;
  // Sum of the computed areas.
  double GetTotalArea() const;
};

// What the scaffolding reads besides the anchor heads.
struct AshibaInput {
  bool isAshiba = false;   // the cost choices count scaffolding
  double haba = 0;         // platform width W, m
  double hikou = 0;        // height H of the head above its platform, m
  std::span<const typZahyou> ground;  // ground line, point k at entry k - 1
  const std::array<typNoriHani, kNoriHaniSlots>* ranges = nullptr;
  bool slopeFlag = false;  // the slip surface descends toward +x
  // The sheet being composed: the area flag and its dimension line are
  // added when the flag row 12 is output.
  bool composing = false;
  cadent::ICadSurface* cad = nullptr;  // the CAD control; its layer 11 is selected on every call
  bool outflag11 = false;
  int16_t layerNo11 = 0;
  bool outflag12 = false;
  int16_t layerNo12 = 0;
  int16_t lineTypeNo12 = 0;
};

// Signed area of the polygon walked in direction d (-1 or 0).
double CalcPolygonArea(std::span<const typZahyou> points, int16_t d);

// Total area of the case (m², three decimals); 0 when scaffolding is not
// counted. heads: the anchor heads highest first. With draw the polygons
// are drawn on d (when given). list receives the polygons (may be null).
double DrawAshiba(draw::Drawing* d, const AshibaInput& in, std::span<const typZahyou> heads, double s, bool draw,
                  CDataAshibaList* list = nullptr);

}  // namespace basDrawAshiba
