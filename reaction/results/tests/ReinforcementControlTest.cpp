// The reinforcement control of the condition windows against the section
// objects the reinforcement design and the limit-state check read.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/facade/VandraState.h"
#include "reaction/tables/basKikaku.h"

namespace {

// Types into a cell and leaves it, as a user does.
void TypeCell(forms::Grid* g, int col, int row, const QString& text) {
  g->SetActiveCell(col, row);
  forms::testing::TypeIntoGrid(g, text);
  g->CommitEdit();
  g->MoveActiveCell(col == 1 ? 2 : 1, row);
}

// Picks entry `index0` of a drop-down cell's list (as the list does).
void Pick(forms::Grid* g, int col, int row, int16_t index0) {
  g->SetCol(col);
  g->SetRow(row);
  g->SetTypeComboBoxCurSel(index0);
}

// The bar lists come from the delivered bar table.
struct ReinforcementControl : ::testing::Test {
  testsupport::TestProgramFolder prog;
  void SetUp() override {
    forms::InstallJapaneseFonts();
    vandra::DataInit();
    basKikaku::DataInit();
    ASSERT_TRUE(basKikaku::LoadAll(prog.Path().string() + "/HanData\\", basKikaku::Tables()).empty());
  }

  // A control over fresh objects, for a frame record of the given method.
  std::unique_ptr<UserCtrlTekkin> Make(int16_t typeHan, int16_t wakuCalcType, int16_t haikin) {
    auto c = std::make_unique<UserCtrlTekkin>();
    typHanInf h{};
    h.Type_Han = typeHan;
    h.WakuCalcType = wakuCalcType;
    h.Type_Haikin = haikin;
    CHanInf inf;
    inf.SetTypeValue(h);
    c->StirrupRange->IsSelect = vb::vbFalse;
    c->SetHanInf(inf);
    c->SetDataUserCtrlTekkin();
    return c;
  }
};

TEST_F(ReinforcementControl, CellsWriteTheFieldsTheDesignReads) {
  auto c = Make(0, 1, 0);
  c->SprdTekkin->SetCol(1), c->SprdTekkin->SetRow(1);
  ASSERT_GE(c->SprdTekkin->TypeComboBoxCount(), 5);
  // The bar range: list position + 1, an emptied cell not entered.
  Pick(c->SprdTekkin, 1, 1, 2);
  EXPECT_EQ(c->TekkinRange->IndexMin, 3);
  Pick(c->SprdTekkin, 2, 1, 4);
  EXPECT_EQ(c->TekkinRange->IndexMax, 5);
  c->SprdTekkin->SetText(1, 1, "");
  EXPECT_EQ(c->TekkinRange->IndexMin, vb::kNotEnteredInt);

  // The greatest count: 1 and 0 mean no limit and empty the cell.
  struct Count {
    const char* typed;
    int16_t stored;
    const char* shown;
  };
  for (const Count& k : {Count{"6", 6, "6"}, Count{"1", vb::kNotEnteredInt, ""}, Count{"0", vb::kNotEnteredInt, ""},
                         Count{"12", 12, "12"}}) {
    SCOPED_TRACE(k.typed);
    TypeCell(c->SprdTekkin, 3, 1, QString::fromUtf8(k.typed));
    EXPECT_EQ(c->TekkinRange->MaxNum, k.stored);
    EXPECT_EQ(c->SprdTekkin->GetText(3, 1), k.shown);
  }
  // Delete in the count cell takes the limit away.
  c->SprdTekkin->SetActiveCell(3, 1);
  forms::KeyArgs del{forms::vbKeyDelete, 0};
  emit c->SprdTekkin->KeyDown(del);
  EXPECT_EQ(c->TekkinRange->MaxNum, vb::kNotEnteredInt);
  EXPECT_EQ(c->SprdTekkin->GetText(3, 1), "");

  // The stirrups (placed): size, legs, spacings in mm and their rounding unit.
  c->ChkStirrup->click();
  ASSERT_EQ(c->StirrupRange->IsSelect, vb::vbTrue);
  Pick(c->SprdStirrup, 1, 1, 0);
  EXPECT_EQ(c->StirrupRange->IndexTekkin, 1);
  TypeCell(c->SprdStirrup, 2, 1, "2");
  TypeCell(c->SprdStirrup, 3, 1, "100");
  TypeCell(c->SprdStirrup, 4, 1, "300");
  TypeCell(c->SprdStirrup, 5, 1, "25");
  EXPECT_EQ(c->StirrupRange->num, 2);
  EXPECT_EQ(c->StirrupRange->MinLen, 100);
  EXPECT_EQ(c->StirrupRange->MaxLen, 300);
  EXPECT_FLOAT_EQ(c->DanmenCommon->StirrupMarume, 25.0f);
  // A rounding unit of 0 is emptied and not entered; so is a count of 0.
  TypeCell(c->SprdStirrup, 5, 1, "0");
  EXPECT_EQ(c->DanmenCommon->StirrupMarume, vb::kNotEnteredSng);
  EXPECT_EQ(c->SprdStirrup->GetText(5, 1), "");
  TypeCell(c->SprdStirrup, 2, 1, "0");
  EXPECT_EQ(c->StirrupRange->num, vb::kNotEnteredInt);

  // Cover and clear spacing in mm; 0 is not entered.
  c->imNKaburi->UserEnter("40");
  EXPECT_FLOAT_EQ(c->DanmenCommon->MinKaburi, 40.0f);
  c->imNKaburi->UserEnter("0");
  EXPECT_EQ(c->DanmenCommon->MinKaburi, vb::kNotEnteredSng);
  c->imNAki->UserEnter("25");
  EXPECT_FLOAT_EQ(c->DanmenCommon->SuiheiAki, 25.0f);
}

TEST_F(ReinforcementControl, ObjectsAreShownAndTheStirrupSwitchGreysItsGrid) {
  UserCtrlTekkin c;
  c.TekkinRange->IndexMin = 2;
  c.TekkinRange->IndexMax = 4;
  c.TekkinRange->MaxNum = 6;
  c.StirrupRange->IndexTekkin = 1;
  c.StirrupRange->num = 2;
  c.StirrupRange->MinLen = 100;
  c.StirrupRange->MaxLen = 300;
  c.StirrupRange->IsSelect = vb::vbTrue;
  c.DanmenCommon->StirrupMarume = 10;
  c.DanmenCommon->MinKaburi = 40;
  c.DanmenCommon->SuiheiAki = 25;
  typHanInf h{};
  h.Type_Haikin = 0;
  h.WakuCalcType = 1;
  CHanInf inf;
  inf.SetTypeValue(h);
  c.SetHanInf(inf);
  c.SetDataUserCtrlTekkin();
  const auto bars = c.SprdTekkin;
  bars->SetCol(1), bars->SetRow(1);
  EXPECT_EQ(bars->TypeComboBoxCurSel(), 1);
  bars->SetCol(2);
  EXPECT_EQ(bars->TypeComboBoxCurSel(), 3);
  EXPECT_EQ(bars->GetText(3, 1), "6");
  EXPECT_EQ(c.SprdStirrup->GetText(3, 1), "100");
  EXPECT_EQ(c.SprdStirrup->GetText(4, 1), "300");
  EXPECT_EQ(c.imNKaburi->Text(), "40");
  EXPECT_EQ(c.imNAki->Text(), "25");
  EXPECT_TRUE(c.ChkStirrup->isChecked());
  EXPECT_EQ(c.PicArea->property("image").toInt(), 3);  // single with stirrups
  EXPECT_TRUE(testsupport::RenderPicture(&c, "UserCtrlTekkin.png"));

  // Cleared: the stirrup grid takes no input, the sketch loses its stirrups,
  // the stirrup values stay in the object.
  c.ChkStirrup->click();
  EXPECT_EQ(c.StirrupRange->IsSelect, vb::vbFalse);
  EXPECT_EQ(c.PicArea->property("image").toInt(), 1);
  EXPECT_FALSE(c.SprdStirrup->isEnabled());
  EXPECT_EQ(c.StirrupRange->MinLen, 100);
  c.ChkStirrup->click();
  EXPECT_EQ(c.StirrupRange->IsSelect, vb::vbTrue);
  EXPECT_TRUE(c.SprdStirrup->isEnabled());
}

TEST_F(ReinforcementControl, CaptionAndSketchFollowTheRecord) {
  struct Row {
    int16_t typeHan, wakuCalcType, haikin;
    const char* caption;
    int imageWithStirrups;
  };
  const char* place = "スターラップを配置する";
  const char* study = "スターラップを検討する(τc＞τcaとなる時に配置)";
  for (const Row& r : {Row{0, 0, 0, place, 3}, Row{1, 0, 1, place, 4}, Row{0, 1, 0, study, 3},
                       Row{2, 0, 1, study, 4}, Row{24, 1, 0, study, 3}}) {
    SCOPED_TRACE(r.typeHan * 10 + r.wakuCalcType);
    auto c = Make(r.typeHan, r.wakuCalcType, r.haikin);
    EXPECT_EQ(c->ChkStirrup->text().toStdString(), r.caption);
    c->ChkStirrup->click();
    EXPECT_EQ(c->PicArea->property("image").toInt(), r.imageWithStirrups);
  }
}

}  // namespace
