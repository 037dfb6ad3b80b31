// Anchor design records as earlier versions stored them in the project file.
// Each layout lists its fields once, in file order, in its VisitFields; the
// readers, the byte counts and the test fillers all walk that list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "anchor/calc/AncRecords.h"

// Tendon entry up to 5.00: no names.
struct typOLD5TENINF {
  int16_t intCode = 0;
  int16_t intMeCode = 0;
  int16_t intStaNo = 0;
  std::array<float, 2> sngStrsAdh{};
};

// Tendon entry 6.00 to 11.021: names, no fixing settings.
struct typOLD11TENINF {
  int16_t intCode = 0;
  int16_t intMeCode = 0;
  int16_t intStaNo = 0;
  std::array<float, 2> sngStrsAdh{};
  std::string strAncName;
  std::string strStaName;
};

// Per-tendon settings 6.00 to 9.00.
struct TypOLD600SSLInf {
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
};

// Per-tendon settings 9.02 to 12.001: no wedge settings.
struct TypOLD1202DetailItemInf {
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
};

// The record layouts, oldest first. Up to 11.021 the record starts with
// bytCallType and ends with the automatic-layout group; from 12.001 on it has
// the field order of the current record, which adds five fields after 17.00.
// Booleans are Integers -1/0.

// Layout of 1.00 and 2.02 (51 fields).
struct typOLD2ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD5TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of B3.002 to 5.00 (53 fields).
struct typOLD5ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD5TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 6.00 (54 fields).
struct typOLD602ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD11TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD600SSLInf, kTendonMax> usrTENDONSSL{};
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 6.03 and 7.002 (56 fields).
struct typOLD703ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD11TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD600SSLInf, kTendonMax> usrTENDONSSL{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 8.001 to 9.00 (62 fields).
struct typOLD901ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD11TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD600SSLInf, kTendonMax> usrTENDONSSL{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 9.02 and 10.000 (62 fields).
struct typOLD1002ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD11TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD1202DetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 11.000 to 11.021 (66 fields).
struct typOLD1104ANCINF {
  uint8_t bytCallType = 0;
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  int16_t IsFixTd = 0;  // Boolean
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;  // Boolean
  float sngTdLimit = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typOLD11TENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD1202DetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  std::array<float, 2> sngARest{};
  uint8_t bytAGradeType = 0;
  float sngAGrade = 0;
  float sngAHInterLow = 0;
  float sngAHInterUpp = 0;
  float sngAHInterInt = 0;
  int16_t intAPlateNumLow = 0;
  int16_t intAPlateNumUpp = 0;
  int16_t intAPlateNumInt = 0;
  float sngAIncLow = 0;
  float sngAIncUpp = 0;
  float sngAIncInt = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
  int16_t intAExeNo = 0;
  float sngAExeLng = 0;
  uint8_t bytALocateType = 0;
  uint8_t bytASBlankType = 0;
  float sngASValue = 0;
  uint8_t bytAHBlankType = 0;
  float sngAHValue = 0;
  float sngAMinInt = 0;
  float sngAMinLng = 0;
  float sngARndUnit = 0;
};

// Layout of 12.001 (43 fields).
struct typOLD1202ANCINF {
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  int16_t IsFixTd = 0;  // Boolean
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;  // Boolean
  float sngTdLimit = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typTENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypOLD1202DetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
};

// Layout of 13.001 to 14.021 (43 fields).
struct typOLD1404ANCINF {
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  int16_t IsFixTd = 0;  // Boolean
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;  // Boolean
  float sngTdLimit = 0;
  std::array<typHOR, 2> usrHor{};
  float sngHInterval = 0;
  float sngIncLow = 0;
  float sngIncUpp = 0;
  float sngIncInt = 0;
  int16_t intHSakukouType = 0;
  int16_t intHSakukou = 0;
  uint8_t bytCalType = 0;
  float sngPSafetyFac = 0;
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typTENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypDetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
};

// Layout of 15.002 and 16.00 (45 fields).
struct typOLD1601ANCINF {
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  int16_t IsFixTd = 0;  // Boolean
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;  // Boolean
  float sngTdLimit = 0;
  int16_t IsTate = 0;  // Boolean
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
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typTENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypDetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
};

// Layout of 17.00 (47 fields).
struct typOLD1703ANCINF {
  std::string strDistName;
  std::string strLineName;
  std::string strNote;
  uint8_t bytExtType = 0;
  uint8_t bytAssType = 0;
  std::array<float, 2> sngGRest{};
  float sngGrade = 0;
  float sngGHInterval = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0;
  float sngGIncUpp = 0;
  float sngGIncInt = 0;
  int16_t intGSakukouType = 0;
  int16_t intGSakukou = 0;
  int16_t IsFixTd = 0;  // Boolean
  float sngFixTd = 0;
  int16_t IsTdLimit = 0;  // Boolean
  float sngTdLimit = 0;
  int16_t IsTate = 0;  // Boolean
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
  uint8_t bytEffPul = 0;
  uint8_t bytEffClamp = 0;
  uint8_t bytAngType = 0;
  float sngAngFri = 0;
  std::array<typTENINF, kTendonMax> usrTENDON{};
  int16_t intTendonNum = 0;
  uint8_t bytTensType = 0;
  std::array<typCOND, 2> usrCond{};
  uint8_t bytBindType = 0;
  uint8_t bytNType = 0;
  float sngSigmaca = 0;
  std::array<TypDetailItemInf, kTendonMax> usrTENDONDetail{};
  int16_t intPrType = 0;
  float sngAncNum = 0;
  int16_t intASakukouType = 0;
  int16_t intASakukou = 0;
  int16_t IsSuiheiKaku = 0;  // Boolean
  double SuiheiKakudo = 0;
};

// ------------------------------------------------------------ field lists
// Each lists the fields in file order (see anchor/calc/AncRecords.h).

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD5TENINF> && ...) {
  f(r.intCode...);
  f(r.intMeCode...);
  f(r.intStaNo...);
  f(r.sngStrsAdh...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD11TENINF> && ...) {
  f(r.intCode...);
  f(r.intMeCode...);
  f(r.intStaNo...);
  f(r.sngStrsAdh...);
  f(r.strAncName...);
  f(r.strStaName...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, TypOLD600SSLInf> && ...) {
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
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, TypOLD1202DetailItemInf> && ...) {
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
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD2ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.usrHor...);
  f(r.sngHInterval...);
  f(r.sngIncLow...);
  f(r.sngIncUpp...);
  f(r.sngIncInt...);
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
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD5ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.usrHor...);
  f(r.sngHInterval...);
  f(r.sngIncLow...);
  f(r.sngIncUpp...);
  f(r.sngIncInt...);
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
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD602ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.usrHor...);
  f(r.sngHInterval...);
  f(r.sngIncLow...);
  f(r.sngIncUpp...);
  f(r.sngIncInt...);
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
  f(r.usrTENDONSSL...);
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD703ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.usrHor...);
  f(r.sngHInterval...);
  f(r.sngIncLow...);
  f(r.sngIncUpp...);
  f(r.sngIncInt...);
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
  f(r.usrTENDONSSL...);
  f(r.intPrType...);
  f(r.sngAncNum...);
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD901ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.usrTENDONSSL...);
  f(r.intPrType...);
  f(r.sngAncNum...);
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intASakukouType...);
  f(r.intASakukou...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1002ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intASakukouType...);
  f(r.intASakukou...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1104ANCINF> && ...) {
  f(r.bytCallType...);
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
  f(r.sngARest...);
  f(r.bytAGradeType...);
  f(r.sngAGrade...);
  f(r.sngAHInterLow...);
  f(r.sngAHInterUpp...);
  f(r.sngAHInterInt...);
  f(r.intAPlateNumLow...);
  f(r.intAPlateNumUpp...);
  f(r.intAPlateNumInt...);
  f(r.sngAIncLow...);
  f(r.sngAIncUpp...);
  f(r.sngAIncInt...);
  f(r.intASakukouType...);
  f(r.intASakukou...);
  f(r.intAExeNo...);
  f(r.sngAExeLng...);
  f(r.bytALocateType...);
  f(r.bytASBlankType...);
  f(r.sngASValue...);
  f(r.bytAHBlankType...);
  f(r.sngAHValue...);
  f(r.sngAMinInt...);
  f(r.sngAMinLng...);
  f(r.sngARndUnit...);
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1202ANCINF> && ...) {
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
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1404ANCINF> && ...) {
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
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1601ANCINF> && ...) {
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
}

template <class F, class... R>
void VisitFields(F&& f, R&... r) requires(std::is_same_v<std::remove_const_t<R>, typOLD1703ANCINF> && ...) {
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
}
