// The safety-factor and coefficient dialogs driven through their named
// controls, headless; message boxes and modal shows scripted.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <filesystem>

#include "platform/forms/InputBoxes.h"
#include "platform/forms/Testing.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Window.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/Reachable.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/facade/VandraState.h"
#include "reaction/limitstate/window/DlgAnzenKeisuu.h"
#include "reaction/limitstate/window/DlgKeisuu.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;

struct Dialogs : ::testing::Test {
  testsupport::TempDir dir;
  ft::ScriptSession session;
  std::string main = dir.Str() + "/";
  std::string ini;
  void SetUp() override {
    fs::create_directories(dir.Path() / "HanData");
    vandra::DataInit();
    vandra::g.MainEXEPath = main;
    ini = basIniFile::SeinouAnzenPath(main);
  }
};

forms::Grid* GridOf(QWidget* w) { return ft::ChildAs<forms::Grid>(w, QStringLiteral("SprdAnzenKeisuu")); }

TEST_F(Dialogs, SafetyFactorsEditModeSavesTheSetsEdited) {
  int16_t mode = -1;
  std::string wakuzai = "モルタル";
  ft::OnNextModal([&](QWidget* w) {
    forms::Grid* g = GridOf(w);
    // First opening: set 1 with the guideline's values, two decimals.
    EXPECT_EQ(g->DisplayText(1, 1), "1.30");
    EXPECT_EQ(g->DisplayText(4, 1), "1.15");
    EXPECT_EQ(g->GetText(3, 3), "せん断補強筋が負担するせん断耐力");
    auto* combo = ft::ChildAs<QComboBox>(w, QStringLiteral("CmbSyutten"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("(一社）全国特定法面保護協会"));
    EXPECT_EQ(ft::ChildAs<QPushButton>(w, QStringLiteral("OKButton"))->text(), QStringLiteral("OK"));
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgAnzenKeisuu_edit.png"));
    // ユーザ定義1 is empty; values typed there survive the switch to ユーザ定義2.
    combo->setCurrentIndex(1);
    EXPECT_EQ(g->GetText(1, 1), "");
    EXPECT_EQ(ft::ChildAs<forms::TextBox>(w, QStringLiteral("imTComment"))->Text(), QString());
    g->SetActiveCell(6, 1);
    forms::testing::TypeIntoGrid(g, QStringLiteral("1.1"));
    g->CommitEdit();
    g->SetActiveCell(7, 5);
    forms::testing::TypeIntoGrid(g, QStringLiteral("0"));
    g->CommitEdit();  // zero empties the cell
    EXPECT_EQ(g->GetText(7, 5), "");
    ft::ChildAs<forms::TextBox>(w, QStringLiteral("imTComment"))->SetText(QStringLiteral("現場A"));
    combo->setCurrentIndex(2);
    g->SetText(1, 5, "1.05");
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgAnzenKeisuu::ShowForm(mode, wakuzai, nullptr), -1);
  basIniFile::SeinouAnzenSets sets;
  basIniFile::ReadIni_SeinouAnzen(ini, sets);
  EXPECT_FLOAT_EQ(sets[2].Gammaf[1], 1.1f);
  EXPECT_EQ(sets[2].Gammai[2], vb::kNotEnteredSng);
  EXPECT_EQ(*sets[2].Comment, "現場A");
  EXPECT_FLOAT_EQ(sets[3].GammaC[2], 1.05f);
  EXPECT_FLOAT_EQ(sets[1].Gammab[1], 1.15f);
  EXPECT_EQ(session.Unused(), QString());
}

TEST_F(Dialogs, SafetyFactorsCancelAndDeleteKey) {
  int16_t mode = -1;
  std::string wakuzai;
  ft::OnNextModal([&](QWidget* w) { ft::Click(w, QStringLiteral("CancelButton")); });
  EXPECT_EQ(DlgAnzenKeisuu::ShowForm(mode, wakuzai, nullptr), 0);
  const std::string before = testsupport::ReadAll(ini);
  ft::OnNextModal([&](QWidget* w) {
    forms::Grid* g = GridOf(w);
    // Delete on the joined γc cell in row 3 empties γc of row 1; on the caption nothing.
    g->SetActiveCell(1, 3);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(g, &del);
    EXPECT_EQ(g->GetText(1, 1), "");
    g->SetActiveCell(3, 3);
    QApplication::sendEvent(g, &del);
    EXPECT_EQ(g->GetText(3, 3), "せん断補強筋が負担するせん断耐力");
    ft::CloseBox(w);
  });
  EXPECT_EQ(DlgAnzenKeisuu::ShowForm(mode, wakuzai, nullptr), 0);
  EXPECT_EQ(testsupport::ReadAll(ini), before);  // nothing saved
}

TEST_F(Dialogs, SafetyFactorsFailedSaveKeepsTheDialogOpen) {
  DlgAnzenKeisuu dlg(-1, ini, nullptr);  // creates the file
  // The file becomes something that cannot be written (a folder).
  fs::remove(ini);
  fs::create_directory(ini);
  ft::ScriptMsgBox({forms::vbOK});
  GridOf(&dlg)->SetText(1, 1, "1.50");
  dlg.OKButton->click();
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QStringLiteral("保存できませんでした")));
  EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(QString::fromStdString(ini)));
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title, QStringLiteral("Korvel Version 18"));
  // Not accepted: the dialog stays open with the result 0 and the edit kept.
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(dlg.Core().Result(), 0);
  EXPECT_FLOAT_EQ(dlg.Core().Work()[1].GammaC[1], 1.5f);
  // Once the file can be written again, OK saves.
  fs::remove(ini);
  dlg.OKButton->click();
  EXPECT_EQ(dlg.Core().Result(), -1);
  basIniFile::SeinouAnzenSets sets;
  basIniFile::ReadIni_SeinouAnzen(ini, sets);
  EXPECT_FLOAT_EQ(sets[1].GammaC[1], 1.5f);
}

TEST_F(Dialogs, SafetyFactorsDamagedFileIsReported) {
  testsupport::WriteAll(ini, vb::ToCP932("[出典1]\r\nγb3終局=1,,1\r\n"));
  ft::ScriptMsgBox({forms::vbOK});
  DlgAnzenKeisuu dlg(-1, ini, nullptr);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  const QString text = ft::ShownMsgBoxes()[0].text;
  EXPECT_TRUE(text.contains(QString::fromStdString(ini)));
  EXPECT_TRUE(text.contains(QStringLiteral("出典1")));
  EXPECT_TRUE(text.contains(QStringLiteral("γb3終局")));
  EXPECT_EQ(GridOf(&dlg)->GetText(4, 3), "");  // read as not entered
}

TEST_F(Dialogs, SafetyFactorsApplyMode) {
  CDataGammaKeisuu target;
  int16_t mode = 0;
  std::string wakuzai;
  ft::OnNextModal([&](QWidget* w) {
    forms::Grid* g = GridOf(w);
    EXPECT_FALSE(g->IsEditable(1, 1));
    auto* comment = ft::ChildAs<forms::TextBox>(w, QStringLiteral("imTComment"));
    EXPECT_TRUE(comment->ReadOnly());
    EXPECT_EQ(ft::ChildAs<QPushButton>(w, QStringLiteral("OKButton"))->text(), QStringLiteral("一括代入"));
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgAnzenKeisuu_apply.png"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgAnzenKeisuu::ShowForm(mode, wakuzai, &target), -1);
  EXPECT_FLOAT_EQ(target.GammaC(1), 1.3f);
  EXPECT_FLOAT_EQ(target.Gammab(3), 1.1f);
  EXPECT_FLOAT_EQ(target.Gammaf(1), 1.2f);
}

TEST_F(Dialogs, BarStrengthPicker) {
  std::string name;
  float fyk = 0, es = 0;
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgTekkinKeisuu.png"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgTekkinKeisuu::ShowForm(name, fyk, es), -1);
  EXPECT_EQ(name, "SD345");
  EXPECT_FLOAT_EQ(fyk, 345);
  EXPECT_FLOAT_EQ(es, 200);
  ft::OnNextModal([&](QWidget* w) {
    ft::ChildAs<forms::Grid>(w, QStringLiteral("SprdValue"))->SetActiveCell(1, 1);
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgTekkinKeisuu::ShowForm(name, fyk, es), -1);
  EXPECT_EQ(name, "SD295A");
  EXPECT_FLOAT_EQ(fyk, 295);
  ft::OnNextModal([&](QWidget* w) { ft::Click(w, QStringLiteral("CancelButton")); });
  EXPECT_EQ(DlgTekkinKeisuu::ShowForm(name, fyk, es), 0);
}

TEST_F(Dialogs, StrengthPickerAndItsTwoModes) {
  int16_t mode = 0;
  float fck = 0, ec = 0;
  int heights[2] = {0, 0};
  int okY[2] = {0, 0};
  ft::OnNextModal([&](QWidget* w) {
    heights[0] = forms::HeightTwips(w);
    okY[0] = w->findChild<QPushButton*>(QStringLiteral("OKButton"))->y();
    EXPECT_TRUE(ft::Child(w, QStringLiteral("Frame1"))->isVisibleTo(w));
    EXPECT_TRUE(testsupport::RenderPicture(w, "DlgWakuKeisuu.png"));
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgWakuKeisuu::ShowForm(mode, fck, ec), -1);
  EXPECT_FLOAT_EQ(fck, 18);
  EXPECT_FLOAT_EQ(ec, 22);
  mode = 1;
  ft::OnNextModal([&](QWidget* w) {
    heights[1] = forms::HeightTwips(w);
    okY[1] = w->findChild<QPushButton*>(QStringLiteral("OKButton"))->y();
    EXPECT_FALSE(ft::Child(w, QStringLiteral("Frame1"))->isVisibleTo(w));
    ft::ChildAs<forms::Grid>(w, QStringLiteral("SprdValue"))->SetActiveCell(1, 2);
    ft::Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(DlgWakuKeisuu::ShowForm(mode, fck, ec), -1);
  EXPECT_FLOAT_EQ(fck, 21);
  EXPECT_FLOAT_EQ(ec, 23.5f);
  EXPECT_EQ(heights[0] - heights[1], 720);
  EXPECT_EQ((okY[0] - okY[1]) * 15, 720);
}

// Every control of the dialogs takes the mouse where it stands, in each of
// their modes (the safety factors edited and applied, the strength picker
// with and without its frame).
TEST_F(Dialogs, EveryControlOfTheDialogsTakesTheMouse) {
  std::string faults;
  auto looking = [&faults](const std::string& name) {
    return [&faults, name](QWidget* w) {
      for (const std::string& l : testsupport::UnreachableControlsOnEveryPage(w)) faults += "\n" + name + ": " + l;
      ft::Click(w, QStringLiteral("CancelButton"));
    };
  };
  CDataGammaKeisuu target;
  std::string wakuzai = "モルタル";
  for (int16_t mode : {-1, 0}) {
    ft::OnNextModal(looking("DlgAnzenKeisuu " + std::to_string(mode)));
    DlgAnzenKeisuu::ShowForm(mode, wakuzai, &target);
  }
  std::string name;
  float fyk = 0, es = 0;
  ft::OnNextModal(looking("DlgTekkinKeisuu"));
  DlgTekkinKeisuu::ShowForm(name, fyk, es);
  for (int16_t mode : {0, 1}) {
    ft::OnNextModal(looking("DlgWakuKeisuu " + std::to_string(mode)));
    DlgWakuKeisuu::ShowForm(mode, fyk, es);
  }
  EXPECT_EQ(ft::PendingModalHooks(), 0u);
  if (!faults.empty()) ADD_FAILURE() << "controls the mouse cannot reach:" << faults;
}

TEST_F(Dialogs, NotesOfTheCrackChecks) {
  DlgHibiwareHaba a;
  EXPECT_EQ(ft::ChildAs<forms::Grid>(&a, QStringLiteral("SprdValue"))->GetText(1, 1), "0.005ｃ");
  EXPECT_EQ(ft::ChildAs<forms::Grid>(&a, QStringLiteral("SprdValue"))->GetText(0, 1), "異形鉄筋\n普通丸鋼");
  // The third environment's header is one text with a blank, wrapped there:
  // its column holds either word on one line but not the first with more.
  forms::Grid* g = ft::ChildAs<forms::Grid>(&a, QStringLiteral("SprdValue"));
  EXPECT_EQ(g->GetText(3, sheet::kSpreadHeader + 1), "特に厳しい 腐食性環境");
  const QFontMetrics fm(g->CellFont());
  EXPECT_GT(g->ColPixels(3), fm.horizontalAdvance(QStringLiteral("腐食性環境")));
  EXPECT_LT(g->ColPixels(3), fm.horizontalAdvance(QStringLiteral("特に厳しい 腐")));
  EXPECT_TRUE(testsupport::RenderPicture(&a, "DlgHibiwareHaba.png"));
  DlgMageHibi b;
  EXPECT_TRUE(testsupport::RenderPicture(&b, "DlgMageHibi.png"));
  DlgSendanHibi c;
  EXPECT_TRUE(testsupport::RenderPicture(&c, "DlgSendanHibi.png"));
  for (QWidget* w : {static_cast<QWidget*>(&a), static_cast<QWidget*>(&b), static_cast<QWidget*>(&c)}) {
    ft::OnNextModal([](QWidget* d) { ft::Click(d, QStringLiteral("OKButton")); });
    EXPECT_EQ(static_cast<forms::ModalDialog*>(w)->ShowModal(), -1);
  }
}

}  // namespace
