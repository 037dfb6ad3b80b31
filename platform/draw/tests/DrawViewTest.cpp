#include <gtest/gtest.h>

#include <QtGui/QImage>

#include "platform/draw/DrawView.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

draw::Drawing Square() {
  draw::Drawing d;
  d.SetCoordinateWindow(-250, 5500, 5250, -5500);
  return d;
}

TEST(DrawView, FilledPolygonAndLinesLandWhereTheWindowSays) {
  draw::Drawing d = Square();
  d.SetPenColor(0x000000);
  d.SetBrushColor(0x0000FF);  // red
  d.DrawPolygonText("0 0 2500 0 2500 2500 0 2500 ");
  d.SetPenColor(0xFF0000);  // blue
  d.SetPenWidth(50);
  d.DrawLine(3000, 4000, 5000, 4000);
  const QImage img = draw::RenderImage(d, 550);
  // logical (1250, 1250) is device (150, 400); y grows upward.
  EXPECT_EQ(img.pixelColor(150, 400), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(150, 150), QColor(255, 255, 255));
  EXPECT_EQ(img.pixelColor(425, 125), QColor(0, 0, 255));
}

TEST(DrawView, ArcRunsCounterClockwiseInWorldTerms) {
  draw::Drawing d = Square();
  d.SetPenColor(0x00FF00);
  d.SetPenWidth(60);
  d.DrawArc(2500, 2500, 2000, 0, 3.14159265358979 / 2);  // right to top
  const QImage img = draw::RenderImage(d, 550);
  EXPECT_EQ(img.pixelColor(275 + 141, 275 - 141), QColor(0, 255, 0));  // 45 degrees up-right
  EXPECT_EQ(img.pixelColor(275 + 141, 275 + 141), QColor(255, 255, 255));  // not below
}

TEST(DrawView, SavesPngAndReportsTheMouseInLogicalCoordinates) {
  testsupport::TempDir dir;
  draw::Drawing d = Square();
  d.DrawCircle(2500, 2500, 100);
  EXPECT_TRUE(draw::SavePng(d, QString::fromStdString((dir.Path() / "v.png").string()), 200));
  EXPECT_FALSE(QImage(QString::fromStdString((dir.Path() / "v.png").string())).isNull());

  draw::DrawView v(nullptr, "vsDraw1");
  v.resize(550, 600);
  v.Surface().SetCoordinateWindow(-250, 5500, 5250, -5500);
  v.SetAreaSide(550);
  int calls = 0, button = 0, shift = 0;
  double x = -1, y = -1;
  QObject::connect(&v, &draw::DrawView::MouseUp, [&](int b, int s, double lx, double ly) {
    ++calls, button = b, shift = s, x = lx, y = ly;
  });
  v.SimulateMouse(QEvent::MouseButtonRelease, draw::kLeftButton, draw::kShiftMask, QPointF(25, 525));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(button, draw::kLeftButton);
  EXPECT_EQ(shift, draw::kShiftMask);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
}

}  // namespace
