/*
 * Runs the modal dialog in which the conditions of the automatic anchor layout are edited before a
 * calculation. ShowForm constructs it, Form_Load collects facts about the project in x_ and an
 * editable copy of the conditions in w_, and the controls are filled from those. While the dialog
 * is open, signal handlers write most edits into w_, and ReadControls gathers at the end what the
 * handlers do not store. The calculation button checks both together and then commits them to the
 * project, whereas cancelling drops w_. Filling a control can run its handler, so the load code
 * takes snapshots of w_ and puts them back afterwards.
 */
#include "MainEXE/layout/window/Auto_Cal.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include "MainEXE/layout/core/PatternCount.h"
#include "MainEXE/layout/window/Auto_CalParts.h"
#include "MainEXE/layout/window/DataConverter.h"
#include "MainEXE/layout/window/LayoutHelpDialogs.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/HanKeep.h"
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "anchor/input/frmHosokuSakukou.h"
#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "common/widgets/DlgHaitiLen.h"
#include "common/widgets/frmHosokuDlg.h"
#include "cost/output/CondChoice.h"
#include "platform/movie/Movie.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/SectionList.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/report/out/ReportOut.h"

using namespace autocal;

namespace {

// The red component sits in the low byte: 0xE0 = 224, 0xFE = 254, 0xF7 = 247. It marks the two
// name columns of the thickness grid while that grid is enabled.
constexpr int32_t kThicknessKeyColour = 0xF7FEE0;  // RGB(224, 254, 247)

// Qt makes radio buttons with the same parent exclusive as one set. Explicit groups are needed
// where one frame holds two independent choices, as the allowance frame does with its value and
// its direction. Null entries are skipped, and the group is owned by the given object.
void Exclusive(QObject* owner, std::initializer_list<QRadioButton*> buttons) {
  auto* g = new QButtonGroup(owner);
  for (QRadioButton* b : buttons)
    if (b) g->addButton(b);
}

int Px(int twips) { return forms::TwipsToPixels(twips); }

}  // namespace

// Construction creates and connects the widgets without touching project data; Form_Load must run
// before the dialog is shown to give them their values.
Auto_Cal::Auto_Cal(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("Auto_Cal");
  setWindowTitle(Q("配置条件"));
  Build();
}

Auto_Cal::~Auto_Cal() = default;

// Returns 0 unless CmdCalc_Click got as far as setting CalcStart_ to -1, so closing or cancelling
// reads as no calculation. A negative top is raised to 0 in the caller's own variable, which keeps
// the title bar from starting above the screen origin.
int16_t Auto_Cal::ShowForm(int32_t& left, int32_t& top, QWidget* owner) {
  Auto_Cal d(owner);
  d.CalcStart_ = 0;
  d.Form_Load();
  if (top < 0) top = 0;
  d.SetFixedDialogStyle();
  forms::MoveTwips(&d, left, top);
  d.ShowModal();
  return d.CalcStart_;
}

// ------------------------------------------------------------ build

void Auto_Cal::Build() {
  auto* v = new QVBoxLayout(this);
  SSTab1 = new forms::TabControl(this, "SSTab1");
  const char* caps[9] = {"アンカー配置", "反力体の検討規格", "反力体形状", "反力体形状", "反力体形状",
                         "反力体形状",   "反力体形状",       "アンカー長の調整", "その他の設定"};
  // The position in this array is the tab number used everywhere else: caption, FrameWork entry
  // and the layout::kTab constants have to agree with it. Five pages carry the same caption
  // because Form_Load shows just the one that fits the reaction body type.
  QWidget* pages[9] = {BuildHaichiTab(), BuildKikakuTab(),    BuildFrameTab(), BuildHeibanTab(), BuildJyujiTab(),
                       BuildRenzokuTab(), BuildNijiTab(), BuildThicknessTab(), BuildOtherTab()};
  for (int i = 0; i < 9; ++i) {
    FrameWork[i] = pages[i];
    pages[i]->setObjectName(Indexed("FrameWork", i));
    SSTab1->AddTab(Q(caps[i]), pages[i]);
  }
  v->addWidget(SSTab1, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  CmdCalc = new forms::CommandButton(Q("計算開始"), this, "CmdCalc");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  CmdCalc->setFixedWidth(110);
  CmdCancel->setFixedWidth(110);
  row->addWidget(CmdCalc);
  row->addWidget(CmdCancel);
  v->addLayout(row);
  connect(CmdCalc, &QPushButton::clicked, this, [this] { CmdCalc_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  // Tab changes made by Form_Load are ignored here, because it calls ShowFrameWork itself once
  // everything is filled. Later changes enable the page that came to the front.
  connect(SSTab1, &forms::TabControl::Click, this, [this](int) {
    if (!IsFormLoading) ShowFrameWork(SSTab1->Tab());
  });
  // Connecting waits until all nine pages exist, since the handlers cross page borders:
  // ConnectHaichi also connects the bar-length radio buttons and the stirrup help button, which
  // BuildKikakuTab creates.
  ConnectHaichi();
  ConnectShapes();
  ConnectOther();
  // 9645 x 8595 twips, or what the Japanese texts need.
  setMinimumSize(Px(9645), Px(8595));
}

QWidget* Auto_Cal::BuildHaichiTab() {
  auto* page = new QWidget;
  auto* g = new QGridLayout(page);
  // Grid row of the page. It is advanced with r++ in the call that places the last item of a row,
  // so a new item has to go in before that call.
  int r = 0;
  LblPr = Label(page, "必要抑止力", "LblPr");
  imNPr = Box(page, "imNPr", "###0.0", 0.1, 9999.9);
  LetZeroIn(imNPr);
  PmFlatBtnPr = new forms::FlatButton(page, "PmFlatBtnPr");
  g->addWidget(LblPr, r, 0, 1, 2);
  g->addWidget(imNPr, r, 2);
  LblPrUnit = Label(page, "(kN/m)");
  g->addWidget(LblPrUnit, r, 3);
  g->addWidget(PmFlatBtnPr, r++, 4);

  auto* basic = Group(page, "基本配置条件", "FrameKihon");
  auto* bg = new QGridLayout(basic);
  // One entry per range, with its boxes in the order from, to, step. The same index 0, 1, 2 is
  // used in RangeA, RangeM and RangeAlpha, and ShowPatternCount passes them on in that order.
  struct RangeRow {
    const char* caption;
    const char* sym;
    const char* unit;
    std::array<forms::NumberBox*, 3>* boxes;
    const char* name;
  } rows[3] = {{"水平間隔", "a", "(m)", &imNumber1, "imNumber1"},
               {"施工段数", "m", "(段)", &imNumber2, "imNumber2"},
               {"アンカー傾角", "α", "(°)", &imNumber3, "imNumber3"}};
  for (int k = 0; k < 3; ++k) {
    bg->addWidget(Label(basic, rows[k].caption), k, 0);
    bg->addWidget(Label(basic, rows[k].sym), k, 1);
    for (int i = 0; i < 3; ++i) {
      forms::NumberBox* b = nullptr;
      // The formats are more than looks: the LostFocus handlers recognise a zero by its text,
      // "0.00" for spacings and "0" for row counts. Changing a format here means changing the
      // matching comparison in ConnectHaichi. Inclinations take one decimal for from and to, but a
      // whole number of degrees for the step.
      if (k == 0) b = Box(basic, Indexed(rows[k].name, i), "0.00", 0, 9.99);
      else if (k == 1) b = Box(basic, Indexed(rows[k].name, i), "#0", 0, 99);
      else b = Box(basic, Indexed(rows[k].name, i), i < 2 ? "#0.0" : "#0", 0, 90);
      (*rows[k].boxes)[static_cast<size_t>(i)] = b;
    }
    bg->addWidget((*rows[k].boxes)[0], k, 2);
    bg->addWidget(Label(basic, "～"), k, 3);
    bg->addWidget((*rows[k].boxes)[1], k, 4);
    bg->addWidget(Label(basic, "ピッチ"), k, 5);
    bg->addWidget((*rows[k].boxes)[2], k, 6);
    bg->addWidget(Label(basic, rows[k].unit), k, 7);
  }
  auto* pat = Group(basic, "パターン数", "FramePattern");
  auto* pl = new QHBoxLayout(pat);
  LblPttern = Label(pat, "", "LblPttern");
  LblPttern->setMinimumWidth(60);
  LblPttern->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pl->addWidget(LblPttern);
  pl->addWidget(Label(pat, "件"));
  bg->addWidget(pat, 0, 8, 3, 1);
  g->addWidget(basic, r++, 0, 1, 5);

  chksuiheikouryo = Check(page, "chksuiheikouryo", "アンカー水平角を指定");
  LblSuiheikakudo[0] = Label(page, "アンカー水平角", "LblSuiheikakudo(0)");
  LblSuiheikakudo[1] = Label(page, "αH ＝", "LblSuiheikakudo(1)");
  LblSuiheikakudo[2] = Label(page, "(°)", "LblSuiheikakudo(2)");
  imNSuiheiKakudo = Box(page, "imNSuiheiKakudo", "#0.0", -89.9, 89.9);
  PmFlatBtnSuiheikaku = new forms::FlatButton(page, "PmFlatBtnSuiheikaku");
  auto* sh = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{chksuiheikouryo, LblSuiheikakudo[0], LblSuiheikakudo[1],
                                                    imNSuiheiKakudo, LblSuiheikakudo[2], PmFlatBtnSuiheikaku})
    sh->addWidget(w);
  sh->addStretch(1);
  g->addLayout(sh, r++, 0, 1, 5);

  CmbThetaType = new QComboBox(page);
  CmbThetaType->setObjectName("CmbThetaType");
  // The item order defines ThetaType: 0 is the fixed angle, the one choice for which
  // SetThetaEnabled opens the angle box, and 1 and 2 are the two averages.
  CmbThetaType->addItems({Q("角度指定"), Q("作図平均"), Q("単純平均")});
  LblKakudo[0] = Label(page, "固定値", "LblKakudo(0)");
  LblKakudo[1] = Label(page, "(°)", "LblKakudo(1)");
  imnTheta = Box(page, "imnTheta", "#0.00", -90, 90);
  PmFlatBtnTheta = new forms::FlatButton(page, "PmFlatBtnTheta");
  auto* th = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label(page, "すべり面勾配"), Label(page, "θ"), CmbThetaType,
                                                    LblKakudo[0], imnTheta, LblKakudo[1], PmFlatBtnTheta})
    th->addWidget(w);
  th->addStretch(1);
  g->addLayout(th, r++, 0, 1, 5);

  auto* tate = Group(page, "縦方向配置条件", "FrameTate");
  auto* tg = new QGridLayout(tate);
  OptTateType[0] = Radio(tate, "OptTateType(0)", "水平間隔に連動");
  OptTateType[1] = Radio(tate, "OptTateType(1)", "縦間隔固定");
  LblTateHaiti[0] = Label(tate, "縦間隔　＝", "LblTateHaiti(0)");
  LblTateHaiti[1] = Label(tate, "× 水平間隔 (m)", "LblTateHaiti(1)");
  LblTateHaiti[2] = Label(tate, "固定長　＝", "LblTateHaiti(2)");
  LblTateHaiti[3] = Label(tate, "(m)", "LblTateHaiti(3)");
  imNumber4 = Box(tate, "imNumber4", "0.00", 0, 99.99);
  imNumber5 = Box(tate, "imNumber5", "0.00", 0, 9.99);
  tg->addWidget(OptTateType[0], 0, 0);
  tg->addWidget(LblTateHaiti[0], 0, 1);
  tg->addWidget(imNumber4, 0, 2);
  tg->addWidget(LblTateHaiti[1], 0, 3);
  tg->addWidget(OptTateType[1], 1, 0);
  tg->addWidget(LblTateHaiti[2], 1, 1);
  tg->addWidget(imNumber5, 1, 2);
  tg->addWidget(LblTateHaiti[3], 1, 3);
  Exclusive(this, {OptTateType[0], OptTateType[1]});

  auto* sak = Group(page, "削孔径", "FrameSakukou");
  auto* sg = new QGridLayout(sak);
  OptSakukou[0] = Radio(sak, "OptSakukou(0)", "各アンカー鋼材の登録値");
  OptSakukou[1] = Radio(sak, "OptSakukou(1)", "固定値");
  imNSakukou = Box(sak, "imNSakukou", "##0", 1, 999);
  LblSakukou = Label(sak, "(mm)", "LblSakukou");
  CmdFai = new forms::CommandButton(Q("参考値"), sak, "CmdFai");
  sg->addWidget(OptSakukou[0], 0, 0, 1, 4);
  sg->addWidget(OptSakukou[1], 1, 0);
  sg->addWidget(imNSakukou, 1, 1);
  sg->addWidget(LblSakukou, 1, 2);
  sg->addWidget(CmdFai, 1, 3);
  Exclusive(this, {OptSakukou[0], OptSakukou[1]});
  g->addWidget(tate, r, 0, 1, 3);
  g->addWidget(sak, r++, 3, 1, 2);

  auto* maru = Group(page, "自由長の丸め", "FrameMarume");
  auto* mh = new QHBoxLayout(maru);
  // These captions serve both the rounding and the allowance choice. Index 2 is the free value in
  // each, and the handlers enable the number box beside the buttons for that index alone.
  const char* choices[3] = {"0.5(m)", "1.0(m)", "任意"};
  for (int i = 0; i < 3; ++i) {
    OptJiyuutyouMarume[i] = Radio(maru, Indexed("OptJiyuutyouMarume", i), choices[i]);
    mh->addWidget(OptJiyuutyouMarume[i]);
  }
  imNJiyuuMarume = Box(maru, "imNJiyuuMarume", "#0.0", 0, 9.9);
  LblMarume1 = Label(maru, "(m)", "LblMarume1");
  mh->addWidget(imNJiyuuMarume);
  mh->addWidget(LblMarume1);
  Exclusive(this, {OptJiyuutyouMarume[0], OptJiyuutyouMarume[1], OptJiyuutyouMarume[2]});

  auto* yo = Group(page, "定着地盤の挿入余裕長", "FrameYotyou");
  auto* yg = new QGridLayout(yo);
  for (int i = 0; i < 3; ++i) {
    OptYotyouValue[i] = Radio(yo, Indexed("OptYotyouValue", i), choices[i]);
    yg->addWidget(OptYotyouValue[i], 0, i);
  }
  imNYoyuutyou = Box(yo, "imNYoyuutyou", "#0.0", 0, 9.9);
  LblMarume2 = Label(yo, "(m)", "LblMarume2");
  yg->addWidget(imNYoyuutyou, 0, 3);
  yg->addWidget(LblMarume2, 0, 4);
  OptYotyouType[0] = Radio(yo, "OptYotyouType(0)", "定着地盤線に直行方向");
  OptYotyouType[1] = Radio(yo, "OptYotyouType(1)", "アンカー打設方向");
  PmFlatBtnYotyou = new forms::FlatButton(yo, "PmFlatBtnYotyou");
  yg->addWidget(OptYotyouType[0], 1, 0, 1, 2);
  yg->addWidget(OptYotyouType[1], 1, 2, 1, 2);
  yg->addWidget(PmFlatBtnYotyou, 1, 4);
  // Two groups inside one frame: without them, choosing a direction would clear the chosen
  // allowance value.
  Exclusive(this, {OptYotyouValue[0], OptYotyouValue[1], OptYotyouValue[2]});
  Exclusive(this, {OptYotyouType[0], OptYotyouType[1]});
  g->addWidget(maru, r, 0, 1, 2);
  g->addWidget(yo, r++, 2, 1, 3);

  auto* td = Group(page, "設計アンカー力の制限", "FrameTdLimit");
  auto* tdl = new QHBoxLayout(td);
  ChkTdLimit = Check(td, "ChkTdLimit", "設計アンカー力を制限する");
  LblTdLimit[0] = Label(td, "Td ≦", "LblTdLimit(0)");
  imNTdLimt = Box(td, "imNTdLimt", "###0.0", 0.1, 9999.9);
  LetZeroIn(imNTdLimt);
  LblTdLimit[1] = Label(td, "(kN/本)", "LblTdLimit(1)");
  PmFTdLimit = new forms::FlatButton(td, "PmFTdLimit");
  for (QWidget* w : std::initializer_list<QWidget*>{ChkTdLimit, LblTdLimit[0], imNTdLimt, LblTdLimit[1], PmFTdLimit})
    tdl->addWidget(w);
  tdl->addStretch(1);
  g->addWidget(td, r++, 0, 1, 5);
  g->setRowStretch(r, 1);
  return page;
}

QWidget* Auto_Cal::BuildKikakuTab() {
  auto* page = new QWidget;
  // One line above the button: the caption inside the frame.
  FrameHaitiLen = Group(page, "", "FrameHaitiLen");
  // This page has no layout of its own. Its children are placed by coordinates, and Form_Load sets
  // most of them because the positions depend on whether the bar-length frame is shown.
  auto* h = new QHBoxLayout(FrameHaitiLen);
  h->setContentsMargins(6, 0, 6, 0);
  h->addWidget(Label(FrameHaitiLen, "鉄筋の配置長"));
  OptHaitiLen[0] = Radio(FrameHaitiLen, "OptHaitiLen(0)", "直接入力");
  OptHaitiLen[1] = Radio(FrameHaitiLen, "OptHaitiLen(1)", "芯かぶりから計算");
  PmFlatBtnStirrup = new forms::FlatButton(FrameHaitiLen, "PmFlatBtnStirrup");
  h->addWidget(OptHaitiLen[0]);
  h->addWidget(OptHaitiLen[1]);
  h->addWidget(PmFlatBtnStirrup);
  h->addStretch(1);
  Exclusive(this, {OptHaitiLen[0], OptHaitiLen[1]});
  FrameHaitiLen->setGeometry(Px(120), Px(0), Px(5200), Px(345));
  CmdDanmen = new forms::CommandButton(Q("標準断面"), page, "CmdDanmen");
  UCtrlDanmenTable = new forms::SectionListControl(page, "UCtrlDanmenTable");
  LblComment[0] = Label(page, "※スターラップを考慮する場合は、スターラップ欄にチェックを付けて、鉄筋径・本数・間隔を入力してください。",
                        "LblComment(0)");
  LblComment[1] = Label(page, "※スターラップの間隔は、最小間隔～最大間隔の範囲で検討します。", "LblComment(1)");
  return page;
}

QWidget* Auto_Cal::BuildThicknessTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  ChkOtherThickness = Check(page, "ChkOtherThickness", "プレート・台座厚さ等を考慮する");
  v->addWidget(ChkOtherThickness);
  SprdOtherThickness = new forms::Grid(page);
  SprdOtherThickness->setObjectName("SprdOtherThickness");
  SprdOtherThickness->SetMaxCols(3);
  // The grid starts with its header row 0 alone; FillThicknessGrid adds one row per tendon once
  // their number is known.
  SprdOtherThickness->SetMaxRows(0);
  SprdOtherThickness->SetText(1, 0, "工法名");
  SprdOtherThickness->SetText(2, 0, "規格名");
  SprdOtherThickness->SetText(3, 0, "加算厚さ(mm)");
  SprdOtherThickness->SetColWidth(1, 28);
  SprdOtherThickness->SetColWidth(2, 24);
  SprdOtherThickness->SetColWidth(3, 12);
  v->addWidget(SprdOtherThickness, 1);
  return page;
}

QWidget* Auto_Cal::BuildOtherTab() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* tori = Group(page, "取付角の制限", "FrameToritukekaku");
  auto* tg = new QGridLayout(tori);
  ChkToritukekaku = Check(tori, "ChkToritukekaku", "反力体とのアンカー取付角を制限する");
  LblTorituke[0] = Label(tori, "δ ＝ ±", "LblTorituke(0)");
  imNToritukekaku = Box(tori, "imNToritukekaku", "#0.0", 0, 90);
  LblTorituke[1] = Label(tori, "(°) より大きい場合は配置不可とする", "LblTorituke(1)");
  PmFlatBtnToritukekaku = new forms::FlatButton(tori, "PmFlatBtnToritukekaku");
  tg->addWidget(ChkToritukekaku, 0, 0, 1, 3);
  tg->addWidget(PmFlatBtnToritukekaku, 0, 3);
  tg->addWidget(LblTorituke[0], 1, 0);
  tg->addWidget(imNToritukekaku, 1, 1);
  tg->addWidget(LblTorituke[1], 1, 2, 1, 2);
  v->addWidget(tori);

  auto* mov = Group(page, "アンカー配置画像", "FrameAutoImage");
  auto* mg = new QGridLayout(mov);
  ChkAutoImage = Check(mov, "ChkAutoImage", "自動計算時のアンカー配置画像を保存する");
  LblAutoImage = Label(mov, "保存先", "LblAutoImage");
  imText2 = new forms::TextBox(mov, "imText2");
  Command5 = new forms::CommandButton(Q("参照"), mov, "Command5");
  mg->addWidget(ChkAutoImage, 0, 0, 1, 3);
  mg->addWidget(LblAutoImage, 1, 0);
  mg->addWidget(imText2, 1, 1);
  mg->addWidget(Command5, 1, 2);
  // What this build writes: a movie, or numbered pictures beside the file.
  LblAutoImageKind = Label(mov,
                           movie::AvailableKind() == movie::Kind::Avi
                               ? "※ 配置画像を動画ファイル（AVI形式）に保存します。"
                               : "※ 動画を作成できないため、保存先のフォルダに連番の画像（PNG形式）で保存します。",
                           "LblAutoImageKind");
  // The note depends on what movie::AvailableKind reports at run time, so the user learns
  // beforehand whether a single AVI file or a series of PNG pictures will be written.
  mg->addWidget(LblAutoImageKind, 2, 0, 1, 3);
  v->addWidget(mov);

  auto* hogo = Group(page, "のり面保護工 (概算工事費)", "FrameHogo");
  auto* hg = new QGridLayout(hogo);
  ChkNorimenHogo = Check(hogo, "ChkNorimenHogo", "のり面保護工考慮");
  const char* lbl[5] = {"名称", "単価", "（円/m2）", "施工量", "(m2/日)"};
  for (int i = 0; i < 5; ++i) LblHogo[i] = Label(hogo, lbl[i], Indexed("LblHogo", i));
  imTNorimenHogoName = new forms::TextBox(hogo, "imTNorimenHogoName");
  imTNorimenHogoName->SetMaxLength(40);
  imNNorimenHogoTanka = Box(hogo, "imNNorimenHogoTanka", "#,###,##0", 0, 9999999, "#,###,##0;;", 90);
  imTNorimenHogoDay = Box(hogo, "imTNorimenHogoDay", "##0.0", 0.1, 999.9, "##0.0;;");
  hg->addWidget(ChkNorimenHogo, 0, 0, 1, 4);
  hg->addWidget(LblHogo[0], 1, 0);
  hg->addWidget(imTNorimenHogoName, 1, 1, 1, 3);
  hg->addWidget(LblHogo[1], 2, 0);
  hg->addWidget(imNNorimenHogoTanka, 2, 1);
  hg->addWidget(LblHogo[2], 2, 2);
  hg->addWidget(LblHogo[3], 3, 0);
  hg->addWidget(imTNorimenHogoDay, 3, 1);
  hg->addWidget(LblHogo[4], 3, 2);

  FrameKobariGaisan = Group(page, "小梁工 (概算工事費)", "FrameKobariGaisan");
  auto* kg = new QVBoxLayout(FrameKobariGaisan);
  ChkKobari = Check(FrameKobariGaisan, "ChkKobari", "小梁を設ける");
  kg->addWidget(ChkKobari);
  FrameKobari = Group(FrameKobariGaisan, "小梁の断面形状", "FrameKobari");
  auto* fk = new QGridLayout(FrameKobari);
  LblKobari[0] = Label(FrameKobari, "梁間隔", "LblKobari(0)");
  imNumber21 = Box(FrameKobari, "imNumber21", "0.00", 0, 9.99);
  LblKobari[1] = Label(FrameKobari, "(m) 以上に設置", "LblKobari(1)");
  Option7[0] = Radio(FrameKobari, "Option7(0)", "主梁と同断面");
  Option7[1] = Radio(FrameKobari, "Option7(1)", "梁幅 ＝ 梁高 ＝");
  imNumber22 = Box(FrameKobari, "imNumber22", "###0", 0, 9999);
  LblKobari[2] = Label(FrameKobari, "(mm)", "LblKobari(2)");
  Exclusive(this, {Option7[0], Option7[1]});
  fk->addWidget(LblKobari[0], 0, 0);
  fk->addWidget(imNumber21, 0, 1);
  fk->addWidget(LblKobari[1], 0, 2);
  fk->addWidget(Option7[0], 1, 0, 1, 3);
  fk->addWidget(Option7[1], 2, 0);
  fk->addWidget(imNumber22, 2, 1);
  fk->addWidget(LblKobari[2], 2, 2);
  kg->addWidget(FrameKobari);

  auto* row = new QHBoxLayout;
  row->addWidget(hogo, 1);
  row->addWidget(FrameKobariGaisan, 1);
  v->addLayout(row);

  // The cost frames of proprietary anchors, stacked from the top.
  auto* stack = new QWidget(page);
  stack->setObjectName("FrameStack");
  // Room for two slots of 1740 twips. The frames inside are placed by hand, and Form_Load moves
  // the visible ones up so that a hidden first frame leaves no gap. The height stays fixed because
  // the stack has no layout to ask for one.
  stack->setFixedHeight(Px(1740) * 2);
  FrameRSI = Group(stack, "RSIグラウンドアンカー (概算工事費)", "FrameRSI");
  auto* rg = new QGridLayout(FrameRSI);
  CmbRSI = new QComboBox(FrameRSI);
  CmbRSI->setObjectName("CmbRSI");
  CmbRSI->addItems({Q("Ａタイプ（100cm)"), Q("Ｂタイプ（50cm）")});
  imNRSIRepeatPourNum = Box(FrameRSI, "imNRSIRepeatPourNum", "0", 1, 9);
  LetZeroIn(imNRSIRepeatPourNum);
  PmFlatBtnRSI = new forms::FlatButton(FrameRSI, "PmFlatBtnRSI");
  rg->addWidget(Label(FrameRSI, "注入孔タイプ"), 0, 0);
  rg->addWidget(CmbRSI, 0, 1);
  rg->addWidget(PmFlatBtnRSI, 0, 2);
  rg->addWidget(Label(FrameRSI, "注入回数"), 1, 0);
  rg->addWidget(imNRSIRepeatPourNum, 1, 1);
  FrameRSI->setGeometry(0, 0, Px(6000), Px(1620));
  FrameSSL = Group(stack, "SSL-P型永久アンカー (概算工事費)", "FrameSSL");
  auto* sg = new QHBoxLayout(FrameSSL);
  CmbSSLDoshitu = new QComboBox(FrameSSL);
  CmbSSLDoshitu->setObjectName("CmbSSLDoshitu");
  CmbSSLDoshitu->addItems({Q("粘性土"), Q("砂質土"), Q("軟岩")});
  sg->addWidget(Label(FrameSSL, "拘束部の土質"));
  sg->addWidget(CmbSSLDoshitu);
  sg->addStretch(1);
  FrameSSL->setGeometry(0, 0, Px(6000), Px(900));
  v->addWidget(stack);
  v->addStretch(1);
  return page;
}

// ------------------------------------------------------------ connections

void Auto_Cal::ConnectHaichi() {
  connect(imNPr, &forms::NumberBox::KeyDown, this, [this](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNPr, k.KeyCode); });
  // An empty box and a zero are the same thing here: the box is blanked and Pr becomes 0, the
  // value for which Form_Load shows an empty box again. The range, vertical spacing and drill
  // diameter handlers below follow the same pattern with their own zero text.
  connect(imNPr, &forms::NumberBox::LostFocus, this, [this] {
    if (imNPr->Text().isEmpty() || imNPr->Text() == "0.0") {
      imNPr->SetNull();
      w_.Pr = 0;
    } else {
      w_.Pr = static_cast<float>(V(imNPr));
    }
  });
  for (int i = 0; i < 3; ++i) {
    // Each range box reports on leaving it, not on every key, so the pattern count is recomputed
    // from finished numbers.
    connect(imNumber1[i], &forms::NumberBox::LostFocus, this, [this, i] {
      const QString t = imNumber1[i]->Text();
      if (t.isEmpty() || t == "0.00") {
        imNumber1[i]->SetNull();
        w_.RangeA[i] = 0;
      } else {
        w_.RangeA[i] = V(imNumber1[i]);
      }
      ShowPatternCount();
    });
    connect(imNumber2[i], &forms::NumberBox::LostFocus, this, [this, i] {
      const QString t = imNumber2[i]->Text();
      if (t.isEmpty() || t == "0") {
        imNumber2[i]->SetNull();
        w_.RangeM[i] = 0;
      } else {
        w_.RangeM[i] = V(imNumber2[i]);
      }
      ShowPatternCount();
    });
    // Unlike the other ranges, an angle of 0 is a real value, so "not entered" is kNotEnteredDbl
    // and not 0. The from and to boxes show a zero as "0.0", which does not match the "0" tested
    // here and is therefore kept. The step box shows "0" and is blanked. Any value left not
    // entered brings the pattern count to 0.
    connect(imNumber3[i], &forms::NumberBox::LostFocus, this, [this, i] {
      const QString t = imNumber3[i]->Text();
      if (t.isEmpty() || t == "0") {
        imNumber3[i]->SetNull();
        w_.RangeAlpha[i] = vb::kNotEnteredDbl;
      } else {
        w_.RangeAlpha[i] = V(imNumber3[i]);
      }
      ShowPatternCount();
    });
    connect(imNumber3[i], &forms::NumberBox::KeyDown, this,
            [this, i](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNumber3[i], k.KeyCode); });
  }
  connect(chksuiheikouryo, &QCheckBox::toggled, this, [this](bool on) {
    w_.IsSuiheikaku = vb::ToBool16(on);
    SetSuiheikakuEnabled(on);
  });
  // The horizontal angle runs from -89.9 to 89.9, so 0 is a valid entry and an empty text alone
  // counts as not entered.
  connect(imNSuiheiKakudo, &forms::NumberBox::Change, this, [this] {
    if (imNSuiheiKakudo->Text().isEmpty()) w_.Suiheikaku = vb::kNotEnteredDbl;
    else w_.Suiheikaku = V(imNSuiheiKakudo);
  });
  connect(imNSuiheiKakudo, &forms::NumberBox::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNSuiheiKakudo, k.KeyCode); });
  connect(CmbThetaType, &QComboBox::currentIndexChanged, this, [this](int i) {
    // The index is -1 when the combo box has no selection; the last valid type then stays in w_.
    if (i < 0) return;
    w_.ThetaType = static_cast<int16_t>(i);
    SetThetaEnabled(i);
  });
  connect(imnTheta, &forms::NumberBox::LostFocus, this, [this] {
    w_.ThetaKotei = imnTheta->Text().isEmpty() ? vb::kNotEnteredDbl : V(imnTheta);
  });
  for (int i = 0; i < 2; ++i) {
    // The toggled signal is sent both by the button being switched on and by the one being
    // switched off. Reacting to the first alone stops the outgoing button from overwriting the new
    // choice.
    connect(OptTateType[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) SetTateEnabled(i);
    });
    connect(OptSakukou[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) SetSakukouEnabled(i);
    });
    connect(OptYotyouType[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) w_.YoyuutyouHoukou = static_cast<int16_t>(i);
    });
    connect(OptHaitiLen[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      w_.HaitiLenType = static_cast<int16_t>(i);
      // The table has to know the mode before it is drawn again; in the reverse order it would
      // still show the previous one.
      UCtrlDanmenTable->SetHaitiLenMode(i);
      UCtrlDanmenTable->Redisplay();
    });
  }
  connect(imNumber4, &forms::NumberBox::LostFocus, this, [this] {
    if (imNumber4->Text().isEmpty() || imNumber4->Text() == "0.00") {
      imNumber4->SetNull();
      w_.TateKankakuRitu = 0;
    } else {
      w_.TateKankakuRitu = V(imNumber4);
    }
  });
  connect(imNumber5, &forms::NumberBox::LostFocus, this, [this] {
    const QString t = imNumber5->Text();
    if (t.isEmpty() || t == "0" || t == "0.00") {
      imNumber5->SetNull();
      w_.TateKankakuKotei = 0;
    } else {
      w_.TateKankakuKotei = V(imNumber5);
    }
  });
  connect(imNSakukou, &forms::NumberBox::Change, this, [this] {
    if (imNSakukou->Text().isEmpty() || imNSakukou->Text() == "0") {
      // Blanking the box changes its text and may run this handler again. The test for an already
      // empty text makes that second pass end without another SetNull.
      if (!imNSakukou->Text().isEmpty()) imNSakukou->SetNull();
      w_.SakukouKei = 0;
    } else {
      w_.SakukouKei = vb::CInt(V(imNSakukou));
    }
  });
  connect(imNSakukou, &forms::NumberBox::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNSakukou, k.KeyCode); });
  connect(CmdFai, &QPushButton::clicked, this, [this] {
    int32_t d = 0;
    // A nonzero result means that a reference diameter was chosen and d holds it. It goes into
    // both the box and w_, so w_ does not depend on the box reporting the change.
    if (frmHosokuSakukou::ShowForm(d, this) != 0) {
      imNSakukou->SetValue(d);
      w_.SakukouKei = static_cast<int16_t>(d);
    }
  });
  for (int i = 0; i < 3; ++i) {
    connect(OptJiyuutyouMarume[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      // The chosen button is kept by its number, and the free value is held separately in
      // w_.Marume. Switching from the free value to 0.5 m and back therefore does not lose the
      // number typed.
      w_.MarumeType = i;
      CommonControl::SetEnabledColor(i == 2, imNJiyuuMarume);
      LblMarume1->setEnabled(i == 2);
    });
    connect(OptYotyouValue[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      w_.YoyuuType = i;
      CommonControl::SetEnabledColor(i == 2, imNYoyuutyou);
      LblMarume2->setEnabled(i == 2);
    });
  }
  // The value is stored on every change so that it is current even if the focus never leaves the
  // box. The LostFocus handler below additionally blanks a zero, which would disturb typing such
  // as "0.5" if done here.
  connect(imNJiyuuMarume, &forms::NumberBox::Change, this, [this] {
    w_.Marume = imNJiyuuMarume->Text().isEmpty() ? 0 : V(imNJiyuuMarume);
  });
  connect(imNJiyuuMarume, &forms::NumberBox::LostFocus, this, [this] {
    if (imNJiyuuMarume->Text().isEmpty() || imNJiyuuMarume->Text() == "0.0") {
      imNJiyuuMarume->SetNull();
      w_.Marume = 0;
    } else {
      w_.Marume = V(imNJiyuuMarume);
    }
  });
  // A zero allowance is left standing in the box, in contrast to the rounding value above, which
  // is blanked.
  connect(imNYoyuutyou, &forms::NumberBox::Change, this, [this] { w_.Yoyuu = V(imNYoyuutyou); });
  connect(imNYoyuutyou, &forms::NumberBox::LostFocus, this, [this] { w_.Yoyuu = V(imNYoyuutyou); });
  connect(ChkTdLimit, &QCheckBox::toggled, this, [this](bool on) {
    w_.IsTdLimit = vb::ToBool16(on);
    SetTdLimitEnabled(on);
  });
  // Shared by Change and LostFocus. A limit of 0 means none entered, and such a text is blanked;
  // an already empty one is left alone so that the blanking does not repeat itself.
  const auto tdLimit = [this] {
    if (imNTdLimt->Text().isEmpty() || imNTdLimt->Text() == "0.0") {
      if (!imNTdLimt->Text().isEmpty()) imNTdLimt->SetNull();
      w_.sngTdLimit = 0;
    } else {
      w_.sngTdLimit = static_cast<float>(V(imNTdLimt));
    }
  };
  connect(imNTdLimt, &forms::NumberBox::Change, this, tdLimit);
  // A 0 typed reads "0.0" only once the box has formatted it.
  connect(imNTdLimt, &forms::NumberBox::LostFocus, this, tdLimit);
  connect(imNTdLimt, &forms::NumberBox::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNTdLimt, k.KeyCode); });
  // One handler serves all these buttons: OpenHelp finds the dialog by comparing the pointer. A
  // new help button needs both a connection and a branch there.
  for (forms::FlatButton* b : {PmFlatBtnPr, PmFlatBtnSuiheikaku, PmFlatBtnTheta, PmFlatBtnYotyou, PmFTdLimit,
                               PmFlatBtnStirrup})
    connect(b, &forms::FlatButton::Click, this, [this, b] { OpenHelp(b); });
}

void Auto_Cal::ConnectOther() {
  // The thickness, mounting-angle and picture check boxes just switch their controls on or off
  // here. Their states and values are not kept in w_; ReadControls picks them up when the
  // calculation is started.
  connect(ChkOtherThickness, &QCheckBox::toggled, this, [this](bool on) { SetThicknessEnabled(on); });
  connect(ChkToritukekaku, &QCheckBox::toggled, this, [this](bool on) { SetToritukekakuEnabled(on); });
  connect(imNToritukekaku, &forms::NumberBox::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(imNToritukekaku, k.KeyCode); });
  connect(ChkAutoImage, &QCheckBox::toggled, this, [this](bool on) { SetAutoImageEnabled(on); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(ChkNorimenHogo, &QCheckBox::toggled, this, [this](bool on) {
    SetHogoEnabled(on);
    w_.Hogo.Hogo = on ? 1 : 0;
  });
  connect(imTNorimenHogoName, &forms::TextBox::Change, this,
          [this] { w_.Hogo.HogoName = imTNorimenHogoName->Text().toStdString(); });
  connect(imNNorimenHogoTanka, &forms::NumberBox::Change, this, [this] {
    const QString t = imNNorimenHogoTanka->Text();
    if (t.isEmpty() || t == "0") {
      if (!t.isEmpty()) imNNorimenHogoTanka->SetNull();
      // No unit price is stored as 0, while a missing daily output is stored as kNotEnteredSng
      // below. Form_Load relies on this difference when it decides which of the two boxes to leave
      // blank.
      w_.Hogo.HogoTanka = 0;
    } else {
      w_.Hogo.HogoTanka = vb::CLng(V(imNNorimenHogoTanka));
    }
  });
  connect(imTNorimenHogoDay, &forms::NumberBox::Change, this, [this] {
    const QString t = imTNorimenHogoDay->Text();
    if (t.isEmpty() || t == "0") {
      if (!t.isEmpty()) imTNorimenHogoDay->SetNull();
      w_.Hogo.HogoDay = vb::kNotEnteredSng;
    } else {
      w_.Hogo.HogoDay = static_cast<float>(V(imTNorimenHogoDay));
    }
  });
  connect(ChkKobari, &QCheckBox::toggled, this, [this](bool on) {
    w_.HanN.Kobari = on ? 1 : 0;
    // The flag is set first and then passed on, so the enabled controls follow the value that will
    // be committed.
    SetKobariEnabled(w_.HanN.Kobari);
  });
  for (int i = 0; i < 2; ++i)
    connect(Option7[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (!on) return;
      w_.HanN.KobariDanmen = static_cast<int16_t>(i);
      // The size box is open only if the small beams are on and have a section of their own. With
      // the main beam's section (index 0) there is no size to enter.
      CommonControl::SetEnabledColor(i != 0 && ChkKobari->isChecked(), imNumber22);
      LblKobari[2]->setEnabled(i != 0 && ChkKobari->isChecked());
    });
  connect(imNumber21, &forms::NumberBox::Change, this, [this] { w_.HanN.KobariKankaku = V(imNumber21); });
  connect(imNumber22, &forms::NumberBox::Change, this, [this] { w_.HanN.KobariSize = V(imNumber22); });
  connect(CmbSSLDoshitu, &QComboBox::currentIndexChanged, this, [](int i) {
    // This choice goes straight into the shared layout state, not into w_, so it holds from the
    // moment it is made. An index of -1, set on loading when the stored value is outside 0 to 2,
    // leaves that stored value untouched.
    if (i >= 0) layoutcond::State().SSLDoshituIndex = static_cast<int16_t>(i);
  });
  connect(PmFlatBtnToritukekaku, &forms::FlatButton::Click, this, [this] { OpenHelp(PmFlatBtnToritukekaku); });
  connect(CmdDanmen, &QPushButton::clicked, this, [this] { CmdDanmen_Click(); });
  connect(PmFlatBtnRSI, &forms::FlatButton::Click, this, [] { clsFrmSet().DlgRSIRepeatPour_Show(); });
}

// The first branch is the one that passes a position: the button's place inside the dialog is
// converted from pixels to twips and added to the dialog's own position with a fixed offset. The
// other dialogs just get this window as their owner. A button without a branch does nothing.
void Auto_Cal::OpenHelp(QWidget* b) {
  if (b == PmFlatBtnPr) {
    const float top = static_cast<float>(forms::TopTwips(this) + 1500 + forms::PixelsToTwips(b->mapTo(this, QPoint(0, 0)).y()));
    const float left = static_cast<float>(forms::LeftTwips(this) + 400 + forms::PixelsToTwips(b->mapTo(this, QPoint(0, 0)).x()));
    frmHosokuDlg::ShowForm(top, left, this);
  } else if (b == PmFlatBtnSuiheikaku) {
    LayoutHelpDialog::Show<DlgSuiheikaku>(this);
  } else if (b == PmFlatBtnTheta) {
    frmHosokuKakudo::ShowForm(this);
  } else if (b == PmFlatBtnYotyou) {
    DlgSounyuYotyou::ShowForm(this);
  } else if (b == PmFTdLimit) {
    LayoutHelpDialog::Show<DlgTdLimit>(this);
  } else if (b == PmFlatBtnStirrup) {
    DlgHaitiLen::ShowForm(this);
  } else if (b == PmFlatBtnToritukekaku) {
    LayoutHelpDialog::Show<DlgAncToritukekaku>(this);
  } else if (b == PmFlatBtnNoneHaichi) {
    LayoutHelpDialog::Show<DlgNoneHaichi>(this);
  } else if (b == PmFlatBtnPriorityTa) {
    LayoutHelpDialog::Show<DlgPriorityTa>(this);
  }
}

// ------------------------------------------------------------ enabling

void Auto_Cal::SetSuiheikakuEnabled(bool on) {
  CommonControl::SetEnabledColor(on, imNSuiheiKakudo);
  for (QLabel* l : LblSuiheikakudo) CommonControl::SetEnabledColor(on, l);
}

// Index 0 is the fixed angle. For the two averages the angle box is greyed but its value remains
// in w_.ThetaKotei, so returning to the fixed angle finds it again.
void Auto_Cal::SetThetaEnabled(int index) {
  const bool on = index == 0;
  CommonControl::SetEnabledColor(on, imnTheta);
  LblKakudo[0]->setEnabled(on);
  LblKakudo[1]->setEnabled(on);
}

// Stores the type as well as switching the controls, so it serves both the radio handler and
// LoadHaichi. Exactly one of the two boxes is open: the ratio for index 0, the fixed length for
// index 1.
void Auto_Cal::SetTateEnabled(int index) {
  w_.TateKankakuType = static_cast<int16_t>(index);
  const bool fixed = index == 1;
  CommonControl::SetEnabledColor(fixed, imNumber5);
  CommonControl::SetEnabledColor(!fixed, imNumber4);
  LblTateHaiti[0]->setEnabled(!fixed);
  LblTateHaiti[1]->setEnabled(!fixed);
  LblTateHaiti[2]->setEnabled(fixed);
  LblTateHaiti[3]->setEnabled(fixed);
}

// Also records the choice in w_. The diameter box and the reference button are usable for the
// fixed value, index 1; with index 0 the registered value of each tendon applies.
void Auto_Cal::SetSakukouEnabled(int index) {
  w_.SakukouType = static_cast<int16_t>(index);
  const bool on = index == 1;
  CommonControl::SetEnabledColor(on, imNSakukou);
  CommonControl::SetEnabledColor(on, CmdFai);
  LblSakukou->setEnabled(on);
}

void Auto_Cal::SetMinSizeEnabled(bool on) {
  CommonControl::SetEnabledColor(on, imNMinSize);
  LblMinSize->setEnabled(on);
}

void Auto_Cal::SetTdLimitEnabled(bool on) {
  CommonControl::SetEnabledColor(on, imNTdLimt);
  CommonControl::SetEnabledColor(on, LblTdLimit[0]);
  CommonControl::SetEnabledColor(on, LblTdLimit[1]);
}

// Works in two steps: everything follows the check box first, then the size box is narrowed down.
// With small beams on and the main beam's section chosen, imNumber22 is enabled by the first step
// and disabled again by the second, so the order must stay.
void Auto_Cal::SetKobariEnabled(int16_t kobari) {
  const bool on = kobari == 1;
  CommonControl::SetEnabledColor(on, imNumber21);
  CommonControl::SetEnabledColor(on, imNumber22);
  for (QRadioButton* o : Option7) o->setEnabled(on);
  for (QLabel* l : LblKobari) l->setEnabled(on);
  FrameKobari->setEnabled(on);
  if (on) {
    const bool own = !Option7[0]->isChecked();
    CommonControl::SetEnabledColor(own, imNumber22);
    LblKobari[2]->setEnabled(own);
  }
}

void Auto_Cal::SetToritukekakuEnabled(bool on) {
  CommonControl::SetEnabledColor(on, imNToritukekaku);
  LblTorituke[0]->setEnabled(on);
  LblTorituke[1]->setEnabled(on);
}

void Auto_Cal::SetHogoEnabled(bool on) {
  CommonControl::SetEnabledColor(on, imNNorimenHogoTanka);
  CommonControl::SetEnabledColor(on, imTNorimenHogoName);
  // Labels 0 to 2 belong to the name and the unit price; 3 and 4 belong to the daily output, which
  // has a condition of its own.
  for (int i = 0; i < 3; ++i) LblHogo[i]->setEnabled(on);
  // The daily output matters only when construction days are computed.
  const bool day = on && x_.IsDayConstruct;
  CommonControl::SetEnabledColor(day, imTNorimenHogoDay);
  LblHogo[3]->setEnabled(day);
  LblHogo[4]->setEnabled(day);
}

void Auto_Cal::SetThicknessEnabled(bool on) {
  forms::Grid& g = *SprdOtherThickness;
  if (on) {
    // The common style comes first because it resets the look that the disabled state changed; the
    // cell colours are then laid over it. The names get the pale key colour and the editable
    // column 3 gets white.
    CommonControl::SetSpreadStyle(g);
    g.setEnabled(true);
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= 3; ++c) {
        // The grid's colour calls act on the current cell, so column and row have to be selected
        // before each pair. Rows start at 1 because row 0 is the header.
        g.SetCol(c), g.SetRow(r);
        g.SetForeColor(0x000000);
        g.SetBackColor(c == 3 ? 0xFFFFFF : kThicknessKeyColour);
      }
  } else {
    // The header's black text and pale back colour of the common look go
    // grey with the cells.
    constexpr int32_t kGrayText = static_cast<int32_t>(0x80000011u), kButtonFace = static_cast<int32_t>(0x8000000Fu);
    auto& look = g.MutableLook();
    look.shadowText = kGrayText;
    look.shadowColor = kButtonFace;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= 3; ++c) {
        g.SetCol(c), g.SetRow(r);
        g.SetForeColor(kGrayText);
        g.SetBackColor(kButtonFace);
      }
    g.setEnabled(false);
  }
}

void Auto_Cal::SetAutoImageEnabled(bool on) {
  LblAutoImage->setStyleSheet(on ? "color: black;" : "color: #808080;");
  Command5->setEnabled(on);
  CommonControl::SetEnabledColor(on, imText2);
}

// Keeps one page enabled at a time. The index counts all nine tabs, hidden ones included, and a
// number outside 0 to 8 leaves every page disabled.
void Auto_Cal::ShowFrameWork(int i) {
  for (QWidget* f : FrameWork) f->setEnabled(false);
  if (i >= 0 && i < 9) FrameWork[static_cast<size_t>(i)]->setEnabled(true);
}

void Auto_Cal::ShowPatternCount() {
  // The count is the product of the three ranges and the number of tendons. Spacings 1.0 to 2.5 by
  // 1.0 give 3 values (the end counts although it is off the grid), rows 1 to 3 by 1 give 3, and
  // angles 10 to 30 by 10 give 3: 27 patterns for one tendon, 54 for two. The result is 64 bits
  // wide because wide ranges reach millions.
  const int64_t n = Anchor_DrawModule::GetPatternCount(w_.RangeA[0], w_.RangeA[1], w_.RangeA[2], w_.RangeM[0],
                                                       w_.RangeM[1], w_.RangeM[2], w_.RangeAlpha[0],
                                                       w_.RangeAlpha[1], w_.RangeAlpha[2], x_.TendonNum);
  LblPttern->setText(QString::fromStdString(layout::PatternLabel(n)));
}

void Auto_Cal::Command5_Click() {
  forms::CommonDialog cd;
  cd.Owner = this;
  // Makes cancelling arrive as a VbError, which the empty catch below absorbs so that the path
  // already in the box survives.
  cd.CancelError = true;
  cd.DialogTitle = Q("地形動画ファイルの保存");
  cd.Filter = Q("AVIファイル (*.avi)|*.avi|");
  cd.Flags = 6;
  try {
    if (cd.ShowSave()) imText2->SetText(cd.FileName);
  } catch (const vb::VbError&) {
    // Cancelled: the path stays.
  }
}

// ------------------------------------------------------------ load

void Auto_Cal::Form_Load() {
  // Holds off the tab handler for the whole load. It is cleared as the last statement, after the
  // first tab has been brought up.
  IsFormLoading = true;
  ProjectData& p = mdlMain::Project();
  LayoutConditions& lc = layoutcond::State();
  const ProjectFileRecords& rec = projectfile::Records();
  const typHanInf& han = rec.HanInf;
  clsAnchor anchor;
  clsHanryoku hanryoku;

  CommonControl::SetSpreadStyle(*SprdOtherThickness);
  // All tabs are hidden first and then those that apply to this reaction body type are shown one
  // by one, so a tab added to the dialog stays invisible until a line below shows it.
  for (int i = 0; i < 9; ++i) SSTab1->SetTabVisible(i, false);

  // x_ holds facts about the project that the dialog reads but does not edit. It has to be
  // complete before LoadWork and x_.HanType() are used further down, since both depend on it.
  x_.Type_Han = han.Type_Han;
  x_.IsUniversal = hanryoku.cIsUniversal(han.Type_Han);
  isHeibanUniversal_ = hanryoku.cIsHeibanUniversal(han.Type_Han);
  x_.IsSemiSquare = layout::IsSemiSquare(han, rec.Han2Inf);
  x_.Siji = han.Siji;
  x_.IsSiji = han.IsSiji != 0;
  const typM0ls lim = anchor.AncLimitGet().pusrM0.usrVal[0];
  x_.IncLow = lim.sngLow;
  x_.IncUpp = lim.sngUpp;
  x_.IsDayConstruct = rec.CondChoice.IsDayConstruct != 0;
  // The limit matters because this number indexes usrTENDON, sets the length of tendons_ and
  // determines the rows of the thickness grid.
  x_.TendonNum = std::clamp<int>(p.MainAncInf.intTendonNum, 0, kTendonMax);
  x_.ThicknessCount = p.ThicknessList ? p.ThicknessList->count() : 0;

  tendons_.clear();
  for (int i = 0; i < x_.TendonNum; ++i) {
    const typTENINF& t = p.MainAncInf.usrTENDON[static_cast<size_t>(i)];
    layout::TendonRow row;
    std::string plate;
    // The row is added even if the database has no such tendon, with found recording the result.
    // Position i in tendons_ thus still belongs to tendon i of the project.
    row.found = anchor.GET_DBName(t.intCode, t.intMeCode, t.intStaNo, plate, row.method, row.standardName);
    row.intMeCode = t.intMeCode;
    row.intStaNo = t.intStaNo;
    tendons_.push_back(row);
  }
  const float pr = anchor.GetPr(p.MainAncInf);
  // From here on the dialog edits w_ and not the project. A project without a frame list is handed
  // an empty one, so LoadWork has a list to work with in either case.
  w_ = layout::LoadWork(lc, p.MainAncInf, pr, p.GenbaFrameList ? *p.GenbaFrameList : CDataGenbaFrameList{}, x_,
                        tendons_);
  LblPr->setText(Q("必要抑止力") + QString::fromStdString(anchor.GetStringPr(p.MainAncInf, true)));

  const int16_t hanType = x_.HanType();
  SSTab1->SetTabVisible(layout::kTabHaichi, true);
  SSTab1->SetTabVisible(layout::kTabThickness, true);
  SSTab1->SetTabVisible(layout::ShapeTabOf(hanType), true);
  SSTab1->SetTab(0);
  if (layout::HasSectionTab(hanType)) {
    // The table is filled before the radio button is set, because checking the button runs a
    // handler that redraws the table.
    SetupDanmenTable();
    SSTab1->SetTabVisible(layout::kTabKikaku, true);
    OptHaitiLen[w_.HaitiLenType == 1 ? 1 : 0]->setChecked(true);
    // Without the bar-length frame the controls below move up by 300 twips: the button from 360 to
    // 60 and the table from 840 to 540. The table grows from 5000 to 5300 at the same time, so its
    // lower edge stays at 5840 and clears the comments at 6500.
    const bool plate = isHeibanUniversal_ || hanType == 5;
    FrameHaitiLen->setVisible(!plate);
    CmdDanmen->setGeometry(Px(120), Px(plate ? 60 : 360), Px(1500), Px(360));
    UCtrlDanmenTable->setGeometry(Px(120), Px(plate ? 540 : 840), Px(8900), Px(plate ? 5300 : 5000));
    LblComment[0]->setGeometry(Px(120), Px(6500), Px(8900), Px(240));
    LblComment[1]->setGeometry(Px(120), Px(6760), Px(8900), Px(240));
  }
  if (hanType == 6) FrameMinOption->hide();
  setWindowTitle(Q("配置条件　") + QString::fromStdString(bas_hensu::GetHanTitle(han, 0)));

  LoadShapes();
  LoadHaichi();

  // Tab 7.
  ChkOtherThickness->setChecked(lc.IsOtherThickness != 0);
  // The rows must exist before SetThicknessEnabled colours them, because it walks up to MaxRows.
  // The explicit call is needed as well: setting a check box to the state it already has sends no
  // signal, so an unchecked box would leave the grid looking enabled.
  FillThicknessGrid();
  SetThicknessEnabled(ChkOtherThickness->isChecked());

  // Tab 8.
  ChkToritukekaku->setChecked(lc.IsToritukekakuLimit != 0);
  imNToritukekaku->SetValue(forms::Entered(lc.ToritukekakuLimit));
  SetToritukekakuEnabled(ChkToritukekaku->isChecked());
  // The picture option is not taken from the stored conditions: each time the dialog opens it is
  // off and has no path.
  imText2->SetText({});
  ChkAutoImage->setChecked(false);
  SetAutoImageEnabled(false);
  ChkNorimenHogo->setChecked(w_.Hogo.Hogo == 1);
  SetHogoEnabled(w_.Hogo.Hogo == 1);
  // Filling the boxes runs their Change handlers, which write into w_.Hogo while some boxes still
  // show their old contents. The snapshot supplies the values to show and is put back whole
  // afterwards.
  const typAutoCalcHogo hogo = w_.Hogo;
  imTNorimenHogoName->SetText(QString::fromStdString(hogo.HogoName));
  imNNorimenHogoTanka->SetValue(hogo.HogoTanka != 0 ? std::optional<double>(hogo.HogoTanka) : std::nullopt);
  imTNorimenHogoDay->SetValue(forms::Entered(hogo.HogoDay));
  w_.Hogo = hogo;
  // The same precaution for the small beams. The check box is set before the radio button, whose
  // handler looks at it to decide whether the size box is open, and SetKobariEnabled settles the
  // final state even if no signal was sent.
  const typAutoCalcHanN n = w_.HanN;
  ChkKobari->setChecked(n.Kobari == 1);
  Option7[n.KobariDanmen == 1 ? 1 : 0]->setChecked(true);
  imNumber21->SetValue(n.KobariKankaku);
  imNumber22->SetValue(n.KobariSize);
  w_.HanN.KobariKankaku = n.KobariKankaku;
  w_.HanN.KobariSize = n.KobariSize;
  SetKobariEnabled(n.Kobari);

  imNPr->SetValue(w_.Pr != 0 ? std::optional<double>(w_.Pr) : std::nullopt);

  // Cost frames of the proprietary anchors among the tendons.
  int y = 0;
  // The frames are stacked from y = 0. With both shown, the SSL frame lies 1740 twips down; with
  // the RSI frame hidden it takes the top place.
  FrameRSI->setVisible(w_.IsRSI == 1);
  if (w_.IsRSI == 1) {
    // A stored index outside the two items gives -1, an empty selection, instead of a type the
    // project does not contain.
    CmbRSI->setCurrentIndex(lc.RSIInjectionIndex >= 0 && lc.RSIInjectionIndex < 2 ? lc.RSIInjectionIndex : -1);
    imNRSIRepeatPourNum->SetValue(lc.RSIPourCount);
    FrameRSI->move(0, y);
    y += Px(1740);
  }
  FrameSSL->setVisible(w_.SSLKind[2] == 2);
  if (w_.SSLKind[2] == 2) {
    const int16_t keep = lc.SSLDoshituIndex;
    CmbSSLDoshitu->setCurrentIndex(keep >= 0 && keep < 3 ? keep : -1);
    FrameSSL->move(0, y);
  }
  FrameKobariGaisan->setVisible(hanType == 1 || hanType == 2);
  SSTab1->SetTabVisible(layout::kTabOther, true);

  // The two stirrup notes are shown for body types above 1, and for the others when a frame
  // calculation type is set.
  const bool comment = han.Type_Han > 1 || han.WakuCalcType != 0;
  LblComment[0]->setVisible(comment);
  LblComment[1]->setVisible(comment);

  // Called directly because the tab handler is still blocked by IsFormLoading. Without it no page
  // would have been singled out as the enabled one.
  ShowFrameWork(0);
  SSTab1->SetTab(0);
  IsFormLoading = false;
}

void Auto_Cal::LoadHaichi() {
  const LayoutConditions& lc = layoutcond::State();
  // The free-value boxes start closed. The radio handlers open them if index 2 gets selected
  // below, so the colours must be set before the buttons.
  CommonControl::SetEnabledColor(false, imNJiyuuMarume);
  CommonControl::SetEnabledColor(false, imNYoyuutyou);
  CommonControl::SetEnabledColor(false, imNumber5);
  CommonControl::SetEnabledColor(true, imNumber4);
  // Turns a stored 0 into an empty box, the reverse of the LostFocus handlers. Angles go through
  // forms::Entered instead, because there 0 is a value.
  const auto shown0 = [](double v) { return v != 0 ? std::optional<double>(v) : std::nullopt; };
  // A full copy, because every SetValue or setChecked below may run a handler that writes to w_.
  // The controls are therefore filled from keep and not from w_.
  const layout::AutoCalWork keep = w_;
  for (size_t i = 0; i < 3; ++i) {
    imNumber1[i]->SetValue(shown0(keep.RangeA[i]));
    imNumber2[i]->SetValue(shown0(keep.RangeM[i]));
    imNumber3[i]->SetValue(forms::Entered(keep.RangeAlpha[i]));
  }
  // Pr, the Td limit and qa are in the project's unit system, and so are their captions.
  const int16_t unit = mdlMain::LabelUnit();
  LblPrUnit->setText(QString::fromStdString(hanreport::UnitLabel("（tf／m）", unit)));
  LblTdLimit[1]->setText(QString::fromStdString(hanreport::UnitLabel("（tf／本）", unit)));
  const QString qa = QString::fromStdString(layout::QaLabel(projectfile::Records().HanInf, unit));
  Label27->setText(qa);
  Label31->setText(qa);
  imNumber4->SetValue(keep.TateKankakuRitu);
  imNumber5->SetValue(keep.TateKankakuKotei);
  imnTheta->SetValue(forms::Entered(keep.ThetaKotei));
  // A stored type outside 0 to 2 falls back to 1, the drawn average. The enabling call follows
  // separately because no signal is sent if the combo box already had that index.
  CmbThetaType->setCurrentIndex(keep.ThetaType >= 0 && keep.ThetaType < 3 ? keep.ThetaType : 1);
  SetThetaEnabled(CmbThetaType->currentIndex());
  OptSakukou[keep.SakukouType == 1 ? 1 : 0]->setChecked(true);
  SetSakukouEnabled(keep.SakukouType == 1 ? 1 : 0);
  imNSakukou->SetValue(shown0(keep.SakukouKei));
  ChkTdLimit->setChecked(keep.IsTdLimit != 0);
  imNTdLimt->SetValue(shown0(keep.sngTdLimit));
  SetTdLimitEnabled(keep.IsTdLimit != 0);
  // Any stored type other than 1 is shown as the ratio to the horizontal spacing. SetTateEnabled
  // also writes the cleaned-up 0 or 1 back into w_.
  OptTateType[keep.TateKankakuType == 1 ? 1 : 0]->setChecked(true);
  SetTateEnabled(keep.TateKankakuType == 1 ? 1 : 0);
  const int marume = static_cast<int>(keep.MarumeType);
  if (marume >= 0 && marume < 3) OptJiyuutyouMarume[static_cast<size_t>(marume)]->setChecked(true);
  OptYotyouType[keep.YoyuutyouHoukou == 1 ? 1 : 0]->setChecked(true);
  const int yoyuu = static_cast<int>(keep.YoyuuType);
  if (yoyuu >= 0 && yoyuu < 3) OptYotyouValue[static_cast<size_t>(yoyuu)]->setChecked(true);
  // Both boxes show the lengths held in the shared state, even when a preset of 0.5 m or 1.0 m is
  // selected and the box is closed. The working values are put back from the snapshot further
  // down.
  imNJiyuuMarume->SetValue(lc.JiyuutyouMarume);
  imNYoyuutyou->SetValue(lc.Yoyuutyou);
  chksuiheikouryo->setChecked(keep.IsSuiheikaku != 0);
  imNSuiheiKakudo->SetValue(forms::Entered(keep.Suiheikaku));
  // Setting the boxes ran their handlers; the working values stay those of
  // the project.
  w_.RangeA = keep.RangeA;
  w_.RangeM = keep.RangeM;
  w_.RangeAlpha = keep.RangeAlpha;
  w_.SakukouKei = keep.SakukouKei;
  w_.sngTdLimit = keep.sngTdLimit;
  w_.Suiheikaku = keep.Suiheikaku;
  w_.IsSuiheikaku = keep.IsSuiheikaku;
  w_.Marume = keep.Marume;
  w_.Yoyuu = keep.Yoyuu;
  // Runs after the restore, for the case that the check box did not change and so sent no signal.
  SetSuiheikakuEnabled(keep.IsSuiheikaku != 0);
  // Has to come after the ranges are restored, because it counts from w_ and not from the boxes.
  ShowPatternCount();
}

// Prepares one row per tendon in a first pass and fills the texts in a second. Columns 1 and 2 are
// locked since they come from the anchor database; column 3 takes whole millimetres from 0 to 999.
void Auto_Cal::FillThicknessGrid() {
  ProjectData& p = mdlMain::Project();
  forms::Grid& g = *SprdOtherThickness;
  g.SetMaxRows(x_.TendonNum);
  for (int r = 1; r <= x_.TendonNum; ++r) {
    g.SetCol(1), g.SetRow(r);
    g.SetLock(true);
    g.SetCol(2);
    g.SetLock(true);
    g.SetCol(3);
    g.SetCellType(sheet::CellTypeFloat);
    g.SetTypeFloatDecimalPlaces(0);
    g.SetTypeFloatMin(0);
    g.SetTypeFloatMax(999);
  }
  for (int i = 1; i <= x_.TendonNum; ++i) {
    // Grid rows and the thickness list count from 1, tendons_ from 0: row 1 shows tendons_[0].
    const layout::TendonRow& t = tendons_[static_cast<size_t>(i - 1)];
    // Stops at the first tendon the database does not know, so that row and those after it keep
    // their cell settings but receive no texts.
    if (!t.found) break;
    g.SetText(1, i, t.method);
    g.SetText(2, i, t.standardName);
    std::string th;
    // The stored list may be absent or shorter than the number of tendons. Such rows, and those
    // marked not entered, show a blank instead of 0, which would read as a thickness that was
    // typed in.
    if (p.ThicknessList && i <= p.ThicknessList->count()) {
      const int16_t v = p.ThicknessList->item(i)->Thickness;
      if (v != vb::kNotEnteredInt) th = std::to_string(v);
    }
    g.SetText(3, i, th);
  }
}

// ------------------------------------------------------------ section list

void Auto_Cal::SetupDanmenTable() {
  // Sets the bar names, the columns and the length mode first, then hands over the sections, and
  // redraws last so that all of it appears together.
  clsHanryoku hanryoku;
  UCtrlDanmenTable->SetTekkinNameList(QString::fromStdString(hanryoku.SetTekkinNameList()));
  UCtrlDanmenTable->SetDisplaySwitch(1, true);
  UCtrlDanmenTable->SetDisplaySwitch(2, true);
  UCtrlDanmenTable->SetDisplaySwitch(3, false);
  const int16_t t = x_.Type_Han;
  UCtrlDanmenTable->SetDisplaySwitch(4, !(t == 2 || t == 4 || t == 24));
  UCtrlDanmenTable->SetHaitiLenMode(w_.HaitiLenType);
  const int16_t i = msubAnchor::GetGenbaFrameIndex(t);
  // The frame index counts from 1 and can miss the list for some types; an empty frame is shown
  // then. What the control receives is a converted frame, so edits made in it do not reach
  // w_.FrameList until SyncSectionFrame converts them back.
  if (w_.FrameList && i >= 1 && i <= w_.FrameList->Count())
    UCtrlDanmenTable->ShowFrame(autocalframes::GenbaFrameToCtrlFrame(*w_.FrameList->item(i)));
  else
    UCtrlDanmenTable->ShowFrame(std::make_shared<forms::SectionFrame>());
  UCtrlDanmenTable->Redisplay();
}

// Standard sections taken into the section table: only the current type's
// entry of the working list is replaced, the others stay as edited.
void Auto_Cal::CmdDanmen_Click() {
  clsHanryoku hanryoku;
  UCtrlDanmenTable->SetDisplaySwitch(4, !hanryoku.cIsHeibanUniversal(x_.Type_Han));
  // A false result leaves the table and the working list as they were.
  if (!hanryoku.mnuHDanmenShow(static_cast<int16_t>(x_.HanType() - 1), false, false, false, forms::LeftTwips(this),
                               forms::TopTwips(this), forms::HeightTwips(this), forms::WidthTwips(this)))
    return;
  const int16_t i = msubAnchor::GetGenbaFrameIndex(x_.Type_Han);
  // From the list of the type's own kind, as the main menu takes it: the
  // universal board's list would put its sections into a frame's entry.
  const auto fresh = hanryoku.cIsUniversal(x_.Type_Han) ? hanryoku.GetGenbaFrameUniversalListClone()
                                                        : hanryoku.GetGenbaFrameListClone();
  // The index must fit both lists, as the entry is read from one and written to the other;
  // otherwise the selection is not taken over.
  if (!w_.FrameList || !fresh || i < 1 || i > w_.FrameList->Count() || i > fresh->Count()) return;
  w_.FrameList->SetItem(i, fresh->item(i));
  UCtrlDanmenTable->ShowFrame(autocalframes::GenbaFrameToCtrlFrame(*w_.FrameList->item(i)));
  UCtrlDanmenTable->Redisplay();
}

// The counterpart of SetupDanmenTable: it converts the table's frame back into the current type's
// entry of the working list. CheckJouken passes it as a callback, so the check can bring w_ up to
// date before it looks at the sections. It does nothing without a list, without a frame in the
// control or for an index outside the list.
void Auto_Cal::SyncSectionFrame() {
  const int16_t i = msubAnchor::GetGenbaFrameIndex(x_.Type_Han);
  if (!w_.FrameList || !UCtrlDanmenTable->Frame()) return;
  if (i >= 1 && i <= w_.FrameList->Count())
    autocalframes::CtrlFrameToGenbaFrame(*UCtrlDanmenTable->Frame(), *w_.FrameList->item(i));
}

// ------------------------------------------------------------ commit

layout::AutoCalControls Auto_Cal::ReadControls() const {
  // Takes the controls as they stand, including those whose handlers store nothing in w_. Numbers
  // are passed mostly as text, because an empty box and a 0 can then still be told apart.
  layout::AutoCalControls c;
  c.ChkMinSize = ChkMinSize->isChecked();
  c.imNMinSizeText = imNMinSize->Text().toStdString();
  c.imNumhei3Text1 = imNumhei[2][1]->Text().toStdString();
  c.imNumhei4Text1 = imNumhei[3][1]->Text().toStdString();
  c.ChkAutoImage = ChkAutoImage->isChecked();
  c.imText2 = imText2->Text().toStdString();
  c.CmbSSLDoshitu = CmbSSLDoshitu->currentIndex();
  c.CmbRSI = CmbRSI->currentIndex();
  c.imNRSIRepeatPourNumText = imNRSIRepeatPourNum->Text().toStdString();
  c.imNRSIRepeatPourNumValue = V(imNRSIRepeatPourNum);
  c.ChkToritukekaku = ChkToritukekaku->isChecked();
  c.imNToritukekakuText = imNToritukekaku->Text().toStdString();
  c.ChkOtherThickness = ChkOtherThickness->isChecked();
  // Row 1 becomes element 0, one element for each tendon row. Blank cells are included to keep the
  // positions aligned.
  for (int r = 1; r <= SprdOtherThickness->MaxRows(); ++r) c.ThicknessTexts.push_back(SprdOtherThickness->GetText(3, r));
  return c;
}

// The rules themselves live in layout::CheckJouken, which knows no widgets; this method supplies
// its input and presents the finding. An empty result means that everything passed. Otherwise the
// message is shown and, if the finding names a tab, that tab is opened.
bool Auto_Cal::CheckJouken() {
  const auto f = layout::CheckJouken(w_, ReadControls(), x_, [this] { SyncSectionFrame(); });
  if (!f) return true;
  forms::MsgBox(QString::fromStdString(f->text), f->style, QString::fromStdString(f->title), this);
  if (f->tab >= 0) {
    SSTab1->SetTab(f->tab);
    // Comes after the tab change because a widget on a hidden page cannot take the focus yet. A
    // negative d1Box means that the finding has no particular box.
    if (f->d1Box >= 0) imNumD1[static_cast<size_t>(f->d1Box)]->setFocus();
  }
  return false;
}

// The single route from the working copy to the project. A failed check returns early with the
// dialog still open, CalcStart_ still 0 and nothing committed.
void Auto_Cal::CmdCalc_Click() {
  if (!CheckJouken()) return;
  CalcStart_ = -1;
  ProjectData& p = mdlMain::Project();
  clsAnchor anchor;
  // Projects without thickness entries have no list yet. It has to be created here because the
  // commit target below dereferences the pointer.
  if (!p.ThicknessList) p.ThicknessList = std::make_shared<CDataThicknessList>();
  // Names the places Commit writes to, keeping it independent of the global project objects. The
  // last member sets the required force through clsAnchor; the lambda refers to the local anchor,
  // which therefore has to live until Commit returns.
  layout::CommitTarget t{layoutcond::State(),
                         p.MainAncInf,
                         &autocalckeep::State().keptAnc,
                         projectfile::Records().HanInf,
                         p.GenbaFrameList,
                         *p.ThicknessList,
                         p.AutoCalc_flag,
                         [&anchor](typANCINF& a, float v) { a = anchor.SetPr(a, v); }};
  layout::Commit(w_, ReadControls(), x_, t);
  // Marks the project as changed after the commit; accept() then ends ShowModal, and ShowForm
  // returns -1 to its caller.
  p.ProjectModified = vb::vbTrue;
  accept();
}
