// The data and rules of the drilling-length window. The data lives as long
// as the component: the output facade fills it through the setters, the
// window shows and edits it, and the getters give the confirmed values after
// the window has gone (also when it was never shown).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cost/TesselApi.h"
#include "cost/anchor/CostRecords.h"

class TESSEL_API frmDigLCore {
 public:
  // The one instance of the component.
  static frmDigLCore& Data();

  bool ExistFreeL = false;

  void SetStepNum(int16_t n);
  int16_t StepNum() const { return stepNum_; }
  // Elements 1 to 11 of the lengths; 0 and 12 stay 0.
  void SetDigL(uint8_t step, const std::array<float, 13>& lengths, float thick);
  std::array<float, 13> GetDigL(uint8_t step) const;
  float GetFrameThick(uint8_t step) const;
  // The window writes back the edited lengths of a step.
  void PutDigL(uint8_t step, const std::array<float, 13>& lengths, float thick);

  void SetFixL(float v) { fixL_ = v; }
  float FixL() const { return fixL_; }
  void SetAncNo(int16_t v) { ancNo_ = v; }
  int16_t AncNo() const { return ancNo_; }
  void SetStrandType(int16_t v) { strandType_ = v; }
  int16_t StrandType() const { return strandType_; }
  void SetRSIInjectionType(int16_t v) { rsiType_ = v; }
  int16_t RSIInjectionType() const { return rsiType_; }
  void SetRSIRepeatPourNum(int16_t v) { rsiNum_ = v; }
  int16_t RSIRepeatPourNum() const { return rsiNum_; }
  void SetIsAshiba(bool v) { isAshiba_ = v; }
  bool IsAshiba() const { return isAshiba_; }
  void SetAshibaOneArea(double v) { ashibaArea_ = v; }
  double GetAshibaOneArea() const { return ashibaArea_; }
  int16_t GetSSLDoshitu() const { return sslDoshitu_; }
  void SetSSLDoshitu(int16_t v) { sslDoshitu_ = v; }
  void SetComm(const typCOND_COMM& c) { comm_ = c; }
  const typCOND_COMM& Comm() const { return comm_; }
  // Every field but intSekouDan.
  void SetCommStep(const typCOND_COMM_STEP& s);
  const typCOND_COMM_STEP& CommStep() const { return step_; }

  // Methods whose anchorage soil is asked (SSL-P300) and the RSI anchors.
  bool IsSslP300() const { return ancNo_ == 71 && strandType_ == 1; }
  bool IsRsi() const { return ancNo_ == 77 || ancNo_ == 78; }

 private:
  int16_t stepNum_ = 0;
  std::vector<typCOND_DIG> dig_{1};
  std::vector<float> thick_{0.0f};
  float fixL_ = 0;
  int16_t ancNo_ = 0;
  int16_t strandType_ = 0;
  int16_t rsiType_ = 0;
  int16_t rsiNum_ = 0;
  bool isAshiba_ = false;
  double ashibaArea_ = 0;
  int16_t sslDoshitu_ = 0;
  typCOND_COMM comm_{};
  typCOND_COMM_STEP step_{};
};

namespace diglrules {

inline constexpr const char* kSoilNames[10] = {"削孔なし", "粘性土", "砂質土", "崩積土", "礫質土",
                                               "砂礫",     "玉石",   "軟岩",   "中硬岩", "硬岩"};

// One grid row as the check sees it: whether its cells are locked and the
// text of its anchor length.
struct RowState {
  bool locked = false;
  std::string anchorLength;
};
// 0 a row without length, 2 a row shorter than the anchor body without a
// free length, 1 all rows fine; the first failing row decides.
int16_t CheckDigL(const std::vector<RowState>& rows, float fixL, bool existFreeL);
// The message of a failed check.
std::string CheckMessage(int16_t result);

// The heading over the design anchor force, which the window shows in the
// unit system of the estimate (bytSI 0 gravitational, else SI).
std::string TdHeading(uint8_t bytSI);

// A cell's text back to a length: a number of 0 or more, else not entered.
float CellLength(const std::string& text);
// The anchor length of a row: thickness and the ten soil lengths; empty or
// non-numeric cells count 0. Shown with one decimal.
std::string AnchorLengthText(const std::vector<std::string>& cells);

// The two scaffold-area boxes and the quantity, after the box `from` was
// typed into: the other box follows (per step = all / steps, all = per step
// x steps, "0.000"), the quantity is the per-step area times 10 m (list
// mode) or the horizontal spacing.
struct Ashiba {
  std::string perStep, all, quantity;
};
Ashiba CalcAshibaSuryou(int from, const std::string& perStep, const std::string& all, int16_t steps,
                        bool listMode, float horzSpace);

// The anchorage soil code after OK, given the list's choice (0 粘性土, 1
// 砂質土, 2 軟岩); prev for the methods that do not set it.
int16_t SslDoshituAfterOk(int16_t ancNo, int16_t strandType, int listIndex, int16_t prev);

}  // namespace diglrules
