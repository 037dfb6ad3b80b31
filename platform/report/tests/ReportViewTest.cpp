#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cstdlib>

#include "platform/report/ReportView.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

using namespace report;

namespace {

constexpr const char* kForm = R"(page 1 size 21000 3000
box 1000 1000 19000 2000 width=30
text 1500 1200 8000 800 size=14 : アンカーの設計計算報告書
field 値 12000 1200 5000 800 size=14 align=right format="0.00"
)";

PageList TwoPages(const testsupport::TempDir& dir) {
  testsupport::WriteAll(dir.Path() / "head.jfm", kForm);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.Start();
  e.FormName("head.jfm");
  e.SetFieldText("値", 123.456);
  e.DrawForm();
  e.NewPage();
  e.TopMargin = 5000;
  e.FormName("head.jfm");
  e.DrawForm();
  e.End();
  return e.TakePages();
}

// Share of non-white pixels in a rectangle of the image.
double Ink(const QImage& img, QRect r) {
  int n = 0, ink = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++n)
      if (qGray(img.pixel(x, y)) < 160) ++ink;
  return n ? static_cast<double>(ink) / n : 0;
}

}  // namespace

TEST(ReportView, PagesAreDrawnWhereTheirFormsWerePlaced) {
  testsupport::TempDir dir;
  const PageList pl = TwoPages(dir);
  // 96 dpi at 100 %: 1/100 mm is 96/2540 px; A4 is 794 x 1123 px.
  const QImage p1 = PageImage(pl, 0, 100);
  EXPECT_EQ(p1.width(), 794);
  EXPECT_EQ(p1.height(), 1123);
  ASSERT_TRUE(SavePagePng(pl, 0, QString::fromStdString((dir.Path() / "p1.png").string())));
  // title text at 15..95 mm across, 12..20 mm down; the value right-aligned near 170 mm
  EXPECT_GT(Ink(p1, QRect(60, 46, 200, 28)), 0.03);
  EXPECT_GT(Ink(p1, QRect(560, 46, 80, 28)), 0.03);
  EXPECT_LT(Ink(p1, QRect(60, 300, 600, 300)), 0.001);  // nothing further down
  // page 2: the same form 50 mm lower, without the value
  const QImage p2 = PageImage(pl, 1, 100);
  EXPECT_LT(Ink(p2, QRect(60, 46, 200, 28)), 0.001);
  EXPECT_GT(Ink(p2, QRect(60, 235, 200, 28)), 0.03);
  EXPECT_LT(Ink(p2, QRect(560, 235, 80, 28)), 0.002);
}

TEST(ReportView, PdfHasEveryPageAndJapaneseText) {
  testsupport::TempDir dir;
  const PageList pl = TwoPages(dir);
  const std::string pdf = (dir.Path() / "out.pdf").string();
  WritePdf(pl, pdf);
  const std::string cmd = "pdfinfo '" + pdf + "' | grep -q '^Pages: *2$' && pdftotext '" + pdf +
                          "' - | grep -q 'アンカーの設計計算報告書'";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // an unwritable target is an error, not a silent success
  EXPECT_THROW(WritePdf(pl, (dir.Path() / "no" / "such" / "x.pdf").string()), vb::VbError);
}

TEST(ReportView, PrinterOutputGoesToThePdfNamedForHeadlessRuns) {
  testsupport::TempDir dir;
  const std::string pdf = (dir.Path() / "printed.pdf").string();
  setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
  InstallQtOutputHost();
  testsupport::WriteAll(dir.Path() / "head.jfm", kForm);
  ReportEngine e;
  e.FormPath(dir.Str() + "/");
  e.OutDevice = DevicePrinter;
  e.SetPrinter = 2;
  e.Start();
  e.FormName("head.jfm");
  e.DrawForm();
  e.End();
  unsetenv("KORVEL18_PRINT_PDF");
  EXPECT_EQ(QtOutputHost::LastPrintedPages(), 1);
  EXPECT_FALSE(testsupport::ReadAll(pdf).empty());
}

TEST(ReportView, PreviewWindowPagesThroughAWorkFile) {
  testsupport::TempDir dir;
  const std::string work = (dir.Path() / "jfmWork.rdf").string();
  WriteWorkFile(TwoPages(dir), work);
  PreviewWindow w(ReadWorkFile(work));
  w.show();
  EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.1/2"));
  EXPECT_FALSE(w.cmdPrev->isEnabled());
  EXPECT_TRUE(w.cmdNext->isEnabled());
  w.cmdNext->click();
  EXPECT_EQ(w.lblPage->text(), QStringLiteral("P.2/2"));
  EXPECT_FALSE(w.cmdNext->isEnabled());
  w.cboScale->setCurrentIndex(1);
  EXPECT_EQ(w.JiveViewCtrl1->ViewZoom(), 100);
  // the fitted zoom stays within 25 .. 150 however small the window
  w.resize(120, 120);
  EXPECT_EQ(w.FitZoom(2), 25);
}
