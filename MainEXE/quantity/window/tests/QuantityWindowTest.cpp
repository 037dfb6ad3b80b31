// The quantity-conditions window, its dialogs and the results window,
// driven through their named controls.
#include <gtest/gtest.h>

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <QtCore/QFileInfo>

#include "platform/report/tests/PreviewCheck.h"
#include "platform/system/Desktop.h"
#include "MainEXE/quantity/sheets/SheetLayout.h"
#include "MainEXE/quantity/window/DlgSuuryouDoshitsu.h"
#include "MainEXE/quantity/window/SuuryouDialogs.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "MainEXE/quantity/window/frmSuuryouList.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/forms/grid/Grid.h"
#include "platform/sheet/Color.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/PrintDialogs.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/print/Printer.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {
namespace quantity_window_test {

using namespace suuryouwin;
using forms::testing::ChildAs;
using forms::testing::Click;

namespace {

constexpr double U = -1e308;

class FakeCatalogue : public suuryou::ICatalogue {
 public:
  std::vector<suuryoucat::ListItem> Kouzai() override { return {{"PC鋼より線", 1}}; }
  std::vector<suuryoucat::ListItem> Kouhou(int16_t) override { return {{"標準型A", 1}}; }
  suuryoucat::KikakuList Kikaku(int16_t, int16_t) override { return {true, {{"12.7mm", 0}}}; }
  std::vector<suuryoucat::ListItem> Yobina(int16_t, int16_t, int16_t) override {
    return {{"E5-1", 0}, {"E5-2", 1}, {"E5-3", 2}};
  }
  suuryoucat::TendonQuantity Quantity(int16_t, int16_t, int16_t, int16_t, int16_t) override { return {}; }
};

// Keeps a picture of the window and checks that its texts read whole.
void Render(QWidget* w, const char* name) {
  EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << name;
  EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name;
}

std::shared_ptr<CDataAncTyouItem> Row(std::string name, int16_t n, double thick, std::vector<double> soil) {
  auto r = std::make_shared<CDataAncTyouItem>();
  r->AncName = std::move(name), r->AncHonsuu = n, r->HanPlateAtusa = thick;
  r->SetSakukouList(std::move(soil));
  return r;
}

CDataSuuryouJyouken ThreeRows() {
  CDataSuuryouJyouken q;
  q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 2;
  q.Td = 412.5f, q.yotyou = 1.0, q.La = 4.5, q.fai = 115, q.Sakukoutype = 0, q.KumitateType = 0;
  q.AnctyouList->Add(Row("A", 6, 0.5, {3.0, U, U, 5.5, U}));
  q.AnctyouList->Add(Row("B", 4, 0.5, {2.0, 4.0, U, 2.5, U}));
  q.AnctyouList->Add(Row("C", 2, 0.5, {U, U, 1.5, U, 7.0}));
  return q;
}

// The sheets of ThreeRows with one cost line (10 m of strand) per row.
suuryousheet::QuantitySheets ThreeRowSheets(bool withSummary) {
  CDataSuuryouJyouken q = ThreeRows();
  clsSuuryouList L;
  for (int r = 0; r < 3; ++r) {
    auto l = L.AddNew()->AddNew();
    l->Koumoku = "PC鋼より線", l->Tani = "m", l->Suryou = 10.0f;
  }
  suuryousheet::SheetTexts t{"単管", "E5-3", "PC鋼より線", "現場組立加工", "簡易防食", 412.5f};
  return suuryousheet::BuildSheets(q, t, L, withSummary);
}

struct Window {
  explicit Window(const CDataSuuryouJyouken& q) : w(nullptr, std::make_unique<FakeCatalogue>()) {
    w.Begin(q);
    w.show();
  }
  std::vector<std::string> Names() {
    std::vector<std::string> v;
    for (int r = 1; r <= w.SprdAnchorInf->MaxRows(); ++r) v.push_back(w.SprdAnchorInf->GetText(1, r));
    return v;
  }
  frmSuuryouJyouken w;
};

// A program folder with the delivered cost files, the project's cost
// choices set to them; both put back afterwards.
struct CostFolder {
  testsupport::TestProgramFolder folder;
  std::string saved = clsFrmOut::MainEXEPath();
  typCOND_CHOICE savedChoice = projectfile::Records().CondChoice;
  CostFolder() {
    clsFrmOut::SetMainEXEPath(folder.Path().string() + "/");
    clsFrmOut::SetAncDBDataPath("KorvelData\\AncDB00\\");
    clsFrmSet().DataInit(projectfile::Records().CondChoice);
  }
  ~CostFolder() {
    projectfile::Records().CondChoice = savedChoice;
    clsFrmOut::SetMainEXEPath(saved);
  }
};

class QuantityWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
  }
  void TearDown() override { forms::testing::ResetMsgBox(); }
};

}  // namespace

TEST_F(QuantityWindowTest, ShowsTheConditions) {
  Window x(ThreeRows());
  frmSuuryouJyouken& w = x.w;
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("数量計算の条件"));
  EXPECT_EQ(w.CmbKouzai->currentText(), QString::fromUtf8("PC鋼より線"));
  EXPECT_EQ(w.CmbYobina->currentText(), "E5-3");
  EXPECT_EQ(w.imNLoss->Text(), "2.2");
  EXPECT_EQ(w.SprdAnchorInf->MaxRows(), 3);
  EXPECT_EQ(w.SprdAnchorInf->GetText(3, 1), "10.0");  // 9.0 + 1.0
  EXPECT_EQ(w.SprdAnchorInf->GetText(13, 1), "0.28");
  EXPECT_EQ(w.LblSouHonsuu->text(), "12");
  EXPECT_EQ(w.LblAncCount->text(), QString::fromUtf8("アンカータイプ数 ：  3"));
  // Only the count and the grout column carry a solid black right edge,
  // also on a row added later.
  Click(&w, "CmdNew");
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 14; ++c) {
      const sheet::CellStyle& st = w.SprdAnchorInf->CellAt(c, r)->style;
      const bool edge = (st.border & sheet::kBorderRight) != 0;
      EXPECT_EQ(edge, c == 2 || c == 13) << c << "," << r;
      if (edge) { EXPECT_EQ(st.borderColor, sheet::RGB(0, 0, 0)); }
      if (edge) { EXPECT_EQ(st.borderStyle, 1); }
    }
  for (QWidget* b : {w.CmdFai, w.CmdYotyou, w.CmdSankou}) EXPECT_TRUE(b->isEnabled());
  // Clearing 足場工 greys its box and unit.
  w.ChkAshiba->setChecked(false);
  EXPECT_FALSE(w.imNAshiba->isEnabled());
  EXPECT_FALSE(w.LblAshiba->isEnabled());
  w.ChkAshiba->setChecked(true);
  EXPECT_TRUE(w.imNAshiba->isEnabled());
  Render(&w, "frmSuuryouJyouken.png");
}

TEST_F(QuantityWindowTest, DeleteKeyEmptiesEveryNumberBox) {
  Window x(ThreeRows());
  for (const char* name : {"imNTd", "imNSakukoukei", "imNYotyou", "imNLa", "imNPlateH", "imNPlateThick", "imNLoss",
                           "imNIsetu", "imNAshiba", "imNExtenshion", "imNHeisokutyou", "imNKusabiKousokugu"}) {
    auto* box = ChildAs<forms::NumberBox>(&x.w, name);
    box->SetText("1");
    // The caret at the end: the key itself would delete nothing.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &del);
    EXPECT_EQ(box->Text(), "") << name;
  }
  // Another key leaves the box as it is.
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  x.w.imNTd->SetText("412.5");
  QCoreApplication::sendEvent(x.w.imNTd, &home);
  EXPECT_EQ(x.w.imNTd->Text(), "412.5");
}

TEST_F(QuantityWindowTest, DeleteKeyInTheGridLeavesTheLockedCells) {
  Window x(ThreeRows());
  forms::Grid& g = *x.w.SprdAnchorInf;
  const std::vector<std::string> row3 = [&] {
    std::vector<std::string> t;
    for (int c = 1; c <= 14; ++c) t.push_back(g.GetText(c, 3));
    return t;
  }();
  auto del = [&] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&g, &e);
  };
  // The active cell alone.
  g.SetActiveCell(2, 1);
  del();
  EXPECT_EQ(g.GetText(2, 1), "");
  EXPECT_EQ(g.GetText(1, 1), "A");
  // A block of rows 1 and 2: every unlocked cell emptied, the full length,
  // anchor length, free length, drilling length and grout kept until the
  // cell is left; row 3 untouched.
  const std::string full2 = g.GetText(3, 2), grout2 = g.GetText(13, 2);
  g.SetSelection(1, 1, 14, 2);
  del();
  for (int c : {1, 2, 6, 8, 9, 10, 11, 12, 14}) EXPECT_EQ(g.GetText(c, 2), "") << c;
  EXPECT_EQ(g.GetText(3, 2), full2);
  EXPECT_EQ(g.GetText(13, 2), grout2);
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(g.GetText(c, 3), row3[static_cast<size_t>(c - 1)]) << c;
}

// An entry typed into the last row and closed with Return leaves the active
// cell where it is: the total and the computed cells follow the entry all
// the same.
TEST_F(QuantityWindowTest, AnEntryInTheLastRowUpdatesTheTotalAndComputedCells) {
  Window x(ThreeRows());
  forms::Grid& g = *x.w.SprdAnchorInf;
  auto type = [&](int col, const char* keys) {
    g.SetActiveCell(col, 3);
    QTest::keyClicks(&g, keys);
    ASSERT_TRUE(g.IsEditing());
    QTest::keyClick(&g, Qt::Key_Return);
    ASSERT_FALSE(g.IsEditing());
  };
  // 6 + 4 + 5 anchors.
  type(2, "5");
  EXPECT_EQ(g.ActiveRow(), 3);
  EXPECT_EQ(x.w.LblSouHonsuu->text(), "15");
  // Row C drills 1.5 + 7.0 m; 2 m more in the first soil: ΣL 10.5 m and
  // grout (0.115 m)² × π / 4 × 10.5 m × (1 + 2.2) = 0.349 m³.
  type(8, "2");
  EXPECT_EQ(g.GetText(7, 3), "10.5");
  EXPECT_EQ(g.GetText(13, 3), "0.35");
}

// A damaged project's anchor-body length of -1e38: its box can only show
// its lower limit 0.1, on which the take-off would go on unnoticed.
// "計算書作成" refuses it, also after a list was chosen again, until the box
// is entered anew; then the sheets are made.
TEST_F(QuantityWindowTest, ANumberItsBoxCouldNotHoldIsRefusedUntilEntered) {
  CostFolder cost;
  CDataSuuryouJyouken q = ThreeRows();
  q.La = -1e38;
  q.PlateHaba = 230, q.PlateAtusa = 19, q.TeityakuMethodType = 0, q.IsDaiza = 1;
  q.IsIsetu = 0, q.IsAshiba = 0;
  Window x(q);
  frmSuuryouJyouken& w = x.w;
  EXPECT_EQ(w.imNLa->Text(), "0.1");
  const QString numbers = QString::fromUtf8(suuryou::kNumbersMessage);
  forms::testing::ScriptMsgBox({0});
  Click(&w, "CmdMakeSuuryouList");
  ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, numbers);
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().title, QString::fromUtf8("入力条件エラー"));
  w.CmbYobina->setCurrentIndex(1);
  emit w.CmbYobina->activated(1);
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({0});
  Click(&w, "CmdMakeSuuryouList");
  ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, numbers);

  w.imNLa->SetText("4.5");
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({0, 0});
  bool shown = false;
  forms::testing::OnNextModal([&](QWidget* results) {
    shown = results->windowTitle() == QString::fromUtf8("数量計算結果");
    Click(results, "CancelButton");
  });
  Click(&w, "CmdMakeSuuryouList");
  EXPECT_TRUE(shown);
  for (const auto& m : forms::testing::ShownMsgBoxes()) EXPECT_NE(m.text, numbers);
}

// An item reported as not entered gets the cursor: what the user types
// after closing the message goes into that box.
TEST_F(QuantityWindowTest, AnItemNotEnteredGetsTheCursor) {
  CostFolder cost;
  CDataSuuryouJyouken q = ThreeRows();
  q.TeityakuMethodType = 0, q.IsDaiza = 1, q.IsIsetu = 0, q.IsAshiba = 0;
  Window x(q);
  frmSuuryouJyouken& w = x.w;
  QApplication::setActiveWindow(&w);
  struct Case {
    const char* item;
    forms::NumberBox* box;
  };
  for (const Case& c : {Case{"プレート幅", w.imNPlateH}, Case{"プレート厚さ", w.imNPlateThick}, Case{"削孔径", w.imNSakukoukei}}) {
    w.imNPlateH->SetText(c.box == w.imNPlateH ? "" : "230");
    w.imNPlateThick->SetText(c.box == w.imNPlateThick ? "" : "19");
    w.imNSakukoukei->SetText(c.box == w.imNSakukoukei ? "" : "115");
    w.CmdCancel->setFocus();
    forms::testing::ResetMsgBox();
    forms::testing::ScriptMsgBox({0});
    Click(&w, "CmdMakeSuuryouList");
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u) << c.item;
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text.toStdString(), std::string(c.item) + "が入力されていません。入力して下さい。");
    EXPECT_EQ(QApplication::focusWidget(), c.box) << c.item;
  }
}

// The row buttons and the pop-up items, each from rows A, B, C with the
// active row given.
TEST_F(QuantityWindowTest, RowButtonsAndPopup) {
  struct Case {
    const char* control;
    int active;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"CmdNew", 2, {"A", "B", "C", ""}},      {"CmdAdd", 1, {"", "A", "B", "C"}},
      {"CmdDelete", 2, {"A", "C"}},            {"CmdUpDown_0", 3, {"A", "C", "B"}},
      {"CmdUpDown_1", 1, {"B", "A", "C"}},     {"CmdUpDown_0", 1, {"A", "B", "C"}},
      {"PopupAdd", 1, {"A", "B", "C", ""}},    {"PopupInsert", 3, {"A", "B", "", "C"}},
      {"PopupDelete", 3, {"A", "B"}},          {"PopupDOWN", 2, {"A", "C", "B"}},
      // All three are 10.0 m long; the counts 6, 4, 2 decide.
      {"CmdSort_0", 1, {"C", "B", "A"}},       {"CmdSort_1", 3, {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    Window x(ThreeRows());
    x.w.SprdAnchorInf->SetActiveCell(1, c.active);
    if (QString(c.control).startsWith("Popup")) {
      auto* a = x.w.findChild<QAction*>(c.control);
      ASSERT_TRUE(a) << c.control;
      x.w.PreparePopup();
      EXPECT_TRUE(a->isVisible()) << c.control;
      EXPECT_FALSE(x.w.PopupKetugou->isVisible());
      a->trigger();
    } else {
      Click(&x.w, c.control);
    }
    EXPECT_EQ(x.Names(), c.names) << c.control;
  }
}

TEST_F(QuantityWindowTest, MergeAskedInItsDialog) {
  // Rows B and C of one anchor length 9.0 (0.5 + 8.5); counts 4 and 2.
  CDataSuuryouJyouken q = ThreeRows();
  q.AnctyouList->item(2)->SetSakukouList({3.0, U, U, 5.5, U});
  // Cancel: nothing changes.
  {
    Window x(q);
    x.w.SprdAnchorInf->SetActiveCell(1, 2);
    x.w.SprdAnchorInf->SetSelection(1, 2, 14, 3);
    x.w.PreparePopup();
    EXPECT_TRUE(x.w.PopupKetugou->isVisible());
    EXPECT_FALSE(x.w.PopupAdd->isVisible());
    forms::testing::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->objectName(), "DlgSuuryouTougou");
      auto* list = ChildAs<forms::Grid>(d, "SprdList");
      EXPECT_EQ(list->MaxRows(), 2);
      Click(d, "CancelButton");
    });
    Click(&x.w, "Command6");
    EXPECT_EQ(x.Names(), (std::vector<std::string>{"A", "B", "C"}));
  }
  // 統合: one row of 6 anchors in B's place. Averages: class 1 (3.0 x 4)/6
  // = 2.0; class 3 (1.5 x 2)/6 = 0.5; class 4 (5.5 x 4)/6 = 3.667 -> 3.7;
  // class 5 (7.0 x 2)/6 = 2.333 -> 2.3. 軟岩 is the largest and takes
  // 9.0 - (0.5 + 2.0 + 0.5 + 2.3) = 3.7.
  Window x(q);
  x.w.SprdAnchorInf->SetActiveCell(1, 2);
  x.w.SprdAnchorInf->SetSelection(1, 2, 14, 3);
  forms::testing::OnNextModal([](QWidget* d) {
    auto* merged = ChildAs<forms::Grid>(d, "SprdAnchorInf");
    EXPECT_EQ(merged->GetText(2, 1), "6");
    EXPECT_EQ(merged->GetText(4, 1), "9.0");
    // The count column is closed by a solid black line in both grids; the
    // computed cells (full length, anchor length, drilling length) are
    // pale yellow above and pale green in the merged row.
    for (const char* name : {"SprdList", "SprdAnchorInf"}) {
      auto* g = ChildAs<forms::Grid>(d, name);
      const int32_t locked = std::string(name) == "SprdList" ? sheet::RGB(255, 255, 221) : sheet::RGB(234, 254, 218);
      for (int c = 1; c <= 12; ++c) {
        const sheet::CellStyle& st = g->CellAt(c, 1)->style;
        EXPECT_EQ((st.border & sheet::kBorderRight) != 0, c == 2) << name << " " << c;
        EXPECT_EQ(st.backColor == locked, c == 3 || c == 4 || c == 6) << name << " " << c;
      }
    }
    Render(d, "DlgSuuryouTougou.png");
    Click(d, "OKButton");
  });
  Click(&x.w, "Command6");
  EXPECT_EQ(x.Names(), (std::vector<std::string>{"A", "B"}));
  forms::Grid& g = *x.w.SprdAnchorInf;
  EXPECT_EQ(g.GetText(2, 2), "6");
  EXPECT_EQ(g.GetText(8, 2), "2.0");
  EXPECT_EQ(g.GetText(10, 2), "0.5");
  EXPECT_EQ(g.GetText(11, 2), "3.7");
  EXPECT_EQ(g.GetText(12, 2), "2.3");
  EXPECT_EQ(x.w.LblSouHonsuu->text(), "12");
  EXPECT_EQ(x.w.LblAncCount->text(), QString::fromUtf8("アンカータイプ数 ：  2"));
}

TEST_F(QuantityWindowTest, AllClearAndBulkNaming) {
  Window x(ThreeRows());
  forms::testing::ScriptMsgBox({forms::vbNo});
  Click(&x.w, "CmdAllClear");
  EXPECT_EQ(x.w.SprdAnchorInf->MaxRows(), 3);
  forms::testing::ScriptMsgBox({forms::vbYes});
  Click(&x.w, "CmdAllClear");
  EXPECT_EQ(forms::testing::ShownMsgBoxes().back().text, QString::fromUtf8("数量計算の条件を全て削除しますか？"));
  EXPECT_EQ(x.w.SprdAnchorInf->MaxRows(), 1);
  EXPECT_EQ(x.w.imNLoss->Text(), "2.2");
  EXPECT_EQ(x.w.CmbKouzai->currentIndex(), -1);
  EXPECT_EQ(x.w.CmbInjectionPipe->currentIndex(), 1);
  EXPECT_TRUE(x.w.ChkBousyoku->isChecked());

  Window y(ThreeRows());
  forms::testing::OnNextModal([](QWidget* d) {
    auto* o0 = ChildAs<QRadioButton>(d, "Option_0");
    EXPECT_TRUE(ChildAs<QRadioButton>(d, "Option_1")->isChecked());
    o0->setChecked(true);
    EXPECT_EQ(ChildAs<QLabel>(d, "LblLength")->text(), QString::fromUtf8("アンカー長"));
    ChildAs<forms::TextBox>(d, "txtAdd")->SetText(QString::fromUtf8("型"));
    Click(d, "OKButton");
  });
  Click(&y.w, "CmbSetAncName");
  EXPECT_EQ(y.Names(), (std::vector<std::string>{"9.0m型", "9.0m型", "9.0m型"}));
  EXPECT_EQ(y.w.Core().Copy()->InputType, 0);
}

// Naming by the full length carries the allowance's decimals; a cancelled
// naming hands back the option last chosen and the given text.
TEST_F(QuantityWindowTest, BulkNamingByTheFullLengthAndCancelled) {
  CDataSuuryouJyouken q = ThreeRows();
  q.yotyou = 1.25;  // every row 9.0 m: 9.0 + 1.25 = 10.25 m
  Window x(q);
  forms::testing::OnNextModal([](QWidget* d) {
    ChildAs<QRadioButton>(d, "Option_1")->setChecked(true);
    EXPECT_EQ(ChildAs<QLabel>(d, "LblLength")->text(), QString::fromUtf8("全長(テンドン長)"));
    ChildAs<forms::TextBox>(d, "txtAdd")->SetText(QString::fromUtf8(" タイプ"));
    Click(d, "OKButton");
  });
  Click(&x.w, "CmbSetAncName");
  const std::string name = "10.25m タイプ";
  EXPECT_EQ(x.Names(), (std::vector<std::string>{name, name, name}));
  EXPECT_EQ(x.w.Core().Copy()->InputType, 1);

  int16_t kind = 1;
  std::string add = " タイプ";
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_TRUE(ChildAs<QRadioButton>(d, "Option_1")->isChecked());
    EXPECT_EQ(ChildAs<QLabel>(d, "LblLength")->text(), QString::fromUtf8("全長(テンドン長)"));
    ChildAs<QRadioButton>(d, "Option_0")->setChecked(true);
    ChildAs<forms::TextBox>(d, "txtAdd")->SetText(QString::fromUtf8("型"));
    Click(d, "CancelButton");
  });
  EXPECT_FALSE(DlgSuuryouAncName::ShowForm(kind, add));
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(add, " タイプ");
}

TEST_F(QuantityWindowTest, PlateReferenceFillsThePlateBoxes) {
  testsupport::TestProgramFolder folder;
  Window x(ThreeRows());
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->objectName(), "DlgSuuryouPlateList");
    auto* types = ChildAs<QComboBox>(d, "CmbPlateType");
    EXPECT_EQ(types->count(), 2);
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    EXPECT_EQ(g->ActiveRow(), 3);  // E5-3, the chosen nominal name
    EXPECT_EQ(g->GetText(1, 3), "E5-3");
    Render(d, "DlgSuuryouPlateList.png");
    Click(d, "OKButton");
  });
  Click(&x.w, "CmdSankou");
  EXPECT_EQ(x.w.imNPlateH->Text(), "230");
  EXPECT_EQ(x.w.imNPlateThick->Text(), "19");
  // Cancel assigns nothing.
  forms::testing::OnNextModal([](QWidget* d) { Click(d, "CancelButton"); });
  x.w.imNPlateH->SetText("");
  Click(&x.w, "CmdSankou");
  EXPECT_EQ(x.w.imNPlateH->Text(), "");
  // The second plate type (支圧板B) refills the sizes from its own columns,
  // TD_PLTLEG2 200 and TD_PLTTHK2 19 for E5-3 (230 under 支圧板A), the seven
  // E5 names in their catalogue order kept.
  forms::testing::OnNextModal([](QWidget* d) {
    auto* types = ChildAs<QComboBox>(d, "CmbPlateType");
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(1).toStdString(), "支圧板B");
    types->setCurrentIndex(1);
    emit types->activated(1);
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    ASSERT_EQ(g->MaxRows(), 7);
    EXPECT_EQ(g->GetText(1, 1), "E5-1");
    EXPECT_EQ(g->GetText(1, 3), "E5-3");
    EXPECT_EQ(g->GetText(1, 7), "E5-7");
    EXPECT_EQ(g->GetText(2, 3), "200");
    EXPECT_EQ(g->GetText(3, 3), "19");
    EXPECT_EQ(g->GetText(2, 7), "300");
    g->SetActiveCell(1, 3);
    Click(d, "OKButton");
  });
  Click(&x.w, "CmdSankou");
  EXPECT_EQ(x.w.imNPlateH->Text(), "200");
  EXPECT_EQ(x.w.imNPlateThick->Text(), "19");
}

// The diameter and allowance references of the delivered catalogue for the
// window's E5-3 (steel 1, method 1, grade 0): TD_SAKU1 90, TD_SAKU2 115,
// TD_REMAIN 1000 mm; the method's standard drilling type is the first.
TEST_F(QuantityWindowTest, DiameterAndAllowanceReferencesFillTheirBoxes) {
  testsupport::TestProgramFolder folder;
  Window x(ThreeRows());
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->objectName(), "DlgSuuryouSakukoukeiList");
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    EXPECT_EQ(g->GetText(1, 4), "E5-3");
    EXPECT_EQ(g->GetText(2, 1), "1");  // the standard type ticked
    EXPECT_EQ(g->ActiveCol(), 2);
    EXPECT_EQ(g->ActiveRow(), 4);
    auto* box = ChildAs<forms::NumberBox>(d, "imNFai");
    EXPECT_EQ(box->Value(), 90.0);  // the chosen tendon's standard diameter
    EXPECT_TRUE(g->MoveActiveCell(3, 4));
    EXPECT_EQ(box->Value(), 115.0);
    EXPECT_TRUE(g->MoveActiveCell(1, 4));  // the name: no diameter
    EXPECT_FALSE(box->Value());
    forms::testing::ScriptMsgBox({forms::vbOK});
    Click(d, "OKButton");  // nothing to assign: asked, stays open
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, QString::fromUtf8("代入する規格を選択して下さい。"));
    auto* ref = ChildAs<forms::Grid>(d, "SprdFai");
    EXPECT_EQ(ref->GetText(4, 1), "146");
    EXPECT_TRUE(ref->MoveActiveCell(4, 1));
    EXPECT_EQ(box->Value(), 146.0);
    Render(d, "DlgSuuryouSakukoukeiList.png");
    Click(d, "OKButton");
  });
  Click(&x.w, "CmdFai");
  EXPECT_EQ(x.w.imNSakukoukei->Text(), "146");
  // The grout follows the new diameter at once: row A drills 3.0 + 5.5 =
  // 8.5 m, pi/4 x 0.146^2 x 8.5 x (1 + 2.2) = 0.4554 m3.
  EXPECT_EQ(x.w.SprdAnchorInf->GetText(suuryou::kColGrout, 1), "0.46");

  x.w.imNYotyou->SetText("1.5");
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->objectName(), "DlgSuuryouYotyouList");
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    EXPECT_EQ(g->ActiveRow(), 3);
    EXPECT_EQ(g->GetText(2, 3), "1000");
    Render(d, "DlgSuuryouYotyouList.png");
    Click(d, "OKButton");
  });
  Click(&x.w, "CmdYotyou");
  EXPECT_EQ(x.w.imNYotyou->Value(), 1.0);
  // Row A's full length: 0.5 + 3.0 + 5.5 + 1.0 = 10.0 m.
  EXPECT_EQ(x.w.SprdAnchorInf->GetText(suuryou::kColFull, 1), "10.0");
  // Cancel changes nothing.
  forms::testing::OnNextModal([](QWidget* d) { Click(d, "CancelButton"); });
  Click(&x.w, "CmdFai");
  EXPECT_EQ(x.w.imNSakukoukei->Text(), "146");
}

// Without a nominal name neither reference starts with a value: "代入"
// asks for one and the dialog stays; a tendon picked in the allowance list
// is then taken over, and the full lengths follow its decimals.
TEST_F(QuantityWindowTest, ReferencesWithoutANominalNameAskForOne) {
  testsupport::TestProgramFolder folder;
  CDataSuuryouJyouken q = ThreeRows();
  q.YobinaIndex = -1;
  Window x(q);
  forms::testing::OnNextModal([](QWidget* d) {
    auto* box = ChildAs<forms::NumberBox>(d, "imNFai");
    EXPECT_FALSE(box->Value());
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    EXPECT_EQ(g->ActiveCol(), 2);  // the standard type, on the check-box row
    EXPECT_EQ(g->ActiveRow(), 1);
    forms::testing::ScriptMsgBox({forms::vbOK});
    Click(d, "OKButton");
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, QString::fromUtf8("代入する規格を選択して下さい。"));
    EXPECT_TRUE(d->isVisible());
    Click(d, "CancelButton");
  });
  Click(&x.w, "CmdFai");
  EXPECT_EQ(x.w.imNSakukoukei->Text(), "115");

  // Row A: 0.5 + 3.0 + 5.5 = 9.0 m; with 1.25 m of allowance 10.25 m.
  x.w.imNYotyou->SetText("1.25");
  emit x.w.imNYotyou->LostFocus();
  EXPECT_EQ(x.w.SprdAnchorInf->GetText(suuryou::kColFull, 1), "10.25");
  forms::testing::ResetMsgBox();
  forms::testing::OnNextModal([](QWidget* d) {
    auto* g = ChildAs<forms::Grid>(d, "SprdKikaku");
    forms::testing::ScriptMsgBox({forms::vbOK});
    Click(d, "OKButton");
    ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text, QString::fromUtf8("代入する規格を選択して下さい。"));
    ASSERT_GE(g->MaxRows(), 6);
    EXPECT_EQ(g->GetText(1, 6), "E5-6");
    const QRect cell = g->CellRect(2, 6);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    Click(d, "OKButton");
  });
  Click(&x.w, "CmdYotyou");
  // 1000 mm -> 1.000 m: 9.0 + 1.0 = 10.0 m, shown with one decimal again.
  EXPECT_EQ(x.w.imNYotyou->Value(), 1.0);
  EXPECT_EQ(x.w.SprdAnchorInf->GetText(suuryou::kColFull, 1), "10.0");
}

TEST_F(QuantityWindowTest, ReferencesNeedAMaterialFirst) {
  CDataSuuryouJyouken q = ThreeRows();
  q.KouzaiIndex = -1;
  Window x(q);
  forms::testing::OnNextModal([](QWidget*) { ADD_FAILURE() << "a reference list without a material"; });
  forms::testing::ScriptMsgBox({forms::vbOK, forms::vbOK, forms::vbOK});
  for (const char* b : {"CmdFai", "CmdYotyou", "CmdSankou"}) Click(&x.w, b);
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 3u);
  for (const auto& m : forms::testing::ShownMsgBoxes())
    EXPECT_EQ(m.text, QString::fromUtf8("アンカー材料を選択してから、参照して下さい。"));
  forms::testing::ResetModal();
}

// The soil classes before a take-off from calculated anchors: a new
// project's classes shown, "初期値に戻す" and "キャンセル" leave the table,
// "数量計算へ" stores the rows' classes.
TEST_F(QuantityWindowTest, SoilClassDialog) {
  std::array<int16_t, 11> table = {0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 5};
  const auto kept = table;
  std::vector<typCOND_ANC> anc(3);
  anc[1].usrDigL.sglLength[6] = 4.0f;
  anc[2].usrDigL.sglLength[3] = 2.5f, anc[2].usrDigL.sglLength[9] = 1.0f;
  forms::testing::OnNextModal([](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("土質の設定"));
    auto* g = ChildAs<forms::Grid>(d, "SprdDoshitsu");
    const char* shown[] = {"粘性土・砂質土", "粘性土・砂質土", "レキ質土", "レキ質土", "レキ質土",
                           "玉石混り土",     "軟岩",           "硬岩",     "硬岩"};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(g->DisplayText(1, r), shown[r - 1]) << r;
    EXPECT_EQ(g->GetText(0, 6), "玉石");
    auto* l = ChildAs<forms::Grid>(d, "SprdSakukou");
    ASSERT_EQ(l->MaxRows(), 2);
    EXPECT_EQ(l->GetText(5, 1), "4.000");  // 砂礫 only
    EXPECT_EQ(l->GetText(1, 1), "");
    EXPECT_EQ(l->GetText(2, 2), "2.500");
    EXPECT_EQ(l->GetText(8, 2), "1.000");
    Render(d, "DlgSuuryouDoshitsu.png");
    g->SetCol(1), g->SetRow(1), g->SetTypeComboBoxCurSel(4);
    Click(d, "CmdDefault");
    EXPECT_EQ(g->DisplayText(1, 1), "粘性土・砂質土");
    g->SetTypeComboBoxCurSel(4);
    Click(d, "CancelButton");
  });
  EXPECT_FALSE(DlgSuuryouDoshitsu::ShowForm(anc, 2, table));
  EXPECT_EQ(table, kept);
  forms::testing::OnNextModal([](QWidget* d) {
    auto* g = ChildAs<forms::Grid>(d, "SprdDoshitsu");
    g->SetCol(1), g->SetRow(1), g->SetTypeComboBoxCurSel(4);  // 粘性土 as 硬岩
    g->SetCol(1), g->SetRow(6), g->SetTypeComboBoxCurSel(1);  // 玉石 as レキ質土
    Click(d, "OKButton");
  });
  EXPECT_TRUE(DlgSuuryouDoshitsu::ShowForm(anc, 2, table));
  EXPECT_EQ(table, (std::array<int16_t, 11>{0, 0, 5, 1, 2, 2, 2, 2, 4, 5, 5}));
}

// Tab over the calculation page's anchor row walks it as it stands:
// <<, the anchor number, >> (the number came after >> before).
TEST_F(QuantityWindowTest, ResultsWindowAnchorRowTabsLeftToRight) {
  const auto s = ThreeRowSheets(false);
  frmSuuryouList w(s, 0, 1);
  w.show();
  w.SSTab->setCurrentIndex(1);
  Click(&w, "CmdNext_1");  // 2 / 3: both arrows take focus
  auto nextStop = [&](QWidget* from) {
    QWidget* n = from->nextInFocusChain();
    while (n != from && !((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(&w)))
      n = n->nextInFocusChain();
    return n;
  };
  EXPECT_EQ(nextStop(w.CmdNext[0]), w.imTAncNo);
  EXPECT_EQ(nextStop(w.imTAncNo), w.CmdNext[1]);
  EXPECT_EQ(nextStop(w.CmdNext[1]), w.SprdList[1]);
}

TEST_F(QuantityWindowTest, ResultsWindowPagesCopiesAndWrites) {
  testsupport::TempDir dir;
  const auto s = ThreeRowSheets(false);
  frmSuuryouList w(s, 0, 1);
  w.show();
  EXPECT_EQ(w.imTAncNo->Text(), "1 / 3");
  EXPECT_FALSE(w.CmdNext[0]->isEnabled());
  Click(&w, "CmdNext_1");
  Click(&w, "CmdNext_1");
  EXPECT_EQ(w.imTAncNo->Text(), "3 / 3");
  EXPECT_FALSE(w.CmdNext[1]->isEnabled());
  Click(&w, "CmdNext_1");
  EXPECT_EQ(w.CurrentAncNo, 3);
  EXPECT_EQ(w.LblAncName->text(), QString::fromUtf8("　アンカータイプ ： C"));
  // The summary copied: a caption line and one line per row, CR ends.
  w.SSTab->setCurrentIndex(0);
  const QString copy = w.CopyText();
  EXPECT_EQ(copy.count('\r'), s.Soukatu->Count() + 1);
  EXPECT_TRUE(copy.startsWith(QString::fromUtf8("種別\t細別\t単位\t数量\t備考\r")));
  // The list tab: its own buttons only; the header option changes the captions.
  w.SSTab->setCurrentIndex(3);
  EXPECT_FALSE(w.CmdExcel->isEnabled());
  EXPECT_TRUE(w.CmdExcelIchiran->isEnabled());
  EXPECT_EQ(w.SprdList[3]->GetText(4, 0), "No.1\n10.0m\n6本");
  w.OptHeaderType[0]->setChecked(true);
  EXPECT_EQ(w.SprdList[3]->GetText(4, 0), "No.1\n9.0m\n6本");
  Render(&w, "frmSuuryouList_ichiran.png");
  w.SSTab->setCurrentIndex(1);
  Render(&w, "frmSuuryouList_keisansyo.png");

  // Excel and print on tab 2 without the summary flag: only the aggregate.
  w.SSTab->setCurrentIndex(2);
  const std::string book = dir.Str() + "/book.xlsx";
  std::vector<std::string> opened;
  sys::SetDocumentOpener([&](const std::string& f) {
    opened.push_back(f);
    return true;
  });
  forms::testing::ScriptFileDialog({QString::fromStdString(book)});
  Click(&w, "CmdExcel");
  EXPECT_TRUE(std::filesystem::exists(book));
  EXPECT_EQ(QFileInfo(forms::testing::ShownFileDialogs().back().request.fileName).fileName(), QStringLiteral("数量計算書.xlsx"));
  EXPECT_EQ(opened, (std::vector<std::string>{book}));
  sys::SetDocumentOpener({});
  EXPECT_FALSE(s.Soukatu->IsPrintOut);
  EXPECT_TRUE(s.Syukei->IsPrintOut);
  // A path that cannot be written is told, not dropped.
  forms::testing::ScriptFileDialog({QString::fromStdString(dir.Str() + "/no/such/x.xlsx")});
  forms::testing::ScriptMsgBox({0});
  Click(&w, "CmdExcel");
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().back().text.startsWith(QString::fromUtf8("Excelファイルを書き込めませんでした。")));
  EXPECT_EQ(w.PrintSoukatu, 0);

  // The preview is the one preview window of every report.
  int previewPages = 0;
  forms::testing::OnNextModal([&](QWidget* d) {
    auto* pw = qobject_cast<report::PreviewWindow*>(d);
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(pw->windowTitle(), QString::fromUtf8("印刷プレビュー"));
    previewPages = pw->JiveViewCtrl1->ViewPageCount();
    EXPECT_EQ(pw->lblPage->text(), QStringLiteral("P.1/%1").arg(previewPages));
    previewcheck::ExpectWhitePageOnGrey(*pw);
    Render(pw, "frmPreview_suuryou.png");
    pw->close();
  });
  Click(&w, "CmdPreview");
  EXPECT_GE(previewPages, 1);

  // Printing without a printer writes the PDF named by KORVEL18_PRINT_PDF,
  // as the other reports; a file that cannot be written is told.
  const std::string pdf = dir.Str() + "/printed.pdf";
  setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
  Click(&w, "CmdPrinter");
  EXPECT_TRUE(std::filesystem::exists(pdf));
  setenv("KORVEL18_PRINT_PDF", (dir.Str() + "/no/such/p.pdf").c_str(), 1);
  forms::testing::ScriptMsgBox({0});
  Click(&w, "CmdPrinter");
  EXPECT_TRUE(forms::testing::ShownMsgBoxes().back().text.endsWith(QString::fromUtf8("を書き込めませんでした。")));
  EXPECT_TRUE(w.isEnabled());
  unsetenv("KORVEL18_PRINT_PDF");

  // Without a printer of the system the print dialog chooses a PDF file:
  // the pages it names, as many copies as it asks; a cancel prints nothing.
  if (!print::HaveSystemPrinter()) {
    w.SSTab->setCurrentIndex(1);  // the calculation sheets, one page each
    const std::string all = dir.Str() + "/all.pdf", part = dir.Str() + "/part.pdf";
    namespace pt = forms::testing;
    pt::ScriptPrintDialog({pt::PrintChoice{QString::fromStdString(all)},
                           pt::PrintChoice{QString::fromStdString(part), {}, 2, 3, 2}, std::nullopt});
    Click(&w, "CmdPrinter");
    Click(&w, "CmdPrinter");
    ASSERT_EQ(pt::ShownPrintDialogs().size(), 2u);
    const int count = pt::ShownPrintDialogs()[0].maxPage;
    ASSERT_GE(count, 3);
    const std::string info = "pdfinfo '" + all + "' | grep -q '^Pages: *" + std::to_string(count) + "$' && pdfinfo '" +
                             part + "' | grep -q '^Pages: *4$'";
    EXPECT_EQ(std::system(info.c_str()), 0);
    // pages 2, 3, 2, 3: the first printed is the second sheet
    const std::string same = "test -n \"$(pdftotext -f 1 -l 1 '" + part + "' -)\" && pdftotext -f 1 -l 1 '" + part +
                             "' - | cmp -s - <(pdftotext -f 2 -l 2 '" + all + "' -) && pdftotext -f 3 -l 3 '" + part +
                             "' - | cmp -s - <(pdftotext -f 2 -l 2 '" + all + "' -)";
    testsupport::WriteAll(dir.Path() / "same.sh", same);
    EXPECT_EQ(std::system(("bash '" + dir.Str() + "/same.sh'").c_str()), 0);
    std::filesystem::remove(part);
    Click(&w, "CmdPrinter");
    EXPECT_FALSE(std::filesystem::exists(part));
    EXPECT_EQ(pt::PendingPrintDialogAnswers(), 0u);
    forms::testing::ResetPrintDialog();
  }
}

// The page count pdfinfo reads, -1 without poppler.
int PdfPages(const std::string& pdf, const testsupport::TempDir& dir) {
  const std::string info = dir.Str() + "/info.txt";
  if (std::system(("pdfinfo '" + pdf + "' > '" + info + "' 2>/dev/null").c_str()) != 0) return -1;
  std::ifstream in(info);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Pages:", 0) == 0) return std::stoi(line.substr(6));
  return -1;
}

// The printed sheets as a PDF, pages rendered by pdftoppm.
TEST_F(QuantityWindowTest, SheetsPrintToPdf) {
  const auto s = ThreeRowSheets(true);
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/sheets.pdf", list = dir.Str() + "/list.pdf";
  WriteSuuryouPdf(book, s, 5, 1);
  WriteSuuryouPdf(list, s, 6, 1);
  ASSERT_TRUE(std::filesystem::exists(book));
  // Summary, three calculation sheets, the aggregate: five A4 pages.
  const int pages = PdfPages(book, dir);
  if (pages < 0) GTEST_SKIP() << "no poppler";
  EXPECT_EQ(pages, 5);
  if (testsupport::KeepingPictures()) {
    std::system(("pdftoppm -r 60 -png '" + book + "' '" + testsupport::PicturePath("sheets").string() + "'").c_str());
    std::system(("pdftoppm -r 60 -png '" + list + "' '" + testsupport::PicturePath("list").string() + "'").c_str());
  }
}

// A quantity its printed cell cuts is told before printing, with the advice
// to take the Excel book; the pages are printed all the same.
TEST_F(QuantityWindowTest, PrintedTextsTheirCellsCutAreTold) {
  auto s = ThreeRowSheets(true);
  EXPECT_EQ(CutPrintedTexts(s, 5, 0), std::vector<std::string>{});
  EXPECT_EQ(CutPrintedTexts(s, 6, 0), std::vector<std::string>{});
  const std::string wide = "123456789012345678901234.000";
  s.Syukei->Item(1)->SuryouString = wide;
  // The aggregate sheet, and the total column of the list.
  EXPECT_EQ(CutPrintedTexts(s, 5, 0), std::vector<std::string>{wide});
  EXPECT_EQ(CutPrintedTexts(s, 6, 0), std::vector<std::string>{wide});

  testsupport::TempDir dir;
  const std::string pdf = dir.Str() + "/printed.pdf";
  setenv("KORVEL18_PRINT_PDF", pdf.c_str(), 1);
  frmSuuryouList w(s, -1, 0);
  w.show();
  forms::testing::ScriptMsgBox({0});
  Click(&w, "CmdPrinter");  // all sheets, by the window's check box
  unsetenv("KORVEL18_PRINT_PDF");
  ASSERT_FALSE(forms::testing::ShownMsgBoxes().empty());
  const auto& box = forms::testing::ShownMsgBoxes().back();
  EXPECT_EQ(box.text, QString::fromStdString("「" + wide + "」が欄に収まりません。\n\n"
                                             "桁数がオーバーした箇所があります。確認して下さい。\n"
                                             "もしくは、Excel出力で回避して下さい。"));
  EXPECT_EQ(box.icon, forms::vbExclamation);
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

// The list's page in the preview carries its title and kind above the
// table: ink in the band 10 to 18 mm from the top, left of the 130 mm the
// two texts take, as in the table's head under it (at 100 %, 96 / 25.4
// pixels a millimetre).
TEST_F(QuantityWindowTest, ListPreviewShowsItsTitle) {
  auto s = ThreeRowSheets(true);
  frmSuuryouList w(s, -1, 0);
  w.show();
  w.SSTab->setCurrentIndex(3);
  int titleInk = -1, headInk = -1;
  forms::testing::OnNextModal([&](QWidget* d) {
    auto* pw = qobject_cast<report::PreviewWindow*>(d);
    ASSERT_NE(pw, nullptr);
    pw->cboScale->setCurrentIndex(1);  // 100 %
    QApplication::processEvents();
    const QImage page = pw->JiveViewCtrl1->View()->grab().toImage();
    const double mm = 96 / 25.4;
    auto ink = [&](double y0, double y1) {
      int n = 0;
      for (int y = static_cast<int>(y0 * mm); y < static_cast<int>(y1 * mm) && y < page.height(); ++y)
        for (int x = static_cast<int>(13 * mm); x < static_cast<int>(130 * mm) && x < page.width(); ++x)
          if (page.pixelColor(x, y).lightness() < 128) ++n;
      return n;
    };
    titleInk = ink(10.5, 17.5);
    headInk = ink(19, 29);
    pw->close();
  });
  Click(&w, "CmdPreviewIchiran");
  EXPECT_GT(headInk, 50);
  EXPECT_GT(titleInk, 50);
}

// The printed list takes 31 lines a page: a list of 31 lines is one page,
// one of 32 lines two.
TEST_F(QuantityWindowTest, PrintedListPagesHold31Lines) {
  auto s = ThreeRowSheets(true);
  auto grow = [](clsSuuryouCollect& g, int lines) {
    while (g.Count() < lines) g.AddNew()->Koumoku = "行";
  };
  testsupport::TempDir dir;
  for (const int lines : {31, 32}) {
    for (int i = 1; i <= s.Ichiran->Count(); ++i) grow(*s.Ichiran->Item(i), lines);
    grow(*s.Syukei, lines);
    const std::string list = dir.Str() + "/list" + std::to_string(lines) + ".pdf";
    WriteSuuryouPdf(list, s, 6, 0);
    const int pages = PdfPages(list, dir);
    if (pages < 0) GTEST_SKIP() << "no poppler";
    EXPECT_EQ(pages, lines == 31 ? 1 : 2) << lines;
  }
}

namespace {

// The small dialogs of the quantity conditions: the anchor-name addition
// and the explanations of the "解説" buttons.
TEST(QuantityDialogs, TheirTextsShowWhole) {
  forms::InstallJapaneseFonts();
  int16_t type = 0;
  std::string add = "-A";
  const std::vector<std::pair<const char*, std::function<void()>>> table = {
      {"DlgSuuryouAncName", [&] { DlgSuuryouAncName::ShowForm(type, add); }},
      {"DlgSuuryouInfo", [] { DlgSuuryouInfo::ShowForm(nullptr); }},
      {"DlgSuuryouLoss", [] { DlgSuuryouLoss::ShowForm(nullptr); }},
      {"DlgSuuryouIsetu", [] { DlgSuuryouIsetu::ShowForm(nullptr); }},
  };
  for (const auto& [name, open] : table) {
    bool shown = false;
    forms::testing::OnNextModal([&, n = name](QWidget* d) {
      shown = true;
      // The anchor quantities' explanation shows its figure of the lengths.
      if (std::string(n) == "DlgSuuryouInfo") {
        auto* pic = ChildAs<forms::PictureBox>(d, "PicAnchor");
        EXPECT_FALSE(pic->Picture().isNull());
        EXPECT_GE(pic->Picture().width(), 400);
      }
      // Room for the caption beside the title bar's icon and buttons.
      EXPECT_GE(d->width(), d->fontMetrics().horizontalAdvance(d->windowTitle()) + 100) << n;
      Render(d, (std::string(n) + ".png").c_str());
      forms::testing::CloseBox(d);
    });
    open();
    EXPECT_TRUE(shown) << name;
    forms::testing::ResetModal();
  }
}

}  // namespace

}  // namespace quantity_window_test
}  // namespace
