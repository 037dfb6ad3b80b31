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
inline void AssignTendon(typTENINF& t, const typTENINF& f) {
  constexpr size_t kHead = offsetof(typTENINF, strAncName);
  constexpr size_t kTail = offsetof(typTENINF, TeityakuType);
  // A field added to the entry must be added here as well.
  static_assert(offsetof(typTENINF, intCode) == 0 && kHead == offsetof(typTENINF, sngStrsAdh) + 8 &&
                offsetof(typTENINF, strStaName) == kHead + sizeof(std::string) &&
                kTail == offsetof(typTENINF, strStaName) + sizeof(std::string) &&
                offsetof(typTENINF, FixingIndex) == kTail + 4 && sizeof(typTENINF) == kTail + 8);
  auto* tb = reinterpret_cast<unsigned char*>(&t);
  const auto* fb = reinterpret_cast<const unsigned char*>(&f);
  std::memcpy(tb, fb, kHead);  // intCode, intMeCode, intStaNo, sngStrsAdh
  KeepText(t.strAncName, f.strAncName);
  KeepText(t.strStaName, f.strStaName);
  std::memcpy(tb + kTail, fb + kTail, 8);  // TeityakuType, LiftoffIndex, FixingIndex, padding
}
#pragma GCC diagnostic pop

}  // namespace morlak
