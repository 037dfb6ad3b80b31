// The print values of the reaction-body reports: one record filled in one
// pass from the current records, the result screens' per-beam report data,
// the chosen precast size, the limit-state results, the bar table and the
// virtual beam width, just before a report (or the frame-drawing hand-off).
// Every report reads its numbers and texts from here; of the records it reads
// only a few selectors (Type_Han, WakuCalcType, Type_KTB, PlateType).
//
// Conventions: numbers are Doubles (Singles widened exactly) in the unit of
// their source, nothing is converted; switches hold the source code plus
// one; per-beam arrays run 0..2 (1 the vertical beam "縦", 2 the horizontal
// beam "横", 0 as each value says); candidate tables are [row 1..12][0..2].
// Texts are copies, objects shared references to the live result objects.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "reaction/limitstate/CResSeinou.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/model/HanRecords.h"
#include "reaction/results/core/ResultState.h"

namespace prndata {

// A bar diameter inside a formula keeps the digits of the bar table (9.53,
// 12.7): rounded to a whole millimetre the page's numbers no longer give the
// kc, ld or w beside them.
inline constexpr const char* kFormulaPhai = "#0.0#";

// The moment correction is limited only when ΔM' passes ΔM''; equal values
// are within the limit.
inline const char* CorrectionSign(double dashed, double limit) { return dashed <= limit ? "≦" : "＞"; }

using Beam3 = std::array<double, 3>;
template <typename T>
using List12 = std::array<std::array<T, 3>, 13>;  // [row 1..12][j 0..2]

using hanresults::ZivovReportValues;

struct PrnValues {
  // ---- identification and switches
  std::string PrnChikumei, PrnSokusenmei, PrnBikou;
  int16_t PrnHanType = 0;  // Type_Han + 1
  std::string PrnWakuzai;
  std::string PrnHanTitle;
  bool PrnIsSiji = false;
  int16_t PrnHosei = 0, PrnKouzou = 0, PrnHaikin = 0, PrnBuntan = 0, PrnDanmen = 0;
  int16_t PrnSendanOuryoku = 0, PrnTypeLh = 0, PrnTypeLw = 0, PrnTypeW = 0, PrnKajuuBuntan = 0;
  int16_t PrnMmaxHosei = 0, PrnMmaxHoseiLimit = 0;  // copied without the plus one

  // ---- design anchor force
  double PrnTd = 0, PrnTdDash = 0, PrnHoseiH = 0, PrnHoseiV = 0;

  // ---- frame shape [b 1..2][k 1..5] and the second frame set
  std::array<std::array<double, 6>, 3> PrnWakuKeijou{};
  double PrnL1 = 0, PrnL2 = 0, PrnL1a = 0, PrnL1b = 0, PrnL2a = 0, PrnL2b = 0;
  double PrnNodeCount = 0;

  // ---- sections (index 0 the load-sharing section)
  Beam3 PrnB{}, PrnH{}, PrnD{}, PrnDdash{}, PrnI{}, PrnBeta{};
  double PrnBSel = 0, PrnHSel = 0;

  // ---- elastic foundation
  double PrnJiban = 0, PrnHariDan = 0, PrnInvBeta = 0;

  // ---- loads
  double PrnLh = 0, PrnLw = 0;
  Beam3 PrnW{}, PrnP{};
  double PrnDv = 0, PrnDh = 0;

  // ---- section forces
  Beam3 PrnMmax{}, PrnSmax{};
  double PrnMmaxX = 0;
  Beam3 PrnSmaxX{}, PrnMmaxC{}, PrnMmaxA{}, PrnSmaxC{}, PrnSmaxA{};
  Beam3 PrnMmaxHoseiMae{}, PrnMmaxHoseichi{}, PrnMmaxHoseichiHari{}, PrnMmaxHoseichi10{};

  // ---- allowable values and required steel
  double PrnSigmaCk = 0, PrnSigmaCa = 0, PrnTauCa = 0, PrnTaupa = 0, PrnTauOa = 0, PrnSigmaSa = 0;
  Beam3 PrnAsbar{}, PrnAsdashbar{};

  // ---- ground bearing
  double PrnSiji = 0, PrnQ = 0, PrnSekimen = 0;

  // ---- chosen arrangement of each beam (the result screen's report data)
  std::array<std::string, 3> PrnBarName{}, PrnBarName2{}, PrnCompBarName{}, PrnStirrupName{};
  Beam3 PrnBarCount{}, PrnAs{}, PrnBarCount2{}, PrnAs2{}, PrnCompBarCount{}, PrnAsdash{};
  Beam3 PrnAst{}, PrnAsc{}, PrnRatioP{}, PrnRatioP2{}, PrnRatioPdash{}, PrnK{}, PrnJ{}, PrnM{}, PrnX{};
  Beam3 PrnSc{}, PrnSv{}, PrnAsbarReq{}, PrnAsReq{}, PrnStirrupFound{};
  std::array<int16_t, 3> PrnStressOK{}, PrnShearNote{};
  Beam3 PrnStirrupArea{};
  Beam3 PrnSigmaS{}, PrnSigmaSdash{}, PrnSigmaC{}, PrnTauC{}, PrnTauO{}, PrnU{};
  Beam3 PrnStirrupPitch{}, PrnLapPhi{}, PrnLapLd{};

  // ---- candidate tables of the list pages
  List12<std::string> PrnListBarName1{}, PrnListBarNameD{}, PrnListBarName2{}, PrnListStirrupName{};
  List12<double> PrnListBarCount1{}, PrnListAs1{}, PrnListBarCountD{}, PrnListAsD{}, PrnListBarCount2{},
      PrnListAs2{}, PrnListSigmaSdash{}, PrnListSigmaS{}, PrnListSigmaC{}, PrnListTauC{}, PrnListTauO{},
      PrnListStirrupPitch{};
  List12<int16_t> PrnListShearNote{}, PrnListOK{};

  // ---- bearing stress under the anchor head
  double PrnSA = 0, PrnSAA = 0;
  int16_t PrnMenseki = 0;
  double PrnShiatsuU = 0, PrnShiatsuD = 0, PrnSb = 0, PrnSba = 0, PrnSba1 = 0, PrnSba2 = 0;

  // ---- anchor plate
  bool PrnPIsCalc = false;
  int16_t PrnPPlate = 0;
  double PrnPHaba = 0, PrnPNut = 0, PrnPAna = 0, PrnPp = 0, PrnPM = 0, PrnPAtsusa = 0, PrnPtd = 0;
  double PrnPlateSigmaSa = 0, PrnPlateTauSa = 0, PrnPSs = 0;
  double PrnKTBAs = 0, PrnKTBTau = 0, PrnKTBM = 0, PrnKTBZ = 0, PrnKTBSigma = 0;
  float PrnPSayou = 0, PrnPPoason = 0, PrnPAncplateAna = 0, PrnPPs = 0, PrnPMaxMr = 0, PrnPMaxMt = 0,
        PrnPMaxMrR = 0, PrnPMaxMtR = 0, PrnPNeedh = 0;

  // ---- punching shear, virtual beam width, variant kinds
  double PrnOup = 0, PrnOTp = 0, PrnKasouB = 0;
  int16_t PrnHarihaba = 0, PrnSendan = 0, PrnTypeMmax = 0, PrnTypeSmax = 0;

  // ---- subgrade reaction
  double PrnJAv = 0, PrnJBv = 0, PrnJEo = 0, PrnJAlfa = 0;

  // ---- ZIVOV
  double PrnZivov0 = 0, PrnZivov1 = 0, PrnZivovMmax = 0, PrnZivovSmax = 0, PrnZivovSigmaS = 0, PrnZivovTauS = 0;
  double PrnZivovN = 0, PrnZivovU = 0, PrnZivovM = 0, PrnZivovT = 0, PrnZivovI = 0, PrnZivovK = 0, PrnZivovJ = 0;
  double PrnZivovRCL = 0, PrnZivovAsp = 0, PrnZivovWt = 0;
  double PrnGSigmaSa = 0, PrnGTauSa = 0, PrnGTL = 0, PrnGTLX = 0;
  std::string PrnRCPlateName, PrnBasePlateName, PrnSillPlateName;
  int16_t PrnZivovDType = 0;
  double PrnZivovC = 0;
  int16_t PrnBarD16 = 0;

  // ---- precast product chosen on the product screen
  double PrnNiji1 = 0, PrnNiji2 = 0, PrnNiji3 = 0, PrnNiji5 = 0;
  std::array<double, 2> PrnNijiSize{};
  std::string PrnNijiType, PrnNijiKikaku;

  // ---- limit-state check (shared objects of the last calculation)
  std::shared_ptr<CDataSeinouKeisuu> PrnSeinouKeisuu;
  std::shared_ptr<CResWakuInf> PrnResWakuInf;
  std::shared_ptr<CResSeinouItem> PrnResSeinouItem;
  std::shared_ptr<CResSeinouList> PrnResSeinouList;
  float PrnMdashMoment = 0, PrnVdashSendan = 0, PrnMdashMageHibi = 0, PrnVdashSendanHibi = 0;
  float PrnMdMoment = 0, PrnVdSendan = 0, PrnMdMageHibi = 0, PrnVdSendanHibi = 0;
};

// What the report drivers keep while a report runs and the chapters read:
// the run settings and the report state of the type reports.
struct ReportState {
  std::string FormFolder;   // DataPath & "form\"
  int16_t Unit = 2;         // 1 gravitational, 2 SI
  int16_t Kind = 1;         // 1 calculation report, 2 list
  int16_t Chapter = 0;      // the number of the current chapter
  std::string BodyName;     // the body name of the chapter headings
  std::string PlateWord;    // the second name of "枠1" on the elastic load pages
  int16_t StirrupFlag = 0;  // 1: the stress-check table shows the stirrup row
  // Set by the result screens for a report of an automatically designed
  // case the user confirmed: no bearing-stress chapter.
  bool AutoCalc = false;
  // Whether the system has the fonts of the script-l symbol: probed at the
  // first printer report after DataInit (which clears FontsProbed), then
  // kept for the following reports.
  bool FontsProbed = false;
  bool MtExtraFont = false;  // "MT Extra"
  bool TimesFont = false;    // "Times New Roman"
};

// Everything the load reads. The pointers must be set; the shared objects
// may be empty (their values are then left as they were).
struct PrintSources {
  const typHanInf* han = nullptr;
  const typHan2Inf* han2 = nullptr;
  // The result screens' report data: [0] beam direction 1, [1] direction 2.
  const std::array<hanresults::typPrnHari, 2>* beams = nullptr;
  const hanresults::NijiReportValues* niji = nullptr;
  const ZivovReportValues* zivov = nullptr;
  std::shared_ptr<CDataSeinouKeisuu> seinouKeisuu;
  std::shared_ptr<CResSeinou> resSeinou;
  std::shared_ptr<CResSeinouItem> resSeinouItem;
  std::shared_ptr<CResSeinouList> resSeinouList;
  double barD16Phai = 0;   // diameter of the third row of the bar table, mm
  float kasouB = 0;        // virtual beam width of the last calculation
  float invBeta = 0;       // 1/β of the beam-1 design
};

// Overwrites the print values from the sources, in the order of the load.
void LoadPrintData(const PrintSources& src, PrnValues& p);

// The stirrup spacing of a candidate row's text: the number before its
// first "(", 0 for "配置不可" (blanks around it allowed) and the empty text.
double CandidateSpacing(const std::string& text);

// Round to the nearest whole number, halves to the even one.
int16_t RoundHalfEven(double v);

}  // namespace prndata
