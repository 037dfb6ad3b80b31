// The executable's side of the slope-stability reader: the stratum polygon
// build of the current cross-section and the drawing of the slip surface and
// of the anchorage ground with their arcs expanded by the reader. Every
// routine opens and closes its own reader session except CreateTisouPolygon,
// which runs inside a session its caller holds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "MainEXE/terrain/TerrainData.h"
#include "common/geometry/GeoTypes.h"
#include "platform/cad/CadDrawing.h"
#include "platform/draw/Drawing.h"
#include "slopereader/Brenik11.h"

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
// The imports fill the lines with what the reader gave, counts as it gave
// them (-1: no such line; above kLinePoints: the line is longer than the
// buffer, which holds its first kLinePoints points).
struct State {
  InLine InTikei;
  std::array<InLine, 20> InTisou;
  int16_t InTisouLineCount = 0;
  InLine InSuberi;
  InLine InTeityaku;
  // The stratum polygons of a data file: names (UTF-8), colour, label point.
  std::array<std::string, kPolygons> InTisouName{};
  std::array<std::string, kPolygons> InTishituName{};
  std::array<int32_t, kPolygons> InTisouColor{};
  std::array<double, kPolygons> InTisouInnerX{};
  std::array<double, kPolygons> InTisouInnerY{};
  int16_t InTisouPolygonCount = 0;
  typCasePac InCasePac{};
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

// The data-file import: the host's dialogs choose a file and a case, whose
// ground, slip surface, stratum lines (at most 20) and stratum polygons go
// into the buffer, and the polygons' label points into t's polygon table.
// 1 when a case was read, 0 when cancelled, refused or the reader cannot be
// loaded; a cancelled import leaves the buffer as it was.
int16_t ReadTvekFile(TerrainData& t, const typBrenikHost& host);

// The CAD import: the host's dialog "CADから挿入" with the terrain, strata
// and slip-surface roles and coordinates rounded to 0.001, in a reader
// session of its own; after OK the ground, the stratum lines (at most 20)
// and the slip surface with its codes are read into the buffer. -1 after
// OK; 0 when cancelled, after an error in the dialog or when the reader
// cannot be loaded, the buffer then as it was.
int16_t ReadCadFile(const typBrenikHost& host);

// Draws the prepared slip surface (anchorage ground) with the caller's pen
// colour; the number of draw points, -1 when nothing was built.
int16_t DrawSlideLine(draw::Drawing& d, double scale, int16_t zoom);
int16_t DrawTeityakuLine(draw::Drawing& d, double scale, int16_t zoom);

// The same lines into a CAD drawing while a sheet is composed: straight runs
// as polylines, an arc piece as its arc with the radii to both ends, each
// shape in lineType (-1: the layer's). The counts are updated, the tables of
// drawn points are kept. The number of points, -1 when nothing was built.
int16_t CadSlideLine(cad::CadControl& cad, int16_t lineType);
int16_t CadTeityakuLine(cad::CadControl& cad, int16_t lineType);
// The stratum polygons with a soil as closed outlines in the current line type,
// and as 45-degree cross-hatches each in a line type "地層n" of its colour.
int16_t CadTisouOutline(cad::CadControl& cad, const TerrainData& t);
int16_t CadTisouHatch(cad::CadControl& cad, const TerrainData& t);

}  // namespace TvekIn
