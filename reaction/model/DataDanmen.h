// Data classes of the reaction-body sections and their reinforcement ranges.
// They share one protocol: InitData resets to the initial values (and runs
// at creation), Copy takes over another object's values deeply while keeping
// this object's own children, CheckModify is true when two objects differ
// (exact comparison), CheckItemData is true when the design has what it needs.
// Scalar properties are public members: their setters store what they get.
// Child objects are shared references: handing one out or assigning one
// shares it with the caller.
#pragma once

#include "reaction/VandraApi.h"

#include <cstdint>
#include <memory>

#include "platform/vb/vb.h"

// The not-entered Long of the reaction-body data classes.
inline constexpr int32_t kNotEnteredLngHan = INT32_MIN;

// Main-bar search range of one section; indexes count from 1 in the table of
// nominal bar sizes.
class VANDRA_API CDataTekkinRange {
 public:
  CDataTekkinRange() { InitData(); }
  void InitData();
  void Copy(const CDataTekkinRange& vData);
  bool CheckModify(const CDataTekkinRange& vData) const;
  bool CheckItemData() const;

  int16_t IndexMin;
  int16_t IndexMax;
  int16_t MaxNum;  // not entered: no limit
};

// Stirrups of one section.
class VANDRA_API CDataStirrupRange {
 public:
  CDataStirrupRange() { InitData(); }
  void InitData();
  void Copy(const CDataStirrupRange& vData);
  bool CheckModify(const CDataStirrupRange& vData) const;
  bool CheckItemData() const;

  int16_t IsSelect;  // Boolean
  int16_t IndexTekkin;
  int16_t num;
  int16_t MinLen;  // mm
  int16_t MaxLen;  // mm
};

// Values common to the sections of one frame, mm.
class VANDRA_API CDataDanmenCommon {
 public:
  CDataDanmenCommon() { InitData(); }
  void InitData();
  void Copy(const CDataDanmenCommon& vData);
  bool CheckModify(const CDataDanmenCommon& vData) const;
  bool CheckItemData() const;

  float StirrupMarume;
  float SuiheiAki;
  float MinKaburi;
};

// One beam section, mm.
class VANDRA_API CDataDanmen {
 public:
  CDataDanmen() { InitData(); }
  void InitData();
  void Copy(const CDataDanmen& vData);
  bool CheckModify(const CDataDanmen& vData) const;
  // HaitiLenType: 0 placement length entered, 1 computed from the cover,
  // other values (-1 by default) neither is required.
  bool CheckItemData(int16_t HaitiLenType = -1) const;

  int16_t IsSelect;  // Boolean
  int32_t h;
  int32_t b;
  int32_t d;
  float HaitiLen;
  float ShinKaburi;
  std::shared_ptr<CDataTekkinRange> TekkinRange;
  std::shared_ptr<CDataStirrupRange> StirrupRange;
  int16_t CheckValueType;  // 1: width and placement length are compulsory
};
