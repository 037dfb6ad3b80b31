// A fresh program folder with the store pointed at it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "anchor/designdata/basAncIni.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/system/system.h"

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // Messages are checked through TakeMessages.
    basAncIni::SetMessageSink([](const basAncIni::IniMessage&) {});
  }
  void TearDown() override { basAncIni::SetMessageSink(nullptr); }

  // Empty tables and messages, folders of the fresh program folder.
  void Reset() {
    basAncIni::DataInit();
    std::string app = sys::GetAppPath();
    basAncIni::g.MainEXEPath = app;
    basAncIni::g.DataPath = app + "KorvelData\\";
  }
  std::filesystem::path Data() const { return folder_.Path() / "KorvelData"; }
  std::string File(const std::string& name) const { return (Data() / name).string(); }

  testsupport::TestProgramFolder folder_;
};
