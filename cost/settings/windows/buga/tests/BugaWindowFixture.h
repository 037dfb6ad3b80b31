// What the labour-rate editors' window tests share: a private program
// folder the cost part works in, message boxes and modal windows scripted,
// named controls, the file read back, and the PNG of a window.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace bugawintest {

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return forms::testing::ChildAs<T>(w, QString::fromUtf8(name));
}

inline void Png(QWidget* w, const std::string& name) {
  EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromStdString(name))) << name;
}

class EditorWindowTest : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
  }
  void TearDown() override {
    EXPECT_EQ(forms::testing::PendingModalHooks(), 0u);
    EXPECT_EQ(forms::testing::PendingMsgBoxAnswers(), 0u);
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
    costfile::ProgramFolders() = saved;
  }
  std::filesystem::path Path(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  static typBUGA_DATA Read(const std::filesystem::path& p, costfile::History* h = nullptr) {
    typBUGA_DATA d;
    costfile::History hh;
    EXPECT_EQ(basF_BUGA::ReadBugaFile(p.string(), "x", d, hh).result, basF_BUGA::kLoaded);
    if (h) *h = hh;
    return d;
  }
};

}  // namespace bugawintest
