// Reaction-body estimates on the delivered Bugakari.b180 and Tanka.t180: one
// small case of each kind group whose rows the files deliver, every line item,
// total and day worked by hand in the comments from the delivered rows, which
// are quoted. 30 calendar to 20 work days: calendar days = work days x 1.5.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cost/anchor/tests/CostCase.h"
#include "cost/files/PriceFile.h"
#include "cost/frame/tests/FrameCase.h"

namespace {

using framecase::FrameRun;
using framecase::Item;
using framecase::kNL;
using framecase::kNS;

// Wages of row (28, 0, 0) by labour class, the trades of the labour-rate
// editors: 0 世話役 31,000, 1 特殊作業員 27,500, 2 普通作業員 23,800, 3 法面工
// 29,200, 4 とび工 30,400, 5 ブロック工 28,600, 6 特殊運転工 28,300, 7 一般運転工
// 24,700, 8 鉄筋工 30,200.

void EstimateDelivered(FrameRun& r, std::vector<typCOND_FRAME> steps, uint8_t unit = 0) {
  framecase::Estimate(r, costcase::Data().price, costcase::Data().buga, std::move(steps), unit);
}

// A worked step of product `no`, n bodies, grade (s1, s2).
typCOND_FRAME Step(int no, float n, int s1, int s2) {
  typCOND_FRAME f = framecase::Step(no, n);
  f.intStdd1 = static_cast<int16_t>(s1);
  f.intStdd2 = static_cast<int16_t>(s2);
  return f;
}

struct Want {
  int no;  // work-item number
  const char* name;
  const char* kikaku;
  float qty;
  int32_t price, amount;
  float day;  // days per unit; kNS: not checked
};

void ExpectItems(const FrameRun& r, int step, const std::vector<Want>& want) {
  for (const Want& w : want) {
    SCOPED_TRACE(std::to_string(step) + ": " + w.name);
    const AmountPtr a = Item(r, step, w.no);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->strName, w.name);
    EXPECT_EQ(a->strKikaku, w.kikaku);
    EXPECT_FLOAT_EQ(a->sglSuryo, w.qty);
    EXPECT_EQ(a->lngTanka, w.price);
    EXPECT_EQ(a->lngKingaku, w.amount);
    if (w.day != kNS) {
      EXPECT_FLOAT_EQ(a->sglDay, w.day);
    }
  }
}

struct StepWant {
  int32_t amount;
  float day;
};

// The amount and the calendar days of each worked step, from step 1.
void ExpectSteps(const FrameRun& r, const std::vector<StepWant>& want) {
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(r.e.StepKingaku(static_cast<int>(i) + 1), want[i].amount);
    EXPECT_FLOAT_EQ(r.e.StepDay(static_cast<int>(i) + 1), want[i].day);
  }
}

// ---------------------------------------------------------------- sprayed frame

// Product 2, a 300 x 300 frame (size class 3: 90,000 mm2 is not above 300 x
// 300), one cell of spans 2.0 along and 2.5 across, one span, child beams
// 0.2 x 0.2 every 0.5 m.
// Frame 2.0 + (2.5 - 0.3) = 4.2 m at (20, 3, 0) 12,400 = 52,080; height 300
// -> Frame08 output 40 m a day: 0.025 a metre, 4.2 x 0.025 = 0.105 -> 0.1 ->
// 0.15 -> 0.2 days.
// Child beams (2.0 - 0.3) x Int(2.5 / 0.5) + (2.2 - 5 x 0.2) x Int(2.0 / 0.5)
// = 8.5 + 4.8 = 13.3 m of size class 2 at (20, 2, 0) 8,500 = 113,050; height
// 200 -> 50 m a day: 0.02, 0.266 -> 0.3 -> 0.45 -> 0.5 days.
// Misc 2 % of 165,130 = 3,302.6 -> 3,303. Step 168,433 yen, 0.7 days.
TEST(FrameDelivered, SprayedFrame) {
  typCOND_FRAME f = Step(2, 4, 3, 0);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglSpanL1 = 2.0f;
  m.sglSpanL2 = 2.5f;
  m.intSpanNum = 1;
  m.sglWidth = m.sglHeight = 0.3f;
  f.usrChildSize.sglWidth = f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 0.5f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f});
  ExpectItems(r, 1,
              {{1, "吹付枠工", "300×300", 4.2f, 12400, 52080, 0.025f},
               {2, "小梁工", "200×200", 13.3f, 8500, 113050, 0.02f},
               {4, "諸雑費", "", 1, kNL, 3303, kNS}});
  EXPECT_EQ(Item(r, 1, 4)->strBikou, "全体の2%");
  EXPECT_EQ(r.e.StepKingaku(1), 168433);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.7f);
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 4.2f);
  EXPECT_EQ(r.e.DataError(), "");
}

// ---------------------------------------------------------------- cast-in-place frame

// Product 1 on the 10 m basis: ends 0.5 + 0.5, spans 2.0 along and 2.0
// across, five spans, beams 0.3 x 0.3; child beams 0.2 x 0.2
// every 1.0 m; a user line; backfill of 10 cm from the files for half the 7
// bodies. Grade (19, 1, 0) and Frame07 as for the blocks: 0.10 t of
// reinforcement a m3, outputs 8 m3, 40 m2, 20 t a day (0.125, 0.025, 0.05 a
// unit).
// Frame: a0 = 0.5 + 0.5 + 2 x 5 = 11, a1 = 10 / 2 = 5, a2 = 10 - 5 x 0.3 =
// 8.5, a3 = 6: 55 + 51 = 106 m. Formwork (106 - 6 x 5 x 0.3) x 2 x 0.3 +
// 106 x 0.3 = 58.2 + 31.8 = 90 m2, 0.849 a metre. A metre: 0.09 m3 x 13,500
// = 1,215; 0.849 x 7,800 = 6,622.2 -> 6,622; 0.09 x 0.10 = 0.009 t x 125,000
// = 1,125: 8,962. Days 0.011 + 0.021 + 0.00045 -> 0.000 = 0.032; 106 m
// 949,972 yen, 3.392 -> 3.4 -> 5.1 days.
// Child beams: (11 - 0.3 x 6) x Int(2 / 1) x 5 + (8.5 - 10 x 0.2) x (0 + 0 +
// 2 x 5) = 92 + 65 = 157 m. Formwork (157 - 10 x 10 x 0.2) x 2 x 0.2 + 157 x
// 0.2 = 86.2 m2, 0.549 a metre. 0.04 x 13,500 = 540; 0.549 x 7,800 = 4,282;
// 0.004 t x 125,000 = 500: 5,322. Days 0.005 + 0.014 + 0.000 = 0.019; 157 m
// 835,554 yen, 2.983 -> 3.0 -> 4.5 days.
// User line 2 x 25,000 = 50,000, 4 a day: 0.25, 0.5 -> 0.75 -> 0.8 days.
// Misc 2 % of 1,835,526 = 36,710.52 -> 36,711. Backfill class 1, L = 200 cm
// (limit 200, k = 1): (87, 1, 2) price 2 = 8,700; 3.5 bodies 30,450; FrameCommon
// set 1 at size 200, 10 cm: 29.7 a day, 0.034; 0.119 -> 0.1 -> 0.15 -> 0.2.
// Step 1,902,687 yen, 5.1 + 4.5 + 0.8 + 0.2 = 10.6 days.
TEST(FrameDelivered, CastInPlaceFrameOnTheTenMetreBasis) {
  typCOND_FRAME f = Step(1, 7, 1, 0);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglTopHari1 = m.sglBtmHari1 = 0.5f;
  m.sglSpanL1 = m.sglSpanL2 = 2.0f;
  m.intSpanNum = 5;
  m.sglWidth = m.sglHeight = 0.3f;
  f.usrChildSize.sglWidth = f.usrChildSize.sglHeight = 0.2f;
  f.sglChildSetWidth = 1.0f;
  f.strNameIn = "運搬費";
  f.strTaniIn = "式";
  f.sglSuryoIn = 2;
  f.lngTankaIn = 25000;
  f.sglDayIn = 4;
  f.IsUragome = -1;
  f.UragomeRitu = 50;
  f.UragomeTankaType = 0;
  f.MortarHIndex = 1;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f}, 1);
  ExpectItems(r, 1,
              {{1, "現場打コンクリート枠工", "300×300", 106, 8962, 949972, 0.032f},
               {2, "小梁工", "200×200", 157, 5322, 835554, 0.019f},
               {3, "運搬費", "", 2, 25000, 50000, 0.25f},
               {4, "諸雑費", "", 1, kNL, 36711, kNS},
               {6, "裏込め工", "t=10cm", 3.5f, 8700, 30450, 0.034f}});
  EXPECT_EQ(Item(r, 1, 6)->strBikou, "L=200cm以下、施工率50%");
  EXPECT_EQ(Item(r, 1, 5)->strName, "      小　計");
  EXPECT_EQ(Item(r, 1, 5)->lngKingaku, 1872237);
  EXPECT_EQ(Item(r, 1, 7)->lngKingaku, 1902687);
  ExpectSteps(r, {{1902687, 10.6f}});
  EXPECT_FLOAT_EQ(r.e.sglFrameSuryo, 106);
  EXPECT_EQ(r.e.lngKingakuIn, 50000);
  // The frame's breakdown for one metre.
  std::vector<AmountPtr> subs = framecase::StepLines(r, 1, 2);
  ASSERT_GE(subs.size(), 4u);
  EXPECT_FLOAT_EQ(subs[1]->sglSuryo, 0.849f);
  EXPECT_EQ(subs[1]->lngKingaku, 6622);
  EXPECT_FLOAT_EQ(subs[2]->sglSuryo, 0.009f);
  EXPECT_EQ(subs[3]->lngKingaku, 8962);
  // The listing by step closes with the step lines and the misc: G + M, and
  // the construction and calendar days of the listed items (3.4 + 3.0 + 0.5
  // + 0.1, 5.1 + 4.5 + 0.8 + 0.2).
  std::vector<AmountPtr> sum = framecase::StepLines(r, 0);
  ASSERT_FALSE(sum.empty());
  EXPECT_EQ(sum[0]->strBikou, "1段/1段");
  EXPECT_EQ(sum.back()->strName, "      合　計");
  EXPECT_EQ(sum.back()->lngKingaku, 1902687);
  EXPECT_FLOAT_EQ(sum.back()->sglConstruct, 7.0f);
  EXPECT_FLOAT_EQ(sum.back()->sglCalendar, 10.6f);
  EXPECT_EQ(r.e.DataError(), "");
}

// ---------------------------------------------------------------- blocks and continuous plate

// Grade (19, 1, 0): concrete work 13,500 a m3, formwork 7,800 a m2,
// reinforcement 125,000 a t; each block takes 0.10 t of reinforcement a m3 of
// concrete, all correction factors 1.0, misc 2 % of all. Sub-item days =
// quantity x 1 / output to 0.001.
//
// Step 1, cross block, arms 0.6 each, W 0.3, H 0.25, 4 bodies (Frame09
// outputs 5 m3, 30 m2, 15 t a day): t = 2.4 - 0.3 = 2.1; V = 2.1 x 0.3 x
// 0.25 = 0.1575 -> 0.158; F = 1.8 x 2 x 0.25 + 0.63 = 1.53; reinforcement
// 0.1575 x 0.1 = 0.01575 -> 0.016 t. 0.158 x 13,500 = 2,133; 1.53 x 7,800 =
// 11,934; 0.016 x 125,000 = 2,000: 16,067 a body. Days 0.158 x 0.2 = 0.032,
// 1.53 x 0.033 = 0.05, 0.016 x 0.067 = 0.001: 0.083. 4 bodies 64,268; 0.332
// -> 0.3 -> 0.45 -> 0.5 days. Misc 1,285.36 -> 1,285. Step 65,553.
//
// Step 2, flat block 1.0 x 1.0 x 0.2, 2 bodies (Frame10: 6, 35, 18): V 0.2,
// F 1.8, reinforcement 0.02 t. 2,700 + 14,040 + 2,500 = 19,240 a body. Days
// 0.2 x 0.167 = 0.033, 1.8 x 0.029 = 0.052, 0.02 x 0.056 = 0.001: 0.086.
// 38,480; 0.172 -> 0.2 -> 0.3 days. Misc 769.6 -> 770. Step 39,250.
//
// Step 3, continuous plate on the 10 m basis (Frame11: 10, 50, 25): ends 0.5,
// spans 2.0, three spans and two columns: 7 m x 10 m = 70 m2; plate 7 x 3 m,
// 0.2 thick: formwork ((7 + 3) x 2 x 0.2 + 21) / 21 = 1.190 a m2.
// 2,700 + 1.19 x 7,800 = 9,282 + 0.02 x 125,000 = 2,500: 14,482 a m2. Days
// 0.2 x 0.1 = 0.02, 1.19 x 0.02 = 0.024, 0.02 x 0.04 = 0.001: 0.045. 70 m2
// 1,013,740; 3.15 -> 3.2 -> 4.8 days. Misc 20,274.8 -> 20,275. Step 1,034,015.
TEST(FrameDelivered, BlocksAndContinuousPlate) {
  typCOND_FRAME cross = Step(3, 4, 1, 0);
  typFRAME_SIZE& c = cross.usrMainSize;
  c.sglTopHari1 = c.sglTopHari2 = c.sglBtmHari1 = c.sglBtmHari2 = 0.6f;
  c.sglWidth = 0.3f;
  c.sglHeight = 0.25f;
  typCOND_FRAME flat = Step(4, 2, 1, 0);
  flat.usrMainSize.sglVert = flat.usrMainSize.sglHorz = 1.0f;
  flat.usrMainSize.sglHeight = 0.2f;
  typCOND_FRAME plate = Step(5, 1, 1, 0);
  typFRAME_SIZE& p = plate.usrMainSize;
  p.sglTopHari1 = p.sglBtmHari1 = p.sglTopHari2 = p.sglBtmHari2 = 0.5f;
  p.sglSpanL1 = p.sglSpanL2 = 2.0f;
  p.intSpanNum = 3;
  p.sglWidth = 1.0f;
  p.sglHeight = 0.2f;
  plate.sglColNum = 2;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, cross, flat, plate}, 1);
  ExpectItems(r, 1, {{1, "十字ブロック工", "", 4, 16067, 64268, 0.083f}, {3, "諸雑費", "", 1, kNL, 1285, kNS}});
  ExpectItems(r, 2, {{1, "平板ブロック工", "", 2, 19240, 38480, 0.086f}, {3, "諸雑費", "", 1, kNL, 770, kNS}});
  ExpectItems(r, 3,
              {{1, "連続板工", "200×1000", 70, 14482, 1013740, 0.045f}, {3, "諸雑費", "", 1, kNL, 20275, kNS}});
  ExpectSteps(r, {{65553, 0.5f}, {39250, 0.3f}, {1034015, 4.8f}});
  EXPECT_EQ(r.e.TotalKingaku(), 65553 + 39250 + 1034015);
  EXPECT_FLOAT_EQ(r.e.TotalDay(), 5.6f);

  // The cross block's breakdown: the three sub-items of one body.
  std::vector<AmountPtr> subs = framecase::StepLines(r, 1, 2);
  ASSERT_GE(subs.size(), 4u);
  EXPECT_EQ(subs[0]->strName, "コンクリート打設工");
  EXPECT_FLOAT_EQ(subs[0]->sglSuryo, 0.158f);
  EXPECT_EQ(subs[1]->strName, "型枠工");
  EXPECT_EQ(subs[1]->lngKingaku, 11934);
  EXPECT_EQ(subs[2]->strName, "鉄筋工");
  EXPECT_EQ(subs[2]->strTani, "t");
  EXPECT_FLOAT_EQ(subs[2]->sglSuryo, 0.016f);
  EXPECT_EQ(subs[2]->lngKingaku, 2000);
}

// The backfill of the flat block (class 3, "square"), 10 cm (thickness index
// 1) at 100 %, from the delivered rows: the price of (87, 3, k) at price 2 and
// the daily output of FrameCommon set 3 at size position k, thickness 1.
//
// Step 1, two blocks 1.0 x 1.0 x 0.2 (L 100 cm: limit 150, k = 0): blocks
// 38,480 and misc 770 as above; backfill 2 x 8,250 = 16,500; 38.4 a day:
// 0.026, 0.052 -> 0.1 -> 0.2 days. Step 55,750 yen, 0.3 + 0.2 = 0.5 days.
// Step 2, one block 3.5 x 3.5 x 0.2 (L 350 cm: limit 400, k = 4): V 2.45, F
// 7 x 2 x 0.2 + 12.25 = 15.05, reinforcement 0.245 t; 2.45 x 13,500 = 33,075,
// 15.05 x 7,800 = 117,390, 0.245 x 125,000 = 30,625: 181,090; days 2.45 x
// 0.167 = 0.409 + 15.05 x 0.029 = 0.436 + 0.245 x 0.056 = 0.014 = 0.859 ->
// 0.9 -> 1.35 -> 1.4. Misc 3,621.8 -> 3,622. Backfill 1 x 49,500; 8.8 a
// day: 0.114 -> 0.1 -> 0.2 days. Step 234,212 yen, 1.6 days.
TEST(FrameDelivered, BackfillFromTheDeliveredTables) {
  typCOND_FRAME small = Step(4, 2, 1, 0);
  small.usrMainSize.sglVert = small.usrMainSize.sglHorz = 1.0f;
  small.usrMainSize.sglHeight = 0.2f;
  typCOND_FRAME large = Step(4, 1, 1, 0);
  large.usrMainSize.sglVert = large.usrMainSize.sglHorz = 3.5f;
  large.usrMainSize.sglHeight = 0.2f;
  for (typCOND_FRAME* f : {&small, &large}) {
    f->IsUragome = -1;
    f->UragomeRitu = 100;
    f->UragomeTankaType = 0;
    f->MortarHIndex = 1;
  }
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, small, large});
  ExpectItems(r, 1, {{1, "平板ブロック工", "", 2, 19240, 38480, 0.086f}, {5, "裏込め工", "t=10cm", 2, 8250, 16500, 0.026f}});
  ExpectItems(r, 2, {{1, "平板ブロック工", "", 1, 181090, 181090, 0.859f}, {3, "諸雑費", "", 1, kNL, 3622, kNS},
                     {5, "裏込め工", "t=10cm", 1, 49500, 49500, 0.114f}});
  EXPECT_EQ(Item(r, 1, 5)->strBikou, "L=150cm以下、施工率100%");
  EXPECT_EQ(Item(r, 2, 5)->strBikou, "L=400cm以下、施工率100%");
  ExpectSteps(r, {{55750, 0.5f}, {234212, 1.6f}});
  EXPECT_EQ(r.e.DataError(), "");
}

// Every registered thickness the backfill panel offers (index 0 to 7: 5, 10,
// 20, 30, 40, 50, 60, 70 cm) is priced at its own thickness. One flat block
// 1.0 x 1.0 (class 3, share 1.0 of the square; L 100 cm: limit 150, k = 0) at
// 100 %: price = 1,500 + 1.5^2 x t/100 m x 30,000 yen/m3, to 10 yen:
// 4,875 -> 4,880 (halves to even), 8,250, 15,000, 21,750, 28,500, 35,250,
// 42,000, 48,750. Daily output 48 / (1 + 0.05 (t - 5)): 48, 38.4, 27.4, 21.3,
// 17.5, 14.8, 12.8, 11.3 a day; days a body 1 / output to 0.001: 0.021,
// 0.026, 0.036, 0.047, 0.057, 0.068, 0.078, 0.088.
TEST(FrameDelivered, BackfillOfEachRegisteredThickness) {
  const struct {
    int16_t index;
    const char* thick;
    int32_t price;
    float day;
  } cases[] = {{0, "t=5cm", 4880, 0.021f},   {1, "t=10cm", 8250, 0.026f},  {2, "t=20cm", 15000, 0.036f},
               {3, "t=30cm", 21750, 0.047f}, {4, "t=40cm", 28500, 0.057f}, {5, "t=50cm", 35250, 0.068f},
               {6, "t=60cm", 42000, 0.078f}, {7, "t=70cm", 48750, 0.088f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.thick);
    typCOND_FRAME f = Step(4, 1, 1, 0);
    f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 1.0f;
    f.usrMainSize.sglHeight = 0.2f;
    f.IsUragome = -1;
    f.UragomeRitu = 100;
    f.UragomeTankaType = 0;
    f.MortarHIndex = c.index;
    FrameRun r;
    EstimateDelivered(r, {typCOND_FRAME{}, f});
    ExpectItems(r, 1, {{5, "裏込め工", c.thick, 1, c.price, c.price, c.day}});
    EXPECT_EQ(Item(r, 1, 5)->strBikou, "L=150cm以下、施工率100%");
    EXPECT_NE(r.e.StepKingaku(1), kNL);
  }
}

// ---------------------------------------------------------------- PC frame, PUC plate, fit frame

// Setting crew of the PC frame and the PUC plate (classes 0, 2, 5): 世話役 1,
// 普通作業員 2, ブロック工 1 = 31,000 + 47,600 + 28,600 = 107,200 a day;
// crane (45, 3) 70,000 a day; count correction of the 20-30 class 0; misc 5 %
// of labour. Misc of the work items 1 % of the items but the patent fee.
//
// Step 1, PC frame, size 2 (cross: 10 frames a day), catalogue row 5, 10
// frames: 0.1 days a frame; labour 10,720, crane 7,000, misc 536: 18,256 a
// frame, 182,560; 1.0 -> 1.5 days. Product (58, 2, 5) 85,000 + 4 x 4,000 +
// 8,000 = 109,000 x 10 = 1,090,000. Patent fee 3 % of the items so far,
// 1,272,560: 38,176.8 -> 38,177. Misc 12,725.6 -> 12,726.
// Step 1,323,463 yen, 1.5 days.
//
// Step 2, PUC plate, size 11 (cross, lightweight concrete: 12 plates a day),
// row 3, 30 plates: 1 / 12 -> 0.083 days; labour 0.083 x 107,200 = 8,897.6 ->
// 8,898, crane 5,810, fittings (part 2) 1,800, misc 444.9 -> 445: 16,953 a
// plate, 508,590; 2.49 -> 2.5 -> 3.75 -> 3.8 days. Product (22, 11, 3) 42,000
// + 2 x 2,500 + 10 x 3,000 = 77,000 x 30 = 2,310,000. Patent 30 x 77,000 x 3
// % = 69,300. Misc 1 % of 2,818,590 = 28,185.9 -> 28,186. Step 2,916,076 yen,
// 3.8 days.
//
// Step 3, fit frame, size 3 (WEB型), row 2, 4 frames. Setting: crew 世話役 1,
// 特殊作業員 1, 普通作業員 2 = 106,100 a day, 12 frames a day: 0.083 days;
// labour 8,806.3 -> 8,806, crane (45, 2) 62,000 x 0.083 = 5,146, fittings
// 2,400, misc 440.3 -> 440: 16,792 a frame, 67,168; 0.332 -> 0.3 -> 0.5 days.
// Pouring per 10 m3: crew 0.4, 0.8, 1.6 = 12,400 + 22,000 + 38,080 = 72,480;
// pump (46, 1) 6 h x 9,800 = 58,800; concrete 10 x 1.02 = 10.2 m3 x 18,000
// (price 1 of (30, 0, 0), the fit frame's material number 1) = 183,600; misc
// 5 % of labour 3,624: 318,504 -> 31,850 a m3. Concrete of one frame (23, 3,
// 2) 0.040 + 0.008 + 0.020 = 0.068 m3, 4 frames 0.272 m3: 8,663.2 -> 8,663;
// 20 m3 a day: 0.0136 -> 0 days. Product (23, 3, 2) 36,000 + 3,000 + 8,000 =
// 47,000 x 4 = 188,000. Misc 1 % of 263,831 = 2,638. Step 266,469 yen, 0.5 days.
TEST(FrameDelivered, PcFramePucPlateAndFitFrame) {
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, Step(6, 10, 2, 5), Step(7, 30, 11, 3), Step(8, 4, 3, 2)});
  ExpectItems(r, 1,
              {{1, "据付工", "", 10, 18256, 182560, 0.1f},
               {2, "PCフレーム", "PC-200A5", 10, 109000, 1090000, kNS},
               {3, "特許権使用料", "", 1, kNL, 38177, kNS},
               {5, "諸雑費", "", 1, kNL, 12726, kNS}});
  EXPECT_EQ(Item(r, 1, 2)->strBikou, "クロス");
  EXPECT_EQ(Item(r, 1, 3)->strBikou, "全体の3%");
  ExpectItems(r, 2,
              {{1, "据付工", "", 30, 16953, 508590, 0.083f},
               {2, "PUC受圧板", "PUC-200A3", 30, 77000, 2310000, kNS},
               {3, "特許権使用料", "", 1, kNL, 69300, kNS},
               {5, "諸雑費", "", 1, kNL, 28186, kNS}});
  EXPECT_EQ(Item(r, 2, 2)->strBikou, "クロス(軽量コンクリート)");
  EXPECT_EQ(Item(r, 2, 3)->strBikou, "受圧板価格の3%");
  ExpectItems(r, 3,
              {{1, "据付工", "", 4, 16792, 67168, 0.083f},
               {2, "コンクリート打設工", "", 0.272f, 31850, 8663, 0.05f},
               {3, "フィットフレーム", "FIT-100B2", 4, 47000, 188000, kNS},
               {5, "諸雑費", "", 1, kNL, 2638, kNS}});
  EXPECT_EQ(Item(r, 3, 3)->strBikou, "WEB型");
  ExpectSteps(r, {{1323463, 1.5f}, {2916076, 3.8f}, {266469, 0.5f}});
  EXPECT_EQ(r.e.TotalKingaku(), 1323463 + 2916076 + 266469);

  // The fit frame's pouring breakdown names its concrete and its pump.
  bool concrete = false, pump = false;
  for (const AmountPtr& l : r.lines) {
    if (l->intStepCode != 3) continue;
    if (l->strName == "材料費" && l->strBikou == "コンクリート") concrete = l->lngKingaku == 183600;
    if (l->strName == "コンクリートポンプ車") pump = l->lngTanka == 9800 && l->strTani == "h";
  }
  EXPECT_TRUE(concrete);
  EXPECT_TRUE(pump);
}

// ---------------------------------------------------------------- ZIVOV

// Product 12, anchor type 1 (27, 1, 0), ten bodies of V 1.5, H 0.25, bearing
// plate B 0.5 x T 22 mm, cage of 4 bars, cover 50 mm: W = 47.160 kg (the
// bar lengths 1600, 1642, 1700, 1516, 377.5 mm of counts 8, 4, 4, 8, 4),
// mesh 4 x 1.5 x 0.25 = 1.5 m2. Crane (45, 1) 54,000 a day at price 3.
//  1 cage 47.16 kg x 150 = 7,074                                  70,740
//  2 mesh 1.5 x 1,200 = 1,800 + 5 % of the material 90 = 1,890     18,900
//  3 guide pipes per 10: 0.5, 1, 1 = 66,800 + 5 % 3,340 = 70,140 -> 7,014;
//    30 a day 0.033: 0.33 -> 0.3 -> 0.5 days                       70,140
//  4 surface preparation per 10: 0.2 世話役, 0.6 普通 = 20,480 + 3 % 614 ->
//    2,109; 40 a day 0.025: 0.25 -> 0.3 -> 0.5                      21,090
//  5 bearing plate per 10: 0.5, 1, 2 = 90,600; crane 0.5 d 27,000; parts 3-8
//    8,500 + 2,200 + 1,500 + 1,800 + 900 + 400 and BP50 (price 10) 16,500 =
//    31,800 a place, 318,000; misc 5 % of labour 4,530: 440,130 -> 44,013;
//    20 a day 0.05: 0.5 -> 0.8                                      440,130
//  6 anti-corrosion per 10: 0.2, 0.5, 0.5 = 31,850 + 3 % 955.5 -> 956 ->
//    3,281; 30 a day: 0.5                                          32,810
//  7 cage work per t: 世話役 1 + 鉄筋工 (class 8) 4 = 151,800 -> 152 a kg, crane 0.3 d
//    16,200 -> 16 a kg; 47.16 x 1.03 = 48.575 kg: 7,383 + 777 + 5 % of labour
//    369 = 8,529; 47.16 / 800 = 0.059 a body: 0.59 -> 0.6 -> 0.9    85,290
//  8 mesh formwork per 100 m2: 世話役 2, 普通 4, 法面工 6 = 62,000 + 95,200 +
//    175,200 = 332,400 + 2 % 6,648 -> 3,390.48 -> 3,390 a m2; 4 x 1.5 x 0.25
//    x 1.10 = 1.65 x 10 = 16.5 m2; 40 m2 a day 0.025: 0.4125 -> 0.4 -> 0.6
//                                                                    55,935
//  9 spraying per 10 m3: 1, 2, 3, 一般運転工 (class 7) 1 = 182,100; sprayer 2 x 18,000,
//    compressor 2 x 16,000, generator 2 x 11,000, weigher 2 x 1,200, loader
//    14,000, pump 2 x 800 = 108,000; concrete 10 x 18,000 = 180,000; 4 % of
//    labour 7,284: 477,384 -> 47,738 a m3; 1.5² x 0.25 x 1.10 = 0.619 x 10 =
//    6.19 m3: 295,498.22 -> 295,498; 8 m3 a day 0.125: 0.774 -> 0.8 -> 1.2
// Items 1,090,533, misc 1 % 10,905.33 -> 10,905: step 1,101,438 yen,
// 0.5 + 0.5 + 0.8 + 0.5 + 0.9 + 0.6 + 1.2 = 5.0 days.
typCOND_FRAME ZivovStep() {
  typCOND_FRAME f = Step(12, 10, 1, 0);
  typFRAME_SIZE& m = f.usrMainSize;
  m.sglVert = 1.5f;
  m.sglHeight = 0.25f;
  m.sglHorz = 0.5f;
  m.sglBP_t = 0.022f;
  m.intZIVOVTekkin = 4;
  f.ZIVOV_c = 50;
  return f;
}

TEST(FrameDelivered, Zivov) {
  typCOND_FRAME f = ZivovStep();
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f});
  ExpectItems(r, 1,
              {{1, "ZIVOV鉄筋籠材料", "", 10, 7074, 70740, kNS},
               {2, "ZIVOV金網型枠材料", "", 10, 1890, 18900, kNS},
               {3, "ガイドパイプ設置工", "", 10, 7014, 70140, 0.033f},
               {4, "下地処理工", "", 10, 2109, 21090, 0.025f},
               {5, "鋼製支圧板設置工", "BP5022", 10, 44013, 440130, 0.05f},
               {6, "伝達筒内防触工", "", 10, 3281, 32810, 0.033f},
               {7, "鉄筋籠工", "", 10, 8529, 85290, 0.059f},
               {8, "金網型枠組立据付工", "", 16.5f, 3390, 55935, 0.025f},
               {9, "RC受圧板吹付け工", "RC-1525", 6.19f, 47738, 295498, 0.125f},
               {11, "諸雑費", "", 1, kNL, 10905, kNS}});
  EXPECT_EQ(r.e.StepKingaku(1), 1101438);
  EXPECT_NEAR(r.e.StepDay(1), 5.0f, 1e-4);

  // The crafts beyond the labourers: each crew line is named by its trade and
  // priced at that trade's wage (persons per basis quantity x wage).
  const struct {
    const char* trade;
    float persons;
    int32_t wage;
  } crafts[] = {{"鉄筋工", 4, 30200}, {"法面工", 6, 29200}, {"一般運転工", 1, 24700}};
  for (const auto& c : crafts) {
    SCOPED_TRACE(c.trade);
    std::vector<AmountPtr> found;
    for (const AmountPtr& l : r.lines)
      if (l->intStepCode == 1 && l->strName == c.trade) found.push_back(l);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FLOAT_EQ(found[0]->sglSuryo, c.persons);
    EXPECT_EQ(found[0]->lngTanka, c.wage);
    EXPECT_EQ(found[0]->lngKingaku, static_cast<int32_t>(c.persons) * c.wage);
  }

  // The bearing plate's parts: the base plate by its size, the crane by the day.
  AmountPtr base, crane;
  for (const AmountPtr& l : r.lines) {
    if (l->strName == "ベースプレート") base = l;
    if (l->strName == "ラフテレーンクレーン" && !crane) crane = l;
  }
  ASSERT_TRUE(base && crane);
  EXPECT_EQ(base->strKikaku, "BP5022");
  EXPECT_EQ(base->lngTanka, 16500);
  EXPECT_EQ(crane->lngTanka, 54000);
  EXPECT_EQ(crane->strTani, "日");
}

// ---------------------------------------------------------------- universal board

// Product 25, boards of 2.0 x 2.0 m (4.00 m2, type D), sprayed 0.12 m, three
// boards; row (93, 1, 0) and its patent row (93, 1, 1).
//  1 fixing anchors 8 a board: 24 x 3,800 = 91,200; 30 a day 0.033:
//    0.792 -> 0.8 -> 1.2 days
//  2 formwork and reinforcement 3 x price 4 72,000 = 216,000; 8 a day 0.125:
//    0.375 -> 0.4 -> 0.6 days
//  3 spraying 4.00 x 0.12 x 3 = 1.44 m3 x 42,000 = 60,480; 6 m3 a day 0.167:
//    0.24 -> 0.2 -> 0.3 days
//  4 patent fee 3 x price 4 of the patent row 11,000 = 33,000
//  6 misc 4 % (type D) of 91,200 + 216,000 = 12,288
// Step 412,968 yen, 2.1 days.
// With the sprayed backfill, 20 cm (class 2: 3 %) at 50 %: 4.00 x 0.20 x 3 x
// 50 % = 1.2 m3 x 42,000 = 50,400; 1.2 x 0.167 = 0.2 -> 0.3 days; second
// misc 3 % of 307,200 = 9,216. Step 472,584 yen, 2.4 days.
TEST(FrameDelivered, UniversalBoard) {
  typCOND_FRAME f = Step(25, 3, 1, 0);
  f.usrMainSize.sglVert = f.usrMainSize.sglHorz = 2.0f;
  f.usrMainSize.sglHeight = 0.12f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f});
  ExpectItems(r, 1,
              {{1, "固定用アンカー打設工", "", 24, 3800, 91200, 0.033f},
               {2, "型枠・鉄筋加工組立", "Dタイプ", 3, 72000, 216000, 0.125f},
               {3, "枠吹付工", "", 1.44f, 42000, 60480, 0.167f},
               {4, "ユニバーサルボード(特許料)", "Dタイプ", 3, 11000, 33000, kNS},
               {6, "諸雑費", "", 1, kNL, 12288, kNS}});
  EXPECT_EQ(Item(r, 1, 1)->strBikou, "打設本数:8(本/基)");
  EXPECT_EQ(Item(r, 1, 6)->strBikou, "固定アンカー+型枠・鉄筋組立の4%");
  EXPECT_EQ(r.e.StepKingaku(1), 412968);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 2.1f);

  f.IsUragome = -1;
  f.UragomeRitu = 50;
  f.UragomeTankaType = 0;
  f.MortarHIndex = 2;
  FrameRun back;
  EstimateDelivered(back, {typCOND_FRAME{}, f});
  ExpectItems(back, 1,
              {{8, "裏込め工(枠吹付工)", "t=20cm", 1.2f, 42000, 50400, 0.167f},
               {9, "諸雑費", "", 1, kNL, 9216, kNS}});
  EXPECT_EQ(back.e.StepKingaku(1), 472584);
  EXPECT_FLOAT_EQ(back.e.StepDay(1), 2.4f);
}

}  // namespace

// ---------------------------------------------------------------- missing rows

// A grade the unit-price file has no row for, a wage the setting crew needs
// and a labour-rate count taken out: the step is not priced and the one
// message names the product, grade, work item, what is missing and the file.
TEST(FrameDelivered, MissingRowsAreNamed) {
  FrameRun whole;
  EstimateDelivered(whole, {typCOND_FRAME{}, Step(6, 10, 2, 5)});
  ASSERT_GT(whole.e.TotalKingaku(), 0);
  EXPECT_EQ(whole.e.Base().DataProblems(), "");

  FrameRun noGrade;
  EstimateDelivered(noGrade, {typCOND_FRAME{}, Step(6, 10, 2, 99)});
  EXPECT_EQ(noGrade.e.TotalKingaku(), kNL);
  std::string m = noGrade.e.Base().DataProblems();
  EXPECT_EQ(m.rfind("単価ファイル「Tanka.t180」に次の単価がありません：\n・", 0), 0u) << m;
  EXPECT_NE(m.find("規格(2-99)の単価"), std::string::npos) << m;
  EXPECT_NE(m.find("この概算工事費の合計は未完成です。"), std::string::npos) << m;

  typPRICE_DATA price = costcase::Data().price;
  const int row = basF_PRICE::FindPriceIndex(price, 28, 0, 0);
  ASSERT_GT(row, 0);
  price.Tanka[static_cast<size_t>(row)].lngPrice.fill(kNL);
  FrameRun noWage;
  framecase::Estimate(noWage, price, costcase::Data().buga, {typCOND_FRAME{}, Step(6, 10, 2, 5)});
  EXPECT_EQ(noWage.e.TotalKingaku(), kNL);
  m = noWage.e.Base().DataProblems();
  EXPECT_NE(m.find("の「据付工」の労務単価「"), std::string::npos) << m;

  typBUGA_DATA buga = costcase::Data().buga;
  for (float& v : buga.Frame12.Item.Hensei.sglVal) v = kNS;
  FrameRun noCrew;
  framecase::Estimate(noCrew, costcase::Data().price, buga, {typCOND_FRAME{}, Step(6, 10, 2, 5)});
  EXPECT_EQ(noCrew.e.TotalKingaku(), kNL);
  m = noCrew.e.Base().DataProblems();
  EXPECT_NE(m.find("に次の歩掛がありません：\n・"), std::string::npos) << m;
  EXPECT_NE(m.find("の「据付工」の「"), std::string::npos) << m;
}

// A cross block whose arms are shorter together than its width: a negative
// concrete volume. It is not priced (it would lower the total) and the
// message names the product, grade and work item.
TEST(FrameDelivered, NegativeQuantityIsRefused) {
  typCOND_FRAME cross = Step(3, 4, 1, 0);
  typFRAME_SIZE& m = cross.usrMainSize;
  m.sglTopHari1 = m.sglTopHari2 = m.sglBtmHari1 = m.sglBtmHari2 = 0.05f;
  m.sglWidth = 0.3f;
  m.sglHeight = 0.25f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, cross});
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  const std::string m2 = r.e.Base().DataProblems();
  EXPECT_NE(m2.find("次の数量が負になるため、計上していません：\n・"), std::string::npos) << m2;
  EXPECT_NE(m2.find("(-0."), std::string::npos) << m2;
  // No line shows a negative amount: the refused lines and their totals are blank.
  for (const AmountPtr& l : r.lines) EXPECT_TRUE(l->lngKingaku == kNL || l->lngKingaku >= 0) << l->strName;
}

// ---------------------------------------------------------------- plates set by the day, anchor panel

// Crane (45, 2, 0) 62,000 a day at price 10.
// FFU (product 11, grade (26, 1, 1) FFU-1-01 38,000), square, V 1.5 m: size
// class 1, 12 a day: 0.083 a plate. Crew 世話役 + 特殊 + 2 普通 = 106,100:
// 8,806.3 -> 8,806; crane 0.083 x 62,000 = 5,146; the plate 38,000; misc 5 %
// of labour 440.3 -> 440: 52,392 a plate, ten 523,920; 0.83 -> 0.8 -> 1.2
// days. Misc 1 % 5,239.2 -> 5,239: step 529,159.
// Super metal frame (product 13), type 1 (57, 1, 1) 62,000: 12 a day,
// correction 0: 0.083. Crew 世話役 + 2 普通 + ブロック工 = 107,200: 8,897.6 ->
// 8,898; crane 5,146; misc 444.9 -> 445: 14,489, ten 144,890, 1.2 days;
// plates 620,000; misc 1 % 7,648.9 -> 7,649: step 772,539.
// Type 3 (57, 3, 15) 128,800, V 1.5: the crew by the size (V <= 1.52: 8 a
// day, 0.125), the crane by the grade (15 > 14: 7 a day, 0.143). 13,400;
// 0.143 x 62,000 = 8,866; misc 670: 22,936, ten 229,360; 1.25 -> 1.3 ->
// 1.95 -> 2.0 days; plates 1,288,000; misc 15,173.6 -> 15,174: step
// 1,532,534.
TEST(FrameDelivered, FFUAndSuperMetalFrame) {
  typCOND_FRAME ffu = Step(11, 10, 1, 1);
  ffu.usrMainSize.sglVert = 1.5f;
  typCOND_FRAME smf3 = Step(13, 10, 3, 15);
  smf3.usrMainSize.sglVert = 1.5f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, ffu, Step(13, 10, 1, 1), smf3});
  ExpectItems(r, 1, {{1, "FFU受圧板設置工", "FFU-1-01", 10, 52392, 523920, 0.083f}});
  ExpectItems(r, 2,
              {{1, "据付工", "", 10, 14489, 144890, 0.083f},
               {2, "スーパーメタルフレーム", "SMF-1-01", 10, 62000, 620000, -1}});
  ExpectItems(r, 3,
              {{1, "据付工", "", 10, 22936, 229360, 0.125f},
               {2, "スーパーメタルフレーム", "SMF-3-15", 10, 128800, 1288000, -1}});
  EXPECT_EQ(Item(r, 1, 1)->strBikou, "スクエア");
  EXPECT_EQ(Item(r, 2, 1)->strBikou, "");
  EXPECT_EQ(Item(r, 3, 2)->strBikou, "スクエア(全面緑化型)");
  ExpectSteps(r, {{529159, 1.2f}, {772539, 1.2f}, {1532534, 2.0f}});
  // The type-3 crane is priced on its own days.
  int32_t crane = 0;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 3 && l->strName == "機械運転・損料") crane = l->lngKingaku;
  EXPECT_EQ(crane, 8866);
}

// ACR frame (product 15), grade (65, 2, 3) 57,000: daily output at 3 + 13 =
// 16 of the list (the semi-square A200 run 14-17), 7 a day, correction
// (position 2) 0: 1 / 7 = 0.143. Crew 世話役 + 2 普通 + とび工 = 109,000:
// 15,587; crane 0.143 x 62,000 = 8,866; misc 779.35 -> 779: 25,232, ten
// 252,320; 1.43 -> 1.4 -> 2.1 days; frames 570,000; misc 1 % 8,223.2 ->
// 8,223: step 830,543.
// Koala (product 17), type 1 (67, 1, 1) 52,000: 0.08 day a plate from the
// list (no reciprocal). Crew 世話役 + 特殊 + 2 普通 = 106,100: 8,488; crane
// 0.08 x 62,000 = 4,960; misc 424.4 -> 424: 13,872, ten 138,720; 0.8 -> 1.2
// days. Base shaping of 25 m2 on soil 0, per 100 m2 1.5 世話役 + 6 普通 =
// 189,300 -> 1,893 a m2; misc 9,465: 198,765 -> 1,988 a m2, 49,700; 120 m2 a
// day 0.008: 0.2 -> 0.3 days. Plates 520,000; misc 1 % 7,084.2 -> 7,084:
// step 715,504, 1.5 days.
TEST(FrameDelivered, ACRFrameAndKoala) {
  typCOND_FRAME koala = Step(17, 10, 1, 1);
  koala.intKoalaDoshitu = 0;
  koala.sngKoalaKimenMenseki = 25;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, Step(15, 10, 2, 3), koala});
  ExpectItems(r, 1,
              {{1, "据付工", "", 10, 25232, 252320, 0.143f},
               {2, "ACRフレーム", "ACR-2-03", 10, 57000, 570000, -1}});
  ExpectItems(r, 2,
              {{1, "据付工", "", 10, 13872, 138720, 0.08f},
               {2, "基面整形工", "2.500×10", 25, 1988, 49700, 0.008f},
               {3, "コアラ受圧板(鋼製)", "KOALA-1-01", 10, 52000, 520000, -1}});
  EXPECT_EQ(Item(r, 1, 2)->strBikou, "セミスクエア");
  EXPECT_EQ(Item(r, 2, 2)->strBikou, "礫質土、砂及び砂質土、粘性土");
  ExpectSteps(r, {{830543, 2.1f}, {715504, 1.5f}});
}

// The other plates set by the day, ten bodies each. Every block (Frame22 to
// Frame31) delivers the crew 世話役 1, 普通作業員 2, ブロック工 1 = 107,200 a
// day, misc 5 % of labour, the correction 0 at the 20-30 band and misc 1 % of
// all; outputs 10, 8, 6 a day (GET by model: 12 down to 6). Cranes (45, 2)
// 62,000 and (45, 3) 70,000 a day. A metre of output o: d = 1 / o to 0.001.
// GET 1-3: model 3 11.4 a day, d 0.088: 9,433.6 -> 9,434 + 5,456 + 471.7 ->
//   472 = 15,362; 153,620, 0.88 -> 0.9 -> 1.35 -> 1.4 days; plates 440,000;
//   misc 5,936.2 -> 5,936: 599,556.
// RC block 2-1: grade 2 takes output 8, d 0.125: 13,400 + 8,750 + 670 =
//   22,820; 228,200, 1.25 -> 1.3 -> 1.95 -> 2.0 days; 432,000; misc 6,602:
//   666,802.
// KIT 1-1, width 0.3 (not below 0.3: output 8): 13,400 + 7,750 + 670 =
//   21,820; 218,200, 2.0 days; 390,000; misc 6,082: 614,282.
// D&S 1-2, diameter 1.75: output 8: 22,820; 228,200; 355,000; misc 5,832:
//   589,032.
// AS 1-1, width 0.5: output 10, d 0.1: 10,720 + 6,200 + 536 = 17,456;
//   174,560, 1.0 -> 1.5 days; 470,000; misc 6,445.6 -> 6,446: 651,006.
// ASRC 1-1: grade 1 takes output 10: 10,720 + 7,000 + 536 = 18,256; 182,560;
//   430,000; misc 6,125.6 -> 6,126: 618,686.
// ESCON 1-1, width 1.0 (not below 1.0: output 8): 21,820; 218,200; 400,000;
//   misc 6,182: 624,382.
TEST(FrameDelivered, OtherPlatesSetByTheDay) {
  const struct {
    int no, s1, s2;
    float width, diameter;
    const char *product, *grade, *shape;
    float d;
    int32_t price, plate, misc, step;
    float days;
  } cases[] = {
      {16, 1, 3, 0, 0, "GET受圧板", "GET-1-03", "ポリゴンタイプ   (球座ｾｯﾄ価格)", 0.088f, 15362, 44000, 5936, 599556,
       1.4f},
      {18, 2, 1, 0, 0, "RCクロアブロック", "RCC-2-01", "スクエア", 0.125f, 22820, 43200, 6602, 666802, 2.0f},
      {19, 1, 1, 0.3f, 0, "KIT受圧板", "KIT-1-01", "クロス", 0.125f, 21820, 39000, 6082, 614282, 2.0f},
      {20, 1, 2, 0, 1.75f, "D&S円形受圧板", "DS-1-02", "Dタイプ", 0.125f, 22820, 35500, 5832, 589032, 2.0f},
      {22, 1, 1, 0.5f, 0, "AS鋼製受圧板", "AS-1-01", "", 0.1f, 17456, 47000, 6446, 651006, 1.5f},
      {23, 1, 1, 0, 0, "ASRC受圧板", "ASRC-1-01", "クロス", 0.1f, 18256, 43000, 6126, 618686, 1.5f},
      {24, 1, 1, 1.0f, 0, "ESCON受圧板", "ESCON-1-01", "クロス", 0.125f, 21820, 40000, 6182, 624382, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    typCOND_FRAME f = Step(c.no, 10, c.s1, c.s2);
    f.sngPlateW = c.width;
    if (c.diameter > 0) f.usrMainSize.sglVert = f.usrMainSize.sglHorz = c.diameter;
    FrameRun r;
    EstimateDelivered(r, {typCOND_FRAME{}, f});
    ExpectItems(r, 1,
                {{1, "据付工", "", 10, c.price, c.price * 10, c.d},
                 {2, c.product, c.grade, 10, c.plate, c.plate * 10, -1},
                 {4, "諸雑費", "", 1, kNL, c.misc, kNS}});
    EXPECT_EQ(Item(r, 1, 2)->strBikou, c.shape);
    EXPECT_EQ(Item(r, 1, 4)->strBikou, "全体の1%");
    ExpectSteps(r, {{c.step, c.days}});
    EXPECT_EQ(r.e.DataError(), "");
    // The one step's summary line of the installation sums that step.
    bool listed = false;
    for (const AmountPtr& l : framecase::StepLines(r, 0))
      if (l->intKouhiCode == 1) {
        listed = true;
        EXPECT_EQ(l->lngKingaku, c.price * 10);
      }
    EXPECT_TRUE(listed);
  }
}

// Anchor panel (product 21), grade (76, 1, 1): the panel 28,000 (price 1),
// the sheet 1,200 (price 2). Twelve panels with 2.5 m2 of sheet each.
// Sheet per m2: 0.01 世話役 + 0.03 法面工 = 310 + 876 = 1,186; the sheet 1,200;
// misc 5 % of labour 59.3 -> 59: 2,445 a m2, 30 m2 73,350; 150 m2 a day 0.007:
// 0.21 -> 0.2 -> 0.3 days. Installation per panel: 0.05 世話役 + 0.1 特殊 + 0.2 普通 =
// 9,060; crane 0.03 x 62,000 = 1,860; misc 453: 11,373, twelve 136,476; 25
// a day 0.04: 0.48 -> 0.5 -> 0.75 -> 0.8 days. Panels 336,000; misc 1 % of
// 545,826 = 5,458.26 -> 5,458: step 551,284, 1.1 days.
TEST(FrameDelivered, AnchorPanelWithTheSheet) {
  typCOND_FRAME f = Step(21, 12, 1, 1);
  f.IsAPLSheetEsty = -1;
  f.sngSheetMenseki = 2.5f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f});
  ExpectItems(r, 1,
              {{1, "透水シート敷設工", "", 30, 2445, 73350, 0.007f},
               {2, "据付工", "", 12, 11373, 136476, 0.04f},
               {3, "アンカーパネル", "APL-1-01", 12, 28000, 336000, -1}});
  ExpectSteps(r, {{551284, 1.1f}});
}

// ---------------------------------------------------------------- the crafts of every crew

// Every labour line of each kind's breakdown, on the delivered files: named by
// the trade at its crew element (parts 28-1 .. 28-11) and priced at that
// trade's wage of row (28, 0, 0). The trades are those the kind's crews hold
// with a quantity above 0 and the kind takes part with.
TEST(FrameDelivered, EachCrewLineIsItsTradeAtItsWage) {
  const std::pair<const char*, int32_t> wage[] = {
      {"土木一般世話役", 31000}, {"特殊作業員", 27500}, {"普通作業員", 23800}, {"法面工", 29200},
      {"とび工", 30400},         {"ブロック工", 28600}, {"特殊運転工", 28300}, {"一般運転工", 24700},
      {"鉄筋工", 30200}};
  auto wageOf = [&](const std::string& n) {
    for (const auto& w : wage)
      if (n == w.first) return w.second;
    return int32_t{-1};
  };
  typCOND_FRAME koala1 = Step(17, 10, 1, 1);
  koala1.sngKoalaKimenMenseki = 25;
  typCOND_FRAME koala2 = Step(17, 10, 2, 1);
  koala2.intKoalaDoshitu = 1;
  koala2.sngKoalaUnpan = koala2.sngKoalaKoubai = 1.0f;
  koala2.sngKoalaKimenMenseki = 25;
  typCOND_FRAME panel = Step(21, 12, 1, 1);
  panel.IsAPLSheetEsty = -1;
  panel.sngSheetMenseki = 2.5f;
  typCOND_FRAME ds = Step(20, 10, 1, 2);
  ds.usrMainSize.sglVert = ds.usrMainSize.sglHorz = 1.75f;
  typCOND_FRAME ffu = Step(11, 10, 1, 1);
  ffu.usrMainSize.sglVert = 1.5f;
  auto wide = [](int no, float w) {
    typCOND_FRAME f = Step(no, 10, 1, 1);
    f.sngPlateW = w;
    return f;
  };
  const std::vector<std::string> plate = {"土木一般世話役", "普通作業員", "ブロック工"};
  const std::vector<std::string> three = {"土木一般世話役", "特殊作業員", "普通作業員"};
  const struct {
    const char* what;
    typCOND_FRAME step;
    std::vector<std::string> trades;  // in the order the lines come
  } cases[] = {
      {"PC", Step(6, 10, 2, 5), plate},
      {"PUC", Step(7, 30, 11, 3), plate},
      // setting, then pouring
      {"fit", Step(8, 4, 3, 2), {"土木一般世話役", "特殊作業員", "普通作業員", "土木一般世話役", "特殊作業員", "普通作業員"}},
      {"FFU", ffu, three},
      {"super metal", Step(13, 10, 1, 1), plate},
      {"ACR", Step(15, 10, 2, 3), {"土木一般世話役", "普通作業員", "とび工"}},
      {"GET", Step(16, 10, 1, 3), plate},
      // setting, then the base shaping on soil 0
      {"Koala 1", koala1, {"土木一般世話役", "特殊作業員", "普通作業員", "土木一般世話役", "普通作業員"}},
      // setting by 法面工, then the base shaping on soft rock
      {"Koala 2", koala2, {"土木一般世話役", "法面工", "土木一般世話役", "特殊作業員", "普通作業員"}},
      {"RC", Step(18, 10, 2, 1), plate},
      {"KIT", wide(19, 0.3f), plate},
      {"D&S", ds, plate},
      {"AS", wide(22, 0.5f), plate},
      {"ASRC", Step(23, 10, 1, 1), plate},
      {"ESCON", wide(24, 1.0f), plate},
      // the sheet, then the setting
      {"anchor panel", panel, {"土木一般世話役", "法面工", "土木一般世話役", "特殊作業員", "普通作業員"}},
      // guide pipes, surface preparation, bearing plate, anti-corrosion, cage,
      // mesh formwork, spraying
      {"ZIVOV",
       ZivovStep(),
       {"土木一般世話役", "特殊作業員", "普通作業員", "土木一般世話役", "普通作業員", "土木一般世話役", "特殊作業員",
        "普通作業員", "土木一般世話役", "特殊作業員", "普通作業員", "土木一般世話役", "鉄筋工", "土木一般世話役",
        "普通作業員", "法面工", "土木一般世話役", "特殊作業員", "普通作業員", "一般運転工"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameRun r;
    EstimateDelivered(r, {typCOND_FRAME{}, c.step});
    ASSERT_GT(r.e.StepKingaku(1), 0);
    std::vector<std::string> got;
    for (const AmountPtr& l : framecase::StepLines(r, 1, 3)) {
      if (l->strTani != "人") continue;
      got.push_back(l->strName);
      EXPECT_EQ(l->lngTanka, wageOf(l->strName)) << l->strName;
      EXPECT_GT(l->sglSuryo, 0.0f) << l->strName;
    }
    EXPECT_EQ(got, c.trades);
  }
  // The bodies built in place take no crew: their prices are per unit of work.
  typCOND_FRAME board = Step(25, 3, 1, 0);
  board.usrMainSize.sglVert = board.usrMainSize.sglHorz = 2.0f;
  board.usrMainSize.sglHeight = 0.12f;
  FrameRun b;
  EstimateDelivered(b, {typCOND_FRAME{}, board});
  for (const AmountPtr& l : framecase::StepLines(b, 1, 3)) EXPECT_NE(l->strTani, "人") << l->strName;
}

// Koala type 2 (the assembled cross, (67, 2, 1) 62,400) on soft rock, ten
// plates, haul factor 1.2 and slope factor 1.1, 12.5 m2 of base shaping.
//  1 setting: list value 0.12 of record 1 x 1.2 x 1.1 = 0.1584 -> 0.158 days a
//    plate; crew 世話役 1 + 法面工 3 = 31,000 + 87,600 = 118,600 a day;
//    labour 0.158 x 118,600 = 18,738.8 -> 18,739; no machine; misc 5 % of
//    labour 936.95 -> 937: 19,676 a plate, ten 196,760; 1.58 -> 1.6 -> 2.4 days
//  2 base shaping per 100 m2 on soft rock: 2 世話役 + 2 特殊 + 8 普通 =
//    62,000 + 55,000 + 190,400 = 307,400 -> 3,074 a m2, x 100 = 307,400;
//    misc 5 % 15,370: 322,770 / 100 -> 3,228 a m2; 12.5 m2 40,350; 80 m2 a
//    day 0.0125 -> 0.013: 0.1625 -> 0.2 -> 0.3 days
//  3 plates 10 x 62,400 = 624,000
//  5 misc 1 % of 861,110 = 8,611.1 -> 8,611
// Step 869,721 yen, 2.7 days.
TEST(FrameDelivered, KoalaAssembledOnSoftRock) {
  typCOND_FRAME f = Step(17, 10, 2, 1);
  f.intKoalaDoshitu = 1;
  f.sngKoalaUnpan = 1.2f;
  f.sngKoalaKoubai = 1.1f;
  f.sngKoalaKimenMenseki = 12.5f;
  FrameRun r;
  EstimateDelivered(r, {typCOND_FRAME{}, f});
  ExpectItems(r, 1,
              {{1, "据付工", "", 10, 19676, 196760, 0.158f},
               {2, "基面整形工", "1.250×10", 12.5f, 3228, 40350, 0.013f},
               {3, "コアラ受圧板(鋼製)", "KOALA-2-01", 10, 62400, 624000, -1},
               {5, "諸雑費", "", 1, kNL, 8611, kNS}});
  const std::string note = "横持補正:1.2　　勾配補正:1.1";
  EXPECT_EQ(Item(r, 1, 1)->strBikou, note);
  EXPECT_EQ(Item(r, 1, 2)->strBikou, "軟岩Ⅰ・Ⅱ");
  ExpectSteps(r, {{869721, 2.7f}});
  int labour = 0;
  for (const AmountPtr& l : framecase::StepLines(r, 1, 2)) {
    EXPECT_NE(l->strName, "機械運転・賃料");
    if (l->strName != "労務費") continue;
    ++labour;
    if (labour == 1) {
      EXPECT_FLOAT_EQ(l->sglSuryo, 0.158f);
      EXPECT_EQ(l->lngTanka, 118600);
      EXPECT_EQ(l->lngKingaku, 18739);
      EXPECT_EQ(l->strBikou, note);
    } else {
      EXPECT_FLOAT_EQ(l->sglSuryo, 100);
      EXPECT_EQ(l->lngTanka, 3074);
      EXPECT_EQ(l->strBikou, "軟岩Ⅰ・Ⅱ");
    }
  }
  EXPECT_EQ(labour, 2);
}

// A ブロック工 wage typed 1,000 yen higher (28,600 -> 29,600, price 6 of row
// (28, 0, 0)) moves the KIT plate of the case above (1-1, width 0.3, ten
// plates) and nothing the trade has no part in. KIT: the day's crew 108,200;
// labour 0.125 x 108,200 = 13,525, crane 7,750, misc 5 % 676.25 -> 676:
// 21,951 a plate, 219,510; plates 390,000; misc 1 % 6,095.1 -> 6,095: step
// 615,605 (614,282 before, +1,323). The FFU plate's crew holds no ブロック工:
// it stays 529,159.
TEST(FrameDelivered, AWageMovesOnlyTheCrewsOfItsTrade) {
  typPRICE_DATA price = costcase::Data().price;
  const int row = basF_PRICE::FindPriceIndex(price, 28, 0, 0);
  ASSERT_GT(row, 0);
  int32_t& block = price.Tanka[static_cast<size_t>(row)].lngPrice[6];
  ASSERT_EQ(block, 28600);
  block = 29600;
  typCOND_FRAME kit = Step(19, 10, 1, 1);
  kit.sngPlateW = 0.3f;
  typCOND_FRAME ffu = Step(11, 10, 1, 1);
  ffu.usrMainSize.sglVert = 1.5f;
  FrameRun r;
  framecase::Estimate(r, price, costcase::Data().buga, {typCOND_FRAME{}, kit, ffu});
  ExpectItems(r, 1, {{1, "据付工", "", 10, 21951, 219510, 0.125f}, {4, "諸雑費", "", 1, kNL, 6095, kNS}});
  ExpectSteps(r, {{615605, 2.0f}, {529159, 1.2f}});
  bool named = false;
  for (const AmountPtr& l : framecase::StepLines(r, 1, 3))
    if (l->strName == "ブロック工") named = l->lngTanka == 29600 && l->lngKingaku == 29600;
  EXPECT_TRUE(named);
}
