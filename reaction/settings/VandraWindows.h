// Installs the reaction-body windows into the component facade. The library
// does it when it is loaded; Install does it again where the library is linked
// statically (tests), or for another owner.
#pragma once

class QWidget;

namespace hanwindows {

// Sets the facade's window host; windows open owned by the given owner
// (may be null). Calling it again replaces the owner.
void Install(QWidget* owner = nullptr);

}  // namespace hanwindows
