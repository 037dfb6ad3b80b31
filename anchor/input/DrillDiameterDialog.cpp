#include "anchor/input/DrillDiameterDialog.h"

#include <algorithm>

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/editors/DrillCore.h"
#include "anchor/input/CatalogueNameDialogs.h"
#include "anchor/input/TendonDataDialog.h"
#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"
#include "platform/vb/vb.h"
#include "platform/forms/Utf8.h"

namespace {

using tendonspec::kDrillTypes;
using tendonspec::S;
constexpr int kCols = 8;
constexpr int kFirstType = 4;  // column of drilling type 1
// The cells' own upper bound: one digit more than the largest diameter 999,
// which the change check refuses with its message.
constexpr int kDiameterRoom = 9999;


bool Inside(const QWidget* w, const QWidget* grid) {
  for (; w; w = w->parentWidget())
    if (w == grid) return true;
  return false;
}

}  // namespace

cdlgS2::cdlgS2(QWidget* owner) : TableDialog(owner, "cdlgS2", QString(), 760, 520) {
  auto* l = new QLabel(QStringLiteral("鋼材名"), this);
  l->setObjectName(QStringLiteral("Label1"));
  l->move(12, 14);
  cboTendon = new QComboBox(this);
  cboTendon->setObjectName(QStringLiteral("cboTendon"));
  cboTendon->setGeometry(70, 10, 280, 24);
  Frame1 = new QGroupBox(QStringLiteral("鋼材種別"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(12, 40, 736, 48);
  for (int s = 0; s < 7; ++s) {
    optType[static_cast<size_t>(s)] = new QRadioButton(QStringLiteral("種別%1").arg(s + 1), Frame1);
    optType[static_cast<size_t>(s)]->setObjectName(QString::fromStdString(tablewidgets::Indexed("optType", s)));
    optType[static_cast<size_t>(s)]->setGeometry(10 + s * 104, 18, 100, 22);
  }
  cmdEntry = new forms::CommandButton(QStringLiteral("削孔種名設定"), this, QStringLiteral("cmdEntry"));
  cmdEntry->setGeometry(12, height() - 40, 130, 28);
  connect(cmdEntry, &QPushButton::clicked, this, [this] {
    cdlgS20 d(this);
    d.ShowModal();
  });

  vaSpread1 = new forms::Grid(this);
  vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
  CommonControl::SetSpreadStyle(*vaSpread1);
  vaSpread1->SetMaxCols(kCols);
  vaSpread1->SetMaxRows(tendonspec::kListRows + 1);
  vaSpread1->SetRowHeight(0, 40);
  const double widths[] = {0, 4, 14, 11, 11, 11, 11, 11, 11};
  for (int c = 1; c <= kCols; ++c) vaSpread1->SetColWidth(c, widths[c]);
  vaSpread1->setGeometry(12, 96, 736, 370);

  connect(cboTendon, &QComboBox::activated, this, [this](int p) { MemberSwitch(p); });
  for (int s = 0; s < 7; ++s)
    connect(optType[static_cast<size_t>(s)], &QRadioButton::toggled, this, [this, s](bool on) {
      if (on) SteelSwitch(s);
    });
  // One standard drilling type at a time.
  connect(vaSpread1, &forms::Grid::ButtonClicked, this, [this](int c, int r, int down) {
    if (r != 1 || c < kFirstType || c >= kFirstType + kDrillTypes || down == 0) return;
    intSakuCol_ = static_cast<int16_t>(c - 3);
    for (int k = kFirstType; k < kFirstType + kDrillTypes; ++k) {
      if (k == c || vaSpread1->GetText(k, 1) != "1") continue;
      vaSpread1->SetCol(k);
      vaSpread1->SetRow(1);
      vaSpread1->SetValue("0");
      break;
    }
  });
  connect(vaSpread1, &forms::Grid::EditMode, this, [this](int c, int r, int mode, bool) {
    if (mode == 1) intOldValue_ = basAnchor::CIntBlank(vaSpread1->GetText(c, r));
  });
  // A diameter above 999 is refused with the component's range message and
  // the cell gets its value back; the cells leave room for a fourth digit
  // so that such an entry reaches this check instead of losing its last
  // digit as it is typed.
  connect(vaSpread1, &forms::Grid::Change, this, [this](int c, int r) {
    if (filling_ || r < 2 || c < kFirstType || c >= kFirstType + kDrillTypes) return;
    const std::string t = vaSpread1->GetText(c, r);
    if (basAnchor::CIntBlank(t) == 0) return;
    if (basAnchor::CheckInputValue("削孔径", t, 1.0f, 999.0f, 1, "0") == 0) return;
    filling_ = true;
    vaSpread1->SetText(c, r, intOldValue_ != 0 ? vb::CStr(intOldValue_) : std::string());
    filling_ = false;
  });
  // A diameter the cells cannot take: 0 empties the cell, anything else is
  // refused with the component's range message.
  connect(vaSpread1, &forms::Grid::EntryRefused, this, [this](int c, int r, const QString& text, bool& handled) {
    if (r < 2 || c < kFirstType) return;
    const std::string t = text.toStdString();
    if (vb::IsNumeric(t) && basAnchor::CIntBlank(t) == 0) {
      vaSpread1->SetText(c, r, "");
      handled = true;
      return;
    }
    handled = basAnchor::CheckInputValue("削孔径", t, 1.0f, 999.0f, 1, "0") != 0;
    vaSpread1->SetText(c, r, intOldValue_ != 0 ? vb::CStr(intOldValue_) : std::string());
  });
  connect(vaSpread1, &forms::Grid::KeyDown, this,
          [this](forms::KeyArgs& k) { CommonControl::SpreadDeleteKey(*vaSpread1, static_cast<int16_t>(k.KeyCode)); });
  // Leaving the grid checks the standard drilling type.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (!isVisible() || intBusy_ != 0 || !Inside(old, vaSpread1) || Inside(now, vaSpread1) || !Inside(now, this))
      return;
    if (CheckSakuType() < 0) vaSpread1->setFocus();
  });

  // Loading.
  S().intCurSteel = 0;
  intBusy_ = 1;
  setWindowTitle(QStringLiteral("削孔径－") + Q(tendonspec::CategoryRow().MT_MENAME));
  intCategoryCode_ = tendonspec::CategoryCode();
  tag_ = QStringLiteral("NoWrite");
  const bool any = tendonwin::FillMemberList(cboTendon, false);
  for (QWidget* w : {static_cast<QWidget*>(Frame1), static_cast<QWidget*>(vaSpread1),
                     static_cast<QWidget*>(cmdEntry), static_cast<QWidget*>(OKButton)})
    w->setEnabled(any);
  MemberSwitch(0);
  if (tag_ != QStringLiteral("ERR")) tag_.clear();
  vaSpread1->SetText(1, 0, "対象");
  vaSpread1->SetText(2, 0, "呼び名");
  vaSpread1->SetText(3, 0, "見かけの周長\rU (mm)");
  vaSpread1->SetText(0, 1, " ");
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetLock(true);
  }
  intBusy_ = 0;
}

void cdlgS2::MemberSwitch(int p) {
  if (cboTendon->itemText(p) == QStringLiteral("(未登録)") || S().intMemberNum == 0) return;
  if (intBusy_ == 0) {
    // No standard drilling type: the member shown stays.
    if (CheckSakuType() < 0) {
      cboTendon->setCurrentIndex(intPrevIndex_);
      return;
    }
    if (!SaveOrFail()) return;
  }
  intPrevIndex_ = static_cast<int16_t>(p);
  intBusy_ = 1;
  tendonspec::SelectMember(static_cast<int16_t>(p));
  tendonwin::ShowSteelTypeButtons(optType, intCategoryCode_ == 9);
  S().intCurSteel = 0;
  if (!FillGrid()) {
    tag_ = QStringLiteral("ERR");
    return;
  }
  FormatRows();
  Headers();
  intBusy_ = 0;
}

void cdlgS2::SteelSwitch(int s) {
  if (intBusy_ == 0) {
    // No standard drilling type: the steel type shown stays.
    if (CheckSakuType() < 0) {
      intBusy_ = 1;
      optType[static_cast<size_t>(S().intCurSteel) % 7]->setChecked(true);
      intBusy_ = 0;
      return;
    }
    if (!SaveOrFail()) return;
  }
  S().intCurSteel = static_cast<int16_t>(s);
  tendonspec::SelectSteel(static_cast<int16_t>(s));
  if (intBusy_ == 0 && !FillGrid()) tag_ = QStringLiteral("ERR");
  FormatRows();
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetLock(true);
  }
}

bool cdlgS2::FillGrid() {
  filling_ = true;
  vaSpread1->SetReDraw(false);
  vaSpread1->ClearTextBlock(-1, -1, -1, -1);
  const int16_t n = tendonspec::ReadTendons();
  if (n > 0 && intCategoryCode_ != 9) vaSpread1->SetMaxRows(n + 1);
  for (int r = 2; r <= vaSpread1->MaxRows(); ++r) vaSpread1->SetText(0, r, vb::CStr(r - 1));
  // Row 1: the standard drilling type of the steel type.
  for (int c = kFirstType; c < kFirstType + kDrillTypes; ++c) {
    vaSpread1->SetCol(c);
    vaSpread1->SetRow(1);
    vaSpread1->SetCellType(sheet::CellTypeCheckBox);
    vaSpread1->SetTypeCheckCenter(true);
    vaSpread1->SetValue(c - 3 == tendonspec::StoredDrillType() ? "1" : "0");
  }
  const int32_t header = vaSpread1->GetLook().shadowColor;
  for (int i = 0; i < std::max<int>(n, 0); ++i) {
    const basDB_TENDON::typTENDONREC& e = S().usrTendonList[static_cast<size_t>(i)];
    const int r = i + 2;
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetCellType(sheet::CellTypeCheckBox);
    vaSpread1->SetValue(e.strTdFlg == "1" ? "1" : "0");
    vaSpread1->SetText(2, r, vb::RTrim(e.strTdName));
    vaSpread1->SetCol(3);
    vaSpread1->SetCellType(sheet::CellTypeStaticText);
    if (e.sngTdSyutyou != 0) vaSpread1->SetText(3, r, vb::Format(e.sngTdSyutyou, "#0.0"));
    for (int t = 0; t < kDrillTypes; ++t)
      if (e.intTdSaku[static_cast<size_t>(t)] != 0)
        vaSpread1->SetText(kFirstType + t, r, vb::CStr(e.intTdSaku[static_cast<size_t>(t)]));
  }
  for (int c = 1; c <= 3; ++c) {
    vaSpread1->SetCol(c);
    vaSpread1->SetRow(-1);
    vaSpread1->SetBackColor(header);
  }
  const int last = std::max<int>(n, 0) + 1;
  for (int r = 2; r <= vaSpread1->MaxRows(); ++r) {
    vaSpread1->SetCol(-1);
    vaSpread1->SetRow(r);
    vaSpread1->SetLock(r > last);
    if (r > last) vaSpread1->SetText(0, r, " ");
  }
  vaSpread1->SetActiveCell(1, 1);
  vaSpread1->SetTopRow(1);
  vaSpread1->SetReDraw(true);
  filling_ = false;
  intSakuCol_ = 0;
  return n >= 0;
}

void cdlgS2::FormatRows() {
  vaSpread1->SetReDraw(false);
  for (int r = 2; r <= vaSpread1->MaxRows(); ++r) {
    vaSpread1->SetRow(r);
    vaSpread1->SetCol(3);
    vaSpread1->SetCellType(sheet::CellTypeStaticText);
    vaSpread1->SetTypeHAlign(sheet::TypeHAlignRight);
    for (int c = kFirstType; c < kFirstType + kDrillTypes; ++c) {
      vaSpread1->SetCol(c);
      if (vaSpread1->CellType() != sheet::CellTypeInteger) {
        const std::string keep = vaSpread1->GetText(c, r);
        vaSpread1->SetCellType(sheet::CellTypeInteger);
        vaSpread1->SetTypeIntegerMin(1);
        vaSpread1->SetTypeIntegerMax(kDiameterRoom);
        vaSpread1->SetTypeHAlign(sheet::TypeHAlignRight);
        filling_ = true;
        vaSpread1->SetText(c, r, keep);
        filling_ = false;
      }
    }
  }
  vaSpread1->SetReDraw(true);
}

void cdlgS2::Headers() {
  for (int t = 1; t <= kDrillTypes; ++t) vaSpread1->SetText(3 + t, 0, tendonspec::DrillTypeHeader(t));
  for (int r = 1; r <= vaSpread1->MaxRows(); ++r) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetLock(true);
  }
}

int16_t cdlgS2::CheckSakuType() {
  std::array<bool, kDrillTypes> ticked{};
  for (int t = 0; t < kDrillTypes; ++t) ticked[static_cast<size_t>(t)] = vaSpread1->GetText(kFirstType + t, 1) == "1";
  const int16_t r = tendonspec::CheckDrillTypes(ticked);
  // Until the user ticks a box the last ticked one is the stored type.
  const int16_t back = intSakuCol_ != 0 ? intSakuCol_ : tendonspec::StoredDrillType();
  if (r < 0 && back >= 1 && back <= kDrillTypes) {
    vaSpread1->SetCol(3 + back);
    vaSpread1->SetRow(1);
    vaSpread1->SetValue("1");
  }
  return r;
}

bool cdlgS2::SaveAll() {
  const int16_t type = CheckSakuType();
  if (type < 0) return false;
  return SaveChecked(type);
}

bool cdlgS2::SaveChecked(int16_t type) {
  std::array<std::array<int16_t, kDrillTypes>, tendonspec::kListRows> d{};
  for (int k = 0; k < tendonspec::kListRows && k + 2 <= vaSpread1->MaxRows(); ++k)
    for (int t = 0; t < kDrillTypes; ++t)
      d[static_cast<size_t>(k)][static_cast<size_t>(t)] = basAnchor::CIntBlank(vaSpread1->GetText(kFirstType + t, k + 2));
  return tendonspec::SaveDrill(type, d);
}

bool cdlgS2::SaveOrFail() {
  if (SaveChecked(CheckSakuType())) return true;
  basAnchor::FatalErrorExit();
  reject();
  return false;
}

bool cdlgS2::OnOK() { return SaveAll(); }

namespace ancwindows {

void mnuSSaku(int16_t index, QWidget* owner) { tendonwin::ShowCategoryEditor<cdlgS2>(index, owner); }

}  // namespace ancwindows
