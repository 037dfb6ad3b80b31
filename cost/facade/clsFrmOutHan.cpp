// The members of the output facade that the reaction-body component calls.
#include <vector>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/HanGaisanLink.h"
#include "cost/facade/HanResFile.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

namespace {

// Product 2 (sprayed frame) is priced by the size class of its plan.
void SetPlateStandard(typCOND_FRAME& f) {
  // Other products keep the codes they came with. Width and height must already be filled in, so
  // this runs after the hand-over file is read.
  if (f.intNo != 2) return;
  f.intStdd1 = basMath::GetPlateSizeClass(f.usrMainSize.sglWidth, f.usrMainSize.sglHeight);
  f.intStdd2 = 0;
}

}  // namespace

typESTY_RESULT clsFrmOut::Soukatsu_Show_fromHan() {
  clsEstyCalc::InitEstyResult(last_);
  // Copied before anything can fail, so both early returns below hand back the same not-set
  // result.
  const typESTY_RESULT notSet = last_;
  // A new calculator marks the cost data as not loaded: the estimate reads
  // both files of the held choices again.
  calc_ = std::make_unique<clsEstyCalc>();
  typCOND_COMM comm{};
  // Arrays are 1-based: element 0 stays unused and the one step sits in element 1. Soukatsu_Show
  // refuses arrays shorter than steps + 1, which for one step is 2.
  std::vector<typCOND_ANC> anc(2);
  std::vector<typCOND_FRAME> frame(2);
  // Must come before Read, which would otherwise be overwritten by the defaults.
  hanres::SetDefaults(comm, frame[1]);
  std::string path;
  hanres::Outcome read;
  try {
    path = hanres::FilePath();
    read = hanres::Read(path, comm, frame[1]);
  } catch (const vb::VbError& e) {
    msgbox::Show(e.Description(), msgbox::vbOKOnly | msgbox::vbExclamation);
    return notSet;
  }
  // Values stored before the first bad one sit only in the local records, so they are dropped
  // here.
  if (!read.ok()) {
    msgbox::Show(hanres::Message(read, path), msgbox::vbOKOnly | msgbox::vbExclamation);
    return notSet;
  }
  SetPlateStandard(frame[1]);
  return Soukatsu_Show(choice_, comm, anc, frame);
}

void clsFrmOut::TankaUragome_Show_fromHan(int16_t& index) {
  tesselwin::IWindows* win = tesselwin::Windows();
  // With no window library installed the result counts as -1, so the user gets the same message as
  // for a file that is not valid.
  if ((win ? win->TankaUragomeOnly(choice_.strFileNameT, index) : -1) == -1)
    msgbox::Show("単価ファイルが選択されていないため、表示できません。", msgbox::vbOKOnly | msgbox::vbInformation);
}

void clsFrmOut::SekouryouUragome_Show_fromHan(int16_t& index) {
  tesselwin::IWindows* win = tesselwin::Windows();
  if ((win ? win->BugaHUragomeOnly(choice_.strFileNameB, index) : -1) == -1)
    msgbox::Show("歩掛ファイルが選択されていないため、表示できません。", msgbox::vbOKOnly | msgbox::vbInformation);
}

void HanGaisanLink::Soukatsu_Show_fromHan() {
  Refresh();
  out_.Soukatsu_Show_fromHan();
}

void HanGaisanLink::TankaUragome_Show_fromHan(int16_t& index) {
  Refresh();
  out_.TankaUragome_Show_fromHan(index);
}

// Works on no held choices, so it goes straight to the window library without Refresh or out_, and
// does nothing when none is installed.
void HanGaisanLink::UragomeTankaNote_Show_fromHan() {
  if (tesselwin::IWindows* win = tesselwin::Windows()) win->UragomeTankaNote();
}

void HanGaisanLink::SekouryouUragome_Show_fromHan(int16_t& index) {
  Refresh();
  out_.SekouryouUragome_Show_fromHan(index);
}
