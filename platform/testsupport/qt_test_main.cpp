// Entry point of the window tests: one QApplication, headless, set up as the
// program sets up its own (Japanese standard texts, the UI font), on a screen
// of the size the windows are laid out for.
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/forms/Application.h"

namespace {

// The offscreen platform's own screen is 800 x 600; it takes others from a
// file named in the platform argument.
std::filesystem::path ScreenFolder() {
  std::string dir = (std::filesystem::temp_directory_path() / "korvel-screen-XXXXXX").string();
  if (!mkdtemp(dir.data())) return {};
  std::ofstream(std::filesystem::path(dir) / "screen.json")
      << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::filesystem::path screen;
  if (!platform || std::string(platform) == "offscreen") {
    screen = ScreenFolder();
    const std::string arg =
        screen.empty() ? std::string("offscreen") : "offscreen:configfile=" + (screen / "screen.json").string();
    setenv("QT_QPA_PLATFORM", arg.c_str(), 1);
  }
  int rc = 0;
  {
    QApplication app(argc, argv);
    forms::SetUpApplication();
    testing::InitGoogleTest(&argc, argv);
    rc = RUN_ALL_TESTS();
  }
  if (!screen.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(screen, ec);
  }
  return rc;
}
