// Entry point of the Qt-free tests.
#include <gtest/gtest.h>

#include "platform/testsupport/TestFolder.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testsupport::RunCasesInTheirFolders();
  return RUN_ALL_TESTS();
}
