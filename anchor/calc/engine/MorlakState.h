// The state the anchor component shares between its facade, its calculation
// and its result logic: one copy for the process, as every instance of the
// facade sees the same values. DataInit gives the state of a freshly loaded
// component (tests reset it with it).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/CalcTables.h"

namespace selvo {
class SelvoData;
}

namespace morlak {

// From the tables of basAncIni (the loaded settings files).
CalcTables TablesFromAncIni();

// The sources a result record's texts were made from: the catalogue row its
// tendon row was copied from (under its catalogue's stamp), its method rows
// (under their epoch) and steel type, its tension type and effects, and
// whether it has no tendon. Blank: not made from known sources.
struct RecordTextsFrom {
  const void* tendon = nullptr;
  uint64_t tenStamp = 0, mstEpoch = 0;
  int16_t mst = 0, base = 0, sta = 0;
  uint8_t tensType = 0, clamp = 0, pul = 0;
  bool none = false;
  bool operator==(const RecordTextsFrom&) const = default;
};

// What the case check reads besides the case: the unit and the
// retaining-wall inclination limit.
struct CheckFrame {
  int16_t unit = 0;
  float limLow = 0, limUpp = 0;
};

struct ComponentState {
  std::string DataPath;
  std::string MainEXEPath;
  std::string DatabaseFolder;
  typANCINF usrAnc;  // the working record
  // The hidden calculation's caller (NewCaseCaller) whose last case usrAnc
  // is a whole copy of; 0 when none is known (see HiddenCalc).
  uint64_t caseCaller = 0;
  // The design (CalcLists::lastDesign) of the hidden calculation's last
  // case when it ran whole; 0 when it did not, or none is known.
  uint64_t caseDesign = 0;
  // The frame that caller's last case passed the check under.
  CheckFrame caseCallerFrame;
  int16_t SelectType = 0;
  int16_t SelectAncNumType = 0;
  int16_t TeityakuMethod = 0, LiftoffHead = 0, FixHead = 0;
  int16_t pintUnit = 1;
  int16_t pintDlgMode = 0;
  int16_t pintMenuMethod = 0;
  bool pblnAutoCalc = false;
  std::array<double, 101> dblStageFreeLen{};
  int16_t pintStageNum = 0;
  float sngVekFreeLen = 0;
  CalcTables tables;

  // Results of the last fill of the result table.
  std::vector<TypKekka> usrKekka;   // 0 .. n-1
  // What each record's texts were made from (written with them).
  std::vector<RecordTextsFrom> usrKekkaTextsFrom;
  std::vector<typ_Anc> usrJoy;      // 1 .. n (element 0 unused)
  typ_Anc usrSuuryou;               // quantities of the chosen / handed-over anchor
  int16_t ResErrorNumber = 0;
  int16_t PosCheckNo = 0;
  int16_t PosSortKey = 0;
  uint8_t Closed1 = 0;
  uint8_t frmAnchorClose_Flag = 0;
  uint8_t OppCalClose_Flag = 0;
  int16_t AncPlateType = 0;
  // The main program's frame-drawing data, given to ExecCalc: a confirmed
  // hand-over sets the chosen anchor's texts in it.
  std::shared_ptr<selvo::SelvoData> SelvoData;
  bool IsIjikanri = false;
  bool DodomeSuihei = false;
  bool DDEswitch = false;
  std::string DDEreturnText;
  int16_t intMtExtra = 0, intTimes = 0;
  bool PrintPageNo = false;
  std::vector<float> keptFreeLength;
  bool keptFreeLengthExists = false;
  bool HasChangedAnchorSelection = false;
  int32_t OwnerWindowHandle = 0;
  // The last run could not try every selected tendon (a catalogue read
  // failed); the result list is incomplete.
  bool CalcIncomplete = false;
};

extern ComponentState g;
void DataInit();

// to = from, field by field as the implicit assignment, each text copied
// only when it differs: a design run after another finds most of its case's
// texts (those of its 33 tendon entries too) as they were, mostly empty.
void AssignCase(typANCINF& to, const typANCINF& from);

// The fields a layout run changes from one combination to the next, as
// assigned: extension type, grade, spacing, rows, inclination, vertical
// spacing and the Bishop or Janbu factor.
void AssignLayoutFields(typANCINF& to, const typANCINF& from);

// The free lengths typed in the result table, kept by the main program over
// a recalculation: kept by row position, restored into the rows there are
// values for (rows beyond the kept values keep theirs).
void KeepFreeLength();
void RestoreFreeLength();
void ClearFreeLength();

}  // namespace morlak
