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

// Sizes of a reaction body: the main frame, plate or product, or its child
// beams. Lengths in m; -9.0E10 (Integers -1) not set.
struct typFRAME_SIZE {
  int16_t intSpanNum = 0;
  float sglSpanL1 = 0;    // span along the slope, or first plan size
  float sglSpanL2 = 0;    // span across the slope, or second plan size
  float sglTopHari1 = 0;  // top overhangs (cross block: arms 1 and 2)
  float sglTopHari2 = 0;
  float sglBtmHari1 = 0;  // bottom overhangs (cross block: arms 3 and 4)
  float sglBtmHari2 = 0;
  float sglWidth = 0;
  float sglHeight = 0;
  float sglTanbuAtu = 0;
  float sglVert = 0;
  float sglHorz = 0;
  float sglBP_t = 0;
  int16_t intZIVOVTekkin = 0;
};

// One reaction-body step of the cost estimate: the product and its grades,
// its sizes and count, one line the user adds, the product-specific inputs
// and the backfill. Booleans hold -1 for true and 0 for false.
struct typCOND_FRAME {
  int16_t intNo = -1;  // product 1 to 25; -1 none (the step is skipped)
  int16_t intStdd1 = 0;
  int16_t intStdd2 = 0;
  float sglRowNum = 0;
  float sglColNum = 0;
  typFRAME_SIZE usrMainSize;
  typFRAME_SIZE usrChildSize;
  float sglChildSetWidth = 0;
  typCOND_COMM_STEP usrComm;
  std::string strNameIn;  // the user line; empty for none
  std::string strKikakuIn;
  std::string strTaniIn;
  float sglSuryoIn = 0;
  int32_t lngTankaIn = 0;
  float sglDayIn = 0;  // daily output
  int32_t lngKingakuIn = 0;
  std::string strBikouIn;
  float sngKoalaUnpan = 0;
  float sngKoalaKoubai = 0;
  int16_t intKoalaDoshitu = 0;
  float sngKoalaKimenMenseki = 0;
  float sngPlateW = 0;
  int16_t intJointEsty = 0;
  float sngSheetMenseki = 0;
  int16_t IsAPLSheetEsty = 0;
  int16_t IsUragome = 0;
  int16_t UragomeRitu = 0;       // % of the bodies with backfill
  int16_t MortarH = 0;           // cm
  std::array<int32_t, 6> UragomeSize{};   // 1 To 5, cm; -2147483648 not entered
  std::array<int32_t, 6> UragomeTanka{};  // 1 To 5, yen; -2147483648 not entered
  int16_t UragomeTankaType = 0;  // 0 from the files, else the user rows
  int16_t MortarHIndex = 0;
  std::array<float, 6> UragomeDayConstruct{};  // 1 To 5, daily outputs
  double ZIVOV_c = 0;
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
