/*
 * Builds an eight-page labour-rate editor that is wider than its siblings and handles the file
 * choice itself. The constructor enlarges the base frame's tab control, gives the frame's buttons
 * second names, and replaces the base handler of the file list with OnFileChosen(). That method
 * asks about the current edits, saves them if told to, and only then switches the name and calls
 * OpenData(). The ShowTab() override and the direct calls to the base version decide together when
 * the visible tab may change.
 */
#include "cost/settings/windows/buga/frmBugaARSI.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/windows/CostDialogs.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/Twips.h"
#include "platform/forms/grid/Grid.h"
#include "platform/msgbox/MsgBox.h"

namespace arsicore = BugaARSICore;
using bugaancwin::Label;
using bugaancwin::MiscRate;

frmBugaARSI::frmBugaARSI() : frmBugaBase(Q("frmBugaARSI"), Q(arsicore::kCaption), 12180, 7515) {
  std::vector<QString> tabs;
  for (const char* t : arsicore::kTabs) tabs.push_back(Q(t));
  MakeTabs(Q("PicBugaA1"), tabs, 5600);
  // A second pointer to the base's control, not a new one; SSTab1 still works and the base's Click
  // connection stays in force.
  TabBuga = SSTab1;
  TabBuga->setObjectName(Q("TabBuga"));
  TabBuga->setGeometry(8, 36, forms::TwipsToPixels(11300) + 14, forms::TwipsToPixels(5600) + 34);
  // MakeTabs() made the pages 9800 twips wide. At 15 twips to the pixel that is 653, but the
  // injection group on the fourth page ends at 468 + 282 = 750; 11300 twips give 753.
  for (QWidget* page : Pages) page->setFixedSize(forms::TwipsToPixels(11300), forms::TwipsToPixels(5600));
  CmdSave = Command1;
  CmdReName = Command4;
  CmdCance = Command2;
  // Only the object names change, so a lookup by the base's names no longer finds the buttons,
  // while SetSaveEnabled() still reaches them through Command1 and Command4.
  CmdSave->setObjectName(Q("CmdSave"));
  CmdReName->setObjectName(Q("CmdReName"));
  CmdCance->setObjectName(Q("CmdCance"));
  BuildPages();
  // As the core finds controls by place, these three lists must keep the order of its constants.
  // BuildPages() has to run first, for it also fills other.
  controls_.grids = {sprHenseiAnc,         sprDig,        sprPipe[0],           sprPipe[1], sprProc,
                     sprProcCorr,          sprPour,       sprPourExt,           sprFix,     sprInjectionPipeBuga,
                     sprInjectionPipeCorr, sprRepeatPour, other.sprMachineMove, other.sprAshiba};
  controls_.boxes = {imtDigZ,        imtProcZ,           imtPourZ,         imtFixZ,
                     imtInjectionPipeZ, imtRepeatPourZ, other.imTMachineMoveZ, other.imTAshibaZ,
                     other.imtAncZ,  imtRepeatPourHosei, other.imTAshibaDay};
  controls_.choices = {cboDigZ,           cboProcZ,       cboPourZ,              cboFixZ,
                       cboInjectionPipeZ, cboRepeatPourZ, other.CboMachineMoveZ, other.CboAshibaZ};
  for (int g = 0; g < arsicore::kGridCount; ++g) {
    arsicore::LayOut(g, controls_.Grid(g));
    if (g != arsicore::sprMachineMove && g != arsicore::sprAshiba)
      AttachDeleteKey(controls_.grids[static_cast<size_t>(g)]);
  }
  // Leaving a box only re-aligns its text; nothing is checked.
  for (int box = 0; box < arsicore::imTAshibaDay; ++box) {
    // The unchecked cast relies on the list holding only TextBox objects, as the members put into
    // it above are.
    auto* b = static_cast<forms::TextBox*>(controls_.boxes[static_cast<size_t>(box)]);
    b->SetMaxLength(box == arsicore::imTAshibaZ || box == arsicore::imtRepeatPourHosei ? 3 : 2);
    // The box is the context object, so the connection ends with it. LeaveText() gets the box
    // number as well as the text, and its result replaces the text.
    connect(b, &forms::InputBoxBase::LostFocus, b, [b, box] {
      b->setText(QString::fromStdString(arsicore::LeaveText(box, b->text().toStdString())));
    });
  }
  connect(PmFlatBtnComment, &forms::FlatButton::Click, this, [this] { costdlg::ShowRSIHosei(this); });
  // The base constructor has already connected this signal to FileChosen(); without the disconnect
  // one choice would run both handlers. It must come before the new connection, which has the same
  // receiver and would be removed too.
  disconnect(cboData, &QComboBox::activated, this, nullptr);
  connect(cboData, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) OnFileChosen(cboData->itemText(index).toStdString());
  });
  TabBuga->SetTab(arsicore::kFirstTab);
}

void frmBugaARSI::BuildPages() {
  QWidget* p = Pages[0];
  Label(p, "(人/日)", 600, 6, 60);
  // The unit label at x 600 starts just right of the grid, which ends at 10 + 586 = 596.
  sprHenseiAnc = AddGrid(p, Q("sprHenseiAnc"), 10, 24, 586, 200);

  p = Pages[1];
  Label(p, "削孔歩掛", 10, 6, 80);
  Label(p, "(日/10m)", 520, 6, 70);
  sprDig = AddGrid(p, Q("sprDig"), 10, 24, 520, 172);
  MiscRate(p, 10, 214, "・削孔工の諸雑費率", "cboDigZ", "imtDigZ", 2, &cboDigZ, &imtDigZ);

  p = Pages[2];
  Label(p, "損耗率", 10, 4, 80);
  Label(p, "[単管]", 10, 22, 60);
  Label(p, "(削孔10m当り)", 486, 22, 100);
  sprPipe[0] = AddGrid(p, Q("sprPipe(0)"), 10, 40, 476, 112);
  Label(p, "[二重管]", 10, 160, 60);
  Label(p, "(削孔10m当り)", 646, 160, 100);
  sprPipe[1] = AddGrid(p, Q("sprPipe(1)"), 10, 178, 640, 164);

  p = Pages[3];
  auto* proc = new QGroupBox(Q("鋼材組立加工・挿入工"), p);
  proc->setGeometry(4, 2, 460, 360);
  Label(proc, "鋼材組立加工・挿入歩掛", 10, 20, 200);
  Label(proc, "(日/10本)", 370, 20, 80);
  sprProc = AddGrid(proc, Q("sprProc"), 10, 38, 440, 100);
  Label(proc, "・削孔長による補正(上記値に加算)", 10, 150, 300);
  sprProcCorr = AddGrid(proc, Q("sprProcCorr"), 10, 168, 270, 56);
  MiscRate(proc, 10, 240, "・鋼材組立加工・挿入工の諸雑費率", "cboProcZ", "imtProcZ", 2, &cboProcZ, &imtProcZ);
  auto* pour = new QGroupBox(Q("注入打設工"), p);
  pour->setGeometry(468, 2, 282, 360);
  Label(pour, "注入打設歩掛", 10, 20, 120);
  Label(pour, "(m3/日)", 214, 20, 60);
  sprPour = AddGrid(pour, Q("sprPour"), 10, 38, 262, 42);
  Label(pour, "・注入体積割増率", 10, 88, 160);
  sprPourExt = AddGrid(pour, Q("sprPourExt"), 10, 106, 140, 176);
  Label(pour, "・注入打設工の諸雑費率", 10, 306, 220);
  // The caption is empty because the label just above carries it; the group is only 282 pixels
  // wide.
  MiscRate(pour, 2, 326, "", "cboPourZ", "imtPourZ", 2, &cboPourZ, &imtPourZ);

  p = Pages[4];
  Label(p, "緊張・定着・頭部処理歩掛", 10, 6, 220);
  Label(p, "(日/10本)", 460, 6, 80);
  sprFix = AddGrid(p, Q("sprFix"), 10, 24, 460, 90);
  Label(p, "※オイルキャップによる防錆処理を行わない場合は、補正係数（-0.3）を加算する。", 10, 122, 700);
  MiscRate(p, 10, 160, "・緊張・定着・頭部処理工の諸雑費率", "cboFixZ", "imtFixZ", 2, &cboFixZ, &imtFixZ);

  p = Pages[5];
  Label(p, "インジェクションパイプ組立・挿入歩掛", 10, 6, 320);
  Label(p, "(日/10本)", 330, 6, 80);
  sprInjectionPipeBuga = AddGrid(p, Q("sprInjectionPipeBuga"), 10, 24, 320, 42);
  // The four notes land at y 76, 94, 112 and 130, which leaves y at 148, above the next label at
  // 158.
  int y = 76;
  for (const char* note : {"※インジェクションパイプ種別は、以下のように判定します。", "dt ≦ 60mm　・・・ 40、50タイプ",
                           "dt ＞ 60mm　・・・ 65、75タイプ", "dt ：　インジェクションパイプ内径(mm)"}) {
    Label(p, note, 10, y, 600);
    y += 18;
  }
  Label(p, "・インジェクションパイプ組立・挿入工の補正係数", 10, 158, 420);
  sprInjectionPipeCorr = AddGrid(p, Q("sprInjectionPipeCorr"), 10, 176, 270, 56);
  MiscRate(p, 10, 248, "・インジェクションパイプ組立・挿入工の諸雑費率", "cboInjectionPipeZ", "imtInjectionPipeZ", 2,
           &cboInjectionPipeZ, &imtInjectionPipeZ);

  p = Pages[6];
  Label(p, "繰り返し注入工歩掛", 10, 4, 200);
  Label(p, "(日/10m3)", 430, 4, 80);
  sprRepeatPour = AddGrid(p, Q("sprRepeatPour"), 10, 22, 500, 342);
  Label(p, "補正係数", 520, 24, 70);
  imtRepeatPourHosei = bugaancwin::RateBox(p, "imtRepeatPourHosei", 3, 590, 22, 40);
  PmFlatBtnComment = new forms::FlatButton(p, Q("PmFlatBtnComment"), Q("解説"));
  PmFlatBtnComment->setGeometry(640, 22, 50, 24);
  PmFlatBtnComment->setStyleSheet(
      Q("QToolButton { color: #0000FF; background: #AADFF9; border: 2px solid #000080; }"
        " QToolButton:pressed { color: #000080; }"));
  // Label above its choice: the page's right column is narrow.
  Label(p, "・繰り返し注入工の諸雑費率", 520, 62, 220);
  MiscRate(p, 520 - 8, 84, "", "cboRepeatPourZ", "imtRepeatPourZ", 2, &cboRepeatPourZ, &imtRepeatPourZ);

  // Fills other, from which the constructor takes the last grids, boxes and choices.
  other = bugaancwin::BuildMoveAshibaPage(Pages[7], "足場（設置・撤去） 工", "足場（設置・撤去） 歩掛", 2);
}

void frmBugaARSI::ShowForm(const std::string& fileName) { ShowEditor<frmBugaARSI>(fileName); }

// The first argument receives the data: the working copy here, the loaded block in CopyToLoaded().
void frmBugaARSI::CopyFromLoaded() { basF_BUGA::CopyBugaARSI(ed_.usrBugaARSI, basF_BUGA::S().BugaData.Anc6); }
void frmBugaARSI::CopyToLoaded() { basF_BUGA::CopyBugaARSI(basF_BUGA::S().BugaData.Anc6, ed_.usrBugaARSI); }
std::string frmBugaARSI::Comment() const { return arsicore::kComment; }

// A file read (valid or not) shows the first tab; one that could not be
// opened leaves the tab where it was.
void frmBugaARSI::ShowValues() {
  // The qualified call bypasses this class's ShowTab(), which would refuse to move while FileState
  // is 1 and no block was read.
  frmBugaBase::ShowTab(0);
  ed_.ShowData(controls_);
}
void frmBugaARSI::ReadData() { ed_.ReadData(controls_); }
void frmBugaARSI::ClearData() {
  // Again the base version directly, so that clearing reaches the first tab even when the override
  // would return early.
  frmBugaBase::ShowTab(0);
  arsicore::Editor::ClearData(controls_);
}

void frmBugaARSI::ShowTab(int tab) {
  if (FileState == 1 && !BlockRead()) return;  // not opened: the tab of the window's creation stays
  // A click on a tab arrives here with the tab already shown, so the base call then changes
  // nothing; only a request for a different tab has an effect.
  frmBugaBase::ShowTab(tab);
}

// A result of 1 from LoadData() disables both save buttons and skips ShowData(); any other result
// goes on to show the data.
void frmBugaARSI::OpenData() {
  if (LoadData() == 1) SetSaveEnabled(false);
  else ShowData();
}

// Takes the newly picked name while strFileName still holds the file being edited. With A open and
// B picked, Cancel or a failed save selects A again and returns, Yes saves A and opens B, and No
// opens B without saving A.
void frmBugaARSI::OnFileChosen(const std::string& chosen) {
  if (IsCboReady != 1) return;
  // Only a file that was read can be saved; Cancel keeps the edits of the
  // file shown and puts its name back in the list.
  if (FileState == 1 && BlockRead()) {
    const int answer = msgbox::Show("現在編集中のファイル(" + strFileName + ")を保存しますか？",
                                    msgbox::vbYesNoCancel | msgbox::vbInformation);
    if (answer == msgbox::vbCancel) {
      // The flag is lowered while the old name is selected again, so a choice reported meanwhile
      // would stop at the first test. It must return to 1, or later choices would be ignored.
      IsCboReady = 0;
      SelectFileChoice(strFileName);
      IsCboReady = 1;
      return;
    }
    if (answer == msgbox::vbYes) {
      // Brings the working copy up to date with the screen before it is saved.
      ReadData();
      if (SaveData() != 0) {  // not written: the file and its edits stay
        IsCboReady = 0;
        SelectFileChoice(strFileName);
        IsCboReady = 1;
        return;
      }
    }
  }
  // The name changes only after the question is settled, because the message, the save and the
  // return to the old entry all need the old one.
  strFileName = chosen;
  OpenData();
}
