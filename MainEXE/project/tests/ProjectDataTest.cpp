/*
 * Checks which parts of the program's state the two new-project routines reset and which they
 * leave alone. The state lives in mdlMain, layoutcond and terrain and is shared by the tests, so
 * the fixture reinitialises it before and after each one. Dirty() first fills it with values
 * unlike the defaults, so a field that was skipped can be told from one that was reset.
 * InitProjectObjects and InitProjectData are tested apart and then together from a fresh start.
 */
#include <gtest/gtest.h>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/RecordIO.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/terrain/TerrainData.h"
#include "anchor/calc/AncDefaults.h"

namespace {

struct NewProjectTest : ::testing::Test {
  void SetUp() override {
    mdlMain::DataInit();
    layoutcond::DataInit();
    terrain::DataInit();
    // Without a source for the standard frame list, InitProjectData leaves the project's frame
    // list empty, which one of the tests relies on.
    mdlMain::SetGenbaFrameListSource(nullptr);
  }
  // The dirt a new project keeps on purpose (the slope ranges' layout
  // options, the angle flag) must not reach the next test of the program.
  void TearDown() override {
    mdlMain::DataInit();
    layoutcond::DataInit();
    terrain::DataInit();
    mdlMain::SetGenbaFrameListSource(nullptr);
  }

  // A project that has been worked on: data everywhere.
  void Dirty() {
    // These are references into the shared state, so the assignments below change what the reset
    // routines will work on.
    auto& p = mdlMain::Project();
    auto& lc = layoutcond::State();
    auto& t = terrain::State();
    p.SelectType = 3;
    p.SelectAncNumType = 4;
    p.ProjectModified = -1;
    p.AutoCalcWindowKept = -1;
    p.CadTitle = "x";
    p.ThicknessList->AddNew();
    p.SuuryouJyouken->LossRitu = 9;
    p.DoshitsuTable.fill(7);
    p.KekkaCount = 4;
    p.AutoKekka.resize(5);
    p.SIUnitFlag = 0;
    p.MainAncInf.bytTensType = 2;
    p.MainAncInf.bytEffPul = 0;
    p.MainAncInf.bytCalType = 0;
    p.AncCalcSuiheiFlag = -1;
    p.AncCalcSuiheiKakudo = 5;
    t.TikeiZahyouCount[0] = 12;
    t.TikeiZahyou[0][3] = {4, 5};
    t.SuberiPointType[2] = 3;
    t.TeityakuPointType[2] = 4;
    // Entry 20 lies well inside the strata tables, so a reset that covered only the first few
    // entries would be noticed.
    t.TisouName[20] = "砂";
    t.TisouColor[20] = 0x123456;
    t.TisouDoshituNo[4] = 8;
    t.TanenkoZahyou = {1, 2, 3};
    t.HyoujiHani.Xmax = 55;
    t.FutuukaList->AddNew();
    t.FutuukaFlag = 1;
    // Fills all 11 ranges, slot 10 included, because InitProjectData treats that last slot
    // differently from slots 0 to 9.
    for (auto& n : lc.NoriHani) {
      n.Point = {3, 9};
      n.HaitiType = 0;
      n.Memo = "m";
      n.MaxAnc = 6;
      n.Jyogai = {1, 2, 3};
      n.AncEndLength = 4;
    }
    lc.NoriHaniWork[5].Point = {1, 2};
    lc.AutoCalcHanH.KasouhariLimit = 1;
    lc.AutoCalcHanHU.KasouhariLimit = 1;
    lc.AutoCalcHanR.KasouhariLimit = 1;
    lc.AutoCalcHanJ.TateLen.Kotei = 2.5;
    lc.AutoCalcHanJ.YokoLen.Kotei = 1.5;
    lc.AutoCalcHanJ.TateAki.Kotei = 0.25;
    lc.AutoCalcHanJ.YokoAki.Kotei = 0.75;
    lc.AutoCalcHanN.SpanNum = 9;
    lc.YoyuutyouHoukou = 1;
    lc.RSIPourCount = 5;
    lc.ToritukekakuLimit = 30;
    lc.IsToritukekakuLimit = -1;
    lc.IsOtherThickness = -1;
    lc.Suiheikaku = 10;
  }
};

TEST_F(NewProjectTest, InitProjectObjects) {
  Dirty();
  // Keeps the pointer from before the reset, so the test can tell a newly made quantity object
  // from the old one refilled in place.
  const auto oldQuantity = mdlMain::Project().SuuryouJyouken;
  mdlMain::InitProjectObjects();
  const auto& p = mdlMain::Project();
  const auto& lc = layoutcond::State();
  const auto& t = terrain::State();
  EXPECT_EQ(p.SelectAncNumType, 1);
  EXPECT_EQ(p.SelectType, 0);
  EXPECT_EQ(lc.RSIInjectionIndex, 1);
  EXPECT_EQ(lc.RSIPourCount, 1);
  for (const auto& n : lc.NoriHani) EXPECT_EQ(n.MaxAnc, -32768);  // all 11 slots
  EXPECT_NE(p.SuuryouJyouken, oldQuantity);
  // The f suffix matters: 2.2f and 2.2 are different values once compared as doubles.
  EXPECT_EQ(p.SuuryouJyouken->LossRitu, 2.2f);
  // Drilling soils: 2,3 -> 1; 4,5,6 -> 2; 7 -> 3; 8 -> 4; 9,10 -> 5; entry 1 untouched.
  const std::array<int16_t, 11> soils{7, 7, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  // Dirty() filled the whole table with 7, so the two leading 7s show that entries 0 and 1 were
  // not written.
  EXPECT_EQ(p.DoshitsuTable, soils);
  EXPECT_EQ(lc.ToritukekakuLimit, -1e308);
  EXPECT_EQ(lc.IsToritukekakuLimit, -1);  // only the angle is reset
  EXPECT_EQ(p.ThicknessList->count(), 0);
  EXPECT_EQ(lc.IsOtherThickness, 0);
  EXPECT_EQ(p.CadTitle, "標準断面図");
  EXPECT_EQ(p.HikakuhyouTitle, "アンカー工法による比較表");
  EXPECT_EQ(t.FutuukaList->count(), 0);
  EXPECT_EQ(t.FutuukaFlag, 0);
  EXPECT_EQ(lc.IsSuiheikaku, 0);
  EXPECT_EQ(lc.Suiheikaku, -1e308);
  // Not touched here.
  EXPECT_EQ(t.TikeiZahyouCount[0], 12);
  // The modified flag still has the value from Dirty(): clearing it is left to InitProjectData.
  EXPECT_EQ(p.ProjectModified, -1);
}

TEST_F(NewProjectTest, InitProjectDataClearsTheCrossSectionAndResetsTheRest) {
  Dirty();
  // InitProjectObjects is not called here, so whatever that routine alone resets still shows the
  // values from Dirty().
  mdlMain::InitProjectData();
  const auto& p = mdlMain::Project();
  const auto& lc = layoutcond::State();
  const auto& t = terrain::State();
  for (const auto& line : t.TikeiZahyou)
    for (const auto& pt : line) ASSERT_TRUE(pt.X == 0 && pt.Y == 0);
  for (int16_t c : t.TikeiZahyouCount) EXPECT_EQ(c, 0);
  EXPECT_EQ(t.SuberiPointType[2], 0);
  EXPECT_EQ(t.TeityakuPointType[2], 4);  // not cleared by the new-project reset
  for (int i = 0; i < kStrata; ++i) {
    EXPECT_EQ(t.TisouDoshituNo[i], 0);
    EXPECT_EQ(t.TisouName[i], "");
    EXPECT_EQ(t.TisouColor[i], 0xFFFFFF);
  }
  for (double v : t.TanenkoZahyou) EXPECT_EQ(v, -1e308);
  EXPECT_TRUE(RecordsEqual(t.HyoujiHani, typHyoujiHani{0, 100, 0, 100, 1, 1, 10, 10, 20, 20}));
  EXPECT_EQ(p.SIUnitFlag, 1);
  EXPECT_EQ(p.MainAncInf.bytTensType, 1);
  EXPECT_EQ(p.MainAncInf.bytEffPul, 1);
  EXPECT_EQ(p.MainAncInf.bytCalType, 1);
  // Slope ranges 0..9 reset; range 10 keeps everything but its points.
  for (int r = 0; r <= 9; ++r) {
    const auto& n = lc.NoriHani[r];
    EXPECT_EQ(n.Point[0], 0);
    EXPECT_EQ(n.HaitiType, 4);
    EXPECT_EQ(n.Memo, "");
    // Dirty() stored {1, 2, 3}: the first two entries go to 0 while the third stays 3.
    EXPECT_EQ(n.Jyogai[0], 0);
    EXPECT_EQ(n.Jyogai[1], 0);
    EXPECT_EQ(n.Jyogai[2], 3);  // the effective length is not touched
    EXPECT_EQ(n.Pich[3], 0.5);
    EXPECT_EQ(n.AncEndType, 1);
    EXPECT_EQ(n.AncEndRitu, 0.5);
    // The reset value of this length is -32768.0, not the -1e308 that the TanenkoZahyou entries
    // get, so code testing for an unset length has to use the right one.
    EXPECT_EQ(n.AncEndLength, -32768.0);
    EXPECT_EQ(n.MaxAnc, 6);  // set by InitProjectObjects, not here
  }
  // Slot 10 loses its points only; the layout type 0 and the memo from Dirty() survive.
  EXPECT_EQ(lc.NoriHani[10].Point[0], 0);
  EXPECT_EQ(lc.NoriHani[10].HaitiType, 0);
  EXPECT_EQ(lc.NoriHani[10].Memo, "m");
  EXPECT_EQ(lc.NoriHaniWork[5].Point[1], 0);
  // The result tables shrink to one entry, not to none, while KekkaCount is 0. Their size is
  // therefore not the number of results.
  EXPECT_EQ(p.AutoKekka.size(), 1u);
  EXPECT_EQ(p.DispKekka.size(), 1u);
  EXPECT_EQ(p.KekkaCount, 0);
  EXPECT_EQ(p.ProjectModified, 0);
  EXPECT_EQ(p.AutoCalcWindowKept, 0);
  // SetUp() removed the source of the standard list, so there is nothing to take frames from.
  EXPECT_EQ(p.GenbaFrameList->Count(), 0);
}

TEST_F(NewProjectTest, LayoutConditionsOfANewProject) {
  Dirty();
  mdlMain::InitProjectData();
  const auto& p = mdlMain::Project();
  const auto& lc = layoutcond::State();
  EXPECT_EQ(lc.AutoCalcRangeA, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(lc.AutoCalcRangeAlpha, (std::array<double, 3>{-1e308, -1e308, -1e308}));
  EXPECT_EQ(lc.TateKankakuType, 0);
  EXPECT_EQ(lc.TateKankakuRitu, 1.0);
  EXPECT_EQ(lc.ThetaType, 1);
  EXPECT_EQ(lc.ThetaKotei, -1e308);
  EXPECT_EQ(lc.JiyuutyouMarumeType, 0);
  EXPECT_EQ(lc.JiyuutyouMarume, 0.5);
  EXPECT_EQ(lc.YoyuutyouType, 1);
  EXPECT_EQ(lc.Yoyuutyou, 0.5);
  EXPECT_EQ(lc.YoyuutyouHoukou, 1);  // kept
  // Only the fourth entry, index 3, starts as 1.
  EXPECT_EQ(lc.HaitiLenType, (std::array<int16_t, 5>{0, 0, 0, 1, 0}));
  EXPECT_EQ(p.AncCalcSuiheiFlag, 0);
  EXPECT_EQ(p.AncCalcSuiheiKakudo, -1e308);
  EXPECT_EQ(p.DodomeSuiheiKakudo, -1e308);
  EXPECT_EQ(lc.Suiheikaku, -1e308);
  // Dirty() leaves this record alone, so the check holds its values to those of a
  // default-constructed one. AutoCalcHanN, AutoCalcHanR, AutoCalcHanH and AutoCalcHanJ were
  // changed and have to come back.
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHogo, typAutoCalcHogo{}));
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanN, typAutoCalcHanN{}));
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanR, typAutoCalcHanR{}));
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHan2, typAutoCalcHan2{}));
  // The virtual beam width limit and the fixed lengths of the cross block's
  // rules are layout-condition defaults too: nothing of the previous project.
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanH, typAutoCalcHanH{}));
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanJ, typAutoCalcHanJ{}));
  // This record is compared with UniversalBoardDefaults() and not with a default-constructed one:
  // its starting values come from that function.
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanHU, UniversalBoardDefaults()));
  EXPECT_EQ(lc.RSIPourCount, 5);  // not a layout-condition default
}

// Runs without Dirty(), so the start is the state left by the DataInit calls of SetUp(). The
// result must agree with the default values of the record types, which keeps the two sets of
// defaults in step.
TEST_F(NewProjectTest, FromProgramStartBothRoutinesGiveTheNewProjectValues) {
  mdlMain::InitProjectObjects();
  mdlMain::InitProjectData();
  const auto& lc = layoutcond::State();
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanH, typAutoCalcHanH{}));
  EXPECT_TRUE(RecordsEqual(lc.AutoCalcHanJ, typAutoCalcHanJ{}));
  for (int r = 0; r <= 9; ++r) {
    const auto& n = lc.NoriHani[r];
    const typNoriHani d{};
    EXPECT_EQ(n.Pich, d.Pich);
    EXPECT_EQ(n.HaitiType, d.HaitiType);
    // MaxAnc comes from InitProjectObjects, while HaitiType and AncEndLength come from
    // InitProjectData, so this loop covers the work of both routines.
    EXPECT_EQ(n.MaxAnc, d.MaxAnc);
    EXPECT_EQ(n.AncEndLength, d.AncEndLength);
  }
}

TEST_F(NewProjectTest, FrameSectionsComeFromTheStandardList) {
  auto standard = std::make_shared<CDataGenbaFrameList>();
  standard->AddNew();
  standard->AddNew();
  // The source hands out a clone on each call. The project thus gets two sections in a list of its
  // own, and editing them leaves the standard list as it was.
  mdlMain::SetGenbaFrameListSource([&] { return standard->GetClone(); });
  mdlMain::InitProjectData();
  const auto& p = mdlMain::Project();
  EXPECT_EQ(p.GenbaFrameList->Count(), 2);
  EXPECT_NE(p.GenbaFrameList, standard);
}

TEST_F(NewProjectTest, InitNorimenRefusesSlotsOutsideTheTable) {
  EXPECT_THROW(mdlMain::InitNorimen(11), vb::VbError);
  EXPECT_THROW(mdlMain::InitNorimen(-1), vb::VbError);
  // Slot 10 is a valid argument even though InitProjectData resets only slots 0 to 9 in full. The
  // table has 11 slots, so 11 is the first index refused.
  EXPECT_NO_THROW(mdlMain::InitNorimen(10));
}

}  // namespace
