// The method-selection windows driven headless through their named
// controls, on a fresh copy of the delivered selection database.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <QtTest/QTest>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <fstream>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/selection/SelectionRS.h"
#include "anchor/selection/basSelectAnc.h"
#include "anchor/selection/windows/DlgAncKensaku.h"
#include "anchor/selection/windows/UserCtrlAncSelect.h"
#include "anchor/selection/windows/frmAllAnchorList.h"
#include "anchor/selection/windows/frmSelectAnchorList.h"
#include "platform/db/db.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/system/system.h"
#include "common/spread/CommonControl.h"
#include "platform/testsupport/Reachable.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {


// Base of the window tests. A test registers a hook with ft::OnNextModal, then calls a ShowForm,
// which blocks while the window is open; the hook runs in that time, drives the controls by object
// name and closes the window, after which ShowForm returns and the handed-back values are checked.
// The folder is declared before the connection, so the connection is destroyed first and never
// outlives the folder holding its database.
struct SelectionWindows : ::testing::Test {
  testsupport::TestProgramFolder folder;
  db::Connection cn;

  fs::path Db() const { return folder.Path() / "KorvelData" / "AncDB00" / "dbAncKensaku.mdb"; }
  // The modal hooks and the message box script are held outside the fixture, so they are cleared
  // here as well as in TearDown; otherwise a leftover hook or answer of one test would be used up
  // by the next.
  void SetUp() override {
    forms::InstallJapaneseFonts();
    ft::ResetModal();
    ft::ResetMsgBox();
    cn.Open(Db().string());
  }
  void TearDown() override {
    ft::ResetMsgBox();
    ft::ResetModal();
  }

  // Every listed method with its standards, as the settings window builds it
  // for the free choice.
  std::shared_ptr<CSelectAncList> AllMethods() {
    // Needs the open connection of SetUp. Each call reads the database anew and returns an
    // independent list with its own ticks, so a test may ask for a second list after changing the
    // first. The permanent flag is derived from the condition id: 1 gives true, any other id
    // false.
    auto list = std::make_shared<CSelectAncList>();
    KouhouListRS rs;
    rs.ExecuteSQLKouhouList(cn, 0);
    for (; !rs.CheckDataEOF(); rs.MoveNext()) {
      const KouhouListItem it = rs.GetKouhouListItem();
      auto a = list->AddNew();
      a->AncNo = it.KouhouID;
      a->AncName = it.KouhouName;
      a->IsEikyuu = it.JyoukenID == 1;
      a->PCTypeList = basSelectAnc::GetPCTypeList(cn, it.KouhouID);
    }
    return list;
  }
  // Ticks the first n standards, counted through the methods in list order. Both loops stop once n
  // is used up, and n falls by one per tick: with n = 3 and two standards in method 1, both of
  // those and the first of method 2 are ticked. An n above the total ticks everything.
  static void TickFirst(CSelectAncList& list, int n) {
    for (int16_t i = 1; i <= list.Count() && n > 0; ++i)
      for (int16_t j = 1; j <= list.Item(i)->PCTypeList->Count() && n > 0; ++j, --n)
        list.Item(i)->PCTypeList->Item(j)->IsCheck = true;
  }
  // Column first, then row, as in the grid's own calls. The click goes to the viewport because
  // CellRect is used in its coordinates, and it passes through the grid's real mouse handling
  // instead of setting the cell's value directly.
  static void ClickCell(forms::Grid* g, int col, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(col, row).center());
  }
  template <class T>
  static T* C(QWidget* w, const QString& name) {
    return ft::ChildAs<T>(w, name);
  }
  static forms::Grid* ListGrid(QWidget* w) { return C<forms::Grid>(w, QStringLiteral("SprdAncSelect")); }
  // The result counts from 0 while the grid's rows count from 1, so row 6 is element 5 of the
  // vector.
  static std::vector<std::string> Column(forms::Grid* g, int col) {
    std::vector<std::string> out;
    for (int32_t r = 1; r <= g->MaxRows(); ++r) out.push_back(g->GetText(col, r));
    return out;
  }
};

TEST_F(SelectionWindows, AllMethodsTicksLimitAndCancel) {
  auto list = AllMethods();
  ASSERT_EQ(list->Count(), 23);
  ASSERT_EQ(list->AnchorTypeCNT(), 39);  // 16 methods with two standards, 7 with one
  // Two ticked by the settings window: shown ticked, 決定 enabled at once.
  list->Item(1)->PCTypeList->Item(2)->IsCheck = true;
  list->Item(3)->PCTypeList->Item(1)->IsCheck = true;
  // With 1 several standards may be ticked together; with 0, tried in AllMethodsOneStandardMode, a
  // new tick replaces the old one. ShowForm takes it by reference, so it is checked again after
  // the window closes.
  int16_t type = 1;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー工法選択"));
    auto* g = ListGrid(w);
    // One row per standard, counted on through the methods. The first two methods have two
    // standards each, so method 1 fills rows 1 and 2, method 2 rows 3 and 4, and method 3 starts
    // at row 5.
    ASSERT_EQ(g->MaxRows(), 39);
    EXPECT_EQ(g->GetText(3, 2), "1");  // EHD 15.2mm
    EXPECT_EQ(g->GetText(3, 5), "1");  // row 5: the first standard of the third method
    EXPECT_EQ(g->GetText(2, 1), "EHDアンカーHP");
    EXPECT_EQ(g->GetText(2, 3), "KPアンカー");
    EXPECT_EQ(g->GetText(1, 1), "PC鋼線より線");
    EXPECT_EQ(g->GetText(1, 3), "");  // same kind as above
    EXPECT_EQ(C<QLabel>(w, "LblComment")->text(), QStringLiteral("☆ 複数選択可能"));
    auto* ok = C<QPushButton>(w, "CmdOK");
    EXPECT_TRUE(ok->isEnabled());
    // Unticking both disables it; a tick enables it again.
    ClickCell(g, 3, 2);
    ClickCell(g, 3, 5);
    EXPECT_FALSE(ok->isEnabled());
    ClickCell(g, 3, 4);
    EXPECT_TRUE(ok->isEnabled());
    // Row 4 is the second standard of method 2. The click has already reached the caller's list
    // while the window is still open, before any button confirms it.
    EXPECT_TRUE(list->Item(2)->PCTypeList->Item(2)->IsCheck);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(frmAllAnchorList::ShowForm(list, type));
  EXPECT_EQ(type, 1);

  // 31 ticked: refused with the count, the window stays; 30 close it.
  auto many = AllMethods();
  // The limit is 30, so 31 of the 39 standards is the smallest number that is refused.
  TickFirst(*many, 31);
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([&](QWidget* w) {
    ft::Click(w, QStringLiteral("CmdOK"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    const auto& box = ft::ShownMsgBoxes()[0];
    EXPECT_EQ(box.title, QStringLiteral("選択エラー"));
    EXPECT_EQ(box.icon, forms::vbExclamation);
    EXPECT_EQ(box.text, QStringLiteral("テンドンが31個選択されています。\n"
                                       "一度に検討できるテンドン数を30個までです。検討数を減らして下さい。"));
    EXPECT_TRUE(w->isVisible());
    // TickFirst ticked row 1, so this click takes a tick away: 31 becomes 30, and the same button
    // that was refused before now closes the window.
    ClickCell(ListGrid(w), 3, 1);
    EXPECT_EQ(many->CheckCNT(), 30);
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  EXPECT_TRUE(frmAllAnchorList::ShowForm(many, type));
  EXPECT_EQ(type, 1);
}

// The mode pair lies beyond the window's edge: the keyboard never reaches
// it, so Tab out of the list and an arrow key leave the mode and the ticks.
TEST_F(SelectionWindows, AllMethodsKeyboardMeetsOnlyControlsInSight) {
  auto list = AllMethods();
  list->Item(1)->PCTypeList->Item(2)->IsCheck = true;
  int16_t type = 1;
  ft::OnNextModal([&](QWidget* w) {
    // The focus chain is a ring, so the walk starts after the window and ends when it comes back
    // to it. Widgets that Tab can't stop at, or that are hidden or disabled, are skipped; what
    // remains must overlap the window's rectangle, for which its position is first mapped into
    // window coordinates.
    for (QWidget* f = w->nextInFocusChain(); f != w; f = f->nextInFocusChain()) {
      if (!(f->focusPolicy() & Qt::TabFocus) || !f->isVisibleTo(w) || !f->isEnabled()) continue;
      const QRect inWindow(f->mapTo(w, QPoint(0, 0)), f->size());
      EXPECT_TRUE(w->rect().intersects(inWindow)) << f->objectName().toStdString();
    }
    auto* g = ListGrid(w);
    // Keyboard focus is given within the active window, so the window is activated first and the
    // pending events are processed before keys are sent.
    QApplication::setActiveWindow(w);
    g->setFocus();
    QApplication::processEvents();
    // From the last cell there is no further cell to move to, so Tab leaves the grid instead of
    // stepping through it.
    g->SetActiveCell(g->MaxCols(), g->MaxRows());
    QTest::keyClick(g, Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    ASSERT_NE(now, nullptr);
    // An arrow key pressed on a radio button would switch the mode of its group. The widget is
    // remembered before the key is sent, so the name checked next tells where Tab landed, whatever
    // the arrow does to the focus.
    QTest::keyClick(now, Qt::Key_Up);
    EXPECT_EQ(now->objectName(), QStringLiteral("CmdOK"));
    EXPECT_EQ(g->GetText(3, 2), "1");
    EXPECT_EQ(list->CheckCNT(), 1);
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  EXPECT_TRUE(frmAllAnchorList::ShowForm(list, type));
  EXPECT_EQ(type, 1);
}

TEST_F(SelectionWindows, AllMethodsOneStandardMode) {
  auto list = AllMethods();
  int16_t type = 0;
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ListGrid(w);
    EXPECT_EQ(C<QLabel>(w, "LblComment")->text(), QStringLiteral("☆ 1規格のみ選択"));
    EXPECT_FALSE(C<QPushButton>(w, "CmdOK")->isEnabled());
    ClickCell(g, 3, 1);
    // Rows 1 and 6 belong to different methods, so the replaced tick shows that the one-standard
    // rule holds across the whole list and not just within a method.
    ClickCell(g, 3, 6);
    EXPECT_EQ(Column(g, 3)[0], "0");
    EXPECT_EQ(Column(g, 3)[5], "1");
    EXPECT_EQ(list->CheckCNT(), 1);
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  EXPECT_TRUE(frmAllAnchorList::ShowForm(list, type));
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(list->Item(3)->PCTypeList->Item(2)->IsCheck);  // row 6: KTB-15.2
}

TEST_F(SelectionWindows, SearchNarrowsTicksAndHandsBackTheConditions) {
  auto list = std::make_shared<CSelectAncList>();
  int16_t type = 1;
  CDataCheck conditions;  // as in a new project: nothing ticked
  IdConvertor conv;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("アンカー工法検索"));
    auto* grid = C<forms::Grid>(w, QStringLiteral("SprdKouhou"));
    // With no condition ticked the search finds nothing, rather than everything.
    EXPECT_EQ(grid->MaxRows(), 0);
    EXPECT_FALSE(C<QPushButton>(w, "CmdOK")->isEnabled());
    EXPECT_FALSE(C<QCheckBox>(w, "ChkKakou")->isVisible());
    // 合成樹脂被覆 and ナット: the five SEEE methods.
    C<QCheckBox>(w, "ChkZairyouType(0)")->click();
    // Marks of different groups narrow together: the first box alone finds nine methods, and the
    // box of the second group cuts these to five.
    EXPECT_EQ(grid->MaxRows(), 9);
    C<QCheckBox>(w, "ChkTeityakuguType(1)")->click();
    EXPECT_EQ(Column(grid, 2), std::vector<std::string>(5, "SEEEグラウンドアンカー"));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"複合PC鋼線より線束", "", "", "", ""}));
    ft::Click(w, QStringLiteral("CmdBackNext(1)"));
    auto* g = ListGrid(w);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(C<QPushButton>(w, "CmdBackNext(1)")->isEnabled());
    // The five methods have one standard each, so the rows of this page match the methods one to
    // one. SEEE-21.8 appears twice because two methods carry a standard of that name.
    EXPECT_EQ(Column(g, 4), (std::vector<std::string>{"SEEE-21.8", "SEEE-28.6", "SEEE-17.8", "SEEE-19.3", "SEEE-21.8"}));
    ClickCell(g, 3, 2);
    ClickCell(g, 3, 3);
    EXPECT_TRUE(C<QPushButton>(w, "CmdOK")->isEnabled());
    // Back and on again: the ticks are still there.
    ft::Click(w, QStringLiteral("CmdBackNext(0)"));
    ft::Click(w, QStringLiteral("CmdBackNext(1)"));
    EXPECT_EQ(Column(g, 3), (std::vector<std::string>{"0", "1", "1", "0", "0"}));
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  // The last argument is empty, so nothing is ticked at the opening and the two ticks checked
  // below come from the clicks on rows 2 and 3.
  ASSERT_TRUE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, conv, {}));
  ASSERT_EQ(list->Count(), 5);
  EXPECT_TRUE(list->Item(2)->PCTypeList->Item(1)->IsCheck);  // 16
  EXPECT_TRUE(list->Item(3)->PCTypeList->Item(1)->IsCheck);  // 21
  EXPECT_EQ(list->CheckCNT(), 2);
  EXPECT_EQ(conditions.ZairyouType(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(conditions.TeityakuguType(), (std::vector<bool>{false, true, false}));

  // Cancel after changing the conditions hands nothing back.
  const CDataCheck kept = conditions;
  ft::OnNextModal([&](QWidget* w) {
    // A change of the conditions searches again: every tick is gone.
    C<QCheckBox>(w, "ChkZairyouType(1)")->click();
    EXPECT_FALSE(C<QPushButton>(w, "CmdOK")->isEnabled());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, conv, {}));
  EXPECT_FALSE(conditions.CheckModify(kept));
}

// Each group's "解説" opens its own explanation and leaves the search as it was.
TEST_F(SelectionWindows, GroupExplanationsOpenTheirPopups) {
  auto list = std::make_shared<CSelectAncList>();
  int16_t type = 1;
  CDataCheck conditions;
  IdConvertor conv;
  ft::OnNextModal([&](QWidget* w) {
    const std::vector<std::pair<const char*, const char*>> table = {
        {"PmFlatBtn1", "引張材の構成について"},
        {"PmFlatBtn2", "応力の伝達方式について"},
        {"PmFlatBtn3", "定着機構について"},
        {"PmFlatBtn5", "評定・審査機関について"},
    };
    for (const auto& [button, caption] : table) {
      SCOPED_TRACE(button);
      auto* b = C<forms::FlatButton>(w, QString::fromUtf8(button));
      EXPECT_TRUE(b->isEnabled());
      EXPECT_EQ(b->toolTip(), QString());
      QString shown;
      // A second hook is set from inside the first, for the popup that the coming click opens. The
      // click returns after the popup has closed, so the caption is filled in by then; if no popup
      // opened it would stay empty and fail the comparison.
      ft::OnNextModal([&](QWidget* d) {
        shown = d->windowTitle();
        EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_TRUE(testsupport::RenderPicture(d, QString::fromUtf8(button) + QStringLiteral("-popup.png")));
        ft::Click(d, QStringLiteral("OKButton"));
      });
      b->click();
      EXPECT_EQ(shown, QString::fromUtf8(caption));
    }
    // Nothing was ticked, so the result list must still be empty after four popups; a row here
    // would mean that an explanation had changed a condition.
    EXPECT_EQ(C<forms::Grid>(w, QStringLiteral("SprdKouhou"))->MaxRows(), 0);
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, conv, {}));
}

TEST_F(SelectionWindows, SearchShowsStoredSwitchesAndChosenStandards) {
  auto list = std::make_shared<CSelectAncList>();
  int16_t type = 1;
  CDataCheck conditions;
  // Switching the group off and marking a type in it are separate things: the mark is stored and
  // shown, but its boxes are disabled while the switch is off.
  conditions.SetKata(false);
  conditions.SetKataType({false, true});
  conditions.SetMarks(CDataCheck::GKakou, {false, true});  // 工場加工: hidden, in effect
  conditions.SetZairyouType({true});
  // The settings window's id table; master row 22, steel type 3 is search
  // method 16.
  IdConvertor conv;
  const int16_t old[] = {10, 8, 6, 11, 13, 17, 17, 2, 7, 15, 16, 9, 14, 5, 22,
                         22, 27, 29, 31, 1, 22, 22, 22, 25, 24, 26, 32, 18, 19, 20};
  // Pairs a search method with a master row. The method number equals the position, except that
  // position 27 stands for method 31. Master row 22 occurs at positions 15, 16, 21, 22 and 23, so
  // the row alone doesn't name a method and the steel type has to pick among the five.
  for (int pos = 1; pos <= 30; ++pos) conv.AddId(static_cast<int16_t>(pos == 27 ? 31 : pos), old[pos - 1]);
  ft::OnNextModal([&](QWidget* w) {
    for (int i = 0; i < 4; ++i) {
      auto* b = C<QCheckBox>(w, QStringLiteral("ChkKataType(%1)").arg(i));
      EXPECT_FALSE(b->isEnabled());
      EXPECT_EQ(b->isChecked(), i == 1);
    }
    EXPECT_TRUE(C<QCheckBox>(w, "ChkZairyouType(0)")->isEnabled());
    // 1 and 12: 9, 10, 11, 15, 16, 21, 22, 23, 30 all carry 12.
    EXPECT_EQ(C<forms::Grid>(w, QStringLiteral("SprdKouhou"))->MaxRows(), 9);
    // The button is enabled at the opening because the chosen standard is already ticked, though
    // nothing has been clicked.
    EXPECT_TRUE(C<QPushButton>(w, "CmdOK")->isEnabled());
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmSelectAnchorList_conditions.png")));
    ft::Click(w, QStringLiteral("CmdBackNext(1)"));
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmSelectAnchorList_standards.png")));
    ft::Click(w, QStringLiteral("CmdOK"));
  });
  // The pair is master row 22 with steel type 3. Through the id table it becomes method 16, the
  // fifth of the nine found (9, 10, 11, 15, 16, ...), which is why Item(5) carries the single
  // tick.
  ASSERT_TRUE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, conv, {{22, 3}}));
  EXPECT_EQ(list->CheckCNT(), 1);
  EXPECT_TRUE(list->Item(5)->PCTypeList->Item(1)->IsCheck);  // method 16
  // The hidden group's mark and the switched-off group come back as they went in, so passing
  // through the window doesn't lose settings that the user can't change there.
  EXPECT_EQ(conditions.KakouType(), (std::vector<bool>{false, true}));
  EXPECT_FALSE(conditions.Kata());
}

TEST_F(SelectionWindows, ConditionTableEditSaveAndReopenedSearch) {
  // Rows count from 1, so 0 means that the name wasn't found; the caller has to check this before
  // using the row.
  auto rowOf = [&](forms::Grid* g, const char* name) {
    for (int32_t r = 1; r <= g->MaxRows(); ++r)
      if (g->GetText(1, r) == name) return r;
    return 0;
  };
  // No change: OK asks nothing and nothing is saved.
  ft::OnNextModal([](QWidget* d) { ft::Click(d, QStringLiteral("CmdOK")); });
  EXPECT_FALSE(DlgAncKensaku::ShowForm(cn));

  // From the search window: SuperMC loses くさびナット; the list is searched
  // again with it gone.
  auto list = std::make_shared<CSelectAncList>();
  int16_t type = 1;
  CDataCheck conditions;
  conditions.SetTeityakuguType({false, false, true});
  // The answers are used in order: the first press of CmdOK in the table gets No and keeps the
  // table open, the second gets Yes and saves.
  ft::ScriptMsgBox({forms::vbNo, forms::vbYes});
  ft::OnNextModal([&](QWidget* w) {
    auto* grid = C<forms::Grid>(w, QStringLiteral("SprdKouhou"));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"KPアンカー", "SuperMCアンカー"}));
    ft::OnNextModal([&](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), QStringLiteral("検索条件一覧表"));
      auto* g = C<forms::Grid>(d, QStringLiteral("SprdList"));
      const int32_t smc = rowOf(g, "SuperMCアンカー");
      ASSERT_GT(smc, 0);
      // Column 1 holds the name, so a condition's mark stands one column to the right of its
      // number: 10 in column 11, 13 in column 14.
      EXPECT_EQ(g->GetText(11, smc), "○");  // くさびナット (10) in column 11
      EXPECT_EQ(g->GetText(14, smc), "○");  // 砂防 (13) in column 14
      ClickCell(g, 11, smc);  // not in edit mode: nothing
      EXPECT_EQ(g->GetText(11, smc), "○");
      C<QCheckBox>(d, "ChkInput")->setChecked(true);
      ClickCell(g, 1, smc);  // the name column toggles nothing
      ClickCell(g, 11, smc);
      EXPECT_EQ(g->GetText(11, smc), "");
      EXPECT_TRUE(testsupport::RenderPicture(d, QStringLiteral("DlgAncKensaku.png")));
      ft::Click(d, QStringLiteral("CmdOK"));  // No: stays with its edit
      EXPECT_TRUE(d->isVisible());
      ft::Click(d, QStringLiteral("CmdOK"));  // Yes
    });
    // The click returns after the table has closed, so the new search result can be read on the
    // next line. The hook for the table therefore has to be set before it.
    ft::Click(w, QStringLiteral("CmdJyoukenTable"));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"KPアンカー"}));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  // Cancelling the search window doesn't take the table's edit back: the table saved it on its own
  // when Yes was answered, as the new connection below confirms.
  EXPECT_FALSE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, IdConvertor(), {}));
  // Both boxes come from the table opened inside the search window. The unchanged table confirmed
  // at the start of the test has added none.
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 2u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("データを更新しますか？"));

  // A reopened search on a new connection uses the saved marks.
  db::Connection again;
  again.Open(Db().string());
  CSelectAncList found;
  basSelectAnc::SearchAncList(again, found, conditions);
  ASSERT_EQ(found.Count(), 1);
  EXPECT_EQ(found.Item(1)->AncNo, 28);
}

// "アンカーの勉強へ": the address set under [WebPage] of Sorvant.ini, opened
// only when it is a web address; while the pointer rests on the link it is
// underlined, the pointer is the program folder's icon, the character shows
// its second picture and the balloon speaks; the frame's background undoes it.
TEST_F(SelectionWindows, StudyLinkOpensItsSetAddressWithItsPointerPictureAndBalloon) {
  morlak::g.MainEXEPath = folder.Path().string() + "/";
  std::vector<std::vector<std::string>> launched;
  // Takes the place of the real launcher, so the command is recorded and no browser starts. It
  // holds a reference to the local vector and must be removed before the test ends.
  sys::SetLauncher([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  // The event is sent straight to the widget, so the result doesn't depend on where the real
  // pointer is or on the window system delivering moves.
  auto move = [](QWidget* on) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), on->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(on, &e);
  };
  auto click = [](QWidget* on) {
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The last but one argument lists the buttons held after the event: the left one at the
      // press, none at the release.
      QMouseEvent e(t, QPointF(3, 3), on->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(on, &e);
    }
  };
  // An https address without blanks opens. The empty value, the two other schemes and the address
  // with a blank in it leave the link greyed.
  const struct {
    const char* line;
    const char* opens;  // "" the link is greyed
  } cases[] = {
      {"AncBenkyou=https://example.com/anchor-study", "https://example.com/anchor-study"},
      {"AncBenkyou=", ""},
      {"AncBenkyou=file:///etc/passwd", ""},
      {"AncBenkyou=javascript:alert(1)", ""},
      {"AncBenkyou=https://example.com/a b", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // The stream is a temporary, so the file is replaced, written and closed by the end of this
    // statement, before the window that reads the address is opened.
    std::ofstream(folder.Path() / "Sorvant" / "Sorvant.ini") << "[WebPage]\r\n" << c.line << "\r\n";
    launched.clear();
    auto list = std::make_shared<CSelectAncList>();
    int16_t type = 1;
    CDataCheck conditions;
    ft::OnNextModal([&](QWidget* w) {
      auto* win = static_cast<frmSelectAnchorList*>(w);
      QLabel* link = win->LblHpAddress;
      // A greyed link must not react to the pointer either. The early return skips the hover and
      // click checks, which apply to a usable address; the empty launch record is checked after
      // the window has closed.
      if (!*c.opens) {
        EXPECT_FALSE(link->isEnabled());
        EXPECT_EQ(link->toolTip(), QString::fromUtf8(CommonControl::kNotAvailable));
        move(link);
        EXPECT_FALSE(win->IsLinkHover());
        ft::Click(w, QStringLiteral("CmdCancel"));
        return;
      }
      EXPECT_TRUE(link->isEnabled());
      // Kept as the picture at rest: it has to differ from the one shown on hover and to come back
      // unchanged when the pointer leaves.
      const QImage standing = win->DestPictureBox->pixmap().toImage();
      EXPECT_FALSE(win->DestPictureBox2->isVisible());
      // The pictures lie over the button face where their blue ground was.
      const QColor face = win->palette().color(QPalette::Button);
      EXPECT_EQ(standing.pixelColor(0, 0), face);
      // The balloon is 144 pixels wide, so x = 143 is its last column and this is the top right
      // corner; the character is sampled at its top left corner.
      EXPECT_EQ(win->ChaMaskPictureBox[2].toImage().pixelColor(143, 0), face);
      EXPECT_EQ(win->ChaPictureBox[2].size(), QSize(144, 41));
      EXPECT_EQ(win->ChaPictureBox[0].size(), QSize(87, 93));

      move(link);
      EXPECT_TRUE(win->IsLinkHover());
      EXPECT_TRUE(win->LineHpAddress->isVisible());
      EXPECT_TRUE(win->DestPictureBox2->isVisible());
      EXPECT_EQ(win->Label3->text(), QStringLiteral("アンカーについて勉強をしよう！！"));
      EXPECT_NE(win->DestPictureBox->pixmap().toImage(), standing);  // the second picture
      EXPECT_EQ(win->DestPictureBox->pixmap().toImage(), win->ChaMaskPictureBox[1].toImage());
      // The pointer is the icon of the program folder, pointing with its centre.
      EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor);
      EXPECT_EQ(w->cursor().pixmap().size(), QSize(32, 32));
      // The hot spot is the middle of the 32 by 32 icon: 32 / 2 = 16 in both directions.
      EXPECT_EQ(w->cursor().hotSpot(), QPoint(16, 16));
      EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmSelectAnchorList_study_link.png")));

      move(win->Frame1);
      EXPECT_FALSE(win->IsLinkHover());
      EXPECT_FALSE(win->LineHpAddress->isVisible());
      EXPECT_FALSE(win->DestPictureBox2->isVisible());
      EXPECT_EQ(win->DestPictureBox->pixmap().toImage(), standing);
      EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

      // The hover was just undone, so it is started again; otherwise the check after the click
      // would pass without the click having done anything.
      move(link);
      click(link);
      EXPECT_FALSE(win->IsLinkHover());  // opening undoes the hover
      ft::Click(w, QStringLiteral("CmdCancel"));
    });
    EXPECT_FALSE(frmSelectAnchorList::ShowForm(cn, list, type, conditions, IdConvertor(), {}));
    if (*c.opens) {
      ASSERT_EQ(launched.size(), 1u);
      // The address is the last argument of the launched command, and the arguments before it are
      // not checked.
      EXPECT_EQ(launched[0].back(), c.opens);
    } else {
      EXPECT_TRUE(launched.empty());
    }
  }
  sys::SetLauncher({});
}

TEST_F(SelectionWindows, ConditionTableSaveThatFailsKeepsTheMarksAndTheWindow) {
  // A read-only database file opens read-only; a write on it fails.
  cn.Close();
  db::OpenOptions ro;
  ro.readOnly = true;
  cn.Open(Db().string(), ro);
  // Yes answers the question whether to save, and OK closes the failure notice; the count of two
  // boxes below confirms this. The third answer is there for the steps after the failed save.
  ft::ScriptMsgBox({forms::vbYes, forms::vbOK, forms::vbYes});
  ft::OnNextModal([&](QWidget* d) {
    auto* g = C<forms::Grid>(d, QStringLiteral("SprdList"));
    C<QCheckBox>(d, "ChkInput")->setChecked(true);
    // Row 1 is method 1 and column 2 is condition 1, the pair that the query at the end looks for.
    ClickCell(g, 2, 1);
    EXPECT_EQ(g->GetText(2, 1), "○");
    ft::Click(d, QStringLiteral("CmdOK"));
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_TRUE(ft::ShownMsgBoxes()[1].text.startsWith(
        QStringLiteral("検索条件を保存できませんでした。登録済みの検索条件はそのままです。")));
    EXPECT_EQ(g->GetText(2, 1), "○");  // the edit is still there
    // The delivered marks on reset, then Cancel: nothing written.
    ft::Click(d, QStringLiteral("CmdDefault"));
    EXPECT_EQ(g->GetText(2, 1), "");
    ft::Click(d, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(DlgAncKensaku::ShowForm(cn));
  cn.Close();
  cn.Open(Db().string());
  db::Recordset rs;
  // A set mark is a row of this table, so a count of 0 shows that neither the failed save nor the
  // reset stored one. It is read through a newly opened connection, not from what the window
  // showed.
  rs.Open(cn, "SELECT count(*) FROM CheckMarkTBL WHERE KouhouID = 1 AND TypeItemID = 1");
  EXPECT_EQ(rs.Fields(0).AsInt32(), 0);
}

// Every control the selection windows show takes the mouse where it stands,
// in both choices of the list and on both pages of the search; the list's
// own mode options, beyond its width, are not there to be reached.
TEST_F(SelectionWindows, EveryControlOfTheSelectionWindowsTakesTheMouse) {
  // Findings are gathered per window and reported at the end, so one run shows the faults of the
  // whole set of windows instead of stopping at the first.
  std::map<std::string, std::string> faults;
  auto look = [&](QWidget* w, const std::string& name) {
    // Indexing the map creates the entry, and this happens only when there is a line to add. A
    // window without findings leaves no entry and so causes no failure at the end.
    for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) faults[name] += "\n  " + l;
  };
  for (const int16_t mode : {0, 1}) {
    auto all = AllMethods();
    int16_t type = mode;
    ft::OnNextModal([&](QWidget* w) {
      look(w, "frmAllAnchorList " + std::to_string(mode));
      for (auto* o : w->findChildren<QWidget*>(QRegularExpression("^OptAncSelection"))) {
        EXPECT_FALSE(o->isVisible());
        // Though out of sight, the options still follow the mode: with mode 0 the option ending in
        // "(0)" is checked and the other isn't, and the reverse with mode 1.
        EXPECT_EQ(static_cast<QAbstractButton*>(o)->isChecked(), o->objectName().endsWith(mode ? "(1)" : "(0)"));
      }
      ft::Click(w, QStringLiteral("CmdCancel"));
    });
    frmAllAnchorList::ShowForm(all, type);
  }
  int16_t type = 1;
  CDataCheck conditions;
  IdConvertor conv;
  auto found = std::make_shared<CSelectAncList>();
  ft::OnNextModal([&](QWidget* w) {
    // The standards page lists what the search found, so conditions are ticked first to fill it
    // before it is examined.
    for (int i = 0; i < 3; ++i) C<QCheckBox>(w, QStringLiteral("ChkZairyouType(%1)").arg(i))->click();
    look(w, "frmSelectAnchorList");
    ft::Click(w, QStringLiteral("CmdBackNext(1)"));
    look(w, "frmSelectAnchorList standards");
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  frmSelectAnchorList::ShowForm(cn, found, type, conditions, conv, {});
  ft::OnNextModal([&](QWidget* d) {
    look(d, "DlgAncKensaku");
    ft::Click(d, QStringLiteral("CmdCancel"));
  });
  DlgAncKensaku::ShowForm(cn);
  // A hook is used up when its window opens. One left over would mean that a window never appeared
  // and its controls were never examined.
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  for (const auto& [name, lines] : faults) ADD_FAILURE() << name << ":" << lines;
}

TEST_F(SelectionWindows, RenderAllMethodsWindow) {
  auto list = AllMethods();
  list->Item(2)->PCTypeList->Item(1)->IsCheck = true;
  list->Item(4)->PCTypeList->Item(2)->IsCheck = true;
  int16_t type = 1;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_TRUE(testsupport::RenderPicture(w, QStringLiteral("frmAllAnchorList.png")));
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  frmAllAnchorList::ShowForm(list, type);
}


// Every delivered method name and tendon kind reads whole in every list that
// shows them, at the program's font: six methods are named
// "PC鋼より線アンカー（標準型A）" to "（標準型G）" and differ only at the end.
TEST_F(SelectionWindows, EveryDeliveredMethodNameAndKindShowsWhole) {
  std::set<std::string> names;
  // Each call of AllMethods builds a new list that lives until the end of its expression. The set
  // keeps copies of the names and drops the repeated ones, which takes 23 methods down to 18
  // names.
  for (int16_t i = 1; i <= AllMethods()->Count(); ++i) names.insert(AllMethods()->Item(i)->AncName);
  ASSERT_EQ(names.size(), 18u);  // 23 methods, some permanent and temporary under one name
  // The names a grid shows in a column, each once.
  auto shown = [](forms::Grid* g, int col) {
    std::set<std::string> out;
    for (int32_t r = 1; r <= g->MaxRows(); ++r)
      if (!g->GetText(col, r).empty()) out.insert(g->GetText(col, r));
    return out;
  };
  struct List {
    const char* name;
    std::function<void()> open;  // opens the window, its hook set
  };
  std::map<std::string, std::string> cut;
  std::map<std::string, size_t> count;
  auto look = [&](QWidget* w, const char* name, forms::Grid* g, int col) {
    count[name] = shown(g, col).size();
    // An empty string means that nothing in the window is cut off; otherwise the texts concerned
    // are joined, to be shown in the failure message.
    cut[name] = ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromUtf8(name) + QStringLiteral(".png")));
  };
  int16_t type = 1;
  auto all = AllMethods();
  CDataCheck conditions;
  IdConvertor conv;
  auto found = std::make_shared<CSelectAncList>();
  // The entries hold references to the local variables above, so they can be run only within this
  // test. A window's hook is set inside its own entry, right before the window opens, so that it
  // can't be taken by another one.
  const std::vector<List> lists = {
      {"frmAllAnchorList",
       [&] {
         ft::OnNextModal([&](QWidget* w) {
           look(w, "frmAllAnchorList", ListGrid(w), 2);
           ft::Click(w, QStringLiteral("CmdCancel"));
         });
         frmAllAnchorList::ShowForm(all, type);
       }},
      // The search with every tendon make-up ticked finds every permanent
      // method: its result list, then its standards page.
      {"frmSelectAnchorList",
       [&] {
         ft::OnNextModal([&](QWidget* w) {
           for (int i = 0; i < 3; ++i) C<QCheckBox>(w, QStringLiteral("ChkZairyouType(%1)").arg(i))->click();
           look(w, "frmSelectAnchorList", C<forms::Grid>(w, QStringLiteral("SprdKouhou")), 2);
           ft::Click(w, QStringLiteral("CmdBackNext(1)"));
           look(w, "frmSelectAnchorList-standards", ListGrid(w), 2);
           ft::Click(w, QStringLiteral("CmdCancel"));
         });
         frmSelectAnchorList::ShowForm(cn, found, type, conditions, conv, {});
       }},
      {"DlgAncKensaku",
       [&] {
         ft::OnNextModal([&](QWidget* d) {
           look(d, "DlgAncKensaku", C<forms::Grid>(d, QStringLiteral("SprdList")), 1);
           ft::Click(d, QStringLiteral("CmdCancel"));
         });
         DlgAncKensaku::ShowForm(cn);
       }},
  };
  for (const List& l : lists) l.open();
  // Three windows give four entries because the search window is examined twice, on its conditions
  // page and on its standards page. The count also shows that every hook ran; an unopened window
  // would be missing here.
  ASSERT_EQ(cut.size(), 4u);
  for (const auto& [name, text] : cut) EXPECT_EQ(text, "") << name;
  EXPECT_EQ(count["frmAllAnchorList"], names.size());
  EXPECT_EQ(count["DlgAncKensaku"], names.size());
  EXPECT_GE(count["frmSelectAnchorList"], 10u);
  // Moving to the standards page must not lose a method name: it has to show as many different
  // names as the result list.
  EXPECT_EQ(count["frmSelectAnchorList-standards"], count["frmSelectAnchorList"]);
}

// The condition table on the delivered methods: every line of a condition
// column's own heads on one line of its column ("合成樹脂" was broken into
// "合成樹" and "脂"), and the explanation buttons within the grid's view
// without scrolling sideways (they stood half beyond its edge).
TEST_F(SelectionWindows, ConditionTableHeadsWholeAndButtonsInView) {
  ft::OnNextModal([&](QWidget* d) {
    auto* g = C<forms::Grid>(d, QStringLiteral("SprdList"));
    ASSERT_GE(g->MaxRows(), 20);
    // Column 1 is the method name and column 16 the explanation button, so 2 to 15 are the
    // condition columns.
    for (int c = 2; c <= 15; ++c)
      for (int32_t r : {sheet::kSpreadHeader + 1, sheet::kSpreadHeader + 2}) {
        int32_t c0 = c, r0 = r, nc = 1, nr = 1;
        g->GetCellSpan(c, r, &c0, &r0, &nc, &nr);
        // The starting values describe a single cell of its own. Cells covered by another head's
        // span, heads wider than one column and empty heads are left out, since their text isn't
        // bound to this column's width. The row span isn't tested, so a head reaching over both
        // header rows is still measured.
        if (c0 != c || r0 != r || nc != 1 || g->HeaderText(c, r).empty()) continue;
        EXPECT_LE(g->TextPixels(c, r), g->ColPixels(c)) << c << " " << g->HeaderText(c, r);
      }
    EXPECT_LE(g->CellRect(16, 1).right(), g->viewport()->width()) << "説明";
    // Guards the line before it: an empty rectangle would also lie within the view, so the button
    // column must have a real width.
    EXPECT_LT(g->CellRect(16, 1).left(), g->CellRect(16, 1).right());
    EXPECT_EQ(ft::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    ft::Click(d, QStringLiteral("CmdCancel"));
  });
  DlgAncKensaku::ShowForm(cn);
}

}  // namespace

namespace {

// Adds what the explanation tests share to the window fixture: finding a method's row, installing
// the texts, and one check of the explanation window, which is opened both from the method list
// and from the condition table.
struct Explanations : SelectionWindows {
  static int32_t RowOf(forms::Grid* g, int col, const char* text) {
    for (int32_t r = 1; r <= g->MaxRows(); ++r)
      if (g->GetText(col, r) == text) return r;
    return 0;
  }
  // The association's texts of the KP anchor (28) and its page; the method
  // with id 1 shares the contact.
  void InstallContents() const {
    // The file is written in code page 932. Method 28 gets two of the four feature lines, so the
    // other two show how missing texts appear. Its contact stands under number 1, the method it
    // shares it with. A test that doesn't call this sees the window without texts.
    testsupport::WriteAll(folder.Path() / "KorvelData" / "AncKaisetu.ini",
                          vb::ToCP932("[Method28]\r\nTokutyou1=特長その一\r\nTokutyou2=特長その二\r\n"
                                      "[Contact1]\r\nName=協会A\r\nTEL=03-0000-0000\r\n"
                                      "Portal=https://temira.example/kp\r\n"));
  }
  // The lines vector must hold four entries, as it is indexed without a range check. The contact
  // is compared as shown in the grid, empty when there is none, and page tells whether the frame
  // with the link has to be present.
  static void ExpectExplanation(QWidget* d, const QString& name, const std::vector<QString>& lines,
                                const std::string& contact, bool page) {
    EXPECT_EQ(d->objectName(), QStringLiteral("frmAncKaisetuDlg"));
    EXPECT_EQ(d->windowTitle(), name + QStringLiteral("の説明"));
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(ft::ChildAs<QLabel>(d, QStringLiteral("LblTokutyou(%1)").arg(i))->text(), lines[static_cast<size_t>(i - 1)]);
    auto* g = ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdContact"));
    EXPECT_EQ(g->GetText(0, 1), "製品名");
    EXPECT_EQ(QString::fromStdString(g->GetText(1, 1)), name);
    EXPECT_EQ(g->GetText(1, 2), contact);
    EXPECT_EQ(ft::ChildAs<QWidget>(d, QStringLiteral("FrameTEMIRA"))->isVisibleTo(d), page);
  }
};

TEST_F(Explanations, TheListsExplainEveryPermanentMethodThroughItsButton) {
  InstallContents();
  auto list = AllMethods();
  int16_t type = 1;
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ListGrid(w);
    const int32_t kp = RowOf(g, 2, "KPアンカー");
    ASSERT_GT(kp, 0);
    // Selects the cell that CellType and Lock then describe, so both calls have to come before
    // those checks.
    g->SetCol(5);
    g->SetRow(kp);
    EXPECT_EQ(g->CellType(), sheet::CellTypeButton);
    EXPECT_FALSE(g->Lock());
    // A grid may have no tool tip function at all, so this is tested before the function is
    // called.
    EXPECT_TRUE(g->CellToolTip == nullptr || g->CellToolTip(5, kp).isEmpty());
    ft::OnNextModal([&](QWidget* d) {
      ExpectExplanation(d, QStringLiteral("KPアンカー"),
                        {QStringLiteral("・特長その一"), QStringLiteral("・特長その二"), QStringLiteral("・"), QStringLiteral("・")},
                        "協会A", true);
      EXPECT_EQ(ft::ChildAs<forms::Grid>(d, QStringLiteral("SprdContact"))->GetText(1, 4), "03-0000-0000");
      // The link is underlined, with the program's pointer, only while the
      // mouse is on it; on the frame around it both go again.
      auto move = [](QWidget* on) {
        QMouseEvent e(QEvent::MouseMove, QPointF(1, 1), on->mapToGlobal(QPointF(1, 1)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(on, &e);
      };
      auto* line = ft::ChildAs<QWidget>(d, QStringLiteral("LineHpAddress"));
      EXPECT_FALSE(line->isVisibleTo(d));
      // The label's own font stays without underline; the line under the link is a separate widget
      // that is shown and hidden.
      EXPECT_FALSE(ft::ChildAs<QLabel>(d, QStringLiteral("LblHpAddress"))->font().underline());
      move(ft::ChildAs<QWidget>(d, QStringLiteral("LblHpAddress")));
      EXPECT_TRUE(line->isVisibleTo(d));
      EXPECT_NE(d->cursor().shape(), Qt::ArrowCursor);
      move(ft::ChildAs<QWidget>(d, QStringLiteral("FrameTEMIRA")));
      EXPECT_FALSE(line->isVisibleTo(d));
      EXPECT_EQ(d->cursor().shape(), Qt::ArrowCursor);
      // A click on the link opens the method's page.
      std::vector<std::string> opened;
      sys::SetLauncher([&](const std::vector<std::string>& argv) {
        opened = argv;
        return true;
      });
      for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QWidget* link = ft::ChildAs<QWidget>(d, QStringLiteral("LblHpAddress"));
        QMouseEvent e(t, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(link, &e);
      }
      // The launcher refers to a local vector, so it is removed before the ASSERT below, which
      // could leave this hook early.
      sys::SetLauncher({});
      ASSERT_FALSE(opened.empty());
      EXPECT_EQ(opened.back(), "https://temira.example/kp");
      EXPECT_TRUE(testsupport::RenderPicture(d, QStringLiteral("frmAncKaisetuDlg.png")));
      ft::Click(d, QStringLiteral("OKButton"));
    });
    // The click opens the explanation and returns once its hook has closed it. The hook must be
    // set by then, and the list window has to be still open afterwards.
    ClickCell(g, 5, kp);
    EXPECT_TRUE(w->isVisible());
    ft::Click(w, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(frmAllAnchorList::ShowForm(list, type));
}

TEST_F(Explanations, TheConditionTableExplainsTheMethodOfItsRow) {
  ft::OnNextModal([&](QWidget* d) {
    auto* g = C<forms::Grid>(d, QStringLiteral("SprdList"));
    const int32_t smc = RowOf(g, 1, "SuperMCアンカー");
    ASSERT_GT(smc, 0);
    g->SetCol(16);
    g->SetRow(smc);
    EXPECT_EQ(g->CellType(), sheet::CellTypeButton);
    EXPECT_FALSE(g->Lock());
    // Without the associations' texts the window names the method only.
    ft::OnNextModal([&](QWidget* e) {
      // InstallContents wasn't called, so the four lines show their bullet alone, the contact is
      // empty and the link's frame is hidden.
      ExpectExplanation(e, QStringLiteral("SuperMCアンカー"),
                        {QStringLiteral("・"), QStringLiteral("・"), QStringLiteral("・"), QStringLiteral("・")}, "", false);
      ft::CloseBox(e);
    });
    ClickCell(g, 16, smc);
    EXPECT_TRUE(d->isVisible());
    ft::Click(d, QStringLiteral("CmdCancel"));
  });
  EXPECT_FALSE(DlgAncKensaku::ShowForm(cn));
}

}  // namespace
