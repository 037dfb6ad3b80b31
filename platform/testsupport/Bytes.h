// Bytes of the little-endian file encodings, for tests that compare what a
// writer produced with bytes worked out by hand.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace testsupport {

inline std::string Le(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }
inline std::string I16(int16_t v) { return Le(&v, 2); }
inline std::string L32(int32_t v) { return Le(&v, 4); }
inline std::string F32(float v) { return Le(&v, 4); }
inline std::string D64(double v) { return Le(&v, 8); }
inline std::string B8(int v) { return std::string(1, static_cast<char>(v)); }
// A counted text: the 16-bit byte count, then the (already CP932) bytes.
inline std::string Txt(const std::string& cp932) {
  return I16(static_cast<int16_t>(cp932.size())) + cp932;
}
inline std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

}  // namespace testsupport
