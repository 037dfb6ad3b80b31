// Requests of the automatic reaction-body selection, one per family. The
// automatic layout fills the inputs of one slope range of one layout case;
// the component fills the outputs. Arrays are indexed 1 to 2 by beam
// direction (element 0 unused); object fields are shared references.
#pragma once

#include "reaction/VandraApi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "reaction/model/DataDanmen.h"

using HanDir2Sng = std::array<float, 3>;
using HanDir2Int = std::array<int16_t, 3>;


// The trailing fields that the four section families share, in their order:
// the bar design's outputs, the standard frame's objects used, and how the
// bar placement length is given (passed through) with its result.
#define VANDRA_HANAUTO_SECTION_OUTPUTS                 \
  std::string Bars;                                    \
  int16_t BarCnt = 0;                                  \
  std::string Stirrup; /* empty without stirrups */    \
  int16_t StirrupSpc = 0;                              \
  float BarKei = 0;                                    \
  float BarAs = 0;                                     \
  float StirrupKei = 0;                                \
  float StirrupAs = 0;                                 \
  std::shared_ptr<CDataDanmenCommon> DanmenCommon;     \
  std::shared_ptr<CDataTekkinRange> TekkinRange;       \
  std::shared_ptr<CDataStirrupRange> StirrupRange;     \
  int16_t Type_CalcHaitiLen = 0;                       \
  HanDir2Sng HaitiLenKeijyou{};

// Frames, types 0 and 1 (ExecCalcAN).
struct VANDRA_API typHanAutoN {
  int16_t b = 0;  // out, mm
  int16_t h = 0;  // out, mm
  HanDir2Sng l{};
  HanDir2Int ln{};
  HanDir2Sng la{};
  HanDir2Sng lb{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  float sngAncNukikei = 0;
  int16_t bolShiatuONOFF = 0;  // Boolean
  int16_t HanOK = 0;           // Boolean
  VANDRA_HANAUTO_SECTION_OUTPUTS
};

// Flat block and universal board, types 2 and 24 (ExecCalcAH).
struct VANDRA_API typHanAutoH {
  int16_t h = 0;
  int16_t u = 0;
  HanDir2Sng la{};
  HanDir2Sng lb{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  int16_t KasouHari = 0;
  int16_t intKasouHariType = 0;
  float sngAncNukikei = 0;
  int16_t bolShiatuONOFF = 0;
  int16_t HanOK = 0;
  float b = 0;
  VANDRA_HANAUTO_SECTION_OUTPUTS
};

// Cross block, type 3 (ExecCalcAJ).
struct VANDRA_API typHanAutoJ {
  int16_t b = 0;
  int16_t h = 0;
  HanDir2Sng la{};
  HanDir2Sng lb{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  float sngAncNukikei = 0;
  int16_t bolShiatuONOFF = 0;
  int16_t HanOK = 0;
  VANDRA_HANAUTO_SECTION_OUTPUTS
};

// Continuous plate, type 4 (ExecCalcAR).
struct VANDRA_API typHanAutoR {
  int16_t h = 0;
  int16_t u = 0;
  HanDir2Sng l{};
  HanDir2Int ln{};
  HanDir2Sng la{};
  HanDir2Sng lb{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  int16_t KasouHari = 0;
  int16_t intKasouHariType = 0;
  float sngAncNukikei = 0;
  int16_t bolShiatuONOFF = 0;
  int16_t HanOK = 0;
  float b = 0;
  VANDRA_HANAUTO_SECTION_OUTPUTS
};

// ZIVOV, type 5 (ExecCalcAG); lengths in m unless marked mm.
struct VANDRA_API typHanAutoG {
  float Haridashi = 0;
  HanDir2Sng l{};
  int16_t Condition = 0;
  std::array<int16_t, 3> Koteichi{};  // Booleans
  HanDir2Sng value{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  int16_t HanOK = 0;
  int16_t HanIndex = 0;
  std::string HanYobina;
  float HanHaba = 0;
  float HanTakasa = 0;
  std::string Bars;
  int16_t BarCnt = 0;
  std::string Stirrup;
  int16_t StirrupSpc = 0;
  float BasePlateHaba = 0;
  float BasePlateAtusa = 0;
  int16_t BaseSaku = 0;
  std::string RC;
  float RC_B = 0;
  float RC_t = 0;
  std::string BP;
  float BP_B = 0;
  float BP_t = 0;
  std::string KS;
  float KS_b = 0;  // mm
  float KS_t = 0;  // mm
  float d = 0;
  float BarKei = 0;  // mm
};

// Makers' products (ExecCalcA2): types 6 to 8, 11, 12, 14 to 23.
struct VANDRA_API typHanAuto2 {
  float Haridashi = 0;
  HanDir2Sng ancSpan{};
  HanDir2Sng l{};
  int16_t Condition = 0;
  std::array<int16_t, 3> Koteichi{};  // Booleans
  HanDir2Sng value{};
  float AnchorPow = 0;
  float AnchorPowHosei = 0;
  int16_t HanOK = 0;
  int16_t HanIndex = 0;
  std::string HanYobina;
  float HanTate = 0;
  float HanYoko = 0;
  HanDir2Sng HanSize{};
  float HanTan = 0;
  float HanArea = 0;
  float HanHeight = 0;
  float HanCon = 0;
  int16_t ConType = 0;
  int16_t intJoint = 0;
  float FrameW = 0;
  int16_t IsMinSize = 0;
  double minSize = 0;  // cm
  int16_t IsNoneHaichi = 0;
  int16_t IsSemiSquare45do = 0;
  int16_t IsSortPriorityTa = 0;
  // 0 chosen; 1 first dimension over Haridashi; 2 no fitting size carries
  // the force or the ground pressure is too high; 3 nothing fits the spacing.
  int16_t ErrIndex = 0;
  float Ta = 0;
};
