/*
 * Runs the condition window for the cross block, the flat block and the continuous plate on top of
 * the shared base form. Entries are kept in work_; when a cell, a tab or the beam formula changes,
 * the handlers read the controls into it, recompute what depends on the change and refill the
 * grids from it. Except on the cross block, the beam width is not typed but worked out from the
 * anchor plate width and the section, so CalcVirtualBeamWidth has to run before FillSectionGrid
 * shows it. Calculate validates work_, stores it and runs the design on the shared records.
 */
#include <algorithm>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/geometry/CommonEvent.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanPictures.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/conditions/frmCalcBase.h"
#include "reaction/conditions/frmH4.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/tables/basKikaku.h"

using vandra::g;

namespace {
// Marks cells the user cannot edit because the program works out their value.
constexpr int32_t kCalcPlatesLightYellow = 0xCEFFFF;
// The literal has its top bit set and does not fit a positive int32_t, so it is written unsigned
// and cast.
constexpr int32_t kCalcPlatesButtonFace = static_cast<int32_t>(0x8000000Fu);
// No tab: the record goes to every tab's copy and is taken from none.
constexpr int kNoTab = -1;
}  // namespace

// Builds the controls first and fills them from the record afterwards. The grids take column
// before row in their calls, while the record arrays take the quantity first and the beam or
// direction second.
frmCalcPlate::frmCalcPlate(int16_t typeHan, QWidget* owner) : frmCalcBase(owner), type_(typeHan) {
  setObjectName(IsCross() ? "frmCalc3" : IsRenzoku() ? "frmCalc4" : "frmCalc2");
  BuildFrame(QStringLiteral("板の形状"), IsCross(), IsCross());
  forms::Grid* k = spdKeijou[0];
  k->SetMaxCols(2);
  k->SetMaxRows(5);
  k->SetRowHeaderCols(2);
  k->SetText(1, 0, "1：縦梁");
  k->SetText(2, 0, "2：横梁");
  // The continuous plate gets a smaller upper limit for its side lengths than the blocks, 9.99
  // against 99.99.
  const double maxLen = IsRenzoku() ? 9.99 : 99.99;
  for (int c = 1; c <= 2; ++c) {
    SetupShapeCell(c, 1, 0, 1, 99, true);
    SetupShapeCell(c, 2, 2, 0.5, 9.99);
    SetupShapeCell(c, 3, 2, 0, maxLen);
    SetupShapeCell(c, 4, 2, 0, maxLen);
    // Row 5 is the total length, which ShapeCellChanged derives from the rows above. It is locked
    // below, and its wide range lets a computed result be shown whatever its size.
    SetupShapeCell(c, 5, 2, -99999999.99, 99999999.99);
    k->SetCol(c);
    k->SetRow(5);
    k->SetLock(true);
    k->SetBackColor(kCalcPlatesLightYellow);
  }
  k->SetColWidth(sheet::kSpreadHeader, 10);
  SetupSectionGrid();
  forms::Grid* s = spdKeijou[1];
  // The plates get a locked width cell, the virtual width controls and a punching shear tab. On
  // the cross block the pointers for these stay unset, so shared code has to test them or IsCross
  // first.
  if (!IsCross()) {
    s->SetText(sheet::kSpreadHeader, 1, "梁幅(仮想梁幅)");
    for (int c = 1; c <= 2; ++c) {
      s->SetCol(c);
      s->SetRow(1);
      s->SetLock(true);
      s->SetBackColor(kCalcPlatesLightYellow);
    }
    cmdKeijou = new forms::CommandButton(QStringLiteral("仮想梁幅設定"), this, "cmdKeijou");
    auto* fk = new QGroupBox(QStringLiteral("仮想梁幅"), this);
    auto* fl = new QHBoxLayout(fk);
    LblKasou = hanform::Label(fk, {}, "LblKasou");
    // Room for the longest formula: the window does not grow when the
    // dialog changes the text.
    int widest = 0;
    for (int16_t f = 0; f <= 7; ++f)
      widest = std::max(widest, LblKasou->fontMetrics().horizontalAdvance(Q(hancalc::GetBeamWidthFormula(f))));
    LblKasou->setMinimumWidth(widest + 2 * LblKasou->margin());
    fl->addWidget(LblKasou);
    auto* row = static_cast<QHBoxLayout*>(sectionOptions_->layout());
    // Inserting before the last layout item keeps that item at the end; the button goes in first,
    // so the formula frame stands to its right.
    row->insertWidget(row->count() - 1, cmdKeijou);
    row->insertWidget(row->count() - 1, fk);
    connect(cmdKeijou, &QPushButton::clicked, this, [this] { cmdKeijou_Click(); });

    // This tab has index 3, the case in which TabChanged calls ShowPunching.
    QWidget* p3 = SSTab1->AddTab(QStringLiteral("押し抜きせん断応力度"));
    auto* l3 = new QVBoxLayout(p3);
    auto* f3 = new QGroupBox(QStringLiteral("押し抜きせん断応力度の検討"), p3);
    l3->addWidget(f3);
    l3->addStretch();
    auto* gl = new QGridLayout(f3);
    // The order of these five rows is the order of the values array in ShowPunching; change both
    // together.
    const char* names[] = {"プレート幅", "有効高", "設計断面の周長", "アンカー受圧後の押し抜きせん断応力度", ""};
    const char* sym[] = {"u  ＝", "d  ＝", "", "τp ＝ Td / (up・d) ＝", "≦  τpa ＝"};
    // u and d stay in mm; the perimeter and the stresses are worked in cm
    // and kgf/cm2 in gravitational units, where tau p is rounded up to two
    // decimals and tau pa is entered with two.
    const bool si = g.UnitFlag == 1;
    const char* fmt[] = {"###0", "###0", IsRenzoku() ? "###0.0" : "####0.0", si ? "#0.000" : "#0.00",
                         si ? "#0.000" : "#0.00"};
    const double mx[] = {9999, 9999, 99999.0, si ? 99.999 : 99.99, si ? 99.999 : 99.99};
    const QString stress = hanform::UnitCaption("（kgf／cm", "2)");
    const QString unit[] = {"(mm)", "(mm)", hanform::UnitCaption("（cm）"), stress, stress};
    for (int i = 0; i < 5; ++i) {
      imNumber2[i] = hanform::NumberBox(f3, QString("imNumber2(%1)").arg(i), fmt[i], 0, mx[i]);
      imNumber2[i]->SetReadOnly(true);
      gl->addWidget(hanform::Label(f3, QString::fromUtf8(names[i])), i, 0);
      QLabel* sl = hanform::Label(f3, QString::fromUtf8(sym[i]));
      // The perimeter row starts without a formula text. GetTabData writes it, since the formula
      // depends on the plate type.
      if (i == 2) Lbl_up = sl, sl->setObjectName("Lbl_up");
      gl->addWidget(sl, i, 1);
      gl->addWidget(imNumber2[i], i, 2);
      gl->addWidget(hanform::Label(f3, unit[i], QString("LblPunchingUnit(%1)").arg(i)), i, 3);
    }
    Label8 = hanform::Label(f3, {}, "Label8");
    gl->addWidget(hanform::Label(f3, "→"), 4, 4);
    gl->addWidget(Label8, 4, 5);
    // A plate width typed on the bearing tab widens the virtual beam, whose
    // width the bearing area is: the tab then shows the area of the new one.
    const auto widen = [this] {
      GetTabData(1);
      hancalc::CalcVirtualBeamWidth(work_, g.Design);
      FillSectionGrid();
      GetTabData(kNoTab);
      UCtrlShiatu->SetDataUserCtrlShiatu();
    };
    connect(UCtrlShiatu->imNu, &forms::NumberBox::LostFocus, this, widen);
    connect(UCtrlShiatu->CmdU, &QPushButton::clicked, this, widen);
  }
  // The activated signal comes from a user's choice and not from setCurrentIndex, which is why the
  // opening calls CmbDanmen_Click itself.
  if (CmbDanmen) connect(CmbDanmen, &QComboBox::activated, this, [this] { CmbDanmen_Click(); });

  // Opening.
  OpenCommon();
  loading_ = true;
  if (!IsCross()) work_.Type_Danmen = 0;
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
  if (!IsCross()) hancalc::CalcVirtualBeamWidth(work_, g.Design);
  if (IsRenzoku()) hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
  // Span count and span length have a meaning only for a continuous plate on supports, so rows 1
  // and 2 are hidden in the other cases.
  const bool showSpans = IsRenzoku() && work_.Kouzou == 0;
  k->SetRowHiddenAt(1, !showSpans);
  k->SetRowHiddenAt(2, !showSpans);
  k->SetText(sheet::kSpreadHeader, 1, "スパン数");
  k->SetText(0, 1, "ln");
  k->SetText(sheet::kSpreadHeader, 2, "スパン長");
  k->SetText(0, 2, "l  (m)");
  // Kouzou changes what the same rows mean. At 0 the plate stands on supports, rows 3 and 4 are
  // overhangs and row 5 is the whole length; otherwise rows 3 and 4 are the two parts of one span
  // and row 5 is that span.
  if (IsRenzoku()) {
    k->SetText(sheet::kSpreadHeader, 3, work_.Kouzou == 0 ? "張出し長" : "スパン長(片側)");
    k->SetText(sheet::kSpreadHeader, 5, work_.Kouzou == 0 ? "枠長" : "スパン長");
    k->SetText(0, 5, work_.Kouzou == 0 ? "L  (m)" : "l  (m)");
    imgKeijou->SetPicture(hanpic::Draw(work_.Kouzou == 0 ? hanpic::kPlateSupports : hanpic::kPlateElastic, imgKeijou->size()));
  } else {
    k->SetText(sheet::kSpreadHeader, 3, IsCross() ? "アーム長（片側）" : "辺長（片側）");
    k->SetText(sheet::kSpreadHeader, 5, "辺長");
    k->SetText(0, 5, "L (m)");
    imgKeijou->SetPicture(hanpic::Draw(IsCross() ? hanpic::kCrossBlock : hanpic::kFlatBlock, imgKeijou->size()));
    if (IsCross()) imgKeijou->setObjectName("imgN4_29");
  }
  k->SetText(0, 3, "la (m)");
  k->SetText(sheet::kSpreadHeader, 4, "〃");
  k->SetText(0, 4, "lb (m)");
  // The fit has to come after the last header caption is set, as it replaces the provisional width
  // given above.
  k->FitColToText(sheet::kSpreadHeader);  // "アーム長（片側）"
  WriteShapeGrid();
  if (!IsRenzoku()) hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
  FillSectionGrid();
  s->SetRowHiddenAt(6, true);
  s->SetRowHiddenAt(7, true);
  if (IsCross()) {
    OptHaitiLen[work_.Type_CalcHaitiLen != 0 ? 1 : 0]->setChecked(true);
    SetHaitiLenCaption();
    // With Kouzou 1 the section type is fixed at 0. The record is set before the combo box is,
    // because CmbDanmen_Click reads the type back from the box.
    if (work_.Kouzou == 1) {
      work_.Type_Danmen = 0;
      CmbDanmen->setEnabled(false);
    }
    CmbDanmen->setCurrentIndex(work_.Type_Danmen != 0 ? 1 : 0);
    CmbDanmen_Click();
    // Both columns are shown again because CmbDanmen_Click chose by Buntan alone. Here Kouzou
    // counts too: with Kouzou 1 and Buntan 2 the handler hides column 1, and this step brings it
    // back and hides column 2.
    s->SetColHiddenAt(1, false);
    s->SetColHiddenAt(2, false);
    if (work_.Type_Danmen == 0) {
      if (work_.Kouzou == 0 && work_.Buntan == 2) s->SetColHiddenAt(1, true);
      else s->SetColHiddenAt(2, true);
    }
    pbasHanryoku::SetBeamCaptions(*s, work_.Type_Danmen);
  } else {
    s->SetColHiddenAt(2, true);
    s->SetRowHiddenAt(4, true);
    s->SetColHeadersShow(false);
    LblKasou->setText(Q(hancalc::GetBeamWidthFormula(work_.Type_Harihaba)));
  }
  // With single reinforcement row 5 does not apply. Its text is painted in the background colour
  // so that it disappears, and lastRow_ stops at 4.
  const bool single = work_.Type_Haikin == 0 || IsUniversalBoard();
  if (single) {
    for (int c = 1; c <= (IsRenzoku() ? 1 : 2); ++c) {
      s->SetCol(c);
      s->SetRow(5);
      s->SetBackColor(kCalcPlatesButtonFace);
      s->SetForeColor(kCalcPlatesButtonFace);
    }
  }
  lastRow_ = single ? 4 : 5;
  CopyBeamWidthsToBearing();
  if (IsUniversalBoard()) {
    work_.Type_Haikin = 0;
    CmbHaikin->setEnabled(false);
  }
  loading_ = false;
  FinishOpening();
  // Row 1 holds the computed width and is locked, so the cursor starts on row 2.
  if (!IsCross()) s->SetActiveCell(1, 2);
}

void frmCalcPlate::SetHaitiLenCaption() {
  forms::Grid* s = spdKeijou[1];
  s->SetText(sheet::kSpreadHeader, 4, work_.Type_CalcHaitiLen != 0 ? "芯かぶり" : "鉄筋の配置長");
  s->SetText(0, 4, work_.Type_CalcHaitiLen != 0 ? "-  (mm)" : "l1 (mm)");
}

// Hands the beam widths to the bearing check. Slot 4 normally takes the width of beam 1; on a
// cross block with Kouzou 0, Buntan 2 and section type 0 it takes that of beam 2, the one column
// the opening leaves visible in that case. Call it after a change to DanmenKeijou[1], or the
// bearing data keeps the old width.
void frmCalcPlate::CopyBeamWidthsToBearing() {
  if (IsCross()) {
    work_.Shiatsu[1][4] = (work_.Kouzou == 0 && work_.Buntan == 2 && work_.Type_Danmen == 0) ? work_.DanmenKeijou[1][2]
                                                                                           : work_.DanmenKeijou[1][1];
  } else {
    work_.Shiatsu[1][4] = work_.DanmenKeijou[1][1];
  }
  work_.Shiatsu[1][5] = work_.DanmenKeijou[1][2];
}

// With section type 0 one beam column is enough, and Buntan 2 makes it the second. The cursor is
// moved to a visible column, and to row 1 at least, so that it does not rest in a hidden or header
// cell.
void frmCalcPlate::CmbDanmen_Click() {
  work_.Type_Danmen = static_cast<int16_t>(CmbDanmen->currentIndex());
  forms::Grid* s = spdKeijou[1];
  s->SetColHiddenAt(1, false);
  s->SetColHiddenAt(2, false);
  if (work_.Type_Danmen == 0) s->SetColHiddenAt(work_.Buntan == 2 ? 1 : 2, true);
  s->SetActiveCell(s->ColHidden(1) ? 2 : 1, std::max<int32_t>(1, s->ActiveRow()));
  CopyBeamWidthsToBearing();
  pbasHanryoku::SetBeamCaptions(*s, work_.Type_Danmen);
}

// Rewrites the section grid from work_. Record and grid rows differ from row 4 on: DanmenKeijou[4]
// goes to row 5, [5] to row 6 and [6] to row 7, while row 4 comes from HaitiLenKeijyou, index 2
// for a cover and index 1 for a length.
void frmCalcPlate::FillSectionGrid() {
  // The former value is put back at the end, so a call made during the opening does not end the
  // loading state early.
  const bool was = loading_;
  loading_ = true;
  forms::Grid* s = spdKeijou[1];
  s->ClearTextBlock(1, 1, 2, 7);
  for (int i = 1; i <= 2; ++i) {
    for (int r : {1, 2, 3})
      if (work_.DanmenKeijou[r][i] != 0) s->SetFloat(i, r, work_.DanmenKeijou[r][i]);
    if (work_.DanmenKeijou[4][i] != 0) s->SetFloat(i, 5, work_.DanmenKeijou[4][i]);
    const float row4 = work_.Type_CalcHaitiLen != 0 ? work_.HaitiLenKeijyou[2][i] : work_.HaitiLenKeijyou[1][i];
    // For types 2 and 24 a zero counts as not entered and stays blank. For the others zero is a
    // real entry, and a separate marker value means not entered.
    const bool write = type_ == 2 || type_ == 24 ? row4 != 0 : row4 != vb::kNotEnteredSng;
    if (write) s->SetFloat(i, 4, row4);
    s->SetFloat(i, 6, work_.DanmenKeijou[5][i]);
    s->SetFloat(i, 7, work_.DanmenKeijou[6][i]);
  }
  loading_ = was;
}

void frmCalcPlate::ApplyStandardSection(const CDataDanmen& d) {
  if (IsCross()) {
    // Both beams take the section; the bars are placed from the cover.
    SelectHaitiLen(1);
    SectionToBothBeams(d);
    hancalc::CalcSekimen(work_, g.UnitFlag);
    FillSectionGrid();
    CopyBeamWidthsToBearing();
    SetJibanshijiLabel();
    return;
  }
  // The plates keep their virtual beam width: beam 1 takes all but b.
  work_.DanmenKeijou[2][1] = SectionValue(d.h);
  work_.DanmenKeijou[3][1] = SectionValue(d.d);
  work_.HaitiLenKeijyou[1][1] = SectionValue(d.HaitiLen);
  work_.HaitiLenKeijyou[2][1] = SectionValue(d.ShinKaburi);
  // The width formulas can contain h and d, so the new section must be in the record before this
  // call, and the width must be known before the grid and the bearing data take it.
  hancalc::CalcVirtualBeamWidth(work_, g.Design);
  hancalc::CalcSekimen(work_, g.UnitFlag);
  FillSectionGrid();
  CopyBeamWidthsToBearing();
  SetJibanshijiLabel();
}

// Reads the grid, derives the total length of the edited column and writes the grid back, so the
// locked row 5 follows the entry. A column outside 1 to 2 leaves the totals alone. On the plates
// the virtual width is worked out again as well, since its limit can depend on the side lengths.
void frmCalcPlate::ShapeCellChanged(int col) {
  ReadShapeGrid();
  if (col >= 1 && col <= 2) {
    const int16_t model = IsRenzoku() ? work_.Kouzou : 1;
    work_.WakuKeijou[5][col] = hansetting::FrameLength(model, work_.WakuKeijou[1][col], work_.WakuKeijou[2][col],
                                                       work_.WakuKeijou[3][col], work_.WakuKeijou[4][col]);
  }
  WriteShapeGrid();
  if (IsCross()) {
    hancalc::CalcSekimen(work_, g.UnitFlag);
    SetJibanshijiLabel();
    return;
  }
  hancalc::CalcVirtualBeamWidth(work_, g.Design);
  FillSectionGrid();
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
}

void frmCalcPlate::SectionCellChanged() {
  GetSpdDanmen();
  if (IsCross()) {
    hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
    FillSectionGrid();
    CopyBeamWidthsToBearing();
    hancalc::CalcSekimen(work_, g.UnitFlag);
    SetJibanshijiLabel();
    return;
  }
  // A continuous plate on supports, Kouzou 0, skips the elastic beam constants; the other plates
  // renew them before the virtual width.
  if (!IsRenzoku() || work_.Kouzou == 1) {
    hancalc::CalcElasticBeamConst(work_, g.UnitFlag);
    if (IsRenzoku()) FillSectionGrid();
    CopyBeamWidthsToBearing();
  }
  hancalc::CalcVirtualBeamWidth(work_, g.Design);
  FillSectionGrid();
  hancalc::CalcSekimen(work_, g.UnitFlag);
  SetJibanshijiLabel();
}

void frmCalcPlate::CmbHaikin_Click() {
  frmCalcBase::CmbHaikin_Click();
  // Comes after the base handler so that this setting has the last word: a universal board keeps
  // row 5 hidden whatever is chosen.
  if (IsUniversalBoard() && !loading_) {
    spdKeijou[1]->SetRowHiddenAt(5, true);
    lastRow_ = 4;
  }
}

// Refuses a move into a row that cannot be edited. On the plates a move to the computed width in
// row 1 is sent on to row 2; on a cross block with single reinforcement, rows beyond lastRow_ are
// refused without another target.
bool frmCalcPlate::SectionMoveAllowed(int newRow, int* redirectRow) {
  if (!IsCross() && newRow == 1) {
    *redirectRow = 2;
    return false;
  }
  if (IsCross()) {
    if (work_.Type_Haikin == 0 && newRow > lastRow_) return false;
    return true;
  }
  return frmCalcBase::SectionMoveAllowed(newRow, redirectRow);
}

void frmCalcPlate::GetTabData(int tab) {
  frmCalcBase::GetTabData(tab);
  // Keeps the perimeter formula in step with the plate type. For u = 200 and d = 150 mm the first
  // text gives π × 350, about 1100 mm, and the second 471 + 800, about 1271 mm.
  if (Lbl_up)
    Lbl_up->setText(work2_.PlateType != 0 ? QStringLiteral("up ＝ π・(u＋d)  ＝") : QStringLiteral("up ＝ π・d＋4・u ＝"));
}

// Recomputes the check before showing it. Zero values are not written to the boxes, and the
// verdict needs both stresses: 0.45 against 0.60 gives OK, while a missing allowable stress clears
// the verdict.
void frmCalcPlate::ShowPunching() {
  hancalc::CalcPunchingShear(work_, work2_, g.UnitFlag);
  const float v[] = {work_.Shiatsu[1][2], work_.DanmenKeijou[3][1], work_.O_up, work_.O_Tp, work_.Kyoyou[1][4]};
  for (int i = 0; i < 5; ++i)
    if (v[i] != 0) mSubHanryoku::SetNumberBox(imNumber2[i], v[i]);
  if (work_.O_Tp != 0 && work_.Kyoyou[1][4] != 0)
    hanform::SetVerdict(Label8, CommonEvent::CompareReal(work_.O_Tp, "<=", work_.Kyoyou[1][4]) ? "OK" : "OUT");
  else
    hanform::SetVerdict(Label8, {});
}

void frmCalcPlate::TabChanged(int previous) {
  // The tab being left is read first, because the new tab is filled from work_ and may depend on
  // what was typed there.
  GetTabData(previous);
  switch (SSTab1->currentIndex()) {
    case 0: SetDataTekkin(); break;
    case 1: SetDataShiatu(); break;
    case 2: SetDataAncPlate(); break;
    case 3: ShowPunching(); break;
    default: break;
  }
  if (!IsCross()) {
    hancalc::CalcVirtualBeamWidth(work_, g.Design);
    FillSectionGrid();
  }
}

// The dialog works on the copy in g.KasouHanInf and writes to it only on OK. After a cancel the
// copy is unchanged, so taking it back needs no test of how the dialog ended.
void frmCalcPlate::cmdKeijou_Click() {
  g.KasouHanInf = work_;
  frmH4::ShowForm(this);
  work_ = g.KasouHanInf;
  LblKasou->setText(Q(hancalc::GetBeamWidthFormula(work_.Type_Harihaba)));
  hancalc::CalcVirtualBeamWidth(work_, g.Design);
  FillSectionGrid();
}

void frmCalcPlate::Calculate() {
  if (IsCross()) {
    frmCalcBase::Calculate();
    return;
  }
  work_.PHaba = work_.Shiatsu[1][2];
  // The order matters: the bearing area uses the virtual width, so that width comes first. A
  // failure is only remembered here, which lets CheckInputData report a specific input error
  // before the general refusal.
  const bool plate = hancalc::RunGuarded([&] {
    hancalc::CalcVirtualBeamWidth(work_, g.Design);
    hancalc::CalcShiatsu(work_, work2_, vandra::g.UnitFlag);
    hancalc::CalcAnchorPlate(work_, g.UnitFlag, basKikaku::Tables());
    hancalc::CalcPunchingShear(work_, work2_, g.UnitFlag);
  });
  GetTabData(SSTab1->currentIndex());
  // Plates have one visible section column. Its six values are copied to beam 2 so that the check
  // and the design find both beams filled.
  for (int v = 1; v <= 6; ++v) work_.DanmenKeijou[v][2] = work_.DanmenKeijou[v][1];
  if (hancalc::CheckInputData(work_, *common_, *tekkin_, *stirrup_)) return;
  if (!plate && hancalc::RefuseNumbers()) return;
  // The design runs on the shared records and not on work_, so the entries have to be stored
  // before it.
  Store();
  if (hancalc::CalcHanryokuGuarded(g.HanInf, g.Han2Inf, g.Design, basKikaku::Tables())) ShowResult();
  Store();
}
