#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/window/frmSort.h"
#include "platform/forms/Modal.h"

namespace {

class SortDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::testing::ResetModal();
    projectfile::DataInit();
    projectfile::InitSortKeys();
  }
  static std::array<typSortKey, 4>& Keys() { return projectfile::Records().SortKeys; }
};

TEST_F(SortDialog, OffersTwelveKeysOrSixteenWithDaysAndMaintenance) {
  EXPECT_EQ(frmSort::Items(false, false).size(), 12u);
  EXPECT_EQ(frmSort::Items(true, false).size(), 15u);
  EXPECT_EQ(frmSort::Items(false, true).size(), 13u);
  const auto all = frmSort::Items(true, true);
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all.front().code, 2);
  EXPECT_EQ(all[8].code, 28);
  EXPECT_EQ(all.back().code, 99);
}

TEST_F(SortDialog, AKeyNoLongerOfferedShowsNoneAndOkStoresIt) {
  Keys()[2] = {28, 1};  // construction days, switched off
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSort*>(w);
    EXPECT_EQ(f->Combo1[0]->currentText(), QString::fromUtf8("合計（金額）"));
    EXPECT_EQ(f->Combo1[1]->currentText(), QString::fromUtf8("なし"));
    EXPECT_TRUE(f->sortkey[1][1]->isChecked());
    // The same key may be chosen twice.
    f->Combo1[2]->setCurrentIndex(f->FindItem(2, 18));
    forms::testing::Click(w, "Command1");
  });
  EXPECT_EQ(frmSort::ShowForm(), -1);
  EXPECT_EQ(Keys()[1].KeyIndex, 18);
  EXPECT_EQ(Keys()[2].KeyIndex, 99);
  EXPECT_EQ(Keys()[2].Order, 1);
  EXPECT_EQ(Keys()[3].KeyIndex, 18);
}

TEST_F(SortDialog, DefaultsThenCancelLeaveTheProjectKeys) {
  Keys()[1] = {4, 1};
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSort*>(w);
    forms::testing::Click(w, "CmdDefault");
    EXPECT_EQ(f->Combo1[0]->currentText(), QString::fromUtf8("合計（金額）"));
    EXPECT_EQ(f->Combo1[1]->currentText(), QString::fromUtf8("設計アンカー力"));
    EXPECT_EQ(f->Combo1[2]->currentText(), QString::fromUtf8("アンカー種別"));
    EXPECT_TRUE(f->sortkey[0][0]->isChecked());
    forms::testing::Click(w, "Command2");
  });
  EXPECT_EQ(frmSort::ShowForm(), 0);
  EXPECT_EQ(Keys()[1].KeyIndex, 4);
  EXPECT_EQ(Keys()[1].Order, 1);
}

}  // namespace
