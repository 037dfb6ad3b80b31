// The slope-anchor chain as an engineer runs it: start on a fresh program
// folder with the sample project, design the anchors through the anchor
// calculation window and the result dialog, hand the chosen anchor over,
// save, open again, and find the anchor in the project.
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "reaction/facade/clsHanryoku.h"
#include "MainEXE/terrain/HanKeep.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/handover/AncMRes.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "MainEXE/quantity/window/frmSuuryouList.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/vb/vb.h"
#include <iostream>
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace endtoendtest {

// A fresh program folder with the sample project, started with it.
class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    project = folder.Path() / "sample.kw18";
    fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", project);
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
    // The anchor component's retaining-wall maintenance mark of an earlier
    // test in this process is no part of a fresh start.
    clsAnchor().DodomeSuihei(false);
    r = shellwin::StartUp({project.string()});
    ASSERT_NE(r.window, nullptr);
    r.window->EndProgram = {};
  }
  void TearDown() override {
    if (r.window) {
      ft::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }
    ft::ResetMsgBox();
    unsetenv("KORVEL18_CONFIG_HOME");
  }
  // Runs the anchor calculation from the main window and hands its result
  // dialog, the first row chosen, to `body`. Unless the request handed
  // something over, the calculation window is closed afterwards.
  void InResultDialog(const std::function<void(QWidget*)>& body, bool handsOver = false) {
    ft::OnNextModal([&](QWidget* calc) {
      ft::OnNextModal([&](QWidget* result) {
        auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
        ASSERT_GT(grid->MaxRows(), 0);
        grid->SetText(1, 1, "1");
        grid->ButtonClicked(1, 1, 1);
        body(result);
      });
      ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
      if (!handsOver) ft::CloseBox(calc);
    });
    ft::ScriptMsgBox({});
    r.window->cmdAnchor_Click(2);
  }
  testsupport::TempDir config;
  testsupport::TestProgramFolder folder;
  fs::path project;
  shellwin::StartResult r;
};

}  // namespace endtoendtest

using endtoendtest::EndToEnd;

namespace {

TEST_F(EndToEnd, SampleProjectSlopeAnchorChainSaveAndReopen) {
  ASSERT_EQ(r.window->File().CurrentFilePath, project.string());
  ASSERT_EQ(mdlMain::Project().MainAncInf.intTendonNum, 2);

  // Without a unit-price file the cost part asks first: decline setting it.
  // No goes on with the cost inputs, which the sample leaves open for
  // relocation and scaffolding: those items are switched off here. After the
  // hand-over the reaction body follows; with the ground-bearing check on and
  // no qa its settings open with the message first.
  projectfile::Records().HanInf.IsSiji = vb::vbTrue;
  projectfile::Records().HanInf.Siji = 0;
  fs::remove(folder.Path() / "Sorvant/Tanka.t180");
  projectfile::Records().CondChoice.IsIsetu = 0;
  projectfile::Records().CondChoice.IsAshiba = 0;
  ft::ScriptMsgBox({forms::vbNo, forms::vbOK});
  int resultRows = 0;
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
      resultRows = grid->MaxRows();
      if (resultRows == 0) return ft::CloseBox(result);
      grid->SetText(1, 1, "1");  // tick the first row, as the grid's click does
      grid->ButtonClicked(1, 1, 1);
      ft::OnNextModal([](QWidget* handOver) {
        ft::OnNextModal([](QWidget* settings) {
          ft::ChildAs<forms::NumberBox>(settings, QStringLiteral("imnSiji"))->UserEnter("150");
          ft::Click(settings, QStringLiteral("cmdButton(0)"));  // OK
        });
        ft::Click(handOver, QStringLiteral("OKButton"));
      });
      ft::Click(result, QStringLiteral("cmdCal"));
    });
    ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
  });
  r.window->cmdAnchor_Click(2);
  // 8 inclinations (10 to 45 in steps of 5) for each of the two steel types.
  EXPECT_EQ(resultRows, 16);

  const typHanInf handed = projectfile::Records().HanInf;
  const typHan2Inf handed2 = projectfile::Records().Han2Inf;
  EXPECT_GT(handed.SekkeiAnchor, 0.0f);  // the chosen anchor's design force
  EXPECT_EQ(handed2.SelectAncIndex.IndexKouhou, 1);
  EXPECT_FALSE(fs::exists(mdlMain::AncMResPath()));  // read and removed
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[1].title, QStringLiteral("入力条件エラー"));
  EXPECT_EQ(handed.Siji, 150);
  EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);

  ASSERT_EQ(r.window->File().Save_AncFile(project.string()), 0);
  ResetProjectToNew();
  EXPECT_EQ(projectfile::Records().HanInf.SekkeiAnchor, typHanInf{}.SekkeiAnchor);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(project.string()));
  EXPECT_EQ(projectfile::Records().HanInf.SekkeiAnchor, handed.SekkeiAnchor);
  EXPECT_EQ(projectfile::Records().HanInf.Siji, 150);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexYobina,
            handed2.SelectAncIndex.IndexYobina);
  EXPECT_EQ(projectfile::Records().Han2Inf.SelectAncIndex.IndexKouhou,
            handed2.SelectAncIndex.IndexKouhou);
}

// The cost of the anchor work asked for in the result dialog: the drilling
// lengths of the chosen anchor's rows, then the summary and a breakdown;
// the result dialog comes back afterwards.
TEST_F(EndToEnd, SampleProjectAnchorCostFromTheResultDialog) {
  // The sample's own cost settings: relocation and scaffolding counted.
  const int16_t rows = mdlMain::Project().MainAncInf.intGPlateNum;
  int lengthRows = -1;
  std::string total, firstItem, material = "?", relocation = "?", scaffold = "?";
  bool resultAgain = false;
  InResultDialog([&](QWidget* result) {
    ASSERT_TRUE(ft::ChildAs<QPushButton>(result, QStringLiteral("cmdMoney"))->isEnabled());
    ft::OnNextModal([&](QWidget* digL) {
      auto* g = ft::ChildAs<forms::Grid>(digL, QStringLiteral("sprDigDepth"));
      lengthRows = g->MaxRows();
      ft::ChildAs<QRadioButton>(digL, QStringLiteral("optStepObj(1)"))->click();
      for (int r = 1; r <= g->MaxRows(); ++r) {
        g->SetText(2, r, "0.3");
        g->SetText(5, r, "4");
        g->SetText(7, r, "6");
      }
      // The scaffold area of one step, as the user types it.
      ft::ChildAs<forms::NumberBox>(digL, QStringLiteral("imNAshiba(0)"))->UserEnter("12");
      EXPECT_TRUE(testsupport::RenderPicture(digL, "frmDigL.png"));
      ft::OnNextModal([&](QWidget* sum) {
        auto* s = ft::ChildAs<forms::Grid>(sum, QStringLiteral("sprSou1"));
        total = s->GetText(7, s->MaxRows());
        firstItem = s->GetText(7, 1);
        for (int r = 1; r < s->MaxRows(); ++r)
          if (s->GetText(2, r) == "材料費") material = s->GetText(7, r);
          else if (s->GetText(2, r) == "ボーリングマシン移設") relocation = s->GetText(7, r);
          else if (s->GetText(2, r) == "足場工") scaffold = s->GetText(7, r);
        EXPECT_TRUE(testsupport::RenderPicture(sum, "frmSoukatu.png"));
        // The result dialog comes back after the summary.
        ft::OnNextModal([&](QWidget* again) {
          resultAgain = true;
          ft::CloseBox(again);
        });
        ft::Click(sum, QStringLiteral("CmdClose"));
      });
      ft::Click(digL, QStringLiteral("CmdOK"));
    });
    ft::Click(result, QStringLiteral("cmdMoney"));
  });
  EXPECT_EQ(lengthRows, rows);
  // The work items, the material of the sample's tendon (E5-4) and the
  // total are priced from the delivered files.
  EXPECT_FALSE(firstItem.empty());
  EXPECT_NE(firstItem, "0");
  EXPECT_FALSE(material.empty());
  EXPECT_NE(material, "0");
  EXPECT_FALSE(total.empty());
  EXPECT_NE(total, "0");
  // The relocation along the sample's 50 m and the scaffold are priced too.
  for (const std::string& v : {relocation, scaffold}) {
    EXPECT_NE(v, "?");
    EXPECT_FALSE(v.empty());
    EXPECT_NE(v, "0");
  }
  EXPECT_TRUE(resultAgain);
}

// The quantity take-off asked for in the result dialog after the cost of
// the anchor work: the drilling lengths typed for the cost go through the
// soil classes into the quantity conditions, and the sheets take them off.
//
// Hand take-off. Both steps of the sample drill through its strata:
//   step 1: 崩積土 3.5 m, 軟岩 5.0 m, 中硬岩 2.0 m, ΣL 10.5 m, thickness 0.3 m
//   step 2: 崩積土 2.0 m, 軟岩 6.0 m, 中硬岩 3.5 m, ΣL 11.5 m, thickness 0.3 m
// A new project counts 崩積土 as レキ質土, 軟岩 as 軟岩, 中硬岩 as 硬岩, so the rows
// are 10.8 m and 11.8 m anchors; soft rock makes the drilling double pipe.
// With 10 and 8 anchors:
//   レキ質土 3.5 x 10 + 2.0 x 8 = 51.0 m; 軟岩 5.0 x 10 + 6.0 x 8 = 98.0 m;
//   硬岩 2.0 x 10 + 3.5 x 8 = 48.0 m; ΣL 105 + 92 = 197.0 m;
//   both ΣL between 10 and 20 m: 18 anchors in the second length class;
//   tendons: anchor length + the tendon's allowance of 1.0 m (TD_REMAIN
//   1000 mm): 11.8 m and 12.8 m, 11.8 x 10 + 12.8 x 8 = 220.4 m of strand;
//   grout per anchor pi/4 x d^2 x ΣL x (1 + 2.2), d = 90 mm, the standard
//   diameter (TD_SAKU1) of the chosen E5-4: pi/4 x 0.09^2 = 0.0063617;
//   x 10.5 x 3.2 = 0.2138 -> 0.21 m3 and x 11.5 x 3.2 = 0.2341 -> 0.23 m3;
//   in all 0.21 x 10 + 0.23 x 8 = 3.94 m3.
TEST_F(EndToEnd, SampleProjectQuantityFromTheResultDialog) {
  projectfile::Records().CondChoice.IsIsetu = 0;
  projectfile::Records().CondChoice.IsAshiba = 0;
  mdlMain::Project().ProjectModified = vb::vbFalse;
  const float lengths[2][3] = {{3.5f, 5.0f, 2.0f}, {2.0f, 6.0f, 3.5f}};
  bool offered = false, soilShown = false, windowShown = false;
  std::vector<std::string> aggregate, soilRow1;
  std::string fai;
  InResultDialog([&](QWidget* result) {
    ft::OnNextModal([&](QWidget* digL) {
      auto* g = ft::ChildAs<forms::Grid>(digL, QStringLiteral("sprDigDepth"));
      ft::ChildAs<QRadioButton>(digL, QStringLiteral("optStepObj(1)"))->click();
      ASSERT_EQ(g->MaxRows(), 2);
      for (int r = 1; r <= 2; ++r) {
        g->SetText(2, r, "0.3");
        // Columns 3 to 12 are soil kinds 1 to 10: 崩積土 4, 軟岩 8, 中硬岩 9.
        g->SetText(6, r, vb::CStr(lengths[r - 1][0]));
        g->SetText(10, r, vb::CStr(lengths[r - 1][1]));
        g->SetText(11, r, vb::CStr(lengths[r - 1][2]));
      }
      ft::OnNextModal([&](QWidget* sum) {
        ft::OnNextModal([&](QWidget* again) {
          auto* q = ft::ChildAs<QPushButton>(again, QStringLiteral("CmdAncSuuryouList"));
          offered = q->isEnabled();
          ft::OnNextModal([&](QWidget* soil) {
            soilShown = true;
            auto* l = ft::ChildAs<forms::Grid>(soil, QStringLiteral("SprdSakukou"));
            EXPECT_EQ(l->MaxRows(), 2);
            for (int c = 1; c <= 9; ++c) soilRow1.push_back(l->GetText(c, 1));
            EXPECT_TRUE(testsupport::RenderPicture(soil, "requests-DlgSuuryouDoshitsu.png"));
            // The main window opens the conditions once the chain is back.
            ft::OnNextModal([&](QWidget* w) {
              windowShown = true;
              auto* f = static_cast<suuryouwin::frmSuuryouJyouken*>(w);
              fai = f->imNSakukoukei->Text().toStdString();
              auto* a = f->SprdAnchorInf;
              EXPECT_EQ(a->MaxRows(), 2);
              EXPECT_EQ(a->GetText(suuryou::kColName, 1), "10.8m タイプ");
              EXPECT_EQ(a->GetText(suuryou::kColName, 2), "11.8m タイプ");
              EXPECT_EQ(f->CmbSakukouType->currentIndex(), 1);  // 二重管
              EXPECT_EQ(f->imNYotyou->Text(), "1.000");
              EXPECT_TRUE(testsupport::RenderPicture(w, "requests-frmSuuryouJyouken.png"));
              a->SetText(suuryou::kColCount, 1, "10");
              a->SetText(suuryou::kColCount, 2, "8");
              f->imNPlateH->SetText("230");
              f->imNPlateThick->SetText("19");
              ft::OnNextModal([&](QWidget* list) {
                auto* sheets = static_cast<suuryouwin::frmSuuryouList*>(list);
                sheets->SSTab->setCurrentIndex(2);
                const forms::Grid& agg = *sheets->SprdList[2];
                for (int r = 1; r <= agg.MaxRows(); ++r)
                  aggregate.push_back(agg.GetText(1, r) + "|" + agg.GetText(2, r) + "|" + agg.GetText(4, r) +
                                      "|" + agg.GetText(5, r));
                EXPECT_TRUE(testsupport::RenderPicture(list, "requests-frmSuuryouList-aggregate.png"));
                ft::Click(list, QStringLiteral("CancelButton"));
              });
              ft::Click(w, QStringLiteral("CmdMakeSuuryouList"));
              ft::Click(w, QStringLiteral("cmdOK"));
            });
            ft::Click(soil, QStringLiteral("OKButton"));
          });
          ft::Click(again, QStringLiteral("CmdAncSuuryouList"));
        });
        ft::Click(sum, QStringLiteral("CmdClose"));
      });
      ft::Click(digL, QStringLiteral("CmdOK"));
    });
    ft::Click(result, QStringLiteral("cmdMoney"));
  }, /*handsOver=*/true);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(soilShown);
  EXPECT_TRUE(windowShown);
  // The soil dialog's row of step 1: 崩積土, 軟岩, 中硬岩 in their columns.
  EXPECT_EQ(soilRow1, (std::vector<std::string>{"", "", "3.500", "", "", "", "5.000", "2.000", ""}));
  EXPECT_EQ(fai, "90");
  ASSERT_GE(aggregate.size(), 18u);
  EXPECT_EQ(aggregate[0], "削孔|二重管 , φ90 , 粘性土・砂質土|－|ΣL=197.0m");
  EXPECT_EQ(aggregate[1], "|二重管 , φ90 , レキ質土|51.0|");
  EXPECT_EQ(aggregate[2], "|二重管 , φ90 , 玉石混り土|－|");
  EXPECT_EQ(aggregate[3], "|二重管 , φ90 , 軟岩|98.0|");
  EXPECT_EQ(aggregate[4], "|二重管 , φ90 , 硬岩|48.0|");
  // The length classes: both rows drill between 10 and 20 m.
  EXPECT_NE(aggregate[6].find("削孔長(10m以下)|－|"), std::string::npos) << aggregate[6];
  EXPECT_NE(aggregate[7].find("削孔長(10m超過、20m以下)|18.0|"), std::string::npos) << aggregate[7];
  EXPECT_NE(aggregate[8].find("削孔長(20m超過)|－|"), std::string::npos) << aggregate[8];
  EXPECT_EQ(aggregate[10], "グラウト注入打設||3.94|ロス率 K=2.2");
  EXPECT_EQ(aggregate[12], "緊張・定着・頭部処理|設計荷重(400kN未満)|18.0|f=375.0kN");
  EXPECT_EQ(aggregate[15], "PC鋼より線||220.400|");
  // The conditions stay with the project, which has changed.
  const CDataSuuryouJyouken& q = *mdlMain::Project().SuuryouJyouken;
  ASSERT_EQ(q.AnctyouList->count(), 2);
  EXPECT_EQ(q.AnctyouList->item(2)->AncHonsuu, 8);
  EXPECT_DOUBLE_EQ(q.AnctyouList->item(1)->TendonTyou(q.yotyou), 0.3 + 10.5 + 1.0);
  EXPECT_NEAR(q.AnctyouList->item(2)->TendonTyou(q.yotyou), 0.3 + 11.5 + 1.0, 1e-6);
  EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);
}

// The maintenance cost asked for in the result dialog: lift-off tests and
// re-tensioning by rate, the summary of the maintenance estimate per anchor,
// and the result dialog back afterwards. By hand from the delivered unit
// prices of the class 400kN未満 (lift-off 10,437, re-tensioning 12,098 yen):
// lift-off 10 % x 2 tests = 0.200 x 10,437 = 2,087; re-tensioning 100 % x 1
// = 1.000 x 12,098; misc 1 % of 14,185 = 142; total 14,327 yen.
TEST_F(EndToEnd, SampleProjectMaintenanceFromTheResultDialog) {
  typCOND_CHOICE& c = projectfile::Records().CondChoice;
  c.IsIsetu = 0, c.IsAshiba = 0;
  c.IsIjikanri = vb::vbTrue;
  c.LiftoffCalcType = 0, c.LiftoffRitu = 10, c.LiftoffCount = 2;
  c.FixCalcType = 0, c.FixRitu = 100, c.FixCount = 1;
  for (int i = 0; i < 2; ++i) {
    mdlMain::Project().MainAncInf.usrTENDON[static_cast<size_t>(i)].LiftoffIndex = 0;
    mdlMain::Project().MainAncInf.usrTENDON[static_cast<size_t>(i)].FixingIndex = 0;
  }
  // A retaining-wall calculation of the session counted its maintenance by
  // the number of anchors: the slope anchors' request is served all the same.
  clsAnchor().IsIjikanri(true);
  clsAnchor().DodomeSuihei(true);
  bool offered = false, resultAgain = false;
  std::string caption;
  std::vector<std::string> qty;
  std::string total;
  InResultDialog([&](QWidget* result) {
    offered = ft::ChildAs<QPushButton>(result, QStringLiteral("CmdIjikanri"))->isEnabled();
    if (!offered) return ft::CloseBox(result);
    ft::OnNextModal([&](QWidget* sum) {
      caption = sum->windowTitle().toStdString();
      auto* g = ft::ChildAs<forms::Grid>(sum, QStringLiteral("sprSou1"));
      for (int r = 1; r < g->MaxRows(); ++r) qty.push_back(g->GetText(2, r) + " " + g->GetText(5, r));
      total = g->GetText(7, g->MaxRows());
      EXPECT_TRUE(testsupport::RenderPicture(sum, "requests-maintenance-frmSoukatu.png"));
      ft::OnNextModal([&](QWidget* again) {
        resultAgain = true;
        ft::CloseBox(again);
      });
      ft::Click(sum, QStringLiteral("CmdClose"));
    });
    ft::Click(result, QStringLiteral("CmdIjikanri"));
  });
  EXPECT_TRUE(offered);
  EXPECT_EQ(caption, "総括表");
  EXPECT_EQ(qty, (std::vector<std::string>{"リフトオフ試験工 0.200", "再緊張定着工 1.000", "諸雑費 1.000"}));
  EXPECT_EQ(total, "14,327");
  EXPECT_TRUE(resultAgain);
}

TEST_F(EndToEnd, SampleProjectTendonCellEditedByKeyboardSavedAndReopened) {
  ASSERT_EQ(mdlMain::Project().MainAncInf.intTendonNum, 2);
  ft::OnNextModal([](QWidget* settings) {
    auto* tabs = ft::ChildAs<forms::TabControl>(settings, QStringLiteral("SSTabAnchor"));
    tabs->SetTab(3);
    auto* grid = ft::ChildAs<forms::Grid>(settings, QStringLiteral("sprTen2"));
    ASSERT_EQ(grid->MaxRows(), 2);
    // Select the τb cell of the second tendon, open it, select and copy its
    // text with the keyboard, leave it, then type a new value over it.
    const QPoint cell = grid->CellRect(3, 2).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(grid->IsEditing());
    auto* editor = ft::GridEditor(grid);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Escape);
    ft::TypeIntoGrid(grid, QStringLiteral("1.25"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->GetText(3, 2), "1.25");
    ft::Click(settings, QStringLiteral("CmdOK"));
  });
  r.window->cmdCommon_Click(0);
  EXPECT_FLOAT_EQ(mdlMain::Project().MainAncInf.usrTENDON[1].sngStrsAdh[1], 1.25f);
  ASSERT_EQ(r.window->File().Save_AncFile(project.string()), 0);

  ResetProjectToNew();
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(project.string()));
  EXPECT_FLOAT_EQ(mdlMain::Project().MainAncInf.usrTENDON[1].sngStrsAdh[1], 1.25f);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
}

}  // namespace

// The worked slope frame of the reaction-body tests below, set into the
// current project: Td 200 kN, one 400 x 400 section with d 340, two spans
// of 2.0 m and ends of 0.5 m both ways, bars D13 to D19, D10 stirrups.
static ProjectState WorkedSlopeFrame() {
  ProjectState s = ProjectState::Current();
  typHanInf& h = s.r.HanInf;
  h.Type_Han = 0;
  h.WakuCalcType = 1;
  h.Kyoyou[1] = {0, 24, 8, 0.39f, 0.9f, 1.6f, 180};
  h.IsSiji = vb::vbFalse;
  h.SekkeiAnchor = 200;
  h.Kouzou = 0;
  h.Type_w = 1;
  h.Type_lh = h.Type_lw = 0;
  h.Type_Mmax = h.Type_Smax = 2;
  h.Type_SmaxSyousa = 0;
  h.SmaxSyousa = 0;
  for (int b = 1; b <= 2; ++b) {
    h.WakuKeijou[1][b] = 2;
    h.WakuKeijou[2][b] = 2.0f;
    h.WakuKeijou[3][b] = 0.5f;
    h.WakuKeijou[4][b] = 0.5f;
  }
  h.DanmenKeijou[1][1] = 400;
  h.DanmenKeijou[2][1] = 400;
  h.DanmenKeijou[3][1] = 340;
  h.Type_CalcHaitiLen = 1;
  h.HaitiLenKeijyou[2][1] = 60;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 90;
  s.p.DanmenCommon->MinKaburi = 40;
  s.p.DanmenCommon->SuiheiAki = 25;
  s.p.DanmenCommon->StirrupMarume = 10;
  s.p.TekkinRange->IndexMin = 2;
  s.p.TekkinRange->IndexMax = 4;
  s.p.StirrupRange->IsSelect = vb::vbTrue;
  s.p.StirrupRange->IndexTekkin = 1;
  s.p.StirrupRange->num = 2;
  s.p.StirrupRange->MinLen = 100;
  s.p.StirrupRange->MaxLen = 300;
  return s;
}

// 反力体計算 from the main window on the worked slope frame (Td 200 kN, one
// 400 x 400 section with d 340, two spans of 2.0 m, ends of 0.5 m, Km 1/8):
// w = 200 / (1.67 + 1.67 - 0.4) = 68.03 kN/m, Mmax = 68.03 x 2^2 / 8 = 34.02
// kN.m on the result screen; the inputs come back into the project, the
// results and the backfill do not.
TEST_F(EndToEnd, ReactionBodyCalculationFromTheMainWindow) {
  ProjectState s = WorkedSlopeFrame();
  const int16_t ritu = s.p.Uragome->Ritu;
  typHanInf onScreen{};
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      onScreen = clsHanryoku().HanData();
      ft::CloseBox(result);
    });
    ft::Click(calc, QStringLiteral("cmdButton(0)"));  // 計算
    ft::Click(calc, QStringLiteral("cmdButton(1)"));  // OK
  });
  r.window->cmdAnchor_Click(3);
  EXPECT_FLOAT_EQ(onScreen.w[1], 68.03f);
  EXPECT_FLOAT_EQ(onScreen.Mmax[0], 34.02f);
  EXPECT_FLOAT_EQ(ProjectState::Current().r.HanInf.w[1], 0);
  EXPECT_FLOAT_EQ(ProjectState::Current().r.HanInf.Mmax[0], 0);
  EXPECT_FLOAT_EQ(ProjectState::Current().r.HanInf.SekkeiAnchor, 200);
  EXPECT_EQ(ProjectState::Current().p.Uragome->Ritu, ritu);
  // The automatic-calculation window's closing keeps the calculated record.
  EXPECT_TRUE(autocalckeep::State().kept == ProjectState::Current().r.HanInf);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// 概算工事費 on the result screen of the same frame: the cost object the
// program installs at start-up prices the cast-in-place frame from the
// delivered files and opens the summary with the reaction-body lines.
TEST_F(EndToEnd, ReactionBodyCostFromTheResultScreen) {
  WorkedSlopeFrame();
  auto snap = [](QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)); };
  std::vector<std::string> lines;
  std::string title;
  bool costShown = false;
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      auto* g = ft::ChildAs<forms::Grid>(result, QStringLiteral("grdRes1(0)"));
      g->SetText(1, 2, "1");  // D13, as the grid's click does
      emit g->ButtonClicked(1, 2, 1);
      snap(result, "hanlink-result.png");
      ft::OnNextModal([&](QWidget* summary) {
        costShown = true;
        title = summary->windowTitle().toStdString();
        auto* t = ft::ChildAs<forms::Grid>(summary, QStringLiteral("sprSou1"));
        for (int r = 1; r <= t->MaxRows(); ++r) lines.push_back(t->GetText(2, r) + "|" + t->GetText(3, r) + "|" + t->GetText(5, r));
        snap(summary, "hanlink-summary.png");
        ft::CloseBox(summary);
      });
      ft::Click(result, QStringLiteral("cmdGaisan"));
      ft::CloseBox(result);
    });
    ft::Click(calc, QStringLiteral("cmdButton(0)"));  // 計算
    ft::Click(calc, QStringLiteral("cmdButton(1)"));  // OK
  });
  r.window->cmdAnchor_Click(3);
  ASSERT_TRUE(costShown) << (ft::ShownMsgBoxes().empty() ? std::string()
                                                         : ft::ShownMsgBoxes().back().text.toStdString());
  EXPECT_EQ(title, "総括表");
  // One cell of the frame per anchor: 2.0 m + 2.0 m of beam less the
  // 0.4 m where they cross.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "現場打コンクリート枠工|400×400|3.600");
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// 鋼製腹起こし工計算 from the main window: one span of 3 m with overhangs of
// 0.5 m, brackets 1 m apart, Td 120 kN at 30 degrees (inside the sample's
// inclination limits of 5 to 45 degrees): Th = 120 cos 30 = 103.92 and
// 103.92 x (1 + 1) / (3 + 0.5 + 0.5) = 51.96 kN/m over the pair. The
// automatic eccentricities of the 300 x 300 H-beam with d3 300: d2 = 300 tan
// 30 = 173.2 -> 173, d1 = (300 - 173) / 2 = 63.5, L = 300 + 300 = 600,
// n = 150 + 63.5 = 213.5 -> 214, m = 600 - 214 = 386; the upper member takes
// m / L: w = 386 / 600 x 51.96 = 33.428 -> 33.43 kN/m, and the span moment
// w (3.5^2 - 0.5^2)(2.5^2 - 0.5^2) / (8 x 3^2) = w x 12 x 6 / 72 = 33.43 kN m.
// The chosen 300 x 300 section goes into the project, survives save and
// reopen, and the project is marked modified.
TEST_F(EndToEnd, SteelWaleFromTheMainWindowSavedAndReopened) {
  EXPECT_TRUE(r.window->cmdDodome[1]->isEnabled());
  mdlMain::Project().ProjectModified = vb::vbFalse;
  QString moment;
  ft::OnNextModal([&](QWidget* cond) {
    for (auto [n, v] : {std::pair{"imnTd", "120"}, {"imnKH_ln", "1"}, {"imnKH_L", "3"}, {"imnKH_ll", "0.5"},
                        {"imnKH_lr", "0.5"}, {"imnKH_lB", "1"}, {"imnKH_alpha", "30"}, {"imnKH_d3", "300"}})
      ft::ChildAs<forms::NumberBox>(cond, n)->UserEnter(v);
    ft::OnNextModal([&](QWidget* res) {
      auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
      int row = 0;
      for (int i = 1; i <= grid->MaxRows(); ++i)
        if (grid->GetText(4, i) == "300" && grid->GetText(5, i) == "300") row = i;
      ASSERT_GT(row, 0);
      grid->SetText(1, row, "1");
      grid->ButtonClicked(1, row, 1);
      moment = ft::ChildAs<QLabel>(res, "lblKH7_21_3")->text();
      ft::Click(res, "cmdKHRES1_27");
    });
    ft::Click(cond, "cmdButton(0)");  // 計算
    ft::Click(cond, "cmdButton(1)");  // OK
  });
  r.window->cmdDodome_Click(1);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  EXPECT_EQ(moment, "33.43");
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 0u);
  const typHanInf done = projectfile::Records().HanInf;
  EXPECT_FLOAT_EQ(done.KH_Td, 120);
  EXPECT_FLOAT_EQ(done.KH_l, 3);
  EXPECT_FLOAT_EQ(done.KH_d3, 300);
  EXPECT_FLOAT_EQ(done.KH_alfa, 30);
  EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);

  ASSERT_EQ(r.window->File().Save_AncFile(project.string()), 0);
  ResetProjectToNew();
  EXPECT_NE(projectfile::Records().HanInf.KH_Td, 120);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(project.string()));
  EXPECT_FLOAT_EQ(projectfile::Records().HanInf.KH_Td, 120);
  EXPECT_FLOAT_EQ(projectfile::Records().HanInf.KH_ll, 0.5f);
  EXPECT_FLOAT_EQ(projectfile::Records().HanInf.KH_LB, 1);
}
