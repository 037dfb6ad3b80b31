// The calculation entry on a private copy of the program folder: loading the
// cost data once per entry object, reporting a file that cannot be used,
// the result record and the shared values of the data keeper.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/anchor/tests/MaintCase.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
using basMath::kNL;
using basMath::kNS;

class EstyCalcTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;

  void SetUp() override {
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    clsFrmSet().DataInit(choice);  // Bugakari.b180, Tanka.t180, 30 / 20 days
    choice.bytDigTypeANC = 0;
    choice.bytAssembleType = 0;
    choice.IsIsetu = 0;
    choice.IsAshiba = 0;
    comm.bytSI = 1;
    comm.intStepNumAnc = 2;
    anc.assign(3, typCOND_ANC{});
    // The small case of the estimate tests (EstyAncTest.cpp): its step is
    // 749,833 yen and 5.1 calendar days, worked there by hand.
    for (int i = 1; i <= 2; ++i) {
      typCOND_ANC& a = anc[static_cast<size_t>(i)];
      a.intNo = 1;
      a.intStdd1 = 1;
      a.intStdd2 = 1;
      a.intStrandNum = 4;
      a.intDigFAI = 135;
      a.sglFrameThick = 0.3f;
      a.sglFixL = 4;
      a.sglRestL = 1;
      a.usrDigL.sglLength.fill(kNS);
      a.usrDigL.sglLength[3] = 4;
      a.usrDigL.sglLength[5] = 6;
      a.usrComm.bytIsWork = 1;
      a.usrComm.sglAncNum = 5;
      a.usrComm.sglHorzSpace = 2;
      a.usrComm.sglTd = {30, 300};
      a.usrComm.intSekouDan = 2;
    }
  }
  fs::path Sorvant(const char* name) const { return folder.Path() / "Sorvant" / name; }
};

TEST_F(EstyCalcTest, AnchorWorkThroughTheEntry) {
  clsEstyCalc calc;
  typESTY_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
  EXPECT_EQ(calc.LoadError(), "");
  EXPECT_EQ(r.bytEstyKind, 1);
  EXPECT_EQ(r.lngSumAnc, 2 * 749833);
  EXPECT_FLOAT_EQ(r.sglSumAncDay, 10.2f);
  ASSERT_EQ(r.lngSumAncStep.size(), 3u);
  EXPECT_EQ(r.lngSumAncStep[1], 749833);
  EXPECT_EQ(r.lngSumAncStep[2], 749833);
  EXPECT_FLOAT_EQ(r.sglSumAncStepDay[2], 5.1f);
  EXPECT_FLOAT_EQ(r.sglFreeL, 6.3f);
  EXPECT_EQ(r.lngSumFrame, kNL);
  ASSERT_TRUE(calc.GetSorvantAmtCol());
  EXPECT_GT(calc.GetSorvantAmtCol()->Count(), 0);

  // Totals only, step 2 without a product: its slot and the total stay not
  // set (not the first step's amount passed off as the whole); no lines.
  anc[2].intNo = -1;
  typESTY_RESULT t = calc.Keisan(choice, comm, anc, frame, 0);
  EXPECT_EQ(t.lngSumAncStep[1], 749833);
  EXPECT_EQ(t.lngSumAncStep[2], kNL);  // one worked step
  EXPECT_EQ(t.lngSumAnc, kNL);
  EXPECT_EQ(t.sglSumAncDay, kNS);
  EXPECT_EQ(t.bytEstyKind, 0);          // the last record is not worked
  EXPECT_EQ(calc.GetSorvantAmtCol()->Count(), 0);
}

// A maintenance estimate through its entry: two steps of the hand-worked
// maintenance case.
TEST_F(EstyCalcTest, MaintenanceThroughTheEntry) {
  costcase::MaintCase::Set(choice, comm, anc, 2);
  clsEstyCalc calc;
  typESTY_RESULT r = calc.Keisan3(choice, comm, anc, 1);
  EXPECT_EQ(r.bytEstyKind, 28);
  EXPECT_EQ(r.lngSumIjikanri, 2 * 158307);
  ASSERT_EQ(r.lngSumIjikanriStep.size(), 3u);
  EXPECT_EQ(r.lngSumIjikanriStep[2], 158307);
  EXPECT_EQ(r.lngSumAnc, kNL);
  ASSERT_TRUE(calc.GetIjikanriEstyAmtCol());
  EXPECT_GT(calc.GetIjikanriEstyAmtCol()->Count(), 0);
}

// The data stays loaded for the object: a second run reads no file. A new
// entry object loads again.
TEST_F(EstyCalcTest, DataIsLoadedOncePerEntryObject) {
  clsEstyCalc calc;
  ASSERT_EQ(calc.Keisan(choice, comm, anc, frame, 0).lngSumAnc, 2 * 749833);
  fs::remove(Sorvant("Tanka.t180"));
  EXPECT_EQ(calc.Keisan(choice, comm, anc, frame, 0).lngSumAnc, 2 * 749833);
  clsEstyCalc fresh;
  typESTY_RESULT r = fresh.Keisan(choice, comm, anc, frame, 0);
  EXPECT_EQ(r.lngSumAnc, kNL);
  EXPECT_NE(fresh.LoadError().find("Tanka.t180"), std::string::npos) << fresh.LoadError();
}

// A new entry object takes the data of the last load while the files are
// the same, unchanged ones, and undoes any change made to the shared copy
// meanwhile; a file that changed or went missing is read again.
TEST_F(EstyCalcTest, UnchangedFilesAreNotReadAgain) {
  ASSERT_EQ(clsEstyCalc().Keisan(choice, comm, anc, frame, 0).lngSumAnc, 2 * 749833);
  typPRICE_DATA& shared = basF_PRICE::S().PriceData;
  for (auto& t : shared.Tanka)
    for (int32_t& p : t.lngPrice)
      if (p > 0) p *= 2;
  EXPECT_EQ(clsEstyCalc().Keisan(choice, comm, anc, frame, 0).lngSumAnc, 2 * 749833);

  // The doubled prices saved: the file changed, so it is read again.
  for (auto& t : shared.Tanka)
    for (int32_t& p : t.lngPrice)
      if (p > 0) p *= 2;
  ASSERT_EQ(basF_PRICE::SavePriceFile("Tanka.t180", "x2"), 0);
  const int32_t doubled = clsEstyCalc().Keisan(choice, comm, anc, frame, 0).lngSumAnc;
  EXPECT_GT(doubled, 2 * 749833);
  EXPECT_EQ(clsEstyCalc().Keisan(choice, comm, anc, frame, 0).lngSumAnc, doubled);

  fs::remove(Sorvant("Tanka.t180"));
  clsEstyCalc fresh;
  EXPECT_EQ(fresh.Keisan(choice, comm, anc, frame, 0).lngSumAnc, kNL);
  EXPECT_NE(fresh.LoadError().find("Tanka.t180"), std::string::npos) << fresh.LoadError();
}

// A missing, foreign, cut-short or wrongly named file: nothing is estimated,
// the totals and steps stay not set and the entry says which file.
TEST_F(EstyCalcTest, UnusableCostFilesAreReported) {
  const std::string good = [&] {
    std::ifstream f(Sorvant("Bugakari.b180"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }();
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(Sorvant(name), std::ios::binary) << bytes;
  };
  write("Half.b180", good.substr(0, good.size() / 2));
  write("Other.b180", "\"SorvantBUGAKARIFILE 1999_01\"\r\n");
  struct Case {
    const char* fileT;
    const char* fileB;
    const char* named;
  } cases[] = {
      {"Missing.t180", "Bugakari.b180", "Missing.t180"},
      {"Tanka.t180", "Half.b180", "Half.b180"},
      {"Tanka.t180", "Other.b180", "Other.b180"},
      {"../Tanka.t180", "Bugakari.b180", "../Tanka.t180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    choice.strFileNameT = c.fileT;
    choice.strFileNameB = c.fileB;
    clsEstyCalc calc;
    typESTY_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
    EXPECT_NE(calc.LoadError().find(c.named), std::string::npos) << calc.LoadError();
    EXPECT_EQ(r.lngSumAnc, kNL);
    EXPECT_EQ(r.sglSumAncDay, kNS);
    EXPECT_EQ(r.lngSumAncStep[1], kNL);
    EXPECT_EQ(calc.GetSorvantAmtCol()->Count(), 0);
  }
}

TEST_F(EstyCalcTest, OtherKindsAndCounts) {
  clsEstyCalc calc;
  calc.Keisan(choice, comm, anc, frame, 1);
  auto anchorLines = calc.GetSorvantAmtCol();
  comm.bytBroadKind = 1;  // reaction bodies: no anchor figures
  typESTY_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
  EXPECT_EQ(r.lngSumAnc, kNL);
  EXPECT_EQ(r.sglSumAncDay, kNS);
  EXPECT_EQ(r.lngSumAncStep, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(calc.GetSorvantAmtCol(), anchorLines);  // kept from the anchor run
  comm.bytBroadKind = 3;
  r = calc.Keisan(choice, comm, anc, frame, 1);
  EXPECT_EQ(r.bytEstyKind, 0);
  EXPECT_EQ(r.lngSumAnc, kNL);

  comm.bytBroadKind = 0;
  comm.intStepNumAnc = 256;
  anc.resize(257);
  EXPECT_THROW(calc.Keisan(choice, comm, anc, frame, 0), vb::VbError);

  typESTY_RESULT keep;
  keep.lngSumAncStep = {0, 5};
  keep.lngSumAnc = 7;
  keep.bytEstyKind = 2;
  clsEstyCalc::InitEstyResult(keep);
  EXPECT_EQ(keep.lngSumAnc, kNL);
  EXPECT_EQ(keep.bytEstyKind, 0);
  EXPECT_EQ(keep.lngSumAncStep, (std::vector<int32_t>{0, 5}));
}

TEST_F(EstyCalcTest, ReactionBodiesRunTheFrameCalculator) {
  comm.bytBroadKind = 1;
  comm.intStepNumFrame = 2;
  frame.assign(3, typCOND_FRAME{});
  // Step 1: a product without an estimate of its own (worked, priced 0);
  // step 2 not worked, with a negative user quantity to be cleaned.
  frame[1].intNo = 9;
  frame[1].usrComm.bytIsWork = 1;
  frame[1].usrComm.sglAncNum = 4;
  frame[2].intNo = 4;
  frame[2].sglSuryoIn = -1;
  // The anchor records are cleaned by this run too.
  anc[2].sglFixL = -3;
  anc[2].usrDigL.sglLength[4] = -1;
  comm.intStepNo = -5;
  clsEstyCalc calc;
  const typESTY_RESULT r = calc.Keisan(choice, comm, anc, frame, 1);
  EXPECT_EQ(calc.LoadError(), "");
  EXPECT_EQ(r.lngSumFrameStep, (std::vector<int32_t>{0, 0, kNL}));
  EXPECT_EQ(r.sglSumFrameStepDay, (std::vector<float>{0, 0, kNS}));
  // A step not worked leaves the estimate's total not set.
  EXPECT_EQ(r.lngSumFrame, kNL);
  EXPECT_EQ(r.sglSumFrameDay, kNS);
  EXPECT_FLOAT_EQ(r.sglSuryoFrame, 0);
  EXPECT_EQ(r.lngSumFHari, 0);
  EXPECT_EQ(r.lngSumAnc, kNL);
  EXPECT_EQ(frame[2].sglSuryoIn, kNS);
  EXPECT_EQ(anc[2].sglFixL, kNS);
  EXPECT_EQ(anc[2].usrDigL.sglLength[4], kNS);
  EXPECT_EQ(comm.intStepNo, -1);
  ASSERT_TRUE(calc.GetFrameEstyAmtCol());

  // Fewer anchor records than anchor steps stop it as before.
  anc.resize(2);
  EXPECT_THROW(calc.Keisan(choice, comm, anc, frame, 1), vb::VbError);
}

// Quantities of one type-1 anchor of the small case: tendon 11.3 m, one
// head, plate, wedge and cap, 4 spacers (4 m at 1 m), 8 binders, sheath over
// the free length 6.3 m, 0.2 kg/m x 6.3 m = 1.26 kg of anti-corrosion
// material; no assembly, pedestal parts.
TEST_F(EstyCalcTest, QuantityList) {
  clsEstyCalc calc;
  auto list = calc.Keisan2(choice, comm, anc, 1, 0);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Fai, 135);
  EXPECT_EQ(list->SakukouType, 0);
  auto g = list->Item(1);
  ASSERT_EQ(g->Count(), 12);
  const float want[] = {11.3f, 1, 1, 1, 1, 4, 8, 6.3f, 1.26f, -1, -1, -1};
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(g->Item(i)->Suryou, want[i - 1]);
  }
  EXPECT_EQ(g->Item(1)->Tani, "m");
}

// The list takes every record, worked or not, and its drill diameter and
// pipe kind come from the last one. Record 2, not worked, worked by hand
// from the type-1 part rules and the delivered material values (spacer
// pitch M(2) = 1 m, anti-corrosion S(1) = 0.2 kg/m): drilled 3.25 m of class
// 2 and 5.0 m of rock class 8 (so double pipe), frame 0.4 m, anchorage
// 4.5 m, extra 1.2 m: anchor 0.4 + 8.25 = 8.65 m, free 8.65 - 4.5 = 4.15 m,
// tendon 1.2 + 8.65 = 9.85 m; spacers whole(4.5 / 1) = 5 (a half rounds
// away from zero), binders 10, sheath 4.15 m, anti-corrosion 0.83 kg.
TEST_F(EstyCalcTest, QuantityListOfARecordNotWorkedWorkedByHand) {
  typCOND_ANC& a = anc[2];
  a.usrComm.bytIsWork = 0;
  a.intStdd2 = 3;
  a.intDigFAI = 115;
  a.sglFrameThick = 0.4f;
  a.sglFixL = 4.5f;
  a.sglRestL = 1.2f;
  a.usrDigL.sglLength.fill(kNS);
  a.usrDigL.sglLength[2] = 3.25f;
  a.usrDigL.sglLength[8] = 5.0f;
  clsEstyCalc calc;
  auto list = calc.Keisan2(choice, comm, anc, 1, 0);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->Fai, 115);
  EXPECT_EQ(list->SakukouType, 1);
  auto g = list->Item(2);
  ASSERT_EQ(g->Count(), 12);
  struct Line {
    const char* name;
    const char* unit;
    float qty;
  };
  const Line want[] = {{"PC鋼より線", "m", 9.85f}, {"アンカーヘッド", "組", 1}, {"支圧板", "枚", 1},
                       {"くさび", "組", 1},        {"保護キャップ", "個", 1},   {"スペーサー", "個", 5},
                       {"結束材", "個", 10},       {"シース", "m", 4.15f},      {"防錆材", "kg", 0.83f},
                       {"工場組立加工費", "m", -1}, {"角度調整台座", "基", -1}, {"台座固定材", "組", -1}};
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const Line& w = want[i - 1];
    EXPECT_EQ(g->Item(i)->Koumoku, w.name);
    EXPECT_EQ(g->Item(i)->Tani, w.unit);
    EXPECT_NEAR(g->Item(i)->Suryou, w.qty, 1e-5);
    EXPECT_EQ(g->Item(i)->Bikou, "");
  }
  // The worked record's group is that of the small case.
  EXPECT_FLOAT_EQ(list->Item(1)->Item(1)->Suryou, 11.3f);
  EXPECT_FLOAT_EQ(list->Item(1)->Item(6)->Suryou, 4);
}

TEST(DataKeeperTest, ValuesAreSharedByEveryInstance) {
  DataKeeperForTesselDll a, b;
  a.OnerFormtype(2);
  a.RSIInjectionType(1);
  a.RSIRepeatPourNum(3);
  a.AshibaAreaValue(12.5);
  a.StepObjIndex(1);
  EXPECT_EQ(b.OnerFormtype(), 2);
  EXPECT_EQ(b.RSIInjectionType(), 1);
  EXPECT_EQ(b.RSIRepeatPourNum(), 3);
  EXPECT_EQ(b.AshibaAreaValue(), 12.5);
  b.SetDefault_frmDigLData();
  EXPECT_EQ(a.StepObjIndex(), 0);
  EXPECT_EQ(a.AshibaUnitIndex(), 0);
  EXPECT_EQ(a.AshibaAreaValue(), vb::kNotEnteredDbl);
  EXPECT_EQ(a.OnerFormtype(), 2);  // the resets leave these alone
  EXPECT_EQ(a.RSIRepeatPourNum(), 3);
  b.SetTargetRangeOfAnchorForAutoCalc();
  EXPECT_EQ(a.StepObjIndex(), 1);
}

}  // namespace

namespace {

TEST(SuuryouListTest, CopiesAndComparisons) {
  clsSuuryouItem fresh;
  EXPECT_EQ(fresh.Suryou, -9.0e10f);
  EXPECT_TRUE(fresh.Koumoku.empty() && fresh.Bikou.empty());

  clsSuuryouCollect group;
  group.Title = "1段目";
  for (int i = 0; i < 3; ++i) group.AddNew()->Suryou = static_cast<float>(i);
  auto clone = group.GetClone();
  EXPECT_EQ(clone->Title, "1段目");
  ASSERT_EQ(clone->Count(), 3);
  EXPECT_NE(clone->Item(3), group.Item(3));  // new objects
  EXPECT_FALSE(clone->CheckModify(group));
  EXPECT_FALSE(group.Item(2)->CheckModify(*clone->Item(2)));
  clone->Item(2)->Bikou = "変更";
  EXPECT_TRUE(group.Item(2)->CheckModify(*clone->Item(2)));
  EXPECT_TRUE(clone->CheckModify(group));
  EXPECT_EQ(group.Count(), 3);
  EXPECT_THROW(group.Item(4), vb::VbError);
  EXPECT_THROW(group.Item(0), vb::VbError);

  clsSuuryouList two, one;
  two.AddNew();
  two.AddNew();
  one.AddNew();
  one.Copy(two);
  EXPECT_EQ(one.Count(), 3);
}

}  // namespace
