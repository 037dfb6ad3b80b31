// Whether a user can reach every control of a shown window with the mouse.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// One line for each visible, enabled control of `window` that the mouse
// cannot reach: another widget (an empty label laid over it, a frame) under
// its centre or, for an option button or a check box, under its indicator;
// or a part of it cut off by its window or by a frame it lies in. Controls
// in a scroll area are scrolled into view first. Empty: all can be clicked.
std::vector<std::string> UnreachableControls(QWidget* window);

// The same on every page of its tab controls and tab strips in turn
// (forms::testing::OnEveryPage); a line of another page than the first
// shown names the page's number.
std::vector<std::string> UnreachableControlsOnEveryPage(QWidget* window);

}  // namespace testsupport
