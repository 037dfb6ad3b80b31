// Scaffold polygons and areas on small cross-sections worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/DrawAshiba.h"

namespace {
namespace scaffold_test {

using namespace basDrawAshiba;

namespace {

// Ground (-5, 10), (0, 10), (10, 0), (15, 0); W 2.0, H 1.0.
std::vector<typZahyou> Ground() {
  std::vector<typZahyou> v(4);
  v[0] = {-5, 10};
  v[1] = {0, 10};
  v[2] = {10, 0};
  v[3] = {15, 0};
  return v;
}

struct Section {
  std::vector<typZahyou> ground = Ground();
  AshibaInput in;
  explicit Section(bool mirrored = false) {
    if (mirrored)
      for (typZahyou& p : ground) p.X = -p.X;
    in.isAshiba = true;
    in.haba = 2.0;
    in.hikou = 1.0;
    in.ground = ground;
    in.slopeFlag = !mirrored;
  }
};

std::vector<typZahyou> Mirror(std::vector<typZahyou> v) {
  for (typZahyou& p : v) p.X = -p.X;
  return v;
}

void ExpectPoints(const std::vector<typZahyou>& got, const std::vector<typZahyou>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << i;
    EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << i;
  }
}

}  // namespace

TEST(Scaffold, TwoRowsTheUpperDroppingOntoTheLowerPlatform) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    Section s(mirrored);
    std::vector<typZahyou> heads{{5, 5}, {6, 4}};
    if (mirrored) heads = Mirror(heads);
    CDataAshibaList list;
    draw::Drawing d;
    const double area = DrawAshiba(&d, s.in, heads, 1.0, true, &list);
    // Row 1 first: level y 3 meets the slope at (7, 3); platform to (9, 3),
    // drop to the slope at (9, 1): a right triangle of 2 x 2 / 2 = 2.0.
    // Row 0: (6, 4) to (8, 4), drop onto the first platform at (8, 3), back
    // to (7, 3): a trapezoid (2 + 1) / 2 x 1 = 1.5.
    EXPECT_DOUBLE_EQ(area, 3.5);
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.IsDirectRight, mirrored ? -1 : 0);
    std::vector<typZahyou> p1{{7, 3}, {9, 3}, {9, 1}}, p0{{6, 4}, {8, 4}, {8, 3}, {7, 3}};
    if (mirrored) p1 = Mirror(p1), p0 = Mirror(p0);
    ExpectPoints(list.items[0].AshibaPoints, p1);
    ExpectPoints(list.items[1].AshibaPoints, p0);
    EXPECT_DOUBLE_EQ(list.items[0].Area, 2.0);
    EXPECT_DOUBLE_EQ(list.items[1].Area, 1.5);
    // Platform, drop; platform, drop (the closures stay on one segment).
    EXPECT_EQ(d.Items().size(), 4u);
  }
}

TEST(Scaffold, DropOnTheFlatClosesAlongTheGround) {
  Section s;
  const std::vector<typZahyou> heads{{8, 2}};
  CDataAshibaList list;
  // Platform (9, 1)-(11, 1), drop to the flat at (11, 0), closed over the
  // ground vertex (10, 0): (2 + 1) / 2 x 1 = 1.5.
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, s.in, heads, 1.0, false, &list), 1.5);
  ExpectPoints(list.items[0].AshibaPoints, {{9, 1}, {11, 1}, {11, 0}, {10, 0}});
}

// A stepped slope rising toward +x, scaffolds reaching toward -x (the slip
// surface descends toward -x), W 4.5, H 2.5, as the sample's benches lie.
TEST(Scaffold, StepsOfTheGroundCloseTheLowestPolygon) {
  AshibaInput in;
  in.isAshiba = true;
  in.haba = 4.5;
  in.hikou = 2.5;
  in.slopeFlag = false;
  const std::vector<typZahyou> ground{{0, 0}, {12, 0}, {20, 10}, {22, 10}, {30, 20}, {32, 20}, {40, 30}, {60, 30}};
  in.ground = ground;
  const std::vector<typZahyou> heads{{36.5, 27.5}, {34.5, 25}};
  CDataAshibaList list;
  // Row 1: level y 22.5 meets the slope (32, 20)-(40, 30) at (34, 22.5);
  // platform to (29.5, 22.5); the drop meets (22, 10)-(30, 20) at
  // (29.5, 19.375); closed over the two bench vertices (30, 20), (32, 20).
  // Under y 22.5 from x 29.5 to 34: 0.5 x (3.125 + 2.5) / 2 + 2 x 2.5
  // + 2 x 2.5 / 2 = 1.40625 + 5 + 2.5 = 8.90625.
  // Row 0: level y 25 at (36, 25), platform to (31.5, 25), drop onto the
  // first platform at (31.5, 22.5), back to (34, 22.5): (4.5 + 2.5) / 2 x 2.5
  // = 8.75. Total 17.65625, to three decimals 17.656.
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, in, heads, 1.0, false, &list), 17.656);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.IsDirectRight, -1);
  ExpectPoints(list.items[0].AshibaPoints, {{34, 22.5}, {29.5, 22.5}, {29.5, 19.375}, {30, 20}, {32, 20}});
  ExpectPoints(list.items[1].AshibaPoints, {{36, 25}, {31.5, 25}, {31.5, 22.5}, {34, 22.5}});
  EXPECT_DOUBLE_EQ(list.items[0].Area, 8.90625);
  EXPECT_DOUBLE_EQ(list.items[1].Area, 8.75);
}

// The drop meets the platform below exactly at its inner end, which lies on
// the ground: that end counts as a crossing (the closed segments meet), so
// the polygon takes it twice and no ground. Ground (0, 0), (4, 0), (14, 10),
// (20, 10) rising toward +x, W 3.0, H 1.5, heads (11, 7) and (8, 4):
//   row 1: level 2.5 meets y = x - 4 at (6.5, 2.5); platform to (3.5, 2.5);
//   drop onto (0, 0)-(4, 0) at (3.5, 0); closed over (4, 0):
//   (3 + 0.5) / 2 x 2.5 = 4.375;
//   row 0: level 5.5 at (9.5, 5.5), platform to (6.5, 5.5), the drop meets
//   the first platform at its end (6.5, 2.5): the triangle 3 x 3 / 2 = 4.5.
TEST(Scaffold, ADropOntoTheEndOfThePlatformBelow) {
  AshibaInput in;
  in.isAshiba = true;
  in.haba = 3.0;
  in.hikou = 1.5;
  in.slopeFlag = false;
  const std::vector<typZahyou> ground{{0, 0}, {4, 0}, {14, 10}, {20, 10}};
  in.ground = ground;
  const std::vector<typZahyou> heads{{11, 7}, {8, 4}};
  CDataAshibaList list;
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, in, heads, 1.0, false, &list), 8.875);
  ASSERT_EQ(list.items.size(), 2u);
  ExpectPoints(list.items[0].AshibaPoints, {{6.5, 2.5}, {3.5, 2.5}, {3.5, 0}, {4, 0}});
  ExpectPoints(list.items[1].AshibaPoints, {{9.5, 5.5}, {6.5, 5.5}, {6.5, 2.5}, {6.5, 2.5}});
  EXPECT_DOUBLE_EQ(list.items[0].Area, 4.375);
  EXPECT_DOUBLE_EQ(list.items[1].Area, 4.5);
}

TEST(Scaffold, NotCountedOrOutOfReach) {
  Section s;
  s.in.isAshiba = false;
  draw::Drawing d;
  const std::vector<typZahyou> heads{{5, 5}};
  EXPECT_EQ(DrawAshiba(&d, s.in, heads, 1.0, true), 0);
  EXPECT_TRUE(d.Items().empty());
  // A head whose level line meets no ground: no polygon, no area.
  Section t;
  CDataAshibaList list;
  const std::vector<typZahyou> high{{5, 50}, {6, 4}};
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, t.in, high, 1.0, false, &list), 2.0);
  EXPECT_TRUE(list.items[1].AshibaPoints.empty());
  // Draw flag off: the same area and nothing drawn.
  draw::Drawing e;
  const std::vector<typZahyou> two{{5, 5}, {6, 4}};
  EXPECT_DOUBLE_EQ(DrawAshiba(&e, t.in, two, 1.0, false), 3.5);
  EXPECT_TRUE(e.Items().empty());
}

TEST(Scaffold, OfTwoCrossingsAsNearTheEarlierOnGroundWins) {
  // A valley (-10, 10), (0, 0), (10, 10), slip surface toward +x: G runs
  // from the far point (9999, 10) over (10, 10), (0, 0), (-10, 10). The head
  // (0, 6) with H 1.0 has its level y 5 meet the slope at (5, 5) on G's
  // second segment and at (-5, 5) on its third, both sqrt(26) away: the
  // second segment's comes first. The platform (5, 5)-(7, 5) drops onto no
  // ground (the slope stands above it at x 7) and stays two points, area 0;
  // the later crossing would have given (-5, 5), (-3, 5), (-3, 3).
  Section s;
  s.ground = {{-10, 10}, {0, 0}, {10, 10}};
  s.in.ground = s.ground;
  CDataAshibaList list;
  const std::vector<typZahyou> heads{{0, 6}};
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, s.in, heads, 1.0, false, &list), 0);
  ExpectPoints(list.items[0].AshibaPoints, {{5, 5}, {7, 5}});
}

TEST(Scaffold, StraightRangeFollowsItsChord) {
  // The ground stored from the flat side, with a bulge (5, 7) between
  // (10, 0) and (0, 10); the range from point 4 to point 2 drawn as one
  // straight line: the level y 3 meets the chord at (7, 3), not the
  // bulge's flank at (7.857, 3).
  Section s;
  s.ground = {{15, 0}, {10, 0}, {5, 7}, {0, 10}, {-5, 10}};
  s.in.ground = s.ground;
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  ranges[0].Point = {4, 2};
  ranges[0].LineType = 0;
  s.in.ranges = &ranges;
  CDataAshibaList list;
  const std::vector<typZahyou> heads{{6, 4}};
  EXPECT_DOUBLE_EQ(DrawAshiba(nullptr, s.in, heads, 1.0, false, &list), 2.0);
  ExpectPoints(list.items[0].AshibaPoints, {{7, 3}, {9, 3}, {9, 1}});
}

TEST(Scaffold, AreaFlagOfAComposedSheet) {
  Section s;
  s.in.composing = true;
  s.in.outflag12 = true;
  s.in.layerNo12 = 12;
  s.in.lineTypeNo12 = 3;
  cadent::NewLists();
  draw::Drawing d;
  const std::vector<typZahyou> heads{{5, 5}, {6, 4}};
  EXPECT_DOUBLE_EQ(DrawAshiba(&d, s.in, heads, 1.0, true), 3.5);
  const auto& l = cadent::Lists();
  ASSERT_EQ(l.CadArrowList->count(), 1);
  const auto& a = *l.CadArrowList->item(1);
  EXPECT_EQ(a.StringValue1, "足場面積 3.500 (m2)");
  // The top platform (6, 4)-(8, 4): the leader at its outer end.
  EXPECT_DOUBLE_EQ(a.x, 8);
  EXPECT_DOUBLE_EQ(a.Y, 4);
  EXPECT_EQ(a.TextAlignH, 1);
  EXPECT_EQ(a.LayerNo, 12);
  ASSERT_EQ(l.CadSizeLineList->count(), 1);
  const auto& z = *l.CadSizeLineList->item(1);
  EXPECT_DOUBLE_EQ(z.x1, 8);
  EXPECT_DOUBLE_EQ(z.x2, 6);
  EXPECT_DOUBLE_EQ(z.Dist, 1.0);
  EXPECT_THROW(l.CadSizeLineList->item(2), vb::VbError);
  // Composing with the draw flag off: the same area, nothing added.
  cadent::NewLists();
  EXPECT_DOUBLE_EQ(DrawAshiba(&d, s.in, heads, 1.0, false), 3.5);
  EXPECT_EQ(cadent::Lists().CadArrowList->count(), 0);
  EXPECT_EQ(cadent::Lists().CadSizeLineList->count(), 0);
  // Not composing: nothing added.
  cadent::NewLists();
  s.in.composing = false;
  DrawAshiba(&d, s.in, heads, 1.0, true);
  EXPECT_EQ(cadent::Lists().CadArrowList->count(), 0);
}

TEST(CadEntities, CopiesAndComparisons) {
  cadent::CCADArrowList a;
  auto i = a.AddNew();
  EXPECT_EQ(i->x, vb::kNotEnteredDbl);
  EXPECT_DOUBLE_EQ(i->fontsize, 3.5);
  i->StringValue1 = "Td";
  const auto b = a.GetClone();
  EXPECT_FALSE(a.CheckModify(*b));
  EXPECT_NE(b->item(1).get(), i.get());  // copies, not the same items
  b->item(1)->offsetX = 3.0;
  EXPECT_TRUE(a.CheckModify(*b));
  b->Copy(a);  // appends
  EXPECT_EQ(b->count(), 2);
  cadent::CCADAngleItem g;
  EXPECT_EQ(g.AngleValue, "\u3000");
}

TEST(Scaffold, PolygonsOnTheScaffoldLayerOfAComposedSheet) {
  Section s;
  cadent::CadShapeRecorder cad;
  s.in.cad = &cad;
  s.in.layerNo11 = 9;
  s.in.composing = true;
  s.in.outflag11 = true;
  cadent::NewLists();
  draw::Drawing d;
  const std::vector<typZahyou> heads{{5, 5}, {6, 4}};
  DrawAshiba(&d, s.in, heads, 1.0, true);
  // Lowest row first, each outline closed on its first point.
  ASSERT_EQ(cad.shapes.size(), 2u);
  EXPECT_EQ(cad.shapes[0].layer, 9);
  ExpectPoints(cad.shapes[0].points, {{7, 3}, {9, 3}, {9, 1}, {7, 3}});
  ExpectPoints(cad.shapes[1].points, {{6, 4}, {8, 4}, {8, 3}, {7, 3}, {6, 4}});
  EXPECT_EQ(cad.attributeCalls, 3);  // the layer's pen, then once before each outline
  // Draw flag off, or the row switched off: the layer is still selected,
  // nothing is written.
  for (bool draw : {false, true}) {
    cadent::CadShapeRecorder none;
    s.in.cad = &none;
    s.in.outflag11 = !draw;  // drawn with the row off, or the row on without drawing
    DrawAshiba(&d, s.in, heads, 1.0, draw);
    EXPECT_EQ(none.layerCalls, 1) << draw;
    EXPECT_TRUE(none.shapes.empty()) << draw;
  }
}

}  // namespace scaffold_test
}  // namespace
