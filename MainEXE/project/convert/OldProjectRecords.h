// Cost-choice and layout-condition records as earlier project files hold
// them. Most are the current record with top-level fields left out, so they
// are told by the fields they keep (SubLayout); the two oldest cost-choice
// layouts order their texts differently and have their own short lists.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "MainEXE/layout/LayoutRecords.h"
#include "cost/output/CondChoice.h"

namespace oldfile {

// The current record Cur of which the file holds the top-level fields (a
// nested group counts as one) whose 1-based position Keep accepts.
template <class Cur, bool (*Keep)(int)>
struct SubLayout : Cur {
  using Current = Cur;
};

template <class T>
struct IsSubLayout : std::false_type {};
template <class Cur, bool (*Keep)(int)>
struct IsSubLayout<SubLayout<Cur, Keep>> : std::true_type {};
template <class T>
struct SubLayoutKeep;
template <class Cur, bool (*Keep)(int)>
struct SubLayoutKeep<SubLayout<Cur, Keep>> {
  static constexpr bool (*kKeep)(int) = Keep;
};

constexpr bool FirstFields24(int k) { return k <= 24; }
constexpr bool FirstFields29(int k) { return k <= 29; }
constexpr bool FirstFields34(int k) { return k <= 34; }
constexpr bool WithoutFields6And7(int k) { return k != 6 && k != 7; }
constexpr bool WithoutLastField9(int k) { return k != 9; }
constexpr bool FirstFields3(int k) { return k <= 3; }
constexpr bool FirstFields7(int k) { return k <= 7; }

}  // namespace oldfile

namespace oldfile {
// The current record inside a sub-layout, with the sub-layout's constness.
template <class S>
auto& AsCurrent(S& s) {
  using Cur = typename std::remove_const_t<S>::Current;
  if constexpr (std::is_const_v<S>) return static_cast<const Cur&>(s);
  else return static_cast<Cur&>(s);
}
}  // namespace oldfile

template <class F, class R0, class... R>
  requires(oldfile::IsSubLayout<std::remove_cvref_t<R0>>::value &&
           (std::is_same_v<std::remove_cvref_t<R0>, std::remove_cvref_t<R>> && ...))
void VisitFields(F&& f, R0&& r0, R&&... rs) {
  using Sub = std::remove_cvref_t<R0>;
  int k = 0;
  VisitFields(
      [&](auto&... x) {
        if (oldfile::SubLayoutKeep<Sub>::kKeep(++k)) f(x...);
      },
      oldfile::AsCurrent(r0), oldfile::AsCurrent(rs)...);
}

// Cost choices of 1.00 to B3.002: the unit-price file comes first.
struct typOLD_COND_CHOICE {
  uint8_t bytMethodANC = 0;
  uint8_t bytDigTypeANC = 0;
  std::string strFileNameT;
  std::string strFileNameB;
};

// Cost choices of 3.02 to 11.021: the assembly type at the end.
struct typOLD_COND_CHOICE_V1104 {
  uint8_t bytMethodANC = 0;
  uint8_t bytDigTypeANC = 0;
  std::string strFileNameT;
  std::string strFileNameB;
  uint8_t bytAssembleType = 0;
};

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, typOLD_COND_CHOICE> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.bytMethodANC...);
  f(r.bytDigTypeANC...);
  f(r.strFileNameT...);
  f(r.strFileNameB...);
}

template <class F, class... R>
  requires(std::is_same_v<std::remove_const_t<R>, typOLD_COND_CHOICE_V1104> && ...)
void VisitFields(F&& f, R&... r) {
  f(r.bytMethodANC...);
  f(r.bytDigTypeANC...);
  f(r.strFileNameT...);
  f(r.strFileNameB...);
  f(r.bytAssembleType...);
}

// 12.001: up to the lift-off materials; 13.001 and 13.002: with the
// construction days and exchange rate; 13.010 and 13.030: with relocation
// and scaffolding; the current record adds the pedestal.
using typOLD_COND_CHOICE_V1202 = oldfile::SubLayout<typCOND_CHOICE, oldfile::FirstFields24>;
using typOLD_COND_CHOICE_V1300 = oldfile::SubLayout<typCOND_CHOICE, oldfile::FirstFields29>;
using typOLD_COND_CHOICE_V1304 = oldfile::SubLayout<typCOND_CHOICE, oldfile::FirstFields34>;

// Layout conditions of 4.00 to 8.001 (frames and continuous plates, without
// fields 6 and 7) and of 4.00 to 14.001 (flat blocks, without the last
// field).
using typOLDAutoCalcHanN = oldfile::SubLayout<typAutoCalcHanN, oldfile::WithoutFields6And7>;
using typOLDAutoCalcHanH = oldfile::SubLayout<typAutoCalcHanH, oldfile::WithoutLastField9>;
using typOLDAutoCalcHanR = oldfile::SubLayout<typAutoCalcHanR, oldfile::WithoutFields6And7>;

// The ZIVOV and precast record of 10.000 and earlier (its first seven
// fields: the layout type and two spacing groups) and of 11.004 to 12.001
// (its first eleven fields).
using typOLD1000AutoCalcHan2 = oldfile::SubLayout<typAutoCalcHan2, oldfile::FirstFields3>;
using typOLD1201AutoCalcHan2 = oldfile::SubLayout<typAutoCalcHan2, oldfile::FirstFields7>;

namespace basConvert {

// The old layout-condition records the reader of old files fills, and the
// conversions that move them into the project's current records.
struct OldAutoCalcRecords {
  typOLDAutoCalcHanN N{};
  typOLDAutoCalcHanH H{};
  typOLDAutoCalcHanR R{};
};
OldAutoCalcRecords& OldAutoCalc();

// Fields 1 to 16 of the flat-block record from the old one, field 17 0.
void ConvOldAutoCalcHanH(LayoutConditions& lc);
// The frame and continuous-plate records from the old ones: fields 1 to 5
// and 8 onwards copied, field 6 0 when field 4 is 1, field 7 kept.
void ConvOldAutoCalcHanNR(LayoutConditions& lc);

}  // namespace basConvert
