// The maintenance estimate: lift-off tests and re-tensioning per step over
// the delivered rates, worked by hand, and its edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cost/anchor/clsEstyIjikanri.h"
#include "cost/anchor/tests/CostCase.h"
#include "cost/anchor/tests/MaintCase.h"

namespace {

using costcase::MaintCase;
using basMath::kNL;
using basMath::kNS;

struct MaintRun {
  clsEstyIjikanri e;
  std::vector<AmountPtr> lines;
};

void Estimate(MaintRun& r, MaintCase& c, uint8_t withItem = 1, const typBUGA_DATA* buga = nullptr) {
  r.e.SetCond(c.choice, c.comm, c.anc, withItem);
  r.e.Base().SetData({&costcase::Data().price, buga ? buga : &costcase::Data().buga, false});
  r.e.Esty();
  r.lines = r.e.Base().GetAmtCol()->Lines();
}

std::vector<AmountPtr> StepLines(const MaintRun& r, int step) {
  std::vector<AmountPtr> out;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == step) out.push_back(l);
  return out;
}

// The step's work-item lines after the lift-off: re-tensioning, misc, total.
struct StepItems {
  AmountPtr fix, misc, total;
};
StepItems ItemsOf(const std::vector<AmountPtr>& s) {
  StepItems w;
  for (const AmountPtr& l : s) {
    if (l->ItemKind() != 1) continue;
    if (l->strName == "再緊張定着工") w.fix = l;
    if (l->strName == "諸雑費") w.misc = l;
    if (l->strName == "      合　計") w.total = l;
  }
  return w;
}

TEST(EstyIjikanri, OneStepMatchesTheHandCalculation) {
  // Wages of the delivered prices: 世話役 31,000, 特殊作業員 27,500,
  // 普通作業員 23,800, 技術員 17,100; crew of one each.
  // Lift-off (force class 2 "1300kN未満", wedge rates): 0.13 days x crew
  // 99,400 = 12,922; jig 3,000; misc 5 % of labour = 646.1 -> 646; price
  // per anchor 16,568. Quantity 10 % x 2 x 40 = 8.000; amount 132,544.
  // Re-tensioning (nut rates, no 技術員): 0.14 x 82,300 = 11,522;
  // misc 576.1 -> 576; price 12,098. N = 100 / 2 x 2 = 100 anchors, rate
  // 5 %, quantity 5 % x 1 x 40 = 2.000; amount 24,196.
  // Step misc 1 % of all 156,740 = 1,567.4 -> 1,567; step 158,307.
  MaintCase c;
  MaintRun r;
  Estimate(r, c);
  EXPECT_EQ(r.e.StepKingaku(1), 158307);
  EXPECT_EQ(r.e.TotalKingaku(), 158307);
  EXPECT_EQ(r.e.Base().EstyKind, 28);

  const std::vector<AmountPtr> s = StepLines(r, 1);
  // Lift-off breakdown: four class lines, crew total, labour, jig, misc,
  // total per anchor, then the work item.
  ASSERT_GE(s.size(), 11u);
  EXPECT_EQ(s[0]->strName, "土木一般世話役");
  // Crew element 10 is priced and named as the labour-rate editor's crew
  // column "技術員" calls it.
  EXPECT_EQ(s[3]->strName, "技術員");
  EXPECT_EQ(s[3]->lngTanka, 17100);
  EXPECT_EQ(s[4]->strName, "      合　計");
  EXPECT_EQ(s[4]->lngKingaku, 99400);
  EXPECT_EQ(s[5]->strName, "労務費");
  EXPECT_FLOAT_EQ(s[5]->sglSuryo, 0.13f);
  EXPECT_EQ(s[5]->lngKingaku, 12922);
  EXPECT_EQ(s[5]->strBikou, "クサビ");
  EXPECT_EQ(s[6]->strName, "テンションジャッキ治具");
  EXPECT_EQ(s[6]->lngKingaku, 3000);
  EXPECT_EQ(s[7]->strName, "諸雑費");
  EXPECT_EQ(s[7]->lngKingaku, 646);
  EXPECT_EQ(s[7]->strBikou, "労務費の5%");
  EXPECT_EQ(s[8]->strName, "      合　計");
  EXPECT_EQ(s[8]->lngKingaku, 16568);
  EXPECT_EQ(s[9]->strName, "リフトオフ試験工");
  EXPECT_EQ(s[9]->strKikaku, "1300kN未満");
  EXPECT_FLOAT_EQ(s[9]->sglSuryo, 8.0f);
  EXPECT_EQ(s[9]->lngTanka, 16568);
  EXPECT_EQ(s[9]->lngKingaku, 132544);
  EXPECT_EQ(s[9]->strBikou, "実施率10%、実施回数2回");

  const StepItems items = ItemsOf(s);
  const AmountPtr fix = items.fix, misc = items.misc, total = items.total;
  ASSERT_TRUE(fix && misc && total);
  EXPECT_EQ(fix->lngTanka, 12098);
  EXPECT_FLOAT_EQ(fix->sglSuryo, 2.0f);
  EXPECT_EQ(fix->lngKingaku, 24196);
  EXPECT_EQ(fix->strBikou, "本数5本(延長100m)、実施回数1回");
  EXPECT_EQ(misc->lngKingaku, 1567);
  EXPECT_EQ(total->lngKingaku, 158307);
  // No class line of 技術員 under re-tensioning.
  int technicians = 0;
  for (const AmountPtr& l : s)
    if (l->strName == "技術員") ++technicians;
  EXPECT_EQ(technicians, 1);
  // Summary lines (step 0): one per work item after the last step.
  const std::vector<AmountPtr> sum = StepLines(r, 0);
  ASSERT_EQ(sum.size(), 4u);
  EXPECT_EQ(sum[0]->strName, "リフトオフ試験工");
  EXPECT_FLOAT_EQ(sum[0]->sglSuryo, 8.0f);
  EXPECT_EQ(sum[0]->lngKingaku, 132544);
  EXPECT_EQ(sum[2]->strName, "諸雑費");
  EXPECT_EQ(sum[2]->lngKingaku, 1567);
  EXPECT_EQ(sum[3]->lngKingaku, 158307);
}

// Every rounding of a maintenance step at a half exactly, worked by hand
// from the delivered wages (lift-off crew 99,400 a day, the re-tensioning
// price 12,098 of the hand case) with the lift-off rates changed:
// 10.095 anchors -> 10.10 (half up to 0.01).
// Lift-off: 0.1245 days -> 0.125; labour 0.125 x 99,400 = 12,425; jig 3,144;
// misc 2 % of labour = 248.5 -> 248 (the even yen) on the line and in the
// price; 15,817 for a basis of 2 anchors: 7,908.5 -> 7,909 a test (half up).
// 12.5 % once of 10.10 = 1.2625 -> 1.263 tests; 9,989.067 -> 9,989 yen.
// Re-tensioning by number: 5 over 200 m at 2 m in 2 rows = 200 anchors,
// 2.5 %: 0.2525 -> 0.253; 0.253 x 12,098 = 3,060.794 -> 3,061.
// Step misc 1 % of 13,050 = 130.5 -> 130 (the even yen); step 13,180.
TEST(EstyIjikanri, EveryRoundingAtItsHalf) {
  typBUGA_DATA buga = costcase::Data().buga;
  typBUGA_TABLE& w = buga.Iji.Work1;
  ASSERT_GT(w.sglBuga.size(), 2u);
  ASSERT_GT(w.sglBuga[2].size(), 1u);
  w.sglBuga[2][1] = 0.1245f;
  w.Zappi = {1, 2.0f};
  w.Per.intQty = 2;
  ASSERT_EQ(buga.Iji.Zappi.bytBase, 7);
  ASSERT_FLOAT_EQ(buga.Iji.Zappi.sglRate, 1.0f);
  MaintCase c;
  c.anc[1].usrComm.sglAncNum = 10.095f;
  c.choice.LiftoffRitu = 12.5;
  c.choice.LiftoffCount = 1;
  c.choice.LiftoffZairyouTanka = 3144;
  c.choice.SekouEntyou = 200;
  MaintRun r;
  Estimate(r, c, 1, &buga);

  const std::vector<AmountPtr> s = StepLines(r, 1);
  ASSERT_GE(s.size(), 10u);
  EXPECT_EQ(s[5]->strName, "労務費");
  EXPECT_FLOAT_EQ(s[5]->sglSuryo, 0.125f);
  EXPECT_EQ(s[5]->lngKingaku, 12425);
  EXPECT_EQ(s[6]->lngKingaku, 3144);
  EXPECT_EQ(s[7]->strName, "諸雑費");
  EXPECT_EQ(s[7]->lngKingaku, 248);
  EXPECT_EQ(s[7]->strBikou, "労務費の2%");
  EXPECT_EQ(s[8]->strName, "      合　計");
  EXPECT_FLOAT_EQ(s[8]->sglSuryo, 2.0f);
  EXPECT_EQ(s[8]->lngKingaku, 15817);
  EXPECT_EQ(s[8]->strBikou, "1本当り=7,909円");
  EXPECT_EQ(s[9]->strName, "リフトオフ試験工");
  EXPECT_FLOAT_EQ(s[9]->sglSuryo, 1.263f);
  EXPECT_EQ(s[9]->lngTanka, 7909);
  EXPECT_EQ(s[9]->lngKingaku, 9989);
  EXPECT_EQ(s[9]->strBikou, "実施率12.5%、実施回数1回");

  const StepItems items = ItemsOf(s);
  const AmountPtr fix = items.fix, misc = items.misc, total = items.total;
  ASSERT_TRUE(fix && misc && total);
  EXPECT_FLOAT_EQ(fix->sglSuryo, 0.253f);
  EXPECT_EQ(fix->lngTanka, 12098);
  EXPECT_EQ(fix->lngKingaku, 3061);
  EXPECT_EQ(fix->strBikou, "本数5本(延長200m)、実施回数1回");
  EXPECT_EQ(misc->lngKingaku, 130);
  EXPECT_EQ(total->lngKingaku, 13180);
  EXPECT_EQ(r.e.StepKingaku(1), 13180);
  EXPECT_EQ(r.e.TotalKingaku(), 13180);
}

// The step's misc setting: either not-set rate leaves the step not set, any
// other rate is applied to the two works 132,544 + 24,196 = 156,740, a
// negative one too (-2 % = -3,134.8 -> -3,135).
// The misc line lies on the whole step whatever its base kind says; the note
// names kinds 1 to 7 only (kind 8 belongs to the reaction bodies' boards).
TEST(EstyIjikanri, StepMiscRates) {
  const struct {
    float rate;
    int32_t misc;
    const char* note;
    uint8_t kind = 7;
  } rates[] = {{1, 1567, "全体の1%"},          {-2, -3135, "全体の-2%"}, {-1, kNL, "全体の-1%"},
               {-9.0e10f, kNL, "全体の-9E+10%"}, {1, 1567, "1%", 8},      {1, 1567, "労務費の1%", 1}};
  for (const auto& w : rates) {
    SCOPED_TRACE(testing::Message() << w.rate << " kind " << int{w.kind});
    typBUGA_DATA buga = costcase::Data().buga;
    ASSERT_EQ(buga.Iji.Zappi.bytBase, 7);
    buga.Iji.Zappi.sglRate = w.rate;
    buga.Iji.Zappi.bytBase = w.kind;
    MaintCase c;
    MaintRun r;
    Estimate(r, c, 1, &buga);
    EXPECT_EQ(r.e.StepKingaku(1), w.misc == kNL ? kNL : 156740 + w.misc);
    AmountPtr misc;
    for (const AmountPtr& l : StepLines(r, 1))
      if (l->ItemKind() == 1 && l->strName == "諸雑費") misc = l;
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->lngKingaku, w.misc);
    EXPECT_EQ(misc->strBikou, w.note);
  }
}

TEST(EstyIjikanri, AmountsWithoutLinesAndNotSetSteps) {
  MaintCase c(2);
  c.anc[2].usrComm.sglAncNum = -1;  // cleaned to not set
  MaintRun lines, quiet;
  Estimate(lines, c);
  MaintCase c2(2);
  c2.anc[2].usrComm.sglAncNum = -1;
  Estimate(quiet, c2, 0);
  EXPECT_EQ(lines.e.StepKingaku(1), 158307);
  EXPECT_EQ(lines.e.StepKingaku(2), kNL);
  EXPECT_EQ(lines.e.TotalKingaku(), kNL);
  EXPECT_EQ(quiet.e.StepKingaku(1), 158307);
  EXPECT_EQ(quiet.e.StepKingaku(2), kNL);
  EXPECT_TRUE(quiet.lines.empty());
  EXPECT_EQ(c.anc[2].usrComm.sglAncNum, kNS);  // the caller's record is cleaned too
  EXPECT_THROW(lines.e.StepKingaku(3), vb::VbError);

  // 255 steps are counted in the base object's step byte; a 256th ends the
  // estimate as an overflow instead of being filed as step 0.
  MaintCase most(255), beyond(256);
  MaintRun r255, r256;
  Estimate(r255, most, 0);
  EXPECT_EQ(r255.e.StepKingaku(255), 158307);
  EXPECT_EQ(r255.e.TotalKingaku(), 255 * 158307);
  EXPECT_THROW(Estimate(r256, beyond, 0), vb::VbError);
}

TEST(EstyIjikanri, CountModeCapsTheRateAndRefusesAZeroSpacing) {
  MaintCase c;
  c.choice.FixHonsu = 150;  // 150 of 100 anchors: held at 100 %
  clsEstyIjikanri e;
  e.SetCond(c.choice, c.comm, c.anc, 0);
  e.Base().SetData({&costcase::Data().price, &costcase::Data().buga, false});
  e.Esty();
  std::string note;
  EXPECT_FLOAT_EQ(e.WorkQuantity(true, note), 40.0f);
  EXPECT_EQ(note, "本数150本(延長100m)、実施回数1回");
  EXPECT_EQ(e.WorkQuantity(false, note), 8.0f);

  // A spacing of 0 gives no anchors to count from: the step is not set.
  MaintCase z;
  z.anc[1].usrComm.sglHorzSpace = 0;
  MaintRun r;
  Estimate(r, z);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
}

TEST(EstyIjikanri, RateModeNotesOfBothWorks) {
  // 40 anchors. Lift-off 12.5 % twice: 0.125 x 2 x 40 = 10; re-tensioning
  // 2.25 % once: 0.9. The rate keeps its decimals; the re-tensioning note
  // separates with an ASCII comma and a blank.
  MaintCase c;
  c.choice.LiftoffRitu = 12.5;
  c.choice.FixCalcType = 0;
  c.choice.FixRitu = 2.25;
  c.choice.FixCount = 1;
  clsEstyIjikanri e;
  e.SetCond(c.choice, c.comm, c.anc, 0);
  e.Base().SetData({&costcase::Data().price, &costcase::Data().buga, false});
  e.Esty();
  std::string note;
  EXPECT_FLOAT_EQ(e.WorkQuantity(false, note), 10.0f);
  EXPECT_EQ(note, "実施率12.5%、実施回数2回");
  EXPECT_FLOAT_EQ(e.WorkQuantity(true, note), 0.9f);
  EXPECT_EQ(note, "実施率2.25%, 実施回数1回");
}

// A gravitational estimate has its design force in tf: 51.0 tf (500 kN) is
// the hand case's class "130tf未満" and costs the same 158,307 a step.
TEST(EstyIjikanri, AGravitationalForceIsClassedInTonneForce) {
  MaintCase c;
  c.comm.bytSI = 0;
  c.comm.Td = 51.0;
  MaintRun r;
  Estimate(r, c);
  EXPECT_EQ(r.e.StepKingaku(1), 158307);
  const std::vector<AmountPtr> s = StepLines(r, 1);
  ASSERT_GE(s.size(), 10u);
  EXPECT_EQ(s[9]->strName, "リフトオフ試験工");
  EXPECT_EQ(s[9]->strKikaku, "130tf未満");
  EXPECT_EQ(s[9]->lngTanka, 16568);
}

TEST(EstyIjikanri, ForceClassesHeadTextsAndJig) {
  // kN, and tf for a gravitational estimate (the rate table's 40, 130, 200 tf).
  const struct {
    double td;
    bool kn;
    const char* name;
  } classes[] = {{0, true, ""},           {399.9, true, "400kN未満"}, {400, true, "1300kN未満"},
                 {2000, true, "2000kN以上"}, {0, false, ""},          {39.9, false, "40tf未満"},
                 {61.8, false, "130tf未満"}, {130, false, "200tf未満"}, {200, false, "200tf以上"}};
  for (const auto& c : classes)
    EXPECT_EQ(clsEstyIjikanri::GetForceClassName(clsEstyIjikanri::GetForceClass(c.td, c.kn), c.kn), c.name)
        << c.td << (c.kn ? " kN" : " tf");
  EXPECT_EQ(clsEstyIjikanri::GetForceClass(0, true), 0);

  // Nut heads with the jig only for wedge heads: no jig line, 3,000 yen
  // less per test; wedge-nut heads name the head in the labour note.
  MaintCase c;
  c.comm.AnchorHead = 1;
  MaintRun r;
  Estimate(r, c);
  for (const AmountPtr& l : r.lines) EXPECT_NE(l->strName, "テンションジャッキ治具");
  const std::vector<AmountPtr> s = StepLines(r, 1);
  ASSERT_GE(s.size(), 9u);
  EXPECT_EQ(s[8]->strName, "リフトオフ試験工");
  EXPECT_EQ(s[8]->lngTanka, 13568);

  MaintCase w;
  w.comm.AnchorHead = 2;
  MaintRun rw;
  Estimate(rw, w);
  EXPECT_EQ(StepLines(rw, 1)[5]->strBikou, "クサビ(くさびナット)");

  // Design force 0: force class 0, no days in the table, amounts not set.
  MaintCase zero;
  zero.comm.Td = 0;
  MaintRun r0;
  Estimate(r0, zero);
  EXPECT_EQ(StepLines(r0, 1)[9]->strKikaku, "");
  EXPECT_EQ(r0.e.StepKingaku(1), kNL);
}

TEST(EstyIjikanri, LoadFailureLeavesEverythingNotSet) {
  MaintCase c(2);
  clsEstyIjikanri e;
  e.SetCond(c.choice, c.comm, c.anc, 1);
  e.Base().SetData({&costcase::Data().price, &costcase::Data().buga, true});
  EXPECT_EQ(e.Esty(), 0);
  EXPECT_EQ(e.StepKingaku(1), kNL);
  EXPECT_EQ(e.StepKingaku(2), kNL);
  EXPECT_EQ(e.TotalKingaku(), kNL);
  EXPECT_EQ(e.Base().GetAmtCol()->Count(), 0);
}

TEST(EstyIjikanri, NoStepsAndNoWages) {
  MaintCase none(0);
  MaintRun r;
  Estimate(r, none);
  EXPECT_EQ(r.e.TotalKingaku(), 0);
  EXPECT_TRUE(r.lines.empty());

  // Without the labour price row every wage is not set, and so are the
  // unit prices.
  typPRICE_DATA price = costcase::Data().price;
  for (int i = 1; i <= price.intTankaCount; ++i)
    if (price.Tanka[static_cast<size_t>(i)].intMtCode == 28) price.Tanka[static_cast<size_t>(i)].intMtCode = 999;
  MaintCase c;
  clsEstyIjikanri e;
  e.SetCond(c.choice, c.comm, c.anc, 1);
  e.Base().SetData({&price, &costcase::Data().buga, false});
  e.Esty();
  EXPECT_EQ(e.StepKingaku(1), kNL);
  // ... and the estimate says so, naming the work and the file.
  const std::string m = e.Base().DataProblems();
  EXPECT_NE(m.find("単価ファイル「" + c.choice.strFileNameT + "」に次の単価がありません：\n・維持管理工の「リフトオフ試験工」の労務単価「"),
            std::string::npos)
      << m;
  EXPECT_NE(m.find("・維持管理工の「再緊張定着工」の労務単価「"), std::string::npos) << m;
  EXPECT_NE(m.find("この概算工事費の合計は未完成です。"), std::string::npos) << m;
}

// The days of the lift-off test per force class taken out of the labour-rate
// data: named with the class; the delivered data report nothing.
TEST(EstyIjikanri, MissingRateIsNamed) {
  MaintCase c;
  MaintRun whole;
  Estimate(whole, c);
  EXPECT_EQ(whole.e.Base().DataProblems(), "");
  typBUGA_DATA buga = costcase::Data().buga;
  for (auto& byHead : buga.Iji.Work1.sglBuga) std::fill(byHead.begin(), byHead.end(), kNS);
  MaintRun r;
  Estimate(r, c, 1, &buga);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  const std::string m = r.e.Base().DataProblems();
  EXPECT_NE(m.find("次の歩掛がありません：\n・維持管理工の「リフトオフ試験工」の労務費の日数(1300kN未満)"), std::string::npos)
      << m;
}

// The lift-off price with the jig under each base kind of its misc setting
// (rate 5 %). The misc line takes its base from the lines flagged for it (the
// labour line when the kind covers labour; never the jig), the price from the
// sub-item amounts by kind (the jig is entry 2), so the breakdown total and
// the price part wherever the jig is counted. Labour 12,922, jig 3,000:
// kind 7: line 5 % of 12,922 = 646.1 -> 646, total 16,568; price 5 % of
//   15,922 = 796.1 -> 796: 16,718; 8 tests 133,744; with 24,196 of the
//   re-tensioning 157,940, step misc 1 % = 1,579.4 -> 1,579: 159,519.
// kind 4: the same figures (labour + machine counts the jig as machine).
// kind 2 and 6: the labour line is not flagged, line 0, total 15,922; price
//   5 % of 3,000 = 150: 16,072; 128,576; 152,772 + 1,527.72 -> 1,528: 154,300.
// kind 3: line 0; the misc entry itself is still 0: price 15,922; 127,376;
//   151,572 + 1,515.72 -> 1,516: 153,088.
TEST(EstyIjikanri, JigUnderEachBaseKindOfTheMiscSetting) {
  const struct {
    uint8_t kind;
    int32_t line, total, price, step;
    const char* note;
  } kinds[] = {{7, 646, 16568, 16718, 159519, "全体の5%"},
               {4, 646, 16568, 16718, 159519, "労務費+機械運転費・損料の5%"},
               {2, 0, 15922, 16072, 154300, "機械運転費・損料の5%"},
               {6, 0, 15922, 16072, 154300, "機械運転費・損料+材料費の5%"},
               {3, 0, 15922, 15922, 153088, "材料費の5%"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << int{k.kind});
    typBUGA_DATA buga = costcase::Data().buga;
    buga.Iji.Work1.Zappi = {k.kind, 5.0f};
    MaintCase c;
    MaintRun r;
    Estimate(r, c, 1, &buga);
    const std::vector<AmountPtr> s = StepLines(r, 1);
    ASSERT_GE(s.size(), 10u);
    EXPECT_EQ(s[5]->strName, "労務費");
    EXPECT_EQ(s[5]->bytZappi, k.line == 0 ? 0 : 1);
    EXPECT_EQ(s[6]->strName, "テンションジャッキ治具");
    EXPECT_EQ(s[7]->strName, "諸雑費");
    EXPECT_EQ(s[7]->lngKingaku, k.line);
    EXPECT_EQ(s[7]->strBikou, k.note);
    EXPECT_EQ(s[8]->lngKingaku, k.total);
    EXPECT_EQ(s[9]->lngTanka, k.price);
    EXPECT_EQ(s[9]->lngKingaku, 8 * k.price);
    EXPECT_EQ(r.e.StepKingaku(1), k.step);
    EXPECT_EQ(r.e.TotalKingaku(), k.step);
  }
}

// Both works under nut anchorage on wedge-nut heads with the count mode for
// the lift-off: 3 tests over 100 m at a spacing of 2.5 m in 3 rows, N = 120,
// rate 2.5 %, twice, 33 anchors: 2.5 x 2 x 33 / 100 = 1.65 tests.
// Re-tensioning under wedge rates by rate, 7.5 % once: 2.475 -> 2.475.
TEST(EstyIjikanri, CountModeLiftoffAndTheHeadTextsOfBothWorks) {
  MaintCase c;
  c.comm.AnchorHead = 2;
  c.comm.LiftoffTeityakuType = 1;
  c.comm.FixingTeityakuType = 0;
  c.comm.intStepNumFrame = 3;
  c.choice.LiftoffCalcType = 1;
  c.choice.LiftoffHonsu = 3;
  c.choice.LiftoffCount = 2;
  c.choice.FixCalcType = 0;
  c.choice.FixRitu = 7.5;
  c.choice.Liftoffkusabinut = -1;
  c.anc[1].usrComm.sglAncNum = 33;
  c.anc[1].usrComm.sglHorzSpace = 2.5f;
  MaintRun r;
  Estimate(r, c);
  const std::vector<AmountPtr> s = StepLines(r, 1);
  std::vector<AmountPtr> labour, items;
  for (const AmountPtr& l : s) {
    if (l->strName == "労務費") labour.push_back(l);
    if (l->ItemKind() == 1) items.push_back(l);
  }
  ASSERT_EQ(labour.size(), 2u);
  EXPECT_EQ(labour[0]->strBikou, "ナット(くさびナット)");
  EXPECT_EQ(labour[1]->strBikou, "クサビ(くさびナット)");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_FLOAT_EQ(items[0]->sglSuryo, 1.65f);
  EXPECT_EQ(items[0]->strBikou, "本数3本(延長100m)、実施回数2回");
  EXPECT_FLOAT_EQ(items[1]->sglSuryo, 2.475f);
  EXPECT_EQ(items[1]->strBikou, "実施率7.5%, 実施回数1回");
  EXPECT_EQ(items[3]->strName, "      合　計");
}

}  // namespace
