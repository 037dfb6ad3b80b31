/*
 * Exchanges lines with the Brenik reader through one import buffer shared by the whole program.
 * Data and CAD files fill that buffer, as does MakeTisouPolygon from the terrain's own lines; the
 * polygon builder and the slip and anchorage drawing then take their input from it. The reader
 * expands a slip or anchorage line into straight points and arcs, which go to the screen or into a
 * CAD drawing. Functions that talk to the reader first check that it is there, and return 0 when
 * reading a file or -1 otherwise if it is not. CreateTisouPolygon opens no session and relies on
 * its caller's.
 */
#include "MainEXE/interchange/TvekIn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "MainEXE/drawing/ViewSizes.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/vb/vb.h"

namespace TvekIn {
namespace {

// Created on first use and never deleted, so references to it stay valid until the program ends.
State& S() {
  static State* s = new State();
  return *s;
}

// Floors before the conversion, so negative values go down too: -0.5 gives "-1", where a plain
// cast would give "0".
std::string IntText(double v) { return std::to_string(static_cast<long long>(std::floor(v))); }

// Hands the line to the reader and reads its draw points into the table.
// The CAD output passes no table: it keeps the points of the last drawing.
int16_t Expand(const tvekin::BrenikApi& api, const InLine& in, std::array<typSlideDrawPoint, kLinePoints>* table,
               int16_t& count, std::vector<typSlideDrawPoint>& all) {
  api.SetSlideShape(in.Count, in.X.data(), in.Y.data(), in.Type.data());
  const BrenikLong n = api.GetSlidePointsCount();
  // The count is what the reader announces; points it then fails to deliver are still included.
  count = static_cast<int16_t>(n);
  // Without this, the tail of a longer line drawn earlier would remain behind a shorter one.
  if (table) table->fill(typSlideDrawPoint{});
  all.clear();
  for (BrenikLong i = 0; i < n; ++i) {
    typSlideDrawPoint p;
    BrenikLong isArc = 0;
    typBrenikArc arc{};
    // A point that cannot be fetched leaves a cleared slot in the table but no entry in all, so
    // after a failure the two no longer share indexes.
    if (!api.GetSlidePoint(i, &p.X, &p.Y, &isArc, &arc)) continue;
    p.IsArc = static_cast<int16_t>(isArc);
    if (isArc) p.Arc = {arc.centerX, arc.centerY, arc.radius, arc.startAngle, arc.endAngle};
    if (table && i < kLinePoints) (*table)[static_cast<size_t>(i)] = p;
    all.push_back(p);
  }
  return count;
}

void Pen(draw::Drawing& d, int16_t style, double width) {
  d.SetPenStyle(style);
  d.SetPenWidth(width);
}

// The dotted pen is only a starting state, since both drawing functions set their own pen before
// each stroke; the brush settings are what last.
void PenSetUp(draw::Drawing& d, int16_t zoom) {
  Pen(d, draw::PenDot, msubAnchor::GetPenWidthByScale(zoom));
  d.SetBrushStyle(draw::BrushTransparent);
  d.SetBrushColor(d.BackColor());
}

// A line into the CAD drawing: straight runs as polylines, each arc piece as
// its arc and the two radii to its ends.
int16_t CadLine(cad::CadControl& cad, const InLine& in, int16_t& count, int16_t lineType) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  if (!api) return -1;
  tvekin::BrenikSession session(*api);
  std::vector<typSlideDrawPoint> all;
  const int16_t n = Expand(*api, in, nullptr, count, all);
  // True while a polyline has been created but not yet entered; it must be entered before another
  // shape is created.
  bool open = false;
  for (size_t i = 0; i < all.size(); ++i) {
    const typSlideDrawPoint& p = all[i];
    if (p.IsArc) {
      // The arc's first point is also the end of the straight run before it. Points A, B (arc), C
      // give the polyline A-B, the arc, and the radii centre-B and centre-C.
      if (open) {
        cad.AddPoint(p.X, p.Y);
        cad.EntryShape();
        open = false;
      }
      cad.SetPropLineType(lineType);
      cad.CreateArc(p.Arc.centerX, p.Arc.centerY, p.Arc.radius, p.Arc.startAngle, p.Arc.endAngle);
      cad.EntryShape();
      cad.SetPropLineType(lineType);
      cad.CreateLine();
      cad.AddPoint(p.Arc.centerX, p.Arc.centerY);
      cad.AddPoint(p.X, p.Y);
      cad.EntryShape();
      // An arc ends at the following point, so an arc piece in last place has no second radius.
      if (i + 1 < all.size()) {
        cad.CreateLine();
        cad.AddPoint(p.Arc.centerX, p.Arc.centerY);
        cad.AddPoint(all[i + 1].X, all[i + 1].Y);
        cad.EntryShape();
      }
    } else {
      if (!open) {
        cad.SetPropLineType(lineType);
        cad.CreateLine();
        open = true;
      }
      cad.AddPoint(p.X, p.Y);
    }
  }
  if (open) cad.EntryShape();
  return n;
}

}  // namespace

State& Module() { return S(); }
// Assigns into the existing object, so references obtained from Module stay valid and see the
// emptied buffer.
void DataInit() { S() = State{}; }

void FillLine(InLine& in, const TerrainData& t, int line) {
  // A damaged count above the table hands the reader only the points held.
  in.Count = std::min<int16_t>(t.TikeiZahyouCount[line], kLinePoints);
  for (int k = 0; k < in.Count; ++k) {
    in.X[k] = t.TikeiZahyou[line][k].X;
    in.Y[k] = t.TikeiZahyou[line][k].Y;
    // Only the slip surface and the anchorage ground carry point types; other lines get 0, which
    // also overwrites codes left from an earlier fill.
    in.Type[k] = line == kSlipLine ? t.SuberiPointType[k] : line == kAnchorageLine ? t.TeityakuPointType[k] : 0;
  }
}

int16_t MakeTisouPolygon(TerrainData& t, double bottom) {
  // Leaves the buffer and the terrain's polygon count as they were.
  if (t.TikeiZahyouCount[kGroundLine] < 2) return 0;
  State& s = S();
  FillLine(s.InTikei, t, kGroundLine);
  int k = 0;
  for (int line = kFirstStratumLine; line <= 22; ++line)
    if (t.TikeiZahyouCount[line] >= 2) FillLine(s.InTisou[k++], t, line);
  s.InTisouLineCount = static_cast<int16_t>(k);
  return CreateTisouPolygonSession(t, bottom);
}

int16_t CreateTisouPolygonSession(TerrainData& t, double bottom) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  if (!api) {
    // The -1 is stored as well as returned, so a later look at the terrain can tell a missing
    // reader from a result of no polygons.
    t.TisouPolygonCount = -1;
    return -1;
  }
  tvekin::BrenikSession session(*api);
  return CreateTisouPolygon(t, bottom);
}

// Builds from the ground and stratum lines in the buffer, which must be filled beforehand; the
// terrain receives only the result.
int16_t CreateTisouPolygon(TerrainData& t, double bottom) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  if (!api) return t.TisouPolygonCount = -1;
  State& s = S();
  api->AddShape(0, s.InTikei.Count, s.InTikei.X.data(), s.InTikei.Y.data());
  for (int i = 0; i < s.InTisouLineCount; ++i) api->AddShape(1, s.InTisou[i].Count, s.InTisou[i].X.data(), s.InTisou[i].Y.data());
  const BrenikLong n = api->CreatePolygon(bottom, 0);
  t.TisouPolygonCount = static_cast<int16_t>(n);
  std::vector<double> X(kPolygonPoints), Y(kPolygonPoints);
  for (BrenikLong i = 0; i < n && i < kPolygons; ++i) {
    TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(i)];
    const BrenikLong m = api->GetCoordinats(6, i, X.data(), Y.data(), nullptr, kPolygonPoints);
    // A negative answer becomes an empty polygon, and one above the table is cut to its size.
    const int kept = static_cast<int>(std::min<BrenikLong>(std::max<BrenikLong>(m, 0), kPolygonPoints));
    p.Points = static_cast<int16_t>(kept);
    p.Text.clear();
    for (int j = 0; j < kept; ++j) {
      // The text holds whole-number view coordinates as "x y x y ", taken with the view mapping of
      // this moment, while X and Y keep the unrounded terrain coordinates.
      p.Text += IntText(basDrawAshiba::WorldToViewX(X[j])) + " " + IntText(basDrawAshiba::WorldToViewY(Y[j])) + " ";
      p.X[j] = X[j];
      p.Y[j] = Y[j];
    }
    double ix = 0, iy = 0;
    // If the reader has no inner point for this polygon, the label point from before stays.
    if (api->GetPolyInner(i, &ix, &iy) != 0) {
      p.InnerX = ix;
      p.InnerY = iy;
    }
  }
  return t.TisouPolygonCount;
}

namespace {

// Limits before narrowing, because a plain cast would turn 40000 into -25536. The -1 is let
// through.
int16_t Count16(BrenikLong n) { return static_cast<int16_t>(std::clamp<BrenikLong>(n, -1, 32767)); }

void ReadLine(const tvekin::BrenikApi& api, BrenikLong kind, BrenikLong index, InLine& in, bool withStyle) {
  in = InLine{};
  // The count is not cut to kLinePoints, so SizeRefusal can judge it; code that walks the points
  // has to clamp it.
  in.Count = Count16(api.GetCoordinats(kind, index, in.X.data(), in.Y.data(), withStyle ? in.Type.data() : nullptr,
                                      kLinePoints));
}

// The current case's stratum lines, at most 20 of them.
void ReadStrata(const tvekin::BrenikApi& api, State& s) {
  const BrenikLong lines = api.GetShapeCount(1);
  // A count of 25 becomes 20, and -1 stays, which makes the loops over the strata run zero times.
  s.InTisouLineCount = static_cast<int16_t>(std::clamp<BrenikLong>(lines, -1, 20));
  for (int i = 0; i < s.InTisouLineCount; ++i) ReadLine(api, 1, i, s.InTisou[static_cast<size_t>(i)], false);
}

// A name that fills its field has no terminating zero, so the search stops at the field's width:
// "abc" and a zero in 8 bytes gives 3 bytes, 8 bytes without a zero give all 8.
std::string FieldText(const char* field, size_t width) {
  const char* end = static_cast<const char*>(std::memchr(field, '\0', width));
  return vb::FromCP932(std::string_view(field, end ? static_cast<size_t>(end - field) : width));
}

}  // namespace

int16_t ReadTvekFile(TerrainData& t, const typBrenikHost& host) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  const tvekin::BrenikFileApi* file = tvekin::BrenikFile();
  if (!api || !file) return 0;
  tvekin::BrenikSession session(*api);
  file->SetHost(&host);
  const BrenikLong r = file->OpenSelect(nullptr, 0);
  // The host belongs to the caller, so the reader must not keep its address once the dialog has
  // returned.
  file->SetHost(nullptr);
  // Until here nothing has been written, so any other answer leaves buffer and terrain untouched.
  if (r != 1) return 0;
  State& s = S();
  ReadLine(*api, 0, 0, s.InTikei, false);
  ReadLine(*api, 3, 0, s.InSuberi, true);
  ReadStrata(*api, s);
  const BrenikLong n = api->GetShapeCount(6);
  s.InTisouPolygonCount = Count16(n);
  t.TisouPolygonCount = Count16(n);
  // A polygon without properties takes those of the one before it.
  typTisoProperty prop{};
  for (BrenikLong i = 0; i < n && i < kPolygons; ++i) {
    const auto k = static_cast<size_t>(i);
    api->GetTisoProperty(&prop, i);
    s.InTisouColor[k] = prop.lValue1;
    s.InTisouName[k] = FieldText(prop.name1, sizeof prop.name1);
    s.InTishituName[k] = FieldText(prop.name2, sizeof prop.name2);
    double x = 0, y = 0;
    if (api->GetPolyInner(i, &x, &y) != 0) {
      // The label point goes to both places: the buffer's copy is the one ApplySoils later matches
      // against the polygons recognised in the terrain.
      t.TisouPolygons[k].InnerX = s.InTisouInnerX[k] = x;
      t.TisouPolygons[k].InnerY = s.InTisouInnerY[k] = y;
    }
  }
  file->GetCasePac(&s.InCasePac);
  return 1;
}

// Success is -1 here, unlike the 1 of ReadTvekFile. Only the lines are read; polygons, soil names
// and the case range in the buffer stay as they were.
int16_t ReadCadFile(const typBrenikHost& host) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  const tvekin::BrenikFileApi* file = tvekin::BrenikFile();
  const tvekin::BrenikCadApi* cad = tvekin::BrenikCad();
  if (!api || !file || !cad) return 0;
  // No default extension of its own: the file dialog proposes ZMV.
  cad->SetDefaultExt("");
  // The terrain takes coordinates of -9999.999 to 9999.999 only: the
  // dialog's OK says so for ends beyond them (the user corrects the scale
  // or moves the drawing) instead of the import dropping those points.
  cad->SetLimit(kCoordinateRange.lo, kCoordinateRange.hi, kCoordinateRange.lo, kCoordinateRange.hi);
  tvekin::BrenikSession session(*api);
  file->SetHost(&host);
  const BrenikLong r = cad->OpenCadFile("", -1, -1, 0, -1, 0, -1, -1, 0, -1, -1);
  file->SetHost(nullptr);
  if (r != 1) return 0;
  State& s = S();
  ReadLine(*api, 0, 0, s.InTikei, false);
  ReadStrata(*api, s);
  ReadLine(*api, 3, 0, s.InSuberi, true);
  return -1;
}

int16_t DrawSlideLine(draw::Drawing& d, double scale, int16_t zoom) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  if (!api) return -1;
  State& s = S();
  tvekin::BrenikSession session(*api);
  PenSetUp(d, zoom);
  std::vector<typSlideDrawPoint> all;
  const int16_t n = Expand(*api, s.InSuberi, &s.SuberiDrawPoint, s.SuberiDrawCount, all);
  // The reader may announce more points than the table holds, and the loop below reads the table.
  const int stored = std::min<int>(n, kLinePoints);
  const double w = msubAnchor::GetPenWidthByScale(zoom);
  for (int i = 0; i + 1 < stored; ++i) {
    const typSlideDrawPoint& a = s.SuberiDrawPoint[i];
    const typSlideDrawPoint& b = s.SuberiDrawPoint[i + 1];
    // The type of a piece is that of its first point: 4 points make 3 pieces, and the last point's
    // own type is not looked at.
    if (!a.IsArc) {
      Pen(d, draw::PenSolid, w);
      basDrawAshiba::DrawLine(d, a.X, a.Y, b.X, b.Y, scale);
    } else {
      Pen(d, draw::PenDot, 1);
      basDrawAshiba::DrawLine(d, a.Arc.centerX, a.Arc.centerY, a.X, a.Y, scale);
      basDrawAshiba::DrawLine(d, a.Arc.centerX, a.Arc.centerY, b.X, b.Y, scale);
      Pen(d, draw::PenSolid, w);
      basDrawAshiba::DrawArc(d, a.Arc.centerX, a.Arc.centerY, a.Arc.radius, a.Arc.startAngle, a.Arc.endAngle, scale);
    }
  }
  return n;
}

// Unlike DrawSlideLine, this walks the full point list instead of the table and strokes on from
// the current position, so the order of the calls matters.
int16_t DrawTeityakuLine(draw::Drawing& d, double scale, int16_t zoom) {
  const tvekin::BrenikApi* api = tvekin::Brenik();
  if (!api) return -1;
  State& s = S();
  tvekin::BrenikSession session(*api);
  PenSetUp(d, zoom);
  std::vector<typSlideDrawPoint> all;
  const int16_t n = Expand(*api, s.InTeityaku, &s.TeityakuDrawPoint, s.TeityakuDrawCount, all);
  const double w = msubAnchor::GetPenWidthByScale(zoom);
  // Set by an arc and used up by the next straight point, whose stroke is then dotted like the
  // line to the centre; the one after it is solid again.
  bool afterArc = false;
  for (size_t i = 0; i < all.size(); ++i) {
    const typSlideDrawPoint& p = all[i];
    if (p.IsArc) {
      if (i == 0) {
        Pen(d, draw::PenDot, 1);
        // A line of no length puts the current position on the first point, from which the
        // DrawLineTo calls continue.
        basDrawAshiba::DrawLine(d, p.X, p.Y, p.X, p.Y, scale);
      } else {
        Pen(d, draw::PenSolid, w);
        basDrawAshiba::DrawLineTo(d, p.X, p.Y, scale);
      }
      Pen(d, draw::PenDot, 1);
      basDrawAshiba::DrawLineTo(d, p.Arc.centerX, p.Arc.centerY, scale);
      Pen(d, draw::PenSolid, w);
      basDrawAshiba::DrawArc(d, p.Arc.centerX, p.Arc.centerY, p.Arc.radius, p.Arc.startAngle, p.Arc.endAngle, scale);
      afterArc = true;
    } else if (i > 0) {
      if (afterArc) {
        Pen(d, draw::PenDot, 1);
        afterArc = false;
      } else {
        Pen(d, draw::PenSolid, w);
      }
      basDrawAshiba::DrawLineTo(d, p.X, p.Y, scale);
    } else {
      Pen(d, draw::PenSolid, w);
      basDrawAshiba::DrawLine(d, p.X, p.Y, p.X, p.Y, scale);
    }
  }
  return n;
}

int16_t CadSlideLine(cad::CadControl& cad, int16_t lineType) {
  // The draw count is refreshed even though the stored draw points are not.
  return CadLine(cad, S().InSuberi, S().SuberiDrawCount, lineType);
}

int16_t CadTeityakuLine(cad::CadControl& cad, int16_t lineType) {
  return CadLine(cad, S().InTeityaku, S().TeityakuDrawCount, lineType);
}

int16_t CadTisouOutline(cad::CadControl& cad, const TerrainData& t) {
  const int count = std::min<int>(t.TisouCount, kStrata);
  for (int i = 0; i < count; ++i) {
    const TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(i)];
    // Strata without a soil class, or without vertices, get no outline.
    if (t.TisouDoshituNo[static_cast<size_t>(i)] <= 0 || p.Points <= 0) continue;
    cad.CreateLine();
    for (int j = 0; j < p.Points; ++j) cad.AddPoint(p.X[static_cast<size_t>(j)], p.Y[static_cast<size_t>(j)]);
    // The reader gives a polygon without its first vertex again at the end:
    // the polyline closes itself, or the outline would lack its last edge.
    const size_t last = static_cast<size_t>(p.Points - 1);
    // Four distinct corners of a square get the first one again as a fifth point; a polygon that
    // already ends on its first vertex gets none. Below three vertices there is no area to close.
    if (p.Points >= 3 && (p.X[last] != p.X[0] || p.Y[last] != p.Y[0])) cad.AddPoint(p.X[0], p.Y[0]);
    cad.EntryShape();
  }
  return 0;
}

int16_t CadTisouHatch(cad::CadControl& cad, const TerrainData& t) {
  const int count = std::min<int>(t.TisouCount, kStrata);
  for (int i = 0; i < count; ++i) {
    if (t.TisouDoshituNo[static_cast<size_t>(i)] <= 0) continue;
    const int32_t colour = t.TisouColor[static_cast<size_t>(i)];
    // The line type is numbered from 1 by stratum index, so skipped strata leave gaps: classes
    // only on indexes 0 and 2 give 地層1 and 地層3. It is added even when the polygon turns out to
    // have no vertices.
    const int16_t lt = cad.AddLineType("地層" + std::to_string(i + 1), 0, 1, colour, colour);
    cad.SetPropLineType(lt);
    const TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(i)];
    if (p.Points <= 0) continue;
    cad.CreateCrossHatch(0, 0.5, 0, 45);
    // The vertices go in as held, without the closing point that the outline adds.
    for (int j = 0; j < p.Points; ++j) cad.AddPoint(p.X[static_cast<size_t>(j)], p.Y[static_cast<size_t>(j)]);
    cad.EntryShape();
  }
  return 0;
}

}  // namespace TvekIn
