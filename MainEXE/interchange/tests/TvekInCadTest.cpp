// The slip surface, the anchorage ground and the strata written into a CAD
// drawing while a sheet is composed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

#include "MainEXE/drawing/ViewSizes.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/cad/tests/DxfInfo.h"
#include "platform/draw/Drawing.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

TEST(TvekInCad, AStraightSlipSurfaceIsOnePolylineAndTheDrawnTableStays) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  TerrainData& t = *new TerrainData();
  t.TikeiZahyouCount[kSlipLine] = 4;
  const typZahyou pts[4] = {{0, 10}, {5, 8}, {10, 4}, {15, 0}};
  for (int i = 0; i < 4; ++i) t.TikeiZahyou[kSlipLine][i] = pts[i];
  TvekIn::FillLine(TvekIn::Module().InSuberi, t, kSlipLine);
  TvekIn::Module().SuberiDrawPoint[0].X = 123;  // what the last drawing left
  cad::CadControl c;
  c.SetPropLayer(4);
  EXPECT_EQ(TvekIn::CadSlideLine(c, -1), 4);
  EXPECT_EQ(TvekIn::Module().SuberiDrawCount, 4);
  EXPECT_EQ(TvekIn::Module().SuberiDrawPoint[0].X, 123);
  ASSERT_EQ(c.Model().shapes.size(), 1u);
  const cad::Shape& s = c.Model().shapes[0];
  EXPECT_EQ(s.kind, cad::ShapeKind::Polyline);
  EXPECT_EQ(s.layer, 4);
  EXPECT_EQ(s.lineType, -1);
  ASSERT_EQ(s.points.size(), 4u);
  EXPECT_EQ(s.points[3], (cad::Point{15, 0}));
  // One point draws nothing.
  t.TikeiZahyouCount[kAnchorageLine] = 1;
  TvekIn::FillLine(TvekIn::Module().InTeityaku, t, kAnchorageLine);
  cad::CadControl one;
  TvekIn::CadTeityakuLine(one, -1);
  for (const cad::Shape& sh : one.Model().shapes) EXPECT_LT(sh.points.size(), 2u);
  delete &t;
}

// P0 (0, 10), P1 (5, 8), P2 (10, 4), P3 (15, 2) with 円A at P1, handed to
// the slip-surface input line.
void PrepareArcSlip(TerrainData& t) {
  t.TikeiZahyouCount[kSlipLine] = 4;
  const typZahyou pts[4] = {{0, 10}, {5, 8}, {10, 4}, {15, 2}};
  for (int i = 0; i < 4; ++i) t.TikeiZahyou[kSlipLine][i] = pts[i];
  t.SuberiPointType[1] = 2;
  TvekIn::FillLine(TvekIn::Module().InSuberi, t, kSlipLine);
}

// P0..P3 with only P1 on an arc (円A at P1: the arc ends at P2, tangent to
// P2-P3 there): the polyline P0-P1, the arc, the radii to P1 and P2, and the
// polyline from P2 through P3.
TEST(TvekInCad, AnArcPieceIsItsArcWithBothRadiiBetweenTwoPolylines) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  TerrainData& t = *new TerrainData();
  PrepareArcSlip(t);
  cad::CadControl c;
  c.SetPropLayer(4);
  EXPECT_EQ(TvekIn::CadSlideLine(c, 7), 4);
  const auto& sh = c.Model().shapes;
  ASSERT_EQ(sh.size(), 5u);
  EXPECT_EQ(sh[0].kind, cad::ShapeKind::Polyline);
  EXPECT_EQ(sh[0].points, (std::vector<cad::Point>{{0, 10}, {5, 8}}));
  ASSERT_EQ(sh[1].kind, cad::ShapeKind::Arc);
  const double cx = sh[1].cx, cy = sh[1].cy, r = sh[1].r;
  EXPECT_NEAR(std::hypot(5 - cx, 8 - cy), r, 1e-9);
  EXPECT_NEAR(std::hypot(10 - cx, 4 - cy), r, 1e-9);
  EXPECT_NEAR((10 - cx) * 5 + (4 - cy) * -2, 0, 1e-9) << "tangent to P2-P3 at P2";
  EXPECT_EQ(sh[2].points, (std::vector<cad::Point>{{cx, cy}, {5, 8}}));
  EXPECT_EQ(sh[3].points, (std::vector<cad::Point>{{cx, cy}, {10, 4}}));
  EXPECT_EQ(sh[4].points, (std::vector<cad::Point>{{10, 4}, {15, 2}}));
  for (size_t i = 0; i < sh.size(); ++i) {
    EXPECT_EQ(sh[i].layer, 4) << i;
    EXPECT_EQ(sh[i].lineType, 7) << i;
  }
  delete &t;
}

// Kind, pen style and pen width of each drawn item, in drawing order.
struct Drawn {
  draw::ItemKind kind;
  int16_t style;
  double width;
  bool operator==(const Drawn&) const = default;
};
std::vector<Drawn> DrawnItems(const draw::Drawing& d) {
  std::vector<Drawn> out;
  for (const draw::Item& i : d.Items()) out.push_back({i.kind, d.Styles()[i.style].penStyle, d.Styles()[i.style].penWidth});
  return out;
}

// The same P0..P3 with P1 on an arc on the cross-section view. The slip
// surface is drawn piece by piece from its table: P0-P1 solid in the
// scale's width, the two radii to P1 and P2 dotted and thin, the arc solid,
// P2-P3 solid. The anchorage ground is one pen path from the point read:
// the pen placed on P0, solid to P1, dotted to the centre, the arc, dotted
// on to P2 (the piece after an arc), solid to P3.
TEST(TvekInCad, TheLinesOnTheViewKeepTheirDrawnPoints) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  TerrainData& t = *new TerrainData();
  const typZahyou pts[4] = {{0, 10}, {5, 8}, {10, 4}, {15, 2}};
  for (int line : {kSlipLine, kAnchorageLine}) {
    t.TikeiZahyouCount[line] = 4;
    for (int i = 0; i < 4; ++i) t.TikeiZahyou[line][i] = pts[i];
  }
  t.SuberiPointType[1] = 2;
  t.TeityakuPointType[1] = 2;
  TvekIn::FillLine(TvekIn::Module().InSuberi, t, kSlipLine);
  TvekIn::FillLine(TvekIn::Module().InTeityaku, t, kAnchorageLine);
  constexpr int16_t kZoom = 2;
  const double w = msubAnchor::GetPenWidthByScale(kZoom);
  ASSERT_EQ(w, 7);
  using K = draw::ItemKind;

  draw::Drawing slip;
  slip.SetBackColor(0x123456);
  EXPECT_EQ(TvekIn::DrawSlideLine(slip, 1, kZoom), 4);
  EXPECT_EQ(DrawnItems(slip), (std::vector<Drawn>{{K::Line, draw::PenSolid, w},
                                                  {K::Line, draw::PenDot, 1},
                                                  {K::Line, draw::PenDot, 1},
                                                  {K::Arc, draw::PenSolid, w},
                                                  {K::Line, draw::PenSolid, w}}));
  EXPECT_EQ(slip.GetBrushStyle(), draw::BrushTransparent);
  EXPECT_EQ(slip.BrushColor(), 0x123456);
  const TvekIn::State& s = TvekIn::Module();
  ASSERT_EQ(s.SuberiDrawCount, 4);
  EXPECT_EQ(s.SuberiDrawPoint[0].IsArc, 0);
  EXPECT_NE(s.SuberiDrawPoint[1].IsArc, 0);
  EXPECT_EQ(s.SuberiDrawPoint[2].IsArc, 0);
  EXPECT_EQ(s.SuberiDrawPoint[3].X, 15);
  const typSlideArc& arc = s.SuberiDrawPoint[1].Arc;
  EXPECT_NEAR(std::hypot(5 - arc.centerX, 8 - arc.centerY), arc.radius, 1e-9);
  EXPECT_NEAR(std::hypot(10 - arc.centerX, 4 - arc.centerY), arc.radius, 1e-9);

  draw::Drawing anchorage;
  EXPECT_EQ(TvekIn::DrawTeityakuLine(anchorage, 1, kZoom), 4);
  EXPECT_EQ(DrawnItems(anchorage), (std::vector<Drawn>{{K::Line, draw::PenSolid, w},
                                                       {K::Line, draw::PenSolid, w},
                                                       {K::Line, draw::PenDot, 1},
                                                       {K::Arc, draw::PenSolid, w},
                                                       {K::Line, draw::PenDot, 1},
                                                       {K::Line, draw::PenSolid, w}}));
  ASSERT_EQ(s.TeityakuDrawCount, 4);
  EXPECT_NE(s.TeityakuDrawPoint[1].IsArc, 0);
  EXPECT_EQ(s.TeityakuDrawPoint[2].X, 10);

  // One point: nothing drawn, its count kept for the layout.
  t.TikeiZahyouCount[kSlipLine] = 1;
  TvekIn::FillLine(TvekIn::Module().InSuberi, t, kSlipLine);
  draw::Drawing one;
  EXPECT_EQ(TvekIn::DrawSlideLine(one, 1, kZoom), 1);
  EXPECT_TRUE(one.Items().empty());
  delete &t;
}

// Ground (0, 0)-(10, 0) over one stratum line (0, -2.05)-(10, -2.05) on
// terrain line 5 (lines 3 and 4 empty), built down to y = -5: the stratum
// line is packed first into the buffer, and each polygon's vertex list in
// view units (origin (0, -20), 10 per metre) floors every value and ends
// with a blank: -2.05 m lies at 179.5, written 179.
TEST(TvekInCad, StrataArePolygonsOfThePackedLinesWithTheirViewVertexLists) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  basDrawAshiba::DataInit();
  basDrawAshiba::Transform().DrawOriginX = 0;
  basDrawAshiba::Transform().DrawOriginY = -20;
  basDrawAshiba::Transform().DrawScale = 10;
  TerrainData& t = *new TerrainData();
  t.TikeiZahyouCount[kGroundLine] = 2;
  t.TikeiZahyou[kGroundLine][0] = {0, 0};
  t.TikeiZahyou[kGroundLine][1] = {10, 0};
  t.TikeiZahyouCount[5] = 2;
  t.TikeiZahyou[5][0] = {0, -2.05};
  t.TikeiZahyou[5][1] = {10, -2.05};
  t.TisouPolygons[1].InnerX = 77;  // a slot's old label point

  ASSERT_EQ(TvekIn::MakeTisouPolygon(t, -5), 2);
  const TvekIn::State& s = TvekIn::Module();
  EXPECT_EQ(s.InTisouLineCount, 1);
  EXPECT_EQ(s.InTisou[0].Count, 2);
  EXPECT_EQ(s.InTisou[0].Y[1], -2.05);
  EXPECT_EQ(t.TisouPolygonCount, 2);
  // Upper polygon between 0 and -2.05, lower one down to -5, vertices in
  // the reader's order: (0, 0), (0, -2.05), (10, -2.05), (10, 0) and
  // (10, -2.05), (0, -2.05), (0, -5), (10, -5).
  EXPECT_EQ(t.TisouPolygons[0].Text, "0 200 0 179 100 179 100 200 ");
  EXPECT_EQ(t.TisouPolygons[1].Text, "100 179 0 179 0 150 100 150 ");
  EXPECT_EQ(t.TisouPolygons[1].Points, 4);
  EXPECT_EQ(t.TisouPolygons[1].Y[2], -5);
  EXPECT_EQ(t.TisouPolygons[1].InnerX, 5);  // the reader's label point replaces the old one

  // A ground of one point builds nothing and keeps the tables.
  TerrainData& one = *new TerrainData();
  one.TikeiZahyouCount[kGroundLine] = 1;
  one.TisouPolygonCount = 5;
  EXPECT_EQ(TvekIn::MakeTisouPolygon(one, -5), 0);
  EXPECT_EQ(one.TisouPolygonCount, 5);
  EXPECT_EQ(s.InTisouLineCount, 1);
  delete &one;
  delete &t;
  basDrawAshiba::DataInit();
}

TEST(TvekInCad, StrataWithASoilAreOutlinedAndHatchedInTheirColour) {
  TerrainData& t = *new TerrainData();
  t.TisouCount = 3;
  for (int i = 0; i < 3; ++i) {
    TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(i)];
    p.Points = 3;
    p.X[0] = i, p.Y[0] = 0, p.X[1] = i + 1, p.Y[1] = 0, p.X[2] = i, p.Y[2] = 1;
    t.TisouColor[static_cast<size_t>(i)] = 0x102030 + i;
  }
  t.TisouDoshituNo = {};
  t.TisouDoshituNo[0] = 2;
  t.TisouDoshituNo[1] = 0;  // no soil chosen: neither outline nor hatch
  t.TisouDoshituNo[2] = 5;
  cad::CadControl c;
  TvekIn::CadTisouOutline(c, t);
  ASSERT_EQ(c.Model().shapes.size(), 2u);
  // Each outline is closed: its three vertices and the first again.
  EXPECT_EQ(c.Model().shapes[1].points, (std::vector<cad::Point>{{2, 0}, {3, 0}, {2, 1}, {2, 0}}));
  EXPECT_EQ(c.Model().shapes[0].points.size(), 4u);
  cad::CadControl h;
  TvekIn::CadTisouHatch(h, t);
  const cad::Drawing& d = h.Model();
  ASSERT_EQ(d.lineTypes.size(), 2u);
  EXPECT_EQ(d.lineTypes[1].name, "地層3");
  EXPECT_EQ(d.lineTypes[1].colorA, 0x102032);
  EXPECT_EQ(d.lineTypes[1].colorB, 0x102032);
  ASSERT_EQ(d.shapes.size(), 2u);
  EXPECT_EQ(d.shapes[1].kind, cad::ShapeKind::Hatch);
  EXPECT_EQ(d.shapes[1].lineType, 1);
  EXPECT_EQ(d.shapes[1].ints, (std::vector<int32_t>{0, 0, 45}));
  EXPECT_EQ(d.shapes[1].reals, (std::vector<double>{0.5}));
  // A polygon with a soil but no vertices adds its line type and no hatch.
  t.TisouPolygons[2].Points = 0;
  cad::CadControl e;
  TvekIn::CadTisouHatch(e, t);
  EXPECT_EQ(e.Model().lineTypes.size(), 2u);
  EXPECT_EQ(e.Model().shapes.size(), 1u);
  delete &t;
}

// What ezdxf, a reader apart from ours, finds in a DXF file: one line per
// entity of the model space (ARC centre radius start end in degrees,
// LWPOLY x,y ..., HATCH rgb angle spacing x,y ...); empty without ezdxf.
std::vector<std::string> EzdxfEntities(const std::string& dxf, const std::string& dir) {
  const std::string py = testsupport::EzdxfPython();
  if (py.empty()) return {};
  const std::string script = dir + "/probe.py";
  FILE* f = std::fopen(script.c_str(), "w");
  std::fputs(R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("AUDIT %d" % len(doc.audit().errors))
for e in doc.modelspace():
    t = e.dxftype()
    if t == "ARC":
        print("ARC %s %.6f %.6f %.6f %.4f %.4f" % (e.dxf.layer, e.dxf.center.x, e.dxf.center.y, e.dxf.radius,
                                                 e.dxf.start_angle, e.dxf.end_angle))
    elif t == "LWPOLYLINE":
        print("LWPOLY %s " % e.dxf.layer + " ".join("%.4f,%.4f" % (x, y) for x, y in e.get_points("xy")))
    elif t == "HATCH":
        line = e.pattern.lines[0] if e.pattern and e.pattern.lines else None
        rgb = e.rgb if e.rgb else (-1, -1, -1)
        print("HATCH %s %d,%d,%d %.1f " % (e.dxf.layer, rgb[0], rgb[1], rgb[2], line.angle if line else -1) +
              " ".join("%.4f,%.4f" % (v[0], v[1]) for v in e.paths[0].vertices))
    else:
        print(t + " " + e.dxf.layer)
)",
             f);
  std::fclose(f);
  std::vector<std::string> out;
  FILE* p = popen((py + " '" + script + "' '" + dxf + "' 2>&1").c_str(), "r");
  if (!p) return {};
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) {
    std::string l(buf);
    while (!l.empty() && l.back() == '\n') l.pop_back();
    out.push_back(l);
  }
  pclose(p);
  return out;
}

// The arc piece of the slip surface and a hatched stratum through the DXF
// writer, read back by ezdxf. The arc of 円A at P1 = (5, 8) ends at P2 =
// (10, 4) tangent to P2-P3, direction (5, -2): its centre lies on the normal
// (2, 5) through P2 at 10 + 2t, 4 + 5t with |c - P1| = |c - P2|, so
// 41 - 20t = 0, t = 2.05: centre (14.1, 14.25), radius 2.05 * sqrt(29) =
// 11.039588; P1 lies at 180 + atan(6.25 / 9.1) = 214.4818 degrees, P2 at
// 180 + atan(10.25 / 4.1) = 248.1986, and the arc runs counter-clockwise
// from P1 to P2.
TEST(TvekInCad, TheSlipSurfaceAndAHatchedStratumReadBackFromTheDxfFile) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  if (testsupport::EzdxfPython().empty()) GTEST_SKIP() << "no python with ezdxf";
  TvekIn::DataInit();
  TerrainData& t = *new TerrainData();
  PrepareArcSlip(t);
  t.TisouCount = 2;
  t.TisouDoshituNo[0] = 0;
  t.TisouDoshituNo[1] = 3;
  TisouPolygon& g = t.TisouPolygons[1];
  g.Points = 4;
  const double gx[4] = {0, 20, 20, 0}, gy[4] = {5, 0, -5, -5};
  for (int j = 0; j < 4; ++j) g.X[j] = gx[j], g.Y[j] = gy[j];
  t.TisouColor[1] = 0x0080FF;  // &HBBGGRR: red FF, green 80, blue 00

  cad::CadControl c;
  c.AddLayer(4, "すべり面", "D-SLIP");
  c.AddLayer(5, "地形色", "D-SOIL");
  c.SetPropLayer(4);
  ASSERT_EQ(TvekIn::CadSlideLine(c, -1), 4);
  c.SetPropLayer(5);
  TvekIn::CadTisouHatch(c, t);
  testsupport::TempDir dir;
  const std::string dxf = dir.Str() + "/slip.dxf";
  ASSERT_EQ(c.SaveFile(dxf), 0) << c.LastError();
  const std::vector<std::string> got = EzdxfEntities(dxf, dir.Str());
  std::ostringstream all;
  for (const auto& l : got) all << l << "\n";
  const std::vector<std::string> want = {
      "AUDIT 0",
      "LWPOLY D-SLIP 0.0000,10.0000 5.0000,8.0000",
      "ARC D-SLIP 14.100000 14.250000 11.039588 214.4818 248.1986",
      "LWPOLY D-SLIP 14.1000,14.2500 5.0000,8.0000",
      "LWPOLY D-SLIP 14.1000,14.2500 10.0000,4.0000",
      "LWPOLY D-SLIP 10.0000,4.0000 15.0000,2.0000",
      "HATCH D-SOIL 255,128,0 45.0 0.0000,5.0000 20.0000,0.0000 20.0000,-5.0000 0.0000,-5.0000",
  };
  EXPECT_EQ(got, want) << all.str();
  // For a look: the file and ezdxf's drawing of it.
  if (testsupport::KeepingPictures()) {
    testsupport::KeepCopy(dxf, "slip.dxf");
    cadtest::ReadWithEzdxf(dxf, testsupport::PicturePath("slip_ezdxf.png").string());
  }
  delete &t;
}

}  // namespace
