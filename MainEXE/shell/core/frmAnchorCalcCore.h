// The anchor calculation window without widgets: the design conditions it
// edits, their check before a calculation, the write-back into the
// slope-anchor record and the copy of the handed-over anchor into the
// reaction-body record.
#pragma once

#include <cstdint>
#include <string>

#include "MainEXE/shell/handover/AncMRes.h"
#include "anchor/calc/AncRecords.h"
#include "reaction/model/HanRecords.h"

// The window's copy of what it edits.
struct AnchorCalcInput {
  float sngFixTd = 0;
  bool IsFixTd = false;
  float sngGHInterval = 0;
  bool IsTate = false;
  double tatekankaku = 0;
  int16_t intGPlateNum = 0;
  float sngGIncLow = 0, sngGIncUpp = 0, sngGIncInt = 0;
  float sngGrade = 0;
  bool SuiheiFlag = false;  // the project's horizontal-angle pair
  double SuiheiKakudo = 0;
  int16_t intGSakukouType = 0;  // 0 registered per tendon, 1 fixed
  int16_t intGSakukou = 0;
};

class frmAnchorCalcCore {
 public:
  static AnchorCalcInput FromRecord(const typANCINF& a, int16_t suiheiFlag, double suiheiKakudo);

  // Into the record and the project's horizontal-angle pair; fixedTd and tate
  // are the check boxes' states.
  static void SaveToAncInf(const AnchorCalcInput& in, typANCINF& a, int16_t& suiheiFlag, double& suiheiKakudo);

  // The first failing test's message; empty when the input is fine. lo and
  // hi are the inclination limits of the settings.
  static std::string CheckInput(const AnchorCalcInput& in, float lo, float hi);

  // The message for an inclination outside the limits; plain numbers for a
  // fixed Td, "0.0" otherwise.
  static std::string RangeMessage(bool start, float lo, float hi, bool plain);

  // The handed-over anchor into the reaction-body record.
  static void CopyHandOverToHan(const mdlMain::AncHandOver& h, typHanInf& han);
};
