// One long anchor drilled into hard rock, estimated in gravitational units
// under each labour-rate standard that has work items, on the delivered
// Bugakari.b180 and Tanka.t180. Every expected figure is worked by hand in
// the comments from the delivered rows, which are quoted.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "cost/anchor/tests/CostCase.h"

namespace {

using namespace costcase;

// ---------------------------------------------------------------- ministry standard

// Product 1 (E5-1, 4 strands), one anchor, Td 130 tf (element 1 holds
// 1,274 kN, which would be the class below in SI), φ146 (class 4), drilled
// 8 m in sandy gravel (soil class 6) and 17 m in hard rock (10): 25 m, so
// drilling-length class 3 and double-pipe drilling although the settings say
// single pipe. Frame 0.5 m, anchorage 8 m, extra tendon 1.5 m: anchor
// 25.5 m, free 17.5 m, tendon 27.0 m. Factory assembly, relocation every
// 40 m of one row 3 m apart, scaffold 2.5 空m3 per m 1.2 m wide; 31 calendar
// days to 22 work days: rate 1.409.
Case LongHardRockCase() {
  Case c(1);
  c.comm.bytSI = 0;
  c.choice.bytAssembleType = 1;
  c.choice.CalendarDay = 31;
  c.choice.WorkDay = 22;
  typCOND_ANC& a = c.anc[1];
  a.intDigFAI = 146;
  a.sglFrameThick = 0.5f;
  a.sglFixL = 8;
  a.sglRestL = 1.5f;
  a.sglPlateL = 0.25f;
  a.sglPlateThick = 0.045f;
  a.usrDigL.sglLength.fill(kNS);
  a.usrDigL.sglLength[6] = 8;
  a.usrDigL.sglLength[10] = 17;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglHorzSpace = 3;
  a.usrComm.sglTd = {130, 1274};
  a.usrComm.intSekouDan = 1;
  a.AshibaArea = 2.5;
  return c;
}

// Crews: drilling Dig.Hensei(4) = 1, 2, 1 = 31,000 + 55,000 + 23,800 = 109,800 a day;
//   assembly, grouting and relocation 1, 1, 2 = 106,100; tensioning Fix.Hensei(1) 1, 1, 1 = 82,300.
// Boring machine (31, 1) column 2 = 18,500 a day; crane (45, 3) column 10 = 70,000.
// Drilling, double pipe, days per 10 m Dig.Buga(4, 1): soil 6 0.58, soil 10 1.104.
//   Wear Sets(0).Vals(tool, 1) of the double-pipe tools 0, 1, 2, 4, 6, 7, 8, 9 (tool 9 priced as
//   part 6), prices row (29, 4): 52,500 85,000 118,750 45,000 60,000 11,250 26,250 10,620 9,750.
//   sandy gravel: labour 0.58 x 109,800 = 63,684; machine 10,730;
//     wear 0.076 x 52,500 = 3,990; 0.025 x 85,000 = 2,125; 0.025 x 118,750 = 2,968.75 -> 2,969;
//     0.038 x 60,000 = 2,280; 0.013 x 26,250 = 341.25 -> 341; 0.01 x 10,620 = 106.2 -> 106;
//     0.008 x 9,750 = 78; 0.005 x 11,250 = 56.25 -> 56; 11,945 / 10 = 1,194.5 -> 1,195, line 11,950;
//     misc 5 % of 74,414 = 3,720.7 -> 3,721; 90,085 / 10 = 9,008.5 -> 9,009 a metre;
//     8 m: 72,072; 0.058 d/m, 0.464 -> 0.5 d, x 1.409 = 0.70 -> 0.7
//   hard rock: labour 1.104 x 109,800 = 121,219.2 -> 121,219; machine 20,424;
//     wear 0.124 x 52,500 = 6,510; 0.041 x 85,000 = 3,485; 0.041 x 118,750 = 4,868.75 -> 4,869;
//     0.062 x 60,000 = 3,720; 0.021 x 26,250 = 551.25 -> 551; 0.017 x 10,620 = 180.54 -> 181;
//     0.012 x 9,750 = 117; 0.008 x 11,250 = 90; 19,523 / 10 -> 1,952, line 19,520;
//     misc 5 % of 141,643 = 7,082.15 -> 7,082; 168,245 / 10 = 16,824.5 -> 16,825 a metre;
//     17 m: 286,025; 0.110 d/m, 1.87 -> 1.9 d, x 1.409 = 2.68 -> 2.7
// Assembly: factory class 5 + force class 3 (130 tf is not below 130) = 8: Proc.sglBuga(8, 1) 1.2 +
//   correction of class 3 0.6 = 1.8 d/10 anchors; 1.8 x 106,100 = 190,980; misc 3 % 5,729.4 -> 5,729;
//   196,709 / 10 -> 19,671; 0.18 d -> 0.2, x 1.409 -> 0.3
// Grouting: π/4 x 0.146² = 0.0167415 m2; sandy gravel x 8 x 1.5 = 0.2009 -> 0.201 m3, hard rock
//   x 17 x 1.1 = 0.3131 -> 0.313 m3; 0.4 d x 106,100 = 42,440 + cement paste (30) column 3 24,500
//   + misc 2 % of 66,940 = 1,338.8 -> 1,339: 68,279 a m3; 13,724.08 -> 13,724 and 21,371.33 -> 21,371;
//   days 0.0804 and 0.1252 -> 0.1 each, calendar 0.1 each
// Tensioning: Fix.sglBuga(3, 1) = 1.6 d/10; 131,680 + 3 % 3,950.4 -> 3,950 = 135,630 -> 13,563;
//   0.16 -> 0.2, 0.3
// Relocation: (1 + 1) / 1 x 3 / 40 = 0.15; 0.25 d: 26,525 + crane 17,500 + 1 % 440.25 -> 440 = 44,465;
//   6,669.75 -> 6,670; 0.0375 -> 0.0 days
// Scaffolding: 3 x 2.5 = 7.5 空m3; 3,241 + 350 + 162 = 3,753; 28,147.5 -> 28,148; 1/90 = 0.011 d,
//   0.0825 -> 0.1, 0.1409 -> 0.1
// Material, E5-1 (1, 1, 1): strand 27 m x 1,800 = 48,600; head 14,500; plate 9,800 (□250×45);
//   wedge 3,200; cap 2,600; spacers whole(8 / pitch 1) = 8 x 450 = 3,600; binders 16 x 120 = 1,920;
//   sheath 17.5 x 380 = 6,650; anti-corrosion 0.2 x 17.5 = 3.5 kg x 1,600 = 5,600;
//   factory processing 27 m x 900 = 24,300: 120,770
// Misc of the work 1 % of 72,072 + 286,025 + 19,671 + 13,724 + 21,371 + 13,563 + 6,670 + 28,148
//   + 120,770 = 582,014: 5,820.14 -> 5,820; step 587,834.
// Days: construction 0.5 + 1.9 + 0.2 + 0.1 + 0.1 + 0.2 + 0.0 + 0.1 = 3.1, calendar 0.7 + 2.7 + 0.3
//   + 0.1 + 0.1 + 0.3 + 0.0 + 0.1 = 4.3.
TEST(EstyAncLongAnchor, MinistryStandardInTf) {
  Case c = LongHardRockCase();
  Outcome r;
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = 40;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = 1.2;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
      {"削孔工(砂礫)", "φ146", 8, 9009, 72072, 0.5f, 0.7f},
      {"削孔工(硬岩)", "φ146", 17, 16825, 286025, 1.9f, 2.7f},
      {"アンカー加工・組立、挿入工", "200tf未満", 1, 19671, 19671, 0.2f, 0.3f},
      {"注入打設工(砂礫)", "φ146", 0.201f, 68279, 13724, 0.1f, 0.1f},
      {"注入打設工(硬岩)", "φ146", 0.313f, 68279, 21371, 0.1f, 0.1f},
      {"緊張・定着・頭部処理工", "200tf未満", 1, 13563, 13563, 0.2f, 0.3f},
      {"ボーリングマシン移設", "", 0.15f, 44465, 6670, 0, 0},
      {"足場工", "", 7.5f, 3753, 28148, 0.1f, 0.1f},
      {"材料費", "E5-1", 1, 120770, 120770, -1, -1},
      {"諸雑費", "", 1, kNL, 5820, -1, -1},
  }));
  EXPECT_EQ(items[2]->strBikou, "20m＜削孔長");
  EXPECT_EQ(items[6]->strBikou, "実施施工延長40.0m毎");
  EXPECT_EQ(items[7]->strBikou, "足場幅1.2m");
  const clsAmount& total = *items.back();
  EXPECT_EQ(total.lngKingaku, 587834);
  EXPECT_FLOAT_EQ(total.sglConstruct, 3.1f);
  EXPECT_FLOAT_EQ(total.sglCalendar, 4.3f);
  EXPECT_EQ(total.strBikou, "総アンカー長25.50m");
  EXPECT_EQ(r.e.StepKingaku(1), 587834);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.3f);
  EXPECT_EQ(r.e.TotalKingaku(), 587834);
  EXPECT_FLOAT_EQ(r.e.sglFreeTyo, 17.5f);

  // The breakdown lines that carry the hard-rock and factory choices.
  int seen = 0;
  for (const AmountPtr& l : r.lines) {
    if (l->strName == "      合　計" && l->strKikaku == "φ146,硬岩,二重管削孔") seen += l->lngKingaku == 168245;
    if (l->strName == "損耗材料費" && l->lngTanka == 1952) seen += l->lngKingaku == 19520;
    if (l->strName == "労務費" && l->strBikou == "工場組立加工") seen += l->lngKingaku == 190980;
    if (l->strName == "支圧板") seen += l->strKikaku == "□250×45";
    if (l->strName == "工場組立加工費") seen += l->lngKingaku == 24300;
  }
  EXPECT_EQ(seen, 5);

  // The summary after the one step repeats its lines: drilling and grouting
  // by soil class, assembly under its drilling-length class, the material
  // with its average price (\120,770 for the one anchor), the misc line
  // with the step's note and the total with the anchor length.
  struct Sum {
    const char* name;
    const char* kikaku;
    float qty;
    int32_t price, amount;
    const char* note;
    int16_t geo;
    float calendar;
  } want[] = {
      {"削孔工(砂礫)", "φ146", 8, 9009, 72072, "ロータリーパーカッション式", 6, 0.7f},
      {"削孔工(硬岩)", "φ146", 17, 16825, 286025, "ロータリーパーカッション式", 10, 2.7f},
      {"アンカー加工・組立、挿入工", "200tf未満", 1, 19671, 19671, "20m＜削孔長", 3, 0.3f},
      {"注入打設工(砂礫)", "φ146", 0.201f, 68279, 13724, "", 6, 0.1f},
      {"注入打設工(硬岩)", "φ146", 0.313f, 68279, 21371, "", 10, 0.1f},
      {"緊張・定着・頭部処理工", "200tf未満", 1, 13563, 13563, "", -1, 0.3f},
      {"ボーリングマシン移設", "", 0.15f, 44465, 6670, "実施施工延長40.0m毎", -1, 0},
      {"足場工", "", 7.5f, 3753, 28148, "足場幅1.2m", -1, 0.1f},
      {"材料費", "E5-1", 1, kNL, 120770, "平均単価(\\120,770)", -1, -1},
      {"諸雑費", "", 1, kNL, 5820, "全体の1%", -1, -1},
      {"      合　計", "", kNS, kNL, 587834, "総アンカー長25.50m", -1, 4.3f},
  };
  std::vector<AmountPtr> summary;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 0) summary.push_back(l);
  ASSERT_EQ(summary.size(), std::size(want));
  for (size_t i = 0; i < summary.size(); ++i) {
    const Sum& w = want[i];
    const clsAmount& l = *summary[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(l.strName, w.name);
    EXPECT_EQ(l.strKikaku, w.kikaku);
    EXPECT_FLOAT_EQ(l.sglSuryo, w.qty);
    EXPECT_EQ(l.lngTanka, w.price);
    EXPECT_EQ(l.lngKingaku, w.amount);
    EXPECT_EQ(l.strBikou, w.note);
    EXPECT_EQ(l.intGeoCode, w.geo);
    EXPECT_FLOAT_EQ(l.sglCalendar, w.calendar);
    EXPECT_EQ(l.intGeneralCode, static_cast<int16_t>(i + 1));
  }
}


// The same estimate in SI: element 1 of the design force, 1,274 kN, is the
// class below 1,300 kN. Factory assembly class 5 + 2 = 7: Proc.sglBuga(7, 1)
// 0.9 + 0.6 = 1.5 d/10; 159,150 + misc 3 % 4,774.5, to the even yen 4,774 =
// 163,924 -> 16,392; 0.15 d -> 0.2, 0.3. Tensioning Fix.sglBuga(2, 1) 1.3 d/10:
// 106,990 + 3,209.7 -> 3,210 = 110,200 -> 11,020; 0.13 -> 0.1, 0.1. The other
// items as in tf: misc 1 % of 576,192 = 5,761.92 -> 5,762; step 581,954 over
// 4.1 calendar days (construction 3.0).
TEST(EstyAncLongAnchor, MinistryStandardInKn) {
  Case c = LongHardRockCase();
  c.comm.bytSI = 1;
  Outcome r;
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = 40;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = 1.2;
  Estimate(r, c);
  AmountPtr assembly = Find(r, 1, "アンカー加工・組立、挿入工"), fix = Find(r, 1, "緊張・定着・頭部処理工"),
            misc = Find(r, 1, "諸雑費");
  ASSERT_TRUE(assembly && fix && misc);
  EXPECT_EQ(assembly->strKikaku, "1300kN未満");
  EXPECT_EQ(assembly->lngKingaku, 16392);
  EXPECT_FLOAT_EQ(assembly->sglCalendar, 0.3f);
  EXPECT_EQ(fix->strKikaku, "1300kN未満");
  EXPECT_EQ(fix->lngKingaku, 11020);
  EXPECT_FLOAT_EQ(fix->sglCalendar, 0.1f);
  EXPECT_EQ(misc->lngKingaku, 5762);
  EXPECT_EQ(r.e.StepKingaku(1), 581954);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.1f);
  EXPECT_FLOAT_EQ(Level1(r, 1).back()->sglConstruct, 3.0f);
}
}  // namespace

namespace {

// ---------------------------------------------------------------- NM standard

// Product 17 (CF12.5-1, 4 strands), one anchor, Td 75 tf, φ115 (class 2),
// drilled 35 m in hard rock (soil class 10), so double pipe; frame 0.3 m,
// anchorage 6 m, extra tendon 1.5 m: anchor 35.3 m, free 29.3 m, tendon
// 36.8 m; plate 200 x 40 mm.
//
// Force classes at 75 tf: three-class 3 and two-class 2 ("70tf超え"), jack class 3 (≤ 150 tf).
// Drilling: days per 10 m DigLen(10) 0.7 x Buga(2)(10) 1.0 x length factor (0.013 x 35 + 0.87 =
//   1.325) x double-pipe 1.15 = 1.066625 -> 1.067; labour x 109,800 = 117,156.6 -> 117,157;
//   machines 1-6 (18,500 + 12,000 + 3,000 + 9,000 + 15,000 + 2,500 = 60,000) 64,020;
//   wear: length class 3 (30 < 35 <= 40), coefficient Sonmo2(1)(10) 2.07 x sglCorr(3) 1.2 = 2.484
//   on the double-pipe rates of Sets(3), prices row (29, 2):
//   shank rod 0.06 -> 0.149 x 42,000 = 6,258; extension rod 0.02 -> 0.050 x 68,000 = 3,400; inner rod
//   0.050 x 95,000 = 4,750; drill pipe 0.03 -> 0.075 x 48,000 = 3,600; cleaning adapter 0.01 -> 0.025 x
//   21,000 = 525; ring bit 0.008 -> 0.020 x 8,500 = 170; inner bit 0.006 -> 0.015 x 7,800 =
//   117; tool 9 0.004 -> 0.010 x 9,000 (part 6) = 90: 18,910, 1,891 a m, line 18,910;
//   misc 5 % of 181,177 = 9,058.85 -> 9,059; 209,146 per 10 m, 20,914.6 -> 20,915 a m; 35 m 732,025.
// Relocation: 0.05 d: 5,305 + 925 + 1 % 62.3 -> 62 = 6,292.
// Factory assembly, parts 1-8: strand 4 x 36.8 = 147.2 m x 420 = 61,824; body 12,000; tip cap
//   1,500; sheath 29.3 + 1.5 - 0.6 = 30.2 m x 300 = 9,060; spacers int(30.8 - 0.04 - 0.4) = 30 x
//   400 = 12,000; packer 2,000; bands 2 x 100 = 200; processing 36.8 m x 600 = 22,080: 120,664.
// Site assembly: Proc.sglBuga(3, 17) 0.15 x 3.68 + 0.15 x 0.8 x 0.68 = 0.6336 -> 0.634 d;
//   labour 67,267.4 -> 67,267; assembly stand 0.634 x 5,000 = 3,170; parts 9-15: hoses 1,200 + 700,
//   rings int(5.7 + 1) = 6 x 350 = 2,100, grout cap 800, centralizers 6 x 250 = 1,500, fills
//   30.2 x (π/4 x 0.02² - 1e-4) = 0.00647 -> 0.006 m3 x 50,000 = 300 twice: 6,900;
//   misc 3 % of labour 2,018.01 -> 2,018; 79,355.
// Insertion: tendon class 2 (36.8 m), Ins.sglBuga(2, 3, 0) 0.15 x 3.68 = 0.552 d; 58,567.2 -> 58,567;
//   misc 1,757.01 -> 1,757; 60,324.
// Grouting: π/4 x 0.115² x 35 x 1.1 = 0.39989 -> 0.400 m3; 42,440 + machines 42,000 x 0.4 = 16,800
//   + cement paste 24,500 + misc 2 % 1,339 = 85,079; 34,031.6 -> 34,032.
// Tensioning: 0.12 d; 9,876; jack 1500 kN 9,500 + hydraulic pump 2,000 + scaffold 1,000 = 12,500:
//   1,500; parts 16-18 2,500 + 9,000 + 3,000 = 14,500; misc 296.28 -> 296; 26,172.
// Head treatment: 0.06 d; 4,938; part 21 1,800; misc 148.14 -> 148; 6,886.
// Misc of the work 1 % of 1,065,750 = 10,657.5, to the even yen 10,658; step 1,076,408.
TEST(EstyAncLongAnchor, NmStandardInTf) {
  Case c(1);
  c.comm.bytSI = 0;
  typCOND_ANC& a = c.anc[1];
  a.intNo = 17;
  a.intDigFAI = 115;
  a.sglFixL = 6;
  a.sglRestL = 1.5f;
  a.sglPlateL = 0.2f;
  a.sglPlateThick = 0.04f;
  a.usrDigL.sglLength.fill(kNS);
  a.usrDigL.sglLength[10] = 35;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {75, 735};
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
      {"削孔工(硬岩)", "φ115", 35, 20915, 732025, -1, -1},
      {"移設工", "", 1, 6292, 6292},
      {"テンドン工場組立・加工工", "CF12.5-1", 1, 120664, 120664},
      {"テンドン現場組立・加工工", "70tf超え", 1, 79355, 79355},
      {"テンドン挿入工", "70tf超え", 1, 60324, 60324},
      {"注入打設工(硬岩)", "φ115", 0.4f, 85079, 34032},
      {"緊張定着工", "70tf超え", 1, 26172, 26172},
      {"頭部処理工", "70tf超え", 1, 6886, 6886},
      {"諸雑費", "", 1, kNL, 10658},
  }));
  EXPECT_EQ(items[4]->strBikou, "テンドン長≧30m");
  EXPECT_EQ(items.back()->lngKingaku, 1076408);
  EXPECT_EQ(r.e.StepKingaku(1), 1076408);
  EXPECT_EQ(r.e.TotalKingaku(), 1076408);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), -1);

  int seen = 0;
  for (const AmountPtr& l : r.lines) {
    if (l->strName == "損耗材料費") seen += l->lngTanka == 1891;
    if (l->strName == "センターホールジャッキ") seen += l->strKikaku == "1500kN用" && l->lngTanka == 9500;
    if (l->strName == "労務費" && std::fabs(l->sglSuryo - 0.634f) < 1e-6f) seen += l->lngKingaku == 67267;
    if (l->strName == "リング") seen += l->sglSuryo == 6;
  }
  EXPECT_EQ(seen, 4);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- RSI standard

// The ministry case's anchor as product 77 (RSI5-1, anchor type 28): the same
// drilling, 8 m of sandy gravel and 17 m of hard rock with φ146 and a double
// pipe, one anchor in tf, anchorage 8 m, free length 17.5 m; injection type
// B through pipes of dt 65 mm, three injections, τR 1.6.
//
// Drilling and grouting take the same crews, rates, wear and grout as the
// ministry standard in the delivered file (Anc6.Dig, Anc6.Pour equal Anc1's):
//   9,009 and 16,825 a metre, 68,279 a m3 (figures above).
// Injection pipes: IP65 is pipe class 1, InjPipe.sglBuga(1) 0.6 x sglCorr(class 3 of 25 m) 1.2 =
//   0.72 d/10 pipes; crew 1, 1, 2 = 106,100: 76,392; misc 3 % 2,291.76 -> 2,292; 78,684 / 10 =
//   7,868.4 -> 7,868; 0.072 d: 0.1, calendar 0.1409 -> 0.1.
// Repeated injection: type B halves the step: 8 / 0.5 x 0.001 x 40 l (value 6 + 4 x τR class 1 +
//   diameter code 4 = 14 of product 77's common row) x 3 injections x 1 anchor = 1.92 m3;
//   day rate at 1 x 32 + 1 x 16 (anchorage 8 m) + (2 - 1) x 4 (free 17.5 m) + (4 - 1) = 55: 0.61 x 1;
//   labour 0.61 x 106,100 = 64,721; machines 2, 5, 3, 6, 9, 7, 8, 4 (4,000 + 6,000 + 8,000 + 1,500
//   + 12,000 + 500 + 3,000 + 9,000 = 44,000) 26,840; cement paste 24,500; consumables of product 79:
//   0.5 x 2,000 + 0.2 x 5,000 + 1 x 800 + 2 x 300 + 1,200 + 600 + 400 = 5,600; no misc: 121,661 a m3;
//   1.92 x 121,661 = 233,589.12 -> 233,589; 1.9 x 0.61 = 1.1712 -> 1.2 d, x 1.409 = 1.69 -> 1.7.
// Tendon assembly: 130 tf is class 3, Proc.sglBuga(3, 28) 2.4 + correction of drilling class 3 0.6
//   = 3.0 d/10; 318,300 + 3 % 9,549 = 327,849; 32,784.9 -> 32,785; 0.3 d: 0.3, 0.42 -> 0.4.
// Tensioning: Fix.sglBuga(3, 28) 1.6 d/10, crew 1, 1, 1: 131,680 + 3,950 = 135,630; 13,563; 0.2, 0.3.
// Material, RSI5-1 (77, 1, 1), type B: strand 27 m x 1,800 = 48,600; sheath 27 - 8 - 1.5 = 17.5 m
//   x 400 = 7,000; head 14,500; wedge 3,200; cap 2,600; spacers up(8 / 1.5) = 6 x 450 = 2,700;
//   plate 9,800 (□250×45); seal 1,000; filler 0.5 kg x 1,600 = 800; IP joints (B) up(8 - 2 x 4)
//   = 0; IP pipes (B) 4 - 1 = 3 x 5,500 = 16,500; tip cap (B) 1,600; free-length joints
//   up(17.5 - 2 x 9) = 0; free-length pipes 9 x 1,200 = 10,800 (Half2(17.5) = int(9.24) = 9): 119,100.
// Misc of the work 1 % of 800,097 = 8,000.97 -> 8,001; step 808,098 over 0.7 + 2.7 + 0.1 + 0.1 + 0.1
//   + 1.7 + 0.4 + 0.3 = 6.1 calendar days (construction 0.5 + 1.9 + 0.1 + 0.1 + 0.1 + 1.2 + 0.3 +
//   0.2 = 4.4).
//
// The same anchor as product 78 (RSI6-1, anchor type 29): its common row gives
// the consumables of repeated injection from values 3 to 6 (0.5, 0.2, 1, 2,
// as product 77's values 2 to 5) and the same 40 l a step, so repeated
// injection is again 121,661 a m3; the crews of type 29 equal type 28's.
// Its own material (type B):
//   strand 27 m x 1,800 = 48,600; head 14,500; plate 9,800; wedge 3,200; cap 2,600; spacers
//   int(8 / 1) = 8 x 450 = 3,600; binders 16 x 120 = 1,920; seal 1,000; tendon processing 6,000;
//   tip fitting 2,500; filler 0.5 x 1,600 = 800; IP joints (B) 0; IP pipes (B) 3 x 5,500 = 16,500;
//   tip cap (B) 1,600; free-length joints 0; free-length pipes 9 x 1,200 = 10,800: 123,420.
// Misc 1 % of 804,417 = 8,044.17 -> 8,044; step 812,461.
TEST(EstyAncLongAnchor, RsiStandardInTf) {
  struct Row {
    int16_t product;
    const char* grade;
    int32_t material, misc, step;
  } rows[] = {{77, "RSI5-1", 119100, 8001, 808098}, {78, "RSI6-1", 123420, 8044, 812461}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.product);
    Case c = LongHardRockCase();
    c.choice.bytAssembleType = 0;
    typCOND_ANC& a = c.anc[1];
    a.intNo = row.product;
    a.sglInjectionKei = 65;
    a.sglRSITauR = 1.6f;
    a.sglRSIMansL = 1500;
    Outcome r;
    r.e.InjectionType = 1;
    r.e.RepeatPourNum = 3;
    Estimate(r, c);
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
        {"削孔工(砂礫)", "φ146", 8, 9009, 72072, 0.5f, 0.7f},
        {"削孔工(硬岩)", "φ146", 17, 16825, 286025, 1.9f, 2.7f},
        {"注入打設工(砂礫)", "φ146", 0.201f, 68279, 13724, 0.1f, 0.1f},
        {"注入打設工(硬岩)", "φ146", 0.313f, 68279, 21371, 0.1f, 0.1f},
        {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "IP65(B)", 1, 7868, 7868, 0.1f, 0.1f},
        {"繰り返し注入工", "注入回数：3", 1.92f, 121661, 233589, 1.2f, 1.7f},
        {"鋼材組立加工・挿入工", "200tf未満", 1, 32785, 32785, 0.3f, 0.4f},
        {"緊張・定着・頭部処理工", "200tf未満", 1, 13563, 13563, 0.2f, 0.3f},
        {"材料費", row.grade, 1, row.material, row.material, -1, -1},
        {"諸雑費", "", 1, kNL, row.misc, -1, -1},
    }));
    EXPECT_EQ(items[6]->strBikou, "20m＜削孔長");
    const clsAmount& total = *items.back();
    EXPECT_EQ(total.lngKingaku, row.step);
    EXPECT_FLOAT_EQ(total.sglConstruct, 4.4f);
    EXPECT_FLOAT_EQ(total.sglCalendar, 6.1f);
    EXPECT_EQ(r.e.StepKingaku(1), row.step);
    EXPECT_FLOAT_EQ(r.e.StepDay(1), 6.1f);
    EXPECT_EQ(items[4]->strBikou, "20m＜削孔長");
    EXPECT_EQ(items[4]->intGeoCode, 3);
    EXPECT_EQ(items[5]->strBikou, "10m＜自由長≦20m");
    EXPECT_EQ(items[5]->intGeoCode, 2);
    EXPECT_EQ(r.e.Base().EstyKind, 6);
    // The drilling breakdown is that of the double pipe here too; the type-B
    // parts that come to nothing still show with quantity 0.
    int seen = 0;
    for (const AmountPtr& l : r.lines) {
      if (l->strName == "      合　計" && l->strKikaku == "φ146,硬岩,二重管削孔") seen += l->lngKingaku == 168245;
      if (l->strName == "IP継手(B)" || l->strName == "自由長部継手") seen += l->sglSuryo == 0 && l->lngKingaku == 0;
      if (l->strName == "IP継手(A)" || l->strName == "インジェクションパイプ(A)") seen += 10;
      if (l->strName == "インジェクションパイプ(B)") seen += l->sglSuryo == 3;
    }
    EXPECT_EQ(seen, 4);
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- SSL standard

// The ministry case's anchor as product 5 (SSL-CE, no packer): same drilling,
// one anchor in tf (130 tf), site assembly.
//
// Drilling days per 10 m Dig.Buga(4, double, 0) x sglZappiVal 1.0, rounded to 0.01:
//   sandy gravel 0.58: as the ministry's, 9,009 a metre, 72,072;
//   hard rock 1.104 -> 1.10: labour 120,780, boring machine 20,350, wear 19,520 (1,952 a m),
//   misc 5 % of 141,130 = 7,056.5, to the even yen 7,056; 167,706 / 10 = 16,770.6 -> 16,771;
//   17 m 285,107; 0.110 d/m: 1.87 -> 1.9, 2.68 -> 2.7.
// Insertion: 0.6 d/10 anchors x 106,100 = 63,660, no misc; 6,366; 0.06 d: 0.1, 0.1.
// Grouting without packer: π x 0.073² x 25 m x F0 1.2 = 0.50225 -> 0.502 m3; 0.4 d x 106,100
//   = 42,440 + cement paste 24,500 + 2 % 1,339 = 68,279; 34,276.06 -> 34,276; 0.2008 -> 0.2,
//   0.28 -> 0.3.
// Tensioning: 130 tf is the class below 200 tf, Fix.sglBuga(3) 1.6 d/10: 131,680 + 3 % 3,950 =
//   135,630; 13,563; 0.16 -> 0.2, 0.3.
// Anchor steel, SSL5-1 (load body S(1) 3 m, S(2) 0.5 m, no extension, no packer, no secondary hose,
//   the slip stop counted): load body 45,000 ("耐荷体=3.5m"); strand 25.5 - 3.5 = 22 m x 1,500 =
//   33,000; end wire 800; standard head 9,500; cap 2,800; seal 1,200; oil 0.1 x 1,000 = 100;
//   anti-corrosion 1.1 x 1,600 = 1,760; plate 250² x 45 / 10⁶ x 7.85 = 22.078 kg x 250 = 5,519.5
//   -> 5,520 (□250×t45); slip stop 1,500: 101,180.
// Misc of the work 1 % of 512,564 = 5,125.64 -> 5,126; step 517,690 over 0.7 + 2.7 + 0.1 + 0.3 +
//   0.3 = 4.1 calendar days (construction 0.5 + 1.9 + 0.1 + 0.2 + 0.2 = 2.9).
//
// The same anchor as product 89 (QSA, SSL5-1, no packer, no slip stop): the
// work items of product 5 (drilling 357,179, insertion 6,366, grout 34,276,
// tensioning 13,563) and its own steel:
//   strand 27 m x 1,500 = 40,500; grip 3,500, load body 38,000, oil cap 2,800, adapter 4,500,
//   anchor grip 9,800; plate 22.078 kg x 250 = 5,520; anti-corrosion 0.7 (grade 1) x 1,600 =
//   1,120; seal 0.2 x 3,000 = 600; factory assembly 27 m x 600 = 16,200: 122,540.
// Misc 1 % of 533,924 = 5,339.24 -> 5,339; step 539,263.
struct SslCaseWant {
  int16_t product;
  int32_t steel, misc, step;
  // Parts that show the product: name, grade or note, amount.
  std::vector<std::tuple<const char*, const char*, int32_t>> parts;
  std::vector<const char*> unused;
};

TEST(EstyAncLongAnchor, SslStandardInTf) {
  const SslCaseWant rows[] = {
      {5, 101180, 5126, 517690, {{"支圧板", "□250×t45", 5520}, {"耐荷体", "耐荷体=3.5m", 45000}}, {"パッカー"}},
      {89, 122540, 5339, 539263,
       {{"アンカープレート", "比重=7.85", 5520}, {"防錆材(オイルキャップ内＋ボトムカバー内)", "", 1120}},
       {"パッカー", "ズレ止め加工"}},
  };
  for (const SslCaseWant& w : rows) {
    SCOPED_TRACE(w.product);
    Case c = LongHardRockCase();
    c.choice.bytAssembleType = 0;
    c.anc[1].intNo = w.product;
    Outcome r;
    Estimate(r, c);
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
        {"削孔(砂礫)", "φ146", 8, 9009, 72072, 0.5f, 0.7f},
        {"削孔(硬岩)", "φ146", 17, 16771, 285107, 1.9f, 2.7f},
        {"挿入工", "", 1, 6366, 6366, 0.1f, 0.1f},
        {"注入打設工", "φ146", 0.502f, 68279, 34276, 0.2f, 0.3f},
        {"緊張・定着・頭部処理", "200tf未満", 1, 13563, 13563, 0.2f, 0.3f},
        {"アンカー鋼材", "SSL5-1", 1, w.steel, w.steel, -1, -1},
        {"諸雑費", "", 1, kNL, w.misc, -1, -1},
    }));
    const clsAmount& total = *items.back();
    EXPECT_EQ(total.lngKingaku, w.step);
    EXPECT_FLOAT_EQ(total.sglConstruct, 2.9f);
    EXPECT_FLOAT_EQ(total.sglCalendar, 4.1f);
    EXPECT_EQ(r.e.StepKingaku(1), w.step);
    EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.1f);
    EXPECT_EQ(r.e.Base().EstyKind, 5);
    bool misc = false, machine = false;
    for (const AmountPtr& l : r.lines) {
      misc |= l->strName == "諸雑費" && l->lngKingaku == 7056 && l->strBikou == "労務費+機械運転費・損料の5%";
      machine |= l->strName == "ボーリングマシン運転" && std::fabs(l->sglSuryo - 1.1f) < 1e-6f && l->lngKingaku == 20350;
      for (const char* name : w.unused) EXPECT_NE(l->strName, name);
    }
    EXPECT_TRUE(misc);
    EXPECT_TRUE(machine);
    for (const auto& [name, text, amount] : w.parts) {
      SCOPED_TRACE(name);
      bool found = false;
      for (const AmountPtr& l : r.lines)
        found |= l->strName == name && l->lngKingaku == amount && (!*text || l->strKikaku == text || l->strBikou == text);
      EXPECT_TRUE(found);
    }
  }
}

}  // namespace

namespace {

// The anchor count of a step is rounded half up to 0.01 after the binary
// noise of the Single is cleaned: 1.005 (held as 1.00499999...) is 1.01.
// The tensioning line carries the count as its quantity; its amount is the
// count times the 13,563 of the ministry case.
TEST(EstyAncLongAnchor, AnchorCountToTheHundredth) {
  struct Row {
    float given, count;
    int32_t amount;
  } rows[] = {{1.005f, 1.01f, 13699}, {0.994f, 0.99f, 13427}, {1, 1, 13563}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    Case c = LongHardRockCase();
    c.anc[1].usrComm.sglAncNum = row.given;
    Outcome r;
    Estimate(r, c);
    AmountPtr fix = Find(r, 1, "緊張・定着・頭部処理工");
    ASSERT_TRUE(fix);
    EXPECT_FLOAT_EQ(fix->sglSuryo, row.count);
    EXPECT_EQ(fix->lngKingaku, row.amount);  // 1.01 x 13,563 = 13,698.63; 0.99 x 13,563 = 13,427.37
  }
}

}  // namespace

namespace {

// The largest estimate the step counter holds: 255 steps, each the small
// ministry case (749,833 yen, worked by hand in EstyAncTest: 5
// anchors drilled 4 m in sand and 6 m in gravel). Every step is numbered and
// priced alike, the total is 255 x 749,833 = 191,207,415, and the summary
// sums the steps: sand drilling 255 x 20 m = 5,100 m and 255 x 92,520 =
// 23,592,600 yen; material 1,275 anchors, 73,452,750 yen, average 57,610;
// anchor length 255 x 51.5 = 13,132.5 m.
TEST(EstyAncLongAnchor, TheLargestStepCount) {
  Case c(255);
  Outcome r;
  Estimate(r, c);
  for (int s : {1, 128, 255}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(r.e.StepKingaku(s), 749833);
    EXPECT_FLOAT_EQ(r.e.StepDay(s), 5.1f);
  }
  EXPECT_EQ(r.e.TotalKingaku(), 191207415);
  EXPECT_EQ(r.e.Base().GetAmtCol()->StepNum(), 255);
  AmountPtr sand, material, total;
  for (const AmountPtr& l : r.lines) {
    if (l->intStepCode != 0) continue;
    if (l->strName == "削孔工(砂質土)") sand = l;
    if (l->strName == "材料費") material = l;
    if (l->strName == "      合　計") total = l;
  }
  ASSERT_TRUE(sand && material && total);
  EXPECT_FLOAT_EQ(sand->sglSuryo, 5100);
  EXPECT_EQ(sand->lngKingaku, 23592600);
  EXPECT_FLOAT_EQ(material->sglSuryo, 1275);
  EXPECT_EQ(material->lngKingaku, 73452750);
  EXPECT_EQ(material->strBikou, "平均単価(\\57,610)");
  EXPECT_EQ(total->lngKingaku, 191207415);
  EXPECT_EQ(total->strBikou, "総アンカー長13132.50m");
  EXPECT_EQ(total->intItemNum, 255);
}

}  // namespace

namespace {

// The quantity list of the long anchor with a pedestal and factory assembly,
// and behind it the same product in a step that is not worked, drilled 10 m
// in sand without a diameter (anchor 10.5 m, free 2.5 m, tendon 12 m). Every
// record gets its group; the list keeps the diameter and pipe of the last.
// The list shows the plate text even with a pedestal, and the pedestal parts.
TEST(EstyAncLongAnchor, QuantityListWithAPedestal) {
  Case c = LongHardRockCase();
  c.choice.IsDaiza = 1;
  c.comm.intStepNumAnc = 2;
  c.anc.push_back(c.anc[1]);
  typCOND_ANC& b = c.anc[2];
  b.usrComm.bytIsWork = 0;
  b.intDigFAI = 0;
  b.usrDigL.sglLength.fill(kNS);
  b.usrDigL.sglLength[3] = 10;
  clsEstyAnc e;
  e.SetCond(c.choice, c.comm, c.anc, 0);
  e.Base().SetData({&Data().price, &Data().buga, false});
  clsSuuryouList list;
  e.MakeListAncSuuryou(c.anc, list);
  ASSERT_EQ(list.Count(), 2);
  const float want[2][12] = {{27, 1, 1, 1, 1, 8, 16, 17.5f, 3.5f, 27, 1, 1}, {12, 1, 1, 1, 1, 8, 16, 2.5f, 0.5f, 12, 1, 1}};
  for (int g = 1; g <= 2; ++g) {
    const clsSuuryouCollect& group = *list.Item(g);
    ASSERT_EQ(group.Count(), 12);
    for (int i = 1; i <= 12; ++i) {
      SCOPED_TRACE(testing::Message() << "group " << g << " part " << i);
      EXPECT_FLOAT_EQ(group.Item(i)->Suryou, want[g - 1][i - 1]);
    }
    EXPECT_EQ(group.Item(3)->Kikaku, "□250×45");
  }
  EXPECT_EQ(list.Item(1)->Item(11)->Koumoku, "角度調整台座");
  EXPECT_EQ(list.Fai, -1);
  EXPECT_EQ(list.SakukouType, 0);
}

}  // namespace

namespace {

// A step of no anchors costs nothing under every standard: each work item
// has quantity 0 and amount 0 (its unit price stays that of one unit), the
// misc cost of the work is 1 % of 0, and the step and the estimate are 0,
// not "not set".
TEST(EstyAncLongAnchor, NoAnchorsCostNothing) {
  for (int16_t product : {1, 17, 5, 77}) {
    SCOPED_TRACE(product);
    Case c = LongHardRockCase();
    c.anc[1].intNo = product;
    c.anc[1].usrComm.sglAncNum = 0;
    Outcome r;
    r.e.InjectionType = 1;
    r.e.RepeatPourNum = 3;
    Estimate(r, c);
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_GE(items.size(), 6u);
    for (const AmountPtr& l : items) {
      SCOPED_TRACE(l->strName);
      EXPECT_EQ(l->lngKingaku, 0);
      if (l->strName != "諸雑費" && l->strName != "      合　計") {
        EXPECT_FLOAT_EQ(l->sglSuryo, 0);
        EXPECT_GT(l->lngTanka, 0);
      }
    }
    EXPECT_EQ(r.e.StepKingaku(1), 0);
    EXPECT_EQ(r.e.TotalKingaku(), 0);
  }
}

}  // namespace

namespace {

// The long anchor as product 70 (SSL-M, SSL5-1: bit class 2, enlarging crew 1,
// 1.2 m enlarged to φ146, expanded diameter), closure 1.5 m, bearing 1.0 m,
// anchorage soil hard rock; no secondary hose, the slip stop counted.
//
// Drilling as product 5: 72,072 and 285,107.
// Bit change: 25 m drilled, int(25 / 1.5) = 16 and 1 m more: 17 changes, 3 x 17 + 20 = 71 minutes,
//   71 / 372 = 0.19 d; crew Kakukou.Hensei(1) 1, 2, 1 = 109,800: 20,862; boring machine 3,515;
//   misc 5 % of 24,377 = 1,218.85 -> 1,219; 25,596 an anchor; 0.2 d, 0.3.
// Enlarging, hard rock: Kakukou.Buga(2, M type) 1.36 d/10 m; labour 149,328; machine 25,160;
//   consumables Kakukou.Sonmo(tool, M type) of the double-pipe tools at the φ146 wear prices:
//   0.216 x 52,500 = 11,340; 0.072 x 85,000 = 6,120; 0.072 x 118,750 = 8,550; 0.108 x 60,000
//   = 6,480; 0.036 x 26,250 = 945; 0.029 x 10,620 = 307.98 -> 308; 0.022 x 9,750 = 214.5 -> 215;
//   the spare part 0 x 0 = 0: 33,958, 3,396 a m, line 33,960; misc 5 % of 174,488 = 8,724.4 -> 8,724;
//   217,172 / 10 -> 21,717 a m; 1.2 m: 26,060.4 -> 26,060; 0.136 d/m: 0.2, 0.3.
// Insertion as product 5: 6,366.
// Expanded diameter: Kakukei.sglBuga(1) 0.5 d/10; crew 1, 1, 2: 53,050; expander 7,000 + hydraulic
//   unit 4,000 = 11,000 a day: 5,500; no misc: 58,550 / 10 = 5,855; 0.05 -> 0.1, 0.1.
// Grouting without hose: A = π x 0.073² = 0.0167415; A x 1 x 1.2 + A x 1.5 x F1 1.5 + enlarged
//   π x 0.073² x 1.2 x 1.2 = 0.0200899 + 0.0376685 + 0.0241078 = 0.08187 -> 0.082 m3; 68,279:
//   5,598.9 -> 5,599; 0.0328 -> 0.0 d.
// Tensioning as product 5: 13,563.
// Anchor steel: closure member of 1.5 m 26,000; strand 25.5 - 1.5 - 1.0 = 23 m x 1,500 = 34,500; end wire
//   800; head 9,500; cap 2,800; seal 1,200; oil 0.1 x 1,000 = 100; anti-corrosion 1.1 x 1,600 =
//   1,760; plate 22.078 kg x 250 = 5,520; slip stop 1,500: 83,680.
// Misc of the work 1 % of 523,898 = 5,238.98 -> 5,239; step 529,137 over 0.7 + 2.7 + 0.3 + 0.3 +
//   0.1 + 0.1 + 0.0 + 0.3 = 4.5 calendar days (construction 3.2).
//
// The long anchor as product 71 (SSL-P, SSL6-1: bit class 5, enlarging crew 4,
// 1.0 m enlarged to φ400 by the P method, no expanded diameter), closure
// 2.0 m, bearing 1.0 m, anchorage in soft rock (soil class 8).
//
// Drilling, bit change (crew 4 is 1, 2, 1 as crew 1), insertion and tensioning as product 70.
// Enlarging, soft rock: Kakukou.Buga(5, P type) 0.8 d/10 m; labour 87,840; machine 14,800;
//   consumables: 0.12 x 52,500 = 6,300; 0.04 x 85,000 = 3,400; 0.04 x 118,750 = 4,750; 0.06 x
//   60,000 = 3,600; 0.02 x 26,250 = 525; 0.016 x 10,620 = 169.92 -> 170; 0.012 x 9,750 = 117;
//   the spare part 0 x 0 = 0: 18,862, 1,886 a m, line 18,860; misc 5 % of 102,640 = 5,132; 126,632 / 10 ->
//   12,663 a m; 1.0 m: 12,663; 0.08 -> 0.1 d, 0.1.
// Grouting without hose: A x h 2.0 x F1 1.5 + π x 0.2² x 1.0 x 1.5 = 0.0502246 + 0.1884956 =
//   0.23872 -> 0.239 m3; 16,318.7 -> 16,319; 0.0956 -> 0.1, 0.1.
// Anchor steel: closure member of 2.0 m 44,800; strand 25.5 - 2 - 1 = 22.5 m x 2,100 = 47,250; end wire
//   1,120; head 13,300, wedge 2,520, cap 3,920; oil 0.1 x 1,400 = 140; anti-corrosion 1.1 x 2,240 =
//   2,464; plate 22.078 kg x 350 = 7,727.3 -> 7,727; slip stop 2,100: 125,341.
// Misc of the work 1 % of 557,027 = 5,570.27 -> 5,570; step 562,597 over 4.3 calendar days
//   (construction 3.1).
struct EnlargingCase {
  int16_t product, stdd1, soil;
  float closure;
  std::vector<ItemWant> items;
  const char* groutNote;
  int32_t step;
  float construct, calendar;
  // Breakdown lines that show the product: name, grade or note, amount.
  std::vector<std::tuple<const char*, const char*, int32_t>> lines;
};

TEST(EstyAncLongAnchor, SslEnlargingProductsInTf) {
  const EnlargingCase cases[] = {
      {70, 1, 10, 1.5f,
       {{"削孔(砂礫)", "φ146", 8, 9009, 72072, 0.5f, 0.7f},
        {"削孔(硬岩)", "φ146", 17, 16771, 285107, 1.9f, 2.7f},
        {"ビット交換", "", 1, 25596, 25596, 0.2f, 0.3f},
        {"拡孔工(硬岩)", "拡孔長=1.2m", 1.2f, 21717, 26060, 0.2f, 0.3f},
        {"挿入工", "", 1, 6366, 6366, 0.1f, 0.1f},
        {"拡径工", "", 1, 5855, 5855, 0.1f, 0.1f},
        {"注入打設工", "φ146", 0.082f, 68279, 5599, 0, 0},
        {"緊張・定着・頭部処理", "200tf未満", 1, 13563, 13563, 0.2f, 0.3f},
        {"アンカー鋼材", "SSL5-1", 1, 83680, 83680, -1, -1},
        {"諸雑費", "", 1, kNL, 5239, -1, -1}},
       "拡孔径=φ146", 529137, 3.2f, 4.5f,
       {{"      合　計", "削孔長=25.000m", 25596},
        {"損耗材料費", "", 33960},
        {"拡径工運転", "", 5500},
        {"閉塞部材(1.5m)", "芯抜き閉塞長=1.5m", 26000}}},
      {71, 2, 8, 2.0f,
       {{"削孔(砂礫)", "φ146", 8, 9009, 72072, 0.5f, 0.7f},
        {"削孔(硬岩)", "φ146", 17, 16771, 285107, 1.9f, 2.7f},
        {"ビット交換", "", 1, 25596, 25596, 0.2f, 0.3f},
        {"拡孔工(軟岩)", "拡孔長=1.0m (風化が進んだ軟岩)", 1, 12663, 12663, 0.1f, 0.1f},
        {"挿入工", "", 1, 6366, 6366, 0.1f, 0.1f},
        {"注入打設工", "φ146", 0.239f, 68279, 16319, 0.1f, 0.1f},
        {"緊張・定着・頭部処理", "200tf未満", 1, 13563, 13563, 0.2f, 0.3f},
        {"アンカー鋼材", "SSL6-1", 1, 125341, 125341, -1, -1},
        {"諸雑費", "", 1, kNL, 5570, -1, -1}},
       "拡孔径=φ400", 562597, 3.1f, 4.3f,
       {{"損耗材料費", "", 18860}, {"閉塞部材(2.0m)", "芯抜き閉塞長=2.0m", 44800}, {"支圧板", "□250×t45", 7727}}},
  };
  for (const EnlargingCase& w : cases) {
    SCOPED_TRACE(w.product);
    Case c = LongHardRockCase();
    c.choice.bytAssembleType = 0;
    typCOND_ANC& a = c.anc[1];
    a.intNo = w.product;
    a.intStdd1 = w.stdd1;
    a.intAncTaiGeo = w.soil;
    a.sglHeisoku = w.closure;
    a.sglSSLShiatu = 1.0f;
    Outcome r;
    Estimate(r, c);
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectItems(items, w.items));
    EXPECT_EQ(Find(r, 1, "注入打設工")->strBikou, w.groutNote);
    const clsAmount& total = *items.back();
    EXPECT_EQ(total.lngKingaku, w.step);
    EXPECT_FLOAT_EQ(total.sglConstruct, w.construct);
    EXPECT_FLOAT_EQ(total.sglCalendar, w.calendar);
    EXPECT_EQ(r.e.StepKingaku(1), w.step);
    EXPECT_FLOAT_EQ(r.e.StepDay(1), w.calendar);
    for (const auto& [name, text, amount] : w.lines) {
      SCOPED_TRACE(name);
      bool found = false;
      for (const AmountPtr& l : r.lines)
        found |= l->intStepCode == 1 && l->strName == name && l->lngKingaku == amount &&
                 (!*text || l->strKikaku == text || l->strBikou == text);
      EXPECT_TRUE(found);
    }
    // The spare part of the enlarging consumables wears nothing: its line
    // shows no quantity of a part that is not there.
    int spares = 0;
    for (const AmountPtr& l : r.lines)
      if (l->intStepCode == 1 && l->strName == "予備") {
        ++spares;
        EXPECT_EQ(l->sglSuryo, 0);
        EXPECT_EQ(l->lngKingaku, 0);
      }
    EXPECT_EQ(spares, 1);
    // A closure member of another length gives no line.
    bool otherClosure = false;
    for (const AmountPtr& l : r.lines)
      otherClosure |= l->strName == (w.product == 70 ? "閉塞部材(1.0m)" : "閉塞部材(1.5m)");
    EXPECT_FALSE(otherClosure);
  }
}

}  // namespace

namespace {

// The delivered file gives the M and P methods the same enlarging rows, so
// this fixture parts them: the P rows of bit class 5 in soft rock take 0.9 d
// per 10 m and 0.2 enlarging bits. Product 71 (P) reads them:
//   labour 0.9 x 109,800 = 98,820; machine 16,650; bits 0.2 x 52,500 = 10,500 and the other
//   consumables as above 12,562: 23,062, 2,306 a m, line 23,060; misc 5 % of 115,470 = 5,773.5,
//   to the even yen 5,774; 144,304 / 10 -> 14,430 a m.
// Product 70 (M) keeps its rows: 21,717 a m in hard rock as above.
TEST(EstyAncLongAnchor, EnlargingReadsTheRowsOfItsMethod) {
  typBUGA_DATA buga = Data().buga;
  typBUGA_KAKUKOU& k = buga.Anc5.Kakukou;
  ASSERT_GT(k.Buga.size(), 5u);
  k.Buga[5][1].Lists[0].sglVal[8] = 0.9f;
  k.Sonmo.Vals[0][1].sglVal[8] = 0.2f;
  struct Row {
    int16_t product, stdd1, soil;
    const char* name;
    int32_t perM;
  } rows[] = {{71, 2, 8, "拡孔工(軟岩)", 14430}, {70, 1, 10, "拡孔工(硬岩)", 21717}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.product);
    Case c = LongHardRockCase();
    typCOND_ANC& a = c.anc[1];
    a.intNo = row.product;
    a.intStdd1 = row.stdd1;
    a.intAncTaiGeo = row.soil;
    a.sglHeisoku = 1.5f;
    a.sglSSLShiatu = 1.0f;
    Outcome r;
    Estimate(r, c, &buga);
    AmountPtr enlarge = Find(r, 1, row.name);
    ASSERT_TRUE(enlarge);
    EXPECT_EQ(enlarge->lngTanka, row.perM);
  }
}

}  // namespace
