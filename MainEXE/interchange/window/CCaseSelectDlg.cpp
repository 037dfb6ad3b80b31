/*
 * Builds a modal dialog with three read-only texts above a two-column list and turns the selected
 * row into a case number. Run is the way in: it makes the dialog on the stack, centres it on its
 * owner and runs it, while OnOK stores the number in m_nSelectCase before it accepts. Both the
 * rows and the number come from tvekimport, so the list has to keep the order in which CaseRows
 * gave the rows.
 */
#include "MainEXE/interchange/window/CCaseSelectDlg.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/interchange/TvekImport.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/Utf8.h"

namespace {


QLineEdit* Shown(const std::string& text, const char* name, QWidget* parent) {
  // Constructing with a text leaves the cursor at its end; setting it back to 0 below shows the
  // beginning of a text wider than the field.
  auto* e = new QLineEdit(Q(text), parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setCursorPosition(0);
  return e;
}

}  // namespace

CCaseSelectDlg::CCaseSelectDlg(const std::string& site, const std::string& line, const std::string& remarks,
                               const std::vector<std::string>& names, const std::vector<bool>& repeat, QWidget* owner)
    : FormDialog(owner) {
  setObjectName("CCaseSelectDlg");
  setWindowTitle(Q("Tovra VEK ファイルの読込み"));
  auto* v = new QVBoxLayout(this);
  auto* texts = new QGridLayout;
  m_strSiteName = Shown(site, "m_strSiteName", this);
  m_strLineName = Shown(line, "m_strLineName", this);
  m_strRemarks = Shown(remarks, "m_strRemarks", this);
  const char* captions[] = {"現場名", "測線名", "備  考"};
  QLineEdit* edits[] = {m_strSiteName, m_strLineName, m_strRemarks};
  for (int i = 0; i < 3; ++i) {
    texts->addWidget(new QLabel(Q(captions[i]), this), i, 0);
    texts->addWidget(edits[i], i, 1);
  }
  texts->setColumnStretch(1, 1);
  v->addLayout(texts);
  v->addSpacing(8);
  v->addWidget(new QLabel(Q(tvekimport::kChooseCase), this));
  m_CaseList = new QTreeWidget(this);
  m_CaseList->setObjectName("m_CaseList");
  m_CaseList->setRootIsDecorated(false);
  m_CaseList->setSelectionMode(QAbstractItemView::SingleSelection);
  m_CaseList->setHeaderLabels({Q("ケース名"), Q("計算タイプ")});
  m_CaseList->header()->resizeSection(0, 200);
  m_CaseList->header()->resizeSection(1, 100);
  // Each item is handed to the tree, which owns and deletes it.
  for (const tvekimport::CaseRow& r : tvekimport::CaseRows(names, repeat))
    m_CaseList->addTopLevelItem(new QTreeWidgetItem({Q(r.name), Q(r.type)}));
  v->addWidget(m_CaseList, 1);
  auto* buttons = new QHBoxLayout;
  auto* ok = new forms::CommandButton(Q("OK"), this, "IDOK");
  auto* cancel = new forms::CommandButton(Q("ｷｬﾝｾﾙ"), this, "IDCANCEL");
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  v->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &CCaseSelectDlg::OnOK);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The first click of the pair has already selected the row, so OnOK finds it just as it does
  // after the OK button.
  connect(m_CaseList, &QTreeWidget::itemDoubleClicked, this, &CCaseSelectDlg::OnOK);
  setMinimumSize(430, 420);
  resize(430, 420);
}

void CCaseSelectDlg::OnOK() {
  // Stays -1 when nothing is selected. With the second of three rows selected the loop ends with
  // row 1 and ChosenCase gets (1, 3).
  int row = -1;
  for (int i = 0; i < m_CaseList->topLevelItemCount() && row < 0; ++i)
    if (m_CaseList->topLevelItem(i)->isSelected()) row = i;
  m_nSelectCase = tvekimport::ChosenCase(row, static_cast<size_t>(m_CaseList->topLevelItemCount()));
  if (m_nSelectCase >= 1) {
    accept();
    return;
  }
  // Neither accept nor reject has run here, so the dialog stays open for another try.
  forms::MsgBox(Q(tvekimport::kChooseCase), forms::vbOKOnly, {}, this);
}

int32_t CCaseSelectDlg::Run(const std::string& site, const std::string& line, const std::string& remarks,
                            const std::vector<std::string>& names, const std::vector<bool>& repeat, QWidget* owner) {
  CCaseSelectDlg d(site, line, remarks, names, repeat, owner);
  forms::CenterOnOwner(&d, owner);
  // The number counts only after an accept; every other way of closing gives -1.
  return forms::ExecModal(&d) == QDialog::Accepted ? d.m_nSelectCase : -1;
}
