// The results window's cost summary of the ticked case: anchor work,
// reaction-body work or maintenance, over the case's own conditions.
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/vb.h"

std::function<void(autolayout::CaseConditions&, QWidget*)> frmKekka::CostSummary;

autolayout::CaseCostSetup frmKekka::CostSetup() {
  ProjectFileRecords& r = projectfile::Records();
  return {&r.CondChoice, &layoutcond::State(), static_cast<int16_t>(r.HanInf.Type_Han + 1),
          &r.HanInf,     &r.Han2Inf,           mdlMain::Project().Uragome.get()};
}

void frmKekka::BuildGaisanCommands() {
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton* b = CmdGaisan[static_cast<size_t>(i)];
    connect(b, &QPushButton::clicked, this, [this, i] { CmdGaisan_Click(i); });
    if (CostSummary) {
      b->setEnabled(true);
      b->setToolTip({});
    }
  }
}

void frmKekka::CmdGaisan_Click(int index) {
  const int k = ChosenCase();
  if (k < 0 || !CostSummary || index < 0 || index > 2) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (IndexSet) IndexSet(k);
  QApplication::restoreOverrideCursor();
  const auto& cases = autolayout::Results().run.cases;
  if (static_cast<size_t>(k) >= cases.size()) return;
  // Built from the case's own records, never from a list another case or a
  // redraw may have overwritten.
  autolayout::CaseConditions cond;
  const bool designed = autolayout::SetCaseConditions(cases[static_cast<size_t>(k)], CostSetup(),
                                                      static_cast<uint8_t>(index), cond);
  if (!designed) {
    forms::MsgBox(QString::fromUtf8("計算不能なデータのため、概算工事費は計算できません。"), forms::vbInformation, {},
                  this);
    return;
  }
  if (index == 1 && !cond.framesComplete) {
    forms::MsgBox(QString::fromUtf8("反力体が選定されていないため、反力体工の概算工事費は計算できません。"),
                  forms::vbInformation, {}, this);
    return;
  }
  try {
    CostSummary(cond, this);
  } catch (const vb::VbError& e) {
    // A cost data file that cannot be read ends the command with its reason.
    forms::MsgBox(QString::fromStdString(e.Description()), forms::vbExclamation, {}, this);
  }
}
