#include "anchor/input/frmAnchor.h"

#include <cmath>

#include "anchor/calc/windows/AnchorWindows.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <filesystem>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/AncDefaults.h"
#include "anchor/calc/engine/CalcRound.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/designdata/basAncIni.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/input/MethodSearchPrep.h"
#include "anchor/input/HelpPopups.h"
#include "anchor/input/frmHosokuPFsDlg.h"
#include "anchor/input/tables/TableDialogCore.h"
#include "anchor/input/tables/TableMenus.h"
#include "anchor/input/frmHosokuSakukou.h"
#include "anchor/input/TendonDetailDialogs.h"
#include "anchor/selection/SelectionRS.h"
#include "anchor/selection/basSelectAnc.h"
#include "anchor/selection/windows/frmAllAnchorList.h"
#include "anchor/selection/windows/frmSelectAnchorList.h"
#include "common/spread/CommonControl.h"
#include "common/spread/basSpreadOption.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

using namespace ancin;

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kNotSet = 13816575;  // RGB(255, 210, 210)

frmAnchor::ResultRunner& RunnerSlot() {
  static frmAnchor::ResultRunner r;
  return r;
}
struct NextSteps {
  bool reactionBody = false;
  bool autoCalc = false;
};
NextSteps& NextStepsSlot() {
  static NextSteps n;
  return n;
}

std::string S(const QString& s) { return s.toStdString(); }

QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QLabel* MakeLabel(QWidget* p, const QString& name, const QString& text, int x, int y, int w, int h = 18) {
  auto* l = new QLabel(text, p);
  l->setObjectName(name);
  l->setGeometry(x, y, w, h);
  return l;
}
QRadioButton* MakeOpt(QWidget* p, const QString& name, const QString& text, int x, int y, int w) {
  auto* o = new QRadioButton(text, p);
  o->setObjectName(name);
  o->setGeometry(x, y, w, 20);
  return o;
}
QGroupBox* MakeGroup(QWidget* p, const QString& name, const QString& title, int x, int y, int w, int h) {
  auto* g = new QGroupBox(title, p);
  g->setObjectName(name);
  g->setGeometry(x, y, w, h);
  return g;
}
QPushButton* MakeButton(QWidget* p, const QString& name, const QString& text, int x, int y, int w, int h = 26) {
  auto* b = new forms::CommandButton(text, p, name);
  b->setGeometry(x, y, w, h);
  return b;
}
forms::FlatButton* MakeHelp(QWidget* p, const QString& name, int x, int y) {
  auto* b = new forms::FlatButton(p, name);
  b->setGeometry(x, y, 40, 20);  // red as every help button, grey when disabled
  return b;
}
QFrame* MakeLine(QWidget* p, const QString& name, int x, int y, int w) {
  auto* f = new QFrame(p);
  f->setObjectName(name);
  f->setFrameShape(QFrame::HLine);
  f->setGeometry(x, y, w, 2);
  return f;
}

// Selects an option from code; its click handling runs when it changes.
void Select(QRadioButton* o) {
  if (o && !o->isChecked()) o->setChecked(true);
}

// The explanatory drawings of the design-condition tab.
QPixmap DrawEarthPressure(const QSize& size) {
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  const int wx = 70;
  g.fillRect(QRect(wx, 12, 10, size.height() - 24), QColor(160, 160, 160));
  g.setPen(QPen(Qt::black, 1));
  // Earth pressure of the retained ground on the wall.
  for (int y = 100; y < size.height() - 16; y += 20) {
    g.drawLine(wx + 70, y, wx + 14, y);
    g.drawLine(wx + 14, y, wx + 20, y - 4);
    g.drawLine(wx + 14, y, wx + 20, y + 4);
  }
  // The anchor, from the wall down into the retained ground.
  const QPointF head(wx + 10, 40);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(head, QPointF(size.width() - 12, head.y()));
  g.setPen(QPen(QColor(200, 0, 0), 2));
  g.drawLine(head, QPointF(size.width() - 20, head.y() + 50));
  g.setPen(QPen(Qt::black, 1));
  g.drawArc(QRectF(head.x() - 80, head.y() - 80, 160, 160), -20 * 16, 20 * 16);
  g.drawText(QPointF(head.x() + 86, head.y() + 20), QStringLiteral("α"));
  return pm;
}

QPixmap DrawHorizontalAngle(const QSize& size) {
  QPixmap pm(size);
  pm.fill(Qt::white);
  QPainter g(&pm);
  g.setRenderHint(QPainter::Antialiasing);
  const QPointF o(40, 50);
  g.setPen(QPen(Qt::black, 1, Qt::DashLine));
  g.drawLine(o, QPointF(size.width() - 20, o.y()));
  g.setPen(QPen(QColor(200, 0, 0), 2));
  g.drawLine(o, QPointF(size.width() - 40, o.y() + 90));
  g.setPen(QPen(Qt::black, 1));
  g.drawArc(QRectF(o.x() - 90, o.y() - 90, 180, 180), -30 * 16, 30 * 16);
  g.drawText(QPointF(o.x() + 96, o.y() + 30), QStringLiteral("αH"));
  g.drawText(QPointF(size.width() - 60, o.y() - 6), QStringLiteral("水平"));
  g.fillRect(QRectF(o.x() - 10, o.y() - 30, 10, 60), QColor(160, 160, 160));
  return pm;
}

}  // namespace

frmAnchorState& AnchorWindowState() {
  static frmAnchorState s;
  return s;
}

void frmAnchor::SetResultRunner(ResultRunner r) { RunnerSlot() = std::move(r); }
void frmAnchor::SetNextSteps(bool reactionBodySettings, bool autoCalc) {
  NextStepsSlot() = {reactionBodySettings, autoCalc};
}

typANCINF& frmAnchor::Anc() { return morlak::g.usrAnc; }
int16_t frmAnchor::Unit() const { return morlak::g.pintUnit == 0 ? 0 : 1; }

// ---------------------------------------------------------------- building

frmAnchor::frmAnchor(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName(QStringLiteral("frmAnchor"));
  SetFixedDialogStyle();
  setFixedSize(660, 600);
  SSTabAnchor = new forms::TabControl(this, QStringLiteral("SSTabAnchor"));
  SSTabAnchor->setGeometry(8, 8, 644, 540);
  QWidget* pages[4];
  const char* captions[] = {"　設計条件　", "　適用基準　", "　アンカー機能　", "　アンカー種別　"};
  for (int t = 0; t < 4; ++t) pages[t] = SSTabAnchor->AddTab(QString::fromUtf8(captions[t]));
  auto frame = [](QWidget* page, const char* name) {
    auto* f = new QFrame(page);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(0, 0, 640, 510);
    return f;
  };
  fra013 = frame(pages[0], "fra013");
  fra010 = frame(pages[1], "fra010");
  fra030 = frame(pages[2], "fra030");
  fra050 = frame(pages[3], "fra050");
  BuildTab0(fra013);
  BuildTab1(fra010);
  BuildTab2(fra030);
  BuildTab3(fra050);

  const int by = 558;
  cmdJiCal = MakeButton(this, QStringLiteral("cmdJiCal"), QStringLiteral("アンカー工計算へ"), 8, by, 120, 30);
  cmdHanCal = MakeButton(this, QStringLiteral("cmdHanCal"), QStringLiteral("反力体設定へ"), 134, by, 110, 30);
  cmdAutoCal = MakeButton(this, QStringLiteral("cmdAutoCal"), QStringLiteral("自動計算へ"), 250, by, 100, 30);
  cmdCal = MakeButton(this, QStringLiteral("cmdCal"), QStringLiteral("計算"), 8, by, 100, 30);
  cmdCal->hide();
  CmdOK = MakeButton(this, QStringLiteral("CmdOK"), QStringLiteral("OK"), 452, by, 96, 30);
  CmdCancel = MakeButton(this, QStringLiteral("CmdCancel"), QStringLiteral("キャンセル"), 556, by, 96, 30);

  connect(SSTabAnchor, &forms::TabControl::Click, this, [this](int prev) { SSTabAnchor_Click(prev); });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (!ConfirmBuildingStandard()) return;
    CloseWithCode(1);
  });
  connect(cmdJiCal, &QPushButton::clicked, this, [this] { Go(2); });
  connect(cmdHanCal, &QPushButton::clicked, this, [this] { Go(3); });
  connect(cmdAutoCal, &QPushButton::clicked, this, [this] { Go(4); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] {
    morlak::g.frmAnchorClose_Flag = 0;
    mIsOK = false;
    reject();
  });
  connect(cmdCal, &QPushButton::clicked, this, [this] {
    if (!ConfirmBuildingStandard()) return;
    morlak::g.keptFreeLength.clear();
    morlak::g.keptFreeLengthExists = false;
    morlak::g.OppCalClose_Flag = 0;
    morlak::g.PosCheckNo = 0;
    morlak::g.PosSortKey = 0;
    RunRetainingWallCalc();
  });
}

frmAnchor::~frmAnchor() = default;

void frmAnchor::WireBox(forms::TextBox* box) {
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->SetArrowKeysMoveFocus(true);
  const std::string name = S(box->objectName());
  connect(box, &forms::InputBoxBase::Validate, this, [this, box, name](bool& cancel) {
    if (filling_) return;
    std::string other;
    BoxResult r = LeaveBox(name, S(box->Text()), Anc(), Unit(), &other);
    filling_ = true;
    box->SetText(Q(r.text));
    if (name == "imTxt032(0)" && r.code == 0) imTxt032[1]->SetText(Q(other));
    if (name == "imTxt032(1)" && r.code == 0) imTxt032[0]->SetText(Q(other));
    filling_ = false;
    if (r.keepFocus) cancel = true;
  });
  connect(box, &forms::InputBoxBase::KeyDown, this, [this, box, name](forms::KeyArgs& k) {
    if (k.KeyCode != forms::vbKeyDelete) return;
    filling_ = true;
    box->SetText(QString());
    if (name == "imTxt032(0)") imTxt032[1]->SetText(QString());
    if (name == "imTxt032(1)") imTxt032[0]->SetText(QString());
    filling_ = false;
    ClearField(name, Anc(), Unit());
    k.KeyCode = 0;
  });
}

void frmAnchor::BuildTab0(QWidget* p) {
  lblDodome[1] = MakeLabel(p, Indexed("lblDodome", 1), QStringLiteral("必要水平力"), 20, 24, 90);
  lblDodome[2] = MakeLabel(p, Indexed("lblDodome", 2), QStringLiteral("Po ＝"), 120, 24, 40);
  imNumDodome[0] = new forms::TextBox(p, Indexed("imNumDodome", 0));
  imNumDodome[0]->setGeometry(164, 22, 80, 22);
  lblDodome[0] = MakeLabel(p, Indexed("lblDodome", 0), QStringLiteral("(kN/m)"), 250, 24, 70);
  lblDodome[4] = MakeLabel(p, Indexed("lblDodome", 4), QStringLiteral("水平間隔"), 20, 54, 90);
  lblDodome[5] = MakeLabel(p, Indexed("lblDodome", 5), QStringLiteral("a  ＝"), 120, 54, 40);
  imNumDodome[1] = new forms::TextBox(p, Indexed("imNumDodome", 1));
  imNumDodome[1]->setGeometry(164, 52, 80, 22);
  lblDodome[6] = MakeLabel(p, Indexed("lblDodome", 6), QStringLiteral("(m)"), 250, 54, 40);
  lblDodome[3] = MakeLabel(p, Indexed("lblDodome", 3), QString(), 0, 0, 0, 0);
  Frame3 = MakeGroup(p, QStringLiteral("Frame3"), QStringLiteral("必要水平力の単位"), 340, 14, 200, 50);
  optDodome[0] = MakeOpt(Frame3, Indexed("optDodome", 0), QStringLiteral("kN/m"), 14, 22, 80);
  optDodome[1] = MakeOpt(Frame3, Indexed("optDodome", 1), QStringLiteral("kN/本"), 104, 22, 80);
  LblComment = MakeLabel(p, QStringLiteral("LblComment"),
                         QStringLiteral("※維持管理コストを算出する場合(設定方法が「本数」の場合)は、水平間隔を入力して下さい。"),
                         20, 80, 600, 18);
  LblComment->setStyleSheet(QStringLiteral("color: blue;"));
  Frame2 = MakeGroup(p, QStringLiteral("Frame2"), QStringLiteral("削孔径"), 14, 106, 600, 54);
  OptSakukou[0] = MakeOpt(Frame2, Indexed("OptSakukou", 0), QStringLiteral("各アンカー鋼材の登録値"), 14, 22, 180);
  OptSakukou[1] = MakeOpt(Frame2, Indexed("OptSakukou", 1), QStringLiteral("固定値"), 220, 22, 70);
  imTSakukou = new forms::TextBox(Frame2, QStringLiteral("imTSakukou"));
  imTSakukou->setGeometry(296, 20, 60, 22);
  LblSakukou = MakeLabel(Frame2, QStringLiteral("LblSakukou"), QStringLiteral("(mm)"), 362, 22, 40);
  CmdFai = MakeButton(Frame2, QStringLiteral("CmdFai"), QStringLiteral("参考値"), 410, 18, 70);
  lbl02[4] = MakeLabel(p, Indexed("lbl02", 4), QStringLiteral("アンカー傾角"), 20, 178, 90);
  lbl02[0] = MakeLabel(p, Indexed("lbl02", 0), QStringLiteral("α ＝"), 120, 178, 36);
  imTxt025[0] = new forms::TextBox(p, Indexed("imTxt025", 0));
  imTxt025[0]->setGeometry(160, 176, 56, 22);
  lbl02[1] = MakeLabel(p, Indexed("lbl02", 1), QStringLiteral("～"), 222, 178, 20);
  imTxt025[1] = new forms::TextBox(p, Indexed("imTxt025", 1));
  imTxt025[1]->setGeometry(244, 176, 56, 22);
  lbl02[2] = MakeLabel(p, Indexed("lbl02", 2), QStringLiteral("(°)    ピッチ"), 306, 178, 90);
  imTxt025[2] = new forms::TextBox(p, Indexed("imTxt025", 2));
  imTxt025[2]->setGeometry(398, 176, 56, 22);
  lbl02[3] = MakeLabel(p, Indexed("lbl02", 3), QStringLiteral("(°) "), 460, 178, 30);
  PmFlatBtn5 = MakeHelp(p, QStringLiteral("PmFlatBtn5"), 500, 178);
  chksuiheikouryo = new QCheckBox(QStringLiteral("アンカー水平角を指定"), p);
  chksuiheikouryo->setObjectName(QStringLiteral("chksuiheikouryo"));
  chksuiheikouryo->setGeometry(20, 214, 200, 20);
  LblSuiheikakudo[0] = MakeLabel(p, Indexed("LblSuiheikakudo", 0), QStringLiteral("アンカー水平角"), 40, 244, 100);
  LblSuiheikakudo[1] = MakeLabel(p, Indexed("LblSuiheikakudo", 1), QStringLiteral("αH ＝"), 140, 244, 40);
  imTSuiheikakudo = new forms::TextBox(p, QStringLiteral("imTSuiheikakudo"));
  imTSuiheikakudo->setGeometry(184, 242, 60, 22);
  LblSuiheikakudo[2] = MakeLabel(p, Indexed("LblSuiheikakudo", 2), QStringLiteral("(°)"), 250, 244, 30);
  // The two explanatory drawings: earth-pressure direction and the sign of
  // the horizontal angle.
  auto* pic1 = new QLabel(p);
  pic1->setObjectName(QStringLiteral("Picture1"));
  pic1->setGeometry(40, 290, 250, 180);
  pic1->setFrameShape(QFrame::Box);
  pic1->setPixmap(DrawEarthPressure(QSize(248, 178)));
  auto* pic2 = new QLabel(p);
  pic2->setObjectName(QStringLiteral("Picture2"));
  pic2->setGeometry(330, 290, 250, 180);
  pic2->setFrameShape(QFrame::Box);
  pic2->setPixmap(DrawHorizontalAngle(QSize(248, 178)));
  lbl02[7] = MakeLabel(p, Indexed("lbl02", 7), QStringLiteral("土圧方向"), 40, 272, 120);
  lbl02[6] = MakeLabel(p, Indexed("lbl02", 6), QStringLiteral("アンカー水平角"), 330, 272, 120);
  lbl02[5] = MakeLabel(p, Indexed("lbl02", 5), QStringLiteral("水平より下向きを正"), 330, 474, 200);

  for (auto* b : {imNumDodome[0], imNumDodome[1], imTSakukou, imTxt025[0], imTxt025[1], imTxt025[2], imTSuiheikakudo})
    WireBox(b);
  for (int i = 0; i < 2; ++i) {
    // The force boxes store while typing: a number at once, anything else empties.
    connect(imNumDodome[i], &forms::InputBoxBase::Change, this, [this, i] {
      if (filling_) return;
      const std::string t = S(imNumDodome[i]->Text());
      if (!ChangeBox(S(imNumDodome[i]->objectName()), t, Anc(), Unit()) && !t.empty()) {
        filling_ = true;
        imNumDodome[i]->SetText(QString());
        filling_ = false;
      }
    });
    connect(optDodome[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optDodome_Click(i); });
    connect(OptSakukou[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) OptSakukou_Click(i); });
  }
  connect(chksuiheikouryo, &QCheckBox::toggled, this, [this](bool on) {
    Anc().IsSuiheiKaku = on ? -1 : 0;
    ApplySuiheiKaku(on);
  });
  connect(CmdFai, &QPushButton::clicked, this, [this] { CmdFai_Click(); });
}

void frmAnchor::BuildTab1(QWidget* p) {
  fra012 = MakeGroup(p, QStringLiteral("fra012"), QStringLiteral("アンカー適用基準"), 14, 14, 610, 80);
  opt012[0] = MakeOpt(fra012, Indexed("opt012", 0),
                      QStringLiteral("グラウンドアンカー設計・施工基準,同解説　（社）地盤工学会"), 16, 24, 560);
  opt012[1] = MakeOpt(fra012, Indexed("opt012", 1),
                      QStringLiteral("建築地盤アンカー設計施工指針・同解説　（社）日本建築学会"), 16, 50, 560);
  fra041[0] = MakeGroup(p, Indexed("fra041", 0), QStringLiteral("許容引張力の選択"), 14, 108, 610, 120);
  const char* ranks[] = {"ランクB", "ランクA(常時)", "ランクA(地震時)"};
  for (int i = 0; i < 3; ++i) opt041[i] = MakeOpt(fra041[0], Indexed("opt041", i), QString::fromUtf8(ranks[i]), 200 + 130 * i, 22, 130);
  lbl041[0] = MakeLabel(fra041[0], Indexed("lbl041", 0), QStringLiteral("引張荷重(Tus)に対して"), 16, 54, 180);
  lbl042[0] = MakeLabel(fra041[0], Indexed("lbl042", 0), QStringLiteral("降伏荷重(Tys)に対して"), 16, 84, 180);
  const char* tus[] = {"0.65", "0.60", "0.75"};
  const char* tys[] = {"0.80", "0.75", "0.90"};
  for (int i = 1; i <= 3; ++i) {
    lbl041[i] = MakeLabel(fra041[0], Indexed("lbl041", i), QLatin1String(tus[i - 1]), 220 + 130 * (i - 1), 54, 60);
    lbl042[i] = MakeLabel(fra041[0], Indexed("lbl042", i), QLatin1String(tys[i - 1]), 220 + 130 * (i - 1), 84, 60);
  }
  fra041[1] = MakeGroup(p, Indexed("fra041", 1), QStringLiteral("許容引張力"), 14, 108, 610, 90);
  const char* l43[] = {"緊張力導入時", "0.65", "Tus と", "0.80", "Tys の小さいほうの値"};
  const char* l44[] = {"定着完了時", "0.75", "Tus と", "0.90", "Tys の小さいほうの値"};
  const int xs[] = {16, 140, 190, 250, 300};
  const int ws[] = {120, 46, 56, 46, 200};
  for (int i = 0; i < 5; ++i) {
    lbl043[i] = MakeLabel(fra041[1], Indexed("lbl043", i), QString::fromUtf8(l43[i]), xs[i], 26, ws[i]);
    lbl044[i] = MakeLabel(fra041[1], Indexed("lbl044", i), QString::fromUtf8(l44[i]), xs[i], 56, ws[i]);
  }
  for (int i = 0; i < 2; ++i)
    connect(opt012[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) opt012_Click(i); });
  for (int i = 0; i < 3; ++i)
    connect(opt041[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Anc().bytTensType = static_cast<uint8_t>(i);
    });
}

void frmAnchor::BuildTab2(QWidget* p) {
  Frame4 = MakeGroup(p, QStringLiteral("Frame4"), QStringLiteral("安定計算式"), 10, 8, 616, 46);
  const char* antei[] = {"フェレニウス / 修正フェレニウス式", "ビショップ式", "ヤンブ式"};
  const int ax[] = {14, 280, 420};
  for (int i = 0; i < 3; ++i) OptAnteiType[i] = MakeOpt(Frame4, Indexed("OptAnteiType", i), QString::fromUtf8(antei[i]), ax[i], 18, i == 0 ? 250 : 130);

  Frame5 = MakeGroup(p, QStringLiteral("Frame5"), QStringLiteral("必要抑止力　　　　　"), 10, 58, 616, 92);
  OptPr[0] = MakeOpt(Frame5, Indexed("OptPr", 0), QStringLiteral("PFs ＝"), 14, 26, 64);
  MakeLabel(Frame5, QStringLiteral("lblPr0Num"), QStringLiteral("ΣS ＋ Pr"), 82, 16, 110)->setAlignment(Qt::AlignCenter);
  MakeLine(Frame5, QStringLiteral("LinePr0"), 82, 35, 110);
  MakeLabel(Frame5, QStringLiteral("lblPr0Den"), QStringLiteral("ΣT"), 82, 38, 110)->setAlignment(Qt::AlignCenter);
  LabelPr[0] = MakeLabel(Frame5, Indexed("LabelPr", 0), QStringLiteral("Pr (抵抗加算) ＝"), 210, 26, 120);
  imTextPr = new forms::TextBox(Frame5, QStringLiteral("imTextPr"));
  imTextPr->setGeometry(334, 24, 80, 22);
  LabelPr[1] = MakeLabel(Frame5, Indexed("LabelPr", 1), QStringLiteral("(kN/m)"), 420, 26, 60);
  OptPr[1] = MakeOpt(Frame5, Indexed("OptPr", 1), QStringLiteral("PFs ＝"), 14, 64, 64);
  MakeLabel(Frame5, QStringLiteral("lblPr1Num"), QStringLiteral("ΣS "), 82, 54, 110)->setAlignment(Qt::AlignCenter);
  MakeLine(Frame5, QStringLiteral("LinePr1"), 82, 73, 110);
  MakeLabel(Frame5, QStringLiteral("lblPr1Den"), QStringLiteral("ΣT － Pr"), 82, 74, 110)->setAlignment(Qt::AlignCenter);
  LabelPrMinus[0] = MakeLabel(Frame5, Indexed("LabelPrMinus", 0), QStringLiteral("Pr (滑動減算) ＝"), 210, 64, 120);
  imTextPrMinus = new forms::TextBox(Frame5, QStringLiteral("imTextPrMinus"));
  imTextPrMinus->setGeometry(334, 62, 80, 22);
  LabelPrMinus[1] = MakeLabel(Frame5, Indexed("LabelPrMinus", 1), QStringLiteral("(kN/m)"), 420, 64, 60);
  PmFBPr = MakeHelp(Frame5, QStringLiteral("PmFBPr"), 560, 40);

  fra031 = MakeGroup(p, QStringLiteral("fra031"), QStringLiteral("アンカー式          "), 10, 154, 616, 92);
  opt031[1] = MakeOpt(fra031, Indexed("opt031", 1), QStringLiteral("PFs ＝"), 14, 26, 64);
  lblPFsPlus[0] = MakeLabel(fra031, Indexed("lblPFsPlus", 0), QString(), 82, 16, 320);
  LinePFsPlus = MakeLine(fra031, QStringLiteral("LinePFsPlus"), 82, 35, 320);
  lblPFsPlus[1] = MakeLabel(fra031, Indexed("lblPFsPlus", 1), QString(), 82, 38, 320);
  opt031[0] = MakeOpt(fra031, Indexed("opt031", 0), QStringLiteral("PFs ＝"), 14, 64, 64);
  lblPFsMinus[0] = MakeLabel(fra031, Indexed("lblPFsMinus", 0), QString(), 82, 54, 320);
  MakeLine(fra031, QStringLiteral("LinePFsMinus"), 82, 73, 320);
  lblPFsMinus[1] = MakeLabel(fra031, Indexed("lblPFsMinus", 1), QString(), 82, 74, 320);
  for (QLabel* l : {lblPFsPlus[0], lblPFsPlus[1], lblPFsMinus[0], lblPFsMinus[1]}) l->setAlignment(Qt::AlignCenter);
  // Under sliding subtraction this lies over the formula options: the lower
  // one shown as the one in force, neither can be chosen.
  FrameCalTypeMinus = new QFrame(fra031);
  FrameCalTypeMinus->setObjectName(QStringLiteral("FrameCalTypeMinus"));
  FrameCalTypeMinus->setGeometry(10, 20, 70, 66);
  FrameCalTypeMinus->setAutoFillBackground(true);
  optdm[0] = MakeOpt(FrameCalTypeMinus, Indexed("optdm", 0), QStringLiteral("PFs ＝"), 4, 44, 64);
  optdm[1] = MakeOpt(FrameCalTypeMinus, Indexed("optdm", 1), QStringLiteral("PFs ＝"), 4, 6, 64);
  optdm[0]->setChecked(true);
  optdm[0]->setEnabled(false);
  optdm[1]->setEnabled(false);
  FrameCalTypeMinus->hide();
  PmFlatBtn4 = MakeHelp(fra031, QStringLiteral("PmFlatBtn4"), 560, 40);

  lbl031 = MakeLabel(p, QStringLiteral("lbl031"), QStringLiteral("計画安全率  PFs ＝"), 20, 256, 140);
  imTxt031 = new forms::TextBox(p, QStringLiteral("imTxt031"));
  imTxt031->setGeometry(164, 254, 70, 22);
  PmFlatBtn2 = MakeHelp(p, QStringLiteral("PmFlatBtn2"), 244, 256);
  LabelFo = MakeLabel(p, QStringLiteral("LabelFo"), QStringLiteral("修正係数　　fo  ＝"), 320, 256, 140);
  imTextFo = new forms::TextBox(p, QStringLiteral("imTextFo"));
  imTextFo->setGeometry(464, 254, 80, 22);

  fra032 = MakeGroup(p, QStringLiteral("fra032"), QStringLiteral("アンカー機能の選定"), 10, 284, 300, 104);
  chkEff[0] = new QCheckBox(QStringLiteral("引き止め効果"), fra032);
  chkEff[0]->setObjectName(Indexed("chkEff", 0));
  chkEff[0]->setGeometry(14, 22, 120, 20);
  chkEff[1] = new QCheckBox(QStringLiteral("締め付け効果"), fra032);
  chkEff[1]->setObjectName(Indexed("chkEff", 1));
  chkEff[1]->setGeometry(140, 22, 120, 20);
  PmFlatBtn3 = MakeHelp(fra032, QStringLiteral("PmFlatBtn3"), 254, 22);
  fra033 = new QFrame(fra032);
  fra033->setObjectName(QStringLiteral("fra033"));
  fra033->setGeometry(10, 46, 284, 54);
  opt032[1] = MakeOpt(fra033, Indexed("opt032", 1), QStringLiteral("φ ＝"), 4, 2, 70);
  imTxt032[1] = new forms::TextBox(fra033, Indexed("imTxt032", 1));
  imTxt032[1]->setGeometry(80, 0, 80, 22);
  Label4 = MakeLabel(fra033, QStringLiteral("Label4"), QStringLiteral("(°)"), 166, 2, 30);
  opt032[0] = MakeOpt(fra033, Indexed("opt032", 0), QStringLiteral("tanφ ＝"), 4, 28, 74);
  imTxt032[0] = new forms::TextBox(fra033, Indexed("imTxt032", 0));
  imTxt032[0]->setGeometry(80, 26, 80, 22);

  const int legendOrder[] = {3, 4, 5, 6, 1, 0, 7, 8, 2};
  const char* legend[] = {"Pr ：必要抑止力", "ΣS：すべりに抵抗する力", "ΣT：すべろうとする力", "Po ：必要アンカー力",
                          "PFs：計画安全率", "β ：アンカーとすべり面のなす角度（=α+θ）", "α ：アンカー傾角",
                          "θ ：すべり面勾配", "φ ：内部摩擦角"};
  for (int j = 0; j < 9; ++j) {
    int i = legendOrder[j];
    Label5[i] = MakeLabel(p, Indexed("Label5", i), QString::fromUtf8(legend[j]), 330, 290 + 20 * j, 300);
  }

  for (auto* b : {imTextPr, imTextPrMinus, imTxt031, imTextFo, imTxt032[0], imTxt032[1]}) WireBox(b);
  for (int i = 0; i < 3; ++i)
    connect(OptAnteiType[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) OptAnteiType_Click(i); });
  for (int i = 0; i < 2; ++i) {
    connect(OptPr[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) OptPr_Click(i); });
    connect(opt031[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) opt031_Click(i); });
    connect(chkEff[i], &QCheckBox::toggled, this, [this, i](bool) { chkEff_Click(i); });
    connect(opt032[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) opt032_Click(i); });
  }
  connect(PmFlatBtn2, &forms::FlatButton::Click, this, [this] { frmHosokuPFsDlg::ShowForm(this); });
  connect(PmFBPr, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("frmHosokuDlg", this); });
  connect(PmFlatBtn3, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("frmHosokuKouka", this); });
  connect(PmFlatBtn4, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("frmHosokuPFs", this); });
  connect(PmFlatBtn5, &forms::FlatButton::Click, this, [this] { HelpPopup::Show("frmHosokuDodomeAlpha", this); });
}

void frmAnchor::BuildTab3(QWidget* p) {
  OptSelectAncType[0] = MakeOpt(p, Indexed("OptSelectAncType", 0), QStringLiteral("アンカー工法を検索する【永久のみ】"), 20, 10, 330);
  OptSelectAncType[2] = MakeOpt(p, Indexed("OptSelectAncType", 2), QStringLiteral("採用工法が決まっている【永久のみ】"), 20, 32, 330);
  OptSelectAncType[1] = MakeOpt(p, Indexed("OptSelectAncType", 1), QStringLiteral("複数の工法を任意に選定する【永久・仮設】"), 20, 54, 330);
  PmFlatBtn1 = MakeHelp(p, QStringLiteral("PmFlatBtn1"), 360, 32);
  connect(PmFlatBtn1, &forms::FlatButton::Click, this, [this] {
    const QPoint b = PmFlatBtn1->mapTo(this, QPoint(0, 0));
    HelpPopup::ShowAt("frmHosokuAncSelect", static_cast<float>(forms::TopTwips(this) + 2300 + forms::PixelsToTwips(b.y())),
                      static_cast<float>(forms::LeftTwips(this) - 1700 + forms::PixelsToTwips(b.x())), this);
  });
  CmdAncSelect = MakeButton(p, QStringLiteral("CmdAncSelect"), QStringLiteral("アンカー工法選択"), 470, 28, 140, 30);
  sprTen2 = new forms::Grid(p);
  sprTen2->setObjectName(QStringLiteral("sprTen2"));
  sprTen2->setGeometry(10, 84, 616, 280);
  sprTen2->SetMaxCols(6);
  sprTen2->SetMaxRows(0);
  sprTen2->SetColHeaderRows(2);
  sprTen2->SetRowHeadersShow(false);
  const double widths[] = {25.75, 10.63, 10.62, 3.25, 5, 8};
  for (int c = 1; c <= 6; ++c) sprTen2->SetColWidth(c, widths[c - 1]);
  sprTen2->SetRowHeight(sheet::kSpreadHeader, 11.59);
  sprTen2->SetRowHeight(sheet::kSpreadHeader + 1, 39.55);
  sprTen2->AddCellSpan(1, sheet::kSpreadHeader, 1, 2);
  sprTen2->AddCellSpan(2, sheet::kSpreadHeader, 1, 2);
  sprTen2->AddCellSpan(3, sheet::kSpreadHeader, 2, 1);
  sprTen2->AddCellSpan(5, sheet::kSpreadHeader, 2, 1);
  sprTen2->SetText(1, sheet::kSpreadHeader, "工法名");
  sprTen2->SetText(2, sheet::kSpreadHeader, "規格");
  sprTen2->SetText(3, sheet::kSpreadHeader, "許容付着応力度");
  sprTen2->SetText(5, sheet::kSpreadHeader, "詳細項目");
  sprTen2->SetText(4, sheet::kSpreadHeader + 1, "参 考 値 ");
  sprTen2->SetText(5, sheet::kSpreadHeader + 1, "状況");
  sprTen2->SetText(6, sheet::kSpreadHeader + 1, "詳細設定");

  const char* names[] = {"アンカー体周面摩擦抵抗     τ ＝", "定着地盤の許容摩擦応力度  τa ＝",
                         "設計安全率                 Fs ＝", "アンカー体長の丸め単位"};
  const char* units[] = {"(N/mm2)", "(N/mm2)", "", "(m)"};
  forms::TextBox** boxes[] = {&imTxt051, &imTxt052, &imTxt053, &imTxt054};
  const char* boxNames[] = {"imTxt051", "imTxt052", "imTxt053", "imTxt054"};
  // τ and τa share the first line: only one of them is shown.
  const int ys[] = {376, 376, 406, 436};
  for (int i = 0; i < 4; ++i) {
    lbl051[i] = MakeLabel(p, Indexed("lbl051", i), QString::fromUtf8(names[i]), 20, ys[i] + 2, 260);
    *boxes[i] = new forms::TextBox(p, QLatin1String(boxNames[i]));
    (*boxes[i])->setGeometry(290, ys[i], 70, 22);
    lbl052[i] = MakeLabel(p, Indexed("lbl052", i), QString::fromUtf8(units[i]), 366, ys[i] + 2, 80);
    if (i < 3) {
      cmdEx[i] = MakeButton(p, Indexed("cmdEx", i), QStringLiteral("参考値"), 450, ys[i] - 2, 70);
      connect(cmdEx[i], &QPushButton::clicked, this, [this, i] { cmdEx_Click(i); });
    }
    WireBox(*boxes[i]);
  }
  for (int i : {0, 1, 2})
    connect(OptSelectAncType[i], &QRadioButton::clicked, this, [this, i] { OptSelectAncType_Click(i); });
  connect(CmdAncSelect, &QPushButton::clicked, this, [this] { CmdAncSelect_Click(); });
  connect(sprTen2, &forms::Grid::ButtonClicked, this, [this](int c, int r, int) { sprTen2_ButtonClicked(c, r); });
  connect(sprTen2, &forms::Grid::Change, this, [this](int c, int r) { sprTen2_Change(c, r); });
  // Delete empties a τb cell; its change stores 0 (not entered).
  connect(sprTen2, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    if (CommonControl::SpreadDeleteKey(*sprTen2, static_cast<int16_t>(k.KeyCode))) k.KeyCode = 0;
  });
  // Typing into a τb cell replaces the value it shows.
  connect(sprTen2, &forms::Grid::EditMode, this, [this](int c, int r, int mode, bool) {
    if (mode == 1) basSpreadOption::SetEditReplace(*sprTen2, c, r);
  });
  // A τb the cell refuses is reported as every box of the window reports it.
  connect(sprTen2, &forms::Grid::EntryRefused, this, [this](int c, int, const QString& text, bool& handled) {
    if (c != 3) return;
    const UnitDisplay ud = UnitDisplayOf(Unit());
    handled = CheckInputValue("許容付着応力度", S(text), static_cast<float>(ud.min), static_cast<float>(ud.max), true,
                              Unit() == 0 ? "0.0" : "0.00#") != 0;
  });
}

// The next steps come with their own windows; until then their buttons are
// disabled and say so.
void frmAnchor::MarkStepsNotBuilt() {
  if (!NextStepsSlot().reactionBody) CommonControl::SetNotAvailable(cmdHanCal);
  if (!NextStepsSlot().autoCalc) CommonControl::SetNotAvailable(cmdAutoCal);
}

// ---------------------------------------------------------------- life

int16_t frmAnchor::ShowForm(int32_t ownerLeft, int32_t& ownerTop, int32_t ownerHeight, int32_t ownerWidth) {
  mIsOK = false;
  MarkStepsNotBuilt();
  if (!Form_Load()) return 0;
  forms::TwipPoint pt = forms::CenterOnOwnerTwips(forms::WidthTwips(this), forms::HeightTwips(this), ownerLeft,
                                                  ownerTop, ownerHeight, ownerWidth);
  forms::MoveTwips(this, pt.left, pt.top);
  ShowModal();
  return mIsOK ? -1 : 0;
}

bool frmAnchor::Form_Load() {
  CommonControl::SetSpreadStyle(*sprTen2);
  sprTen2->SetText(3, sheet::kSpreadHeader + 1, "ﾃﾝﾄﾞﾝとｸﾞﾗｳﾄ\nの許容付着\n応力度\nτb(N/mm2)");
  sprTen2->FitRowToText(0);  // its four lines at the program's font
  // "未設定" whole in the status column
  const int unset = QFontMetrics(sprTen2->CellFont()).horizontalAdvance(QStringLiteral("未設定")) + 7;
  if (unset > sprTen2->ColPixels(5)) sprTen2->SetColWidth(5, std::ceil((unset - 4) / 7.0 * 100) / 100);
  mDataCheck.InitData();
  if (AnchorWindowState().hasDataCheck) mDataCheck.Copy(AnchorWindowState().dataCheck);
  PrepareMethodSearch();
  morlak::g.frmAnchorClose_Flag = 0;
  if (basAncIni::g.DataPath.empty()) basAncIni::g.DataPath = catalogue::Location().DataPath;
  if (!LoadTmstMaster(master_) || !basAncIni::LoadAllIni()) {
    forms::MsgBox(QStringLiteral("致命的なエラーです。"), forms::vbCritical, {}, this);
    mIsOK = false;
    return false;
  }
  // The checks and the calculation use the tables just read.
  morlak::g.tables = morlak::TablesFromAncIni();
  LoadCaseToForm();
  for (QFrame* f : {fra013, fra010, fra030, fra050}) f->setEnabled(false);
  QFrame* current[] = {fra013, fra010, fra030, fra050};
  current[SSTabAnchor->Tab() < 0 ? 1 : SSTabAnchor->Tab()]->setEnabled(true);
  typANCINF& a = Anc();
  if (a.bytExtType == 0) {
    cmdJiCal->show();
    cmdHanCal->show();
    cmdAutoCal->show();
    cmdCal->hide();
    setWindowTitle(QStringLiteral("アンカー設定"));
  } else {
    cmdJiCal->hide();
    cmdHanCal->hide();
    cmdAutoCal->hide();
    cmdCal->show();
    OptSelectAncType[0]->setEnabled(false);
    OptSelectAncType[2]->setEnabled(false);
    setWindowTitle(QStringLiteral("土留めアンカー工計算条件"));
    filling_ = true;
    // the force of the project's unit system, the one the calculation takes
    const float po = a.usrHor[static_cast<size_t>(Unit() == 0 ? 0 : 1)].sngHori;
    imNumDodome[0]->SetText(po == 0 ? QString() : Q(vb::Format(po, "0.0")));
    imNumDodome[1]->SetText(a.sngHInterval == 0 ? QString() : Q(vb::Format(a.sngHInterval, "0.00")));
    filling_ = false;
    Select(optDodome[a.usrHor[0].bytHorUnit == 1 ? 1 : 0]);
    optDodome_Click(a.usrHor[0].bytHorUnit == 1 ? 1 : 0);
  }
  mIsLoading = true;
  int st = morlak::g.SelectType;
  if (st < 0 || st > 2) st = 1;
  if (a.bytExtType != 0) st = 1;
  Select(OptSelectAncType[st]);
  OptSelectAncType_Click(st);
  mIsLoading = false;
  return true;
}

void frmAnchor::PrepareMethodSearch() {
  // The id table: position = search id, but the user-method head sits at
  // position 27 under id 31.
  mIdConvertor = IdConvertor();
  const std::vector<int16_t> ids = BuildIdTable();
  for (size_t pos = 1; pos < ids.size(); ++pos)
    mIdConvertor.AddId(static_cast<int16_t>(pos == 27 ? 31 : pos), ids[pos]);
  const std::string path = catalogue::DbFilePath("dbAncKensaku.mdb");
  std::error_code ec;
  // The search database comes with the method selection; without it there is
  // nothing to prepare.
  if (!std::filesystem::exists(path, ec)) return;
  try {
    mCnKensaku.Open(path);
  } catch (const std::exception& e) {
    forms::MsgBox(QStringLiteral("工法検索データベースを開けませんでした。\r") + QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
    return;
  }
  RegisterResult r = RegisterUserMethods(mCnKensaku, catalogue::DbFilePath("dbTMST.mdb"));
  if (!r.ok)
    forms::MsgBox(QStringLiteral("工法検索データベースのユーザー登録工法を更新できませんでした。以前の一覧のまま続けます。\r") +
                      QString::fromStdString(r.error),
                  forms::vbExclamation, {}, this);
}

void frmAnchor::LoadCaseToForm() {
  typANCINF& a = Anc();
  rowMap_ = RestoreSelection(master_, a);
  sprTen2->SetText(1, sheet::kSpreadHeader, "工法名");
  sprTen2->SetText(2, sheet::kSpreadHeader, "規格名");
  FillTendonSpread(0);
  rowMap_ = RebuildTendonRowMap(master_, a);

  ApplyExtType(a.bytExtType);
  Select(opt012[a.bytAssType == 1 ? 1 : 0]);
  ApplyAssType(a.bytAssType);
  Select(opt031[a.bytCalType == 1 ? 1 : 0]);
  UpdatePFsState();
  chkEff[0]->setChecked(a.bytEffPul == 1);
  chkEff[1]->setChecked(a.bytEffClamp == 1);
  ApplyClampEffect(a.bytEffClamp);
  filling_ = true;
  if (a.sngAngFri != 0) {
    imTxt032[0]->SetText(Q(FormatDecimalAlign(a.sngAngFri, "0.00000", 1, 5)));
    imTxt032[1]->SetText(Q(FormatDecimalAlign(calcnum::AtnDeg(a.sngAngFri), "0.000", 1, 3)));
  }
  filling_ = false;
  Select(OptAnteiType[std::clamp<int>(a.intAnteiCalctype, 0, 2)]);
  Select(OptPr[a.intPrCalcType == 0 ? 0 : 1]);
  filling_ = true;
  imTextPr->SetText(Q(FieldText("imTextPr", a, Unit())));
  imTextPrMinus->SetText(Q(FieldText("imTextPrMinus", a, Unit())));
  imTextFo->SetText(Q(FieldText("imTextFo", a, Unit())));
  filling_ = false;
  SetTensileLabels();
  SetUnitDisplay(Unit());
}

// ---------------------------------------------------------------- tendon grid

void frmAnchor::FillTendonSpread(int16_t mode) {
  typANCINF& a = Anc();
  sprTen2->SetReDraw(false);
  FillResult f = FillTendonList(master_, a, mode);
  intMethod41Num = f.intMethod41Num;
  intMethod51Num = f.intMethod51Num;
  sprTen2->SetMaxRows(static_cast<int32_t>(f.rows.size()));
  const int32_t shadow = sprTen2->GetLook().shadowColor;
  for (size_t i = 0; i < f.rows.size(); ++i) {
    const int32_t r = static_cast<int32_t>(i + 1);
    const SelectedRow& row = f.rows[i];
    const typANCMASTER& m = master_.usrAncMaster[static_cast<size_t>(row.master)];
    sprTen2->SetRowHeight(r, 12.27);
    for (int c = 1; c <= 2; ++c) {
      sprTen2->SetCol(c);
      sprTen2->SetRow(r);
      sprTen2->SetCellType(sheet::CellTypeStaticText);
      sprTen2->SetText(c == 1 ? row.methodName : row.nameText);
      sprTen2->SetBackColor(shadow);
    }
    sprTen2->SetCol(3);
    sprTen2->SetRow(r);
    if (HasNoBondStress(m.usrTmst.MT_CODE, m.usrTmst.MT_MECODE)) {
      sprTen2->SetCellType(sheet::CellTypeStaticText);
      sprTen2->SetTypeHAlign(sheet::TypeHAlignRight);
      sprTen2->SetTypeVAlign(sheet::TypeVAlignCenter);
      sprTen2->SetText("－");
    } else {
      // In the unit system's format, as on loading: a gravitational τb
      // chosen now is typed in kgf/cm2 too.
      const UnitDisplay ud = UnitDisplayOf(Unit());
      sprTen2->SetCellType(sheet::CellTypeFloat);
      sprTen2->SetTypeHAlign(sheet::TypeHAlignRight);
      sprTen2->SetTypeVAlign(sheet::TypeVAlignCenter);
      sprTen2->SetTypeFloatDecimalPlaces(ud.decimals);
      sprTen2->SetTypeFloatMin(ud.min);
      sprTen2->SetTypeFloatMax(ud.max);
      float v = m.sngStrsAdh[row.sta][Unit()];
      filling_ = true;
      sprTen2->SetText(v != 0 ? vb::Format(v, ud.format) : std::string());
      filling_ = false;
    }
    SetTendonDetailCell(r);
  }
  sprTen2->SetReDraw(true);
}

void frmAnchor::SetTendonDetailCell(int32_t r) {
  const typANCINF& a = Anc();
  const typTENINF& t = a.usrTENDON[static_cast<size_t>(r - 1)];
  const TypDetailItemInf& d = a.usrTENDONDetail[static_cast<size_t>(r - 1)];
  sprTen2->SetCol(4);
  sprTen2->SetRow(r);
  sprTen2->SetCellType(sheet::CellTypeButton);
  sprTen2->SetTypeButtonText("...");
  // The tables of τb open for the methods that have one.
  const int16_t kind = BondTableKind(t, a.bytAssType);
  sprTen2->SetLock(kind < 0 || kind == 11);
  if (HasDetailButton(t)) {
    sprTen2->SetCol(6);
    sprTen2->SetCellType(sheet::CellTypeButton);
    sprTen2->SetTypeButtonText("詳細設定");
    sprTen2->SetCol(5);
    sprTen2->SetCellType(sheet::CellTypeStaticText);
    sprTen2->SetTypeHAlign(sheet::TypeHAlignCenter);
    bool set = IsDetailSet(1, t.intMeCode, d);
    sprTen2->SetText(set ? "済" : "未設定");
    sprTen2->SetBackColor(set ? kWhite : kNotSet);
  } else {
    for (int c : {5, 6}) {
      sprTen2->SetCol(c);
      sprTen2->SetRow(r);
      sprTen2->SetCellType(sheet::CellTypeStaticText);
      sprTen2->SetTypeHAlign(sheet::TypeHAlignCenter);
      sprTen2->SetTypeVAlign(sheet::TypeVAlignCenter);
      sprTen2->SetText("－");
      sprTen2->SetBackColor(kWhite);
    }
  }
}

void frmAnchor::SetTensileLabels() {
  std::array<std::array<std::array<float, 3>, 2>, 2> coef{};
  for (int s = 0; s < 2; ++s) coef[s] = basAncIni::g.usrSK5.usrKijun[s].sngKeisu;
  TensileTexts t = MakeTensileTexts(coef, Anc().intTendonNum, static_cast<int16_t>(intMethod41Num + intMethod51Num));
  for (int i = 0; i < 3; ++i) {
    lbl041[i + 1]->setText(Q(t.lbl041[i]));
    lbl042[i + 1]->setText(Q(t.lbl042[i]));
  }
  for (int i = 0; i < 4; ++i) {
    lbl043[i + 1]->setText(Q(t.lbl043[i]));
    lbl044[i + 1]->setText(Q(t.lbl044[i]));
  }
}

void frmAnchor::SetUnitDisplay(int16_t unit) {
  const typANCINF& a = Anc();
  UnitDisplay ud = UnitDisplayOf(unit);
  for (int i = 0; i < a.intTendonNum && i < sprTen2->MaxRows(); ++i) {
    sprTen2->SetCol(3);
    sprTen2->SetRow(i + 1);
    if (sprTen2->CellType() == sheet::CellTypeStaticText) continue;
    sprTen2->SetTypeFloatDecimalPlaces(ud.decimals);
    sprTen2->SetTypeFloatMin(ud.min);
    sprTen2->SetTypeFloatMax(ud.max);
    float v = a.usrTENDON[static_cast<size_t>(i)].sngStrsAdh[unit == 0 ? 0 : 1];
    filling_ = true;
    sprTen2->SetText(v != 0 ? vb::Format(v, ud.format) : std::string());
    filling_ = false;
  }
  lbl052[0]->setText(Q("(" + ud.unit + ")"));
  lbl052[1]->setText(Q("(" + ud.unit + ")"));
  LabelPr[1]->setText(Q("(" + ud.force + "/m)"));
  LabelPrMinus[1]->setText(Q("(" + ud.force + "/m)"));
  filling_ = true;
  const int u = unit == 0 ? 0 : 1;
  if (a.bytAssType == 0) {
    float v = a.usrCond[u].sngResFri;
    imTxt051->SetText(v == 0 ? QString() : Q(FormatDecimalAlign(v, ud.format, 2, 2)));
  } else if (a.bytAssType == 1) {
    float v = a.usrCond[u].sngStrsFri;
    imTxt052->SetText(v == 0 ? QString() : Q(FormatDecimalAlign(v, ud.format, 2, 2)));
  }
  filling_ = false;
}

void frmAnchor::sprTen2_Change(int col, int row) {
  if (filling_ || col != 3 || row < 1 || static_cast<size_t>(row) > rowMap_.size()) return;
  const std::string t = sprTen2->GetText(col, row);
  float v = vb::IsNumeric(t) ? vb::CSng(t) : 0;
  const TendonRowMapEntry e = rowMap_[static_cast<size_t>(row - 1)];
  master_.usrAncMaster[static_cast<size_t>(e.master)].sngStrsAdh[e.sta][Unit()] = v;
  Anc().usrTENDON[static_cast<size_t>(row - 1)].sngStrsAdh[Unit()] = v;
}

void frmAnchor::sprTen2_ButtonClicked(int col, int row) {
  if (row < 1 || row > Anc().intTendonNum) return;
  morlak::g.pintDlgMode = 1;
  typANCINF& a = Anc();
  typTENINF& t = a.usrTENDON[static_cast<size_t>(row - 1)];
  TypDetailItemInf& d = a.usrTENDONDetail[static_cast<size_t>(row - 1)];
  auto toMaster = [&] {
    if (static_cast<size_t>(row) > rowMap_.size()) return;
    const TendonRowMapEntry e = rowMap_[static_cast<size_t>(row - 1)];
    master_.usrAncMaster[static_cast<size_t>(e.master)].usrDetail[e.sta] = d;
  };
  auto status = [&] {
    bool set = IsDetailSet(1, t.intMeCode, d);
    sprTen2->SetCol(5);
    sprTen2->SetRow(row);
    sprTen2->SetText(set ? "済" : "未設定");
    sprTen2->SetBackColor(set ? kWhite : kNotSet);
  };
  if (col == 6) {
    if (!HasDetailButton(t)) return;
    if (t.intCode == 2) {
      uint8_t v = a.bytBindType;
      if (DlgSetSEEE::ShowForm(v, this)) a.bytBindType = v;
      return;
    }
    switch (t.intMeCode) {
      case 7:
      case 20: {
        float s = d.sngSigmaca;
        if (DlgSetSSLCE::ShowForm(s, t.intMeCode == 20 ? 0 : 1, this)) {
          d.sngSigmaca = s;
          status();
          toMaster();
        }
        break;
      }
      case 11: {
        uint8_t v = a.bytNType;
        if (DlgSetOPC::ShowForm(v, this)) a.bytNType = v;
        break;
      }
      case 15:
      case 16: {
        SslPmValues v;
        v.IntGenbaHikinuki = d.IntGenbaHikinuki;
        v.IntKyokugen = d.IntKyokugen;
        v.intDoshitu = d.intDoshitu;
        v.sngTt = d.sngMaxKajyuu;
        v.sngmk = d.sngHeisokuAnzenritu;
        v.sngqu = d.sngqu;
        v.sngPoason = d.sngPoason;
        v.sngFai = d.sngFai;
        v.sngC = d.sngC;
        v.sngfs = d.sngHakaiAnzenritu;
        if (DlgSetSSLPM::ShowForm(t.intMeCode == 16 ? 1 : 0, v, this)) {
          d.IntGenbaHikinuki = v.IntGenbaHikinuki;
          d.IntKyokugen = v.IntKyokugen;
          d.intDoshitu = v.intDoshitu;
          d.sngMaxKajyuu = v.sngTt;
          d.sngHeisokuAnzenritu = v.sngmk;
          d.sngqu = v.sngqu;
          d.sngPoason = v.sngPoason;
          d.sngFai = v.sngFai;
          d.sngC = v.sngC;
          d.sngHakaiAnzenritu = v.sngfs;
          d.sngk0 = K0FromPoisson(v.sngPoason);
          status();
          toMaster();
        }
        break;
      }
      case 17: {
        const int u = Unit();
        float tau = a.bytAssType == 0 ? a.usrCond[u].sngResFri : a.usrCond[u].sngStrsFri;
        float r = d.RSI_TauR, ta = d.RSI_TauTa;
        if (DlgSetRSI::ShowForm(tau, r, ta, this)) {
          d.RSI_TauR = r;
          d.RSI_TauTa = ta;
          status();
          toMaster();
        }
        break;
      }
      case 19: {
        uint8_t kt = d.KUSABI_k_type;
        float k = d.KUSABI_k;
        if (DlgSetKUSABI::ShowForm(kt, k, this)) {
          d.KUSABI_k_type = kt;
          d.KUSABI_k = k;
          status();
          toMaster();
        }
        break;
      }
      default:
        break;
    }
    return;
  }
  if (col == 4) {
    const int16_t kind = BondTableKind(t, a.bytAssType);
    if (kind < 0 || kind == 11) return;
    const int16_t u = Unit();
    sprTen2->SetActiveCell(3, row);
    float v = 0;
    if (!ancwindows::AssignBondStress(kind, tablecore::VarToSgl(sprTen2->GetText(3, row)), u, &v, this)) return;
    if (static_cast<size_t>(row) <= rowMap_.size()) {
      const TendonRowMapEntry e = rowMap_[static_cast<size_t>(row - 1)];
      master_.usrAncMaster[static_cast<size_t>(e.master)].sngStrsAdh[static_cast<size_t>(e.sta)][static_cast<size_t>(u)] = v;
    }
    t.sngStrsAdh[static_cast<size_t>(u)] = v;
    if (v != 0) sprTen2->SetFloat(3, row, v);
    else sprTen2->SetText(3, row, "");
  }
}

void frmAnchor::cmdEx_Click(int index) {
  std::string text;
  if (!ancwindows::AssignReferenceValue(index, Anc(), Unit(), &text, this)) return;
  forms::TextBox* boxes[] = {imTxt051, imTxt052, imTxt053};
  boxes[index]->SetText(Q(text));
}

// ---------------------------------------------------------------- selection

void frmAnchor::OptSelectAncType_Click(int index) {
  int16_t& st = morlak::g.SelectType;
  if (index != st && !mIsLoading && sprTen2->MaxRows() > 0) {
    int ans = forms::MsgBox(QStringLiteral("現在選択中のアンカーが全て削除されます。よろしいですか？"),
                            forms::vbYesNo | forms::vbInformation, {}, this);
    if (ans == forms::vbNo) {
      OptSelectAncType[st]->setFocus();
      Select(OptSelectAncType[st]);
      return;
    }
    ClearAnchorSelection();
  }
  Select(OptSelectAncType[index]);
  st = static_cast<int16_t>(index);
  ApplySelectType(st);
}

void frmAnchor::ApplySelectType(int16_t type) {
  if (type == 0 || type == 1) morlak::g.SelectAncNumType = 1;
  else if (type == 2) morlak::g.SelectAncNumType = 0;
  LoadSelectList(type);
}

void frmAnchor::LoadSelectList(int16_t type) {
  mSelectAncList->Clear();
  if (type != 1 && type != 2) return;  // the search fills its own list
  if (!mCnKensaku.IsOpen()) return;
  try {
    KouhouListRS rs;
    rs.ExecuteSQLKouhouList(mCnKensaku, type == 2 ? 1 : 0);
    for (; !rs.CheckDataEOF(); rs.MoveNext()) {
      const KouhouListItem it = rs.GetKouhouListItem();
      auto anc = std::make_shared<CSelectAnc>();
      anc->AncNo = it.KouhouID;
      anc->AncName = it.KouhouName;
      anc->IsEikyuu = it.JyoukenID == 1;
      anc->PCTypeList = basSelectAnc::GetPCTypeList(mCnKensaku, it.KouhouID);
      mSelectAncList->Add(anc);
    }
  } catch (const std::exception& e) {
    mSelectAncList->Clear();
    forms::MsgBox(QStringLiteral("工法検索データベースからアンカー工法を読み込めませんでした。\r") +
                      QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
  }
}

void frmAnchor::CmdAncSelect_Click() {
  if (!mCnKensaku.IsOpen()) {
    forms::MsgBox(QStringLiteral("工法検索データベースが開かれていないため、アンカー工法を選択できません。"),
                  forms::vbExclamation, {}, this);
    return;
  }
  int16_t numType = morlak::g.SelectAncNumType;
  std::vector<basSelectAnc::SelectKikaku> chosen;
  for (const TendonRowMapEntry& e : rowMap_) chosen.push_back({e.master, e.sta});
  try {
    basSelectAnc::CheckSelectedTypes(*mSelectAncList, mIdConvertor, chosen);
    std::shared_ptr<CSelectAncList> copy = mSelectAncList->GetClone();
    if (OptSelectAncType[0]->isChecked()) {
      CDataCheck conditions;
      conditions.Copy(mDataCheck);
      if (!frmSelectAnchorList::ShowForm(mCnKensaku, copy, numType, conditions, mIdConvertor, chosen, this)) return;
      mDataCheck.Copy(conditions);
    } else {
      if (!frmAllAnchorList::ShowForm(copy, numType, this)) return;
    }
    morlak::g.SelectAncNumType = numType;
    mSelectAncList = copy;
  } catch (const std::exception& e) {
    forms::MsgBox(QStringLiteral("アンカー工法の選択を開けませんでした。\r") + QString::fromStdString(e.what()),
                  forms::vbExclamation, {}, this);
    return;
  }
  ApplyAnchorSelection(*mSelectAncList);
}

void frmAnchor::ApplyAnchorSelection(const CSelectAncList& list) {
  for (auto& m : master_.usrAncMaster) m.intSelect.fill(0);
  const std::vector<int16_t> ids = BuildIdTable();
  for (int16_t f = 1; f <= list.Count(); ++f) {
    const CSelectAnc& anc = *list.Item(f);
    for (int16_t k = 1; k <= anc.PCTypeList->Count(); ++k) {
      TendonRowMapEntry e = SearchIdToMaster(master_, ids, anc.AncNo, k);
      if (e.master < 0 || e.master >= master_.intAncMasterNum || e.sta < 0 || e.sta > 6) continue;
      // A standard listed under two search methods (SEEE-21.8) is chosen
      // when either has it ticked, whichever comes later in the list.
      if (anc.PCTypeList->Item(k)->IsCheck) master_.usrAncMaster[static_cast<size_t>(e.master)].intSelect[e.sta] = 1;
    }
  }
  FillTendonSpread(1);
  SetTensileLabels();
  rowMap_ = RebuildTendonRowMap(master_, Anc());
}

void frmAnchor::ClearAnchorSelection() {
  if (mIsLoading) return;
  mSelectAncList->InitData();
  mDataCheck.InitData();
  ApplyAnchorSelection(*mSelectAncList);
  rowMap_.clear();
  Anc().intTendonNum = 0;
  basAnchor::ClearTendonInfo(Anc().usrTENDON, 0);
}

// ---------------------------------------------------------------- display rules

void frmAnchor::ApplyExtType(uint8_t ext) {
  typANCINF& a = Anc();
  if (ext == 1) {
    fra013->setVisible(true);
    filling_ = true;
    for (int i = 0; i < 3; ++i) imTxt025[i]->SetText(Q(FieldText(S(imTxt025[i]->objectName()), a, Unit())));
    imTSakukou->SetText(Q(FieldText("imTSakukou", a, Unit())));
    filling_ = false;
    Select(OptSakukou[a.intHSakukouType == 1 ? 1 : 0]);
    CommonControl::SetEnabledColor(a.intHSakukouType == 1, imTSakukou);
    chksuiheikouryo->setChecked(a.IsSuiheiKaku != 0);
    filling_ = true;
    imTSuiheikakudo->SetText(Q(FieldText("imTSuiheikakudo", a, Unit())));
    filling_ = false;
    ApplySuiheiKaku(a.IsSuiheiKaku != 0);
    SSTabAnchor->SetTabVisible(0, true);
    SSTabAnchor->SetTabVisible(2, false);
    SSTabAnchor->SetTab(0);
  } else {
    fra013->setVisible(false);
    SSTabAnchor->SetTabVisible(2, true);
    SSTabAnchor->SetTab(1);
    SSTabAnchor->SetTabVisible(0, false);
  }
}

void frmAnchor::ApplyAssType(int k) {
  if (k != 0 && k != 1) return;
  const typANCINF& a = Anc();
  const int u = Unit();
  const bool jgs = k == 0;
  fra041[0]->setVisible(jgs);
  fra041[1]->setVisible(!jgs);
  if (jgs) Select(opt041[std::min<int>(a.bytTensType, 2)]);
  for (QWidget* w : {static_cast<QWidget*>(lbl051[0]), static_cast<QWidget*>(lbl052[0]),
                     static_cast<QWidget*>(imTxt051), static_cast<QWidget*>(cmdEx[0]),
                     static_cast<QWidget*>(lbl051[2]), static_cast<QWidget*>(lbl052[2]),
                     static_cast<QWidget*>(imTxt053), static_cast<QWidget*>(cmdEx[2])})
    w->setVisible(jgs);
  for (QWidget* w : {static_cast<QWidget*>(lbl051[1]), static_cast<QWidget*>(lbl052[1]),
                     static_cast<QWidget*>(imTxt052), static_cast<QWidget*>(cmdEx[1])})
    w->setVisible(!jgs);
  auto show = [](float v, const char* f) { return v == 0 ? QString() : Q(FormatDecimalAlign(v, f, 2, 2)); };
  filling_ = true;
  imTxt051->SetText(jgs ? show(a.usrCond[u].sngResFri, "0.00") : QString());
  imTxt052->SetText(jgs ? QString() : show(a.usrCond[u].sngStrsFri, "0.00"));
  imTxt053->SetText(jgs ? show(a.usrCond[0].sngDSafetyFac, "0.0") : QString());
  imTxt054->SetText(show(a.usrCond[k].sngRndUnit, "0.0"));
  filling_ = false;
}

void frmAnchor::UpdatePFsState() {
  const typANCINF& a = Anc();
  bool e = ancrules::isEnabledPFs(a);
  lbl031->setEnabled(e);
  CommonControl::SetEnabledColor(e, imTxt031);
  if (a.sngPSafetyFac > 0) {
    filling_ = true;
    imTxt031->SetText(Q(FormatDecimalAlign(a.sngPSafetyFac, "0.00", 1, 2)));
    filling_ = false;
  }
}

void frmAnchor::UpdateFoState() {
  bool e = ancrules::isEnabledFo(Anc());
  LabelFo->setEnabled(e);
  CommonControl::SetEnabledColor(e, imTextFo);
}

void frmAnchor::ApplyPrCalcType(int k) {
  const bool plus = k == 0;
  CommonControl::SetEnabledColor(plus, imTextPr);
  LabelPr[0]->setEnabled(plus);
  LabelPr[1]->setEnabled(plus);
  CommonControl::SetEnabledColor(!plus, imTextPrMinus);
  LabelPrMinus[0]->setEnabled(!plus);
  LabelPrMinus[1]->setEnabled(!plus);
}

void frmAnchor::EnableUpperFormula(bool on) {
  lblPFsPlus[0]->setEnabled(on);
  lblPFsPlus[1]->setEnabled(on);
  LinePFsPlus->setEnabled(on);
  LinePFsPlus->setStyleSheet(on ? QStringLiteral("color: black;") : QStringLiteral("color: gray;"));
}

void frmAnchor::ApplyClampEffect(int v) {
  if (v != 1) {
    opt032[0]->setEnabled(false);
    opt032[1]->setEnabled(false);
    CommonControl::SetEnabledColor(false, imTxt032[0]);
    CommonControl::SetEnabledColor(false, imTxt032[1]);
    return;
  }
  opt032[0]->setEnabled(true);
  opt032[1]->setEnabled(true);
  for (int i = 0; i < 2; ++i) CommonControl::SetEnabledColor(opt032[i]->isChecked(), imTxt032[i]);
  ApplyAngType(Anc().bytAngType == 1 ? 1 : 0);
}

void frmAnchor::ApplyAngType(int k) {
  Select(opt032[k]);
  imTxt032[0]->setEnabled(k == 0);
  imTxt032[1]->setEnabled(k == 1);
}

void frmAnchor::ApplySuiheiKaku(bool on) {
  CommonControl::SetEnabledColor(on, imTSuiheikakudo);
  for (QLabel* l : LblSuiheikakudo) l->setEnabled(on);
}

// ---------------------------------------------------------------- handlers

void frmAnchor::SSTabAnchor_Click(int previous) {
  if (SSTabAnchor->Tab() == previous) return;
  for (QWidget* w : std::initializer_list<QWidget*>{fra010, fra012, fra013, fra030, fra031, fra032, fra033, fra041[0], fra041[1], fra050})
    w->setEnabled(false);
  switch (SSTabAnchor->Tab()) {
    case 0: fra013->setEnabled(true); break;
    case 1: for (QWidget* w : std::initializer_list<QWidget*>{fra010, fra012, fra041[0], fra041[1]}) w->setEnabled(true); break;
    case 2: for (QWidget* w : std::initializer_list<QWidget*>{fra030, fra031, fra032, fra033}) w->setEnabled(true); break;
    case 3: fra050->setEnabled(true); break;
    default: break;
  }
  // Disabling a frame greyed its boxes; the rules give them their state again.
  if (SSTabAnchor->Tab() == 2) {
    ApplyClampEffect(Anc().bytEffClamp);
  }
}

void frmAnchor::opt012_Click(int i) {
  ApplyAssType(i);
  Anc().bytAssType = static_cast<uint8_t>(i);
}

void frmAnchor::OptAnteiType_Click(int i) {
  Anc().intAnteiCalctype = static_cast<int16_t>(i);
  auto t = FormulaTexts(static_cast<int16_t>(i));
  lblPFsPlus[0]->setText(Q(t[0]));
  lblPFsPlus[1]->setText(Q(t[1]));
  lblPFsMinus[0]->setText(Q(t[2]));
  lblPFsMinus[1]->setText(Q(t[3]));
  UpdatePFsState();
  UpdateFoState();
}

void frmAnchor::OptPr_Click(int i) {
  Anc().intPrCalcType = static_cast<int16_t>(i);
  ApplyPrCalcType(i);
  UpdatePFsState();
  UpdateFoState();
  FrameCalTypeMinus->setVisible(i != 0);
  // Covered, the formula options take neither the mouse nor the keyboard.
  for (QRadioButton* o : opt031) o->setEnabled(i == 0);
  EnableUpperFormula(i == 0);
}

void frmAnchor::opt031_Click(int i) {
  Anc().bytCalType = static_cast<uint8_t>(i);
  UpdatePFsState();
  UpdateFoState();
}

void frmAnchor::chkEff_Click(int i) {
  const int v = chkEff[i]->isChecked() ? 1 : 0;
  if (i == 0) {
    Anc().bytEffPul = static_cast<uint8_t>(v);
    if (v == 0) chkEff[1]->setChecked(true);
  } else {
    ApplyClampEffect(v);
    Anc().bytEffClamp = static_cast<uint8_t>(v);
    if (v == 0) chkEff[0]->setChecked(true);
  }
  UpdatePFsState();
  UpdateFoState();
}

void frmAnchor::opt032_Click(int i) {
  ApplyAngType(i);
  Anc().bytAngType = static_cast<uint8_t>(i);
  for (int k = 0; k < 2; ++k) CommonControl::SetEnabledColor(opt032[k]->isChecked(), imTxt032[k]);
}

void frmAnchor::OptSakukou_Click(int i) {
  Anc().intHSakukouType = static_cast<int16_t>(i);
  CommonControl::SetEnabledColor(i == 1, imTSakukou);
  CommonControl::SetEnabledColor(i == 1, CmdFai);
  LblSakukou->setEnabled(i == 1);
}

void frmAnchor::optDodome_Click(int i) {
  typANCINF& a = Anc();
  a.usrHor[0].bytHorUnit = static_cast<uint8_t>(i);
  bool row = true;
  const std::string force = UnitDisplayOf(Unit()).force;
  if (i == 0) {
    lblDodome[0]->setText(Q("(" + force + "/m)"));
    LblComment->hide();
  } else {
    lblDodome[0]->setText(Q("(" + force + "/本)"));
    row = morlak::g.IsIjikanri && morlak::g.DodomeSuihei;
    LblComment->setVisible(row);
  }
  for (int k : {4, 5, 6}) lblDodome[k]->setEnabled(row);
  CommonControl::SetEnabledColor(row, imNumDodome[1]);
}

void frmAnchor::CmdFai_Click() {
  int32_t d = Anc().intHSakukou;
  if (frmHosokuSakukou::ShowForm(d, this) != -1) return;
  Anc().intHSakukou = static_cast<int16_t>(d);
  filling_ = true;
  imTSakukou->SetText(QString::number(d));
  filling_ = false;
}

bool frmAnchor::ConfirmBuildingStandard() {
  if (CheckSelectKentiku(Anc())) return true;
  forms::MsgBox(Q(BuildingStandardMessage()), forms::vbInformation, {}, this);
  return false;
}

void frmAnchor::CloseWithCode(uint8_t code) {
  morlak::g.frmAnchorClose_Flag = code;
  mIsOK = true;
  SetTendonHeadIndexes(Anc(), morlak::g.TeityakuMethod, morlak::g.LiftoffHead, morlak::g.FixHead);
  AnchorWindowState().dataCheck.Copy(mDataCheck);
  AnchorWindowState().hasDataCheck = true;
  accept();
}

void frmAnchor::Go(uint8_t code) {
  if (!ConfirmBuildingStandard()) return;
  if (ChkAncData(Anc()) != 0) return;
  CloseWithCode(code);
}

void frmAnchor::RunRetainingWallCalc() {
  if (ChkAncData(Anc()) != 0) return;
  morlak::g.frmAnchorClose_Flag = 3;
  mIsOK = true;
  SetTendonHeadIndexes(Anc(), morlak::g.TeityakuMethod, morlak::g.LiftoffHead, morlak::g.FixHead);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (RunnerSlot())
    RunnerSlot()(this);
  else
    ancwindows::RunResultDialog(this);
  QApplication::restoreOverrideCursor();
  const uint8_t c = morlak::g.Closed1;
  if (c == 0 || c == 1 || c == 3 || c == 4 || morlak::g.OppCalClose_Flag == 1) {
    AnchorWindowState().dataCheck.Copy(mDataCheck);
    AnchorWindowState().hasDataCheck = true;
    accept();
  }
}

bool frmAnchor::QueryClose() {
  // Closing by the frame leaves the close code and the result as they
  // stand: cancelled after loading, but a retaining-wall calculation that
  // came back to the window has already reported success (code 3).
  return true;
}

void frmAnchor::showEvent(QShowEvent* e) {
  forms::ModalDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  if (Anc().bytExtType != 1) return;
  const uint8_t c = morlak::g.Closed1;
  if (c == 1 || c == 3) {
    QTimer::singleShot(0, this, [this] {
      morlak::g.Closed1 = 2;
      RunRetainingWallCalc();
    });
  }
}
