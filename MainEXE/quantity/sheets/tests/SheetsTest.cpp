// The quantity sheets of a sample case, against a take-off by hand, and
// their pages and Excel books.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "MainEXE/quantity/sheets/SheetLayout.h"
#include "MainEXE/quantity/sheets/SuuryouSheets.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/output/CondChoice.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/Xlsx.h"

using namespace suuryousheet;

namespace {

constexpr double U = -1e308;

std::shared_ptr<CDataAncTyouItem> Row(std::string name, int16_t n, double thick, std::vector<double> soil) {
  auto r = std::make_shared<CDataAncTyouItem>();
  r->AncName = std::move(name);
  r->AncHonsuu = n;
  r->HanPlateAtusa = thick;
  r->SetSakukouList(std::move(soil));
  return r;
}

// The sample case: the standard strand anchor A of the sample project
// (12.7 mm, nominal E5-3), design load 412.5 kN, tension allowance 1.0 m,
// anchor body 4.5 m, drilling 115 mm single pipe, loss rate 2.2, two
// boring-machine relocations, 150 m3 of scaffolding, three anchor types.
CDataSuuryouJyouken SampleCase() {
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 2;
  q.Td = 412.5f, q.yotyou = 1.0, q.La = 4.5, q.fai = 115;
  q.Sakukoutype = 0, q.KumitateType = 0, q.TeityakuMethodType = 0, q.IsDaiza = 1;
  q.IsBousyoku = -1, q.LossRitu = 2.2f;
  q.IsIsetu = -1, q.Isetu = 2, q.IsAshiba = -1, q.Ashiba = 150;
  q.AnctyouList->Add(Row("A", 6, 0.5, {3.0, U, U, 5.5, U}));        // ΣL 8.5, anchor 9.0
  q.AnctyouList->Add(Row("B", 4, 0.5, {2.0, 4.0, U, 6.5, U}));      // ΣL 12.5, anchor 13.0
  q.AnctyouList->Add(Row("", 2, 0.5, {U, U, 1.5, U, 7.0}));         // ΣL 8.5, anchor 9.0
  return q;
}

SheetTexts Texts() { return {"単管", "E5-3", "PC鋼より線", "現場組立加工", "簡易防食", 412.5f}; }

// Cost lines of the three rows: a tendon (m), a part only rows 1 and 3
// have, a part without a price and one no row has.
clsSuuryouList CostLines() {
  clsSuuryouList L;
  const float tendon[] = {10.0f, 14.0f, 10.0f}, part[] = {2, -1, 1.5f};
  for (int r = 0; r < 3; ++r) {
    auto g = L.AddNew();
    auto add = [&](const char* what, const char* unit, float v, const char* text) {
      auto l = g->AddNew();
      l->Koumoku = what, l->Tani = unit, l->Suryou = v, l->SuryouString = text;
    };
    add("PC鋼より線", "m", tendon[r], "");
    add("スペーサー", "個", part[r], "");
    add("キャップ", "個", -9.0e10f, "単価なし");
    add("台座", "個", -1, "");
  }
  return L;
}

std::vector<std::string> Texts(const clsSuuryouCollect& g) {
  std::vector<std::string> v;
  for (int i = 1; i <= g.Count(); ++i) v.push_back(g.Item(i)->SuryouString);
  return v;
}

// The cost component on the test program folder's data: the default choice
// record names its unit-price and labour-rate files.
typCOND_CHOICE CostDataOf(const testsupport::TestProgramFolder& folder) {
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
  typCOND_CHOICE defaults{};
  clsFrmSet().DataInit(defaults);
  return defaults;
}

}  // namespace

TEST(SuuryouSheetsTest, ClassTexts) {
  EXPECT_EQ(GetKajyuuClassName(399.9f), "設計荷重(400kN未満)");
  EXPECT_EQ(GetKajyuuClassName(1300), "設計荷重(1300kN以上、2000kN未満)");
  EXPECT_EQ(GetKajyuuClassName(2000), "設計荷重(2000kN以上)");
  EXPECT_EQ(GetSakukouTyouClass(10.0000005), 1);
  EXPECT_EQ(GetSakukouTyouClass(10.01), 2);
  EXPECT_EQ(GetSakukouTyouClass(20), 2);
  EXPECT_EQ(GetSakukouTyouClass(20.5), 3);
  EXPECT_EQ(GetSakukouTyouClassName(2), "削孔長(10m超過、20m以下)");
  EXPECT_EQ(GetSakukouTyouClassName(4), "");
  EXPECT_EQ(GetDoshituName(2), "玉石混り土");
  EXPECT_EQ(GetDoshituName(5), "");
}

// Hand take-off of the sample case.
//   Drilling per soil class, all anchors: 粘性土・砂質土 3.0 x 6 + 2.0 x 4 = 26.0;
//   レキ質土 4.0 x 4 = 16.0; 玉石混り土 1.5 x 2 = 3.0; 軟岩 5.5 x 6 + 6.5 x 4 = 59.0;
//   硬岩 7.0 x 2 = 14.0; ΣL = 8.5 x 6 + 12.5 x 4 + 8.5 x 2 = 118.0 (= the five).
//   By drilling-length class: 10 m or less rows A and C, 6 + 2 = 8 anchors;
//   10 to 20 m row B, 4; over 20 m none.
//   Grout per anchor, V = 0.115^2 x pi/4 x ΣL x 3.2 = 0.0332381 x ΣL:
//   8.5 m 0.28252 -> 0.28, 12.5 m 0.41548 -> 0.42; all anchors
//   0.28 x 6 + 0.42 x 4 + 0.28 x 2 = 3.92 m3.
//   Tendon lengths: 9.0 + 1.0 = 10.0 m, 13.0 + 1.0 = 14.0 m.
//   Relocation: 2 over 12 anchors = 0.1667 -> 0.17 per anchor; row A 2/12 x 6
//   = 1.00, row B 0.67, row C 0.33; the whole work 2.00.
//   Cost tendon: 10 x 6 + 14 x 4 + 10 x 2 = 136.000 m; a part in rows A and
//   C only: 2 x 6 + 1.5 x 2 = 15.000.
TEST(SuuryouSheetsTest, SampleCaseByHand) {
  CDataSuuryouJyouken q = SampleCase();
  const clsSuuryouList L = CostLines();
  const QuantitySheets s = BuildSheets(q, Texts(), L, true);
  EXPECT_EQ(s.costProblem, "");

  // Summary: one line per type and the scaffolding.
  EXPECT_EQ(s.Soukatu->Title, "アンカー工 総括表");
  EXPECT_EQ(Texts(*s.Soukatu), (std::vector<std::string>{"6.0", "4.0", "2.0", "", "150.0"}));
  EXPECT_EQ(s.Soukatu->Item(3)->Kikaku, "L=9.000m");
  EXPECT_EQ(s.Soukatu->Item(5)->Koumoku, "足場工");

  // Calculation sheet of one anchor of row B.
  ASSERT_EQ(s.Keisansyo->Count(), 3);
  const auto& b = *s.Keisansyo->Item(2);
  EXPECT_EQ(b.Title, "B");
  EXPECT_EQ(b.Anctyou, "13.0m");
  EXPECT_EQ(Texts(b), (std::vector<std::string>{"2.0", "4.0", "－", "6.5", "－", "", "1.0", "", "0.42", "", "1.0",
                                                "", "0.17", "", "－", "14.000", "単価なし"}));
  EXPECT_EQ(b.Item(1)->Kikaku, "単管 , φ115 , 粘性土・砂質土");
  EXPECT_EQ(b.Item(1)->Bikou, "ΣL=12.5m");
  EXPECT_EQ(b.Item(7)->Kikaku,
            "PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 簡易防食 , 現場組立加工 , 削孔長(10m超過、20m以下)");
  EXPECT_EQ(b.Item(7)->Bikou, "f=412.5kN");
  EXPECT_EQ(b.Item(9)->Bikou, "ロス率 K=2.2");
  EXPECT_EQ(b.Item(15)->Kikaku, "(E5-3)");
  // The grout of each row is kept for the aggregate.
  EXPECT_EQ(q.AnctyouList->item(1)->Grout, 0.28);
  EXPECT_EQ(q.AnctyouList->item(2)->Grout, 0.42);

  // Aggregate table.
  EXPECT_EQ(Texts(*s.Syukei), (std::vector<std::string>{"26.0", "16.0", "3.0", "59.0", "14.0", "", "8.0", "4.0", "－",
                                                        "", "3.92", "", "12.0", "", "2.00", "", "－", "136.000",
                                                        "15.000", "単価なし"}));
  EXPECT_EQ(s.Syukei->Item(1)->Bikou, "ΣL=118.0m");
  EXPECT_EQ(s.Syukei->Item(9)->Kikaku,
            "PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 簡易防食 , 現場組立加工 , 削孔長(20m超過)");

  // Quantity list: the same lines as the aggregate, for all anchors of a row.
  ASSERT_EQ(s.Ichiran->Count(), 3);
  const auto& la = *s.Ichiran->Item(1);
  EXPECT_EQ(la.Tendontyou, "10.0m");
  EXPECT_EQ(la.AncNum, "6本");
  EXPECT_EQ(Texts(la), (std::vector<std::string>{"18.0", "－", "－", "33.0", "－", "", "6.0", "－", "－", "", "1.68",
                                                 "", "6.0", "", "1.00", "", "－", "60.000", "12.000", "単価なし"}));
  const auto& lb = *s.Ichiran->Item(2);
  EXPECT_EQ(lb.Tendontyou, "14.0m");
  EXPECT_EQ(lb.Item(19)->SuryouString, "－");  // row B has no such part
  EXPECT_EQ(lb.Item(15)->SuryouString, "0.67");
  EXPECT_EQ(s.Ichiran->Item(3)->Item(15)->SuryouString, "0.33");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Ichiran->Item(i)->Count(), s.Syukei->Count());
}

TEST(SuuryouSheetsTest, RelocationWithoutAnchorsAndOptionsOff) {
  CDataSuuryouJyouken q = SampleCase();
  for (int r = 1; r <= 3; ++r) q.AnctyouList->item(r)->AncHonsuu = 0;
  q.IsAshiba = 0;
  const QuantitySheets s = BuildSheets(q, Texts(), clsSuuryouList{}, false);
  // No anchors to share the relocations over: shown as not known instead
  // of a division by zero.
  EXPECT_EQ(s.Keisansyo->Item(1)->Item(13)->SuryouString, "－");
  EXPECT_EQ(s.Ichiran->Item(1)->Item(15)->SuryouString, "－");
  EXPECT_EQ(s.Soukatu->Count(), 3);  // no scaffolding, no separator
  EXPECT_FALSE(s.Soukatu->IsPrintOut);
  EXPECT_NE(s.costProblem, "");  // no cost lines for the rows
  EXPECT_EQ(s.Keisansyo->Item(1)->Count(), 15);

  // The relocations ticked but their number not given: not known either,
  // instead of arithmetic on the not-entered mark.
  CDataSuuryouJyouken u = SampleCase();
  u.Isetu = vb::kNotEnteredSng;
  const QuantitySheets v = BuildSheets(u, Texts(), clsSuuryouList{}, false);
  EXPECT_EQ(v.Keisansyo->Item(1)->Item(13)->SuryouString, "－");
  EXPECT_EQ(v.Ichiran->Item(1)->Item(15)->SuryouString, "－");
}

// Every limit of the classes met exactly, in a take-off by hand. Design load
// 1300 kN, drilling 135 mm, K 2.2, tension allowance 1.25 m, thickness
// 0.3 m, three relocations, 60 anchors in three types:
//   A: 20 anchors, 3.3 + 3.3 + 3.4 in 粘性土・砂質土, レキ質土, 玉石混り土: ΣL 10.0,
//      class 1 (10 m or less, the limit itself); anchor 10.3, tendon 11.55 m;
//   B: 25 anchors, 12.0 レキ質土 + 8.0 軟岩: ΣL 20.0, class 2 (the limit itself);
//      anchor 20.3, tendon 21.55 m;
//   C: 15 anchors, 20.1 硬岩: class 3; anchor 20.4, tendon 21.65 m.
// Grout per anchor 0.135^2 x pi/4 x ΣL x 3.2 = 0.0458044 x ΣL: 10.0 m 0.458
// -> 0.46, 20.0 m 0.916 -> 0.92, 20.1 m 0.921 -> 0.92; all anchors 0.46 x 20
// + 0.92 x 25 + 0.92 x 15 = 46.00 m3; row B's anchors 23.00.
// Drilling of all anchors: 3.3 x 20 = 66.0; 3.3 x 20 + 12.0 x 25 = 366.0;
// 3.4 x 20 = 68.0; 8.0 x 25 = 200.0; 20.1 x 15 = 301.5; ΣL 1001.5.
// Relocation 3 / 60 = 0.05 per anchor; rows 1.00, 1.25, 0.75; the work 3.00.
TEST(SuuryouSheetsTest, ClassLimitsMetExactly) {
  CDataSuuryouJyouken q = SampleCase();
  q.Td = 1300, q.fai = 135, q.yotyou = 1.25, q.Isetu = 3, q.IsAshiba = 0;
  q.AnctyouList->Clear();
  q.AnctyouList->Add(Row("A", 20, 0.3, {3.3, 3.3, 3.4, U, U}));
  q.AnctyouList->Add(Row("B", 25, 0.3, {U, 12.0, U, 8.0, U}));
  q.AnctyouList->Add(Row("C", 15, 0.3, {U, U, U, U, 20.1}));
  SheetTexts t = Texts();
  t.tdBox = 1300;
  const QuantitySheets s = BuildSheets(q, t, clsSuuryouList{}, true);

  const char* cls[] = {"削孔長(10m以下)", "削孔長(10m超過、20m以下)", "削孔長(20m超過)"};
  const char* grout[] = {"0.46", "0.92", "0.92"};
  const char* share[] = {"0.05", "0.05", "0.05"};
  for (int r = 1; r <= 3; ++r) {
    const auto& g = *s.Keisansyo->Item(r);
    const std::string steel = g.Item(7)->Kikaku;
    EXPECT_EQ(steel.substr(steel.rfind(" , ") + 3), cls[r - 1]) << r;
    EXPECT_NE(steel.find("設計荷重(1300kN以上、2000kN未満)"), std::string::npos);
    EXPECT_EQ(g.Item(9)->SuryouString, grout[r - 1]) << r;
    EXPECT_EQ(g.Item(11)->Kikaku, "設計荷重(1300kN以上、2000kN未満)");
    EXPECT_EQ(g.Item(11)->Bikou, "f=1300.0kN");
    EXPECT_EQ(g.Item(13)->SuryouString, share[r - 1]) << r;
  }
  EXPECT_EQ(s.Keisansyo->Item(1)->Item(1)->Bikou, "ΣL=10.0m");
  EXPECT_EQ(s.Keisansyo->Item(2)->Anctyou, "20.3m");

  EXPECT_EQ(Texts(*s.Syukei), (std::vector<std::string>{"66.0", "366.0", "68.0", "200.0", "301.5", "", "20.0", "25.0",
                                                        "15.0", "", "46.00", "", "60.0", "", "3.00", "", "－"}));
  EXPECT_EQ(s.Syukei->Item(1)->Bikou, "ΣL=1001.5m");
  EXPECT_EQ(s.Syukei->Item(1)->Kikaku, "単管 , φ135 , 粘性土・砂質土");

  const char* tendon[] = {"11.55m", "21.55m", "21.65m"};
  const char* relocation[] = {"1.00", "1.25", "0.75"};
  for (int r = 1; r <= 3; ++r) {
    const auto& g = *s.Ichiran->Item(r);
    EXPECT_EQ(g.Tendontyou, tendon[r - 1]) << r;
    EXPECT_EQ(g.Item(15)->SuryouString, relocation[r - 1]) << r;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.Item(6 + k)->SuryouString, k == r ? g.Item(13)->SuryouString : "－");
  }
  EXPECT_EQ(Texts(*s.Ichiran->Item(2)),
            (std::vector<std::string>{"－", "300.0", "－", "200.0", "－", "", "－", "25.0", "－", "", "23.00", "", "25.0",
                                      "", "1.25", "", "－"}));
}

// The aggregate of a cost part sums the rows' quantities times their counts
// and takes the total to a Single once, at the end:
//   16.2 x 78 + 19.2 x 96 + 18.2 x 89 = 1263.6 + 1843.2 + 1619.8 = 4726.6.
// Rounding the running sum to a Single after every row would drift to
// 4726.601.
TEST(SuuryouSheetsTest, AggregateCostPartIsSummedBeforeItIsRounded) {
  CDataSuuryouJyouken q = SampleCase();
  const int16_t counts[] = {78, 96, 89};
  for (int r = 1; r <= 3; ++r) q.AnctyouList->item(r)->AncHonsuu = counts[r - 1];
  clsSuuryouList L;
  for (float v : {16.2f, 19.2f, 18.2f}) {
    auto l = L.AddNew()->AddNew();
    l->Koumoku = "PC鋼より線", l->Tani = "m", l->Suryou = v;
  }
  const QuantitySheets s = BuildSheets(q, Texts(), L, true);
  const clsSuuryouCollect& a = *s.Syukei;
  EXPECT_EQ(a.Item(a.Count())->SuryouString, "4726.600");
  EXPECT_FLOAT_EQ(a.Item(a.Count())->Suryou, 4726.6f);
}

TEST(SuuryouSheetsTest, CostRecordsAndTheRealCostRun) {
  testsupport::TestProgramFolder folder;
  const typCOND_CHOICE defaults = CostDataOf(folder);
  CDataSuuryouJyouken q = SampleCase();
  suuryoucat::TendonQuantity t;
  t.rsi = 5;
  CostRecords c = MakeCostRecords(q, defaults.strFileNameB, defaults.strFileNameT, t);
  EXPECT_EQ(c.comm.intStepNumAnc, 3);
  ASSERT_EQ(c.anc.size(), 4u);
  EXPECT_EQ(c.anc[1].intNo, 1);  // standard type A
  EXPECT_EQ(c.anc[1].intDigFAI, 115);
  EXPECT_FLOAT_EQ(c.anc[1].sglFreeL, 4.5f);   // 9.0 - 4.5
  EXPECT_FLOAT_EQ(c.anc[2].sglFreeL, 8.5f);   // 13.0 - 4.5
  EXPECT_FLOAT_EQ(c.anc[2].sglRSIMansL, 5);
  EXPECT_EQ(c.anc[1].intFrameNo, 1);
  EXPECT_EQ(c.choice.IsDaiza, 0);  // "使用しない"
  clsEstyCalc calc;
  auto L = calc.Keisan2(c.choice, c.comm, c.anc, q.RSITyuunyuuType, 0);
  ASSERT_TRUE(L);
  EXPECT_EQ(calc.LoadError(), "");
  ASSERT_EQ(L->Count(), 3);
  const QuantitySheets s = BuildSheets(q, Texts(), *L, true);
  EXPECT_EQ(s.costProblem, "");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Ichiran->Item(i)->Count(), s.Syukei->Count());
}

// A second project through the real cost run, worked by hand: strand anchor
// A, design load 2000 kN (the top class), drilling 135.5 mm double pipe, loss
// rate 2.5, tension allowance 1.125 m, anchor body 6.0 m, two relocations;
//   N1: 7 anchors, thickness 0.3, 4.2 粘性土・砂質土 + 5.8 軟岩: ΣL 10.0 (class 1),
//       anchor 10.3, free 4.3, tendon 1.125 + 4.3 + 6.0 = 11.425 m;
//   (no name): 1 anchor, thickness 0.0, 0.1 軟岩 + 20.0 硬岩: ΣL 20.1 (class 3),
//       anchor 20.1 ("L=20.100m"), free 14.1, tendon 21.225 m;
//   N3: 0 anchors, thickness 0.2, 15.0 レキ質土: ΣL 15.0 (class 2), free 9.2.
// Grout per metre 0.1355^2 x pi/4 x 3.5 = 0.0504704: 10.0 m 0.50, 20.1 m 1.01,
// 15.0 m 0.76; all anchors 0.50 x 7 + 1.01 = 4.51. Relocation 2 / 8 = 0.25 an
// anchor, N1 1.75.
// The test unit prices: spacers at 1 m of the anchor body (6), binders twice
// that (12), anti-corrosion 0.2 kg a metre of free length (N1 0.86, the other
// 2.82); aggregate tendon 11.425 x 7 + 21.225 = 101.200 m, sheath 4.3 x 7 +
// 14.1 = 44.200 m, anti-corrosion 8.840 kg.
// A row of no anchors adds 0.0 (not "－") to its drilling column and its class.
TEST(SuuryouSheetsTest, SecondProjectThroughTheRealCostRunByHand) {
  testsupport::TestProgramFolder folder;
  const typCOND_CHOICE defaults = CostDataOf(folder);
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 2;
  q.Td = 2000, q.yotyou = 1.125, q.La = 6.0, q.fai = 135.5;
  q.Sakukoutype = 1, q.KumitateType = 1, q.TeityakuMethodType = 0, q.IsDaiza = 1;
  q.IsBousyoku = -1, q.LossRitu = 2.5f;
  q.IsIsetu = -1, q.Isetu = 2, q.IsAshiba = -1, q.Ashiba = 37.5;
  q.AnctyouList->Add(Row("N1", 7, 0.3, {4.2, U, U, 5.8, U}));
  q.AnctyouList->Add(Row("", 1, 0.0, {U, U, U, 0.1, 20.0}));
  q.AnctyouList->Add(Row("N3", 0, 0.2, {U, 15.0, U, U, U}));
  CostRecords c = MakeCostRecords(q, defaults.strFileNameB, defaults.strFileNameT, suuryoucat::TendonQuantity{});
  EXPECT_FLOAT_EQ(c.anc[3].sglFreeL, 9.2f);
  EXPECT_EQ(c.choice.bytDigTypeANC, 1);
  EXPECT_EQ(c.choice.bytAssembleType, 1);
  EXPECT_EQ(c.anc[1].intDigFAI, 136) << "135.5 to a whole number, to even";
  clsEstyCalc calc;
  auto L = calc.Keisan2(c.choice, c.comm, c.anc, q.RSITyuunyuuType, 0);
  ASSERT_TRUE(L);
  ASSERT_EQ(L->Count(), 3);
  const SheetTexts tx{"二重管", "E5-3", "PC鋼より線", "工場組立加工", "二重防食", 2000.0f};
  const QuantitySheets s = BuildSheets(q, tx, *L, true);

  EXPECT_EQ(Texts(*s.Soukatu), (std::vector<std::string>{"7.0", "1.0", "0.0", "", "37.5"}));
  EXPECT_EQ(s.Soukatu->Item(2)->Kikaku, "L=20.100m");
  // Part lines by name: the sheet of one N1 anchor, the aggregate, the lists.
  auto find = [](const clsSuuryouCollect& g, const std::string& what) {
    for (int i = 1; i <= g.Count(); ++i)
      if (g.Item(i)->Koumoku == what) return g.Item(i)->SuryouString;
    return std::string("(none)");
  };
  struct Part {
    const char* name;
    const char* n1;     // one N1 anchor
    const char* total;  // aggregate
    const char* listN1, *listNoName, *listN3;
  } parts[] = {
      {"PC鋼より線", "11.425", "101.200", "79.975", "21.225", "0.000"},
      {"シース", "4.300", "44.200", "30.100", "14.100", "0.000"},
      {"防錆材", "0.860", "8.840", "6.020", "2.820", "0.000"},
      {"スペーサー", "6.000", "48.000", "42.000", "6.000", "0.000"},
      {"結束材", "12.000", "96.000", "84.000", "12.000", "0.000"},
      {"グラウト注入打設", "0.50", "4.51", "3.50", "1.01", "0.00"},
      {"ボーリングマシン移設", "0.25", "2.00", "1.75", "0.25", "0.00"},
      {"角度調整台座", "(none)", "(none)", "(none)", "(none)", "(none)"},  // no pedestal
  };
  for (const Part& p : parts) {
    EXPECT_EQ(find(*s.Keisansyo->Item(1), p.name), p.n1) << p.name;
    EXPECT_EQ(find(*s.Syukei, p.name), p.total) << p.name;
    EXPECT_EQ(find(*s.Ichiran->Item(1), p.name), p.listN1) << p.name;
    EXPECT_EQ(find(*s.Ichiran->Item(2), p.name), p.listNoName) << p.name;
    EXPECT_EQ(find(*s.Ichiran->Item(3), p.name), p.listN3) << p.name;
  }
  // Drilling of all anchors by soil class, then the three steel classes.
  const std::vector<std::string> t = Texts(*s.Syukei);
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 9),
            (std::vector<std::string>{"29.4", "0.0", "－", "40.7", "20.0", "", "7.0", "0.0", "1.0"}));
  EXPECT_EQ(s.Syukei->Item(1)->Bikou, "ΣL=90.1m");  // 10 x 7 + 20.1
  EXPECT_EQ(s.Syukei->Item(7)->Kikaku,
            "PC鋼より線 , 設計荷重(2000kN以上) , 二重防食 , 工場組立加工 , 削孔長(10m以下)");
  const std::vector<std::string> n3 = Texts(*s.Ichiran->Item(3));
  EXPECT_EQ(std::vector<std::string>(n3.begin(), n3.begin() + 9),
            (std::vector<std::string>{"－", "0.0", "－", "－", "－", "", "－", "0.0", "－"}));
  struct Head {
    int row;
    const char* anc, *tendon, *count;
  } heads[] = {{1, "10.3m", "11.425m", "7本"}, {2, "20.1m", "21.225m", "1本"}, {3, "15.2m", "16.325m", "0本"}};
  for (const Head& h : heads) {
    EXPECT_EQ(s.Ichiran->Item(h.row)->Anctyou, h.anc);
    EXPECT_EQ(s.Ichiran->Item(h.row)->Tendontyou, h.tendon);
    EXPECT_EQ(s.Ichiran->Item(h.row)->AncNum, h.count);
  }
  const clsSuuryouCollect& one = *s.Keisansyo->Item(2);
  EXPECT_EQ(one.Item(1)->Kikaku, "二重管 , φ135.5 , 粘性土・砂質土");
  EXPECT_EQ(one.Item(1)->Bikou, "ΣL=20.1m");
  EXPECT_EQ(one.Item(7)->Kikaku, "PC鋼より線 , 設計荷重(2000kN以上) , 二重防食 , 工場組立加工 , 削孔長(20m超過)");
  EXPECT_EQ(one.Item(7)->Bikou, "f=2000.0kN");
  EXPECT_EQ(one.Item(9)->Bikou, "ロス率 K=2.5");
  EXPECT_DOUBLE_EQ(q.AnctyouList->item(3)->Grout, 0.76);
}

TEST(SheetLayoutTest, BlocksOfTheBookAndTheList) {
  clsSuuryouCollect g;
  for (int i = 0; i < 31; ++i) g.AddNew();
  EXPECT_EQ(GroupBlocks(g, "t", "").size(), 1u);
  g.AddNew();
  const auto two = GroupBlocks(g, "t", "");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].lines.size(), 1u);

  // 45 lines by 20 types: two column groups of two blocks each, the second
  // blocks with 15 lines; 14 types: a second group with the total only.
  QuantitySheets s;
  s.Ichiran = std::make_shared<clsSuuryouList>();
  s.Syukei = std::make_shared<clsSuuryouCollect>();
  auto types = [&](int n, int lines) {
    s.Ichiran->Clear();
    for (int t = 0; t < n; ++t) {
      auto grp = s.Ichiran->AddNew();
      for (int l = 0; l < lines; ++l) grp->AddNew();
    }
    return ListBlocks(s);
  };
  auto b = types(20, 45);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[1].lineCount, 15);
  EXPECT_EQ(b[2].firstType, 15);
  EXPECT_EQ(b[2].typeCount, 6);
  EXPECT_TRUE(b[3].lastGroup);
  b = types(14, 10);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].typeCount, 14);
  EXPECT_FALSE(b[0].lastGroup);
  EXPECT_EQ(b[1].typeCount, 0);
  b = types(13, 10);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].typeCount, 13);

  const auto q = ParseQuantity("3.000");
  EXPECT_TRUE(q.numeric);
  EXPECT_EQ(q.value, 3);
  EXPECT_EQ(q.decimals, 3);
  EXPECT_FALSE(ParseQuantity("－").numeric);
}

// The printed list pages hold 31 lines where the Excel list's blocks hold 30.
TEST(SheetLayoutTest, PrintedListPagesAndLossRateNotes) {
  QuantitySheets s;
  s.Ichiran = std::make_shared<clsSuuryouList>();
  s.Syukei = std::make_shared<clsSuuryouCollect>();
  auto grp = s.Ichiran->AddNew();
  for (int l = 0; l < 31; ++l) grp->AddNew();
  EXPECT_EQ(ListBlocks(s, kPrintListLinesPerPage).size(), 1u);
  EXPECT_EQ(ListBlocks(s).size(), 2u);
  grp->AddNew();
  const auto b = ListBlocks(s, kPrintListLinesPerPage);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].lineCount, 31);
  EXPECT_EQ(b[1].firstLine, 32);
  EXPECT_EQ(b[1].lineCount, 1);

  const struct {
    const char* note;
    const char* printed;
  } notes[] = {
      {"ロス率 K=2.2", "ロス率    K=2.2"},
      {"K=1.0", "ロス率    K=1.0"},
      {"aK=1 K=2", "ロス率    K=2"},  // the last K= counts
      {"f=412.5kN", "f=412.5kN"},
      {"", ""},
  };
  for (const auto& n : notes) EXPECT_EQ(LossRateText(n.note), n.printed) << n.note;
}

// The books read back by openpyxl: sheet names, block rows, numbers with
// their decimals.
TEST(SheetLayoutTest, ExcelBooksReadBack) {
  // The system's python carries python3-openpyxl; a python of the user's
  // own may not.
  std::string py;
  for (const char* cand : {"python3", "/usr/bin/python3"})
    if (std::system((std::string(cand) + " -c 'import openpyxl' 2>/dev/null").c_str()) == 0) {
      py = cand;
      break;
    }
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  CDataSuuryouJyouken q = SampleCase();
  QuantitySheets s = BuildSheets(q, Texts(), CostLines(), true);
  const std::string book = dir.Str() + "/数量計算書.xlsx", list = dir.Str() + "/数量計算一覧表.xlsx";
  WriteSuuryouBook(book, s);
  WriteIchiranBook(list, s, 1);
  testsupport::KeepCopy(book, "suuryou_book.xlsx");
  testsupport::KeepCopy(list, "suuryou_list.xlsx");
  const std::string script = dir.Str() + "/check.py";
  std::ofstream(script) << R"PY(import sys, openpyxl
b = openpyxl.load_workbook(sys.argv[1])
print("|".join(b.sheetnames))
ws = b["計算書"]
print(ws["B1"].value, ws["D3"].value, ws["D3"].number_format, ws["B34"].value, ws["D11"].value)
ws = b["集計表(参考)"]
print(ws["D13"].value, ws["D13"].number_format, ws["D4"].value, ws["E3"].value)
l = openpyxl.load_workbook(sys.argv[2])
ws = l["一覧表"]
print(l.sheetnames[0], ws["D2"].value.replace("\n", "/"), ws["Q2"].value, ws["Q3"].value, ws["E4"].value, ws["R3"].value)
ws = b["計算書"]
e = lambda c: "/".join(str(x.style) for x in (c.border.left, c.border.top, c.border.right, c.border.bottom))
print([x.id for x in ws.row_breaks.brk], e(ws["A2"]), e(ws["D5"]), e(ws["E33"]), e(ws["B1"]))
print(b["計算書"].page_setup.paperSize, b["計算書"].page_setup.orientation, l["一覧表"].page_setup.paperSize,
      l["一覧表"].page_setup.orientation)
)PY";
  const std::string out = dir.Str() + "/out.txt";
  ASSERT_EQ(std::system((py + " " + script + " '" + book + "' '" + list + "' > " + out).c_str()), 0);
  std::ifstream in(out);
  std::string l1, l2, l3, l4, l5, l6;
  std::getline(in, l1), std::getline(in, l2), std::getline(in, l3), std::getline(in, l4), std::getline(in, l5);
  std::getline(in, l6);
  EXPECT_EQ(l1, "総括表|計算書|集計表(参考)");
  // Sheet 2 block 1: row A's sheet; its drilling 3.0 is the number 3 in "0.0";
  // block 2 (row 34) is row B's sheet; line 9 (row 11) is the grout 0.28.
  EXPECT_EQ(l2, "アンカー設置 (A) 計算書 3 0.0 アンカー設置 (B) 計算書 0.28");
  EXPECT_EQ(l3, "3.92 0.00 16 ΣL=118.0m");
  EXPECT_EQ(l4, "一覧表 No.1/10.0m/6本 合計 26 16 ΣL=118.0m");
  // Three calculation sheets: a page each, breaks after rows 33 and 66. The
  // header row is framed thin (A2), lines are ruled with fine dots inside
  // (D5), the table's last row closes the frame (E33), the title row has
  // only its frame (B1: no edges inside the row).
  EXPECT_EQ(l5, "[33, 66] thin/thin/hair/thin hair/hair/hair/hair hair/hair/thin/thin None/thin/None/thin");
  // The book prints on A4 upright, the list on A3 across.
  EXPECT_EQ(l6, "9 portrait 8 landscape");
  // With the summary flag off the other sheets stay in the book, hidden,
  // and the book opens on the aggregate.
  s.Soukatu->IsPrintOut = false;
  for (int i = 1; i <= s.Keisansyo->Count(); ++i) s.Keisansyo->Item(i)->IsPrintOut = false;
  WriteSuuryouBook(book, s);
  ASSERT_EQ(std::system((py + " -c \"import openpyxl,sys; b = openpyxl.load_workbook(sys.argv[1]); "
                               "print('|'.join(w.title + ':' + w.sheet_state for w in b.worksheets), b.active.title)\" '" +
                         book + "' > " + out)
                            .c_str()),
            0);
  std::ifstream in2(out);
  std::getline(in2, l1);
  EXPECT_EQ(l1, "総括表:hidden|計算書:hidden|集計表(参考):visible 集計表(参考)");
}


namespace {

// What a reader meets in a written book (testsupport::xlsx::BookFaults), and
// the sheets it holds, shown or hidden.
void ExpectReadable(const std::string& path, size_t sheets) {
  for (const std::string& f : testsupport::xlsx::BookFaults(path)) ADD_FAILURE() << f;
  EXPECT_EQ(testsupport::xlsx::Read(path).sheets.size(), sheets) << path;
}

}  // namespace

// The sample's sheets and a list of 15 types by 32 lines whose texts are
// the longest the take-off writes (an item of 20 bytes and more, a grade
// of two lines' worth, a note with a loss rate, quantities of four
// figures and three decimals), with each header type and each print flag.
TEST(SheetLayoutTest, WrittenBooksReadWhole) {
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/数量計算書.xlsx", list = dir.Str() + "/数量計算一覧表.xlsx";
  CDataSuuryouJyouken q = SampleCase();
  QuantitySheets sample = BuildSheets(q, Texts(), CostLines(), true);

  QuantitySheets wide;
  auto lines = [](clsSuuryouCollect& g, int n) {
    for (int l = 0; l < n; ++l) {
      auto it = g.AddNew();
      it->Koumoku = "アンカー鋼材加工・組立、挿入";
      it->Kikaku = "PC鋼より線 , 設計荷重(400kN以上、1300kN未満) , 簡易防食 , 現場組立加工 , 削孔長(10m超過、20m以下)";
      it->Tani = "m3";
      it->SuryouString = l % 3 == 0 ? "1234.567" : l % 3 == 1 ? "単価なし" : "－";
      it->Bikou = "ロス率 K=1.10";
    }
  };
  wide.Soukatu = std::make_shared<clsSuuryouCollect>();
  wide.Soukatu->Title = "アンカー工 総括表";
  lines(*wide.Soukatu, 32);
  wide.Keisansyo = std::make_shared<clsSuuryouList>();
  wide.Ichiran = std::make_shared<clsSuuryouList>();
  for (int t = 1; t <= 15; ++t) {
    auto g = wide.Keisansyo->AddNew();
    g->Title = "A" + std::to_string(t);
    lines(*g, 32);
    auto c = wide.Ichiran->AddNew();
    c->Anctyou = "100.0m";
    c->Tendontyou = "101.5m";
    c->AncNum = "120本";
    lines(*c, 32);
  }
  wide.Syukei = std::make_shared<clsSuuryouCollect>();
  wide.Syukei->Title = "アンカー設置 集計表(参考)";
  lines(*wide.Syukei, 32);

  for (QuantitySheets* s : {&sample, &wide}) {
    for (bool all : {true, false}) {
      s->Soukatu->IsPrintOut = true;
      for (int i = 1; i <= s->Keisansyo->Count(); ++i) s->Keisansyo->Item(i)->IsPrintOut = all;
      s->Syukei->IsPrintOut = all;
      SCOPED_TRACE(all ? "every sheet" : "summary only");
      WriteSuuryouBook(book, *s);
      ExpectReadable(book, 3);
    }
    for (int16_t header : {0, 1}) {
      SCOPED_TRACE(header);
      WriteIchiranBook(list, *s, header);
      ExpectReadable(list, 1);
    }
  }
  // 15 types by 32 lines: two column groups of two blocks, each block a page.
  const testsupport::xlsx::Book b = testsupport::xlsx::Read(list);
  ASSERT_EQ(b.sheets.size(), 1u);
  EXPECT_EQ(b.sheets[0].rowBreaks, (std::vector<int>{32, 64, 96}));
}
