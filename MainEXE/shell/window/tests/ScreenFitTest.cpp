// Every window of the program opens inside the available area of a
// 1280 x 1024 screen: shrunk, its content scrolling, where it is larger, and
// moved in where its owner would place it past an edge.
#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <cstdlib>
#include <functional>

#include "MainEXE/autolayout/window/frmHikakuReport.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/window/Auto_Cal.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/quantity/sheets/SuuryouSheets.h"
#include "MainEXE/quantity/window/frmSuuryouJyouken.h"
#include "MainEXE/quantity/window/frmSuuryouList.h"
#include "MainEXE/shell/sectiondlg/SectionDialogs.h"
#include "MainEXE/shell/window/ShellDialogs.h"
#include "MainEXE/shell/window/frmAnchorCalc.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "MainEXE/shell/window/frmSort.h"
#include "MainEXE/shell/window/tests/SampleSession.h"
#include "MainEXE/terrain/window/coordinate_INPUT.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Window.h"
#include "platform/testsupport/Reachable.h"
#include "platform/testsupport/RenderCheck.h"

namespace ft = forms::testing;

namespace {

struct Seen {
  QString name;
  QRect frame;
  QRect area;
};

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
    session_.Start();
    ASSERT_NE(session_.r.window, nullptr);
  }
  void TearDown() override { session_.End(); }
  shellwin::frmMainMenu* Main() { return session_.r.window.get(); }

  // Notes where the window stands once shown.
  void Look(QWidget* w, const QString& name) {
    QCoreApplication::processEvents();
    seen_.push_back({name, w->frameGeometry(), w->screen()->availableGeometry()});
    if (pictures_) { EXPECT_TRUE(testsupport::RenderPicture(w, name + ".png")); }
    if (reach_) {
      std::string lines;
      for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) lines += "\n  " + l;
      if (!lines.empty()) ADD_FAILURE() << name.toStdString() << ": controls the mouse cannot reach:" << lines;
    }
  }
  // A hook for the next modal window: look at it, run then, close it.
  ft::ModalHook Looking(const QString& name, std::function<void(QWidget*)> then = {}) {
    return [this, name, then](QWidget* w) {
      Look(w, name);
      if (then) then(w);
      if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    };
  }
  void ExpectAllInside() {
    ASSERT_FALSE(seen_.empty());
    for (const Seen& s : seen_)
      EXPECT_TRUE(s.area.contains(s.frame))
          << s.name.toStdString() << " at " << s.frame.x() << "," << s.frame.y() << " " << s.frame.width() << "x"
          << s.frame.height();
  }
  // Every window of the table, the main window placed at `at`.
  void OpenEveryWindow();

  testsupport::SampleSession session_;
  std::vector<Seen> seen_;
  bool pictures_ = false;
  bool reach_ = false;  // every control of each window looked at takes the mouse
};

void ScreenFit::OpenEveryWindow() {
  shellwin::frmMainMenu* m = Main();
  Look(m, "frmMainMenu");
  struct Entry {
    const char* name;
    std::function<void()> open;
  };
  int16_t i16 = 0, i16b = 0, i16c = 0;
  bool flag = false;
  int32_t left = 0, top = 0;
  typHyoujiHani range{};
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
      // The components' windows, through the main window's settings buttons.
      {"AnchorSettings", [&] { m->cmdCommon_Click(0); }},
      {"HanSettings", [&] { m->cmdCommon_Click(1); }},
      {"CostSettings", [&] { m->cmdCommon_Click(2); }},
      {"DlgMsgBoxVer1800", [&] { DlgMsgBoxVer1800::ShowForm(m); }},
      {"WaleCalculation", [&] { m->cmdDodome_Click(1); }},
  };
  for (const Entry& e : table) {
    const int before = ft::ModalsShown();
    ft::OnNextModal(Looking(QString::fromUtf8(e.name)));
    e.open();
    EXPECT_EQ(ft::ModalsShown(), before + 1) << e.name << " did not open";
    ft::ResetModal();
  }
  // The anchor calculation, its result dialog with the first row chosen, and
  // the drilling lengths and report output asked from it.
  ft::ScriptMsgBox({});
  ft::OnNextModal(Looking("frmAnchorCalc", [this](QWidget* calc) {
    ft::OnNextModal(Looking("cdlgResult", [this](QWidget* result) {
      auto* grid = ft::ChildAs<forms::Grid>(result, QStringLiteral("sprRes"));
      ASSERT_GT(grid->MaxRows(), 0);
      grid->SetText(1, 1, "1");
      grid->ButtonClicked(1, 1, 1);
      ft::OnNextModal(Looking("cdlgLength"));
      ft::Click(result, QStringLiteral("cmdReport"));
      ft::OnNextModal(Looking("frmDigL"));
      ft::OnNextModal([](QWidget* again) { ft::CloseBox(again); });  // the result dialog comes back
      ft::Click(result, QStringLiteral("cmdMoney"));
    }));
    ft::Click(calc, QStringLiteral("cmdButton(2)"));  // 計算
  }));
  frmAnchorCalc::ShowForm(m);
  EXPECT_EQ(ft::PendingModalHooks(), 0u) << "the anchor calculation's windows did not all open";
  ft::ResetModal();
  // The quantity sheets of one anchor row.
  {
    CDataSuuryouJyouken q;
    q.KouzaiIndex = 1, q.KouhouIndex = 1, q.KikakuIndex = 0, q.YobinaIndex = 2;
    q.Td = 412.5f, q.yotyou = 1.0, q.La = 4.5, q.fai = 115;
    auto row = std::make_shared<CDataAncTyouItem>();
    row->AncName = "A", row->AncHonsuu = 6, row->HanPlateAtusa = 0.5;
    row->SetSakukouList({3.0, -1e308, -1e308, 5.5, -1e308});
    q.AnctyouList->Add(row);
    clsSuuryouList lines;
    auto l = lines.AddNew()->AddNew();
    l->Koumoku = "PC鋼より線", l->Tani = "m", l->Suryou = 10.0f;
    suuryousheet::SheetTexts t{"単管", "E5-3", "PC鋼より線", "現場組立加工", "簡易防食", 412.5f};
    const suuryousheet::QuantitySheets sheets = suuryousheet::BuildSheets(q, t, lines, true);
    int16_t soukatu = 1, header = 1;
    ft::OnNextModal(Looking("frmSuuryouList"));
    suuryouwin::frmSuuryouList::ShowForm(sheets, soukatu, header, m);
    EXPECT_EQ(ft::PendingModalHooks(), 0u) << "frmSuuryouList did not open";
    ft::ResetModal();
  }
  // The automatic-calculation window, modeless.
  m->cmdAnchor_Click(0);
  ASSERT_NE(m->AutoCalcWindow(), nullptr);
  Look(m->AutoCalcWindow(), "coordinate_INPUT");
  // Its slope-range step, modeless over it.
  m->AutoCalcWindow()->PmFBFlow_Click(1);
  ASSERT_NE(m->AutoCalcWindow()->SlopeRangeDialog(), nullptr);
  Look(m->AutoCalcWindow()->SlopeRangeDialog(), "Norimen_Select");
  m->AutoCalcWindow()->SlopeRangeDialog()->close();
  QCoreApplication::processEvents();
  m->AutoCalcWindow()->CmdClose_Click();
}

TEST_F(ScreenFit, EveryWindowOpensInsideTheScreen) {
  pictures_ = true;
  OpenEveryWindow();
  ExpectAllInside();
}

// Each control a window shows can be clicked where it stands (no empty
// label laid over it, nothing of it cut off), on every tab, in both unit
// systems (the unit labels change their widths).
TEST_F(ScreenFit, EveryControlOfEveryWindowTakesTheMouse) {
  reach_ = true;
  for (const int16_t si : {1, 0}) {
    SCOPED_TRACE(si ? "SI" : "gravitational");
    mdlMain::Project().SIUnitFlag = si;
    OpenEveryWindow();
    // The automatic calculation's result panel, shown in place of the
    // coordinates.
    Main()->cmdAnchor_Click(0);
    coordinate_INPUT* w = Main()->AutoCalcWindow();
    ASSERT_NE(w, nullptr);
    ft::Click(w, QStringLiteral("CmdReplace(0)"));
    Look(w, "coordinate_INPUT results");
    ft::Click(w, QStringLiteral("CmdReplace(1)"));
    w->CmdClose_Click();
  }
}

// The automatic-calculation window on the smallest screen the program is
// used on (1024 x 768, a title bar and a frame around it): its least size,
// with the coordinate panel and with the result panel, leaves nothing out
// of reach, and showing the result panel keeps it inside this screen.
TEST_F(ScreenFit, TheAutoCalcWindowFitsA1024By768Screen) {
  shellwin::frmMainMenu* m = Main();
  m->cmdAnchor_Click(0);
  coordinate_INPUT* w = m->AutoCalcWindow();
  ASSERT_NE(w, nullptr);
  for (bool results : {false, true}) {
    SCOPED_TRACE(results ? "result panel" : "coordinate panel");
    ft::Click(w, results ? QStringLiteral("CmdReplace(0)") : QStringLiteral("CmdReplace(1)"));
    QCoreApplication::processEvents();
    const QSize least = w->layout()->totalMinimumSize();
    EXPECT_LE(least.width(), 1024 - 8);
    EXPECT_LE(least.height(), 768 - 34);
    Look(w, results ? QStringLiteral("coordinate_INPUT results") : QStringLiteral("coordinate_INPUT"));
  }
  w->CmdClose_Click();
  ExpectAllInside();
}

TEST_F(ScreenFit, WindowsCentredOnAnOwnerNearTheEdgeStayInside) {
  // The main window in the screen's bottom-right corner: windows larger than
  // it, centred on it, would reach past the right and the bottom edge.
  const QRect area = Main()->screen()->availableGeometry();
  const QSize frame = Main()->frameGeometry().size();
  Main()->move(area.right() + 1 - frame.width(), area.bottom() + 1 - frame.height());
  QCoreApplication::processEvents();
  OpenEveryWindow();
  ExpectAllInside();
}

}  // namespace
