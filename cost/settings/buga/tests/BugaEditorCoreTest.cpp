// The frame of the labour-rate editors without a window: opening on a good,
// invalid, missing or damaged file, the file choice and its save question,
// the two saves and the close, on a private copy of the delivered file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/tests/FileBytes.h"
#include "cost/settings/buga/BugaEditorCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/Sheet.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using costfiletest::ReadAll;
using costfiletest::WriteAll;
using bugaedit::kNotEntered;

// An editor of the maintenance block whose "controls" are one value: the
// rate of the lift-off misc rate as text.
class FakeEditor : public bugaedit::EditorCore {
 public:
  // Working copy the editor changes. The loaded file data sees an edit only once CopyToLoaded has
  // run.
  typBUGA_IJI work;
  // Stands for the text in the window; the start value lets a test tell a control that was never
  // shown from one shown empty.
  std::string rateControl = "unset";
  // Some of the hooks, in call order; SetSaveEnabled, SetHistory, SelectFileChoice and CloseWindow
  // leave their traces in the fields below instead.
  std::vector<std::string> calls;
  std::string history;
  bool saveEnabled = true;
  bool closed = false;
  std::string shownChoice;
  // Empty means the user cancelled the save-as dialog.
  std::optional<std::string> saveAsAnswer;

 protected:
  // The two copies have to name the same block, or a save would put the work into another part of
  // the file.
  void CopyFromLoaded() override { work = basF_BUGA::S().BugaData.Iji; }
  void CopyToLoaded() override { basF_BUGA::S().BugaData.Iji = work; }
  std::string Comment() const override { return "テスト"; }
  void ShowValues() override {
    calls.push_back("show");
    rateControl = bugaedit::SglText(work.Work1.Zappi.sglRate);
  }
  void ReadData() override {
    calls.push_back("read");
    // The old rate is passed as the fallback: text that is no number keeps it, while an empty text
    // stores kNotEntered.
    work.Work1.Zappi.sglRate = bugaedit::TextSgl(rateControl, work.Work1.Zappi.sglRate);
  }
  void ClearData() override {
    calls.push_back("clear");
    rateControl.clear();
  }
  void FillFileChoice() override { calls.push_back("list"); }
  void SelectFileChoice(const std::string& name) override { shownChoice = name; }
  void SetSaveEnabled(bool on) override { saveEnabled = on; }
  void SetHistory(const std::string& text) override { history = text; }
  void ShowTab(int tab) override { calls.push_back("tab" + std::to_string(tab)); }
  void CloseWindow() override { closed = true; }
  std::optional<std::string> AskSaveAsName() override { return saveAsAnswer; }
};

// Points the program folders at a private test folder. ProgramFolders() hands out shared state, so
// the member initialiser keeps the old value before SetUp changes it and TearDown puts it back;
// without that, later tests in the process would look in this fixture's folder.
class BugaEditorCore : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  msgbox::Recorder boxes;
  void SetUp() override {
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    // A second valid file to switch to, with the same contents at the start.
    fs::copy_file(Path("Bugakari.b180"), Path("Second.b180"));
  }
  void TearDown() override { costfile::ProgramFolders() = saved; }
  fs::path Path(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  // The maintenance lift-off rate stored in a file.
  static float StoredRate(const fs::path& p) {
    // Reads the file into locals, so the result is what reached the disk and not what the editor
    // holds in memory.
    typBUGA_DATA d;
    costfile::History h;
    // EXPECT, because an ASSERT may only stand in a function returning void.
    EXPECT_EQ(basF_BUGA::ReadBugaFile(p.string(), "x", d, h).result, basF_BUGA::kLoaded);
    return d.Iji.Work1.Zappi.sglRate;
  }
  static std::vector<std::string> Prompts(const msgbox::Recorder& r) {
    std::vector<std::string> v;
    for (const auto& b : r.Boxes()) v.push_back(b.prompt);
    return v;
  }
};

TEST_F(BugaEditorCore, OpeningOnAGoodInvalidMissingOrDamagedFile) {
  // A header with another version mark makes the file invalid; the next file has the accepted
  // header but breaks off after a few lines, which counts as damage instead.
  WriteAll(Path("Old.b180"), "\"SorvantBUGAFILE 2019_04\"\r\n\"\"\r\n");
  WriteAll(Path("Broken.b180"), "\"SorvantBUGAFILE 2025_06\"\r\n\"a\"\r\n7\r\n");
  {
    // A crew row one value short, as a line lost inside the crews reads.
    typBUGA_DATA d;
    costfile::History h;
    ASSERT_EQ(basF_BUGA::ReadBugaFile(Path("Bugakari.b180").string(), "x", d, h).result, basF_BUGA::kLoaded);
    // The count is the highest index, so 1 goes with two values, 0 and 1. Count and list are
    // shortened together, so the file still reads and the short crew is merely reported.
    d.Anc1.Proc.Hensei[29].intCnt = 1;
    d.Anc1.Proc.Hensei[29].sglVal.resize(2);
    WriteAll(Path("Uneven.b180"), basF_BUGA::BugaFileBytes(d, h));
  }
  struct Case {
    const char* name;
    // FileState alone does not say that a block was read: the missing and the damaged file also
    // end with 1. BlockRead() is what tells them apart.
    int16_t fileState;
    bool saves, shown;
    const char* history;
    size_t boxes;  // message boxes shown
  } cases[] = {
      {"Bugakari.b180", 1, true, true, "2025/06/01 R7年度版 標準データ(代表値)", 0},
      {"Old.b180", -1, false, false, "無効なファイル", 1},
      {"Missing.b180", 1, false, false, "", 0},
      {"Broken.b180", 1, false, false, "", 1},  // damaged: said, then as not opened
      {"Uneven.b180", 1, true, true, "2025/06/01 R7年度版 標準データ(代表値)", 1},  // read, and said where to look
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    msgbox::Recorder r;
    FakeEditor e;
    e.strFileName = c.name;
    e.Opening();
    EXPECT_EQ(e.FileState, c.fileState);
    EXPECT_EQ(e.IsCboReady, 1);
    EXPECT_EQ(e.saveEnabled, c.saves);
    EXPECT_EQ(e.history, c.history);
    EXPECT_EQ(e.BlockRead(), c.shown);
    ASSERT_EQ(r.Boxes().size(), c.boxes);
    // Whatever the file, the list is filled first and the first tab is shown last.
    EXPECT_EQ(e.calls.front(), "list");
    EXPECT_EQ(e.calls.back(), "tab0");
    const bool showed = std::find(e.calls.begin(), e.calls.end(), "show") != e.calls.end();
    EXPECT_EQ(showed, c.shown);
    if (std::string(c.name) == "Uneven.b180") {
      EXPECT_NE(r.Boxes()[0].prompt.find("\"Uneven.b180\" の "), std::string::npos) << r.Boxes()[0].prompt;
      EXPECT_NE(r.Boxes()[0].prompt.find("Anc1.Proc.Hensei(29)"), std::string::npos) << r.Boxes()[0].prompt;
      EXPECT_EQ(r.Boxes()[0].style, msgbox::vbInformation);
    }
        if (c.fileState == -1) {
      EXPECT_EQ(r.Boxes()[0].prompt, "Old.b180 無効なファイル");
      EXPECT_EQ(r.Boxes()[0].style, msgbox::vbExclamation);
      // For an invalid file the controls are cleared straight after the list is filled.
      EXPECT_EQ(e.calls[1], "clear");
    }
  }
}

TEST_F(BugaEditorCore, FileChoiceAsksAndSavesTheOldFileOnlyWhenItWasRead) {
  const std::string original = ReadAll(Path("Bugakari.b180"));
  struct Case {
    const char* opened;
    int answer;  // 0: no question expected
    bool oldSaved, newRead;
  } cases[] = {
      {"Bugakari.b180", msgbox::vbYes, true, true},
      {"Bugakari.b180", msgbox::vbNo, false, true},
      {"Bugakari.b180", msgbox::vbCancel, false, false},
      {"Missing.b180", 0, false, true},  // nothing read: nothing to offer to save
      {"Old.b180", 0, false, true},      // invalid file: no question
  };
  WriteAll(Path("Old.b180"), "\"SorvantBUGAFILE 2019_04\"\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.opened) + " " + std::to_string(c.answer));
    // The Yes case overwrites this file, so its original bytes are put back before a case runs.
    WriteAll(Path("Bugakari.b180"), original);
    msgbox::Recorder r;
    // Answers are queued before Opening. A good file opens without a box, so the queued answer is
    // left for the question FileChosen asks.
    if (c.answer) r.Answer(c.answer);
    else r.Answer(msgbox::vbOK);  // the invalid-file message
    FakeEditor e;
    e.strFileName = c.opened;
    e.Opening();
    e.rateControl = "42";
    e.calls.clear();
    // Leaves out the message the invalid file gave at opening.
    const size_t before = r.Boxes().size();
    e.FileChosen("Second.b180");
    if (c.answer) {
      ASSERT_EQ(r.Boxes().size(), before + 1);
      EXPECT_EQ(r.Boxes().back().prompt, "現在編集中のファイルを保存しますか？");
      EXPECT_EQ(r.Boxes().back().style, msgbox::vbYesNoCancel | msgbox::vbInformation);
    } else {
      EXPECT_EQ(r.Boxes().size(), before);
    }
    // Compared by bytes, so even a new history line would count as a save.
    EXPECT_EQ(ReadAll(Path("Bugakari.b180")) != original, c.oldSaved);
    if (c.oldSaved) {
      EXPECT_FLOAT_EQ(StoredRate(Path("Bugakari.b180")), 42);
    }
    EXPECT_EQ(e.strFileName, c.newRead ? "Second.b180" : c.opened);
    if (c.newRead) {
      EXPECT_TRUE(e.BlockRead());
      EXPECT_TRUE(e.saveEnabled);
      // The 42 typed before has to be gone: the control shows the rate of the file just read.
      EXPECT_EQ(e.rateControl, bugaedit::SglText(StoredRate(Path("Second.b180"))));
    } else {
      EXPECT_EQ(e.shownChoice, c.opened);  // Cancel: the list shows the old name again
      EXPECT_EQ(e.rateControl, "42");       // and keeps the edits
    }
    EXPECT_EQ(e.IsCboReady, 1);
  }
}

TEST_F(BugaEditorCore, ChoiceIgnoredWhileTheListIsFilled) {
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  // The state while the list is being filled, when a change of the choice comes from the program
  // and not from the user.
  e.IsCboReady = 0;
  e.FileChosen("Second.b180");
  EXPECT_EQ(e.strFileName, "Bugakari.b180");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(BugaEditorCore, OverwriteWritesTheBlockAndKeepsTheRestOfTheFile) {
  typBUGA_DATA before;
  costfile::History h0;
  ASSERT_EQ(basF_BUGA::ReadBugaFile(Path("Bugakari.b180").string(), "x", before, h0).result, basF_BUGA::kLoaded);
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "";  // emptied: stored as not entered
  e.Overwrite();
  EXPECT_TRUE(e.closed);
  typBUGA_DATA after;
  costfile::History h1;
  ASSERT_EQ(basF_BUGA::ReadBugaFile(Path("Bugakari.b180").string(), "x", after, h1).result, basF_BUGA::kLoaded);
  EXPECT_EQ(after.Iji.Work1.Zappi.sglRate, kNotEntered);
  // The date takes the first ten characters, as in 2025/06/01, and changes from day to day, so it
  // is cut off. The rest starts with the text from Comment().
  EXPECT_EQ(h1[0].substr(10), " テストから保存");
  // The former newest line has moved down by one.
  EXPECT_EQ(h1[1], h0[0]);
  // Every other block as it was.
  after.Iji.Work1.Zappi.sglRate = before.Iji.Work1.Zappi.sglRate;
  // With the edited rate put back and the same history given to both, the bytes differ only if the
  // save changed something else in the data.
  EXPECT_EQ(basF_BUGA::BugaFileBytes(after, h0), basF_BUGA::BugaFileBytes(before, h0));
}

TEST_F(BugaEditorCore, AFailedOverwriteStaysOpenWithTheEdits) {
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "5";
  // Changed after Opening, so a block is loaded and edited and it is the writing that fails.
  e.strFileName = "../outside.b180";  // a name the save refuses
  e.Overwrite();
  EXPECT_FALSE(e.closed);
  EXPECT_EQ(e.IsClosing, 0);
  EXPECT_EQ(e.rateControl, "5");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_FALSE(fs::exists(folder.Path() / "outside.b180"));
}

TEST_F(BugaEditorCore, SaveAsWritesTheNewFileAndClosesCancelDoesNothing) {
  const std::string original = ReadAll(Path("Bugakari.b180"));
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "17";
  // saveAsAnswer is still empty here, which the core takes as Cancel.
  e.SaveAs();  // the dialog cancelled
  EXPECT_FALSE(e.closed);
  EXPECT_FALSE(fs::exists(Path("New.b180")));
  e.saveAsAnswer = "New.b180";
  e.SaveAs();
  EXPECT_TRUE(e.closed);
  EXPECT_EQ(e.strFileName, "New.b180");
  EXPECT_FLOAT_EQ(StoredRate(Path("New.b180")), 17);
  EXPECT_EQ(ReadAll(Path("Bugakari.b180")), original);
}

TEST_F(BugaEditorCore, CancelClosesWithoutWriting) {
  const std::string original = ReadAll(Path("Bugakari.b180"));
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "3";
  e.CancelClose();
  EXPECT_TRUE(e.closed);
  // Differs from a failed Overwrite, which leaves IsClosing at 0.
  EXPECT_EQ(e.IsClosing, 1);
  EXPECT_EQ(ReadAll(Path("Bugakari.b180")), original);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// A save that fails keeps the file shown and its edits: the reason is
// shown and the choice goes back to the file's name (never the chosen file
// read over the edits); a failed save-as leaves the window open.
TEST_F(BugaEditorCore, AFailedSaveInTheFileQuestionKeepsTheFileAndItsEdits) {
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "42";
  e.strFileName = "../outside.b180";  // the save of the shown file fails
  // Answers are used in order: Yes to the save question, OK to the write error.
  boxes.Answer(msgbox::vbYes);
  boxes.Answer(msgbox::vbOK);
  e.FileChosen("Second.b180");
  EXPECT_EQ(Prompts(boxes).size(), 2u);  // the question, the write error
  EXPECT_EQ(e.strFileName, "../outside.b180");
  EXPECT_EQ(e.shownChoice, "../outside.b180");
  EXPECT_EQ(e.rateControl, "42");
  EXPECT_EQ(e.IsCboReady, 1);
}

TEST_F(BugaEditorCore, AFailedSaveAsStaysOpenWithTheEdits) {
  FakeEditor e;
  e.strFileName = "Bugakari.b180";
  e.Opening();
  e.rateControl = "42";
  e.saveAsAnswer = "../outside.b180";
  e.SaveAs();
  EXPECT_FALSE(e.closed);
  // The new name is taken over only after a write that worked, so the editor still belongs to the
  // old file.
  EXPECT_EQ(e.strFileName, "Bugakari.b180");
  EXPECT_EQ(e.rateControl, "42");
  EXPECT_EQ(boxes.Boxes().size(), 1u);  // the write error
  EXPECT_FALSE(fs::exists(folder.Path() / "outside.b180"));
}

TEST(BugaEditorValues, TextsOfValuesRatesAndCostBases) {
  EXPECT_EQ(bugaedit::SglText(kNotEntered), "");
  EXPECT_EQ(bugaedit::SglText(0.5f), "0.5");
  EXPECT_EQ(bugaedit::TextSgl(""), kNotEntered);
  EXPECT_EQ(bugaedit::TextSgl("  "), kNotEntered);
  EXPECT_FLOAT_EQ(bugaedit::TextSgl("1.25"), 1.25f);
  EXPECT_FLOAT_EQ(bugaedit::TextSgl(" 13 "), 13);
  EXPECT_FLOAT_EQ(bugaedit::TextSgl("ab", 4), 4);  // never stores a non-number
  // Rate boxes show whole percents: Format "0" rounds.
  const std::pair<float, const char*> rates[] = {{2.4f, "2"}, {12.6f, "13"}, {7, "7"},
                                                 {0, "0"},    {kNotEntered, ""}};
  for (const auto& [rate, text] : rates) EXPECT_EQ(bugaedit::RateBoxText(rate), text) << rate;
  // Stored bases run from 1 to 7, list positions from 0 to 6. Base 0 means none and 8 lies past
  // the list, so both give -1, no selection.
  EXPECT_EQ(bugaedit::CostBaseIndex(0), -1);
  EXPECT_EQ(bugaedit::CostBaseIndex(1), 0);
  EXPECT_EQ(bugaedit::CostBaseIndex(7), 6);
  EXPECT_EQ(bugaedit::CostBaseIndex(8), -1);
  EXPECT_EQ(bugaedit::CostBaseOf(-1), 0);
  EXPECT_EQ(bugaedit::CostBaseOf(6), 7);
  sheet::Sheet g;
  g.SetMaxCols(2);
  g.SetMaxRows(2);
  // A not-entered value has to survive the cell: written as empty text, read back as kNotEntered.
  bugaedit::PutCell(g, 1, 1, kNotEntered);
  bugaedit::PutCell(g, 2, 2, 1.5f);
  EXPECT_EQ(g.GetText(1, 1), "");
  EXPECT_EQ(bugaedit::GetCell(g, 1, 1), kNotEntered);
  EXPECT_FLOAT_EQ(bugaedit::GetCell(g, 2, 2), 1.5f);
}

}  // namespace
