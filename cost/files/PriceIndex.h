// The look-ups of the unit-price tables by key instead of by walking the
// rows: built once from loaded data, it answers exactly what the walks of
// PriceFile.h answer on that data (the first matching row, 0 for none), and
// only while the tables keep the shape they had when it was built.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "cost/TesselApi.h"
#include "cost/files/PriceRecords.h"

namespace basF_PRICE {

class TESSEL_API PriceIndex {
 public:
  explicit PriceIndex(const typPRICE_DATA& d);

  // False once a table of d has other rows or another count than when the
  // index was built (or d is other data): the walks must answer then.
  bool Covers(const typPRICE_DATA& d) const;

  int Kind(int code) const { return Get(kind_, Key(code)); }
  int Grade(int code, int key1, int key2) const { return Get(grade_, Key(code, key1, key2)); }
  int Parts(int code, int partNo) const { return Get(parts_, Key(code, partNo)); }
  int Price(int code, int key1, int key2) const { return Get(price_, Key(code, key1, key2)); }
  int ZaiInfo(int code, int key1, int key2, int common) const {
    return Get(zai_, Key(code, key1, key2, common));
  }
  // The highest part number 1..50 of the code's parts, 0 without one.
  uint8_t PartsNum(int code) const;

 private:
  using Map = std::unordered_map<uint64_t, int>;
  // Keys are Integers (or a Byte), so four of them pack into 64 bits.
  static uint64_t Key(int a, int b = 0, int c = 0, int d = 0) {
    auto u = [](int v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
    // A key outside the Integer range cannot match a row: it gets its own
    // value no row's key packs to.
    if (a != static_cast<int16_t>(a) || b != static_cast<int16_t>(b) || c != static_cast<int16_t>(c) ||
        d != static_cast<int16_t>(d))
      return ~uint64_t{0};
    return u(a) | u(b) << 16 | u(c) << 32 | u(d) << 48;
  }
  static int Get(const Map& m, uint64_t k) {
    const auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
  }

  const typPRICE_DATA* data_;
  // The shape of each table when built: row count and size of the vector.
  struct Shape {
    const void* rows;
    size_t size;
    int32_t count;
  };
  Shape kindShape_, gradeShape_, partsShape_, priceShape_, zaiShape_;
  Map kind_, grade_, parts_, price_, zai_;
  std::unordered_map<int, uint8_t> partsNum_;
};

}  // namespace basF_PRICE
