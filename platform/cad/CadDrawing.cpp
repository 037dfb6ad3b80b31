/*
 * Builds a drawing in memory call by call and passes it to the DXF or sheet file code. Begin
 * starts one pending shape, the Create operations fill it, AddPoint extends it and EntryShape
 * moves it into the drawing; until then it is not part of what SaveFile writes. Shapes refer to
 * layers by number and to line types by index, and both are resolved only on lookup. Saving and
 * loading pick the format from the path and turn exceptions into a return code with a message.
 */
#include "platform/cad/CadDrawing.h"

#include <algorithm>
#include <cctype>

#include "platform/cad/CadFormats.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/cad/SheetFile.h"

namespace cad {

// The control's codes add a vertical part (0 top, 8 bottom, 16 middle, 24
// the base line) to a horizontal one (0 left, 2 right, 6 centre); 20 stands
// right on the middle.
HAlign HorizontalOf(int16_t a) {
  switch (a) {
    case 2: case 10: case 18: case 20: case 26: return HAlign::Right;
    case 6: case 14: case 22: case 30: return HAlign::Centre;
    default: return HAlign::Left;
  }
}

// Code 26 is 24 + 2: here it reaches the default, the base line, while HorizontalOf gives right.
// An unlisted code such as 4 takes both defaults.
VAlign VerticalOf(int16_t a) {
  switch (a) {
    case 0: case 2: case 6: return VAlign::Top;
    case 8: case 10: case 14: return VAlign::Bottom;
    case 16: case 18: case 20: case 22: return VAlign::Middle;
    default: return VAlign::Baseline;
  }
}

// Width numbers count from 1, so 4 reads w[3], 0.35 mm. The range test comes first and keeps the
// index inside the table.
double WidthMm(int16_t n) {
  static const double w[9] = {0.13, 0.18, 0.25, 0.35, 0.50, 0.70, 1.00, 1.40, 2.00};
  return n >= 1 && n <= 9 ? w[n - 1] : 0;
}

// With duplicate numbers the first layer wins. The pointer leads into d.layers, so adding or
// clearing layers can invalidate it.
const Layer* FindLayerByNumber(const Drawing& d, int16_t number) {
  for (const Layer& l : d.layers)
    if (l.number == number) return &l;
  return nullptr;
}

// A shape with -1 on a layer whose line type is 2 gets lineTypes[2]. A missing layer, a layer
// without a type and an index past the end all give null, so callers must test the result.
const LineType* LineTypeOf(const Drawing& d, const Shape& s) {
  int16_t t = s.lineType;
  if (t < 0) {
    const Layer* l = FindLayerByNumber(d, s.layer);
    t = l ? l->lineType : -1;
  }
  return t >= 0 && static_cast<size_t>(t) < d.lineTypes.size() ? &d.lineTypes[static_cast<size_t>(t)] : nullptr;
}

void CadControl::Clear(bool fresh) {
  // A new drawing also forgets the sheet set-up; clearing keeps it.
  const Paper p = d_.paper;
  const int32_t sc = d_.scale;
  const double u = d_.unitFactor;
  d_ = Drawing{};
  if (!fresh) {
    d_.paper = p;
    d_.scale = sc;
    d_.unitFactor = u;
  }
  // A pending shape is dropped here; its old contents in open_ don't matter, as Begin resets them.
  isOpen_ = false;
  layer_ = 0;
  lineType_ = -1;
}

void CadControl::ClearLayers() {
  // Line types belong to the layers they were made for.
  d_.layers.clear();
  // Indices given out by AddLineType start again at 0 after this, while shapes already committed
  // keep the numbers they hold.
  d_.lineTypes.clear();
}

// Only the second name is compared, and the first match is returned.
int16_t CadControl::FindLayer(const std::string& name) const {
  for (const Layer& l : d_.layers)
    if (l.name2 == name) return l.number;
  return 999;
}

// The number is not checked against existing layers. The new layer has no line type until
// SetLayerLineType gives it one.
void CadControl::AddLayer(int16_t number, const std::string& name1, const std::string& name2) {
  d_.layers.push_back(Layer{number, name1, name2, -1});
}

// The result is the position in the list, so the third type added returns 2; SetLayerLineType and
// SetPropLineType take this index.
int16_t CadControl::AddLineType(const std::string& name, int16_t style, int16_t widthNo, int32_t a, int32_t b) {
  d_.lineTypes.push_back(LineType{name, style, widthNo, a, b});
  return static_cast<int16_t>(d_.lineTypes.size() - 1);
}

void CadControl::SetLayerLineType(int16_t layer, int16_t lineType) {
  for (Layer& l : d_.layers)
    if (l.number == layer) l.lineType = lineType;
}

// Only the index is kept; the sizes that the drawing stores come from SetPaperArea.
void CadControl::SetPaper(int16_t index, int16_t, double, double, double) { d_.paper.index = index; }

void CadControl::SetPaperArea(int16_t, double halfW, double halfH, double cx, double cy) {
  d_.paper.halfW = halfW;
  d_.paper.halfH = halfH;
  d_.paper.cx = cx;
  d_.paper.cy = cy;
}

void CadControl::SetScale(int32_t denominator) { d_.scale = denominator; }
void CadControl::SetDxfUnitScale(double factor) { d_.unitFactor = factor; }

// Layer and line type are copied now, so selecting others between Create and EntryShape does not
// change this shape. A shape still pending is overwritten without being committed.
void CadControl::Begin(ShapeKind k) {
  open_ = Shape{};
  open_.kind = k;
  open_.layer = layer_;
  open_.lineType = lineType_;
  isOpen_ = true;
}

void CadControl::CreateLine() { Begin(ShapeKind::Polyline); }

void CadControl::CreateArc(double cx, double cy, double r, double a1, double a2) {
  Begin(ShapeKind::Arc);
  open_.cx = cx, open_.cy = cy, open_.r = r, open_.a1 = a1, open_.a2 = a2;
}

void CadControl::CreateCrossHatch(int16_t style, double spacing, int16_t kind, int16_t angle) {
  Begin(ShapeKind::Hatch);
  open_.ints = {style, kind, angle};
  open_.reals = {spacing};
}

void CadControl::CreateText(const std::string& text, double x, double y, double height, double width, double,
                            double angle, int16_t align) {
  Begin(ShapeKind::Text);
  open_.text = text;
  open_.points = {{x, y}};
  open_.height = height, open_.width = width, open_.angle = angle, open_.align = align;
}

// Unlike a text, a leader starts without points and relies on AddPoint for them.
void CadControl::CreateLeader(const std::string& text, double height, double width, double angle) {
  Begin(ShapeKind::Leader);
  open_.text = text;
  open_.height = height, open_.width = width, open_.angle = angle;
}

void CadControl::CreateDimLine(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x,
                               double q2y, int16_t i1, int16_t i2, int16_t i3, double d1, double d2, double d3,
                               double d4, double size) {
  Begin(ShapeKind::DimLine);
  open_.points = {{p1x, p1y}, {p2x, p2y}, {q1x, q1y}, {q2x, q2y}};
  open_.ints = {i1, i2, i3};
  open_.reals = {d1, d2, d3, d4};
  open_.height = size;
}

void CadControl::CreateAngleDim(double vx, double vy, double tlx, double tly, double trx, double try_, double blx,
                                double bly, double brx, double bry, int16_t i1, int16_t i2, int16_t i3,
                                const std::string& text, double height) {
  Begin(ShapeKind::AngleDim);
  open_.points = {{vx, vy}, {tlx, tly}, {trx, try_}, {blx, bly}, {brx, bry}};
  open_.ints = {i1, i2, i3};
  open_.text = text;
  open_.height = height;
}

void CadControl::AddPoint(double x, double y) {
  if (isOpen_) open_.points.push_back({x, y});
}

void CadControl::EntryShape() {
  // A commit with no shape begun commits nothing.
  if (!isOpen_) return;
  // The move leaves open_ in an unspecified state, hence the reset that follows.
  d_.shapes.push_back(std::move(open_));
  open_ = Shape{};
  isOpen_ = false;
}

int16_t CadControl::SaveFile(const std::string& path) {
  error_.clear();
  const Format f = FormatOfPath(path);
  try {
    if (f == Format::Dxf) {
      WriteDxf(d_, path);
      return 0;
    }
    if (f == Format::Zmv) {
      WriteSheetFile(d_, path);
      return 0;
    }
    // Both writable formats have returned by now, so RefusalOf always yields a message here.
    error_ = RefusalOf(f);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  return 1;
}

int16_t CadControl::LoadFile(const std::string& path) {
  error_.clear();
  const Format f = FormatOfPath(path);
  try {
    if (f == Format::Dxf) {
      // The assignment happens only once the reader has returned, so an exception leaves d_
      // untouched. The selected layer, line type and any pending shape are not changed by loading.
      d_ = ReadDxf(path);
      return 0;
    }
    if (f == Format::Zmv) {
      d_ = ReadSheetFile(path);
      return 0;
    }
    error_ = RefusalOf(f);
  } catch (const std::exception& e) {
    error_ = e.what();
  }
  return 1;
}

}  // namespace cad
