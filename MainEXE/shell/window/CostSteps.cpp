// The main window's cost settings ("概算工事費設定"): the anchor methods of
// both anchor records with their anchorage, the cost-conditions window of
// the cost component, and the edits back into the project.
#include <string>
#include <vector>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/core/DesignChain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "cost/output/CondChoice.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Window.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace shellwin {

namespace {

// One list entry per tendon entry of the record, and the spare last one.
bool BuildList(clsAnchor& anchor, typANCINF& rec, std::vector<typCOND_ANCLIST>& list) {
  const int n = rec.intTendonNum > 0 ? rec.intTendonNum : 0;
  list.assign(static_cast<size_t>(n) + 1, typCOND_ANCLIST{});
  for (int i = 0; i < n; ++i) {
    typTENINF& t = rec.usrTENDON[static_cast<size_t>(i)];
    typCOND_ANCLIST& e = list[static_cast<size_t>(i)];
    int16_t kind = 0, kakou = 0;
    if (!anchor.GET_TeityakuguInfo(t.intCode, t.intMeCode, t.intStaNo, e.Kouhou, e.Kikaku, kind, e.Nut, kakou))
      return false;
    t.TeityakuType = kind;
    e.Kakou = kakou;
    e.CmbType = t.TeityakuType;
    e.LiftoffIndex = t.LiftoffIndex;
    e.FixingIndex = t.FixingIndex;
  }
  return true;
}

}  // namespace

clsFrmSet& frmMainMenu::CostSet() {
  static clsFrmSet set;
  return set;
}

void frmMainMenu::CostSettings() {
  ProjectData& p = mdlMain::Project();
  typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  clsAnchor anchor;
  std::vector<typCOND_ANCLIST> slope, wall;
  // A tendon the catalogues cannot resolve ends the step without a window.
  if (!BuildList(anchor, p.MainAncInf, slope) || !BuildList(anchor, p.DodomeAncInf, wall)) return;
  clsFrmSet& set = CostSet();
  set.SetCondChoice(cc);
  set.SetCondAnclist(slope, wall);
  int32_t top = forms::TopTwips(this);
  if (set.Jouken_Show(forms::LeftTwips(this), top, forms::HeightTwips(this), forms::WidthTwips(this)) == 1)
    p.ProjectModified = vb::vbTrue;
  cc = set.GetCondChoice();
  for (int i = 0; i + 1 < static_cast<int>(slope.size()); ++i) {
    const typCOND_ANCLIST e = set.GetCondAnclist(i);
    typTENINF& t = p.MainAncInf.usrTENDON[static_cast<size_t>(i)];
    t.LiftoffIndex = e.LiftoffIndex;
    t.FixingIndex = e.FixingIndex;
  }
  for (int i = 0; i + 1 < static_cast<int>(wall.size()); ++i) {
    const typCOND_ANCLIST e = set.GetCondAncdodomelist(i);
    typTENINF& t = p.DodomeAncInf.usrTENDON[static_cast<size_t>(i)];
    t.LiftoffIndex = e.LiftoffIndex;
    t.FixingIndex = e.FixingIndex;
  }
}

bool frmMainMenu::AskCostFileAgain(const char* firstLine, const std::string& fileName) {
  const std::string text = designchain::MissingCostFileText(firstLine, sys::GetAppPath(), fileName);
  return forms::MsgBox(QString::fromStdString(text), forms::vbYesNo | forms::vbInformation, {}, this) == forms::vbYes;
}

void frmMainMenu::ShowBugakariEditor(int16_t kind) {
  const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  clsFrmSet& set = CostSet();
  set.SetCondChoice(cc);
  if (set.BugaFileListExist() != 1) {
    if (AskCostFileAgain("歩掛ファイルが見つからないか、", cc.strFileNameB)) cmdCommon_Click(2);
    return;
  }
  switch (kind) {
    case 0: set.BugaA1_Show(); break;
    case 2: set.BugaA3_Show(); break;
    case 4: set.BugaH_Syow(); break;
    case 5: set.BugaA5_Show(); break;
    case 6: set.BugaRSI_Show(); break;
    case 7: set.BugaIjikanri_Show(); break;
    default: return;
  }
  if (kind == 0 || kind == 5 || kind == 7) mdlMain::Project().ProjectModified = vb::vbTrue;
}

void frmMainMenu::ShowPriceEditor(int index) {
  const typCOND_CHOICE& cc = projectfile::Records().CondChoice;
  clsFrmSet& set = CostSet();
  set.SetCondChoice(cc);
  if (set.MTFileListExist() != 1) {
    if (AskCostFileAgain(index < 0 ? "材料情報ファイルが見つからないか、" : "単価ファイルが見つからないか、",
                         cc.strFileNameT))
      cmdCommon_Click(2);
    return;
  }
  if (index < 0)
    set.Buzai_Show();
  else
    set.Tanka_Show(static_cast<int16_t>(index + 1));
}

}  // namespace shellwin
