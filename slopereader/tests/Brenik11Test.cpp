#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "slopereader/Brenik11.h"
#include "slopereader/SlideShape.h"
#include "slopereader/StratumPolygons.h"
#include "platform/testsupport/Damage.h"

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
  std::memset(&prop, 0x5A, sizeof prop);
  typTisoProperty before = prop;
  EXPECT_EQ(Brenik_GetTisoProperty(&prop, 0), -1);  // no property records here
  EXPECT_EQ(std::memcmp(&prop, &before, sizeof prop), 0) << "the record is left as it was";
  ix = iy = 77;
  EXPECT_EQ(Brenik_GetPolyInner(2, &ix, &iy), 0);
  EXPECT_EQ(ix, 77);
  EXPECT_EQ(iy, 77);

  double xs[8], ys[8];
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -2, xs, ys, 8), 5);
  EXPECT_DOUBLE_EQ(ys[1], 10);
  EXPECT_DOUBLE_EQ(ys[2], 5);
  EXPECT_DOUBLE_EQ(ys[3], 0);
  EXPECT_DOUBLE_EQ(ys[4], -2);
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -2, xs, ys, 2), 5);  // only two written
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(5, 7, 6, 8, xs, ys, 8), 2);
}

// Polygons built again in the same session (as many as before) answer the
// point and crossing queries afresh: nothing kept from the earlier build.
TEST_F(Session, QueriesFollowPolygonsBuiltAgain) {
  Add(0, {0, 20}, {10, 10});
  Add(1, {-5, 25}, {5, 5});
  ASSERT_EQ(Brenik_CreatePolygon(-5, 0), 2);
  double xs[8], ys[8];
  EXPECT_EQ(Brenik_FindPolygon(10, -3), 1);
  EXPECT_EQ(Brenik_FindPolygon(10, 7), 0);
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -8, xs, ys, 8), 5);
  EXPECT_DOUBLE_EQ(ys[3], -5);
  ASSERT_EQ(Brenik_CreatePolygon(0, 0), 2);
  EXPECT_EQ(Brenik_FindPolygon(10, -3), -1);
  EXPECT_EQ(Brenik_FindPolygon(10, 7), 0);
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, -8, xs, ys, 8), 5);
  EXPECT_DOUBLE_EQ(ys[3], 0);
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

// Lines that cross each other tens of thousands of times: the arrangement
// of them took tens of seconds and gave faces no strata table holds. Each
// horizontal line crosses every tooth of the combs once, so the crossings
// are worked out as lines x teeth.
TEST(StratumPolygons, LinesCrossingTooOftenAreRefusedAndOthersBuilt) {
  const brenik::Polyline ground{{0, 100}, {100, 100}};
  auto lines = [](int horizontals, int combs) {
    std::vector<brenik::Polyline> l;
    for (int k = 0; k < horizontals; ++k) l.push_back({{0.25, 1.0 + 4.5 * k}, {99.75, 1.0 + 4.5 * k}});
    // A comb of 400 points: 200 teeth from y 0.5 up to 99.5 and back.
    for (int c = 0; c < combs; ++c) {
      brenik::Polyline comb;
      for (int t = 0; t < 200; ++t) {
        const double x = 0.5 + c * 0.07 + t * 0.49;
        const bool up = t % 2 == 0;
        comb.push_back({x, up ? 0.5 : 99.5});
        comb.push_back({x, up ? 99.5 : 0.5});
      }
      l.push_back(std::move(comb));
    }
    return l;
  };
  struct Case {
    int horizontals, combs;
    bool refused;
  } cases[] = {
      {20, 6, true},    // 20 x 1200 = 24000 crossings
      {10, 1, false},   // 10 x 200 = 2000
  };
  for (const Case& c : cases) {
    brenik::StrataError e = brenik::StrataError::None;
    const auto polys = brenik::BuildStrata(ground, lines(c.horizontals, c.combs), 0, &e);
    EXPECT_EQ(e, c.refused ? brenik::StrataError::TooManyCrossings : brenik::StrataError::None) << c.horizontals;
    EXPECT_EQ(polys.empty(), c.refused) << c.horizontals;
  }
}

// Coordinates a cross-section cannot hold: the snapping grid looped forever
// beyond about 9e8 m and on infinities, and a NaN reached an undefined cast.
// Each case runs in a child with a time limit, so a hang fails instead of
// stopping the run, and a sanitizer's report ends the child.
TEST(StratumPolygons, UnusableCoordinatesAreRefusedInBoundedTime) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // 12 m with one exponent bit flipped (1.5 x 2^35 m), as a damaged file gives it
  const double flipped = std::bit_cast<double>(std::bit_cast<uint64_t>(12.0) ^ (uint64_t{1} << 57));
  ASSERT_GT(flipped, 9e8);
  const double bads[] = {flipped, 9.1e8, 1e300, inf, -inf, nan};
  const auto results = testsupport::RunEachWithin(static_cast<int>(3 * std::size(bads)), 20, [&](int i, std::string&) {
    const double bad = bads[i / 3];
    const int where = i % 3;
    brenik::Polyline ground{{0, 10}, {20, 10}, {30, 12}};
    std::vector<brenik::Polyline> strata{{{0, 5}, {30, 5}}};
    double bottom = 0;
    if (where == 0) ground[1].x = bad;
    if (where == 1) strata[0][1].y = bad;
    if (where == 2) bottom = bad;
    brenik::StrataError e = brenik::StrataError::None;
    const auto polys = brenik::BuildStrata(ground, strata, bottom, &e);
    return polys.empty() && e == brenik::StrataError::BadCoordinate ? 0 : 1;
  });
  for (size_t i = 0; i < results.size(); ++i) {
    const int r = results[i].code;
    EXPECT_EQ(r, 0) << bads[i / 3] << " at " << i % 3 << (r == -1 ? ": no end" : r < -1 ? ": crashed" : "");
  }
  for (double bad : bads) {
    // The queries refuse such points too.
    const brenik::Polyline square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<brenik::PreparedPolygon> prepared{brenik::PreparedPolygon(square)};
    std::vector<brenik::Pt> out{{1, 1}};
    std::vector<double> ts;
    EXPECT_FALSE(brenik::CrossPoints(prepared, {5, 20}, {5, bad}, out, ts));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(brenik::PolyRgn(square, {bad, 5}));
    brenik::Pt in;
    EXPECT_FALSE(brenik::InnerPoint({{0, 0}, {bad, 0}, {0, 10}}, &in));
  }
  // The limit itself is still built.
  EXPECT_EQ(brenik::BuildStrata({{-1e7, 10}, {1e7, 10}}, {}, -1e7).size(), 1u);
}

TEST_F(Session, ExportsRefuseUnusableCoordinatesAndTheCaseFails) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> x{0, 20}, y{10, 10};
  ASSERT_EQ(Brenik_AddShape(0, 2, x.data(), y.data()), 0);
  std::vector<double> sx{-5, 25}, sy{5, nan};
  EXPECT_EQ(Brenik_AddShape(1, 2, sx.data(), sy.data()), -1);
  // Built without the refused line the polygons would be wrong unseen.
  EXPECT_EQ(Brenik_CreatePolygon(0, 0), -2);
  EXPECT_EQ(Brenik_GetShapeCount(6), -1);
  Brenik_Exit();
  Brenik_Init();
  ASSERT_EQ(Brenik_AddShape(0, 2, x.data(), y.data()), 0);
  EXPECT_EQ(Brenik_CreatePolygon(nan, 0), -2);
  ASSERT_EQ(Brenik_CreatePolygon(0, 0), 1);
  double xs[4], ys[4];
  EXPECT_EQ(Brenik_GetCrossPointsByPolygon(10, 12, 10, nan, xs, ys, 4), -1);
  EXPECT_EQ(Brenik_FindPolygon(nan, 5), -1);
  BrenikLong st[2] = {0, 0};
  std::vector<double> lx{0, 5e10}, ly{0, 1};
  EXPECT_EQ(Brenik_SetSlideShape(2, lx.data(), ly.data(), st), 0);
  EXPECT_EQ(Brenik_GetSlidePointsCount(), -1);
}

namespace {
uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

// The pairs export against the array export for one segment: the same
// count and the same points to the bit (a failed query: -1 and no pairs).
// Empty when they agree, else what differs.
std::string PairsAgainstArrays(double x1, double y1, double x2, double y2) {
  double xs[256], ys[256];
  const BrenikLong want = Brenik_GetCrossPointsByPolygon(x1, y1, x2, y2, xs, ys, 256);
  const double* xy = xs;  // must be overwritten
  const BrenikLong got = Brenik_GetCrossPointPairs(x1, y1, x2, y2, &xy);
  if (got != want) return "count " + std::to_string(got) + " against " + std::to_string(want);
  if (got < 0) return xy ? "pairs handed out for a failed query" : "";
  if (!xy) return "no pairs";
  for (BrenikLong i = 0; i < std::min<BrenikLong>(got, 256); ++i)
    if (Bits(xy[2 * i]) != Bits(xs[i]) || Bits(xy[2 * i + 1]) != Bits(ys[i])) return "point " + std::to_string(i);
  return "";
}
}  // namespace

// The layout run reads the crossings as pairs from the library's storage:
// they are the points of the array export, also right after a query with
// more points (the storage only grows) and after a failed one.
TEST_F(Session, CrossPointPairsAreThePointsOfTheArrayQuery) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(PairsAgainstArrays(10, 12, 10, -2), "");  // no polygons yet: -1
  Add(0, {0, 20}, {10, 10});
  Add(1, {-5, 25}, {5, 5});
  Add(1, {-5, 8, 12, 25}, {2, 3.3, 1.7, 2.5});
  ASSERT_EQ(Brenik_CreatePolygon(-5, 0), 3);
  const struct {
    double x1, y1, x2, y2;
  } segments[] = {
      {10, 12, 10, -8},       // through every stratum
      {5, 7, 6, 8},           // inside one
      {10, 12, 10, 11},       // above the ground
      {0, 10, 20, 10},        // along the ground
      {-3, 11, 18, -4.5},     // slanting through all the lines
      {3.1, 9.7, 3.1, 9.7},   // of no length
      {10, 12, 10, nan},      // refused
      {10, 12, 10, -8},       // as the first, after the failure
      {12.25, 6.5, 2.5, 0.1}, // short, after a longer one
      {0, 5, 20, 5},          // along a stratum line
  };
  for (const auto& s : segments)
    EXPECT_EQ(PairsAgainstArrays(s.x1, s.y1, s.x2, s.y2), "") << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
  // Many starts and directions, as a layout run casts them.
  std::mt19937 g(51);
  std::uniform_real_distribution<double> x(-4, 24), y(-4, 12);
  for (int i = 0; i < 400; ++i) {
    const double x1 = x(g), y1 = y(g), x2 = x(g), y2 = y(g);
    ASSERT_EQ(PairsAgainstArrays(x1, y1, x2, y2), "") << x1 << " " << y1 << " " << x2 << " " << y2;
  }
  EXPECT_EQ(Brenik_GetCrossPointPairs(10, 12, 10, -8, nullptr), 6);  // the count without the pairs
}

// Random cases through the exports: shapes of any size with values from
// ordinary to huge, infinite and NaN, then the polygons and the queries.
// Batches run in children with a time limit, so a hang or a crash (or a
// sanitizer's report) fails the test instead of stopping it.
TEST(Brenik11, FuzzedCasesEndAndNeverCrash) {
  std::mt19937 rng(testsupport::FuzzSeed(1111));
  int cases = 0, refused = 0, built = 0;
  std::vector<uint32_t> seeds;
  for (int batch = 0; batch < 12; ++batch) seeds.push_back(rng());
  const auto results = testsupport::RunEachWithin(12, testsupport::FuzzCases(60), [&](int batch, std::string&) {
    std::mt19937 g(seeds[batch]);
    const double specials[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(), 5.15e10, 9.1e8, 1e7, -1e7, 1e-300, 0};
    auto value = [&] {
      const uint32_t k = g() % 20;
      if (k == 0) return specials[g() % std::size(specials)];
      return std::uniform_real_distribution<double>(-50, 50)(g);
    };
    int outcome = 0;
    for (int round = 0; round < testsupport::FuzzCases(40); ++round) {
      Brenik_Init();
      const int shapes = 1 + static_cast<int>(g() % 6);
      for (int s = 0; s < shapes; ++s) {
        const int n = static_cast<int>(g() % 12);
        std::vector<double> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) x[i] = value(), y[i] = value();
        Brenik_AddShape(s == 0 ? 0 : 1, n, x.data(), y.data());
      }
      const BrenikLong polys = Brenik_CreatePolygon(value(), 0);
      outcome |= polys < 0 ? 1 : 2;
      double xs[64], ys[64], ix, iy;
      for (int q = 0; q < 5; ++q) {
        Brenik_FindPolygon(value(), value());
        const double x1 = value(), y1 = value(), x2 = value(), y2 = value();
        Brenik_GetCrossPointsByPolygon(x1, y1, x2, y2, xs, ys, 64);
        if (!PairsAgainstArrays(x1, y1, x2, y2).empty()) outcome |= 4;
        Brenik_GetPolyInner(static_cast<BrenikLong>(g() % 4), &ix, &iy);
      }
      std::vector<double> sx{value(), value(), value()}, sy{value(), value(), value()};
      BrenikLong st[3] = {static_cast<BrenikLong>(g() % 6), static_cast<BrenikLong>(g() % 6), 0};
      Brenik_SetSlideShape(3, sx.data(), sy.data(), st);
      Brenik_Exit();
    }
    return outcome;  // which kinds of answer the batch saw
  });
  for (int batch = 0; batch < 12; ++batch) {
    const int r = results[batch].code;
    ASSERT_GE(r, 0) << "batch " << batch << (r == -1 ? ": did not end" : ": crashed");
    EXPECT_EQ(r & 4, 0) << "batch " << batch << ": the pairs export differs from the array export";
    cases += 40;
    refused += (r & 1) != 0;
    built += (r & 2) != 0;
  }
  std::cout << "fuzz slope-reader exports: cases " << cases << " in 12 batches; batches with refusals " << refused
            << ", with polygons built " << built << "\n";
  EXPECT_GT(refused, 0);
  EXPECT_GT(built, 0);
}

// The point and crossing queries as they were first written, every edge
// worked out on each call: the prepared polygons must answer the same to
// the bit.
namespace direct {
using brenik::Polyline;
using brenik::Pt;
double Cross(Pt a, Pt b, Pt c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
void Crossings(Pt sa, Pt sb, Pt ta, Pt tb, std::vector<double>& out) {
  const double dx = sb.x - sa.x, dy = sb.y - sa.y, ex = tb.x - ta.x, ey = tb.y - ta.y;
  const double den = dx * ey - dy * ex, len2 = dx * dx + dy * dy;
  if (len2 == 0) return;
  const double scale = std::sqrt(len2) * std::hypot(ex, ey);
  if (std::abs(den) <= 1e-12 * scale) {
    if (std::abs(Cross(sa, sb, ta)) > 1e-7 * std::sqrt(len2)) return;
    for (Pt p : {ta, tb}) {
      const double u = ((p.x - sa.x) * dx + (p.y - sa.y) * dy) / len2;
      if (u > 0 && u < 1) out.push_back(u);
    }
    return;
  }
  const double u = ((ta.x - sa.x) * ey - (ta.y - sa.y) * ex) / den;
  const double v = ((ta.x - sa.x) * dy - (ta.y - sa.y) * dx) / den;
  const double tolU = 1e-7 / std::sqrt(len2), tolV = 1e-7 / std::hypot(ex, ey);
  if (u < -tolU || u > 1 + tolU || v < -tolV || v > 1 + tolV) return;
  out.push_back(std::clamp(u, 0.0, 1.0));
}
bool PolyRgn(const Polyline& poly, Pt p) {
  if (poly.size() < 3) return false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[j], b = poly[i];
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (std::abs(Cross(a, b, p)) <= 1e-9 * std::max(len, 1.0) && p.x >= std::min(a.x, b.x) - 1e-9 &&
        p.x <= std::max(a.x, b.x) + 1e-9 && p.y >= std::min(a.y, b.y) - 1e-9 && p.y <= std::max(a.y, b.y) + 1e-9)
      return true;
  }
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Pt a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}
std::vector<Pt> CrossPoints(const std::vector<Polyline>& polys, Pt a, Pt b) {
  std::vector<double> ts{0.0, 1.0};
  for (const Polyline& p : polys)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) Crossings(a, b, p[j], p[i], ts);
  std::sort(ts.begin(), ts.end());
  std::vector<Pt> out;
  for (double t : ts) {
    const Pt q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (!out.empty() && std::hypot(q.x - out.back().x, q.y - out.back().y) < 0.00001) continue;
    out.push_back(q);
  }
  if (out.size() >= 2 && std::hypot(out.back().x - b.x, out.back().y - b.y) > 0) out.back() = b;
  return out;
}
}  // namespace direct

// The prepared answers against the direct ones over probe points and
// segments spread over the model [x0, x1] x [y0, y1].
void ExpectPreparedAsDirect(const brenik::Polyline& ground, const std::vector<brenik::Polyline>& strata,
                            double bottom) {
  std::vector<brenik::Polyline> polys = brenik::BuildStrata(ground, strata, bottom);
  ASSERT_GE(polys.size(), 3u);
  polys.push_back({{ground.back().x + 4, bottom}, {ground.back().x + 5, bottom}});  // too few points: holds nothing
  // No height at all: every edge in one band.
  polys.push_back({{ground.back().x + 4, bottom + 1}, {ground.back().x + 6, bottom + 1}, {ground.back().x + 5, bottom + 1}});
  std::vector<brenik::PreparedPolygon> prepared;
  for (const auto& p : polys) prepared.emplace_back(p);
  double x0 = ground[0].x, x1 = ground[0].x, y0 = bottom, y1 = bottom;
  for (const brenik::Pt& q : ground) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);

  // Probe points: every vertex, edge middles and quarter points, and the
  // same pushed just off them (within and beyond the edge tolerance), then
  // a grid and random points over and around the region.
  std::vector<brenik::Pt> pts;
  for (const auto& p : polys)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      for (double t : {0.0, 0.25, 0.5}) {
        const brenik::Pt q{p[j].x + t * (p[i].x - p[j].x), p[j].y + t * (p[i].y - p[j].y)};
        for (double d : {0.0, 5e-10, -5e-10, 2e-9, -2e-9, 1e-6}) {
          pts.push_back({q.x + d, q.y});
          pts.push_back({q.x, q.y + d});
        }
      }
  for (double x = x0 - 2; x <= x1 + 2; x += 0.5)
    for (double y = y0 - 2; y <= y1 + 2; y += 0.5) pts.push_back({x, y});
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> ux(x0 - 2, x1 + 6), uy(y0 - 2, y1 + 2);
  for (int i = 0; i < 3000; ++i) pts.push_back({ux(rng), uy(rng)});
  for (const brenik::Pt& q : pts)
    for (size_t k = 0; k < polys.size(); ++k)
      ASSERT_EQ(prepared[k].Contains(q), direct::PolyRgn(polys[k], q)) << k << " " << q.x << " " << q.y;

  // Segments: anchors cast from the ground at several inclinations, vertical
  // and horizontal ones through vertices, segments along edges (collinear
  // overlaps), a segment of no length, random ones.
  std::vector<std::pair<brenik::Pt, brenik::Pt>> segs;
  for (size_t i = 0; i + 1 < ground.size(); ++i)
    for (double t : {0.0, 0.5})
      for (double deg : {10.0, 30.0, 45.0}) {
        const brenik::Pt h{ground[i].x + t * (ground[i + 1].x - ground[i].x),
                           ground[i].y + t * (ground[i + 1].y - ground[i].y)};
        const double r = deg * kPi / 180;
        segs.push_back({h, {h.x - 25 * std::cos(r), h.y - 25 * std::sin(r)}});
        segs.push_back({h, {h.x + 25 * std::cos(r), h.y - 25 * std::sin(r)}});
      }
  for (const auto& p : polys)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      segs.push_back({{p[i].x, y1 + 4}, {p[i].x, y0 - 4}});
      segs.push_back({{x0 - 3, p[i].y}, {x1 + 4, p[i].y}});
      segs.push_back({p[j], p[i]});
      segs.push_back({{2 * p[j].x - p[i].x, 2 * p[j].y - p[i].y}, {2 * p[i].x - p[j].x, 2 * p[i].y - p[j].y}});
    }
  segs.push_back({{x0 + 5, y0 + 9}, {x0 + 5, y0 + 9}});
  for (int i = 0; i < 1000; ++i) segs.push_back({{ux(rng), uy(rng)}, {ux(rng), uy(rng)}});
  std::vector<brenik::Pt> out;
  std::vector<double> ts;
  for (const auto& [a, b] : segs) {
    brenik::CrossPoints(prepared, a, b, out, ts);
    const std::vector<brenik::Pt> want = direct::CrossPoints(polys, a, b);
    ASSERT_EQ(out.size(), want.size()) << a.x << " " << a.y << " " << b.x << " " << b.y;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(std::bit_cast<uint64_t>(out[i].x), std::bit_cast<uint64_t>(want[i].x));
      EXPECT_EQ(std::bit_cast<uint64_t>(out[i].y), std::bit_cast<uint64_t>(want[i].y));
    }
  }
}

TEST(StratumPolygons, PreparedPolygonsAnswerAsTheDirectQueries) {
  // A bent ground over two stratum lines, one of them running along part
  // of the ground, and a small polygon of its own.
  ExpectPreparedAsDirect({{0, 10}, {12, 10}, {24, 16}, {36, 16}},
                         {{{0, 6}, {14, 7}, {36, 12}}, {{12, 10}, {24, 16}, {30, 9}, {36, 3}}}, -4);
  // A ground of many short, rough edges over a wavy stratum line and one
  // that climbs out through it, so each polygon's edges fall into many runs
  // whose boxes the queries must not wrongly skip.
  brenik::Polyline rough, wavy, climbing;
  for (int i = 0; i <= 60; ++i) {
    const double x = i * 0.75;
    rough.push_back({x, 14 + 0.3 * i / 6 + (i % 3 == 0 ? 0.6 : i % 3 == 1 ? -0.4 : 0.1)});
    wavy.push_back({x, 7 + 1.5 * std::sin(i * 0.4)});
    if (i >= 20) climbing.push_back({x, 2 + (i - 20) * 0.45});
  }
  ExpectPreparedAsDirect(rough, {wavy, climbing}, -3);
}

// Segments from many starts in many directions, each to several lengths as
// a cast anchor is: through the lines kept by start, the same points to the
// bit as the direct query. Lines run through vertices, along edges, within
// the crossing tolerance of vertices and just beyond it.
// Both routes of the kept lines, the point list and the pairs, against the
// direct query: the same points to the bit. pairs is left as the last
// query wrote it, so a shorter answer lands on a longer one's values.
void ExpectKeptAsDirect(std::span<const brenik::PreparedPolygon> prepared, brenik::LineEdgeCache& cache,
                        const std::vector<brenik::Polyline>& polys, brenik::Pt a, brenik::Pt b,
                        std::vector<double>& pairs) {
  std::vector<brenik::Pt> out;
  std::vector<double> ts;
  const std::vector<brenik::Pt> want = direct::CrossPoints(polys, a, b);
  const std::string at = std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x) + " " + std::to_string(b.y);
  ASSERT_TRUE(brenik::CrossPoints(prepared, cache, a, b, out, ts)) << at;
  const long n = brenik::CrossPointPairs(prepared, cache, a, b, pairs, ts);
  ASSERT_EQ(out.size(), want.size()) << at;
  ASSERT_EQ(n, static_cast<long>(want.size())) << at;
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(std::bit_cast<uint64_t>(out[i].x), std::bit_cast<uint64_t>(want[i].x)) << i << " " << at;
    ASSERT_EQ(std::bit_cast<uint64_t>(out[i].y), std::bit_cast<uint64_t>(want[i].y)) << i << " " << at;
    ASSERT_EQ(std::bit_cast<uint64_t>(pairs[2 * i]), std::bit_cast<uint64_t>(want[i].x)) << "pairs " << i << " " << at;
    ASSERT_EQ(std::bit_cast<uint64_t>(pairs[2 * i + 1]), std::bit_cast<uint64_t>(want[i].y)) << "pairs " << i << " " << at;
  }
}

void ExpectLinesAsDirect(const brenik::Polyline& ground, const std::vector<brenik::Polyline>& strata, double bottom) {
  std::vector<brenik::Polyline> polys = brenik::BuildStrata(ground, strata, bottom);
  ASSERT_GE(polys.size(), 2u);
  const double xe = ground.back().x;
  polys.push_back({{xe + 4, bottom}, {xe + 5, bottom}});
  polys.push_back({{xe + 4, bottom + 1}, {xe + 6, bottom + 1}, {xe + 5, bottom + 1}});  // no height
  std::vector<brenik::PreparedPolygon> prepared;
  for (const auto& p : polys) prepared.emplace_back(p);

  std::vector<brenik::Pt> starts;
  const size_t step = std::max<size_t>(1, ground.size() / 6);
  for (size_t i = 0; i + 1 < ground.size(); i += step)
    for (double t : {0.0, 0.25, 0.5})
      starts.push_back({ground[i].x + t * (ground[i + 1].x - ground[i].x), ground[i].y + t * (ground[i + 1].y - ground[i].y)});
  starts.push_back(polys[1][0]);
  starts.push_back({ground[0].x - 3, ground[0].y + 2});  // outside the region
  std::vector<brenik::Pt> vertices;
  for (const auto& p : polys) vertices.insert(vertices.end(), p.begin(), p.end());

  brenik::LineEdgeCache cache;
  std::vector<brenik::Pt> out;
  std::vector<double> ts, pairs;
  size_t queries = 0;
  for (const brenik::Pt h : starts) {
    std::vector<double> angles;
    for (double deg = -180; deg < 180; deg += 7.5) angles.push_back(deg * kPi / 180);
    for (const brenik::Pt v : vertices) {
      const double dx = v.x - h.x, dy = v.y - h.y, len = std::hypot(dx, dy);
      if (len == 0) continue;
      const double at = std::atan2(dy, dx);
      // Through the vertex, then passing it 5e-8 and 5e-7 to either side.
      for (double off : {0.0, 5e-8, -5e-8, 5e-7, -5e-7}) angles.push_back(at + off / len);
    }
    for (const double r : angles) {
      const double c = std::cos(r), sn = std::sin(r);
      for (double L : {0.3, 2.0, 7.5, 13.0, 25.0, 60.0, -5.0}) {
        const brenik::Pt b{h.x + L * c, h.y + L * sn};
        ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(prepared, cache, polys, h, b, pairs));
        ++queries;
      }
    }
  }
  // Along the edges themselves (collinear overlaps), from either end.
  for (const auto& p : polys)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      for (const auto& [a, b] : {std::pair{p[j], p[i]}, std::pair{p[i], p[j]}})
        for (double L : {0.5, 1.0, 1.7}) {
          const brenik::Pt e{a.x + L * (b.x - a.x), a.y + L * (b.y - a.y)};
          ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(prepared, cache, polys, a, e, pairs));
          ++queries;
        }
  // A segment of no length and an unusable end answer as the direct query.
  ASSERT_TRUE(brenik::CrossPoints(prepared, cache, starts[0], starts[0], out, ts));
  EXPECT_EQ(out.size(), direct::CrossPoints(polys, starts[0], starts[0]).size());
  EXPECT_FALSE(brenik::CrossPoints(prepared, cache, starts[0], {std::nan(""), 0}, out, ts));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(brenik::CrossPointPairs(prepared, cache, starts[0], {std::nan(""), 0}, pairs, ts), -1);
  // The lengths of one start and direction shared their line.
  EXPECT_LT(cache.Lines() * 3, queries);
}

// A line bounds how far the polygons lie from its start by the box of their
// points, and leaves out the edges beyond a margin made of that bound; a
// segment a little off the line is still served by it. The box goes with
// the set of polygons: after a small set near the start, a far square that
// the line passes by a hair but the tilted segment crosses is found.
TEST(StratumPolygons, KeptLinesBoundTheirPolygonsByTheSetAsked) {
  const std::vector<brenik::Polyline> small{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  const std::vector<brenik::Polyline> far{{{100, 0.51}, {101, 0.51}, {101, 0.6}, {100, 0.6}}};
  std::vector<brenik::PreparedPolygon> preparedSmall, preparedFar;
  for (const auto& p : small) preparedSmall.emplace_back(p);
  for (const auto& p : far) preparedFar.emplace_back(p);
  brenik::LineEdgeCache cache;
  std::vector<double> pairs;
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(preparedSmall, cache, small, {0.2, 0.3}, {0.9, 0.8}, pairs));
  const brenik::Pt start{0.5, 0.5};
  // Along y = 0.5, then tilted by 1e-4: it meets the square's lower edge.
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(preparedFar, cache, far, start, {150.5, 0.5}, pairs));
  const brenik::Pt tilted{start.x + 150 * std::cos(1e-4), start.y + 150 * std::sin(1e-4)};
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(preparedFar, cache, far, start, tilted, pairs));
  EXPECT_EQ(direct::CrossPoints(far, start, tilted).size(), 4u);  // in through the lower edge, out through the right
  EXPECT_EQ(cache.Lines(), 2u);  // the tilted segment was served by the line along y = 0.5

  // The polygons made again in the same storage, as the reader makes them:
  // cleared with them, the cache bounds the new ones.
  std::vector<brenik::PreparedPolygon> same{brenik::PreparedPolygon(small[0])};
  brenik::LineEdgeCache again;
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(same, again, small, {0.2, 0.3}, {0.9, 0.8}, pairs));
  same[0] = brenik::PreparedPolygon(far[0]);
  again.Clear();
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(same, again, far, start, {150.5, 0.5}, pairs));
  ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(same, again, far, start, tilted, pairs));
}

TEST(StratumPolygons, KeptLinesAnswerAsTheDirectQuery) {
  ExpectLinesAsDirect({{0, 10}, {12, 10}, {24, 16}, {36, 16}},
                      {{{0, 6}, {14, 7}, {36, 12}}, {{12, 10}, {24, 16}, {30, 9}, {36, 3}}}, -4);
  brenik::Polyline rough, wavy;
  for (int i = 0; i <= 40; ++i) {
    const double x = i * 0.75;
    rough.push_back({x, 14 + 0.3 * i / 6 + (i % 3 == 0 ? 0.6 : i % 3 == 1 ? -0.4 : 0.1)});
    wavy.push_back({x, 7 + 1.5 * std::sin(i * 0.4)});
  }
  ExpectLinesAsDirect(rough, {wavy}, -3);
}

// A start of coordinates -0.0 on a vertex whose edge leaves it down and to
// the right (its crossing parameter is -0.0), over stacks of thin strips
// crossed many times: the first point keeps the sign of zero the direct
// query gives it, however many crossings there are. The polygon of that
// vertex comes first or last, so the -0.0 comes early or late among the
// direct query's values and their sort puts it before or after the
// start's 0.0; a long edge slanting across the segment from behind its
// start gives a crossing that the kept line takes before the -0.0.
TEST(StratumPolygons, KeptLinesKeepTheDirectZeroOfAStartAmongManyCrossings) {
  struct Layout {
    bool vertexLast, slanting;
  };
  for (const Layout layout : {Layout{false, false}, Layout{true, false}, Layout{false, true}, Layout{true, true}})
    for (int strips = 4; strips <= 14; ++strips)
      for (const brenik::Pt a : {brenik::Pt{-0.0, -0.0}, brenik::Pt{-0.0, 0.0}, brenik::Pt{0.0, -0.0}}) {
        std::vector<brenik::Polyline> polys;
        const brenik::Polyline atVertex{{-3, 1}, a, {2, -0.5}, {3, 1}};
        if (layout.slanting) polys.push_back({{1, 1}, {-1, -3}, {-1.1, -3}});
        if (!layout.vertexLast) polys.push_back(atVertex);
        for (int k = 0; k < strips; ++k) {
          const double top = -0.25 * k, bottom = -0.25 * (k + 1);
          polys.push_back({{-5, bottom}, {5, bottom}, {5, top}, {-5, top}});
        }
        if (layout.vertexLast) polys.push_back(atVertex);
        std::vector<brenik::PreparedPolygon> prepared(polys.begin(), polys.end());
        brenik::LineEdgeCache cache;
        std::vector<double> pairs;
        for (const double deg : {-90.0, -89.0, -80.0, -60.0, -100.0})
          for (const double len : {1.0, 2.5, 6.0}) {
            const double r = deg * kPi / 180;
            const brenik::Pt b{a.x + len * std::cos(r), a.y + len * std::sin(r)};
            const brenik::Pt down{a.x, a.y - len};
            for (const brenik::Pt e : {b, down})
              ASSERT_NO_FATAL_FAILURE(ExpectKeptAsDirect(prepared, cache, polys, a, e, pairs))
                  << strips << " " << layout.vertexLast << layout.slanting << " " << deg;
          }
      }
}

// The grid's answers against the last polygon that holds the point by the
// direct test: points scattered over the model, on and beside vertices and
// edges (1e-9 to 1e-3 off), each asked twice and in two orders, so cells
// filled by one point answer for the others.
void ExpectGridAsDirect(std::vector<brenik::Polyline> polys) {
  std::vector<brenik::PreparedPolygon> prepared(polys.begin(), polys.end());
  std::vector<brenik::Pt> probes;
  brenik::Pt lo{1e300, 1e300}, hi{-1e300, -1e300};
  for (const auto& p : polys)
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      const brenik::Pt a = p[j], b = p[i];
      lo = {std::min(lo.x, b.x), std::min(lo.y, b.y)};
      hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
      const double len = std::hypot(b.x - a.x, b.y - a.y);
      if (len == 0) continue;
      const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
      for (double t : {0.0, 0.5, 0.999})
        for (double off : {0.0, 1e-9, -1e-9, 1e-6, -1e-6, 3e-5, -3e-5, 1e-4, -1e-4, 1e-3, -1e-3})
          probes.push_back({a.x + t * (b.x - a.x) + off * nx, a.y + t * (b.y - a.y) + off * ny});
    }
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> ux(lo.x - 1, hi.x + 1), uy(lo.y - 1, hi.y + 1);
  for (int i = 0; i < 20000; ++i) probes.push_back({ux(rng), uy(rng)});
  probes.push_back({-0.0, -0.0});
  probes.push_back({std::nan(""), 0});
  auto direct = [&](brenik::Pt q) {
    for (size_t i = polys.size(); i-- > 0;)
      if (brenik::Usable(q.x) && brenik::Usable(q.y) && direct::PolyRgn(polys[i], q)) return static_cast<int>(i);
    return -1;
  };
  for (const bool reversed : {false, true}) {
    brenik::PolygonGrid grid;
    std::vector<brenik::Pt> order = probes;
    if (reversed) std::reverse(order.begin(), order.end());
    for (int pass = 0; pass < 2; ++pass)
      for (const brenik::Pt q : order) ASSERT_EQ(grid.Find(prepared, q), direct(q)) << q.x << " " << q.y << " pass " << pass;
    EXPECT_LT(grid.NearCells() * 2, grid.Cells());
  }
}

TEST(StratumPolygons, PolygonGridAnswersAsTheDirectQuery) {
  brenik::Polyline rough, wavy, low;
  for (int i = 0; i <= 40; ++i) {
    const double x = i * 0.75;
    rough.push_back({x, 14 + 0.3 * i / 6 + (i % 3 == 0 ? 0.6 : i % 3 == 1 ? -0.4 : 0.1)});
    wavy.push_back({x, 7 + 1.5 * std::sin(i * 0.4)});
    low.push_back({x, 2 + 0.05 * i});
  }
  std::vector<brenik::Polyline> polys = brenik::BuildStrata(rough, {wavy, low}, -3);
  ASSERT_GE(polys.size(), 3u);
  ExpectGridAsDirect(polys);
  // Overlapping polygons (the last holding a point answers), a sliver, one
  // of no height and one of two points.
  polys.push_back({{3, 3}, {12, 4}, {8, 11}});
  polys.push_back({{5, 5}, {25, 5.00001}, {5, 5.00002}});
  polys.push_back({{0, 1}, {4, 1}, {9, 1}});
  polys.push_back({{2, -2}, {20, 9}});
  ExpectGridAsDirect(polys);
  ExpectGridAsDirect({{{-0.0, -0.0}, {1e-3, 0}, {0, 1e-3}}});
}

// A grid asked of one set of polygons and then of another without being
// cleared answers for the set it is given: a strata model one metre lower,
// where the kept cells of the first would give the upper model's answers.
TEST(StratumPolygons, AGridAnswersForTheSetOfPolygonsItIsAskedOf) {
  const std::vector<brenik::Polyline> upper = brenik::BuildStrata({{0, 10}, {20, 10}}, {{{0, 5}, {20, 5}}}, 0);
  std::vector<brenik::Polyline> lower = upper;
  for (auto& p : lower)
    for (auto& q : p) q.y -= 1;
  const std::vector<brenik::PreparedPolygon> a(upper.begin(), upper.end()), b(lower.begin(), lower.end());
  using Set = std::pair<const std::vector<brenik::PreparedPolygon>*, const std::vector<brenik::Polyline>*>;
  brenik::PolygonGrid grid;
  for (int round = 0; round < 2; ++round)
    for (const auto& [prepared, polys] : {Set{&a, &upper}, Set{&b, &lower}})
      for (double y = 0.25; y < 9; y += 0.5) {  // inside both grids
        const brenik::Pt p{7.3, y};
        int want = -1;
        for (size_t i = polys->size(); i-- > 0 && want < 0;)
          if (direct::PolyRgn((*polys)[i], p)) want = static_cast<int>(i);
        ASSERT_EQ(grid.Find(*prepared, p), want) << y << " round " << round;
      }
}

// Queries from one start in directions 0.05 degrees apart (several to a
// slot of the cache's look-up, which only a line's own check tells apart),
// each to four lengths: the line a query keeps is the one the cache then
// finds for its segment, it serves that segment, and the lengths of a
// direction share it.
TEST(StratumPolygons, AKeptLineServesTheQueriesItIsFoundFor) {
  const std::vector<brenik::Polyline> polys =
      brenik::BuildStrata({{0, 10}, {12, 10}, {24, 16}, {36, 16}}, {{{0, 6}, {14, 7}, {36, 12}}}, -4);
  const std::vector<brenik::PreparedPolygon> prepared(polys.begin(), polys.end());
  brenik::LineEdgeCache cache;
  std::vector<brenik::Pt> out;
  std::vector<double> ts;
  const brenik::Pt a{5, 10};
  size_t directions = 0;
  for (double deg = -170; deg <= -10; deg += 0.05, ++directions)
    for (const double len : {0.5, 3.0, 8.0, 20.0}) {
      const double r = deg * kPi / 180;
      const brenik::Pt b{a.x + len * std::cos(r), a.y + len * std::sin(r)};
      ASSERT_TRUE(brenik::CrossPoints(prepared, cache, a, b, out, ts));
      const size_t lines = cache.Lines();
      const brenik::LineEdges* line = cache.For(prepared, a, b);
      ASSERT_NE(line, nullptr);
      ASSERT_EQ(cache.Lines(), lines) << deg << " " << len;
      ASSERT_TRUE(line->Serves(a, b)) << deg << " " << len;
    }
  ASSERT_LT(directions, brenik::LineEdgeCache::kMaxLines);
  EXPECT_LE(cache.Lines(), directions);
}

TEST(StratumPolygons, AFullCacheStartsAfreshAndStillAnswers) {
  const std::vector<brenik::Polyline> polys = brenik::BuildStrata({{0, 10}, {20, 10}}, {{{0, 5}, {20, 5}}}, 0);
  std::vector<brenik::PreparedPolygon> prepared(polys.begin(), polys.end());
  brenik::LineEdgeCache cache;
  std::vector<brenik::Pt> out;
  std::vector<double> ts;
  for (size_t i = 0; i < brenik::LineEdgeCache::kMaxLines + 10; ++i) {
    const brenik::Pt a{0.001 * static_cast<double>(i), 12}, b{10, -1};
    ASSERT_TRUE(brenik::CrossPoints(prepared, cache, a, b, out, ts));
    ASSERT_EQ(out.size(), 5u) << i;  // the ends, the ground, the stratum line and the bottom
    EXPECT_LE(cache.Lines(), brenik::LineEdgeCache::kMaxLines);
  }
  EXPECT_EQ(cache.Lines(), 10u);
}

TEST(StratumPolygons, CrossingsCloserThanTheToleranceAreOne) {
  // A diagonal through two tall strips whose left and right sides stand d
  // apart: the crossings on neighbouring sides lie d * sqrt(2) apart along
  // it, and closer than 0.00001 they count once.
  struct Case {
    double d;
    size_t points;  // the ends and the crossings kept
  } cases[] = {
      {0, 4},       // shared sides
      {7.0e-6, 4},  // 9.9e-6 apart
      {7.2e-6, 6},  // 1.018e-5 apart, though each difference is below 1e-5
      {2e-5, 6},
  };
  for (const Case& c : cases) {
    const std::vector<brenik::Polyline> strips = {{{5, -20}, {6, -20}, {6, 20}, {5, 20}},
                                                  {{5 + c.d, -20}, {6 + c.d, -20}, {6 + c.d, 20}, {5 + c.d, 20}}};
    const std::vector<brenik::Pt> pts = brenik::CrossPoints(strips, {0, 0}, {10, 10});
    ASSERT_EQ(pts.size(), c.points) << c.d;
    EXPECT_EQ(pts.front().x, 0);
    EXPECT_EQ(pts.back().x, 10);
    EXPECT_EQ(pts.back().y, 10);
    EXPECT_EQ(pts[1].x, 5);
    EXPECT_EQ(pts[1].y, 5);
  }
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
