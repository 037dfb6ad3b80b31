/*
 * Builds the seven-tab editor for one block of labour rates and ties its controls to a working
 * copy held by the editor object ed_. The constructor makes the pages first, then the controls,
 * then the numbered lists in controls_ through which the core code reaches them. Values travel
 * from the loaded file data into the working copy, from there to the screen, and back the same way
 * when the base class calls the overrides at the end. The boxes write to the working copy as they
 * are left, while ReadData() passes the controls as a whole to ed_.
 */
#include "cost/settings/windows/buga/frmBugaA3.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/grid/Grid.h"

namespace a3core = BugaA3Core;

// The order of the steps is fixed: BuildPages() indexes Pages[0] to Pages[6], which MakeTabs()
// fills from the seven captions, and the lists below need the finished controls.
frmBugaA3::frmBugaA3() : frmBugaBase(Q("frmBugaA3"), Q(a3core::kCaption), 10560, 7230) {
  MakeTabs(Q("picBugaA3"), {Q("編成人員"), Q("削孔工1"), Q("削孔工2"), Q("移設工、組立・加工工"), Q("挿入工"),
                            Q("注入打設工、緊張定着工"), Q("頭部処理工、その他")},
           5400);
  BuildPages();
  // The place in a list is the core's number for that control, since Grid(g), Rule(box),
  // BoxField(box) and ChoiceOfBox(box) are called with the same index. The lists copy the
  // pointers, so filling them before BuildPages() would store nulls. A new control needs the same
  // place here and in the core.
  controls_.grids = {sprHenseiAnc, sprDig, sprTearGeo, sprDigCorr, sprDigLength, sprPipe[0],
                     sprPipe[1],   sprProc, sprIns,    sprPourExt, sprFix,       sprHead};
  controls_.boxes = {imtDigZ, imtMove, imtMoveZ, imtProcZ, imtInsZ, imtPour, imtPourZ, imtFixZ, imtHeadZ, imtAncZ};
  controls_.choices = {cboDigZ, cboMoveZ, cboProcZ, cboInsZ, cboPourZ, cboFixZ, cboHeadZ, cboDigL[0], cboDigL[1]};
  for (int g = 0; g < a3core::kGridCount; ++g) {
    a3core::LayOut(g, controls_.Grid(g));
    AttachDeleteKey(controls_.grids[static_cast<size_t>(g)]);
  }
  // The slot number k, 0 for single and 1 for double pipe, tells the core which of the two length
  // choices was used.
  for (int k = 0; k < 2; ++k)
    connect(cboDigL[static_cast<size_t>(k)], &QComboBox::activated, this,
            [this, k](int) { ed_.DigL_Click(controls_, k, FileState); });

  // Every box is checked as it is left; the value it then holds is stored at once.
  for (int box = 0; box < a3core::kBoxCount; ++box) {
    auto* b = static_cast<forms::TextBox*>(controls_.boxes[static_cast<size_t>(box)]);
    const int choice = a3core::ChoiceOfBox(box);
    const bugaanc::BoxRule& rule = a3core::Rule(box);
    // The name is worked out when it is asked for, not now: a rule without a name of its own takes
    // the text then selected in the box's cost-base choice. The rule is captured by copy, so the
    // lambda does not depend on the loop's reference.
    std::function<std::string()> name = [this, choice, rule] {
      return rule.name ? std::string(rule.name) : controls_.ChoiceText(choice);
    };
    // The box gets a way to find its field in the working copy and a test for closing, both
    // evaluated later, when the box needs them.
    bugaancwin::CheckedBox(b, rule, name, [this, box]() -> float& { return *ed_.BoxField(box); },
                           [this] { return IsClosing == 1; });
  }
}

void frmBugaA3::BuildPages() {
  using bugaancwin::MiscRate;
  QWidget* p = Pages[0];
  AddLabel(p, Q("(人/日)"), 480, 6, 60);
  // The size is a lower bound for a grid without scroll bars, as FitGridsToCells() enlarges it if
  // its cells need more room.
  sprHenseiAnc = AddGrid(p, Q("sprHenseiAnc"), 10, 24, 466, 330);

  p = Pages[1];
  AddLabel(p, Q("削孔地質係数、削孔径係数、削孔損耗地質係数"), 10, 4, 400);
  sprDig = AddGrid(p, Q("sprDig"), 10, 22, 440, 204);
  sprTearGeo = AddGrid(p, Q("sprTearGeo"), 450, 22, 150, 204);
  AddLabel(p, Q("削孔方式係数、削孔機械係数、作業条件による補正係数"), 10, 236, 420);
  sprDigCorr = AddGrid(p, Q("sprDigCorr"), 10, 254, 260, 92);

  p = Pages[2];
  AddLabel(p, Q("削孔ツールス損耗率"), 10, 2, 200);
  // Builds the heading row above a loss grid; k picks the slot in cboDigL and the object name, so
  // the first call yields "cboDigL(0)". Nothing is selected until ShowValues() resets the choice.
  const auto digL = [this](QWidget* page, int k, int y, const char* kind) {
    AddLabel(page, Q(kind), 10, y + 2, 60);
    AddLabel(page, Q("削孔長"), 74, y + 2, 50);
    auto* c = new QComboBox(page);
    c->setObjectName(QString("cboDigL(%1)").arg(k));
    for (const char* t : a3core::kDigLengths) c->addItem(Q(t));
    c->setCurrentIndex(-1);
    c->setGeometry(126, y, 100, 22);
    cboDigL[static_cast<size_t>(k)] = c;
    AddLabel(page, Q("(削孔10ｍ当り)"), 232, y + 2, 110);
  };
  digL(p, 0, 18, "[単管]");
  sprPipe[0] = AddGrid(p, Q("sprPipe(0)"), 10, 42, 446, 108);
  AddLabel(p, Q("削孔損耗長さ係数"), 470, 20, 170);
  sprDigLength = AddGrid(p, Q("sprDigLength"), 470, 42, 170, 92);
  digL(p, 1, 156, "[二重管]");
  sprPipe[1] = AddGrid(p, Q("sprPipe(1)"), 10, 178, 634, 158);
  // MiscRate() hands back the choice and the box through the last two pointers; controls_ picks
  // them up afterwards.
  MiscRate(p, 10, 338, "・削孔工の諸雑費率", "cboDigZ", "imtDigZ", 5, &cboDigZ, &imtDigZ);

  p = Pages[3];
  auto* move = new QGroupBox(Q("移設工"), p);
  move->setGeometry(4, 2, 644, 86);
  // The group box is the parent here, so positions count from its corner and not from the page's.
  AddLabel(move, Q("移設歩掛"), 10, 20, 100);
  AddLabel(move, Q("移設能率"), 20, 40, 70);
  imtMove = bugaancwin::RateBox(move, "imtMove", 5, 92, 38, 60);
  AddLabel(move, Q("(日/回)"), 156, 40, 60);
  MiscRate(move, 10, 60, "・ 移設工の諸雑費率", "cboMoveZ", "imtMoveZ", 5, &cboMoveZ, &imtMoveZ);
  auto* proc = new QGroupBox(Q("テンドン現場組立加工"), p);
  proc->setGeometry(4, 94, 644, 150);
  AddLabel(proc, Q("テンドン現場組立加工歩掛"), 10, 20, 220);
  AddLabel(proc, Q("(日/10m)"), 300, 20, 70);
  sprProc = AddGrid(proc, Q("sprProc"), 10, 40, 290, 70);
  MiscRate(proc, 10, 118, "・ テンドン現場組立加工工の諸雑費率", "cboProcZ", "imtProcZ", 5, &cboProcZ, &imtProcZ);

  p = Pages[4];
  AddLabel(p, Q("テンドン挿入能率"), 10, 6, 200);
  AddLabel(p, Q("(日/10m)"), 360, 6, 70);
  sprIns = AddGrid(p, Q("sprIns"), 10, 24, 350, 100);
  MiscRate(p, 10, 136, "・ 挿入工の諸雑費率", "cboInsZ", "imtInsZ", 5, &cboInsZ, &imtInsZ);

  p = Pages[5];
  auto* pour = new QGroupBox(Q("注入打設工"), p);
  pour->setGeometry(4, 2, 644, 216);
  AddLabel(pour, Q("注入打設歩掛"), 10, 20, 120);
  AddLabel(pour, Q("注入打設能率"), 20, 40, 100);
  imtPour = bugaancwin::RateBox(pour, "imtPour", 5, 122, 38, 60);
  AddLabel(pour, Q("(日/m3)"), 186, 40, 60);
  AddLabel(pour, Q("・ 注入材割増率"), 440, 16, 160);
  sprPourExt = AddGrid(pour, Q("sprPourExt"), 440, 34, 150, 176);
  MiscRate(pour, 10, 70, "・ 注入打設工の諸雑費率", "cboPourZ", "imtPourZ", 5, &cboPourZ, &imtPourZ);
  auto* fix = new QGroupBox(Q("緊張定着工"), p);
  fix->setGeometry(4, 222, 644, 136);
  AddLabel(fix, Q("緊張定着歩掛"), 10, 18, 120);
  AddLabel(fix, Q("(日/本)"), 300, 18, 70);
  sprFix = AddGrid(fix, Q("sprFix"), 10, 36, 290, 70);
  MiscRate(fix, 10, 108, "・ 緊張定着工の諸雑費率", "cboFixZ", "imtFixZ", 5, &cboFixZ, &imtFixZ);

  p = Pages[6];
  auto* head = new QGroupBox(Q("頭部処理工"), p);
  head->setGeometry(4, 2, 644, 150);
  AddLabel(head, Q("・頭部処理工歩掛"), 10, 20, 150);
  AddLabel(head, Q("(日/箇所)"), 230, 20, 80);
  sprHead = AddGrid(head, Q("sprHead"), 10, 40, 220, 70);
  MiscRate(head, 10, 118, "・ 頭部処理工諸雑費率", "cboHeadZ", "imtHeadZ", 5, &cboHeadZ, &imtHeadZ);
  auto* anc = new QGroupBox(Q("アンカー工の諸雑費率"), p);
  anc->setGeometry(4, 158, 644, 56);
  AddLabel(anc, Q("アンカー工費合計の"), 150, 24, 140);
  imtAncZ = bugaancwin::RateBox(anc, "imtAncZ", 5, 294, 22);
  AddLabel(anc, Q("(%)"), 334, 24, 30);
}

void frmBugaA3::ShowForm(const std::string& fileName) { ShowEditor<frmBugaA3>(fileName); }

// The target is the first argument: here the working copy, in CopyToLoaded() the loaded data.
// Swapping them would overwrite the other side.
void frmBugaA3::CopyFromLoaded() { basF_BUGA::CopyBugaA3(ed_.usrBugaA3, basF_BUGA::S().BugaData.Anc3); }
void frmBugaA3::CopyToLoaded() { basF_BUGA::CopyBugaA3(basF_BUGA::S().BugaData.Anc3, ed_.usrBugaA3); }
std::string frmBugaA3::Comment() const { return a3core::kComment; }

void frmBugaA3::ShowValues() {
  // Every file read shows the first drilling-length class in both loss grids.
  ed_.ResetDigL(controls_);
  ed_.ShowData(controls_);
}

void frmBugaA3::ReadData() { ed_.ReadData(controls_); }

void frmBugaA3::ClearData() { a3core::Editor::ClearData(controls_); }

// Load() calls this after Opening(), so the heading in the corner cell is written last.
void frmBugaA3::AfterOpening() { sprHenseiAnc->SetText(0, 0, "工種"); }
