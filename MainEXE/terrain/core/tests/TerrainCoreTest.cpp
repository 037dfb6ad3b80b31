/*
 * Tests terrain editing, the cross-section view, the single arc, strata recognition and the
 * slope-range dialog without a window. Fixture resets the process-wide terrain, layout, transform
 * and reader state before each of its tests, so they do not depend on their order. Drawing is
 * checked through the items and styles that draw::Drawing records, not through pixels. Expected
 * values follow from small coordinates that can be worked out by hand, and messages are compared
 * word for word. The tests that go through the reader rely on the program folder set during static
 * initialisation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/layout/core/Norimen_SelectCore.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "MainEXE/terrain/core/coordinate_INPUTCore.h"

namespace {

using namespace terrainedit;

// The reader is opened from the program folder: the built one (only read).
// Looking it up by name alone does not work under the address sanitizer,
// whose dlopen searches from its own runtime.
const bool kProgramFolder = [] { return setenv("KORVEL18_HOME", KORVEL18_BUILT_PROGRAM_FOLDER, 0) == 0; }();

// The references point at shared state, not at copies, so whatever a test writes is what the
// functions under test and the reader see.
struct Fixture : ::testing::Test {
  TerrainData& t = terrain::State();
  LayoutConditions& lc = layoutcond::State();
  void SetUp() override {
    terrain::DataInit();
    layoutcond::DataInit();
    basDrawAshiba::DataInit();
    TvekIn::DataInit();
  }
  // Sets the points and the count only: slots past the count and the shape codes keep their old
  // values, so a test that depends on them sets them itself.
  void Line(int line, std::initializer_list<typZahyou> pts) {
    int k = 0;
    for (auto p : pts) t.TikeiZahyou[line][k++] = p;
    t.TikeiZahyouCount[line] = static_cast<int16_t>(k);
  }
  // Fills the working and the committed set alike, because edits of the ground must renumber both.
  void Range(int r, int16_t top, int16_t bottom) {
    lc.NoriHaniWork[r].Point = {top, bottom};
    lc.NoriHani[r].Point = {top, bottom};
  }
};

// ---- view set-up and grid

TEST_F(Fixture, DisplayRangeGivesScaleAndView) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  // The fields are the x limits, the y limits, two flags for grid and axes, the grid intervals and
  // the scale intervals.
  typHyoujiHani h{0, 100, 0, 50, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(h);
  const auto& tr = basDrawAshiba::Transform();
  // The longer side decides: 5000 / 100 = 50, which puts y = 50 at 2500 units.
  EXPECT_EQ(tr.DrawScale, 50);
  EXPECT_EQ(basDrawAshiba::WorldToViewX(100), 5000);
  EXPECT_EQ(basDrawAshiba::WorldToViewY(50), 2500);
  EXPECT_EQ(d.ScaleLeft(), -250);
  EXPECT_EQ(d.ScaleHeight(), -5500);

  // The caller's own record must come back in order, not just the transform.
  typHyoujiHani rev{100, 0, 50, 0, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(rev);
  EXPECT_EQ(rev.Xmin, 0);
  EXPECT_EQ(rev.Xmax, 100);
  EXPECT_EQ(rev.Ymin, 0);
  // Without extent there is nothing to divide by, so the fallback scale 10 applies. tr is a
  // reference and shows the new value.
  typHyoujiHani zero{5, 5, 7, 7, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(zero);
  EXPECT_EQ(tr.DrawScale, 10);
}

TEST(GridLines, FirstLineIsTheMultipleAboveTheMinimumLessFiveCentimetres) {
  // Worked cases: 0.04 - 0.05 is below 0, so the line at 0 still counts; 10.05 - 0.05 reaches 10,
  // and the next line is 20; -10.05 / 5 = -2.01 has floor -3, and -2 * 5 = -10.
  const struct {
    double min, interval, first;
  } cases[] = {{-3, 10, 0}, {0.04, 10, 0}, {10.05, 10, 20}, {0, 10, 0}, {3, 10, 10}, {-10, 5, -10}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(terrain::FirstGridLine(c.min, c.interval), c.first) << c.min;
}

TEST_F(Fixture, GridOfTheRangeHasItsLinesAndScaleNumbers) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  t.HyoujiHani = {0, 100, 0, 50, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(t.HyoujiHani);
  // The text height depends on the device area, so this has to come before the grid is drawn and
  // measured.
  core.Resize_DrawArea(600, 560);
  core.Draw_Grid(d);
  int vertical = 0, horizontal = 0;
  std::vector<std::string> texts;
  for (const auto& it : d.Items()) {
    if (it.kind == draw::ItemKind::Text) texts.push_back(it.text);
    // The dotted pen tells grid lines from the two axes, which are lines too but have a solid pen.
    if (it.kind != draw::ItemKind::Line || d.Styles()[it.style].penStyle != draw::PenDot) continue;
    (it.x1 == it.x2 ? vertical : horizontal)++;
  }
  // Both edges of the range carry a grid line: 0 to 100 by 10 makes 11, 0 to 50 by 10 makes 6.
  EXPECT_EQ(vertical, 11);
  EXPECT_EQ(horizontal, 6);
  // y numbers 0, 20, 40, then x numbers 0 .. 100.
  const std::vector<std::string> want{"0", "20", "40", "0", "20", "40", "60", "80", "100"};
  EXPECT_EQ(texts, want);
  // The device side of 548.8 cancels out, leaving a share of the 5500 units of the window.
  EXPECT_NEAR(core.Get_TextHeight(d), 100 * 0.98 * 5500 / 11130, 1e-9);
}

// ---- slope ranges

TEST_F(Fixture, RangeLengthsSingleAndContinuous) {
  // The segments measure 5, 5, 2 and 5, so a wrong start or end of the walk changes the sum.
  Line(kGroundLine, {{0, 0}, {3, 4}, {6, 8}, {6, 10}, {10, 13}});
  Line(kSlipLine, {{0, 0}, {10, 10}});  // rises toward +x: walks bottom to top
  typNoriHani n;
  n.Point = {5, 2};
  n.LineType = 1;
  // segments 2-3, 3-4, 4-5: 5 + 2 + 5
  EXPECT_FLOAT_EQ(NorimenLength(t, n, GetSlopeFlag(t)), 12.0f);
  n.LineType = 0;
  // A single line ignores the points between its ends: from (3, 4) to (10, 13) is hypot(7, 9),
  // about 11.402.
  EXPECT_FLOAT_EQ(NorimenLength(t, n, GetSlopeFlag(t)), static_cast<float>(std::round(std::hypot(7, 9) * 1000) / 1000));
  // Both ends on one point leave no segment to add up.
  n.Point = {3, 3};
  n.LineType = 1;
  EXPECT_EQ(NorimenLength(t, n, 0), 0);
  n.Point = {3, 0};
  EXPECT_EQ(NorimenLength(t, n, 0), 0);

  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  typHyoujiHani h{0, 20, 0, 20, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(h);
  // The view takes the range from the working set, so the same ends are entered there and not in
  // n.
  lc.NoriHaniWork[0].Point = {5, 2};
  lc.NoriHaniWork[0].LineType = 1;
  d.Clear();
  EXPECT_FLOAT_EQ(core.Norimen_Line(d, 0, true), 12.0f);
  // One line item per ground segment walked, in the colour of a selected range.
  ASSERT_EQ(d.Items().size(), 3u);
  EXPECT_EQ(d.Styles()[d.Items()[0].style].penColor, terrain::kCyan);
  lc.NoriHaniWork[0].LineType = 0;
  d.Clear();
  core.Norimen_Line(d, 0, false);
  ASSERT_EQ(d.Items().size(), 1u);
  EXPECT_EQ(d.Styles()[d.Items()[0].style].penColor, terrain::kBlue);
}

TEST(NoriKoubai, AngleFromTheHorizontalToOneDecimal) {
  EXPECT_DOUBLE_EQ(GetNoriKoubai({0, 10}, {10, 0}), 45.0);
  EXPECT_DOUBLE_EQ(GetNoriKoubai({10, 5}, {0, 0}), 26.6);
  EXPECT_DOUBLE_EQ(GetNoriKoubai({0, 10}, {0, 0}), 90.0);
  const double a = 120.04 * 3.14159265358979 / 180;
  EXPECT_DOUBLE_EQ(GetNoriKoubai({10 * std::cos(a), 10 * std::sin(a)}, {0, 0}), 60.0);
}

// ---- insertion and deletion

TEST_F(Fixture, InsertionTakesTheMidpointOfItsNeighbours) {
  Line(kGroundLine, {{10, 20}});
  // The first row has no point before it, so the origin stands in: halfway from (0, 0) to (10, 20)
  // is (5, 10).
  EXPECT_EQ(Zahyou_Insert(t, lc, kGroundLine, 1), InsertResult::Inserted);
  EXPECT_EQ(t.TikeiZahyou[0][0].X, 5);
  EXPECT_EQ(t.TikeiZahyou[0][0].Y, 10);
  EXPECT_EQ(t.TikeiZahyou[0][1].X, 10);

  Line(kSlipLine, {{0, 0}, {10, 10}, {20, 0}});
  t.SuberiPointType[1] = 2;
  t.SuberiPointType[2] = 3;
  // The new third point lies halfway between (10, 10) and (20, 0). It gets code 0, and so does the
  // point pushed behind it, which had code 3; the code before the insertion stays.
  EXPECT_EQ(Zahyou_Insert(t, lc, kSlipLine, 3), InsertResult::Inserted);
  ASSERT_EQ(t.TikeiZahyouCount[1], 4);
  EXPECT_EQ(t.TikeiZahyou[1][2].X, 15);
  EXPECT_EQ(t.TikeiZahyou[1][2].Y, 5);
  EXPECT_EQ(t.TikeiZahyou[1][3].X, 20);
  EXPECT_EQ(t.SuberiPointType[1], 2);
  EXPECT_EQ(t.SuberiPointType[2], 0);
  EXPECT_EQ(t.SuberiPointType[3], 0);

  EXPECT_EQ(Zahyou_Insert(t, lc, 4, 1), InsertResult::Refused);  // empty stratum line
  // The line has four points by now, so row 6 has no point to insert before.
  EXPECT_EQ(Zahyou_Insert(t, lc, kSlipLine, 6), InsertResult::Refused);
  // Insertion looks at its own line and does not ask for the stratum above to be filled.
  Line(4, {{1, 1}, {3, 3}});  // stratum ② while ① is empty
  EXPECT_EQ(Zahyou_Insert(t, lc, 4, 2), InsertResult::Inserted);
  EXPECT_EQ(t.TikeiZahyou[4][1].X, 2);
}

TEST_F(Fixture, InsertionStopsAtTheFiveHundredPointsTheFileKeeps) {
  // Setting the count is enough, since the limit depends on it and not on the coordinates.
  t.TikeiZahyouCount[5] = 499;
  EXPECT_EQ(Zahyou_Insert(t, lc, 5, 10), InsertResult::Inserted);
  EXPECT_EQ(t.TikeiZahyouCount[5], 500);
  EXPECT_EQ(Zahyou_Insert(t, lc, 5, 10), InsertResult::Full);
  EXPECT_EQ(t.TikeiZahyouCount[5], 500);
  // Row 501 lies past the last point and would append, which the full line refuses with 0.
  EXPECT_EQ(MouseInput(t, 5, 501, 1, 1), 0);  // nor by mouse
  EXPECT_EQ(MouseInput(t, 5, 500, 1, 1), 500);  // overwriting still works
}

TEST_F(Fixture, GroundEditsKeepSlopeRangesOnTheirPoints) {
  Line(kGroundLine, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  Range(0, 2, 5);
  // The top at point 2 lies before the insertion and stays; the bottom moves from 5 to 6 in both
  // sets.
  Zahyou_Insert(t, lc, kGroundLine, 3);
  EXPECT_EQ(lc.NoriHani[0].Point, (std::array<int16_t, 2>{2, 6}));
  EXPECT_EQ(lc.NoriHaniWork[0].Point, (std::array<int16_t, 2>{2, 6}));

  Line(kGroundLine, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  // Numbers above the deleted point drop by one and those below stay: deleting 3 turns 2-4 into
  // 2-3, and deleting 1 turns it into 1-3. Two ends that fall on one number are both set to 0.
  const struct {
    int16_t top, bottom;
    int del;
    int16_t wantTop, wantBottom;
  } cases[] = {
      {2, 5, 5, 0, 0},  // the bottom end, the last point: the range collapses
      {2, 5, 2, 2, 4},  // the top end: stays on its number, bottom moves up
      {5, 4, 5, 0, 0},  // the top end, the last point, meets the bottom
      {2, 4, 3, 2, 3},
      {2, 4, 1, 1, 3},
  };
  for (const auto& c : cases) {
    // Each case needs the full line again, otherwise the fifth slot would already be 0 and the
    // check for the vacated slot would prove nothing.
    Line(kGroundLine, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Range(1, c.top, c.bottom);
    Zahyou_Delete(t, lc, kGroundLine, c.del);
    EXPECT_EQ(lc.NoriHani[1].Point, (std::array<int16_t, 2>{c.wantTop, c.wantBottom}))
        << c.top << "-" << c.bottom << " delete " << c.del;
    EXPECT_EQ(t.TikeiZahyouCount[0], 4);
    EXPECT_EQ(t.TikeiZahyou[0][4].X, 0);  // the vacated slot
  }
  Zahyou_Delete(t, lc, kGroundLine, 9);  // beyond the line
  EXPECT_EQ(t.TikeiZahyouCount[0], 4);
}

TEST_F(Fixture, BoundaryListInsertAndDelete) {
  StoreBoundaryPoint(t, 1, 4, 8);
  StoreBoundaryPoint(t, 2, 10, 10);
  StoreBoundaryPoint(t, 5, 1, 1);  // more than one row below: nothing
  ASSERT_EQ(t.FutuukaList->count(), 2);
  // Row 1 again uses the origin: halfway to (4, 8) is (2, 4).
  Zahyou_Insert(t, lc, kBoundaryLineIndex, 1);
  EXPECT_EQ(t.FutuukaList->item(1)->Xvalue, 2);
  EXPECT_EQ(t.FutuukaList->item(1)->Yvalue, 4);
  // The list is now (2, 4), (4, 8), (10, 10), so the point before row 3 has x = (4 + 10) / 2 = 7.
  Zahyou_Insert(t, lc, kBoundaryLineIndex, 3);
  EXPECT_EQ(t.FutuukaList->item(3)->Xvalue, 7);
  // Three of the four points remain, and the old first point (4, 8) moves back to the front.
  Zahyou_Delete(t, lc, kBoundaryLineIndex, 1);
  EXPECT_EQ(t.FutuukaList->count(), 3);
  EXPECT_EQ(t.FutuukaList->item(1)->Xvalue, 4);
}

// ---- copies and resets

TEST_F(Fixture, LineCopies) {
  // The ground is longer than the slip surface, so the copy leaves old points past its new count
  // to look at.
  Line(kGroundLine, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}});
  Line(kSlipLine, {{10, 0}, {11, 1}, {12, 2}, {13, 3}, {14, 4}});
  t.SuberiPointType[0] = 2;
  CopyLine(t, kSlipLine, kGroundLine);
  EXPECT_EQ(t.TikeiZahyouCount[0], 5);
  EXPECT_EQ(t.TikeiZahyou[0][4].X, 14);
  EXPECT_EQ(t.TikeiZahyou[0][5].X, 5);  // beyond the count the old values stay
  CopyLine(t, 3, kSlipLine);
  EXPECT_EQ(t.TikeiZahyouCount[1], 0);
  EXPECT_EQ(t.SuberiPointType[0], 2);  // codes stay with the target
  CopyLine(t, kGroundLine, 23);
  EXPECT_EQ(t.FutuukaList->count(), 5);
  // A copy of the list onto itself must not clear the list before reading it.
  CopyLine(t, 23, 23);
  EXPECT_EQ(t.FutuukaList->count(), 5);
  CopyLine(t, 23, 7);
  EXPECT_EQ(t.TikeiZahyouCount[7], 5);
  EXPECT_EQ(t.TikeiZahyou[7][2].X, 12);  // the ground now holds the slip surface's points

  Line(kSlipLine, {{0, 0}, {1, -1}, {2, -1}});
  t.SuberiPointType[1] = 2;
  // Unlike CopyLine, this copy takes the shape codes along.
  CopySuberiToTeityaku(t);
  EXPECT_EQ(t.TikeiZahyouCount[2], 3);
  EXPECT_EQ(t.TeityakuPointType[1], 2);
}

TEST_F(Fixture, RepeatedPointsAndNearestPoints) {
  Line(kGroundLine, {{0, 0}, {5, 5}, {9, 9}, {9, 9}});
  // Points 3 and 4 are equal, and the result is the number of the second one.
  EXPECT_EQ(Check_ZahyouJuufuku(t, kGroundLine), 4);
  Line(kGroundLine, {{0, 0}, {5, 5}, {9, 9}});
  EXPECT_EQ(Check_ZahyouJuufuku(t, kGroundLine), 0);
  StoreBoundaryPoint(t, 1, 0, 0);
  StoreBoundaryPoint(t, 2, 1, 0);
  StoreBoundaryPoint(t, 3, 2, 0);
  StoreBoundaryPoint(t, 4, 2, 0);
  EXPECT_EQ(Check_ZahyouJuufuku(t, kBoundaryLineIndex), 4);

  // The ground point (5, 5) is much nearer to the click, but the ground is the current line, so
  // (4, 4) on the slip surface has to win.
  Line(kSlipLine, {{4, 4}, {20, 20}});
  double x = 5.1, y = 5.1;
  Get_NearPointAll(t, kGroundLine, x, y);  // never a ground point when the ground is current
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
  x = 2.5, y = 0.2;
  // With the slip surface current, ground and boundary points compete, and (2, 0) is about 0.54
  // away.
  Get_NearPointAll(t, kSlipLine, x, y);
  EXPECT_EQ(x, 2);  // a boundary point
  // Ties keep the first in order.
  x = 2.5, y = 2.5;
  // The click lies exactly midway between (0, 0) and (5, 5).
  EXPECT_EQ(Get_NearPoint(t, kGroundLine, x, y), 0);
  EXPECT_EQ(x, 0);
}

TEST_F(Fixture, ClickedPointsAreTruncatedToTheMillimetre) {
  EXPECT_DOUBLE_EQ(TruncateMm(12.3456), 12.345);
  // Truncation goes down and not toward zero, so -4.0004 becomes -4.001 rather than -4.000.
  EXPECT_DOUBLE_EQ(TruncateMm(-4.0004), -4.001);
  Line(kGroundLine, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
  EXPECT_EQ(PickRow(t, kGroundLine, 4.9, 3.5), 5);   // 0.9 right, 0.5 below
  EXPECT_EQ(PickRow(t, kGroundLine, 5.0, 4.0), 0);   // exactly 1 m: out of reach
  EXPECT_EQ(MouseInput(t, kGroundLine, 3, 7, 7), 3);  // overwrites row 3
  EXPECT_EQ(t.TikeiZahyou[0][2].X, 7);
  // A row far below the last point leaves no gap: the point goes directly behind the fifth.
  EXPECT_EQ(MouseInput(t, kGroundLine, 9, 8, 8), 6);  // appends as point 6
  EXPECT_EQ(t.TikeiZahyouCount[0], 6);
  // A leftover code in the slot must not turn a newly entered point into part of an arc.
  t.SuberiPointType[0] = 4;
  EXPECT_EQ(MouseInput(t, kSlipLine, 1, 1, 1), 1);
  EXPECT_EQ(t.SuberiPointType[0], 0);  // a new point is straight
}

// ---- single arc

TEST_F(Fixture, SingleArcOfTwoCrossings) {
  Line(kGroundLine, {{0, 10}, {40, 10}});
  std::vector<typZahyou> k;
  // The circle's centre is 10 above the ground, so the half chord is sqrt(225 - 100), about
  // 11.180.
  ASSERT_EQ(Get_TanenkoKouten(t, 20, 20, 15, k), 1);
  ASSERT_EQ(k.size(), 2u);
  ApplyTanenko(t, 20, 20, 15, k[0], k[1]);
  ASSERT_EQ(t.TikeiZahyouCount[1], 3);
  // crossings at 20 -/+ sqrt(125); the middle straight below the centre.
  EXPECT_DOUBLE_EQ(t.TikeiZahyou[1][0].X, 8.820);
  EXPECT_DOUBLE_EQ(t.TikeiZahyou[1][2].X, 31.180);
  EXPECT_DOUBLE_EQ(t.TikeiZahyou[1][1].X, 20);
  EXPECT_DOUBLE_EQ(t.TikeiZahyou[1][1].Y, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t.SuberiPointType[i], 1);

  // The lowest point of this circle is at y = 25, well above the ground at 10.
  EXPECT_EQ(Get_TanenkoKouten(t, 20, 40, 15, k), 0);  // does not reach
  Line(kGroundLine, {{0, 10}, {10, 10}, {20, 0}, {30, 10}, {40, 10}});
  // Two crossings on each flank of the valley, in order along the ground.
  EXPECT_EQ(Get_TanenkoKouten(t, 20, 10, 9, k), 2);
  ASSERT_EQ(k.size(), 4u);
  EXPECT_NEAR(k[0].X, 15 - std::sqrt(31.0 / 2), 1e-9);
  EXPECT_NEAR(k[1].X, 15 + std::sqrt(31.0 / 2), 1e-9);
  EXPECT_LT(k[1].X, k[2].X);
}

// A crossing on a ground vertex is found in both segments that meet there:
// ground (-10,10) (10,10) (20,0) (30,0) and the circle about (4,5) through
// (10,10), R^2 = 61, cut the flat at x = 4 -/+ 6 and the slope only at its
// top. A ground of many teeth under a wide flat arc is cut once per
// segment; only the first 100 crossings are kept.
TEST_F(Fixture, SingleArcCrossingOnAVertexTwiceAndAtMostAHundred) {
  Line(kGroundLine, {{-10, 10}, {10, 10}, {20, 0}, {30, 0}});
  std::vector<typZahyou> k;
  // The vertex counts twice, so the result is that of three crossings although the circle meets
  // the ground in two places.
  EXPECT_EQ(Get_TanenkoKouten(t, 4, 5, std::sqrt(61.0), k), 2);
  ASSERT_EQ(k.size(), 3u);
  EXPECT_NEAR(k[0].X, -2, 1e-9);
  for (int i : {1, 2}) {
    EXPECT_NEAR(k[i].X, 10, 1e-9);
    EXPECT_NEAR(k[i].Y, 10, 1e-9);
  }
  // Teeth of 0.5 m between y 0 and 2 from x -40 to 40: 160 segments; the
  // circle about (0, -1000) of R 1001 stays between y 0.2 and 1 there.
  std::vector<typZahyou> teeth;
  // Even points lie at 0 and odd ones at 2, so each segment passes through the arc's band once.
  for (int i = 0; i <= 160; ++i) teeth.push_back({-40 + 0.5 * i, i % 2 == 0 ? 0.0 : 2.0});
  for (size_t i = 0; i < teeth.size(); ++i) t.TikeiZahyou[kGroundLine][i] = teeth[i];
  t.TikeiZahyouCount[kGroundLine] = static_cast<int16_t>(teeth.size());
  EXPECT_EQ(Get_TanenkoKouten(t, 0, -1000, 1001, k), 2);
  ASSERT_EQ(k.size(), 100u);
  // Crossing i must lie beyond the start of segment i, which shows that the first 100 are kept, in
  // order along the ground.
  for (size_t i = 0; i < k.size(); ++i) EXPECT_GT(k[i].X, -40 + 0.5 * static_cast<double>(i)) << i;
  EXPECT_LT(k.back().X, -40 + 0.5 * 100);
}

// ---- strata through the reader

TEST_F(Fixture, StrataRecognitionBuildsLabelsAndChecksSoils) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  // The lower limit of -10 matters beyond the view: recognition takes it as input for the
  // polygons.
  t.HyoujiHani = {0, 40, -10, 20, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(t.HyoujiHani);
  Line(kGroundLine, {{0, 0}, {10, 0}, {20, 10}, {40, 10}});
  // Two stratum lines across the whole width divide the ground into three layers.
  Line(3, {{0, -3}, {40, 4}});
  Line(4, {{0, -6}, {40, -2}});
  std::optional<terrain::coordinate_INPUTCore::Notice> note;
  // Without the soil check, layers that have no class yet are accepted.
  EXPECT_EQ(core.Check_Tisou(false, &note), -1);
  EXPECT_EQ(core.TisouRowCount, 3);
  EXPECT_EQ(t.TisouCount, 3);
  EXPECT_FALSE(note.has_value());
  // Outline in whole view units, each value followed by a blank.
  EXPECT_EQ(t.TisouPolygons[0].Text.back(), ' ');
  int filled = 0;
  for (const auto& it : d.Items()) filled += it.kind == draw::ItemKind::Polygon;
  EXPECT_EQ(filled, 3);

  EXPECT_EQ(core.Check_Tisou(true, &note), 0);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->text, "未設定の地質があります。地質の設定を行ってください。");
  EXPECT_EQ(note->page, 4);
  // The classes are set after a recognition, and the next check builds the strata again, so they
  // must survive the rebuild.
  t.TisouDoshituNo = {2, 3, 8};
  EXPECT_EQ(core.Check_Tisou(true, &note), -1);

  // The ground returns to its first point, which is refused before any recognition starts.
  Line(kGroundLine, {{0, 0}, {10, 0}, {0, 0}});
  EXPECT_EQ(core.Check_Tisou(true, &note), 0);
  EXPECT_EQ(note->text, "地表面の入力が間違っています。地表面は囲む必要がありません。\n地表面のみとして下さい。");
  EXPECT_EQ(note->page, 0);
}

TEST_F(Fixture, MoreThanTwentyStrataAreRefused) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  t.HyoujiHani = {0, 40, -30, 10, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(t.HyoujiHani);
  Line(kGroundLine, {{0, 0}, {40, 0}});
  // Twenty lines at y -1 to -20 lie between the flat ground and the lower limit of -30, which
  // makes 21 layers, one more than allowed.
  for (int i = 0; i < 20; ++i) Line(3 + i, {{0, -1.0 - i}, {40, -1.0 - i}});
  std::optional<terrain::coordinate_INPUTCore::Notice> note;
  EXPECT_EQ(core.Check_Tisou(false, &note), 0);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->text, "21 層の地層が作成されました。20層以下になるよう地層線を変更してください。");
  EXPECT_EQ(note->page, 1);
  // The counts are held at 20 even though the check fails, so tables of that size are not overrun.
  EXPECT_EQ(core.TisouRowCount, 20);
  EXPECT_EQ(t.TisouCount, 20);
}

TEST_F(Fixture, RedrawStacksTheCurrentLineInRedOverTheOthers) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  t.HyoujiHani = {0, 40, -10, 20, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(t.HyoujiHani);
  Line(kGroundLine, {{0, 0}, {40, 10}});
  Line(5, {{0, -2}, {40, 4}});
  core.Tab = 1;
  core.StratumIndex = 2;  // ③ is line 5
  core.ALL_Redraw();
  // Terrain lines are recognised by a solid pen of width 1; the grid is dotted and the axes have
  // another solid style. The last one left is the line drawn on top.
  int32_t lastLineColour = -1;
  for (const auto& it : d.Items())
    if (it.kind == draw::ItemKind::Line && d.Styles()[it.style].penStyle == draw::PenSolid &&
        d.Styles()[it.style].penWidth == 1.0)
      lastLineColour = d.Styles()[it.style].penColor;
  EXPECT_EQ(lastLineColour, terrain::kRed);
}

// ---- the slip surface through the reader: drawn with its arcs

TEST_F(Fixture, SingleArcSlipSurfaceIsDrawnAsAnArc) {
  draw::Drawing d;
  terrain::coordinate_INPUTCore core(t, lc, d);
  t.HyoujiHani = {0, 40, -10, 30, 1, 1, 10, 10, 20, 20};
  core.Set_DrawRange(t.HyoujiHani);
  // The three points lie on the circle about (20, 20) with radius 15, so the centre found can be
  // checked directly.
  Line(kSlipLine, {{5, 20}, {20, 5}, {35, 20}});
  t.SuberiPointType = {};
  for (int i = 0; i < 3; ++i) t.SuberiPointType[i] = 1;
  core.DrawSuberiLine(d, terrain::kRed);
  int arcs = 0;
  for (const auto& it : d.Items()) arcs += it.kind == draw::ItemKind::Arc;
  EXPECT_EQ(arcs, 1);
  // The three points of the arc come down to two drawing points, the first of which holds the arc.
  EXPECT_EQ(TvekIn::Module().SuberiDrawCount, 2);
  EXPECT_TRUE(TvekIn::Module().SuberiDrawPoint[0].IsArc);
  EXPECT_NEAR(TvekIn::Module().SuberiDrawPoint[0].Arc.centerY, 20, 1e-9);
}

// ---- result browsing

TEST(GetIndex, StaysWithinTheCases) {
  std::vector<TypKekka> disp(6);
  // Steps of 0.5 are exact in a float, so the equality test in GET_index can find 2.5 at index 1.
  for (int i = 0; i < 6; ++i) {
    disp[i].Kankaku = 2.0f + 0.5f * i;
    disp[i].Dansuu = 3;
    disp[i].Anckeikaku = 20;
    disp[i].Syubetu = "A";
  }
  EXPECT_EQ(terrain::GET_index(disp, 0, 0, 2.5f, 3, 20, "A"), 0);
  EXPECT_EQ(terrain::GET_index(disp, 6, 6, 2.5f, 3, 20, "A"), 1);
  // No match: the upper bound, never past the three cases shown.
  EXPECT_EQ(terrain::GET_index(disp, 3, 3, 9.9f, 3, 20, "A"), 2);
}

// ---- slope-range dialog

TEST_F(Fixture, EndPicksTakeTheNearestGroundPointWithTiesByWalkingOrder) {
  Line(kGroundLine, {{0, 10}, {5, 8}, {10, 5}});
  bool top = false, bottom = false;
  auto p = layout::PickEnd(t, lc, 0, 1, 9, 1, false, 1, -1, top, bottom);
  EXPECT_TRUE(p.found);
  EXPECT_EQ(p.point.X, 10);  // however far the click
  EXPECT_EQ(p.nextRow, 2);
  // The end set by the pick before is removed, so that this pick starts from an empty range.
  lc.NoriHaniWork[0].Point = {0, 0};
  top = false;
  // The click is the midpoint of (5, 8) and (10, 5), so the direction of the search alone decides
  // which one is taken.
  p = layout::PickEnd(t, lc, 0, 1, 7.5, 6.5, false, 1, -1, top, bottom);
  EXPECT_EQ(p.point.X, 10);  // equal distance: from the last point when descending
  p = layout::PickEnd(t, lc, 0, 1, 7.5, 6.5, false, 1, 0, top, bottom);
  EXPECT_EQ(p.point.X, 5);
}

TEST_F(Fixture, EndPicksSwapReversedEndsAndRefuseOverlaps) {
  Line(kGroundLine, {{0, 10}, {5, 8}, {10, 5}});
  bool top = false, bottom = false;
  // The top goes to point 3 and the bottom then to point 1, which is the wrong way round for slope
  // flag 0, so the ends are exchanged.
  layout::PickEnd(t, lc, 0, 1, 10, 5, false, 1, 0, top, bottom);
  auto p = layout::PickEnd(t, lc, 0, 2, 0, 10, false, 1, 0, top, bottom);
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0], "上端点と下端点を入替えます。");
  EXPECT_EQ(lc.NoriHaniWork[0].Point, (std::array<int16_t, 2>{1, 3}));
  // After the exchange the top is point 1, and a click next to it picks the same point for the
  // bottom.
  p = layout::PickEnd(t, lc, 0, 2, 0.1, 10, false, 1, 0, top, bottom);
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0], "上端点と下端点は重なってはいけません。");
  EXPECT_TRUE(p.clearRow);
  EXPECT_EQ(lc.NoriHaniWork[0].Point[1], 0);
  EXPECT_FALSE(bottom);
}

TEST_F(Fixture, TypedEndsMustBeGroundPoints) {
  Line(kGroundLine, {{0, 10}, {5, 8}, {10, 5}});
  bool top = false, bottom = false;
  // Typed values are looked up exactly: (5, 8) is point 2, while the 5.0001 below matches nothing,
  // although a click there would have found the point.
  auto p = layout::PickEnd(t, lc, 0, 2, 5, 8, true, 2, 0, top, bottom);
  EXPECT_TRUE(p.found);
  EXPECT_EQ(lc.NoriHaniWork[0].Point[1], 2);
  EXPECT_TRUE(bottom);
  lc.NoriHaniWork[1].Point = {0, 0};
  p = layout::PickEnd(t, lc, 1, 2, 5.0001, 8, true, 1, 0, top, bottom);
  ASSERT_EQ(p.messages.size(), 1u);
  EXPECT_EQ(p.messages[0], "地表面座標にない座標が入力されました。もう一度入力して下さい。");
  EXPECT_TRUE(p.clearRow);
  // An end already set: no message, the other coordinate and the length emptied.
  lc.NoriHaniWork[1].Point = {0, 2};
  p = layout::PickEnd(t, lc, 1, 2, 5.5, 8, true, 1, 0, top, bottom);
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(p.clearCol, 2);
  EXPECT_TRUE(p.clearLength);
  // The old end must go as well, or the range would keep a point that no longer agrees with the
  // typed coordinate.
  EXPECT_EQ(lc.NoriHaniWork[1].Point[1], 0);
}

TEST_F(Fixture, SlopeRangeChecksCommitAndCancel) {
  layout::Norimen_SelectCore c(t, lc);
  for (auto& n : lc.NoriHani) n = typNoriHani{};
  c.Open();
  EXPECT_EQ(c.CheckNorimenData(), 0);  // ten empty ranges pass
  // A range with just one end gives 1.
  c.Work(0).Point = {3, 0};
  EXPECT_EQ(c.CheckNorimenData(), 1);
  c.Work(0).Point = {0, 0};
  // A filled second range behind an empty first one gives 4.
  c.Work(1).Point = {3, 2};
  EXPECT_EQ(c.CheckNorimenData(), 4);
  c.Work(1).Point = {0, 0};
  c.Work(2).HaitiType = 3;
  c.Work(2).Pich[3] = 0;
  EXPECT_EQ(c.CheckNorimenData(), 3);  // also without points
  c.Work(2).Pich[3] = 0.5;
  // With the spacing valid again, the end type in the dialog's own record is enough to bring back
  // the 3.
  c.Dlg[0].AncEndType = 2;
  EXPECT_EQ(c.CheckNorimenData(), 3);
  c.Dlg[0].AncEndType = 1;
  c.Work(0).Point = {3, 2};
  c.Work(0).Jyogai = {2, 9, -1};
  EXPECT_EQ(c.CheckNorimenData(), 2);
  c.Work(0).Jyogai = {2, 3, 5};
  EXPECT_EQ(c.CheckNorimenData(), 0);
  c.Work(0).JyogaiFlag = 0;
  // The dialog works on ten slots, so the eleventh shows whether a commit writes past them.
  lc.NoriHani[10].Memo = "slot 10";
  c.Commit();
  EXPECT_EQ(lc.NoriHani[0].Point, (std::array<int16_t, 2>{3, 2}));
  EXPECT_EQ(lc.NoriHani[0].Jyogai, (std::array<double, 3>{0, 0, 0}));  // exclusion off
  EXPECT_EQ(lc.NoriHani[10].Memo, "slot 10");

  c.Open();
  // The change stays in the working copy, so cancelling has to bring back the committed, empty
  // ends.
  c.Work(4).Point = {5, 4};
  c.Cancel();
  EXPECT_EQ(c.Work(4).Point, (std::array<int16_t, 2>{0, 0}));
}

TEST_F(Fixture, ClearAndReorderMoveEveryField) {
  layout::Norimen_SelectCore c(t, lc);
  c.Open();
  c.Work(0).Point = {2, 1};
  c.Work(0).Memo = "a";
  c.Dlg[0].MaxAnc = 7;
  c.Work(1).Point = {4, 3};
  c.Work(1).Memo = "b";
  // The snapshot is taken once both rows are filled and before they change places.
  c.SaveHaniSnapshot();
  c.ApplyOrder({1, 0, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(c.Work(0).Memo, "b");
  EXPECT_EQ(c.Work(1).Memo, "a");
  // The dialog's own record has to move together with its range, or the limits would apply to the
  // wrong slope.
  EXPECT_EQ(c.Dlg[1].MaxAnc, 7);
  // Clearing gives a row its starting values, which are not all 0: arrangement type 4, a last
  // spacing of 0.5 and the not-entered marks.
  c.ClearHaniData(1);
  EXPECT_EQ(c.Work(1).HaitiType, 4);
  EXPECT_EQ(c.Work(1).Pich[3], 0.5);
  EXPECT_EQ(c.Dlg[1].AncEndType, 0);
  EXPECT_EQ(c.Dlg[1].MaxAnc, vb::kNotEnteredInt);
  EXPECT_EQ(c.Dlg[1].AncEndLength, -32768);
}

}  // namespace
