// Panel 17: the anchor panel, its grids and the two daily outputs.
#include <QtWidgets/QLabel>

#include "cost/settings/windows/bugah/BugaHPanelKit.h"
#include "cost/settings/windows/bugah/BugaHPanels2.h"
#include "cost/settings/windows/bugah/BugaHPanelsTable.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"

namespace bugah {

namespace {

using kit::MemberBox;

class AplPanel : public SheetPanel {
 public:
  explicit AplPanel(QWidget* pic) : SheetPanel(pic, 17) {
    int y = Titled("SprdAPLSheetHito", Q("透水シート敷設工編成人員"), Q("(人/m2)"), 10, 8) + 6;
    sheetOutput_ = MemberBox(Box("imNSekouryoSheetAPL", Q("(m2/日)"), y));
    y += 30;
    y = Titled("SprdAPLHito", Q("据付工編成人員"), Q("(人/基)"), 10, y) + kGap;
    y = Titled("sprConAPL", Q("据付工機械歩掛"), Q("(日/基)"), 10, y) + 6;
    setOutput_ = MemberBox(Box("imNSekouryoSetAPL", Q("(基/日)"), y));
    const int x = GridNamed("SprdAPLHito")->geometry().right() + 14;
    Titled("SprdZappiAPL", Q("諸雑費率"), Q("(%)"), x, 8);
    SetFocusOrder({"SprdZappiAPL", "sprConAPL", "SprdAPLHito", "SprdAPLSheetHito"});
  }

  void ShowValues(const typBUGA_DATA& work) override {
    SheetPanel::ShowValues(work);
    sheetOutput_.Show(work.Frame27.sglVal[0]);
    setOutput_.Show(work.Frame27.sglVal[1]);
  }
  void ReadValues(typBUGA_DATA& work) override {
    SheetPanel::ReadValues(work);
    work.Frame27.sglVal[0] = sheetOutput_.Read();
    work.Frame27.sglVal[1] = setOutput_.Read();
  }
  // An invalid file empties the two boxes; the grids keep what they show.
  void ClearGrids() override {
    sheetOutput_.Clear();
    setOutput_.Clear();
  }

 private:
  forms::NumberBox* Box(const char* name, const QString& unit, int y) {
    Label(Q("日当たり施工量"), 10, y + 4);
    auto* b = new forms::NumberBox(pic_, QString::fromUtf8(name));
    b->setGeometry(110, y, 70, 22);
    b->SetFormat(Q("##0.0"));
    b->SetDisplayFormat(Q("##0.0;;"));
    b->SetMinValue(0.1);
    b->SetMaxValue(999.9);
    b->SetRangeMessage(Q("日当たり施工量"));
    Label(unit, 186, y + 4);
    return b;
  }
  // A not-set output shows an empty box, and an emptied box stores not set.
  MemberBox sheetOutput_{nullptr};  // imNSekouryoSheetAPL
  MemberBox setOutput_{nullptr};    // imNSekouryoSetAPL
};

}  // namespace

std::unique_ptr<Panel> MakePanel17(QWidget* pic) { return std::make_unique<AplPanel>(pic); }

}  // namespace bugah
