// Every editor of the cost files opened from its menu on the delivered files
// and saved over them without an edit: what it writes reads back to the
// delivered data (a new history line aside), so the estimates do not move;
// and what it shows of them lies within its cells' ranges.
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cost/facade/TesselWindows.h"
#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/files/PriceFile.h"
#include "cost/files/PriceNames.h"
#include "cost/output/CondChoice.h"
#include "platform/forms/Modal.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/grid/Grid.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

namespace fs = std::filesystem;
namespace ft = forms::testing;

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

class UneditedSave : public testing::Test {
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
    ft::ResetMsgBox();
    ft::ResetModal();
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  // The program folder's file as delivered again (removed first: it may be a
  // link to the build's own copy).
  void Restore(const std::string& name) const {
    fs::remove(Sorvant(name));
    fs::copy_file(Sorvant("Default/" + name), Sorvant(name));
  }
  // Opens the editor on the default files, lets `inside` look at the window
  // (every category of a category list chosen on the way) and closes it.
  static void Open(const Editor& e, const std::function<void(QWidget*)>& inside) {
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
  static void SaveUnedited(const Editor& e) {
    Open(e, [](QWidget* w) {
      // 上書き保存: CmdSave of the price editors, Command1 of the labour-rate ones
      ft::Click(w, w->findChild<QWidget*>(QStringLiteral("CmdSave")) ? "CmdSave" : "Command1");
    });
  }
  template <class Data, class Read>
  static Data ReadBack(const fs::path& p, costfile::History& h, Read read) {
    Data d;
    EXPECT_EQ(read(p.string(), "x", d, h).result, 0) << p;
    return d;
  }
};

TEST_F(UneditedSave, EachLabourRateEditorWritesTheDeliveredRatesBack) {
  costfile::History dh;
  const auto delivered = ReadBack<typBUGA_DATA>(Sorvant("Default/Bugakari.b180"), dh, basF_BUGA::ReadBugaFile);
  for (const Editor& e : LabourRateEditors()) {
    SCOPED_TRACE(e.menu);
    Restore("Bugakari.b180");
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
TEST_F(UneditedSave, ThePriceAndMaterialEditorsWriteTheDeliveredPricesBack) {
  costfile::History dh;
  auto delivered = ReadBack<typPRICE_DATA>(Sorvant("Default/Tanka.t180"), dh, basF_PRICE::ReadPriceFile);
  basF_PRICE::RefreshNames(delivered, costfile::ProgramFolders().MainEXEPath, costfile::ProgramFolders().AncDBDataPath);
  for (const Editor& e : PriceEditors()) {
    SCOPED_TRACE(e.menu);
    Restore("Tanka.t180");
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
TEST_F(UneditedSave, EveryShownDeliveredValueLiesWithinItsCell) {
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
