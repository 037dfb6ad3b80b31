#include "cost/settings/windows/zaiinfo/frmZaiInfo.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include "common/spread/CommonControl.h"
#include "common/spread/basSpreadOption.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/frmFileName.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Keys.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Utf8.h"

namespace zaicore = frmZaiInfoCore;

namespace {


constexpr int kPanelLeft = 10;
constexpr int kPanelTop = 36;
constexpr int kPanelWidth = 680;
constexpr int kPanelHeight = 404;
constexpr int kListWidth = 160;

QLabel* Heading(QWidget* parent, const QString& text, int x, int y, int w = 300) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, w, 18);
  return l;
}

void FitGrid(forms::Grid* g, int x, int y, int maxWidth) {
  g->SetVisibleRows(g->MaxRows());
  const QSize hint = g->sizeHint();
  g->setGeometry(x, y, std::min(hint.width(), maxWidth), hint.height());
}

}  // namespace

frmZaiInfo::frmZaiInfo(const std::string& fileName, QWidget* owner) : forms::FormDialog(owner) {
  core_.CurrentFileName = fileName;
  setObjectName(Q("frmZaiInfo"));
  setWindowTitle(Q(zaicore::kCaption));
  SetFixedDialogStyle();
  setFixedSize(700, 484);

  Heading(this, Q("材料選択"), 10, 9, 60);
  cboZairyou = new QComboBox(this);
  cboZairyou->setObjectName(Q("cboZairyou"));
  cboZairyou->setGeometry(72, 6, 260, 24);
  for (const zaicore::Product& p : zaicore::Products()) cboZairyou->addItem(Q(p.name));
  Heading(this, Q("ファイル選択"), 350, 9, 80);
  cboData = new QComboBox(this);
  cboData->setObjectName(Q("cboData"));
  cboData->setGeometry(432, 6, 258, 24);

  // The panels lie on top of each other; only the chosen product's shows.
  for (const zaicore::Product& p : zaicore::Products()) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString("Picture1(%1)").arg(Picture1.size()));
    panel->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    if (p.slotList.size() == 1) {
      BuildSlot(panel, *zaicore::FindSlot(p.slotList[0]), 4, 4, kPanelWidth - 8);
    } else {
      // SEEE: a frame per type; the two without a grid side by side.
      int y = 0;
      for (size_t i = 0; i < p.slotList.size(); ++i) {
        const zaicore::SlotDef& s = *zaicore::FindSlot(p.slotList[i]);
        auto* frame = new QGroupBox(Q(p.frames[i]), panel);
        frame->setObjectName(QString("fraSEEE(%1)").arg(i));
        const bool small = !s.HasGradeGrid();
        const int x = small && i % 2 == 1 ? kPanelWidth / 2 : 0;
        const int w = small ? kPanelWidth / 2 - 4 : kPanelWidth - 4;
        const int h = BuildSlot(frame, s, 8, 20, w - 16) + 26;
        frame->setGeometry(x, y, w, h);
        if (!small || i % 2 == 1) y += h + 4;
      }
    }
    panel->hide();
    Picture1.push_back(panel);
  }
  for (int16_t slot : zaicore::WithdrawnSlots()) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QString("Picture1(%1)").arg(Picture1.size()));
    panel->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    BuildSlot(panel, *zaicore::FindSlot(slot), 4, 4, kPanelWidth - 8);
    panel->hide();
    Picture1.push_back(panel);
  }

  lblMissing = new QLabel(Q(zaicore::kMissingNote), this);
  lblMissing->setObjectName(Q("lblMissing"));
  lblMissing->setGeometry(10, 424, 680, 18);
  lblMissing->setStyleSheet(Q("color: #C00000;"));
  lblMissing->hide();

  Heading(this, Q("履歴"), 10, 452, 30);
  lblHistory = new QLabel(this);
  lblHistory->setObjectName(Q("lblHistory"));
  lblHistory->setGeometry(44, 448, 330, 26);
  lblHistory->setFrameShape(QFrame::Panel);
  lblHistory->setFrameShadow(QFrame::Sunken);
  CmdReName = new forms::CommandButton(Q("名前を付けて保存"), this, Q("CmdReName"));
  CmdReName->setGeometry(384, 446, 118, 30);
  CmdSave = new forms::CommandButton(Q("上書き保存"), this, Q("CmdSave"));
  CmdSave->setGeometry(508, 446, 90, 30);
  CmdCancel = new forms::CommandButton(Q("キャンセル"), this, Q("CmdCancel"));
  CmdCancel->setGeometry(604, 446, 86, 30);

  connect(cboZairyou, &QComboBox::currentIndexChanged, this, [this] { OnProductSelected(); });
  connect(cboData, &QComboBox::currentIndexChanged, this, [this](int i) { OnFileSelected(i); });
  connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
  connect(CmdReName, &QPushButton::clicked, this, [this] { CmdReName_Click(); });
  connect(CmdCancel, &QPushButton::clicked, this, [this] { reject(); });

  FormLoad();
}

forms::Grid* frmZaiInfo::NewGrid(QWidget* parent, const QString& name) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  return g;
}

int frmZaiInfo::BuildSlot(QWidget* parent, const zaicore::SlotDef& s, int x, int y, int width) {
  const auto slot = static_cast<size_t>(s.slot);
  const int top = y;
  int left = 0;  // lists start right of the common grid
  int bottom = y;
  if (s.HasCommonGrid()) {
    forms::Grid* g = NewGrid(parent, QString("sprComm(%1)").arg(s.slot));
    sprComm[slot] = g;
    CommonControl::SetSpreadStyle(*g);
    zaicore::BuildCommonGrid(*g, s);
    WireValueGrid(g, &s.common);
    if (s.commonShown) {
      Heading(parent, Q("全規格共通設定"), x, y);
      FitGrid(g, x, y + 18, width - kListWidth - 120);
      left = g->width() + 16;
      bottom = y + 18 + g->height();
    } else {
      g->hide();  // loaded and read back, never shown
    }
  }
  int ly = y + (s.HasCommonGrid() && s.commonShown ? 18 : 0);
  auto addList = [&](const std::string& label, const std::vector<std::string>& items, const QString& name) {
    Heading(parent, Q(label), x + left, ly + 3, 110);
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    for (const std::string& item : items) c->addItem(Q(item));
    c->setCurrentIndex(-1);
    c->setGeometry(x + left + 112, ly, kListWidth, 24);
    CommonControl::SetComboDropHeight(c, -1);
    ly += 28;
    return c;
  };
  if (s.list != zaicore::ListKind::kNone)
    cboPour[slot] = addList(zaicore::ListLabel(s.list), zaicore::ListItems(s.list), QString("cboPour(%1)").arg(s.slot));
  for (const zaicore::ChoiceList& c : s.choices)
    cboChoice[slot].push_back(addList(c.label, c.items, QString("cboChoice(%1,%2)").arg(s.slot).arg(c.value)));
  bottom = std::max(bottom, ly) + 6;

  if (s.nm) {
    Heading(parent, Q("比重調整材配合"), x, bottom);
    sprNMGrav = NewGrid(parent, Q("sprNMGrav"));
    CommonControl::SetSpreadStyle(*sprNMGrav);
    zaicore::BuildMixGrid(*sprNMGrav);
    WireValueGrid(sprNMGrav, nullptr);
    FitGrid(sprNMGrav, x, bottom + 18, width);
    bottom += 18 + sprNMGrav->height() + 6;
  }
  if (s.guide) {
    Heading(parent, Q("1ステップ当りの注入量の目安"), x, bottom, 220);
    Heading(parent, Q("(リットル）"), x + 224, bottom, 90);
    forms::Grid* g = NewGrid(parent, s.slot == 36 ? Q("SprdPourRSI_FU") : Q("SprdPourRSI_KS"));
    (s.slot == 36 ? SprdPourRSI_FU : SprdPourRSI_KS) = g;
    CommonControl::SetSpreadStyle(*g);
    zaicore::BuildGuideGrid(*g);
    WireValueGrid(g, nullptr);
    FitGrid(g, x, bottom + 18, width);
    bottom += 18 + g->height() + 6;
  }
  if (s.HasGradeGrid()) {
    Heading(parent, Q("規格別設定"), x, bottom);
    forms::Grid* g = NewGrid(parent, QString("sprEach(%1)").arg(s.slot));
    sprEach[slot] = g;
    CommonControl::SetSpreadStyle(*g);
    zaicore::BuildGradeGrid(*g, s);
    WireValueGrid(g, &s.grades);
    FitGrid(g, x, bottom + 18, width);
    bottom += 18 + g->height() + 4;
    for (const std::string& note : s.notes) {
      Heading(parent, Q(note), x, bottom, width);
      bottom += 18;
    }
  }
  return bottom - top;
}

void frmZaiInfo::WireValueGrid(forms::Grid* g, const std::vector<zaicore::ValueCell>* rows) {
  g->SetEditModeReplace(true);  // typing replaces the value
  connect(g, &forms::Grid::KeyDown, this, [g](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*g, k.KeyCode); });
  // A refused entry names its item and the cell's range.
  connect(g, &forms::Grid::EntryRefused, this, [g](int col, int row, const QString& text, bool& handled) {
    const sheet::Cell* c = g->CellAt(col, row);
    if (!c) return;
    const std::string item = g->GetText(sheet::kSpreadHeader, row);
    basF_BUGA::CheckNumRange(item, text.toStdString(), static_cast<float>(c->style.min),
                             static_cast<float>(c->style.max), 1, zaicore::DecimalFormat(c->style.decimals));
    handled = true;
  });
  if (!rows) return;
  // A 0 the user leaves in a zero-blank cell is emptied when the entry ends
  // (a grid of one cell has no other cell to move to).
  connect(g, &forms::Grid::Change, this, [this, g, rows](int col, int row) {
    if (showing_ || row < 1 || row > static_cast<int>(rows->size())) return;
    if (zaicore::EmptiesOnLeave(*g, col, row, (*rows)[static_cast<size_t>(row - 1)])) g->SetText(col, row, "");
  });
}

void frmZaiInfo::showEvent(QShowEvent* e) {
  forms::FormDialog::showEvent(e);
  OnProductSelected();
}

void frmZaiInfo::FormLoad() {
  CommonControl::SetFormSpreadStyle(this);
  listReady_ = false;
  cboZairyou->setCurrentIndex(0);
  listReady_ = true;
  CommonControl::SetComboDropHeight(cboZairyou, -1);
  comboReady_ = false;
  // An older file is converted first, so that the list holds and selects
  // the converted one.
  ConvertBeforeLoad();
  {
    // Filling the list selects the held file: that selection loads nothing.
    const QSignalBlocker block(cboData);
    basF_PBFILE2::SetFileCombo(fileList_, cboData, core_.CurrentFileName);
  }
  LoadAndShow();
  comboReady_ = true;
}

void frmZaiInfo::ConvertBeforeLoad() {
  const std::string failed = basF_PBFILE2::ConvertBeforeEditing(core_.CurrentFileName);
  if (!failed.empty()) forms::MsgBox(Q(failed), forms::vbOKOnly | forms::vbExclamation, {}, this);
}

void frmZaiInfo::LoadAndShow() {
  if (core_.LoadWorkData() == 1) {
    SetSaveEnabled(false);
    // A file that is there but damaged says why it is not shown.
    if (!core_.loadError.empty())
      forms::MsgBox(Q(core_.loadError), forms::vbOKOnly | forms::vbExclamation, {}, this);
    return;
  }
  core_.FindAllRows();
  ShowValues();
}

void frmZaiInfo::SetSaveEnabled(bool on) {
  CmdSave->setEnabled(on);
  CmdReName->setEnabled(on);
}

void frmZaiInfo::ShowValues() {
  shown_.clear();
  showing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{showing_};
  if (core_.FileState == -1) {
    SetSaveEnabled(false);
    ClearValues();
    forms::MsgBox(Q(core_.CurrentFileName + " " + zaicore::kInvalidFile), forms::vbOKOnly | forms::vbExclamation, {},
                  this);
    lblHistory->setText(Q(zaicore::kInvalidFile));
    OnProductSelected();
    return;
  }
  lblHistory->setText(Q(basF_PRICE::GetPriceHistory()));
  SetSaveEnabled(true);
  const typPRICE_DATA& w = core_.work;
  for (const zaicore::SlotDef& s : zaicore::Slots()) {
    const auto slot = static_cast<size_t>(s.slot);
    const zaicore::SlotRows& r = core_.rows[slot];
    const bool common = r.common > 0;
    const auto commonValue = [&](int16_t v) {
      return common ? w.ZaiInfo[static_cast<size_t>(r.common)].sglValue[static_cast<size_t>(v)] : 0.0f;
    };
    if (sprEach[slot]) shown_[sprEach[slot]] = zaicore::ShowGrade(*sprEach[slot], s, w, r);
    if (QComboBox* c = cboPour[slot]) {
      c->setCurrentIndex(zaicore::ListIndex(commonValue(1), c->count()));
      c->setEnabled(common);
    }
    if (sprComm[slot]) shown_[sprComm[slot]] = zaicore::ShowCommon(*sprComm[slot], s, w, r);
    for (size_t i = 0; i < s.choices.size(); ++i) {
      QComboBox* c = cboChoice[slot][i];
      c->setCurrentIndex(zaicore::ListIndex(commonValue(s.choices[i].value), c->count()));
      c->setEnabled(common);
    }
    if (s.nm) shown_[sprNMGrav] = zaicore::ShowMix(*sprNMGrav, w, r.common);
    if (s.guide) {
      forms::Grid* g = s.slot == 36 ? SprdPourRSI_FU : SprdPourRSI_KS;
      shown_[g] = zaicore::ShowGuide(*g, w, r.common);
    }
  }
  OnProductSelected();
}

void frmZaiInfo::ReadValues() {
  typPRICE_DATA& w = core_.work;
  for (const auto& [grid, shown] : shown_) zaicore::ReadBack(*grid, shown, w);
  for (const zaicore::SlotDef& s : zaicore::Slots()) {
    const auto slot = static_cast<size_t>(s.slot);
    const int row = core_.rows[slot].common;
    if (row <= 0) continue;
    auto& values = w.ZaiInfo[static_cast<size_t>(row)].sglValue;
    if (QComboBox* c = cboPour[slot]) values[1] = zaicore::ListValue(static_cast<int16_t>(c->currentIndex()));
    for (size_t i = 0; i < s.choices.size(); ++i)
      values[static_cast<size_t>(s.choices[i].value)] =
          zaicore::ListValue(static_cast<int16_t>(cboChoice[slot][i]->currentIndex()));
  }
}

void frmZaiInfo::ClearValues() {
  for (const zaicore::SlotDef& s : zaicore::Slots()) {
    const auto slot = static_cast<size_t>(s.slot);
    // The items and units are headings: only the values go.
    if (sprEach[slot]) zaicore::ClearValueCells(*sprEach[slot]);
    if (sprComm[slot]) zaicore::ClearValueCells(*sprComm[slot]);
    if (cboPour[slot]) cboPour[slot]->setCurrentIndex(-1);
  }
  zaicore::ClearValueCells(*sprNMGrav);
}

void frmZaiInfo::OnProductSelected() {
  for (QWidget* p : Picture1) p->hide();
  if (!listReady_) {
    if (sprComm[0]) basSpreadOption::ResetGridState(*sprComm[0]);
    return;
  }
  const int i = cboZairyou->currentIndex();
  if (i < 0 || i >= static_cast<int>(zaicore::Products().size())) return;
  Picture1[static_cast<size_t>(i)]->show();
  lblMissing->setVisible(core_.FileState == 1 && core_.ProductIncomplete(zaicore::Products()[static_cast<size_t>(i)]));
}

void frmZaiInfo::OnFileSelected(int index) {
  if (!comboReady_ || index < 0) {
    comboReady_ = true;
    return;
  }
  const std::string chosen = cboData->itemText(index).toStdString();
  if (core_.AsksBeforeSwitch()) {
    int a = forms::MsgBox(Q(zaicore::kSaveQuestion), forms::vbYesNoCancel, {}, this);
    if (a == forms::vbYes) {
      ReadValues();
      // A save that failed (the reason was shown) keeps this file and its
      // edits, as Cancel does.
      if (core_.SaveWorkData() != 0) a = forms::vbCancel;
    }
    if (a == forms::vbCancel) {
      // The list shows the file being edited again; that selection asks nothing.
      const QSignalBlocker block(cboData);
      cboData->setCurrentIndex(basF_PBFILE2::FindFileIndex(fileList_, core_.CurrentFileName, 0));
      return;
    }
  }
  core_.CurrentFileName = chosen;
  cboZairyou->setCurrentIndex(0);
  ConvertBeforeLoad();
  LoadAndShow();
}

void frmZaiInfo::CmdSave_Click() {
  ReadValues();
  if (core_.SaveWorkData() == 0) accept();
}

void frmZaiInfo::CmdReName_Click() {
  const std::string name = frmFileName::ShowForm(1, this);
  if (name.empty()) return;
  const std::string previous = core_.CurrentFileName;
  core_.CurrentFileName = name;
  ReadValues();
  // A failed save keeps the window and its edits (the reason was shown).
  if (core_.SaveWorkData() != 0) {
    core_.CurrentFileName = previous;
    return;
  }
  accept();
}

void frmZaiInfo::ShowForm(const std::string& fileName, QWidget* owner) {
  frmZaiInfo w(fileName, owner);
  forms::CenterOnOwner(&w, owner);
  forms::ExecModal(&w);
}
