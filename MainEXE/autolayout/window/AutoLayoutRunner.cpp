#include "MainEXE/autolayout/window/AutoLayoutRunner.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <exception>
#include <optional>

#include "MainEXE/autolayout/AnchorDesigner.h"
#include "MainEXE/autolayout/CaseDrawing.h"
#include "MainEXE/drawing/CadSheet.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutResults.h"
#include "MainEXE/autolayout/RunInputs.h"
#include "MainEXE/autolayout/window/frmKekka.h"
#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/layout/core/PatternCount.h"
#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "reaction/facade/clsHanryoku.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/draw/DrawView.h"
#include "platform/forms/MsgBox.h"
#include "platform/movie/Movie.h"

namespace autolayoutwin {

namespace {

// The capture area of a layout image.
constexpr int kFrameSide = 600;

// The reaction-body choice over the project's records, as a run makes it.
struct ProjectHanSelection {
  ProjectState st = ProjectState::Current();
  clsHanryoku hanryoku;
  autolayout::ClsHanryokuComponent component{hanryoku};
  autolayout::HanSelection selection;
  ProjectHanSelection()
      : selection({&st.lc, &st.r.HanInf, &st.r.Han2Inf, st.p.SeinouKeisuu, st.p.GenbaFrameList, &component}) {
    hanryoku.HanData(st.r.HanInf);
  }
  ~ProjectHanSelection() { hanryoku.ExecCalcAEnd(st.r.HanInf.Type_Han); }
  ProjectHanSelection(const ProjectHanSelection&) = delete;
  ProjectHanSelection& operator=(const ProjectHanSelection&) = delete;
};

}  // namespace

bool RecalcCase(int k, draw::Drawing& d, double scale, bool drawAshiba, cadent::ICadSurface* cad,
                autolayout::RecalcResult* result) {
  auto& cases = autolayout::Results().run.cases;
  if (k < 0 || k >= static_cast<int>(cases.size())) return false;
  autolayout::LayoutCase& c = cases[static_cast<size_t>(k)];
  autolayout::PreparedRun prep;
  const std::string why = autolayout::Prepare(prep, terrain::State(), layoutcond::State(), mdlMain::Project(), false,
                                              basDrawAshiba::Transform().DrawOriginY, false);
  if (!why.empty()) {
    autolayout::DrawCaseAnchors(d, c, scale);
    return true;
  }
  ProjectHanSelection han;
  const typCOND_CHOICE& cc = han.st.r.CondChoice;
  prep.in.ashiba.isAshiba = cc.IsAshiba != 0 && cc.AshibaHaba != vb::kNotEnteredDbl && cc.AshibaHikou != vb::kNotEnteredDbl;
  prep.in.ashiba.haba = cc.AshibaHaba;
  prep.in.ashiba.hikou = cc.AshibaHikou;
  autolayout::ClsAnchorDesigner designer;
  autolayout::RecalcSetup s;
  s.run = &prep.in;
  s.anchor = &designer;
  s.han = &han.selection;
  s.drawAshiba = drawAshiba;
  s.draw.d = &d;
  s.draw.cad = cad;
  s.draw.sheet = &cadent::SheetState();
  s.draw.lists = &cadent::Lists();
  s.draw.scale = scale;
  if (const auto& u = han.st.p.Uragome) {
    s.draw.isUragome = u->IsUragome != 0;
    s.draw.uragomeMortarH = autolayout::GetUragomeMortarH(*u);
  }
  s.draw.hanTitle = han.st.r.HanInf.Han_Title;
  s.draw.semiSquare45 = han.st.lc.AutoCalcHan2.IsSemiSquare45do != 0;
  // The component keeps this combination's calculation for the case's
  // reports; the next run starts afresh.
  autolayout::RecalcResult r = autolayout::ReCalcDrawKekka(s, c);
  // The project's copy of the record keeps the recalculated angle and area.
  auto& records = mdlMain::Project().AutoKekka;
  if (static_cast<size_t>(k) < records.size()) {
    records[static_cast<size_t>(k)].theta = c.kekka.theta;
    records[static_cast<size_t>(k)].AshibaArea = c.kekka.AshibaArea;
  }
  autolayout::ShownCase& shown = autolayout::Results().shown;
  shown.k = k;
  shown.rows = r.rows;
  shown.anc = r.anc;
  shown.resultIndex = r.CurResultIndex;
  if (result) *result = std::move(r);
  return true;
}

LayoutMovie::LayoutMovie(const draw::Drawing& crossSection, double scale) : base_(crossSection), scale_(scale) {
  const LayoutConditions& lc = layoutcond::State();
  if (lc.IsAutoImage == 0) return;
  rec_ = std::make_unique<movie::Recorder>();
  rec_->Create(lc.AutoImageFile, kFrameSide, kFrameSide);
}

LayoutMovie::~LayoutMovie() {
  if (rec_) rec_->Finish();
}

bool LayoutMovie::Recording() const { return rec_ && rec_->IsOpen(); }

void LayoutMovie::AddCase(const autolayout::LayoutCase& c) {
  if (!Recording()) return;
  draw::Drawing frame = base_;
  autolayout::DrawCaseAnchors(frame, c, scale_);
  rec_->AddFrame(draw::RenderImage(frame, kFrameSide));
}

RunOutcome RunAutoLayout(QWidget* owner, bool boundaryCheck, double bottom, const RunView& view,
                         const ShowCaseFn& showCase, const ShowCaseFn& storedCase) {
  autolayout::PreparedRun prep;
  const std::string why =
      autolayout::Prepare(prep, terrain::State(), layoutcond::State(), mdlMain::Project(), boundaryCheck, bottom);
  if (!why.empty()) {
    forms::MsgBox(QString::fromStdString(why), forms::vbExclamation, {}, owner);
    return RunOutcome::Failed;
  }

  // The bar and the cancel button go however the run ends.
  struct Shown {
    const RunView& v;
    bool on = true;
    void Off() {
      if (on && v.shown) v.shown(false, 0);
      on = false;
    }
    ~Shown() { Off(); }
  } shownWhileRunning{view};
  const LayoutConditions& lc = layoutcond::State();
  const auto& A = lc.AutoCalcRangeA;
  const auto& M = lc.AutoCalcRangeM;
  const auto& L = lc.AutoCalcRangeAlpha;
  if (view.shown)
    view.shown(true, Anchor_DrawModule::GetPatternCount(A[0], A[1], A[2], M[0], M[1], M[2], L[0], L[1], L[2],
                                                        prep.in.anc.intTendonNum));

  autolayout::ClsAnchorDesigner designer;
  std::optional<ProjectHanSelection> han;
  han.emplace();
  autolayout::HanSelection& selection = han->selection;
  const typCOND_CHOICE& cc = han->st.r.CondChoice;
  prep.in.ashiba.isAshiba = cc.IsAshiba != 0 && cc.AshibaHaba != vb::kNotEnteredDbl && cc.AshibaHikou != vb::kNotEnteredDbl;
  prep.in.ashiba.haba = cc.AshibaHaba;
  prep.in.ashiba.hikou = cc.AshibaHikou;
  autolayout::RunResult result;
  // Events run after the first combination and then at most every 20 ms: a
  // repaint of the window with its tables takes longer than a combination,
  // and a cancel is still answered within a tenth of a second.
  QElapsedTimer sinceEvents;
  bool first = true;
  try {
    result = autolayout::ExecAutoCalc(prep.in, designer, &selection, [&](const autolayout::Progress& p) {
      if (storedCase)
        for (const autolayout::LayoutCase& c : p.stored)
          if (c.hasResult) storedCase(c);
      if (p.shown && showCase) showCase(*p.shown);
      if (view.progress) view.progress(p.done);
      if (RunProgressHook) RunProgressHook(p);
      if (first || sinceEvents.elapsed() >= 20) {
        first = false;
        QCoreApplication::processEvents();
        sinceEvents.restart();
      }
      return !(view.stopAsked && view.stopAsked());
    });
  } catch (const std::exception& e) {
    designer.End();
    han.reset();
    shownWhileRunning.Off();
    forms::MsgBox(QStringLiteral("自動計算を続けられませんでした。") + QString::fromUtf8(e.what()), forms::vbExclamation, {},
                  owner);
    return RunOutcome::Failed;
  }
  han.reset();
  shownWhileRunning.Off();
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
  frmKekka::SetHandBackList();
  return cancelled ? RunOutcome::Cancelled : RunOutcome::Finished;
}

}  // namespace autolayoutwin
