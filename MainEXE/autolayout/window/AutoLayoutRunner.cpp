#include "MainEXE/autolayout/window/AutoLayoutRunner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <exception>

#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "reaction/facade/clsHanryoku.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/WaitWindow.h"

namespace autolayoutwin {

RunOutcome RunAutoLayout(QWidget* owner, bool boundaryCheck, double bottom) {
  autolayout::PreparedRun prep;
  const std::string why =
      autolayout::Prepare(prep, terrain::State(), layoutcond::State(), mdlMain::Project(), boundaryCheck, bottom);
  if (!why.empty()) {
    forms::MsgBox(QString::fromStdString(why), forms::vbExclamation, {}, owner);
    return RunOutcome::Failed;
  }

  forms::WaitWindow wait;
  bool stop = false;
  bool asking = false;
  QObject::connect(&wait, &forms::WaitWindow::OnCancelButtonClicked, &wait, [&] {
    if (asking) return;
    asking = true;
    const int a = forms::MsgBox(QStringLiteral("計算を中断してもよろしいですか？"),
                                forms::vbYesNo | forms::vbDefaultButton2 | forms::vbQuestion, {}, wait.Window());
    asking = false;
    if (a == forms::vbYes) stop = true;
    wait.ResetCancel();
  });
  wait.Show(owner, QStringLiteral("自動計算中です。しばらくお待ちください。"));

  autolayout::ClsAnchorDesigner designer;
  ProjectState st = ProjectState::Current();
  clsHanryoku hanryoku;
  hanryoku.HanData(st.r.HanInf);
  autolayout::ClsHanryokuComponent component(hanryoku);
  autolayout::HanSelection selection({&st.lc, &st.r.HanInf, &st.r.Han2Inf, st.p.SeinouKeisuu, st.p.GenbaFrameList,
                                      &component});
  const typCOND_CHOICE& cc = st.r.CondChoice;
  prep.in.ashiba.isAshiba = cc.IsAshiba != 0 && cc.AshibaHaba != vb::kNotEnteredDbl && cc.AshibaHikou != vb::kNotEnteredDbl;
  prep.in.ashiba.haba = cc.AshibaHaba;
  prep.in.ashiba.hikou = cc.AshibaHikou;
  autolayout::RunResult result;
  try {
    result = autolayout::ExecAutoCalc(prep.in, designer, &selection, [&](const autolayout::Progress& p) {
      wait.SetProgress(static_cast<int>(p.done), static_cast<int>(p.total));
      wait.SetMessage(QStringLiteral("自動計算中です。　a = %1 m　m = %2 段　α = %3 °　（%4 / %5 件）")
                          .arg(p.a, 0, 'f', 2)
                          .arg(p.m)
                          .arg(p.alpha, 0, 'f', 1)
                          .arg(p.done)
                          .arg(p.total));
      QCoreApplication::processEvents();
      return !stop;
    });
  } catch (const std::exception& e) {
    designer.End();
    hanryoku.ExecCalcAEnd(st.r.HanInf.Type_Han);
    wait.Close();
    forms::MsgBox(QStringLiteral("自動計算を続けられませんでした。") + QString::fromUtf8(e.what()), forms::vbExclamation, {},
                  owner);
    return RunOutcome::Failed;
  }
  hanryoku.ExecCalcAEnd(st.r.HanInf.Type_Han);
  wait.Close();
  if (!result.error.empty()) {
    forms::MsgBox(QString::fromStdString(result.error), forms::vbExclamation, {}, owner);
    return RunOutcome::Failed;
  }
  const bool cancelled = result.cancelled;
  // The project's copy of the result records (index k = case k).
  ProjectData& project = mdlMain::Project();
  project.AutoKekka.clear();
  for (const auto& c : result.cases) project.AutoKekka.push_back(c.kekka);
  if (project.AutoKekka.empty()) project.AutoKekka.assign(1, TypKekka{});
  project.DispKekka = project.AutoKekka;
  project.AutoKekkaCount = static_cast<int16_t>(result.cases.size());
  project.KekkaCount = project.AutoKekkaCount;
  autolayout::Publish(std::move(result));
  return cancelled ? RunOutcome::Cancelled : RunOutcome::Finished;
}

}  // namespace autolayoutwin
