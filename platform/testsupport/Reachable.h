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

// The same for every tab of each tab bar of `window` in turn, as a user
// clicks through them, the tab bars a page shows too (each bar's tab is set
// back afterwards); each line names its pages.
std::vector<std::string> UnreachableControlsOnEveryPage(QWidget* window);

}  // namespace testsupport
