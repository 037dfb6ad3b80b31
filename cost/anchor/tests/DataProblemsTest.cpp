// What an anchor estimate cannot price from the unit-price file, and the
// quantities it refuses: the user is told the product, grade, part and file
// once per estimate, and no such line enters a total.
#include <gtest/gtest.h>

#include <string>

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
  EXPECT_NE(m.find("次の数量が負になるため、計上していません：\n・SSL-M型永久アンカー M-4の「アンボンドPC鋼より線」(-81.2)"),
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
