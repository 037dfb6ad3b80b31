// The reaction-body labour-rate editor driven through its named controls:
// opening in both modes, the method list and its panels, the file change
// with the save question, invalid files, saving and the panels' cells on
// the delivered labour-rate file.
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "cost/facade/TesselWindows.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using testsupport::ReadAll;
using testsupport::WriteAll;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}
std::string Text(const ft::ShownMsgBox& b) { return b.text.toStdString(); }
bool PanelShown(QWidget* w, int n) { return ChildAs<QWidget>(w, QString("picBuga(%1)").arg(n).toUtf8())->isVisible(); }

class BugaHWindow : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    forms::InstallJapaneseFonts();
    tesselwin::InstallDefaultWindows();
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    costfile::SetTodayForTest("2026/12/17");
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  void AddInvalid(const std::string& name) const { WriteAll(Sorvant(name), "\"SorvantBUGAFILE 2011_01\"\r\n"); }
  static typBUGA_DATA ReadBack(const fs::path& p) {
    typBUGA_DATA d;
    costfile::History h;
    EXPECT_EQ(basF_BUGA::ReadBugaFile(p.string(), p.filename().string(), d, h).result, basF_BUGA::kLoaded);
    return d;
  }
  static void Pick(QComboBox* c, const char* text) {
    const int i = c->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    c->setCurrentIndex(i);
  }
};

TEST_F(BugaHWindow, EditingOpensOnTheFirstMethodAndShowsItsPanel) {
  const std::string delivered = ReadAll(Sorvant("Bugakari.b180"));
  std::string name = "bugakari.B180";  // letter case does not matter to the list
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "歩掛設定―反力体工");
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    ASSERT_EQ(methods->count(), 19);
    EXPECT_EQ(methods->currentIndex(), 0);
    EXPECT_EQ(methods->itemText(0).toStdString(), "現場打ち反力体(吹付枠除く)");
    EXPECT_EQ(methods->itemText(18).toStdString(), "裏込め工");
    EXPECT_TRUE(PanelShown(w, 0));
    auto* files = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(files->currentText().toStdString(), "Bugakari.b180");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 R7年度版 標準データ(代表値)");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    // Another method shows its panel alone.
    Pick(methods, "ユニバーサルボード");
    EXPECT_TRUE(PanelShown(w, 23));
    EXPECT_FALSE(PanelShown(w, 0));
    ft::CloseBox(w);  // closes without a question and without saving
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(name, "bugakari.B180");
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ReadAll(Sorvant("Bugakari.b180")), delivered);
}

TEST_F(BugaHWindow, FileChangeAsksAndCancelPutsThePreviousFileBack) {
  fs::copy_file(Sorvant("Bugakari.b180"), Sorvant("Second.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto* files = ChildAs<QComboBox>(w, "cboData");
    ft::ScriptMsgBox({forms::vbCancel});
    Pick(files, "Second.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style, forms::vbYesNoCancel);
    EXPECT_EQ(files->currentText().toStdString(), "Bugakari.b180");
    ft::ResetMsgBox();
    ft::ScriptMsgBox({forms::vbNo});
    Pick(files, "Second.b180");
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(files->currentText().toStdString(), "Second.b180");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, AnInvalidFileIsSaidSoAndLeftWithoutAQuestion) {
  AddInvalid("Old.b180");
  std::string name = "Old.b180";
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "Old.b180 無効なファイル");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style, forms::vbExclamation);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "無効なファイル");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isEnabled());
    auto* files = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(files->currentIndex(), -1);  // not among the valid files
    ft::ResetMsgBox();
    ft::ScriptMsgBox({});
    Pick(files, "Bugakari.b180");
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 R7年度版 標準データ(代表値)");
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, AFileThatCannotBeReadLeavesNothingToSave) {
  const std::string good = ReadAll(Sorvant("Bugakari.b180"));
  WriteAll(Sorvant("Cut.b180"), good.substr(0, good.size() / 2));
  std::string name = "Missing.b180";
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());  // not reported
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboKouhou")->count(), 19);
    // A damaged file: said why, and neither saved nor asked about.
    ft::ScriptMsgBox({forms::vbOK});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Cut.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_NE(Text(ft::ShownMsgBoxes()[0]).find("Cut.b180"), std::string::npos);
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isEnabled());
    ft::ResetMsgBox();
    ft::ScriptMsgBox({});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Bugakari.b180");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    ft::CloseBox(w);
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadAll(Sorvant("Cut.b180")), good.substr(0, good.size() / 2));
}

TEST_F(BugaHWindow, ReadOnlyViewOfAFileThatIsNotValidNeverStays) {
  AddInvalid("Old.b180");
  for (const char* file : {"Missing.b180", "Old.b180"}) {
    SCOPED_TRACE(file);
    ft::ResetMsgBox();
    std::string name = file;
    int16_t index = -1;
    if (std::string(file) == "Old.b180") ft::ScriptMsgBox({forms::vbOK});  // " 無効なファイル" first
    EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(name, index), -1);
    EXPECT_EQ(ft::ModalsShown(), 0);
  }
  // A valid file afterwards gives 0 and the backfill alone.
  ft::ResetMsgBox();
  std::string name = "Bugakari.b180";
  int16_t index = 1;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "裏込め工の登録歩掛 閲覧");
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    ASSERT_EQ(methods->count(), 1);
    EXPECT_EQ(methods->currentText().toStdString(), "裏込め工");
    EXPECT_TRUE(PanelShown(w, 19));
    EXPECT_EQ(ChildAs<QPushButton>(w, "Command2")->text().toStdString(), "閉じる");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isVisible());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isVisible());
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(name, index), 0);
}

}  // namespace
