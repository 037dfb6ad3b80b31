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

// A fresh record of the type by the allowable-stress method, Td 100, no
// ground-bearing check.
void FreshRecord(Windows& t, int16_t type, int16_t kouzou) {
  t.rec = typHanInf{};
  t.han.DataInit(t.rec, t.rec2);
  t.rec.Type_Han = type;
  t.rec.Kouzou = kouzou;
  t.rec.WakuCalcType = 1;
  t.rec.IsSiji = vb::vbFalse;
  t.rec.SekkeiAnchor = 100;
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
    FreshRecord(*this, c.type, c.kouzou);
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
    FreshRecord(*this, c.type, 0);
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

// One section for both beams (同形) shows one section column: the transverse
// one when only the transverse beams are calculated on supports, else the
// longitudinal one; its headers read "縦・横梁" and the bearing check takes
// the width of the beam shown (b1 300, b2 250). The elastic model and the
// limit-state method allow one section only and store it.
TEST_F(Windows, OneSectionShowsTheColumnOfTheCalculatedBeam) {
  const struct {
    int16_t type, calcType, kouzou, buntan, danmen;
    bool col1Hidden, col2Hidden, danmenEnabled;
    const char* head1;
    float bearingWidth;
    int16_t storedDanmen;
  } cases[] = {
      {0, 1, 0, 2, 0, true, false, true, "縦・横梁", 250, 0},
      {0, 1, 0, 0, 0, false, true, true, "縦・横梁", 300, 0},
      {0, 1, 0, 2, 1, false, false, true, "1：縦梁", 300, 1},
      {0, 1, 1, 2, 1, false, true, false, "縦・横梁", 300, 0},
      {0, 0, 0, 2, 1, true, false, false, "縦・横梁", 250, 0},
      {3, 1, 0, 2, 0, true, false, true, "縦・横梁", 250, 0},
      {3, 1, 1, 2, 1, false, true, false, "縦・横梁", 300, 0},
      {3, 0, 0, 1, 1, false, false, true, "1：縦梁", 300, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " method " + std::to_string(c.calcType) + " model " +
                 std::to_string(c.kouzou) + " beams " + std::to_string(c.buntan) + " sections " +
                 std::to_string(c.danmen));
    FreshRecord(*this, c.type, c.kouzou);
    rec.WakuCalcType = c.calcType;
    rec.Buntan = c.buntan;
    rec.Type_Danmen = c.danmen;
    rec.DanmenKeijou[1][1] = 300;
    rec.DanmenKeijou[1][2] = 250;
    rec.DanmenKeijou[2][1] = rec.DanmenKeijou[2][2] = 400;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      forms::Grid* s = f->spdKeijou[1];
      EXPECT_EQ(s->ColHidden(1), c.col1Hidden);
      EXPECT_EQ(s->ColHidden(2), c.col2Hidden);
      EXPECT_EQ(s->GetText(1, 0), c.head1);
      EXPECT_EQ(s->GetText(2, 0), c.danmen != 0 && c.storedDanmen != 0 ? "2：横梁" : "縦・横梁");
      EXPECT_EQ(f->CmbDanmen->isEnabled(), c.danmenEnabled);
      EXPECT_EQ(f->CmbDanmen->currentIndex(), c.storedDanmen);
      if (&c == &cases[0]) Snap(w, "frame-one-section-transverse.png");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_EQ(out.Type_Danmen, c.storedDanmen);
    EXPECT_FLOAT_EQ(out.Shiatsu[1][4], c.bearingWidth);
    EXPECT_FLOAT_EQ(out.Shiatsu[1][5], 250);
  }
}

// Changing the section choice on a frame that calculates the transverse
// beams only: 異形 shows both columns and the bearing check takes b1 again;
// back to 同形 hides the longitudinal column and takes b2.
TEST_F(Windows, SectionChoiceMovesTheBearingWidth) {
  for (int16_t type : {0, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    FreshRecord(*this, type, 0);
    rec.Buntan = 2;
    rec.Type_Danmen = 0;
    rec.DanmenKeijou[1][1] = 300;
    rec.DanmenKeijou[1][2] = 250;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      forms::Grid* s = f->spdKeijou[1];
      f->CmbDanmen->setCurrentIndex(1);
      emit f->CmbDanmen->activated(1);
      EXPECT_FALSE(s->ColHidden(1));
      EXPECT_FALSE(s->ColHidden(2));
      EXPECT_EQ(s->GetText(1, 0), "1：縦梁");
      EXPECT_EQ(s->GetText(2, 0), "2：横梁");
      EXPECT_FLOAT_EQ(f->WorkRecord().Shiatsu[1][4], 300);
      f->CmbDanmen->setCurrentIndex(0);
      emit f->CmbDanmen->activated(0);
      EXPECT_TRUE(s->ColHidden(1));
      EXPECT_FALSE(s->ColHidden(2));
      EXPECT_EQ(s->GetText(2, 0), "縦・横梁");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_EQ(out.Type_Danmen, 0);
    EXPECT_FLOAT_EQ(out.Shiatsu[1][4], 250);
  }
}

// An emptied row-4 cell of the section grid stores 0, not the not-entered
// value: the frame shows 0 there at its next opening, the cross block at
// once (it refills the grid after every edit); emptied widths and heights
// stay empty.
TEST_F(Windows, EmptiedPlacementCellStoresZero) {
  auto empty = [](forms::Grid* g, int col, int row) {
    g->SetActiveCell(col, row);
    ft::TypeIntoGrid(g, "1");
    ASSERT_TRUE(g->IsEditing());
    QTest::keyClick(ft::GridEditor(g), Qt::Key_Backspace);
    QTest::keyClick(ft::GridEditor(g), Qt::Key_Backspace);
    QTest::keyClick(ft::GridEditor(g), Qt::Key_Return);
  };
  for (int16_t type : {0, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    FreshRecord(*this, type, 0);
    rec.Type_CalcHaitiLen = 0;
    rec.DanmenKeijou[1][1] = 300;
    rec.DanmenKeijou[2][1] = 400;
    rec.HaitiLenKeijyou[1][1] = 220;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      forms::Grid* s = f->spdKeijou[1];
      EXPECT_EQ(s->GetText(1, 4), "220");
      empty(s, 1, 4);
      empty(s, 1, 2);
      EXPECT_FLOAT_EQ(f->WorkRecord().HaitiLenKeijyou[1][1], 0);
      EXPECT_FLOAT_EQ(f->WorkRecord().DanmenKeijou[2][1], 0);
      if (type == 3) {
        EXPECT_EQ(s->GetText(1, 4), "0");
      }
      EXPECT_EQ(s->GetText(1, 2), "");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    rec = han.ExecCalc(rec, rec2, box);
    EXPECT_FLOAT_EQ(rec.HaitiLenKeijyou[1][1], 0);
    ft::OnNextModal([&](QWidget* w) {
      forms::Grid* s = static_cast<frmCalcBase*>(w)->spdKeijou[1];
      EXPECT_EQ(s->GetText(1, 4), "0");
      EXPECT_EQ(s->GetText(1, 2), "");
      EXPECT_EQ(s->GetText(1, 1), "300");
      ft::Click(w, "cmdButton(2)");  // キャンセル
    });
    han.ExecCalc(rec, rec2, box);
  }
}

// The ground-bearing line follows Td and the shape as they are typed. A
// frame on supports with one section b = 0.40 m and spans of 2.00 m both
// ways bears on 0.40 x (2.00 + 2.00 - 0.40) = 1.44 m2: Td 200 kN gives
// q = 138.9 -> 139 (rounded up) = qa 139, OK; Td 200.5 gives 139.2 -> 140,
// OUT; the longitudinal span 2.50 m widens it to 0.40 x 4.10 = 1.64 m2,
// 200.5 / 1.64 = 122.3 -> 123, OK. In tf and tf/m2 q keeps one decimal:
// 20 / 1.44 = 13.89 -> 13.9 <= 14, 20.2 / 1.44 = 14.03 -> 14.1 > 14,
// 20.2 / 1.64 = 12.32 -> 12.4.
TEST_F(Windows, GroundBearingLineFollowsTdAndTheShape) {
  const struct {
    bool si;
    float siji, td;
    const char *td2, *unit, *q1, *q2, *q3;
  } cases[] = {
      {true, 139, 200, "200.5", "(kN/m2)", "139", "140", "123"},
      {false, 14, 20, "20.2", "(tf/m2)", "13.9", "14.1", "12.4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    han.SIunit(c.si);
    FreshRecord(*this, 0, 0);
    rec.IsSiji = vb::vbTrue;
    rec.Siji = c.siji;
    rec.SekkeiAnchor = c.td;
    rec.Type_Danmen = 0;
    rec.Buntan = 0;
    rec.DanmenKeijou[1][1] = 400;
    for (int b = 1; b <= 2; ++b) {
      rec.WakuKeijou[1][b] = 2;
      rec.WakuKeijou[2][b] = 2.0f;
      rec.WakuKeijou[3][b] = 0.5f;
      rec.WakuKeijou[4][b] = 0.5f;
    }
    const std::string qa = " ≦ qa = " + vb::CStr(c.siji) + c.unit + "→";
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      auto line = [&] { return f->LblJibanshiji->text().toStdString(); };
      auto verdict = [&] { return f->LblJibanshijiHantei->text().toStdString(); };
      EXPECT_EQ(line(), std::string("地盤支持力 q = ") + c.q1 + c.unit + qa);
      EXPECT_EQ(verdict(), "OK");
      EXPECT_TRUE(f->imnSekkeiAnchor->UserEnter(c.td2));
      EXPECT_EQ(line(), std::string("地盤支持力 q = ") + c.q2 + c.unit + qa);
      EXPECT_EQ(verdict(), "OUT");
      TypeAndReturn(f->spdKeijou[0], 1, 2, "2.50");
      EXPECT_EQ(line(), std::string("地盤支持力 q = ") + c.q3 + c.unit + qa);
      EXPECT_EQ(verdict(), "OK");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_FLOAT_EQ(out.Sekimen, 1.64f);
    EXPECT_FLOAT_EQ(out.q, c.si ? 123.0f : 12.4f);
  }
  han.SIunit(true);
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

// The punching-shear tab of a flat block, u 200 and d 150 mm. Round plate:
// up = π (200 + 150) = 1099.56 -> 1099.6 mm, Td 100 kN:
// τp = 100000 / (1099.6 x 150) = 0.60628 -> 0.607 (rounded up) N/mm²,
// OK against τpa 0.607 (equal), OUT against 0.606. Square plate:
// up = π 150 + 4 x 200 = 1271.2, τp = 100000 / (1271.2 x 150) = 0.5245 ->
// 0.525. In cm and kgf/cm², round: up = π (20 + 15) = 110.0 cm, Td 10 tf:
// τp = 10000 / (15 x 110.0) = 6.0606 -> 6.07. No anchor force: no τp and
// no verdict.
TEST_F(Windows, PunchingShearTabNamesThePlateShapeAndComparesToTheLimit) {
  const struct {
    bool si;
    int16_t plate;
    float td, tpa;
    const char *up, *tp, *caption, *verdict;
  } cases[] = {
      {true, 1, 100, 0.607f, "1099.6", "0.607", "up ＝ π・(u＋d)  ＝", "OK"},
      {true, 1, 100, 0.606f, "1099.6", "0.607", "up ＝ π・(u＋d)  ＝", "OUT"},
      {true, 0, 100, 0.607f, "1271.2", "0.525", "up ＝ π・d＋4・u ＝", "OK"},
      {false, 1, 10, 6.07f, "110.0", "6.07", "up ＝ π・(u＋d)  ＝", "OK"},
      {true, 1, 0, 0.607f, "1099.6", "", "up ＝ π・(u＋d)  ＝", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.si ? "SI " : "gravitational ") + c.up + " " + c.verdict);
    han.SIunit(c.si);
    FreshRecord(*this, 2, 0);
    rec.SekkeiAnchor = c.td;
    rec.Kyoyou[1][4] = c.tpa;
    rec.Shiatsu[1][2] = 200;
    rec.DanmenKeijou[2][1] = 200;
    rec.DanmenKeijou[3][1] = 150;
    rec2.PlateType = c.plate;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      f->SSTab1->setCurrentIndex(3);
      EXPECT_EQ(ft::ChildAs<QLabel>(w, "Lbl_up")->text(), QString::fromUtf8(c.caption));
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(0)")->Text(), "200");
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(1)")->Text(), "150");
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(2)")->Text(), c.up);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(3)")->Text(), c.tp);
      EXPECT_EQ(ft::ChildAs<QLabel>(w, "Label8")->text(), c.verdict);
      if (&c == &cases[1]) Snap(w, "flat-block-punching-round-out.png");
      ft::CloseBox(w);
    });
    han.ExecCalc(rec, rec2, box);
  }
  han.SIunit(true);
  rec2 = typHan2Inf{};
}

// The arrow keys in the section grid: the frame never enters the hidden
// rows 6 and 7 and, with single reinforcement, not the hidden row 5 either;
// the cross block keeps the cursor where it was; the plates never stop on
// the computed width of row 1 and skip the hidden row 4.
TEST_F(Windows, SectionGridCursorStaysOnTheEditableRows) {
  const struct {
    int16_t type, haikin;
    int from;
    Qt::Key key;
    int to;
  } cases[] = {
      {0, 1, 5, Qt::Key_Down, 5}, {0, 0, 4, Qt::Key_Down, 4}, {0, 0, 3, Qt::Key_Down, 4},
      {3, 0, 4, Qt::Key_Down, 4}, {3, 1, 4, Qt::Key_Down, 5}, {2, 0, 2, Qt::Key_Up, 2},
      {2, 0, 3, Qt::Key_Down, 3}, {2, 1, 3, Qt::Key_Down, 5}, {4, 1, 2, Qt::Key_Up, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " double " + std::to_string(c.haikin) + " from row " +
                 std::to_string(c.from));
    FreshRecord(*this, c.type, 0);
    rec.Type_Haikin = c.haikin;
    ft::OnNextModal([&](QWidget* w) {
      forms::Grid* s = static_cast<frmCalcBase*>(w)->spdKeijou[1];
      s->SetActiveCell(1, c.from);
      ASSERT_EQ(s->ActiveRow(), c.from);
      QTest::keyClick(s, c.key);
      EXPECT_EQ(s->ActiveRow(), c.to);
      EXPECT_EQ(s->ActiveCol(), 1);
      ft::CloseBox(w);
    });
    han.ExecCalc(rec, rec2, box);
  }
}

// The reinforcement list at opening, from a record that asks for double
// reinforcement: the limit-state frame and the universal board offer single
// reinforcement only and store it; the cross block keeps double whatever
// the design method; the others follow the record. Row d' shows exactly
// for double reinforcement.
TEST_F(Windows, ReinforcementListAtOpeningFollowsTheTypeAndMethod) {
  const struct {
    int16_t type, calcType, haikin;
    bool enabled;
    int16_t shown;
  } cases[] = {
      {0, 1, 1, true, 1}, {0, 0, 1, false, 0}, {1, 0, 1, false, 0}, {2, 1, 1, true, 1},  {24, 1, 1, false, 0},
      {4, 1, 1, true, 1}, {3, 0, 1, true, 1},  {4, 1, 0, true, 0},  {2, 0, 1, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " method " + std::to_string(c.calcType) + " double " +
                 std::to_string(c.haikin));
    FreshRecord(*this, c.type, 0);
    rec.WakuCalcType = c.calcType;
    rec.Type_Haikin = c.haikin;
    rec.DanmenKeijou[4][1] = 50;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      EXPECT_EQ(f->CmbHaikin->isEnabled(), c.enabled);
      EXPECT_EQ(f->CmbHaikin->currentIndex(), c.shown);
      EXPECT_EQ(f->spdKeijou[1]->RowHidden(5), c.shown == 0);
      EXPECT_EQ(f->spdKeijou[1]->GetText(1, 5), "50");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_EQ(out.Type_Haikin, c.shown);
    EXPECT_FLOAT_EQ(out.DanmenKeijou[4][1], 50);  // d' is kept for a later double reinforcement
  }
}

}  // namespace

