// The reaction-body labour-rate editor's rules without its window: the
// method list of both modes, the file states of a load, the save question
// of a file change, and a save that writes the reaction-body blocks and
// leaves the rest of the file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cost/files/BugaFile.h"
#include "cost/files/CostFolder.h"
#include "cost/settings/bugah/BugaHCells.h"
#include "cost/settings/bugah/BugaHPanels2Core.h"
#include "cost/settings/bugah/frmBugaHCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/Sheet.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadAll;
using testsupport::WriteAll;

TEST(BugaHMethods, ListsOfBothModesWithTheirPanels) {
  // The editing list in its order, each entry with the panel it shows.
  const std::pair<const char*, int16_t> editing[] = {
      {"現場打ち反力体(吹付枠除く)", 0}, {"吹付枠", 18},         {"PCフレーム", 1},       {"PUC受圧板", 2},
      {"フィットフレーム", 3},           {"スーパーメタルフレーム", 7}, {"GET受圧板", 12},  {"コアラ受圧板", 13},
      {"RCクロアブロック", 14},          {"KIT受圧板", 15},     {"D&S円形受圧板", 16},   {"アンカーパネル", 17},
      {"AS鋼製受圧板", 20},              {"ASRC受圧板", 21},    {"ESCON受圧板", 22},     {"ZIVOV(1)", 8},
      {"ZIVOV(2)", 9},                   {"ユニバーサルボード", 23}, {"裏込め工", 19},
  };
  frmBugaHCore core;
  core.SetMethodCodes(0);
  ASSERT_EQ(core.MethodCodes.size(), std::size(editing));
  for (size_t i = 0; i < std::size(editing); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bugah::MethodName(core.MethodAt(static_cast<int>(i))), editing[i].first);
    EXPECT_EQ(bugah::MethodPanel(core.MethodAt(static_cast<int>(i))), editing[i].second);
  }
  // Codes 5 and 9 are in neither list; 5 has no text and no panel.
  EXPECT_EQ(bugah::MethodName(5), "");
  EXPECT_EQ(bugah::MethodPanel(5), bugah::kNoPanel);
  EXPECT_EQ(bugah::MethodName(9), "ACRフレーム");
  EXPECT_EQ(core.MethodAt(19), -1);

  core.SetMethodCodes(1);
  ASSERT_EQ(core.MethodCodes.size(), 1u);
  EXPECT_EQ(bugah::MethodName(core.MethodAt(0)), "裏込め工");
  core.SetMethodCodes(2);  // other kinds leave the list
  EXPECT_EQ(core.MethodCodes.size(), 1u);
}

class BugaHFiles : public testing::Test {
 protected:
  testsupport::TestProgramFolder folder;
  costfile::Folders saved = costfile::ProgramFolders();
  void SetUp() override {
    costfile::ProgramFolders() = {folder.Path().string() + "/", "KorvelData/AncDB00/"};
    costfile::SetTodayForTest("2026/12/17");
  }
  void TearDown() override {
    costfile::SetTodayForTest("");
    costfile::ProgramFolders() = saved;
  }
  fs::path Sorvant(const std::string& name) const { return folder.Path() / "Sorvant" / name; }
  std::string Delivered() const { return ReadAll(Sorvant("Bugakari.b180")); }
};

TEST_F(BugaHFiles, LoadStatesAndTheSaveQuestion) {
  WriteAll(Sorvant("Other.b180"), "\"SorvantBUGAFILE 2011_01\"\r\n");
  const std::string good = Delivered();
  WriteAll(Sorvant("Cut.b180"), good.substr(0, good.size() / 2));
  // A crew list one value short: read, with the notice naming the row.
  typBUGA_DATA d;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(good, "Bugakari.b180", d, h).result, basF_BUGA::kLoaded);
  d.Frame10.Buga.intCnt = 1;
  d.Frame10.Buga.sglVal.resize(2);
  WriteAll(Sorvant("Uneven.b180"), basF_BUGA::BugaFileBytes(d, h));

  struct Case {
    const char* file;
    frmBugaHCore::Load load;
    int16_t fileState;
    bool canSave;
  } cases[] = {
      {"Bugakari.b180", frmBugaHCore::Load::kLoaded, 1, true},
      {"Other.b180", frmBugaHCore::Load::kInvalid, -1, false},
      {"Missing.b180", frmBugaHCore::Load::kCannotOpen, 1, false},
      // Read but broken: nothing of it is held, so nothing may be saved under its name.
      {"Cut.b180", frmBugaHCore::Load::kDamaged, 1, false},
      {"Uneven.b180", frmBugaHCore::Load::kLoaded, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    frmBugaHCore core;
    core.StartEditing(c.file);
    EXPECT_EQ(core.Open(), c.load);
    EXPECT_EQ(core.FileState, c.fileState);
    EXPECT_EQ(core.CanSave(), c.canSave);
    EXPECT_EQ(core.MethodCodes.size(), 19u);  // filled in every state
    EXPECT_EQ(core.ZabutonType, 0);
    if (c.load == frmBugaHCore::Load::kDamaged) {
      EXPECT_NE(core.LoadError().find("Cut.b180"), std::string::npos);
    }
    if (std::string(c.file) == "Uneven.b180") {
      EXPECT_NE(core.LoadNotice().find("\"Uneven.b180\" の "), std::string::npos) << core.LoadNotice();
      EXPECT_NE(core.LoadNotice().find("Frame10.Buga の値の数 2"), std::string::npos) << core.LoadNotice();
    } else {
      EXPECT_EQ(core.LoadNotice(), "");
    }

    // While the list is being filled a selection change does nothing.
    EXPECT_FALSE(core.PlanFileChange(0).act);
    core.ComboReady = true;
    EXPECT_EQ(core.AsksToSave(), c.canSave);
    const auto yes = core.PlanFileChange(msgbox::vbYes);
    const auto no = core.PlanFileChange(msgbox::vbNo);
    const auto cancel = core.PlanFileChange(msgbox::vbCancel);
    EXPECT_TRUE(yes.act && no.act && cancel.act);
    EXPECT_EQ(yes.saveFirst, c.canSave);
    EXPECT_FALSE(no.saveFirst || no.putBack);
    EXPECT_EQ(cancel.putBack, c.canSave);  // without a question there is nothing to cancel
  }
}

TEST_F(BugaHFiles, AFileChangeToAValidFileAfterAnInvalidOneLoadsIt) {
  WriteAll(Sorvant("Other.b180"), "\"SorvantBUGAFILE 2011_01\"\r\n");
  frmBugaHCore core;
  core.StartEditing("Other.b180");
  ASSERT_EQ(core.Open(), frmBugaHCore::Load::kInvalid);
  core.ComboReady = true;
  EXPECT_FALSE(core.AsksToSave());
  EXPECT_EQ(core.ChangeFile("Bugakari.b180"), frmBugaHCore::Load::kLoaded);
  EXPECT_EQ(core.CurrentFileName, "Bugakari.b180");
  EXPECT_EQ(core.FileState, 1);
  EXPECT_TRUE(core.CanSave());
  // The delivered cast-in-place frame: daily outputs 8 m3, 40 m2, 20 t.
  EXPECT_EQ(core.Work.Frame07.sglVal[1], 40.0f);
}

TEST_F(BugaHFiles, ReadOnlyStartResetsTheResultAndPicksTheBackfill) {
  frmBugaHCore core;
  core.ViewResult = -1;  // left from an earlier view
  core.StartReadOnly("Bugakari.b180", 1);
  EXPECT_EQ(core.ViewResult, 0);
  EXPECT_EQ(core.ViewMode, -1);
  EXPECT_EQ(core.ZabutonIndex, 1);
  core.Open();
  ASSERT_EQ(core.MethodCodes.size(), 1u);
  EXPECT_EQ(bugah::MethodPanel(core.MethodAt(0)), 19);
}

TEST_F(BugaHFiles, SaveWritesTheFrameBlocksAndKeepsTheOthers) {
  frmBugaHCore core;
  core.StartEditing("Bugakari.b180");
  ASSERT_EQ(core.Open(), frmBugaHCore::Load::kLoaded);
  const typBUGA_DATA loaded = basF_BUGA::S().BugaData;
  // Something else loaded into the image meanwhile must not leak into the save.
  basF_BUGA::S().BugaData.Frame32.sglD = 1.0f;
  core.Work.Frame07.sglVal[0] = 9.5f;
  core.Work.Frame32.sglD = 31.0f;
  core.CurrentFileName = "Copy.b180";
  ASSERT_EQ(core.SaveWorkData(), 0);

  typBUGA_DATA back;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ReadBugaFile(Sorvant("Copy.b180").string(), "Copy.b180", back, h).result, basF_BUGA::kLoaded);
  EXPECT_EQ(h[0], "2026/12/17 反力体工から保存");
  EXPECT_EQ(h[1], "2025/06/01 R7年度版 標準データ(代表値)");
  EXPECT_EQ(back.Frame07.sglVal[0], 9.5f);
  EXPECT_EQ(back.Frame32.sglD, 31.0f);
  // Blocks 1 to 7 as loaded: written again they give the same bytes.
  typBUGA_DATA a = loaded, b = back;
  bugah::CopyFrameBlocks(b, a);
  EXPECT_EQ(basF_BUGA::BugaFileBytes(a, h), basF_BUGA::BugaFileBytes(b, h));
  EXPECT_EQ(back.Frame08.sglVal, loaded.Frame08.sglVal);

  // A name that is not a plain file name is refused, with a message.
  msgbox::Recorder rec;
  core.CurrentFileName = "../x.b180";
  EXPECT_EQ(core.SaveWorkData(), 1);
  EXPECT_EQ(rec.Boxes().size(), 1u);
  EXPECT_FALSE(fs::exists(folder.Path() / "x.b180"));
}

// A rate panel's cell shows its member with the cell's decimals, and saving
// takes back what the cell shows: a delivered rate with more decimals than
// its cell would be cut at the first save.
TEST_F(BugaHFiles, DeliveredRatesFitTheDecimalsOfTheirCells) {
  typBUGA_DATA d;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(Delivered(), "Bugakari.b180", d, h).result, basF_BUGA::kLoaded);
  const std::vector<std::pair<const char*, bugah::Cells>> panels{
      {"cast", bugah::CastCells()},      {"spray", bugah::SprayCells()},   {"universal", bugah::UniversalCells()},
      {"pc", bugah::PcCells()},          {"puc", bugah::PucCells()},       {"fit", bugah::FitCells()},
      {"cross", bugah::CrossBeamCells(false)}, {"kke", bugah::CrossBeamCells(true)}, {"ffu", bugah::FfuCells()},
  };
  int looked = 0;
  for (const auto& [name, cells] : panels) {
    for (const bugah::Cell& c : cells) {
      if (c.kind != bugah::Cell::kNumber) continue;
      const float* v = c.number.Get(d);
      if (!v || *v == vb::kCostNotEnteredSng) continue;
      ++looked;
      const float shown = static_cast<float>(vb::FormatRound(static_cast<double>(*v), c.decimals));
      EXPECT_EQ(shown, *v) << name << " " << c.grid << " (" << c.col << "," << c.row << ") shows " << c.decimals
                           << " decimals";
    }
  }
  EXPECT_GT(looked, 100);
}

// The panels of the other methods show and read the delivered file back to
// the same bytes: a rate with more decimals than its cell, or a run of the
// ACR sizes whose elements differ (the cell writes its value over the run),
// would change the costs at the first save without an edit.
TEST_F(BugaHFiles, DeliveredBlocksPassAnUneditedSaveOfTheOtherPanels) {
  typBUGA_DATA original;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(Delivered(), "Bugakari.b180", original, h).result, basF_BUGA::kLoaded);
  for (int n : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22}) {
    SCOPED_TRACE(n);
    const bugahcells::PanelDef* p = bugahcells::FindPanel(n);
    ASSERT_NE(p, nullptr);
    std::map<std::string, sheet::Sheet> sheets;
    for (const std::string& g : p->grids) sheets[g];
    const bugahcells::Grids grids = [&sheets](std::string_view g) -> sheet::Sheet& {
      return sheets.at(std::string(g));
    };
    p->design(grids);
    p->headers(grids);
    typBUGA_DATA d = original;
    bugahcells::ShowPanel(*p, d, grids);
    bugahcells::ReadPanel(*p, d, grids);
    EXPECT_EQ(basF_BUGA::BugaFileBytes(d, {}), basF_BUGA::BugaFileBytes(original, {}));
  }
}

// Every delivered value a number cell shows lies within the cell's range,
// so that the editor could have written it. The exceptions are values the
// estimate takes for "none" or never reads: a craft that is not in its crew
// (0 persons), the blocks of the cross beam and KKE plates, which no
// reaction-body type prices, and the ZIVOV plate crew (see below).
TEST_F(BugaHFiles, DeliveredValuesLieWithinTheirCells) {
  typBUGA_DATA d;
  costfile::History h;
  ASSERT_EQ(basF_BUGA::ParseBugaFile(Delivered(), "Bugakari.b180", d, h).result, basF_BUGA::kLoaded);
  std::vector<std::string> outside;
  auto check = [&](const std::string& grid, int32_t col, int32_t row, const float* v, double min, double max) {
    if (!v || *v == vb::kCostNotEnteredSng || (*v >= min && *v <= max)) return;
    std::ostringstream o;
    o << grid << " " << col << "," << row << " " << *v;
    outside.push_back(o.str());
  };
  for (const bugah::Cells& cells :
       {bugah::CastCells(), bugah::SprayCells(), bugah::UniversalCells(), bugah::PcCells(), bugah::PucCells(),
        bugah::FitCells(), bugah::CrossBeamCells(false), bugah::CrossBeamCells(true), bugah::FfuCells()})
    for (const bugah::Cell& c : cells)
      if (c.kind == bugah::Cell::kNumber) check(c.grid, c.col, c.row, c.number.Get(d), c.min, c.max);
  // The other panels keep their ranges in the designed grids.
  for (int n : {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22}) {
    const bugahcells::PanelDef& p = *bugahcells::FindPanel(n);
    std::map<std::string, sheet::Sheet> sheets;
    for (const std::string& g : p.grids) sheets[g];
    p.design([&sheets](std::string_view g) -> sheet::Sheet& { return sheets.at(std::string(g)); });
    auto range = [&](const std::string& grid, int32_t col, int32_t row, const float* v) {
      sheet::Sheet& g = sheets.at(grid);
      g.SetCol(col);
      g.SetRow(row);
      if (g.CellType() == sheet::CellTypeFloat) check(grid, col, row, v, g.TypeFloatMin(), g.TypeFloatMax());
    };
    for (const bugah::Cell& c : p.cells)
      if (c.kind == bugah::Cell::kNumber) range(c.grid, c.col, c.row, c.number.Get(d));
    for (const bugahcells::ExtraCell& x : p.extras) range(x.grid, x.col, x.row, x.shown.Get(d));
  }
  const std::vector<std::string> none{
      // cross beam and KKE plate: no reaction-body type estimates them
      "sprConCB 1,1 0", "sprConCB 1,4 0", "sprConCB 1,5 0", "sprMorCB 1,1 0", "sprMorCB 1,5 0",
      "sprConKKE 1,1 0", "sprConKKE 1,4 0", "sprConKKE 1,5 0", "sprMorKKE 1,1 0", "sprMorKKE 1,5 0",
      // crafts outside the crew of their work
      "sprZIVOVPipe 1,1 0", "sprZIVOVPlate 1,1 0", "sprZIVOVPlate 1,2 0", "sprZIVOVBasket 1,3 0",
      "sprZIVOVBasket 1,4 0", "sprZIVOVBasket 1,5 0", "sprGRASPRC 1,2 0", "SprdKALDoshitu 2,1 0",
      // 2 labourers a 10 places on the plates: above the cell's 1, kept as the
      // crew of the delivered estimate (an unedited save keeps it)
      "sprZIVOVPlate 1,3 2"};
  std::vector<std::string> unexpected;
  for (const std::string& o : outside)
    if (std::find(none.begin(), none.end(), o) == none.end()) unexpected.push_back(o);
  EXPECT_TRUE(unexpected.empty()) << testing::PrintToString(unexpected);
}

}  // namespace
