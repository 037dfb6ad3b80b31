#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "common/widgets/ClearOnDeleteKey.h"
#include "common/widgets/DlgHaitiLen.h"
#include "common/widgets/OfficeOutput.h"
#include "common/widgets/PmColorDialog.h"
#include "common/widgets/basPicGray.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Testing.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace ft = forms::testing;

TEST(PmColorDialog, NewDialogIsAllWhiteAndWritesOutsideTheTableAreIgnored) {
  PmColorDialog d;
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(d.CustomColor(i), 0xFFFFFF) << i;
  d.SetCustomColor(16, 0x123456);
  d.SetCustomColor(-1, 0x123456);
  for (int i = 0; i <= 15; ++i) EXPECT_EQ(d.CustomColor(i), 0xFFFFFF) << i;
  EXPECT_THROW(d.CustomColor(16), vb::VbError);
  // A system colour reads back as its RGB.
  d.SetCustomColor(0, static_cast<int32_t>(0x8000000Fu));
  EXPECT_EQ(d.CustomColor(0), 0xC8D0D4);
}

TEST(PmColorDialog, ChosenColourAndCustomColoursSurviveBetweenShows) {
  ft::ResetModal();
  PmColorDialog d;
  d.SetColor(0x0000FF);  // red in &HBBGGRR
  d.SetCustomColor(5, 0x00FF00);
  QColor startColour;
  QColor customSeen;
  ft::OnNextModal([&](QWidget* w) {
    auto* dlg = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    startColour = dlg->currentColor();
    customSeen = QColorDialog::customColor(5);
    QColorDialog::setCustomColor(3, QColor(0x10, 0x20, 0x30));
    dlg->setCurrentColor(QColor(0, 0, 255));
    dlg->accept();
  });
  ASSERT_TRUE(d.Show(nullptr, 3));
  EXPECT_EQ(startColour, QColor(255, 0, 0));
  EXPECT_EQ(customSeen, QColor(0, 255, 0));
  EXPECT_EQ(d.Color(), 0xFF0000);  // blue
  EXPECT_EQ(d.CustomColor(3), 0x302010);
  EXPECT_EQ(d.CustomColor(5), 0x00FF00);

  // Cancelled: nothing changes, even what the user did to the custom colours.
  ft::OnNextModal([&](QWidget* w) {
    customSeen = QColorDialog::customColor(3);
    QColorDialog::setCustomColor(3, Qt::black);
    qobject_cast<QColorDialog*>(w)->setCurrentColor(Qt::yellow);
    ft::CloseBox(w);
  });
  EXPECT_FALSE(d.Show(nullptr, 3));
  EXPECT_EQ(customSeen, QColor(0x10, 0x20, 0x30));
  EXPECT_EQ(d.Color(), 0xFF0000);
  EXPECT_EQ(d.CustomColor(3), 0x302010);

  // Another dialog object has its own table: it shows white.
  PmColorDialog other;
  ft::OnNextModal([&](QWidget* w) {
    customSeen = QColorDialog::customColor(3);
    ft::CloseBox(w);
  });
  other.Show(nullptr, 3);
  EXPECT_EQ(customSeen, QColor(Qt::white));
}

TEST(basPicGray, GreyedUnderTheVeilAndNormalAgain) {
  forms::PictureBox pic;
  pic.setFrameShape(QFrame::NoFrame);
  pic.resize(20, 10);
  QPixmap red(20, 10);
  red.fill(QColor(255, 0, 0));
  pic.SetPicture(red);
  forms::PictureBox veil;
  veil.setFrameShape(QFrame::NoFrame);
  veil.resize(5, 5);  // stretched over the picture
  QPixmap white(5, 5);
  white.fill(Qt::white);
  veil.SetPicture(white);

  bool normal = false;
  basPicGray::SetPictureGray(pic, veil, normal);
  // 155/255 of white over red: R 255, G and B 155.
  QColor c = pic.Composite().pixelColor(15, 8);
  EXPECT_EQ(c.red(), 255);
  EXPECT_NEAR(c.green(), 155, 1);
  EXPECT_NEAR(c.blue(), 155, 1);
  // Greyed twice stays at one veil, not two.
  basPicGray::SetPictureGray(pic, veil, normal);
  EXPECT_NEAR(pic.Composite().pixelColor(0, 0).green(), 155, 1);
  normal = true;
  basPicGray::SetPictureGray(pic, veil, normal);
  EXPECT_EQ(pic.Composite().pixelColor(15, 8), QColor(255, 0, 0));
}

TEST(ClearOnDeleteKey, DeleteEmptiesOtherKeysDoNothing) {
  forms::NumberBox num;
  num.SetValue(12);
  int changes = 0;
  QObject::connect(&num, &forms::NumberBox::Change, [&] { ++changes; });
  CommonEvent::ClearOnDeleteKey(num, 8);
  EXPECT_EQ(num.Value(), 12.0);
  CommonEvent::ClearOnDeleteKey(&num, 46);
  EXPECT_TRUE(num.IsNull());
  EXPECT_EQ(num.Text(), QString());
  EXPECT_EQ(changes, 1);
  forms::TextBox txt;
  txt.SetText(QStringLiteral("名称"));
  CommonEvent::ClearOnDeleteKey(txt, 46);
  EXPECT_EQ(txt.Text(), QString());
}

TEST(DlgHaitiLen, TextsAndCloseButton) {
  ft::ResetModal();
  QString title, note, formula, button;
  ft::OnNextModal([&](QWidget* w) {
    auto* d = qobject_cast<DlgHaitiLen*>(w);
    ASSERT_NE(d, nullptr);
    title = d->windowTitle();
    note = d->Label1->text();
    formula = d->Label2->text();
    button = d->cmdClose->text();
    EXPECT_FALSE(d->Picture1->Picture().isNull());
    ft::Click(w, QStringLiteral("cmdClose"));
  });
  QWidget owner;
  DlgHaitiLen::ShowForm(&owner);
  EXPECT_EQ(title, QStringLiteral("鉄筋の配置長"));
  EXPECT_EQ(note, QStringLiteral("※芯かぶりから計算する場合は、以下の式による。"));
  EXPECT_EQ(formula, QStringLiteral("鉄筋の配置長 ＝ 梁幅 － 芯かぶり × 2 ＋ 鉄筋径"));
  EXPECT_EQ(button, QStringLiteral("閉じる"));
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
}

// A written workbook or document goes to the desktop as the manuals do:
// where xdg-open is missing or refuses, GLib's opener takes it, and no
// "not found" message is shown.
TEST(OfficeOutput, WrittenDocumentsOpenThroughTheProgramsOneOpener) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", dir.path().toUtf8());  // no xdg-mime to ask either
  for (officeout::Kind kind : {officeout::Kind::Excel, officeout::Kind::Word}) {
    const std::string path =
        dir.filePath(kind == officeout::Kind::Excel ? QStringLiteral("一覧表.xlsx") : QStringLiteral("計算書.docx"))
            .toStdString();
    {
      QFile f(QString::fromStdString(path));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("PK");
    }
    std::vector<std::vector<std::string>> calls;
    sys::SetLauncher([&](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return argv[0] == "gio";
    });
    ft::ScriptSession s;
    officeout::OpenWritten(nullptr, kind, path);
    sys::SetLauncher({});
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"xdg-open", path}));
    EXPECT_EQ(calls[1], (std::vector<std::string>{"gio", "open", path}));

    // Where no opener takes it, the message names the file.
    sys::SetLauncher([](const std::vector<std::string>&) { return false; });
    ft::ScriptMsgBox({forms::vbOK});
    officeout::OpenWritten(nullptr, kind, path);
    sys::SetLauncher({});
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QString::fromStdString(path)));
  }
  qputenv("PATH", oldPath);
}
