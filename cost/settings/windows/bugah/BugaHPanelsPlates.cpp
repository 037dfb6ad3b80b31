// Panels 14 to 16 and 20 to 22: the pressure-plate products, one layout.
#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

// What differs between the plate products. The key is the middle or end of all four grid names, so
// it has to match the names in the cell map of that panel number. The texts are bare pointers,
// filled here from literals.
struct PlateLayout {
  int panel;
  const char* key;
  const char* suetukeTitle;
  const char* suetukeUnit;
  const char* corrTitle;
};

// Builds the whole panel from the layout. The key "RCC" gives SprdRCCHito, SprdRCCSuetuke,
// sprSetCorrRCC and sprZappiRCC; a name that the cell map lacks makes Titled throw while the panel
// is being built.
std::unique_ptr<SheetPanel> MakePlate(QWidget* pic, const PlateLayout& l) {
  auto p = std::make_unique<SheetPanel>(pic, l.panel);
  const std::string k = l.key;
  const std::string hito = "Sprd" + k + "Hito", suetuke = "Sprd" + k + "Suetuke";
  const std::string corr = "sprSetCorr" + k, zappi = "sprZappi" + k;
  int y = p->Titled(hito.c_str(), Q("編成人員"), Q("(人/日)"), 10, 8) + kGap;
  y = p->Titled(suetuke.c_str(), Q(l.suetukeTitle), Q(l.suetukeUnit), 10, y) + kGap;
  // Remembers the title's y so that the note can stand beside the correction grid, level with its
  // top, after y has passed on.
  const int corrTop = y;
  y = p->Titled(corr.c_str(), Q(l.corrTitle), {}, 10, y) + kGap;
  CorrNote(pic,
           Q("※プログラムは施工延長10mあたりの積算であるため、　据付工の補正係数は 0 "
             "(20枚以上30枚未満)として　    計算します。"),
           p->GridNamed(corr)->geometry().right() + 12, corrTop + 16, 300);
  p->Titled(zappi.c_str(), Q("諸雑費率"), Q("(%)"), 10, y);
  // The focus order of the method list: costs, factors, daily numbers, crew.
  p->SetFocusOrder({zappi, corr, suetuke, hito});
  return p;
}

// Texts that several of the products below share; a product with other wording passes its own
// literal instead.
const char* const kPerDay = "1日当りの据付基数";
const char* const kUnitDay = "(基/日)";
const char* const kCorr = "据付工の補正係数";

}  // namespace

// Differs from the others in the title of the correction grid, which names the frame.
std::unique_ptr<Panel> MakePanel14(QWidget* pic) {
  return MakePlate(pic, {14, "RCC", kPerDay, kUnitDay, "フレーム据付工の補正係数"});
}
std::unique_ptr<Panel> MakePanel15(QWidget* pic) {
  return MakePlate(pic, {15, "KIT", kPerDay, kUnitDay, kCorr});
}
// This product is counted in sheets, so both the title and the unit of the daily number are its
// own; they have to change together.
std::unique_ptr<Panel> MakePanel16(QWidget* pic) {
  return MakePlate(pic, {16, "DSC", "1日当りの据付枚数", "(枚/日)", kCorr});
}
std::unique_ptr<Panel> MakePanel20(QWidget* pic) {
  return MakePlate(pic, {20, "AS", kPerDay, kUnitDay, kCorr});
}
std::unique_ptr<Panel> MakePanel21(QWidget* pic) {
  return MakePlate(pic, {21, "ASRC", kPerDay, kUnitDay, kCorr});
}
std::unique_ptr<Panel> MakePanel22(QWidget* pic) {
  return MakePlate(pic, {22, "ESCON", kPerDay, kUnitDay, kCorr});
}

}  // namespace bugah
