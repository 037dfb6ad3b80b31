// Runs the automatic layout from the automatic-calculation window: the
// window's own progress bar and its cancel button, the run over the
// project's inputs, and the cases published for the results window.
#pragma once

#include <functional>
#include <memory>

#include "MainEXE/autolayout/CaseRecalc.h"
#include "platform/draw/Drawing.h"

class QWidget;
namespace movie {
class Recorder;
}

namespace autolayoutwin {

enum class RunOutcome { Finished, Cancelled, Failed };

// boundaryCheck: the window's boundary-line check box. A reason the run
// cannot start is shown in a message box (Failed). showCase, when given,
// gets the last stored case of each combination with result rows while the
// run goes (the window's length tables); storedCase every stored case with
// result rows, in the order stored (the layout images). A case is valid for
// the call.
using ShowCaseFn = std::function<void(const autolayout::LayoutCase& c)>;
// The window's progress: shown(true, patterns) as the run starts and
// shown(false, 0) however it ends; progress(stored) after every
// combination; stopAsked() true once the user confirmed the cancel.
struct RunView {
  std::function<void(bool visible, int64_t total)> shown;
  std::function<void(int64_t stored)> progress;
  std::function<bool()> stopAsked;
};
RunOutcome RunAutoLayout(QWidget* owner, bool boundaryCheck, double bottom, const RunView& view,
                         const ShowCaseFn& showCase = {}, const ShowCaseFn& storedCase = {});
// Called after each combination has been shown, before events run; tests
// watch the run through it.
inline std::function<void(const autolayout::Progress& p)> RunProgressHook;

// The layout images of a run ("自動計算時のアンカー配置画像を保存する"): when the
// layout conditions ask for them, every case the run stores with result rows
// is drawn over the cross-section as it stood at the start and recorded, one
// frame a case, 600 x 600 pixels, into
// AutoImageFile (platform/movie). A recording that cannot start leaves the
// run without images and without a message; it ends when this goes.
class LayoutMovie {
 public:
  LayoutMovie(const draw::Drawing& crossSection, double scale);
  ~LayoutMovie();
  LayoutMovie(const LayoutMovie&) = delete;
  LayoutMovie& operator=(const LayoutMovie&) = delete;
  void AddCase(const autolayout::LayoutCase& c);
  bool Recording() const;

 private:
  std::unique_ptr<movie::Recorder> rec_;
  draw::Drawing base_;
  double scale_;
};

// Recalculates case k of the last run over the project's inputs and draws it
// on d (over what d already shows) and, while a CAD sheet is composed, into
// cad and the sheet's lists. A project whose inputs can no longer be
// prepared gets the stored rows of the case drawn. False for no such case.
bool RecalcCase(int k, draw::Drawing& d, double scale, bool drawAshiba, cadent::ICadSurface* cad = nullptr,
                autolayout::RecalcResult* result = nullptr);

}  // namespace autolayoutwin
