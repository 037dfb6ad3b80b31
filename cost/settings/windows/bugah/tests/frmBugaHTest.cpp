// The reaction-body labour-rate editor driven through its named controls:
// opening in both modes, the method list and its panels, the file change
// with the save question, invalid files, saving and the panels' cells on
// the delivered labour-rate file.
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtGui/QKeyEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cost/facade/TesselWindows.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/bugah/BugaHCells.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/windows/bugah/frmBugaH.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Pictures.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using testsupport::ReadAll;
using testsupport::WriteAll;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}
std::string Text(const ft::ShownMsgBox& b) { return b.text.toStdString(); }
forms::Grid* GridOf(QWidget* w, const char* name) { return ChildAs<forms::Grid>(w, name); }
void Shot(QWidget* w, const char* name) { EXPECT_TRUE(testsupport::RenderPicture(w, name)) << name; }
bool PanelShown(QWidget* w, int n) { return ChildAs<QWidget>(w, QString("picBuga(%1)").arg(n).toUtf8())->isVisible(); }

class BugaHWindow : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    tesselwin::InstallDefaultWindows();
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    costfile::SetTodayForTest("2026/12/17");
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  void AddInvalid(const std::string& name) const { WriteAll(Sorvant(name), "\"SorvantBUGAFILE 2011_01\"\r\n"); }
  static typBUGA_DATA ReadBack(const fs::path& p) {
    typBUGA_DATA d;
    costfile::History h;
    EXPECT_EQ(basF_BUGA::ReadBugaFile(p.string(), p.filename().string(), d, h).result, basF_BUGA::kLoaded);
    return d;
  }
  static void Pick(QComboBox* c, const char* text) {
    const int i = c->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    c->setCurrentIndex(i);
  }
};

TEST_F(BugaHWindow, EditingOpensOnTheFirstMethodAndShowsItsPanel) {
  const std::string delivered = ReadAll(Sorvant("Bugakari.b180"));
  std::string name = "bugakari.B180";  // letter case does not matter to the list
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "歩掛設定―反力体工");
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    ASSERT_EQ(methods->count(), 19);
    EXPECT_EQ(methods->currentIndex(), 0);
    EXPECT_EQ(methods->itemText(0).toStdString(), "現場打ち反力体(吹付枠除く)");
    EXPECT_EQ(methods->itemText(18).toStdString(), "裏込め工");
    EXPECT_TRUE(PanelShown(w, 0));
    auto* files = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(files->currentText().toStdString(), "Bugakari.b180");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 R7年度版 標準データ(代表値)");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    // Another method shows its panel alone.
    Pick(methods, "ユニバーサルボード");
    EXPECT_TRUE(PanelShown(w, 23));
    EXPECT_FALSE(PanelShown(w, 0));
    // The headings as the window writes them, wrapped by the grid alone.
    EXPECT_EQ(GridOf(w, "SprdHontai")->GetText(2, 0), "固定用アンカー打設工 (本/基)");
    EXPECT_EQ(GridOf(w, "SprdUragomeZp")->GetText(1, 0), "モルタル平均厚さ(cm)");
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    GridOf(w, "SprdHontai")->SetText(2, 1, "9.9");
    ft::CloseBox(w);  // closes without a question and without saving
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(name, "bugakari.B180");
  EXPECT_TRUE(ft::ShownMsgBoxes().empty());
  EXPECT_EQ(ReadAll(Sorvant("Bugakari.b180")), delivered);
}

TEST_F(BugaHWindow, FileChangeAsksAndCancelPutsThePreviousFileBack) {
  fs::copy_file(Sorvant("Bugakari.b180"), Sorvant("Second.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto* files = ChildAs<QComboBox>(w, "cboData");
    ft::ScriptMsgBox({forms::vbCancel});
    Pick(files, "Second.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "現在編集中のファイルを保存しますか？");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style, forms::vbYesNoCancel);
    EXPECT_EQ(files->currentText().toStdString(), "Bugakari.b180");
    ft::ResetMsgBox();
    ft::ScriptMsgBox({forms::vbNo});
    Pick(files, "Second.b180");
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(files->currentText().toStdString(), "Second.b180");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, AnInvalidFileIsSaidSoAndLeftWithoutAQuestion) {
  AddInvalid("Old.b180");
  std::string name = "Old.b180";
  ft::ScriptMsgBox({forms::vbOK});
  ft::OnNextModal([](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "Old.b180 無効なファイル");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style, forms::vbExclamation);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "無効なファイル");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isEnabled());
    auto* files = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(files->currentIndex(), -1);  // not among the valid files
    ft::ResetMsgBox();
    ft::ScriptMsgBox({});
    Pick(files, "Bugakari.b180");
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 R7年度版 標準データ(代表値)");
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, AFileThatCannotBeReadLeavesNothingToSave) {
  const std::string good = ReadAll(Sorvant("Bugakari.b180"));
  WriteAll(Sorvant("Cut.b180"), good.substr(0, good.size() / 2));
  std::string name = "Missing.b180";
  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());  // not reported
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboKouhou")->count(), 19);
    // A damaged file: said why, and neither saved nor asked about.
    ft::ScriptMsgBox({forms::vbOK});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Cut.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_NE(Text(ft::ShownMsgBoxes()[0]).find("Cut.b180"), std::string::npos);
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isEnabled());
    ft::ResetMsgBox();
    ft::ScriptMsgBox({});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Bugakari.b180");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "Command1")->isEnabled());
    ft::CloseBox(w);
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadAll(Sorvant("Cut.b180")), good.substr(0, good.size() / 2));
}

TEST_F(BugaHWindow, ReadOnlyViewOfAFileThatIsNotValidNeverStays) {
  AddInvalid("Old.b180");
  for (const char* file : {"Missing.b180", "Old.b180"}) {
    SCOPED_TRACE(file);
    ft::ResetMsgBox();
    std::string name = file;
    int16_t index = -1;
    if (std::string(file) == "Old.b180") ft::ScriptMsgBox({forms::vbOK});  // " 無効なファイル" first
    EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(name, index), -1);
    EXPECT_EQ(ft::ModalsShown(), 0);
  }
  // A valid file afterwards gives 0 and the backfill alone.
  ft::ResetMsgBox();
  std::string name = "Bugakari.b180";
  int16_t index = 1;
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "裏込め工の登録歩掛 閲覧");
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    ASSERT_EQ(methods->count(), 1);
    EXPECT_EQ(methods->currentText().toStdString(), "裏込め工");
    EXPECT_TRUE(PanelShown(w, 19));
    Shot(w, "frmBugaH-readonly.png");
    EXPECT_EQ(ChildAs<QPushButton>(w, "Command2")->text().toStdString(), "閉じる");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command1")->isVisible());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "Command4")->isVisible());
    ChildAs<QPushButton>(w, "Command2")->click();
  });
  EXPECT_EQ(frmBugaH::ShowFormUragomeOnly(name, index), 0);
}

TEST_F(BugaHWindow, PanelsShowTheDeliveredRatesAndSaveTheirEdits) {
  const typBUGA_DATA before = ReadBack(Sorvant("Bugakari.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    // Panel 0: column 1 is block 9 (the delivered daily outputs 8 m3, 40 m2, 20 t),
    // column 2 block 11 (5, 30, 15); the cells show one decimal.
    forms::Grid* day = GridOf(w, "sprGenbaDay");
    EXPECT_EQ(day->GetText(1, 2), "40.0");
    EXPECT_EQ(day->GetText(2, 3), "15.0");
    EXPECT_EQ(GridOf(w, "sprGenbaCorr")->GetText(1, 5), "2");  // misc 2 %
    EXPECT_EQ(day->HeaderText(1, sheet::kSpreadHeader), "現場打ち\nｺﾝｸﾘｰﾄ枠工");
    Shot(w, "frmBugaH-panel0.png");
    day->SetText(1, 2, "45.5");
    GridOf(w, "sprGenbaCorr")->SetText(4, 5, "");  // cleared: not entered

    Pick(methods, "吹付枠");
    auto* zappi = ChildAs<forms::TextBox>(w, "imTZappi");
    EXPECT_EQ(zappi->Text().toStdString(), "2");
    Shot(w, "frmBugaH-panel18.png");
    // 5.6 is accepted, shown as the whole number 6 with a blank after it.
    ASSERT_TRUE(zappi->UserEnter(QStringLiteral("5.6")));  // typed, then the focus leaves
    EXPECT_EQ(zappi->Text().toStdString(), " 6 ");

    Pick(methods, "PCフレーム");
    forms::Grid* pcSet = GridOf(w, "sprSetPc");
    EXPECT_EQ(pcSet->GetText(1, 1), "10");  // crossings: element 1 (element 0 is 8)
    forms::Grid* pcZappi = GridOf(w, "sprZappiPC");
    pcZappi->SetCol(1);
    pcZappi->SetRow(1);
    EXPECT_EQ(pcZappi->TypeComboBoxCurSel(), 0);  // base 1 "労務費"
    pcZappi->SetTypeComboBoxCurSel(4);            // "労務費+材料費"
    EXPECT_EQ(pcZappi->GetText(1, 2), "全合計(保護工除く)の");
    Shot(w, "frmBugaH-panel1.png");

    Pick(methods, "PUC受圧板");
    Shot(w, "frmBugaH-panel2.png");
    Pick(methods, "フィットフレーム");
    auto* setFF = ChildAs<forms::TextBox>(w, "imtSetFF");
    EXPECT_EQ(setFF->Text().toStdString(), "12");
    EXPECT_EQ(ChildAs<forms::NumberBox>(w, "imNSekouryouFF")->ValueOr(0), 20.0);
    // 150 is refused with the range; the box shows the stored value again.
    ft::ScriptMsgBox({forms::vbOK});
    setFF->UserEnter(QStringLiteral("150"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "1日当りの据付基数に範囲外の数値が入力されました。\n入力範囲：0 ～ 99");
    EXPECT_EQ(setFF->Text().toStdString(), "12");
    Shot(w, "frmBugaH-panel3.png");

    Pick(methods, "ユニバーサルボード");
    EXPECT_EQ(GridOf(w, "SprdCommon")->GetText(3, 1), "30.0");
    Shot(w, "frmBugaH-panel23.png");
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  const typBUGA_DATA after = ReadBack(Sorvant("Bugakari.b180"));
  EXPECT_EQ(after.Frame07.sglVal[1], 45.5f);
  EXPECT_EQ(after.Frame11.Zappi.sglRate, vb::kCostNotEnteredSng);
  EXPECT_EQ(after.Frame11.Zappi.bytBase, before.Frame11.Zappi.bytBase);
  EXPECT_EQ(after.Frame08.Zappi.sglRate, 6.0f);
  EXPECT_EQ(after.Frame12.Item.Zappi.bytBase, 5);
  EXPECT_EQ(after.Frame12.Item.sglBuga[0], before.Frame12.Item.sglBuga[0]);
  EXPECT_EQ(after.Frame14.Item.sglBuga[0], 12.0f);
  // Untouched: the other blocks of the file and the hidden products.
  EXPECT_EQ(after.Anc1.Dig.intCnt, before.Anc1.Dig.intCnt);
  EXPECT_EQ(after.FrameCommon.sglVal, before.FrameCommon.sglVal);
  EXPECT_EQ(after.Frame17.Item.sglBuga, before.Frame17.Item.sglBuga);
  EXPECT_EQ(after.Frame32.sglF, before.Frame32.sglF);
  typBUGA_DATA a = before, b = after;
  bugah::CopyFrameBlocks(b, a);
  costfile::History h;
  EXPECT_EQ(basF_BUGA::BugaFileBytes(a, h), basF_BUGA::BugaFileBytes(b, h));
}

// Every crew cell of the editor heads a trade, and on the delivered files the
// labour part its element prices (price code 28, part element + 1) is that
// trade: what a grid shows under 鉄筋工 is what the estimate pays 鉄筋工 for.
// A cell counts as a crew cell when its column heading names a trade, or its
// row label does with the unit "人". Three labels of the editor are other
// spellings of the part names.
TEST_F(BugaHWindow, EveryCrewCellPricesTheTradeItShows) {
  typPRICE_DATA price;
  costfile::History h;
  ASSERT_EQ(basF_PRICE::ReadPriceFile(Sorvant("Tanka.t180").string(), "Tanka.t180", price, h).result,
            basF_PRICE::kLoaded);
  const std::map<std::string, std::string> trades = {
      {"世話役", "土木一般世話役"}, {"特殊作業員", "特殊作業員"}, {"特殊作業工", "特殊作業員"},
      {"普通作業員", "普通作業員"}, {"法面工", "法面工"},         {"のり面工", "法面工"},
      {"とび工", "とび工"},         {"ブロック工", "ブロック工"},   {"特殊運転工", "特殊運転工"},
      {"一般運転工", "一般運転工"}, {"鉄筋工", "鉄筋工"}};
  const int part1 = basF_PRICE::FindPartsIndex(price, 28, 1);
  ASSERT_GT(part1, 0);
  std::vector<bugah::Cell> cells;
  for (const bugah::Cells& c : {bugah::CastCells(), bugah::SprayCells(), bugah::UniversalCells(), bugah::PcCells(),
                                bugah::PucCells(), bugah::FitCells(), bugah::CrossBeamCells(false),
                                bugah::CrossBeamCells(true), bugah::FfuCells()})
    cells.insert(cells.end(), c.begin(), c.end());
  for (int n : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22}) {
    const bugah::Cells& c = bugahcells::FindPanel(n)->cells;
    cells.insert(cells.end(), c.begin(), c.end());
  }
  std::set<std::string> seen;
  ft::OnNextModal([&](QWidget* w) {
    for (const bugah::Cell& c : cells) {
      if (c.kind != bugah::Cell::kNumber || !c.number.list) continue;
      forms::Grid* g = GridOf(w, c.grid.c_str());
      ASSERT_TRUE(g) << c.grid;
      std::string label = g->GetText(c.col, 0);
      if (!trades.count(label) && g->GetText(-999, c.row) == "人") label = g->GetText(sheet::kSpreadHeader, c.row);
      if (!trades.count(label)) continue;
      SCOPED_TRACE(c.grid + " " + std::to_string(c.col) + "," + std::to_string(c.row) + " " + label);
      const size_t part = static_cast<size_t>(part1 + c.number.index);
      ASSERT_LT(part, price.Parts.size());
      EXPECT_EQ(price.Parts[part].intMtCode, 28);
      EXPECT_EQ(price.Parts[part].strPartsName, trades.at(label));
      seen.insert(trades.at(label));
    }
    // The delivered crews under their trades: the ZIVOV cage's 4 鉄筋工, the
    // mesh formwork's 6 法面工, the spraying's 一般運転工, the PC frame's ブロック工.
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "ZIVOV(1)");
    EXPECT_EQ(GridOf(w, "sprZIVOVBasket")->GetText(1, 2), "4.0");
    EXPECT_EQ(GridOf(w, "sprZIVOVWaku")->GetText(1, 2), "6.0");
    Shot(w, "frmBugaH-panel8.png");
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "ZIVOV(2)");
    EXPECT_EQ(GridOf(w, "sprGRASPRC")->GetText(1, 4), "1.0");
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "PCフレーム");
    EXPECT_EQ(GridOf(w, "sprHenseiPC")->GetText(3, 1), "1");
    ft::CloseBox(w);
  });
  std::string name = "Bugakari.b180";
  frmBugaH::ShowForm(name);
  // Every trade beyond the labourers is met, so no crew grid went unchecked by its heading.
  for (const char* t : {"法面工", "とび工", "ブロック工", "特殊運転工", "一般運転工", "鉄筋工"})
    EXPECT_TRUE(seen.count(t)) << t;
}

TEST_F(BugaHWindow, YesSavesThePreviousFileFirstAndAnInvalidChoiceClearsTheListedGrids) {
  fs::copy_file(Sorvant("Bugakari.b180"), Sorvant("Second.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([this](QWidget* w) {
    GridOf(w, "sprGenbaDay")->SetText(1, 1, "9.5");
    GridOf(w, "sprGenbaCorr")->SetText(2, 2, "1.5");
    // The file turns invalid after the list was made: it can still be chosen.
    AddInvalid("Second.b180");
    ft::ScriptMsgBox({forms::vbYes, forms::vbOK});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Second.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[1]), "Second.b180 無効なファイル");
    EXPECT_EQ(ReadBack(Sorvant("Bugakari.b180")).Frame07.sglVal[0], 9.5f);  // saved under its own name
    // Cleared: the correction grid of panel 0 (all four bodies), the PC and
    // fit-frame grids, the fit frame's boxes; their fixed texts stay.
    EXPECT_EQ(GridOf(w, "sprGenbaCorr")->GetText(1, 1), "");
    EXPECT_EQ(GridOf(w, "sprGenbaCorr")->GetText(4, 5), "");
    EXPECT_EQ(GridOf(w, "sprSetCorrPC")->GetText(1, 1), "");
    EXPECT_EQ(GridOf(w, "sprSetPUC")->GetText(1, 9), "");
    forms::Grid* zappi = GridOf(w, "sprZappiPC");
    zappi->SetCol(1);
    zappi->SetRow(1);
    EXPECT_EQ(zappi->TypeComboBoxCurSel(), -1);
    EXPECT_EQ(zappi->GetText(1, 3), "全合計の");
    EXPECT_EQ(GridOf(w, "sprZappiFF")->GetText(2, 3), "");
    EXPECT_EQ(ChildAs<forms::TextBox>(w, "imtSetFF")->Text().toStdString(), "");
    EXPECT_TRUE(ChildAs<forms::NumberBox>(w, "imNSekouryouFF")->IsNull());
    EXPECT_EQ(GridOf(w, "sprSetFFU")->GetText(3, 1), "");
    // Kept: the daily outputs of panel 0, the spray frame and the universal board.
    EXPECT_EQ(GridOf(w, "sprGenbaDay")->GetText(1, 1), "9.5");
    EXPECT_EQ(GridOf(w, "sprGenbaWakuDay")->GetText(1, 1), "60");
    EXPECT_EQ(GridOf(w, "SprdCommon")->GetText(3, 1), "30.0");
    EXPECT_EQ(ChildAs<forms::TextBox>(w, "imTZappi")->Text().toStdString(), "2");
    ft::CloseBox(w);
  });
  frmBugaH::ShowForm(name);
}

// Yes in the file question with a file that cannot be written: the reason is
// shown and the file being edited stays, with its edits, as after Cancel.
TEST_F(BugaHWindow, AFailedSaveInTheFileQuestionKeepsTheFileAndItsEdits) {
  fs::copy_file(Sorvant("Bugakari.b180"), Sorvant("First.b180"));
  fs::copy_file(Sorvant("Bugakari.b180"), Sorvant("Second.b180"));
  std::string name = "First.b180";
  ft::OnNextModal([this](QWidget* w) {
    GridOf(w, "sprGenbaDay")->SetText(1, 1, "9.5");
    // A folder where the file should be: it cannot be written.
    fs::remove(Sorvant("First.b180"));
    fs::create_directory(Sorvant("First.b180"));
    auto* files = ChildAs<QComboBox>(w, "cboData");
    ft::ScriptMsgBox({forms::vbYes, 0});
    Pick(files, "Second.b180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);  // the question, then the reason
    EXPECT_EQ(ft::ShownMsgBoxes()[1].icon, forms::vbExclamation);
    EXPECT_EQ(files->currentText().toStdString(), "First.b180");
    EXPECT_EQ(GridOf(w, "sprGenbaDay")->GetText(1, 1), "9.5");
    // The edits can still be saved under another name.
    ft::OnNextModal([](QWidget* dlg) {
      ChildAs<forms::TextBox>(dlg, "txtFileName")->SetText(QStringLiteral("Mine"));
      ChildAs<QPushButton>(dlg, "cmdOK")->click();
    });
    ChildAs<QPushButton>(w, "Command4")->click();
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadBack(Sorvant("Mine.b180")).Frame07.sglVal[0], 9.5f);
  EXPECT_EQ(ReadAll(Sorvant("Second.b180")), ReadAll(Sorvant("Bugakari.b180")));
}

TEST_F(BugaHWindow, SaveAsWritesTheNewFileAndClosesCancelComesBack) {
  const std::string delivered = ReadAll(Sorvant("Bugakari.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto* methods = ChildAs<QComboBox>(w, "cboKouhou");
    Pick(methods, "PUC受圧板");
    GridOf(w, "sprSetPUC")->SetText(1, 9, "4.5");
    // The dialog cancelled: nothing saved, the editor shows the first method again.
    ft::OnNextModal([](QWidget* dlg) { ChildAs<QPushButton>(dlg, "cmdCancel")->click(); });
    ChildAs<QPushButton>(w, "Command4")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(methods->currentIndex(), 0);
    EXPECT_TRUE(PanelShown(w, 0));
    ft::OnNextModal([](QWidget* dlg) {
      ChildAs<forms::TextBox>(dlg, "txtFileName")->SetText(QStringLiteral("Mine"));
      ChildAs<QPushButton>(dlg, "cmdOK")->click();
    });
    ChildAs<QPushButton>(w, "Command4")->click();
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(name, "Bugakari.b180");
  EXPECT_EQ(ReadAll(Sorvant("Bugakari.b180")), delivered);
  const typBUGA_DATA mine = ReadBack(Sorvant("Mine.b180"));
  EXPECT_EQ(mine.Frame13.Item.sglBuga[9], 4.5f);
  const typBUGA_DATA before = ReadBack(Sorvant("Bugakari.b180"));
  // The hidden products' blocks come back as they were loaded.
  for (auto [a, b] : {std::pair{&mine.Frame15, &before.Frame15}, std::pair{&mine.Frame16, &before.Frame16}}) {
    EXPECT_EQ(a->Item1.Hensei.sglVal, b->Item1.Hensei.sglVal);
    EXPECT_EQ(a->Item3.sglBuga, b->Item3.sglBuga);
    EXPECT_EQ(a->Extra.sglVal, b->Extra.sglVal);
    EXPECT_EQ(a->Item2.Zappi.bytBase, b->Item2.Zappi.bytBase);
  }
  EXPECT_EQ(mine.Frame17.Item.sglBuga, before.Frame17.Item.sglBuga);
  EXPECT_EQ(mine.Frame17.Zappi.bytBase, before.Frame17.Zappi.bytBase);
}

TEST_F(BugaHWindow, AFailedSaveKeepsTheWindowAndItsEdits) {
  // A folder where the file would go: the rename cannot replace it.
  fs::create_directory(Sorvant("Busy.b180"));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    GridOf(w, "sprGenbaDay")->SetText(1, 1, "7.5");
    ft::OnNextModal([](QWidget* dlg) {
      ChildAs<forms::TextBox>(dlg, "txtFileName")->SetText(QStringLiteral("Busy"));
      ft::ScriptMsgBox({0, 0});  // overwrite? yes; then the failure
      ChildAs<QPushButton>(dlg, "cmdOK")->click();
    });
    ChildAs<QPushButton>(w, "Command4")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(GridOf(w, "sprGenbaDay")->GetText(1, 1), "7.5");
    ft::ResetMsgBox();
    ChildAs<QPushButton>(w, "Command1")->click();  // the old name still works
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadBack(Sorvant("Bugakari.b180")).Frame07.sglVal[0], 7.5f);
}

TEST_F(BugaHWindow, DeleteEmptiesABlockButNotALockedCell) {
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    auto press = [](forms::Grid* g) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
      QApplication::sendEvent(g, &e);
    };
    forms::Grid* corr = GridOf(w, "sprGenbaCorr");
    corr->SetSelection(1, 2, 2, 3);
    press(corr);
    EXPECT_EQ(corr->GetText(1, 2), "");
    EXPECT_EQ(corr->GetText(2, 3), "");
    EXPECT_EQ(corr->GetText(3, 2), "1.00");  // outside the block
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "PCフレーム");
    forms::Grid* pc = GridOf(w, "sprSetCorrPC");
    pc->SetActiveCell(1, 1);
    press(pc);
    EXPECT_EQ(pc->GetText(1, 1), "-0.1");  // locked
    pc->SetActiveCell(1, 2);
    press(pc);
    EXPECT_EQ(pc->GetText(1, 2), "");
    ft::CloseBox(w);
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, ACellStillBeingTypedIntoIsSavedWithWhatItShows) {
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    forms::Grid* day = GridOf(w, "sprGenbaDay");
    day->setFocus();
    day->SetActiveCell(3, 3);
    day->SetText(3, 3, "");
    forms::testing::TypeIntoGrid(day, QStringLiteral("33.3"));
    ASSERT_TRUE(day->IsEditing());
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadBack(Sorvant("Bugakari.b180")).Frame10.sglVal[2], 33.3f);
}

// A loaded value with more decimals than its cell or box shows (or, in a box,
// beyond its range) is saved as loaded while nobody types over it: the grids
// and boxes show it rounded, and the panels of removed products, which no one
// can see, are read back at every save.
TEST_F(BugaHWindow, UntouchedCellsSaveTheLoadedValueTypedOnesTheirNumber) {
  typBUGA_DATA d = ReadBack(Sorvant("Bugakari.b180"));
  d.Frame07.Buga.sglVal[0] = 1.125f;        // sprGenbaCorr: 2 decimals
  d.Frame08.sglVal[0] = 60.5f;              // sprGenbaWakuDay: whole numbers
  d.Frame12.sglVal[1] = 0.25f;              // sprSetCorrPC: 1 decimal
  d.Frame15.Item1.Hensei.sglVal[0] = 0.25f; // cross beam crew, never shown
  d.Frame17.Item.Hensei.sglVal[1] = 0.45f;  // FFU crew, never shown
  d.Frame32.sglD = 30.25f;                  // SprdCommon: 1 decimal
  d.Frame11.Buga.sglVal[0] = 1.125f;        // typed over below
  d.Frame14.sglVal2 = 20.25f;               // imNSekouryouFF: 1 decimal
  d.Frame27.sglVal[0] = 0.05f;              // imNSekouryoSheetAPL: from 0.1
  d.Frame27.sglVal[1] = 12.25f;             // imNSekouryoSetAPL: typed over below
  costfile::History h;
  h[0] = "2025/06/01 test";
  WriteAll(Sorvant("Bugakari.b180"), basF_BUGA::BugaFileBytes(d, h));
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    forms::Grid* corr = GridOf(w, "sprGenbaCorr");
    EXPECT_EQ(corr->GetText(1, 2), "1.13");  // what the cell shows
    corr->SetText(4, 2, "1.2");
    EXPECT_EQ(ChildAs<forms::NumberBox>(w, "imNSekouryouFF")->ValueOr(0), 20.3);
    ASSERT_TRUE(ChildAs<forms::NumberBox>(w, "imNSekouryoSetAPL")->UserEnter(QStringLiteral("14.5")));
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  const typBUGA_DATA after = ReadBack(Sorvant("Bugakari.b180"));
  EXPECT_EQ(after.Frame14.sglVal2, 20.25f);
  EXPECT_EQ(after.Frame27.sglVal[0], 0.05f);
  EXPECT_EQ(after.Frame27.sglVal[1], 14.5f);
  EXPECT_EQ(after.Frame07.Buga.sglVal[0], 1.125f);
  EXPECT_EQ(after.Frame08.sglVal[0], 60.5f);
  EXPECT_EQ(after.Frame12.sglVal[1], 0.25f);
  EXPECT_EQ(after.Frame15.Item1.Hensei.sglVal[0], 0.25f);
  EXPECT_EQ(after.Frame17.Item.Hensei.sglVal[1], 0.45f);
  EXPECT_EQ(after.Frame32.sglD, 30.25f);
  EXPECT_EQ(after.Frame11.Buga.sglVal[0], 1.2f);
}

TEST_F(BugaHWindow, AFileChangeKeepsTheMethodAndShowsTheNewFile) {
  {
    typBUGA_DATA d = ReadBack(Sorvant("Bugakari.b180"));
    d.Frame12.Item.sglBuga[2] = 3;
    costfile::History h;
    h[0] = "2026/01/05 別ファイル";
    WriteAll(Sorvant("Second.b180"), basF_BUGA::BugaFileBytes(d, h));
  }
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "PCフレーム");
    EXPECT_EQ(GridOf(w, "sprSetPc")->GetText(2, 1), "8");
    ft::ScriptMsgBox({forms::vbNo});
    Pick(ChildAs<QComboBox>(w, "cboData"), "Second.b180");
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboKouhou")->currentText().toStdString(), "PCフレーム");
    EXPECT_TRUE(PanelShown(w, 1));
    EXPECT_EQ(GridOf(w, "sprSetPc")->GetText(2, 1), "3");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2026/01/05 別ファイル");
    ft::CloseBox(w);
  });
  frmBugaH::ShowForm(name);
}

TEST_F(BugaHWindow, TheWholeNumberBoxesCheckTheirEntry) {
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "フィットフレーム");
    auto* box = ChildAs<forms::TextBox>(w, "imtSetFF");
    const std::pair<const char*, const char*> refused[] = {
        {"", "1日当りの据付基数に範囲外の数値が入力されました。\n入力範囲：0 ～ 99"},  // empty: the range
        {"x1", "1日当りの据付基数に数値以外の文字が入力されました。\n数値を入力してください。"},
        // the entry is checked as typed, before it is rounded to a whole number
        {"99.4", "1日当りの据付基数に範囲外の数値が入力されました。\n入力範囲：0 ～ 99"},
        {"-0.4", "1日当りの据付基数に範囲外の数値が入力されました。\n入力範囲：0 ～ 99"},
    };
    for (const auto& [typed, message] : refused) {
      SCOPED_TRACE(typed);
      ft::ResetMsgBox();
      ft::ScriptMsgBox({forms::vbOK});
      box->UserEnter(QString::fromUtf8(typed));
      ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
      EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), message);
      EXPECT_EQ(box->Text().toStdString(), "12");
    }
    ft::ResetMsgBox();
    ft::ScriptMsgBox({});
    // Both bounds are inside; a value within them is shown rounded.
    for (const auto& [typed, shown] : {std::pair<const char*, const char*>{"99", "99 "}, {"0", " 0 "}, {"0.4", " 0 "}}) {
      SCOPED_TRACE(typed);
      box->UserEnter(QString::fromUtf8(typed));
      EXPECT_EQ(box->Text().toStdString(), shown);
    }
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    box->UserEnter(QStringLiteral("2.5"));  // halves away from zero
    EXPECT_EQ(box->Text().toStdString(), " 3 ");
    // Up and Down move to the previous and next control.
    w->activateWindow();
    box->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
    EXPECT_NE(QApplication::focusWidget(), box);
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadBack(Sorvant("Bugakari.b180")).Frame14.Item.sglBuga[0], 3.0f);
}

TEST_F(BugaHWindow, ARefusedEntryOverANotEnteredValueLeavesTheBoxEmpty) {
  {
    typBUGA_DATA d = ReadBack(Sorvant("Bugakari.b180"));
    d.Frame08.Zappi.sglRate = vb::kCostNotEnteredSng;
    WriteAll(Sorvant("Bugakari.b180"), basF_BUGA::BugaFileBytes(d, costfile::History{}));
  }
  std::string name = "Bugakari.b180";
  ft::OnNextModal([](QWidget* w) {
    Pick(ChildAs<QComboBox>(w, "cboKouhou"), "吹付枠");
    auto* box = ChildAs<forms::TextBox>(w, "imTZappi");
    EXPECT_EQ(box->Text().toStdString(), "");
    ft::ScriptMsgBox({forms::vbOK});
    box->UserEnter(QStringLiteral("120"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Text(ft::ShownMsgBoxes()[0]), "吹付枠工諸雑費率に範囲外の数値が入力されました。\n入力範囲：0 ～ 99");
    EXPECT_EQ(box->Text().toStdString(), "");  // not "-90000000000"
    ChildAs<QPushButton>(w, "Command1")->click();
  });
  frmBugaH::ShowForm(name);
  EXPECT_EQ(ReadBack(Sorvant("Bugakari.b180")).Frame08.Zappi.sglRate, vb::kCostNotEnteredSng);
}

}  // namespace
