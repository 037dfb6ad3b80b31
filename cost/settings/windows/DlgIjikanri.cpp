/*
 * Edits the maintenance part of the cost choices: a grid with one column for the lift-off test and
 * one for re-tensioning, and below it the tensioning jig with its name, price and head types.
 * ShowForm copies the caller's record into c_, ShowRecord fills the controls from it, and the
 * modal run follows. Lists and check boxes write to c_ as soon as they change, while typed cells,
 * the name and the price are read when OK is pressed. The locked cells are derived from c_, so
 * RefreshLocks has to follow a change of method. OK closes the window only when reading and
 * validation both give no message.
 */
#include "cost/settings/windows/DlgIjikanri.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <algorithm>

#include "common/spread/CommonControl.h"
#include "cost/settings/IjikanriCore.h"
#include "cost/settings/windows/CostDialogs.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace ijikanricore = DlgIjikanriCore;

namespace {


// The rows that hold a drop-down list in both columns.
constexpr int kLists[] = {ijikanricore::kRowMode, ijikanricore::kRowHead};

}  // namespace

DlgIjikanri::DlgIjikanri(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(Q("DlgIjikanri"));
  setWindowTitle(Q("維持管理コストの設定"));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 6540, 6060);

  auto* fra = new QGroupBox(Q("維持管理コストの設定"), this);
  fra->setObjectName(Q("fraIjikanri"));
  fra->setGeometry(8, 6, 420, 340);

  SprdIjikanri = new forms::Grid(fra);
  SprdIjikanri->setObjectName(Q("SprdIjikanri"));
  SprdIjikanri->setGeometry(10, 20, 356, 152);
  forms::Grid& g = *SprdIjikanri;
  CommonControl::SetSpreadStyle(g);
  g.SetMaxCols(2);
  g.SetMaxRows(6);
  g.SetColWidth(0, 20);
  g.SetColWidth(1, 13);
  g.SetColWidth(2, 13);
  g.SetText(1, 0, "リフトオフ試験工");
  g.SetText(2, 0, "再緊張定着工");
  // The third label is left empty because it needs two lines and is set separately below, together
  // with a taller row.
  const char* rows[] = {"設定方法", "実施率 (%)", "", "施工延長 (m)", "実施回数 (回)", "くさびナットの歩掛"};
  for (int r = 1; r <= 6; ++r) g.SetText(0, r, rows[r - 1]);
  g.SetText(0, 0, "");
  g.SetText(0, ijikanricore::kRowHonsu, "施工延長当りの\n実施本数 (本)");
  g.SetRowHeight(ijikanricore::kRowHonsu, 26);
  for (int c = 1; c <= 2; ++c) {
    // The cell setters work on the current column and row, so these must be set before each group
    // of calls.
    g.SetCol(c);
    for (int r : kLists) {
      g.SetRow(r);
      g.SetCellType(sheet::CellTypeComboBox);
      // The position in the list is the stored value: 割合 is 0 and 本数 is 1, クサビ is 0 and ナット is 1.
      // ShowRecord and CellChanged pass these numbers through unchanged, so the entries must not
      // be reordered.
      g.SetTypeComboBoxList(r == ijikanricore::kRowMode ? "割合\t本数" : "クサビ\tナット");
    }
    g.SetRow(ijikanricore::kRowRitu);
    g.SetCellType(sheet::CellTypeFloat);
    g.SetTypeFloatDecimalPlaces(2);
    g.SetTypeFloatMin(0);
    g.SetTypeFloatMax(ijikanricore::kRituMax);
    const std::pair<int, int> ints[] = {{ijikanricore::kRowHonsu, ijikanricore::kHonsuMax},
                                        {ijikanricore::kRowEntyou, ijikanricore::kEntyouMax},
                                        {ijikanricore::kRowCount, ijikanricore::kCountMax}};
    for (const auto& [r, max] : ints) {
      g.SetRow(r);
      g.SetCellType(sheet::CellTypeInteger);
      g.SetTypeIntegerMin(0);
      g.SetTypeIntegerMax(max);
    }
  }
  // Column 2 has no construction length of its own.
  g.SetCol(2);
  // Replaces the integer cell the loop has just made here. ShowRecord and RefreshLocks skip this
  // cell, and the lock keeps DeleteKey away from it.
  g.SetRow(ijikanricore::kRowEntyou);
  g.SetCellType(sheet::CellTypeStaticText);
  g.SetLock(true);
  g.SetBackColor(sheet::RGB(224, 224, 224));

  PmFlatBtn1 = new forms::FlatButton(fra, Q("PmFlatBtn1"));
  PmFlatBtn1->setGeometry(370, 44, 44, 20);
  PmFlatBtnRitu = new forms::FlatButton(fra, Q("PmFlatBtnRitu"));
  PmFlatBtnRitu->setGeometry(370, 148, 44, 20);

  ChkLiftoffZairyou = new QCheckBox(Q("リフトオフ試験工に緊張治具を計上する"), fra);
  ChkLiftoffZairyou->setObjectName(Q("ChkLiftoffZairyou"));
  ChkLiftoffZairyou->setGeometry(10, 184, 300, 20);
  PmFlatBtnZairyou = new forms::FlatButton(fra, Q("PmFlatBtnZairyou"));
  PmFlatBtnZairyou->setGeometry(312, 184, 44, 20);
  auto* ln = new QLabel(Q("名称"), fra);
  ln->setGeometry(30, 212, 40, 20);
  imTZairyouName = new forms::TextBox(fra, Q("imTZairyouName"));
  imTZairyouName->setGeometry(70, 210, 200, 22);
  imTZairyouName->SetMaxLength(40);
  auto* lt = new QLabel(Q("単価"), fra);
  lt->setGeometry(30, 240, 40, 20);
  imNZairyouTanka = new forms::NumberBox(fra, Q("imNZairyouTanka"));
  imNZairyouTanka->setGeometry(70, 238, 100, 22);
  imNZairyouTanka->SetFormat(Q("#,##0"));
  // A price of 0 can be entered; it is not the same as an empty box, which is stored as not
  // entered.
  imNZairyouTanka->SetMinValue(0);
  imNZairyouTanka->SetMaxValue(99999999);
  auto* lu = new QLabel(Q("（円/本）"), fra);
  lu->setGeometry(174, 240, 70, 20);
  jigLabels_ << ln << lt << lu;
  fraHeadType = new QGroupBox(Q("計上する定着具"), fra);
  fraHeadType->setObjectName(Q("fraHeadType"));
  fraHeadType->setGeometry(30, 266, 380, 42);
  // The order is tied to the fields: index 0 is Liftoffkusabi, 1 is Liftoffnut and 2 is
  // Liftoffkusabinut, both in the click handler and in ShowRecord.
  const char* heads[] = {"くさび", "ナット", "くさびナット"};
  for (int i = 0; i < 3; ++i) {
    ChkHeadType[static_cast<size_t>(i)] = new QCheckBox(Q(heads[i]), fraHeadType);
    ChkHeadType[static_cast<size_t>(i)]->setObjectName(QString("ChkHeadType(%1)").arg(i));
    ChkHeadType[static_cast<size_t>(i)]->setGeometry(14 + i * 110, 16, 104, 20);
  }

  cmdDefault = new forms::CommandButton(Q("初期値に戻す"), this, Q("cmdDefault"));
  cmdDefault->setGeometry(8, 356, 110, 28);
  cmdOK = new forms::CommandButton(Q("OK"), this, Q("cmdOK"));
  cmdOK->setGeometry(228, 356, 96, 28);
  cmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("cmdCancel"));
  cmdCancel->setGeometry(332, 356, 96, 28);

  // Typed cells and list selections arrive by different signals but are handled in one place,
  // which sorts them by row.
  connect(SprdIjikanri, &forms::Grid::Change, this, [this](int col, int row) { CellChanged(col, row); });
  connect(SprdIjikanri, &forms::Grid::ComboSelChange, this, [this](int col, int row) { CellChanged(col, row); });
  connect(SprdIjikanri, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    if (k.KeyCode == forms::vbKeyDelete) DeleteKey();
  });
  connect(PmFlatBtn1, &forms::FlatButton::Click, this, [this] { costdlg::ShowIjikanriSuuryo(this); });
  connect(PmFlatBtnRitu, &forms::FlatButton::Click, this, [this] { costdlg::ShowIjikanribugakari(this); });
  connect(PmFlatBtnZairyou, &forms::FlatButton::Click, this, [this] { costdlg::ShowKintyoujigu(this); });
  // Qt's clicked is not emitted by setChecked, so filling the boxes in ShowRecord does not come
  // back through these handlers.
  connect(ChkLiftoffZairyou, &QCheckBox::clicked, this, [this] {
    c_.IsLiftoffZairyou = vb::ToBool16(ChkLiftoffZairyou->isChecked());
    EnableJigControls(c_.IsLiftoffZairyou != 0);
  });
  for (int i = 0; i < 3; ++i)
    connect(ChkHeadType[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] {
      const int16_t v = vb::ToBool16(ChkHeadType[static_cast<size_t>(i)]->isChecked());
      (i == 0 ? c_.Liftoffkusabi : i == 1 ? c_.Liftoffnut : c_.Liftoffkusabinut) = v;
    });
  connect(cmdDefault, &QPushButton::clicked, this, [this] {
    // Any answer but Yes leaves both the record and the controls alone.
    if (forms::MsgBox(Q("維持管理工の入力値を規定値に戻します。よろしいですか？"),
                      forms::vbYesNo | forms::vbExclamation, {}, this) != forms::vbYes)
      return;
    // This changes only c_. The controls have to be refilled right after, or OK would read the old
    // cells back over the defaults.
    ijikanricore::SetDefaults(c_);
    ShowRecord();
  });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void DlgIjikanri::ShowRecord() {
  // Keeps CellChanged from reacting while the cells are being filled, when part of the grid still
  // shows earlier values.
  showing_ = true;
  forms::Grid& g = *SprdIjikanri;
  for (int col = 1; col <= 2; ++col) {
    const bool lift = col == ijikanricore::kColLiftoff;
    g.SetCol(col);
    g.SetRow(ijikanricore::kRowMode);
    g.SetTypeComboBoxCurSel(lift ? c_.LiftoffCalcType : c_.FixCalcType);
    g.SetRow(ijikanricore::kRowHead);
    g.SetTypeComboBoxCurSel(lift ? c_.LiftoffHead : c_.FixHead);
    // The re-tensioning column has no length of its own, so that one cell is passed over.
    for (int row : {ijikanricore::kRowRitu, ijikanricore::kRowHonsu, ijikanricore::kRowEntyou, ijikanricore::kRowCount})
      if (lift || row != ijikanricore::kRowEntyou) g.SetText(col, row, ijikanricore::CellText(c_, row, col));
  }
  ChkLiftoffZairyou->setChecked(c_.IsLiftoffZairyou != 0);
  imTZairyouName->SetText(Q(c_.LiftoffZairyoumei));
  // The sentinel is shown as an empty box and not as a number.
  if (c_.LiftoffZairyouTanka == vb::kCostNotEnteredLng) imNZairyouTanka->SetNull();
  else imNZairyouTanka->SetValue(c_.LiftoffZairyouTanka);
  ChkHeadType[0]->setChecked(c_.Liftoffkusabi != 0);
  ChkHeadType[1]->setChecked(c_.Liftoffnut != 0);
  ChkHeadType[2]->setChecked(c_.Liftoffkusabinut != 0);
  EnableJigControls(c_.IsLiftoffZairyou != 0);
  // The lock state depends on the methods in c_, so it is refreshed whenever the record is shown,
  // also after a reset to the defaults.
  RefreshLocks();
  showing_ = false;
}

void DlgIjikanri::EnableJigControls(bool on) {
  for (QLabel* l : jigLabels_) l->setEnabled(on);
  CommonControl::SetEnabledColor(on, imTZairyouName);
  CommonControl::SetEnabledColor(on, imNZairyouTanka);
  fraHeadType->setEnabled(on);
  for (QCheckBox* b : ChkHeadType) b->setEnabled(on);
}

void DlgIjikanri::RefreshLocks() {
  forms::Grid& g = *SprdIjikanri;
  for (int col = 1; col <= 2; ++col) {
    for (int row : {ijikanricore::kRowRitu, ijikanricore::kRowHonsu, ijikanricore::kRowEntyou}) {
      if (col == ijikanricore::kColFix && row == ijikanricore::kRowEntyou) continue;
      const bool locked = ijikanricore::IsLocked(c_, row, col);
      g.SetCol(col);
      g.SetRow(row);
      g.SetLock(locked);
      // -1 takes the cell back to its standard colour, so a cell that is unlocked again loses its
      // grey.
      g.SetBackColor(locked ? sheet::RGB(224, 224, 224) : -1);
      g.SetForeColor(locked ? sheet::syscolor::kGrayText : -1);
    }
  }
}

void DlgIjikanri::CellChanged(int col, int row) {
  // Ignores changes made by ShowRecord and those outside the two data columns.
  if (showing_ || col < 1 || col > 2) return;
  forms::Grid& g = *SprdIjikanri;
  const bool lift = col == ijikanricore::kColLiftoff;
  if (row == ijikanricore::kRowMode || row == ijikanricore::kRowHead) {
    g.SetCol(col);
    g.SetRow(row);
    // With nothing selected the list gives -1. The method then falls back to 0, by rate, while the
    // head type keeps -1 so that the choice can be recognised as not made.
    const int16_t sel = g.TypeComboBoxCurSel();
    if (row == ijikanricore::kRowMode) {
      (lift ? c_.LiftoffCalcType : c_.FixCalcType) = sel < 0 ? 0 : sel;
      // Changing between rate and number changes which cells may be typed in.
      RefreshLocks();
    } else {
      (lift ? c_.LiftoffHead : c_.FixHead) = sel;
    }
  } else if (row == ijikanricore::kRowEntyou && lift) {
    const std::string t = g.GetText(col, row);
    // A length of 0 or 0.0 is turned into an empty cell, meaning not entered. The tests run in
    // this order so that only numeric text is converted, and an emptied cell fails the first one,
    // which ends any repeated call.
    if (!vb::Trim(t).empty() && vb::IsNumeric(t) && vb::CDbl(t) == 0) g.SetText(col, row, "");
  }
}

void DlgIjikanri::DeleteKey() {
  // Rows 1 and 6 are lists; locked cells keep what they show.
  forms::Grid& g = *SprdIjikanri;
  // Without a block the range is just the active cell.
  int32_t c1 = g.ActiveCol(), r1 = g.ActiveRow(), c2 = c1, r2 = r1;
  if (g.IsBlockSelected()) {
    c1 = g.SelBlockCol();
    r1 = g.SelBlockRow();
    c2 = g.SelBlockCol2();
    r2 = g.SelBlockRow2();
    g.NormaliseBlock(&c1, &r1, &c2, &r2);
  }
  // The range is cut to the two data columns and to the rows between the two lists. A selection
  // covering rows 0 to 6 thus clears rows 2 to 5, and one lying wholly outside clears nothing.
  for (int32_t col = std::max(c1, 1); col <= std::min(c2, 2); ++col)
    for (int32_t row = std::max(r1, static_cast<int32_t>(ijikanricore::kRowRitu)); row <= std::min(r2, 5); ++row) {
      g.SetCol(col);
      g.SetRow(row);
      // Tested cell by cell, as a block can mix locked and open cells.
      if (!g.Lock()) g.SetText(col, row, "");
    }
}

void DlgIjikanri::OkClicked() {
  forms::Grid& g = *SprdIjikanri;
  // A cell still being edited has not passed its text to the grid yet; without this the last entry
  // would be missed.
  if (g.IsEditing()) g.CommitEdit();
  // ReadCells asks by row and column, the grid by column and row, so the lambda swaps the two. The
  // values go into c_, and a non-empty result is the message for a cell that could not be taken.
  const std::string bad = ijikanricore::ReadCells(c_, [&g](int row, int col) { return g.GetText(col, row); });
  for (int col = 1; col <= 2; ++col) {
    g.SetCol(col);
    g.SetRow(ijikanricore::kRowHead);
    (col == ijikanricore::kColLiftoff ? c_.LiftoffHead : c_.FixHead) = g.TypeComboBoxCurSel();
  }
  c_.LiftoffZairyoumei = imTZairyouName->Text().toStdString();
  // An empty price box is stored as the sentinel, so validation can tell it from a price of 0.
  c_.LiftoffZairyouTanka =
      imNZairyouTanka->IsNull() ? vb::kCostNotEnteredLng : vb::CLng(imNZairyouTanka->ValueOr(0));
  // A reading error goes first; the rules are checked only once all cells have been read.
  const std::string msg = bad.empty() ? ijikanricore::ValidateInput(c_) : bad;
  if (!msg.empty()) {
    forms::MsgBox(Q(msg), forms::vbOKOnly | forms::vbInformation, {}, this);
    // The window stays open with the user's input. c_ has already been changed, but the next OK
    // reads the controls again.
    return;
  }
  accept();
}

int16_t DlgIjikanri::ShowForm(typCOND_CHOICE& choicedata, QWidget* owner) {
  DlgIjikanri d(owner);
  // The dialog works on its own copy, which must be in place before ShowRecord fills the controls
  // from it.
  d.c_ = choicedata;
  d.ShowRecord();
  forms::CenterOnOwner(&d, owner);
  const int16_t result = d.ShowModal();
  // The edited copy goes back after Cancel too (the live edits are in it);
  // the caller keeps it only for -1.
  choicedata = d.c_;
  return result;
}
