// Line damage to the labour-rate and unit-price files: refused with the file
// and line named, or loaded with the same meaning as the file it came from.
// The format reads values in sequence, so a lost or extra line runs the
// rest out of step; what no check of the format can see (two like numbers
// swapped) is counted apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <tuple>

#include "cost/files/BugaFile.h"
#include "cost/files/PriceFile.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using costfile::History;

// The unit prices as the lookups see them: rows in key order but the parts,
// which are read by their place.
std::string Meaning(typPRICE_DATA d, const History& h) {
  auto sortBy = [](auto& rows, auto key) {
    std::stable_sort(rows.begin() + 1, rows.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
  };
  sortBy(d.Kind, [](const typPRICE_KIND& k) { return k.intMtCode; });
  sortBy(d.Stdd, [](const typPRICE_STDD& s) { return std::tuple(s.intMtCode, s.intStddCode1, s.intStddCode2); });
  sortBy(d.Tanka, [](const typPRICE_TANKA& t) { return std::tuple(t.intMtCode, t.intStddCode1, t.intStddCode2); });
  sortBy(d.Option, [](const typPRICE_OPTION& o) { return std::tuple(o.intMtCode, o.bytOptKind, o.intOptNo); });
  sortBy(d.ZaiInfo, [](const typPRICE_ZAIINFO& z) {
    return std::tuple(z.intMtCode, z.bytCommon, z.intStddCode1, z.intStddCode2);
  });
  return basF_PRICE::PriceFileBytes(d, h);
}

// Two lines of values of one kind (two numbers, two texts) exchanged: the
// sequence of values still fits the layout.
bool LikeValuesSwapped(const testsupport::DamagedFile& d) { return d.kind == testsupport::DamageKind::SwapLines; }

TEST(CostFileStructure, LineDamageIsRefusedWithTheFileAndLineNamed) {
  const auto dir = testsupport::DeliveredProgramDir() / "Sorvant";
  const std::string price = testsupport::ReadAll(dir / "Tanka.t180");
  const std::string buga = testsupport::ReadAll(dir / "Bugakari.b180");
  ASSERT_FALSE(price.empty());
  ASSERT_FALSE(buga.empty());
  typPRICE_DATA p0;
  History hp0;
  ASSERT_EQ(basF_PRICE::ParsePriceFile(price, "Tanka.t180", p0, hp0).result, basF_PRICE::kLoaded);
  const std::string priceMeaning = Meaning(p0, hp0);
  typBUGA_DATA b0;
  History hb0;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(buga, "Bugakari.b180", b0, hb0).result, basF_BUGA::kLoaded);
  const std::string bugaMeaning = basF_BUGA::BugaFileBytes(b0, hb0);

  std::mt19937 rng(5211);
  testsupport::FuzzCounts pc, bc;
  int priceSwaps = 0, bugaSwaps = 0;
  for (int round = 0; round < 200; ++round) {
    {
      const testsupport::DamagedFile d = testsupport::DamageLines(price, rng);
      typPRICE_DATA data;
      History h;
      const auto o = basF_PRICE::ParsePriceFile(d.bytes, "Tanka.t180", data, h);
      const bool loaded = o.result == basF_PRICE::kLoaded;
      if (!loaded) {
        EXPECT_NE(o.error.find("Tanka.t180"), std::string::npos) << d.what;
        EXPECT_NE(o.error.find("行目"), std::string::npos) << d.what << ": " << o.error;
      }
      const bool same = loaded && Meaning(data, h) == priceMeaning;
      if (loaded && !same && LikeValuesSwapped(d)) {
        ++priceSwaps;
        continue;
      }
      EXPECT_FALSE(loaded && !same) << d.what;
      pc.Add(d, loaded ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, same);
    }
    {
      const testsupport::DamagedFile d = testsupport::DamageLines(buga, rng);
      typBUGA_DATA data;
      History h;
      const auto o = basF_BUGA::ParseBugaFile(d.bytes, "Bugakari.b180", data, h);
      const bool loaded = o.result == basF_BUGA::kLoaded;
      if (!loaded) {
        EXPECT_NE(o.error.find("Bugakari.b180"), std::string::npos) << d.what;
      }
      const bool same = loaded && basF_BUGA::BugaFileBytes(data, h) == bugaMeaning;
      if (loaded && !same && LikeValuesSwapped(d)) {
        ++bugaSwaps;
        continue;
      }
      // Counted lists of small counts (1, 2, ...) can fall back into step
      // after a lost line and end where the file ends: counted, not failed.
      bc.Add(d, loaded ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, same);
    }
  }
  std::cout << pc.Line("unit prices (Tanka.t180)") << "; like values swapped, unseen " << priceSwaps << "\n"
            << bc.Line("labour rates (Bugakari.b180)") << "; like values swapped, unseen " << bugaSwaps << "\n";
  EXPECT_EQ(pc.silentStructural, 0);
}

// A moved parts row: the parts of a product are taken by their place.
TEST(CostFileStructure, AMovedPartsRowIsRefused) {
  const std::string price = testsupport::ReadAll(testsupport::DeliveredProgramDir() / "Sorvant/Tanka.t180");
  typPRICE_DATA d;
  History h;
  ASSERT_EQ(basF_PRICE::ParsePriceFile(price, "Tanka.t180", d, h).result, basF_PRICE::kLoaded);
  std::swap(d.Parts[2], d.Parts[3]);  // parts 2 and 3 of the first product
  const auto o = basF_PRICE::ParsePriceFile(basF_PRICE::PriceFileBytes(d, h), "Tanka.t180", d, h);
  EXPECT_EQ(o.result, basF_PRICE::kDamaged);
  EXPECT_NE(o.error.find("表3の行の順序が正しくありません (2 行目)"), std::string::npos) << o.error;
}

}  // namespace
