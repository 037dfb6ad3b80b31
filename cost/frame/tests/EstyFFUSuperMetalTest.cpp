// Kinds 17 (FFU plate) and 19 (super metal frame) worked by hand from the
// shared fixture's wages and the rates set here.
#include <gtest/gtest.h>

#include "cost/frame/tests/CraneFixture.h"

namespace {
namespace esty_ffu_super_metal_test {

namespace {

using namespace framecase;

// Crane (45, 2) 50,000 a day at price 10. FFU (category 26, grade 1-1
// "FFU-1"): part 1 fittings 800. Super metal frame (57, grade 3-15): the
// product 90,000.
// FFU crew (classes 0, 1, 2): 世話役 30,000 + 2 x とび工 28,000 + 特殊作業員
// 25,000 = 111,000 a day; daily outputs by size class 8, 12, 10, 5, 6;
// misc 5 % of labour per body; 1 % of all per step.
// Super metal crews (classes 0, 2, 5): S0 世話役 + 特殊作業員 + 2 x 普通作業員
// = 95,000 a day, outputs 10, 8, 6, 5; S1 世話役 + 2 x 特殊作業員 + 2 x
// 普通作業員 = 120,000, output 4; correction of the count class 0.2.
struct Fx : CraneFixture {
  Fx() {
    p.Kind(26, "FFU受圧板");
    p.Grade(26, 1, 1, "FFU-1");
    p.Grade(26, 2, 1, "FFU-RF");
    p.Part(26, 1, "付属金具", "組");
    p.Price(26, 1, 1, {800});
    p.Price(26, 2, 1, {900});
    p.Kind(57, "スーパーメタルフレーム");
    for (int t = 1; t <= 4; ++t) {
      p.Grade(57, t, 15, "SMF");
      p.Price(57, t, 15, {90000});
    }
    typBUGA_ITEM& F = b.Frame17.Item;
    F.Hensei = Vals({1, 2, 1});
    F.sglBuga = {8, 12, 10, 5, 6};
    F.intBugaCnt = 4;
    F.Zappi = {1, 5.0f};
    F.Per = {1, "基"};
    b.Frame17.Zappi = {7, 1.0f};
    typBUGA_ITEM& S0 = b.Frame19.Item[0];
    S0.Hensei = Vals({1, 0, 1, 0, 0, 2});
    S0.sglBuga = {10, 8, 6, 5};
    S0.intBugaCnt = 3;
    S0.Zappi = {1, 5.0f};
    S0.Per = {1, "基"};
    typBUGA_ITEM& S1 = b.Frame19.Item[1];
    S1.Hensei = Vals({1, 0, 2, 0, 0, 2});
    S1.sglBuga = {4};
    S1.intBugaCnt = 0;
    S1.Zappi = {0, 50.0f};  // never read: the misc of type 4 is S0's
    S1.Per = {1, "基"};
    b.Frame19.sglVal = {0.1f, 0.2f, 0.3f};
    b.Frame19.Zappi = {7, 1.0f};
  }
};

typCOND_FRAME Plate(int no, float n, int16_t type, float v, int16_t grade2 = 1) {
  typCOND_FRAME f = Step(no, n);
  f.intStdd1 = type;
  f.intStdd2 = grade2;
  f.usrMainSize.sglVert = v;
  f.usrMainSize.sglHorz = v;
  return f;
}

TEST(EstyFFU, StepMatchesTheHandCalculation) {
  // V 1.8 m: size class 2, 10 plates a day, 0.1 day a plate.
  // Labour 0.1 x 111,000 = 11,100; crane 0.1 x 50,000 = 5,000; fittings
  // 1 x 800; misc 5 % of 11,100 = 555: 17,455 a plate.
  // 20 plates: 349,100 yen, 20 x 0.1 = 2.0 days -> 3.0 calendar days.
  // Misc of the step 1 % of 349,100 = 3,491. Step 352,591 yen, 3.0 days.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Plate(11, 20, 1, 1.8f)});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->strName, "FFU受圧板設置工");
  EXPECT_EQ(set->strKikaku, "FFU-1");
  EXPECT_EQ(set->strBikou, "スクエア");
  EXPECT_EQ(set->lngTanka, 17455);
  EXPECT_EQ(set->lngKingaku, 349100);
  EXPECT_FLOAT_EQ(set->sglDay, 0.1f);
  EXPECT_EQ(Item(r, 1, 3)->lngKingaku, 3491);
  EXPECT_EQ(r.e.StepKingaku(1), 352591);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 3.0f);

  // The breakdown: three crew lines and their day, labour, crane and its
  // day, machine, the part and its total, material, misc, total.
  const std::vector<AmountPtr> s = StepLines(r, 1);
  ASSERT_GE(s.size(), 14u);
  EXPECT_EQ(s[3]->lngKingaku, 111000);
  EXPECT_EQ(s[4]->strName, "労務費");
  EXPECT_EQ(s[4]->lngKingaku, 11100);
  EXPECT_EQ(s[7]->strName, "機械運転・損料");
  EXPECT_EQ(s[7]->lngKingaku, 5000);
  EXPECT_EQ(s[8]->strName, "付属金具");
  EXPECT_EQ(s[10]->strName, "材料費");
  EXPECT_EQ(s[10]->lngKingaku, 800);
  EXPECT_EQ(s[11]->strName, "諸雑費");
  EXPECT_EQ(s[11]->lngKingaku, 555);
}

TEST(EstyFFU, DailyOutputBySizeClass) {
  // Days a plate: 1/8 = 0.125 (class 0), 1/12 = 0.083, 1/10 = 0.1, 1/5 = 0.2,
  // 1/6 = 0.167 (the RF plate, whatever its size).
  struct Case {
    int16_t type;
    float v;
    float days;
  } cases[] = {{1, 1.6f, 0.083f}, {1, 1.61f, 0.1f}, {1, 2.4f, 0.2f}, {1, 2.5f, 0.125f},
               {1, 0, 0.125f},  // a size of 0 is not set: class 0
               {2, 3.0f, 0.167f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.v);
    Fx fx;
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, Plate(11, 1, c.type, c.v)});
    EXPECT_FLOAT_EQ(Item(r, 1, 1)->sglDay, c.days);
  }
  // A daily output of 0: the days and with them the step are not set.
  Fx fx;
  fx.b.Frame17.Item.sglBuga[2] = 0;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Plate(11, 4, 1, 1.8f)});
  EXPECT_EQ(Item(r, 1, 1)->sglDay, kNS);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.StepDay(1), kNS);
}

TEST(EstySuperMetal, StepMatchesTheHandCalculation) {
  // Type 3, V 1.52 m, second grade 15: the labour takes output 6, the
  // machine output 5, both corrected by 1.2.
  // Labour 1 / 7.2 = 0.139 day x 95,000 = 13,205; crane 1 / 6 = 0.167 day x
  // 50,000 = 8,350; misc 5 % of 13,205 = 660.25 -> 660: 22,215 a frame.
  // 10 frames: 222,150 yen, 10 x 0.139 = 1.39 -> 1.4 days -> 2.1 calendar.
  // Product 10 x 90,000 = 900,000. Misc 1 % of 1,122,150 = 11,221.5 ->
  // 11,222 (half to even). Step 1,133,372 yen, 2.1 days.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Plate(13, 10, 3, 1.52f, 15)});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->strName, "据付工");
  EXPECT_EQ(set->lngTanka, 22215);
  EXPECT_EQ(set->lngKingaku, 222150);
  EXPECT_FLOAT_EQ(set->sglDay, 0.139f);
  const AmountPtr product = Item(r, 1, 2);
  EXPECT_EQ(product->strName, "スーパーメタルフレーム");
  EXPECT_EQ(product->strBikou, "スクエア(全面緑化型)");
  EXPECT_EQ(product->lngKingaku, 900000);
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 11222);
  EXPECT_EQ(r.e.StepKingaku(1), 1133372);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.1f);
  // Labour and machine carry their own days.
  const std::vector<AmountPtr> sub = StepLines(r, 1, 2);
  ASSERT_GE(sub.size(), 2u);
  EXPECT_EQ(sub[0]->strName, "労務費");
  EXPECT_FLOAT_EQ(sub[0]->sglSuryo, 0.139f);
  EXPECT_EQ(sub[1]->strName, "機械運転・損料");
  EXPECT_FLOAT_EQ(sub[1]->sglSuryo, 0.167f);
}

TEST(EstySuperMetal, TypesTakeTheirOwnOutputAndType4ItsOwnCrew) {
  // Days a frame 1 / (1.2 x output): type 1 output 10 -> 0.083, type 2
  // output 8 -> 0.104, type 3 with V 1.6 output 5 -> 0.167, type 4 (S1)
  // output 4 -> 0.208.
  struct Case {
    int16_t type;
    float v;
    float days;
  } cases[] = {{1, 1.0f, 0.083f}, {2, 1.0f, 0.104f}, {3, 1.6f, 0.167f}, {4, 1.0f, 0.208f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Fx fx;
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, Plate(13, 1, c.type, c.v)});
    EXPECT_FLOAT_EQ(Item(r, 1, 1)->sglDay, c.days);
  }
  // Type 4: S1's crew 120,000 x 0.208 = 24,960; crane 0.208 x 50,000 =
  // 10,400; misc of S0 5 % of labour 1,248: 36,608 a frame. The unit
  // quantity is S0's as well: S1's own is never the divisor.
  Fx fx;
  fx.b.Frame19.Item[1].Per = {5, "基"};
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Plate(13, 1, 4, 1.0f)});
  EXPECT_EQ(Item(r, 1, 1)->lngTanka, 36608);
  // A type outside 1 to 4 has no days: labour and machine cost nothing.
  FrameRun none;
  Estimate(none, fx, {typCOND_FRAME{}, Plate(13, 1, 7, 1.0f)});
  EXPECT_EQ(Item(none, 1, 1)->lngTanka, 0);
  EXPECT_FLOAT_EQ(Item(none, 1, 1)->sglDay, 0);
}

}  // namespace

}  // namespace esty_ffu_super_metal_test
}  // namespace
