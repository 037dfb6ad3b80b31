// Kind 23, the Koala pressure plate, worked by hand from the shared
// fixture's wages and the rates set here; each step takes its own machine
// entry and labour classes.
#include <gtest/gtest.h>

#include "cost/frame/tests/CraneFixture.h"

namespace {
namespace esty_koala_test {

namespace {

using namespace framecase;

// Koala (category 67, grades 1..3 - 1) 28,000 a plate; crane (45, 2)
// 50,000 a day (types 1 and 3 only).
// Installation record 0 (types 1, 3; classes 0, 1, 2): 世話役 + とび工 + 2 x
// 特殊作業員 = 108,000 a day; days a plate 0.2, 0.1, 0.15 by position.
// Record 1 (type 2; classes 0, 3): 世話役 + 2 x 運転手 = 78,000; days 0.3, 0.5.
// Both: misc 5 % of labour, basis 1 基.
// Base shaping per 100 m^2, soil 0 (classes 0, 2): 世話役 + 2 x 特殊作業員 =
// 80,000, misc 5 % of labour; soil 1 (classes 0, 1, 2): 1 + 1 + 2 =
// 108,000, misc 0 %; both on a basis of 100 m^2; 40 and 0 m^2 a day.
// Misc of the step 1 % of all.
struct Fx : CraneFixture {
  Fx() {
    p.Kind(67, "コアラ受圧板(鋼製)");
    for (int t = 1; t <= 3; ++t) {
      p.Grade(67, t, 1, "KL");
      p.Price(67, t, 1, {28000});
    }
    typBUGA_FR10& k = b.Frame23;
    k.Item[0].Hensei = Vals({1, 1, 2});
    k.Item[0].sglBuga = {0.2f, 0.1f, 0.15f};
    k.Item[0].Zappi = {1, 5.0f};
    k.Item[0].Per = {1, "基"};
    k.Item[1].Hensei = Vals({1, 0, 0, 2});
    k.Item[1].sglBuga = {0.3f, 0.5f};
    k.Item[1].Zappi = {1, 5.0f};
    k.Item[1].Per = {1, "基"};
    k.Item2[0].Hensei = Vals({1, 0, 2, 3, 0, 5});  // classes 3 and 5 do not take part
    k.Item2[0].Zappi = {1, 5.0f};
    k.Item2[0].Per = {100, "m^2"};
    k.Item2[1].Hensei = Vals({1, 1, 2, 3});
    k.Item2[1].Zappi = {1, 0.0f};
    k.Item2[1].Per = {100, "m^2"};
    k.sglVal = {40, 0};
    k.Zappi = {7, 1.0f};
  }
};

typCOND_FRAME Koala(float n, int16_t type, int16_t soil, float area) {
  typCOND_FRAME f = Step(17, n);
  f.intStdd1 = type;
  f.intKoalaDoshitu = soil;
  f.sngKoalaKimenMenseki = area;
  f.sngKoalaUnpan = 1.2f;
  f.sngKoalaKoubai = 1.1f;
  f.usrMainSize.sglVert = 1.5f;
  f.usrMainSize.sglHorz = 1.5f;
  return f;
}

TEST(EstyKoala, StepMatchesTheHandCalculation) {
  // Type 1: 0.1 day a plate. Labour 0.1 x 108,000 = 10,800; crane 0.1 x
  // 50,000 = 5,000; misc 540: 16,340 a plate; 10 plates 163,400 yen,
  // 1.0 -> 1.5 calendar days.
  // Shaping 25 m^2 on soil 0: 80,000 / 100 = 800 a m^2, x 100 = 80,000,
  // misc 4,000: 84,000 / 100 = 840 a m^2; 21,000 yen; 1/40 = 0.025 day,
  // 0.625 -> 0.6 -> 0.9 calendar days.
  // Plates 280,000. Misc 1 % of 464,400 = 4,644. Step 469,044 yen, 2.4 days.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Koala(10, 1, 0, 25)});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->lngTanka, 16340);
  EXPECT_EQ(set->lngKingaku, 163400);
  EXPECT_EQ(set->strBikou, "");
  const AmountPtr shape = Item(r, 1, 2);
  EXPECT_EQ(shape->strName, "基面整形工");
  EXPECT_EQ(shape->strKikaku, "2.500×10");
  EXPECT_EQ(shape->strBikou, "礫質土、砂及び砂質土、粘性土");
  EXPECT_EQ(shape->lngTanka, 840);
  EXPECT_EQ(shape->lngKingaku, 21000);
  EXPECT_EQ(Item(r, 1, 3)->lngKingaku, 280000);
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 4644);
  EXPECT_EQ(r.e.StepKingaku(1), 469044);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.4f);
  // The machine of the installation is "機械運転・賃料".
  bool machine = false;
  for (const AmountPtr& l : StepLines(r, 1, 2)) machine = machine || l->strName == "機械運転・賃料";
  EXPECT_TRUE(machine);
}

TEST(EstyKoala, Type2IsCorrectedAndSoftRockPricedByItsOwnRecord) {
  // Type 2: 1.2 x 1.1 x 0.5 = 0.66 day; labour 0.66 x 78,000 = 51,480, no
  // machine, misc 2,574: 54,054 a plate. One plate: the shaping names the
  // plate size. Soil 1: 108,000 / 100 = 1,080 a m^2, no misc; no daily
  // output, so the shaping has no days.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Koala(1, 2, 1, 2.25f)});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->lngTanka, 54054);
  EXPECT_FLOAT_EQ(set->sglDay, 0.66f);
  EXPECT_EQ(set->strBikou, "横持補正:1.2　　勾配補正:1.1");
  for (const AmountPtr& l : StepLines(r, 1, 2)) EXPECT_NE(l->strName, "機械運転・賃料");
  const AmountPtr shape = Item(r, 1, 2);
  EXPECT_EQ(shape->strKikaku, "1.5×1.5");
  EXPECT_EQ(shape->strBikou, "軟岩Ⅰ・Ⅱ");
  EXPECT_EQ(shape->lngTanka, 1080);
  EXPECT_EQ(shape->lngKingaku, 2430);  // 2.25 x 1,080
  EXPECT_EQ(shape->sglDay, kNS);
}

TEST(EstyKoala, EachStepTakesItsOwnMachineAndLabourClasses) {
  // Type 2 on soft rock, then type 3 on soil 0 in the same estimate. The
  // second step prices its crane (0.15 x 50,000 = 7,500) and its shaping
  // with classes 0 and 2 only (800 a m^2), not with the first step's.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Koala(4, 2, 1, 10), Koala(4, 3, 0, 10)});
  std::vector<AmountPtr> sub = StepLines(r, 2, 2);
  int32_t crane = 0;
  for (const AmountPtr& l : sub)
    if (l->strName == "機械運転・賃料") crane = l->lngKingaku;
  EXPECT_EQ(crane, 7500);
  // Step 2 installation: 0.15 x 108,000 = 16,200 + 7,500 + 810 = 24,510.
  EXPECT_EQ(Item(r, 2, 1)->lngTanka, 24510);
  EXPECT_EQ(Item(r, 2, 2)->lngTanka, 840);
  EXPECT_NE(r.e.StepKingaku(2), kNL);

  // A plate type without a record prices nothing of its installation.
  FrameRun bad;
  Estimate(bad, fx, {typCOND_FRAME{}, Koala(4, 5, 0, 10)});
  EXPECT_EQ(Item(bad, 1, 1)->lngKingaku, kNL);
  EXPECT_EQ(bad.e.StepKingaku(1), kNL);
}

}  // namespace

}  // namespace esty_koala_test
}  // namespace
