/*
 * Checks the display list and the coordinate conversions without a toolkit, by drawing on a fresh
 * surface and reading back its items, points and styles.
 */
#include <gtest/gtest.h>

#include "platform/draw/Drawing.h"

namespace {

TEST(Drawing, ItemsKeepTheSettingsTheyWereDrawnWith) {
  draw::Drawing d;
  d.SetPenColor(0x0000FF);
  d.SetPenWidth(12);
  d.DrawLine(0, 0, 10, 10);
  d.LineTo(20, 0);
  d.SetPenColor(0);
  d.DrawCircle(5, 5, 3);
  ASSERT_EQ(d.Items().size(), 3u);
  const auto& it = d.Items();
  EXPECT_EQ(it[1].x1, 10);  // from where the first line ended
  EXPECT_EQ(it[1].y1, 10);
  EXPECT_EQ(d.Styles()[it[0].style].penColor, 0x0000FF);
  EXPECT_EQ(it[0].style, it[1].style);  // unchanged settings share one style
  // The changed pen colour starts a second style, which still carries the width set before the
  // first line.
  EXPECT_EQ(d.Styles()[it[2].style].penColor, 0);
  EXPECT_EQ(d.Styles()[it[2].style].penWidth, 12);
  d.Clear();
  EXPECT_TRUE(d.Items().empty());
  EXPECT_EQ(d.PenWidth(), 12);  // settings survive a clear
}

TEST(Drawing, TextIsPlacedAtTheCurrentPoint) {
  draw::Drawing d;
  d.SetCurrentX(100);
  d.SetCurrentY(150);
  d.SetTextAlign(1);
  d.SetText("20");
  ASSERT_EQ(d.Items().size(), 1u);
  EXPECT_EQ(d.Items()[0].x1, 100);
  EXPECT_EQ(d.Items()[0].y1, 150);
  EXPECT_EQ(d.Items()[0].text, "20");
  EXPECT_EQ(d.Styles()[d.Items()[0].style].textAlign, 1);
}

TEST(Drawing, PolygonFromVertexText) {
  draw::Drawing d;
  EXPECT_TRUE(d.DrawPolygonText("0 200 100 200 100 150 "));
  ASSERT_EQ(d.Items().size(), 1u);
  ASSERT_EQ(d.Items()[0].count, 3u);
  EXPECT_EQ(d.Points()[2].x, 100);
  EXPECT_EQ(d.Points()[2].y, 150);
  EXPECT_TRUE(d.DrawPolygonText("-5 -7 1"));  // the odd value is ignored
  EXPECT_EQ(d.Items()[1].count, 1u);
  EXPECT_FALSE(d.DrawPolygonText("0 x 1 2"));
  // Still two items: the vertices are collected before anything is added, so the failed text left
  // no partial polygon.
  EXPECT_EQ(d.Items().size(), 2u);
}

TEST(Drawing, DeviceAndLogicalCoordinatesWithZoomAndScroll) {
  draw::Drawing d;
  d.SetCoordinateWindow(-250, 5500, 5250, -5500);  // y grows upward
  d.SetDeviceArea(550, 550);
  // The window's edges must meet the area's edges: device 0 is the left and upper edge, device 550
  // the right and lower one.
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalX(0), -250);
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalY(0), 5250);
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalX(550), 5250);
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalY(550), -250);
  // One unit is 0.1 pixels here, so x gives (0 + 250) * 0.1 = 25. For y both factors are negative:
  // (0 - 5250) * -0.1 = 525.
  EXPECT_DOUBLE_EQ(d.LogicalToDeviceX(0), 25);
  EXPECT_DOUBLE_EQ(d.LogicalToDeviceY(0), 525);
  d.SetZoom(200);
  d.SetScroll(100, 50);
  // 2 pixels per 20 units; the shown point (0, 0) is logical (-250 + 100*10/2, 5250 - 50*10/2).
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalX(0), 250);
  EXPECT_DOUBLE_EQ(d.DeviceToLogicalY(0), 5000);
  // The two directions must undo each other with zoom and scroll in effect, too.
  EXPECT_DOUBLE_EQ(d.LogicalToDeviceX(d.DeviceToLogicalX(37)), 37);
}

}  // namespace
