// The slip surface, the anchorage ground and the strata written into a CAD
// drawing while a sheet is composed.
#include <gtest/gtest.h>

#include <cmath>

#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "MainEXE/terrain/TerrainData.h"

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

// P0..P3 with only P1 on an arc (円A at P1: the arc ends at P2, tangent to
// P2-P3 there): the polyline P0-P1, the arc, the radii to P1 and P2, and the
// polyline from P2 through P3.
TEST(TvekInCad, AnArcPieceIsItsArcWithBothRadiiBetweenTwoPolylines) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  TerrainData& t = *new TerrainData();
  t.TikeiZahyouCount[kSlipLine] = 4;
  const typZahyou pts[4] = {{0, 10}, {5, 8}, {10, 4}, {15, 2}};
  for (int i = 0; i < 4; ++i) t.TikeiZahyou[kSlipLine][i] = pts[i];
  t.SuberiPointType[1] = 2;
  TvekIn::FillLine(TvekIn::Module().InSuberi, t, kSlipLine);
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
  EXPECT_EQ(c.Model().shapes[1].points[0], (cad::Point{2, 0}));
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

}  // namespace
