// The tables of the unit-price and material file. Every table is 1-based:
// element 0 of each vector is unused, so Kind[i] is row i and the count
// equals size() - 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cost/TesselApi.h"

// Marks a price as not entered, which keeps it apart from a price of 0.
inline constexpr int32_t kPriceNotEntered = -9999999;
inline constexpr float kZaiNotEntered = -9.0e10f;

struct typPRICE_KIND {
  int16_t intMtCode = 0;
  std::string strKindName;
  std::string strLineName;
};

struct typPRICE_STDD {
  int16_t intMtCode = 0;
  int16_t intStddCode1 = 0;
  int16_t intStddCode2 = 0;
  std::string strStddName;
  std::string strStddText;
};

// intPartsNo is also the index into lngPrice: part 18 is priced in lngPrice[18].
struct typPRICE_PARTS {
  int16_t intMtCode = 0;
  int16_t intPartsNo = 0;
  std::string strPartsHead;
  std::string strPartsName;
  std::string strUnit;
};

struct typPRICE_TANKA {
  int16_t intMtCode = 0;
  int16_t intStddCode1 = 0;
  int16_t intStddCode2 = 0;
  std::array<int32_t, 51> lngPrice{};  // 1 To 50
};

struct typPRICE_OPTION {
  int16_t intMtCode = 0;
  uint8_t bytOptKind = 0;
  int16_t intOptNo = 0;
  std::string strOptName;
  std::string strOptText;
};

// bytCommon 1 marks a product's common row, stored with both standard codes 0; with 0 the codes
// name one standard.
struct typPRICE_ZAIINFO {
  uint8_t bytCommon = 0;
  int16_t intMtCode = 0;
  int16_t intStddCode1 = 0;
  int16_t intStddCode2 = 0;
  std::array<float, 21> sglValue{};  // 1 To 20
};

// The counts are kept by hand, so adding or erasing a row must change both vector and count. A
// default-made object has empty vectors: give each its element 0 before appending rows.
struct typPRICE_DATA {
  int32_t intKindCount = 0;
  std::vector<typPRICE_KIND> Kind;
  int32_t intStddCount = 0;
  std::vector<typPRICE_STDD> Stdd;
  int32_t intPartsCount = 0;
  std::vector<typPRICE_PARTS> Parts;
  int32_t intTankaCount = 0;
  std::vector<typPRICE_TANKA> Tanka;
  int32_t intOptionCount = 0;
  std::vector<typPRICE_OPTION> Option;
  int32_t intZaiInfoCount = 0;
  std::vector<typPRICE_ZAIINFO> ZaiInfo;
};
