// The CAD file control as the drawing code drives it: a drawing of numbered
// layers (two names each), line types (style, width number, two colours)
// and shapes (polylines, arcs, cross-hatches, texts, leaders, linear and
// angle dimensions) built call by call, with the paper, its area on the
// drawing, the scale and the unit factor of DXF files. Qt-free; the files
// are written and read by DxfAdapter (DXF) and SheetFile (our own sheet
// file, the preview's).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cad {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct LineType {
  std::string name;
  int16_t style = 0;    // 0 solid, 1 dashed, 2 dotted, 3 dash-dot
  int16_t widthNo = 1;  // 1..9: 0.13, 0.18, 0.25, 0.35, 0.50, 0.70, 1.00, 1.40, 2.00 mm
  int32_t colorA = 0;   // &HBBGGRR, on a white sheet
  int32_t colorB = 0;   // on a black sheet
  bool operator==(const LineType&) const = default;
};

struct Layer {
  int16_t number = 0;
  std::string name1, name2;
  int16_t lineType = -1;  // index into the line types; -1 none
  bool operator==(const Layer&) const = default;
};

enum class ShapeKind : int16_t { Polyline = 1, Arc, Hatch, Text, Leader, DimLine, AngleDim };

// Text alignment codes: 0 left, 2 right, 6 centre hanging from the top; 8
// left, 10 right, 14 centre standing on the bottom; 16 left, 18 and 20 right,
// 22 centre on the middle; 24 left, 26 right, 30 centre on the base line. Any
// other code is left on the base line.
enum class HAlign { Left, Centre, Right };
enum class VAlign { Baseline, Bottom, Middle, Top };
HAlign HorizontalOf(int16_t align);
VAlign VerticalOf(int16_t align);

struct Shape {
  ShapeKind kind = ShapeKind::Polyline;
  int16_t layer = 0;      // layer number
  int16_t lineType = -1;  // -1: the layer's
  std::vector<Point> points;
  // arc: centre, radius, start and end angle (radians, counter-clockwise)
  double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;
  // text, leader, angle dimension: text, height, width factor, angle (radians)
  std::string text;
  double height = 0, width = 0, angle = 0;
  int16_t align = 0;
  // hatch: style, spacing, angle (degrees); dimensions: the fixed arguments
  std::vector<int32_t> ints;
  std::vector<double> reals;
  bool operator==(const Shape&) const = default;
};

struct Paper {
  int16_t index = 1;          // A0..A4 = 0..4
  double halfW = 0, halfH = 0;  // mm
  double cx = 0, cy = 0;      // world position of the paper centre
  bool operator==(const Paper&) const = default;
};

// No file the readers take states a number of a drawing beyond this in
// size: such a value is refused, never drawn.
inline constexpr double kMaxFileValue = 1e100;
// Nor is a file larger than this read (a device or a pipe picked by mistake
// would otherwise be read without end).
inline constexpr size_t kMaxCadFileBytes = 256u << 20;

struct Drawing {
  std::vector<Layer> layers;
  std::vector<LineType> lineTypes;
  std::vector<Shape> shapes;
  Paper paper;
  int32_t scale = 100;        // 1:scale
  double unitFactor = 1000;   // millimetres per DXF unit: 1000 writes metres, 1 millimetres
  bool operator==(const Drawing&) const = default;
};

// Width in millimetres of a width number 1..9; 0 for any other.
double WidthMm(int16_t widthNo);
// The layer with the number, or null.
const Layer* FindLayerByNumber(const Drawing& d, int16_t number);
// The line type a shape is drawn with (its own, else its layer's), or null.
const LineType* LineTypeOf(const Drawing& d, const Shape& s);

// The control: the operations the drawing code calls, in its order. A
// shape begun by a Create operation gets its vertices by AddPoint and is
// committed by EntryShape on the layer and line type selected last.
class CadControl {
 public:
  void NewDrawing() { Clear(true); }
  void ClearDrawing() { Clear(false); }
  void ClearLayers();
  int16_t FindLayer(const std::string& name) const;  // 999 when absent
  void AddLayer(int16_t number, const std::string& name1, const std::string& name2);
  int16_t AddLineType(const std::string& name, int16_t style, int16_t widthNo, int32_t colorA, int32_t colorB);
  void SetLayerLineType(int16_t layer, int16_t lineType);
  void SetPaper(int16_t index, int16_t, double, double, double);
  void SetPaperArea(int16_t, double halfW, double halfH, double cx, double cy);
  void SetScale(int32_t denominator);
  void SetDxfUnitScale(double factor);
  void SetViewMode(int32_t mode) { viewMode_ = mode; }
  void SetPropLayer(int16_t layer) { layer_ = layer; }
  void SetPropLineType(int16_t lineType) { lineType_ = lineType; }
  int16_t PropLayer() const { return layer_; }
  int16_t PropLineType() const { return lineType_; }

  void CreateLine();
  void CreateArc(double cx, double cy, double r, double a1, double a2);
  void CreateCrossHatch(int16_t style, double spacing, int16_t kind, int16_t angle);
  void CreateText(const std::string& text, double x, double y, double height, double width, double, double angle,
                  int16_t align);
  void CreateLeader(const std::string& text, double height, double width, double angle);
  // Dimension line p1-p2 measuring q1-q2.
  void CreateDimLine(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                     int16_t i1, int16_t i2, int16_t i3, double d1, double d2, double d3, double d4, double size);
  // Angle mark at vertex v between the legs v-bl and v-br, its arc through
  // the distance of tl from v.
  void CreateAngleDim(double vx, double vy, double tlx, double tly, double trx, double try_, double blx, double bly,
                      double brx, double bry, int16_t i1, int16_t i2, int16_t i3, const std::string& text,
                      double height);
  void AddPoint(double x, double y);
  void EntryShape();

  // Writes the drawing in the format of the path's extension ("dxf": DXF,
  // "zmv": our sheet file); 0 on success, else an error number with
  // LastError() telling why. Nothing is left behind on failure.
  int16_t SaveFile(const std::string& path);
  // Reads a file written by SaveFile; 0 on success. A refused file leaves
  // the drawing as it was.
  int16_t LoadFile(const std::string& path);
  const std::string& LastError() const { return error_; }

  void ZoomAll() { ++zooms_; }
  void Redraw() { ++redraws_; }
  int Zooms() const { return zooms_; }
  int Redraws() const { return redraws_; }
  int32_t ViewMode() const { return viewMode_; }

  const Drawing& Model() const { return d_; }
  Drawing& Model() { return d_; }

 private:
  void Clear(bool fresh);
  void Begin(ShapeKind k);
  Drawing d_;
  Shape open_;
  bool isOpen_ = false;
  int16_t layer_ = 0;
  int16_t lineType_ = -1;
  int32_t viewMode_ = 0;
  int zooms_ = 0, redraws_ = 0;
  std::string error_;
};

}  // namespace cad
