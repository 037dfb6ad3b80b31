#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <gtest/gtest.h>

#include "MainEXE/shell/window/ShellDialogs.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/system/system.h"

namespace {

TEST(ShellDialogs, AutosaveSettingsCancelKeepsTheCallersValues) {
  forms::testing::ResetModal();
  int16_t minutes = 10, on = 1, confirm = 1;
  forms::testing::OnNextModal([](QWidget* w) {
    auto* f = static_cast<frmSet*>(w);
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
  on = 1;
  EXPECT_EQ(frmSet::ShowForm(minutes, on, confirm), -1);
  EXPECT_EQ(minutes, 30);
  EXPECT_EQ(on, 1);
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
    EXPECT_EQ(f->imNInterval->Value(), 10.0);
    EXPECT_EQ(f->imNInterval->Text(), QStringLiteral("10"));
    EXPECT_TRUE(f->imNInterval->UserEnter(QStringLiteral("45")));
    forms::testing::Click(w, "CmdOK");
  });
  EXPECT_EQ(frmSet::ShowForm(minutes, on, confirm), -1);
  EXPECT_EQ(minutes, 45);
  ASSERT_EQ(forms::testing::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].title, QString::fromUtf8("入力エラー"));
  EXPECT_EQ(forms::testing::ShownMsgBoxes()[0].text,
            QString::fromUtf8("間隔に範囲外の数値が入力されました。\n入力範囲：1 ～ 60"));
  forms::testing::ResetMsgBox();
}

TEST(ShellDialogs, DialogsHaveAFixedBorderWithoutMinimiseOrMaximise) {
  forms::testing::ResetModal();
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
  testsupport::TestProgramFolder folder;
  testsupport::WriteAll(folder.Path() / "Readme.txt", "readme");
  std::vector<std::string> launched;
  sys::SetLauncher([&launched](const std::vector<std::string>& argv) {
    launched.insert(launched.end(), argv.begin(), argv.end());
    return true;
  });
  forms::testing::OnNextModal([](QWidget* w) {
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &esc);
    EXPECT_TRUE(w->isVisible());  // Readme is the cancel button; the dialog stays
    forms::testing::Click(w, "cmdOK");
  });
  DlgVersion::ShowForm();
  sys::SetLauncher({});
  bool sawReadme = false;
  for (const auto& a : launched) sawReadme = sawReadme || a.find("Readme.txt") != std::string::npos;
  EXPECT_TRUE(sawReadme);
}

}  // namespace
