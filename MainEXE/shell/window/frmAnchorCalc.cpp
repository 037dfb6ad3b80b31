/*
 * Takes the conditions of a slope anchor calculation from the user and runs it through a runner
 * registered from outside. ShowForm loads the project's record into in_ and LoadBoxes shows it;
 * the change handlers then keep in_ current, and WriteBack stores it in the project. Calculate
 * checks the input, clears the old hand-over file and calls the runner again and again, serving a
 * cost or quantity request between two calls, until anchor.Closed1() gives a code that asks for
 * neither. The window closes with 0 for OK or cancel, 1 for the way to the anchor settings, 2 for
 * a result taken over and 3 for new quantity conditions.
 */
#include "MainEXE/shell/window/frmAnchorCalc.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/project/DataAccessorForDLL.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/quantity/msubAnchor.h"
#include "MainEXE/quantity/window/DlgSuuryouDoshitsu.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "common/spread/CommonControl.h"
#include "cost/anchor/clsEstyCalc.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/report/out/ReportOut.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {


// A static inside a function is built at its first use, so a runner can be registered during
// start-up whatever the order in which other statics are built. It is empty until SetExecCalc.
frmAnchorCalc::Runner& ExecCalcRunner() {
  static frmAnchorCalc::Runner r;
  return r;
}
frmAnchorCalc::SakukouReference& SakukouRef() {
  static frmAnchorCalc::SakukouReference r;
  return r;
}

constexpr const char* kNotAvailable = CommonControl::kNotAvailable;

// A value typed outside the box's range is refused with a message naming
// the item, as the anchor settings window refuses its entries.
forms::NumberBox* Box(QWidget* parent, const char* name, const char* format, double lo, double hi,
                      const char* item) {
  auto* b = new forms::NumberBox(parent, QString::fromUtf8(name));
  b->SetFormat(Q(format));
  b->SetDisplayFormat(Q(format));
  b->SetMinValue(lo);
  b->SetMaxValue(hi);
  b->SetRangeMessage(Q(item));
  b->setFixedWidth(70);
  b->setAlignment(Qt::AlignRight);
  return b;
}

// Both limits belong to the range and are read from the box, so a range is written once, in Build.
// For imNDan 99 passes and 100 does not.
bool InRange(double v, const forms::NumberBox* b) { return v >= b->MinValue() && v <= b->MaxValue(); }

}  // namespace

// The new runner replaces the one before it; an empty one makes HasExecCalc false again, and
// Calculate then stops with the not-available message.
void frmAnchorCalc::SetExecCalc(Runner r) { ExecCalcRunner() = std::move(r); }
bool frmAnchorCalc::HasExecCalc() { return static_cast<bool>(ExecCalcRunner()); }
void frmAnchorCalc::SetSakukouReference(SakukouReference r) { SakukouRef() = std::move(r); }

frmAnchorCalc::frmAnchorCalc(QWidget* owner) : forms::StepWindow(owner) {
  setObjectName("frmAnchorCalc");
  setWindowTitle(Q("アンカー工計算"));
  SetFixedDialogStyle();
  // The boxes are built without data. ShowForm fills in_ and calls LoadBoxes afterwards, since
  // every handler connected in Build works on in_.
  Build();
}

frmAnchorCalc::~frmAnchorCalc() = default;

void frmAnchorCalc::Build() {
  auto* lay = new QVBoxLayout(this);
  auto* fra = new QGroupBox(Q(" 設計条件"), this);
  fra->setObjectName("Frame1");
  auto* g = new QGridLayout(fra);
  auto label = [fra](const char* t) { return new QLabel(Q(t), fra); };

  ChkTd = new QCheckBox(Q("設計アンカー力を指定"), fra);
  ChkTd->setObjectName("ChkTd");
  imNTd = Box(fra, "imNTd", "###0.0", 0.1, 9999.9, "設計アンカー力");
  // Labels that are greyed together with a box are kept in lists for the Apply rules. The second
  // one here is a placeholder for the unit, which LoadBoxes replaces.
  lblTd = {label("設計アンカー力  Td ＝"), label("(kN/本)")};
  imNSuiheiKankaku = Box(fra, "imNSuiheiKankaku", "0.00", 0.01, 9.99, "水平間隔");
  ChkTate = new QCheckBox(Q("縦間隔を指定"), fra);
  ChkTate->setObjectName("ChkTate");
  imNTate = Box(fra, "imNTate", "0.00", 0.01, 9.99, "縦間隔");
  lblTate = {label("縦間隔"), label("b ＝"), label("(m)")};
  imNDan = Box(fra, "imNDan", "#0", 1, 99, "施工段数");
  imNAncKeikaku[0] = Box(fra, "imNAncKeikaku(0)", "#0.0", 0, 90, "開始角度");
  imNAncKeikaku[1] = Box(fra, "imNAncKeikaku(1)", "#0.0", 0, 90, "終了角度");
  imNAncKeikaku[2] = Box(fra, "imNAncKeikaku(2)", "#0.0", 0, 45, "アンカー傾角(ピッチ)");
  imNKoubai = Box(fra, "imNKoubai", "#0.00", -90, 90, "すべり面勾配");
  // The grid code below picks these by index, and the index order is not the screen order: 4 is
  // the pitch caption, 3 the unit behind the slip surface gradient. Add new ones at the end.
  lblKeikaku = {label("～"), label("(°)"), label("(°)"), label("(°)"), label("ピッチ"), label("すべり面勾配"),
                label("θ ＝")};
  chksuiheikouryo = new QCheckBox(Q("アンカー水平角を指定"), fra);
  chksuiheikouryo->setObjectName("chksuiheikouryo");
  PmFlatBtnSuiheikaku = new forms::FlatButton(fra, "PmFlatBtnSuiheikaku");
  imNSuiheiKakudo = Box(fra, "imNSuiheiKakudo", "#0.0", -89.9, 89.9, "アンカー水平角");
  lblSuihei = {label("アンカー水平角"), label("αH ＝"), label("(°)")};

  // r is the current grid row; the last widget of a row carries the r++, so a row can be put in or
  // taken out without renumbering the others.
  int r = 0;
  g->addWidget(ChkTd, r++, 0, 1, 3);
  g->addWidget(lblTd[0], r, 0, 1, 2);
  g->addWidget(imNTd, r, 2);
  g->addWidget(lblTd[1], r++, 3);
  g->addWidget(label("水平間隔"), r, 0);
  g->addWidget(label("a ＝"), r, 1);
  g->addWidget(imNSuiheiKankaku, r, 2);
  g->addWidget(label("(m)"), r++, 3);
  g->addWidget(ChkTate, r++, 0, 1, 3);
  g->addWidget(lblTate[0], r, 0);
  g->addWidget(lblTate[1], r, 1);
  g->addWidget(imNTate, r, 2);
  g->addWidget(lblTate[2], r++, 3);
  g->addWidget(label("施工段数"), r, 0);
  g->addWidget(label("m ＝"), r, 1);
  g->addWidget(imNDan, r, 2);
  g->addWidget(label("(段)"), r++, 3);
  g->addWidget(label("アンカー傾角"), r, 0);
  g->addWidget(label("α ＝"), r, 1);
  g->addWidget(imNAncKeikaku[0], r, 2);
  g->addWidget(lblKeikaku[0], r, 3);
  g->addWidget(imNAncKeikaku[1], r, 4);
  g->addWidget(lblKeikaku[1], r++, 5);
  g->addWidget(lblKeikaku[4], r, 3);
  g->addWidget(imNAncKeikaku[2], r, 4);
  g->addWidget(lblKeikaku[2], r++, 5);
  g->addWidget(lblKeikaku[5], r, 0);
  g->addWidget(lblKeikaku[6], r, 1);
  g->addWidget(imNKoubai, r, 2);
  g->addWidget(lblKeikaku[3], r++, 3);
  g->addWidget(chksuiheikouryo, r, 0, 1, 3);
  g->addWidget(PmFlatBtnSuiheikaku, r++, 3);
  g->addWidget(lblSuihei[0], r, 0);
  g->addWidget(lblSuihei[1], r, 1);
  g->addWidget(imNSuiheiKakudo, r, 2);
  g->addWidget(lblSuihei[2], r++, 3);

  auto* saku = new QGroupBox(Q("削孔径"), fra);
  saku->setObjectName("fraSakukou");
  auto* s = new QGridLayout(saku);
  // The two buttons share the group box as parent, which makes them exclude each other without a
  // button group.
  OptSakukou[0] = new QRadioButton(Q("各アンカー鋼材の登録値"), saku);
  OptSakukou[1] = new QRadioButton(Q("固定値"), saku);
  OptSakukou[0]->setObjectName("OptSakukou(0)");
  OptSakukou[1]->setObjectName("OptSakukou(1)");
  imNSakukou = Box(saku, "imNSakukou", "##0", 1, 999, "削孔径");
  lblSakukouMm = new QLabel(Q("(mm)"), saku);
  CmdFai = new forms::CommandButton(Q("参考値"), saku, "CmdFai");
  s->addWidget(OptSakukou[0], 0, 0, 1, 4);
  s->addWidget(OptSakukou[1], 1, 0);
  s->addWidget(imNSakukou, 1, 1);
  s->addWidget(lblSakukouMm, 1, 2);
  s->addWidget(CmdFai, 1, 3);
  g->addWidget(saku, r++, 0, 1, 6);
  g->setColumnMinimumWidth(0, forms::TwipsToPixels(1500));
  lay->addWidget(fra);

  auto* row = new QHBoxLayout;
  // Each pair is the index in cmdButton and the caption, listed in screen order. The handlers
  // below go by the index, so moving a pair changes only the place of its button.
  const std::pair<int, const char*> buttons[4] = {{1, "OK"}, {3, "アンカー設定へ"}, {2, "計算"}, {0, "キャンセル"}};
  row->addStretch(1);
  for (const auto& [i, caption] : buttons) {
    cmdButton[i] = new forms::CommandButton(Q(caption), this, QString("cmdButton(%1)").arg(i));
    row->addWidget(cmdButton[i]);
  }
  lay->addLayout(row);

  // Change and Delete-key handlers.
  auto onDelete = [](forms::NumberBox* b, std::function<void()> store) {
    QObject::connect(b, &forms::NumberBox::KeyDown, b, [b, store](forms::KeyArgs& k) {
      if (k.KeyCode != 46) return;
      b->SetNull();
      store();
    });
  };
  // loading_ keeps LoadBoxes from writing shown values back into in_. An emptied box stores 0
  // here, which LoadBoxes treats as no value.
  connect(imNTd, &forms::NumberBox::Change, this, [this] {
    if (!loading_) in_.sngFixTd = static_cast<float>(imNTd->ValueOr(0));
  });
  onDelete(imNTd, [this] { in_.sngFixTd = 0; });
  // For items where 0 is no usable value. A Change to empty or 0 is ignored, so in_ keeps the last
  // positive entry, for example 2.5; the Delete key is the way to set it to 0.
  auto positive = [this, onDelete](forms::NumberBox* b, std::function<void(double)> set) {
    connect(b, &forms::NumberBox::Change, this, [this, b, set] {
      if (!loading_ && b->ValueOr(0) > 0) set(b->ValueOr(0));
    });
    onDelete(b, [set] { set(0); });
  };
  positive(imNSuiheiKankaku, [this](double v) { in_.sngGHInterval = static_cast<float>(v); });
  positive(imNTate, [this](double v) { in_.tatekankaku = v; });
  positive(imNDan, [this](double v) { in_.intGPlateNum = static_cast<int16_t>(v); });
  positive(imNSakukou, [this](double v) { in_.intGSakukou = static_cast<int16_t>(v); });
  for (int i = 0; i < 3; ++i) {
    connect(imNAncKeikaku[i], &forms::NumberBox::Change, this, [this, i] { KeikakuChanged(i); });
    // Nothing is stored for Delete here: KeikakuChanged is the place where an angle with an empty
    // text is recorded as not entered.
    onDelete(imNAncKeikaku[i], [] {});
  }
  connect(imNKoubai, &forms::NumberBox::Change, this, [this] {
    // A gradient of 0 lies within -90 to 90 and is a real entry, so an empty box needs the
    // not-entered mark instead of 0.
    if (!loading_) in_.sngGrade = static_cast<float>(imNKoubai->ValueOr(vb::kNotEnteredSng));
  });
  onDelete(imNKoubai, [this] { in_.sngGrade = vb::kNotEnteredSng; });
  connect(imNSuiheiKakudo, &forms::NumberBox::Change, this, [this] {
    if (loading_) return;
    const auto v = imNSuiheiKakudo->Value();
    // The first test asks whether there is a value at all, not whether it is nonzero, so an angle
    // of 0 is kept. An empty box or a value outside -89.9 to 89.9 becomes not entered.
    in_.SuiheiKakudo = v && InRange(*v, imNSuiheiKakudo) ? *v : vb::kNotEnteredDbl;
  });
  onDelete(imNSuiheiKakudo, [this] { in_.SuiheiKakudo = vb::kNotEnteredDbl; });

  // These three clicks only adjust the enabling. The flags themselves go into in_ later, in
  // WriteBack and, for two of them, at the start of Calculate.
  connect(ChkTd, &QCheckBox::clicked, this, [this] { ApplyTdRule(); });
  connect(ChkTate, &QCheckBox::clicked, this, [this] { ApplyTateRule(); });
  connect(chksuiheikouryo, &QCheckBox::clicked, this, [this] { ApplySuiheiRule(); });
  for (int i = 0; i < 2; ++i)
    connect(OptSakukou[i], &QRadioButton::clicked, this, [this, i] {
      // The type has to be stored first, because ApplySakukouRule reads it from in_ and not from
      // the buttons.
      in_.intGSakukouType = static_cast<int16_t>(i);
      ApplySakukouRule();
    });
  connect(CmdFai, &QPushButton::clicked, this, [this] {
    // The reference gets a copy of the diameter to work on; it reaches the box and in_ only when
    // the call returns true.
    int32_t d = in_.intGSakukou;
    if (!SakukouRef()) {
      forms::MsgBox(Q(kNotAvailable), forms::vbInformation, {}, this);
      return;
    }
    if (SakukouRef()(d, this)) {
      imNSakukou->SetValue(d);
      in_.intGSakukou = static_cast<int16_t>(d);
    }
  });
  connect(PmFlatBtnSuiheikaku, &forms::FlatButton::Click, this,
          [this] { LayoutHelpDialog::Show<DlgSuiheikaku>(this); });

  // Cancel leaves out WriteBack, so the entries held in in_ are dropped with the window. OK closes
  // with the same code, and the saved record is the whole difference.
  connect(cmdButton[0], &QPushButton::clicked, this, [this] { CloseWith(0); });
  connect(cmdButton[1], &QPushButton::clicked, this, [this] {
    WriteBack();
    CloseWith(0);
  });
  connect(cmdButton[3], &QPushButton::clicked, this, [this] {
    WriteBack();
    CloseWith(1);
  });
  connect(cmdButton[2], &QPushButton::clicked, this, [this] { Calculate(); });
}

void frmAnchorCalc::KeikakuChanged(int i) {
  if (loading_) return;
  forms::NumberBox* b = imNAncKeikaku[i];
  // An empty text and a typed 0 are told apart, because 0 is a valid angle within the boxes'
  // ranges.
  const float v = b->Text().trimmed().isEmpty() ? vb::kNotEnteredSng : static_cast<float>(b->ValueOr(0));
  (i == 0 ? in_.sngGIncLow : i == 1 ? in_.sngGIncUpp : in_.sngGIncInt) = v;
  if (i == 0 && ChkTd->isChecked()) {
    // With a fixed Td the calculation covers the one start angle.
    imNAncKeikaku[1]->SetText(b->Text());
    // A start angle of 25 thus gives the end angle 25 and pitch 1, a range of a single angle. Only
    // box 0 starts this copying, so a Change raised by the other two boxes does not repeat it.
    imNAncKeikaku[2]->SetValue(1);
  }
}

// The start angle stays usable either way. With a fixed Td the end angle, pitch and gradient are
// greyed; their values are not touched here, so they come back when the check is removed.
void frmAnchorCalc::ApplyTdRule() {
  const bool on = ChkTd->isChecked();
  CommonControl::SetEnabledColor(on, imNTd);
  for (QLabel* l : lblTd) CommonControl::SetEnabledColor(on, l);
  CommonControl::SetEnabledColor(!on, imNAncKeikaku[1]);
  CommonControl::SetEnabledColor(!on, imNAncKeikaku[2]);
  CommonControl::SetEnabledColor(!on, imNKoubai);
  for (QLabel* l : lblKeikaku) CommonControl::SetEnabledColor(!on, l);
}

void frmAnchorCalc::ApplyTateRule() {
  const bool on = ChkTate->isChecked();
  CommonControl::SetEnabledColor(on, imNTate);
  for (QLabel* l : lblTate) l->setEnabled(on);
}

void frmAnchorCalc::ApplySuiheiRule() {
  const bool on = chksuiheikouryo->isChecked();
  CommonControl::SetEnabledColor(on, imNSuiheiKakudo);
  for (QLabel* l : lblSuihei) l->setEnabled(on);
}

// Unlike the three rules above, this one goes by in_, so in_ must be current before it is called.
void frmAnchorCalc::ApplySakukouRule() {
  const bool on = in_.intGSakukouType == 1;
  CommonControl::SetEnabledColor(on, imNSakukou);
  CommonControl::SetEnabledColor(on, CmdFai);
  lblSakukouMm->setEnabled(on);
}

void frmAnchorCalc::LoadBoxes() {
  // While this is set, the Change handlers leave in_ alone. A stored value that its box cannot
  // show therefore survives in in_, although the box stays empty.
  loading_ = true;
  // A fixed Td is entered in the project's unit system.
  lblTd[1]->setText(Q(hanreport::UnitLabel("（tf／本）", mdlMain::LabelUnit())));
  if (imNSuiheiKankaku->HoldsSingle(in_.sngGHInterval)) imNSuiheiKankaku->SetValue(in_.sngGHInterval);
  // A stored step count of 0 is outside 1 to 99: the box stays empty and in_ keeps the 0 for
  // CheckInput to judge.
  if (InRange(in_.intGPlateNum, imNDan)) imNDan->SetValue(in_.intGPlateNum);
  const float ne = vb::kNotEnteredSng;
  if (in_.sngGIncLow != ne) imNAncKeikaku[0]->SetValue(in_.sngGIncLow);
  if (in_.sngGIncUpp != ne) imNAncKeikaku[1]->SetValue(in_.sngGIncUpp);
  if (in_.sngGIncInt != ne) imNAncKeikaku[2]->SetValue(in_.sngGIncInt);
  if (in_.sngGrade != ne) imNKoubai->SetValue(in_.sngGrade);
  // Any type other than 1 selects the registered values, in line with the test in
  // ApplySakukouRule.
  OptSakukou[in_.intGSakukouType == 1 ? 1 : 0]->setChecked(true);
  // Here, for Td and for the vertical spacing, 0 stands for no entry, the same value the Delete
  // key stores; the angles use the not-entered marks instead.
  if (in_.intGSakukou != 0) imNSakukou->SetValue(in_.intGSakukou);
  ChkTd->setChecked(in_.IsFixTd);
  if (in_.sngFixTd != 0) imNTd->SetValue(in_.sngFixTd);
  ChkTate->setChecked(in_.IsTate);
  if (in_.tatekankaku != 0) imNTate->SetValue(in_.tatekankaku);
  chksuiheikouryo->setChecked(in_.SuiheiFlag);
  if (in_.SuiheiKakudo != vb::kNotEnteredDbl) imNSuiheiKakudo->SetValue(in_.SuiheiKakudo);
  loading_ = false;
  // setChecked emits no clicked, so the enabling rules have to be called by hand after all states
  // are set.
  ApplySakukouRule();
  ApplyTdRule();
  ApplyTateRule();
  ApplySuiheiRule();
}

void frmAnchorCalc::WriteBack() {
  // The three check boxes have no handler that stores them, so in_ takes their states here, just
  // before it is saved. The horizontal angle and its flag are kept in the project beside
  // MainAncInf and are passed separately.
  in_.IsFixTd = ChkTd->isChecked();
  in_.IsTate = ChkTate->isChecked();
  in_.SuiheiFlag = chksuiheikouryo->isChecked();
  ProjectData& p = mdlMain::Project();
  frmAnchorCalcCore::SaveToAncInf(in_, p.MainAncInf, p.AncCalcSuiheiFlag, p.AncCalcSuiheiKakudo);
}

void frmAnchorCalc::Calculate() {
  // CheckInput judges in_, so the two modes must be brought up to date first. When it finds an
  // error nothing has been saved to the project yet.
  in_.IsFixTd = ChkTd->isChecked();
  in_.IsTate = ChkTate->isChecked();
  clsAnchor anchor;
  const typM0ls lim = anchor.AncLimitGet().pusrM0.usrVal[0];
  const std::string msg = frmAnchorCalcCore::CheckInput(in_, lim.sngLow, lim.sngUpp);
  if (!msg.empty()) {
    forms::MsgBox(QString::fromStdString(msg), forms::vbOKOnly | forms::vbExclamation, Q("入力条件エラー"), this);
    return;
  }
  // Saving comes before the test for a runner, so checked input stays in the project even when no
  // calculation can follow.
  WriteBack();
  if (!ExecCalcRunner()) {
    forms::MsgBox(Q(kNotAvailable), forms::vbInformation, {}, this);
    return;
  }
  // A hand-over file left by an earlier run must never pass for this one's.
  if (const auto err = mdlMain::ClearAncMResBeforeCalc()) {
    forms::MsgBox(QString::fromStdString(*err), forms::vbExclamation, {}, this);
    return;
  }
  // 2 is none of the codes the loop below goes on with. Unless the runner sets another, the loop
  // is not entered.
  anchor.Closed1(2);
  anchor.PosCheckNo(0);
  anchor.PosSortKey(0);
  DataKeeperForMorlakDll keeper;
  keeper.MainDataAccessor(&DataAccessorForDLL::Instance());
  DataKeeperForTesselDll costKeeper;
  costKeeper.OnerFormtype(0);
  keeper.ClearFreeLength();
  // Every row of the anchors stands on the current reaction body.
  bas_Gaisan::State& cost = bas_Gaisan::S();
  const int16_t frameNo = bas_Gaisan::GetCondFrameNo(clsHanryoku().HanType());
  // Rows count from 1. The second limit keeps the index within the cost list when the project has
  // more steps than kListSize.
  for (int i = 1; i <= mdlMain::Project().MainAncInf.intGPlateNum && i <= bas_Gaisan::kListSize; ++i)
    cost.anc[static_cast<size_t>(i)].intFrameNo = frameNo;
  bas_Gaisan::ClearSakkouTyoList(cost.anc, bas_Gaisan::kListSize);
  costKeeper.SetDefault_frmDigLData();
  anchor.IsIjikanri(projectfile::Records().CondChoice.IsIjikanri != 0);
  // Slope anchors count their maintenance by the row: a retaining-wall
  // calculation before this one must not ask for its horizontal spacing.
  anchor.DodomeSuihei(false);
  anchor.SetResultRequests(true, true, true);

  // The runner receives this by reference at every call; QuantityRequest later builds the
  // quantities from it.
  typ_Anc chosen{};
  ExecCalcRunner()(this, chosen);
  int16_t code = anchor.Closed1();
  // The runner's first call may end without a request. Only when there is one to serve are the
  // drilling lengths cleared again and the injection type and repeat count set to 1, once before
  // the loop.
  if (code == 0 || code == 3 || code == 4) {
    bas_Gaisan::ClearSakkouTyoList(cost.anc, bas_Gaisan::kListSize);
    costKeeper.SetDefault_frmDigLData();
    costKeeper.RSIInjectionType(1);
    costKeeper.RSIRepeatPourNum(1);
  }
  // The steps whose drilling lengths the last cost request of the current
  // selection left in the cost list; 0 before one.
  int16_t costSteps = 0;
  // Codes 0 and 4 ask for cost and 3 for quantities. A pass serves one request and then calls the
  // runner again for the next code; any other code ends the loop.
  while (code == 0 || code == 3 || code == 4) {
    keeper.KeepFreeLength();
    // The drilling lengths kept in the cost list belong to the old selection.
    if (keeper.HasChangedAnchorSelection()) {
      bas_Gaisan::ClearSakkouTyoList(cost.anc, bas_Gaisan::kListSize);
      costKeeper.SetDefault_frmDigLData();
      // The count goes with the lengths just cleared. A quantity request in this pass then runs
      // over one step instead of the old selection's number.
      costSteps = 0;
    }
    // Position and sort key are read before the cost hand-off and put back after it, so the
    // runner's next call finds them as it left them, whatever the calls in between do.
    const int16_t pos = anchor.PosCheckNo(), key = anchor.PosSortKey();
    // Done in every pass, because the runner may have calculated anew since the last one; the cost
    // side must see the rows of the latest run.
    CollectCalculatedAnchors(anchor);
    bas_Gaisan::CreateFrmOut();
    if (code == 0 || code == 4) {
      bas_Gaisan::SetEstyCondition(pos, code == 0 ? 1 : 2, code == 0 ? 0 : 2, 2);
      // Only code 0 renews the count. Code 4 leaves the number from an earlier cost request in
      // place, so a later quantity request still uses it.
      if (code == 0) costSteps = cost.comm.intStepNumAnc;
    }
    // Matches the CreateFrmOut above in every pass, also when the request was for quantities and
    // no cost condition was set.
    bas_Gaisan::ReleaseFrmOut();
    anchor.PosCheckNo(pos);
    anchor.PosSortKey(key);
    // The quantity take-off runs over the steps of the cost request whose
    // lengths it shows, else over the one anchor the result dialog chose.
    // A quantity request that follows a new run of the result dialog is
    // served on the next pass, after the selection check above, so that it
    // never takes the lengths of an earlier selection.
    if (code == 3 && QuantityRequest(chosen, costSteps > 0 ? costSteps : int16_t{1}, mdlMain::Project().MainAncInf.bytBindType, this)) {
      // The quantity conditions are in the project now, so the window closes without reading the
      // hand-over file. If the soil dialog was not accepted, control falls through and the runner
      // is called again.
      anchor.Closed1(2);
      CloseWith(3);
      return;
    }
    ExecCalcRunner()(this, chosen);
    code = anchor.Closed1();
  }
  anchor.Closed1(2);
  // Without a result to take over, the window stays open with its entries, ready for a change and
  // another calculation.
  if (ReadAncResult()) CloseWith(2);
}

bool frmAnchorCalc::QuantityRequest(const typ_Anc& chosen, int16_t steps, uint8_t bindType, QWidget* owner) {
  ProjectData& p = mdlMain::Project();
  bas_Gaisan::State& cost = bas_Gaisan::S();
  // Leaving here on false keeps the project's present quantity conditions, as they are replaced
  // only at the end.
  if (!suuryouwin::DlgSuuryouDoshitsu::ShowForm(cost.anc, steps, p.DoshitsuTable, owner)) return false;
  const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  msubAnchor::SuuryouSource src;
  // A pointer into the shared cost state, not a copy: the drilling lengths must not be cleared
  // before SetSuuryouFromAncResult has read them. src does not outlive this call.
  src.condAnc = &cost.anc;
  src.doshitsu = p.DoshitsuTable;
  src.bytDigTypeANC = cc.bytDigTypeANC;
  src.bytAssembleType = cc.bytAssembleType;
  src.TeityakuMethod = cc.TeityakuMethod;
  src.IsDaiza = cc.IsDaiza != 0;
  src.bytBindType = bindType;
  src.RSIInjectionType = layoutcond::State().RSIInjectionIndex;
  src.Type_Han = projectfile::Records().HanInf.Type_Han;
  // A copy, so that the caller's choice stays as it is for the runner's next call.
  typ_Anc a = chosen;
  auto q = std::make_shared<CDataSuuryouJyouken>();
  msubAnchor::SetSuuryouFromAncResult(*q, a, steps, src);
  // The conditions of the project are replaced: the project has changed.
  if (q->CheckModify(*p.SuuryouJyouken)) p.ProjectModified = vb::vbTrue;
  // The swap has to follow the comparison, which needs the old conditions. A new object takes
  // their place instead of being written over them, and ProjectModified is set only if CheckModify
  // reports a difference.
  p.SuuryouJyouken = q;
  return true;
}

void frmAnchorCalc::CollectCalculatedAnchors(const clsAnchor& anchor) {
  // The result rows of the last run (1 .. n) become the calculated-anchor
  // buffer of the cost hand-off.
  std::vector<typ_Anc>& buffer = bas_Gaisan::S().calcAnc;
  // Rows of an earlier run beyond this one's count must not stay behind.
  std::fill(buffer.begin(), buffer.end(), typ_Anc{});
  // Row 0 is unused and one row is spare: 3 results give 5 elements, 0 to 4. A negative count is
  // taken as 0.
  std::vector<typ_Anc> rows(static_cast<size_t>(std::max<int>(anchor.ResultCount(), 0)) + 2);
  // The buffer was blanked before this, so a failed read leaves empty rows and not those of an
  // earlier run.
  if (!anchor.Joy(rows)) return;
  // Row numbers are kept, so result 1 lands in buffer row 1. The buffer is not enlarged; rows
  // beyond its size are left out.
  for (size_t i = 1; i < rows.size() && i < buffer.size(); ++i) buffer[i] = rows[i];
}

bool frmAnchorCalc::ReadAncResult() {
  // Only a file this run wrote can be there: the stale one went before the run.
  std::error_code ec;
  // The form with an error code does not throw: a path that cannot be examined counts as no
  // result.
  if (!std::filesystem::exists(mdlMain::AncMResPath(), ec)) return false;
  int16_t kind = 1;
  if (mdlMain::ReadAncMRes(kind, projectfile::Records().Han2Inf) != 0) return false;
  // Reached only after a successful read, so the reaction record is not overwritten with values of
  // a failed one.
  frmAnchorCalcCore::CopyHandOverToHan(mdlMain::gHandOver.values, projectfile::Records().HanInf);
  return true;
}

uint8_t frmAnchorCalc::ShowForm(QWidget* owner) {
  frmAnchorCalc f(owner);
  // Set in advance so that the result is 0, as for cancel, when the window is closed without one
  // of its buttons.
  f.SetCloseCode(0);
  const ProjectData& p = mdlMain::Project();
  // in_ is a working copy, which has to be filled before LoadBoxes shows it. The project's record
  // changes only through WriteBack.
  f.in_ = frmAnchorCalcCore::FromRecord(p.MainAncInf, p.AncCalcSuiheiFlag, p.AncCalcSuiheiKakudo);
  f.LoadBoxes();
  return f.ShowModal();
}
