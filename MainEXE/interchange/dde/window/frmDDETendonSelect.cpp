/*
 * Runs one modal choice of a tendon through four dependent lists, filled from the catalogue object
 * db_. ShowForm is the way in: it parses the client's text, lets InitSelection fill and preselect
 * the lists from top to bottom, shows the dialog and hands back the answer. Afterwards each list's
 * click handler stores the chosen item data and reloads or empties the lists below it. Those
 * stored numbers are the keys of the next catalogue query, with -1 standing for no choice.
 * nominals_ mirrors the rows of the last list and supplies the two displayed values and the
 * details of the answer.
 */
#include "MainEXE/interchange/dde/window/frmDDETendonSelect.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "MainEXE/shell/startup/StartupMode.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/system/system.h"
#include "platform/forms/Utf8.h"

namespace {


// Takes twips. A negative width, the default, only moves the widget and leaves its size alone;
// height is then ignored.
void Place(QWidget* w, int left, int top, int width = -1, int height = -1) {
  if (width < 0) {
    w->move(forms::TwipsToPixels(left), forms::TwipsToPixels(top));
    return;
  }
  w->setGeometry(forms::TwipsToPixels(left), forms::TwipsToPixels(top), forms::TwipsToPixels(width),
                 forms::TwipsToPixels(height));
}

}  // namespace

frmDDETendonSelect::frmDDETendonSelect(QWidget* owner) : forms::ModalDialog(owner), db_(sys::GetAppPath()) {
  setObjectName("frmDDETendonSelect");
  setWindowTitle(QStringLiteral("テンドン選択"));
  SetFixedDialogStyle();
  setFixedSize(forms::TwipsToPixels(5250), forms::TwipsToPixels(3240));
  struct Caption {
    const char* text;
    int left, top;
  };
  const Caption captions[] = {{"鋼材種別", 240, 270}, {"工法名", 240, 690}, {"規格名", 240, 1110},
                              {"呼び名", 240, 1530},   {"余長", 240, 1950},   {"削孔径", 240, 2310},
                              {"(mm)", 2100, 1950},    {"(mm)", 2100, 2310}};
  for (const Caption& c : captions) {
    auto* l = new QLabel(QString::fromUtf8(c.text), this);
    Place(l, c.left, c.top);
  }
  auto combo = [this](const char* name, int top, int width) {
    auto* b = new QComboBox(this);
    b->setObjectName(name);
    b->setEditable(false);
    Place(b, 1080, top, width, 300);
    return b;
  };
  CmbKouzai = combo("CmbKouzai", 210, 3975);
  CmbKouhouName = combo("CmbKouhouName", 630, 3975);
  CmbKikaku = combo("CmbKikaku", 1050, 1575);
  CmbYobina = combo("CmbYobina", 1470, 1575);
  auto display = [this](const char* name, int top) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    Place(e, 1080, top, 915, 285);
    return e;
  };
  LblYotyou = display("LblYotyou", 1890);
  LblSakukoukei = display("LblSakukoukei", 2250);
  OKButton = new forms::CommandButton(QStringLiteral("OK"), this, "OKButton");
  Place(OKButton, 2460, 2760, 1215, 375);
  CancelButton = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CancelButton");
  Place(CancelButton, 3870, 2760, 1215, 375);
  // QComboBox emits activated only for a choice by the user, not for setCurrentIndex. Filling and
  // preselecting from code therefore don't run these handlers, and code that needs their effect
  // must call them itself.
  connect(CmbKouzai, &QComboBox::activated, this, [this] { ClickKouzai(); });
  connect(CmbKouhouName, &QComboBox::activated, this, [this] { ClickKouhou(); });
  connect(CmbKikaku, &QComboBox::activated, this, [this] { ClickKikaku(); });
  connect(CmbYobina, &QComboBox::activated, this, [this] { ClickYobina(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { ClickOK(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

frmDDETendonSelect::~frmDDETendonSelect() { db_.Close(); }

// The text is overwritten on both ways out: with the answer after OK, with an empty string
// otherwise, so the caller's request doesn't survive the call.
bool frmDDETendonSelect::ShowForm(std::string& text, QWidget* owner) {
  frmDDETendonSelect d(owner);
  d.wanted_ = tendonselect::ReadRequest(text);
  d.busy_ = true;
  d.InitSelection();
  d.busy_ = false;
  // The client's window (the handle of the command line) cannot own a
  // window of this process here: the dialog stays on top instead.
  if (mdlMain::Startup().DdeClientNumber != 0) d.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  d.ShowModal();
  text = d.ok_ ? d.answer_ : std::string();
  return d.ok_;
}

void frmDDETendonSelect::Fill(QComboBox* box, const std::vector<tendonselect::Entry>& entries) {
  box->clear();
  for (const auto& e : entries) box->addItem(Q(e.text), e.data);
  // Qt makes the first item added to an empty combo box current. Resetting to -1 keeps an entry
  // the user never picked from counting as a choice.
  box->setCurrentIndex(-1);
}

bool frmDDETendonSelect::LoadKouzaiList() {
  Fill(CmbKouzai, db_.Kouzai());
  kouzai_ = -1;
  return true;
}

bool frmDDETendonSelect::LoadKouhouList(int32_t c) {
  Fill(CmbKouhouName, db_.Kouhou(c));
  LblYotyou->clear();
  LblSakukoukei->clear();
  kouhou_ = -1;
  return true;
}

// The box is enabled and emptied first, since an earlier method may have disabled it. For a method
// without standards it stays empty and disabled, and kikaku_ stays -1 for the query of the
// nominals.
bool frmDDETendonSelect::LoadKikakuList(int32_t c, int32_t m) {
  CmbKikaku->setEnabled(true);
  CmbKikaku->clear();
  kikaku_ = -1;
  const tendonselect::Standards s = db_.Kikaku(c, m);
  if (!s.enabled) CmbKikaku->setEnabled(false);
  else Fill(CmbKikaku, s.names);
  CommonControl::SetEnabledColor(CmbKikaku->isEnabled(), CmbKikaku);
  return true;
}

// Row i of the box must stay nominals_[i]: ClickYobina and ClickOK look the tendon up by row,
// because item data need not be unique. Code that clears one must clear the other.
bool frmDDETendonSelect::LoadYobinaList(int32_t c, int32_t m, int32_t t) {
  nominals_ = db_.Yobina(c, m, t);
  CmbYobina->clear();
  LblYotyou->clear();
  LblSakukoukei->clear();
  for (const auto& n : nominals_) CmbYobina->addItem(Q(n.name), n.remain);
  CmbYobina->setCurrentIndex(-1);
  return true;
}

bool frmDDETendonSelect::FindInCombo(const QComboBox* box, const QString& text) {
  for (int i = 0; i < box->count(); ++i)
    if (box->itemText(i) == text) return true;
  return false;
}

// An empty or unknown text selects nothing and gives -1, which the caller passes on as the key for
// the next list.
int32_t frmDDETendonSelect::Preselect(QComboBox* box, const std::string& wanted) {
  const QString w = Q(wanted);
  if (wanted.empty() || !FindInCombo(box, w)) return -1;
  const int i = box->findText(w, Qt::MatchExactly | Qt::MatchCaseSensitive);
  box->setCurrentIndex(i);
  return box->itemData(i).toInt();
}

// The order matters: each list is queried with the keys found in the lists above it, and loading a
// list resets its own key to -1 before the preselection sets it.
void frmDDETendonSelect::InitSelection() {
  LoadKouzaiList();
  kouzai_ = Preselect(CmbKouzai, wanted_.kouzai);
  LoadKouhouList(kouzai_);
  kouhou_ = Preselect(CmbKouhouName, wanted_.kouhou);
  LoadKikakuList(kouzai_, kouhou_);
  if (!wanted_.kouzai.empty() && !wanted_.kouhou.empty()) kikaku_ = Preselect(CmbKikaku, wanted_.kikaku);
  LoadYobinaList(kouzai_, kouhou_, kikaku_);
  // The wanted nominal is taken only if a standard is selected or there is none to select. With
  // four standards listed and a blank one requested, count is 4 and the index -1, so this is false
  // and the nominals are listed with none chosen.
  const bool standardOk = (CmbKikaku->count() > 0 && CmbKikaku->currentIndex() >= 0) ||
                          (CmbKikaku->count() == 0 && CmbKikaku->currentText().isEmpty());
  if (!wanted_.yobina.empty() && FindInCombo(CmbYobina, Q(wanted_.yobina)) && standardOk) {
    // The entry of that name (two tendons may share their item data).
    const int i = CmbYobina->findText(Q(wanted_.yobina), Qt::MatchExactly | Qt::MatchCaseSensitive);
    CmbYobina->setCurrentIndex(i);
    ClickYobina();
  }
}

// A new steel kind makes all lower choices stale. Only the methods are reloaded; standards and
// nominals stay empty until a method is picked, and LoadKouhouList clears the two value fields.
void frmDDETendonSelect::ClickKouzai() {
  if (busy_) return;
  busy_ = true;
  kouzai_ = CmbKouzai->currentIndex() >= 0 ? CmbKouzai->currentData().toInt() : -1;
  LoadKouhouList(kouzai_);
  CmbKikaku->clear();
  CmbKikaku->setEnabled(true);
  CommonControl::SetEnabledColor(true, CmbKikaku);
  CmbYobina->clear();
  nominals_.clear();
  busy_ = false;
}

void frmDDETendonSelect::ClickKouhou() {
  if (busy_) return;
  busy_ = true;
  kouhou_ = CmbKouhouName->currentIndex() >= 0 ? CmbKouhouName->currentData().toInt() : -1;
  LoadKikakuList(kouzai_, kouhou_);
  LoadYobinaList(kouzai_, kouhou_, kikaku_);
  // The nominals were just loaded with kikaku_ at -1. If the method has standards they are dropped
  // again, so that the user picks a standard first; without standards they stay and can be chosen
  // at once.
  if (CmbKikaku->isEnabled()) {
    CmbYobina->clear();
    nominals_.clear();
    LblYotyou->clear();
    LblSakukoukei->clear();
  }
  busy_ = false;
}

void frmDDETendonSelect::ClickKikaku() {
  if (busy_) return;
  busy_ = true;
  if (CmbKikaku->currentIndex() >= 0) {
    kikaku_ = CmbKikaku->currentData().toInt();
    LoadYobinaList(kouzai_, kouhou_, kikaku_);
  }
  busy_ = false;
}

// Unlike the other handlers this one doesn't test busy_, because InitSelection calls it while
// busy_ is set, to fill the value fields for a preselected tendon.
void frmDDETendonSelect::ClickYobina() {
  if (CmbKikaku->isEnabled() && CmbKikaku->currentIndex() < 0) return;
  const int i = CmbYobina->currentIndex();
  if (i < 0 || static_cast<size_t>(i) >= nominals_.size()) return;
  yobina_ = CmbYobina->itemData(i).toInt();
  LblYotyou->setText(QString::number(nominals_[static_cast<size_t>(i)].remain));
  LblSakukoukei->setText(QString::number(nominals_[static_cast<size_t>(i)].saku));
}

void frmDDETendonSelect::ClickOK() {
  // Covers an empty list as well as one with no row selected. The dialog stays open after the
  // message and ok_ remains false.
  if (CmbYobina->currentText().isEmpty()) {
    forms::MsgBox(QStringLiteral("未選択の箇所があります。選択してください。"), forms::vbInformation, {}, this);
    return;
  }
  ok_ = true;
  tendonselect::Request chosen;
  chosen.kouzai = CmbKouzai->currentText().toStdString();
  chosen.kouhou = CmbKouhouName->currentText().toStdString();
  // A disabled list means the method has no standards, so that part of the answer is left empty.
  chosen.kikaku = CmbKikaku->isEnabled() ? CmbKikaku->currentText().toStdString() : std::string();
  chosen.yobina = CmbYobina->currentText().toStdString();
  const size_t i = static_cast<size_t>(CmbYobina->currentIndex());
  // A row of -1 becomes a huge size_t in the cast, so this one comparison also catches a missing
  // selection and passes empty details.
  answer_ = tendonselect::Answer(chosen, i < nominals_.size() ? nominals_[i].detail : std::string());
  accept();
}
