#include "anchor/input/CatalogueNameDialogs.h"

#include <array>
#include <string>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/editors/CatalogueNameCore.h"
#include "anchor/input/DrillDiameterDialog.h"
#include "anchor/input/TendonDataDialog.h"
#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"

namespace {

using tablewidgets::Label;

forms::Grid* NameGrid(QWidget* parent, const char* name, int cols, int rows) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(QString::fromUtf8(name));
  CommonControl::SetSpreadStyle(*g);
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  g->SetCol(-1);
  g->SetRow(-1);
  g->SetCellType(sheet::CellTypeEdit);
  return g;
}

}  // namespace

// ---------------------------------------------------------------- cdlgS10

cdlgS10::cdlgS10(cdlgS1* opener)
    : TableDialog(opener, "cdlgS10", QStringLiteral("テンドン名変更"), 360, 380), opener_(opener) {
  Label(this, "Label1(0)", QStringLiteral("鋼材名"), 12, 16);
  cboTendon = new QComboBox(this);
  cboTendon->setObjectName(QStringLiteral("cboTendon"));
  cboTendon->setGeometry(80, 12, 268, 24);
  Label(this, "Label1(1)", QStringLiteral("鋼材名"), 12, 50);
  imTxtTen = new forms::TextBox(this, QStringLiteral("imTxtTen"));
  imTxtTen->setGeometry(80, 46, 268, 22);
  Label(this, "Label1(2)", QStringLiteral("鋼材種別"), 12, 84);
  sprType = NameGrid(this, "sprType", 1, 7);
  sprType->SetColWidth(1, 28);
  sprType->SetText(1, 0, "鋼材名");
  for (int r = 1; r <= 7; ++r) sprType->SetText(0, r, "種別" + std::to_string(r));
  sprType->move(80, 80);
  tablewidgets::FitDialogToGrid(this, *sprType, OKButton, CancelButton);

  const tendonspec::UserMemberList list = tendonspec::UserMembers();
  positions_ = list.positions;
  for (const std::string& s : list.items) cboTendon->addItem(QString::fromStdString(s));
  cboTendon->setCurrentIndex(list.selected);
  ShowMember();
  connect(cboTendon, &QComboBox::activated, this, [this](int) { ShowMember(); });
}

void cdlgS10::ShowMember() {
  selected_ = cboTendon->currentIndex();
  const int16_t pos = selected_ >= 1 && static_cast<size_t>(selected_) < positions_.size()
                          ? positions_[static_cast<size_t>(selected_)]
                          : -1;
  if (pos < 0) {
    imTxtTen->SetText(QString());
    for (int r = 1; r <= 7; ++r) sprType->SetText(1, r, "");
    return;
  }
  const basDB_TMST::typTMSTREC& m = basAnchor::g.usrAncMaster[static_cast<size_t>(pos)].usrTmst;
  imTxtTen->SetText(QString::fromStdString(vb::RTrim(m.MT_MENAME)));
  for (int r = 1; r <= 7; ++r) sprType->SetText(1, r, vb::RTrim(m.MT_STA[static_cast<size_t>(r - 1)].MT_STANAME));
}

bool cdlgS10::SaveMember() {
  std::array<std::string, 7> steel;
  for (int r = 1; r <= 7; ++r) steel[static_cast<size_t>(r - 1)] = sprType->GetText(1, r);
  const int16_t pos = selected_ >= 1 ? positions_[static_cast<size_t>(selected_)] : -1;
  std::vector<int16_t> listed(positions_.begin() + 1, positions_.end());
  return tendonspec::SaveUserMember(pos, imTxtTen->Text().toStdString(), steel, listed);
}

bool cdlgS10::DeleteMember() { return tendonspec::DeleteUserMember(positions_[static_cast<size_t>(selected_)]); }

bool cdlgS10::OnOK() {
  const bool named = !vb::RTrim(imTxtTen->Text().toStdString()).empty();
  bool done = false;
  if (named) {
    done = SaveMember();
  } else if (selected_ < 1) {
    forms::MsgBox(QStringLiteral("鋼材名が入力されていません。\r鋼材名は必ず入力してください。"), forms::vbExclamation,
                  QStringLiteral("入力エラー"), this);
    imTxtTen->setFocus();
  } else if (forms::MsgBox(QStringLiteral("削除してよろしいですか。"), forms::vbOKCancel | forms::vbQuestion,
                           QStringLiteral("削除確認"), this) == forms::vbOK) {
    done = DeleteMember();
  }
  if (!done) return false;
  if (opener_) opener_->FillTendonCombo(selected_ - 1);
  return true;
}

// ---------------------------------------------------------------- cdlgS12

cdlgS12::cdlgS12(int16_t kind, cdlgS1* opener)
    : TableDialog(opener, "cdlgS12", QString::fromStdString(tendonspec::NameDialogCaption(kind)), 300, 360),
      kind_(kind),
      opener_(opener) {
  sprName = NameGrid(this, "sprName", 1, 10);
  sprName->SetColWidth(1, 28);
  sprName->SetText(1, 0, tendonspec::NameDialogHeader(kind));
  const std::array<std::string, 10> names = tendonspec::CurrentNames(kind);
  for (int r = 1; r <= 10; ++r) sprName->SetText(1, r, names[static_cast<size_t>(r - 1)]);
  sprName->move(12, 12);
  tablewidgets::FitDialogToGrid(this, *sprName, OKButton, CancelButton);
}

bool cdlgS12::OnOK() {
  std::array<std::string, 10> names;
  for (int r = 1; r <= 10; ++r) names[static_cast<size_t>(r - 1)] = sprName->GetText(1, r);
  if (!tendonspec::SaveNames(kind_, names)) return false;
  if (opener_) opener_->FillPlateNutCombos();
  return true;
}

// ---------------------------------------------------------------- cdlgS20

cdlgS20::cdlgS20(cdlgS2* opener)
    : TableDialog(opener, "cdlgS20", QStringLiteral("削孔種名設定"), 520, 220), opener_(opener) {
  vaSpread1 = NameGrid(this, "vaSpread1", 5, 4);
  for (int t = 1; t <= 5; ++t) {
    vaSpread1->SetColWidth(t, 12);
    vaSpread1->SetText(t, 0, std::to_string(t));
  }
  vaSpread1->move(12, 12);
  tablewidgets::FitDialogToGrid(this, *vaSpread1, OKButton, CancelButton);
  FillNames();
}

void cdlgS20::FillNames() {
  const tendonspec::DrillTypeNames names = tendonspec::CurrentDrillTypeNames();
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 4; ++l)
      vaSpread1->SetText(t, l, names[static_cast<size_t>(t - 1)][static_cast<size_t>(l - 1)]);
}

bool cdlgS20::SaveNames() {
  tendonspec::DrillTypeNames names;
  for (int t = 1; t <= 5; ++t)
    for (int l = 1; l <= 4; ++l)
      names[static_cast<size_t>(t - 1)][static_cast<size_t>(l - 1)] = vaSpread1->GetText(t, l);
  return tendonspec::SaveDrillTypeNames(names);
}

bool cdlgS20::OnOK() {
  // A name that could not be written keeps the dialog open, the table and
  // the master unchanged.
  if (!SaveNames()) return false;
  if (opener_) opener_->SetDrillTypeHeaders();
  return true;
}
