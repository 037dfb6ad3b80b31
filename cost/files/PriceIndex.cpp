/*
 * Builds hash maps over five of the price tables, so that a lookup costs one probe instead of a
 * walk; the option table has none. The constructor does all the filling and nothing is updated
 * later, so callers ask Covers first and build a new index when it says false.
 */
#include "cost/files/PriceIndex.h"

#include <algorithm>

namespace basF_PRICE {

namespace {

// The rows a walk visits: 1 .. min(count, size - 1).
template <class T>
int32_t Rows(const std::vector<T>& rows, int32_t count) {
  return std::min<int32_t>(count, static_cast<int32_t>(rows.size()) - 1);
}

// First matching row wins, as in a walk.
template <class T, class KeyOf>
void Fill(std::unordered_map<uint64_t, int>& m, const std::vector<T>& rows, int32_t count, KeyOf key) {
  // emplace leaves an existing key alone, which is what makes the first of several equal rows win;
  // operator[] with assignment would keep the last.
  const int32_t n = Rows(rows, count);
  m.reserve(n > 0 ? static_cast<size_t>(n) : 0);
  for (int32_t i = 1; i <= n; ++i) m.emplace(key(rows[static_cast<size_t>(i)]), i);
}

}  // namespace

// Keeps the address of d and the shape of each table for Covers, but copies no rows.
PriceIndex::PriceIndex(const typPRICE_DATA& d)
    : data_(&d),
      kindShape_{d.Kind.data(), d.Kind.size(), d.intKindCount},
      gradeShape_{d.Stdd.data(), d.Stdd.size(), d.intStddCount},
      partsShape_{d.Parts.data(), d.Parts.size(), d.intPartsCount},
      priceShape_{d.Tanka.data(), d.Tanka.size(), d.intTankaCount},
      zaiShape_{d.ZaiInfo.data(), d.ZaiInfo.size(), d.intZaiInfoCount} {
  Fill(kind_, d.Kind, d.intKindCount, [](const typPRICE_KIND& k) { return Key(k.intMtCode); });
  Fill(grade_, d.Stdd, d.intStddCount,
       [](const typPRICE_STDD& s) { return Key(s.intMtCode, s.intStddCode1, s.intStddCode2); });
  // Code 3, part 2 packs to 3 + 2 * 65536 = 131075.
  Fill(parts_, d.Parts, d.intPartsCount, [](const typPRICE_PARTS& p) { return Key(p.intMtCode, p.intPartsNo); });
  Fill(price_, d.Tanka, d.intTankaCount,
       [](const typPRICE_TANKA& t) { return Key(t.intMtCode, t.intStddCode1, t.intStddCode2); });
  Fill(zai_, d.ZaiInfo, d.intZaiInfoCount, [](const typPRICE_ZAIINFO& z) {
    return Key(z.intMtCode, z.intStddCode1, z.intStddCode2, z.bytCommon);
  });
  const int32_t n = Rows(d.Parts, d.intPartsCount);
  for (int32_t i = 1; i <= n; ++i) {
    const typPRICE_PARTS& p = d.Parts[static_cast<size_t>(i)];
    // Skipped before operator[] so that no entry is created for a code without a valid part; new
    // entries start at 0.
    if (p.intPartsNo < 1 || p.intPartsNo > 50) continue;
    uint8_t& last = partsNum_[p.intMtCode];
    last = std::max(last, static_cast<uint8_t>(p.intPartsNo));
  }
}

// Compares addresses, sizes and counts without reading a row. A key edited in place therefore
// needs a new index.
bool PriceIndex::Covers(const typPRICE_DATA& d) const {
  auto same = [](const Shape& s, const void* rows, size_t size, int32_t count) {
    return s.rows == rows && s.size == size && s.count == count;
  };
  return data_ == &d && same(kindShape_, d.Kind.data(), d.Kind.size(), d.intKindCount) &&
         same(gradeShape_, d.Stdd.data(), d.Stdd.size(), d.intStddCount) &&
         same(partsShape_, d.Parts.data(), d.Parts.size(), d.intPartsCount) &&
         same(priceShape_, d.Tanka.data(), d.Tanka.size(), d.intTankaCount) &&
         same(zaiShape_, d.ZaiInfo.data(), d.ZaiInfo.size(), d.intZaiInfoCount);
}

uint8_t PriceIndex::PartsNum(int code) const {
  const auto it = partsNum_.find(code);
  return it == partsNum_.end() ? 0 : it->second;
}

}  // namespace basF_PRICE
