#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <gtest/gtest.h>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/handover/AncMRes.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/vb/vb.h"
#include "reaction/facade/clsHanryoku.h"

namespace fs = std::filesystem;

namespace {

constexpr float NE = vb::kNotEnteredSng;

class AnchorCalcWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    mdlMain::DataInit();
    projectfile::DataInit();
    ResetProjectToNew();
    typANCINF& a = mdlMain::Project().MainAncInf;
    a.sngGHInterval = 2.0f;
    a.intGPlateNum = 3;
    a.sngGIncLow = 20;
    a.sngGIncUpp = 40;
    a.sngGIncInt = 5;
    a.sngGrade = 30;
    a.intGSakukouType = 0;
    clsAnchor anchor;
    anchor.DataPath(folder.Path().string() + "/KorvelData/");
    anchor.MainEXEPath(folder.Path().string() + "/");
    anchor.DatabaseFolder("AncDB00\\");
    ASSERT_TRUE(anchor.DataInit_LoadAnchorMDB());
  }
  void TearDown() override { frmAnchorCalc::SetExecCalc({}); }

  static void WriteHandOver() {
    testsupport::WriteAll(mdlMain::AncMResPath(), "4\r\n2.5\r\n#FALSE#\r\n0\r\n25\r\n380.5\r\n20\r\n250\r\n0\r\n0\r\n"
                                                   "1\r\n2\r\n3\r\n4\r\n");
  }
  testsupport::TestProgramFolder folder;
};

TEST_F(AnchorCalcWindow, FixedTdMakesTheEndAndPitchFollowTheStart) {
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmAnchorCalc*>(w);
    f->ChkTd->click();
    EXPECT_FALSE(f->imNAncKeikaku[1]->isEnabled());
    EXPECT_FALSE(f->imNKoubai->isEnabled());
    EXPECT_TRUE(f->imNTd->isEnabled());
    f->imNAncKeikaku[0]->SetText("32.5");
    EXPECT_EQ(f->imNAncKeikaku[1]->ValueOr(0), 32.5);
    EXPECT_EQ(f->imNAncKeikaku[2]->ValueOr(0), 1.0);
    f->imNTd->SetValue(250);
    forms::testing::Click(w, "cmdButton(1)");  // OK
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  const typANCINF& a = mdlMain::Project().MainAncInf;
  EXPECT_EQ(a.IsFixTd, -1);
  EXPECT_EQ(a.sngFixTd, 250.0f);
  EXPECT_EQ(a.sngGIncLow, 32.5f);
  EXPECT_EQ(a.sngGIncUpp, 32.5f);
  EXPECT_EQ(a.sngGIncInt, 1.0f);
}

TEST_F(AnchorCalcWindow, EntriesOutsideABoxsRangeAreRefusedWithTheRangeAndKeepTheValue) {
  struct Case {
    const char* box;
    const char* typed;
    const char* message;
    double kept;
  } cases[] = {
      {"imNSuiheiKankaku", "99999", "水平間隔に範囲外の数値が入力されました。\n入力範囲：0.01 ～ 9.99", 2.0},
      {"imNDan", "0", "施工段数に範囲外の数値が入力されました。\n入力範囲：1 ～ 99", 3.0},
      {"imNAncKeikaku(0)", "95", "開始角度に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 90.0", 20.0},
      {"imNAncKeikaku(2)", "50", "アンカー傾角(ピッチ)に範囲外の数値が入力されました。\n入力範囲：0.0 ～ 45.0", 5.0},
  };
  forms::testing::ScriptMsgBox(std::vector<int>(std::size(cases), forms::vbOK));
  forms::testing::OnNextModal([&](QWidget* w) {
    for (const Case& c : cases) {
      auto* b = forms::testing::ChildAs<forms::NumberBox>(w, QString::fromUtf8(c.box));
      b->setFocus();
      EXPECT_FALSE(b->UserEnter(QString::fromUtf8(c.typed))) << c.box;
      EXPECT_EQ(b->Value(), c.kept) << c.box;
      ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
      EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, QString::fromUtf8(c.message)) << c.box;
      EXPECT_EQ(forms::testing::ShownMsgBoxes().back().title, QString::fromUtf8("入力エラー")) << c.box;
    }
    // A value within the range goes in without a word.
    auto* spacing = static_cast<frmAnchorCalc*>(w)->imNSuiheiKankaku;
    EXPECT_TRUE(spacing->UserEnter(QStringLiteral("2.5")));
    forms::testing::Click(w, "cmdButton(1)");  // OK
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), std::size(cases));
  const typANCINF& a = mdlMain::Project().MainAncInf;
  EXPECT_EQ(a.sngGHInterval, 2.5f);
  EXPECT_EQ(a.intGPlateNum, 3);
  EXPECT_EQ(a.sngGIncLow, 20.0f);
  EXPECT_EQ(a.sngGIncInt, 5.0f);
}

TEST_F(AnchorCalcWindow, RendersToPng) {
  forms::testing::OnNextModal([](QWidget* w) {
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "mainwin-frmAnchorCalc.png"));
    forms::testing::Click(w, "cmdButton(0)");
  });
  frmAnchorCalc::ShowForm();
  EXPECT_TRUE(fs::exists(testsupport::PicturePath("mainwin-frmAnchorCalc.png")));
}

// "解説" beside the horizontal angle shows the picture help on that angle.
TEST_F(AnchorCalcWindow, HorizontalAngleHelpShowsItsPicture) {
  QString opened;
  forms::testing::OnNextModal([&](QWidget* w) {
    auto* help = forms::testing::Child(w, "PmFlatBtnSuiheikaku");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isEnabled());
    forms::testing::OnNextModal([&](QWidget* d) {
      opened = d->objectName() + " " + d->windowTitle();
      EXPECT_TRUE(testsupport::RenderPicture(d, "DlgSuiheikaku.png"));
      forms::testing::CloseBox(d);
    });
    static_cast<forms::FlatButton*>(help)->click();
    forms::testing::Click(w, "cmdButton(0)");
  });
  frmAnchorCalc::ShowForm();
  EXPECT_EQ(opened, QString::fromUtf8("DlgSuiheikaku アンカー水平角"));
}

// A fixed Td is entered in the project's unit system: kN/本 in SI, tf/本 in
// gravitational units, and so it is labelled.
TEST_F(AnchorCalcWindow, TdUnitFollowsTheProjectsUnitSystem) {
  const struct {
    int16_t flag;
    const char* unit;
    const char* other;
  } cases[] = {{1, "(kN/本)", "(tf/本)"}, {0, "(tf/本)", "(kN/本)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    mdlMain::Project().SIUnitFlag = c.flag;
    QStringList labels;
    forms::testing::OnNextModal([&](QWidget* w) {
      for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
      if (c.flag == 0) { EXPECT_TRUE(testsupport::RenderPicture(w, "anchorcalc-gravitational.png")); }
      forms::testing::Click(w, "cmdButton(0)");
    });
    EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
    EXPECT_TRUE(labels.contains(QString::fromUtf8(c.unit))) << labels.join("|").toStdString();
    EXPECT_FALSE(labels.contains(QString::fromUtf8(c.other)));
  }
}

// The spacing box takes 0.01 to 9.99; a stored Single at either bound is
// shown (0.01 as a Single is 0.0099999998, below the double 0.01), one
// just beyond is not, and stays in the record.
TEST_F(AnchorCalcWindow, StoredSpacingAtTheBoxsBoundsIsShown) {
  struct {
    float stored;
    bool shown;
  } cases[] = {{0.01f, true}, {9.99f, true}, {0.009f, false}, {10.0f, false}};
  for (const auto& c : cases) {
    mdlMain::Project().MainAncInf.sngGHInterval = c.stored;
    forms::testing::OnNextModal([&](QWidget* w) {
      auto* f = static_cast<frmAnchorCalc*>(w);
      EXPECT_EQ(!f->imNSuiheiKankaku->IsNull(), c.shown) << c.stored;
      if (c.shown) { EXPECT_FLOAT_EQ(static_cast<float>(f->imNSuiheiKankaku->ValueOr(0)), c.stored); }
      forms::testing::Click(w, "cmdButton(1)");  // OK
    });
    EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
    EXPECT_EQ(mdlMain::Project().MainAncInf.sngGHInterval, c.stored);
  }
}

TEST_F(AnchorCalcWindow, CancelWritesNothingBackAndDeleteEmptiesTheGradient) {
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmAnchorCalc*>(w);
    forms::KeyArgs k{46, 0};
    emit f->imNKoubai->KeyDown(k);
    EXPECT_EQ(f->Copy().sngGrade, NE);
    EXPECT_TRUE(f->imNKoubai->IsNull());
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_EQ(mdlMain::Project().MainAncInf.sngGrade, 30.0f);
}

TEST_F(AnchorCalcWindow, ACalculationThatHandsOverClosesWithTwoAndFillsTheReactionBody) {
  WriteHandOver();  // stale: from a run before this one
  int runs = 0;
  frmAnchorCalc::SetExecCalc([&runs](QWidget*, typ_Anc&) {
    ++runs;
    // The stale file was gone before the run started.
    EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));
    WriteHandOver();
    clsAnchor().Closed1(2);
  });
  forms::testing::OnNextModal([](QWidget* w) { forms::testing::Click(w, "cmdButton(2)"); });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 2);
  EXPECT_EQ(runs, 1);
  const typHanInf& han = projectfile::Records().HanInf;
  EXPECT_EQ(han.SekkeiAnchor, 380.5f);
  EXPECT_EQ(han.WakuKeijou[1][1], 3.0f);
  EXPECT_EQ(han.PHaba, 250.0f);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexKouhou, 2);
  EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));
}

// The hand-over fills the project's reaction-body record; the reaction-body
// component keeps the record it was last given until its next call. A save
// that took the record from the component at this point (as an autosave
// between the two could) would write the old design force back.
TEST_F(AnchorCalcWindow, TheHandOverLeavesTheComponentsRecordBehindTheProjects) {
  typHanInf& han = projectfile::Records().HanInf;
  han.SekkeiAnchor = 200;
  clsHanryoku().HanData(han);
  frmAnchorCalc::SetExecCalc([](QWidget*, typ_Anc&) {
    WriteHandOver();
    clsAnchor().Closed1(2);
  });
  forms::testing::OnNextModal([](QWidget* w) { forms::testing::Click(w, "cmdButton(2)"); });
  ASSERT_EQ(frmAnchorCalc::ShowForm(), 2);
  EXPECT_EQ(han.SekkeiAnchor, 380.5f);
  EXPECT_EQ(clsHanryoku().HanData().SekkeiAnchor, 200.0f);
}

TEST_F(AnchorCalcWindow, AStaleHandOverIsNeverReadAsTheNewResult) {
  WriteHandOver();
  frmAnchorCalc::SetExecCalc([](QWidget*, typ_Anc&) { clsAnchor().Closed1(2); });  // closed without handing over
  forms::testing::OnNextModal([](QWidget* w) {
    forms::testing::Click(w, "cmdButton(2)");
    EXPECT_TRUE(w->isVisible());  // stays open: nothing was handed over
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_NE(projectfile::Records().HanInf.SekkeiAnchor, 380.5f);
}

TEST_F(AnchorCalcWindow, BadInputShowsTheCheckMessageAndStaysOpen) {
  mdlMain::Project().MainAncInf.sngGHInterval = 0;
  frmAnchorCalc::SetExecCalc([](QWidget*, typ_Anc&) { ADD_FAILURE() << "calculated with bad input"; });
  forms::testing::ScriptMsgBox({forms::vbOK});
  forms::testing::OnNextModal([](QWidget* w) {
    forms::testing::Click(w, "cmdButton(2)");
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, QString::fromUtf8("水平間隔が入力されていません。"));
}

// The quantity request of the result dialog: the soil classes of the
// drilling, then the project's quantity conditions from the chosen anchor;
// the hand-over file is not read. Cancelled, the result dialog comes back.
TEST_F(AnchorCalcWindow, QuantityRequestBuildsTheConditionsOrShowsTheResultsAgain) {
  int runs = 0;
  frmAnchorCalc::SetExecCalc([&runs](QWidget*, typ_Anc& chosen) {
    ++runs;
    chosen = typ_Anc{};
    chosen.TDCODENUM = 1, chosen.TDMECODENUM = 1, chosen.TDSTCODE = 0, chosen.Int_Stdd2 = 3;
    chosen.Sgl_Td = {0, 412.5f};
    chosen.Sgl_RestL = 1000, chosen.Sgl_FixL = 4.5f, chosen.Int_DigFAI = 115, chosen.Int_StepNumAnc = 1;
    clsAnchor().Closed1(3);
  });
  mdlMain::Project().ProjectModified = vb::vbFalse;
  const auto before = mdlMain::Project().SuuryouJyouken;
  int dialogs = 0;
  auto soil = [&dialogs](bool confirm) {
    return [&dialogs, confirm](QWidget* d) {
      ++dialogs;
      EXPECT_EQ(d->objectName(), "DlgSuuryouDoshitsu");
      // No cost request before: one anchor, its lengths not known yet.
      EXPECT_EQ(forms::testing::ChildAs<forms::Grid>(d, "SprdSakukou")->MaxRows(), 1);
      forms::testing::Click(d, confirm ? "OKButton" : "CancelButton");
    };
  };
  forms::testing::OnNextModal([&](QWidget* w) {
    forms::testing::OnNextModal([&](QWidget* d) {
      soil(false)(d);
      forms::testing::OnNextModal(soil(true));  // the results again, asked again
    });
    forms::testing::Click(w, "cmdButton(2)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 3);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(dialogs, 2);
  EXPECT_EQ(clsAnchor().Closed1(), 2);
  const CDataSuuryouJyouken& q = *mdlMain::Project().SuuryouJyouken;
  EXPECT_NE(&q, before.get());
  EXPECT_EQ(q.KouzaiIndex, 1);
  EXPECT_EQ(q.YobinaIndex, 2);
  EXPECT_EQ(q.Td, 412.5f);
  EXPECT_DOUBLE_EQ(q.yotyou, 1.0);  // the tendon's allowance of 1000 mm
  EXPECT_EQ(q.fai, 115);
  ASSERT_EQ(q.AnctyouList->count(), 1);
  EXPECT_EQ(q.AnctyouList->item(1)->AncName, "");  // nothing drilled known
  EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);
  // The reaction body is not touched on this path.
  EXPECT_NE(projectfile::Records().HanInf.SekkeiAnchor, 380.5f);
}

// Cancelling the soil classes and then closing the results without a
// hand-over leaves the window open and the project's conditions as they were.
TEST_F(AnchorCalcWindow, CancelledQuantityRequestKeepsTheConditions) {
  int runs = 0;
  frmAnchorCalc::SetExecCalc([&runs](QWidget*, typ_Anc&) { clsAnchor().Closed1(++runs == 1 ? 3 : 2); });
  const auto before = mdlMain::Project().SuuryouJyouken;
  forms::testing::OnNextModal([&](QWidget* w) {
    forms::testing::OnNextModal([](QWidget* d) { forms::testing::Click(d, "CancelButton"); });
    forms::testing::Click(w, "cmdButton(2)");
    EXPECT_TRUE(w->isVisible());
    forms::testing::Click(w, "cmdButton(0)");
  });
  EXPECT_EQ(frmAnchorCalc::ShowForm(), 0);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(mdlMain::Project().SuuryouJyouken, before);
}


// The retaining-wall chain serves the requests its result list ends with:
// a quantity request takes the soil classes and builds the project's
// quantity conditions from the chosen anchor; a maintenance request shows
// the cost and then the result list again.
TEST_F(AnchorCalcWindow, RetainingWallResultRequestsAreServed) {
  shellwin::frmMainMenu w;
  w.EndProgram = [] {};
  const shellwin::DesignSteps saved = shellwin::Steps();
  typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  cc.IsIsetu = cc.IsAshiba = cc.IsIjikanri = vb::vbFalse;
  int settings = 0, calcs = 0;
  int16_t first = 3;
  shellwin::Steps().DodomeSettings = [&](QWidget*, typANCINF&, typ_Anc& quantity) {
    ++settings;
    quantity = typ_Anc{};
    quantity.TDCODENUM = 1, quantity.TDMECODENUM = 1, quantity.TDSTCODE = 0, quantity.Int_Stdd2 = 3;
    quantity.Sgl_Td = {0, 412.5f};
    quantity.Sgl_RestL = 1000, quantity.Sgl_FixL = 4.5f, quantity.Int_DigFAI = 115, quantity.Int_StepNumAnc = 1;
    clsAnchor().Closed1(settings == 1 ? first : 2);
    clsAnchor().PosCheckNo(1);
    return true;
  };
  shellwin::Steps().DodomeExecCalc = [&](QWidget*, typANCINF&, typ_Anc&) {
    ++calcs;
    clsAnchor().Closed1(2);
  };
  std::vector<QString> shown;
  // Whatever else opens (a cost file question, the cost summary) is closed.
  std::function<void(QWidget*)> record = [&](QWidget* d) {
    shown.push_back(d->objectName());
    if (d->objectName() == "DlgSuuryouDoshitsu") forms::testing::Click(d, "OKButton");
    else forms::testing::CloseBox(d);
    forms::testing::OnNextModal(record);
  };
  forms::testing::ScriptMsgBox({forms::vbNo, forms::vbNo, forms::vbNo});
  forms::testing::OnNextModal(record);
  const auto before = mdlMain::Project().SuuryouJyouken;
  w.cmdDodome_Click(0);
  EXPECT_EQ(settings, 1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0], "DlgSuuryouDoshitsu");
  const CDataSuuryouJyouken& q = *mdlMain::Project().SuuryouJyouken;
  EXPECT_NE(&q, before.get());
  EXPECT_EQ(q.Td, 412.5f);
  EXPECT_EQ(q.fai, 115);
  EXPECT_EQ(q.IsAshiba, vb::vbFalse);
  EXPECT_EQ(clsAnchor().Closed1(), 2);

  // Maintenance: the result list comes back through the calculation. The
  // chosen anchor carries the spacing where the force is given per metre,
  // none where it is given per anchor.
  first = 4;
  typANCINF& wall = mdlMain::Project().DodomeAncInf;
  wall.sngHInterval = 2.5f;
  for (const uint8_t unit : {uint8_t{0}, uint8_t{1}}) {
    settings = calcs = 0;
    wall.usrHor[0].bytHorUnit = unit;
    bas_Gaisan::S().calcAnc[1].Sgl_HorzSpace = -1;
    w.cmdDodome_Click(0);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(clsAnchor().Closed1(), 2);
    EXPECT_EQ(bas_Gaisan::S().calcAnc[1].Sgl_HorzSpace, unit == 0 ? 2.5f : 0.0f) << int(unit);
  }
  forms::testing::ResetModal();
  forms::testing::ResetMsgBox();
  shellwin::Steps() = saved;
}

// The main window with its retaining-wall settings step counted and left
// without a calculation; the design steps are put back at the end.
struct WallSettingsCounted {
  shellwin::frmMainMenu w;
  shellwin::DesignSteps saved = shellwin::Steps();
  int settings = 0;
  WallSettingsCounted() {
    w.EndProgram = [] {};
    shellwin::Steps().DodomeSettings = [this](QWidget*, typANCINF&, typ_Anc&) {
      ++settings;
      return false;
    };
  }
  ~WallSettingsCounted() { shellwin::Steps() = saved; }
};

// Relocation and scaffolding are not counted for retaining walls: the
// button offers to switch them off. Yes switches both off and goes on to the
// settings; No keeps them, and a scaffold width not entered then stops the
// button with its message and the cost settings.
TEST_F(AnchorCalcWindow, RetainingWallOffersToSwitchOffRelocationAndScaffolding) {
  WallSettingsCounted main;
  shellwin::frmMainMenu& w = main.w;
  int& settings = main.settings;
  typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  const QString question = QString::fromUtf8(
      "土留めアンカー工では、ボーリングマシン移設および足場工の計上はしないため、\n"
      "概算工事費設定のチェックを外しますが、よろしいですか？");
  for (const int answer : {forms::vbYes, forms::vbNo}) {
    SCOPED_TRACE(answer == forms::vbYes ? "Yes" : "No");
    cc.strFileNameT = "none.t180";  // the file question comes first, answered No
    cc.IsIjikanri = vb::vbFalse;
    cc.IsIsetu = cc.IsAshiba = vb::vbTrue;
    cc.IsetuEntyou = 50;
    cc.AshibaHaba = vb::kNotEnteredDbl;
    cc.AshibaHikou = 2;
    mdlMain::Project().ProjectModified = vb::vbFalse;
    settings = 0;
    std::vector<QString> shown;
    forms::testing::ResetMsgBox();
    forms::testing::ScriptMsgBox({forms::vbNo, answer, forms::vbOK});
    forms::testing::OnNextModal([&](QWidget* d) {
      shown.push_back(d->objectName());
      forms::testing::CloseBox(d);
    });
    w.cmdDodome_Click(0);
    const auto& boxes = forms::testing::ShownMsgBoxes();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith(QString::fromUtf8("単価ファイルが見つからないか、")));
    EXPECT_EQ(boxes[1].text, question);
    if (answer == forms::vbYes) {
      EXPECT_EQ(boxes.size(), 2u);
      EXPECT_EQ(cc.IsIsetu, vb::vbFalse);
      EXPECT_EQ(cc.IsAshiba, vb::vbFalse);
      EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);  // the changed choices are offered for saving
      EXPECT_EQ(settings, 1);
      EXPECT_TRUE(shown.empty());
    } else {
      ASSERT_EQ(boxes.size(), 3u);
      EXPECT_EQ(boxes[2].text, QString::fromUtf8("足場工の足場の幅が未入力です。\n設定しなおしてください。"));
      EXPECT_EQ(cc.IsIsetu, vb::vbTrue);
      EXPECT_EQ(cc.IsAshiba, vb::vbTrue);
      EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbFalse);
      EXPECT_EQ(settings, 0);
      EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("frmJouken")}));
    }
    forms::testing::ResetModal();
  }
  forms::testing::ResetMsgBox();
}

// Each collection starts from an empty buffer: a row an earlier run left
// beyond this run's count is gone.
TEST_F(AnchorCalcWindow, CollectingTheCalculatedAnchorsClearsTheRowsOfTheRunBefore) {
  std::vector<typ_Anc>& buffer = bas_Gaisan::S().calcAnc;
  // The rows after the component's last run (an earlier test may have left
  // one) as a longer run before it filled them.
  const clsAnchor anchor;
  const size_t first = static_cast<size_t>(std::max<int>(anchor.ResultCount(), 0)) + 1;
  ASSERT_LT(first + 4, buffer.size());
  buffer[first].Int_DataNum = 7;
  buffer[first + 4].Sgl_FixL = 4.5f;
  buffer.back().TDCODENUM = 3;
  frmAnchorCalc::CollectCalculatedAnchors(anchor);
  for (size_t i : {first, first + 4, buffer.size() - 1}) {
    EXPECT_EQ(buffer[i].Int_DataNum, 0) << i;
    EXPECT_EQ(buffer[i].Sgl_FixL, 0.0f) << i;
    EXPECT_EQ(buffer[i].TDCODENUM, 0) << i;
  }
}

// The retaining-wall button asks about the cost files before anything
// else: Yes opens the cost settings and ends there, with the reaction-body
// record untouched. The steel-wale button alone takes the inclination
// limits of the deficient-horizontal-force case.
TEST_F(AnchorCalcWindow, RetainingWallFileQuestionYesEndsBeforeTheInclinationLimits) {
  WallSettingsCounted main;
  shellwin::frmMainMenu& w = main.w;
  int& settings = main.settings;
  typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  const typCOND_CHOICE keep = cc;
  cc.strFileNameT = "none.t180";
  typHanInf& han = projectfile::Records().HanInf;
  han.AlfaLimit1 = 77.0f;
  han.AlfaLimit2 = 78.0f;
  std::vector<QString> shown;
  forms::testing::ScriptMsgBox({forms::vbYes});
  forms::testing::OnNextModal([&](QWidget* d) {
    shown.push_back(d->objectName());
    forms::testing::CloseBox(d);
  });
  w.cmdDodome_Click(0);
  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("frmJouken")}));
  EXPECT_EQ(settings, 0);
  EXPECT_EQ(han.AlfaLimit1, 77.0f);
  EXPECT_EQ(han.AlfaLimit2, 78.0f);
  forms::testing::ResetMsgBox();
  cc = keep;

  forms::testing::OnNextModal([](QWidget* d) { forms::testing::CloseBox(d); });
  w.cmdDodome_Click(1);
  const AncLimit limits = clsAnchor().AncLimitGet();
  EXPECT_EQ(projectfile::Records().HanInf.AlfaLimit1, limits.pusrM0.usrVal[1].sngLow);
  EXPECT_EQ(projectfile::Records().HanInf.AlfaLimit2, limits.pusrM0.usrVal[1].sngUpp);
  forms::testing::ResetModal();
}

}  // namespace
