// Cost lines and their collection: pricing a line, group sums, step sums.
#include <gtest/gtest.h>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsAmount.h"
#include "cost/anchor/clsEstyBase.h"

namespace {

using basMath::kNL;
using basMath::kNS;

AmountPtr Line(int s, int g, int i, int c, int32_t amount, uint8_t zappi = 0) {
  auto a = std::make_shared<clsAmount>();
  a->intStepCode = static_cast<int16_t>(s);
  a->intGeneralCode = static_cast<int16_t>(g);
  a->intItemCode = static_cast<int16_t>(i);
  a->intClassCode = static_cast<int16_t>(c);
  a->lngKingaku = amount;
  a->bytZappi = zappi;
  return a;
}

TEST(clsAmountTest, PricingALine) {
  struct Case {
    const char* what;
    float q;
    int32_t price, given, want;
  } cases[] = {
      {"quantity and price", 2, 1500, kNL, 3000},
      {"amount without a price stays", 2, kNL, 500, 500},
      {"price without a quantity", kNS, 1500, 500, kNL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clsAmount a;
    a.intItemCode = 0;
    a.sglSuryo = c.q;
    a.lngTanka = c.price;
    a.lngKingaku = c.given;
    a.KeisanKingaku();
    EXPECT_EQ(a.lngKingaku, c.want);
  }
  // Days: 3 x 0.25 = 0.75, to 0.1 on a work-item line (0.8) and 0.001 on a
  // cost-class line (0.75); calendar days 0.8 x 1.429 = 1.1432 -> 1.1.
  clsAmount item;
  item.intItemCode = 0;
  item.sglSuryo = 3;
  item.sglDay = 0.25f;
  item.sglExchangeRate = 1.429f;
  item.KeisanKingaku();
  EXPECT_FLOAT_EQ(item.sglConstruct, 0.8f);
  EXPECT_FLOAT_EQ(item.sglCalendar, 1.1f);
  clsAmount cls = item;
  cls.intItemCode = 1;
  cls.KeisanKingaku();
  EXPECT_FLOAT_EQ(cls.sglConstruct, 0.75f);
  EXPECT_FLOAT_EQ(cls.sglCalendar, 1.072f);  // 0.75 x 1.429 = 1.07175 -> 1.072
  clsAmount none = item;
  none.sglDay = -1;
  none.KeisanKingaku();
  EXPECT_EQ(none.sglConstruct, -1);
  EXPECT_EQ(none.sglCalendar, -1);
  EXPECT_EQ(clsAmount{}.ItemKind(), 1);
  EXPECT_EQ(Line(1, 1, 1, 0, 0)->ItemKind(), 2);
  EXPECT_EQ(Line(1, 1, 1, 2, 0)->ItemKind(), 3);
}

// Step 1: work item 1 with a labour class of two details, a sub-total line
// and a misc class; work item 2 with one class; work item 3 the step's total
// line, alone as the base adds it. Step 2: its total line. The base's order:
// details, their class line, the work-item line.
struct TwoSteps {
  clsAmountCol col;
  TwoSteps(int32_t step2Amount, float day1, float day2) {
    col.RedimStartIndex(2);
    col.AddStartIndex(1, 1, 1);
    col.Add(Line(1, 1, 1, 1, 100, 1));
    col.Add(Line(1, 1, 1, 2, 200, 0));
    col.Add(Line(1, 1, 1, 0, 300));
    auto sub = Line(1, 1, 2, 0, 999);
    sub->strName = "      小　計";
    col.Add(sub);
    col.Add(Line(1, 1, 3, 0, 30));
    col.Add(Line(1, 1, 0, 0, 330));
    col.AddStartIndex(1, 2, col.Count() + 1);
    col.Add(Line(1, 2, 1, 0, 70));
    col.Add(Line(1, 2, 0, 0, 70));
    col.AddStartIndex(1, 3, col.Count() + 1);
    auto total1 = Line(1, 3, 0, 0, 400);
    total1->sglConstruct = day1;
    col.Add(total1);
    col.AddStartIndex(2, 1, col.Count() + 1);
    auto s2 = Line(2, 1, 0, 0, step2Amount);
    s2->sglConstruct = day2;
    col.Add(s2);
  }
};

TEST(clsAmountColTest, GroupSums) {
  TwoSteps t(2000, 1.4f, 1.4f);
  AmountPtr last;
  t.col.Add(Line(2, 1, 1, 1, 50));  // a detail after the step: becomes the last line
  EXPECT_EQ(t.col.SubTotal(0, last), 50);
  EXPECT_EQ(last, t.col.LastItem());

  AmountPtr detail2 = t.col.SearchItem(1, 1, 1, 2);
  ASSERT_TRUE(detail2);
  EXPECT_EQ(t.col.SubTotal(0, detail2), 300);  // details 1 and 2
  EXPECT_EQ(t.col.SubTotal(1, detail2), 100);  // only the misc-cost base
  AmountPtr class3 = t.col.SearchItem(1, 1, 3, 0);
  EXPECT_EQ(t.col.SubTotal(0, class3), 330);  // classes 1 and 3; the sub-total line is not counted
  AmountPtr item2 = t.col.SearchItem(1, 2, 0, 0);
  EXPECT_EQ(t.col.SubTotal(0, item2), 400);  // work items 1 and 2 of step 1
  EXPECT_EQ(t.col.GeneCount(1), 3);
  EXPECT_EQ(t.col.GeneCount(2), 1);
  EXPECT_EQ(t.col.SearchItemDown(1, 1, 0, 0)->lngKingaku, 330);
  EXPECT_FALSE(t.col.SearchItem(1, 4, 0, 0));
}

TEST(clsAmountColTest, StepSums) {
  {
    TwoSteps t(2000, 1.4f, 1.4f);
    EXPECT_EQ(t.col.StepTotal(), 400 + 2000);  // each step's total line
    // Rounded to a whole day at each addition: 1.4 -> 1, then 1 + 1.4 =
    // 2.4 -> 2 (not 2.8 rounded once to 3).
    EXPECT_FLOAT_EQ(t.col.StepConstructDayTotal(), 2);
  }
  {
    // 0.5 -> 0 (to even), 0 + 2.5 -> 2 (to even): 2, where rounding the sum
    // 3.0 once would give 3.
    TwoSteps t(2000, 0.5f, 2.5f);
    EXPECT_FLOAT_EQ(t.col.StepConstructDayTotal(), 2);
    // 1.5 -> 2, 2 + 1.5 = 3.5 -> 4.
    TwoSteps u(2000, 1.5f, 1.5f);
    EXPECT_FLOAT_EQ(u.col.StepConstructDayTotal(), 4);
  }
  {
    TwoSteps t(kNL, 1.4f, kNS);
    EXPECT_EQ(t.col.StepTotal(), kNL);
    EXPECT_EQ(t.col.StepConstructDayTotal(), kNS);
  }
  {
    TwoSteps t(2000, -1, 2.5f);  // days not applicable on step 1
    EXPECT_FLOAT_EQ(t.col.StepConstructDayTotal(), 2);  // 2.5 to even
  }
  clsAmountCol empty;
  EXPECT_EQ(empty.StepTotal(), kNL);
  EXPECT_EQ(empty.StepConstructDayTotal(), kNS);
  EXPECT_FALSE(empty.LastItem());
  EXPECT_EQ(empty.GeneCount(0), 0);
  EXPECT_EQ(empty.StepNum(), 0);
}

TEST(clsAmountColTest, AddPositionsAndSummaryLines) {
  clsAmountCol col;
  col.Add(Line(0, 1, 0, 0, 10));
  col.Add(Line(0, 3, 0, 0, 30), -1);
  col.Add(Line(0, 2, 0, 0, 20), 2);  // before position 2
  ASSERT_EQ(col.Count(), 3);
  EXPECT_EQ(col.Item(2)->intGeneralCode, 2);
  col.Item(1)->intItemNum = 4;  // the first summary line holds the last step code
  EXPECT_EQ(col.StepNum(), 4);
  EXPECT_EQ(col.GeneCount(0), 3);  // fewer than 53 lines: only those there
  col.Remove(3);
  EXPECT_EQ(col.LastItem()->intGeneralCode, 2);
}

// The codes the base gives the lines of a breakdown, worked from its rules:
// in step 1 two details, their class and the work-item line, then a class
// that opens work item 2 and its line; one line of step 3; two summary
// lines. Each row: step, work item, class, detail, running number, children.
TEST(clsEstyBaseTest, CodesOfTheLinesAsTheyAreAdded) {
  clsEstyBase base;
  typCOND_COMM comm{};
  comm.intStepNumAnc = 3;
  base.SetCondComm(comm);
  base.WithItem(1);
  base.SetAmountColStep(0);
  auto add = [&](uint8_t level, const char* name) {
    return base.AddAmt(level, 0, name, "", "", 1, 10, kNL, "", kNS, kNS, -1, 0);
  };
  base.curstep(1);
  add(3, "d1");
  add(3, "d2");
  add(2, "c1");
  add(1, "w1");
  add(2, "c2");
  add(1, "w2");
  base.curstep(3);
  add(1, "w3");
  add(0, "s1");
  add(0, "s2");
  struct Codes {
    int s, g, i, c, no, num;
  };
  const Codes want[] = {{1, 1, 1, 1, 1, 0}, {1, 1, 1, 2, 2, 0}, {1, 1, 1, 0, 3, 2}, {1, 1, 0, 0, 4, 1},
                        {1, 2, 1, 0, 5, 0}, {1, 2, 0, 0, 6, 1}, {3, 1, 0, 0, 1, 0}, {0, 1, 0, 0, -1, 3},
                        {0, 2, 0, 0, -1, 3}};
  const clsAmountCol& col = *base.GetAmtCol();
  ASSERT_EQ(col.Count(), 9);
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    const clsAmount& a = *col.Item(k);
    const Codes& w = want[k - 1];
    EXPECT_EQ((std::vector<int>{a.intStepCode, a.intGeneralCode, a.intItemCode, a.intClassCode, a.intNo, a.intItemNum}),
              (std::vector<int>{w.s, w.g, w.i, w.c, w.no, w.num}));
    EXPECT_EQ(a.lngKingaku, 10);  // 1 x 10
  }
  // The starts recorded: work item 2 of step 1 from line 5, step 3 from line 7.
  // The step's count reads down from the first line of its highest work
  // item: that is a class line here, so the work-item line below it counts.
  EXPECT_EQ(col.GeneCount(1), 1);
  EXPECT_EQ(col.SearchItem(1, 2, 1, 0), col.Item(5));
  EXPECT_EQ(col.SearchItemDown(1, 1, 1, 2), col.Item(2));
  EXPECT_EQ(col.SearchItem(3, 1, 0, 0), col.Item(7));
  EXPECT_EQ(col.StepNum(), 3);
  AmountPtr detail = col.Item(2);
  EXPECT_EQ(col.SubTotal(0, detail), 20);  // details 1 and 2 of the class

  // The total line without a unit keeps its amount and days but shows no
  // quantity and no days per unit; with a unit it keeps its quantity.
  base.curstep(2);
  EXPECT_EQ(base.AddAmt(1, 0, "      合　計", "", "", 3, 100, kNL, "", 0.25f, kNS, -1, 0), 300);
  const clsAmount& total = *col.LastItem();
  EXPECT_EQ(total.sglSuryo, kNS);
  EXPECT_EQ(total.sglDay, kNS);
  EXPECT_FLOAT_EQ(total.sglConstruct, 0.8f);  // 0.75 to 0.1
  base.AddAmt(1, 0, "      合　計", "", "式", 3, 100, kNL, "", 0.25f, kNS, -1, 0);
  EXPECT_FLOAT_EQ(col.LastItem()->sglSuryo, 3);
  // The price per unit of the last line, to the even yen: 5 / 2 = 2.5 gives 2,
  // 7 / 2 = 3.5 gives 4; a line given its amount and days keeps them.
  EXPECT_EQ(base.AddAmtGene(1, 0, "g", "", "", 2, kNL, 5, "", 0.5f, 1.25f, 2.5f, -1, 0), 5);
  EXPECT_EQ(base.KoujiTanka(), 2);
  EXPECT_FLOAT_EQ(col.LastItem()->sglConstruct, 1.25f);
  EXPECT_FLOAT_EQ(col.LastItem()->sglCalendar, 2.5f);
  base.AddAmtGene(1, 0, "g", "", "", 2, kNL, 7, "", kNS, kNS, kNS, -1, 0);
  EXPECT_EQ(base.KoujiTanka(), 4);
  // Nothing without a name or without the breakdown.
  EXPECT_EQ(base.AddAmt(1, 0, "", "", "", 1, 10, kNL, "", kNS, kNS, -1, 0), kNL);
  base.WithItem(0);
  EXPECT_EQ(add(1, "w4"), kNL);
  EXPECT_EQ(col.Count(), 13);
  EXPECT_EQ(base.KoujiTanka(), kNL);
}

}  // namespace
