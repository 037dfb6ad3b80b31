// Programs without widgets (reports, pictures) also take the Japanese fonts.
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/forms/Application.h"
#include "platform/forms/Render.h"

TEST(GuiOnly, JapaneseFontsInstallWithoutWidgets) {
  // This must come before QGuiApplication is built, which reads the variable to pick its platform
  // plugin. The last argument 0 keeps a platform already set in the environment, so offscreen is
  // just the default.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int argc = 1;
  char name[] = "gui_only_test";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  forms::InstallJapaneseFonts();
  EXPECT_EQ(QGuiApplication::font().family(), forms::UiFont().family());
  EXPECT_FALSE(QFont::substitutes(QStringLiteral("MS Gothic")).isEmpty());
}
