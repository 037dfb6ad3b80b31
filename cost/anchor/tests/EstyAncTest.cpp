// The anchor-work estimate under the ministry's labour-rate standard, on the
// delivered Bugakari.b180 and Tanka.t180. Every expected figure is worked by
// hand below from the delivered rates and prices (the rows are quoted).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyAnc.h"
#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "cost/anchor/tests/CostCase.h"
#include "platform/vb/vb.h"

namespace {

using namespace costcase;

// The work items of the small case.
//
// Crews (persons per day) and wages (Tanka row 28: 世話役 31,000, 特殊作業員
// 27,500, 普通作業員 23,800 yen/day):
//   drilling, diameter class 3 (Dig.Hensei(3) = 1, 2, 1): 31,000 + 55,000 + 23,800 = 109,800 yen/day
//   assembly and grouting (Proc.Hensei(1), Pour.Hensei = 1, 1, 2): 31,000 + 27,500 + 47,600 = 106,100
//   tensioning (Fix.Hensei(1) = 1, 1, 1): 82,300
// Machine: boring machine, row (31, 1) column 2 = 18,500 yen/day.
//
// Drilling (φ135 is class 3; single pipe; days per 10 m Dig.Buga(3, 0)):
//   sand, class 3: 0.308 d/10 m.  labour 0.308 x 109,800 = 33,818.4 -> 33,818; machine 0.308 x 18,500 = 5,698
//     wear per 10 m (rates Dig.Sonmo.Sets(0) class 3, prices row (29, 3)):
//       shank rod 0.042 x 48,300 = 2,028.6 -> 2,029; driving adapter 0.028 x 41,400 = 1,159.2 -> 1,159;
//       drill pipe 0.021 x 55,200 = 1,159; swivel 0.035 x 10,350 = 362.25 -> 362; ring bit 0.006 x 9,780 = 59
//       sum 4,768, per m 476.8 -> 477; class line 10 m x 477 = 4,770
//     misc 5 % of labour + machine: 39,516 x 0.05 = 1,975.8 -> 1,976
//     per 10 m 33,818 + 5,698 + 4,770 + 1,976 = 46,262, per m 4,626.2 -> 4,626
//     quantity 4 m x 5 = 20 m; amount 92,520; days per m 0.0308 -> 0.031;
//     construction 20 x 0.031 = 0.62 -> 0.6; calendar 0.6 x 1.5 = 0.9
//   gravel, class 5: 0.418 d/10 m.  labour 45,896.4 -> 45,896; machine 7,733
//     wear: 0.06 x 48,300 = 2,898; 0.04 x 41,400 = 1,656; 0.03 x 55,200 = 1,656; 0.05 x 10,350 = 517.5 -> 518;
//       0.008 x 9,780 = 78.24 -> 78; sum 6,806, per m 680.6 -> 681, class line 6,810
//     misc 53,629 x 0.05 = 2,681.45 -> 2,681; per 10 m 63,120, per m 6,312
//     quantity 30 m; amount 189,360; days 0.0418 -> 0.042; 30 x 0.042 = 1.26 -> 1.3; x 1.5 = 1.95 -> 2.0
// Assembly and insertion: drilled length over classes 2..10 = 10 m (class 1, "削孔長≦10m");
//   300 kN is force class 1 ("400kN未満"); Proc.sglBuga(1, type 1) = 1.2 d/10 anchors, correction 0.
//   labour 1.2 x 106,100 = 127,320; misc 3 % = 3,819.6 -> 3,820; per 10 anchors 131,140, per anchor 13,114
//   5 anchors: 65,570; days 0.12; 5 x 0.12 = 0.6; 0.9
// Grouting: 1 / 2.5 m3 a day = 0.4 d/m3; labour 0.4 x 106,100 = 42,440;
//   grout kind 3 (material value 1 of product 1) = cement paste, row (30) column 3 = 24,500 yen/m3;
//   misc 2 % of labour + material 66,940 = 1,338.8 -> 1,339; per m3 68,279
//   volume π/4 x 0.135² = 0.0143139 m2 per m:
//     sand, extra 1.2: 0.0143139 x 20 x 1.2 = 0.34353 -> 0.344 m3; amount 23,487.98 -> 23,488;
//       0.344 x 0.4 = 0.1376 -> 0.1; x 1.5 -> 0.2
//     gravel, extra 1.4: 0.0143139 x 30 x 1.4 = 0.60118 -> 0.601 m3; amount 41,035.7 -> 41,036;
//       0.601 x 0.4 = 0.24 -> 0.2; 0.3
// Tensioning: Fix.sglBuga(1, type 1) = 1.0 d/10 anchors; labour 82,300; misc 3 % = 2,469; per anchor
//   84,769 / 10 = 8,476.9 -> 8,477; 5 anchors 42,385; days 0.1; 0.5; 0.75 -> 0.8
// Material, one anchor of E5-1 (row (1, 1, 1)): anchor length 0.3 + 10 = 10.3 m, free length
//   10.3 - 4 = 6.3 m, tendon 11.3 m. strand 11.3 x 1,800 = 20,340; head 14,500; plate 9,800; wedge 3,200;
//   cap 2,600; spacers 4 m / pitch 1 m = 4 x 450 = 1,800; binders 8 x 120 = 960; sheath 6.3 x 380 = 2,394;
//   anti-corrosion 0.2 kg/m x 6.3 = 1.26 x 1,600 = 2,016; sum 57,610; 5 anchors 288,050
// Misc of the anchor work, 1 % of all: 92,520 + 189,360 + 65,570 + 23,488 + 41,036 + 42,385 + 288,050
//   = 742,409; x 0.01 = 7,424.09 -> 7,424
// Step: 742,409 + 7,424 = 749,833 yen; days 0.9 + 2.0 + 0.9 + 0.2 + 0.3 + 0.8 = 5.1 calendar days
//   (construction 0.6 + 1.3 + 0.6 + 0.1 + 0.2 + 0.5 = 3.3).
TEST(EstyAncStandard1, SmallCaseMatchesTheHandCalculation) {
  Case c;
  c.anc[2].usrComm.bytIsWork = 0;
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
      {"削孔工(砂質土)", "φ135", 20, 4626, 92520, 0.6f, 0.9f},
      {"削孔工(礫質土)", "φ135", 30, 6312, 189360, 1.3f, 2.0f},
      {"アンカー加工・組立、挿入工", "400kN未満", 5, 13114, 65570, 0.6f, 0.9f},
      {"注入打設工(砂質土)", "φ135", 0.344f, 68279, 23488, 0.1f, 0.2f},
      {"注入打設工(礫質土)", "φ135", 0.601f, 68279, 41036, 0.2f, 0.3f},
      {"緊張・定着・頭部処理工", "400kN未満", 5, 8477, 42385, 0.5f, 0.8f},
      {"材料費", "E5-1", 5, 57610, 288050, -1, -1},
      {"諸雑費", "", 1, kNL, 7424, -1, -1},
  }));
  EXPECT_EQ(items[0]->strBikou, "ロータリーパーカッション式");
  EXPECT_EQ(items[2]->strBikou, "削孔長≦10m");
  EXPECT_EQ(items[7]->strBikou, "全体の1%");
  const clsAmount& total = *items.back();
  EXPECT_EQ(total.strName, "      合　計");
  EXPECT_EQ(total.lngKingaku, 749833);
  EXPECT_FLOAT_EQ(total.sglConstruct, 3.3f);
  EXPECT_FLOAT_EQ(total.sglCalendar, 5.1f);
  EXPECT_EQ(total.strBikou, "総アンカー長51.50m");  // 5 anchors x 10.3 m

  EXPECT_EQ(r.e.StepKingaku(1), 749833);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 5.1f);
  // Record 2 is not worked: its step slot stays not set, and so does the
  // estimate's total (never the sum of the steps that were worked).
  EXPECT_EQ(r.e.StepKingaku(2), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  EXPECT_EQ(r.e.TotalDay(), kNS);
  EXPECT_FLOAT_EQ(r.e.sglFreeTyo, 6.3f);
}

// The breakdown of the sand drilling, line by line (figures above).
TEST(EstyAncStandard1, DrillingBreakdownLines) {
  Case c;
  Outcome r;
  Estimate(r, c);
  struct Want {
    const char* name;
    const char* unit;
    float qty;
    int32_t price, amount;
  } want[] = {
      {"土木一般世話役", "人", 1, 31000, 31000},
      {"特殊作業員", "人", 2, 27500, 55000},
      {"普通作業員", "人", 1, 23800, 23800},
      {"      合　計", "日", 1, kNL, 109800},
      {"労務費", "日", 0.308f, 109800, 33818},
      {"機械損料・賃料", "日", 1, 18500, 18500},
      {"      合　計", "日", 1, kNL, 18500},
      {"機械運転・損料", "日", 0.308f, 18500, 5698},
      {"シャンクロッド", "個", 0.042f, 48300, 2029},
      {"打込アダプタ", "個", 0.028f, 41400, 1159},
      {"ドリルパイプ(1.5m標準)", "本", 0.021f, 55200, 1159},
      {"ウォータースイベル", "個", 0.035f, 10350, 362},
      {"リングビット", "個", 0.006f, 9780, 59},
      {"      合　計", "m", 10, kNL, 4768},
      {"損耗材料費", "m", 10, 477, 4770},
      {"諸雑費", "式", 1, kNL, 1976},
      {"      合　計", "m", 10, kNL, 46262},
  };
  ASSERT_GE(r.lines.size(), std::size(want) + 1);
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << " " << want[i].name);
    const clsAmount& l = *r.lines[i];
    EXPECT_EQ(l.strName, want[i].name);
    EXPECT_EQ(l.strTani, want[i].unit);
    EXPECT_FLOAT_EQ(l.sglSuryo, want[i].qty);
    EXPECT_EQ(l.lngTanka, want[i].price);
    EXPECT_EQ(l.lngKingaku, want[i].amount);
  }
  EXPECT_EQ(r.lines[15]->strBikou, "労務費+機械運転費・損料の5%");
  EXPECT_EQ(r.lines[16]->strKikaku, "φ135,砂質土,単管削孔");
  EXPECT_EQ(r.lines[16]->strBikou, "1m当り=4,626円");
  EXPECT_EQ(r.lines[17]->strName, "削孔工(砂質土)");
}

// The small case in tf (Td 30 tf), drilled with a double pipe and with the
// tendon assembled in the factory.
// Drilling, days per 10 m Dig.Buga(3, 1): sand 0.37, gravel 0.502; wear of
//   the double pipe (parts 1, 2, 3, 5, 7, 8, 9 and the tenth priced as the
//   swivel), rates Dig.Sonmo.Sets(0) column 1, prices row (29, 3):
//   sand: shank rod 0.048 x 48,300 = 2,318; extension rod 0.016 x 78,200 = 1,251;
//     inner rod 0.016 x 109,250 = 1,748; drill pipe 0.024 x 55,200 = 1,325;
//     cleaning adapter 0.008 x 24,150 = 193; ring bit 0.006 x 9,780 = 59; inner
//     bit 0.005 x 8,970 = 45; swivel 0.003 x 10,350 = 31: 6,970, 697 a m;
//     labour 0.37 x 109,800 = 40,626; machine 0.37 x 18,500 = 6,845;
//     misc 5 % of 47,471 = 2,373.55 -> 2,374; per 10 m 56,815, per m
//     5,681.5 -> 5,682 (half up); 20 m 113,640; 0.037 d/m: 0.74 -> 0.7, 1.05 -> 1.1
//   gravel: 0.069 x 48,300 = 3,333; 0.023 x 78,200 = 1,799; 0.023 x 109,250 =
//     2,513; 0.034 x 55,200 = 1,877; 0.011 x 24,150 = 266; 0.009 x 9,780 = 88;
//     0.007 x 8,970 = 63; 0.005 x 10,350 = 52: 9,991, 999 a m, class line 9,990;
//     labour 0.502 x 109,800 = 55,119.6 -> 55,120; machine 9,287; misc 5 % of
//     64,407 = 3,220; per 10 m 77,617, per m 7,762; 30 m 232,860;
//     0.050 d/m: 1.5, 2.25 -> 2.3
// Assembly: 30 tf is class 1 ("40tf未満"), factory class 6: Proc.sglBuga(6, 1)
//   0.6 d/10 anchors; labour 63,660; misc 3 % 1,910; 65,570 / 10 = 6,557;
//   32,785; 0.06 d: 0.3, 0.45 -> 0.5
// Material: the small case's 57,610 and the factory processing (part 10)
//   11.3 m x 900 = 10,170: 67,780; 338,900
// Grouting and tensioning as in the small case.
// Misc 1 % of 113,640 + 232,860 + 32,785 + 23,488 + 41,036 + 42,385 + 338,900
//   = 825,094: 8,250.94 -> 8,251; step 833,345; calendar days 1.1 + 2.3 + 0.5
//   + 0.2 + 0.3 + 0.8 = 5.2 (construction 0.7 + 1.5 + 0.3 + 0.1 + 0.2 + 0.5 = 3.3).
TEST(EstyAncStandard1, GravitationalDoublePipeFactoryAssembly) {
  Case c(1);
  c.comm.bytSI = 0;
  c.choice.bytDigTypeANC = 1;
  c.choice.bytAssembleType = 1;
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
      {"削孔工(砂質土)", "φ135", 20, 5682, 113640, 0.7f, 1.1f},
      {"削孔工(礫質土)", "φ135", 30, 7762, 232860, 1.5f, 2.3f},
      {"アンカー加工・組立、挿入工", "40tf未満", 5, 6557, 32785, 0.3f, 0.5f},
      {"注入打設工(砂質土)", "φ135", 0.344f, 68279, 23488, 0.1f, 0.2f},
      {"注入打設工(礫質土)", "φ135", 0.601f, 68279, 41036, 0.2f, 0.3f},
      {"緊張・定着・頭部処理工", "40tf未満", 5, 8477, 42385, 0.5f, 0.8f},
      {"材料費", "E5-1", 5, 67780, 338900, -1, -1},
      {"諸雑費", "", 1, kNL, 8251, -1, -1},
  }));
  EXPECT_EQ(r.e.StepKingaku(1), 833345);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 5.2f);
  bool doubleSpec = false, factoryNote = false, factoryPart = false;
  for (const AmountPtr& l : r.lines) {
    doubleSpec |= l->strKikaku == "φ135,礫質土,二重管削孔" && l->lngKingaku == 77617;
    factoryNote |= l->strName == "労務費" && l->strBikou == "工場組立加工" && l->lngKingaku == 63660;
    factoryPart |= l->strName == "工場組立加工費" && l->lngKingaku == 10170;
  }
  EXPECT_TRUE(doubleSpec);
  EXPECT_TRUE(factoryNote);
  EXPECT_TRUE(factoryPart);
}

// Relocation and scaffolding (cost settings ask for both; interval 10 m,
// scaffold area 6 m2 per m, width 4.5 m):
// Relocation: (2 rows + 1) / 2 x 2 m / 10 m = 0.3 relocations; 1 / 4 a day = 0.25 d;
//   crew MachineMove.Hensei = 1, 1, 2 = 106,100: 26,525; crane 25 t row (45, 3) column 10 = 70,000: 17,500;
//   misc 1 % of 44,025 = 440.25 -> 440; per relocation 44,465; 0.3 x 44,465 = 13,339.5 -> 13,340;
//   0.3 x 0.25 = 0.075 -> 0.1; 0.15 -> 0.2
// Scaffolding: 2 m x 6 = 12 空m3; labour per 100 空m3 Ashiba.Buga = 1.5 世話役, 4 普通作業員, 6 とび工:
//   46,500 + 95,200 + 182,400 = 324,100 -> 3,241 per 空m3; crane 0.5 d x 70,000 / 100 = 350;
//   misc 5 % of labour 162.05 -> 162; per 空m3 3,753; 12 x 3,753 = 45,036; 1 / 90 d = 0.011; 0.132 -> 0.1; 0.2
// Misc of the work 1 % of 742,409 + 13,340 + 45,036 = 800,785: 8,007.85 -> 8,008; step 808,793.
TEST(EstyAncStandard1, RelocationAndScaffolding) {
  Case c(1);
  c.anc[1].AshibaArea = 6;
  Outcome r;
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = 10;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = 4.5;
  Estimate(r, c);
  AmountPtr move = Find(r, 1, "ボーリングマシン移設"), scaffold = Find(r, 1, "足場工");
  ASSERT_TRUE(move && scaffold);
  EXPECT_FLOAT_EQ(move->sglSuryo, 0.3f);
  EXPECT_EQ(move->lngTanka, 44465);
  EXPECT_EQ(move->lngKingaku, 13340);
  EXPECT_EQ(move->strBikou, "実施施工延長10.0m毎");
  EXPECT_FLOAT_EQ(move->sglCalendar, 0.2f);
  EXPECT_FLOAT_EQ(scaffold->sglSuryo, 12);
  EXPECT_EQ(scaffold->lngTanka, 3753);
  EXPECT_EQ(scaffold->lngKingaku, 45036);
  EXPECT_EQ(scaffold->strBikou, "足場幅4.5m");
  EXPECT_FLOAT_EQ(scaffold->sglCalendar, 0.2f);
  EXPECT_EQ(r.e.TotalKingaku(), 808793);
  EXPECT_FLOAT_EQ(r.e.TotalDay(), 5.5f);
}

// The drilling-length class of assembly at its bounds (all drilling in
// sand): Proc.sglBuga(1, 1) 1.2 d/10 anchors plus the correction of the
// class (0, 0.3, 0.6); crew 106,100 a day, misc 3 %:
//   class 1: 127,320 + 3,820 = 131,140 -> 13,114 an anchor
//   class 2: 1.5 d: 159,150 + 4,774.5 -> 4,774 (to even) = 163,924 -> 16,392
//   class 3: 1.8 d: 190,980 + 5,729.4 -> 5,729 = 196,709 -> 19,671
TEST(EstyAncStandard1, AssemblyByDrillingLengthClass) {
  struct Row {
    float length;
    const char* note;
    int32_t price;
  } rows[] = {{10, "削孔長≦10m", 13114},
              {10.01f, "10m＜削孔長≦20m", 16392},
              {20, "10m＜削孔長≦20m", 16392},
              {20.01f, "20m＜削孔長", 19671}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    Case c(1);
    c.anc[1].usrDigL.sglLength[3] = row.length;
    c.anc[1].usrDigL.sglLength[5] = kNS;
    Outcome r;
    Estimate(r, c);
    AmountPtr a = Find(r, 1, "アンカー加工・組立、挿入工");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->strBikou, row.note);
    EXPECT_EQ(a->lngTanka, row.price);
  }
}

// Pedestals add parts 11 and 12 of E5-1 to the material of each anchor:
// 角度調整台座 32,000 and 台座固定材 5,800: 57,610 + 37,800 = 95,410,
// 5 anchors 477,050; misc 1 % of 742,409 - 288,050 + 477,050 = 931,409:
// 9,314.09 -> 9,314; step 940,723.
TEST(EstyAncStandard1, PedestalParts) {
  Case c(1);
  c.choice.IsDaiza = 1;
  Outcome r;
  Estimate(r, c);
  AmountPtr material = Find(r, 1, "材料費");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->lngTanka, 95410);
  EXPECT_EQ(material->lngKingaku, 477050);
  EXPECT_EQ(r.e.StepKingaku(1), 940723);
  int pedestalLines = 0;
  for (const AmountPtr& l : r.lines)
    if (l->strName == "角度調整台座" || l->strName == "台座固定材") {
      ++pedestalLines;
      EXPECT_FLOAT_EQ(l->sglSuryo, 1);
      EXPECT_EQ(l->lngKingaku, l->strName == "角度調整台座" ? 32000 : 5800);
    }
  EXPECT_EQ(pedestalLines, 2);
}

// The per-10-m form of the quantities (comm unit 1) against the per-anchor
// form (0): spacing 2.5 m, 2 rows, relocation every 50 m, scaffold area
// 2.4 m2 per m; unit prices as above (44,465 a relocation, 3,753 a 空m3).
//   unit 1: relocations 1.5 x 10 / 50 = 0.3, 13,339.5 -> 13,340, days 0.075
//     -> 0.1, 0.2; scaffold 2.4 x 10 = 24 空m3, 90,072, 0.264 -> 0.3, 0.5;
//     total length 10.3 x 10 / 2.5 = 41.2 m; misc 1 % of 845,821 = 8,458;
//     step 854,279.
//   unit 0: relocations 1.5 x 2.5 / 50 = 0.075, 3,334.875 -> 3,335, days
//     0.019 -> 0.0; scaffold 2.5 x 2.4 = 6 空m3, 22,518, 0.066 -> 0.1, 0.2;
//     total length 5 x 10.3 = 51.5 m; misc 1 % of 768,262 = 7,683; step 775,945.
TEST(EstyAncStandard1, RelocationAndScaffoldingPerTenMetres) {
  struct Row {
    uint8_t unit;
    float moves;
    int32_t moveAmount;
    float moveCalendar, volume;
    int32_t scaffoldAmount;
    float scaffoldCalendar;
    const char* length;
    int32_t step;
  } rows[] = {{1, 0.3f, 13340, 0.2f, 24, 90072, 0.5f, "総アンカー長41.20m", 854279},
              {0, 0.075f, 3335, 0, 6, 22518, 0.2f, "総アンカー長51.50m", 775945}};
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.unit));
    Case c(1);
    c.comm.bytUnit = row.unit;
    c.anc[1].usrComm.sglHorzSpace = 2.5f;
    c.anc[1].AshibaArea = 2.4;
    Outcome r;
    r.e.IsIsetu = true;
    r.e.IsetuEntyou = 50;
    r.e.IsAshiba = true;
    r.e.AshibaHaba = 1.5;
    Estimate(r, c);
    AmountPtr move = Find(r, 1, "ボーリングマシン移設"), scaffold = Find(r, 1, "足場工");
    ASSERT_TRUE(move && scaffold);
    EXPECT_FLOAT_EQ(move->sglSuryo, row.moves);
    EXPECT_EQ(move->lngKingaku, row.moveAmount);
    EXPECT_FLOAT_EQ(move->sglCalendar, row.moveCalendar);
    EXPECT_EQ(move->strBikou, "実施施工延長50.0m毎");
    EXPECT_FLOAT_EQ(scaffold->sglSuryo, row.volume);
    EXPECT_EQ(scaffold->lngKingaku, row.scaffoldAmount);
    EXPECT_FLOAT_EQ(scaffold->sglCalendar, row.scaffoldCalendar);
    EXPECT_EQ(scaffold->strBikou, "足場幅1.5m");
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back()->strBikou, row.length);
    EXPECT_EQ(r.e.StepKingaku(1), row.step);
  }
}

// Without rows, without an interval or with a scaffold volume no Single can
// hold, the quantity is not set (no division by zero, no overflow) and the
// step amount with it.
TEST(EstyAncStandard1, RelocationAndScaffoldingGuards) {
  struct G {
    const char* what;
    int16_t rows;
    double interval, area;
    const char* line;
  } cases[] = {
      {"no rows", 0, 10, 0, "ボーリングマシン移設"},
      {"interval 0", 2, 0, 0, "ボーリングマシン移設"},
      {"huge scaffold", 2, 10, 1e300, "足場工"},
  };
  for (const G& g : cases) {
    SCOPED_TRACE(g.what);
    Case c(1);
    c.anc[1].usrComm.intSekouDan = g.rows;
    c.anc[1].AshibaArea = g.area;
    Outcome r;
    r.e.IsIsetu = true;
    r.e.IsetuEntyou = g.interval;
    r.e.IsAshiba = g.area > 0;
    Estimate(r, c);
    AmountPtr l = Find(r, 1, g.line);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->sglSuryo, kNS);
    EXPECT_EQ(l->lngKingaku, kNL);
    EXPECT_EQ(r.e.TotalKingaku(), kNL);
  }
}

// Relocation and scaffolding ticked without their interval and width (the
// cost settings normally refuse that): the lines carry no text made from the
// not-entered marker, and no quantity.
TEST(EstyAncStandard1, RelocationAndScaffoldingWithoutTheirLengths) {
  Case c;
  c.anc[1].AshibaArea = 6;
  Outcome r;
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = vb::kNotEnteredDbl;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = vb::kNotEnteredDbl;
  Estimate(r, c);
  AmountPtr move = Find(r, 1, "ボーリングマシン移設"), scaffold = Find(r, 1, "足場工");
  ASSERT_TRUE(move && scaffold);
  EXPECT_EQ(move->strBikou, "");
  EXPECT_EQ(move->strKikaku, "");
  EXPECT_EQ(move->sglSuryo, kNS);
  EXPECT_EQ(scaffold->strBikou, "");
  EXPECT_EQ(scaffold->strKikaku, "");
  for (const AmountPtr& l : r.lines) {
    EXPECT_EQ(l->strKikaku.find("-1000"), std::string::npos) << l->strName;
    EXPECT_EQ(l->strBikou.find("-1000"), std::string::npos) << l->strName;
  }
}

// The summary lines over the steps: two worked steps of the small case
// around one that is not worked. Each work item sums quantity and amount of
// both steps; the closing line sums the steps' totals and total lengths.
TEST(EstyAncStandard1, SummaryOverWorkedSteps) {
  Case c(3);
  c.anc[2].usrComm.bytIsWork = 0;
  Outcome r;
  Estimate(r, c);
  EXPECT_EQ(r.e.StepKingaku(1), 749833);
  EXPECT_EQ(r.e.StepKingaku(2), 749833);  // record 3 is the second worked step
  EXPECT_EQ(r.e.StepKingaku(3), kNL);
  // Two of three steps worked: the total is not set, while the summary
  // lines below still sum the lines of the worked steps.
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  EXPECT_EQ(r.e.TotalDay(), kNS);
  // Lines carry the record number; the step arrays the worked-step number.
  EXPECT_FALSE(Find(r, 2, "削孔工(砂質土)"));
  EXPECT_TRUE(Find(r, 3, "削孔工(砂質土)"));
  AmountPtr sand = Find(r, 0, "削孔工(砂質土)");
  ASSERT_TRUE(sand);
  EXPECT_FLOAT_EQ(sand->sglSuryo, 40);
  EXPECT_EQ(sand->lngTanka, 4626);
  EXPECT_EQ(sand->lngKingaku, 185040);
  AmountPtr material = Find(r, 0, "材料費");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->lngKingaku, 576100);
  EXPECT_EQ(material->strBikou, "平均単価(\\57,610)");  // 576,100 / 10
  AmountPtr total = Find(r, 0, "      合　計");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->lngKingaku, 2 * 749833);
  EXPECT_EQ(total->strBikou, "総アンカー長103.00m");
}

// The same summary when the last record is the one not worked.
TEST(EstyAncStandard1, SummaryWhenTheLastRecordIsNotWorked) {
  Case c;
  Outcome r;
  c.anc[2].usrComm.bytIsWork = 0;
  Estimate(r, c);
  AmountPtr total = Find(r, 0, "      合　計");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->lngKingaku, 749833);
  EXPECT_EQ(r.e.Base().EstyKind, 0);  // the kind reported is that of the last record
}

TEST(EstyAncDriver, LoadFailureLeavesEverythingNotSet) {
  Case c;
  Outcome r;
  Estimate(r, c, nullptr, true);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  EXPECT_EQ(r.e.TotalDay(), kNS);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_TRUE(r.lines.empty());
}

TEST(EstyAncDriver, ConsecutiveStepsOfOneProductReuseTheLookups) {
  Case c(3);
  Outcome r;
  Estimate(r, c);
  EXPECT_EQ(r.e.PriceLookups(), 1);
  Case d(3);
  d.anc[2].intStdd2 = 2;  // E5-2 in the middle: looked up, then E5-1 again
  Outcome s;
  Estimate(s, d);
  EXPECT_EQ(s.e.PriceLookups(), 3);
  AmountPtr m = Find(s, 2, "材料費");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->strKikaku, "E5-2");
  EXPECT_EQ(Find(s, 3, "材料費")->strKikaku, "E5-1");
}

TEST(EstyAncDriver, StepsThatCannotBePriced) {
  {
    Case c(1);  // no drilling length at all
    c.anc[1].usrDigL.sglLength.fill(kNS);
    Outcome r;
    Estimate(r, c);
    AmountPtr l = Find(r, 1, "削孔工");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->sglSuryo, kNS);
    EXPECT_EQ(r.e.StepKingaku(1), kNL);
    EXPECT_EQ(r.e.TotalKingaku(), kNL);
  }
  {
    Case c(1);  // a method code beyond the Byte anchor type
    c.anc[1].intNo = 300;
    Outcome r;
    EXPECT_THROW(Estimate(r, c), vb::VbError);
  }
  {
    Case c(1);  // rock makes the drilling double pipe whatever the setting
    c.anc[1].usrDigL.sglLength[9] = 1;
    Outcome r;
    Estimate(r, c);
    EXPECT_EQ(r.e.DigMethod(), 1);
    ASSERT_TRUE(Find(r, 1, "削孔工(砂質土)"));
    bool doublePipe = false;
    for (const AmountPtr& l : r.lines) doublePipe |= l->strKikaku == "φ135,砂質土,二重管削孔";
    EXPECT_TRUE(doublePipe);
  }
  {
    // 15,000 anchors of the small case: every work item stays below the
    // largest amount (the material 15,000 x 57,610 = 864,150,000), but the
    // step, about 15,000 x 148,482 = 2.2 thousand million yen, is more than
    // a Long holds: the calculation ends with an overflow (which the cost
    // window reports) rather than a step that wrapped round to a negative
    // amount.
    Case c(1);
    c.anc[1].usrComm.sglAncNum = 15000;
    Outcome r;
    EXPECT_THROW(Estimate(r, c), vb::VbError);
    // 14,000 anchors (about 2,079 million yen) still fit.
    Case fits(1);
    fits.anc[1].usrComm.sglAncNum = 14000;
    Outcome ok;
    Estimate(ok, fits);
    EXPECT_GT(ok.e.StepKingaku(1), 2000000000);
    // Two such steps and a third not worked: each step fits and the total
    // is not set (the third slot), but the summary's total line over the two
    // steps, about 4,158 million yen, is more than a Long holds: an overflow
    // too, not a summary line that wrapped round to a negative amount.
    Case two(3);
    for (int i = 1; i <= 2; ++i) two.anc[static_cast<size_t>(i)].usrComm.sglAncNum = 14000;
    two.anc[3].usrComm.bytIsWork = 0;
    Outcome both;
    EXPECT_THROW(Estimate(both, two), vb::VbError);
    for (const AmountPtr& l : both.e.Base().GetAmtCol()->Lines()) {
      if (l->intStepCode == 0 && l->lngKingaku != kNL) {
        EXPECT_GE(l->lngKingaku, 0) << l->strName;
      }
    }
  }
}

// The anchor association's standard (a general anchor with the method
// choice 1) and the aramid FRP standard (anchor type 18) have their tables
// but no work items: each step adds no line and costs 0 yen and 0 days, so
// the estimate is 0 rather than not set. The tables are those of the last
// step: standard 4, eight items, labour classes 0, 2 and 6, and the
// double-pipe wear parts because that step drills rock.
TEST(EstyAncDriver, StandardsWithoutWorkItems) {
  Case c(2);
  c.choice.bytMethodANC = 1;
  c.anc[2].intNo = 18;
  c.anc[2].usrDigL.sglLength[9] = 1;
  Outcome r;
  Estimate(r, c);
  EXPECT_EQ(r.e.StepKingaku(1), 0);
  EXPECT_EQ(r.e.StepKingaku(2), 0);
  EXPECT_EQ(r.e.StepDay(1), 0);
  EXPECT_EQ(r.e.StepDay(2), 0);
  EXPECT_EQ(r.e.TotalKingaku(), 0);
  EXPECT_EQ(r.e.TotalDay(), 0);
  EXPECT_EQ(r.e.Base().EstyKind, 4);
  EXPECT_TRUE(Level1(r, 1).empty());
  EXPECT_TRUE(Level1(r, 2).empty());
  const std::vector<std::string> titles = {"",           "削孔工",     "移設工", "テンドン加工・組立、挿入工",
                                           "注入打設工", "緊張定着工", "頭部処理工", "諸雑費",
                                           "      合　計"};
  EXPECT_EQ(r.e.ItemNames(), titles);
  EXPECT_EQ(r.e.UseRoumu(), (std::array<uint8_t, 11>{1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(r.e.UseSonmo(), (std::array<uint8_t, 10>{1, 1, 1, 0, 1, 0, 1, 1, 1, 1}));
}

// The step's misc line by its setting. Its base is the sum of the step's
// work items (742,409 yen, worked above) whatever the kind names; the note
// is left empty only for a setting with neither base kind nor rate, and an
// unset rate (either sentinel) leaves the amount and so the step not set;
// any other rate is applied, a negative one too.
TEST(EstyAncStandard1, MiscLineNoteAndAmount) {
  struct Row {
    uint8_t kind;
    float rate;
    const char* note;
    int32_t amount;
  } rows[] = {
      {0, -1.0f, "", kNL},
      {7, -1.0f, "全体の-1%", kNL},
      {3, -1.0f, "材料費の-1%", kNL},
      {9, -1.0f, "-1%", kNL},
      {1, 2.5f, "労務費の2.5%", 18560},  // 742,409 x 2.5 / 100 = 18,560.2
      {0, 1.0f, "1%", 7424},
      {7, -9.0e10f, "全体の-9E+10%", kNL},
      // A negative rate that is neither sentinel is a rate:
      // 742,409 x -2 / 100 = -14,848.18.
      {1, -2.0f, "労務費の-2%", -14848},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(testing::Message() << int{w.kind} << " " << w.rate);
    typBUGA_DATA b = Data().buga;
    b.Anc1.Zappi = {w.kind, w.rate};
    Case c(1);
    Outcome r;
    Estimate(r, c, &b);
    AmountPtr misc = Find(r, 1, "諸雑費");
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->strBikou, w.note);
    EXPECT_EQ(misc->lngKingaku, w.amount);
    EXPECT_EQ(r.e.TotalKingaku(), w.amount == kNL ? kNL : 742409 + w.amount);
  }
}

}  // namespace

namespace {

// Part quantities per anchor, worked from the rules of the anchor types:
// Half2(x) is x / 2 rounded with .51 up and .5 down, Ceil the next whole.
TEST(EstyAncParts, QuantityRulesOfTheAnchorTypes) {
  struct P {
    const char* what;
    uint8_t type;
    float Lr, Lf, Lx;
    int16_t n, stdd2;
    uint8_t assembly;
    uint8_t pos;
    float want;
  } cases[] = {
      // 3 x 1.5 + 3 x 10 + (3 / 2 + 1) x 6 = 4.5 + 30 + 15
      {"type 4 tendon", 4, 1.5f, 10, 6, 3, 0, 0, 0, 49.5f},
      {"type 4 heads n / 2", 4, 1.5f, 10, 6, 3, 0, 0, 1, 1.5f},
      // Lt = 2 + 12 + 6 = 20: the class [20, 30) of the factory-assembled sets
      {"type 4 set 20-30", 4, 2, 12, 6, 3, 1, 1, 22, 1},
      {"type 4 set 10-20", 4, 2, 12, 6, 3, 1, 1, 21, -1},
      {"type 4 not assembled", 4, 2, 12, 6, 3, 1, 0, 22, -1},
      // whole(3.2 / 0.5) x 0.7 = 6 x 0.7
      {"type 2 sheath bands", 2, 1, 3.2f, 6, 3, 0, 0, 13, 4.2f},
      {"type 2 tendon", 2, 1, 3.2f, 6, 3, 0, 0, 0, 10.4f},  // 1 + 3.2 + 6 + 0.2
      // whole() takes a half away from zero: whole(3.25 / 0.5) = whole(6.5) = 7,
      // x 0.7 = 4.9; whole(2.5 x 3) = whole(7.5) = 8
      {"type 2 sheath bands at a half", 2, 1, 3.25f, 6, 3, 0, 0, 13, 4.9f},
      {"type 2 strand spacers at a half", 2, 1, 10, 2.5f, 3, 0, 0, 11, 8},
      // Lx 5: Half2 = 2, Ceil(5 - 4) = 1, 2 - 1 = 1; Lx 6: Half2 = 3, 0 and 2
      {"type 28 Lx 5 odd", 28, 1, 10, 5, 3, 0, 0, 9, 1},
      {"type 28 Lx 5 pairs", 28, 1, 10, 5, 3, 0, 0, 11, 1},
      {"type 28 Lx 6 odd", 28, 1, 10, 6, 3, 0, 0, 9, 0},
      {"type 28 Lx 6 pairs", 28, 1, 10, 6, 3, 0, 0, 11, 2},
      {"type 28 other injection", 28, 1, 10, 6, 3, 0, 0, 10, -1},
      // Half2 rounds a fraction of 0.51 up and below it down: Lx 5.02 gives
      // 2.51 -> 3 pairs (3 - 1 = 2) and Ceil(5.02 - 6) = 0 odd ones; Lx 5.01
      // gives 2.505 -> 2 pairs (1) and Ceil(1.01) = 2
      {"type 28 Lx 5.02 pairs", 28, 1, 10, 5.02f, 3, 0, 0, 11, 2},
      {"type 28 Lx 5.02 odd", 28, 1, 10, 5.02f, 3, 0, 0, 9, 0},
      {"type 28 Lx 5.01 pairs", 28, 1, 10, 5.01f, 3, 0, 0, 11, 1},
      {"type 28 Lx 5.01 odd", 28, 1, 10, 5.01f, 3, 0, 0, 9, 2},
      // Lf 4.5: Half2 = 2, Ceil(0.5) = 1
      {"type 28 Lf 4.5 odd", 28, 1, 4.5f, 6, 3, 0, 0, 15, 1},
      {"type 28 Lf 4.5 pairs", 28, 1, 4.5f, 6, 3, 0, 0, 16, 2},
  };
  for (const P& c : cases) {
    SCOPED_TRACE(c.what);
    clsEstyAnc e;
    typCOND_CHOICE choice{};
    choice.bytAssembleType = c.assembly;
    e.Base().SetCondChoice(choice);
    typCOND_ANC a{};
    a.sglRestL = c.Lr;
    a.sglFreeL = c.Lf;
    a.sglFixL = c.Lx;
    a.intStrandNum = c.n;
    a.intStdd2 = c.stdd2;
    a.sglRSIMansL = 500;
    e.SetCurrentForTest(a, c.type);
    std::string k, note;
    const float got = c.type == 28 ? e.GetPartsSuryo28(c.pos, k) : e.GetPartsSuryo(c.pos, k, note);
    EXPECT_NEAR(got, c.want, 1e-4);
  }
}

TEST(EstyAncParts, NotesAndMissingValues) {
  clsEstyAnc e;
  typCOND_ANC a{};
  a.sglRestL = 1;
  a.sglFreeL = 5;
  a.sglFixL = 4;
  a.sglRSIMansL = kNS;
  a.TeityakuMethod = 0;  // wedge
  e.SetCurrentForTest(a, 2);
  std::string k, note;
  EXPECT_EQ(e.GetPartsSuryo(2, k, note), 1);
  EXPECT_EQ(note, "くさび仕様");
  EXPECT_EQ(e.GetPartsSuryo(3, k, note), -1);  // no wedge-nut line
  e.SetCurrentForTest(a, 28);
  EXPECT_EQ(e.GetPartsSuryo28(1, k), kNS);  // Lt - Lx - mortar length needs the mortar length
  // Without a product row in the price data: spacer count not computable.
  e.SetCurrentForTest(a, 1);
  EXPECT_EQ(e.GetPartsSuryo(5, k, note), kNS);
}

}  // namespace

namespace {

// Odd records and a labour-rate record whose tables are empty (as a file of
// another layout could leave them) must give not-set figures, never a read
// outside a table. Bounded: 300 random estimates.
TEST(EstyAncRobustness, RandomRecordsAndEmptyTables) {
  uint32_t seed = 12345;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  const typBUGA_DATA empty{};
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    Case c(3);
    for (int i = 1; i <= 3; ++i) {
      typCOND_ANC& a = c.anc[static_cast<size_t>(i)];
      a.intNo = static_cast<int16_t>(next(95) - 1);
      a.intStdd1 = static_cast<int16_t>(next(5) - 1);
      a.intStdd2 = static_cast<int16_t>(next(5) - 1);
      a.intStrandNum = static_cast<int16_t>(next(20) - 1);
      a.intDigFAI = static_cast<int16_t>(next(400) - 10);
      a.intFrameNo = static_cast<int16_t>(next(40));
      for (float& l : a.usrDigL.sglLength) l = next(4) == 0 ? kNS : static_cast<float>(next(300) - 20) / 10;
      a.sglFixL = static_cast<float>(next(120) - 10) / 10;
      a.sglFreeL = static_cast<float>(next(200) - 10) / 10;
      a.sglRestL = static_cast<float>(next(30)) / 10;
      a.sglPlateL = static_cast<float>(next(5)) / 10;
      a.sglPlateThick = static_cast<float>(next(5)) / 100;
      a.usrComm.bytIsWork = static_cast<uint8_t>(next(3));
      a.usrComm.sglAncNum = static_cast<float>(next(40) - 5);
      a.usrComm.sglHorzSpace = static_cast<float>(next(6));
      a.usrComm.sglTd = {static_cast<float>(next(300)), static_cast<float>(next(3000))};
      a.usrComm.intSekouDan = static_cast<int16_t>(next(5) - 1);
      a.AshibaArea = next(3);
    }
    c.choice.bytAssembleType = static_cast<uint8_t>(next(2));
    c.choice.bytDigTypeANC = static_cast<uint8_t>(next(2));
    c.choice.IsDaiza = static_cast<int16_t>(next(2));
    Outcome r;
    r.e.IsIsetu = next(2) == 1;
    r.e.IsetuEntyou = next(20);
    r.e.IsAshiba = next(2) == 1;
    Estimate(r, c, next(3) == 0 ? &empty : nullptr);
    const int32_t total = r.e.TotalKingaku();
    EXPECT_TRUE(total == kNL || total >= 0) << total;
  }
}

}  // namespace
