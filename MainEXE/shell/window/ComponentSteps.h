// Attaches the anchor component's windows to the design chains of the main
// window: the anchor settings, the calculation with its result dialog and
// the reference list of drilling diameters.
#pragma once

namespace shellwin {

void InstallComponentSteps();

}  // namespace shellwin
