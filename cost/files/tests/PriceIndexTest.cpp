#include "cost/files/PriceIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "cost/files/PriceFile.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using basF_PRICE::PriceIndex;

// The index must answer as the walks do, on every key of the delivered
// unit-price file and on keys next to them that no row has.
TEST(PriceIndexTest, AnswersAsTheWalksOnTheDeliveredFile) {
  testsupport::TestProgramFolder folder;
  std::ifstream in(folder.Path() / "Sorvant/Default/Tanka.t180", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  typPRICE_DATA d;
  costfile::History h;
  ASSERT_EQ(basF_PRICE::ParsePriceFile(bytes, "Tanka.t180", d, h).result, basF_PRICE::kLoaded);
  ASSERT_GT(d.intPartsCount, 100);
  const PriceIndex ix(d);
  ASSERT_TRUE(ix.Covers(d));

  std::set<int> codes;
  for (int32_t i = 1; i <= d.intKindCount; ++i) codes.insert(d.Kind[i].intMtCode);
  for (int32_t i = 1; i <= d.intPartsCount; ++i) codes.insert(d.Parts[i].intMtCode);
  std::set<std::tuple<int, int, int>> keys;
  for (int32_t i = 1; i <= d.intStddCount; ++i)
    for (int dk : {-1, 0, 1}) keys.insert({d.Stdd[i].intMtCode, d.Stdd[i].intStddCode1 + dk, d.Stdd[i].intStddCode2});
  for (int32_t i = 1; i <= d.intTankaCount; ++i)
    for (int dk : {-1, 0, 1}) keys.insert({d.Tanka[i].intMtCode, d.Tanka[i].intStddCode1, d.Tanka[i].intStddCode2 + dk});
  for (int code : codes) {
    for (int c : {code - 1, code, code + 1}) {
      EXPECT_EQ(ix.Kind(c), basF_PRICE::FindKindIndex(d, c)) << c;
      EXPECT_EQ(ix.PartsNum(c), basF_PRICE::GetPartsNum(d, c)) << c;
      for (int n = -1; n <= 52; ++n) EXPECT_EQ(ix.Parts(c, n), basF_PRICE::FindPartsIndex(d, c, n)) << c << " " << n;
      for (int common : {0, 1}) EXPECT_EQ(ix.ZaiInfo(c, 0, 0, common), basF_PRICE::FindZaiInfoIndex(d, c, 0, 0, common));
    }
  }
  for (const auto& [c, k1, k2] : keys) {
    EXPECT_EQ(ix.Grade(c, k1, k2), basF_PRICE::FindGradeIndex(d, c, k1, k2)) << c << " " << k1 << " " << k2;
    EXPECT_EQ(ix.Price(c, k1, k2), basF_PRICE::FindPriceIndex(d, c, k1, k2)) << c << " " << k1 << " " << k2;
  }
}

// The corners of a walk: the first of equal rows, rows beyond the count,
// negative keys, and a key beyond the Integer range that must not alias the
// row whose key has the same low bits; and the tables changing shape.
TEST(PriceIndexTest, CornersOfTheWalkAndChangedTables) {
  typPRICE_DATA d;
  d.intPartsCount = 4;
  d.Parts.resize(6);
  d.Parts[1] = {7, 3, "", "", ""};
  d.Parts[2] = {7, 3, "", "", ""};
  d.Parts[3] = {-1, -2, "", "", ""};
  d.Parts[4] = {4464, 60, "", "", ""};  // 70000 - 65536: a 16-bit alias of 70000
  d.Parts[5] = {7, 9, "", "", ""};      // beyond the count
  d.intTankaCount = 1;
  d.Tanka.resize(2);
  d.Tanka[1].intMtCode = 28;
  const PriceIndex ix(d);
  EXPECT_EQ(ix.Parts(7, 3), 1);  // the first of the two
  EXPECT_EQ(ix.Parts(-1, -2), 3);
  EXPECT_EQ(ix.Parts(7, 9), 0);
  EXPECT_EQ(ix.PartsNum(7), 3);
  EXPECT_EQ(ix.PartsNum(4464), 0);  // part 60 is not one of 1..50
  EXPECT_EQ(ix.Parts(70000, 60), 0);
  EXPECT_EQ(ix.Parts(4464, 60), 4);
  EXPECT_EQ(ix.Price(28, 0, 0), 1);
  EXPECT_EQ(ix.Kind(28), 0);

  EXPECT_TRUE(ix.Covers(d));
  typPRICE_DATA copy = d;
  EXPECT_FALSE(ix.Covers(copy));  // other data
  d.intPartsCount = 5;
  EXPECT_FALSE(ix.Covers(d));
  d.intPartsCount = 4;
  d.Tanka.emplace_back();
  EXPECT_FALSE(ix.Covers(d));
}

}  // namespace
