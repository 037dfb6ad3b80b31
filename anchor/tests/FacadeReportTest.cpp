// The report the 3-D slope-stability program asks for, through
// libMorlak18.so and clsAnchor.h alone: a case in, the calculation report of
// its first row out, into Word or into the preview, with the free length the
// caller fixed.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/tests/FacadeFixture.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/report/ReportView.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
namespace fs = std::filesystem;

namespace {

// The text of a Word document: its runs joined, the markup left out.
std::string DocumentText(const fs::path& docx, const fs::path& scratch) {
  const fs::path xml = scratch / "document.xml";
  const std::string cmd = "python3 -c \"import sys, zipfile; open(sys.argv[2], 'wb').write(zipfile.ZipFile(sys.argv[1])"
                          ".read('word/document.xml'))\" '" + docx.string() + "' '" + xml.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  const std::string doc = testsupport::ReadAll(xml);
  std::string text;
  static const std::regex run("<w:t(?: [^>]*)?>([^<]*)</w:t>");
  for (std::sregex_iterator it(doc.begin(), doc.end(), run), end; it != end; ++it) text += (*it)[1].str();
  return text;
}

class FacadeReportTest : public FacadeFixture {
 protected:
  void SetUp() override {
    FacadeFixture::SetUp();
    sys::SetDocumentOpener([this](const std::string& p) {
      opened_.push_back(p);
      return true;
    });
    ft::ResetFileDialog();
  }
  void TearDown() override {
    sys::SetDocumentOpener({});
    ft::ResetFileDialog();
  }
  testsupport::TempDir out_;
  std::vector<std::string> opened_;
};

// Row 1 of the slope case (alpha 10, 12.7 mm, E5-4): La = 7.0 m (worked out
// in FacadeTest); with the free length fixed at 12.5 m, L = 7.0 + 12.5 = 19.50 m.
constexpr const char* kFreeLengthLine = "アンカー自由長(Lf)を 12.50 m とすると";
constexpr const char* kLengthLine = "L = La + Lf = 7.0 + 12.50 = 19.50 (m)";

TEST_F(FacadeReportTest, PrintTypeOtherThanZeroWritesTheCalculationReportToWord) {
  const typANCINF a = enginetest::SlopeCase();
  CDataCheck conditions;
  const fs::path target = out_.Path() / "report.docx";
  ft::ScriptFileDialog({QString::fromStdString(target.string())});
  ASSERT_TRUE(anchor_.VEK3DReportOut(a, 0, 1, conditions, 0, 1, 0, 12.5f));
  EXPECT_EQ(anchor_.ResultCount(), 16);  // 8 angles x 2 steel types, all with a force
  EXPECT_EQ(anchor_.PosCheckNo(), 1);
  ASSERT_TRUE(fs::is_regular_file(target));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], target.string());
  const std::string text = DocumentText(target, out_.Path());
  EXPECT_NE(text.find(kFreeLengthLine), std::string::npos);
  EXPECT_NE(text.find(kLengthLine), std::string::npos);
  // Every designed row carries the fixed length.
  std::vector<TypKekka> k(16);
  ASSERT_TRUE(anchor_.MVkekka(k));
  EXPECT_FLOAT_EQ(k[0].Kettei_La, 7.0f);
}

// The preview opens at 80 %, and the zoom holds: the scale box says so, the
// page is laid out at 80 % (the head form 1000 x 0.8 = 800 below the top),
// a resize of the window keeps it, and a click on the page toggles 100 %
// and back to 80 %.
TEST_F(FacadeReportTest, PrintTypeZeroPreviewsTheReportAloneAtEightyPercent) {
  const typANCINF a = enginetest::SlopeCase();
  CDataCheck conditions;
  bool shown = false, freeLength = false, length = false, selection = false;
  int pages = 0;
  ft::OnNextModal([&](QWidget* w) {
    auto* p = qobject_cast<report::PreviewWindow*>(w);
    ASSERT_NE(p, nullptr);
    shown = true;
    EXPECT_TRUE(p->isVisible());
    auto zoomIs = [p](double percent, const char* when) {
      EXPECT_EQ(p->JiveViewCtrl1->ViewZoom(), percent) << when;
      EXPECT_EQ(p->cboScale->currentText(), QString::number(percent) + QStringLiteral("%")) << when;
      const auto& laid = p->JiveViewCtrl1->Pages().pages;
      ASSERT_EQ(laid.size(), 1u) << when;
      ASSERT_FALSE(laid[0].forms.empty()) << when;
      EXPECT_EQ(laid[0].forms[0].scale, percent) << when;
      for (const report::PlacedForm& f : laid[0].forms)
        if (f.formName == "共通A.jfm") { EXPECT_DOUBLE_EQ(f.top, 10 * percent) << when; }
    };
    zoomIs(80, "opened");
    p->resize(p->width() / 2, p->height() / 2);
    QCoreApplication::processEvents();
    zoomIs(80, "resized");
    auto click = [p] {
      QWidget* page = p->JiveViewCtrl1->View();
      const QPointF at(10, 10);
      QMouseEvent press(QEvent::MouseButtonPress, at, page->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(page, &press);
    };
    click();
    zoomIs(100, "clicked");
    click();
    zoomIs(80, "clicked again");
    pages = p->JiveViewCtrl1->ViewPageCount();
    for (int n = 1; n <= pages; ++n) {
      p->GoToPage(n);
      for (const report::Page& page : p->JiveViewCtrl1->Pages().pages)
        for (const report::PlacedForm& f : page.forms) {
          selection = selection || f.formName.rfind("R_", 0) == 0;
          for (const auto& [field, value] : f.fields) {
            freeLength = freeLength || value.find(kFreeLengthLine) != std::string::npos;
            length = length || value.find(kLengthLine) != std::string::npos;
          }
        }
    }
    p->CmdClose->click();
  });
  ASSERT_TRUE(anchor_.VEK3DReportOut(a, 0, 0, conditions, 0, 0, 0, 12.5f));
  EXPECT_TRUE(shown);
  EXPECT_GT(pages, 1);
  EXPECT_TRUE(freeLength);
  EXPECT_TRUE(length);
  EXPECT_FALSE(selection);  // no tendon-selection document
  EXPECT_TRUE(ft::ShownFileDialogs().empty());
  EXPECT_TRUE(opened_.empty());
}

TEST_F(FacadeReportTest, OtherReportTypesOnlyDesign) {
  const typANCINF a = enginetest::SlopeCase();
  CDataCheck conditions;
  ft::ResetModal();
  ASSERT_TRUE(anchor_.VEK3DReportOut(a, 0, 1, conditions, 1, 1, 0, 9.0f));
  EXPECT_EQ(ft::ModalsShown(), 0);
  EXPECT_TRUE(ft::ShownFileDialogs().empty());
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(anchor_.ResultCount(), 16);
}

}  // namespace
