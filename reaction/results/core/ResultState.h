// What the result screens leave in the component for the reports, the
// frame drawing and the cost hand-off: the chosen arrangement of each beam
// direction, the cost hand-off record, the chosen product size, the ZIVOV
// choice and the report copies of the limit-state result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "reaction/design/GaisanHandOff.h"
#include "reaction/limitstate/CResSeinou.h"

namespace hanresults {

// Text colours of the result grids (&HBBGGRR).
inline constexpr int32_t kBlack = 0x000000;
inline constexpr int32_t kRed = 0x0000FF;    // RGB(255, 0, 0)
inline constexpr int32_t kBlue = 0xFF0000;   // RGB(0, 0, 255)
inline constexpr int32_t kGreen = 0x008000;  // RGB(0, 128, 0)

// One row of the list table of a beam direction (the list report).
struct typPrnHariList {
  std::string Tekkin;
  double Num = 0, As = 0;
  std::string Tekkin1;
  double Num1 = 0, As1 = 0;
  std::string Tekkin2;
  double Num2 = 0, As2 = 0;
  double SigmaS = 0, SigmaS2 = 0, SigmaC = 0, TauC = 0, TauO = 0;
  std::string Stirrup, StirrupPitch;
  bool IsShear = false, IsOK = false;
};

// The chosen arrangement of one beam direction.
struct typPrnHari {
  std::string TekkinName;
  int16_t TekkinNum = 0;
  float TekkinAs = 0, TekkinMenseki = 0, TekkinShuuchou = 0;
  std::string TekkinName2;
  int16_t TekkinNum2 = 0;
  float TekkinAs2 = 0, TekkinMenseki2 = 0, TekkinShuuchou2 = 0;
  float SigmaS = 0, SigmaS2 = 0, SigmaC = 0, TauC = 0, TauO = 0;
  std::string StirrupName;
  int16_t StirrupNum = 0;
  float StirrupMenseki = 0;
  int16_t StirrupPitch = 0;
  float ShearSc = 0, ShearSs = 0, StirrupAwReq = 0;
  std::array<float, 5> Keisuu{};
  float Keisuu6 = 0, TekkinKei = 0, TeichakuNaga = 0;
  bool IsOK = false;            // the row's overall verdict
  bool IsStirrupShear = false;  // its shear is carried by stirrups
  bool PlateSelect = false;     // the pressure-plate selection document is wanted
  std::array<typPrnHariList, 13> List{};  // rows 1 to 12
};

// The product size chosen on the precast-product screen.
struct NijiReportValues {
  std::string Series, SizeName;
  double Ta = 0, A = 0, AfterTa = 0, Col4 = 0, Col1 = 0, Col2 = 0;
  bool PlateSelect = false;
};

// What the ZIVOV result screen keeps for its report beside the beam-1
// entry: the seventeen values (1 qt, 2 q20, 3 the required bar area, 4
// Mmaxsp, 5 Smaxsp, 6 σs1, 7 τs1, 8 n, 9 u, 10 m, 11 t, 12 i, 13 k, 14 j,
// 15 RC_L, 16 Asp, 17 wt) and the names of the three plates.
struct ZivovReportValues {
  std::array<double, 18> Value{};  // 1..17
  std::string RCPlateName, BasePlateName, SillPlateName;
};

// The plates chosen on the ZIVOV condition window.
struct ZivovSelection {
  std::string RCName;
  float RC_B = 0, RC_t = 0;
  std::string BPName;
  float BP_B = 0, BP_t = 0;
  std::string TypeText;
};

struct ResultState {
  std::array<typPrnHari, 2> PrnHariData{};
  hancalc::GaisanHandOff HanGaisan{};
  NijiReportValues Niji{};
  ZivovSelection Zivov{};
  ZivovReportValues ZivovReport{};
  std::shared_ptr<CResSeinouItem> ReportSeinouItem = std::make_shared<CResSeinouItem>();
  std::shared_ptr<CResSeinouList> ReportSeinouList = std::make_shared<CResSeinouList>();
};

}  // namespace hanresults
