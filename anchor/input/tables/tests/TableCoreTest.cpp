// The design-value dialogs without windows: edits of the working copies,
// their checks, and what OK leaves in the files, in the live tables and in
// the calculation's copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/input/tables/BondStressCore.h"
#include "anchor/input/tables/GroutPickCore.h"
#include "anchor/input/tables/LimitCore.h"
#include "anchor/input/tables/SpacingCore.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/system/system.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using namespace tablecore;

namespace {

struct TableCoreTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  std::vector<std::string> shown;  // "title|text" of every message box
  msgbox::Handler before;

  void SetUp() override {
    before = msgbox::SetHandler([this](const std::string& text, int, const std::string& title) {
      shown.push_back(title + "|" + text);
      return msgbox::vbOK;
    });
    morlak::DataInit();
    Load();
  }
  void TearDown() override { msgbox::SetHandler(before); }

  // A fresh load of the store from the program folder.
  void Load() {
    basAncIni::DataInit();
    const std::string app = sys::GetAppPath();
    basAncIni::g.MainEXEPath = app;
    basAncIni::g.DataPath = app + "KorvelData\\";
    ASSERT_TRUE(basAncIni::LoadAllIni());
  }
  fs::path Data() const { return folder.Path() / "KorvelData"; }
};

// Each dialog's edit goes to its file and its live table; a fresh load and a
// new dialog show it; tables the calculation reads change at once.
TEST_F(TableCoreTest, EditsReachFileLiveTableAndCalculation) {
  struct Case {
    const char* dialog;
    std::function<bool()> edit;   // edits and presses OK
    std::function<bool()> check;  // the edit is in the live tables
  };
  const std::vector<Case> cases = {
      {"cdlgS33",
       [] {
         cdlgS33Core c(kEdit, basAncIni::g.usrSK3, 0);
         return c.ChangeCell(4, 1, "1.8") && c.ChangeCell(6, 3, "2.34") && c.OkEdit();
       },
       [] { return basAncIni::g.usrSK3.sngVal[0] == 1.8f && basAncIni::g.usrSK3.sngVal[3] == 2.3f; }},
      {"cdlgS35",
       [] {
         cdlgS35Core c(basAncIni::g.usrSK5);
         std::string shown;
         return c.ChangeCell(5, 4, "0.7") && c.LeaveBox(1, 0, "0.656", &shown) && shown == "0.66" && c.Ok();
       },
       [] {
         const auto& k = basAncIni::g.usrSK5.usrKijun;
         // JGS permanent normal on Tys, AIJ at lock-off on Tus; the calculation's copy too.
         return k[0].sngKeisu[1][1] == 0.7f && k[1].sngKeisu[0][2] == 0.66f &&
                morlak::g.tables.sngKeisu[0][1][1] == 0.7f && morlak::g.tables.sngKeisu[1][0][2] == 0.66f;
       }},
      {"cdlgS31",
       [] {
         cdlgS31Core c(kEdit, 1, basAncIni::g.usrSK1, 0);
         c.ChangeCell(6, 2, "2.6");  // hard rock, upper, SI
         return c.OkEdit();
       },
       [] { return basAncIni::g.usrSK1.sngTau[1][0][1] == 2.6f && basAncIni::g.usrSK1.sngTau[1][0][0] == 25.f; }},
      {"cdlgS30",
       [] {
         cdlgS30Core c(kEdit, 1, 0);
         c.ChangeCell(spr2, 3, 2, "1.25");       // AIJ short-term only
         c.ChangeCell(SprdEHDHP, 3, 2, "1.4");  // EHD-HP strength 30
         c.ChangeCell(spr6, 3, 3, "0.8");       // SHS rock, polyethylene sheath
         return c.OkEdit();
       },
       [] {
         const auto& g = basAncIni::g;
         return g.usrSK02.sngTaub[1][1] == 1.25f && g.usrSK10.sngTaub[1] == 1.4f && g.usrSK06.sngTaub[1][1][1] == 0.8f;
       }},
      {"frmSSLSigmaca",
       [] {
         frmSSLSigmacaCore c(kEdit, 0);
         c.ChangeCell(4, 3, "6.1");  // QSA strength 24
         c.SetMethod(1);
         c.ChangeCell(2, 3, "4.5");  // SSL first grade
         c.ChangeCell(2, 2, "9");    // τb is not edited here
         return c.OkEdit();
       },
       [] {
         const auto& g = basAncIni::g;
         return g.usrSK09.sngSigmaca[2] == 6.1f && g.usrSK03.sngSigmaca[1][0] == 4.5f && g.usrSK03.sngTaub[1][0] != 9.f;
       }},
      {"cdlgM1",
       [] {
         LimitCore c(0);
         std::string s;
         return c.LeaveBox(1, true, "60", &s) && s == "60.0" && c.Ok({{{"5", "45"}, {"5", "60"}}});
       },
       [] { return basAncIni::g.usrM0.sngVal[3] == 60.f && clsAnchor().AncLimitGet().pusrM0.usrVal[1].sngUpp == 60.f; }},
      {"cdlgM2",
       [] {
         LimitCore c(1);
         c.SetOption(0);
         return c.Ok({});
       },
       [] { return basAncIni::g.usrM1 == 0 && clsAnchor().AncLimitGet().pusrM1.intRe == 0; }},
      {"cdlgM3",
       [] {
         LimitCore c(2);
         std::string s;
         c.SetOption(0);
         return c.LeaveBox(0, true, "12.34", &s) && s == "12.3" && c.Ok({{{"3", "12.3"}, {}}});
       },
       [] {
         const AncLimit l = clsAnchor().AncLimitGet();
         return basAncIni::g.usrM2.sngUpp == 12.3f && l.pusrM2.sngUpp == 12.3f && l.pusrM2.intReCal == 0;
       }},
      {"cdlgM4",
       [] {
         LimitCore c(3);
         std::string s;
         return c.LeaveBox(0, false, "5", &s) && c.Ok({{{"5", "30"}, {}}});
       },
       [] { return basAncIni::g.usrM3.sngLow == 5.f && clsAnchor().AncLimitGet().pusrM3.sngLow == 5.f; }},
  };
  morlak::g.tables = morlak::TablesFromAncIni();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    ASSERT_TRUE(c.edit());
    EXPECT_TRUE(c.check()) << "after OK";
    Load();
    EXPECT_TRUE(c.check()) << "after a fresh load";
  }
  EXPECT_TRUE(shown.empty()) << shown.front();
}

TEST_F(TableCoreTest, EntriesAreCheckedRoundedAndUndone) {
  // Safety factors: 1.0 to 9.9 with one decimal; an emptied cell is 0.
  cdlgS33Core s33(kEdit, basAncIni::g.usrSK3, 0);
  EXPECT_FALSE(s33.ChangeCell(4, 2, ""));
  EXPECT_FALSE(s33.ChangeCell(4, 2, "0.9"));
  EXPECT_EQ(s33.CellValue(4, 2), 2.5f);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("入力エラー|", 0), 0u);
  // Allowable tensile rates: exactly 0.01 and 1.0 pass, 0 and 1.01 do not.
  cdlgS35Core s35(basAncIni::g.usrSK5);
  EXPECT_TRUE(s35.ChangeCell(3, 3, "1.0"));
  EXPECT_TRUE(s35.ChangeCell(3, 3, "0.01"));
  EXPECT_FALSE(s35.ChangeCell(3, 3, "0"));
  EXPECT_FALSE(s35.ChangeCell(3, 3, "1.01"));
  EXPECT_EQ(s35.CellValue(3, 3), 0.01f);
  std::string text;
  EXPECT_FALSE(s35.LeaveBox(0, 1, "1.5", &text));
  EXPECT_EQ(text, "0.90");  // the previous rate comes back
  EXPECT_TRUE(s35.LeaveBox(0, 1, "", &text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(s35.Work().usrKijun[1].sngKeisu[1][1], 0.f);
  // Inclination limits 0 to 90, lengths 0.1 to 99.9.
  LimitCore m1(0), m3(2);
  EXPECT_FALSE(m1.LeaveBox(0, true, "95", &text));
  EXPECT_EQ(text, "45.0");
  EXPECT_FALSE(m3.LeaveBox(0, true, "100", &text));
  EXPECT_EQ(text, "10.0");
}

TEST_F(TableCoreTest, LowerAboveUpperIsRefusedAtOkWithTheGroupsMessage) {
  shown.clear();
  cdlgS33Core s33(kEdit, basAncIni::g.usrSK3, 0);
  ASSERT_TRUE(s33.ChangeCell(4, 3, "2.0"));
  EXPECT_TRUE(s33.ChangeCell(6, 3, "2.0"));  // equal passes
  ASSERT_TRUE(s33.ChangeCell(6, 3, "1.9"));
  EXPECT_FALSE(s33.OkEdit());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "入力エラー|永久アンカー(地震時)の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
  EXPECT_EQ(basAncIni::g.usrSK3.sngVal[3], 2.f);  // nothing written

  // Skin friction: a wrong rock row and a wrong gravel row: rock first.
  shown.clear();
  cdlgS31Core s31(kEdit, 1, basAncIni::g.usrSK1, 0);
  s31.ChangeCell(4, 3, "9");   // soft rock lower above its upper 1.5
  s31.ChangeCell(4, 6, "0.3");  // gravel N1 lower above its upper 0.2
  EXPECT_FALSE(s31.OkEdit());
  s31.ChangeCell(4, 3, "1");
  EXPECT_FALSE(s31.OkEdit());
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "入力エラー|岩盤の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
  EXPECT_EQ(shown[1], "入力エラー|砂礫の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");

  // Limits: the box texts as they stand; an empty upper value is 0.
  shown.clear();
  LimitCore m1(0);
  EXPECT_FALSE(m1.Ok({{{"5", "45"}, {"10", ""}}}));
  LimitCore m4(3);
  EXPECT_FALSE(m4.Ok({{{"5", "4"}, {}}}));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "入力エラー|アンカー傾角(土留めアンカー工)の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
  EXPECT_EQ(shown[1], "入力エラー|アンカー自由長の制限の指定に誤りがあります。\r下限値≦上限値の値を指定してください。");
}

// A read-only file: the write is refused and said so, the dialog stays
// open, the live table and the file keep their values.
TEST_F(TableCoreTest, ReadOnlyFileKeepsDialogOpenAndTableAsTheFile) {
  const fs::path path = Data() / "SK_3.ini";
  const std::string original = testsupport::ReadAll(path);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int rc = testsupport::RunUnprivileged([&] {
    cdlgS33Core c(kEdit, basAncIni::g.usrSK3, 0);
    c.ChangeCell(4, 1, "3.0");
    int bits = c.OkEdit() ? 0 : 1;
    if (basAncIni::g.usrSK3.sngVal[0] == 1.5f) bits |= 2;
    if (shown.size() == 1 && shown[0].find("アクセスが拒否されました。") != std::string::npos &&
        shown[0].find("SK_3.ini") != std::string::npos)
      bits |= 4;
    return bits;
  });
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  if (rc < 0) GTEST_SKIP() << "cannot run as an ordinary user";
  EXPECT_EQ(rc, 7);
  EXPECT_EQ(testsupport::ReadAll(path), original);
}

// One of the bond stress files cannot be written: the others are written
// and take effect, that one keeps its table, and the dialog stays open.
TEST_F(TableCoreTest, BondTablesWriteWhatTheyCanAndStayOpenOnAFailure) {
  fs::remove(Data() / "SK_02.ini");
  fs::create_directory(Data() / "SK_02.ini");
  cdlgS30Core c(kEdit, 1, 0);
  c.ChangeCell(spr2, 2, 2, "0.5");
  c.ChangeCell(spr3, 4, 2, "1.9");
  const float before = basAncIni::g.usrSK02.sngTaub[1][0];
  EXPECT_FALSE(c.OkEdit());
  EXPECT_EQ(basAncIni::g.usrSK02.sngTaub[1][0], before);
  EXPECT_EQ(basAncIni::g.usrSK03.sngTaub[1][2], 1.9f);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("SK_02.ini"), std::string::npos);
}

TEST_F(TableCoreTest, AssignBoxesRoundAndHandTheValueToTheCase) {
  typANCINF a{};
  // Safety factor: 2.56 keeps 2.6; 0.5 and 10 are refused; an empty box stores 0.
  cdlgS33Core s33(kAssign, basAncIni::g.usrSK3, 0);
  std::string text;
  EXPECT_TRUE(s33.box.Leave("2.56", &text));
  EXPECT_EQ(text, "2.6");
  EXPECT_FALSE(s33.box.Leave("0.5", &text));
  EXPECT_EQ(text, "2.6");
  EXPECT_FALSE(s33.box.Leave("10", &text));
  EXPECT_EQ(s33.Pick(" 1.5"), "1.5");
  std::string settings;
  s33.OkAssign("", a, &settings);
  EXPECT_EQ(a.usrCond[0].sngDSafetyFac, 0.f);
  EXPECT_EQ(settings, " 0.0 ");
  // Skin friction in gravity units: the clicked cell's value in kgf/cm2.
  cdlgS31Core grav(kAssign, 0, basAncIni::g.usrSK1, 0);
  EXPECT_EQ(grav.Pick(4, 2), "15.0 ");  // hard rock, lower: 15 kgf/cm2
  EXPECT_EQ(grav.Pick(3, 2), "15.0 ");  // the row label leaves the box as it was
  cdlgS31Core si(kAssign, 1, basAncIni::g.usrSK1, 0.35f);
  EXPECT_EQ(si.box.Shown(si.box.sngValue), " 0.35");
  si.OkAssign("0.35", a, &settings);
  EXPECT_EQ(a.usrCond[1].sngResFri, 0.35f);
  EXPECT_EQ(settings, "0.35");
  // τb of a tendon row: 1.234 keeps 1.23; 0.005 and 10 are refused.
  cdlgS30Core s30(kAssign, 1, 0);
  EXPECT_EQ(s30.Pick("1.234"), "1.23");
  EXPECT_FALSE(s30.box.Leave("0.005", &text));
  EXPECT_FALSE(s30.box.Leave("10", &text));
  // In gravity units the sheets show kgf/cm2 and the box takes them as the
  // tendon list does (0.1 to 99.9, one decimal): a picked 12.00 is assigned.
  cdlgS30Core g30(kAssign, 0, 8.0f);
  EXPECT_EQ(g30.box.Shown(g30.box.sngValue), "8.0 ");
  EXPECT_EQ(g30.Pick("12.00"), "12.0 ");
  EXPECT_TRUE(g30.box.Leave("12.0 ", &text));
  EXPECT_EQ(g30.box.sngValue, 12.0f);
  EXPECT_TRUE(g30.box.Leave("13.54", &text));
  EXPECT_EQ(text, "13.5 ");
  EXPECT_FALSE(g30.box.Leave("0.05", &text));
  EXPECT_FALSE(g30.box.Leave("100", &text));
  EXPECT_EQ(text, "13.5");
  // The RSI, KP and EHD-HP sheets hold N/mm2 in both systems; a gravitational
  // row takes kgf/cm2, the unit its design reads: EHD 1.20 x 100 / 9.80665 =
  // 12.24 -> 12.2, 1.35 -> 13.77 -> 13.8, RSI and KP 1.0 -> 10.20 -> 10.2.
  // Taken as 1.2 kgf/cm2 the bond came out ten times long (no tendon fitted).
  const struct {
    BondGrid grid;
    const char *cell, *grav, *si;
  } sheets[] = {
      {SprdEHDHP, "1.20", "12.2 ", "1.20"}, {SprdEHDHP, "1.35", "13.8 ", "1.35"},
      {spr7, "1.00", "10.2 ", "1.00"},      {spr8, "1.00", "10.2 ", "1.00"},
      {spr0, "12.00", "12.0 ", "12.00"},
  };
  for (const auto& c : sheets) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(g30.Pick(c.grid, c.cell), c.grav);
    EXPECT_EQ(s30.Pick(c.grid, c.cell), c.si);
  }
  EXPECT_TRUE(g30.box.Leave(g30.Pick(SprdEHDHP, "1.20"), &text));
  EXPECT_EQ(g30.box.sngValue, 12.2f);
  EXPECT_EQ(SheetOfTableKind(5), 0);
  EXPECT_EQ(SheetOfTableKind(12), 8);
}

TEST_F(TableCoreTest, InjectionPipeTableIsRecreatedAndEntriesSilentlyChecked) {
  fs::remove(Data() / "RSI_Tta.ini");
  shown.clear();
  DlgRSITauTaCore c;
  EXPECT_EQ(c.Table(1), 0.5f);
  EXPECT_EQ(c.Table(2), 0.75f);
  EXPECT_TRUE(fs::exists(Data() / "RSI_Tta.ini"));
  EXPECT_EQ(c.Enter("1.5"), "");
  EXPECT_EQ(c.Enter("0.333"), "0.33");
  float v = 0;
  int16_t flag = 0;
  c.Ok("0.33", &v, &flag);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(v, 0.33f);
  c.Ok("", &v, &flag);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(shown.empty());
}

}  // namespace

namespace {

// The spacing of the load-bearing bodies: each box checked and rounded as it
// is left, the pair checked on OK and written to the method's own file.
TEST_F(TableCoreTest, BodySpacingIsCheckedPerBoxAndAsAPair) {
  struct Entry {
    int box;  // 0 minimum, 1 maximum
    const char* typed;
    bool accepted;
    const char* shown;
  };
  const Entry entries[] = {
      {0, "0.05", false, "1.0"},  // the old minimum comes back
      {1, "10", true, "10.0"},   {0, "1.5", true, " 1.5"}, {0, "2.26", true, " 2.3"},
      {0, "2.24", true, " 2.2"}, {0, "", true, " 0.0"},    {0, "abc", false, "0.0"},
  };
  SpacingCore ktb(6);
  EXPECT_EQ(ktb.Title(), "KTB永久アンカー設定");
  EXPECT_EQ(ktb.BoxText(0), " 1.0");
  EXPECT_EQ(ktb.BoxText(1), " 2.0");
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.typed);
    std::string shownText;
    EXPECT_EQ(ktb.Leave(e.box, e.typed, &shownText), e.accepted);
    EXPECT_EQ(shownText, e.shown);
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "入力エラー|耐荷体最小間隔に範囲外の数値が入力されました。\r入力範囲：0.1 ～ 5.0");
  EXPECT_EQ(shown[1], "入力エラー|耐荷体最小間隔に数値以外の文字が入力されました。\r数値を入力してください。");

  // Minimum 5.0 and maximum 1.0 pass their boxes; OK refuses the pair.
  SpacingCore smc(9);
  EXPECT_EQ(smc.Title(), "SuperMCアンカー設定");
  const std::string file = testsupport::ReadAll(Data() / "SUPERMC.ini");
  ASSERT_TRUE(smc.Leave(0, "5.0", nullptr));
  ASSERT_TRUE(smc.Leave(1, "1.0", nullptr));
  EXPECT_FALSE(smc.Ok());
  EXPECT_EQ(shown.back(), "入力エラー|耐荷体間隔の指定に誤りがあります。\r最小間隔≦最大間隔の値を指定してください。");
  EXPECT_EQ(testsupport::ReadAll(Data() / "SUPERMC.ini"), file);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSUPERMC.sngMin, 1.5f);
  // Equal values are accepted, written and read back; KTB is untouched.
  ASSERT_TRUE(smc.Leave(1, "5", nullptr));
  EXPECT_TRUE(smc.Ok());
  Load();
  EXPECT_FLOAT_EQ(basAncIni::g.usrSUPERMC.sngMin, 5.0f);
  EXPECT_FLOAT_EQ(basAncIni::g.usrSUPERMC.sngMax, 5.0f);
  EXPECT_FLOAT_EQ(basAncIni::g.usrKTB.sngMin, 1.0f);
}

}  // namespace
