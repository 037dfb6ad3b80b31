#include "anchor/calc/engine/CalcCatalogue.h"

#include <algorithm>
#include <tuple>

#include "platform/vb/vb.h"

namespace basCal {
namespace {

auto KeyOf(const typTENDONREC& r) {
  return std::make_tuple(r.Key.intTdCode, r.Key.intTdMeCode, r.Key.intTdStCode, r.Key.intTdNum);
}
auto KeyOf(const typTENDONKEY& k) {
  return std::make_tuple(k.intTdCode, k.intTdMeCode, k.intTdStCode, k.intTdNum);
}
bool Within(int16_t v, int16_t lo, int16_t hi) { return v >= lo && v <= hi; }

}  // namespace

MemoryCatalogue::MemoryCatalogue(std::vector<typTMSTREC> methods,
                                 std::vector<typTENDONREC> tendons)
    : methods_(std::move(methods)), tendons_(std::move(tendons)) {
  std::stable_sort(methods_.begin(), methods_.end(), [](const auto& a, const auto& b) {
    return std::tie(a.MT_CODE, a.MT_MECODE) < std::tie(b.MT_CODE, b.MT_MECODE);
  });
  std::stable_sort(tendons_.begin(), tendons_.end(),
                   [](const auto& a, const auto& b) { return KeyOf(a) < KeyOf(b); });
  mSel_.reserve(methods_.size());
  tSel_.reserve(tendons_.size());
}

std::unique_ptr<MemoryCatalogue> MemoryCatalogue::LoadFromDatabases() {
  std::vector<typTMSTREC> methods;
  std::vector<typTENDONREC> tendons;
  try {
    if (basDB_TMST::OpenTmstDB() == 0) return nullptr;
    bool ok = basDB_TMST::SearchTmst(0, 0, 999, 999) >= 0;
    while (ok) {
      typTMSTREC r;
      int16_t rc = basDB_TMST::ReadNextTmst(r);
      if (rc == 2) break;
      if (rc != 0) ok = false;
      else methods.push_back(std::move(r));
    }
    basDB_TMST::CloseTmstDB();
    if (!ok) return nullptr;
    if (basDB_TENDON::OpenTendonDB() == 0) return nullptr;
    ok = basDB_TENDON::SearchTendon({0, 0, 0, 0}, {9999, 9999, 9999, 9999}, 0) >= 0;
    while (ok) {
      typTENDONREC r;
      int16_t rc = basDB_TENDON::ReadNextTendon(r);
      if (rc == 2) break;
      if (rc != 0) ok = false;
      else tendons.push_back(std::move(r));
    }
    basDB_TENDON::CloseTendonDB();
    if (!ok) return nullptr;
  } catch (const vb::VbError&) {
    basDB_TMST::CloseTmstDB();
    basDB_TENDON::CloseTendonDB();
    return nullptr;
  }
  return std::make_unique<MemoryCatalogue>(std::move(methods), std::move(tendons));
}

int16_t MemoryCatalogue::SearchTmst(int16_t lowCode, int16_t lowMe, int16_t highCode,
                                    int16_t highMe) {
  ++tmstSearches;
  mSel_.clear();
  mPos_ = 0;
  mFresh_ = true;
  if (lowCode == highCode && lowMe == highMe) {
    for (size_t i = 0; i < methods_.size(); ++i) mSel_.push_back(static_cast<int32_t>(i));
    for (size_t i = 0; i < methods_.size(); ++i) {
      if (methods_[i].MT_CODE == lowCode && methods_[i].MT_MECODE == lowMe) {
        mPos_ = static_cast<int32_t>(i);
        return 1;
      }
    }
    mSel_.clear();
    return 0;
  }
  for (size_t i = 0; i < methods_.size(); ++i) {
    const auto& m = methods_[i];
    if (Within(m.MT_CODE, lowCode, highCode) && Within(m.MT_MECODE, lowMe, highMe))
      mSel_.push_back(static_cast<int32_t>(i));
  }
  return static_cast<int16_t>(std::min<size_t>(mSel_.size(), 32767));
}

int16_t MemoryCatalogue::ReadNextTmst(typTMSTREC& rec) {
  if (mSel_.empty()) return 2;
  if (!mFresh_) {
    if (mPos_ + 1 >= static_cast<int32_t>(mSel_.size())) return 2;
    ++mPos_;
  }
  mFresh_ = false;
  rec = methods_[static_cast<size_t>(mSel_[static_cast<size_t>(mPos_)])];
  return 0;
}

int16_t MemoryCatalogue::SearchTendon(const typTENDONKEY& low, const typTENDONKEY& high,
                                      int16_t keepLast) {
  ++tendonSearches;
  tSel_.clear();
  tPos_ = 0;
  tFresh_ = true;
  if (low == high) {
    auto it = std::lower_bound(tendons_.begin(), tendons_.end(), KeyOf(low),
                               [](const typTENDONREC& r, const auto& k) { return KeyOf(r) < k; });
    if (it == tendons_.end() || !(it->Key == low)) return 0;
    for (size_t i = 0; i < tendons_.size(); ++i) tSel_.push_back(static_cast<int32_t>(i));
    tPos_ = static_cast<int32_t>(it - tendons_.begin());
    return 1;
  }
  // Rows are in key order: only the block of the first key column can match.
  auto first = std::lower_bound(
      tendons_.begin(), tendons_.end(), low.intTdCode,
      [](const typTENDONREC& r, int16_t c) { return r.Key.intTdCode < c; });
  for (auto it = first; it != tendons_.end() && it->Key.intTdCode <= high.intTdCode; ++it) {
    const auto& k = it->Key;
    if (Within(k.intTdMeCode, low.intTdMeCode, high.intTdMeCode) &&
        Within(k.intTdStCode, low.intTdStCode, high.intTdStCode) &&
        Within(k.intTdNum, low.intTdNum, high.intTdNum))
      tSel_.push_back(static_cast<int32_t>(it - tendons_.begin()));
  }
  if (keepLast != 0 && !tSel_.empty()) tPos_ = static_cast<int32_t>(tSel_.size()) - 1;
  return static_cast<int16_t>(std::min<size_t>(tSel_.size(), 32767));
}

bool MemoryCatalogue::FailNow() {
  if (failAfter_ < 0) return false;
  if (failAfter_ == 0) {
    failAfter_ = -1;
    return true;
  }
  --failAfter_;
  return false;
}

int16_t MemoryCatalogue::ReadNextTendon(typTENDONREC& rec) {
  if (FailNow()) return 1;
  if (tSel_.empty()) return 2;
  if (!tFresh_) {
    if (tPos_ + 1 >= static_cast<int32_t>(tSel_.size())) return 2;
    ++tPos_;
  }
  tFresh_ = false;
  rec = tendons_[static_cast<size_t>(tSel_[static_cast<size_t>(tPos_)])];
  return 0;
}

int16_t MemoryCatalogue::ReadPrevTendon(typTENDONREC& rec) {
  if (FailNow()) return 1;
  if (tSel_.empty()) return 2;
  if (!tFresh_) {
    if (tPos_ <= 0) return 2;
    --tPos_;
  }
  tFresh_ = false;
  rec = tendons_[static_cast<size_t>(tSel_[static_cast<size_t>(tPos_)])];
  return 0;
}

}  // namespace basCal
