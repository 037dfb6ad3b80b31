// The float fields of a reaction-body record a fuzz test damages: its
// inputs by name (what a calculation writes is left alone).
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "reaction/model/HanRecords.h"

namespace damagedrecord {

// What the design writes (its results): a damaged value there is
// overwritten or only shown back, so only the inputs are damaged.
inline bool IsResult(const std::string& name) {
  static const char* const results[] = {"w",      "p",     "Mmax",  "mmaxc", "mmaxa", "MmaxHosei", "MmaxX",
                                        "Smax",   "smaxc", "smaxa", "SmaxAd", "As1",  "As2",       "S_",
                                        "O_",     "P_",    "PKTB_", "p_Needh", "q",   "Sekimen",   "lh",
                                        "lw",     "KDcalc_"};
  for (const char* r : results) {
    const std::string p = r;
    const bool prefix = p.back() == '_';
    if (prefix ? name.rfind(p, 0) == 0 : (name == p || name.rfind(p + "(", 0) == 0)) return true;
  }
  return false;
}

// The float input fields of a record, by name, to damage.
template <class Rec>
std::vector<std::pair<std::string, float*>> FloatInputs(Rec& r) {
  std::vector<std::pair<std::string, float*>> out;
  VisitFields(
      [&](const HanFieldName& n, auto& x) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(x)>, float>) {
          std::string name = n.Text();
          if (!IsResult(name)) out.emplace_back(std::move(name), &x);
        }
      },
      r);
  return out;
}

}  // namespace damagedrecord
