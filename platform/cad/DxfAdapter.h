// A drawing written as a DXF file (AutoCAD 2000, AC1015, texts in code page
// 932 under $DWGCODEPAGE ANSI_932) and a DXF file read back into a drawing.
// The layout of what is written is in platform/cad/README.md. The writer and
// the reader over dxflib are the module libKorvelDxf.so (DxfModule.cpp),
// loaded at the first DXF file; one that cannot be loaded raises
// vb::VbError 48 with a Japanese text naming it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/cad/CadDrawing.h"

namespace cad {

std::string DxfText(const Drawing& d);
// Replaces the file atomically; raises vb::VbError.
void WriteDxf(const Drawing& d, const std::string& path);

// Layers (with their colour, width and line type), polylines (from LINE,
// LWPOLYLINE and POLYLINE), arcs and circles, texts (TEXT, MTEXT), leaders,
// hatches and dimensions of the model space. Coordinates come back in
// metres when the file says its unit ($INSUNITS), else as they stand.
// A damaged or unsupported file raises vb::VbError with a Japanese reason.
// Polyline arcs (the bulges of LWPOLYLINE and POLYLINE vertices) come back
// as three points each, start, the arc's middle and end, with the start's
// index in the polyline's ints; the writer writes them as bulges again.
// unitStated, when given, tells whether the file named its unit (metres or
// millimetres), so that the coordinates are metres.
Drawing ParseDxf(std::string_view bytes, bool* unitStated = nullptr);
// A file larger than kMaxCadFileBytes is refused unread.
Drawing ReadDxf(const std::string& path, bool* unitStated = nullptr);

// The AutoCAD colour index nearest to an &HBBGGRR colour (1..255); 7 for
// black and white, which the CAD program shows against its background.
int NearestAci(int32_t bgr);

// The middle of the arc from p to q of a DXF bulge (tan of a quarter of the
// included angle, positive counter-clockwise).
Point ArcMidOfBulge(Point p, Point q, double bulge);
// The bulge of the arc from p through m to q; 0 when two points coincide or
// the three are on one line.
double BulgeOf(Point p, Point m, Point q);
// Inserts the arc middles of the segments with a bulge (bulges[i] belongs
// to the segment from point i) and lists the arcs' starts in s.ints. A bulge
// too small to stand off the chord within the digits of a written coordinate
// leaves its segment straight.
void ArcsOfBulges(Shape& s, const std::vector<double>& bulges);
int32_t AciToBgr(int aci);

namespace testing {

// The module the first DXF file loads instead (the start of a test process,
// to see it fail when the module is missing); returns the one it replaces.
std::string LoadDxfModuleFrom(std::string file);

}  // namespace testing
}  // namespace cad
