// Entry point of the window tests: one QApplication, headless, set up as the
// program sets up its own (Japanese standard texts, the UI font).
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/forms/Application.h"
#include "platform/testsupport/TestProgramFolder.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt's file dialogs keep their folders in the user's configuration: a test
  // must neither read the user's nor change it.
  testsupport::TempDir config;
  setenv("XDG_CONFIG_HOME", config.Str().c_str(), 1);
  QApplication app(argc, argv);
  forms::SetUpApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
