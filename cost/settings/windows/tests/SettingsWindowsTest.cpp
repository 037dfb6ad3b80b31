// The cost settings' own dialogs driven through their named controls: the
// maintenance settings (opened alone and from the cost conditions), the
// conversion window of version-11 files, the save-as dialog of the editors
// and the editors' number-box helpers; every cost editor saved unedited
// over the delivered files.
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include "platform/db/db.h"
#include "platform/forms/grid/Grid.h"

#include <filesystem>
#include <string>
#include <cstdlib>
#include <vector>
#include <sstream>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "common/spread/CommonControl.h"
#include "cost/facade/TesselWindows.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceNames.h"
#include "cost/files/PriceFile.h"
#include "cost/files/tests/FileBytes.h"
#include "cost/output/CondChoice.h"
#include "cost/settings/windows/CostDialogs.h"
#include "cost/settings/windows/DlgIjikanri.h"
#include "cost/settings/windows/frmConvertFileName.h"
#include "cost/settings/windows/EditorSupport.h"
#include "cost/settings/windows/frmFileName.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/Colors.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Twips.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using costfiletest::ReadAll;
using costfiletest::WriteAll;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}

std::string Text(const ft::ShownMsgBox& b) { return b.text.toStdString(); }

class SettingsWindows : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    forms::InstallJapaneseFonts();
    tesselwin::InstallDefaultWindows();
    tesselwin::Dde().on = false;
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    forms::SetHelpOpener({});
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  static void Pick(forms::Grid* g, int col, int row, int16_t index) {
    g->SetCol(col);
    g->SetRow(row);
    g->SetTypeComboBoxCurSel(index);
  }
  static bool Locked(forms::Grid* g, int col, int row) {
    g->SetCol(col);
    g->SetRow(row);
    return g->Lock();
  }
  static typCOND_CHOICE Defaults() {
    typCOND_CHOICE c;
    clsFrmSet().DataInit(c);
    return c;
  }
};

TEST_F(SettingsWindows, MaintenanceCancelAndOkHandTheCopyBack) {
  typCOND_CHOICE c = Defaults();  // lift-off by number (not entered), re-tensioning 100 %
  c.LiftoffCalcType = 0;          // both by rate, the lift-off rate not entered
  const typCOND_CHOICE before = c;
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "SprdIjikanri");
    EXPECT_EQ(g->GetText(1, 2), "");  // not entered: empty
    EXPECT_EQ(g->GetText(2, 2), "100.00");
    EXPECT_TRUE(Locked(g, 1, 4));     // both by rate: no construction length
    EXPECT_FALSE(ChildAs<QCheckBox>(w, "ChkHeadType(0)")->isEnabled());  // no jig
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "リフトオフ試験工の実施率が未入力です。");
    EXPECT_TRUE(w->isVisible());
    // A live edit, then Cancel.
    Pick(g, 1, 1, 1);
    EXPECT_TRUE(Locked(g, 1, 2));
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  // Cancel returns 0 and hands the copy back with its live edit (the mode);
  // the cost-conditions window discards it for the 0.
  EXPECT_EQ(DlgIjikanri::ShowForm(c), 0);
  EXPECT_EQ(c.LiftoffCalcType, 1);
  EXPECT_EQ(c.LiftoffRitu, before.LiftoffRitu);
  c.LiftoffCalcType = before.LiftoffCalcType;

  ft::ResetMsgBox();
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "SprdIjikanri");
    Pick(g, 1, 1, 1);  // 本数
    EXPECT_TRUE(Locked(g, 1, 2));
    EXPECT_FALSE(Locked(g, 1, 3));
    EXPECT_FALSE(Locked(g, 1, 4));
    g->SetText(1, 3, "3");
    g->SetText(1, 4, "0");  // a construction length of 0 is emptied
    EXPECT_EQ(g->GetText(1, 4), "");
    Pick(g, 2, 6, 0);  // re-tensioning follows the wedge rate
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "施工延長が未入力です。");
    g->SetText(1, 4, "25");
    g->SetText(2, 5, "2");
    EXPECT_TRUE(testsupport::RenderPicture(w, "costedit-DlgIjikanri.png"));
    ChildAs<QPushButton>(w, "cmdOK")->click();
  });
  EXPECT_EQ(DlgIjikanri::ShowForm(c), -1);
  EXPECT_EQ(c.LiftoffCalcType, 1);
  EXPECT_EQ(c.LiftoffHonsu, 3);
  EXPECT_EQ(c.SekouEntyou, 25);
  EXPECT_EQ(c.FixCount, 2);
  EXPECT_EQ(c.FixHead, 0);
  EXPECT_EQ(c.LiftoffRitu, vb::kNotEnteredDbl);
  EXPECT_EQ(c.strFileNameT, before.strFileNameT);  // the other fields pass through
}

TEST_F(SettingsWindows, MaintenanceJigChecksAndTheReset) {
  typCOND_CHOICE c = Defaults();
  c.LiftoffHonsu = 2;
  c.FixHead = 0;
  ft::OnNextModal([](QWidget* w) {
    ChildAs<QCheckBox>(w, "ChkLiftoffZairyou")->click();
    EXPECT_TRUE(ChildAs<QCheckBox>(w, "ChkHeadType(1)")->isEnabled());
    ChildAs<forms::NumberBox>(w, "imNZairyouTanka")->SetValue(1500);
    ChildAs<QCheckBox>(w, "ChkHeadType(0)")->click();  // the only head type off
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]),
              "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。");
    // The reset answered No changes nothing; Yes brings the defaults back.
    ft::ScriptMsgBox({forms::vbNo});
    ChildAs<QPushButton>(w, "cmdDefault")->click();
    EXPECT_TRUE(ChildAs<QCheckBox>(w, "ChkLiftoffZairyou")->isChecked());
    ft::ScriptMsgBox({forms::vbYes});
    ChildAs<QPushButton>(w, "cmdDefault")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 3u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[2]), "維持管理工の入力値を規定値に戻します。よろしいですか？");
    EXPECT_EQ(ft::ShownMsgBoxes()[2].icon, forms::vbExclamation);
    EXPECT_FALSE(ChildAs<QCheckBox>(w, "ChkLiftoffZairyou")->isChecked());
    EXPECT_EQ(ChildAs<forms::Grid>(w, "SprdIjikanri")->GetText(1, 3), "");  // the number is empty again
    EXPECT_EQ(ChildAs<forms::Grid>(w, "SprdIjikanri")->GetText(1, 4), "10");
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    EXPECT_EQ(Text(ft::ShownMsgBoxes().back()), "リフトオフ試験工の実施本数が未入力です。");
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  // Cancelled: the copy comes back as the reset and the refused OK left it
  // (the empty number read as not entered).
  EXPECT_EQ(DlgIjikanri::ShowForm(c), 0);
  EXPECT_EQ(c.IsLiftoffZairyou, 0);
  EXPECT_EQ(c.LiftoffHonsu, vb::kNotEnteredInt);
  EXPECT_EQ(c.FixHead, 1);
}

TEST_F(SettingsWindows, MaintenanceExplanationsAndTheMakerPage) {
  typCOND_CHOICE c = Defaults();
  ft::OnNextModal([](QWidget* w) {
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle().toStdString(), "維持管理工の数量計算について");
      EXPECT_NE(ChildAs<QLabel>(d, "lblText")->text().toStdString().find(
                    "全体本数 ＝ 施工延長 ÷ 水平間隔 × 施工段数"),
                std::string::npos);
      // The form's own size and its framed panel.
      EXPECT_TRUE(ChildAs<QGroupBox>(d, "fraText"));
      EXPECT_GE(d->width(), forms::TwipsToPixels(6795));
      EXPECT_GE(d->height(), forms::TwipsToPixels(3705));
      EXPECT_TRUE(testsupport::RenderPicture(d, "costedit-DlgIjikanriSuuryo.png"));
      ChildAs<QPushButton>(d, "cmdClose")->click();
    });
    ChildAs<forms::FlatButton>(w, "PmFlatBtn1")->click();
    // No page set: the page button is greyed and says so.
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle().toStdString(), "維持管理工の歩掛について");
      auto* page = ChildAs<forms::FlatButton>(d, "PmFlatBtnIjikanri");
      EXPECT_FALSE(page->isEnabled());
      EXPECT_EQ(page->toolTip().toStdString(), CommonControl::kNotAvailable);
      ChildAs<QPushButton>(d, "cmdClose")->click();
    });
    ChildAs<forms::FlatButton>(w, "PmFlatBtnRitu")->click();
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->windowTitle().toStdString(), "緊張治具の計上について");
      EXPECT_TRUE(testsupport::RenderPicture(d, "costedit-DlgKintyoujigu.png"));
      ChildAs<QPushButton>(d, "cmdClose")->click();
    });
    ChildAs<forms::FlatButton>(w, "PmFlatBtnZairyou")->click();
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  EXPECT_EQ(DlgIjikanri::ShowForm(c), 0);

  // With the page set, the button opens it.
  std::ofstream(Sorvant("Sorvant.ini")) << "[WebPage]\r\nIjikanriBugakari=https://example.com/maintenance\r\n";
  QString opened;
  forms::SetHelpOpener([&opened](const QString& p) {
    opened = p;
    return true;
  });
  ft::OnNextModal([](QWidget* w) {
    ft::OnNextModal([](QWidget* d) {
      auto* page = ChildAs<forms::FlatButton>(d, "PmFlatBtnIjikanri");
      EXPECT_TRUE(page->isEnabled());
      page->click();
      EXPECT_TRUE(testsupport::RenderPicture(d, "costedit-DlgIjikanribugakari.png"));
      ChildAs<QPushButton>(d, "cmdClose")->click();
    });
    ChildAs<forms::FlatButton>(w, "PmFlatBtnRitu")->click();
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  EXPECT_EQ(DlgIjikanri::ShowForm(c), 0);
  EXPECT_EQ(opened.toStdString(), "https://example.com/maintenance");
}

TEST_F(SettingsWindows, ConditionsOpenTheMaintenanceSettingsOnACopy) {
  clsFrmSet set;
  typCOND_CHOICE c = Defaults();
  c.IsetuEntyou = 20;
  set.SetCondChoice(c);
  std::vector<typCOND_ANCLIST> slope(2), wall(1);
  slope[0].Kouhou = "SuperMCアンカー";
  slope[0].CmbType = 3;  // wedge and nut: follows the maintenance head types
  set.SetCondAnclist(slope, wall);
  ft::OnNextModal([](QWidget* w) {
    auto* cmd = ChildAs<QPushButton>(w, "cmdIjikanri");
    EXPECT_FALSE(cmd->isEnabled());  // maintenance not estimated
    ChildAs<QCheckBox>(w, "chkIjikanri")->click();
    EXPECT_TRUE(cmd->isEnabled());
    EXPECT_TRUE(testsupport::RenderPicture(w, "costedit-frmJouken.png"));
    // Cancelled: nothing taken.
    ft::OnNextModal([](QWidget* d) {
      Pick(ChildAs<forms::Grid>(d, "SprdIjikanri"), 1, 6, 0);
      ChildAs<QPushButton>(d, "cmdCancel")->click();
    });
    cmd->click();
    auto* g = ChildAs<forms::Grid>(w, "SprdAncList");
    g->SetCol(5);
    g->SetRow(1);
    EXPECT_EQ(g->TypeComboBoxCurSel(), 1);
    // OK: taken, and the list's head types follow.
    ft::OnNextModal([](QWidget* d) {
      auto* s = ChildAs<forms::Grid>(d, "SprdIjikanri");
      Pick(s, 1, 6, 0);
      s->SetText(1, 3, "4");
      ChildAs<QPushButton>(d, "cmdOK")->click();
    });
    cmd->click();
    g->SetCol(5);
    g->SetRow(1);
    EXPECT_EQ(g->TypeComboBoxCurSel(), 0);
    ChildAs<QPushButton>(w, "cmdOK")->click();
  });
  int32_t top = 0;
  ASSERT_EQ(set.Jouken_Show(0, top, 9000, 12000), 1);
  const typCOND_CHOICE r = set.GetCondChoice();
  EXPECT_EQ(r.IsIjikanri, vb::vbTrue);
  EXPECT_EQ(r.LiftoffHonsu, 4);
  EXPECT_EQ(r.LiftoffHead, 0);
  EXPECT_EQ(set.GetCondAnclist(0).LiftoffIndex, 0);
}

// The machine is moved every so many metres: 0 m is no interval (the
// estimate divides by it). Typed, it is out of the box's range; a 0 kept in
// the settings shows empty, and OK asks for the length.
TEST_F(SettingsWindows, RelocationEveryZeroMetresIsNoInterval) {
  clsFrmSet set;
  typCOND_CHOICE c = Defaults();
  c.IsIsetu = vb::vbTrue;
  c.IsetuEntyou = 0;
  set.SetCondChoice(c);
  std::vector<typCOND_ANCLIST> slope(1), wall(1);
  set.SetCondAnclist(slope, wall);
  ft::OnNextModal([](QWidget* w) {
    auto* box = ChildAs<forms::NumberBox>(w, "imNIsetuEntyou");
    EXPECT_GT(box->MinValue(), 0.0);
    EXPECT_EQ(box->Value(), std::nullopt);
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "cmdOK")->click();
    ASSERT_FALSE(ft::ShownMsgBoxes().empty());
    EXPECT_EQ(ft::ShownMsgBoxes().back().text, QString::fromUtf8("施工延長が未入力です。"));
    box->SetValue(10);
    ChildAs<QPushButton>(w, "cmdOK")->click();
  });
  int32_t top = 0;
  ASSERT_EQ(set.Jouken_Show(0, top, 9000, 12000), 1);
  EXPECT_EQ(set.GetCondChoice().IsetuEntyou, 10);
}

// The construction-days dialog: the rate shown from the two day counts, the
// controls of the option not chosen greyed (labels too), a given rate asked
// for, and nothing kept by the caller after a cancel.
TEST_F(SettingsWindows, ConstructionDaysDialog) {
  auto dayLabelsEnabled = [](QWidget* w) {
    int on = 0, all = 0;
    for (QLabel* l : w->findChildren<QLabel*>()) {
      const QString t = l->text();
      if (t != QString::fromUtf8("稼動日") && t != QString::fromUtf8("暦日") && t != QString::fromUtf8("(日)")) continue;
      ++all;
      on += l->isEnabled() ? 1 : 0;
    }
    EXPECT_EQ(all, 4);
    return on;
  };
  int16_t type = 0, work = 22, calendar = 30;
  float rate = vb::kNotEnteredSng;
  ft::OnNextModal([&](QWidget* w) {
    // 30 / 22 = 1.3636.. shown to three decimals.
    EXPECT_EQ(ChildAs<QLineEdit>(w, "txtResult")->text().toStdString(), "1.364");
    auto* given = ChildAs<forms::NumberBox>(w, "imNExchangeRate");
    EXPECT_TRUE(given->IsNull());
    EXPECT_FALSE(given->isEnabled());
    EXPECT_EQ(dayLabelsEnabled(w), 4);
    auto back = [w] {
      QLineEdit* r = ChildAs<QLineEdit>(w, "txtResult");
      return r->grab().toImage().pixelColor(4, r->height() / 2);
    };
    EXPECT_EQ(back(), QColor(0xFF, 0xFF, 0xC0));
    ChildAs<QRadioButton>(w, "optType(1)")->click();
    EXPECT_EQ(back(), forms::OleColor(static_cast<int32_t>(0x8000000Fu)));  // read-only, on the button face
    EXPECT_EQ(dayLabelsEnabled(w), 0);
    EXPECT_FALSE(ChildAs<forms::NumberBox>(w, "imNWorkDay")->isEnabled());
    EXPECT_TRUE(given->isEnabled());
    ft::ScriptMsgBox({0});
    ft::Click(w, "cmdOK");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "暦日換算率の指定値が入力されていません。");
    EXPECT_TRUE(w->isVisible());
    given->SetValue(1.25);
    ft::Click(w, "cmdOK");
  });
  ASSERT_TRUE(DlgDay::ShowForm(type, work, calendar, rate));
  EXPECT_EQ(type, 1);
  EXPECT_EQ(work, 22);
  EXPECT_EQ(calendar, 30);
  EXPECT_FLOAT_EQ(rate, 1.25f);

  // Back to the day counts: the given rate box emptied comes back not entered.
  ft::ResetMsgBox();
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(dayLabelsEnabled(w), 0);
    ChildAs<QRadioButton>(w, "optType(0)")->click();
    EXPECT_EQ(dayLabelsEnabled(w), 4);
    ChildAs<forms::NumberBox>(w, "imNExchangeRate")->SetNull();
    ft::Click(w, "cmdOK");
  });
  ASSERT_TRUE(DlgDay::ShowForm(type, work, calendar, rate));
  EXPECT_EQ(type, 0);
  EXPECT_EQ(rate, vb::kNotEnteredSng);

  // Cancelled, the dialog still hands back what it shows, with False.
  ft::OnNextModal([&](QWidget* w) {
    ChildAs<forms::NumberBox>(w, "imNWorkDay")->SetValue(25);
    ChildAs<QRadioButton>(w, "optType(1)")->click();
    ChildAs<forms::NumberBox>(w, "imNExchangeRate")->SetValue(1.5);
    ft::Click(w, "cmdCancel");
  });
  EXPECT_FALSE(DlgDay::ShowForm(type, work, calendar, rate));
  EXPECT_EQ(type, 1);
  EXPECT_EQ(work, 25);
  EXPECT_EQ(calendar, 30);
  EXPECT_FLOAT_EQ(rate, 1.5f);
  type = 0;
  work = 22;
  rate = vb::kNotEnteredSng;

  // A cancel after switching: the cost conditions keep their day settings.
  clsFrmSet set;
  typCOND_CHOICE c = Defaults();
  c.IsetuEntyou = 20;
  set.SetCondChoice(c);
  set.SetCondAnclist(std::vector<typCOND_ANCLIST>(1), std::vector<typCOND_ANCLIST>(1));
  ft::OnNextModal([](QWidget* w) {
    ft::OnNextModal([](QWidget* d) {
      ChildAs<QRadioButton>(d, "optType(1)")->click();
      ChildAs<forms::NumberBox>(d, "imNExchangeRate")->SetValue(2);
      ft::Click(d, "cmdCancel");
    });
    ft::Click(w, "cmdDay");
    ft::Click(w, "cmdOK");
  });
  int32_t top = 0;
  ASSERT_EQ(set.Jouken_Show(0, top, 9000, 12000), 1);
  EXPECT_EQ(set.GetCondChoice().ExchangeRateType, 0);
  EXPECT_EQ(set.GetCondChoice().ExchangeRate, vb::kNotEnteredSng);
  EXPECT_EQ(set.GetCondChoice().WorkDay, 20);
}

// The soil-column choice: "玉石" switched off comes back as flag 7 = 0, the
// two flags it does not show pass through, and it opens over the screen's
// middle whatever its owner.
TEST_F(SettingsWindows, SoilColumnChoiceFlags) {
  QWidget owner;
  owner.setGeometry(0, 0, 300, 200);
  owner.show();
  frmGeoChoice g(&owner);
  std::array<int16_t, 13> flags;
  flags.fill(-1);
  flags[11] = 3;
  flags[12] = 0;
  g.SetDisp(flags);
  for (int r = 1; r <= 10; ++r) EXPECT_EQ(g.sprGeo->DisplayText(1, r), "する") << r;
  EXPECT_EQ(g.sprGeo->GetText(0, 7), "玉石");
  ft::OnNextModal([](QWidget* w) {
    const QRect screen = w->screen()->availableGeometry();
    const QPoint mid = w->frameGeometry().center();
    EXPECT_LE(std::abs(mid.x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(mid.y() - screen.center().y()), 2);
    auto* grid = ChildAs<forms::Grid>(w, "sprGeo");
    grid->SetCol(1);
    grid->SetRow(7);
    grid->SetTypeComboBoxCurSel(1);
    ft::Click(w, "cmdOK");
  });
  g.ShowModal();
  std::array<int16_t, 13> back;
  back.fill(9);
  g.GetDisp(back);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(back[static_cast<size_t>(i)], i == 7 ? 0 : -1) << i;
  EXPECT_EQ(back[11], 3);
  EXPECT_EQ(back[12], 0);
  EXPECT_EQ(back[0], 9);  // index 0 is not one of the flags
}

TEST_F(SettingsWindows, ConversionWindowConvertsOnlyWhatItCan) {
  const std::string current = ReadAll(Sorvant("Bugakari.b180"));
  const std::string old = "\"Sorvant BUGAFILE H22_03\"" + current.substr(current.find("\r\n"));
  WriteAll(Sorvant("Old.b22"), old);
  WriteAll(Sorvant("Bad.b22"), "\"Sorvant BUGAFILE H22_03\"\r\nnot a history\r\n");
  WriteAll(Sorvant("Keep.b22.bak"), old);
  WriteAll(Sorvant("Prices.t22"), "x");
  const std::string bad = ReadAll(Sorvant("Bad.b22"));
  auto items = [](QListWidget* l) {
    std::vector<std::string> v;
    for (int i = 0; i < l->count(); ++i) v.push_back(l->item(i)->text().toStdString());
    return v;
  };
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "歩掛・単価ファイルの変換");
    auto* left = ChildAs<QListWidget>(w, "lstOld");
    auto* right = ChildAs<QListWidget>(w, "lstNew");
    auto* target = ChildAs<forms::TextBox>(w, "txtNewName");
    EXPECT_EQ(items(left), (std::vector<std::string>{"Bad.b22", "Old.b22"}));
    EXPECT_EQ(items(right), (std::vector<std::string>{"Bugakari.b180"}));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblTitle")->text().toStdString(), "◆ 歩掛ファイル一覧 ◆");
    ft::ScriptMsgBox({0, 0, 0, 0});
    ChildAs<QPushButton>(w, "cmdConvert")->click();
    left->setCurrentRow(1);
    emit left->itemClicked(left->item(1));
    EXPECT_EQ(target->Text().toStdString(), "Old");
    target->SetText("BUGAKARI");  // taken, whatever the letter case
    ChildAs<QPushButton>(w, "cmdConvert")->click();
    target->SetText("New");
    EXPECT_TRUE(testsupport::RenderPicture(w, "costedit-frmConvertFileName.png"));
    ChildAs<QPushButton>(w, "cmdConvert")->click();
    EXPECT_EQ(items(right), (std::vector<std::string>{"Bugakari.b180", "New.b180"}));
    EXPECT_EQ(target->Text().toStdString(), "");
    // The damaged file: named, not converted, the target kept.
    left->setCurrentRow(0);
    target->SetText("Bad");
    ChildAs<QPushButton>(w, "cmdConvert")->click();
    const auto& shown = ft::ShownMsgBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(Text(shown[0]), "歩掛ファイルを選択してください。");
    EXPECT_EQ(Text(shown[1]), "同じファイル名が存在します。別の名前で保存してください。");
    EXPECT_EQ(Text(shown[2]), "変換完了しました。");
    EXPECT_NE(Text(shown[3]).find("Bad.b22"), std::string::npos) << Text(shown[3]);
    EXPECT_NE(Text(shown[3]).find("変換しませんでした。"), std::string::npos);
    EXPECT_EQ(Text(shown[3]).find("変換完了"), std::string::npos);
    EXPECT_EQ(target->Text().toStdString(), "Bad");
    // The unit-price files.
    ChildAs<QRadioButton>(w, "optKind(1)")->click();
    EXPECT_EQ(items(left), (std::vector<std::string>{"Prices.t22"}));
    EXPECT_EQ(items(right), (std::vector<std::string>{"Tanka.t180"}));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblExt")->text().toStdString(), ".t180");
    ChildAs<QPushButton>(w, "cmdClose")->click();
  });
  clsFrmSet().ConvertEstyFileDlg_Show();
  EXPECT_EQ(ReadAll(Sorvant("Bad.b22")), bad);
  EXPECT_FALSE(fs::exists(Sorvant("Bad.b180")));
  EXPECT_EQ(basF_BUGA::LoadBugaFile("New.b180"), basF_BUGA::kLoaded);
}

TEST_F(SettingsWindows, SaveAsAsksBeforeOverwriting) {
  std::ofstream(Sorvant("Mine.T180")) << "x";
  ft::OnNextModal([](QWidget* w) {
    auto* list = ChildAs<QListWidget>(w, "File1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblExt")->text().toStdString(), ".t180");
    EXPECT_NE(ChildAs<QLineEdit>(w, "txtPath")->text().toStdString().find("Sorvant"), std::string::npos);
    ft::ScriptMsgBox({0, 0, forms::vbCancel, forms::vbOK});
    ChildAs<QPushButton>(w, "cmdOK")->click();  // no name
    auto* name = ChildAs<forms::TextBox>(w, "txtFileName");
    name->SetText("../Mine");
    ChildAs<QPushButton>(w, "cmdOK")->click();  // refused
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(name->Text().toStdString(), "Mine");
    EXPECT_TRUE(testsupport::RenderPicture(w, "costedit-frmFileName.png"));
    ChildAs<QPushButton>(w, "cmdOK")->click();  // overwrite? Cancel: stays open
    EXPECT_TRUE(w->isVisible());
    ChildAs<QPushButton>(w, "cmdOK")->click();  // OK
    const auto& shown = ft::ShownMsgBoxes();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(Text(shown[0]), "ファイル名を入力してください");
    EXPECT_EQ(Text(shown[1]), "ファイル名に使えない文字が含まれています。別の名前を入力してください。");
    EXPECT_EQ(Text(shown[2]), "Mine.t180に上書きしますか？");
    // The missing name and the overwrite are both OK and Cancel, OK first, without an icon.
    EXPECT_EQ(shown[0].style, forms::vbOKCancel);
    EXPECT_EQ(shown[2].style, forms::vbOKCancel);
  });
  EXPECT_EQ(frmFileName::ShowForm(1), "Mine.T180");  // the file that exists

  ft::OnNextModal([](QWidget* w) { ChildAs<QPushButton>(w, "cmdCancel")->click(); });
  EXPECT_EQ(frmFileName::ShowForm(0), "");
}

TEST_F(SettingsWindows, EditorHelpersOnTheirControls) {
  std::filesystem::copy_file(Sorvant("Bugakari.b180"), Sorvant("MINE.b180"));
  QComboBox combo;
  basF_PBFILE2::SetFileCombo(basF_PBFILE2::BugaFileList(), &combo, "mine.B180");
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentText().toStdString(), "MINE.b180");
  basF_PBFILE2::SetFileCombo(basF_PBFILE2::BugaFileList(), &combo, "gone.b180");
  EXPECT_EQ(combo.currentIndex(), -1);

  forms::RouteCoreMessageBoxes();
  QLineEdit box;
  box.setText("120");
  int16_t err = 0;
  ft::ScriptMsgBox({0});
  basF_BUGA::CheckNumText("諸雑費率", &box, 0, 99, 12.5f, "0.0", 3, 1, err);
  EXPECT_EQ(err, -1);
  EXPECT_EQ(box.text().toStdString(), "12.5");  // the stored value back
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
  err = 0;
  box.setText("7.25");
  basF_BUGA::CheckNumText("諸雑費率", &box, 0, 99, 12.5f, "0.0", 3, 1, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(box.text().toStdString(), "  7.3");  // aligned on the point, not cut
  box.setText("  4 ");
  basF_BUGA::SelectAllText(&box);
  EXPECT_EQ(box.selectedText().toStdString(), "4");
  EXPECT_FALSE(basF_BUGA::MoveFocusByArrow(37));
}


// The anchor list of the cost conditions with every method of the delivered
// tendon master: each name reads whole at the program's font.
TEST_F(SettingsWindows, ConditionsListEveryDeliveredMethodWhole) {
  db::Connection cn;
  cn.Open((folder.Path() / "KorvelData" / "AncDB00" / "dbTMST.mdb").string());
  db::Recordset rs;
  rs.Open(cn, "SELECT MT_MENAME, MT_STANAME1 FROM TMST WHERE MT_DLTFLG = '0'");
  std::vector<typCOND_ANCLIST> slope, wall;
  for (; !rs.Eof(); rs.MoveNext()) {
    typCOND_ANCLIST e;
    e.Kouhou = rs.Fields(0).AsString();
    e.Kikaku = rs.Fields(1).AsString();
    slope.push_back(e);
  }
  ASSERT_GE(slope.size(), 20u);
  clsFrmSet set;
  set.SetCondChoice(Defaults());
  set.SetCondAnclist(slope, wall);
  std::string cut = "?";
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "SprdAncList");
    cut = ft::CutTexts(g->parentWidget()).join(QStringLiteral(" | ")).toStdString();
    // All six columns side by side, the last one not behind the scroll bar.
    const QRect last = g->CellRect(6, 0);
    EXPECT_FALSE(last.isEmpty());
    EXPECT_LE(last.right(), g->viewport()->width() - 1);
    ChildAs<QPushButton>(w, "cmdCancel")->click();
  });
  int32_t top = 0;
  set.Jouken_Show(0, top, 9000, 12000);
  EXPECT_EQ(cut, "");
}

// The settings' own dialogs and explanations show their texts whole, not
// cut and not drawn over each other.
TEST_F(SettingsWindows, TheirDialogsShowTheirTextsWhole) {
  typCOND_CHOICE choice = Defaults();
  int16_t rateType = 0, workDay = 250, calendarDay = 365;
  float rate = 1.46f, top = 0, left = 0;
  QWidget* owner = nullptr;
  const std::vector<std::pair<const char*, std::function<void()>>> table = {
      {"DlgIjikanri", [&] { DlgIjikanri::ShowForm(choice); }},
      {"DlgDay", [&] { DlgDay::ShowForm(rateType, workDay, calendarDay, rate, owner); }},
      {"frmFileName", [&] { frmFileName::ShowForm(0); }},
      {"frmConvertFileName", [&] { frmConvertFileName::ShowForm(); }},
      {"DlgSakukouType", [&] { costdlg::ShowSakukouType(top, left, owner); }},
      {"DlgKumitateType", [&] { costdlg::ShowKumitateType(top, left, owner); }},
      {"Teityaku", [&] { costdlg::ShowTeityaku(owner); }},
      {"Isetu", [&] { costdlg::ShowIsetu(owner); }},
      {"AshibaHaba", [&] { costdlg::ShowAshibaHaba(owner); }},
      {"AshibaArea", [&] { costdlg::ShowAshibaArea(owner); }},
      {"KaisetuSakukou", [&] { costdlg::ShowKaisetuSakukou(owner); }},
      {"RSIRepeatPour", [&] { costdlg::ShowRSIRepeatPour(owner); }},
      {"RSIHosei", [&] { costdlg::ShowRSIHosei(owner); }},
      {"IjikanriSuuryo", [&] { costdlg::ShowIjikanriSuuryo(owner); }},
      {"Ijikanribugakari", [&] { costdlg::ShowIjikanribugakari(owner); }},
      {"Kintyoujigu", [&] { costdlg::ShowKintyoujigu(owner); }},
  };
  std::map<std::string, std::string> found;
  for (const auto& [name, open] : table) {
    ft::OnNextModal([&, n = std::string(name)](QWidget* w) {
      QStringList cut;
      ft::OnEveryPage(w, [&](int page) {
        cut << ft::NotShownWhole(w);
        EXPECT_TRUE(testsupport::RenderPicture(w, QString::fromStdString(n + "-" + std::to_string(page) + ".png")));
      });
      cut.removeDuplicates();
      found[n] = cut.join(QStringLiteral(" | ")).toStdString();
      ft::CloseBox(w);
    });
    open();
    ft::ResetModal();
    ft::ResetMsgBox();
  }
  EXPECT_EQ(found.size(), table.size());
  for (const auto& [name, cut] : found) EXPECT_EQ(cut, "") << name;
  // "地盤形状" heads the two columns of the ground, no column letter beside it.
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprTable");
    int32_t c0 = 0, r0 = 0, nc = 0, nr = 0;
    EXPECT_TRUE(g->GetCellSpan(2, 0, &c0, &r0, &nc, &nr));
    EXPECT_EQ(c0, 1);
    EXPECT_EQ(nc, 2);
    ft::CloseBox(w);
  });
  costdlg::ShowRSIRepeatPour(owner);

  // The anchorage heads its three columns over a row of their names, then the
  // 20 methods; a method marked † has its wedge and wedge-and-nut cells light
  // yellow, the others and the nut column are not; the notes follow the table.
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprTable");
    EXPECT_EQ(g->MaxRows(), 21);
    EXPECT_EQ(g->GetText(2, 0), "アンカー頭部の定着方式");
    int32_t c0 = 0, r0 = 0, nc = 0, nr = 0;
    EXPECT_TRUE(g->GetCellSpan(3, 0, &c0, &r0, &nc, &nr));
    EXPECT_EQ(c0, 2);
    EXPECT_EQ(nc, 3);
    EXPECT_EQ(g->GetText(2, 1), "くさび");
    EXPECT_EQ(g->GetText(4, 1), "ナット");
    EXPECT_EQ(g->GetText(1, 3), "KPアンカー †");
    EXPECT_EQ(g->ShownBackColor(2, 3), 0xB0FFFF);
    EXPECT_EQ(g->ShownBackColor(3, 3), 0xB0FFFF);
    EXPECT_NE(g->ShownBackColor(4, 3), 0xB0FFFF);
    EXPECT_EQ(g->GetText(1, 2), "EHDアンカーHP");
    EXPECT_NE(g->ShownBackColor(3, 2), 0xB0FFFF);
    EXPECT_EQ(g->GetText(1, 21), "SEEEグラウンドアンカー F型");
    auto* text = ChildAs<QLabel>(w, "lblText");
    auto* notes = ChildAs<QLabel>(w, "lblNotes");
    EXPECT_EQ(text->text().indexOf(QStringLiteral("※1")), -1);
    EXPECT_TRUE(notes->text().startsWith(QStringLiteral("※1 「くさび」はL型")));
    EXPECT_GT(notes->mapTo(w, QPoint()).y(), g->mapTo(w, QPoint()).y() + g->height() - 1);
    ft::CloseBox(w);
  });
  costdlg::ShowTeityaku(owner);
}

// ---------------------------------------------------------------- unedited saves
// Every editor of the cost files opened from its menu on the delivered files
// and saved over them without an edit: what it writes reads back to the
// delivered data (a new history line aside), so the estimates do not move;
// and what it shows of them lies within its cells' ranges.

// The lines in which two file images differ, as "line n: a | b".
std::vector<std::string> Differences(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::vector<std::string> out;
  std::string l, r;
  for (int n = 1;; ++n) {
    const bool left = static_cast<bool>(std::getline(x, l)), right = static_cast<bool>(std::getline(y, r));
    if (!left && !right) break;
    if (!left) l = "(none)";
    if (!right) r = "(none)";
    if (l != r) out.push_back("line " + std::to_string(n) + ": " + l + " | " + r);
  }
  return out;
}

// The editors as the cost menu opens them.
struct Editor {
  const char* menu;
  std::function<void(const clsFrmSet&)> show;
};
const std::vector<Editor>& LabourRateEditors() {
  static const std::vector<Editor> e{
      {"国土交通省基準", [](const clsFrmSet& s) { s.BugaA1_Show(); }},
      {"RSIグラウンドアンカー工", [](const clsFrmSet& s) { s.BugaRSI_Show(); }},
      {"SSL、QSAアンカー工", [](const clsFrmSet& s) { s.BugaA5_Show(); }},
      {"NMグラウンドアンカー工", [](const clsFrmSet& s) { s.BugaA3_Show(); }},
      {"反力体工", [](const clsFrmSet& s) { s.BugaH_Syow(); }},
      {"維持管理編", [](const clsFrmSet& s) { s.BugaIjikanri_Show(); }},
  };
  return e;
}
const std::vector<Editor>& PriceEditors() {
  static const std::vector<Editor> e{
      {"材料情報", [](const clsFrmSet& s) { s.Buzai_Show(); }},
      {"単価 アンカー", [](const clsFrmSet& s) { s.Tanka_Show(1); }},
      {"単価 反力体", [](const clsFrmSet& s) { s.Tanka_Show(2); }},
      {"単価 その他", [](const clsFrmSet& s) { s.Tanka_Show(3); }},
  };
  return e;
}

// The program folder's file as delivered again (removed first: it may be a
// link to the build's own copy).
void Restore(const fs::path& sorvant, const std::string& name) {
  fs::remove(sorvant / name);
  fs::copy_file(sorvant / "Default" / name, sorvant / name);
}
// Opens the editor on the default files, lets `inside` look at the window
// (every category of a category list chosen on the way) and closes it.
void Open(const Editor& e, const std::function<void(QWidget*)>& inside) {
  typCOND_CHOICE c;
  clsFrmSet().DataInit(c);
  clsFrmSet set;
  set.SetCondChoice(c);
  bool shown = false;
  ft::OnNextModal([&](QWidget* w) {
    shown = true;
    ft::ScriptMsgBox({});  // a box on the way is a failure, not a wait
    if (auto* kind = w->findChild<QComboBox*>(QStringLiteral("cboKind"))) {
      EXPECT_GT(kind->count(), 1);
      for (int i = 0; i < kind->count(); ++i) kind->setCurrentIndex(i);
      kind->setCurrentIndex(0);
    }
    inside(w);
  });
  e.show(set);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ft::ShownMsgBoxes().empty()) << ft::ShownMsgBoxes()[0].text.toStdString();
  ft::ResetMsgBox();
}
void SaveUnedited(const Editor& e) {
  Open(e, [](QWidget* w) {
    // 上書き保存: CmdSave of the price editors, Command1 of the labour-rate ones
    ft::Click(w, w->findChild<QWidget*>(QStringLiteral("CmdSave")) ? "CmdSave" : "Command1");
  });
}
template <class Data, class Read>
Data ReadBack(const fs::path& p, costfile::History& h, Read read) {
  Data d;
  EXPECT_EQ(read(p.string(), "x", d, h).result, 0) << p;
  return d;
}


TEST_F(SettingsWindows, EachLabourRateEditorSavedUneditedWritesTheDeliveredRatesBack) {
  costfile::History dh;
  const auto delivered = ReadBack<typBUGA_DATA>(Sorvant("Default/Bugakari.b180"), dh, basF_BUGA::ReadBugaFile);
  for (const Editor& e : LabourRateEditors()) {
    SCOPED_TRACE(e.menu);
    Restore(Sorvant(""), "Bugakari.b180");
    SaveUnedited(e);
    costfile::History h;
    const auto after = ReadBack<typBUGA_DATA>(Sorvant("Bugakari.b180"), h, basF_BUGA::ReadBugaFile);
    EXPECT_EQ(h[1], dh[0]);
    EXPECT_EQ(Differences(basF_BUGA::BugaFileBytes(after, dh), basF_BUGA::BugaFileBytes(delivered, dh)),
              std::vector<std::string>{});
  }
}

// A load names the tendon and plate grades from their catalogues (not all
// the delivered file's names are theirs), so the editors write the names a
// load shows, with the delivered prices.
TEST_F(SettingsWindows, ThePriceAndMaterialEditorsSavedUneditedWriteTheDeliveredPricesBack) {
  costfile::History dh;
  auto delivered = ReadBack<typPRICE_DATA>(Sorvant("Default/Tanka.t180"), dh, basF_PRICE::ReadPriceFile);
  basF_PRICE::RefreshNames(delivered, costfile::ProgramFolders().MainEXEPath, costfile::ProgramFolders().AncDBDataPath);
  for (const Editor& e : PriceEditors()) {
    SCOPED_TRACE(e.menu);
    Restore(Sorvant(""), "Tanka.t180");
    SaveUnedited(e);
    costfile::History h;
    const auto after = ReadBack<typPRICE_DATA>(Sorvant("Tanka.t180"), h, basF_PRICE::ReadPriceFile);
    EXPECT_EQ(h[1], dh[0]);
    EXPECT_EQ(Differences(basF_PRICE::PriceFileBytes(after, dh), basF_PRICE::PriceFileBytes(delivered, dh)),
              std::vector<std::string>{});
  }
}

// The reaction-body panels are checked cell by cell in their own tests. The
// one exception is a value the estimate reads as "none": the drilling-length
// correction is added to the processing days, none up to 10 m, though the
// RSI cell starts at 0.01 (the ministry's at 0).
TEST_F(SettingsWindows, EveryDeliveredValueAnEditorShowsLiesWithinItsCell) {
  const std::vector<std::string> none{"sprProcCorr 1,1 0.00"};
  std::vector<Editor> editors;
  for (const Editor& e : LabourRateEditors())
    if (std::string(e.menu) != "反力体工") editors.push_back(e);
  for (const Editor& e : PriceEditors()) editors.push_back(e);
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.menu);
    std::vector<std::string> outside;
    auto look = [&](QWidget* w) {
      for (forms::Grid* g : w->findChildren<forms::Grid*>())
        for (int32_t r = 1; r <= g->MaxRows(); ++r)
          for (int32_t c = 1; c <= g->MaxCols(); ++c) {
            g->SetCol(c);
            g->SetRow(r);
            const int t = g->CellType();
            if (t != sheet::CellTypeFloat && t != sheet::CellTypeInteger && t != sheet::CellTypeNumber &&
                t != sheet::CellTypeCurrency)
              continue;
            const std::string text = g->GetText(c, r);
            std::string plain;
            for (char ch : text)
              if (ch != ',') plain += ch;
            char* end = nullptr;
            const double v = std::strtod(plain.c_str(), &end);
            if (end == plain.c_str()) continue;  // empty: not entered
            if (v >= g->TypeFloatMin() - 1e-9 && v <= g->TypeFloatMax() + 1e-9) continue;
            const std::string where =
                g->objectName().toStdString() + " " + std::to_string(c) + "," + std::to_string(r) + " " + text;
            if (std::find(none.begin(), none.end(), where) == none.end()) outside.push_back(where);
          }
    };
    // Each category looked at as it is chosen, then the window cancelled.
    Open(e, [&](QWidget* w) {
      if (auto* kind = w->findChild<QComboBox*>(QStringLiteral("cboKind")))
        for (int i = 0; i < kind->count(); ++i) {
          kind->setCurrentIndex(i);
          look(w);
        }
      else
        look(w);
      ASSERT_NE(qobject_cast<QDialog*>(w), nullptr);
      qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_EQ(outside, std::vector<std::string>{});
  }
}

}  // namespace
