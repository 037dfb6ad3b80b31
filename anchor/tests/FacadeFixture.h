// The component as a caller outside it starts it: a fresh program folder,
// the folders set, the catalogues and design tables loaded, SI units.
#pragma once

#include <gtest/gtest.h>

#include "anchor/calc/engine/clsAnchor.h"
#include "platform/testsupport/TestProgramFolder.h"

class FacadeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string app = pf_.Path().string() + "/";
    anchor_.MainEXEPath(app);
    anchor_.DataPath(app + "KorvelData\\");
    anchor_.DatabaseFolder("AncDB00\\");
    anchor_.Set_pintUnit(1);
    ASSERT_TRUE(anchor_.DataInit_LoadAnchorMDB());
  }
  testsupport::TestProgramFolder pf_;
  clsAnchor anchor_;
};
