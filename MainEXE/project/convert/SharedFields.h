// Field-by-name pairing of two anchor record layouts: fn(s.x, d.x) is called
// for every field x that both records have. The lists name every field any
// layout has; a field missing from one side is skipped at compile time, so a
// converter copies exactly what the two layouts share, wherever it sits.
#pragma once

#include <algorithm>
#include <cstdint>

#include "MainEXE/project/convert/OldAncRecords.h"

namespace basConvert::shared {

#define KORVEL_SHARED(name) \
  if constexpr (requires { s.name; d.name; }) fn(s.name, d.name);

// The record's own fields, apart from the tendon and detail arrays.
template <class S, class D, class Fn>
void ForRecordFields(S& s, D& d, Fn&& fn) {
  KORVEL_SHARED(bytCallType)
  KORVEL_SHARED(strDistName)
  KORVEL_SHARED(strLineName)
  KORVEL_SHARED(strNote)
  KORVEL_SHARED(bytExtType)
  KORVEL_SHARED(bytAssType)
  KORVEL_SHARED(sngGRest)
  KORVEL_SHARED(sngGrade)
  KORVEL_SHARED(sngGHInterval)
  KORVEL_SHARED(intGPlateNum)
  KORVEL_SHARED(sngGIncLow)
  KORVEL_SHARED(sngGIncUpp)
  KORVEL_SHARED(sngGIncInt)
  KORVEL_SHARED(usrHor)
  KORVEL_SHARED(sngHInterval)
  KORVEL_SHARED(sngIncLow)
  KORVEL_SHARED(sngIncUpp)
  KORVEL_SHARED(sngIncInt)
  KORVEL_SHARED(bytCalType)
  KORVEL_SHARED(sngPSafetyFac)
  KORVEL_SHARED(bytEffPul)
  KORVEL_SHARED(bytEffClamp)
  KORVEL_SHARED(bytAngType)
  KORVEL_SHARED(sngAngFri)
  KORVEL_SHARED(intTendonNum)
  KORVEL_SHARED(bytTensType)
  KORVEL_SHARED(usrCond)
  KORVEL_SHARED(bytBindType)
  KORVEL_SHARED(sngARest)
  KORVEL_SHARED(bytAGradeType)
  KORVEL_SHARED(sngAGrade)
  KORVEL_SHARED(sngAHInterLow)
  KORVEL_SHARED(sngAHInterUpp)
  KORVEL_SHARED(sngAHInterInt)
  KORVEL_SHARED(intAPlateNumLow)
  KORVEL_SHARED(intAPlateNumUpp)
  KORVEL_SHARED(intAPlateNumInt)
  KORVEL_SHARED(sngAIncLow)
  KORVEL_SHARED(sngAIncUpp)
  KORVEL_SHARED(sngAIncInt)
  KORVEL_SHARED(intAExeNo)
  KORVEL_SHARED(sngAExeLng)
  KORVEL_SHARED(bytALocateType)
  KORVEL_SHARED(bytASBlankType)
  KORVEL_SHARED(sngASValue)
  KORVEL_SHARED(bytAHBlankType)
  KORVEL_SHARED(sngAHValue)
  KORVEL_SHARED(sngAMinInt)
  KORVEL_SHARED(sngAMinLng)
  KORVEL_SHARED(sngARndUnit)
  KORVEL_SHARED(bytNType)
  KORVEL_SHARED(sngSigmaca)
  KORVEL_SHARED(intPrType)
  KORVEL_SHARED(sngAncNum)
  KORVEL_SHARED(intGSakukouType)
  KORVEL_SHARED(intGSakukou)
  KORVEL_SHARED(intHSakukouType)
  KORVEL_SHARED(intHSakukou)
  KORVEL_SHARED(intASakukouType)
  KORVEL_SHARED(intASakukou)
  KORVEL_SHARED(IsFixTd)
  KORVEL_SHARED(sngFixTd)
  KORVEL_SHARED(IsTdLimit)
  KORVEL_SHARED(sngTdLimit)
  KORVEL_SHARED(IsTate)
  KORVEL_SHARED(tatekankaku)
  KORVEL_SHARED(IsSuiheiKaku)
  KORVEL_SHARED(SuiheiKakudo)
  KORVEL_SHARED(intAnteiCalctype)
  KORVEL_SHARED(intPrCalcType)
  KORVEL_SHARED(dblFo)
  KORVEL_SHARED(dblPrMinus)
  KORVEL_SHARED(dblnalpha)
}

// The fields of one tendon entry.
template <class S, class D, class Fn>
void ForTendonFields(S& s, D& d, Fn&& fn) {
  KORVEL_SHARED(intCode)
  KORVEL_SHARED(intMeCode)
  KORVEL_SHARED(intStaNo)
  KORVEL_SHARED(sngStrsAdh)
  KORVEL_SHARED(strAncName)
  KORVEL_SHARED(strStaName)
  KORVEL_SHARED(TeityakuType)
  KORVEL_SHARED(LiftoffIndex)
  KORVEL_SHARED(FixingIndex)
}

// The fields of one per-tendon settings entry.
template <class S, class D, class Fn>
void ForDetailFields(S& s, D& d, Fn&& fn) {
  KORVEL_SHARED(sngSigmaca)
  KORVEL_SHARED(IntGenbaHikinuki)
  KORVEL_SHARED(IntKyokugen)
  KORVEL_SHARED(sngHakaiAnzenritu)
  KORVEL_SHARED(sngMaxKajyuu)
  KORVEL_SHARED(intDoshitu)
  KORVEL_SHARED(sngHeisokuAnzenritu)
  KORVEL_SHARED(sngqu)
  KORVEL_SHARED(sngPoason)
  KORVEL_SHARED(sngk0)
  KORVEL_SHARED(sngFai)
  KORVEL_SHARED(sngC)
  KORVEL_SHARED(RSI_TauR)
  KORVEL_SHARED(RSI_TauTa)
  KORVEL_SHARED(KUSABI_k_type)
  KORVEL_SHARED(KUSABI_k)
}

#undef KORVEL_SHARED

struct Assign {
  template <class T>
  void operator()(const T& from, T& to) const {
    to = from;
  }
};

// All 33 tendon entries, each with the fields both generations have.
template <class S, class D>
void CopyTendons(const S& from, D& to) {
  for (size_t i = 0; i < from.size(); ++i) ForTendonFields(from[i], to[i], Assign{});
}

// The settings of the listed tendons and the one entry after them (never
// beyond the last entry); nothing when the count is not entered.
template <class S, class D>
void CopyDetails(const S& from, D& to, int16_t tendonNum) {
  if (tendonNum < 0) return;
  const int last = std::min<int>(tendonNum, kTendonMax - 1);
  for (int i = 0; i <= last; ++i) ForDetailFields(from[i], to[i], Assign{});
}

// Step 1 to 3 of every converter: a cleared target with every shared field.
template <class D, class S>
D CopyShared(const S& s) {
  D d{};
  ForRecordFields(s, d, Assign{});
  CopyTendons(s.usrTENDON, d.usrTENDON);
  if constexpr (requires { s.usrTENDONSSL; d.usrTENDONSSL; })
    CopyDetails(s.usrTENDONSSL, d.usrTENDONSSL, d.intTendonNum);
  if constexpr (requires { s.usrTENDONDetail; d.usrTENDONDetail; })
    CopyDetails(s.usrTENDONDetail, d.usrTENDONDetail, d.intTendonNum);
  return d;
}

}  // namespace basConvert::shared
