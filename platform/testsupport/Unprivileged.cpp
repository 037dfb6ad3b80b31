#include "platform/testsupport/Unprivileged.h"

#include <gtest/gtest.h>

#include "platform/testsupport/TestProgramFolder.h"

namespace testsupport {

bool WithoutRootsRights(const std::function<void()>& part) {
  const bool failedBefore = ::testing::Test::HasFailure();
  const int rc = RunUnprivileged([&] {
    part();
    return ::testing::Test::HasFailure() && !failedBefore ? 1 : 0;
  });
  if (rc < 0) return false;
  // In a child the failures went with it: they were printed, and count here.
  if (rc != 0 && !::testing::Test::HasFailure()) ADD_FAILURE() << "the part run without root's rights failed (see above)";
  return true;
}

}  // namespace testsupport
