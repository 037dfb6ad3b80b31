/*
 * Runs the ZIVOV condition window, where the anchor force, the tensioning percentage, the drilling
 * class and the plate members are chosen. Choices go into work_, a copy of the shared record, and
 * reach g.HanInf through the calculation or the shared leave routine. The member lists form a
 * chain: the RC plate side decides which base plate sides are offered, and both sides together
 * decide the bar counts. A change therefore has to refill the lists after it, and stored values
 * have to be restored in that same order. Calculation is refused until the needed choices are made
 * and the numbers pass a check.
 */
#include "reaction/conditions/frmCalcZIVOV.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/widgets/ClearOnDeleteKey.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/design/HanAuto.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/results/core/frmGRRes3Core.h"
#include "reaction/results/frmGRRes3.h"
#include "reaction/tables/basKikaku.h"

using vandra::g;

namespace {

// No selection gives an empty text, which the record also uses for a member not chosen.
std::string CalcZIVOVText(const QComboBox* c) { return c->currentIndex() < 0 ? std::string() : c->currentText().toStdString(); }
// No selection counts as 0, so the overhang can be computed while a list is being rebuilt.
float Number(const QComboBox* c) { return c->currentIndex() < 0 ? 0.0f : c->currentText().toFloat(); }
QString SizeLabel(const std::string& side, const std::string& t) {
  return Q("《 寸法 ： " + side + " × " + side + " × " + t + "  (mm) 》");
}

}  // namespace

// Creates the controls, connects the handlers and only then loads the record. The handlers
// therefore see the selections made during loading and build the dependent lists from them.
frmCalcZIVOV::frmCalcZIVOV(QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmCalcZIVOV");
  setWindowTitle(QStringLiteral("反力体計算 - ZIVOV"));
  auto* lay = new QVBoxLayout(this);

  // Td and Td' are in the component's unit system.
  const QString tdUnit = hanform::UnitCaption("（tf／本）");
  auto* f2 = new QGroupBox(QStringLiteral("設計条件"), this);
  f2->setObjectName("Frame2");
  lay->addWidget(f2);
  auto* l2 = new QGridLayout(f2);
  imnSekkeiAnchor = hanform::NumberBox(f2, "imnSekkeiAnchor", "###0.0", 0, 9999.9);
  l2->addWidget(hanform::Label(f2, QStringLiteral("設計アンカー力  　Td  ＝")), 0, 0);
  l2->addWidget(imnSekkeiAnchor, 0, 1);
  l2->addWidget(hanform::Label(f2, tdUnit), 0, 2);
  fraHosei = new QGroupBox(f2);
  fraHosei->setObjectName("fraHosei");
  // A frame without a border: the Td' line reads as a line of the Td block.
  fraHosei->setStyleSheet(QStringLiteral("QGroupBox#fraHosei { border: none; margin: 0px; padding: 0px; }"));
  auto* hl = new QGridLayout(fraHosei);
  hl->setContentsMargins(0, 0, 0, 0);
  ImnHoseiAnchor = hanform::NumberBox(fraHosei, "ImnHoseiAnchor", "###0.0", 0, 9999.9);
  ImnHoseiAnchor->SetReadOnly(true);
  hl->addWidget(hanform::Label(fraHosei, QStringLiteral("補正アンカー力    Td' ＝")), 0, 0);
  hl->addWidget(ImnHoseiAnchor, 0, 1);
  hl->addWidget(hanform::Label(fraHosei, tdUnit), 0, 2);
  l2->addWidget(fraHosei, 1, 0, 1, 3);
  frameHosei = new QGroupBox(QStringLiteral("１次緊張定着荷重 Tt"), f2);
  frameHosei->setObjectName("frameHosei");
  auto* tl = new QGridLayout(frameHosei);
  imNTt = hanform::NumberBox(frameHosei, "imNTt", "##0", 0, 100);
  // Tt is worked to two decimals of tf in gravitational units.
  imnG1_6 = g.UnitFlag == 1 ? hanform::NumberBox(frameHosei, "imnG1_6", "###0.0", 0, 9999.9)
                            : hanform::NumberBox(frameHosei, "imnG1_6", "###0.00", 0, 9999.99);
  imnG1_6->SetReadOnly(true);
  tl->addWidget(hanform::Label(frameHosei, QStringLiteral("設計アンカー力の")), 0, 0);
  tl->addWidget(imNTt, 0, 1);
  tl->addWidget(hanform::Label(frameHosei, QStringLiteral("％ とする")), 0, 2);
  tl->addWidget(hanform::Label(frameHosei, QStringLiteral("一次緊張定着荷重　Tt ＝")), 1, 0);
  tl->addWidget(imnG1_6, 1, 1);
  tl->addWidget(hanform::Label(frameHosei, g.UnitFlag == 1 ? QStringLiteral("(ｋN/本)") : tdUnit), 1, 2);
  l2->addWidget(frameHosei, 2, 0, 1, 3);
  auto* fs = new QGroupBox(QStringLiteral("削孔径"), f2);
  fs->setObjectName("fraG1_2");
  auto* sl = new QHBoxLayout(fs);
  auto* sg = new QButtonGroup(this);
  const char* saku[2] = {"削孔径φ100mm以下", "削孔径φ101mm以上"};
  for (int i = 0; i < 2; ++i) {
    optG2_11[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(saku[i]), fs);
    optG2_11[static_cast<size_t>(i)]->setObjectName(QString("optG2_11(%1)").arg(i));
    sg->addButton(optG2_11[static_cast<size_t>(i)]);
    sl->addWidget(optG2_11[static_cast<size_t>(i)]);
    // The clicked signal comes from the user and not from setChecked, so code that checks a button
    // must also set G_Type_Saku itself.
    connect(optG2_11[static_cast<size_t>(i)], &QRadioButton::clicked, this,
            [this, i] { work_.G_Type_Saku = static_cast<int16_t>(i); });
  }
  optG2_11[0]->setChecked(true);
  l2->addWidget(fs, 3, 0, 1, 3);

  auto* f1 = new QGroupBox(QStringLiteral("部材選択"), this);
  f1->setObjectName("Frame1");
  lay->addWidget(f1);
  auto* l1 = new QGridLayout(f1);
  auto combo = [&](const char* name, QStringList items) {
    auto* c = new QComboBox(f1);
    c->setObjectName(name);
    c->addItems(items);
    return c;
  };
  QStringList rcSides;
  // Offers 21 sides, from 1000 to 3000 mm in steps of 100.
  for (int s = 1000; s <= 3000; s += 100) rcSides << QString::number(s);
  ComboRC_B = combo("ComboRC_B", rcSides);
  ComboRC_t = combo("ComboRC_t", {"300", "400", "500", "600"});
  // This list is provisional: RefillBasePlates replaces it with the sides that fit the chosen RC
  // plate.
  ComboBP_B = combo("ComboBP_B", {"400", "500", "600", "700", "800"});
  ComboBP_t = combo("ComboBP_t", {"16", "19", "22"});
  ComboBPHonsuu = combo("ComboBPHonsuu", {"4", "6", "8"});
  ComboBPHonsuu->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // the counts it is refilled with reach "10"
  imTextRCName = new forms::TextBox(f1, "imTextRCName");
  imTextBPName = new forms::TextBox(f1, "imTextBPName");
  imTextRCName->SetReadOnly(true);
  imTextBPName->SetReadOnly(true);
  LblRC = hanform::Label(f1, {}, "LblRC");
  LblBP = hanform::Label(f1, {}, "LblBP");
  // Lays out one member over two grid rows, the inputs in row r and the size text below them in
  // row r + 1. That is why the calls use rows 0 and 2, and why the second caption line can stand
  // in row 3.
  auto row = [&](int r, const QString& cap, forms::TextBox* name, QComboBox* side, QComboBox* t, QLabel* size) {
    l1->addWidget(hanform::Label(f1, cap), r, 0);
    l1->addWidget(name, r, 1);
    l1->addWidget(hanform::Label(f1, QStringLiteral("辺長 ＝")), r, 2);
    l1->addWidget(side, r, 3);
    l1->addWidget(hanform::Label(f1, QStringLiteral("厚さ ＝")), r, 4);
    l1->addWidget(t, r, 5);
    l1->addWidget(hanform::Label(f1, QStringLiteral("(mm)")), r, 6);
    l1->addWidget(size, r + 1, 1, 1, 6);
  };
  row(0, QStringLiteral("RC受圧板   　 ："), imTextRCName, ComboRC_B, ComboRC_t, LblRC);
  row(2, QStringLiteral("鋼製支圧板   ："), imTextBPName, ComboBP_B, ComboBP_t, LblBP);
  l1->addWidget(hanform::Label(f1, QStringLiteral("(ベースプレート)")), 3, 0);
  auto* bars = new QHBoxLayout;
  bars->addWidget(hanform::Label(f1, QStringLiteral("（ 主鉄筋 ： D16　×")));
  bars->addWidget(ComboBPHonsuu);
  bars->addWidget(hanform::Label(f1, QStringLiteral("本　)")));
  bars->addStretch();
  l1->addLayout(bars, 4, 1, 1, 6);

  // The position in this list is the index cmdButton_Click receives; index 0 must remain the
  // calculation.
  cmdButton = hanform::ConditionButtons(this, lay, {"計算", "OK", "キャンセル", "反力体設定"},
                                       [this](int i) { cmdButton_Click(i); });

  // This signal also comes from changes made by code. An index of -1 means the selection was
  // removed and is ignored, so the record is not overwritten with an empty text from here. The
  // base plates are refilled because the overhang depends on the RC side.
  connect(ComboRC_B, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    work_.G_RC_B = CalcZIVOVText(ComboRC_B);
    RefreshRC();
    RefillBasePlates();
  });
  // The RC thickness has no part in the overhang, so only the name and size need renewing.
  connect(ComboRC_t, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    work_.G_RC_t = CalcZIVOVText(ComboRC_t);
    RefreshRC();
  });
  // The base plate side changes the overhang, so the bar counts are refilled after the texts.
  connect(ComboBP_B, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    work_.G_BP_B = CalcZIVOVText(ComboBP_B);
    RefreshBP();
    RefillBarCounts();
  });
  connect(ComboBP_t, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0) return;
    work_.G_BP_t = CalcZIVOVText(ComboBP_t);
    RefreshBP();
  });
  connect(ComboBPHonsuu, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) work_.G_TekkinNum = CalcZIVOVText(ComboBPHonsuu);
  });
  connect(imnSekkeiAnchor, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) {
    CommonEvent::ClearOnDeleteKey(imnSekkeiAnchor, static_cast<int16_t>(k.KeyCode));
  });
  connect(imnSekkeiAnchor, &forms::NumberBox::Change, this, [this] { TdChanged(); });
  connect(imNTt, &forms::NumberBox::Change, this, [this] { PercentChanged(); });

  // Opening: the lists' first entries, then the record's values.
  loading_ = true;
  work_ = g.HanInf;
  // Selecting the first entries below runs the handlers, which write into work_. This untouched
  // copy keeps the saved choices until they can be restored.
  const typHanInf stored = work_;
  g.GoOtherFormFlag = false;
  // A filled combo box already stands on entry 0, and selecting 0 again would send no signal.
  // Going to -1 first makes the later selection a real change, so the handlers run.
  ComboRC_B->setCurrentIndex(-1);
  ComboRC_t->setCurrentIndex(-1);
  ComboBP_t->setCurrentIndex(-1);
  ComboBP_B->setCurrentIndex(-1);
  ComboBPHonsuu->setCurrentIndex(-1);
  ComboRC_B->setCurrentIndex(0);
  ComboRC_t->setCurrentIndex(0);
  ComboBP_t->setCurrentIndex(0);
  RefreshRC();
  RefillBasePlates();
  // Must follow RefillBasePlates, which leaves the rebuilt list without a selection here. Its
  // handler then fills the bar counts.
  ComboBP_B->setCurrentIndex(0);
  loading_ = false;
  mSubHanryoku::SetNumberBox(imnSekkeiAnchor, work_.SekkeiAnchor);
  // With Hosei 1 the corrected force Td' is worked from Td and the two correction values;
  // otherwise it equals Td and its line is hidden. Later steps can then use HoseiAnchor in both
  // cases.
  work_.HoseiAnchor = work_.Hosei == 1 ? hancalc::CalcTdDash(work_.SekkeiAnchor, work_.Hosei_H, work_.Hosei_V, g.UnitFlag)
                                       : work_.SekkeiAnchor;
  if (work_.Hosei == 1) mSubHanryoku::SetNumberBox(ImnHoseiAnchor, work_.HoseiAnchor);
  fraHosei->setVisible(work_.Hosei == 1);
  frameHosei->show();
  mSubHanryoku::SetNumberBox(imNTt, work_.G_TL_X);
  // Only 0 and 1 have a button. Testing the stored value first keeps the array index in range, and
  // another value leaves the default button checked.
  if (stored.G_Type_Saku == 0 || stored.G_Type_Saku == 1) {
    optG2_11[static_cast<size_t>(stored.G_Type_Saku)]->setChecked(true);
    work_.G_Type_Saku = stored.G_Type_Saku;
  }
  // A stored text the list does not offer is left unselected.
  if (!stored.G_RC_B.empty()) SelectText(ComboRC_B, stored.G_RC_B);
  if (!stored.G_RC_t.empty()) SelectText(ComboRC_t, stored.G_RC_t);
  // The base plate side is restored after the RC side, because choosing the RC side rebuilds this
  // list.
  if (!stored.G_BP_B.empty()) SelectText(ComboBP_B, stored.G_BP_B);
  if (!stored.G_BP_t.empty()) SelectText(ComboBP_t, stored.G_BP_t);
  // The bar count comes last, since its list depends on both sides, and it is restored only when
  // the four other members were stored too.
  if (!stored.G_RC_B.empty() && !stored.G_RC_t.empty() && !stored.G_BP_B.empty() && !stored.G_BP_t.empty() &&
      !stored.G_TekkinNum.empty())
    SelectText(ComboBPHonsuu, stored.G_TekkinNum);
  SetFixedDialogStyle();
}

// Selects an entry by its text. An empty text, or one the list does not hold, changes nothing and
// returns false.
bool frmCalcZIVOV::SelectText(QComboBox* c, const std::string& text) {
  if (text.empty()) return false;
  const int i = c->findText(Q(text));
  if (i < 0) return false;
  // setCurrentIndex sends no signal for the entry already selected, so it is sent by hand;
  // otherwise the record and the dependent lists would miss the choice.
  if (c->currentIndex() == i) emit c->currentIndexChanged(i);  // the choice handler runs as on a click
  else c->setCurrentIndex(i);
  return true;
}

// Takes both texts from the combo boxes, so it can run before the record is updated. A side of
// 1000 and a thickness of 300 give the size 1000 × 1000 × 300 (mm).
void frmCalcZIVOV::RefreshRC() {
  imTextRCName->SetText(Q(hancalc::GetRCPlateName(CalcZIVOVText(ComboRC_B), CalcZIVOVText(ComboRC_t))));
  LblRC->setText(SizeLabel(CalcZIVOVText(ComboRC_B), CalcZIVOVText(ComboRC_t)));
}

void frmCalcZIVOV::RefreshBP() {
  LblBP->setText(SizeLabel(CalcZIVOVText(ComboBP_B), CalcZIVOVText(ComboBP_t)));
  imTextBPName->SetText(Q(hancalc::GetBasePlateName(CalcZIVOVText(ComboBP_B), CalcZIVOVText(ComboBP_t))));
}

// Rebuilds the base plate sides for the current RC side. Each side from 400 to 800 is kept only if
// CalcTekkinNum accepts the overhang it leaves. The side shown before is selected again if it is
// still offered; otherwise the selection, the record field and the texts are emptied, and
// cmdButton_Click refuses to calculate until a new side is chosen.
void frmCalcZIVOV::RefillBasePlates() {
  const std::string shown = CalcZIVOVText(ComboBP_B);
  // Clearing and refilling would otherwise run the selection handler on passing states. With
  // signals blocked, the record, the texts and the bar counts must be brought up to date by hand
  // below.
  const QSignalBlocker block(ComboBP_B);
  ComboBP_B->clear();
  work_.G_BP_B.clear();
  int16_t nMin = 0, nMax = 0;
  for (int b = 400; b <= 800; b += 100)
    if (hancalc::CalcTekkinNum(hancalc::CalcOverhang(Number(ComboRC_B), static_cast<float>(b)), nMin, nMax))
      ComboBP_B->addItem(QString::number(b));
  ComboBP_B->setCurrentIndex(-1);
  const int i = shown.empty() ? -1 : ComboBP_B->findText(Q(shown));
  if (i >= 0) {
    ComboBP_B->setCurrentIndex(i);
    work_.G_BP_B = shown;
    RefreshBP();
    // The same base plate side on another RC side has a different overhang, so its bar counts can
    // differ.
    RefillBarCounts();
  } else {
    imTextBPName->SetText({});
    LblBP->clear();
  }
}

// Offers the bar counts allowed for the current pair of sides. If the overhang is not accepted, it
// returns before touching the list or the record.
void frmCalcZIVOV::RefillBarCounts() {
  int16_t nMin = 0, nMax = 0;
  if (!hancalc::CalcTekkinNum(hancalc::CalcOverhang(Number(ComboRC_B), Number(ComboBP_B)), nMin, nMax)) return;
  const std::string shown = CalcZIVOVText(ComboBPHonsuu);
  const QSignalBlocker block(ComboBPHonsuu);
  ComboBPHonsuu->clear();
  work_.G_TekkinNum.clear();
  // Counts go up in steps of two: limits of 4 and 10 give 4, 6, 8 and 10.
  for (int n = nMin; n <= nMax; n += 2) ComboBPHonsuu->addItem(QString::number(n));
  ComboBPHonsuu->setCurrentIndex(-1);
  const int i = shown.empty() ? -1 : ComboBPHonsuu->findText(Q(shown));
  // As the handler is blocked, a kept count is written back to the record here. A count that is no
  // longer offered leaves the field empty and the box unselected.
  if (i >= 0) {
    ComboBPHonsuu->setCurrentIndex(i);
    work_.G_TekkinNum = shown;
  }
}

// Carries a new Td through to Td' and the tensioning load Tt. An empty box counts as 0, and with
// no force or no percentage Tt is left as it was.
void frmCalcZIVOV::TdChanged() {
  work_.SekkeiAnchor = static_cast<float>(imnSekkeiAnchor->ValueOr(0));
  work_.HoseiAnchor = work_.Hosei == 1 ? hancalc::CalcTdDash(work_.SekkeiAnchor, work_.Hosei_H, work_.Hosei_V, g.UnitFlag)
                                       : work_.SekkeiAnchor;
  if (work_.Hosei == 1) mSubHanryoku::SetNumberBox(ImnHoseiAnchor, work_.HoseiAnchor);
  if (work_.HoseiAnchor == 0 || work_.G_TL_X == 0) return;
  // Two decimals in gravitational units, one in SI: 60 % of 123.4 is 74.04, shown as 74.04 or
  // 74.0.
  work_.G_TL = hancalc::RoundHalfUp(work_.G_TL_X / 100.0 * work_.HoseiAnchor, 2 - (g.UnitFlag == 1 ? 1 : 0));
  mSubHanryoku::SetNumberBox(imnG1_6, work_.G_TL);
}

// Takes the percentage as a whole number and renews Tt, with the decimals chosen by unit system as
// in TdChanged. A zero force or percentage ends it before Tt is touched.
void frmCalcZIVOV::PercentChanged() {
  work_.G_TL_X = static_cast<int16_t>(vb::CInt(imNTt->ValueOr(0)));
  if (work_.SekkeiAnchor == 0 || work_.G_TL_X == 0) return;
  work_.G_TL = hancalc::RoundHalfUp(work_.G_TL_X / 100.0 * work_.SekkeiAnchor, 2 - (g.UnitFlag == 1 ? 1 : 0));
  mSubHanryoku::SetNumberBox(imnG1_6, work_.G_TL);
}

void frmCalcZIVOV::cmdButton_Click(int index) {
  // The other buttons leave the window through the routine shared by the condition windows, which
  // receives work_ to act on.
  if (index != 0) {
    hanform::LeaveConditionWindow(this, index, work_);
    return;
  }
  const char* msg = nullptr;
  // The tests form a chain, so one message is shown at a time, the first that applies.
  if (work_.Kyoyou[1][6] == 0) msg = "鉄筋の許容応力度が入力されていません。入力し直してください。";
  else if (ComboBP_B->currentIndex() < 0) msg = "鋼製支圧板の辺長が選択されていません。";
  else if (ComboBPHonsuu->currentIndex() < 0) msg = "主鉄筋本数が選択されていません。";
  if (msg) {
    mSubHanryoku::MsgBox(QString::fromUtf8(msg), forms::vbInformation, {}, this);
    return;
  }
  // A record the check cannot work with (a damaged project's numbers) is
  // refused here rather than shown as a failed check of zeros.
  basKikaku::KikakuTables& t = basKikaku::Tables();
  // Row 1 of the table is taken only if the table is long enough; otherwise an empty row stands
  // in, so the index cannot run past the end.
  const basKikaku::typZivovRow p =
      hanresults::ZivovPlatesOf(work_, t, t.ZivovTable.size() > 1 ? t.ZivovTable[1] : basKikaku::typZivovRow{});
  if (hanresults::ZivovCheckRefused(work_, g.Han2Inf, p, t, g.UnitFlag)) {
    mSubHanryoku::MsgBox(QString::fromUtf8(hancalc::kNumbersMessage), forms::vbExclamation,
                         QStringLiteral("入力条件エラー"), this);
    return;
  }
  // The shared record is written only after the checks have passed, so a refused calculation
  // leaves it as it was. It must be set before the result window opens.
  g.HanInf = work_;
  hanresults::StoreZivovPlates(work_, t);
  frmGRRes3::ShowForm(this);
  // What the result window left in the record is not kept; the window stays.
  g.HanInf = work_;
}
