/*
 * Lays out the safety-factor dialog and passes texts between its controls and core_, which holds
 * the sets, the current selection and the result. The constructor creates and connects the
 * controls, then Form_Load reads the settings and shows the first set. Choosing another source
 * stores the texts on show under the old set before the new one is displayed, and OK closes the
 * dialog only when core_.Confirm returns no message. loading_ and showing_ keep the handlers from
 * treating the dialog's own updates as user input. The combo box counts sets from 0, while the
 * show and store methods count from 1.
 */
#include "reaction/limitstate/window/DlgAnzenKeisuu.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/limitstate/window/SafetyFactorGrid.h"

namespace {

constexpr int32_t DlgAnzenKeisuuH1 = sheet::kSpreadHeader;
constexpr int32_t DlgAnzenKeisuuH2 = sheet::kSpreadHeader + 1;

QLabel* MakeLabel(QWidget* p, const char* name, const QString& text, int x, int y, int w, int h = 20) {
  auto* l = new QLabel(text, p);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, h);
  return l;
}

QPushButton* MakeButton(QWidget* p, const char* name, const QString& text, int x, int y) {
  auto* b = new QPushButton(text, p);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, 100, 28);
  return b;
}

}  // namespace

DlgAnzenKeisuu::DlgAnzenKeisuu(int16_t mode, const std::string& iniPath, CDataGammaKeisuu* target, QWidget* owner)
    : forms::ModalDialog(owner), core_(mode, iniPath, target) {
  setObjectName(QStringLiteral("DlgAnzenKeisuu"));
  setWindowTitle(QStringLiteral("安全係数"));
  Label1_0 = MakeLabel(this, "Label1(0)", QStringLiteral("出典"), 12, 14, 40);
  CmbSyutten = new QComboBox(this);
  CmbSyutten->setObjectName(QStringLiteral("CmbSyutten"));
  CmbSyutten->setGeometry(56, 10, 300, 24);
  for (const char* s : DlgAnzenKeisuuCore::SourceNames()) CmbSyutten->addItem(QString::fromUtf8(s));

  SprdAnzenKeisuu = new forms::Grid(this);
  SprdAnzenKeisuu->setObjectName(QStringLiteral("SprdAnzenKeisuu"));
  hanlimit::BuildSafetyFactorGrid(*SprdAnzenKeisuu);

  // The zero positions are provisional; the real ones depend on the grid's size and are set at the
  // end.
  Label1_1 = MakeLabel(this, "Label1(1)", QStringLiteral("コメント"), 12, 0, 60);
  imTComment = new forms::TextBox(this, QStringLiteral("imTComment"));
  OKButton = MakeButton(this, "OKButton", QString(), 0, 0);
  CancelButton = MakeButton(this, "CancelButton", QStringLiteral("キャンセル"), 0, 0);

  // Connected only after the sources were added, because a combo box signals a new index when it
  // gets its first item, and Form_Load has not run yet.
  connect(CmbSyutten, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int i) { CmbSyutten_Click(i); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(SprdAnzenKeisuu, &forms::Grid::Change, this, [this](int c, int r) { SprdAnzenKeisuu_Change(c, r); });
  // A zero lies below the cells' range but is taken: it empties the cell.
  connect(SprdAnzenKeisuu, &forms::Grid::EntryRefused, this,
          [this](int c, int r, const QString& text, bool& handled) {
            if (!DlgAnzenKeisuuCore::IsZero(text.toStdString())) return;
            SprdAnzenKeisuu->SetText(c, r, "");
            handled = true;
          });
  connect(SprdAnzenKeisuu, &forms::Grid::KeyDown, this,
          [this](forms::KeyArgs& k) { SprdAnzenKeisuu_KeyDown(k); });

  Form_Load();

  // Geometry: the grid at its own size, the comment and the buttons below.
  const QSize gs = SprdAnzenKeisuu->sizeHint();
  SprdAnzenKeisuu->setGeometry(12, 44, gs.width(), gs.height());
  const int y = 44 + gs.height() + 12;
  Label1_1->move(12, y + 3);
  imTComment->setGeometry(80, y, gs.width() - 68, 24);
  const int by = y + 38;
  // With a grid 500 wide, キャンセル spans 412 to 512, flush with the grid's right edge, and the OK
  // button 300 to 400.
  CancelButton->move(12 + gs.width() - 100, by);
  OKButton->move(12 + gs.width() - 212, by);
  setFixedSize(gs.width() + 24, by + 40);
  SetFixedDialogStyle();
}

void DlgAnzenKeisuu::Form_Load() {
  loading_ = true;
  OKButton->setText(core_.IsEdit() ? QStringLiteral("OK") : QStringLiteral("一括代入"));
  for (const std::string& m : core_.Load()) mSubHanryoku::MsgBox(m, forms::vbOKOnly | forms::vbExclamation);
  forms::Grid& g = *SprdAnzenKeisuu;
  CommonControl::SetSpreadStyle(g);
  g.SetText(1, DlgAnzenKeisuuH1, "材料係数");
  g.SetText(1, DlgAnzenKeisuuH2, "モルタル\nγc");
  g.SetText(2, DlgAnzenKeisuuH2, "鋼材\nγs");
  g.SetText(3, DlgAnzenKeisuuH1, "部材係数\nγb");
  g.SetText(5, DlgAnzenKeisuuH1, "構造解析\n係数\nγa");
  g.SetText(6, DlgAnzenKeisuuH1, "荷重係数\nγf");
  g.SetText(7, DlgAnzenKeisuuH1, "構造物係数\nγi");
  CmbSyutten->setCurrentIndex(0);
  // Called directly because setCurrentIndex(0) sends no signal when the box already stands at 0.
  // loading_ is still set, so the empty grid is not stored over a set that was just read.
  CmbSyutten_Click(0);
  loading_ = false;
}

// Collects the texts in the order of Cells(), the order ShowAnzenKeisuu also uses for CellTexts,
// so position i means the same factor both ways.
std::array<std::string, 15> DlgAnzenKeisuu::GridTexts() const {
  std::array<std::string, 15> t;
  const auto& cells = DlgAnzenKeisuuCore::Cells();
  for (size_t i = 0; i < cells.size(); ++i) t[i] = SprdAnzenKeisuu->GetText(cells[i].col, cells[i].row);
  return t;
}

void DlgAnzenKeisuu::ShowAnzenKeisuu(int n) {
  showing_ = true;
  forms::Grid& g = *SprdAnzenKeisuu;
  // This also wipes the captions in column 3, which is why they are written anew each time. A
  // factor with an empty text needs no write after it.
  g.ClearTextBlock(1, 1, 7, 5);
  for (int r = 1; r <= 4; ++r) g.SetText(3, r, DlgAnzenKeisuuCore::BCaptions()[static_cast<size_t>(r - 1)]);
  const auto texts = core_.CellTexts(n);
  const auto& cells = DlgAnzenKeisuuCore::Cells();
  for (size_t i = 0; i < cells.size(); ++i)
    if (!texts[i].empty()) g.SetText(cells[i].col, cells[i].row, texts[i]);
  imTComment->SetText(QString::fromStdString(core_.CommentText(n)));
  showing_ = false;
}

void DlgAnzenKeisuu::StoreAnzenKeisuu(int n) { core_.Store(n, GridTexts(), imTComment->Text().toStdString()); }

// Does nothing in edit mode. SetCol and SetRow choose the cell that SetLock acts on, so all three
// are repeated for each of the 35 cells.
void DlgAnzenKeisuu::LockAnzenKeisuu() {
  if (core_.IsEdit()) return;
  forms::Grid& g = *SprdAnzenKeisuu;
  for (int r = 1; r <= 5; ++r)
    for (int c = 1; c <= 7; ++c) {
      g.SetCol(c);
      g.SetRow(r);
      g.SetLock(true);
    }
  g.SetProtect(true);
  imTComment->SetReadOnly(true);
  imTComment->SetBackColor(0xEEFFFF);
}

void DlgAnzenKeisuu::CmbSyutten_Click(int index) {
  if (index < 0) return;
  // The store must come before SetCurrent, or the old texts would land in the new set. Going from
  // index 0 to 2 stores set 1, then shows set 3.
  if (!loading_ && index != core_.Current()) StoreAnzenKeisuu(core_.Current() + 1);
  core_.SetCurrent(index);
  LockAnzenKeisuu();
  ShowAnzenKeisuu(index + 1);
}

void DlgAnzenKeisuu::SprdAnzenKeisuu_Change(int col, int row) {
  if (showing_) return;
  // Zero counts as not entered.
  if (DlgAnzenKeisuuCore::IsZero(SprdAnzenKeisuu->GetText(col, row))) SprdAnzenKeisuu->SetText(col, row, "");
}

void DlgAnzenKeisuu::SprdAnzenKeisuu_KeyDown(forms::KeyArgs& args) {
  if (args.KeyCode != 46) return;  // Delete
  const auto target = DlgAnzenKeisuuCore::DeleteTarget(SprdAnzenKeisuu->ActiveCol(), SprdAnzenKeisuu->ActiveRow());
  if (target) SprdAnzenKeisuu->SetText(target->first, target->second, "");
  // Cleared even when DeleteTarget gives no cell, so Delete counts as handled in both cases.
  args.KeyCode = 0;
}

void DlgAnzenKeisuu::OKButton_Click() {
  // Hands over the texts on show, since edits made after the last change of source have not
  // reached core_ until now.
  if (const auto msg = core_.Confirm(GridTexts(), imTComment->Text().toStdString())) {
    // Not saved: the user is told and the dialog stays open.
    mSubHanryoku::MsgBox(*msg, forms::vbOKOnly | forms::vbCritical);
    return;
  }
  accept();
}

int16_t DlgAnzenKeisuu::ShowForm(int16_t& mode, std::string& wakuzai, CDataGammaKeisuu* obj, QWidget* owner) {
  (void)wakuzai;
  DlgAnzenKeisuu dlg(mode, basIniFile::SeinouAnzenPath(vandra::g.MainEXEPath), obj, owner);
  forms::CenterOnOwner(&dlg, owner);
  dlg.ShowModal();
  return dlg.Core().Result();
}
