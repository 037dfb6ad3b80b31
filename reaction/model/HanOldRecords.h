// Earlier layouts of the reaction-body records, as project files of earlier
// versions hold them. Nothing writes them; the project file reads them and
// converts them to the current records.
//
// Every earlier layout is the current field list (HanRecords.h) with fields
// left out, a few arrays shorter, and a few fields that only old layouts
// have. That difference is the one table below; the layouts, their file
// order and the conversions' pairing of same-named fields all come from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "reaction/model/HanRecords.h"

namespace hanold {

// Layouts of typHanInf, numbered by the version that introduced them:
// 1 typOLDHanInf, 2 typOLD2HanInf, 3 typOLD303HanInf, 4 typOLD401HanInf,
// 6 typOLD603HanInf, 7 typOLD702HanInf, 8 typOLD803HanInf,
// 9 typOLD901HanInf, 10 typHanInf.
inline constexpr int kCurrent = 10;

struct Presence {
  std::string_view name;
  int from;
  int to;
};

// Fields of the current list that not every layout has (all others are in
// every layout).
inline constexpr Presence kPresence[] = {
    {"FukitukeZaiIndex", 8, 10}, {"FukitukeZai", 8, 10}, {"WakuCalcType", 8, 10},
    {"IsSiji", 8, 10}, {"Type_CalcHaitiLen", 8, 10}, {"HaitiLenKeijyou", 8, 10},
    {"PSayou", 3, 10}, {"PPoason", 3, 10}, {"PAncplateAna", 3, 10}, {"PIsCalc", 9, 10},
    {"G_RC_B", 3, 10}, {"G_RC_t", 3, 10}, {"G_BP_B", 3, 10}, {"G_BP_t", 3, 10},
    {"G_TekkinNum", 6, 10}, {"KH_YoyuuNaga", 6, 10}, {"KH_nmCalcType", 7, 10},
    {"KH_d3", 7, 10}, {"KH_KouzaiType", 7, 10}, {"P_Tsa", 8, 10},
    {"PKTB_As", 8, 10}, {"PKTB_Tau", 8, 10}, {"PKTB_M", 8, 10}, {"PKTB_Z", 8, 10},
    {"PKTB_Sigma", 8, 10}, {"P_A0", 3, 10}, {"P_A", 3, 10}, {"P_NeedLs", 3, 10},
    {"P_Ps", 3, 10}, {"P_MaxMr", 3, 10}, {"P_MaxMt", 3, 10}, {"P_MaxMrR", 3, 10},
    {"P_MaxMtR", 3, 10}, {"p_Needh", 3, 10}, {"BR_KouzaiType", 7, 10},
    {"BR_DB1Type", 7, 10}, {"BR_Futanritu", 7, 10}, {"BR_W", 7, 10}, {"BR_NB2", 7, 10},
    {"BR_PLt", 7, 10}, {"BR_KuiAtu", 7, 10}, {"BR_SyousaType", 9, 10},
    {"BR_IsSameBC", 9, 10}, {"BR_InputYousetsu", 9, 10}, {"KDcalc_G1", 7, 10},
    {"KDcalc_G2", 7, 10}, {"KDcalc_E1", 7, 10}, {"KDcalc_E2", 7, 10}, {"KDcalc_D", 7, 10},
    {"KDcalc_MarumeType", 7, 10}, {"KD_CalcType", 9, 10}, {"KD_uDash", 9, 10},
    {"Type_KTB", 2, 10}, {"Type_DCR", 3, 10}, {"Type_ACR", 3, 10}, {"Type_GET", 3, 10},
    {"Type_KAL", 4, 10}, {"intKoalaUnpanCheck", 4, 10}, {"sngKoalaUnpan", 4, 10},
    {"intKoalaKoubaiCheck", 4, 10}, {"sngKoalaKoubai", 4, 10}, {"intKoalaDoshitu", 4, 10},
    {"Type_RCC", 6, 10}, {"Type_KIT", 6, 10}, {"Type_DSC", 9, 10},
    {"IsAPLSheetEsty", 10, 10}, {"bolShiatuCalcONOFF", 6, 10},
};

// Arrays that are shorter in older layouts: their last index there.
struct Bound {
  std::string_view name;
  int from;
  int to;
  int hi;
};
inline constexpr Bound kBounds[] = {
    {"Type_PC", 1, 4, 0},  // a single Integer up to 4.00
    {"Type_PUC", 1, 4, 1},
    {"G_Space", 1, 1, 5},
    {"G_Tekkin", 1, 1, 5},
};

constexpr bool Has(int layout, std::string_view name) {
  for (const Presence& p : kPresence)
    if (p.name == name) return layout >= p.from && layout <= p.to;
  return true;
}

constexpr int Hi(int layout, std::string_view name, int declaredHi) {
  for (const Bound& b : kBounds)
    if (b.name == name && layout >= b.from && layout <= b.to) return b.hi;
  return declaredHi;
}

// A field's name as a template argument, so that what a layout holds is
// worked out once per layout and field, not at every use.
template <std::size_t N>
struct FieldLiteral {
  char text[N];
  constexpr FieldLiteral(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr std::string_view View() const { return {text, N - 1}; }
};
template <int L, FieldLiteral Name>
inline constexpr bool kHas = Has(L, Name.View());
template <int L, FieldLiteral Name, int DeclaredHi>
inline constexpr int kHi = Hi(L, Name.View(), DeclaredHi);

// Fields only older layouts have. P_Z stands where P_Tsa stands later, the
// five plate results where the PKTB results stand later; dummy is a reserved
// block, 11 Integers in layout 1 and 10 in layouts 2 to 8, between KD_t2 and
// Type_KTB in layout 2 and last everywhere else.
struct OldOnlyFields {
  float P_Z = 0;
  float P_As = 0;
  float P_Sc2 = 0;
  float P_M2 = 0;
  float P_Z2 = 0;
  float P_Ss2 = 0;
  std::array<int16_t, 12> dummy{};  // 1..11
  friend bool operator==(const OldOnlyFields&, const OldOnlyFields&) = default;
};

// The old-only fields that follow the current field `after` in layout L.
template <int L, class F, class... R>
void OldFieldsAfter(std::string_view after, F& f, R&... r) {
  if constexpr (L <= 7) {
    if (after == "P_td") f(HanFieldName{"P_Z"}, r.P_Z...);
  }
  if constexpr (L >= 3 && L <= 7) {
    if (after == "P_Ss") {
      f(HanFieldName{"P_As"}, r.P_As...);
      f(HanFieldName{"P_Sc2"}, r.P_Sc2...);
      f(HanFieldName{"P_M2"}, r.P_M2...);
      f(HanFieldName{"P_Z2"}, r.P_Z2...);
      f(HanFieldName{"P_Ss2"}, r.P_Ss2...);
    }
  }
  if constexpr (L <= 8) {
    constexpr int kDummyHi = L == 1 ? 11 : 10;
    if (after == (L <= 2 ? "KD_t2" : "bolShiatuCalcONOFF"))
      for (int i = 1; i <= kDummyHi; ++i) f(HanFieldName{"dummy", i}, r.dummy[i]...);
  }
}

}  // namespace hanold

// A reaction-body record of layout L in memory: every field of every layout,
// of which the file holds those of L. Fields of other layouts stay as they
// were (cleared in a fresh record).
template <int L>
struct typHanInfLayout : typHanInf, hanold::OldOnlyFields {
  static constexpr int kLayout = L;
  friend bool operator==(const typHanInfLayout&, const typHanInfLayout&) = default;
};

using typOLDHanInf = typHanInfLayout<1>;
using typOLD2HanInf = typHanInfLayout<2>;
using typOLD303HanInf = typHanInfLayout<3>;
using typOLD401HanInf = typHanInfLayout<4>;
using typOLD603HanInf = typHanInfLayout<6>;
using typOLD702HanInf = typHanInfLayout<7>;
using typOLD803HanInf = typHanInfLayout<8>;
using typOLD901HanInf = typHanInfLayout<9>;

template <class T>
struct IsHanInfLayout : std::false_type {};
template <int L>
struct IsHanInfLayout<typHanInfLayout<L>> : std::true_type {};

// VisitFields(f, r...) calls f(const HanFieldName&, field of r...) for every
// field of layout L in file order, as the current records' lists do.
#define HANOLD_VISIT_S(T, n)                                       \
  if constexpr (hanold::kHas<L, #n>) f(HanFieldName{#n}, r.n...);   \
  hanold::OldFieldsAfter<L>(#n, f, r...);
#define HANOLD_VISIT_B(n)                                                              \
  if constexpr (hanold::kHas<L, #n>)                                                   \
    f(HanFieldName{#n, HanFieldName::kNone, HanFieldName::kNone, true}, r.n...);      \
  hanold::OldFieldsAfter<L>(#n, f, r...);
#define HANOLD_VISIT_A1(T, n, lo, hi)                                                 \
  if constexpr (hanold::kHas<L, #n>)                                                   \
    for (int i = (lo); i <= hanold::kHi<L, #n, (hi)>; ++i) f(HanFieldName{#n, i}, r.n[i]...); \
  hanold::OldFieldsAfter<L>(#n, f, r...);
#define HANOLD_VISIT_A2(T, n, lo1, hi1, lo2, hi2)                                     \
  if constexpr (hanold::kHas<L, #n>)                                                   \
    for (int j = (lo2); j <= (hi2); ++j)                                              \
      for (int i = (lo1); i <= (hi1); ++i) f(HanFieldName{#n, i, j}, r.n[i][j]...);  \
  hanold::OldFieldsAfter<L>(#n, f, r...);
#define HANOLD_VISIT_N(T, n)  // typHanInf nests no record

template <class F, class R0, class... R>
  requires(IsHanInfLayout<std::remove_cvref_t<R0>>::value &&
           (std::is_same_v<std::remove_cvref_t<R0>, std::remove_cvref_t<R>> && ...))
void VisitFields(F&& f, R0&& r0, R&&... rs) {
  constexpr int L = std::remove_cvref_t<R0>::kLayout;
  auto visit = [&f](auto&... r) {
    VANDRA_TYPHANINF_FIELDS(HANOLD_VISIT_S, HANOLD_VISIT_B, HANOLD_VISIT_A1, HANOLD_VISIT_A2,
                            HANOLD_VISIT_N)
  };
  visit(r0, rs...);
}

#undef HANOLD_VISIT_S
#undef HANOLD_VISIT_B
#undef HANOLD_VISIT_A1
#undef HANOLD_VISIT_A2
#undef HANOLD_VISIT_N

// ------------------------------------------------------- typHan2Inf layouts

namespace hanold {

// Layouts of typHan2Inf: 1 typOLD1102Han2Inf, 2 typOLD1304Han2Inf,
// 3 typOLD1401Han2Inf, 4 typOLD1404Han2Inf, 5 typHan2Inf.
inline constexpr int kCurrent2 = 5;

inline constexpr Presence kPresence2[] = {
    {"Zivov_dType", 2, 5},          {"Zivov_c", 2, 5},          {"PlateType", 3, 5},
    {"SelectAncIndex", 3, 5},       {"AutoCalcAncIndex", 3, 5}, {"DodomeSelectAncIndex", 5, 5},
    {"DodomeDefaultAncIndex", 5, 5}, {"Type_ASRC", 3, 5},        {"Type_ESCON", 4, 5},
};

constexpr bool Has2(int layout, std::string_view name) {
  for (const Presence& p : kPresence2)
    if (p.name == name) return layout >= p.from && layout <= p.to;
  return true;
}
template <int L, FieldLiteral Name>
inline constexpr bool kHas2 = Has2(L, Name.View());

}  // namespace hanold

template <int L>
struct typHan2InfLayout : typHan2Inf {
  static constexpr int kLayout = L;
  friend bool operator==(const typHan2InfLayout&, const typHan2InfLayout&) = default;
};

using typOLD1102Han2Inf = typHan2InfLayout<1>;
using typOLD1304Han2Inf = typHan2InfLayout<2>;
using typOLD1401Han2Inf = typHan2InfLayout<3>;
using typOLD1404Han2Inf = typHan2InfLayout<4>;

template <class T>
struct IsHan2InfLayout : std::false_type {};
template <int L>
struct IsHan2InfLayout<typHan2InfLayout<L>> : std::true_type {};

#define HANOLD2_VISIT_S(T, n) \
  if constexpr (hanold::kHas2<L, #n>) f(HanFieldName{#n}, r.n...);
#define HANOLD2_VISIT_B(n)  // typHan2Inf has no Boolean and no array
#define HANOLD2_VISIT_A1(T, n, lo, hi)
#define HANOLD2_VISIT_A2(T, n, lo1, hi1, lo2, hi2)
#define HANOLD2_VISIT_N(T, n)                          \
  if constexpr (hanold::kHas2<L, #n>)                   \
    VisitFields(                                       \
        [&f](HanFieldName fn, auto&... x) {            \
          fn.parent = #n;                              \
          f(fn, x...);                                 \
        },                                             \
        r.n...);

template <class F, class R0, class... R>
  requires(IsHan2InfLayout<std::remove_cvref_t<R0>>::value &&
           (std::is_same_v<std::remove_cvref_t<R0>, std::remove_cvref_t<R>> && ...))
void VisitFields(F&& f, R0&& r0, R&&... rs) {
  constexpr int L = std::remove_cvref_t<R0>::kLayout;
  auto visit = [&f](auto&... r) {
    VANDRA_TYPHAN2INF_FIELDS(HANOLD2_VISIT_S, HANOLD2_VISIT_B, HANOLD2_VISIT_A1, HANOLD2_VISIT_A2,
                             HANOLD2_VISIT_N)
  };
  visit(r0, rs...);
}

#undef HANOLD2_VISIT_S
#undef HANOLD2_VISIT_B
#undef HANOLD2_VISIT_A1
#undef HANOLD2_VISIT_A2
#undef HANOLD2_VISIT_N

namespace hanold {

// Whether layout L holds the field (and element `index` of an array; pass
// HanFieldName::kNone for a scalar) of that name.
constexpr bool LayoutHas(int L, std::string_view name, int index) {
  if (name == "P_Z") return L <= 7;
  if (name == "P_As" || name == "P_Sc2" || name == "P_M2" || name == "P_Z2" || name == "P_Ss2")
    return L >= 3 && L <= 7;
  if (name == "dummy") return L <= 8 && index <= (L == 1 ? 11 : 10);
  return Has(L, name) && (index == HanFieldName::kNone || index <= Hi(L, name, index));
}

}  // namespace hanold
