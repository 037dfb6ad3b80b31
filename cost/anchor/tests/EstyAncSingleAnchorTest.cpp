// One anchor a step, with lengths, forces and diameters on the bounds of
// the labour-rate tables, under the standards that add work items. Every
// figure is worked by hand in the comments from the delivered
// Bugakari.b180 and Tanka.t180, whose rows are quoted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cost/anchor/tests/CostCase.h"

namespace {

using namespace costcase;

// Settings of costcase::Case: single pipe, site assembly, 30 calendar days
// to 20 work days (rate 1.5). Wages (row 28): 世話役 31,000, 特殊作業員
// 27,500, 普通作業員 23,800.

// ---------------------------------------------------------------- RSI standard

// RSI-KS (product 78, anchor type 29, grade "RSI6-1"), one anchor, 400 kN,
// φ146 (diameter class 4), 29.7 m of sand, frame 0.3 m: anchor 30.0 m =
// free length 20 m (set) + anchorage 10 m; drilled length 29.7 m (class 3,
// "20m＜削孔長"); injection pipe dt 60 mm (IP50, pipe class 0), τR 1.6 (class
// 1), injection type B, three injections.
// Drilling, sand, single pipe: Dig.Buga(4, 0)(3) 0.322 d/10 m; crew
//   Dig.Hensei(4) 1, 2, 1 = 109,800: 35,355.6 -> 35,356; boring machine (31, 1)
//   18,500: 5,957; wear of φ146 (row (29, 4)) on Sets(0) sand rates 0.042 x
//   52,500 = 2,205, 0.028 x 45,000 = 1,260, 0.021 x 60,000 = 1,260, 0.035 x
//   11,250 = 393.75 -> 394, 0.006 x 10,620 = 63.72 -> 64: 5,183 / 10 = 518 a m,
//   class line 5,180; misc (4, 5 %) of 41,313 = 2,065.65 -> 2,066; 48,559 per
//   10 m, 4,856 per m; 29.7 m: 144,223.2 -> 144,223; 0.032 d/m: 0.9504 -> 1.0,
//   x 1.5 = 1.5.
// Grouting, sand: π/4 x 0.146² x 29.7 x Pour.Extra(3) 1.2 = 0.59667 -> 0.597 m3;
//   1 / 2.5 = 0.4 d/m3, crew 1, 1, 2 = 106,100: 42,440; cement paste 24,500;
//   misc (5, 2 %) 1,338.8 -> 1,339; 68,279 per m3; 40,762.6 -> 40,763;
//   0.2388 -> 0.2, 0.3.
// Injection pipe: InjPipe.sglBuga(0) 0.5 x sglCorr(3) 1.2 = 0.6 d/10; 63,660;
//   misc (1, 3 %) 1,909.8 -> 1,910; 65,570 / 10 = 6,557; 0.06 d: 0.1, 0.15 -> 0.2.
// Repeated injection: 10 m / 0.5 x 0.001 x sglValue(6 + 4 + 4) 40 l x 3 x 1
//   = 2.4 m3; rate at t 1, anchorage class 1 (5 < 10 <= 10), free-length class
//   2 (10 < 20 <= 20), diameter 4: position 32 + 16 + 4 + 3 = 55 of the 64
//   values, 0.61 x sglCorr 1 = 0.61 d/m3; labour 64,721; eight machines
//   44,000 a day: 26,840; cement paste 24,500; consumables of type 29 from
//   sglValue(3) to (6) 0.5, 0.2, 1, 2: 1,000 + 1,000 + 800 + 600 + 1,200 + 600
//   + 400 = 5,600; no misc; 121,661 per m3; 291,986.4 -> 291,986; 1.464 ->
//   1.5, 2.25 -> 2.3.
// Assembly and insertion: force class 2 ("1300kN未満", 400 is not below 400),
//   Proc.sglBuga(2, 29) 1.8 + sglCorr(3) 0.6 = 2.4 d/10; 254,640; misc 3 %
//   7,639.2 -> 7,639; 262,279 / 10 = 26,228; 0.24 d: 0.2, 0.3.
// Tensioning: Fix.sglBuga(2, 29) 1.3 d/10, crew Fix.Hensei(29) 1, 1, 1 =
//   82,300: 106,990; misc 3,209.7 -> 3,210; 110,200 / 10 = 11,020; 0.13 d:
//   0.1, 0.15 -> 0.2.
// The step's calendar days 1.5 + 0.3 + 0.2 + 2.3 + 0.3 + 0.2 = 4.8.
Case RsiKsCase() {
  Case c(1);
  typCOND_ANC& a = c.anc[1];
  a.intNo = 78;
  a.intDigFAI = 146;
  a.sglFixL = 10;
  a.sglFreeL = 20;
  a.usrDigL.sglLength[3] = 29.7f;
  a.usrDigL.sglLength[5] = kNS;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {40.8f, 400};
  a.sglInjectionKei = 60;
  a.sglRSITauR = 1.6f;
  a.sglRSIMansL = 500;
  return c;
}

// The step closed by its misc cost: 1 % (the Zappi of every anchor block,
// base 7) of the lines before it, the materials included, halves to even.
void ExpectMiscOfTheStep(const Outcome& r, const std::vector<AmountPtr>& items, size_t misc) {
  ASSERT_GT(items.size(), misc);
  int64_t before = 0;
  for (size_t i = 0; i < misc; ++i) before += items[i]->lngKingaku;
  EXPECT_EQ(items[misc]->strName, "諸雑費");
  EXPECT_EQ(items[misc]->lngKingaku, static_cast<int32_t>(std::nearbyint(before * 0.01)));
  EXPECT_EQ(r.e.StepKingaku(1), before + items[misc]->lngKingaku);
}

TEST(SingleAnchorAtTableBounds, RsiKsTypeBThreeInjections) {
  Case c = RsiKsCase();
  Outcome r;
  r.e.InjectionType = 1;
  r.e.RepeatPourNum = 3;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_EQ(items.size(), 9u);
  ExpectLeadingItems(items, {
                                {"削孔工(砂質土)", "φ146", 29.7f, 4856, 144223, kDaysNotChecked, 1.5f},
                                {"注入打設工(砂質土)", "φ146", 0.597f, 68279, 40763, kDaysNotChecked, 0.3f},
                                {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "IP50(B)", 1, 6557, 6557, kDaysNotChecked, 0.2f},
                                {"繰り返し注入工", "注入回数：3", 2.4f, 121661, 291986, kDaysNotChecked, 2.3f},
                                {"鋼材組立加工・挿入工", "1300kN未満", 1, 26228, 26228, kDaysNotChecked, 0.3f},
                                {"緊張・定着・頭部処理工", "1300kN未満", 1, 11020, 11020, kDaysNotChecked, 0.2f},
                            });
  EXPECT_EQ(items[2]->strBikou, "20m＜削孔長");
  EXPECT_EQ(items[3]->strBikou, "10m＜自由長≦20m");
  EXPECT_EQ(items[4]->strBikou, "20m＜削孔長");
  EXPECT_EQ(items[6]->strName, "材料費");
  EXPECT_EQ(items[6]->strKikaku, "RSI6-1");
  ExpectMiscOfTheStep(r, items, 7);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.8f);
}

// ---------------------------------------------------------------- SSL standard

// SSL-M (product 70) of grade (2, 1) "SSL6-1": bit class 3, enlarging crew 2,
// enlarged 1.3 m to φ170; one anchor, φ135, 6.0 m of sand (a whole number of
// 1.5 m bits), anchorage in soft rock (soil class 8), 2000 kN.
// Drilling as in the small SSL case: 4,653 a m; 27,918; 0.186 -> 0.2, 0.3.
// Bit change: 6.0 / 1.5 = 4 bits, 3 x 4 + 20 = 32 minutes, 32 / 372 = 0.086 ->
//   0.09 d; crew Kakukou.Hensei(2) 1, 2, 1 = 109,800: 9,882; boring machine
//   0.09 x 18,500 = 1,665; misc (4, 5 %) of 11,547 = 577.35 -> 577; 12,124 an
//   anchor; 0.09 -> 0.1, 0.15 -> 0.2.
// Enlarging, soft rock: Kakukou.Buga(3, M)(8) 0.72 d/10 m; labour 79,056;
//   machine 13,320; consumables Kakukou.Sonmo(tool, M)(8) of the single-pipe
//   tools at the φ135 wear prices: 0.12 x 48,300 = 5,796, 0.08 x 41,400 =
//   3,312, 0.06 x 55,200 = 3,312, 0.1 x 10,350 = 1,035, 0.016 x 9,780 = 156.48
//   -> 156: 13,611, 1,361 a m, line 13,610; misc 5 % of 92,376 = 4,618.8 ->
//   4,619; 110,605 / 10 = 11,060.5 -> 11,061 a m (half up); 1.3 m: 14,379.3 ->
//   14,379; 0.072 d/m: 0.0936 -> 0.1, 0.2.
// Insertion: 0.6 d/10, 63,660, no misc: 6,366; 0.06 -> 0.1, 0.2.
// Expanded diameter: Kakukei.sglBuga(2) 0.6 d/10; crew Kakukei.Hensei(3) 1, 1,
//   2: 63,660; expander (73) 7,000 + hydraulic unit (74) 4,000: 6,600; no
//   misc: 70,260 / 10 = 7,026; 0.06 -> 0.1, 0.2.
// Grouting: 68,279 a m3 (as in the small SSL case), the note names φ170.
// Tensioning: 2000 kN is class 4 ("2000kN以上"), Fix.sglBuga(4) 2.0 d/10;
//   164,600; misc 3 % 4,938; 169,538 / 10 = 16,953.8 -> 16,954; 0.2 d: 0.2, 0.3.
// The step's calendar days 0.3 + 0.2 + 0.2 + 0.2 + 0.2 + 0.0 + 0.3 = 1.4.
TEST(SingleAnchorAtTableBounds, SslMOfTheSecondGrade) {
  Case c(1);
  typCOND_ANC& a = c.anc[1];
  a.intNo = 70;
  a.intStdd1 = 2;
  a.intStdd2 = 1;
  a.sglPlateThick = 0.04f;
  a.sglPlateL = 0.2f;
  a.usrDigL.sglLength[3] = 6;
  a.usrDigL.sglLength[5] = kNS;
  a.intAncTaiGeo = 8;
  a.sglHeisoku = 1.5f;
  a.sglSSLShiatu = 1.0f;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {204, 2000};
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_EQ(items.size(), 10u);
  ExpectLeadingItems(items, {
                                {"削孔(砂質土)", "φ135", 6, 4653, 27918, kDaysNotChecked, 0.3f},
                                {"ビット交換", "", 1, 12124, 12124, kDaysNotChecked, 0.2f},
                                {"拡孔工(軟岩)", "拡孔長=1.3m", 1.3f, 11061, 14379, kDaysNotChecked, 0.2f},
                                {"挿入工", "", 1, 6366, 6366, kDaysNotChecked, 0.2f},
                                {"拡径工", "", 1, 7026, 7026, kDaysNotChecked, 0.2f},
                            });
  EXPECT_EQ(items[5]->strName, "注入打設工");
  EXPECT_EQ(items[5]->lngTanka, 68279);
  EXPECT_EQ(items[5]->strBikou, "拡孔径=φ170");
  ExpectLeadingItems({items.begin() + 6, items.end()},
                     {{"緊張・定着・頭部処理", "2000kN以上", 1, 16954, 16954, kDaysNotChecked, 0.3f}});
  EXPECT_EQ(items[7]->strName, "アンカー鋼材");
  EXPECT_EQ(items[7]->strKikaku, "SSL6-1");
  ExpectMiscOfTheStep(r, items, 8);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 1.4f);
}

// ---------------------------------------------------------------- NM standard

// NM (product 17, grade (1, 1)), one anchor, 700 kN, φ115 (class 2), 40 m of
// clay (soil class 2), tendon exactly 30 m (free length 23 m set, anchorage
// 6 m, extra 1 m), plate 200 x 40 mm.
// Drilling, clay: DigLen(2) 0.22 x Buga(2)(2) 1.0 x length factor (0.013 x 40
//   + 0.87 = 1.39) x 1 x 1 x 1 = 0.3058 -> 0.306 d/10 m; crew 1, 2, 1: 33,598.8
//   -> 33,599; machines 1-6 60,000 a day: 18,360; wear at drilling-length class
//   3 (40 m is not above 40): Sonmo2(0)(2) 0.6 x sglCorr(3) 1.2 = 0.72 on the
//   Sets(3) rates 0.06, 0.04, 0.03, 0.05, 0.008: 0.043 x 42,000 = 1,806, 0.029
//   x 36,000 = 1,044, 0.022 x 48,000 = 1,056, 0.036 x 9,000 = 324, 0.006 x
//   8,500 = 51 (φ115 row (29, 2)): 4,281, 428 a m, class line 4,280; misc 5 %
//   of 51,959 = 2,597.95 -> 2,598; 58,837 per 10 m, 5,884 a m; 40 m 235,360.
// Relocation: 0.05 d, 5,305 + boring machine 925 + misc 1 % 62 = 6,292.
// Insertion: tendon class 2 ("テンドン長≧30m"), force class 2 (700 is not
//   above 700): Ins.sglBuga(2, 2, 0) 0.12 x 30 / 10 = 0.36 d; 38,196; misc 3 %
//   1,145.88 -> 1,146; 39,342.
// Grouting, clay: π/4 x 0.115² x 40 x Pour.Extra(2) 1.2 = 0.49857 -> 0.499 m3;
//   0.4 d/m3: 42,440; machines 8, 9, 3, 4, 5, 10 42,000 a day: 16,800; cement
//   paste 24,500; misc 2 % of 66,940 = 1,338.8 -> 1,339; 85,079 per m3;
//   42,454.4 -> 42,454.
// Tensioning: Fix.sglBuga(2) 0.1 d, crew 1, 1, 1: 8,230; jack of force class
//   5 position 2 ("700kN用", 7,500) + pump 2,000 + scaffold 1,000 = 10,500 a
//   day: 1,050; parts 16-18 2,500 + 9,000 + 3,000 = 14,500; misc 3 % 246.9 ->
//   247; 24,027.
// Head treatment: two-class 1 ("700kN以下"): 0.05 d, 4,115; part 21 1,800;
//   misc 123.45 -> 123; 6,038.
// No days under this standard.
TEST(SingleAnchorAtTableBounds, NmAtTheLengthAndForceBounds) {
  Case c(1);
  typCOND_ANC& a = c.anc[1];
  a.intNo = 17;
  a.intDigFAI = 115;
  a.sglPlateThick = 0.04f;
  a.sglPlateL = 0.2f;
  a.sglFixL = 6;
  a.sglFreeL = 23;
  a.usrDigL.sglLength[2] = 40;
  a.usrDigL.sglLength[3] = kNS;
  a.usrDigL.sglLength[5] = kNS;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {71.4f, 700};
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_EQ(items.size(), 10u);
  const std::pair<size_t, ItemWant> want[] = {
      {0, {"削孔工(粘性土)", "φ115", 40, 5884, 235360}},
      {1, {"移設工", "", 1, 6292, 6292}},
      {4, {"テンドン挿入工", "700kN以下", 1, 39342, 39342}},
      {5, {"注入打設工(粘性土)", "φ115", 0.499f, 85079, 42454}},
      {6, {"緊張定着工", "700kN以下", 1, 24027, 24027}},
      {7, {"頭部処理工", "700kN以下", 1, 6038, 6038}},
  };
  for (const auto& [i, w] : want) ExpectLeadingItems({items.begin() + static_cast<long>(i), items.end()}, {w});
  EXPECT_EQ(items[3]->strName, "テンドン現場組立・加工工");
  EXPECT_EQ(items[3]->strKikaku, "700kN以下");
  EXPECT_EQ(items[4]->strBikou, "テンドン長≧30m");
  ExpectMiscOfTheStep(r, items, 8);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), -1);
}

// ---------------------------------------------------------------- ministry standard

// Product 1 (E5-1), one anchor of 200 tf (gravitational units), φ165 (class 5),
// 20.01 m of hard rock (soil class 10: a double pipe whatever the settings),
// factory assembly.
// Drilling: Dig.Buga(5, 1)(10) 1.2 d/10 m; crew Dig.Hensei(5) 1, 2, 1: 131,760;
//   boring machine 22,200; double-pipe wear of hard rock on the φ165 prices of
//   row (29, 5): 0.124 x 58,800 = 7,291.2 -> 7,291, 0.041 x 95,200 = 3,903.2 ->
//   3,903, 0.041 x 133,000 = 5,453, 0.062 x 67,200 = 4,166.4 -> 4,166, 0.021 x
//   29,400 = 617.4 -> 617, 0.017 x 11,900 = 202.3 -> 202, 0.012 x 10,920 =
//   131.04 -> 131, tool 9 on part 5's price 0.008 x 12,600 = 100.8 -> 101:
//   21,864, 2,186 a m, class line 21,860; misc 5 % of 153,960 = 7,698; 183,518
//   per 10 m, 18,352 a m; 20.01 m: 367,223.5 -> 367,224; 0.12 d/m: 2.4012 ->
//   2.4, 3.6.
// Assembly: factory class 5 + 4 = 9 ("200tf以上"), Proc.sglBuga(9, 1) 1.5 +
//   sglCorr(3) 0.6 (20.01 m: "20m＜削孔長") = 2.1 d/10; crew 1, 1, 2: 222,810;
//   misc 3 % 6,684.3 -> 6,684; 229,494 / 10 = 22,949; 0.21 d: 0.2, 0.3.
// Grouting, hard rock: π/4 x 0.165² x 20.01 x Pour.Extra(10) 1.1 = 0.47065 ->
//   0.471 m3 x 68,279 = 32,159.4 -> 32,159; 0.1884 -> 0.2, 0.3.
// Tensioning: class 4, Fix.sglBuga(4, 1) 2.0 d/10; 164,600 + misc 4,938 =
//   169,538 / 10 = 16,954; 0.2 d: 0.2, 0.3.
// The step's calendar days 3.6 + 0.3 + 0.3 + 0.3 = 4.5.
TEST(SingleAnchorAtTableBounds, MinistryHardRockFactoryAssemblyInTf) {
  Case c(1);
  c.choice.bytAssembleType = 1;
  c.comm.bytSI = 0;
  typCOND_ANC& a = c.anc[1];
  a.intDigFAI = 165;
  a.usrDigL.sglLength[3] = kNS;
  a.usrDigL.sglLength[5] = kNS;
  a.usrDigL.sglLength[10] = 20.01f;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {200, 1961.3f};
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_EQ(items.size(), 7u);
  ExpectLeadingItems(items, {
                                {"削孔工(硬岩)", "φ165", 20.01f, 18352, 367224, kDaysNotChecked, 3.6f},
                                {"アンカー加工・組立、挿入工", "200tf以上", 1, 22949, 22949, kDaysNotChecked, 0.3f},
                                {"注入打設工(硬岩)", "φ165", 0.471f, 68279, 32159, kDaysNotChecked, 0.3f},
                                {"緊張・定着・頭部処理工", "200tf以上", 1, 16954, 16954, kDaysNotChecked, 0.3f},
                            });
  EXPECT_EQ(items[1]->strBikou, "20m＜削孔長");
  EXPECT_EQ(items[4]->strName, "材料費");
  ExpectMiscOfTheStep(r, items, 5);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.5f);
  bool doublePipe = false;
  for (const AmountPtr& l : r.lines) doublePipe |= l->strKikaku == "φ165,硬岩,二重管削孔" && l->lngKingaku == 183518;
  EXPECT_TRUE(doublePipe);
}

// ---------------------------------------------------------------- summary lines

// The summary's misc line takes the note of the last misc line found, also
// when the last record is not worked: the small case's step 1 (Anc1.Zappi:
// base 7, 1 %) and a second record not worked.
TEST(SingleAnchorAtTableBounds, SummaryMiscNoteWhenTheLastRecordIsNotWorked) {
  Case c;
  c.anc[2].usrComm.bytIsWork = 0;
  Outcome r;
  Estimate(r, c);
  AmountPtr step = Find(r, 1, "諸雑費"), summary = Find(r, 0, "諸雑費");
  ASSERT_TRUE(step && summary);
  EXPECT_EQ(step->strBikou, "全体の1%");
  EXPECT_EQ(summary->strBikou, "全体の1%");
  EXPECT_EQ(summary->lngKingaku, step->lngKingaku);
}

// A work item summed over a step without days (NM, days -1) and a step with
// days (the ministry's small case, 10 m of sand and gravel): the summary's
// days are -1, whichever step comes first.
TEST(SingleAnchorAtTableBounds, SummaryDaysOfStepsWithAndWithoutDays) {
  for (bool nmFirst : {true, false}) {
    SCOPED_TRACE(nmFirst);
    Case c;
    c.anc[nmFirst ? 1 : 2].intNo = 17;
    Outcome r;
    Estimate(r, c);
    AmountPtr nm = Find(r, nmFirst ? 1 : 2, "削孔工(砂質土)"), ministry = Find(r, nmFirst ? 2 : 1, "削孔工(砂質土)");
    ASSERT_TRUE(nm && ministry);
    EXPECT_FLOAT_EQ(nm->sglConstruct, -1);
    EXPECT_GT(ministry->sglConstruct, 0);
    AmountPtr summary = Find(r, 0, "削孔工(砂質土)");
    ASSERT_TRUE(summary);
    EXPECT_FLOAT_EQ(summary->sglConstruct, -1);
    EXPECT_FLOAT_EQ(summary->sglCalendar, -1);
  }
}

// The summary's average unit price of the materials is the amount over the
// quantity formatted "###,##0", so a half rounds away from zero: one anchor of
// the small case in each of two steps, the second of grade (1, 2), whose
// material amounts 57,610 and 72,011 (E5-2) sum to an odd number of yen.
TEST(SingleAnchorAtTableBounds, SummaryAveragePriceRoundsHalfUp) {
  Case c;
  for (int i = 1; i <= 2; ++i) c.anc[static_cast<size_t>(i)].usrComm.sglAncNum = 1;
  c.anc[2].intStdd2 = 2;
  Outcome r;
  Estimate(r, c);
  AmountPtr m1 = Find(r, 1, "材料費"), m2 = Find(r, 2, "材料費"), summary = Find(r, 0, "材料費");
  ASSERT_TRUE(m1 && m2 && summary);
  EXPECT_EQ(m1->lngKingaku, 57610);
  EXPECT_EQ(m2->lngKingaku, 72011);
  EXPECT_FLOAT_EQ(summary->sglSuryo, 2);
  EXPECT_EQ(summary->lngKingaku, 129621);
  EXPECT_EQ(summary->strBikou, "平均単価(\\64,811)");  // 64,810.5
}

}  // namespace
