// libKorvelDxf.so: the one place that touches dxflib, the writer and the
// reader of DXF files behind DxfAdapter.h, loaded at the first DXF file
// (DxfAdapter.cpp) instead of with the platform library at every start.
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "platform/cad/CadPieces.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/cad/DxfModule.h"
#include "platform/vb/vb.h"

namespace cad {

// ------------------------------------------------------------------ writing

namespace {

constexpr double kPi = std::numbers::pi;

// dxflib's ASCII writer, gathering the file in memory so that it can be
// written atomically.
class StringWriter final : public DL_WriterA {
 public:
  // The base class wants a file to open, so it gets one that swallows what is written; the
  // overrides below send the values to out_ instead.
  StringWriter() : DL_WriterA("/dev/null", DL_Codes::AC1015) {}
  void dxfReal(int gc, double value) const override {
    char buf[40];
    // Twelve significant digits, independent of the locale. SagittaShows in the adapter relies on
    // this number when it decides whether an arc can be told from a straight segment.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 12);
    std::string s(buf, r.ptr);
    // A whole number gets a decimal part so that it reads as a real: 5 is written as 5.0, while
    // 1e+20 stays as it is.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    Code(gc);
    out_ += s;
    out_ += '\n';
  }
  void dxfInt(int gc, int value) const override {
    Code(gc);
    out_ += std::to_string(value);
    out_ += '\n';
  }
  void dxfHex(int gc, int value) const override {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(value), 16);
    std::string s(buf, r.ptr);
    // Handles are written in capitals. OwnObjects compares them as text, so a handle must look the
    // same where it is defined and where it is referred to.
    std::transform(s.begin(), s.end(), s.begin(), ::toupper);
    Code(gc);
    out_ += s;
    out_ += '\n';
  }
  void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value ? value : "")); }
  void dxfString(int gc, const std::string& value) const override {
    Code(gc);
    out_ += value;
    out_ += '\n';
  }
  std::string& Out() const { return out_; }

 private:
  void Code(int gc) const {
    std::string c = std::to_string(gc);
    // Codes are padded to three places, so 0 becomes two spaces and a 0. OwnObjects strips the
    // spaces again before it compares.
    if (c.size() < 3) out_.append(3 - c.size(), ' ');
    out_ += c;
    out_ += '\n';
  }
  // Mutable because the writing methods of the base class are const.
  mutable std::string out_;
};

// These names must match the entries of the line type table in Run and those that addLayer turns
// back into numbers. An unknown style is written as continuous.
const char* LtypeName(int16_t style) {
  switch (style) {
    case 1: return "DASHED";
    case 2: return "DOT";
    case 3: return "DASHDOT";
    default: return "CONTINUOUS";
  }
}

// dxflib writes the objects without their owners; readers repair such a
// file. Each object entered in a dictionary is owned by it, the root
// dictionary by nothing.
void OwnObjects(std::string& out, size_t from) {
  // Works on the text from the given offset on, where a code line and a value line alternate. If
  // the last pair is incomplete the function returns with the text unchanged.
  std::vector<std::pair<std::string, std::string>> pairs;
  for (size_t i = from; i < out.size();) {
    const size_t a = out.find('\n', i);
    const size_t b = a == std::string::npos ? a : out.find('\n', a + 1);
    if (b == std::string::npos) return;
    const size_t c = std::min(out.find_first_not_of(' ', i), a);  // codes stand right-aligned
    pairs.emplace_back(out.substr(c, a - c), out.substr(a + 1, b - a - 1));
    i = b + 1;
  }
  // The first pass notes which dictionary lists which handle. The dictionary's own handle comes
  // before its entries, so it is known when they are read; the first dictionary that lists an
  // object keeps it.
  std::map<std::string, std::string> owner;
  std::string type, handle;
  for (const auto& [c, v] : pairs) {
    if (c == "0") type = v, handle.clear();
    else if (c == "5") handle = v;
    else if ((c == "350" || c == "360") && (type == "DICTIONARY" || type == "ACDBDICTIONARYWDFLT")) owner.emplace(v, handle);
  }
  // The second pass writes the text again and puts code 330 right behind a handle that directly
  // follows code 0, the start of an object. If dictionary C lists D, the object with handle D gets
  // owner C; an object listed nowhere gets 0.
  std::string o = out.substr(0, from);
  bool first = false;
  for (const auto& [c, v] : pairs) {
    if (c.size() < 3) o.append(3 - c.size(), ' ');
    o += c + '\n' + v + '\n';
    if (c == "5" && first) {
      const auto it = owner.find(v);
      o += "330\n" + (it == owner.end() ? std::string("0") : it->second) + '\n';
    }
    first = c == "0";
  }
  out = std::move(o);
}

// Builds one file from one drawing. Run sets the units and calls the rest in the order of the
// sections; Entity writes a shape in the model space and Pieces the inside of a dimension's block.
// The drawing is held by reference and must outlive the writer, and since Run moves the text out
// and the dimension counter goes on, each file needs a new writer.
struct Writer {
  explicit Writer(const Drawing& drawing) : d(drawing) {}
  const Drawing& d;
  StringWriter w;
  DL_Dxf dxf;
  double k = 1;     // file units per world metre
  double th = 0.1;  // world metres per paper millimetre of text
  int dims = 0;

  std::string T(const std::string& utf8) const {
    // Newlines would end the value.
    std::string s = vb::ToCP932(utf8);
    // Replaced after the conversion: the second byte of a CP932 character is 0x40 or higher, so no
    // half of a character can be taken for a line end.
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
  }
  // A shape whose layer is not found or has no name goes to layer 0, which Run writes in any case.
  std::string LayerName(int16_t number) const {
    const Layer* l = FindLayerByNumber(d, number);
    return l && !l->name2.empty() ? T(l->name2) : "0";
  }
  DL_Attributes Attr(const Shape& s) const {
    // A line type index outside the list means that the shape takes its look from its layer:
    // colour 256, width -1 and BYLAYER say so in DXF.
    if (s.lineType >= 0 && static_cast<size_t>(s.lineType) < d.lineTypes.size()) {
      // Widths go out in hundredths of a millimetre, so 0.13 mm is 13. The true colour has red in
      // its highest byte while the model has it in the lowest, hence the swap: 0x0000FF becomes
      // 0xFF0000.
      const LineType& t = d.lineTypes[static_cast<size_t>(s.lineType)];
      DL_Attributes a(LayerName(s.layer), NearestAci(t.colorA), static_cast<int>(std::lround(WidthMm(t.widthNo) * 100)),
                      LtypeName(t.style), 1.0);
      // The colour itself beside its nearest index: pale fills have no
      // index close to them.
      if (t.colorA != 0 && t.colorA != 0xFFFFFF)
        a.setColor24(((t.colorA & 0xFF) << 16) | (t.colorA & 0xFF00) | ((t.colorA >> 16) & 0xFF));
      return a;
    }
    return DL_Attributes(LayerName(s.layer), 256, -1, "BYLAYER", 1.0);
  }
  // The common head of an entity. The subclass marker must come after the common attributes and
  // before the entity's own values, so nothing may be written in between.
  void Begin(const char* type, const DL_Attributes& a, const char* sub) {
    w.entity(type);
    w.dxfString(100, "AcDbEntity");
    w.entityAttributes(a);
    w.dxfString(100, sub);
  }
  // Writes y under the code ten higher and z under the one twenty higher, as DXF pairs them: 11
  // goes with 21 and 31. World metres become file units here, so callers pass points unscaled.
  void Xy(int code, Point p) {
    w.dxfReal(code, p.x * k);
    w.dxfReal(code + 10, p.y * k);
    w.dxfReal(code + 20, 0.0);
  }
  void Line(const DL_Attributes& a, Point p, Point q) {
    Begin("LINE", a, "AcDbLine");
    Xy(10, p);
    Xy(11, q);
  }
  // Takes the position and height in world metres. A width factor of 1, or one that is not
  // positive, is left out, and readers then use normal width.
  void Text(const DL_Attributes& a, const std::string& text, Point p, double worldH, double widthFactor,
            double angleRad, int16_t align) {
    Begin("TEXT", a, "AcDbText");
    Xy(10, p);
    w.dxfReal(40, worldH * k);
    w.dxfString(1, T(text));
    w.dxfReal(50, angleRad * 180 / kPi);
    if (widthFactor > 0 && widthFactor != 1) w.dxfReal(41, widthFactor);
    w.dxfString(7, "Standard");
    const HAlign h = HorizontalOf(align);
    const VAlign v = VerticalOf(align);
    const int hh = h == HAlign::Left ? 0 : h == HAlign::Centre ? 1 : 2;
    const int vv = v == VAlign::Baseline ? 0 : v == VAlign::Bottom ? 1 : v == VAlign::Middle ? 2 : 3;
    if (hh) w.dxfInt(72, hh);
    // Any alignment other than left on the base line is placed by the second point; for those the
    // first one is not what readers go by. Align 30, centred on the base line, writes 72 as 1
    // together with point 11.
    if (hh || vv) Xy(11, p);
    // The marker is written a second time on purpose: in a TEXT entity the vertical alignment,
    // code 73, belongs to the second part of this name.
    w.dxfString(100, "AcDbText");
    if (vv) w.dxfInt(73, vv);
  }
  void Solid(const DL_Attributes& a, Point p1, Point p2, Point p3) {
    Begin("SOLID", a, "AcDbTrace");
    Xy(10, p1);
    Xy(11, p2);
    Xy(12, p3);
    // A SOLID has four corners, so a triangle repeats its last one.
    Xy(13, p3);
  }
  void Arc(const DL_Attributes& a, double cx, double cy, double r, double a1, double a2) {
    Begin("ARC", a, "AcDbCircle");
    Xy(10, {cx, cy});
    w.dxfReal(40, r * k);
    // The centre and the radius belong to the circle part, the two angles to the arc part, so this
    // marker has to stand between them. The angles are in degrees.
    w.dxfString(100, "AcDbArc");
    w.dxfReal(50, a1 * 180 / kPi);
    w.dxfReal(51, a2 * 180 / kPi);
  }
  // Points that carry an arc (start, a point on it, end) become one bulged
  // segment.
  void Polyline(const DL_Attributes& a, const Shape& s) {
    const std::vector<Point>& pts = s.points;
    std::vector<std::pair<Point, double>> out;
    for (size_t i = 0; i < pts.size(); ++i) {
      const bool arc = i + 2 < pts.size() && std::find(s.ints.begin(), s.ints.end(), static_cast<int32_t>(i)) != s.ints.end();
      // The arc's middle point is not a vertex of the file; its place goes into the bulge of the
      // start, which ArcsOfBulges turns into a point again on reading.
      out.push_back({pts[i], arc ? BulgeOf(pts[i], pts[i + 1], pts[i + 2]) : 0.0});
      // Steps over the middle alone, since the end may start the next arc: five points with arcs
      // at 0 and 2 become three vertices, the first two with a bulge.
      if (arc) ++i;
    }
    Begin("LWPOLYLINE", a, "AcDbPolyline");
    w.dxfInt(90, static_cast<int>(out.size()));
    // Written as open. A closed outline needs no flag, because its first point stands again at the
    // end, as endEntity leaves it.
    w.dxfInt(70, 0);
    for (const auto& [p, b] : out) {
      w.dxfReal(10, p.x * k);
      w.dxfReal(20, p.y * k);
      if (b != 0) w.dxfReal(42, b);
    }
  }

  // Draws a compound shape as plain entities, all with the attributes given. Run calls it between
  // the start and the end of a block.
  void Pieces(const Shape& s, const DL_Attributes& a) {
    for (const Piece& p : PiecesOf(s, th)) switch (p.kind) {
        case Piece::Line: Line(a, p.a, p.b); break;
        case Piece::Solid: Solid(a, p.a, p.b, p.c); break;
        case Piece::Arc: Arc(a, p.cx, p.cy, p.r, p.a1, p.a2); break;
        case Piece::Text: Text(a, p.text, p.a, p.height, 1, p.angle, p.align); break;
      }
  }

  void Entity(const Shape& s) {
    const DL_Attributes a = Attr(s);
    switch (s.kind) {
      case ShapeKind::Polyline:
        // A single point makes no line, so the shape is left out of the file.
        if (s.points.size() >= 2) Polyline(a, s);
        break;
      case ShapeKind::Arc:
        Arc(a, s.cx, s.cy, s.r, s.a1, s.a2);
        break;
      case ShapeKind::Text:
        if (!s.points.empty())
          Text(a, s.text, s.points[0], s.height * th, s.height > 0 ? s.width / s.height : 1, s.angle, s.align);
        break;
      case ShapeKind::Hatch: {
        if (s.points.size() < 3) break;
        // The spacing stands in reals[0] in metres and the angle in ints[2] in whole degrees, the
        // places addHatch fills. Without them the lines run 0.5 m apart at 45 degrees.
        const double spacing = (s.reals.empty() ? 0.5 : s.reals[0]) * k;
        const double angle = s.ints.size() >= 3 ? s.ints[2] : 45;
        Begin("HATCH", a, "AcDbHatch");
        Xy(10, {0, 0});
        w.dxfReal(210, 0.0), w.dxfReal(220, 0.0), w.dxfReal(230, 1.0);
        w.dxfString(2, "USER");
        w.dxfInt(70, 0);  // pattern fill
        w.dxfInt(71, 0);
        w.dxfInt(91, 1);
        // The sum of 1 for the outer boundary and 2 for a boundary given as a polyline. The two
        // codes after it say that the vertices carry no bulges and that the outline is closed, so
        // the first point is not repeated.
        w.dxfInt(92, 3);  // outer polyline boundary
        w.dxfInt(72, 0);
        w.dxfInt(73, 1);
        // Must equal the number of points that follow, as readers count them off.
        w.dxfInt(93, static_cast<int>(s.points.size()));
        for (const Point& p : s.points) {
          w.dxfReal(10, p.x * k);
          w.dxfReal(20, p.y * k);
        }
        w.dxfInt(97, 0);
        w.dxfInt(75, 0);
        w.dxfInt(76, 0);  // user-defined lines
        w.dxfReal(52, angle);
        w.dxfReal(41, spacing);
        w.dxfInt(77, 0);
        w.dxfInt(78, 1);
        w.dxfReal(53, angle);
        w.dxfReal(43, 0.0), w.dxfReal(44, 0.0);
        // The step from one line to the next stands at right angles to the lines: at 45 degrees
        // and a spacing of 0.5 it is (-0.354, 0.354). The zero after it means lines without
        // dashes.
        w.dxfReal(45, -spacing * std::sin(angle * kPi / 180));
        w.dxfReal(46, spacing * std::cos(angle * kPi / 180));
        w.dxfInt(79, 0);
        w.dxfInt(98, 0);
        break;
      }
      case ShapeKind::Leader: {
        if (s.points.size() < 2) break;
        Begin("LEADER", a, "AcDbLeader");
        w.dxfString(3, "Standard");
        w.dxfInt(71, 1);
        w.dxfInt(72, 0);
        // 3 says that the leader has no annotation attached. Its text is written below as a TEXT
        // of its own and so comes back from a file as a separate text shape.
        w.dxfInt(73, 3);
        w.dxfInt(74, 0);
        w.dxfInt(75, 0);
        // addLeader takes the text height back from this code.
        w.dxfReal(40, s.height * th * k);
        w.dxfReal(41, 0.0);
        // The count has to match the vertices after it; Filter refuses a leader that carries more
        // than it declares.
        w.dxfInt(76, static_cast<int>(s.points.size()));
        for (const Point& p : s.points) Xy(10, p);
        // The leader's text stands on its last stroke.
        for (const Piece& p : PiecesOf(s, th))
          if (p.kind == Piece::Text) Text(a, p.text, p.a, p.height, 1, 0, p.align);
        break;
      }
      case ShapeKind::DimLine:
      case ShapeKind::AngleDim: {
        const bool lin = s.kind == ShapeKind::DimLine;
        // This test must be the same as the one Run uses to gather the dimension shapes. The
        // blocks are numbered there and counted up here, so a shape skipped on one side alone
        // would leave every later dimension with the wrong block.
        if (s.points.size() < (lin ? 4u : 5u)) break;
        const std::string block = "*D" + std::to_string(++dims);
        Begin("DIMENSION", a, "AcDbDimension");
        w.dxfString(2, block);
        if (lin) {
          Xy(10, s.points[1]);
          // The text point is the middle of the dimension line. No text is written for a linear
          // dimension, so readers measure it themselves.
          Xy(11, {(s.points[0].x + s.points[1].x) / 2, (s.points[0].y + s.points[1].y) / 2});
          // 1 is an aligned dimension and 5, below, an angle given by three points; 32 adds that
          // the block belongs to this dimension alone.
          w.dxfInt(70, 32 + 1);
          w.dxfString(3, "Standard");
          w.dxfString(100, "AcDbAlignedDimension");
          Xy(13, s.points[2]);
          Xy(14, s.points[3]);
          // The measured line's direction: readers that take an aligned
          // dimension's angle from here would measure it horizontally.
          w.dxfReal(50, std::atan2(s.points[3].y - s.points[2].y, s.points[3].x - s.points[2].x) * 180 / M_PI);
        } else {
          // The definition point is one end of the angle's arc, which fixes its radius; the vertex
          // goes out under code 15 and the two measured points under 13 and 14.
          Xy(10, s.points[1]);
          Xy(11, s.points[0]);
          w.dxfInt(70, 32 + 5);
          if (!s.text.empty()) w.dxfString(1, T(s.text));
          w.dxfString(3, "Standard");
          w.dxfString(100, "AcDb3PointAngularDimension");
          Xy(13, s.points[3]);
          Xy(14, s.points[4]);
          Xy(15, s.points[0]);
        }
        // The dimension's own text height, arrow and gap over the style's,
        // so that a reader drawing it again from its style draws its block.
        const double h = s.height * th;
        const Point d0 = s.points[0], d1 = s.points[1];
        // The same arrow rule as in PiecesOf, which drew the block; the two must change together.
        const double arrow = lin ? std::min(h * 0.8, std::hypot(d1.x - d0.x, d1.y - d0.y) / 3) : h * 0.8;
        w.dxfString(1001, "ACAD");
        w.dxfString(1000, "DSTYLE");
        w.dxfString(1002, "{");
        // 140 is the text height, 41 the arrow size and 147 the gap between text and line. Each is
        // a pair of a 1070 with the code and a 1040 with the value, inside the braces of the
        // DSTYLE list.
        for (auto [code, v] : {std::pair{140, h}, {41, arrow}, {147, h * 0.3}}) {
          w.dxfInt(1070, code);
          w.dxfReal(1040, v * k);
        }
        w.dxfString(1002, "}");
        break;
      }
    }
  }

  std::string Run() {
    // unitFactor 1000 stands for a file in metres and gives k = 1; unitFactor 1 stands for
    // millimetres and gives 1000, so 2.5 m is written as 2500. A factor that is not positive is
    // taken as metres.
    k = d.unitFactor > 0 ? 1000.0 / d.unitFactor : 1.0;
    th = d.scale / 1000.0;
    // Gathered first because the block records and the blocks stand before the entities that refer
    // to them by name.
    std::vector<const Shape*> dimShapes;
    for (const Shape& s : d.shapes)
      if ((s.kind == ShapeKind::DimLine && s.points.size() >= 4) || (s.kind == ShapeKind::AngleDim && s.points.size() >= 5))
        dimShapes.push_back(&s);

    // The header section stays open after this call, so that the variables below can join it
    // before sectionEnd.
    dxf.writeHeader(w);
    w.dxfString(9, "$DWGCODEPAGE");
    w.dxfString(3, "ANSI_932");
    w.dxfString(9, "$INSUNITS");
    // 6 is metres and 4 millimetres; any other factor is written as 0, without a unit.
    w.dxfInt(70, d.unitFactor == 1000 ? 6 : d.unitFactor == 1 ? 4 : 0);
    // The user variables carry the scale and the unit factor, which setVariableInt and
    // setVariableDouble read back; DXF has no variable of its own for them.
    w.dxfString(9, "$USERI1");
    w.dxfInt(70, d.scale);
    w.dxfString(9, "$USERR1");
    w.dxfReal(40, d.unitFactor);
    // The drawing limits are the paper's corners in file units.
    w.dxfString(9, "$LIMMIN");
    w.dxfReal(10, (d.paper.cx - d.paper.halfW * th) * k);
    w.dxfReal(20, (d.paper.cy - d.paper.halfH * th) * k);
    w.dxfString(9, "$LIMMAX");
    w.dxfReal(10, (d.paper.cx + d.paper.halfW * th) * k);
    w.dxfReal(20, (d.paper.cy + d.paper.halfH * th) * k);
    w.sectionEnd();

    w.sectionTables();
    dxf.writeVPort(w);
    // Dashes of 5 and gaps of 2.5 mm of paper, whatever the scale and the
    // unit: in file units fixed, a millimetre file's dots would be too fine
    // for any reader to show them apart.
    const double f = 10 * th * k;
    double dashed[2] = {0.5 * f, -0.25 * f}, dot[2] = {0.0, -0.25 * f},
           dashdot[4] = {0.5 * f, -0.25 * f, 0.0, -0.25 * f};
    // The number announced must be kept equal to the entries written below.
    w.tableLinetypes(6);
    dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dxf.writeLinetype(w, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 0.75 * f, dashed));
    dxf.writeLinetype(w, DL_LinetypeData("DOT", "Dot . . . .", 0, 2, 0.25 * f, dot));
    dxf.writeLinetype(w, DL_LinetypeData("DASHDOT", "Dash dot __ . __ .", 0, 4, 1.0 * f, dashdot));
    w.tableEnd();
    // Names are compared as they will stand in the file, after the conversion to CP932, so no
    // layer is declared twice. 0 is in the set from the start because it is written separately,
    // which is also the one added to the count.
    std::set<std::string> seen{"0"};
    std::vector<const Layer*> layers;
    for (const Layer& l : d.layers)
      if (seen.insert(T(l.name2)).second && !l.name2.empty()) layers.push_back(&l);
    w.tableLayers(static_cast<int>(layers.size()) + 1);
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, 13, "CONTINUOUS", 1.0));
    for (const Layer* l : layers) {
      // A layer whose line type index lies outside the list gets the same look as layer 0: colour
      // 7, width 0.13 mm, continuous.
      const LineType* t = l->lineType >= 0 && static_cast<size_t>(l->lineType) < d.lineTypes.size()
                              ? &d.lineTypes[static_cast<size_t>(l->lineType)]
                              : nullptr;
      dxf.writeLayer(w, DL_LayerData(T(l->name2), 0),
                     DL_Attributes("", t ? NearestAci(t->colorA) : 7,
                                   t ? static_cast<int>(std::lround(WidthMm(t->widthNo) * 100)) : 13,
                                   t ? LtypeName(t->style) : "CONTINUOUS", 1.0));
    }
    w.tableEnd();
    w.tableStyle(1);
    // A big font for the double-byte characters: CAD programs of Japan
    // show the texts with it.
    dxf.writeStyle(w, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", "extfont2.shx"));
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    // The name that the extra data of the dimensions is registered under (code 1001 in Entity); it
    // has to be declared here.
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    // Sizes are in paper millimetres times th and k, so they keep their look at any scale. Each
    // dimension overrides its text height, arrow and gap through its DSTYLE list.
    dxf.writeDimStyle(w, 2.5 * th * k, 1.0 * th * k, 0.6 * th * k, 0.6 * th * k, 2.5 * th * k);
    dxf.writeBlockRecord(w);
    // Numbered from 1 in the order of dimShapes, like the blocks below and the counter in Entity.
    for (size_t i = 1; i <= dimShapes.size(); ++i) dxf.writeBlockRecord(w, "*D" + std::to_string(i));
    w.tableEnd();
    w.sectionEnd();

    w.sectionBlocks();
    dxf.writeBlock(w, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Model_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space");
    dxf.writeBlock(w, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, "*Paper_Space0");
    for (size_t i = 0; i < dimShapes.size(); ++i) {
      const std::string name = "*D" + std::to_string(i + 1);
      dxf.writeBlock(w, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
      const Shape& s = *dimShapes[i];
      const DL_Attributes a("0", 0, -1, "BYBLOCK", 1.0);  // the block takes the dimension's layer and colour
      Pieces(s, a);
      dxf.writeEndBlock(w, name);
    }
    w.sectionEnd();

    w.sectionEntities();
    for (const Shape& s : d.shapes) Entity(s);
    w.sectionEnd();
    // Marks where the objects begin, so that OwnObjects leaves the entities alone. It has to run
    // before the end mark is written, while the text still ends with the objects.
    const size_t objects = w.Out().size();
    dxf.writeObjects(w);
    dxf.writeObjectsEnd(w);
    OwnObjects(w.Out(), objects);
    w.dxfEOF();
    return std::move(w.Out());
  }
};

// The function behind DxfText, reached through the table at the end; a fresh writer for each call
// starts the block numbers at 1 again.
std::string WrittenText(const Drawing& d) {
  Writer wr(d);
  return wr.Run();
}

}  // namespace

// ------------------------------------------------------------------ reading

namespace {

// Ends the reading with one kind of error whatever the reason, so a caller has a single case to
// handle. It does not return, which lets OcsSign end without a value.
[[noreturn]] void Refuse(const std::string& why) {
  throw vb::VbError(vb::kObjectError + 2, "DxfAdapter", "DXFファイルを読み込めません（" + why + "）。");
}

// The codes whose value has to be a number. Tokenize checks them before the library sees the file,
// so a damaged value is refused by its line instead of being read as something else.
bool NumericCode(int c) {
  return (c >= 10 && c <= 59) || (c >= 60 && c <= 79) || (c >= 90 && c <= 99) || (c >= 110 && c <= 149) ||
         (c >= 160 && c <= 179) || (c >= 210 && c <= 239) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
         (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1010 && c <= 1071);
}
// The part of the numeric codes that holds whole numbers; the rest are reals. Tokenize asks this
// after NumericCode, so a range added here must be listed there too or it has no effect.
bool IntegerCode(int c) {
  return (c >= 60 && c <= 79) || (c >= 90 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) ||
         (c >= 370 && c <= 389) || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) ||
         (c >= 1060 && c <= 1071);
}

// Cuts the right end alone: spaces in front of a value may belong to a text.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
std::string_view TrimBoth(std::string_view s) {
  s = Trim(s);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// The value points into the bytes of the file and is not a copy, so those bytes must stay in place
// as long as the pairs are used.
struct Pair {
  int code;
  std::string_view value;
};

// Splits the file into pairs of group code and value and checks the numbers. It stops at EOF, so
// whatever follows is ignored; whether EOF came at all is left for Filter to find out.
std::vector<Pair> Tokenize(std::string_view text) {
  if (text.substr(0, 18) == "AutoCAD Binary DXF") Refuse("バイナリ形式のDXFには対応していません");
  std::vector<Pair> out;
  size_t pos = 0;
  size_t line = 0;
  // Hands out one line and counts it for the messages; false means the end of the text. A last
  // line without a line end still counts.
  auto next = [&](std::string_view& l) {
    if (pos >= text.size()) return false;
    size_t e = text.find('\n', pos);
    if (e == std::string_view::npos) e = text.size();
    l = text.substr(pos, e - pos);
    pos = e + 1;
    ++line;
    if (l.size() > 1000) Refuse(std::to_string(line) + "行目が長すぎます");
    return true;
  };
  std::string_view c, v;
  while (next(c)) {
    const std::string_view ct = TrimBoth(c);
    // An empty line at the very end is no group code but the rest of a final line break.
    if (ct.empty() && pos >= text.size()) break;
    int code = 0;
    const auto r = std::from_chars(ct.data(), ct.data() + ct.size(), code);
    // The whole line has to be the number: digits with something behind them are refused as well.
    if (r.ec != std::errc() || r.ptr != ct.data() + ct.size() || code < -5 || code > 1071)
      Refuse(std::to_string(line) + "行目のグループコードが読めません");
    if (!next(v)) Refuse("ファイルが途中で終わっています");
    v = Trim(v);
    if (NumericCode(code)) {
      const std::string_view t = TrimBoth(v);
      if (IntegerCode(code)) {
        // Read wider than needed, so that a value beyond 32 bits is noticed and refused rather
        // than cut.
        long long x = 0;
        const auto q = std::from_chars(t.data(), t.data() + t.size(), x);
        if (q.ec != std::errc() || q.ptr != t.data() + t.size() || x < INT32_MIN || x > INT32_MAX)
          Refuse(std::to_string(line) + "行目の整数が読めません");
      } else {
        double x = 0;
        const auto q = std::from_chars(t.data(), t.data() + t.size(), x);
        // from_chars also accepts the words inf and nan, which is why the finite test is needed
        // beside the limit.
        if (q.ec != std::errc() || q.ptr != t.data() + t.size() || !std::isfinite(x) || std::fabs(x) > kMaxFileValue)
          Refuse(std::to_string(line) + "行目の数値が読めません");
      }
    }
    out.push_back({code, v});
    if (code == 0 && v == "EOF") break;
  }
  return out;
}

// Gives 0 for what is not a number. The codes it is called for have passed the integer check in
// Tokenize.
long long IntOf(std::string_view v) {
  v = TrimBoth(v);
  long long x = 0;
  std::from_chars(v.data(), v.data() + v.size(), x);
  return x;
}

// An MTEXT turned by its direction vector alone gets that angle as its
// rotation in degrees, so the reader takes every MTEXT's angle one way.
void MTextAngle(const std::vector<Pair>& in, size_t from, size_t to, std::string& out) {
  // from is the entity's group 0 and to the one after its last pair. The new pair is appended once
  // the entity has been copied and before the next one begins, so the library counts it to this
  // MTEXT.
  double dx = 0, dy = 0;
  bool hasX = false, hasY = false;
  for (size_t m = from + 1; m < to; ++m) {
    const std::string_view v = TrimBoth(in[m].value);
    double x = 0;
    std::from_chars(v.data(), v.data() + v.size(), x);
    // A rotation that the file states itself wins over the direction vector.
    if (in[m].code == 50) return;
    if (in[m].code == 11) dx = x, hasX = true;
    if (in[m].code == 21) dy = x, hasY = true;
  }
  // A vector with one part missing or without length gives no direction, and nothing is added. A
  // vector of (0, 1) gives 90.
  if (!hasX || !hasY || (dx == 0 && dy == 0)) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "50\n%.17g\n", std::atan2(dy, dx) * 180 / kPi);
  out += buf;
}

// Only the sections, tables and entity kinds the model holds reach the
// library, each entity's counts checked against what it carries.
std::string Filter(const std::vector<Pair>& in) {
  // Kinds not listed are left out without an error, so a file that holds them can still be read
  // for the rest.
  static const std::set<std::string_view> kEntities = {"LINE",  "LWPOLYLINE", "POLYLINE", "VERTEX",   "SEQEND", "ARC",
                                                       "CIRCLE", "TEXT",      "MTEXT",    "LEADER",   "HATCH",  "DIMENSION"};
  static const std::set<std::string_view> kHeader = {"$ACADVER", "$DWGCODEPAGE", "$INSUNITS", "$USERI1", "$USERR1"};
  std::string out;
  auto emit = [&](const Pair& p) {
    // Comments are dropped: dxflib reads the angle of MTEXT by the version a
    // comment may name.
    if (p.code == 999) return;
    out += std::to_string(p.code);
    out += '\n';
    out += p.value;
    out += '\n';
  };
  size_t i = 0;
  bool sawEof = false;
  while (i < in.size()) {
    // Outside a section nothing is kept: pairs are passed over one by one until a SECTION with its
    // name or the EOF comes.
    if (in[i].code != 0) {
      ++i;
      continue;
    }
    if (in[i].value == "EOF") {
      sawEof = true;
      break;
    }
    if (in[i].value != "SECTION" || i + 1 >= in.size() || in[i + 1].code != 2) {
      ++i;
      continue;
    }
    const std::string_view name = TrimBoth(in[i + 1].value);
    size_t j = i + 2;
    size_t end = j;
    while (end < in.size() && !(in[end].code == 0 && in[end].value == "ENDSEC")) ++end;
    // Without this a cut file would seem to end in a complete section and lose shapes in silence.
    if (end >= in.size()) Refuse("セクションが閉じていません");
    // Blocks and objects are dropped, so a dimension comes back from its own points and not from
    // the picture in its block.
    const bool keep = name == "HEADER" || name == "TABLES" || name == "ENTITIES";
    if (keep) {
      emit(in[i]);
      emit(in[i + 1]);
      if (name == "HEADER") {
        // A variable runs from its code 9 to the next one, so it is copied with each of its
        // values.
        for (size_t k = j; k < end; ++k) {
          if (in[k].code != 9 || !kHeader.count(TrimBoth(in[k].value))) continue;
          emit(in[k]);
          for (size_t m = k + 1; m < end && in[m].code != 9; ++m) emit(in[m]);
        }
      } else {
        // Objects one by one: from one group 0 to the next.
        std::string_view table;
        for (size_t k = j; k < end;) {
          size_t e = k + 1;
          while (e < end && in[e].code != 0) ++e;
          const std::string_view type = TrimBoth(in[k].value);
          bool pass = false;
          if (name == "TABLES") {
            // The name is remembered until the next table because ENDTAB does not carry one; a
            // table's start and end are thus kept or dropped together.
            if (type == "TABLE" && k + 1 < e && in[k + 1].code == 2) table = TrimBoth(in[k + 1].value);
            pass = type == "TABLE" || type == "ENDTAB" ? (table == "LAYER" || table == "LTYPE")
                                                       : (type == "LAYER" || type == "LTYPE");
            if (type == "LTYPE") {
              // -1 means that no dash count has been seen. A second count is refused, since the
              // dashes could then belong to either.
              long long dashes = -1;
              size_t seen49 = 0;
              for (size_t m = k + 1; m < e; ++m) {
                if (in[m].code == 73) {
                  if (dashes >= 0) Refuse("線種の定義が壊れています");
                  dashes = IntOf(in[m].value);
                }
                if (in[m].code == 49) ++seen49;
              }
              // Refused are dashes without a count, more than 12, and more dashes than the count
              // says. Fewer than declared are let through.
              if (dashes < 0 ? seen49 > 0 : (dashes > 12 || seen49 > static_cast<size_t>(dashes)))
                Refuse("線種の定義が壊れています");
            }
          } else {
            pass = kEntities.count(type) > 0;
            long long declared = -1;
            size_t vertices = 0, count90 = 0, loops = 0, edges = 0;
            for (size_t m = k + 1; m < e && pass; ++m) {
              const int c = in[m].code;
              if (type == "LWPOLYLINE") {
                if (c == 90) {
                  ++count90;
                  declared = IntOf(in[m].value);
                  // A count that comes after the first vertex is marked with a number the test
                  // below refuses; the count has to be known before the vertices it covers.
                  if (vertices > 0) count90 = 99;
                }
                if (c == 10) ++vertices;
              } else if (type == "LEADER") {
                if (c == 76) declared = IntOf(in[m].value), ++count90;
                if (c == 10) ++vertices;
              } else if (type == "HATCH") {
                // The counts of a hatch must lie between 0 and 100000, and a second boundary count
                // refuses the file.
                if (c == 91) ++loops;
                if (c == 93) ++edges;
                if ((c == 91 || c == 93 || c == 97 || c == 78) && (IntOf(in[m].value) < 0 || IntOf(in[m].value) > 100000))
                  Refuse("ハッチングの定義が壊れています");
              } else if (type == "POLYLINE") {
                // The loop ends as soon as pass is false, so the counts of a dropped entity are
                // not tested. The vertices of such a mesh still reach addVertex, which ignores
                // them because no polyline is open.
                if (c == 70 && (IntOf(in[m].value) & (16 | 64))) pass = false;  // meshes are not held
              }
            }
            if (type == "LWPOLYLINE" && pass &&
                (count90 != 1 || declared <= 0 || declared > 1000000 || vertices > static_cast<size_t>(declared)))
              Refuse("ポリラインの頂点数が壊れています");
            if (type == "LEADER" && pass &&
                (count90 > 1 || (count90 == 1 && (declared < 0 || declared > 100000 || vertices > static_cast<size_t>(declared)))))
              Refuse("引出線の頂点数が壊れています");
            if (type == "HATCH" && pass && loops > 1) Refuse("ハッチングの定義が壊れています");
            (void)edges;
          }
          if (pass)
            for (size_t m = k; m < e; ++m) emit(in[m]);
          if (pass && type == "MTEXT") MTextAngle(in, k, e, out);
          // On to the next group 0, whether this object was kept or not.
          k = e;
        }
      }
      out += "0\nENDSEC\n";
    }
    i = end + 1;
  }
  // Tokenize stops at EOF, so its absence means that the end of the file is missing.
  if (!sawEof) Refuse("ファイルの終わり（EOF）がありません");
  out += "0\nEOF\n";
  return out;
}

// Covers code points up to U+FFFF, which is as far as four hexadecimal digits go: U+2300 becomes
// the bytes E2 8C 80.
std::string Utf8Of(uint32_t cp) {
  std::string o;
  if (cp < 0x80) o += static_cast<char>(cp);
  else if (cp < 0x800) o += static_cast<char>(0xC0 | (cp >> 6)), o += static_cast<char>(0x80 | (cp & 0x3F));
  else {
    o += static_cast<char>(0xE0 | (cp >> 12));
    o += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    o += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return o;
}

}  // namespace

namespace {

// Takes what dxflib finds, in file order: header variables, then layers, then entities. An add
// method appends a shape, and polylines, leaders and hatches get their points through later calls,
// which always go to the last shape, until endEntity closes it. Values are turned into world
// metres, and text heights into paper millimetres, as they arrive.
class Collector final : public DL_CreationAdapter {
 public:
  Drawing d;
  std::string codepage, version;
  double k = 1;  // world metres per file unit
  int32_t scale = 0;
  // Zero means that the file did not state it, as for scale above.
  double unitFactor = 0;
  int insunits = 0;

  std::string Str(const std::string& raw) const {
    std::string s;
    // Versions have the same length, so comparing them as text puts them in order. From AC1021 on
    // texts are UTF-8; before that CP932 is taken when the file says so or when the bytes are not
    // valid UTF-8.
    if (version >= "AC1021") s = raw;
    else if (codepage == "ANSI_932" || !vb::IsValidUtf8(raw)) s = vb::FromCP932(raw);
    else s = raw;
    // \U+XXXX escapes of characters the code page lacks.
    std::string o;
    for (size_t i = 0; i < s.size(); ++i) {
      // Seven characters are needed, the last at i + 6. An escape with fewer than four digits, or
      // for character 0, stays in the text as it stands.
      if (s[i] == '\\' && i + 6 < s.size() + 0 && (s[i + 1] == 'U' || s[i + 1] == 'u') && s[i + 2] == '+') {
        uint32_t cp = 0;
        const auto r = std::from_chars(s.data() + i + 3, s.data() + i + 7, cp, 16);
        if (r.ec == std::errc() && r.ptr == s.data() + i + 7 && cp > 0 && cp < 0x10000) {
          o += Utf8Of(cp);
          // Six here and one by the loop step over the whole escape.
          i += 6;
          continue;
        }
      }
      o += s[i];
    }
    return o;
  }

  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$DWGCODEPAGE") codepage = value;
    if (key == "$ACADVER") version = value;
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") insunits = value;
    // Zero and negative values are ignored, as the scale divides in th().
    if (key == "$USERI1" && value > 0) scale = value;
  }
  void setVariableDouble(const std::string& key, double value, int) override {
    if (key == "$USERR1" && value > 0) unitFactor = value;
  }
  // Called at the start of the add methods, since nothing announces the end of the header; calling
  // it again changes nothing once the variables are in.
  void Start() {
    // The unit of the file: metres or millimetres as it says, else metres.
    if (unitFactor == 1000 || insunits == 6) k = 1;
    else if (unitFactor == 1 || insunits == 4) k = 0.001;
    // The drawing remembers the unit it came in, so that it is written in the same one again.
    d.unitFactor = k == 1 ? 1000 : 1;
    if (scale > 0) d.scale = scale;
  }
  // The reverse of the writer's th: at scale 100 a text 250 units high in a millimetre file is 250
  // * 0.001 * 10 = 2.5 mm on paper.
  double th() const { return 1000.0 / d.scale * k; }  // paper mm of text per file unit

  // An entity may name a layer that the table did not declare; it is then added without a line
  // type (-1). Names are compared after conversion, as they are stored.
  int16_t LayerNo(const std::string& raw) {
    const std::string name = Str(raw);
    for (const Layer& l : d.layers)
      if (l.name2 == name) return l.number;
    const int16_t n = static_cast<int16_t>(d.layers.size());
    d.layers.push_back(Layer{n, name, name, -1});
    return n;
  }
  // Reads the layer from the attributes the library holds for the current entity, so it has to be
  // called within that entity's own callback.
  Shape New(ShapeKind kind) {
    Shape s;
    s.kind = kind;
    s.layer = LayerNo(attributes.getLayer());
    return s;
  }

  void addLayer(const DL_LayerData& data) override {
    Start();
    const std::string name = Str(data.name);
    // Layer 0 is not taken from the table; it appears when the first shape on it asks LayerNo.
    if (name == "0") return;
    LineType t;
    t.name = name;
    const std::string lt = attributes.getLinetype();
    t.style = lt == "DASHED" ? 1 : lt == "DOT" ? 2 : lt == "DASHDOT" ? 3 : 0;
    const int wmm = attributes.getWidth();
    t.widthNo = 1;
    // Finds the width number whose millimetres, in hundredths, equal the file's value; a width
    // that matches none of the nine keeps number 1.
    for (int16_t i = 1; i <= 9; ++i)
      if (std::lround(WidthMm(i) * 100) == wmm) t.widthNo = i;
    // A layer that is switched off has its colour stored as a negative number.
    const int aci = std::abs(attributes.getColor());
    t.colorA = AciToBgr(aci);
    // Colour 7 is black on a light ground and white on a dark one, so the two colours of the line
    // type differ for it alone.
    t.colorB = aci == 7 ? 0xFFFFFF : t.colorA;
    d.lineTypes.push_back(t);
    for (const Layer& l : d.layers)
      if (l.name2 == name) return;
    d.layers.push_back(Layer{static_cast<int16_t>(d.layers.size()), name, name,
                             static_cast<int16_t>(d.lineTypes.size() - 1)});
  }
  void addLine(const DL_LineData& l) override {
    Start();
    Shape s = New(ShapeKind::Polyline);
    s.points = {{l.x1 * k, l.y1 * k}, {l.x2 * k, l.y2 * k}};
    d.shapes.push_back(std::move(s));
  }
  // Plane shapes stand in their own coordinate system: one seen from below
  // (extrusion 0,0,-1, as mirroring in CAD programs leaves arcs and
  // polylines) has its x reversed and turns the other way. A plane that is
  // not parallel to the drawing is refused rather than misread.
  double OcsSign() {
    const double* n = getExtrusion()->getDirection();
    // The direction need not have length one: just the sign of z counts, with x and y practically
    // zero.
    if (std::fabs(n[0]) < 1e-9 && std::fabs(n[1]) < 1e-9 && n[2] != 0) return n[2] < 0 ? -1 : 1;
    Refuse("図面に平行でない平面上の図形には対応していません");
  }
  void addPolyline(const DL_PolylineData& p) override {
    Start();
    // The shape goes in empty, and addVertex fills it as the last one in the list.
    d.shapes.push_back(New(ShapeKind::Polyline));
    closed_ = (p.flags & 1) != 0;
    inPoly_ = true;
    polySign_ = OcsSign();
  }
  // Vertices that come without an open polyline are dropped. For a shape seen from below both x
  // and the bulge change sign, since mirroring also reverses the turn: x 3 with bulge 1 becomes -3
  // with -1.
  void addVertex(const DL_VertexData& v) override {
    if (!inPoly_ || d.shapes.empty()) return;
    d.shapes.back().points.push_back({polySign_ * v.x * k, v.y * k});
    bulges_.push_back(polySign_ * v.bulge);
  }
  void endEntity() override {
    if (inPoly_ && !d.shapes.empty()) {
      Shape& s = d.shapes.back();
      // A closed polyline gets its first point again at the end. The last vertex's bulge then
      // belongs to the closing segment, and the added point needs a 0 to keep the two lists
      // equally long.
      if (closed_ && !s.points.empty()) {
        s.points.push_back(s.points.front());
        bulges_.push_back(0);
      }
      // Has to come after closing: it inserts points, after which bulges_ no longer matches them
      // by index.
      ArcsOfBulges(s, bulges_);
    }
    // Cleared for whatever entity ends, so no bulge or open state passes on to the next shape.
    bulges_.clear();
    inPoly_ = closed_ = false;
    inLeader_ = false;
    inHatch_ = false;
  }
  void endSequence() override { endEntity(); }
  void addArc(const DL_ArcData& a) override {
    Start();
    Shape s = New(ShapeKind::Arc);
    s.cx = a.cx * k, s.cy = a.cy * k, s.r = a.radius * k;
    s.a1 = a.angle1 * kPi / 180, s.a2 = a.angle2 * kPi / 180;
    if (OcsSign() < 0) {
      // Mirrored: from pi - end to pi - start, counter-clockwise again.
      s.cx = -s.cx;
      // An arc from 0 to 90 degrees becomes 90 to 180. Start and end change places because
      // mirroring turns the arc round, and negative results are lifted by a full turn.
      const double a1 = std::remainder(kPi - s.a2, 2 * kPi), a2 = std::remainder(kPi - s.a1, 2 * kPi);
      s.a1 = a1 < 0 ? a1 + 2 * kPi : a1;
      s.a2 = a2 < 0 ? a2 + 2 * kPi : a2;
    }
    d.shapes.push_back(std::move(s));
  }
  void addCircle(const DL_CircleData& c) override {
    Start();
    Shape s = New(ShapeKind::Arc);
    // Mirroring a whole circle moves its centre and nothing else, so the angles can stay.
    s.cx = OcsSign() * c.cx * k, s.cy = c.cy * k, s.r = c.radius * k, s.a1 = 0, s.a2 = 2 * kPi;
    d.shapes.push_back(std::move(s));
  }
  void addText(const DL_TextData& t) override {
    Start();
    Shape s = New(ShapeKind::Text);
    // A justified text stands at its alignment point; one that lacks it
    // stands at its insertion point, as DXF readers take it.
    const bool aligned = (t.hJustification != 0 || t.vJustification != 0) && std::isfinite(t.apx) && std::isfinite(t.apy);
    s.points = {{(aligned ? t.apx : t.ipx) * k, (aligned ? t.apy : t.ipy) * k}};
    s.text = Str(t.text);
    s.height = t.height * th();
    s.width = s.height * (t.xScaleFactor > 0 ? t.xScaleFactor : 1);
    s.angle = std::remainder(t.angle, 2 * kPi);  // dxflib gives TEXT's angle in radians already
    // Rows are left, centre and right, columns base line, bottom, middle and top, in the order of
    // the values Text writes under 72 and 73. 24 and 30 are the two that PiecesOf uses.
    // Justifications outside these ranges are taken as left and base line.
    static const int16_t codes[3][4] = {{24, 8, 16, 0}, {30, 14, 22, 6}, {26, 10, 18, 2}};
    const int h = t.hJustification >= 0 && t.hJustification <= 2 ? t.hJustification : 0;
    const int v = t.vJustification >= 0 && t.vJustification <= 3 ? t.vJustification : 0;
    s.align = codes[h][v];
    d.shapes.push_back(std::move(s));
  }
  void addMText(const DL_MTextData& t) override {
    Start();
    Shape s = New(ShapeKind::Text);
    s.points = {{t.ipx * k, t.ipy * k}};
    s.text = Str(t.text);
    s.height = s.width = t.height * th();
    // Degrees, as the filter leaves it (a direction vector becomes code 50).
    s.angle = std::remainder(t.angle * kPi / 180, 2 * kPi);
    d.shapes.push_back(std::move(s));
  }
  void addLeader(const DL_LeaderData& l) override {
    Start();
    Shape s = New(ShapeKind::Leader);
    s.height = s.width = l.textAnnotationHeight * th();
    d.shapes.push_back(std::move(s));
    inLeader_ = true;
  }
  void addLeaderVertex(const DL_LeaderVertexData& v) override {
    if (inLeader_ && !d.shapes.empty()) d.shapes.back().points.push_back({v.x * k, v.y * k});
  }
  void addHatch(const DL_HatchData& h) override {
    Start();
    Shape s = New(ShapeKind::Hatch);
    // The same places the writer reads: the angle as the third whole number, rounded to a degree,
    // and the spacing in metres as the first real.
    s.ints = {0, 0, static_cast<int32_t>(std::lround(h.angle))};
    s.reals = {h.scale * k};
    d.shapes.push_back(std::move(s));
    inHatch_ = true;
  }
  void addHatchEdge(const DL_HatchEdgeData& e) override {
    if (!inHatch_ || d.shapes.empty()) return;
    auto& pts = d.shapes.back().points;
    // A polyline boundary brings its vertices in one list, of which x and y are kept.
    for (const auto& v : e.vertices)
      if (v.size() >= 2) pts.push_back({v[0] * k, v[1] * k});
    if (e.type == 1 && e.vertices.empty()) {
      // Line edges join end to end, so the first gives its start and each one its end: three edges
      // of a triangle make four points, the last on the first.
      if (pts.empty()) pts.push_back({e.x1 * k, e.y1 * k});
      pts.push_back({e.x2 * k, e.y2 * k});
    }
  }
  void addDimAlign(const DL_DimensionData& dd, const DL_DimAlignedData& a) override {
    Start();
    Shape s = New(ShapeKind::DimLine);
    // The dimension line through the definition point, parallel to the
    // measured points.
    const Point q1{a.epx1 * k, a.epy1 * k}, q2{a.epx2 * k, a.epy2 * k}, p2{dd.dpx * k, dd.dpy * k};
    // The file states one end of the dimension line; the other lies as far from it as q1 from q2.
    // For q1 (0,0), q2 (4,0) and p2 (4,1) this gives p1 (0,1). The text is not taken over, as
    // DimensionText measures it afresh.
    const Point p1{p2.x + q1.x - q2.x, p2.y + q1.y - q2.y};
    s.points = {p1, p2, q1, q2};
    d.shapes.push_back(std::move(s));
  }
  void addDimLinear(const DL_DimensionData& dd, const DL_DimLinearData& a) override {
    addDimAlign(dd, DL_DimAlignedData(a.dpx1, a.dpy1, 0, a.dpx2, a.dpy2, 0));
  }
  void addDimAngular3P(const DL_DimensionData& dd, const DL_DimAngular3PData& a) override {
    Start();
    Shape s = New(ShapeKind::AngleDim);
    const Point v{a.dpx3 * k, a.dpy3 * k}, l1{a.dpx1 * k, a.dpy1 * k}, l2{a.dpx2 * k, a.dpy2 * k};
    const Point arc{dd.dpx * k, dd.dpy * k};
    s.points = {v, arc, arc, l1, l2};
    s.text = Str(dd.text);
    d.shapes.push_back(std::move(s));
  }

 private:
  bool inPoly_ = false, closed_ = false, inLeader_ = false, inHatch_ = false;
  // One entry for each vertex of the open polyline, in the same order.
  std::vector<double> bulges_;
  double polySign_ = 1;
};

Drawing Parsed(std::string_view bytes, bool* unitStated) {
  // Checked here as well, since ParseDxf passes on bytes that did not go through ReadDxf and its
  // own limit.
  if (bytes.size() > (256u << 20)) Refuse("ファイルが大きすぎます");
  // The filtered text is a copy, so the pairs that point into the bytes may go once it is built.
  const std::string filtered = Filter(Tokenize(bytes));
  std::istringstream in(filtered);
  Collector c;
  DL_Dxf dxf;
  try {
    // Refuse may be called within the callbacks, so its error passes through unchanged below;
    // other exceptions are turned into the same kind, with their own words as the reason.
    if (!dxf.in(in, &c)) Refuse("DXFの形式ではありません");
  } catch (const vb::VbError&) {
    throw;
  } catch (const std::exception& e) {
    Refuse(e.what());
  }
  // A file without layers and entities makes no add call, and its unit and scale would otherwise
  // not reach the drawing.
  c.Start();
  // Whatever dxflib left unset must not reach the drawing as a number, nor
  // a value that the unit and the scale made larger than a file may state.
  auto held = [](double v) { return std::fabs(v) <= kMaxFileValue; };  // false for NaN
  // The numbers were checked on reading, but the unit and the scale have multiplied them since, so
  // they are checked again in the drawing.
  for (const Shape& s : c.d.shapes) {
    bool ok = held(s.cx) && held(s.cy) && held(s.r) && held(s.a1) && held(s.a2) && held(s.height) && held(s.width) &&
              held(s.angle);
    for (const Point& p : s.points) ok = ok && held(p.x) && held(p.y);
    for (const double r : s.reals) ok = ok && held(r);
    if (!ok) Refuse("図形の座標または大きさが数値ではないか、大きすぎます");
  }
  if (unitStated) *unitStated = c.unitFactor == 1000 || c.unitFactor == 1 || c.insunits == 6 || c.insunits == 4;
  return std::move(c.d);
}

}  // namespace
}  // namespace cad

// Looked up by this name (DxfAdapter.cpp).
extern "C" __attribute__((visibility("default"))) const cad::DxfFunctions* korvel_dxf_module() {
  // The order must follow the members of DxfFunctions, first the writing and then the reading. The
  // table is static because the adapter keeps the pointer and uses it for every later call.
  static const cad::DxfFunctions functions{cad::WrittenText, cad::Parsed};
  return &functions;
}
