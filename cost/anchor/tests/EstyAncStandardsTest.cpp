// The anchor-work estimate under the labour-rate standards of the anchor
// methods (NM, SSL/QSA and RSI), on the delivered Bugakari.b180 and
// Tanka.t180. Every expected figure is worked by hand in the comments from
// the delivered rows, which are quoted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost/anchor/tests/CostCase.h"

namespace {

using namespace costcase;

struct Want {
  const char* name;
  const char* kikaku;
  float qty;
  int32_t price, amount;
};

void ExpectItems(const std::vector<AmountPtr>& items, const std::vector<Want>& want) {
  ASSERT_EQ(items.size(), want.size() + 1);  // and the step's total line
  for (size_t i = 0; i < want.size(); ++i) {
    const Want& w = want[i];
    const clsAmount& l = *items[i];
    SCOPED_TRACE(w.name);
    EXPECT_EQ(l.strName, w.name);
    EXPECT_EQ(l.strKikaku, w.kikaku);
    EXPECT_FLOAT_EQ(l.sglSuryo, w.qty);
    EXPECT_EQ(l.lngTanka, w.price);
    EXPECT_EQ(l.lngKingaku, w.amount);
  }
}

// ---------------------------------------------------------------- NM standard

// The small NM case: product 17 (NMグラウンドアンカー, standard NM-4, 4
// strands), five anchors, 300 kN, φ135 (class 3), drilled 10 m in sand (soil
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
//   rates per 10 m (bit 0.06, rod 0.04, shank rod 0.03, sleeve 0.05, coupling 0.008):
//   0.042 x 48,300 = 2,029; 0.028 x 41,400 = 1,159; 0.021 x 55,200 = 1,159; 0.035 x 10,350 = 362;
//   0.006 x 9,780 = 59; 4,768 per 10 m, 477 per m, class line 4,770;
//   misc 5 % of labour + machine 46,695 = 2,334.75 -> 2,335; per 10 m 53,800, per m 5,380;
//   50 m: 269,000.
// Relocation: 0.05 d; labour 5,305; boring machine 925; misc 1 % of 6,230 = 62; 6,292 each; 31,460.
// Factory assembly (parts 1-8 of NM-4): strand 4 x 11.3 = 45.2 m x 420 = 18,984; anchor body 12,000;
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
                         {"テンドン工場組立・加工工", "NM-4", 5, 45874, 229370},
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

}  // namespace
