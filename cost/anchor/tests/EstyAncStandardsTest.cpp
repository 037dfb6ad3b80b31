// The anchor-work estimate under the labour-rate standards of the anchor
// methods (NM, SSL/QSA and RSI), on the delivered Bugakari.b180 and
// Tanka.t180. Every expected figure is worked by hand in the comments from
// the delivered rows, which are quoted.
#include <gtest/gtest.h>

#include <regex>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cost/anchor/basSorvant.h"
#include "cost/anchor/tests/CostCase.h"
#include "cost/files/PriceFile.h"

namespace {

using namespace costcase;

// ---------------------------------------------------------------- NM standard

// The small NM case: product 17 (NMグラウンドアンカー, grade (1, 1), priced
// as "CF12.5-1", with a tendon of 4 strands), five anchors, 300 kN, φ135 (class 3), drilled 10 m in sand (soil
// class 3), frame 0.3 m, anchorage 4 m, extra tendon 1 m, plate 200 x 40 mm,
// single pipe, no pedestal. Anchor length 10.3 m, free length 6.3 m, tendon
// 11.3 m (class 1, "テンドン長＜30m"); 300 kN: three-class force class 1
// ("400kN以下"), two-class 1 ("700kN以下"), jack class 1.
Case NmCase() {
  Case c(1);
  typCOND_ANC& a = c.anc[1];
  a.intNo = 17;
  a.sglPlateThick = 0.04f;
  a.sglPlateL = 0.2f;
  a.usrDigL.sglLength[3] = 10;
  a.usrDigL.sglLength[5] = kNS;
  return c;
}

// Wages (row 28): 世話役 31,000, 特殊作業員 27,500, 普通作業員 23,800.
// Crews: drilling Dig.Hensei(3) = 1, 2, 1: 109,800 a day; relocation,
//   assembly, insertion and grouting 1, 1, 2: 106,100; tensioning and head 1, 1, 1: 82,300.
// Drilling, sand: days = DigLen(3) 0.25 x Buga(3)(3) 1.1 x length factor
//   (10 m: 0.013 x 10 + 0.87 = 1.0) x pipe 1.0 x 1.0 x 1.0 = 0.275 d/10 m.
//   labour 0.275 x 109,800 = 30,195; machines 1-6 a day: boring machine 18,500 + generator 45 kVA
//   12,000 + pump 3,000 + compressor 9,000 + crane 15,000 + drilling scaffold 2,500 = 60,000:
//   0.275 x 60,000 = 16,500; wear coefficient Sonmo2(0)(3) 0.7 x sglCorr(1) 1.0 = 0.7 on the
//   rates per 10 m (shank rod 0.06, driving adapter 0.04, drill pipe 0.03, swivel 0.05, ring bit 0.008):
//   0.042 x 48,300 = 2,029; 0.028 x 41,400 = 1,159; 0.021 x 55,200 = 1,159; 0.035 x 10,350 = 362;
//   0.006 x 9,780 = 59; 4,768 per 10 m, 477 per m, class line 4,770;
//   misc 5 % of labour + machine 46,695 = 2,334.75 -> 2,335; per 10 m 53,800, per m 5,380;
//   50 m: 269,000.
// Relocation: 0.05 d; labour 5,305; boring machine 925; misc 1 % of 6,230 = 62; 6,292 each; 31,460.
// Factory assembly (parts 1-8 of grade (1, 1)): strand 4 x 11.3 = 45.2 m x 420 = 18,984; anchor body 12,000;
//   tip cap 1,500; sheath 6.3 + 1 - 0.6 = 6.7 m x 300 = 2,010; spacers int((7.3 - 0.04 - 0.4) / 1)
//   = 6 x 400 = 2,400; packer 2,000; binders 2 x 100 = 200; processing 11.3 m x 600 = 6,780;
//   45,874 per anchor, no misc; 229,370.
// Site assembly: Proc.sglBuga(1, type 17) 0.10 x 11.3 / 10 = 0.113 d; labour 11,989.3 -> 11,989;
//   assembly stand 0.113 x 5,000 = 565; parts 9-15: hoses 1,200 + 700, rings int(3.7 + 1) = 4 x 350
//   = 1,400, grout cap 800, centralizers 4 x 250 = 1,000, fills 0.001 m3 x 50,000 twice (6.7 m x
//   (π/4 x 0.02² - 1e-4) = 0.00143 -> 0.001): 5,200; misc 3 % of labour 359.67 -> 360; 18,114; 90,570.
// Insertion: Ins.sglBuga(1, 1, 0) 0.08 x 1.13 = 0.0904 -> 0.09 d; labour 9,549; misc 286.47 -> 286;
//   9,835; 49,175.
// Grouting, sand: π/4 x 0.135² x 50 m x 1.2 = 0.85883 -> 0.859 m3; 0.4 d/m3: labour 42,440;
//   machines 8, 9, 3, 4, 5, 10 (mixer 4,000, generator 25 kVA 8,000, pump 3,000, compressor 9,000,
//   crane 15,000, hoses 3,000 = 42,000): 16,800; cement paste 24,500; misc 2 % of labour + material
//   66,940 = 1,338.8 -> 1,339; 85,079 per m3; 0.859 x 85,079 = 73,082.86 -> 73,083.
// Tensioning: 0.08 d; labour 6,584; jack 400 kN 6,000 + hydraulic pump 2,000 + scaffold 1,000:
//   720; parts 16-18: head cap 2,500, plate 9,000, wedge 3,000 = 14,500; misc 197.52 -> 198;
//   22,002; 110,010.
// Head treatment: 0.05 d; labour 4,115; part 21 1,800; misc 123.45 -> 123; 6,038; 30,190.
// Misc of the work 1 % of 882,858 = 8,828.58 -> 8,829; step 891,687. No days under this standard.
TEST(EstyAncStandard3, SmallCaseMatchesTheHandCalculation) {
  Case c = NmCase();
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ExpectItems(items, {
                         {"削孔工(砂質土)", "φ135", 50, 5380, 269000},
                         {"移設工", "", 5, 6292, 31460},
                         {"テンドン工場組立・加工工", "CF12.5-1", 5, 45874, 229370},
                         {"テンドン現場組立・加工工", "400kN以下", 5, 18114, 90570},
                         {"テンドン挿入工", "400kN以下", 5, 9835, 49175},
                         {"注入打設工(砂質土)", "φ135", 0.859f, 85079, 73083},
                         {"緊張定着工", "400kN以下", 5, 22002, 110010},
                         {"頭部処理工", "700kN以下", 5, 6038, 30190},
                         {"諸雑費", "", 1, kNL, 8829},
                     });
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[4]->strBikou, "テンドン長＜30m");
  for (size_t i = 0; i + 2 < items.size(); ++i) EXPECT_FLOAT_EQ(items[i]->sglConstruct, -1) << items[i]->strName;
  EXPECT_EQ(items.back()->lngKingaku, 891687);
  EXPECT_EQ(r.e.StepKingaku(1), 891687);
  EXPECT_EQ(r.e.TotalKingaku(), 891687);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), -1);

  // The tensioning parts show the plate, the jack line its force class.
  AmountPtr plate, jack;
  for (const AmountPtr& l : r.lines) {
    if (l->strName == "支圧板") plate = l;
    if (l->strName == "センターホールジャッキ") jack = l;
  }
  ASSERT_TRUE(plate && jack);
  EXPECT_EQ(plate->strKikaku, "□200×40");
  EXPECT_EQ(jack->strKikaku, "400kN用");
  EXPECT_EQ(jack->lngTanka, 6000);
}

// Force classes and their texts in both unit systems, read from the lines
// of site assembly (three classes), head treatment (two) and the jack (five).
TEST(EstyAncStandard3, ForceClasses) {
  struct Row {
    uint8_t si;
    float td;
    const char *three, *two, *jack;
  } rows[] = {
      {1, 400, "400kN以下", "700kN以下", "400kN用"},     {1, 400.1f, "700kN以下", "700kN以下", "700kN用"},
      {1, 700.1f, "700kN超え", "700kN超え", "1500kN用"}, {1, 1500.1f, "700kN超え", "700kN超え", "2500kN用"},
      {1, 2500.1f, "700kN超え", "700kN超え", "3500kN用"}, {0, 40, "40tf以下", "70tf以下", "400kN用"},
      {0, 70.1f, "70tf超え", "70tf超え", "1500kN用"},     {1, 0, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "SI " << int(row.si) << " Td " << row.td);
    Case c = NmCase();
    c.comm.bytSI = row.si;
    c.anc[1].usrComm.sglTd = {row.td, row.td};
    Outcome r;
    Estimate(r, c);
    AmountPtr site = Find(r, 1, "テンドン現場組立・加工工"), head = Find(r, 1, "頭部処理工"), jack;
    for (const AmountPtr& l : r.lines)
      if (l->strName == "センターホールジャッキ") jack = l;
    ASSERT_TRUE(site && head);
    EXPECT_EQ(site->strKikaku, row.three);
    EXPECT_EQ(head->strKikaku, row.two);
    ASSERT_TRUE(jack);
    EXPECT_EQ(jack->strKikaku, row.jack);
    if (!*row.jack) {
      // There is no jack of force class 0: the line has no price, the item no amount.
      EXPECT_EQ(jack->lngTanka, kNL);
      EXPECT_EQ(Find(r, 1, "緊張定着工")->lngKingaku, kNL);
    }
  }
}

// Without any drilling the step has one drilling and one grouting line that
// cannot be priced, and the step's amount is not set.
TEST(EstyAncStandard3, NoDrillingGivesPlaceholders) {
  Case c = NmCase();
  c.anc[1].usrDigL.sglLength.fill(kNS);
  Outcome r;
  Estimate(r, c);
  AmountPtr dig = Find(r, 1, "削孔工"), pour = Find(r, 1, "注入打設工");
  ASSERT_TRUE(dig && pour);
  EXPECT_FLOAT_EQ(dig->sglSuryo, kNS);
  EXPECT_EQ(dig->lngKingaku, kNL);
  EXPECT_EQ(pour->lngKingaku, kNL);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
}

// A long tendon: 35 m counts its last 5 m 1.8 times in the site assembly
// (0.10 x 3.5 + 0.10 x 0.8 x 0.5 = 0.39 d) and takes the second length
// class of insertion (0.10 x 3.5 = 0.35 d, "テンドン長≧30m").
TEST(EstyAncStandard3, LongTendon) {
  Case c = NmCase();
  c.anc[1].sglRestL = 24.7f;  // 10.3 + 24.7 = 35 m
  Outcome r;
  Estimate(r, c);
  AmountPtr ins = Find(r, 1, "テンドン挿入工");
  ASSERT_TRUE(ins);
  EXPECT_EQ(ins->strBikou, "テンドン長≧30m");
  float site = 0, insert = 0;
  for (size_t i = 0; i < r.lines.size(); ++i) {
    const clsAmount& l = *r.lines[i];
    if (l.strName != "労務費") continue;
    // The labour line of a breakdown stands before its item's line.
    for (size_t j = i + 1; j < r.lines.size(); ++j)
      if (r.lines[j]->ItemKind() == 1) {
        if (r.lines[j]->strName == "テンドン現場組立・加工工") site = l.sglSuryo;
        if (r.lines[j]->strName == "テンドン挿入工") insert = l.sglSuryo;
        break;
      }
  }
  EXPECT_FLOAT_EQ(site, 0.39f);
  EXPECT_FLOAT_EQ(insert, 0.35f);
}

// The wear of the NM drilling at the bound of its first length class
// (sand, single pipe): coefficient Sonmo2(0)(3) 0.7 x sglCorr(k).
//   20 m, class 1 (x 1.0): 4,768 per 10 m, 477 a m (as in the small case)
//   20.01 m, class 2 (x 1.1 = 0.77): shank rod 0.0462 -> 0.046 x 48,300 = 2,222;
//     driving adapter 0.0308 -> 0.031 x 41,400 = 1,283; drill pipe 0.0231 -> 0.023 x
//     55,200 = 1,270; swivel 0.0385 -> 0.039 x 10,350 = 404; ring bit 0.00616
//     -> 0.006 x 9,780 = 59: 5,238, 524 a m
TEST(EstyAncStandard3, WearByDrillingLengthClass) {
  struct Row {
    float length;
    int32_t perM;
  } rows[] = {{20, 477}, {20.01f, 524}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.length);
    Case c = NmCase();
    c.anc[1].usrDigL.sglLength[3] = row.length;
    Outcome r;
    Estimate(r, c);
    AmountPtr wear;
    for (const AmountPtr& l : r.lines)
      if (!wear && l->strName == "損耗材料費") wear = l;
    ASSERT_TRUE(wear);
    EXPECT_EQ(wear->lngTanka, row.perM);
  }
}

// Boulders take a double pipe under this standard even when the settings
// say single; the NM case drilled 25 m in boulders (soil class 7), in tf.
// Days per 10 m: DigLen(7) 0.5 x Buga(3)(7) 1.1 x length factor (0.013 x 25
//   + 0.87 = 1.195) x double-pipe coefficient 1.15 = 0.75584 -> 0.756;
//   labour 0.756 x 109,800 = 83,008.8 -> 83,009; machines 0.756 x 60,000 =
//   45,360; wear: length class 2 (20 < 25 <= 30), coefficient Sonmo2(1)(7)
//   1.61 x sglCorr(2) 1.1 = 1.771 on the double-pipe rates of Sets(2):
//   shank rod 0.06 -> 0.106 x 48,300 = 5,120; extension rod 0.02 -> 0.035 x 78,200 =
//   2,737; inner rod 0.035 x 109,250 = 3,824; drill pipe 0.03 -> 0.053 x
//   55,200 = 2,926; cleaning adapter 0.01 -> 0.018 x 24,150 = 435; ring bit 0.008 ->
//   0.014 x 9,780 = 137; inner bit 0.006 -> 0.011 x 8,970 = 99; swivel
//   0.004 -> 0.007 x 10,350 = 72: 15,350, 1,535 a m; misc 5 % of 128,369 =
//   6,418.45 -> 6,418; per 10 m 150,137, per m 15,014; 125 m 1,876,750.
// 30 tf is the first force class, "40tf以下". Under this standard the
// breakdown's total leaves its 仕様 cell empty.
TEST(EstyAncStandard3, BouldersDrilledWithADoublePipeInTf) {
  Case c = NmCase();
  c.comm.bytSI = 0;
  typCOND_ANC& a = c.anc[1];
  a.usrDigL.sglLength[3] = kNS;
  a.usrDigL.sglLength[7] = 25;
  Outcome r;
  Estimate(r, c);
  AmountPtr dig = Find(r, 1, "削孔工(玉石)"), site = Find(r, 1, "テンドン現場組立・加工工");
  ASSERT_TRUE(dig && site);
  EXPECT_EQ(dig->strKikaku, "φ135");
  EXPECT_FLOAT_EQ(dig->sglSuryo, 125);
  EXPECT_EQ(dig->lngTanka, 15014);
  EXPECT_EQ(dig->lngKingaku, 1876750);
  EXPECT_EQ(site->strKikaku, "40tf以下");
  bool labour = false, wear = false, total = false;
  for (const AmountPtr& l : r.lines) {
    labour |= l->strName == "労務費" && std::fabs(l->sglSuryo - 0.756f) < 1e-6f && l->lngKingaku == 83009;
    wear |= l->strName == "損耗材料費" && l->lngTanka == 1535 && l->lngKingaku == 15350;
    total |= l->strName == "      合　計" && l->strKikaku.empty() && l->lngKingaku == 150137;
  }
  EXPECT_TRUE(labour);
  EXPECT_TRUE(wear);
  EXPECT_TRUE(total);
}

}  // namespace

// ---------------------------------------------------------------- SSL/QSA standard

// The small SSL case: product 5 (SSL-CE型永久アンカー, standard CE-4: load body
// S(1) 3 m, S(2) 0.5 m; no packer, no secondary hose, the slip stop
// counted), the NM case's geometry, 5 anchors, 300 kN, φ135, 10 m of sand.
Case SslCase(int16_t product = 5) {
  Case c = NmCase();
  c.anc[1].intNo = product;
  return c;
}

// Drilling, sand: Dig.Buga(3, single) 0.308 x sglZappiVal 1.0 = 0.308 -> 0.31 d/10 m;
//   labour 0.31 x 109,800 = 34,038; boring machine 0.31 x 18,500 = 5,735; wear as in the NM case
//   4,770; misc 5 % of 39,773 = 1,988.65 -> 1,989; 46,532 per 10 m, 4,653 per m; 50 m 232,650;
//   days 0.031 per m: 50 x 0.031 = 1.55 -> 1.6, x 1.5 = 2.4.
// Insertion: 0.6 d per 10 anchors; labour 63,660; no misc; 6,366 per anchor; 31,830;
//   0.06 per anchor: 0.3, 0.45 -> 0.5.
// Grouting without packer: π x 0.0675² x 10 m x F0 1.2 = 0.17177 -> 0.172 m3 per anchor, 0.86 m3;
//   1 / 2.5 = 0.4 d/m3: labour 42,440; cement paste 24,500; misc 2 % of labour + material
//   66,940 = 1,339; 68,279 per m3; 0.86 x 68,279 = 58,719.9 -> 58,720; 0.344 -> 0.3, 0.45 -> 0.5.
// Tensioning: 300 kN "400kN未満", 1.0 d per 10 anchors: labour 82,300; misc 3 % 2,469; 84,769 per
//   10, 8,477 per anchor; 42,385; 0.1 per anchor: 0.5, 0.75 -> 0.8.
// Anchor steel, one anchor of CE-4: load body 45,000; strand 10.3 - 3 - 0.5 = 6.8 m x 1,500 = 10,200;
//   end wire 800; head 9,500; cap 2,800; seal 1,200; oil 0.1 x 1,000 = 100; anti-corrosion
//   1.1 x 1,600 = 1,760; plate 200 x 200 x 40 mm = 12.56 kg x 250 = 3,140; slip stop 1,500: 76,000;
//   5 anchors 380,000.
// Misc of the work 1 % of 745,585 = 7,455.85 -> 7,456; step 753,041 over 2.4 + 0.5 + 0.5 + 0.8 = 4.2
//   calendar days (construction 1.6 + 0.3 + 0.3 + 0.5 = 2.7).
TEST(EstyAncStandard5, SmallCaseMatchesTheHandCalculation) {
  Case c = SslCase();
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ExpectItems(items, {
                         {"削孔(砂質土)", "φ135", 50, 4653, 232650},
                         {"挿入工", "", 5, 6366, 31830},
                         {"注入打設工", "φ135", 0.86f, 68279, 58720},
                         {"緊張・定着・頭部処理", "400kN未満", 5, 8477, 42385},
                         {"アンカー鋼材", "SSL5-1", 5, 76000, 380000},
                         {"諸雑費", "", 1, kNL, 7456},
                     });
  ASSERT_EQ(items.size(), 7u);
  const float calendar[] = {2.4f, 0.5f, 0.5f, 0.8f};
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(items[i]->sglCalendar, calendar[i]) << items[i]->strName;
  EXPECT_EQ(items.back()->lngKingaku, 753041);
  EXPECT_FLOAT_EQ(items.back()->sglConstruct, 2.7f);
  EXPECT_FLOAT_EQ(items.back()->sglCalendar, 4.2f);
  EXPECT_EQ(r.e.StepKingaku(1), 753041);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 4.2f);
  ASSERT_TRUE(r.e.ReportSubTitle());
  EXPECT_EQ(*r.e.ReportSubTitle(), "SSL永久アンカー（CE型）");
  EXPECT_EQ(basSorvant::ReportSubtitle(), "SSL永久アンカー（CE型）");
  // An estimate whose method has no unit-price kind prints no subtitle, not
  // the one the estimate before it left.
  for (int16_t none : {int16_t{0}, int16_t{-1}, int16_t{10}}) {
    basSorvant::ReportSubtitle() = "SSL-CE型永久アンカー";
    Case n = SslCase(none);
    Outcome o;
    Estimate(o, n);
    EXPECT_EQ(basSorvant::ReportSubtitle(), "") << none;
  }

  // The grouting misc is 2 % of labour and grout alike in its line and in
  // the unit price (42,440 + 24,500 + 1,339 = 68,279).
  for (size_t i = 0; i < r.lines.size(); ++i)
    if (r.lines[i]->strName == "注入打設工" && r.lines[i]->intStepCode == 1) {
      const clsAmount& misc = *r.lines[i - 2];
      EXPECT_EQ(misc.strName, "諸雑費");
      EXPECT_EQ(misc.lngKingaku, 1339);
      EXPECT_EQ(misc.strBikou, "労務費+材料費の2%");
      EXPECT_EQ(r.lines[i - 1]->lngKingaku, 68279);
    }
}

// Bit changes: one per 1.5 m started, 3 minutes each and 20 more, in days of
// 6.2 hours (372 minutes).
TEST(EstyAncStandard5, BitChangeDays) {
  struct Row {
    float length, days;
  } rows[] = {{4.5f, 0.08f},  // 3 changes, 29 minutes, 0.078
              {4.6f, 0.09f},  // 4, 32, 0.086
              {1.5f, 0.06f},  // 1, 23, 0.062
              {0, kNS}};
  for (const Row& row : rows) EXPECT_FLOAT_EQ(clsEstyAnc::CalcBitKoukanDays(row.length), row.days) << row.length;
}

// Products 70 and 71 add bit change and hole enlarging in the anchorage
// soil; 70 also the expanded diameter, and its grouting names the enlarged
// diameter.
TEST(EstyAncStandard5, EnlargingItemsOfTheSslProducts) {
  struct Row {
    int16_t product, stdd1;
    const char *enlarge, *grout;
    bool expanded;
    float metres;
  } rows[] = {{70, 1, "拡孔長=1.2m", "拡孔径=φ146", true, 6.0f},
              {70, 2, "拡孔長=1.3m", "拡孔径=φ170", true, 6.5f},
              {71, 3, "拡孔長=1.0m (風化が進んだ軟岩)", "拡孔径=φ400", false, 5.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.product);
    Case c = SslCase(row.product);
    c.anc[1].intStdd1 = row.stdd1;
    c.anc[1].intStdd2 = 1;
    c.anc[1].intAncTaiGeo = 3;
    c.anc[1].sglHeisoku = 1.5f;
    c.anc[1].sglSSLShiatu = 1.0f;
    Outcome r;
    Estimate(r, c);
    AmountPtr bit = Find(r, 1, "ビット交換"), enlarge = Find(r, 1, "拡孔工(砂質土)"), grout = Find(r, 1, "注入打設工");
    ASSERT_TRUE(bit && enlarge && grout);
    EXPECT_EQ(enlarge->strKikaku, row.enlarge);
    EXPECT_FLOAT_EQ(enlarge->sglSuryo, row.metres);  // the enlarged length of the 5 anchors
    EXPECT_EQ(grout->strBikou, row.grout);
    EXPECT_EQ(Find(r, 1, "拡径工") != nullptr, row.expanded);
    EXPECT_EQ(bit->strKikaku, "");
    EXPECT_FLOAT_EQ(bit->sglSuryo, 5);
  }
}

// The material lists of the SSL and QSA products (per anchor: La 10.3 m,
// Lf 6.3 m, Lt 11.3 m).
TEST(EstyAncStandard5, MaterialListsOfTheProducts) {
  clsEstyAnc e;
  e.Base().SetData({&Data().price, &Data().buga, false});
  typCOND_ANC a = SslCase().anc[1];
  a.sglFreeL = 6.3f;
  auto build = [&](int16_t product, float h) {
    a.intNo = product;
    a.sglHeisoku = h;
    a.sglSSLShiatu = 1.0f;
    e.SetCurrentForTest(a, 0);
    clsEstyAnc::SslParts p;
    const size_t n = product == 5 ? 17 : product == 70 ? 16 : product == 71 ? 13 : 18;
    p.qty.assign(n, 0);
    p.kikaku.assign(n, "");
    p.note.assign(n, "");
    if (product == 5) e.MakePartsSuryo5(p);
    if (product == 70) e.MakePartsSuryo70(p);
    if (product == 71) e.MakePartsSuryo71(p);
    if (product == 89) e.MakePartsSuryo89(p);
    return p;
  };
  // Closure length 1.5 m: the 1.5 m part only; 1.2 m leaves all three at 0.
  clsEstyAnc::SslParts p = build(70, 1.5f);
  EXPECT_EQ(std::vector<float>(p.qty.begin(), p.qty.begin() + 3), (std::vector<float>{-1, 1, -1}));
  EXPECT_EQ(p.note[0], "芯抜き閉塞長=1.5m");
  EXPECT_FLOAT_EQ(p.qty[3], 10.3f - 1.5f - 1.0f);
  EXPECT_FLOAT_EQ(p.qty[12], 12.56f);
  EXPECT_EQ(p.kikaku[12], "□200×t40");
  EXPECT_EQ(p.note[12], "比重=7.85");
  p = build(70, 1.2f);
  EXPECT_EQ(std::vector<float>(p.qty.begin(), p.qty.begin() + 3), (std::vector<float>{0, 0, 0}));
  p = build(71, 1.0f);
  EXPECT_EQ(std::vector<float>(p.qty.begin(), p.qty.begin() + 2), (std::vector<float>{-1, -1}));
  // Product 5 with two extensions: body 3 + 0.5 x 2 + 0.5 = 4.5 m, strand 10.3 - 4 - 0.5 = 5.8 m.
  a.bytExtention = 2;
  p = build(5, kNS);
  EXPECT_EQ(p.note[0], "耐荷体=4.5m");
  EXPECT_FLOAT_EQ(p.qty[1], 5.8f);
  EXPECT_FLOAT_EQ(p.qty[11], 2);
  EXPECT_EQ(p.note[11], "L=0.5m");
  EXPECT_FLOAT_EQ(p.qty[15], -1);  // no secondary hose
  a.bytExtention = 0;
  // Product 89 without packer: entries 10 to 15 are not used; standard 3 takes 1.1 kg of anti-corrosion.
  a.intStdd2 = 3;
  p = build(89, kNS);
  for (size_t i = 10; i <= 15; ++i) EXPECT_FLOAT_EQ(p.qty[i], -1) << i;
  EXPECT_FLOAT_EQ(p.qty[7], 1.1f);
  a.intStdd2 = 2;
  EXPECT_FLOAT_EQ(build(89, kNS).qty[7], 0.7f);
}

// The quantity list of a one-step case, from the delivered prices.
static clsSuuryouList QuantityList(Case& c) {
  clsEstyAnc e;
  e.SetCond(c.choice, c.comm, c.anc, 1);
  e.Base().SetData({&Data().price, &Data().buga, false});
  clsSuuryouList list;
  e.MakeListAncSuuryou(c.anc, list);
  return list;
}

// The quantity take-off lists the SSL materials as the estimate prices them.
TEST(EstyAncStandard5, QuantityListOfProduct5) {
  Case c = SslCase();
  const clsSuuryouList list = QuantityList(c);
  ASSERT_EQ(list.Count(), 1);
  const clsSuuryouCollect& g = *list.Item(1);
  ASSERT_EQ(g.Count(), 17);
  EXPECT_EQ(g.Item(1)->Koumoku, "耐荷体");
  EXPECT_EQ(g.Item(1)->Bikou, "耐荷体=3.5m");
  EXPECT_FLOAT_EQ(g.Item(2)->Suryou, 6.8f);
  EXPECT_FLOAT_EQ(g.Item(5)->Suryou, -1);  // listed even when not used
  EXPECT_EQ(g.Item(11)->Kikaku, "□200×t40");
}

// ---------------------------------------------------------------- RSI standard

// The small RSI case: product 77 (type 28, grade "RSI5-1"), injection type A, two
// injections, the NM case's geometry (10 m of sand, anchorage 4 m, free
// length 6.3 m, tendon 11.3 m, 5 anchors, 300 kN, φ135), injection pipe
// dt 55 mm, τR 1.0, pipe extra length 500 mm.
Case RsiCase() {
  Case c = NmCase();
  typCOND_ANC& a = c.anc[1];
  a.intNo = 77;
  a.sglInjectionKei = 55;
  a.sglRSITauR = 1.0f;
  a.sglRSIMansL = 500;
  return c;
}

// Drilling and grouting: the block's rates are those of the ministry's block, so the sand figures
//   of that estimate hold: 4,626 per m (labour 33,818, machine 5,698, wear 4,770, misc 1,976 per
//   10 m), 50 m 231,300, 0.031 d/m: 1.55 -> 1.6, 2.4; grout 68,279 per m3, π/4 x 0.135² x 50 x 1.2
//   = 0.859 m3: 58,651.7 -> 58,652, 0.344 -> 0.3, 0.5.
// Injection pipes: dt 55 -> IP50, class 0: 0.5 d/10 pipes x length class 1 coefficient 1.0; labour
//   0.5 x 106,100 = 53,050; misc 3 % = 1,591.5 -> 1,592 (to even); 54,642 / 10 = 5,464; 27,320;
//   0.05 d/pipe: 0.25 -> 0.3, 0.45 -> 0.5.
// Repeated injection: 4 m / 1.0 x 0.001 x 30 l (τR class 0, diameter class 3) x 2 x 5 = 1.2 m3;
//   rate (τR 0, anchorage up to 5 m, free-length class 1, diameter class 3) 0.34 d/m3;
//   labour 0.34 x 106,100 = 36,074; eight machines a day (mixer 4,000, grout pump 6,000, generator
//   8,000, flow meter 1,500, crane 12,000, pressure gauge 500, control unit 3,000, compressor 9,000 =
//   44,000): 14,960; cement paste 24,500; consumables (79): hose 0.5 x 2,000 + packer 0.2 x 5,000 +
//   joint 800 + valves 2 x 300 + 1,200 + 600 + 400 = 5,600; no misc; 81,134 per m3;
//   1.2 x 81,134 = 97,360.8 -> 97,361; 0.408 -> 0.4, 0.6.
// Assembly and insertion: force class 1, Proc.sglBuga(1, 28) 1.2 d/10 + correction 0; labour
//   127,320; misc 3,820; 13,114 per anchor; 65,570; 0.12: 0.6, 0.9.
// Tensioning: 1.0 d/10; 82,300 + 2,469 = 84,769; 8,477; 42,385; 0.5, 0.8.
// Materials of grade RSI5-1 per anchor: strand 11.3 x 1,800 = 20,340; sheath 11.3 - 4 - 0.5 = 6.8 m
//   x 400 = 2,720; head 14,500; wedge 3,200; cap 2,600; spacers Ceil(4 / 1.5) = 3 x 450 = 1,350;
//   plate 9,800; seal 1,000; filler 0.5 x 1,600 = 800; pipe joints A Ceil(4 - 2 x 2) = 0 (a line
//   of 0); pipes A 2 - 1 = 1 x 5,000; tip cap A 1,500; free-length joint Ceil(6.3 - 2 x 3) = 1 x 800;
//   free-length pipes 3 x 1,200 = 3,600: 67,210; 336,050.
// Misc of the work 1 % of 858,638 = 8,586.38 -> 8,586; step 867,224 over
//   2.4 + 0.5 + 0.5 + 0.6 + 0.9 + 0.8 = 5.7 calendar days.
TEST(EstyAncStandard6, SmallCaseMatchesTheHandCalculation) {
  Case c = RsiCase();
  Outcome r;
  r.e.InjectionType = 0;
  r.e.RepeatPourNum = 2;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ExpectItems(items, {
                         {"削孔工(砂質土)", "φ135", 50, 4626, 231300},
                         {"注入打設工(砂質土)", "φ135", 0.859f, 68279, 58652},
                         {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "IP50(A)", 5, 5464, 27320},
                         {"繰り返し注入工", "注入回数：2", 1.2f, 81134, 97361},
                         {"鋼材組立加工・挿入工", "400kN未満", 5, 13114, 65570},
                         {"緊張・定着・頭部処理工", "400kN未満", 5, 8477, 42385},
                         {"材料費", "RSI5-1", 5, 67210, 336050},
                         {"諸雑費", "", 1, kNL, 8586},
                     });
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[2]->strBikou, "削孔長≦10m");
  EXPECT_EQ(items[3]->strBikou, "自由長≦10m");
  const float calendar[] = {2.4f, 0.5f, 0.5f, 0.6f, 0.9f, 0.8f};
  for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(items[i]->sglCalendar, calendar[i]) << items[i]->strName;
  EXPECT_EQ(r.e.StepKingaku(1), 867224);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 5.7f);
  // The repeated injection has no misc line; its class lines carry no misc flag.
  for (size_t i = 0; i < r.lines.size(); ++i) {
    if (r.lines[i]->strName == "繰り返し注入工" && r.lines[i]->intStepCode == 1) {
      EXPECT_EQ(r.lines[i - 2]->strName, "損耗材料費");
    }
  }
}

// Type B doubles the injection steps; pipe names and free-length classes by their bounds.
TEST(EstyAncStandard6, InjectionTypeAndClasses) {
  Case c = RsiCase();
  c.anc[1].sglFixL = 6;
  Outcome r;
  r.e.InjectionType = 1;
  r.e.RepeatPourNum = 2;
  Estimate(r, c);
  AmountPtr rep = Find(r, 1, "繰り返し注入工"), pipe = Find(r, 1, "ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工");
  ASSERT_TRUE(rep && pipe);
  EXPECT_FLOAT_EQ(rep->sglSuryo, 6 / 0.5f * 0.001f * 30 * 2 * 5);  // 3.6 m3
  EXPECT_EQ(pipe->strKikaku, "IP50(B)");
  struct Row {
    float dt;
    const char* name;
  } pipes[] = {{50, "IP40"}, {60, "IP50"}, {70, "IP65"}, {70.1f, "IP75"}};
  for (const Row& p : pipes) EXPECT_EQ(clsEstyAnc::GetInjPipeName(p.dt), p.name) << p.dt;
  EXPECT_EQ(clsEstyAnc::GetFreeLenClass(10), 1);
  EXPECT_EQ(clsEstyAnc::GetFreeLenClass(30.5f), 4);
  EXPECT_EQ(clsEstyAnc::GetFreeLenClassName(4), "30m＜自由長");
}

// Scaffolding asked for on a step whose scaffold area is 0: the ministry's
// standard leaves the item out, the SSL and RSI standards list it with a
// quantity and an amount of 0; an area not entered adds nothing anywhere.
TEST(EstyAncStandards, ScaffoldingOfAStepWithoutScaffoldArea) {
  struct Row {
    const char* what;
    Case c;
    double area;
    bool line;
  } rows[] = {{"ministry", Case(1), 0, false},
              {"SSL", SslCase(), 0, true},
              {"RSI", RsiCase(), 0, true},
              {"RSI, not entered", RsiCase(), vb::kNotEnteredDbl, false}};
  for (Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.c.anc[1].AshibaArea = row.area;
    Outcome r;
    r.e.IsAshiba = true;
    r.e.AshibaHaba = 1.5;
    Estimate(r, row.c);
    AmountPtr l = Find(r, 1, "足場工");
    ASSERT_EQ(l != nullptr, row.line);
    if (!l) continue;
    EXPECT_FLOAT_EQ(l->sglSuryo, 0);
    EXPECT_EQ(l->lngKingaku, 0);
    EXPECT_NE(r.e.StepKingaku(1), kNL);
  }
}

// Soft rock takes the double pipe under the SSL and RSI standards alike; the
// small SSL and RSI cases drilled 10 m in soft rock (soil class 8), in tf.
// Days per 10 m Dig.Buga(3, double)(8) 0.528: the SSL standard rounds them to
// 0.01 (0.53), the RSI standard, like the ministry's, to 0.001 (0.528).
// Wear of the double pipe, soil class 8 (rates 0.069, 0.023, 0.023, 0.034,
//   0.011, 0.009, 0.007, 0.005 at 48,300, 78,200, 109,250, 55,200, 24,150,
//   9,780, 8,970, 10,350): 3,333 + 1,799 + 2,513 + 1,877 + 266 + 88 + 63 + 52
//   = 9,991, 999 a m, class line 9,990.
// SSL: labour 0.53 x 109,800 = 58,194; boring machine 0.53 x 18,500 = 9,805;
//   misc 5 % of 67,999 = 3,399.95 -> 3,400; per 10 m 81,389, per m 8,139.
// RSI: labour 0.528 x 109,800 = 57,974.4 -> 57,974; machine 9,768; misc 5 %
//   of 67,742 = 3,387.1 -> 3,387; per 10 m 81,119, per m 8,112.
// Both: 50 m; 0.053 d/m: 2.65 -> 2.7, 4.05 -> 4.1.
TEST(EstyAncStandards, SoftRockDrilledWithADoublePipeInTf) {
  struct Row {
    int16_t product;
    const char* name;
    int32_t per10m, perM, amount;
  } rows[] = {{5, "削孔(軟岩)", 81389, 8139, 406950}, {77, "削孔工(軟岩)", 81119, 8112, 405600}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.product);
    Case c = row.product == 77 ? RsiCase() : SslCase(row.product);
    c.comm.bytSI = 0;
    typCOND_ANC& a = c.anc[1];
    a.usrDigL.sglLength[3] = kNS;
    a.usrDigL.sglLength[8] = 10;
    Outcome r;
    Estimate(r, c);
    AmountPtr dig = Find(r, 1, row.name);
    ASSERT_TRUE(dig);
    EXPECT_FLOAT_EQ(dig->sglSuryo, 50);
    EXPECT_EQ(dig->lngTanka, row.perM);
    EXPECT_EQ(dig->lngKingaku, row.amount);
    EXPECT_FLOAT_EQ(dig->sglConstruct, 2.7f);
    EXPECT_FLOAT_EQ(dig->sglCalendar, 4.1f);
    bool total = false, wear = false, tfClass = false;
    for (const AmountPtr& l : r.lines) {
      total |= l->strKikaku == "φ135,軟岩,二重管削孔" && l->lngKingaku == row.per10m;
      wear |= l->ItemKind() == 2 && l->lngTanka == 999 && l->lngKingaku == 9990;
      // 30 tf is classed against 40 tf, and said in tf.
      tfClass |= l->ItemKind() == 1 && l->strKikaku == "40tf未満";
      EXPECT_EQ(l->strKikaku.find("kN"), std::string::npos) << l->strName;
    }
    EXPECT_TRUE(total);
    EXPECT_TRUE(wear);
    EXPECT_TRUE(tfClass);
  }
}

// Drill diameters from 165 mm on have no rates: drilling and repeated
// injection are not priced, grouting still is.
TEST(EstyAncStandard6, DiameterOutsideTheTables) {
  Case c = RsiCase();
  c.anc[1].intDigFAI = 165;
  Outcome r;
  r.e.RepeatPourNum = 2;
  Estimate(r, c);
  AmountPtr dig = Find(r, 1, "削孔工(砂質土)"), pour = Find(r, 1, "注入打設工(砂質土)"), rep = Find(r, 1, "繰り返し注入工");
  ASSERT_TRUE(dig && pour && rep);
  EXPECT_EQ(dig->lngTanka, kNL);
  EXPECT_FLOAT_EQ(dig->sglDay, kNS);
  EXPECT_EQ(rep->lngTanka, kNL);
  EXPECT_NE(pour->lngKingaku, kNL);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
}

// ---------------------------------------------------------------- one anchor at the class bounds

// One anchor of each standard with work items at the bounds of its tables:
// 400 kN (the lowest force of class 2, "1300kN未満"), a 102 mm bit (the
// largest of diameter class 1, φ90, 90 mm of grout hole) and 10 m of sand
// (the longest drilling of length class 1), frame 0.3 m, anchorage 4 m,
// extra tendon 1 m: anchor 10.3 m, free length 6.3 m, tendon 11.3 m.
// Calendar days 30 to work days 20 (1.5).
static Case OneAnchorAtTheBounds(int16_t product) {
  Case c = NmCase();
  typCOND_ANC& a = c.anc[1];
  a.intNo = product;
  a.intDigFAI = 102;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {40, 400};
  return c;
}

// The parts the ministry's and the RSI blocks share (crew and wage rows as
// quoted with the small cases):
// Drilling φ90, sand, single pipe: Dig.Buga(1, 0)(3) = 0.28 x 0.9 = 0.252 d/10 m;
//   labour 0.252 x 109,800 = 27,669.6 -> 27,670; boring machine 0.252 x 18,500 = 4,662;
//   wear on the φ90 prices of row (29, 1): shank rod 0.042 x 35,700 = 1,499.4 -> 1,499,
//   driving adapter 0.028 x 30,600 = 856.8 -> 857, drill pipe 0.021 x 40,800 = 857,
//   swivel 0.035 x 7,650 = 267.75 -> 268, ring bit 0.006 x 7,220 = 43.32 -> 43:
//   3,524 per 10 m, 352 a metre, class line 3,520; misc 5 % of 32,332 = 1,616.6 -> 1,617;
//   37,469 per 10 m, 3,747 a metre; 10 m 37,470; 0.025 d/m: 0.25 -> 0.3, 0.45 -> 0.5.
// Grouting: π/4 x 0.09² x 10 x 1.2 = 0.07634 -> 0.076 m3 x 68,279 = 5,189.2 -> 5,189;
//   0.4 d/m3: 0.0304 -> 0.0 days.
// Assembly (ministry and RSI): force class 2 of site assembly, 1.8 d/10 anchors, length
//   class 1 adds 0; labour 1.8 x 106,100 = 190,980; misc 3 % 5,729.4 -> 5,729; 196,709 per 10,
//   19,670.9 -> 19,671 an anchor; 0.18 d: 0.2, 0.3.
// Tensioning: force class 2, 1.3 d/10 anchors; labour 1.3 x 82,300 = 106,990; misc 3 %
//   3,209.7 -> 3,210; 110,200 per 10, 11,020 an anchor; 0.13 d: 0.1, 0.15 -> 0.2.
//
// Ministry standard: material of E5-1 as in the small case, 57,610;
//   37,470 + 19,671 + 5,189 + 11,020 + 57,610 = 130,960; misc 1 % 1,309.6 -> 1,310;
//   step 132,270 over 0.5 + 0.3 + 0.0 + 0.2 = 1.0 calendar days (construction 0.6).
//   In tf the same anchor of 40 tf is class 2 too ("130tf未満"), at the same prices.
TEST(EstyAncStandard1, OneAnchorAtTheClassBoundsInBothUnits) {
  for (uint8_t si : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int(si));
    Case c = OneAnchorAtTheBounds(1);
    c.comm.bytSI = si;
    Outcome r;
    Estimate(r, c);
    const char* force = si ? "1300kN未満" : "130tf未満";
    const std::vector<AmountPtr> items = Level1(r, 1);
    ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
                                                   {"削孔工(砂質土)", "φ90", 10, 3747, 37470, 0.3f, 0.5f},
                                                   {"アンカー加工・組立、挿入工", force, 1, 19671, 19671, 0.2f, 0.3f},
                                                   {"注入打設工(砂質土)", "φ90", 0.076f, 68279, 5189, 0, 0},
                                                   {"緊張・定着・頭部処理工", force, 1, 11020, 11020, 0.1f, 0.2f},
                                                   {"材料費", "E5-1", 1, 57610, 57610, -1, -1},
                                                   {"諸雑費", "", 1, kNL, 1310},
                                               }));
    EXPECT_EQ(items[1]->strBikou, "削孔長≦10m");
    const clsAmount& total = *items.back();
    EXPECT_EQ(total.lngKingaku, 132270);
    EXPECT_FLOAT_EQ(total.sglConstruct, 0.6f);
    EXPECT_FLOAT_EQ(total.sglCalendar, 1.0f);
    EXPECT_EQ(total.strBikou, "総アンカー長10.30m");
    EXPECT_EQ(r.e.StepKingaku(1), 132270);
    EXPECT_FLOAT_EQ(r.e.StepDay(1), 1.0f);
    // The wear lines are priced from the φ90 row, and the breakdown closes per metre.
    bool shank = false, wear = false, perMetre = false;
    for (const AmountPtr& l : r.lines) {
      shank |= l->ItemKind() == 3 && l->lngTanka == 35700 && l->lngKingaku == 1499;
      wear |= l->strName == "損耗材料費" && l->lngTanka == 352 && l->lngKingaku == 3520;
      perMetre |= l->strKikaku == "φ90,砂質土,単管削孔" && l->lngKingaku == 37469 && l->strBikou == "1m当り=3,747円";
    }
    EXPECT_TRUE(shank);
    EXPECT_TRUE(wear);
    EXPECT_TRUE(perMetre);
  }
}

// The sample project's first anchor as its cost window shows it: one anchor
// of E5-4 at 375 kN (class 1), φ90, 10 m of sand, anchorage 7 m, double-pipe
// drilling, factory assembly, two rows 2.5 m apart, relocation every 50 m and
// 1 m2 of scaffold area per anchor, 4.5 m wide.
// Drilling: Dig.Buga(1, 1)(3) = 0.28 x 0.9 x 1.2 = 0.302 d/10 m; labour 33,159.6 -> 33,160;
//   machine 5,587; double-pipe wear (rates x 0.805 on the φ90 prices): 0.048 x 35,700 = 1,714,
//   0.016 x 57,800 = 925, 0.016 x 80,750 = 1,292, 0.024 x 40,800 = 979, 0.008 x 17,850 = 143,
//   0.006 x 7,220 = 43, 0.005 x 6,630 = 33, tool 9 on the swivel's price 0.003 x 7,650 = 23:
//   5,152, 515 a metre, 5,150; misc 5 % of 38,747 = 1,937.35 -> 1,937; 45,834 per 10 m, 4,583.
// Factory assembly: class 6, 0.6 d/10; 63,660 + 1,910 = 65,570; 6,557; 0.06 d.
// Relocation: (2 + 1) / 2 x 2.5 / 50 = 0.075; 0.25 d; labour 26,525, crane 0.25 x 70,000 =
//   17,500, misc 1 % 440.25 -> 440: 44,465; 3,334.9 -> 3,335.
// Scaffolding: 2.5 x 1 = 2.5 空m3; crew per 100 空m3 1.5 x 31,000 + 4 x 23,800 + 6 x 30,400
//   = 324,100: 3,241; crane 0.5 x 70,000 / 100 = 350; misc 5 % of labour 162.05 -> 162: 3,753;
//   9,382.5 -> 9,383; 1 / 90 -> 0.011 d.
// Material, E5-4 (tendon 11.3 m, free length 3.3 m): strand 35,595 + head 25,375 + plate 17,150 +
//   wedge 5,600 + cap 4,550 + 7 spacers 5,516 + 14 binders 2,940 + sheath 3.3 x 665 = 2,194.5
//   -> 2,195 + anti-corrosion 0.66 x 2,800 = 1,848 + factory work 11.3 x 1,575 = 17,797.5 ->
//   17,798 = 118,567.
// 45,830 + 6,557 + 5,189 + 8,477 + 3,335 + 9,383 + 118,567 = 197,338; misc 1,973.38 -> 1,973;
//   step 199,311 over 0.5 + 0.2 + 0.0 + 0.2 = 0.9 calendar days (construction 0.5).
TEST(EstyAncStandard1, TheSampleAnchorAsItsCostWindowShowsIt) {
  Case c = OneAnchorAtTheBounds(1);
  c.choice.bytDigTypeANC = 1;
  c.choice.bytAssembleType = 1;
  typCOND_ANC& a = c.anc[1];
  a.intStdd2 = 4;
  a.intDigFAI = 90;
  a.sglFixL = 7;
  a.usrComm.sglHorzSpace = 2.5f;
  a.usrComm.sglTd = {37.5f, 375};
  a.AshibaArea = 1;
  Outcome r;
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = 50;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = 4.5;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
                                                 {"削孔工(砂質土)", "φ90", 10, 4583, 45830, 0.3f, 0.5f},
                                                 {"アンカー加工・組立、挿入工", "400kN未満", 1, 6557, 6557, 0.1f, 0.2f},
                                                 {"注入打設工(砂質土)", "φ90", 0.076f, 68279, 5189, 0, 0},
                                                 {"緊張・定着・頭部処理工", "400kN未満", 1, 8477, 8477, 0.1f, 0.2f},
                                                 {"ボーリングマシン移設", "", 0.075f, 44465, 3335, 0, 0},
                                                 {"足場工", "", 2.5f, 3753, 9383, 0, 0},
                                                 {"材料費", "E5-4", 1, 118567, 118567, -1, -1},
                                                 {"諸雑費", "", 1, kNL, 1973},
                                             }));
  EXPECT_EQ(items[4]->strBikou, "実施施工延長50.0m毎");
  EXPECT_EQ(items[5]->strBikou, "足場幅4.5m");
  EXPECT_EQ(items.back()->lngKingaku, 199311);
  EXPECT_FLOAT_EQ(items.back()->sglConstruct, 0.5f);
  EXPECT_FLOAT_EQ(items.back()->sglCalendar, 0.9f);
  bool swivel = false, wear = false;
  for (const AmountPtr& l : r.lines) {
    swivel |= l->ItemKind() == 3 && l->strName == "ウォータースイベル" && l->lngKingaku == 23;
    wear |= l->strName == "      合　計" && l->lngKingaku == 5152 && l->strBikou == "1m当り=515円";
  }
  EXPECT_TRUE(swivel);
  EXPECT_TRUE(wear);
}

// SSL standard, product 5 (SSL5-1, no packer):
// Drilling: the days are rounded to 0.01 first: 0.252 -> 0.25 d/10 m; labour 27,450; boring
//   machine 4,625; wear 3,520; misc 5 % of 32,075 = 1,603.75 -> 1,604; 37,199 per 10 m, 3,720 a
//   metre; 37,200; 0.025 d/m: 0.3, 0.5.
// Insertion: 0.6 d/10 anchors x 106,100 = 63,660, no misc; 6,366; 0.06 d: 0.1, 0.15 -> 0.2.
// Grouting: π x 0.045² x 10 m x 1.2 = 0.07634 -> 0.076 m3 an anchor; 68,279; 5,189; 0.0 days.
// Tensioning: four-class force class 2, 1.3 d/10: 11,020; 0.1, 0.2.
// Anchor steel as in the small SSL case, 76,000.
// 37,200 + 6,366 + 5,189 + 11,020 + 76,000 = 135,775; misc 1 % 1,357.75 -> 1,358;
//   step 137,133 over 0.5 + 0.2 + 0.0 + 0.2 = 0.9 calendar days.
TEST(EstyAncStandard5, OneAnchorAtTheClassBounds) {
  Case c = OneAnchorAtTheBounds(5);
  Outcome r;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
                                                 {"削孔(砂質土)", "φ90", 10, 3720, 37200, 0.3f, 0.5f},
                                                 {"挿入工", "", 1, 6366, 6366, 0.1f, 0.2f},
                                                 {"注入打設工", "φ90", 0.076f, 68279, 5189, 0, 0},
                                                 {"緊張・定着・頭部処理", "1300kN未満", 1, 11020, 11020, 0.1f, 0.2f},
                                                 {"アンカー鋼材", "SSL5-1", 1, 76000, 76000, -1, -1},
                                                 {"諸雑費", "", 1, kNL, 1358},
                                             }));
  EXPECT_EQ(items.back()->lngKingaku, 137133);
  EXPECT_FLOAT_EQ(items.back()->sglCalendar, 0.9f);
  EXPECT_EQ(r.e.StepKingaku(1), 137133);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 0.9f);
}

// RSI standard, product 77 (RSI5-1), injection type B, three injections,
// pipe dt exactly 60 mm ("IP50", pipe class 0), τR exactly 1.5 (class 0):
// Injection pipes: 0.5 d/10 x length class 1 coefficient 1.0; labour 53,050; misc 3 %
//   1,591.5 -> 1,592 (to even); 54,642 per 10, 5,464; 0.05 d: 0.1, 0.15 -> 0.2.
// Repeated injection: 4 m / 0.5 x 0.001 x 20 l (τR class 0, diameter class 1) x 3 = 0.48 m3;
//   rate at position 0 (τR 0, anchorage up to 5 m, free length up to 10 m, diameter class 1)
//   0.30 d/m3 x 1.0; labour 0.3 x 106,100 = 31,830; eight machines 44,000 a day: 13,200;
//   cement paste 24,500; consumables of row (79): 0.5 x 2,000 + 0.2 x 5,000 + 1 x 800 +
//   2 x 300 + 1,200 + 600 + 400 = 5,600; no misc: 75,130 per m3; 0.48 x 75,130 = 36,062.4 ->
//   36,062; 0.3 d/m3: 0.144 -> 0.1, 0.15 -> 0.2.
// Materials of RSI5-1 with the B parts: strand 11.3 x 1,800 = 20,340; sheath 6.8 x 400 = 2,720;
//   head 14,500; wedge 3,200; cap 2,600; spacers 3 x 450 = 1,350; plate 9,800; seal 1,000;
//   filler 0.5 x 1,600 = 800; pipe joints B 0; pipe B 1 x 5,500; tip cap B 1,600; free-length
//   joint 800; free-length pipes 3 x 1,200 = 3,600: 67,810.
// 37,470 + 5,189 + 5,464 + 36,062 + 19,671 + 11,020 + 67,810 = 182,686; misc 1 % 1,826.86 ->
//   1,827; step 184,513 over 0.5 + 0.0 + 0.2 + 0.2 + 0.3 + 0.2 = 1.4 calendar days.
TEST(EstyAncStandard6, OneAnchorAtTheClassBounds) {
  Case c = OneAnchorAtTheBounds(77);
  typCOND_ANC& a = c.anc[1];
  a.sglInjectionKei = 60;
  a.sglRSITauR = 1.5f;
  a.sglRSIMansL = 500;
  Outcome r;
  r.e.InjectionType = 1;
  r.e.RepeatPourNum = 3;
  Estimate(r, c);
  const std::vector<AmountPtr> items = Level1(r, 1);
  ASSERT_NO_FATAL_FAILURE(ExpectItems(items, {
                                                 {"削孔工(砂質土)", "φ90", 10, 3747, 37470, 0.3f, 0.5f},
                                                 {"注入打設工(砂質土)", "φ90", 0.076f, 68279, 5189, 0, 0},
                                                 {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "IP50(B)", 1, 5464, 5464, 0.1f, 0.2f},
                                                 {"繰り返し注入工", "注入回数：3", 0.48f, 75130, 36062, 0.1f, 0.2f},
                                                 {"鋼材組立加工・挿入工", "1300kN未満", 1, 19671, 19671, 0.2f, 0.3f},
                                                 {"緊張・定着・頭部処理工", "1300kN未満", 1, 11020, 11020, 0.1f, 0.2f},
                                                 {"材料費", "RSI5-1", 1, 67810, 67810, -1, -1},
                                                 {"諸雑費", "", 1, kNL, 1827},
                                             }));
  EXPECT_EQ(items[2]->strBikou, "削孔長≦10m");
  EXPECT_EQ(items[3]->strBikou, "自由長≦10m");
  EXPECT_EQ(items.back()->lngKingaku, 184513);
  EXPECT_EQ(r.e.StepKingaku(1), 184513);
  EXPECT_FLOAT_EQ(r.e.StepDay(1), 1.4f);
}

// The quantity list over every product the delivered price file has parts
// for: one group per step, one line per part in part order (for the SSL
// products 5, 70, 71 and 89 their own material lists of 17, 16, 13 and 18
// lines), each line with the name and unit of its parts row; no quantity
// is left outside the numbers.
TEST(EstyAncQuantityList, EveryProductOfTheDeliveredPriceFile) {
  const typPRICE_DATA& price = Data().price;
  std::vector<int16_t> products;
  for (int i = 1; i <= price.intPartsCount; ++i) {
    const int16_t code = price.Parts[static_cast<size_t>(i)].intMtCode;
    if (std::find(products.begin(), products.end(), code) == products.end()) products.push_back(code);
  }
  ASSERT_GE(products.size(), 13u);
  for (int16_t code : products) {
    SCOPED_TRACE(code);
    Case c(1);
    typCOND_ANC& a = c.anc[1];
    a.intNo = code;
    // The product's first priced grade.
    for (int t = 1; t <= price.intTankaCount; ++t)
      if (price.Tanka[static_cast<size_t>(t)].intMtCode == code) {
        a.intStdd1 = price.Tanka[static_cast<size_t>(t)].intStddCode1;
        a.intStdd2 = price.Tanka[static_cast<size_t>(t)].intStddCode2;
        break;
      }
    a.sglPlateL = 0.2f, a.sglPlateThick = 0.019f;
    const clsSuuryouList list = QuantityList(c);
    ASSERT_EQ(list.Count(), 1);
    const clsSuuryouCollect& g = *list.Item(1);
    const int parts = basF_PRICE::GetPartsNum(price, code);
    const int want = code == 5 ? 17 : code == 70 ? 16 : code == 71 ? 13 : code == 89 ? 18 : parts;
    ASSERT_EQ(g.Count(), want);
    const int first = basF_PRICE::FindPartsIndex(price, code, 1);
    for (int i = 1; i <= g.Count(); ++i) {
      const clsSuuryouItem& it = *g.Item(i);
      SCOPED_TRACE(i);
      if (first > 0 && first + i - 1 <= price.intPartsCount &&
          price.Parts[static_cast<size_t>(first + i - 1)].intMtCode == code) {
        EXPECT_FALSE(it.Koumoku.empty());
        EXPECT_EQ(it.Tani, price.Parts[static_cast<size_t>(first + i - 1)].strUnit);
      }
      EXPECT_TRUE(std::isfinite(it.Suryou));
    }
    EXPECT_EQ(list.Fai, 135);
  }
}

// The delivered unit-price file: every kind an estimate can print as its
// subtitle (a kind with grades) has a real name, never a spare entry's.
TEST(DeliveredPrices, PricedKindsHaveRealNames) {
  const auto& p = Data().price;
  int checked = 0;
  for (const typPRICE_STDD& s : p.Stdd) {
    if (s.intMtCode <= 0) continue;
    const int k = basF_PRICE::FindKindIndex(p, s.intMtCode);
    ASSERT_GT(k, 0) << s.intMtCode;
    const std::string& name = p.Kind[static_cast<size_t>(k)].strKindName;
    EXPECT_FALSE(name.empty()) << s.intMtCode;
    EXPECT_EQ(name.find("予備"), std::string::npos) << s.intMtCode << " " << name;
    EXPECT_FALSE(std::regex_search(name, std::regex("^アンカー工法[0-9]+$"))) << s.intMtCode << " " << name;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}
