#include <cmath>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/conditions/frmCalcBase.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/core/SettingRules.h"

using vandra::g;

namespace {
constexpr int32_t kCalc1LightYellow = 0xCEFFFF;
constexpr int32_t kCalc1ButtonFace = static_cast<int32_t>(0x8000000Fu);
}  // namespace

frmCalc1::frmCalc1(QWidget* owner) : frmCalcBase(owner) {
  setObjectName("frmCalc1");
  BuildFrame(QStringLiteral("のり枠の形状"), true, true);
  forms::Grid* k = spdKeijou[0];
  k->SetMaxCols(2);
  k->SetMaxRows(5);
  k->SetRowHeaderCols(2);
  k->SetText(1, 0, "1：縦梁");
  k->SetText(2, 0, "2：横梁");
  for (int c = 1; c <= 2; ++c) {
    SetupShapeCell(c, 1, 0, 1, 99, true);
    SetupShapeCell(c, 2, 2, 0.5, 9.99);
    SetupShapeCell(c, 3, 2, 0, 9.99);
    SetupShapeCell(c, 4, 2, 0, 9.99);
    SetupShapeCell(c, 5, 2, -99999999.99, 99999999.99);
    k->SetCol(c);
    k->SetRow(5);
    k->SetLock(true);
    k->SetBackColor(kCalc1LightYellow);
  }
  k->SetColWidth(sheet::kSpreadHeader, 9);
  SetupSectionGrid();
  connect(CmbDanmen, &QComboBox::activated, this, [this] { CmbDanmen_Click(); });

  // Opening.
  OpenCommon();
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
  loading_ = true;
  imgKeijou->SetPicture(
      hanpic::Draw(work_.Kouzou == 0 ? hanpic::kFrameSupports : hanpic::kFrameElastic, imgKeijou->size(), 1));
  SetCmbEnabled();
  CmbDanmen->setCurrentIndex(work_.Type_Danmen != 0 ? 1 : 0);
  CmbDanmen_Click();
  const bool m0 = work_.Kouzou == 0;
  k->SetRowHiddenAt(1, !m0);
  k->SetRowHiddenAt(2, !m0);
  k->SetText(sheet::kSpreadHeader, 1, "スパン数");
  k->SetText(0, 1, "ln");
  k->SetText(sheet::kSpreadHeader, 2, "スパン長");
  k->SetText(0, 2, "l  (m)");
  k->SetText(sheet::kSpreadHeader, 3, m0 ? "張出し長" : "スパン長(片側)");
  k->SetText(0, 3, "la (m)");
  k->SetText(sheet::kSpreadHeader, 4, "〃");
  k->SetText(0, 4, "lb (m)");
  k->SetText(sheet::kSpreadHeader, 5, m0 ? "枠長" : "スパン長");
  k->SetText(0, 5, m0 ? "L  (m)" : "l  (m)");
  if (!m0) hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
  forms::Grid* s = spdKeijou[1];
  s->SetRowHiddenAt(6, true);
  s->SetRowHiddenAt(7, true);
  OptHaitiLen[work_.Type_CalcHaitiLen != 0 ? 1 : 0]->setChecked(true);
  SetHaitiLenCaption();
  ShowSectionColumns();
  if (work_.Type_Haikin == 0) {
    for (int c = 1; c <= 2; ++c) {
      s->SetCol(c);
      s->SetRow(5);
      s->SetBackColor(kCalc1ButtonFace);
      s->SetForeColor(kCalc1ButtonFace);
    }
    lastRow_ = 4;
  } else {
    lastRow_ = 5;
  }
  pbasHanryoku::SetBeamCaptions(*s, work_.Type_Danmen);
  WriteShapeGrid();
  FillSectionGrid();
  SetShiatsuBeamWidth();
  loading_ = false;
  FinishOpening();
}

void frmCalc1::SetCmbEnabled() {
  if (work_.Kouzou == 1) {
    work_.Type_Danmen = 0;
    CmbDanmen->setEnabled(false);
  }
  if (work_.WakuCalcType == 0) {
    work_.Type_Danmen = 0;
    work_.Type_Haikin = 0;
    CmbDanmen->setEnabled(false);
    CmbHaikin->setEnabled(false);
  }
}

void frmCalc1::ShowSectionColumns() {
  forms::Grid* s = spdKeijou[1];
  s->SetColHiddenAt(1, false);
  s->SetColHiddenAt(2, false);
  if (work_.Type_Danmen == 0) {
    if (work_.Kouzou == 0 && work_.Buntan == 2) s->SetColHiddenAt(1, true);
    else s->SetColHiddenAt(2, true);
  }
}

void frmCalc1::CmbDanmen_Click() {
  work_.Type_Danmen = static_cast<int16_t>(CmbDanmen->currentIndex());
  forms::Grid* s = spdKeijou[1];
  s->SetColHiddenAt(1, false);
  s->SetColHiddenAt(2, false);
  if (work_.Type_Danmen == 0) {
    if (work_.Buntan == 2) s->SetColHiddenAt(1, true);
    else s->SetColHiddenAt(2, true);
  }
  s->SetActiveCell(s->ColHidden(1) ? 2 : 1, std::max<int32_t>(1, s->ActiveRow()));
  SetShiatsuBeamWidth();
  pbasHanryoku::SetBeamCaptions(*s, work_.Type_Danmen);
}

void frmCalc1::SetShiatsuBeamWidth() {
  work_.Shiatsu[1][4] = (work_.Kouzou == 0 && work_.Buntan == 2 && work_.Type_Danmen == 0) ? work_.DanmenKeijou[1][2]
                                                                                         : work_.DanmenKeijou[1][1];
  work_.Shiatsu[1][5] = work_.DanmenKeijou[1][2];
}

void frmCalc1::FillSectionGrid() {
  const bool was = loading_;
  loading_ = true;
  forms::Grid* s = spdKeijou[1];
  s->ClearTextBlock(1, 1, 2, 7);
  for (int i = 1; i <= 2; ++i) {
    for (int r : {1, 2, 3}) {
      if (work_.DanmenKeijou[r][i] != 0) s->SetFloat(i, r, work_.DanmenKeijou[r][i]);
    }
    if (work_.DanmenKeijou[4][i] != 0) s->SetFloat(i, 5, work_.DanmenKeijou[4][i]);
    const float row4 = work_.Type_CalcHaitiLen != 0 ? work_.HaitiLenKeijyou[2][i] : work_.HaitiLenKeijyou[1][i];
    if (row4 != vb::kNotEnteredSng) s->SetFloat(i, 4, row4);
    s->SetFloat(i, 6, work_.DanmenKeijou[5][i]);
    s->SetFloat(i, 7, work_.DanmenKeijou[6][i]);
  }
  loading_ = was;
}

// Both beams take the section; the placement length is entered directly.
void frmCalc1::ApplyStandardSection(const CDataDanmen& d) {
  SelectHaitiLen(0);
  SectionToBothBeams(d);
  FillSectionGrid();
  forms::Grid* s = spdKeijou[1];
  for (int i = 1; i <= 2; ++i) {
    if (d.HaitiLen == vb::kNotEnteredSng) s->SetText(i, 4, {});
    else s->SetFloat(i, 4, std::round(d.HaitiLen));
  }
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetShiatsuBeamWidth();
  SetJibanshijiLabel();
}

void frmCalc1::ShapeCellChanged(int col) {
  ReadShapeGrid();
  if (col >= 1 && col <= 2)
    work_.WakuKeijou[5][col] = hansetting::FrameLength(work_.Kouzou, work_.WakuKeijou[1][col], work_.WakuKeijou[2][col],
                                                       work_.WakuKeijou[3][col], work_.WakuKeijou[4][col]);
  WriteShapeGrid();
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
}

void frmCalc1::SectionCellChanged() {
  GetSpdDanmen();
  if (work_.Kouzou == 1) {
    hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
    FillSectionGrid();
  }
  SetShiatsuBeamWidth();
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
}
