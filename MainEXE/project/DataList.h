// The list protocol shared by the executable's data classes: an ordered,
// 1-based sequence of shared item objects with deep Copy and itemwise
// CheckModify. Item classes provide InitData (run at creation), Copy(source)
// and CheckModify(other) -> true when different.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/vb/vb.h"

template <class Derived, class Item, bool kCanDelete = true>
class CDataListBase {
 public:
  using ItemPtr = std::shared_ptr<Item>;
  // The count is a 16-bit value; a list never grows beyond what it can count.
  static constexpr int kMaxItems = 32767;

  CDataListBase() = default;
  // Copies of a list are deep, like Copy: two lists never share items by accident.
  CDataListBase(const CDataListBase& o) { Copy(static_cast<const Derived&>(o)); }
  CDataListBase& operator=(const CDataListBase& o) {
    Copy(static_cast<const Derived&>(o));
    return *this;
  }
  CDataListBase(CDataListBase&&) noexcept = default;
  CDataListBase& operator=(CDataListBase&&) noexcept = default;

  void InitData() { items_.clear(); }

  // Replaces the contents by new items equal in value to the source's.
  void Copy(const Derived& src) {
    std::vector<ItemPtr> fresh;
    fresh.reserve(src.items_.size());
    for (const ItemPtr& s : src.items_) {
      auto p = std::make_shared<Item>();
      p->Copy(*s);
      fresh.push_back(std::move(p));
    }
    items_ = std::move(fresh);
  }

  // A deep copy; this list keeps its items.
  std::unique_ptr<Derived> GetClone() const {
    auto c = std::make_unique<Derived>();
    c->Copy(static_cast<const Derived&>(*this));
    return c;
  }

  // True when the counts differ or any pair of items at one index differs.
  bool CheckModify(const Derived& other) const {
    if (items_.size() != other.items_.size()) return true;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i]->CheckModify(*other.items_[i])) return true;
    return false;
  }

  void Add(ItemPtr item) {
    if (!item) throw vb::VbError(vb::errInvalidCall, "CDataList", "項目がありません。");
    if (static_cast<int>(items_.size()) >= kMaxItems)
      throw vb::VbError(vb::errOverflow, "CDataList", "オーバーフローしました。");
    items_.push_back(std::move(item));
  }

  ItemPtr AddNew() {
    auto p = std::make_shared<Item>();
    Add(p);
    return p;
  }

  // n fresh items at the end, each handed to fill in turn, for a reader
  // of many rows: made in one allocation while the count allows (each item
  // still held on its own), any further one as AddNew makes it, which
  // refuses it past the count limit.
  template <class Fill>
  void FillNew(int32_t n, Fill&& fill) {
    const int32_t room = std::clamp<int32_t>(kMaxItems - static_cast<int32_t>(items_.size()), 0, std::max(n, 0));
    if (room > 0) {
      const std::shared_ptr<Item[]> block = NewBlock(static_cast<size_t>(room));
      items_.reserve(items_.size() + static_cast<size_t>(room));
      for (int32_t i = 0; i < room; ++i) {
        items_.push_back(ItemPtr(block, &block[static_cast<size_t>(i)]));
        fill(*items_.back());
      }
    }
    for (int32_t i = room; i < n; ++i) fill(*AddNew());
  }

  void Clear() {
    while (!items_.empty()) items_.pop_back();
  }

  int16_t count() const { return static_cast<int16_t>(items_.size()); }

  ItemPtr item(int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index - 1)];
  }

  void itemDelete(int index)
    requires kCanDelete
  {
    CheckIndex(index);
    items_.erase(items_.begin() + (index - 1));
  }

 protected:
  // A block of n items for FillNew. A list class that declares
  // kKeepsReadRows has its item's InitData set every member: its blocks are
  // kept when their last holder lets go and used again, each used item
  // reset by InitData, so a reader's rows keep their texts' and vectors'
  // storage from one open to the next and hold what new items hold.
  static std::shared_ptr<Item[]> NewBlock(size_t n) {
    if constexpr (requires { Derived::kKeepsReadRows; }) {
      KeptBlock& kept = Kept();
      std::unique_ptr<Item[]> rows;
      size_t size = n;
      {
        std::lock_guard<std::mutex> lock(kept.m);
        if (kept.rows && kept.size >= n) {
          rows = std::move(kept.rows);
          size = kept.size;
        }
      }
      if (rows) {
        for (size_t i = 0; i < n; ++i) rows[i].InitData();
      } else {
        rows.reset(new Item[n]);
      }
      return std::shared_ptr<Item[]>(rows.release(), [size](Item* p) {
        std::unique_ptr<Item[]> back(p);
        if (size > kMaxKeptItems) return;
        KeptBlock& k = Kept();
        std::lock_guard<std::mutex> lock(k.m);
        if (!k.rows || k.size < size) {
          std::swap(k.rows, back);
          k.size = size;
        }
      });
    } else {
      return std::make_shared<Item[]>(n);
    }
  }

  void CheckIndex(int index) const {
    if (index < 1 || index > static_cast<int>(items_.size()))
      throw vb::VbError(vb::errSubscript, "CDataList", "インデックスが有効範囲にありません。");
  }

  std::vector<ItemPtr> items_;

 private:
  // Larger blocks are not kept: they would hold their memory for good.
  static constexpr size_t kMaxKeptItems = 1024;
  struct KeptBlock {
    std::mutex m;
    std::unique_ptr<Item[]> rows;
    size_t size = 0;
  };
  // Never destroyed: lists may outlive the statics.
  static KeptBlock& Kept() {
    static auto* k = new KeptBlock;
    return *k;
  }
};
