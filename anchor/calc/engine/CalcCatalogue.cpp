#include "anchor/calc/engine/CalcCatalogue.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <tuple>
#include <utility>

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

// StepTendons by a step of its catalogue.
template <class StepFn>
int16_t StepN(size_t n, size_t& stepped, StepFn step) {
  stepped = 0;
  for (; stepped < n; ++stepped) {
    const typTENDONREC* row = nullptr;
    if (const int16_t rc = step(row); rc != 0) return rc;
  }
  return 0;
}

uint64_t NextStamp() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

}  // namespace

int16_t ICalcCatalogue::StepTendon(int16_t direction, const typTENDONREC*& row) {
  const int16_t rc = direction == 0 ? ReadNextTendon(step_) : ReadPrevTendon(step_);
  row = rc == 0 ? &step_ : nullptr;
  return rc;
}

int16_t ICalcCatalogue::StepTendons(int16_t direction, size_t n, size_t& stepped) {
  return StepN(n, stepped, [&](const typTENDONREC*& row) { return StepTendon(direction, row); });
}

int16_t ICalcCatalogue::StepTmst(const typTMSTREC*& row) {
  const int16_t rc = ReadNextTmst(stepMst_);
  row = rc == 0 ? &stepMst_ : nullptr;
  return rc;
}

MemoryCatalogue::MemoryCatalogue() : stamp_(NextStamp()) {}

MemoryCatalogue::MemoryCatalogue(std::vector<typTMSTREC> methods,
                                 std::vector<typTENDONREC> tendons)
    : methods_(std::move(methods)), stamp_(NextStamp()) {
  // Rows read in key order (every whole-table read) are left as they are:
  // a stable sort of rows already in order changes nothing, and it would
  // copy every row through a buffer to find that out.
  const auto methodBefore = [](const auto& a, const auto& b) {
    return std::tie(a.MT_CODE, a.MT_MECODE) < std::tie(b.MT_CODE, b.MT_MECODE);
  };
  if (!std::is_sorted(methods_.begin(), methods_.end(), methodBefore))
    std::stable_sort(methods_.begin(), methods_.end(), methodBefore);
  mSel_.reserve(methods_.size());
  TakeTendons(std::move(tendons));
}

void MemoryCatalogue::TakeTendons(std::vector<typTENDONREC> tendons) {
  tendons_ = std::move(tendons);
  const auto tendonBefore = [](const auto& a, const auto& b) { return KeyOf(a) < KeyOf(b); };
  if (!std::is_sorted(tendons_.begin(), tendons_.end(), tendonBefore))
    std::stable_sort(tendons_.begin(), tendons_.end(), tendonBefore);
  tSel_.reserve(tendons_.size());
  for (const auto& t : tendons_) {
    numMin_ = std::min(numMin_, t.Key.intTdNum);
    numMax_ = std::max(numMax_, t.Key.intTdNum);
  }
}

std::unique_ptr<MemoryCatalogue> MemoryCatalogue::LoadFromDatabases() {
  std::vector<typTMSTREC> methods;
  if (!basDB_TMST::ReadAllTmst(methods)) return nullptr;
  return LoadFromDatabases(std::move(methods));
}

std::unique_ptr<MemoryCatalogue> MemoryCatalogue::LoadFromDatabases(std::vector<typTMSTREC> methods) {
  std::vector<typTENDONREC> tendons;
  if (!basDB_TENDON::ReadAllTendons(tendons)) return nullptr;
  return FromRows(std::move(methods), std::move(tendons));
}

namespace {

// The key ranges the catalogue modules search over.
void DropOutOfRange(std::vector<typTMSTREC>& methods) {
  std::erase_if(methods, [](const typTMSTREC& m) {
    return !Within(m.MT_CODE, 0, 999) || !Within(m.MT_MECODE, 0, 999);
  });
}

void DropOutOfRange(std::vector<typTENDONREC>& tendons) {
  std::erase_if(tendons, [](const typTENDONREC& t) {
    const auto& k = t.Key;
    return !Within(k.intTdCode, 0, 9999) || !Within(k.intTdMeCode, 0, 9999) ||
           !Within(k.intTdStCode, 0, 9999) || !Within(k.intTdNum, 0, 9999);
  });
}

}  // namespace

std::unique_ptr<MemoryCatalogue> MemoryCatalogue::FromRows(std::vector<typTMSTREC> methods,
                                                           std::vector<typTENDONREC> tendons) {
  DropOutOfRange(methods);
  DropOutOfRange(tendons);
  return std::make_unique<MemoryCatalogue>(std::move(methods), std::move(tendons));
}

std::unique_ptr<MemoryCatalogue> MemoryCatalogue::FromRowsLater(std::vector<typTMSTREC> methods,
                                                                std::function<std::vector<typTENDONREC>()> later) {
  DropOutOfRange(methods);
  auto cat = std::make_unique<MemoryCatalogue>(std::move(methods), std::vector<typTENDONREC>{});
  cat->later_ = std::move(later);
  return cat;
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

int16_t MemoryCatalogue::StepTmst(const typTMSTREC*& row) {
  row = nullptr;
  if (mSel_.empty()) return 2;
  if (!mFresh_) {
    if (mPos_ + 1 >= static_cast<int32_t>(mSel_.size())) return 2;
    ++mPos_;
  }
  mFresh_ = false;
  row = &methods_[static_cast<size_t>(mSel_[static_cast<size_t>(mPos_)])];
  return 0;
}

int16_t MemoryCatalogue::ReadNextTmst(typTMSTREC& rec) {
  const typTMSTREC* r = nullptr;
  const int16_t rc = StepTmst(r);
  if (r) rec = *r;
  return rc;
}

int16_t MemoryCatalogue::SearchTendon(const typTENDONKEY& low, const typTENDONKEY& high,
                                      int16_t keepLast) {
  // A design searches the same few steel types for every angle: the last
  // runs found are kept (the rows never change while the object lives),
  // and a search that finds one costs no more than this. A run is kept only
  // by a search of the rows, so the rows were taken before (later_).
  const uint64_t lowBits = TendonKeyBits(low), highBits = TendonKeyBits(high);
  if (lowBits != highBits) {
    for (const Run& r : runs_) {
      if (r.low == lowBits && r.high == highBits) {
        ++tendonSearches;
        tSel_.clear();
        tRun_ = true;
        tFirst_ = r.first;
        tCount_ = r.count;
        tPos_ = keepLast != 0 && tCount_ > 0 ? tCount_ - 1 : 0;
        tFresh_ = true;
        return static_cast<int16_t>(std::min<int32_t>(tCount_, 32767));
      }
    }
  }
  return SearchAfresh(low, high, keepLast);
}

[[gnu::noinline]] int16_t MemoryCatalogue::SearchAfresh(const typTENDONKEY& low, const typTENDONKEY& high,
                                                        int16_t keepLast) {
  // Every walk of the tendon rows starts with a search: before the first,
  // the rows are neither read nor selected.
  if (later_) [[unlikely]] {
    std::vector<typTENDONREC> rows = std::exchange(later_, nullptr)();
    DropOutOfRange(rows);
    TakeTendons(std::move(rows));
  }
  ++tendonSearches;
  tSel_.clear();
  tRun_ = true;
  tFirst_ = tCount_ = 0;
  tPos_ = 0;
  tFresh_ = true;
  return SelectTendons(low, high, keepLast);
}

// The search of the rows, from the cursor SearchTendon set.
[[gnu::noinline]] int16_t MemoryCatalogue::SelectTendons(const typTENDONKEY& low, const typTENDONKEY& high,
                                                         int16_t keepLast) {
  if (low == high) {
    auto it = std::lower_bound(tendons_.begin(), tendons_.end(), KeyOf(low),
                               [](const typTENDONREC& r, const auto& k) { return KeyOf(r) < k; });
    if (it == tendons_.end() || !(it->Key == low)) return 0;
    tCount_ = static_cast<int32_t>(tendons_.size());
    tPos_ = static_cast<int32_t>(it - tendons_.begin());
    return 1;
  }
  // Rows are in key order: no row before the first of (low code, low maker)
  // can match, and with one code none after its last maker; with one code
  // and one maker, none outside its steel types either.
  const bool oneCode = low.intTdCode == high.intTdCode;
  const bool oneMaker = oneCode && low.intTdMeCode == high.intTdMeCode;
  const int16_t lowSt = oneMaker ? low.intTdStCode : int16_t{-32768};
  auto first = std::lower_bound(
      tendons_.begin(), tendons_.end(), std::make_tuple(low.intTdCode, low.intTdMeCode, lowSt),
      [](const typTENDONREC& r, const auto& k) {
        return std::make_tuple(r.Key.intTdCode, r.Key.intTdMeCode, r.Key.intTdStCode) < k;
      });
  if (oneMaker && low.intTdNum <= numMin_ && high.intTdNum >= numMax_) {
    // Every tendon number lies within the range: the selection is the run of
    // rows of the steel types asked for.
    const auto last = std::upper_bound(
        first, tendons_.end(), std::make_tuple(high.intTdCode, high.intTdMeCode, high.intTdStCode),
        [](const auto& k, const typTENDONREC& r) {
          return k < std::make_tuple(r.Key.intTdCode, r.Key.intTdMeCode, r.Key.intTdStCode);
        });
    tFirst_ = static_cast<int32_t>(first - tendons_.begin());
    tCount_ = last > first ? static_cast<int32_t>(last - first) : 0;
    runs_[nextRun_] = {TendonKeyBits(low), TendonKeyBits(high), tFirst_, tCount_};
    nextRun_ = (nextRun_ + 1) % runs_.size();
  } else {
    for (auto it = first; it != tendons_.end() && it->Key.intTdCode <= high.intTdCode; ++it) {
      const auto& k = it->Key;
      if (oneCode && k.intTdMeCode > high.intTdMeCode) break;
      if (oneMaker && k.intTdStCode > high.intTdStCode) break;
      if (Within(k.intTdMeCode, low.intTdMeCode, high.intTdMeCode) &&
          Within(k.intTdStCode, low.intTdStCode, high.intTdStCode) &&
          Within(k.intTdNum, low.intTdNum, high.intTdNum))
        Select(static_cast<int32_t>(it - tendons_.begin()));
    }
  }
  const int32_t n = TSelSize();
  if (keepLast != 0 && n > 0) tPos_ = n - 1;
  return static_cast<int16_t>(std::min<int32_t>(n, 32767));
}

void MemoryCatalogue::Select(int32_t i) {
  if (tRun_) {
    if (tCount_ == 0) tFirst_ = i;
    if (i == tFirst_ + tCount_) {
      ++tCount_;
      return;
    }
    for (int32_t k = 0; k < tCount_; ++k) tSel_.push_back(tFirst_ + k);
    tRun_ = false;
  }
  tSel_.push_back(i);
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

inline int16_t MemoryCatalogue::Step(int16_t direction, const typTENDONREC*& row) {
  const int32_t n = TSelSize();
  if (n == 0) return 2;
  if (!tFresh_) {
    if (direction == 0 ? tPos_ + 1 >= n : tPos_ <= 0) return 2;
    tPos_ += direction == 0 ? 1 : -1;
  }
  tFresh_ = false;
  row = &tendons_[static_cast<size_t>(tRun_ ? tFirst_ + tPos_ : tSel_[static_cast<size_t>(tPos_)])];
  return 0;
}

int16_t MemoryCatalogue::StepTendon(int16_t direction, const typTENDONREC*& row) {
  row = nullptr;
  if (FailNow()) return 1;
  return Step(direction, row);
}

// The steps of StepTendon in one call: a design replays the candidates a
// search refused before, a few for every row.
int16_t MemoryCatalogue::StepTendons(int16_t direction, size_t n, size_t& stepped) {
  if (failAfter_ >= 0 || !tRun_ || direction != 0 || n == 0) return StepTendonsOneByOne(direction, n, stepped);
  // Forwards through a run of rows: Step's moves at once.
  stepped = 0;
  if (tCount_ == 0) return 2;
  // A fresh cursor's first step reads the row it is on.
  const size_t head = tFresh_ ? 1 : 0;
  const size_t room = static_cast<size_t>(tCount_ - 1 - tPos_);
  const size_t moves = std::min(n - head, room);
  tPos_ += static_cast<int32_t>(moves);
  tFresh_ = false;
  stepped = head + moves;
  return stepped == n ? 0 : 2;
}

int16_t MemoryCatalogue::StepTendonsOneByOne(int16_t direction, size_t n, size_t& stepped) {
  if (failAfter_ >= 0) return ICalcCatalogue::StepTendons(direction, n, stepped);
  return StepN(n, stepped, [&](const typTENDONREC*& row) { return Step(direction, row); });
}

int16_t MemoryCatalogue::ReadNextTendon(typTENDONREC& rec) {
  const typTENDONREC* r = nullptr;
  const int16_t rc = StepTendon(0, r);
  if (r) rec = *r;
  return rc;
}

int16_t MemoryCatalogue::ReadPrevTendon(typTENDONREC& rec) {
  const typTENDONREC* r = nullptr;
  const int16_t rc = StepTendon(1, r);
  if (r) rec = *r;
  return rc;
}

}  // namespace basCal
