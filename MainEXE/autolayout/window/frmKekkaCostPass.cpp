// The cost pass of the results window's first opening after a run, behind
// the wait window: every case estimated once, with progress and cancel.
#include <QtCore/QElapsedTimer>

#include <memory>

#include "MainEXE/autolayout/CaseCost.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "platform/forms/Modal.h"
#include "platform/forms/WaitWindow.h"

namespace {

// Events run this often while the pass goes: often enough for the cancel
// button, rarely enough that a fast pass is not slowed by them.
constexpr qint64 kEventsEveryMs = 20;

}  // namespace

// Through the cost component unless the hook stands in for it. A cancel
// stops after the case in hand: the cases done keep their cost, the others
// are shown unpriced (never 0 yen) and the next opening costs the run again.
void frmKekka::CostCases(autolayout::LayoutResults& res, const autolayout::KekkaOptions& o) {
  if (res.AutoCostPending != 1) return;
  std::unique_ptr<autolayout::CaseCostPass> pass;
  if (!CaseCost) pass = std::make_unique<autolayout::CaseCostPass>(CostSetup());
  auto& cases = res.run.cases;
  const int total = static_cast<int>(cases.size());
  forms::WaitWindow wait;
  wait.Show(parentWidget(), QStringLiteral("概算工事費を計算中です。しばらくお待ちください。"));
  wait.SetProgress(0, total);
  QElapsedTimer sinceEvents;
  sinceEvents.start();
  int done = 0;
  const bool complete = autolayout::CostPass(
      res, o.ijikanri,
      [&](int k, const autolayout::LayoutCase& c) {
        if (pass) return pass->Estimate(c);
        return CaseCost(k).value_or(autolayout::CaseCost{});
      },
      [&](int d, int n) {
        done = d;
        if (sinceEvents.elapsed() >= kEventsEveryMs) {
          wait.SetProgress(d, n);
          wait.SetMessage(QStringLiteral("概算工事費を計算中です。しばらくお待ちください。（%1 / %2 件）").arg(d).arg(n));
          forms::DoEvents();
          sinceEvents.restart();
        }
        return !wait.Cancelled();
      });
  wait.Close();
  if (!complete)
    for (size_t k = static_cast<size_t>(done); k < cases.size(); ++k)
      autolayout::frmKekkaCore::ApplyCost(cases[k], autolayout::CaseCost{}, o.ijikanri);
}
