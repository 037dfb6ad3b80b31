// The windows of the automatic calculation's results, filled by a run of the
// sample, show their texts whole at the program's font.
#include "MainEXE/autolayout/window/tests/RunnerFixture.h"

#include <map>
#include <string>

#include "platform/testsupport/RenderCheck.h"

namespace {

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
    // The first case with anchor rows ticked, as its check box does.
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

}  // namespace
