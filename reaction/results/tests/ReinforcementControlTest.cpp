// The reinforcement and anchor-plate controls of the condition windows
// against the objects and record fields the design reads, and the verdicts
// the anchor-plate control shows.
#include <gtest/gtest.h>

#include <algorithm>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "platform/forms/Buttons.h"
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

// Tab walks the control's stops top to bottom, left to right, as they stand:
// the stirrup grid, the last row, came right after the bar grid before.
TEST_F(ReinforcementControl, TabWalksTheStopsAsTheyAreLaidOut) {
  auto c = Make(0, 0, 0);
  c->resize(360, 260);
  c->show();
  const std::vector<QWidget*> stops{c->SprdTekkin, c->imNKaburi, c->imNAki, c->ChkStirrup, c->PmFlatBtnStirrup,
                                    c->SprdStirrup};
  std::vector<QWidget*> laidOut = stops;
  std::stable_sort(laidOut.begin(), laidOut.end(), [&](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapTo(c.get(), QPoint(0, 0)), pb = b->mapTo(c.get(), QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  std::vector<QWidget*> tabbed;
  QWidget* w = c.get();
  do {
    w = w->nextInFocusChain();
    if (std::find(stops.begin(), stops.end(), w) != stops.end() &&
        std::find(tabbed.begin(), tabbed.end(), w) == tabbed.end())
      tabbed.push_back(w);
  } while (w != c.get());
  auto names = [](const std::vector<QWidget*>& v) {
    std::vector<std::string> n;
    for (QWidget* x : v) n.push_back(x->objectName().toStdString());
    return n;
  };
  EXPECT_EQ(names(tabbed), names(laidOut));
  EXPECT_EQ(names(laidOut).back(), "SprdStirrup");
}

// ---- anchor plate ------------------------------------------------------------

struct AnchorPlateControl : ReinforcementControl {
  // A plate of width u 250 and box-out D1 120 under Td 200 kN, in SI units;
  // the SS400 plate takes 140 N/mm2 in bending and 80 in shear (long term).
  typHanInf Plate(int16_t set) {
    vandra::g.UnitFlag = 1;
    typHanInf h{};
    h.Type_Han = 0;
    h.SekkeiAnchor = 200;
    h.HoseiAnchor = 200;
    h.Shiatsu[1][2] = 250;
    h.Shiatsu[1][3] = 120;
    h.PNut = 60;
    h.PAna = 40;
    h.PAtsusa = 20;
    h.PPlate = set;
    h.PKyoyou = 0;
    h.PIsCalc = vb::vbTrue;
    h.PSayou = 100;
    h.PAncplateAna = 45;
    h.PPoason = 0.3f;
    return h;
  }
  void Show(UserCtrlAncPlate& c, const typHanInf& h) {
    CHanInf inf;
    inf.SetTypeValue(h);
    c.SetHanInf(inf);
    c.SetDataUserCtrlAncPlate();
  }
  static bool Shown(QWidget* w) { return !w->isHidden(); }
};

TEST_F(AnchorPlateControl, TheCheckBoxShowsTheFrameOfTheChosenSet) {
  UserCtrlAncPlate c;
  typHanInf h = Plate(1);
  h.PIsCalc = vb::vbFalse;
  Show(c, h);
  for (QGroupBox* f : c.fraAPlate) EXPECT_FALSE(Shown(f));
  EXPECT_FALSE(Shown(c.CmdU));
  EXPECT_FALSE(c.FrameType->isEnabled());
  c.ChkCalcPlate->click();
  EXPECT_EQ(c.GetHanInf().TypeValue().PIsCalc, vb::vbTrue);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown(c.fraAPlate[static_cast<size_t>(k)]), k == 1) << k;
  EXPECT_TRUE(Shown(c.CmdU));
  c.optPPlate[2]->click();
  EXPECT_EQ(c.GetHanInf().TypeValue().PPlate, 2);
  EXPECT_TRUE(Shown(c.fraAPlate[2]));
  EXPECT_FALSE(Shown(c.fraAPlate[1]));
  // The allowable stresses of the plate, long and short term.
  EXPECT_EQ(c.LblSigmasa[0]->text(), "140.0");
  EXPECT_EQ(c.LblSigmasa[1]->text(), "210.0");
}

// SEEE: Px = Td / 4 = 50000 N, M = Px / 2 (D1 - D2) = 25000 x 60 = 1500000
// N.mm, t' = sqrt(6 M / ((u - c) 140)) = sqrt(9000000 / 29400) = 17.496,
// rounded up to 17.5; D2 above D1 or c not below u give no thickness.
TEST_F(AnchorPlateControl, SeeeThicknessOrWhyThereIsNone) {
  struct Case {
    float D2, c;
    const char* thickness;
    const char* note;  // nullptr: hidden
  };
  for (const Case& k : {Case{60, 40, "17.5", nullptr},
                        Case{130, 40, "****", "(D1－D2) ≦ 0 より、曲げモーメントは発生しない。"},
                        Case{60, 260, "****", "計算不可"}}) {
    SCOPED_TRACE(k.thickness);
    UserCtrlAncPlate c;
    typHanInf h = Plate(1);
    h.PNut = k.D2;
    h.PAna = k.c;
    Show(c, h);
    EXPECT_EQ(c.LblAPHAtsusa1->text().toStdString(), k.thickness);
    EXPECT_EQ(Shown(c.LbltdashComment), k.note != nullptr);
    if (k.note) { EXPECT_EQ(c.LbltdashComment->text().toStdString(), k.note); }
    EXPECT_EQ(c.LblTdShiki[1]->text(), QStringLiteral("Px ＝ Py ＝ Td / 4"));
  }
  // With the corrected force the formula names Td'.
  UserCtrlAncPlate c;
  typHanInf h = Plate(0);
  h.Hosei = 1;
  Show(c, h);
  EXPECT_EQ(c.LblTdShiki[0]->text(), QStringLiteral("Px ＝ Py ＝ Td' / 2"));
}

// SEEE in a gravitational project, the plate above under 20 tf (σsa 1400
// kgf/cm2): Px = 5000 kgf, M = 2500 kgf x 60 mm = 15000 kgf·cm, t' =
// sqrt(6 x 15000 / (21 x 1400)) = 1.7496 -> 1.75 cm, the 17.5 mm of SI. The
// record holds the moment at a tenth (1500); the window shows the kgf·cm.
TEST_F(AnchorPlateControl, SeeeMomentOfAGravitationalProjectInKilogramForceCentimetres) {
  typHanInf h = Plate(1);
  vandra::g.UnitFlag = 0;
  h.SekkeiAnchor = h.HoseiAnchor = 20;
  {
    UserCtrlAncPlate c;
    Show(c, h);
    const typHanInf back = c.GetHanInf().TypeValue();
    EXPECT_FLOAT_EQ(back.P_M, 1500);
    EXPECT_FLOAT_EQ(back.P_td, 1.75f);
    EXPECT_EQ(c.LblAPM1->text().toStdString(), "15000");
    EXPECT_EQ(c.LblAPHAtsusa1->text().toStdString(), "1.75");
    QStringList units;
    for (auto* l : c.fraAPlate[1]->findChildren<QLabel*>()) units << l->text();
    EXPECT_TRUE(units.contains(QStringLiteral("(kgf・cm)"))) << units.join(" ").toStdString();
    EXPECT_FALSE(units.contains(QStringLiteral("(N・mm)")));
  }
  // The Japan Anchor Association's t' keeps its two decimals of a cm: u 200,
  // D1 100, 20 tf: Px 10000 kgf, M = 10 cm x 10000 / 4 = 25000 kgf·cm, t' =
  // sqrt(6 x 25000 / (20 x 1400)) = 2.3146 -> 2.32 (2.3 would be too thin).
  h.PPlate = 0;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 100;
  {
    UserCtrlAncPlate c;
    Show(c, h);
    EXPECT_FLOAT_EQ(c.GetHanInf().TypeValue().P_td, 2.32f);
    EXPECT_EQ(c.imnAPHAtsusa0->Text().toStdString(), "2.32");
  }
  vandra::g.UnitFlag = 1;
}

// KTB: the nut's perimeter pi x 60 = 188.5 times t 20 gives 3770 mm2 for
// 200 kN: tau = 53.05, rounded up to 53.1 <= 80, OK; with D1 = D2 no bending
// stress arises.
TEST_F(AnchorPlateControl, KtbVerdictsAndThePlateWidthOfTheBearingCheck) {
  UserCtrlAncPlate c;
  typHanInf h = Plate(2);
  h.Shiatsu[1][3] = 60;  // D1 = D2
  Show(c, h);
  EXPECT_EQ(c.lblAPok[2]->text(), "OK");
  EXPECT_TRUE(c.lblAPok[2]->styleSheet().contains("#0000ff"));
  EXPECT_EQ(c.lblAPok[3]->text(), QStringLiteral(" －"));
  EXPECT_TRUE(Shown(c.LblComment));
  EXPECT_TRUE(c.imnAPSs[3]->IsNull());
  EXPECT_FLOAT_EQ(*c.imnAPSs[2]->Value(), 53.1f);
  // The plate width typed here is the width of the bearing-stress check too.
  c.imnAPHaba[2]->UserEnter("300");
  const typHanInf back = c.GetHanInf().TypeValue();
  EXPECT_FLOAT_EQ(back.PHaba, 300.0f);
  EXPECT_FLOAT_EQ(back.Shiatsu[1][2], 300.0f);
}

// KTB in a gravitational project (the delivered SS400 as 800 / 1400
// kgf/cm2): D2 100, D1 150, w 200, c 50, t 2.0 cm under 30 tf. U = 314.2, As =
// 6284 mm2 = 62.84 cm2: τ = 30000 / 62.84 = 477.40 -> 477.5 <= 800, OK; M =
// 30000 kgf / 4 x 25 mm = 18750 kgf·cm over Z = 400 x 150 / 6 = 10000 mm3
// (10 cm3): σ = 1875.0 > 1400, OUT. Each box shows its whole value.
TEST_F(AnchorPlateControl, KtbInGravitationalUnitsIsCheckedInKilogramForcePerSquareCentimetre) {
  typHanInf h = Plate(2);
  vandra::g.UnitFlag = 0;
  h.SekkeiAnchor = h.HoseiAnchor = 30;
  h.Shiatsu[1][2] = h.PHaba = 200;
  h.Shiatsu[1][3] = 150;
  h.PNut = 100;
  h.PAna = 50;
  h.PAtsusa = 2.0f;
  {
    UserCtrlAncPlate c;
    Show(c, h);
    EXPECT_EQ(c.imnAPSs[2]->Text().toStdString(), "477.50");
    EXPECT_EQ(c.imnAPSs[3]->Text().toStdString(), "1875.00");
    EXPECT_EQ(c.imnTsa->Text().toStdString(), "800.0");
    EXPECT_EQ(c.imnSsa->Text().toStdString(), "1400.0");
    EXPECT_EQ(c.lblAPok[2]->text(), "OK");
    EXPECT_EQ(c.lblAPok[3]->text(), "OUT");
    EXPECT_TRUE(c.lblAPok[3]->styleSheet().contains("#ff0000"));
    c.resize(c.sizeHint());
    EXPECT_TRUE(testsupport::RenderPicture(&c, "anchor-plate-ktb-tf.png"));
  }
  vandra::g.UnitFlag = 1;
}

// SSL: a box-out radius not above the hole radius (D1 40 against a 45 mm
// hole) leaves no moment and no thickness: "計算不能" in red.
TEST_F(AnchorPlateControl, SslWithoutARingOfPlateCannotBeWorkedOut) {
  UserCtrlAncPlate c;
  typHanInf h = Plate(3);
  h.Shiatsu[1][3] = 40;
  Show(c, h);
  EXPECT_EQ(c.LblSSLHantei->text(), QStringLiteral("計算不能"));
  EXPECT_TRUE(c.LblSSLHantei->styleSheet().contains("#ff0000"));
  EXPECT_EQ(c.LblAtusa->text(), "");
  EXPECT_EQ(c.LblMMax->text(), "0");
}

}  // namespace

