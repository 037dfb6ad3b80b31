// The limit-state tabs of the settings window (member strengths and safety
// factors, crack checks) and a frame designed by the limit-state method from
// the settings through the condition window to its result.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "platform/forms/Buttons.h"
#include "reaction/limitstate/DlgAnzenKeisuuCore.h"
#include "reaction/settings/core/SettingRules.h"
#include "reaction/settings/tests/SettingWindowsFixture.h"

namespace {

// A suite of its own: the shared fixture is a class of each test file.
struct LimitStateTabs : Windows {};

constexpr int32_t H2 = sheet::kSpreadHeader + 1;
constexpr float NE = vb::kNotEnteredSng;

void TypeInto(forms::Grid* g, int col, int row, const char* text) {
  g->SetActiveCell(col, row);
  ft::TypeIntoGrid(g, QString::fromUtf8(text));
  g->CommitEdit();
}

void PressDelete(QWidget* w) {
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(w, &del);
}

// A new project: the coefficients' defaults, the ordinary environment with
// its k4 read-only, empty materials and an empty factor grid with its labels;
// the material word of a sprayed mortar frame in every caption, of concrete
// for a cast-in-place frame whatever the sprayed-material list holds.
TEST_F(LimitStateTabs, LimitStateTabsShowTheCoefficientsAndTheMaterialWord) {
  rec.Type_Han = 1;
  rec.WakuCalcType = 0;
  rec.FukitukeZaiIndex = 0;
  rec.FukitukeZai = "モルタル";
  Settings([&](frmSetting* f) {
    EXPECT_EQ(Tabs(f), "1101001011101");
    EXPECT_EQ(f->imNk1->Text(), "1.00");
    EXPECT_EQ(f->imNk2->Text(), "0.90");
    EXPECT_EQ(f->imNEcsd->Text(), "150");
    EXPECT_EQ(f->imNSigmaa->Text(), "120");
    EXPECT_TRUE(f->OptWaType[0]->isChecked());
    EXPECT_EQ(f->imNk4->Text(), "0.0050");
    EXPECT_TRUE(f->imNk4->ReadOnly());
    for (forms::NumberBox* b : {f->imNfck, f->imNEc, f->imNTekkin_fyk, f->imNTekkin_Es, f->imNStirrup_fwyk})
      EXPECT_EQ(b->Text(), "") << b->objectName().toStdString();
    EXPECT_EQ(f->imTTekkin->Text(), "");
    forms::Grid* s = f->SprdAnzenKeisuu;
    for (const auto& c : hansetting::SafetyFactorCells()) EXPECT_EQ(s->GetText(c.col, c.row), "");
    EXPECT_EQ(s->GetText(1, H2), "モルタルγc");
    EXPECT_EQ(s->GetText(2, H2), "鋼材γs");
    EXPECT_EQ(s->GetText(3, 2), "モルタルが負担するせん断耐力");
    EXPECT_EQ(s->GetText(2, 5), "－");
    EXPECT_EQ(f->FrameWaku->title(), QStringLiteral("モルタル"));
    EXPECT_EQ(f->LblWaku[1]->text(), QStringLiteral("モルタルの品質がひび割れ幅に及ぼす影響を表す係数"));
    EXPECT_EQ(f->LblWaku[2]->text(), QStringLiteral("モルタルの収縮等によるひび割れ幅の増加を考慮するための数値"));
    EXPECT_EQ(f->FrameSc->title(), QStringLiteral("モルタルの負担するせん断力 Sc の算出式"));
    Snap(f->SSTab1, "settings-limitstate-type1.png");
    f->SSTab1->setCurrentIndex(8);
    Snap(f, "settings-limitstate-strengths.png");
    f->SSTab1->setCurrentIndex(9);
    Snap(f, "settings-limitstate-cracks.png");
    f->optHanSyubetu_Click(0);
    EXPECT_EQ(f->FrameWaku->title(), QStringLiteral("コンクリート"));
    EXPECT_EQ(s->GetText(1, H2), "コンクリートγc");
    EXPECT_EQ(s->GetText(3, 2), "コンクリートが負担するせん断耐力");
    EXPECT_EQ(f->FrameSc->title(), QStringLiteral("コンクリートの負担するせん断力 Sc の算出式"));
    ft::CloseBox(f);
  });
}

// "任意" keeps the user's k4 apart from the fixed values of the other
// environments; Delete empties it only there. A record without an
// environment selects none and shows no k4.
TEST_F(LimitStateTabs, AllowableCrackWidthCoefficient) {
  rec.Type_Han = 0;
  rec.WakuCalcType = 0;
  rec.IsSiji = vb::vbFalse;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    f->OptWaType_Click(3);
    EXPECT_EQ(f->imNk4->Text(), "");
    EXPECT_FALSE(f->imNk4->ReadOnly());
    f->imNk4->UserEnter("0.003");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().k4, 0.003f);
    f->OptWaType_Click(1);
    EXPECT_EQ(f->imNk4->Text(), "0.0040");
    EXPECT_TRUE(f->imNk4->ReadOnly());
    EXPECT_FLOAT_EQ(f->WorkCoefficients().k4, 0.003f) << "a fixed value is not stored";
    PressDelete(f->imNk4);
    EXPECT_EQ(f->imNk4->Text(), "0.0040");
    f->OptWaType_Click(3);
    EXPECT_EQ(f->imNk4->Text(), "0.0030");
    PressDelete(f->imNk4);
    EXPECT_EQ(f->WorkCoefficients().k4, NE);
    // Zero and an emptied box are not entered.
    f->imNk1->UserEnter("0");
    EXPECT_EQ(f->WorkCoefficients().k1, NE);
    f->imNk2->UserEnter("0.85");
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_EQ(box.SeinouKeisuu->TypeWa, 3);
  EXPECT_EQ(box.SeinouKeisuu->k1, NE);
  EXPECT_FLOAT_EQ(box.SeinouKeisuu->k2, 0.85f);

  box.SeinouKeisuu->TypeWa = vb::kNotEnteredInt;
  Settings([&](frmSetting* f) {
    for (QRadioButton* o : f->OptWaType) EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(f->imNk4->ReadOnly());
    EXPECT_EQ(f->imNk4->Text(), "");
    ft::CloseBox(f);
  });
}

// The grid edits the factor object the coefficients hold at that moment;
// "参考値" replaces that object whole by the set chosen in the safety-factor
// dialog (the guideline's set on opening), cancelling changes nothing.
TEST_F(LimitStateTabs, SafetyFactorGridAndItsReferenceSets) {
  rec.Type_Han = 1;
  rec.WakuCalcType = 0;
  rec.IsSiji = vb::vbFalse;
  box.SeinouKeisuu->GammaKeisuu->SetGammaf(1, 1.5f);
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    forms::Grid* s = f->SprdAnzenKeisuu;
    EXPECT_EQ(s->DisplayText(6, 1), "1.50");
    TypeInto(s, 4, 2, "1.25");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().GammaKeisuu->Gammab(2), 1.25f);
    TypeInto(s, 5, 5, "1.1");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().GammaKeisuu->Gammaa(2), 1.1f);
    TypeInto(s, 4, 2, "0");
    EXPECT_EQ(s->GetText(4, 2), "");
    EXPECT_EQ(f->WorkCoefficients().GammaKeisuu->Gammab(2), NE);

    ft::OnNextModal([](QWidget* w) { ft::Click(w, "CancelButton"); });
    ft::Click(f, "CmdAnzenKeisuu");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().GammaKeisuu->Gammaa(2), 1.1f);

    const CDataGammaKeisuu* before = f->WorkCoefficients().GammaKeisuu.get();
    ft::OnNextModal([](QWidget* w) {
      EXPECT_EQ(w->objectName(), "DlgAnzenKeisuu");
      ft::Click(w, "OKButton");  // 一括代入
    });
    ft::Click(f, "CmdAnzenKeisuu");
    const CDataGammaKeisuu& k = *f->WorkCoefficients().GammaKeisuu;
    EXPECT_NE(&k, before);
    // The guideline's set: γc 1.3 / 1.0, γs 1.0, γb 1.15, 1.3, 1.1, 1.3 / 1.0,
    // γa 1.0 / 1.0, γf 1.2 / 1.0, γi 1.2 / 1.0.
    EXPECT_FLOAT_EQ(k.GammaC(1), 1.3f);
    EXPECT_FLOAT_EQ(k.Gammab(2), 1.3f);
    EXPECT_FLOAT_EQ(k.Gammaf(1), 1.2f);
    EXPECT_FLOAT_EQ(k.Gammaa(2), 1.0f);
    EXPECT_EQ(s->DisplayText(1, 1), "1.30");
    EXPECT_EQ(s->DisplayText(4, 3), "1.10");
    EXPECT_EQ(s->DisplayText(3, 5), "1.00");
    EXPECT_EQ(s->GetText(2, 5), "－") << "γs of serviceability is not shown";
    TypeInto(s, 7, 3, "1.05");  // a joined ultimate cell: γi(1) of the new object
    EXPECT_FLOAT_EQ(k.Gammai(1), 1.05f);
    Snap(f, "settings-limitstate-factors.png");
    ft::Click(f, "cmdButton(0)");
  }));
  EXPECT_FLOAT_EQ(box.SeinouKeisuu->GammaKeisuu->Gammai(1), 1.05f);
  EXPECT_FLOAT_EQ(box.SeinouKeisuu->GammaKeisuu->Gammab(4), 1.3f);
}

// The strength pickers fill the boxes and the coefficients; the stirrups'
// picker leaves Es of the main bars alone; the help buttons open their
// windows.
TEST_F(LimitStateTabs, StrengthPickersAndHelpWindows) {
  rec.Type_Han = 1;
  rec.WakuCalcType = 0;
  rec.IsSiji = vb::vbFalse;
  EXPECT_TRUE(Settings([&](frmSetting* f) {
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdTekkin(1)");
    EXPECT_EQ(f->WorkCoefficients().Stirrup, "SD345");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().fwyk, 345);
    EXPECT_EQ(f->imNStirrup_fwyk->Text(), "345");
    EXPECT_EQ(f->WorkCoefficients().Es, NE);
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdTekkin(0)");
    EXPECT_EQ(f->imTTekkin->Text(), "SD345");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().fyk, 345);
    EXPECT_FLOAT_EQ(f->WorkCoefficients().Es, 200);
    const auto& row = DlgWakuKeisuuCore::Rows()[DlgWakuKeisuuCore::kInitialRow - 1];
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdWakuzai");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().fck, row.fck);
    EXPECT_FLOAT_EQ(f->WorkCoefficients().Ec, row.Ec);
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "CancelButton"); });
    ft::Click(f, "CmdTekkin(0)");
    EXPECT_FLOAT_EQ(f->WorkCoefficients().Es, 200);
    const char* help[3] = {"DlgMageHibi", "DlgHibiwareHaba", "DlgSendanHibi"};
    for (int i = 0; i < 3; ++i) {
      QString shown;
      ft::OnNextModal([&](QWidget* w) {
        shown = w->objectName();
        ft::CloseBox(w);
      });
      emit f->PmFlatBtnHibi[static_cast<size_t>(i)]->Click();
      EXPECT_EQ(shown, help[i]);
    }
    ft::Click(f, "cmdButton(0)");
  }));
  // OK hands f'ck of a limit-state frame to the bearing check.
  EXPECT_FLOAT_EQ(rec.Shiatsu[1][1], box.SeinouKeisuu->fck);
}

// A sprayed mortar frame by the limit-state method, end to end: materials
// and the guideline's factors set in the settings window, 反力体計算へ, the
// frame of the allowable-stress chain test (Mmax 34.02 kN.m, Smax 85.04 kN),
// 計算, the result window, OK. The check reads what the window stored:
//   f'cd = R(24 / 1.3) = R(18.4615) = 18.46, fyd = 345 / 1.0 = 345,
//   serviceability f'cd = 24 / 1.0 = 24.
TEST_F(LimitStateTabs, FrameByTheLimitStateMethodFromSettingsToResult) {
  WorkedFrame();
  rec.Type_Han = 1;

  EXPECT_TRUE(Settings([&](frmSetting* f) {
    f->optHanSyubetu_Click(1);
    ft::Click(f->OptSyousaType[0]);
    f->imNfck->UserEnter("24");
    f->imNEc->UserEnter("22");
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdTekkin(0)");
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdTekkin(1)");
    ft::OnNextModal([](QWidget* w) { ft::Click(w, "OKButton"); });
    ft::Click(f, "CmdAnzenKeisuu");
    ft::Click(f, "cmdButton(2)");  // 反力体計算へ
  }));
  EXPECT_EQ(rec.WakuCalcType, 0);
  EXPECT_EQ(han.ReturnFlag(), 1);
  EXPECT_FLOAT_EQ(rec.Shiatsu[1][1], 24);

  std::vector<QString> names;
  ft::OnNextModal([&](QWidget* calc) {
    EXPECT_EQ(calc->objectName(), "frmCalc1");
    ft::OnNextModal([&](QWidget* result) {
      EXPECT_EQ(result->objectName(), "frmResSeinou");
      // The candidates' bar sizes in the second column, blank rows after them.
      auto* grid = ft::ChildAs<forms::Grid>(result, "SprdRes");
      for (int r = 1; r <= grid->MaxRows(); ++r)
        if (!grid->GetText(2, r).empty()) names.push_back(QString::fromStdString(grid->GetText(2, r)));
      Snap(result, "frame-limitstate-result.png");
      ft::CloseBox(result);
    });
    ft::Click(calc, "cmdButton(0)");  // 計算
    Snap(calc, "frame-limitstate-conditions.png");
    ft::Click(calc, "cmdButton(1)");  // OK
  });
  const typHanInf out = han.ExecCalc(rec, rec2, box);
  EXPECT_EQ(han.ReturnFlag(), 0);
  EXPECT_FLOAT_EQ(out.Mmax[0], 0) << "the results do not stay in the record handed back";

  // One result line per bar size of the range D13 to D19.
  const CResSeinouList& list = *vandra::g.ResSeinou->ResSeinouList;
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(names, (std::vector<QString>{"D13", "D16", "D19"}));
  const CResSeinouItem& first = *list.item(1);
  EXPECT_FLOAT_EQ(first.ResMoment->fcd, 18.46f);
  EXPECT_FLOAT_EQ(first.ResMoment->fyd, 345);
  EXPECT_FLOAT_EQ(first.ResSendanHibi->fcd, 24);
}

}  // namespace
