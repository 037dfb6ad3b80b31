// The results window's "比較表": every case of the list, in the order the
// list shows them, becomes a design proposal, and the comparison window
// opens over the proposals.
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/Proposal.h"
#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"

void frmKekka::ConnectHikaku() {
  CmdHikakuTable->setEnabled(true);
  CmdHikakuTable->setToolTip({});
  connect(CmdHikakuTable, &QPushButton::clicked, this, [this] { CmdHikakuTable_Click(); });
}

void frmKekka::CmdHikakuTable_Click() {
  // The list texts as shown, row by row.
  std::vector<std::vector<std::string>> texts;
  for (const autolayout::KekkaRow& r : rows_) {
    std::vector<std::string> t(autolayout::kBaseCols + 1);
    for (int c = 1; c <= autolayout::kBaseCols; ++c) t[static_cast<size_t>(c)] = r[static_cast<size_t>(c)].text;
    texts.push_back(std::move(t));
  }
  const typANCINF& anc = mdlMain::Project().MainAncInf;
  basProposal::ProposalSource s;
  s.texts = &texts;
  s.cases = &autolayout::Results().run.cases;
  s.isSuiheiKaku = anc.IsSuiheiKaku;
  s.suiheiKakudo = anc.SuiheiKakudo;
  s.hanTitle = projectfile::Records().HanInf.Han_Title;
  basProposal::FillProposals(basProposal::ProposalList(), s);
  frmHikakuReport::ShowForm(this);
}
