// The maintenance labour-rate editor through its named controls on a
// private copy of the delivered labour-rate file.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/tests/FileBytes.h"
#include "cost/settings/windows/buga/frmBugaIji.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "cost/settings/windows/buga/tests/BugaWindowFixture.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using costfiletest::ReadAll;
using costfiletest::WriteAll;

using bugawintest::ChildAs;

class BugaIjiWindow : public bugawintest::EditorWindowTest {
 protected:
  // The delivered file with the maintenance misc rate set to 12.6 and the
  // re-tensioning 技術員 to 2.5.
  void Prepare() {
    costfile::History h;
    typBUGA_DATA d = Read(Path("Bugakari.b180"), &h);
    d.Iji.Zappi.sglRate = 12.6f;
    d.Iji.Work2.Hensei[0].sglVal[10] = 2.5f;
    WriteAll(Path("Bugakari.b180"), basF_BUGA::BugaFileBytes(d, h));
  }
};

// Delivered maintenance block: crews 1, 1, 1 (技師B 0, 技術員 1), lift-off days
// per anchor wedge 0.1 / 0.13 / 0.16 / 0.2 and nut 0.08 / 0.1 / 0.12 / 0.15,
// re-tensioning wedge 0.14 ... 0.28, misc rates 5 % each.
TEST_F(BugaIjiWindow, ShowsRoundsAndSavesTheBlock) {
  Prepare();
  const typBUGA_DATA before = Read(Path("Bugakari.b180"));
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "日本アンカー協会　維持管理編");
    auto* h = ChildAs<forms::Grid>(w, "sprHenseiIji");
    auto* b = ChildAs<forms::Grid>(w, "sprBuga");
    auto* z = ChildAs<forms::Grid>(w, "sprZappi");
    EXPECT_EQ(h->GetText(4, 1), "0.0");
    EXPECT_EQ(h->GetText(5, 1), "1.0");
    EXPECT_EQ(h->GetText(5, 2), "");
    EXPECT_EQ(b->GetText(2, 1), "0.10");
    EXPECT_EQ(b->GetText(5, 2), "0.15");
    EXPECT_EQ(b->GetText(5, 3), "0.28");
    EXPECT_EQ(b->GetText(1, 4), "ナット");
    EXPECT_EQ(z->GetText(1, 2), "5");
    EXPECT_EQ(h->GetText(0, 0), "工種");
    EXPECT_EQ(ChildAs<QLineEdit>(w, "imTZappi")->text().toStdString(), "13");
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    bugawintest::Png(w, "frmBugaIji.png");
    b->SetText(3, 4, "0.5");  // re-tensioning, class 2, nut
    z->SetText(1, 1, "8");
    ft::Click(w, "Command1");
  });
  frmBugaIji::ShowForm("Bugakari.b180");
  costfile::History hist;
  typBUGA_DATA after = Read(Path("Bugakari.b180"), &hist);
  EXPECT_EQ(hist[0].substr(10), " 日本ｱﾝｶｰ協会 維持管理編から保存");
  EXPECT_FLOAT_EQ(after.Iji.Zappi.sglRate, 13);
  EXPECT_EQ(after.Iji.Zappi.bytBase, 7);
  EXPECT_FLOAT_EQ(after.Iji.Work2.sglBuga[2][2], 0.5f);
  EXPECT_FLOAT_EQ(after.Iji.Work1.Zappi.sglRate, 8);
  EXPECT_FLOAT_EQ(after.Iji.Work2.Hensei[0].sglVal[10], 2.5f);
  after.Iji = before.Iji;
  EXPECT_EQ(basF_BUGA::BugaFileBytes(after, hist), basF_BUGA::BugaFileBytes(before, hist));
}

TEST_F(BugaIjiWindow, TheMiscRateBoxRefusesWithTheFixedName) {
  Prepare();
  ft::OnNextModal([](QWidget* w) {
    auto* box = ChildAs<forms::TextBox>(w, "imTZappi");
    const char* range = "工費合計に範囲外の数値が入力されました。\n入力範囲：0 ～ 99";
    const std::pair<const char*, const char*> cases[] = {
        {"-1", range}, {"", range}, {"--", "工費合計に数値以外の文字が入力されました。\n数値を入力してください。"}};
    for (const auto& [typed, message] : cases) {
      SCOPED_TRACE(typed);
      ft::ResetMsgBox();
      ft::ScriptMsgBox({0});
      EXPECT_FALSE(box->UserEnter(QString::fromUtf8(typed)));
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      EXPECT_EQ(ft::ShownMsgBoxes()[0].text.toStdString(), message);
      EXPECT_EQ(box->text().toStdString(), "13");  // the stored 12.6, rounded
    }
    EXPECT_FLOAT_EQ(static_cast<frmBugaIji*>(w)->Work().Zappi.sglRate, 13);
    ft::ResetMsgBox();
    ft::Click(w, "Command2");
  });
  frmBugaIji::ShowForm("Bugakari.b180");
}

TEST_F(BugaIjiWindow, FromAnInvalidFileToAValidOneWithoutAQuestion) {
  WriteAll(Path("Old.b180"), "\"SorvantBUGAFILE 2019_04\"\r\n");
  ft::ScriptMsgBox({0});
  ft::OnNextModal([](QWidget* w) {
    auto* b = ChildAs<forms::Grid>(w, "sprBuga");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "無効なファイル");
    EXPECT_EQ(b->GetText(1, 1), "クサビ");
    EXPECT_EQ(b->GetText(2, 1), "");
    EXPECT_EQ(b->GetText(0, sheet::kSpreadHeader), "工種");
    auto* cbo = ChildAs<QComboBox>(w, "cboData");
    const int i = cbo->findText(QString::fromUtf8("Bugakari.b180"));
    ASSERT_GE(i, 0);
    const size_t shown = ft::ShownMsgBoxes().size();
    cbo->setCurrentIndex(i);
    emit cbo->activated(i);
    EXPECT_EQ(ft::ShownMsgBoxes().size(), shown);  // no question
    for (int r = 1; r <= 4; ++r) EXPECT_NE(b->GetText(2, r), "") << r;
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    // Now a question, without an icon.
    ft::ScriptMsgBox({forms::vbCancel});
    emit cbo->activated(i);
    EXPECT_EQ(ft::ShownMsgBoxes().back().text.toStdString(), "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(ft::ShownMsgBoxes().back().icon, 0);
    ft::Click(w, "Command2");
  });
  frmBugaIji::ShowForm("Old.b180");
}

}  // namespace
