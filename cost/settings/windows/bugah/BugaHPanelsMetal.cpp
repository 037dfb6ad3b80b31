// Panels 7 (super metal frame) and 13 (Koala plate).
#include <QtWidgets/QLabel>

#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

// Stacks four titled grids from the top: Titled returns the bottom of a grid, and kGap added to it
// gives the y of the next title.
std::unique_ptr<Panel> MakePanel7(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 7);
  HiddenCaption(pic, Q("(7)スーパーメタルフレーム"));
  int y = p->Titled("sprSetKTB", Q("据付工編成人員"), Q("(人/日)"), 10, 8) + kGap;
  y = p->Titled("SprdKTBSuetuke", Q("1日当りの据付基数"), Q("(基/日)"), 10, y) + kGap;
  const int corrTop = y;
  y = p->Titled("sprSetCorrKTB", Q("据付工の補正係数"), {}, 10, y) + kGap;
  // GridNamed can return null for an unknown name, but Titled above has already looked this grid
  // up and would have thrown.
  const forms::Grid* corr = p->GridNamed("sprSetCorrKTB");
  CorrNote(pic,
           Q("※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 "
             "(20枚以上30枚未満)として　計算します。"),
           corr->geometry().right() + 12, corrTop + 16, 300);
  p->Titled("sprZappiKTB", Q("諸雑費率"), Q("(%)"), 10, y);
  p->SetFocusOrder({"SprdKTBSuetuke", "sprSetCorrKTB", "sprZappiKTB", "sprSetKTB"});
  return p;
}

std::unique_ptr<Panel> MakePanel13(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 13);
  HiddenCaption(pic, Q("(13）コアラ受圧板"));
  int y = p->Titled("SprdKALHito", Q("編成人員"), Q("(人/日)"), 10, 8) + kGap;
  y = p->Titled("SprdKALSuetuke", Q("施工能力"), Q("(日/基)"), 10, y) + kGap;
  // Kept for the second grid of this row, because y moves on to the bottom of the crew grid in the
  // next step.
  const int soilTop = y;
  y = p->Titled("SprdKALDoshitu", Q("基面整形工編成人員"), Q("(人/100m2)"), 10, y) + kGap;
  const int right = p->GridNamed("SprdKALDoshitu")->geometry().right() + 8;
  // The daily outputs line up with the soil rows of the crew grid beside them.
  p->Titled("SprdKALDayConstruct", {}, Q("(m2/日)"), right, soilTop);
  const int zappiTop = y;
  y = p->Titled("SprdKALZappi", Q("諸雑費率"), Q("(%)"), 10, y);
  const int notes = p->GridNamed("SprdKALZappi")->geometry().right() + 12;
  p->Label(Q("※据付工　　(A) ： クロス[一体型]、セミスクエア"), notes, zappiTop + 20);
  p->Label(Q("(B) ： クロス[組立型]"), notes + 72, zappiTop + 38);
  p->Label(Q("※基面整形工(A) ： 礫質土、砂および砂質土、粘性土"), notes, zappiTop + 60);
  p->Label(Q("(B) ： 軟岩Ⅰ・Ⅱ"), notes + 72, zappiTop + 78);
  p->SetFocusOrder({"SprdKALDayConstruct", "SprdKALZappi", "SprdKALDoshitu", "SprdKALSuetuke", "SprdKALHito"});
  return p;
}

}  // namespace bugah
