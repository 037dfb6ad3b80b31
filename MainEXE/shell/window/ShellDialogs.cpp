/*
 * Builds the main window's small modal dialogs and opens the program's documents with the
 * desktop's default application. Each static ShowForm makes its dialog on the stack and runs
 * ShowModal, so the dialog and its child widgets are gone when the call returns. The two settings
 * dialogs first seed private members and widgets from the caller's variables, let click handlers
 * move widget states into the members, and copy the members back at the end. The version and
 * old-file dialogs lead to OpenReadme, which like OpenPdfManual goes through OpenProgramDocument,
 * where the message for a failed open is chosen.
 */
#include "MainEXE/shell/window/ShellDialogs.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>

#include "MainEXE/shell/startup/OsVersion.h"
#include "common/fileutil/SorvantIni.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {


// The stretch goes in first and takes the spare width, which pushes the buttons to the right in
// the order of the list. The row has no parent yet: the caller must hand it to addLayout, which
// takes ownership.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QWidget* b : buttons) row->addWidget(b);
  return row;
}

}  // namespace

bool OpenProgramDocument(const std::string& path, const QString& kind, QWidget* owner, const QString& refused) {
  if (sys::ShellOpen(path)) return true;
  const QString where = QString::fromStdString(path);
  // The file is looked for only after the open has failed, to choose the message. A folder of that
  // name is not a regular file and so also counts as not found.
  if (!std::filesystem::is_regular_file(path))
    forms::MsgBox(Q("ファイルが見つかりません。\r\r") + where, forms::vbExclamation, {}, owner);
  else if (!refused.isEmpty())
    forms::MsgBox(refused, forms::vbInformation, {}, owner);
  else
    forms::MsgBox(kind + Q("を開くアプリケーションが登録されていません。\r\r") + where + Q("\r\r") + kind +
                      Q("を開く既定のアプリケーションを登録してから、もう一度選んでください。"),
                  forms::vbInformation, {}, owner);
  // The user has seen one of the three messages by now, so a caller need not report the failure
  // again.
  return false;
}

bool OpenPdfManual(const std::string& path, QWidget* owner) {
  const std::string page = sorvantini::WebPage(sys::GetAppPath(), "PdfReader");
  const QString download = Q("PDFファイルを表示したり印刷できる、無償配布のAdobe Acrobat Readerをダウンロードしてください。");
  // The download text serves as the refusal for a manual that exists but does not open; a missing
  // manual still gets the not-found message. With a page set, its address stands on a line of its
  // own above the text.
  return OpenProgramDocument(path, Q("PDFファイル"), owner, page.empty() ? download : Q(page) + Q("\r") + download);
}

bool OpenReadme(QWidget* owner) {
  // No refusal text is passed, so a Readme that exists but does not open gets the message built
  // from the kind.
  return OpenProgramDocument(sys::NativePath(sys::GetAppPath() + "\\Readme.txt"), Q("テキストファイル"), owner);
}

// ------------------------------------------------------------ frmSet

frmSet::frmSet(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("frmSet");
  setWindowTitle(Q("自動保存"));
  SetFixedDialogStyle();
  ChkAutoSave = new QCheckBox(Q("自動保存を行う"), this);
  ChkAutoSave->setObjectName("ChkAutoSave");
  imNInterval = new forms::NumberBox(this, "imNInterval");
  imNInterval->SetFormat("#0");
  imNInterval->SetDisplayFormat("#0");
  // The limits 1 and 60 appear again in the OK handler and in ShowForm; a change of the range has
  // to be made in all three places.
  imNInterval->SetMinValue(1);
  imNInterval->SetMaxValue(60);
  imNInterval->SetRangeMessage(Q("間隔"));
  ChkMessageBox = new QCheckBox(Q("確認メッセージの表示"), this);
  ChkMessageBox->setObjectName("ChkMessageBox");
  CmdOK = new forms::CommandButton(Q("OK"), this, "CmdOK");
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, "CmdCancel");

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(ChkAutoSave);
  auto* interval = new QHBoxLayout;
  interval->addSpacing(20);
  interval->addWidget(new QLabel(Q("間隔："), this));
  imNInterval->setFixedWidth(50);
  interval->addWidget(imNInterval);
  interval->addWidget(new QLabel(Q("分"), this));
  interval->addStretch(1);
  lay->addLayout(interval);
  auto* confirm = new QHBoxLayout;
  confirm->addSpacing(20);
  confirm->addWidget(ChkMessageBox);
  lay->addLayout(confirm);
  lay->addLayout(ButtonRow({CmdOK, CmdCancel}));

  // The flag is stored at the click and not at OK, and the confirmation box is enabled or greyed
  // at once to match.
  connect(ChkAutoSave, &QCheckBox::clicked, this, [this] {
    autoSave_ = ChkAutoSave->isChecked() ? 1 : 0;
    UpdateEnabling();
  });
  connect(ChkMessageBox, &QCheckBox::clicked, this,
          [this] { confirm_ = ChkMessageBox->isChecked() ? 1 : 0; });
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    // A box without a value falls back to the minutes held so far. The result is then limited and
    // its fraction cut off: 0 gives 1, 75 gives 60 and 12.7 gives 12.
    const double v = imNInterval->ValueOr(minutes_);
    minutes_ = static_cast<int16_t>(v < 1 ? 1 : v > 60 ? 60 : v);
    accept();
  });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Only the enabling changes: the confirmation box keeps its check mark and confirm_ its value
// while autosave is off, so both are still there when it is switched on again.
void frmSet::UpdateEnabling() { ChkMessageBox->setEnabled(ChkAutoSave->isChecked()); }

int16_t frmSet::ShowForm(int16_t& minutes, int16_t& autoSave, int16_t& confirm, QWidget* owner) {
  frmSet f(owner);
  f.minutes_ = minutes;
  f.autoSave_ = autoSave;
  f.confirm_ = confirm;
  f.ChkAutoSave->setChecked(autoSave == 1);
  // The limit applies to what is shown, not to minutes_: a caller's 90 appears as 60, yet Cancel
  // hands 90 back because minutes_ is rewritten only by OK.
  f.imNInterval->SetValue(minutes < 1 ? 1 : minutes > 60 ? 60 : minutes);
  f.ChkMessageBox->setChecked(confirm == 1);
  // setChecked does not emit clicked, so the handler that would set the enabling has not run yet.
  f.UpdateEnabling();
  const int16_t r = f.ShowModal();
  minutes = f.minutes_;
  autoSave = f.autoSave_;
  confirm = f.confirm_;
  return r;
}

// ------------------------------------------------------------ DlgPrintSet

DlgPrintSet::DlgPrintSet(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgPrintSet");
  setWindowTitle(Q("印刷設定"));
  SetFixedDialogStyle();
  ChkPageNO = new QCheckBox(Q("ページ番号を表示する"), this);
  ChkPageNO->setObjectName("ChkPageNO");
  OKButton = new forms::CommandButton(Q("OK"), this, "OKButton");
  CancelButton = new forms::CommandButton(Q("キャンセル"), this, "CancelButton");
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(ChkPageNO);
  lay->addLayout(ButtonRow({OKButton, CancelButton}));
  connect(OKButton, &QPushButton::clicked, this, [this] {
    // The check box is read only here, so after Cancel flag_ still holds what ShowForm put in and
    // the caller gets its own value back.
    flag_ = ChkPageNO->isChecked();
    accept();
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

int16_t DlgPrintSet::ShowForm(bool& pageNo, QWidget* owner) {
  DlgPrintSet d(owner);
  d.flag_ = pageNo;
  d.ChkPageNO->setChecked(pageNo);
  const int16_t r = d.ShowModal();
  pageNo = d.flag_;
  return r;
}

// ------------------------------------------------------------ DlgVersion

DlgVersion::DlgVersion(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgVersion");
  setWindowTitle(Q("バージョン情報 "));
  SetFixedDialogStyle();
  // The minor number is padded to two digits with zeros: major 18 and minor 3 would read "18.03",
  // which keeps it apart from minor 30.
  const QString version = QString("%1.%2").arg(mdlMain::kAppMajor).arg(mdlMain::kAppMinor, 2, 10, QChar('0'));
  lblVersion = new QLabel(Q("KORVEL  Version ") + version, this);
  lblVersion->setObjectName("lblVersion");
  QFont f = lblVersion->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 3);
  lblVersion->setFont(f);
  auto* lblNote = new QLabel(Q("グラウンドアンカー工の設計・概算工事費・数量計算プログラム"), this);
  CmdReadme = new forms::CommandButton(Q("Readme表示"), this, "CmdReadme");
  cmdOK = new forms::CommandButton(Q("OK"), this, "cmdOK");
  CmdReadme->setDefault(true);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(lblVersion);
  lay->addWidget(lblNote);
  lay->addSpacing(12);
  lay->addLayout(ButtonRow({CmdReadme, cmdOK}));
  connect(CmdReadme, &QPushButton::clicked, this, [this] { OpenReadme(this); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
}

void DlgVersion::keyPressEvent(QKeyEvent* e) {
  // Readme is the default and the cancel button: Enter and Escape press it.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // click() runs the same handler as the mouse, and the return keeps the key from the base
    // class. A key that arrives here therefore opens the Readme and leaves the dialog open; cmdOK
    // is the button that closes it.
    CmdReadme->click();
    return;
  }
  forms::ModalDialog::keyPressEvent(e);
}

void DlgVersion::ShowForm(QWidget* owner) {
  DlgVersion d(owner);
  d.ShowModal();
}

// ------------------------------------------------------------ DlgMsgBoxVer1800

QString DlgMsgBoxVer1800::RevisionText() {
  // Items are parted by \r\n inside the literals. Item 3 spans two adjacent literals that join
  // without a break, so its second sentence follows on the same line.
  return Q("1. FFU受圧板の取り扱いを終了しました。FFU受圧板を選択していたデータは、反力体の種類を選び直してください。\r\n"
           "2. アンカー材料の詳細設定に、くさびの試験値 k の設定を追加しました。\r\n"
           "3. 安定計算での必要抑止力 Pr の扱い（抵抗加算・滑動減算）を選べるようにしました。"
           "旧ファイルでは抵抗加算になります。");
}

DlgMsgBoxVer1800::DlgMsgBoxVer1800(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgMsgBoxVer1800");
  setWindowTitle(Q("旧ファイルを読み込む場合の注意事項"));
  SetFixedDialogStyle();
  Label1 = new QLabel(Q("旧ファイルを読み込みました。"), this);
  Label2 = new QLabel(Q("「Version 18」では次の内容に変更があります。"), this);
  imText1 = new QPlainTextEdit(this);
  imText1->setObjectName("imText1");
  imText1->setReadOnly(true);
  imText1->setPlainText(RevisionText());
  imText1->setMinimumSize(460, 130);
  Label3 = new QLabel(Q("※必ずデータを確認してください。"), this);
  // Starting from the label's own palette and changing one role keeps its other colours as they
  // were.
  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label3->setPalette(red);
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* lblOther1 = new QLabel(Q("その他のバージョンは、こちらで"), this);
  auto* lblOther2 = new QLabel(Q("確認してください。"), this);
  Command1 = new forms::CommandButton(Q("Readme.txt表示"), this, "Command1");
  OKButton = new forms::CommandButton(Q("閉じる"), this, "OKButton");
  OKButton->setDefault(true);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  lay->addWidget(imText1);
  lay->addWidget(Label3);
  auto* other = new QHBoxLayout;
  // The two labels and the button between them read as one sentence, so their order in the row is
  // part of the text.
  other->addWidget(picture);
  other->addWidget(lblOther1);
  other->addWidget(Command1);
  other->addWidget(lblOther2);
  other->addStretch(1);
  lay->addLayout(other);
  lay->addLayout(ButtonRow({OKButton}));
  connect(Command1, &QPushButton::clicked, this, [this] { OpenReadme(this); });
  connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
}

void DlgMsgBoxVer1800::ShowForm(QWidget* owner) {
  DlgMsgBoxVer1800 d(owner);
  d.ShowModal();
}

// ------------------------------------------------------------ DlgGaiyou

DlgGaiyou::DlgGaiyou(QWidget* owner) : forms::ModalDialog(owner) {
  setObjectName("DlgGaiyou");
  setWindowTitle(Q("プログラム概要"));
  SetFixedDialogStyle();
  // The labels do not fill their own background, so the window colour set below shows through
  // behind the text.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 236, 210));
  setPalette(pal);

  auto* lay = new QVBoxLayout(this);
  // Both helpers append to the layout at once, so the order of the calls is the order on screen.
  // This one returns its label because headings can be ends of a branch; descriptions are not, and
  // plain returns nothing.
  auto bold = [this, lay](const char* text, int indent) {
    auto* l = new QLabel(Q(text), this);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setIndent(indent);
    lay->addWidget(l);
    return l;
  };
  auto plain = [this, lay](const char* text, int indent) {
    auto* l = new QLabel(Q(text), this);
    l->setIndent(indent);
    l->setWordWrap(true);
    lay->addWidget(l);
  };
  bold("★ このプログラムは次のような構成になっています", 0);
  QLabel* root = bold("KORVEL", 10);
  QLabel* slope = bold("のり面アンカー工計算", 30);
  // The pair keeps plain pointers to labels owned by the dialog. A parent label has to be made
  // before its children, and the indents 10, 30 and 50 set the levels that paintEvent connects.
  branches.emplace_back(root, slope);
  plain("…　地すべりや崩壊等の対策工設計にご利用ください", 50);
  branches.emplace_back(slope, bold("アンカー工計算", 50));
  plain("（アンカー工の詳細設計にご利用ください、概算工事費の積算もできます）", 70);
  branches.emplace_back(slope, bold("反力体計算", 50));
  plain("（反力体の詳細設計にご利用ください、概算工事費の積算もできます）", 70);
  branches.emplace_back(slope, bold("自動計算", 50));
  plain("（地形・地質等の条件を入力して、縦・横のアンカー打設ピッチや打設角度等を変えて比較設計することができます）", 70);
  QLabel* wall = bold("土留めアンカー工計算", 30);
  branches.emplace_back(root, wall);
  plain("…　土留めやアンカー付抑止杭等の不足水平力に対するアンカー工の", 50);
  plain("設計にご利用ください", 50);
  branches.emplace_back(wall, bold("土留めアンカー工計算", 50));
  plain("（打設角度のみを変化させて、計算を行うことができます", 70);
  plain("概算工事費の積算も可能です）", 70);
  branches.emplace_back(wall, bold("鋼製腹起こし工計算", 50));
  plain("（鋼製腹起こし工の詳細設計にご利用ください）", 70);
  branches.emplace_back(root, bold("数量計算", 30));
  plain("…　アンカー工の数量計算書を作成・出力できます。", 50);
  lay->addSpacing(8);
  bold("★ ご利用になる前の準備を行ってください", 0);
  plain("次のメニューバーに指されているアンカー情報、反力体情報等の確認と必要項目の入力・修正を行ってください今後の計算結果に大きく影響します", 20);
  bold("★ のり面アンカー工計算を行う場合には、必要抑止力入力後必ず基本条件設定を行ってください", 0);
  plain("中でも概算工事費は、歩掛の選択等の作業を行いますので忘れずに行ってください", 20);
  cmdOK = new forms::CommandButton(Q("閉じる"), this, "cmdOK");
  cmdOK->setDefault(true);
  lay->addLayout(ButtonRow({cmdOK}));
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });
  // A fixed width gives the word-wrapped descriptions a known line length, from which the layout
  // can work out their heights.
  setFixedWidth(620);
}

int DlgGaiyou::BranchColumn(const QLabel* parent) {
  // The labels are direct children of the dialog, so x() is already in its coordinates. A label at
  // x 11 with no contents margin and an indent of 30 gives 11 + 0 + 30 + 6 = 47.
  return parent->x() + parent->contentsRect().left() + parent->indent() + 6;
}

void DlgGaiyou::paintEvent(QPaintEvent* e) {
  // The base class paints first so that the lines lie on top of it. Positions are read from the
  // labels at every paint, so the lines follow the layout.
  forms::ModalDialog::paintEvent(e);
  // Each child hangs from the column below its parent's text, reaching to
  // the start of its own.
  QPainter p(this);
  p.setPen(QPen(QColor(96, 64, 32), 1));
  for (const auto& [parent, child] : branches) {
    const int x = BranchColumn(parent);
    // The vertical line ends at the middle of the child: y 100 and height 16 give 108. The
    // horizontal one then stops 4 pixels before the child's text, at 57 for a label at x 11 with
    // indent 50. Children of one parent share the column and draw over each other's upper part.
    const int y = child->y() + child->height() / 2;
    p.drawLine(x, parent->y() + parent->height() - 2, x, y);
    p.drawLine(x, y, child->x() + child->contentsRect().left() + child->indent() - 4, y);
  }
}

void DlgGaiyou::ShowForm(QWidget* owner) {
  DlgGaiyou d(owner);
  d.ShowModal();
}
