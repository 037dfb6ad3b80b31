// The Word outputs of the anchor windows: the output dialog's Word kind (from
// the result dialog and from the main program's results window), the result
// list; where the document goes, its opening, the wait window's cancel and a
// folder that cannot be written.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/calc/engine/tests/SlopeCase.h"
#include "anchor/report/engine/ReportFacade.h"
#include "anchor/report/engine/basReport.h"
#include "anchor/report/engine/tests/ReportCases.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "anchor/report/windows/ReportWindows.h"
#include "anchor/report/windows/tests/ReportProgramTest.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"
#include "platform/system/Desktop.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;
namespace fs = std::filesystem;
using reportwin::cdlgLength;

namespace {

std::vector<std::string> FilesIn(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  return out;
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace reportwordwindowstest {

struct ReportWordWindowsTest : reportwintest::ReportProgramTest {
  void SetUp() override {
    ReportProgramTest::SetUp();
    typANCINF a = enginetest::SlopeCase();
    int16_t numType = 0, selType = 1;
    anchor.ExecCalcA(a, numType, selType);
    ASSERT_GT(anchor.ResultCount(), 0);
    morlak::g.SelectType = 0;
    opened.clear();
    sys::SetDocumentOpener([this](const std::string& p) {
      opened.push_back(p);
      return true;
    });
    ft::ResetFileDialog();
  }
  void TearDown() override {
    reportwin::SetWordWaitHook({});
    sys::SetDocumentOpener({});
    ft::ResetFileDialog();
    ReportProgramTest::TearDown();
  }
  // The output dialog of the Word kind, its OK pressed with the file chosen.
  void OutputWord(const fs::path& target) {
    morlak::g.pintDlgMode = 0;
    cdlgLength d;
    d.Load(1, 0);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("報告書出力 (Microsoft Word)"));
    EXPECT_EQ(d.OKButton->text(), QStringLiteral("Word出力"));
    ft::ScriptFileDialog({QString::fromStdString(target.string())});
    ft::Click(d.OKButton);
    EXPECT_EQ(ft::PendingFileDialogAnswers(), 0u);
    EXPECT_FALSE(d.OutputBusy());
  }

  testsupport::TempDir out;
  std::vector<std::string> opened;
};

}  // namespace reportwordwindowstest

using reportwordwindowstest::ReportWordWindowsTest;

TEST_F(ReportWordWindowsTest, OutputDialogWritesTheReportWhereChosenAndOpensIt) {
  const fs::path target = out.Path() / "アンカーの設計計算報告書.docx";
  OutputWord(target);
  ASSERT_TRUE(fs::is_regular_file(target));
  EXPECT_GT(fs::file_size(target), 5000u);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], target.string());
  EXPECT_EQ(FilesIn(out.Path()), std::vector<std::string>{target.filename().string()});  // no temporary file left
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // the save dialog proposed the report's name
  ASSERT_EQ(ft::ShownFileDialogs().size(), 1u);
  EXPECT_TRUE(ft::ShownFileDialogs()[0].request.fileName.endsWith(QStringLiteral("アンカーの設計計算報告書.docx")));
  if (std::getenv("KORVEL18_PNG_DIR")) fs::copy_file(target, testsupport::PicturePath("anchor-report.docx"), fs::copy_options::overwrite_existing);

  // No application for .docx: the window says where the document went.
  sys::SetDocumentOpener([](const std::string&) { return false; });
  ft::ScriptMsgBox({forms::vbOK});
  OutputWord(target);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_NE(ft::ShownMsgBoxes()[0].text.indexOf(QString::fromStdString(target.string())), -1);
}

TEST_F(ReportWordWindowsTest, CancelInTheWaitWindowWritesNoDocument) {
  int calls = 0;
  bool shown = false;
  reportwin::SetWordWaitHook([&](forms::WaitWindow& w) {
    shown = shown || (w.Window() && w.Window()->isVisible());
    if (++calls == 6) w.PressCancel();
  });
  const fs::path target = out.Path() / "報告書.docx";
  OutputWord(target);
  EXPECT_TRUE(shown);
  EXPECT_GE(calls, 6);
  EXPECT_FALSE(fs::exists(target));
  EXPECT_TRUE(FilesIn(out.Path()).empty());  // nor a temporary file
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(basReport::WordOutput().GetState(), word::StateStopped);

  // the list too
  calls = 0;
  ft::ScriptFileDialog({QString::fromStdString((out.Path() / "一覧表.docx").string())});
  EXPECT_EQ(reportwin::WordResultList(nullptr), 1);
  EXPECT_TRUE(FilesIn(out.Path()).empty());
}

// A run after a cancelled one starts afresh: the document is the same, to the
// byte of its body, as one written before any cancel (headings, page breaks
// and the page counter are set again, not carried on from the stopped run).
TEST_F(ReportWordWindowsTest, RunAfterCancelWritesTheSameDocument) {
  const fs::path first = out.Path() / "一回目.docx", second = out.Path() / "三回目.docx";
  OutputWord(first);
  ASSERT_TRUE(fs::is_regular_file(first));
  int calls = 0;
  reportwin::SetWordWaitHook([&](forms::WaitWindow& w) {
    if (++calls == 4) w.PressCancel();
  });
  OutputWord(out.Path() / "二回目.docx");
  EXPECT_EQ(basReport::WordOutput().GetState(), word::StateStopped);
  EXPECT_FALSE(fs::exists(out.Path() / "二回目.docx"));
  reportwin::SetWordWaitHook({});
  OutputWord(second);
  ASSERT_TRUE(fs::is_regular_file(second));
  const std::string body = testsupport::ReadZipEntry(first, "word/document.xml");
  EXPECT_FALSE(body.empty());
  EXPECT_EQ(testsupport::ReadZipEntry(second, "word/document.xml"), body);
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

TEST_F(ReportWordWindowsTest, FolderThatCannotBeWrittenIsReported) {
  // A folder the user may not write into, the document chosen there by an
  // ordinary user (the superuser writes anywhere): the message, nothing
  // written, nothing opened.
  const fs::path dir = out.Path() / "readonly";
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  const fs::path target = dir / "報告書.docx";
  const int rc = testsupport::RunUnprivileged([&] {
    ft::ScriptMsgBox({forms::vbOK});
    OutputWord(target);
    int bits = 0;
    if (ft::ShownMsgBoxes().size() == 1 && ft::ShownMsgBoxes()[0].text.indexOf(QStringLiteral("書き込めません")) != -1) bits |= 1;
    if (!fs::exists(target) && FilesIn(dir).empty()) bits |= 2;
    if (opened.empty()) bits |= 4;
    return bits;
  });
  fs::permissions(dir, fs::perms::owner_all);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 7);
  EXPECT_TRUE(FilesIn(dir).empty());
}

TEST_F(ReportWordWindowsTest, ResultListAndTheMainProgramsReportGoToWord) {
  const fs::path list = out.Path() / "一覧表.docx";
  ft::ScriptFileDialog({QString::fromStdString(list.string())});
  EXPECT_EQ(reportwin::WordResultList(nullptr), 0);
  EXPECT_TRUE(fs::is_regular_file(list));
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_EQ(ft::ShownFileDialogs().size(), 1u);
  EXPECT_TRUE(ft::ShownFileDialogs()[0].request.fileName.endsWith(QStringLiteral("アンカーの設計計算一覧表.docx")));

  // The results window's Word button: the output dialog of the Word kind
  // for the main program's row and free lengths.
  const fs::path report = out.Path() / "報告書.docx";
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<cdlgLength*>(w);
    shown = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("報告書出力 (Microsoft Word)"));
    EXPECT_TRUE(d->chkOut[1]->isChecked());
    ft::ScriptFileDialog({QString::fromStdString(report.string())});
    ft::Click(d->OKButton);
  });
  typANCINF a = morlak::g.usrAnc;
  reportwin::DataSet_hanRept(anchor, a, 1, {5.0, 6.0, 0.0}, 2);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(fs::is_regular_file(report));
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ReportWordWindowsTest, SampleProjectReportToWordFromTheDialog) {
  // The delivered sample project, designed, its first designed row written
  // to Word with the documents the dialog offers and page numbers: the
  // pages of the printed report, one by one (kept for a look beside the
  // printed PDF when KORVEL18_PNG_DIR is set). A copy of its own: the
  // delivered file may be read-only for the user, which the opening says.
  testsupport::TempDir dir;
  const fs::path sample = dir.Path() / "slope-anchor-sample.kw18";
  fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", sample);
  frmMainMenuCore w;
  ASSERT_TRUE(w.Load_AncFile(sample.string()));
  typANCINF a = ProjectState::Current().p.MainAncInf;
  int16_t numType = 0, selType = 1;
  anchor.ExecCalcA(a, numType, selType);
  morlak::g.PosCheckNo = reporttest::FirstDesignedRow();
  ASSERT_GT(morlak::g.PosCheckNo, 0);
  morlak::g.SelectType = 2;
  morlak::g.PrintPageNo = true;
  const fs::path target = out.Path() / "sample-report.docx";
  OutputWord(target);
  ASSERT_TRUE(fs::is_regular_file(target));
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  testsupport::KeepCopy(target, "sample-report.docx");

  // The document opened by LibreOffice: as many pages as the printed report,
  // each with the headings of the printed page of the same number (pages
  // as pictures beside the printed ones when kept).
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice or poppler is missing";
  const std::string root = out.Path().string();
  ASSERT_EQ(std::system(("cd '" + root + "' && soffice -env:UserInstallation=file://" + root +
                         "/lo --headless --convert-to pdf --outdir '" + root + "/pdf' '" + target.string() + "' >/dev/null 2>&1")
                            .c_str()),
            0);
  const std::string pdf = root + "/pdf/sample-report.pdf";
  ASSERT_TRUE(fs::is_regular_file(pdf));
  testsupport::KeepCopy(pdf, "sample-report-word.pdf");
  const std::string pics = testsupport::PicturePath("word").string();
  ASSERT_EQ(std::system(("pdftoppm -r 50 -png '" + pdf + "' '" + pics + "'").c_str()), 0);
  const int16_t printed = basReport::State().intTotalPages;
  int pages = 0;
  for (const auto& e : fs::directory_iterator(testsupport::PictureFolder()))
    if (e.path().filename().string().rfind("word-", 0) == 0) ++pages;
  EXPECT_EQ(pages, printed);
  // the printed pages of the same report, their bold headings page by page
  const basReport::ReportInput in = basReport::ComponentInput();
  basReport::ReportState st = basReport::State();
  report::ReportEngine e;
  st.intReportMode = 1;
  st.intZoom = 100;
  int16_t none = 0;
  basReport::PrintReport(in, st, e, none);
  const report::PageList& pl = e.Pages();
  ASSERT_EQ(static_cast<int>(pl.pages.size()), printed);
  for (size_t i = 0; i < pl.pages.size(); ++i) {
    const std::string page = std::to_string(i + 1);
    ASSERT_EQ(std::system(("pdftotext -f " + page + " -l " + page + " '" + pdf + "' '" + root + "/p.txt'").c_str()), 0);
    const std::string text = testsupport::ReadAll(root + "/p.txt");
    for (const report::PlacedForm& f : pl.pages[i].forms)
      if (const report::FormPage* fp = f.Page())
        for (const report::FormItem& it : fp->items)
          if (it.kind == report::ItemKind::Text && it.bold && it.size >= 12 && it.text.size() > 3) {
            EXPECT_NE(text.find(it.text), std::string::npos) << "page " << page << ": " << it.text;
          }
  }
}

// A twin's rules damaged in the program folder (a line lost: it would still
// parse) stop the document with a message naming the file, as a damaged
// template does; before, the document was silently not written.
TEST_F(ReportWordWindowsTest, DamagedRulesOfATwinAreReportedByNameAndWriteNothing) {
  const fs::path rules = folder.Path() / "KorvelData/form/共通A.wordtext";
  std::string bytes = testsupport::ReadAll(rules);
  ASSERT_FALSE(bytes.empty());
  fs::remove(rules);  // the folder's files are links to the delivered ones
  testsupport::WriteAll(rules, bytes + bytes);  // every line doubled
  ft::ScriptMsgBox({forms::vbOK});
  OutputWord(out.Path() / "報告書.docx");
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  const QString text = ft::ShownMsgBoxes()[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Word出力に必要なファイルがありません。"))) << text.toStdString();
  EXPECT_NE(text.indexOf(QStringLiteral("ひな形の置き換え「共通A.wordtext」が配布時の内容と違います")), -1) << text.toStdString();
  EXPECT_TRUE(FilesIn(out.Path()).empty());
  EXPECT_TRUE(opened.empty());
}

TEST_F(ReportWordWindowsTest, GoneFolderAndMissingTemplateAreReportedAndWriteNothing) {
  // the folder chosen is gone by the time the document is begun
  ft::ScriptMsgBox({forms::vbOK});
  OutputWord(out.Path() / "gone" / "報告書.docx");
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.startsWith(QStringLiteral("Word文書を書き出せません。"))) << ft::ShownMsgBoxes()[0].text.toStdString();
  // a Word twin of the report missing from the program folder
  fs::remove(folder.Path() / "KorvelData/form/共通A.docx");
  ft::ScriptMsgBox({forms::vbOK});
  OutputWord(out.Path() / "報告書.docx");
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[1].text.startsWith(QStringLiteral("Word出力に必要なファイルがありません。")));
  EXPECT_NE(ft::ShownMsgBoxes()[1].text.indexOf(QStringLiteral("共通A.doc")), -1);
  EXPECT_TRUE(FilesIn(out.Path()).empty());
  EXPECT_TRUE(opened.empty());
}
