#include <gtest/gtest.h>

#include "cost/output/CondChoice.h"

namespace {

TEST(CondChoiceTest, DefaultsOfANewProject) {
  typCOND_CHOICE c;
  c.strFileNameB = "old";
  clsFrmSet().DataInit(c);
  EXPECT_EQ(c.bytMethodANC, 0);
  EXPECT_EQ(c.bytDigTypeANC, 1);
  EXPECT_EQ(c.bytAssembleType, 1);
  EXPECT_EQ(c.strFileNameB, "Bugakari.b180");
  EXPECT_EQ(c.strFileNameT, "Tanka.t180");
  EXPECT_EQ(c.TeityakuMethod, 1);
  EXPECT_EQ(c.IsIjikanri, 0);
  EXPECT_EQ(c.LiftoffCalcType, 1);
  EXPECT_EQ(c.FixCalcType, 0);
  EXPECT_EQ(c.LiftoffHonsu, -32768);
  EXPECT_EQ(c.FixHonsu, -32768);
  EXPECT_EQ(c.SekouEntyou, 10);
  EXPECT_EQ(c.LiftoffCount, 1);
  EXPECT_EQ(c.FixCount, 1);
  EXPECT_EQ(c.LiftoffRitu, -1e308);
  EXPECT_EQ(c.FixRitu, 100.0);
  EXPECT_EQ(c.LiftoffHead, 1);
  EXPECT_EQ(c.FixHead, 1);
  EXPECT_EQ(c.IsLiftoffZairyou, 0);
  EXPECT_EQ(c.LiftoffZairyoumei, "緊張用治具");
  EXPECT_EQ(c.LiftoffZairyouTanka, -9999999);
  EXPECT_EQ(c.Liftoffkusabi, -1);
  EXPECT_EQ(c.Liftoffnut, 0);
  EXPECT_EQ(c.Liftoffkusabinut, 0);
  EXPECT_EQ(c.IsDayConstruct, -1);
  EXPECT_EQ(c.ExchangeRateType, 0);
  EXPECT_EQ(c.WorkDay, 20);
  EXPECT_EQ(c.CalendarDay, 30);
  EXPECT_EQ(c.ExchangeRate, -1e38f);
  EXPECT_EQ(c.IsIsetu, -1);
  EXPECT_EQ(c.IsetuEntyou, -1e308);
  EXPECT_EQ(c.IsAshiba, -1);
  EXPECT_EQ(c.AshibaHaba, 4.5);
  EXPECT_EQ(c.AshibaHikou, 0.0);
  EXPECT_EQ(c.IsDaiza, 0);
}

TEST(CondChoiceTest, VekDefaultsSwitchOffFourItemsOnly) {
  clsFrmSet s;
  typCOND_CHOICE normal, vek;
  s.DataInit(normal);
  s.DataInit(vek, true);
  EXPECT_EQ(vek.IsIjikanri, 0);
  EXPECT_EQ(vek.IsDayConstruct, 0);
  EXPECT_EQ(vek.IsIsetu, 0);
  EXPECT_EQ(vek.IsAshiba, 0);
  vek.IsDayConstruct = normal.IsDayConstruct;
  vek.IsIsetu = normal.IsIsetu;
  vek.IsAshiba = normal.IsAshiba;
  EXPECT_EQ(vek.strFileNameT, normal.strFileNameT);
  EXPECT_EQ(vek.AshibaHaba, normal.AshibaHaba);
  EXPECT_EQ(vek.Liftoffkusabi, normal.Liftoffkusabi);
}

TEST(CondChoiceTest, DataInitLeavesTheHeldRecordAndListsAreCopies) {
  clsFrmSet s;
  typCOND_CHOICE held;
  held.WorkDay = 7;
  s.SetCondChoice(held);
  typCOND_CHOICE other;
  s.DataInit(other);
  EXPECT_EQ(s.GetCondChoice().WorkDay, 7);
  std::vector<typCOND_ANCLIST> anc(3), wall(1);
  anc[2].Kouhou = "ＳＥＥＥ";
  s.SetCondAnclist(anc, wall);
  anc[2].Kouhou = "changed";
  EXPECT_EQ(s.GetCondAnclist(2).Kouhou, "ＳＥＥＥ");
  EXPECT_THROW(s.GetCondAnclist(3), vb::VbError);
  EXPECT_THROW(s.GetCondAncdodomelist(-1), vb::VbError);
  EXPECT_NO_THROW(s.GetCondAncdodomelist(0));
}

}  // namespace
