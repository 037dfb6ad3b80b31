// The windows of the automatic calculation's results, filled by a run of the
// sample, show their texts whole at the program's font.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <map>
#include <string>

#include "MainEXE/autolayout/window/frmHanRept.h"
#include "platform/testsupport/RenderCheck.h"

namespace {

// Ticks the first case with anchor rows, as its check box does.
void TickFirstCaseWithRows(frmKekka* k) {
  forms::Grid* base = k->SpreadBaseList;
  for (int r = 1; r <= base->MaxRows(); ++r) {
    const auto& c = autolayout::Results().run.cases[static_cast<size_t>(k->CaseOfRow(r))];
    if (c.rows.empty()) continue;
    base->SetCol(1);
    base->SetRow(r);
    base->SetValue("1");
    emit base->ButtonClicked(1, r, 1);
    break;
  }
}

TEST_F(Runner, ResultsWindowsShowTheirTextsWhole) {
  std::map<std::string, std::string> seen;
  auto look = [&](QWidget* w, const char* name) {
    QStringList found = ft::NotShownWhole(w);
    // The results window makes the last column of its middle table active,
    // which scrolls that table to its right end.
    if (qobject_cast<frmKekka*>(w))
      found.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("SpreadKekka: opens at")); });
    seen[name] = found.join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromUtf8(name) + QStringLiteral(".png")));
  };
  // Looks at the next modal window and closes it.
  auto next = [&](const char* name) {
    ft::OnNextModal([&look, name](QWidget* d) {
      look(d, name);
      if (d->isVisible()) ft::CloseBox(d);
    });
  };
  RunFlowStep2([&](frmKekka* k) {
    look(k, "frmKekka");
    TickFirstCaseWithRows(k);
    look(k, "frmKekka-ticked");
    ft::ScriptMsgBox({});
    next("frmHikakuReport");
    ft::Click(k, "CmdHikakuTable");
    next("frmHanRept");
    ft::Click(k, "CmdHanryokutai");
    next("frmKekkaOUT");
    ft::Click(k, "PmFlatBtn1");
    ft::ResetModal();
  });
  ASSERT_GE(seen.size(), 2u);
  for (const auto& [name, found] : seen)
    if (!found.empty()) ADD_FAILURE() << name << " does not show whole:\n  " << found;
}

// A gravitational run keeps Pr, the Td limit and every Td in tf: the results
// window and the range detail name those units where an SI run names kN.
struct Captions {
  std::string pr, tdLimit, tdHead, detailTd;
};

Captions RunAndReadCaptions(Runner& runner) {
  Captions c;
  runner.RunFlowStep2([&](frmKekka* k) {
    c.pr = k->LblPr->text().toStdString();
    c.tdLimit = k->LblTdLimit->text().toStdString();
    c.tdHead = k->SpreadBaseList->GetText(5, sheet::kSpreadHeader + 2);
    TickFirstCaseWithRows(k);
    ft::OnNextModal([&](QWidget* d) {
      if (auto* h = qobject_cast<frmHanRept*>(d)) c.detailTd = h->LblTdUnit->text().toStdString();
      if (d->isVisible()) ft::CloseBox(d);
    });
    ft::Click(k, "CmdHanryokutai");
    ft::ResetModal();
  });
  return c;
}

// The captions of a run in one unit system: Pr's and the Td limit's unit
// ends their line; the Td column and the range detail's Td name the unit.
void ExpectCaptions(Runner& runner, const char* force, const char* perLength) {
  const Captions c = RunAndReadCaptions(runner);
  EXPECT_TRUE(c.pr.ends_with(std::string(" (") + perLength + ")")) << c.pr;
  EXPECT_TRUE(c.tdLimit.ends_with(std::string(" (") + force + "/本)")) << c.tdLimit;
  EXPECT_EQ(c.tdHead, std::string("Td(") + force + "/本)");
  EXPECT_EQ(c.detailTd, std::string("（") + force + "/本）");
}

TEST_F(Runner, UnitCaptionsOfAnSIRunNameKN) { ExpectCaptions(*this, "kN", "kN/m"); }

struct GravitationalRunner : Runner {
  void SetUp() override {
    gravitational = true;
    Runner::SetUp();
  }
  // The components back in SI for the tests that follow.
  void TearDown() override {
    clsAnchor().Set_pintUnit(1);
    clsHanryoku().SIunit(true);
  }
};

TEST_F(GravitationalRunner, UnitCaptionsOfAGravitationalRunNameTf) { ExpectCaptions(*this, "tf", "tf/m"); }

}  // namespace
