/*
 * Drives the shell's small dialogs as a user would and checks what they hand back. Each dialog is
 * opened through its static ShowForm, which blocks until the dialog is closed, so a test first
 * queues a hook with OnNextModal. The hook runs while the dialog is open, works its controls and
 * must end it with one of its buttons. After that the test reads the return value, -1 for OK and 0
 * for cancel, and the arguments ShowForm took by reference. The last test builds the version
 * dialog directly, without showing it.
 */
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <gtest/gtest.h>

#include "MainEXE/project/file/ProjectFileHeader.h"
#include "MainEXE/shell/startup/OsVersion.h"
#include "MainEXE/shell/window/ShellDialogs.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/system/system.h"

namespace {

// A program folder with a Readme.txt and a launcher that records what the
// shell was asked to open.
class ReadmeLaunches {
 public:
  // The launcher keeps a pointer to this object, so the object has to stay where it was built
  // until the destructor takes the launcher out again. It starts nothing: it notes the arguments
  // and reports success.
  ReadmeLaunches() {
    testsupport::WriteAll(folder_.Path() / "Readme.txt", "readme");
    sys::SetLauncher([this](const std::vector<std::string>& argv) {
      launched_.insert(launched_.end(), argv.begin(), argv.end());
      return true;
    });
  }
  // The launcher is process-wide. Left in place, it would write into launched_ of an object that
  // is gone as soon as a later test opened something.
  ~ReadmeLaunches() { sys::SetLauncher({}); }
  // Looks for the file name inside each argument, because the argument may carry the whole path of
  // the temporary folder, and the name need not be in the first one.
  bool Opened() const {
    for (const auto& a : launched_)
      if (a.find("Readme.txt") != std::string::npos) return true;
    return false;
  }

 private:
  testsupport::TestProgramFolder folder_;
  // The arguments of all launches, one after the other. Where one launch ends and the next begins
  // is not kept, which is enough to tell whether the file was named.
  std::vector<std::string> launched_;
};

TEST(ShellDialogs, AutosaveSettingsCancelKeepsTheCallersValues) {
  forms::testing::ResetModal();
  int16_t minutes = 10, on = 1, confirm = 1;
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSet*>(w);
    // The message option depends on autosave: it can be set while autosave is ticked and is greyed
    // as soon as the click below takes the tick away.
    EXPECT_TRUE(f->ChkMessageBox->isEnabled());
    f->ChkAutoSave->click();  // off
    EXPECT_FALSE(f->ChkMessageBox->isEnabled());
    f->imNInterval->SetValue(30);
    forms::testing::Click(w, "CmdCancel");
  });
  EXPECT_EQ(frmSet::ShowForm(minutes, on, confirm), 0);
  // The values come back, but a caller acts on them only after OK.
  EXPECT_EQ(minutes, 10);

  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSet*>(w);
    f->imNInterval->SetValue(30);
    f->ChkMessageBox->click();  // off
    forms::testing::Click(w, "CmdOK");
  });
  // Autosave was unticked in the cancelled round. Setting it to 1 again lets the second round
  // start with the message option enabled, whatever the first round left in the variable.
  on = 1;
  EXPECT_EQ(frmSet::ShowForm(minutes, on, confirm), -1);
  EXPECT_EQ(minutes, 30);
  EXPECT_EQ(on, 1);
  // One click took the tick away, so confirm goes from 1 to 0, while the untouched autosave box
  // gives its 1 back.
  EXPECT_EQ(confirm, 0);
}

TEST(ShellDialogs, AutosaveIntervalOutsideItsRangeIsRefusedWithTheRange) {
  forms::testing::ResetModal();
  forms::testing::ResetMsgBox();
  forms::testing::ScriptMsgBox({forms::vbOK});
  int16_t minutes = 10, on = 1, confirm = 1;
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSet*>(w);
    f->imNInterval->setFocus();
    // 99 minutes is not made 60 behind the user's back.
    EXPECT_FALSE(f->imNInterval->UserEnter(QStringLiteral("99")));
    // The refused entry leaves both the number and the shown text at the earlier 10, so the box
    // never holds a value outside 1 to 60. The 45 that follows is within the range and is taken.
    EXPECT_EQ(f->imNInterval->Value(), 10.0);
    EXPECT_EQ(f->imNInterval->Text(), QStringLiteral("10"));
    EXPECT_TRUE(f->imNInterval->UserEnter(QStringLiteral("45")));
    forms::testing::Click(w, "CmdOK");
  });
  EXPECT_EQ(frmSet::ShowForm(minutes, on, confirm), -1);
  EXPECT_EQ(minutes, 45);
  // Two entries but one box: 99 raised it and 45 did not.
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
            QString::fromUtf8("間隔に範囲外の数値が入力されました。\n入力範囲：1 ～ 60"));
  forms::testing::ResetMsgBox();
}

TEST(ShellDialogs, DialogsHaveAFixedBorderWithoutMinimiseOrMaximise) {
  forms::testing::ResetModal();
  // A Qt window cannot be resized when its minimum and maximum sizes are equal. The object name is
  // printed because three dialogs go through this one check.
  auto check = [](QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint) << w->objectName().toStdString();
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << w->objectName().toStdString();
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << w->objectName().toStdString();
  };
  int16_t minutes = 10, on = 1, confirm = 1;
  forms::testing::OnNextModal([&](QWidget* w) {
    check(w);
    forms::testing::Click(w, "CmdCancel");
  });
  frmSet::ShowForm(minutes, on, confirm);
  bool flag = true;
  forms::testing::OnNextModal([&](QWidget* w) {
    check(w);
    forms::testing::Click(w, "CancelButton");
  });
  DlgPrintSet::ShowForm(flag);
  forms::testing::OnNextModal([&](QWidget* w) {
    check(w);
    forms::testing::Click(w, "cmdOK");
  });
  DlgVersion::ShowForm();
}

TEST(ShellDialogs, PrintSettingsOkStoresTheBox) {
  bool flag = false;
  forms::testing::OnNextModal([](QWidget* w) {
    static_cast<DlgPrintSet*>(w)->ChkPageNO->click();
    forms::testing::Click(w, "OKButton");
  });
  // First round: the box starts clear, the click ticks it and OK stores true. The second round
  // starts from that true, clears the box and cancels, so the flag must still be true.
  EXPECT_EQ(DlgPrintSet::ShowForm(flag), -1);
  EXPECT_TRUE(flag);
  forms::testing::OnNextModal([](QWidget* w) {
    static_cast<DlgPrintSet*>(w)->ChkPageNO->click();
    forms::testing::Click(w, "CancelButton");
  });
  EXPECT_EQ(DlgPrintSet::ShowForm(flag), 0);
  EXPECT_TRUE(flag);
}

TEST(ShellDialogs, EscapeInTheVersionDialogOpensTheReadme) {
  ReadmeLaunches readme;
  forms::testing::OnNextModal([](QWidget* w) {
    // sendEvent delivers the key straight to the dialog and returns after it was handled, so the
    // next line already sees the effect and no keyboard focus is needed.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    EXPECT_TRUE(w->isVisible());  // Readme is the cancel button; the dialog stays
    forms::testing::Click(w, "cmdOK");
  });
  DlgVersion::ShowForm();
  EXPECT_TRUE(readme.Opened());
}

// The program overview's labels stand in a tree: every branch is drawn from
// the column below its parent's text down to its child and across to it.
TEST(ShellDialogs, TheOverviewJoinsItsLabelsByLines) {
  forms::testing::OnNextModal([](QWidget* w) {
    auto* d = static_cast<DlgGaiyou*>(w);
    ASSERT_EQ(d->branches.size(), 8u);
    // The dialog is painted into a picture, and the lines are found as pixels that differ from the
    // window colour.
    const QImage im = d->grab().toImage();
    const QColor background = d->palette().color(QPalette::Window);
    for (const auto& [parent, child] : d->branches) {
      const int x = DlgGaiyou::BranchColumn(parent);
      // The branch ends level with the middle of the child. For a parent at y 20 with height 16
      // and a child whose middle is at 76, the first sample lies at (20 + 16 + 76) / 2 = 56,
      // halfway between the parent's lower edge and the bend.
      const int y = child->y() + child->height() / 2;
      // Halfway down the line, and just before the child's text.
      EXPECT_NE(im.pixelColor(x, (parent->y() + parent->height() + y) / 2), background)
          << child->text().toStdString();
      EXPECT_NE(im.pixelColor(child->x() + child->indent() - 6, y), background) << child->text().toStdString();
    }
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgGaiyou.png"));
    forms::testing::Click(w, "cmdOK");
  });
  DlgGaiyou::ShowForm();
}

// The old-file notice: its labels, the read-only revision list, Readme.txt
// opened by its button, and 閉じる ends it.
TEST(ShellDialogs, TheOldFileNoticeListsTheRevisionsAndOpensTheReadme) {
  ReadmeLaunches readme;
  // The checks stand inside the hook and would simply not run if no dialog came up; this flag
  // shows that they did.
  bool shown = false;
  forms::testing::OnNextModal([&](QWidget* w) {
    shown = true;
    auto* d = static_cast<DlgMsgBoxVer1800*>(w);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("旧ファイルを読み込む場合の注意事項"));
    EXPECT_EQ(d->Label1->text(), QString::fromUtf8("旧ファイルを読み込みました。"));
    EXPECT_EQ(d->Label2->text(), QString::fromUtf8("「Version 18」では次の内容に変更があります。"));
    EXPECT_TRUE(d->imText1->isReadOnly());
    EXPECT_TRUE(d->imText1->toPlainText().startsWith("1. "));
    EXPECT_TRUE(d->imText1->toPlainText().contains("\n2. "));
    EXPECT_EQ(d->Label3->text(), QString::fromUtf8("※必ずデータを確認してください。"));
    EXPECT_EQ(d->Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(d->Command1->text(), QString::fromUtf8("Readme.txt表示"));
    // The cut texts are joined into one string and compared with an empty one, so a failure prints
    // which texts they are.
    EXPECT_EQ(forms::testing::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "shell-DlgMsgBoxVer1800.png"));
    forms::testing::Click(w, "Command1");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(d->OKButton->text(), QString::fromUtf8("閉じる"));
    forms::testing::Click(w, "OKButton");
  });
  DlgMsgBoxVer1800::ShowForm();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(readme.Opened());
}

// One version number: the version dialog, the saved-by text and the header
// every save writes.
TEST(ShellDialogs, TheVersionDialogTheSavedByTextAndTheFileHeaderAgree) {
  DlgVersion d;
  EXPECT_EQ(d.lblVersion->text(), QString::fromUtf8("KORVEL  Version 18.02"));
  typVersionInfo v;
  mdlMain::SetVersionInfo(v);
  EXPECT_EQ(v.strSystemVersion, "システム本体：Version 18.02から保存");
  // The header spells the same version with three decimals, 18.002 for the 18.02 of the two texts
  // above. A new version number therefore has to be changed in both spellings here.
  EXPECT_NE(fileheader::Current().find(" 18.002UsrData"), std::string::npos);
}

}  // namespace
