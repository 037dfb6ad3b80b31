// Panels 8 and 9: the two panels of the ZIVOV method, one block between them.
#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

// The focus order and the lookup of the pipe grid go by name, so a grid renamed here must be
// renamed in those places too.
std::unique_ptr<Panel> MakePanel8(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 8);
  const QString per10 = Q("(10箇所当り)");
  // The value Titled returns, plus kGap, is the y of the next table, so the calls of a column must
  // run from top to bottom.
  int y = p->Titled("sprZIVOVPipe", Q("ガイドパイプ設置工歩掛"), per10, 10, 8) + kGap;
  y = p->Titled("sprZIVOVBase", Q("下地処理工歩掛"), per10, 10, y) + kGap;
  y = p->Titled("sprZIVOVPlate", Q("鋼製支圧板設置工歩掛"), per10, 10, y) + kGap;
  p->Titled("sprZIVOVProtect", Q("伝達筒内防蝕工歩掛"), per10, 10, y);
  // The second column starts 40 pixels right of the pipe grid, which must therefore be placed
  // already; its y starts again at 8.
  const int x = p->GridNamed("sprZIVOVPipe")->geometry().right() + 40;
  y = p->Titled("sprZIVOVBasket", Q("鉄筋籠工歩掛"), Q("(1t当り)"), x, 8) + kGap;
  p->Titled("sprZIVOVWaku", Q("金網型枠組立据付工歩掛"), Q("(100m2当り)"), x, y);
  p->SetFocusOrder(
      {"sprZIVOVPlate", "sprZIVOVBase", "sprZIVOVBasket", "sprZIVOVProtect", "sprZIVOVWaku", "sprZIVOVPipe"});
  return p;
}

std::unique_ptr<Panel> MakePanel9(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 9);
  p->Titled("sprGRASPRC", Q("RC受圧板吹付け工歩掛"), Q("(10m3当り)"), 10, 8);
  const int x = p->GridNamed("sprGRASPRC")->geometry().right() + 30;
  const int y = p->Titled("sprZappiZIVOV", Q("諸雑費率"), Q("(%)"), x, 8) + kGap;
  p->Titled("sprDayZIVOV", Q("施工量"), Q("(1日当り)"), x, y);
  // Not the order of placement: the window focuses the grids in this order when the method is
  // chosen.
  p->SetFocusOrder({"sprDayZIVOV", "sprGRASPRC", "sprZappiZIVOV"});
  return p;
}

}  // namespace bugah
