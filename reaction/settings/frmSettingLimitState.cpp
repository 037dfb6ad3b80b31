// The two limit-state tabs of the settings window: member strengths and
// safety factors, crack checks; and the frame-material word in the captions.
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/limitstate/basCalcSeinou.h"
#include "reaction/limitstate/window/DlgAnzenKeisuu.h"
#include "reaction/limitstate/window/DlgKeisuu.h"
#include "reaction/limitstate/window/SafetyFactorGrid.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/settings/frmSetting.h"

namespace {

constexpr int32_t SettingLimitStateH1 = sheet::kSpreadHeader;
constexpr int32_t SettingLimitStateH2 = sheet::kSpreadHeader + 1;
constexpr int32_t kPaleYellow = 0xDFFFFF;  // RGB(255, 255, 223)
constexpr int32_t kSettingLimitStateWhite = 0xFFFFFF;

// An empty box or a zero is not entered.
float StoredValue(const forms::NumberBox* b) {
  const std::optional<double> v = b->Value();
  return v && *v != 0 ? static_cast<float>(*v) : vb::kNotEnteredSng;
}

template <class Dlg>
void ShowHelp(QWidget* owner) {
  Dlg d(owner);
  forms::CenterOnOwner(&d, owner);
  d.ShowModal();
}

QGroupBox* Frame(QWidget* p, const QString& caption, const QString& name) {
  auto* f = new QGroupBox(caption, p);
  f->setObjectName(name);
  return f;
}

}  // namespace

void frmSetting::BuildMaterialTabs(QWidget* p8, QWidget* p9) {
  // One row of a frame: caption, symbol, box, unit, note.
  auto row = [this](QGridLayout* gl, QWidget* f, int r, const QString& cap, const QString& sym, forms::NumberBox*& box,
                    const char* name, const char* fmt, double max, const QString& unit, float CDataSeinouKeisuu::*field) {
    box = hanform::NumberBox(f, name, fmt, 0, max);
    gl->addWidget(hanform::Label(f, cap), r, 0);
    gl->addWidget(hanform::Label(f, sym), r, 1, Qt::AlignRight);
    gl->addWidget(box, r, 2);
    gl->addWidget(hanform::Label(f, unit), r, 3);
    forms::NumberBox* b = box;
    connect(box, &forms::NumberBox::Change, this, [this, b, field] { (*seinou_).*field = StoredValue(b); });
    connect(box, &forms::NumberBox::KeyDown, this,
            [b](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(b, static_cast<int16_t>(k.KeyCode)); });
  };
  auto text = [this](QGridLayout* gl, QWidget* f, int r, const QString& cap, forms::TextBox*& box, const char* name,
                     std::string CDataSeinouKeisuu::*field) {
    box = new forms::TextBox(f, name);
    box->setMaximumWidth(140);
    gl->addWidget(hanform::Label(f, cap), r, 0);
    gl->addWidget(box, r, 2, 1, 2);
    forms::TextBox* b = box;
    connect(box, &forms::TextBox::Change, this, [this, b, field] { (*seinou_).*field = b->Text().toStdString(); });
  };
  auto ref = [](QWidget* f, const QString& name) {
    return new forms::CommandButton(QStringLiteral("参考値"), f, name);
  };

  auto* lay = new QGridLayout(p8);
  FrameWaku = Frame(p8, QStringLiteral("枠材"), "FrameWaku");
  {
    auto* gl = new QGridLayout(FrameWaku);
    row(gl, FrameWaku, 0, QStringLiteral("設計基準強度"), QStringLiteral("f'ck ＝"), imNfck, "imNfck", "#0", 50,
        QStringLiteral("(N/mm²)"), &CDataSeinouKeisuu::fck);
    gl->addWidget(hanform::Label(FrameWaku, QStringLiteral("（圧縮強度の特性値)")), 0, 4);
    row(gl, FrameWaku, 1, QStringLiteral("ヤング係数"), QStringLiteral("Ec ＝"), imNEc, "imNEc", "#0.0", 99.9,
        QStringLiteral("(kN/mm²)"), &CDataSeinouKeisuu::Ec);
    CmdWakuzai = ref(FrameWaku, "CmdWakuzai");
    gl->addWidget(CmdWakuzai, 1, 4, Qt::AlignRight);
  }
  FrameTekkin = Frame(p8, QStringLiteral("主鉄筋"), "Frame7(1)");
  {
    auto* gl = new QGridLayout(FrameTekkin);
    text(gl, FrameTekkin, 0, QStringLiteral("主鉄筋の材質"), imTTekkin, "imTTekkin", &CDataSeinouKeisuu::Tekkin);
    row(gl, FrameTekkin, 1, QStringLiteral("引張降伏強度の特性値"), QStringLiteral("fyk ＝"), imNTekkin_fyk,
        "imNTekkin_fyk", "##0", 999, QStringLiteral("(N/mm²)"), &CDataSeinouKeisuu::fyk);
    row(gl, FrameTekkin, 2, QStringLiteral("ヤング係数"), QStringLiteral("Es ＝"), imNTekkin_Es, "imNTekkin_Es", "##0",
        999, QStringLiteral("(kN/mm²)"), &CDataSeinouKeisuu::Es);
    CmdTekkin[0] = ref(FrameTekkin, "CmdTekkin(0)");
    gl->addWidget(CmdTekkin[0], 2, 4, Qt::AlignRight);
  }
  FrameStirrup = Frame(p8, QStringLiteral("スターラップ"), "Frame4");
  {
    auto* gl = new QGridLayout(FrameStirrup);
    text(gl, FrameStirrup, 0, QStringLiteral("スターラップの材質"), imTStirrup, "imTStirrup",
         &CDataSeinouKeisuu::Stirrup);
    row(gl, FrameStirrup, 1, QStringLiteral("引張降伏強度の特性値"), QStringLiteral("fwyk ＝"), imNStirrup_fwyk,
        "imNStirrup_fwyk", "##0", 999, QStringLiteral("(N/mm²)"), &CDataSeinouKeisuu::fwyk);
    CmdTekkin[1] = ref(FrameStirrup, "CmdTekkin(1)");
    gl->addWidget(CmdTekkin[1], 1, 4, Qt::AlignRight);
  }
  FrameAnzen = Frame(p8, QStringLiteral("安全係数"), "Frame11");
  {
    auto* sl = new QVBoxLayout(FrameAnzen);
    SprdAnzenKeisuu = new forms::Grid(FrameAnzen);
    SprdAnzenKeisuu->setObjectName("SprdAnzenKeisuu");
    hanlimit::BuildSafetyFactorGrid(*SprdAnzenKeisuu);
    // γs of the serviceability state is neither shown nor edited here.
    SprdAnzenKeisuu->SetCol(2);
    SprdAnzenKeisuu->SetRow(5);
    SprdAnzenKeisuu->SetCellType(sheet::CellTypeStaticText);
    SprdAnzenKeisuu->setFixedSize(SprdAnzenKeisuu->sizeHint());
    sl->addWidget(SprdAnzenKeisuu);
    CmdAnzenKeisuu = ref(FrameAnzen, "CmdAnzenKeisuu");
    sl->addWidget(CmdAnzenKeisuu, 0, Qt::AlignRight);
  }
  lay->addWidget(FrameWaku, 0, 0);
  lay->addWidget(FrameTekkin, 1, 0);
  lay->addWidget(FrameStirrup, 2, 0);
  lay->addWidget(FrameAnzen, 0, 1, 3, 1, Qt::AlignTop);
  lay->setRowStretch(3, 1);

  connect(CmdWakuzai, &QPushButton::clicked, this, [this] { CmdWakuzai_Click(); });
  for (int i = 0; i < 2; ++i) connect(CmdTekkin[i], &QPushButton::clicked, this, [this, i] { CmdTekkin_Click(i); });
  connect(CmdAnzenKeisuu, &QPushButton::clicked, this, [this] { CmdAnzenKeisuu_Click(); });
  connect(SprdAnzenKeisuu, &forms::Grid::Change, this, [this](int c, int r) { SprdAnzenKeisuu_Change(c, r); });
  connect(SprdAnzenKeisuu, &forms::Grid::EditMode, this,
          [this](int c, int r, int, bool) { hanform::SetReplaceOnTyping(*SprdAnzenKeisuu, c, r); });
  // A zero lies below the cells' range but is taken: it empties the cell.
  connect(SprdAnzenKeisuu, &forms::Grid::EntryRefused, this, [this](int c, int r, const QString& t, bool& handled) {
    if (!DlgAnzenKeisuuCore::IsZero(t.toStdString())) return;
    SprdAnzenKeisuu->SetText(c, r, "");
    SprdAnzenKeisuu_Change(c, r);
    handled = true;
  });

  // Crack checks.
  auto* l9 = new QVBoxLayout(p9);
  FrameShiyou[0] = Frame(p9, QStringLiteral("曲げひび割れ照査"), "FrameShiyou(0)");
  l9->addWidget(FrameShiyou[0]);
  {
    QGroupBox* f = FrameShiyou[0];
    auto* gl = new QGridLayout(f);
    auto coef = [&](int r, const char* sym, forms::NumberBox*& b, const char* name, const char* fmt, double max,
                    const QString& unit, float CDataSeinouKeisuu::*field, int label) {
      b = hanform::NumberBox(f, name, fmt, 0, max);
      gl->addWidget(hanform::Label(f, QString::fromUtf8(sym)), r, 0, Qt::AlignRight);
      gl->addWidget(b, r, 1);
      gl->addWidget(hanform::Label(f, unit), r, 2);
      LblWaku[static_cast<size_t>(label)] = hanform::Label(f, QString(), QString("LblWaku(%1)").arg(label));
      gl->addWidget(LblWaku[static_cast<size_t>(label)], r, 3);
      forms::NumberBox* bb = b;
      connect(b, &forms::NumberBox::Change, this, [this, bb, field] { (*seinou_).*field = StoredValue(bb); });
      connect(b, &forms::NumberBox::KeyDown, this,
              [bb](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(bb, static_cast<int16_t>(k.KeyCode)); });
    };
    coef(0, "k1 ＝", imNk1, "imNk1", "0.00", 9.99, QString(), &CDataSeinouKeisuu::k1, 0);
    LblWaku[0]->setText(QStringLiteral("鋼材の表面形状がひび割れに及ぼす影響を表す係数"));
    coef(1, "k2 ＝", imNk2, "imNk2", "0.00", 9.99, QString(), &CDataSeinouKeisuu::k2, 1);
    coef(2, "ε'csd ＝", imNEcsd, "imNEcsd", "##0", 999, QStringLiteral("×10⁻⁶"), &CDataSeinouKeisuu::Ecsd, 2);
    PmFlatBtnHibi[0] = new forms::FlatButton(f, "PmFlatBtnHibi(0)");
    gl->addWidget(PmFlatBtnHibi[0], 0, 4, Qt::AlignRight);

    auto* wa = Frame(f, QStringLiteral("許容ひび割れ幅"), "FrameWa");
    gl->addWidget(wa, 3, 0, 1, 5);
    auto* wl = new QGridLayout(wa);
    const char* env[4] = {"一般の環境", "腐食性環境", "特に厳しい腐食性環境", "任意"};
    auto* eg = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
      OptWaType[static_cast<size_t>(k)] = new QRadioButton(QString::fromUtf8(env[k]), wa);
      OptWaType[static_cast<size_t>(k)]->setObjectName(QString("OptWaType(%1)").arg(k));
      eg->addButton(OptWaType[static_cast<size_t>(k)]);
      wl->addWidget(OptWaType[static_cast<size_t>(k)], 0, k);
      connect(OptWaType[static_cast<size_t>(k)], &QRadioButton::clicked, this, [this, k] { OptWaType_Click(k); });
    }
    imNk4 = hanform::NumberBox(wa, "imNk4", "0.0000", 0, 0.0099);
    auto* line = new QHBoxLayout;
    line->addWidget(hanform::Label(wa, QStringLiteral("wa ＝")));
    line->addWidget(imNk4);
    line->addWidget(hanform::Label(wa, QStringLiteral("･c (mm)")));
    line->addSpacing(24);
    line->addWidget(hanform::Label(wa, QStringLiteral("c ： 引張鉄筋かぶり")));
    line->addStretch();
    PmFlatBtnHibi[1] = new forms::FlatButton(wa, "PmFlatBtnHibi(1)");
    line->addWidget(PmFlatBtnHibi[1]);
    wl->addLayout(line, 1, 0, 1, 4);
    connect(imNk4, &forms::NumberBox::Change, this, [this] {
      if (seinou_->TypeWa == 3) seinou_->k4 = StoredValue(imNk4);
    });
    connect(imNk4, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) {
      if (seinou_->TypeWa == 3) CommonEvent::ClearOnDeleteKey(imNk4, static_cast<int16_t>(k.KeyCode));
    });
  }
  FrameShiyou[1] = Frame(p9, QStringLiteral("せん断ひび割れ照査"), "FrameShiyou(1)");
  l9->addWidget(FrameShiyou[1]);
  {
    QGroupBox* f = FrameShiyou[1];
    auto* gl = new QGridLayout(f);
    row(gl, f, 0, QStringLiteral("せん断補強筋の応力度の制限値"), QStringLiteral("σa ＝"), imNSigmaa, "imNSigmaa", "##0",
        999, QStringLiteral("(N/mm²)"), &CDataSeinouKeisuu::Sigmaa);
    PmFlatBtnHibi[2] = new forms::FlatButton(f, "PmFlatBtnHibi(2)");
    gl->addWidget(PmFlatBtnHibi[2], 0, 4, Qt::AlignRight);
  }
  l9->addStretch();
  connect(PmFlatBtnHibi[0], &forms::FlatButton::Click, this, [this] { ShowHelp<DlgMageHibi>(this); });
  connect(PmFlatBtnHibi[1], &forms::FlatButton::Click, this, [this] { ShowHelp<DlgHibiwareHaba>(this); });
  connect(PmFlatBtnHibi[2], &forms::FlatButton::Click, this, [this] { ShowHelp<DlgSendanHibi>(this); });
}

void frmSetting::WriteSafetyFactorHeaders() {
  forms::Grid& s = *SprdAnzenKeisuu;
  s.SetText(1, SettingLimitStateH1, "材料係数");
  s.SetText(1, SettingLimitStateH2, "モルタル\nγc");
  s.SetText(2, SettingLimitStateH2, "鋼材γs");
  s.SetText(3, SettingLimitStateH1, "部材係数\nγb");
  s.SetText(5, SettingLimitStateH1, "構造解析\n係数\nγa");
  s.SetText(6, SettingLimitStateH1, "荷重係数\nγf");
  s.SetText(7, SettingLimitStateH1, "構造物\n係数\nγi");
}

void frmSetting::SetWakuzaiCaptions() {
  const std::string w = hancalc::GetWakuzaiName(work_.Type_Han, work_.FukitukeZai);
  spdKyoyou->SetText(1, sheet::kSpreadHeader, w);
  FrameSc->setTitle(Q(w + "の負担するせん断力 Sc の算出式"));
  FrameWaku->setTitle(Q(w));
  LblWaku[1]->setText(Q(w + "の品質がひび割れ幅に及ぼす影響を表す係数"));
  LblWaku[2]->setText(Q(w + "の収縮等によるひび割れ幅の増加を考慮するための数値"));
  SetSafetyFactorLabels();
}

void frmSetting::SetSafetyFactorLabels() {
  const bool was = showingFactors_;
  showingFactors_ = true;
  const std::string w = hancalc::GetWakuzaiName(work_.Type_Han, work_.FukitukeZai);
  SprdAnzenKeisuu->SetText(1, SettingLimitStateH2, w + "γc");
  SprdAnzenKeisuu->SetText(2, 5, "－");
  hanlimit::SetSafetyFactorCaptions(*SprdAnzenKeisuu, w);
  showingFactors_ = was;
}

void frmSetting::ShowSafetyFactors(const CDataGammaKeisuu& k) {
  showingFactors_ = true;
  SprdAnzenKeisuu->ClearTextBlock(1, 1, 7, 5);
  SetSafetyFactorLabels();
  for (const hansetting::FactorCell& c : hansetting::SafetyFactorCells()) {
    const float v = hansetting::SafetyFactor(k, c);
    if (v != vb::kNotEnteredSng) SprdAnzenKeisuu->SetText(c.col, c.row, vb::Format(v, "0.00"));
  }
  showingFactors_ = false;
}

void frmSetting::SprdAnzenKeisuu_Change(int col, int row) {
  if (showingFactors_ || !seinou_->GammaKeisuu) return;
  // The captions and the "－" of the serviceability γs are fixed texts.
  if ((col == 3 && row <= 4) || (col == 2 && row == 5)) return;
  const std::string t = SprdAnzenKeisuu->GetText(col, row);
  float v = vb::kNotEnteredSng;
  if (vb::IsNumeric(t) && vb::CDbl(t) != 0) {
    v = vb::CSng(t);
  } else if (!t.empty()) {
    showingFactors_ = true;
    SprdAnzenKeisuu->SetText(col, row, "");
    showingFactors_ = false;
  }
  hansetting::SetSafetyFactorAt(*seinou_->GammaKeisuu, col, row, v);
}

void frmSetting::ShowLimitStateSettings() {
  CDataSeinouKeisuu& s = *seinou_;
  if (s.GammaKeisuu) ShowSafetyFactors(*s.GammaKeisuu);
  auto show = [](forms::NumberBox* b, float v) {
    if (v != vb::kNotEnteredSng) mSubHanryoku::SetNumberBox(b, v);
  };
  show(imNfck, s.fck);
  show(imNEc, s.Ec);
  imTTekkin->SetText(Q(s.Tekkin));
  show(imNTekkin_fyk, s.fyk);
  show(imNTekkin_Es, s.Es);
  imTStirrup->SetText(Q(s.Stirrup));
  show(imNStirrup_fwyk, s.fwyk);
  show(imNk1, s.k1);
  show(imNk2, s.k2);
  show(imNEcsd, s.Ecsd);
  if (s.TypeWa >= 0 && s.TypeWa <= 3) OptWaType[static_cast<size_t>(s.TypeWa)]->setChecked(true);
  SetK4Editable(s.TypeWa);
  ShowK4();
  show(imNSigmaa, s.Sigmaa);
}

void frmSetting::OptWaType_Click(int index) {
  seinou_->TypeWa = static_cast<int16_t>(index);
  SetK4Editable(seinou_->TypeWa);
  ShowK4();
}

void frmSetting::SetK4Editable(int16_t env) {
  const bool own = env == 3;
  imNk4->SetReadOnly(!own);
  imNk4->SetBackColor(own ? kSettingLimitStateWhite : kPaleYellow);
}

void frmSetting::ShowK4() {
  // The user's own k4 under "任意"; the environment's fixed value, not
  // stored, otherwise.
  const int16_t env = seinou_->TypeWa;
  if (env >= 3) imNk4->SetValue(forms::Entered(seinou_->k4));
  else imNk4->SetValue(basCalcSeinou::GetK4(seinou_->TypeWa));
}

void frmSetting::CmdWakuzai_Click() {
  int16_t mode = 0;
  float fck = 0, ec = 0;
  if (DlgWakuKeisuu::ShowForm(mode, fck, ec, this) != -1) return;
  mSubHanryoku::SetNumberBox(imNfck, fck);
  mSubHanryoku::SetNumberBox(imNEc, ec);
  seinou_->fck = fck;
  seinou_->Ec = ec;
}

void frmSetting::CmdTekkin_Click(int index) {
  std::string name;
  float fyk = 0, es = 0;
  if (DlgTekkinKeisuu::ShowForm(name, fyk, es, this) != -1) return;
  if (index == 0) {
    imTTekkin->SetText(Q(name));
    mSubHanryoku::SetNumberBox(imNTekkin_fyk, fyk);
    mSubHanryoku::SetNumberBox(imNTekkin_Es, es);
    seinou_->Tekkin = name;
    seinou_->fyk = fyk;
    seinou_->Es = es;
  } else {
    imTStirrup->SetText(Q(name));
    mSubHanryoku::SetNumberBox(imNStirrup_fwyk, fyk);
    seinou_->Stirrup = name;
    seinou_->fwyk = fyk;
  }
}

void frmSetting::CmdAnzenKeisuu_Click() {
  std::string w = hancalc::GetWakuzaiName(work_.Type_Han, work_.FukitukeZai);
  auto fresh = std::make_shared<CDataGammaKeisuu>();
  int16_t mode = DlgAnzenKeisuuCore::kApplyMode;
  if (DlgAnzenKeisuu::ShowForm(mode, w, fresh.get(), this) != -1) return;
  ShowSafetyFactors(*fresh);
  // The set is exchanged whole: a factor the source lacks is not entered.
  seinou_->GammaKeisuu = fresh;
}
