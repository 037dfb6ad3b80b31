#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <algorithm>
#include <string>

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

// Ink box of the non-white pixels inside one cell of an image.
QRect Ink(const QImage& img, const QRect& cell) {
  int l = INT32_MAX, t = INT32_MAX, r = -1, b = -1;
  for (int y = cell.top(); y <= cell.bottom(); ++y)
    for (int x = cell.left(); x <= cell.right(); ++x)
      if (img.pixelColor(x, y) != QColor(255, 255, 255))
        l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
  return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// Point marks and texts are stamped from cached images; a painter that
// shears takes the drawn path instead. Both must put the ink in the same
// place for every alignment, within the pixel the stamp snaps to.
TEST(DrawView, StampedMarksAndTextsLandWhereDrawnOnesDo) {
  draw::Drawing d = Square();
  d.SetFontSize(150);
  d.SetPenColor(0x000000);
  d.SetBrushColor(0x0000FF);
  for (int k = 0; k < 6; ++k) {
    const double x = 500 + (k % 3) * 1700, y = 4500 - (k / 3) * 2000;
    d.DrawCircle(x, y - 900, 20);  // a few pixels across: stamped
    d.SetTextAlign(static_cast<int16_t>(k));
    d.SetCurrentX(x);
    d.SetCurrentY(y);
    d.SetText("No." + std::to_string(10 + k));
  }
  const QImage stamped = draw::RenderImage(d, 550);
  draw::Drawing view = d;
  view.SetDeviceArea(550, 550);
  view.SetZoom(100);
  view.SetScroll(0, 0);
  QImage drawn(550, 550, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::white);
  {
    QPainter p(&drawn);
    p.setTransform(QTransform(1, 1e-6, 1e-6, 1, 0, 0));  // not a plain translation
    draw::Paint(p, view);
  }
  // Logical (x, y) is device (75 + 170 i, 75 + 200 j); each mark 90 px below its text.
  for (int k = 0; k < 6; ++k) {
    const int cx = 75 + (k % 3) * 170, ty = 75 + (k / 3) * 200;
    for (const QRect cell : {QRect(cx - 75, ty - 30, 160, 60), QRect(cx - 15, ty + 75, 30, 30)}) {
      SCOPED_TRACE(k);
      const QRect a = Ink(stamped, cell), b = Ink(drawn, cell);
      ASSERT_FALSE(a.isNull());
      ASSERT_FALSE(b.isNull());
      EXPECT_LE(std::abs(a.left() - b.left()), 1);
      EXPECT_LE(std::abs(a.right() - b.right()), 1);
      EXPECT_LE(std::abs(a.top() - b.top()), 1);
      EXPECT_LE(std::abs(a.bottom() - b.bottom()), 1);
    }
  }
}

// The stamp cache lives across pictures: a mark of another colour in another
// picture, with the same style number, must not reuse the first stamp.
TEST(DrawView, StampsFollowTheColourNotTheStyleNumber) {
  for (const int32_t colour : {0x0000FF, 0xFF0000}) {
    draw::Drawing d = Square();
    d.SetPenColor(colour);
    d.SetBrushColor(colour);
    d.DrawCircle(2500, 2500, 30);
    const QImage img = draw::RenderImage(d, 550);
    EXPECT_EQ(img.pixelColor(275, 275), QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  }
}

// The widget is wider than its square drawing area: a line that runs past the
// coordinate window shows up to the area's edge and not on the widget beside it.
TEST(DrawView, NothingIsPaintedBeyondTheDrawingArea) {
  draw::DrawView v(nullptr, "vsDraw1");
  v.resize(600, 300);  // area 300 x 300 at the left
  v.Surface().SetCoordinateWindow(-250, 5500, 5250, -5500);
  v.Surface().SetPenColor(0x0000FF);
  v.Surface().SetPenWidth(60);
  v.Surface().DrawLine(0, 2500, 20000, 2500);  // logical y 2500 is device y 150
  v.Surface().DrawLine(2500, 2500, 2500, -9000);
  const QImage img = v.grab().toImage();
  EXPECT_EQ(img.pixelColor(250, 150), QColor(255, 0, 0));
  EXPECT_EQ(img.pixelColor(295, 150), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(310, 150), QColor(255, 0, 0));
  EXPECT_NE(img.pixelColor(450, 150), QColor(255, 0, 0));
  // Below the area (a widget taller than wide) likewise.
  v.resize(300, 600);
  const QImage tall = v.grab().toImage();
  EXPECT_EQ(tall.pixelColor(150, 290), QColor(255, 0, 0));
  EXPECT_NE(tall.pixelColor(150, 320), QColor(255, 0, 0));
  EXPECT_NE(tall.pixelColor(150, 500), QColor(255, 0, 0));
}

}  // namespace
