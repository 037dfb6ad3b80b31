// Helpers of the tests that drive the anchor dialogs headless.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtWidgets/QLineEdit>

#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basAnchorCheck.h"
#include "anchor/designdata/catalogue/CatalogueTable.h"
#include "anchor/designdata/basAncIni.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Testing.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace dialogtest {

template <class T>
T* C(QWidget* w, const char* name) {
  return forms::testing::ChildAs<T>(w, QString::fromUtf8(name));
}

// Windows headless with message boxes and modal windows scripted; a fresh
// component state in SI units.
inline void StartWindows() {
  forms::InstallJapaneseFonts();
  forms::RouteCoreMessageBoxes();
  forms::testing::ResetModal();
  forms::testing::ResetMsgBox();
  morlak::DataInit();
  morlak::g.pintUnit = 1;
}

// A fresh load of the design-value store from a program folder ("…/").
inline bool LoadStore(const std::string& app) {
  basAncIni::DataInit();
  basAncIni::g.MainEXEPath = app;
  basAncIni::g.DataPath = app + "KorvelData\\";
  return basAncIni::LoadAllIni();
}

// Types a value into a grid cell as a user does and commits it.
inline void Edit(forms::Grid* g, int col, int row, const QString& text) {
  g->SetActiveCell(col, row);
  ASSERT_TRUE(g->BeginEdit(QString()));
  forms::testing::GridEditor(g)->setText(text);
  g->CommitEdit();
}

// Windows over a private copy of the delivered catalogue and design-value
// store; the scripted boxes and windows reset afterwards.
struct CatalogueWindowsTest : ::testing::Test {
  testsupport::TestProgramFolder folder;
  void SetUp() override {
    StartWindows();
    catalogue::Location() = {folder.Path().string() + "/KorvelData\\", "AncDB00\\"};
    ASSERT_TRUE(basAnchor::LoadTmstMaster());
    ASSERT_TRUE(LoadStore(folder.Path().string() + "/"));
  }
  void TearDown() override {
    morlak::g.DDEswitch = false;
    forms::testing::ResetMsgBox();
    forms::testing::ResetModal();
  }
};

inline void Png(QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)); }

}  // namespace dialogtest
