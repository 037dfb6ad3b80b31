// The steel-wale chain driven headless through the facade as the main
// window drives it: conditions, wale results, brackets, bracket results,
// pedestal.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <functional>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <cstdlib>
#include <functional>
#include <vector>

#include <fstream>

#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Testing.h"
#include "platform/vb/vb.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/wale/WalePictures.h"
#include "reaction/wale/WaleWindows.h"
#include "reaction/wale/tests/WaleChainInputs.h"

namespace ft = forms::testing;

namespace {

constexpr float kNE = -1e38f;

void Snap(QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name; }

// What a window does not show whole at the program's font.
std::string NotWhole(QWidget* w) { return ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(); }

QString LabelText(QWidget* w, const char* name) { return ft::ChildAs<QLabel>(w, name)->text(); }

struct WaleWindows : ::testing::Test {
  testsupport::TestProgramFolder prog;
  clsHanryoku han;
  typHanInf rec{};
  typHan2Inf rec2{};
  ft::ScriptSession script;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    vandra::DataInit();
    basKikaku::DataInit();
    han.MainEXEPath(prog.Path().string() + "/");
    han.DataPath(prog.Path().string() + "/HanData\\");
    han.DataInit(rec, rec2);
    han.SIunit(true);
    hanwindows::Install();
    rec.AlfaLimit1 = 0;
    rec.AlfaLimit2 = 45;
  }

  // One span l 3 m, overhangs 0.5 m, bracket spacing 1 m, Td 120 kN at 0 degrees, d3 300.
  void Conditions() {
    rec.KH_Td = 120;
    rec.KH_ln = 1;
    rec.KH_l = 3;
    rec.KH_ll = rec.KH_lr = 0.5f;
    rec.KH_LB = 1;
    rec.KH_alfa = 0;
    rec.KH_d3 = 300;
  }

  // Angle brackets AB 400, BC 250 under a 300 x 300 wale, with the weld
  // type and leg length given, prepared for the bracket results.
  void AngleBrackets(int16_t weldType, float leg) {
    Conditions();
    rec.BR_KouzaiType = 0;
    rec.BR_AB[1] = rec.BR_AB[2] = 400;
    rec.BR_BC[1] = rec.BR_BC[2] = 250;
    rec.BR_NB1 = rec.BR_NB2 = 1;
    rec.BR_typYousetsu = weldType;
    rec.BR_Kyokutyou = leg;
    rec.BR_InputYousetsu = 250;
    rec.BR_SyousaType = 0;
    vandra::g.HanInf = rec;
    auto& w = vandra::g.Wale;
    w.KHResult.H = w.KHResult.B = 300;
    w.KHResult.W = 94;
    frmBR1Core::PrepareCalculation(rec, basKikaku::Tables(), w.Br);
    frmBR1Core::StoreEccentricities(rec, 300, w.Br);
  }
};

TEST_F(WaleWindows, NewRecordStopsOnTheAnchorForceAndCancelKeepsTheRecord) {
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "optKH4(0)")->isChecked());
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "optKH1(0)")->isChecked());
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "OptnmCalcType(0)")->isChecked());
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imnKH2_5")->Text(), "0.0");
    EXPECT_TRUE(ft::ChildAs<forms::NumberBox>(w, "imnTd")->IsNull());
    Snap(w, "frmCalc5-new.png");
    ft::Click(w, "cmdButton(0)");
    ft::Click(w, "cmdButton(2)");
  });
  bool ok = true;
  const typHanInf before = rec;
  const typHanInf out = han.ExecCalcKH(rec, rec2, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, before);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("設計アンカー力が入力されていません。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("入力条件エラー"));
}

// The texts of every label of a window, one per line.
std::string LabelTexts(QWidget* w) {
  std::string all;
  for (QLabel* l : w->findChildren<QLabel*>()) all += l->text().toStdString() + "\n";
  return all;
}

// The anchor force is entered in the unit of the component's system, and so
// it is labelled; the results window, which opens in SI only, labels every
// force and stress in SI.
TEST_F(WaleWindows, UnitCaptionsFollowTheUnitSystem) {
  const struct {
    bool si;
    const char* td;
    const char* otherTd;
  } cases[] = {{false, "(tf/本)\n", "(kN/本)\n"}, {true, "(kN/本)\n", "(tf/本)\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.si ? "SI" : "gravitational");
    han.SIunit(c.si);
    Conditions();
    std::string cond, res;
    ft::OnNextModal([&](QWidget* w) {
      cond = LabelTexts(w);
      Snap(w, c.si ? "frmCalc5-si.png" : "frmCalc5-gravitational.png");
      EXPECT_EQ(NotWhole(w), "");
      if (c.si) {
        ft::OnNextModal([&](QWidget* r) {
          res = LabelTexts(r);
          Snap(r, "frmKHRes1-si.png");
          ft::Click(r, "cmdKHRES1_27");
        });
        ft::Click(w, "cmdButton(0)");
      }
      ft::Click(w, "cmdButton(2)");
    });
    bool ok = false;
    han.ExecCalcKH(rec, rec2, ok);
    EXPECT_NE(cond.find(c.td), std::string::npos) << cond;
    EXPECT_EQ(cond.find(c.otherTd), std::string::npos) << cond;
    if (c.si) {
      for (const char* u : {"(kN/本)\n", "(kN･m)\n", "(kN)\n", "(N/mm²)\n"})
        EXPECT_NE(res.find(u), std::string::npos) << u << "\n" << res;
    }
  }
}

// A span count of 0 or a span length of 0 is refused with the range of the
// box, as the other input windows refuse a value out of range; the box keeps
// what it had and nothing reaches the record.
TEST_F(WaleWindows, ValuesOutOfRangeAreRefusedWithTheirRange) {
  Conditions();
  rec.KH_ln = 2;
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK, forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    struct Typed {
      const char* box;
      const char* text;
      double kept;
      const char* message;
    } cases[] = {
        {"imnKH_ln", "0", 2, "スパン数に範囲外の数値が入力されました。\n入力範囲：1 ～ 99"},
        {"imnKH_L", "0", 3, "スパン長に範囲外の数値が入力されました。\n入力範囲：0.01 ～ 9.99"},
        {"imnKH_ll", "12", 0.5, "左張出し長に範囲外の数値が入力されました。\n入力範囲：0.00 ～ 10.00"},
        {"imnKH_alpha", "91", 0, "アンカー傾角に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 90.0"},
    };
    for (const Typed& c : cases) {
      SCOPED_TRACE(c.box);
      auto* box = ft::ChildAs<forms::NumberBox>(w, c.box);
      const size_t before = ft::ShownMsgBoxes().size();
      EXPECT_FALSE(box->UserEnter(QString::fromUtf8(c.text)));
      EXPECT_EQ(box->Value(), std::optional<double>(c.kept));
      ASSERT_EQ(ft::ShownMsgBoxes().size(), before + 1);
      EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8(c.message));
      EXPECT_EQ(ft::ShownMsgBoxes().back().title, QStringLiteral("入力エラー"));
    }
    EXPECT_TRUE(testsupport::RenderPicture(w, "frmCalc5.png"));
    ft::Click(w, "cmdButton(1)");  // OK stores the boxes as they stand
  });
  bool ok = false;
  const typHanInf out = han.ExecCalcKH(rec, rec2, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(out.KH_ln, 2);
  EXPECT_FLOAT_EQ(out.KH_l, 3);
  EXPECT_FLOAT_EQ(out.KH_ll, 0.5f);
  EXPECT_FLOAT_EQ(out.KH_alfa, 0);
}

TEST_F(WaleWindows, ConcentratedModelLocksTheRightSpans) {
  rec.KH_Sayou = 1;
  rec.KH_l = 3;
  rec.KH_ll = 4;
  ft::OnNextModal([](QWidget* w) {
    auto* lr = ft::ChildAs<forms::NumberBox>(w, "imnKH_lr");
    EXPECT_TRUE(lr->ReadOnly());
    EXPECT_EQ(lr->Value(), std::optional<double>(0));
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imnKH_lB")->Value(), std::optional<double>(3));
    EXPECT_FALSE(ft::ChildAs<forms::NumberBox>(w, "imnKH_ln")->isEnabled());
    EXPECT_EQ(LabelText(w, "Label1(2)"), QStringLiteral("左間隔長"));
    ft::Click(w, "cmdButton(1)");  // OK stores without checks
  });
  bool ok = false;
  const typHanInf out = han.ExecCalcKH(rec, rec2, ok);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(rec2.KH_S_lr, 0);
  EXPECT_FLOAT_EQ(rec2.KH_S_LB, 3);
  EXPECT_FLOAT_EQ(out.KH_lr, rec.KH_lr);  // the own right overhang is not overwritten
}

// A click on a load-model picture chooses that model as its option does; a
// click on the picture of the model chosen already changes nothing.
TEST_F(WaleWindows, ClickingALoadPictureChoosesItsModel) {
  rec.KH_l = 3;
  rec.KH_ll = 1;
  ft::OnNextModal([](QWidget* w) {
    auto* pic = ft::ChildAs<QWidget>(w, "PicSayou(1)");
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "optKH4(1)")->isChecked());
    EXPECT_EQ(LabelText(w, "Label1(2)"), QStringLiteral("左間隔長"));
    auto* lr = ft::ChildAs<forms::NumberBox>(w, "imnKH_lr");
    EXPECT_TRUE(lr->ReadOnly());
    EXPECT_EQ(lr->Value(), std::optional<double>(2));  // 3 - 1
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "optKH4(1)")->isChecked());
    ft::Click(w, "cmdButton(1)");
  });
  bool ok = false;
  const typHanInf out = han.ExecCalcKH(rec, rec2, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(out.KH_Sayou, 1);
  EXPECT_FLOAT_EQ(rec2.KH_S_lr, 2);
  ft::OnNextModal([](QWidget* w) {
    auto* pic = ft::ChildAs<QWidget>(w, "PicSayou(0)");
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(w, "optKH4(0)")->isChecked());
    EXPECT_EQ(LabelText(w, "Label1(2)"), QStringLiteral("左張出し長"));
    ft::Click(w, "cmdButton(1)");
  });
  EXPECT_EQ(han.ExecCalcKH(out, rec2, ok).KH_Sayou, 0);
}

TEST_F(WaleWindows, WholeChainFromConditionsToThePedestal) {
  Conditions();
  int listed = 0, listedWithoutOut = 0;
  QString forces, verdict;
  ft::OnNextModal([&](QWidget* cond) {
    EXPECT_EQ(NotWhole(cond), "") << "frmCalc5";
    ft::OnNextModal([&](QWidget* res) {
      auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
      listed = grid->MaxRows();
      ft::ChildAs<QCheckBox>(res, "chkKHOut")->click();
      listedWithoutOut = grid->MaxRows();
      ft::ChildAs<QCheckBox>(res, "chkKHOut")->click();
      // The 300 x 300 H-beam is row 8 of the delivered table.
      int row = 0;
      for (int r = 1; r <= grid->MaxRows(); ++r)
        if (grid->GetText(4, r) == "300" && grid->GetText(5, r) == "300") row = r;
      ASSERT_GT(row, 0);
      grid->SetText(1, row, "1");
      grid->ButtonClicked(1, row, 1);
      forces = LabelText(res, "lblKH7_21_3");
      EXPECT_TRUE(ft::ChildAs<QWidget>(res, "cmdKHRES1_24")->isEnabled());
      EXPECT_TRUE(ft::ChildAs<QWidget>(res, "cmdKHRES1_26(0)")->isEnabled());
      Snap(res, "frmKHRes1.png");
      EXPECT_EQ(NotWhole(res), "") << "frmKHRes1";
      ft::OnNextModal([&](QWidget* br1) {
        walechain::EnterBracketConditions(br1);
        verdict = LabelText(br1, "lblTanHantei");
        Snap(br1, "frmBR1.png");
      EXPECT_EQ(NotWhole(br1), "") << "frmBR1";
        ft::OnNextModal([&](QWidget* br2) {
          auto* sg = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
          ASSERT_GE(sg->MaxRows(), 1);
          sg->ButtonClicked(12, 1, 1);
          EXPECT_FALSE(ft::ChildAs<QWidget>(br2, "cmdCalcDaiza")->isEnabled());
          sg->ButtonClicked(8, 1, 1);
          EXPECT_TRUE(ft::ChildAs<QWidget>(br2, "cmdCalcDaiza")->isEnabled());
          Snap(br2, "frmBR2.png");
      EXPECT_EQ(NotWhole(br2), "") << "frmBR2";
          ft::OnNextModal([&](QWidget* br3) {
            walechain::EnterPedestal(br3);
            EXPECT_EQ(ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->Value(), std::optional<double>(300));
            Snap(br3, "frmBR3.png");
      EXPECT_EQ(NotWhole(br3), "") << "frmBR3";
            ft::Click(br3, "cmdBR3_37");  // OK
          });
          ft::Click(br2, "cmdCalcDaiza");
          ft::Click(br2, "cmdClose");
        });
        ft::Click(br1, "cmdBR1_15");
        ft::Click(br1, "CmdOK");
      });
      ft::Click(res, "cmdKHRES1_24");
      ft::Click(res, "cmdKHRES1_27");
    });
    ft::Click(cond, "cmdButton(0)");
    ft::Click(cond, "cmdButton(2)");  // cancel after a calculation: still stored
  });
  bool ok = false;
  const typHanInf out = han.ExecCalcKH(rec, rec2, ok);
  EXPECT_TRUE(ok);
  // Every marked section of the delivered H table is listed (10); without the OUT ones the
  // 200 x 100 (Zx 181 cm3: 30e6 / 181000 = 165.8 >= 140) drops out.
  EXPECT_EQ(listed, 10);
  EXPECT_EQ(listedWithoutOut, 9);
  // The one-span loads: w = 60 * 2 / 4 = 30 kN/m on each member, M = 30 * 12 * 6 / 72 = 30.00 kN m.
  EXPECT_EQ(forces, "30.00");
  EXPECT_NE(verdict.indexOf(QStringLiteral("･･･ OK")), -1);
  // The pedestal and brackets came back in the record.
  EXPECT_FLOAT_EQ(out.KD_t1, 9);
  EXPECT_FLOAT_EQ(out.KD_a, 300);
  EXPECT_FLOAT_EQ(out.KD_b, 300);  // L = 600 (d3 300 + B 300)
  EXPECT_FLOAT_EQ(out.BR_AB[1], 400);
  EXPECT_EQ(out.BR_Futanritu[2], 100);
  const auto& w = vandra::g.Wale;
  EXPECT_FLOAT_EQ(w.KHResult.H, 300);
  EXPECT_FLOAT_EQ(w.KHResult.SigmaUpper, 22.3f);  // 30e6 / 1.35e6 = 22.22
  // Pedestal of P = 120 kN, a = b = 300, t1 = 9: M = 150 * 120 * 1000 = 18,000,000.
  EXPECT_EQ(w.KD.M, 18000000);
}

// A heavy anchor on light sections gives five-digit stresses; the results
// grid must show them whole, not cut at the left ("0401.0" for 10401.0).
// Td 2880 kN at 30 degrees, three spans of 2.5 m, overhangs 0.6 / 0.4 m,
// lB 1.25 m, n 250 and m 450 entered. The 250 x 125 H-beam's lower wale:
// Th = 2494.15, w = 2494.15 * 250 / 700 * 4 / 8.5 = 419.18 kN/m,
// Mx = 419.18 * 2.5^2 / 10 = 261.99 kN m, My = 1.25 / 4 * 1440 = 450.00 kN m,
// sigma = 261.99e6 / 317e3 + 450e6 / 47.0e3 = 826.47 + 9574.47 = 10400.94 -> 10401.0.
TEST_F(WaleWindows, FiveDigitStressesAreShownWhole) {
  rec.KH_Td = 2880;
  rec.KH_ln = 3;
  rec.KH_l = 2.5f;
  rec.KH_ll = 0.6f;
  rec.KH_lr = 0.4f;
  rec.KH_LB = 1.25f;
  rec.KH_alfa = 30;
  rec.KH_nmCalcType = 1;
  rec.KH_n = 250;
  rec.KH_m = 450;
  std::string sigma, cut;
  ft::OnNextModal([&](QWidget* cond) {
    ft::OnNextModal([&](QWidget* res) {
      auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
      for (int r = 1; r <= grid->MaxRows(); ++r) {
        if (grid->GetText(4, r) == "250" && grid->GetText(5, r) == "125") sigma = grid->GetText(15, r);
        for (int c = 2; c <= 18; ++c)
          if (!grid->TextFits(c, r)) cut += grid->GetText(c, r) + " (" + std::to_string(c) + ") ";
      }
      ft::Click(res, "cmdKHRES1_27");
    });
    ft::Click(cond, "cmdButton(0)");
    ft::Click(cond, "cmdButton(2)");
  });
  bool ok = false;
  han.ExecCalcKH(rec, rec2, ok);
  EXPECT_EQ(sigma, "10401.0");
  EXPECT_EQ(cut, "");
}

// "参考値" of the pedestal: the retaining-wall anchor's tendon of the
// delivered catalogues (E5-1: plate 200 x 19 mm, hole 87 mm, nut 118 mm)
// fills Dr, D, u and t2; the dialog's choice is kept for the next time.
TEST_F(WaleWindows, PedestalReferenceTakesTheTendonsPlateAndNut) {
  Conditions();
  const typSelectAncIndex handed{1, 1, 0, 1, 1, 1};
  rec.KD_CalcType = 2;
  rec2.DodomeDefaultAncIndex = handed;
  rec2.DodomeSelectAncIndex = typSelectAncIndex{-1, -1, -1, -1, -1, -1};
  vandra::g.HanInf = rec;
  vandra::g.Han2Inf = rec2;
  vandra::g.Wale.KHResult.n = vandra::g.Wale.KHResult.m = 300;
  std::vector<std::optional<double>> shown;
  ft::OnNextModal([&](QWidget* br3) {
    auto* refer = ft::ChildAs<QWidget>(br3, "CmdRefer");
    EXPECT_TRUE(refer->isEnabled());
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("プレートおよびナット規格参照"));
      ft::Click(d, "CmdBack");
      ft::Click(d, "OKButton");
    });
    ft::Click(br3, "CmdRefer");
    for (const char* n : {"imnBR3_31", "imnBR3_33", "imnBR3_34", "imnBR3_35"})
      shown.push_back(ft::ChildAs<forms::NumberBox>(br3, n)->Value());
    ft::Click(br3, "cmdBR3_37");  // OK
  });
  frmBR3::ShowForm(nullptr);
  const std::vector<std::optional<double>> expected{118, 87, 200, 19};
  EXPECT_EQ(shown, expected);
  EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_Dr, 118);
  EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_D, 87);
  EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_u, 200);
  EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_t2, 19);
  EXPECT_EQ(vandra::g.Han2Inf.DodomeSelectAncIndex, handed);
}

// In SI the pedestal's number boxes take their patterns, ranges and display
// from their tags: a zero shows as an empty box, a value with the box's
// decimals.
TEST_F(WaleWindows, PedestalBoxesShowTheirTagPatterns) {
  Conditions();
  vandra::g.Wale.KHResult.n = vandra::g.Wale.KHResult.m = 300;
  rec.KD_CalcType = 1;
  rec.KD_t1 = 0, rec.KD_a = 150.4f, rec.KD_h1 = 0, rec.KD_h2 = 12.34f, rec.KD_h3 = 250;
  rec.KD_G = 0, rec.KD_uDash = 0, rec.KD_u = 180, rec.KD_t2 = 19;
  vandra::g.HanInf = rec;
  struct Case {
    const char* box;
    const char* shown;
    double max;
  };
  const Case cases[] = {
      {"imnBR3_23", "", 99999},  {"imnBR3_24", "150", 99999}, {"imnBR3_27", "", 9999.9},
      {"imnBR3_28", "12.3", 9999.9}, {"imnBR3_29", "250.0", 9999.9}, {"imnBR3_32", "", 999},
      {"imNuDash", "", 999},      {"imnBR3_34", "180", 9999},  {"imnBR3_35", "19", 9999},
  };
  ft::OnNextModal([&](QWidget* br3) {
    for (const Case& c : cases) {
      auto* b = ft::ChildAs<forms::NumberBox>(br3, c.box);
      EXPECT_EQ(b->text().toStdString(), c.shown) << c.box;
      EXPECT_EQ(b->MinValue(), 0) << c.box;
      EXPECT_NEAR(b->MaxValue(), c.max, 1e-3) << c.box;
    }
    // b = L - a with L = n + m = 600, shown by the window
    ft::ChildAs<forms::NumberBox>(br3, "imnBR3_24")->UserEnter("150");
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->text().toStdString(), "450");
    ft::ChildAs<forms::NumberBox>(br3, "imnBR3_24")->UserEnter("600");
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->text().toStdString(), "");
    Snap(br3, "frmBR3-zeros.png");
    ft::CloseBox(br3);
  });
  frmBR3::ShowForm(nullptr);
}

// The close box copies nothing: the record keeps what it holds, the values
// at opening or the working values a report copied into it ("キャンセル"
// alone restores the values at opening).
TEST_F(WaleWindows, PedestalCloseBoxLeavesTheRecordAsItIs) {
  Conditions();
  vandra::g.Wale.KHResult.n = vandra::g.Wale.KHResult.m = 300;
  rec.KD_t1 = 12;
  struct Case {
    bool reported;
    const char* close;  // nullptr: the close box
    float expected;
  };
  for (const Case& c : {Case{false, nullptr, 12}, Case{true, nullptr, 20}, Case{true, "CmdCancel", 12}}) {
    vandra::g.HanInf = rec;
    ft::OnNextModal([&c](QWidget* br3) {
      ft::ChildAs<forms::NumberBox>(br3, "imnBR3_23")->UserEnter("20");
      // a report copies the working values into the record before it runs
      if (c.reported) vandra::g.HanInf.KD_t1 = 20;
      if (c.close) ft::Click(br3, QString::fromUtf8(c.close));
      else ft::CloseBox(br3);
    });
    frmBR3::ShowForm(nullptr);
    EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_t1, c.expected) << c.reported << (c.close ? c.close : "close box");
  }
}

// "寸法自動算出": the calculator proposes a, h1, h2 and h3 from the geometry,
// shows them as rounded, and "代入" puts them into the pedestal's boxes,
// which derive b and the least heights; a proposal of 0 or less is refused
// and the calculator stays open.
TEST_F(WaleWindows, SizeCalculatorProposalGoesIntoThePedestal) {
  Conditions();
  rec.KH_alfa = 30;
  rec.KH_nmCalcType = 0;
  rec.KD_t1 = 9;
  rec.KD_a = rec.KD_b = rec.KD_h1 = rec.KD_h2 = rec.KD_h3 = kNE;
  rec.KDcalc_G1 = rec.KDcalc_G2 = rec.KDcalc_E1 = rec.KDcalc_E2 = rec.KDcalc_D = kNE;
  rec.KDcalc_MarumeType = 0;
  vandra::g.HanInf = rec;
  auto& w = vandra::g.Wale;
  w.KHResult.n = w.KHResult.m = 200;
  w.KHResult.TdComp[0] = 100;
  w.Br.SigmaSa = 140;
  w.Br.TauSa = 80;
  auto shown = [](QWidget* calc) {
    QStringList t;
    for (const char* n : {"imN_h1", "imN_h2", "imN_h3", "imN_a"}) t << ft::ChildAs<forms::NumberBox>(calc, n)->Text();
    return t.join(' ').toStdString();
  };
  std::string whole, tenths, wale;
  bool emptyRefused = false;
  std::optional<double> a, b, h1;
  QString h1Caption;
  ft::OnNextModal([&](QWidget* br3) {
    ft::OnNextModal([&](QWidget* calc) {
      wale = (LabelText(calc, "Lbln") + " " + LabelText(calc, "Lblm") + " " + LabelText(calc, "LblL") + " " +
              LabelText(calc, "LblAlpha"))
                 .toStdString();
      ft::ChildAs<forms::NumberBox>(calc, "imN_G1")->UserEnter("100");
      emptyRefused = !ft::ChildAs<QWidget>(calc, "OKButton")->isEnabled();
      for (const char* n : {"imN_G2", "imN_E1", "imN_E2", "imN_D"})
        ft::ChildAs<forms::NumberBox>(calc, n)->UserEnter(std::string(n) == "imN_G2" ? "100"
                                                           : std::string(n) == "imN_D" ? "30"
                                                                                        : "50");
      whole = shown(calc);
      ft::ChildAs<QRadioButton>(calc, "OptMarume(1)")->click();
      tenths = shown(calc);
      ft::ChildAs<QRadioButton>(calc, "OptMarume(0)")->click();
      ft::Click(calc, "OKButton");
    });
    ft::Click(br3, "CmdCalc");
    a = ft::ChildAs<forms::NumberBox>(br3, "imnBR3_24")->Value();
    b = ft::ChildAs<forms::NumberBox>(br3, "imnBR3_25")->Value();
    h1 = ft::ChildAs<forms::NumberBox>(br3, "imnBR3_27")->Value();
    h1Caption = LabelText(br3, "lblBR3_27");
    ft::Click(br3, "cmdBR3_37");  // OK
  });
  frmBR3::ShowForm(nullptr);
  EXPECT_EQ(wale, "200 200 400 30.0");
  EXPECT_TRUE(emptyRefused);
  // G1 = G2 = 100, E1 = E2 = 50, D = 30, n = m = 200, 30 degrees: h1 107.735, h2 52.613,
  // h3 191.318, a 144.77 (always whole).
  EXPECT_EQ(whole, "108 53 191 145");
  EXPECT_EQ(tenths, "107.7 52.6 191.3 145");
  EXPECT_EQ(a, std::optional<double>(145));
  EXPECT_EQ(b, std::optional<double>(255));  // L 400 - a
  EXPECT_EQ(h1, std::optional<double>(108));
  // RA = 100 * 255 / 400 * 1000 = 63750; h1 >= 63750 / (80 * 2 * 9) = 44.27.
  EXPECT_EQ(h1Caption, QStringLiteral("(mm) (h1≧44.3)"));
  const typHanInf& out = vandra::g.HanInf;
  EXPECT_FLOAT_EQ(out.KD_a, 145);
  EXPECT_FLOAT_EQ(out.KD_b, 255);
  EXPECT_FLOAT_EQ(out.KD_h2, 53);
  EXPECT_FLOAT_EQ(out.KDcalc_G1, 100);
  EXPECT_FLOAT_EQ(out.KDcalc_D, 30);
  EXPECT_EQ(out.KDcalc_MarumeType, 0);

  // n = 10: a = (-28.87 + (20 - 28.87) 0.866) / 2.02 < 0 is refused; Cancel keeps the pedestal.
  w.KHResult.n = 10;
  ft::ScriptMsgBox({forms::vbOK});
  bool stayed = false;
  ft::OnNextModal([&](QWidget* br3) {
    ft::OnNextModal([&](QWidget* calc) {
      ft::Click(calc, "OKButton");
      stayed = calc->isVisible();
      ft::Click(calc, "CancelButton");
    });
    ft::Click(br3, "CmdCalc");
    ft::Click(br3, "cmdBR3_37");
  });
  frmBR3::ShowForm(nullptr);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("マイナスの値は代入できません。入力し直してください。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
  EXPECT_TRUE(stayed);
  EXPECT_FLOAT_EQ(vandra::g.HanInf.KD_a, 145);
  EXPECT_EQ(script.Unused(), "");
}

// The bracket results: output and pedestal need a section for both
// brackets; unticking one or switching the tab drops the choice; a lower
// angle thinner than the two-sided weld's leg asks first, and "いいえ" ends
// the request before the report choice.
TEST_F(WaleWindows, BracketResultsChoiceAndTheThicknessQuestion) {
  AngleBrackets(1, 7);
  auto& w = vandra::g.Wale;
  w.HaraOutputMode = 1;
  w.HaraPrintFlag = 0;
  ft::ScriptMsgBox({forms::vbNo});
  ft::OnNextModal([&](QWidget* br2) {
    auto* grid = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
    auto* daiza = ft::ChildAs<QWidget>(br2, "cmdCalcDaiza");
    auto* print = ft::ChildAs<QWidget>(br2, "cmdPrintout(0)");
    ASSERT_GE(grid->MaxRows(), 2);
    int thin = 0;
    for (int r = 1; r <= grid->MaxRows() && !thin; ++r)
      if (vb::Val(grid->GetText(3, r)) < 7) thin = r;
    ASSERT_GT(thin, 0);
    EXPECT_FALSE(daiza->isEnabled());
    grid->ButtonClicked(12, thin, 1);  // lower only
    EXPECT_FALSE(daiza->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    grid->ButtonClicked(8, 1, 1);
    EXPECT_TRUE(daiza->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_FLOAT_EQ(w.Br.Sect[1], static_cast<float>(vb::Val(grid->GetText(3, thin))));
    grid->ButtonClicked(8, 1, 0);  // unticked: the lower choice is not enough
    EXPECT_FALSE(daiza->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    grid->ButtonClicked(8, 1, 1);
    // "いいえ" to the thickness question: no report choice, nothing printed.
    ft::Click(br2, "cmdPrintout(0)");
    EXPECT_EQ(w.HaraOutputMode, 0);
    EXPECT_EQ(w.HaraPrintFlag, 0);
    auto* tabs = ft::ChildAs<forms::TabStrip>(br2, "TabBR2");
    tabs->SetSelectedIndex(2);
    EXPECT_EQ(w.BrSelected[0], 0);
    EXPECT_EQ(w.BrSelected[1], 0);
    EXPECT_FALSE(daiza->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    ft::Click(br2, "cmdClose");
  });
  frmBR2::ShowForm(nullptr);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text,
            QStringLiteral("両側溶接で下部ブラケットの部材厚が t ＜ D (脚長)となっていますが、このまま計算してもよろしいですか？"));
  EXPECT_EQ(script.Unused(), "");
}

// The section list of the bracket results shows, in SI, the area, the two
// radii of gyration and the allowable stresses with one decimal (the table
// gives cm2 and cm; the list mm2 and mm).
TEST_F(WaleWindows, BracketSectionListShowsOneDecimalInSI) {
  AngleBrackets(0, 6);
  struct Case {
    int tab;
    const char *H, *B, *A, *ix, *iy;
  };
  // From the delivered tables (cm2, cm): L-50x50x6 5.644, 1.49; L-90x90x10
  // 17.0, 2.71; L-100x100x10 19.0, 3.03; L-90x75x9 14.04, 2.79 and 2.2.
  const Case cases[] = {{1, "50", "6", "564.4", "14.9", "14.9"},
                        {1, "90", "10", "1700.0", "27.1", "27.1"},
                        {1, "100", "10", "1900.0", "30.3", "30.3"},
                        {2, "90", "9", "1404.0", "27.9", "22.0"}};
  ft::OnNextModal([&](QWidget* br2) {
    auto* grid = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
    auto* tabs = ft::ChildAs<forms::TabStrip>(br2, "TabBR2");
    for (const Case& c : cases) {
      if (tabs->SelectedIndex() != c.tab) tabs->SetSelectedIndex(c.tab);
      int row = 0;
      for (int r = 1; r <= grid->MaxRows() && !row; ++r)
        if (grid->GetText(1, r) == c.H && grid->GetText(3, r) == c.B) row = r;
      ASSERT_GT(row, 0) << c.H;
      EXPECT_EQ(grid->GetText(4, row), c.A) << c.H;
      EXPECT_EQ(grid->GetText(6, row), c.ix) << c.H;
      EXPECT_EQ(grid->GetText(7, row), c.iy) << c.H;
      // the allowable stresses of both brackets: one decimal
      for (int col : {11, 15}) {
        const std::string t = grid->GetText(col, row);
        EXPECT_TRUE(t.size() > 2 && t[t.size() - 2] == '.') << c.H << " " << col << " " << t;
      }
    }
    Snap(br2, "frmBR2-decimals.png");
    ft::Click(br2, "cmdClose");
  });
  frmBR2::ShowForm(nullptr);
}

// The allowable stresses under the bracket results stand under their own
// columns: the chords' under the upper and lower chord columns (9, 13), the
// diagonals' "－" under 10, 11, 14 and 15. Side by side they read as the
// values of the wrong members.
TEST_F(WaleWindows, BracketAllowableStressesStandUnderTheirColumns) {
  AngleBrackets(0, 6);
  ft::OnNextModal([&](QWidget* br2) {
    auto* grid = ft::ChildAs<forms::Grid>(br2, "grdBRRes1");
    const int underCol[6] = {9, 13, 10, 11, 14, 15};
    for (int i = 0; i < 6; ++i) {
      auto* lbl = ft::ChildAs<QLabel>(br2, QString("lblBR2_18(%1)").arg(i).toUtf8().constData());
      const QRect cell = grid->CellRect(underCol[i], 1);
      ASSERT_FALSE(cell.isEmpty()) << underCol[i];
      const int left = grid->viewport()->mapTo(br2, cell.topLeft()).x();
      const int mid = lbl->mapTo(br2, QPoint(lbl->width() / 2, 0)).x();
      EXPECT_GE(mid, left) << i;
      EXPECT_LT(mid, left + cell.width()) << i;
    }
    EXPECT_EQ(LabelText(br2, "lblBR2_18(2)"), QStringLiteral("－"));
    EXPECT_FALSE(LabelText(br2, "lblBR2_18(1)").isEmpty());
    // A heading of a name over its unit is two lines: each as wide as its span.
    for (int c : {1, 4, 5, 6}) {
      int width = 0;
      for (int k = c; k < c + (c == 1 ? 3 : c == 6 ? 2 : 1); ++k) width += grid->ColPixels(k);
      EXPECT_GE(width, grid->TextPixels(c, sheet::kSpreadHeader)) << grid->GetText(c, sheet::kSpreadHeader);
    }
    EXPECT_EQ(NotWhole(br2), "");
    ft::Click(br2, "cmdClose");
  });
  frmBR2::ShowForm(nullptr);
}

// The explanation windows and the pedestal's size calculator: each opens
// inside the screen (the window tests' own check) with its texts whole.
TEST_F(WaleWindows, ExplanationsAndTheSizeCalculatorOpenWhole) {
  Conditions();
  vandra::g.HanInf = rec;
  vandra::g.Wale.KHResult.n = vandra::g.Wale.KHResult.m = 300;
  std::vector<std::string> opened;
  auto looking = [&](const char* close) {
    return [&opened, close](QWidget* w) {
      opened.push_back(w->objectName().toStdString());
      EXPECT_EQ(NotWhole(w), "") << w->objectName().toStdString();
      Snap(w, (w->objectName() + ".png").toUtf8().constData());
      ft::Click(w, close);
    };
  };
  const std::vector<std::pair<const char*, std::function<void()>>> notes = {
      {"CmdClose", [] { walenotes::ShowTauRitu(nullptr); }},
      {"OKButton", [] { walenotes::ShowHosokuKajyuu(nullptr); }},
      {"OKButton", [] { walenotes::ShowDaizaPlate(nullptr); }},
      {"OKButton", [] { walenotes::ShowHosokuFutanritu(nullptr); }},
      {"OKButton", [] { walenotes::ShowBracketSyousa(nullptr); }},
      {"OKButton", [] { walenotes::ShowHosokuPlateAtu(nullptr); }},
      {"OKButton",
       [] {
         walenotes::ShowHosokuKyakutyou(QStringLiteral("6 ≦ S ≦ 9"), QStringLiteral("t1 = 9 mm"),
                                        QStringLiteral("t2 = 12 mm"), nullptr);
       }},
  };
  for (const auto& [close, open] : notes) {
    ft::OnNextModal(looking(close));
    open();
  }
  ft::OnNextModal([&](QWidget* br3) {
    ft::OnNextModal([&](QWidget* calc) {
      opened.push_back(calc->objectName().toStdString());
      EXPECT_EQ(NotWhole(calc), "") << "frmCalcDaiza";
      // The drawing names the dimensions its boxes ask for.
      const QPixmap shown = ft::ChildAs<forms::PictureBox>(calc, "PicModel")->Picture();
      EXPECT_EQ(shown.toImage(), walepic::Draw(walepic::kPedestalSizes, shown.size(), 0).toImage());
      Snap(calc, "frmCalcDaiza.png");
      ft::CloseBox(calc);
    });
    ft::Click(br3, "CmdCalc");
    ft::CloseBox(br3);
  });
  frmBR3::ShowForm(nullptr);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmTauRitu", "frmHosokuKajyuu", "DlgDaizaPlate", "frmHosokuFutanritu",
                                              "DlgBracketSyousa", "frmHosokuPlateAtu", "frmHosokuKyakutyou",
                                              "frmCalcDaiza"}));
}

}  // namespace

namespace {

// Each explanation opens with its caption, shows every text whole and
// closes by its button; the shear reference keeps its grades under
// "鋼材記号" and its values in their columns.
TEST_F(WaleWindows, ExplanationsShowTheirTablesAndModelsWhole) {
  struct Row {
    const char* caption;
    const char* close;
    std::function<void()> open;
  };
  const std::vector<Row> table = {
      {"見込み許容せん断応力度の参考", "CmdClose", [] { walenotes::ShowTauRitu(nullptr); }},
      {"作用荷重について", "OKButton", [] { walenotes::ShowHosokuKajyuu(nullptr); }},
      {"プレート検討式の解説", "OKButton", [] { walenotes::ShowDaizaPlate(nullptr); }},
      {"アンカー荷重の負担率について", "OKButton", [] { walenotes::ShowHosokuFutanritu(nullptr); }},
      {"ブラケット計算の応力度照査方法について", "OKButton", [] { walenotes::ShowBracketSyousa(nullptr); }},
      {"板厚について", "OKButton", [] { walenotes::ShowHosokuPlateAtu(nullptr); }},
      {"脚長について", "OKButton",
       [] {
         walenotes::ShowHosokuKyakutyou(QStringLiteral("4.2 ≦ D ＜ 9"), QStringLiteral("薄い方の母材厚(ブラケット)　t1 ＝ 9 (mm)"),
                                        QStringLiteral("厚い方の母材厚(鋼管杭)　　  t2 ＝ 9 (mm)"), nullptr);
       }},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.caption);
    bool shown = false;
    ft::OnNextModal([&](QWidget* w) {
      shown = true;
      EXPECT_EQ(w->windowTitle().toStdString(), r.caption);
      EXPECT_EQ(NotWhole(w), "");
      EXPECT_TRUE(testsupport::RenderPicture(w, w->objectName() + QStringLiteral(".png")));
      if (w->objectName() == QStringLiteral("frmTauRitu")) {
        auto* g = ft::ChildAs<forms::Grid>(w, "vaSpread1");
        EXPECT_EQ(g->GetText(4, sheet::kSpreadHeader), "鋼材記号");
        EXPECT_EQ(g->GetText(4, sheet::kSpreadHeader + 1), "SS400\nSM400\nSMA400W\nSKK400\nSKY400");
        EXPECT_EQ(g->GetText(1, 2), "溶接部");
        EXPECT_EQ(g->GetText(7, 2), "145");  // SM570 in the shop weld
        EXPECT_EQ(g->GetText(4, 3), "原則として工場溶接と同じ値とする。");
        auto* g2 = ft::ChildAs<forms::Grid>(w, "vaSpread2");
        EXPECT_EQ(g2->GetText(3, 1), "160");  // SM490
      }
      if (w->objectName() == QStringLiteral("frmHosokuKyakutyou")) {
        EXPECT_EQ(LabelText(w, "LblHani").toStdString(), "4.2 ≦ D ＜ 9 とする。");
        // The rule's text as written; its radical sign is drawn over "2・t2".
        EXPECT_EQ(LabelText(w, "LblRule").toStdString(), "2・t2    ≦　D　＜ ｔ1");
        // No line breaks but the texts' own: "(mm)" stays beside its thickness.
        for (const char* name : {"LblHani", "LblTitle(0)", "LblTitle(1)"}) {
          auto* l = ft::ChildAs<QLabel>(w, name);
          EXPECT_LT(l->height(), 2 * l->fontMetrics().lineSpacing()) << name;
        }
      }
      ft::Click(w, QString::fromUtf8(r.close));
    });
    r.open();
    EXPECT_TRUE(shown);
  }
}

// "会検情報" opens the support site's page set as Kaiken= under [WebPage] of
// the data folder's Temira.ini, and only a plain web address; without one it
// stays greyed.
TEST_F(WaleWindows, AuditInformationOpensOnlyItsConfiguredWebPage) {
  Conditions();
  vandra::g.HanInf = rec;
  const struct {
    const char* ini;    // the file's text, nullptr for no file
    const char* opens;  // "" = greyed
  } cases[] = {
      {nullptr, ""},
      {"[WebPage]\r\nKaiken=https://example.com/braket\r\n", "https://example.com/braket"},
      {"[WebPage]\r\nKaiken=http://example.com/a?b=1\r\n", "http://example.com/a?b=1"},
      {"[WebPage]\r\nKaiken=file:///etc/passwd\r\n", ""},
      {"[WebPage]\r\nKaiken=javascript:alert(1)\r\n", ""},
      {"[Temira]\r\nKaiken=https://example.com/other\r\n", ""},  // another section
  };
  const auto ini = prog.Path() / "HanData" / "Temira.ini";
  for (const auto& c : cases) {
    std::filesystem::remove(ini);
    if (c.ini) std::ofstream(ini, std::ios::binary) << c.ini;
    frmBR1 w;
    forms::FlatButton* b = w.PmFlatBtnKaiken;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("会検情報"));
    const std::string label = c.ini ? c.ini : "(no file)";
    if (!*c.opens) {
      EXPECT_FALSE(b->isEnabled()) << label;
      EXPECT_EQ(b->toolTip(), QStringLiteral("この機能はまだ利用できません。")) << label;
      continue;
    }
    EXPECT_TRUE(b->isEnabled()) << label;
    EXPECT_EQ(ft::ClickForHelpPage(b), QString::fromUtf8(c.opens)) << label;
  }
}

// The wale member's caption over the bracket figure stands on clear
// ground: the figure draws nothing under it but the pile, for every steel,
// bracket kind and self-weight position.
TEST_F(WaleWindows, TheWaleMemberCaptionOverTheBracketFigureIsNotDrawnOver) {
  Conditions();
  vandra::g.HanInf = rec;
  walecalc::WaleResult& r = vandra::g.Wale.KHResult;
  r.H = r.B = 300;
  r.t1 = 10;
  r.t2 = 15;
  for (int16_t kouzai : {0, 1})
    for (int16_t kind : {0, 1})
      for (int16_t db1 : {0, 1}) {
        SCOPED_TRACE(std::to_string(kouzai) + " " + std::to_string(kind) + " " + std::to_string(db1));
        vandra::g.HanInf.KH_Kouzai = kouzai;
        vandra::g.HanInf.BR_KouzaiType = kind;
        vandra::g.HanInf.BR_DB1Type = db1;
        int ink = -1;
        ft::OnNextModal([&](QWidget* d) {
          auto& w = *static_cast<frmBR1*>(d);
          EXPECT_TRUE(w.lblBR1_14->text().startsWith(QStringLiteral("腹起こし材:"))) << w.lblBR1_14->text().toStdString();
          const QRect caption = w.lblBR1_14->geometry();
          w.lblBR1_14->hide();
          const QImage img = w.PicBraket->grab().toImage();
          const int pile = static_cast<int>(w.PicBraket->width() * 0.15);
          ink = 0;
          for (int y = caption.top(); y <= caption.bottom() && y < img.height(); ++y)
            for (int x = caption.left(); x <= caption.right() && x < img.width(); ++x)
              if (std::abs(x - pile) > 3 && qGray(img.pixel(x, y)) < 200) ++ink;
          ft::Click(d, "CmdCancel");
        });
        frmBR1::ShowForm(nullptr);
        EXPECT_EQ(ink, 0);
      }
}

// The plate-thickness note and its caption are there for a plate bracket
// only, on opening and when the bracket kind is chosen.
TEST_F(WaleWindows, ThePlateThicknessNoteShowsWithItsCaptionForPlatesOnly) {
  Conditions();
  vandra::g.HanInf = rec;
  vandra::g.Wale.KHResult.H = vandra::g.Wale.KHResult.B = 300;
  for (int16_t kind : {0, 1}) {
    vandra::g.HanInf.BR_KouzaiType = kind;
    std::vector<bool> shown;  // on opening, after choosing the other kind, after choosing back
    ft::OnNextModal([&](QWidget* d) {
      auto& w = *static_cast<frmBR1*>(d);
      const auto note = [&] {
        EXPECT_EQ(w.Cmdt->isHidden(), w.LblPlateAtu->isHidden());
        shown.push_back(!w.Cmdt->isHidden());
      };
      note();
      w.OptBraket[1 - kind]->click();
      note();
      w.OptBraket[kind]->click();
      note();
      ft::Click(d, "CmdCancel");
    });
    frmBR1::ShowForm(nullptr);
    EXPECT_EQ(shown, (std::vector<bool>{kind == 1, kind == 0, kind == 1})) << kind;
  }
}

}  // namespace

// The size calculator's drawing writes each dimension the window asks for
// (G1, G2, E1, E2, D) and the wale's n, m and α, inside the picture, apart
// from one another, for both wale steels.
// The bracket figure names DB1 under the upper chord and the points A, B and
// C apart from one another at the size of either window that shows it (the
// plate results' small picture too), every name inside the picture.
TEST(WalePictures, BracketNamesStandApart) {
  for (const QSize size : {QSize(256, 196), QSize(156, 116)})
    for (int variant = 0; variant < 8; ++variant) {
      SCOPED_TRACE(std::to_string(size.width()) + " " + std::to_string(variant));
      const std::vector<walepic::Callout> c = walepic::BracketCallouts(size, variant);
      std::vector<QString> names;
      for (const auto& x : c) names.push_back(x.text);
      EXPECT_EQ(names, (std::vector<QString>{(variant & 1) ? "DB1=H/2+w" : "DB1=H+w", "A", "B", "C"}));
      const QImage img = walepic::Draw(walepic::kBracket, size, variant).toImage();
      for (size_t i = 0; i < c.size(); ++i) {
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(c[i].rect)) << c[i].text.toStdString();
        for (size_t j = i + 1; j < c.size(); ++j)
          EXPECT_FALSE(c[i].rect.intersects(c[j].rect)) << c[i].text.toStdString() << " " << c[j].text.toStdString();
        int ink = 0;
        const QRect r = c[i].rect.toRect();
        for (int y = r.top(); y <= r.bottom(); ++y)
          for (int x = r.left(); x <= r.right(); ++x) ink += qGray(img.pixel(x, y)) < 128;
        EXPECT_GT(ink, 6) << c[i].text.toStdString();
      }
    }
}

TEST(WalePictures, PedestalSizesNameTheirDimensions) {
  const QSize size(196, 176);
  const std::vector<walepic::Callout> c = walepic::PedestalSizeCallouts(size);
  std::vector<QString> names;
  for (const auto& x : c) names.push_back(x.text);
  EXPECT_EQ(names, (std::vector<QString>{"G1", "n", "m", "G2", "E1", "E2", "D", QStringLiteral("α")}));
  for (int variant : {0, 1}) {
    const QImage img = walepic::Draw(walepic::kPedestalSizes, size, variant).toImage();
    for (size_t i = 0; i < c.size(); ++i) {
      SCOPED_TRACE(c[i].text.toStdString());
      EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(c[i].rect));
      for (size_t j = i + 1; j < c.size(); ++j) EXPECT_FALSE(c[i].rect.intersects(c[j].rect)) << c[j].text.toStdString();
      int ink = 0;
      const QRect r = c[i].rect.toRect();
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ink += qGray(img.pixel(x, y)) < 128;
      EXPECT_GT(ink, 6);  // the name is written there
    }
  }
  if (testsupport::KeepingPictures())
    for (int variant : {0, 1})
      walepic::Draw(walepic::kPedestalSizes, {392, 352}, variant)
          .save(QString::fromStdString(testsupport::PicturePath("pedestal-sizes-" + std::to_string(variant) + ".png").string()));
  // A larger picture scales the places with it.
  EXPECT_EQ(walepic::PedestalSizeCallouts({392, 352})[0].rect, QRectF(4, 50, 52, 28));
}
