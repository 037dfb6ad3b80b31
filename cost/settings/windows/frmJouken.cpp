/*
 * Edits the estimate conditions and the two anchor lists on private copies and hands them back
 * after a valid OK. ShowForm copies the caller's data in, Load fills the controls, and the click
 * handlers keep dig_, assemble_, teityaku_, maint_ and the day-rate members current until
 * OkClicked gathers them into c_. ShowList rebuilds the grid for the list chosen by shown_, while
 * DeriveShown refreshes the columns that depend on the anchorage and maintenance settings. When
 * dde_ is set, Load hides part of the form and OkClicked stores fixed values for relocation and
 * scaffolding.
 */
#include "cost/settings/windows/frmJouken.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>

#include "common/spread/CommonControl.h"
#include "cost/facade/TesselWindows.h"
#include "cost/settings/FileLists.h"
#include "cost/settings/IjikanriCore.h"
#include "cost/settings/JoukenCore.h"
#include "cost/settings/windows/CostDialogs.h"
#include "cost/settings/windows/DlgIjikanri.h"
#include "cost/settings/windows/EditorSupport.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


// This and the helpers below place a control in pixels relative to its parent, which also owns it,
// so nothing is deleted by hand.
QGroupBox* Group(QWidget* parent, const char* name, const char* caption, int x, int y, int w, int h) {
  auto* g = new QGroupBox(Q(caption), parent);
  g->setObjectName(Q(name));
  g->setGeometry(x, y, w, h);
  return g;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption, int x, int y, int w = 120) {
  auto* o = new QRadioButton(Q(caption), parent);
  o->setObjectName(Q(name));
  o->setGeometry(x, y, w, 20);
  return o;
}

QLabel* JoukenLabel(QWidget* parent, const char* text, int x, int y, int w) {
  auto* l = new QLabel(Q(text), parent);
  l->setGeometry(x, y, w, 20);
  return l;
}

QPushButton* Kaisetu(QWidget* parent, const char* name, int x, int y) {
  auto* b = new forms::CommandButton(Q("解説"), parent, Q(name));
  b->setGeometry(x, y, 44, 22);
  return b;
}

forms::NumberBox* JoukenBox(QWidget* parent, const char* name, int x, int y, double max, double min = 0) {
  auto* b = new forms::NumberBox(parent, Q(name));
  b->setGeometry(x, y, 70, 22);
  b->SetFormat(Q("##0.00"));
  b->SetMinValue(min);
  b->SetMaxValue(max);
  return b;
}

// A value outside the box's range, or not entered, leaves the box empty.
void ShowValue(forms::NumberBox* b, double v, double max) {
  // The lower bound comes from the box, the upper one from the caller. A relocation interval of 0
  // is under that box's minimum of 0.01 and shows empty, whereas a scaffold width of 0 is shown.
  // OkClicked stores an empty box as vb::kNotEnteredDbl.
  if (v == vb::kNotEnteredDbl || v < b->MinValue() || v > max) b->SetNull();
  else b->SetValue(v);
}

// Each limit is used twice, as the box maximum and in ShowValue when loading, so both places have
// to share the constant.
constexpr double kIsetuMax = 999.99;
constexpr double kHabaMax = 99.99;
constexpr double kHikouMax = 99.99;

}  // namespace

frmJouken::frmJouken(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmJouken"));
  setWindowTitle(Q("概算工事費設定"));
  SetFixedDialogStyle();
  // At the 15 twips per pixel used below this is 717 by 616 pixels, just past the Cancel button,
  // which ends at x 704 and y 602.
  forms::ResizeTwips(this, 10755, 9240);

  auto* fraDig = Group(this, "fraDigType", "削孔方式          ", 10, 8, 340, 52);
  optDigType[0] = Option(fraDig, "optDigType(0)", "単管", 14, 22, 80);
  optDigType[1] = Option(fraDig, "optDigType(1)", "二重管", 110, 22, 80);
  // The help button is a child of the dialog, not of the group, and is created after it, so it
  // lies on top of the group's title line. The trailing blanks in the caption leave room for it.
  cmdKaisetu[0] = Kaisetu(this, "cmdKaisetu(0)", 82, 2);

  auto* fraAsm = Group(this, "fraAssemble", "組立加工方式          ", 10, 66, 340, 52);
  optAssemble[0] = Option(fraAsm, "optAssemble(0)", "現場組立加工", 14, 22);
  optAssemble[1] = Option(fraAsm, "optAssemble(1)", "工場組立加工", 150, 22);
  cmdKaisetu[1] = Kaisetu(this, "cmdKaisetu(1)", 106, 60);

  auto* fraTei = Group(this, "fraTeityaku", "定着方式          ", 10, 124, 340, 52);
  optTeityaku[0] = Option(fraTei, "optTeityaku(0)", "くさび定着", 14, 22);
  optTeityaku[1] = Option(fraTei, "optTeityaku(1)", "くさびナット定着", 150, 22, 140);
  cmdKaisetu[2] = Kaisetu(this, "cmdKaisetu(2)", 82, 118);

  auto* fraDaiza = Group(this, "fraDaiza", "角度調整台座", 10, 182, 340, 52);
  optDaiza[0] = Option(fraDaiza, "optDaiza(0)", "使用する", 14, 22);
  optDaiza[1] = Option(fraDaiza, "optDaiza(1)", "使用しない", 150, 22);

  fraFile = Group(this, "fraFile", "歩掛・単価ファイル", 10, 240, 340, 136);
  JoukenLabel(fraFile, "歩掛ファイル", 12, 20, 200);
  // Index 1 sits above index 0 on screen. The index, not the position, tells the files apart: Load
  // and OkClicked take 0 as the price file and 1 as the labour-rate file.
  cboChoice[1] = new QComboBox(fraFile);
  cboChoice[1]->setObjectName(Q("cboChoice(1)"));
  cboChoice[1]->setGeometry(12, 40, 316, 22);
  lblWarning[1] = JoukenLabel(fraFile, "", 12, 62, 316);
  JoukenLabel(fraFile, "単価・材料情報ファイル", 12, 76, 200);
  cboChoice[0] = new QComboBox(fraFile);
  cboChoice[0]->setObjectName(Q("cboChoice(0)"));
  cboChoice[0]->setGeometry(12, 96, 316, 22);
  lblWarning[0] = JoukenLabel(fraFile, "", 12, 116, 316);
  for (int i = 0; i < 2; ++i) {
    lblWarning[i]->setObjectName(QString("lblWarning(%1)").arg(i));
    lblWarning[i]->setStyleSheet(Q("color: #800000; font-weight: bold;"));
    lblWarning[i]->hide();
  }

  fraIsetu = Group(this, "fraIsetu", "移設・足場工", 360, 8, 346, 168);
  chkIsetu = new QCheckBox(Q("ボーリングマシン移設（上下移動）を計上する"), fraIsetu);
  chkIsetu->setObjectName(Q("chkIsetu"));
  chkIsetu->setGeometry(10, 20, 280, 20);
  cmdKaisetu[3] = Kaisetu(fraIsetu, "cmdKaisetu(3)", 292, 18);
  isetuLabels_ << JoukenLabel(fraIsetu, "施工延長", 30, 46, 60);
  // The machine is moved every so many metres: 0 m is no interval.
  imNIsetuEntyou = JoukenBox(fraIsetu, "imNIsetuEntyou", 92, 44, kIsetuMax, 0.01);
  imNIsetuEntyou->SetRangeMessage(Q("施工延長"));
  isetuLabels_ << JoukenLabel(fraIsetu, "(m) 毎に実施する", 166, 46, 120);
  chkAshiba = new QCheckBox(Q("足場工（設置・撤去）を計上する"), fraIsetu);
  chkAshiba->setObjectName(Q("chkAshiba"));
  chkAshiba->setGeometry(10, 76, 280, 20);
  cmdKaisetu[4] = Kaisetu(fraIsetu, "cmdKaisetu(4)", 292, 74);
  ashibaLabels_ << JoukenLabel(fraIsetu, "足場の幅", 30, 104, 90);
  imNAshibaHaba = JoukenBox(fraIsetu, "imNAshibaHaba", 124, 102, kHabaMax);
  ashibaLabels_ << JoukenLabel(fraIsetu, "(m)", 198, 104, 30);
  ashibaLabels_ << JoukenLabel(fraIsetu, "アンカーとの比高", 30, 132, 94);
  imNAshibaHikou = JoukenBox(fraIsetu, "imNAshibaHikou", 124, 130, kHikouMax);
  ashibaLabels_ << JoukenLabel(fraIsetu, "(m)", 198, 132, 30);
  auto* pic = new QLabel(fraIsetu);
  pic->setObjectName(Q("picAshiba"));
  pic->setGeometry(236, 100, 100, 58);
  pic->setFrameShape(QFrame::Box);
  pic->setAlignment(Qt::AlignCenter);
  pic->setText(Q("足場の幅\n←――→\n比高 ↕"));

  fraDay = Group(this, "fraDay", "施工日数", 360, 182, 346, 52);
  chkDayConstruct = new QCheckBox(Q("施工日数を算出する"), fraDay);
  chkDayConstruct->setObjectName(Q("chkDayConstruct"));
  chkDayConstruct->setGeometry(10, 22, 150, 20);
  cmdDay = new forms::CommandButton(Q("暦日換算率の設定"), fraDay, Q("cmdDay"));
  cmdDay->setGeometry(190, 18, 140, 26);

  fraIjikanri = Group(this, "fraIjikanri", "維持管理工                    ", 360, 240, 346, 60);
  chkIjikanri = new QCheckBox(Q("維持管理コストを考慮する"), fraIjikanri);
  chkIjikanri->setObjectName(Q("chkIjikanri"));
  chkIjikanri->setGeometry(10, 26, 170, 20);
  cmdIjikanri = new forms::CommandButton(Q("維持管理コストの設定"), fraIjikanri, Q("cmdIjikanri"));
  cmdIjikanri->setGeometry(190, 22, 140, 26);
  PmFlatBtnIjikanri = new forms::FlatButton(this, Q("PmFlatBtnIjikanri"), Q("維持管理について"));
  PmFlatBtnIjikanri->setGeometry(440, 234, 110, 20);
  // The maker's page is a setting; without one the button stays greyed.
  const std::string page = frmJoukenCore::WebPage(frmJoukenCore::kPageIjikanri);
  if (page.empty()) CommonControl::SetNotAvailable(PmFlatBtnIjikanri);
  else PmFlatBtnIjikanri->SetHelpPage(Q(page));

  optList[0] = new forms::CommandButton(Q("のり面アンカー工"), this, Q("optList(0)"));
  optList[0]->setGeometry(10, 386, 140, 24);
  optList[1] = new forms::CommandButton(Q("土留めアンカー工"), this, Q("optList(1)"));
  optList[1]->setGeometry(152, 386, 140, 24);
  SprdAncList = new forms::Grid(this);
  SprdAncList->setObjectName(Q("SprdAncList"));
  SprdAncList->setGeometry(10, 412, 696, 150);
  CommonControl::SetSpreadStyle(*SprdAncList);
  SprdAncList->SetMaxCols(6);
  SprdAncList->SetMaxRows(0);
  const char* heads[6] = {"工法名", "規格名", "組立加工方式", "定着方式", "リフトオフ", "再緊張"};
  const double widths[6] = {24, 20, 12, 10, 9, 9};
  // Grid columns count from 1 and row 0 holds the headings, so column c takes heads[c - 1].
  for (int c = 1; c <= 6; ++c) {
    SprdAncList->SetText(c, 0, heads[c - 1]);
    SprdAncList->SetColWidth(c, widths[c - 1]);
  }
  SprdAncList->SetOperationMode(sheet::OperationModeSingle);

  cmdOK = new forms::CommandButton(Q("OK"), this, Q("cmdOK"));
  cmdOK->setGeometry(500, 574, 98, 28);
  cmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("cmdCancel"));
  cmdCancel->setGeometry(606, 574, 98, 28);

  for (int i = 0; i < 2; ++i) {
    // Nothing else on the form depends on the drilling method, so storing it is enough.
    connect(optDigType[i], &QRadioButton::clicked, this, [this, i] { dig_ = static_cast<uint8_t>(i); });
    connect(optAssemble[i], &QRadioButton::clicked, this, [this, i] {
      assemble_ = static_cast<uint8_t>(i);
      // The text of column 3 is built from assemble_ in ShowList, so the grid has to be rebuilt.
      ShowList(shown_);
    });
    connect(optTeityaku[i], &QRadioButton::clicked, this, [this, i] {
      teityaku_ = static_cast<uint8_t>(i);
      // The anchorage affects columns 4 to 6, which DeriveShown rewrites without rebuilding the
      // rows.
      DeriveShown();
    });
    connect(optList[i], &QPushButton::clicked, this, [this, i] { ShowList(static_cast<int16_t>(i)); });
  }
  connect(chkDayConstruct, &QCheckBox::clicked, this, [this] { cmdDay->setEnabled(chkDayConstruct->isChecked()); });
  connect(cmdDay, &QPushButton::clicked, this, [this] {
    // DlgDay works on these locals, so cancelling it leaves the stored rate settings as they were.
    int16_t t = rateType_, w = workDay_, c = calendarDay_;
    float r = rate_;
    if (DlgDay::ShowForm(t, w, c, r, this)) {
      rateType_ = t;
      workDay_ = w;
      calendarDay_ = c;
      rate_ = r;
    }
  });
  connect(chkIjikanri, &QCheckBox::clicked, this, [this] {
    // c_ takes this flag at the click; OkClicked does not read this check box.
    c_.IsIjikanri = chkIjikanri->isChecked() ? vb::vbTrue : 0;
    cmdIjikanri->setEnabled(chkIjikanri->isChecked());
  });
  connect(cmdIjikanri, &QPushButton::clicked, this, [this] {
    // The anchorage may have changed since loading, so the sub-dialog is given the current one. It
    // edits a copy, and a result of 0 throws that copy away; otherwise the head types shown are
    // derived again from the new settings.
    maint_.TeityakuMethod = teityaku_;
    typCOND_CHOICE copy = maint_;
    if (DlgIjikanri::ShowForm(copy, this) != 0) {
      maint_ = copy;
      DeriveShown();
    }
  });
  connect(chkIsetu, &QCheckBox::clicked, this, [this] { ApplyIsetu(); });
  connect(chkAshiba, &QCheckBox::clicked, this, [this] { ApplyAshiba(); });
  for (forms::NumberBox* b : {imNIsetuEntyou, imNAshibaHaba, imNAshibaHikou}) {
    connect(b, &forms::NumberBox::KeyDown, this, [b](forms::KeyArgs& k) {
      // Delete sets the box to null, which is saved as not entered and differs from 0.
      if (k.KeyCode == forms::vbKeyDelete) b->SetNull();
    });
  }
  connect(cmdKaisetu[0], &QPushButton::clicked, this, [this] {
    // Control positions are in pixels, hence the factor 15. For this button at x 82, y 2 the
    // offsets from the form's corner are 1330 twips to the right and 830 down.
    float top = static_cast<float>(forms::TopTwips(this) + cmdKaisetu[0]->y() * 15 + 800);
    float left = static_cast<float>(forms::LeftTwips(this) + cmdKaisetu[0]->x() * 15 + 100);
    costdlg::ShowSakukouType(top, left, this);
  });
  connect(cmdKaisetu[1], &QPushButton::clicked, this, [this] {
    float top = static_cast<float>(forms::TopTwips(this) + cmdKaisetu[1]->y() * 15 + 800);
    float left = static_cast<float>(forms::LeftTwips(this) + cmdKaisetu[1]->x() * 15 + 100);
    costdlg::ShowKumitateType(top, left, this);
  });
  connect(cmdKaisetu[2], &QPushButton::clicked, this, [this] { costdlg::ShowTeityaku(this); });
  connect(cmdKaisetu[3], &QPushButton::clicked, this, [this] { costdlg::ShowIsetu(this); });
  connect(cmdKaisetu[4], &QPushButton::clicked, this, [this] { costdlg::ShowAshibaHaba(this); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    result_ = 0;
    reject();
  });
}

void frmJouken::ApplyIsetu() {
  const bool on = chkIsetu->isChecked();
  // OkClicked reads the box even when it is greyed, so the interval is stored alongside a flag of
  // 0.
  for (QLabel* l : isetuLabels_) l->setEnabled(on);
  CommonControl::SetEnabledColor(on, imNIsetuEntyou);
}

void frmJouken::ApplyAshiba() {
  const bool on = chkAshiba->isChecked();
  for (QLabel* l : ashibaLabels_) l->setEnabled(on);
  CommonControl::SetEnabledColor(on, imNAshibaHaba);
  CommonControl::SetEnabledColor(on, imNAshibaHikou);
}

void frmJouken::Load() {
  dde_ = tesselwin::Dde().on;
  dig_ = c_.bytDigTypeANC;
  assemble_ = c_.bytAssembleType;
  teityaku_ = static_cast<uint8_t>(c_.TeityakuMethod);
  // A value above 1 has no button, so none is checked for it, and OK hands the value back unless
  // the user picks one.
  if (dig_ < 2) optDigType[dig_]->setChecked(true);
  if (assemble_ < 2) optAssemble[assemble_]->setChecked(true);
  if (teityaku_ < 2) optTeityaku[teityaku_]->setChecked(true);
  optDaiza[c_.IsDaiza != 0 ? 0 : 1]->setChecked(true);

  struct FileCombo {
    int index;
    basF_PBFILE2::typFILE_LIST& list;
    const std::string& name;
  } combos[2] = {{0, basF_PBFILE2::PriceFileList(), c_.strFileNameT}, {1, basF_PBFILE2::BugaFileList(), c_.strFileNameB}};
  for (const FileCombo& f : combos) {
    basF_PBFILE2::SetFileCombo(f.list, cboChoice[f.index], f.name);
    // No current entry means the stored file name was not found in the list. The warning names
    // that file, and OkClicked keeps the stored name as long as the combo box text is empty.
    if (cboChoice[f.index]->currentIndex() < 0) {
      lblWarning[f.index]->setText(Q(frmJoukenCore::MissingFileText(f.name)));
      lblWarning[f.index]->show();
    } else {
      lblWarning[f.index]->hide();
    }
  }
  // This has to come before the early return for dde_, because OkClicked reads the check box and
  // the rate members in both modes, even with the group hidden.
  chkDayConstruct->setChecked(c_.IsDayConstruct != 0);
  cmdDay->setEnabled(c_.IsDayConstruct != 0);
  rateType_ = c_.ExchangeRateType;
  workDay_ = c_.WorkDay;
  calendarDay_ = c_.CalendarDay;
  rate_ = c_.ExchangeRate;
  // A full copy, so that DlgIjikanri's edits stay out of c_ until OK.
  maint_ = c_;
  if (dde_) {
    cmdOK->setText(Q("概算開始"));
    // The controls that are filled after this block are among those hidden here, so the return
    // below can skip loading them.
    for (QWidget* w : std::initializer_list<QWidget*>{fraIjikanri, PmFlatBtnIjikanri, optList[0], optList[1],
                                                      SprdAncList, fraDay, fraIsetu})
      w->hide();
    optTeityaku[0]->setEnabled(false);
    optDaiza[0]->setEnabled(false);
    const int top = fraFile->geometry().bottom() + 10;
    // The window narrows to the choices it keeps (they fill its left half),
    // the buttons under their right edge.
    const int right = fraFile->geometry().right() + 1;
    // QRect::right() is the last pixel inside, hence the extra 1: 606 for Cancel less 597 for the
    // end of OK gives a gap of 8. With right at 350, Cancel moves to 252 and OK to 146.
    const int gap = cmdCancel->x() - cmdOK->geometry().right() - 1;
    cmdCancel->move(right - cmdCancel->width(), top);
    cmdOK->move(cmdCancel->x() - gap - cmdOK->width(), top);
    forms::ResizeTwips(this, (right + fraFile->x()) * 15, (cmdOK->geometry().bottom() + 1) * 15 + 600);
    setFixedSize(size());
    return;
  }
  chkIjikanri->setChecked(c_.IsIjikanri != 0);
  cmdIjikanri->setEnabled(c_.IsIjikanri != 0);
  chkIsetu->setChecked(c_.IsIsetu != 0);
  ShowValue(imNIsetuEntyou, c_.IsetuEntyou, kIsetuMax);
  chkAshiba->setChecked(c_.IsAshiba != 0);
  ShowValue(imNAshibaHaba, c_.AshibaHaba, kHabaMax);
  ShowValue(imNAshibaHikou, c_.AshibaHikou, kHikouMax);
  // setChecked does not emit clicked, so the handlers have not run and the enabled state must be
  // applied here.
  ApplyIsetu();
  ApplyAshiba();
  ShowList(frmJoukenCore::FirstList(slope_, wall_));
}

void frmJouken::ShowList(int16_t which) {
  shown_ = which;
  std::vector<typCOND_ANCLIST>& l = Shown();
  const int n = frmJoukenCore::ShownRows(l);
  forms::Grid& g = *SprdAncList;
  g.SetMaxRows(n);
  for (int r = 1; r <= n; ++r) {
    // Grid rows count from 1 and the vector from 0, so row 1 shows element 0.
    const typCOND_ANCLIST& e = l[static_cast<size_t>(r - 1)];
    g.SetText(1, r, e.Kouhou);
    g.SetText(2, r, e.Kikaku);
    g.SetText(3, r, frmJoukenCore::KakouText(e.Kakou, assemble_));
    for (int c = 5; c <= 6; ++c) {
      // The cell type, list and lock apply to the cell chosen by SetCol and SetRow, so the
      // position comes first.
      g.SetCol(c);
      g.SetRow(r);
      g.SetCellType(sheet::CellTypeComboBox);
      // The tab separates the entries, giving index 0 for the wedge and 1 for the nut. DeriveShown
      // selects by that index.
      g.SetTypeComboBoxList("クサビ\tナット");
      g.SetLock(true);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const bool on = i == which;
    optList[i]->setStyleSheet(on ? Q("background-color: #E0FEF7; color: #000080; font-weight: bold;")
                                 : Q("font-weight: normal;"));
  }
  // Comes last because it needs the rows and combo cells made above.
  DeriveShown();
}

void frmJouken::DeriveShown() {
  std::vector<typCOND_ANCLIST>& l = Shown();
  const int n = frmJoukenCore::ShownRows(l);
  forms::Grid& g = *SprdAncList;
  for (int r = 1; r <= n; ++r) {
    typCOND_ANCLIST& e = l[static_cast<size_t>(r - 1)];
    // Without a text for this type, column 4 is left as it stands.
    if (const auto t = frmJoukenCore::CmbTypeText(e.CmbType, teityaku_)) g.SetText(4, r, *t);
    // Writes the head types into the entry of slope_ or wall_ itself, using the settings in
    // maint_, which may be newer than those in c_.
    frmJoukenCore::DeriveHeadTypes(e, teityaku_, maint_.LiftoffHead, maint_.FixHead);
    for (int c = 5; c <= 6; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetTypeComboBoxCurSel(c == 5 ? e.LiftoffIndex : e.FixingIndex);
    }
  }
}

void frmJouken::OkClicked() {
  // c_ is filled before the check. If CheckChoice refuses, the dialog stays open and the next OK
  // writes these fields again, while the caller's data is still untouched.
  c_.bytDigTypeANC = dig_;
  c_.bytAssembleType = assemble_;
  c_.TeityakuMethod = teityaku_;
  c_.IsDaiza = optDaiza[0]->isChecked() ? vb::vbTrue : 0;
  // An empty text keeps the name that came in, so the name of a missing file is not lost.
  if (!cboChoice[0]->currentText().isEmpty()) c_.strFileNameT = cboChoice[0]->currentText().toStdString();
  if (!cboChoice[1]->currentText().isEmpty()) c_.strFileNameB = cboChoice[1]->currentText().toStdString();
  c_.IsDayConstruct = chkDayConstruct->isChecked() ? vb::vbTrue : 0;
  c_.ExchangeRateType = rateType_;
  c_.WorkDay = workDay_;
  c_.CalendarDay = calendarDay_;
  c_.ExchangeRate = rate_;
  // Fields 8 to 24: the maintenance settings.
  DlgIjikanriCore::CopyMaintenance(c_, maint_);
  // The relocation and scaffolding controls were not loaded in this mode, so fixed values are
  // stored instead of reading them.
  if (dde_) {
    c_.IsIsetu = 0;
    c_.IsetuEntyou = vb::kNotEnteredDbl;
    c_.IsAshiba = 0;
    c_.AshibaHaba = vb::kNotEnteredDbl;
    c_.AshibaHikou = vb::kNotEnteredDbl;
  } else {
    c_.IsIsetu = chkIsetu->isChecked() ? vb::vbTrue : 0;
    c_.IsetuEntyou = imNIsetuEntyou->ValueOr(vb::kNotEnteredDbl);
    c_.IsAshiba = chkAshiba->isChecked() ? vb::vbTrue : 0;
    c_.AshibaHaba = imNAshibaHaba->ValueOr(vb::kNotEnteredDbl);
    c_.AshibaHikou = imNAshibaHikou->ValueOr(vb::kNotEnteredDbl);
  }
  // Both lists are derived here, since DeriveShown handles just the one on display. This has to
  // follow CopyMaintenance, because the head settings are read from c_.
  frmJoukenCore::DeriveHeadTypes(slope_, teityaku_, c_.LiftoffHead, c_.FixHead);
  frmJoukenCore::DeriveHeadTypes(wall_, teityaku_, c_.LiftoffHead, c_.FixHead);
  const std::string msg = frmJoukenCore::CheckChoice(c_);
  if (!msg.empty()) {
    forms::MsgBox(Q(msg), forms::vbOKOnly | forms::vbInformation, {}, this);
    return;
  }
  // Set after the check, so a refused OK leaves the reply alone.
  if (dde_) tesselwin::Dde().reply = "DIALOGOK";
  result_ = 1;
  accept();
}

uint8_t frmJouken::ShowForm(typCOND_CHOICE& choice, std::vector<typCOND_ANCLIST>& slope,
                            std::vector<typCOND_ANCLIST>& wall, int32_t ownerLeft, int32_t& ownerTop,
                            int32_t ownerHeight, int32_t ownerWidth, QWidget* owner) {
  frmJouken f(owner);
  f.c_ = choice;
  f.slope_ = slope;
  f.wall_ = wall;
  // Load comes before the centring because it can shrink the form, and the position is worked out
  // from the final size.
  f.Load();
  const forms::TwipPoint at = forms::CenterOnOwnerTwips(forms::WidthTwips(&f), forms::HeightTwips(&f), ownerLeft,
                                                        ownerTop, ownerHeight, ownerWidth);
  forms::MoveTwips(&f, at.left, at.top);
  forms::ExecModal(&f);
  // result_ starts at 0 and becomes 1 in OkClicked after the check, so closing the window any
  // other way leaves the lists and conditions of the caller as they were.
  if (f.result_ != 1) return 0;
  choice = f.c_;
  slope = f.slope_;
  wall = f.wall_;
  return 1;
}
