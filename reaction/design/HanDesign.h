// The allowable-stress design of the reaction bodies of beam and plate kind
// (frames, blocks, continuous slabs, the universal board): the calculation
// pipeline with its loads, moments and required steel, the reinforcement
// design and section checks, the anchor plate, punching shear, bearing
// stress and the input checks.
//
// Every reaction body is two beams crossing at the anchor: beam 1 the
// vertical, beam 2 the horizontal one. Per-beam arrays of typHanInf are
// indexed [item][beam] (WakuKeijou, DanmenKeijou, HaitiLenKeijyou); entry 0
// of w, p, Mmax, Smax is the governing value.
//
// The routines are functions of the record, the tables and the design state
// they are given; the facade owns the one state of the component.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "reaction/model/DataDanmen.h"
#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"

namespace hancalc {

inline constexpr double kPi = 3.1415926535897;

// ---------------------------------------------------------------- helpers

// Half-up rounding to n decimals of x taken as a Single: through
// four-decimal fixed point (halves to even there), then only the digit after
// the n-th decimal decides;
// negative halves go toward plus infinity (-0.125 -> -0.12).
float RoundHalfUp(double x, int n);
// Td' = Td cos(psi) cos(zeta), rounded half up to 1 decimal in SI, 2 in
// gravitational units.
float CalcTdDash(float Td, float psi, float zeta, int16_t unitFlag);
// Td' of the record from its Td (corrected when Hosei is 1) for an
// automatic design; false when Td or Td' is no positive number the design can
// work with (a damaged request: the rounding would overflow on it, or a body
// would be chosen for a force that is none). Td' is then left as Td.
bool TakeDesignForce(typHanInf& h, int16_t unitFlag);
// Types 2 (flat block) and 24 (universal board).
bool IsHeibanUniversal(int16_t typeHan);
inline bool IsUniversal(int16_t typeHan) { return typeHan == hantype::Universal; }
// The frame material: the sprayed material for type 1, else "コンクリート".
std::string GetWakuzaiName(int16_t typeHan, const std::string& fukitukeZai);

// ------------------------------------------------------ the design state

// Result of the automatic reinforcement design.
struct AutoDesignResultRec {
  bool HanOK = false;
  std::string Bars;
  int16_t BarCnt = 0;
  float BarKei = 0;
  float BarAs = 0;
  std::string Stirrup;
  int16_t StirrupSpc = 0;
  float StirrupKei = 0;
  float StirrupAs = 0;
};

// The design values gathered from the record before the reinforcement
// design; entry 0 is beam 1, entry 1 beam 2.
struct DesignValues {
  float DesignTd = 0;
  std::array<float, 2> BeamMmax{}, BeamSmax{}, BeamAsReq{}, BeamAsCompReq{};
  float GoverningMmax = 0, GoverningSmax = 0;
  std::array<float, 2> BeamB{}, BeamH{}, BeamD{}, BeamDc{};
  float AllowSigmaCa = 0, AllowTauA = 0, AllowTauOa = 0, AllowSigmaSa = 0;
};

// State of one beam and one bar size in the reinforcement design.
struct typTekkinKekka {
  bool IsFit = false;
  std::array<bool, 5> IsOut{};  // 0 σs, 1 σc, 2 τ, 3 τo, 4 stirrups
  int16_t YobikeiIndex = 0;
  int16_t n = 0;
  float BarArea = 0, BarPerimeter = 0, TekkinAs = 0, SigmaS = 0;
  int16_t YobikeiIndexC = 0;
  int16_t nC = 0;
  float BarAreaC = 0, BarPerimeterC = 0, TekkinAsC = 0, SigmaSC = 0;
  float StirrupAs = 0, StirrupAsReq = 0;
  int16_t StirrupIndex = 0;
  int16_t nw = 0;
  float StirrupArea = 0, s = 0, sMax = 0;
  float SigmaC = 0, Tau = 0, TauO = 0, Sc = 0, SDash = 0;
  float Ratio1 = 0, Ratio2 = 0, k = 0, j = 0, SigmaRatio = 0, x = 0;
  int16_t nMax = 0;
  int16_t nMaxC = 0;  // compression bars that fit (doubly reinforced)
  float Phai = 0, TeityakuLen = 0;
};

// Shared by the pipeline, the plate checks and the reinforcement design of
// one component: the unit flag, the automatic-design switch and inputs, the
// section data objects in use, and what the design left for the result
// screens and reports.
struct DesignState {
  int16_t UnitFlag = 0;  // 1 SI, 0 gravitational units
  bool IsAutoDesign = false;
  float AncNukikei = 0;   // anchor box-out diameter, mm
  int16_t KasouHariLimitInUse = 0;
  float KasouHarihabaMae = 0;  // virtual beam width before its limit, mm
  float ReportOneOverBeta = 0;  // 1/β of the share-ratio rule, m (report)
  std::shared_ptr<CDataDanmenCommon> CurDanmenCommon = std::make_shared<CDataDanmenCommon>();
  std::shared_ptr<CDataTekkinRange> CurTekkinRange = std::make_shared<CDataTekkinRange>();
  std::shared_ptr<CDataStirrupRange> CurStirrupRange = std::make_shared<CDataStirrupRange>();
  AutoDesignResultRec AutoDesignResult;
  DesignValues Design;
  // [beam 1..2][bar size 1..12]
  std::array<std::array<typTekkinKekka, 13>, 3> TekkinKekka{};
  // The limit-state check of frames designed by that method (its own
  // design); without it such frames find no reinforcement here.
  std::function<void(const typHanInf&, DesignState&)> LimitStateCheck;
};

// ------------------------------------------------------------ the pipeline

// Design of one body up to the reinforcement; the ground-pressure verdict
// (true when not checked or passed). In automatic design a failed check
// returns false before the loads.
bool CalcHanryoku(typHanInf& h, typHan2Inf& h2, DesignState& st, const basKikaku::KikakuTables& t);
// Contact area and ground pressure; true when qa is 0 or q <= qa.
bool CalcSekimen(typHanInf& h, int16_t unitFlag);

// Loads (support model), beam constants and point loads (elastic model).
void CalcUniformLoad(typHanInf& h, int16_t unitFlag);
void CalcElasticBeamConst(typHanInf& h, int16_t unitFlag);
void CalcPointLoad(typHanInf& h, DesignState& st);
// Moments and shears of beam i (1 or 2).
void CalcMmax(typHanInf& h, int beam, const DesignState& st);
void CalcSmax(typHanInf& h, int beam, const DesignState& st);
// Required tension and compression steel.
void CalcRequiredAs(typHanInf& h, int16_t unitFlag);
// The design values of the reinforcement design.
void SetMaxResults(const typHanInf& h, DesignState& st);

// ---------------------------------------------------- plate and bearing

void CalcAnchorPlate(typHanInf& h, int16_t unitFlag, const basKikaku::KikakuTables& t);
void CalcVirtualBeamWidth(typHanInf& h, DesignState& st);
void CalcPunchingShear(typHanInf& h, const typHan2Inf& h2, int16_t unitFlag);
std::string GetBeamWidthFormula(int16_t formula);
// Lengths in mm in both systems; σck and σba in the unit system's stress
// (N/mm², kgf/cm²), Td' in its force (kN, tf), so σb is worked to match.
void CalcShiatsu(typHanInf& h, const typHan2Inf& h2, int16_t unitFlag);

// --------------------------------------------------------- reinforcement

// Clears the records, gathers the design values and designs the beams (for
// frames designed by the limit-state method it does nothing here: that
// check belongs to the limit-state design).
void AutoDesignTekkin(const typHanInf& h, DesignState& st, const basKikaku::KikakuTables& t);
// 0 beam 1 only, 1 beam 2 only, 2 both.
int16_t GetBeamCalcMode(const typHanInf& h);
// beam 0 = beam 1, 1 = beam 2.
void DesignBeam(const typHanInf& h, int beam, DesignState& st, const basKikaku::KikakuTables& t);
bool DesignSingleTekkin(const typHanInf& h, int beam, int16_t size, float b, float d, float hh,
                        DesignState& st, const basKikaku::KikakuTables& t);
bool DesignDoubleTekkin(const typHanInf& h, int beam, int16_t size, float b, float d, float dc,
                        float hh, DesignState& st, const basKikaku::KikakuTables& t);
bool CheckTekkinFit(float cover, float phiS, float d, float phi, float hh, float b, float W,
                    int16_t typeHan, int16_t n, float a, float D);
// True when the section fails.
bool CheckSingleStress(typTekkinKekka& r, const typHanInf& h, float M, float S, float b, float d,
                       float hh, int16_t step, float W, float D, const DesignState& st,
                       const basKikaku::KikakuTables& t);
bool CheckDoubleStress(typTekkinKekka& r, const typHanInf& h, float M, float S, float b, float d,
                       float dc, float hh, int16_t step, float W, float D, const DesignState& st,
                       const basKikaku::KikakuTables& t);
float CalcTeityakuLen(const typHanInf& h, float phi);
// Placement width of the bars of diameter phi in beam i (1 or 2): the beam
// width for blocks, slabs and the universal board, else the entered width
// or the width less twice the centre cover plus one diameter.
float PlacementWidth(const typHanInf& h, int i, float phi);
// The count limit of bars of diameter phi placed in width W beside the
// box-out D with clear spacing a (before any MaxNum cap).
int32_t CountLimit(float W, float D, float phi, float a);

// -------------------------------------------------------------- checks

// The input checks before a calculation: the first failing check is shown
// (title "入力条件エラー") and the result is true; false when all pass.
bool CheckInputData(const typHanInf& h, const CDataDanmenCommon& common, const CDataTekkinRange& tekkin,
                    const CDataStirrupRange& stirrup);

// A damaged project can hold numbers (not finite, huge) that no input check
// sees and on which the rounding raises an overflow. The calculation is then
// refused with this message (title "入力条件エラー") rather than ended.
inline constexpr const char* kNumbersMessage = "計算できない数値が入力されています。入力値を確認してください。";
// Runs a step of the calculation: false when it raised vb::VbError.
bool RunGuarded(const std::function<void()>& step);
// Shows kNumbersMessage; true (the calculation refused).
bool RefuseNumbers();
// CalcHanryoku after the checks; false, with kNumbersMessage shown, when it
// raised vb::VbError or left a result the screens show that is not finite.
bool CalcHanryokuGuarded(typHanInf& h, typHan2Inf& h2, DesignState& st, const basKikaku::KikakuTables& t);

// ------------------------------------------------- brackets and welds

struct BracketState {
  std::array<float, 2> W{}, PD{}, PA{}, eD{}, eA{};
  float TauA = 0;
  float Z = 0, A = 0, M = 0, S = 0, Sigma = 0, Tau = 0, SigmaC = 0, LDash = 0;
};
float CalcAngleDeg(float x, float y);
void CalcBracketLoad(BracketState& b, int16_t bothEnds, int i, float unitMass, float l, int16_t N1,
                     int16_t N2, float T, float lDash, int16_t unitFlag);
float CalcWeldThroat(float s);
void CalcWeldSection(BracketState& b, int16_t bothSides, float L, float s, int16_t mode);

}  // namespace hancalc
