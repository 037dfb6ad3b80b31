// Shared fixture pieces of the project-file tests: a fresh project state, a
// project with a non-default value in every block, fixed version texts, and
// files written with their block boundaries.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MainEXE/project/RecordTestFill.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/project/file/frmMainMenuCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/HanRecordTestFill.h"

namespace pftest {

// Fills the version record with constants in place of values read from the machine, so a saved
// file's version texts do not vary with where the test runs. The ull suffix is needed: 8 << 30
// does not fit a 32-bit int.
inline void FixedVersionInfo(typVersionInfo& v) {
  v.strSystemVersion = versiontexts::SavedBy(18, 2);
  v.strOS = versiontexts::OS("Linux");
  versiontexts::SetMemory(v, 50, 8ull << 30, 4ull << 30);
}

// Every module back to program start, then the new-project values.
inline void ResetAll() {
  // The four modules are cleared first and ResetProjectToNew comes last, since its values are laid
  // over the cleared state.
  mdlMain::DataInit();
  layoutcond::DataInit();
  terrain::DataInit();
  projectfile::DataInit();
  ResetProjectToNew();
}

// Angles and counts that a design can hold (the reader refuses others),
// still distinct per seed.
template <class A>
void KeepAnglesPhysical(A& a, int seed) {
  // d runs from 0 to 6 for seeds from 0 up, so seeds 7 apart give the same angles. Seed 3 gives
  // sngIncLow 13.25 and sngIncUpp 43.25; the lower angle stays below the upper one for every d.
  const float d = static_cast<float>(seed % 7);
  a.sngIncLow = 10.25f + d;
  a.sngIncUpp = 40.25f + d;
  a.sngIncInt = 2.25f + d;
  a.sngGIncLow = 15.25f + d;
  a.sngGIncUpp = 35.25f + d;
  a.sngGIncInt = 1.25f + d;
  a.sngAncNum = 3.25f + d;
  // Compiled only for a record type that has this field, so one template serves both anchor
  // records.
  if constexpr (requires { a.SuiheiKakudo; }) a.SuiheiKakudo = 20.125 + d;
}

// A value different from the new project's in every block (seed makes two
// fillings differ from each other). Coordinates have 3 decimals, as the
// reader rounds them.
inline void FillEveryBlock(int seed = 1) {
  // The writes through s reach the open project itself; nothing is stored back at the end.
  ProjectState s = ProjectState::Current();
  ProjectData& p = s.p;
  LayoutConditions& lc = s.lc;
  TerrainData& t = s.t;
  p.SIUnitFlag = 1;
  FillDistinct(p.MainAncInf, seed);
  // Has to follow FillDistinct, which would otherwise overwrite these angles with values the
  // reader may refuse.
  KeepAnglesPhysical(p.MainAncInf, seed);
  p.MainAncInf.intTendonNum = 4;
  p.MainAncInf.strDistName = "試験地区" + std::to_string(seed);
  FillDistinct(p.DodomeAncInf, seed + 5000);
  // The shift by 3 keeps these angles apart from the slope anchor's: seed 1 gives d = 1 there and
  // d = 4 here.
  KeepAnglesPhysical(p.DodomeAncInf, seed + 3);
  p.DodomeAncInf.intTendonNum = 2;
  p.SelectType = static_cast<int16_t>(2 + seed);
  p.SelectAncNumType = static_cast<int16_t>(3 + seed);
  p.DataCheck->SetSwitch(CDataCheck::GKata, false);
  p.DataCheck->SetMarks(CDataCheck::GKata, {true, false, true});
  FillHanRecordDistinct(s.r.HanInf, seed);
  FillHanRecordDistinct(s.r.Han2Inf, seed + 300);
  FillDistinct(s.r.CondChoice, seed + 700);
  // Must be a range that can be drawn: the reader resets a bad one to its initial values with a
  // notice, and a comparison after loading would then fail.
  t.HyoujiHani = typHyoujiHani{-5, 250, -10, 80, 0, 0, 5, 2.5, 50, 25};
  for (int l = 0; l < kLineSlots; ++l) {
    t.TikeiZahyouCount[l] = static_cast<int16_t>((l * 37 + seed) % 500);
    for (int k = 0; k < kSavedPoints; ++k)
      t.TikeiZahyou[l][k] = {l * 1000 + k + 0.125 * seed, -(l * 100.0) - k * 0.25 - 1};
  }
  for (int k = 0; k < kLinePoints; ++k) {
    t.SuberiPointType[k] = static_cast<int16_t>(k % 3);
    t.TeityakuPointType[k] = static_cast<int16_t>(k % 4);
  }
  for (int i = 0; i < kStrata; ++i) {
    t.TisouDoshituNo[i] = static_cast<int16_t>(i % 11);
    t.TisouName[i] = "層" + std::to_string(i);
    t.TisouColor[i] = 0x102030 + i;
  }
  // The third value is the radius; a negative one is refused on loading.
  t.TanenkoZahyou = {12.5, 34.25, 56.0};
  for (int i = 0; i < kNoriHaniSlots; ++i) {
    typNoriHani& n = lc.NoriHani[i];
    n.Point = {static_cast<int16_t>(i + 1), static_cast<int16_t>(i + 5)};
    n.Pich = {i + 0.5, i + 1.5, i + 2.5, i + 3.5, i + 4.5};
    n.HaitiType = static_cast<int16_t>(i % 5);
    // -1 is True in the VB convention, here and in the flags below.
    n.JyogaiFlag = -1;
    n.Jyogai = {i * 0.25, i * 0.5, i * 0.75};
    n.LineType = 1;
    n.Memo = "範囲メモ" + std::to_string(i);
    n.MaxAnc = static_cast<int16_t>(10 + i);
    n.AncEndType = 2;
    n.AncEndRitu = 0.75;
    n.AncEndLength = 3.5 + i;
  }
  lc.AutoCalcRangeA = {1.5, 3.0, 0.5};
  lc.AutoCalcRangeM = {2, 6, 1};
  lc.AutoCalcRangeAlpha = {10, 30, 5};
  lc.TateKankakuKotei = 2.5;
  lc.TateKankakuRitu = 1.25;
  lc.TateKankakuType = 1;
  lc.ThetaType = 2;
  lc.JiyuutyouMarume = 1.0;
  lc.Yoyuutyou = 1.0;
  lc.YoyuutyouType = 2;
  lc.JiyuutyouMarumeType = 1;
  lc.YoyuutyouHoukou = 1;
  FillDistinct(lc.AutoCalcHogo, seed + 10);
  FillDistinct(lc.AutoCalcHanN, seed + 20);
  FillDistinct(lc.AutoCalcHanH, seed + 30);
  FillDistinct(lc.AutoCalcHanJ, seed + 40);
  FillDistinct(lc.AutoCalcHanR, seed + 50);
  FillDistinct(lc.AutoCalcHan2, seed + 60);
  FillDistinct(lc.AutoCalcHanHU, seed + 70);
  lc.ThetaKotei = 33.5;
  s.r.SortKeys = {typSortKey{7, 1}, typSortKey{3, 1}, typSortKey{4, 0}, typSortKey{9, 1}};
  lc.IsShiatuCalc = -1;
  lc.SSLDoshituCode = {0, 5, 6, 9};
  lc.SSLDoshituIndex = 2;
  p.DanmenCommon->MinKaburi = 75;
  p.TekkinRange->IndexMax = 7;
  p.StirrupRange->num = 3;
  p.GenbaFrameList->AddNew();
  p.SeinouKeisuu->fck = 24;
  p.SeinouKeisuu->Tekkin = "SD345";
  lc.SakukouType = 1;
  lc.SakukouKei = 135;
  lc.HaitiLenType = {1, 1, 1, 0, 1};
  s.r.HanInf.IsAPLSheetEsty = -1;
  // The RSI options survive only with an RSI tendon in the slope record.
  p.MainAncInf.usrTENDON[1].intCode = 1;
  p.MainAncInf.usrTENDON[1].intMeCode = 17;
  lc.RSIInjectionIndex = 0;
  lc.RSIPourCount = 3;
  p.SuuryouJyouken->Td = 321.5f;
  p.SuuryouJyouken->InputAddString = "ＰＣ鋼より線";
  // Slots 1 to 10 run 5, 4, 3, 2, 6 twice; slot 0 is left as it was.
  for (int i = 1; i <= 10; ++i) p.DoshitsuTable[i] = static_cast<int16_t>(6 - i % 5);
  lc.IsToritukekakuLimit = -1;
  lc.ToritukekakuLimit = 12.5;
  p.Uragome->IsUragome = -1;
  p.Uragome->SetMortarH = 15;
  lc.IsOtherThickness = -1;
  auto th = p.ThicknessList->AddNew();
  th->AncGroup = 1;
  th->AncMethod = 2;
  th->AncType = 3;
  th->Thickness = 40;
  p.CadTitle = "断面図" + std::to_string(seed);
  p.HikakuhyouTitle = "比較表";
  // Nothing empties the lists first, so a second filling without ResetAll between them appends
  // further entries.
  for (int k = 0; k < 3; ++k) {
    auto pt = t.FutuukaList->AddNew();
    pt->Xvalue = k * 10.5;
    pt->Yvalue = k * -2.25;
  }
  t.FutuukaFlag = 1;
  p.AncCalcSuiheiFlag = -1;
  p.AncCalcSuiheiKakudo = 5.5;
  p.DodomeSuiheiFlag = -1;
  p.DodomeSuiheiKakudo = 6.5;
  lc.IsSuiheikaku = -1;
  lc.Suiheikaku = 7.5;
}

// A window model with fixed version texts and no dialogs.
inline void Attach(frmMainMenuCore& w) { w.FillVersionInfo = FixedVersionInfo; }

// Writes the current project to path; the block ends by block number.
inline std::map<int, uint64_t> WriteWithBlocks(const std::string& path) {
  // Keyed by block number, so callers walk the ends in block order.
  std::map<int, uint64_t> ends;
  frmMainMenuCore w;
  Attach(w);
  w.WriteBlockHook = [&](int b, uint64_t pos) { ends[b] = pos; };
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value. After a failed
  // save the test goes on with whatever ends were recorded.
  EXPECT_EQ(w.Save_AncFile(path), 0);
  return ends;
}

// An empty difference text means equal; otherwise the text goes into the failure message, so a
// plain EXPECT_TRUE shows what differs.
inline ::testing::AssertionResult CurrentEquals(ProjectSnapshot& s) {
  const std::string d = ProjectBlocksDiff(ProjectState::Current(), s.View());
  if (d.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differs in " << d;
}

class ProjectFileFixture : public ::testing::Test {
 protected:
  // The project state is global and outlives a test, so it is reset on both sides of each one.
  void SetUp() override { ResetAll(); }
  void TearDown() override { ResetAll(); }
  std::string PathIn(const std::string& name) const { return (dir.Path() / name).string(); }
  testsupport::TestProgramFolder home;
  testsupport::TempDir dir;
};

}  // namespace pftest
