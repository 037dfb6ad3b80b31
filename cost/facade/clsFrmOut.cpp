#include "cost/facade/clsFrmOut.h"

#include <cmath>

#include "cost/anchor/basMath.h"
#include "cost/anchor/clsEstyCalc.h"
#include "cost/facade/TesselWindows.h"
#include "cost/output/core/frmDigLCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/vb/vb.h"

clsFrmOut::clsFrmOut() : calc_(std::make_unique<clsEstyCalc>()) {}
clsFrmOut::~clsFrmOut() = default;

void clsFrmOut::RunEstimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                            std::vector<typCOND_FRAME>& Frame) {
  auto finite = [](const typESTY_RESULT& r) {
    for (float v : {r.sglFreeL, r.sglSuryoFrame, r.sglSumAncDay, r.sglSumFrameDay})
      if (!std::isfinite(v)) return false;
    for (const auto* days : {&r.sglSumAncStepDay, &r.sglSumFrameStepDay})
      for (float v : *days)
        if (!std::isfinite(v)) return false;
    return true;
  };
  bool done = false;
  try {
    Estimate(choice, comm, anc, Frame);
    done = finite(last_);
  } catch (const vb::VbError&) {
  }
  if (!done) {
    // Sizes of a damaged project whose amounts overflow or whose days come
    // out not finite: nothing is
    // estimated, and the user is told rather than the program ended.
    clsEstyCalc::InitEstyResult(last_);
    lastCol_ = std::make_shared<clsAmountCol>();
    lastProblems_.clear();
    lastNotice_.clear();
    lastError_ = kNumbersError;
  }
}

const char* const clsFrmOut::kNumbersError =
    "計算できない数値が入力されているため、概算工事費を計算できません。入力値を確認してください。";

void clsFrmOut::Estimate(const typCOND_CHOICE& choice, typCOND_COMM& comm, std::vector<typCOND_ANC>& anc,
                         std::vector<typCOND_FRAME>& Frame) {
  lastError_.clear();
  switch (comm.bytBroadKind) {
    case 0:
      last_ = calc_->Keisan(choice, comm, anc, Frame, 1);
      lastCol_ = calc_->GetSorvantAmtCol();
      break;
    case 1:
      last_ = calc_->Keisan(choice, comm, anc, Frame, 1);
      lastCol_ = calc_->GetFrameEstyAmtCol();
      break;
    case 2:
      last_ = calc_->Keisan3(choice, comm, anc, 1);
      lastCol_ = calc_->GetIjikanriEstyAmtCol();
      break;
    default:
      // No other kind has a calculation: nothing is estimated.
      clsEstyCalc::InitEstyResult(last_);
      lastCol_ = std::make_shared<clsAmountCol>();
      return;
  }
  lastError_ = calc_->LoadError();
  lastProblems_ = calc_->DataProblems();
  lastNotice_ = calc_->LoadNotice();
  if (!lastCol_) lastCol_ = std::make_shared<clsAmountCol>();
}

bool clsFrmOut::EditDrillingLengths(typCOND_COMM& comm, std::vector<typCOND_ANC>& anc) {
  frmDigLCore& w = frmDigLCore::Data();
  const int16_t n = comm.intStepNumAnc;
  w.SetStepNum(n);
  for (int i = 1; i <= n; ++i) {
    const typCOND_ANC& a = anc[static_cast<size_t>(i)];
    w.SetDigL(static_cast<uint8_t>(i), a.usrDigL.sglLength, a.sglFrameThick);
  }
  const typCOND_ANC& first = anc[1];
  w.SetComm(comm);
  w.SetCommStep(first.usrComm);
  w.ExistFreeL = first.sglFreeL > 0;
  w.SetFixL(first.sglFixL);
  w.SetAncNo(first.intNo);
  w.SetStrandType(first.intStdd1);
  DataKeeperForTesselDll keeper;
  w.SetRSIInjectionType(keeper.RSIInjectionType());
  w.SetRSIRepeatPourNum(keeper.RSIRepeatPourNum());
  w.SetIsAshiba(choice_.IsAshiba != 0);
  w.SetAshibaOneArea(first.AshibaArea);
  if (tesselwin::Dde().on) {
    comm.intStepNumAnc = 1;
  } else {
    tesselwin::IWindows* win = tesselwin::Windows();
    int16_t ancUnit = 0;
    if (!win || win->DigL(ancUnit) != -1) return false;
    if (ancUnit == 1) comm.intStepNumAnc = 1;
    if (ancUnit == 2 && comm.bytUnit == 0) comm.bytUnit = 2;
  }
  for (int i = 1; i <= comm.intStepNumAnc; ++i) {
    typCOND_ANC& a = anc[static_cast<size_t>(i)];
    const auto len = w.GetDigL(static_cast<uint8_t>(i));
    for (int j = 1; j <= 12; ++j) a.usrDigL.sglLength[static_cast<size_t>(j)] = len[static_cast<size_t>(j)];
    a.sglFrameThick = w.GetFrameThick(static_cast<uint8_t>(i));
    a.AshibaArea = w.GetAshibaOneArea();
    if (comm.bytUnit != 1) a.intAncTaiGeo = w.GetSSLDoshitu();
  }
  return true;
}

typESTY_RESULT clsFrmOut::Soukatsu_Show(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                        std::vector<typCOND_ANC>& anc, std::vector<typCOND_FRAME>& Frame) {
  clsEstyCalc::InitEstyResult(last_);
  typESTY_RESULT empty{};
  empty.sglFreeL = 0;
  empty.lngSumAnc = empty.lngSumFrame = empty.lngSumFIn = empty.lngSumFHari = empty.lngSumIjikanri = 0;
  empty.sglSuryoFrame = empty.sglSumAncDay = empty.sglSumFrameDay = 0;
  if ((comm.bytBroadKind == 0 && comm.intStepNumAnc == 0) || (comm.bytBroadKind == 1 && comm.intStepNumFrame == 0)) {
    msgbox::Show("施工段数が0になっています。1以上の値を入れてください。", msgbox::vbOKOnly);
    return empty;
  }
  // Steps beyond the records handed in, beyond what a step byte counts, or
  // a negative anchor count of a damaged record (the drilling-length window
  // reads step 1) would read outside the arrays.
  const int16_t steps = comm.bytBroadKind == 1 ? comm.intStepNumFrame : comm.intStepNumAnc;
  if ((comm.bytBroadKind == 0 && steps < 0) || comm.intStepNumAnc > 255 || comm.intStepNumFrame > 255 ||
      (comm.bytBroadKind == 1 ? Frame.size() : anc.size()) < static_cast<size_t>(steps) + 1) {
    msgbox::Show("施工段数が255を超えているか、段の条件が足りないため、概算工事費を計算できません。",
                 msgbox::vbOKOnly | msgbox::vbExclamation);
    return empty;
  }
  if (comm.bytBroadKind == 0 && !EditDrillingLengths(comm, anc)) return empty;
  RunEstimate(choice, comm, anc, Frame);
  if (!lastError_.empty()) {
    // The calculation could not read a cost data file: no table of not-set
    // lines is shown as if it were an estimate.
    msgbox::Show(lastError_, msgbox::vbOKOnly | msgbox::vbExclamation);
    return last_;
  }
  // A labour-rate file read with rows of unlike lengths: the user is told
  // where to look, once for the file.
  if (!lastNotice_.empty() && lastNotice_ != shownNotice_) {
    msgbox::Show(lastNotice_, msgbox::vbOKOnly | msgbox::vbInformation);
    shownNotice_ = lastNotice_;
  }
  // Rows the cost data files lack: say which, once, and show the table
  // with its total marked incomplete.
  if (!lastProblems_.empty()) msgbox::Show(lastProblems_, msgbox::vbOKOnly | msgbox::vbExclamation);
  const typESTY_RESULT result = last_;
  frmSoukatuCore::Props p;
  p.Incomplete = !lastProblems_.empty();
  p.IsDayConstruct = choice.IsDayConstruct != 0;
  p.IsIsetu = choice.IsIsetu != 0;
  p.IsAshiba = choice.IsAshiba != 0;
  p.ExchangeRate = basMath::GetExchangeRate(choice.ExchangeRateType, choice.CalendarDay, choice.WorkDay,
                                            choice.ExchangeRate);
  p.bytUnit = comm.bytUnit;
  p.EstyKind = last_.bytEstyKind;
  p.AssembleType = choice.bytAssembleType;
  p.SoukatuAmountCol = lastCol_;
  if (tesselwin::IWindows* win = tesselwin::Windows()) win->Soukatu(p);
  return result;
}

std::shared_ptr<clsAmountCol> clsFrmOut::Soukatsu_lstAmCol(const typCOND_CHOICE& choice, typCOND_COMM& comm,
                                                           std::vector<typCOND_ANC>& anc,
                                                           std::vector<typCOND_FRAME>& Frame) {
  clsEstyCalc::InitEstyResult(last_);
  RunEstimate(choice, comm, anc, Frame);
  return lastCol_;
}
