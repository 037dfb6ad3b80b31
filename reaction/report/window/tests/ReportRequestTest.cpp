// The printer request of the result screens over the component's state: the
// frame report through the print dialog into a PDF, a cancelled dialog, a
// PDF that cannot be written, the preview; the fonts of the script-l symbol
// asked of the system once after DataInit.
#include <gtest/gtest.h>

#include <QtGui/QFontDatabase>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/forms/Testing.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/Pictures.h"
#include "reaction/facade/VandraState.h"
#include "reaction/report/tests/PrnNoriFixture.h"
#include "reaction/report/window/ReportRequest.h"

namespace {

namespace ft = forms::testing;

std::string Output(const std::string& cmd) {
  std::string out;
  if (FILE* f = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    pclose(f);
  }
  return out;
}

class ReportRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    report::ClearFormCache();
    vandra::DataInit();
    // The sprayed frame of the report tests, SI units.
    noritest::Frame f(1);
    auto& g = vandra::g;
    g.HanInf = f.h;
    g.Han2Inf = f.h2;
    g.Results.PrnHariData = f.beams;
    g.Results.Niji = f.niji;
    g.UnitFlag = 1;
    g.DataPath = pf_.Path().string() + "/HanData\\";
  }
  void TearDown() override { vandra::DataInit(); }
  std::string Pdf(const std::string& name) const { return (dir_.Path() / name).string(); }
  testsupport::TestProgramFolder pf_;
  testsupport::TempDir dir_;
};

TEST_F(ReportRequest, PrintDialogWritesTheFrameReportToTheChosenPdf) {
  ft::ScriptSession session;
  const std::string pdf = Pdf("frame.pdf");
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf), {}, 0, 0, 1}});
  hanreport::PrintReport(nullptr, 0, 1);
  ASSERT_EQ(ft::ShownPrintDialogs().size(), 1u);
  // The thirteen sheets of the sprayed frame's report, all of them printed.
  EXPECT_EQ(ft::ShownPrintDialogs()[0].maxPage, 13);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           13"), std::string::npos);
  const std::string text = Output("pdftotext -layout '" + pdf + "' -");
  for (const char* s : {"のり枠工の設計計算報告書", "北地区", "No.12", "重ね継手"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(session.Unused(), "");
  // Kept for people to look at.
  testsupport::KeepCopy(pdf, "report-request-frame.pdf");
  // The printed pages drawn by poppler: thirteen pages, each with ink on it.
  const std::filesystem::path pics = dir_.Path() / "pages";
  std::filesystem::create_directory(pics);
  ASSERT_EQ(std::system(("pdftoppm -r 60 -gray '" + pdf + "' '" + (pics / "p").string() + "'").c_str()), 0);
  std::vector<std::filesystem::path> pages;
  for (const auto& e : std::filesystem::directory_iterator(pics)) pages.push_back(e.path());
  std::sort(pages.begin(), pages.end());
  ASSERT_EQ(pages.size(), 13u);
  for (const auto& pg : pages) {
    // A binary greymap: the header, then one byte a pixel.
    const std::string pgm = testsupport::ReadAll(pg);
    ASSERT_GT(pgm.size(), 1000u) << pg;
    const auto dark = std::count_if(pgm.begin() + 20, pgm.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
    EXPECT_GT(dark, 100) << pg << " is blank";
  }
  if (testsupport::KeepingPictures())
    std::system(("pdftoppm -r 70 -png '" + pdf + "' '" + testsupport::PicturePath("printed").string() + "'").c_str());
}

TEST_F(ReportRequest, CancelledPrintDialogWritesNothingAndSaysNothing) {
  ft::ScriptSession session;
  ft::ScriptPrintDialog({std::nullopt});
  hanreport::PrintReport(nullptr, 0, 1);
  ASSERT_EQ(ft::ShownPrintDialogs().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_EQ(session.Unused(), "");
}

TEST_F(ReportRequest, PdfThatCannotBeWrittenIsReportedAndLeavesNothing) {
  ft::ScriptSession session;
  const std::string bad = Pdf("no/such/folder/frame.pdf");
  ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(bad), {}, 0, 0, 1}});
  ft::ScriptMsgBox({0});
  hanreport::PrintReport(nullptr, 0, 1);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
  EXPECT_FALSE(ft::ShownMsgBoxes()[0].text.isEmpty());
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
  EXPECT_FALSE(std::filesystem::exists(bad));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
  EXPECT_EQ(session.Unused(), "");
}

// A written document that no application opens: where it is, under the
// component's title as the component's other messages.
TEST_F(ReportRequest, WrittenWordThatNothingOpensIsSaidUnderTheComponentsTitle) {
  ft::ScriptSession session;
  const std::string docx = Pdf("frame.docx");
  ft::ScriptFileDialog({QString::fromStdString(docx)});
  ft::ScriptMsgBox({0});
  sys::SetDocumentOpener([](const std::string&) { return false; });
  hanreport::RequestWord(nullptr, 1);
  sys::SetDocumentOpener({});
  EXPECT_TRUE(std::filesystem::exists(docx));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("Word文書を書き出しましたが")))
      << ft::ShownMsgBoxes()[0].text.toStdString();
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
  EXPECT_EQ(session.Unused(), "");
}

// A folder the user may not write into: the message, and the PDF already
// there as it was.
TEST_F(ReportRequest, PdfInAReadOnlyFolderIsReportedAndTheOldFileKept) {
  namespace fs = std::filesystem;
  const fs::path ro = dir_.Path() / "ro";
  fs::create_directory(ro);
  const fs::path pdf = ro / "frame.pdf";
  testsupport::WriteAll(pdf, "older report");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int rc = testsupport::RunUnprivileged([&] {
    ft::ScriptSession session;
    ft::ScriptPrintDialog({ft::PrintChoice{QString::fromStdString(pdf.string()), {}, 0, 0, 1}});
    ft::ScriptMsgBox({0});
    hanreport::PrintReport(nullptr, 0, 1);
    int bits = 0;
    if (ft::ShownMsgBoxes().size() == 1 && ft::ShownMsgBoxes()[0].icon == forms::vbExclamation &&
        !ft::ShownMsgBoxes()[0].text.isEmpty())
      bits |= 1;
    if (session.Unused().isEmpty()) bits |= 2;
    return bits;
  });
  fs::permissions(ro, fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 3);
  EXPECT_EQ(testsupport::ReadAll(pdf), "older report");
  EXPECT_EQ(std::distance(fs::directory_iterator(ro), fs::directory_iterator()), 1);
}

// The Word document into a folder the user may not write into: the message,
// and the document already there as it was, nothing beside it.
TEST_F(ReportRequest, WordInAReadOnlyFolderIsReportedAndTheOldDocumentKept) {
  namespace fs = std::filesystem;
  const fs::path ro = dir_.Path() / "ro";
  fs::create_directory(ro);
  const fs::path docx = ro / "frame.docx";
  testsupport::WriteAll(docx, "older document");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const int rc = testsupport::RunUnprivileged([&] {
    ft::ScriptSession session;
    ft::ScriptFileDialog({QString::fromStdString(docx.string())});
    ft::ScriptMsgBox({0});
    hanreport::RequestWord(nullptr, 1);
    int bits = 0;
    if (ft::ShownMsgBoxes().size() == 1 && ft::ShownMsgBoxes()[0].icon == forms::vbExclamation &&
        !ft::ShownMsgBoxes()[0].text.isEmpty())
      bits |= 1;
    if (session.Unused().isEmpty()) bits |= 2;
    if (!hanreport::WordRunning()) bits |= 4;
    return bits;
  });
  fs::permissions(ro, fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 7);
  EXPECT_EQ(testsupport::ReadAll(docx), "older document");
  EXPECT_EQ(std::distance(fs::directory_iterator(ro), fs::directory_iterator()), 1);
}

TEST_F(ReportRequest, PreviewShowsTheListPages) {
  ft::ScriptSession session;
  size_t pages = 0;
  ft::OnNextModal([&](QWidget* w) {
    auto* v = dynamic_cast<report::PreviewWindow*>(w);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmPreview"));
    pages = v->JiveViewCtrl1->Pages().pages.size();
    w->close();
  });
  hanreport::PrintReport(nullptr, 1, 2);
  // List mode: the title and summary sheet, then the candidate list.
  EXPECT_EQ(pages, 2u);
  EXPECT_TRUE(ft::ShownPrintDialogs().empty());
  EXPECT_EQ(session.Unused(), "");
}

TEST_F(ReportRequest, FontsAreAskedOnceAfterDataInit) {
  const QStringList families = QFontDatabase::families();
  const bool mt = families.contains(QStringLiteral("MT Extra"));
  const bool times = families.contains(QStringLiteral("Times New Roman"));
  auto& st = vandra::g.PrnState;
  EXPECT_FALSE(st.FontsProbed);
  hanreport::PrinterSettings s = hanreport::CurrentPrinterSettings();
  EXPECT_TRUE(st.FontsProbed);
  EXPECT_EQ(s.mtExtraFont, mt);
  EXPECT_EQ(s.timesFont, times);
  // Later reports take what was found, not the system again.
  st.MtExtraFont = !mt;
  st.TimesFont = !times;
  s = hanreport::CurrentPrinterSettings();
  EXPECT_EQ(s.mtExtraFont, !mt);
  EXPECT_EQ(s.timesFont, !times);
  // DataInit forgets it: the next report asks again.
  vandra::DataInit();
  EXPECT_FALSE(vandra::g.PrnState.FontsProbed);
  s = hanreport::CurrentPrinterSettings();
  EXPECT_TRUE(vandra::g.PrnState.FontsProbed);
  EXPECT_EQ(s.mtExtraFont, mt);
  EXPECT_EQ(s.timesFont, times);
}

}  // namespace
