// The cost hand-off of the main program: the code tables, the conversion of
// a calculated anchor and the records handed to the cost component.
#include <gtest/gtest.h>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/core/frmDigLCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

typ_Anc Anchor(int16_t code, int16_t maker, int16_t steel, int16_t stdd1, int16_t stdd2) {
  typ_Anc a{};
  a.TDCODENUM = code;
  a.TDMECODENUM = maker;
  a.TDSTCODE = steel;
  a.Int_Stdd1 = stdd1;
  a.Int_Stdd2 = stdd2;
  return a;
}

TEST(GaisanCodes, MethodKindAndSubCode) {
  struct Case {
    int16_t code, maker, steel, stdd1, stdd2;
    int16_t no, s1, s2, strand;
  } cases[] = {
      {2, 1, 3, 4, 5, 86, 5, 1, -1},   // steel 3 of method 2
      {2, 1, 0, 4, 5, 8, 5, 0, -1},
      {1, 17, 1, 0, 2, 78, 1, 2, -1},  // RSI
      {1, 17, 2, 0, 2, -1, 1, 2, -1},
      {1, 6, 0, 1, 3, 4, 1, 3, 6},     // twice the strands
      {1, 11, 0, 1, 3, 61, -1, -1, -1},
      {1, 12, 0, 1, 3, 62, -1, -1, -1},
      {1, 1, 0, 2, 7, 1, 2, 7, 7},
      {1, 7, 0, 1, 3, 5, 1, 3, 1},
      {1, 7, 0, 2, 3, 5, 2, 3, 6},
      {1, 4, 0, 9, 3, 6, 3, 0, 3},
      {1, 16, 0, 2, 3, 71, 2, 3, 1},
      {4, 1, 0, 9, 1, 17, 1, 1, 2},
      {3, 3, 0, 9, 2, 15, 2, 0, -1},
      {1, 21, 0, 1, 1, -1, -1, -1, -1},
      {6, 1, 0, 1, 1, -1, -1, -1, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.code << "/" << k.maker << "/" << k.steel);
    const typ_Anc a = Anchor(k.code, k.maker, k.steel, k.stdd1, k.stdd2);
    typCOND_ANC c{};
    bas_Gaisan::GetCondAncMethod(a, c);
    bas_Gaisan::GetCondAncKind(a, c);
    bas_Gaisan::GetCondAncSubCode(c);
    EXPECT_EQ(c.intNo, k.no);
    EXPECT_EQ(c.intStdd1, k.s1);
    EXPECT_EQ(c.intStdd2, k.s2);
    EXPECT_EQ(c.intStrandNum, k.strand);
  }
  // Method 4 with stdd1 2 and stdd2 1 would be class 5 of the sub-code table;
  // it never has stdd1 2, so check the rule on the record directly.
  typCOND_ANC c{};
  c.intNo = 17;
  c.intStdd1 = 2;
  c.intStdd2 = 1;
  bas_Gaisan::GetCondAncSubCode(c);
  EXPECT_EQ(c.intStrandNum, 5);
}

TEST(GaisanCodes, FrameNumbersAndCorrosionProtection) {
  const std::pair<int16_t, int16_t> frames[] = {{1, 1}, {2, 2}, {3, 4}, {4, 3}, {5, 5}, {6, 12}, {7, 6},
                                                {12, 11}, {13, 13}, {25, 25}, {0, -1}, {26, -1}};
  for (const auto& [type, no] : frames) EXPECT_EQ(bas_Gaisan::GetCondFrameNo(type), no) << type;
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(-1, 1, 0), -1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(1, 1, 9), 0);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, 1), 0);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, 3), 1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(2, 1, 4), -1);
  EXPECT_EQ(bas_Gaisan::GetBousyokuType(4, 2, 0), 1);
}

TEST(GaisanLists, ClearAndInit) {
  auto& s = bas_Gaisan::S();
  s.ddeServer = false;
  s.anc[1].usrDigL.sglLength[3] = 4;
  s.anc[1].usrDigL.sglLength[11] = 2;  // beyond the ten soil classes: kept
  s.anc[1].sglFrameThick = 0.3f;
  s.anc[2].usrDigL.sglLength[3] = 5;
  bas_Gaisan::ClearSakkouTyoList(s.anc, 1);
  EXPECT_EQ(s.anc[1].usrDigL.sglLength[3], 0);
  EXPECT_EQ(s.anc[1].usrDigL.sglLength[11], 2);
  EXPECT_EQ(s.anc[1].sglFrameThick, 0);
  EXPECT_EQ(s.anc[1].AshibaArea, -1e308);
  EXPECT_EQ(s.anc[2].usrDigL.sglLength[3], 5);
  // As the DDE server only negative lengths go.
  s.ddeServer = true;
  s.anc[2].usrDigL.sglLength[4] = -1;
  s.anc[2].sglFrameThick = 0.2f;
  bas_Gaisan::ClearSakkouTyoList(s.anc, 2);
  EXPECT_EQ(s.anc[2].usrDigL.sglLength[3], 5);
  EXPECT_EQ(s.anc[2].usrDigL.sglLength[4], 0);
  EXPECT_EQ(s.anc[2].sglFrameThick, 0.2f);
  s.ddeServer = false;

  s.anc[3].TeiLBindType = 2;
  s.anc[3].usrComm.intSekouDan = 4;
  s.anc[3].intNo = 9;
  bas_Gaisan::InitCondAncList();
  EXPECT_EQ(s.anc[3].intNo, 0);
  EXPECT_EQ(s.anc[3].TeityakuMethod, 1);
  EXPECT_EQ(s.anc[3].TeiLBindType, 2);
  EXPECT_EQ(s.anc[3].usrComm.intSekouDan, 4);
  EXPECT_EQ(s.anc[2].usrDigL.sglLength[3], 0);
}

// Catches what the summary would be shown on.
class Catch final : public tesselwin::IWindows {
 public:
  typCOND_COMM comm{};
  int16_t steps = 0;
  uint8_t Jouken(typCOND_CHOICE&, std::vector<typCOND_ANCLIST>&, std::vector<typCOND_ANCLIST>&, int32_t, int32_t&,
                 int32_t, int32_t) override {
    return 0;
  }
  void DlgRSIRepeatPour() override {}
  int16_t DigL(int16_t&) override {
    comm = frmDigLCore::Data().Comm();
    steps = frmDigLCore::Data().StepNum();
    return 0;  // cancelled: nothing is estimated
  }
  void Soukatu(const frmSoukatuCore::Props&) override {}
};

TEST(GaisanHandOff, CalculatedAnchorReachesTheDrillingLengths) {
  testsupport::TestProgramFolder folder;
  const std::string savedPath = clsFrmOut::MainEXEPath();
  const std::string savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData/AncDB00/");
  msgbox::Recorder rec;
  projectfile::DataInit();
  typCOND_CHOICE& ch = bas_Gaisan::Choice();
  clsFrmSet().DataInit(ch);
  ch.TeityakuMethod = 0;
  ch.IsLiftoffZairyou = -1;
  ch.LiftoffZairyouTanka = 1200;
  auto& s = bas_Gaisan::S();
  typ_Anc a = Anchor(1, 6, 0, 1, 3);
  a.Byt_SI = 1;
  a.Sgl_Td = {30, 300};
  a.Int_StepNumAnc = 3;
  a.Sgl_HorzSpace = 2.5f;
  a.Sgl_FixL = 4.5f;
  a.Sgl_PlateThick = 25;
  a.Sgl_TeiL = 1200;
  a.intTdPltLeg = 300;
  a.TeityakuType = 2;
  a.LiftoffIndex = 1;
  s.calcAnc[4] = a;
  s.anc[2].sglFreeL = 9;

  Catch windows;
  tesselwin::IWindows* saved = tesselwin::Windows();
  tesselwin::Install(&windows);
  bas_Gaisan::CreateFrmOut();
  EXPECT_TRUE(bas_Gaisan::SetEstyCondition(4, 1, 0, 2));
  bas_Gaisan::ReleaseFrmOut();
  tesselwin::Install(saved);

  EXPECT_EQ(windows.steps, 3);
  EXPECT_EQ(windows.comm.bytBroadKind, 0);
  EXPECT_EQ(windows.comm.AnchorHead, 0);  // wedge anchorage chosen for a type-2 head
  EXPECT_EQ(windows.comm.LiftoffZairyouTanka, 1200);
  EXPECT_EQ(windows.comm.Td, 300);
  const typCOND_ANC& e = s.anc[2];
  EXPECT_EQ(e.intNo, 4);
  EXPECT_EQ(e.intStrandNum, 6);
  EXPECT_FLOAT_EQ(e.sglPlateThick, 0.025f);
  EXPECT_FLOAT_EQ(e.sglTeiL, 1.2f);
  EXPECT_FLOAT_EQ(e.sglPlateL, 0.3f);
  EXPECT_EQ(e.sglFixL, 4.5f);
  EXPECT_EQ(e.sglFreeL, 0);
  EXPECT_EQ(e.usrComm.sglAncNum, 1);
  EXPECT_EQ(e.usrComm.intSekouDan, 3);
  EXPECT_EQ(e.TeityakuMethod, 0);

  // Maintenance: one step, the anchor's steps as the frame step count.
  a.TeityakuType = 3;
  s.calcAnc[4] = a;
  tesselwin::Install(&windows);
  bas_Gaisan::CreateFrmOut();
  EXPECT_TRUE(bas_Gaisan::SetEstyCondition(4, 2, 2, 2));
  bas_Gaisan::ReleaseFrmOut();
  tesselwin::Install(saved);
  EXPECT_EQ(s.comm.intStepNumAnc, 1);
  EXPECT_EQ(s.comm.intStepNumFrame, 3);
  EXPECT_EQ(s.comm.bytBroadKind, 2);
  EXPECT_EQ(s.comm.AnchorHead, 2);

  EXPECT_FALSE(bas_Gaisan::SetEstyCondition(501, 1, 0, 2));
  EXPECT_FALSE(bas_Gaisan::SetEstyCondition(1, 3, 0, 2));
  clsFrmOut::SetMainEXEPath(savedPath);
  clsFrmOut::SetAncDBDataPath(savedDb);
}

}  // namespace
