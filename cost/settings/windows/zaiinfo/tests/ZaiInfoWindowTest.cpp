// "材料情報設定" on a private copy of the delivered price file, through its
// named controls: what each grid and list shows of table 6, edits saved and
// read back, the file-change question, an invalid or missing file, save as,
// and that closing never writes.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cost/facade/TesselWindows.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/files/tests/FileBytes.h"
#include "cost/settings/windows/zaiinfo/frmZaiInfo.h"
#include "platform/forms/InputBoxes.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;
using costfiletest::ReadAll;
using costfiletest::WriteAll;

template <class T>
T* ChildAs(QWidget* w, const QString& name) {
  return ft::ChildAs<T>(w, name);
}
forms::Grid* Comm(QWidget* w, int slot) { return ChildAs<forms::Grid>(w, QString("sprComm(%1)").arg(slot)); }
forms::Grid* Each(QWidget* w, int slot) { return ChildAs<forms::Grid>(w, QString("sprEach(%1)").arg(slot)); }
QComboBox* Pour(QWidget* w, int slot) { return ChildAs<QComboBox>(w, QString("cboPour(%1)").arg(slot)); }
QComboBox* Choice(QWidget* w, int slot, int value) {
  return ChildAs<QComboBox>(w, QString("cboChoice(%1,%2)").arg(slot).arg(value));
}
// "名前を付けて保存" with `name` typed into the dialog and OK.
void SaveAs(QWidget* w, const char* name) {
  ft::OnNextModal([name](QWidget* d) {
    ChildAs<forms::TextBox>(d, "txtFileName")->SetText(name);
    ChildAs<QPushButton>(d, "cmdOK")->click();
  });
  ft::Click(w, "CmdReName");
}
bool Locked(forms::Grid* g, int col, int row) { return !g->IsEditable(col, row); }
std::string Box(size_t i) { return ft::ShownMsgBoxes().at(i).text.toStdString(); }

// Index in the delivered table 6 of the row with these keys (0 when none).
int RowOf(const typPRICE_DATA& d, int code, int k1, int k2, int common) {
  return basF_PRICE::FindZaiInfoIndex(d, code, k1, k2, common);
}

class ZaiInfoWindow : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  std::string delivered;  // bytes of Tanka.t180 as delivered
  typPRICE_DATA original;
  costfile::History originalHistory;

  void SetUp() override {
    forms::InstallJapaneseFonts();
    forms::RouteCoreMessageBoxes();
    tesselwin::InstallDefaultWindows();
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    delivered = ReadAll(Sorvant("Tanka.t180"));
    ASSERT_EQ(basF_PRICE::ParsePriceFile(delivered, "Tanka.t180", original, originalHistory).result, 0);
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = saved;
    costfile::SetTodayForTest("");
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  typPRICE_DATA Parse(const std::string& name, costfile::History* h = nullptr) {
    typPRICE_DATA d;
    costfile::History hh;
    EXPECT_EQ(basF_PRICE::ParsePriceFile(ReadAll(Sorvant(name)), name, d, hh).result, 0) << name;
    if (h) *h = hh;
    return d;
  }
  void Open(const std::string& name, const ft::ModalHook& hook) {
    ft::OnNextModal(hook);
    frmZaiInfo::ShowForm(name);
    EXPECT_GE(ft::ModalsShown(), 1);
    ft::ResetModal();
  }
};

TEST_F(ZaiInfoWindow, DeliveredRowsShowWhereTheyBelongAndCancelWritesNothing) {
  Open("Tanka.t180", [](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdString(), "材料情報設定");
    auto* products = ChildAs<QComboBox>(w, "cboZairyou");
    ASSERT_EQ(products->count(), 20);
    EXPECT_EQ(products->itemText(7).toStdString(), "SEEEグラウンドアンカー");
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentText().toStdString(), "Tanka.t180");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 R7年度版 標準データ(代表値)");
    EXPECT_TRUE(ChildAs<QWidget>(w, "Picture1(0)")->isVisible());
    EXPECT_FALSE(ChildAs<QWidget>(w, "Picture1(17)")->isVisible());

    // Product 0 (code 1): common row (1, 0, 0) holds grout 3 and the spacer
    // pitch 1 m; its grade rows (1, 1, 1..19) and (1, 2, 1..19) hold 0.2 kg/m each.
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "1.00");
    EXPECT_EQ(Pour(w, 0)->currentText().toStdString(), "セメントペースト");
    forms::Grid* e0 = Each(w, 0);
    EXPECT_EQ(e0->MaxCols(), 38);
    EXPECT_EQ(e0->GetText(1, 0), "○5-1");
    EXPECT_EQ(e0->GetText(20, 0), "○6-1");
    for (int c = 1; c <= 38; ++c) {
      EXPECT_EQ(e0->GetText(c, 1), "0.200") << c;
      EXPECT_FALSE(Locked(e0, c, 1)) << c;
    }
    EXPECT_FALSE(ChildAs<QLabel>(w, "lblMissing")->isVisible());
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "buzai-frmZaiInfo-0.png"));

    // NM (code 17): values 6 and 7 in the common grid, 2 to 5 in the mixing
    // grid, rows (17, 1, 1..5) as HM2 to HM6: area 1, sheath 20 and 20 mm.
    products->setCurrentIndex(17);
    EXPECT_TRUE(ChildAs<QWidget>(w, "Picture1(17)")->isVisible());
    EXPECT_FALSE(ChildAs<QWidget>(w, "Picture1(0)")->isVisible());
    EXPECT_EQ(Comm(w, 16)->GetText(1, 1), "1.00");
    EXPECT_EQ(Comm(w, 16)->GetText(1, 2), "1.00");
    auto* mix = ChildAs<forms::Grid>(w, "sprNMGrav");
    EXPECT_EQ(mix->GetText(1, 1), "1");
    EXPECT_EQ(mix->GetText(2, 2), "1.0");
    forms::Grid* nm = Each(w, 16);
    EXPECT_EQ(nm->ScrollBars(), sheet::ScrollBarsNone);  // 5 names: 7 columns in all
    EXPECT_EQ(nm->GetText(1, 1), "1.00");
    EXPECT_EQ(nm->GetText(2, 2), "20");
    EXPECT_EQ(nm->GetText(2, 3), "20");
    EXPECT_EQ(nm->GetText(4, 2), "20");
    EXPECT_EQ(nm->GetText(5, 1), "1.00");  // HM6
    EXPECT_FALSE(Locked(nm, 5, 1));
    EXPECT_FALSE(ChildAs<QLabel>(w, "lblMissing")->isVisible());
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "buzai-frmZaiInfo-NM.png"));

    // SSL-CE (code 5): common values 2, 4, 5 = 1, 1, 2 pick the first,
    // first and second items; rows (5, 1, 1..2) bond lengths 3 / 0.5, 3.5 / 0.5.
    products->setCurrentIndex(13);
    EXPECT_EQ(Choice(w, 4, 2)->currentText().toStdString(), "なし");
    EXPECT_EQ(Choice(w, 4, 4)->currentText().toStdString(), "使用しない");
    EXPECT_EQ(Choice(w, 4, 5)->currentText().toStdString(), "計上する");
    EXPECT_EQ(Each(w, 4)->GetText(1, 1), "3.000");
    EXPECT_EQ(Each(w, 4)->GetText(2, 1), "3.500");
    EXPECT_EQ(Each(w, 4)->GetText(2, 2), "0.500");

    // RSI-KS (code 78): the guide's row 2, column 4 is value 14 (40 l), row 1
    // column 1 value 7 (20 l).
    products->setCurrentIndex(12);
    auto* guide = ChildAs<forms::Grid>(w, "SprdPourRSI_KS");
    EXPECT_EQ(guide->GetText(4, 2), "40");
    EXPECT_EQ(guide->GetText(1, 1), "20");
    EXPECT_EQ(guide->GetText(0, sheet::kSpreadHeader), "極限引抜き力の推定増加率");
    EXPECT_EQ(Comm(w, 37)->GetText(1, 1), "1.000");  // value 2, spacer pitch
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "buzai-frmZaiInfo-RSIKS.png"));
    products->setCurrentIndex(7);
    EXPECT_EQ(forms::testing::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "buzai-frmZaiInfo-SEEE.png"));

    Comm(w, 0)->SetText(1, 1, "2.5");  // an edit, then Cancel
    ft::Click(w, "CmdCancel");
  });
  EXPECT_TRUE(ReadAll(Sorvant("Tanka.t180")) == delivered);
  // The close box does not write either.
  Open("Tanka.t180", [](QWidget* w) {
    Comm(w, 0)->SetText(1, 1, "2.5");
    ft::CloseBox(w);
  });
  EXPECT_TRUE(ReadAll(Sorvant("Tanka.t180")) == delivered);
}

TEST_F(ZaiInfoWindow, EditsAreSavedIntoTheirMembersAndNothingElseChanges) {
  // The delivered file without NM's last grade row (HM6), so that one column is missing.
  typPRICE_DATA shortFile = original;
  const int hm6 = RowOf(shortFile, 17, 1, 5, 0);
  ASSERT_GT(hm6, 0);
  shortFile.ZaiInfo.erase(shortFile.ZaiInfo.begin() + hm6);
  --shortFile.intZaiInfoCount;
  WriteAll(Sorvant("Short.t180"), basF_PRICE::PriceFileBytes(shortFile, originalHistory));
  Open("Short.t180", [](QWidget* w) {
    Comm(w, 0)->SetText(1, 1, "2.5");
    Pour(w, 0)->setCurrentIndex(0);          // コンクリート: value 1 = 1
    Each(w, 16)->SetText(1, 1, "");          // HM2 area emptied: not set
    Each(w, 16)->SetText(5, 2, "30");        // a locked cell of a missing row: never read
    Choice(w, 4, 5)->setCurrentIndex(0);     // ズレ止め加工 計上しない: value 5 = 1
    ChildAs<forms::Grid>(w, "SprdPourRSI_KS")->SetText(4, 2, "44");
    ChildAs<forms::Grid>(w, "sprNMGrav")->SetText(1, 2, "250");  // ベントナイト weight: value 3
    ft::Click(w, "CmdSave");
    EXPECT_FALSE(w->isVisible());
  });
  costfile::History h;
  const typPRICE_DATA d = Parse("Short.t180", &h);
  EXPECT_EQ(h[0], costfile::TodayText() + " 部材情報画面から保存");
  EXPECT_EQ(h[1], originalHistory[0]);

  // Each edit in the member the cell maps to; every other member as it was.
  typPRICE_DATA want = shortFile;
  auto set = [&](int code, int k1, int k2, int common, int value, float v) {
    const int row = RowOf(want, code, k1, k2, common);
    ASSERT_GT(row, 0) << code;
    want.ZaiInfo[static_cast<size_t>(row)].sglValue[static_cast<size_t>(value)] = v;
  };
  set(1, 0, 0, 1, 2, 2.5f);
  set(1, 0, 0, 1, 1, 1);
  set(17, 1, 1, 0, 1, kZaiNotEntered);
  set(5, 0, 0, 1, 5, 1);
  set(78, 0, 0, 1, 14, 44);
  set(17, 0, 0, 1, 3, 250);
  ASSERT_EQ(d.ZaiInfo.size(), want.ZaiInfo.size());
  for (size_t i = 1; i < want.ZaiInfo.size(); ++i) {
    const auto& a = d.ZaiInfo[i];
    const auto& b = want.ZaiInfo[i];
    EXPECT_EQ(a.intMtCode, b.intMtCode) << i;
    EXPECT_EQ(a.intStddCode1, b.intStddCode1) << i;
    EXPECT_EQ(a.intStddCode2, b.intStddCode2) << i;
    for (size_t v = 1; v <= 20; ++v) EXPECT_EQ(a.sglValue[v], b.sglValue[v]) << "row " << i << " value " << v;
  }
  // The other tables as loaded (the loader refreshes table 2's tendon names).
  ASSERT_EQ(basF_PRICE::LoadPriceFile("Short.t180"), 0);
  typPRICE_DATA others = basF_PRICE::S().PriceData;
  others.ZaiInfo = d.ZaiInfo;
  EXPECT_TRUE(basF_PRICE::PriceFileBytes(others, h) == basF_PRICE::PriceFileBytes(d, h));
}

// The common grid of the tensile SC anchor is never shown and the withdrawn
// products have no entry in the list: their rows are still loaded and read
// back. A list position of 0 shows no item and stays 0.
TEST_F(ZaiInfoWindow, HiddenAndWithdrawnPanelsAreReadBack) {
  typPRICE_DATA d = original;
  auto add = [&d](int16_t code, std::initializer_list<float> values) {
    // In place of the delivered common row, if there is one.
    for (size_t i = d.ZaiInfo.size(); i-- > 1;)
      if (d.ZaiInfo[i].intMtCode == code && d.ZaiInfo[i].bytCommon == 1) {
        d.ZaiInfo.erase(d.ZaiInfo.begin() + static_cast<std::ptrdiff_t>(i));
        --d.intZaiInfoCount;
      }
    typPRICE_ZAIINFO z;
    z.bytCommon = 1;
    z.intMtCode = code;
    z.sglValue.fill(kZaiNotEntered);
    size_t n = 1;
    for (float v : values) z.sglValue[n++] = v;
    d.ZaiInfo.push_back(z);
    ++d.intZaiInfoCount;
  };
  add(55, {0, 2.5f});  // KTB tensile SC: no material chosen, spacer pitch 2.5 m
  add(58, {0, 12});    // withdrawn frame: gap 12 mm
  WriteAll(Sorvant("Extra.t180"), basF_PRICE::PriceFileBytes(d, originalHistory));
  Open("Extra.t180", [](QWidget* w) {
    EXPECT_FALSE(Comm(w, 27)->isVisible());
    EXPECT_EQ(Comm(w, 27)->GetText(1, 1), "2.500");
    EXPECT_EQ(Pour(w, 27)->currentIndex(), -1);
    EXPECT_EQ(Comm(w, 20)->GetText(1, 1), "12");
    Comm(w, 27)->SetText(1, 1, "3");
    Comm(w, 20)->SetText(1, 1, "15");
    ft::Click(w, "CmdSave");
  });
  const typPRICE_DATA s = Parse("Extra.t180");
  const auto& sc = s.ZaiInfo[static_cast<size_t>(RowOf(s, 55, 0, 0, 1))].sglValue;
  EXPECT_EQ(sc[1], 0.0f);
  EXPECT_EQ(sc[2], 3.0f);
  EXPECT_EQ(s.ZaiInfo[static_cast<size_t>(RowOf(s, 58, 0, 0, 1))].sglValue[2], 15.0f);
}

TEST_F(ZaiInfoWindow, RangeMessagesAndTheZeroThatEmpties) {
  Open("Tanka.t180", [](QWidget* w) {
    forms::Grid* g = Comm(w, 0);  // スペーサー配置ピッチ 0.01-9.99, zero-blank
    g->setFocus();
    g->SetActiveCell(1, 1);
    ft::ScriptMsgBox({forms::vbOK});
    ASSERT_TRUE(g->BeginEdit(QStringLiteral("1")));
    forms::testing::GridEditor(g)->setText(QStringLiteral("10"));
    EXPECT_FALSE(g->CommitEdit());
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Box(0), "スペーサー配置ピッチに範囲外の数値が入力されました。\n入力範囲：0.00 ～ 9.99");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].title.toStdString(), "入力エラー");
    EXPECT_EQ(g->GetText(1, 1), "1.00");  // the cell keeps its value
    ASSERT_TRUE(g->BeginEdit(QStringLiteral("0")));
    EXPECT_TRUE(g->CommitEdit());
    EXPECT_EQ(g->GetText(1, 1), "");  // 0 left in the cell: not set
    ft::Click(w, "CmdSave");
  });
  const typPRICE_DATA d = Parse("Tanka.t180");
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 1, 0, 0, 1))].sglValue[2], kZaiNotEntered);
}

TEST_F(ZaiInfoWindow, SwitchingFilesAsksFirst) {
  fs::copy_file(Sorvant("Tanka.t180"), Sorvant("Other.t180"));
  Open("Tanka.t180", [](QWidget* w) {
    auto* files = ChildAs<QComboBox>(w, "cboData");
    ASSERT_EQ(files->count(), 2);
    const int other = files->findText("Other.t180");
    const int tanka = files->findText("Tanka.t180");
    auto* products = ChildAs<QComboBox>(w, "cboZairyou");
    Comm(w, 0)->SetText(1, 1, "2.5");
    products->setCurrentIndex(5);

    // Cancel: the list shows the current file again, the edit stays, no second question.
    ft::ScriptMsgBox({forms::vbCancel});
    files->setCurrentIndex(other);
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Box(0), "現在編集中のファイルを保存しますか？");
    // Yes, No and Cancel, Yes first, and no icon.
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style, forms::vbYesNoCancel);
    EXPECT_EQ(files->currentText().toStdString(), "Tanka.t180");
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "2.50");
    EXPECT_EQ(products->currentIndex(), 5);

    // No: the other file is loaded, product 0 shown, the edit dropped.
    ft::ScriptMsgBox({forms::vbNo});
    files->setCurrentIndex(other);
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_EQ(products->currentIndex(), 0);
    EXPECT_TRUE(ChildAs<QWidget>(w, "Picture1(0)")->isVisible());
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "1.00");

    // Yes: the file being edited is saved first.
    Comm(w, 0)->SetText(1, 1, "3");
    ft::ScriptMsgBox({forms::vbYes});
    files->setCurrentIndex(tanka);
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 3u);
    ft::Click(w, "CmdCancel");
  });
  EXPECT_TRUE(ReadAll(Sorvant("Tanka.t180")) == delivered);
  const typPRICE_DATA d = Parse("Other.t180");
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 1, 0, 0, 1))].sglValue[2], 3.0f);
}

TEST_F(ZaiInfoWindow, InvalidAndMissingFiles) {
  WriteAll(Sorvant("Old.t180"), "\"SorvantPRICEINFOFILE 2024_04\"\r\n");
  ft::ScriptMsgBox({forms::vbOK});  // the warning comes while the window loads
  Open("Old.t180", [](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(Box(0), "Old.t180 無効なファイル");
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style & forms::vbExclamation, forms::vbExclamation);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "無効なファイル");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdReName")->isEnabled());
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "");
    EXPECT_EQ(Comm(w, 0)->GetText(sheet::kSpreadHeader, 1), "スペーサー配置ピッチ");  // headings stay
    EXPECT_EQ(Pour(w, 0)->currentIndex(), -1);
    // A valid file then loads without a question.
    auto* files = ChildAs<QComboBox>(w, "cboData");
    files->setCurrentIndex(files->findText("Tanka.t180"));
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "1.00");
    EXPECT_EQ(Comm(w, 0)->GetText(0, 1), "m/個");
    ft::Click(w, "CmdCancel");
  });
  // A file that is not there: no message, nothing to save.
  ft::ResetMsgBox();
  Open("Nothing.t180", [](QWidget* w) {
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    ft::Click(w, "CmdCancel");
  });
  EXPECT_FALSE(fs::exists(Sorvant("Nothing.t180")));
}

// A file of the current edition whose tables cannot be read is not shown
// and cannot be saved over; the reader's message says which file.
TEST_F(ZaiInfoWindow, ADamagedFileSaysSoAndOffersNoSave) {
  WriteAll(Sorvant("Broken.t180"), delivered.substr(0, delivered.size() / 2));
  ft::ScriptMsgBox({forms::vbOK});
  Open("Broken.t180", [](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_NE(Box(0).find("Broken.t180"), std::string::npos) << Box(0);
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdReName")->isEnabled());
    ft::Click(w, "CmdCancel");
  });
}

TEST_F(ZaiInfoWindow, SaveAsWritesTheNewFileAndCloses) {
  Open("Tanka.t180", [](QWidget* w) {
    Comm(w, 0)->SetText(1, 1, "4");
    // A cancelled dialog changes nothing.
    ft::OnNextModal([](QWidget* d) { ChildAs<QPushButton>(d, "cmdCancel")->click(); });
    ft::Click(w, "CmdReName");
    EXPECT_TRUE(w->isVisible());
    SaveAs(w, "Mine");
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(ReadAll(Sorvant("Tanka.t180")) == delivered);
  const typPRICE_DATA d = Parse("Mine.t180");
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 1, 0, 0, 1))].sglValue[2], 4.0f);
}

// A save that cannot be written shows the reason and loses nothing: the
// file question keeps the file being edited, save as keeps the window.
TEST_F(ZaiInfoWindow, AFailedSaveKeepsTheFileAndItsEdits) {
  fs::copy_file(Sorvant("Tanka.t180"), Sorvant("B.t180"));
  fs::create_directory(Sorvant("Dir.t180"));
  Open("B.t180", [&](QWidget* w) {
    auto* files = ChildAs<QComboBox>(w, "cboData");
    Comm(w, 0)->SetText(1, 1, "2.5");
    // A folder where the file should be: it cannot be written.
    fs::remove(Sorvant("B.t180"));
    fs::create_directory(Sorvant("B.t180"));
    ft::ScriptMsgBox({forms::vbYes, 0});
    files->setCurrentIndex(files->findText("Tanka.t180"));
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);  // the question, then the reason
    EXPECT_EQ(ft::ShownMsgBoxes()[1].icon, forms::vbExclamation);
    EXPECT_EQ(files->currentText().toStdString(), "B.t180");
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "2.50");

    ft::ScriptMsgBox({0});
    SaveAs(w, "Dir");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 3u);
    EXPECT_EQ(Comm(w, 0)->GetText(1, 1), "2.50");
    // The window still edits the file it had: saving as a new name works.
    SaveAs(w, "Mine");
    EXPECT_FALSE(w->isVisible());
  });
  EXPECT_TRUE(ReadAll(Sorvant("Tanka.t180")) == delivered);
  const typPRICE_DATA d = Parse("Mine.t180");
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 1, 0, 0, 1))].sglValue[2], 2.5f);
}

// A file of the version-13 edition that the settings name is converted
// before it loads, shown and saved under the converted file's name; the old
// file stays as it was.
TEST_F(ZaiInfoWindow, AnOlderFileIsConvertedAndEditedUnderItsNewName) {
  costfile::SetTodayForTest("2025/06/01");
  typPRICE_DATA old = original;
  // OPS (code 63): what the conversion rewrites holds other values first.
  old.ZaiInfo[static_cast<size_t>(RowOf(old, 63, 0, 0, 1))].sglValue[2] = 9.0f;
  const int first = RowOf(old, 63, 1, 0, 0);
  ASSERT_GT(first, 0);
  for (int n = 0; n < 7; ++n)
    for (int v = 1; v <= 4; ++v) old.ZaiInfo[static_cast<size_t>(first + n)].sglValue[static_cast<size_t>(v)] = 5.0f;
  const std::string bytes = basF_PRICE::PriceFileBytes(old, originalHistory);
  const std::string oldFile = "\"Sorvant PRICEINFOFILE H25_12\"" + bytes.substr(bytes.find("\r\n"));
  WriteAll(Sorvant("Old.t130"), oldFile);

  Open("Old.t130", [](QWidget* w) {
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentText().toStdString(), "Old.t180");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "2025/06/01 初期読込み時変更");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    // The conversion's values: common value 2 is 1.5; OPS-1 value 1 not
    // entered, OPS-2 values 1 to 4 are 1.0, 0.1, 0.2, 0.2.
    EXPECT_EQ(Comm(w, 32)->GetText(1, 1), "1.500");
    EXPECT_EQ(Each(w, 32)->GetText(1, 1), "");
    EXPECT_EQ(Each(w, 32)->GetText(2, 1), "1.000");
    EXPECT_EQ(Each(w, 32)->GetText(2, 2), "0.100");
    EXPECT_EQ(Each(w, 32)->GetText(2, 3), "0.200");
    ChildAs<QComboBox>(w, "cboZairyou")->setCurrentIndex(9);  // OPS
    EXPECT_TRUE(testsupport::RenderPicture(w, "zaiinfo-converted-ops.png"));
    Comm(w, 0)->SetText(1, 1, "2.5");
    ft::Click(w, "CmdSave");
  });
  EXPECT_TRUE(ReadAll(Sorvant("Old.t130")) == oldFile);
  costfile::History h;
  const typPRICE_DATA d = Parse("Old.t180", &h);
  EXPECT_EQ(h[0], "2025/06/01 部材情報画面から保存");
  EXPECT_EQ(h[1], "2025/06/01 初期読込み時変更");
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 1, 0, 0, 1))].sglValue[2], 2.5f);
  EXPECT_EQ(d.ZaiInfo[static_cast<size_t>(RowOf(d, 63, 0, 0, 1))].sglValue[2], 1.5f);
}

// An old file that cannot be converted says why, then is the invalid file
// it is; nothing is written.
TEST_F(ZaiInfoWindow, AnOlderFileThatCannotBeConvertedSaysWhy) {
  const std::string bytes = ReadAll(Sorvant("Tanka.t180"));
  const std::string body = bytes.substr(bytes.find("\r\n"));
  WriteAll(Sorvant("Cut.t130"), "\"Sorvant PRICEINFOFILE H25_03\"" + body.substr(0, body.size() / 2) + "x,");
  ft::ScriptMsgBox({forms::vbOK, forms::vbOK});
  Open("Cut.t130", [](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_NE(Box(0).find("Cut.t130"), std::string::npos) << Box(0);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].style & forms::vbExclamation, forms::vbExclamation);
    EXPECT_EQ(Box(1), "Cut.t130 無効なファイル");
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text().toStdString(), "無効なファイル");
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    ft::Click(w, "CmdCancel");
  });
  EXPECT_FALSE(fs::exists(Sorvant("Cut.t180")));
}

TEST_F(ZaiInfoWindow, TheCostSettingsOpenIt) {
  int opened = 0;
  ft::OnNextModal([&opened](QWidget* w) {
    opened += w->objectName() == "frmZaiInfo";
    ft::Click(w, "CmdCancel");
  });
  ASSERT_NE(tesselwin::Windows(), nullptr);
  EXPECT_TRUE(tesselwin::Windows()->BuzaiEditor("Tanka.t180"));
  EXPECT_EQ(opened, 1);
}

}  // namespace
