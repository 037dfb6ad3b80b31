/*
 * Shows the size tables of the precast products and, in edit mode, saves them. frmNiji is one
 * window driven by a NijiMember record, which supplies the file, the captions, the sub-types and
 * the display switches: ShowForm finds the record, the constructor builds the controls, Load fills
 * the grid, and opt1_Click narrows it to the rows of one sub-type. frmNijiZIVOV2 opens no
 * catalogue file; it shows fixed sizes and the bearing-plate rows held in basKikaku::Tables(), and
 * writes those rows back through SaveShikiita.
 */
#include "reaction/tables/windows/frmNiji.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/editors/CatalogueEditing.h"
#include "reaction/tables/editors/NijiCore.h"
#include "reaction/tables/windows/EditorForms.h"

namespace he = haneditors;

// member is kept as a reference, so the record has to outlive the window. sub_ is settled here,
// before Load uses it to pick the first button.
frmNiji::frmNiji(const he::NijiMember& m, bool isChange, int16_t subType, QWidget* owner)
    : forms::FormDialog(owner), member(m), isChange_(isChange), sub_(he::NijiStartSubType(m, isChange, subType)) {
  setObjectName(m.name);
  setWindowTitle(QString::fromUtf8(m.caption));
  auto* lay = new QVBoxLayout(this);
  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName("Frame1");
  auto* f1 = new QVBoxLayout(frame1);
  // For a product without sub-types Frame2 stays null and opt1 empty, so code that uses either has
  // to test member.subs first, as Load does.
  if (!m.subs.empty()) {
    Frame2 = new QGroupBox(frame1);
    Frame2->setObjectName("Frame2");
    auto* f2 = new QHBoxLayout(Frame2);
    auto* group = new QButtonGroup(this);
    for (size_t i = 0; i < m.subs.size(); ++i) {
      auto* o = new QRadioButton(QString::fromUtf8(m.subs[i].caption), Frame2);
      o->setObjectName(QString("opt1(%1)").arg(i));
      // Hidden sub-types get a button too. That keeps the index in opt1, the id in the group and
      // the index in m.subs equal; leaving one out would shift all that follow.
      o->setVisible(!m.subs[i].hidden && !m.buttonsHidden);
      o->setEnabled(!m.buttonsHidden);
      group->addButton(o, static_cast<int>(i));
      f2->addWidget(o);
      opt1.push_back(o);
      // i is captured by value, as the loop has ended when a click comes. clicked is not emitted
      // by setChecked, so Load calls opt1_Click itself.
      connect(o, &QRadioButton::clicked, this, [this, i] { opt1_Click(static_cast<int>(i)); });
    }
    f2->addStretch();
    Frame2->setVisible(!m.buttonsHidden);
    f1->addWidget(Frame2);
  }
  spd1 = new forms::Grid(frame1);
  spd1->setObjectName("spd1");
  // A member with a fixed row count gets no minimum height here, because Load applies that count
  // with SetVisibleRows. The others get at least 380 pixels.
  spd1->setMinimumSize(780, m.visibleRows > 0 ? 0 : 380);
  f1->addWidget(spd1);
  Label1 = new QLabel(QStringLiteral("※ 斜め寸法はセミスクエアタイプのみ対応"), frame1);
  Label1->setObjectName("Label1");
  f1->addWidget(Label1);
  if (m.secondNote) {
    auto* l = new QLabel(QStringLiteral("(初期値登録は、縦寸法を√2で除算した値となっております)"), frame1);
    l->setObjectName("Label2");
    f1->addWidget(l);
  }
  lay->addWidget(frame1);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmNiji::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(spd1, &forms::Grid::EditMode, this, [this](int c, int r, int, bool) { hantables::ReplaceRule(*spd1, c, r); });
  connect(spd1, &forms::Grid::KeyDown, this,
          [this](forms::KeyArgs& a) { CommonControl::SpreadDeleteKey(*spd1, static_cast<int16_t>(a.KeyCode)); });
}

bool frmNiji::Load() {
  const he::OpenedSheet o = he::OpenCatalogue(vandra::g.DataPath, member.file, he::LoaderOf(member.file));
  // parentWidget() is passed because this window is not on screen yet. A false return makes
  // ShowForm drop the window.
  if (!hantables::LoadGrid(*spd1, o, parentWidget())) return false;
  CommonControl::SetSpreadStyle(*spd1);
  he::SetNijiHeaders(*spd1);
  // In view mode nothing can be changed: the cells are locked and the remaining button closes
  // through reject().
  if (!isChange_) {
    cmdOk->hide();
    cmdCancel->setText(QStringLiteral("閉じる"));
    hantables::LockAll(*spd1);
  }
  if (!member.subs.empty()) {
    // sub_ indexes opt1 directly, so NijiStartSubType has to return a valid position in
    // member.subs.
    opt1[static_cast<size_t>(sub_)]->setChecked(true);
    opt1_Click(sub_);
  } else {
    hantables::ShowRowRange(*spd1, 1, spd1->MaxRows());
  }
  if (member.visibleRows > 0) spd1->SetVisibleRows(member.visibleRows);
  if (member.noScrollBars) spd1->SetScrollBars(sheet::ScrollBarsNone);
  if (member.activeCellAtStart) {
    // Pending events are handled first, then the cell is set. This replaces the active row that
    // opt1_Click chose a moment ago.
    forms::DoEvents();
    spd1->SetActiveCell(1, 1);
  }
  return true;
}

void frmNiji::opt1_Click(int index) {
  sub_ = static_cast<int16_t>(index);
  const he::RowRange r = he::NijiRows(member, sub_, *spd1);
  hantables::ShowRowRange(*spd1, r.first, r.last);
  const int32_t active = he::NijiActiveRow(member, sub_);
  // A sub-type without rows gives a range whose first row lies after its last, such as 5 to 4.
  // There is no row to activate then, so the active cell stays where it was.
  if (r.first <= r.last) spd1->SetActiveCell(1, active);
}

void frmNiji::ShowForm(int16_t typeHan, bool IsChange, int16_t subType, QWidget* owner) {
  const he::NijiMember* m = he::NijiMemberOf(typeHan);
  // A typeHan without a record opens no window and shows no message.
  if (!m) return;
  frmNiji w(*m, IsChange, subType, owner);
  if (!w.Load()) return;
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
}

void frmNiji::cmdOk_Click() {
  if (!isChange_) return;
  // Commits the open cell, so that SaveNiji reads what the user has just typed.
  if (spd1->IsEditing()) spd1->CommitEdit();
  const hantables::SaveAnswer a = hantables::AskAndSave(
      this, [this] { return he::SaveNiji(member, vandra::g.DataPath, *spd1, basKikaku::Tables()); });
  // Both endings close the window; any other answer leaves it open with the entries kept.
  if (a == hantables::SaveAnswer::Saved) accept();
  if (a == hantables::SaveAnswer::Discarded) reject();
}

// ---- ZIVOV standard members -------------------------------------------------

frmNijiZIVOV2::frmNijiZIVOV2(int16_t isChange, QWidget* owner) : forms::FormDialog(owner) {
  setObjectName("frmNijiZIVOV2");
  setWindowTitle(QStringLiteral("ZIVOV　標準部材情報"));
  auto* lay = new QVBoxLayout(this);
  // The frame is disabled: both tables show their contents and take no input.
  auto* data = new QGroupBox(this);
  data->setObjectName("Frame1");
  auto* dl = new QVBoxLayout(data);
  auto* unit = new QHBoxLayout;
  unit->addWidget(new QLabel(QStringLiteral("(mm)"), data));
  unit->addStretch();
  unit->addWidget(new QLabel(QStringLiteral("100mm単位で製作されます"), data));
  dl->addLayout(unit);
  // These sizes are fixed text. Row 0 and column 0 are headings, so the data cells start at 1, 1.
  vaSpread2 = new forms::Grid(data);
  vaSpread2->setObjectName("vaSpread2");
  vaSpread2->SetMaxCols(2);
  vaSpread2->SetMaxRows(2);
  vaSpread2->SetText(1, 0, "辺長");
  vaSpread2->SetText(2, 0, "厚さ");
  vaSpread2->SetText(0, 1, "RC受圧板");
  vaSpread2->SetText(0, 2, "鋼製支圧板（ベースプレート）");
  vaSpread2->SetText(1, 1, "1000　～　3000");
  vaSpread2->SetText(2, 1, "300　～　600");
  vaSpread2->SetText(1, 2, "400　～ 800");
  vaSpread2->SetText(2, 2, "16 , 19 , 22");
  vaSpread2->SetColWidth(0, 28);
  vaSpread2->SetColWidth(-1, 16);
  vaSpread2->SetVisibleRows(2);
  dl->addWidget(vaSpread2);
  dl->addWidget(new QLabel(QStringLiteral("※ 上記の寸法は標準タイプとなります。これ以外の寸法に関しては協会の方へお問い合わせください。"), data));
  spdShikiita = new forms::Grid(data);
  spdShikiita->setObjectName("spdShikiita");
  spdShikiita->SetMaxCols(2);
  spdShikiita->SetMaxRows(2);
  spdShikiita->SetText(1, 0, "呼び名");
  spdShikiita->SetText(2, 0, "辺長 (mm) ");
  spdShikiita->SetText(0, 1, "下部敷板(削孔径φ100mm以下)");
  spdShikiita->SetText(0, 2, "下部敷板(削孔径φ101mm以上)");
  spdShikiita->SetColWidth(0, 28);
  spdShikiita->SetColWidth(-1, 16);
  spdShikiita->SetVisibleRows(2);
  dl->addWidget(spdShikiita);
  // Disabling the frame disables everything inside it. The OK and cancel buttons are added to the
  // dialog itself and stay usable.
  data->setEnabled(false);
  lay->addWidget(data);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmNijiZIVOV2::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  if (isChange == 0) {
    cmdOk->hide();
    cmdCancel->setText(QStringLiteral("閉じる"));
  }
  CommonControl::SetSpreadStyle(*vaSpread2);
  CommonControl::SetSpreadStyle(*spdShikiita);
  const auto& rows = basKikaku::Tables().KabuShikiitaTable;
  // Entry 0 of the table is not shown, so entry i goes to grid row i. Three entries fill the two
  // rows set above; six entries need five. The test also keeps size() - 1 from wrapping round when
  // the table is empty.
  if (rows.size() > 3) spdShikiita->SetMaxRows(static_cast<int32_t>(rows.size() - 1));
  for (size_t i = 1; i < rows.size(); ++i) {
    spdShikiita->SetText(1, static_cast<int32_t>(i), rows[i].Yobina);
    spdShikiita->SetFloat(2, static_cast<int32_t>(i), rows[i].Henchou);
  }
}

void frmNijiZIVOV2::ShowForm(int16_t isChange, QWidget* owner) {
  frmNijiZIVOV2 w(isChange, owner);
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
}

void frmNijiZIVOV2::cmdOk_Click() {
  std::vector<he::ShikiitaRow> rows;
  // The count comes from the table, not from the grid, so blank rows of the two-row minimum are
  // not collected. rows starts at 0: rows[0] holds grid row 1, which is table entry 1.
  const size_t n = basKikaku::Tables().KabuShikiitaTable.size();
  for (size_t i = 1; i < n; ++i)
    rows.push_back({spdShikiita->GetText(1, static_cast<int32_t>(i)), spdShikiita->GetText(2, static_cast<int32_t>(i))});
  // All rows are checked before anything is written; a message leaves the window open.
  if (const std::string e = he::CheckShikiita(rows); !e.empty()) {
    mSubHanryoku::MsgBox(Q(e), forms::vbInformation, {}, this);
    return;
  }
  // A failed save has shown the database's message; the window stays.
  if (!he::SaveShikiita(vandra::g.DataPath, rows, basKikaku::Tables())) return;
  accept();
}
