// The standard-table editors driven headless through the facade's menu
// members, as the main window opens them: each saves what was typed to its
// catalogue file and into the table the designs read; a file that cannot be
// written is said and the window stays open with the edit; a missing or
// damaged file is said and no window opens.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextBrowser>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/SectionList.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/Reachable.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Unprivileged.h"
#include "reaction/design/HanDesign.h"
#include "reaction/facade/VandraState.h"
#include "reaction/facade/clsHanryoku.h"
#include "reaction/settings/VandraWindows.h"
#include "reaction/settings/frmSetting.h"
#include "reaction/tables/HanryokuDb.h"
#include "reaction/tables/basKikaku.h"
#include "reaction/tables/editors/NijiCore.h"
#include "reaction/tables/windows/DlgWakuDanmen.h"
#include "reaction/tables/windows/frmKyoyo.h"
#include "reaction/tables/windows/frmSettingProducts.h"

namespace ft = forms::testing;
namespace fs = std::filesystem;

namespace {

// Keeps a picture of the window and checks that its texts read whole, and
// that it has the fixed dialog border of the table windows: a close box, no
// minimise or maximise box, a size that cannot change.
void Snap(QWidget* w, const std::string& name) {
  EXPECT_TRUE(forms::HasFixedDialogBorder(w)) << name;
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint) << name;
  EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromStdString(name + ".png"))) << name;
  EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << name;
}

}  // namespace

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace editorstest {

struct Editors : ::testing::Test {
  testsupport::TestProgramFolder prog;
  std::string dp = (prog.Path() / "HanData").string() + "/";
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
  }

  double FileNumber(const std::string& file, int col, int row) {
    double v = 0;
    EXPECT_TRUE(sheet::ReadSheetFile(dp + file).GetFloat(col, row, &v)) << file;
    return v;
  }
};

}  // namespace editorstest

using editorstest::Editors;

namespace {

// One editor as the main window's menu opens it, and the cell a user changes.
struct Case {
  std::string name;
  std::function<void(clsHanryoku&)> open;
  std::string file;
  const char* grid;
  int col, row;
  double typed;
  std::function<double(const basKikaku::KikakuTables&)> table;  // what the designs read; null: none
  const char* ok = "cmdOk";
  const char* cancel = "cmdCancel";
};

std::vector<Case> Cases() {
  using T = const basKikaku::KikakuTables&;
  std::vector<Case> v = {
      {"frmKozai1", [](clsHanryoku& h) { h.mnuSetTekkin(); }, "KoIkei.dat", "spd1", 3, 3, 16.5,
       [](T t) { return t.KoIkeiTable[3].Phai; }},
      {"frmKozai2", [](clsHanryoku& h) { h.mnuSetKouzai(1); }, "KoH.dat", "spd1", 10, 1, 21.5,
       [](T t) { return t.KoHTable[1].v[8]; }},
      {"frmKozai3", [](clsHanryoku& h) { h.mnuSetKouzai(2); }, "KoMizo.dat", "spd1", 9, 1, 9.5,
       [](T t) { return t.KoMizoTable[1].v[7]; }},
      {"frmKozai4", [](clsHanryoku& h) { h.mnuSetKouzai(3); }, "KoTohen.dat", "spd1", 6, 1, 4.5,
       [](T t) { return t.KoTohenTable[1].v[4]; }},
      {"frmKozai5", [](clsHanryoku& h) { h.mnuSetKouzai(4); }, "KoHuto.dat", "spd1", 6, 1, 7.5,
       [](T t) { return t.KoHutoTable[1].v[4]; }},
      {"frmKyoyoKo", [](clsHanryoku& h) { h.mnuSetKyoyo(1); }, "KozaiSS400.dat", "spd1", 1, 1, 150,
       [](T t) { return t.KozaiSS400Table[1].v[2]; }},
      {"frmKyoyoJi", [](clsHanryoku& h) { h.mnuSetKyoyo(2); }, "Jiban.dat", "spd1", 1, 1, 2400,
       [](T t) { return t.JibanTable[1].v[0]; }},
      {"frmKyoyoCon", [](clsHanryoku& h) { h.mnuSetKyoyo(0); }, "ConCon.dat", "spd1", 9, 1, 6.5,
       [](T t) { return t.ConConTable[1].SI[1]; }},
      {"frmHakonuki",
       [](clsHanryoku& h) {
         float d1 = 0;
         h.mnuSetAncHakonuki(d1, true);
       },
       "Hakonuki.dat", "SpdTable", 3, 1, 50, nullptr, "OKButton", "CancelButton"},
  };
  // Every product's size table, on the first row its edit mode shows; column
  // 8 is the allowable anchor force.
  for (const haneditors::NijiMember& m : haneditors::NijiMembers()) {
    const int16_t code = m.typeHan;
    const int row = m.subs.empty() ? 1 : m.subs[static_cast<size_t>(m.editStart)].rows.first;
    v.push_back({m.name, [code](clsHanryoku& h) { h.mnuSetNiji(code, true); }, m.file, "spd1", 8, row, 123.5,
                 [code, row](T t) { return t.Niji[static_cast<size_t>(code)][static_cast<size_t>(row)].Ta; }});
  }
  return v;
}

// Types into a cell as a user does and ends the edit with Enter.
void Type(forms::Grid* g, int col, int row, const QString& text) {
  ASSERT_TRUE(g->MoveActiveCell(col, row));
  ft::TypeIntoGrid(g, text);
  QTest::keyClick(ft::GridEditor(g), Qt::Key_Return);
}

}  // namespace

TEST_F(Editors, EachSavesTheEditReopensOnItAndTheTablesFollow) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const QString typed = QString::number(c.typed);
    ft::ScriptMsgBox({forms::vbYes});
    ft::OnNextModal([&](QWidget* w) {
      EXPECT_EQ(w->objectName().toStdString(), c.name);
      Snap(w, c.name);
      auto* g = ft::ChildAs<forms::Grid>(w, c.grid);
      Type(g, c.col, c.row, typed);
      EXPECT_EQ(QString::fromStdString(g->GetText(c.col, c.row)).toDouble(), c.typed);
      ft::Click(w, c.ok);
    });
    c.open(han);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    EXPECT_DOUBLE_EQ(FileNumber(c.file, c.col, c.row), c.typed);
    if (c.table) {
      EXPECT_DOUBLE_EQ(c.table(basKikaku::Tables()), c.typed);
      // What the next start-up reads agrees with what the designs read now.
      basKikaku::KikakuTables fresh;
      basKikaku::LoadAll(dp, fresh);
      if (c.file != "NijiFFU.dat") {
        EXPECT_DOUBLE_EQ(c.table(fresh), c.typed);
      }
    }
    // Opened again, the editor shows the saved value.
    ft::OnNextModal([&](QWidget* w) {
      double v = 0;
      EXPECT_TRUE(ft::ChildAs<forms::Grid>(w, c.grid)->GetFloat(c.col, c.row, &v));
      EXPECT_DOUBLE_EQ(v, c.typed);
      ft::Click(w, c.cancel);
    });
    c.open(han);
    ft::ResetMsgBox();
  }
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Editors, AFileThatCannotBeWrittenIsSaidAndTheEditStays) {
  // A read-only file is read-only only for a user without root's rights.
  const bool ran = testsupport::WithoutRootsRights([&] {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(c.name);
      const std::string path = dp + c.file;
      const std::string before = testsupport::ReadAll(path);
      const double tableBefore = c.table ? c.table(basKikaku::Tables()) : 0;
      ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
      ft::ScriptMsgBox({forms::vbYes, forms::vbOK});
      ft::OnNextModal([&](QWidget* w) {
        auto* g = ft::ChildAs<forms::Grid>(w, c.grid);
        Type(g, c.col, c.row, QStringLiteral("7"));
        ft::Click(w, c.ok);
        // The question, then the failure naming the file; the window is still
        // open with the edit.
        ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
        const QString said = ft::ShownMsgBoxes()[1].text;
        EXPECT_TRUE(said.contains(QString::fromStdString(c.file))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("保存できませんでした"))) << said.toStdString();
        // under the component's title, as its other messages without one
        EXPECT_EQ(ft::ShownMsgBoxes()[1].title.toStdString(), "Korvel Version 18");
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(g->GetText(c.col, c.row).rfind('7', 0), 0u) << g->GetText(c.col, c.row);
        ft::Click(w, c.cancel);
      });
      c.open(han);
      ::chmod(path.c_str(), 0644);
      EXPECT_EQ(testsupport::ReadAll(path), before);
      if (c.table) {
        EXPECT_DOUBLE_EQ(c.table(basKikaku::Tables()), tableBefore);
      }
      ft::ResetMsgBox();
    }
    EXPECT_EQ(script.Unused(), "");
  });
  if (!ran) GTEST_SKIP() << "root's rights cannot be given up";
}

TEST_F(Editors, AMissingOrDamagedFileIsSaidAndNoWindowOpens) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = dp + c.file;
    const std::string delivered = testsupport::ReadAll(path);
    for (int damaged = 0; damaged <= 1; ++damaged) {
      if (damaged)
        testsupport::WriteAll(path, "KorvelSheet\t1\nsheet\tcols=3\trows=");
      else
        fs::remove(path);
      ft::ScriptMsgBox({forms::vbOK});
      // No modal hook: a window that opened would end the test.
      c.open(han);
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      const QString said = ft::ShownMsgBoxes()[0].text;
      EXPECT_TRUE(said.contains(QString::fromStdString(c.file))) << said.toStdString();
      EXPECT_TRUE(said.contains(damaged ? QStringLiteral("壊れている") : QStringLiteral("見つかりません")))
          << said.toStdString();
      EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "Korvel Version 18");
      ft::ResetMsgBox();
      // Nothing was written in its place.
      if (!damaged) {
        EXPECT_FALSE(fs::exists(path));
      }
    }
    testsupport::WriteAll(path, delivered);
  }
  EXPECT_EQ(ft::ModalsShown(), 0);
}

TEST_F(Editors, SavedSteelStressIsWhatTheAnchorPlateCheckUses) {
  // Anchor plate of formula set 0 in SI: Td = 100 kN, D1 = 100 mm, u = 200 mm.
  // p = Td / 2 * 1000 = 50000 N, M = D1 * p / 4 = 1250000 N mm,
  // t = sqrt(6 M / (u σsa)), rounded up to 0.1 mm:
  //   σsa 140 (delivered): sqrt(7.5e6 / 28000) = 16.37 -> 16.4
  //   σsa 150 (saved):     sqrt(7.5e6 / 30000) = 15.81 -> 15.9
  typHanInf h{};
  h.PPlate = 0;
  h.PKyoyou = 0;
  h.Hosei = 0;
  h.SekkeiAnchor = 100;
  h.Shiatsu[1][2] = 200;
  h.Shiatsu[1][3] = 100;
  hancalc::CalcAnchorPlate(h, 1, basKikaku::Tables());
  EXPECT_FLOAT_EQ(h.P_Ssa, 140);
  EXPECT_FLOAT_EQ(h.P_td, 16.4f);
  ft::ScriptMsgBox({forms::vbYes});
  ft::OnNextModal([&](QWidget* w) {
    Type(ft::ChildAs<forms::Grid>(w, "spd1"), 1, 1, QStringLiteral("150"));
    ft::Click(w, "cmdOk");
  });
  han.mnuSetKyoyo(1);
  hancalc::CalcAnchorPlate(h, 1, basKikaku::Tables());
  EXPECT_FLOAT_EQ(h.P_Ssa, 150);
  EXPECT_FLOAT_EQ(h.P_td, 15.9f);
}

TEST_F(Editors, AnsweringNoOrCancelSavesNothing) {
  const std::string before = testsupport::ReadAll(dp + "KoIkei.dat");
  // Cancel keeps the window and the edit; No then closes it unsaved.
  ft::ScriptMsgBox({forms::vbCancel, forms::vbNo});
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "spd1");
    Type(g, 3, 3, QStringLiteral("17"));
    ft::Click(w, "cmdOk");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(g->GetText(3, 3).rfind("17", 0), 0u);
    ft::Click(w, "cmdOk");
  });
  han.mnuSetTekkin();
  EXPECT_EQ(testsupport::ReadAll(dp + "KoIkei.dat"), before);
  EXPECT_NE(basKikaku::Tables().KoIkeiTable[3].Phai, 17);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Editors, BoxOutDiameterChosenFromTheSavedTable) {
  ft::ScriptMsgBox({forms::vbYes});
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー箱抜径の設定"));
    EXPECT_FALSE(ft::Child(w, "FrameText")->isVisible());
    // VP rows: the kind list shows rows 9 to 16 only.
    auto* kind = ft::ChildAs<QComboBox>(w, "CmbType");
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    auto* g = ft::ChildAs<forms::Grid>(w, "SpdTable");
    EXPECT_TRUE(g->RowHidden(8));
    EXPECT_FALSE(g->RowHidden(9));
    Type(g, 3, 10, QStringLiteral("61"));
    ft::Click(w, "OKButton");
  });
  float d1 = 0;
  EXPECT_FALSE(han.mnuSetAncHakonuki(d1, true));
  // Choose mode: the D1 box follows the row moved to; 代入 hands it back.
  float chosen = 65;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー箱抜径の参考"));
    Snap(w, "frmHakonuki-choose");
    auto* kind = ft::ChildAs<QComboBox>(w, "CmbType");
    kind->setCurrentIndex(1);
    emit kind->activated(1);
    auto* g = ft::ChildAs<forms::Grid>(w, "SpdTable");
    ASSERT_TRUE(g->MoveActiveCell(1, 10));
    EXPECT_EQ(ft::ChildAs<forms::NumberBox>(w, "imTD1")->Value(), std::optional<double>(61));
    EXPECT_EQ(ft::ChildAs<forms::CommandButton>(w, "OKButton")->text(), QStringLiteral("代入"));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(han.mnuSetAncHakonuki(chosen, false));
  EXPECT_FLOAT_EQ(chosen, 61);
  // Cancelled: the caller's value stays.
  ft::OnNextModal([&](QWidget* w) { ft::Click(w, "CancelButton"); });
  EXPECT_FALSE(han.mnuSetAncHakonuki(chosen, false));
  EXPECT_FLOAT_EQ(chosen, 61);
}

TEST_F(Editors, ViewModeOfASizeTableOffersOnlyClosing) {
  rec.Type_PC[0] = 2;  // スクエア
  vandra::g.HanInf.Type_PC[0] = 2;
  ft::OnNextModal([&](QWidget* w) {
    Snap(w, "frmNijiPC-view");
    EXPECT_FALSE(ft::Child(w, "cmdOk")->isVisible());
    EXPECT_EQ(ft::ChildAs<forms::CommandButton>(w, "cmdCancel")->text(), QStringLiteral("閉じる"));
    auto* g = ft::ChildAs<forms::Grid>(w, "spd1");
    EXPECT_TRUE(g->RowHidden(36));
    EXPECT_FALSE(g->RowHidden(37));
    ASSERT_TRUE(g->MoveActiveCell(8, 37));
    EXPECT_FALSE(g->BeginEdit(QStringLiteral("9")));
    ft::Click(w, "cmdCancel");
  });
  han.mnuSetNiji(6, false);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Editors, ZivovMembersSaveTheLowerSolePlates) {
  const auto rows = basKikaku::Tables().KabuShikiitaTable;
  ASSERT_GE(rows.size(), 3u);
  ft::OnNextModal([&](QWidget* w) {
    Snap(w, "frmNijiZIVOV2");
    auto* g = ft::ChildAs<forms::Grid>(w, "spdShikiita");
    EXPECT_EQ(g->GetText(1, 1), rows[1].Yobina);
    EXPECT_FALSE(g->isEnabled());
    ft::Click(w, "cmdOk");
  });
  han.mnuSetZivov();
  basKikaku::KikakuTables fresh;
  basKikaku::LoadPlateTables(dp, fresh);
  EXPECT_EQ(fresh.KabuShikiitaTable, rows);
  // A database that cannot be written: its message, and the window stays.
  testsupport::WithoutRootsRights([&] {
    const std::string db = dp + basKikaku::kHanryokuDbName;
    ASSERT_EQ(::chmod(db.c_str(), 0444), 0);
    ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
    ft::OnNextModal([&](QWidget* w) {
      ft::Click(w, "cmdOk");
      ASSERT_FALSE(ft::ShownMsgBoxes().empty());
      EXPECT_TRUE(w->isVisible());
      ft::Click(w, "cmdCancel");
    });
    han.mnuSetZivov();
    ::chmod(db.c_str(), 0644);
    ft::ResetMsgBox();
  });
  // View mode from the settings form: "閉じる" only.
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_FALSE(ft::Child(w, "cmdOk")->isVisible());
    EXPECT_EQ(ft::ChildAs<forms::CommandButton>(w, "cmdCancel")->text(), QStringLiteral("閉じる"));
    ft::Click(w, "cmdCancel");
  });
  han.mnuSetNiji(5, false);
}

TEST_F(Editors, StandardSectionsSaveTheEditedSection) {
  using forms::SectionListControl;
  const int32_t b = basKikaku::Tables().GenbaFrameList->item(1)->DanmenList->item(1)->b;
  ft::OnNextModal([&](QWidget* w) {
    Snap(w, "DlgWakuDanmen");
    EXPECT_EQ(ft::ChildAs<QComboBox>(w, "CmbFrameType")->currentText(), QStringLiteral("現場打ちコンクリート枠"));
    auto* ctl = ft::ChildAs<SectionListControl>(w, "UCtrlDanmenTable");
    ctl->EditCell(1, SectionListControl::colB, QString::number(b + 50));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(han.mnuHDanmenShow(0, true, false, true, 0, 0, 9000, 12000));
  EXPECT_EQ(han.GetGenbaFrameListClone()->item(1)->DanmenList->item(1)->b, b + 50);
  basKikaku::KikakuTables fresh;
  basKikaku::LoadDanmenTables(dp, fresh);
  EXPECT_EQ(fresh.GenbaFrameList->item(1)->DanmenList->item(1)->b, b + 50);
  // Opened again it shows the saved width.
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(ft::ChildAs<SectionListControl>(w, "UCtrlDanmenTable")->Frame()->Item(1).b, b + 50);
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(han.mnuHDanmenShow(0, true, false, true, 0, 0, 9000, 12000));
  // The universal board's list with its reference table.
  ft::OnNextModal([&](QWidget* w) {
    Snap(w, "DlgWakuDanmen-universal");
    EXPECT_FALSE(ft::Child(w, "CmbFrameType")->isVisible());
    EXPECT_TRUE(ft::Child(w, "PicUniversal")->isVisible());
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(han.mnuHDanmenShow(24, true, false, true, 0, 0, 9000, 12000));
  // A database that cannot be written: said, the dialog stays, memory keeps
  // the saved list.
  testsupport::WithoutRootsRights([&] {
    const std::string db = dp + basKikaku::kHanryokuDbName;
    ASSERT_EQ(::chmod(db.c_str(), 0444), 0);
    ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
    ft::OnNextModal([&](QWidget* w) {
      auto* ctl = ft::ChildAs<SectionListControl>(w, "UCtrlDanmenTable");
      ctl->EditCell(1, SectionListControl::colB, QString::number(b + 90));
      ft::Click(w, "OKButton");
      ASSERT_FALSE(ft::ShownMsgBoxes().empty());
      EXPECT_TRUE(ft::ShownMsgBoxes().back().text.contains(QStringLiteral("標準断面を保存できませんでした")))
          << ft::ShownMsgBoxes().back().text.toStdString();
      EXPECT_TRUE(w->isVisible());
      ft::Click(w, "CancelButton");
    });
    EXPECT_FALSE(han.mnuHDanmenShow(0, true, false, true, 0, 0, 9000, 12000));
    ::chmod(db.c_str(), 0644);
    EXPECT_EQ(han.GetGenbaFrameListClone()->item(1)->DanmenList->item(1)->b, b + 50);
    ft::ResetMsgBox();
  });
}

// "代入" of the condition windows hands back the section the user clicked,
// not the first of the sections the stored frame ticks for the design.
TEST_F(Editors, AssignHandsBackTheClickedSection) {
  using forms::SectionListControl;
  const auto& sprayed = *basKikaku::Tables().GenbaFrameList->item(2)->DanmenList;
  ASSERT_TRUE(sprayed.item(1)->IsSelect);  // the stored frame ticks its first sections
  ASSERT_NE(sprayed.item(5)->b, sprayed.item(1)->b);
  ASSERT_FALSE(sprayed.item(8)->IsSelect);
  const struct {
    const char* how;
    int row;  // clicked with the mouse; 0: none
    bool onTick;
    int32_t want;
  } cases[] = {
      {"no click: the first ticked", 0, false, sprayed.item(1)->b},
      {"a click on the row's width", 5, false, sprayed.item(5)->b},
      // Last: the single tick it leaves is saved with the list.
      {"a click on an unticked row's tick", 8, true, sprayed.item(8)->b},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ft::OnNextModal([&](QWidget* w) {
      EXPECT_EQ(ft::ChildAs<forms::CommandButton>(w, "OKButton")->text(), QStringLiteral("代入"));
      QTableWidget* t = ft::ChildAs<SectionListControl>(w, "UCtrlDanmenTable")->Table();
      if (c.row > 0) {
        const QModelIndex at = t->model()->index(c.row - 1, SectionListControl::colB);
        t->scrollTo(at);
        QPoint p = t->visualRect(at).center();
        if (c.onTick) {
          // The tick box sits at the left of the check column's cell.
          const QRect cell = t->visualRect(t->model()->index(c.row - 1, SectionListControl::colSelect));
          p = QPoint(cell.left() + 12, cell.center().y());
        }
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
      }
      ft::Click(w, "OKButton");
    });
    auto danmen = std::make_shared<CDataDanmen>();
    auto common = std::make_shared<CDataDanmenCommon>();
    ASSERT_TRUE(DlgWakuDanmen::ShowForm(1, false, true, true, 0, 0, 9000, 12000, &danmen, &common));
    EXPECT_EQ(danmen->b, c.want);
  }
}

TEST_F(Editors, TheSettingsFormOpensTheProductDetailsAndTheSizeList) {
  rec.Type_Han = 6;  // PC frame
  rec.Type_PC[0] = 1;
  rec.Type_PC[1] = 0;
  DataContener box;
  ft::OnNextModal([&](QWidget* w) {
    // 詳細設定: the joint choice comes back into the form's record after OK.
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(d->objectName(), QStringLiteral("frmSettingPC"));
      Snap(d, "frmSettingPC");
      ft::Click(d, "OptJoint(1)");
      ft::Click(d, "cmdOk");
    });
    ft::Click(w, "CmdPC");
    EXPECT_EQ(qobject_cast<frmSetting*>(w)->WorkRecord().Type_PC[1], 1);
    // 規格一覧: the size table of the chosen model, read-only.
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(d->objectName(), QStringLiteral("frmNijiPC"));
      EXPECT_FALSE(ft::Child(d, "cmdOk")->isVisible());
      EXPECT_FALSE(ft::ChildAs<forms::Grid>(d, "spd1")->RowHidden(19));
      EXPECT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->RowHidden(18));
      ft::Click(d, "cmdCancel");
    });
    ft::Click(w, "CmdKikaku");
    ft::CloseBox(w);
  });
  han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// The add-a-row dialog of the H and channel sections and the detail
// settings of the PUC plate and the anchor panel: each opens with its texts
// whole (and inside the screen, the window tests' check); a cancel changes
// nothing.
TEST_F(Editors, AddRowAndProductDetailDialogsOpenWhole) {
  std::vector<std::string> opened;
  auto look = [&](QWidget* w) {
    opened.push_back(w->objectName().toStdString());
    Snap(w, w->objectName().toStdString());
    ft::Click(w, "cmdCancel");
  };
  for (int kind : {1, 2}) {
    ft::OnNextModal([&](QWidget* kozai) {
      ft::OnNextModal(look);
      ft::Click(kozai, "cmdAdd");
      ft::Click(kozai, "cmdCancel");
    });
    han.mnuSetKouzai(kind);
  }
  int16_t puc = 0, joint = 1;
  bool sheet = true;
  ft::OnNextModal(look);
  EXPECT_EQ(frmSettingPUC::ShowForm(puc, joint), 0);
  ft::OnNextModal(look);
  EXPECT_EQ(frmSettingAPL::ShowForm(sheet), 0);
  EXPECT_EQ(joint, 1);
  EXPECT_TRUE(sheet);
  EXPECT_EQ(opened, (std::vector<std::string>{"frmAddData", "frmAddData", "frmSettingPUC", "frmSettingAPL"}));
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Editors, KoalaDetailsAreCheckedBeforeTheyAreStored) {
  typHanInf h{};
  h.Type_KAL[0] = 1;
  h.intKoalaUnpanCheck = 0;
  h.intKoalaKoubaiCheck = 2;
  for (int i = 1; i <= 3; ++i) h.sngKoalaUnpan[static_cast<size_t>(i)] = h.sngKoalaKoubai[static_cast<size_t>(i)] = 1;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    Snap(w, "frmSettingKoala");
    ft::Click(w, "cmdOk");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QStringLiteral("横持ち運搬距離の補正係数のチェックがされていません。"));
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, "cmdCancel");
  });
  EXPECT_EQ(frmSettingKoala::ShowForm(h), 0);
  EXPECT_EQ(h.intKoalaUnpanCheck, 0);
  EXPECT_EQ(script.Unused(), "");
}

// The Koala factors as a user sets them on the assembled cross model: a
// click on the third check box of the slope table leaves it the only one, a
// factor typed as 1.25 is kept as 1.3 and the soil is the second option. On
// the semi-square model the tables are greyed yet still checked: an emptied
// factor of a column not checked refuses OK with the not-entered message.
TEST_F(Editors, KoalaFactorsTypedAndCheckedByTheUser) {
  typHanInf h = rec;
  h.Type_KAL[0] = 1;
  ft::OnNextModal([&](QWidget* w) {
    auto* unpan = ft::ChildAs<forms::Grid>(w, "spdUnpan");
    auto* koubai = ft::ChildAs<forms::Grid>(w, "spdKoubai");
    EXPECT_TRUE(unpan->isEnabled());
    Type(unpan, 2, 2, QStringLiteral("1.25"));
    QTest::mouseClick(koubai->viewport(), Qt::LeftButton, {}, koubai->CellRect(3, 1).center());
    QTest::mouseClick(koubai->viewport(), Qt::LeftButton, {}, koubai->CellRect(3, 1).center());
    EXPECT_EQ(koubai->GetText(1, 1), "0");
    EXPECT_EQ(koubai->GetText(3, 1), "1");
    ft::Click(w, "OpnDoshitu(1)");
    ft::Click(w, "cmdOk");
  });
  ASSERT_EQ(frmSettingKoala::ShowForm(h), -1);
  EXPECT_EQ(h.intKoalaUnpanCheck, 1);
  EXPECT_FLOAT_EQ(h.sngKoalaUnpan[2], 1.3f);
  EXPECT_FLOAT_EQ(h.sngKoalaUnpan[3], 1.4f);
  EXPECT_EQ(h.intKoalaKoubaiCheck, 3);
  EXPECT_FLOAT_EQ(h.sngKoalaKoubai[3], 1.5f);
  EXPECT_EQ(h.intKoalaDoshitu, 1);

  typHanInf semi = rec;
  semi.Type_KAL[0] = 2;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    auto* koubai = ft::ChildAs<forms::Grid>(w, "spdKoubai");
    EXPECT_FALSE(koubai->isEnabled());
    EXPECT_EQ(koubai->GetText(1, 1), "1");
    koubai->SetText(2, 2, "");
    ft::Click(w, "cmdOk");
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QStringLiteral("勾配による補正係数が入力されていません。"));
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, "cmdCancel");
  });
  EXPECT_EQ(frmSettingKoala::ShowForm(semi), 0);
  EXPECT_FLOAT_EQ(semi.sngKoalaKoubai[2], 1.2f);
  EXPECT_EQ(script.Unused(), "");
}

TEST_F(Editors, TheSettingsFormTakesReferenceValuesFromTheTables) {
  rec.Type_Han = 0;
  rec.IsSiji = vb::vbTrue;
  const basKikaku::KikakuTables& t = basKikaku::Tables();
  DataContener box;
  ft::OnNextModal([&](QWidget* w) {
    auto* f = qobject_cast<frmSetting*>(w);
    ASSERT_NE(f, nullptr);
    // Ground: the normal-condition value of the second kind of ground.
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(ft::ChildAs<forms::CommandButton>(d, "cmdOk")->text(), QStringLiteral("代入"));
      Snap(d, "frmKyoyoJi-choose");
      ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->MoveActiveCell(1, 2));
      ft::Click(d, "cmdOk");
    });
    ft::Click(w, "cmdKyoyoJi");
    EXPECT_FLOAT_EQ(f->WorkRecord().Siji, static_cast<float>(t.JibanTable[2].v[0]));
    // Steel: the short-term column of SS400 into the ZIVOV stresses.
    ft::OnNextModal([&](QWidget* d) {
      ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->MoveActiveCell(2, 1));
      ft::Click(d, "cmdOk");
    });
    ft::Click(w, "cmdG1_8");
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[1][1], static_cast<float>(t.KozaiSS400Table[1].v[3]));
    EXPECT_FLOAT_EQ(f->WorkRecord().G_Ouryokudo[2][1], static_cast<float>(t.KozaiSS400Table[2].v[3]));
    // Concrete: the six values of the second row of the table, in the unit
    // system of the project, pasted into the grid and carried into the record;
    // τa1 is locked for this kind of body (no punching check) and stays.
    std::array<double, 6> grade{};
    const float punching = f->WorkRecord().Kyoyou[1][4];
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(ft::ChildAs<forms::CommandButton>(d, "cmdOk")->text(), QStringLiteral("代入"));
      auto* g = ft::ChildAs<forms::Grid>(d, "spd1");
      ASSERT_TRUE(g->MoveActiveCell(1, 2));
      const int first = vandra::g.UnitFlag == 1 ? 8 : 1;
      for (int c = 0; c < 6; ++c) g->GetFloat(first + c, 2, &grade[static_cast<size_t>(c)]);
      ft::Click(d, "cmdOk");
    });
    ft::Click(w, "cmdKyoyoCon");
    EXPECT_GT(grade[0], 0);
    for (int c = 1; c <= 6; ++c)
      EXPECT_FLOAT_EQ(f->WorkRecord().Kyoyou[1][static_cast<size_t>(c)],
                      c == 4 ? punching : static_cast<float>(grade[static_cast<size_t>(c - 1)]))
          << c;
    EXPECT_FLOAT_EQ(f->WorkRecord().Shiatsu[1][1], static_cast<float>(grade[0]));
    // Beam modulus: Ec 28 kN/mm² of the last strength row is E = 2.8 × 10⁷ kN/m².
    ft::OnNextModal([&](QWidget* d) {
      ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "SprdValue")->MoveActiveCell(1, 4));
      ft::Click(d, "OKButton");
    });
    ft::Click(w, "CmdHariRef");
    EXPECT_FLOAT_EQ(f->WorkRecord().HariDan, 2.8f);
    EXPECT_DOUBLE_EQ(f->imnE->ValueOr(0), 2.8);
    // Cancelled, nothing changes.
    ft::OnNextModal([&](QWidget* d) { ft::Click(d, "CancelButton"); });
    ft::Click(w, "CmdHariRef");
    EXPECT_FLOAT_EQ(f->WorkRecord().HariDan, 2.8f);
    ft::CloseBox(w);
  });
  han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// The concrete table chosen from for a cross block and a universal board in
// gravitational units: it opens on the standard of the body's kind (item 7,
// rows 71 to 80; item 3, rows 31 to 40) with its first row active, no τca
// note, and hands the kgf/cm² values (columns 1 to 6) of the row chosen to
// the settings form; the cross block, without a punching check, keeps its
// τpa. A second opening left by "キャンセル" changes nothing.
TEST_F(Editors, ConcreteChoiceOfACrossBlockAndAUniversalBoardInKgfPerCm2) {
  han.SIunit(false);
  struct {
    int16_t type;
    int item;
    const char* standard;
    bool punching;
  } cases[] = {
      {hantype::Jyuji, 7, "(社)日本道路協会　道路橋示方書　Ⅲコンクリート橋編（H24.3）", false},
      {hantype::Universal, 3, "(社)土木学会　コンクリート標準示方書（H14.3）", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    rec.Type_Han = c.type;
    DataContener box;
    const int first = 10 * c.item + 1;
    std::array<double, 6> grade{};
    std::array<float, 7> chosen{}, after{};
    float punching = 0;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = qobject_cast<frmSetting*>(w);
      ASSERT_NE(f, nullptr);
      punching = f->WorkRecord().Kyoyou[1][4];
      ft::OnNextModal([&](QWidget* d) {
        auto* list = ft::ChildAs<QComboBox>(d, "cboMeisyo");
        EXPECT_EQ(list->currentIndex(), c.item);
        EXPECT_EQ(list->currentText(), QString::fromUtf8(c.standard));
        EXPECT_TRUE(ft::ChildAs<QLabel>(d, "LblTyuui")->isHidden());
        auto* g = ft::ChildAs<forms::Grid>(d, "spd1");
        EXPECT_EQ(g->ActiveRow(), first);
        EXPECT_EQ(g->ActiveCol(), 1);
        EXPECT_TRUE(g->RowHidden(first - 1));
        EXPECT_FALSE(g->RowHidden(first + 9));
        EXPECT_TRUE(g->RowHidden(first + 10));
        EXPECT_TRUE(g->ColHidden(8));
        ASSERT_TRUE(g->MoveActiveCell(1, first + 1));
        for (int col = 0; col < 6; ++col) g->GetFloat(col + 1, first + 1, &grade[static_cast<size_t>(col)]);
        ft::Click(d, "cmdOk");
      });
      ft::Click(w, "cmdKyoyoCon");
      for (size_t i = 1; i <= 6; ++i) chosen[i] = f->WorkRecord().Kyoyou[1][i];
      ft::OnNextModal([&](QWidget* d) { ft::Click(d, "cmdCancel"); });
      ft::Click(w, "cmdKyoyoCon");
      for (size_t i = 1; i <= 6; ++i) after[i] = f->WorkRecord().Kyoyou[1][i];
      ft::CloseBox(w);
    });
    han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_GT(grade[0], 0);
    for (size_t i = 1; i <= 6; ++i) {
      const float want = i == 4 && !c.punching ? punching : static_cast<float>(grade[i - 1]);
      EXPECT_FLOAT_EQ(chosen[i], want) << i;
      EXPECT_FLOAT_EQ(after[i], chosen[i]) << i;
    }
  }
  han.SIunit(true);
}

// The ground table holds kN/m²: a project in gravitational units, whose qa
// is in tf/m², is told the units differ and keeps its qa.
TEST_F(Editors, TheGroundTableGivesNoQaToAGravitationalProject) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si);
    han.SIunit(si);
    rec.Type_Han = 0;
    rec.IsSiji = vb::vbTrue;
    rec.Siji = 30;
    DataContener box;
    ft::ResetMsgBox();
    if (!si) ft::ScriptMsgBox({forms::vbOK});
    float siji = 0;
    ft::OnNextModal([&](QWidget* w) {
      auto* f = qobject_cast<frmSetting*>(w);
      ASSERT_NE(f, nullptr);
      ft::OnNextModal([&](QWidget* d) {
        ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->MoveActiveCell(1, 2));
        ft::Click(d, "cmdOk");
        if (d->isVisible()) ft::Click(d, "cmdCancel");
      });
      ft::Click(w, "cmdKyoyoJi");
      siji = f->WorkRecord().Siji;
      ft::CloseBox(w);
    });
    han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
    if (si) {
      EXPECT_TRUE(ft::ShownMsgBoxes().empty());
      EXPECT_FLOAT_EQ(siji, static_cast<float>(basKikaku::Tables().JibanTable[2].v[0]));
    } else {
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("代入する数値の単位系が違います。"));
      EXPECT_FLOAT_EQ(siji, 30);
    }
  }
  han.SIunit(true);
}

namespace {

// Every table opens at its top-left with its row and column labels whole,
// and shows no column the sheet keeps without a heading or a value.
TEST_F(Editors, TablesOpenAtTheirTopLeftWithEveryLabelWhole) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ft::OnNextModal([&](QWidget* w) {
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromStdString(c.name + ".png")));
      ft::Click(w, c.cancel);
    });
    c.open(han);
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
  }
}

// What a table's vertical scroll bar does wrong for the block of rows shown:
// a bar whose step brings no other row to the top, a last step that leaves
// the block's last row out of view, or no bar while rows are out of view.
std::string DeadScrolling(forms::Grid* g) {
  std::vector<int32_t> shown;
  for (int32_t r = 1; r <= g->MaxRows(); ++r)
    if (!g->RowHidden(r)) shown.push_back(r);
  if (shown.empty()) return "";
  const int viewBottom = g->viewport()->height();
  int32_t firstCol = 1;
  while (firstCol < g->MaxCols() && g->ColHidden(firstCol)) ++firstCol;
  auto rowAtTop = [g, firstCol] {
    int32_t col = 0, row = 0;
    const QRect head = g->CellRect(firstCol, 0);
    return g->CellAtPoint(QPoint(head.center().x(), head.bottom() + 3), &col, &row) ? row : 0;
  };
  auto inView = [&](int32_t r) { return g->CellRect(firstCol, r).bottom() <= viewBottom; };
  QScrollBar* bar = g->verticalScrollBar();
  std::string faults;
  if (!bar->isVisible()) {
    for (int32_t r : shown)
      if (!inView(r)) faults += " row " + std::to_string(r) + " out of view without a bar;";
    return faults;
  }
  // the steps the bar offers as the table shows the block
  const int from = bar->value(), first = bar->minimum(), last = bar->maximum();
  int32_t before = 0;
  for (int v = first; v <= last; ++v) {
    bar->setValue(v);
    const int32_t top = rowAtTop();
    if (top == before) faults += " step " + std::to_string(v) + " shows no other row;";
    before = top;
  }
  if (!inView(shown.back())) faults += " the last row is never in view;";
  bar->setValue(bar->minimum());
  if (rowAtTop() != shown.front()) faults += " the bar's top is not the first row;";
  bar->setValue(from);
  return faults;
}

// A table showing one block of its rows at a time (a pipe kind, a product's
// sub-type, a ground class or a concrete standard) scrolls over that block:
// no bar when the block fits, else a bar whose every step moves it.
TEST_F(Editors, EachBlockOfATableScrollsOverItsOwnRows) {
  std::string faults;
  for (const Case& c : Cases()) {
    ft::OnNextModal([&](QWidget* w) {
      auto* g = ft::ChildAs<forms::Grid>(w, c.grid);
      auto look = [&](const std::string& block) {
        QCoreApplication::processEvents();
        if (const std::string f = DeadScrolling(g); !f.empty()) faults += "\n" + c.name + " " + block + ":" + f;
      };
      look("as opened");
      for (auto* list : w->findChildren<QComboBox*>()) {
        if (!list->isVisible()) continue;
        for (int i = 0; i < list->count(); ++i) {
          list->setCurrentIndex(i);
          emit list->activated(i);
          look(list->itemText(i).toStdString());
        }
      }
      for (auto* option : w->findChildren<QRadioButton*>()) {
        if (!option->isVisible() || !option->isEnabled()) continue;
        ft::Click(option);
        look(option->text().toStdString());
      }
      ft::Click(w, c.cancel);
    });
    c.open(han);
  }
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  if (!faults.empty()) ADD_FAILURE() << "tables whose scroll bar does nothing:" << faults;
}

// Every control of each table editor takes the mouse where it stands, in both
// unit systems (their unit labels and columns differ) and in a size table's
// view mode.
TEST_F(Editors, EveryControlOfTheTablesTakesTheMouse) {
  std::string faults;
  auto look = [&faults](QWidget* w, const std::string& name) {
    for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) faults += "\n" + name + ": " + l;
  };
  for (const bool si : {true, false}) {
    han.SIunit(si);
    for (const Case& c : Cases()) {
      ft::OnNextModal([&](QWidget* w) {
        look(w, c.name + (si ? " SI" : " gravitational"));
        ft::Click(w, c.cancel);
      });
      c.open(han);
    }
  }
  han.SIunit(true);
  rec.Type_PC[0] = 2;
  vandra::g.HanInf.Type_PC[0] = 2;
  ft::OnNextModal([&](QWidget* w) {
    look(w, "frmNijiPC view");
    ft::Click(w, "cmdCancel");
  });
  han.mnuSetNiji(6, false);
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  if (!faults.empty()) ADD_FAILURE() << "controls the mouse cannot reach:" << faults;
}

// The concrete table shows the values of the project's unit system, under
// that system's unit: kgf/cm² (columns 1 to 6) in gravitational units.
TEST_F(Editors, ConcreteTableNamesTheUnitOfTheValuesItShows) {
  for (const auto& [si, unit] : {std::pair{true, "(N/mm2)"}, std::pair{false, "(kgf/cm2)"}}) {
    han.SIunit(si);
    QStringList labels;
    bool gravitationalShown = false;
    ft::OnNextModal([&](QWidget* w) {
      for (auto* q : w->findChildren<QLabel*>()) labels << q->text();
      gravitationalShown = !ft::ChildAs<forms::Grid>(w, "spd1")->ColHidden(1);
      ft::Click(w, "cmdCancel");
    });
    han.mnuSetKyoyo(0);
    EXPECT_TRUE(labels.contains(QString::fromUtf8(unit))) << unit << ": " << labels.join('|').toStdString();
    EXPECT_EQ(gravitationalShown, !si);
  }
  han.SIunit(true);
}

// The τca note of the concrete table: "解説" shows the correction page, its
// HTML and not the archive it is kept in.
TEST_F(Editors, TaucaNoteOpensTheCorrectionPage) {
  QString title, text;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->objectName(), "frmKyoyoCon");
    auto* help = ft::ChildAs<forms::FlatButton>(w, "PmFlatBtnTyuui");
    EXPECT_TRUE(help->isEnabled());
    ft::OnNextModal([&](QWidget* page) {
      title = page->windowTitle();
      text = ft::ChildAs<QTextBrowser>(page, "WebBrowser1")->toPlainText();
      EXPECT_TRUE(testsupport::RenderPicture(page, "frmHosokuHTML-tauca.png"));
      ft::CloseBox(page);
    });
    help->click();
    ft::Click(w, "cmdCancel");
  });
  han.mnuSetKyoyo(0);
  EXPECT_EQ(title, QStringLiteral("許容せん断応力度(τca)の補正"));
  EXPECT_TRUE(text.contains(QStringLiteral("τca ＝ ce × cpt × τa1"))) << text.left(200).toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Content-Type")));
}

}  // namespace

namespace {

// The delivered steel sheets name their rows by the stress and its symbol
// and their columns by the load case; the unit stands beside the grid.
TEST_F(Editors, SteelSheetsNameTheirStressesAndLoadCases) {
  ft::OnNextModal([](QWidget* w) {
    for (const char* name : {"spd1", "spd2"}) {
      SCOPED_TRACE(name);
      auto* g = ft::ChildAs<forms::Grid>(w, name);
      EXPECT_EQ(g->GetText(0, 1), "許容曲げ応力度　(σsa)");
      EXPECT_EQ(g->GetText(0, 2), "許容せん断応力度 (τsa)");
      EXPECT_EQ(g->GetText(1, sheet::kSpreadHeader), "長期");
      EXPECT_EQ(g->GetText(2, sheet::kSpreadHeader), "短期");
    }
    ft::CloseBox(w);
  });
  han.mnuSetKyoyo(1);
}

// The delivered ground table names its first standard's kinds by class and
// kind, a class joined over its kinds, and the second standard's by one name
// over both heading columns; every name reads whole.
TEST_F(Editors, GroundKindsAreNamedByClassAndKind) {
  struct Row {
    int32_t row;
    const char* cls;
    const char* kind;
    int32_t spanCols, spanRows;
  } rows[] = {{1, "岩盤", "亀裂の少ない均一な硬岩", 1, 3},
              {3, "", "軟岩・土丹", 0, 0},
              {4, "礫層", "密なもの", 1, 2},
              {8, "粘性土地盤", "非常に堅いもの", 1, 2},
              {10, "岩盤", "", 2, 1},
              {19, "ローム層", "", 2, 1}};
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "spd1");
    EXPECT_EQ(g->GetText(0, sheet::kSpreadHeader), "基礎地盤の種類");
    for (const Row& r : rows) {
      EXPECT_EQ(g->GetText(sheet::kSpreadHeader, r.row), r.cls) << r.row;
      EXPECT_EQ(g->GetText(0, r.row), r.kind) << r.row;
      int32_t c0 = 0, r0 = 0, nc = 0, nr = 0;
      const bool joined = g->GetCellSpan(sheet::kSpreadHeader, r.row, &c0, &r0, &nc, &nr) && r0 == r.row;
      EXPECT_EQ(joined ? nc : 0, r.spanCols) << r.row;
      EXPECT_EQ(joined ? nr : 0, r.spanRows) << r.row;
    }
    Snap(w, "frmKyoyoJi-standard0");
    ft::ChildAs<QComboBox>(w, "cboMeisyo")->setCurrentIndex(1);
    Q_EMIT ft::ChildAs<QComboBox>(w, "cboMeisyo")->activated(1);
    Snap(w, "frmKyoyoJi-standard1");
    ft::Click(w, "cmdCancel");
  });
  double qa = 0;
  frmKyoyoJi::ShowForm(0, qa);
}

// The Delete key of the ground table clears the cell it is pressed on in
// edit mode; in choose mode it changes nothing.
TEST_F(Editors, DeleteKeyClearsAGroundCellOnlyInEditMode) {
  for (const int16_t mode : {int16_t{1}, int16_t{0}}) {
    SCOPED_TRACE(mode);
    std::string after;
    ft::OnNextModal([&](QWidget* w) {
      auto* g = ft::ChildAs<forms::Grid>(w, "spd1");
      ASSERT_TRUE(g->MoveActiveCell(2, 3));
      ASSERT_FALSE(g->GetText(2, 3).empty());
      QTest::keyClick(g, Qt::Key_Delete);
      after = g->GetText(2, 3);
      ft::Click(w, "cmdCancel");
    });
    double qa = 0;
    frmKyoyoJi::ShowForm(mode, qa);
    EXPECT_EQ(after.empty(), mode != 0) << after;
  }
}

// Choose mode: the D1 box takes a diameter of the user's own, typed over
// the one of the row moved to; an emptied box assigns nothing.
TEST_F(Editors, BoxOutDiameterTypedIntoTheD1Box) {
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ft::ChildAs<forms::Grid>(w, "SpdTable");
    ASSERT_TRUE(g->MoveActiveCell(1, 2));
    auto* box = ft::ChildAs<forms::NumberBox>(w, "imTD1");
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    ft::Click(w, "OKButton");
    EXPECT_TRUE(w->isVisible());
    QTest::keyClicks(box, QStringLiteral("57.5"));
    QTest::keyClick(box, Qt::Key_Tab);
    ft::Click(w, "OKButton");
  });
  float d1 = 0;
  EXPECT_TRUE(han.mnuSetAncHakonuki(d1, false));
  EXPECT_FLOAT_EQ(d1, 57.5f);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("値が入力されていません。"));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
  EXPECT_EQ(script.Unused(), "");
}

}  // namespace

namespace {

// A message of the component's windows that names no title shows the
// component's own title, not the executable's; one naming its own keeps it.
TEST_F(Editors, AMessageNamingNoTitleShowsTheComponentsTitle) {
  struct Row {
    const char* name;
    bool si;
    std::function<void(QWidget* settings)> act;  // on the settings window
    QString text;
    QString title;
  };
  // A cell that holds no bearing capacity, and one that does but of another
  // unit system; each OK is refused and the table closed.
  const auto assign = [](int col, int row) {
    return [col, row](QWidget* w) {
      ft::OnNextModal([&](QWidget* d) {
        ASSERT_TRUE(ft::ChildAs<forms::Grid>(d, "spd1")->MoveActiveCell(col, row));
        ft::Click(d, "cmdOk");
        EXPECT_TRUE(d->isVisible());
        ft::Click(d, "cmdCancel");
      });
      ft::Click(w, "cmdKyoyoJi");
    };
  };
  const Row rows[] = {
      {"bearing table, no bearing cell", true, assign(99, 2),
       QStringLiteral("常時・地震時の許容支持力のセルを選択して下さい。"), QStringLiteral("Korvel Version 18")},
      {"bearing table, gravitational project", false, assign(1, 2), QStringLiteral("代入する数値の単位系が違います。"),
       QStringLiteral("KORVELwin")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    han.SIunit(r.si);
    rec.Type_Han = 0;
    DataContener box;
    ft::ResetMsgBox();
    ft::ScriptMsgBox({forms::vbOK});
    ft::OnNextModal([&](QWidget* w) {
      r.act(w);
      ft::CloseBox(w);
    });
    han.ShowfrmSetting(rec, rec2, box, 0, 0, 9000, 12000);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, r.text);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title, r.title);
  }
  han.SIunit(true);
  EXPECT_EQ(script.Unused(), "");
}

}  // namespace
