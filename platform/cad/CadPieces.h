// The plain geometry of the compound shapes (leaders, linear dimensions,
// angle marks): lines, filled triangles, arcs and texts in drawing metres.
// The DXF writer puts it in the dimensions' blocks and the preview draws
// it, so that both show the same.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/CadDrawing.h"

namespace cad {

struct Piece {
  enum Kind { Line, Solid, Arc, Text } kind = Line;
  Point a, b, c;                       // line a-b; triangle a, b, c
  double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;  // arc (radians, counter-clockwise)
  std::string text;
  double height = 0;  // metres
  double angle = 0;   // radians
  int16_t align = 24;  // left on its base line
};

// metresPerMm: drawing metres per paper millimetre of text (scale / 1000).
// A polyline, arc, hatch or text gives nothing: they are shapes of their own.
std::vector<Piece> PiecesOf(const Shape& s, double metresPerMm);
// The points a polyline is drawn through: its vertices, each arc it carries
// (start, middle, end listed in its ints) followed in steps pieces.
std::vector<Point> PolylineOutline(const Shape& s, int steps = 16);
// The measured length of a linear dimension as it is written: "0.00".
std::string DimensionText(const Shape& s);

}  // namespace cad
