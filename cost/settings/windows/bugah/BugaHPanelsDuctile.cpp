// Panels 10 (ductile frame) and 11 (ACR frame), which no method shows any
// more but whose blocks still pass through, and 12 (GET plate).
#include <QtGui/QPalette>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

// Shared by the three panels below, so a change of wording shows on each of them.
const char* const kNote =
    "※プログラムは施工延長10mあたりの積算であるため　据付工の補正係数は 0 (20枚以上30枚未満)として　計算します。";

// The light green of the panels of removed products.
void MarkRemoved(QWidget* pic) {
  // The palette colour alone would not show on a plain child widget; the automatic background fill
  // turned on below is what paints it.
  QPalette pal = pic->palette();
  pal.setColor(QPalette::Window, QColor(192, 255, 192));
  pic->setPalette(pal);
  pic->setAutoFillBackground(true);
}

}  // namespace

// Lays the panel out in two columns: the daily numbers at the left, the other grids stacked from
// 30 pixels right of that grid. It sets no focus order, so FocusOrder() returns an empty list
// here.
std::unique_ptr<Panel> MakePanel10(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 10);
  MarkRemoved(pic);
  p->Titled("SprdDCRSuetuke", Q("●1日当りの据付枚数"), Q("(基/日)"), 10, 8);
  // The right edge is known only after Titled has sized and placed the grid.
  const int x = p->GridNamed("SprdDCRSuetuke")->geometry().right() + 30;
  int y = p->Titled("SprdDCRHosei", Q("●フレーム据付工の補正係数"), {}, x, 8) + 4;
  // The note wraps at 320 pixels, so its height depends on the font; the next title therefore
  // starts from its measured bottom.
  y = CorrNote(pic, Q(kNote), x, y, 320)->geometry().bottom() + kGap;
  y = p->Titled("SprdDCRHito", Q("●編成人員"), Q("(人/日)"), x, y) + kGap;
  p->Titled("SprdDCRZappi", Q("●諸雑費率"), Q("(%)"), x, y);
  return p;
}

std::unique_ptr<Panel> MakePanel11(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 11);
  MarkRemoved(pic);
  int y = p->Titled("SprdACRHito", Q("編成人員"), Q("(人/日)"), 10, 8) + kGap;
  y = p->Titled("SprdACRSuetuke", Q("1日当りの据付枚数"), Q("(基/日)"), 10, y) + kGap;
  // Keeps the y of the correction title before y moves on. Titled puts a grid 16 pixels below its
  // title, so corrTop + 16 levels the note with the top of the grid.
  const int corrTop = y;
  y = p->Titled("SprdACRHosei", Q("据付工の補正係数"), {}, 10, y) + kGap;
  CorrNote(pic, Q(kNote), p->GridNamed("SprdACRHosei")->geometry().right() + 12, corrTop + 16, 300);
  p->Titled("SprdACRZappi", Q("諸雑費率"), Q("(%)"), 10, y);
  p->SetFocusOrder({"SprdACRHosei", "SprdACRHito", "SprdACRZappi", "SprdACRSuetuke"});
  return p;
}

std::unique_ptr<Panel> MakePanel12(QWidget* pic) {
  auto p = std::make_unique<SheetPanel>(pic, 12);
  int y = p->Titled("SprdGETHito", Q("編成人員"), Q("(人)"), 10, 8) + kGap;
  y = p->Titled("SprdGETSuetuke", Q("据付枚数歩掛"), Q("(基/日)"), 10, y) + kGap;
  const int corrTop = y;
  y = p->Titled("SprdGETHosei", Q("据付工の補正係数"), {}, 10, y) + kGap;
  CorrNote(pic, Q(kNote), p->GridNamed("SprdGETHosei")->geometry().right() + 12, corrTop + 16, 300);
  p->Titled("SprdGETZappi", Q("諸雑費率"), Q("(%)"), 10, y);
  // The names must be grids of this panel's cell map, since FocusOrder() throws on an unknown one.
  // The order is independent of the layout from top to bottom.
  p->SetFocusOrder({"SprdGETHosei", "SprdGETSuetuke", "SprdGETZappi", "SprdGETHito"});
  return p;
}

}  // namespace bugah
