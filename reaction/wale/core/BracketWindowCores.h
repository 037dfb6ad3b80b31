// The logic of the bracket conditions, bracket results and pedestal
// windows, without widgets. Brackets k = 1 upper, 2 lower in the record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/core/WaleState.h"

// "ブラケットの計算条件"
class frmBR1Core {
 public:
  // The wale member named on the bracket figure.
  static std::string WaleMemberText(const typHanInf& h, const walecalc::WaleResult& r);
  // Lever arms DB1 and DB2 of bracket k (1 or 2); 0 without a filler.
  static float GetDB1(const typHanInf& h, float H, int k);
  static float GetDB2(const typHanInf& h, float H, int k);
  // The angle of the diagonal (one decimal).
  static float Theta(const typHanInf& h, int k);
  // Td sin(alpha) times the share of row k, to two decimals.
  static float GetRowAnchorLoad(const typHanInf& h, int k);
  // The allowable shear stress of SS400 of the unit system.
  static float GetTauA(const typHanInf& h, const basKikaku::KikakuTables& t, int16_t unitFlag);
  // tau_a' as shown ("0.0"), its value.
  static std::string TauAWeldText(const typHanInf& h, float tauA);
  // l + 2 l' ("0.00"); empty when l' is not entered.
  static std::string WaleTotalLength(const typHanInf& h);
  struct LegRange {
    float lo = 0, hi = 0;
    std::string text;
  };
  static LegRange LegLengthRange(const typHanInf& h);
  // The thinner and thicker base-metal lines of the leg-length explanation.
  static std::array<std::string, 2> LegLengthLines(const typHanInf& h);

  // The input check: 0 passes, else the code.
  static int CheckBracketInput(const typHanInf& h);
  static std::string InputMessage(const typHanInf& h, int code);
  // The geometric check of Calculate: 0 passes, else the code.
  static int CheckBracketGeometry(const typHanInf& h, const walecalc::WaleResult& r);
  static std::string GeometryMessage(const typHanInf& h, const walecalc::WaleResult& r, int code);
  // The wale centre distance L used by the geometric check.
  static float CentreDistance(const typHanInf& h, const walecalc::WaleResult& r);

  // The live weld check of the lower bracket: the required-length caption
  // and the verdict line (both as shown).
  struct Weld {
    std::string lengthCaption = "(mm)";
    std::string verdict;
  };
  static Weld RecalcWeld(const typHanInf& h, const walecalc::WaleResult& r, int16_t unitFlag,
                         walecalc::BracketState& b);
  // What the window stores on its edits: the lever arms of both brackets.
  static void StoreEccentricities(const typHanInf& h, float H, walecalc::BracketState& b);
  // Calculate's inputs of the bracket calculation (allowables, angles, loads).
  static void PrepareCalculation(const typHanInf& h, const basKikaku::KikakuTables& t,
                                 walecalc::BracketState& b);
};

// "ブラケットの計算結果"
class frmBR2Core {
 public:
  frmBR2Core(walecalc::WaleModuleState& s, const typHanInf& h, const basKikaku::KikakuTables& t,
             int16_t unitFlag)
      : s_(s), h_(h), t_(t), unit_(unitFlag) {}
  bool PlateView() const { return h_.BR_KouzaiType != 0; }
  // Plate view: both plates and the weld.
  bool CheckPlates();
  // Angle view: the search of the tab; the choices are dropped.
  // Both false (with no rows) when the record's numbers (a damaged project)
  // cannot be computed: an overflow, or a stress that is not finite
  // (hancalc::kNumbersMessage then tells the user).
  bool Fill(int tab, bool outShown);
  const std::vector<walecalc::BracketRow>& Rows() const { return rows_; }
  // A box of bracket k (0 upper, 1 lower) in row (1-based) ticked or
  // cleared. Returns the earlier row of that bracket to untick (0 none).
  int Tick(int k, int row, bool ticked);
  bool BothChosen() const { return s_.BrSelected[0] == 1 && s_.BrSelected[1] == 1; }
  bool ThicknessEnough() const { return walecalc::IsThicknessEnough(h_, s_.Br); }
  static const char* kThicknessQuestion;
  // The allowable-stress caption under the grid.
  std::string AllowableCaption() const;

 private:
  walecalc::WaleModuleState& s_;
  const typHanInf& h_;
  const basKikaku::KikakuTables& t_;
  int16_t unit_;
  std::vector<walecalc::BracketRow> rows_;
};

// "鋼製台座・支圧板の計算条件"
class frmBR3Core {
 public:
  frmBR3Core(walecalc::WaleModuleState& s, const typHanInf& global, const typHan2Inf& global2, int16_t unitFlag);
  typHanInf work, backup;
  typHan2Inf work2;
  walecalc::PlateWindowValues plate;

  float L() const { return s_.KHResult.n + s_.KHResult.m; }
  walecalc::DaizaLoads Loads() const;
  // Nothing, as for an incomplete input, when the record's numbers (a
  // damaged project) raise an overflow.
  std::optional<walecalc::DaizaHeightCaptions> Height();
  std::optional<walecalc::PlateView> Plate();
  // A change of the action point: b derived when a <= L (nothing when a is
  // not above 0); false when a lies beyond L (the box is refused on leaving).
  bool ActionPointChanged();
  // Before a report: the input message, or the unmet-conditions question
  // (empty lines: nothing to ask).
  struct Gate {
    std::string error;      // input message; the report stops
    std::string question;   // unmet conditions; OK goes on
  };
  Gate ReportGate() const;
  // The eccentricities the dimension calculator is given.
  std::pair<float, float> CalculatorNM() const;

 private:
  walecalc::WaleModuleState& s_;
  int16_t unit_;
};
