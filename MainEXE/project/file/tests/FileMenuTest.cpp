#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>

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

// Yes to the save question before a new or another project, and the save
// fails (its folder is not there): the changed project stays, still marked
// changed; a save that works lets the command go on.
TEST_F(FileMenuTest, NewAndOpenWaitForTheSaveTheyAskFor) {
  const std::string other = PathIn("other.kw18");
  answers = {other};
  w.mnuFileX_Click(5);
  ASSERT_TRUE(std::filesystem::exists(other));
  FillEveryBlock(1);
  Modify();
  ProjectSnapshot before = ProjectSnapshot::Take();
  const std::string nowhere = PathIn("no such folder/saved.kw18");
  for (int command : {0, 1}) {
    SCOPED_TRACE(command);
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbYes);
    answers = {nowhere, other};
    w.mnuFileX_Click(command);
    ASSERT_GE(rec.Boxes().size(), 2u);  // the question, then why the save failed
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_TRUE(CurrentEquals(before));
    EXPECT_TRUE(w.ProjectModified());
    EXPECT_EQ(w.CurrentFilePath, other);
    // Nothing more was asked: no file to open was chosen.
    EXPECT_EQ(answers, std::vector<std::string>{other});
  }
  msgbox::Recorder rec;
  rec.Answer(msgbox::vbYes);
  const std::string saved = PathIn("saved.kw18");
  answers = {saved, other};
  w.mnuFileX_Click(1);
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(w.CurrentFilePath, other);
  EXPECT_FALSE(w.ProjectModified());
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

// A save of an older file that fails (by the menu or by save as) leaves the
// file marked older: the next 上書き保存 asks for a name again instead of
// writing the current layout over the older file the project came from.
TEST_F(FileMenuTest, AFailedSaveOfAnOlderFileKeepsTheNextSaveOffTheOlderFile) {
  FillEveryBlock(1);
  auto end = WriteWithBlocks(PathIn("src.kw18"));
  const std::string old = PathIn("old.kw17");
  WriteAll(old, As18001(ReadAll(PathIn("src.kw18")), end));
  const std::string oldBytes = ReadAll(old);
  ResetAll();
  answers = {old};
  w.mnuFileX_Click(1);
  ASSERT_TRUE(w.OldFormatFile);
  Modify();
  bool fail = true;
  w.WriteBlockHook = [&](int b, uint64_t) {
    if (fail && b == 20) throw vb::VbError(vb::errDeviceIO, "BinFile", "デバイス I/O エラーです。");
  };
  const std::string target = PathIn("old.kw18");
  for (int index : {4, 5}) {
    SCOPED_TRACE(index);
    answers = {target};
    msgbox::Recorder rec;
    w.mnuFileX_Click(index);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_TRUE(w.OldFormatFile);
    EXPECT_EQ(w.CurrentFilePath, old);
  }
  // 上書き保存 again: the dialog, not a write over old.kw17.
  fail = false;
  const size_t asked = requests.size();
  answers = {target};
  msgbox::Recorder rec;
  w.mnuFileX_Click(4);
  ASSERT_EQ(requests.size(), asked + 1);
  EXPECT_EQ(requests.back().fileName, "old");
  EXPECT_TRUE(ReadAll(old) == oldBytes);
  EXPECT_EQ(ReadAll(target).substr(0, 64), fileheader::Text(35));
  EXPECT_FALSE(w.OldFormatFile);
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

// Bytes behind the last block (a damaged count shifts everything after it,
// and older versions may have left a tail): the file opens, the user is told
// how much was not read, and the first 上書き保存 asks before replacing it.
TEST_F(FileMenuTest, AFileWithUnreadBytesOpensWithANoticeAndItsOverwriteAsksOnce) {
  FillEveryBlock(1);
  ProjectSnapshot saved = ProjectSnapshot::Take();
  const std::string path = PathIn("tail.kw18");
  ASSERT_EQ(w.Save_AncFile(path), 0);
  const std::string whole = ReadAll(path);
  WriteAll(path, whole + std::string(100, '\x5a'));
  ResetAll();
  answers = {path};
  {
    msgbox::Recorder rec;
    w.mnuFileX_Click(1);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt,
              "ファイルの末尾 100 バイトは読み込まれませんでした。\nファイルが壊れている可能性があります。"
              "データを確認してください。");
  }
  EXPECT_TRUE(CurrentEquals(saved));
  EXPECT_EQ(w.UnreadBytes, 100u);
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbNo);
    w.mnuFileX_Click(4);
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt,
              "このファイルは末尾の 100 バイトが読み込まれていません。\n上書き保存すると、その部分は失われます。\n\n"
              "上書きしますか？");
    EXPECT_EQ(ReadAll(path).size(), whole.size() + 100);  // left as it was
  }
  {
    msgbox::Recorder rec;
    rec.Answer(msgbox::vbYes);
    w.mnuFileX_Click(4);
    EXPECT_EQ(rec.Boxes().size(), 1u);
  }
  {
    msgbox::Recorder rec;
    frmMainMenuCore reader;
    EXPECT_TRUE(reader.Load_AncFile(path));
    EXPECT_EQ(reader.UnreadBytes, 0u);  // written whole, without the tail
    EXPECT_TRUE(rec.Boxes().empty());
  }
  {
    msgbox::Recorder rec;
    w.mnuFileX_Click(4);  // asked once only
    EXPECT_TRUE(rec.Boxes().empty());
  }
  // A new project forgets the unread bytes.
  WriteAll(path, whole + "x");
  answers = {path};
  {
    msgbox::Recorder rec;
    w.mnuFileX_Click(1);
  }
  EXPECT_EQ(w.UnreadBytes, 1u);
  w.mnuFileX_Click(0);
  EXPECT_EQ(w.UnreadBytes, 0u);
}

// A count beyond the bytes that remain refuses the file and keeps the project.
TEST_F(FileMenuTest, ATextCountBeyondTheEndRefusesTheFileAndKeepsTheProject) {
  FillEveryBlock(2);
  const std::string path = PathIn("count.kw18");
  ASSERT_EQ(w.Save_AncFile(path), 0);
  // The first text after the 64-byte header, the saved-by text, now claims
  // 65535 bytes of a file cut to 1000 bytes.
  std::string bytes = ReadAll(path).substr(0, 1000);
  bytes[64] = '\xff';
  bytes[65] = '\xff';
  WriteAll(path, bytes);
  FillEveryBlock(3);
  ProjectSnapshot open = ProjectSnapshot::Take();
  answers = {path};
  msgbox::Recorder rec;
  w.mnuFileX_Click(1);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "ファイル読み込みに失敗しました。");
  EXPECT_TRUE(CurrentEquals(open));
}

// Leftovers of a killed save ("<name>.~tmpXXXXXX") go at the next open and
// at the next save; other names beside the project stay.
TEST_F(FileMenuTest, LeftoversOfAKilledSaveAreRemovedAtOpenAndSave) {
  namespace fs = std::filesystem;
  const std::string path = PathIn("left.kw18");
  ASSERT_EQ(w.Save_AncFile(path), 0);
  // A temporary names its writer's process: those of a process that has
  // ended are leftovers, of this folder's every file; those of a running one
  // (another instance saving now) are not. An older writer's name without a
  // process goes once it is clearly abandoned.
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string d = std::to_string(dead), live = std::to_string(getppid());
  const std::vector<std::string> leftovers = {path + ".~tmp" + d + "-Ab12Cd", PathIn("other.kw18.~tmp" + d + "-Ab12Cd"),
                                              PathIn(".~kvjournal" + d + "-Ab12Cd"), path + ".~tmp000000"};
  const std::vector<std::string> kept = {path + ".~tmpAb12C", path + ".~tmpAb12Cde", path + ".~tmpAb-2Cd",
                                         path + ".~tmp" + live + "-Ab12Cd", path + ".~tmpXy12Cd", path + ".bak"};
  auto plant = [&] {
    for (const auto& n : leftovers) WriteAll(n, "half");
    for (const auto& n : kept) WriteAll(n, "keep");
    fs::last_write_time(path + ".~tmp000000", fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  plant();
  answers = {path};
  {
    msgbox::Recorder rec;
    w.mnuFileX_Click(1);
    EXPECT_TRUE(rec.Boxes().empty());
  }
  for (const auto& n : leftovers) EXPECT_FALSE(fs::exists(n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(n)) << n;
  EXPECT_TRUE(fs::exists(path));
  plant();
  ASSERT_EQ(w.Save_AncFile(path), 0);
  for (const auto& n : leftovers) EXPECT_FALSE(fs::exists(n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(n)) << n;
  frmMainMenuCore reader;
  EXPECT_TRUE(reader.Load_AncFile(path));
}

// Opened through a link, the folder tidied is the one of the file the link
// names (where its save writes), not the link's own.
TEST_F(FileMenuTest, OpenedThroughALinkTheFilesOwnFolderIsTidied) {
  namespace fs = std::filesystem;
  const fs::path real = fs::path(PathIn("real")), links = fs::path(PathIn("links"));
  fs::create_directories(real);
  fs::create_directories(links);
  const std::string target = (real / "p.kw18").string(), link = (links / "p.kw18").string();
  ASSERT_EQ(w.Save_AncFile(target), 0);
  fs::create_symlink(target, link);
  const pid_t dead = fork();
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  const std::string besideTarget = target + ".~tmp" + std::to_string(dead) + "-Ab12Cd";
  const std::string besideLink = link + ".~tmp" + std::to_string(dead) + "-Ab12Cd";
  WriteAll(besideTarget, "half");
  WriteAll(besideLink, "half");
  frmMainMenuCore reader;
  {
    msgbox::Recorder rec;
    ASSERT_TRUE(reader.Load_AncFile(link));
    EXPECT_TRUE(rec.Boxes().empty());
  }
  EXPECT_FALSE(fs::exists(besideTarget));
  EXPECT_TRUE(fs::exists(besideLink));
  // A link to no file is no project.
  fs::remove(target);
  msgbox::Recorder rec;
  EXPECT_FALSE(reader.Load_AncFile(link));
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "フォルダが見つかりませんでした\nファイル名：" + link);
}

// 新規作成 after opening a project gives the file of 新規作成 at start-up,
// except for the values the new-project routines leave alone on purpose.
// Those are listed here and carried over; every other byte must match.
struct KeptAcrossNew {
  std::array<int16_t, kLinePoints> TeityakuPointType{};  // not among the terrain data cleared
  typNoriHani range10;                                    // the eleventh slope range is not reset...
  std::array<double, 10> pich0{}, effective{};           // ...nor start offset 0 and the effective length
  int16_t YoyuutyouHoukou = 0, IsToritukekakuLimit = 0, SSLDoshituIndex = 0;
  decltype(LayoutConditions::SSLDoshituCode) SSLDoshituCode{};
  typSortKey sortKey0{};                        // sort key slot 0
  int16_t soil1 = 0;                            // drilling-soil table entry 1

  static KeptAcrossNew Take() {
    ProjectState s = ProjectState::Current();
    KeptAcrossNew k;
    k.TeityakuPointType = s.t.TeityakuPointType;
    k.range10 = s.lc.NoriHani[10];
    for (int i = 0; i < 10; ++i) {
      k.pich0[i] = s.lc.NoriHani[i].Pich[0];
      k.effective[i] = s.lc.NoriHani[i].Jyogai[2];
    }
    k.YoyuutyouHoukou = s.lc.YoyuutyouHoukou;
    k.IsToritukekakuLimit = s.lc.IsToritukekakuLimit;
    k.SSLDoshituIndex = s.lc.SSLDoshituIndex;
    k.SSLDoshituCode = s.lc.SSLDoshituCode;
    k.sortKey0 = s.r.SortKeys[0];
    k.soil1 = s.p.DoshitsuTable[1];
    return k;
  }
  void Apply() const {
    ProjectState s = ProjectState::Current();
    s.t.TeityakuPointType = TeityakuPointType;
    const int16_t maxAnc = s.lc.NoriHani[10].MaxAnc;  // the anchor caps of all ranges are reset
    s.lc.NoriHani[10] = range10;
    s.lc.NoriHani[10].MaxAnc = maxAnc;
    for (int i = 0; i < 10; ++i) {
      s.lc.NoriHani[i].Pich[0] = pich0[i];
      s.lc.NoriHani[i].Jyogai[2] = effective[i];
    }
    s.lc.YoyuutyouHoukou = YoyuutyouHoukou;
    s.lc.IsToritukekakuLimit = IsToritukekakuLimit;
    s.lc.SSLDoshituIndex = SSLDoshituIndex;
    s.lc.SSLDoshituCode = SSLDoshituCode;
    s.r.SortKeys[0] = sortKey0;
    s.p.DoshitsuTable[1] = soil1;
  }
};

TEST_F(FileMenuTest, NewAfterOpeningWritesTheStartUpFileButForTheKeptValues) {
  FillEveryBlock(1);
  // Values the new project must not keep even though no block test sets them.
  const std::string filled = PathIn("filled.kw18");
  WriteWithBlocks(filled);

  ResetAll();
  answers = {filled};
  {
    msgbox::Recorder rec;
    w.mnuFileX_Click(1);
  }
  ASSERT_EQ(w.CurrentFilePath, filled);
  w.mnuFileX_Click(0);
  const KeptAcrossNew kept = KeptAcrossNew::Take();
  // What was kept is the opened project's, not the start-up values.
  EXPECT_EQ(kept.YoyuutyouHoukou, 1);
  EXPECT_EQ(kept.IsToritukekakuLimit, -1);
  EXPECT_EQ(kept.range10.Memo, "範囲メモ10");
  const std::string afterOpen = PathIn("after-open.kw18");
  const auto ends = WriteWithBlocks(afterOpen);

  ResetAll();
  frmMainMenuCore fresh;
  Attach(fresh);
  fresh.mnuFileX_Click(0);
  kept.Apply();
  const std::string startUp = PathIn("start-up.kw18");
  WriteWithBlocks(startUp);

  const std::string a = ReadAll(afterOpen), b = ReadAll(startUp);
  uint64_t from = 0;
  std::vector<int> differing;
  for (const auto& [block, end] : ends) {
    if (a.compare(from, end - from, b, from, end - from) != 0) differing.push_back(block);
    from = end;
  }
  EXPECT_TRUE(differing.empty()) << "first differing block " << (differing.empty() ? 0 : differing[0]);
  EXPECT_EQ(a, b);
}

// A character CP932 lacks is written as "?": before anything is written the
// save names every such character of every text (the district name and a
// tendon's method name here) and asks; "いいえ" keeps the old file as it
// was, "はい" writes the '?'. Characters CP932 holds, '?' among them, save
// without a question.
TEST_F(FileMenuTest, CharactersTheFileCannotHoldAreNamedBeforeTheSave) {
  struct Case {
    const char* district;
    const char* method;
    int answer;             // 0: no question expected
    const char* named;      // the characters the question lists
    const char* readBack;   // the district name as the file then holds it
  } cases[] = {
      {"Café 地区", "鋼より線€", msgbox::vbNo, "é €", nullptr},
      {"Café 地区", "鋼より線€", msgbox::vbYes, "é €", "Caf? 地区"},
      {"𠮷野家 é", "é", msgbox::vbYes, "𠮷 é", "?野家 ?"},
      {"ÀÁÂÃÄÅÆÇÈÉÊË", "", msgbox::vbNo, "À Á Â Ã Ä Å Æ Ç È É など", nullptr},
      {"地区? ①ｱﾝｶｰ髙", "", 0, nullptr, "地区? ①ｱﾝｶｰ髙"},
  };
  const std::string path = PathIn("p.kw18");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.district);
    FillEveryBlock(1);
    ASSERT_EQ(w.Save_AncFile(path), 0);
    const std::string before = ReadAll(path);
    typANCINF& a = mdlMain::Project().MainAncInf;
    a.strDistName = c.district;
    a.usrTENDON[0].strAncName = c.method;
    msgbox::Recorder rec;
    if (c.answer) rec.Answer(c.answer);
    const uint8_t r = w.Save_AncFile(path);
    if (!c.answer) {
      EXPECT_EQ(r, 0);
      EXPECT_TRUE(rec.Boxes().empty());
    } else {
      ASSERT_EQ(rec.Boxes().size(), 1u);
      EXPECT_NE(rec.Boxes()[0].prompt.find(std::string("\n     ") + c.named + "\n"), std::string::npos)
          << rec.Boxes()[0].prompt;
      EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbYesNo | msgbox::vbExclamation);
      EXPECT_EQ(r, c.answer == msgbox::vbYes ? 0 : 2);
    }
    // The texts in the program stay as typed, whatever was written.
    EXPECT_EQ(a.strDistName, c.district);
    if (!c.readBack) {
      EXPECT_EQ(ReadAll(path), before);
      continue;
    }
    ResetAll();
    ASSERT_TRUE(w.Load_AncFile(path));
    EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, c.readBack);
  }
}

}  // namespace
