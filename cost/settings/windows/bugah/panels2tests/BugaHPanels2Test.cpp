// The rate panels 7 to 17 and 19 to 22 of the reaction-body labour-rate
// editor on their own and in the window: the delivered file shown and read
// back, typing and the Delete key, the two number boxes of the anchor
// panel, the backfill types and the read-only backfill view.
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using testsupport::ReadAll;
// What an emptied cell or number box is read back as.
constexpr float NS = bugahcells::kNotSet;

// Takes the name as UTF-8 and hands it on as a QString, so callers can pass plain literals.
template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}

using Maker = std::unique_ptr<bugah::Panel> (*)(QWidget*);
struct Entry {
  int panel;
  Maker make;
};
// The numbers are those of the window's picture boxes, which is how a failure is traced to its
// panel; 18 has no entry.
const Entry kPanels[] = {{7, bugah::MakePanel7},   {8, bugah::MakePanel8},   {9, bugah::MakePanel9},
                         {10, bugah::MakePanel10}, {11, bugah::MakePanel11}, {12, bugah::MakePanel12},
                         {13, bugah::MakePanel13}, {14, bugah::MakePanel14}, {15, bugah::MakePanel15},
                         {16, bugah::MakePanel16}, {17, bugah::MakePanel17}, {19, bugah::MakePanel19},
                         {20, bugah::MakePanel20}, {21, bugah::MakePanel21}, {22, bugah::MakePanel22}};

// Compares whole files: a change in any block that is written shows up, not just in the fields a
// test names. The history is left empty so that it cannot differ.
std::string Bytes(const typBUGA_DATA& d) { return basF_BUGA::BugaFileBytes(d, {}); }

void Shot(QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name; }

// sendEvent calls the widget's handler directly and returns when it is done, so the result can be
// checked at once and the widget needs no focus.
void Press(QWidget* w, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The user's entry into a cell, checked against the cell's type.
void Type(forms::Grid* g, int col, int row, const char* text) {
  g->SetActiveCell(col, row);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(g->CommitUserText(col, row, text)) << text;
}

// Gives each test its own program folder, a fixed date and the delivered file already read, and
// puts the global state back afterwards. Tests work on copies of delivered, which stays the
// reference.
class BugaHPanels : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  // Taken when the fixture is constructed, before SetUp replaces the folders, so that TearDown can
  // restore them.
  costfile::Folders saved = costfile::ProgramFolders();
  typBUGA_DATA delivered;
  void SetUp() override {
    // Label sizes depend on the font, so it must be in place before a panel is built and its fit
    // measured.
    forms::InstallJapaneseFonts();
    tesselwin::InstallDefaultWindows();
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    // The history line written by a save starts with the current date; a fixed one makes that line
    // predictable.
    costfile::SetTodayForTest("2026/12/17");
    costfile::History h;
    const fs::path p = Sorvant("Bugakari.b180");
    // A failure here keeps the test body from running on an empty delivered.
    ASSERT_EQ(basF_BUGA::ReadBugaFile(p.string(), "Bugakari.b180", delivered, h).result, basF_BUGA::kLoaded);
  }
  void TearDown() override {
    // A hook or answer still waiting means that a window or message the test counted on never
    // came.
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }

  // A picture box of the window's size with the panel built into it.
  struct Built {
    // Declared before the panel so that it is destroyed after it: the panel holds a bare pointer
    // to this widget.
    std::unique_ptr<QWidget> pic;
    std::unique_ptr<bugah::Panel> panel;
  };
  static Built Build(Maker make) {
    Built b;
    b.pic = std::make_unique<QWidget>();
    // The size Open gives the picture boxes: 10100 by 6250 twips at 15 twips to the pixel.
    b.pic->resize(673, 417);
    b.panel = make(b.pic.get());
    // Same order as in the window, headers and then OnLoad. Showing values is left to the test.
    b.panel->SetGridHeaders();
    b.panel->OnLoad();
    return b;
  }
  static forms::Grid* G(const Built& b, const char* name) { return ChildAs<forms::Grid>(b.pic.get(), name); }
};

TEST_F(BugaHPanels, EveryPanelFitsItsBoxAndGivesTheDeliveredFileBack) {
  for (const Entry& e : kPanels) {
    SCOPED_TRACE(e.panel);
    Built b = Build(e.make);
    EXPECT_EQ(b.panel->Pic(), b.pic.get());
    for (QWidget* c : b.pic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // isHidden is true only for a child hidden on its own account. The box is not on screen yet,
      // so a test of isVisible would skip every child.
      if (c->isHidden()) continue;
      EXPECT_TRUE(b.pic->rect().contains(c->geometry())) << c->objectName().toStdString() << " "
                                                         << c->metaObject()->className();
    }
    typBUGA_DATA d = delivered;
    b.panel->ShowValues(d);
    // Read back without any typing, so a difference comes from the way the panel shows and stores
    // values.
    b.panel->ReadValues(d);
    if (e.panel == 11) {
      // A save makes each run of the ACR list equal to the element its cell shows.
      const std::vector<float>& l = d.Frame21.Item.sglBuga;
      const std::vector<float>& o = delivered.Frame21.Item.sglBuga;
      // untouched cells keep the loaded value, decimals and all
      EXPECT_EQ(l[4], o[1]);
      EXPECT_EQ(l[18], o[19]);
      EXPECT_EQ(l[26], o[23]);
      EXPECT_EQ(l[0], o[0]);
      // The list was checked above; putting it back lets the byte comparison cover the rest of the
      // file.
      d.Frame21.Item.sglBuga = o;
    }
    EXPECT_TRUE(Bytes(d) == Bytes(delivered));
    for (QWidget* w : b.panel->FocusOrder()) EXPECT_NE(w, nullptr);
    // The box must be on screen before the check for cut-off texts and the picture.
    b.pic->show();
    // Joined into one text, so that a failure names the controls concerned.
    EXPECT_EQ(forms::testing::NotShownWhole(b.pic.get()).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(b.pic.get(), QString("panel%1.png").arg(e.panel)));
  }
}

TEST_F(BugaHPanels, GridsTakeTheFocusInTheOrderOfTheirMethod) {
  const struct {
    Maker make;
    std::vector<const char*> names;
  } cases[] = {
      {bugah::MakePanel7, {"SprdKTBSuetuke", "sprSetCorrKTB", "sprZappiKTB", "sprSetKTB"}},
      {bugah::MakePanel8,
       {"sprZIVOVPlate", "sprZIVOVBase", "sprZIVOVBasket", "sprZIVOVProtect", "sprZIVOVWaku", "sprZIVOVPipe"}},
      {bugah::MakePanel9, {"sprDayZIVOV", "sprGRASPRC", "sprZappiZIVOV"}},
      {bugah::MakePanel11, {"SprdACRHosei", "SprdACRHito", "SprdACRZappi", "SprdACRSuetuke"}},
      {bugah::MakePanel12, {"SprdGETHosei", "SprdGETSuetuke", "SprdGETZappi", "SprdGETHito"}},
      {bugah::MakePanel13,
       {"SprdKALDayConstruct", "SprdKALZappi", "SprdKALDoshitu", "SprdKALSuetuke", "SprdKALHito"}},
      {bugah::MakePanel14, {"sprZappiRCC", "sprSetCorrRCC", "SprdRCCSuetuke", "SprdRCCHito"}},
      {bugah::MakePanel15, {"sprZappiKIT", "sprSetCorrKIT", "SprdKITSuetuke", "SprdKITHito"}},
      {bugah::MakePanel16, {"sprZappiDSC", "sprSetCorrDSC", "SprdDSCSuetuke", "SprdDSCHito"}},
      {bugah::MakePanel17, {"SprdZappiAPL", "sprConAPL", "SprdAPLHito", "SprdAPLSheetHito"}},
      {bugah::MakePanel20, {"sprZappiAS", "sprSetCorrAS", "SprdASSuetuke", "SprdASHito"}},
      {bugah::MakePanel21, {"sprZappiASRC", "sprSetCorrASRC", "SprdASRCSuetuke", "SprdASRCHito"}},
      {bugah::MakePanel22, {"sprZappiESCON", "sprSetCorrESCON", "SprdESCONSuetuke", "SprdESCONHito"}},
      {bugah::MakePanel19, {}},  // the backfill goes straight back to the method list
  };
  // Whole name lists are compared, so a missing, extra or misplaced grid fails. This checks the
  // order a panel reports, not the movement of the focus.
  for (const auto& c : cases) {
    Built b = Build(c.make);
    std::vector<std::string> got;
    for (QWidget* w : b.panel->FocusOrder()) got.push_back(w->objectName().toStdString());
    EXPECT_EQ(got, std::vector<std::string>(c.names.begin(), c.names.end()));
  }
}

TEST_F(BugaHPanels, AFileChangeKeepsThePanelAndShowsTheNewFile) {
  typBUGA_DATA second = delivered;
  // A value the delivered file does not show in this cell, so the two files can be told apart.
  second.Frame23.sglVal[0] = 95;  // Koala daily output of the first soil group
  costfile::History h;
  h[0] = "2026/12/01 second";
  // Written before the window opens, so that the file list can contain it.
  testsupport::WriteAll(Sorvant("Second.b180"), basF_BUGA::BugaFileBytes(second, h));
  std::string name = "Bugakari.b180";
  // ShowForm returns only after the window has closed, so the steps inside it are handed over
  // beforehand.
  ft::OnNextModal([](QWidget* w) {
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    methods->setCurrentIndex(methods->findText(QString::fromUtf8("コアラ受圧板")));
    forms::Grid* out = ChildAs<forms::Grid>(w, "SprdKALDayConstruct");
    // Without this the check for the same text after the change would prove nothing.
    EXPECT_NE(out->GetText(1, 1), "95.0");
    // The question comes up inside setCurrentIndex below, so its answer must be waiting. No loads
    // the second file without saving the first.
    ft::ScriptMsgBox({forms::vbNo});
    auto* files = ChildAs<QComboBox>(w, "cboData");
    files->setCurrentIndex(files->findText("Second.b180"));
    EXPECT_EQ(methods->currentText().toStdString(), "コアラ受圧板");
    EXPECT_TRUE(ChildAs<QWidget>(w, "picBuga(13)")->isVisible());
    // The grid pointer taken before the change still serves: a file change refills the panels and
    // does not rebuild them.
    EXPECT_EQ(out->GetText(1, 1), "95.0");
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHPanels, TypedEntriesAndTheDeleteKeyReachTheirMembers) {
  Built b = Build(bugah::MakePanel7);
  typBUGA_DATA d = delivered;
  b.panel->ShowValues(d);
  forms::Grid* crew = G(b, "sprSetKTB");
  EXPECT_EQ(crew->GetText(0, 0), "形状");
  // "ブロック工" of "オクト": table 2, trade 5
  EXPECT_EQ(crew->GetText(2, 2), bugahcells::NumberText(d.Frame19.Item[1].Hensei.sglVal[5]) + "");
  Type(crew, 2, 2, "3");
  // Delete on the correction column: only the unlocked factor of row 2 empties.
  forms::Grid* corr = G(b, "sprSetCorrKTB");
  const std::string row1 = corr->GetText(2, 1);
  // Selects rows 1 to 3 of column 2; row 1 is locked and has to keep its text.
  corr->SetSelection(2, 1, 2, 3);
  Press(corr, Qt::Key_Delete);
  EXPECT_EQ(corr->GetText(2, 2), "");
  EXPECT_EQ(corr->GetText(2, 1), row1);
  // The daily-installation grid has no Delete handling.
  forms::Grid* day = G(b, "SprdKTBSuetuke");
  const std::string dayText = day->GetText(1, 1);
  day->SetActiveCell(1, 1);
  day->SetSelection(1, 1, 1, 1);
  Press(day, Qt::Key_Delete);
  EXPECT_EQ(day->GetText(1, 1), dayText);
  b.panel->ReadValues(d);
  // The 3 typed at column 2, row 2 lands in element 5 of the second table, the member the cell was
  // compared with above.
  EXPECT_EQ(d.Frame19.Item[1].Hensei.sglVal[5], 3);
  // Rows count from 1 and elements from 0: the emptied row 2 becomes element 1, and the locked row
  // 1 leaves element 0 as it was.
  EXPECT_EQ(d.Frame19.sglVal[1], NS);
  EXPECT_EQ(d.Frame19.sglVal[0], delivered.Frame19.sglVal[0]);
  // Nothing else of the file changed.
  d.Frame19 = delivered.Frame19;
  EXPECT_TRUE(Bytes(d) == Bytes(delivered));
}

TEST_F(BugaHPanels, AnchorPanelBoxesShowAndStoreTheDailyOutputs) {
  Built b = Build(bugah::MakePanel17);
  typBUGA_DATA d = delivered;
  // One number and one unset value, so both ways of showing are covered; the entries below then
  // swap the roles.
  d.Frame27.sglVal = {150, NS};
  b.panel->ShowValues(d);
  auto* sheet = ChildAs<forms::NumberBox>(b.pic.get(), "imNSekouryoSheetAPL");
  auto* set = ChildAs<forms::NumberBox>(b.pic.get(), "imNSekouryoSetAPL");
  EXPECT_EQ(sheet->Value(), 150.0);
  EXPECT_TRUE(set->IsNull());
  EXPECT_EQ(set->Text().toStdString(), "");
  set->SetText("12.5");
  sheet->SetText("");
  b.panel->ReadValues(d);
  EXPECT_EQ(d.Frame27.sglVal[0], NS);
  // 12.5 has an exact float form, so plain equality holds.
  EXPECT_EQ(d.Frame27.sglVal[1], 12.5f);
  // An invalid file empties both boxes and leaves the grids.
  const std::string crew = G(b, "SprdAPLHito")->GetText(1, 1);
  // This panel clears its two boxes only, which is why the crew text is taken first and compared
  // after.
  b.panel->ClearGrids();
  EXPECT_TRUE(sheet->IsNull());
  EXPECT_TRUE(set->IsNull());
  EXPECT_EQ(G(b, "SprdAPLHito")->GetText(1, 1), crew);
}

TEST_F(BugaHPanels, BackfillTypesSwitchAndKeepTheirEdits) {
  Built b = Build(bugah::MakePanel19);
  typBUGA_DATA d = delivered;
  const typBUGA_MATRIX& m = delivered.FrameCommon;
  // The cell used below belongs to thickness 1 and size 1, which must exist in the file.
  ASSERT_GE(m.intCnt1, 1);
  ASSERT_GE(m.intCnt2, 1);
  b.panel->ShowValues(d);
  forms::Grid* g = G(b, "sprZabuton");
  auto opt = [&](int i) { return ChildAs<QRadioButton>(b.pic.get(), QString("OptZabuton(%1)").arg(i).toUtf8()); };
  EXPECT_TRUE(opt(0)->isChecked());
  // The types share one grid in bands that start at rows 4, 12 and 20; only the band of the chosen
  // type is visible.
  EXPECT_FALSE(g->RowHidden(4));
  EXPECT_TRUE(g->RowHidden(12));
  EXPECT_EQ(g->ActiveRow(), 4);
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->GetText(1, 1), "モルタルの平均厚さ\n(cm)");
  // output (thickness 1, size 1) of the cross type is held by size first
  EXPECT_EQ(bugahcells::CellNumber(g->GetText(3, 5)), m.Sets[0].sglB[1][1]);
  Type(g, 3, 5, "44.4");
  // The click first reads the cross band into the panel's block, so the 44.4 typed there must
  // survive the trip to another type and back.
  opt(2)->click();
  EXPECT_TRUE(g->RowHidden(4));
  EXPECT_FALSE(g->RowHidden(20));
  // The heading cells belong to the chosen type as well: after the click they come from the third
  // set.
  EXPECT_EQ(bugahcells::CellNumber(g->GetText(2, 2)), m.Sets[2].sglA[0]);
  opt(0)->click();
  EXPECT_EQ(g->GetText(3, 5), "44.4");
  b.panel->ReadValues(d);
  EXPECT_EQ(d.FrameCommon.Sets[0].sglB[1][1], 44.4f);
  // With the one edited block set back, any difference left would be in a block this panel has no
  // business with.
  d.FrameCommon = delivered.FrameCommon;
  EXPECT_TRUE(Bytes(d) == Bytes(delivered));

  // The read-only view: the caller's type alone, nothing to edit or delete.
  b.panel->ReadOnlyView(1);
  EXPECT_TRUE(opt(1)->isChecked());
  EXPECT_TRUE(opt(1)->isEnabled());
  EXPECT_FALSE(opt(0)->isEnabled());
  EXPECT_FALSE(opt(2)->isEnabled());
  EXPECT_FALSE(g->IsEditable(2, 12));
  const std::string before = g->GetText(2, 12);
  // The Delete key has its own handler on this grid, so it is tried apart from IsEditable.
  g->SetActiveCell(2, 12);
  g->SetSelection(2, 12, 2, 12);
  Press(g, Qt::Key_Delete);
  EXPECT_EQ(g->GetText(2, 12), before);
  // A new opening gives everything back.
  b.panel->OnLoad();
  // -1 names no type, so the view returns before it switches any option off. OnLoad must have
  // enabled them, since the view before left only one on.
  b.panel->ReadOnlyView(-1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(opt(i)->isEnabled());
  EXPECT_TRUE(opt(0)->isChecked());
}

TEST_F(BugaHPanels, WindowShowsThePanelsAndSavesTheirBlocks) {
  const std::string before = ReadAll(Sorvant("Bugakari.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    const struct {
      const char* method;
      int panel;
    } shown[] = {{"スーパーメタルフレーム", 7}, {"ZIVOV(1)", 8}, {"ZIVOV(2)", 9}, {"GET受圧板", 12},
                 {"コアラ受圧板", 13},         {"RCクロアブロック", 14}, {"KIT受圧板", 15},
                 {"D&S円形受圧板", 16},        {"アンカーパネル", 17},  {"AS鋼製受圧板", 20},
                 {"ASRC受圧板", 21},          {"ESCON受圧板", 22},     {"裏込め工", 19}};
    // Methods are found by their text, so the test does not depend on their order in the list.
    for (const auto& s : shown) {
      SCOPED_TRACE(s.method);
      const int i = methods->findText(QString::fromUtf8(s.method));
      ASSERT_GE(i, 0);
      methods->setCurrentIndex(i);
      EXPECT_TRUE(ChildAs<QWidget>(w, QString("picBuga(%1)").arg(s.panel).toUtf8())->isVisible());
    }
    methods->setCurrentIndex(methods->findText(QString::fromUtf8("KIT受圧板")));
    forms::Grid* kit = ChildAs<forms::Grid>(w, "SprdKITSuetuke");
    Type(kit, 1, 1, "9");  // "300kg未満" is list 2 element 2
    Shot(w, "window-kit.png");
    // The backfill box is hidden at this point, but the panels exist from the window's
    // construction and their grids accept entries.
    forms::Grid* zab = ChildAs<forms::Grid>(w, "sprZabuton");
    // The semi-square band must be chosen before typing: a save reads the backfill grid for the
    // current type.
    ChildAs<QRadioButton>(w, "OptZabuton(1)")->click();
    Type(zab, 2, 12, "33.3");  // semi-square, thickness 0, size 0
    // Overwriting reads all panels, not only the visible one, so both entries reach the file;
    // success closes the window.
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  typBUGA_DATA d;
  costfile::History h;
  // Read again from disk, so the checks see what was written and not the window's copy.
  ASSERT_EQ(basF_BUGA::ReadBugaFile(Sorvant("Bugakari.b180").string(), "Bugakari.b180", d, h).result,
            basF_BUGA::kLoaded);
  EXPECT_EQ(d.Frame25.Item.sglBuga[2], 9);
  // Row 12 starts the semi-square band and column 2 is the first size, hence set 1 and element
  // [0][0].
  EXPECT_EQ(d.FrameCommon.Sets[1].sglB[0][0], 33.3f);
  EXPECT_EQ(h[0], "2026/12/17 反力体工から保存");
  // The rest of the reaction-body blocks come back as they were, but for the
  // ACR list, whose runs every save makes equal.
  EXPECT_EQ(d.Frame21.Item.sglBuga[2], delivered.Frame21.Item.sglBuga[1]);
  // The blocks known to differ are set back one by one; the byte comparison then covers everything
  // else.
  d.Frame21.Item.sglBuga = delivered.Frame21.Item.sglBuga;
  d.Frame25 = delivered.Frame25;
  d.FrameCommon = delivered.FrameCommon;
  EXPECT_TRUE(Bytes(d) == Bytes(delivered));
  EXPECT_NE(ReadAll(Sorvant("Bugakari.b180")), before);
}

TEST_F(BugaHPanels, ReadOnlyViewShowsOnlyTheCallersBackfillType) {
  std::string name = "Bugakari.b180";
  // 1 is the semi-square type, so option 1 and the band from row 12 are expected.
  int16_t index = 1;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "裏込め工の登録歩掛 閲覧");
    EXPECT_TRUE(ChildAs<QWidget>(w, "picBuga(19)")->isVisible());
    for (int i = 0; i < 3; ++i) {
      auto* o = ChildAs<QRadioButton>(w, QString("OptZabuton(%1)").arg(i).toUtf8());
      // Exactly the option of the caller's type is both enabled and checked.
      EXPECT_EQ(o->isEnabled(), i == 1) << i;
      EXPECT_EQ(o->isChecked(), i == 1) << i;
    }
    forms::Grid* zab = ChildAs<forms::Grid>(w, "sprZabuton");
    EXPECT_FALSE(zab->IsEditable(2, 12));
    EXPECT_FALSE(zab->RowHidden(12));
    EXPECT_TRUE(zab->RowHidden(4));
    Shot(w, "window-readonly-backfill.png");
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  // 0 says the view was shown and closed normally; -1 would mean it never stayed.
  EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(name, index), 0);
}

TEST_F(BugaHPanels, ReactionBodyAsksForTheRegisteredBackfillRates) {
  // The cost outputs' member the reaction-body component calls opens the
  // editor's read-only view on the held labour-rate file.
  clsFrmOut out;
  typCOND_CHOICE choice;
  choice.strFileNameB = "bugakari.b180";  // letter case does not matter
  out.SetChoice(choice);
  // Leads to option 2, the square type, in the view.
  int16_t type = 2;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->metaObject()->className(), std::string("frmBugaH"));
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboKouhou")->currentText().toStdString(), "裏込め工");
    EXPECT_TRUE(ChildAs<QRadioButton>(w, "OptZabuton(2)")->isChecked());
    EXPECT_FALSE(ChildAs<QRadioButton>(w, "OptZabuton(0)")->isEnabled());
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  out.SekouryouUragome_Show_fromHan(type);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  // The count is the base for the second half, where it must not grow.
  EXPECT_EQ(ft::ModalsShown(), 1);

  // A file that is not among the valid ones: the view never stays, the caller says why.
  choice.strFileNameB = "Nowhere.b180";
  out.SetChoice(choice);
  // The component's own message goes through msgbox, not forms, so it is caught by a recorder of
  // its own.
  msgbox::Recorder rec;
  out.SekouryouUragome_Show_fromHan(type);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].prompt, "歩掛ファイルが選択されていないため、表示できません。");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbOKOnly | msgbox::vbInformation);
  // Still one: Activate rejected the view and ShowFormUragomeOnly returned before ExecModal.
  EXPECT_EQ(ft::ModalsShown(), 1);
}

}  // namespace
