#include <chrono>

#include "MainEXE/project/file/tests/ProjectTestSupport.h"
#include "platform/system/system.h"
#include "platform/testsupport/Damage.h"
#include "platform/vb/vb.h"

namespace {

using namespace pftest;
using testsupport::ReadAll;
using testsupport::WriteAll;
using namespace std::chrono_literals;

class AutosaveTest : public ProjectFileFixture {
 protected:
  void SetUp() override {
    ProjectFileFixture::SetUp();
    std::filesystem::remove(frmMainMenuCore::IniFilePath());
    Attach(w);
    w.WriteBlockHook = [this](int b, uint64_t) { writes += b == 47; };
    w.FileDialog = [this](FileDialogRequest& r) {
      ++dialogs;
      r.fileName = path;
      return true;
    };
    path = PathIn("auto.kw18");
  }
  frmMainMenuCore w;
  std::string path;
  int writes = 0;
  int dialogs = 0;
};

std::string IniBytes(int on, int interval, int confirm, int web) {
  const std::string crlf = "\r\n";
  return vb::ToCP932("\"自動保存のためのIniファイル\"" + crlf + crlf + "\"[自動保存　する＝１、しない＝０]\"" +
                     crlf + std::to_string(on) + crlf + crlf + "\"[自動保存の間隔（分）]\"" + crlf +
                     std::to_string(interval) + crlf + "\"[確認メッセージを表示する＝１、しない＝０]\"" + crlf +
                     std::to_string(confirm) + crlf + "\"[Webページ参照]\"" + crlf + std::to_string(web) + crlf);
}

TEST_F(AutosaveTest, WithoutASettingsFileAutosaveIsOffAndShutDownWritesTheDefaults) {
  w.AutoSaveOn = 1;
  w.AutoSaveInterval = 3;
  w.IniFileRead();
  EXPECT_EQ(w.AutoSaveOn, 0);
  EXPECT_EQ(w.AutoSaveInterval, 10);
  EXPECT_EQ(w.AutoSaveConfirm, 1);
  EXPECT_EQ(w.WebReference, 1);
  EXPECT_FALSE(w.Timer1Enabled);
  w.IniFileWrite();
  EXPECT_EQ(frmMainMenuCore::IniFilePath(), sys::GetAppPath() + "Korvelwin.ini");
  EXPECT_EQ(ReadAll(frmMainMenuCore::IniFilePath()), IniBytes(0, 10, 1, 1));
}

TEST_F(AutosaveTest, SettingsFileReadsItsLinesAndToleratesOldAndDamagedFiles) {
  WriteAll(frmMainMenuCore::IniFilePath(), IniBytes(1, 3, 0, 0));
  w.IniFileRead();
  EXPECT_EQ(w.AutoSaveOn, 1);
  EXPECT_EQ(w.AutoSaveInterval, 3);
  EXPECT_EQ(w.AutoSaveConfirm, 0);
  EXPECT_EQ(w.WebReference, 0);
  EXPECT_TRUE(w.Timer1Enabled);

  // An older file without lines 10 and 11.
  std::string old = IniBytes(1, 5, 1, 0);
  old = old.substr(0, old.find(vb::ToCP932("\"[Web")));
  WriteAll(frmMainMenuCore::IniFilePath(), old);
  w.WebReference = 0;
  w.IniFileRead();
  EXPECT_EQ(w.AutoSaveInterval, 5);
  EXPECT_EQ(w.WebReference, 1);

  // A value that is no number keeps what was there.
  std::string bad = IniBytes(0, 7, 1, 1);
  bad.replace(bad.find("7\r\n"), 1, "x");
  WriteAll(frmMainMenuCore::IniFilePath(), bad);
  w.IniFileRead();
  EXPECT_EQ(w.AutoSaveInterval, 5);
  EXPECT_EQ(w.AutoSaveOn, 0);
  EXPECT_FALSE(w.Timer1Enabled);
}

TEST_F(AutosaveTest, TheSettingsMenuTakesTheDialogsValues) {
  w.AutosaveSettingsDialog = [](int16_t& i, int16_t& on, int16_t& c) {
    i = 2;
    on = 1;
    c = 0;
    return true;
  };
  w.Timer1Enabled = false;
  w.mnuFileAutosave_Click();
  EXPECT_EQ(w.AutoSaveInterval, 2);
  EXPECT_TRUE(w.Timer1Enabled);
  w.AutosaveSettingsDialog = [](int16_t& i, int16_t& on, int16_t&) {
    i = 9;
    on = 0;
    return false;  // cancelled
  };
  w.mnuFileAutosave_Click();
  EXPECT_EQ(w.AutoSaveInterval, 2);
}

TEST_F(AutosaveTest, EveryMinuteWithoutConfirmationTheProjectIsWrittenWithoutAnyWindow) {
  FillEveryBlock(1);
  w.AutoSaveOn = 1;
  w.AutoSaveInterval = 1;
  w.AutoSaveConfirm = 0;
  ASSERT_EQ(w.SaveWithDialog("", path, false, true), 0);  // saved once by the user
  ASSERT_EQ(writes, 1);
  ASSERT_EQ(dialogs, 1);
  msgbox::Recorder rec;
  const auto t0 = frmMainMenuCore::Clock::time_point{} + 1h;
  w.TickTimer1(t0);
  w.TickTimer1(t0 + 59s);
  EXPECT_EQ(writes, 1);
  w.TickTimer1(t0 + 60s);
  EXPECT_EQ(writes, 2);
  w.TickTimer1(t0 + 120s);
  EXPECT_EQ(writes, 3);
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(rec.Boxes().empty());
  EXPECT_EQ(w.AutoSaveCount, 0);
  // What the project holds is what is written.
  ProjectSnapshot expected = ProjectSnapshot::Take();
  ResetAll();
  frmMainMenuCore r;
  ASSERT_TRUE(r.Load_AncFile(path));
  EXPECT_TRUE(CurrentEquals(expected));
  // Off: the timer does nothing.
  w.Timer1Enabled = false;
  w.TickTimer1(t0 + 600s);
  EXPECT_EQ(writes, 3);
}

// A save as that failed leaves no name behind for autosave: the next
// autosave writes the project's own file, not the other file the user had
// chosen (here another project, which stays as it was).
TEST_F(AutosaveTest, AfterAFailedSaveAsAutosaveWritesTheProjectsOwnFile) {
  FillEveryBlock(1);
  w.AutoSaveOn = 1;
  w.AutoSaveInterval = 1;
  w.AutoSaveConfirm = 0;
  ASSERT_EQ(w.SaveWithDialog("", path, false, true), 0);
  const std::string other = PathIn("other.kw18");
  WriteAll(other, "another project");
  bool fail = true;
  w.WriteBlockHook = [&](int b, uint64_t) {
    writes += b == 47;
    if (fail && b == 20) throw vb::VbError(vb::errDeviceIO, "BinFile", "デバイス I/O エラーです。");
  };
  w.FileDialog = [&](FileDialogRequest& r) {
    ++dialogs;
    r.fileName = other;
    return true;
  };
  msgbox::Recorder rec;
  w.mnuFileX_Click(5);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(w.CurrentFilePath, path);
  fail = false;
  ProjectState s = ProjectState::Current();
  s.p.MainAncInf.strNote = "自動保存後";
  w.Timer1_Timer();
  EXPECT_EQ(dialogs, 2);  // no dialog for the autosave
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(ReadAll(other) == "another project");
  EXPECT_EQ(w.CurrentFilePath, path);
  ResetAll();
  frmMainMenuCore r;
  ASSERT_TRUE(r.Load_AncFile(path));
  EXPECT_EQ(ProjectState::Current().p.MainAncInf.strNote, "自動保存後");
}

TEST_F(AutosaveTest, ConfirmationNoSkipsTheSaveAndRestartsTheCount) {
  w.AutoSaveOn = 1;
  w.AutoSaveInterval = 2;
  w.AutoSaveConfirm = 1;
  msgbox::Recorder rec;
  rec.Answer(msgbox::vbNo);
  w.Timer1_Timer();
  EXPECT_EQ(w.AutoSaveCount, 1);
  EXPECT_TRUE(rec.Boxes().empty());
  w.Timer1_Timer();
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "ファイルを保存しますか？");
  EXPECT_EQ(rec.Boxes()[0].title, "自動保存");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbYesNo | msgbox::vbInformation);
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(w.AutoSaveCount, 0);
  // Yes with confirmation on shows the Save dialog.
  rec.Answer(msgbox::vbYes);
  w.Timer1_Timer();
  w.Timer1_Timer();
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(w.Caption, "KORVEL - [auto.kw18]");
}

TEST_F(AutosaveTest, ASaveAtMinute7RestartsTheCount) {
  w.AutoSaveOn = 1;
  w.AutoSaveInterval = 10;
  w.AutoSaveConfirm = 0;
  std::string p = path;
  ASSERT_EQ(w.SaveWithDialog("", p, false, true), 0);
  for (int i = 0; i < 7; ++i) w.Timer1_Timer();
  w.mnuFileX_Click(4);
  EXPECT_EQ(writes, 2);
  for (int i = 0; i < 9; ++i) w.Timer1_Timer();
  EXPECT_EQ(writes, 2);
  w.Timer1_Timer();
  EXPECT_EQ(writes, 3);
  // An interval lowered below the count triggers at the next minute.
  for (int i = 0; i < 5; ++i) w.Timer1_Timer();
  w.AutoSaveInterval = 2;
  w.Timer1_Timer();
  EXPECT_EQ(writes, 4);
  EXPECT_EQ(w.AutoSaveCount, 0);
}

// Bounded fuzzing of the autosave settings file: a damaged copy is read in
// a child within a time limit; every value read is one the settings dialog
// can give (interval 1 to 60 minutes, the switches 0 or 1), else the one
// there before, the timer runs exactly when autosave is on, and reading
// leaves the file as it was.
TEST_F(AutosaveTest, DamagedSettingsFilesGiveValuesTheDialogCanGive) {
  std::string huge = IniBytes(1, 30, 0, 0);
  huge.insert(huge.find("30\r\n"), 3 << 20, '1');  // a 3 MB number
  const std::vector<std::string> seeds = {IniBytes(1, 3, 0, 0), IniBytes(0, 60, 1, 1), IniBytes(1, 1, 1, 0),
                                          IniBytes(7, 0, -1, 2), huge};
  int read = 0;
  // The file as bytes left it (none for a folder in its place).
  auto check = [&](const std::string* bytes, std::string& note) {
        frmMainMenuCore r;
        r.AutoSaveOn = 0;
        r.AutoSaveInterval = 10;
        r.AutoSaveConfirm = 1;
        r.WebReference = 1;
        r.Timer1Enabled = true;
        r.IniFileRead();
        const auto bit = [](int16_t v) { return v == 0 || v == 1; };
        if (r.AutoSaveInterval < 1 || r.AutoSaveInterval > 60 || !bit(r.AutoSaveOn) || !bit(r.AutoSaveConfirm) ||
            !bit(r.WebReference)) {
          note = "read on " + std::to_string(r.AutoSaveOn) + ", interval " + std::to_string(r.AutoSaveInterval) +
                 ", confirm " + std::to_string(r.AutoSaveConfirm) + ", web " + std::to_string(r.WebReference);
          return 1;
        }
        if (r.Timer1Enabled != (r.AutoSaveOn == 1)) {
          note = "timer " + std::string(r.Timer1Enabled ? "on" : "off") + " with autosave " +
                 std::to_string(r.AutoSaveOn);
          return 2;
        }
        if (bytes ? ReadAll(frmMainMenuCore::IniFilePath()) != *bytes
                  : !std::filesystem::is_directory(frmMainMenuCore::IniFilePath())) {
          note = "the file was rewritten";
          return 3;
        }
        note = "read";
        return 0;
  };
  const std::vector<std::string> failing = testsupport::FuzzReader(
      seeds, 400, 10, 0x4b77,
      [&](const std::string& bytes, std::string& note) {
        WriteAll(frmMainMenuCore::IniFilePath(), bytes);
        return check(&bytes, note);
      },
      true, &read);
  for (const std::string& f : failing) ADD_FAILURE() << f;
  EXPECT_GT(read, 0);
  // Damaged as real files are (empty, cut, a flipped byte, a huge number,
  // saved as UTF-16, a folder in its place): the same.
  const auto everyday = testsupport::CheckEverydayDamage(seeds[1], 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(frmMainMenuCore::IniFilePath(), d);
    return check(d.kind == testsupport::DamageKind::Folder ? nullptr : &d.bytes, note);
  });
  for (const std::string& f : everyday) ADD_FAILURE() << f;
  std::filesystem::remove_all(frmMainMenuCore::IniFilePath());
}

}  // namespace
