// The "SELVOで作図" button of the frame result screens.
#pragma once

#include <functional>

#include "reaction/results/core/FrameDrawing.h"

class QWidget;

namespace hanresults {

// Asks the output whether it can draw, refuses doubly reinforced frames and
// frames of two sections (with the message), fills a copy of the kept
// drawing data with the frame and the reinforcement and hands it over; a
// successful output becomes the kept data. True when it was handed over.
bool DrawFrame(QWidget* screen, bool interactive, const std::function<FrameReinforcement()>& reinforcement);

}  // namespace hanresults
