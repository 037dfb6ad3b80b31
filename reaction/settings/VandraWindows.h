// Installs the reaction-body windows into the component facade.
#pragma once

class QWidget;

namespace hanwindows {

// Sets the facade's window host; windows open owned by the given owner
// (may be null). Calling it again replaces the owner.
void Install(QWidget* owner = nullptr);

}  // namespace hanwindows
