/*
 * Runs the modeless dialog that edits up to ten slope ranges for anchor placement, one at a time,
 * chosen in the combo box. Build creates the controls and then connects handlers that write most
 * edits straight into the working data of core_, while host_ redraws the view and measures the
 * slope lines. ShowForm opens the data and goes through ShowRange, the common path for switching
 * ranges: ShowHaniData fills the controls, then SetDataNorinaga measures the length. The flag
 * updating_ marks programmatic changes so that handlers do not take them for user input. OK
 * commits after a check, cancelling restores through core_, and both end in Finish, which deletes
 * the dialog.
 */
#include "MainEXE/layout/window/Norimen_Select.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


// The same format serves for editing and for display. The limits are inclusive bounds for a typed
// number; an emptied box has no value at all, so readers of Value() must supply a substitute.
forms::NumberBox* Box(QWidget* parent, const QString& name, const char* format, double lo, double hi) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat(Q(format));
  b->SetDisplayFormat(Q(format));
  b->SetMinValue(lo);
  b->SetMaxValue(hi);
  b->SetClearOnDelete(true);
  b->setFixedWidth(70);
  b->setAlignment(Qt::AlignRight);
  return b;
}

// "範囲１" .. "範囲１０" with full-width digits.
QString RangeName(int r) { return Q("範囲") + QString::fromStdString(vb::ToWide(std::to_string(r + 1))); }

// Red and blue are both 225, so the constant reads the same whether the grid takes the bytes in
// RGB or in BGR order.
constexpr int32_t kPickColor = 0xE1FFE1;  // RGB(225, 255, 225)

}  // namespace

// The core is bound to the shared terrain and layout-condition states, not to private copies held
// here. The window is not modal because the user picks ground points in the view while it is open.
Norimen_Select::Norimen_Select(NorimenHost& host, QWidget* owner)
    : QDialog(owner), host_(host), core_(terrain::State(), layoutcond::State()) {
  setObjectName("Norimen_Select");
  setWindowTitle(Q("配置のり面指定"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);
  Build();
}

Norimen_Select::~Norimen_Select() = default;

// Controls get their initial state before the handlers are connected at the end. Moving a connect
// upwards would let the initial setChecked or addItem calls run handlers that read controls not
// yet created.
void Norimen_Select::Build() {
  auto* lay = new QVBoxLayout(this);
  // A fixed border: the window manager offers no resizing.
  lay->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("配置のり面"), this));
  CmbNorimen = new QComboBox(this);
  CmbNorimen->setObjectName("CmbNorimen");
  // The item index 0..9 is the range number used for core_.Work, core_.Dlg and core_.Norinaga, so
  // the items must stay in this order.
  for (int r = 0; r < 10; ++r) CmbNorimen->addItem(RangeName(r));
  top->addWidget(CmbNorimen);
  CmdReplacement = new forms::CommandButton(Q("並べ替え"), this, "CmdReplacement");
  CmdClear = new forms::CommandButton(Q("選択中の配置のり面をクリア"), this, "CmdClear");
  top->addWidget(CmdReplacement);
  top->addWidget(CmdClear);
  top->addStretch(1);
  lay->addLayout(top);

  auto* f1 = new QGroupBox(Q("アンカー（反力体）設置範囲"), this);
  f1->setObjectName("Frame1");
  auto* g1 = new QGridLayout(f1);
  vaSpread1 = new forms::Grid(f1);
  vaSpread1->setObjectName("vaSpread1");
  CommonControl::SetSpreadStyle(*vaSpread1);
  vaSpread1->SetMaxCols(2);
  vaSpread1->SetMaxRows(4);
  vaSpread1->SetText(1, 0, "X座標");
  vaSpread1->SetText(2, 0, "Y座標");
  vaSpread1->SetText(0, 0, "配置範囲");
  // The blank after the first two heads keeps the place of the asterisk that SetPointBackColor
  // puts there for the row being picked.
  const char* heads[4] = {"上端点 ", "下端点 ", "のり長", "のり面勾配"};
  for (int r = 1; r <= 4; ++r) vaSpread1->SetText(0, r, heads[r - 1]);
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 2; ++c) {
      // The type setters act on the cell chosen by SetCol and SetRow, so both must be set before
      // them.
      vaSpread1->SetCol(c), vaSpread1->SetRow(r);
      vaSpread1->SetCellType(sheet::CellTypeFloat);
      vaSpread1->SetTypeFloatDecimalPlaces(3);
      vaSpread1->SetTypeFloatMin(-9999.999);
      vaSpread1->SetTypeFloatMax(9999.999);
    }
  // Length and gradient are results, hence locked. Their value stands in column 1 and column 2
  // holds only the unit, which is why ShowHaniData clears just column 1 in these rows.
  for (int r = 3; r <= 4; ++r)
    for (int c = 1; c <= 2; ++c) {
      vaSpread1->SetCol(c), vaSpread1->SetRow(r);
      vaSpread1->SetLock(true);
    }
  vaSpread1->SetText(2, 3, " (m)");
  vaSpread1->SetText(2, 4, " (°)");
  vaSpread1->SetColWidth(0, 10);
  vaSpread1->SetColWidth(1, 11);
  vaSpread1->SetColWidth(2, 11);
  vaSpread1->SetVisibleRows(4);
  // Its four rows always in view: the frame's other rows take what is left.
  vaSpread1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  g1->addWidget(vaSpread1, 0, 0, 1, 3);
  g1->addWidget(new QLabel(Q("※地表面の\n座標点をｸﾘｯｸすると選択できます"), f1), 0, 3);

  auto* f2 = new QGroupBox(Q("地表線"), f1);
  f2->setObjectName("Frame2");
  auto* h2 = new QHBoxLayout(f2);
  OptNoriType[0] = new QRadioButton(Q("単線"), f2);
  OptNoriType[1] = new QRadioButton(Q("連続線"), f2);
  for (int i = 0; i < 2; ++i) {
    OptNoriType[i]->setObjectName(QString("OptNoriType(%1)").arg(i));
    h2->addWidget(OptNoriType[i]);
  }
  OptNoriType[0]->setChecked(true);
  g1->addWidget(f2, 1, 0, 1, 2);
  // The list is counted from 1. SetHaniPicture relies on this order: 1 and 2 for the single line,
  // 3 and 4 for the continuous line, the even ones with excluded sections.
  for (int i = 1; i <= 4; ++i) ImageListHani.Add(NorimenHaniPicture(i));
  PicHani = new forms::PictureBox(f1, "PicHani");
  PicHani->setFixedSize(ImageListHani.ListImage(1).size() + QSize(4, 4));
  PicHani->SetPicture(ImageListHani.ListImage(1));
  g1->addWidget(PicHani, 1, 2, 1, 2);
  Check2 = new QCheckBox(Q("設置範囲内で除外区間を設定する"), f1);
  Check2->setObjectName("Check2");
  g1->addWidget(Check2, 2, 0, 1, 4);
  imNumber1[0] = Box(f1, "imNumber1(0)", "##0.000", 0, 9999.999);
  imNumber1[1] = Box(f1, "imNumber1(1)", "##0.000", 0, 9999.999);
  // The range goes below zero on purpose: exclusions longer than the slope give a negative
  // remaining length, which CmbNorimen_Click tests. The box is a result and stays disabled.
  imNNoriLen = Box(f1, "imNNoriLen", "###0.000", -99999, 99999);
  imNNoriLen->setEnabled(false);
  const char* jyogai[7] = {"上端点から", "（m） まで除外", "下端点から", "（m） まで除外", "有効のり長", "（m）", "メモ"};
  for (int i = 0; i < 7; ++i) {
    LblJyogai[i] = new QLabel(Q(jyogai[i]), f1);
    LblJyogai[i]->setObjectName(QString("LblJyogai(%1)").arg(i));
  }
  g1->addWidget(LblJyogai[0], 3, 0);
  g1->addWidget(imNumber1[0], 3, 1);
  g1->addWidget(LblJyogai[1], 3, 2);
  g1->addWidget(LblJyogai[2], 4, 0);
  g1->addWidget(imNumber1[1], 4, 1);
  g1->addWidget(LblJyogai[3], 4, 2);
  g1->addWidget(LblJyogai[4], 5, 0);
  g1->addWidget(imNNoriLen, 5, 1);
  g1->addWidget(LblJyogai[5], 5, 2);
  g1->addWidget(LblJyogai[6], 6, 0);
  TxtMemo = new forms::TextBox(f1, "TxtMemo");
  g1->addWidget(TxtMemo, 6, 1, 1, 3);
  auto* note = new QLabel(Q("※座標指定したのり長をカットします。\n反力体が除外区間に入ると配置OUTになります。"), f1);
  g1->addWidget(note, 7, 0, 1, 4);
  lay->addWidget(f1);

  auto* f4 = new QGroupBox(Q("アンカー配置方法"), this);
  f4->setObjectName("Frame4");
  auto* v4 = new QVBoxLayout(f4);
  auto* f6 = new QGroupBox(Q("配置開始位置"), f4);
  f6->setObjectName("Frame6");
  auto* g6 = new QGridLayout(f6);
  const char* starts[5] = {"範囲内で中央割付", "上端側から割付", "下端側から割付", "上端側から割付", "下端側から割付"};
  const char* units[5] = {"", "（m）", "（m）", "（倍）", "（倍）"};
  for (int k = 0; k < 5; ++k) {
    Option2[k] = new QRadioButton(Q(starts[k]), f6);
    Option2[k]->setObjectName(QString("Option2(%1)").arg(k));
    g6->addWidget(Option2[k], k, 0);
    // Centred placement needs no distance, so no box or unit label is made for index 0. Loops over
    // imNPich and LblPichTani must start at 1.
    if (k > 0) {
      imNPich[k] = Box(f6, QString("imNPich(%1)").arg(k), "#0.000", 0, 999.999);
      g6->addWidget(imNPich[k], k, 1);
      LblPichTani[k] = new QLabel(Q(units[k]), f6);
      LblPichTani[k]->setObjectName(QString("LblPichTani(%1)").arg(k));
      g6->addWidget(LblPichTani[k], k, 2);
    }
  }
  auto* h4 = new QHBoxLayout;
  h4->addWidget(f6);
  for (int i = 1; i <= 5; ++i) ImageListHaitiType.Add(HaitiTypePicture(i));
  PicHaiti = new forms::PictureBox(f4, "PicHaiti");
  PicHaiti->setFixedSize(ImageListHaitiType.ListImage(1).size() + QSize(4, 4));
  PicHaiti->SetPicture(ImageListHaitiType.ListImage(1));
  h4->addWidget(PicHaiti, 0, Qt::AlignTop);
  v4->addLayout(h4);
  auto* f3 = new QGroupBox(Q("配置制限（繰上げ設定）"), f4);
  f3->setObjectName("Frame3");
  auto* g3 = new QGridLayout(f3);
  LblSeigenKukan = new QLabel(f3);
  LblSeigenKukan->setObjectName("LblSeigenKukan");
  g3->addWidget(LblSeigenKukan, 0, 0, 1, 3);
  const char* ends[3] = {"配置開始位置と同じ", "縦間隔×係数", "固定長"};
  for (int k = 0; k < 3; ++k) {
    OptAncEnd[k] = new QRadioButton(Q(ends[k]), f3);
    OptAncEnd[k]->setObjectName(QString("OptAncEnd(%1)").arg(k));
    g3->addWidget(OptAncEnd[k], k + 1, 0);
  }
  LblposSame = new QLabel(f3);
  LblposSame->setObjectName("LblposSame");
  g3->addWidget(LblposSame, 1, 1, 1, 2);
  // Box 0 (factor) belongs to option 1 and box 1 (fixed length) to option 2. That shift by one
  // recurs in the row k + 2 below and in the OptAncEnd handler.
  imNAncEndPich[0] = Box(f3, "imNAncEndPich(0)", "#0.000", 0, 99.999);
  imNAncEndPich[1] = Box(f3, "imNAncEndPich(1)", "#0.000", 0, 999.999);
  for (int k = 0; k < 2; ++k) {
    LblAncEndPichTani[k] = new QLabel(Q(k == 0 ? "（倍）" : "（m）"), f3);
    LblAncEndPichTani[k]->setObjectName(QString("LblAncEndPichTani(%1)").arg(k));
    g3->addWidget(imNAncEndPich[k], k + 2, 1);
    g3->addWidget(LblAncEndPichTani[k], k + 2, 2);
  }
  g3->addWidget(new QLabel(Q("※制限区間に入るアンカーは、\n次の配置のり面に打設します。\n反力体の配置は影響しません。"), f3), 4, 0, 1, 3);
  g3->addWidget(new QLabel(Q("最大本数"), f3), 5, 0);
  // The minimum is 1 because "no limit" is expressed by an empty box, not by zero.
  imNMaxAnc = Box(f3, "imNMaxAnc", "###0", 1, 9999);
  g3->addWidget(imNMaxAnc, 5, 1);
  g3->addWidget(new QLabel(Q("（本） まで　※空白は制限なし"), f3), 5, 2);
  v4->addWidget(f3);
  PmFlatBtnKaisetu = new forms::FlatButton(f4, "PmFlatBtnKaisetu", Q("除外区間と制限区間について"));
  v4->addWidget(PmFlatBtnKaisetu);
  connect(PmFlatBtnKaisetu, &forms::FlatButton::Click, this,
          [this] { LayoutHelpDialog::Show<frmHosokuJyogaikukan>(this); });
  lay->addWidget(f4);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  buttons->addWidget(CmdOK);
  buttons->addWidget(CmdCancel);
  lay->addLayout(buttons);

  // ---- handlers
  connect(CmbNorimen, &QComboBox::currentIndexChanged, this, [this](int r) { CmbNorimen_Click(r); });
  connect(vaSpread1, &forms::Grid::Change, this, &Norimen_Select::OnGridChange);
  // The picked row cycles between the two end points: moving down from row 2 would enter row 3, so
  // the move is cancelled and row 1 becomes active in the same column. A jump to row 4 is let
  // through, but SetPointBackColor ignores it and the old mark stays.
  connect(vaSpread1, &forms::Grid::LeaveCell, this, [this](int col, int row, int, int newRow, bool& cancel) {
    if (newRow == 3) {
      cancel = true;
      vaSpread1->SetActiveCell(col, 1);
      SetPointBackColor(1, row);
    } else if (newRow != row) {
      SetPointBackColor(newRow, row);
    }
  });
  // A change of radio button fires toggled twice, for the one going off and the one going on; only
  // the latter is handled. The picture is set before the updating_ test so that it also follows
  // when a range is loaded.
  for (int k = 0; k < 2; ++k)
    connect(OptNoriType[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      const int r = CurrentRange();
      core_.Work(r).LineType = static_cast<int16_t>(k);
      SetHaniPicture(k);
      if (updating_) return;
      host_.ALL_Redraw();
      SetDataNorinaga(r);
    });
  // Once the box is off, the textChanged handlers ignore the zeros written here, so
  // SetJyogaiLength is called explicitly for both sides to store them. It also replaces the 0 in
  // imNNoriLen: a slope of 12 m with 2 m and 3 m excluded goes from 7 back to 12.
  connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
    const int r = CurrentRange();
    SetHaniPicture(core_.Work(r).LineType);
    if (updating_) return;
    core_.Work(r).JyogaiFlag = on ? 1 : 0;
    SetJyogaiEnabled(on);
    if (!on) {
      imNumber1[0]->SetValue(0.0);
      imNumber1[1]->SetValue(0.0);
      imNNoriLen->SetValue(0.0);
      SetJyogaiLength(0);
      SetJyogaiLength(1);
    }
  });
  for (int k = 0; k < 2; ++k)
    connect(imNumber1[k], &forms::NumberBox::textChanged, this, [this, k] {
      if (Check2->isChecked() && !updating_) SetJyogaiLength(k);
    });
  connect(TxtMemo, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!updating_) core_.Work(CurrentRange()).Memo = t.toStdString();
  });
  // Enabling the matching distance box and changing the picture also happen while loading. The
  // captions and the end option are left out then, because ShowHaniData sets them itself after the
  // stored values are in place.
  for (int k = 0; k < 5; ++k)
    connect(Option2[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      for (int i = 1; i <= 4; ++i) {
        CommonControl::SetEnabledColor(i == k, imNPich[i]);
        LblPichTani[i]->setEnabled(i == k);
      }
      PicHaiti->SetPicture(ImageListHaitiType.ListImage(k + 1));
      if (updating_) return;
      const int r = CurrentRange();
      core_.Work(r).HaitiType = static_cast<int16_t>(k);
      SetAncEndSameEnabled(k);
      SetSeigenKukanCaption(k);
      SetPosSameCaption(r);
    });
  // The distance is stored on leaving the box, not at each keystroke. An empty box is stored as 0,
  // which ShowHaniData shows as empty again.
  for (int k = 1; k <= 4; ++k)
    connect(imNPich[k], &forms::NumberBox::LostFocus, this, [this, k] {
      const int r = CurrentRange();
      core_.Work(r).Pich[k] = imNPich[k]->Value().value_or(0);
      SetPosSameCaption(r);
    });
  for (int k = 0; k < 3; ++k)
    connect(OptAncEnd[k], &QRadioButton::toggled, this, [this, k](bool on) {
      if (!on) return;
      CommonControl::SetEnabledColor(k == 1, imNAncEndPich[0]);
      CommonControl::SetEnabledColor(k == 2, imNAncEndPich[1]);
      LblAncEndPichTani[0]->setEnabled(k == 1);
      LblAncEndPichTani[1]->setEnabled(k == 2);
      if (updating_) return;
      const int r = CurrentRange();
      core_.Dlg[r].AncEndType = static_cast<int16_t>(k);
      SetPosSameCaption(r);
    });
  // -32768 stands for an empty box, here and for the fixed length below; ShowHaniData turns it
  // back into an empty box. A real 0 therefore stays distinguishable from "not entered".
  connect(imNAncEndPich[0], &forms::NumberBox::LostFocus, this, [this] {
    core_.Dlg[CurrentRange()].AncEndRitu = imNAncEndPich[0]->Value().value_or(-32768);
  });
  connect(imNAncEndPich[1], &forms::NumberBox::LostFocus, this, [this] {
    core_.Dlg[CurrentRange()].AncEndLength = imNAncEndPich[1]->Value().value_or(-32768);
  });
  connect(imNMaxAnc, &forms::NumberBox::LostFocus, this, [this] {
    const auto v = imNMaxAnc->Value();
    core_.Dlg[CurrentRange()].MaxAnc = v ? static_cast<int16_t>(*v) : vb::kNotEnteredInt;
  });
  // The lengths are recalculated from the cleared data before the controls are refilled. Both
  // picked flags are reset so that no end point of the cleared range still counts as picked.
  connect(CmdClear, &QPushButton::clicked, this, [this] {
    const int r = CurrentRange();
    core_.ClearHaniData(r);
    core_.SaveHaniSnapshot();
    core_.CalcAllNorinaga([this](int i) { return host_.Norimen_Line(i, false); });
    layoutcond::State().NoriTopPicked = layoutcond::State().NoriBottomPicked = false;
    ShowHaniData(r);
    SetJyogaiEnabled(false);
    host_.ALL_Redraw();
  });
  connect(CmdReplacement, &QPushButton::clicked, this, [this] {
    core_.SaveHaniSnapshot();
    core_.CalcAllNorinaga([this](int i) { return host_.Norimen_Line(i, false); });
    // A length of -1 marks a range without one. If all ten are -1 there is nothing to sort and the
    // order dialog is not opened.
    bool any = false;
    std::array<double, 10> len{};
    std::array<int16_t, 10> order{};
    for (int b = 0; b < 10; ++b) {
      len[b] = core_.Norinaga[b];
      any = any || len[b] != -1;
      order[b] = static_cast<int16_t>(b);
    }
    // The order starts as the identity 0..9 and is changed by the dialog; any result other than -1
    // leaves the ranges as they were.
    if (!any || Norimen_Replacement::ShowForm(order, len, this) != -1) return;
    core_.ApplyOrder(order);
    core_.SaveHaniSnapshot();
    host_.ALL_Redraw();
    // Norinaga is indexed by range number, so after the reordering the lengths must be measured
    // again before the current range is shown.
    core_.CalcAllNorinaga([this](int i) { return host_.Norimen_Line(i, false); });
    ShowHaniData(CurrentRange());
    SetDataNorinaga(CurrentRange());
  });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // Code 0 means no objection. Otherwise the message is shown and the dialog stays open with the
    // edits kept, since neither Commit nor Finish has run.
    const int16_t code = core_.CheckNorimenData();
    if (code != 0) {
      forms::MsgBox(QString::fromStdString(layout::Norimen_SelectCore::CheckMessage(code)), forms::vbExclamation, {}, this);
      return;
    }
    core_.Commit();
    Finish();
  });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    core_.Cancel();
    Finish();
  });
}

// The combo box gives -1 when nothing is selected; that is raised to 0 so that the result can
// index the range arrays.
int Norimen_Select::CurrentRange() const { return std::max(CmbNorimen->currentIndex(), 0); }

// Expects the position in twips and the index of the ground line. show() does not block, so the
// return value is OkFlag as it stands on opening; the end of the dialog is reported through
// Closed.
int16_t Norimen_Select::ShowForm(int32_t left, int32_t top, int16_t line) {
  line_ = line;
  core_.Open();
  // Keeps setCurrentIndex from entering CmbNorimen_Click. As index 0 may already be current and
  // send no signal, ShowRange is called directly afterwards.
  updating_ = true;
  core_.CalcAllNorinaga([this](int i) { return host_.Norimen_Line(i, false); });
  CmbNorimen->setCurrentIndex(0);
  // Choosing the first range while loading switches to it: its length
  // shown and its line highlighted, as every later switch does.
  ShowRange(0);
  SetPointBackColor(1, 0);
  updating_ = false;
  forms::MoveTwips(this, left, std::max(top, 0));
  show();
  return core_.OkFlag ? -1 : 0;
}

// Loads the stored values of range r into the controls. With valid end points the length in row 3
// is not touched, so callers that switch ranges must call SetDataNorinaga afterwards; otherwise
// the old length would remain.
void Norimen_Select::ShowHaniData(int r) {
  // The former state is put back at the end instead of false, because ShowForm calls this with the
  // flag already set and still needs it.
  const bool was = updating_;
  updating_ = true;
  const typNoriHani& w = core_.Work(r);
  const auto& g = core_.Terrain().TikeiZahyou[line_];
  const int cnt = core_.Terrain().TikeiZahyouCount[line_];
  // Point numbers count from 1 and 0 means not picked, so point 3 is g[2]. Numbers beyond the
  // count of the ground line are treated like missing points.
  if (w.Point[0] != 0 && w.Point[1] != 0 && w.Point[0] <= cnt && w.Point[1] <= cnt) {
    const typZahyou a = g[w.Point[0] - 1], b = g[w.Point[1] - 1];
    vaSpread1->SetFloat(1, 1, a.X);
    vaSpread1->SetFloat(2, 1, a.Y);
    vaSpread1->SetFloat(1, 2, b.X);
    vaSpread1->SetFloat(2, 2, b.Y);
    vaSpread1->SetText(1, 4, vb::Format(terrainedit::GetNoriKoubai(a, b), "0.0"));
  } else {
    for (int row = 1; row <= 4; ++row) vaSpread1->SetText(1, row, "");
    vaSpread1->SetText(2, 1, "");
    vaSpread1->SetText(2, 2, "");
  }
  // options
  const auto& d = core_.Dlg[r];
  if (d.MaxAnc == vb::kNotEnteredInt) imNMaxAnc->SetNull();
  else imNMaxAnc->SetValue(d.MaxAnc);
  // Without the exclusion flag the boxes show 0 whatever is stored. They must be filled before
  // SetJyogaiLength below, which calculates from the boxes and writes back.
  const bool ex = w.JyogaiFlag == 1;
  imNumber1[0]->SetValue(ex ? w.Jyogai[0] : 0.0);
  imNumber1[1]->SetValue(ex ? w.Jyogai[1] : 0.0);
  imNNoriLen->SetValue(ex ? w.Jyogai[2] : 0.0);
  Check2->setChecked(ex);
  SetJyogaiEnabled(ex);
  OptNoriType[w.LineType == 1 ? 1 : 0]->setChecked(true);
  TxtMemo->SetText(QString::fromStdString(w.Memo));
  if (w.HaitiType >= 0 && w.HaitiType <= 4) Option2[w.HaitiType]->setChecked(true);
  SetAncEndSameEnabled(w.HaitiType);
  for (int k = 1; k <= 4; ++k) {
    if (w.Pich[k] == 0) imNPich[k]->SetNull();
    else imNPich[k]->SetValue(w.Pich[k]);
  }
  SetJyogaiLength(0);
  if (core_.Dlg[r].AncEndType >= 0 && core_.Dlg[r].AncEndType <= 2) OptAncEnd[core_.Dlg[r].AncEndType]->setChecked(true);
  if (d.AncEndRitu == -32768) imNAncEndPich[0]->SetNull();
  else imNAncEndPich[0]->SetValue(d.AncEndRitu);
  if (d.AncEndLength == -32768) imNAncEndPich[1]->SetNull();
  else imNAncEndPich[1]->SetValue(d.AncEndLength);
  SetSeigenKukanCaption(w.HaitiType);
  SetPosSameCaption(r);
  updating_ = was;
}

void Norimen_Select::CmbNorimen_Click(int r) {
  if (updating_) return;
  if (imNNoriLen->Value().value_or(0) < 0) {
    forms::MsgBox(Q("指定範囲が間違っています。入力しなおしてください。"), forms::vbExclamation, {}, this);
    // setCurrentIndex below re-enters this handler. With the negative value still in the box, the
    // nested call would refuse too and show the message again; with 0 it reaches ShowRange.
    // Example: 5 m less 3 m and 4 m gives -2, and the switch is turned back.
    imNNoriLen->SetValue(0.0);
    // Choosing the last range again shows it again, its negative length too:
    // the next switch is refused as well.
    CmbNorimen->setCurrentIndex(lastShown_);
    return;
  }
  ShowRange(r);
}

// The order matters: the repaint comes before SetDataNorinaga highlights the line, and the
// exclusion boxes are filled before the remaining length is worked out from them. lastShown_ is
// what a refused switch returns to.
void Norimen_Select::ShowRange(int r) {
  host_.ALL_Redraw();
  ShowHaniData(r);
  SetDataNorinaga(r);
  vaSpread1->SetActiveCell(1, 1);
  SetPointBackColor(1, 0);
  lastShown_ = r;
}

void Norimen_Select::SetDataNorinaga(int r) {
  const float len = host_.Norimen_Line(r, true);
  // A length of 0 leaves the cell empty, and SetJyogaiLength takes an empty cell to mean that
  // there is no length.
  vaSpread1->SetText(1, 3, len != 0 ? vb::Format(len, "0.000") : std::string());
  const typNoriHani& w = core_.Work(r);
  const auto& g = core_.Terrain().TikeiZahyou[line_];
  if (w.Point[0] != 0 && w.Point[1] != 0)
    vaSpread1->SetText(1, 4, vb::Format(terrainedit::GetNoriKoubai(g[w.Point[0] - 1], g[w.Point[1] - 1]), "0.0"));
  else
    vaSpread1->SetText(1, 4, "");
  SetJyogaiLength(0);
}

// Moves the colour and the asterisk to the end point being picked. An oldRow of 0 whitens both
// rows, otherwise only oldRow is whitened; rows from 3 on and a newRow of -1 change nothing.
void Norimen_Select::SetPointBackColor(int32_t newRow, int32_t oldRow) {
  if (newRow >= 3 || oldRow >= 3 || newRow == -1) return;
  for (int row : {1, 2}) {
    if (oldRow != 0 && row != oldRow) continue;
    for (int c = 1; c <= 2; ++c) {
      vaSpread1->SetCol(c), vaSpread1->SetRow(row);
      vaSpread1->SetBackColor(0xFFFFFF);
    }
  }
  if (newRow >= 1)
    for (int c = 1; c <= 2; ++c) {
      vaSpread1->SetCol(c), vaSpread1->SetRow(newRow);
      vaSpread1->SetBackColor(kPickColor);
    }
  vaSpread1->SetText(0, 1, newRow == 1 ? "上端点*" : "上端点 ");
  vaSpread1->SetText(0, 2, newRow == 2 ? "下端点*" : "下端点 ");
}

// A typed point is passed on only when both its coordinates are present, so filling in X alone
// does nothing yet. The flag is set during the host call so that grid changes made meanwhile do
// not come back here.
void Norimen_Select::OnGridChange(int col, int row) {
  if (updating_ || (row != 1 && row != 2)) return;
  std::string x, y;
  if (!vaSpread1->GetText(1, row, &x) || !vaSpread1->GetText(2, row, &y) || x.empty() || y.empty()) return;
  updating_ = true;
  host_.DRAW_Picture_Aria(static_cast<float>(vb::Val(x)), static_cast<float>(vb::Val(y)), true);
  updating_ = false;
}

// The memo belongs to the exclusion and is enabled with it. imNNoriLen is left out, being a
// calculated value; only its labels follow.
void Norimen_Select::SetJyogaiEnabled(bool e) {
  for (auto* b : {imNumber1[0], imNumber1[1]}) CommonControl::SetEnabledColor(e, b);
  CommonControl::SetEnabledColor(e, TxtMemo);
  for (auto* l : LblJyogai) l->setEnabled(e);
}

void Norimen_Select::SetHaniPicture(int t) {
  if (t != 0 && t != 1) return;
  PicHani->SetPicture(ImageListHani.ListImage((t == 0 ? 1 : 3) + (Check2->isChecked() ? 1 : 0)));
}

// Remaining length = slope length minus both exclusions, for example 20.000 - 2.5 - 3 = 14.5. The
// slope length is read back from the grid text, thus with three decimals, so that cell must be up
// to date. Only side k is stored (0 upper, 1 lower), along with the result in Jyogai[2]; updating_
// is not consulted.
void Norimen_Select::SetJyogaiLength(int k) {
  const int r = CurrentRange();
  std::string len;
  vaSpread1->GetText(1, 3, &len);
  const bool has = !len.empty();
  const double v = vb::Val(len) - imNumber1[0]->Value().value_or(0) - imNumber1[1]->Value().value_or(0);
  if (has) imNNoriLen->SetValue(v);
  else imNNoriLen->SetNull();
  typNoriHani& w = core_.Work(r);
  w.Jyogai[2] = has ? v : 0;
  w.Jyogai[k == 0 ? 0 : 1] = imNumber1[k == 0 ? 0 : 1]->Value().value_or(0);
}

// Centred placement has no start distance that the end could share, so "same as start" is barred
// for it. The selection moves to the factor option before the button is disabled.
void Norimen_Select::SetAncEndSameEnabled(int k) {
  if (k == 0) {
    if (core_.Dlg[CurrentRange()].AncEndType == 0) OptAncEnd[1]->setChecked(true);
    OptAncEnd[0]->setEnabled(false);
  } else {
    OptAncEnd[0]->setEnabled(true);
  }
}

void Norimen_Select::SetSeigenKukanCaption(int k) {
  // The restricted section lies at the end opposite the start: modes 1 and 3 start from the top
  // and give the bottom, 2 and 4 the reverse, and centred placement gives both ends. Any other
  // mode keeps the old caption.
  const char* tail = k == 0 ? "両端から割付" : (k == 1 || k == 3) ? "下端側から割付" : (k == 2 || k == 4) ? "上端側から割付" : nullptr;
  if (tail) LblSeigenKukan->setText(Q("制限区間 ： ") + Q(tail));
}

// Repeats the start distance beside "same as start", e.g. mode 3 with 1.5 gives "(縦間隔 × 1.500 倍)";
// a distance of 0 appears as blanks. Call it after OptAncEnd is set, since the label is enabled by
// that button.
void Norimen_Select::SetPosSameCaption(int r) {
  const int m = core_.Work(r).HaitiType;
  if (m == 0) {
    LblposSame->setVisible(false);
    return;
  }
  LblposSame->setVisible(true);
  LblposSame->setEnabled(OptAncEnd[0]->isChecked());
  const double p = m >= 1 && m <= 4 ? core_.Work(r).Pich[m] : 0;
  const QString v = p == 0 ? Q(" 　  ") : QString::fromStdString(vb::Format(p, "0.000"));
  if (m == 1 || m == 2) LblposSame->setText(Q("(固定長 ＝ ") + v + Q("  m)"));
  else if (m == 3 || m == 4) LblposSame->setText(Q("(縦間隔 × ") + v + Q(" 倍)"));
}

// Common end for OK and cancel, to be called after Commit or Cancel so that the redraw shows the
// final ranges. The flag makes a second call harmless.
void Norimen_Select::Finish() {
  if (finished_) return;
  finished_ = true;
  host_.ALL_Redraw();
  host_.Form_EnabledCtrl(true);
  // The object is still valid during this callback, so an owner can drop its pointer here.
  // deleteLater postpones the deletion until control is back in the event loop, because Finish
  // runs inside a handler of a child button.
  if (Closed) Closed();
  hide();
  deleteLater();
}

// The close box cancels, so the view never shows ranges the engine does not use.
void Norimen_Select::closeEvent(QCloseEvent* e) {
  // After OK or cancel the flag is already set, so a later close event cannot cancel ranges that
  // were committed.
  if (!finished_) {
    core_.Cancel();
    Finish();
  }
  e->accept();
}

void Norimen_Select::keyPressEvent(QKeyEvent* e) {
  // Escape goes through close() and closeEvent like the close box, instead of the reject() that
  // QDialog would call by default.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}
