// A case that forks after the window tests before it have painted: the child
// paints too (the program's windows in a case run as an ordinary user).
#include <gtest/gtest.h>

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// A large half-transparent fill and lines over it, as a progress bar's
// painting does: big enough that Qt hands the blending to its thread pool.
bool PaintLarge() {
  QImage img(1200, 900, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(0, 0, 255, 128));
    p.setPen(QPen(QColor(255, 0, 0, 200), 30));
    for (int y = 0; y < 900; y += 60) p.drawLine(0, y, 1199, y + 40);
  }
  // between two lines: half blue over white
  const QColor c = img.pixelColor(600, 470);
  return c.blue() == 255 && c.red() > 110 && c.red() < 145;
}

TEST(ForkedPainting, ChildPaintsAfterTheParentHasPainted) {
  ASSERT_TRUE(PaintLarge());
  // Once hung for good: the child's fill waited for the parent's pool threads.
  EXPECT_EQ(testsupport::RunWithin(10, [] { return PaintLarge() ? 7 : 1; }), 7);
  EXPECT_EQ(testsupport::RunUnprivileged([] { return PaintLarge() ? 7 : 1; }) % 256, 7);
  ASSERT_TRUE(PaintLarge());  // and the parent goes on painting
}

}  // namespace
