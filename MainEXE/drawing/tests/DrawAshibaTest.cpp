/*
 * Checks the mapping from world metres to view units, the primitives built on it, and the point
 * list. The fixture tests share one transform, reached by reference through basDrawAshiba.
 * Primitives take their scale as an argument and append to a Drawing, whose items are read back in
 * call order.
 */
#include <gtest/gtest.h>

#include "MainEXE/drawing/DataPoint.h"
#include "MainEXE/drawing/basDrawAshiba.h"

namespace {
namespace draw_ashiba_test {

namespace {

struct DrawAshiba : ::testing::Test {
  void SetUp() override {
    // The transform outlives a single test, so it is set afresh before each one.
    basDrawAshiba::DataInit();
    auto& t = basDrawAshiba::Transform();
    t.DrawOriginX = 100;
    t.DrawOriginY = 50;
    t.DrawScale = 50;
  }
};

TEST_F(DrawAshiba, TransformAndItsInverse) {
  // View is (world - origin) x scale: (102 - 100) x 50 = 100; y keeps its direction.
  EXPECT_DOUBLE_EQ(basDrawAshiba::WorldToViewX(102), 100);
  EXPECT_DOUBLE_EQ(basDrawAshiba::WorldToViewY(53), 150);
  EXPECT_DOUBLE_EQ(basDrawAshiba::ViewToWorldX(100), 102);
  EXPECT_DOUBLE_EQ(basDrawAshiba::ViewToWorldY(150), 53);
}

TEST_F(DrawAshiba, PrimitivesScaleCoordinatesButNotCircleRadii) {
  draw::Drawing d;
  basDrawAshiba::DrawCircle(d, 102, 53, 30, 50);
  basDrawAshiba::DrawCircle(d, 102, 53, 30, 5);
  basDrawAshiba::DrawArc(d, 102, 53, 2, 0, 1, 50);
  basDrawAshiba::DrawLine(d, 100, 50, 102, 53, 50);
  basDrawAshiba::DrawLineTo(d, 104, 50, 50);
  const auto& it = d.Items();
  ASSERT_EQ(it.size(), 5u);
  EXPECT_EQ(it[0].r, 30);
  EXPECT_EQ(it[1].r, 30);
  // The call's own scale counts, not DrawScale: (102 - 100) x 5 = 10.
  EXPECT_EQ(it[1].x1, 10);
  EXPECT_EQ(it[2].r, 100);  // 2 m at 50 units per metre
  EXPECT_EQ(it[2].a2, 1);
  EXPECT_EQ(it[3].x2, 100);
  EXPECT_EQ(it[3].y2, 150);
  EXPECT_EQ(it[4].x1, 100);  // polyline continues from the line's end
  EXPECT_EQ(it[4].x2, 200);
  EXPECT_EQ(it[4].y2, 0);
}

TEST_F(DrawAshiba, TextWithoutOffsetLandsWhereDrawTextPutsIt) {
  draw::Drawing d;
  basDrawAshiba::DrawText(d, 102, 53, "a", 1, 50);
  basDrawAshiba::DrawTextOffset(d, 102, 53, 0, 0, "b", 2, 50);
  basDrawAshiba::DrawTextOffset(d, 102, 53, -80, 12, "c", 1, 50);
  const auto& it = d.Items();
  EXPECT_EQ(it[0].x1, it[1].x1);
  EXPECT_EQ(it[0].y1, it[1].y1);
  EXPECT_EQ(d.Styles()[it[1].style].textAlign, 2);
  // Offsets are view units added after scaling: 100 - 80 = 20, 150 + 12 = 162.
  EXPECT_EQ(it[2].x1, 20);
  EXPECT_EQ(it[2].y1, 162);
}

TEST(DataPointList, CopiesAreSeparateAndCompareByValue) {
  CDataPointList a;
  for (int i = 0; i < 3; ++i) {
    auto p = a.AddNew();
    p->PtX = i;
    p->PtY = 2 * i;
  }
  // item() counts from 1, so this is the point added with i = 0.
  EXPECT_EQ(a.item(1)->PtX, 0);
  auto c = a.GetClone();
  EXPECT_FALSE(a.CheckModify(*c));
  c->item(2)->PtY = 9;
  EXPECT_TRUE(a.CheckModify(*c));
  EXPECT_EQ(a.item(2)->PtY, 2);
  CDataPointList empty;
  // CheckModify is true on a difference, here in length; two empty lists are equal.
  EXPECT_TRUE(a.CheckModify(empty));
  EXPECT_FALSE(CDataPointList{}.CheckModify(empty));
  EXPECT_EQ(CDataPoint{}.PtX, vb::kNotEnteredDbl);
}

}  // namespace

}  // namespace draw_ashiba_test
}  // namespace
