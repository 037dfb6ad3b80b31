/*
 * Picks and runs the condition window for a type number, and holds the behaviour that the frame
 * and plate windows share. BuildFrame must run before OpenCommon, and OpenCommon before
 * FinishOpening, because each uses the widgets or working copies made by the one before. Edits go
 * into work_ and work2_; on a tab change GetTabData collects the page being left and a SetData
 * method fills the page being opened. Calculate checks the copies, stores them in the global
 * records, computes there and then stores the copies again.
 */
#include "reaction/conditions/frmCalcBase.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "common/widgets/DlgHaitiLen.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/conditions/frmCalc6.h"
#include "reaction/conditions/frmCalcZIVOV.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/frmRes1.h"
#include "reaction/results/frmResSeinou.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/tables/windows/DlgWakuDanmen.h"

using vandra::g;

namespace {
// The colour keeps red in the lowest byte: 0xFF red, 0xFF green and 0xCE (206) blue.
constexpr int32_t kCalcBaseLightYellow = 0xCEFFFF;  // RGB(255, 255, 206)
// The literal is larger than INT32_MAX, so it is written as unsigned and cast.
constexpr int32_t kCalcBaseButtonFace = static_cast<int32_t>(0x8000000Fu);
}  // namespace

frmCalcBase::frmCalcBase(QWidget* owner) : forms::FormDialog(owner) {}

// The result tells whether a window exists for the type, not how the user closed it: true comes
// back after OK and after cancel alike. The call blocks while the window is open, and the
// unique_ptr destroys the dialog on return even though it has an owner.
bool frmCalcBase::ShowForType(int16_t typeHan, QWidget* owner) {
  std::unique_ptr<frmCalcBase> f;
  if (typeHan == 0 || typeHan == 1) f = std::make_unique<frmCalc1>(owner);
  else if (typeHan == 2 || typeHan == 3 || typeHan == 4 || typeHan == 24) f = std::make_unique<frmCalcPlate>(typeHan, owner);
  // These windows do not derive from frmCalcBase, so they need a pointer of their own. Type 24
  // lies above this range and was already taken by the plate branch.
  if (!f && typeHan >= 5 && typeHan <= 23) {
    std::unique_ptr<forms::FormDialog> p;
    if (typeHan == 5) p = std::make_unique<frmCalcZIVOV>(owner);
    else p = std::make_unique<frmCalc6>(owner);
    forms::CenterOnOwner(p.get(), owner);
    forms::ExecModal(p.get());
    return true;
  }
  // Reached by negative types and by types above 24.
  if (!f) return false;
  forms::CenterOnOwner(f.get(), owner);
  forms::ExecModal(f.get());
  return true;
}

// Creates the widgets and connects their signals but loads no record. CmbDanmen stays null without
// withShapeCombo, and OptHaitiLen and PmFlatBtnStirrup stay null without withHaitiLen, so code
// shared by the forms must test them before use.
void frmCalcBase::BuildFrame(const QString& shapeCaption, bool withShapeCombo, bool withHaitiLen) {
  auto* lay = new QVBoxLayout(this);
  SSTab1 = new forms::TabControl(this, "SSTab1");
  lay->addWidget(SSTab1);
  QWidget* p0 = SSTab1->AddTab(QStringLiteral("形状寸法"));
  QWidget* p1 = SSTab1->AddTab(QStringLiteral("支圧応力度"));
  QWidget* p2 = SSTab1->AddTab(QStringLiteral("アンカープレート"));

  auto* outer = new QVBoxLayout(p0);
  auto* fra = new QGroupBox(QStringLiteral("形状寸法設定"), p0);
  fra->setObjectName("fraCalc1(0)");
  outer->addWidget(fra);
  auto* grid = new QGridLayout(fra);

  auto* fTd = new QGroupBox(QStringLiteral("設計アンカー力"), fra);
  fTd->setObjectName("fraKeijouH(0)");
  auto* td = new QGridLayout(fTd);
  imnSekkeiAnchor = hanform::NumberBox(fTd, "imnSekkeiAnchor", "###0.0", 0, 9999.9);
  td->addWidget(hanform::Label(fTd, QStringLiteral("設計アンカー力    Td ＝")), 0, 0);
  td->addWidget(imnSekkeiAnchor, 0, 1);
  // Td and Td' are in the component's unit system.
  const QString tdUnit = hanform::UnitCaption("（tf／本）");
  td->addWidget(hanform::Label(fTd, tdUnit), 0, 2);
  // The index does not follow the screen order: 0 is the caption, 2 the value in the middle and 1
  // the unit on the right.
  lblHosei[0] = hanform::Label(fTd, QStringLiteral("補正アンカー力    Td'＝"), "lblHosei(0)");
  lblHosei[2] = hanform::Label(fTd, {}, "lblHosei(2)");
  lblHosei[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblHosei[2]->setMinimumWidth(70);
  lblHosei[1] = hanform::Label(fTd, tdUnit, "lblHosei(1)");
  td->addWidget(lblHosei[0], 1, 0);
  td->addWidget(lblHosei[2], 1, 1);
  td->addWidget(lblHosei[1], 1, 2);
  grid->addWidget(fTd, 0, 0);

  shapeFrame_ = new QGroupBox(shapeCaption, fra);
  shapeFrame_->setObjectName("fraKeijouH(2)");
  auto* sl = new QVBoxLayout(shapeFrame_);
  spdKeijou[0] = new forms::Grid(shapeFrame_);
  spdKeijou[0]->setObjectName("spdKeijou(0)");
  imgKeijou = new forms::PictureBox(shapeFrame_, "imgKeijou");
  imgKeijou->setFixedSize(260, 150);
  sl->addWidget(spdKeijou[0]);
  sl->addWidget(imgKeijou, 0, Qt::AlignCenter);
  grid->addWidget(shapeFrame_, 1, 0);

  sectionFrame_ = new QGroupBox(QStringLiteral("断面形状"), fra);
  sectionFrame_->setObjectName("Frame6");
  auto* sec = new QGridLayout(sectionFrame_);
  CmdYuukou = new forms::CommandButton(QStringLiteral("標準断面"), sectionFrame_, "CmdYuukou");
  connect(CmdYuukou, &QPushButton::clicked, this, [this] { CmdYuukou_Click(); });
  CmbHaikin = new QComboBox(sectionFrame_);
  CmbHaikin->setObjectName("CmbHaikin");
  CmbHaikin->addItems({QStringLiteral("単鉄筋計算"), QStringLiteral("複鉄筋計算")});
  sectionOptions_ = new QWidget(sectionFrame_);
  auto* so = new QHBoxLayout(sectionOptions_);
  so->setContentsMargins(0, 0, 0, 0);
  so->addWidget(CmdYuukou);
  so->addWidget(hanform::Label(sectionOptions_, QStringLiteral("配筋計算：")));
  so->addWidget(CmbHaikin);
  if (withShapeCombo) {
    CmbDanmen = new QComboBox(sectionOptions_);
    CmbDanmen->setObjectName("CmbDanmen");
    CmbDanmen->addItems({QStringLiteral("同形"), QStringLiteral("異形")});
    so->addWidget(hanform::Label(sectionOptions_, QStringLiteral("形状：")));
    so->addWidget(CmbDanmen);
  }
  so->addStretch();
  sec->addWidget(sectionOptions_, 0, 0, 1, 2);
  if (withHaitiLen) {
    auto* f1 = new QGroupBox(QStringLiteral("鉄筋の配置長"), sectionFrame_);
    f1->setObjectName("Frame1");
    auto* fl = new QHBoxLayout(f1);
    OptHaitiLen[0] = new QRadioButton(QStringLiteral("直接入力"), f1);
    OptHaitiLen[1] = new QRadioButton(QStringLiteral("芯かぶりから計算"), f1);
    for (int i = 0; i < 2; ++i) {
      OptHaitiLen[i]->setObjectName(QString("OptHaitiLen(%1)").arg(i));
      fl->addWidget(OptHaitiLen[i]);
      // QRadioButton::clicked comes from a user's click or from click(), not from setChecked(), so
      // checking a button in code leaves the record and the grid as they were.
      connect(OptHaitiLen[i], &QRadioButton::clicked, this, [this, i] {
        work_.Type_CalcHaitiLen = static_cast<int16_t>(i);
        // Grid row 4 shows either the placement length or the core cover, so a new choice needs
        // new numbers as well as a new caption.
        FillSectionGrid();
        SetHaitiLenCaption();
      });
    }
    PmFlatBtnStirrup = new forms::FlatButton(f1, "PmFlatBtnStirrup");
    fl->addWidget(PmFlatBtnStirrup);
    connect(PmFlatBtnStirrup, &forms::FlatButton::Click, this, [this] { DlgHaitiLen::ShowForm(this); });
    sec->addWidget(f1, 1, 0, 1, 2);
  }
  spdKeijou[1] = new forms::Grid(sectionFrame_);
  spdKeijou[1]->setObjectName("spdKeijou(1)");
  sec->addWidget(spdKeijou[1], 2, 0);
  UCtrlTekkin = new UserCtrlTekkin(sectionFrame_);
  sec->addWidget(UCtrlTekkin, 3, 0, 1, 2);
  grid->addWidget(sectionFrame_, 0, 1, 2, 1);

  auto* foot = new QHBoxLayout;
  LblJibanshiji = hanform::Label(fra, {}, "LblJibanshiji");
  LblJibanshijiHantei = hanform::Label(fra, {}, "LblJibanshijiHantei");
  foot->addWidget(LblJibanshiji);
  foot->addSpacing(8);
  foot->addWidget(LblJibanshijiHantei);
  foot->addStretch();
  grid->addLayout(foot, 2, 0, 1, 2);

  auto* l1 = new QVBoxLayout(p1);
  auto* f1 = new QGroupBox(QStringLiteral("支圧応力度の検討"), p1);
  (new QVBoxLayout(f1))->addWidget(UCtrlShiatu = new UserCtrlShiatu(f1));
  l1->addWidget(f1);
  auto* l2 = new QVBoxLayout(p2);
  auto* f2 = new QGroupBox(QStringLiteral("アンカープレートの検討"), p2);
  (new QVBoxLayout(f2))->addWidget(UCtrlAncPlate = new UserCtrlAncPlate(f2));
  l2->addWidget(f2);

  cmdButton = hanform::ConditionButtons(this, lay, {"計算", "OK", "キャンセル", "反力体設定へ"},
                                       [this](int i) { cmdButton_Click(i); });

  connect(imnSekkeiAnchor, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) {
    CommonEvent::ClearOnDeleteKey(imnSekkeiAnchor, static_cast<int16_t>(k.KeyCode));
  });
  connect(imnSekkeiAnchor, &forms::NumberBox::Change, this, [this] {
    if (loading_) return;
    // An empty box is kept apart from a typed 0: both give a force of 0, but only the empty box
    // clears the Td' label, while a typed 0 shows 0.0 when the correction is on.
    if (imnSekkeiAnchor->IsNull()) {
      work_.SekkeiAnchor = 0;
      work_.HoseiAnchor = 0;
      lblHosei[2]->clear();
    } else {
      work_.SekkeiAnchor = static_cast<float>(*imnSekkeiAnchor->Value());
      work_.HoseiAnchor = work_.Hosei == 1
                              ? hancalc::CalcTdDash(work_.SekkeiAnchor, work_.Hosei_H, work_.Hosei_V, g.UnitFlag)
                              : work_.SekkeiAnchor;
      if (work_.Hosei != 0) lblHosei[2]->setText(Q(vb::Format(work_.HoseiAnchor, "0.0")));
    }
    // The bearing line is made from work_, so CalcSekimen has to run on the new force before the
    // label is set.
    hancalc::CalcSekimen(work_, g.UnitFlag);
    SetJibanshijiLabel();
  });
  // QComboBox::activated is sent for a user's choice only, not for setCurrentIndex(), which is why
  // FinishOpening calls CmbHaikin_Click itself.
  connect(CmbHaikin, &QComboBox::activated, this, [this] { CmbHaikin_Click(); });
  // The argument is the index of the page being left, whose inputs still have to be collected.
  connect(SSTab1, &forms::TabControl::Click, this, [this](int prev) { TabChanged(prev); });
  for (int i = 0; i < 2; ++i) {
    forms::Grid* gr = spdKeijou[i];
    connect(gr, &forms::Grid::EditMode, this, [gr](int c, int r, int, bool) {
      gr->SetActiveCell(c, r);
      hanform::SetReplaceOnTyping(*gr, c, r);
    });
  }
  connect(spdKeijou[0], &forms::Grid::Change, this, [this](int c, int) {
    if (!loading_) ShapeCellChanged(c);
  });
  connect(spdKeijou[1], &forms::Grid::Change, this, [this](int, int) {
    if (!loading_) SectionCellChanged();
  });
  // Keeps the active cell out of the result rows and the hidden row. The grid's own move is
  // cancelled first, then the cell is set to the redirect row. With lastRow_ at 4, a move from row
  // 4 to row 6 in column 2 ends in column 2, row 4. A target column of 0 or less falls back to
  // column 1.
  connect(spdKeijou[1], &forms::Grid::LeaveCell, this, [this](int, int, int newCol, int newRow, bool& cancel) {
    int redirect = 0;
    if (newRow > 0 && !SectionMoveAllowed(newRow, &redirect)) {
      cancel = true;
      if (redirect > 0) spdKeijou[1]->SetActiveCell(newCol > 0 ? newCol : 1, redirect);
    }
  });
  SetFixedDialogStyle();
}

void frmCalcBase::SetupShapeCell(int col, int row, int decimals, double min, double max, bool isInteger) {
  forms::Grid* gr = spdKeijou[0];
  // The grid's setters act on the current column and row, so both are set before any cell
  // property.
  gr->SetCol(col);
  gr->SetRow(row);
  gr->SetCellType(isInteger ? sheet::CellTypeInteger : sheet::CellTypeFloat);
  if (!isInteger) gr->SetTypeFloatDecimalPlaces(static_cast<int16_t>(decimals));
  gr->SetTypeFloatMin(min);
  gr->SetTypeFloatMax(max);
}

// Rows 1 to 5 are inputs, and rows 6 and 7 show the moment of inertia and the characteristic
// value. The row numbers are fixed knowledge in GetSpdDanmen, SetHaitiLenCaption, CmbHaikin_Click
// and SectionMoveAllowed, so moving a row means changing all of them.
void frmCalcBase::SetupSectionGrid() {
  forms::Grid* s = spdKeijou[1];
  s->SetMaxCols(2);
  s->SetMaxRows(7);
  // Two header columns: kSpreadHeader carries the name and column 0 the symbol with its unit.
  s->SetRowHeaderCols(2);
  const char* names[] = {"梁幅", "梁高", "有効高", "鉄筋の配置長", "圧縮鉄筋かぶり", "梁断面2次ﾓｰﾒﾝﾄ", "梁の特性値"};
  const char* units[] = {"b (mm)", "h (mm)", "d (mm)", "l (mm)", "d' (mm)", "Ix10^-3(m^4)", "β (m^-1)"};
  for (int r = 1; r <= 7; ++r) {
    s->SetText(sheet::kSpreadHeader, r, names[r - 1]);
    s->SetText(0, r, units[r - 1]);
  }
  s->SetText(1, 0, "1：縦梁");
  s->SetText(2, 0, "2：横梁");
  for (int c = 1; c <= 2; ++c) {
    s->SetCol(c);
    for (int r = 1; r <= 5; ++r) {
      s->SetRow(r);
      s->SetCellType(sheet::CellTypeInteger);
      // Together with the next line this gives 100 to 9999 for width and height, 1 to 9999 for the
      // effective depth, 0 to 999 for row 4 and 10 to 990 for the compression bar cover.
      s->SetTypeIntegerMin(r <= 2 ? 100 : r == 3 ? 1 : r == 4 ? 0 : 10);
      s->SetTypeIntegerMax(r == 4 ? 999 : r == 5 ? 990 : 9999);
    }
    for (int r = 6; r <= 7; ++r) {
      s->SetRow(r);
      s->SetCellType(sheet::CellTypeFloat);
      s->SetTypeFloatDecimalPlaces(2);
      // The user cannot edit these rows, but GetSpdDanmen reads them back into the record, so the
      // grid must hold current values before that call.
      s->SetLock(true);
      s->SetBackColor(kCalcBaseLightYellow);
    }
  }
  s->SetColWidth(sheet::kSpreadHeader, 12);
  s->SetColWidth(0, 11);
}

// Needs the grids from BuildFrame. It fills the form's working copies, so FinishOpening and the
// controls have records and section objects to work with.
void frmCalcBase::OpenCommon() {
  CommonControl::SetSpreadStyle(*spdKeijou[0]);
  CommonControl::SetSpreadStyle(*spdKeijou[1]);
  CommonControl::ResetGridOption(*spdKeijou[0]);
  CommonControl::ResetGridOption(*spdKeijou[1]);
  holder_ = std::make_shared<CHanInf>();
  common_ = std::make_shared<CDataDanmenCommon>();
  tekkin_ = std::make_shared<CDataTekkinRange>();
  stirrup_ = std::make_shared<CDataStirrupRange>();
  work_ = g.HanInf;
  work2_ = g.Han2Inf;
  // The form works on its own section objects; GetTabData copies them back to g.Design.
  common_->Copy(*g.Design.CurDanmenCommon);
  tekkin_->Copy(*g.Design.CurTekkinRange);
  stirrup_->Copy(*g.Design.CurStirrupRange);
  // Cleared on opening, so that afterwards true means the window was left by the button that goes
  // on to the reaction settings.
  g.GoOtherFormFlag = false;
  const size_t t = static_cast<size_t>(work_.Type_Han);
  // A type outside the name table gives an empty title instead of an access beyond its end.
  work_.Han_Title = t < g.HanTypeNames.size() ? g.HanTypeNames[t] : std::string();
  setWindowTitle(Q("反力体計算 - " + work_.Han_Title));
}

void frmCalcBase::FinishOpening() {
  // Filling the Td box would otherwise run its Change handler, which rewrites the forces and the
  // bearing line in the middle of opening.
  loading_ = true;
  SSTab1->setCurrentIndex(0);
  // The Td box and Td'.
  if (work_.SekkeiAnchor != 0) mSubHanryoku::SetNumberBox(imnSekkeiAnchor, work_.SekkeiAnchor);
  else imnSekkeiAnchor->SetNull();
  // Td' from the Td on screen, with or without the correction: a record
  // whose Td came in by the anchor hand-over (or holds an older Td') would
  // be checked against no force or an old one.
  work_.HoseiAnchor = work_.Hosei == 1
                          ? hancalc::CalcTdDash(work_.SekkeiAnchor, work_.Hosei_H, work_.Hosei_V, g.UnitFlag)
                          : work_.SekkeiAnchor;
  if (work_.Hosei != 0) {
    lblHosei[2]->setText(Q(vb::Format(work_.HoseiAnchor, "0.0")));
  } else {
    lblHosei[0]->setEnabled(false);
    lblHosei[1]->setEnabled(false);
    lblHosei[2]->clear();
  }
  loading_ = false;
  // The three controls get their record only now, when HoseiAnchor already belongs to the Td on
  // screen.
  SetDataTekkin();
  SetDataShiatu();
  SetDataAncPlate();
  // Any Type_Haikin other than 0 selects the double reinforcement entry, and CmbHaikin_Click then
  // writes the index 0 or 1 back to the record.
  CmbHaikin->setCurrentIndex(work_.Type_Haikin != 0 ? 1 : 0);
  CmbHaikin_Click();
}

// Only shows what work_ holds. After a change of force or size, the bearing values must be
// recalculated first, as the Td handler does with CalcSekimen.
void frmCalcBase::SetJibanshijiLabel() {
  // q and qa are in the unit system of the record.
  const hansetting::BearingLine line =
      hansetting::JibanshijiLine(work_, hanform::UnitCaption("（tf／m", "2)").toStdString());
  LblJibanshiji->setText(Q(line.text));
  hanform::SetVerdict(LblJibanshijiHantei, Q(line.verdict));
}

void frmCalcBase::SetHaitiLenCaption() {
  forms::Grid* s = spdKeijou[1];
  if (work_.Type_CalcHaitiLen != 0) {
    s->SetText(sheet::kSpreadHeader, 4, "芯かぶり");
    s->SetText(0, 4, "- (mm)");
  } else {
    s->SetText(sheet::kSpreadHeader, 4, "鉄筋の配置長");
    s->SetText(0, 4, "l (mm)");
  }
}

// Copies both beam columns of the grid into work_. Row 4 goes to HaitiLenKeijyou, so the later
// rows are shifted by one in DanmenKeijou: row 5 goes to index 4, row 6 to index 5 and row 7 to
// index 6.
void frmCalcBase::GetSpdDanmen() {
  forms::Grid& s = *spdKeijou[1];
  for (int i = 1; i <= 2; ++i) {
    auto cell = [&](int r) { return static_cast<float>(hanform::CellNumber(s, i, r)); };
    work_.DanmenKeijou[1][i] = cell(1);
    work_.DanmenKeijou[2][i] = cell(2);
    work_.DanmenKeijou[3][i] = cell(3);
    // Only the length of the chosen kind is overwritten; the other keeps its value for when the
    // user switches back. Type_CalcHaitiLen must therefore match what row 4 shows at this moment.
    if (work_.Type_CalcHaitiLen != 0) work_.HaitiLenKeijyou[2][i] = cell(4);
    else work_.HaitiLenKeijyou[1][i] = cell(4);
    work_.DanmenKeijou[4][i] = cell(5);
    work_.DanmenKeijou[5][i] = cell(6);
    work_.DanmenKeijou[6][i] = cell(7);
  }
}

// The argument names the page whose control holds the newest inputs. That control is read, and the
// others receive the record. From page 0 only Type_Haikin is taken, because its Td box and grids
// have handlers of their own, whereas pages 1 and 2 replace both working records as a whole.
void frmCalcBase::GetTabData(int tab) {
  if (tab != 0) {
    CHanInf h;
    h.SetTypeValue(work_);
    h.SetTypeValue2(work2_);
    UCtrlTekkin->SetHanInf(h);
  } else {
    work_.Type_Haikin = UCtrlTekkin->GetHanInf().TypeValue().Type_Haikin;
  }
  if (tab == 1) {
    const CHanInf h = UCtrlShiatu->GetHanInf();
    work_ = h.TypeValue();
    work2_ = h.TypeValue2();
  } else {
    CHanInf h;
    h.SetTypeValue(work_);
    h.SetTypeValue2(work2_);
    UCtrlShiatu->SetHanInf(h);
  }
  if (tab == 2) {
    const CHanInf h = UCtrlAncPlate->GetHanInf();
    work_ = h.TypeValue();
    work2_ = h.TypeValue2();
  } else {
    CHanInf h;
    h.SetTypeValue(work_);
    h.SetTypeValue2(work2_);
    UCtrlAncPlate->SetHanInf(h);
  }
  // Done for every page, because Store covers only the two records. The calculation takes its
  // section data from g.Design, so Calculate has to pass through here first.
  g.Design.CurDanmenCommon->Copy(*common_);
  g.Design.CurTekkinRange->Copy(*tekkin_);
  g.Design.CurStirrupRange->Copy(*stirrup_);
}

void frmCalcBase::CmdYuukou_Click() {
  std::shared_ptr<CDataDanmen> danmen;
  std::shared_ptr<CDataDanmenCommon> common;
  // A cancelled dialog, or one that returns no section or no common data, leaves the form
  // unchanged.
  if (!DlgWakuDanmen::ShowForm(work_.Type_Han, false, true, true, forms::LeftTwips(this), forms::TopTwips(this),
                               forms::HeightTwips(this), forms::WidthTwips(this), &danmen, &common, this) ||
      !danmen || !common)
    return;
  // The chosen section's own objects become the form's section data.
  common_ = common;
  tekkin_ = danmen->TekkinRange;
  stirrup_ = danmen->StirrupRange;
  // The control holds its own pointers and would go on editing the former objects if they were not
  // replaced too.
  UCtrlTekkin->DanmenCommon = common_;
  UCtrlTekkin->TekkinRange = tekkin_;
  UCtrlTekkin->StirrupRange = stirrup_;
  UCtrlTekkin->SetDataUserCtrlTekkin();
  ApplyStandardSection(*danmen);
}

void frmCalcBase::SelectHaitiLen(int16_t type) {
  // Forms built without the placement-length frame have no such buttons. The type must be 0 or 1,
  // as it is used as an index.
  if (!OptHaitiLen[type]) return;
  // When the button is already checked, only the record is set and the grid is not refilled here,
  // so the caller has to fill it.
  if (OptHaitiLen[type]->isChecked()) {
    work_.Type_CalcHaitiLen = type;
  } else {
    OptHaitiLen[type]->click();  // its handler refills the grid
  }
}

// A standard section has one set of sizes, and both beams get it. Both kinds of length are stored,
// so row 4 has a value whichever option is chosen. The grid itself is not touched.
void frmCalcBase::SectionToBothBeams(const CDataDanmen& d) {
  for (int i = 1; i <= 2; ++i) {
    work_.DanmenKeijou[1][i] = SectionValue(d.b);
    work_.DanmenKeijou[2][i] = SectionValue(d.h);
    work_.DanmenKeijou[3][i] = SectionValue(d.d);
    work_.HaitiLenKeijyou[1][i] = SectionValue(d.HaitiLen);
    work_.HaitiLenKeijyou[2][i] = SectionValue(d.ShinKaburi);
  }
}

// INT32_MIN marks a value not entered. It becomes 0, while 300 becomes 300.0; without the test the
// marker would enter the record as a huge negative size.
float frmCalcBase::SectionValue(int32_t v) { return v == INT32_MIN ? 0.0f : static_cast<float>(v); }
float frmCalcBase::SectionValue(float v) { return v == vb::kNotEnteredSng ? 0.0f : v; }

// Hands over the record and the section objects before SetDataUserCtrlTekkin, which refreshes the
// control from them.
void frmCalcBase::SetDataTekkin() {
  holder_ = std::make_shared<CHanInf>();
  holder_->SetTypeValue(work_);
  holder_->SetTypeValue2(work2_);
  UCtrlTekkin->SetHanInf(*holder_);
  UCtrlTekkin->DanmenCommon = common_;
  UCtrlTekkin->TekkinRange = tekkin_;
  UCtrlTekkin->StirrupRange = stirrup_;
  UCtrlTekkin->SetDataUserCtrlTekkin();
}

void frmCalcBase::SetDataShiatu() {
  holder_ = std::make_shared<CHanInf>();
  holder_->SetTypeValue(work_);
  holder_->SetTypeValue2(work2_);
  UCtrlShiatu->SetHanInf(*holder_);
  UCtrlShiatu->SetDataUserCtrlShiatu();
}

void frmCalcBase::SetDataAncPlate() {
  holder_ = std::make_shared<CHanInf>();
  holder_->SetTypeValue(work_);
  holder_->SetTypeValue2(work2_);
  UCtrlAncPlate->SetHanInf(*holder_);
  UCtrlAncPlate->SetDataUserCtrlAncPlate();
}

// The section objects are not included; GetTabData writes those, so it is called before this
// method when the window is accepted.
void frmCalcBase::Store() {
  g.HanInf = work_;
  g.Han2Inf = work2_;
}

// Runs on the user's choice and once at opening. It brings the record, the rebar control and grid
// row 5 into line, and sets lastRow_, the last row that SectionMoveAllowed lets the user enter.
void frmCalcBase::CmbHaikin_Click() {
  work_.Type_Haikin = static_cast<int16_t>(CmbHaikin->currentIndex());
  CHanInf h;
  h.SetTypeValue(work_);
  h.SetTypeValue2(work2_);
  UCtrlTekkin->SetHanInf(h);
  UCtrlTekkin->SetDataUserCtrlTekkin();
  forms::Grid* s = spdKeijou[1];
  if (work_.Type_Haikin == 1) {
    for (int c = 1; c <= 2; ++c) {
      s->SetCol(c);
      s->SetRow(5);
      s->SetBackColor(static_cast<int32_t>(0x80000005u));
      s->SetForeColor(static_cast<int32_t>(0x80000008u));
    }
    s->SetRowHiddenAt(5, false);
    lastRow_ = 5;
  } else {
    for (int c = 1; c <= 2; ++c) {
      s->SetCol(c);
      s->SetRow(5);
      // Text and background get the same colour, so a cover value left in the row cannot be read.
      s->SetBackColor(kCalcBaseButtonFace);
      s->SetForeColor(kCalcBaseButtonFace);
    }
    // The active cell must leave row 5 before the row is hidden, or typing would go into a cell
    // nobody sees.
    if (s->ActiveRow() > 4) s->SetActiveCell(1, 4);
    s->SetRowHiddenAt(5, true);
    lastRow_ = 4;
  }
  s->SetVisibleRows(lastRow_);
}

// Rows 6 and 7 are refused for both kinds of reinforcement. With double reinforcement a move to
// row 6 is sent to row 5; with single reinforcement a move to row 5 or 6 is sent to row 4.
// redirectRow is written only when the move is refused.
bool frmCalcBase::SectionMoveAllowed(int newRow, int* redirectRow) {
  if (newRow >= 6) {
    *redirectRow = lastRow_;
    return false;
  }
  if (work_.Type_Haikin == 0 && newRow > lastRow_) {
    *redirectRow = lastRow_;
    return false;
  }
  return true;
}

void frmCalcBase::TabChanged(int previous) {
  // The page being left is collected first, because the page being opened is filled from work_.
  GetTabData(previous);
  switch (SSTab1->currentIndex()) {
    case 0: SetDataTekkin(); break;
    case 1: SetDataShiatu(); break;
    case 2: SetDataAncPlate(); break;
    default: break;
  }
}

void frmCalcBase::Calculate() {
  work_.PHaba = work_.Shiatsu[1][2];
  // The input check's own message comes first when the plate values could
  // not be worked out.
  const bool plate = hancalc::RunGuarded([&] {
    hancalc::CalcShiatsu(work_, work2_, vandra::g.UnitFlag);
    hancalc::CalcAnchorPlate(work_, g.UnitFlag, basKikaku::Tables());
  });
  GetTabData(SSTab1->currentIndex());
  // A true result means the input was refused, and the calculation stops before the global records
  // are touched.
  if (hancalc::CheckInputData(work_, *common_, *tekkin_, *stirrup_)) return;
  // Reached only when the input check found nothing, so a failed plate calculation still stops the
  // run.
  if (!plate && hancalc::RefuseNumbers()) return;
  Store();
  // The calculation writes into the global records, not into work_, so the inputs stay available
  // for the second Store. The result window opens only when the calculation succeeds.
  if (hancalc::CalcHanryokuGuarded(g.HanInf, g.Han2Inf, g.Design, basKikaku::Tables())) ShowResult();
  // The records go back to the inputs: neither the results nor the result
  // screen's bar ratio stay in them.
  Store();
}

void frmCalcBase::ShowResult() {
  // The base class answers false and so leads to frmRes1; frmCalc1 answers true when WakuCalcType
  // is 0.
  if (ResultIsLimitState())
    frmResSeinou::ShowForm(1, this);
  else
    frmRes1::ShowForm(1, this);
}

void frmCalcBase::cmdButton_Click(int index) {
  switch (index) {
    case 0: Calculate(); break;
    case 1:
      // The open page has not been through TabChanged yet, so its inputs are collected here before
      // they are stored.
      GetTabData(SSTab1->currentIndex());
      Store();
      accept();
      break;
    // Nothing is stored here, so g keeps the records as they were at opening or as the last
    // calculation stored them.
    case 2: reject(); break;
    case 3:
      GetTabData(SSTab1->currentIndex());
      Store();
      // Both this button and OK end in accept(), so the flag is what tells them apart once the
      // window is closed.
      g.GoOtherFormFlag = true;
      accept();
      break;
    default: break;
  }
}

// The grid is addressed by column and row, the record by row and column, both from 1: the cell in
// column 2, row 3 goes to WakuKeijou[3][2].
void frmCalcBase::ReadShapeGrid() {
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 5; ++r) work_.WakuKeijou[r][c] = static_cast<float>(hanform::CellNumber(*spdKeijou[0], c, r));
}

void frmCalcBase::WriteShapeGrid() {
  // The former state is put back instead of false, so a call made during opening does not let the
  // Change handlers run too early.
  const bool was = loading_;
  loading_ = true;
  // Redrawing is held back until all ten cells are written.
  spdKeijou[0]->SetReDraw(false);
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 5; ++r) spdKeijou[0]->SetFloat(c, r, work_.WakuKeijou[r][c]);
  spdKeijou[0]->SetReDraw(true);
  loading_ = was;
}
