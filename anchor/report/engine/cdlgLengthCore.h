// What the report output dialog shows and decides, without widgets: the
// values of the chosen row, the La box, the free length per stage and the
// checks before an output, and the choices it writes into the report state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "anchor/report/engine/basReport.h"

namespace basReport {

class LengthDialogCore {
 public:
  struct StageRow {
    std::string lf, l;  // columns 1 and 2
    bool red = false;   // the free length is outside its limits
  };

  // Fills the values from the chosen row. freeLen / freeLenCount are the
  // free lengths the main program handed over (report requests).
  void Load(const ReportInput& in, ReportState& st, int16_t printFlag, int16_t openFrmType, int16_t reportMode,
            const std::vector<double>& freeLen);

  // ---- controls
  std::string caption, okText;
  bool docsVisible = true, selDoc = false, calcDoc = false;
  // The user clicked "テンドン選定書": a method without the document is then
  // told so, not when the box was only ticked by default.
  bool selDocClicked = false;
  bool laFixable = true;       // chkOut(0) enabled
  bool lfAvailable = true;     // chkOut(1) and the grid shown
  // chkOut(1) can be ticked: without a row there is no free length to give,
  // and a tick would print 0.00 for every stage.
  bool LfTickable() const { return lfAvailable && !rows.empty(); }
  bool laChecked = false, lfChecked = false;
  std::string laText;          // imTxtLa
  std::array<std::string, 5> value;  // lblValue(0..4)
  std::string tdUnit, tate;
  // The stage-count and vertical-spacing lines (stagesShown) and the
  // spacing line: a retaining-wall case has no stages, and no spacing when
  // its force is per anchor.
  bool stagesShown = true, spacingShown = true;
  bool labVisible = false;
  std::string labText;
  std::vector<StageRow> rows;

  float LaInForce() const;
  void RecalcFromLa();
  // A free length typed into row i (0-based).
  void LfEdited(size_t i, const std::string& text);
  // The La box left (imTxtLa_Validate): false when the text was refused
  // (box reset); notices through message boxes.
  bool LaValidated();

  bool IsDocumentChosen() const;
  // The checks of the output button; false when the output stops.
  bool CheckOutput();
  void StoreOutputLengths();

  int16_t PrintFlag() const { return printFlag_; }

 private:
  const ReportInput* in_ = nullptr;
  ReportState* st_ = nullptr;
  const typCALREC* row_ = nullptr;
  int16_t printFlag_ = 0, openFrmType_ = 0;
};

// The dialog opened on the chosen row and confirmed with the documents given,
// as its output button does (a document box set otherwise than it opened
// counts as clicked): the choices stored in st; false when the checks stop
// the output.
bool ConfirmDocuments(const ReportInput& in, ReportState& st, bool selDoc, bool calcDoc);

}  // namespace basReport
