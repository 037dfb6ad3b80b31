// The unit-price editor driven through its named controls on a private copy
// of the delivered price file: categories and panels per display mode, an
// edit saved and read back, Cancel and the close box writing nothing, the
// question on a change of file, an invalid file, the read-only backfill
// view, the price workbook, and pictures of the panels.
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cost/anchor/basMath.h"
#include "cost/facade/TesselWindows.h"
#include "cost/facade/clsFrmOut.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/settings/windows/tanka/frmTanka.h"
#include "platform/forms/Buttons.h"
#include "platform/forms/FileDialogs.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Render.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/Xlsx.h"
#include "platform/testsupport/RenderCheck.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/forms/Utf8.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;

template <class T>
T* ChildAs(QWidget* w, const char* name) {
  return ft::ChildAs<T>(w, QString::fromUtf8(name));
}

bool Shown(QWidget* w, const char* name) { return ft::Child(w, Q(name))->isVisibleTo(w); }

void Choose(QComboBox* c, const char* text) {
  const int i = c->findText(Q(text));
  ASSERT_GE(i, 0) << text;
  c->setCurrentIndex(i);
}

class TankaWindow : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  typPRICE_DATA delivered;
  void SetUp() override {
    forms::InstallJapaneseFonts();
    tesselwin::InstallDefaultWindows();
    forms::RouteCoreMessageBoxes();
    ft::ResetMsgBox();
    ft::ResetModal();
    forms::testing::ResetFileDialog();
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    delivered = Parse("Tanka.t180");
  }
  void TearDown() override {
    EXPECT_EQ(ft::PendingModalHooks(), 0u);
    EXPECT_EQ(ft::PendingMsgBoxAnswers(), 0u);
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  typPRICE_DATA Parse(const std::string& name, costfile::History* hist = nullptr) const {
    typPRICE_DATA d;
    costfile::History h;
    EXPECT_EQ(basF_PRICE::ParsePriceFile(testsupport::ReadAll(Sorvant(name)), name, d, h).result, basF_PRICE::kLoaded);
    if (hist) *hist = h;
    return d;
  }
  // Price p of the first table-4 row with the key, as a cell shows it.
  std::string Cell(const typPRICE_DATA& d, int code, int k1, int k2, int p) const {
    const int row = basF_PRICE::FindPriceIndex(d, code, k1, k2);
    EXPECT_GT(row, 0) << code;
    return row > 0 ? basMath::LngToText(d.Tanka[static_cast<size_t>(row)].lngPrice[static_cast<size_t>(p)]) : "";
  }
  static std::string Number(const std::string& digits) {
    // The grid shows prices with the thousands separator.
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
      out += digits[i];
      if ((n - i - 1) % 3 == 0 && i + 1 < n) out += ',';
    }
    return out;
  }
};

TEST_F(TankaWindow, EachModeListsItsCategoriesAndShowsTheirPanels) {
  ft::OnNextModal([this](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), Q("単価設定"));
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    ASSERT_EQ(kind->count(), 18);
    EXPECT_EQ(kind->itemText(0), Q("現場打ち反力体"));
    EXPECT_EQ(kind->itemText(17), Q("受圧板裏込め"));
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentText(), Q("Tanka.t180"));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text(), Q("2025/06/01 R7年度版 標準データ(代表値)"));
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_FALSE(Shown(w, "Command1"));
    // Code 19 has no grade rows: one column "単価", the price row
    // of key (19, 1, 0), a row per part.
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    EXPECT_TRUE(Shown(w, "Picture1(0)"));
    EXPECT_FALSE(Shown(w, "PicBP"));
    EXPECT_EQ(g->GetText(3, 0), "単価");
    EXPECT_EQ(g->GetText(1, 0), "項目");
    EXPECT_EQ(g->MaxCols(), 3);
    EXPECT_EQ(g->GetText(3, 1), Number(Cell(delivered, 19, 1, 0, 1)));
    EXPECT_EQ(g->GetText(1, 1), delivered.Parts[static_cast<size_t>(basF_PRICE::FindPartsIndex(delivered, 19, 1))].strPartsHead);
    EXPECT_EQ(g->VisibleRows(), 20);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ChildAs<QLabel>(w, QString("lblBikou(%1)").arg(i).toUtf8())->text().isEmpty());

    Choose(kind, "ZIVOV");
    EXPECT_TRUE(Shown(w, "PicBP"));
    EXPECT_TRUE(Shown(w, "Picture1(0)"));
    auto* bp = ChildAs<forms::Grid>(w, "SpdGRBPPrice");
    const int zParts = static_cast<int>(std::count_if(delivered.Parts.begin() + 1, delivered.Parts.end(),
                                                      [](const typPRICE_PARTS& p) { return p.intMtCode == 27; }));
    EXPECT_EQ(g->MaxRows(), zParts - 5);
    EXPECT_EQ(bp->GetText(1, 1), Number(Cell(delivered, 27, 1, 0, zParts - 4)));
    Choose(kind, "受圧板裏込め");
    EXPECT_TRUE(Shown(w, "Picture1(2)"));
    EXPECT_FALSE(Shown(w, "PicBP"));
    EXPECT_FALSE(Shown(w, "Picture1(0)"));
    EXPECT_TRUE(ChildAs<QRadioButton>(w, "OptZabuton(0)")->isChecked());
    Choose(kind, "ユニバーサルボード");
    EXPECT_TRUE(Shown(w, "Picture1(3)"));
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  frmTanka::ShowForm("Tanka.t180", 2);

  // Mode 1: code 4 shows its footnotes, 18 rows and the KTB button (greyed
  // while its dialog is not there); the next category hides the button.
  ft::OnNextModal([](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    ASSERT_EQ(kind->count(), 21);
    EXPECT_EQ(kind->itemText(3), Q("KTB・荷重分散型永久アンカー"));
    kind->setCurrentIndex(3);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblBikou(3)")->text(), Q("※3 工場組立加工の場合に計上"));
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprTanka")->VisibleRows(), 18);
    EXPECT_TRUE(Shown(w, "PmBtnKTB"));
    kind->setCurrentIndex(0);
    EXPECT_FALSE(Shown(w, "PmBtnKTB"));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblBikou(1)")->text(), QString());
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprTanka")->VisibleRows(), 20);
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 1);

  // Mode 3 ends with the machine rental: its grid, filled at load.
  ft::OnNextModal([this](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    ASSERT_EQ(kind->count(), 6);
    kind->setCurrentIndex(5);
    EXPECT_TRUE(Shown(w, "Picture1(1)"));
    auto* m = ChildAs<forms::Grid>(w, "sprMachine");
    EXPECT_EQ(m->GetText(4, 20), Number(Cell(delivered, 45, 1, 0, 3)));  // row 20: code 45, offset 0, price 3
    EXPECT_EQ(m->GetText(4, 21), Number(Cell(delivered, 45, 2, 0, 10)));
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 3);
}

TEST_F(TankaWindow, TheExplanationButtonsOpenTheirDialogs) {
  // Codes 4 and 55 open the KTB table of their own form; the backfill
  // panel opens the note on the registered prices.
  ft::OnNextModal([](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    for (const auto& [category, sc] : {std::pair{"KTB・荷重分散型永久アンカー", false}, std::pair{"KTB引張型SCアンカー", true}}) {
      Choose(kind, category);
      auto* b = ChildAs<forms::FlatButton>(w, "PmBtnKTB");
      EXPECT_TRUE(b->isEnabled());
      bool shown = false;
      ft::OnNextModal([&, sc = sc](QWidget* d) {
        EXPECT_EQ(d->objectName(), Q("DlgKaisetuKTB"));
        EXPECT_EQ(ft::Child(d, Q("SprdKTBSC"))->isVisibleTo(d), sc);
        shown = true;
        d->close();
      });
      emit b->Click();
      EXPECT_TRUE(shown) << category;
    }
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 1);
  ft::OnNextModal([](QWidget* w) {
    Choose(ChildAs<QComboBox>(w, "cboKind"), "受圧板裏込め");
    ft::OnNextModal([](QWidget* d) {
      EXPECT_EQ(d->objectName(), Q("DlgUragomeTanka"));
      d->close();
    });
    emit ChildAs<forms::FlatButton>(w, "PmFlatBtn1")->Click();
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
}

// The plates bought as products list one grade a row with one price: every
// one of them shows that price under "単価" beside the grade and its unit.
TEST_F(TankaWindow, EveryPlateProductShowsItsPriceColumn) {
  ft::OnNextModal([this](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    const std::pair<const char*, int> plates[] = {
        {"吹付枠", 20},       {"スーパーメタルフレーム", 57}, {"GET受圧板", 66},     {"コアラ受圧板(鋼製)", 67},
        {"RCクロアブロック", 68}, {"KIT受圧板", 69},          {"D&S円形受圧板", 75}, {"AS鋼製受圧板", 90},
        {"ASRC受圧板", 91},   {"ESCON受圧板", 92}};
    for (const auto& [name, code] : plates) {
      Choose(kind, name);
      const int k2 = code == 20 ? 0 : 1;
      EXPECT_EQ(g->MaxCols(), 3) << name;
      EXPECT_EQ(g->GetText(3, 0), "単価") << name;
      EXPECT_EQ(g->GetText(3, 1), Number(Cell(delivered, code, 1, k2, 1))) << name;
      EXPECT_FALSE(g->GetText(2, 1).empty()) << name;
    }
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
}

// A machine row whose category has fewer rows than its offset (a file that
// holds two rows of code 32, the delivered one without its second; the
// grid's row 3 asks for the third) shows nothing and stores nothing: it never
// borrows the next category's row, which row 4 (code 34) shows and saves on
// its own.
TEST_F(TankaWindow, AMachineRowBeyondItsCategoryShowsAndStoresNothing) {
  typPRICE_DATA two = delivered;
  const auto secondOf32 = [](const auto& r) { return r.intMtCode == 32 && r.intStddCode1 == 2; };
  two.Stdd.erase(std::remove_if(two.Stdd.begin() + 1, two.Stdd.end(), secondOf32), two.Stdd.end());
  two.Tanka.erase(std::remove_if(two.Tanka.begin() + 1, two.Tanka.end(), secondOf32), two.Tanka.end());
  two.intStddCount = static_cast<int32_t>(two.Stdd.size()) - 1;
  two.intTankaCount = static_cast<int32_t>(two.Tanka.size()) - 1;
  costfile::History h;
  Parse("Tanka.t180", &h);
  {
    std::ofstream out(Sorvant("Two32.t180"), std::ios::binary);
    out << basF_PRICE::PriceFileBytes(two, h);
  }
  const typPRICE_DATA before = Parse("Two32.t180");
  ASSERT_EQ(std::count_if(before.Tanka.begin() + 1, before.Tanka.end(),
                          [](const typPRICE_TANKA& t) { return t.intMtCode == 32; }),
            2);
  ft::OnNextModal([this](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    kind->setCurrentIndex(5);
    auto* m = ChildAs<forms::Grid>(w, "sprMachine");
    EXPECT_EQ(m->GetText(4, 3), "");
    EXPECT_EQ(m->GetText(1, 3), "");
    EXPECT_EQ(m->GetText(4, 4), Number(Cell(delivered, 34, 1, 0, 2)));
    m->SetText(4, 4, "9100");
    m->SetText(4, 3, "1234");
    ChildAs<QPushButton>(w, "CmdSave")->click();
  });
  frmTanka::ShowForm("Two32.t180", 3);
  const typPRICE_DATA after = Parse("Two32.t180");
  EXPECT_EQ(Cell(after, 34, 1, 0, 2), "9100");
  EXPECT_EQ(Cell(after, 32, 3, 0, 2), Cell(before, 32, 3, 0, 2));
}

TEST_F(TankaWindow, SaveWritesTheEditsCancelAndCloseBoxWriteNothing) {
  const std::string original = testsupport::ReadAll(Sorvant("Tanka.t180"));
  for (const char* how : {"CmdCancel", "close box"}) {
    ft::OnNextModal([how](QWidget* w) {
      Choose(ChildAs<QComboBox>(w, "cboKind"), "吹付枠");
      ChildAs<forms::Grid>(w, "sprTanka")->SetText(3, 1, "54321");
      if (std::string(how) == "CmdCancel")
        ChildAs<QPushButton>(w, "CmdCancel")->click();
      else
        w->close();
    });
    frmTanka::ShowForm("Tanka.t180", 2);
    EXPECT_EQ(testsupport::ReadAll(Sorvant("Tanka.t180")), original) << how;
  }
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 0u);  // closing asks nothing

  ft::OnNextModal([](QWidget* w) {
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    Choose(kind, "吹付枠");  // layout A: a row per size
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    g->SetText(3, 1, "54321");
    Choose(kind, "現場打ち反力体");  // the edit is read back on the change
    g->SetText(3, 1, "");            // and one left in the grid at the save
    ChildAs<QPushButton>(w, "CmdSave")->click();
    EXPECT_FALSE(w->isVisible());
  });
  frmTanka::ShowForm("Tanka.t180", 2);
  costfile::History h;
  const typPRICE_DATA after = Parse("Tanka.t180", &h);
  EXPECT_EQ(Cell(after, 20, 1, 0, 1), "54321");
  EXPECT_EQ(Cell(after, 19, 1, 0, 1), "");  // emptied: not set
  EXPECT_EQ(Cell(after, 20, 2, 0, 1), Cell(delivered, 20, 2, 0, 1));
  EXPECT_EQ(h[0], costfile::TodayText() + " 単価画面から保存");
  EXPECT_EQ(after.Kind.size(), delivered.Kind.size());
  EXPECT_EQ(after.ZaiInfo.size(), delivered.ZaiInfo.size());
}

TEST_F(TankaWindow, DeleteEmptiesPriceCellsButNoNameOrUnit) {
  ft::OnNextModal([](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    const std::string name = g->GetText(1, 1);
    ASSERT_FALSE(name.empty());
    ASSERT_FALSE(g->GetText(3, 1).empty());
    for (int col : {3, 1}) {
      g->SetActiveCell(col, 1);
      g->SetSelection(col, 1, col, 1);
      QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
      QApplication::sendEvent(g, &del);
    }
    EXPECT_EQ(g->GetText(3, 1), "");
    EXPECT_EQ(g->GetText(1, 1), name);  // static text stays
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
}

TEST_F(TankaWindow, ChangingTheFileAsksWhetherToSaveTheEdits) {
  fs::copy_file(Sorvant("Tanka.t180"), Sorvant("B.t180"));
  const std::string original = testsupport::ReadAll(Sorvant("Tanka.t180"));
  ft::OnNextModal([&](QWidget* w) {
    auto* data = ChildAs<QComboBox>(w, "cboData");
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    g->SetText(3, 1, "777");
    ft::ScriptMsgBox({forms::vbCancel});
    Choose(data, "B.t180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("現在編集中のファイルを保存しますか？"));
    EXPECT_EQ(ft::ShownMsgBoxes()[0].buttons, forms::vbYesNoCancel);
    EXPECT_EQ(data->currentText(), Q("Tanka.t180"));  // put back, edits kept
    EXPECT_EQ(g->GetText(3, 1), "777");

    ft::ScriptMsgBox({forms::vbNo});
    Choose(data, "B.t180");  // loads B, the edits go
    EXPECT_EQ(g->GetText(3, 1), Number(Cell(delivered, 19, 1, 0, 1)));
    g->SetText(3, 1, "888");
    ft::ScriptMsgBox({forms::vbYes});
    Choose(data, "Tanka.t180");  // B is saved first
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 3u);
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
  EXPECT_EQ(testsupport::ReadAll(Sorvant("Tanka.t180")), original);
  EXPECT_EQ(Cell(Parse("B.t180"), 19, 1, 0, 1), "888");
}

TEST_F(TankaWindow, AFailedSaveKeepsTheWindowAndItsEdits) {
  // A folder where the file should be: the file cannot be written.
  fs::copy_file(Sorvant("Tanka.t180"), Sorvant("B.t180"));
  fs::create_directory(Sorvant("Dir.t180"));
  ft::OnNextModal([&](QWidget* w) {
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    g->SetText(3, 1, "999");
    fs::remove(Sorvant("B.t180"));
    fs::create_directory(Sorvant("B.t180"));
    ft::ScriptMsgBox({forms::vbYes, 0});
    Choose(ChildAs<QComboBox>(w, "cboData"), "Tanka.t180");
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);  // the question, then the reason
    EXPECT_EQ(ft::ShownMsgBoxes()[1].icon, forms::vbExclamation);
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentText(), Q("B.t180"));
    EXPECT_EQ(g->GetText(3, 1), "999");

    // Save as onto the folder: the reason, and the window stays.
    ft::ScriptMsgBox({0});
    ft::OnNextModal([](QWidget* dlg) {
      ChildAs<QLineEdit>(dlg, "txtFileName")->setText(Q("Dir"));
      ChildAs<QPushButton>(dlg, "cmdOK")->click();
    });
    ChildAs<QPushButton>(w, "CmdReName")->click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 3u);
    EXPECT_EQ(g->GetText(3, 1), "999");
    w->close();
  });
  frmTanka::ShowForm("B.t180", 2);
  EXPECT_TRUE(fs::is_directory(Sorvant("Dir.t180")));
}

TEST_F(TankaWindow, AnInvalidFileIsSaidAndNothingCanBeSaved) {
  const std::string good = testsupport::ReadAll(Sorvant("Tanka.t180"));
  testsupport::WriteAll(Sorvant("Old.t180"), "SorvantPRICEINFOFILE 2019_01\r\n" + good.substr(good.find('\n') + 1));
  ft::ScriptMsgBox({0});
  ft::OnNextModal([](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("Old.t180 無効なファイル"));
    EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text(), Q("無効なファイル"));
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdReName")->isEnabled());
    auto* data = ChildAs<QComboBox>(w, "cboData");
    EXPECT_EQ(data->currentIndex(), -1);  // not among the valid files
    EXPECT_EQ(ChildAs<forms::Grid>(w, "sprTanka")->GetText(3, 1), "");
    Choose(data, "Tanka.t180");  // no question after an invalid file
    EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text(), Q("2025/06/01 R7年度版 標準データ(代表値)"));
    w->close();
  });
  frmTanka::ShowForm("Old.t180", 1);

  // A file that is not there: nothing said, nothing can be saved, and a
  // change of file asks nothing (nothing of that name is held).
  ft::ResetMsgBox();
  ft::OnNextModal([](QWidget* w) {
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_FALSE(ChildAs<QComboBox>(w, "cboKind")->isEnabled());
    Choose(ChildAs<QComboBox>(w, "cboData"), "Tanka.t180");
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    EXPECT_TRUE(ChildAs<QComboBox>(w, "cboKind")->isEnabled());
    w->close();
  });
  frmTanka::ShowForm("Gone.t180", 2);
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 0u);
  EXPECT_FALSE(fs::exists(Sorvant("Gone.t180")));
}

// A file of the version-13 edition that the settings name is converted
// before it loads, shown and saved under the converted file's name; the old
// file stays as it was.
TEST_F(TankaWindow, AnOlderFileIsConvertedAndEditedUnderItsNewName) {
  costfile::SetTodayForTest("2025/06/01");
  struct Today {
    ~Today() { costfile::SetTodayForTest(""); }
  } today;
  typPRICE_DATA old = delivered;
  // OPS (code 63): the prices the conversion rewrites hold others first.
  const int first = basF_PRICE::FindPriceIndex(old, 63, 1, 0);
  ASSERT_GT(first, 0);
  for (int n = 0; n < 7; ++n) old.Tanka[static_cast<size_t>(first + n)].lngPrice.fill(7);
  costfile::History h;
  h[0] = "2014/04/01 old note";
  const std::string bytes = basF_PRICE::PriceFileBytes(old, h);
  const std::string oldFile = "\"Sorvant PRICEINFOFILE H25_12\"" + bytes.substr(bytes.find("\r\n"));
  testsupport::WriteAll(Sorvant("Old.t130"), oldFile);

  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(ft::ShownMsgBoxes().empty());
    EXPECT_EQ(ChildAs<QComboBox>(w, "cboData")->currentText(), Q("Old.t180"));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text(), Q("2025/06/01 初期読込み時変更"));
    EXPECT_TRUE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    Choose(ChildAs<QComboBox>(w, "cboKind"), "OPSアンカー");
    auto* g = ChildAs<forms::Grid>(w, "sprTanka");
    // The conversion's parts and prices of OPS-1 to OPS-3.
    const char* rows[][5] = {{"ストランド", "m", "520", "1,040", "1,560"},
                             {"シース管", "m", "90", "180", "270"},
                             {"注入管", "m", "90", "90", "90"}};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 5; ++c) EXPECT_EQ(g->GetText(c, r), rows[r - 1][c - 1]) << c << "," << r;
    EXPECT_TRUE(testsupport::RenderPicture(w, "tanka-converted-ops.png"));
    ChildAs<QPushButton>(w, "CmdSave")->click();
  });
  frmTanka::ShowForm("Old.t130", 1);
  EXPECT_EQ(testsupport::ReadAll(Sorvant("Old.t130")), oldFile);
  costfile::History saved;
  const typPRICE_DATA d = Parse("Old.t180", &saved);
  EXPECT_EQ(saved[0], "2025/06/01 単価画面から保存");
  EXPECT_EQ(saved[1], "2025/06/01 初期読込み時変更");
  EXPECT_EQ(saved[2], "2014/04/01 old note");
  // Row (63, 2, 0) of the conversion: part 1 1040, part 12 1170.
  EXPECT_EQ(Cell(d, 63, 2, 0, 1), "1040");
  EXPECT_EQ(Cell(d, 63, 2, 0, 12), "1170");
}

// An old file that cannot be converted says why, then is the invalid file
// it is; nothing is written.
TEST_F(TankaWindow, AnOlderFileThatCannotBeConvertedSaysWhy) {
  const std::string bytes = testsupport::ReadAll(Sorvant("Tanka.t180"));
  const std::string body = bytes.substr(bytes.find("\r\n"));
  testsupport::WriteAll(Sorvant("Cut.t130"), "\"Sorvant PRICEINFOFILE H25_03\"" + body.substr(0, body.size() / 2) + "x,");
  ft::ScriptMsgBox({0, 0});
  ft::OnNextModal([](QWidget* w) {
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 2u);
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(Q("Cut.t130"))) << ft::ShownMsgBoxes()[0].text.toStdString();
    EXPECT_EQ(ft::ShownMsgBoxes()[0].icon, forms::vbExclamation);
    EXPECT_EQ(ft::ShownMsgBoxes()[1].text, Q("Cut.t130 無効なファイル"));
    EXPECT_EQ(ChildAs<QLabel>(w, "lblHistory")->text(), Q("無効なファイル"));
    EXPECT_FALSE(ChildAs<QPushButton>(w, "CmdSave")->isEnabled());
    w->close();
  });
  frmTanka::ShowForm("Cut.t130", 1);
  EXPECT_FALSE(fs::exists(Sorvant("Cut.t180")));
}

TEST_F(TankaWindow, SaveAsWritesTheNewFileAndLeavesTheHeldOne) {
  const std::string original = testsupport::ReadAll(Sorvant("Tanka.t180"));
  ft::OnNextModal([](QWidget* w) {
    ft::OnNextModal([](QWidget* dlg) { ChildAs<QPushButton>(dlg, "cmdCancel")->click(); });
    ChildAs<QPushButton>(w, "CmdReName")->click();
    EXPECT_TRUE(w->isVisible());  // cancelled: nothing saved
    ChildAs<forms::Grid>(w, "sprTanka")->SetText(3, 1, "4242");
    ft::OnNextModal([](QWidget* dlg) {
      ChildAs<QLineEdit>(dlg, "txtFileName")->setText(Q("Copy"));
      ChildAs<QPushButton>(dlg, "cmdOK")->click();
    });
    ChildAs<QPushButton>(w, "CmdReName")->click();
    EXPECT_FALSE(w->isVisible());
  });
  frmTanka::ShowForm("Tanka.t180", 2);
  EXPECT_EQ(testsupport::ReadAll(Sorvant("Tanka.t180")), original);
  EXPECT_EQ(Cell(Parse("Copy.t180"), 19, 1, 0, 1), "4242");
}

TEST_F(TankaWindow, TheReadOnlyBackfillView) {
  // A file that is not among the valid ones: -1, nothing shown.
  EXPECT_EQ(frmTanka::ShowFormUragomeOnly("Nothing.t180", 1), -1);
  EXPECT_EQ(ft::ModalsShown(), 0);

  // The square type's sizes: the rows of key 1 = 3 of code 87, in order.
  std::vector<std::string> square;
  for (size_t i = 1; i < delivered.Stdd.size(); ++i)
    if (delivered.Stdd[i].intMtCode == 87 && delivered.Stdd[i].intStddCode1 == 3) square.push_back(delivered.Stdd[i].strStddName);
  ASSERT_FALSE(square.empty());
  const std::string original = testsupport::ReadAll(Sorvant("Tanka.t180"));
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), Q("裏込め工の登録単価 閲覧"));
    EXPECT_FALSE(Shown(w, "CmdSave"));
    EXPECT_FALSE(Shown(w, "CmdReName"));
    EXPECT_EQ(ChildAs<QPushButton>(w, "CmdCancel")->text(), Q("閉じる"));
    auto* kind = ChildAs<QComboBox>(w, "cboKind");
    ASSERT_EQ(kind->count(), 1);
    EXPECT_EQ(kind->currentText(), Q("受圧板裏込め"));
    EXPECT_FALSE(kind->isEnabled());
    EXPECT_FALSE(ChildAs<QComboBox>(w, "cboData")->isEnabled());
    EXPECT_TRUE(ChildAs<QRadioButton>(w, "OptZabuton(2)")->isChecked());
    EXPECT_FALSE(ChildAs<QRadioButton>(w, "OptZabuton(0)")->isEnabled());
    EXPECT_FALSE(ChildAs<QRadioButton>(w, "OptZabuton(1)")->isEnabled());
    auto* z = ChildAs<forms::Grid>(w, "sprZabuton");
    EXPECT_EQ(z->GetText(2, 2), square[0]);
    EXPECT_FALSE(z->IsEditable(2, 4));
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  EXPECT_EQ(frmTanka::ShowFormUragomeOnly("tanka.T180", 2), 0);  // the name matched without regard to case

  ft::OnNextModal([](QWidget* w) {
    EXPECT_TRUE(ChildAs<QRadioButton>(w, "OptZabuton(0)")->isChecked());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(ChildAs<QRadioButton>(w, QString("OptZabuton(%1)").arg(i).toUtf8())->isEnabled());
    w->close();
  });
  EXPECT_EQ(frmTanka::ShowFormUragomeOnly("Tanka.t180", -1), 0);
  EXPECT_EQ(testsupport::ReadAll(Sorvant("Tanka.t180")), original);
}

// A plate size is the limit the estimate compares a body's size with: a
// text that is no number is refused with the input-error message and the
// size before stays; a number, and an emptied size, are taken and saved as
// both texts of their grade row.
TEST_F(TankaWindow, APlateSizeThatIsNoNumberIsRefused) {
  ft::OnNextModal([&](QWidget* w) {
    Choose(ChildAs<QComboBox>(w, "cboKind"), "受圧板裏込め");
    auto* z = ChildAs<forms::Grid>(w, "sprZabuton");
    ASSERT_EQ(z->GetText(3, 2), "200");  // the cross type's sizes 150, 200, 250, ...
    const struct {
      int col;
      const char* typed;
      const char* kept;
      bool refused;
    } cases[] = {{3, "20a", "200", true}, {3, "cm", "200", true}, {4, "260", "260", false}};
    size_t boxes = 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      if (c.refused) ft::ScriptMsgBox({forms::vbOK});
      z->SetActiveCell(c.col, 2);
      ft::TypeIntoGrid(z, Q(c.typed));
      z->CommitEdit();
      boxes += c.refused ? 1 : 0;
      ASSERT_EQ(ft::ShownMsgBoxes().size(), boxes);
      if (c.refused) {
        EXPECT_EQ(ft::ShownMsgBoxes().back().title, Q("入力エラー"));
        EXPECT_EQ(ft::ShownMsgBoxes().back().text,
                  Q("受圧板寸法に数値以外の文字が入力されました。\n数値を入力してください。"));
        EXPECT_EQ(ft::ShownMsgBoxes().back().icon, forms::vbExclamation);
      }
      EXPECT_EQ(z->GetText(c.col, 2), c.kept);
    }
    // Delete empties a size: a column without a limit.
    z->SetActiveCell(5, 2);
    z->SetSelection(5, 2, 5, 2);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(z, &del);
    EXPECT_EQ(z->GetText(5, 2), "");
    ChildAs<QPushButton>(w, "CmdSave")->click();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
  const typPRICE_DATA after = Parse("Tanka.t180");
  const struct {
    int k2;
    const char* size;
  } sizes[] = {{1, "150"}, {2, "200"}, {3, "260"}, {4, ""}, {5, "400"}};
  for (const auto& c : sizes) {
    const int row = basF_PRICE::FindGradeIndex(after, 87, 1, static_cast<int16_t>(c.k2));
    ASSERT_GT(row, 0) << c.k2;
    EXPECT_EQ(after.Stdd[static_cast<size_t>(row)].strStddName, c.size) << c.k2;
    EXPECT_EQ(after.Stdd[static_cast<size_t>(row)].strStddText, c.size) << c.k2;
  }
}

TEST_F(TankaWindow, TheReactionBodyBackfillButtonOpensTheViewThroughTheCostFacade) {
  clsFrmOut out;
  typCOND_CHOICE c;
  c.strFileNameT = "Nothing.t180";
  out.SetChoice(c);
  int16_t index = 1;
  ft::ScriptMsgBox({0});
  out.TankaUragome_Show_fromHan(index);
  ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
  EXPECT_EQ(ft::ShownMsgBoxes()[0].text, Q("単価ファイルが選択されていないため、表示できません。"));
  EXPECT_EQ(ft::ModalsShown(), 0);

  c.strFileNameT = "Tanka.t180";
  out.SetChoice(c);
  ft::OnNextModal([](QWidget* w) {
    EXPECT_EQ(w->objectName(), Q("frmTanka"));
    EXPECT_TRUE(ChildAs<QRadioButton>(w, "OptZabuton(1)")->isChecked());
    ChildAs<QPushButton>(w, "CmdCancel")->click();
  });
  out.TankaUragome_Show_fromHan(index);
  EXPECT_EQ(ft::ShownMsgBoxes().size(), 1u);
}

TEST_F(TankaWindow, TheHiddenExportWritesTheWorkingCopyAsText) {
  const std::string py = testsupport::OpenpyxlPython();
  if (py.empty()) GTEST_SKIP() << "openpyxl not installed";
  testsupport::TempDir dir;
  const std::string book = dir.Str() + "/単価.xlsx";
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_FALSE(Shown(w, "Command1"));
    forms::testing::ScriptFileDialog({Q(book.c_str())});
    ft::ScriptMsgBox({0});
    ChildAs<QPushButton>(w, "Command1")->click();
    ASSERT_EQ(ft::ShownMsgBoxes().size(), 1u);
    // No application opens the book here: the message says where it went.
    EXPECT_TRUE(ft::ShownMsgBoxes()[0].text.contains(Q(book.c_str())));
    w->close();
  });
  frmTanka::ShowForm("Tanka.t180", 2);
  testsupport::KeepCopy(book, "tanka-window.xlsx");
  // What a reader meets: prices as the texts they are written as, no name
  // cut by the price beside it, the columns on the A3 page across.
  for (const std::string& f : testsupport::xlsx::BookFaults(book)) ADD_FAILURE() << f;
  // The first category (19, no grade rows): R = 3 + 2, its single
  // price row on row 5 from column B, part by part.
  const std::string out = dir.Str() + "/out.txt";
  ASSERT_EQ(std::system((py + " -c \"import openpyxl,sys; ws = openpyxl.load_workbook(sys.argv[1]).active; "
                               "print(ws.title, ws['A1'].value, ws['B5'].value, type(ws['B5'].value).__name__)\" '" +
                         book + "' > '" + out + "'")
                            .c_str()),
            0);
  std::ifstream in(out);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "単価 単価 " + Cell(delivered, 19, 1, 0, 1) + " str");
}

TEST_F(TankaWindow, PicturesOfThePanels) {
  struct Shot {
    int16_t mode;
    const char* category;
    const char* file;
  } shots[] = {{2, "現場打ち反力体", "tanka-mode2-cast.png"},   {2, "PUC受圧板", "tanka-mode2-puc.png"},
               {2, "ZIVOV", "tanka-mode2-zivov.png"},          {2, "受圧板裏込め", "tanka-mode2-backfill.png"},
               {2, "ユニバーサルボード", "tanka-mode2-universal.png"}, {1, "KTB・荷重分散型永久アンカー", "tanka-mode1-ktb.png"},
               {3, "機械損料・賃料", "tanka-mode3-machine.png"}};
  for (const Shot& s : shots) {
    ft::OnNextModal([&](QWidget* w) {
      Choose(ChildAs<QComboBox>(w, "cboKind"), s.category);
      EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "") << s.category;
      EXPECT_TRUE(testsupport::RenderPicture(w, s.file));
      w->close();
    });
    frmTanka::ShowForm("Tanka.t180", s.mode);
  }
  ft::OnNextModal([&](QWidget* w) {
    EXPECT_EQ(ft::NotShownWhole(w).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(testsupport::RenderPicture(w, "tanka-view-square.png"));
    w->close();
  });
  frmTanka::ShowFormUragomeOnly("Tanka.t180", 2);
}

}  // namespace
