/*
 * Shows the server's small window and links the client's transactions to the tendon choice and the
 * cost settings. Form_Load registers the server and starts two timers: one polls for transactions,
 * the other watches EndWorkFlag. SetCommandMenu lays out a menu and stores its number in
 * CommandMode, which decides what the buttons, the information rows and the closing do. Tendon
 * choices travel through clsAnchor's return text and are announced with PostAdvise. The program
 * ends through UnloadAll, which CommonEnding calls after stopping the timers and releasing
 * objects.
 */
#include "MainEXE/interchange/dde/window/frmDDEForm.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "MainEXE/interchange/dde/frmDDEFormCore.h"
#include "MainEXE/interchange/dde/window/frmDDETendonSelect.h"
#include "MainEXE/project/VersionInfo.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/Utf8.h"

namespace {


void Place(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(forms::TwipsToPixels(left), forms::TwipsToPixels(top), forms::TwipsToPixels(width),
                 forms::TwipsToPixels(height));
}

// The lower edge in twips. QRect::bottom() is top + height - 1, hence the + 1: top 10 and height
// 25 give 34, and the edge is 35 pixels.
int Bottom(const QWidget* w) { return forms::PixelsToTwips(w->geometry().bottom() + 1); }

constexpr int kWidth = 5250;

}  // namespace

// What ends the program; the reference lets a caller replace it. The default goes through a zero
// timer, so the handler that asked for the end returns first, and a call made before the event
// loop runs still takes effect once it does.
std::function<void()>& frmDDEForm::EndProgram() {
  static std::function<void()> end = [] { QTimer::singleShot(0, [] { QCoreApplication::exit(0); }); };
  return end;
}

std::function<void(frmDDEForm*)>& frmDDEForm::OnMenuShown() {
  static std::function<void(frmDDEForm*)> hook;
  return hook;
}

// Read once, in the constructor; a later change does not reach a form already built.
int& frmDDEForm::EndTimerInterval() {
  static int ms = 1000;
  return ms;
}

frmDDEForm::frmDDEForm(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDDEForm");
  // These flags give a title bar without a close button, so the user leaves through the form's own
  // buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  LabelNowTitle = new QLabel(this);
  LabelNowTitle->setObjectName("LabelNowTitle");
  Place(LabelNowTitle, 240, 120, 4575, 255);
  // The menus share these six buttons. They stand 480 twips apart, so the last one starts at 480 +
  // 5 * 480 = 2880 and ends at 3255.
  for (int i = 0; i < 6; ++i) {
    CmdSelect[i] = new forms::CommandButton({}, this, QStringLiteral("CmdSelect(%1)").arg(i));
    Place(CmdSelect[i], 180, 480 + 480 * i, 2200, 375);
    connect(CmdSelect[i], &QPushButton::clicked, this, [this, i] { CmdSelect_Click(i); });
  }
  LabelInfoMain = new QGroupBox(this);
  LabelInfoMain->setObjectName("LabelInfoMain");
  Place(LabelInfoMain, 2520, 540, 2535, 2715);
  for (int i = 0; i < 9; ++i) {
    LabelInfoSub[i] = new QLabel(LabelInfoMain);
    LabelInfoSub[i]->setObjectName(QStringLiteral("LabelInfoSub(%1)").arg(i));
    LabelInfoValue[i] = new QLabel(LabelInfoMain);
    LabelInfoValue[i]->setObjectName(QStringLiteral("LabelInfoValue(%1)").arg(i));
    LabelInfoValue[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Row 0 is a heading across the box; rows 1 to 8 are pairs of name and value, the last at 720
    // + 7 * 240 = 2400.
    if (i == 0) {
      Place(LabelInfoSub[i], 120, 300, 2355, 375);
      Place(LabelInfoValue[i], 1080, 120, 1395, 195);
    } else {
      Place(LabelInfoSub[i], 120, 720 + 240 * (i - 1), 1110, 180);
      Place(LabelInfoValue[i], 1320, 720 + 240 * (i - 1), 1155, 195);
    }
  }
  LabelRemark = new QLabel(this);
  LabelRemark->setObjectName("LabelRemark");
  Place(LabelRemark, 180, 3375, 4575, 255);
  CommandClose = new forms::CommandButton(QStringLiteral("OK"), this, "CommandClose");
  Place(CommandClose, 2460, 3660, 1215, 375);
  CommandCancel = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CommandCancel");
  Place(CommandCancel, 3840, 3660, 1215, 375);
  connect(CommandClose, &QPushButton::clicked, this, [this] { CloseOrCancel("SERVERCLOSE"); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CloseOrCancel("SERVERCANCEL"); });
  TimerEndCall = new QTimer(this);
  TimerEndCall->setObjectName("TimerEndCall");
  TimerEndCall->setInterval(EndTimerInterval());
  connect(TimerEndCall, &QTimer::timeout, this, [this] {
    if (EndWorkFlag) CommonEnding();
  });
  // The stand-in's transactions arrive through the event loop, modal
  // windows' loops included.
  TimerServe = new QTimer(this);
  TimerServe->setInterval(20);
  connect(TimerServe, &QTimer::timeout, this, [] { basDDEmodule::Poll(); });
  SetClientHeight(3660 + 375 + 120);
}

// Form_Load hands this window to basDDEmodule, which must not keep the pointer once the form is
// gone.
frmDDEForm::~frmDDEForm() { basDDEmodule::SetServerWindow(nullptr); }

void frmDDEForm::SetClientHeight(int twips) {
  setFixedSize(forms::TwipsToPixels(kWidth), forms::TwipsToPixels(twips));
}

// False when the server was to run for DDE and its start returned 3; the timers are then not
// started. CommandMode is reset first because the two calls after it read it.
bool frmDDEForm::Form_Load(int16_t runMode) {
  CommandMode = 0;
  ActiveDialog_ = false;
  SetInformLabels(false);
  SetCommandMenu(0);
  forms::SetAppTitle(Q(ddeform::AppTitle(versiontexts::kAppMajor, versiontexts::kAppMinor)));
  setWindowTitle(QStringLiteral("テンドン規格の選択"));
  basDDEmodule::SetServerWindow(this);
  if (runMode == mdlMain::kRunDde && basDDEmodule::DdeServerInit() == 3) {
    basDDEmodule::DdeServerEnd();
    return false;
  }
  // Registered() is passed on only after DdeServerInit has had its turn.
  clsAnchor().SetDDEanchor(basDDEmodule::Registered());
  clsFrmSet().SetDDEesty(basDDEmodule::Registered());
  ddeform::LoadCostDefaults();
  if (QScreen* sc = QGuiApplication::primaryScreen())
    move(sc->availableGeometry().width() / 10, sc->availableGeometry().height() / 10);
  TimerEndCall->start();
  TimerServe->start();
  return true;
}

// Clears the previous menu, then builds menu 1 (tendon) or 3 (cost settings); 0 leaves the
// selection buttons hidden. A button without text is ignored by CmdSelect_Click.
void frmDDEForm::SetCommandMenu(int16_t m) {
  LabelNowTitle->clear();
  LabelRemark->clear();
  for (auto* b : CmdSelect) {
    b->setText({});
    b->hide();
  }
  CommandClose->show();
  CommandCancel->show();
  if (m == 1) {
    LabelNowTitle->setText(QStringLiteral("テンドン規格 (選択)"));
    const char* captions[] = {"PC鋼線より線", "複合PC鋼より線束", "炭素繊維より線"};
    for (int i = 0; i < 3; ++i) {
      CmdSelect[i]->setText(QString::fromUtf8(captions[i]));
      CmdSelect[i]->show();
    }
    Place(LabelRemark, 180, Bottom(CmdSelect[5]) + 120, 4575, 255);
    SetClientHeight(Bottom(CommandClose) + 120);
    // CommandMode still holds the previous menu here and is set only near the end. Showing menu 1
    // again therefore keeps the rows of the current choice.
    if (m != CommandMode) SetInformLabels(false);
    show();
  } else if (m == 3) {
    hide();
    LabelNowTitle->setText(QStringLiteral("概算工事費 (設定欄)"));
    LabelRemark->setText(QStringLiteral("※ 単価の編集は Korvel 本体で行ってください"));
    CmdSelect[0]->setText(QStringLiteral("概算工事費設定"));
    CmdSelect[1]->setText(QStringLiteral("閉じる"));
    CmdSelect[0]->show();
    CmdSelect[1]->show();
    Place(LabelRemark, 180, Bottom(CmdSelect[1]) + 120, 4575, 255);
    // The window ends below the remark: button 1 ends at 1335, the remark runs from 1455 to 1710,
    // and the height is 1830. OK and Cancel at 3660 fall outside it, so button 1 does the closing
    // here.
    SetClientHeight(Bottom(LabelRemark) + 120);
    SetInformLabels(false);
  } else if (m == 0) {
    SetClientHeight(Bottom(CommandClose) + 120);
  }
  if (m == 1 || m == 3) BringWindowToFront();
  CommandMode = m;
  // Delayed until the caller has returned; with this as context, the call is dropped if the form
  // is destroyed first.
  if ((m == 1 || m == 3) && OnMenuShown()) QTimer::singleShot(0, this, [this] { OnMenuShown()(this); });
}

// Has an effect in the cost menu only. Disabling the settings button also marks a dialog as
// active.
void frmDDEForm::SetCommandEnable(bool on) {
  if (CommandMode != 3) return;
  ActiveDialog_ = !on;
  CmdSelect[0]->setEnabled(on);
}

void frmDDEForm::SetInformLabels(bool on) {
  LabelInfoMain->setTitle({});
  LabelInfoMain->hide();
  for (int i = 0; i < 9; ++i) {
    LabelInfoSub[i]->clear();
    LabelInfoSub[i]->hide();
    LabelInfoValue[i]->hide();
  }
  // Rows are filled only when CommandMode is already 1; otherwise the call just clears the box.
  if (!on || CommandMode != 1) return;
  LabelInfoMain->setTitle(QStringLiteral("現在の選択内容"));
  LabelInfoMain->show();
  const auto rows = ddeform::InformRows(clsAnchor().GetDDEreturnText());
  for (int i = 0; i < 9; ++i) {
    LabelInfoSub[i]->setText(Q(rows[i].name));
    LabelInfoValue[i]->setText(Q(rows[i].value));
    LabelInfoSub[i]->show();
    LabelInfoValue[i]->show();
  }
  // Row 0 shows its name alone.
  LabelInfoValue[0]->hide();
}

void frmDDEForm::CmdSelect_Click(int i) {
  if (i < 0 || i > 5 || CmdSelect[i]->text().isEmpty()) return;
  if (CommandMode == 1) {
    ActiveDialog_ = true;
    // The third button passes 3, the others their own index: 0, 1, 3. Each clsAnchor() is a
    // temporary, so the code relies on the return text outliving the object that set it.
    clsAnchor().mnuSKikaku(static_cast<int16_t>(i == 2 ? 3 : i));
    ActiveDialog_ = false;
    // With no text there is nothing to announce, and the rows stay as they were.
    if (clsAnchor().GetDDEreturnText().empty()) return;
    SetInformLabels(true);
    basDDEmodule::PostAdvise(basDDEmodule::kItemTendonKikaku);
  } else if (CommandMode == 3) {
    if (i == 0) CmdSelect_Option_Gaisan();
    if (i == 1) CommonEnding();
  }
}

void frmDDEForm::CmdSelect_Option_Gaisan() {
  ActiveDialog_ = true;
  // Must come before the settings window, and AfterGaisanSettings after it. Jouken_Show receives
  // this window's position and size in twips.
  ddeform::BeforeGaisanSettings();
  int32_t top = forms::TopTwips(this);
  ddeform::CostSettings().Jouken_Show(forms::LeftTwips(this), top, forms::HeightTwips(this), forms::WidthTwips(this));
  ddeform::AfterGaisanSettings();
  ActiveDialog_ = false;
}

void frmDDEForm::CmdSelect_Execute_Gaisan(std::string& text) { ddeform::ExecuteGaisan(text); }

// In the tendon menu the reply word replaces the return text, and the client is told before the
// program ends. In other menus nothing is sent.
void frmDDEForm::CloseOrCancel(const char* reply) {
  if (CommandMode == 1) {
    clsAnchor().SetDDEreturnText(reply);
    basDDEmodule::PostAdvise(basDDEmodule::kItemTendonKikaku);
  }
  CommonEnding();
}

void frmDDEForm::CommonEnding() {
  // Both timers stop first, so no tick can poll or start a second ending while objects are being
  // released.
  TimerEndCall->stop();
  TimerServe->stop();
  basDDEmodule::ReleaseDllObjects();
  UnloadAll();
}

void frmDDEForm::HideWindow() { hide(); }
void frmDDEForm::BringWindowToFront() { forms::BringToFront(this); }

void frmDDEForm::UnloadAll() {
  hide();
  EndProgram()();
}

// Opens the choice window for the request and posts the answer, then ends the program. The end
// timer is stopped first, so that EndWorkFlag cannot end things during the choice; TimerServe
// keeps polling. The caller's text is left unchanged.
void frmDDEForm::SetTendon(std::string& text) {
  hide();
  TimerEndCall->stop();
  SendingText_ = text;
  std::string answer = SendingText_;
  frmDDETendonSelect::ShowForm(answer, this);
  // Stored before the advise is posted, so that the answer is in place when the advise goes out.
  SendingText_ = answer;
  basDDEmodule::PostAdvise(basDDEmodule::kItemSetTendon);
  UnloadAll();
}
