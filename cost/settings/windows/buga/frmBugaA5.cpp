/*
 * Builds a seven-tab editor for another block of labour rates on the same frame as the other
 * anchor editors. The constructor creates pages and controls, registers them by number in
 * controls_ and attaches a range check to some of the rate boxes. The short overrides at the end
 * move values between the loaded data, the working copy in ed_ and the screen. The controls of the
 * last tab come from a shared builder and are kept together in the member other.
 */
#include "cost/settings/windows/buga/frmBugaA5.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"

namespace a5core = BugaA5Core;
using bugaancwin::Label;
using bugaancwin::MiscRate;

// Pages must exist before BuildPages() and the controls before the lists, because the lists copy
// pointers that are null until then.
frmBugaA5::frmBugaA5() : frmBugaBase(Q("frmBugaA5"), Q(a5core::kCaption), 10560, 7230) {
  MakeTabs(Q("PicBugaA1"), {Q("編成人員1"), Q("編成人員2"), Q("削孔工1"), Q("削孔工2"), Q("拡孔、拡径、挿入工"),
                            Q("注入打設、緊張定着"), Q("移設、足場、その他")});
  BuildPages();
  // The core addresses controls by their place in these lists, so the order has to agree with its
  // constants, such as a5core::imtDigZ.
  controls_.grids = {sprHenseiAnc, sprHenseiAncKakukou, sprDig,           sprPipe[0],      sprPipe[1],
                     sprWDig2,     sprWDigPipe,         sprProc,          sprWKei,         sprPour,
                     sprPourExt,   sprFix,              other.sprMachineMove, other.sprAshiba};
  controls_.boxes = {imtDigZ, imtWDigZ, imtPourZ, imtFixZ, other.imTMachineMoveZ, other.imTAshibaZ, other.imtAncZ,
                     other.imTAshibaDay};
  // The enlarging-work rate has a box in the list above but no choice here, because BuildPages()
  // keeps no pointer to a choice for it.
  controls_.choices = {cboDigZ, cboPourZ, cboFixZ, other.CboMachineMoveZ, other.CboAshibaZ};
  for (int g = 0; g < a5core::kGridCount; ++g) {
    a5core::LayOut(g, controls_.Grid(g));
    // The two grids from the shared last page are laid out like the rest but get no delete-key
    // handler here.
    if (g != a5core::sprMachineMove && g != a5core::sprAshiba) AttachDeleteKey(controls_.grids[static_cast<size_t>(g)]);
  }
  // The drilling, injection and tensioning rates are checked as they are
  // left, named by their (hidden) cost base, the anchor-work rate as 工費合計.
  for (int box : {a5core::imtDigZ, a5core::imtPourZ, a5core::imtFixZ, a5core::imtAncZ}) {
    // A negative result means that the box has no cost-base choice; the check then uses the fixed
    // name instead of ChoiceText().
    const int choice = a5core::ChoiceOfBox(box);
    // ValidateRateBox() accepts 0 to 99. Both lambdas run when the box is left, so the name
    // follows the choice selected then and the value goes to the field in the working copy.
    ValidateRateBox(
        static_cast<forms::TextBox*>(controls_.boxes[static_cast<size_t>(box)]),
        [this, choice] { return choice < 0 ? std::string("工費合計") : controls_.ChoiceText(choice); },
        [this, box]() -> float& { return *ed_.BoxField(box); });
  }
}

void frmBugaA5::BuildPages() {
  QWidget* p = Pages[0];
  Label(p, "(人/日)", 460, 6, 60);
  sprHenseiAnc = AddGrid(p, Q("sprHenseiAnc"), 10, 24, 446, 300);

  p = Pages[1];
  Label(p, "(人/日)", 460, 6, 60);
  sprHenseiAncKakukou = AddGrid(p, Q("sprHenseiAncKakukou"), 10, 24, 446, 130);

  p = Pages[2];
  Label(p, "削孔歩掛", 10, 6, 80);
  Label(p, "(日/10m)", 570, 6, 70);
  sprDig = AddGrid(p, Q("sprDig"), 10, 24, 634, 204);
  MiscRate(p, 10, 250, "・削孔工の諸雑費率", "cboDigZ", "imtDigZ", 5, &cboDigZ, &imtDigZ, "労務費＋機械運転費");

  p = Pages[3];
  Label(p, "損耗率", 10, 4, 80);
  Label(p, "[単管]", 10, 22, 60);
  Label(p, "(削孔10m当り)", 486, 22, 100);
  // Slot 0 is the single-pipe grid and slot 1 the double-pipe grid; controls_ lists them in that
  // order.
  sprPipe[0] = AddGrid(p, Q("sprPipe(0)"), 10, 40, 476, 112);
  Label(p, "[二重管]", 10, 160, 60);
  Label(p, "(削孔10m当り)", 546, 160, 100);
  sprPipe[1] = AddGrid(p, Q("sprPipe(1)"), 10, 178, 640, 164);

  p = Pages[4];
  auto* wdig = new QGroupBox(Q("拡孔工"), p);
  wdig->setGeometry(4, 2, 644, 208);
  Label(wdig, "・拡孔歩掛", 10, 18, 100);
  Label(wdig, "(日/10m)", 240, 18, 70);
  sprWDig2 = AddGrid(wdig, Q("sprWDig2"), 10, 36, 230, 92);
  Label(wdig, "・拡孔材料損耗量", 320, 18, 140);
  Label(wdig, "(拡孔10m当り)", 544, 18, 100);
  sprWDigPipe = AddGrid(wdig, Q("sprWDigPipe"), 320, 36, 316, 128);
  // The null pointer means that no choice is handed back to a member, unlike the other calls,
  // which fill both.
  MiscRate(wdig, 10, 176, "・拡孔工の諸雑費率", "cboWDigZ", "imtWDigZ", 5, nullptr, &imtWDigZ, "労務費＋機械運転費");
  auto* ins = new QGroupBox(Q("挿入工"), p);
  ins->setGeometry(4, 214, 316, 126);
  Label(ins, "・挿入歩掛", 10, 20, 100);
  Label(ins, "(日/10本)", 200, 20, 80);
  sprProc = AddGrid(ins, Q("sprProc"), 10, 40, 190, 42);
  auto* wkei = new QGroupBox(Q("拡径工"), p);
  // 4 + 316 puts the right edge of the neighbouring group at 320, so this one at 326 leaves a gap
  // of 6 pixels.
  wkei->setGeometry(326, 214, 322, 126);
  Label(wkei, "・拡径歩掛", 10, 20, 100);
  Label(wkei, "(日/10本)", 200, 20, 80);
  sprWKei = AddGrid(wkei, Q("sprWKei"), 10, 40, 190, 60);

  p = Pages[5];
  auto* pour = new QGroupBox(Q("注入打設工"), p);
  pour->setGeometry(4, 2, 644, 170);
  Label(pour, "注入打設歩掛", 10, 20, 120);
  Label(pour, "(m3/日)", 270, 20, 60);
  sprPour = AddGrid(pour, Q("sprPour"), 10, 38, 260, 42);
  Label(pour, "・注入体積割増率", 340, 20, 160);
  sprPourExt = AddGrid(pour, Q("sprPourExt"), 340, 38, 200, 60);
  MiscRate(pour, 10, 136, "・注入打設工の諸雑費率", "cboPourZ", "imtPourZ", 5, &cboPourZ, &imtPourZ, "労務費");
  auto* fix = new QGroupBox(Q("緊張・定着・頭部処理工"), p);
  fix->setGeometry(4, 178, 644, 130);
  Label(fix, "緊張定着歩掛", 10, 20, 120);
  Label(fix, "(日/10本)", 260, 20, 80);
  sprFix = AddGrid(fix, Q("sprFix"), 10, 38, 250, 52);
  MiscRate(fix, 10, 98, "・緊張・定着・頭部処理工の諸雑費率", "cboFixZ", "imtFixZ", 5, &cboFixZ, &imtFixZ, "労務費");

  // Returns the pointers of the controls it puts on the last page. The constructor reads them from
  // other, so this has to run before the lists are filled.
  other = bugaancwin::BuildMoveAshibaPage(Pages[6], "足場（設置・撤去）工", "足場（設置・撤去）歩掛", 5);
}

void frmBugaA5::ShowForm(const std::string& fileName) { ShowEditor<frmBugaA5>(fileName); }

// The working copy is the target here and the source in CopyToLoaded(); edits stay out of the
// loaded data until that second copy is made.
void frmBugaA5::CopyFromLoaded() { basF_BUGA::CopyBugaA5(ed_.usrBugaA5, basF_BUGA::S().BugaData.Anc5); }
void frmBugaA5::CopyToLoaded() { basF_BUGA::CopyBugaA5(basF_BUGA::S().BugaData.Anc5, ed_.usrBugaA5); }
std::string frmBugaA5::Comment() const { return a5core::kComment; }
// Only the working copy is shown, so CopyFromLoaded() has to come first for loaded values to
// appear.
void frmBugaA5::ShowValues() { ed_.ShowData(controls_); }
void frmBugaA5::ReadData() { ed_.ReadData(controls_); }
void frmBugaA5::ClearData() { a5core::Editor::ClearData(controls_); }
