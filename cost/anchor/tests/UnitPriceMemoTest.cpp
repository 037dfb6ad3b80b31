// The unit prices an entry keeps across the estimates of a pass: the
// totals of every case are those of an estimate that works every
// breakdown, with and without lines, and a change of the data or the
// choices is never answered from what was kept before.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using basMath::kNL;
using basMath::kNS;

struct Conditions {
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
};

// What an anchor-work estimate hands back.
void ExpectSameAnchors(const typESTY_RESULT& a, const typESTY_RESULT& b) {
  EXPECT_EQ(a.bytEstyKind, b.bytEstyKind);
  EXPECT_EQ(a.lngSumAnc, b.lngSumAnc);
  EXPECT_EQ(a.sglSumAncDay, b.sglSumAncDay);
  EXPECT_EQ(a.sglFreeL, b.sglFreeL);
  EXPECT_EQ(a.lngSumAncStep, b.lngSumAncStep);
  EXPECT_EQ(a.sglSumAncStepDay, b.sglSumAncStepDay);
}
void ExpectSameMaintenance(const typESTY_RESULT& a, const typESTY_RESULT& b) {
  EXPECT_EQ(a.bytEstyKind, b.bytEstyKind);
  EXPECT_EQ(a.lngSumIjikanri, b.lngSumIjikanri);
  EXPECT_EQ(a.lngSumIjikanriStep, b.lngSumIjikanriStep);
}

class UnitPriceMemoTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  std::vector<int16_t> products;  // with parts in the delivered price file
  std::vector<std::pair<int16_t, int16_t>> grades;  // the first priced grade of each

  void SetUp() override {
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    // Load once to read the products and grades of the delivered file.
    typCOND_CHOICE ch = Choice();
    Conditions c = Make(0, 1, 1, 1);
    std::vector<typCOND_FRAME> frame;
    clsEstyCalc().Keisan(ch, c.comm, c.anc, frame, 0);
    const typPRICE_DATA& price = basF_PRICE::S().PriceData;
    for (int i = 1; i <= price.intPartsCount; ++i) {
      const int16_t code = price.Parts[static_cast<size_t>(i)].intMtCode;
      if (std::find(products.begin(), products.end(), code) != products.end()) continue;
      // The pressure plates bought whole carry their plate as their one part;
      // they are reaction-body products, which no anchor estimate prices.
      static const int16_t kPlates[] = {57, 65, 66, 67, 68, 69, 75, 90, 91, 92};
      if (std::find(std::begin(kPlates), std::end(kPlates), code) != std::end(kPlates)) continue;
      for (int t = 1; t <= price.intTankaCount; ++t)
        if (price.Tanka[static_cast<size_t>(t)].intMtCode == code) {
          products.push_back(code);
          grades.emplace_back(price.Tanka[static_cast<size_t>(t)].intStddCode1,
                              price.Tanka[static_cast<size_t>(t)].intStddCode2);
          break;
        }
    }
  }

  static typCOND_CHOICE Choice() {
    typCOND_CHOICE ch{};
    clsFrmSet().DataInit(ch);  // the delivered files, 30 / 20 days
    ch.IsIsetu = 0;
    ch.IsAshiba = 0;
    return ch;
  }

  // A case of `steps` steps from a seed: products, grades, drill diameters,
  // forces, soil classes and lengths vary from step to step.
  Conditions Make(uint32_t seed, int steps, int16_t product, int16_t grade1, int16_t grade2 = 1) const {
    auto next = [&](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    Conditions c;
    c.comm.bytSI = 1;
    c.comm.intStepNumAnc = static_cast<int16_t>(steps);
    c.comm.Td = 500;
    c.comm.FixingTeityakuType = 1;
    c.anc.assign(static_cast<size_t>(steps) + 1, typCOND_ANC{});
    static const int16_t kDia[] = {90, 115, 135, 146, 165};
    for (int i = 1; i <= steps; ++i) {
      typCOND_ANC& a = c.anc[static_cast<size_t>(i)];
      a.intNo = product;
      a.intStdd1 = grade1;
      a.intStdd2 = grade2;
      if (!products.empty() && next(3) == 0) {  // another product in this step
        const size_t k = static_cast<size_t>(next(static_cast<int>(products.size())));
        a.intNo = products[k];
        a.intStdd1 = grades[k].first;
        a.intStdd2 = grades[k].second;
      }
      a.intStrandNum = static_cast<int16_t>(2 + next(6));
      a.intDigFAI = kDia[next(5)];
      a.sglFrameThick = 0.3f;
      a.sglFixL = static_cast<float>(3 + next(6)) + (next(2) ? 0.5f : 0);
      a.sglRestL = 1;
      a.sglPlateL = 0.2f;
      a.sglPlateThick = 0.019f;
      a.usrDigL.sglLength.fill(kNS);
      for (int k = 0; k < 1 + next(3); ++k)
        a.usrDigL.sglLength[static_cast<size_t>(2 + next(9))] = static_cast<float>(1 + next(80)) / 8;
      a.usrComm.bytIsWork = next(8) == 0 ? 0 : 1;
      a.usrComm.sglAncNum = static_cast<float>(2 + next(6));
      a.usrComm.sglHorzSpace = 2.5f;
      a.usrComm.sglTd = {30, static_cast<float>(150 + 50 * next(50))};
      a.usrComm.intSekouDan = static_cast<int16_t>(steps);
      a.AshibaArea = next(2) ? 4.5 : 0;
    }
    return c;
  }
};

// Over a table of choices (pipe, assembly, relocation, scaffolding,
// maintenance) and cases of the delivered products, kept unit prices give
// exactly the results of an estimate that works every breakdown, and those
// of an estimate with its lines; the second pass over the same cases works
// no breakdown again.
TEST_F(UnitPriceMemoTest, KeptUnitPricesGiveTheResultsOfWorkingEveryBreakdown) {
  ASSERT_GE(products.size(), 10u);
  struct Variant {
    const char* what;
    uint8_t pipe, assembly;
    int16_t relocation, scaffold, maintenance;
  } variants[] = {
      {"single pipe, site assembly", 0, 0, 0, 0, 0},
      {"double pipe, relocated assembly, relocation", 1, 1, -1, 0, 0},
      {"relocation, scaffolding, maintenance", 0, 0, -1, -1, -1},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.what);
    typCOND_CHOICE ch = Choice();
    ch.bytDigTypeANC = v.pipe;
    ch.bytAssembleType = v.assembly;
    ch.IsIsetu = v.relocation;
    ch.IsetuEntyou = 25;
    ch.IsAshiba = v.scaffold;
    ch.AshibaHaba = 2;
    ch.IsIjikanri = v.maintenance;
    ch.LiftoffRitu = 10;
    ch.LiftoffCount = 1;
    std::vector<Conditions> cases;
    for (uint32_t k = 0; k < 40; ++k) {
      const size_t p = k % products.size();
      cases.push_back(Make(k + 1, 1 + static_cast<int>(k % 4), products[p], grades[p].first, grades[p].second));
    }
    std::vector<typCOND_FRAME> frame;
    // Every breakdown worked, without and with lines.
    std::vector<typESTY_RESULT> plain, withLines, maint;
    // As the layout's cost pass runs them: anchors, then maintenance.
    auto estimate = [&](clsEstyCalc& calc, Conditions c, std::vector<typESTY_RESULT>& anchors,
                        std::vector<typESTY_RESULT>* maintenance) {
      c.comm.bytBroadKind = 0;
      anchors.push_back(calc.Keisan(ch, c.comm, c.anc, frame, 0));
      if (!maintenance || !ch.IsIjikanri) return;
      c.comm.bytBroadKind = 2;
      maintenance->push_back(calc.Keisan3(ch, c.comm, c.anc, 0));
    };
    {
      clsEstyCalc calc;
      for (const Conditions& c : cases) {
        estimate(calc, c, plain, &maint);
        Conditions d = c;
        withLines.push_back(calc.Keisan(ch, d.comm, d.anc, frame, 1));
      }
    }
    int priced = 0;
    for (const typESTY_RESULT& r : plain) priced += r.lngSumAnc > 0;
    EXPECT_GE(priced, 20);

    clsEstyCalc kept;
    kept.KeepUnitPrices(true);
    size_t afterFirst = 0;
    for (int round = 0; round < 2; ++round) {
      for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "round " << round << " case " << k);
        std::vector<typESTY_RESULT> r, m;
        estimate(kept, cases[k], r, &m);
        ExpectSameAnchors(r[0], plain[k]);
        ExpectSameAnchors(r[0], withLines[k]);
        if (ch.IsIjikanri) ExpectSameMaintenance(m.at(0), maint.at(k));
      }
      if (round == 0) afterFirst = kept.KeptUnitPrices();
    }
    EXPECT_GT(afterFirst, 0u);
    EXPECT_EQ(kept.KeptUnitPrices(), afterFirst);  // all taken from the memo
  }
}

// An estimate with lines writes every breakdown: nothing is kept for it,
// and what it shows is what an entry without kept prices shows.
TEST_F(UnitPriceMemoTest, AnEstimateWithLinesKeepsNothing) {
  typCOND_CHOICE ch = Choice();
  std::vector<typCOND_FRAME> frame;
  Conditions c = Make(7, 3, 1, 1);
  clsEstyCalc kept;
  kept.KeepUnitPrices(true);
  kept.Keisan(ch, c.comm, c.anc, frame, 1);
  EXPECT_EQ(kept.KeptUnitPrices(), 0u);
  EXPECT_GT(kept.GetSorvantAmtCol()->Count(), 0);
}

// A second estimate after the unit-price file, the labour-rate file or a
// choice changed gives the changed result, never the kept one.
TEST_F(UnitPriceMemoTest, AChangeOfDataOrChoicesIsNotAnsweredFromTheMemo) {
  typCOND_CHOICE ch = Choice();
  std::vector<typCOND_FRAME> frame;
  // Two steps of product 1 drilled 135 mm through sand and gravel, which
  // the delivered files price.
  Conditions base = Make(3, 2, 1, 1);
  for (size_t i = 1; i <= 2; ++i) {
    typCOND_ANC& a = base.anc[i];
    a.intNo = 1;
    a.intStdd1 = a.intStdd2 = 1;
    a.intDigFAI = 135;
    a.usrComm.bytIsWork = 1;
    a.usrDigL.sglLength.fill(kNS);
    a.usrDigL.sglLength[3] = 4;
    a.usrDigL.sglLength[5] = 6 + static_cast<float>(i);
  }
  // A second unit-price file with every price doubled.
  {
    Conditions c = base;
    clsEstyCalc().Keisan(ch, c.comm, c.anc, frame, 0);
    for (auto& t : basF_PRICE::S().PriceData.Tanka)
      for (int32_t& p : t.lngPrice)
        if (p > 0) p *= 2;
    ASSERT_EQ(basF_PRICE::SavePriceFile("Double.t180", "x2"), 0);
  }
  typCOND_CHOICE doubled = ch;
  doubled.strFileNameT = "Double.t180";
  typCOND_CHOICE relocated = ch;
  relocated.IsIsetu = -1;
  relocated.IsetuEntyou = 25;
  typCOND_CHOICE daysOnly = ch;
  daysOnly.CalendarDay = 45;  // the exchange rate of the days, not a price

  auto fresh = [&](const typCOND_CHOICE& choice) {
    Conditions c = base;
    return clsEstyCalc().Keisan(choice, c.comm, c.anc, frame, 0);
  };
  const typESTY_RESULT a = fresh(ch), b = fresh(doubled), p = fresh(relocated), d = fresh(daysOnly);
  ASSERT_GT(a.lngSumAnc, 0);
  EXPECT_GT(b.lngSumAnc, a.lngSumAnc);
  EXPECT_GT(p.lngSumAnc, a.lngSumAnc);
  EXPECT_NE(d.sglSumAncDay, a.sglSumAncDay);

  clsEstyCalc kept;
  kept.KeepUnitPrices(true);
  auto run = [&](const typCOND_CHOICE& choice) {
    Conditions c = base;
    return kept.Keisan(choice, c.comm, c.anc, frame, 0);
  };
  ExpectSameAnchors(run(ch), a);
  ASSERT_GT(kept.KeptUnitPrices(), 0u);
  ExpectSameAnchors(run(doubled), b);  // the other file is loaded: nothing kept applies
  ExpectSameAnchors(run(ch), a);
  ExpectSameAnchors(run(relocated), p);
  ExpectSameAnchors(run(daysOnly), d);
  ExpectSameAnchors(run(ch), a);

  // The same file names, but the data were loaded again in between (a
  // new entry object reads the files again or takes back the loaded copy).
  for (auto& t : basF_PRICE::S().PriceData.Tanka)
    for (int32_t& q : t.lngPrice)
      if (q > 0) q *= 3;
  ASSERT_EQ(basF_PRICE::SavePriceFile("Tanka.t180", "x3"), 0);
  const typESTY_RESULT tripled = fresh(ch);
  EXPECT_GT(tripled.lngSumAnc, b.lngSumAnc);
  ExpectSameAnchors(run(ch), tripled);
}

}  // namespace
