#include "anchor/input/TendonSubDialogs.h"

#include <algorithm>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "anchor/input/tables/TableWidgets.h"
#include "common/spread/CommonControl.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"
#include "platform/vb/vb.h"

namespace {

using tendonspec::S;
using tendonspec::SubDataCore;
constexpr int kRows = tendonspec::kListRows;

forms::Grid* ListGrid(QWidget* parent, const char* name, int cols, int rows, const double* widths) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(QString::fromUtf8(name));
  CommonControl::SetSpreadStyle(*g);
  g->SetMaxCols(cols);
  g->SetMaxRows(rows);
  g->SetRowHeight(0, 36);
  for (int c = 1; c <= cols; ++c) g->SetColWidth(c, widths[c]);
  return g;
}

void RightAligned(forms::Grid& g) {
  g.SetTypeHAlign(sheet::TypeHAlignRight);
  g.SetTypeVAlign(sheet::TypeVAlignCenter);
}

}  // namespace

// ---------------------------------------------------------------- family

TendonSubDialog::TendonSubDialog(QWidget* owner, const char* name, const QString& caption, SubDataCore::Kind kind)
    : TableDialog(owner, name, caption, 420, 460), core(kind) {
  const double widths[] = {0, 14, 12, 12, 12};
  vaSpread1 = ListGrid(this, "vaSpread1", 4, kRows, widths);
  vaSpread1->move(12, 12);
  filling_ = true;
  Header(1, "呼び名");
  for (int r = 1; r <= kRows; ++r) {
    vaSpread1->SetCol(1);
    vaSpread1->SetRow(r);
    vaSpread1->SetCellType(sheet::CellTypeStaticText);
    if (SubDataCore::Named(r)) {
      vaSpread1->SetText(1, r, vb::RTrim(S().usrTendonList[static_cast<size_t>(r - 1)].strTdName));
    } else {
      vaSpread1->SetCol(-1);
      vaSpread1->SetLock(true);
      vaSpread1->SetProtect(true);
    }
  }
  filling_ = false;
  connect(vaSpread1, &forms::Grid::Change, this, [this](int c, int r) {
    if (!filling_) core.Change(c, r, vaSpread1->GetText(c, r));
  });
}

void TendonSubDialog::IntegerColumn(int c, int32_t min, int32_t max) {
  vaSpread1->SetCol(c);
  vaSpread1->SetRow(-1);
  vaSpread1->SetCellType(sheet::CellTypeInteger);
  vaSpread1->SetTypeIntegerMin(min);
  vaSpread1->SetTypeIntegerMax(max);
  RightAligned(*vaSpread1);
}

void TendonSubDialog::NumberColumn(int c, int decimals, double min, double max) {
  vaSpread1->SetCol(c);
  vaSpread1->SetRow(-1);
  vaSpread1->SetCellType(sheet::CellTypeFloat);
  vaSpread1->SetTypeFloatDecimalPlaces(static_cast<int16_t>(decimals));
  vaSpread1->SetTypeFloatMin(min);
  vaSpread1->SetTypeFloatMax(max);
  RightAligned(*vaSpread1);
}

void TendonSubDialog::Header(int c, const char* text) {
  vaSpread1->SetText(c, 0, text);
  vaSpread1->FitColToText(c);  // each heading whole at the program's font
}

void TendonSubDialog::Fill() {
  filling_ = true;
  for (int r = 1; r <= kRows; ++r)
    if (SubDataCore::Named(r))
      for (int c = 2; c <= 4; ++c) vaSpread1->SetText(c, r, core.CellText(c, r));
  vaSpread1->SetMaxRows(SubDataCore::NamedRows());
  filling_ = false;
  tablewidgets::FitDialogToGrid(this, *vaSpread1, OKButton, CancelButton, extra_);
}

bool TendonSubDialog::OnOK() {
  core.Ok();
  return true;
}

// ---------------------------------------------------------------- SSL-CE, QSA

cdlgS1_SSLCE::cdlgS1_SSLCE(int16_t kind, QWidget* owner)
    : TendonSubDialog(owner, "cdlgS1_SSLCE",
                      kind == 2 ? QStringLiteral("QSA型永久アンカー設定") : QStringLiteral("SSL-CE型永久アンカー設定"),
                      kind == 2 ? SubDataCore::kQsa : SubDataCore::kSslCe) {
  IntegerColumn(2, 1, 999);
  IntegerColumn(3, 1, 9999);
  Header(2, "固定金具付着長\nL2 (mm)");
  Header(4, "シース直径\nds (mm)");
  if (kind == 2) {
    vaSpread1->SetColHiddenAt(2, true);
    Header(3, "耐荷体付着長\nL2 (mm)");  // still the L3 field
    NumberColumn(4, 1, 0.1, 99.9);
  } else {
    Header(3, "耐荷体付着長\nL3 (mm)");
    NumberColumn(4, 0, 1, 999);
  }
  Fill();
}

void cdlgS1_SSLCE::ShowForm(int16_t kind, int16_t& result, QWidget* owner) {
  cdlgS1_SSLCE d(kind, owner);
  d.ShowModal();
  result = 0;
}

// ---------------------------------------------------------------- SSL-M/P

cdlgS1_SSLMP::cdlgS1_SSLMP(int16_t kind, QWidget* owner)
    : TendonSubDialog(owner, "cdlgS1_SSLMP", QStringLiteral("SSL-拡孔支圧型永久アンカー設定"),
                      kind == 1 ? SubDataCore::kSslP : SubDataCore::kSslM) {
  NumberColumn(2, 2, 0.01, 9999.99);
  IntegerColumn(3, 1, 9999);
  vaSpread1->SetColHiddenAt(4, true);
  Header(2, "支圧面積\n(cm2) ");
  LblComment = new QLabel(this);
  LblComment->setObjectName(QStringLiteral("LblComment"));
  if (kind == 1) {
    Header(3, "支圧体長\n(mm)");
    LblComment->setText(QStringLiteral("※芯抜き閉塞長の最大値は、P300 , P400：2.0 m とする。"));
  } else {
    Header(3, "拡径前支圧体長\n(mm) LM1=L+L2");
    LblComment->setText(QStringLiteral("※芯抜き閉塞長の最大値は、35M：1.5 m / 70M：2.0 m とする。"));
  }
  LblComment->adjustSize();
  extra_ = LblComment->height() + 8;
  Fill();
  LblComment->move(12, vaSpread1->y() + vaSpread1->height() + 6);
}

void cdlgS1_SSLMP::ShowForm(int16_t kind, int16_t& result, QWidget* owner) {
  cdlgS1_SSLMP d(kind, owner);
  d.ShowModal();
  result = d.Accepted() ? vb::vbTrue : vb::vbFalse;
}

// ---------------------------------------------------------------- RSI

cdlgS1_RSI::cdlgS1_RSI(bool manchette, QWidget* owner)
    : TendonSubDialog(owner, "cdlgS1_RSI", QStringLiteral("インジェクションパイプ詳細"), SubDataCore::kRsi) {
  NumberColumn(2, 1, 0, 999.9);
  NumberColumn(3, 0, 0, 999);
  vaSpread1->SetColHiddenAt(4, true);
  Header(2, "ｲﾝｼﾞｪｸｼｮﾝ\nﾊﾟｲﾌﾟ内径\rdt(mm)");
  Header(3, "ﾏﾝｼｮﾝ長\n(mm)");
  if (!manchette) vaSpread1->SetColHiddenAt(3, true);
  Fill();
}

void cdlgS1_RSI::ShowForm(bool manchette, QWidget* owner) {
  cdlgS1_RSI d(manchette, owner);
  d.ShowModal();
}

// ---------------------------------------------------------------- wedge

cdlgS1_Kusabi::cdlgS1_Kusabi(QWidget* owner)
    : TableDialog(owner, "cdlgS1_Kusabi", QStringLiteral("詳細情報-先端固定長"), 300, 460) {
  const double widths[] = {0, 14, 12};
  SprdList = ListGrid(this, "SprdList", 2, 4, widths);
  SprdList->move(12, 12);
  filling_ = true;
  SprdList->SetText(1, 0, "呼び名");
  SprdList->SetText(2, 0, "先端固定長\r(mm)");
  const int32_t named = SubDataCore::NamedRows();
  SprdList->SetMaxRows(std::max(4, named));
  SprdList->SetCol(1);
  SprdList->SetRow(-1);
  SprdList->SetLock(true);
  for (int r = 1; r <= SprdList->MaxRows(); ++r) {
    // The first four rows take whole millimetres up to 9999, the others one decimal.
    SprdList->SetCol(2);
    SprdList->SetRow(r);
    SprdList->SetCellType(sheet::CellTypeFloat);
    SprdList->SetTypeFloatDecimalPlaces(r <= 4 ? 0 : 1);
    SprdList->SetTypeFloatMin(0);
    SprdList->SetTypeFloatMax(r <= 4 ? 9999 : 999.9);
    RightAligned(*SprdList);
    if (!SubDataCore::Named(r)) continue;
    SprdList->SetText(1, r, vb::RTrim(S().usrTendonList[static_cast<size_t>(r - 1)].strTdName));
    SprdList->SetText(2, r, tendonspec::TipLengthText(r));
  }
  filling_ = false;
  tablewidgets::FitDialogToGrid(this, *SprdList, OKButton, CancelButton);
}

bool cdlgS1_Kusabi::OnOK() {
  std::vector<std::string> texts;
  for (int r = 1; r <= SprdList->MaxRows() && r <= kRows; ++r) texts.push_back(SprdList->GetText(2, r));
  tendonspec::TipLengthOk(texts);
  return true;
}
