// The SI conversion dialog as the user meets it: no entry chosen, no way
// out but 変換, and the project converted with the chosen factor.
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <gtest/gtest.h>

#include "MainEXE/project/window/frmSIConv.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"
#include "platform/forms/Modal.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/msgbox/MsgBox.h"

namespace {

// Tries each way of leaving the dialog without a choice, then picks a factor and checks the
// converted project.
TEST(frmSIConv, ConvertsWithTheChosenFactorAndCannotBeClosedOtherwise) {
  forms::testing::ResetModal();
  ProjectState s = ProjectState::Current();
  s.p.SIUnitFlag = 0;
  s.r.HanInf.Siji = 30;
  int unit = -1;
  frmSIConvCore core;
  // Records the unit the core reports after converting. The variable starts at -1, so a call that
  // never came would show.
  core.Set_pintUnit = [&unit](int16_t u) { unit = u; };
  bool shown = false;
  forms::testing::OnNextModal([&](QWidget* w) {
    shown = true;
    auto* d = static_cast<frmSIConv*>(w);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("SI単位変換"));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    // The list positions matter because the dialog passes the index, not the text, to the core.
    ASSERT_EQ(d->cboCoef->count(), 6);
    EXPECT_EQ(d->cboCoef->itemText(0), " 9.80665");
    EXPECT_EQ(d->cboCoef->currentIndex(), -1);
    EXPECT_EQ(forms::testing::NotShownWhole(d).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(d, "project-frmSIConv.png"));
    // Escape and the close request leave it open.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // QDialog answers Escape by calling reject(), which this class overrides with an empty body.
    QApplication::sendEvent(d, &esc);
    QCloseEvent close;
    QApplication::sendEvent(d, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(d->isVisible());
    {
      msgbox::Recorder rec;
      forms::testing::Click(w, "OKButton");  // nothing chosen
      ASSERT_EQ(rec.Boxes().size(), 1u);
      EXPECT_EQ(rec.Boxes()[0].title, "係数エラー");
    }
    EXPECT_TRUE(d->isVisible());
    // Index 5 is the last of the six entries.
    d->cboCoef->setCurrentIndex(5);  // "10"
    forms::testing::Click(w, "OKButton");
  });
  EXPECT_TRUE(frmSIConv::ShowForm(core));
  // Without this check the test could pass with the handler never run and its expectations
  // skipped.
  EXPECT_TRUE(shown);
  // s was fetched before the dialog opened, yet it shows the result: it refers to the same project
  // data that the click handler converted.
  EXPECT_EQ(s.p.SIUnitFlag, 1);
  EXPECT_EQ(s.r.HanInf.Siji, 300.0f);  // 30 x 10
  EXPECT_EQ(unit, 1);
}

}  // namespace
