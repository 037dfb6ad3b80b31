// Public records of the anchor component: the design case handed between the
// main program and the component, its sub-records, the result rows, the
// quantity conditions of one anchor, the design limits and the tendon request
// of the 3-D slope-stability link.
//
// Field names, order and types are part of the component's interface and of
// the project file. Each stored record has one VisitFields that lists its
// fields in file order; writing, reading, comparing and test filling all walk
// that one list (see MainEXE/project/RecordIO.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/vb/vb.h"

// Required horizontal force of a retaining-wall case, per unit system.
struct typHOR {
  // Element 1 of usrHor has this field too; it is visited and compared like any other, so two
  // cases that differ only there are unequal.
  uint8_t bytHorUnit = 0;  // read from element 0 only: 0 kN/m, 1 kN per anchor
  float sngHori = 0;
  bool operator==(const typHOR&) const = default;
};

// One selected steel type of one anchor method.
struct typTENINF {
  int16_t intCode = 0;
  int16_t intMeCode = 0;
  int16_t intStaNo = 0;
  // ClearTendonInfo resets both units together; an entry does not record which of the two was
  // entered.
  std::array<float, 2> sngStrsAdh{};  // by unit: kgf/cm2, N/mm2
  std::string strAncName;
  std::string strStaName;
  // These three start at 0 in a plain record, while ClearTendonInfo sets them to -1. Code that
  // needs the cleared state must call that function and not rely on typTENINF{}.
  int16_t TeityakuType = 0;
  int16_t LiftoffIndex = 0;
  int16_t FixingIndex = 0;
  bool operator==(const typTENINF&) const = default;
};

// Bond and rounding conditions; the index meaning differs by field.
struct typCOND {
  float sngResFri = 0;      // by unit index
  float sngStrsFri = 0;     // by unit index
  float sngDSafetyFac = 0;  // element 0 only
  // DataInit_DefaultData sets 0.5 in both elements, so a new case has a rounding unit whichever
  // bytAssType is chosen.
  float sngRndUnit = 0;     // by bytAssType
  bool operator==(const typCOND&) const = default;
};

// Per-tendon detailed settings needed by some methods.
struct TypDetailItemInf {
  float sngSigmaca = 0;
  int16_t IntGenbaHikinuki = 0;
  int16_t IntKyokugen = 0;
  float sngHakaiAnzenritu = 0;
  float sngMaxKajyuu = 0;
  int16_t intDoshitu = 0;
  float sngHeisokuAnzenritu = 0;
  float sngqu = 0;
  float sngPoason = 0;
  float sngk0 = 0;
  float sngFai = 0;
  float sngC = 0;
  float RSI_TauR = 0;
  float RSI_TauTa = 0;
  uint8_t KUSABI_k_type = 0;
  float KUSABI_k = 0;
  // Compares floats exactly, with no tolerance. A NaN in any field makes the record unequal even
  // to itself.
  bool operator==(const TypDetailItemInf&) const = default;
};

// Sizes both usrTENDON and usrTENDONDetail and bounds the loop in ClearTendonInfo. Both arrays are
// in the field list of the design case, so another value changes the amount of data that list
// covers.
inline constexpr int kTendonMax = 33;  // entries 0 to 32

// The anchor design case (52 fields). A value-initialised record is the
// cleared record (zeros, empty texts, False); the defaults of a new case are
// DataInit_DefaultData's.
struct typANCINF {
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  // Chooses between parallel field sets: 0 uses the sngGInc and intGSakukou fields, any other
  // value the sngInc and intHSakukou fields. InclinationRange and DrillingInForce both branch on
  // it.
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  // Holds Pr while intPrCalcType is 0. GetPr and SetPr reach it through UnitSlot, so unit index 0
  // is element 0 and every other index is element 1.
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  // DrillingInForce returns this pair only when neither an automatic layout nor a report is asked
  // for and bytExtType is 0.
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  // A flag kept as an Integer. InclinationRange tests it against 0, so -1 and 1 both count as set;
  // a test for 1 alone would miss -1.
  int16_t IsFixTd = 0;
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;
  float sngTdLimit = 0;
  int16_t IsTate = 0;
  double tatekankaku = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  // Read together with bytEffClamp. The pair 1 and 0 turns PFs off, except under methods 1 and 2
  // with intPrCalcType 0 and bytCalType other than 1, or under method 0 with those same two
  // settings.
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typTENINF, kTendonMax> usrTENDON{};
  // DataInit_DefaultData passes this as the first tendon entry to clear, so it has to be 0 at that
  // point for the whole array to be reset.
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  // Same length as usrTENDON, but ClearTendonInfo does not touch it; clearing a tendon entry
  // leaves the detail at the same index as it was.
  std::array<TypDetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  // Takes precedence over bytExtType: DrillingInForce returns this pair whenever autoOrReport is
  // true.
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
  int16_t IsSuiheiKaku = 0;
  double SuiheiKakudo = 0;
  // 0 Fellenius, 1 Bishop, 2 Janbu. Any other code has an empty name and switches off both PFs and
  // fo; fo needs code 2.
  int16_t intAnteiCalctype = 0;
  // 0 adds to the resistance and takes Pr from sngGRest; other values make GetPr and SetPr use
  // dblPrMinus. Changing the code does not carry Pr over, since each formula keeps its own field.
  int16_t intPrCalcType = 0;
  double dblFo = 0;
  // One value with no unit index: under this formula GetPr returns the same number whichever unit
  // is asked for.
  double dblPrMinus = 0;
  double dblnalpha = 0;
  bool operator==(const typANCINF&) const = default;
};

// One result row of a calculated case.
struct TypKekka {
  int16_t Dansuu = 0;
  float Kankaku = 0;
  float tatekankaku = 0;
  float Anckeikaku = 0;
  float AncRyoku = 0;
  std::string Syubetu;
  std::string Tendon;
  float Tei_lsa = 0;
  float Tei_la = 0;
  float Kettei_La = 0;
  int16_t QSAL2Hantei = 0;
  float sngL2 = 0;
  int16_t SEEE_lsaHantei = 0;
  int16_t Kensuu = 0;
  double mikakekei = 0;
  double sakukoukei = 0;
  std::string strAncMethod;
  std::string strKouzaiSyubetu;
  std::string strAncSyubetu;
  double Tys = 0;
  double Tus = 0;
  double Taub = 0;
  double KeisuTys = 0;
  double KeisuTus = 0;
  int16_t intAncType = 0;
  int16_t intKekkaType = 0;
  std::string strKasetuEikyu;
  std::string strKouka;
  float sngTd = 0;
  std::string strKekkaTendon;
  int16_t intTaikataiNum = 0;
  float snghr = 0;
  float sngShiatutai = 0;
  float Tei_lsaDash = 0;
  double AshibaArea = 0;
  int16_t ErrNo = 0;
  double theta = 0;
  int16_t vekflag = 0;
  float RSItau = 0;
  float RSIZouka = 0;
  float RSITauta = 0;
  int16_t SSLGenbaHikinuki = 0;
  int16_t SSLKyokugen = 0;
  float SSLSigmaca = 0;
  float SSLTt = 0;
  float SSLqu = 0;
  float SSLPoason = 0;
  float SSLPhi = 0;
  float SSLc = 0;
  float SSLDoshitu = 0;
  // An exact comparison of every field, texts included; a recalculated row that differs in the
  // last bit of one float is a different row.
  bool operator==(const TypKekka&) const = default;
};

// Quantity and cost conditions of one anchor.
struct typ_Anc {
  int16_t Int_Stdd1 = 0;
  int16_t Int_Stdd2 = 0;
  int16_t Int_StepNumAnc = 0;
  int16_t Int_StepNumframe = 0;
  float Sgl_HorzSpace = 0;
  int16_t TDCODENUM = 0;
  int16_t TDMECODENUM = 0;
  int16_t TDSTCODE = 0;
  int16_t TDSTNUMCODE = 0;
  int16_t Int_DataNum = 0;
  float Sgl_FixL = 0;
  uint8_t Byt_PullType = 0;
  std::array<float, 2> Sgl_Td{};
  // Assigning a float here drops the fraction in C++, so 4.9 becomes 4, whereas a VB Integer
  // assignment would round it to 5.
  int16_t Sgl_FreeL = 0;  // whole metres, an Integer despite its prefix
  int16_t Int_DigFAI = 0;
  uint8_t byt_BindType = 0;
  uint8_t Byt_SI = 0;
  float Sgl_RestL = 0;
  float Sgl_MansL = 0;
  float sgl_RingL = 0;
  int16_t intTdPltLeg = 0;
  float Sgl_PlateThick = 0;
  float sngTdPltH = 0;
  float sgl_Nut = 0;
  float Sgl_TeiL = 0;
  uint8_t byt_NType = 0;
  int32_t lng_OPCLen = 0;
  uint8_t byt_Extention = 0;
  float sngHeisoku = 0;
  float sngSSLShiatu = 0;
  float sglInjectionKei = 0;
  float sglRSITauR = 0;
  float sglRSIMansL = 0;
  // Starts at 0 like the same three fields of typTENINF, not at the -1 of a cleared tendon entry.
  int16_t TeityakuType = 0;
  int16_t LiftoffIndex = 0;
  int16_t FixingIndex = 0;
  float KUSABI_SentanLen = 0;
  float KUSABI_la = 0;
};

// Design limits (files M_0 to M_3).
struct typM0ls {
  float sngLow = 0;
  float sngUpp = 0;
};
// Only usrVal follows bytExtType, whose values 0 and 1 are its valid indexes.
struct typM0l {
  std::array<std::string, 2> strRef;
  std::array<typM0ls, 2> usrVal{};  // indexed by bytExtType
};
struct typM1l {
  int16_t intRe = 0;
};
// Shared by three members of AncLimit, so a field added here changes all three.
struct typM2l {
  float sngLow = 0;
  float sngUpp = 0;
  int16_t intReCal = 0;
  std::array<std::string, 2> strRef;
};
struct AncLimit {
  typM0l pusrM0;
  typM1l pusrM1;
  typM2l pusrM2;
  typM2l pusrM3;
  // Has the shape that KusabiRestraintRange returns: 1.0 to 3.0, intReCal 0 and both reference
  // texts empty.
  typM2l pusrKUSABI;
};

// One tendon request of the 3-D slope-stability link.
struct AnchorDataForDDE {
  std::string strKozai;
  std::string strSyubetu;
  std::string strKikakuYobina;
  int16_t AncType = 0;
  double AncAllLen = 0;
  double AncFreeLen = 0;
  double AncFixLen = 0;
  double HorzSpace = 0;
  double AncNeedPower = 0;
  int16_t SEEEpower = 0;
  int16_t OPClenOption = 0;
  double SSLheisoku = 0;
  int16_t SSLtaigeoID = 0;
};

// ------------------------------------------------------------ field lists
// Each lists the fields in declaration (= file) order. f is called with the
// same field of every record given, so one list serves writing, reading and
// pairwise comparison.

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typHOR> && ...) {
  // The pack expands inside the call: one record gives f(a.bytHorUnit), two give f(a.bytHorUnit,
  // b.bytHorUnit). f is called repeatedly as an lvalue and is not forwarded, so a visitor object
  // can keep state from field to field.
  f(r.bytHorUnit...);
  f(r.sngHori...);
}

// The constraint selects the overload: all records must have this one type, const or not. Mixed
// types match no overload, and a call without any record is ambiguous, because an empty fold over
// && is true for each of them.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typTENINF> && ...) {
  f(r.intCode...);
  f(r.intMeCode...);
  f(r.intStaNo...);
  // Arrays are handed over whole, so f needs a case for std::array and has to walk the elements
  // itself.
  f(r.sngStrsAdh...);
  f(r.strAncName...);
  f(r.strStaName...);
  f(r.TeityakuType...);
  f(r.LiftoffIndex...);
  f(r.FixingIndex...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typCOND> && ...) {
  f(r.sngResFri...);
  f(r.sngStrsFri...);
  f(r.sngDSafetyFac...);
  f(r.sngRndUnit...);
}

// A design case holds 33 of these, so a visitor that descends into them meets 33 x 16 = 528 values
// from this list alone.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, TypDetailItemInf> && ...) {
  f(r.sngSigmaca...);
  f(r.IntGenbaHikinuki...);
  f(r.IntKyokugen...);
  f(r.sngHakaiAnzenritu...);
  f(r.sngMaxKajyuu...);
  f(r.intDoshitu...);
  f(r.sngHeisokuAnzenritu...);
  f(r.sngqu...);
  f(r.sngPoason...);
  f(r.sngk0...);
  f(r.sngFai...);
  f(r.sngC...);
  f(r.RSI_TauR...);
  f(r.RSI_TauTa...);
  f(r.KUSABI_k_type...);
  f(r.KUSABI_k...);
}

// The defaulted == picks up a new member by itself, but this list does not. A field added to the
// struct only would be compared by == yet be skipped by everything that walks the list, so add it
// here at the same position.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typANCINF> && ...) {
  f(r.strDistName...);
  f(r.strLineName...);
  f(r.strNote...);
  f(r.bytExtType...);
  f(r.bytAssType...);
  f(r.sngGRest...);
  f(r.sngGrade...);
  f(r.sngGHInterval...);
  f(r.intGPlateNum...);
  f(r.sngGIncLow...);
  f(r.sngGIncUpp...);
  f(r.sngGIncInt...);
  f(r.intGSakukouType...);
  f(r.intGSakukou...);
  f(r.IsFixTd...);
  f(r.sngFixTd...);
  f(r.IsTdLimit...);
  f(r.sngTdLimit...);
  f(r.IsTate...);
  f(r.tatekankaku...);
  // An array of records, as are usrTENDON, usrCond and usrTENDONDetail below. f has to call
  // VisitFields again for each element.
  f(r.usrHor...);
  f(r.sngHInterval...);
  f(r.sngIncLow...);
  f(r.sngIncUpp...);
  f(r.sngIncInt...);
  f(r.intHSakukouType...);
  f(r.intHSakukou...);
  f(r.bytCalType...);
  f(r.sngPSafetyFac...);
  f(r.bytEffPul...);
  f(r.bytEffClamp...);
  f(r.bytAngType...);
  f(r.sngAngFri...);
  f(r.usrTENDON...);
  f(r.intTendonNum...);
  f(r.bytTensType...);
  f(r.usrCond...);
  f(r.bytBindType...);
  f(r.bytNType...);
  f(r.sngSigmaca...);
  f(r.usrTENDONDetail...);
  f(r.intPrType...);
  f(r.sngAncNum...);
  f(r.intASakukouType...);
  f(r.intASakukou...);
  f(r.IsSuiheiKaku...);
  f(r.SuiheiKakudo...);
  f(r.intAnteiCalctype...);
  f(r.intPrCalcType...);
  f(r.dblFo...);
  f(r.dblPrMinus...);
  f(r.dblnalpha...);
}

// Neighbouring fields often share a type, such as Tei_lsa, Tei_la and Kettei_La. Swapping two of
// them still compiles and would silently exchange their values in stored data, so check the order
// against the struct by hand.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, TypKekka> && ...) {
  f(r.Dansuu...);
  f(r.Kankaku...);
  f(r.tatekankaku...);
  f(r.Anckeikaku...);
  f(r.AncRyoku...);
  f(r.Syubetu...);
  f(r.Tendon...);
  f(r.Tei_lsa...);
  f(r.Tei_la...);
  f(r.Kettei_La...);
  f(r.QSAL2Hantei...);
  f(r.sngL2...);
  f(r.SEEE_lsaHantei...);
  f(r.Kensuu...);
  f(r.mikakekei...);
  f(r.sakukoukei...);
  f(r.strAncMethod...);
  f(r.strKouzaiSyubetu...);
  f(r.strAncSyubetu...);
  f(r.Tys...);
  f(r.Tus...);
  f(r.Taub...);
  f(r.KeisuTys...);
  f(r.KeisuTus...);
  f(r.intAncType...);
  f(r.intKekkaType...);
  f(r.strKasetuEikyu...);
  f(r.strKouka...);
  f(r.sngTd...);
  f(r.strKekkaTendon...);
  f(r.intTaikataiNum...);
  f(r.snghr...);
  f(r.sngShiatutai...);
  f(r.Tei_lsaDash...);
  f(r.AshibaArea...);
  f(r.ErrNo...);
  f(r.theta...);
  f(r.vekflag...);
  f(r.RSItau...);
  f(r.RSIZouka...);
  f(r.RSITauta...);
  f(r.SSLGenbaHikinuki...);
  f(r.SSLKyokugen...);
  f(r.SSLSigmaca...);
  f(r.SSLTt...);
  f(r.SSLqu...);
  f(r.SSLPoason...);
  f(r.SSLPhi...);
  f(r.SSLc...);
  f(r.SSLDoshitu...);
}

// The struct declares no ==, so comparing two of them means passing both to this list with a
// visitor that takes two arguments.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typ_Anc> && ...) {
  f(r.Int_Stdd1...);
  f(r.Int_Stdd2...);
  f(r.Int_StepNumAnc...);
  f(r.Int_StepNumframe...);
  f(r.Sgl_HorzSpace...);
  f(r.TDCODENUM...);
  f(r.TDMECODENUM...);
  f(r.TDSTCODE...);
  f(r.TDSTNUMCODE...);
  f(r.Int_DataNum...);
  f(r.Sgl_FixL...);
  f(r.Byt_PullType...);
  f(r.Sgl_Td...);
  // f receives an int16_t here despite the prefix; a visitor that picks its format by type handles
  // it as an Integer, not a Single.
  f(r.Sgl_FreeL...);
  f(r.Int_DigFAI...);
  f(r.byt_BindType...);
  f(r.Byt_SI...);
  f(r.Sgl_RestL...);
  f(r.Sgl_MansL...);
  f(r.sgl_RingL...);
  f(r.intTdPltLeg...);
  f(r.Sgl_PlateThick...);
  f(r.sngTdPltH...);
  f(r.sgl_Nut...);
  f(r.Sgl_TeiL...);
  f(r.byt_NType...);
  f(r.lng_OPCLen...);
  f(r.byt_Extention...);
  f(r.sngHeisoku...);
  f(r.sngSSLShiatu...);
  f(r.sglInjectionKei...);
  f(r.sglRSITauR...);
  f(r.sglRSIMansL...);
  f(r.TeityakuType...);
  f(r.LiftoffIndex...);
  f(r.FixingIndex...);
  f(r.KUSABI_SentanLen...);
  f(r.KUSABI_la...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typM0ls> && ...) {
  f(r.sngLow...);
  f(r.sngUpp...);
}
// The texts come before the values here, while typM2l puts them last. Each list follows its own
// struct, so the two orders must not be aligned.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typM0l> && ...) {
  f(r.strRef...);
  f(r.usrVal...);
}
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typM1l> && ...) {
  f(r.intRe...);
}
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typM2l> && ...) {
  f(r.sngLow...);
  f(r.sngUpp...);
  f(r.intReCal...);
  f(r.strRef...);
}
// All five members are records, so f gets no plain value at this level and must recurse; typM0l
// then needs one more level for its typM0ls elements.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, AncLimit> && ...) {
  f(r.pusrM0...);
  f(r.pusrM1...);
  f(r.pusrM2...);
  f(r.pusrM3...);
  f(r.pusrKUSABI...);
}

// Lengths and forces are Doubles while the codes are 16-bit Integers, so f must accept both as
// well as texts.
template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, AnchorDataForDDE> && ...) {
  f(r.strKozai...);
  f(r.strSyubetu...);
  f(r.strKikakuYobina...);
  f(r.AncType...);
  f(r.AncAllLen...);
  f(r.AncFreeLen...);
  f(r.AncFixLen...);
  f(r.HorzSpace...);
  f(r.AncNeedPower...);
  f(r.SEEEpower...);
  f(r.OPClenOption...);
  f(r.SSLheisoku...);
  f(r.SSLtaigeoID...);
}
