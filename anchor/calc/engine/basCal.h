// The anchor design calculation: the working lists of a run (method rows,
// tendon rows, inclination angles, calculation rows), the design anchor
// force per angle, the tensile check and the lengths, the routine of each
// method family, the candidate search and the design of a whole case.
// Plain C++ and functions of their inputs: the case, the unit system, the
// design tables and the catalogue come in through a CalcContext, the rows
// go to the context's lists. Only the component's facade and the result
// logic keep the lists of the last run (basCal::g) and the current case.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/CalcCatalogue.h"
#include "anchor/calc/engine/CalcTables.h"

namespace basCal {

struct typCALFORCE {
  double dblBeta = 0;
  float sngPo = 0;
  float sngTd = 0;
  float sngPo0 = 0;
  bool operator==(const typCALFORCE&) const = default;
};

struct typCALLSA {
  int16_t intKind = 0;
  int32_t lngLen = 0;
  float sngLen = 0;
  int16_t intErr = 0;
  bool operator==(const typCALLSA&) const = default;
};

struct typCALLA {
  int16_t intKind = 0;
  int32_t lngLen = 0;
  float sngLa = 0;
  int16_t intErr = 0;
  float sngLaMax = 0;
  float sngLaRnd = 0;
  float sngLaDec = 0;
  bool operator==(const typCALLA&) const = default;
};

// One calculation row: one inclination angle with one selected tendon.
struct typCALREC {
  int16_t intStatus = 0;  // 0 normal, -1 nothing fits, 1 largest reached
  int16_t intChange = 0;
  int16_t intCheck = 0;
  typTENINF usrTen;
  int16_t intAngleIdx = 0;
  int16_t intMstBase = 0;
  int16_t intMstIdx = 0;
  int16_t intTenIdx = 0;
  int16_t intTdNum = 0;
  int16_t intCalType = 0;
  typCALFORCE usrForce;
  typCALLSA usrLsa;
  typCALLA usrLa;
  float sngLf = 0;
  int16_t intSpacingAdj = 0;
  int16_t intSavedTenIdx = 0;
  typCALLSA usrSavedLsa;
  typCALLA usrSavedLa;
  typCALLSA usrSeeeLsa;
  float sngLsaMin = 0;
  float sngSeeeParts = 0;
  uint8_t bytSslExtNum = 0;
  int32_t lngSslExt = 0;
  float sngSslAc = 0;
  float sngSslL = 0;
  float sngSslUnit = 0;
  float sngSslTotal = 0;
  float sngSslPuEst = 0;
  float sngSslPa = 0;
  float sngSslF = 0;
  float sngSslClose = 0;
  TypDetailItemInf usrDetail;
  int32_t lngRsiLp = 0;
  float sngRsiLp = 0;
  float sngKsbQ = 0;
  float sngKsbA = 0;
  float sngKsbR = 0;
  float sngKsbK = 0;
  float sngKsbKr = 0;
  float sngKsbTauW = 0;
  float sngKsbLa1mm = 0;
  float sngKsbLa1 = 0;
  float sngKsbLa2mm = 0;
  float sngKsbLa2 = 0;
  float sngKsbLa = 0;
  float sngKsbLaRnd = 0;
  float sngKsbTip0 = 0;
  float sngKsbTip = 0;
  float sngKsbLaTotal = 0;
  float sngTauFs = 0;
  bool operator==(const typCALREC&) const = default;
};

// to = from with its tendon entry then set to ten, the texts compared before
// they are written (a design's rows start from the same tendon rows design
// after design).
void AssignRow(typCALREC& to, const typCALREC& from, const typTENINF& ten);
inline void AssignRow(typCALREC& to, const typCALREC& from) { AssignRow(to, from, from.usrTen); }

// The candidates a row's search refused before any method routine was
// called (by the flag, the fittings or the first tensile check: none of
// these depends on more than the tendon and a force no greater than td),
// as they were read: tendon number, list index, steel type.
struct WalkStep {
  int16_t tdNum = 0, tenIdx = 0, sta = 0;
};
struct WalkMemo {
  bool valid = false;
  float td = 0;
  int16_t sta = 0;  // the steel type the search started from
  std::vector<WalkStep> steps;
};

// The four working lists of a run (zero-based; a list refuses its
// 32,732nd entry with an overflow error).
struct CalcLists {
  std::vector<typTMSTREC> usrCalMst;
  std::vector<typTENDONREC> usrCalTen;
  std::vector<float> sngCalAngle;
  std::vector<typCALREC> usrCalRow;
  // Scratch of a run: the start of each tendon's rows, the candidates the
  // last row of each tendon refused.
  std::vector<typCALREC> rowStarts;
  // The method-row epoch each start was made under (0: none kept).
  std::vector<uint64_t> startEpochs;
  // The design that wrote the lists last (a number no other design has).
  uint64_t lastDesign = 0;
  std::vector<WalkMemo> walks;
  // The catalogue stamp the method rows were copied under: a run on the
  // same unchanging catalogue keeps them instead of copying them again.
  uint64_t rowsFrom = 0;
  // Set anew whenever the method rows are dropped (0 when they are not from
  // a stamped catalogue): while it lasts, an index names the same method row.
  uint64_t mstEpoch = 0;
  // The tendon rows stay in place for the next design on the same stamped
  // catalogue: tenFrom names the catalogue row each was copied from (whose
  // address holds it while the stamp lasts). A design owns only the first
  // tenLive rows (TenOf sees no further) and ends with the list cut to
  // them; outside a design tenLive is kAllRows.
  std::vector<const typTENDONREC*> tenFrom;
  // The values a context works out of its case, with the bits of what they
  // were worked out from: the next context with the same takes them.
  struct ContextValues {
    bool held = false;
    uint32_t tus = 0, tys = 0;  // the coefficients as the tables give them
    bool prMinus = false;       // Pr from dblPrMinus (bits of the double), else sngGRest of the unit
    uint64_t pr = 0;
    uint32_t resFri = 0;        // the unit's skin friction
    double coefTus = 0, coefTys = 0, prRounded = 0;
    float resFriRounded = 0;
  } contextValues;
  // The force per metre of an angle, by the bits of all it is worked out
  // from, one per slot of a small table (see CalcDesignForceAt). Zero when
  // value-initialised: a table is made in one clearing, and an empty slot
  // matches no key (a key has kKept set).
  struct PoKey {
    std::array<uint64_t, 5> words;
    static constexpr uint64_t kKept = uint64_t{1} << 63;  // in words[4]
  };
  struct PoOfAngle {
    double beta;
    double nalpha;  // the factor CalcNAlpha leaves in the context, where it sets one
    bool nalphaSet;
    bool positive;  // n > 0: po0 and po are worked out
    float po0, po;
  };
  struct KeptPo {
    PoKey key;
    PoOfAngle v;
  };
  std::vector<KeptPo> keptPo;  // empty until a force is worked out
  uint64_t tenStamp = 0;
  size_t tenLive = kAllRows;
  static constexpr size_t kAllRows = static_cast<size_t>(-1);
};
inline constexpr size_t kListMax = 32731;

// What the design functions read and fill: the case, the unit system
// (0 gravity, 1 SI), the design tables and whether the automatic layout runs
// the design (a layout run takes its own drilling diameter and Td limit);
// the catalogue the candidates come from; the lists the run fills. The
// values every candidate needs are worked out once here.
class CalcContext {
 public:
  CalcContext(const typANCINF& anc, const morlak::CalcTables& tables, int16_t unit, bool autoCalc,
              CalcLists& lists, ICalcCatalogue* catalogue);

  const typANCINF& anc;
  const morlak::CalcTables& tables;
  const int16_t unit;  // index of the per-unit arrays: 0 or 1
  const bool autoCalc;
  CalcLists& lists;
  ICalcCatalogue* const catalogue;  // not owned; null when none is needed

  ICalcCatalogue& Catalogue() const {
    if (!catalogue) NoCatalogue();
    return *catalogue;
  }
  bool Gravity() const { return unit == 0; }
  // The allowable tensile coefficients of the case as the tables give them
  // (GetTensileCoef), and at their decimal value.
  float tusOfTables = 0, tysOfTables = 0;
  double coefTus = 0, coefTys = 0;
  // Of the case, read by every angle or row: Pr in force as its one-decimal
  // text reads (the design force), the skin friction of the unit system at
  // two decimals (a row's tau x fs at fs 1).
  double prRounded = 0;
  float resFriRounded = 0;
  // The Bishop or Janbu factor of the last angle worked out (the case's
  // dblnalpha after the run); nalphaSet when one was.
  double nalpha = 0;
  bool nalphaSet = false;
  // The starts in the lists are those of a case with the same tendon
  // entries and details, made or found alike by the design before, which
  // ran whole (the hidden calculation's record kept from design to design,
  // only its layout fields set anew): under the same method rows they hold
  // without comparing them again.
  bool startsKept = false;

 private:
  [[noreturn]] static void NoCatalogue();
  static void CoefficientValues(float tus, float tys, double& tusValue, double& tysValue);
};

// The lists of the last run and the catalogue of the component.
struct ModuleState : CalcLists {
  ICalcCatalogue* catalogue = nullptr;  // not owned
  // Called before a run that the user started (not in the automatic
  // layout): lets the owner of the catalogue re-read it when the databases
  // were changed (by the catalogue editors) since they were read.
  std::function<void()> beforeDialogRun;
};
extern ModuleState g;

void DataInit();
ICalcCatalogue& Catalogue();

// What a number text of the catalogue (the flags TD_FLG and MT_INTFLG, the
// drilling column MT_SAKUF) reads as.
double CatalogueNumberText(const std::string& flag);
// The catalogue holds one digit: that is read inline, without the text reader.
inline double CatalogueNumber(const std::string& flag) {
  if (flag.size() == 1 && flag[0] >= '0' && flag[0] <= '9') return flag[0] - '0';
  return CatalogueNumberText(flag);
}
inline bool FlagIsOne(const std::string& flag) { return CatalogueNumber(flag) == 1; }

// ---- working lists
// keepRows leaves the calculation rows for the caller to write over; the
// method rows stay when they came from a catalogue of the same nonzero stamp.
// A design (DesignCase) passes forDesign: the tendon rows of its last
// design then stay as well, to be taken again as it reads the same rows,
// until EndDesignLists.
void InitCalcLists(CalcLists& l, bool keepRows = false, uint64_t catalogueStamp = 0, bool forDesign = false);
void EndDesignLists(CalcLists& l);
int16_t MakeAngleList(CalcLists& l, float low, float upp, float step);
int16_t FindMaster(CalcContext& c, typCALREC& row);
int16_t ReadTendonCandidate(CalcContext& c, int16_t direction, typCALREC& row);
void SetCalType(typCALREC& row);
void AddCalRow(CalcLists& l, const typCALREC& row);
void AddCalRow(CalcLists& l, typCALREC&& row);

inline bool IsLsaMethod(int16_t t) { return !(t == 17 || t == 18 || t == 22); }
inline bool IsLsaMethodNoTaikatai(int16_t t) { return IsLsaMethod(t) && t != 3 && t != 8; }
inline bool IsLaMethod(int16_t t) { return !(t == 17 || t == 18); }
inline bool IsTaubMethod(int16_t t) { return !(t == 3 || t == 8 || t == 22); }
inline bool IsDsMethod(int16_t t) {
  return !(t == 4 || t == 23 || t == 17 || t == 18 || t == 3 || t == 8 || t == 22);
}

// The rows the lists name (an empty row for an index out of the list).
// Inline: every candidate and record reads them several times.
const typTENDONREC& NoTendonRow();
const typTMSTREC& NoMethodRow();
// Whether i indexes a list of n rows. A negative i converts to a size above
// any list's (a vector holds fewer than half the range of size_t), so one
// comparison answers both bounds.
inline bool IndexIn(int16_t i, size_t n) { return static_cast<size_t>(i) < n; }
template <class T>
const T* RowAt(const std::vector<T>& list, int16_t i) {
  return IndexIn(i, list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
inline const typTENDONREC& TenOf(const CalcLists& l, const typCALREC& row) {
  const int16_t i = row.intTenIdx;
  const auto u = static_cast<size_t>(i);
  return (IndexIn(i, l.usrCalTen.size()) && u < l.tenLive) ? l.usrCalTen[u] : NoTendonRow();
}
inline const typTMSTREC& MstOf(const CalcLists& l, const typCALREC& row) {
  const auto* r = RowAt(l.usrCalMst, row.intMstIdx);
  return r ? *r : NoMethodRow();
}
inline const typTMSTREC& MstBaseOf(const CalcLists& l, const typCALREC& row) {
  const auto* r = RowAt(l.usrCalMst, row.intMstBase);
  return r ? *r : NoMethodRow();
}
inline float AngleOf(const CalcLists& l, const typCALREC& row) {
  const auto* r = RowAt(l.sngCalAngle, row.intAngleIdx);
  return r ? *r : 0.0f;
}

// ---- design anchor force
int16_t CalcDesignForce(CalcContext& c, const typCALREC& row, typCALFORCE& force);
// The same for the angle at angleIdx of the angle list: all it reads of the row.
int16_t CalcDesignForceAt(CalcContext& c, int16_t angleIdx, typCALFORCE& force);
double CalcNAlpha(CalcContext& c, double beta, double alpha);
double CalcMAlphaBishop(const typANCINF& a);
double CalcMAlphaJanbu(const typANCINF& a);
// Pr of the case in force, formatted "0.0".
std::string FormatPrValue(const typANCINF& a, int16_t unit);
std::string GetStringAnteiCalcType(int16_t method);
std::string GetStringPrCalcType(int16_t type);

// ---- tensile check and tendon bond length
double GetTensileCoef(const morlak::CalcTables& t, const typANCINF& a, int16_t which);
float TusOf(const typTENDONREC& t, int16_t unit);
float TysOf(const typTENDONREC& t, int16_t unit);
// Td against coefficient x load in the precision of the values: Td, the
// coefficient and the load in kN are Singles, so the allowable force is the
// product of their decimal values as a Single. A Td equal to it passes: the
// Single Td 313.2 (313.2000122) against 0.60 x 522 = 313.2. Inline: most
// candidates of a search end here.
inline bool ExceedsAllowable(float td, double coef, int32_t load) {
  return td > static_cast<float>(coef * (load / 1000.0));
}
inline int16_t CheckTensile(const CalcContext& c, const typCALREC& row) {
  const auto& t = TenOf(c.lists, row);
  const float td = row.usrForce.sngTd;
  const size_t u = static_cast<size_t>(c.unit);
  if (ExceedsAllowable(td, c.coefTus, t.lngTdTenLd[u])) return 1;
  if (ExceedsAllowable(td, c.coefTys, t.lngTdSurLd[u])) return 1;
  return 0;
}
inline int16_t CheckTensileTus(const CalcContext& c, const typCALREC& row) {
  return ExceedsAllowable(row.usrForce.sngTd, c.coefTus,
                          TenOf(c.lists, row).lngTdTenLd[static_cast<size_t>(c.unit)])
             ? 1
             : 0;
}
typCALLSA CalcTendonBondLength(const CalcContext& c, const typCALREC& row);

// ---- anchor body length and the standard routines
// The drilling-diameter choice in force: the automatic layout's while it
// runs (autoCalc), else the wall case's or the slope case's.
int16_t GetSakukouType(const typANCINF& a, bool autoCalc);
int16_t GetSakukou(const typANCINF& a, bool autoCalc);
// The drilling diameter of the row's candidate in mm; false when the
// catalogue's is to be used and the method names no drilling column.
bool DrillDiameter(const CalcContext& c, const typCALREC& row, double& mm);
// The TD_SAKU column (0 to 4, or above) the row's method names for its
// steel type; negative when it names none.
int DrillColumn(const CalcLists& l, const typCALREC& row);
// The drilling diameter shown for a row (the result table, the records):
// the fixed one in force, else the catalogue column the method names, 0
// when it names none.
int16_t DrillDiameterShown(const CalcLists& l, const typANCINF& a, bool autoCalc,
                           const typCALREC& row);
// The same with the drilling in force (ancrules::DrillingInForce: its type
// and diameter), the row's steel-type entry of its method row and its
// tendon row at hand.
int16_t DrillDiameterShown(int16_t inForceType, int16_t inForceDiameter, const basDB_TMST::typTMSTSTA& sta,
                           const typTENDONREC& ten);
void CalcAnchorBodyLength(const CalcContext& c, typCALREC& row, float fs, typCALLA& la);
int16_t CalcAnchorLength(const CalcContext& c, typCALREC& row, int16_t mode);
float RoundLength(const typANCINF& a, float x);
float RoundUpTo(float x, float unit);
// tensilePassed: the row's candidate is known to pass the routine's
// tensile check (FirstTensileCheck's, made on the row as it is).
int16_t CalcStandard(CalcContext& c, typCALREC& row, bool tensilePassed = false);
int16_t CalcOPC(CalcContext& c, typCALREC& row);
int16_t CalcSEEE(CalcContext& c, typCALREC& row);

// ---- method families
struct SpacingPair {
  float sngMin = 0;
  float sngMax = 0;
};
int16_t CalcLoadDistributed(CalcContext& c, typCALREC& row, SpacingPair pair);
int16_t NextLoadDistCandidate(CalcContext& c, typCALREC& row);
int16_t CalcCompressionSSL(CalcContext& c, typCALREC& row);
int16_t CalcClosureSSL(CalcContext& c, typCALREC& row, int16_t variant);
float CalcClosureLenM(float fb, float td, float qu, float nu, float phi);
// The side-pressure coefficient K = nu / (1 - nu) of SSL-M to three decimals
// (0 when nu is 1), as its closure length takes it.
double SslMSideCoef(float nu);
float CalcClosureLenPSand(float fb, float td, float qu, float nu, float k0, float phi);
float CalcClosureLenPClay(float fb, float td, float qu, float nu, float k0, float phi, float c);
int16_t CalcKusabi(CalcContext& c, typCALREC& row);
float CalcKusabiTauW(int16_t kType, float testK, float tau);
// The closure, wedge and RSI formulas are in kN and N/mm2; a project in
// gravitational units (unit 0) holds tf and kgf/cm2.
float ForceInKiloNewton(int16_t unit, float f);
float StressInNewtonPerMm2(int16_t unit, float s);
int16_t CalcRSI(CalcContext& c, typCALREC& row);
float CalcRSITau(float tau, float rate);

// The routine of the row's method for its current candidate (0 fits);
// tensilePassed as for CalcStandard, where the routine is that one.
int16_t CalcByMethod(CalcContext& c, typCALREC& row, bool tensilePassed = false);
// The tensile check CalcByMethod begins with for the row, before it changes
// anything: 1 Tus and Tys (CheckTensile), 2 Tus only (CheckTensileTus), 0
// when the routine does something else first. A candidate that fails it is
// refused by CalcByMethod with 1 and the row as it was. Inline: the
// search asks it for every row.
inline int16_t FirstTensileCheck(const typCALREC& row) {
  const int code = row.usrTen.intCode, m = row.usrTen.intMeCode;
  if (code == 1 && (m == 6 || m == 9)) return 0;  // the lengths first
  if (code == 2 && m == 1) {
    const int st = row.usrTen.intStaNo;
    if (st == 2 || st == 3) return 1;  // CalcSEEE
  } else if (code == 1) {
    switch (m) {
      case 11:  // CalcOPC
      case 7:
      case 20: return 1;  // CalcCompressionSSL: the drilling diameter is only read before
      case 15:
      case 16:
      case 17:
      case 19: return 0;
      default: break;
    }
  }
  // CalcStandard.
  return row.intCalType == 5 || row.intCalType == 6 ? 2 : 1;
}

// ---- the candidate search and the design of a case
// Whether the row's current candidate may be tried.
bool IsCandidateUsable(const CalcContext& c, const typCALREC& row);
// Walks the current tendon selection forwards (direction 0) or backwards
// (1): 0 a candidate fits and the row holds its results, 1 the catalogue
// could not be read, 2 nothing fits.
int16_t SelectCandidate(CalcContext& c, int16_t direction, typCALREC& row);

// How a case is designed: as the result dialog and the automatic layout do
// (the fixed design force gives one angle; rows without a fitting tendon are
// marked), or as the report of the 3-D link does (the range as given, angles
// without a valid force left out, rows stored as they stand).
enum class DesignMode { Dialog, Report3D };

struct DesignOutcome {
  // The number of calculation rows, or -1 when the run could not be made
  // (no angle, a catalogue that does not open, a method missing from the
  // catalogue, a failed tendon search), kStoppedByOverflow when a length or
  // a list went beyond its range.
  int16_t result = 0;
  // 0, 2 when the design force of some angle was out of range, 1 when it
  // exceeded the Td limit of the automatic layout (a later angle wins).
  int16_t errorNumber = 0;
  // A catalogue read failed: some combinations were not tried.
  bool incomplete = false;
};
// The result of a run stopped by an overflow, the one run-time error the
// design raises.
inline constexpr int16_t kStoppedByOverflow = -2;

// Designs the context's case: every inclination angle with every selected
// tendon, the smallest fitting candidate of each. The lists are replaced;
// the case's Bishop or Janbu factor is left in the context.
DesignOutcome DesignCase(CalcContext& c, DesignMode mode);

}  // namespace basCal
