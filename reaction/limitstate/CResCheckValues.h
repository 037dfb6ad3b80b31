// The values of the five checks of one limit-state candidate: bending
// capacity, shear capacity with diagonal compression, bending crack width,
// shear cracking and the lap joint. The classes hold values only; the
// verification computes them.
//
// Each class is generated from its table below: one line per property in
// interface order, S a Single, I an Integer, T a String. A property not yet
// given a value holds the not-entered value of its type (-1e38, -32768, "").
// Verdicts (…Hantei) are 1 passed, 0 failed, -32768 not checked; sign texts
// (…Fugou) are "≦" / "＞" (the shear-crack test "≧" / "＜").
#pragma once

#include <cstdint>
#include <string>

#include "platform/vb/vb.h"
#include "reaction/VandraApi.h"

#define KV_LS_CRESMOMENT(S, I, T)                                                               \
  S(AlphaCalc) S(Alpha) S(EcuCalc) S(Ecu) S(fydCalc) S(fyd) S(fcdCalc) S(fcd) S(p) S(pb) S(pb75) \
  T(Syousa_p_Fugou) I(Syousa_p_Hantei) S(beta) S(k1Calc) S(k1) S(k2) S(Mu) S(Mud) S(Syousa_Mud)  \
  T(Syousa_Mud_Fugou) I(Syousa_Mud_Hantei)

#define KV_LS_CRESSENDAN(S, I, T)                                                              \
  S(fvcdCalc) S(fvcd) S(BetadCalc) S(Betad) S(BetapCalc) S(Betap) S(Vcd) S(fwyd) S(Z) S(Vsd) \
  S(Vyd) S(fwcdCalc) S(fwcd) S(Vwcd) T(SyousaVwcdFugou) I(SyousaVwcdHantei) S(SyousaVd)       \
  T(SyousaVdFugou) I(SyousaVdHantei)

#define KV_LS_CRESMAGEHIBI(S, I, T) \
  S(wa) S(waKeisuu) T(waBikou) S(nDash) S(K) S(j) S(Sigmase) S(w) S(Syousaw) T(SyousaFugou) I(SyousaHantei)

#define KV_LS_CRESSENDANHIBI(S, I, T)                                                         \
  S(fcd) S(fvcdCalc) S(fvcd) S(Vcd) S(Vcd7) T(Vcd7Fugou) I(Vcd7Hantei) S(Sigmawpd)           \
  S(SyousaSigmawpd) T(SyousaSigmawpdFugou) I(SyousaSigmawpdHantei)

#define KV_LS_CRESTUGITE(S, I, T) S(fbodCalc) S(fbod) S(c) S(kc) S(Alpha) S(ld)

#define KV_LS_DECL_S(n) float n = vb::kNotEnteredSng;
#define KV_LS_DECL_I(n) int16_t n = vb::kNotEnteredInt;
#define KV_LS_DECL_T(n) std::string n;
#define KV_LS_VISIT(n) f(#n, n);
#define KV_LS_DIFF(n) \
  if (!(n == vData.n)) return true;

// InitData resets every property; Copy takes every property of vData;
// CheckModify is true when any property differs (exact comparison: Singles
// as 32-bit values, Strings character by character). VisitFields hands each
// property with its name to f, in interface order.
#define KV_LS_VALUE_CLASS(Class, TABLE)                                      \
  class VANDRA_API Class {                                                   \
   public:                                                                   \
    void InitData() { *this = Class(); }                                     \
    void Copy(const Class& vData) { *this = vData; }                         \
    bool CheckModify(const Class& vData) const {                             \
      TABLE(KV_LS_DIFF, KV_LS_DIFF, KV_LS_DIFF)                              \
      return false;                                                          \
    }                                                                        \
    template <class F>                                                       \
    void VisitFields(F&& f) {                                                \
      TABLE(KV_LS_VISIT, KV_LS_VISIT, KV_LS_VISIT)                           \
    }                                                                        \
    template <class F>                                                       \
    void VisitFields(F&& f) const {                                          \
      TABLE(KV_LS_VISIT, KV_LS_VISIT, KV_LS_VISIT)                           \
    }                                                                        \
    TABLE(KV_LS_DECL_S, KV_LS_DECL_I, KV_LS_DECL_T)                          \
  };

KV_LS_VALUE_CLASS(CResMoment, KV_LS_CRESMOMENT)
KV_LS_VALUE_CLASS(CResSendan, KV_LS_CRESSENDAN)
KV_LS_VALUE_CLASS(CResMageHibi, KV_LS_CRESMAGEHIBI)
KV_LS_VALUE_CLASS(CResSendanHibi, KV_LS_CRESSENDANHIBI)
KV_LS_VALUE_CLASS(CResTugite, KV_LS_CRESTUGITE)

#undef KV_LS_VALUE_CLASS
#undef KV_LS_DECL_S
#undef KV_LS_DECL_I
#undef KV_LS_DECL_T
#undef KV_LS_VISIT
#undef KV_LS_DIFF
