#include "MainEXE/autolayout/RowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

using namespace autolayout;

namespace {

// A 3:4 slope face from the top T = (0, 6) down to the bottom B = (8, 0),
// 10 m long, the hill on the left (x < 0). Slip surface: the vertical line
// x = -2; anchorage ground: the vertical line x = -6 (both entered from top
// to bottom, so the slip surface descends and the anchors point toward -x).
struct Fixture {
  std::vector<typZahyou> ground{{0, 6}, {8, 0}};
  std::vector<DrawPoint> slip{{-2, 20, 0, {}}, {-2, -10, 0, {}}};
  std::vector<DrawPoint> anch{{-6, 20, 0, {}}, {-6, -10, 0, {}}};
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  PlacementInput in;
  Fixture() {
    typNoriHani& r = ranges[0];
    r.Point = {1, 2};
    r.LineType = 0;
    r.HaitiType = 4;  // from the lower end, by a multiple of b
    r.Pich[4] = 0.5;
    r.AncEndType = 1;  // vertical spacing x factor
    r.AncEndRitu = 0.5;
    in.ground = ground;
    in.slip = slip;
    in.anchorage = anch;
    in.slopeFlag = 1;
    in.ranges = &ranges;
    in.marginDir = 1;
    in.margin = 1.0;
    in.a = 2.0;
    in.m = 3;
    in.alpha = 30;
    in.b = 2.0;
  }
};

// A second range after the fixture's: the ground goes on bent, the lines
// reach below it, and the new range is a bent face with exclusions.
void SecondBentRange(Fixture& f) {
  f.ground = {{0, 6}, {8, 0}, {12, -2}, {16, -3}};
  f.in.ground = f.ground;
  f.slip = {{-2, 20, 0, {}}, {-2, -40, 0, {}}};
  f.anch = {{-6, 20, 0, {}}, {-6, -40, 0, {}}};
  f.in.slip = f.slip;
  f.in.anchorage = f.anch;
  f.ranges[1].Point = {2, 4};
  f.ranges[1].LineType = 1;
  f.ranges[1].HaitiType = 0;
  f.ranges[1].JyogaiFlag = 1;
  f.ranges[1].Jyogai = {0.5, 1.0};
}

// One change of a placement's inputs in a walk through many; sameLines:
// the lines, orientation and margin stay as they were.
struct LineStep {
  const char* what;
  void (*change)(Fixture&);
  bool sameLines = false;
};

std::vector<typZahyou> Pts(const std::vector<DrawPoint>& d) {
  std::vector<typZahyou> v;
  for (auto& p : d) v.push_back({p.X, p.Y});
  return v;
}

}  // namespace

TEST(RowPlacement, RowsOnASingleLineFaceAgainstHandWorkedGeometry) {
  Fixture f;
  EXPECT_EQ(GetSlopeFlag(Pts(f.slip)), 1);
  const Placement p = PlaceAnchorRows(f.in);
  // b = 2, start = 0.5 x b = 1, end = 0.5 x b = 1; D = 10 - 1 - 1 = 8,
  // 8 / 2 = 4 steps, so 5 rows fit; m = 3 take 3. rest = 10 - 2 x 2 = 6:
  // bottom margin 1 (the start), top margin 6 - 1 = 5.
  EXPECT_EQ(p.error, 0);
  EXPECT_EQ(p.rowsLeft, 0);
  EXPECT_EQ(p.rangeRowCount[0], 3);
  EXPECT_EQ(p.rangeRowCount[1], -1);
  EXPECT_DOUBLE_EQ(p.margins[0].FaceLength, 10);
  EXPECT_DOUBLE_EQ(p.margins[0].BottomMargin, 1);
  EXPECT_DOUBLE_EQ(p.margins[0].TopMargin, 5);
  // B -> T has direction 143.13 deg; the range angle 180 - 143.1 = 36.9,
  // the mounting angle 90 - (30 + 36.9) = 23.1.
  EXPECT_NEAR(p.faceAngle[0], 36.9, 1e-9);
  EXPECT_NEAR(p.mountAngle[0], 23.1, 1e-9);
  ASSERT_EQ(p.rows.size(), 3u);
  // Heads at 1, 3 and 5 m from B along (-0.8, 0.6).
  const typZahyou heads[] = {{7.2, 0.6}, {5.6, 1.8}, {4.0, 3.0}};
  // Anchor along (-cos 30, -sin 30): it reaches x = -6 after
  // (x + 6) / 0.8660254 m, then 1.0 m of margin along the anchor:
  // 13.2 / 0.8660254 + 1 = 16.242; 11.6 / .. + 1 = 14.395; 10 / .. + 1 = 12.547.
  const double free[] = {16.242, 14.395, 12.547};
  // Slip crossing at x = -2 after (x + 2) / 0.8660254 m, 0.5 of that lower:
  // 0.6 - 0.5 x 10.6166 = -4.7083 ... worked: -4.71162, -2.58786, -0.46410.
  const double slipY[] = {-4.711622, -2.587862, -0.464102};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.rows[k].head.X, heads[k].X, 1e-9);
    EXPECT_NEAR(p.rows[k].head.Y, heads[k].Y, 1e-9);
    EXPECT_DOUBLE_EQ(p.rows[k].freeLen, free[k]);
    EXPECT_DOUBLE_EQ(p.rows[k].slipAngle, 90);  // vertical slip segment
    EXPECT_NEAR(p.rows[k].faceAngle, 143.1, 1e-9);
    EXPECT_EQ(p.rows[k].rangeNo, 0);
    ASSERT_LT(static_cast<size_t>(k), p.slipCross.size());
    EXPECT_NEAR(p.slipCross[k].X, -2, 1e-9);
    EXPECT_NEAR(p.slipCross[k].Y, slipY[k], 1e-5);
  }
  EXPECT_DOUBLE_EQ(p.slipAngleSum, 270);
  // Labels 1.5 m beyond the head, highest first.
  ASSERT_EQ(p.labels.size(), 3u);
  EXPECT_GT(p.labels[0].Y, p.labels[1].Y);
  EXPECT_GT(p.labels[1].Y, p.labels[2].Y);
  EXPECT_NEAR(p.labels[0].X, 4.0 + 1.5 * 0.8660254, 1e-6);
  // The slope-face list: one item, from the lower end, offset 1.
  ASSERT_EQ(p.noriList.size(), 1u);
  EXPECT_EQ(p.noriList[0].haitiType, 0);
  EXPECT_DOUBLE_EQ(p.noriList[0].AncHanare, 1);
  EXPECT_EQ(p.noriList[0].AncNum, 3);
}

TEST(RowPlacement, MarginPerpendicularToTheAnchorageGroundOffsetsTheLine) {
  Fixture f;
  f.in.marginDir = 0;
  // The line x = -6 runs downward; below it (to the right of its travel)
  // is x = -7. Lowest row: 14.2 / 0.8660254 = 16.397.
  const Placement p = PlaceAnchorRows(f.in);
  ASSERT_EQ(p.rows.size(), 3u);
  EXPECT_DOUBLE_EQ(p.rows[0].freeLen, 16.397);
  EXPECT_DOUBLE_EQ(p.rows[2].freeLen, 12.702);
}

TEST(RowPlacement, CentreAllocationSplitsTheRest) {
  Fixture f;
  f.ranges[0].HaitiType = 0;
  f.in.m = 2;
  // rest = 10 - 1 x 2 = 8: top 4, bottom 4; heads at 4 and 6 m from B.
  const Placement p = PlaceAnchorRows(f.in);
  EXPECT_DOUBLE_EQ(p.margins[0].TopMargin, 4);
  EXPECT_DOUBLE_EQ(p.margins[0].BottomMargin, 4);
  ASSERT_EQ(p.rows.size(), 2u);
  EXPECT_NEAR(p.rows[0].head.X, 8 - 0.8 * 4, 1e-9);
  EXPECT_NEAR(p.rows[1].head.X, 8 - 0.8 * 6, 1e-9);
  EXPECT_DOUBLE_EQ(p.noriList[0].AncHanare, 4);
}

TEST(RowPlacement, ContinuousFaceCarriesRowsOverItsBend) {
  // Ground 1 (0, 8) top, 2 (3, 4), 3 (7, 1) bottom: two 5 m segments.
  Fixture f;
  f.ground = {{0, 8}, {3, 4}, {7, 1}};
  f.in.ground = f.ground;
  f.ranges[0].Point = {1, 3};
  f.ranges[0].LineType = 1;
  f.in.m = 5;
  // L = 10, start 1, end 1: 5 rows fit; rest 10 - 4 x 2 = 2, bottom 1.
  // From (7, 1) along (-0.8, 0.6): 1, 3 and 5 m (5 m is the bend and stays
  // on the first segment); 7 m is 2 m into the second, along (-0.6, 0.8):
  // 2 and 4 m.
  const Placement p = PlaceAnchorRows(f.in);
  EXPECT_EQ(p.error, 0);
  ASSERT_EQ(p.rows.size(), 5u);
  const typZahyou heads[] = {{6.2, 1.6}, {4.6, 2.8}, {3.0, 4.0}, {1.8, 5.6}, {0.6, 7.2}};
  const double faces[] = {143.1, 143.1, 143.1, 126.9, 126.9};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(p.rows[k].head.X, heads[k].X, 1e-9);
    EXPECT_NEAR(p.rows[k].head.Y, heads[k].Y, 1e-9);
    EXPECT_NEAR(p.rows[k].faceAngle, faces[k], 1e-9);
  }
  EXPECT_EQ(p.rangeAncPoints[0].size(), 5u);
}

// Where the start offset is measured from and what the exclusions cut,
// worked by hand on the fixture's lines (anchors along (-cos 30, -sin 30)
// to x = -6, then 1.0 m: free = (x + 6) / 0.8660254 + 1).
TEST(RowPlacement, StartOffsetsAndExclusionsOfBothFaceKinds) {
  struct Case {
    const char* what;
    void (*set)(Fixture&);
    double top, bottom, face;  // margins and usable length
    double rangeAngle, mountAngle;
    std::vector<typZahyou> heads;
    std::vector<double> free;
    double rowFace;
    double hanare;
    int16_t haitiType;
  } cases[] = {
      // Top point (8, 0) below the bottom point (0, 6): "from the upper end"
      // by 1.5 m, end as the start. D = 10 - 3 = 7, 3 steps, 4 fit, 3 laid;
      // rest 10 - 4 = 6: top 1.5, bottom 4.5, exchanged, so the rows start
      // 1.5 m from (0, 6) along (0.8, -0.6). B -> T is 323.13 deg: range
      // angle 180 - 323.1 = -143.1, mounting 90 - (30 - 143.1) = 203.1.
      // Free: 7.2, 8.8 and 10.4 / 0.8660254 + 1.
      {"single line, bottom point above the top point",
       [](Fixture& f) {
         f.ranges[0].Point = {2, 1};
         f.ranges[0].HaitiType = 1;
         f.ranges[0].Pich[1] = 1.5;
         f.ranges[0].AncEndType = 0;
       },
       4.5, 1.5, 10, -143.1, 203.1, {{1.2, 5.1}, {2.8, 3.9}, {4.4, 2.7}}, {9.314, 11.161, 13.009}, 323.1, 1.5, 1},
      // Ground (0, 8), (3, 4), (7, 1): two 5 m segments; 6 m cut at the
      // bottom, 0.5 m left at the top. L = 10 - 6.5 = 3.5; start 0.5 (from
      // the lower end), end 0.25: D = 2.75, 1 step, 2 rows. rest 1.5: bottom
      // 0.5, top 1.0. The face starts 1 m into the upper segment at
      // (2.4, 4.8), along (-0.6, 0.8): rows at 0.5 and 2.5. B -> T is 135
      // deg: range angle 45, mounting 15. Free: 8.1 and 6.9 / 0.8660254 + 1.
      {"continuous line cut past its bend",
       [](Fixture& f) {
         f.ground = {{0, 8}, {3, 4}, {7, 1}};
         f.in.ground = f.ground;
         f.ranges[0].Point = {1, 3};
         f.ranges[0].LineType = 1;
         f.ranges[0].JyogaiFlag = 1;
         f.ranges[0].Jyogai = {0.5, 6.0};
         f.ranges[0].HaitiType = 2;
         f.ranges[0].Pich[2] = 0.5;
         f.ranges[0].AncEndType = 2;
         f.ranges[0].AncEndLength = 0.25;
         f.in.m = 2;
       },
       1.0, 0.5, 3.5, 45, 15, {{2.1, 5.2}, {0.9, 6.8}}, {10.353, 8.967}, 126.9, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    c.set(f);
    const Placement p = PlaceAnchorRows(f.in);
    EXPECT_EQ(p.error, 0);
    EXPECT_NEAR(p.margins[0].TopMargin, c.top, 1e-12);
    EXPECT_NEAR(p.margins[0].BottomMargin, c.bottom, 1e-12);
    EXPECT_NEAR(p.margins[0].FaceLength, c.face, 1e-12);
    EXPECT_NEAR(p.faceAngle[0], c.rangeAngle, 1e-9);
    EXPECT_NEAR(p.mountAngle[0], c.mountAngle, 1e-9);
    ASSERT_EQ(p.rows.size(), c.heads.size());
    EXPECT_EQ(p.rangeRowCount[0], static_cast<int16_t>(c.heads.size()));
    for (size_t k = 0; k < c.heads.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_NEAR(p.rows[k].head.X, c.heads[k].X, 1e-9);
      EXPECT_NEAR(p.rows[k].head.Y, c.heads[k].Y, 1e-9);
      EXPECT_DOUBLE_EQ(p.rows[k].freeLen, c.free[k]);
      EXPECT_NEAR(p.rows[k].faceAngle, c.rowFace, 1e-9);
    }
    ASSERT_EQ(p.noriList.size(), 1u);
    EXPECT_EQ(p.noriList[0].haitiType, c.haitiType);
    EXPECT_DOUBLE_EQ(p.noriList[0].AncHanare, c.hanare);
    EXPECT_DOUBLE_EQ(p.noriList[0].JyogaiTop, f.ranges[0].JyogaiFlag ? f.ranges[0].Jyogai[0] : 0);
    EXPECT_DOUBLE_EQ(p.noriList[0].JyogaiBottom, f.ranges[0].JyogaiFlag ? f.ranges[0].Jyogai[1] : 0);
  }
}

TEST(RowPlacement, RowsCarryToTheNextUsedRangeIndexedByRange) {
  // Range 0 unused; range 1 takes at most 2 rows; range 3 the rest.
  Fixture f;
  f.ground = {{0, 6}, {8, 0}, {20, -4}, {28, -10}};
  f.in.ground = f.ground;
  typNoriHani r = f.ranges[0];
  f.ranges[0] = typNoriHani{};
  f.ranges[1] = r;
  f.ranges[1].MaxAnc = 2;
  f.ranges[3] = r;
  f.ranges[3].Point = {3, 4};  // (20, -4) to (28, -10): 10 m
  f.slip = {{-2, 20, 0, {}}, {-2, -30, 0, {}}};
  f.anch = {{-6, 20, 0, {}}, {-6, -30, 0, {}}};
  f.in.slip = f.slip;
  f.in.anchorage = f.anch;
  const Placement p = PlaceAnchorRows(f.in);
  EXPECT_EQ(p.error, 0);
  EXPECT_EQ(p.rangeRowCount[0], -1);
  EXPECT_EQ(p.rangeRowCount[1], 2);
  EXPECT_EQ(p.rangeRowCount[2], -1);
  EXPECT_EQ(p.rangeRowCount[3], 1);
  ASSERT_EQ(p.rows.size(), 3u);
  EXPECT_EQ(p.rows[2].rangeNo, 3);
  ASSERT_EQ(p.noriList.size(), 2u);
  EXPECT_EQ(p.noriList[0].range, 1);
  EXPECT_EQ(p.noriList[1].range, 3);
}

TEST(RowPlacement, FailuresReportTheirNumbers) {
  struct Case {
    const char* what;
    void (*change)(Fixture&);
    int16_t error;
    size_t rows;
  } cases[] = {
      {"rows left after the last range", [](Fixture& f) { f.ranges[0].MaxAnc = 2; }, 3, 2},
      {"no designated range", [](Fixture& f) { f.ranges[0].Point = {0, 2}; }, 3, 0},
      {"no rows, no range", [](Fixture& f) { f.ranges[0].Point = {0, 2}; f.in.m = 0; }, 0, 0},
      {"no slip surface", [](Fixture& f) { f.in.slip = {}; }, 4, 0},
      {"anchorage ground out of reach",
       [](Fixture& f) { f.anch = {{-6, 40, 0, {}}, {-6, 30, 0, {}}}; f.in.anchorage = f.anch; }, 4, 0},
      // 23.1 deg mounting angle against a limit of 20.
      {"mounting angle over its limit", [](Fixture& f) { f.in.angleLimitOn = true; f.in.angleLimit = 20; }, 7, 3},
      {"mounting angle within its limit", [](Fixture& f) { f.in.angleLimitOn = true; f.in.angleLimit = 23.1; }, 0, 3},
      {"zero vertical spacing", [](Fixture& f) { f.in.b = 0; }, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    c.change(f);
    const Placement p = PlaceAnchorRows(f.in);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.rows.size(), c.rows);
  }
}

TEST(RowPlacement, MoreAnchorsThanTheTablesHoldStopsWithError3) {
  // 150 rows at 0.05 m on a 10 m face: the tables end at 101 anchors.
  Fixture f;
  f.in.b = 0.05;
  f.ranges[0].HaitiType = 1;
  f.ranges[0].Pich[1] = 0;
  f.ranges[0].AncEndType = 2;
  f.ranges[0].AncEndLength = 0;
  f.in.m = 150;
  const Placement p = PlaceAnchorRows(f.in);
  EXPECT_EQ(p.error, 3);
  EXPECT_EQ(p.rows.size(), static_cast<size_t>(kMaxAnchors));
  EXPECT_LE(p.slipCross.size(), static_cast<size_t>(kMaxAnchors));
}

TEST(LayoutGeometry, SlipAngleByMode) {
  std::string name = "x";
  const std::vector<typZahyou> two{{0, 0}, {10, -5}};
  const std::vector<typZahyou> same{{3, 0}, {3, 4}};
  struct Case {
    int16_t mode;
    std::vector<typZahyou> cross;
    double first, sum;
    int16_t slope;
    double theta;
    const char* name;
  } cases[] = {
      {0, {}, 0, 0, 0, 12.35, "角度固定"},  // fixed 12.346 -> 12.35
      // atan(-5 / 10) = -26.565 deg, kept in sign for a slope flag 0.
      {1, two, 7, 0, 0, -26.57, "作図平均"},
      {1, two, 7, 0, 1, 26.57, "作図平均"},
      {1, {{1, 1}}, 7, 0, 0, 7, "作図平均"},  // one crossing: the first angle
      {1, same, 7, 0, 0, -90, "作図平均"},    // equal X: entry 0 twice, -90
      {2, two, 7, 50, 0, 25, "単純平均"},
      {2, two, 7, 0, 0, 7, "単純平均"},       // a sum of 0 gives the first angle
      {5, two, 7, 50, 0, 0, "x"},
  };
  for (const Case& c : cases) {
    SlipAngleInput in;
    in.mode = c.mode;
    in.fixed = 12.346;
    in.crossings = c.cross;
    in.firstAngle = c.first;
    in.angleSum = c.sum;
    in.slopeFlag = c.slope;
    name = "x";
    EXPECT_DOUBLE_EQ(GetSuberiKoubai(in, name), c.theta) << c.mode;
    EXPECT_EQ(name, c.name);
  }
  EXPECT_DOUBLE_EQ(GetTwoPointLength({0, 0}, {0.0005, 0}), 0.001);
  EXPECT_DOUBLE_EQ(DegToRad(180), 3.14159265358979);
}

// The layout rounds through the formatter's own rule without writing the
// text: the result must be what the text round trip gives, on the decimal
// ties too (2.675 is 2.67499999... in binary but rounds to 2.68 as text),
// for every pattern the layout uses, and any other pattern still goes
// through the text.
TEST(LayoutGeometry, RoundingAsTheFormattedText) {
  struct Case {
    double v;
    const char* pattern;
    double expected;
  } cases[] = {
      {2.675, "0.00", 2.68},       {-0.125, "0.00", -0.13},  // halves away from zero
      {1.0625, "0.000", 1.063},    {12345.6785, "####0.000", 12345.679},
      {0.0005, "####0.000", 0.001}, {506.75, "0.0", 506.8},
      {2.5000004, "0.000000", 2.5}, {7.5, "0", 8},
      // Not a plain digit pattern: through the text, "1,235", which reads
      // back as 1 (reading stops at the separator).
      {1234.5, "#,##0", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundFmt(c.v, c.pattern), c.expected) << c.v << " " << c.pattern;
  // And on many values against the text itself.
  const char* patterns[] = {"0.0", "0.00", "0.000", "####0.000", "0.000000"};
  for (int i = 0; i < 4000; ++i) {
    const double v = (i % 2 ? -1 : 1) * (i * 0.0125 + (i % 7) * 0.0005);
    for (const char* p : patterns) ASSERT_EQ(RoundFmt(v, p), vb::Val(vb::Format(v, p))) << v << " " << p;
  }
}

TEST(RowPlacement, APlacementReusedForTheNextCombinationHoldsThatOneOnly) {
  // First a placement over two ranges that overflows the tables, then one
  // of three rows on the first range into the same result and scratch: it
  // must equal that placement made afresh, nothing of the first one left.
  Fixture big;
  SecondBentRange(big);
  big.ranges[0].MaxAnc = 5;  // the rest go on to the second range
  big.in.b = 0.05;
  big.in.m = 150;
  big.in.angleLimitOn = true;
  big.in.angleLimit = 1;
  Placement reused;
  PlacementScratch scratch;
  PlaceAnchorRows(big.in, reused, scratch);
  ASSERT_TRUE(reused.tableFull);
  ASSERT_EQ(reused.error, 3);
  ASSERT_FALSE(reused.rangeAncPoints[1].empty());

  Fixture f;
  PlaceAnchorRows(f.in, reused, scratch);
  const Placement fresh = PlaceAnchorRows(f.in);
  ASSERT_EQ(fresh.rows.size(), 3u);
  ASSERT_EQ(reused.rows.size(), fresh.rows.size());
  for (size_t k = 0; k < fresh.rows.size(); ++k) {
    EXPECT_EQ(reused.rows[k].head.X, fresh.rows[k].head.X);
    EXPECT_EQ(reused.rows[k].head.Y, fresh.rows[k].head.Y);
    EXPECT_EQ(reused.rows[k].freeLen, fresh.rows[k].freeLen);
    EXPECT_EQ(reused.rows[k].rangeNo, fresh.rows[k].rangeNo);
  }
  auto xy = [](const std::vector<typZahyou>& v) {
    std::vector<std::pair<double, double>> out;
    for (const typZahyou& p : v) out.emplace_back(p.X, p.Y);
    return out;
  };
  EXPECT_EQ(xy(reused.labels), xy(fresh.labels));
  EXPECT_EQ(xy(reused.slipCross), xy(fresh.slipCross));
  EXPECT_EQ(reused.slipAngleSum, fresh.slipAngleSum);
  EXPECT_EQ(reused.ancDirRad, fresh.ancDirRad);
  EXPECT_EQ(reused.rangeRowCount, fresh.rangeRowCount);
  for (int i = 0; i < kRanges; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(xy(reused.rangeAncPoints[i]), xy(fresh.rangeAncPoints[i]));
    EXPECT_EQ(reused.margins[i].TopMargin, fresh.margins[i].TopMargin);
    EXPECT_EQ(reused.margins[i].BottomMargin, fresh.margins[i].BottomMargin);
    EXPECT_EQ(reused.margins[i].FaceLength, fresh.margins[i].FaceLength);
    EXPECT_EQ(reused.faceAngle[i], fresh.faceAngle[i]);
    EXPECT_EQ(reused.mountAngle[i], fresh.mountAngle[i]);
  }
  EXPECT_EQ(reused.noriList.size(), fresh.noriList.size());
  EXPECT_EQ(reused.error, fresh.error);
  EXPECT_EQ(reused.rowsLeft, fresh.rowsLeft);
  EXPECT_FALSE(reused.tableFull);
}

TEST(RowPlacement, CastsKeptInTheScratchHoldForTheirLinesOnly) {
  // One scratch through combinations that share heads and inclinations and
  // through changes of the lines, the margin and the orientation (some in
  // place, at the same addresses): each placement as one made afresh, with
  // the lines compared and with a stamp of their own for each change.
  const LineStep steps[] = {
      {"first", [](Fixture&) {}},
      {"fewer rows, the same heads", [](Fixture& f) { f.in.m = 2; }, true},
      {"another inclination", [](Fixture& f) { f.in.alpha = 35; }, true},
      {"back to the first inclination", [](Fixture& f) { f.in.alpha = 30; f.in.m = 3; }, true},
      {"the slip surface moved in place", [](Fixture& f) { f.slip[0].X = f.slip[1].X = -3; }},
      {"the anchorage ground moved in place", [](Fixture& f) { f.anch[0].X = f.anch[1].X = -7; }},
      {"a longer margin", [](Fixture& f) { f.in.margin = 1.5; }},
      {"the margin across the anchorage ground", [](Fixture& f) { f.in.marginDir = 0; }},
      {"the anchorage ground out of reach", [](Fixture& f) { f.anch[0].Y = 40; f.anch[1].Y = 30; }},
      {"the slip surface out of reach", [](Fixture& f) { f.slip[0].Y = 40; f.slip[1].Y = 30; }},
      {"both back", [](Fixture& f) {
         f.slip = {{-2, 20, 0, {}}, {-2, -10, 0, {}}};
         f.anch = {{-6, 20, 0, {}}, {-6, -10, 0, {}}};
         f.in.slip = f.slip;
         f.in.anchorage = f.anch;
         f.in.marginDir = 1;
         f.in.margin = 1.0;
       }},
  };
  for (const bool stamped : {false, true}) {
    SCOPED_TRACE(stamped ? "stamped" : "compared");
    Fixture f;
    PlacementScratch scratch;
    Placement reused;
    // The first anchor's free length and slip crossing at each step, to see
    // that the steps differ.
    std::vector<double> freeLens, slipX;
    for (const LineStep& st : steps) {
      SCOPED_TRACE(st.what);
      st.change(f);
      if (stamped && !st.sameLines) f.in.linesStamp = NewLinesStamp();
      PlaceAnchorRows(f.in, reused, scratch);
      const Placement fresh = PlaceAnchorRows(f.in);
      EXPECT_EQ(reused.error, fresh.error);
      ASSERT_EQ(reused.rows.size(), fresh.rows.size());
      for (size_t k = 0; k < fresh.rows.size(); ++k) {
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.rows[k].freeLen), std::bit_cast<uint64_t>(fresh.rows[k].freeLen));
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.rows[k].slipAngle), std::bit_cast<uint64_t>(fresh.rows[k].slipAngle));
        EXPECT_EQ(reused.rows[k].head.X, fresh.rows[k].head.X);
        EXPECT_EQ(reused.rows[k].head.Y, fresh.rows[k].head.Y);
      }
      ASSERT_EQ(reused.slipCross.size(), fresh.slipCross.size());
      for (size_t k = 0; k < fresh.slipCross.size(); ++k) {
        EXPECT_EQ(reused.slipCross[k].X, fresh.slipCross[k].X);
        EXPECT_EQ(reused.slipCross[k].Y, fresh.slipCross[k].Y);
      }
      ASSERT_EQ(reused.labels.size(), fresh.labels.size());
      for (size_t k = 0; k < fresh.labels.size(); ++k) {
        EXPECT_EQ(reused.labels[k].X, fresh.labels[k].X);
        EXPECT_EQ(reused.labels[k].Y, fresh.labels[k].Y);
      }
      EXPECT_EQ(reused.slipAngleSum, fresh.slipAngleSum);
      freeLens.push_back(fresh.rows.empty() ? -1 : fresh.rows[0].freeLen);
      slipX.push_back(fresh.slipCross.empty() ? 0 : fresh.slipCross[0].X);
    }
    // Each change of the lines or the margin moved what the first anchor meets.
    EXPECT_NE(slipX[3], slipX[4]);
    EXPECT_NE(freeLens[4], freeLens[5]);
    EXPECT_NE(freeLens[5], freeLens[6]);
    EXPECT_NE(freeLens[6], freeLens[7]);
    EXPECT_EQ(freeLens[8], -1);
    EXPECT_EQ(slipX[9], 0);
    EXPECT_EQ(freeLens[3], freeLens[10]);
    EXPECT_EQ(slipX[3], slipX[10]);
  }
}

TEST(RowPlacement, CastsMetInAnotherOrderThanInTheRunBeforeAreTheirOwn) {
  // Runs of one scratch over combinations of shared heads: the second run
  // in the first one's order (each cast where the first found it), the
  // third backwards and the fourth with one combination left out, so the
  // casts found in the first run's places are other heads' or inclinations'.
  const std::pair<double, int> combos[] = {{30, 3}, {35, 3}, {30, 2}, {40, 3}, {35, 2}};
  const std::vector<std::vector<size_t>> runs = {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 2, 3, 4}};
  Fixture f;
  PlacementScratch scratch;
  Placement reused;
  std::map<std::tuple<uint64_t, uint64_t, uint64_t>, uint64_t> castOf;  // head and inclination's bits
  for (const std::vector<size_t>& run : runs) {
    f.in.linesStamp = NewLinesStamp();
    for (size_t k : run) {
      SCOPED_TRACE(testing::Message() << "combination " << k);
      f.in.alpha = combos[k].first;
      f.in.m = combos[k].second;
      PlaceAnchorRows(f.in, reused, scratch);
      const Placement fresh = PlaceAnchorRows(f.in);
      ASSERT_FALSE(fresh.rows.empty());
      ASSERT_EQ(reused.rows.size(), fresh.rows.size());
      for (size_t r = 0; r < fresh.rows.size(); ++r) {
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.rows[r].freeLen), std::bit_cast<uint64_t>(fresh.rows[r].freeLen));
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.rows[r].slipAngle), std::bit_cast<uint64_t>(fresh.rows[r].slipAngle));
        const auto key = std::make_tuple(std::bit_cast<uint64_t>(reused.rows[r].head.X),
                                         std::bit_cast<uint64_t>(reused.rows[r].head.Y), std::bit_cast<uint64_t>(f.in.alpha));
        // One number for a head and inclination, kept through the runs.
        const auto at = castOf.emplace(key, reused.rows[r].cast).first;
        EXPECT_EQ(reused.rows[r].cast, at->second) << r;
      }
      ASSERT_EQ(reused.slipCross.size(), fresh.slipCross.size());
      for (size_t r = 0; r < fresh.slipCross.size(); ++r) {
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.slipCross[r].X), std::bit_cast<uint64_t>(fresh.slipCross[r].X));
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.slipCross[r].Y), std::bit_cast<uint64_t>(fresh.slipCross[r].Y));
      }
    }
  }
  // Casts of several inclinations and heads were met.
  EXPECT_GT(castOf.size(), 6u);
}

TEST(RowPlacement, SlipAnglesKeptInTheScratchAreThoseOfTheSegmentsCrossed) {
  // A slip surface bent below its top, so the anchors cross a sloping
  // segment; one scratch through changes of that segment in place (its
  // angle changes), of the inclination (it does not) and of the segment
  // crossed, each placement's slip angles those of one made afresh.
  const LineStep steps[] = {
      {"first", [](Fixture&) {}},
      {"another inclination", [](Fixture& f) { f.in.alpha = 35; }, true},
      {"the lower segment tilted in place", [](Fixture& f) { f.slip[2].X = -7; }},
      {"back to the first inclination", [](Fixture& f) { f.in.alpha = 30; }, true},
      {"the bend lowered in place, the upper segment crossed", [](Fixture& f) { f.slip[1].Y = -8; }},
  };
  for (const bool stamped : {false, true}) {
    SCOPED_TRACE(stamped ? "stamped" : "compared");
    Fixture f;
    f.slip = {{-2, 20, 0, {}}, {-2, 5, 0, {}}, {-4, -10, 0, {}}};
    f.in.slip = f.slip;
    PlacementScratch scratch;
    Placement reused;
    std::vector<double> angles;
    for (const LineStep& st : steps) {
      SCOPED_TRACE(st.what);
      st.change(f);
      if (stamped && !st.sameLines) f.in.linesStamp = NewLinesStamp();
      PlaceAnchorRows(f.in, reused, scratch);
      const Placement fresh = PlaceAnchorRows(f.in);
      ASSERT_EQ(fresh.rows.size(), 3u);
      ASSERT_EQ(reused.rows.size(), fresh.rows.size());
      for (size_t k = 0; k < fresh.rows.size(); ++k)
        EXPECT_EQ(std::bit_cast<uint64_t>(reused.rows[k].slipAngle), std::bit_cast<uint64_t>(fresh.rows[k].slipAngle));
      EXPECT_EQ(std::bit_cast<uint64_t>(reused.slipAngleSum), std::bit_cast<uint64_t>(fresh.slipAngleSum));
      angles.push_back(fresh.rows[0].slipAngle);
    }
    // The segment's own angle: its top less its bottom is (2, 15), so
    // atan(15 / 2) = 82.405 degrees, negated as the anchors point toward -x;
    // tilted (5, 15), atan(3) = 71.565; 90 on the vertical one.
    EXPECT_NEAR(angles[0], -82.405, 1e-3);
    EXPECT_EQ(angles[1], angles[0]);
    EXPECT_NEAR(angles[2], -71.565, 1e-3);
    EXPECT_EQ(angles[3], angles[2]);
    EXPECT_EQ(angles[4], 90);
  }
}

namespace {

uint64_t B(double v) { return std::bit_cast<uint64_t>(v); }

// Every field of two placements, doubles to the bit.
void ExpectSamePlacement(const Placement& x, const Placement& y) {
  const auto samePts = [](const std::vector<typZahyou>& u, const std::vector<typZahyou>& v) {
    ASSERT_EQ(u.size(), v.size());
    for (size_t k = 0; k < u.size(); ++k) {
      EXPECT_EQ(B(u[k].X), B(v[k].X)) << k;
      EXPECT_EQ(B(u[k].Y), B(v[k].Y)) << k;
    }
  };
  ASSERT_EQ(x.rows.size(), y.rows.size());
  for (size_t k = 0; k < x.rows.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(B(x.rows[k].head.X), B(y.rows[k].head.X));
    EXPECT_EQ(B(x.rows[k].head.Y), B(y.rows[k].head.Y));
    EXPECT_EQ(B(x.rows[k].faceAngle), B(y.rows[k].faceAngle));
    EXPECT_EQ(x.rows[k].rangeNo, y.rows[k].rangeNo);
    EXPECT_EQ(B(x.rows[k].freeLen), B(y.rows[k].freeLen));
    EXPECT_EQ(B(x.rows[k].slipAngle), B(y.rows[k].slipAngle));
  }
  samePts(x.labels, y.labels);
  samePts(x.slipCross, y.slipCross);
  EXPECT_EQ(B(x.slipAngleSum), B(y.slipAngleSum));
  EXPECT_EQ(B(x.ancDirRad), B(y.ancDirRad));
  EXPECT_EQ(x.rangeRowCount, y.rangeRowCount);
  for (int i = 0; i < kRanges; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(B(x.margins[i].TopMargin), B(y.margins[i].TopMargin));
    EXPECT_EQ(B(x.margins[i].BottomMargin), B(y.margins[i].BottomMargin));
    EXPECT_EQ(B(x.margins[i].FaceLength), B(y.margins[i].FaceLength));
    samePts(x.rangeAncPoints[i], y.rangeAncPoints[i]);
    EXPECT_EQ(B(x.faceAngle[i]), B(y.faceAngle[i]));
    EXPECT_EQ(B(x.mountAngle[i]), B(y.mountAngle[i]));
  }
  ASSERT_EQ(x.noriList.size(), y.noriList.size());
  for (size_t k = 0; k < x.noriList.size(); ++k) {
    const NoriItem &a = x.noriList[k], &b = y.noriList[k];
    EXPECT_EQ(a.range, b.range);
    EXPECT_EQ(B(a.Tate), B(b.Tate));
    EXPECT_EQ(a.haitiSet, b.haitiSet);
    EXPECT_EQ(a.haitiType, b.haitiType);
    EXPECT_EQ(B(a.AncHanare), B(b.AncHanare));
    EXPECT_EQ(B(a.TopPoint.X), B(b.TopPoint.X));
    EXPECT_EQ(B(a.BottomPoint.Y), B(b.BottomPoint.Y));
    EXPECT_EQ(a.lineType, b.lineType);
    EXPECT_EQ(a.AncNum, b.AncNum);
    EXPECT_EQ(B(a.JyogaiTop), B(b.JyogaiTop));
    EXPECT_EQ(B(a.JyogaiBottom), B(b.JyogaiBottom));
  }
  EXPECT_EQ(x.error, y.error);
  EXPECT_EQ(x.rowsLeft, y.rowsLeft);
  EXPECT_EQ(x.tableFull, y.tableFull);
}

}  // namespace

TEST(RowPlacement, HeadsKeptInTheScratchHoldForTheirFacesSpacingAndRowsOnly) {
  // Two ranges, the second a bent face with exclusions taking what the
  // first cannot; one scratch through inclinations that keep the heads and
  // through changes of everything the heads come from (the ranges and the
  // ground changed in place, the faces made again, where they may take the
  // place of the ones before): each placement as one made afresh.
  Fixture f;
  SecondBentRange(f);
  f.ranges[0].MaxAnc = 2;
  f.in.m = 5;
  f.in.b = 1.5;
  struct Step {
    const char* what;
    void (*change)(Fixture&);
    bool newFaces = true;
  } steps[] = {
      {"first", [](Fixture&) {}},
      {"another inclination", [](Fixture& f) { f.in.alpha = 40; }, false},
      {"the mounting angle checked", [](Fixture& f) {
         f.in.angleLimitOn = true;
         f.in.angleLimit = 10;
       }, false},
      {"fewer rows", [](Fixture& f) { f.in.m = 3; }, false},
      {"another vertical spacing", [](Fixture& f) { f.in.b = 1.25; }, false},
      {"the start mode", [](Fixture& f) { f.ranges[0].HaitiType = 2; f.ranges[0].Pich[2] = 0.75; }},
      {"the exclusions", [](Fixture& f) { f.ranges[1].Jyogai[1] = 2.5; }},
      {"the end rule", [](Fixture& f) { f.ranges[0].AncEndType = 2; f.ranges[0].AncEndLength = 9; }},
      {"the row limit", [](Fixture& f) { f.ranges[0].MaxAnc = 0; }},
      {"the face kind", [](Fixture& f) { f.ranges[1].LineType = 0; }},
      {"the range's end point", [](Fixture& f) { f.ranges[1].Point = {2, 3}; }},
      {"the ground moved", [](Fixture& f) { f.ground[1].X = 8.5; }},
      {"the first inclination again", [](Fixture& f) { f.in.alpha = 30; }, false},
      {"faces of each placement's own", [](Fixture& f) { f.in.faces = nullptr; }, false},
  };
  PlacementScratch scratch;
  Placement reused;
  // What the heads' inputs decide: every head and every margin.
  std::vector<std::vector<double>> shape;
  std::shared_ptr<const FaceGeometry> faces;
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    st.change(f);
    if (st.newFaces) {
      faces.reset();
      faces = PrepareFaces(f.in);
      f.in.faces = faces.get();
    }
    PlaceAnchorRows(f.in, reused, scratch);
    const Placement fresh = PlaceAnchorRows(f.in);
    ExpectSamePlacement(reused, fresh);
    std::vector<double>& sh = shape.emplace_back();
    for (const auto& pts : fresh.rangeAncPoints)
      for (const typZahyou& h : pts) sh.insert(sh.end(), {h.X, h.Y});
    for (const RangeMargin& m : fresh.margins) sh.insert(sh.end(), {m.TopMargin, m.BottomMargin, m.FaceLength});
  }
  // Each step from "fewer rows" on changed the heads or their margins; the
  // inclinations did not.
  EXPECT_EQ(shape[0], shape[1]);
  EXPECT_EQ(shape[1], shape[2]);
  for (size_t k = 3; k + 2 < std::size(steps); ++k) EXPECT_NE(shape[k - 1], shape[k]) << steps[k].what;
}

TEST(RowPlacement, WhatTheHeadsGiveIsWholeAfterAPlacementThatClearedIt) {
  // The same heads into one result and scratch, with a placement between
  // that has no ranges and clears the result, or that other heads fill:
  // the last is as one made afresh.
  for (const bool withoutRanges : {true, false}) {
    SCOPED_TRACE(withoutRanges ? "without ranges" : "other heads");
    Fixture f;
    const std::shared_ptr<const FaceGeometry> faces = PrepareFaces(f.in);
    f.in.faces = faces.get();
    PlacementScratch scratch;
    Placement reused;
    PlaceAnchorRows(f.in, reused, scratch);
    Fixture between;
    between.in.faces = faces.get();
    if (withoutRanges) between.in.ranges = nullptr;
    else between.in.m = 1;
    PlaceAnchorRows(between.in, reused, scratch);
    ASSERT_NE(reused.rows.size(), 3u);
    PlaceAnchorRows(f.in, reused, scratch);
    const Placement fresh = PlaceAnchorRows(f.in);
    ASSERT_EQ(fresh.rows.size(), 3u);
    ExpectSamePlacement(reused, fresh);
  }
}

TEST(RowPlacement, WithoutLabelsOnlyTheLabelsAreLeftOut) {
  // Two ranges, rows carried over, the mounting angle checked: placed
  // without labels, through a scratch that placed with them before and
  // afresh, every other part is the placement with labels to the bit; the
  // next placement with labels has them again.
  Fixture f;
  SecondBentRange(f);
  f.ranges[0].MaxAnc = 2;
  f.in.m = 5;
  f.in.b = 1.5;
  f.in.angleLimitOn = true;
  f.in.angleLimit = 10;
  const Placement labelled = PlaceAnchorRows(f.in);
  ASSERT_EQ(labelled.labels.size(), labelled.rows.size());
  ASSERT_GE(labelled.rows.size(), 3u);
  Placement expected = labelled;
  expected.labels.clear();
  PlacementScratch scratch;
  Placement reused;
  PlaceAnchorRows(f.in, reused, scratch);
  PlacementInput without = f.in;
  without.withLabels = false;
  PlaceAnchorRows(without, reused, scratch);
  ExpectSamePlacement(reused, expected);
  ExpectSamePlacement(PlaceAnchorRows(without), expected);
  PlaceAnchorRows(f.in, reused, scratch);
  ExpectSamePlacement(reused, labelled);
}

TEST(RowPlacement, DirectionsKeptInTheScratchAreThoseOfTheirInclinationAndOrientation) {
  // One scratch through more inclinations and orientations than it keeps
  // directions for, in an order that both meets kept ones again and makes
  // room for new ones (0 and -0 among them): each placement as one made
  // afresh, its casts' direction to the bit.
  Fixture f;
  const double alphas[] = {0.0, -0.0, 15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35, 37.5, 40, 42.5};
  std::mt19937 pick(7);
  PlacementScratch scratch;
  Placement reused;
  std::set<std::pair<uint64_t, int>> seen;
  for (int k = 0; k < 300; ++k) {
    f.in.alpha = alphas[pick() % std::size(alphas)];
    f.in.slopeFlag = static_cast<int16_t>(pick() % 3 == 0 ? 0 : 1);
    SCOPED_TRACE(testing::Message() << "placement " << k << " alpha " << f.in.alpha << " flag " << f.in.slopeFlag);
    PlaceAnchorRows(f.in, reused, scratch);
    const Placement fresh = PlaceAnchorRows(f.in);
    ExpectSamePlacement(reused, fresh);
    seen.insert({std::bit_cast<uint64_t>(f.in.alpha), f.in.slopeFlag});
  }
  EXPECT_GT(seen.size(), scratch.dirs.size());
}

TEST(RowPlacement, ThePlacementsDirectionIsTheCosineAndSineOfItsAngle) {
  // Through one scratch (kept directions met again and made anew) and
  // afresh, at inclinations of both orientations, then into the same
  // Placement without faces (nothing cast): the direction handed out is
  // what std::cos and std::sin give for the angle, to the bit.
  Fixture f;
  const double alphas[] = {0.0, -0.0, 10, 15, 17.5, 22.5, 27.5, 30, 33.3, 37.5, 40, 42.5, 45, 60};
  std::mt19937 pick(11);
  int cast = 0;
  PlacementScratch scratch;
  Placement reused;
  const auto B = [](double v) { return std::bit_cast<uint64_t>(v); };
  const auto check = [&](const Placement& p) {
    EXPECT_EQ(B(p.ancDir.X), B(std::cos(p.ancDirRad)));
    EXPECT_EQ(B(p.ancDir.Y), B(std::sin(p.ancDirRad)));
  };
  for (int k = 0; k < 200; ++k) {
    f.in.alpha = alphas[pick() % std::size(alphas)];
    f.in.slopeFlag = static_cast<int16_t>(pick() % 2);
    SCOPED_TRACE(testing::Message() << "placement " << k << " alpha " << f.in.alpha << " flag " << f.in.slopeFlag);
    PlaceAnchorRows(f.in, reused, scratch);
    cast += reused.rows.empty() ? 0 : 1;
    check(reused);
    check(PlaceAnchorRows(f.in));
  }
  EXPECT_GT(cast, 100);
  f.in.ranges = nullptr;
  PlaceAnchorRows(f.in, reused, scratch);
  EXPECT_TRUE(reused.rows.empty());
  check(reused);
}

TEST(RowPlacement, RowsOfOneCastCarryItsNumberAndNoOther) {
  // One scratch through spacings, row counts and inclinations that meet
  // heads again, and through a move of the slip surface that starts the
  // casts afresh: rows of one head, inclination and lines have one number,
  // any other row another.
  Fixture f;
  PlacementScratch scratch;
  Placement p;
  std::map<std::tuple<uint64_t, uint64_t, uint64_t, int>, uint64_t> numberOf;
  std::map<uint64_t, std::tuple<uint64_t, uint64_t, uint64_t, int>> castOf;
  size_t met = 0;
  for (int lines = 0; lines < 2; ++lines) {
    if (lines == 1) f.slip[0].X = f.slip[1].X = -3;
    for (const double b : {1.0, 2.0})
      for (const int m : {2, 3})
        for (const double alpha : {20.0, 30.0, 20.0}) {
          f.in.b = b;
          f.in.m = m;
          f.in.alpha = alpha;
          PlaceAnchorRows(f.in, p, scratch);
          ASSERT_FALSE(p.rows.empty());
          for (const AnchorRow& r : p.rows) {
            SCOPED_TRACE(testing::Message() << "b " << b << " m " << m << " alpha " << alpha);
            ASSERT_NE(r.cast, 0u);
            const auto key = std::make_tuple(B(r.head.X), B(r.head.Y), B(alpha), lines);
            const auto [at, fresh] = numberOf.emplace(key, r.cast);
            EXPECT_EQ(at->second, r.cast);
            const auto [back, newNumber] = castOf.emplace(r.cast, key);
            EXPECT_TRUE(back->second == key);
            if (!fresh) ++met;
          }
        }
  }
  EXPECT_GT(met, numberOf.size());
}

TEST(RowPlacement, TheRayAgainstAPolylineAnswersAsTheSegmentTest) {
  // Rays cast as the anchors are (10 km from a head) and polylines on a
  // coarse grid, so vertices fall exactly on the ray's line, on its ends
  // and on both sides of it; every segment's answer and point must be the
  // segment test's to the bit, also when segments are asked out of order.
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int> grid(-8, 8);
  std::uniform_real_distribution<double> deg(0, 360);
  int crossings = 0, asked = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const typZahyou H{grid(rng) * 0.5, grid(rng) * 0.5};
    const double a = trial % 4 == 0 ? 45.0 * (trial % 8) : deg(rng);
    const typLine R{H.X, H.Y, H.X + 10000 * std::cos(a * 3.141592653589793 / 180),
                    H.Y + 10000 * std::sin(a * 3.141592653589793 / 180)};
    std::vector<typZahyou> pts;
    for (int k = 0; k < 12; ++k) pts.push_back({grid(rng) * 0.5, grid(rng) * 0.5});
    if (trial % 3 == 0) pts[static_cast<size_t>(trial % 12)] = H;  // a vertex on the head
    if (trial % 5 == 0) pts[5] = pts[4];                          // a segment of no length
    RayAgainstPolyline ray(R);
    for (size_t j = 0; j + 1 < pts.size(); ++j) {
      if (trial % 7 == 0 && j % 3 == 1) continue;  // a segment left out (an arc in the lines)
      typZahyou X{-1, -1}, Y{-1, -1};
      const bool want = MathModule::SegmentsCross(R, {pts[j].X, pts[j].Y, pts[j + 1].X, pts[j + 1].Y}, X);
      const bool got = ray.Cross(j, pts[j].X, pts[j].Y, pts[j + 1].X, pts[j + 1].Y, Y);
      ++asked;
      ASSERT_EQ(got, want) << trial << " " << j;
      if (want) {
        ++crossings;
        EXPECT_EQ(std::bit_cast<uint64_t>(Y.X), std::bit_cast<uint64_t>(X.X));
        EXPECT_EQ(std::bit_cast<uint64_t>(Y.Y), std::bit_cast<uint64_t>(X.Y));
      }
    }
  }
  // Both answers occur often enough for the comparison to mean something.
  EXPECT_GT(crossings, asked / 10);
  EXPECT_LT(crossings, asked / 2);
}

// The labels by decreasing height as a stable sort leaves them: a rising
// run is reversed, and equal heights (which the reverse would swap) stay in
// their placement order; X tells equal heights apart.
TEST(RowPlacement, LabelsGoByDecreasingHeightEqualOnesInTheirOrder) {
  const std::vector<std::vector<typZahyou>> cases{
      {},
      {{1, 5}},
      {{1, 1}, {2, 2}, {3, 3}, {4, 4}},            // rising: reversed
      {{1, 4}, {2, 3}, {3, 2}},                    // falling: as it is
      {{1, 1}, {2, 2}, {3, 2}, {4, 3}},            // rising with a tie
      {{1, 2}, {2, 2}, {3, 2}},                    // all equal
      {{1, 3}, {2, 1}, {3, 4}, {4, 1}, {5, 2}},    // mixed, a tie
      {{1, 1}, {2, 3}, {3, 2}},                    // rising, then down
  };
  for (const auto& in : cases) {
    std::vector<typZahyou> want = in;
    std::stable_sort(want.begin(), want.end(), [](const typZahyou& a, const typZahyou& b) { return a.Y > b.Y; });
    std::vector<typZahyou> got = in;
    LabelsByDecreasingY(got);
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(got[k].X, want[k].X) << "case of " << in.size() << ", label " << k;
      EXPECT_EQ(got[k].Y, want[k].Y);
    }
  }
}

// The fixture's 10 m face at b = 2 with the start and end offsets of each
// case: D = 10 - start - end; k = D / b taken to four decimals and cut to a
// whole number; k + 1 rows fit (1 when k <= 0).
TEST(RowPlacement, RowsThatFitAtTheLimitsOfTheFace) {
  struct Case {
    const char* what;
    int16_t haiti, endType;
    double b, start, end;
    int m;
    int16_t maxAnc;
    int rows, left;
    double top, bottom;
    double firstX, firstY;  // the lowest head
    int16_t error;
  } cases[] = {
      // D = 8 = 4 b: 5 rows, from 1 m to 9 m along the face, the top one
      // exactly at the end offset; 2 of 7 are left over.
      {"D a whole number of spacings", 2, 2, 2, 1, 1, 7, vb::kNotEnteredInt, 5, 2, 1, 1, 7.2, 0.6, 3},
      // b = 1: D = 10 - 2 x 3.50002 = 2.99996, to four decimals 3.0000: 4
      // rows, the top margin (10 - 3 - 3.50002) to three decimals 3.5;
      // 2.99994 is 2.9999: 3 rows, top margin 4.49997 to 4.5.
      {"D short of 3 b by less than half a ten-thousandth", 2, 2, 1, 3.50002, 3.50002, 9, vb::kNotEnteredInt, 4, 5,
       3.5, 3.50002, 8 - 0.8 * 3.50002, 0.6 * 3.50002, 3},
      {"D short of 3 b by more", 2, 2, 1, 3.50003, 3.50003, 9, vb::kNotEnteredInt, 3, 6, 4.5, 3.50003,
       8 - 0.8 * 3.50003, 0.6 * 3.50003, 3},
      // D = 10 - 12 = -2: one row, 12 m from B on the face line beyond T.
      {"offsets longer than the face", 2, 2, 2, 12, 0, 1, vb::kNotEnteredInt, 1, 0, -2, 12, 8 - 0.8 * 12, 0.6 * 12, 0},
      // Centre allocation of one row: rest 10, halves 5 and 5.
      {"one row in the middle", 0, 2, 2, 0, 1, 1, vb::kNotEnteredInt, 1, 0, 5, 5, 4, 3, 0},
      // The range takes no row: every row is left over.
      {"a range of at most 0 rows", 2, 2, 2, 1, 1, 2, 0, 0, 2, 0, 0, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.ranges[0].HaitiType = c.haiti;
    f.ranges[0].Pich[2] = c.start;
    f.ranges[0].AncEndType = c.endType;
    f.ranges[0].AncEndLength = c.end;
    f.ranges[0].MaxAnc = c.maxAnc;
    f.in.m = c.m;
    f.in.b = c.b;
    const Placement p = PlaceAnchorRows(f.in);
    EXPECT_EQ(p.error, c.error);
    EXPECT_EQ(p.rowsLeft, c.left);
    EXPECT_EQ(p.rangeRowCount[0], c.rows > 0 ? c.rows : -1);
    ASSERT_EQ(p.noriList.size(), 1u);
    EXPECT_EQ(p.noriList[0].AncNum, c.rows > 0 ? c.rows : -1);
    ASSERT_EQ(p.rows.size(), static_cast<size_t>(c.rows));
    if (c.rows == 0) continue;
    EXPECT_NEAR(p.margins[0].TopMargin, c.top, 1e-9);
    EXPECT_NEAR(p.margins[0].BottomMargin, c.bottom, 1e-9);
    EXPECT_NEAR(p.rows[0].head.X, c.firstX, 1e-9);
    EXPECT_NEAR(p.rows[0].head.Y, c.firstY, 1e-9);
    // The top row sits rows - 1 spacings further up the face.
    const double up = (c.rows - 1) * f.in.b;
    EXPECT_NEAR(p.rows.back().head.X, c.firstX - 0.8 * up, 1e-9);
    EXPECT_NEAR(p.rows.back().head.Y, c.firstY + 0.6 * up, 1e-9);
  }
}

// The slip angle where the anchors cross a circular slip surface or an
// inclined straight one, for the fixture's slope (hill on the left,
// anchors toward -x) and its mirror image (hill on the right, anchors
// toward +x), worked by hand. The circle: centre 10 m above the lowest
// head, radius 15, drawn as one arc point over its lower left quarter
// (lower right in the mirror). From head H along d = (-cos 30, -sin 30)
// the crossing is at t = -u.d + sqrt((u.d)^2 - |u|^2 + 225), u = H - C; the
// slip angle is the tangent's: 90 - (c - 180) with c the direction from
// the centre to the crossing (c' = 360 - c in the mirror: 90 - (360 - c')).
// The straight line y = -x + 4 falls 45 degrees toward +x: atan(dy / dx) =
// -45, negated for this slope; its mirror y = x + 4 gives +45 unnegated,
// in whichever order its ends are drawn.
TEST(RowPlacement, SlipAnglesOfArcsAndInclinedLinesOnBothSlopes) {
  struct Case {
    const char* what;
    bool arc;
    bool reversed;  // straight line drawn from its low end
    double angle[3];
    typZahyou cross[3];
  } cases[] = {
      {"arc", true, false, {24.735610, 32.952121, 40.602527},
       {{0.923525, -3.023724}, {-0.959070, -1.986881}, {-2.562115, -0.788639}}},
      {"straight line", false, false, {45, 45, 45}, {{4.790897, -0.790897}, {3.444486, 0.555514}, {2.098076, 1.901924}}},
      {"straight line drawn from its low end", false, true, {45, 45, 45},
       {{4.790897, -0.790897}, {3.444486, 0.555514}, {2.098076, 1.901924}}},
  };
  for (const Case& c : cases)
    for (const bool mirror : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (mirror ? ", mirrored" : ""));
      const double s = mirror ? -1 : 1;
      Fixture f;
      f.ground = {{0, 6}, {8 * s, 0}};
      f.in.ground = f.ground;
      if (c.arc) {
        DrawPoint p0{-7.8 * s, 10.6, 1, {}};
        p0.Arc = {7.2 * s, 10.6, 15, mirror ? 1.5 * geo::kPI : geo::kPI, mirror ? 2 * geo::kPI : 1.5 * geo::kPI};
        if (mirror) p0 = {7.2 * s, -4.4, 1, p0.Arc};
        const DrawPoint p1 = mirror ? DrawPoint{-7.8 * s, 10.6, 0, {}} : DrawPoint{7.2, -4.4, 0, {}};
        f.slip = {p0, p1};
      } else {
        f.slip = {{-12 * s, 16, 0, {}}, {8 * s, -4, 0, {}}};
        if (c.reversed) std::swap(f.slip[0], f.slip[1]);
      }
      f.anch = {{-6 * s, 20, 0, {}}, {-6 * s, -10, 0, {}}};
      f.in.slip = f.slip;
      f.in.anchorage = f.anch;
      f.in.slopeFlag = mirror ? 0 : 1;
      const Placement p = PlaceAnchorRows(f.in);
      EXPECT_EQ(p.error, 0);
      ASSERT_EQ(p.rows.size(), 3u);
      ASSERT_EQ(p.slipCross.size(), 3u);
      const double free[] = {16.242, 14.395, 12.547};
      for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(p.rows[k].slipAngle, c.angle[k], 1e-6);
        EXPECT_NEAR(p.slipCross[k].X, s * c.cross[k].X, 1e-6);
        EXPECT_NEAR(p.slipCross[k].Y, c.cross[k].Y, 1e-6);
        EXPECT_DOUBLE_EQ(p.rows[k].freeLen, free[k]);
      }
      EXPECT_NEAR(p.slipAngleSum, c.angle[0] + c.angle[1] + c.angle[2], 1e-6);
    }
}
