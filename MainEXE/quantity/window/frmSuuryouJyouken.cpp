/*
 * Shows the quantity-conditions dialog as a thin screen over core_, which holds the values, the
 * lists and the anchor rows and does the calculation. Begin loads the data into core_ and
 * PushToScreen copies it to the widgets. A typical handler then pulls the screen into core_, lets
 * core_ work and pushes the result back, either the whole screen or just the grid. pushing_ is set
 * during a push so that handlers raised by the push itself do not pull a half-filled screen back
 * into core_. ShowForm hands the edited data to the caller after OK has passed GetData; otherwise
 * the caller's pointer stays as it was.
 */
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/quantity/AncMerge.h"
#include "MainEXE/quantity/window/SuuryouDialogs.h"
#include "MainEXE/quantity/window/frmSuuryouList.h"
#include "common/spread/CommonControl.h"
#include "common/widgets/ClearOnDeleteKey.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Utf8.h"
#include "platform/sheet/Color.h"
#include "platform/forms/Window.h"
#include "platform/vb/vb.h"

namespace suuryouwin {

using namespace suuryou;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// One factory shared by all dialogs of the process. As a function-local static it is built at the
// first call, so code running during static initialisation can already set it. It stays empty
// until SetCatalogueFactory stores something.
std::function<std::unique_ptr<ICatalogue>()>& Factory() {
  static std::function<std::unique_ptr<ICatalogue>()> f;
  return f;
}

// Picks the catalogue in a fixed order: the one handed to the constructor, then the installed
// factory, and the database catalogue when there is neither.
std::unique_ptr<ICatalogue> NewCatalogue(std::unique_ptr<ICatalogue> given) {
  if (given) return given;
  if (Factory()) return Factory()();
  return MakeDbCatalogue();
}

// Qt selects the first entry when items go into an empty combo box, so the index is put back to -1
// afterwards and the list starts with nothing chosen. The object belongs to its Qt parent.
QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items = {}) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const auto& i : items) c->addItem(Q(i));
  c->setCurrentIndex(-1);
  return c;
}

// The limits set here do double duty: PushToScreen reads them back through MinValue and MaxValue
// to decide whether a loaded number fits the box.
forms::NumberBox* Number(QWidget* parent, const char* name, const char* format, double min, double max) {
  auto* b = new forms::NumberBox(parent, name);
  b->SetFormat(format);
  b->SetMinValue(min);
  b->SetMaxValue(max);
  b->setMaximumWidth(90);
  return b;
}

// Rebuilds the list from the model. The index comes after the items because clearing and adding
// move the current entry by themselves; -1 leaves the box blank.
void FillCombo(QComboBox* c, const ComboModel& m) {
  c->clear();
  for (const auto& i : m.items) c->addItem(Q(i.text), i.data);
  c->setCurrentIndex(m.index);
  c->setEnabled(m.enabled);
  CommonControl::SetEnabledColor(m.enabled, c);
}

// Heading lines of the fourteen columns, and the heading rows they cover.
struct Heading {
  const char* text;
  // The text starts in this heading row and reaches down to the third, so it covers 4 - firstRow
  // rows: 1 gives three rows, 2 gives two, 3 gives one.
  int firstRow;  // 1..3
};
// The order is the grid's column order, entry c - 1 for column c. Columns 3 to 12 lie under the
// per-anchor heading and so start at row 2 or lower; columns 8 to 12 also lie under the soil
// heading and start at row 3.
const Heading kHeadings[14] = {
    {"アンカータイプ\n呼び名", 1}, {"本数\n(本/式)", 1}, {"全長\n(ﾃﾝﾄﾞﾝ長)\n(m)", 2}, {"ｱﾝｶｰ長\n(m)", 2},
    {"自由長\n(m)", 2},           {"反力体等\n厚さ(m)", 2}, {"削孔長\n(m)", 2},            {"粘性土・\n砂質土", 3},
    {"レキ質土", 3},              {"玉石\n混り土", 3},      {"軟岩", 3},                   {"硬岩", 3},
    {"グラウト\n(m3/本)", 1},     {"備考", 1},
};

}  // namespace

// Affects dialogs constructed afterwards without a catalogue of their own; one already open keeps
// what core_ received. An empty function brings back the database catalogue.
void frmSuuryouJyouken::SetCatalogueFactory(std::function<std::unique_ptr<ICatalogue>()> f) {
  Factory() = std::move(f);
}

// core_ is complete before Build runs, as the handlers wired there refer to it. The screen still
// holds no data after construction; Begin has to follow.
frmSuuryouJyouken::frmSuuryouJyouken(QWidget* owner, std::unique_ptr<ICatalogue> catalogue)
    : forms::FormDialog(owner), core_(NewCatalogue(std::move(catalogue))) {
  setObjectName("frmSuuryouJyouken");
  setWindowTitle(Q("数量計算の条件"));
  Build();
  SetFixedDialogStyle();
}

// Creates the widgets group by group, then the grid, and connects the signals last, so that
// setting up the widgets cannot reach a handler. The object names of the number boxes are more
// than labels: core_.DamagedBoxes is keyed by them.
void frmSuuryouJyouken::Build() {
  auto* root = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  root->addLayout(top);

  // アンカー材料
  auto* f1 = new QGroupBox(Q("アンカー材料"), this);
  f1->setObjectName("Frame1");
  auto* g1 = new QGridLayout(f1);
  // Running row of the grid layout. The r++ sits in the last call of each line; the comma operator
  // works from left to right, so the label and the boxes before it still get the same row.
  int r = 0;
  auto label = [&](QGridLayout* g, const char* text, int row, int col) {
    auto* l = new QLabel(Q(text), g->parentWidget());
    g->addWidget(l, row, col);
    return l;
  };
  CmbKouzai = Combo(f1, "CmbKouzai");
  CmbKouhouName = Combo(f1, "CmbKouhouName");
  CmbKikaku = Combo(f1, "CmbKikaku");
  CmbYobina = Combo(f1, "CmbYobina");
  CmbKouhouName->setMinimumWidth(260);
  label(g1, "鋼材種別", r, 0), g1->addWidget(CmbKouzai, r++, 1, 1, 3);
  label(g1, "工法名", r, 0), g1->addWidget(CmbKouhouName, r++, 1, 1, 3);
  label(g1, "規格名", r, 0), g1->addWidget(CmbKikaku, r++, 1, 1, 3);
  // The row is not advanced here, because the corrosion-protection box and its label go into
  // column 3 of the same row.
  label(g1, "呼び名", r, 0), g1->addWidget(CmbYobina, r, 1, 1, 2);
  ChkBousyoku = new QCheckBox(Q("防食"), f1);
  ChkBousyoku->setObjectName("ChkBousyoku");
  LblBousyoku = new QLabel(f1);
  LblBousyoku->setObjectName("LblBousyoku");
  LblBousyoku->setFrameShape(QFrame::Box);
  LblBousyoku->setMinimumWidth(70);
  auto* bl = new QHBoxLayout;
  bl->addWidget(ChkBousyoku);
  bl->addWidget(LblBousyoku);
  g1->addLayout(bl, r++, 3);
  imNTd = Number(f1, "imNTd", "###0.0", 0.1, 9999.9);
  imNSakukoukei = Number(f1, "imNSakukoukei", "##0", 1, 999);
  // Metres, whereas the reference list gives millimetres; CmdYotyou_Click converts.
  imNYotyou = Number(f1, "imNYotyou", "0.000", 0, 9.999);
  imNLa = Number(f1, "imNLa", "#0.0", 0.1, 99.9);
  imNPlateH = Number(f1, "imNPlateH", "##0", 0, 999);
  imNPlateThick = Number(f1, "imNPlateThick", "##0", 0, 999);
  CmdFai = new forms::CommandButton(Q("参考値"), f1, "CmdFai");
  CmdYotyou = new forms::CommandButton(Q("参考値"), f1, "CmdYotyou");
  CmdSankou = new forms::CommandButton(Q("参考値"), f1, "CmdSankou");
  label(g1, "設計荷重", r, 0), g1->addWidget(imNTd, r, 1), label(g1, "(kN)", r++, 2);
  label(g1, "削孔径", r, 0), g1->addWidget(imNSakukoukei, r, 1), label(g1, "(mm)", r, 2), g1->addWidget(CmdFai, r++, 3);
  label(g1, "緊張余長", r, 0), g1->addWidget(imNYotyou, r, 1), label(g1, "(m)", r, 2), g1->addWidget(CmdYotyou, r++, 3);
  label(g1, "アンカー体長", r, 0), g1->addWidget(imNLa, r, 1), label(g1, "(m)", r++, 2);
  // The two plate labels are kept because EnableInputs greys them together with their boxes.
  LblPlateH = label(g1, "プレート辺長", r, 0);
  g1->addWidget(imNPlateH, r, 1), label(g1, "(mm)", r, 2), g1->addWidget(CmdSankou, r++, 3);
  LblPlateThick = label(g1, "プレート厚さ", r, 0);
  g1->addWidget(imNPlateThick, r, 1), label(g1, "(mm)", r++, 2);
  // The method groups share one place; at most one shows.
  auto frame = [&](const char* name) {
    auto* f = new QFrame(f1);
    f->setObjectName(name);
    f->hide();
    // r stays as it is, so each frame lands in the same row, hidden, until ShowMethodGroup shows
    // the one that fits the method.
    g1->addWidget(f, r, 0, 1, 4);
    return f;
  };
  FrameSEEE = frame("FrameSEEE");
  {
    auto* h = new QHBoxLayout(FrameSEEE);
    h->addWidget(new QLabel(Q("定着体の設定( F-TA型、F-UA型 )"), FrameSEEE));
    // Radio buttons under one parent exclude each other in Qt, so checking one is enough to clear
    // the other. PushToScreen relies on this.
    OptSEEE[0] = new QRadioButton(Q("標準タイプ"), FrameSEEE);
    OptSEEE[1] = new QRadioButton(Q("長尺タイプ"), FrameSEEE);
    OptSEEE[0]->setObjectName("OptSEEE_0");
    OptSEEE[1]->setObjectName("OptSEEE_1");
    h->addWidget(OptSEEE[0]), h->addWidget(OptSEEE[1]);
  }
  FrameSSL = frame("FrameSSL");
  {
    auto* h = new QHBoxLayout(FrameSSL);
    imNExtenshion = Number(FrameSSL, "imNExtenshion", "#0", 0, 99);
    h->addWidget(new QLabel(Q("エキステンションキット"), FrameSSL)), h->addWidget(imNExtenshion);
    h->addWidget(new QLabel(Q("(本)"), FrameSSL));
  }
  FrameKTB = frame("FrameKTB");
  {
    auto* h = new QHBoxLayout(FrameKTB);
    CmbHanryokuType = Combo(FrameKTB, "CmbHanryokuType", kHanryokuTypes);
    h->addWidget(new QLabel(Q("反力体種別"), FrameKTB)), h->addWidget(CmbHanryokuType);
  }
  FrameRSI = frame("FrameRSI");
  {
    auto* h = new QHBoxLayout(FrameRSI);
    CmbInjectionPipe = Combo(FrameRSI, "CmbInjectionPipe", kInjectionTypes);
    h->addWidget(new QLabel(Q("注入孔タイプ"), FrameRSI)), h->addWidget(CmbInjectionPipe);
  }
  FrameSSLMP = frame("FrameSSLMP");
  {
    auto* h = new QHBoxLayout(FrameSSLMP);
    imNHeisokutyou = Number(FrameSSLMP, "imNHeisokutyou", "0.0", 0, 2.0);
    h->addWidget(new QLabel(Q("芯抜き閉塞長"), FrameSSLMP)), h->addWidget(imNHeisokutyou);
    h->addWidget(new QLabel(Q("(m)"), FrameSSLMP));
  }
  FrameKusabi = frame("FrameKusabi");
  {
    auto* h = new QHBoxLayout(FrameKusabi);
    imNKusabiKousokugu = Number(FrameKusabi, "imNKusabiKousokugu", "0.0", 0, 9.9);
    h->addWidget(new QLabel(Q("アンカー体拘束具長"), FrameKusabi)), h->addWidget(imNKusabiKousokugu);
    h->addWidget(new QLabel(Q("(m)"), FrameKusabi));
  }
  top->addWidget(f1);

  // 施工条件
  auto* f2 = new QGroupBox(Q("施工条件"), this);
  f2->setObjectName("Frame2");
  auto* g2 = new QGridLayout(f2);
  // The second group has a layout of its own, so its rows count from 0 again.
  r = 0;
  CmbSakukouType = Combo(f2, "CmbSakukouType", kSakukouTypes);
  CmbKumitate = Combo(f2, "CmbKumitate", kKumitateTypes);
  CmbTeityaku = Combo(f2, "CmbTeityaku", kTeityakuTypes);
  CmbKakudoDaiza = Combo(f2, "CmbKakudoDaiza", kDaizaTypes);
  label(g2, "削孔方式", r, 0), g2->addWidget(CmbSakukouType, r++, 1, 1, 2);
  label(g2, "組立加工", r, 0), g2->addWidget(CmbKumitate, r++, 1, 1, 2);
  label(g2, "定着方式", r, 0), g2->addWidget(CmbTeityaku, r++, 1, 1, 2);
  label(g2, "角度調整台座", r, 0), g2->addWidget(CmbKakudoDaiza, r++, 1, 1, 2);
  imNLoss = Number(f2, "imNLoss", "0.0", 0.1, 9.9);
  PmFBtnLoss = new forms::FlatButton(f2, "PmFBtnLoss");
  label(g2, "ロス率", r, 0), g2->addWidget(imNLoss, r, 1), g2->addWidget(PmFBtnLoss, r++, 2);
  ChkIsetu = new QCheckBox(Q("ボーリングマシン移設"), f2);
  ChkIsetu->setObjectName("ChkIsetu");
  imNIsetu = Number(f2, "imNIsetu", "#0.0", 0.1, 99.9);
  LblIsetu = new QLabel(Q("(回/式)"), f2);
  LblIsetu->setObjectName("LblIsetu");
  PmFBtnIsetu = new forms::FlatButton(f2, "PmFBtnIsetu");
  g2->addWidget(ChkIsetu, r++, 0, 1, 2);
  g2->addWidget(imNIsetu, r, 1), g2->addWidget(LblIsetu, r, 2), g2->addWidget(PmFBtnIsetu, r++, 3);
  ChkAshiba = new QCheckBox(Q("足場工"), f2);
  ChkAshiba->setObjectName("ChkAshiba");
  imNAshiba = Number(f2, "imNAshiba", "####0.0", 0.1, 99999.9);
  LblAshiba = new QLabel(Q("(空m3/式)"), f2);
  LblAshiba->setObjectName("LblAshiba");
  g2->addWidget(ChkAshiba, r++, 0, 1, 2);
  g2->addWidget(imNAshiba, r, 1), g2->addWidget(LblAshiba, r++, 2);
  // r now points past the last used row; giving that empty row the stretch keeps the inputs
  // together at the top.
  g2->setRowStretch(r, 1);
  top->addWidget(f2);

  // アンカー数量
  auto* f3 = new QGroupBox(Q("アンカー数量"), this);
  f3->setObjectName("Frame3");
  auto* v3 = new QVBoxLayout(f3);
  SprdAnchorInf = new forms::Grid(f3);
  SprdAnchorInf->setObjectName("SprdAnchorInf");
  SprdAnchorInf->setMinimumHeight(230);
  v3->addWidget(SprdAnchorInf);
  auto* h3 = new QHBoxLayout;
  h3->addWidget(new QLabel(Q("アンカー総本数 ："), f3));
  LblSouHonsuu = new QLabel(f3);
  LblSouHonsuu->setObjectName("LblSouHonsuu");
  LblSouHonsuu->setMinimumWidth(50);
  LblSouHonsuu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  h3->addWidget(LblSouHonsuu);
  h3->addWidget(new QLabel(Q("(本/式)"), f3));
  LblAncCount = new QLabel(f3);
  LblAncCount->setObjectName("LblAncCount");
  LblAncCount->hide();
  h3->addStretch();
  auto button = [&](const char* caption, const char* name) {
    auto* b = new forms::CommandButton(Q(caption), f3, name);
    h3->addWidget(b);
    return b;
  };
  CmbSetAncName = button("呼び名一括入力", "CmbSetAncName");
  CmdSort[0] = button("昇順", "CmdSort_0");
  CmdSort[1] = button("降順", "CmdSort_1");
  Command6 = button("統合", "Command6");
  CmdUpDown[0] = button("↑", "CmdUpDown_0");
  CmdUpDown[1] = button("↓", "CmdUpDown_1");
  CmdNew = button("追加", "CmdNew");
  CmdAdd = button("挿入", "CmdAdd");
  CmdDelete = button("削除", "CmdDelete");
  PmFBtnSuuryou = new forms::FlatButton(f3, "PmFBtnSuuryou");
  h3->addWidget(PmFBtnSuuryou);
  v3->addLayout(h3);
  root->addWidget(f3);

  auto* bottom = new QHBoxLayout;
  PmFlatBtnSuuryouWeb = new forms::FlatButton(this, "PmFlatBtnSuuryouWeb", Q("数量計算について"));
  SetUpWebButton();
  CmdAllClear = new forms::CommandButton(Q("全削除"), this, "CmdAllClear");
  CmdMakeSuuryouList = new forms::CommandButton(Q("計算書作成"), this, "CmdMakeSuuryouList");
  cmdOK = new forms::CommandButton(Q("OK"), this, "cmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");
  bottom->addWidget(PmFlatBtnSuuryouWeb);
  bottom->addWidget(CmdAllClear);
  bottom->addStretch();
  bottom->addWidget(CmdMakeSuuryouList);
  bottom->addWidget(cmdOK);
  bottom->addWidget(CmdCancel);
  root->addLayout(bottom);

  txtMessage = new QLineEdit(this);
  txtMessage->setObjectName("txtMessage");
  txtMessage->setReadOnly(true);
  txtMessage->hide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // Ticks every 100 ms once started; Build itself does not start it.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

  PopupSousa = new QMenu(this);
  PopupSousa->setObjectName("PopupSousa");
  auto action = [&](const char* text, const char* name) {
    QAction* a = PopupSousa->addAction(Q(text));
    a->setObjectName(name);
    return a;
  };
  PopupKetugou = action("アンカー長を統合", "PopupKetugou");
  PopupUP = action("↑  上へ", "PopupUP");
  PopupDOWN = action("↓  下へ", "PopupDOWN");
  Popupbar = PopupSousa->addSeparator();
  Popupbar->setObjectName("Popupbar");
  PopupAdd = action("追加", "PopupAdd");
  PopupInsert = action("挿入", "PopupInsert");
  PopupDelete = action("削除", "PopupDelete");

  SetupGrid();

  // Wiring.
  auto rows = [this](auto op) { return [this, op] { RowAction(op); }; };
  // Each operation is wrapped by rows into a slot that calls RowAction, which does the pull and
  // the push around it. Buttons and menu entries pass the same AncGrid call, so a change to one
  // must be made to its counterpart too.
  connect(CmdNew, &QPushButton::clicked, this, rows([](AncGrid& g, const CalcInputs& in) { g.AddRow(in); }));
  connect(CmdAdd, &QPushButton::clicked, this, rows([](AncGrid& g, const CalcInputs& in) { g.InsertRow(in); }));
  connect(CmdDelete, &QPushButton::clicked, this, rows([](AncGrid& g, const CalcInputs& in) { g.DeleteRow(in); }));
  connect(PopupAdd, &QAction::triggered, this, rows([](AncGrid& g, const CalcInputs& in) { g.AddRow(in); }));
  connect(PopupInsert, &QAction::triggered, this, rows([](AncGrid& g, const CalcInputs& in) { g.InsertRow(in); }));
  connect(PopupDelete, &QAction::triggered, this, rows([](AncGrid& g, const CalcInputs& in) { g.DeleteRow(in); }));
  // i is the direction handed on to the core: 0 for up and ascending, 1 for down and descending,
  // matching the captions of the button pairs.
  for (int i = 0; i < 2; ++i) {
    auto move = rows([i](AncGrid& g, const CalcInputs& in) { g.MoveAncRow(i, in); });
    connect(CmdUpDown[static_cast<size_t>(i)], &QPushButton::clicked, this, move);
    connect(i == 0 ? PopupUP : PopupDOWN, &QAction::triggered, this, move);
    connect(CmdSort[static_cast<size_t>(i)], &QPushButton::clicked, this,
            rows([i](AncGrid& g, const CalcInputs& in) { g.Sort(i, in); }));
  }
  connect(Command6, &QPushButton::clicked, this, [this] { TougouAncTyou(); });
  connect(PopupKetugou, &QAction::triggered, this, [this] { TougouAncTyou(); });
  connect(CmbSetAncName, &QPushButton::clicked, this, [this] { CmbSetAncName_Click(); });
  connect(CmdAllClear, &QPushButton::clicked, this, [this] { CmdAllClear_Click(); });
  connect(CmdMakeSuuryouList, &QPushButton::clicked, this, [this] { CmdMakeSuuryouList_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
  connect(CmdSankou, &QPushButton::clicked, this, [this] { CmdSankou_Click(); });
  connect(CmdFai, &QPushButton::clicked, this, [this] { CmdFai_Click(); });
  connect(CmdYotyou, &QPushButton::clicked, this, [this] { CmdYotyou_Click(); });
  connect(PmFBtnSuuryou, &forms::FlatButton::Click, this, [this] { DlgSuuryouInfo::ShowForm(this); });
  connect(PmFBtnLoss, &forms::FlatButton::Click, this, [this] { DlgSuuryouLoss::ShowForm(this); });
  connect(PmFBtnIsetu, &forms::FlatButton::Click, this, [this] { DlgSuuryouIsetu::ShowForm(this); });

  auto list = [this](QComboBox* c, auto click) {
    // activated comes from a choice by the user and not from setCurrentIndex, so filling the lists
    // does not count as a click. The full pull comes first so that entries in the other boxes are
    // in core_ before the click rebuilds lists; the full push follows because one choice can
    // change the lists below it.
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this, click](int index) {
      if (pushing_) return;
      PullFromScreen();
      (core_.*click)(index);
      PushToScreen();
    });
  };
  list(CmbKouzai, &frmSuuryouJyoukenCore::CmbKouzai_Click);
  list(CmbKouhouName, &frmSuuryouJyoukenCore::CmbKouhouName_Click);
  list(CmbKikaku, &frmSuuryouJyoukenCore::CmbKikaku_Click);
  list(CmbYobina, &frmSuuryouJyoukenCore::CmbYobina_Click);
  // EnableInputs asks core_ whether the plate is needed, so the new choice has to be pulled before
  // it is called.
  connect(CmbHanryokuType, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (!pushing_) PullFromScreen(), EnableInputs();
  });
  for (QCheckBox* c : {ChkBousyoku, ChkIsetu, ChkAshiba})
    connect(c, &QCheckBox::toggled, this, [this] {
      // toggled is also emitted by setChecked, so the guard matters here. Without it, a change of
      // ChkBousyoku during PushToScreen would pull the still old ChkIsetu and ChkAshiba over the
      // values in core_ that were about to be shown.
      if (!pushing_) PullFromScreen(), EnableInputs();
    });
  // These four recalculate the rows when the box is left, not at each keystroke, so a half-typed
  // number does not run through the calculation.
  for (forms::NumberBox* b : {imNLa, imNLoss, imNSakukoukei, imNYotyou})
    connect(b, &forms::InputBoxBase::LostFocus, this, [this] { Recalc(); });
  for (forms::NumberBox* b : {imNTd, imNSakukoukei, imNYotyou, imNLa, imNPlateH, imNPlateThick, imNLoss, imNIsetu,
                              imNAshiba, imNExtenshion, imNHeisokutyou, imNKusabiKousokugu})
    connect(b, &forms::InputBoxBase::Change, this, [this, b] {
      // An entry by the user clears the mark of a number that did not fit. During a push the marks
      // are left alone here, since PushToScreen sets and clears them itself.
      if (!pushing_) core_.DamagedBoxes.erase(b->objectName().toStdString());
    });
  for (forms::NumberBox* b : {imNTd, imNSakukoukei, imNYotyou, imNLa, imNPlateH, imNPlateThick, imNLoss, imNIsetu,
                              imNAshiba, imNExtenshion, imNHeisokutyou, imNKusabiKousokugu})
    connect(b, &forms::NumberBox::KeyDown, this, [b](forms::KeyArgs& k) { CommonEvent::ClearOnDeleteKey(b, k.KeyCode); });
  // Delete empties the active cell or the unlocked cells of the block; the
  // computed cells follow when the cell is left.
  connect(SprdAnchorInf, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    // Once the helper has handled the key, the code is zeroed so that the key is not processed a
    // second time.
    if (CommonControl::SpreadDeleteKey(*SprdAnchorInf, static_cast<int16_t>(k.KeyCode))) k.KeyCode = 0;
  });
  connect(SprdAnchorInf, &forms::Grid::LeaveCell, this, [this](int, int, int, int, bool&) { Recalc(); });
  // Return in the last row or a click outside the grid commits an entry
  // without leaving its cell: the total and the computed cells follow the
  // entry itself.
  connect(SprdAnchorInf, &forms::Grid::EditMode, this, [this](int, int, int mode, bool changed) {
    // Mode 0 is the end of editing. Entering a cell, or leaving it without a change, needs no
    // recalculation.
    if (mode == 0 && changed) Recalc();
  });
  // The menu opens on the press of the right button.
  connect(SprdAnchorInf, &forms::Grid::RightClick, this, [this](int clickType, int, int, int x, int y) {
    if (clickType != 1) return;
    // Comes before the menu opens, because the entries shown depend on the rows selected at this
    // moment.
    PreparePopup();
    PopupSousa->popup(SprdAnchorInf->viewport()->mapToGlobal(QPoint(x, y)));
  });
}

void frmSuuryouJyouken::SetupGrid() {
  // Heading rows count up from kSpreadHeader and column 0 holds the row numbers. The group
  // headings must cover exactly the columns below them: ten from column 3 reach 12, five from
  // column 8 also reach 12.
  forms::Grid& g = *SprdAnchorInf;
  CommonControl::SetSpreadStyle(g);
  g.SetMaxCols(14);
  g.SetColHeaderRows(3);
  g.SetText(0, sheet::kSpreadHeader, "No");
  g.AddCellSpan(0, sheet::kSpreadHeader, 1, 3);
  g.SetText(3, sheet::kSpreadHeader, "アンカー1本当たり数量　(m/本)");
  g.AddCellSpan(3, sheet::kSpreadHeader, 10, 1);
  g.SetText(8, sheet::kSpreadHeader + 1, "削孔土質 (m)");
  g.AddCellSpan(8, sheet::kSpreadHeader + 1, 5, 1);
  for (int c = 1; c <= 14; ++c) {
    const Heading& h = kHeadings[c - 1];
    // Turns the 1-based firstRow into a grid row. Column 13 with firstRow 1 starts at
    // kSpreadHeader and spans three rows; column 8 with firstRow 3 lands in kSpreadHeader + 2 and
    // needs no span.
    const int32_t row = sheet::kSpreadHeader + h.firstRow - 1;
    g.SetText(c, row, h.text);
    if (h.firstRow < 3) g.AddCellSpan(c, row, 1, 4 - h.firstRow);
  }
  // The third heading row holds the two-line headings (全長 (ﾃﾝﾄﾞﾝ長) (m), 粘性土・砂質土).
  g.SetRowHeight(sheet::kSpreadHeader, 12);
  g.SetRowHeight(sheet::kSpreadHeader + 1, 12);
  g.SetRowHeight(sheet::kSpreadHeader + 2, 34);
  // Each heading line whole: 本数 (本/式), (ﾃﾝﾄﾞﾝ長), 反力体等, 粘性土・ and the like.
  const double widths[14] = {14, 6, 8, 6, 6, 7, 6, 7, 7, 7, 7, 7, 6.5, 12};
  for (int c = 1; c <= 14; ++c) g.SetColWidth(c, widths[c - 1]);
  // The grid starts with one formatted row; PushGrid sets the real number and formats again.
  g.SetMaxRows(1);
  SetAncRowFormat(1);
}

// Gives all fourteen cells of one row their type, limits, alignment and lock. Rows added by
// SetMaxRows need this call before they are used.
void frmSuuryouJyouken::SetAncRowFormat(int row) {
  forms::Grid& g = *SprdAnchorInf;
  g.SetRowHeight(row, 11.5);
  for (int c = 1; c <= 14; ++c) {
    // The setters below act on the current cell, so column and row have to be selected first.
    g.SetCol(c), g.SetRow(row);
    // Column 3 is text although it shows a length, since its heading puts the tendon length in
    // brackets beside the total length.
    const bool text = c == 1 || c == 3 || c == 14;
    g.SetCellType(text ? sheet::CellTypeEdit : sheet::CellTypeFloat);
    if (text) {
      g.SetTypeMaxEditLen(c == 1 ? 30 : c == 3 ? 10 : 60);
      g.SetTypeHAlign(c == 3 ? sheet::TypeHAlignRight : sheet::TypeHAlignLeft);
    } else {
      // The count has no decimals, the grout volume two, the lengths one.
      g.SetTypeFloatDecimalPlaces(static_cast<int16_t>(c == 2 ? 0 : c == 13 ? 2 : 1));
      // Column 5, the free length, is the one number that may be negative. The cell is locked, so
      // such a value comes from the calculation and not from typing.
      g.SetTypeFloatMin(c == 5 ? -99999.9 : 0);
      g.SetTypeFloatMax(c == 2 ? 999 : c == 6 ? 9.9 : c >= 8 && c <= 12 ? 999.9 : c == 13 ? 999.99 : 99999.9);
      g.SetTypeHAlign(sheet::TypeHAlignRight);
    }
    g.SetTypeVAlign(sheet::TypeVAlignCenter);
    // The locked columns are the computed ones. They are exactly those PullGrid leaves out, so a
    // column that changes sides must be changed in both places.
    g.SetLock(c == 3 || c == 4 || c == 5 || c == 7 || c == 13);
  }
  // A solid black line closes the count and the grout columns on the right.
  for (int c : {2, 13}) g.SetCellBorder(c, row, c, row, sheet::kBorderRight, sheet::RGB(0, 0, 0), 1);
}

// The order is fixed: core_ takes the data, Load prepares its state from it, and the push then
// shows that state. The caller's object is read and not written.
void frmSuuryouJyouken::Begin(const CDataSuuryouJyouken& data) {
  core_.Begin(data);
  core_.Load();
  PushToScreen();
}

// data must not be null, as it is dereferenced at once. After OK the pointer is set to the edited
// object; after a cancel it is not touched.
void frmSuuryouJyouken::ShowForm(std::shared_ptr<CDataSuuryouJyouken>& data, QWidget* owner) {
  frmSuuryouJyouken w(owner);
  w.Begin(*data);
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
  if (w.core_.IsAccepted) {
    auto copy = w.core_.Copy();
    // The two print settings are kept in core_ beside the copy, so they are written into it here,
    // before it is handed over.
    copy->PrintSoukatu = w.core_.SoukatuFlag;
    copy->IchiranHeaderType = w.core_.HeaderType;
    data = copy;
  }
}

// ------------------------------------------------------------- screen sync

void frmSuuryouJyouken::PushGrid() {
  forms::Grid& g = *SprdAnchorInf;
  const AncGrid& a = core_.SprdAnchorInf;
  // Painting is off while the cells change, so the user does not see the rows being filled one by
  // one.
  g.SetReDraw(false);
  // A different row count formats all rows anew, not just the added ones.
  if (g.MaxRows() != a.RowCount()) {
    g.SetMaxRows(a.RowCount());
    for (int r = 1; r <= a.RowCount(); ++r) SetAncRowFormat(r);
  }
  // Writes a cell when its text differs from the model. This runs after every recalculation, when
  // most cells are usually unchanged.
  for (int r = 1; r <= a.RowCount(); ++r)
    for (int c = 1; c <= 14; ++c)
      if (g.GetText(c, r) != a.Text(c, r)) g.SetText(c, r, a.Text(c, r));
  // The model may carry a column below 1, which would be the row-number column; the active cell is
  // kept at column 1 or further right.
  g.SetActiveCell(std::max(1, a.ActiveCol), a.ActiveRow);
  g.SetReDraw(true);
  LblSouHonsuu->setText(Q(a.TotalCountText()));
  LblAncCount->setText(Q(a.AncTypeCountText()));
}

void frmSuuryouJyouken::PullGrid() {
  forms::Grid& g = *SprdAnchorInf;
  // Text still being typed is not in the cell yet, so it is committed before the cells are read.
  if (g.IsEditing()) g.CommitEdit();
  AncGrid& a = core_.SprdAnchorInf;
  // The row count is taken first, so that the model has a row for each SetText below. The columns
  // read are the ones open to input; computed texts in the model are not overwritten from the
  // screen.
  a.SetRowCount(g.MaxRows());
  for (int r = 1; r <= a.RowCount(); ++r)
    for (int c : {1, 2, 6, 8, 9, 10, 11, 12, 14}) a.SetText(c, r, g.GetText(c, r));
  // The clamp needs a grid of at least one row, as its upper bound must not fall below 1.
  a.ActiveRow = std::clamp<int>(g.ActiveRow(), 1, a.RowCount());
  a.ActiveCol = std::max<int>(1, g.ActiveCol());
  if (g.IsBlockSelected()) {
    a.BlockFirst = g.SelBlockRow();
    a.BlockLast = g.SelBlockRow2();
  } else {
    // 0 and 0 stand for no block. PreparePopup depends on both ends being equal in this case.
    a.BlockFirst = a.BlockLast = 0;
  }
}

void frmSuuryouJyouken::PushToScreen() {
  // Set before the first widget changes and cleared after the last, so the whole push counts as
  // one step for the handlers.
  pushing_ = true;
  frmSuuryouJyoukenCore& c = core_;
  FillCombo(CmbKouzai, c.CmbKouzai);
  FillCombo(CmbKouhouName, c.CmbKouhouName);
  FillCombo(CmbKikaku, c.CmbKikaku);
  FillCombo(CmbYobina, c.CmbYobina);
  // A number a box cannot hold (a damaged project's) the box limits to its
  // range; "計算書作成" refuses it until the box is entered anew. A text the
  // box already shows (read back and pushed again) keeps its mark.
  const std::pair<forms::NumberBox*, const std::string*> boxes[] = {
      {imNTd, &c.imNTd},         {imNYotyou, &c.imNYotyou},         {imNLa, &c.imNLa},
      {imNSakukoukei, &c.imNSakukoukei}, {imNPlateH, &c.imNPlateH}, {imNPlateThick, &c.imNPlateThick},
      {imNExtenshion, &c.imNExtenshion}, {imNHeisokutyou, &c.imNHeisokutyou},
      {imNKusabiKousokugu, &c.imNKusabiKousokugu}, {imNLoss, &c.imNLoss}, {imNIsetu, &c.imNIsetu},
      {imNAshiba, &c.imNAshiba}};
  for (const auto& [b, t] : boxes) {
    // Has to be taken before SetText, which makes the two texts alike. Example: a plate side of
    // 1500 in a box up to 999 is new, does not fit and is marked. The limited text is later pulled
    // into core_; at the next push box and model agree, and the mark survives.
    const bool fresh = b->Text() != Q(*t);
    b->SetText(Q(*t));
    if (!fresh) continue;
    const std::string name = b->objectName().toStdString();
    const bool empty = vb::Trim(*t).empty();
    // A text that is not a number becomes NaN. Comparisons with NaN are false, so it falls through
    // to the marking branch; a blank text is tested separately and counts as undamaged.
    const double v = !empty && vb::IsNumeric(*t) ? vb::CDbl(*t) : std::nan("");
    if (empty || (v >= b->MinValue() && v <= b->MaxValue()))
      c.DamagedBoxes.erase(name);
    else
      c.DamagedBoxes.insert(name);
  }
  CmbSakukouType->setCurrentIndex(c.CmbSakukouType);
  CmbKumitate->setCurrentIndex(c.CmbKumitate);
  CmbTeityaku->setCurrentIndex(c.CmbTeityaku);
  CmbKakudoDaiza->setCurrentIndex(c.CmbKakudoDaiza);
  CmbHanryokuType->setCurrentIndex(c.CmbHanryokuType);
  CmbInjectionPipe->setCurrentIndex(c.CmbInjectionPipe);
  ChkBousyoku->setChecked(c.ChkBousyoku);
  ChkIsetu->setChecked(c.ChkIsetu);
  ChkAshiba->setChecked(c.ChkAshiba);
  // Any value other than 0 selects the long type, so the array is never indexed beyond 1.
  OptSEEE[static_cast<size_t>(c.OptSEEE == 0 ? 0 : 1)]->setChecked(true);
  LblBousyoku->setText(Q(c.LblBousyoku));
  ShowMethodGroup();
  // Reads the check boxes from the screen, so it has to follow the setChecked calls above.
  EnableInputs();
  PushGrid();
  pushing_ = false;
}

// The counterpart of PushToScreen: a field added to one belongs in the other, or the next push
// undoes the user's entry. Of the four material lists just the index is read, since their items
// and enabled state belong to core_.
void frmSuuryouJyouken::PullFromScreen() {
  frmSuuryouJyoukenCore& c = core_;
  c.CmbKouzai.index = CmbKouzai->currentIndex();
  c.CmbKouhouName.index = CmbKouhouName->currentIndex();
  c.CmbKikaku.index = CmbKikaku->currentIndex();
  c.CmbYobina.index = CmbYobina->currentIndex();
  c.imNTd = S(imNTd->Text());
  c.imNYotyou = S(imNYotyou->Text());
  c.imNLa = S(imNLa->Text());
  c.imNSakukoukei = S(imNSakukoukei->Text());
  c.imNPlateH = S(imNPlateH->Text());
  c.imNPlateThick = S(imNPlateThick->Text());
  c.imNExtenshion = S(imNExtenshion->Text());
  c.imNHeisokutyou = S(imNHeisokutyou->Text());
  c.imNKusabiKousokugu = S(imNKusabiKousokugu->Text());
  c.imNLoss = S(imNLoss->Text());
  c.imNIsetu = S(imNIsetu->Text());
  c.imNAshiba = S(imNAshiba->Text());
  c.CmbSakukouType = CmbSakukouType->currentIndex();
  c.CmbKumitate = CmbKumitate->currentIndex();
  c.CmbTeityaku = CmbTeityaku->currentIndex();
  c.CmbKakudoDaiza = CmbKakudoDaiza->currentIndex();
  c.CmbHanryokuType = CmbHanryokuType->currentIndex();
  c.CmbInjectionPipe = CmbInjectionPipe->currentIndex();
  c.ChkBousyoku = ChkBousyoku->isChecked();
  c.ChkIsetu = ChkIsetu->isChecked();
  c.ChkAshiba = ChkAshiba->isChecked();
  c.OptSEEE = OptSEEE[1]->isChecked() ? 1 : 0;
  PullGrid();
}

void frmSuuryouJyouken::ShowMethodGroup() {
  using G = suuryoucat::MethodGroup;
  // Each frame is compared with the one current group, so two can never show together; a group
  // without a frame hides all six.
  const G g = core_.Group;
  FrameSEEE->setVisible(g == G::SEEE);
  FrameSSL->setVisible(g == G::SSL);
  FrameKTB->setVisible(g == G::KTB);
  FrameRSI->setVisible(g == G::RSI);
  FrameSSLMP->setVisible(g == G::SSLMP);
  FrameKusabi->setVisible(g == G::Kusabi);
}

void frmSuuryouJyouken::EnableInputs() {
  // The plate state comes from core_, the other three from the check boxes, so callers reacting to
  // an input pull the screen first.
  const bool plate = core_.IsPlateInputNeeded();
  for (QWidget* w : {static_cast<QWidget*>(imNPlateH), static_cast<QWidget*>(imNPlateThick)}) {
    w->setEnabled(plate);
    CommonControl::SetEnabledColor(plate, w);
  }
  LblPlateH->setEnabled(plate);
  LblPlateThick->setEnabled(plate);
  CmdSankou->setEnabled(plate);
  const bool isetu = ChkIsetu->isChecked(), ashiba = ChkAshiba->isChecked(), bousyoku = ChkBousyoku->isChecked();
  imNIsetu->setEnabled(isetu), LblIsetu->setEnabled(isetu);
  CommonControl::SetEnabledColor(isetu, imNIsetu);
  imNAshiba->setEnabled(ashiba), LblAshiba->setEnabled(ashiba);
  CommonControl::SetEnabledColor(ashiba, imNAshiba);
  LblBousyoku->setEnabled(bousyoku);
  LblBousyoku->setStyleSheet(bousyoku ? "background-color: #FFFFDD; border: 1px solid black;"
                                      : "border: 1px solid #808080;");
}

// Brings the computed columns and the total up to date after an entry. Just the grid is pushed
// back, so the boxes keep their text as typed. With pushing_ set, a LeaveCell or EditMode raised
// by PushGrid returns at the first line instead of starting another round.
void frmSuuryouJyouken::Recalc() {
  if (pushing_) return;
  PullFromScreen();
  core_.CalcRowValues();
  pushing_ = true;
  PushGrid();
  pushing_ = false;
}

// ----------------------------------------------------------------- actions

void frmSuuryouJyouken::RowAction(const std::function<void(AncGrid&, const CalcInputs&)>& op) {
  // The pull gives the operation the rows as typed, with the active row and block it works on.
  PullFromScreen();
  op(core_.SprdAnchorInf, core_.Inputs());
  pushing_ = true;
  PushGrid();
  // Done while pushing_ is still set, so a cell event raised by the selection change does not
  // start Recalc.
  SprdAnchorInf->SetSelection(-1, -1, -1, -1);
  pushing_ = false;
}

void frmSuuryouJyouken::PreparePopup() {
  PullGrid();
  const AncGrid& a = core_.SprdAnchorInf;
  // True without a block (0 and 0) and for a block of one row, such as 4 to 4: the row commands
  // show. A block from 2 to 5 shows just the merge command.
  const bool single = a.BlockFirst == a.BlockLast;
  PopupKetugou->setVisible(!single);
  for (QAction* x : {PopupUP, PopupDOWN, Popupbar, PopupAdd, PopupInsert, PopupDelete}) x->setVisible(single);
}

void frmSuuryouJyouken::TougouAncTyou() {
  PullFromScreen();
  // Becomes true when the user declines the plan shown. It stays false if the merge ends without
  // asking.
  bool refused = false;
  // The merge works out a plan and calls back with it; the dialog shows the plan, and its answer
  // decides whether the merge goes on.
  suuryou::TougouAncTyou(core_.SprdAnchorInf, core_.Inputs(), [&](const MergePlan& plan) {
    const bool ok = DlgSuuryouTougou::ShowForm(plan.anctyou, plan.zentyou, plan.selected, plan.merged, this);
    refused = !ok;
    return ok;
  });
  pushing_ = true;
  PushGrid();
  // After a refusal the selected rows stay marked, so the user can carry on from the same block.
  if (!refused) SprdAnchorInf->SetSelection(-1, -1, -1, -1);
  pushing_ = false;
}

void frmSuuryouJyouken::CmbSetAncName_Click() {
  PullFromScreen();
  // The dialog opens with the type and added text kept in the data. Both are locals, so a cancel
  // leaves core_ with its former settings.
  int16_t type = core_.Copy()->InputType;
  std::string add = core_.Copy()->InputAddString;
  if (!DlgSuuryouAncName::ShowForm(type, add, this)) return;
  core_.SetAncNames(type, add);
  pushing_ = true;
  PushGrid();
  pushing_ = false;
}

void frmSuuryouJyouken::CmdAllClear_Click() {
  if (forms::MsgBox(Q("数量計算の条件を全て削除しますか？"), forms::vbYesNo | forms::vbInformation, {}, this) !=
      forms::vbYes)
    return;
  // No pull is needed, since the entries on the screen are about to be discarded; the full push
  // then shows the emptied state.
  core_.AllClear();
  PushToScreen();
}

// Must come before Material(), as its pull brings core_ up to the screen. The standard is demanded
// just when its list is enabled, so a method whose list is disabled passes without one.
bool frmSuuryouJyouken::ReferenceMaterialChosen() {
  PullFromScreen();
  const frmSuuryouJyoukenCore& c = core_;
  if (c.KouzaiCode == -1 || c.KouhouCode == -1 || (c.CmbKikaku.enabled && c.CmbKikaku.index < 0)) {
    forms::MsgBox(Q("アンカー材料を選択してから、参照して下さい。"), forms::vbInformation, {}, this);
    return false;
  }
  return true;
}

ReferenceMaterial frmSuuryouJyouken::Material() const {
  const frmSuuryouJyoukenCore& c = core_;
  // The list index is moved up by one: nothing chosen, -1, becomes 0, and the third entry, index
  // 2, becomes 3.
  return {c.KouzaiCode, c.KouhouCode, c.KikakuCode, static_cast<int16_t>(c.CmbYobina.index + 1),
          c.CmbKouhouName.Text(), c.CmbKikaku.Text()};
}

void frmSuuryouJyouken::CmdSankou_Click() {
  if (!ReferenceMaterialChosen()) return;
  const ReferenceMaterial m = Material();
  std::string text = "工法名　　　　 ：　" + m.kouhouName;
  if (!m.kikakuName.empty()) text += "  [" + m.kikakuName + "]";
  int32_t side = 0, thick = 0;
  if (DlgSuuryouPlateList::ShowForm(m.kouzai, m.kouhou, m.kikaku, m.selectIndex, text, side, thick, this)) {
    // 0 means no value and leaves the box blank rather than showing a zero. The texts reach core_
    // with the next pull.
    imNPlateH->SetText(side == 0 ? QString() : QString::number(side));
    imNPlateThick->SetText(thick == 0 ? QString() : QString::number(thick));
  }
}

void frmSuuryouJyouken::CmdFai_Click() {
  if (!ReferenceMaterialChosen()) return;
  int32_t d = 0;
  if (!DlgSuuryouSakukoukeiList::ShowForm(Material(), d, this)) return;
  // The box's range starts at 1, so a diameter of 0 is shown as an empty box. Recalc is called
  // directly because the value is set by code, without the user leaving the box.
  if (d == 0) imNSakukoukei->SetNull();
  else imNSakukoukei->SetValue(d);
  Recalc();
}

void frmSuuryouJyouken::CmdYotyou_Click() {
  if (!ReferenceMaterialChosen()) return;
  int32_t a = 0;
  if (!DlgSuuryouYotyouList::ShowForm(Material(), a, this)) return;
  // Millimetres to metres: 1500 becomes 1.5. The divisor is a floating-point number; an integer
  // division would cut this to 1. An allowance of 0 empties the box, although 0 lies within its
  // range.
  if (a == 0) imNYotyou->SetNull();
  else imNYotyou->SetValue(a / 1000.0);
  Recalc();
}

void frmSuuryouJyouken::cmdOK_Click() {
  PullFromScreen();
  try {
    // GetData reports input it cannot take by throwing. The message is shown and the dialog stays
    // open with the entries intact; IsAccepted, which ShowForm tests, is set after this step has
    // succeeded.
    core_.GetData();
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description()), forms::vbInformation, {}, this);
    return;
  }
  core_.IsAccepted = true;
  accept();
}

void frmSuuryouJyouken::CmdCancel_Click() { reject(); }

void frmSuuryouJyouken::FocusMissingItem() {
  // The names are compared with core_.MissingItem as whole texts, so they must match its wording
  // exactly; a renamed item would simply get no focus.
  const std::pair<const char*, QWidget*> boxes[] = {
      {"アンカー材料", CmbYobina},    {"設計荷重", imNTd},           {"緊張余長", imNYotyou},
      {"アンカー体長", imNLa},        {"削孔径", imNSakukoukei},     {"プレート幅", imNPlateH},
      {"プレート厚さ", imNPlateThick}, {"削孔方式", CmbSakukouType}, {"組立加工", CmbKumitate},
      {"定着方式", CmbTeityaku},      {"角度調整台座", CmbKakudoDaiza}, {"ロス率", imNLoss},
      {"ボーリングマシン移設", imNIsetu}, {"足場工", imNAshiba},   {"エキステンションキット", imNExtenshion},
      {"芯抜き閉塞長", imNHeisokutyou}, {"反力体種別", CmbHanryokuType}, {"アンカー体拘束具長", imNKusabiKousokugu}};
  for (const auto& [name, box] : boxes)
    if (core_.MissingItem == name && box->isVisible() && box->isEnabled()) {
      box->setFocus(Qt::OtherFocusReason);
      return;
    }
  // Tested by its beginning, so a longer text starting with these words still leads to the grid.
  if (core_.MissingItem.starts_with("アンカー長情報")) SprdAnchorInf->setFocus(Qt::OtherFocusReason);
}

void frmSuuryouJyouken::CmdMakeSuuryouList_Click() {
  PullFromScreen();
  std::optional<suuryousheet::QuantitySheets> sheets;
  try {
    // Three outcomes: an exception with a message, an empty result when an item is missing, or the
    // sheets. In the second case the focus goes to the input concerned.
    sheets = core_.MakeSheets(projectfile::Records().CondChoice);
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description()), forms::vbInformation, {}, this);
    return;
  }
  if (!sheets) {
    FocusMissingItem();
    return;
  }
  // A cost problem does not stop the output: the user is told that the material quantities are
  // left out, and the sheets open all the same.
  if (!sheets->costProblem.empty())
    forms::MsgBox(Q(sheets->costProblem + "\r材料の数量は計算書に含まれていません。"), forms::vbInformation, {}, this);
  // Local copies go to the list window and are stored back after it closes. The full push follows
  // because AfterSheets works on core_, and the screen has to show the state it leaves.
  int16_t soukatu = core_.SoukatuFlag, header = core_.HeaderType;
  frmSuuryouList::ShowForm(*sheets, soukatu, header, this);
  core_.SoukatuFlag = soukatu;
  core_.AfterSheets(header);
  PushToScreen();
}

}  // namespace suuryouwin
