// Waiting in tests for what another process or thread does, woken by the
// event itself rather than by looking again every so often.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

namespace testsupport {

// Waits until done() holds or limit has passed, asking again whenever
// something in the folder dir changes (a file made, written, closed, renamed
// or removed). The answer of done()'s last call.
bool WaitInFolder(const std::filesystem::path& dir, const std::function<bool()>& done,
                  std::chrono::milliseconds limit);

}  // namespace testsupport
