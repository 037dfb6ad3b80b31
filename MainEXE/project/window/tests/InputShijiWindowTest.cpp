// The bearing-capacity dialog of old files: the integer parts offered, the
// stored values told, no way out without both values.
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

#include <cmath>

#include "MainEXE/project/window/frmInputShiji.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/testsupport/RenderCheck.h"
#include "reaction/model/HanRecords.h"

namespace {

// Runs the dialog once for a type that hides the ultimate capacity and once for a type that shows
// it, and confirms the offered values unchanged.
TEST(frmInputShiji, OffersTheIntegerPartsAndKeepsTheStoredValueInSight) {
  struct Case {
    int16_t type;
    float siji, gJiban;
    bool ultimateShown;
    // Filled in for the hidden case as well: 300.7 comes back as 300 although the user never saw
    // that box.
    float ultimateBack;  // what comes back untouched
  } cases[] = {
      {hantype::KAL, 150.6f, 300.7f, false, 300},
      {hantype::ZIVOV, 99.9f, 80.5f, true, 80},
  };
  for (const Case& c : cases) {
    forms::testing::ResetModal();
    float siji = c.siji, g = c.gJiban;
    // The handler has to be registered before ShowForm, which blocks until the dialog closes. The
    // checks therefore run inside the modal call, and the final click on cmdOK ends it.
    forms::testing::OnNextModal([&](QWidget* w) {
      auto* d = static_cast<frmInputShiji*>(w);
      EXPECT_EQ(d->windowTitle(), QStringLiteral("地盤支持力の再設定"));
      EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
      EXPECT_EQ(d->imnShiji->Value(), std::floor(c.siji));
      // isVisibleTo asks whether the frame itself was hidden, whatever the state of the window
      // around it.
      EXPECT_EQ(d->fraZIVOV->isVisibleTo(d), c.ultimateShown);
      EXPECT_EQ(d->lblShiji->text(),
                QString::fromUtf8("※ ファイルに保存されている値は 「%1 kN/㎡ 」ですが、上の値に変更します。")
                    .arg(c.siji == 150.6f ? "150.6" : "99.9"));
      if (c.ultimateShown) {
        EXPECT_EQ(d->lblZIVOV->text(),
                  QString::fromUtf8("※ ファイルに保存されている値は 「80.5 kN/㎡ 」ですが、上の値に変更します。"));
      }
      EXPECT_EQ(forms::testing::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
      EXPECT_TRUE(testsupport::RenderPicture(d, QString("frmInputShiji-%1.png").arg(c.type)));
      QCloseEvent close;
      // A QCloseEvent starts out accepted, so the check below passes only if closeEvent really
      // ignored it.
      QApplication::sendEvent(d, &close);
      EXPECT_FALSE(close.isAccepted());
      forms::testing::Click(w, "cmdOK");
    });
    frmInputShiji::ShowForm(siji, g, c.type);
    EXPECT_EQ(siji, std::floor(c.siji));
    EXPECT_EQ(g, c.ultimateBack);
  }
}

// Empties one box after the other. Each press of OK must produce the message for that box and
// leave the dialog open, until both hold a number.
TEST(frmInputShiji, EmptyBoxesAreNamedAndTheDialogStays) {
  forms::testing::ResetModal();
  float siji = 150.6f, g = 80.5f;
  forms::testing::OnNextModal([&](QWidget* w) {
    auto* d = static_cast<frmInputShiji*>(w);
    // Collects the message boxes raised during the clicks, so their texts can be compared in
    // order.
    msgbox::Recorder rec;
    d->imnShiji->SetNull();
    forms::testing::Click(w, "cmdOK");
    d->imnShiji->SetValue(120);
    d->imnZIVOV->SetNull();  // checked even though its frame is hidden
    forms::testing::Click(w, "cmdOK");
    ASSERT_EQ(rec.Boxes().size(), 2u);
    EXPECT_EQ(rec.Boxes()[0].prompt, "地盤の許容支持力が入力されていません。入力して下さい。");
    EXPECT_EQ(rec.Boxes()[1].prompt, "地盤の限界支持力が入力されていません。入力して下さい。");
    EXPECT_TRUE(d->isVisible());
    d->imnZIVOV->SetValue(75);
    forms::testing::Click(w, "cmdOK");
  });
  // With this type the ultimate frame is hidden, yet the 75 put into its box is returned like the
  // visible 120.
  frmInputShiji::ShowForm(siji, g, hantype::KAL);
  EXPECT_EQ(siji, 120.0f);
  EXPECT_EQ(g, 75.0f);
}

}  // namespace
