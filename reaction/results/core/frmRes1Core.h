// The allowable-stress result screen without its window: one grid per
// reinforcement kind and beam direction (grid = 2 x Type_Haikin + beam),
// twelve bar rows each designed for one bar size, their verdict colours,
// the choice of one row per grid with the chosen-arrangement records, the
// rebar change and the ratio of compression to tension steel.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reaction/design/HanDesign.h"
#include "reaction/results/core/ResultState.h"

namespace hanresults {

struct ResCell {
  std::string text;
  int32_t color = kBlack;
  bool number = false;  // a number cell (text holds the value with the column's decimals)
  double value = 0;
};

struct ResRow {
  bool hidden = true;
  std::array<ResCell, 17> c{};  // columns 1 to 16
};

class frmRes1Core {
 public:
  static constexpr int kBarRows = 12;

  frmRes1Core(typHanInf& h, hancalc::DesignState& st, const basKikaku::KikakuTables& t,
              std::array<typPrnHari, 2>& prn, std::string preselected, int16_t unitFlag);

  // Opening: a ratio outside 0.01 to 1 becomes 1 (with the required steel
  // again); the user's ratio is kept otherwise. Then the full refresh, and
  // the preselected row of an automatic case chosen as a click chooses it.
  void Open();
  // Clears the bar-design table and the choices, gathers the design values
  // and designs the grids of the beam mode.
  void ShowResults();
  // Designs and fills the grid of beam 0 or 1 for the reinforcement kind.
  void SetResultGrid(int beam, int haikin);

  int16_t Mode() const { return hancalc::GetBeamCalcMode(h_); }
  static int GridOf(int haikin, int beam) { return 2 * haikin + beam; }
  static int Columns(int grid) { return grid < 2 ? 12 : 16; }
  const ResRow& Row(int grid, int row) const { return grids_[static_cast<size_t>(grid)][static_cast<size_t>(row)]; }
  // Rows the grid holds (12 bar rows plus blank filler rows for the hidden ones).
  int32_t GridRows(int grid) const { return 24 - shown_[static_cast<size_t>(grid)]; }
  int32_t FirstShownRow(int grid) const { return first_[static_cast<size_t>(grid)]; }
  int32_t PreselectedRow() const { return preselectedRow_; }

  bool ShowOut = true;  // "OUT 表示する"

  // The beam (1 or 2) an action is on, for the selected tab (1 or 2).
  int CurrentBeam(int tab) const;
  int ShownGrid(int tab) const { return GridOf(h_.Type_Haikin, CurrentBeam(tab) - 1); }

  // A check-box click of a grid row; untick receives the row whose box is
  // to be cleared (0 none; the clicked row itself for a filler row).
  void CheckClick(int grid, int row, bool ticked, int* untick);
  bool RowChosen(int grid) const { return rowChosen_[static_cast<size_t>(grid)] == 1; }
  int ChosenRow(int grid) const { return chosenRow_[static_cast<size_t>(grid)]; }
  bool OutputsEnabled() const { return outputs_; }
  bool RebarChangeEnabled(int tab) const { return RowChosen(ShownGrid(tab)); }

  // The bars of the chosen row of the tab's grid (for the change dialog).
  void ChosenBars(int tab, int16_t& index, int32_t& num, int16_t& index2, int32_t& num2) const;
  // The dialog's bars written back and the beam designed again; the row is
  // chosen again (untick as CheckClick).
  void RebarChange(int tab, int16_t index, int32_t num, int16_t index2, int32_t num2);
  // A new ratio As' : As; false (nothing done) outside 0.01 to 1.
  bool RatioChange(double ratio, int tab);

  // Texts of the value labels and boxes.
  std::string TdText() const;
  std::string MmaxText(int tab) const;  // tab 0: the governing value
  std::string SmaxText(int tab) const;
  std::array<float, 4> Section(int beam) const;  // b, h, d, d' in mm (beam 0 or 1)
  struct AllowTexts {
    std::string as, ssa, ssc, tca, toa;
  };
  AllowTexts Allowables(int beam) const;
  std::string UnitTd() const { return unit_ == 1 ? "(kN/本)" : "(tf/本)"; }
  std::string UnitM() const { return unit_ == 1 ? "(kN･m)" : "(tf･m)"; }
  std::string UnitS() const { return unit_ == 1 ? "(kN)" : "(tf)"; }

  bool IsStirrupReinforced(int beam, int k) const;

 private:
  hancalc::typTekkinKekka& R(int beam, int k) { return st_.TekkinKekka[static_cast<size_t>(beam + 1)][static_cast<size_t>(k)]; }
  const hancalc::typTekkinKekka& R(int beam, int k) const {
    return st_.TekkinKekka[static_cast<size_t>(beam + 1)][static_cast<size_t>(k)];
  }
  std::string BarName(int16_t index) const;
  void SetSingleRow(int beam, int k);
  void SetDoubleRow(int beam, int k);
  void StirrupCells(ResRow& row, int col, const hancalc::typTekkinKekka& r) const;
  void StoreChoice(int grid, int row);
  void UpdateOutputs();

  typHanInf& h_;
  hancalc::DesignState& st_;
  const basKikaku::KikakuTables& t_;
  std::array<typPrnHari, 2>& prn_;
  std::string preselected_;
  int16_t unit_;
  std::array<std::array<ResRow, 13>, 4> grids_{};
  std::array<int32_t, 4> shown_{}, first_{};
  std::array<int, 4> rowChosen_{}, chosenRow_{};
  int32_t preselectedRow_ = 0;
  bool outputs_ = false;
};

}  // namespace hanresults
