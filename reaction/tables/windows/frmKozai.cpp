/*
 * Edits one steel-section catalogue, chosen by window number, and adds rows to it through a second
 * dialog. frmKozai::ShowForm looks up the member that describes the window, loads its file into
 * the grid and runs the form. Adding and deleting change only the grid; the file is written when
 * OK is answered with Yes. frmAddData works directly on its caller's grid and uses the caller's
 * object name to decide which set of boxes to show, so that name has to be set before the dialog
 * is opened.
 */
#include "reaction/tables/windows/frmKozai.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanForms.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/KozaiCore.h"
#include "reaction/tables/windows/EditorForms.h"

namespace {

// The section drawn above the grid.
QString ShapeText(int window) {
  switch (window) {
    case 2: return QStringLiteral("Ｈ形鋼　H × B × t1 × t2 × r");
    case 3: return QStringLiteral("溝形鋼　H × B × t1 × t2 × r1 × r2");
    case 4: return QStringLiteral("等辺山形鋼　H × B × t");
    case 5: return QStringLiteral("不等辺山形鋼　H × B × t");
    default: return {};
  }
}

}  // namespace

frmKozai::frmKozai(const haneditors::KozaiMember& m, QWidget* owner) : forms::FormDialog(owner), member(m) {
  setObjectName(m.name);
  setWindowTitle(QString::fromUtf8(m.caption));
  auto* lay = new QVBoxLayout(this);
  // Window 1 has no section drawing, so no label is made for it.
  if (m.window != 1) {
    Image1 = new QLabel(ShapeText(m.window), this);
    Image1->setObjectName("Image1");
    lay->addWidget(Image1);
  }
  spd1 = new forms::Grid(this);
  spd1->setObjectName("spd1");
  spd1->setMinimumSize(m.window == 1 ? 520 : 760, m.window == 1 ? 0 : 320);
  lay->addWidget(spd1);
  auto* row = new QHBoxLayout;
  // Only catalogues without a fixed number of rows get the add and delete buttons and their
  // handlers.
  if (m.fixedRows == 0) {
    cmdAdd = new forms::CommandButton(QStringLiteral("データ追加"), this, "cmdAdd");
    cmdDel = new forms::CommandButton(QStringLiteral("データ削除"), this, "cmdDel");
    row->addWidget(cmdAdd);
    row->addWidget(cmdDel);
    connect(cmdAdd, &QPushButton::clicked, this, &frmKozai::cmdAdd_Click);
    connect(cmdDel, &QPushButton::clicked, this, &frmKozai::cmdDel_Click);
  }
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmKozai::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmKozai::cmdCancel_Click);
  // In window 1 typing also replaces the content of non-numeric cells; elsewhere -1 leaves those
  // cells as they are.
  connect(spd1, &forms::Grid::EditMode, this, [this](int col, int r, int, bool) {
    hantables::ReplaceRule(*spd1, col, r, member.window == 1 ? 1 : -1);
  });
  connect(spd1, &forms::Grid::KeyDown, this,
          [this](forms::KeyArgs& a) { CommonControl::SpreadDeleteKey(*spd1, static_cast<int16_t>(a.KeyCode)); });
}

bool frmKozai::Load() {
  const haneditors::OpenedSheet o =
      haneditors::OpenCatalogue(vandra::g.DataPath, member.file, haneditors::LoaderOf(member.file));
  if (!hantables::LoadGrid(*spd1, o, parentWidget())) return false;
  // Needs the loaded sheet, so it follows LoadGrid. The row count it returns is kept for
  // KozaiDeleteRefusal, which decides whether a row may go.
  minRows_ = haneditors::PrepareKozaiSheet(member, *spd1);
  CommonControl::SetSpreadStyle(*spd1);
  if (member.window == 1) {
    // Twelve rows are shown at once and the scroll bars are switched off.
    spd1->SetVisibleRows(12);
    spd1->SetScrollBars(sheet::ScrollBarsNone);
  }
  return true;
}

void frmKozai::ShowForm(int window, QWidget* owner) {
  const haneditors::KozaiMember* m = haneditors::KozaiMemberOf(window);
  // A window number without a member opens nothing, and so does a file that fails to load, after
  // LoadGrid has shown the message.
  if (!m) return;
  frmKozai w(*m, owner);
  if (!w.Load()) return;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
}

void frmKozai::cmdOk_Click() {
  // Stores the cell still being typed in before SaveKozai reads the grid.
  if (spd1->IsEditing()) spd1->CommitEdit();
  const hantables::SaveAnswer a = hantables::AskAndSave(
      this, [this] { return haneditors::SaveKozai(member, vandra::g.DataPath, *spd1, basKikaku::Tables()); });
  // Both answers close the form; Stay, from Cancel or a failed save, matches neither and keeps it
  // open.
  if (a == hantables::SaveAnswer::Saved) accept();
  if (a == hantables::SaveAnswer::Discarded) reject();
}

void frmKozai::cmdCancel_Click() { reject(); }

void frmKozai::cmdAdd_Click() {
  // At the row limit the button does nothing and no message appears.
  if (spd1->MaxRows() >= haneditors::kKozaiMaxRows) return;
  frmAddData::ShowForm(this);
}

void frmKozai::cmdDel_Click() {
  // The refusal is checked before the question, so the user is not asked to confirm a deletion
  // that cannot happen. An empty text means the active row may be deleted.
  const std::string refusal = haneditors::KozaiDeleteRefusal(*spd1, minRows_);
  if (!refusal.empty()) {
    mSubHanryoku::MsgBox(Q(refusal), forms::vbExclamation, QStringLiteral("エラー"), this);
    return;
  }
  if (mSubHanryoku::MsgBox(QStringLiteral("データを削除していいですか？"), forms::vbYesNo | forms::vbExclamation,
                           QStringLiteral("削除確認"), this) == forms::vbYes)
    haneditors::DeleteKozaiRow(*spd1, spd1->ActiveRow());
}

// ---- the add-a-row dialog -------------------------------------------------

frmAddData::frmAddData(frmKozai* caller) : forms::FormDialog(caller), caller_(caller) {
  setObjectName("frmAddData");
  setWindowTitle(QStringLiteral("データ追加"));
  auto* lay = new QVBoxLayout(this);
  // One frame of input boxes: caption, heading and unit for each line. An empty heading continues
  // the one above it, as B (mm) comes under the dimensions started by H (mm). The second frame has
  // 12 lines, so its 13th entry is null and must not be reached by count.
  struct Group {
    const char* caption;
    const char* items[13];
    const char* units[13];
  };
  const Group h = {"Ｈ型鋼",
                   {"呼称", "", "標準断面寸法", "", "", "", "", "断面積", "単位重量", "断面二次ﾓｰﾒﾝﾄ", "", "断面係数", ""},
                   {"高さ", "辺", "H (mm)", "B (mm)", "t1 (mm)", "t2 (mm)", "r (mm)", "A (cm²)", "W (kg/m)", "Ix (cm⁴)",
                    "Iy (cm⁴)", "Zx (cm³)", "Zy (cm³)"}};
  const Group c = {"溝型鋼",
                   {"標準断面寸法", "", "", "", "", "", "断面積", "単位重量", "断面二次ﾓｰﾒﾝﾄ", "", "断面係数", "", nullptr},
                   {"H (mm)", "B (mm)", "t1 (mm)", "t2 (mm)", "r1 (mm)", "r2 (mm)", "A (cm²)", "W (kg/m)", "Ix (cm⁴)",
                    "Iy (cm⁴)", "Zx (cm³)", "Zy (cm³)", nullptr}};
  // Makes count lines and stores the boxes in imNumber1 from index first on. The two frames share
  // that array without overlap: 0 to 12 for fraH and 13 to 24 for fraMizo, whose first box is
  // named imNumber1(13).
  auto build = [&](const Group& g, int first, int count, const char* name) {
    auto* f = new QGroupBox(QString::fromUtf8(g.caption), this);
    f->setObjectName(name);
    auto* gl = new QGridLayout(f);
    for (int i = 0; i < count; ++i) {
      gl->addWidget(new QLabel(QString::fromUtf8(g.items[i]), f), i, 0);
      gl->addWidget(new QLabel(QString::fromUtf8(g.units[i]), f), i, 1);
      auto* box = hanform::NumberBox(f, QString("imNumber1(%1)").arg(first + i), "#####0.00", 0, 99999999.99);
      imNumber1[static_cast<size_t>(first + i)] = box;
      gl->addWidget(box, i, 2);
    }
    lay->addWidget(f);
    return f;
  };
  fraH = build(h, 0, 13, "fraH");
  fraMizo = build(c, 13, 12, "fraMizo");
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmAddData::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // The caller decides which frame is shown.
  const QString who = caller->objectName();
  // Both frames are built, so all 25 boxes exist, but only the one belonging to the caller is
  // shown.
  fraH->setVisible(who == "frmKozai2");
  fraMizo->setVisible(who == "frmKozai3");
  // first_ and count_ limit cmdOk_Click to the visible boxes, so that empty hidden ones do not
  // block it.
  if (who == "frmKozai2") first_ = 0, count_ = 13;
  if (who == "frmKozai3") first_ = 13, count_ = 12;
}

// True only if OK was pressed and AppendKozaiRow reported that the row was added.
bool frmAddData::ShowForm(frmKozai* caller) {
  frmAddData d(caller);
  d.SetFixedDialogStyle();
  forms::ExecModal(&d);
  return d.added_;
}

void frmAddData::cmdOk_Click() {
  // A caller with neither of the two names leaves count_ at 0, and OK then does nothing.
  if (count_ == 0) return;
  std::vector<std::optional<double>> values;
  for (int i = first_; i < first_ + count_; ++i) values.push_back(imNumber1[static_cast<size_t>(i)]->Value());
  const int bad = haneditors::FirstUnfilledBox(values);
  if (bad >= 0) {
    mSubHanryoku::MsgBox(QStringLiteral("全ての項目を埋めて下さい"), forms::vbExclamation, QStringLiteral("入力エラー"),
                         this);
    // bad counts from the start of values, not of imNumber1: for frmKozai3 a 2 means box 13 + 2 =
    // 15, the t1 (mm) line.
    imNumber1[static_cast<size_t>(first_ + bad)]->setFocus();
    return;
  }
  std::vector<double> row;
  // The values are unwrapped only here, after FirstUnfilledBox has found no empty one.
  for (const auto& v : values) row.push_back(*v);
  // The row goes straight into the caller's grid, in the order of the boxes. The caller is still
  // alive, since it waits in its own modal call.
  added_ = haneditors::AppendKozaiRow(*caller_->spd1, row);
  accept();
}
