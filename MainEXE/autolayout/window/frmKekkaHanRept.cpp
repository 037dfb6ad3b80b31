// The results window's 反力体範囲別計算: the ticked case recalculated and
// shown, its three estimates, the costs of each slope range, then the range
// window of the case.
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"

std::function<std::array<typESTY_RESULT, 3>(int)> frmKekka::CaseEstimate;

std::array<typESTY_RESULT, 3> frmKekka::EstimateOfCase(int k) {
  if (CaseEstimate) return CaseEstimate(k);
  // The same conditions as the results list's cost pass.
  autolayout::CaseCostPass pass(CostSetup());
  pass.Estimate(autolayout::Results().run.cases.at(static_cast<size_t>(k)));
  return pass.Results();
}

void frmKekka::BuildHanRept() {
  CmdHanryokutai->setEnabled(true);
  CmdHanryokutai->setToolTip({});
  connect(CmdHanryokutai, &QPushButton::clicked, this, [this] { CmdHanryokutai_Click(); });
}

void frmKekka::CmdHanryokutai_Click() {
  const int k = ChosenCase();
  if (k < 0) return;
  const auto& cases = autolayout::Results().run.cases;
  if (k >= static_cast<int>(cases.size())) return;
  if (cases[static_cast<size_t>(k)].kekka.AncRyoku == 0) {
    forms::MsgBox(QString::fromUtf8("計算不能なデータのため、[反力体範囲別計算]には進めません｡ "), forms::vbInformation, {},
                  this);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (IndexSet) IndexSet(k);
  const autolayout::LayoutCase& c = autolayout::Results().run.cases[static_cast<size_t>(k)];
  autolayout::CurrentHanRept() =
      autolayout::MakeHanReptCase(c, k, EstimateOfCase(k), projectfile::Records().CondChoice.IsIjikanri != 0);
  SetSelvoDataFromCase(k);
  QApplication::restoreOverrideCursor();
  // The detailed design of a range leaves the results for the
  // reaction-body settings.
  if (frmHanRept::ShowForm(static_cast<int16_t>(k), this) == -1) {
    LeaveRequest = Leave::HanDesign;
    close();
  }
}

void frmKekka::SetSelvoDataFromCase(int caseNo) {
  const auto& cases = autolayout::Results().run.cases;
  if (caseNo < 0 || caseNo >= static_cast<int>(cases.size())) return;
  autolayout::SetSelvoDataFromCase(*autolayout::SelvoDataObject(), cases[static_cast<size_t>(caseNo)].kekka,
                                   mdlMain::Project().MainAncInf);
}
