// Every window of the program, opened on the sample project at the program's
// font, shows its texts whole: no label, caption, button, list or grid cell
// cut, no two texts drawn over each other.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/layout/window/Norimen_Select.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/quantity/AncGrid.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/ShellDialogs.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/frmSort.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "common/widgets/DlgHaitiLen.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
namespace ft = forms::testing;

namespace {

// Opens the main program on a copy of the sample and gathers findings. Look notes what a window
// fails to show whole and goes on, and ExpectAllWhole reports everything at the end of a test, so
// one run names all the windows that need work and not just the first.
class WholeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before anything is initialised, so the program's configuration goes to the temporary
    // folder and not to the user's own.
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    // The texts are measured in the font they are drawn with, so the fonts must be there before
    // the first window is built.
    forms::InstallJapaneseFonts();
    const fs::path project = folder.Path() / "sample.kw18";
    fs::copy_file(testsupport::SourceDir() / "data/samples/slope-anchor-sample.kw18", project);
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
    // No run of an earlier case in the results window.
    autolayout::ResultsInit();
    // The selected row is static and would carry over from an earlier test to results that are no
    // longer there.
    frmKekka::intSelectRow = 0;
    r = shellwin::StartUp({project.string()});
    ASSERT_NE(r.window, nullptr);
    r.window->EndProgram = {};
  }
  // Also runs when SetUp stopped at its assertion, hence the test for a window. The scripted Yes
  // answers a question the closing window may ask, which would otherwise wait for a user.
  void TearDown() override {
    if (r.window) {
      ft::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }
    ft::ResetMsgBox();
    ft::ResetModal();
    unsetenv("KORVEL18_CONFIG_HOME");
  }
  shellwin::frmMainMenu* Main() { return r.window.get(); }

  // What is not shown whole in the window, on each of its tab pages, noted
  // under its name.
  void Look(QWidget* w, const QString& name) {
    // Texts outside the tab control are found again on every page, so repeated findings are
    // dropped. Page 0 keeps the plain name for its picture and the others add their number, as in
    // "CostSettings-2".
    QStringList found;
    ft::OnEveryPage(w, [&](int page) { found << Check(w, page ? QStringLiteral("%1-%2").arg(name).arg(page) : name); });
    found.removeDuplicates();
    // A window with nothing cut gets an empty entry. A second Look under the same name replaces
    // the first, so each state of a window needs a name of its own.
    seen_[name.toStdString()] = found.join(QStringLiteral("\n  ")).toStdString();
  }
  static QStringList Check(QWidget* w, const QString& picture) {
    const QStringList found = ft::NotShownWhole(w);
    EXPECT_TRUE(testsupport::RenderPicture(w, picture + ".png"));
    return found;
  }
  // A hook for the next modal window: look at it, run `then`, close it.
  ft::ModalHook Looking(const QString& name, std::function<void(QWidget*)> then = {}) {
    // The hook runs long after this function has returned, so it holds copies of the name and of
    // `then`.
    return [this, name, then](QWidget* w) {
      Look(w, name);
      if (then) then(w);
      // `then` may have closed the window already, so only a visible one is closed here. A QDialog
      // is rejected, which counts as a cancel; other windows are closed through their close box.
      // Without this the call that opened the window would never return.
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
      else if (w->isVisible()) ft::CloseBox(w);
    };
  }
  // An empty map means that no window was looked at, which must not count as success.
  void ExpectAllWhole() {
    ASSERT_FALSE(seen_.empty());
    for (const auto& [name, found] : seen_)
      if (!found.empty()) ADD_FAILURE() << name << " does not show whole:\n  " << found;
  }

  testsupport::TempDir config;
  testsupport::TestProgramFolder folder;
  shellwin::StartResult r;
  std::map<std::string, std::string> seen_;
};

TEST_F(WholeTexts, TheMainWindowAndItsDialogs) {
  shellwin::frmMainMenu* m = Main();
  Look(m, "frmMainMenu");
  struct Entry {
    const char* name;
    std::function<void()> open;
  };
  // Arguments for the dialogs below, captured by reference and shared by several entries. The
  // dialogs are opened for their looks, and what they write back is not checked.
  int16_t i16 = 0, i16b = 0, i16c = 0;
  bool flag = false;
  int32_t left = 0, top = 0;
  typHyoujiHani range{};
  float ftop = 0, fleft = 0;
  double x = 12.5, y = 30.25, radius = 8;
  const std::vector<typZahyou> crossings = {{12.5, 30.25}, {18.75, 27.5}};
  std::array<int16_t, 10> replace{};
  std::array<double, 10> lengths{};
  // Fills the ten rows of the replacement dialog with the numbers 1 to 10 and the lengths 10.5 to
  // 19.5, so that its cells have texts to show.
  for (int i = 0; i < 10; ++i) replace[static_cast<size_t>(i)] = static_cast<int16_t>(i + 1), lengths[static_cast<size_t>(i)] = 10.5 + i;
  const std::vector<Entry> table = {
      {"frmSet", [&] { frmSet::ShowForm(i16, i16b, i16c, m); }},
      {"DlgPrintSet", [&] { DlgPrintSet::ShowForm(flag, m); }},
      {"DlgVersion", [&] { DlgVersion::ShowForm(m); }},
      {"DlgGaiyou", [&] { DlgGaiyou::ShowForm(m); }},
      {"frmSort", [&] { frmSort::ShowForm(m); }},
      {"Enko_type", [&] { Enko_type::ShowForm(i16, m); }},
      {"landform_M", [&] { landform_M::ShowForm(range, m); }},
      {"DlgTisouColor", [&] { DlgTisouColor::ShowForm(m); }},
      {"frmHosokuKakudo", [&] { frmHosokuKakudo::ShowForm(m); }},
      {"Auto_Cal", [&] { Auto_Cal::ShowForm(left, top, m); }},
      {"frmKekka", [&] { frmKekka::ShowForm(0, m); }},
      {"frmHikakuReport", [&] { frmHikakuReport::ShowForm(m); }},
      {"frmSuuryouJyouken", [&] { m->OpenfrmSuuryouJyouken(); }},
      {"AnchorSettings", [&] { m->cmdCommon_Click(0); }},
      {"HanSettings", [&] { m->cmdCommon_Click(1); }},
      {"CostSettings", [&] { m->cmdCommon_Click(2); }},
      {"DlgMsgBoxVer1800", [&] { DlgMsgBoxVer1800::ShowForm(m); }},
      {"frmAnchorCalc", [&] { frmAnchorCalc::ShowForm(m); }},
      {"WaleCalculation", [&] { m->cmdDodome_Click(1); }},
      {"frmTanenko", [&] { frmTanenko::ShowForm(ftop, fleft, x, y, radius, m); }},
      {"frmTanenkoList", [&] { frmTanenkoList::ShowForm(ftop, fleft, crossings, i16, m); }},
      {"Norimen_Replacement", [&] { Norimen_Replacement::ShowForm(replace, lengths, m); }},
      {"frmZahyouCopy", [&] { frmZahyouCopy::ShowForm(i16, i16b, 0, 1, m); }},
      {"DlgHaitiLen", [&] { DlgHaitiLen::ShowForm(m); }},
  };
  // The hook is queued first because open() returns only when the modal window is closed. The
  // reset afterwards drops a hook that was not used, so it cannot catch the window of the next
  // entry under the wrong name.
  for (const Entry& e : table) {
    ft::OnNextModal(Looking(QString::fromUtf8(e.name)));
    ft::ScriptMsgBox({});
    e.open();
    ft::ResetModal();
  }
  // The automatic-calculation window, modeless, and its slope-range step.
  m->cmdAnchor_Click(0);
  ASSERT_NE(m->AutoCalcWindow(), nullptr);
  Look(m->AutoCalcWindow(), "coordinate_INPUT");
  // The slope-range dialog is modeless too: the click returns at once with the dialog open, so it
  // is looked at directly and needs no hook.
  m->AutoCalcWindow()->PmFBFlow_Click(1);
  ASSERT_NE(m->AutoCalcWindow()->SlopeRangeDialog(), nullptr);
  Look(m->AutoCalcWindow()->SlopeRangeDialog(), "Norimen_Select");
  m->AutoCalcWindow()->SlopeRangeDialog()->close();
  // Lets the events queued by closing the dialog be handled before the window it was opened from
  // is closed as well.
  QCoreApplication::processEvents();
  m->AutoCalcWindow()->CmdClose_Click();
  ExpectAllWhole();
}


// The windows of the design chains, filled with the sample's results: the
// anchor calculation, its result dialog and the cost of the chosen anchor
// (drilling lengths, summary), the hand-over, the steel wales.
TEST_F(WholeTexts, TheDesignChainsFilledWithResults) {
  shellwin::frmMainMenu* m = Main();
  // Set in the innermost window of the chain. If a step on the way did not open its dialog, the
  // hooks inside it would not run and this would stay false.
  bool summary = false;
  // Each hook queues the one for the next window just before the click that opens it, so the
  // nesting of the code is the nesting of the open dialogs, and they close from the inside out.
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
      ASSERT_GT(grid->MaxRows(), 0);
      // SetText only puts the mark into the cell; the dialog learns of the choice through
      // ButtonClicked, which is therefore called by hand. The cost step further down works on the
      // row chosen here.
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      Look(result, "cdlgResult");
      // Its sort and hand-over dialogs, left with their cancel.
      ft::OnNextModal(Looking("cdlgSort"));
      ft::Click(result, QStringLiteral("cmdSort"));
      ft::OnNextModal(Looking("cdlgOppCal"));
      ft::Click(result, QStringLiteral("cmdCal"));
      ft::OnNextModal([&](QWidget* digL) {
        auto* g = ft::ChildAs<forms::Grid>(digL, QStringLiteral("sprDigDepth"));
        ft::ChildAs<QRadioButton>(digL, QStringLiteral("optStepObj(1)"))->click();
        // Every row gets the same inputs. This r is the row number and hides the fixture's r.
        for (int r = 1; r <= g->MaxRows(); ++r) {
          g->SetText(2, r, "0.3");
          g->SetText(5, r, "4");
          g->SetText(7, r, "6");
        }
        ft::ChildAs<forms::NumberBox>(digL, QStringLiteral("imNAshiba(0)"))->UserEnter("12");
        Look(digL, "frmDigL");
        ft::OnNextModal([&](QWidget* sum) {
          summary = true;
          Look(sum, "frmSoukatu");
          // Closing the summary brings up one more modal window, which has to be closed too before
          // the click below can return.
          ft::OnNextModal([&](QWidget* again) { ft::CloseBox(again); });
          ft::Click(sum, QStringLiteral("CmdClose"));
        });
        ft::Click(digL, QStringLiteral("CmdOK"));
      });
      ft::Click(result, QStringLiteral("cmdMoney"));
    });
    // Returns only after the result dialog and all that was opened from it are closed, so the Look
    // that follows sees the calculation window with its results filled in.
    ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
    Look(calc, "frmAnchorCalc-calculated");
    ft::CloseBox(calc);
  });
  ft::ScriptMsgBox({});
  m->cmdAnchor_Click(2);
  EXPECT_TRUE(summary);
  // Clears what is left of the first chain, so the wales start with no waiting hook.
  ft::ResetModal();

  // The steel wales of one span, calculated.
  ft::OnNextModal([&](QWidget* cond) {
    // The first pair spells out its type and the others take it over, so the list needs no type of
    // its own. The values go in as user entries, through the checks of each number box.
    for (auto [n, v] : {std::pair{"imnTd", "120"}, {"imnKH_ln", "1"}, {"imnKH_L", "3"}, {"imnKH_ll", "0.5"},
                        {"imnKH_lr", "0.5"}, {"imnKH_lB", "1"}, {"imnKH_alpha", "30"}, {"imnKH_d3", "300"}})
      ft::ChildAs<forms::NumberBox>(cond, n)->UserEnter(v);
    Look(cond, "WaleConditions");
    ft::OnNextModal([&](QWidget* res) {
      auto* grid = ft::ChildAs<forms::Grid>(res, "grdKHRes1");
      // A row is chosen only if the calculation gave one; the window is looked at either way.
      if (grid->MaxRows() > 0) {
        grid->SetText(1, 1, "1");
        grid->ButtonClicked(1, 1, 1);
      }
      Look(res, "WaleResults");
      ft::CloseBox(res);
    });
    ft::Click(cond, "cmdButton(0)");  // 計算
    ft::CloseBox(cond);
  });
  ft::ScriptMsgBox({});
  m->cmdDodome_Click(1);
  ft::ResetModal();
  ExpectAllWhole();
}


// The quantity take-off of the chosen anchor: the soil classes, the
// quantity conditions filled from the anchor and the quantity sheets.
TEST_F(WholeTexts, TheQuantityWindowsOfTheChosenAnchor) {
  // Switches off relocation and scaffolding, so the cost part needs no inputs for them and the
  // drilling window below is left with its table filled and nothing else.
  projectfile::Records().CondChoice.IsIsetu = 0;
  projectfile::Records().CondChoice.IsAshiba = 0;
  // Set when the last window, the quantity sheets, is reached; it proves that the whole chain was
  // walked.
  bool sheets = false;
  // Eight windows deep: calculation, results, drilling lengths, summary, the window after the
  // summary, soil classes, quantity conditions and quantity sheets. Each is opened by a click made
  // inside the one before, so a hook moved to another level would catch the wrong window.
  ft::OnNextModal([&](QWidget* calc) {
    ft::OnNextModal([&](QWidget* result) {
      auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
      ASSERT_GT(grid->MaxRows(), 0);
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      ft::OnNextModal([&](QWidget* digL) {
        auto* g = ft::ChildAs<forms::Grid>(digL, QStringLiteral("sprDigDepth"));
        ft::ChildAs<QRadioButton>(digL, QStringLiteral("optStepObj(1)"))->click();
        for (int r = 1; r <= g->MaxRows(); ++r) {
          g->SetText(2, r, "0.3");
          g->SetText(6, r, "3.5");
          g->SetText(10, r, "5");
          g->SetText(11, r, "2");
        }
        ft::OnNextModal([&](QWidget* sum) {
          ft::OnNextModal([&](QWidget* again) {
            ft::OnNextModal([&](QWidget* soil) {
              Look(soil, "DlgSuuryouDoshitsu");
              ft::OnNextModal([&](QWidget* w) {
                auto* a = ft::ChildAs<forms::Grid>(w, QStringLiteral("SprdAnchorInf"));
                // A quantity is entered for every listed anchor row before the sheets are made,
                // and the plate sizes are filled in below.
                for (int r = 1; r <= a->MaxRows(); ++r) a->SetText(suuryou::kColCount, r, "10");
                ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNPlateH"))->SetText("230");
                ft::ChildAs<forms::NumberBox>(w, QStringLiteral("imNPlateThick"))->SetText("19");
                Look(w, "frmSuuryouJyouken-filled");
                ft::OnNextModal([&](QWidget* list) {
                  sheets = true;
                  Look(list, "frmSuuryouList");
                  ft::Click(list, QStringLiteral("CancelButton"));
                });
                ft::Click(w, QStringLiteral("CmdMakeSuuryouList"));
                ft::CloseBox(w);
              });
              ft::Click(soil, QStringLiteral("OKButton"));
            });
            // The quantity take-off starts from the window that follows the summary, which the
            // design-chain test only closes.
            ft::Click(again, QStringLiteral("CmdAncSuuryouList"));
          });
          ft::Click(sum, QStringLiteral("CmdClose"));
        });
        ft::Click(digL, QStringLiteral("CmdOK"));
      });
      ft::Click(result, QStringLiteral("cmdMoney"));
    });
    ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
  });
  ft::ScriptMsgBox({});
  Main()->cmdAnchor_Click(2);
  EXPECT_TRUE(sheets);
  ft::ResetModal();
  ExpectAllWhole();
}

}  // namespace
