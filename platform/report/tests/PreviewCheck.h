// What every preview window must show: the page as white paper on a grey
// ground (tests of the windows that open it).
#pragma once

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QScrollArea>

#include "platform/report/ReportView.h"
#include "platform/testsupport/RenderCheck.h"

namespace previewcheck {

inline void ExpectWhitePageOnGrey(report::PreviewWindow& w) {
  w.resize(1000, 800);
  w.cboScale->setCurrentIndex(4);  // 25 %: room around the page
  report::Viewer* v = w.JiveViewCtrl1;
  const QImage img = v->grab().toImage();
  const QRect page(v->View()->mapTo(v, QPoint(0, 0)), v->View()->size());
  ASSERT_GT(page.width(), 20);
  ASSERT_GT(page.left(), 10) << "the page fills the area";
  const QColor paper = img.pixelColor(page.left() + 3, page.top() + 3);
  const QColor ground = img.pixelColor(page.left() - 6, page.top() + 20);
  EXPECT_EQ(paper, QColor(Qt::white)) << paper.name().toStdString();
  EXPECT_LT(ground.lightness(), 200) << ground.name().toStdString();
  EXPECT_GT(ground.lightness(), 60) << ground.name().toStdString();
  EXPECT_TRUE(testsupport::RenderPicture(&w, "preview.png"));
}

}  // namespace previewcheck
