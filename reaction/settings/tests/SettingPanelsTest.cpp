// The panels of the settings window against the record fields the
// calculation and the cost read: backfill, loads, allowable stresses, ZIVOV.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "common/spread/CommonControl.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "reaction/design/HanDesign.h"
#include "reaction/design/tests/ZivovFixture.h"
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

// ---- structural model -------------------------------------------------------

// Both model pages hold their model and beam choices in a frame
// "構造モデル"; the model frame's caption names the body's model.
TEST_F(Panels, ModelPagesAreFramedAsTheStructuralModel) {
  struct Row {
    int16_t type;
    int page;
    const char* model;
  };
  const std::vector<Row> table = {{0, 1, "枠を梁のモデルとして検討"},
                                  {4, 1, "板の中に仮想梁を想定するモデルとして検討"},
                                  {2, 2, "板の中に仮想梁を想定するモデルとして検討"},
                                  {3, 2, "十字ブロックを梁のモデルとして検討"}};
  Settings([&](frmSetting* f) {
    for (const Row& r : table) {
      SCOPED_TRACE(r.type);
      f->optHanSyubetu_Click(r.type);
      ASSERT_TRUE(f->SSTab1->TabVisible(r.page));
      auto* frame = ft::ChildAs<QGroupBox>(f, QStringLiteral("fraSetting(%1)").arg(r.page));
      EXPECT_EQ(frame->title(), "構造モデル");
      QGroupBox* model = f->FrameKouzou[static_cast<size_t>(r.page - 1)];
      EXPECT_TRUE(frame->isAncestorOf(model));
      EXPECT_TRUE(frame->isAncestorOf(f->fraKouzou[static_cast<size_t>(r.page - 1)]));
      EXPECT_EQ(model->title().toStdString(), r.model);
    }
    f->optHanSyubetu_Click(0);
    f->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-model-frame.png"));
    f->optHanSyubetu_Click(3);
    f->SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-model-plate.png"));
    ft::CloseBox(f);
  });
}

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

// The rate, the added thickness and the universal board's thickness are
// held to their boxes at opening (rate 0 to 100, thicknesses 0 to 999) and
// stored as the boxes show them; values inside stay, not entered stays.
TEST_F(Panels, BackfillValuesComeBackAsTheirBoxesShowThem) {
  const struct {
    int16_t in[3], out[3];  // Ritu, MortarH, SetMortarH
  } cases[] = {
      {{150, 1200, 1500}, {100, 999, 999}},
      {{-5, 40, 0}, {0, 40, 0}},
      {{80, -32768, -32768}, {80, -32768, -32768}},
  };
  for (const auto& c : cases) {
    rec.Type_Han = 24;
    rec.IsSiji = vb::vbFalse;
    box.Uragome->IsUragome = vb::vbFalse;
    box.Uragome->Ritu = c.in[0];
    box.Uragome->MortarH = c.in[1];
    box.Uragome->SetMortarH = c.in[2];
    EXPECT_TRUE(Settings([&](frmSetting* f) { ft::Click(f, "cmdButton(0)"); }));
    EXPECT_EQ(box.Uragome->Ritu, c.out[0]) << c.in[0];
    EXPECT_EQ(box.Uragome->MortarH, c.out[1]) << c.in[1];
    EXPECT_EQ(box.Uragome->SetMortarH, c.out[2]) << c.in[2];
  }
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

// The plate sizes, the thickness and the prices are whole numbers: a point
// typed into them once went the way of a key the cell cannot take (30.5 cm
// stood as a class of 305 cm); the entry is now refused with a message and
// the lists keep what they had.
TEST_F(Panels, BackfillWholeNumberCellsRefuseAFraction) {
  Settings([&](frmSetting* f) {
    forms::Grid* g = f->SprdSet;
    f->ChkZabuton->click();
    f->OptZabutonTanka[1]->click();
    TypeCell(g, 3, 2, "30");
    const struct {
      int col, row;
      const char* typed;
    } cases[] = {{3, 2, "30.5"}, {4, 2, "40.5"}, {1, 4, "2.5"}, {3, 4, "1234.5"}};
    for (const auto& c : cases) {
      ft::ScriptMsgBox({forms::vbOK});
      TypeCell(g, c.col, c.row, QString::fromUtf8(c.typed));
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u) << c.typed;
      EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "小数は入力できません。\n整数を入力してください。");
      ft::ResetMsgBox();
    }
    const CDataUragome& u = f->WorkBackfill();
    EXPECT_EQ(u.SetSizeList->Item(1).ToLong(), 30);
    EXPECT_EQ(u.SetSizeList->Item(2).ToLong(), INT32_MIN);
    EXPECT_EQ(u.SetMortarH, -32768);
    EXPECT_EQ(u.SetPriceList->Item(1).ToLong(), INT32_MIN);
    // the daily output has its decimal
    TypeCell(g, 3, 5, "2.5");
    EXPECT_FLOAT_EQ(u.SetDayList->Item(1).ToSingle(), 2.5f);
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
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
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

namespace {

// ---- loads -------------------------------------------------------------------

// Each load option is captioned with the formula the calculation applies:
// choosing it by its caption gives the worked frame (Td 200 kN, two spans of
// 2.0 m, overhangs 0.5 m, b 400 mm) the load worked out by hand.
TEST_F(Panels, LoadOptionsDesignWithTheFormulaTheirCaptionsName) {
  struct Case {
    const char* length;  // caption of the vertical-beam length option
    const char* formula;
    double w1;
  };
  // lh = lw = (2·2.0 + 0.5 + 0.5) / 3 = 1.67 m over the whole length, 2.0 m by span.
  const Case cases[] = {
      {"縦梁の全長で均等配分", "縦梁・横梁で均等に算出(交点部を考慮しない)", 200 / (1.67 + 1.67)},
      {"縦梁の全長で均等配分", "縦梁・横梁で均等に算出(交点部を考慮する)", 200 / (1.67 + 1.67 - 0.4)},
      {"縦梁の全長で均等配分", "縦梁・横梁で各々算出(一方向で荷重負担)", 200 / 1.67},
      {"縦梁の全長で均等配分", "縦梁・横梁で各々算出(二方向で荷重負担)", 100 / 1.67},
      {"スパンで均等配分", "縦梁・横梁で各々算出(一方向で荷重負担)", 200 / 2.0},
  };
  WorkedFrame();
  rec.WakuCalcType = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_TRUE(Settings([&](frmSetting* f) {
      QRadioButton* len = nullptr;
      for (QRadioButton* o : f->optTypeLh)
        if (o->text() == QString::fromUtf8(c.length)) len = o;
      ASSERT_NE(len, nullptr);
      len->click();
      QRadioButton* opt = nullptr;
      for (QRadioButton* o : f->optSayouKajuu2)
        if (o->text() == QString::fromUtf8(c.formula)) opt = o;
      ASSERT_NE(opt, nullptr);
      opt->click();
      ft::Click(f, "cmdButton(0)");
    }));
    typHanInf h = rec;
    hancalc::CalcUniformLoad(h, 1);
    EXPECT_NEAR(h.w[1], c.w1, 0.006);
  }
}

// One beam direction only: formula 2 is chosen on both tabs and the others
// are greyed, so the calculated beam carries the whole anchor force.
TEST_F(Panels, OneBeamDirectionCarriesTheWholeAnchorForce) {
  WorkedFrame();
  rec.WakuCalcType = 1;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    f->optKajuuBuntan1[1]->click();  // 縦のみ
    EXPECT_TRUE(f->optKajuuBuntan2[1]->isChecked());
    EXPECT_TRUE(f->optSayouKajuu1[2]->isChecked());
    EXPECT_TRUE(f->optSayouKajuu2[2]->isChecked());
    for (int k : {0, 1, 3}) {
      EXPECT_FALSE(f->optSayouKajuu1[k]->isEnabled()) << k;
      EXPECT_FALSE(f->optSayouKajuu2[k]->isEnabled()) << k;
    }
    EXPECT_TRUE(f->fraTypeL1[0]->isEnabled());
    EXPECT_FALSE(f->fraTypeL1[1]->isEnabled());
    f->optKajuuBuntan2[0]->click();  // back to both: all enabled, Type_w stays 2
    EXPECT_TRUE(f->optSayouKajuu1[1]->isEnabled());
    EXPECT_EQ(f->WorkRecord().Type_w, 2);
    f->optKajuuBuntan2[1]->click();
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_EQ(rec.Buntan, 1);
  typHanInf h = rec;
  hancalc::CalcUniformLoad(h, 1);
  EXPECT_NEAR(h.w[1], 200 / 1.67, 0.006);
}

// The load-sharing picture follows the two length options: images 1 to 4
// for a frame, 5 to 8 for a continuous plate, each drawn apart; the plate
// load tab shows the cross block as image 1 and the flat block as image 2.
TEST_F(Panels, LoadSharingPictureFollowsTheLengthOptions) {
  rec.Type_Han = 0;
  rec.WakuCalcType = 1;
  rec.Type_lh = 0;
  rec.Type_lw = 0;
  Settings([&](frmSetting* f) {
    forms::PictureBox* pic = f->PicBuntan[0];
    auto image = [&] { return pic->property("image").toInt(); };
    EXPECT_EQ(image(), 4);
    const QImage whole = pic->Picture().toImage();
    const struct {
      int lh, lw, frame, plate;
    } table[] = {{1, 0, 3, 7}, {0, 1, 2, 6}, {1, 1, 1, 5}, {0, 0, 4, 8}};
    std::vector<QImage> seen;
    for (int16_t type : {0, 4}) {
      f->optHanSyubetu_Click(type);
      for (const auto& r : table) {
        SCOPED_TRACE(QString("type %1 lh %2 lw %3").arg(type).arg(r.lh).arg(r.lw).toStdString());
        f->optTypeLh[r.lh]->click();
        f->optTypeLw[r.lw]->click();
        EXPECT_EQ(image(), type == 0 ? r.frame : r.plate);
        const QImage now = pic->Picture().toImage();
        if (std::find(seen.begin(), seen.end(), now) == seen.end()) seen.push_back(now);
      }
    }
    EXPECT_EQ(seen.size(), 8u);  // eight different drawings
    f->optHanSyubetu_Click(0);
    EXPECT_EQ(pic->Picture().toImage(), whole);
    f->optHanSyubetu_Click(3);
    EXPECT_EQ(f->PicBuntan[1]->property("image").toInt(), 1);
    const QImage cross = f->PicBuntan[1]->Picture().toImage();
    f->optHanSyubetu_Click(2);
    EXPECT_EQ(f->PicBuntan[1]->property("image").toInt(), 2);
    EXPECT_NE(f->PicBuntan[1]->Picture().toImage(), cross);
    ft::CloseBox(f);
  });
}

// The help on the distributed load opens on the slope-protection
// association's guideline and shows each reference in turn.
TEST_F(Panels, LoadHelpShowsEachReferenceWithItsLine) {
  Settings([&](frmSetting* f) {
    ft::OnNextModal([&](QWidget* d) {
      auto* cmb = ft::ChildAs<QComboBox>(d, "CmbBunken");
      auto* line = ft::ChildAs<QLabel>(d, "LblBunken(0)");
      auto* pic = ft::ChildAs<forms::PictureBox>(d, "PicArea");
      ASSERT_TRUE(cmb && line && pic);
      EXPECT_EQ(d->windowTitle(), "等分布荷重について");
      EXPECT_EQ(Items(cmb), (QStringList{"NEXCO", "(一社)全国特定法面保護協会", "フリーフレーム協会"}));
      EXPECT_EQ(cmb->currentIndex(), 1);
      EXPECT_EQ(line->text(), "参考文献：のり枠工の設計・施工指針 (改訂版第3版)  平成25年10月  P42、付2");
      EXPECT_TRUE(testsupport::RenderPicture(d, "toubunpu-1.png"));
      cmb->setCurrentIndex(0);
      emit cmb->activated(0);
      EXPECT_EQ(line->text(), "参考文献：設計要領第一集　土工保全編・土工建設編 令和6年7月　P2-121");
      cmb->setCurrentIndex(2);
      emit cmb->activated(2);
      EXPECT_TRUE(line->text().endsWith("2020年7月　P68～70"));
      EXPECT_TRUE(testsupport::RenderPicture(d, "toubunpu-2.png"));
      ft::Click(d, "CancelButton");
    });
    f->PmFlatBtnToubunpu[0]->click();
    f->SSTab1->setCurrentIndex(3);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-loads.png"));
    ft::CloseBox(f);
  });
}

// ---- supplier contacts ---------------------------------------------------------

TEST_F(Panels, SupplierWindowRowsAndTheTwoSuppliersOfTheAnchorPanel) {
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), "連絡先");
    auto* g = ft::ChildAs<forms::Grid>(d, "SprdContact");
    ASSERT_NE(g, nullptr);
    const char* rows[7] = {"製品名", "連絡先", "住所", "TEL", "FAX", "URL", "E-mail"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(g->GetText(0, r), rows[r - 1]);
    EXPECT_EQ(g->MaxCols(), 2);
    EXPECT_NEAR(g->ColWidth(1) + g->ColWidth(2), 60 - 0.2, 1e-9);
    int32_t ac = 0, ar = 0, nc = 0, nr = 0;
    ASSERT_TRUE(g->GetCellSpan(1, 1, &ac, &ar, &nc, &nr));
    EXPECT_EQ(nc, 2);
    EXPECT_EQ(g->GetText(1, 1), "アンカーパネル");
    EXPECT_EQ(g->GetText(2, 1), "");
    ft::Click(d, "CloseButton");
  });
  frmSettingContact::ShowForm(20, nullptr);
  for (int16_t t : {9, 21, 22}) {
    ft::OnNextModal([&](QWidget* d) {
      auto* g = ft::ChildAs<forms::Grid>(d, "SprdContact");
      EXPECT_EQ(g->MaxCols(), 1);
      EXPECT_EQ(g->GetText(1, 1), t == 9 ? "" : t == 21 ? "AS鋼製受圧板" : "ASRC受圧板");
      ft::CloseBox(d);
    });
    frmSettingContact::ShowForm(t, nullptr);
  }
}

}  // namespace

namespace {

// ---- allowable stresses and ground bearing -----------------------------------

// The grid's columns are headed by what the calculation reads from them:
// typing under "σsa" sets the allowable tensile stress of the bars, under
// "τca" the allowable shear stress; each column has the decimals and range
// of its value in SI.
TEST_F(Panels, AllowableStressColumnsAreHeadedByWhatTheyHold) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.IsSiji = vb::vbFalse;
  const char* sym[6] = {"σck", "σca", "τca", "τpa", "τoa", "σsa"};
  const int dec[6] = {2, 1, 3, 3, 2, 1};
  const double lo[6] = {0.1, 1, 0.01, 0.01, 0.1, 1}, hi[6] = {99.9, 999, 99.99, 99.99, 99.9, 9999};
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    forms::Grid* g = f->spdKyoyou;
    EXPECT_EQ(g->GetText(1, sheet::kSpreadHeader), "コンクリート");
    EXPECT_EQ(g->GetText(6, sheet::kSpreadHeader), "鉄筋");
    for (int c = 1; c <= 6; ++c) {
      SCOPED_TRACE(c);
      EXPECT_EQ(g->GetText(c, 0), sym[c - 1]);
      g->SetCol(c);
      g->SetRow(1);
      EXPECT_EQ(g->TypeFloatDecimalPlaces(), dec[c - 1]);
      EXPECT_DOUBLE_EQ(g->TypeFloatMin(), lo[c - 1]);
      EXPECT_DOUBLE_EQ(g->TypeFloatMax(), hi[c - 1]);
    }
    auto under = [&](const char* s) {
      for (int c = 1; c <= 6; ++c)
        if (g->GetText(c, 0) == s) return c;
      return 0;
    };
    TypeCell(g, under("σck"), 1, "24");
    TypeCell(g, under("τca"), 1, "0.39");
    TypeCell(g, under("σsa"), 1, "180");
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][1], 24);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][3], 0.39f);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][6], 180);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][2], 0);
  EXPECT_FLOAT_EQ(rec.Shiatsu[1][1], 24);
}

// In a gravitational project the grid keeps its layout's decimals and
// takes kgf/cm2: a design strength of 180 (18 N/mm2) is kept as typed, as
// are the other values of the same concrete.
TEST_F(Panels, GravitationalAllowableStressesAreKeptAsTyped) {
  han.SIunit(false);
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.IsSiji = vb::vbFalse;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    forms::Grid* g = f->spdKyoyou;
    EXPECT_EQ(f->findChild<QLabel*>("lblKyoyouUnit")->text(), "(kgf/cm²)");
    g->SetCol(1);
    g->SetRow(1);
    EXPECT_EQ(g->TypeFloatDecimalPlaces(), 1);
    TypeCell(g, 1, 1, "180");
    TypeCell(g, 2, 1, "60");
    TypeCell(g, 3, 1, "3.3");
    TypeCell(g, 6, 1, "1800");
    // σca and σsa are whole kgf/cm2 here (one decimal in N/mm2): a fraction
    // is refused, not read as 605.
    ft::ScriptMsgBox({forms::vbOK});
    TypeCell(g, 2, 1, "60.5");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "小数は入力できません。\n整数を入力してください。");
    ft::ResetMsgBox();
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][1], 180);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][2], 60);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][3], 3.3f);
  EXPECT_FLOAT_EQ(rec.Kyoyou[1][6], 1800);
  EXPECT_FLOAT_EQ(rec.Shiatsu[1][1], 180);
}

// The shear options name the formula the check uses: 最大せん断応力度 is
// τc = Smax / (b·j·d) (Type_SendanOuryoku 1), the first Sc option
// τa·b·d·j / 2 (Type_Sendan 0); qa is a whole number that Delete empties.
TEST_F(Panels, ShearOptionsAndBearingBox) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.Type_SendanOuryoku = 0;
  rec.Type_Sendan = 1;
  rec.Siji = 150;
  Settings([&](frmSetting* f) {
    EXPECT_EQ(f->optSendanOuryoku[1]->text(), "最大せん断応力度");
    EXPECT_EQ(f->optSendanOuryoku[0]->text(), "平均せん断応力度");
    EXPECT_TRUE(f->optSendanOuryoku[0]->isChecked());
    EXPECT_TRUE(f->optSendan[1]->isChecked());
    f->optSendanOuryoku[1]->click();
    f->optSendan[0]->click();
    EXPECT_EQ(f->WorkRecord().Type_SendanOuryoku, 1);
    EXPECT_EQ(f->WorkRecord().Type_Sendan, 0);
    EXPECT_EQ(f->imnSiji->MaxValue(), 99999);
    EXPECT_EQ(f->imnSiji->Value().value_or(0), 150);
    forms::KeyArgs del{46, 0};
    emit f->imnSiji->KeyDown(del);
    EXPECT_EQ(f->WorkRecord().Siji, 0);
    f->ChkSiji->click();
    EXPECT_FALSE(f->cmdKyoyoJi->isEnabled());
    f->SSTab1->setCurrentIndex(7);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-allowable.png"));
    f->SSTab1->setCurrentIndex(10);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-bearing.png"));
    ft::CloseBox(f);
  });
}

// An emptied skew-angle box is no angle typed: the record keeps the angle
// it had, while a typed angle is taken.
TEST_F(Panels, EmptiedSkewAngleKeepsTheStoredAngle) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.Hosei = 1;
  rec.Hosei_H = 30;
  rec.Hosei_V = 20;
  rec.IsSiji = vb::vbFalse;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    EXPECT_EQ(f->imnHosei[0]->Value().value_or(0), 30);
    f->imnHosei[0]->UserEnter("");
    EXPECT_FALSE(f->imnHosei[0]->Value());
    f->imnHosei[1]->UserEnter("12.5");
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_FLOAT_EQ(rec.Hosei_H, 30);
  EXPECT_FLOAT_EQ(rec.Hosei_V, 12.5f);
}

// A stored value that its box cannot show is held to the box at opening, and
// the record takes what the box shows: skew angles at most 45.0 with one
// decimal, qa a whole number up to 99999, the check positions 0 to 9999,
// ZIVOV's ground 0 to 9999, its cover a whole number up to 200 and its
// percentage 1 to 100, which also gives Tt = Td x % / 100 (400 x 100 / 100
// = 400; 400 x 30 / 100 = 120). OK without a touch hands those back.
TEST_F(Panels, StoredValuesComeBackAsTheirBoxesShowThem) {
  // Hosei_H, Hosei_V, Siji, SmaxSyousa, MmaxSyousa, G_Jiban: stored, then
  // handed back; a value the box shows as it is stays as it was.
  const struct {
    float in[6], out[6];
    int16_t percentIn, percentOut;
    double coverIn, coverOut;
    float tt;
  } cases[] = {
      {{60, 30.26f, 150000, 12000, -5, 12000}, {45, 30.3f, 99999, 9999, 0, 9999}, 150, 100, 250, 200, 400},
      {{45, 12.5f, 150, 250, 0, 300}, {45, 12.5f, 150, 250, 0, 300}, 30, 30, 0, 0, 120},
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 0, 0, 12.4, 12, 7.5f},
  };
  for (const auto& c : cases) {
    rec.Type_Han = 2;
    rec.WakuCalcType = 1;
    rec.Kouzou = 0;
    rec.Hosei = 1;
    rec.IsSiji = c.in[2] != 0 ? vb::vbTrue : vb::vbFalse;
    rec.Type_SmaxSyousa = 0;
    rec.Type_MmaxSyousa = 0;
    rec.SekkeiAnchor = 400;
    rec.G_TL_X = c.percentIn;
    rec.G_TL = 7.5f;
    rec2.Zivov_c = c.coverIn;
    float* f[6] = {&rec.Hosei_H, &rec.Hosei_V, &rec.Siji, &rec.SmaxSyousa, &rec.MmaxSyousa, &rec.G_Jiban};
    for (int k = 0; k < 6; ++k) *f[k] = c.in[k];
    EXPECT_TRUE(Settings([&](frmSetting* w) { ft::Click(w, "cmdButton(0)"); }));
    for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(*f[k], c.out[k]) << k << " from " << c.in[k];
    EXPECT_EQ(rec.G_TL_X, c.percentOut);
    EXPECT_FLOAT_EQ(rec.G_TL, c.tt) << c.percentIn;
    EXPECT_DOUBLE_EQ(rec2.Zivov_c, c.coverOut);
  }
}

}  // namespace

namespace {

// ---- ZIVOV ---------------------------------------------------------------------

// The effective-depth options compute what their captions say (option 1:
// d = h − c, without the bar), the ground value is the ultimate bearing
// capacity the plate check compares with, and 0 there is no value.
TEST_F(Panels, ZivovOptionsAndTheUltimateBearingCapacity) {
  rec.Type_Han = 5;
  rec.IsSiji = vb::vbFalse;
  rec.SekkeiAnchor = 400;
  rec.G_Ouryokudo[1][1] = 150;
  rec.G_Ouryokudo[2][1] = 0;
  rec2.Zivov_dType = 0;
  rec2.Zivov_c = 50;
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    QRadioButton* without = nullptr;
    for (QRadioButton* o : f->OptGraspd)
      if (o->text() == "有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c) ") without = o;
    ASSERT_NE(without, nullptr);
    EXPECT_EQ(f->OptGraspd[0]->text(), "有効高(d) ＝ RC受圧板厚さ(h)－芯かぶり(c)－鉄筋径(D16) ");
    without->click();
    EXPECT_EQ(f->WorkRecord2().Zivov_dType, 1);
    EXPECT_EQ(f->PicZIVOV->property("image").toInt(), 2);
    // The steel: 150 kept, τsa from the SS400 table's short-term column
    // (the delivered table: long term 140 and 80, short term 210 and 120).
    EXPECT_EQ(f->spdZivov->GetText(sheet::kSpreadHeader, 1), "鋼材");
    EXPECT_EQ(f->spdZivov->GetText(0, 2), "τsa1");
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[1][1], 150);
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[2][1], 120);
    f->txtG1_5->UserEnter("45");  // Tt = 400 × 45 %
    EXPECT_FLOAT_EQ(f->WorkRecord().G_TL, 180);
    bool named = false;
    for (QLabel* l : f->imnG1_8->parentWidget()->findChildren<QLabel*>()) {
      named = named || l->text() == "地盤の限界支持力";
      EXPECT_FALSE(l->text().contains("許容支持力")) << l->text().toStdString();
    }
    EXPECT_TRUE(named);
    f->imnG1_8->UserEnter("0");
    EXPECT_TRUE(f->imnG1_8->Text().isEmpty());
    EXPECT_EQ(f->WorkRecord().G_Jiban, 0);
    ft::Click(f, "cmdButton(0)");  // refused: no ultimate bearing capacity
    f->imnG1_8->UserEnter("300");
    EXPECT_EQ(f->WorkRecord().G_Jiban, 300);
    forms::KeyArgs del{46, 0};
    emit f->imNGraspc->KeyDown(del);
    EXPECT_EQ(f->WorkRecord2().Zivov_c, vb::kNotEnteredDbl);
    ft::Click(f, "cmdButton(0)");  // refused: no cover
    f->imNGraspc->UserEnter("45");
    f->SSTab1->setCurrentIndex(11);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-zivov.png"));
    ft::Click(f, "cmdButton(0)");
  }));
  const auto& shown = ft::ShownMsgBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "ZIVOV詳細設定の地盤の限界支持力が未入力です。");
  EXPECT_EQ(shown[1].text, "ZIVOV詳細設定の芯かぶりが未入力です。");
  EXPECT_EQ(rec2.Zivov_dType, 1);
  EXPECT_EQ(rec2.Zivov_c, 45);
  EXPECT_EQ(rec.G_Jiban, 300);
  EXPECT_EQ(rec.G_TL_X, 45);
  // Both stresses unset: both from the short-term column, σsa 210, τsa 120.
  rec.G_Ouryokudo[1][1] = rec.G_Ouryokudo[2][1] = 0;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[1][1], 210);
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[2][1], 120);
    EXPECT_EQ(f->spdZivov->GetText(1, 1), "210.0");
    EXPECT_EQ(f->spdZivov->GetText(1, 2), "120.0");
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_FLOAT_EQ(rec.G_Ouryokudo[1][1], 210);
  EXPECT_FLOAT_EQ(rec.G_Ouryokudo[2][1], 120);
}

// The first tensioning load of the ZIVOV settings is the whole product
// Td x percentage / 100, nothing cut off, in either unit system: 123.4 x 33 %
// = 40.722 (and 12.34 tf x 33 % = 4.0722); without a design anchor force, or
// with the percentage emptied, Tt stays as it was.
TEST_F(Panels, ZivovTensioningLoadIsTheWholeShareOfTd) {
  for (const auto& [si, td, tt] : {std::tuple{true, 123.4f, 40.722f}, std::tuple{false, 12.34f, 4.0722f}}) {
    SCOPED_TRACE(si ? "SI" : "gravitational");
    han.SIunit(si);
    rec.Type_Han = 5;
    rec.IsSiji = vb::vbFalse;
    rec.G_Jiban = 300;
    rec2.Zivov_c = 50;
    rec.G_TL_X = 0;
    rec.G_TL = 7.5f;
    rec.SekkeiAnchor = td;
    EXPECT_TRUE(Settings([&](frmSetting* f) {
      EXPECT_TRUE(f->txtG1_5->Text().isEmpty());
      EXPECT_FLOAT_EQ(f->WorkRecord().G_TL, 7.5f);
      EXPECT_TRUE(f->txtG1_5->UserEnter("33"));
      EXPECT_EQ(f->WorkRecord().G_TL_X, 33);
      EXPECT_FLOAT_EQ(f->WorkRecord().G_TL, tt);
      EXPECT_TRUE(f->txtG1_5->UserEnter(""));
      EXPECT_EQ(f->WorkRecord().G_TL_X, 0);
      EXPECT_FLOAT_EQ(f->WorkRecord().G_TL, tt);
      EXPECT_TRUE(f->txtG1_5->UserEnter("50"));
      ft::Click(f, "cmdButton(0)");  // OK
    }));
    EXPECT_EQ(rec.G_TL_X, 50);
    EXPECT_FLOAT_EQ(rec.G_TL, td / 2);
    // No design anchor force: the stored Tt stays, also when the window
    // opens on a percentage.
    rec.SekkeiAnchor = 0;
    EXPECT_TRUE(Settings([&](frmSetting* f) {
      EXPECT_EQ(f->txtG1_5->Text(), "50");
      EXPECT_TRUE(f->txtG1_5->UserEnter("20"));
      EXPECT_FLOAT_EQ(f->WorkRecord().G_TL, td / 2);
      ft::Click(f, "cmdButton(0)");
    }));
    EXPECT_EQ(rec.G_TL_X, 20);
    EXPECT_FLOAT_EQ(rec.G_TL, td / 2);
  }
  han.SIunit(true);
}

// The unset steel stresses come in the units the ZIVOV check compares the
// base plate in: the SS400 table's short term 210 and 120 N/mm² are 2100
// and 1200 kgf/cm² in a gravitational project (the delivered tables' gravity
// halves, N/mm² x 10), and the grid holds them. Base plate 600 x 19 on the
// 250 sole plate, lp = 0.3 - 0.125 = 0.175 m, by hand:
//   SI, Tt 200 kN: wt = 200 / 0.6 = 333.33, M = 0.175² x 333.33 / 2 = 5.10,
//     S = 333.33 x 0.175 = 58.33; σs1 = 6 x 5.10 / (0.6 x 0.019² x 1000)
//     = 141.27 -> 141.3, τs1 = 58.33 / (0.6 x 0.019 x 1000) = 5.117 -> 5.12.
//   tf, Tt 20 tf: wt = 33.333, M = 0.510, S = 5.833; σs1 = 6 x 0.510 /
//     (10 x 0.6 x 0.019²) = 1412.74 -> 1412.8, τs1 = 5.833 / 0.114 = 51.17
//     -> 51.2: within 2100, where the N/mm² 210 failed the plate.
TEST_F(Panels, ZivovSteelStressesFollowTheUnitSystemTheCheckComparesIn) {
  const struct {
    bool si;
    float tt, sigma, tau;
    const char *sigmaText, *tauText;
    float sigmaS1, tauS1;
  } cases[] = {
      {true, 200, 210, 120, "210.0", "120.0", 141.3f, 5.12f},
      {false, 20, 2100, 1200, "2100.0", "1200.0", 1412.8f, 51.2f},
  };
  for (const auto& c : cases) {
    han.SIunit(c.si);
    rec.Type_Han = 5;
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = 400;
    rec.G_Jiban = 300;
    rec.G_Ouryokudo[1][1] = rec.G_Ouryokudo[2][1] = 0;
    rec2.Zivov_c = 50;
    EXPECT_FALSE(Settings([&](frmSetting* f) {
      EXPECT_EQ(f->spdZivov->GetText(1, 1), c.sigmaText) << c.si;
      EXPECT_EQ(f->spdZivov->GetText(1, 2), c.tauText) << c.si;
      // "参考値", long term: 140 and 80 N/mm², in the project's units.
      ft::OnNextModal([&](QWidget* d) {
        ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->MoveActiveCell(1, 1));
        ft::Click(d, "cmdOk");
      });
      ft::Click(f, "cmdG1_8");
      EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[1][1], c.si ? 140 : 1400) << c.si;
      EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[2][1], c.si ? 80 : 800) << c.si;
      ft::Click(f, "cmdButton(1)");  // キャンセル: the record keeps its zeros
    })) << c.si;
    EXPECT_FLOAT_EQ(rec.G_Ouryokudo[1][1], 0) << c.si;
    // Opened again and kept: the short-term defaults reach the record.
    EXPECT_TRUE(Settings([&](frmSetting* f) { ft::Click(f, "cmdButton(0)"); })) << c.si;
    EXPECT_FLOAT_EQ(rec.G_Ouryokudo[1][1], c.sigma) << c.si;
    EXPECT_FLOAT_EQ(rec.G_Ouryokudo[2][1], c.tau) << c.si;

    typHanInf h = hancalc::ZivovRecord();
    h.G_TL = c.tt;
    h.G_Ouryokudo[1][1] = rec.G_Ouryokudo[1][1];
    h.G_Ouryokudo[2][1] = rec.G_Ouryokudo[2][1];
    typHan2Inf h2{};
    h2.Zivov_c = 88;
    hancalc::ZivovState z;
    hancalc::CalcZivov(1500, 300, 600, 19, 250, 8, h, h2, z, c.si ? 1 : 0, hancalc::ZivovTables());
    EXPECT_NEAR(z.ZivovResult[1].SigmaS1, c.sigmaS1, 1e-3) << c.si;
    EXPECT_NEAR(z.ZivovResult[1].TauS1, c.tauS1, 1e-4) << c.si;
    EXPECT_FALSE(z.ZivovNG[6]) << c.si;
    EXPECT_FALSE(z.ZivovNG[7]) << c.si;
  }
}

}  // namespace

namespace {

// ---- subgrade calculator and check positions ---------------------------------------

// The worked example: Av 1.0 m², Eo 28000 kN/m², α 1 give Bv 1.0000,
// Kvo = 28000 / 0.3 / 10⁴ = 9.33 and K = 9.33 × (1.0 / 0.3)^(-0.75) = 3.78
// -> 3.8. An emptied Av counts as 0 for the results and keeps its number.
TEST_F(Panels, SubgradeCalculatorWorkedExampleAndEmptiedBox) {
  double av = 0, bv = 0, eo = 0, al = 0, kvo = 0, k = 0;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    auto* n6 = qobject_cast<frmN6*>(w);
    auto* ref = ft::ChildAs<forms::Grid>(w, "SprdKeisuu");
    EXPECT_EQ(ref->GetText(2, sheet::kSpreadHeader), "地盤反力係数の推定に用いる係数α");
    EXPECT_EQ(ref->GetText(3, 0), "地震時");
    // The reference table is read whole: its headers and methods uncut.
    EXPECT_EQ(ft::NotShownWhole(w).join("\n").toStdString(), "");
    n6->imnAv->UserEnter("1");
    n6->imnEo->UserEnter("28000");
    n6->imnAlfa->UserEnter("1");
    EXPECT_DOUBLE_EQ(n6->imnBv->ValueOr(0), 1.0);
    EXPECT_NEAR(n6->imnKvo->ValueOr(0), 9.33, 1e-6);
    EXPECT_NEAR(n6->imnK->ValueOr(0), 3.8, 1e-6);
    n6->imnAv->UserEnter("");
    EXPECT_FALSE(n6->imnK->Value().has_value());
    ft::Click(w, "cmdOk");  // K 0: refused with the range message
    ASSERT_TRUE(w->isVisible());
    n6->imnAv->UserEnter("1");
    ft::Click(w, "cmdOk");
  });
  EXPECT_EQ(frmN6::ShowForm(av, bv, eo, al, kvo, k), -1);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_NE(ft::ShownMsgBoxes()[0].text.indexOf("入力制限 ： 0.1～9999.9 (kN/m3)"), -1);
  EXPECT_DOUBLE_EQ(av, 1);
  EXPECT_DOUBLE_EQ(eo, 28000);
  EXPECT_NEAR(k, 3.8, 1e-6);
}

// The units of K and E are those the beam constants read the record in:
// K plain kgf/cm³ in a gravitational project (1 kgf/cm³ = 0.98 × 10⁴ kN/m³,
// the file conversion's factor), E in 10⁵ kgf/cm² (2.5 for concrete of
// 2.5 × 10⁵ kgf/cm²); ZIVOV's steel and ground in kgf/cm² and tf/m².
TEST_F(Panels, UnitCaptionsFollowTheProjectsUnitSystem) {
  const struct {
    bool si;
    const char *k, *e, *steel, *ground, *picture;
  } cases[] = {
      {true, "x 10⁴ ( kN/m³ )", "× 10⁷ ( kN/m² )", " ( N/mm²)", "(kN/m²)", "units-si.png"},
      {false, "(kgf/cm³)", "× 10⁵ (kgf/cm²)", "(kgf/cm²)", "(tf/m²)", "units-gravitational.png"},
  };
  for (const auto& c : cases) {
    han.SIunit(c.si);
    rec.Type_Han = 0;
    rec.WakuCalcType = 1;
    rec.Kouzou = 1;
    rec.IsSiji = vb::vbFalse;
    rec.Jiban = 3.8f;
    rec.HariDan = 2.5f;
    bool seen = false;
    Settings([&](frmSetting* f) {
      auto text = [f](const char* name) { return ft::ChildAs<QLabel>(f, name)->text().toStdString(); };
      EXPECT_EQ(text("lblKUnit"), c.k) << c.si;
      EXPECT_EQ(text("lblEUnit"), c.e) << c.si;
      EXPECT_EQ(text("lblZivovUnit"), c.steel) << c.si;
      EXPECT_EQ(text("lblZivovJibanUnit"), c.ground) << c.si;
      EXPECT_EQ(f->imnK->Text(), "3.8");
      EXPECT_EQ(f->imnE->Text(), "2.5");
      f->SSTab1->setCurrentIndex(5);
      EXPECT_TRUE(testsupport::RenderPicture(f, c.picture));
      seen = true;
      ft::CloseBox(f);
    });
    EXPECT_TRUE(seen) << c.si;
  }
}

// K and E typed at their boxes' bounds are kept (as Singles 9999.9 and
// 99.9 lie above the Doubles, 0.1 above 0.1); a value beyond is held at the
// bound by the box. A typed K clears the calculator's values; an emptied
// box gives 0.
TEST_F(Panels, ElasticBoxesKeepValuesAtTheirBounds) {
  rec.Type_Han = 0;
  rec.WakuCalcType = 1;
  rec.Kouzou = 1;
  const struct {
    bool k;
    const char* text;
    float field;
  } cases[] = {
      {true, "9999.9", 9999.9f}, {true, "0.1", 0.1f}, {true, "10000", 9999.9f}, {true, "", 0},
      {false, "99.9", 99.9f},    {false, "0.1", 0.1f}, {false, "100", 99.9f},   {false, "", 0},
  };
  for (const auto& c : cases) {
    rec.J_Av = 0.09f;
    Settings([&](frmSetting* f) {
      forms::NumberBox* box = c.k ? f->imnK : f->imnE;
      box->UserEnter(c.text);
      const auto& w = f->WorkRecord();
      EXPECT_FLOAT_EQ(c.k ? w.Jiban : w.HariDan, c.field) << c.text;
      EXPECT_EQ(box->Value().has_value(), c.field != 0) << c.text;
      if (c.k) { EXPECT_EQ(w.J_Av, c.field != 0 ? 0.0f : 0.09f) << c.text; }
      ft::CloseBox(f);
    });
  }
}

// A K or E of the record outside its box (K 0.1 to 9999.9, E 0.1 to 99.9) is
// not held to the range: the field becomes 0, the box stays empty and OK
// asks for the value; one inside is kept at the box's one decimal.
TEST_F(Panels, ElasticValuesOutsideTheirBoxesAreRefusedAtOpening) {
  const struct {
    float k, e, kOut, eOut;
    const char *kText, *eText, *message;
  } cases[] = {
      {12000, 2.5f, 0, 2.5f, "", "2.5", "地盤反力係数が入力されていません。"},
      {0.05f, 2.5f, 0, 2.5f, "", "2.5", "地盤反力係数が入力されていません。"},
      {3.8f, 150, 3.8f, 0, "3.8", "", "梁の弾性係数が入力されていません。"},
      {9999.9f, 99.9f, 9999.9f, 99.9f, "9999.9", "99.9", nullptr},
      {3.86f, 0.1f, 3.9f, 0.1f, "3.9", "0.1", nullptr},
  };
  for (const auto& c : cases) {
    rec.Type_Han = 0;
    rec.WakuCalcType = 1;
    rec.Kouzou = 1;
    rec.IsSiji = vb::vbFalse;
    rec.Jiban = c.k;
    rec.HariDan = c.e;
    ft::ScriptMsgBox({forms::vbOK});
    Settings([&](frmSetting* f) {
      EXPECT_EQ(f->imnK->Text(), c.kText) << c.k;
      EXPECT_EQ(f->imnE->Text(), c.eText) << c.e;
      EXPECT_FLOAT_EQ(f->WorkRecord().Jiban, c.kOut) << c.k;
      EXPECT_FLOAT_EQ(f->WorkRecord().HariDan, c.eOut) << c.e;
      ft::Click(f, "cmdButton(0)");
      EXPECT_EQ(f->isVisible(), c.message != nullptr) << c.k;
      if (f->isVisible()) ft::CloseBox(f);
    });
    if (c.message) {
      ASSERT_FALSE(ft::ShownMsgBoxes().empty());
      EXPECT_NE(ft::ShownMsgBoxes().back().text.indexOf(QString::fromUtf8(c.message)), -1) << c.k;
    }
  }
}

// 参考値 of E takes Ec of the strength row (kN/mm²) as E in 10⁷ kN/m² to one
// decimal: 23.5 / 10 = 2.35 -> 2.4, 28 / 10 = 2.8; キャンセル keeps E.
TEST_F(Panels, BeamModulusFromTheStrengthTable) {
  rec.Type_Han = 0;
  rec.WakuCalcType = 1;
  rec.Kouzou = 1;
  rec.IsSiji = vb::vbFalse;
  const struct {
    int row;
    bool take;
    float e;
    const char* text;
  } cases[] = {{2, true, 2.4f, "2.4"}, {4, true, 2.8f, "2.8"}, {4, false, 1.5f, "1.5"}};
  for (const auto& c : cases) {
    rec.HariDan = 1.5f;
    Settings([&](frmSetting* f) {
      ft::OnNextModal([&](QWidget* w) {
        ft::ChildAs<forms::Grid>(w, "SprdValue")->SetActiveCell(1, c.row);
        ft::Click(w, c.take ? "OKButton" : "CancelButton");
      });
      ft::Click(f, "CmdHariRef");
      EXPECT_FLOAT_EQ(f->WorkRecord().HariDan, c.e) << c.row;
      EXPECT_EQ(f->imnE->Text(), c.text);
      ft::CloseBox(f);
    });
  }
}

TEST_F(Panels, CheckPositionFramesOfShearAndMoment) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  Settings([&](frmSetting* f) {
    EXPECT_EQ(f->optSmax[0]->text(), "指定　ｘ ＝");
    EXPECT_EQ(f->optMmax[0]->text(), "指定 ｘ ＝");
    EXPECT_EQ(f->optMmax[0]->parentWidget(), f->fraMmax[1]);
    EXPECT_TRUE(Shown(f->fraMmax[1]));  // the flat block checks the moment at x
    f->optMmax[1]->click();
    EXPECT_EQ(f->WorkRecord().Type_MmaxSyousa, 1);
    EXPECT_FALSE(f->imnMmax->isEnabled());
    f->SSTab1->setCurrentIndex(6);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-moments.png"));
    ft::CloseBox(f);
  });
}

// The coefficient grid: each source's name heads its two rows (Km, Ks); no
// row number shows beside its Ks row.
TEST_F(Panels, MomentCoefficientSourcesHeadTheirTwoRows) {
  rec.Type_Han = 0;
  Settings([&](frmSetting* f) {
    forms::Grid* g = f->SprdMmax;
    for (int r : {1, 3, 5}) {
      int32_t c0 = -1, r0 = -1, nc = 0, nr = 0;
      ASSERT_TRUE(g->GetCellSpan(0, r + 1, &c0, &r0, &nc, &nr)) << r;
      EXPECT_EQ(r0, r);
      EXPECT_EQ(nr, 2);
      EXPECT_EQ(g->GetText(1, r), "Km");
      EXPECT_EQ(g->GetText(1, r + 1), "Ks");
    }
    EXPECT_EQ(g->GetText(0, 5), "土木学会構造力学公式集");
    ft::CloseBox(f);
  });
}

}  // namespace

namespace {

// The help on the moment correction states the correction the calculation
// applies, with its two references.
TEST_F(Panels, MomentCorrectionHelpStatesTheCorrection) {
  rec.Kouzou = 1;
  rec.Jiban = 5;
  rec.HariDan = 2.5f;
  Settings([&](frmSetting* f) {
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "最大曲げモーメント力の補正について");
      QStringList texts;
      for (QLabel* l : d->findChildren<QLabel*>()) texts << l->text();
      for (const char* s : {"⊿M　 =  min(⊿M’, ⊿M'')", "M'max = Mmax － ⊿M",
                            "(旧)のり枠工の設計・施工指針 平成15年3月版 （社）全国特定法面保護協会　P85～86"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(s))) << s;
      ft::Click(d, "cmdClose");
    });
    f->PmFlatBtnMmax->click();
    f->SSTab1->setCurrentIndex(1);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-model-elastic.png"));
    f->SSTab1->setCurrentIndex(5);
    EXPECT_TRUE(testsupport::RenderPicture(f, "settings-loads-elastic.png"));
    ft::CloseBox(f);
  });
}

}  // namespace
