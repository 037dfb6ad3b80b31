// The tendon selection dialog over the delivered catalogue, and the server
// window's menus, driven headless.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "MainEXE/cost/bas_Gaisan.h"
#include "MainEXE/interchange/dde/VEK3DRead.h"
#include "MainEXE/interchange/dde/tests/HandCaseRequest.h"
#include "MainEXE/interchange/dde/tests/ServerData.h"
#include "MainEXE/interchange/dde/window/frmDDEForm.h"
#include "MainEXE/project/file/ProjectFile.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/output/CondChoice.h"
#include "reaction/model/HanRecords.h"
#include "MainEXE/interchange/dde/window/frmDDETendonSelect.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Testing.h"
#include "platform/msgbox/MsgBox.h"
#include "MainEXE/interchange/dde/frmDDEFormCore.h"
#include "MainEXE/project/VersionInfo.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace ft = forms::testing;

// Named, as the tests' classes derive from it outside an unnamed namespace.
namespace ddewindowstest {

struct DdeWindows : testing::Test {
  testsupport::TestProgramFolder folder;
  ft::ScriptSession session;
  static QComboBox* Combo(QWidget* w, const char* name) { return ft::ChildAs<QComboBox>(w, name); }
  static void Choose(QComboBox* b, const QString& text) {
    const int i = b->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    b->setCurrentIndex(i);
    emit b->activated(i);
  }
};

}  // namespace ddewindowstest

using ddewindowstest::DdeWindows;

TEST_F(DdeWindows, TheTendonDialogPreselectsAndAnswers) {
  std::string text = "PC鋼より線,PC鋼より線アンカー（標準型A）,12.7mm,E5-2,";
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(Combo(w, "CmbKouzai")->currentText(), QStringLiteral("PC鋼より線"));
    EXPECT_EQ(Combo(w, "CmbKouzai")->count(), 5);  // not the user kind 9
    EXPECT_EQ(Combo(w, "CmbKouhouName")->itemText(0), QStringLiteral("EHDアンカーHP"));  // by display number
    EXPECT_EQ(Combo(w, "CmbKikaku")->currentText(), QStringLiteral("12.7mm"));
    EXPECT_EQ(Combo(w, "CmbYobina")->currentText(), QStringLiteral("E5-2"));
    EXPECT_EQ(ft::ChildAs<QLineEdit>(w, "LblYotyou")->text(), QStringLiteral("1000"));
    EXPECT_TRUE(testsupport::RenderPicture(w, "tendon-select.png"));
    // Another standard lists its tendons; OK answers with the catalogue values.
    Choose(Combo(w, "CmbKikaku"), QStringLiteral("15.2mm"));
    Choose(Combo(w, "CmbYobina"), QStringLiteral("E6-1"));
    EXPECT_EQ(ft::ChildAs<QLineEdit>(w, "LblSakukoukei")->text(), QStringLiteral("90"));
    ft::Click(w, "OKButton");
  });
  EXPECT_TRUE(frmDDETendonSelect::ShowForm(text));
  EXPECT_EQ(text, "PC鋼より線 , PC鋼より線アンカー（標準型A） , 15.2mm , E6-1 , 1000 , 46.3 , 261000 , 222000 , 90 , ");
}

TEST_F(DdeWindows, TheTendonDialogWithNothingChosenAsksAndCancelAnswersEmpty) {
  std::string text;
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(Combo(w, "CmbKouzai")->currentIndex(), -1);
    EXPECT_EQ(Combo(w, "CmbKouhouName")->count(), 0);
    ft::Click(w, "OKButton");  // nothing chosen: the message, the dialog stays
    // A steel kind with one standard: the list is disabled, the nominals all shown.
    Choose(Combo(w, "CmbKouzai"), QStringLiteral("炭素繊維より線"));
    Choose(Combo(w, "CmbKouhouName"), QStringLiteral("炭素繊維より線アンカー"));
    EXPECT_TRUE(Combo(w, "CmbKikaku")->isEnabled());  // two standards
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(frmDDETendonSelect::ShowForm(text));
  EXPECT_EQ(text, "");
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, QStringLiteral("未選択の箇所があります。選択してください。"));
}

// A standard that is not wanted: every tendon of the method is listed and
// none chosen; choosing the method by hand asks for a standard first.
TEST_F(DdeWindows, WithoutAStandardTheNominalsWait) {
  std::string text = "複合PC鋼より線束,SEEEグラウンドアンカー,,SEEE-17.8 F70,";
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(Combo(w, "CmbKikaku")->isEnabled());
    EXPECT_EQ(Combo(w, "CmbKikaku")->count(), 4);
    EXPECT_EQ(Combo(w, "CmbYobina")->count(), 16);
    EXPECT_EQ(Combo(w, "CmbYobina")->currentIndex(), -1);
    Choose(Combo(w, "CmbKouhouName"), QStringLiteral("SEEEグラウンドアンカー"));
    EXPECT_EQ(Combo(w, "CmbYobina")->count(), 0);
    ft::Click(w, "CancelButton");
  });
  EXPECT_FALSE(frmDDETendonSelect::ShowForm(text));
}

TEST_F(DdeWindows, ServerWindowMenus) {
  frmDDEForm f;
  EXPECT_EQ(f.TimerEndCall->interval(), 1000);  // the end is looked at every second
  frmDDEForm::EndTimerInterval() = 50;  // as a test script sets it
  EXPECT_EQ(frmDDEForm().TimerEndCall->interval(), 50);
  frmDDEForm::EndTimerInterval() = 1000;
  f.SetCommandMenu(1);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.CmdSelect[0]->text(), QStringLiteral("PC鋼線より線"));
  EXPECT_TRUE(f.CmdSelect[3]->isHidden());
  clsAnchor().SetDDEreturnText("EHDアンカーHP,12.7mm,E5-2,77.2,90,366,312,");
  f.SetInformLabels(true);
  EXPECT_EQ(f.LabelInfoMain->title(), QStringLiteral("現在の選択内容"));
  EXPECT_EQ(f.LabelInfoSub[0]->text(), QStringLiteral("鋼材名：EHDアンカーHP"));
  EXPECT_EQ(f.LabelInfoValue[5]->text(), QStringLiteral("366  (kN)"));
  EXPECT_TRUE(testsupport::RenderPicture(&f, "server-tendon-menu.png"));
  clsAnchor().SetDDEreturnText("");
  f.SetCommandEnable(false);  // not in mode 1
  EXPECT_FALSE(f.ActiveDialog());
  f.SetCommandMenu(3);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.CmdSelect[1]->text(), QStringLiteral("閉じる"));
  EXPECT_EQ(f.LabelRemark->text(), QStringLiteral("※ 単価の編集は Korvel 本体で行ってください"));
  f.SetCommandEnable(false);
  EXPECT_TRUE(f.ActiveDialog());
  EXPECT_FALSE(f.CmdSelect[0]->isEnabled());
  f.SetCommandEnable(true);
  EXPECT_FALSE(f.ActiveDialog());
}

// The server names the application by its version, and every box without a
// title of its own takes that name: the window layer's and the ones code
// without a window shows (cost files, project checks).
TEST_F(DdeWindows, BoxesWithoutATitleTakeTheServersTitle) {
  const QString before = forms::AppTitle();
  {
    frmDDEForm f;
    ASSERT_TRUE(f.Form_Load(1));  // not the server mode: no service registered
  }
  const std::string own = ddeform::AppTitle(versiontexts::kAppMajor, versiontexts::kAppMinor);
  EXPECT_EQ(own.rfind("Korvel Version 18", 0), 0u) << own;
  EXPECT_EQ(forms::AppTitle().toStdString(), own);
  {
    msgbox::Recorder rec;
    msgbox::Show("単価ファイルが見つかりません。", msgbox::vbExclamation);
    msgbox::Show("外", msgbox::vbOKOnly, "エラー");
    ASSERT_EQ(rec.Boxes().size(), 2u);
    EXPECT_EQ(rec.Boxes()[0].title, own);
    EXPECT_EQ(rec.Boxes()[1].title, "エラー");
  }
  forms::SetAppTitle(before);
  msgbox::Recorder rec;
  msgbox::Show("x");
  EXPECT_EQ(rec.Boxes()[0].title, before.isEmpty() ? std::string(msgbox::kAppTitle) : before.toStdString());
}

// The summary window of a request, then the records of a new project: what
// the request set and what the project held before are gone.
TEST_F(DdeWindows, TheSummaryOfARequestLeavesTheRecordsOfANewProject) {
  ASSERT_TRUE(ddecase::LoadServerData(folder.Path().string() + "/"));
  tesselwin::InstallDefaultWindows();
  clsFrmSet().SetDDEesty(true);
  bas_Gaisan::S().ddeServer = true;

  ProjectState p = ProjectState::Current();
  typANCINF fresh;
  clsAnchor().DataInit_DefaultData(fresh);
  p.p.MainAncInf.strDistName = "前の工区";
  p.p.MainAncInf.sngGHInterval = fresh.sngGHInterval + 1.5f;
  p.r.HanInf.Type_Han = 7;
  bas_Gaisan::S().anc[2].intNo = 9;

  std::string text = ddecase::CostRequest();
  QString shown;
  float drilled = 0;
  ft::OnNextModal([&](QWidget* w) {
    shown = w->windowTitle();
    drilled = bas_Gaisan::S().anc[1].usrDigL.sglLength[3];  // the request's sand, 4 m
    ft::Click(w, "CmdClose");
  });
  VEK3DRead::ShowGaisanFromDde(text);
  clsFrmSet().SetDDEesty(false);
  bas_Gaisan::S().ddeServer = false;

  EXPECT_EQ(shown, QStringLiteral("総括表"));
  EXPECT_FLOAT_EQ(drilled, 4.0f);
  EXPECT_FLOAT_EQ(bas_Gaisan::S().anc[1].usrDigL.sglLength[3], 0.0f);
  EXPECT_EQ(bas_Gaisan::S().anc[1].intNo, 0);
  EXPECT_EQ(bas_Gaisan::S().anc[2].intNo, 0);
  EXPECT_EQ(p.p.MainAncInf.strDistName, fresh.strDistName);
  EXPECT_FLOAT_EQ(p.p.MainAncInf.sngGHInterval, fresh.sngGHInterval);
  typHanInf han{};
  typHan2Inf han2{};
  HanInfDataInit(han, han2);
  EXPECT_EQ(p.r.HanInf.Type_Han, han.Type_Han);
  EXPECT_NE(han.Type_Han, 7);
}
