// The limit-state result screen without its window: the verification of
// the frame beam (a search run on opening, a re-check after a rebar
// change), one grid row per candidate with every check value and its
// verdict colour, the criteria row, and the choice of one candidate.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reaction/design/HanDesign.h"
#include "reaction/limitstate/CResSeinou.h"
#include "reaction/model/DataSeinouKeisuu.h"
#include "reaction/results/core/frmRes1Core.h"

namespace hanresults {

class frmResSeinouCore {
 public:
  frmResSeinouCore(typHanInf& h, hancalc::DesignState& st, const CDataSeinouKeisuu& k,
                   const basKikaku::KikakuTables& t, CResSeinou& res, std::string preselected);

  // Empties the candidate list, verifies and fills; the preselected
  // candidate of an automatic case is then chosen.
  void Open();
  // Gathers the design forces and verifies (search run, or a re-check of
  // the candidates while a rebar change is verified), then fills.
  void ShowResults();

  int Count() const { return static_cast<int>(rows_.size()) - 1; }
  // Cells of candidate row 1 to Count, columns 1 to 13.
  const std::array<ResCell, 14>& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  // Criteria row texts the verification replaces (columns 7 and 9).
  const std::optional<std::string>& Criteria7() const { return crit7_; }
  const std::optional<std::string>& Criteria9() const { return crit9_; }
  int PreselectedRow() const { return preselectedRow_; }

  std::string TdText() const;
  std::array<std::string, 3> SectionTexts() const;  // b, h, d
  std::array<std::string, 4> ForceTexts() const;    // Md, Vd ultimate; Md, Vd serviceability

  // A check-box click; untick is the row whose box is to be cleared (0 none).
  void CheckClick(int col, int row, bool ticked, int* untick);
  int Selected() const { return selected_; }
  bool OutputsEnabled() const { return selected_ != 0; }

  // The selected candidate's bars; a change is verified again (count 0:
  // the count is searched again).
  void SelectedBars(int16_t& index, int32_t& num) const;
  void RebarChange(int16_t index, int32_t num);

  const CResSeinou& Result() const { return res_; }

 private:
  void Fill();

  typHanInf& h_;
  hancalc::DesignState& st_;
  const CDataSeinouKeisuu& k_;
  const basKikaku::KikakuTables& t_;
  CResSeinou& res_;
  std::string preselected_;
  bool change_ = false;
  int selected_ = 0;
  int preselectedRow_ = 0;
  std::vector<std::array<ResCell, 14>> rows_{1};
  std::optional<std::string> crit7_, crit9_;
};

}  // namespace hanresults
