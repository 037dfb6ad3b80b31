/*
 * Hands the current frame to the SELVO output, working on a copy so that a refusal or a failed
 * output leaves the kept drawing data unchanged.
 */
#include "reaction/results/SelvoHandOff.h"

#include <QtWidgets/QWidget>

#include "platform/forms/Twips.h"
#include "platform/msgbox/MsgBox.h"
#include "reaction/facade/VandraState.h"
#include "reaction/model/HanMessages.h"

using vandra::g;

namespace hanresults {

bool DrawFrame(QWidget* screen, bool interactive, const std::function<FrameReinforcement()>& reinforcement) {
  // Without a screen the rectangle is empty, and position and size are all passed as 0.
  const QRect r = screen ? screen->frameGeometry() : QRect();
  const int32_t left = forms::PixelsToTwips(r.x()), top = forms::PixelsToTwips(r.y());
  const int32_t height = forms::PixelsToTwips(r.height()), width = forms::PixelsToTwips(r.width());
  selvo::SelvoOutput out;
  if (!out.IsAvailable(left, top, height, width)) return false;
  if (SelvoRefused(g.HanInf)) {
    mSubHanryoku::Message(kSelvoRefused, msgbox::vbInformation | msgbox::vbOKOnly);
    return false;
  }
  selvo::SelvoData work;
  if (g.FrameDrawingData) work.Copy(*g.FrameDrawingData);
  // The reinforcement is asked for only here, after both checks have passed, so a refused drawing
  // never calls the function.
  FillFrameDrawing(work, g.HanInf, *g.Design.CurDanmenCommon, reinforcement());
  if (!out.Output(left, top, height, width, work, interactive)) return false;
  if (!g.FrameDrawingData) g.FrameDrawingData = std::make_shared<selvo::SelvoData>();
  g.FrameDrawingData->Copy(work);
  return true;
}

}  // namespace hanresults
