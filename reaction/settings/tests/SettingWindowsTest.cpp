// The settings window and the condition windows, driven headless through
// the facade as the main window drives them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "platform/forms/Buttons.h"
#include "platform/forms/Pictures.h"
#include "common/widgets/ClickPicture.h"
#include "reaction/conditions/frmCalcBase.h"
#include "reaction/conditions/frmCalcZIVOV.h"
#include "reaction/conditions/frmH4.h"
#include "reaction/settings/core/ProductTexts.h"
#include "reaction/settings/tests/SettingWindowsFixture.h"

namespace {

// The pages shown, tab 0 to 12: type, frame model, plate model, three load
// pages (supports on frames / plates, elastic foundation), moments,
// allowable stresses, member strengths, cracks, bearing and Td, ZIVOV,
// backfill.
// The values the result screen shows, taken from the calculation it shows.
void Shown(std::map<QString, QString>& m) {
  const typHanInf& h = vandra::g.HanInf;
  auto n = [](double v, int d) { return QString::number(v, 'f', d); };
  m[QStringLiteral("接地面積 (m2)")] = n(h.Sekimen, 3);
  m[QStringLiteral("地盤反力度 q (kN/m2)")] = n(h.q, 0);
  m[QStringLiteral("等分布荷重 w 縦梁 (kN/m)")] = n(h.w[1], 2);
  m[QStringLiteral("最大曲げモーメント Mmax (kN・m)")] = n(h.Mmax[0], 2);
  m[QStringLiteral("最大せん断力 Smax (kN)")] = n(h.Smax[0], 2);
  m[QStringLiteral("必要鉄筋量 縦梁 (mm2)")] = n(h.As1[1], 1);
}

TEST_F(Windows, EachTypeShowsItsPages) {
  rec.WakuCalcType = 1;  // allowable stresses
  const int16_t typeBefore = rec.Type_Han;
  struct Row {
    int16_t type;
    const char* pages;
  };
  const std::vector<Row> table = {
      {0, "1101001100101"},  {1, "1101001100101"},  {2, "1010101100101"},  {3, "1010101100101"},
      {4, "1101001100101"},  {5, "1000000100111"},  {6, "1000000000101"},  {7, "1000000000101"},
      {8, "1000000000101"},  {9, "1000000000101"},  {10, "1000000000101"}, {11, "1000000000101"},
      {12, "1000000000101"}, {13, "1000000000101"}, {14, "1000000000101"}, {15, "1000000000101"},
      {16, "1000000000101"}, {17, "1000000000101"}, {18, "1000000000101"}, {19, "1000000000101"},
      {20, "1000000000101"}, {21, "1000000000101"}, {22, "1000000000101"}, {23, "1000000000101"},
      {24, "1010101100101"}};
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    ASSERT_NE(f, nullptr);
    for (const Row& r : table) {
      f->optHanSyubetu_Click(r.type);
      EXPECT_EQ(Tabs(f), r.pages) << "type " << r.type;
    }
    // The elastic foundation moves the load page of a plate; the limit-state
    // design of a frame trades the allowable stresses for its two pages.
    f->optHanSyubetu_Click(2);
    f->optKouzou_Click(1, 1);
    EXPECT_EQ(Tabs(f), "1010011100101");
    f->optKouzou_Click(1, 0);
    f->optHanSyubetu_Click(1);
    f->OptSyousaType_Click(0);
    EXPECT_EQ(Tabs(f), "1101001011101");
    EXPECT_TRUE(f->OptSyousaType[0]->isEnabled());
    f->optHanSyubetu_Click(2);  // a plate: the design-method options are greyed
    EXPECT_FALSE(f->OptSyousaType[0]->isEnabled());
    ft::CloseBox(f);
  }));
  EXPECT_EQ(rec.Type_Han, typeBefore) << "closing the window stores nothing";
}

// The type groups remember their last type; a change of type resets the
// check positions; a click on a model picture chooses that model, except on
// the universal board, which has one model only.
TEST_F(Windows, TypeGroupsCheckPositionsAndTheModelPictures) {
  rec.Type_Han = 0;
  rec.Kouzou = 0;
  rec.Type_SmaxSyousa = 2;
  rec.Type_MmaxSyousa = 2;
  rec.IsSiji = vb::vbFalse;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    const typHanInf& w = f->WorkRecord();
    // Opened on the supports model: both model pages show it chosen.
    EXPECT_TRUE(f->optKouzou1[0]->isChecked());
    EXPECT_TRUE(f->optKouzou2[0]->isChecked());
    f->OptHanType[1]->click();
    EXPECT_EQ(w.Type_Han, 8);  // フィットフレーム
    f->OptHanType[2]->click();
    EXPECT_EQ(w.Type_Han, 21);  // AS鋼製受圧板
    EXPECT_FALSE(f->optHanSyubetu[8]->isChecked());  // the concrete option shown last is cleared
    f->OptHanType[0]->click();
    EXPECT_EQ(w.Type_Han, 0);
    // The group switches call the type handler with the type shown: the
    // check positions are reset only by choosing another type.
    EXPECT_EQ(w.Type_SmaxSyousa, 2);
    // Each group comes back on the type last chosen in it; the other group's
    // option shown last is cleared.
    f->optHanSyubetu[18]->click();  // KIT受圧板
    f->OptHanType[1]->click();
    EXPECT_EQ(w.Type_Han, 8);
    EXPECT_TRUE(f->optHanSyubetu[8]->isChecked());
    EXPECT_FALSE(f->optHanSyubetu[18]->isChecked());
    f->OptHanType[2]->click();
    EXPECT_EQ(w.Type_Han, 18);
    EXPECT_TRUE(f->optHanSyubetu[18]->isChecked());
    EXPECT_FALSE(f->optHanSyubetu[8]->isChecked());
    f->OptHanType[0]->click();
    EXPECT_EQ(w.Type_Han, 0);
    f->optHanSyubetu[4]->click();
    EXPECT_EQ(w.Type_SmaxSyousa, 0);
    EXPECT_EQ(w.Type_MmaxSyousa, 0);
    EXPECT_TRUE(f->optSmax[0]->isChecked());
    // Model pictures: 1 and 3 the beam on elastic foundation, 0 and 2 the
    // supports; a click on the model page chooses the model of the picture.
    f->SSTab1->setCurrentIndex(1);
    QWidget* pic = f->PicKouzou[1];
    QTest::mouseClick(pic, Qt::LeftButton, {}, pic->rect().center());
    EXPECT_EQ(w.Kouzou, 1);
    EXPECT_EQ(w.Buntan, 0);
    EXPECT_TRUE(f->optKouzou1[1]->isChecked());
    EXPECT_TRUE(f->optKouzou2[1]->isChecked());
    EXPECT_EQ(Tabs(f), "1100011100101");  // the load page of the elastic foundation
    f->PicKouzou_Click(2);
    EXPECT_EQ(w.Kouzou, 0);
    EXPECT_TRUE(f->optKouzou1[0]->isChecked());
    EXPECT_EQ(Tabs(f), "1101001100101");
    // The universal board: model 0 with the check positions at u/2, and its
    // pictures choose nothing.
    f->PicKouzou_Click(3);
    EXPECT_EQ(w.Kouzou, 1);
    f->optHanSyubetu[24]->click();
    EXPECT_EQ(w.Kouzou, 0);
    EXPECT_EQ(w.Buntan, 0);
    EXPECT_EQ(w.Type_SmaxSyousa, 1);
    EXPECT_EQ(w.Type_MmaxSyousa, 1);
    EXPECT_FALSE(f->lblUniModel->isHidden());
    EXPECT_TRUE(f->optKouzou2[0]->isHidden());
    f->PicKouzou_Click(1);
    EXPECT_EQ(w.Kouzou, 0);
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_EQ(rec.Type_Han, 24);
  EXPECT_EQ(rec.Kouzou, 0);
}

// A record of a withdrawn product opens on it, its option disabled, and its
// group comes back to it after another group was shown; a product page
// shows only the type, bearing and backfill tabs, with the design method
// greyed and kept.
TEST_F(Windows, WithdrawnTypeStaysChosenInItsGroup) {
  const struct {
    int16_t type, group, other, otherType;
  } cases[] = {{9, 1, 2, 21}, {13, 2, 1, 8}, {10, 1, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    rec.Type_Han = c.type;
    rec.WakuCalcType = 0;
    rec.IsSiji = vb::vbFalse;
    EXPECT_TRUE(Settings([&](frmSetting* f) {
      const typHanInf& w = f->WorkRecord();
      EXPECT_TRUE(f->OptHanType[static_cast<size_t>(c.group)]->isChecked());
      EXPECT_TRUE(f->optHanSyubetu[static_cast<size_t>(c.type)]->isChecked());
      EXPECT_FALSE(f->optHanSyubetu[static_cast<size_t>(c.type)]->isEnabled());
      EXPECT_EQ(Tabs(f), "1000000000101");
      EXPECT_FALSE(f->FrameCalcType->isEnabled());
      f->OptHanType[static_cast<size_t>(c.other)]->click();
      EXPECT_EQ(w.Type_Han, c.otherType);
      f->OptHanType[static_cast<size_t>(c.group)]->click();
      EXPECT_EQ(w.Type_Han, c.type);
      EXPECT_TRUE(f->optHanSyubetu[static_cast<size_t>(c.type)]->isChecked());
      EXPECT_EQ(w.WakuCalcType, 0);
      ft::Click(f, "cmdButton(0)");
    }));
    EXPECT_EQ(rec.Type_Han, c.type);
  }
}

// Every page of every reaction-body type, in both design methods and both
// structural models, shows its texts whole at the program's font.
TEST_F(Windows, EveryPageOfEveryTypeShowsItsTextsWhole) {
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    std::map<std::string, std::string> cut;
    auto look = [&](const std::string& what) {
      ft::OnEveryPage(f, [&](int page) {
        for (const QString& t : ft::NotShownWhole(f))
          cut.emplace(t.toStdString(), what + " page " + std::to_string(page));
      });
    };
    for (int16_t type = 0; type <= 24; ++type) {
      f->optHanSyubetu_Click(type);
      for (int method : {1, 0}) {
        if (f->OptSyousaType[method]->isEnabled()) f->OptSyousaType_Click(method);
        look("type " + std::to_string(type) + " method " + std::to_string(method));
      }
      if (type == 2) {  // a plate on an elastic foundation
        f->optKouzou_Click(1, 1);
        look("type 2 elastic");
        f->optKouzou_Click(1, 0);
      }
    }
    for (const auto& [text, where] : cut) ADD_FAILURE() << where << ": " << text;
    ft::CloseBox(f);
  }));
}

// qa is entered in the component's unit system: kN/m² in SI, tf/m² in
// gravitational units.
TEST_F(Windows, BearingCapacityUnitFollowsTheUnitSystem) {
  rec.Type_Han = 2;
  rec.IsSiji = vb::vbTrue;
  for (const auto& [si, unit] : {std::pair{true, "(kN/m²)"}, std::pair{false, "(tf/m²)"}}) {
    han.SIunit(si);
    QString shown;
    Settings([&](frmSetting* f) {
      shown = f->lblSiji[1]->text() + f->lblSiji[2]->text();
      ft::Click(f, "cmdButton(1)");
    });
    EXPECT_EQ(shown.toStdString(), unit);
  }
  han.SIunit(true);
}

TEST_F(Windows, LeavingChecksTheInputsAndStoresOnlyOnOk) {
  rec.Type_Han = 2;
  rec.WakuCalcType = 1;
  rec.IsSiji = vb::vbTrue;
  rec.Siji = 0;
  ft::ScriptMsgBox({forms::vbOK});
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    ft::Click(f, "cmdButton(0)");  // OK without qa: told, the window stays
    ASSERT_TRUE(f->isVisible());
    f->imnSiji->UserEnter("150");
    f->imnHosei[0]->UserEnter("30");  // no effect while the reduction is off
    ft::Click(f, "cmdButton(2)");     // 反力体計算へ
  }));
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_NE(ft::ShownMsgBoxes()[0].text.toStdString().find("地盤の許容支持力"), std::string::npos);
  EXPECT_EQ(rec.Siji, 150);
  EXPECT_EQ(han.ReturnFlag(), 1);
  // Cancel leaves the records alone.
  EXPECT_FALSE(Settings([&](frmSetting* f) {
    f->imnSiji->UserEnter("999");
    ft::Click(f, "cmdButton(1)");
  }));
  EXPECT_EQ(rec.Siji, 150);
}

TEST_F(Windows, SubgradeCalculatorHandsKBack) {
  // Av 0.25 m2, Eo 5600 kN/m2, alpha 4: Bv = 0.5 m,
  // Kvo = 4 x 5600 / 0.3 = 74667 kN/m3 = 7.47 x 10^4,
  // K = 7.47 x (0.5 / 0.3)^(-3/4) = 7.47 x 0.6817 = 5.09 -> 5.1 x 10^4.
  double av = 0, bv = 0, eo = 0, al = 0, kvo = 0, k = 0;
  ft::OnNextModal([](QWidget* w) {
    auto* n6 = qobject_cast<frmN6*>(w);
    n6->imnAv->UserEnter("0.25");
    n6->imnEo->UserEnter("5600");
    n6->imnAlfa->UserEnter("4");
    ft::Click(w, "cmdOk");
  });
  EXPECT_EQ(frmN6::ShowForm(av, bv, eo, al, kvo, k), -1);
  EXPECT_DOUBLE_EQ(bv, 0.5);
  EXPECT_NEAR(kvo, 7.47, 1e-6);
  EXPECT_NEAR(k, 5.1, 1e-6);
}

// The worked slope frame: Td 200 kN, one section 400 x 400 with d 340, two
// spans of 2.0 m and ends of 0.5 m both ways, formulas of the civil
// engineering handbook (Km 1/8, Ks 5/8 for two spans), w = Td / (2 lh):
//   L = 2 x 2 + 1 = 5 m, lh = lw = 5 / 3 = 1.67 m,
//   contact A = 0.4 x (2 + 2 - 0.4) = 1.44 m2, q = 200 / 1.44 -> 139 kN/m2,
//   w = 200 / (1.67 + 1.67 - 0.4) = 68.03 kN/m,
//   Mmax = 68.03 x 2^2 / 8 = 34.02 kN.m, Smax = 5/8 x 68.03 x 2 = 85.04 kN,
//   As = 34.02e6 / (340 x 180 x 7/8) = 635.3 mm2.
TEST_F(Windows, FrameConditionsCalculateWhatTheWorkedFrameGives) {
  WorkedFrame();
  rec.WakuCalcType = 1;
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  std::map<QString, QString> shown;
  ft::OnNextModal([&](QWidget* calc) {
    Snap(calc, "frame-conditions.png");
    ft::OnNextModal([&](QWidget* result) {
      EXPECT_EQ(result->objectName(), "frmRes1");
      Shown(shown);
      // The screen's own labels show the governing moment and shear.
      shown[QStringLiteral("最大曲げモーメント Mmax (kN・m)")] = ft::ChildAs<QLabel>(result, "LblMmax")->text();
      shown[QStringLiteral("最大せん断力 Smax (kN)")] = ft::ChildAs<QLabel>(result, "LblSmax")->text();
      Snap(result, "frame-result.png");
      ft::CloseBox(result);
    });
    ft::Click(calc, "cmdButton(0)");  // 計算
    ft::Click(calc, "cmdButton(1)");  // OK
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(shown[QStringLiteral("地盤反力度 q (kN/m2)")], "139");
  EXPECT_EQ(shown[QStringLiteral("等分布荷重 w 縦梁 (kN/m)")], "68.03");
  EXPECT_EQ(shown[QStringLiteral("最大曲げモーメント Mmax (kN・m)")], "34.02");
  EXPECT_EQ(shown[QStringLiteral("最大せん断力 Smax (kN)")], "85.04");
  EXPECT_EQ(shown[QStringLiteral("必要鉄筋量 縦梁 (mm2)")], "635.3");
  EXPECT_FLOAT_EQ(out.Mmax[0], 0) << "the results do not stay in the record handed back";
  EXPECT_EQ(han.ReturnFlag(), 0);
}

// What the condition window hands back: キャンセル after 計算 keeps what
// that 計算 stored (Td 250); キャンセル after a tab change alone keeps the
// records, while the container's section data carry the cover edited on
// the shape tab (55 mm) at once. 反力体設定へ alone raises the return flag.
TEST_F(Windows, ConditionWindowHandsBackWhatItStoredBeforeCancel) {
  WorkedFrame();
  rec.WakuCalcType = 1;
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  ft::OnNextModal([&](QWidget* calc) {
    auto* f = static_cast<frmCalcBase*>(calc);
    EXPECT_TRUE(f->imnSekkeiAnchor->UserEnter("250"));
    ft::OnNextModal([](QWidget* result) { ft::CloseBox(result); });
    ft::Click(calc, "cmdButton(0)");  // 計算
    EXPECT_TRUE(f->imnSekkeiAnchor->UserEnter("300"));
    ft::Click(calc, "cmdButton(2)");  // キャンセル
  });
  typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_FLOAT_EQ(out.SekkeiAnchor, 250);
  EXPECT_FLOAT_EQ(out.Mmax[0], 0);
  EXPECT_EQ(han.ReturnFlag(), 0);

  ASSERT_FLOAT_EQ(box.DanmenCommon->MinKaburi, 40);
  ft::OnNextModal([&](QWidget* calc) {
    auto* f = static_cast<frmCalcBase*>(calc);
    EXPECT_TRUE(f->imnSekkeiAnchor->UserEnter("260"));
    EXPECT_TRUE(ft::ChildAs<forms::NumberBox>(calc, "imNKaburi")->UserEnter("55"));
    f->SSTab1->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(box.DanmenCommon->MinKaburi, 55);
    ft::CloseBox(calc);  // as キャンセル
  });
  out = han.ExecCalc(out, rec2, box);
  EXPECT_FLOAT_EQ(out.SekkeiAnchor, 250);
  EXPECT_FLOAT_EQ(box.DanmenCommon->MinKaburi, 55);
  EXPECT_EQ(han.ReturnFlag(), 0);

  ft::OnNextModal([&](QWidget* calc) { ft::Click(calc, "cmdButton(3)"); });  // 反力体設定へ
  han.ExecCalc(out, rec2, box);
  EXPECT_EQ(han.ReturnFlag(), 1);
  ft::OnNextModal([&](QWidget* calc) { ft::Click(calc, "cmdButton(1)"); });  // OK
  han.ExecCalc(out, rec2, box);
  EXPECT_EQ(han.ReturnFlag(), 0);
}

// A square pressure plate of 1.0 m (0.5 m either side of the anchor),
// 200 mm thick (d 150), Td 150 kN: the whole plate bears,
// q = 150 / (1.0 x 1.0) = 150 kN/m2.
TEST_F(Windows, PressurePlateCalculatesAndComesBackToTheSettings) {
  FlatBlock(0.5f, 200, 150);
  rec.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  rec.SekkeiAnchor = 150;
  rec.Shiatsu[1][2] = 200;
  rec.Shiatsu[1][3] = 90;
  std::map<QString, QString> shown;
  ft::OnNextModal([&](QWidget* calc) {
    EXPECT_EQ(calc->objectName(), "frmCalc2");
    ft::OnNextModal([&](QWidget* result) {
      EXPECT_EQ(result->objectName(), "frmRes1");
      Shown(shown);
      ft::CloseBox(result);
    });
    ft::Click(calc, "cmdButton(0)");  // 計算
    ft::Click(calc, "cmdButton(3)");  // 反力体設定へ
  });
  han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(shown[QStringLiteral("接地面積 (m2)")], "1.000");
  EXPECT_EQ(shown[QStringLiteral("地盤反力度 q (kN/m2)")], "150");
  // The plate beyond the anchor is a cantilever of 0.5 m under w:
  // M = w x 0.5^2 / 2, S = w x 0.5.
  const double w = shown[QStringLiteral("等分布荷重 w 縦梁 (kN/m)")].toDouble();
  ASSERT_GT(w, 0);
  EXPECT_NEAR(shown[QStringLiteral("最大曲げモーメント Mmax (kN・m)")].toDouble(), w * 0.25 / 2, 0.006);
  EXPECT_NEAR(shown[QStringLiteral("最大せん断力 Smax (kN)")].toDouble(), w * 0.5, 0.006);
  EXPECT_EQ(han.ReturnFlag(), 1);
}

// Every product picture the panel names is delivered under HanData/BMP and
// loads; choosing a model changes the picture; a general type has none.
TEST_F(Windows, ProductPicturesAreDeliveredAndShown) {
  std::set<std::string> files;
  for (int16_t t = 0; t <= 24; ++t)
    for (int16_t m = -1; m <= 4; ++m) {
      const std::string f = hansetting::NijiPictureFile(t, m);
      if (f.empty()) continue;
      files.insert(f);
      EXPECT_FALSE(QPixmap(QString::fromStdString((prog.Path() / "HanData" / "BMP" / f).string())).isNull()) << f;
    }
  EXPECT_EQ(files.size(), 43u);
  rec.Type_Han = 6;
  rec.Type_PC[0] = 0;
  Settings([&](frmSetting* f) {
    const QImage cross = f->PicFrame->Picture().toImage();
    EXPECT_FALSE(cross.isNull());
    // Each model's picture shows whole in its box.
    const QRect room(QPoint(), f->PicFrame->InnerSize());
    for (auto [type, models] : {std::pair{int16_t{6}, f->cmbPC}, {int16_t{12}, f->cmbKTB}, {int16_t{16}, f->cmbKoala0}}) {
      f->optHanSyubetu_Click(type);
      for (int m = 0; m < models->count(); ++m) {
        models->setCurrentIndex(m);
        emit models->activated(m);
        if (f->PicFrame->Picture().isNull()) continue;
        EXPECT_TRUE(room.contains(QRect(QPoint(), f->PicFrame->Picture().size()))) << type << " " << m;
      }
    }
    f->optHanSyubetu_Click(6);
    f->cmbPC->setCurrentIndex(0);
    emit f->cmbPC->activated(0);
    f->cmbPC->setCurrentIndex(2);
    emit f->cmbPC->activated(2);
    EXPECT_EQ(f->PicFrame->property("file").toString(), QStringLiteral("PCスクエア.bmp"));
    EXPECT_FALSE(f->PicFrame->Picture().isNull());
    EXPECT_NE(f->PicFrame->Picture().toImage(), cross);
    Snap(f, "settings-product-pc.png");
    f->optHanSyubetu_Click(2);
    EXPECT_TRUE(f->PicFrame->Picture().isNull() || !f->NijiFrame->isVisible());
    ft::CloseBox(f);
  });
  EXPECT_EQ(rec.Type_PC[0], 0) << "closed by its frame: nothing stored";
}

// A precast product takes only Td: Td' = Td cos ψ cos ζ with ζ 30°, ψ 0:
// 200 x 0.8660 = 173.2 kN. OK stores the window's record with the type's
// name; キャンセル stores nothing; 反力体設定へ sets bit 0 of ReturnFlag.
TEST_F(Windows, PrecastProductWindowTakesTdAndGoesBackToTheSettings) {
  rec.Type_Han = 12;
  rec.Hosei = 1;
  rec.Hosei_H = 30;
  rec.Hosei_V = 0;
  rec.SekkeiAnchor = 100;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmCalc6");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("反力体計算 - スーパーメタルフレーム"));
    EXPECT_FALSE(ft::ChildAs<QWidget>(w, "imnG1_6")->isVisibleTo(w));
    EXPECT_TRUE(ft::ChildAs<QWidget>(w, "cmdButton(0)")->isEnabled()) << "計算 opens the products' result window";
    ft::ChildAs<forms::NumberBox>(w, "imnSekkeiAnchor")->UserEnter("200");
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "ImnHoseiAnchor")->Text(), "173.2");
    Snap(w, "precast-conditions.png");
    ft::Click(w, "cmdButton(1)");
  });
  typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_FLOAT_EQ(out.SekkeiAnchor, 200);
  EXPECT_FLOAT_EQ(out.HoseiAnchor, 173.2f);
  EXPECT_EQ(out.Han_Title, "スーパーメタルフレーム");
  EXPECT_EQ(han.ReturnFlag(), 0);

  rec = out;
  ft::OnNextModal([&](QWidget* w) {
    ft::ChildAs<forms::NumberBox>(w, "imnSekkeiAnchor")->UserEnter("50");
    ft::CloseBox(w);
  });
  EXPECT_FLOAT_EQ(han.ExecCalc(rec, rec2, box).SekkeiAnchor, 200);

  rec.Hosei = 0;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_FALSE(ft::ChildAs<QWidget>(w, "fraHosei")->isVisibleTo(w));
    ft::Click(w, "cmdButton(3)");
  });
  out = han.ExecCalc(rec, rec2, box);
  EXPECT_FLOAT_EQ(out.HoseiAnchor, out.SekkeiAnchor);
  EXPECT_EQ(han.ReturnFlag(), 1);
}

// The frame of the condition windows. Td' = Td cos(zeta) cos(psi) with
// zeta 30 and psi 0: a typed 100.5 gives 87.0356, 87.0 kN in SI (one
// decimal) and 87.04 tf in gravitational units (two), both shown "87.0";
// the record's 200 gives 173.205, shown "173.2". The Delete key empties Td
// and Td'; singly reinforced hides d' (row 5) and takes the current cell
// from it to row 4 of the first column.
TEST_F(Windows, ConditionFrameWorksTdDashAndHidesTheCompressionCover) {
  WorkedFrame();
  rec.WakuCalcType = 1;
  rec.Hosei = 1;
  rec.Hosei_H = 30;
  rec.Hosei_V = 0;
  rec.Type_Haikin = 1;
  for (const auto& [si, dash] : {std::pair{true, 87.0f}, std::pair{false, 87.04f}}) {
    SCOPED_TRACE(si ? "SI" : "gravitational");
    han.SIunit(si);
    ft::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmCalcBase*>(w);
      EXPECT_EQ(f->lblHosei[2]->text(), "173.2");
      EXPECT_TRUE(f->imnSekkeiAnchor->UserEnter("100.5"));
      EXPECT_EQ(f->lblHosei[2]->text(), "87.0");
      ft::Click(w, "cmdButton(1)");  // OK
    });
    const typHanInf out = han.ExecCalc(rec, rec2, box);
    EXPECT_FLOAT_EQ(out.SekkeiAnchor, 100.5f);
    EXPECT_FLOAT_EQ(out.HoseiAnchor, dash);
    EXPECT_EQ(han.ReturnFlag(), 0);
  }
  han.SIunit(true);

  ft::OnNextModal([&](QWidget* w) {
    auto* f = static_cast<frmCalcBase*>(w);
    QTest::keyClick(f->imnSekkeiAnchor, Qt::Key_Delete);
    EXPECT_TRUE(f->imnSekkeiAnchor->IsNull());
    EXPECT_TRUE(f->lblHosei[2]->text().isEmpty());
    forms::Grid* s = f->spdKeijou[1];
    EXPECT_FALSE(s->RowHidden(5)) << "doubly reinforced";
    s->SetActiveCell(2, 5);
    f->CmbHaikin->setCurrentIndex(0);
    emit f->CmbHaikin->activated(0);  // 単鉄筋計算
    EXPECT_TRUE(s->RowHidden(5));
    EXPECT_EQ(s->ActiveRow(), 4);
    EXPECT_EQ(s->ActiveCol(), 1);
    ft::Click(w, "cmdButton(3)");  // 反力体設定へ
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(out.SekkeiAnchor, 0);
  EXPECT_EQ(out.HoseiAnchor, 0);
  EXPECT_EQ(out.Type_Haikin, 0);
  EXPECT_EQ(han.ReturnFlag(), 1);
}

// The section's millimetres are whole numbers: 150.5 typed as the beam width
// once stood as 1505; it is refused with a message and b stays as it was.
TEST_F(Windows, SectionGridRefusesAFractionOfAMillimetre) {
  WorkedFrame();
  ft::OnNextModal([&](QWidget* w) {
    auto* f = static_cast<frmCalcBase*>(w);
    forms::Grid* s = f->spdKeijou[1];
    ft::ScriptMsgBox({forms::vbOK});
    s->SetActiveCell(1, 1);
    ft::TypeIntoGrid(s, QStringLiteral("150.5"));
    s->CommitEdit();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
    EXPECT_EQ(s->GetText(1, 1), "400");
    ft::ResetMsgBox();
    s->SetActiveCell(1, 2);
    ft::TypeIntoGrid(s, QStringLiteral("450"));
    s->CommitEdit();
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    ft::Click(w, "cmdButton(1)");  // OK
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_FLOAT_EQ(out.DanmenKeijou[1][1], 400);
  EXPECT_FLOAT_EQ(out.DanmenKeijou[2][1], 450);
}

// Td, Td' (and the ZIVOV window's Tt) are entered and worked in the
// component's unit system: every calculation window labels them kN/本 in SI
// and tf/本 in gravitational units.
TEST_F(Windows, CalculationWindowsLabelTdInTheUnitSystem) {
  const struct {
    bool si;
    const char* unit;
    const char* other;
  } units[] = {{true, "(kN/本)", "(tf/本)"}, {false, "(tf/本)", "(kN/本)"}};
  for (const auto& u : units)
    for (int16_t type : {0, 12, 5}) {  // frame, precast product, ZIVOV
      SCOPED_TRACE(std::string(u.unit) + " type " + std::to_string(type));
      han.SIunit(u.si);
      rec.Type_Han = type;
      rec.Hosei = 1;
      rec.SekkeiAnchor = 20;
      QStringList labels;
      ft::OnNextModal([&](QWidget* w) {
        for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
        ft::CloseBox(w);
      });
      han.ExecCalc(rec, rec2, box);
      // Td and Td' at least.
      EXPECT_GE(labels.count(QString::fromUtf8(u.unit)), 2) << labels.join('|').toStdString();
      EXPECT_FALSE(labels.contains(QString::fromUtf8(u.other)));
    }
  han.SIunit(true);
}

// The ground-bearing line of a condition window names q and qa in the
// component's unit system.
TEST_F(Windows, GroundBearingLineNamesTheUnitSystem) {
  for (const auto& [si, unit] : {std::pair{true, "(kN/m2)"}, std::pair{false, "(tf/m2)"}}) {
    han.SIunit(si);
    rec.Type_Han = 0;
    rec.IsSiji = vb::vbTrue;
    rec.Siji = 30;
    rec.SekkeiAnchor = 20;
    QString line;
    ft::OnNextModal([&](QWidget* w) {
      line = qobject_cast<QLabel*>(ft::Child(w, QStringLiteral("LblJibanshiji")))->text();
      ft::CloseBox(w);
    });
    han.ExecCalc(rec, rec2, box);
    EXPECT_TRUE(line.contains(QStringLiteral(" ≦ qa = 30") + unit + "→")) << line.toStdString();
    EXPECT_EQ(line.count(QString::fromUtf8(unit)), 2) << line.toStdString();
  }
  han.SIunit(true);
}

// ZIVOV members offered by the overhang x = (L - B - 80 - 320) / 2:
// RC 1000 leaves only the base plate 400 (x = 100, 4 bars); RC 2000 with
// the base plate 600 gives x = 500, bars 8 and 10. A base plate no longer
// offered empties its choice. Tt = 40 % of Td 150 = 60.0 kN.
TEST_F(Windows, ZivovWindowOffersOnlyAllowedMembers) {
  rec.Type_Han = 5;
  rec.SekkeiAnchor = 150;
  rec.Hosei = 0;
  ft::OnNextModal([&](QWidget* w) {
    auto* z = qobject_cast<frmCalcZIVOV*>(w);
    ASSERT_NE(z, nullptr);
    auto items = [](QComboBox* c) {
      QStringList l;
      for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
      return l.join(',');
    };
    EXPECT_EQ(z->ComboRC_B->currentText(), "1000");
    EXPECT_EQ(items(z->ComboBP_B), "400");
    EXPECT_EQ(items(z->ComboBPHonsuu), "4");
    z->ComboRC_B->setCurrentText("2000");
    z->ComboBP_B->setCurrentText("600");
    EXPECT_EQ(items(z->ComboBPHonsuu), "8,10");
    z->ComboBPHonsuu->setCurrentText("10");
    z->ComboRC_t->setCurrentText("400");  // a thickness restricts nothing
    EXPECT_EQ(items(z->ComboBPHonsuu), "8,10");
    EXPECT_EQ(z->ComboBPHonsuu->currentText(), "10");
    EXPECT_EQ(z->LblRC->text(), QStringLiteral("《 寸法 ： 2000 × 2000 × 400  (mm) 》"));
    z->imNTt->UserEnter("40");
    EXPECT_EQ(z->imnG1_6->Text(), "60.0");
    Snap(w, "zivov-conditions.png");
    ft::Click(w, "cmdButton(1)");
  });
  typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(out.G_RC_B, "2000");
  EXPECT_EQ(out.G_RC_t, "400");
  EXPECT_EQ(out.G_BP_B, "600");
  EXPECT_EQ(out.G_TekkinNum, "10");
  EXPECT_EQ(out.G_TL_X, 40);
  EXPECT_FLOAT_EQ(out.G_TL, 60);
  // Reopened on the stored choice; back to RC 1000 the base plate 600 is gone.
  rec = out;
  ft::OnNextModal([&](QWidget* w) {
    auto* z = qobject_cast<frmCalcZIVOV*>(w);
    EXPECT_EQ(z->ComboBP_B->currentText(), "600");
    EXPECT_EQ(z->ComboBPHonsuu->currentText(), "10");
    z->ComboRC_B->setCurrentText("1000");
    EXPECT_EQ(z->ComboBP_B->currentIndex(), -1);
    EXPECT_TRUE(z->imTextBPName->Text().isEmpty());
    ft::Click(w, "cmdButton(3)");
  });
  out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(out.G_BP_B, "");
  EXPECT_EQ(han.ReturnFlag(), 1);
}

// Tt in a gravitational project with the force corrected (ψ 30°, ζ 0°):
// the stored Tt 7.5 stays while the percentage is 0; 45 % of Td 30 tf is
// 13.50; Td 40 gives Td' = 40 x 0.866025 = 34.641 -> 34.64 and Tt 45 % of
// Td' = 15.588 -> 15.59 (two decimals); back to 0 % Tt stays 15.59.
TEST_F(Windows, ZivovTensioningLoadFollowsTheBoxLastChanged) {
  han.SIunit(false);
  rec.Type_Han = 5;
  rec.SekkeiAnchor = 30;
  rec.Hosei = 1;
  rec.Hosei_H = 30;
  rec.Hosei_V = 0;
  rec.G_TL_X = 0;
  rec.G_TL = 7.5f;
  ft::OnNextModal([&](QWidget* w) {
    auto* z = qobject_cast<frmCalcZIVOV*>(w);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->fraHosei->isVisibleTo(z));
    EXPECT_FLOAT_EQ(z->WorkRecord().HoseiAnchor, 25.98f);
    EXPECT_FLOAT_EQ(z->WorkRecord().G_TL, 7.5f) << "a percentage of 0 leaves Tt";
    z->imNTt->UserEnter("45");
    EXPECT_FLOAT_EQ(z->WorkRecord().G_TL, 13.5f) << "from Td";
    z->imnSekkeiAnchor->UserEnter("40");
    EXPECT_FLOAT_EQ(z->WorkRecord().HoseiAnchor, 34.64f);
    EXPECT_FLOAT_EQ(z->WorkRecord().G_TL, 15.59f) << "from Td'";
    EXPECT_EQ(z->imnG1_6->Text(), "15.59");
    z->imNTt->UserEnter("0");
    EXPECT_FLOAT_EQ(z->WorkRecord().G_TL, 15.59f);
    Snap(w, "zivov-conditions-gravitational.png");
    ft::Click(w, "cmdButton(1)");
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  han.SIunit(true);
  EXPECT_FLOAT_EQ(out.G_TL, 15.59f);
  EXPECT_EQ(out.G_TL_X, 0);
  EXPECT_FLOAT_EQ(out.SekkeiAnchor, 40);
}

TEST_F(Windows, PicturesOfTheSettingsWindow) {
  for (int16_t t : {1, 2, 12}) {
    rec.Type_Han = t;
    rec.WakuCalcType = 1;
    Settings([&](frmSetting* f) {
      Snap(f, ("settings-type" + std::to_string(t) + ".png").c_str());
      ft::CloseBox(f);
    });
  }
}

}  // namespace

namespace {

// The backfill views of the cost part are asked for the cushion type of the
// chosen body (a PC frame of model 1: semi-square), not for the mortar
// thickness, and change nothing of the settings.
TEST_F(Windows, BackfillViewsAskForTheCushionTypeOfTheBody) {
  struct Spy : hancalc::IHanGaisan {
    std::vector<int> asked;
    void Soukatsu_Show_fromHan() override {}
    void TankaUragome_Show_fromHan(int16_t& i) override { asked.push_back(i); }
    void SekouryouUragome_Show_fromHan(int16_t& i) override { asked.push_back(100 + i); }
  } spy;
  han.clsGaisan(&spy);
  han.DataInit(rec, rec2);
  rec.Type_Han = 6;
  rec.Type_PC[0] = 1;
  int mortar = -2;
  Settings([&](frmSetting* f) {
    ASSERT_NE(f, nullptr);
    if (!f->ChkZabuton->isChecked()) f->ChkZabuton->click();
    mortar = f->CmbMortarHIndex[0]->currentIndex();
    f->CmdTanka->click();
    f->CmdSekouryou->click();
    EXPECT_EQ(f->CmbMortarHIndex[0]->currentIndex(), mortar);
    ft::CloseBox(f);
  });
  EXPECT_EQ(spy.asked, (std::vector<int>{1, 101}));
  vandra::g.CostObject = nullptr;
}

// "仮想梁幅の選択" hands its record back only on OK; a stored width beyond
// the box comes back clamped; a picture chooses its formula as its option
// does; a formula the dialog does not offer is kept, with no option shown.
TEST_F(Windows, VirtualBeamWidthDialogHandsBackOnlyOnOk) {
  typHanInf& k = vandra::g.KasouHanInf;
  k = rec;
  k.Type_Han = 2;
  k.Type_Harihaba = 2;
  k.Shiatsu[1][2] = 1200;
  k.KasouHariLimit = 0;
  auto button = [](QWidget* w, const char* name) { w->findChild<QPushButton*>(name)->click(); };
  auto run = [](std::function<void(frmH4&)> act) {
    ft::OnNextModal([act](QWidget* w) {
      auto* d = qobject_cast<frmH4*>(w);
      ASSERT_NE(d, nullptr);
      act(*d);
    });
    frmH4::ShowForm(nullptr);
  };
  run([&](frmH4& d) {
    EXPECT_TRUE(d.optHarihaba[2]->isChecked());
    EXPECT_EQ(d.imnAncPlate->Value(), 999.0);
    d.optHarihaba[5]->click();
    d.Option1[1]->click();
    d.imnAncPlate->SetText("150");
    button(&d, "cmdButton(1)");
  });
  EXPECT_EQ(k.Type_Harihaba, 2);
  EXPECT_EQ(k.Shiatsu[1][2], 1200.0f);
  EXPECT_EQ(k.KasouHariLimit, 0);

  run([&](frmH4& d) { button(&d, "cmdButton(0)"); });
  EXPECT_EQ(k.Type_Harihaba, 2);
  EXPECT_EQ(k.Shiatsu[1][2], 999.0f);

  run([&](frmH4& d) {
    static_cast<ClickPicture*>(d.Picture1[5])->clicked();
    EXPECT_TRUE(d.optHarihaba[5]->isChecked());
    d.imnAncPlate->SetText("");
    d.Option1[1]->click();
    button(&d, "cmdButton(0)");
  });
  EXPECT_EQ(k.Type_Harihaba, 5);
  EXPECT_EQ(k.Shiatsu[1][2], 0.0f);
  EXPECT_EQ(k.KasouHariLimit, 1);

  // The universal board is offered the four formulas with u only.
  k.Type_Han = 24;
  run([&](frmH4& d) {
    for (int i = 0; i < 8; ++i) EXPECT_EQ(d.optHarihaba[static_cast<size_t>(i)]->isVisibleTo(&d), i < 4) << i;
    button(&d, "cmdButton(1)");
  });

  // The whole-length width (formula 8) shows no option chosen and stays.
  k.Type_Han = 4;
  k.Type_Harihaba = 8;
  run([&](frmH4& d) {
    for (QRadioButton* o : d.optHarihaba) EXPECT_FALSE(o->isChecked());
    button(&d, "cmdButton(0)");
  });
  EXPECT_EQ(k.Type_Harihaba, 8);
}

// The shape frame of each condition form and the head of its row 3: the
// frames of the slope frame, then the plates (the cross block is one).
TEST_F(Windows, ConditionFormsNameTheirShapeFrames) {
  const struct {
    int16_t type;
    const char* form;
    const char* frame;
    const char* row3;
  } forms[] = {
      {0, "frmCalc1", "のり枠の形状", "張出し長"},
      {2, "frmCalc2", "板の形状", "辺長（片側）"},
      {3, "frmCalc3", "板の形状", "アーム長（片側）"},
      {4, "frmCalc4", "板の形状", "張出し長"},
  };
  for (const auto& f : forms) {
    rec.Type_Han = f.type;
    rec.WakuCalcType = 1;
    rec.Kouzou = 0;
    bool seen = false;
    ft::OnNextModal([&](QWidget* calc) {
      EXPECT_EQ(calc->objectName(), f.form);
      QStringList frames;
      for (auto* b : calc->findChildren<QGroupBox*>()) frames << b->title();
      EXPECT_TRUE(frames.contains(QString::fromUtf8(f.frame))) << f.form << " " << frames.join("|").toStdString();
      auto* shape = calc->findChild<forms::Grid*>("spdKeijou(0)");
      ASSERT_NE(shape, nullptr);
      EXPECT_EQ(shape->GetText(sheet::kSpreadHeader, 3), f.row3) << f.form;
      seen = true;
      ft::Click(calc, "cmdButton(2)");  // キャンセル
    });
    han.ExecCalc(rec, rec2, box);
    EXPECT_TRUE(seen) << f.form;
  }
}

// The flat block's window in each unit system. Square plate u = 200 mm,
// d = 150 mm: up = π·d + 4·u, in SI π·150 + 800 = 1271.2 mm and τp =
// 150 kN·1000 / (1271.2·150) = 0.787 N/mm²; in gravitational units up =
// π·15 + 80 = 127.1 cm and τp = 15 tf·1000 / (15·127.1) = 7.87 kgf/cm². The
// plate thickness is held in cm there (the file conversion multiplies it
// by 10 into mm), so 2.2 cm is the 22 mm plate. The plate's load Px = Td/2
// is 75000 N, or 7500 kgf from 15 tf.
TEST_F(Windows, PlateWindowCaptionsAreTheUnitsOfItsValues) {
  const struct {
    bool si;
    float td, tpa, t;
    const char *up, *tp, *tpaText, *tText, *length, *stress, *px, *pxUnit, *mUnit, *picture;
  } cases[] = {
      {true, 150, 0.9f, 22, "1271.2", "0.787", "0.900", "22.0", "(mm)", "(N/mm2)", "75000", "(N)", "(N・mm)", "plate-si"},
      {false, 15, 9, 2.2f, "127.1", "7.87", "9.00", "2.2", "(cm)", "(kgf/cm2)", "7500", "(kgf)", "(kgf・cm)",
       "plate-gravitational"},
  };
  for (const auto& c : cases) {
    han.SIunit(c.si);
    rec.Type_Han = 2;
    rec.WakuCalcType = 1;
    rec.Kouzou = 0;
    rec.Hosei = 0;
    rec.IsSiji = vb::vbFalse;
    rec.SekkeiAnchor = rec.HoseiAnchor = c.td;
    rec.Kyoyou[1][4] = c.tpa;
    rec.Shiatsu[1][2] = 200;
    rec.DanmenKeijou[3][1] = 150;
    rec2.PlateType = 0;
    rec.PIsCalc = vb::vbTrue;
    rec.PPlate = 0;
    rec.PAtsusa = c.t;
    bool seen = false;
    ft::OnNextModal([&](QWidget* w) {
      auto* calc = qobject_cast<frmCalcBase*>(w);
      ASSERT_NE(calc, nullptr);
      auto text = [w](const QString& name) { return ft::ChildAs<QLabel>(w, name)->text().toStdString(); };
      calc->SSTab1->setCurrentIndex(3);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(2)")->Text(), c.up);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(3)")->Text(), c.tp);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imNumber2(4)")->Text(), c.tpaText);
      EXPECT_EQ(text("Label8"), "OK");
      EXPECT_EQ(text("LblPunchingUnit(0)"), "(mm)");  // u and d stay in mm
      EXPECT_EQ(text("LblPunchingUnit(1)"), "(mm)");
      EXPECT_EQ(text("LblPunchingUnit(2)"), c.length);
      EXPECT_EQ(text("LblPunchingUnit(3)"), c.stress);
      EXPECT_EQ(text("LblPunchingUnit(4)"), c.stress);
      EXPECT_TRUE(testsupport::RenderPicture(w, QString(c.picture) + "-punching.png"));
      calc->SSTab1->setCurrentIndex(2);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imnPAtsusa(0)")->Text(), c.tText);
      EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imnAPPx(0)")->Text(), c.px);
      EXPECT_EQ(text("LblTani_imnAPPx(0)"), c.pxUnit);
      EXPECT_EQ(text("LblTani_imnAPPx(1)"), c.pxUnit);
      EXPECT_EQ(text("LblTani_imnAPM(0)"), c.mUnit);
      for (const char* box : {"imnPAtsusa(0)", "imnPAtsusa(1)", "imnAPAtsusa(2)", "imnAPAtsusa(3)", "imnAPHAtsusa(0)",
                              "LblAPHAtsusa1", "LblAtusa"})
        EXPECT_EQ(text(QString("LblTani_") + box), c.length) << box << " " << c.si;
      EXPECT_TRUE(testsupport::RenderPicture(w, QString(c.picture) + "-anchorplate.png"));
      seen = true;
      ft::Click(w, "cmdButton(2)");  // キャンセル
    });
    han.ExecCalc(rec, rec2, box);
    EXPECT_TRUE(seen) << c.si;
  }
}

// A type code outside 0 to 24 opens the window on type 0, and leaving it
// stores type 0 as a change of type: the beam-width formula becomes 2.
TEST_F(Windows, TypeOutsideTheListOpensOnTheFirstType) {
  for (int16_t bad : {30, 25, -1}) {
    SCOPED_TRACE(bad);
    rec.Type_Han = bad;
    rec.Type_Harihaba = 5;
    rec.WakuCalcType = 1;
    rec.Kouzou = 0;
    rec.IsSiji = vb::vbFalse;
    EXPECT_TRUE(Settings([&](frmSetting* f) {
      EXPECT_TRUE(f->optHanSyubetu[0]->isChecked());
      EXPECT_EQ(f->windowTitle(), QStringLiteral("反力体設定 - 現場打コンクリート枠"));
      EXPECT_EQ(Tabs(f), "1101001100101");
      ft::Click(f, "cmdButton(0)");  // OK
    }));
    EXPECT_EQ(rec.Type_Han, 0);
    EXPECT_EQ(rec.Type_Harihaba, 2);
    EXPECT_EQ(rec.Han_Title, "現場打コンクリート枠");
    EXPECT_EQ(han.ReturnFlag(), 0);
  }
}

}  // namespace
