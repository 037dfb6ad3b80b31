/*
 * Runs the window in which the terrain lines, strata and boundary line are entered, the slope
 * ranges are picked and the automatic layout is started and shown. Grids, mouse clicks and menus
 * edit the shared terrain and layout-condition states, while core_ draws from those states onto
 * the surface of vsDraw1. A typed cell goes from the grid's Change signal into the data; other
 * edits change the data first, then refill the grid with Zahyou_SpreadSet and redraw. While the
 * window itself writes to a grid, filling_ keeps the Change handlers from storing the text again.
 * Form_Load has to run before the window is used, and CloseWindow settles the project records and
 * hides the window.
 */
#include "MainEXE/terrain/window/coordinate_INPUT.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QResizeEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QMenu>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/drawing/window/DlgExportCAD.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/terrain/window/DlgXML.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/terrain/core/TerrainEdit.h"
#include "common/fileutil/PmFileUtil.h"
#include "common/spread/CommonControl.h"
#include "common/spread/basSpreadOption.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "platform/system/system.h"
#include "MainEXE/interchange/ConectXML.h"
#include "MainEXE/autolayout/CaseDrawing.h"
#include "MainEXE/autolayout/CasePanel.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/AutoLayoutRunner.h"
#include "MainEXE/autolayout/window/frmHanRept.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/terrain/HanKeep.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "MainEXE/layout/window/Auto_Cal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {


// Tooltip of the steps whose part is not in this build (as the main window's).

TerrainData& T() { return terrain::State(); }
LayoutConditions& LC() { return layoutcond::State(); }

// Coordinates are shown with the three decimals the float cells are set to, so 1.5 reads "1.500".
std::string F3(double v) { return vb::Format(v, "0.000"); }

std::string ShapeName(int code) { return terrain::KeijyouName(code); }

// The style sheet has its own disabled look, so that the steps visibly grey when Form_EnabledCtrl
// switches them off; a style with fixed colours would otherwise keep them.
QToolButton* FlowButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* b = new forms::ToolButton(parent);
  b->setObjectName(name);
  b->setText(caption);
  b->setAutoRaise(false);
  b->setMinimumSize(170, 34);
  b->setStyleSheet(
      "QToolButton{font-weight:bold;font-size:11pt;color:rgb(0,0,128);background:rgb(164,205,242);"
      "border:3px solid rgb(0,0,128);} QToolButton:hover{color:rgb(0,0,255);background:rgb(203,247,248);}"
      "QToolButton:pressed{color:rgb(0,0,255);background:rgb(196,222,247);}"
      "QToolButton:disabled{color:gray;background:rgb(212,208,200);border-color:gray;}");
  return b;
}

}  // namespace

// Build comes first because the core is given the surface of vsDraw1, which Build creates.
// Handlers that can run during Build must therefore cope with an empty core_. The data are put
// into the controls later, by Form_Load.
coordinate_INPUT::coordinate_INPUT(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("coordinate_INPUT");
  setWindowTitle(Q("自動計算"));
  Build();
  core_ = std::make_unique<terrain::coordinate_INPUTCore>(T(), LC(), vsDraw1->Surface());
  core_->DoshituColor = shellsettings::Settings().DoshitsuColor;
  forms::ResizeTwips(this, 13080, 8490);
}

coordinate_INPUT::~coordinate_INPUT() {
  // The Closed callback captures this window and uses nori_ and the flow buttons. Dropping it
  // keeps a slope dialog that is destroyed later from calling into a window already taken apart.
  if (nori_) nori_->Closed = nullptr;
}

// ------------------------------------------------------------ layout

QWidget* coordinate_INPUT::BuildGridPage(int index, const QString& name, int cols) {
  // Makes the page of one coordinate grid with its edit buttons. The index is that of the grid: 0
  // ground, 1 slip surface, 2 anchorage ground, 3 stratum lines, all kept in vaSpread3, and 4 the
  // boundary line, kept in sprdFutuuka.
  auto* page = new QWidget(SSTab1);
  auto* v = new QVBoxLayout(page);
  auto* g = new forms::Grid(page);
  g->setObjectName(name);
  CommonControl::SetSpreadStyle(*g);
  g->SetMaxCols(cols);
  g->SetMaxRows(400);
  g->SetText(1, 0, "距離 X(m)");
  g->SetText(2, 0, "標高 Y(m)");
  g->SetColWidth(1, 10);
  g->SetColWidth(2, 10);
  for (int c = 1; c <= 2; ++c) {
    // Row -1 addresses the whole column, so the type and limits that follow hold for each of its
    // rows.
    g->SetCol(c), g->SetRow(-1);
    g->SetCellType(sheet::CellTypeFloat);
    g->SetTypeFloatDecimalPlaces(3);
    g->SetTypeFloatMin(-999.999);
    g->SetTypeFloatMax(9999.999);
  }
  // Only the slip surface and the anchorage ground have a shape for each point. The column is
  // static text: the shape is chosen in a dialog opened by a click, so the text cannot drift from
  // the stored code.
  if (cols == 3) {
    g->SetText(3, 0, "形状");
    g->SetCol(3), g->SetRow(-1);
    g->SetCellType(sheet::CellTypeStaticText);
    g->SetTypeHAlign(sheet::TypeHAlignCenter);
    g->SetColWidth(3, 6);
  }
  g->SetVisibleRows(14);
  v->addWidget(g, 1);
  auto* row = new QHBoxLayout;
  cmdSounyuu[index] = new forms::CommandButton(Q("挿入"), page, QString("cmdSounyuu(%1)").arg(index));
  cmdSakujyo[index] = new forms::CommandButton(Q("削除"), page, QString("cmdSakujyo(%1)").arg(index));
  cmdSakujyoLast[index] = new forms::CommandButton(Q("最後尾削除"), page, QString("cmdSakujyoLast(%1)").arg(index));
  CmdZahyouCopy[index] = new forms::CommandButton(Q("コピー"), page, QString("CmdZahyouCopy(%1)").arg(index));
  CmdZahyouCopy[index]->setToolTip(Q("各線のデータをコピー"));
  for (auto* b : {cmdSounyuu[index], cmdSakujyo[index], cmdSakujyoLast[index], CmdZahyouCopy[index]}) row->addWidget(b);
  // The handlers take no index: they find the grid and line from the tab in front, which is the
  // page holding the pressed button. True asks the user before the change.
  connect(cmdSounyuu[index], &QPushButton::clicked, this, [this] { cmdSounyuu_Click(true); });
  connect(cmdSakujyo[index], &QPushButton::clicked, this, [this] { Zahyou_DeleteRows(true); });
  connect(cmdSakujyoLast[index], &QPushButton::clicked, this, [this] { cmdSakujyoLast_Click(); });
  connect(CmdZahyouCopy[index], &QPushButton::clicked, this, [this] { CmdZahyouCopy_Click(); });
  v->addLayout(row);
  if (index < 4) vaSpread3[index] = g;
  else sprdFutuuka = g;
  ConnectGrid(g, index);
  return page;
}

// Creates the controls and connects them, the input and result panels on the left and the drawing
// on the right. No project data are read into the grids here, and core_ does not exist until this
// has returned.
void coordinate_INPUT::Build() {
  auto* root = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  root->addLayout(left, 0);

  // flow chart and tools
  auto* flow = new QGroupBox(Q("フローチャート"), this);
  flow->setObjectName("Label11");
  auto* fl = new QGridLayout(flow);
  const char* steps[4] = {"座標入力", "のり面指定", "自動計算 (配置条件)", "概算工事費結果一覧"};
  for (int i = 0; i < 4; ++i) {
    PmFBFlow[i] = FlowButton(flow, Q(steps[i]), QString("PmFBFlow(%1)").arg(i));
    fl->addWidget(PmFBFlow[i], i, 0);
    connect(PmFBFlow[i], &QToolButton::clicked, this, [this, i] { PmFBFlow_Click(i); });
  }
  auto* label13 = new QLabel(Q("<<自動計算開始>>"), flow);
  label13->setObjectName("Label13");
  fl->addWidget(label13, 2, 1);
  auto* tools = new QVBoxLayout;
  CmdDataSave = new forms::CommandButton(Q("保存"), flow, "CmdDataSave");
  CmdDataSave->setToolTip(Q("データの保存"));
  const char* back[3] = {"アンカー設定に戻ります", "反力体設定に戻ります", "概算工事費設定に戻ります"};
  const char* backNames[3] = {"Command23", "Command24", "Command25"};
  tools->addWidget(CmdDataSave);
  for (int i = 0; i < 3; ++i) {
    CommandSettings[i] = new forms::CommandButton(Q(backNames[i] == std::string("Command23") ? "アンカー" : i == 1 ? "反力体" : "工事費"),
                                                  flow, Q(backNames[i]));
    CommandSettings[i]->setToolTip(Q(back[i]));
    tools->addWidget(CommandSettings[i]);
    // The window closes before the other settings open, so the kept records are back in the
    // project by then. The index says which settings: 0 anchor, 1 reaction body, 2 construction
    // cost.
    connect(CommandSettings[i], &QPushButton::clicked, this, [this, i] {
      CloseWindow();
      if (hooks.OpenSettings) hooks.OpenSettings(i);
    });
  }
  PmFBTisouNinshiki = FlowButton(flow, Q("地層認識"), "PmFBTisouNinshiki");
  PmFBPlimoFile = FlowButton(flow, Q("データ互換"), "PmFBPlimoFile");
  tools->addWidget(PmFBTisouNinshiki);
  tools->addWidget(PmFBPlimoFile);
  fl->addLayout(tools, 0, 2, 4, 1);
  left->addWidget(flow);
  connect(CmdDataSave, &QPushButton::clicked, this, [this] { CmdDataSave_Click(); });
  connect(PmFBTisouNinshiki, &QToolButton::clicked, this, [this] { Check_Tisou(true); });
  connect(PmFBPlimoFile, &QToolButton::clicked, this, [this] { PmFBPlimoFile_Click(); });

  // coordinate panel
  Frame9 = new QGroupBox(this);
  Frame9->setObjectName("Frame9");
  auto* f9 = new QVBoxLayout(Frame9);
  // Tab positions and grid indexes differ. The tabs run ground, stratum lines, slip surface,
  // anchorage ground, strata table, boundary line (0 to 5), while the grids on them are 0, 3, 1,
  // 2, none and 4. Code that needs the grid goes through CurrentGrid instead of using the tab
  // number.
  SSTab1 = new forms::TabControl(Frame9, "SSTab1");
  {
    QWidget* page = BuildGridPage(0, "vaSpread3(0)", 2);
    // The coordinate tables of every line: preview and Word.
    auto* row = new QHBoxLayout;
    CmdZahyou = new forms::CommandButton(Q("座標一覧"), page, "CmdZahyou");
    CmdZahyou->setToolTip(Q("座標一覧の印刷プレビュー"));
    CmdZahyouWord = new forms::CommandButton(Q("座標一覧(Word)"), page, "CmdZahyouWord");
    CmdZahyouWord->setToolTip(Q("座標一覧のWord出力"));
    row->addStretch(1);
    row->addWidget(CmdZahyou);
    row->addWidget(CmdZahyouWord);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    connect(CmdZahyou, &QPushButton::clicked, this, [this] { CmdZahyou_Click(); });
    connect(CmdZahyouWord, &QPushButton::clicked, this, [this] { CmdZahyouWord_Click(); });
    SSTab1->AddTab(Q("地表面"), page);
  }
  {
    QWidget* page = BuildGridPage(3, "vaSpread3(3)", 2);
    CmbTisouNo = new QComboBox(page);
    CmbTisouNo->setObjectName("CmbTisouNo");
    for (int k = 0; k < 20; ++k) CmbTisouNo->addItem(StratumLineText(k));
    CmbTisouNo->setMaxVisibleItems(10);
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, CmbTisouNo);
    SSTab1->AddTab(Q("地層線"), page);
    // Connected after the items are added: the first item makes a combo box select index 0 and
    // signal it, which would reach this handler while core_ is still null.
    connect(CmbTisouNo, &QComboBox::currentIndexChanged, this, [this](int k) {
      core_->StratumIndex = k;
      // The choice is kept in the core in any case, but the grid is refilled only with the stratum
      // page in front; on another page the current line is not a stratum line.
      if (SSTab1->Tab() != 1) return;
      Zahyou_SpreadSet();
      ALL_Redraw();
      Zahyou_SetActiveRow();
    });
  }
  {
    QWidget* page = BuildGridPage(1, "vaSpread3(1)", 3);
    CmdTanenko = new forms::CommandButton(Q("単円弧の設定"), page, "CmdTanenko");
    page->layout()->addWidget(CmdTanenko);
    connect(CmdTanenko, &QPushButton::clicked, this, [this] { CmdTanenko_Click(); });
    SSTab1->AddTab(Q("すべり面"), page);
  }
  {
    QWidget* page = BuildGridPage(2, "vaSpread3(2)", 3);
    CmbSuberiToTeityaku = new forms::CommandButton(Q("すべり面座標を代入"), page, "CmbSuberiToTeityaku");
    page->layout()->addWidget(CmbSuberiToTeityaku);
    connect(CmbSuberiToTeityaku, &QPushButton::clicked, this, [this] { CmbSuberiToTeityaku_Click(); });
    SSTab1->AddTab(Q("定着地盤"), page);
  }
  {
    auto* page = new QWidget(SSTab1);
    auto* v = new QVBoxLayout(page);
    SpdTisou = new forms::Grid(page);
    SpdTisou->setObjectName("SpdTisou");
    CommonControl::SetSpreadStyle(*SpdTisou);
    SpdTisou->SetMaxCols(4);
    // The table starts without rows, since their number comes from the recognition of the strata;
    // Tisou_SpreadRows adds them.
    SpdTisou->SetMaxRows(0);
    const char* heads[4] = {"No", "地層名", "地質", "配色"};
    for (int c = 1; c <= 4; ++c) SpdTisou->SetText(c, 0, heads[c - 1]);
    SpdTisou->SetColWidth(1, 3);
    SpdTisou->SetColWidth(2, 14);
    SpdTisou->SetColWidth(3, 9);
    SpdTisou->SetColWidth(4, 5);
    SpdTisou->SetRowHeadersShow(false);
    v->addWidget(SpdTisou, 1);
    CmdChangeColor = new forms::CommandButton(Q("配色設定"), page, "CmdChangeColor");
    v->addWidget(CmdChangeColor);
    connect(CmdChangeColor, &QPushButton::clicked, this, [this] { CmdChangeColor_Click(); });
    connect(SpdTisou, &forms::Grid::ComboSelChange, this, [this](int col, int row) { SpdTisou_Change(col, row); });
    // Leaving a name cell stores the name and draws the strata again with it. Names written by the
    // window itself are skipped through filling_.
    connect(SpdTisou, &forms::Grid::LeaveCell, this, [this](int col, int row, int, int, bool&) {
      if (col != 2 || row < 1 || filling_) return;
      T().TisouName[row - 1] = SpdTisou->GetText(2, row);
      Tisou_Ninshiki(false);
    });
    // A name committed is kept at once: a page change or the window's closing
    // leaves the grid without leaving its cell, and refills it from the data.
    connect(SpdTisou, &forms::Grid::Change, this, [this](int col, int row) {
      if (col != 2 || row < 1 || filling_) return;
      T().TisouName[row - 1] = SpdTisou->GetText(2, row);
    });
    connect(SpdTisou, &forms::Grid::DblClick, this, [this](int col, int row) {
      // A stratum of class 0 is shown in the default colour, not in one of its own, so there is
      // nothing to choose for it.
      if (col != 4 || row < 1 || T().TisouDoshituNo[row - 1] < 1) return;
      colorDialog_.SetColor(T().TisouColor[row - 1]);
      colorDialog_.SetCustomColor(0, T().TisouColor[row - 1]);
      if (!colorDialog_.Show(this, PmColorDialog::cdCCRGBInit | PmColorDialog::cdCCFullOpen)) return;
      T().TisouColor[row - 1] = colorDialog_.Color();
      Tisou_SpreadSet();
      Tisou_Ninshiki(false);
    });
    SSTab1->AddTab(Q("地質"), page);
  }
  {
    QWidget* page = BuildGridPage(4, "sprdFutuuka", 2);
    ChkFutuuka = new QCheckBox(Q("境界線を設定する"), page);
    ChkFutuuka->setObjectName("ChkFutuuka");
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(0, ChkFutuuka);
    // Listens to clicked, which only the user raises. Zahyou_SpreadSet sets the box from the data,
    // and that must not start a redraw or write the flag back.
    connect(ChkFutuuka, &QCheckBox::clicked, this, [this](bool on) {
      T().FutuukaFlag = on ? 1 : 0;
      ALL_Redraw();
      core_->Zahyou_DrawLine(terrain::kRed, kBoundaryLineIndex);
      Set_FutuukaEnabled();
    });
    SSTab1->AddTab(Q("境界線"), page);
  }
  f9->addWidget(SSTab1, 1);
  auto* f99 = new QHBoxLayout;
  Check2 = new QCheckBox(Q("マウス入力"), Frame9);
  Check2->setObjectName("Check2");
  ChkNumber = new QCheckBox(Q("No."), Frame9);
  ChkNumber->setObjectName("ChkNumber");
  ChkNumber->setToolTip(Q("座標No.の表示"));
  CmdAllDelete = new forms::CommandButton(Q("全削除"), Frame9, "CmdAllDelete");
  CmdAllDelete->setToolTip(Q("座標および計算条件データをすべて削除"));
  CmdReplace[0] = new forms::CommandButton(Q("結果表示"), Frame9, "CmdReplace(0)");
  for (QWidget* w : std::initializer_list<QWidget*>{Check2, ChkNumber, CmdAllDelete, CmdReplace[0]}) f99->addWidget(w);
  f9->addLayout(f99);
  left->addWidget(Frame9, 1);
  // Connected once the pages are in place, so that nothing raised while tabs are added can reach
  // SSTab1_Click before core_ exists.
  connect(SSTab1, &forms::TabControl::Click, this, [this](int prev) { SSTab1_Click(prev); });
  // Also when the window switches mouse input itself (the zoom armed, a
  // recognition, the data exchange): the hint follows the box.
  connect(Check2, &QCheckBox::toggled, this, [this] {
    // Mouse input stays off for a boundary line that is not in use. Clearing the box raises
    // toggled once more; that inner call finds it clear and only hides the hint.
    if (core_->Get_TabLine() == kBoundaryLineIndex && T().FutuukaFlag == 0) Check2->setChecked(false);
    LblShiftZahyou2->setVisible(Check2->isChecked());
  });
  connect(ChkNumber, &QCheckBox::clicked, this, [this](bool on) {
    core_->ShowNumbers = on;
    if (!Loading_flag) ALL_Redraw();
  });
  connect(CmdAllDelete, &QPushButton::clicked, this, [this] { CmdAllDelete_Click(); });
  connect(CmdReplace[0], &QPushButton::clicked, this, [this] { ShowZahyouPanel(false); });

  // result panel (the results of the automatic layout)
  Frame3 = new QGroupBox(Q("計算結果"), this);
  Frame3->setObjectName("Frame3");
  auto* f3 = new QVBoxLayout(Frame3);
  BuildCasePanel(f3);
  f3->addStretch(1);
  auto* f33 = new QHBoxLayout;
  CmdPrintWord = new forms::CommandButton(Q("Word"), Frame3, "CmdPrintWord");
  CmdPrintWord->setToolTip(Q("地形の報告書印刷"));
  CmdPrint[0] = new forms::CommandButton(Q("プレビュー"), Frame3, "CmdPrint(0)");
  CmdPrint[0]->setToolTip(Q("印刷プレビュー"));
  CmdPrint[1] = new forms::CommandButton(Q("簡易報告書印刷"), Frame3, "CmdPrint(1)");
  CmdReplace[1] = new forms::CommandButton(Q("座標表示"), Frame3, "CmdReplace(1)");
  for (QWidget* b : std::initializer_list<QWidget*>{CmdPrintWord, CmdPrint[0], CmdPrint[1]}) f33->addWidget(b);
  f33->addStretch(1);
  f33->addWidget(CmdReplace[1]);
  f3->addLayout(f33);
  connect(CmdPrintWord, &QPushButton::clicked, this, [this] { CmdPrintWord_Click(); });
  // Both print buttons share one handler, told apart by the index captured by value.
  for (int i = 0; i < 2; ++i) connect(CmdPrint[i], &QPushButton::clicked, this, [this, i] { CmdPrint_Click(i); });
  connect(CmdReplace[1], &QPushButton::clicked, this, [this] { ShowZahyouPanel(true); });
  left->addWidget(Frame3, 1);

  // drawing
  auto* right = new QVBoxLayout;
  root->addLayout(right, 1);
  vsDraw1 = new draw::DrawView(this, "vsDraw1");
  vsDraw1->setMinimumSize(400, 400);
  right->addWidget(vsDraw1, 1);
  LblShiftZahyou2 = new QLabel(Q("Shiftキーを押しながらクリックすると一番近い点を取得します"), this);
  LblShiftZahyou2->setObjectName("LblShiftZahyou2");
  LblShiftZahyou2->setStyleSheet("color: rgb(0,0,160);");
  right->addWidget(LblShiftZahyou2);
  auto* bar = new QHBoxLayout;
  QuitCalcButton = new forms::CommandButton(Q("中断"), this, "QuitCalcButton");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  QuitCalcButton->hide();
  ProgressBar1->hide();
  connect(QuitCalcButton, &QPushButton::clicked, this, [this] { QuitCalcButton_Click(); });
  Label_ShowXY = new QLabel(this);
  Label_ShowXY->setObjectName("Label_ShowXY");
  Label_ShowXY->setMinimumWidth(260);
  CmdTikeiCopy = new forms::CommandButton(Q("コピー"), this, "CmdTikeiCopy");
  CmdTikeiCopy->setToolTip(Q("地形をコピー"));
  CmdZoom = new forms::CommandButton(QString(), this, "CmdZoom");
  CmdZoom->setToolTip(Q("図形の拡大"));
  Set_ButtonPicture(CmdZoom, "G+.gif", Q("拡"));
  CmdZoom->installEventFilter(this);
  Command29 = new forms::CommandButton(QString(), this, "Command29");
  Command29->setToolTip(Q("元のサイズに戻す"));
  Set_ButtonPicture(Command29, "G-.gif", Q("縮"));
  Command29->installEventFilter(this);
  CmdScaleRange = new forms::CommandButton(Q("表示範囲"), this, "CmdScaleRange");
  ChkDrawAshiba = new QCheckBox(Q("足場"), this);
  ChkDrawAshiba->setObjectName("ChkDrawAshiba");
  ChkDrawAshiba->setToolTip(Q("足場の描画を行う"));
  // Hidden until Form_Load knows whether the cost choices include scaffolding.
  ChkDrawAshiba->hide();
  connect(ChkDrawAshiba, &QCheckBox::clicked, this, [this](bool on) {
    if (Loading_flag) return;
    Set_AshibaPicture(on ? 1 : 0);
    ReDrawKekka();
  });
  CmdClose = new forms::CommandButton(Q("閉じる"), this, "CmdClose");
  // The run's progress and the pointer's coordinates get a row of their own
  // above the buttons: in one row the window would not fit a 1024-pixel
  // screen.
  auto* status = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{QuitCalcButton, ProgressBar1, Label_ShowXY}) status->addWidget(w);
  status->addStretch(1);
  right->addLayout(status);
  bar->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{CmdTikeiCopy, CmdZoom, Command29, CmdScaleRange})
    bar->addWidget(w);
  bar->addWidget(ChkDrawAshiba);
  bar->addWidget(CmdClose);
  right->addLayout(bar);
  connect(CmdTikeiCopy, &QPushButton::clicked, this, [this] { CmdTikeiCopy_Click(); });
  connect(CmdZoom, &QPushButton::clicked, this, [this] { CmdZoom_Click(); });
  connect(Command29, &QPushButton::clicked, this, [this] { Command29_Click(); });
  connect(CmdScaleRange, &QPushButton::clicked, this, [this] { CmdScaleRange_Click(); });
  connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
  connect(vsDraw1, &draw::DrawView::MouseDown, this, &coordinate_INPUT::vsDraw1_MouseDown);
  connect(vsDraw1, &draw::DrawView::MouseMove, this, &coordinate_INPUT::vsDraw1_MouseMove);
  connect(vsDraw1, &draw::DrawView::MouseUp, this, &coordinate_INPUT::vsDraw1_MouseUp);
  // Through the filter the window learns of the drawing's Leave and Resize events without a
  // subclass of the view.
  vsDraw1->installEventFilter(this);
  BuildViewPopup();
  BuildCoordPopup();
}

bool coordinate_INPUT::eventFilter(QObject* o, QEvent* e) {
  // The zoom button lights while it has the focus (not past the last step),
  // the reset button while it is held down.
  if (o == CmdZoom && e->type() == QEvent::FocusIn && !(core_ && core_->ZoomLevel > 5))
    Set_ButtonPicture(CmdZoom, "G+2.gif", Q("拡"));
  else if (o == CmdZoom && e->type() == QEvent::FocusOut)
    Set_ButtonPicture(CmdZoom, "G+.gif", Q("拡"));
  else if (o == Command29 && e->type() == QEvent::MouseButtonPress)
    Set_ButtonPicture(Command29, "G-2.gif", Q("縮"));
  else if (o == Command29 && e->type() == QEvent::MouseButtonRelease)
    Set_ButtonPicture(Command29, "G-.gif", Q("縮"));
  // The pointer gone from the drawing: no coordinates under it.
  if (o == vsDraw1 && e->type() == QEvent::Leave) Label_ShowXY->clear();
  // The first sizes can arrive while Build is still laying out, before there is a core to tell.
  // The core works out the side of the drawing area, and the view has to be given the same value.
  if (o == vsDraw1 && e->type() == QEvent::Resize && core_) {
    core_->Resize_DrawArea(vsDraw1->width(), vsDraw1->height());
    vsDraw1->SetAreaSide(core_->vH);  // the picture is logical: it follows the new size by itself
  }
  // Nothing is swallowed: the buttons and the drawing still get each event after the picture or
  // size has been brought up to date.
  return QWidget::eventFilter(o, e);
}

// ------------------------------------------------------------ grids

void coordinate_INPUT::ConnectGrid(forms::Grid* g, int index) {
  // A coordinate that holds a number other than 0 is replaced by what is
  // typed; an empty or zero cell is edited with the caret at its end.
  if (index <= 3)
    connect(g, &forms::Grid::EditMode, this, [g](int col, int row, int mode, bool) {
      if (mode == 1) basSpreadOption::SetEditReplace(*g, col, row);
    });
  // Carries a typed coordinate into the terrain data. A point is stored only when both its cells
  // hold text: with X typed in a new row and Y still empty, the data stay as they are until Y
  // follows. An emptied cell likewise leaves the stored point alone.
  connect(g, &forms::Grid::Change, this, [this, g, index](int col, int row) {
    // Skips the window's own writing, the heading row and the shape column, which has its own way
    // into the data.
    if (filling_ || row < 1 || col > 2) return;
    std::string x, y;
    g->GetText(1, row, &x);
    g->GetText(2, row, &y);
    if (x.empty() || y.empty()) return;
    // The boundary line lives in its own list and not in the table of terrain lines, so it is
    // stored and drawn separately: red while it is in use, black otherwise.
    if (index == 4) {
      terrainedit::StoreBoundaryPoint(T(), row, vb::Val(x), vb::Val(y));
      core_->Zahyou_DrawLine(T().FutuukaFlag == 1 ? terrain::kRed : terrain::kBlack, kBoundaryLineIndex);
      vsDraw1->update();
      return;
    }
    // Grid 3 shows one stratum line at a time, the one chosen in the combo box; the second entry
    // (index 1) means line kFirstStratumLine + 1. The other grids carry their line number as
    // index.
    const int line = index == 3 ? core_->StratumIndex + kFirstStratumLine : index;
    terrainedit::StorePoint(T(), line, row, vb::Val(x), vb::Val(y));
    if (index == 1 || index == 2) {
      std::string s;
      g->GetText(3, row, &s);
      // A point that has no shape yet becomes a straight segment, code 0, so that text and code
      // agree from the start.
      if (s.empty()) {
        filling_ = true;
        g->SetText(3, row, "直線");
        filling_ = false;
        (index == 1 ? T().SuberiPointType : T().TeityakuPointType)[row - 1] = 0;
      }
    }
    // Draws just the edited line over the present picture; the full redraw follows when the cell
    // is left.
    core_->Zahyou_DrawLine(terrain::kRed, line);
    vsDraw1->update();
  });
  connect(g, &forms::Grid::Click, this, [this, index](int col, int row) {
    const int line = core_->Get_TabLine();
    // The shape dialog opens only on rows holding a stored point, so the empty row after the last
    // one cannot receive a code.
    if ((index == 1 || index == 2) && col == 3 && row >= 1 && row <= T().TikeiZahyouCount[index]) {
      auto& codes = index == 1 ? T().SuberiPointType : T().TeityakuPointType;
      // The dialog works on a copy of the code, which is written back only if it was accepted. As
      // with the other ShowForm calls here, -1 means accepted.
      int16_t code = codes[row - 1];
      if (Enko_type::ShowForm(code, this) == -1) {
        codes[row - 1] = code;
        filling_ = true;
        vaSpread3[index]->SetText(3, row, ShapeName(code));
        filling_ = false;
        // The whole picture is drawn again first, since the old form of the curve is still in it;
        // the changed line then goes on top in red.
        ALL_Redraw();
        if (index == 1) core_->DrawSuberiLine(vsDraw1->Surface(), terrain::kRed);
        else core_->DrawTeityakuLine(vsDraw1->Surface(), terrain::kRed);
      }
    }
    if (index == 4) {
      ALL_Redraw();
      core_->Zahyou_DrawLine(terrain::kRed, kBoundaryLineIndex);
    }
    Zahyou_MarkRow(line, col, row);
  });
  connect(g, &forms::Grid::LeaveCell, this, [this](int, int, int newCol, int newRow, bool& cancel) {
    if (filling_) return;
    // Clears the mark of the row being left before the new one is marked.
    ALL_Redraw();
    const int line = core_->Get_TabLine();
    // The cursor may go one row past the last point, where a new one is added, but no further,
    // which keeps a line free of gaps. With 3 points, rows 1 to 4 can be entered and a move to row
    // 5 is cancelled.
    if (newRow > terrainedit::LineCount(T(), line) + 1) {
      cancel = true;
      return;
    }
    Zahyou_MarkRow(line, newCol, newRow);
  });
  connect(g, &forms::Grid::RightClick, this, [this](int clickType, int, int, int, int) {
    if (clickType != 2) return;
    // The menu leaves the mouse-input switch as it found it.
    const bool mouse = Check2->isChecked();
    // Single-shot, so that each opening restores the state noted for it and old connections do not
    // pile up on the menu.
    QObject::connect(CoordSpreadPopup, &QMenu::aboutToHide, this, [this, mouse] { Check2->setChecked(mouse); },
                     Qt::SingleShotConnection);
    CoordSpreadPopup->popup(QCursor::pos());
  });
  connect(g, &forms::Grid::KeyDown, this, [this](forms::KeyArgs& k) {
    // While a cell is being edited, Delete belongs to its text. Otherwise it removes rows, and the
    // key code is set to 0 so that the grid does not act on the key as well.
    if (k.KeyCode == forms::vbKeyDelete && !CurrentGrid()->IsEditing()) {
      Zahyou_DeleteRows(true);
      k.KeyCode = 0;
    }
  });
}

// Builds the context menu once; the coordinate grids share it, because its commands look up the
// current grid when they are triggered.
void coordinate_INPUT::BuildCoordPopup() {
  CoordSpreadPopup = new QMenu(this);
  CoordSpreadPopup->setObjectName("CoordSpreadPopup");
  auto item = [this](const char* name, const char* caption, std::function<void()> act) {
    QAction* a = CoordSpreadPopup->addAction(Q(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, std::move(act));
  };
  item("PopupMeneCopy", "コピー", [this] { CurrentGrid()->ClipboardCopy(); });
  // Pasted cells reach the terrain data through the grid's cell changes.
  item("PopupMenePaste", "貼り付け", [this] { CurrentGrid()->ClipboardPaste(); });
  CoordSpreadPopup->addSeparator();
  // False runs the command without a question and leaves the focus where it is, unlike the buttons
  // below the grid.
  item("PopupMeneInsert", "挿入", [this] { cmdSounyuu_Click(false); });
  item("PopupMeneDelete", "削除", [this] { Zahyou_DeleteRows(false); });
}

// The link between the tab in front and the grid being edited: the core gives the line of the tab,
// and the line gives the grid. It relies on core_->Tab following SSTab1, which SSTab1_Click sees
// to.
forms::Grid* coordinate_INPUT::CurrentGrid() {
  const int g = terrainedit::GridOfLine(core_->Get_TabLine());
  return g == 4 ? sprdFutuuka : vaSpread3[g];
}

// Rewrites the grid of the current line from the data, so it must follow any change made to the
// data directly. Point k of a line (from 0) goes to row k + 1, while the boundary list counts from
// 1 like the rows. At most 400 points are shown; a line can hold more, and those stay in the data
// untouched.
void coordinate_INPUT::Zahyou_SpreadSet() {
  // Without this flag each SetText could come back through Change and store the rounded text over
  // the exact value.
  filling_ = true;
  const int line = core_->Get_TabLine();
  forms::Grid* g = CurrentGrid();
  g->ClearTextBlock(-1, -1, -1, -1);
  if (line == kBoundaryLineIndex) {
    const CDataXYList& l = *T().FutuukaList;
    for (int i = 1; i <= l.count() && i <= 400; ++i) {
      g->SetText(1, i, F3(l.item(i)->Xvalue));
      g->SetText(2, i, F3(l.item(i)->Yvalue));
    }
    ChkFutuuka->setChecked(T().FutuukaFlag == 1);
  } else {
    for (int k = 0; k < T().TikeiZahyouCount[line] && k < 400; ++k) {
      g->SetText(1, k + 1, F3(T().TikeiZahyou[line][k].X));
      g->SetText(2, k + 1, F3(T().TikeiZahyou[line][k].Y));
      if (line == kSlipLine) g->SetText(3, k + 1, ShapeName(T().SuberiPointType[k]));
      if (line == kAnchorageLine) g->SetText(3, k + 1, ShapeName(T().TeityakuPointType[k]));
    }
  }
  filling_ = false;
}

void coordinate_INPUT::Zahyou_MarkRow(int line, int col, int row) {
  // Only a stored point gets a mark: the empty row after the last point, the heading and the shape
  // column are passed over.
  if ((col != 1 && col != 2) || row < 1 || row > terrainedit::LineCount(T(), line)) return;
  if (line == kBoundaryLineIndex) {
    const auto p = T().FutuukaList->item(row);
    core_->Zahyou_DrawMark(p->Xvalue, p->Yvalue);
  } else {
    forms::Grid* g = CurrentGrid();
    // Reads the grid and not the data, so the mark stands at the coordinates as displayed.
    core_->Zahyou_DrawMark(vb::Val(g->GetText(1, row)), vb::Val(g->GetText(2, row)));
  }
  vsDraw1->update();
}

void coordinate_INPUT::Zahyou_SetActiveRow() {
  const int line = core_->Get_TabLine();
  // Terrain lines open on the free row after the last point, ready for the next one: 5 points lead
  // to row 6. The boundary line opens on its last point. The clamp covers both ends: an empty
  // boundary gives row 1, and 400 points give 400 instead of 401.
  const int n = line == kBoundaryLineIndex ? T().FutuukaList->count() : T().TikeiZahyouCount[line] + 1;
  CurrentGrid()->SetActiveCell(1, std::clamp(n, 1, 400));
}

// Inserts a point at the active row and shows it. With ask the user confirms first and the focus
// goes back to the grid; from the context menu neither happens.
void coordinate_INPUT::cmdSounyuu_Click(bool ask) {
  forms::Grid* g = CurrentGrid();
  const int line = core_->Get_TabLine();
  const int n = g->ActiveRow();
  const int c = terrainedit::LineCount(T(), line);
  // Insertion needs a point at the active row to go in front of. On an empty line, or on the free
  // row after the last point, nothing happens and no message appears.
  if (c == 0 || c < n) return;
  if (ask && forms::MsgBox(QString::number(n) + Q("行目に座標を挿入します。"), forms::vbYesNo | forms::vbExclamation, {},
                           this) != forms::vbYes)
    return;
  // The layout conditions are passed along because the slope ranges name ground points by number,
  // and an insertion shifts the numbers behind it. A full line is refused with a message and the
  // grid is left as it is.
  if (terrainedit::Zahyou_Insert(T(), LC(), line, n) == terrainedit::InsertResult::Full) {
    forms::MsgBox(Q(terrainedit::kLineFullMessage), forms::vbExclamation, {}, this);
    return;
  }
  Zahyou_SpreadSet();
  ALL_Redraw();
  if (ask) {
    g->setFocus();
    g->SetActiveCell(1, n);
  }
  Zahyou_MarkRow(line, 1, n);
}

// Deletes the active row or the selected block, then refills the grid. Here f is the first row and
// k the number of rows after it.
void coordinate_INPUT::Zahyou_DeleteRows(bool ask) {
  forms::Grid* g = CurrentGrid();
  const int line = core_->Get_TabLine();
  int k = 0, f = g->ActiveRow();
  if (g->IsBlockSelected()) {
    int c1 = g->SelBlockCol(), r1 = g->SelBlockRow(), c2 = g->SelBlockCol2(), r2 = g->SelBlockRow2();
    // A block dragged upwards has its corners the other way round; they are put in order before
    // the rows are counted. Rows 3 to 5 give k = 2 and f = 3. A block one row high gives k = 0 and
    // is treated like the active row.
    g->NormaliseBlock(&c1, &r1, &c2, &r2);
    k = r2 - r1;
    if (k != 0) f = r1;
  }
  const int c = terrainedit::LineCount(T(), line);
  if (ask) {
    // A first row beyond the last point means there is nothing to delete, so no question is asked.
    if (c == 0 || c < f) return;
    const QString rows = k == 0 ? QString::number(f) : QString("%1～%2").arg(f).arg(f + k);
    if (forms::MsgBox(rows + Q("行目の座標を削除してもいいですか？"), forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2,
                      {}, this) != forms::vbYes)
      return;
  }
  // Shrinks the selection to the active cell; a block left standing would be taken for the rows of
  // the next deletion.
  g->SetSelection(g->ActiveCol(), g->ActiveRow(), g->ActiveCol(), g->ActiveRow());
  // Rows 3 to 5 of the boundary list go as 5, 4, 3, from the back so that the numbers still to
  // come stay valid, and starting no later than the last point. On the other lines the points move
  // up after each deletion, so row 3 is deleted three times.
  if (line == kBoundaryLineIndex)
    for (int r = std::min(f + k, c); r >= f; --r) terrainedit::Zahyou_Delete(T(), LC(), line, r);
  else
    for (int i = 0; i <= k; ++i) terrainedit::Zahyou_Delete(T(), LC(), line, f);
  Zahyou_SpreadSet();
  ALL_Redraw();
  // Asked (the button, the Delete key): back into the grid on the row before;
  // from the grid's menu the focus stays where it is.
  const int target = ask ? f - 1 : f;
  // After the first row was deleted with the button there is no row before it, and the active cell
  // is left alone.
  if (target < 1) return;
  if (ask) g->setFocus();
  g->SetActiveCell(1, target);
  Zahyou_MarkRow(line, 1, target);
}

// Removes the last point without asking. On an empty line nothing is deleted, but grid and picture
// are still brought up to date.
void coordinate_INPUT::cmdSakujyoLast_Click() {
  const int line = core_->Get_TabLine();
  const int c = terrainedit::LineCount(T(), line);
  if (c > 0) terrainedit::Zahyou_Delete(T(), LC(), line, c);
  Zahyou_SpreadSet();
  ALL_Redraw();
  // Counted again after the deletion, so that the cursor lands on the new last point.
  const int n = terrainedit::LineCount(T(), line);
  if (n > 0) {
    CurrentGrid()->setFocus();
    CurrentGrid()->SetActiveCell(1, n);
    Zahyou_MarkRow(line, 1, n);
  }
}

// The dialog is told the page and stratum line in front and hands back the two line numbers in
// moto and saki. The grid is refilled afterwards because the line it shows may be the one written
// to.
void coordinate_INPUT::CmdZahyouCopy_Click() {
  int16_t moto = 0, saki = 0;
  if (frmZahyouCopy::ShowForm(moto, saki, static_cast<int16_t>(SSTab1->Tab()), static_cast<int16_t>(core_->StratumIndex),
                              this) != -1)
    return;
  terrainedit::CopyLine(T(), moto, saki);
  Zahyou_SpreadSet();
  ALL_Redraw();
}

// The anchorage ground entered so far is replaced as a whole, so the question has No as its
// default button.
void coordinate_INPUT::CmbSuberiToTeityaku_Click() {
  if (forms::MsgBox(Q("定着地盤をすべり面座標に変更してもいいですか？"),
                    forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2, {}, this) != forms::vbYes)
    return;
  terrainedit::CopySuberiToTeityaku(T());
  Zahyou_SpreadSet();
  ALL_Redraw();
}

// ------------------------------------------------------------ strata grid

void coordinate_INPUT::Tisou_SpreadRows(int n) {
  // Sets the number of rows and the cell types only. Names, classes and colours come from
  // Tisou_SpreadSet, which has to be called afterwards because it fills no more rows than exist.
  filling_ = true;
  SpdTisou->SetMaxRows(n);
  // Rows 1 to 10 carry the list of the grid's design; the rows below show
  // the column's own, whose names of classes 6, 7 and 10 hold a blank.
  static const std::string kinds = "未設定\t削孔なし\t粘性土\t砂質土\t崩積土\t礫質土\t砂礫\t玉石\t軟岩\t中硬岩\t硬岩";
  // Both lists keep the order of the soil class codes, so the position of an entry is its code:
  // position 2 is 粘性土 and position 10 the last class. Reordering one would change the meaning of
  // the stored numbers.
  static const std::string columnKinds =
      "未設定\t削孔なし\t粘性土\t砂質土\t崩積土\t礫質土\t砂 礫\t玉 石\t軟岩\t中硬岩\t硬 岩";
  for (int r = 1; r <= n; ++r) {
    SpdTisou->SetCol(1), SpdTisou->SetRow(r);
    SpdTisou->SetCellType(sheet::CellTypeStaticText);
    SpdTisou->SetTypeHAlign(sheet::TypeHAlignCenter);
    SpdTisou->SetText(std::to_string(r));
    SpdTisou->SetCol(3);
    SpdTisou->SetCellType(sheet::CellTypeComboBox);
    SpdTisou->SetTypeComboBoxList(r <= 10 ? kinds : columnKinds);
    SpdTisou->SetCol(4);
    // The colour cell takes no typing; its colour is changed by a double click.
    SpdTisou->SetLock(true);
  }
  filling_ = false;
}

// Shows the stored strata in the rows already there. The smaller of the recognised count and the
// number of rows is the limit, so a table not yet enlarged is never written past its end.
void coordinate_INPUT::Tisou_SpreadSet() {
  filling_ = true;
  for (int i = 0; i < core_->TisouRowCount && i < SpdTisou->MaxRows(); ++i) {
    SpdTisou->SetText(2, i + 1, T().TisouName[i]);
    SpdTisou->SetCol(3), SpdTisou->SetRow(i + 1);
    // A class outside the list reads as "未設定", as everywhere else.
    const int16_t soil = T().TisouDoshituNo[i];
    SpdTisou->SetTypeComboBoxCurSel(soil >= 0 && soil <= 10 ? soil : 0);
    SpdTisou->SetCol(4);
    // Without a class the stratum shows the default colour, whatever colour is still stored for
    // it.
    SpdTisou->SetBackColor(T().TisouDoshituNo[i] < 1 ? core_->DoshituColor[0] : T().TisouColor[i]);
  }
  filling_ = false;
}

// Follows a class chosen in the combo box: stores the code, takes over the colour of that class,
// names a nameless stratum and draws the strata again.
void coordinate_INPUT::SpdTisou_Change(int col, int row) {
  if (filling_ || col != 3 || row < 1) return;
  SpdTisou->SetCol(3), SpdTisou->SetRow(row);
  // A combo box without a selection gives a negative index, which counts as class 0 and keeps the
  // array access below in range.
  const int k = std::max<int>(SpdTisou->TypeComboBoxCurSel(), 0);
  T().TisouDoshituNo[row - 1] = static_cast<int16_t>(k);
  // A new class brings its standard colour, so a colour picked earlier for this stratum is
  // replaced.
  T().TisouColor[row - 1] = core_->DoshituColor[k];
  // A name already given is kept. An empty one is made up from the circled row number and the
  // class: row 3 with 粘性土 gives U+2460 + 2, that is "③層 粘性土". Class 0 leaves the name empty.
  if (T().TisouName[row - 1].empty()) {
    filling_ = true;
    if (k == 0) SpdTisou->SetText(2, row, "");
    else SpdTisou->SetText(2, row, (QChar(0x2460 + row - 1) + Q("層 ") + Q(SpdTisou->GetText(3, row))).toStdString());
    filling_ = false;
  }
  // Read back from the cell, so that the data hold exactly the name on display, typed or made up.
  T().TisouName[row - 1] = SpdTisou->GetText(2, row);
  Tisou_SpreadSet();
  Tisou_Ninshiki(false);
}

void coordinate_INPUT::CmdChangeColor_Click() {
  if (DlgTisouColor::ShowForm(this) != -1) return;
  // The core draws with its own DoshituColor, so the changed settings reach the picture only after
  // they are assigned to it again.
  core_->DoshituColor = shellsettings::Settings().DoshitsuColor;
  Tisou_Ninshiki(false);
}

// ------------------------------------------------------------ drawing

void coordinate_INPUT::ALL_Redraw() {
  // Draws the picture anew from the data, without the marks and highlights that were drawn on top.
  // Callers add these afterwards, never before. update() only schedules the repaint, so drawing
  // more right after it is fine.
  core_->ALL_Redraw();
  vsDraw1->update();
}

float coordinate_INPUT::Norimen_Line(int r, bool isSelect) {
  const float len = core_->Norimen_Line(vsDraw1->Surface(), r, isSelect);
  vsDraw1->update();
  return len;
}

// Switches to the page concerned before showing the message, so that the user sees it behind the
// box. The box blocks until it is answered; callers therefore finish the drawing first.
void coordinate_INPUT::ShowNotice(const std::optional<terrain::coordinate_INPUTCore::Notice>& n) {
  if (!n) return;
  if (n->page >= 0) {
    SSTab1->SetTab(n->page);
  }
  if (!n->text.empty()) forms::MsgBox(Q(n->text), forms::vbInformation, {}, this);
}

// Recognises and draws the strata through the core, then shows what it has to report. The notice
// is collected and shown last, since a message box in the middle would leave a half-finished
// picture on screen.
int16_t coordinate_INPUT::Tisou_Ninshiki(bool noMessage) {
  std::optional<terrain::coordinate_INPUTCore::Notice> n;
  // Mouse input ends once the ground line has two points. With fewer there is no line to work
  // from, and the user may still be clicking it in.
  if (T().TikeiZahyouCount[kGroundLine] >= 2) Check2->setChecked(false);
  const int16_t r = core_->Tisou_Ninshiki(vsDraw1->Surface(), noMessage, &n);
  vsDraw1->update();
  ShowNotice(n);
  return r;
}

// Checks the strata and, on request, their soil classes. Callers go on only when it returns -1.
int16_t coordinate_INPUT::Check_Tisou(bool checkSoils) {
  std::optional<terrain::coordinate_INPUTCore::Notice> n;
  if (T().TikeiZahyouCount[kGroundLine] >= 2) Check2->setChecked(false);
  const int16_t r = core_->Check_Tisou(checkSoils, &n);
  vsDraw1->update();
  // The notice leads to the strata table, so its rows are prepared before the message box opens
  // over it.
  if (n && n->page == 4) {
    // The strata page shows the grid the user is sent to.
    Tisou_SpreadRows(core_->TisouRowCount);
    Tisou_SpreadSet();
  }
  ShowNotice(n);
  return r;
}

// ------------------------------------------------------------ frame and flow

void coordinate_INPUT::Form_Load() {
  // Closing puts back the reaction-body and slope-anchor records as they
  // are now, once a calculation has run.
  autocalckeep::KeepHanAtOpening(projectfile::Records().HanInf);
  autocalckeep::KeepAncAtOpening(mdlMain::Project().MainAncInf);
  core_->TisouRowCount = 0;
  // Keeps handlers such as the scaffold box from redrawing while the controls are still being set.
  Loading_flag = true;
  ApplyKeptSize();
  // The first time it is shown, a window of normal size is centred over its
  // owner; later loads leave it where the user put it.
  if (!std::exchange(placedOnce_, true) && parentWidget() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    forms::CenterOnOwner(this, parentWidget());
  LC().NoriTopPicked = LC().NoriBottomPicked = false;
  ClickFlag = true;
  SSTab1->SetTab(0);
  // Set directly as well: if tab 0 was already in front, selecting it may raise no Click, and the
  // core would keep the page of the last session.
  core_->Tab = 0;
  ShowZahyouPanel(true);
  Tisou_SpreadRows(0);
  CmbTisouNo->setCurrentIndex(0);
  Check2->setChecked(false);
  LblShiftZahyou2->hide();
  ChkNumber->setChecked(true);
  // setChecked does not raise clicked, so the core has to be told here that the point numbers are
  // on.
  core_->ShowNumbers = true;
  // The scaffold box only when the cost choices count scaffolding work.
  {
    const bool ashiba = projectfile::Records().CondChoice.IsAshiba == vb::vbTrue;
    ChkDrawAshiba->setVisible(ashiba);
    if (ashiba) ChkDrawAshiba->setChecked(true);
    Set_AshibaPicture(ChkDrawAshiba->isChecked() ? 1 : 0);
  }
  SetCaption();
  Tisou_SpreadSet();
  // Range and area size come before anything is drawn, because the scale of the picture follows
  // from them. The view is then given the side the core has worked out.
  core_->Set_DrawRange(T().HyoujiHani);
  core_->Resize_DrawArea(vsDraw1->width(), vsDraw1->height());
  vsDraw1->SetAreaSide(core_->vH);
  Zahyou_SpreadSet();
  // The slope ranges are picked and checked on the working copies, NoriHaniWork, which start out
  // from the stored ranges.
  terrainedit::CopyNorimenToWork(LC());
  ALL_Redraw();
  // The grid's framed cell is what the opening window shows as current:
  // the first keys go there, not to a flow button without a focus frame.
  CurrentGrid()->setFocus();
  Loading_flag = false;
}

// Also called after saving, when the file name may have changed. A project without a file keeps
// the plain caption.
void coordinate_INPUT::SetCaption() {
  QString cap = Q("自動計算の地形条件");
  const QString path = hooks.ProjectPath ? hooks.ProjectPath() : QString();
  const std::string name = PmFileUtil::GetFileName(path.toStdString());
  if (!name.empty()) cap += Q(" - [") + Q(name) + Q("]");
  setWindowTitle(cap);
}

// The input and result panels share one place, so exactly one of them is shown. The Shift hint
// belongs to mouse input and goes away with the input panel.
void coordinate_INPUT::ShowZahyouPanel(bool visible) {
  Frame9->setVisible(visible);
  Frame3->setVisible(!visible);
  LblShiftZahyou2->setVisible(visible && Check2->isChecked());
}

void coordinate_INPUT::SSTab1_Click(int) {
  // The core's tab is set before anything else, since CurrentGrid and the redraw take the current
  // line from it.
  core_->Tab = SSTab1->Tab();
  Zahyou_SpreadSet();
  ALL_Redraw();
  // The strata table is built from a fresh recognition, whose row count decides how many rows
  // there are; hence check, rows, contents in this order.
  if (SSTab1->Tab() == 4) {
    Check_Tisou(false);
    Tisou_SpreadRows(core_->TisouRowCount);
    Tisou_SpreadSet();
  }
  Check2->setEnabled(true);
  // The boundary page accepts mouse input only while the boundary line is in use; leaving for
  // another page enables the box again.
  if (SSTab1->Tab() == 5) {
    if (T().FutuukaFlag == 0) {
      Check2->setChecked(false);
      Check2->setEnabled(false);
    }
    Set_FutuukaEnabled();
  }
}

// Brings the boundary grid and the mouse-input box in line with the flag. The box is disabled only
// when the boundary page is in front and its line is off, because the other pages do not depend on
// the flag.
void coordinate_INPUT::Set_FutuukaEnabled() {
  const bool on = T().FutuukaFlag == 1;
  CommonControl::SetSpreadEnabled(on, *sprdFutuuka);
  if (!on) Check2->setChecked(false);
  Check2->setEnabled(on || SSTab1->Tab() != 5);
}

// Entry of the flow chart: 0 goes back to the coordinates, 1 picks the slope ranges, 2 runs the
// calculation, 3 shows the results.
void coordinate_INPUT::PmFBFlow_Click(int index) {
  if (index == 0) {
    SSTab1->SetTab(0);
    ShowZahyouPanel(true);
    ALL_Redraw();
    return;
  }
  if (index == 2) {
    FlowCalc();
    return;
  }
  if (index == 3) {
    FlowResults();
    return;
  }
  // A slope range runs between two ground points, so the step does nothing until the ground line
  // has at least two.
  if (index != 1 || T().TikeiZahyouCount[kGroundLine] < 2) return;
  ShowZahyouPanel(true);
  SSTab1->SetTab(0);
  Check2->setChecked(false);
  // Disabling the controls does more than lock them: PictureClick takes a disabled Check2 as the
  // sign that clicks in the drawing belong to the slope dialog.
  Form_EnabledCtrl(false);
  // The dialog stays open beside this window, since the ends are picked in the drawing. Until
  // Closed runs, nori_ points to it; afterwards it is null and clicks go to the lines again.
  nori_ = new Norimen_Select(*this, this);
  // Disabling the window's controls took the focus off the flow button; it
  // goes back there with them.
  nori_->Closed = [this] {
    nori_ = nullptr;
    PmFBFlow[1]->setFocus();
  };
  nori_->ShowForm(forms::LeftTwips(this), forms::TopTwips(this), static_cast<int16_t>(core_->Get_TabLine()));
}

// A range counts when both ends are set; point numbers start at 1 and 0 means not set. Ends 3 and
// 8 count, 3 and 0 do not. One such range among the ten is enough.
bool coordinate_INPUT::HasNorimen() const {
  for (int r = 0; r <= 9; ++r) {
    const auto& pt = layoutcond::State().NoriHaniWork[static_cast<size_t>(r)].Point;
    if (pt[0] != 0 && pt[1] != 0) return true;
  }
  return false;
}

// Flow step 2: the lines and strata are checked, the layout conditions set
// and, once they are committed, the automatic layout runs.
void coordinate_INPUT::FlowCalc() {
  const char* missing[3] = {"地表面が入力されていません。", "すべり面が入力されていません。", "定着地盤が入力されていません。"};
  for (int line = 0; line < 3; ++line)
    if (T().TikeiZahyouCount[static_cast<size_t>(line)] < 2) {
      forms::MsgBox(Q(missing[line]), forms::vbInformation, {}, this);
      return;
    }
  if (Check_Tisou(true) != -1) return;
  SSTab1->SetTab(0);
  if (!HasNorimen()) {
    forms::MsgBox(Q("のり面の設定が行なわれてません。[のり面指定]より指定してください。"), forms::vbInformation, {}, this);
    return;
  }
  // The switch to tab 0 may have redrawn the picture without the strata, so they are drawn once
  // more to stand behind the conditions dialog.
  Check_Tisou(true);
  int32_t left = forms::LeftTwips(this), top = forms::TopTwips(this);
  if (Auto_Cal::ShowForm(left, top, this) != -1) {
    // Without results the strata stay as the recognition just drew them.
    ReDrawKekka();
    return;
  }
  // Marks that a calculation is starting, so that CloseWindow later puts the two records back as
  // they were kept when the window opened.
  autocalckeep::KeepHanOnCalcStart();
  autocalckeep::KeepAncOnCalcStart();
  // The result panel, whose length tables follow the run.
  ShowAutoCalcRange();
  ShowZahyouPanel(false);
  autolayoutwin::RunOutcome out = autolayoutwin::RunOutcome::Failed;
  // A row number alone is not unique, as each combination has its own rows; both together identify
  // a case. -1 means that no case has been shown yet.
  std::array<int, 2> lastShown{-1, -1};  // combination and result row of the case the tables show
  {
    // The controls come back whatever way the run ends.
    struct Enable {
      // The destructor enables the controls at the end of this block, also on the early return
      // below and when an exception passes through.
      coordinate_INPUT* w;
      ~Enable() { w->Form_EnabledCtrl(true); }
    } enable{this};
    Form_EnabledCtrl(false);
    // With this hook set, the caller's own run takes the place of the built-in one and nothing
    // after it is done.
    if (hooks.RunLayout) {
      hooks.RunLayout();
      return;
    }
    // The length tables follow the run: each combination's last case as it
    // is stored. The cross-section is not redrawn meanwhile: drawing the slip
    // surface opens the slope-stability reader afresh, which drops the
    // strata model the run's soil look-ups use.
    const float maxFree = clsAnchor().AncLimitGet().pusrM3.sngUpp;
    autolayoutwin::LayoutMovie images(vsDraw1->Surface(), basDrawAshiba::Transform().DrawScale);
    autolayoutwin::RunView view;
    view.shown = [this](bool visible, int64_t total) {
      if (visible) {
        // A stop requested in an earlier run must not end this one at once.
        CalcCancel_flag = false;
        const int n = static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX));
        imNCounter[0]->SetValue(n);
        // The maximum is at least 1, because a QProgressBar with the range 0 to 0 shows a busy
        // animation instead of a value.
        ProgressBar1->setRange(0, std::max(n, 1));
      }
      ProgressBar1->setValue(0);
      SetProgressBarVisible(visible);
    };
    view.progress = [this](int64_t stored) {
      const int n = static_cast<int>(std::clamp<int64_t>(stored, 0, INT32_MAX));
      imNCounter[1]->SetValue(n);
      // QProgressBar ignores a value above its maximum, so the count is capped to let the bar
      // reach its end.
      ProgressBar1->setValue(std::min(n, ProgressBar1->maximum()));
    };
    // The run asks this itself, so it stops between its steps and not at the moment of the click.
    view.stopAsked = [this] { return CalcCancel_flag; };
    out = autolayoutwin::RunAutoLayout(
        this, ChkFutuuka->isChecked(), basDrawAshiba::Transform().DrawOriginY, view,
        [this, maxFree, &lastShown](const autolayout::LayoutCase& c) {
          lastShown = {c.combination, c.resultIndex};
          ShowRunCase(c, maxFree);
        },
        [&images](const autolayout::LayoutCase& c) { images.AddCase(c); });
  }
  // A stopped run leaves its last shown case drawn, as its tables list it.
  if (out == autolayoutwin::RunOutcome::Cancelled && lastShown[0] >= 0) {
    // The case is looked up again in the stored results by the pair noted above; one without a
    // result has no anchors to draw.
    for (const autolayout::LayoutCase& c : autolayout::Results().run.cases)
      if (c.combination == lastShown[0] && c.resultIndex == lastShown[1] && c.hasResult) {
        core_->ALL_Redraw();
        autolayout::DrawCaseAnchors(vsDraw1->Surface(), c, basDrawAshiba::Transform().DrawScale);
        vsDraw1->update();
        break;
      }
  }
  // The panel holds the last case of the run, as the run left it drawn.
  if (const int count = autolayout::Results().AutoKekkaDispCount; count > 0) {
    // Indexes start at 0, so 12 displayed results make 11 the last one.
    KekkaIndex = count - 1;
    ShowCaseValues(KekkaIndex, casepanel::AncCount(autolayout::Results().run.cases.back()));
  }
  // The results list opens by itself only after a completed run; a stopped or failed one stays on
  // the panel.
  if (out == autolayoutwin::RunOutcome::Finished && autolayout::Results().AutoKekkaDispCount > 0) ShowResults(1);
}

// Flow step 3: the results of the last run; without any, the empty list
// once the strata are recognised and a slope range is set.
void coordinate_INPUT::FlowResults() {
  SSTab1->SetTab(0);
  if (autolayout::Results().AutoKekkaDispCount > 0) {
    ShowResults(0);
    return;
  }
  if (Check_Tisou(true) != -1) return;
  if (!HasNorimen()) {
    forms::MsgBox(Q("のり面設定が行なわれてません。"), forms::vbInformation, {}, this);
    return;
  }
  // Every check has passed but there are no results, so the list is asked for although it is
  // empty.
  ShowResults(0, true);
}

// Opens the results list and afterwards carries out the step the user left it for. The wish comes
// back in LeaveRequest, because this window must close before the next one opens.
void coordinate_INPUT::ShowResults(int16_t isCalc, bool evenEmpty) {
  if (autolayout::Results().AutoKekkaDispCount <= 0 && !evenEmpty) return;
  ShowZahyouPanel(false);
  // A choice in the list moves this window along with it. The callback captures this window and
  // sits in a static member, which is why it is cleared as soon as the list has closed.
  frmKekka::IndexSet = [this](int k) {
    KekkaIndex = k;
    Index_Set(k);
  };
  // The list offers a follow-up step only if the matching hook is there to carry it out.
  frmKekka::AnchorDesignStep = static_cast<bool>(hooks.OpenSettings);
  frmKekka::QuantityStep = static_cast<bool>(hooks.OpenQuantity);
  frmKekka::LeaveRequest = frmKekka::Leave::None;
  frmHanRept::HanDesignStep = static_cast<bool>(hooks.OpenSettings);
  frmKekka::ShowForm(isCalc, this);
  frmKekka::IndexSet = nullptr;
  frmKekka::AnchorDesignStep = false;
  frmHanRept::HanDesignStep = false;
  frmKekka::QuantityStep = false;
  // Read and reset in one go, so that an old wish cannot be carried out after the next opening.
  const frmKekka::Leave leave = std::exchange(frmKekka::LeaveRequest, frmKekka::Leave::None);
  if (leave == frmKekka::Leave::Quantity) {
    // The case last shown stays the project's anchor data; its quantity
    // conditions are filled already.
    const autolayout::ShownCase& shown = autolayout::Results().shown;
    // A negative k means that no case was shown; the project then keeps the anchor data it has.
    if (shown.k >= 0) mdlMain::Project().MainAncInf = shown.anc;
    // Must come before CloseWindow, which would otherwise replace the case just handed over with
    // the record kept at opening.
    autocalckeep::KeepAncOnHandOver();
    CloseWindow();
    if (hooks.OpenQuantity) hooks.OpenQuantity();
  }
  if (leave == frmKekka::Leave::AnchorDesign) {
    // The case's combination becomes the project's anchor data, which the
    // anchor design then opens on.
    const autolayout::ShownCase& shown = autolayout::Results().shown;
    ProjectData& p = mdlMain::Project();
    if (shown.k >= 0) {
      p.MainAncInf = shown.anc;
      p.MainAncInf.IsTate = vb::vbTrue;
    }
    // The anchor design works the case at the horizontal angle the layout
    // used, not at the one its own window was last given.
    p.AncCalcSuiheiFlag = LC().IsSuiheikaku;
    p.AncCalcSuiheiKakudo = LC().Suiheikaku;
    // As with the quantity step, the hand-over is noted before closing so that the case's anchor
    // data survive it.
    autocalckeep::KeepAncOnHandOver();
    CloseWindow();
    if (hooks.OpenSettings) hooks.OpenSettings(0);
  }
  if (leave == frmKekka::Leave::HanDesign) {
    // The range's reaction body is the project's record now; closing keeps it.
    CloseWindow();
    if (hooks.OpenSettings) hooks.OpenSettings(1);
  }
}


void coordinate_INPUT::Set_AshibaPicture(int value) {
  // The face of the button-style box: pressed while the scaffold is drawn.
  // Disabled with the window's other controls, it greys as they do.
  ChkDrawAshiba->setStyleSheet(value == 1 ? "QCheckBox{font-weight:bold;color:rgb(0,0,160);} QCheckBox:disabled{color:gray;}"
                                          : "QCheckBox{color:gray;}");
}

// Collects what the CAD export needs. Terrain and slope ranges are passed as pointers to the
// shared states, the boundary points as copies, and the drawing steps as callbacks, some of which
// capture this window; it has to outlive the export dialog.
DlgExportCAD::Sources coordinate_INPUT::CadSources() {
  DlgExportCAD::Sources s;
  TerrainData& t = T();
  s.terrain = &t;
  s.ranges = &LC().NoriHani;
  // The points are collected whether or not the line is in use; this flag tells the export if they
  // count.
  s.boundaryOn = t.FutuukaFlag == 1;
  if (t.FutuukaList)
    for (int i = 1; i <= t.FutuukaList->count(); ++i)
      if (const auto it = t.FutuukaList->item(i)) s.boundary.push_back({it->Xvalue, it->Yvalue});
  s.scaleX = t.HyoujiHani.ScaleX;
  s.scaleY = t.HyoujiHani.ScaleY;
  s.slopeFlag = terrainedit::GetSlopeFlag(t) != 0;
  const ProjectData& p = mdlMain::Project();
  clsAnchor anchor;
  s.prKind = anchor.GetStringPr(p.MainAncInf, false);
  DlgExportCAD::ResultTableData& r = s.result;
  r.pr = anchor.GetPr(p.MainAncInf);
  // The resistance is kept once for each unit system: element 1 when SIUnitFlag is 1, element 0
  // otherwise.
  r.tau = p.MainAncInf.usrCond[p.SIUnitFlag == 1 ? 1 : 0].sngResFri;
  r.unit = mdlMain::LabelUnit();
  const typHanInf& han = projectfile::Records().HanInf;
  // Type_Han counts from 0 and the export's type from 1, so 0 becomes 1. The subtype below is
  // looked up with the shifted number.
  r.hanType = static_cast<int16_t>(han.Type_Han + 1);
  r.siji = han.Siji;
  r.subType = DlgExportCAD::ResultSubType(r.hanType, han, projectfile::Records().Han2Inf);
  const auto& cases = autolayout::Results().run.cases;
  // Without a valid case the result table keeps its defaults.
  if (CaseIndex >= 0 && CaseIndex < static_cast<int>(cases.size())) {
    const autolayout::LayoutCase& c = cases[static_cast<size_t>(CaseIndex)];
    r.hasResult = c.hasResult;
    r.kekka = c.kekka;
    for (size_t j = 0; j < r.rows.size(); ++j) {
      r.rows[j] = c.rangeRowCount[j];
      if (c.hani) r.hani[j] = (*c.hani)[j];
    }
  }
  // True keeps the recognition from interrupting the export with messages.
  s.recognizeStrata = [this] { Tisou_Ninshiki(true); };
  s.slipLine = [](cad::CadControl& c, int16_t type) { TvekIn::CadSlideLine(c, type); };
  s.anchorageLine = [](cad::CadControl& c, int16_t type) { TvekIn::CadTeityakuLine(c, type); };
  s.strataOutline = [](cad::CadControl& c) { TvekIn::CadTisouOutline(c, T()); };
  s.strataHatch = [](cad::CadControl& c) { TvekIn::CadTisouHatch(c, T()); };
  s.redrawCase = [this](cad::CadControl& c) {
    // Checked again here, because the callback runs later than the collecting above.
    if (CaseIndex < 0 || CaseIndex >= static_cast<int>(autolayout::Results().run.cases.size())) return;
    cadent::CadControlSurface surface(c);
    // isVisibleTo asks whether the box is hidden within this window, regardless of whether the
    // window is on screen. A hidden box means no scaffold, even if it is still checked.
    const bool ashiba = ChkDrawAshiba->isVisibleTo(this) && ChkDrawAshiba->isChecked();
    // Works the case out again and draws it to the CAD sheet as well as to the window's surface,
    // which is why the view is updated afterwards.
    autolayoutwin::RecalcCase(CaseIndex, vsDraw1->Surface(), basDrawAshiba::Transform().DrawScale, ashiba, &surface);
    vsDraw1->update();
  };
  return s;
}

// The menu dialog only returns a code; the action starts after it has closed. On -1 none of the
// branches applies.
void coordinate_INPUT::PmFBPlimoFile_Click() {
  if (Busy_flag) return;
  SSTab1->SetTab(0);
  const QPoint at = mapToGlobal(QPoint(0, 0));
  const int16_t code = DlgXML::ShowForm(forms::PixelsToTwips(at.x()) + 2800, forms::PixelsToTwips(at.y()) + 1600, this);
  if (code == 2) ImportTvekFile();
  if (code == 0) ReadTikeiXml();
  if (code == 1) SaveTikeiXml();
  if (code == 4) ImportCadFile();
  if (code == 3) {
    DlgExportCAD::ShowForm(ZE5, CadSources(), this);
    // The sheet's composition drew the case again; the window shows it as before.
    ALL_Redraw();
    ReDrawKekka();
  }
}

void coordinate_INPUT::CmdTikeiCopy_Click() {
  // The picture as the whole view shows it at 100 %.
  const int side = std::max(400, std::min(vsDraw1->width(), vsDraw1->height()));
  // The image is square, with the shorter side of the view but at least 400 pixels: a view of 900
  // x 700 gives 700, one of 350 x 300 gives 400.
  QGuiApplication::clipboard()->setImage(draw::RenderImage(vsDraw1->Surface(), side));
  forms::MsgBox(Q("地形をクリップボードにコピーしました。"), forms::vbInformation, {}, this);
}

// Locks or frees the window as a whole. Busy_flag is set along with the controls, because the
// title bar's close box cannot be disabled here and closeEvent relies on the flag.
void coordinate_INPUT::Form_EnabledCtrl(bool flag) {
  Busy_flag = !flag;
  for (QWidget* w : std::initializer_list<QWidget*>{Check2, Frame3, CmdScaleRange, PmFBTisouNinshiki, PmFBFlow[0], PmFBFlow[1],
                                                   PmFBFlow[2], PmFBFlow[3], ChkNumber, CmdTikeiCopy, ChkDrawAshiba, PmFBPlimoFile, CmdClose, Frame9, CmdDataSave,
                                                   CommandSettings[0], CommandSettings[1], CommandSettings[2], CmdZoom, Command29,
                                                   CmdAllDelete, CmdReplace[0], CmdReplace[1]})
    w->setEnabled(flag);
  for (QWidget* w : std::initializer_list<QWidget*>{CmdRedraw, Command20[0], Command20[1], Command20[2], Command20[3], CmdPrint[0],
                                                   CmdPrint[1], CmdPrintWord, CmdZahyou, CmdZahyouWord, PmFErrNo})
    w->setEnabled(flag);
  // The two labels give way to imTAuto while the controls are locked.
  Label15->setVisible(flag);
  Label16->setVisible(flag);
  imTAuto->setVisible(!flag);
}

// The pointer's coordinates make room for the bar and the stop button. Busy_flag follows the bar,
// so the window cannot be closed during the run.
void coordinate_INPUT::SetProgressBarVisible(bool visible) {
  Busy_flag = visible;
  ProgressBar1->setVisible(visible);
  QuitCalcButton->setVisible(visible);
  Label_ShowXY->setVisible(!visible);
}

// Only leaves a note for the run, which picks it up through stopAsked. Once the stop is confirmed,
// further clicks are ignored.
void coordinate_INPUT::QuitCalcButton_Click() {
  if (!QuitCalcButton->isVisible() || CalcCancel_flag) return;
  if (forms::MsgBox(Q("計算を中断してもよろしいですか？"), forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2, {},
                    this) == forms::vbYes)
    CalcCancel_flag = true;
}

void coordinate_INPUT::ApplyKeptSize() {
  const shellsettings::SettingsState& st = shellsettings::Settings();
  // The values are those CloseWindow writes: 2 maximised, 1 minimised, 0 normal.
  if (st.FormWindowState == 2) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    return;
  }
  // A window closed minimised opens normal: the main window has left the
  // task bar meanwhile, so a minimised one could not be found.
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  // No usable size has been kept, so the present one stays.
  if (st.FormWidth <= 0 || st.FormHeight <= 0) return;
  // The kept size includes the frame, as it was taken at closing.
  const QSize frame = frameGeometry().size() - size();
  QSize want = QSize(forms::TwipsToPixels(st.FormWidth), forms::TwipsToPixels(st.FormHeight)) - frame;
  // Limits the inner size to what the screen leaves after the frame: 1920 x 1040 available with a
  // frame of 16 x 39 allows 1904 x 1001.
  if (const QScreen* sc = screen()) want = want.boundedTo(sc->availableGeometry().size() - frame);
  resize(want);
}

// Used by the close button, the close box and the steps that lead to other windows. It resets the
// zoom, settles the project records, notes size and state, tells the owner and hides the window.
// The object lives on, so it can be shown again through Form_Load.
void coordinate_INPUT::CloseWindow() {
  Command29_Click();
  ProjectData& p = mdlMain::Project();
  p.AutoCalcWindowKept = vb::vbTrue;
  p.ProjectModified = vb::vbFalse;
  // After a calculation the anchor record is put back as it was kept (the
  // layout conditions' commit set it up for the run); a record kept takes
  // the layout's drilling and angle values.
  autocalckeep::KeepAncOnClose(p.MainAncInf, [](typANCINF& a) {
    a.intGSakukouType = LC().SakukouType;
    a.intGSakukou = LC().SakukouKei;
    a.IsSuiheiKaku = LC().IsSuiheikaku;
    a.SuiheiKakudo = static_cast<decltype(a.SuiheiKakudo)>(LC().Suiheikaku);
  });
  autocalckeep::KeepHanOnClose(projectfile::Records().HanInf);
  auto& st = shellsettings::Settings();
  // Taken before hiding, while state and size are still those the user sees. The sizes include the
  // frame, which ApplyKeptSize subtracts again.
  st.FormWindowState = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  st.FormHeight = forms::HeightTwips(this);
  st.FormWidth = forms::WidthTwips(this);
  // The owner takes the focus back while this window still has it: taken
  // away first, it leaves the focus to the window system, which gives it
  // to no window of the program.
  if (hooks.Closed) hooks.Closed();
  hide();
}

void coordinate_INPUT::CmdClose_Click() {
  if (!Busy_flag) CloseWindow();
}

// Holds a normal window at its least size. The resize below brings another resize event, which
// ends quietly because the size then already fits.
void coordinate_INPUT::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  // 12630 x 8895 twips with the frame; never pushed past the screen, which
  // the window rules would only shrink again.
  const QSize frame = frameGeometry().size() - size();
  QSize least = QSize(forms::TwipsToPixels(shellsettings::kDefaultFormWidth),
                      forms::TwipsToPixels(shellsettings::kDefaultFormHeight)) - frame;
  // An invalid size means that the room is not known, and the limit is left out.
  if (const QSize room = forms::RoomOnScreen(this); room.isValid()) least = least.boundedTo(room);
  // Only grows, each direction on its own: 700 x 900 with a least size of 800 x 550 becomes 800 x
  // 900.
  const QSize want = size().expandedTo(least);
  if (want != size()) resize(want);
}

void coordinate_INPUT::closeEvent(QCloseEvent* e) {
  // While a run or the slope dialog is active the close box is refused, since both still work with
  // this window.
  if (Busy_flag) {
    e->ignore();
    return;
  }
  CloseWindow();
  e->accept();
}

void coordinate_INPUT::CmdDataSave_Click() {
  // A layout run designs each case on the project's reaction-body record,
  // and the layout conditions set the anchor record up for the run: the
  // file gets the records as they were set, not as the run left them.
  typHanInf& working = projectfile::Records().HanInf;
  // Both names are references, so the project's own records are overwritten, and they stay that
  // way after saving.
  working = autocalckeep::State().kept;
  typANCINF& anc = mdlMain::Project().MainAncInf;
  anc = autocalckeep::State().keptAnc;
  if (hooks.SaveAs) hooks.SaveAs();
  SetCaption();
  // Saving may have touched the records, so the kept copies are renewed from them; a later close
  // then puts back the saved state.
  autocalckeep::State().kept = working;
  autocalckeep::State().keptAnc = mdlMain::Project().MainAncInf;
}

// Drops the results wherever they are held: in the project, the layout results, the panel and the
// XML file. The two project lists keep one blank entry while their counts are 0, so code that
// looks at the first entry still finds one.
void coordinate_INPUT::ClearKekkaList() {
  ProjectData& p = mdlMain::Project();
  p.AutoKekka.assign(1, TypKekka{});
  p.DispKekka.assign(1, TypKekka{});
  p.AutoKekkaCount = 0;
  p.KekkaCount = 0;
  autolayout::ResultsInit();
  ClearCasePanel();
  // No case is left to hand back.
  ConectXML::KekkaList().InitData();
  ConectXML::DeleteKekkaXml();
}

void coordinate_INPUT::CmdAllDelete_Click() {
  if (forms::MsgBox(Q("[座標入力]、[のり面指定]、[自動計算(配置条件)]のすべてのデータを削除してもよろしいですか？"),
                    forms::vbYesNo | forms::vbExclamation | forms::vbDefaultButton2, {}, this) != forms::vbYes)
    return;
  DeleteAllData();
}

// Clears everything without a question; the button's handler asks first. The data are emptied
// before the tab changes, because a tab change refills the grid from them.
void coordinate_INPUT::DeleteAllData() {
  mdlMain::Project().AutoCalc_flag = 0;
  ClearKekkaList();
  mdlMain::InitNorimenAll();
  mdlMain::InitAutoCalcCondition();
  mdlMain::InitEnkoData();
  terrainedit::ClearTikeiData(T(), LC());
  SSTab1->SetTab(0);
  // Refilling reaches only the page in front, so these grids are emptied directly.
  for (auto* g : vaSpread3) g->ClearTextBlock(-1, -1, -1, -1);
  mdlMain::InitTisouData();
  core_->TisouRowCount = 0;
  Tisou_SpreadRows(0);
  ALL_Redraw();
}

void coordinate_INPUT::CmdScaleRange_Click() {
  // The dialog is given the display range itself. The core must then be given it again, or the
  // picture would keep the old scale.
  if (landform_M::ShowForm(T().HyoujiHani, this) != -1) return;
  core_->Set_DrawRange(T().HyoujiHani);
  ALL_Redraw();
  // The redraw brings back the terrain alone; with the result panel open, the shown case has to be
  // drawn over it again.
  if (Frame3->isVisible()) ReShowKekka();
}

// Finds the slip surface as a circular arc through the ground line. The intersections come back in
// k; neighbouring ones bound one arc, and if there are several the user chooses from a list. The
// earlier slip surface is cleared before the search, so a failed search leaves none.
void coordinate_INPUT::CmdTanenko_Click() {
  float top = forms::TopTwips(this) + forms::TopTwips(CmdTanenko) + 4800;
  float left = forms::LeftTwips(this) + forms::LeftTwips(CmdTanenko) + 230;
  double x = T().TanenkoZahyou[0], y = T().TanenkoZahyou[1], r = T().TanenkoZahyou[2];
  if (frmTanenko::ShowForm(top, left, x, y, r, this) != -1) return;
  filling_ = true;
  vaSpread3[1]->ClearTextBlock(-1, -1, -1, -1);
  filling_ = false;
  terrainedit::ClearSuberi(T());
  // Remembered even if no arc is found, so that the dialog opens with the same values for another
  // try.
  T().TanenkoZahyou = {x, y, r};
  if (x == vb::kNotEnteredDbl || y == vb::kNotEnteredDbl || r == vb::kNotEnteredDbl) return;
  std::vector<typZahyou> k;
  const int16_t res = terrainedit::Get_TanenkoKouten(T(), x, y, r, k);
  std::optional<std::pair<typZahyou, typZahyou>> arc;
  if (res == 0) {
    // No arc was found, so centre and circle are drawn to show why before the message appears. The
    // dot has a fixed radius of 10 in drawing units; the circle's r is in metres and is multiplied
    // by the scale.
    draw::Drawing& d = vsDraw1->Surface();
    const double s = basDrawAshiba::Transform().DrawScale;
    d.SetPenColor(terrain::kRed);
    d.SetPenWidth(1);
    d.SetPenStyle(draw::PenSolid);
    d.SetBrushColor(terrain::kRed);
    d.SetBrushStyle(draw::BrushSolid);
    basDrawAshiba::DrawCircle(d, x, y, 10, s);
    d.SetPenWidth(12);
    d.SetBrushStyle(draw::BrushTransparent);
    basDrawAshiba::DrawCircle(d, x, y, r * s, s);
    vsDraw1->update();
    forms::MsgBox(Q("半径が足りない(もしくは範囲を超えた)か、地表面との交点が2点見つからなかったため、\rすべり面が決定しませんでした。\r\r[単円弧の設定]を見直して下さい。"),
                  forms::vbExclamation, {}, this);
  } else if (res == 1) {
    arc = std::make_pair(k[0], k[1]);
  } else {
    // Applies the arc from the first to the last intersection for the time being, so that all
    // candidates are visible while the user chooses; the end of the method replaces or clears it.
    terrainedit::ApplyTanenko(T(), x, y, r, k.front(), k.back());
    ALL_Redraw();
    draw::Drawing& d = vsDraw1->Surface();
    const double s = basDrawAshiba::Transform().DrawScale;
    for (size_t a = 0; a < k.size(); ++a) {
      core_->Zahyou_DrawMark(k[a].X, k[a].Y);
      if (a + 1 < k.size()) {
        // The label starts at the middle of the chord and is moved 2 towards the centre. With the
        // centre at (10, 20) and the middle at (10, 8), len is 12 and f is 1/6, so the text stands
        // at (10, 10). A length of 0 gives no shift instead of a division by zero.
        const typZahyou mid{(k[a].X + k[a + 1].X) / 2, (k[a].Y + k[a + 1].Y) / 2};
        const double len = std::hypot(x - mid.X, y - mid.Y);
        const double f = len > 0 ? 2.0 / len : 0;
        basDrawAshiba::DrawText(d, mid.X + (x - mid.X) * f, mid.Y + (y - mid.Y) * f, std::to_string(a + 1) + "円弧", 1, s);
      }
    }
    vsDraw1->update();
    int16_t n = 0;
    // Arc n lies between k[n - 1] and k[n], so 4 intersections make 3 arcs, and n must stay below
    // the number of points.
    if (frmTanenkoList::ShowForm(top, left, k, n, this) == -1 && n >= 1 && n < static_cast<int>(k.size()))
      arc = std::make_pair(k[n - 1], k[n]);
  }
  if (arc) {
    terrainedit::ApplyTanenko(T(), x, y, r, arc->first, arc->second);
    Zahyou_SpreadSet();
  } else {
    // Nothing was found or chosen, so the provisional arc goes away as well.
    terrainedit::ClearSuberi(T());
  }
  ALL_Redraw();
}

// ------------------------------------------------------------ zoom and mouse

namespace {

QString AutoFile(const QString& file) { return QString::fromStdString(sys::GetAppPath()) + "KorvelAuto/" + file; }

// The magnifier pointer of KorvelAuto/Magnify.cur with its hot spot; a
// cross when the file is missing or unreadable.
QCursor ZoomPointer() { return forms::PointerFromFile(AutoFile("Magnify.cur"), QCursor(Qt::CrossCursor)); }

}  // namespace

// Shows the picture file or, if it is missing or cannot be loaded, the short caption, so the
// button never appears blank. The property "picture" holds the name of the file shown and is empty
// when the caption stands in.
void coordinate_INPUT::Set_ButtonPicture(QAbstractButton* button, const QString& file, const QString& caption) {
  const QString path = AutoFile(file);
  QPixmap pic;
  if (QFileInfo::exists(path) && pic.load(path)) {
    button->setIcon(QIcon(pic));
    button->setIconSize(pic.size());
    button->setText(QString());
    button->setProperty("picture", file);
  } else {
    button->setIcon(QIcon());
    button->setText(caption);
    button->setProperty("picture", QString());
  }
}

void coordinate_INPUT::CmdZoom_Click() {
  // Level 0 is 100 % and each step adds 100 %. From level 5 one more step leads to level 6, 700 %,
  // after which the button does nothing.
  if (core_->ZoomLevel > 5) return;
  // The zoom itself happens when the mouse button is released in the drawing. Mouse input is
  // switched off so that this click is not also stored as a point.
  ZoomArmed = true;
  Check2->setChecked(false);
  vsDraw1->setCursor(ZoomPointer());
}

// Also cancels a zoom that is armed but not yet used. CloseWindow calls it, so the window opens
// again at 100 %.
void coordinate_INPUT::Command29_Click() {
  vsDraw1->unsetCursor();
  ZoomArmed = false;
  Zoom_Reset();
}

void coordinate_INPUT::Zoom_Reset() {
  core_->ZoomLevel = 0;
  vsDraw1->SetZoom(100, 0, 0);
  ALL_Redraw();
  // The case is drawn over the terrain only if the result panel can actually be seen.
  if (Frame3->isVisible() && isVisible()) ReDrawKekka();
}

// Notes where the press began. It counts as a click until a movement in the enlarged picture turns
// it into a drag.
void coordinate_INPUT::vsDraw1_MouseDown(int, int, double x, double y) {
  MouseDownFlag = true;
  MouseDownX = x;
  MouseDownY = y;
  ClickFlag = true;
}

void coordinate_INPUT::vsDraw1_MouseMove(int, int, double x, double y) {
  const double wx = basDrawAshiba::ViewToWorldX(x), wy = basDrawAshiba::ViewToWorldY(y);
  Label_ShowXY->setText(Q("( X , Y ) = ( ") + Q(vb::Format(wx, "#####0.000")) + Q(" , ") +
                        Q(vb::Format(wy, "#####0.000 ")) + Q(")"));
  // Only the enlarged picture can be dragged, so at level 0 a small movement of the hand still
  // counts as a click.
  if (MouseDownFlag && core_->ZoomLevel != 0 && (x != MouseDownX || y != MouseDownY)) ClickFlag = false;
}

// Decides what a released button means: a click with Shift takes the nearest point, the right
// button opens the menu, and a plain click goes to the lines. An armed zoom is carried out
// afterwards in each case.
void coordinate_INPUT::vsDraw1_MouseUp(int button, int shift, double x, double y) {
  // The strata table has no line that could be picked, so there only the zoom is served.
  if (SSTab1->Tab() == 4 && !ZoomArmed) return;
  const bool zp = Frame9->isVisible() || !isVisible();
  const bool mi = Check2->isChecked();
  // Shift has to be the only modifier held, because the whole mask is compared.
  if (zp && mi && shift == draw::kShiftMask) {
    double wx = basDrawAshiba::ViewToWorldX(x), wy = basDrawAshiba::ViewToWorldY(y);
    // Replaces wx and wy with the coordinates of the nearest point found.
    terrainedit::Get_NearPointAll(T(), core_->Get_TabLine(), wx, wy);
    // The point itself: back through view units and the click's truncation
    // to the millimetre, 16 m would read 15.999 m.
    PictureClick(wx, wy, false);
  } else if (button == draw::kRightButton) {
    ViewPopup->popup(QCursor::pos());
  } else if (!ZoomArmed && zp && ClickFlag) {
    DRAW_Picture_Aria(static_cast<float>(x), static_cast<float>(y), false);
  }
  if (ZoomArmed) {
    ZoomArmed = false;
    ++core_->ZoomLevel;
    const int zoom = (core_->ZoomLevel + 1) * 100;
    const double z = zoom / 100.0, W = vsDraw1->width(), H = vsDraw1->height();
    // Scrolls so that the clicked point comes to the middle. The view coordinate x, from -250 to
    // 5250, becomes a fraction of the width: with W = 800, z = 2 and x = 2500 it is 0.5, and 1600
    // x 0.5 - 400 scrolls by 400. Y counts upwards in the view and downwards when scrolling, hence
    // the 1 minus.
    vsDraw1->SetZoom(zoom, z * W * (x + 250) / 5500 - W / 2, z * H * (1 - (y + 250) / 5500) - H / 2);
    // The case is drawn again if there is one to show; otherwise the terrain alone is enough.
    if (!Frame3->isVisible() || !ReDrawKekka()) ALL_Redraw();
  }
  MouseDownFlag = false;
  vsDraw1->unsetCursor();
}

void coordinate_INPUT::DRAW_Picture_Aria(float x, float y, bool typed) {
  // Typed values are already terrain coordinates and go through unchanged. Clicked ones arrive in
  // view units, so they are converted and cut to the millimetre.
  if (typed) return PictureClick(x, y, true);
  PictureClick(terrainedit::TruncateMm(basDrawAshiba::ViewToWorldX(x)), terrainedit::TruncateMm(basDrawAshiba::ViewToWorldY(y)),
               false);
}

// Sends one position to the place it is meant for: with mouse input off it selects a nearby point,
// with the slope dialog open it sets an end of the range, and with mouse input on it becomes a
// point of the line.
void coordinate_INPUT::PictureClick(double wx, double wy, bool typed) {
  const int line = core_->Get_TabLine();
  // A box that is disabled, not merely unchecked, means that the slope dialog is using the clicks.
  if (!typed && Check2->isEnabled() && !Check2->isChecked()) {
    ALL_Redraw();
    const int row = terrainedit::PickRow(T(), line, wx, wy);
    if (row > 0) {
      // Rows count from 1 and points from 0; a row of 0 means that no point was near enough to
      // select.
      const typZahyou p = terrainedit::PointOf(T(), line, row - 1);
      core_->Zahyou_DrawMark(p.X, p.Y);
      CurrentGrid()->SetActiveCell(1, row);
      vsDraw1->update();
    }
  }
  if (nori_ && (!Check2->isEnabled() || typed)) {
    const int r = nori_->CurrentRange();
    const int row = nori_->vaSpread1->ActiveRow();
    // PickEnd decides on the pick and returns what to write, clear and report; the lines below
    // only carry that out on the dialog's grid.
    const layout::EndPick p = layout::PickEnd(T(), LC(), r, row, wx, wy, typed, nori_->vaSpread1->ActiveCol(),
                                              terrainedit::GetSlopeFlag(T()), LC().NoriTopPicked, LC().NoriBottomPicked);
    forms::Grid& g = *nori_->vaSpread1;
    nori_->SetWritingPick(true);
    if (p.found) {
      g.SetFloat(1, row, p.point.X);
      g.SetFloat(2, row, p.point.Y);
    }
    // The messages come after the pick is written and before cells are cleared, so the user still
    // sees the refused values while reading.
    for (const std::string& m : p.messages) forms::MsgBox(Q(m), forms::vbInformation, {}, nori_);
    if (p.clearRow) g.SetText(1, row, ""), g.SetText(2, row, "");
    if (p.clearCol) g.SetText(p.clearCol, row, "");
    if (p.clearLength) g.SetText(1, 3, "");
    // A swap changes both ends, so both rows are rewritten from the stored point numbers. These
    // count from 1: ends 4 and 9 read the ground points at 3 and 8, and an end of 0 is left out.
    if (p.swapped || (p.found && p.messages.empty())) {
      const auto& pts = LC().NoriHaniWork[r].Point;
      for (int k = 0; k < 2; ++k)
        if (pts[k] > 0) {
          g.SetFloat(1, k + 1, T().TikeiZahyou[kGroundLine][pts[k] - 1].X);
          g.SetFloat(2, k + 1, T().TikeiZahyou[kGroundLine][pts[k] - 1].Y);
        }
    }
    // A click moves on to the other end even when the checks then undo this one.
    if (p.nextRow) {
      g.SetActiveCell(1, p.nextRow);
      nori_->SetPointBackColor(p.nextRow, 0);
    }
    // A typed entry leaves the flag on, a click switches it off again.
    nori_->SetWritingPick(typed);
    ALL_Redraw();
    nori_->SetDataNorinaga(r);
    return;
  }
  // What is left is a click with mouse input on, and it is stored only while the coordinate panel
  // is in front.
  if (!typed && Frame9->isVisible() && Check2->isChecked()) Mouse_ZahyouInput(wx, wy, line);
}

// Stores a clicked point in the current line at the active row and moves on, so that a line can be
// entered click by click.
void coordinate_INPUT::Mouse_ZahyouInput(double wx, double wy, int line) {
  if (SSTab1->Tab() == 4) return;
  forms::Grid* g = CurrentGrid();
  const int n = terrainedit::MouseInput(T(), line, g->ActiveRow(), wx, wy);
  // MouseInput returns the row it wrote, counted from 1, so 0 is free to mean that the line is
  // full.
  if (n == 0) {
    forms::MsgBox(Q(terrainedit::kLineFullMessage), forms::vbExclamation, {}, this);
    return;
  }
  // Only the row written is filled in, with the flag set so that Change does not store the rounded
  // text over the clicked value.
  filling_ = true;
  g->SetText(1, n, F3(wx));
  g->SetText(2, n, F3(wy));
  if (line == kSlipLine || line == kAnchorageLine)
    g->SetText(3, n, ShapeName((line == kSlipLine ? T().SuberiPointType : T().TeityakuPointType)[n - 1]));
  filling_ = false;
  // The next click goes to the row below; on row 400, the last one, the cursor stays.
  g->SetActiveCell(1, std::min(n + 1, 400));
  ALL_Redraw();
  // A duplicate is only reported. The point stays in the line, and it is up to the user to remove
  // it.
  if (const int k = terrainedit::Check_ZahyouJuufuku(T(), line))
    forms::MsgBox(QString::number(k) + Q("番目の点が重複しています。"), forms::vbInformation, {}, this);
}
