// The records of one cost estimate that cross from the main program: the
// common conditions, one record per anchor step and the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct typCOND_COMM {
  uint8_t bytBroadKind = 0;  // 0 anchor work, 1 reaction bodies, 2 maintenance
  uint8_t bytSI = 1;
  uint8_t bytUnit = 0;
  int16_t intStepNumAnc = 0;
  int16_t intStepNumFrame = 0;
  int16_t intStepNo = 1;
  double Td = 0;
  int16_t LiftoffTeityakuType = 0;
  int16_t FixingTeityakuType = 0;
  int16_t IsLiftoffZairyou = 0;
  std::string LiftoffZairyoumei;
  int32_t LiftoffZairyouTanka = 0;
  int16_t Liftoffkusabi = 0;
  int16_t Liftoffnut = 0;
  int16_t Liftoffkusabinut = 0;
  int16_t AnchorHead = 0;
};

struct typCOND_COMM_STEP {
  uint8_t bytIsWork = 0;  // 1 worked
  float sglAncNum = 0;
  float sglHorzSpace = 0;
  float sglVertSpace = 0;
  std::array<float, 2> sglTd{};  // 0 tf, 1 kN
  int16_t intSekouDan = 0;
};

struct typCOND_DIG {
  std::array<float, 13> sglLength{};  // by soil class 0..12
};

struct typCOND_ANC {
  int16_t intNo = -1;
  int16_t intStdd1 = 0;
  int16_t intStdd2 = 0;
  int16_t intStrandNum = 0;
  uint8_t bytPullType = 0;
  int16_t intDigFAI = 0;
  float sglPlateThick = 0;
  float sglMansL = 0;
  float sglTeiL = 0;
  float sglRingL = 0;
  int16_t TeiLBindType = 0;
  float sglRestL = 0;
  float sglFreeL = 0;
  float sglFixL = 0;
  int16_t intFrameNo = 0;
  float sglFrameThick = 0;
  typCOND_DIG usrDigL;
  typCOND_COMM_STEP usrComm;
  uint8_t bytNtype = 0;
  uint8_t bytExtention = 0;
  float sglHeisoku = 0;
  float sglPlateL = 0;
  float sglSSLShiatu = 0;
  int16_t intAncTaiGeo = 0;
  float sglInjectionKei = 0;
  float sglRSITauR = 0;
  float sglRSIMansL = 0;
  int16_t TeityakuMethod = 0;
  float KUSABI_SentanLen = 0;
  float KUSABI_la = 0;
  double AshibaArea = 0;
};

// The reaction-body step record; the anchor work passes it on unread.
struct typCOND_FRAME {
  typCOND_COMM_STEP usrComm;
};

// Arrays are 1-based: element 0 is unused.
struct typESTY_RESULT {
  uint8_t bytEstyKind = 0;
  float sglFreeL = -9.0e10f;
  int32_t lngSumAnc = -9999999;
  std::vector<int32_t> lngSumAncStep;
  int32_t lngSumFrame = -9999999;
  std::vector<int32_t> lngSumFrameStep;
  int32_t lngSumFIn = -9999999;
  int32_t lngSumFHari = -9999999;
  float sglSuryoFrame = -9.0e10f;
  int32_t lngSumIjikanri = -9999999;
  std::vector<int32_t> lngSumIjikanriStep;
  float sglSumAncDay = -9.0e10f;
  std::vector<float> sglSumAncStepDay;
  float sglSumFrameDay = -9.0e10f;
  std::vector<float> sglSumFrameStepDay;
};
