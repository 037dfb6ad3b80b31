// The windows the slope-stability reader asks for while it opens a data
// file (the file dialog, its message, the case dialog) or a CAD file (the
// dialog "CADから挿入"), owned by a window.
#pragma once

#include "slopereader/Brenik11.h"

class QWidget;

namespace tvekwin {

// A host whose dialogs belong to owner (which must outlive its use).
typBrenikHost Host(QWidget* owner);

}  // namespace tvekwin
