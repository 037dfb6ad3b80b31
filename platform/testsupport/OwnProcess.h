// A case that needs the state a program has when it starts (what its first
// use makes), whatever cases ran before it in the same process.
#pragma once

namespace testsupport {

// Runs the running case again, alone, in a new process of this program,
// unless this is that process: true there (the case goes on), false here,
// where the new process's failures fail the case (its output shown).
//   if (!testsupport::InAProcessOfItsOwn()) return;
bool InAProcessOfItsOwn();

}  // namespace testsupport
