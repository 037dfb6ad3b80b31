// The calculation-condition windows of the frame and plate types driven as a
// user drives them: lengths typed into the shape grid, the virtual beam width
// chosen in its dialog.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "platform/forms/Buttons.h"
#include "reaction/conditions/UserCtrls.h"
#include "reaction/conditions/frmCalcBase.h"
#include "reaction/conditions/frmH4.h"
#include "reaction/settings/tests/SettingWindowsFixture.h"

namespace {

void TypeAndReturn(forms::Grid* g, int col, int row, const QString& text) {
  g->SetActiveCell(col, row);
  ft::TypeIntoGrid(g, text);
  ASSERT_TRUE(g->IsEditing());
  QTest::keyClick(ft::GridEditor(g), Qt::Key_Return);
}

// Each shape grid works out the total length of the edited beam only:
// slope frame and continuous plate on supports L = ln x l + la + lb
// (3 x 2.00 + 0.50 + 0.50 = 7.00, 3 x 2.00 + 0.50 + 0.25 = 6.75), on an
// elastic foundation and for the blocks la + lb.
TEST_F(Windows, ShapeGridsWorkOutTheLengthOfTheEditedBeam) {
  const struct {
    int16_t type, kouzou;
    const char *ln, *l, *la, *lb;
    float total;
    const char *shown, *head5;
  } cases[] = {
      {0, 0, "3", "2.00", "0.50", "0.50", 7.0f, "7.00", "枠長"},
      {0, 1, nullptr, nullptr, "1.25", "1.25", 2.5f, "2.50", "スパン長"},
      {2, 0, nullptr, nullptr, "1.20", "0.80", 2.0f, "2.00", "辺長"},
      {3, 0, nullptr, nullptr, "1.25", "0.75", 2.0f, "2.00", "辺長"},
      {4, 0, "3", "2.00", "0.50", "0.25", 6.75f, "6.75", "枠長"},
      {4, 1, nullptr, nullptr, "0.50", "0.25", 0.75f, "0.75", "スパン長"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " model " + std::to_string(c.kouzou));
    rec = typHanInf{};
    han.DataInit(rec, rec2);
    rec.Type_Han = c.type;
    rec.Kouzou = c.kouzou;
    rec.WakuCalcType = 1;
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = 100;
    // Beam 2 keeps its own length, 0.40 + 0.40.
    rec.WakuKeijou[3][2] = 0.4f;
    rec.WakuKeijou[4][2] = 0.4f;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      forms::Grid* g = f->spdKeijou[0];
      EXPECT_EQ(g->RowHidden(1), c.ln == nullptr);
      EXPECT_EQ(g->RowHidden(2), c.ln == nullptr);
      EXPECT_EQ(g->GetText(sheet::kSpreadHeader, 5), c.head5);
      if (c.ln) {
        TypeAndReturn(g, 1, 1, c.ln);
        TypeAndReturn(g, 1, 2, c.l);
      }
      TypeAndReturn(g, 1, 3, c.la);
      TypeAndReturn(g, 1, 4, c.lb);
      EXPECT_EQ(g->GetText(1, 5), c.shown);
      EXPECT_EQ(g->GetText(2, 5), "0.80");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_NEAR(out.WakuKeijou[5][1], c.total, 1e-5);
    EXPECT_NEAR(out.WakuKeijou[5][2], 0.8f, 1e-6);
  }
}

// The formula chosen in "仮想梁幅の選択" gives the width of the plate's beam,
// with u = 150, d = 170, h = 200 (mm): u + d 320, u + 2d 490, u + h 350,
// u + 2h 550, d 170, 2d 340, h 200, 2h 400. Limited by the member: a block
// with edges of 0.20 m allows 2 x 200 = 400; a continuous plate on supports
// its smaller span, 0.50 m of 0.50 and 0.80, so 500.
TEST_F(Windows, VirtualBeamWidthChosenInItsDialogWidensThePlateBeam) {
  const struct {
    int16_t type, formula, limit;
    const char* caption;
    float b;
  } cases[] = {
      {2, 0, 0, "b = u + d", 320},   {2, 1, 0, "b = u + 2･d", 400}, {2, 1, 1, "b = u + 2･d", 490},
      {2, 2, 0, "b = u + h", 350},   {2, 3, 0, "b = u + 2･h", 400}, {2, 3, 1, "b = u + 2･h", 550},
      {2, 4, 0, "b = d", 170},       {2, 5, 0, "b = 2･d", 340},     {2, 6, 0, "b = h", 200},
      {2, 7, 0, "b = 2･h", 400},     {4, 3, 0, "b = u + 2･h", 500}, {4, 1, 0, "b = u + 2･d", 490},
      {24, 2, 0, "b = u + h", 350},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " formula " + std::to_string(c.formula) + " limit " +
                 std::to_string(c.limit));
    rec = typHanInf{};
    han.DataInit(rec, rec2);
    rec.Type_Han = c.type;
    rec.Kouzou = 0;
    rec.WakuCalcType = 1;
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = 100;
    rec.Type_Harihaba = 0;
    rec.KasouHariLimit = 0;
    rec.Shiatsu[1][2] = 100;
    for (int b = 1; b <= 2; ++b) {
      rec.WakuKeijou[1][b] = 1;
      rec.WakuKeijou[2][b] = b == 1 ? 0.5f : 0.8f;
      rec.WakuKeijou[3][b] = 0.2f;
      rec.WakuKeijou[4][b] = 0.2f;
      rec.DanmenKeijou[2][b] = 200;
      rec.DanmenKeijou[3][b] = 170;
    }
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcPlate*>(w);
      // At opening: u + d from the stored u of 100.
      EXPECT_EQ(f->spdKeijou[1]->GetText(1, 1), "270");
      ft::OnNextModal([&](QWidget* d) {
        auto* h4 = qobject_cast<frmH4*>(d);
        ASSERT_NE(h4, nullptr);
        h4->optHarihaba[static_cast<size_t>(c.formula)]->click();
        h4->Option1[static_cast<size_t>(c.limit)]->click();
        EXPECT_TRUE(h4->imnAncPlate->UserEnter("150"));
        ft::Click(d, "cmdButton(0)");  // OK
      });
      f->cmdKeijou->click();
      EXPECT_EQ(f->LblKasou->text(), QString::fromUtf8(c.caption));
      // The formula shows whole, whichever was chosen.
      EXPECT_GE(f->LblKasou->contentsRect().width(), f->LblKasou->fontMetrics().horizontalAdvance(f->LblKasou->text()));
      EXPECT_EQ(f->spdKeijou[1]->GetText(1, 1), std::to_string(static_cast<int>(c.b)));
      // キャンセル in the dialog keeps what OK chose before.
      ft::OnNextModal([&](QWidget* d) {
        auto* h4 = qobject_cast<frmH4*>(d);
        h4->optHarihaba[c.formula == 0 ? 1 : 0]->click();
        h4->imnAncPlate->UserEnter("300");
        ft::Click(d, "cmdButton(1)");
      });
      f->cmdKeijou->click();
      EXPECT_EQ(f->spdKeijou[1]->GetText(1, 1), std::to_string(static_cast<int>(c.b)));
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_EQ(out.Type_Harihaba, c.formula);
    EXPECT_EQ(out.KasouHariLimit, c.limit);
    EXPECT_FLOAT_EQ(out.Shiatsu[1][2], 150);
    EXPECT_FLOAT_EQ(out.DanmenKeijou[1][1], c.b);
    // The bearing check works on the virtual width.
    EXPECT_FLOAT_EQ(out.Shiatsu[1][4], c.b);
  }
}

// A gravitational flat block whose plate width is typed on the bearing tab:
// Td 25 tf, u 200 and D 90 mm, h 200, b = u + h = 400 mm, σck 240 kgf/cm².
// The bearing area is the virtual beam's, A = 400² = 160000 mm², against
// Aa = 200² − π × 90² / 4 = 33638 mm²: σba1 = (0.25 + 0.05 × 160000 / 33638)
// × 240 = 117.07, σb = 25 × 10⁵ / 33638 = 74.33 kgf/cm², OK. Worked from the
// width of before u was typed (200, A 40000) it came out 74.26 and OUT,
// whether 計算 was pressed on the bearing tab or on the anchor-plate tab, and
// the tab itself showed that check.
TEST_F(Windows, PlateWidthTypedOnTheBearingTabWidensTheBearingArea) {
  for (const int last : {1, 2}) {
    SCOPED_TRACE("calculated on tab " + std::to_string(last));
    rec = typHanInf{};
    han.DataInit(rec, rec2);
    han.SIunit(false);
    FlatBlock(0.75f, 200, 140);
    rec.Kouzou = 0;
    rec.SekkeiAnchor = 25;
    rec.Type_Harihaba = 2;
    rec.KasouHariLimit = 0;
    rec.Type_Danmen = 0;
    rec.Type_Menseki = 0;
    rec.Kyoyou[1] = {0, 240, 80, 3.9f, 9, 16, 1800};
    rec.Shiatsu[1][1] = 240;
    typHanInf designed{};
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcPlate*>(w);
      f->SSTab1->setCurrentIndex(1);
      EXPECT_TRUE(f->UCtrlShiatu->imNu->UserEnter("200"));
      EXPECT_TRUE(f->UCtrlShiatu->imND1->UserEnter("90"));
      // The tab shows the check of the widened beam before 計算 too.
      EXPECT_EQ(f->UCtrlShiatu->LblSigmaba[0]->text(), "117.07");
      EXPECT_EQ(f->UCtrlShiatu->LblSigmab[0]->text(), "74.33");
      EXPECT_EQ(f->UCtrlShiatu->LblHantei->text(), "OK");
      EXPECT_EQ(f->spdKeijou[1]->GetText(1, 1), "400");
      if (last == 2) f->SSTab1->setCurrentIndex(2);
      ft::OnNextModal([&](QWidget* result) {
        designed = vandra::g.HanInf;
        ft::CloseBox(result);
      });
      ft::Click(w, "cmdButton(0)");  // 計算
      ft::Click(w, "cmdButton(1)");  // OK
    });
    han.ExecCalc(rec, rec2, box);
    EXPECT_FLOAT_EQ(designed.DanmenKeijou[1][1], 400);
    EXPECT_FLOAT_EQ(designed.Shiatsu[1][4], 400);
    EXPECT_FLOAT_EQ(designed.S_A, 160000);
    EXPECT_FLOAT_EQ(designed.S_AA, 33638);
    EXPECT_NEAR(designed.S_Sba1, 117.07, 1e-4);
    EXPECT_NEAR(designed.S_Sba, 117.07, 1e-4);
    EXPECT_NEAR(designed.S_Sb, 74.33, 1e-4);
  }
  han.SIunit(true);
}

}  // namespace
