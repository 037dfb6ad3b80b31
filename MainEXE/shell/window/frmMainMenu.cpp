#include "MainEXE/shell/window/frmMainMenu.h"

#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QRawFont>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QVBoxLayout>
#include <QtCore/QTimer>
#include <filesystem>

#include "MainEXE/autolayout/HanRept.h"
#include "platform/selvo/Selvo.h"
#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/convert/basConvert.h"
#include "MainEXE/project/DataAccessorForDLL.h"
#include "MainEXE/project/convert/OldFileReader.h"
#include "MainEXE/project/window/frmInputShiji.h"
#include "MainEXE/project/window/frmSIConv.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/startup/HanInputCheck.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/core/DesignChain.h"
#include "MainEXE/shell/handover/AncMRes.h"
#include "MainEXE/shell/window/ProductPicture.h"
#include "MainEXE/shell/window/DlgAncDataRefer.h"
#include "MainEXE/shell/window/ShellDialogs.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/interchange/ConectXML.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "platform/forms/Window.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "reaction/facade/clsHanryoku.h"
#include "common/dbxml/basDB.h"
#include "common/spread/CommonControl.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"
#include "cost/settings/JoukenCore.h"
#include "cost/anchor/clsEstyCalc.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "MainEXE/terrain/HanKeep.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/system/system.h"
#include "platform/system/Taskbar.h"
#include "platform/forms/Utf8.h"

namespace shellwin {

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// The copy of the slope-anchor record of the main design that the automatic
// calculation restores from.
typANCINF& MainAncInfBackup() { return autocalckeep::State().keptAnc; }


struct OwnerRect {
  int32_t left, top, height, width;
};

OwnerRect OwnerTwips(QWidget* w) {
  return {forms::LeftTwips(w), forms::TopTwips(w), forms::HeightTwips(w), forms::WidthTwips(w)};
}

// A cost data file counts when its first line is the header of the current edition.
bool FileUsable(const std::string& path) { return clsFrmSet::IsCurrentCostFile(path); }

// A cost file named in the choices is there in the Sorvant folder.
bool CostFileUsable(const std::string& name) {
  std::string folder = sys::GetAppPath();
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return !name.empty() && FileUsable(folder + "/Sorvant/" + name);
}

// The window's "ＭＳ ゴシック", asked for by the faces that stand in for it
// where it is not installed: a family the font database misses is looked up
// through the fallback lists of every script before its stand-ins are tried,
// and that costs more than the rest of the window's fonts. The stand-ins
// (kept in lower case) are named as installed, so that the faces loaded for
// the application's font under those names serve the window too.
QFont WindowFont() {
  const QString name = Q("ＭＳ ゴシック");
  const QStringList installed = QFontDatabase::families();
  QStringList standIns = QFont::substitutes(name);
  QFont f;
  if (standIns.isEmpty() || installed.contains(name)) {
    f.setFamily(name);
    return f;
  }
  for (QString& s : standIns)
    for (const QString& i : installed)
      if (i.compare(s, Qt::CaseInsensitive) == 0) s = i;
  f.setFamilies(standIns);
  return f;
}

// The font the boxes of the common information show a project's texts in,
// with the fonts that stand in for glyphs the face lacks.
QFont BoxFont(QFont f = WindowFont()) {
  f.setPointSize(9);
  // Set, so that it is not taken from the window's.
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

// The font of the window's captions: the face the boxes' font draws in,
// alone. It is the application font's face at its size, so the window, its
// boxes and the application's widgets share one font engine where a font
// without fallbacks would load the face again; and a font of one family
// asks the font database for no fallback list until a glyph is missing,
// where the stand-ins' list is asked for each script of the captions.
QFont ShownFont(QFont f = BoxFont()) {
  const QRawFont face = QRawFont::fromFont(f);
  if (face.isValid()) f.setFamilies({face.familyName()});
  return f;
}

}  // namespace

void frmMainMenu::DrawAhead() {
  // The window's face, found through the boxes' font (whose fallback list
  // the boxes need too), and the scripts of the window's captions: Latin,
  // hiragana, katakana, kanji. Nothing installs fonts in between.
  (void)QFontMetrics(ShownFont()).horizontalAdvance(Q("Aのカ工"));
  DrawProductPictureAhead(kProductPictureSize);
}

DesignSteps& Steps() {
  static DesignSteps s;
  return s;
}

frmMainMenu::frmMainMenu(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmMainMenu");
  setWindowTitle(Q(file_.AppTitle));
  // Open and save dialogs that name no folder start in the project's.
  forms::SetProjectFolder([this] {
    const QString path = QString::fromStdString(sys::NativePath(file_.CurrentFilePath));
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
  });
  standIns_ = BoxFont();
  setFont(ShownFont(standIns_));
  BuildControls();
  BuildMenus();
  AttachFileSide();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(static_cast<int>(frmMainMenuCore::kTimer1Interval.count()));
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  EndProgram = [] { QCoreApplication::quit(); };
  RefreshAvailability();
  FitCaptionFonts();
  // Last, so that a picture drawn ahead has had the building of the window
  // to be drawn in; its label's size is fixed, so the layout is the same.
  Image1->setPixmap(ProductPicture(Image1->size()));
}

frmMainMenu::~frmMainMenu() { forms::SetProjectFolder({}); }

void frmMainMenu::SizeBeforeShow() {
  // Inner layouts before outer ones (children come after their parents).
  // A group's layout left to the show would, when it first lays out, ask
  // the window to lay out again and measure every text of it a second time.
  const QList<QWidget*> parts = findChildren<QWidget*>();
  for (auto it = parts.rbegin(); it != parts.rend(); ++it)
    if ((*it)->window() == this && (*it)->layout()) (*it)->layout()->activate();
  adjustSize();
}

void frmMainMenu::FitCaptionFonts() {
  const QFont& box = standIns_;
  const QFont shown = ShownFont(box);
  const QRawFont face = QRawFont::fromFont(shown);
  // Parents come before their children, so a child's font is fitted to its
  // own text after its parent's was to the parent's.
  for (QWidget* c : findChildren<QWidget*>()) {
    if (c->window() != this) continue;  // menus and dialogs: their own fonts
    QString text;
    if (auto* l = qobject_cast<QLabel*>(c)) text = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(c)) text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(c)) text = g->title();
    else if (auto* m = qobject_cast<QMenuBar*>(c))
      for (QAction* a : m->actions()) text += a->text();
    else continue;
    const QFont& fit = FaceHasGlyphs(face, text) ? shown : box;
    if (fit != c->font()) c->setFont(fit);
  }
}

// ------------------------------------------------------------ controls

void frmMainMenu::BuildControls() {
  auto* central = new QWidget(this);
  central->setObjectName("clientArea");
  setCentralWidget(central);
  auto* lay = new QVBoxLayout(central);
  lay->setContentsMargins(10, 6, 10, 10);

  auto* line = new QFrame(central);
  line->setObjectName("Line1(0)");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  lay->addWidget(line);

  auto button = [this](const char* caption, const QString& name) {
    auto* b = new forms::CommandButton(Q(caption), this, name);
    b->setMinimumSize(150, 56);
    return b;
  };

  // Common information.
  fraGenba = new QGroupBox(Q("共通情報"), central);
  fraGenba->setObjectName("fraGenba");
  auto* g = new QGridLayout(fraGenba);
  const char* labels[3] = {"地区名", "測線名", "備　考"};
  const QFont& box = standIns_;
  for (int i = 0; i < 3; ++i) {
    lblGenba[i] = new QLabel(Q(labels[i]), fraGenba);
    lblGenba[i]->setObjectName(QString("lblGenba(%1)").arg(i));
    imTxtGenba[i] = new forms::TextBox(fraGenba, QString("imTxtGenba(%1)").arg(i));
    imTxtGenba[i]->setFont(box);
    imTxtGenba[i]->setMinimumWidth(380);
    g->addWidget(lblGenba[i], i, 0);
    g->addWidget(imTxtGenba[i], i, 1);
    connect(imTxtGenba[i], &QLineEdit::textChanged, this, [this, i] { imTxtGenba_Change(i); });
  }
  // A picture of the work, not a panel with a caption that reads as a button.
  Image1 = new QLabel(fraGenba);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(kProductPictureSize);
  Image1->setFrameShape(QFrame::NoFrame);
  g->addWidget(Image1, 0, 2, 3, 1);
  g->setColumnStretch(1, 1);
  lay->addWidget(fraGenba);

  // Slope anchors.
  fraAnchor0 = new QGroupBox(Q(" のり面アンカー工"), central);
  fraAnchor0->setObjectName("fraAnchor(0)");
  auto* a = new QHBoxLayout(fraAnchor0);
  fraCommon = new QGroupBox(Q("基本条件の設定"), fraAnchor0);
  fraCommon->setObjectName("fraCommon");
  auto* c = new QVBoxLayout(fraCommon);
  const char* common[3] = {"アンカー設定", "反力体設定", "概算工事費設定"};
  for (int i = 0; i < 3; ++i) {
    cmdCommon[i] = button(common[i], QString("cmdCommon(%1)").arg(i));
    c->addWidget(cmdCommon[i]);
    connect(cmdCommon[i], &QPushButton::clicked, this, [this, i] { cmdCommon_Click(i); });
  }
  a->addWidget(fraCommon);
  Frame2 = new QGroupBox(Q("計算"), fraAnchor0);
  Frame2->setObjectName("Frame2");
  auto* k = new QVBoxLayout(Frame2);
  const std::pair<int, const char*> calc[3] = {{2, "アンカー工計算"}, {3, "反力体計算"}, {0, "自動計算"}};
  for (const auto& [i, caption] : calc) {
    cmdAnchor[i] = button(caption, QString("cmdAnchor(%1)").arg(i));
    k->addWidget(cmdAnchor[i]);
    const int index = i;
    connect(cmdAnchor[i], &QPushButton::clicked, this, [this, index] { cmdAnchor_Click(index); });
  }
  a->addWidget(Frame2);

  // Retaining-wall anchors and the quantity button.
  auto* right = new QVBoxLayout;
  fraDodome = new QGroupBox(Q("土留めアンカー工"), central);
  fraDodome->setObjectName("fraDodome");
  auto* d = new QVBoxLayout(fraDodome);
  const char* dodome[2] = {"土留めアンカー工計算", "鋼製腹起こし工計算"};
  for (int i = 0; i < 2; ++i) {
    cmdDodome[i] = button(dodome[i], QString("cmdDodome(%1)").arg(i));
    d->addWidget(cmdDodome[i]);
    connect(cmdDodome[i], &QPushButton::clicked, this, [this, i] { cmdDodome_Click(i); });
  }
  right->addWidget(fraDodome);
  cmdSuuryouList = button("数量計算\n(アンカー工)", "cmdSuuryouList");
  connect(cmdSuuryouList, &QPushButton::clicked, this, [this] { cmdSuuryouList_Click(); });
  right->addWidget(cmdSuuryouList);
  right->addStretch(1);

  auto* row = new QHBoxLayout;
  row->addWidget(fraAnchor0, 2);
  row->addLayout(right, 1);
  lay->addLayout(row);
  lay->addStretch(1);

  // Client area 10380 x 7890 twips, fixed single border, no maximise box.
  central->setFixedSize(forms::TwipsToPixels(10380), forms::TwipsToPixels(7890));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ------------------------------------------------------------ menus

QAction* frmMainMenu::Item(QObject* menu, const QString& name, const QString& caption,
                           std::function<void()> action) {
  // Made the window's child, as the menu's would be moved to it: the
  // window owns its actions and finds them by name.
  const bool separator = caption == "-";
  QAction* a = separator ? new QAction(this) : new QAction(caption, this);
  a->setSeparator(separator);
  a->setObjectName(name);
  later_[menu].push_back(a);
  if (action) connect(a, &QAction::triggered, this, [action] { action(); });
  if (!name.isEmpty()) actions_[name] = a;
  return a;
}

QMenu* frmMainMenu::Top(const QString& name, const QString& caption) {
  QMenu* m = menuBar()->addMenu(caption);
  m->setObjectName(name);
  m->menuAction()->setObjectName(name);
  Shows(m, m);
  actions_[name] = m->menuAction();
  return m;
}

QAction* frmMainMenu::Sub(QObject* menu, const QString& name, const QString& caption) {
  auto* a = new QAction(caption, this);
  a->setObjectName(name);
  later_[menu].push_back(a);
  subMenus_.insert(a);
  actions_[name] = a;
  return a;
}

void frmMainMenu::Shows(QMenu* menu, QObject* items) {
  menu->setToolTipsVisible(true);
  // Connected before any other handler of its showing, which then sees
  // its items.
  connect(menu, &QMenu::aboutToShow, this, [this, menu, items] { AddLater(menu, items); });
}

void frmMainMenu::AddLater(QMenu* menu, QObject* items) {
  auto it = later_.find(items);
  if (it == later_.end()) return;
  const QList<QAction*> added = std::move(it->second);
  later_.erase(it);
  for (QAction* a : added) {
    if (subMenus_.erase(a) == 0) continue;
    auto* sub = new QMenu(a->text(), menu);
    sub->setObjectName(a->objectName());
    Shows(sub, a);
    a->setMenu(sub);
  }
  menu->addActions(added);
}

void frmMainMenu::Unavailable(QAction* a) {
  a->setEnabled(false);
  a->setToolTip(Q(kNotAvailable));
  a->setStatusTip(Q(kNotAvailable));
}

void frmMainMenu::Unavailable(QWidget* w) { CommonControl::SetNotAvailable(w); }

QAction* frmMainMenu::Action(const QString& name) const {
  auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void frmMainMenu::BuildMenus() {
  const std::string app = sys::GetAppPath();

  // File.
  QMenu* file = Top("mnuFile", Q("ファイル(&F)"));
  connect(file, &QMenu::aboutToShow, this, [this] { UpdateSaveMenu(); });
  Item(file, "mnuFileX(0)", Q("新規作成(&N)"), [this] { FileCommand(0); });
  Item(file, "mnuFileX(1)", Q("開く(&O)"), [this] { FileCommand(1); });
  Item(file, "mnuFileX(3)", "-");
  Item(file, "mnuFileX(4)", Q("上書き保存(&S)"), [this] { FileCommand(4); });
  Item(file, "mnuFileX(5)", Q("名前を付けて保存(&A)"), [this] { FileCommand(5); });
  Item(file, "mnuFileX(6)", "-");
  Item(file, "mnuFileAutosave", Q("自動保存（&M）"), [this] {
    file_.mnuFileAutosave_Click();
    UpdateTimer();
  });
  Item(file, "Ba1", "-");
  Item(file, "mnuPrint", Q("印刷設定"), [this] {
    bool flag = shellsettings::Settings().PrintPageNo;
    if (DlgPrintSet::ShowForm(flag, this) != 0) {
      shellsettings::Settings().PrintPageNo = flag;
      shellsettings::SetPrintPageNo(shellsettings::Settings().PrintPageNo);
      shellsettings::WritePrintSetIni();
    }
  });
  for (int i = 0; i <= shellsettings::kRecentMax; ++i) {
    QAction* r = Item(file, QString("mnuRecentFile(%1)").arg(i), i == 0 ? "-" : QString(),
                      i == 0 ? std::function<void()>{} : [this, i] { mnuRecentFile_Click(i); });
    r->setVisible(false);
  }
  Item(file, "GaiBar", "-");
  Item(file, "mnuReacentFileDelete", Q("履歴ファイルリストの削除(&R)"), [this] {
    if (forms::MsgBox(Q("メニューに表示している履歴ファイルリストを削除してもよろしいですか？"),
                      forms::vbOKCancel | forms::vbInformation) == forms::vbOK) {
      shellsettings::ClearRecentFileMenu(recent_);
      LoadRecentFiles();
    }
  });
  Item(file, "GaiBar2", "-");
  Item(file, "mnuClose", Q("終了(&X)"), [this] { close(); });

  // Anchor information: the editors are the anchor component's.
  QMenu* anc = Top("mnuASet(0)", Q("アンカー情報(&A)"));
  const char* tendons[6] = {"PC鋼線より線(&P)", "複合PC鋼線より線束(&M)", "PC鋼棒(&D)",
                            "炭素繊維より線(&C)", "有機複合材(&O)", "ﾕｰｻﾞｰ登録(&U)"};
  QAction* kikaku = Sub(anc, "mnuAKikaku", Q("テンドン規格(&T)"));
  QAction* saku = Sub(anc, "mnuASaku", Q("削孔径の登録(&S)"));
  for (int i = 0; i < 6; ++i) {
    QAction* k = Item(kikaku, QString("mnuAKikakuX(%1)").arg(i), Q(tendons[i]), [this, i] { mnuAKikakuX_Click(i); });
    QAction* s = Item(saku, QString("mnuASakuX(%1)").arg(i), Q(tendons[i]), [this, i] { mnuASakuX_Click(i); });
    if (i == 2 || i == 4 || i == 5) {
      k->setVisible(false);
      s->setVisible(false);
    }
  }
  Item(anc, "mnuABackData", Q("テンドン規格・削孔径を初期設定に戻す(&B)"), [this, app] {
    RestoreFiles("アンカー規格・削孔径を初期設定に戻してもよろしいですか？", "KorvelData\\Default\\",
                 "KorvelData\\AncDB00\\", {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb"});
  });
  Item(anc, "AncBar1", "-");
  QAction* kyo = Sub(anc, "mnuAKyoyou", Q("許容値の登録(&K)"));
  const char* kyoItems[5] = {"許容付着応力度(&F)", "アンカー体の周面摩擦抵抗(&S)", "安全率(設計安全率)(&A)",
                             "許容引張り力(&P)", "グラウトの許容圧縮応力度（SSL、QSAアンカー）(&T)"};
  for (int i = 0; i < 5; ++i)
    Item(kyo, QString("mnuAKyoX(%1)").arg(i), Q(kyoItems[i]), [i] { clsAnchor().mnuSKyo(static_cast<int16_t>(i)); });
  QAction* lim = Sub(anc, "mnuALimit", Q("アンカー制限(&L)"));
  const char* limItems[4] = {"アンカー傾角の制限(&I)", "必要アンカー力の計算上の制限(&N)",
                             "アンカー体長の制限(&X)", "アンカー自由長の制限(&F)"};
  for (int i = 0; i < 4; ++i)
    Item(lim, QString("mnuALimitX(%1)").arg(i), Q(limItems[i]), [this, i] { mnuALimitX_Click(i); });
  Item(anc, "AncBar2", "-");
  Item(anc, "mnuJyoukenTable", Q("検索条件一覧表(&A)"), [this] {
    if (Steps().JyoukenTable) Steps().JyoukenTable(this);
  });

  // Reaction-body information: the reaction-body component's editors.
  QMenu* han = Top("mnuHSet", Q("反力体情報(&P)"));
  Item(han, "mnuHDanmen", Q("標準断面(&N)"), [this] { StandardSections(0); });
  Item(han, "mnuSetTekkin(0)", Q("異形鉄筋(&B)"), [] {
    mdlMain::Project().ProjectModified = vb::vbTrue;
    clsHanryoku().mnuSetTekkin();
  });
  Item(han, "mnuHSetD1", Q("アンカー箱抜径(&D)"), [] {
    float d1 = 0;
    clsHanryoku().mnuSetAncHakonuki(d1, true);
  });
  Item(han, "HanBar3", "-");
  QAction* hk = Sub(han, "mnuHSetkyoyoX", Q("許容応力度法(仕様規定型)(&R)"));
  Item(hk, "mnuHSetkyoyo(0)", Q("コンクリートの許容応力度(&S)"), [] { clsHanryoku().mnuSetKyoyo(0); });
  QAction* hs = Sub(han, "mnuHSeinou", Q("限界状態設計法(性能照査型)(&F)"));
  Item(hs, "mnuHSeinouKeisuu", Q("安全係数(&A)"), [] { clsHanryoku().mnuSetAnzenKeisuu(); });
  Item(han, "HanBar2", "-");
  Item(han, "mnuHSetkyoyo2(1)", Q("鋼材の許容応力度(&O)"), [] { clsHanryoku().mnuSetKyoyo(1); });
  Item(han, "mnuHSetkyoyo2(2)", Q("地盤の許容支持力(&G)"), [] { clsHanryoku().mnuSetKyoyo(2); });
  Item(han, "HanBar4", "-");
  QAction* maker = Sub(han, "mnuHSetHanX", Q("メーカー工法の規格(&S)"));
  const char* products[15] = {"ACRフレーム(&A)", "AS鋼製受圧板(&T)", "ASRC受圧板(&C)", "D&&S円形受圧板(&D)",
                              "ESCON受圧板(&E)", "FFU受圧板(&F)", "GET受圧板(&G)", "KIT受圧板(&K)",
                              "PCフレーム(&P)", "PUC受圧板(&U)", "RCクロアブロック(&R)", "アンカーパネル(&N)",
                              "コアラ受圧板(&L)", "スーパーメタルフレーム(&M)", "フィットフレーム(&I)"};
  // The reaction-body type code of each product's size table.
  const int16_t productCodes[15] = {14, 21, 22, 19, 23, 11, 15, 18, 6, 7, 17, 20, 16, 12, 8};
  for (int i = 0; i < 15; ++i) {
    const int16_t code = productCodes[i];
    QAction* p = Item(maker, QString("mnuHSetHan(%1)").arg(i), Q(products[i]),
                      [code] { clsHanryoku().mnuSetNiji(code, true); });
    if (i == 0 || i == 5) p->setVisible(false);
  }
  Item(maker, "", "-");
  Item(maker, "mnuHSetZivov", Q("ZIVOV(&S)"), [] { clsHanryoku().mnuSetZivov(); });
  Item(maker, "mnuHSetUniversal", Q("ユニバーサルボード(&V)"), [this] { StandardSections(24); });
  Item(maker, "", "-");
  Item(maker, "mnuHSetBack", Q("メーカー工法の規格を初期設定に戻す(&B)"), [this] {
    RestoreFiles("メーカー工法の規格を初期設定に戻してもよろしいですか？", "HanData\\Default\\", "HanData\\",
                 {"NijiPC.dat", "NijiPUC.dat", "NijiFIT.dat", "NijiFFU.dat", "NijiKTB.dat", "NijiACR.dat",
                  "NijiGET.dat", "NijiKAL.dat", "NijiRCC.dat", "NijiKIT.dat", "NijiDSC.dat", "NijiAPL.dat",
                  "ZIVOV.dat", "NijiAS.dat", "NijiASRC.dat", "NijiESCON.dat"});
  });
  Item(han, "HanBar", "-");
  QAction* kozai = Sub(han, "mnuHSetKozaiX", Q("土留め用の鋼材(&M)"));
  const char* kozaiItems[4] = {"Ｈ形鋼(&H)", "溝形鋼(&M)", "等辺山形鋼(&T)", "不等辺山形鋼(&F)"};
  for (int16_t i = 1; i <= 4; ++i)
    Item(kozai, QString("mnuHSetKozai(%1)").arg(i), Q(kozaiItems[i - 1]), [i] {
      mdlMain::Project().ProjectModified = vb::vbTrue;
      clsHanryoku().mnuSetKouzai(i);
    });

  // Approximate cost: the cost component's editors; the restores are ours.
  QMenu* gai = Top("mnuGaisan", Q("概算工事費(&E)"));
  QAction* buga = Sub(gai, "mnuBuga", Q("歩掛(&B)"));
  Item(buga, "mnuAncConst", Q("国土交通省基準(&C)"), [this] { ShowBugakariEditor(0); });
  Item(buga, "mnuJpnSociety", Q("日本ｱﾝｶｰ協会基準(&S)"))->setVisible(false);
  Item(buga, "mnuRSI", Q("RSIグラウンドアンカー工(&R)"), [this] { ShowBugakariEditor(6); });
  Item(buga, "mnuSSL", Q("SSL、QSAアンカー工(&S)"), [this] { ShowBugakariEditor(5); });
  Item(buga, "mnuNm", Q("NMグラウンドアンカー工(&N)"), [this] { ShowBugakariEditor(2); });
  Item(buga, "mnuAfrp", Q("ｱﾗﾐﾄﾞFRPｸﾞﾗｳﾝﾄﾞｱﾝｶｰ工(&A)"))->setVisible(false);
  Item(buga, "bar", "-");
  Item(buga, "mnuHan", Q("反力体工(&F)"), [this] { ShowBugakariEditor(4); });
  Item(buga, "bar2", "-");
  Item(buga, "mnuIjikanri", Q("日本アンカー協会 維持管理編(&I)"), [this] { ShowBugakariEditor(7); });
  QAction* tanka = Sub(gai, "mnuTanka", Q("単価(&T)"));
  const char* tankaItems[3] = {"アンカー(&A)", "反力体(&H)", "その他(&O)"};
  for (int i = 0; i < 3; ++i)
    Item(tanka, QString("mnuTankaItem(%1)").arg(i), Q(tankaItems[i]), [this, i] { ShowPriceEditor(i); });
  Item(gai, "mnuInfo", Q("材料情報(&Z)"), [this] { ShowPriceEditor(-1); });
  Item(gai, "bar4", "-");
  Item(gai, "mnuDefaultBugakari", Q("歩掛ファイルを初期設定に戻す(&D)"), [this] {
    RestoreFiles("歩掛ファイル (Bugakari.b180) を初期設定に戻してもよろしいですか？", "Sorvant\\Default\\",
                 "Sorvant\\", {"Bugakari.b180"});
  });
  Item(gai, "mnuDefaultTanka", Q("単価/材料情報ファイルを初期設定に戻す(&E)"), [this] {
    RestoreFiles("単価/材料情報ファイル (Tanka.t180) を初期設定に戻してもよろしいですか？",
                 "Sorvant\\Default\\", "Sorvant\\", {"Tanka.t180"});
  });

  // Data conversion (hidden).
  QMenu* conv = Top("mnuDataConv", Q("ﾃﾞｰﾀ変換(&C)"));
  conv->menuAction()->setVisible(false);
  QAction* jc = Item(conv, "mnuJyoukenDataConv", Q("ﾃﾝﾄﾞﾝ規格・削孔径の読み込み(&R)"),
                     [this] { DlgAncDataRefer::ShowForm(this); });
  jc->setVisible(false);
  Item(conv, "mnuConvertFile", Q("歩掛・単価ファイルの変換(&E)"), [] { clsFrmSet().ConvertEstyFileDlg_Show(); });

  // Help.
  QMenu* help = Top("mnuHelp", Q("ヘルプ(&H)"));
  QAction* pdf = Sub(help, "mnuHelpX(0)", Q("取り扱い説明書(PDF)"));
  Item(pdf, "mnuHelpXpdf(1)", Q("操作編"), [this] { OpenManual("ManualSousa.pdf"); });
  Item(pdf, "mnuHelpXpdf(2)", Q("概算工事費編"), [this] { OpenManual("ManualGaisan.pdf"); });
  Item(help, "mnuHelpX(1)", Q("プログラム概要"), [this] { DlgGaiyou::ShowForm(this); });
  Item(help, "mnuHelpX(2)", "-");
  // The maker's pages are addresses of the delivered settings; an item
  // without one stays greyed.
  Item(help, "mnuHelpX(3)", Q("サポートページ"), [this] { OpenWebPage(kPageSupport); });
  Item(help, "mnuHelpX(4)", Q("技術情報サービス「Temiraネット」"), [this] { OpenWebPage(kPagePortal); });
  connect(help, &QMenu::aboutToShow, this, [this] { RefreshWebPages(); });
  Item(help, "mnuHelpX(5)", "-");
  Item(help, "mnuHelpX(9)", Q("バージョン情報"), [this] { DlgVersion::ShowForm(this); });
}

void frmMainMenu::RefreshAvailability() {
  const DesignSteps& s = Steps();
  auto set = [this](forms::CommandButton* b, bool on) {
    if (on) {
      b->setEnabled(true);
      b->setToolTip({});
    } else {
      Unavailable(b);
    }
  };
  set(cmdCommon[0], static_cast<bool>(s.AnchorSettings));
  set(cmdCommon[1], true);  // reaction-body settings
  set(cmdCommon[2], true);  // cost settings
  set(cmdAnchor[2], static_cast<bool>(s.AnchorCalc) || frmAnchorCalc::HasExecCalc());
  set(cmdAnchor[3], true);  // reaction-body calculation
  set(cmdAnchor[0], true);  // automatic calculation (its later steps grey themselves)
  set(cmdDodome[0], static_cast<bool>(s.DodomeSettings));  // retaining-wall anchors
  set(cmdDodome[1], true);                                 // steel wales
  set(cmdSuuryouList, true);
  if (QAction* a = Action("mnuJyoukenTable")) {
    if (Steps().JyoukenTable) {
      a->setEnabled(true);
      a->setToolTip({});
      a->setStatusTip({});
    } else {
      Unavailable(a);
    }
  }
}

// ------------------------------------------------------------ project-file side

void frmMainMenu::AttachFileSide() {
  file_.FileDialog = [this](FileDialogRequest& r) {
    forms::FileDialogRequest q;
    q.save = r.save;
    q.title = Q(r.title);
    q.filter = Q(r.filter);
    q.fileName = Q(r.fileName);
    q.flags = r.flags;
    if (r.save) q.defaultExt = "kw18";
    const std::optional<QString> chosen = forms::ShowFileDialog(this, q);
    if (!chosen) return false;
    r.fileName = S(*chosen);
    return true;
  };
  file_.AutosaveSettingsDialog = [this](int16_t& interval, int16_t& on, int16_t& confirm) {
    return frmSet::ShowForm(interval, on, confirm, this) != 0;
  };
  file_.ShowOldFileNotice = [this] { DlgMsgBoxVer1800::ShowForm(this); };
  file_.ShowCaption = [this](const std::string& caption) { setWindowTitle(Q(caption)); };
  file_.AddRecentFile = [this](const std::string& path) {
    shellsettings::AddRecentFile(path, recent_);
    LoadRecentFiles();
  };
  // Both components work in the project's units (an opened file's, a new
  // project's SI).
  file_.SetUnit = [](int16_t unit) {
    clsAnchor().Set_pintUnit(unit);
    clsHanryoku().SIunit(unit != 0);
  };
  // Files of earlier versions: their readers, conversions and checks.
  oldfile::Environment env;
  env.UnitPriceFileKnown = [](const typCOND_CHOICE& c) { return CostFileUsable(c.strFileNameT); };
  env.LabourRateFileKnown = [](const typCOND_CHOICE& c) { return CostFileUsable(c.strFileNameB); };
  env.SoilColor = [](int16_t code) {
    const auto& colors = shellsettings::Settings().DoshitsuColor;
    return code >= 0 && code < static_cast<int16_t>(colors.size()) ? colors[static_cast<size_t>(code)]
                                                                     : int32_t{0xFFFFFF};
  };
  env.CheckAncDataSelectKentiku = [](const typANCINF& a) { return clsAnchor().CheckAncDataSelectKentiku(a); };
  env.InputShiji = [this](float& siji, float& gJiban, int16_t typeHan) {
    frmInputShiji::ShowForm(siji, gJiban, typeHan, this);
  };
  env.RunSIConversion = [this] {
    frmSIConvCore core;
    core.SetHanSIunit = [](bool on) { clsHanryoku().SIunit(on); };
    core.SetHanData = [](const typHanInf& h) { clsHanryoku().HanData(h); };
    core.Set_pintUnit = [](int16_t unit) { clsAnchor().Set_pintUnit(unit); };
    core.Change_Unit = [](const typANCINF& a, float f, int16_t mode) { return clsAnchor().Change_Unit(a, f, mode); };
    return frmSIConv::ShowForm(std::move(core), this);
  };
  oldfile::Attach(file_, std::move(env));
  // The anchor component's result dialog, closed without a request, clears
  // the drilling lengths of the cost list and empties its kept free lengths
  // through the program's call-back object.
  DataAccessorForDLL::Instance().SetClearSakkouTyoHandler(
      [] { bas_Gaisan::ClearSakkouTyoList(bas_Gaisan::S().anc, bas_Gaisan::kListSize); });
  DataAccessorForDLL::Instance().SetClearFreeLengthHandler([] { DataKeeperForMorlakDll().ClearFreeLength(); });
  file_.ClearNegativeHanValues = menuchecks::ClearNegativeHanValues;
  // The reaction-body component works on its own copy of the record: an
  // opened project's must reach it, or its type and values stay the last
  // project's for every step that asks the component.
  file_.HandHanData = [](const typHanInf& h) { clsHanryoku().HanData(h); };
  // A new or opened project starts the cost hand-off's step records and the
  // frame-drawing data afresh: the last project's anchor must not be drawn
  // under this one.
  file_.NewSelvoData = [] {
    bas_Gaisan::InitCondAncList();
    autolayout::SelvoDataObject()->Copy(selvo::SelvoData{});
  };
}

void frmMainMenu::UpdateSaveMenu() {
  file_.UpdateSaveMenu();
  if (QAction* a = Action("mnuFileX(4)")) a->setEnabled(file_.mnuSaveEnabled);
}

void frmMainMenu::FileCommand(int index) {
  file_.mnuFileX_Click(index);
  // A new project's record replaces the last one's in the component too
  // (after a cancel it hands the same record again).
  if (index == 0 && file_.HandHanData) file_.HandHanData(ProjectState::Current().r.HanInf);
  RefreshFromFile();
}

void frmMainMenu::RefreshFromFile() {
  setWindowTitle(Q(file_.Caption));
  file_.SetGenbaText();
  ShowGenba();
}

void frmMainMenu::ShowGenba() {
  // A project's names live in its slope-anchor record; the other records
  // take them whenever a project is shown, not only when a box changes.
  ProjectState s = ProjectState::Current();
  designchain::SyncGenbaTexts(s.p.MainAncInf, MainAncInfBackup(), s.p.DodomeAncInf, s.r.HanInf);
  loadingGenba_ = true;
  for (int i = 0; i < 3; ++i) imTxtGenba[i]->SetText(Q(file_.txtGenba[i]));
  loadingGenba_ = false;
}

void frmMainMenu::mnuAKikakuX_Click(int index) {
  ProjectState s = ProjectState::Current();
  s.p.ProjectModified = vb::vbTrue;
  clsAnchor().mnuSKikaku(static_cast<int16_t>(index));
}

void frmMainMenu::mnuASakuX_Click(int index) { clsAnchor().mnuSSaku(static_cast<int16_t>(index)); }

// The limits go to the anchor component's files; the reaction body keeps a
// copy of the inclination range, refreshed also after a cancel.
void frmMainMenu::mnuALimitX_Click(int index) {
  ProjectState s = ProjectState::Current();
  s.p.ProjectModified = vb::vbTrue;
  clsAnchor().mnuSMax(static_cast<int16_t>(index));
  const AncLimit l = clsAnchor().AncLimitGet();
  s.r.HanInf.AlfaLimit1 = l.pusrM0.usrVal[0].sngLow;
  s.r.HanInf.AlfaLimit2 = l.pusrM0.usrVal[0].sngUpp;
}

void frmMainMenu::imTxtGenba_Change(int index) {
  if (loadingGenba_) return;
  ProjectState s = ProjectState::Current();
  s.p.ProjectModified = vb::vbTrue;
  designchain::ApplyGenbaText(index, S(imTxtGenba[index]->Text()), s.p.MainAncInf, MainAncInfBackup(),
                                 s.p.DodomeAncInf, s.r.HanInf);
  file_.txtGenba[index] = S(imTxtGenba[index]->Text());
}

void frmMainMenu::LoadRecentFiles() {
  shellsettings::LoadRecentFileMenu(recent_);
  for (int i = 0; i <= shellsettings::kRecentMax; ++i) {
    QAction* a = Action(QString("mnuRecentFile(%1)").arg(i));
    if (!a) continue;
    if (i > 0) a->setText(Q(recent_.mnuRecentFile[i].caption));
    a->setVisible(recent_.mnuRecentFile[i].visible);
  }
}

void frmMainMenu::mnuRecentFile_Click(int index) {
  if (index < 1 || index > shellsettings::kRecentMax) return;
  const std::string path = recent_.mnuRecentFile[index].caption;
  if (!file_.MayReplaceProject("ファイルを開く前に保存しますか？")) {
    RefreshFromFile();
    return;
  }
  // A file that cannot be read leaves the open project as it was.
  const ProjectSnapshot before = ProjectSnapshot::Take();
  ProjectState s = ProjectState::Current();
  mdlMain::InitProjectObjects();
  HanInfDataInit(s.r.HanInf, s.r.Han2Inf);
  mdlMain::InitProjectData();
  if (file_.Load_AncFile(path)) {
    file_.CurrentFilePath = path;
    file_.DialogFileName = path;
    // As after File > Open: the automatic calculation reads the section
    // shapes and the bearing capacity without clearing them itself.
    if (file_.ClearNegativeHanValues) file_.ClearNegativeHanValues(s.r.HanInf);
    if (file_.HandHanData) file_.HandHanData(s.r.HanInf);
    projectfile::InitCondAncList();
    if (file_.NewSelvoData) file_.NewSelvoData();
    s.p.AutoCalcWindowKept = vb::vbFalse;
    s.p.ProjectModified = vb::vbFalse;
    file_.DanmenModified = false;
    file_.NoteProjectOnDisk();
  } else {
    before.Restore();
  }
  RefreshFromFile();
}

// ------------------------------------------------------------ load and unload

void frmMainMenu::Form_Load() {
  const std::string app = sys::GetAppPath();
  mdlMain::DeleteTVEKInputXml(app);
  setWindowTitle(Q(file_.AppTitle));
  file_.SetGenbaText();
  ShowGenba();
  if (QAction* a = Action("mnuFileAutosave")) a->setEnabled(true);
  mdlMain::Project().ProjectModified = vb::vbFalse;
  UpdateTimer();
}

void frmMainMenu::UpdateTimer() {
  if (file_.Timer1Enabled)
    Timer1->start();
  else
    Timer1->stop();
}

void frmMainMenu::Timer1_Timer() {
  if (!file_.Timer1Enabled) return;
  file_.Timer1_Timer();
  RefreshFromFile();
}

bool frmMainMenu::SaveBeforeQuit() {
  // A changed project is never dropped without the user's word. The question
  // and the save are those of every other save of the project.
  std::string path = file_.CurrentFilePath;
  const int a = file_.SaveWithDialog("プロジェクトが変更されています。終了する前に保存しますか？", path, true, false);
  RefreshFromFile();
  if (a == forms::vbCancel) return false;
  if (a == forms::vbNo) return true;
  // Quit only once the project is on disk: a failed write keeps the window open.
  return !file_.ProjectModified() && !file_.CrossSectionModified();
}

void frmMainMenu::IniFileRead() {
  file_.IniFileRead();
  frmHikakuReport::WebPageSetting = file_.WebReference == 0 ? 0 : 1;
}

bool frmMainMenu::Form_Unload() {
  if (unloaded_) return true;
  file_.WebReference = frmHikakuReport::WebPageSetting;
  file_.IniFileWrite();
  shellsettings::WriteSystemIni();
  if (file_.ProjectModified() || file_.CrossSectionModified()) {
    if (!SaveBeforeQuit()) return false;
  } else if (forms::MsgBox(Q("終了します。よろしいですか？"),
                           forms::vbYesNo | forms::vbDefaultButton2 | forms::vbExclamation, {},
                           this) != forms::vbYes) {
    return false;
  }
  unloaded_ = true;
  Timer1->stop();
  mdlMain::DeleteTVEKInputXml(sys::GetAppPath());
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  if (EndProgram) EndProgram();
  return true;
}

void frmMainMenu::closeEvent(QCloseEvent* e) {
  // A disabled window cannot be closed from its frame either.
  if (stoodIn_) {
    e->ignore();
    return;
  }
  if (Form_Unload())
    e->accept();
  else
    e->ignore();
}

// Disabling the whole window would disable every window made as its child
// too (the automatic-calculation window and the settings windows it calls).
void frmMainMenu::ShowTaskbar() {
  sys::ShowInTaskbar(this, true);
  stoodIn_ = false;
  centralWidget()->setEnabled(true);
  menuBar()->setEnabled(true);
  // Disabling took the focus off the button that opened the stand-in.
  if (focusBeforeStandIn_ && focusBeforeStandIn_->isEnabled()) focusBeforeStandIn_->setFocus();
  focusBeforeStandIn_ = nullptr;
}
void frmMainMenu::HideTaskbar() {
  sys::ShowInTaskbar(this, false);
  stoodIn_ = true;
  if (!focusBeforeStandIn_) focusBeforeStandIn_ = focusWidget();
  centralWidget()->setEnabled(false);
  menuBar()->setEnabled(false);
}

// ------------------------------------------------------------ restores and help

void frmMainMenu::RestoreFiles(const char* question, const std::string& from, const std::string& to,
                               std::initializer_list<const char*> names) {
  if (forms::MsgBox(Q(question), forms::vbYesNo | forms::vbInformation, {}, this) != forms::vbYes) return;
  const std::string app = sys::GetAppPath();
  std::string failed;
  for (const char* name : names) {
    const std::string src = sys::NativePath(app + "\\" + from + name);
    const std::string dst = sys::NativePath(app + "\\" + to + name);
    try {
      std::string bytes;
      {
        std::FILE* f = std::fopen(src.c_str(), "rb");
        if (!f) throw std::runtime_error("open");
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        const bool bad = std::ferror(f) != 0;
        std::fclose(f);
        if (bad) throw std::runtime_error("read");
      }
      sys::WriteFileAtomic(dst, bytes);
    } catch (const std::exception&) {
      failed += "\r" + src;
    }
  }
  if (!failed.empty())
    forms::MsgBox(Q("初期設定のファイルをコピーできませんでした。" + failed), forms::vbExclamation, {}, this);
  if (from.rfind("KorvelData", 0) == 0) clsAnchor().DataInit_LoadAnchorMDB();
  if (from.rfind("HanData", 0) == 0) ReloadHanTables();
}

// After the makers' size tables are restored: the tables read again, the
// universal board's sections put back from their copy in the database and
// read again, and the project takes the list of its reaction-body type.
void frmMainMenu::ReloadHanTables() {
  clsHanryoku han;
  const std::string db = sys::NativePath(sys::GetAppPath() + "\\HanData\\dbHanryoku.mdb");
  try {
    han.DataInitNijiData();
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description() + "\r" + db), forms::vbExclamation, {}, this);
  }
  // A database that cannot be opened is told by the restore itself; a
  // statement that fails leaves both tables as they were.
  try {
    basDB::RestoreUniversalTables();
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description() + "\r" + db), forms::vbExclamation, {}, this);
  }
  try {
    han.GetdanmenList();
  } catch (const vb::VbError& e) {
    forms::MsgBox(Q(e.Description()), forms::vbExclamation, {}, this);
    return;
  }
  ProjectState s = ProjectState::Current();
  s.p.GenbaFrameList = han.cIsUniversal(s.r.HanInf.Type_Han) ? han.GetGenbaFrameUniversalListClone()
                                                             : han.GetGenbaFrameListClone();
}

// The standard-sections dialog of the main menu (frames, or the universal
// board for 24); after its OK the project takes the list of its own type.
void frmMainMenu::StandardSections(int16_t hanType) {
  clsHanryoku han;
  const OwnerRect o = OwnerTwips(this);
  if (!han.mnuHDanmenShow(hanType, true, false, true, o.left, o.top, o.height, o.width)) return;
  ProjectState s = ProjectState::Current();
  s.p.GenbaFrameList = han.cIsUniversal(s.r.HanInf.Type_Han) ? han.GetGenbaFrameUniversalListClone()
                                                             : han.GetGenbaFrameListClone();
}

void frmMainMenu::RefreshWebPages() {
  for (const auto& [name, key] : {std::pair{"mnuHelpX(3)", kPageSupport}, std::pair{"mnuHelpX(4)", kPagePortal}}) {
    QAction* a = Action(name);
    if (!a) continue;
    if (frmJoukenCore::WebPage(key).empty()) {
      Unavailable(a);
    } else {
      a->setEnabled(true);
      a->setToolTip({});
      a->setStatusTip({});
    }
  }
}

// The address is read again at the click: the settings file may have
// changed since the menu was shown.
void frmMainMenu::OpenWebPage(const char* key) {
  const std::string page = frmJoukenCore::WebPage(key);
  if (!page.empty()) forms::OpenHelpPage(Q(page));
}

void frmMainMenu::OpenManual(const char* name) {
  OpenPdfManual(sys::NativePath(sys::GetAppPath() + "\\Manual\\" + name), this);
}

// ------------------------------------------------------------ design chains

void frmMainMenu::cmdCommon_Click(int index) {
  if (index == 1) {
    HanSettings();
    return;
  }
  if (index == 2) {
    CostSettings();
    return;
  }
  if (index != 0 || !Steps().AnchorSettings) {
    forms::MsgBox(Q(kNotAvailable), forms::vbInformation, {}, this);
    return;
  }
  ProjectData& p = mdlMain::Project();
  p.MainAncInf.bytExtType = 0;
  uint8_t flag = 0;
  clsAnchor().SetNextSteps(cmdCommon[1]->isEnabledTo(this), cmdAnchor[0]->isEnabledTo(this));
  if (Steps().AnchorSettings(this, flag)) p.ProjectModified = vb::vbTrue;
  // Each tendon keeps the thickness entered for it, whatever its new place.
  auto fresh = std::make_shared<CDataThicknessList>();
  for (int i = 0; i < p.MainAncInf.intTendonNum; ++i) {
    const typTENINF& t = p.MainAncInf.usrTENDON[i];
    auto item = std::make_shared<CDataThicknessItem>();
    item->AncGroup = t.intCode;
    item->AncMethod = t.intMeCode;
    item->AncType = t.intStaNo;
    item->Thickness = vb::kNotEnteredInt;
    for (int j = 1; j <= p.ThicknessList->count(); ++j) {
      const auto& old = p.ThicknessList->item(j);
      if (old->AncGroup == item->AncGroup && old->AncMethod == item->AncMethod && old->AncType == item->AncType)
        item->Thickness = old->Thickness;
    }
    fresh->Add(item);
  }
  p.ThicknessList = fresh;
  // The chain goes on only to a step this build has.
  if (flag == 2 && cmdAnchor[2]->isEnabledTo(this)) cmdAnchor_Click(2);
  else if (flag == 3 && cmdCommon[1]->isEnabledTo(this)) cmdCommon_Click(1);
  else if (flag == 4 && cmdAnchor[0]->isEnabledTo(this)) cmdAnchor_Click(0);
}

bool frmMainMenu::CostPartReady(int index) {
  ProjectState s = ProjectState::Current();
  const designchain::CostCheck c =
      designchain::CheckCostPart(index, s.r.CondChoice, s.p.MainAncInf, sys::GetAppPath(), FileUsable);
  // The cost settings are offered only once this build has them.
  if (!c.fileQuestion.empty() &&
      forms::MsgBox(Q(c.fileQuestion), forms::vbYesNo | forms::vbInformation, {}, this) == forms::vbYes) {
    if (cmdCommon[2]->isEnabledTo(this)) cmdCommon_Click(2);
    return false;
  }
  // No to the question goes on with the input checks.
  if (!c.missingInput.empty()) {
    forms::MsgBox(Q(c.missingInput), forms::vbInformation, {}, this);
    if (cmdCommon[2]->isEnabledTo(this)) cmdCommon_Click(2);
    return false;
  }
  return true;
}

void frmMainMenu::cmdAnchor_Click(int index) {
  if (index == 0) {
    // The automatic calculation estimates every case: the same inputs as
    // the anchor calculation must be there first.
    if (CostPartReady(0)) OpenAutoCalc();
    return;
  }
  if (index == 3) {
    // The reaction-body calculation shows its cost too: the cost files and
    // the maintenance inputs are checked as for the other two buttons.
    if (CostPartReady(3)) HanCalculation();
    return;
  }
  if (index != 2 || !(Steps().AnchorCalc || frmAnchorCalc::HasExecCalc())) {
    forms::MsgBox(Q(kNotAvailable), forms::vbInformation, {}, this);
    return;
  }
  if (!CostPartReady(index)) return;
  ProjectState s = ProjectState::Current();
  if (clsAnchor().CheckAncData(s.p.MainAncInf) != 0) return;
  s.p.MainAncInf.bytExtType = 0;
  // A hand-over file left by an earlier run must never pass for this one's.
  if (const auto err = mdlMain::ClearAncMResBeforeCalc()) {
    forms::MsgBox(Q(*err), forms::vbExclamation, {}, this);
    return;
  }
  const uint8_t code = Steps().AnchorCalc ? Steps().AnchorCalc(this) : frmAnchorCalc::ShowForm(this);
  switch (code) {
    case 1: cmdCommon_Click(0); break;
    case 2:
      // The reaction body of the handed-over anchor follows: its settings
      // first when its inputs are not complete.
      s.r.HanInf.PPlate = clsAnchor().AncPlateType();
      if (const int16_t e = menuchecks::CheckHanInput1(s.r.HanInf, *s.p.SeinouKeisuu); e != 0) {
        menuchecks::ShowHanInputError(e, s.r.HanInf);
        cmdCommon_Click(1);
      } else {
        cmdAnchor_Click(3);
      }
      break;
    case 3:
      // The conditions built from the chosen anchor count relocation and
      // scaffolding as the cost settings do.
      {
        CDataSuuryouJyouken& q = *s.p.SuuryouJyouken;
        const int16_t ashiba = s.r.CondChoice.IsAshiba != 0 ? vb::vbTrue : vb::vbFalse;
        const int16_t isetu = s.r.CondChoice.IsIsetu != 0 ? vb::vbTrue : vb::vbFalse;
        if (q.IsAshiba != ashiba || q.IsIsetu != isetu) s.p.ProjectModified = vb::vbTrue;
        q.IsAshiba = ashiba;
        q.IsIsetu = isetu;
      }
      if (cmdSuuryouList->isEnabledTo(this)) cmdSuuryouList_Click();
      break;
    default: break;
  }
  MainAncInfBackup() = mdlMain::Project().MainAncInf;
}

void frmMainMenu::HanSettings() {
  ProjectState s = ProjectState::Current();
  menuchecks::ClearNegativeHanValues(s.r.HanInf);
  // The window works on the project's own coefficient and backfill objects.
  DataContener c;
  c.SeinouKeisuu = s.p.SeinouKeisuu;
  c.Uragome = s.p.Uragome;
  const int16_t typeBefore = s.r.HanInf.Type_Han;
  clsHanryoku han;
  const OwnerRect o = OwnerTwips(this);
  if (han.ShowfrmSetting(s.r.HanInf, s.r.Han2Inf, c, o.left, o.top, o.height, o.width)) {
    s.p.SeinouKeisuu = c.SeinouKeisuu;
    s.p.Uragome = c.Uragome;
    // A general type or the universal board places no catalogue product.
    if ((s.r.HanInf.Type_Han >= 0 && s.r.HanInf.Type_Han <= 4) || s.r.HanInf.Type_Han == 24)
      layoutcond::State().AutoCalcHan2.HaichiType = 1;
    if (s.r.HanInf.Type_Han != typeBefore)
      s.p.GenbaFrameList = han.cIsUniversal(s.r.HanInf.Type_Han) ? han.GetGenbaFrameUniversalListClone()
                                                                 : han.GetGenbaFrameListClone();
    s.p.ProjectModified = vb::vbTrue;
  }
  // The forward buttons are followed also after a cancel of a nested step.
  const int16_t flag = han.ReturnFlag();
  if (flag & 1) cmdAnchor_Click(3);
  else if (flag & 2) cmdAnchor_Click(0);
}

void frmMainMenu::HanCalculation() {
  ProjectState s = ProjectState::Current();
  if (const int16_t e = menuchecks::CheckHanInput1(s.r.HanInf, *s.p.SeinouKeisuu); e != 0) {
    // Only the message: the settings open by themselves after an anchor
    // hand-over alone (the anchor calculation's own step).
    menuchecks::ShowHanInputError(e, s.r.HanInf);
    return;
  }
  menuchecks::ClearNegativeHanValues(s.r.HanInf);
  DataContener c;
  c.DanmenCommon->Copy(*s.p.DanmenCommon);
  c.TekkinRange->Copy(*s.p.TekkinRange);
  c.StirrupRange->Copy(*s.p.StirrupRange);
  c.SeinouKeisuu->Copy(*s.p.SeinouKeisuu);
  c.Uragome->Copy(*s.p.Uragome);
  clsHanryoku han;
  // The frame-drawing data the anchor hand-over wrote into.
  s.r.HanInf = han.ExecCalc(s.r.HanInf, s.r.Han2Inf, c, autolayout::SelvoDataObject());
  // The backfill object stays as it was.
  s.p.DanmenCommon->Copy(*c.DanmenCommon);
  s.p.TekkinRange->Copy(*c.TekkinRange);
  s.p.StirrupRange->Copy(*c.StirrupRange);
  s.p.SeinouKeisuu->Copy(*c.SeinouKeisuu);
  if (han.ReturnFlag() & 1) cmdCommon_Click(1);
  // The automatic-calculation window puts this record back when it closes.
  autocalckeep::State().kept = ProjectState::Current().r.HanInf;
}

void frmMainMenu::OpenAutoCalc() {
  ProjectData& p = mdlMain::Project();
  if (clsAnchor().CheckAncData(p.MainAncInf) != 0) return;
  // Every case designs its reaction body: its inputs must be complete.
  ProjectState s = ProjectState::Current();
  if (const int16_t e = menuchecks::CheckHanInputForAuto(s.r.HanInf, *s.p.SeinouKeisuu); e != 0) {
    menuchecks::ShowHanInputError(e, s.r.HanInf);
    return;
  }
  s.r.HanInf.bolShiatuCalcONOFF = layoutcond::State().IsShiatuCalc;
  // Left through one of the anchor settings' go-to buttons: the settings
  // may have changed under the kept window, so it is built again.
  clsAnchor anchor;
  const bool settingsLeft = anchor.ReMainfrm_Flag();
  anchor.SetfrmAnchorClose(0);
  p.MainAncInf.bytExtType = 0;
  if (autoCalc_ && p.AutoCalcWindowKept == vb::vbTrue && p.ProjectModified == vb::vbFalse && !settingsLeft) {
    autoCalc_->show();
    // Only a window of normal size is placed: moving a maximised one would
    // take it out of its state.
    if (!(autoCalc_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
      const QRect main = frameGeometry();
      const QSize size = autoCalc_->frameGeometry().size();
      const designchain::KeptWindowPlace at = designchain::PlaceKeptWindow(
          main.left(), main.top(), main.width(), main.height(), size.width(), size.height());
      if (at.ownerTop != main.top()) move(main.left(), at.ownerTop);
      autoCalc_->move(at.left, at.top);
      forms::FitOnScreen(autoCalc_);
    }
  } else {
    // Built again for changed settings or a changed project, a kept
    // window keeps the cases of its last run: they are the project's until
    // the next run (a new or opened project starts without them).
    const bool keepCases = autoCalc_ && p.AutoCalcWindowKept == vb::vbTrue;
    MainAncInfBackup() = p.MainAncInf;
    if (anchor.psubChkAnc(p.MainAncInf) != 0) return;
    RefreshAutoCalcWindow();
    if (keepCases)
      ConectXML::DeleteKekkaXml();  // no hand-back is pending for the rebuilt window
    else
      autoCalc_->ClearKekkaList();
  }
  HideTaskbar();
}

void frmMainMenu::RefreshAutoCalcWindow() {
  if (!autoCalc_ || mdlMain::Project().AutoCalcWindowKept != vb::vbTrue) {
    delete autoCalc_;
    autoCalc_ = new coordinate_INPUT(this);
    autoCalc_->hooks.SaveAs = [this] { FileCommand(5); };
    autoCalc_->hooks.OpenSettings = [this](int i) { cmdCommon_Click(i); };
    autoCalc_->hooks.OpenQuantity = [this] { OpenfrmSuuryouJyouken(); };
    // The boxes apply the names to every record as a typed change does.
    autoCalc_->hooks.SetGenba = [this](const std::array<std::string, 3>& t) {
      for (int i = 0; i < 3; ++i) imTxtGenba[static_cast<size_t>(i)]->SetText(QString::fromStdString(t[static_cast<size_t>(i)]));
    };
    autoCalc_->hooks.Closed = [this] {
      ShowTaskbar();
      activateWindow();
    };
    autoCalc_->hooks.ProjectPath = [this] { return QString::fromStdString(file_.CurrentFilePath); };
  }
  autoCalc_->show();
  autoCalc_->Form_Load();
}

void frmMainMenu::cmdDodome_Click(int index) {
  ProjectState s = ProjectState::Current();
  ProjectData& p = mdlMain::Project();
  clsAnchor anchor;
  // The inclination limits of the deficient-horizontal-force case, for the
  // steel wales.
  auto setLimits = [&] {
    const AncLimit limits = anchor.AncLimitGet();
    s.r.HanInf.AlfaLimit1 = limits.pusrM0.usrVal[1].sngLow;
    s.r.HanInf.AlfaLimit2 = limits.pusrM0.usrVal[1].sngUpp;
  };
  clsHanryoku han;
  if (index == 1) {
    setLimits();
    bool ok = false;
    s.r.HanInf = han.ExecCalcKH(s.r.HanInf, s.r.Han2Inf, ok);
    if (ok) p.ProjectModified = vb::vbTrue;
    return;
  }
  if (index != 0 || !Steps().DodomeSettings) return;
  typCOND_CHOICE& cc = s.r.CondChoice;
  const std::string app = sys::GetAppPath();
  designchain::CostCheck c = designchain::CheckCostPart(2, cc, p.DodomeAncInf, app, FileUsable);
  if (!c.fileQuestion.empty() &&
      forms::MsgBox(Q(c.fileQuestion), forms::vbYesNo | forms::vbInformation, {}, this) == forms::vbYes) {
    if (cmdCommon[2]->isEnabledTo(this)) cmdCommon_Click(2);
    return;
  }
  setLimits();
  if (cc.IsIsetu != 0 || cc.IsAshiba != 0) {
    if (forms::MsgBox(Q("土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、\n"
                        "概算工事費設定のチェックを外しますが、よろしいですか？"),
                      forms::vbYesNo | forms::vbInformation, {}, this) == forms::vbYes) {
      cc.IsIsetu = vb::vbFalse;
      cc.IsAshiba = vb::vbFalse;
      // The cost choices are the project's: quitting must offer to save them.
      p.ProjectModified = vb::vbTrue;
    }
  }
  // No to the file question goes on with the input checks, on the choices
  // as they are now.
  c = designchain::CheckCostPart(2, cc, p.DodomeAncInf, app, FileUsable);
  if (!c.missingInput.empty()) {
    forms::MsgBox(Q(c.missingInput), forms::vbInformation, {}, this);
    if (cmdCommon[2]->isEnabledTo(this)) cmdCommon_Click(2);
    return;
  }
  typANCINF& rec = p.DodomeAncInf;
  rec.bytExtType = 1;
  anchor.Closed1(2);
  anchor.PosCheckNo(0);
  rec.IsSuiheiKaku = p.DodomeSuiheiFlag;
  rec.SuiheiKakudo = p.DodomeSuiheiKakudo;
  DataKeeperForMorlakDll keeper;
  keeper.MainDataAccessor(&DataAccessorForDLL::Instance());
  DataKeeperForTesselDll costKeeper;
  costKeeper.OnerFormtype(2);
  anchor.IsIjikanri(cc.IsIjikanri != 0);
  anchor.DodomeSuihei(cc.LiftoffCalcType == 1 || cc.FixCalcType == 1);
  // The result list's requests are served by the loop below.
  anchor.SetResultRequests(true, true, true);
  // A hand-over file left by an earlier run must never pass for this one's.
  if (const auto err = mdlMain::ClearAncMResBeforeCalc()) {
    forms::MsgBox(Q(*err), forms::vbExclamation, {}, this);
    return;
  }
  typ_Anc quantity{};
  if (Steps().DodomeSettings(this, rec, quantity)) {
    p.ProjectModified = vb::vbTrue;
    p.DodomeSuiheiFlag = rec.IsSuiheiKaku;
    p.DodomeSuiheiKakudo = rec.SuiheiKakudo;
  }
  if (anchor.OppCalClose_Flag() == 1) {
    typSelectAncIndex& d = s.r.Han2Inf.DodomeDefaultAncIndex;
    d.IndexKouzai = quantity.TDCODENUM;
    d.IndexKouhou = quantity.TDMECODENUM;
    d.IndexKikaku = quantity.TDSTCODE;
    d.IndexYobina = quantity.TDSTNUMCODE;
    s.r.Han2Inf.DodomeSelectAncIndex = d;
  }
  keeper.ClearFreeLength();
  bas_Gaisan::State& cost = bas_Gaisan::S();
  cost.anc[1].intFrameNo = bas_Gaisan::GetCondFrameNo(han.HanType());
  bas_Gaisan::ClearSakkouTyoList(cost.anc, bas_Gaisan::kListSize);
  costKeeper.SetDefault_frmDigLData();
  ServeDodomeRequests(rec, quantity, keeper, costKeeper);
  anchor.Closed1(2);
  if (mdlMain::ReadDodomeAncResult(rec, s.r.HanInf, s.r.Han2Inf) != 0) return;
  bool ok = false;
  s.r.HanInf = han.ExecCalcKH(s.r.HanInf, s.r.Han2Inf, ok);
}

void frmMainMenu::ServeDodomeRequests(typANCINF& rec, typ_Anc& quantity, DataKeeperForMorlakDll& keeper,
                                      DataKeeperForTesselDll& costKeeper) {
  // Closed1: 0 cost of the anchor work, 3 quantities, 4 maintenance; 1 the
  // settings window reopens its result list; 2 the list ended without one.
  clsAnchor anchor;
  auto requested = [&anchor] {
    const int16_t c = anchor.Closed1();
    return c == 0 || c == 3 || c == 4;
  };
  if (!requested()) return;
  if (anchor.Closed1() == 0) anchor.Closed1(1);
  costKeeper.RSIInjectionType(1);
  costKeeper.RSIRepeatPourNum(1);
  const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  bas_Gaisan::State& cost = bas_Gaisan::S();
  bool quantityAsked = false;
  do {
    keeper.KeepFreeLength();
    // The drilling lengths kept in the cost list belong to the old selection.
    if (keeper.HasChangedAnchorSelection()) {
      bas_Gaisan::ClearSakkouTyoList(cost.anc, bas_Gaisan::kListSize);
      costKeeper.SetDefault_frmDigLData();
    }
    const int16_t r = anchor.PosCheckNo(), key = anchor.PosSortKey();
    frmAnchorCalc::CollectCalculatedAnchors(anchor);
    bas_Gaisan::CreateFrmOut();
    // The spacing counts where the force is per metre, or where maintenance
    // is set by the number of anchors.
    if (r >= 0 && static_cast<size_t>(r) < cost.calcAnc.size()) {
      const bool spaced = rec.usrHor[0].bytHorUnit == 0 ||
                          (cc.IsIjikanri != 0 && (cc.LiftoffCalcType == 1 || cc.FixCalcType == 1));
      cost.calcAnc[static_cast<size_t>(r)].Sgl_HorzSpace = spaced ? rec.sngHInterval : 0.0f;
    }
    const int16_t code = anchor.Closed1();
    if (code != 3) bas_Gaisan::SetEstyCondition(r, code == 4 ? 2 : 1, code == 4 ? 2 : 0, 2);
    bas_Gaisan::ReleaseFrmOut();
    anchor.PosCheckNo(r);
    anchor.PosSortKey(key);
    if (code == 1 || quantityAsked) {
      if (Steps().DodomeSettings) Steps().DodomeSettings(this, rec, quantity);
    } else if (code == 4) {
      if (Steps().DodomeExecCalc) Steps().DodomeExecCalc(this, rec, quantity);
    }
    if (anchor.Closed1() == 3) {
      quantityAsked = true;
      if (frmAnchorCalc::QuantityRequest(quantity, 1, rec.bytBindType, this)) {
        CDataSuuryouJyouken& q = *mdlMain::Project().SuuryouJyouken;
        q.IsAshiba = cc.IsAshiba != 0 ? vb::vbTrue : vb::vbFalse;
        q.IsIsetu = cc.IsIsetu != 0 ? vb::vbTrue : vb::vbFalse;
        OpenfrmSuuryouJyouken();
        anchor.Closed1(2);
      }
    }
    if (anchor.Closed1() == 0) anchor.Closed1(1);
  } while (anchor.Closed1() == 1 || anchor.Closed1() == 3 || anchor.Closed1() == 4);
  anchor.Closed1(2);
}

void frmMainMenu::cmdSuuryouList_Click() { OpenfrmSuuryouJyouken(); }

void frmMainMenu::OpenfrmSuuryouJyouken() {
  ProjectData& p = mdlMain::Project();
  const std::shared_ptr<CDataSuuryouJyouken> before = p.SuuryouJyouken;
  suuryouwin::frmSuuryouJyouken::ShowForm(p.SuuryouJyouken, this);
  if (p.SuuryouJyouken != before && p.SuuryouJyouken->CheckModify(*before)) p.ProjectModified = vb::vbTrue;
}

}  // namespace shellwin
