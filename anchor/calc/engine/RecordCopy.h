// Copies of the engine's records that compare their texts before writing
// them: design after design the same case and tendon rows come back, so the
// texts are mostly there already and comparing costs less than copying.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "anchor/calc/AncRecords.h"

namespace morlak {

inline void KeepText(std::string& to, const std::string& from) {
  const size_t n = from.size();
  if (to.size() != n || (n != 0 && std::memcmp(to.data(), from.data(), n) != 0)) to = from;
}

// t = f. An entry is numbers, its two texts, numbers: the numbers on either
// side are copied as the two blocks they are.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t kTenHead = offsetof(typTENINF, strAncName);
constexpr size_t kTenTail = offsetof(typTENINF, TeityakuType);
// A field added to the entry must be added here as well.
static_assert(offsetof(typTENINF, intCode) == 0 && kTenHead == offsetof(typTENINF, sngStrsAdh) + 8 &&
              offsetof(typTENINF, strStaName) == kTenHead + sizeof(std::string) &&
              kTenTail == offsetof(typTENINF, strStaName) + sizeof(std::string) &&
              offsetof(typTENINF, FixingIndex) == kTenTail + 4 && sizeof(typTENINF) == kTenTail + 8);

// The numbers of t = f, its texts left as they are.
inline void AssignTendonNumbers(typTENINF& t, const typTENINF& f) {
  auto* tb = reinterpret_cast<unsigned char*>(&t);
  const auto* fb = reinterpret_cast<const unsigned char*>(&f);
  std::memcpy(tb, fb, kTenHead);  // intCode, intMeCode, intStaNo, sngStrsAdh
  std::memcpy(tb + kTenTail, fb + kTenTail, 8);  // TeityakuType, LiftoffIndex, FixingIndex, padding
}

inline void AssignTendon(typTENINF& t, const typTENINF& f) {
  AssignTendonNumbers(t, f);
  KeepText(t.strAncName, f.strAncName);
  KeepText(t.strStaName, f.strStaName);
}
#pragma GCC diagnostic pop

}  // namespace morlak
