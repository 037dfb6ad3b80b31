// The ministry-standard labour-rate editor driven through its named
// controls on a private copy of the delivered labour-rate file: what it
// shows, a save that writes the edited cells and nothing else, the checked
// rate boxes, the Delete key, the file choice, an invalid file and closing
// without a save.
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/tests/FileBytes.h"
#include "cost/settings/windows/buga/frmBugaA1.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/Tabs.h"
#include "platform/forms/grid/Grid.h"
#include "cost/settings/windows/buga/tests/BugaWindowFixture.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using costfiletest::ReadAll;
using costfiletest::WriteAll;

using bugawintest::ChildAs;
using bugawintest::Png;
std::string Text(const QLabel* l) { return l->text().toStdString(); }
std::string Text(const QLineEdit* l) { return l->text().toStdString(); }

class BugaA1Window : public bugawintest::EditorWindowTest {};

// The delivered block 1 (Sorvant/Default/Bugakari.b180.txt) as the window
// must show it: crews of diameter 1 (2, 1, 2, 1), relocation (2, 1, 1, 2),
// drilling days of diameter 1, single pipe, at soil codes 2 and 10 (0.234
// and 0.72, shown to two decimals), processing days of load class 4 and
// method 1 (3), the scaffold crew 4 (6) and output (90), misc rates
// drilling (base 4, 5 %), grouting (base 5, 2 %), the whole (base 7, 1 %).
TEST_F(BugaA1Window, ShowsTheDeliveredBlockAndSavesOnlyWhatWasEdited) {
  const typBUGA_DATA before = Read(Path("Bugakari.b180"));
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "歩掛設定―アンカー工(国土交通省)");
    auto* tabs = ChildAs<forms::TabControl>(w, "SSTab1");
    ASSERT_EQ(tabs->Tabs(), 7);
    EXPECT_EQ(tabs->TabCaption(6).toStdString(), "移設、足場、その他");
    EXPECT_EQ(tabs->Tab(), 0);
    auto* cbo = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(cbo->currentText().toStdString(), "Bugakari.b180");
    EXPECT_EQ(Text(ChildAs<QLabel>(w, "lblHistory")), "2025/06/01 R7年度版 標準データ(代表値)");
    auto* hensei = ChildAs<forms::Grid>(w, "sprHenseiAnc");
    EXPECT_EQ(hensei->GetText(1, 1), "1.0");
    EXPECT_EQ(hensei->GetText(2, 1), "2.0");
    EXPECT_EQ(hensei->GetText(3, 10), "2.0");
    auto* dig = ChildAs<forms::Grid>(w, "sprDig");
    EXPECT_EQ(dig->GetText(1, 1), "0.23");
    EXPECT_EQ(dig->GetText(9, 1), "0.72");
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprProc")->GetText(5, 1), "3.00");
    auto* ashiba = ChildAs<forms::Grid>(w, "sprAshiba");
    EXPECT_EQ(ashiba->GetText(1, 2), "6.0");
    EXPECT_EQ(Text(ChildAs<forms::NumberBox>(w, "imTAshibaDay")), "90.0");
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboDigZ")->currentText().toStdString(), "労務費+機械運転費");
    EXPECT_EQ(Text(ChildAs<QLineEdit>(w, "imtDigZ")), "5");
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboPourZ")->currentText().toStdString(), "労務費+材料費");
    EXPECT_EQ(Text(ChildAs<QLineEdit>(w, "imtAncZ")), "1");
    for (int t = 0; t < 7; ++t) {
      tabs->SetTab(t);
      EXPECT_TRUE(ChildAs<QWidget>(w, ("PicBugaA1(" + std::to_string(t) + ")").c_str())->isVisible());
      EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << t;
      Png(w, "frmBugaA1-tab" + std::to_string(t) + ".png");
    }
    // Edits: a crew, a drilling day, a processing day of the site
    // assembly of 2000 kN and over, a box rate, the cost base of grouting.
    hensei->SetText(3, 7, "2.5");
    dig->SetText(2, 12, "1.5");
    ChildAs<forms::Grid>(w, "sprProc")->SetText(5, 2, "4.25");
    ChildAs<QLineEdit>(w, "imTMachineMoveZ")->setText("9");
    ChildAs<QComboBox>(w, "cboPourZ")->setCurrentIndex(0);
    ft::Click(w, "Command1");
  });
  frmBugaA1::ShowForm("Bugakari.b180");

  costfile::History h;
  typBUGA_DATA after = Read(Path("Bugakari.b180"), &h);
  EXPECT_EQ(h[0].substr(10), " ｱﾝｶｰ工(国土交通省)から保存");
  const typBUGA_ANC1& a = after.Anc1;
  for (int i = 1; i <= 33; ++i) EXPECT_FLOAT_EQ(a.Proc.Hensei[static_cast<size_t>(i)].sglVal[2], 2.5f) << i;
  EXPECT_FLOAT_EQ(a.Dig.Buga[6][1].sglVal[3], 1.5f);  // row 12 = diameter 6, double; column 2 = code 3
  EXPECT_FLOAT_EQ(a.Proc.sglBuga[4][8], 4.25f);       // row 2 = method 8; column 5 = class 4
  EXPECT_FLOAT_EQ(a.MachineMove.Zappi.sglRate, 9);
  EXPECT_EQ(a.Pour.Zappi.bytBase, 1);
  EXPECT_EQ(a.Zappi.bytBase, 7);  // the whole's base stays
  // Every other block byte for byte as read.
  after.Anc1 = before.Anc1;
  EXPECT_EQ(basF_BUGA::BugaFileBytes(after, h), basF_BUGA::BugaFileBytes(before, h));
}

TEST_F(BugaA1Window, CheckedRateBoxesRefuseAndRestore) {
  ft::OnNextModal([](QWidget* w) {
    ChildAs<forms::TabControl>(w, "SSTab1")->SetTab(1);
    auto* box = ChildAs<forms::TextBox>(w, "imtDigZ");
    struct Case {
      const char* typed;
      bool refused;
      const char* message;
      const char* shown;
    } cases[] = {
        {"--", true, "労務費+機械運転費に数値以外の文字が入力されました。\n数値を入力してください。", "5"},
        {"-1", true, "労務費+機械運転費に範囲外の数値が入力されました。\n入力範囲：0 ～ 99", "5"},
        {"", true, "労務費+機械運転費に範囲外の数値が入力されました。\n入力範囲：0 ～ 99", "5"},
        {"123", false, nullptr, "12 "},  // two characters while typing
        {"7", false, nullptr, " 7 "},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      ft::ResetMsgBox();
      if (c.refused) ft::ScriptMsgBox({0});
      else ft::ScriptMsgBox({});
      EXPECT_EQ(box->UserEnter(QString::fromUtf8(c.typed)), !c.refused);
      EXPECT_EQ(Text(box), c.shown);
      if (c.refused) {
        ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
        EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), c.message);
        EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
        EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
      } else {
        EXPECT_TRUE(ft::ShownMsgBoxes().empty());
      }
    }
    auto* ed = static_cast<frmBugaA1*>(w);
    EXPECT_FLOAT_EQ(ed->Work().Dig.Zappi.sglRate, 7);  // stored as the box is left
    ft::ResetMsgBox();
    ft::Click(w, "Command2");
  });
  frmBugaA1::ShowForm("Bugakari.b180");
}

TEST_F(BugaA1Window, DeleteKeyEmptiesACellThatIsSavedAsNotEntered) {
  ft::OnNextModal([](QWidget* w) {
    auto* pipe = ChildAs<forms::Grid>(w, "sprPipe(0)");
    pipe->SetActiveCell(1, 2);  // the unit column is not emptied
    forms::KeyArgs del{46, 0};
    emit pipe->KeyDown(del);
    EXPECT_EQ(pipe->GetText(1, 2), "個");
    pipe->SetActiveCell(3, 2);
    emit pipe->KeyDown(del);
    EXPECT_EQ(pipe->GetText(3, 2), "");
    ft::Click(w, "Command1");
  });
  frmBugaA1::ShowForm("Bugakari.b180");
  // Row 2 = part 3 (打込アダプタ), column 3 = soil code 3.
  EXPECT_EQ(Read(Path("Bugakari.b180")).Anc1.Dig.Sonmo.Sets[0].Vals[3][0].sglVal[3], -9.0e10f);
}

TEST_F(BugaA1Window, FileChoiceAsksThenReadsAndCloseBoxNeverWrites) {
  fs::copy_file(Path("Bugakari.b180"), Path("Other.b180"));
  typBUGA_DATA other = Read(Path("Other.b180"));
  other.Anc1.Pour.sglBuga = 7.5f;
  costfile::History h;
  h[0] = "2026/01/01 other";
  WriteAll(Path("Other.b180"), basF_BUGA::BugaFileBytes(other, h));
  const std::string original = ReadAll(Path("Bugakari.b180"));
  ft::OnNextModal([](QWidget* w) {
    auto* cbo = ChildAs<QComboBox>(w, "cboData");
    const int i = cbo->findText(QString::fromUtf8("Other.b180"));
    ASSERT_GE(i, 0);
    ChildAs<forms::Grid>(w, "sprPour")->SetText(1, 1, "1.1");
    ft::ScriptMsgBox({forms::vbCancel});
    cbo->setCurrentIndex(i);
    emit cbo->activated(i);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text.toStdString(), "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbInformation);
    EXPECT_EQ(cbo->currentText().toStdString(), "Bugakari.b180");  // put back, nothing read
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprPour")->GetText(1, 1), "1.1");
    ft::ScriptMsgBox({forms::vbNo});
    cbo->setCurrentIndex(i);
    emit cbo->activated(i);
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprPour")->GetText(1, 1), "7.5");
    EXPECT_EQ(Text(ChildAs<QLabel>(w, "lblHistory")), "2026/01/01 other");
    ft::CloseBox(w);
  });
  frmBugaA1::ShowForm("Bugakari.b180");
  EXPECT_EQ(ReadAll(Path("Bugakari.b180")), original);
  EXPECT_FLOAT_EQ(Read(Path("Other.b180")).Anc1.Pour.sglBuga, 7.5f);
}

TEST_F(BugaA1Window, AnInvalidFileIsClearedAndCannotBeSaved) {
  WriteAll(Path("Old.b180"), "\"SorvantBUGAFILE 2019_04\"\r\n");
  ft::ScriptMsgBox({0});
  ft::OnNextModal([](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), "Old.b180 無効なファイル");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
    EXPECT_EQ(Text(ChildAs<QLabel>(w, "lblHistory")), "無効なファイル");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isEnabled());
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentIndex(), -1);  // not a listed file
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprProc")->GetText(1, 1), "仮設-残置式[KJS･KTB･SHS]");
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprProc")->GetText(2, 1), "");
    ft::Click(w, "Command2");
  });
  frmBugaA1::ShowForm("Old.b180");
}

TEST_F(BugaA1Window, SaveAsWritesTheNewFileOnlyOnceANameIsGiven) {
  const std::string original = ReadAll(Path("Bugakari.b180"));
  ft::OnNextModal([](QWidget* w) {
    ChildAs<forms::Grid>(w, "sprPour")->SetText(1, 1, "3.3");
    ft::OnNextModal([](QWidget* d) { ft::Click(d, "cmdCancel"); });
    ft::Click(w, "Command4");
    EXPECT_TRUE(w->isVisible());  // cancelled: the editor stays
    ft::OnNextModal([](QWidget* d) {
      ChildAs<forms::TextBox>(d, "txtFileName")->SetText(QString::fromUtf8("Copy"));
      ft::Click(d, "cmdOK");
    });
    ft::Click(w, "Command4");
  });
  frmBugaA1::ShowForm("Bugakari.b180");
  EXPECT_FLOAT_EQ(Read(Path("Copy.b180")).Anc1.Pour.sglBuga, 3.3f);
  EXPECT_EQ(ReadAll(Path("Bugakari.b180")), original);
}

TEST_F(BugaA1Window, UncheckedBoxesNeverSaveANonNumber) {
  ft::OnNextModal([](QWidget* w) {
    ChildAs<QLineEdit>(w, "imTMachineMoveZ")->setText("");
    ChildAs<QLineEdit>(w, "imTAshibaZ")->setText("ab");  // past the digit filter
    auto* day = ChildAs<forms::NumberBox>(w, "imTAshibaDay");
    ft::ScriptMsgBox({0});
    EXPECT_FALSE(day->UserEnter("1000"));  // beyond 999.9
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(day->Value(), 90.0);
    ft::Click(w, "Command1");
  });
  frmBugaA1::ShowForm("Bugakari.b180");
  const typBUGA_ANC1 a = Read(Path("Bugakari.b180")).Anc1;
  EXPECT_EQ(a.MachineMove.Zappi.sglRate, -9.0e10f);  // empty: not entered
  EXPECT_FLOAT_EQ(a.Ashiba.Zappi.sglRate, 5);        // not a number: the rate as read
  EXPECT_FLOAT_EQ(a.Ashiba.sglDayQty, 90);
}

}  // namespace
