// The quantity conditions of a layout case, worked by hand: the members the
// case decides, the members it leaves, and its rows gathered by the
// drilling-class table and rounded to the anchor length.
#include <gtest/gtest.h>

#include "MainEXE/autolayout/CaseQuantity.h"
#include "MainEXE/autolayout/CaseQuantityConditions.h"

using namespace autolayout;

namespace {

struct CaseFixture {
  typ_Anc J{};
  std::vector<typCOND_ANC> K = std::vector<typCOND_ANC>(3);
  CaseQuantitySource src;
  CaseFixture() {
    J.TDCODENUM = 2;
    J.TDMECODENUM = 5;
    J.TDSTCODE = 3;
    J.Int_Stdd2 = 4;
    J.Sgl_Td = {40.0f, 412.5f};
    J.Sgl_RestL = 1500;  // mm
    J.Sgl_FixL = 6.0f;
    J.Int_DigFAI = 135;
    J.byt_Extention = 1;
    J.sngHeisoku = 0.75f;
    J.KUSABI_la = 0.25f;
    J.Int_StepNumAnc = 2;
    // Row 1: classes 2 and 3 share column 1 (1.20 + 2.26 = 3.46); class 5
    // goes to column 3 by this project's table; thickness 0.24.
    K[1].sglFrameThick = 0.24f;
    K[1].usrDigL.sglLength[2] = 1.20f;
    K[1].usrDigL.sglLength[3] = 2.26f;
    K[1].usrDigL.sglLength[5] = 5.03f;
    // Row 2: 0.12 m in class 1 (no drilling) onto the thickness 0.35;
    // class 8 column 4, classes 9 and 10 column 5 (1.26 + 0.43 = 1.69).
    K[2].sglFrameThick = 0.35f;
    K[2].usrDigL.sglLength[1] = 0.12f;
    K[2].usrDigL.sglLength[8] = 2.34f;
    K[2].usrDigL.sglLength[9] = 1.26f;
    K[2].usrDigL.sglLength[10] = 0.43f;
    src.choices.doshitsu = kDefaultSoilColumns;
    src.choices.doshitsu[5] = 3;
    src.choices.bytDigTypeANC = 2;
    src.choices.bytAssembleType = 1;
    src.choices.TeityakuMethod = 3;
    src.choices.IsDaiza = true;
    src.choices.bytBindType = 1;
    src.choices.RSIInjectionType = 1;
    src.choices.Type_Han = 12;
    src.IsAshiba = -1;
    src.IsIsetu = 0;
  }
};

}  // namespace

TEST(CaseQuantityConditions, MembersFromTheCaseAndTheCostChoices) {
  CaseFixture f;
  CDataSuuryouJyouken q;
  q.PrintSoukatu = 1;
  q.LossRitu = 0.05f;
  q.Sakukoutype = 7;
  SetSuuryouJyoukenFromCase(q, f.J, f.K, f.src);
  EXPECT_EQ(q.KouzaiIndex, 2);
  EXPECT_EQ(q.KouhouIndex, 5);
  EXPECT_EQ(q.KikakuIndex, 3);
  EXPECT_EQ(q.YobinaIndex, 3);  // Int_Stdd2 - 1
  EXPECT_FLOAT_EQ(q.Td, 412.5f);  // the second force entry
  EXPECT_DOUBLE_EQ(q.yotyou, 1.5);  // 1500 mm
  EXPECT_DOUBLE_EQ(q.La, 6.0);
  EXPECT_DOUBLE_EQ(q.fai, 135);
  EXPECT_EQ(q.PlateHaba, vb::kNotEnteredDbl);
  EXPECT_EQ(q.PlateAtusa, vb::kNotEnteredDbl);
  EXPECT_EQ(q.Sakukoutype, 2);  // the cost choice, not what was there
  EXPECT_EQ(q.KumitateType, 1);
  EXPECT_EQ(q.TeityakuMethodType, 3);
  EXPECT_EQ(q.IsDaiza, 0);  // a pedestal in the choices gives 0
  EXPECT_EQ(q.SEEEKousoku, 1);
  EXPECT_EQ(q.SSLExtention, 1);
  EXPECT_DOUBLE_EQ(q.SSLHeisoutyou, 0.75);
  EXPECT_EQ(q.RSITyuunyuuType, 1);
  EXPECT_DOUBLE_EQ(q.KusabiKousokugutyou, 0.25);
  EXPECT_EQ(q.HanryokuType, 1);  // reaction-body type 12
  EXPECT_EQ(q.IsAshiba, -1);
  EXPECT_EQ(q.Ashiba, vb::kNotEnteredSng);
  EXPECT_EQ(q.IsIsetu, 0);
  EXPECT_EQ(q.Isetu, vb::kNotEnteredSng);
  // Not decided by a case: kept.
  EXPECT_EQ(q.PrintSoukatu, 1);
  EXPECT_FLOAT_EQ(q.LossRitu, 0.05f);

  struct HanCase {
    int16_t typeHan, want;
  } hans[] = {{6, 0}, {12, 1}, {0, 2}, {5, 2}};
  for (const HanCase& h : hans) {
    f.src.choices.Type_Han = h.typeHan;
    SetSuuryouJyoukenFromCase(q, f.J, f.K, f.src);
    EXPECT_EQ(q.HanryokuType, h.want) << h.typeHan;
  }
}

TEST(CaseQuantityConditions, OneRoundedRowPerAnchorRow) {
  CaseFixture f;
  CDataSuuryouJyouken q;
  q.AnctyouList->AddNew()->AncName = "old";
  SetSuuryouJyoukenFromCase(q, f.J, f.K, f.src);
  ASSERT_EQ(q.AnctyouList->count(), 2);

  // Row 1: 0.24 + 3.46 + 5.03 = 8.73 m, named 8.7m. Rounded: L = 8.7,
  // thickness 0.2, column 1 3.5, column 3 (longest) 8.7 - 0.2 - 3.5 = 5.0.
  const CDataAncTyouItem& r1 = *q.AnctyouList->item(1);
  EXPECT_EQ(r1.AncName, "8.7m タイプ");
  EXPECT_NEAR(r1.HanPlateAtusa, 0.2, 1e-9);
  EXPECT_NEAR(r1.SakukouAt(1), 3.5, 1e-9);
  EXPECT_EQ(r1.SakukouAt(2), vb::kNotEnteredDbl);
  EXPECT_NEAR(r1.SakukouAt(3), 5.0, 1e-9);
  EXPECT_NEAR(r1.AnchorTyou(), 8.7, 1e-9);

  // Row 2: thickness 0.35 + 0.12 = 0.47; column 4 2.34, column 5 1.69;
  // 4.50 m, named 4.5m. Rounded: thickness 0.5, column 5 1.7, column 4
  // (longest) 4.5 - 0.5 - 1.7 = 2.3.
  const CDataAncTyouItem& r2 = *q.AnctyouList->item(2);
  EXPECT_EQ(r2.AncName, "4.5m タイプ");
  EXPECT_NEAR(r2.HanPlateAtusa, 0.5, 1e-9);
  EXPECT_EQ(r2.SakukouAt(1), vb::kNotEnteredDbl);
  EXPECT_NEAR(r2.SakukouAt(4), 2.3, 1e-9);
  EXPECT_NEAR(r2.SakukouAt(5), 1.7, 1e-9);
  EXPECT_NEAR(r2.AnchorTyou(), 4.5, 1e-9);

  // More anchor rows than entries: only the rows there are.
  f.J.Int_StepNumAnc = 3;
  SetSuuryouJyoukenFromCase(q, f.J, f.K, f.src);
  EXPECT_EQ(q.AnctyouList->count(), 2);
  f.J.Int_StepNumAnc = 0;
  SetSuuryouJyoukenFromCase(q, f.J, f.K, f.src);
  EXPECT_EQ(q.AnctyouList->count(), 0);
}
