#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/conditions/frmStirrup.h"
#include "reaction/tables/basKikaku.h"

namespace {

bool ValidCell(const std::string& t) { return !t.empty() && vb::IsNumeric(t) && vb::CDbl(t) != 0; }

int16_t ComboIndex(forms::Grid& g, int32_t col, int32_t row) {
  if (g.GetText(col, row).empty()) return vb::kNotEnteredInt;
  g.SetCol(col);
  g.SetRow(row);
  const int16_t sel = g.TypeComboBoxCurSel();
  return sel < 0 ? vb::kNotEnteredInt : static_cast<int16_t>(sel + 1);
}

void SetCombo(forms::Grid& g, int32_t col, int32_t row, int16_t index1) {
  g.SetCol(col);
  g.SetRow(row);
  if (index1 != vb::kNotEnteredInt && index1 >= 1 && index1 <= g.TypeComboBoxCount())
    g.SetTypeComboBoxCurSel(static_cast<int16_t>(index1 - 1));
}

}  // namespace

UserCtrlTekkin::UserCtrlTekkin(QWidget* parent) : QWidget(parent) {
  setObjectName("UCtrlTekkin");
  auto* lay = new QGridLayout(this);
  const std::string bars = basKikaku::GetTekkinNameList(basKikaku::Tables());

  SprdTekkin = new forms::Grid(this);
  SprdTekkin->setObjectName("SprdTekkin");
  SprdTekkin->SetMaxCols(3);
  SprdTekkin->SetMaxRows(1);
  SprdTekkin->SetColHeaderRows(2);
  SprdTekkin->SetText(1, sheet::kSpreadHeader, "主鉄筋の範囲");
  SprdTekkin->AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  SprdTekkin->SetText(1, 0, "最小");
  SprdTekkin->SetText(2, 0, "最大");
  SprdTekkin->SetText(3, sheet::kSpreadHeader, "最大本数\n(片側)");
  SprdTekkin->AddCellSpan(3, sheet::kSpreadHeader, 1, 2);
  SprdTekkin->SetText(0, 1, "主鉄筋");
  for (int c = 1; c <= 2; ++c) {
    SprdTekkin->SetCol(c);
    SprdTekkin->SetRow(1);
    SprdTekkin->SetCellType(sheet::CellTypeComboBox);
    SprdTekkin->SetTypeComboBoxList(bars);
  }
  SprdTekkin->SetCol(3);
  SprdTekkin->SetRow(1);
  SprdTekkin->SetCellType(sheet::CellTypeInteger);
  SprdTekkin->SetTypeIntegerMin(0);
  SprdTekkin->SetTypeIntegerMax(99);
  SprdTekkin->SetVisibleRows(1);
  CommonControl::SetSpreadStyle(*SprdTekkin);
  CommonControl::ResetGridOption(*SprdTekkin);

  SprdStirrup = new forms::Grid(this);
  SprdStirrup->setObjectName("SprdStirrup");
  SprdStirrup->SetMaxCols(5);
  SprdStirrup->SetMaxRows(1);
  SprdStirrup->SetColHeaderRows(2);
  SprdStirrup->SetText(1, sheet::kSpreadHeader, "スターラップ");
  SprdStirrup->AddCellSpan(1, sheet::kSpreadHeader, 2, 1);
  SprdStirrup->SetText(3, sheet::kSpreadHeader, "配置間隔 (mm)");
  SprdStirrup->AddCellSpan(3, sheet::kSpreadHeader, 3, 1);
  const char* heads[] = {"呼び径", "本数", "最小", "最大", "丸め"};
  for (int c = 1; c <= 5; ++c) SprdStirrup->SetText(c, 0, heads[c - 1]);
  SprdStirrup->SetRowHeadersShow(false);
  SprdStirrup->SetCol(1);
  SprdStirrup->SetRow(1);
  SprdStirrup->SetCellType(sheet::CellTypeComboBox);
  SprdStirrup->SetTypeComboBoxList(bars);
  for (int c = 2; c <= 5; ++c) {
    SprdStirrup->SetCol(c);
    SprdStirrup->SetCellType(sheet::CellTypeInteger);
    SprdStirrup->SetTypeIntegerMin(0);
    SprdStirrup->SetTypeIntegerMax(9999);
  }
  SprdStirrup->SetVisibleRows(1);
  CommonControl::SetSpreadStyle(*SprdStirrup);

  imNKaburi = hanform::NumberBox(this, "imNKaburi", "##0", 0, 999);
  imNAki = hanform::NumberBox(this, "imNAki", "##0", 0, 999);
  ChkStirrup = new QCheckBox(QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)"), this);
  ChkStirrup->setObjectName("ChkStirrup");
  PicArea = new forms::PictureBox(this, "PicArea");
  PicArea->setFixedSize(110, 90);
  PmFlatBtnStirrup = new forms::FlatButton(this, "PmFlatBtnStirrup");

  lay->addWidget(SprdTekkin, 0, 0, 1, 3);
  lay->addWidget(PicArea, 0, 3, 3, 1);
  lay->addWidget(hanform::Label(this, "最小かぶり"), 1, 0);
  lay->addWidget(imNKaburi, 1, 1);
  lay->addWidget(hanform::Label(this, "(mm)"), 1, 2);
  lay->addWidget(hanform::Label(this, "最小水平あき"), 2, 0);
  lay->addWidget(imNAki, 2, 1);
  lay->addWidget(hanform::Label(this, "(mm)"), 2, 2);
  lay->addWidget(ChkStirrup, 3, 0, 1, 3);
  lay->addWidget(PmFlatBtnStirrup, 3, 3);
  lay->addWidget(SprdStirrup, 4, 0, 1, 4);
  // Tab walks the control as it is laid out: the stirrup grid, made with the
  // bar grid, comes last, under its switch.
  setTabOrder(SprdTekkin, imNKaburi);
  setTabOrder(imNKaburi, imNAki);
  setTabOrder(imNAki, ChkStirrup);
  setTabOrder(ChkStirrup, PmFlatBtnStirrup);
  setTabOrder(PmFlatBtnStirrup, SprdStirrup);

  connect(SprdTekkin, &forms::Grid::Change, this, &UserCtrlTekkin::SprdTekkin_Change);
  connect(SprdStirrup, &forms::Grid::Change, this, &UserCtrlTekkin::SprdStirrup_Change);
  connect(SprdTekkin, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    if (k.KeyCode != forms::vbKeyDelete) return;
    const int32_t c = SprdTekkin->ActiveCol(), r = SprdTekkin->ActiveRow();
    SprdTekkin->SetCol(c);
    SprdTekkin->SetRow(r);
    if (!SprdTekkin->Lock()) SprdTekkin->SetText(c, r, "");
    if (c == 3) TekkinRange->MaxNum = vb::kNotEnteredInt;
  });
  for (forms::NumberBox* b : {imNKaburi, imNAki})
    connect(b, &forms::NumberBox::KeyDown, this,
            [b](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(b, static_cast<int16_t>(k.KeyCode)); });
  connect(imNKaburi, &forms::NumberBox::Change, this, [this] {
    if (filling_) return;
    DanmenCommon->MinKaburi = (imNKaburi->IsNull() || *imNKaburi->Value() == 0)
                                  ? vb::kNotEnteredSng
                                  : static_cast<float>(*imNKaburi->Value());
  });
  connect(imNAki, &forms::NumberBox::Change, this, [this] {
    if (filling_) return;
    DanmenCommon->SuiheiAki =
        (imNAki->IsNull() || *imNAki->Value() == 0) ? vb::kNotEnteredSng : static_cast<float>(*imNAki->Value());
  });
  connect(ChkStirrup, &QCheckBox::clicked, this, &UserCtrlTekkin::ChkStirrup_Click);
  connect(PmFlatBtnStirrup, &forms::FlatButton::Click, this, [this] { frmStirrup::ShowForm(this); });
}

void UserCtrlTekkin::SetHanInf(const CHanInf& v) {
  han_ = v.TypeValue();
  ChkStirrup->setText(han_.Type_Han <= 1 && han_.WakuCalcType == 0
                          ? QStringLiteral("スターラップを配置する")
                          : QStringLiteral("スターラップを検討する(τc＞τcaとなる時に配置)"));
}

CHanInf UserCtrlTekkin::GetHanInf() const {
  CHanInf h;
  h.SetTypeValue(han_);
  return h;
}

void UserCtrlTekkin::SetDataUserCtrlTekkin() {
  filling_ = true;
  ShowPicture();
  SprdTekkin->ClearTextBlock(1, 1, 3, 1);
  SetCombo(*SprdTekkin, 1, 1, TekkinRange->IndexMin);
  SetCombo(*SprdTekkin, 2, 1, TekkinRange->IndexMax);
  if (TekkinRange->MaxNum != vb::kNotEnteredInt) SprdTekkin->SetInteger(3, 1, TekkinRange->MaxNum);
  if (DanmenCommon->SuiheiAki != vb::kNotEnteredSng) mSubHanryoku::SetNumberBox(imNAki, DanmenCommon->SuiheiAki);
  if (DanmenCommon->MinKaburi != vb::kNotEnteredSng) mSubHanryoku::SetNumberBox(imNKaburi, DanmenCommon->MinKaburi);
  ChkStirrup->setChecked(vb::FromBool16(StirrupRange->IsSelect));
  SprdStirrup->ClearTextBlock(1, 1, 5, 1);
  SetCombo(*SprdStirrup, 1, 1, StirrupRange->IndexTekkin);
  const int16_t vals[] = {StirrupRange->num, StirrupRange->MinLen, StirrupRange->MaxLen};
  for (int c = 2; c <= 4; ++c)
    if (vals[c - 2] != vb::kNotEnteredInt) SprdStirrup->SetInteger(c, 1, vals[c - 2]);
  if (DanmenCommon->StirrupMarume != vb::kNotEnteredSng)
    SprdStirrup->SetFloat(5, 1, DanmenCommon->StirrupMarume);
  SetStirrupEnabled();
  ShowPicture();
  filling_ = false;
}

void UserCtrlTekkin::SprdTekkin_Change(int col, int row) {
  if (filling_ || row != 1) return;
  if (col == 1) TekkinRange->IndexMin = ComboIndex(*SprdTekkin, 1, 1);
  if (col == 2) TekkinRange->IndexMax = ComboIndex(*SprdTekkin, 2, 1);
  if (col == 3) {
    const std::string t = SprdTekkin->GetText(3, 1);
    if (ValidCell(t) && vb::CDbl(t) > 1) {
      TekkinRange->MaxNum = vb::CInt(vb::CDbl(t));
    } else {
      TekkinRange->MaxNum = vb::kNotEnteredInt;
      if (!t.empty()) SprdTekkin->SetText(3, 1, "");
    }
  }
}

void UserCtrlTekkin::SprdStirrup_Change(int col, int row) {
  if (filling_ || row != 1) return;
  if (col == 1) {
    StirrupRange->IndexTekkin = ComboIndex(*SprdStirrup, 1, 1);
    return;
  }
  const std::string t = SprdStirrup->GetText(col, 1);
  const bool ok = ValidCell(t);
  if (!ok && !t.empty()) SprdStirrup->SetText(col, 1, "");
  if (col == 5) {
    DanmenCommon->StirrupMarume = ok ? static_cast<float>(vb::CDbl(t)) : vb::kNotEnteredSng;
    return;
  }
  const int16_t v = ok ? vb::CInt(vb::CDbl(t)) : vb::kNotEnteredInt;
  if (col == 2) StirrupRange->num = v;
  if (col == 3) StirrupRange->MinLen = v;
  if (col == 4) StirrupRange->MaxLen = v;
}

void UserCtrlTekkin::ChkStirrup_Click() {
  StirrupRange->IsSelect = vb::ToBool16(ChkStirrup->isChecked());
  SetStirrupEnabled();
  ShowPicture();
}

void UserCtrlTekkin::SetStirrupEnabled() {
  const bool on = ChkStirrup->isChecked();
  CommonControl::SetSpreadEnabled(on, *SprdStirrup);
  if (on) CommonControl::ResetGridOption(*SprdStirrup);
}

void UserCtrlTekkin::ShowPicture() {
  const bool st = ChkStirrup->isChecked();
  const bool dbl = han_.Type_Haikin != 0;
  const hanpic::Kind k = st ? (dbl ? hanpic::kRebarDoubleStirrup : hanpic::kRebarSingleStirrup)
                            : (dbl ? hanpic::kRebarDouble : hanpic::kRebarSingle);
  PicArea->setProperty("image", static_cast<int>(k - hanpic::kRebarSingle + 1));
  PicArea->SetPicture(hanpic::Draw(k, PicArea->size()));
}
