// A part of a case run without root's rights over files, its failures the
// case's own.
#pragma once

#include <functional>

namespace testsupport {

// Runs part as RunUnprivileged runs a function (in a child process when the
// tests run as root): the failures it reports are printed as they happen
// and fail the running case. False, with nothing run, when the rights
// cannot be given up.
bool WithoutRootsRights(const std::function<void()>& part);

}  // namespace testsupport
