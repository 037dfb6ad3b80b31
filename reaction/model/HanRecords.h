// The reaction-body exchange records that the executable and the component
// hand each other whole, the reaction-body type codes and CHanInf.
//
// Each record's fields are listed once, in the list macros below, in the
// order the project file stores them; the struct members, VisitFields (and
// through it the file reader and writer, the test filler) and equality all
// come from that one list.
#pragma once

#include "reaction/VandraApi.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "reaction/model/VbVariant.h"

// Names a visited field: the member, its indexes as declared (for arrays)
// and, for a field of a nested record, the member that holds it.
struct VANDRA_API HanFieldName {
  using FieldNameTag = void;  // record walkers pass over it to the field
  static constexpr int kNone = -32768;
  const char* name = "";
  int i1 = kNone;
  int i2 = kNone;
  bool boolean = false;  // a Boolean held as int16_t -1 / 0
  const char* parent = nullptr;
  std::string Text() const;
};

// Field lists. S(type, name) a scalar, B(name) a Boolean (int16_t -1 / 0),
// A1(type, name, lo, hi) and A2(type, name, lo1, hi1, lo2, hi2) fixed arrays
// with their declared bounds (the file order runs the first index fastest),
// N(type, name) a nested record.

#define VANDRA_TYPSELECTANCINDEX_FIELDS(S, B, A1, A2, N) \
  S(int16_t, IndexKouzai) \
  S(int16_t, IndexKouhou) \
  S(int16_t, IndexKikaku) \
  S(int16_t, IndexYobina) \
  S(int16_t, IndexPlate) \
  S(int16_t, IndexNut)

#define VANDRA_TYPHAN2INF_FIELDS(S, B, A1, A2, N) \
  S(float, KH_S_lr) \
  S(float, KH_S_LB) \
  S(int16_t, Zivov_dType) \
  S(double, Zivov_c) \
  S(int16_t, PlateType) \
  N(typSelectAncIndex, SelectAncIndex) \
  N(typSelectAncIndex, AutoCalcAncIndex) \
  N(typSelectAncIndex, DodomeSelectAncIndex) \
  N(typSelectAncIndex, DodomeDefaultAncIndex) \
  S(int16_t, Type_ASRC) \
  S(int16_t, Type_ESCON)

// 205 fields: 974 bytes of fixed-width fields, 10 texts, 16 Variants.
#define VANDRA_TYPHANINF_FIELDS(S, B, A1, A2, N) \
  S(std::string, Chikumei) \
  S(std::string, Sokusenmei) \
  S(std::string, Bikou) \
  S(int16_t, Hosei) \
  S(float, Hosei_H) \
  S(float, Hosei_V) \
  S(int16_t, Type_Han) \
  S(int16_t, FukitukeZaiIndex) \
  S(std::string, FukitukeZai) \
  S(int16_t, WakuCalcType) \
  S(std::string, Han_Title) \
  A1(int16_t, Type_PC, 0, 1) \
  A1(int16_t, Type_PUC, 0, 2) \
  S(int16_t, Type_FIT) \
  S(int16_t, Type_FFU) \
  S(float, AlfaLimit1) \
  S(float, AlfaLimit2) \
  S(int16_t, Kouzou) \
  S(int16_t, Buntan) \
  S(int16_t, Type_lh) \
  S(int16_t, Type_lw) \
  S(int16_t, Type_w) \
  A1(float, BuntanRitsu, 1, 4) \
  S(int16_t, KajuuBuntan) \
  S(float, Jiban) \
  S(float, HariDan) \
  S(int16_t, Type_Harihaba) \
  S(float, Siji) \
  B(IsSiji) \
  S(float, J_Av) \
  S(float, J_Bv) \
  S(float, J_Eo) \
  S(float, J_Alfa) \
  S(float, J_Kvo) \
  A2(float, Kyoyou, 1, 1, 1, 6) \
  S(int16_t, Type_SendanOuryoku) \
  S(int16_t, Type_Sendan) \
  S(int16_t, Type_SmaxSyousa) \
  S(float, SmaxSyousa) \
  A1(float, SmaxX, 1, 2) \
  S(int16_t, Type_MmaxSyousa) \
  S(float, MmaxSyousa) \
  A1(float, MmaxX, 1, 2) \
  S(int16_t, Type_Mmax) \
  S(int16_t, Type_Smax) \
  S(int16_t, MmaxHosei) \
  S(int16_t, MmaxHoseiLimit) \
  S(float, SekkeiAnchor) \
  S(float, HoseiAnchor) \
  S(int16_t, Type_Haikin) \
  S(float, TekkinHi) \
  A2(float, WakuKeijou, 1, 5, 1, 2) \
  S(int16_t, Type_Danmen) \
  A2(float, DanmenKeijou, 1, 6, 1, 2) \
  A2(float, Shiatsu, 1, 1, 1, 5) \
  S(int16_t, Type_Menseki) \
  S(int16_t, Type_CalcHaitiLen) \
  A2(float, HaitiLenKeijyou, 1, 2, 1, 2) \
  S(int16_t, PKyoyou) \
  S(int16_t, PPlate) \
  S(float, PAtsusa) \
  S(float, PNut) \
  S(float, PAna) \
  S(float, PHaba) \
  S(float, PHAna) \
  S(float, PHAtsusa) \
  S(float, PHZH) \
  S(float, PHZp) \
  S(float, PRAtsusa) \
  S(float, PSayou) \
  S(float, PPoason) \
  S(float, PAncplateAna) \
  B(PIsCalc) \
  S(int16_t, G_Type_Saku) \
  S(float, G_TL) \
  S(int16_t, G_TL_X) \
  S(float, G_Jiban) \
  A2(float, G_Ouryokudo, 1, 2, 1, 1) \
  A2(VbVariant, G_Select, 1, 1, 1, 16) \
  A1(float, G_Space, 1, 7) \
  A1(float, G_Tekkin, 1, 7) \
  S(std::string, G_RC_B) \
  S(std::string, G_RC_t) \
  S(std::string, G_BP_B) \
  S(std::string, G_BP_t) \
  S(std::string, G_TekkinNum) \
  S(float, KH_Td) \
  S(int16_t, KH_ln) \
  S(float, KH_l) \
  S(float, KH_ll) \
  S(float, KH_lr) \
  S(float, KH_alfa) \
  S(float, KH_LB) \
  S(float, KH_n) \
  S(float, KH_m) \
  S(int16_t, KH_Kouzai) \
  S(int16_t, KH_Honsuu) \
  S(float, KH_Sabishiro) \
  S(int16_t, KH_Kyoyou) \
  S(int16_t, KH_Sayou) \
  S(float, KH_YoyuuNaga) \
  S(int16_t, KH_nmCalcType) \
  S(float, KH_d3) \
  S(int16_t, KH_KouzaiType) \
  S(float, q) \
  S(float, Sekimen) \
  S(float, lh) \
  S(float, lw) \
  A1(float, w, 0, 2) \
  A1(float, p, 0, 2) \
  A1(float, Mmax, 0, 2) \
  A1(float, mmaxc, 1, 2) \
  A1(float, mmaxa, 1, 2) \
  A1(float, MmaxHoseichi, 1, 2) \
  A1(float, MmaxHoseichi10, 1, 2) \
  A1(float, MmaxHoseichiHari, 1, 2) \
  A1(float, MmaxHoseiMae, 1, 2) \
  A1(float, Smax, 0, 2) \
  A1(float, smaxc, 1, 2) \
  A1(float, smaxa, 1, 2) \
  A1(float, SmaxAd, 1, 2) \
  A1(float, As1, 1, 2) \
  A1(float, As2, 1, 2) \
  S(float, S_A) \
  S(float, S_AA) \
  S(float, S_Sba) \
  S(float, S_Sba1) \
  S(float, S_Sba2) \
  S(float, S_Sb) \
  S(float, O_up) \
  S(float, O_Tp) \
  S(float, P_Ssa) \
  S(float, P_p) \
  S(float, P_M) \
  S(float, P_td) \
  S(float, P_Tsa) \
  S(float, P_Ss) \
  S(float, PKTB_As) \
  S(float, PKTB_Tau) \
  S(float, PKTB_M) \
  S(float, PKTB_Z) \
  S(float, PKTB_Sigma) \
  S(float, P_A0) \
  S(float, P_A) \
  S(float, P_NeedLs) \
  S(float, P_Ps) \
  S(float, P_MaxMr) \
  S(float, P_MaxMt) \
  S(float, P_MaxMrR) \
  S(float, P_MaxMtR) \
  S(float, p_Needh) \
  S(int16_t, KasouHariLimit) \
  S(int16_t, BR_typYousetsu) \
  S(float, BR_Kyokutyou) \
  S(float, BR_TdKeiSuu) \
  S(int16_t, BR_NB1) \
  S(float, BR_Yousetsu) \
  A1(float, BR_AB, 1, 2) \
  A1(float, BR_DB, 1, 2) \
  A1(float, BR_BC, 1, 2) \
  A1(float, BR_Sita, 1, 2) \
  S(int16_t, BR_KouzaiType) \
  S(int16_t, BR_DB1Type) \
  A1(int16_t, BR_Futanritu, 1, 2) \
  A1(float, BR_W, 1, 2) \
  S(int16_t, BR_NB2) \
  A1(float, BR_PLt, 1, 2) \
  S(float, BR_KuiAtu) \
  S(int16_t, BR_SyousaType) \
  B(BR_IsSameBC) \
  S(float, BR_InputYousetsu) \
  S(float, KD_t1) \
  S(float, KD_a) \
  S(float, KD_b) \
  S(float, KD_h1) \
  S(float, KD_h2) \
  S(float, KD_h3) \
  S(float, KD_Dr) \
  S(float, KD_G) \
  S(float, KD_D) \
  S(float, KD_u) \
  S(float, KD_t2) \
  S(float, KDcalc_G1) \
  S(float, KDcalc_G2) \
  S(float, KDcalc_E1) \
  S(float, KDcalc_E2) \
  S(float, KDcalc_D) \
  S(int16_t, KDcalc_MarumeType) \
  S(int16_t, KD_CalcType) \
  S(float, KD_uDash) \
  S(int16_t, Type_KTB) \
  S(int16_t, Type_DCR) \
  S(int16_t, Type_ACR) \
  S(int16_t, Type_GET) \
  A1(int16_t, Type_KAL, 0, 1) \
  S(int16_t, intKoalaUnpanCheck) \
  A1(float, sngKoalaUnpan, 1, 3) \
  S(int16_t, intKoalaKoubaiCheck) \
  A1(float, sngKoalaKoubai, 1, 3) \
  S(int16_t, intKoalaDoshitu) \
  S(int16_t, Type_RCC) \
  S(int16_t, Type_KIT) \
  S(int16_t, Type_DSC) \
  B(IsAPLSheetEsty) \
  B(bolShiatuCalcONOFF)

// Members: arrays index directly by their declared subscripts, so a
// 1-based array keeps an unused element 0.
#define VANDRA_DECL_S(T, n) T n{};
#define VANDRA_DECL_B(n) int16_t n = 0;
#define VANDRA_DECL_A1(T, n, lo, hi) \
  static_assert((lo) == 0 || (lo) == 1);  \
  std::array<T, (hi) + 1> n{};
#define VANDRA_DECL_A2(T, n, lo1, hi1, lo2, hi2)            \
  static_assert(((lo1) == 0 || (lo1) == 1) && ((lo2) == 0 || (lo2) == 1)); \
  std::array<std::array<T, (hi2) + 1>, (hi1) + 1> n{};
#define VANDRA_DECL_N(T, n) T n{};

// One anchor tendon chosen from the anchor component's catalogues; -1 is
// nothing chosen.
struct VANDRA_API typSelectAncIndex {
  VANDRA_TYPSELECTANCINDEX_FIELDS(VANDRA_DECL_S, VANDRA_DECL_B, VANDRA_DECL_A1, VANDRA_DECL_A2,
                                  VANDRA_DECL_N)
  friend bool operator==(const typSelectAncIndex&, const typSelectAncIndex&) = default;
};

// The second reaction-body record (72 bytes in the file).
struct VANDRA_API typHan2Inf {
  VANDRA_TYPHAN2INF_FIELDS(VANDRA_DECL_S, VANDRA_DECL_B, VANDRA_DECL_A1, VANDRA_DECL_A2,
                           VANDRA_DECL_N)
  friend bool operator==(const typHan2Inf&, const typHan2Inf&) = default;
};

// The reaction-body record. A value-initialised record is the cleared one
// (every number 0, texts empty, Booleans False, Variants Empty);
// HanInfDataInit gives the defaults of a new project.
struct VANDRA_API typHanInf {
  VANDRA_TYPHANINF_FIELDS(VANDRA_DECL_S, VANDRA_DECL_B, VANDRA_DECL_A1, VANDRA_DECL_A2,
                          VANDRA_DECL_N)
  friend bool operator==(const typHanInf&, const typHanInf&) = default;
};

#undef VANDRA_DECL_S
#undef VANDRA_DECL_B
#undef VANDRA_DECL_A1
#undef VANDRA_DECL_A2
#undef VANDRA_DECL_N

// VisitFields(f, r...) calls f(const HanFieldName&, field of r...) for every
// field of the records r (one or more records of the same type), in file
// order, array elements one by one with the first index running fastest.
#define VANDRA_VISIT_S(T, n) f(HanFieldName{#n}, r.n...);
#define VANDRA_VISIT_B(n) f(HanFieldName{#n, HanFieldName::kNone, HanFieldName::kNone, true}, r.n...);
#define VANDRA_VISIT_A1(T, n, lo, hi) \
  for (int i = (lo); i <= (hi); ++i) f(HanFieldName{#n, i}, r.n[i]...);
#define VANDRA_VISIT_A2(T, n, lo1, hi1, lo2, hi2) \
  for (int j = (lo2); j <= (hi2); ++j)            \
    for (int i = (lo1); i <= (hi1); ++i) f(HanFieldName{#n, i, j}, r.n[i][j]...);
#define VANDRA_VISIT_N(T, n)                                      \
  VisitFields(                                                    \
      [&f](HanFieldName fn, auto&... x) {                         \
        fn.parent = #n;                                           \
        f(fn, x...);                                              \
      },                                                          \
      r.n...);

#define VANDRA_DEFINE_VISIT(Rec, LIST)                                                     \
  template <class F, class... R>                                                           \
    requires(sizeof...(R) > 0 && (std::is_same_v<std::remove_cvref_t<R>, Rec> && ...))      \
  void VisitFields(F&& f, R&&... r) {                                                      \
    LIST(VANDRA_VISIT_S, VANDRA_VISIT_B, VANDRA_VISIT_A1, VANDRA_VISIT_A2, VANDRA_VISIT_N) \
  }

VANDRA_DEFINE_VISIT(typSelectAncIndex, VANDRA_TYPSELECTANCINDEX_FIELDS)
VANDRA_DEFINE_VISIT(typHan2Inf, VANDRA_TYPHAN2INF_FIELDS)
VANDRA_DEFINE_VISIT(typHanInf, VANDRA_TYPHANINF_FIELDS)

#undef VANDRA_DEFINE_VISIT
#undef VANDRA_VISIT_S
#undef VANDRA_VISIT_B
#undef VANDRA_VISIT_A1
#undef VANDRA_VISIT_A2
#undef VANDRA_VISIT_N

// ------------------------------------------------------ reaction-body types

// Type codes (`Type_Han`; the facade's HanType is the code + 1).
namespace hantype {
inline constexpr int16_t Genba = 0;       // 現場打コンクリート枠
inline constexpr int16_t Fukituke = 1;    // 吹付枠
inline constexpr int16_t Heiban = 2;      // 平板ブロック
inline constexpr int16_t Jyuji = 3;       // 十字ブロック
inline constexpr int16_t Renzoku = 4;     // 連続板
inline constexpr int16_t ZIVOV = 5;
inline constexpr int16_t PC = 6;
inline constexpr int16_t PUC = 7;
inline constexpr int16_t FIT = 8;
inline constexpr int16_t CloseBeam = 9;   // withdrawn, no size table
inline constexpr int16_t KKE = 10;        // withdrawn, no size table
inline constexpr int16_t FFU = 11;
inline constexpr int16_t KTB = 12;
inline constexpr int16_t DCR = 13;        // withdrawn, no size table
inline constexpr int16_t ACR = 14;
inline constexpr int16_t GET = 15;
inline constexpr int16_t KAL = 16;
inline constexpr int16_t RCC = 17;
inline constexpr int16_t KIT = 18;
inline constexpr int16_t DSC = 19;
inline constexpr int16_t APL = 20;
inline constexpr int16_t AS = 21;
inline constexpr int16_t ASRC = 22;
inline constexpr int16_t ESCON = 23;
inline constexpr int16_t Universal = 24;  // ユニバーサルボード
inline constexpr int16_t kCount = 25;
}  // namespace hantype

// Groups of the settings window.
enum class HanTypeGroup : int16_t {
  Ippan,     // 一般工法
  Maker,     // メーカー工法
  Concrete,  // コンクリート製品
  Steel,     // 鋼製・FRP製品
};

struct VANDRA_API HanTypeInfo {
  std::string_view name;       // HanTypeNames entry and Han_Title
  HanTypeGroup group;
  std::string_view sizeTable;  // catalogue file of HanData, empty when none
};

// Indexed by type code 0 to 24.
VANDRA_API extern const std::array<HanTypeInfo, hantype::kCount> kHanTypes;

// The name of a type code; empty for a code outside 0 to 24.
VANDRA_API std::string HanTypeName(int16_t typeHan);

// The frame's material as texts name it: the sprayed material of a sprayed
// frame (mortar, the settings' first, while none is chosen), else concrete.
VANDRA_API std::string FrameMaterialName(int16_t typeHan, const std::string& sprayedMaterial);

// -------------------------------------------------------------- defaults

// What the facade's DataInitHan2Inf sets.
VANDRA_API void DataInitHan2Inf(typHan2Inf& rec);
// The Koala cost-correction defaults the facade's DataInitKoaraFrame sets;
// returns a copy of the whole record, as the facade does.
VANDRA_API typHanInf DataInitKoaraFrame(typHanInf& rec);
// The records of a new project as the facade's DataInit fills them (the
// record part of it: clearing, the type, the Koala defaults, the second
// record and the not-entered steel-wale, bracket and pedestal inputs).
VANDRA_API void HanInfDataInit(typHanInf& rec, typHan2Inf& rec2);

// ---------------------------------------------------------------- CHanInf

// Holds one copy of each record, for handing a window's records to its panels.
class VANDRA_API CHanInf {
 public:
  const typHanInf& TypeValue() const noexcept { return han_; }
  void SetTypeValue(const typHanInf& v) { han_ = v; }
  const typHan2Inf& TypeValue2() const noexcept { return han2_; }
  void SetTypeValue2(const typHan2Inf& v) { han2_ = v; }

 private:
  typHanInf han_{};
  typHan2Inf han2_{};
};
