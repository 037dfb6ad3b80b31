// The logic of the steel-wale conditions window and of its results window,
// without widgets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "reaction/model/HanRecords.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/core/WaleState.h"

// "鋼製腹起こし計算設定"
class frmCalc5Core {
 public:
  // The concentrated model's right spacing l - ll (never below 0) and
  // bracket spacing l; the distributed model derives nothing.
  static void ApplyLoadModel(const typHanInf& h, typHan2Inf& h2);

  struct Check {
    bool error = false;
    std::string message;       // the message to show (also for the conversion)
    bool convertedToPair = false;  // a one-member record was turned into a pair
  };
  // The checks before "計算", in order; the first failure ends them. A
  // one-member record passes after the conversion message.
  static Check CheckWaleInput(typHanInf& h);
};

// "鋼製腹起こし計算結果"
class frmKHRes1Core {
 public:
  frmKHRes1Core(walecalc::WaleModuleState& s, const typHanInf& h, const typHan2Inf& h2,
                const basKikaku::KikakuTables& t, int16_t unitFlag)
      : s_(s), h_(h), h2_(h2), t_(t), unit_(unitFlag) {}

  // The allowable stresses; false when the unit system has none (the
  // gravitational system: the steel tables hold N/mm2 only).
  bool Init();
  static const char* kNoGravitationalUnits;
  // Lists the sections (the choice is dropped). False, with no rows, when
  // the record's numbers (a damaged project) cannot be computed: the
  // listing raised an overflow or left a value that is not finite
  // (hancalc::kNumbersMessage then tells the user).
  bool Fill(bool outShown);
  // A row (1-based) ticked or cleared; ticking another row clears the
  // earlier one (returned, 0 when none).
  int Tick(int row, bool ticked);
  bool Selected() const { return s_.KHSelRow != 0; }

  // "Ｈ形鋼（２本）" / "溝形鋼（２本）"
  std::string TypeText() const;
  // Td, sigma_sa, tau_sa as shown.
  std::array<std::string, 3> FixedTexts() const;
  // Upper Mx, upper Sx, lower Mx, lower Sx, lower My, lower Sy.
  std::array<std::string, 6> DesignForceTexts() const;
  // The texts of columns 2 to 18 of a listed row.
  std::vector<std::string> RowTexts(const walecalc::WaleRow& r) const;

 private:
  walecalc::WaleModuleState& s_;
  const typHanInf& h_;
  const typHan2Inf& h2_;
  const basKikaku::KikakuTables& t_;
  int16_t unit_;
};
