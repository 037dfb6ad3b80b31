// Test helper: fills every field of a record with a value distinct from every
// other field and from the record's defaults, so a round trip that drops,
// swaps or truncates a field shows.
#pragma once

#include <string>

#include "MainEXE/project/RecordIO.h"

namespace recio {

struct Filler : Walker<Filler> {
  explicit Filler(int seed = 1) : n(seed) {}
  int n;
  void Leaf(int16_t& v) { v = static_cast<int16_t>(1000 + n++); }
  void Leaf(int32_t& v) { v = 700000 + n++; }
  void Leaf(float& v) { v = static_cast<float>(n++) + 0.25f; }
  void Leaf(double& v) { v = static_cast<double>(n++) + 0.125; }
  void Leaf(uint8_t& v) { v = static_cast<uint8_t>(100 + (n++ % 150)); }
  void Leaf(vb::Currency& v) { v = vb::Currency::FromRaw(123456789LL + n++); }
  void Leaf(std::string& v) { v = "値" + std::to_string(n++) + "ｱ"; }
  void Leaf(const Bool16<int16_t>& b) { b.v = -1; }
};

}  // namespace recio

template <class T>
void FillDistinct(T& rec, int seed = 1) {
  recio::Filler f(seed);
  f(rec);
}
