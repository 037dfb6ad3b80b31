// The window-picture check: rendered into the test's folder, read back, and
// true only for a picture of the widget's size.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"

namespace {

TEST(RenderPicture, WritesAndChecksAPictureOfTheWidgetsSize) {
  QLabel w(QStringLiteral("反力体"));
  w.resize(160, 90);
  ASSERT_TRUE(testsupport::RenderPicture(&w, QStringLiteral("label.png")));
  const QImage img(QString::fromStdString(testsupport::PicturePath("label.png").string()));
  EXPECT_EQ(img.size(), QSize(160, 90));
}

TEST(RenderPicture, FailsWithoutAWidgetOrAFileItCanWrite) {
  QLabel w(QStringLiteral("x"));
  w.resize(40, 20);
  EXPECT_FALSE(testsupport::RenderPicture(nullptr, QStringLiteral("none.png")));
  EXPECT_FALSE(testsupport::RenderPicture(&w, QStringLiteral("no-such-folder/label.png")));
}

}  // namespace
