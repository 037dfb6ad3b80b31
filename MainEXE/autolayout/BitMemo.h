// Values by keys of a few 64-bit words (the bits of doubles), for what the
// layout run works out once and meets again: open addressing over a
// power-of-two table of indexes kept at most half full.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace autolayout {

// The bits of a double, as the keys take them: equal keys, the same value
// to the bit (0.0 and -0.0 apart).
inline uint64_t Bits(double v) { return std::bit_cast<uint64_t>(v); }

template <size_t N, class V>
class BitMemo {
 public:
  using Key = std::array<uint64_t, N>;

  // The value kept for k, or null.
  const V* Find(const Key& k) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = HashOf(k) & mask; slots_[at] != 0; at = (at + 1) & mask)
      if (const Item& it = items_[slots_[at] - 1]; Same(it.key, k)) return &it.value;
    return nullptr;
  }
  // Keeps v for k, which Find does not hold; the kept value, valid until
  // the next Add or Clear.
  const V& Add(const Key& k, const V& v) {
    if (2 * (items_.size() + 1) > slots_.size()) Grow();
    items_.push_back({k, v});
    Place(items_.size() - 1);
    return items_.back().value;
  }
  // The value kept for k; where there is none, make(v) fills a new one
  // (v starts as V{}), kept from then on. As Find, then Add when it finds
  // nothing, but the key is hashed and searched once: the new value goes
  // where the search ended, the first free slot Add would find. make must
  // not add to this memo. The value is valid until the next Add or Clear.
  template <class Make>
  const V& FindOrMake(const Key& k, Make&& make) {
    return items_[IndexOf(k, make)].value;
  }
  // As FindOrMake, but the value's index, which At takes back.
  template <class Make>
  size_t IndexOf(const Key& k, Make&& make) {
    if (slots_.empty()) Grow();
    const size_t h = HashOf(k);
    size_t mask = slots_.size() - 1;
    size_t at = h & mask;
    for (; slots_[at] != 0; at = (at + 1) & mask)
      if (Same(items_[slots_[at] - 1].key, k)) return slots_[at] - 1;
    if (2 * (items_.size() + 1) > slots_.size()) {
      Grow();
      mask = slots_.size() - 1;
      for (at = h & mask; slots_[at] != 0; at = (at + 1) & mask) {
      }
    }
    items_.push_back({k, V{}});
    slots_[at] = static_cast<uint32_t>(items_.size());
    make(items_.back().value);
    return items_.size() - 1;
  }
  const V& Value(size_t i) const { return items_[i].value; }
  // The value at index i when it is the one kept for k (so what FindOrMake
  // would give for k), else null: an index remembered from IndexOf serves
  // as long as the memo still holds k there, whatever was cleared or added
  // since.
  const V* At(size_t i, const Key& k) const {
    return i < items_.size() && Same(items_[i].key, k) ? &items_[i].value : nullptr;
  }
  // Room for n values without growing.
  void Reserve(size_t n) {
    if (n <= items_.capacity()) return;
    items_.reserve(n);
    size_t want = 64;
    while (want < 2 * n) want *= 2;
    if (want > slots_.size()) {
      slots_.assign(want, 0);
      for (size_t i = 0; i < items_.size(); ++i) Place(i);
    }
  }
  // Forgets every value but keeps the room: a slot is taken only while
  // it names a value, so with none kept every slot is free already.
  void Clear() {
    if (items_.empty()) return;
    items_.clear();
    std::fill(slots_.begin(), slots_.end(), 0u);
  }
  size_t Size() const { return items_.size(); }

 private:
  struct Item {
    Key key;
    V value;
  };

  static bool Same(const Key& a, const Key& b) {
    uint64_t diff = 0;
    for (size_t i = 0; i < N; ++i) diff |= a[i] ^ b[i];
    return diff == 0;
  }

  // Whole numbers and short decimals leave the low bits of a double zero:
  // the words are folded together, then the high bits mixed down.
  static size_t HashOf(const Key& k) {
    uint64_t h = k[0];
    for (size_t i = 1; i < N; ++i) h = h * 0x9E3779B97F4A7C15ull + k[i];
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<size_t>(h);
  }

  void Place(size_t i) {
    const size_t mask = slots_.size() - 1;
    size_t at = HashOf(items_[i].key) & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<uint32_t>(i + 1);
  }

  void Grow() {
    slots_.assign(std::max<size_t>(64, 2 * slots_.size()), 0);
    for (size_t i = 0; i < items_.size(); ++i) Place(i);
  }

  std::vector<Item> items_;
  std::vector<uint32_t> slots_;  // 0 empty, else index + 1 into items_
};

}  // namespace autolayout
