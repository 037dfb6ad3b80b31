// The results window's commands on the ticked case and its explanation
// buttons.
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"

std::function<void(const typANCINF&, int, const std::vector<double>&, int, QWidget*)> frmKekka::AnchorReport;
frmKekka::Leave frmKekka::LeaveRequest = frmKekka::Leave::None;
bool frmKekka::AnchorDesignStep = false;

namespace {

}  // namespace

void frmKekka::BuildCommands() {
  auto* row = new QHBoxLayout;
  const char* names[3] = {"PmFlatBtn1", "PmFlatBtn2", "PmFlatBtn3"};
  const char* tips[3] = {"アンカーのエラーメッセージについて", "反力体のエラーメッセージについて",
                         "その他のエラーメッセージについて"};
  for (int i = 0; i < 3; ++i) {
    auto* b = new forms::FlatButton(this, QString::fromUtf8(names[i]));
    b->setObjectName(QString::fromUtf8(names[i]));
    b->setToolTip(QString::fromUtf8(tips[i]));
    PmFlatBtn[static_cast<size_t>(i)] = b;
    row->addWidget(b);
    connect(b, &forms::FlatButton::Click, this, [this, i] { PmFlatBtn_Click(i); });
  }
  row->addStretch(1);
  if (auto* top = qobject_cast<QVBoxLayout*>(layout())) top->insertLayout(1, row);

  connect(CmdSettingAnchor, &QPushButton::clicked, this, [this] { CmdSettingAnchor_Click(); });
  if (AnchorDesignStep) {
    CmdSettingAnchor->setEnabled(true);
    CmdSettingAnchor->setToolTip({});
  }
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton* b = CmdAnchorReport[static_cast<size_t>(i)];
    connect(b, &QPushButton::clicked, this, [this, i] { CmdAnchorReport_Click(i); });
    // Available once the report has its way out.
    if (AnchorReport) {
      b->setEnabled(true);
      b->setToolTip({});
    }
  }
}

void frmKekka::CmdSettingAnchor_Click() {
  const int k = ChosenCase();
  if (k < 0) return;
  const TypKekka& r = autolayout::Results().run.cases[static_cast<size_t>(k)].kekka;
  if (r.AncRyoku == 0 || r.Kettei_La == 0) {
    forms::MsgBox(QString::fromUtf8("計算不能なデータのため、[アンカー設定へ(詳細計算)]には進めません。"),
                  forms::vbInformation, {}, this);
    return;
  }
  if (forms::MsgBox(QString::fromUtf8("今すぐ計算結果を閉じ、選択している配置条件でアンカーの詳細計算を行いますか？\r"),
                    forms::vbYesNo | forms::vbInformation, {}, this) != forms::vbYes)
    return;
  {
    forms::WaitCursor busy;
    if (IndexSet) IndexSet(k);
    SetDetailRangeCosts(k);
  }
  LeaveRequest = Leave::AnchorDesign;
  close();
}

void frmKekka::SetDetailRangeCosts(int k) {
  auto& cases = autolayout::Results().run.cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return;
  autolayout::LayoutCase& c = cases[static_cast<size_t>(k)];
  // A case without a reaction-body choice has no range results to write
  // into; making some would give it bodies of zero size to cost.
  if (!c.hani) return;
  const std::array<typESTY_RESULT, 3> est = EstimateOfCase(k);
  // The records may be shared with the run's other cases: this one gets its own.
  auto hani = std::make_shared<autolayout::HaniKekkaSet>(*c.hani);
  autolayout::SetRangeAnchorCosts(*hani, c.rangeRowCount, est, projectfile::Records().CondChoice.IsIjikanri != 0);
  c.hani = std::move(hani);
}

void frmKekka::ShowSelectError() {
  forms::MsgBox(QString::fromUtf8("選択対象がチェックされていません。１つ選択してください。"), forms::vbExclamation,
                QString::fromUtf8("選択エラー"), this);
}

int frmKekka::ChosenCase() {
  const int row = GetCheckedRow();
  if (row == 0) {
    ShowSelectError();
    return -1;
  }
  return CaseOfRow(row);
}

void frmKekka::CmdAnchorReport_Click(int index) {
  const int k = ChosenCase();
  if (k < 0 || !AnchorReport) return;
  {
    forms::WaitCursor busy;
    if (IndexSet) IndexSet(k);
  }
  // The report reads the rows the recalculation of this very case left.
  const autolayout::ShownCase& shown = autolayout::Results().shown;
  if (shown.k != k) return;
  std::vector<double> free;
  for (const autolayout::CaseRow& r : shown.rows) free.push_back(r.freeLen);
  AnchorReport(shown.anc, shown.resultIndex + 1, free, index, this);
}

void frmKekka::PmFlatBtn_Click(int index) {
  switch (index) {
    case 0: LayoutHelpDialog::Show<frmKekkaOUT>(this); break;
    case 1: LayoutHelpDialog::Show<frmKekkaOUT2>(this); break;
    default: LayoutHelpDialog::Show<frmKekkaOUT3>(this); break;
  }
}
