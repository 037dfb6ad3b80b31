/*
 * Runs a modal window that looks up plate and nut sizes in the anchor catalogues and copies the
 * chosen row back to its caller. The core holds the selection, the lists and the rows; a choice in
 * a list goes to it by position, and Show then redraws the window from the core. The constructor
 * opens the catalogues and fills the widgets before it connects the signals. ShowForm is the way
 * in for callers: it runs the window and reads the selection and the four sizes only after OK.
 */
#include "reaction/results/DlgDBPlateNut.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Utf8.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/HanMsgBox.h"
#include "reaction/facade/VandraState.h"

using vandra::g;

namespace {


// The lowest byte is red: 0xF7FFE0 splits from the low end into E0, FF and F7, which are 224, 255
// and 247. Written in web order, red and blue would change places.
constexpr int32_t kNameBack = 0xF7FFE0;  // RGB(224, 255, 247)
constexpr int32_t kUnused = 0xE0E0E0;    // RGB(224, 224, 224)
constexpr int32_t kDlgDBPlateNutWhite = 0xFFFFFF;

}  // namespace

DlgDBPlateNut::DlgDBPlateNut(int16_t opentype, const typSelectAncIndex& autoData,
                             const typSelectAncIndex& selectData, QWidget* owner)
    : forms::FormDialog(owner), opentype_(opentype) {
  setObjectName("DlgDBPlateNut");
  setWindowTitle(QStringLiteral("プレートおよびナット規格参照"));
  core_ = std::make_unique<hanresults::DlgDBPlateNutCore>(autoData, selectData);
  auto* lay = new QVBoxLayout(this);
  auto* lists = new QGridLayout;
  // The label is handed out only when a pointer is passed; the nut list needs it so that its
  // caption can be disabled together with the list.
  auto combo = [&](const char* name, const QString& caption, int row, QLabel** label = nullptr) {
    auto* l = new QLabel(caption, this);
    if (label) *label = l;
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->setMinimumWidth(260);
    lists->addWidget(l, row, 0);
    lists->addWidget(c, row, 1);
    return c;
  };
  CmbKouzai = combo("CmbKouzai", QStringLiteral("鋼材種別"), 0);
  CmbKouhouName = combo("CmbKouhouName", QStringLiteral("工法名"), 1);
  CmbKikaku = combo("CmbKikaku", QStringLiteral("規格名"), 2);
  CmbPlateType = combo("CmbPlateType", QStringLiteral("プレート種別"), 3);
  CmbNutType = combo("CmbNutType", QStringLiteral("ナット種別"), 4, &LblNut);
  LblNut->setObjectName("LblNut");
  lay->addLayout(lists);

  SprdKikaku = new forms::Grid(this);
  SprdKikaku->setObjectName("SprdKikaku");
  SprdKikaku->SetMaxCols(5);
  SprdKikaku->SetMaxRows(0);
  SprdKikaku->SetLock(true);
  CommonControl::SetSpreadStyle(*SprdKikaku);
  const int32_t H = sheet::kSpreadHeader;
  const char* heads[5] = {"呼び名", "ﾌﾟﾚｰﾄ幅\nu(mm)", "ﾌﾟﾚｰﾄ厚さ\nt(mm)", "ﾌﾟﾚｰﾄ孔径\nc(mm)", "ﾍｯﾄﾞﾅｯﾄ径\nD2(mm)"};
  for (int c = 1; c <= 5; ++c) {
    SprdKikaku->SetText(c, H, heads[c - 1]);
    SprdKikaku->SetColWidth(c, c == 1 ? 14 : 9);
    SprdKikaku->SetCol(c);
    SprdKikaku->SetRow(-1);
    SprdKikaku->SetTypeHAlign(c == 1 ? sheet::TypeHAlignLeft : sheet::TypeHAlignRight);
  }
  SprdKikaku->SetRowHeight(H, 26);
  SprdKikaku->SetVisibleRows(10);
  SprdKikaku->setMinimumHeight(220);
  lay->addWidget(SprdKikaku);

  frmSetType = new QGroupBox(QStringLiteral("代入方法"), this);
  frmSetType->setObjectName("frmSetType");
  auto* sl = new QHBoxLayout(frmSetType);
  auto* group = new QButtonGroup(this);
  const QString opts[2] = {QStringLiteral("全て代入"), QStringLiteral("プレートのみ代入")};
  // The button ids 0 and 1 are what SetSetType receives, and the core's value goes back to the
  // caller as settype, so the order of opts must not change.
  for (int i = 0; i < 2; ++i) {
    OptSettype[static_cast<size_t>(i)] = new QRadioButton(opts[i], frmSetType);
    OptSettype[static_cast<size_t>(i)]->setObjectName(QString("OptSettype(%1)").arg(i));
    group->addButton(OptSettype[static_cast<size_t>(i)], i);
    sl->addWidget(OptSettype[static_cast<size_t>(i)]);
  }
  auto* br = new QHBoxLayout;
  br->addWidget(frmSetType);
  br->addStretch();
  CmdBack = new forms::CommandButton(QStringLiteral("結果代入値に戻す"), this, "CmdBack");
  OKButton = new forms::CommandButton(QStringLiteral("代入"), this, "OKButton");
  CancelButton = new forms::CommandButton(QStringLiteral("キャンセル"), this, "CancelButton");
  br->addWidget(CmdBack);
  br->addWidget(OKButton);
  br->addWidget(CancelButton);
  lay->addLayout(br);

  // Without its catalogues the dialog opens empty, with the look of its design.
  const bool open = core_->Open(g.MainEXEPath + "KorvelData/AncDB00/");
  // After a failed Open the first Show is skipped, so the five lists have no items and cannot send
  // a choice. The signals are still connected and the window can be cancelled.
  if (!open) mSubHanryoku::MsgBox(Q(core_->Error()), forms::vbOKOnly, QString(), this);
  if (open) {
    Show();
    // With 1 only the plate width is wanted, so both the nut list and the choice of what to take
    // are out of use. Only 2 offers that choice, because it takes plate and nut values together
    // and the nut may be left out.
    switch (opentype_) {
      case 1:
        CommonControl::SetEnabledColor(false, CmbNutType);
        LblNut->setEnabled(false);
        frmSetType->setVisible(false);
        break;
      case 2: frmSetType->setVisible(true); break;
      case 3: frmSetType->setVisible(false); break;
      default: break;
    }
  }

  // One handler serves all five lists: the member pointer says which step of the core gets the
  // item's position. Show follows even when one list changed, since a choice can empty or refill
  // the others.
  auto chosen = [this](QComboBox* c, void (hanresults::DlgDBPlateNutCore::*choose)(int)) {
    connect(c, &QComboBox::currentIndexChanged, this, [this, c, choose] {
      // Show itself clears, fills and selects in these lists, which emits the same signal. Without
      // the flag each refill would come back as a choice, and index -1 means that nothing is
      // selected.
      if (refreshing_ || c->currentIndex() < 0) return;
      (core_.get()->*choose)(c->currentIndex());
      Show();
    });
  };
  chosen(CmbKouzai, &hanresults::DlgDBPlateNutCore::ChooseKouzai);
  chosen(CmbKouhouName, &hanresults::DlgDBPlateNutCore::ChooseKouhou);
  chosen(CmbKikaku, &hanresults::DlgDBPlateNutCore::ChooseKikaku);
  chosen(CmbPlateType, &hanresults::DlgDBPlateNutCore::ChoosePlate);
  chosen(CmbNutType, &hanresults::DlgDBPlateNutCore::ChooseNut);
  // idClicked comes from a click and not from setChecked, so the button that Show checks does not
  // lead back here.
  connect(group, &QButtonGroup::idClicked, this, [this](int id) {
    core_->SetSetType(id);
    Show();
  });
  connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  SetFixedDialogStyle();
}

DlgDBPlateNut::~DlgDBPlateNut() = default;

// Redraws every list, the option buttons and the grid from the core. It changes nothing in the
// core, so it can be run after any step.
void DlgDBPlateNut::Show() {
  refreshing_ = true;
  auto fill = [](QComboBox* c, const hanresults::DlgDBPlateNutCore::List& l) {
    c->clear();
    for (const auto& it : l.items) c->addItem(Q(it.text), it.data);
    // Adding the first item to an empty combo box selects it, so the core's index has to be set
    // last; -1 leaves the box blank.
    c->setCurrentIndex(l.index);
  };
  fill(CmbKouzai, core_->Kouzai());
  fill(CmbKouhouName, core_->Kouhou());
  fill(CmbKikaku, core_->Kikaku());
  CommonControl::SetEnabledColor(core_->Kikaku().enabled, CmbKikaku);
  fill(CmbPlateType, core_->Plate());
  fill(CmbNutType, core_->Nut());
  OptSettype[static_cast<size_t>(core_->SetType() == 1 ? 1 : 0)]->setChecked(true);

  forms::Grid* s = SprdKikaku;
  const auto& rows = core_->Rows();
  s->SetReDraw(false);
  s->SetMaxRows(static_cast<int32_t>(rows.size()));
  for (int32_t r = 1; r <= static_cast<int32_t>(rows.size()); ++r) {
    const auto& row = rows[static_cast<size_t>(r - 1)];
    s->SetRowHeight(r, 13);
    s->SetText(1, r, row.name);
    for (int c = 2; c <= 5; ++c) {
      // Grid columns 2 to 5 are values 0 to 3, so column 5 shows values[3], the nut diameter. A
      // zero is shown as an empty cell, but it is still handed over as 0.
      const int32_t v = row.values[static_cast<size_t>(c - 2)];
      s->SetText(c, r, v != 0 ? vb::CStr(v) : std::string());
    }
  }
  // Column 1 is the name; the columns the caller does not take are grey.
  auto back = [&](int c, int32_t color) {
    s->SetCol(c);
    s->SetRow(-1);
    s->SetBackColor(color);
  };
  // All columns get their plain colour first and the grey ones after that, so a column greyed by
  // an earlier Show turns white again when it is back in use.
  back(1, kNameBack);
  for (int c = 2; c <= 5; ++c) back(c, kDlgDBPlateNutWhite);
  if (opentype_ == 1)
    for (int c : {3, 4, 5}) back(c, kUnused);
  if (opentype_ == 2) back(2, kUnused);
  if (core_->SetType() == 1) back(5, kUnused);
  // The core's row is 0 when no stored row fits the present list; then no cell is activated here,
  // and OK takes the row the grid reports.
  if (core_->ActiveRow() > 0) s->SetActiveCell(1, core_->ActiveRow());
  s->SetReDraw(true);
  refreshing_ = false;
}

// Back refuses when the automatic data hold no material, and the present selection then stays as
// it was.
void DlgDBPlateNut::CmdBack_Click() {
  if (!core_->Back()) {
    mSubHanryoku::MsgBox(QString::fromUtf8(hanresults::DlgDBPlateNutCore::kBackMessage), forms::vbInformation,
                         QString(), this);
    return;
  }
  Show();
}

void DlgDBPlateNut::OKButton_Click() {
  // An empty grid gives row 0, which Take refuses, so the window stays open and result stays
  // false.
  const int32_t row = SprdKikaku->MaxRows() > 0 ? SprdKikaku->ActiveRow() : 0;
  if (!core_->Take(row, values)) return;
  result = true;
  accept();
}

// On cancel none of the reference arguments is written. After OK all four sizes are set whatever
// opentype is, so the caller picks those it needs.
bool DlgDBPlateNut::ShowForm(int16_t opentype, const typSelectAncIndex& autoData, typSelectAncIndex& selectData,
                             double& u, double& t, double& c, double& d2, int16_t& settype, QWidget* owner) {
  DlgDBPlateNut f(opentype, autoData, selectData, owner);
  forms::CenterOnOwner(&f, owner);
  forms::ExecModal(&f);
  if (!f.result) return false;
  selectData = f.core_->Selection();
  u = f.values[0];
  t = f.values[1];
  c = f.values[2];
  d2 = f.values[3];
  settype = static_cast<int16_t>(f.core_->SetType());
  return true;
}
