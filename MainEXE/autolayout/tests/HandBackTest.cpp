// The hand-back records of a run, worked by hand: rounded values, the
// horizontal angle on the design force, the rows' lengths and the slope
// faces shared by the cases of one combination.
#include <gtest/gtest.h>

#include "MainEXE/autolayout/HandBack.h"

using namespace autolayout;

namespace {

LayoutCase DesignedCase(std::shared_ptr<const std::vector<NoriItem>> faces) {
  LayoutCase c;
  c.hasResult = true;
  c.a = 2.0;
  c.alpha = 27.456;
  c.noriList = std::move(faces);
  TypKekka& k = c.kekka;
  k.AncRyoku = 400.0f;
  k.Kettei_La = 6.123f;
  k.vekflag = 1;
  k.strAncMethod = "工法A";
  k.Syubetu = "永久";
  k.Tendon = "E5-3";
  k.mikakekei = 0.25;
  k.sakukoukei = 135;
  k.KeisuTys = 0.9;
  k.KeisuTus = 0.6;
  k.Taub = 1.6;
  k.Tys = 1350;
  k.Tus = 1580;
  CaseRow r1, r2;
  r1.freeLen = 7.5;
  r1.soil[11] = 0.35;
  r2.freeLen = 6.0;
  r2.soil[11] = 0.4;
  c.rows = {r1, r2};
  return c;
}

HandBackConditions Conditions() {
  HandBackConditions h;
  h.anc.bytAssType = 1;
  h.anc.intAnteiCalctype = 2;
  h.anc.intPrCalcType = 1;
  h.anc.bytCalType = 1;
  h.anc.sngPSafetyFac = 1.2f;
  h.anc.dblFo = 1.05;
  h.anc.bytEffPul = 1;
  h.anc.bytEffClamp = 0;
  h.anc.bytAngType = 1;
  h.anc.sngAngFri = 0.5f;
  h.anc.bytTensType = 2;
  h.anc.usrCond[0].sngResFri = 0.2f;
  h.anc.usrCond[1].sngResFri = 0.34567f;
  h.anc.usrCond[0].sngDSafetyFac = 2.5f;
  h.unit = 1;
  h.pr = 500;
  h.pfsEnabled = false;
  h.foEnabled = true;
  h.thetaType = 0;
  h.thetaFixed = 25.5;
  h.isAlphaH = true;
  h.alphaH = 10;
  return h;
}

}  // namespace

TEST(HandBack, RecordOfADesignedCase) {
  auto faces = std::make_shared<std::vector<NoriItem>>(1);
  NoriItem& f = (*faces)[0];
  f.Tate = 2.5;
  f.haitiSet = true;
  f.haitiType = 1;
  f.AncHanare = 0.75;
  f.TopPoint = {12.5, 30};
  f.BottomPoint = {2, -1.25};
  f.AncNum = 2;
  const auto r = HandBackItem(DesignedCase(faces), Conditions());
  // Td with the horizontal angle: 400 x cos 10° = 393.923 -> 393.92; without
  // it 400; La 6.123 -> 6.12; alpha 27.456 -> 27.46; the friction of the
  // SI entry 0.34567 -> 0.35.
  EXPECT_DOUBLE_EQ(r->Td, 393.92);
  EXPECT_DOUBLE_EQ(r->Td_v17, 400);
  EXPECT_DOUBLE_EQ(r->AlphaH, 10);
  EXPECT_EQ(r->IsAlphaH, 1);
  EXPECT_DOUBLE_EQ(r->La, 6.12);
  EXPECT_DOUBLE_EQ(r->kakudo, 27.46);
  EXPECT_DOUBLE_EQ(r->Suihei, 2);
  EXPECT_DOUBLE_EQ(r->Tau, 0.35);
  EXPECT_DOUBLE_EQ(r->Fs, 2.5);
  EXPECT_EQ(r->PFs, vb::kNotEnteredDbl);  // not enabled for this design
  EXPECT_DOUBLE_EQ(r->Fo, 1.05);
  EXPECT_EQ(r->FormulaType, 0);           // subtracted from the sliding force
  EXPECT_EQ(r->BookType, 1);
  EXPECT_EQ(r->AnteiType, 2);
  EXPECT_EQ(r->PrType, 1);
  EXPECT_DOUBLE_EQ(r->Pr, 500);
  EXPECT_EQ(r->SlopeType, 0);
  EXPECT_DOUBLE_EQ(r->SlopeValue, 25.5);
  EXPECT_EQ(r->Hikitome, 1);
  EXPECT_EQ(r->Simetuke, 0);
  EXPECT_EQ(r->phiType, 1);
  EXPECT_DOUBLE_EQ(r->Tanphi, 0.5);
  EXPECT_EQ(r->coefficientType, 2);
  EXPECT_DOUBLE_EQ(r->coefficientTysValue, 0.9);
  EXPECT_DOUBLE_EQ(r->coefficientTusValue, 0.6);
  EXPECT_EQ(r->AncTaValid, 1);
  EXPECT_EQ(r->AncName, "工法A");
  EXPECT_EQ(r->AncYobina, "E5-3");
  ASSERT_EQ(r->AncTyoList->count(), 2);
  EXPECT_DOUBLE_EQ(r->AncTyoList->item(2)->Jiyutyo, 6.0);
  EXPECT_DOUBLE_EQ(r->AncTyoList->item(2)->HanAtusa, 0.4);
  ASSERT_EQ(r->NoriList->count(), 1);
  EXPECT_DOUBLE_EQ(r->NoriList->item(1)->AncHanare, 0.75);
  EXPECT_DOUBLE_EQ(r->NoriList->item(1)->BottomPoint->Yvalue, -1.25);
  EXPECT_EQ(r->NoriList->item(1)->AncNum, 2);

  // PFs enabled: 1.2 rounded; a start mode outside the known ones leaves
  // the placement type and offset not entered.
  HandBackConditions h = Conditions();
  h.pfsEnabled = true;
  h.isAlphaH = false;
  h.anc.intPrCalcType = 0;
  f.haitiSet = false;
  const auto r2 = HandBackItem(DesignedCase(faces), h);
  EXPECT_DOUBLE_EQ(r2->PFs, 1.2);
  EXPECT_DOUBLE_EQ(r2->Td, 400);
  EXPECT_EQ(r2->IsAlphaH, 0);
  EXPECT_EQ(r2->FormulaType, 1);  // bytCalType
  EXPECT_EQ(r2->NoriList->item(1)->haitiType, vb::kNotEnteredInt);
  EXPECT_EQ(r2->NoriList->item(1)->AncHanare, vb::kNotEnteredDbl);
}

TEST(HandBack, OneRecordPerCaseInCaseOrder) {
  auto comb1 = std::make_shared<std::vector<NoriItem>>(1);
  auto comb2 = std::make_shared<std::vector<NoriItem>>(2);
  std::vector<LayoutCase> cases = {DesignedCase(comb1), DesignedCase(comb1), LayoutCase{}, DesignedCase(comb2)};
  cases[1].kekka.AncRyoku = 300;
  CDataTVEKKekkaList list;
  list.AddNew();  // left from an earlier run
  FillHandBackList(list, cases, Conditions());
  ASSERT_EQ(list.count(), 4);
  EXPECT_DOUBLE_EQ(list.item(2)->Td_v17, 300);
  // The cases of one combination hold one slope-face list.
  EXPECT_EQ(list.item(1)->NoriList, list.item(2)->NoriList);
  EXPECT_NE(list.item(1)->NoriList, list.item(4)->NoriList);
  EXPECT_EQ(list.item(4)->NoriList->count(), 2);
  // A combination without results: an empty record keeps the numbering.
  EXPECT_FALSE(list.item(3)->CheckModify(CDataTVEKKekkaItem{}));
}
