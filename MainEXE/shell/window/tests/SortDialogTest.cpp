/*
 * Tests the dialog that chooses the project's sort keys. The fixture puts the shared project
 * records back to their defaults, a test writes keys into them, and a hook works the dialog that
 * ShowForm opens. Entries 1 to 3 of the project's four keys appear in Combo1[0] to Combo1[2], with
 * their order in the matching sortkey row. Command1 stores the choice and makes ShowForm return
 * -1; Command2 leaves the keys alone and returns 0.
 */
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include "MainEXE/project/file/ProjectFile.h"
#include "MainEXE/shell/window/frmSort.h"
#include "platform/forms/Modal.h"

namespace {

class SortDialog : public ::testing::Test {
 protected:
  // The records belong to the whole process, so keys and cost choices left by one test would
  // otherwise show up in the next.
  void SetUp() override {
    forms::testing::ResetModal();
    projectfile::DataInit();
    projectfile::InitSortKeys();
  }
  // Returns a reference to the live records: a test sets the keys the dialog will read and
  // afterwards sees what it stored.
  static std::array<typSortKey, 4>& Keys() { return projectfile::Records().SortKeys; }
};

TEST_F(SortDialog, OffersTwelveKeysOrSixteenWithDaysAndMaintenance) {
  // Twelve items are always there; construction days (first argument) add three and maintenance
  // (second) adds one, so 12 + 3 + 1 = 16.
  EXPECT_EQ(frmSort::Items(false, false).size(), 12u);
  EXPECT_EQ(frmSort::Items(true, false).size(), 15u);
  EXPECT_EQ(frmSort::Items(false, true).size(), 13u);
  const auto all = frmSort::Items(true, true);
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all.front().code, 2);
  EXPECT_EQ(all[8].code, 28);
  // Code 99 is "なし", the choice of no key, and stands last.
  EXPECT_EQ(all.back().code, 99);
}

TEST_F(SortDialog, AKeyNoLongerOfferedShowsNoneAndOkStoresIt) {
  // Entry 2 is shown in the second combo box, Combo1[1].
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
  // Code 28 had no item to select, so OK writes the 99 that was shown in its place. The order is
  // kept apart from the key and stays 1.
  EXPECT_EQ(Keys()[2].KeyIndex, 99);
  EXPECT_EQ(Keys()[2].Order, 1);
  EXPECT_EQ(Keys()[3].KeyIndex, 18);
}

TEST_F(SortDialog, DefaultsThenCancelLeaveTheProjectKeys) {
  // Differs from the default key 18 in both key and order, so defaults stored in spite of the
  // cancel would be noticed.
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

// With construction days and maintenance costed, the keys of those items are
// offered and shown; the clicks change only entries 1 to 3 (entry 0 is not
// the dialog's). With maintenance alone, a days key shows "なし", and the
// defaults taken with OK store 18, 5, 6 ascending.
TEST_F(SortDialog, DaysAndMaintenanceKeysAreShownAndTheDefaultsAreStoredWithOk) {
  // A reference, so that clearing the days further down changes what the second ShowForm offers.
  typCOND_CHOICE& c = projectfile::Records().CondChoice;
  c.IsDayConstruct = -1;
  c.IsIjikanri = -1;
  Keys()[0] = {7, 1};
  Keys()[1] = {30, 1};
  Keys()[2] = {26, 0};
  Keys()[3] = {29, 1};
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSort*>(w);
    EXPECT_EQ(f->Combo1[0]->count(), 16);
    EXPECT_EQ(f->Combo1[0]->currentText(), QString::fromUtf8("合計（施工日数）"));
    EXPECT_EQ(f->Combo1[1]->currentText(), QString::fromUtf8("維持管理金額（10m当り）"));
    EXPECT_EQ(f->Combo1[2]->currentText(), QString::fromUtf8("反力体施工日数（10m当り）"));
    EXPECT_TRUE(f->sortkey[0][1]->isChecked());
    EXPECT_TRUE(f->sortkey[1][0]->isChecked());
    EXPECT_TRUE(f->sortkey[2][1]->isChecked());
    // Index 0 is the first item, code 2, so entry 2 goes from {26, 0} to {2, 0}.
    f->Combo1[1]->setCurrentIndex(0);  // 段数
    f->sortkey[2][0]->click();
    forms::testing::Click(w, "Command1");
  });
  EXPECT_EQ(frmSort::ShowForm(), -1);
  EXPECT_EQ(Keys()[0], (typSortKey{7, 1}));
  EXPECT_EQ(Keys()[1], (typSortKey{30, 1}));
  EXPECT_EQ(Keys()[2], (typSortKey{2, 0}));
  EXPECT_EQ(Keys()[3], (typSortKey{29, 0}));

  // The three days items go and 13 remain. Entries 1 and 3 hold the days keys 30 and 29 and now
  // show "なし"; entry 2 holds 2 and is still offered.
  c.IsDayConstruct = 0;
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSort*>(w);
    EXPECT_EQ(f->Combo1[0]->count(), 13);
    EXPECT_EQ(f->Combo1[0]->currentText(), QString::fromUtf8("なし"));
    EXPECT_EQ(f->Combo1[2]->currentText(), QString::fromUtf8("なし"));
    // FindItem gives the zero-based place of a code in the list, or -1 when it is not offered.
    EXPECT_EQ(f->FindItem(0, 26), 10);
    EXPECT_EQ(f->FindItem(0, 28), -1);
    forms::testing::Click(w, "CmdDefault");
    forms::testing::Click(w, "Command1");
  });
  EXPECT_EQ(frmSort::ShowForm(), -1);
  EXPECT_EQ(Keys()[1], (typSortKey{18, 0}));
  EXPECT_EQ(Keys()[2], (typSortKey{5, 0}));
  EXPECT_EQ(Keys()[3], (typSortKey{6, 0}));
  EXPECT_EQ(Keys()[0], (typSortKey{7, 1}));
}

}  // namespace
