// The catalogue plates set one per anchor head (kinds 21, 22, 24, 25, 26,
// 29, 30, 31): one step worked by hand, and the daily output each kind
// takes from its list.
#include <gtest/gtest.h>

#include "cost/frame/tests/CraneFixture.h"

namespace {
namespace esty_plate_set_test {

namespace {

using namespace framecase;

// Crane (45, 2) 50,000 a day (kinds 21, 22, 25, 29, 31; kinds 24, 26 and 30
// take the fixture's (45, 3) at 40,000). Every kind's record: the crew of classes 0,
// 2, 5 (世話役 30,000 + 特殊作業員 25,000 + 普通作業員 20,000 = 75,000 a day;
// kind 21 takes classes 0, 2, 4: 30,000 + 25,000 + 26,000), daily outputs
// 2, 3, 4, ... 21 by position, misc 5 % of labour, basis 1 基; correction of
// the 20-to-30 band 0.25; misc of the step 1 % of all.
struct Fx : CraneFixture {
  Fx() {
    p.Kind(66, "GET受圧板");
    p.Grade(66, 1, 2, "GET-2");
    p.Price(66, 1, 2, {40000});
    auto fill = [](typBUGA_ITEM& it) {
      it.Hensei = Vals({1, 0, 1, 0, 1, 1});
      it.sglBuga.clear();
      for (int i = 0; i < 20; ++i) it.sglBuga.push_back(2.0f + i);
      it.intBugaCnt = 19;
      it.Zappi = {1, 5.0f};
      it.Per = {1, "基"};
    };
    fill(b.Frame21.Item);
    b.Frame21.Item.Hensei = Vals({1, 0, 1, 0, 1, 0});
    b.Frame21.sglVal = {0.5f, 0.4f, 0.25f, 0.1f};
    b.Frame21.Zappi = {7, 1.0f};
    fill(b.Frame22.Item);
    b.Frame22.Item.Hensei = Vals({1, 0, 1, 0, 0, 1});
    b.Frame22.Item.sglBuga = {10, 8, 6, 5, 6};
    b.Frame22.sglVal = {0.1f, 0.25f, 0.3f, 0.4f};
    b.Frame22.Zappi = {7, 1.0f};
    for (typBUGA_FR11* f : {&b.Frame24, &b.Frame25, &b.Frame26, &b.Frame29, &b.Frame30, &b.Frame31}) {
      fill(f->Item);
      f->sglVal = {0.1f, 0.25f, 0.3f};
      f->Zappi = {7, 1.0f};
    }
  }
};

TEST(EstyPlateSet, GetPlateStepMatchesTheHandCalculation) {
  // Model 2: 6 plates a day, corrected 1.25 x 6 = 7.5: 0.133 day a plate.
  // Labour 0.133 x 75,000 = 9,975; crane 0.133 x 50,000 = 6,650; misc 5 %
  // of 9,975 = 498.75 -> 499: 17,124 a plate. 12 plates: 205,488 yen,
  // 12 x 0.133 = 1.596 -> 1.6 days -> 2.4 calendar days.
  // Product 12 x 40,000 = 480,000. Misc 1 % of 685,488 = 6,854.88 -> 6,855.
  // Step 692,343 yen, 2.4 days.
  Fx fx;
  typCOND_FRAME f = Step(16, 12);
  f.intStdd2 = 2;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->strName, "据付工");
  EXPECT_EQ(set->lngTanka, 17124);
  EXPECT_EQ(set->lngKingaku, 205488);
  EXPECT_FLOAT_EQ(set->sglDay, 0.133f);
  const AmountPtr product = Item(r, 1, 2);
  EXPECT_EQ(product->strName, "GET受圧板");
  EXPECT_EQ(product->lngKingaku, 480000);
  EXPECT_NE(product->strBikou.find("(球座ｾｯﾄ価格)"), std::string::npos);
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 6855);
  EXPECT_EQ(r.e.StepKingaku(1), 692343);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.4f);
  const std::vector<AmountPtr> sub = StepLines(r, 1, 2);
  ASSERT_GE(sub.size(), 3u);
  EXPECT_EQ(sub[0]->lngKingaku, 9975);
  EXPECT_EQ(sub[1]->lngKingaku, 6650);
  EXPECT_EQ(sub[2]->lngKingaku, 499);
}

TEST(EstyPlateSet, DailyOutputOfEachKind) {
  // Days a body = 1 / (1.25 x output), output = 2 + position (kind 22:
  // 10, 8, 6, 5, 6): 2 -> 0.4, 3 -> 0.267, 4 -> 0.2, 7 -> 0.114, 18 -> 0.044.
  struct Case {
    int no;  // product
    int16_t s1, s2;
    float width, horz;
    float days;
  } cases[] = {
      {15, 2, 3, 0, 1, 0.044f},   // ACR: position 3 + 13
      {15, 3, 3, 0, 1, 0.4f},     // ACR: another type takes position 0
      {15, 1, 5, 0, 1, 0.114f},   // ACR: position of the second grade
      {16, 1, 4, 0, 1, 0.133f},   // GET: the model's output 6
      {18, 2, 1, 0, 1, 0.267f},   // RC block type 2
      {23, 1, 1, 0, 1, 0.4f},     // ASRC type 1
      {19, 1, 1, 0.3f, 1, 0.267f},  // KIT: width rule A
      {19, 1, 1, 0.5f, 1, 0.4f},
      {19, 1, 1, 0.2f, 1, 0.2f},
      {19, 1, 1, kNS, 1, 0.2f},   // a width not set lies below 0.3
      {22, 1, 1, 0.5f, 1, 0.4f},  // AS plate: rule A too
      {24, 1, 1, 1.0f, 1, 0.267f},  // ESCON: width rule B
      {24, 1, 1, 1.5f, 1, 0.2f},
      {24, 1, 1, kNS, 1, 0.4f},
      {24, 1, 1, 0, 1, kNS},      // width 0: no output
      {20, 1, 1, 0, 1.75f, 0.267f},  // D&S: the diameter
      {20, 1, 1, 0, 1.5f, kNS},   // a diameter of no list entry
      {16, 1, 40, 0, 1, kNS},     // a model beyond the list: no output
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.no << " " << c.s1 << "/" << c.s2 << " w " << c.width << " h " << c.horz);
    Fx fx;
    typCOND_FRAME f = Step(c.no, 1);
    f.intStdd1 = c.s1;
    f.intStdd2 = c.s2;
    f.sngPlateW = c.width;
    f.usrMainSize.sglHorz = c.horz;
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, f});
    const AmountPtr set = Item(r, 1, 1);
    ASSERT_TRUE(set);
    EXPECT_FLOAT_EQ(set->sglDay, c.days);
    if (c.days == kNS) {
      EXPECT_EQ(set->lngKingaku, kNL);
      EXPECT_EQ(r.e.StepKingaku(1), kNL);
    }
  }
}

TEST(EstyPlateSet, UnitQuantityAboveOneAndMissingMiscRate) {
  // Basis 10 bodies: the sub-items divided by 10. RC block type 1, output
  // 2 -> 0.4 day. Labour 0.4 x 75,000 = 30,000; crane (45, 3) 0.4 x 40,000
  // = 16,000; misc 5 % of labour 1,500: 47,500 / 10 -> 4,750.
  Fx fx;
  fx.b.Frame24.Item.Per = {10, "基"};
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Step(18, 3)});
  EXPECT_EQ(Item(r, 1, 1)->lngTanka, 4750);
  // Either not-set rate leaves the installation not priced; any other rate
  // is applied, a negative one too: -2 % of 30,000 = -600, 45,400 / 10.
  const struct {
    float rate;
    int32_t price;
    const char* note;
  } rates[] = {{-1, kNL, "労務費の-1%"}, {-9.0e10f, kNL, "労務費の-9E+10%"}, {-2, 4540, "労務費の-2%"}};
  for (const auto& c : rates) {
    SCOPED_TRACE(c.rate);
    fx.b.Frame24.Item.Zappi.sglRate = c.rate;
    FrameRun other;
    Estimate(other, fx, {typCOND_FRAME{}, Step(18, 3)});
    EXPECT_EQ(Item(other, 1, 1)->lngTanka, c.price);
    AmountPtr misc;
    for (const AmountPtr& l : other.lines)
      if (l->strName == "諸雑費" && l->ItemKind() == 2) misc = l;
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->strBikou, c.note);
    EXPECT_EQ(misc->lngKingaku, c.price == kNL ? kNL : -600);
  }
}

}  // namespace

}  // namespace esty_plate_set_test
}  // namespace
