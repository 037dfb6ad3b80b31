// Kind 18, the ZIVOV body, worked by hand from the shared fixture's wages
// (世話役 30,000, とび工 28,000, 特殊作業員 25,000) and the rates set here.
#include <gtest/gtest.h>

#include "cost/frame/tests/FrameCase.h"

namespace {
namespace esty_zivov_test {

namespace {

using namespace framecase;

// Product (27, 1-1): price 1 200 a kg of cage, price 2 1,000 a m2 of mesh,
// price 9 5,000 the base plate of B 0.4 m (price number 0.4 / 0.1 + 5),
// the other bearing-plate parts 0. Machines at 20,000 (row 1, 45-1) and
// 30,000 (row 2, 48-1); the other spraying machines 1,000 but used 0 times.
// Sprayed concrete (30) price 1 15,000, price 2 18,000 a m3.
// Records, each on a basis of 1 unit unless told:
//   GP 0.1 世話役 + 0.2 特殊 = 8,000 a 箇所, misc 5 % of labour;
//   SP 0.05 世話役 = 1,500; AC 0.1 とび工 = 2,800 (both no misc);
//   BP 0.2 特殊 = 5,000, 0.1 day of machine row 1, misc 10 % of labour;
//   RC per 1000 kg 1 世話役 + 2 とび工 = 86,000, 2 days of row 1, misc 5 %;
//   MF per 10 m2 0.5 世話役 + 1 特殊 = 40,000 (basis 10 m2), no misc;
//   SC per m3 0.1 世話役 + 0.2 特殊 = 8,000, 0.1 day of row 2, no misc.
// K = 1.2, 1.3 (sprayed volume), 1.1 (cage weight), 1.2 (mesh area).
// Daily outputs: 20, 50, 10, 25 箇所, 0.5 t, 30 m2, 5 m3.
// Mesh material misc: type 3 (material) 10 %. Step misc 1 % of all.
struct Fx : Fixture {
  Fx() {
    p.Kind(27, "ZIVOV");
    p.Grade(27, 1, 1, "ZIVOV-1");
    p.Part(27, 1, "鉄筋", "kg");
    p.Part(27, 2, "金網", "m^2");
    p.Price(27, 1, 1, {200, 1000, 0, 0, 0, 0, 0, 0, 5000});
    p.Price(45, 1, 0, {0, 0, 20000});
    p.Price(48, 1, 0, {0, 0, 30000});
    p.Price(49, 1, 0, {0, 0, 1000});
    p.Price(35, 3, 0, {0, 0, 1000});
    p.Price(53, 1, 0, {0, 1000});
    p.Price(50, 1, 0, {0, 0, 1000});
    p.Price(51, 1, 0, {0, 1000});
    p.Part(30, 1, "吹付コンクリート", "m^3");
    p.Part(30, 2, "吹付モルタル", "m^3");
    p.Price(30, 0, 0, {15000, 18000});
    typBUGA_FR7& z = b.Frame18;
    z.Zappi0 = {3, 10.0f};
    z.Item1 = Rec({0.1f, 0, 0.2f}, {}, {1, 5.0f}, 1, "箇所");
    z.Item7 = Rec({0.05f}, {}, {1, 0}, 1, "箇所");
    z.Item6 = Rec({0, 0.1f}, {}, {1, 0}, 1, "箇所");
    z.Item2 = Rec({0, 0, 0.2f}, {0.1f}, {1, 10.0f}, 1, "箇所");
    z.Item3 = Rec({1, 2}, {2}, {1, 5.0f}, 1, "基");
    z.Item4 = Rec({0.5f, 0, 1}, {}, {1, 0}, 10, "m^2");
    z.Item5 = Rec({0.1f, 0, 0.2f}, {0.1f, 0, 0, 0, 0, 0}, {1, 0}, 1, "m^3");
    z.Zappi = {7, 1.0f};
    z.Extra = Vals({1.2f, 1.3f, 1.1f, 1.2f});
    z.sglVal = {20, 50, 10, 25, 0.5f, 30, 5};
  }
  static typBUGA_ITEM Rec(std::initializer_list<float> crew, std::vector<float> machines, typBUGA_ZAPPI misc,
                          int16_t q, const std::string& u) {
    typBUGA_ITEM r;
    r.Hensei = Vals(crew);
    r.sglBuga = std::move(machines);
    r.intBugaCnt = static_cast<int16_t>(r.sglBuga.size()) - 1;
    r.Zappi = misc;
    r.Per = {q, u};
    return r;
  }
};

// 1.5 x 0.25 m plate, bearing plate 0.4 m x 22 mm, cage of 4 bars, cover 50 mm.
typCOND_FRAME Body(float n, int16_t bars = 4, float v = 1.5f, double cover = 50) {
  typCOND_FRAME f = Step(12, n);
  f.usrMainSize.sglVert = v;
  f.usrMainSize.sglHeight = 0.25f;
  f.usrMainSize.sglHorz = 0.4f;
  f.usrMainSize.sglBP_t = 0.022f;
  f.usrMainSize.intZIVOVTekkin = bars;
  f.ZIVOV_c = cover;
  return f;
}

TEST(EstyZIVOV, StepMatchesTheHandCalculation) {
  // Cage W (V 1.5, H 0.25, c 50, n 4): bars 1600, 1642, 1700, 1516, 377.5 mm,
  // counts 8, 4, 4, 8, 4: 12.736 + 10.24608 + 10.608 + 12.06736 + 1.50245 =
  // 47.160 kg. Mesh A = 4 x 1.5 x 0.25 = 1.5 m2. Ten bodies, rate 1.5.
  //  1 cage material 47.16 x 200 = 9,432                      x 10 =  94,320
  //  2 mesh 1.5 x 1,000 = 1,500 + 10 % = 1,650                x 10 =  16,500
  //  3 guide pipes 8,000 + 400 = 8,400; 0.05 d: 0.5 -> 0.8    x 10 =  84,000
  //  4 surface preparation 1,500; 0.02 d: 0.2 -> 0.3          x 10 =  15,000
  //  5 bearing plate 5,000 + 2,000 + 5,000 + 500 = 12,500; 0.1 d -> 1.5  125,000
  //  6 anti-corrosion 2,800; 0.04 d: 0.4 -> 0.6               x 10 =  28,000
  //  7 cage work qk = 47.16 x 1.1 = 51.876 kg: labour 86 a kg -> 4,461,
  //    machine 40 a kg -> 2,075, misc 5 % of 4,461 = 223: 6,759;
  //    days 47.16 / 500 = 0.094: 0.94 -> 0.9 -> 1.4          x 10 =  67,590
  //  8 mesh formwork 4,000 a m2; Q8 = 1.5 x 1.2 = 1.8 x 10 = 18 m2
  //    -> 72,000; 0.033 d: 0.594 -> 0.6 -> 0.9
  //  9 spraying 8,000 + 3,000 + 15,000 = 26,000 a m3; Q9 = 2.25 x 0.25 x 1.2
  //    = 0.675 x 10 = 6.75 m3 -> 175,500; 0.2 d: 1.35 -> 1.4 -> 2.1
  // Items 677,910, step misc 1 % = 6,779.1 -> 6,779: step 684,689 yen,
  // days 0.8 + 0.3 + 1.5 + 0.6 + 1.4 + 0.9 + 2.1 = 7.6.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Body(10)});
  struct Line {
    int no;
    const char* name;
    const char* kikaku;
    float qty;
    int32_t price, amount;
  } lines[] = {
      {1, "ZIVOV鉄筋籠材料", "", 10, 9432, 94320},        {2, "ZIVOV金網型枠材料", "", 10, 1650, 16500},
      {3, "ガイドパイプ設置工", "", 10, 8400, 84000},     {4, "下地処理工", "", 10, 1500, 15000},
      {5, "鋼製支圧板設置工", "BP4022", 10, 12500, 125000}, {6, "伝達筒内防触工", "", 10, 2800, 28000},
      {7, "鉄筋籠工", "", 10, 6759, 67590},               {8, "金網型枠組立据付工", "", 18, 4000, 72000},
      {9, "RC受圧板吹付け工", "RC-1525", 6.75f, 26000, 175500}, {11, "諸雑費", "", 1, kNL, 6779},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.no);
    const AmountPtr a = Item(r, 1, l.no);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->strName, l.name);
    EXPECT_EQ(a->strKikaku, l.kikaku);
    if (l.no != 11) {
      EXPECT_FLOAT_EQ(a->sglSuryo, l.qty);
      EXPECT_EQ(a->lngTanka, l.price);
    }
    EXPECT_EQ(a->lngKingaku, l.amount);
  }
  EXPECT_FLOAT_EQ(Item(r, 1, 7)->sglDay, 0.094f);
  EXPECT_FLOAT_EQ(Item(r, 1, 8)->sglDay, 0.033f);
  EXPECT_EQ(r.e.StepKingaku(1), 684689);
  EXPECT_NEAR(r.e.StepDay(1), 7.6f, 1e-4);

  // The material sub-items: the cage in kg, the mesh in m2 (each closed by
  // its total line of one body).
  const std::vector<AmountPtr> sub = StepLines(r, 1, 2);
  ASSERT_GE(sub.size(), 3u);
  EXPECT_EQ(sub[0]->strName, "鉄筋");
  EXPECT_FLOAT_EQ(sub[0]->sglSuryo, 47.16f);
  EXPECT_EQ(sub[2]->strName, "金網");
  EXPECT_FLOAT_EQ(sub[2]->sglSuryo, 1.5f);
}

TEST(EstyZIVOV, CageWeightByBarCountAndSize) {
  // n 6, V 1.9: bars 2000, 2042, 2100, 1916, 377.5 mm, counts 12, 6, 6, 8, 8:
  // 23.88 + 19.11312 + 19.656 + 15.25136 + 3.0049 = 80.905 kg.
  // n 6, V 2.0: 2100, 2142, 2200, 2016, 377.5 mm, counts 12, 6, 6, 8, 12:
  // 25.074 + 20.04912 + 20.592 + 16.04736 + 4.50735 = 86.270 kg.
  // No bars, or a cover not entered: no weight.
  struct Case {
    int16_t bars;
    float v;
    double cover;
    float w;
  } cases[] = {{4, 1.5f, 50, 47.16f}, {6, 1.9f, 50, 80.905f}, {6, 2.0f, 50, 86.27f},
               {0, 1.5f, 50, kNS},    {4, 1.5f, -1, kNS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bars << " " << c.v << " " << c.cover);
    Fx fx;
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, Body(1, c.bars, c.v, c.cover)});
    EXPECT_FLOAT_EQ(StepLines(r, 1, 2).at(0)->sglSuryo, c.w);
  }
}

TEST(EstyZIVOV, NotSetInputsFlowThrough) {
  // Without bars the cage weight is not set: the cage material, the cage
  // work and its days, and with them the step have no value.
  Fx fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Body(10, 0)});
  EXPECT_EQ(Item(r, 1, 1)->lngKingaku, kNL);
  EXPECT_EQ(Item(r, 1, 7)->lngKingaku, kNL);
  EXPECT_EQ(Item(r, 1, 7)->sglDay, kNS);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.StepDay(1), kNS);
  // The items that do not use the cage are still priced.
  EXPECT_EQ(Item(r, 1, 3)->lngKingaku, 84000);
  EXPECT_EQ(Item(r, 1, 9)->lngKingaku, 175500);

  // A guide-pipe basis of -1: its labour quantity and the item have no value.
  Fx gp;
  gp.b.Frame18.Item1.Per.intQty = -1;
  FrameRun g;
  Estimate(g, gp, {typCOND_FRAME{}, Body(10)});
  EXPECT_EQ(Item(g, 1, 3)->lngKingaku, kNL);
  EXPECT_EQ(Item(g, 1, 4)->lngKingaku, 15000);

  // No bearing plate size: no grade text, no base-plate price.
  typCOND_FRAME f = Body(10);
  f.usrMainSize.sglHorz = 0;
  FrameRun bp;
  Estimate(bp, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(bp, 1, 5)->strKikaku, "");
  EXPECT_EQ(Item(bp, 1, 5)->lngKingaku, kNL);
}

TEST(EstyZIVOV, MeshMiscOnlyOnAMaterialBase) {
  // 1.5 m2 x 1,000 = 1,500; 10 % on the material for types 3, 5 and 6,
  // none for 7 (all) nor 1 (labour).
  struct Case {
    uint8_t base;
    int32_t price;
  } cases[] = {{3, 1650}, {5, 1650}, {6, 1650}, {7, 1500}, {1, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.base));
    Fx fx;
    fx.b.Frame18.Zappi0 = {c.base, 10.0f};
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, Body(1)});
    EXPECT_EQ(Item(r, 1, 2)->lngTanka, c.price);
  }
}

TEST(EstyZIVOV, SecondPourMaterialTakesTheSecondVolumeFactor) {
  // Material information of the product says price 2 (吹付モルタル 18,000):
  // Q9 = 2.25 x 0.25 x 1.3 = 0.73125 -> 0.731 a body, x 10 = 7.31 m3;
  // 8,000 + 3,000 + 18,000 = 29,000 a m3.
  Fx fx;
  fx.p.ZaiInfo(1, 27, 0, 0, {2});
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Body(10)});
  const AmountPtr a = Item(r, 1, 9);
  EXPECT_FLOAT_EQ(a->sglSuryo, 7.31f);
  EXPECT_EQ(a->lngTanka, 29000);
}

}  // namespace

}  // namespace esty_zivov_test
}  // namespace
