#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupSettings.h"
#include "MainEXE/shell/startup/StartupMode.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
using namespace shellsettings;
using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataInit();
    for (const char* f : {"PrintSet.ini", "KorvelColor.ini", "AncSystem.ini"})
      fs::remove(prog_.Path() / f);
  }
  void TearDown() override { DataInit(); }
  // A settings file as the system writes it: CP932, CRLF.
  void Write(const char* name, const std::string& utf8) {
    WriteAll(prog_.Path() / name, vb::ToCP932(utf8));
  }
  std::string Read(const char* name) { return ReadAll(prog_.Path() / name); }
  testsupport::TestProgramFolder prog_;
};

TEST_F(SettingsTest, StartValuesAreZero) {
  const SettingsState& s = Settings();
  EXPECT_FALSE(s.PrintPageNo);
  for (int32_t c : s.DoshitsuColor) EXPECT_EQ(c, 0);
  EXPECT_EQ(s.FormWindowState, 0);
  EXPECT_EQ(s.FormHeight, 0);
  EXPECT_EQ(s.FormWidth, 0);
  EXPECT_EQ(s.FormKekkaHeight, 0);
}

TEST_F(SettingsTest, MissingPrintSetGivesPageNumbersAndIsWritten) {
  ReadPrintSetIni();
  EXPECT_TRUE(Settings().PrintPageNo);
  EXPECT_EQ(Read("PrintSet.ini"), "[PrintSet]\r\nPageNo=True\r\n");
}

TEST_F(SettingsTest, PrintSetFalseAndDamagedValue) {
  Write("PrintSet.ini", "[PrintSet]\r\nPageNo=False\r\n");
  Settings().PrintPageNo = true;
  ReadPrintSetIni();
  EXPECT_FALSE(Settings().PrintPageNo);

  Write("PrintSet.ini", "[PrintSet]\r\nPageNo=はい\r\n");
  ReadPrintSetIni();
  EXPECT_FALSE(Settings().PrintPageNo);
  Settings().PrintPageNo = true;
  ReadPrintSetIni();
  EXPECT_TRUE(Settings().PrintPageNo);

  Write("PrintSet.ini", "[PrintSet]\r\n");
  ReadPrintSetIni();
  EXPECT_TRUE(Settings().PrintPageNo);
}

TEST_F(SettingsTest, PageNumberFlagGoesToBothComponentsInOrder) {
  std::string calls;
  SetPageNoReceivers({[&](bool f) { calls += f ? "A1" : "A0"; },
                      [&](bool f) { calls += f ? "H1" : "H0"; }});
  bool flag = false;
  SetPrintPageNo(flag);
  EXPECT_EQ(calls, "A0H0");
}

TEST_F(SettingsTest, MissingColorFileGivesTheDefaultsAndIsWritten) {
  ReadColorIni();
  // red + 256 green + 65536 blue of the delivered colours.
  const int rgb[11][3] = {{255, 255, 255}, {200, 200, 200}, {250, 250, 150}, {220, 240, 160},
                          {170, 230, 230}, {192, 255, 192}, {170, 210, 240}, {200, 170, 210},
                          {250, 200, 210}, {255, 255, 210}, {210, 190, 140}};
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(Settings().DoshitsuColor[i], rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2]) << i;
  std::string expected = "[ANC_Color]\r\n";
  for (int i = 0; i < 11; ++i)
    expected += "Color" + std::to_string(i) + "=" +
                std::to_string(rgb[i][0] + 256 * rgb[i][1] + 65536 * rgb[i][2]) + "\r\n";
  EXPECT_EQ(Read("KorvelColor.ini"), expected);
}

TEST_F(SettingsTest, ColorRoundTripAndDamagedEntries) {
  for (int i = 0; i < 11; ++i) Settings().DoshitsuColor[i] = 1000 * i + 7;
  WriteColorIni();
  DataInit();
  ReadColorIni();
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Settings().DoshitsuColor[i], 1000 * i + 7);

  // A key missing, a text, a value beyond the Long range: those stay.
  Write("KorvelColor.ini",
        "[ANC_Color]\r\nColor0=255\r\nColor1=赤\r\nColor2=99999999999\r\nColor4=\r\n"
        "color5=65280\r\n");
  for (int i = 0; i < 11; ++i) Settings().DoshitsuColor[i] = -1;
  ReadColorIni();
  EXPECT_EQ(Settings().DoshitsuColor[0], 255);
  EXPECT_EQ(Settings().DoshitsuColor[1], -1);
  EXPECT_EQ(Settings().DoshitsuColor[2], -1);
  EXPECT_EQ(Settings().DoshitsuColor[3], -1);
  EXPECT_EQ(Settings().DoshitsuColor[4], -1);
  EXPECT_EQ(Settings().DoshitsuColor[5], 65280);  // key names ignore case
  EXPECT_EQ(Settings().DoshitsuColor[10], -1);
}

TEST_F(SettingsTest, MissingSystemFileGivesSizesAndWritesNothing) {
  Settings().FormKekkaHeight = 4321;
  ReadSystemIni();
  EXPECT_EQ(Settings().FormWindowState, 2);
  EXPECT_EQ(Settings().FormHeight, 8895);
  EXPECT_EQ(Settings().FormWidth, 12630);
  EXPECT_EQ(Settings().FormKekkaHeight, 4321);
  EXPECT_FALSE(fs::exists(prog_.Path() / "AncSystem.ini"));
}

TEST_F(SettingsTest, SystemFileRoundTripAndDamagedValue) {
  Settings().FormWindowState = 0;
  Settings().FormHeight = 7000;
  Settings().FormWidth = 11000;
  Settings().FormKekkaHeight = 6500;
  WriteSystemIni();
  EXPECT_EQ(Read("AncSystem.ini"),
            "[FormSize]\r\nWindowState=0\r\nHeight=7000\r\nWidth=11000\r\n"
            "[FormSizeKekka]\r\nHeight=6500\r\n");
  DataInit();
  ReadSystemIni();
  EXPECT_EQ(Settings().FormWindowState, 0);
  EXPECT_EQ(Settings().FormHeight, 7000);
  EXPECT_EQ(Settings().FormWidth, 11000);
  EXPECT_EQ(Settings().FormKekkaHeight, 6500);

  Write("AncSystem.ini", "[FormSize]\r\nWindowState=1\r\nHeight=abc\r\nWidth=9000.5\r\n");
  ReadSystemIni();
  EXPECT_EQ(Settings().FormWindowState, 1);
  EXPECT_EQ(Settings().FormHeight, 7000);
  EXPECT_EQ(Settings().FormWidth, 9000);  // rounded half to even
  EXPECT_EQ(Settings().FormKekkaHeight, 6500);
}

TEST_F(SettingsTest, StartupReadsEverySettingOutsideDdeMode) {
  std::string calls;
  SetPageNoReceivers({[&](bool f) { calls += f ? " anchor:True" : " anchor:False"; },
                      [&](bool f) { calls += f ? " reaction:True" : " reaction:False"; }});
  typVersionInfo v;
  EXPECT_FALSE(mdlMain::ReadStartupSettings(mdlMain::kRunDde, v, [&] { calls += " ini"; }));
  EXPECT_EQ(calls, "");
  EXPECT_TRUE(v.strSystemVersion.empty());
  EXPECT_FALSE(fs::exists(prog_.Path() / "PrintSet.ini"));
  EXPECT_FALSE(fs::exists(prog_.Path() / "KorvelColor.ini"));

  EXPECT_TRUE(mdlMain::ReadStartupSettings(mdlMain::kRunZemra5, v, [&] {
    calls += " ini";
    // The autosave settings come first: nothing else is read yet.
    EXPECT_EQ(Settings().DoshitsuColor[0], 0);
  }));
  EXPECT_EQ(calls, " ini anchor:True reaction:True");
  EXPECT_EQ(Settings().DoshitsuColor[0], 16777215);
  EXPECT_EQ(Settings().FormWidth, 12630);
  EXPECT_FALSE(v.strSystemVersion.empty());
  EXPECT_TRUE(fs::exists(prog_.Path() / "PrintSet.ini"));
}

TEST_F(SettingsTest, UnwritableFileIsIgnored) {
  // A folder in the file's place: the write fails, nothing is raised.
  fs::create_directory(prog_.Path() / "PrintSet.ini");
  Settings().PrintPageNo = true;
  EXPECT_NO_THROW(WritePrintSetIni());
  fs::create_directory(prog_.Path() / "KorvelColor.ini");
  EXPECT_NO_THROW(ReadColorIni());
}

}  // namespace
