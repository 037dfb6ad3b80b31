// The cost windows driven through their named controls: the cost
// conditions, the drilling lengths, the summary and the breakdown of the
// hand-checked estimate (one method, product 1, E5-1, 5 anchors, φ135, sand
// 4 m and gravel 6 m, 300 kN: 749,833 yen a step).
#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/anchor/tests/MaintCase.h"
#include "cost/facade/tests/HandCaseAnchors.h"
#include "cost/files/CostFolder.h"
#include "cost/output/windows/frmDigL.h"
#include "cost/output/windows/frmSoukatu.h"
#include "cost/output/windows/frmUtiwake.h"
#include "cost/settings/windows/frmJouken.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/Reachable.h"
#include "platform/forms/grid/Grid.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace ft = forms::testing;
using basMath::kNS;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return qobject_cast<T*>(ft::Child(w, QString::fromUtf8(name)));
}

class CostWindows : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    forms::InstallJapaneseFonts();
    tesselwin::InstallDefaultWindows();
    tesselwin::Dde().on = false;
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
    costfile::ProgramFolders().AncDBDataPath = "KorvelData/AncDB00/";
    DataKeeperForTesselDll().SetDefault_frmDigLData();
    DataKeeperForTesselDll().OnerFormtype(0);
  }
  void TearDown() override {
    tesselwin::Dde().on = false;
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
  }
  static std::vector<typCOND_ANCLIST> List(std::initializer_list<std::pair<const char*, int16_t>> rows) {
    std::vector<typCOND_ANCLIST> l;
    for (const auto& [name, cmb] : rows) {
      typCOND_ANCLIST e;
      e.Kouhou = name;
      e.Kikaku = "E5-1";
      e.CmbType = cmb;
      l.push_back(e);
    }
    l.emplace_back();  // the spare element
    return l;
  }
};

TEST_F(CostWindows, ConditionsOpenOnTheWallListAndCheckOk) {
  clsFrmSet set;
  typCOND_CHOICE c;
  set.DataInit(c);
  c.strFileNameB = "Gone.b180";
  c.IsetuEntyou = 20;
  set.SetCondChoice(c);
  set.SetCondAnclist(List({}), List({{"SuperMCアンカー", 2}, {"NMグラウンドアンカー", 1}}));
  int32_t top = -300;
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "SprdAncList");
    EXPECT_EQ(g->MaxRows(), 2);  // the retaining-wall list: the slope list is empty
    EXPECT_EQ(g->GetText(1, 1), "SuperMCアンカー");
    EXPECT_EQ(g->GetText(3, 1), "工場");
    EXPECT_EQ(g->GetText(4, 1), "くさびナット");
    EXPECT_EQ(g->GetText(4, 2), "ナット");
    auto* warn = ChildAs<QLabel>(w, "lblWarning(1)");
    EXPECT_FALSE(warn->isHidden());
    EXPECT_EQ(warn->text().toStdString(), "「Gone.b180」がファイルリストにありません。");
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboChoice(0)")->currentText().toStdString(), "Tanka.t180");
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmJouken.png"));

    ChildAs<QRadioButton>(w, "optTeityaku(0)")->click();
    EXPECT_EQ(g->GetText(4, 1), "くさび");
    ChildAs<QRadioButton>(w, "optAssemble(0)")->click();
    EXPECT_EQ(g->GetText(3, 1), "現場");
    // An emptied relocation length keeps the window open.
    auto* box = ChildAs<forms::NumberBox>(w, "imNIsetuEntyou");
    box->SetNull();
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "施工延長が未入力です。");
    EXPECT_TRUE(w->isVisible());
    box->SetValue(15);
    ChildAs<QPushButton>(w, "cmdOK")->click();
  });
  EXPECT_EQ(set.Jouken_Show(0, top, 9000, 12000), 1);
  EXPECT_EQ(top, 0);  // a negative owner top comes back as 0
  const typCOND_CHOICE r = set.GetCondChoice();
  EXPECT_EQ(r.TeityakuMethod, 0);
  EXPECT_EQ(r.bytAssembleType, 0);
  EXPECT_EQ(r.IsetuEntyou, 15);
  EXPECT_EQ(r.strFileNameB, "Gone.b180");  // kept while no file was chosen
  EXPECT_EQ(set.GetCondAncdodomelist(0).LiftoffIndex, 0);  // type 2 under wedge anchorage
  EXPECT_EQ(set.GetCondAncdodomelist(1).LiftoffIndex, 1);  // nut

  // Cancel hands nothing back.
  ft::OnNextModal([](QWidget* w) {
    ChildAs<QRadioButton>(w, "optDigType(0)")->click();
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  top = 0;
  EXPECT_EQ(set.Jouken_Show(0, top, 9000, 12000), 0);
  EXPECT_EQ(set.GetCondChoice().bytDigTypeANC, 1);
}

TEST_F(CostWindows, ConditionsInTheDdeMode) {
  clsFrmSet set;
  typCOND_CHOICE c;
  set.DataInit(c, true);
  set.SetCondChoice(c);
  set.SetCondAnclist(List({{"SuperMCアンカー", 2}}), List({}));
  set.SetDDEesty(true);
  set.SetDDEreturnText("");
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(ChildAs<QPushButton>(w, "cmdOK")->text().toStdString(), "概算開始");
    EXPECT_TRUE(ChildAs<forms::Grid>(w, "SprdAncList")->isHidden());
    EXPECT_FALSE(ChildAs<QRadioButton>(w, "optTeityaku(0)")->isEnabled());
    // The window is as wide as the choices it keeps, not the whole window's
    // width with an empty right half.
    QPushButton* ok = ChildAs<QPushButton>(w, "cmdOK");
    QPushButton* cancel = ChildAs<QPushButton>(w, "cmdCancel");
    int right = 0;
    for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!c->isHidden() && c != ok && c != cancel) right = std::max(right, c->geometry().right());
    EXPECT_GT(right, 0);
    EXPECT_LE(w->width(), right + 1 + 24);
    EXPECT_GE(cancel->geometry().left(), ok->geometry().right());
    EXPECT_LE(cancel->geometry().right(), right);
    EXPECT_GT(ok->geometry().top(), ChildAs<QWidget>(w, "fraFile")->geometry().bottom());
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmJouken-dde.png"));
    ChildAs<QPushButton>(w, "cmdOK")->click();
  });
  int32_t top = 0;
  EXPECT_EQ(set.Jouken_Show(0, top, 9000, 12000), 1);
  EXPECT_EQ(set.GetDDEreturnText(), "DIALOGOK");
  EXPECT_EQ(set.GetCondChoice().IsAshiba, 0);
  EXPECT_EQ(set.GetCondChoice().AshibaHaba, vb::kNotEnteredDbl);
  // The maintenance settings are not shown here, and come back as they were.
  EXPECT_EQ(set.GetCondChoice().FixRitu, 100.0);
  EXPECT_EQ(set.GetCondChoice().LiftoffCalcType, 1);
  EXPECT_EQ(set.GetCondChoice().SekouEntyou, 10);
  EXPECT_EQ(set.GetCondChoice().LiftoffZairyoumei, "緊張用治具");
  EXPECT_EQ(set.GetCondChoice().Liftoffkusabi, -1);
  set.SetDDEesty(false);
}

// The hand-checked case in two steps, the lengths typed into the window.
class HandCase : public CostWindows {
 protected:
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;
  void SetUp() override {
    CostWindows::SetUp();
    handcase::Fill(choice, comm, anc);
    // Here the window starts from no lengths at all.
    for (typCOND_ANC& a : anc) {
      a.usrDigL = {};
      a.sglFrameThick = 0;
    }
  }
  static void TypeLengths(QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprDigDepth");
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->SetText(2, r, "0.3");
      g->SetText(5, r, "4");  // 砂質土
      g->SetText(7, r, "6");  // 礫質土
    }
  }
};

TEST_F(HandCase, DrillingLengthsThenSummaryAndBreakdown) {
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "アンカー長(削孔長)の設定");
    auto* g = ChildAs<forms::Grid>(w, "sprDigDepth");
    ASSERT_EQ(g->MaxRows(), 2);
    // One anchor: only row 1 is edited and checked.
    g->SetCol(3);
    g->SetRow(2);
    EXPECT_TRUE(g->Lock());
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "CmdOK")->click();  // all lengths empty
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "削孔長を入力してください。");
    ChildAs<QRadioButton>(w, "optStepObj(1)")->click();
    g->SetCol(3);
    g->SetRow(2);
    EXPECT_FALSE(g->Lock());
    TypeLengths(w);
    ChildAs<QPushButton>(w, "CmdOK")->click();  // leaving the grid sums the rows
    EXPECT_EQ(g->GetText(1, 2), "10.3");
  });
  ft::OnNextModal([](QWidget* w) {
    auto* s = static_cast<frmSoukatu*>(w);
    EXPECT_EQ(s->lbl->text().toStdString(), "アンカー工");
    EXPECT_EQ(s->lblBugaRef->text().toStdString(), "歩掛:国土交通省積算基準 (現場組立加工品)");
    EXPECT_EQ(s->lblTotalDan->text().toStdString(), "2");
    EXPECT_TRUE(s->chkZendan->isChecked());  // several steps open on the total
    EXPECT_EQ(s->CurrentStep(), 0);
    EXPECT_EQ(s->lblAtari1->text().toStdString(), "(1断面 当り参考工費)");
    EXPECT_EQ(s->lblExchangeRate->text().toStdString(), "暦日換算率： 1.500");
    forms::Grid* g = s->sprSou1;
    const int n = g->MaxRows();
    ASSERT_GT(n, 2);
    EXPECT_EQ(g->GetText(7, n), "1,499,666");  // 2 x 749,833
    EXPECT_FALSE(s->cmdUtiwakeForm->isEnabled());
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmSoukatu-total.png"));

    s->chkZendan->click();
    EXPECT_EQ(s->CurrentStep(), 1);
    EXPECT_EQ(s->lblAtari1->text().toStdString(), "(アンカー1本 当り参考工費)");
    EXPECT_EQ(s->ChkPrintType->text().toStdString(), "内訳表も一括印刷 (1段目のみ)");
    EXPECT_EQ(g->GetText(7, g->MaxRows()), "749,833");
    EXPECT_EQ(g->GetText(10, g->MaxRows()), "5.1");  // calendar days of the step
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmSoukatu-step1.png"));
    // The first work item with breakdown lines opens its breakdown.
    int row = 0;
    for (int r = 1; r <= g->MaxRows() - 2 && row == 0; ++r) {
      emit g->Click(1, r);
      if (s->cmdUtiwakeForm->isEnabled()) row = r;
    }
    ASSERT_GT(row, 0);
    const std::string name = g->GetText(2, row), amount = g->GetText(7, row);
    ft::OnNextModal([name, amount](QWidget* u) {
      auto* b = static_cast<frmUtiwake*>(u);
      EXPECT_EQ(b->lblHyoudai->text().toStdString(), name);
      // The amount label ends with the amount of the last breakdown line.
      int last = 0;
      while (last < 30 && !b->sprUti1->GetText(1, last + 1).empty()) ++last;
      ASSERT_GT(last, 0);
      EXPECT_EQ(b->lblKingaku->text().toStdString(), "金額 " + b->sprUti1->GetText(6, last) + " 円");
      EXPECT_FALSE(amount.empty());
      EXPECT_FALSE(b->sprUti1->GetText(1, 1).empty());
      EXPECT_TRUE(b->Command1->isEnabled());  // the printed report
      EXPECT_TRUE(testsupport::RenderPicture(u, "costout-frmUtiwake.png"));
      // every line of every tab reads whole
      for (int tab : {1, 2, 3, 0}) {
        EXPECT_EQ(ft::NotShownWhole(u).join(QStringLiteral(" | ")).toStdString(), "") << tab;
        b->SelectTab(tab);
      }
      ft::ScriptMsgBox({0});
      b->CmdCopy->click();
      EXPECT_EQ(QApplication::clipboard()->text().toStdString().rfind(name + " 内訳表\n工費内訳\n", 0), 0u);
      b->Command2->click();
    });
    s->cmdUtiwakeForm->click();
    ft::ScriptMsgBox({0});
    s->CmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().rfind("アンカー工 (1段/2段)\n", 0), 0u);
    s->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumAnc, 2 * 749833);
  EXPECT_EQ(comm.bytUnit, 2);
}

// One RSI-KS anchor as the estimate tests work it by hand (product 78,
// φ146, 29.7 m of sand, 400 kN, injection type B, three injections): the
// drilling lengths taken as given, the summary shows the standard's captions
// and every work item with the amount and calendar days of the hand
// calculation, and the repeated injection opens its breakdown.
TEST_F(CostWindows, OneRsiAnchorShownAsWorkedByHand) {
  typCOND_CHOICE choice{};
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc;
  std::vector<typCOND_FRAME> frame;
  handcase::Fill(choice, comm, anc);
  choice.ExchangeRateType = 0;
  choice.WorkDay = 20;
  choice.CalendarDay = 30;
  comm.intStepNumAnc = 1;
  anc.resize(2);
  typCOND_ANC& a = anc[1];
  a.intNo = 78;
  a.intDigFAI = 146;
  a.sglFixL = 10;
  a.sglFreeL = 20;
  a.usrDigL.sglLength[3] = 29.7f;
  a.usrComm.sglAncNum = 1;
  a.usrComm.sglTd = {40.8f, 400};
  a.sglInjectionKei = 60;
  a.sglRSITauR = 1.6f;
  a.sglRSIMansL = 500;
  DataKeeperForTesselDll().RSIInjectionType(1);
  DataKeeperForTesselDll().RSIRepeatPourNum(3);
  ft::OnNextModal([](QWidget* w) { ChildAs<QPushButton>(w, "CmdOK")->click(); });
  ft::OnNextModal([](QWidget* w) {
    auto* s = static_cast<frmSoukatu*>(w);
    EXPECT_EQ(s->lbl->text().toStdString(), "RSIグラウンドアンカー工");
    EXPECT_EQ(s->lblBugaRef->text().toStdString().rfind("歩掛:RSIアンカー協会", 0), 0u);
    forms::Grid* g = s->sprSou1;
    struct Row {
      const char *name, *amount, *days;
    } rows[] = {{"削孔工(砂質土)", "144,223", "1.5"},
                {"注入打設工(砂質土)", "40,763", "0.3"},
                {"ｲﾝｼﾞｪｸｼｮﾝﾊﾟｲﾌﾟ組立加工・挿入工", "6,557", "0.2"},
                {"繰り返し注入工", "291,986", "2.3"},
                {"鋼材組立加工・挿入工", "26,228", "0.3"},
                {"緊張・定着・頭部処理工", "11,020", "0.2"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
      const int r = static_cast<int>(i) + 1;
      SCOPED_TRACE(rows[i].name);
      EXPECT_EQ(g->GetText(2, r), rows[i].name);
      EXPECT_EQ(g->GetText(7, r), rows[i].amount);
      EXPECT_EQ(g->GetText(10, r), rows[i].days);
    }
    EXPECT_EQ(g->GetText(10, g->MaxRows()), "4.8");
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmSoukatu-rsi.png"));
    emit g->Click(1, 4);
    ASSERT_TRUE(s->cmdUtiwakeForm->isEnabled());
    ft::OnNextModal([](QWidget* u) {
      auto* b = static_cast<frmUtiwake*>(u);
      EXPECT_EQ(b->lblHyoudai->text().toStdString(), "繰り返し注入工");
      EXPECT_TRUE(testsupport::RenderPicture(u, "costout-frmUtiwake-rsi.png"));
      b->Command2->click();
    });
    s->cmdUtiwakeForm->click();
    s->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
  DataKeeperForTesselDll().RSIInjectionType(0);
  DataKeeperForTesselDll().RSIRepeatPourNum(0);
}

// The scaffold unit options are clicked where they stand: the label over
// them (list mode's heading) must not take the click.
TEST_F(HandCase, ScaffoldUnitOptionsTakeTheMouse) {
  choice.IsAshiba = -1;
  ft::OnNextModal([](QWidget* w) {
    for (const char* name : {"OptAshibaUnit(1)", "OptAshibaUnit(0)"}) {
      auto* o = ChildAs<QRadioButton>(w, name);
      ASSERT_TRUE(o->isVisible()) << name;
      const QPoint at = o->mapTo(w, QPoint(8, o->height() / 2));
      QWidget* hit = w->childAt(at);
      ASSERT_EQ(hit, o) << name << " under " << (hit ? hit->objectName().toStdString() : "nothing");
      QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(w, at));
      EXPECT_TRUE(o->isChecked()) << name;
    }
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
}

// Every control of the cost windows takes the mouse where it stands, in each
// way the drilling lengths open (from the settings, as the automatic
// calculation's list, from a result), with and without the scaffold and the
// proprietary methods' frames, and through the summary's steps, the
// breakdown's tabs and the conditions (also in the DDE mode).
TEST_F(HandCase, EveryControlOfTheCostWindowsTakesTheMouse) {
  std::string faults;
  auto look = [&faults](QWidget* w, const std::string& name) {
    for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) faults += "\n" + name + ": " + l;
  };
  struct Method {
    const char* name;
    int16_t no, strand;
  };
  for (const int16_t former : {0, 1, 2})
    for (const int16_t scaffold : {0, -1})
      for (const Method& m : {Method{"hand case", 1, 1}, Method{"SSL", 71, 1}, Method{"RSI", 77, 1}}) {
        const std::string name = "frmDigL from " + std::to_string(former) + (scaffold ? " scaffold " : " ") + m.name;
        DataKeeperForTesselDll().OnerFormtype(former);
        choice.IsAshiba = scaffold;
        anc[0].intNo = m.no;
        anc[0].intStdd1 = m.strand;
        ft::OnNextModal([&](QWidget* w) {
          look(w, name);
          ChildAs<QPushButton>(w, "CmdCancel")->click();
        });
        clsFrmOut out;
        out.SetChoice(choice);
        out.Soukatsu_Show(choice, comm, anc, frame);
      }
  SetUp();
  ft::OnNextModal([](QWidget* w) {
    TypeLengths(w);
    ChildAs<QRadioButton>(w, "optStepObj(1)")->click();
    TypeLengths(w);
    ChildAs<QPushButton>(w, "CmdOK")->click();
  });
  ft::OnNextModal([&](QWidget* w) {
    auto* s = static_cast<frmSoukatu*>(w);
    look(w, "frmSoukatu total");
    s->chkZendan->click();
    look(w, "frmSoukatu step");
    forms::Grid* g = s->sprSou1;
    for (int r = 1; r <= g->MaxRows() - 2 && !s->cmdUtiwakeForm->isEnabled(); ++r) emit g->Click(1, r);
    ft::OnNextModal([&](QWidget* u) {
      look(u, "frmUtiwake");
      static_cast<frmUtiwake*>(u)->Command2->click();
    });
    s->cmdUtiwakeForm->click();
    s->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
  for (const bool dde : {false, true}) {
    clsFrmSet set;
    typCOND_CHOICE c;
    set.DataInit(c, dde);
    set.SetCondChoice(c);
    set.SetCondAnclist(List({{"SuperMCアンカー", 2}}), List({{"NMグラウンドアンカー", 1}}));
    set.SetDDEesty(dde);
    ft::OnNextModal([&](QWidget* w) {
      look(w, dde ? "frmJouken DDE" : "frmJouken");
      ChildAs<QPushButton>(w, "cmdCancel")->click();
    });
    int32_t top = 0;
    set.Jouken_Show(0, top, 9000, 12000);
    set.SetDDEesty(false);
  }
  if (!faults.empty()) ADD_FAILURE() << "controls the mouse cannot reach:" << faults;
}

TEST_F(HandCase, CancelledLengthsEstimateNothing) {
  ft::OnNextModal([](QWidget* w) {
    TypeLengths(w);
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  clsFrmOut out;
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumAnc, 0);
  EXPECT_EQ(anc[1].usrDigL.sglLength[5], 0);
}

// An anchor body of 4.3 m (a Single a little above 4.3) without a free
// length: 0.3 + 3.9 = 4.2 is refused, 0.3 + 4.0 = 4.3 is as long as the
// body and passes on to the estimate.
TEST_F(HandCase, AnchorLengthEqualToTheBodyPasses) {
  for (typCOND_ANC& a : anc) a.sglFixL = 4.3f;
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprDigDepth");
    g->SetText(2, 1, "0.3");
    g->SetText(5, 1, "3.9");
    ft::ScriptMsgBox({0, 0});
    ChildAs<QPushButton>(w, "CmdOK")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "削孔長≧アンカー体長となるように、入力してください。");
    g->SetText(5, 1, "4");
    ChildAs<QPushButton>(w, "CmdOK")->click();
    EXPECT_EQ(g->GetText(1, 1), "4.3");
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(testsupport::RenderPicture(w, "frmDigL-equal-body.png"));
    if (w->isVisible()) ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  bool summary = false;
  ft::OnNextModal([&summary](QWidget* w) {
    summary = true;
    static_cast<frmSoukatu*>(w)->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(summary);
  EXPECT_FLOAT_EQ(anc[1].usrDigL.sglLength[3], 4.0f);
  EXPECT_EQ(comm.intStepNumAnc, 1);  // one anchor
}

// The summary over the drilling lengths shows the step's design anchor force
// of the estimate's unit system (30 tf, 300 kN) under that system's unit.
TEST_F(HandCase, SummaryHeadsTheAnchorForceInTheEstimatesUnits) {
  struct Case {
    uint8_t si;
    const char *heading, *force;
  };
  for (const Case& c : {Case{1, "設計アンカー力 (kN/本)", "300.0"}, Case{0, "設計アンカー力 (tf/本)", "30.0"}}) {
    comm.bytSI = c.si;
    std::string heading, force;
    ft::OnNextModal([&](QWidget* w) {
      auto* g = ChildAs<forms::Grid>(w, "sprShogen");
      heading = g->GetText(3, 0);
      force = g->GetText(3, 1);
      ChildAs<QPushButton>(w, "CmdCancel")->click();
    });
    clsFrmOut out;
    out.Soukatsu_Show(choice, comm, anc, frame);
    EXPECT_EQ(heading, c.heading) << int(c.si);
    EXPECT_EQ(force, c.force) << int(c.si);
  }
}

// The soil-column choice of the drilling lengths opens with its texts whole
// (and inside the screen, the window tests' check); a cancel keeps the
// columns the window shows.
TEST_F(HandCase, SoilColumnChoiceOpensWhole) {
  bool seen = false;
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprDigDepth");
    std::vector<bool> hidden;
    for (int c = 1; c <= g->MaxCols(); ++c) hidden.push_back(g->ColHidden(c));
    ft::OnNextModal([&](QWidget* choice) {
      seen = true;
      EXPECT_EQ(choice->objectName(), QStringLiteral("frmGeoChoice"));
      EXPECT_EQ(ft::NotShownWhole(choice).join(QStringLiteral(" | ")).toStdString(), "");
      ft::Click(choice, "cmdCancel");
    });
    ft::Click(w, "CmdDoshituSelect");
    for (int c = 1; c <= g->MaxCols(); ++c) EXPECT_EQ(g->ColHidden(c), hidden[static_cast<size_t>(c - 1)]) << c;
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  clsFrmOut out;
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(seen);
}

// A grade the unit-price file lacks: the message names it before the
// summary, which shows the lines it could price and says the total is
// incomplete.
TEST_F(HandCase, MissingPriceRowToldBeforeTheSummary) {
  for (size_t i = 1; i < anc.size(); ++i) anc[i].intStdd1 = 3;
  msgbox::Recorder rec;
  ft::OnNextModal([](QWidget* w) {
    ChildAs<QRadioButton>(w, "optStepObj(1)")->click();
    TypeLengths(w);
    ChildAs<QPushButton>(w, "CmdOK")->click();
  });
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    shown = true;
    ASSERT_EQ(rec.Boxes().size(), 1u);
    EXPECT_EQ(rec.Boxes()[0].prompt.rfind("単価ファイル「Tanka.t180」に次の単価がありません：", 0), 0u);
    auto* s = static_cast<frmSoukatu*>(w);
    EXPECT_TRUE(s->LblNMMessage->isVisibleTo(s));
    EXPECT_EQ(s->LblNMMessage->text().toStdString(), "※計上できない項目があるため、合計は未完成です。");
    EXPECT_TRUE(testsupport::RenderPicture(w, "frmSoukatu-incomplete.png"));
    s->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_TRUE(shown);
}

// The maintenance case worked by hand in EstyIjikanriTest (delivered rates:
// lift-off 8 tests at 16,568 with the jig, re-tensioning 2 at 12,098, step
// misc 1,567, 158,307 yen) as the summary and the lift-off breakdown show it.
TEST_F(CostWindows, MaintenanceSummaryAndBreakdownShowTheHandCase) {
  typCOND_CHOICE choice;
  clsFrmSet().DataInit(choice);
  typCOND_COMM comm{};
  std::vector<typCOND_ANC> anc(2);
  costcase::MaintCase::Set(choice, comm, anc, 1);
  ft::OnNextModal([](QWidget* w) {
    auto* s = static_cast<frmSoukatu*>(w);
    EXPECT_EQ(s->lbl->text().toStdString(), "維持管理工");
    forms::Grid* g = s->sprSou1;
    const struct {
      const char* name;
      const char* kikaku;
      const char* qty;
      const char* price;
      const char* amount;
      const char* note;
    } rows[] = {{"リフトオフ試験工", "1300kN未満", "8.000", "16,568", "132,544", "実施率10%、実施回数2回"},
                {"再緊張定着工", "1300kN未満", "2.000", "12,098", "24,196", "本数5本(延長100m)、実施回数1回"},
                {"諸雑費", "", "1.000", "", "1,567", "全体の1%"},
                {"      合　計", "", "", "", "158,307", ""}};
    ASSERT_GE(g->MaxRows(), 4);
    for (int r = 1; r <= 4; ++r) {
      const auto& w = rows[r - 1];
      SCOPED_TRACE(w.name);
      EXPECT_EQ(g->GetText(2, r), w.name);
      EXPECT_EQ(g->GetText(3, r), w.kikaku);
      EXPECT_EQ(g->GetText(5, r), w.qty);
      EXPECT_EQ(g->GetText(6, r), w.price);
      EXPECT_EQ(g->GetText(7, r), w.amount);
      EXPECT_EQ(g->GetText(11, r), w.note);
    }
    EXPECT_TRUE(testsupport::RenderPicture(w, "costout-frmSoukatu-maintenance.png"));
    emit g->Click(1, 1);
    ASSERT_TRUE(s->cmdUtiwakeForm->isEnabled());
    ft::OnNextModal([](QWidget* u) {
      auto* b = static_cast<frmUtiwake*>(u);
      EXPECT_EQ(b->lblHyoudai->text().toStdString(), "リフトオフ試験工");
      // The sub-items: labour 0.13 days of the crew's 99,400; the jig; misc
      // 5 % of the labour 646.1 -> 646; 16,568 for one test. The crew of one
      // each a day on the labour tab.
      struct Row {
        const char* name;
        const char* qty;
        const char* price;
        const char* amount;
        const char* note;
      };
      const std::vector<Row> subs = {{"労務費", "0.130", "99,400", "12,922", "クサビ"},
                                     {"テンションジャッキ治具", "1.000", "3,000", "3,000", ""},
                                     {"諸雑費", "1.000", "", "646", "労務費の5%"},
                                     {"      合　計", "", "", "16,568", ""}};
      const std::vector<Row> crew = {{"土木一般世話役", "1.000", "31,000", "31,000", ""},
                                     {"特殊作業員", "1.000", "27,500", "27,500", ""},
                                     {"普通作業員", "1.000", "23,800", "23,800", ""},
                                     {"技術員", "1.000", "17,100", "17,100", ""},
                                     {"      合　計", "", "", "99,400", ""}};
      auto expect = [b](const std::vector<Row>& rows) {
        forms::Grid* t = b->sprUti1;
        for (size_t i = 0; i < rows.size(); ++i) {
          const Row& l = rows[i];
          const int r = static_cast<int>(i) + 1;
          SCOPED_TRACE(l.name);
          EXPECT_EQ(t->GetText(1, r), l.name);
          EXPECT_EQ(t->GetText(4, r), l.qty);
          EXPECT_EQ(t->GetText(5, r), l.price);
          EXPECT_EQ(t->GetText(6, r), l.amount);
          EXPECT_EQ(t->GetText(9, r), l.note);
        }
        EXPECT_EQ(t->GetText(1, static_cast<int>(rows.size()) + 1), "");
      };
      expect(subs);
      EXPECT_EQ(b->lblKingaku->text().toStdString(), "金額 16,568 円");
      EXPECT_TRUE(testsupport::RenderPicture(u, "costout-frmUtiwake-maintenance.png"));
      b->SelectTab(1);
      expect(crew);
      EXPECT_TRUE(testsupport::RenderPicture(u, "costout-frmUtiwake-maintenance-crew.png"));
      b->Command2->click();
    });
    s->cmdUtiwakeForm->click();
    // The printed summary shows the same lines.
    ft::OnNextModal([](QWidget* p) {
      EXPECT_TRUE(testsupport::RenderPicture(p, "preview-maintenance.png"));
      ft::Click(p, QStringLiteral("CmdClose"));
    });
    s->CmdCostPreview->click();
    s->CmdClose->click();
  });
  clsFrmOut out;
  out.SetChoice(choice);
  std::vector<typCOND_FRAME> frame;
  const typESTY_RESULT r = out.Soukatsu_Show(choice, comm, anc, frame);
  EXPECT_EQ(r.lngSumIjikanri, 158307);
  // A second run of the same output object starts afresh: the same four
  // lines and the same total, not the first run's lines again.
  ft::OnNextModal([](QWidget* w) {
    forms::Grid* g = static_cast<frmSoukatu*>(w)->sprSou1;
    EXPECT_EQ(g->GetText(7, 1), "132,544");
    EXPECT_EQ(g->GetText(7, 4), "158,307");
    EXPECT_EQ(g->GetText(2, 5), "");
    static_cast<frmSoukatu*>(w)->CmdClose->click();
  });
  EXPECT_EQ(out.Soukatsu_Show(choice, comm, anc, frame).lngSumIjikanri, 158307);
}

}  // namespace
