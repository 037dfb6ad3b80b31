#include <sys/stat.h>

#include <cstring>

#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/system/system.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;

// The window model with a scripted file dialog.
class FileMenuTest : public ProjectFileFixture {
 protected:
  void SetUp() override {
    ProjectFileFixture::SetUp();
    Attach(w);
    w.FileDialog = [this](FileDialogRequest& r) {
      requests.push_back(r);
      if (answers.empty()) return false;
      r.fileName = answers.front();
      answers.erase(answers.begin());
      return !r.fileName.empty();
    };
  }
  void Modify() { mdlMain::Project().ProjectModified = vb::vbTrue; }
  frmMainMenuCore w;
  std::vector<FileDialogRequest> requests;
  std::vector<std::string> answers;  // "" cancels
};

TEST_F(FileMenuTest, SaveAsThenOpenMakesTheFileTheCurrentProject) {
  FillEveryBlock(1);
  ProjectSnapshot saved = ProjectSnapshot::Take();
  const std::string path = PathIn("p.kw18");
  answers = {path};
  msgbox::Recorder rec;
  w.mnuFileX_Click(5);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].save);
  EXPECT_EQ(requests[0].flags, 6);
  EXPECT_EQ(requests[0].filter, "KORVEL Version18 ファイル (*.kw18)|*.kw18|");
  EXPECT_EQ(w.CurrentFilePath, path);
  EXPECT_EQ(w.Caption, "KORVEL - [p.kw18]");
  EXPECT_FALSE(w.ProjectModified());
  EXPECT_TRUE(rec.Boxes().empty());

  w.mnuFileX_Click(0);  // unmodified: no question
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_EQ(w.Caption, "KORVEL");
  EXPECT_EQ(w.CurrentFilePath, "");
  EXPECT_FALSE(CurrentEquals(saved));

  answers = {path};
  w.mnuFileX_Click(1);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].title, "ファイルを開く");
  EXPECT_EQ(requests[1].flags, 4);
  EXPECT_TRUE(requests[1].filter.starts_with("KORVEL Version18 ファイル (*.kw18)|*.kw18|KORVEL Version17"));
  EXPECT_NE(requests[1].filter.find("|全てのファイル (*.*)|*.*"), std::string::npos);
  EXPECT_TRUE(CurrentEquals(saved));
  EXPECT_EQ(w.CurrentFilePath, path);
  EXPECT_EQ(w.Caption, "KORVEL - [p.kw18]");
  EXPECT_EQ(w.txtGenba[0], "試験地区1");
  EXPECT_FALSE(w.OldFormatFile);
  w.UpdateSaveMenu();
  EXPECT_TRUE(w.mnuSaveEnabled);
}

TEST_F(FileMenuTest, NewOnAModifiedProjectCancelKeepsEverythingNoDiscards) {
  FillEveryBlock(1);
  Modify();
  ProjectSnapshot before = ProjectSnapshot::Take();
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbCancel);
    w.mnuFileX_Click(0);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt, "新規作成する前に保存しますか？");
    EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbYesNoCancel | msgbox::vbExclamation);
    EXPECT_TRUE(CurrentEquals(before));
    EXPECT_TRUE(w.ProjectModified());
  }
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    w.mnuFileX_Click(0);
    EXPECT_FALSE(CurrentEquals(before));
    EXPECT_FALSE(w.ProjectModified());
    EXPECT_TRUE(requests.empty());
  }
}

TEST_F(FileMenuTest, SaveOfANeverSavedProjectAsksFirstAndNoWritesNothing) {
  msgbox::Recorder rec;
  rec.Answer(msgbox::vbNo);
  w.mnuFileX_Click(4);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "名前を付けて保存を行います。");
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(w.CurrentFilePath, "");
}

TEST_F(FileMenuTest, TheProposalComesFromTheDistrictName) {
  EXPECT_EQ(frmMainMenuCore::MakeSafeFileName("A/B:C?"), "ABC");
  EXPECT_EQ(frmMainMenuCore::MakeSafeFileName("地区\r\n<1>|\"*\\"), "地区1");
  std::string t = "aXbxc";
  EXPECT_EQ(frmMainMenuCore::RemoveChar("x", t), "abc");
  ProjectState::Current().p.MainAncInf.strDistName = "A/B:C?";
  w.SetGenbaText();
  std::string path;
  answers = {""};
  EXPECT_EQ(w.SaveWithDialog("", path, false, true), msgbox::vbCancel);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, sys::GetAppPath() + "ABC");
  ProjectState::Current().p.MainAncInf.strDistName = "/:";
  w.SetGenbaText();
  answers = {""};
  w.SaveWithDialog("", path, false, true);
  EXPECT_EQ(requests[1].fileName, "");
}

// An 18.001 file is the current layout without the universal-board record.
std::string As18001(const std::string& b, const std::map<int, uint64_t>& end) {
  return fileheader::Text(34) + b.substr(64, end.at(30) - 84 - 64) + b.substr(end.at(30));
}

TEST_F(FileMenuTest, AnOlderFileUnderAnotherExtensionIsSavedThroughTheDialogAsTheCurrentLayout) {
  FillEveryBlock(1);
  auto end = WriteWithBlocks(PathIn("src.kw18"));
  const std::string old = PathIn("old.kw17");
  WriteAll(old, As18001(ReadAll(PathIn("src.kw18")), end));
  ResetAll();
  answers = {old};
  msgbox::Recorder rec;
  w.mnuFileX_Click(1);
  ASSERT_TRUE(rec.Boxes().empty());
  EXPECT_TRUE(w.OldFormatFile);
  EXPECT_EQ(w.CurrentFilePath, old);
  EXPECT_EQ(ProjectState::Current().p.MainAncInf.strDistName, "試験地区1");

  const std::string target = PathIn("old.kw18");
  answers = {target};
  w.mnuFileX_Click(4);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].fileName, "old");  // base name, no extension
  EXPECT_FALSE(w.OldFormatFile);
  EXPECT_EQ(ReadAll(target).substr(0, 64), fileheader::Text(35));
  EXPECT_EQ(w.CurrentFilePath, target);
}

TEST_F(FileMenuTest, An18001FileUnderKw18IsRewrittenWithoutTheDialog) {
  auto end = WriteWithBlocks(PathIn("src.kw18"));
  const std::string path = PathIn("p.kw18");
  WriteAll(path, As18001(ReadAll(PathIn("src.kw18")), end));
  answers = {path};
  int notices = 0;
  w.ShowOldFileNotice = [&] { ++notices; };
  w.mnuFileX_Click(1);
  ASSERT_TRUE(w.OldFormatFile);
  EXPECT_EQ(notices, 0);
  w.mnuFileX_Click(4);
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_FALSE(w.OldFormatFile);
  EXPECT_TRUE(ReadAll(path) == ReadAll(PathIn("src.kw18")));
}

TEST_F(FileMenuTest, AFailedOpenKeepsTheOpenProjectItsPathAndCaption) {
  FillEveryBlock(1);
  const std::string mine = PathIn("mine.kw18");
  answers = {mine};
  w.mnuFileX_Click(5);
  const std::string mineBytes = ReadAll(mine);
  FillEveryBlock(6);  // edits not saved yet
  w.DanmenModified = true;
  ProjectSnapshot before = ProjectSnapshot::Take();

  const std::string broken = PathIn("broken.kw18");
  WriteAll(broken, mineBytes.substr(0, mineBytes.size() / 2));
  answers = {broken};
  msgbox::Recorder rec;
  rec.Answer(msgbox::vbNo);  // do not save before opening
  w.mnuFileX_Click(1);
  ASSERT_EQ(rec.Boxes().size(), 2u);
  EXPECT_EQ(rec.Boxes()[1].prompt, "ファイル読み込みに失敗しました。");
  EXPECT_TRUE(CurrentEquals(before));
  EXPECT_EQ(w.CurrentFilePath, mine);
  EXPECT_EQ(w.Caption, "KORVEL - [mine.kw18]");
  EXPECT_TRUE(w.DanmenModified);
  // A following save writes the open project to its own file, not half-read data.
  w.mnuFileX_Click(4);
  ProjectSnapshot after = ProjectSnapshot::Take();
  ResetAll();
  frmMainMenuCore reader;
  Attach(reader);
  ASSERT_TRUE(reader.Load_AncFile(mine));
  EXPECT_TRUE(CurrentEquals(after));
  EXPECT_TRUE(CurrentEquals(before));
}

TEST_F(FileMenuTest, AReadOnlyFileOpensWithItsMessageAndSaveStaysDisabled) {
  FillEveryBlock(1);
  const std::string path = PathIn("ro.kw18");
  WriteWithBlocks(path);
  ProjectSnapshot saved = ProjectSnapshot::Take();
  ::chmod(path.c_str(), 0444);
  ResetAll();
  answers = {path};
  msgbox::Recorder rec;
  w.mnuFileX_Click(1);
  ::chmod(path.c_str(), 0644);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "このファイルは読み取り専用ファイルです\n保存する場合は別のファイル名で行ってください");
  EXPECT_TRUE(w.ReadOnlyFile);
  EXPECT_TRUE(CurrentEquals(saved));
  w.UpdateSaveMenu();
  EXPECT_FALSE(w.mnuSaveEnabled);

  // A failed open of another file keeps the read-only project as it was.
  const std::string broken = PathIn("broken.kw18");
  WriteAll(broken, "not a project");
  answers = {broken};
  w.mnuFileX_Click(1);
  EXPECT_TRUE(w.ReadOnlyFile);
  EXPECT_EQ(w.CurrentFilePath, path);
}

TEST_F(FileMenuTest, TheVersionTextsComeFromThisSystem) {
  frmMainMenuCore plain;
  const std::string path = PathIn("v.kw18");
  ASSERT_EQ(plain.Save_AncFile(path), 0);
  const typVersionInfo& v = ProjectState::Current().r.VersionInfo;
  EXPECT_EQ(v.strSystemVersion, "システム本体：Version 18.02から保存");
  EXPECT_TRUE(v.strOS.starts_with("OS : "));
  EXPECT_TRUE(v.strMemoryLoad.starts_with("メモリ使用率："));
  EXPECT_TRUE(v.strMemoryTotal.starts_with("メモリ容量："));
  EXPECT_TRUE(v.strMemoryFree.starts_with("メモリ空き容量："));
  ResetAll();
  ASSERT_TRUE(plain.Load_AncFile(path));
  EXPECT_TRUE(ProjectState::Current().r.VersionInfo.strOS.starts_with("OS : "));
}

TEST_F(FileMenuTest, AKr2PathKeepsSaveDisabled) {
  const std::string path = PathIn("p.KR2");
  WriteAll(path, "x");
  w.CurrentFilePath = path;
  w.UpdateSaveMenu();
  EXPECT_FALSE(w.mnuSaveEnabled);
  w.CurrentFilePath = PathIn("gone.kw18");
  w.UpdateSaveMenu();
  EXPECT_FALSE(w.mnuSaveEnabled);
}

}  // namespace
