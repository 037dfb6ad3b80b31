// The anchor design calculation: the working lists of a run (method rows,
// tendon rows, inclination angles, calculation rows), the design anchor
// force per angle, the tensile check and the lengths, and the routine of
// each method family. Plain C++; the case, the unit index and the design
// tables come from morlak::g, the catalogue rows from basCal::g.catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "anchor/calc/AncRecords.h"
#include "anchor/calc/engine/CalcCatalogue.h"

namespace basCal {

struct typCALFORCE {
  double dblBeta = 0;
  float sngPo = 0;
  float sngTd = 0;
  float sngPo0 = 0;
};

struct typCALLSA {
  int16_t intKind = 0;
  int32_t lngLen = 0;
  float sngLen = 0;
  int16_t intErr = 0;
};

struct typCALLA {
  int16_t intKind = 0;
  int32_t lngLen = 0;
  float sngLa = 0;
  int16_t intErr = 0;
  float sngLaMax = 0;
  float sngLaRnd = 0;
  float sngLaDec = 0;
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
};

// The four lists of the component (zero-based; a list refuses its
// 32,732nd entry with an overflow error).
struct ModuleState {
  std::vector<typTMSTREC> usrCalMst;
  std::vector<typTENDONREC> usrCalTen;
  std::vector<float> sngCalAngle;
  std::vector<typCALREC> usrCalRow;
  ICalcCatalogue* catalogue = nullptr;  // not owned
  // Called before a run that the user started (not in the automatic
  // layout): lets the owner of the catalogue re-read it when the databases
  // were changed (by the catalogue editors) since they were read.
  std::function<void()> beforeDialogRun;
};
extern ModuleState g;
inline constexpr size_t kListMax = 32731;

void DataInit();
ICalcCatalogue& Catalogue();

// ---- working lists
void InitCalcLists();
int16_t MakeAngleList(float low, float upp, float step);
int16_t FindMaster(typCALREC& row);
int16_t ReadTendonCandidate(int16_t direction, typCALREC& row);
void SetCalType(typCALREC& row);
void AddCalRow(const typCALREC& row);

bool IsLsaMethod(int16_t calType);
bool IsLsaMethodNoTaikatai(int16_t calType);
bool IsLaMethod(int16_t calType);
bool IsTaubMethod(int16_t calType);
bool IsDsMethod(int16_t calType);

// The rows the lists name (valid indexes only).
const typTENDONREC& TenOf(const typCALREC& row);
const typTMSTREC& MstOf(const typCALREC& row);
const typTMSTREC& MstBaseOf(const typCALREC& row);

// ---- design anchor force
int16_t CalcDesignForce(const typCALREC& row, typCALFORCE& force);
double CalcNAlpha(double beta, double alpha);
double CalcMAlphaBishop();
double CalcMAlphaJanbu();
std::string FormatPrValue(int16_t prType);
std::string GetStringAnteiCalcType(int16_t method);
std::string GetStringPrCalcType(int16_t type);

// ---- tensile check and tendon bond length
double GetTensileCoef(const typANCINF& a, int16_t which);
float TusOf(const typTENDONREC& t);
float TysOf(const typTENDONREC& t);
int16_t CheckTensile(const typCALREC& row);
int16_t CheckTensileTus(const typCALREC& row);
typCALLSA CalcTendonBondLength(const typCALREC& row);

// ---- anchor body length and the standard routines
int16_t GetSakukouType();
int16_t GetSakukou();
// The drilling diameter of the row's candidate in mm; false when the
// catalogue's is to be used and the method names no drilling column.
bool DrillDiameter(const typCALREC& row, double& mm);
void CalcAnchorBodyLength(typCALREC& row, float fs, typCALLA& la);
int16_t CalcAnchorLength(typCALREC& row, int16_t mode);
float RoundLength(float x);
float RoundUpTo(float x, float unit);
int16_t CalcStandard(typCALREC& row);
int16_t CalcOPC(typCALREC& row);
int16_t CalcSEEE(typCALREC& row);

// ---- method families
struct SpacingPair {
  float sngMin = 0;
  float sngMax = 0;
};
int16_t CalcLoadDistributed(typCALREC& row, SpacingPair pair);
int16_t NextLoadDistCandidate(typCALREC& row);
int16_t CalcCompressionSSL(typCALREC& row);
int16_t CalcClosureSSL(typCALREC& row, int16_t variant);
float CalcClosureLenM(float fb, float td, float qu, float nu, float phi);
float CalcClosureLenPSand(float fb, float td, float qu, float nu, float k0, float phi);
float CalcClosureLenPClay(float fb, float td, float qu, float nu, float k0, float phi, float c);
int16_t CalcKusabi(typCALREC& row);
float CalcKusabiTauW(int16_t kType, float testK, float tau);
int16_t CalcRSI(typCALREC& row);
float CalcRSITau(float tau, float rate);

// The routine of the row's method for its current candidate (0 fits).
int16_t CalcByMethod(typCALREC& row);

}  // namespace basCal
