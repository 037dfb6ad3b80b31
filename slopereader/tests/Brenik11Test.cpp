#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "slopereader/Brenik11.h"
#include "slopereader/SlideShape.h"
#include "slopereader/StratumPolygons.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Area(const std::vector<double>& x, const std::vector<double>& y, int n) {
  double a = 0;
  for (int i = 0, j = n - 1; i < n; j = i++) a += x[j] * y[i] - x[i] * y[j];
  return a / 2;
}

struct Session : ::testing::Test {
  void SetUp() override { Brenik_Init(); }
  void TearDown() override { Brenik_Exit(); }
  void Add(int kind, std::vector<double> x, std::vector<double> y) {
    Brenik_AddShape(kind, static_cast<BrenikLong>(x.size()), x.data(), y.data());
  }
};

TEST(Brenik11, SessionsStartEmptyAndExitIsHarmless) {
  Brenik_Exit();
  Brenik_Exit();
  char buf[32] = {};
  EXPECT_EQ(Brenik_Test(buf, sizeof buf), 1);
  EXPECT_STREQ(buf, "Brenik.dll Test");
  char small[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  Brenik_Test(small, 5);
  EXPECT_STREQ(small, "Bren");
  EXPECT_EQ(small[5], 'x');
  Brenik_Init();
  EXPECT_EQ(Brenik_GetShapeCount(0), -1);  // no case yet
  double x[2], y[2];
  EXPECT_EQ(Brenik_GetCoordinats(0, 0, x, y, nullptr, 2), -1);
  EXPECT_EQ(Brenik_CreatePolygon(0, 0), -1);
  EXPECT_EQ(Brenik_AddShape(3, 2, x, y), -1);  // a slip surface is not added this way
  EXPECT_EQ(Brenik_GetShapeCount(0), -1);
  Brenik_Init();
  Brenik_Exit();
}

TEST_F(Session, ShapesAreCountedAndReadWithinTheCallersCapacity) {
  std::vector<double> x{0, 1, 2, 3}, y{5, 6, 7, 8};
  EXPECT_EQ(Brenik_AddShape(0, 4, x.data(), y.data()), 0);
  EXPECT_EQ(Brenik_AddShape(1, 4, x.data(), y.data()), 0);
  EXPECT_EQ(Brenik_AddShape(1, 2, x.data(), y.data()), 1);
  EXPECT_EQ(Brenik_GetShapeCount(0), 1);
  EXPECT_EQ(Brenik_GetShapeCount(1), 2);
  EXPECT_EQ(Brenik_GetShapeCount(3), 0);
  EXPECT_EQ(Brenik_GetShapeCount(6), -1);  // no polygons built
  EXPECT_EQ(Brenik_GetShapeCount(5), -1);
  double rx[3] = {-1, -1, -1}, ry[3] = {-1, -1, -1};
  BrenikLong st[3] = {9, 9, 9};
  EXPECT_EQ(Brenik_GetCoordinats(1, 0, rx, ry, st, 2), 4);  // the full count, two written
  EXPECT_EQ(rx[1], 1);
  EXPECT_EQ(ry[1], 6);
  EXPECT_EQ(rx[2], -1);
  EXPECT_EQ(st[0], 9);  // styles only for slip surfaces
  EXPECT_EQ(Brenik_GetCoordinats(1, 2, rx, ry, nullptr, 3), -1);
  EXPECT_EQ(Brenik_GetCoordinats(5, 0, rx, ry, nullptr, 3), -1);
}

TEST_F(Session, TwoLayersBelowAFlatGround) {
  Add(0, {0, 20}, {10, 10});
  Add(1, {-5, 25}, {5, 5});  // reaches beyond the ground's ends
  ASSERT_EQ(Brenik_CreatePolygon(0, 0), 2);
  std::vector<double> x(1001), y(1001);
  double total = 0;
  for (int p = 0; p < 2; ++p) {
    const int n = Brenik_GetCoordinats(6, p, x.data(), y.data(), nullptr, 1001);
    ASSERT_EQ(n, 4) << p;
    EXPECT_NEAR(Area(x, y, n), 100, 1e-9);  // counter-clockwise, 20 x 5
    total += Area(x, y, n);
  }
  EXPECT_NEAR(total, 200, 1e-9);
  double ix = 0, iy = 0;
  ASSERT_EQ(Brenik_GetPolyInner(0, &ix, &iy), 1);
  EXPECT_GT(iy, 5);  // the upper layer comes first
  EXPECT_LT(iy, 10);
  EXPECT_EQ(Brenik_GetPolyInner(2, &ix, &iy), 0);
  EXPECT_EQ(Brenik_GetPolyInner(-1, &ix, &iy), 0);
  EXPECT_EQ(Brenik_FindPolygon(10, 7), 0);
  EXPECT_EQ(Brenik_FindPolygon(10, 2), 1);
  EXPECT_EQ(Brenik_FindPolygon(10, 5), 1);  // on the shared edge: the higher index
  EXPECT_EQ(Brenik_FindPolygon(30, 5), -1);
  typTisoProperty prop{};
  EXPECT_EQ(Brenik_GetTisoProperty(&prop, 0), -1);  // no property records here

  double xs[8], ys[8];
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -2, xs, ys, 8), 5);
  EXPECT_DOUBLE_EQ(ys[1], 10);
  EXPECT_DOUBLE_EQ(ys[2], 5);
  EXPECT_DOUBLE_EQ(ys[3], 0);
  EXPECT_DOUBLE_EQ(ys[4], -2);
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -2, xs, ys, 2), 5);  // only two written
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(5, 7, 6, 8, xs, ys, 8), 2);
}

TEST_F(Session, AStratumLineCrossingTheGroundSplitsTheRegionExactly) {
  // Area below the ground down to -5: 50 + 100 + 150.
  Add(0, {0, 10, 20, 30}, {0, 0, 10, 10});
  Add(1, {0, 30}, {-2, 6});      // leaves the ground at x = 7.5, re-enters at x = 120 / 11
  Add(1, {12, 14}, {-1, -1});    // lies wholly inside: bounds nothing
  ASSERT_EQ(Brenik_CreatePolygon(-5, 0), 3);
  std::vector<double> x(1001), y(1001);
  double total = 0;
  bool wedge = false;
  for (int p = 0; p < 3; ++p) {
    const double a = Area(x, y, Brenik_GetCoordinats(6, p, x.data(), y.data(), nullptr, 1001));
    EXPECT_GT(a, 0);
    total += a;
    wedge = wedge || std::abs(a - 7.5) < 1e-9;  // (0, 0), (7.5, 0), (0, -2)
  }
  EXPECT_NEAR(total, 300, 1e-9);
  EXPECT_TRUE(wedge);
}

TEST(StratumPolygons, DanglingAndOutsideLinesBoundNothing) {
  const brenik::Polyline ground{{0, 10}, {20, 10}};
  EXPECT_EQ(brenik::BuildStrata(ground, {{{0, 5}, {10, 5}}}, 0).size(), 1u);      // ends inside
  EXPECT_EQ(brenik::BuildStrata(ground, {{{0, 15}, {20, 15}}}, 0).size(), 1u);    // above the ground
  EXPECT_EQ(brenik::BuildStrata(ground, {{{0, 5}, {20, 5}}, {{0, 2}, {20, 2}}}, 0).size(), 3u);
  EXPECT_TRUE(brenik::BuildStrata({{0, 10}}, {}, 0).empty());
}

// Draw points of the arc codes, against circles worked out by hand.
TEST(SlideShape, StraightPointsStayAsTheyAre) {
  const double x[] = {0, 5, 10}, y[] = {0, -2, -3};
  const int32_t s[] = {0, 0, 0};
  const auto d = brenik::ExpandSlide(x, y, s);
  ASSERT_EQ(d.size(), 3u);
  for (const auto& p : d) EXPECT_FALSE(p.isArc);
}

TEST(SlideShape, ThreePointArcOfTheSingleArc) {
  const double x[] = {-10, 0, 10}, y[] = {0, -10, 0};
  const int32_t s[] = {1, 1, 1};
  const auto d = brenik::ExpandSlide(x, y, s);
  ASSERT_EQ(d.size(), 2u);
  ASSERT_TRUE(d[0].isArc);
  EXPECT_NEAR(d[0].arc.cx, 0, 1e-9);
  EXPECT_NEAR(d[0].arc.cy, 0, 1e-9);
  EXPECT_NEAR(d[0].arc.r, 10, 1e-9);
  EXPECT_NEAR(d[0].arc.start, kPi, 1e-9);  // counter-clockwise from the left end through the bottom
  EXPECT_NEAR(d[0].arc.end, 0, 1e-9);
  EXPECT_EQ(d[1].x, 10);
}

TEST(SlideShape, TangentArcs) {
  {  // 円A: ends tangent to the following line (straight down)
    const double x[] = {0, 10, 10}, y[] = {0, 0, -10};
    const int32_t s[] = {2, 0, 0};
    const auto d = brenik::ExpandSlide(x, y, s);
    ASSERT_EQ(d.size(), 3u);
    ASSERT_TRUE(d[0].isArc);
    EXPECT_NEAR(d[0].arc.cx, 5, 1e-9);
    EXPECT_NEAR(d[0].arc.cy, 0, 1e-9);
    EXPECT_NEAR(d[0].arc.r, 5, 1e-9);
    EXPECT_NEAR(d[0].arc.start, 0, 1e-9);  // over the top
    EXPECT_NEAR(d[0].arc.end, kPi, 1e-9);
  }
  {  // 円B: leaves tangent to the preceding line (coming straight down)
    const double x[] = {0, 0, 10}, y[] = {10, 0, 0};
    const int32_t s[] = {0, 3, 0};
    const auto d = brenik::ExpandSlide(x, y, s);
    ASSERT_EQ(d.size(), 3u);
    ASSERT_TRUE(d[1].isArc);
    EXPECT_NEAR(d[1].arc.cx, 5, 1e-9);
    EXPECT_NEAR(d[1].arc.cy, 0, 1e-9);
    EXPECT_NEAR(d[1].arc.start, kPi, 1e-9);  // under the bottom
    EXPECT_NEAR(d[1].arc.end, 0, 1e-9);
  }
  {  // 円C: from (0, 0) down the wall, tangent to y = -10 at (10, -10)
    const double x[] = {0, 0, 5, 20}, y[] = {10, 0, -10, -10};
    const int32_t s[] = {0, 4, 0, 0};
    const auto d = brenik::ExpandSlide(x, y, s);
    ASSERT_EQ(d.size(), 4u);
    ASSERT_TRUE(d[1].isArc);
    EXPECT_NEAR(d[1].arc.cx, 10, 1e-9);
    EXPECT_NEAR(d[1].arc.cy, 0, 1e-9);
    EXPECT_NEAR(d[1].arc.r, 10, 1e-9);
    EXPECT_NEAR(d[2].x, 10, 1e-9);  // the tangent point takes the place of (5, -10)
    EXPECT_NEAR(d[2].y, -10, 1e-9);
    EXPECT_FALSE(d[2].isArc);
    EXPECT_EQ(d[3].x, 20);
  }
  {  // 円D: the mirror, tangent to x = 0 at a computed point, ending at (10, -10)
    const double x[] = {0, 0, 10, 20}, y[] = {10, 5, -10, -10};
    const int32_t s[] = {0, 5, 0, 0};
    const auto d = brenik::ExpandSlide(x, y, s);
    ASSERT_EQ(d.size(), 4u);
    ASSERT_TRUE(d[1].isArc);
    EXPECT_NEAR(d[1].x, 0, 1e-9);
    EXPECT_NEAR(d[1].y, 0, 1e-9);
    EXPECT_NEAR(d[1].arc.cx, 10, 1e-9);
    EXPECT_NEAR(d[1].arc.cy, 0, 1e-9);
    EXPECT_EQ(d[2].x, 10);
  }
}

TEST(SlideShape, CodesWithoutTheirNeighboursAreStraight) {
  const double x[] = {0, 10}, y[] = {0, 0};
  for (int32_t c = 1; c <= 5; ++c) {
    const int32_t s[] = {c, c};
    const auto d = brenik::ExpandSlide(x, y, s);
    ASSERT_EQ(d.size(), 2u) << c;
    EXPECT_FALSE(d[0].isArc) << c;
  }
  const double cx[] = {0, 5, 10}, cy[] = {0, 0, 0};  // in line
  const int32_t e[] = {1, 1, 1};
  EXPECT_FALSE(brenik::ExpandSlide(cx, cy, e)[0].isArc);
}

TEST(Brenik11, SlideShapeThroughTheExports) {
  Brenik_Init();
  EXPECT_EQ(Brenik_GetSlidePointsCount(), -1);
  const double x[] = {-10, 0, 10}, y[] = {0, -10, 0};
  const BrenikLong s[] = {1, 1, 1};
  EXPECT_NE(Brenik_SetSlideShape(3, x, y, s), 0);
  ASSERT_EQ(Brenik_GetSlidePointsCount(), 2);
  double px = 0, py = 0;
  BrenikLong isArc = 0;
  typBrenikArc arc{};
  EXPECT_EQ(Brenik_GetSlidePoint(0, &px, &py, &isArc, &arc), 1);
  EXPECT_EQ(isArc, 1);
  EXPECT_NEAR(arc.radius, 10, 1e-9);
  EXPECT_EQ(Brenik_GetSlidePoint(2, &px, &py, &isArc, &arc), 0);
  Brenik_Exit();
  EXPECT_EQ(Brenik_GetSlidePointsCount(), -1);
}

}  // namespace
