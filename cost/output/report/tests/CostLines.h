// Result collections for the report tests, built the way the estimate
// builds them: per step the summary line of each work item at its start,
// followed by its breakdown lines and their sub-breakdown lines; the totals
// over all steps (step 0) at the end.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cost/anchor/clsAmount.h"

namespace costlines {

inline std::shared_ptr<clsAmount> Make(int s, int g, int i, int c, const std::string& name, int16_t items = 0) {
  auto a = std::make_shared<clsAmount>();
  a->intStepCode = static_cast<int16_t>(s);
  a->intGeneralCode = static_cast<int16_t>(g);
  a->intItemCode = static_cast<int16_t>(i);
  a->intClassCode = static_cast<int16_t>(c);
  a->intItemNum = items;
  a->strName = name;
  a->strTani = "本";
  a->sglSuryo = 1;
  a->lngTanka = 1000;
  a->lngKingaku = 1000;
  return a;
}

// steps steps of G work items each; breakdown(g) lines under item g, each
// with sub(g, i) lines. The last two work items are never broken down.
inline std::shared_ptr<clsAmountCol> Build(int steps, int G, const std::function<int(int)>& breakdown,
                                           const std::function<int(int, int)>& sub) {
  auto col = std::make_shared<clsAmountCol>();
  col->RedimStartIndex(steps);
  for (int s = 1; s <= steps; ++s) {
    for (int g = 1; g <= G; ++g) {
      const int n = g <= G - 2 ? breakdown(g) : 0;
      col->AddStartIndex(s, g, col->Count() + 1);
      col->Add(Make(s, g, 0, 0, "工種" + std::to_string(g), static_cast<int16_t>(n)));
      for (int i = 1; i <= n; ++i) {
        const int m = sub(g, i);
        col->Add(Make(s, g, i, 0, "内訳" + std::to_string(i), static_cast<int16_t>(m)));
        for (int j = 1; j <= m; ++j) col->Add(Make(s, g, i, j, "細目" + std::to_string(j)));
      }
    }
  }
  for (int g = 1; g <= G; ++g) col->Add(Make(0, g, 0, 0, "工種" + std::to_string(g), g == 1 ? static_cast<int16_t>(steps) : 0));
  return col;
}

}  // namespace costlines
