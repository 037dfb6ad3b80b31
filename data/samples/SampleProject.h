// The delivered sample project: a cut slope protected by ground anchors
// through a slope frame, with its terrain, strata, two slope ranges and the
// ranges of the automatic layout.
#pragma once

#include "MainEXE/project/VersionInfo.h"

namespace sampleproject {

// Puts the sample into the project state (after the new-project values).
// The standard frames come from the delivered dbHanryoku.mdb of the program
// folder (raises vb::VbError when it cannot be read).
void Build();
// The same cut kept in gravitational units, as a file of an older release
// is when opened without conversion: the unit flag 0 and the anchor design's
// gravitational slots filled from its SI ones with g = 9.80665.
void BuildGravitational();
// Fixed version texts, so the sample's bytes do not depend on the machine.
void FillVersionInfo(typVersionInfo& v);

}  // namespace sampleproject
