// Test helper: fills every field of a reaction-body record, through its one
// field list, with a value distinct from every other field and from the
// defaults (Booleans True, Variants cycling through every type the file
// carries), so a round trip that drops, swaps or truncates a field shows.
#pragma once

#include "reaction/VandraApi.h"

#include <string>
#include <type_traits>

#include "reaction/model/HanRecords.h"

template <class Rec>
void FillHanRecordDistinct(Rec& rec, int seed = 1) {
  int n = seed;
  VisitFields(
      [&n](const HanFieldName& name, auto& v) {
        using T = std::decay_t<decltype(v)>;
        ++n;
        if constexpr (std::is_same_v<T, int16_t>) {
          v = name.boolean ? int16_t{-1} : static_cast<int16_t>(1000 + n);
        } else if constexpr (std::is_same_v<T, float>) {
          v = static_cast<float>(n) + 0.25f;
        } else if constexpr (std::is_same_v<T, double>) {
          v = static_cast<double>(n) + 0.125;
        } else if constexpr (std::is_same_v<T, std::string>) {
          v = "値" + std::to_string(n) + "ｱ";
        } else if constexpr (std::is_same_v<T, VbVariant>) {
          switch (n % 8) {
            case 0: v = VbVariant(); break;
            case 1: v = VbVariant::Null(); break;
            case 2: v = VbVariant::Integer(static_cast<int16_t>(-n)); break;
            case 3: v = VbVariant::Long(100000 + n); break;
            case 4: v = VbVariant::Single(n + 0.5f); break;
            case 5: v = VbVariant::Double(n + 0.0625); break;
            case 6: v = VbVariant::String("選択" + std::to_string(n)); break;
            default: v = VbVariant::Boolean(n % 2 == 0); break;
          }
        }
      },
      rec);
}
