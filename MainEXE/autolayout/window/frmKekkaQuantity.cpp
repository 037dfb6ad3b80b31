// The results window's quantity take-off of the ticked case, the size table
// of the secondary product and the hand-back file of the designated case.
#include <QtWidgets/QApplication>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/CaseQuantityConditions.h"
#include "MainEXE/autolayout/HandBack.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/interchange/ConectXML.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/quantity/window/DlgSuuryouDoshitsu.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/facade/clsHanryoku.h"

bool frmKekka::QuantityStep = false;

namespace {

void Enable(QWidget* w) {
  w->setEnabled(true);
  w->setToolTip({});
}

// The cost anchor-condition entries of case k, one per anchor row, from the
// case's own records; false when the case has no quantity record.
bool CaseAnchorConditions(int k, autolayout::CaseConditions& cond) {
  const auto& cases = autolayout::Results().run.cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return false;
  ProjectFileRecords& r = projectfile::Records();
  const autolayout::CaseCostSetup setup{&r.CondChoice, &layoutcond::State(),
                                        static_cast<int16_t>(r.HanInf.Type_Han + 1)};
  return autolayout::SetCaseConditions(cases[static_cast<size_t>(k)], setup, 1, cond);
}

}  // namespace

void frmKekka::BuildCaseOutputs() {
  connect(CmdAncSuuryouList, &QPushButton::clicked, this, [this] { CmdAncSuuryouList_Click(); });
  if (QuantityStep) Enable(CmdAncSuuryouList);
  // Shown only for a secondary product (Form_Load).
  connect(CmdNijiList, &QPushButton::clicked, this, [this] { CmdNijiList_Click(); });
  Enable(CmdNijiList);
  BuildJyoukenCommands();
  // However the window closes, no case is current any more.
  connect(this, &QDialog::finished, this, [] { ConectXML::DeleteKekkaXml(); });
}

void frmKekka::CmdAncSuuryouList_Click() {
  const int k = ChosenCase();
  if (k < 0) return;
  const TypKekka& r = autolayout::Results().run.cases[static_cast<size_t>(k)].kekka;
  autolayout::CaseConditions cond;
  // A case without a design has no quantity record either.
  if (r.AncRyoku == 0 || r.Kettei_La == 0 || !CaseAnchorConditions(k, cond)) {
    forms::MsgBox(QString::fromUtf8("計算不能なデータのため、[数量計算(アンカー工)]には進めません。"),
                  forms::vbInformation, {}, this);
    return;
  }
  ProjectData& p = mdlMain::Project();
  const int16_t n = autolayout::Results().run.cases[static_cast<size_t>(k)].quantity.Int_StepNumAnc;
  if (!suuryouwin::DlgSuuryouDoshitsu::ShowForm(cond.anc, n, p.DoshitsuTable, this)) return;
  SetSuuryouJyoukenFromCase(k + 1);
  LeaveRequest = Leave::Quantity;
  close();
}

void frmKekka::SetSuuryouJyoukenFromCase(int recordNo) {
  const int k = recordNo - 1;
  autolayout::CaseConditions cond;
  if (!CaseAnchorConditions(k, cond)) return;
  ProjectData& p = mdlMain::Project();
  ProjectFileRecords& r = projectfile::Records();
  const typCOND_CHOICE& cc = r.CondChoice;
  autolayout::CaseQuantitySource src;
  msubAnchor::SuuryouSource& c = src.choices;
  c.doshitsu = p.DoshitsuTable;
  c.bytDigTypeANC = cc.bytDigTypeANC;
  c.bytAssembleType = cc.bytAssembleType;
  c.TeityakuMethod = cc.TeityakuMethod;
  c.IsDaiza = cc.IsDaiza != 0;
  c.bytBindType = p.MainAncInf.bytBindType;
  c.RSIInjectionType = layoutcond::State().RSIInjectionIndex;
  c.Type_Han = r.HanInf.Type_Han;
  src.IsAshiba = cc.IsAshiba;
  src.IsIsetu = cc.IsIsetu;
  // Filled on a copy: the members a case does not decide keep the project's.
  auto q = std::make_shared<CDataSuuryouJyouken>(*p.SuuryouJyouken);
  autolayout::SetSuuryouJyoukenFromCase(*q, autolayout::Results().run.cases[static_cast<size_t>(k)].quantity, cond.anc,
                                        src);
  if (q->CheckModify(*p.SuuryouJyouken)) p.ProjectModified = vb::vbTrue;
  p.SuuryouJyouken = q;
}

void frmKekka::CmdNijiList_Click() { clsHanryoku().mnuSetNiji(projectfile::Records().HanInf.Type_Han, false); }

void frmKekka::UpdateKekkaXml(int row, bool remove) {
  if (remove) {
    ConectXML::DeleteKekkaXml();
    return;
  }
  ConectXML::WriteKekkaXml(CaseOfRow(row) + 1);
}

void frmKekka::SetHandBackList() {
  const ProjectData& p = mdlMain::Project();
  const LayoutConditions& lc = layoutcond::State();
  clsAnchor anchor;
  autolayout::HandBackConditions h;
  h.anc = p.MainAncInf;
  h.unit = p.SIUnitFlag == 1 ? 1 : 0;
  h.pr = anchor.GetPr(h.anc);
  h.pfsEnabled = anchor.isEnabledPFs(h.anc);
  h.foEnabled = anchor.isEnabledFo(h.anc);
  h.thetaType = lc.ThetaType;
  h.thetaFixed = lc.ThetaKotei;
  // The automatic calculation's horizontal angle is that of the layout
  // conditions.
  h.isAlphaH = lc.IsSuiheikaku != 0;
  h.alphaH = lc.Suiheikaku;
  autolayout::FillHandBackList(ConectXML::KekkaList(), autolayout::Results().run.cases, h);
}
