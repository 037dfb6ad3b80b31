#include <QtGui/QAction>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtGui/QImage>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>
#include <QtGui/QRawFont>
#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyleFactory>
#include <QtCore/QDir>
#include <dlfcn.h>
#include <filesystem>
#include <set>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include "MainEXE/autolayout/HanRept.h"
#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "platform/db/db.h"
#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/DataAccessorForDLL.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/shell/startup/RecentFiles.h"
#include "MainEXE/shell/startup/SettingsFiles.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/tests/SampleSession.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/DlgAncDataRefer.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/ProductPicture.h"
#include "MainEXE/shell/startup/tests/OldDatabases.h"
#include "platform/db/access/tests/JetFixture.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/facade/clsFrmOut.h"
#include "reaction/facade/clsHanryoku.h"
#include "platform/selvo/Selvo.h"
#include "platform/testsupport/MissingLibrary.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/Testing.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
using MainWindow = shellwin::frmMainMenu;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace mainwindowtest {

// The user's settings (recent files, instance mark) go to a scratch folder.
class ScratchConfig {
 public:
  ScratchConfig() { setenv("KORVEL18_CONFIG_HOME", dir_.Str().c_str(), 1); }
  ~ScratchConfig() { unsetenv("KORVEL18_CONFIG_HOME"); }

 private:
  testsupport::TempDir dir_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetMsgBox();
    forms::testing::ResetFileDialog();
    forms::testing::ResetModal();
    mdlMain::DataInit();
    projectfile::DataInit();
    shellsettings::DataInit();
    morlak::DataInit();  // the anchor component as loaded, without another case's folders
    // No component steps but those a case installs (a program's start
    // installs them all).
    shellwin::Steps() = {};
    frmAnchorCalc::SetExecCalc({});
    ResetProjectToNew();
    w = std::make_unique<MainWindow>();
    w->EndProgram = [this] { ++ended; };
    w->show();
    w->Form_Load();
  }
  void TearDown() override {
    w->EndProgram = {};
    forms::testing::ResetMsgBox();
    forms::testing::ResetFileDialog();
  }

  // Types into a common-information box as a user does.
  void Type(int box, const char* text) { w->imTxtGenba[box]->setText(QString::fromUtf8(text)); }
  QString LastBox() const {
    const auto& b = forms::testing::ShownMsgBoxes();
    return b.empty() ? QString() : b.back().text;
  }

  ScratchConfig config;
  testsupport::TestProgramFolder folder;
  std::unique_ptr<MainWindow> w;
  int ended = 0;
};

}  // namespace mainwindowtest

using mainwindowtest::MainWindowTest;

namespace {

TEST_F(MainWindowTest, LoadsWithItsNamedButtonsAndMenus) {
  const std::pair<const char*, const char*> buttons[] = {
      {"cmdCommon(0)", "アンカー設定"},   {"cmdCommon(1)", "反力体設定"},
      {"cmdCommon(2)", "概算工事費設定"}, {"cmdAnchor(2)", "アンカー工計算"},
      {"cmdAnchor(3)", "反力体計算"},     {"cmdAnchor(0)", "自動計算"},
      {"cmdDodome(0)", "土留めアンカー工計算"}, {"cmdDodome(1)", "鋼製腹起こし工計算"},
      {"cmdSuuryouList", "数量計算\n(アンカー工)"}};
  for (const auto& [name, caption] : buttons) {
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
  }
  EXPECT_EQ(w->findChild<QPushButton*>("cmdAnchor(1)"), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_NE(w->findChild<forms::TextBox*>(QString("imTxtGenba(%1)").arg(i)), nullptr);

  const std::pair<const char*, const char*> items[] = {
      {"mnuFile", "ファイル(&F)"},          {"mnuFileX(0)", "新規作成(&N)"},
      {"mnuFileX(1)", "開く(&O)"},          {"mnuFileX(4)", "上書き保存(&S)"},
      {"mnuFileX(5)", "名前を付けて保存(&A)"}, {"mnuFileAutosave", "自動保存（&M）"},
      {"mnuPrint", "印刷設定"},             {"mnuReacentFileDelete", "履歴ファイルリストの削除(&R)"},
      {"mnuClose", "終了(&X)"},             {"mnuASet(0)", "アンカー情報(&A)"},
      {"mnuABackData", "テンドン規格・削孔径を初期設定に戻す(&B)"},
      {"mnuHSet", "反力体情報(&P)"},        {"mnuHSetHan(3)", "D&&S円形受圧板(&D)"},
      {"mnuGaisan", "概算工事費(&E)"},      {"mnuDefaultTanka", "単価/材料情報ファイルを初期設定に戻す(&E)"},
      {"mnuHelp", "ヘルプ(&H)"},            {"mnuHelpX(9)", "バージョン情報"},
      {"mnuHelpXpdf(2)", "概算工事費編"}};
  for (const auto& [name, caption] : items) {
    QAction* a = w->Action(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->text(), QString::fromUtf8(caption)) << name;
  }
  // Hidden items stay hidden; the recent-file separator waits for a list.
  for (const char* name : {"mnuDataConv", "mnuJyoukenDataConv", "mnuAKikakuX(2)", "mnuASakuX(5)",
                           "mnuHSetHan(0)", "mnuHSetHan(5)", "mnuJpnSociety", "mnuAfrp", "mnuRecentFile(0)"})
    EXPECT_FALSE(w->Action(name)->isVisible()) << name;
  EXPECT_TRUE(w->Action("mnuFileAutosave")->isEnabled());
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);
}

// A menu that shows holds its items, its submenus among them, in their
// order, and once however often it shows; drawn, it is the menu of those
// items added to it at once.
TEST_F(MainWindowTest, AShownMenuHoldsItsItemsInTheirOrderOnce) {
  auto names = [](const QMenu* m) {
    QStringList n;
    for (const QAction* a : m->actions()) n << a->objectName();
    return n;
  };
  auto popUp = [](QMenu* m) {
    m->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
  };
  QMenu* anc = w->findChild<QMenu*>("mnuASet(0)");
  ASSERT_NE(anc, nullptr);
  const QStringList ancItems = {"mnuAKikaku", "mnuASaku", "mnuABackData", "AncBar1",
                                "mnuAKyoyou", "mnuALimit", "AncBar2", "mnuJyoukenTable"};
  popUp(anc);
  EXPECT_EQ(names(anc), ancItems);
  const QImage shown = anc->grab().toImage();
  QMenu* lim = w->Action("mnuALimit")->menu();
  ASSERT_NE(lim, nullptr);
  EXPECT_EQ(lim->title(), w->Action("mnuALimit")->text());
  popUp(lim);
  EXPECT_EQ(names(lim), QStringList({"mnuALimitX(0)", "mnuALimitX(1)", "mnuALimitX(2)", "mnuALimitX(3)"}));
  lim->hide();
  anc->hide();
  popUp(anc);
  EXPECT_EQ(names(anc), ancItems);
  anc->hide();

  QMenu atOnce(anc->title());
  atOnce.setToolTipsVisible(true);
  atOnce.addActions(anc->actions());
  popUp(&atOnce);
  EXPECT_EQ(atOnce.grab().toImage(), shown);
  atOnce.hide();
}

TEST_F(MainWindowTest, StepsOfPartsNotBuiltAreDisabledWithATooltip) {
  const QString tip = QString::fromUtf8(shellwin::kNotAvailable);
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdCommon(2)")->isEnabled());
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdSuuryouList")->isEnabled());
  for (const char* name : {"mnuJyoukenTable"}) {
    QAction* a = w->Action(name);
    EXPECT_FALSE(a->isEnabled()) << name;
    EXPECT_EQ(a->toolTip(), tip) << name;
  }
  for (const char* name : {"mnuFileX(0)", "mnuFileX(1)", "mnuFileX(4)", "mnuFileX(5)", "mnuPrint", "mnuClose",
                           "mnuABackData", "mnuDefaultBugakari", "mnuDefaultTanka", "mnuHelpX(1)", "mnuHelpX(9)",
                           "mnuHDanmen", "mnuHSetBack", "mnuHSetKozai(1)", "mnuAKyoX(0)", "mnuAKyoX(4)",
                           "mnuALimitX(0)", "mnuALimitX(3)", "mnuAKikakuX(0)", "mnuAKikakuX(3)", "mnuASakuX(0)",
                           "mnuASakuX(1)", "mnuConvertFile", "mnuTankaItem(0)", "mnuTankaItem(2)"})
    EXPECT_TRUE(w->Action(name)->isEnabled()) << name;
  // A step that is installed enables its button.
  shellwin::Steps().AnchorCalc = [](QWidget*) -> uint8_t { return 0; };
  shellwin::Steps().JyoukenTable = [](QWidget*) {};
  w->RefreshAvailability();
  EXPECT_TRUE(w->findChild<QPushButton*>("cmdAnchor(2)")->isEnabled());
  EXPECT_TRUE(w->Action("mnuJyoukenTable")->isEnabled());
  EXPECT_NE(w->Action("mnuJyoukenTable")->toolTip(), tip);
  shellwin::Steps() = {};
  w->RefreshAvailability();
  EXPECT_FALSE(w->findChild<QPushButton*>("cmdAnchor(2)")->isEnabled());
  EXPECT_FALSE(w->Action("mnuJyoukenTable")->isEnabled());
}

// Every menu item a user can choose leads somewhere: each enabled one is
// chosen (its windows closed by their close box, its questions answered
// with their default button, its file dialogs cancelled), and none answers
// that its step is not there; a disabled one says so in its tooltip.
TEST_F(MainWindowTest, NoEnabledMenuItemAnswersThatItIsNotAvailable) {
  const QString tip = QString::fromUtf8(shellwin::kNotAvailable);
  // Closing ends the program; the manuals go to the desktop's reader.
  const std::set<QString> leftOut = {"mnuClose", "mnuHelpXpdf(1)", "mnuHelpXpdf(2)"};
  int chosen = 0;
  for (QAction* a : w->findChildren<QAction*>()) {
    const QString name = a->objectName();
    if (!name.startsWith("mnu") || a->isSeparator() || a->menu() || leftOut.count(name)) continue;
    if (!a->isVisible()) continue;
    // An item with a menu of its own (made when first shown) has no action.
    if (w->findChild<QMenu*>(name)) continue;
    SCOPED_TRACE(name.toStdString());
    if (!a->isEnabled()) {
      EXPECT_EQ(a->toolTip(), tip);
      continue;
    }
    forms::testing::ScriptMsgBox(std::vector<int>(12, 0));
    forms::testing::ScriptFileDialog(std::vector<std::optional<QString>>(4, std::nullopt));
    for (int i = 0; i < 6; ++i) forms::testing::OnNextModal([](QWidget* d) { forms::testing::CloseBox(d); });
    a->trigger();
    ++chosen;
    for (const auto& box : forms::testing::ShownMsgBoxes()) EXPECT_FALSE(box.text.contains(tip)) << box.text.toStdString();
    forms::testing::ResetModal();
    forms::testing::ResetMsgBox();
    forms::testing::ResetFileDialog();
  }
  EXPECT_GT(chosen, 40);
}

// The Help menu's support page and portal open the addresses set in the
// delivered settings, and only plain web addresses; without one the item is
// greyed with the tooltip.
TEST_F(MainWindowTest, HelpWebPagesOpenOnlyTheirConfiguredAddresses) {
  const std::string saved = clsFrmOut::MainEXEPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
  struct Case {
    const char* lines;
    const char* support;  // "" = greyed
    const char* portal;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Support=https://example.com/support\r\nTemira=http://example.com/temira", "https://example.com/support",
       "http://example.com/temira"},
      {"Support=file:///etc/passwd\r\nTemira=https://example.com/a b", "", ""},
      {"Ijikanri=https://example.com/other", "", ""},  // another window's page
  };
  QMenu* help = w->findChild<QMenu*>("mnuHelp");
  ASSERT_NE(help, nullptr);
  const QString tip = QString::fromUtf8(shellwin::kNotAvailable);
  for (const Case& c : cases) {
    std::ofstream(folder.Path() / "Sorvant" / "Sorvant.ini") << "[WebPage]\r\n" << c.lines << "\r\n";
    emit help->aboutToShow();
    for (const auto& [name, want] : {std::pair{"mnuHelpX(3)", c.support}, std::pair{"mnuHelpX(4)", c.portal}}) {
      QAction* a = w->Action(name);
      if (!*want) {
        EXPECT_FALSE(a->isEnabled()) << name << " " << c.lines;
        EXPECT_EQ(a->toolTip(), tip) << name;
        continue;
      }
      ASSERT_TRUE(a->isEnabled()) << name << " " << c.lines;
      QString opened;
      forms::SetHelpOpener([&](const QString& page) {
        opened = page;
        return true;
      });
      a->trigger();
      forms::SetHelpOpener({});
      EXPECT_EQ(opened.toStdString(), want) << name;
    }
  }
  clsFrmOut::SetMainEXEPath(saved);
}

// While the automatic-calculation window stands in for it the main window
// takes no input; afterwards a keyboard user is back on the button that
// opened it, not on the first box.
TEST_F(MainWindowTest, StandingInKeepsTheFocusOnItsButton) {
  w->cmdAnchor[0]->setFocus();
  w->HideTaskbar();
  EXPECT_FALSE(w->cmdAnchor[0]->isEnabled());
  w->ShowTaskbar();
  EXPECT_EQ(w->focusWidget(), w->cmdAnchor[0]);
}

TEST_F(MainWindowTest, TheMainWindowHasAFixedBorderAndNoMaximiseBox) {
  const Qt::WindowFlags f = w->windowFlags();
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  const QSize before = w->size();
  w->resize(before + QSize(200, 100));
  EXPECT_EQ(w->size(), before);
}

// The anchor design-data items open the component's editors through its
// facade; the tendon and limit items mark the project as changed.
TEST_F(MainWindowTest, AnchorDesignDataItemsOpenTheEditors) {
  struct Case {
    const char* item;
    const char* dialog;
    bool marks;
  };
  for (const Case& c : {Case{"mnuAKyoX(2)", "cdlgS33", false}, Case{"mnuAKyoX(3)", "cdlgS35", false},
                        Case{"mnuALimitX(0)", "cdlgM1", true}, Case{"mnuAKikakuX(0)", "cdlgS1", true},
                        Case{"mnuASakuX(0)", "cdlgS2", false}}) {
    SCOPED_TRACE(c.item);
    mdlMain::Project().ProjectModified = vb::vbFalse;
    QString shown;
    forms::testing::OnNextModal([&](QWidget* d) {
      shown = d->objectName();
      forms::testing::Click(d, "CancelButton");
    });
    w->Action(c.item)->trigger();
    EXPECT_EQ(shown, QString::fromUtf8(c.dialog));
    EXPECT_EQ(mdlMain::Project().ProjectModified == vb::vbTrue, c.marks);
    forms::testing::ResetModal();
  }
}

TEST_F(MainWindowTest, TheChainGoesOnlyToStepsThatAreThere) {
  // The settings left by "反力体設定へ" go on to the reaction-body settings,
  // which the component's window library brought with it; closing them by
  // the frame ends the chain without a word.
  shellwin::Steps().AnchorSettings = [](QWidget*, uint8_t& f) {
    f = 3;
    return true;
  };
  w->RefreshAvailability();
  forms::testing::ScriptMsgBox({});
  QString shown;
  forms::testing::OnNextModal([&](QWidget* settings) {
    shown = settings->objectName();
    forms::testing::CloseBox(settings);
  });
  w->cmdCommon_Click(0);
  EXPECT_EQ(shown, QStringLiteral("frmSetting"));
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
  forms::testing::ResetMsgBox();
  // "自動計算へ" goes on to the automatic calculation, whose check of the
  // anchor record stops a new project (no restraining force yet) once the
  // cost inputs are there.
  ProjectState::Current().r.CondChoice.IsetuEntyou = 10;
  shellwin::Steps().AnchorSettings = [](QWidget*, uint8_t& f) {
    f = 4;
    return true;
  };
  w->RefreshAvailability();
  forms::testing::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
  w->cmdCommon_Click(0);
  ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
  EXPECT_EQ(w->AutoCalcWindow(), nullptr);
  forms::testing::ResetMsgBox();
  shellwin::Steps() = {};
  w->RefreshAvailability();
}

// "反力体計算" with an input the calculation needs left out, from the
// settings' "反力体計算へ" or from the main window's button: its message
// only, and the main window again (the settings open by themselves only
// after an anchor hand-over).
TEST_F(MainWindowTest, AMissingReactionBodyInputIsToldAndNothingOpens) {
  ProjectState s = ProjectState::Current();
  s.r.HanInf.Type_Han = 2;
  s.r.HanInf.IsSiji = 0;
  s.r.HanInf.Kouzou = 0;
  s.r.HanInf.Kyoyou[1][1] = 0;  // 設計基準強度
  const QString text = QString::fromUtf8("設計基準強度が入力されていません。\n[反力体設定]より、設計基準強度の入力を行って下さい。");
  std::vector<QString> opened;
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbOK});
  forms::testing::OnNextModal([&](QWidget* f) {
    opened.push_back(f->objectName());
    forms::testing::OnNextModal([&](QWidget* again) {
      opened.push_back(again->objectName());
      forms::testing::CloseBox(again);
    });
    forms::testing::Click(f, QStringLiteral("cmdButton(2)"));  // 反力体計算へ
  });
  w->cmdCommon_Click(1);
  EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmSetting")}));
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力条件エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, text);
  forms::testing::ResetModal();

  opened.clear();
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbOK});
  forms::testing::OnNextModal([&](QWidget* f) {
    opened.push_back(f->objectName());
    forms::testing::CloseBox(f);
  });
  w->cmdAnchor_Click(3);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, text);
  forms::testing::ResetModal();
  forms::testing::ResetMsgBox();
}

// Leaving the reaction-body settings with a general type puts the product
// placement of the layout conditions back to its plain mode; a cancel
// leaves it.
TEST_F(MainWindowTest, ReactionBodySettingsOfAGeneralTypeResetTheProductPlacement) {
  ProjectState s = ProjectState::Current();
  s.r.HanInf.Type_Han = 6;
  s.r.HanInf.IsSiji = 0;
  layoutcond::State().AutoCalcHan2.HaichiType = 2;
  forms::testing::OnNextModal([](QWidget* f) {
    forms::testing::Click(f, QStringLiteral("optHanSyubetu(0)"));
    forms::testing::Click(f, QStringLiteral("cmdButton(1)"));  // キャンセル
  });
  w->cmdCommon_Click(1);
  EXPECT_EQ(layoutcond::State().AutoCalcHan2.HaichiType, 2);
  forms::testing::OnNextModal([](QWidget* f) {
    forms::testing::Click(f, QStringLiteral("optHanSyubetu(0)"));
    forms::testing::Click(f, QStringLiteral("cmdButton(0)"));  // OK
  });
  w->cmdCommon_Click(1);
  EXPECT_EQ(s.r.HanInf.Type_Han, 0);
  EXPECT_EQ(layoutcond::State().AutoCalcHan2.HaichiType, 1);
}

// The automatic design's standard sections are those of the project's
// type: a new type takes its list (the universal board its own), the same
// type keeps the list as the user edited it. The program as started, with
// the reaction-body catalogues loaded.
TEST(MainWindowSections, ReactionBodySettingsOfAnotherTypeTakeItsSectionList) {
  testsupport::SampleSession session;
  session.Start();
  ASSERT_NE(session.r.window, nullptr);
  ProjectState s = ProjectState::Current();
  ASSERT_EQ(s.r.HanInf.Type_Han, 1);
  s.r.HanInf.IsSiji = 0;
  const auto frames = clsHanryoku().GetGenbaFrameListClone();
  const auto boards = clsHanryoku().GetGenbaFrameUniversalListClone();
  // The two lists differ, so the test tells which one the project took.
  ASSERT_TRUE(frames->CheckModify(*boards));
  auto choose = [&](int type) {
    forms::testing::OnNextModal([type](QWidget* f) {
      forms::testing::Click(f, QString("optHanSyubetu(%1)").arg(type));
      forms::testing::Click(f, QStringLiteral("cmdButton(0)"));  // OK
    });
    session.r.window->cmdCommon_Click(1);
    forms::testing::ResetModal();
  };
  s.p.GenbaFrameList = std::make_shared<CDataGenbaFrameList>();  // a list no catalogue holds
  choose(24);
  ASSERT_EQ(s.r.HanInf.Type_Han, 24);
  EXPECT_FALSE(s.p.GenbaFrameList->CheckModify(*boards));
  const auto edited = s.p.GenbaFrameList;
  choose(24);
  EXPECT_EQ(s.p.GenbaFrameList, edited);
  choose(0);
  ASSERT_EQ(s.r.HanInf.Type_Han, 0);
  EXPECT_FALSE(s.p.GenbaFrameList->CheckModify(*frames));
  EXPECT_EQ(s.p.ProjectModified, vb::vbTrue);
  session.End();
}

// The anchor settings rebuild the thickness list in the order of the
// tendons: each keeps the thickness entered for its three keys (the last of
// two entries for one tendon wins), a new tendon has none.
TEST_F(MainWindowTest, AnchorSettingsKeepEachTendonsThicknessWhateverItsPlace) {
  ProjectData& p = mdlMain::Project();
  auto item = [](int16_t g, int16_t m, int16_t t, int16_t mm) {
    auto i = std::make_shared<CDataThicknessItem>();
    i->AncGroup = g, i->AncMethod = m, i->AncType = t, i->Thickness = mm;
    return i;
  };
  p.ThicknessList = std::make_shared<CDataThicknessList>();
  p.ThicknessList->Add(item(1, 2, 3, 25));
  p.ThicknessList->Add(item(4, 5, 6, 40));
  p.ThicknessList->Add(item(1, 2, 3, 30));
  shellwin::Steps().AnchorSettings = [](QWidget*, uint8_t& flag) {
    // The user put (4, 5, 6) first and added (7, 8, 9).
    typANCINF& a = mdlMain::Project().MainAncInf;
    a.intTendonNum = 3;
    const int16_t keys[3][3] = {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}};
    for (int i = 0; i < 3; ++i) {
      a.usrTENDON[static_cast<size_t>(i)].intCode = keys[i][0];
      a.usrTENDON[static_cast<size_t>(i)].intMeCode = keys[i][1];
      a.usrTENDON[static_cast<size_t>(i)].intStaNo = keys[i][2];
    }
    flag = 0;
    return true;
  };
  w->cmdCommon_Click(0);
  ASSERT_EQ(p.ThicknessList->count(), 3);
  const int16_t expected[3][4] = {{4, 5, 6, 40}, {1, 2, 3, 30}, {7, 8, 9, vb::kNotEnteredInt}};
  for (int i = 0; i < 3; ++i) {
    const auto& t = p.ThicknessList->item(i + 1);
    EXPECT_EQ(t->AncGroup, expected[i][0]) << i;
    EXPECT_EQ(t->AncMethod, expected[i][1]) << i;
    EXPECT_EQ(t->AncType, expected[i][2]) << i;
    EXPECT_EQ(t->Thickness, expected[i][3]) << i;
  }
  EXPECT_EQ(p.ProjectModified, vb::vbTrue);
}

TEST_F(MainWindowTest, CommonInformationGoesIntoEveryRecordAndMarksTheProject) {
  Type(2, "第2期");
  ProjectState s = ProjectState::Current();
  EXPECT_EQ(s.p.ProjectModified, -1);
  EXPECT_EQ(s.p.MainAncInf.strNote, "第2期");
  EXPECT_EQ(s.p.DodomeAncInf.strNote, "第2期");
  EXPECT_EQ(s.r.HanInf.Bikou, "第2期");
  Type(0, "北地区");
  EXPECT_EQ(s.r.HanInf.Chikumei, "北地区");
  EXPECT_EQ(s.p.DodomeAncInf.strDistName, "北地区");
}

TEST_F(MainWindowTest, QuittingAnUnchangedProjectAsksOnceAndWritesTheSettingsEitherWay) {
  forms::testing::ScriptMsgBox({forms::vbNo});
  EXPECT_FALSE(w->close());
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  const auto& box = forms::testing::ShownMsgBoxes()[0];
  EXPECT_EQ(box.text, QString::fromUtf8("終了します。よろしいですか？"));
  EXPECT_EQ(box.buttons, forms::vbYesNo);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(box.icon, forms::vbExclamation);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(fs::exists(folder.Path() / "Korvelwin.ini"));
  EXPECT_TRUE(fs::exists(folder.Path() / "AncSystem.ini"));

  forms::testing::ScriptMsgBox({forms::vbYes});
  EXPECT_TRUE(w->close());
  EXPECT_EQ(ended, 1);
}

// The comparison window's web-page switch lives in the autosave settings
// file: read with it at start-up, written with it when the program quits.
TEST_F(MainWindowTest, TheComparisonWebSwitchIsKeptInTheAutosaveSettings) {
  frmHikakuReport::WebPageSetting = 0;
  forms::testing::ScriptMsgBox({forms::vbNo});
  EXPECT_FALSE(w->close());
  std::ifstream in(folder.Path() / "Korvelwin.ini");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[10].substr(0, 1), "0");

  frmHikakuReport::WebPageSetting = 1;
  w->IniFileRead();
  EXPECT_EQ(frmHikakuReport::WebPageSetting, 0);
  // A settings file of an older version without the switch: on.
  { std::ofstream(folder.Path() / "Korvelwin.ini", std::ios::trunc) << "\"x\"\r\n\r\n\"x\"\r\n0\r\n\r\n\"x\"\r\n10\r\n\"x\"\r\n1\r\n"; }
  w->IniFileRead();
  EXPECT_EQ(frmHikakuReport::WebPageSetting, 1);
}

TEST_F(MainWindowTest, QuittingAChangedProjectOffersToSave) {
  const fs::path file = folder.Path() / "north.kw18";
  Type(0, "北地区");

  // Cancel: the window stays, nothing is written.
  forms::testing::ScriptMsgBox({forms::vbCancel});
  EXPECT_FALSE(w->close());
  EXPECT_EQ(LastBox(), QString::fromUtf8("プロジェクトが変更されています。終了する前に保存しますか？"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().buttons, forms::vbYesNoCancel);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(mdlMain::Project().ProjectModified, -1);

  // Yes, then the save dialog cancelled: still nothing lost, the window stays.
  forms::testing::ScriptMsgBox({forms::vbYes});
  forms::testing::ScriptFileDialog({std::nullopt});
  EXPECT_FALSE(w->close());
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(fs::exists(file));

  // Yes with a file chosen: saved through the project-file writer, then quit.
  forms::testing::ScriptMsgBox({forms::vbYes});
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  EXPECT_TRUE(w->close());
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);

  // The saved file holds the district typed in.
  mdlMain::Project().MainAncInf.strDistName.clear();
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(file.string()));
  EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, "北地区");
}

TEST_F(MainWindowTest, QuittingAChangedProjectWithNoQuitsWithoutSaving) {
  Type(1, "測線A");
  forms::testing::ScriptMsgBox({forms::vbNo});
  EXPECT_TRUE(w->close());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(forms::testing::ShownFileDialogs().empty());
}

// A file of this version whose unit flag says gravitational units opens,
// when the user agrees, without a conversion (that is for older files): both
// components then work in those units, as they are told; a new project
// brings both back to SI.
TEST_F(MainWindowTest, AFileInGravitationalUnitsSetsTheUnitsOfBothComponents) {
  clsHanryoku().SIunit(true);  // as the program's start sets it for the new project
  const fs::path file = folder.Path() / "grav.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The header, the five version texts (each after its 16-bit length), then
  // the 16-bit unit flag.
  size_t at = 64;
  for (int i = 0; i < 5; ++i)
    at += 2 + (static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
  ASSERT_EQ(bytes.substr(at, 2), std::string("\x01\x00", 2));
  bytes[at] = 0;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbYes});
  ASSERT_TRUE(w->File().Load_AncFile(file.string()));
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(forms::testing::ShownMsgBoxes()[0].text.contains(QString::fromUtf8("これは重力単位で保存されたファイルです。")));
  EXPECT_EQ(mdlMain::Project().SIUnitFlag, 0);
  EXPECT_EQ(morlak::g.pintUnit, 0);
  EXPECT_FALSE(clsHanryoku().SIunit());
  w->File().mnuFileX_Click(0);  // 新規作成
  EXPECT_EQ(mdlMain::Project().SIUnitFlag, 1);
  EXPECT_EQ(morlak::g.pintUnit, 1);
  EXPECT_TRUE(clsHanryoku().SIunit());
}

TEST_F(MainWindowTest, AKnownFileIsSavedInPlaceOnQuit) {
  const fs::path file = folder.Path() / "known.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  const auto before = fs::last_write_time(file);
  Type(2, "変更");
  forms::testing::ScriptMsgBox({forms::vbYes});
  EXPECT_TRUE(w->close());
  EXPECT_EQ(forms::testing::ShownFileDialogs().size(), 1u);  // only the save-as
  EXPECT_GE(fs::last_write_time(file), before);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(file.string()));
  EXPECT_EQ(mdlMain::Project().MainAncInf.strNote, "変更");
}

// The cost settings list the project's methods, mark the project after OK,
// and their choices come back the same from the saved file.
TEST_F(MainWindowTest, CostSettingsSaveWithTheProjectAndReopenTheSame) {
  ASSERT_TRUE(w->cmdCommon[2]->isEnabled());
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("概算工事費設定"));
    d->findChild<QRadioButton*>("optDigType(0)")->click();
    d->findChild<QRadioButton*>("optDaiza(0)")->click();
    d->findChild<forms::NumberBox*>("imNIsetuEntyou")->SetValue(12.5);
    d->findChild<forms::NumberBox*>("imNAshibaHaba")->SetValue(3.0);
    EXPECT_EQ(forms::testing::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "costout-main-frmJouken.png"));
    d->findChild<QPushButton*>("cmdOK")->click();
  });
  w->cmdCommon_Click(2);
  EXPECT_NE(mdlMain::Project().ProjectModified, 0);
  const typCOND_CHOICE edited = projectfile::Records().CondChoice;
  EXPECT_EQ(edited.bytDigTypeANC, 0);
  EXPECT_NE(edited.IsDaiza, 0);
  EXPECT_EQ(edited.IsetuEntyou, 12.5);
  EXPECT_EQ(edited.AshibaHaba, 3.0);

  const fs::path file = folder.Path() / "cost.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  clsFrmSet().DataInit(projectfile::Records().CondChoice);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(file.string()));
  const typCOND_CHOICE back = projectfile::Records().CondChoice;
  EXPECT_EQ(back.bytDigTypeANC, 0);
  EXPECT_NE(back.IsDaiza, 0);
  EXPECT_EQ(back.IsetuEntyou, 12.5);
  EXPECT_EQ(back.AshibaHaba, 3.0);
  EXPECT_EQ(back.strFileNameB, edited.strFileNameB);

  // Cancel leaves the choices and the mark as they were.
  mdlMain::Project().ProjectModified = 0;
  forms::testing::OnNextModal([](QWidget* d) {
    d->findChild<QRadioButton*>("optDigType(1)")->click();
    d->findChild<QPushButton*>("cmdCancel")->click();
  });
  w->cmdCommon_Click(2);
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);
  EXPECT_EQ(projectfile::Records().CondChoice.bytDigTypeANC, 0);
}

TEST_F(MainWindowTest, ARecentFileThatIsGoneLeavesTheOpenProject) {
  const fs::path file = folder.Path() / "recent.kw18";
  Type(0, "南地区");
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(w->Action("mnuRecentFile(1)")->isVisible());
  EXPECT_EQ(w->Action("mnuRecentFile(1)")->text().toStdString(), file.string());
  fs::remove(file);
  forms::testing::ScriptMsgBox({forms::vbOK});
  w->Action("mnuRecentFile(1)")->trigger();
  EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, "南地区");
  EXPECT_EQ(w->imTxtGenba[0]->Text(), QString::fromUtf8("南地区"));
}

// Yes to the save question before a recent file, and the save fails: the
// changed project stays open, as it does when the question is cancelled.
TEST_F(MainWindowTest, ARecentFileWaitsForTheSaveBeforeIt) {
  const fs::path other = folder.Path() / "other.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(other.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(other));
  Type(0, "変更した地区");
  ASSERT_NE(mdlMain::Project().ProjectModified, 0);
  const std::string current = w->File().CurrentFilePath;
  // The save goes to a folder that is not there.
  const fs::path nowhere = folder.Path() / "no such folder" / "saved.kw18";
  forms::testing::ScriptMsgBox({forms::vbYes, forms::vbOK, forms::vbOK});
  forms::testing::ScriptFileDialog({QString::fromStdString(nowhere.string())});
  w->Action("mnuRecentFile(1)")->trigger();
  EXPECT_FALSE(fs::exists(nowhere));
  EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, "変更した地区");
  EXPECT_NE(mdlMain::Project().ProjectModified, 0);
  EXPECT_EQ(w->File().CurrentFilePath, current);
  forms::testing::ResetMsgBox();

  // Cancel in the save dialog keeps it open too.
  forms::testing::ScriptMsgBox({forms::vbYes});
  forms::testing::ScriptFileDialog({std::nullopt});
  w->Action("mnuRecentFile(1)")->trigger();
  EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, "変更した地区");
  forms::testing::ResetMsgBox();
}

// The reaction-body component keeps its own copy of the record, which the
// steps after an open ask for the type (the cost's frame number, the check
// list): File > Open, a recent file and File > New hand it the project's.
TEST_F(MainWindowTest, AnOpenedProjectsReactionBodyReachesTheComponent) {
  const fs::path file = folder.Path() / "body.kw18";
  ProjectState s = ProjectState::Current();
  s.r.HanInf.Type_Han = 6;
  s.r.HanInf.AlfaLimit1 = 12;
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));

  typHanInf other = s.r.HanInf;
  other.Type_Han = 0;
  other.AlfaLimit1 = 30;
  clsHanryoku().HanData(other);
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(1)")->trigger();
  EXPECT_EQ(clsHanryoku().HanData().Type_Han, 6);
  EXPECT_EQ(clsHanryoku().HanData().AlfaLimit1, 12);
  EXPECT_EQ(clsHanryoku().HanType(), 7);

  clsHanryoku().HanData(other);
  ASSERT_EQ(w->Action("mnuRecentFile(1)")->text().toStdString(), file.string());
  w->Action("mnuRecentFile(1)")->trigger();
  EXPECT_EQ(clsHanryoku().HanData().Type_Han, 6);
  EXPECT_EQ(clsHanryoku().HanData().AlfaLimit1, 12);

  // A new project's record likewise replaces the opened one's.
  clsHanryoku().HanData(s.r.HanInf);
  w->Action("mnuFileX(0)")->trigger();
  ASSERT_NE(s.r.HanInf.Type_Han, 6);
  EXPECT_EQ(clsHanryoku().HanData().Type_Han, s.r.HanInf.Type_Han);
  EXPECT_EQ(clsHanryoku().HanData().AlfaLimit1, s.r.HanInf.AlfaLimit1);
}

// A file may hold negative section shapes and bearing capacity (a not-entered
// one, -1e38): the automatic calculation reads them as they stand, so both
// File > Open and a recent file set them to 0 before anything runs.
TEST_F(MainWindowTest, AnOpenedProjectsNegativeReactionBodyValuesAreCleared) {
  const fs::path file = folder.Path() / "negative.kw18";
  ProjectState s = ProjectState::Current();
  s.r.HanInf.IsSiji = 0;
  s.r.HanInf.Siji = vb::kNotEnteredSng;
  s.r.HanInf.DanmenKeijou[1][2] = vb::kNotEnteredSng;
  s.r.HanInf.DanmenKeijou[4][1] = -5;
  s.r.HanInf.DanmenKeijou[3][1] = 400;
  s.r.HanInf.DanmenKeijou[5][1] = -7;  // outside the cleared rows
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));

  auto expectCleared = [&](const typHanInf& h, const char* how) {
    EXPECT_EQ(h.Siji, 0) << how;
    EXPECT_EQ(h.DanmenKeijou[1][2], 0) << how;
    EXPECT_EQ(h.DanmenKeijou[4][1], 0) << how;
    EXPECT_EQ(h.DanmenKeijou[3][1], 400) << how;
    EXPECT_EQ(h.DanmenKeijou[5][1], -7) << how;
  };
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(1)")->trigger();
  expectCleared(s.r.HanInf, "File > Open");
  expectCleared(clsHanryoku().HanData(), "File > Open, the component's copy");

  ASSERT_EQ(w->Action("mnuRecentFile(1)")->text().toStdString(), file.string());
  w->Action("mnuRecentFile(1)")->trigger();
  expectCleared(s.r.HanInf, "recent file");
  expectCleared(clsHanryoku().HanData(), "recent file, the component's copy");
}

// The frame-drawing data names the last anchor handed over; File > Open, a
// recent file and File > New start it afresh, so the last project's anchor
// is not drawn under the next one.
TEST_F(MainWindowTest, AnOpenedOrNewProjectStartsTheFrameDrawingDataAfresh) {
  const fs::path file = folder.Path() / "drawing.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  const auto data = autolayout::SelvoDataObject();
  data->SetText("Tendon", "E5-1");
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(1)")->trigger();
  EXPECT_TRUE(data->Items().empty());

  data->SetText("Tendon", "E5-1");
  ASSERT_EQ(w->Action("mnuRecentFile(1)")->text().toStdString(), file.string());
  w->Action("mnuRecentFile(1)")->trigger();
  EXPECT_TRUE(data->Items().empty());

  data->SetText("Tendon", "E5-1");
  w->Action("mnuFileX(0)")->trigger();
  EXPECT_TRUE(data->Items().empty());
}

TEST_F(MainWindowTest, TheMinuteTimerDrivesAutosave) {
  const fs::path file = folder.Path() / "auto.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(w->Timer1->interval(), 60000);
  w->File().AutoSaveOn = 1;
  w->File().AutoSaveInterval = 2;
  w->File().AutoSaveConfirm = 0;
  w->File().Timer1Enabled = true;
  w->UpdateTimer();
  EXPECT_TRUE(w->Timer1->isActive());
  Type(0, "自動保存の地区");
  // Two ticks of the minute timer reach the interval of 2 minutes.
  w->Timer1->setInterval(5);
  // Wait for the ticks themselves, not for a fixed time: a loaded machine
  // delivers them late.
  QElapsedTimer waited;
  waited.start();
  while (mdlMain::Project().ProjectModified != 0 && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  w->Timer1->stop();
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);
  frmMainMenuCore reader;
  ASSERT_TRUE(reader.Load_AncFile(file.string()));
  EXPECT_EQ(mdlMain::Project().MainAncInf.strDistName, "自動保存の地区");
  // Autosave off stops the timer.
  w->File().Timer1Enabled = false;
  w->UpdateTimer();
  EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(MainWindowTest, RestoringDefaultsCopiesTheMastersAndTellsWhatFailed) {
  const fs::path db = folder.Path() / "KorvelData/AncDB00/dbNAME.mdb";
  const std::string master = testsupport::ReadAll(folder.Path() / "KorvelData/Default/dbNAME.mdb");
  ASSERT_FALSE(master.empty());
  testsupport::WriteAll(db, "edited");
  // The anchor component reloads from the folders start-up gave it.
  clsAnchor anchor;
  anchor.MainEXEPath(folder.Path().string() + "/");
  anchor.DataPath(folder.Path().string() + "/KorvelData/");
  anchor.DatabaseFolder("AncDB00\\");
  forms::testing::ScriptMsgBox({forms::vbNo});
  w->Action("mnuABackData")->trigger();
  EXPECT_EQ(testsupport::ReadAll(db), "edited");
  forms::testing::ScriptMsgBox({forms::vbYes});
  w->Action("mnuABackData")->trigger();
  EXPECT_EQ(testsupport::ReadAll(db), master);
  EXPECT_EQ(LastBox(), QString::fromUtf8("アンカー規格・削孔径を初期設定に戻してもよろしいですか？"));

  // No master of the labour-rate file in this folder: the user is told.
  fs::remove(folder.Path() / "Sorvant/Default/Bugakari.b180");
  forms::testing::ScriptMsgBox({forms::vbYes, forms::vbOK});
  w->Action("mnuDefaultBugakari")->trigger();
  EXPECT_TRUE(LastBox().startsWith(QString::fromUtf8("初期設定のファイルをコピーできませんでした。")));
  EXPECT_TRUE(LastBox().contains("Bugakari.b180"));
}

// The hidden data-conversion item: the import of the tendon databases of
// version 11.01 (Access files) and the reset to the delivered ones.
TEST_F(MainWindowTest, TheTendonDatabaseImportTakesTheOldDatabasesOrTheDefaults) {
  clsAnchor anchor;
  anchor.MainEXEPath(folder.Path().string() + "/");
  anchor.DataPath(folder.Path().string() + "/KorvelData/");
  anchor.DatabaseFolder("AncDB00\\");
  QAction* item = w->Action("mnuJyoukenDataConv");
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isVisible());
  EXPECT_FALSE(item->toolTip().contains(QString::fromUtf8("まだ利用できません")));
  const fs::path current = folder.Path() / "KorvelData/AncDB00";
  const std::string tmst = (current / "dbTMST.mdb").string();
  // Presses the buttons in turn with the message boxes answered; the name
  // of the dialog and whether it was still open after the last press.
  bool pictured = false;
  auto run = [&](std::vector<const char*> buttons, std::vector<int> answers) {
    bool open = false;
    QString title;
    forms::testing::ScriptMsgBox(answers);
    forms::testing::OnNextModal([&](QWidget* d) {
      title = d->windowTitle();
      if (!pictured) {
        EXPECT_TRUE(testsupport::RenderPicture(d, "DlgAncDataRefer.png"));
        pictured = true;
      }
      for (const char* b : buttons) forms::testing::Click(d, b);
      open = d->isVisible();
      if (open) forms::testing::Click(d, "CancelButton");
    });
    item->trigger();
    EXPECT_EQ(title, QString::fromUtf8("テンドン規格・削孔径の取り込み"));
    return open;
  };

  // No old data beside the program: told so, the dialog stays.
  EXPECT_TRUE(run({"OKButton"}, {forms::vbOK}));
  EXPECT_EQ(LastBox(), QString::fromUtf8("旧バージョンのデータがありません。"));

  olddb::WriteOldSet(folder.Path());
  const std::string before = testsupport::ReadAll(tmst);
  EXPECT_TRUE(run({"OKButton"}, {forms::vbNo}));  // not confirmed: nothing copied
  EXPECT_EQ(LastBox(), QString::fromUtf8("旧バージョンのデータを取り込みます。\n実行してもよろしいですか？"));
  EXPECT_EQ(testsupport::ReadAll(tmst), before);

  const size_t boxes = forms::testing::ShownMsgBoxes().size();
  EXPECT_FALSE(run({"OKButton"}, {forms::vbYes}));
  EXPECT_EQ(anchor.GetAnchorMDBVersion(tmst), "11.02");
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), boxes + 1);  // the question only: read again without fault
  EXPECT_EQ(ended, 0);

  // Back to the delivered databases, whatever version they hold.
  EXPECT_FALSE(run({"CmdDefault"}, {forms::vbYes}));
  EXPECT_EQ(LastBox(), QString::fromUtf8("Version 11.02 の初期状態に戻します。\n実行してもよろしいですか？"));
  for (const char* n : {"dbTMST.mdb", "dbTENDON.mdb", "dbNAME.mdb", "dbAncKensaku.mdb"})
    EXPECT_EQ(testsupport::ReadAll(current / n), testsupport::ReadAll(folder.Path() / "KorvelData/Default" / n)) << n;

  // A default missing: nothing replaced, told, the dialog stays.
  fs::remove(folder.Path() / "KorvelData/Default/dbNAME.mdb");
  EXPECT_TRUE(run({"CmdDefault"}, {forms::vbYes, forms::vbOK}));
  EXPECT_TRUE(LastBox().startsWith(QString::fromUtf8("取り込みに失敗しました。")));
}

// Old databases the component cannot read after the import end the program,
// as at start-up.
TEST_F(MainWindowTest, AnImportTheAnchorComponentCannotReadEndsTheProgram) {
  clsAnchor anchor;
  anchor.MainEXEPath(folder.Path().string() + "/");
  anchor.DataPath(folder.Path().string() + "/KorvelData/");
  anchor.DatabaseFolder("AncDB00\\");
  olddb::WriteOldSet(folder.Path());
  // A method master without its table.
  jetfixture::WriteJet4((folder.Path() / "KorvelData/dbTMST.mdb").string(),
                        {{"OTHER", {{"ID", jetfixture::Type::Long}}, {{int64_t{1}}}}});
  int endedHere = 0;
  forms::testing::ScriptMsgBox({forms::vbYes, forms::vbOK, forms::vbOK, forms::vbOK});
  forms::testing::OnNextModal([&](QWidget* d) {
    static_cast<DlgAncDataRefer*>(d)->EndProgram = [&] { ++endedHere; };
    forms::testing::Click(d, "OKButton");
  });
  w->Action("mnuJyoukenDataConv")->trigger();
  EXPECT_EQ(endedHere, 1);
  EXPECT_EQ(LastBox(), QString::fromUtf8("アンカーのデータベースまたは設定ファイルを読み込めませんでした。\n\nプログラムを終了します。"));
}

TEST_F(MainWindowTest, TheReactionBodyMenuOpensTheStandardTableEditors) {
  clsHanryoku han;
  han.MainEXEPath(folder.Path().string() + "/");
  han.DataPath(folder.Path().string() + "/HanData\\");
  typHanInf rec{};
  typHan2Inf rec2{};
  han.DataInit(rec, rec2);
  struct Row {
    const char* item;
    const char* window;
    const char* close;
    bool marksProject;
  };
  const Row rows[] = {{"mnuHDanmen", "DlgWakuDanmen", "CancelButton", false},
                      {"mnuSetTekkin(0)", "frmKozai1", "cmdCancel", true},
                      {"mnuHSetD1", "frmHakonuki", "CancelButton", false},
                      {"mnuHSeinouKeisuu", "DlgAnzenKeisuu", "CancelButton", false},
                      {"mnuHSetkyoyo(0)", "frmKyoyoCon", "cmdCancel", false},
                      {"mnuHSetkyoyo2(1)", "frmKyoyoKo", "cmdCancel", false},
                      {"mnuHSetkyoyo2(2)", "frmKyoyoJi", "cmdCancel", false},
                      {"mnuHSetHan(1)", "frmNijiAS", "cmdCancel", false},
                      {"mnuHSetHan(3)", "frmNijiDSC", "cmdCancel", false},
                      {"mnuHSetHan(14)", "frmNijiFIT", "cmdCancel", false},
                      {"mnuHSetZivov", "frmNijiZIVOV2", "cmdCancel", false},
                      {"mnuHSetUniversal", "DlgWakuDanmen", "CancelButton", false},
                      {"mnuHSetKozai(1)", "frmKozai2", "cmdCancel", true},
                      {"mnuHSetKozai(4)", "frmKozai5", "cmdCancel", true}};
  for (const Row& r : rows) {
    mdlMain::Project().ProjectModified = vb::vbFalse;
    std::string shown;
    forms::testing::OnNextModal([&](QWidget* d) {
      shown = d->objectName().toStdString();
      forms::testing::Click(d, r.close);
    });
    w->Action(r.item)->trigger();
    EXPECT_EQ(shown, r.window) << r.item;
    EXPECT_EQ(mdlMain::Project().ProjectModified != 0, r.marksProject) << r.item;
  }
  EXPECT_EQ(forms::testing::PendingModalHooks(), 0u);

  // The makers' size tables back to the delivered ones; the universal
  // board's sections come back from their copy in the database.
  const fs::path pc = folder.Path() / "HanData/NijiPC.dat";
  const std::string delivered = testsupport::ReadAll(folder.Path() / "HanData/Default/NijiPC.dat");
  testsupport::WriteAll(pc, "edited");
  forms::testing::ScriptMsgBox({forms::vbYes});
  w->Action("mnuHSetBack")->trigger();
  EXPECT_EQ(testsupport::ReadAll(pc), delivered);
  EXPECT_EQ(LastBox(), QString::fromUtf8("メーカー工法の規格を初期設定に戻してもよろしいですか？"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);

  // Without the reaction-body database the restore of the universal board's
  // sections says what every database reader says when it cannot connect.
  fs::remove(folder.Path() / "HanData/dbHanryoku.mdb");
  forms::testing::ResetMsgBox();
  // The product tables and the standard sections cannot be read either:
  // their readers tell it too.
  std::vector<int> answers(12, forms::vbOK);
  answers.front() = forms::vbYes;
  forms::testing::ScriptMsgBox(answers);
  w->Action("mnuHSetBack")->trigger();
  bool told = false;
  for (const auto& b : forms::testing::ShownMsgBoxes())
    told = told || b.text.startsWith(QString::fromUtf8("『データベースに接続できませんでした。』"));
  EXPECT_TRUE(told);
}

// The picture of the common information is a picture: no panel, no caption
// of its own that reads as a button.
TEST_F(MainWindowTest, RendersToPng) {
  Type(0, "北地区");
  Type(1, "No.12 測線");
  Type(2, "のり面対策工");
  auto* image = w->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(image->text().isEmpty());
  ASSERT_FALSE(image->pixmap().isNull());
  EXPECT_EQ(image->pixmap().size(), image->size());
  EXPECT_TRUE(testsupport::RenderPicture(w.get(), "frmMainMenu.png"));
}

// Sized before its show, its groups laid out first, the window stands as
// one the show sizes, every part where it was.
TEST_F(MainWindowTest, SizedBeforeItsShowItIsTheWindowTheShowSizes) {
  auto sized = std::make_unique<MainWindow>();
  sized->SizeBeforeShow();
  sized->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(sized->size(), w->size());
  const QList<QWidget*> mine = sized->findChildren<QWidget*>(), theirs = w->findChildren<QWidget*>();
  ASSERT_EQ(mine.size(), theirs.size());
  for (qsizetype i = 0; i < mine.size(); ++i) {
    ASSERT_EQ(mine[i]->objectName(), theirs[i]->objectName());
    if (mine[i]->window() == sized.get()) {
      EXPECT_EQ(mine[i]->geometry(), theirs[i]->geometry()) << mine[i]->objectName().toStdString();
    }
  }
}

// Start-up draws the window's picture while the components load; the window
// takes it only at the size it shows, and only once.
TEST(ProductPictureTest, APictureDrawnAheadIsTakenOnceAndOnlyAtItsSize) {
  const QSize size = shellwin::kProductPictureSize, other(100, 50);
  const QImage direct = shellwin::ProductPicture(size).toImage();
  ASSERT_EQ(direct.size(), size);
  // Not a blank: the sky at the top, the ground at the bottom, the caption's ink.
  EXPECT_NE(direct.pixel(75, 1), direct.pixel(2, 74));
  int ink = 0;
  for (int x = 4; x < 100; ++x)
    for (int y = 2; y < 16; ++y) ink += qBlue(direct.pixel(x, y)) < 160 ? 1 : 0;
  EXPECT_GT(ink, 20);

  shellwin::DrawProductPictureAhead(other);
  EXPECT_EQ(shellwin::ProductPicture(size).toImage(), direct);
  EXPECT_EQ(shellwin::ProductPicture(other).size(), other);

  shellwin::DrawProductPictureAhead(size);
  const QPixmap first = shellwin::ProductPicture(size);
  const QPixmap second = shellwin::ProductPicture(size);
  EXPECT_EQ(first.toImage(), direct);
  EXPECT_EQ(second.toImage(), direct);
  EXPECT_NE(first.cacheKey(), second.cacheKey());

  shellwin::DrawProductPictureAhead(size);
  shellwin::DropProductPictureAhead();
  EXPECT_EQ(shellwin::ProductPicture(size).toImage(), direct);
}

// The splash draws its text without fallback fonts: every glyph of it is in
// the face, so it shows the pixels it shows with them.
TEST(SplashTest, ItsTextWithoutFallbacksIsTheTextWithThem) {
  std::unique_ptr<QLabel> splash = shellwin::ShowSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->font().styleStrategy() & QFont::NoFontMerging, QFont::NoFontMerging);
  const QImage without = splash->grab().toImage();
  QFont merging = splash->font();
  merging.setStyleStrategy(QFont::PreferDefault);
  splash->setFont(merging);
  const QImage with = splash->grab().toImage();
  EXPECT_EQ(without.size(), with.size());
  EXPECT_EQ(without, with);
  // The text is drawn at all, in the splash's colour (the strokes of its
  // bold 26 pixels are solid inside) on its background.
  int ink = 0, solid = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      ink += with.pixelColor(x, y).red() < 0x80 ? 1 : 0;
      solid += with.pixelColor(x, y) == QColor(0x22, 0x33, 0x44) ? 1 : 0;
    }
  EXPECT_GT(ink, 500);
  EXPECT_GT(solid, 100);
  EXPECT_EQ(with.pixelColor(2, 2), QColor(0xf4, 0xf6, 0xf2));
}

// The window's captions are drawn in its face alone: every glyph of every
// caption is the face's own, so the window shows the pixels it shows with
// the stand-ins of "ＭＳ ゴシック" behind the face. The boxes that show a
// project's texts, and the menus, which show the recent files' paths, keep
// their fallbacks.
TEST_F(MainWindowTest, CaptionsInTheFaceAloneAreTheCaptionsWithTheStandIns) {
  const QFont alone = w->font();
  ASSERT_EQ(alone.families().size(), 1) << alone.families().join(", ").toStdString();
  const QRawFont face = QRawFont::fromFont(alone);
  int captions = 0;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    QStringList texts;
    if (auto* l = qobject_cast<QLabel*>(c)) texts << l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) texts << b->text();
    if (auto* g = qobject_cast<QGroupBox*>(c)) texts << g->title();
    if (auto* m = qobject_cast<QMenuBar*>(c))
      for (QAction* a : m->actions()) texts << a->text();
    if (texts.isEmpty() || c->window() != w.get()) continue;
    EXPECT_EQ(c->font(), alone) << c->objectName().toStdString();
    for (const QString& t : texts) {
      ++captions;
      for (char32_t ch : t.toUcs4())
        if (ch != U'&' && ch != U'\n') {
          EXPECT_TRUE(face.supportsCharacter(ch)) << c->objectName().toStdString() << ": " << t.toStdString();
        }
    }
  }
  EXPECT_GT(captions, 20);
  const QFont standIns = w->imTxtGenba[0]->font();
  EXPECT_GT(standIns.families().size(), 1);
  for (QMenu* m : w->findChildren<QMenu*>())
    EXPECT_EQ(m->font().families(), QApplication::font().families()) << m->title().toStdString();

  // The same window drawn with the stand-ins: the same pixels.
  MainWindow plain;
  plain.EndProgram = [] {};
  plain.setAttribute(Qt::WA_DontShowOnScreen);
  plain.show();
  QCoreApplication::processEvents();
  const QImage without = plain.grab().toImage();
  plain.setFont(standIns);
  QCoreApplication::processEvents();
  const QImage with = plain.grab().toImage();
  EXPECT_EQ(plain.findChild<QLabel*>("lblGenba(0)")->font(), standIns);
  EXPECT_EQ(without.size(), with.size());
  EXPECT_EQ(without, with);
}

// The window, its captions, its boxes and the application's own widgets
// (menus, dialogs, tool tips) draw the window's text through one font
// engine: the face is loaded once at the window's size, and the glyphs its
// texts are measured with are read once. A font of the same face without
// fallbacks would be an engine of its own.
TEST_F(MainWindowTest, TheWindowsTextsShareTheApplicationsFontEngine) {
  const QRawFont app = QRawFont::fromFont(QApplication::font());
  ASSERT_TRUE(app.isValid());
  EXPECT_EQ(QRawFont::fromFont(w->font()), app);
  for (const char* name : {"lblGenba(0)", "fraGenba", "cmdCommon(0)", "cmdSuuryouList", "imTxtGenba(1)"}) {
    auto* c = w->findChild<QWidget*>(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(QRawFont::fromFont(c->font()), app) << name;
  }
  EXPECT_EQ(QRawFont::fromFont(w->menuBar()->font()), app);
  QFont alone = w->font();
  alone.setStyleStrategy(QFont::NoFontMerging);
  EXPECT_NE(QRawFont::fromFont(alone), app);
}

namespace {

bool Merges(const QFont& f) { return !(f.styleStrategy() & QFont::NoFontMerging); }

QFont Merging(QFont f) {
  f.setStyleStrategy(QFont::PreferDefault);
  return f;
}

// A widget as drawn, and as drawn with fallback fonts.
std::pair<QImage, QImage> DrawnAndDrawnMerging(QWidget* w) {
  const QImage drawn = w->grab().toImage();
  const QFont own = w->font();
  w->setFont(Merging(own));
  QCoreApplication::processEvents();
  const QImage merging = w->grab().toImage();
  w->setFont(own);
  QCoreApplication::processEvents();
  return {drawn, merging};
}

const char* const kNotInFace = "한";

}  // namespace

// A fixed text goes without fallback fonts only when the face has every
// glyph of it: one it lacks would be an empty box. Drawn in the font fitted
// to it, each text shows the pixels it shows with fallbacks.
TEST(FixedTextFontTest, TextsWithAGlyphTheFaceLacksKeepTheFallbacks) {
  QFont base = QApplication::font();
  base.setPointSize(11);
  base.setBold(true);
  QFont alone = base;
  alone.setStyleStrategy(QFont::NoFontMerging);
  // The face here has no Hangul; without it the cases below show nothing.
  ASSERT_FALSE(QFontMetrics(alone).inFontUcs4(U'한'));
  struct Case {
    const char* text;
    bool merges;
  } cases[] = {
      {"グラウンドアンカー工", false}, {"KORVEL\nVersion 18", false}, {"備　考 (1)", false},
      {"한", true}, {"アンカー한工", true}, {"Version 18 한", true},
  };
  auto draw = [](const QFont& f, const QString& text) {
    QImage img(220, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    return img;
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QFont fit = shellwin::FontForText(base, text);
    EXPECT_EQ(Merges(fit), c.merges) << c.text;
    EXPECT_EQ(fit.pointSize(), 11);
    EXPECT_TRUE(fit.bold());
    EXPECT_EQ(draw(fit, text), draw(Merging(base), text)) << c.text;
    // Starting from a font without fallbacks gives the same.
    EXPECT_EQ(Merges(shellwin::FontForText(alone, text)), c.merges) << c.text;
  }
  // The fault the fallbacks keep away: the glyph as an empty box.
  EXPECT_NE(draw(alone, QString::fromUtf8(kNotInFace)), draw(Merging(base), QString::fromUtf8(kNotInFace)));
}

// The splash's text, were it to hold a glyph the face lacks, is drawn with
// fallback fonts; its own text goes without.
TEST(SplashTest, ATextWithAGlyphTheFaceLacksIsDrawnWithFallbacks) {
  std::unique_ptr<QLabel> splash = shellwin::ShowSplash();
  ASSERT_NE(splash, nullptr);
  const QString own = splash->text();
  EXPECT_FALSE(Merges(splash->font()));

  shellwin::SetFixedText(splash.get(), QString::fromUtf8("KORVEL\nVersion 18\n\nアンカー한"));
  EXPECT_TRUE(Merges(splash->font()));
  const auto [drawn, merging] = DrawnAndDrawnMerging(splash.get());
  EXPECT_EQ(drawn, merging);
  // Its size and weight from the style sheet are kept.
  EXPECT_EQ(splash->font().pixelSize(), 26);
  EXPECT_TRUE(splash->font().bold());

  shellwin::SetFixedText(splash.get(), own);
  EXPECT_FALSE(Merges(splash->font()));
  EXPECT_EQ(splash->font().pixelSize(), 26);
}

// A caption of the window that comes to hold a glyph the face lacks is drawn
// with the stand-ins behind the face, each on its own: the rest, its group's
// buttons among them, go on in the face alone; the caption set back goes in
// the face alone again.
TEST_F(MainWindowTest, ACaptionWithAGlyphTheFaceLacksIsDrawnWithFallbacks) {
  auto* label = w->findChild<QLabel*>("lblGenba(1)");
  auto* group = w->findChild<QGroupBox*>("fraDodome");
  auto* button = w->findChild<QPushButton*>("cmdDodome(0)");
  auto* other = w->findChild<QPushButton*>("cmdCommon(0)");
  ASSERT_TRUE(label && group && button && other);
  QAction* file = w->menuBar()->actions().value(0);
  ASSERT_NE(file, nullptr);
  const QString labelText = label->text(), groupTitle = group->title(), fileTitle = file->text();
  const QFont alone = w->font(), standIns = w->imTxtGenba[0]->font();
  ASSERT_NE(alone, standIns);
  for (QWidget* c : {static_cast<QWidget*>(label), static_cast<QWidget*>(group), static_cast<QWidget*>(w->menuBar())})
    EXPECT_EQ(c->font(), alone) << c->objectName().toStdString();

  const QString notInFace = QString::fromUtf8(kNotInFace);
  label->setText(labelText + notInFace);
  group->setTitle(groupTitle + notInFace);
  file->setText(fileTitle + notInFace);
  w->FitCaptionFonts();
  QCoreApplication::processEvents();
  EXPECT_EQ(label->font(), standIns);
  EXPECT_EQ(group->font(), standIns);
  EXPECT_EQ(w->menuBar()->font(), standIns);
  EXPECT_EQ(button->font(), alone);
  EXPECT_EQ(other->font(), alone);
  EXPECT_EQ(w->font(), alone);

  label->setText(labelText);
  group->setTitle(groupTitle);
  file->setText(fileTitle);
  w->FitCaptionFonts();
  EXPECT_EQ(label->font(), alone);
  EXPECT_EQ(group->font(), alone);
  EXPECT_EQ(w->menuBar()->font(), alone);
  EXPECT_EQ(button->font(), alone);
}

// Where the face the window's font comes to has no Japanese (a machine
// without the Japanese fonts), the window is built with its Japanese
// captions drawn with fallback fonts, as they were drawn before any went
// without: the same pixels, not empty boxes.
TEST_F(MainWindowTest, WithAFaceWithoutJapaneseTheCaptionsKeepTheFallbacks) {
  const QString gothic = QString::fromUtf8("ＭＳ ゴシック");
  const QStringList standIns = QFont::substitutes(gothic);
  ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
  QFont::removeSubstitutions(gothic);
  QFont::insertSubstitution(gothic, "DejaVu Sans");
  struct Restore {
    QString name;
    QStringList standIns;
    ~Restore() {
      QFont::removeSubstitutions(name);
      QFont::insertSubstitutions(name, standIns);
    }
  } restore{gothic, standIns};

  MainWindow other;
  other.EndProgram = [] {};
  other.setAttribute(Qt::WA_DontShowOnScreen);
  other.show();
  QCoreApplication::processEvents();
  ASSERT_FALSE(QRawFont::fromFont(other.font()).supportsCharacter(U'地'));
  for (const char* name : {"lblGenba(0)", "fraGenba", "cmdCommon(0)", "fraDodome", "cmdSuuryouList"}) {
    auto* c = other.findChild<QWidget*>(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(Merges(c->font())) << name;
  }
  EXPECT_TRUE(Merges(other.menuBar()->font()));

  const QImage drawn = other.grab().toImage();
  other.setFont(Merging(other.font()));
  for (QWidget* c : other.findChildren<QWidget*>()) c->setFont(Merging(c->font()));
  QCoreApplication::processEvents();
  EXPECT_EQ(drawn, other.grab().toImage());
  EXPECT_TRUE(testsupport::RenderPicture(&other, "frmMainMenu-face-without-japanese.png"));
}

// The window draws in the face "ＭＳ ゴシック" stands for here, at 9 points,
// and asks first for a family the font database has: a missing first family
// is searched for through every script's fallback list at each size.
TEST_F(MainWindowTest, TheWindowFontIsTheGothicStandInAskedForByAnInstalledName) {
  const QFontInfo shown(w->font());
  EXPECT_EQ(shown.family(), QFontInfo(QFont(QString::fromUtf8("ＭＳ ゴシック"))).family());
  EXPECT_EQ(shown.pointSize(), 9);
  EXPECT_TRUE(QFontDatabase::families().contains(w->font().families().value(0)))
      << w->font().families().join(", ").toStdString();
  // The boxes of the common information: the same face and size, with the
  // stand-ins behind it for the glyphs a project's texts may need.
  for (forms::TextBox* box : w->imTxtGenba) {
    const QFont f = box->font();
    EXPECT_EQ(f.families().value(0), w->font().families().value(0)) << box->objectName().toStdString();
    EXPECT_EQ(f.families().size(), QFont::substitutes(QString::fromUtf8("ＭＳ ゴシック")).size());
    EXPECT_EQ(f.pointSize(), 9);
    EXPECT_FALSE(f.styleStrategy() & QFont::NoFontMerging);
  }
}

// The image-format plugins in the program's plugin folders, and whether
// each is loaded in this process now.
std::vector<std::pair<std::string, bool>> ImagePluginsLoaded() {
  std::vector<std::pair<std::string, bool>> out;
  for (const QString& dir : QCoreApplication::libraryPaths()) {
    const QDir formats(dir + "/imageformats");
    for (const QString& f : formats.entryList({"*.so"}, QDir::Files)) {
      const std::string path = formats.filePath(f).toStdString();
      void* h = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
      out.emplace_back(path, h != nullptr);
      if (h) dlclose(h);
    }
  }
  return out;
}

// The program's style hands out the extension buttons' icons unread (a
// menu bar asks for one as it is made): asking for them, and whether they
// are empty, loads no image-format plugin. Drawn or measured, each is the
// toolkit style's own.
TEST(StartUpPlugins, TheExtensionButtonsIconIsReadAtItsFirstUse) {
  const auto before = ImagePluginsLoaded();
  ASSERT_FALSE(before.empty()) << "no image-format plugins to load";
  // ctest starts each case in a process of its own; run among other cases
  // in one process, an earlier case may have loaded them already.
  for (const auto& [path, loaded] : before)
    if (loaded) GTEST_SKIP() << path << " was loaded before: the case needs a process of its own";
  std::unique_ptr<QStyle> style(shellwin::NewApplicationStyle());
  auto* proxy = dynamic_cast<QProxyStyle*>(style.get());
  ASSERT_NE(proxy, nullptr);
  QIcon icons[2];
  const QStyle::StandardPixmap which[2] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                           QStyle::SP_ToolBarVerticalExtensionButton};
  for (int i = 0; i < 2; ++i) {
    icons[i] = style->standardIcon(which[i]);
    EXPECT_FALSE(icons[i].isNull());
  }
  for (const auto& [path, loaded] : ImagePluginsLoaded()) EXPECT_FALSE(loaded) << path;

  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QIcon own = proxy->baseStyle()->standardIcon(which[i]);
    ASSERT_FALSE(own.isNull());
    EXPECT_EQ(icons[i].availableSizes(), own.availableSizes());
    for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
      EXPECT_EQ(icons[i].actualSize(size), own.actualSize(size));
      EXPECT_EQ(icons[i].pixmap(size).toImage(), own.pixmap(size).toImage());
    }
    // A copy taken before the first use reads the same icon.
    QIcon copy = style->standardIcon(which[i]);
    QIcon detached = copy;
    detached.detach();
    EXPECT_EQ(detached.pixmap(QSize(16, 16)).toImage(), own.pixmap(QSize(16, 16)).toImage());
  }
  // Other icons are the toolkit style's as they were.
  EXPECT_EQ(style->standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
            proxy->baseStyle()->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

// The frame picture of the group boxes, put ahead into the pixmap cache:
// put there without loading an image-format plugin, it is the very pixmap
// the toolkit style's own read of the file then finds, with the pixels that
// read would decode. Where the style is not the toolkit's Fusion, whose
// frames are drawn from that file, nothing is put there.
TEST(StartUpPlugins, TheGroupBoxFramePictureIsTheOneTheStyleReads) {
  const auto before = ImagePluginsLoaded();
  ASSERT_FALSE(before.empty()) << "no image-format plugins to load";
  for (const auto& [path, loaded] : before)
    if (loaded) GTEST_SKIP() << path << " was loaded before: the case needs a process of its own";
  QPixmapCache::clear();
  std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
  ASSERT_NE(windows, nullptr);
  EXPECT_FALSE(shellwin::PutGroupBoxFrameAhead(windows.get()));
  std::unique_ptr<QStyle> style(shellwin::NewApplicationStyle());
  ASSERT_EQ(dynamic_cast<QProxyStyle*>(style.get())->baseStyle()->name().toLower(), "fusion");
  ASSERT_TRUE(shellwin::PutGroupBoxFrameAhead(style.get()));
  for (const auto& [path, loaded] : ImagePluginsLoaded()) EXPECT_FALSE(loaded) << path;

  const QString frame = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  QPixmap ahead;
  ASSERT_TRUE(QPixmapCache::find(shellwin::PixmapFileKey(frame), &ahead));
  const QPixmap read(frame);
  EXPECT_EQ(read.cacheKey(), ahead.cacheKey());
  QPixmapCache::clear();
  const QPixmap own(frame);
  ASSERT_FALSE(own.isNull());
  EXPECT_EQ(ahead.toImage(), own.toImage());

  // The key of a file on disk, whose time and size are its own.
  testsupport::TempDir dir;
  const QString file = QString::fromStdString(dir.Str()) + "/frame.png";
  ASSERT_TRUE(own.save(file, "PNG"));
  const QPixmap fromDisk(file);
  QPixmap found;
  ASSERT_TRUE(QPixmapCache::find(shellwin::PixmapFileKey(file), &found));
  EXPECT_EQ(found.cacheKey(), fromDisk.cacheKey());
}

// ------------------------------------------------------------ start-up

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace mainwindowtest {

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::testing::ResetMsgBox();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
  }
  ScratchConfig config;
  testsupport::TestProgramFolder folder;
};

}  // namespace mainwindowtest

using mainwindowtest::StartUpTest;

namespace {

TEST_F(StartUpTest, OpensTheProjectNamedOnTheCommandLine) {
  const fs::path file = folder.Path() / "cmd line.kw18";
  {
    ResetProjectToNew();
    mdlMain::Project().MainAncInf.strDistName = "東地区";
    projectfile::Records().HanInf.SekkeiAnchor = 321.5f;
    projectfile::Records().HanInf.PAtsusa = 22;
    frmMainMenuCore writer;
    ASSERT_EQ(writer.Save_AncFile(file.string()), 0);
  }
  ResetProjectToNew();
  shellwin::StartResult r = shellwin::StartUp({"\"" + file.string() + "\""});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  EXPECT_EQ(r.window->File().CurrentFilePath, file.string());
  EXPECT_EQ(mdlMain::Startup().CurrentFilePath, file.string());
  // The reaction-body component works on its own copy of the record: the
  // opened project's, not the new project's it was given before.
  EXPECT_EQ(clsHanryoku().HanData().SekkeiAnchor, 321.5f);
  EXPECT_EQ(clsHanryoku().HanData().PAtsusa, 22);
  EXPECT_EQ(r.window->imTxtGenba[0]->Text(), QString::fromUtf8("東地区"));
  EXPECT_TRUE(r.window->windowTitle().contains("cmd line.kw18"));
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);
  // Its picture, drawn ahead beside the splash, is the one drawn here.
  auto* image = r.window->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->pixmap().toImage(), shellwin::ProductPicture(shellwin::kProductPictureSize).toImage());
  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
}

// A file of an earlier version takes its strata colours from the soil-class
// colours: they are read before the project named on the command line.
TEST_F(StartUpTest, TheSoilColoursAreKnownWhenTheCommandLineProjectIsRead) {
  shellsettings::DataInit();
  fs::remove(folder.Path() / "KorvelColor.ini");
  // No such file: the reader's message shows while the project is read.
  const fs::path missing = folder.Path() / "missing.kw18";
  std::vector<int32_t> seen;
  msgbox::Handler before = msgbox::SetHandler([&](const std::string&, int style, const std::string&) {
    seen.push_back(shellsettings::Settings().DoshitsuColor[2]);
    return msgbox::DefaultAnswer(style);
  });
  shellwin::StartResult r = shellwin::StartUp({missing.string()});
  msgbox::SetHandler(std::move(before));
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 250 + 256 * 250 + 65536 * 150);  // 粘性土's delivered colour
  EXPECT_EQ(r.window->File().CurrentFilePath, "");
  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
}

// The sample keeps its names only in the slope-anchor record: once it is
// open, the reaction-body record (whose names the steel-wale and
// reaction-body reports print) and the retaining-wall record carry them too.
TEST_F(StartUpTest, AnOpenedProjectsNamesReachEveryRecord) {
  const fs::path file = folder.Path() / "sample.kw18";
  fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", file);
  ResetProjectToNew();
  shellwin::StartResult r = shellwin::StartUp({file.string()});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  ProjectState s = ProjectState::Current();
  ASSERT_EQ(s.p.MainAncInf.strDistName, "北谷地区");
  EXPECT_EQ(s.r.HanInf.Chikumei, "北谷地区");
  EXPECT_EQ(s.r.HanInf.Sokusenmei, "No.12測線");
  EXPECT_EQ(s.r.HanInf.Bikou, s.p.MainAncInf.strNote);
  EXPECT_EQ(s.p.DodomeAncInf.strLineName, "No.12測線");
  EXPECT_EQ(s.p.ProjectModified, 0);
  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
}

TEST_F(StartUpTest, AProjectOfTheRecentListOpenedFromTheCommandLineKeepsItsPlace) {
  const fs::path a = folder.Path() / "a.kw18", b = folder.Path() / "b.kw18";
  for (const fs::path& p : {a, b}) {
    ResetProjectToNew();
    frmMainMenuCore writer;
    ASSERT_EQ(writer.Save_AncFile(p.string()), 0);
  }
  shellsettings::RecentFileMenu menu;
  shellsettings::AddRecentFile(a.string(), menu);
  shellsettings::AddRecentFile(b.string(), menu);
  ResetProjectToNew();
  shellwin::StartResult r = shellwin::StartUp({a.string()});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  EXPECT_EQ(r.window->File().CurrentFilePath, a.string());
  std::vector<QString> shown;
  for (int i = 1; i <= shellsettings::kRecentMax; ++i)
    if (QAction* act = r.window->Action(QString("mnuRecentFile(%1)").arg(i)); act->isVisible())
      shown.push_back(act->text());
  EXPECT_EQ(shown, (std::vector<QString>{QString::fromStdString(b.string()), QString::fromStdString(a.string())}));
  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
}

TEST_F(StartUpTest, TheSplashIsPaintedBeforeStartUpWorkBegins) {
  // Counts the paint events of the splash, wherever they go.
  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && o->objectName() == "frmSplash") ++paints;
      return false;
    }
  } counter;
  qApp->installEventFilter(&counter);
  std::unique_ptr<QLabel> splash = shellwin::ShowSplash();
  const int paintedOnReturn = counter.paints;
  qApp->removeEventFilter(&counter);
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  // Painted once: where the window system shows it at once, the showing
  // paints it, and it is not painted again.
  EXPECT_EQ(paintedOnReturn, 1);
  // What the screen shows of it, before any further event runs.
  if (!forms::IsHeadless()) {
    const QImage shot = splash->screen()->grabWindow(splash->winId()).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0xf4, 0xf6, 0xf2));
  }
  EXPECT_TRUE(testsupport::RenderPicture(splash.get(), "frmSplash.png"));
}

TEST_F(StartUpTest, AttachesTheAnchorStepsAndAsksAboutMissingCostFilesFirst) {
  // The working unit-price file is of an earlier edition: it exists, but
  // its header is not the current one.
  std::ofstream(folder.Path() / "Sorvant/Tanka.t180", std::ios::binary | std::ios::trunc)
      << "\"SorvantPRICEINFOFILE 2024_04\"\r\n";
  shellwin::StartResult r = shellwin::StartUp({});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  EXPECT_TRUE(r.window->cmdCommon[0]->isEnabled());
  EXPECT_TRUE(r.window->cmdAnchor[2]->isEnabled());
  EXPECT_TRUE(r.window->cmdCommon[1]->isEnabled());
  EXPECT_TRUE(r.window->cmdAnchor[3]->isEnabled());
  // The question names the unit-price file; answering No goes on to the
  // input checks of the cost part (the delivered choices leave the
  // relocation length empty), which open the cost settings.
  forms::testing::ScriptMsgBox({forms::vbNo, forms::vbOK});
  QString costWindow;
  forms::testing::OnNextModal([&](QWidget* w) {
    costWindow = w->objectName();
    w->findChild<QPushButton*>("cmdCancel")->click();
  });
  r.window->cmdAnchor_Click(2);
  EXPECT_EQ(costWindow, "frmJouken");
  ASSERT_GE(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(forms::testing::ShownMsgBoxes()[0].text.startsWith(
      QString::fromUtf8("単価ファイルが見つからないか、R7年度版対応でないため")));
  EXPECT_TRUE(forms::testing::ShownMsgBoxes()[0].text.contains("/Sorvant/"));
  // The unit-price editor's menu item asks the same question, word for word.
  const QString chainQuestion = forms::testing::ShownMsgBoxes()[0].text;
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbNo});
  r.window->findChild<QAction*>("mnuTankaItem(0)")->trigger();
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, chainQuestion);
  forms::testing::ResetMsgBox();
  // Yes opens the cost settings at once.
  forms::testing::ScriptMsgBox({forms::vbYes});
  costWindow.clear();
  forms::testing::OnNextModal([&](QWidget* w) {
    costWindow = w->objectName();
    w->findChild<QPushButton*>("cmdCancel")->click();
  });
  r.window->cmdAnchor_Click(2);
  EXPECT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(costWindow, "frmJouken");
  forms::testing::ResetMsgBox();

  // "アンカー設定" opens the anchor component's settings window, whose go-to
  // buttons lead to the steps this main window has; closing it by its frame
  // cancels and leaves the project unmarked.
  QString shown;
  bool toReactionBody = false, toAutoCalc = false;
  forms::testing::OnNextModal([&](QWidget* w) {
    shown = w->objectName();
    toReactionBody = w->findChild<QPushButton*>("cmdHanCal")->isEnabled();
    toAutoCalc = w->findChild<QPushButton*>("cmdAutoCal")->isEnabled();
    forms::testing::CloseBox(w);
  });
  r.window->cmdCommon_Click(0);
  EXPECT_EQ(shown, "frmAnchor");
  EXPECT_EQ(toReactionBody, r.window->findChild<QPushButton*>("cmdCommon(1)")->isEnabled());
  EXPECT_EQ(toAutoCalc, r.window->findChild<QPushButton*>("cmdAnchor(0)")->isEnabled());
  EXPECT_TRUE(toReactionBody);
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);

  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
  shellwin::Steps() = {};
}

TEST_F(StartUpTest, EndsWithAnExitCodeWhenTheMasterDatabasesAreMissing) {
  fs::remove(folder.Path() / "KorvelData/AncDB00/dbTMST.mdb");
  fs::remove(folder.Path() / "KorvelData/Default/dbTMST.mdb");
  shellwin::StartResult r = shellwin::StartUp({});
  EXPECT_EQ(r.window, nullptr);
  EXPECT_EQ(r.exitCode, 1);
}

// The databases' library is loaded by the loading thread's first open: one
// that cannot be loaded is told in Japanese, naming it, and start-up ends
// with an exit code, no window and no crash.
TEST_F(StartUpTest, EndsWithAnExitCodeWhenTheDatabasesLibraryCannotBeLoaded) {
  testsupport::MissingLibrary missing(db::testing::LoadSqliteFrom, "libkorvel-no-such-sqlite.so.0", false);
  if (missing.LoadedBefore()) GTEST_SKIP() << "SQLite was loaded before: the case needs a process of its own";
  std::vector<std::string> asked;
  msgbox::Handler before = msgbox::SetHandler([&](const std::string& p, int s, const std::string&) {
    asked.push_back(p);
    return msgbox::DefaultAnswer(s);
  });
  testing::internal::CaptureStderr();
  shellwin::StartResult r = shellwin::StartUp({});
  const std::string told = testing::internal::GetCapturedStderr();
  msgbox::SetHandler(std::move(before));
  missing.Restore();
  EXPECT_EQ(r.window, nullptr);
  EXPECT_EQ(r.exitCode, 1);
  std::string all = told;
  for (const std::string& a : asked) all += a + "\n";
  EXPECT_NE(all.find("ライブラリ libkorvel-no-such-sqlite.so.0 を読み込めません"), std::string::npos) << all;
}

// The components load on a thread beside the splash: the boxes their loads
// ask for are still shown on the main thread, before the main window shows
// and in the order the loads ask them, as the same loads run directly on
// the main thread ask them; a reaction-body table that cannot be read is
// told and start-up goes on to the window.
TEST_F(StartUpTest, TheLoadsBoxesComeOnTheMainThreadBeforeTheWindowInTheirOrder) {
  struct Box {
    std::string prompt;
    int style;
    std::string title;
    bool onMainThread;
    bool windowShown;
    bool operator==(const Box&) const = default;
  };
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<Box> boxes;
  auto record = [&](const std::string& p, int s, const std::string& t) {
    bool shown = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmMainMenu" && w->isVisible()) shown = true;
    boxes.push_back({p, s, t, std::this_thread::get_id() == mainThread, shown});
    return msgbox::DefaultAnswer(s);
  };
  struct Case {
    const char* damaged;  // under the program folder; empty: removed
    bool removed;
    size_t asked;  // boxes the loads ask
    bool windowMade;
    const char* told;  // what start-up tells on stderr
  };
  const Case cases[] = {
      {"KorvelData/SK_00.ini", true, 1, false, "アンカーのデータベースまたは設定ファイルを読み込めませんでした。"},
      {"KorvelData/AncDB00/dbTENDON.mdb", false, 1, false, "アンカーのデータベースまたは設定ファイルを読み込めませんでした。"},
      {"HanData/NijiPC.dat", false, 0, true, "反力体の規格データを読み込めませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    const fs::path file = folder.Path() / c.damaged;
    ASSERT_TRUE(fs::exists(file));
    ASSERT_FALSE(folder.Linked(c.damaged));
    std::string original;
    {
      std::ifstream in(file, std::ios::binary);
      original.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (c.removed) {
      fs::remove(file);
    } else {
      fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
      std::ofstream(file, std::ios::binary | std::ios::trunc) << "not what it should hold\r\n\x01\x02";
    }
    boxes.clear();
    msgbox::Handler before = msgbox::SetHandler(record);
    testing::internal::CaptureStderr();
    shellwin::StartResult r = shellwin::StartUp({});
    const std::string told = testing::internal::GetCapturedStderr();
    const std::vector<Box> started = boxes;
    EXPECT_EQ(r.window != nullptr, c.windowMade);
    EXPECT_EQ(started.size(), c.asked);
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    for (const Box& b : started) {
      EXPECT_TRUE(b.onMainThread) << b.prompt;
      EXPECT_FALSE(b.windowShown) << b.prompt;
    }
    if (r.window) {
      r.window->EndProgram = {};
      forms::testing::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }

    // The same loads run directly on the main thread.
    boxes.clear();
    bool anchorLoaded = clsAnchor().DataInit_LoadAnchorMDB();
    if (anchorLoaded) {
      ProjectState s = ProjectState::Current();
      try {
        clsHanryoku().DataInit(s.r.HanInf, s.r.Han2Inf);
      } catch (const vb::VbError&) {
      }
    }
    msgbox::SetHandler(std::move(before));
    EXPECT_EQ(anchorLoaded, c.windowMade);
    EXPECT_EQ(started, boxes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << original;
  }
}

}  // namespace

// Opening files of older layouts and cleaning what they bring is wired in.
TEST_F(MainWindowTest, OldLayoutsAndNegativeValuesAreHandledOnOpen) {
  EXPECT_TRUE(static_cast<bool>(w->File().ReadOldAncInf));
  EXPECT_TRUE(static_cast<bool>(w->File().ClearNegativeHanValues));
}

// 上書き保存 as the File menu shows it: off without a file, on for a saved
// project, off again for a read-only file and for a file of the old kr2 kind.
TEST_F(MainWindowTest, TheFileMenuEnablesSaveOnlyForAWritableFileOfItsOwnKind) {
  QMenu* menu = w->findChild<QMenu*>("mnuFile");
  ASSERT_NE(menu, nullptr);
  QAction* save = w->Action("mnuFileX(4)");
  auto shown = [&] {
    emit menu->aboutToShow();
    return save->isEnabled();
  };
  EXPECT_FALSE(shown());

  const fs::path file = folder.Path() / "menu.kw18";
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  w->Action("mnuFileX(5)")->trigger();
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(shown());

  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  forms::testing::ScriptFileDialog({QString::fromStdString(file.string())});
  forms::testing::ScriptMsgBox({forms::vbOK});
  w->Action("mnuFileX(1)")->trigger();
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(w->File().ReadOnlyFile);
  EXPECT_FALSE(shown());

  const fs::path kr2 = folder.Path() / "old.kr2";
  fs::copy_file(file, kr2);
  w->File().ReadOnlyFile = false;
  w->File().CurrentFilePath = kr2.string();
  EXPECT_FALSE(shown());
  w->File().CurrentFilePath = file.string();
  EXPECT_TRUE(shown());
}

// The main window installs the handlers through which the anchor component's
// call-back clears the drilling lengths of the cost list and empties the
// free lengths it keeps (the anchor component's own tests show that
// DataKeeperForMorlakDll::ClearFreeLength empties them).
TEST_F(MainWindowTest, TheCallBackObjectReachesTheCostListAndTheKeptFreeLengths) {
  EXPECT_TRUE(DataAccessorForDLL::Instance().HasClearFreeLengthHandler());
  DataAccessorForDLL::Instance().ClearFreeLength();

  ASSERT_TRUE(DataAccessorForDLL::Instance().HasClearSakkouTyoHandler());
  bas_Gaisan::State& cost = bas_Gaisan::S();
  const bool dde = cost.ddeServer;
  cost.ddeServer = false;
  for (size_t i : {size_t{1}, size_t{250}, static_cast<size_t>(bas_Gaisan::kListSize)}) {
    cost.anc[i].usrDigL.sglLength[1] = 12.5f;
    cost.anc[i].usrDigL.sglLength[10] = 3.0f;
    cost.anc[i].sglFrameThick = 0.3f;
    cost.anc[i].AshibaArea = 40.0;
  }
  DataAccessorForDLL::Instance().ClearSakkouTyo();
  for (size_t i : {size_t{1}, size_t{250}, static_cast<size_t>(bas_Gaisan::kListSize)}) {
    EXPECT_EQ(cost.anc[i].usrDigL.sglLength[1], 0.0f) << i;
    EXPECT_EQ(cost.anc[i].usrDigL.sglLength[10], 0.0f) << i;
    EXPECT_EQ(cost.anc[i].sglFrameThick, 0.0f) << i;
    EXPECT_EQ(cost.anc[i].AshibaArea, -1e308) << i;
  }
  cost.ddeServer = dde;
}

// No to the missing-file question goes on with the next checks: a missing
// maintenance input is still reported, and the calculation does not start.
TEST_F(MainWindowTest, NoToTheMissingCostFileQuestionGoesOnWithTheInputChecks) {
  int calcs = 0;
  shellwin::Steps().AnchorCalc = [&calcs](QWidget*) -> uint8_t {
    ++calcs;
    return 0;
  };
  fs::remove(folder.Path() / "Sorvant/Tanka.t180");
  ProjectState s = ProjectState::Current();
  s.r.CondChoice.IsIjikanri = -1;
  s.r.CondChoice.LiftoffCount = -1;
  forms::testing::ScriptMsgBox({forms::vbNo, forms::vbOK});
  // The missing value opens the cost settings.
  QString costWindow;
  forms::testing::OnNextModal([&](QWidget* jouken) {
    costWindow = jouken->objectName();
    jouken->findChild<QPushButton*>("cmdCancel")->click();
  });
  w->cmdAnchor_Click(2);
  EXPECT_EQ(costWindow, "frmJouken");
  const auto& boxes = forms::testing::ShownMsgBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].text.startsWith(QString::fromUtf8("単価ファイルが見つからないか、")));
  EXPECT_EQ(boxes[1].text, QString::fromUtf8("維持管理工の積算に関する値が未入力です。\n設定しなおしてください。"));
  EXPECT_EQ(calcs, 0);
  shellwin::Steps() = {};
}

// The automatic calculation estimates every case: a relocation ticked
// without its construction length stops it as it stops the anchor
// calculation, before any window of the calculation opens, and the cost
// settings open.
TEST_F(MainWindowTest, TheAutomaticCalculationChecksTheCostInputsFirst) {
  ProjectState s = ProjectState::Current();
  s.r.CondChoice.IsIsetu = -1;
  s.r.CondChoice.IsetuEntyou = vb::kNotEnteredDbl;
  for (int index : {0, 2}) {
    SCOPED_TRACE(index);
    int calcs = 0;
    shellwin::Steps().AnchorCalc = [&calcs](QWidget*) -> uint8_t {
      ++calcs;
      return 0;
    };
    forms::testing::ResetMsgBox();
    forms::testing::ScriptMsgBox({forms::vbOK});
    QString costWindow;
    forms::testing::OnNextModal([&](QWidget* jouken) {
      costWindow = jouken->objectName();
      jouken->findChild<QPushButton*>("cmdCancel")->click();
    });
    w->cmdAnchor_Click(index);
    EXPECT_EQ(costWindow, "frmJouken");
    const auto& boxes = forms::testing::ShownMsgBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("移設工の施工延長が未入力です。\n設定しなおしてください。"));
    EXPECT_EQ(w->AutoCalcWindow(), nullptr);
    EXPECT_EQ(calcs, 0);
  }
  shellwin::Steps() = {};
}

// "反力体計算" checks the cost part as the other two buttons do: a
// maintenance input left out stops it with its message and opens the cost
// settings, before any calculation window; a relocation length left out
// does not concern it, and the calculation window opens.
TEST_F(MainWindowTest, TheReactionBodyCalculationChecksTheMaintenanceInputsFirst) {
  ProjectState s = ProjectState::Current();
  s.r.HanInf.Type_Han = 6;
  s.r.HanInf.IsSiji = 0;
  s.r.CondChoice.IsIjikanri = -1;
  s.r.CondChoice.LiftoffCount = -1;
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbOK});
  std::vector<QString> opened;
  forms::testing::OnNextModal([&](QWidget* win) {
    opened.push_back(win->objectName());
    forms::testing::CloseBox(win);
  });
  w->cmdAnchor_Click(3);
  EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("frmJouken")}));
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
            QString::fromUtf8("維持管理工の積算に関する値が未入力です。\n設定しなおしてください。"));
  forms::testing::ResetModal();

  s.r.CondChoice.LiftoffCount = 1;
  s.r.CondChoice.IsIsetu = -1;
  s.r.CondChoice.IsetuEntyou = vb::kNotEnteredDbl;
  forms::testing::ResetMsgBox();
  opened.clear();
  forms::testing::OnNextModal([&](QWidget* win) {
    opened.push_back(win->objectName());
    forms::testing::CloseBox(win);
  });
  w->cmdAnchor_Click(3);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0], QStringLiteral("frmJouken"));
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
  forms::testing::ResetModal();
}

// The quantity button opens the quantity-conditions window on the
// project's conditions: Cancel keeps them, OK hands back the edited copy
// and marks the project.
TEST_F(MainWindowTest, TheQuantityButtonOpensTheQuantityConditions) {
  auto* b = w->findChild<QPushButton*>("cmdSuuryouList");
  ASSERT_TRUE(b->isEnabled());
  const auto before = mdlMain::Project().SuuryouJyouken;
  forms::testing::OnNextModal([](QWidget* win) {
    EXPECT_EQ(win->objectName(), "frmSuuryouJyouken");
    EXPECT_EQ(win->windowTitle(), QString::fromUtf8("数量計算の条件"));
    forms::testing::Click(win, "CmdCancel");
  });
  forms::testing::Click(b);
  EXPECT_EQ(mdlMain::Project().SuuryouJyouken, before);
  EXPECT_EQ(mdlMain::Project().ProjectModified, 0);

  forms::testing::OnNextModal([](QWidget* win) {
    auto* loss = forms::testing::ChildAs<forms::NumberBox>(win, "imNLoss");
    loss->SetText("1.5");
    forms::testing::Click(win, "cmdOK");
  });
  forms::testing::Click(b);
  EXPECT_NE(mdlMain::Project().SuuryouJyouken, before);
  EXPECT_EQ(mdlMain::Project().SuuryouJyouken->LossRitu, 1.5f);
  EXPECT_EQ(before->LossRitu, 2.2f);
  EXPECT_EQ(mdlMain::Project().ProjectModified, -1);
}

// Started by ZEMRA5: the quantities it left beside the program go into the
// project's conditions (a change of the project), and the quantity window
// opens on them once the event loop runs.
TEST_F(StartUpTest, StartedByZemra5TheLeftQuantitiesOpenInTheQuantityWindow) {
  std::ofstream(folder.Path() / "tmpZE5.XML", std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><ANCINFO><YOTYOU>1.25</YOTYOU><ANCTAITYOU/><KAJYUU/>"
         "<SAKUKOUKEI/><KOUZAI/><KOUHOU/><KIKAKU/><YOBINA/></ANCINFO>"
         "<SURYOU_LIST><ANCTYPE>ZE5の行</ANCTYPE><ANCNUM>8</ANCNUM><HANRYOKUATUSA/></SURYOU_LIST></R>";
  std::string rowName, allowance;
  forms::testing::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmSuuryouJyouken");
    rowName = w->findChild<forms::Grid*>("SprdAnchorInf")->GetText(1, 1);
    allowance = w->findChild<forms::NumberBox*>("imNYotyou")->Text().toStdString();
    w->findChild<QPushButton*>("CmdCancel")->click();
  });
  shellwin::StartResult r = shellwin::StartUp({"/ZEMRA5"});
  ASSERT_NE(r.window, nullptr);
  r.window->EndProgram = {};
  ASSERT_EQ(mdlMain::Project().SuuryouJyouken->AnctyouList->count(), 1);
  EXPECT_EQ(mdlMain::Project().SuuryouJyouken->yotyou, 1.25);
  EXPECT_EQ(mdlMain::Project().ProjectModified, vb::vbTrue);
  QElapsedTimer t;
  t.start();
  while (forms::testing::PendingModalHooks() > 0 && t.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(rowName, "ZE5の行");
  EXPECT_EQ(allowance, "1.250");
  mdlMain::Project().ProjectModified = 0;  // leave without the save question
  forms::testing::ScriptMsgBox({forms::vbYes});
  r.window->close();
}

// "材料情報(&Z)" opens the material-information editor on the project's price file.
TEST_F(MainWindowTest, MaterialInformationOpensItsEditor) {
  const std::string savedExe = clsFrmOut::MainEXEPath(), savedDb = clsFrmOut::AncDBDataPath();
  clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");  // as the program's start does
  clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
  QAction* item = w->Action("mnuInfo");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  std::string caption, file;
  forms::testing::OnNextModal([&](QWidget* editor) {
    caption = editor->windowTitle().toStdString();
    file = forms::testing::ChildAs<QComboBox>(editor, "cboData")->currentText().toStdString();
    forms::testing::Click(editor, "CmdCancel");
  });
  item->trigger();
  EXPECT_EQ(caption, "材料情報設定");
  EXPECT_EQ(file, projectfile::Records().CondChoice.strFileNameT);
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().empty());
  clsFrmOut::SetMainEXEPath(savedExe);
  clsFrmOut::SetAncDBDataPath(savedDb);
}

namespace {

// A box naming no title of its own shows the title of the component whose
// window asks: the reaction-body component its own, the executable and the
// anchor and cost components the application's.
TEST_F(MainWindowTest, ABoxNamingNoTitleShowsTheTitleOfItsComponent) {
  namespace ft = forms::testing;
  // As the program's start sets it.
  forms::SetAppTitle(QString::fromUtf8(msgbox::kAppTitle.data(), static_cast<int>(msgbox::kAppTitle.size())));
  const QString app = QStringLiteral("KORVEL");
  const QString own = QStringLiteral("Korvel Version 18");
  struct Row {
    const char* component;
    std::function<void()> ask;
    QString text;  // the box's first line
    QString title;
  };
  const Row rows[] = {
      {"executable",
       [&] {
         ft::ScriptMsgBox({forms::vbNo});
         EXPECT_FALSE(w->close());
       },
       QStringLiteral("終了します。よろしいですか？"), app},
      {"reaction body: settings left without the bearing capacity",
       [&] {
         ft::ScriptMsgBox({forms::vbOK});
         ft::OnNextModal([](QWidget* f) {
           ft::Click(f, QStringLiteral("cmdButton(0)"));  // OK, refused
           ft::Click(f, QStringLiteral("cmdButton(1)"));  // キャンセル
         });
         w->cmdCommon_Click(1);
       },
       QStringLiteral("地盤の許容支持力が入力されていません。"), own},
      {"anchor: tendon standard with an erased name",
       [&] {
         ft::ScriptMsgBox({forms::vbOK});
         ft::OnNextModal([](QWidget* d) {
           auto* g = d->findChild<forms::Grid*>(QStringLiteral("vaSpread1"));
           ASSERT_NE(g, nullptr);
           g->SetActiveCell(2, 2);
           ASSERT_TRUE(g->BeginEdit(QString()));
           ft::GridEditor(g)->setText(QString());
           g->CommitEdit();
           ft::Click(d, QStringLiteral("OKButton"));  // refused
           ft::Click(d, QStringLiteral("CancelButton"));
         });
         w->Action("mnuAKikakuX(0)")->trigger();
       },
       QStringLiteral("呼び名を入力してください。"), app},
      {"cost: a given calendar-day rate left empty",
       [&] {
         ft::ScriptMsgBox({forms::vbOK});
         ft::OnNextModal([](QWidget* f) {
           ft::OnNextModal([](QWidget* d) {
             ft::Click(d, QStringLiteral("optType(1)"));
             d->findChild<forms::NumberBox*>(QStringLiteral("imNExchangeRate"))->SetNull();
             ft::Click(d, QStringLiteral("cmdOK"));  // refused
             ft::Click(d, QStringLiteral("cmdCancel"));
           });
           ft::Click(f, QStringLiteral("cmdDay"));
           ft::Click(f, QStringLiteral("cmdCancel"));
         });
         w->cmdCommon_Click(2);
       },
       QStringLiteral("暦日換算率の指定値が入力されていません。"), app},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.component);
    ft::ResetMsgBox();
    r.ask();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.section(u'\n', 0, 0), r.text);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title, r.title);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    ft::ResetModal();
  }
  ft::ResetMsgBox();
  forms::SetAppTitle(QString());
}

}  // namespace
