// The state the reaction-body component shares between its facade, windows
// and calculations: one copy for the process, as every instance of
// clsHanryoku sees the same values. DataInit gives the state of a freshly
// loaded component (tests reset it with it). The standard tables are
// basKikaku::Tables().
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/selvo/Selvo.h"
#include "reaction/design/GaisanHandOff.h"
#include "reaction/design/HanAuto.h"
#include "reaction/design/HanDesign.h"
#include "reaction/limitstate/CResSeinou.h"
#include "reaction/limitstate/SeinouCandidates.h"
#include "reaction/model/DataUragome.h"
#include "reaction/model/HanRecords.h"
#include "reaction/wale/core/WaleState.h"
#include "reaction/results/core/ResultState.h"
#include "reaction/report/PrnData.h"

namespace vandra {

// The windows the facade opens; the window layer installs them. Without a
// host no window opens and the records pass through as for a type without
// a window.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The settings window over the working records and the current
  // coefficients and backfill objects, centred on the owner rectangle
  // (twips); -1 when it was left with OK or a forward button, else 0.
  virtual int16_t ShowSettingWindow(int32_t ownerLeft, int32_t ownerTop, int32_t ownerHeight,
                                    int32_t ownerWidth) = 0;
  // The calculation-condition window of the working record's type (modal).
  virtual void ShowCalcWindow(int16_t typeHan) = 0;
  // The result window of one automatic case (modal).
  virtual void ShowAutoResult(int16_t typeHan) = 0;
  // The steel-wale window; true when the user left it with "OK" or "計算".
  virtual bool ShowSteelWale() = 0;
  // Unloads the hidden windows an automatic run loaded for the type.
  virtual void EndAutoRun(int16_t typeHan) = 0;
};

struct ComponentState {
  // Installs the limit-state check of frames into the design state.
  ComponentState();
  typHanInf HanInf;  // the working records
  typHan2Inf Han2Inf;
  std::string DataPath;     // ends with a path separator
  std::string MainEXEPath;  // ends with a path separator
  int16_t UnitFlag = 0;     // 1 SI, 0 gravitational
  std::array<std::string, hantype::kCount> HanTypeNames{};
  hancalc::IHanGaisan* CostObject = nullptr;  // not owned
  bool GoOtherFormFlag = false;  // bit 0 of ReturnFlag
  bool GoAutoCalcFlag = false;   // bit 1 of ReturnFlag
  bool PrintPageNoFlag = false;
  // The caller's data objects of the current call.
  std::shared_ptr<CDataSeinouKeisuu> SeinouKeisuu = std::make_shared<CDataSeinouKeisuu>();
  std::shared_ptr<CDataUragome> Uragome = std::make_shared<CDataUragome>();
  // The kept frame-drawing data: the starting values of each drawing
  // hand-off and the store of the last successful one.
  std::shared_ptr<selvo::SelvoData> FrameDrawingData = std::make_shared<selvo::SelvoData>();
  // The exchange record of the virtual-beam-width dialog.
  typHanInf KasouHanInf;
  std::string SelectTekkin;  // bars of an automatic case shown by the result windows
  // The design state: unit flag, automatic switch, box-out diameter, virtual
  // beam limit in use, the section objects in use (DanmenCommon,
  // TekkinRange, StirrupRange) and the bar design's results.
  hancalc::DesignState Design;
  // The current limit-state result: new for each calculation and each
  // automatic request; the limit-state screen and its reports read it.
  std::shared_ptr<CResSeinou> ResSeinou = std::make_shared<CResSeinou>();
  // The force-free values of the automatic limit-state searches' candidates,
  // kept for the next searches (keyed on every input they come from).
  basCalcSeinou::CandidateTable SeinouCandidates;
  hancalc::ZivovState Zivov;        // the ZIVOV results and HanAutoG
  hancalc::NijiSizeFiles NijiFiles;  // size files of the automatic product choice
  walecalc::WaleModuleState Wale;    // the steel-wale results
  // What the result screens chose and hand on (arrangement, cost record,
  // product size, ZIVOV plates, report copies).
  hanresults::ResultState Results;
  // The print values of the reports (filled before each report) and what
  // the report drivers keep while one runs.
  prndata::PrnValues Prn;
  prndata::ReportState PrnState;
};

extern ComponentState g;

// The windows the component's window library installed (none in a build
// without windows); kept apart from the state DataInit resets. Not owned.
void InstallWindows(WindowHost* host);
WindowHost* Windows();
void DataInit();

}  // namespace vandra
