#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"

using namespace MathModule;
using CommonEvent::CrossArcLine;
using CommonEvent::GetAtnAngle;
using geo::kHalfPI;
using geo::kPI;
using geo::kTwoPI;

namespace {

constexpr double kTol = 1e-9;
// Written into outputs beforehand to see whether they were touched.
const typZahyou kUntouched{-777, -777};

#define EXPECT_POINT(p, x, y)      \
  do {                             \
    EXPECT_NEAR((p).X, (x), kTol); \
    EXPECT_NEAR((p).Y, (y), kTol); \
  } while (0)
#define EXPECT_UNTOUCHED(p)   \
  do {                        \
    EXPECT_EQ((p).X, -777.0); \
    EXPECT_EQ((p).Y, -777.0); \
  } while (0)

TEST(Angles, DirectionAngles) {
  EXPECT_EQ(GetAtnAngle(0, 0), kPI * 3 / 2);
  EXPECT_EQ(GetAtnAngle(1, 0), kHalfPI);
  EXPECT_EQ(GetAtnAngle(-1, 0), kPI * 3 / 2);
  EXPECT_EQ(GetAtnAngle(0, -1), kPI);
  EXPECT_EQ(GetAtnAngle(0, 1), 0.0);
  // atan(-1) = -pi/4 (true pi) plus the 15-digit 2pi.
  EXPECT_NEAR(GetAtnAngle(-1, 1), 7 * kPI / 4, 1e-14);
  EXPECT_NEAR(GetAtnAngle(1, -1), 3 * kPI / 4, 1e-14);
  EXPECT_NEAR(GetAtnAngle(-1, -1), 5 * kPI / 4, 1e-14);
  // atan(4/3) = 0.927295218001612 to 15 digits.
  EXPECT_EQ(CommonEvent::GetAngle({1, 1}, {4, 5}), 0.927295218001612);
  EXPECT_EQ(CommonEvent::GetLineAngle({0, 0, 1, 1}), 0.785398163397448);

  EXPECT_NEAR(NormalizeAngle(-kHalfPI), 3 * kPI / 2, 1e-14);
  EXPECT_EQ(NormalizeAngle(kTwoPI), 0.0);
  EXPECT_NEAR(NormalizeAngle(-7), -7 + 2 * kTwoPI, 1e-14);
  EXPECT_NEAR(NormalizeAngle(13), 13 - 2 * kTwoPI, 1e-14);
  // A far-off angle comes back within range instead of looping for ever.
  double far = NormalizeAngle(1e300);
  EXPECT_GE(far, 0.0);
  EXPECT_LT(far, kTwoPI);
}

TEST(CrossPoint, CodesAndPoints) {
  struct {
    int16_t mode;
    typLine s1, s2;
    int16_t code;
    double x, y;
  } cases[] = {
      // Proper crossing of the diagonals of a 2x2 square.
      {0, {0, 0, 2, 2}, {0, 2, 2, 0}, 3, 1, 1},
      {1, {0, 0, 2, 2}, {0, 2, 2, 0}, 3, 1, 1},
      // S2 stops short above S1: the lines cross at (1, 0) on S1.
      {0, {0, 0, 4, 0}, {1, 1, 1, 3}, 2, 1, 0},
      {0, {1, 1, 1, 3}, {0, 0, 4, 0}, 1, 1, 0},
      // Both stop short: y = x and y = 3 - x meet at (1.5, 1.5).
      {0, {0, 0, 1, 1}, {3, 0, 4, -1}, 0, 1.5, 1.5},
      // S2 ends on S1: touching counts only in mode 1.
      {1, {0, 0, 2, 0}, {1, 0, 1, 1}, 3, 1, 0},
      {0, {0, 0, 2, 0}, {1, 0, 1, 1}, 0, 1, 0},
      // Shared end point, compared exactly.
      {1, {0, 0, 1, 1}, {1, 1, 2, 0}, 3, 1, 1},
      {0, {0, 0, 1, 1}, {1, 1, 2, 0}, 0, 1, 1},
      {1, {5, 5, 1, 1}, {2, 0, 5, 5}, 3, 5, 5},
      // An unknown mode gives 0 but the crossing is still written.
      {2, {0, 0, 2, 2}, {0, 2, 2, 0}, 0, 1, 1},
  };
  for (const auto& c : cases) {
    typZahyou p = kUntouched;
    EXPECT_EQ(GetCrossPoint(c.mode, c.s1, c.s2, p), c.code)
        << c.s1.X1 << "," << c.s1.Y1 << " mode " << c.mode;
    EXPECT_POINT(p, c.x, c.y);
  }
}

// Where only mode 1 counts a touch: a product of exactly 0 on one side.
// S1 (0,0)-(4,0), S2 (4,1)-(4,3) standing on S1's end line x = 4:
// a = cross((4,0),(4,1)) * cross((4,0),(4,3)) = 4 * 12 = 48 > 0,
// b = cross((0,2),(-4,-1)) * cross((0,2),(0,-1)) = 8 * 0 = 0;
// mode 0 gives 0, mode 1 gives 2; the lines meet at (4, 0). Swapped, the
// products swap: mode 1 gives 1. A T whose stem starts on S1 gives 3 in
// mode 1 and 0 in mode 0.
TEST(CrossPoint, ZeroProductsCountOnlyWhenTouchingCounts) {
  struct {
    typLine s1, s2;
    int16_t mode0, mode1;
    double x, y;
  } cases[] = {
      {{0, 0, 4, 0}, {4, 1, 4, 3}, 0, 2, 4, 0},
      {{4, 1, 4, 3}, {0, 0, 4, 0}, 0, 1, 4, 0},
      // S2 (2,0)-(2,3) starts on S1: a = 0 * (4*3) = 0, b = cross((0,3),(-2,0)) *
      // cross((0,3),(2,0)) = 6 * -6 = -36 < 0.
      {{0, 0, 4, 0}, {2, 0, 2, 3}, 0, 3, 2, 0},
      // Sloping both: y = x/2 on (0,0)-(4,2) and y = 3 - x on (0,3)-(1,2):
      // S2 stops short; the lines meet at x = 2, y = 1 (on S1): code 2.
      {{0, 0, 4, 2}, {0, 3, 1, 2}, 2, 2, 2, 1},
  };
  for (const auto& c : cases) {
    typZahyou p = kUntouched;
    EXPECT_EQ(GetCrossPoint(0, c.s1, c.s2, p), c.mode0) << c.s1.X1 << "," << c.s1.Y1;
    EXPECT_POINT(p, c.x, c.y);
    p = kUntouched;
    EXPECT_EQ(GetCrossPoint(1, c.s1, c.s2, p), c.mode1) << c.s1.X1 << "," << c.s1.Y1;
    EXPECT_POINT(p, c.x, c.y);
  }
}

TEST(CrossPoint, ParallelAndDegenerateLeavePointUntouched) {
  struct {
    typLine s1, s2;
  } cases[] = {
      {{0, 0, 1, 0}, {2, 0, 3, 0}},          // collinear horizontal
      {{0, 0, 0, 1}, {1, 0, 1, 1}},          // both exactly vertical
      {{0, 0, 1, 1}, {0, 1, 1, 2}},          // parallel sloping
      {{0, 0, 1, 1}, {2, 2, 3, 3}},          // collinear sloping
      // First vertical within the tolerance, second exactly vertical: no
      // division by zero, no crossing.
      {{0, 0, 0.0000005, 1}, {1, 0, 1, 1}},
      // Zero-length segments have no line.
      {{5, 5, 5, 5}, {0, 0, 1, 2}},
      {{0, 0, 0.0000005, 1}, {1, 1, 1, 1}},
      {{5, 5, 5, 5}, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    for (int16_t mode : {0, 1}) {
      typZahyou p = kUntouched;
      EXPECT_EQ(GetCrossPoint(mode, c.s1, c.s2, p), 0) << c.s1.X1 << "," << c.s1.Y1;
      EXPECT_UNTOUCHED(p);
    }
  }
}

// Slopes equal within the tolerance count as parallel even where the
// segments do cross: (0,0)-(2,2) and (0,1e-7)-(2,2-1e-7) meet at (1,1), but
// m2 = 1 - 1e-7 equals m1 = 1 within 1e-6, so the code is 0 and P untouched.
// With the offsets 2e-6 the slopes differ by 2e-6: x = 2e-6 / 2e-6 = 1.
// A first segment vertical within the tolerance takes its own X1 for the
// point, not the true crossing: (0,0)-(5e-7,2) against y = 1 gives (0, 1)
// (the lines meet at x = 2.5e-7); a second one the same with X3, where
// the horizontal first stops short of it: code 1.
TEST(CrossPoint, ToleranceDecidesParallelAndVertical) {
  for (int16_t mode : {0, 1}) {
    typZahyou p = kUntouched;
    EXPECT_EQ(GetCrossPoint(mode, {0, 0, 2, 2}, {0, 1e-7, 2, 2 - 1e-7}, p), 0);
    EXPECT_UNTOUCHED(p);
    EXPECT_EQ(GetCrossPoint(mode, {0, 0, 2, 2}, {0, 2e-6, 2, 2 - 2e-6}, p), 3);
    EXPECT_NEAR(p.X, 1, 1e-8);
    EXPECT_NEAR(p.Y, 1, 1e-8);
    p = kUntouched;
    EXPECT_EQ(GetCrossPoint(mode, {0, 0, 0.0000005, 2}, {-1, 1, 1, 1}, p), 3);
    EXPECT_EQ(p.X, 0.0);
    EXPECT_EQ(p.Y, 1.0);
    p = kUntouched;
    EXPECT_EQ(GetCrossPoint(mode, {-1, 1, 1, 1}, {3, 0, 3.0000005, 2}, p), 1);
    EXPECT_EQ(p.X, 3.0);
    EXPECT_EQ(p.Y, 1.0);
  }
}

// Taken as a vertical line, a zero-length segment would have a side product
// of 0 and, in touching mode, "cross" any segment whose line passes through
// its point, even beyond that segment's end: (5,10) against (0,0)-(1,2) has
// a = 0 and b = (1*10 - 5*2)^2 = 0. It has no line, so it crosses nothing;
// where it lies on a segment, the segments of the same line that end at its
// point meet that segment there.
TEST(CrossPoint, ZeroLengthSegmentCrossesNothing) {
  const typLine cases[][2] = {
      {{5, 10, 5, 10}, {0, 0, 1, 2}},  // on the line, beyond the segment
      {{1, 2, 1, 2}, {0, 0, 2, 4}},    // on the segment
      {{0, 0, 2, 2}, {3, 3, 3, 3}},    // second one, beyond the first
  };
  for (const auto& c : cases) {
    for (int16_t mode : {0, 1}) {
      typZahyou p = kUntouched;
      EXPECT_EQ(GetCrossPoint(mode, c[0], c[1], p), 0);
      EXPECT_POINT(p, kUntouched.X, kUntouched.Y);
    }
    typZahyou p = kUntouched;
    EXPECT_FALSE(SegmentsCross(c[0], c[1], p));
  }
  // The ground line through (1,2) still meets (0,0)-(2,4) there.
  typZahyou p = kUntouched;
  EXPECT_TRUE(SegmentsCross({0, 3, 1, 2}, {0, 0, 2, 4}, p));
  EXPECT_POINT(p, 1, 2);
}

// SegmentsCross is GetCrossPoint(1, ...) == 3 with the point: over the
// cases above, segments meeting at end points, touching, nearly parallel
// or vertical, and random ones on a coarse grid (so many touch exactly).
TEST(CrossPoint, SegmentsCrossAsTheFullCodeThree) {
  std::vector<std::pair<typLine, typLine>> pairs = {
      {{0, 0, 2, 2}, {0, 2, 2, 0}},      {{0, 0, 4, 0}, {1, 1, 1, 3}},       {{0, 0, 2, 0}, {1, 0, 1, 1}},
      {{0, 0, 1, 1}, {1, 1, 2, 0}},      {{5, 5, 1, 1}, {2, 0, 5, 5}},       {{0, 0, 1, 0}, {2, 0, 3, 0}},
      {{0, 0, 0.0000005, 1}, {1, 0, 1, 1}}, {{0, 0, 0.0000005, 1}, {-1, 0.5, 1, 0.5}},
      {{0, 0, 1, 1}, {0, 1e-7, 1, 1 + 2e-7}}, {{5, 5, 5, 5}, {0, 0, 1, 2}}};
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> c(-4, 4);
  for (int i = 0; i < 20000; ++i)
    pairs.push_back({{c(rng) * 0.5, c(rng) * 0.5, c(rng) * 0.5, c(rng) * 0.5},
                     {c(rng) * 0.5, c(rng) * 0.5, c(rng) * 0.5, c(rng) * 0.5}});
  int crossing = 0;
  for (const auto& [s1, s2] : pairs) {
    typZahyou full = kUntouched, fast = kUntouched;
    const bool want = GetCrossPoint(1, s1, s2, full) == 3;
    ASSERT_EQ(SegmentsCross(s1, s2, fast), want) << s1.X1 << "," << s1.Y1 << " " << s2.X1 << "," << s2.Y1;
    if (want) {
      ++crossing;
      EXPECT_EQ(fast.X, full.X);
      EXPECT_EQ(fast.Y, full.Y);
    } else {
      EXPECT_UNTOUCHED(fast);
    }
  }
  EXPECT_GT(crossing, 1000);
}

TEST(FootAndNearest, InsideEndsAndDegenerate) {
  typZahyou f;
  EXPECT_EQ(GetFootPoint({3, 1}, {0, 0, 0, 2}, f), 1);
  EXPECT_POINT(f, 0, 1);
  EXPECT_EQ(GetFootPoint({3, 2}, {0, 0, 0, 2}, f), 0);  // on the end point
  EXPECT_EQ(GetFootPoint({1, 5}, {0, 0, 2, 0}, f), 1);
  EXPECT_POINT(f, 1, 0);
  EXPECT_EQ(GetFootPoint({3, 5}, {0, 0, 2, 0}, f), 0);
  // Sloping: from (0, 2) onto y = x the foot is (1, 1).
  EXPECT_EQ(GetFootPoint({0, 2}, {0, 0, 2, 2}, f), 1);
  EXPECT_POINT(f, 1, 1);
  // From (-1, 1) the foot is exactly the start point.
  EXPECT_EQ(GetFootPoint({-1, 1}, {0, 0, 2, 2}, f), 0);
  EXPECT_EQ(f.X, 0.0);

  EXPECT_POINT(GetNearestPoint({1, 3}, {0, 0, 4, 0}), 1, 0);
  EXPECT_POINT(GetNearestPoint({-2, 3}, {0, 0, 4, 0}), 0, 0);
  EXPECT_POINT(GetNearestPoint({9, 3}, {0, 0, 4, 0}), 4, 0);
  EXPECT_POINT(GetNearestPoint({9, 3}, {2, 7, 2, 7}), 2, 7);
}

// The sloping branch worked by hand: segment (4,0)-(0,2), m = -1/2,
// n = 2. From P (3,3): x = ((3 - 2*3) - (0 - (-1/2)*4)) / (-1/2 - 2) =
// (-3 - 2) / -2.5 = 2, y = 2 - x/2 = 1; inside (0..4, given end first) -> 1.
// From P (-1,-4) the foot is x = ((-4 + 2) - 2) / -2.5 = 1.6, inside too;
// from (6,2) x = ((2 - 12) - 2) / -2.5 = 4.8, outside -> 0 with the foot
// still written.
TEST(FootAndNearest, SlopingSegmentGivenBackwards) {
  typZahyou f;
  EXPECT_EQ(GetFootPoint({3, 3}, {4, 0, 0, 2}, f), 1);
  EXPECT_POINT(f, 2, 1);
  EXPECT_EQ(GetFootPoint({-1, -4}, {4, 0, 0, 2}, f), 1);
  EXPECT_POINT(f, 1.6, 1.2);
  EXPECT_EQ(GetFootPoint({6, 2}, {4, 0, 0, 2}, f), 0);
  EXPECT_POINT(f, 4.8, -0.4);
  // Horizontal within the tolerance is horizontal: the foot keeps Y1.
  EXPECT_EQ(GetFootPoint({1, 5}, {0, 0, 2, 0.0000005}, f), 1);
  EXPECT_POINT(f, 1, 0);
  // Vertical within the tolerance is vertical: the foot keeps X1; a foot
  // exactly on an end of it is not inside.
  EXPECT_EQ(GetFootPoint({5, 1}, {2, 0, 2.0000005, 4}, f), 1);
  EXPECT_POINT(f, 2, 1);
  EXPECT_EQ(GetFootPoint({5, 4}, {2, 0, 2.0000005, 4}, f), 0);
  EXPECT_POINT(f, 2, 4);
  // Ends exactly 1e-6 apart are not within the tolerance: the sloping
  // branch. (0,0)-(1e-6,10): m = 1e7, n = -1e-7; from (5,5) x = (5 + 5e-7)
  // / (1e7 + 1e-7) = 5.0000005e-7, y = 5.0000005. (0,0)-(10,1e-6): m = 1e-7,
  // n = -1e7; from (5,3) x = (3 + 5e7) / (1e-7 + 1e7) = 5.0000003, y =
  // 5.0000003e-7 (the horizontal branch would give (5, 0)).
  EXPECT_EQ(GetFootPoint({5, 5}, {0, 0, 0.000001, 10}, f), 1);
  EXPECT_NEAR(f.X, 5.0000005e-7, 1e-15);
  EXPECT_NEAR(f.Y, 5.0000005, kTol);
  EXPECT_EQ(GetFootPoint({5, 3}, {0, 0, 10, 0.000001}, f), 1);
  EXPECT_NEAR(f.X, 5.0000003, kTol);
  EXPECT_NEAR(f.Y, 5.0000003e-7, 1e-15);
  // The nearest point of the same segment: t = (-4*(3-4) + 2*3) / 20 = 0.5.
  EXPECT_POINT(GetNearestPoint({3, 3}, {4, 0, 0, 2}), 2, 1);
}

TEST(Distances, RoundedAndNot) {
  EXPECT_EQ(GetDistance({0, 0}, {3, 4}), 5.0);
  EXPECT_EQ(GetDistance({1, 1}, {2, 2}), 1.4142135623731);
  EXPECT_EQ(GetLineLength({1, 1, 2, 2}), std::sqrt(2.0));
  EXPECT_EQ(GetLineLength({2, 2, -1, -2}), 5.0);
}

TEST(PolarAndRectangles, BelowTheAxis) {
  EXPECT_POINT(GetPolarPoint({1, 1}, 0, 2), 3, 1);
  EXPECT_POINT(GetPolarPoint({1, 1}, kHalfPI, 2), 1, -1);  // positive angles point down
  EXPECT_POINT(GetPointAlongLine({0, 0, 3, 4}, 5), 3, 4);
  EXPECT_POINT(GetPointAlongLine({1, 1, -2, -3}, 2.5), -0.5, -1);

  std::array<typZahyou, 5> c{};
  EXPECT_EQ(GetRectCorners({0, 0}, 0, 2, 10, c), 0);
  EXPECT_POINT(c[1], 0, 1);
  EXPECT_POINT(c[2], 0, -1);
  EXPECT_POINT(c[3], 10, -1);
  EXPECT_POINT(c[4], 10, 1);
  // Straight down from (5, 5), 10 long, 1 wide.
  GetRectCorners({5, 5}, kHalfPI, 1, 10, c);
  EXPECT_POINT(c[1], 5.5, 5);
  EXPECT_POINT(c[2], 4.5, 5);
  EXPECT_POINT(c[3], 4.5, -5);
  EXPECT_POINT(c[4], 5.5, -5);
}

TEST(Offsets, LinesAndPolylines) {
  typLine o;
  OffsetLine({0, 0, 2, 0}, o, 1);  // to the left of the direction
  EXPECT_POINT((typZahyou{o.X1, o.Y1}), 0, 1);
  EXPECT_POINT((typZahyou{o.X2, o.Y2}), 2, 1);
  OffsetLine({0, 0, 0, 2}, o, 1);
  EXPECT_POINT((typZahyou{o.X1, o.Y1}), -1, 0);

  auto run = [](std::vector<typZahyou> pts, double d, int16_t side, std::vector<typZahyou>& out) {
    pts.insert(pts.begin(), typZahyou{});
    out.assign(pts.size(), typZahyou{});
    return OffsetPolyline(pts, static_cast<int16_t>(pts.size() - 1), d, side, out, 0);
  };
  std::vector<typZahyou> out;
  // Repeated points are dropped.
  EXPECT_EQ(run({{0, 0}, {0, 0}, {2, 0}, {2, 0}}, 1, 1, out), 2);
  EXPECT_POINT(out[1], 0, 1);
  EXPECT_POINT(out[2], 2, 1);
  EXPECT_EQ(run({{0, 0}, {2, 0}}, 1, 0, out), 2);  // side other than 1: to the right
  EXPECT_POINT(out[2], 2, -1);
  // Collinear: the middle point is the shared end of both offsets.
  EXPECT_EQ(run({{0, 0}, {1, 0}, {2, 0}}, 1, 1, out), 3);
  EXPECT_POINT(out[1], 0, 1);
  EXPECT_POINT(out[2], 1, 1);
  EXPECT_POINT(out[3], 2, 1);
  // A left turn offset to the left: mitred inner corner at (1, 1).
  EXPECT_EQ(run({{0, 0}, {2, 0}, {2, 2}}, 1, 1, out), 3);
  EXPECT_POINT(out[1], 0, 1);
  EXPECT_POINT(out[2], 1, 1);
  EXPECT_POINT(out[3], 1, 2);
  // Outer corner to the right: (3, -1).
  EXPECT_EQ(run({{0, 0}, {2, 0}, {2, 2}}, 1, 0, out), 3);
  EXPECT_POINT(out[2], 3, -1);
  // Turning straight back: the corner is the end of the second offset.
  EXPECT_EQ(run({{0, 0}, {2, 0}, {1, 0}}, 1, 1, out), 3);
  EXPECT_POINT(out[1], 0, 1);
  EXPECT_POINT(out[2], 1, -1);
  EXPECT_POINT(out[3], 1, -1);
  // One point: nothing written.
  std::vector<typZahyou> pts{{}, {4, 4}};
  std::vector<typZahyou> one{{}, kUntouched};
  EXPECT_EQ(OffsetPolyline(pts, 1, 1, 1, one, 0), 1);
  EXPECT_UNTOUCHED(one[1]);
  // A count beyond the array reads only what is there.
  std::vector<typZahyou> small{{}, {0, 0}, {2, 0}};
  std::vector<typZahyou> big(10);
  EXPECT_EQ(OffsetPolyline(small, 50, 1, 1, big, 0), 2);
}

TEST(Arcs, SegmentAgainstArc) {
  const typSlideArc full{0, 0, 10, 0, kTwoPI};
  typZahyou p1 = kUntouched, p2 = kUntouched;
  EXPECT_EQ(CrossArcLine(full, {0, 0, 0.0000005, 0.0000005}, p1, p2), 0);
  EXPECT_UNTOUCHED(p1);
  EXPECT_EQ(CrossArcLine(full, {-1, 0, 1, 0}, p1, p2), 0);    // wholly inside
  EXPECT_EQ(CrossArcLine(full, {-20, 11, 20, 11}, p1, p2), 0);  // passes by
  EXPECT_EQ(CrossArcLine(full, {-20, 0, 20, 0}, p1, p2), 2);
  EXPECT_POINT(p1, -10, 0);
  EXPECT_POINT(p2, 10, 0);
  // Cut once by the second candidate: it is given in P1.
  EXPECT_EQ(CrossArcLine(full, {0, 0, 20, 0}, p1, p2), 1);
  EXPECT_POINT(p1, 10, 0);
  // Tangent: two equal candidates.
  EXPECT_EQ(CrossArcLine(full, {-20, 10, 20, 10}, p1, p2), 2);
  EXPECT_POINT(p1, 0, 10);
  EXPECT_POINT(p2, 0, 10);
  // Lower half (pi to 2pi), steep segment judged by Y.
  const typSlideArc lower{0, 0, 10, kPI, kTwoPI};
  EXPECT_EQ(CrossArcLine(lower, {0, -20, 0, 20}, p1, p2), 1);
  EXPECT_POINT(p1, 0, -10);
  // Right half through angle 0: a negative start is raised by 2pi.
  const typSlideArc right{0, 0, 10, -kHalfPI, kHalfPI};
  EXPECT_EQ(CrossArcLine(right, {-20, 0, 20, 0}, p1, p2), 1);
  EXPECT_POINT(p1, 10, 0);
  // Centre off the origin: circle at (5, 5) radius 5 cut by y = 5.
  EXPECT_EQ(CrossArcLine({5, 5, 5, 0, kTwoPI}, {-5, 5, 15, 5}, p1, p2), 2);
  EXPECT_POINT(p1, 0, 5);
  EXPECT_POINT(p2, 10, 5);
}

// Both ends count, of the segment and of the arc. Circle r = 5: the
// segment (3,4)-(10,4) has h = 4, half chord 3, foot (0,4): candidates
// (-3,4) and (3,4), the second exactly on its start. The quarter 0..pi/2
// cut by the axes: (10,0) at angle 0 (its start) and (0,10) at pi/2 (its
// end). The arc from 3pi/2 through 0 to pi/2 takes both ends of the
// Y axis, (0,-10) at its start and (0,10) at its end.
TEST(Arcs, EndsOfSegmentAndArcCount) {
  typZahyou p1 = kUntouched, p2 = kUntouched;
  EXPECT_EQ(CrossArcLine({0, 0, 5, 0, kTwoPI}, {3, 4, 10, 4}, p1, p2), 1);
  EXPECT_POINT(p1, 3, 4);
  EXPECT_EQ(CrossArcLine({0, 0, 5, 0, kTwoPI}, {-10, 4, -3, 4}, p1, p2), 1);
  EXPECT_POINT(p1, -3, 4);
  const typSlideArc quarter{0, 0, 10, 0, kHalfPI};
  EXPECT_EQ(CrossArcLine(quarter, {-20, 0, 20, 0}, p1, p2), 1);
  EXPECT_POINT(p1, 10, 0);
  EXPECT_EQ(CrossArcLine(quarter, {0, -20, 0, 20}, p1, p2), 1);
  EXPECT_POINT(p1, 0, 10);
  const typSlideArc throughZero{0, 0, 10, kPI * 3 / 2, kHalfPI};
  EXPECT_EQ(CrossArcLine(throughZero, {0, -20, 0, 20}, p1, p2), 2);
  EXPECT_POINT(p1, 0, -10);
  EXPECT_POINT(p2, 0, 10);
  EXPECT_EQ(CrossArcLine(throughZero, {-20, 0, 20, 0}, p1, p2), 1);
  EXPECT_POINT(p1, 10, 0);
}

TEST(Arcs, RayAgainstArc) {
  const typSlideArc full{0, 0, 10, 0, kTwoPI};
  typZahyou x = kUntouched;
  double alpha = -1;
  const double r = 10 / std::sqrt(2.0);
  // From the centre 45 degrees downwards: leaves the circle at angle 7pi/4,
  // where the tangent is inclined 45 degrees.
  ASSERT_TRUE(CrossRayArc({0, 0}, kPI / 4, full, 1, x, alpha));
  EXPECT_POINT(x, r, -r);
  EXPECT_NEAR(alpha, kPI / 4, 1e-12);
  // The mirror image for a slope facing the other way.
  ASSERT_TRUE(CrossRayArc({0, 0}, kPI / 4, full, 0, x, alpha));
  EXPECT_POINT(x, -r, -r);
  EXPECT_NEAR(alpha, kPI / 4, 1e-12);
  // 30 degrees below the axis: X = (10 cos 30, -10 sin 30), its angle from
  // the centre 11pi/6, beta = 2pi - 11pi/6 = pi/6, alpha = pi/2 - pi/6 = pi/3
  // (the tangent there rises at 60 degrees). Mirrored: a = pi - pi/6, X at
  // 7pi/6, beta = 7pi/6 - pi = pi/6, the same alpha.
  ASSERT_TRUE(CrossRayArc({0, 0}, kPI / 6, full, 1, x, alpha));
  EXPECT_POINT(x, 10 * std::cos(kPI / 6), -5);
  EXPECT_NEAR(alpha, kPI / 3, 1e-12);
  ASSERT_TRUE(CrossRayArc({0, 0}, kPI / 6, full, 2, x, alpha));
  EXPECT_POINT(x, -10 * std::cos(kPI / 6), -5);
  EXPECT_NEAR(alpha, kPI / 3, 1e-12);
  // Only the lower half of the circle: the ray upwards (q = -pi/4) meets
  // the full circle once but leaves it where the arc is not: no answer.
  const typSlideArc lower{0, 0, 10, kPI, kTwoPI};
  EXPECT_FALSE(CrossRayArc({0, 0}, -kPI / 4, lower, 1, x, alpha));
  // From outside the circle the ray cuts it twice: no answer.
  x = kUntouched;
  alpha = -1;
  EXPECT_FALSE(CrossRayArc({-20, 0}, 0, full, 1, x, alpha));
  EXPECT_UNTOUCHED(x);
  EXPECT_EQ(alpha, -1);
}

}  // namespace
