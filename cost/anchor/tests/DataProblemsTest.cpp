// What an anchor estimate cannot price from the unit-price file, and the
// quantities it refuses: the user is told the product, grade, part and file
// once per estimate, and no such line enters a total.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cost/anchor/tests/CostCase.h"

namespace {

using namespace costcase;

size_t Count(const std::string& s, const std::string& part) {
  size_t n = 0;
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + part.size())) ++n;
  return n;
}

// Two steps of a grade the file has no row for, and a part without a price:
// each named once, the totals not set.
TEST(EstyAncDataProblems, MissingRowsAreNamedOnce) {
  Case c(2);
  c.choice.strFileNameT = "Tanka.t180";
  for (int i = 1; i <= 2; ++i) c.anc[static_cast<size_t>(i)].intStdd1 = 3;  // no steel type 3 in product 1
  Outcome r;
  Estimate(r, c);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  const std::string m = r.e.DataProblems();
  EXPECT_EQ(m.rfind("単価ファイル「Tanka.t180」に次の単価がありません：", 0), 0u) << m;
  EXPECT_EQ(Count(m, "PC鋼より線アンカー 規格(3-1)の単価"), 1u) << m;
  EXPECT_NE(m.find("合計は未完成です。"), std::string::npos);

  typPRICE_DATA price = Data().price;
  const int row = basF_PRICE::FindPriceIndex(price, 1, 1, 1);
  ASSERT_GT(row, 0);
  price.Tanka[static_cast<size_t>(row)].lngPrice[2] = kNL;  // the anchor head
  Case d(1);
  d.choice.strFileNameT = "Tanka.t180";
  Outcome s;
  s.e.SetCond(d.choice, d.comm, d.anc, 1);
  s.e.Base().SetData({&price, &Data().buga, false});
  s.e.Esty();
  EXPECT_EQ(s.e.TotalKingaku(), kNL);
  EXPECT_NE(s.e.DataProblems().find("・PC鋼より線アンカー E5-1の「アンカーヘッド」"), std::string::npos)
      << s.e.DataProblems();

  // The delivered rows of the same step: nothing to report.
  Case ok(1);
  Outcome t;
  Estimate(t, ok);
  EXPECT_EQ(t.e.DataProblems(), "");
  EXPECT_GT(t.e.TotalKingaku(), 0);
}

// An SSL-M anchor whose bearing body is longer than the anchor (a length in
// mm where metres are read): the unbonded strand La - h - a is negative. It
// is not priced (the old estimate took 5 x -81.2 m of strand off the total)
// and the message names the product, grade and part.
TEST(EstyAncDataProblems, NegativeQuantityIsRefused) {
  Case c(1);
  c.choice.strFileNameT = "Tanka.t180";
  typCOND_ANC& a = c.anc[1];
  a.intNo = 70;
  a.sglHeisoku = 1.5f;
  a.sglSSLShiatu = 90;
  a.sglPlateL = 0.25f;
  a.sglPlateThick = 0.025f;
  Outcome r;
  Estimate(r, c);
  bool seen = false;
  for (const AmountPtr& l : r.lines)
    if (l->intStepCode == 1 && l->strName == "アンボンドPC鋼より線") {
      seen = true;
      EXPECT_EQ(l->sglSuryo, kNS);
      EXPECT_EQ(l->lngKingaku, kNL);
    }
  EXPECT_TRUE(seen);
  const AmountPtr material = Find(r, 1, "アンカー鋼材");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->lngKingaku, kNL);
  EXPECT_EQ(r.e.StepKingaku(1), kNL);
  EXPECT_EQ(r.e.TotalKingaku(), kNL);
  const std::string m = r.e.DataProblems();
  EXPECT_NE(m.find("次の数量が負になるため、計上していません：\n・SSL-M型永久アンカー SSL5-1の「アンボンドPC鋼より線」(-81.2)"),
            std::string::npos)
      << m;

  // The bearing body in metres: priced, nothing reported.
  a.sglSSLShiatu = 0.09f;
  Outcome s;
  Estimate(s, c);
  EXPECT_GT(s.e.TotalKingaku(), 0);
  EXPECT_EQ(s.e.DataProblems(), "");
}

}  // namespace

namespace {

// Code 28's part `n` name (the labour classes), as the delivered file has it.
std::string LabourName(int n) {
  const typPRICE_DATA& p = Data().price;
  const int first = basF_PRICE::FindPartsIndex(p, 28, 1);
  return first ? p.Parts[static_cast<size_t>(first + n - 1)].strPartsName : "";
}

// The price code whose class name a line shows (a machine of the price file).
int MachineCode(const std::string& lineName) {
  const typPRICE_DATA& p = Data().price;
  for (int k = 1; k <= p.intKindCount; ++k)
    if (p.Kind[static_cast<size_t>(k)].strLineName == lineName && p.Kind[static_cast<size_t>(k)].intMtCode >= 31)
      return p.Kind[static_cast<size_t>(k)].intMtCode;
  return 0;
}

struct Damaged {
  typPRICE_DATA price = Data().price;
  typBUGA_DATA buga = Data().buga;
};

// One step of the small case with relocation and scaffolding on the given data.
void EstimateOn(Outcome& r, const Damaged& d, double isetu = 10) {
  Case c(1);
  c.choice.strFileNameT = "Tanka.t180";
  c.choice.strFileNameB = "Bugakari.b180";
  c.anc[1].AshibaArea = 6;
  r.e.SetCond(c.choice, c.comm, c.anc, 1);
  r.e.IsIsetu = true;
  r.e.IsetuEntyou = isetu;
  r.e.IsAshiba = true;
  r.e.AshibaHaba = 4.5;
  r.e.Base().SetData({&d.price, &d.buga, false});
  r.e.Esty();
  r.lines = r.e.Base().GetAmtCol()->Lines();
}

}  // namespace

// Each row of the cost data files a work item needs, taken out in turn: the
// total is not set, and the one message names the product, grade, work item,
// what is missing and the file (or the refused quantity). The delivered
// rows of the same case are complete.
TEST(EstyAncDataProblems, EveryKindOfMissingRowIsNamed) {
  Outcome whole;
  EstimateOn(whole, Damaged{});
  ASSERT_GT(whole.e.TotalKingaku(), 0);
  ASSERT_EQ(whole.e.DataProblems(), "");
  // A machine of the drilling breakdown, by the class name its line shows.
  std::string machineLine, machineKikaku;
  for (const AmountPtr& l : whole.lines)
    if (l->ItemKind() == 3 && MachineCode(l->strName) != 0) {
      machineLine = l->strName;
      machineKikaku = l->strKikaku;
      break;
    }
  ASSERT_NE(machineLine, "");
  const std::string worker = LabourName(2);
  ASSERT_NE(worker, "");

  struct Row {
    const char* what;
    std::function<void(Damaged&)> damage;
    double isetu;
    std::vector<std::string> told;
  } rows[] = {
      {"wage of a labour class",
       [](Damaged& d) {
         const int row = basF_PRICE::FindPriceIndex(d.price, 28, 0, 0);
         ASSERT_GT(row, 0);
         d.price.Tanka[static_cast<size_t>(row)].lngPrice[2] = kNL;
       },
       10,
       {"単価ファイル「Tanka.t180」に次の単価がありません：", "PC鋼より線アンカー E5-1の「",
        "」の労務単価「" + worker + "」"}},
      {"a machine's price row",
       [&](Damaged& d) {
         const int code = MachineCode(machineLine);
         for (int k = 1; k <= d.price.intTankaCount; ++k)
           if (d.price.Tanka[static_cast<size_t>(k)].intMtCode == code)
             d.price.Tanka[static_cast<size_t>(k)].lngPrice.fill(kNL);
       },
       10,
       {"単価ファイル「Tanka.t180」に次の単価がありません：", "の「" + machineLine + " " + machineKikaku + "」の単価"}},
      {"the drilling crew's counts",
       [](Damaged& d) {
         for (typBUGA_VALS& v : d.buga.Anc1.Dig.Hensei) std::fill(v.sglVal.begin(), v.sglVal.end(), kNS);
       },
       10,
       {"歩掛ファイル「Bugakari.b180」に次の歩掛がありません：", "の「" + worker + "」の人数"}},
      {"a labour-rate value of -1 used as a machine quantity",
       [](Damaged& d) { d.buga.Anc1.Ashiba.sglBuga2 = -1; },
       10,
       {"次の数量が負になるため、計上していません：", "PC鋼より線アンカー E5-1の「", "」(-1)"}},
      {"the relocation length not entered", [](Damaged&) {}, 0, {"次の金額を計算できません", "PC鋼より線アンカー E5-1の「ボーリングマシン移設」"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Damaged d;
    row.damage(d);
    Outcome r;
    EstimateOn(r, d, row.isetu);
    EXPECT_EQ(r.e.TotalKingaku(), kNL);
    const std::string m = r.e.DataProblems();
    for (const std::string& t : row.told) EXPECT_NE(m.find(t), std::string::npos) << t << "\n" << m;
    // A work item a missing row already names is not named again as unpriced.
    if (row.told[0].rfind("次の金額", 0) != 0) { EXPECT_EQ(m.find("次の金額を計算できません"), std::string::npos) << m; }
    EXPECT_NE(m.find("この概算工事費の合計は未完成です。"), std::string::npos) << m;
    EXPECT_EQ(Count(m, "この概算工事費の合計は未完成です。"), 1u);
  }
}
