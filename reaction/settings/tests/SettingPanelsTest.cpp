// The panels of the settings window against the record fields the
// calculation and the cost read: backfill, loads, allowable stresses, ZIVOV.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "reaction/settings/tests/SettingWindowsFixture.h"

namespace {

QStringList Items(QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
  return l;
}

// Types text into a cell of the grid and leaves the cell, as a user does.
void TypeCell(forms::Grid* g, int col, int row, const QString& text) {
  g->SetActiveCell(col, row);
  ft::TypeIntoGrid(g, text);
  g->CommitEdit();
  g->MoveActiveCell(col == 7 ? 3 : col + 1, row);
}

bool Shown(QWidget* w) { return !w->isHidden(); }

struct Panels : Windows {};

// ---- backfill ----------------------------------------------------------------

// The registered thicknesses are listed as the index means them to the
// cost and the automatic calculation (5, 10, 20 … 70 cm): choosing "20"
// stores index 2 and both combos show it when the window opens again.
TEST_F(Panels, BackfillRegisteredThicknessIsTheIndexTheCostReads) {
  rec.IsSiji = vb::vbFalse;
  box.Uragome->IsUragome = vb::vbTrue;
  const QStringList want = {"5", "10", "20", "30", "40", "50", "60", "70"};
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    EXPECT_EQ(Items(f->CmbMortarHIndex[0]), want);
    EXPECT_EQ(Items(f->CmbMortarHIndex[1]), want);
    EXPECT_EQ(f->CmbMortarHIndex[0]->currentIndex(), -1);
    const int i = f->CmbMortarHIndex[0]->findText("20");
    ASSERT_GE(i, 0);
    f->CmbMortarHIndex[0]->setCurrentIndex(i);
    emit f->CmbMortarHIndex[0]->activated(i);
    EXPECT_EQ(f->WorkBackfill().RegMortarHIndex, 2);
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_EQ(box.Uragome->RegMortarHIndex, 2);
  rec.Type_Han = 24;
  Settings([&](frmSetting* f) {
    EXPECT_EQ(f->CmbMortarHIndex[0]->currentText(), "20");
    EXPECT_EQ(f->CmbMortarHIndex[1]->currentText(), "20");
    ft::CloseBox(f);
  });
}

// Each control of the panel writes its own field: the universal board's
// options the price mode and its box the average thickness (cm); the added
// thickness its type and the fixed value in mm.
TEST_F(Panels, BackfillControlsWriteTheirOwnFields) {
  rec.Type_Han = 24;
  Settings([&](frmSetting* f) {
    f->ChkZabuton->click();
    EXPECT_TRUE(Shown(f->FrameUniversal));
    EXPECT_FALSE(Shown(f->FrameUragomeN));
    EXPECT_FALSE(Shown(f->PicUragome[0]));
    EXPECT_FALSE(Shown(f->LblZabuton));
    EXPECT_FALSE(f->imNUniH->isEnabled());
    f->OptZabutonTankaUni[1]->click();
    const CDataUragome& u = f->WorkBackfill();
    EXPECT_EQ(u.TankaType, 1);
    EXPECT_EQ(u.MortarHType, 0);
    EXPECT_TRUE(f->imNUniH->isEnabled());
    EXPECT_FALSE(f->CmbMortarHIndex[1]->isEnabled());
    f->imNUniH->UserEnter("12");
    EXPECT_EQ(u.SetMortarH, 12);
    EXPECT_EQ(u.MortarH, -32768);
    // Added thickness: the box only with 固定値, in mm.
    f->ChkAddPlate->click();
    EXPECT_TRUE(f->OptAddType[1]->isEnabled());
    EXPECT_FALSE(f->imNMortarH->isEnabled());
    f->OptAddType[1]->click();
    EXPECT_EQ(u.MortarHType, 1);
    EXPECT_TRUE(f->imNMortarH->isEnabled());
    EXPECT_EQ(f->LblZabutonAddTani->text(), "(mm)");
    f->imNMortarH->UserEnter("35");
    EXPECT_EQ(u.MortarH, 35);
    EXPECT_EQ(u.SetMortarH, 12);
    f->OptAddType[0]->click();
    EXPECT_EQ(u.MortarHType, 0);
    EXPECT_FALSE(f->imNMortarH->isEnabled());
    f->ChkAddPlate->click();
    EXPECT_FALSE(f->OptAddType[0]->isEnabled());
    ft::CloseBox(f);
  });
}

// The price grid: five classes in columns 3 to 7, sizes (cm) in row 2,
// prices in row 4, outputs in row 5, the thickness in (1, 4).
TEST_F(Panels, BackfillPriceGridGivesTheListsTheCostCompares) {
  Settings([&](frmSetting* f) {
    forms::Grid* g = f->SprdSet;
    EXPECT_EQ(g->MaxCols(), 7);
    EXPECT_EQ(g->MaxRows(), 5);
    EXPECT_EQ(g->GetText(3, 1), "受圧板寸法 L");
    EXPECT_EQ(g->GetText(5, 3), "cm以下");
    EXPECT_EQ(g->GetText(2, 4), "単価(円/基)");
    EXPECT_EQ(g->GetText(2, 5), "施工量(基/日)");
    f->ChkZabuton->click();
    EXPECT_FALSE(g->isEnabled());
    EXPECT_TRUE(f->CmbMortarHIndex[0]->isEnabled());
    f->OptZabutonTanka[1]->click();
    EXPECT_TRUE(g->isEnabled());
    EXPECT_FALSE(f->CmbMortarHIndex[0]->isEnabled());
    TypeCell(g, 3, 2, "100");
    TypeCell(g, 4, 2, "200");
    TypeCell(g, 3, 4, "8000");
    TypeCell(g, 4, 5, "2.5");
    TypeCell(g, 1, 4, "10");
    const CDataUragome& u = f->WorkBackfill();
    EXPECT_EQ(u.TankaType, 1);
    EXPECT_EQ(u.SetMortarH, 10);
    ASSERT_EQ(u.SetSizeList->Count(), 5);
    ASSERT_EQ(u.SetPriceList->Count(), 5);
    ASSERT_EQ(u.SetDayList->Count(), 5);
    EXPECT_EQ(u.SetSizeList->Item(1).ToLong(), 100);
    EXPECT_EQ(u.SetSizeList->Item(2).ToLong(), 200);
    EXPECT_EQ(u.SetSizeList->Item(3).ToLong(), INT32_MIN);
    EXPECT_EQ(u.SetPriceList->Item(1).ToLong(), 8000);
    EXPECT_EQ(u.SetPriceList->Item(2).ToLong(), INT32_MIN);
    EXPECT_FLOAT_EQ(u.SetDayList->Item(2).ToSingle(), 2.5f);
    EXPECT_LT(u.SetDayList->Item(1).ToSingle(), -1e37f);
    // Delete on a block of prices empties them.
    g->SetActiveCell(3, 4);
    g->SetSelection(3, 4, 4, 4);
    forms::KeyArgs del{46, 0};
    emit g->KeyDown(del);
    EXPECT_EQ(u.SetPriceList->Item(1).ToLong(), INT32_MIN);
    ft::CloseBox(f);
  });
}

// A stored record fills the grid, the boxes and the combos; an emptied
// construction rate is not entered and stops the leaving.
TEST_F(Panels, BackfillRecordFillsThePanelAndEmptyRateIsRefused) {
  rec.IsSiji = vb::vbFalse;
  CDataUragome& u = *box.Uragome;
  u.IsUragome = vb::vbTrue;
  u.TankaType = 1;
  u.SetMortarH = 15;
  u.Ritu = 80;
  u.SetSizeList = std::make_shared<VbCollection>();
  u.SetPriceList = std::make_shared<VbCollection>();
  u.SetDayList = std::make_shared<VbCollection>();
  for (int k = 1; k <= 5; ++k) {
    u.SetSizeList->Add(VbVariant::Long(k <= 2 ? 100 * k : INT32_MIN));
    u.SetPriceList->Add(VbVariant::Long(k <= 2 ? 5000 * k : INT32_MIN));
    u.SetDayList->Add(VbVariant::Single(k <= 2 ? 10.0f * k : vb::kNotEnteredSng));
  }
  ft::ScriptMsgBox({forms::vbOK});
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    forms::Grid* g = f->SprdSet;
    EXPECT_EQ(g->GetText(4, 2), "200");
    EXPECT_EQ(g->GetText(5, 2), "");
    EXPECT_EQ(g->GetText(3, 4), "5,000");
    EXPECT_EQ(g->GetText(1, 4), "15");
    EXPECT_TRUE(f->OptZabutonTanka[1]->isChecked());
    EXPECT_EQ(f->imNRitu->Value().value_or(-1), 80);
    EXPECT_TRUE(g->isEnabled());
    forms::KeyArgs del{46, 0};
    emit f->imNRitu->KeyDown(del);
    EXPECT_EQ(f->WorkBackfill().Ritu, -32768);
    ft::Click(f, "cmdButton(0)");
    EXPECT_TRUE(f->isVisible());
    ft::Click(f, "cmdButton(1)");
  }));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, "概算工事費設定の裏込め工の施工率が未入力です。");
  EXPECT_EQ(u.Ritu, 80);
}

// A new record: box unticked, 登録単価を使用する, no thickness, 100 %, and
// everything but the switch disabled; the picture of the tab.
TEST_F(Panels, BackfillNewRecordOpensDisabled) {
  rec.Type_Han = 1;
  Settings([&](frmSetting* f) {
    EXPECT_FALSE(f->ChkZabuton->isChecked());
    EXPECT_TRUE(f->OptZabutonTanka[0]->isChecked());
    EXPECT_EQ(f->imNRitu->Value().value_or(-1), 100);
    EXPECT_FALSE(f->imNRitu->isEnabled());
    EXPECT_FALSE(f->CmbMortarHIndex[0]->isEnabled());
    EXPECT_FALSE(f->SprdSet->isEnabled());
    EXPECT_FALSE(f->ChkAddPlate->isEnabled());
    EXPECT_TRUE(f->ChkZabuton->isEnabled());
    EXPECT_TRUE(Shown(f->PicUragome[1]));
    EXPECT_EQ(f->PicLabelUragome[1]->text(), "裏込め工完成形（吹付後）");
    f->ChkZabuton->click();
    f->SSTab1->setCurrentIndex(12);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-backfill.png"));
    ft::CloseBox(f);
  });
}

}  // namespace
