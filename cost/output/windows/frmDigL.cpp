/*
 * Runs one modal window for the drilling lengths of an anchor estimate, step by step. ShowForm
 * builds the window, fills it from the shared frmDigLCore data and the data keeper, and runs it
 * until it closes. Meanwhile edits stay in the controls: a changed grid row gets its total worked
 * out again, and the two scaffold areas are derived from each other. OK checks the rows and the
 * scaffold area before it writes anything back; cancel writes nothing. listMode_, read while
 * filling, decides what is locked, shown and stored.
 */
#include "cost/output/windows/frmDigL.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/output/core/frmDigLCore.h"
#include "cost/settings/windows/CostDialogs.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

// Fills locked cells. Load also uses it as a text color, so that a zero length disappears into its
// background.
constexpr int32_t kLockedColor = 0xD9FFFF;
// In twips: 5280 / 15 puts the lower groups at pixel 352. OK and cancel move up to the same height
// when none of these groups is shown.
constexpr int kScaffoldTop = 5280;

}  // namespace

// Makes the controls and connects them, but reads no estimate data; Load does that and must follow
// before the window is shown.
frmDigL::frmDigL(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName(Q("frmDigL"));
  SetFixedDialogStyle();
  forms::ResizeTwips(this, 11310, 7440);
  // Takes 15 twips to a pixel and drops the remainder, so px(4470) is 298. Sizes written without
  // px are already pixels.
  auto px = [](int tw) { return tw / 15; };

  sprShogen = new forms::Grid(this);
  sprShogen->setObjectName(Q("sprShogen"));
  sprShogen->setGeometry(px(240), px(270), px(4020), px(720));
  sprShogen->SetMaxCols(3);
  sprShogen->SetMaxRows(1);
  sprShogen->SetRowHeadersShow(false);
  const std::string heads[3] = {"施工段数", "水平間隔 (m)", diglrules::TdHeading(1)};
  for (int c = 1; c <= 3; ++c) {
    sprShogen->SetText(c, 0, heads[c - 1]);
    sprShogen->SetColWidth(c, 11);
  }

  FrameAncUnit = new QGroupBox(Q("計算対象"), this);
  FrameAncUnit->setObjectName(Q("FrameAncUnit"));
  FrameAncUnit->setGeometry(px(4470), px(180), px(6600), px(780));
  optStepObj[0] = new QRadioButton(Q("アンカー1本当りを指定"), FrameAncUnit);
  optStepObj[0]->setObjectName(Q("optStepObj(0)"));
  optStepObj[0]->setGeometry(px(330), px(330), 170, 20);
  optStepObj[1] = new QRadioButton(Q("全段のアンカーを指定"), FrameAncUnit);
  optStepObj[1]->setObjectName(Q("optStepObj(1)"));
  optStepObj[1]->setGeometry(px(3030), px(330), 170, 20);

  auto* lbl = new QLabel(Q("◆ 各層の削孔長 (m)"), this);
  lbl->setGeometry(px(240), px(1200), 130, 18);
  PmFlatBtnSakukou = new forms::FlatButton(this, Q("PmFlatBtnSakukou"));
  PmFlatBtnSakukou->setGeometry(px(2220), px(1140), 44, 20);
  CmdDoshituSelect = new forms::CommandButton(Q("土質..."), this, Q("CmdDoshituSelect"));
  CmdDoshituSelect->setGeometry(px(10020), px(1140), 70, 22);

  sprDigDepth = new forms::Grid(this);
  sprDigDepth->setObjectName(Q("sprDigDepth"));
  sprDigDepth->setGeometry(px(240), px(1500), px(10845), px(3390));
  sprDigDepth->SetMaxCols(12);
  sprDigDepth->SetText(0, 0, "段");
  sprDigDepth->SetText(1, 0, "アンカー長");
  sprDigDepth->SetText(2, 0, "反力体厚さ等");
  // Soil class j sits in grid column j + 2, so classes 1 to 10 fill columns 3 to 12. Loading,
  // saving and hiding columns all count on this shift.
  for (int j = 1; j <= 10; ++j) sprDigDepth->SetText(j + 2, 0, diglrules::kSoilNames[j - 1]);
  sprDigDepth->SetColWidth(0, 5.0);
  sprDigDepth->SetColWidth(1, 8.25);
  sprDigDepth->SetColWidth(2, 9.87);
  sprDigDepth->SetColWidth(3, 7.0);
  for (int c = 4; c <= 12; ++c) sprDigDepth->SetColWidth(c, 6.25);

  lblAutoOwabi = new QLabel(this);
  lblAutoOwabi->setObjectName(Q("lblAutoOwabi"));
  lblAutoOwabi->setGeometry(px(7170), px(4950), 240, 18);
  lblAutoOwabi->setStyleSheet(Q("color: #800000; font-weight: bold;"));

  FrameAshiba = new QGroupBox(Q("足場工 (足場面積の設定)"), this);
  FrameAshiba->setObjectName(Q("FrameAshiba"));
  FrameAshiba->setGeometry(px(240), px(kScaffoldTop), px(5445), px(1965));
  OptAshibaUnit[0] = new QRadioButton(Q("１段（１本）当り"), FrameAshiba);
  OptAshibaUnit[0]->setObjectName(Q("OptAshibaUnit(0)"));
  OptAshibaUnit[0]->setGeometry(10, 20, 140, 20);
  OptAshibaUnit[1] = new QRadioButton(Q("全段（１断面）当り"), FrameAshiba);
  OptAshibaUnit[1]->setObjectName(Q("OptAshibaUnit(1)"));
  OptAshibaUnit[1]->setGeometry(170, 20, 150, 20);
  LblAutoAshiba = new QLabel(FrameAshiba);
  LblAutoAshiba->setObjectName(Q("LblAutoAshiba"));
  LblAutoAshiba->setGeometry(10, 20, 320, 20);
  // It lies over the unit options, which take the clicks outside list mode.
  LblAutoAshiba->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Box 0 holds the area for one step, box 1 the area for all steps. The limits set here are
  // replaced once SetAshibaInputUnit has chosen the box to type in.
  for (int i = 0; i < 2; ++i) {
    imNAshiba[i] = new forms::NumberBox(FrameAshiba, QString("imNAshiba(%1)").arg(i));
    imNAshiba[i]->setGeometry(20 + i * 160, 44, 90, 22);
    imNAshiba[i]->SetFormat(Q("##0.000"));
    imNAshiba[i]->SetMinValue(0);
    imNAshiba[i]->SetMaxValue(i == 0 ? 999.999 : 99999.999);
    auto* u = new QLabel(Q("(m2)"), FrameAshiba);
    u->setGeometry(114 + i * 160, 46, 40, 18);
  }
  auto* strip = new QLabel(FrameAshiba);
  strip->setGeometry(10, 76, 340, 26);
  strip->setStyleSheet(Q("background-color: #FFFFC0; border: 1px solid #C0C0C0;"));
  LblAshibaSuryouTitle = new QLabel(FrameAshiba);
  LblAshibaSuryouTitle->setObjectName(Q("LblAshibaSuryouTitle"));
  LblAshibaSuryouTitle->setGeometry(14, 80, 200, 18);
  LblAshibaSuryou = new QLabel(FrameAshiba);
  LblAshibaSuryou->setObjectName(Q("LblAshibaSuryou"));
  LblAshibaSuryou->setGeometry(214, 80, 80, 18);
  LblAshibaSuryou->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* m3 = new QLabel(Q("(空m3)"), FrameAshiba);
  m3->setGeometry(298, 80, 50, 18);
  PmFlatBtnAshiba = new forms::FlatButton(FrameAshiba, Q("PmFlatBtnAshiba"));
  PmFlatBtnAshiba->setGeometry(300, 104, 44, 20);

  FrameSSLP300 = new QGroupBox(Q("SSL-P300型永久アンカー"), this);
  FrameSSLP300->setObjectName(Q("FrameSSLP300"));
  FrameSSLP300->setGeometry(px(5910), px(kScaffoldTop), 160, 70);
  auto* sl = new QLabel(Q("拘束部土質"), FrameSSLP300);
  sl->setGeometry(10, 24, 70, 18);
  CmbSSLDoshitu = new QComboBox(FrameSSLP300);
  CmbSSLDoshitu->setObjectName(Q("CmbSSLDoshitu"));
  CmbSSLDoshitu->setGeometry(80, 22, 70, 22);
  CmbSSLDoshitu->addItems({Q("粘性土"), Q("砂質土"), Q("軟岩")});

  FrameRSI = new QGroupBox(Q("RSIグラウンドアンカー"), this);
  FrameRSI->setObjectName(Q("FrameRSI"));
  FrameRSI->setGeometry(px(5910), px(kScaffoldTop), 250, 90);
  auto* rl = new QLabel(Q("注入孔タイプ"), FrameRSI);
  rl->setGeometry(10, 24, 80, 18);
  CmbRSI = new QComboBox(FrameRSI);
  CmbRSI->setObjectName(Q("CmbRSI"));
  CmbRSI->setGeometry(90, 22, 110, 22);
  // The list order is data: OkClicked stores the index itself as the injection type, and Load
  // reads type 1 back as the second entry.
  CmbRSI->addItems({Q("Ａタイプ（100cm)"), Q("Ｂタイプ（50cm）")});
  PmFlatBtnComment = new forms::FlatButton(FrameRSI, Q("PmFlatBtnComment"));
  PmFlatBtnComment->setGeometry(204, 22, 40, 20);
  auto* rn = new QLabel(Q("注入回数"), FrameRSI);
  rn->setGeometry(10, 54, 80, 18);
  imNRSIRepeatPourNum = new forms::NumberBox(FrameRSI, Q("imNRSIRepeatPourNum"));
  imNRSIRepeatPourNum->setGeometry(90, 52, 40, 22);
  imNRSIRepeatPourNum->SetFormat(Q("0"));
  imNRSIRepeatPourNum->SetMinValue(1);
  imNRSIRepeatPourNum->SetMaxValue(9);
  auto* kai = new QLabel(Q("回"), FrameRSI);
  kai->setGeometry(134, 54, 20, 18);

  CmdOK = new forms::CommandButton(Q("OK"), this, Q("CmdOK"));
  CmdOK->setGeometry(px(8445), px(6960), px(1215), px(375));
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("CmdCancel"));
  CmdCancel->setGeometry(px(9900), px(6960), px(1215), px(375));

  for (int i = 0; i < 2; ++i) {
    // toggled also fires when Load checks a button from code, so the locks change there too. The
    // button being switched off is ignored; otherwise both buttons of the pair would set the
    // locks.
    connect(optStepObj[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) LockStepRows(2, i == 0);
    });
    // clicked answers the user and not setChecked, which is why Load has to set the unit and work
    // out the quantity itself.
    connect(OptAshibaUnit[i], &QRadioButton::clicked, this, [this, i] {
      if (opening_) return;
      SetAshibaInputUnit(i == 0);
      CalcAshibaSuryou(i);
    });
    connect(imNAshiba[i], &forms::NumberBox::LostFocus, this, [this, i] { CalcAshibaSuryou(i); });
  }
  connect(sprDigDepth, &forms::Grid::LeaveCell, this,
          [this](int, int row, int, int, bool&) { RecalcRow(row); });
  // While a cell is being edited its total waits for LeaveCell; changes that come outside editing
  // are added up at once.
  connect(sprDigDepth, &forms::Grid::Change, this, [this](int, int row) {
    if (!sprDigDepth->IsEditing()) RecalcRow(row);
  });
  // On entering edit mode, replacing is switched on for a cell that holds a number other than 0:
  // with 12.5 it is on, with 0 or an unreadable cell it is off.
  connect(sprDigDepth, &forms::Grid::EditMode, this, [this](int col, int row, int mode, bool) {
    if (mode != 1) return;
    sprDigDepth->SetCol(col);
    sprDigDepth->SetRow(row);
    double v = 0;
    sprDigDepth->SetEditModeReplace(!sprDigDepth->GetFloat(col, row, &v) ? false : v != 0);
  });
  connect(sprDigDepth, &forms::Grid::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*sprDigDepth, static_cast<int16_t>(k.KeyCode)); });
  // disp_ goes into the choice window and is taken back whatever ShowModal returns, so the columns
  // follow what GetDisp delivers even after a cancel.
  connect(CmdDoshituSelect, &QPushButton::clicked, this, [this] {
    frmGeoChoice g(this);
    g.SetDisp(disp_);
    g.ShowModal();
    g.GetDisp(disp_);
    ApplyDoshituDisp();
  });
  connect(PmFlatBtnSakukou, &forms::FlatButton::clicked, this, [this] { costdlg::ShowKaisetuSakukou(this); });
  connect(PmFlatBtnAshiba, &forms::FlatButton::clicked, this, [this] { costdlg::ShowAshibaArea(this); });
  connect(PmFlatBtnComment, &forms::FlatButton::clicked, this, [this] { costdlg::ShowRSIRepeatPour(this); });
  connect(CmdOK, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    result_ = 0;
    reject();
  });
}

// Locks or frees columns 2 to the last from row first downward. Column 1 is left out because it
// holds the computed total, which stays locked. The loop runs to MaxRows, so the row count must be
// set beforehand; with a single step and first = 2 nothing happens.
void frmDigL::LockStepRows(int first, bool lock) {
  forms::Grid& g = *sprDigDepth;
  for (int r = first; r <= g.MaxRows(); ++r)
    for (int c = 2; c <= g.MaxCols(); ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(lock);
      // In list mode Load has already colored these cells, and the coloring must survive an
      // unlock.
      if (!listMode_) g.SetBackColor(lock ? kLockedColor : 0xFFFFFF);
    }
}

// Hands the thickness and the ten soil lengths, columns 2 to 12, to AnchorLengthText and puts the
// answer in column 1. Rows outside the data, such as heading row 0, are ignored, so event handlers
// can pass on whatever row they get.
void frmDigL::RecalcRow(int row) {
  if (row < 1 || row > sprDigDepth->MaxRows()) return;
  std::vector<std::string> cells;
  for (int c = 2; c <= 12; ++c) cells.push_back(sprDigDepth->GetText(c, row));
  sprDigDepth->SetText(1, row, diglrules::AnchorLengthText(cells));
}

// Makes one area box the input and the other the derived one. The limits go with the role and not
// with the box: the input takes up to 999.999, the derived one up to 99999.999.
void frmDigL::SetAshibaInputUnit(bool perStep) {
  const int in = perStep ? 0 : 1, out = perStep ? 1 : 0;
  // Read before the limit and format are changed and put back last, so the entry survives whatever
  // those calls do to the text.
  const QString kept = imNAshiba[in]->Text();
  CommonControl::SetEnabledColor(true, imNAshiba[in]);
  imNAshiba[in]->SetReadOnly(false);
  CommonControl::SetReadOnlyColor(true, imNAshiba[out]);
  imNAshiba[in]->SetMaxValue(999.999);
  imNAshiba[in]->SetFormat(Q("##0.000"));
  imNAshiba[out]->SetMaxValue(99999.999);
  imNAshiba[out]->SetFormat(Q("####0.000"));
  imNAshiba[in]->SetText(kept);
}

// box names the area that was entered. Just the other one is overwritten: box 1 fills the area per
// step, box 0 the area for all steps. The quantity label is renewed in both cases.
void frmDigL::CalcAshibaSuryou(int box) {
  const frmDigLCore& d = frmDigLCore::Data();
  const auto a = diglrules::CalcAshibaSuryou(box, imNAshiba[0]->Text().toStdString(),
                                             imNAshiba[1]->Text().toStdString(), d.StepNum(), listMode_,
                                             d.CommStep().sglHorzSpace);
  if (box == 1) imNAshiba[0]->SetText(Q(a.perStep));
  else imNAshiba[1]->SetText(Q(a.all));
  LblAshibaSuryou->setText(Q(a.quantity));
}

// A 0 in disp_[i] hides column i + 2; other values show it. With 12 columns the loop ends after i
// = 10, since i = 11 would need column 13, so the last two entries have no effect here.
void frmDigL::ApplyDoshituDisp() {
  for (int i = 1; i <= 12 && i + 2 <= sprDigDepth->MaxCols(); ++i)
    sprDigDepth->SetColHiddenAt(i + 2, disp_[static_cast<size_t>(i)] == 0);
}

// Fills the window for its single showing. The grid comes first, then the mode-dependent groups,
// and last the window height, which depends on the groups shown.
void frmDigL::Load() {
  opening_ = true;
  frmDigLCore& d = frmDigLCore::Data();
  DataKeeperForTesselDll keeper;
  // Form type 1 gives the read-only list. Further down, type 2 fixes the target to one anchor, and
  // other values leave the choice to the user.
  listMode_ = keeper.OnerFormtype() == 1;
  CommonControl::SetSpreadStyle(*sprShogen);
  CommonControl::SetSpreadStyle(*sprDigDepth);
  // The force is shown in the estimate's unit system, so is its unit.
  sprShogen->SetText(3, 0, diglrules::TdHeading(d.Comm().bytSI));
  // The headings whole at the program's font: "設計アンカー力 (kN/本)" on two
  // lines, broken at its blank.
  for (int c = 1; c <= 3; ++c) sprShogen->FitColToWords(c);
  sprShogen->FitRowToText(0);
  for (int c = 1; c <= 12; ++c) sprDigDepth->FitColToWords(c);
  sprDigDepth->FitRowToText(0);
  forms::Grid& g = *sprDigDepth;
  const int n = d.StepNum();
  // Must precede the checking of the step buttons below, because their toggled handler locks rows
  // up to MaxRows.
  g.SetMaxRows(n);
  for (int i = 1; i <= n; ++i) {
    g.SetText(0, i, std::to_string(i));
    // Entries 1 to 10 are the soil lengths. The step number travels as uint8_t, so it has to stay
    // within 255.
    const auto len = d.GetDigL(static_cast<uint8_t>(i));
    for (int c = 1; c <= 12; ++c) {
      g.SetCol(c);
      g.SetRow(i);
      g.SetCellType(sheet::CellTypeFloat);
      g.SetTypeFloatDecimalPlaces(c == 1 ? 1 : 3);
      g.SetTypeFloatMin(0);
      g.SetTypeFloatMax(c == 1 ? 9999.9 : 999.999);
    }
    g.SetText(2, i, basMath::SglToText(d.GetFrameThick(static_cast<uint8_t>(i))));
    for (int j = 1; j <= 10; ++j) {
      g.SetText(j + 2, i, basMath::SglToText(len[static_cast<size_t>(j)]));
      if (listMode_) {
        g.SetCol(j + 2);
        g.SetRow(i);
        g.SetBackColor(kLockedColor);
        // Text and background get the same color, so classes without drilling look empty in the
        // list although the cell still holds 0 for the total and for saving.
        if (len[static_cast<size_t>(j)] == 0) g.SetForeColor(kLockedColor);
      }
    }
    if (listMode_) {
      g.SetCol(2);
      g.SetRow(i);
      g.SetBackColor(kLockedColor);
    }
    g.SetCol(1);
    g.SetRow(i);
    g.SetLock(true);
    g.SetBackColor(kLockedColor);
    // Comes after the row's thickness and lengths are in place, as the total is read from the cell
    // texts.
    RecalcRow(i);
  }
  CmbRSI->setCurrentIndex(d.RSIInjectionType() == 1 ? 1 : 0);
  // A count outside 1 to 9 leaves the box without a value. OK then falls back to the stored count
  // instead of inventing one.
  imNRSIRepeatPourNum->SetValue(d.RSIRepeatPourNum() >= 1 && d.RSIRepeatPourNum() <= 9
                                    ? std::optional<double>(d.RSIRepeatPourNum())
                                    : std::nullopt);
  LblAutoAshiba->clear();
  sprShogen->SetText(1, 1, std::to_string(d.Comm().intStepNumAnc));
  sprShogen->SetText(2, 1, d.CommStep().sglHorzSpace == 0 ? std::string("-")
                                                          : vb::Format(d.CommStep().sglHorzSpace, "#.#0"));
  // Limits the index to the two entries used here: 0 stays 0, while 1 and anything above read
  // sglTd[1].
  const size_t si = d.Comm().bytSI < 2 ? d.Comm().bytSI : 1;
  sprShogen->SetText(3, 1, vb::Format(d.CommStep().sglTd[si], "#.0"));
  // Column -1 and row -1 address the whole grid, so the lock and the color below reach all its
  // cells.
  sprShogen->SetCol(-1);
  sprShogen->SetRow(-1);
  sprShogen->SetLock(true);
  sprShogen->SetBackColor(kLockedColor);
  // Each opening starts with all soil columns visible, since -1 is not the 0 that hides one.
  disp_.fill(-1);

  // Becomes true as soon as one group in the lower part is shown; if it stays false, the window is
  // shortened at the end.
  bool lower = false;
  if (listMode_) {
    setWindowTitle(Q("アンカー長(削孔長)の一覧"));
    optStepObj[1]->setChecked(true);
    optStepObj[0]->setEnabled(false);
    optStepObj[1]->setEnabled(false);
    FrameAncUnit->hide();
    PmFlatBtnAshiba->hide();
    // Has to come after the setChecked above: that call fires toggled, which unlocks row 2 onward,
    // and this lock closes the rows again together with row 1.
    LockStepRows(1, true);
    lblAutoOwabi->show();
    FrameSSLP300->hide();
    FrameRSI->hide();
    if (d.IsAshiba()) {
      lower = true;
      FrameAshiba->show();
      FrameAshiba->setTitle(Q("足場工 (足場面積)"));
      LblAutoAshiba->setText(Q("１段（１本）当り       全段（１断面）当り"));
      OptAshibaUnit[0]->hide();
      OptAshibaUnit[1]->hide();
      LblAshibaSuryouTitle->setText(Q("１段（10m）当りの足場工数量 ： "));
      CommonControl::SetReadOnlyColor(true, imNAshiba[0]);
      CommonControl::SetReadOnlyColor(true, imNAshiba[1]);
      // The stored area is rounded to three decimals before it enters the box, so the all-steps
      // area below is worked out from the figure on display. The second call then derives the area
      // per step back from that one.
      imNAshiba[0]->SetValue(vb::CDbl(vb::Format(d.GetAshibaOneArea(), "0.000")));
      CalcAshibaSuryou(0);
      CalcAshibaSuryou(1);
    } else {
      FrameAshiba->hide();
    }
    // Widens the button for its longer caption, mostly to the left: it now spans pixels 533 to 646
    // instead of 563 to 644 and stays clear of the close button at 660.
    CmdOK->setGeometry(8000 / 15, CmdOK->y(), 1700 / 15, CmdOK->height());
    CmdOK->setText(Q("積算表示"));
    CmdCancel->setText(Q("閉じる"));
  } else {
    setWindowTitle(Q("アンカー長(削孔長)の設定"));
    if (keeper.OnerFormtype() == 2) {
      optStepObj[0]->setChecked(true);
      FrameAncUnit->hide();
      optStepObj[0]->setEnabled(false);
      optStepObj[1]->setEnabled(false);
    } else {
      optStepObj[keeper.StepObjIndex() == 1 ? 1 : 0]->setChecked(true);
      LockStepRows(2, keeper.StepObjIndex() != 1);
    }
    if (optStepObj[0]->isChecked()) LockStepRows(2, true);
    lblAutoOwabi->hide();
    PmFlatBtnAshiba->show();
    if (d.IsAshiba()) {
      lower = true;
      FrameAshiba->show();
      const int unit = keeper.AshibaUnitIndex() == 1 ? 1 : 0;
      // kNotEnteredDbl marks an area that was never typed in. It must show as an empty box, which
      // OkClicked refuses, and not as a number.
      if (keeper.AshibaAreaValue() != vb::kNotEnteredDbl) imNAshiba[unit]->SetValue(keeper.AshibaAreaValue());
      else imNAshiba[unit]->SetNull();
      OptAshibaUnit[unit]->setChecked(true);
      // Needs the box filled already, because it keeps the text it finds; the calculation after it
      // then starts from that text.
      SetAshibaInputUnit(unit != 1);
      CalcAshibaSuryou(unit);
      LblAshibaSuryouTitle->setText(Q("１段（１本）当りの足場工数量 ： "));
    } else {
      FrameAshiba->hide();
    }
    if (d.IsSslP300()) {
      lower = true;
      CmbSSLDoshitu->setCurrentIndex(0);
      // Without the scaffold group its place at the left is free, so this group moves there. The
      // RSI group below does the same.
      if (!d.IsAshiba()) FrameSSLP300->move(FrameAshiba->x(), FrameSSLP300->y());
      FrameSSLP300->show();
    } else {
      FrameSSLP300->hide();
    }
    if (d.IsRsi()) {
      lower = true;
      if (!d.IsAshiba()) FrameRSI->move(FrameAshiba->x(), FrameRSI->y());
      FrameRSI->show();
    } else {
      FrameRSI->hide();
    }
  }
  if (!lower) {
    // With no lower group the buttons rise to the scaffold line. The new height is 5280 + 375 +
    // 600 = 6255 twips: the line, one button height and a margin.
    CmdOK->move(CmdOK->x(), kScaffoldTop / 15);
    CmdCancel->move(CmdCancel->x(), kScaffoldTop / 15);
    forms::ResizeTwips(this, forms::WidthTwips(this), kScaffoldTop + 375 + 600);
  }
  lblAutoOwabi->setText(Q("※自動計算からの場合、値の編集はできません"));
  lblAutoOwabi->setVisible(listMode_);
  ApplyDoshituDisp();
  opening_ = false;
}

// Both checks run before the first write, so a refused OK leaves the shared data untouched and the
// window open.
void frmDigL::OkClicked() {
  frmDigLCore& d = frmDigLCore::Data();
  forms::Grid& g = *sprDigDepth;
  std::vector<diglrules::RowState> rows;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Brings the total up to date without relying on LeaveCell, as the check reads it from column
    // 1. The lock of column 2 stands for the whole row, since LockStepRows treats columns 2 to 12
    // alike.
    RecalcRow(r);
    g.SetCol(2);
    g.SetRow(r);
    rows.push_back({g.Lock(), g.GetText(1, r)});
  }
  const int16_t check = diglrules::CheckDigL(rows, d.FixL(), d.ExistFreeL);
  if (check != 1) {
    forms::MsgBox(Q(diglrules::CheckMessage(check)), forms::vbOKOnly | forms::vbInformation, {}, this);
    return;
  }
  const int unit = OptAshibaUnit[1]->isChecked() ? 1 : 0;
  if (!listMode_ && d.IsAshiba() && imNAshiba[unit]->IsNull()) {
    forms::MsgBox(Q("足場面積の設定を入力してください。"), forms::vbOKOnly | forms::vbInformation, {}, this);
    return;
  }
  for (int i = 1; i <= g.MaxRows(); ++i) {
    // Starts from the stored array so that entries 0, 11 and 12, which have no column, keep their
    // values. Locked rows and hidden columns are written back like the others.
    std::array<float, 13> len = d.GetDigL(static_cast<uint8_t>(i));
    for (int j = 1; j <= 10; ++j) len[static_cast<size_t>(j)] = diglrules::CellLength(g.GetText(j + 2, i));
    const std::string t = g.GetText(2, i);
    d.PutDigL(static_cast<uint8_t>(i), len, basMath::TextToSgl(t));
  }
  // The stored settings are the default; the controls replace them just when ExistFreeL is not
  // set.
  int16_t rsiType = d.RSIInjectionType(), rsiNum = d.RSIRepeatPourNum();
  if (!d.ExistFreeL) {
    d.SetSSLDoshitu(diglrules::SslDoshituAfterOk(d.AncNo(), d.StrandType(), CmbSSLDoshitu->currentIndex(),
                                                 d.GetSSLDoshitu()));
    rsiType = static_cast<int16_t>(CmbRSI->currentIndex());
    rsiNum = static_cast<int16_t>(imNRSIRepeatPourNum->ValueOr(rsiNum));
  }
  DataKeeperForTesselDll keeper;
  const bool one = optStepObj[0]->isChecked();
  // Two codings of one choice: the caller gets 1 or 2, while the keeper gets 0 or 1, the index
  // Load checks next time.
  target_ = one ? 1 : 2;
  keeper.StepObjIndex(one ? 0 : 1);
  d.SetRSIInjectionType(rsiType);
  d.SetRSIRepeatPourNum(rsiNum);
  keeper.RSIInjectionType(rsiType);
  keeper.RSIRepeatPourNum(rsiNum);
  if (d.IsAshiba() && !listMode_) {
    // The data takes the area per step from box 0 even if the user typed the area for all steps.
    // The keeper remembers the typed box and its unit, so the next opening shows the same entry.
    d.SetAshibaOneArea(imNAshiba[0]->ValueOr(0));
    keeper.AshibaUnitIndex(unit);
    keeper.AshibaAreaValue(imNAshiba[unit]->ValueOr(vb::kNotEnteredDbl));
  }
  result_ = -1;
  accept();
}

// result_ and target_ start at 0 and change in OkClicked alone, so closing the window in any other
// way counts as cancel. ancUnit is overwritten then too, with 0.
int16_t frmDigL::ShowForm(int16_t& ancUnit, QWidget* owner) {
  frmDigL f(owner);
  f.result_ = 0;
  f.target_ = 0;
  f.Load();
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
  ancUnit = f.target_;
  return f.result_;
}
