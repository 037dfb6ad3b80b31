// A new project from nothing to designed anchors: the anchor settings
// window, the method search by check marks over the delivered selection
// database, two standards chosen, the tendon list, the anchor calculation
// and its result list.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "platform/db/db.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

class SelectionEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
    r = shellwin::StartUp({});
    ASSERT_NE(r.window, nullptr);
    r.window->EndProgram = {};
    db::Connection cn;
    cn.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb").string());
    db::Recordset rs;
    rs.Open(cn, "SELECT KouhouID, KouhouName FROM KouhouListTBL");
    for (; !rs.Eof(); rs.MoveNext()) names[rs.Fields(0).AsInt32()] = rs.Fields(1).AsString();
  }
  void TearDown() override {
    if (r.window) {
      ft::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }
    ft::ResetMsgBox();
    unsetenv("KORVEL18_CONFIG_HOME");
  }
  std::vector<std::string> Names(const std::vector<int>& ids) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back(names.at(id));
    return out;
  }
  static std::vector<std::string> Column(forms::Grid* g, int col) {
    std::vector<std::string> out;
    for (int32_t row = 1; row <= g->MaxRows(); ++row) out.push_back(g->GetText(col, row));
    return out;
  }
  static void ClickCell(forms::Grid* g, int col, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
  }
  static forms::TextBox* Box(QWidget* w, const char* name) {
    return ft::ChildAs<forms::TextBox>(w, QString::fromUtf8(name));
  }

  testsupport::TempDir config;
  testsupport::TestProgramFolder folder;
  shellwin::StartResult r;
  std::map<int, std::string> names;
};

TEST_F(SelectionEndToEnd, NewProjectSearchChooseTwoStandardsAndDesign) {
  ASSERT_EQ(mdlMain::Project().MainAncInf.intTendonNum, 0);
  ASSERT_EQ(mdlMain::Project().SelectType, 0);
  int resultRows = 0;
  std::vector<std::string> resultMethods;
  // Without a unit-price file the cost part asks first: do not set it. No
  // goes on with the cost inputs, which a new project leaves open for
  // relocation and scaffolding: those items are switched off here.
  fs::remove(folder.Path() / "Sorvant/Tanka.t180");
  projectfile::Records().CondChoice.IsIsetu = 0;
  projectfile::Records().CondChoice.IsAshiba = 0;
  ft::ScriptMsgBox({forms::vbNo});
  ft::OnNextModal([&](QWidget* settings) {
    ft::ChildAs<forms::TabControl>(settings, QStringLiteral("SSTabAnchor"))->SetTab(3);
    EXPECT_TRUE(ft::ChildAs<QRadioButton>(settings, QStringLiteral("OptSelectAncType(0)"))->isChecked());
    ft::OnNextModal([&](QWidget* search) {
      auto box = [&](const char* name) { return ft::ChildAs<QCheckBox>(search, QString::fromUtf8(name)); };
      auto* grid = ft::ChildAs<forms::Grid>(search, QStringLiteral("SprdKouhou"));
      EXPECT_EQ(grid->MaxRows(), 0);  // a new project has no conditions
      // The check-mark sets and the methods each leaves, from the delivered
      // rows (worked in the search logic's tests), in display order.
      struct Step {
        const char* toggle;
        std::vector<int> methods;
      };
      const std::vector<Step> steps = {
          {"ChkZairyouType(0)", {9, 10, 11, 15, 16, 21, 22, 23, 30}},  // 合成樹脂被覆
          {"ChkTeityakuguType(1)", {15, 16, 21, 22, 23}},             // ... and ナット
          {"ChkZairyouType(0)", {15, 16, 21, 22, 23}},                 // ナット alone (19 is hidden)
          {"ChkTeityakuguType(1)", {}},                                // nothing ticked
          {"ChkTeityakuguType(2)", {28, 12}},                          // くさびナット
          {"ChkTeityakuguType(2)", {}},
          {"ChkKataType(0)", {1, 28, 2, 5, 6, 7, 8, 10, 13, 14, 15, 16, 18, 20, 21, 22, 23}},  // 引張力
          {"ChkSyoumeisyoType(0)", {1, 2, 5, 6, 7, 8, 10, 13, 14, 15, 16, 20, 21, 22, 23}},   // ... and 砂防
      };
      for (const Step& s : steps) {
        SCOPED_TRACE(s.toggle);
        box(s.toggle)->click();
        EXPECT_EQ(Column(grid, 2), Names(s.methods));
      }
      EXPECT_FALSE(ft::ChildAs<QPushButton>(search, QStringLiteral("CmdOK"))->isEnabled());
      ft::Click(search, QStringLiteral("CmdBackNext(1)"));
      auto* list = ft::ChildAs<forms::Grid>(search, QStringLiteral("SprdAncSelect"));
      // Standard A: 12th method, its two standards after 11 methods of 2 + 1 + 1.
      int first = 0;
      for (int32_t row = 1; row <= list->MaxRows(); ++row)
        if (list->GetText(2, row) == "PC鋼より線アンカー（標準型A）") first = row;
      ASSERT_GT(first, 0);
      EXPECT_EQ(list->GetText(4, first), "12.7mm");
      EXPECT_EQ(list->GetText(4, first + 1), "15.2mm");
      ClickCell(list, 3, first);
      ClickCell(list, 3, first + 1);
      ft::Click(search, QStringLiteral("CmdOK"));
    });
    ft::Click(settings, QStringLiteral("CmdAncSelect"));
    auto* ten = ft::ChildAs<forms::Grid>(settings, QStringLiteral("sprTen2"));
    ASSERT_EQ(ten->MaxRows(), 2);
    EXPECT_EQ(ten->GetText(1, 1), "PC鋼より線アンカー（標準型A）");
    EXPECT_EQ(ten->GetText(2, 1), "12.7mm");
    EXPECT_EQ(ten->GetText(2, 2), "15.2mm");
    ten->SetText(3, 1, "0.80");
    ten->SetText(3, 2, "0.80");
    Box(settings, "imTxt051")->UserEnter(QStringLiteral("0.40"));
    Box(settings, "imTxt053")->UserEnter(QStringLiteral("2.5"));
    ft::ChildAs<forms::TabControl>(settings, QStringLiteral("SSTabAnchor"))->SetTab(2);
    Box(settings, "imTextPr")->UserEnter(QStringLiteral("300"));
    ft::ChildAs<QRadioButton>(settings, QStringLiteral("opt032(1)"))->click();  // φ in degrees
    Box(settings, "imTxt032(1)")->UserEnter(QStringLiteral("30"));
    // On to the anchor calculation.
    ft::OnNextModal([&](QWidget* calc) {
      auto num = [&](const char* name) { return ft::ChildAs<forms::NumberBox>(calc, QString::fromUtf8(name)); };
      num("imNSuiheiKankaku")->UserEnter(QStringLiteral("2.0"));
      num("imNDan")->UserEnter(QStringLiteral("3"));
      num("imNAncKeikaku(0)")->UserEnter(QStringLiteral("20"));
      num("imNAncKeikaku(1)")->UserEnter(QStringLiteral("30"));
      num("imNAncKeikaku(2)")->UserEnter(QStringLiteral("5"));
      num("imNKoubai")->UserEnter(QStringLiteral("30"));
      ft::OnNextModal([&](QWidget* result) {
        auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
        resultRows = grid->MaxRows();
        for (int32_t row = 1; row <= grid->MaxRows(); ++row)
          resultMethods.push_back(grid->GetText(2, row) + " " + grid->GetText(4, row));
        ft::CloseBox(result);
      });
      ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
      ft::CloseBox(calc);
    });
    ft::Click(settings, QStringLiteral("cmdJiCal"));
  });
  r.window->cmdCommon_Click(0);
  // The one box: the missing unit-price file.
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QStringLiteral("単価ファイルが見つからない")));

  const ProjectData& p = mdlMain::Project();
  ASSERT_EQ(p.MainAncInf.intTendonNum, 2);
  EXPECT_EQ(p.MainAncInf.usrTENDON[0].intStaNo, 0);
  EXPECT_EQ(p.MainAncInf.usrTENDON[1].intStaNo, 1);
  EXPECT_EQ(p.SelectType, 0);
  EXPECT_EQ(p.SelectAncNumType, 1);
  // The project keeps the conditions of the search.
  EXPECT_EQ(p.DataCheck->KataType(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(p.DataCheck->SyoumeisyoType(), (std::vector<bool>{true, false}));
  // Inclinations 20, 25 and 30 for each of the two standards (the tendon
  // each row takes is the design's own, tested with the engine).
  EXPECT_EQ(resultRows, 6);
  EXPECT_EQ(resultMethods, (std::vector<std::string>{"20.0 12.7mm", "20.0 15.2mm", "25.0 12.7mm", "25.0 15.2mm",
                                                      "30.0 12.7mm", "30.0 15.2mm"}));
  mdlMain::Project().ProjectModified = vb::vbFalse;  // nothing to save at the end
}

}  // namespace

namespace {

TEST_F(SelectionEndToEnd, ConditionTableFromTheAnchorMenu) {
  QAction* item = r.window->Action(QStringLiteral("mnuJyoukenTable"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  int rows = -1;
  ft::OnNextModal([&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("検索条件一覧表"));
    rows = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdList"))->MaxRows();
    ft::Click(d, QStringLiteral("CmdCancel"));
  });
  item->trigger();
  EXPECT_EQ(rows, 23);  // the listed methods of class 1
}

}  // namespace
