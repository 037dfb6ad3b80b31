// Frame steps worked by hand so that every rounding of the estimate meets a
// half exactly: lengths to 0.01, quantities and days per unit to 0.001 and
// days to 0.1 go up, line amounts go up to the yen, misc amounts go to the
// even yen. The sizes are binary fractions, so that no Single noise decides
// a tie.
#include <gtest/gtest.h>

#include "cost/frame/tests/FrameCase.h"

namespace {

using namespace framecase;

// Product 1 on the basis of 10 m: overhangs 0.5 and 0.5, two spans of 2.0 m
// along the slope, 4.0 m across, beams 0.25 x 0.25; child beams 0.2 x 0.2
// every 0.75 m; 4.125 bodies of the step.
typCOND_FRAME TenMetreStep(int no) {
  typCOND_FRAME f = Step(no, 4.125f);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglTopHari1 = m.sglBtmHari1 = 0.5f;
  m.sglSpanL1 = 2.0f;
  m.intSpanNum = 2;
  m.sglSpanL2 = 4.0f;
  m.sglWidth = m.sglHeight = 0.25f;
  f.usrChildSize.sglWidth = f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.75f;
  return f;
}

void SetPrice1(Fixture& fx, int code, int k1, int k2, int32_t price) {
  for (typPRICE_TANKA& t : fx.p.d.Tanka)
    if (t.intMtCode == code && t.intStddCode1 == k1 && t.intStddCode2 == k2) t.lngPrice[1] = price;
}

TEST(FrameRounding, CastInPlaceFrameOnTheTenMetreBasis) {
  // Beams along the slope 0.5 + 0.5 + 2 x 2.0 = 5.0 m, 10 / 4.0 = 2.5 of
  // them, cross beams 10 - 2.5 x 0.25 = 9.375 m, 3 of them: 12.5 + 28.125 =
  // 40.625 m, quantity 40.63. Formwork (40.625 - 3 x 2.5 x 0.25) x 2 x 0.25
  // + 40.625 x 0.25 = 19.375 + 10.15625 = 29.53125 m2, 0.72692 a metre.
  // A metre: volume 0.0625 -> 0.063 m3 x 20,000 = 1,260; formwork 0.727 x
  // 5,000 = 3,635; concrete 0.063 x 15,000 = 945: 5,840 yen.
  // Outputs 400, 50 and 16 a day: 0.0025 -> 0.003, 0.02, 0.0625 -> 0.063 days
  // a unit; 0.000189 -> 0, 0.01454 -> 0.015, 0.003969 -> 0.004: 0.019 a metre.
  // Item 1: 40.63 x 5,840 = 237,279.2 -> 237,279; 0.772 -> 0.8 days, 1.2.
  // Child beams: o0 = 5.0 - 0.25 x 3 = 4.25, o1 = Int(4.0 / 0.75) x 2.5 =
  // 12.5, o2 = 9.375 - 12.5 x 0.2 = 6.875, o3 = Int(2.0 / 0.75) x 2 = 4:
  // 53.125 + 27.5 = 80.625 m, quantity 80.63. Formwork (80.625 - 4 x 12.5
  // x 0.2) x 0.4 + 80.625 x 0.2 = 44.375 m2, 0.550 a metre. A metre 800 +
  // 2,750 + 600 = 4,150; days 0 + 0.011 + 0.003 = 0.014.
  // Item 2: 80.63 x 4,150 = 334,614.5 -> 334,615; 1.129 -> 1.1 days, 1.65 -> 1.7.
  // User line 3 x 1,077 = 3,231, 10 a day: 0.1 a unit, 0.3 days, 0.45 -> 0.5.
  // Misc 2 % of 575,125 = 11,502.5 -> 11,502 (the even yen).
  // Step 586,627 yen, 1.2 + 1.7 + 0.5 = 3.4 days.
  Fixture fx;
  fx.b.Frame07.sglVal = {400, 50, 16};
  typCOND_FRAME f = TenMetreStep(1);
  f.strNameIn = "運搬費";
  f.strTaniIn = "回";
  f.sglSuryoIn = 3;
  f.lngTankaIn = 1077;
  f.sglDayIn = 10;
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f}, 1);

  const AmountPtr frame = Item(r, 1, 1);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->strKikaku, "250×250");
  EXPECT_FLOAT_EQ(frame->sglSuryo, 40.63f);
  EXPECT_EQ(frame->lngTanka, 5840);
  EXPECT_EQ(frame->lngKingaku, 237279);
  EXPECT_FLOAT_EQ(frame->sglDay, 0.019f);
  // The first item's sub-items: quantities and days per unit at their ties.
  const std::vector<AmountPtr> subs = StepLines(r, 1, 2);
  ASSERT_GE(subs.size(), 4u);
  const struct {
    float qty, day;
    int32_t amount;
  } sub[] = {{0.063f, 0.003f, 1260}, {0.727f, 0.02f, 3635}, {0.063f, 0.063f, 945}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(subs[i]->sglSuryo, sub[i].qty);
    EXPECT_FLOAT_EQ(subs[i]->sglDay, sub[i].day);
    EXPECT_EQ(subs[i]->lngKingaku, sub[i].amount);
  }
  EXPECT_EQ(subs[3]->strName, "      合　計");
  EXPECT_EQ(subs[3]->lngKingaku, 5840);

  const AmountPtr child = Item(r, 1, 2);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->strKikaku, "200×200");
  EXPECT_FLOAT_EQ(child->sglSuryo, 80.63f);
  EXPECT_EQ(child->lngTanka, 4150);
  EXPECT_EQ(child->lngKingaku, 334615);
  EXPECT_FLOAT_EQ(child->sglDay, 0.014f);
  const AmountPtr user = Item(r, 1, 3);
  ASSERT_TRUE(user);
  EXPECT_EQ(user->lngKingaku, 3231);
  EXPECT_FLOAT_EQ(user->sglDay, 0.1f);
  const AmountPtr misc = Item(r, 1, 4);
  ASSERT_TRUE(misc);
  EXPECT_EQ(misc->lngKingaku, 11502);
  EXPECT_EQ(misc->strBikou, "全体の2%");
  const AmountPtr total = Item(r, 1, 5);
  ASSERT_TRUE(total);
  EXPECT_EQ(total->strName, "      合　計");
  EXPECT_EQ(total->lngKingaku, 586627);

  EXPECT_EQ(r.e.StepKingaku(1), 586627);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 3.4f);
  EXPECT_EQ(r.e.TotalKingaku(), 586627);
  EXPECT_FLOAT_EQ(r.e.TotalDay(), 3.4f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 40.63f);
  EXPECT_EQ(r.e.lngKingakuIn, 3231);
}

TEST(FrameRounding, SprayedFrameWithBackfillAtItsLimits) {
  // The geometry of the cast-in-place case, beams 0.25 wide and 0.3 high.
  // Item 1: 40.63 m x 11,293 = 458,834.59 -> 458,835; height 300: 25 a day,
  // 0.04 a metre, 1.625 -> 1.6 days, 2.4.
  // Item 2: 80.63 m of child beams 0.2 x 0.2 (area 40,000 = 200 x 200, class
  // 2) x 3,000 = 241,890; height 200: 40 a day, 0.025, 2.016 -> 2.0 days, 3.0.
  // Misc 2 % of 700,725 = 14,014.5 -> 14,014 (the even yen).
  // Backfill: the larger span 4.0 m is 400 cm, which the 400 cm row takes
  // (equal to its limit): 6,000 yen, 8 a day (0.125). Bodies 4.125 -> 4.13,
  // 50 % of them 2.065; 12,390 yen; 0.258 -> 0.3 days, 0.45 -> 0.5.
  // Step 458,835 + 241,890 + 14,014 + 12,390 = 727,129 yen, 5.9 days.
  Fixture fx;
  SetPrice1(fx, 20, 1, 1, 11293);
  typCOND_FRAME f = TenMetreStep(2);
  f.usrMainSize.sglHeight = 0.3f;
  f.IsUragome = -1;
  f.UragomeRitu = 50;
  f.UragomeTankaType = 1;
  f.MortarH = 10;
  f.UragomeSize = {0, 300, 400, 500, INT32_MIN, INT32_MIN};
  f.UragomeTanka = {0, 5000, 6000, 7000, INT32_MIN, INT32_MIN};
  f.UragomeDayConstruct = {0, 10, 8, 5, 0, 0};
  FrameRun r;
  Estimate(r, fx, {typCOND_FRAME{}, f}, 1);

  const AmountPtr frame = Item(r, 1, 1);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->strKikaku, "300×250");
  EXPECT_EQ(frame->lngKingaku, 458835);
  EXPECT_FLOAT_EQ(frame->sglDay, 0.04f);
  const AmountPtr child = Item(r, 1, 2);
  ASSERT_TRUE(child);
  EXPECT_EQ(child->lngTanka, 3000);
  EXPECT_EQ(child->lngKingaku, 241890);
  EXPECT_FLOAT_EQ(child->sglDay, 0.025f);
  EXPECT_EQ(Item(r, 1, 4)->lngKingaku, 14014);
  EXPECT_EQ(Item(r, 1, 5)->strName, "      小　計");
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 714739);
  const AmountPtr back = Item(r, 1, 6);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->strKikaku, "t=10cm");
  EXPECT_FLOAT_EQ(back->sglSuryo, 2.065f);
  EXPECT_EQ(back->lngTanka, 6000);
  EXPECT_EQ(back->lngKingaku, 12390);
  EXPECT_FLOAT_EQ(back->sglDay, 0.125f);
  EXPECT_EQ(back->strBikou, "L=400cm以下、施工率50%");
  EXPECT_EQ(Item(r, 1, 7)->lngKingaku, 727129);
  EXPECT_EQ(r.e.StepKingaku(1), 727129);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 5.9f);

  // One step listed: each item's step line and its "(計)", the misc, the
  // sub-total with backfill, and the closing line with the step's amount.
  std::vector<AmountPtr> sum;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 0) sum.push_back(l);
  const struct {
    const char* name;
    const char* note;
    int32_t amount;
  } want[] = {{"吹付枠工", "1段/1段", 458835},    {"       (計)", "", 458835}, {"小梁工", "1段/1段", 241890},
              {"       (計)", "", 241890},      {"諸雑費", "全体の2%", 14014},  {"      小　計", "", 714739},
              {"裏込め工", "1段/1段", 12390}, {"       (計)", "", 12390},  {"      合　計", "", 727129}};
  ASSERT_EQ(sum.size(), std::size(want));
  for (size_t i = 0; i < sum.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sum[i]->strName, want[i].name);
    EXPECT_EQ(sum[i]->strBikou, want[i].note);
    EXPECT_EQ(sum[i]->lngKingaku, want[i].amount);
  }

  // A body one centimetre larger than the 400 cm row takes the 500 cm row.
  f.usrMainSize.sglSpanL2 = 4.01f;
  FrameRun larger;
  Estimate(larger, fx, {typCOND_FRAME{}, f}, 1);
  EXPECT_EQ(Item(larger, 1, 6)->lngTanka, 7000);
  EXPECT_EQ(Item(larger, 1, 6)->strBikou, "L=500cm以下、施工率50%");
}

}  // namespace
