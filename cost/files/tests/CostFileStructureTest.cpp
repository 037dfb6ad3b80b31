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

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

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

  std::mt19937 rng(testsupport::FuzzSeed(5211));
  testsupport::FuzzCounts pc, bc;
  int priceSwaps = 0, bugaSwaps = 0, bugaUncounted = 0;
  for (int round = 0; round < testsupport::FuzzCases(200); ++round) {
    {
      const testsupport::DamagedFile d = testsupport::DamageLines(price, rng);
      typPRICE_DATA data;
      History h;
      const auto o = basF_PRICE::ParsePriceFile(d.bytes, "Tanka.t180", data, h);
      const bool loaded = o.result == basF_PRICE::kLoaded;
      if (!loaded) {
        EXPECT_NE(o.error.find("Tanka.t180"), std::string::npos) << d.what;
        // A damaged version line makes it a file of no known version: no line to name.
        const bool headerLost = FirstLine(d.bytes) != FirstLine(price);
        if (!headerLost) {
          EXPECT_NE(o.error.find("行目"), std::string::npos) << d.what << ": " << o.error;
        }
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
      const bool notice = loaded && !o.notice.empty();
      // One value line lost or put in where the format keeps no count: what
      // reads silently is bounded by EveryLabourRateLineLostOrDoubledIsRefusedOrNoticed.
      if (loaded && !same && !notice &&
          (d.kind == testsupport::DamageKind::DeleteLine || d.kind == testsupport::DamageKind::DuplicateLine ||
           d.kind == testsupport::DamageKind::InsertLine)) {
        ++bugaUncounted;
        continue;
      }
      EXPECT_FALSE(loaded && !same && !notice) << d.what;
      bc.Add(d, !loaded ? testsupport::Outcome::Refused : notice ? testsupport::Outcome::Notice : testsupport::Outcome::Accepted,
             same);
    }
  }
  std::cout << pc.Line("unit prices (Tanka.t180)") << "; like values swapped, unseen " << priceSwaps << "\n"
            << bc.Line("labour rates (Bugakari.b180)") << "; like values swapped, unseen " << bugaSwaps
            << "; a line lost or put in where no count is kept, unseen " << bugaUncounted << "\n";
  EXPECT_EQ(pc.silentStructural, 0);
  EXPECT_EQ(bc.silentStructural, 0);
}

// Every value line of the labour-rate file lost or doubled, one at a time.
// The format has no counts of its own for many runs of small values, so a
// lost line there can fall back into step within a list or two: rows of one
// table, or crews of one anchor block, of unlike lengths are read with a
// notice, and so are the lists whose use fixes their length (the insertion
// days, the cast-in-place rates) when they have another. What still reads
// silently (reaction-body crews and rates whose lengths differ from item to
// item) may only shrink.
TEST(CostFileStructure, EveryLabourRateLineLostOrDoubledIsRefusedOrNoticed) {
  const std::string buga = testsupport::ReadAll(testsupport::DeliveredProgramDir() / "Sorvant/Bugakari.b180");
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < buga.size(); ++i)
    if (buga[i] == '\n' && i + 1 < buga.size()) starts.push_back(i + 1);
  ASSERT_GT(starts.size(), 1000u);
  int refused = 0, noticed = 0, silent = 0;
  for (size_t l = 11; l < starts.size(); ++l) {  // the values after the header and the history
    const size_t a = starts[l], b = l + 1 < starts.size() ? starts[l + 1] : buga.size();
    const std::string line = buga.substr(a, b - a);
    for (const bool lost : {true, false}) {
      const std::string damaged = lost ? buga.substr(0, a) + buga.substr(b) : buga.substr(0, b) + line + buga.substr(b);
      typBUGA_DATA data;
      History h;
      const auto o = basF_BUGA::ParseBugaFile(damaged, "Bugakari.b180", data, h);
      if (o.result != basF_BUGA::kLoaded) {
        ++refused;
        EXPECT_NE(o.error.find("Bugakari.b180"), std::string::npos) << o.error;
      } else if (!o.notice.empty()) {
        ++noticed;
        EXPECT_NE(o.notice.find("\"Bugakari.b180\" の "), std::string::npos) << o.notice;
        EXPECT_NE(o.notice.find(" 行目: "), std::string::npos) << o.notice;
      } else {
        ++silent;
      }
    }
  }
  std::cout << "labour rates, every line lost or doubled: " << 2 * (starts.size() - 11) << " cases, refused "
            << refused << ", notices " << noticed << ", read silently " << silent << "\n";
  EXPECT_LE(silent, 26);
}

// The notice names the row that differs from the rest of its table and the
// line of its count; a grown row of an older editor's save reads the same way.
TEST(CostFileStructure, RowsOfUnlikeLengthsAreReadWithANotice) {
  const std::string buga = testsupport::ReadAll(testsupport::DeliveredProgramDir() / "Sorvant/Bugakari.b180");
  typBUGA_DATA delivered;
  History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(buga, "Bugakari.b180", delivered, h).result, basF_BUGA::kLoaded);
  struct Case {
    const char* row;
    void (*change)(typBUGA_DATA&);
    int values, others;
    bool fixedByUse = false;
  } cases[] = {
      {"Anc1.Proc.Hensei(29)", [](typBUGA_DATA& d) { d.Anc1.Proc.Hensei[29].intCnt = 1, d.Anc1.Proc.Hensei[29].sglVal.resize(2); }, 2, 3},
      {"Anc1.Dig.Buga(3,1)", [](typBUGA_DATA& d) { d.Anc1.Dig.Buga[3][1].intCnt = 9, d.Anc1.Dig.Buga[3][1].sglVal.resize(10); }, 10, 11},
      {"Anc5.Dig.Hensei(2,1)", [](typBUGA_DATA& d) { d.Anc5.Dig.Hensei[2][1].intCnt = 3, d.Anc5.Dig.Hensei[2][1].sglVal.resize(4); }, 4, 3},
      // A single crew of an anchor block against the block's other crews.
      {"Anc5.Sounyuu.Hensei", [](typBUGA_DATA& d) { d.Anc5.Sounyuu.Hensei.intCnt = 1, d.Anc5.Sounyuu.Hensei.sglVal.resize(2); }, 2, 3},
      {"Iji.Work2.Hensei(0)", [](typBUGA_DATA& d) { d.Iji.Work2.Hensei[0].intCnt = 4, d.Iji.Work2.Hensei[0].sglVal.resize(5); }, 5, 11},
      // An injection list grown to hold a rate typed at value 11.
      {"Anc5.Pour.Extra(1)", [](typBUGA_DATA& d) { d.Anc5.Pour.Extra[1].intCnt = 11, d.Anc5.Pour.Extra[1].sglVal.resize(12, -9.0e10f); }, 12, 3},
      // The insertion days are element 1 of their list: a list without it, or
      // with a value after it, is not what the estimate reads.
      {"Anc5.Sounyuu.sglBuga", [](typBUGA_DATA& d) { d.Anc5.Sounyuu.intBugaCnt = 0, d.Anc5.Sounyuu.sglBuga.resize(1); }, 1, 2, true},
      {"Anc5.Sounyuu.sglBuga", [](typBUGA_DATA& d) { d.Anc5.Sounyuu.intBugaCnt = 2, d.Anc5.Sounyuu.sglBuga.resize(3); }, 3, 2, true},
      {"Frame10.Buga", [](typBUGA_DATA& d) { d.Frame10.Buga.intCnt = 1, d.Frame10.Buga.sglVal.resize(2); }, 2, 3, true},
      {"Frame19.Item(1).sglBuga", [](typBUGA_DATA& d) { d.Frame19.Item[1].intBugaCnt = 1, d.Frame19.Item[1].sglBuga.resize(2); }, 2, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    typBUGA_DATA d = delivered;
    c.change(d);
    const std::string bytes = basF_BUGA::BugaFileBytes(d, h);
    typBUGA_DATA read;
    History rh;
    const auto o = basF_BUGA::ParseBugaFile(bytes, "Uneven.b180", read, rh);
    ASSERT_EQ(o.result, basF_BUGA::kLoaded) << o.error;
    const auto u = basF_BUGA::FindUnevenRow(read);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->row, c.row);
    EXPECT_EQ(u->values, c.values);
    EXPECT_EQ(u->othersValues, c.others);
    // The line named holds the row's count.
    size_t p = 0;
    for (int i = 1; i < u->line; ++i) p = bytes.find('\n', p) + 1;
    EXPECT_EQ(bytes.substr(p, bytes.find('\r', p) - p), std::to_string(c.values - 1));
    EXPECT_EQ(u->fixedByUse, c.fixedByUse);
    EXPECT_EQ(o.notice, "歩掛ファイル \"Uneven.b180\" の " + std::to_string(u->line) + " 行目: " + c.row + " の値の数 " +
                            std::to_string(c.values) + (c.fixedByUse ? " がこの歩掛の使う " : " が同じ表のほかの行の ") +
                            std::to_string(c.others) +
                            " と違います。行が欠けたか重なったおそれがあります。値を確かめてください。");
  }
}

// A row that grew takes its table with it: the shorter rows take
// not-entered values up to its end, their own values kept, and the file
// reads without a notice. A table none of whose rows grew stays as it was,
// even of unlike lengths.
TEST(CostFileStructure, ARowThatGrewGrowsItsTableOnly) {
  const std::string buga = testsupport::ReadAll(testsupport::DeliveredProgramDir() / "Sorvant/Bugakari.b180");
  typBUGA_DATA d;
  History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(buga, "Bugakari.b180", d, h).result, basF_BUGA::kLoaded);
  typBUGA_VALS& ins = d.Anc3.Ins.Hensei;  // a crew one value short in another block
  ins.intCnt = 1;
  ins.sglVal.resize(2);
  typBUGA_DATA expect = d;
  const basF_BUGA::RowLengths before = basF_BUGA::BugaRowLengths(d);
  typBUGA_VALS& grown = d.Anc5.Pour.Extra[1];
  grown.intCnt = 5;
  grown.sglVal.resize(6, -9.0e10f);
  grown.sglVal[5] = 1.3f;
  basF_BUGA::EvenGrownRows(d, before);
  for (auto& row : expect.Anc5.Pour.Extra) {
    row.intCnt = 5;
    row.sglVal.resize(6, -9.0e10f);
  }
  expect.Anc5.Pour.Extra[1].sglVal[5] = 1.3f;
  EXPECT_EQ(basF_BUGA::BugaFileBytes(d, h), basF_BUGA::BugaFileBytes(expect, h));
  const auto u = basF_BUGA::FindUnevenRow(d);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->row, "Anc3.Ins.Hensei");
  // An empty block walked in memory keeps its empty arrays.
  typBUGA_ANC5 empty;
  basF_BUGA::EvenGrownRows(empty, basF_BUGA::BugaRowLengths(empty));
  EXPECT_TRUE(empty.Dig.Hensei.empty() && empty.Pour.Extra.empty() && empty.Dig.Sonmo.Sets.empty());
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
