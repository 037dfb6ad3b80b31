/*
 * Shows two reference lists from the tendon catalogue, drilling diameters and tension allowances,
 * and lets the user take one value over. The constructors do all the loading, so the database
 * connections are closed again before ShowForm displays the dialog. Choosing in a grid feeds
 * either a number box or a flag for the chosen row; the OK handler checks that, stores the result
 * in a member and sets IsOK, which ShowForm reads after the dialog closes.
 */
#include "MainEXE/quantity/window/SuuryouReferenceDialogs.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/quantity/TendonCatalogue.h"
#include "common/dbxml/basDB.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Utf8.h"
#include "platform/forms/Window.h"
#include "platform/vb/vb.h"

namespace suuryouwin {

namespace {

// The array size has to match the five columns of SprdFai, which is filled from it by index.
constexpr int32_t kReferenceDiameters[5] = {90, 115, 135, 146, 165};

// Makes one cell a locked display cell. It moves the grid's current column and row to that cell,
// and later setters without a position act there.
void StaticCell(forms::Grid& g, int col, int row, bool right) {
  g.SetCol(col), g.SetRow(row);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetTypeHAlign(right ? sheet::TypeHAlignRight : sheet::TypeHAlignLeft);
  g.SetLock(true);
}

QHBoxLayout* Buttons(QWidget* ok, QWidget* cancel) {
  auto* h = new QHBoxLayout;
  h->addStretch();
  h->addWidget(ok);
  h->addWidget(cancel);
  return h;
}

// The pointers are passed by reference because the labels are members of two different dialogs.
// They are created here and owned by the dialog d.
void Labels(QLabel*& kouhou, QLabel*& kikaku, const ReferenceMaterial& m, QWidget* d, QVBoxLayout* v) {
  kouhou = new QLabel(Q("工法名　：　" + m.kouhouName), d);
  kouhou->setObjectName("LblKouhou");
  kikaku = new QLabel(Q("規格名　：　" + m.kikakuName), d);
  kikaku->setObjectName("LblKikaku");
  v->addWidget(kouhou);
  v->addWidget(kikaku);
}

// The constructors pass the owner and not the dialog itself, which is not on screen yet while it
// loads.
void DbMessage(const vb::VbError& e, QWidget* owner) {
  forms::MsgBox(Q("『データベースに接続できませんでした。』" + e.Description()), forms::vbInformation, {}, owner);
}

// Blank text is ruled out before the numeric test, so callers can pass the text of any cell and
// convert it only when this is true.
bool Numeric(const std::string& t) { return !vb::Trim(t).empty() && vb::IsNumeric(t); }

}  // namespace

// ------------------------------------------------------------ drilling diameters

DlgSuuryouSakukoukeiList::DlgSuuryouSakukoukeiList(const ReferenceMaterial& m, QWidget* owner)
    : forms::ModalDialog(owner) {
  setObjectName("DlgSuuryouSakukoukeiList");
  setWindowTitle(Q("削孔径の参照"));
  auto* v = new QVBoxLayout(this);
  Labels(LblKouhou, LblKikaku, m, this, v);

  SprdKikaku = new forms::Grid(this);
  SprdKikaku->setObjectName("SprdKikaku");
  CommonControl::SetSpreadStyle(*SprdKikaku);
  // Column 1 holds the nominal name and columns 2 to 6 the five diameters. Row 1 is reserved for
  // check boxes that mark the standard column, so the tendons begin in row 2.
  SprdKikaku->SetMaxCols(6);
  SprdKikaku->SetMaxRows(1);
  SprdKikaku->SetText(1, 0, "呼び名");
  SprdKikaku->SetColWidth(0, 4);
  SprdKikaku->SetColWidth(1, 14);
  for (int c = 2; c <= 6; ++c) SprdKikaku->SetColWidth(c, 11);
  SprdKikaku->SetRowHeight(0, 48);
  SprdKikaku->SetText(0, 1, " ");
  StaticCell(*SprdKikaku, 1, 1, false);
  for (int c = 2; c <= 6; ++c) {
    SprdKikaku->SetCol(c), SprdKikaku->SetRow(1);
    SprdKikaku->SetCellType(sheet::CellTypeCheckBox);
    SprdKikaku->SetLock(true);
    SprdKikaku->SetBackColor(SprdKikaku->GetLook().shadowColor);
  }
  SprdKikaku->setMinimumSize(620, 280);
  v->addWidget(SprdKikaku);

  v->addWidget(new QLabel(Q("【参考】"), this));
  v->addWidget(new QLabel(Q("積算基準で用いられる主な削孔径"), this));
  SprdFai = new forms::Grid(this);
  SprdFai->setObjectName("SprdFai");
  CommonControl::SetSpreadStyle(*SprdFai);
  SprdFai->SetMaxCols(5);
  SprdFai->SetMaxRows(1);
  SprdFai->SetColHeadersShow(false);
  SprdFai->SetColWidth(0, 12);
  SprdFai->SetText(0, 1, "削孔径 (mm)");
  for (int c = 1; c <= 5; ++c) {
    SprdFai->SetColWidth(c, 8);
    StaticCell(*SprdFai, c, 1, true);
    SprdFai->SetText(c, 1, std::to_string(kReferenceDiameters[c - 1]));
  }
  SprdFai->setFixedHeight(30);
  v->addWidget(SprdFai);

  auto* box = new QHBoxLayout;
  imNFai = new forms::NumberBox(this, "imNFai");
  imNFai->SetFormat("##0");
  imNFai->SetMinValue(0);
  imNFai->SetMaxValue(999);
  imNFai->setMaximumWidth(80);
  box->addWidget(new QLabel(Q("削孔径 ："), this));
  box->addWidget(imNFai);
  box->addWidget(new QLabel(Q("(mm)"), this));
  box->addStretch();
  v->addLayout(box);

  OKButton = new forms::CommandButton(Q("代入"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  v->addLayout(Buttons(OKButton, CancelButton));
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Moving to a cell in either grid puts its value into the number box. A new position of -1 names
  // no cell, and the box then keeps its value.
  for (forms::Grid* g : {SprdKikaku, SprdFai})
    connect(g, &forms::Grid::LeaveCell, this, [this, g](int, int, int newCol, int newRow, bool&) {
      if (newCol != -1 && newRow != -1) TakeCell(*g, newCol, newRow);
    });

  // The dialog reads the method master itself; the tendons come from the
  // catalogue. Without the master the grid stays empty.
  basDB::ConnectionPtr tmst, tendon;
  suuryoucat::SakukoukeiTable t;
  bool loaded = false;
  // The tendon database is tried only after the method master has opened, since LoadSakukoukei
  // needs both. loaded becomes true only when the query has run through without an error.
  if (basDB::OpenConnection(tmst, suuryoucat::AncDbPath("dbTMST.mdb")) &&
      basDB::OpenConnection(tendon, suuryoucat::AncDbPath("dbTENDON.mdb"))) {
    try {
      t = suuryoucat::LoadSakukoukei(*tmst, *tendon, m.kouzai, m.kouhou, m.kikaku);
      loaded = true;
    } catch (const vb::VbError& e) {
      DbMessage(e, owner);
    }
  }
  basDB::CloseConnection(tendon);
  basDB::CloseConnection(tmst);
  for (int i = 1; i <= 5; ++i) SprdKikaku->SetText(i + 1, 0, t.headings[static_cast<size_t>(i - 1)]);
  // standardCol is a grid column, not an index into the diameters: 4 ticks column 4, which shows
  // saku[2]. A value below 2 means no standard column, and nothing is ticked.
  if (t.standardCol >= 2 && t.standardCol <= 6) SprdKikaku->SetText(t.standardCol, 1, "1");
  // One row more than there are tendons, for the check box row. Tendon k therefore stands in row k
  // + 1 but is numbered k in the row header.
  SprdKikaku->SetMaxRows(static_cast<int32_t>(t.rows.size()) + 1);
  for (int k = 1; k <= static_cast<int>(t.rows.size()); ++k) {
    const auto& r = t.rows[static_cast<size_t>(k - 1)];
    const int row = k + 1;
    SprdKikaku->SetText(0, row, std::to_string(k));
    StaticCell(*SprdKikaku, 1, row, false);
    SprdKikaku->SetText(1, row, r.name);
    for (int i = 1; i <= 5; ++i) {
      StaticCell(*SprdKikaku, i + 1, row, true);
      const int32_t d = r.saku[static_cast<size_t>(i - 1)];
      SprdKikaku->SetText(i + 1, row, d != 0 ? std::to_string(d) : std::string());
    }
  }
  const int col = t.standardCol >= 2 ? t.standardCol : 2;
  if (loaded && t.standardCol >= 2) SprdKikaku->SetActiveCell(col, m.selectIndex + 1);
  // With selectIndex 3 and standard column 4 the box starts with the third tendon's diameter, read
  // from row 4. selectIndex 0 would lead to row 1, whose "1" is a tick and not a diameter, so it
  // is excluded and the box starts empty.
  const std::string start = m.selectIndex != 0 && t.standardCol >= 2 ? SprdKikaku->GetText(col, m.selectIndex + 1) : "";
  if (Numeric(start)) imNFai->SetValue(vb::CDbl(start));
  else imNFai->SetNull();
  SetFixedDialogStyle();
}

void DlgSuuryouSakukoukeiList::showEvent(QShowEvent* e) {
  forms::ModalDialog::showEvent(e);
  // The active cell was set before the grid had its size: show the list
  // from its top.
  SprdKikaku->SetTopRow(1);
  SprdKikaku->SetLeftCol(1);
}

// A cell without a number, such as the blank shown for a diameter of 0, empties the box, so that
// no earlier value stays behind to be assigned.
void DlgSuuryouSakukoukeiList::TakeCell(forms::Grid& g, int col, int row) {
  const std::string t = g.GetText(col, row);
  if (Numeric(t)) imNFai->SetValue(vb::CDbl(t));
  else imNFai->SetNull();
}

void DlgSuuryouSakukoukeiList::OKButton_Click() {
  // The number box decides, not the grid, so a diameter typed by hand is accepted without choosing
  // a cell. Its limit of 999 keeps the conversion to an integer within range.
  if (!imNFai->Value()) {
    forms::MsgBox(Q("代入する規格を選択して下さい。"), forms::vbInformation, {}, this);
    return;
  }
  IsOK = true;
  Diameter = vb::CLng(*imNFai->Value());
  accept();
}

// diameter is 0 after a cancel, whatever the caller passed in. Only a true result makes it a
// choice.
bool DlgSuuryouSakukoukeiList::ShowForm(const ReferenceMaterial& m, int32_t& diameter, QWidget* owner) {
  diameter = 0;
  DlgSuuryouSakukoukeiList d(m, owner);
  forms::CenterOnOwner(&d, owner);
  d.ShowModal();
  if (d.IsOK) diameter = d.Diameter;
  return d.IsOK;
}

// ------------------------------------------------------------ tension allowances

DlgSuuryouYotyouList::DlgSuuryouYotyouList(const ReferenceMaterial& m, QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgSuuryouYotyouList");
  setWindowTitle(Q("緊張余長の参照"));
  auto* v = new QVBoxLayout(this);
  Labels(LblKouhou, LblKikaku, m, this, v);
  SprdKikaku = new forms::Grid(this);
  SprdKikaku->setObjectName("SprdKikaku");
  CommonControl::SetSpreadStyle(*SprdKikaku);
  SprdKikaku->SetMaxCols(2);
  SprdKikaku->SetMaxRows(0);
  SprdKikaku->SetText(1, 0, "呼び名");
  SprdKikaku->SetText(2, 0, "余長\n(mm)");
  SprdKikaku->SetRowHeight(0, 34);
  SprdKikaku->SetColWidth(1, 14);
  SprdKikaku->SetColWidth(2, 8);
  // Selection works by whole rows, so OKButton_Click needs only the active row and reads the
  // allowance from column 2.
  SprdKikaku->SetOperationMode(sheet::OperationModeSingle);
  SprdKikaku->setMinimumSize(260, 300);
  v->addWidget(SprdKikaku);
  OKButton = new forms::CommandButton(Q("代入"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  v->addLayout(Buttons(OKButton, CancelButton));
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

  basDB::ConnectionPtr tendon;
  std::vector<std::pair<std::string, int32_t>> rows;
  if (basDB::OpenConnection(tendon, suuryoucat::AncDbPath("dbTENDON.mdb"))) {
    try {
      rows = suuryoucat::LoadYotyou(*tendon, m.kouzai, m.kouhou, m.kikaku);
    } catch (const vb::VbError& e) {
      DbMessage(e, owner);
    }
  }
  basDB::CloseConnection(tendon);
  // After a failed load rows is empty, the grid has no rows and the dialog can only be cancelled.
  SprdKikaku->SetMaxRows(static_cast<int32_t>(rows.size()));
  for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
    StaticCell(*SprdKikaku, 1, k, false);
    StaticCell(*SprdKikaku, 2, k, true);
    SprdKikaku->SetText(1, k, rows[static_cast<size_t>(k - 1)].first);
    const int32_t a = rows[static_cast<size_t>(k - 1)].second;
    SprdKikaku->SetText(2, k, a != 0 ? std::to_string(a) : std::string());
  }
  // Without a nominal name no row is chosen until the user picks one.
  rowChosen_ = m.selectIndex >= 1 && m.selectIndex <= SprdKikaku->MaxRows();
  if (rowChosen_) SprdKikaku->SetActiveCell(1, m.selectIndex);
  // Connected after the starting row is set, so that filling the grid cannot count as a choice by
  // the user. Row 0 is the heading, and a click on it withdraws the choice.
  connect(SprdKikaku, &forms::Grid::Click, this, [this](int, int row) { rowChosen_ = row >= 1; });
  connect(SprdKikaku, &forms::Grid::CellChanged, this, [this](int, int row) { rowChosen_ = row >= 1; });
  SetFixedDialogStyle();
}

// Scrolls back to the first row after the base class has handled the event. The active row stays
// as chosen, even if it lies further down.
void DlgSuuryouYotyouList::showEvent(QShowEvent* e) {
  forms::ModalDialog::showEvent(e);
  SprdKikaku->SetTopRow(1);
}

void DlgSuuryouYotyouList::OKButton_Click() {
  const int row = SprdKikaku->ActiveRow();
  // The active row alone is not enough, because the grid may report one that nobody picked;
  // rowChosen_ tells the two apart.
  if (!rowChosen_ || row <= 0 || row > SprdKikaku->MaxRows()) {
    forms::MsgBox(Q("代入する規格を選択して下さい。"), forms::vbInformation, {}, this);
    return;
  }
  IsOK = true;
  const std::string t = SprdKikaku->GetText(2, row);
  // A blank cell stands for an allowance of 0 and is assigned as such. This differs from the
  // diameter list, where an empty value is refused.
  Allowance = Numeric(t) ? vb::CLng(vb::CDbl(t)) : 0;
  accept();
}

// Works like the diameter list: the result is cleared first and set only when IsOK shows that a
// row was taken over.
bool DlgSuuryouYotyouList::ShowForm(const ReferenceMaterial& m, int32_t& allowance, QWidget* owner) {
  allowance = 0;
  DlgSuuryouYotyouList d(m, owner);
  forms::CenterOnOwner(&d, owner);
  d.ShowModal();
  if (d.IsOK) allowance = d.Allowance;
  return d.IsOK;
}

}  // namespace suuryouwin
