// The program started as a user starts it with the sample project: a fresh
// program folder, settings of its own, the message boxes and modal windows
// scripted by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MainEXE/project/ProjectData.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/startup/StartupMode.h"
#include "MainEXE/shell/window/AppMain.h"
#include "MainEXE/shell/window/frmMainMenu.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace testsupport {

struct SampleSession {
  TempDir config;
  TestProgramFolder folder;
  std::filesystem::path project;
  shellwin::StartResult r;

  // Starts the program on a copy of the sample; check r.window afterwards.
  void Start() {
    setenv("KORVEL18_CONFIG_HOME", config.Str().c_str(), 1);
    project = folder.Path() / "sample.kw18";
    std::filesystem::copy_file(SourceDir() / "data/samples/slope-anchor-sample.kw18", project);
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    mdlMain::DataInit();
    mdlMain::StartupDataInit();
    projectfile::DataInit();
    r = shellwin::StartUp({project.string()});
    if (r.window) r.window->EndProgram = {};
  }
  // Quits, answering the question with Yes.
  void End() {
    if (r.window) {
      forms::testing::ScriptMsgBox({forms::vbYes});
      r.window->close();
    }
    unsetenv("KORVEL18_CONFIG_HOME");
  }
};

}  // namespace testsupport
