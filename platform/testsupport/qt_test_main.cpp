// Entry point of the window tests: one QApplication, headless, set up as the
// program sets up its own (Japanese standard texts, the UI font).
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/forms/Application.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  forms::SetUpApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
