/*
 * Asks for the detail settings of four products. The PC, PUC and APL windows are one two-option
 * dialog, built and run by OptionPair, and their ShowForm functions translate its 0, 1 or -1 into
 * the caller's variable. The Koala window fills two factor grids and a soil option from its
 * record, checks them on OK and stores them back into that record. All four return -1 after OK and
 * 0 after a cancel.
 */
#include "reaction/tables/windows/frmSettingProducts.h"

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
#include "reaction/tables/editors/ProductSettingsCore.h"
#include "reaction/tables/windows/EditorForms.h"

namespace he = haneditors;

namespace {

// One pair of options under "積算項目"; the choice 0 or 1, or -1 after a cancel.
int OptionPair(const QString& name, const QString& caption, const char* arrayName, const char* left,
               const char* right, int choice, QWidget* owner) {
  // The dialog lives on the stack and owns its controls, so the options have to be read before
  // this function returns.
  forms::FormDialog d(owner);
  d.setObjectName(name);
  d.setWindowTitle(caption);
  auto* lay = new QVBoxLayout(&d);
  auto* f = new QGroupBox(QStringLiteral("積算項目"), &d);
  auto* fl = new QHBoxLayout(f);
  auto* group = new QButtonGroup(&d);
  std::array<QRadioButton*, 2> opt{};
  const char* texts[2] = {left, right};
  for (int i = 0; i < 2; ++i) {
    opt[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(texts[i]), f);
    // The name carries the index in brackets: OptJoint with i = 1 becomes "OptJoint(1)".
    opt[static_cast<size_t>(i)]->setObjectName(QString("%1(%2)").arg(arrayName).arg(i));
    group->addButton(opt[static_cast<size_t>(i)], i);
    fl->addWidget(opt[static_cast<size_t>(i)]);
  }
  // Any choice other than 0 selects the right-hand option, so one of the two is always checked
  // when the dialog opens.
  opt[choice == 0 ? 0 : 1]->setChecked(true);
  lay->addWidget(f);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(&d, row);
  lay->addLayout(row);
  QObject::connect(b.ok, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(b.cancel, &QPushButton::clicked, &d, &QDialog::reject);
  d.SetFixedDialogStyle();
  // Closing the window without OK counts as a cancel, and -1 cannot be confused with the choices 0
  // and 1.
  if (forms::ExecModal(&d) != QDialog::Accepted) return -1;
  return opt[0]->isChecked() ? 0 : 1;
}

}  // namespace

int16_t frmSettingPC::ShowForm(int16_t& jointType, QWidget* owner) {
  const int c = OptionPair("frmSettingPC", QStringLiteral("詳細設定(PCフレーム) "), "OptJoint", "ジョイント工(目地工)有り",
                           "ジョイント工(目地工)なし", jointType, owner);
  // On a cancel jointType keeps its old value. The chosen option goes out through the reference,
  // while the return value says only that OK was pressed.
  if (c < 0) return 0;
  jointType = static_cast<int16_t>(c);
  return -1;
}

int16_t frmSettingPUC::ShowForm(int16_t& /*pucType passes through*/, int16_t& jointType, QWidget* owner) {
  // Same question and same texts as for the PC frame; only the object name and the title differ.
  const int c = OptionPair("frmSettingPUC", QStringLiteral("詳細設定(PUC受圧板) "), "OptJoint", "ジョイント工(目地工)有り",
                           "ジョイント工(目地工)なし", jointType, owner);
  if (c < 0) return 0;
  jointType = static_cast<int16_t>(c);
  return -1;
}

int16_t frmSettingAPL::ShowForm(bool& sheetEsty, QWidget* owner) {
  // The flag runs opposite to the option number: true means laid, which is option 0. The
  // assignment below turns it back, so 0 gives true and 1 gives false.
  const int c = OptionPair("frmSettingAPL", QStringLiteral("詳細設定(アンカーパネル）"), "OptTousuiSheetType",
                           "透水シート敷設工あり", "透水シート敷設工なし", sheetEsty ? 0 : 1, owner);
  if (c < 0) return 0;
  sheetEsty = c == 0;
  return -1;
}

// ---- Koala ------------------------------------------------------------------

namespace {

forms::Grid* FactorGrid(QWidget* parent, const char* name, const char* const heads[3]) {
  auto* g = new forms::Grid(parent);
  g->setObjectName(name);
  g->SetMaxCols(3);
  g->SetMaxRows(2);
  g->SetText(0, 1, "選択");
  g->SetText(0, 2, "補正係数");
  for (int c = 1; c <= 3; ++c) {
    g->SetText(c, 0, heads[c - 1]);
    // SetCol and SetRow select the cell that the following type calls work on. The decimal places
    // and limits further down therefore reach row 2 only because it was selected last; moving them
    // above SetRow(2) would aim them at the check box.
    g->SetCol(c);
    g->SetRow(1);
    g->SetCellType(sheet::CellTypeCheckBox);
    g->SetRow(2);
    g->SetCellType(sheet::CellTypeFloat);
    // A second decimal can be typed; OK keeps the factor to one (1.25: 1.3).
    g->SetTypeFloatDecimalPlaces(2);
    g->SetTypeFloatMin(0);
    g->SetTypeFloatMax(99.9);
  }
  g->SetColWidth(-1, 14);
  g->SetColWidth(0, 10);
  g->SetVisibleRows(2);
  return g;
}

void FillGrid(forms::Grid& g, const he::KoalaFactorTable& t) {
  for (int c = 1; c <= 3; ++c) {
    // The factor tables are indexed by grid column, 1 to 3; entry 0 is not used here. Factors are
    // passed as text in both directions.
    g.SetText(c, 1, t.checked[static_cast<size_t>(c)] ? "1" : "0");
    g.SetText(c, 2, t.factor[static_cast<size_t>(c)]);
  }
}

he::KoalaFactorTable ReadGrid(const forms::Grid& g) {
  he::KoalaFactorTable t;
  for (int c = 1; c <= 3; ++c) {
    // The reverse of FillGrid. Any text but "1", an empty cell included, reads as not checked.
    t.checked[static_cast<size_t>(c)] = g.GetText(c, 1) == "1";
    t.factor[static_cast<size_t>(c)] = g.GetText(c, 2);
  }
  return t;
}

}  // namespace

frmSettingKoala::frmSettingKoala(const typHanInf& h, QWidget* owner) : forms::FormDialog(owner), rec(h) {
  setObjectName("frmSettingKoala");
  setWindowTitle(QStringLiteral("詳細設定(コアラ受圧板)"));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(new QLabel(
      QStringLiteral("クロス[組立型]は、受圧板設置の施工能力を横持ち運搬距離と斜面の勾配で補正します。"), this));
  auto* f1 = new QGroupBox(QStringLiteral("横持ち運搬距離の補正係数　（クロス[組立型]）"), this);
  auto* l1 = new QVBoxLayout(f1);
  const char* const unpan[3] = {"20m未満", "20m以上40m未満", "40m以上"};
  spdUnpan = FactorGrid(f1, "spdUnpan", unpan);
  l1->addWidget(spdUnpan);
  lay->addWidget(f1);
  auto* f2 = new QGroupBox(QStringLiteral("勾配による補正係数　（クロス[組立型]）"), this);
  auto* l2 = new QVBoxLayout(f2);
  const char* const koubai[3] = {"1 ： 1より緩い", "1 ： 1～0.8", "1 ： 0.8～"};
  spdKoubai = FactorGrid(f2, "spdKoubai", koubai);
  l2->addWidget(spdKoubai);
  lay->addWidget(f2);
  auto* f3 = new QGroupBox(QStringLiteral("受圧板設置面の土質"), this);
  auto* l3 = new QHBoxLayout(f3);
  const char* soil[2] = {"礫質土、砂および砂質土、粘性土", "軟岩Ⅰ・Ⅱ"};
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    OpnDoshitu[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(soil[i]), f3);
    OpnDoshitu[static_cast<size_t>(i)]->setObjectName(QString("OpnDoshitu(%1)").arg(i));
    group->addButton(OpnDoshitu[static_cast<size_t>(i)], i);
    l3->addWidget(OpnDoshitu[static_cast<size_t>(i)]);
  }
  lay->addWidget(f3);
  auto* row = new QHBoxLayout;
  const hantables::OkCancel b = hantables::AddOkCancel(this, row);
  cmdOk = b.ok;
  cmdCancel = b.cancel;
  lay->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmSettingKoala::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Both grids get the same treatment; g is captured by value in the handler because the loop
  // variable does not live on.
  for (forms::Grid* g : {spdUnpan, spdKoubai}) {
    CommonControl::SetSpreadStyle(*g);
    for (int c = 1; c <= 3; ++c) g->FitColToText(c);  // "20m以上40m未満"
    // One check at most in the 選択 row.
    connect(g, &forms::Grid::ButtonClicked, this, [g](int col, int row, int) {
      // Row 2 holds the factors and must not touch the checks.
      if (row != 1) return;
      g->SetReDraw(false);
      // The whole row is rewritten from the clicked column: a click in column 2 gives 0, 1, 0,
      // whatever the boxes held before. Drawing is off meanwhile, so the three writes appear as
      // one change.
      for (int c = 1; c <= 3; ++c) g->SetText(c, 1, c == col ? "1" : "0");
      g->SetReDraw(true);
    });
  }
  FillGrid(*spdUnpan, he::KoalaUnpanOf(rec));
  FillGrid(*spdKoubai, he::KoalaKoubaiOf(rec));
  // Every value but 1 falls back to the first soil group, so one option is always selected.
  OpnDoshitu[rec.intKoalaDoshitu == 1 ? 1 : 0]->setChecked(true);
  // The factors apply to the assembled cross model only.
  if (rec.Type_KAL[0] != 1) {
    // Disabled grids keep the values filled in above, and cmdOk_Click still reads, checks and
    // stores them.
    CommonControl::SetSpreadEnabled(false, *spdUnpan);
    CommonControl::SetSpreadEnabled(false, *spdKoubai);
  }
}

void frmSettingKoala::cmdOk_Click() {
  // Both grids are committed, since either may hold an open cell whose text ReadGrid would miss.
  for (forms::Grid* g : {spdUnpan, spdKoubai})
    if (g->IsEditing()) g->CommitEdit();
  const he::KoalaFactorTable u = ReadGrid(*spdUnpan), k = ReadGrid(*spdKoubai);
  // The two tables are checked together before rec is touched; after a message the window stays
  // open and rec is unchanged.
  if (const std::string e = he::CheckKoala(u, k); !e.empty()) {
    mSubHanryoku::MsgBox(Q(e), forms::vbInformation, {}, this);
    return;
  }
  // The soil option is stored as 0 or 1, the same coding the constructor reads from
  // intKoalaDoshitu.
  he::StoreKoala(u, k, OpnDoshitu[0]->isChecked() ? 0 : 1, rec);
  result = -1;
  accept();
}

int16_t frmSettingKoala::ShowForm(typHanInf& hanInf, QWidget* owner) {
  frmSettingKoala w(hanInf, owner);
  w.SetFixedDialogStyle();
  forms::ExecModal(&w);
  // The record is copied back after a cancel too, but nothing is stored in it without a successful
  // OK. Callers have to look at the return value to tell the two apart.
  hanInf = w.rec;
  return w.result;
}
