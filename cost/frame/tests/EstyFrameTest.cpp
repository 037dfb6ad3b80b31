// The reaction-body estimate: steps of the cast-in-place kinds worked by
// hand from the fixture's prices and rates, the driver's step and total
// rules, the backfill, the misc costs and the step record's cleaning.
#include <gtest/gtest.h>

#include <limits>

#include "cost/files/PriceFile.h"
#include "cost/frame/tests/FrameCase.h"
#include "platform/vb/vb.h"

namespace {

using namespace framecase;

// Product 1 on the basis of one cell: spans 2.0 along and 2.5 across the
// slope, beams 0.3 x 0.3, one span; child beams 0.2 x 0.2 every 0.5 m.
typCOND_FRAME FrameStep() {
  typCOND_FRAME f = Step(1, 4);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglSpanL1 = 2.0f;
  m.sglSpanL2 = 2.5f;
  m.intSpanNum = 1;
  m.sglWidth = 0.3f;
  m.sglHeight = 0.3f;
  f.usrChildSize.sglWidth = 0.2f;
  f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.5f;
  f.strNameIn = "運搬費";
  f.strTaniIn = "式";
  f.sglSuryoIn = 1;
  f.lngTankaIn = 10000;
  f.sglDayIn = 2;
  return f;
}

// Product 4, a flat block of 1.0 x 1.0 x 0.2 m, n bodies: 16,000 yen each
// (FlatBlockAndContinuousPlate).
typCOND_FRAME FlatStep(float n) {
  typCOND_FRAME f = Step(4, n);
  f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 1.0f;
  f.usrMainSize.sglHeight = 0.2f;
  return f;
}

TEST(EstyFrame, CastInPlaceFrameStepMatchesTheHandCalculation) {
  // Frame length of one cell: 2.0 + (2.5 - 0.3) = 4.2 m, geometry 2.0, 1, 2.2, 1.
  // Formwork: (4.2 - 1 x 1 x 0.3) x 2 x 0.3 + 4.2 x 0.3 = 2.34 + 1.26 = 3.6 m2.
  // Per metre: volume 0.09 m3 -> 0.09 x 20,000 = 1,800; formwork 3.6 / 4.2 =
  // 0.857 m2 x 5,000 = 4,285; concrete 0.09 x 15,000 = 1,350; 7,435 a metre.
  // Days a metre 0.09/10 = 0.009, 0.857/50 = 0.017, 0.09/20 = 0.005: 0.031.
  // Item 1: 4.2 m x 7,435 = 31,227; days 4.2 x 0.031 = 0.13 -> 0.1, x 1.5 -> 0.2.
  // Child beams: o0 = 2.0 - 0.3 = 1.7, o1 = Int(2.5 / 0.5) = 5, o2 = 2.2 -
  // 5 x 0.2 = 1.2, o3 = Int(2.0 / 0.5) x 1 = 4; length 8.5 + 4.8 = 13.3 m.
  // Formwork (13.3 - 4 x 5 x 0.2) x 2 x 0.2 + 13.3 x 0.2 = 3.72 + 2.66 = 6.38.
  // Per metre: 0.04 x 20,000 = 800; 6.38 / 13.3 = 0.480 x 5,000 = 2,400;
  // 0.04 x 15,000 = 600; 3,800. Days 0.004 + 0.010 + 0.002 = 0.016.
  // Item 2: 13.3 x 3,800 = 50,540; days 0.21 -> 0.2, x 1.5 = 0.3.
  // User line 1 x 10,000, 2 a day: 0.5 days -> 0.8 calendar days.
  // Misc 2 % of 91,767 = 1,835.34 -> 1,835. Step 93,602 yen, 1.3 days.
  Fixture fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, FrameStep()});
  EXPECT_EQ(r.e.StepKingaku(1), 93602);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 1.3f);
  EXPECT_EQ(r.e.TotalKingaku(), 93602);
  EXPECT_FLOAT_EQ(r.e.TotalDay(), 1.3f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 4.2f);
  EXPECT_EQ(r.e.lngKingakuIn, 10000);

  const AmountPtr frame = Item(r, 1, 1);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->strName, "現場打コンクリート枠工");
  EXPECT_EQ(frame->strKikaku, "300×300");
  EXPECT_FLOAT_EQ(frame->sglSuryo, 4.2f);
  EXPECT_EQ(frame->lngTanka, 7435);
  EXPECT_EQ(frame->lngKingaku, 31227);
  EXPECT_FLOAT_EQ(frame->sglDay, 0.031f);
  const AmountPtr child = Item(r, 1, 2);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->strKikaku, "200×200");
  EXPECT_FLOAT_EQ(child->sglSuryo, 13.3f);
  EXPECT_EQ(child->lngTanka, 3800);
  EXPECT_EQ(child->lngKingaku, 50540);
  const AmountPtr misc = Item(r, 1, 4);
  ASSERT_TRUE(misc);
  EXPECT_EQ(misc->strName, "諸雑費");
  EXPECT_EQ(misc->lngKingaku, 1835);
  EXPECT_EQ(misc->strBikou, "全体の2%");
  // Without backfill the step closes with its total under the sub-total's number.
  const AmountPtr total = Item(r, 1, 5);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->strName, "      合　計");
  EXPECT_EQ(total->lngKingaku, 93602);
  EXPECT_FALSE(Item(r, 1, 6));

  // The first work item's breakdown: three sub-items and their total for 1 m.
  const std::vector<AmountPtr> subs = StepLines(r, 1, 2);
  ASSERT_GE(subs.size(), 4u);
  EXPECT_EQ(subs[0]->strName, "コンクリート打設");
  EXPECT_FLOAT_EQ(subs[0]->sglSuryo, 0.09f);
  EXPECT_EQ(subs[1]->lngKingaku, 4285);
  EXPECT_EQ(subs[3]->strName, "      合　計");
  EXPECT_EQ(subs[3]->lngKingaku, 7435);
}

TEST(EstyFrame, FrameGeometryOnBothBases) {
  Fixture fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Step(9, 1)});
  typCOND_FRAME f = Step(1, 1);
  f.usrMainSize = {5, 2.0f, 2.0f, 0.5f, 0, 0.5f, 0, 0.3f, 0.3f, 0, 0, 0, 0, 0};
  r.e.SetCurrentForTest(f);
  std::array<float, 4> g{};
  // 11 m a beam, 5 beams per 10 m, 8.5 m cross beams, 6 of them.
  EXPECT_FLOAT_EQ(r.e.CalcWakuLength10m(g), 106.0f);
  EXPECT_FLOAT_EQ(g[2], 8.5f);
  f.usrMainSize.sglSpanL2 = 2.5f;
  r.e.SetCurrentForTest(f);
  g = {};
  EXPECT_FLOAT_EQ(r.e.CalcWakuLengthCell(g), 4.2f);
  EXPECT_FLOAT_EQ(g[0], 2.0f);
  EXPECT_FLOAT_EQ(g[2], 2.2f);
  // Across-slope span 0: no length on the 10 m basis and the geometry stays 0.
  f.usrMainSize.sglSpanL2 = 0;
  r.e.SetCurrentForTest(f);
  g = {};
  EXPECT_EQ(r.e.CalcWakuLength10m(g), kNS);
  EXPECT_EQ(g, (std::array<float, 4>{}));
  EXPECT_EQ(clsEstyFrame::CalcWakuFormArea(4.2f, 1, 1, 0.3f, kNS, 1), kNS);
  EXPECT_FLOAT_EQ(clsEstyFrame::GetJujiWakuArea(2.1f, 0.3f, 0.25f), 1.53f);
  EXPECT_EQ(clsEstyFrame::GetJujiWakuArea(kNS, 0.3f, 0.25f), kNS);
}

TEST(EstyFrame, CrossBlockWithUserBackfillRows) {
  // Arms 0.6 each, width 0.3, height 0.25: t = 2.1, volume 0.1575 -> 0.158,
  // formwork 1.53. Per body 0.158 x 20,000 = 3,160; 1.53 x 5,000 = 7,650;
  // 0.158 x 15,000 = 2,370: 13,180. Days 0.016 + 0.031 + 0.008 = 0.055.
  // 7 bodies: 92,260 yen, 0.385 -> 0.4 days, 0.6 calendar days.
  // Misc 2 % of 92,260 = 1,845.2 -> 1,845.
  // Backfill: size 35 cm takes the 40 cm row at 4,000 yen, 16 a day (0.063);
  // 50 % of 7 bodies = 3.5; 14,000 yen, 0.22 -> 0.2 days, 0.3 calendar days.
  // Step 92,260 + 1,845 + 14,000 = 108,105 yen, 0.9 days.
  Fixture fx;
  typCOND_FRAME f = Step(3, 7);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglTopHari1 = m.sglTopHari2 = m.sglBtmHari1 = m.sglBtmHari2 = 0.6f;
  m.sglWidth = 0.3f;
  m.sglHeight = 0.25f;
  m.sglVert = 0.35f;
  m.sglHorz = 0.3f;
  f.IsUragome = -1;
  f.UragomeRitu = 50;
  f.UragomeTankaType = 1;
  f.MortarH = 10;
  f.UragomeSize = {0, 30, 40, 50, INT32_MIN, INT32_MIN};
  f.UragomeTanka = {0, 3000, 4000, 5000, INT32_MIN, INT32_MIN};
  f.UragomeDayConstruct = {0, 20, 16, 10, 0, 0};
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  const AmountPtr block = Item(r, 1, 1);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->strName, "十字ブロック工");
  EXPECT_EQ(block->lngTanka, 13180);
  EXPECT_EQ(block->lngKingaku, 92260);
  const AmountPtr back = Item(r, 1, 5);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->strName, "裏込め工");
  EXPECT_EQ(back->strKikaku, "t=10cm");
  EXPECT_FLOAT_EQ(back->sglSuryo, 3.5f);
  EXPECT_EQ(back->lngTanka, 4000);
  EXPECT_EQ(back->strBikou, "L=40cm以下、施工率50%");
  EXPECT_EQ(Item(r, 1, 4)->strName, "      小　計");
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 94105);
  EXPECT_EQ(Item(r, 1, 6)->lngKingaku, 108105);
  EXPECT_EQ(r.e.StepKingaku(1), 108105);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.9f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 7.0f);

  // Beyond the largest row: no price, the note says so, the step is not set.
  f.usrMainSize.sglVert = 0.55f;
  FrameRun out;
  Estimate(out, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(out, 1, 5)->lngTanka, kNL);
  EXPECT_EQ(Item(out, 1, 5)->strBikou, "L=範囲外、施工率50%");
  EXPECT_EQ(out.e.StepKingaku(1), kNL);
  EXPECT_EQ(out.e.TotalKingaku(), kNL);
  // A row with a size but no price prices nothing and names nothing.
  f.usrMainSize.sglVert = 0.35f;
  f.UragomeTanka[2] = INT32_MIN;
  FrameRun noPrice;
  Estimate(noPrice, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(noPrice, 1, 5)->lngTanka, kNL);
  EXPECT_EQ(Item(noPrice, 1, 5)->strKikaku, "");
}

TEST(EstyFrame, BackfillFromThePriceAndRateFiles) {
  // Flat block of 1.0 m (class 3, size 100 cm), thickness index 1 (10 cm).
  // The first size limit of at least 100 is 120 (third row): its price row's
  // price 2 is 6,500; output at size 2, thickness 1: 8 a day, 0.125 days. 2 bodies at
  // 100 %: 13,000 yen, 0.25 -> 0.3 -> 0.5 days. Block 2 x 16,000 + 2 % =
  // 32,640 yen, 2 x 0.066 = 0.132 -> 0.1 -> 0.2 days. Step 45,640 yen, 0.7 days.
  Fixture fx;
  fx.p.Grade(87, 3, 1, "30");
  fx.p.Grade(87, 3, 2, "60");
  fx.p.Grade(87, 3, 3, "120");
  fx.p.Grade(87, 3, 4, "");
  fx.p.Grade(87, 3, 5, "");
  fx.p.Price(87, 3, 1, {2000, 2600});
  fx.p.Price(87, 3, 2, {3000, 3900});
  fx.p.Price(87, 3, 3, {5000, 6500});
  fx.p.Part(87, 1, "5", "cm");
  fx.p.Part(87, 2, "10", "cm");
  typBUGA_MATRIXSET& set = fx.b.FrameCommon.Sets[2];
  set.sglA = {30, 60, 120};
  set.sglB = {{20, 16, 12}, {16, 12, 10}, {10, 8, 6}};  // by size, then thickness
  typCOND_FRAME f = FlatStep(2);
  f.IsUragome = -1;
  f.UragomeRitu = 100;
  f.UragomeTankaType = 0;
  f.MortarHIndex = 1;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  const AmountPtr back = Item(r, 1, 5);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->strKikaku, "t=10cm");
  EXPECT_EQ(back->lngTanka, 6500);
  EXPECT_FLOAT_EQ(back->sglDay, 0.125f);
  EXPECT_EQ(back->strBikou, "L=120cm以下、施工率100%");
  EXPECT_EQ(r.e.StepKingaku(1), 45640);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.7f);
  EXPECT_EQ(r.e.DataError(), "");

  // A size limit that is no number cannot be compared: the file and the row
  // are named and the backfill is not priced.
  const int row = basF_PRICE::FindGradeIndex(fx.p.d, 87, 3, 2);
  fx.p.d.Stdd[static_cast<size_t>(row)].strStddText = "60cm";
  FrameRun bad;
  Estimate(bad, fx, {typCOND_FRAME{}, f});
  EXPECT_NE(bad.e.DataError().find("Tanka.t180"), std::string::npos);
  EXPECT_NE(bad.e.DataError().find(std::to_string(row) + "行目"), std::string::npos);
  EXPECT_EQ(Item(bad, 1, 5)->lngTanka, kNL);
  EXPECT_EQ(bad.e.TotalKingaku(), kNL);
}

TEST(EstyFrame, FlatBlockAndContinuousPlate) {
  Fixture fx;
  // Flat block 1.0 x 1.0 x 0.2: volume 0.2, formwork 1.8. Per body
  // 0.2 x 20,000 + 1.8 x 5,000 + 0.2 x 15,000 = 4,000 + 9,000 + 3,000 = 16,000.
  typCOND_FRAME flat = FlatStep(2);
  // Continuous plate on the 10 m basis: 0.5 + 0.5 + 2.0 x 3 = 7 m by 10 m = 70 m2.
  // Plate 7 m x (0.5 + 0.5 + (2 - 1) x 2.0) = 3 m, 0.2 thick: formwork
  // ((7 + 3) x 2 x 0.2 + 21) / 21 = 1.190 a m2; per m2 0.2 x 20,000 +
  // 1.19 x 5,000 + 0.2 x 15,000 = 4,000 + 5,950 + 3,000 = 12,950.
  typCOND_FRAME plate = Step(5, 1);
  typFRAME_SIZE& m = plate.usrMainSize;
  m.sglTopHari1 = m.sglBtmHari1 = m.sglTopHari2 = m.sglBtmHari2 = 0.5f;
  m.sglSpanL1 = m.sglSpanL2 = 2.0f;
  m.intSpanNum = 3;
  m.sglWidth = 1.0f;
  m.sglHeight = 0.2f;
  plate.sglColNum = 2;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, flat, plate}, 1);
  EXPECT_EQ(Item(r, 1, 1)->strName, "平板ブロック工");
  EXPECT_EQ(Item(r, 1, 1)->lngTanka, 16000);
  EXPECT_EQ(Item(r, 1, 1)->lngKingaku, 32000);
  EXPECT_EQ(Item(r, 2, 1)->strName, "連続板工");
  EXPECT_EQ(Item(r, 2, 1)->strTani, "m^2");
  EXPECT_FLOAT_EQ(Item(r, 2, 1)->sglSuryo, 70.0f);
  EXPECT_EQ(Item(r, 2, 1)->lngTanka, 12950);
  EXPECT_EQ(Item(r, 2, 1)->lngKingaku, 906500);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 72.0f);
  // Without a column count the formwork and the price are not set; the
  // quantity is still written.
  plate.sglColNum = -1;
  FrameRun nc;
  Estimate(nc, fx, {typCOND_FRAME{}, plate}, 1);
  EXPECT_FLOAT_EQ(Item(nc, 1, 1)->sglSuryo, 70.0f);
  EXPECT_EQ(Item(nc, 1, 1)->lngTanka, kNL);
}

TEST(EstyFrame, SprayedFramePricedByTheMetreAndTimedByHeight) {
  // Frame 4.2 m at 12,000 = 50,400; height 300 -> 25 a day, 0.04 a metre,
  // 0.168 -> 0.2 days -> 0.3 calendar days. Child beams 13.3 m of size class
  // 2 at 3,000 = 39,900; height 200 -> 40 a day, 0.025 a metre, 0.33 -> 0.3
  // days -> 0.5. Misc 2 % of 90,300 = 1,806. Step 92,106 yen, 0.8 days.
  Fixture fx;
  typCOND_FRAME f = FrameStep();
  f.intNo = 2;
  f.strNameIn.clear();
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(r, 1, 1)->strName, "吹付枠工");
  EXPECT_EQ(Item(r, 1, 1)->lngKingaku, 50400);
  EXPECT_FLOAT_EQ(Item(r, 1, 1)->sglDay, 0.04f);
  EXPECT_EQ(Item(r, 1, 2)->lngTanka, 3000);
  EXPECT_EQ(Item(r, 1, 2)->lngKingaku, 39900);
  EXPECT_EQ(r.e.StepKingaku(1), 92106);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.8f);
  // A height that is not one of the six sizes has no days, not unknown days.
  f.usrMainSize.sglHeight = 0.35f;
  FrameRun odd;
  Estimate(odd, fx, {typCOND_FRAME{}, f});
  EXPECT_FLOAT_EQ(Item(odd, 1, 1)->sglDay, 0);
  // Child beams whose size is not set have no size class: no price, no crash.
  f.usrChildSize.sglWidth = -1;
  FrameRun ns;
  Estimate(ns, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(ns, 1, 2)->lngTanka, kNL);
  EXPECT_EQ(Item(ns, 1, 2)->strKikaku, "");
}

TEST(EstyFrame, PucPlateSettingProductAndPatentFee) {
  // Setting: 20 plates a day, no correction: 0.05 days a plate. Crew a day
  // 30,000 + 25,000 + 20,000 = 75,000 -> labour 3,750; crane 0.05 x 40,000
  // = 2,000; fittings 1 x 500; misc 5 % of labour 187.5 -> 188; 6,438 a plate.
  // 30 plates: 193,140 yen, 1.5 days -> 2.3 calendar days.
  // Product 30 x 12,000 = 360,000; patent 30 x 12,000 x 3 % = 10,800.
  // Misc 1 % of the items but the patent fee, 553,140 = 5,531.4 -> 5,531, as
  // its line shows. Step 553,140 + 10,800 + 5,531 = 569,471 yen, 2.3 days.
  Fixture fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Step(7, 30)});
  const AmountPtr set = Item(r, 1, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(set->strName, "据付工");
  EXPECT_EQ(set->lngTanka, 6438);
  EXPECT_EQ(set->lngKingaku, 193140);
  EXPECT_FLOAT_EQ(set->sglDay, 0.05f);
  const AmountPtr product = Item(r, 1, 2);
  EXPECT_EQ(product->strName, "PUC受圧板");
  EXPECT_EQ(product->strKikaku, "PUC-1");
  EXPECT_EQ(product->strBikou, "クロス(普通コンクリート)");
  EXPECT_EQ(product->lngKingaku, 360000);
  const AmountPtr fee = Item(r, 1, 3);
  EXPECT_EQ(fee->strName, "特許権使用料");
  EXPECT_EQ(fee->lngKingaku, 10800);
  EXPECT_EQ(fee->strBikou, "受圧板価格の3%");
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 5531);
  EXPECT_EQ(r.e.StepKingaku(1), 569471);
  EXPECT_EQ(Item(r, 1, 6)->lngKingaku, 569471);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.3f);

  // The setting breakdown: crew lines, their day total, then the sub-items.
  std::vector<AmountPtr> s = StepLines(r, 1);
  ASSERT_GE(s.size(), 10u);
  EXPECT_EQ(s[0]->strName, "世話役");
  EXPECT_EQ(s[1]->strName, "特殊作業員");
  EXPECT_EQ(s[2]->strName, "普通作業員");
  EXPECT_EQ(s[3]->lngKingaku, 75000);
  EXPECT_EQ(s[4]->strName, "労務費");
  EXPECT_EQ(s[4]->lngKingaku, 3750);
  EXPECT_EQ(s[5]->strName, "ラフテレーンクレーン");
  EXPECT_EQ(s[5]->strTani, "日");
  EXPECT_EQ(s[7]->strName, "機械運転・損料");
  EXPECT_EQ(s[7]->lngKingaku, 2000);

  // A plate size without its own daily count takes the first.
  typCOND_FRAME none = Step(7, 30);
  none.intStdd1 = -1;
  FrameRun first;
  Estimate(first, fx, {typCOND_FRAME{}, none});
  EXPECT_FLOAT_EQ(Item(first, 1, 1)->sglDay, 0.1f);
}

TEST(EstyFrame, PcFrameWithPatentFeeOnTheWorkItems) {
  // Setting as for the PUC plate but without fittings: 3,750 + 2,000 + 188 =
  // 5,938 a frame; 10 frames 59,380 yen, 0.5 days -> 0.8 calendar days.
  // Product 10 x 50,000 = 500,000. Patent 3 % of the items so far, 559,380:
  // 16,781.4 -> 16,781. Misc 1 % of the items but the patent fee: 5,593.8
  // -> 5,594. Step 559,380 + 16,781 + 5,594 = 581,755 yen.
  Fixture fx;
  fx.p.Kind(58, "PCフレーム");
  fx.p.Price(58, 1, 1, {50000});
  fx.b.Frame12 = fx.b.Frame13;
  fx.b.Frame12.Zappi2 = {7, 3.0f};
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Step(6, 10)});
  EXPECT_EQ(Item(r, 1, 1)->lngTanka, 5938);
  EXPECT_EQ(Item(r, 1, 2)->strBikou, "クロス");
  EXPECT_EQ(Item(r, 1, 2)->lngKingaku, 500000);
  const AmountPtr fee = Item(r, 1, 3);
  EXPECT_EQ(fee->strName, "特許権使用料");
  EXPECT_EQ(fee->lngKingaku, 16781);
  EXPECT_EQ(fee->strBikou, "全体の3%");
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 5594);
  EXPECT_EQ(r.e.StepKingaku(1), 581755);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.8f);
}

TEST(EstyFrame, FitFrameSettingPouringAndProduct) {
  // Setting: 15 frames a day x (1 + 0.5) = 22.5 -> 0.044 days a frame. Crew
  // of kinds 0 and 2 (kind 5 takes no part here) 55,000 a day -> 2,420;
  // crane (45, 2) 0.044 x 30,000 = 1,320; fittings 2,000; misc 5 % of labour
  // 121; 5,861 a frame. 4 frames 23,444 yen, 0.176 -> 0.2 -> 0.3 days.
  // Pouring per 10 m3: crew 0.5 x 30,000 + 1.0 x 25,000 = 40,000; pump
  // (46, 1) 8 h x 1,000 = 8,000; concrete 10 x 1.02 = 10.2 m3 x 16,000 =
  // 163,200; misc 5 % of labour 2,000: 213,200 -> 21,320 a m3. 0.5 m3 a frame
  // x 4 = 2.0 m3: 42,640 yen; 20 m3 a day: 0.1 -> 0.2 days.
  // Product 4 x 80,000 = 320,000. Misc 1 % of 386,084 = 3,860.84 -> 3,861.
  // Step 389,945 yen, 0.5 days.
  Fixture fx;
  fx.p.Kind(23, "フィットフレーム");
  fx.p.Grade(23, 1, 1, "FF-1");
  fx.p.Part(23, 1, "本体", "基");
  fx.p.Part(23, 2, "付属品", "組");
  fx.p.Price(23, 1, 1, {80000, 2000});
  fx.p.ZaiInfo(1, 23, 0, 0, {2});
  fx.p.ZaiInfo(0, 23, 1, 1, {0.5f});
  fx.p.Part(30, 1, "生コン18-8-25", "m^3");
  fx.p.Part(30, 2, "生コン18-8-40", "m^3");
  fx.p.Price(30, 0, 0, {15000, 16000});
  fx.p.Grade(45, 2, 0, "16t吊");
  fx.p.Price(45, 2, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 30000});
  fx.p.Kind(46, "コンクリートポンプ車");
  fx.p.Grade(46, 1, 0, "ブーム式");
  fx.p.Price(46, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 1000});
  typBUGA_FR4& b = fx.b.Frame14;
  b.Item = fx.b.Frame13.Item;
  b.Item.sglBuga = {15};
  b.Item.intBugaCnt = 0;
  b.sglVal = {0, 0.5f, 0};
  b.Item2.Hensei = Vals({0.5f, 0, 1.0f});
  b.Item2.sglBuga = {8};
  b.Item2.Zappi = {1, 5.0f};
  b.Item2.Per = {10, "m^3"};
  b.Zappi = {7, 1.0f};
  b.Extra = Vals({1.02f});
  b.sglVal2 = 20;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, Step(8, 4)});
  EXPECT_FLOAT_EQ(Item(r, 1, 1)->sglDay, 0.044f);
  EXPECT_EQ(Item(r, 1, 1)->lngTanka, 5861);
  const AmountPtr pour = Item(r, 1, 2);
  EXPECT_EQ(pour->strName, "コンクリート打設工");
  EXPECT_FLOAT_EQ(pour->sglSuryo, 2.0f);
  EXPECT_EQ(pour->lngTanka, 21320);
  EXPECT_EQ(pour->lngKingaku, 42640);
  EXPECT_EQ(Item(r, 1, 3)->strBikou, "N型");
  EXPECT_EQ(Item(r, 1, 3)->lngKingaku, 320000);
  EXPECT_EQ(r.e.StepKingaku(1), 389945);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.5f);
  // The concrete line names its material.
  bool concrete = false;
  for (const AmountPtr& l : StepLines(r, 1, 2))
    if (l->strName == "材料費" && l->strBikou == "生コン18-8-40") concrete = l->lngKingaku == 163200;
  EXPECT_TRUE(concrete);

  // Without the grade's material row the pouring quantity is not set; the line is still written.
  fx.p.d.ZaiInfo[2].intMtCode = 99;
  FrameRun noInfo;
  Estimate(noInfo, fx, {typCOND_FRAME{}, Step(8, 4)});
  EXPECT_EQ(Item(noInfo, 1, 2)->sglSuryo, kNS);

  // A rate record without its unit quantity (-1 in the labour-rate file)
  // closes its class lines per day, never as a "-1 m^3" total.
  fx.p.d.ZaiInfo[2].intMtCode = 23;
  fx.b.Frame14.Item2.Per = {-1, "m^3"};
  FrameRun noQty;
  Estimate(noQty, fx, {typCOND_FRAME{}, Step(8, 4)});
  int perDay = 0;
  for (const AmountPtr& l : StepLines(noQty, 1, 3))
    if (l->strName == "      合　計") {
      EXPECT_NE(l->strTani, "m^3");
      EXPECT_NE(l->sglSuryo, -1.0f);
      if (l->strTani == "日" && l->sglSuryo == 1.0f) ++perDay;
    }
  EXPECT_EQ(perDay, 4);  // setting crew and crane, pouring crew and pump
}

// The universal board's prices (category 93) and its block of the labour
// rates as the labour-rate editor shows it: anchors per board (A) and the
// body's misc rate (B) side by side by type, the backfill's misc rate by
// thickness class (C), the outputs of anchor driving and of spraying, then
// the formwork and reinforcement outputs by type (D).
void AddUniversalBoard(Fixture& fx) {
  fx.p.Kind(93, "ユニバーサルボード");
  fx.p.Price(93, 1, 1, {30000, 40000, 50000, 60000, 70000, 80000, 3000, 50000});
  fx.p.Price(93, 1, 2, {5000, 6000, 7000, 8000, 9000, 10000});
  typBUGA_FR32& b = fx.b.Frame32;
  b.sglA = {2, 3, 4, 5, 6, 8};
  b.sglB = {5, 5, 5, 4, 4, 3};
  b.sglC = {3, 3, 3, 2, 2, 2, 1};
  b.sglD = 20;
  b.sglE = 4;
  b.sglF = {10, 8, 6, 5, 4, 3};
}

TEST(EstyFrame, UniversalBoardByBoardType) {
  // Board 2.0 x 2.0 m: 4.00 m2, type D (t = 3); 0.1 m sprayed; 3 boards.
  // Anchors 5 a board: 15 x 3,000 = 45,000; 20 a day: 0.05, 0.75 -> 0.8 ->
  // 1.2 days. Formwork 3 x price 4 = 60,000: 180,000; 5 a day: 0.2, 0.6 ->
  // 0.9 days. Spraying 4.00 x 0.1 x 3 = 1.2 m3 x 50,000 = 60,000; 4 m3 a
  // day: 0.25, 0.3 -> 0.5 days. Patent 3 x 8,000 (price 4 of the next row)
  // = 24,000, no days. Misc 4 % (type D) of 45,000 + 180,000: 9,000.
  // Step 318,000 yen, 2.6 days.
  Fixture fx;
  AddUniversalBoard(fx);
  typCOND_FRAME f = Step(25, 3);
  f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 2.0f;
  f.usrMainSize.sglHeight = 0.1f;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  EXPECT_FLOAT_EQ(Item(r, 1, 1)->sglSuryo, 15);
  EXPECT_EQ(Item(r, 1, 1)->strBikou, "打設本数:5(本/基)");
  EXPECT_EQ(Item(r, 1, 2)->strKikaku, "Dタイプ");
  EXPECT_EQ(Item(r, 1, 2)->lngKingaku, 180000);
  EXPECT_FLOAT_EQ(Item(r, 1, 3)->sglSuryo, 1.2f);
  EXPECT_EQ(Item(r, 1, 3)->strBikou, "設置面積:4.00(m^2/基)");
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 24000);
  EXPECT_EQ(Item(r, 1, 6)->lngKingaku, 9000);
  EXPECT_EQ(Item(r, 1, 6)->strBikou, "固定アンカー+型枠・鉄筋組立の4%");
  EXPECT_EQ(r.e.StepKingaku(1), 318000);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.6f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 3);

  // Sprayed backfill: thickness index 3 = 30 cm, class 3 (2 %); 4.00 x 0.30
  // x 3 x 50 % = 1.8 m3 x 50,000 = 90,000; 0.45 -> 0.5 -> 0.8 days. Second
  // misc 2 % of 225,000 = 4,500. Step 412,500 yen, 3.4 days.
  f.IsUragome = -1;
  f.UragomeRitu = 50;
  f.MortarHIndex = 3;
  FrameRun back;
  Estimate(back, fx, {typCOND_FRAME{}, f});
  const AmountPtr spray = Item(back, 1, 8);
  ASSERT_TRUE(spray);
  EXPECT_EQ(spray->strName, "裏込め工(枠吹付工)");
  EXPECT_EQ(spray->strKikaku, "t=30cm");
  EXPECT_FLOAT_EQ(spray->sglSuryo, 1.8f);
  EXPECT_EQ(spray->lngKingaku, 90000);
  EXPECT_EQ(spray->strBikou, "施工率50%");
  EXPECT_EQ(Item(back, 1, 9)->lngKingaku, 4500);
  EXPECT_EQ(Item(back, 1, 10)->lngKingaku, 412500);
  EXPECT_EQ(back.e.StepKingaku(1), 412500);
  EXPECT_FLOAT_EQ(back.e.StepDay(1), 3.4f);

  // A 1.5 x 1.5 board is type C: the lower bound belongs to the higher type.
  f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 1.5f;
  FrameRun c;
  Estimate(c, fx, {typCOND_FRAME{}, f});
  EXPECT_EQ(Item(c, 1, 2)->strKikaku, "Cタイプ");
}

TEST(EstyFrame, StepsNotWorkedAndProductsWithoutEstimate) {
  Fixture fx;
  typCOND_FRAME flat = FlatStep(2);
  typCOND_FRAME idle = flat;
  idle.usrComm.bytIsWork = 0;
  typCOND_FRAME flat3 = FlatStep(3);
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, flat, idle, flat3});
  // Amounts by worked step: 2 and 3 bodies at 16,000 plus 2 % misc.
  EXPECT_EQ(r.e.StepKingaku(1), 32640);
  EXPECT_EQ(r.e.StepKingaku(2), 48960);
  EXPECT_EQ(r.e.StepKingaku(3), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  EXPECT_EQ(r.e.TotalDay(), kNS);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 5.0f);
  EXPECT_THROW(r.e.StepKingaku(4), vb::VbError);
  // The same product and grade are looked up once; another grade looks up its rows only.
  EXPECT_EQ(r.e.PriceLookups(), 1);
  EXPECT_EQ(r.e.GradeLookups(), 1);

  // A product without an estimate (9) writes nothing and counts 0.
  FrameRun none;
  Estimate(none, fx, {typCOND_FRAME{}, Step(9, 4)});
  EXPECT_EQ(none.e.StepKingaku(1), 0);
  EXPECT_EQ(none.e.TotalKingaku(), 0);
  EXPECT_FLOAT_EQ(none.e.TotalDay(), 0);
  EXPECT_TRUE(none.lines.empty());
  // No steps: everything 0.
  FrameRun empty;
  Estimate(empty, fx, {typCOND_FRAME{}});
  EXPECT_EQ(empty.e.TotalKingaku(), 0);
  EXPECT_FLOAT_EQ(empty.e.sglFrameSuryo, 0);
  EXPECT_EQ(empty.e.lngKingakuIn, 0);

  // Data that failed to load: nothing is priced and no line is written.
  FrameRun failed;
  Estimate(failed, fx, {typCOND_FRAME{}, flat}, 0, true);
  EXPECT_EQ(failed.e.TotalKingaku(), kNL);
  EXPECT_EQ(failed.e.StepKingaku(1), kNL);
  EXPECT_TRUE(failed.lines.empty());

  // Without lines the amounts are the same.
  FrameRun quiet;
  Estimate(quiet, fx, {typCOND_FRAME{}, flat, flat3}, 0, false, 0);
  EXPECT_EQ(quiet.e.TotalKingaku(), 32640 + 48960);
  EXPECT_TRUE(quiet.lines.empty());
}


// A step whose work items each stay below the largest amount but whose
// lines add up to more than a Long holds: a cast-in-place frame of one cell
// 130,000 m long (130,002.2 m at 7,650 yen, about 994.5 million), a user
// line of 900 million, misc 2 % (about 37.9 million) and the backfill of
// 100,000 bodies at 9,000 yen (900 million), about 2.83 thousand million in
// all. The total line cannot hold it: the estimate ends with an overflow
// (which the cost window reports) instead of a total line that wrapped to a
// negative amount.
TEST(EstyFrame, LinesBeyondALongEndTheEstimate) {
  Fixture fx;
  typCOND_FRAME f = Step(1, 100000);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglSpanL1 = 130000;
  m.sglSpanL2 = 2.5f;
  m.intSpanNum = 1;
  m.sglWidth = m.sglHeight = 0.3f;
  f.strNameIn = "運搬費";
  f.strTaniIn = "式";
  f.sglSuryoIn = 1;
  f.lngTankaIn = 900000000;
  f.IsUragome = -1;
  f.UragomeRitu = 100;
  f.UragomeTankaType = 1;
  f.MortarH = 10;
  f.UragomeSize[1] = 20000000;
  f.UragomeTanka[1] = 9000;
  f.UragomeDayConstruct[1] = 10;
  FrameRun r;
  EXPECT_THROW(Estimate(r, fx, {typCOND_FRAME{}, f}), vb::VbError);
  // Without the backfill the lines add up to about 1.93 thousand million:
  // the total line holds it, while the step, above the largest amount, is
  // not set.
  f.IsUragome = 0;
  FrameRun fits;
  Estimate(fits, fx, {typCOND_FRAME{}, f});
  const AmountPtr total = Item(fits, 1, 5);
  ASSERT_TRUE(total);
  EXPECT_GT(total->lngKingaku, 1900000000);
  EXPECT_EQ(fits.e.StepKingaku(1), kNL);
}

TEST(EstyFrame, StepRecordsAreCleanedInPlace) {
  typCOND_FRAME f;
  f.intNo = -5;
  f.usrMainSize.sglWidth = 0;
  f.usrMainSize.sglTanbuAtu = -2;
  f.usrMainSize.sglSpanL1 = std::numeric_limits<float>::quiet_NaN();
  f.usrChildSize.sglWidth = 0;
  f.usrChildSize.sglHeight = -1;
  f.lngTankaIn = -3;
  f.usrComm.sglAncNum = -1;
  clsEstyFrame::SanitizeFrame(f);
  EXPECT_EQ(f.intNo, -1);
  EXPECT_EQ(f.usrMainSize.sglWidth, kNS);
  EXPECT_FLOAT_EQ(f.usrMainSize.sglTanbuAtu, -2);
  EXPECT_EQ(f.usrMainSize.sglSpanL1, kNS);
  EXPECT_FLOAT_EQ(f.usrChildSize.sglWidth, 0);
  EXPECT_EQ(f.usrChildSize.sglHeight, kNS);
  EXPECT_EQ(f.lngTankaIn, kNL);
  EXPECT_EQ(f.usrComm.sglAncNum, kNS);
  EXPECT_FLOAT_EQ(clsEstyFrame::DayPerUnit(3), 0.333f);
  EXPECT_EQ(clsEstyFrame::DayPerUnit(0), kNS);
}

TEST(EstyFrame, TablesOfTheKinds) {
  Fixture fx;
  FrameRun r;
  // A PUC step, then a frame step: the frame's tables have 7 items and keep
  // the PUC's labour flags, which kind 7 does not set.
  Estimate(r, fx, {typCOND_FRAME{}, Step(7, 1), Step(1, 1)});
  ASSERT_EQ(r.e.ItemNames().size(), 8u);
  EXPECT_EQ(r.e.ItemNames()[5], "      小　計");
  EXPECT_EQ(r.e.ItemNames()[7], "      合　計");
  EXPECT_EQ(r.e.ItemTypes()[6], 6);
  EXPECT_EQ(r.e.RoumuFlags()[5], 1);
  EXPECT_EQ(r.e.MtCode(), 19);
  EXPECT_EQ(clsEstyFrame::GetUserItemNo(32), 0);
  EXPECT_EQ(clsEstyFrame::GetUserItemNo(18), 10);
  EXPECT_EQ(clsEstyFrame::GetSonmoUnit(1), "供用日");
  EXPECT_EQ(clsEstyFrame::GetSonmoUnit(12), "日");
  EXPECT_EQ(clsEstyFrame::GetSonmoUnit(14), "h");
  EXPECT_EQ(clsEstyFrame::GetSonmoUnit(18), "");
  // The larger size: spans for the frames, plan sizes for the others.
  typCOND_FRAME p = Step(6, 1);
  p.usrMainSize.sglVert = 2.0f;
  p.usrMainSize.sglHorz = kNS;
  r.e.SetCurrentForTest(p);
  EXPECT_EQ(r.e.MaxSpan(), kNS);
  p.usrMainSize.sglHorz = 2.5f;
  r.e.SetCurrentForTest(p);
  EXPECT_FLOAT_EQ(r.e.MaxSpan(), 2.5f);
}

TEST(EstyFrame, KoalaStepsTakeTheirOwnMachineAndFlags) {
  Fixture fx;
  typCOND_FRAME one = Step(17, 2), two = Step(17, 2);
  two.intStdd1 = 2;
  // Grade 1 sets with the crane (price 10), grade 2 without machine: the
  // second step takes its own entry, not the first step's.
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, one, two});
  ASSERT_EQ(r.e.McPriceCols().size(), 2u);
  EXPECT_EQ(r.e.McPriceCols()[1], 0);
  FrameRun back;
  Estimate(back, fx, {typCOND_FRAME{}, two, one});
  EXPECT_EQ(back.e.McPriceCols()[1], 10);
  // A grade without flags of its own (4) after a PUC step has no labour
  // kind taking part, not the PUC's.
  typCOND_FRAME odd = Step(17, 2);
  odd.intStdd1 = 4;
  odd.intKoalaDoshitu = 5;
  FrameRun stale;
  Estimate(stale, fx, {typCOND_FRAME{}, Step(7, 1), odd});
  EXPECT_EQ(stale.e.RoumuFlags(), (std::array<int16_t, 11>{}));
  EXPECT_EQ(stale.e.ItemFlags()[1], 0);
}

TEST(EstyFrame, SummaryListsEveryStepForFrames) {
  Fixture fx;
  typCOND_FRAME a = FrameStep();
  typCOND_FRAME b = FrameStep();
  b.strNameIn.clear();  // the second step has no user line
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, a, b});
  std::vector<AmountPtr> sum;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 0) sum.push_back(l);
  ASSERT_FALSE(sum.empty());
  // Frame item: two step lines and its sum line.
  EXPECT_EQ(sum[0]->strBikou, "1段/2段");
  EXPECT_EQ(sum[1]->strBikou, "2段/2段");
  EXPECT_EQ(sum[2]->strName, "       (計)");
  EXPECT_EQ(sum[2]->lngKingaku, 2 * 31227);
  // The user line of the first step only: listed once, counted once.
  int user = 0;
  for (const AmountPtr& l : sum)
    if (l->strName == "運搬費") ++user;
  EXPECT_EQ(user, 1);
  // The closing line carries the estimate's amount: the step lines and the misc.
  EXPECT_EQ(sum.back()->strName, "      合　計");
  EXPECT_EQ(sum.back()->lngKingaku, r.e.StepKingaku(1) + r.e.StepKingaku(2));
  EXPECT_EQ(r.e.TotalKingaku(), r.e.StepKingaku(1) + r.e.StepKingaku(2));
}

TEST(EstyFrame, SummaryOfSumsTakesEachStepsBackfill) {
  // Two flat-block steps, only the second with backfill.
  Fixture fx;
  typCOND_FRAME a = FlatStep(2);
  typCOND_FRAME b = a;
  b.IsUragome = -1;
  b.UragomeRitu = 100;
  b.UragomeTankaType = 1;
  b.MortarH = 5;
  b.UragomeSize[1] = 100;
  b.UragomeTanka[1] = 2500;
  b.UragomeDayConstruct[1] = 20;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, b, a});  // the last step has none
  std::vector<AmountPtr> sum;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 0) sum.push_back(l);
  auto named = [&](const std::string& n) -> AmountPtr {
    for (const AmountPtr& l : sum)
      if (l->strName == n) return l;
    return nullptr;
  };
  // Backfill of the first step: 2 bodies x 2,500.
  ASSERT_TRUE(named("裏込め工"));
  EXPECT_EQ(named("裏込め工")->lngKingaku, 5000);
  // The total over both steps, whether a step closes with or without backfill.
  ASSERT_TRUE(named("      合　計"));
  EXPECT_EQ(named("      合　計")->lngKingaku, r.e.TotalKingaku());
  EXPECT_EQ(r.e.TotalKingaku(), 32640 + 5000 + 32640);
}

// Product 1 on the 10 m basis without child beams: ends 0.5 and 0.25, three
// spans of 1.5 m along the slope, 2.5 m across, beams 0.4 high and 0.25 wide.
// a0 = 0.5 + 0.25 + 1.5 x 3 = 5.25, a1 = 10 / 2.5 = 4, a2 = 10 - 4 x 0.25 = 9,
// a3 = 4: 21 + 36 = 57 m. Formwork (57 - 4 x 4 x 0.25) x 2 x 0.4 + 57 x 0.25 =
// 42.4 + 14.25 = 56.65 m2, 0.993859 -> 0.994 a metre.
// A metre: 0.1 m3 x 20,000 = 2,000; 0.994 x 5,000 = 4,970; 0.1 x 15,000 =
// 1,500: 8,470; days 0.1 / 10 = 0.01, 0.994 / 50 = 0.01988 -> 0.020, 0.1 / 20
// = 0.005: 0.035. Item 1: 57 x 8,470 = 482,790; 57 x 0.035 = 1.995 -> 2.0
// days -> 3.0 calendar days. Item 2 without child beams: 0 m at 0 yen, no
// grade. Misc 2 % = 9,655.8 -> 9,656. Step 492,446 yen, 3.0 days.
// The same frame with child beams 0.5 wide every 0.5 m: 20 of them across a
// cross beam of 9 m take 10 m, so no child-beam length remains; the child
// beams and the step are not set.
TEST(EstyFrame, CastInPlaceFrameOnTheTenMetreBasisWithoutChildBeams) {
  typCOND_FRAME f = Step(1, 4);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglTopHari1 = 0.5f;
  m.sglBtmHari1 = 0.25f;
  m.sglSpanL1 = 1.5f;
  m.intSpanNum = 3;
  m.sglSpanL2 = 2.5f;
  m.sglWidth = 0.25f;
  m.sglHeight = 0.4f;
  Fixture fx;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f}, 1);
  const AmountPtr frame = Item(r, 1, 1);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->strKikaku, "400×250");
  EXPECT_FLOAT_EQ(frame->sglSuryo, 57.0f);
  EXPECT_EQ(frame->lngTanka, 8470);
  EXPECT_EQ(frame->lngKingaku, 482790);
  EXPECT_FLOAT_EQ(frame->sglDay, 0.035f);
  EXPECT_FLOAT_EQ(frame->sglConstruct, 2.0f);
  EXPECT_FLOAT_EQ(frame->sglCalendar, 3.0f);
  const std::vector<AmountPtr> subs = StepLines(r, 1, 2);
  ASSERT_GE(subs.size(), 3u);
  EXPECT_FLOAT_EQ(subs[1]->sglSuryo, 0.994f);
  EXPECT_EQ(subs[1]->lngKingaku, 4970);
  const AmountPtr child = Item(r, 1, 2);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->strKikaku, "");
  EXPECT_EQ(child->sglSuryo, 0);
  EXPECT_EQ(child->lngTanka, 0);
  EXPECT_EQ(child->lngKingaku, 0);
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 9656);
  EXPECT_EQ(r.e.StepKingaku(1), 492446);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 3.0f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 57.0f);

  f.usrChildSize.sglWidth = 0.5f;
  f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.5f;
  FrameRun crowded;
  Estimate(crowded, fx, {typCOND_FRAME{}, f}, 1);
  const AmountPtr none = Item(crowded, 1, 2);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->strKikaku, "200×500");
  EXPECT_EQ(none->sglSuryo, kNS);
  EXPECT_EQ(none->lngKingaku, kNL);
  EXPECT_EQ(Item(crowded, 1, 1)->lngKingaku, 482790);
  EXPECT_EQ(crowded.e.StepKingaku(1), kNL);
  EXPECT_EQ(crowded.e.TotalKingaku(), kNL);
}

// The largest board type with the user's backfill thickness, on the rates and
// prices of UniversalBoardByBoardType. Board 3.0 x 3.0 m: 9.00 m2, type F
// (t = 5); 0.15 m sprayed; 2 boards.
// Anchors 8 a board: 16 x 3,000 = 48,000; 0.05 a day: 0.8 days -> 1.2.
// Formwork 2 x price 6 80,000 = 160,000; 1 / 3 -> 0.333, 0.666 -> 0.7 days,
// x 1.5 = 1.05 -> 1.1 (half up). Spraying 9.00 x 0.15 x 2 = 2.700 m3 x 50,000
// = 135,000; 0.25, 0.675 -> 0.7 -> 1.1. Patent 2 x 10,000 = 20,000.
// Misc of type F 3 % of 208,000 = 6,240. Backfill by the user's 55 cm (class
// 6) for 30 % of the boards: 9.00 x 0.55 x 2 x 0.3 = 2.970 m3 x price 8
// 50,000 = 148,500; 0.7425 -> 0.7 -> 1.1 days. Second misc 1 % of 208,000 =
// 2,080. Step 519,820 yen, 4.5 days.
TEST(EstyFrame, UniversalBoardOfTheLargestTypeWithTheUsersBackfill) {
  Fixture fx;
  AddUniversalBoard(fx);
  typCOND_FRAME f = Step(25, 2);
  f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 3.0f;
  f.usrMainSize.sglHeight = 0.15f;
  f.IsUragome = -1;
  f.UragomeRitu = 30;
  f.UragomeTankaType = 1;
  f.MortarH = 55;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f});
  const struct {
    int no;
    const char* kikaku;
    float qty;
    int32_t amount;
    float calendar;
  } items[] = {{1, "", 16, 48000, 1.2f},
               {2, "Fタイプ", 2, 160000, 1.1f},
               {3, "", 2.7f, 135000, 1.1f},
               {4, "Fタイプ", 2, 20000, kNS},
               {8, "t=55cm", 2.97f, 148500, 1.1f}};
  for (const auto& w : items) {
    SCOPED_TRACE(w.no);
    const AmountPtr l = Item(r, 1, w.no);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->strKikaku, w.kikaku);
    EXPECT_FLOAT_EQ(l->sglSuryo, w.qty);
    EXPECT_EQ(l->lngKingaku, w.amount);
    if (w.calendar != kNS) {
      EXPECT_FLOAT_EQ(l->sglCalendar, w.calendar);
    }
  }
  EXPECT_EQ(Item(r, 1, 3)->strBikou, "設置面積:9.00(m^2/基)");
  EXPECT_EQ(Item(r, 1, 8)->strBikou, "施工率30%");
  EXPECT_EQ(Item(r, 1, 6)->lngKingaku, 6240);
  EXPECT_EQ(Item(r, 1, 6)->strBikou, "固定アンカー+型枠・鉄筋組立の3%");
  EXPECT_EQ(Item(r, 1, 9)->lngKingaku, 2080);
  EXPECT_EQ(Item(r, 1, 9)->strBikou, "固定アンカー+型枠・鉄筋組立の1%");
  EXPECT_EQ(Item(r, 1, 10)->lngKingaku, 519820);
  EXPECT_EQ(r.e.StepKingaku(1), 519820);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.5f);
}

// Every frame height of the sprayed frame's six sizes finds its daily output
// (50, 40, 25, 20, 15, 10 m a day for 150 to 600 mm), the smallest and the
// largest too: the height in metres times 1000 meets the size exactly as a
// Single. 4.2 m of frame: 4.2 x 0.067 = 0.2814 -> 0.3 days -> 0.45 -> 0.5.
TEST(EstyFrame, SprayedFrameDaysForEachOfTheSixHeights) {
  const struct {
    float height;
    float day;
    float calendar;
  } sizes[] = {{0.15f, 0.02f, 0.2f}, {0.2f, 0.025f, 0.2f}, {0.3f, 0.04f, 0.3f},
               {0.4f, 0.05f, 0.3f},  {0.5f, 0.067f, 0.5f}, {0.6f, 0.1f, 0.6f}};
  for (const auto& c : sizes) {
    SCOPED_TRACE(c.height);
    Fixture fx;
    typCOND_FRAME f = FrameStep();
    f.intNo = 2;
    f.strNameIn.clear();
    f.usrMainSize.sglHeight = c.height;
    FrameRun r;
    Estimate(r, fx, {typCOND_FRAME{}, f});
    const AmountPtr frame = Item(r, 1, 1);
    ASSERT_TRUE(frame);
    EXPECT_FLOAT_EQ(frame->sglDay, c.day);
    EXPECT_FLOAT_EQ(frame->sglCalendar, c.calendar);
  }
}

}  // namespace
