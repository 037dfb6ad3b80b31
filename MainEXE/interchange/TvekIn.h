// The executable's side of the slope-stability reader: the stratum polygon
// build of the current cross-section and the drawing of the slip surface and
// of the anchorage ground with their arcs expanded by the reader. Every
// routine opens and closes its own reader session except CreateTisouPolygon,
// which runs inside a session its caller holds.
#pragma once

#include <array>
#include <cstdint>

#include "MainEXE/terrain/TerrainData.h"
#include "common/geometry/GeoTypes.h"
#include "platform/draw/Drawing.h"

namespace TvekIn {

// A line handed to the reader: the table's bound, so no line is cut.
struct InLine {
  int16_t Count = 0;
  std::array<double, kLinePoints> X{};
  std::array<double, kLinePoints> Y{};
  std::array<int32_t, kLinePoints> Type{};  // shape codes (slip surface, anchorage ground)
};

struct typSlideDrawPoint {
  double X = 0, Y = 0;
  int16_t IsArc = 0;
  typSlideArc Arc{};
};

// Module state: the lines last handed to the reader and what it drew.
struct State {
  InLine InTikei;
  std::array<InLine, 20> InTisou;
  int16_t InTisouLineCount = 0;
  InLine InSuberi;
  InLine InTeityaku;
  std::array<typSlideDrawPoint, kLinePoints> SuberiDrawPoint{};
  int16_t SuberiDrawCount = 0;
  std::array<typSlideDrawPoint, kLinePoints> TeityakuDrawPoint{};
  int16_t TeityakuDrawCount = 0;
};
State& Module();
void DataInit();

// Fills an input line from a terrain line (and its codes for lines 1 and 2).
void FillLine(InLine& in, const TerrainData& t, int line);

// Polygons of the current cross-section down to the bottom elevation into
// the polygon tables of t; 0 when the ground has fewer than 2 points, -1
// when the reader could not build them or cannot be loaded.
int16_t MakeTisouPolygon(TerrainData& t, double bottom);
int16_t CreateTisouPolygonSession(TerrainData& t, double bottom);
int16_t CreateTisouPolygon(TerrainData& t, double bottom);

// Draws the prepared slip surface (anchorage ground) with the caller's pen
// colour; the number of draw points, -1 when nothing was built.
int16_t DrawSlideLine(draw::Drawing& d, double scale, int16_t zoom);
int16_t DrawTeityakuLine(draw::Drawing& d, double scale, int16_t zoom);

}  // namespace TvekIn
