// The rules the cost-data editors share (number checks, aligned display,
// clearing a grid), the save-as dialog's rules and the maintenance settings
// dialog's cells, locks and checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cost/files/BugaFile.h"
#include "cost/settings/BugaEdit.h"
#include "cost/settings/FileNameCore.h"
#include "cost/settings/IjikanriCore.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/Sheet.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

namespace fs = std::filesystem;

// The arguments after the item name are the text, minimum, maximum, show flag and the format for
// the bounds. The result is 0 for an accepted value, 1 for text that is not a number and 2 for a
// number outside the range. The message goes into the shared strBugaMsg.
TEST(EditorNumbers, CheckNumRangeAndItsMessages) {
  struct Case {
    const char* value;
    uint8_t result;
    const char* message;  // nullptr: none built
  } cases[] = {
      {"   ", 2, "率に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 99.0"},  // blanks: empty, not "not numeric"
      {"", 2, "率に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 99.0"},
      {"1,2a", 1, "率に数値以外の文字が入力されました。\r数値を入力してください。"},
      {"0", 0, nullptr},   // the minimum is valid
      {"99", 0, nullptr},  // so is the maximum
      {" 12.5", 0, nullptr},
      {"-0.1", 2, "率に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 99.0"},
      {"99.01", 2, "率に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 99.0"},
      {"1e40", 2, "率に範囲外の数値が入力されました。\r入力範囲：0.0 ～ 99.0"},  // beyond a Single: no overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Seeded before every call, because the message is shared state: a valid value must leave the
    // old text alone, and a message left from the previous case cannot satisfy this one.
    basF_BUGA::S().strBugaMsg = "before";
    // The last argument shapes the bounds in the message: with "0.0" the limits 0 and 99 read "0.0
    // ～ 99.0".
    EXPECT_EQ(basF_BUGA::CheckNumRange("率", c.value, 0, 99, 0, "0.0"), c.result);
    EXPECT_EQ(basF_BUGA::S().strBugaMsg, c.message ? c.message : "before");
  }
  // The bounds as the user types them are inside, whichever way their Single rounds.
  struct Bound {
    const char* typed;
    // A Single seldom holds a decimal bound exactly. 9.99f is about 9.98999977, so the typed 9.99
    // taken as a Double would lie above its own maximum; 0.001f is slightly above 0.001, so there
    // the minimum would refuse it.
    float min, max;
    uint8_t result;
  };
  for (const Bound& b : {Bound{"0.001", 0.001f, 9.999f, 0}, Bound{"9.999", 0.001f, 9.999f, 0},
                         Bound{"9.99", 0.01f, 9.99f, 0}, Bound{"0.1", 0.1f, 999.9f, 0}, Bound{"10", 0.001f, 9.999f, 2},
                         Bound{"0.0009", 0.001f, 9.999f, 2}}) {
    SCOPED_TRACE(b.typed);
    EXPECT_EQ(basF_BUGA::CheckNumRange("注入打設能率", b.typed, b.min, b.max, 0, "0.000"), b.result);
  }
  // With the show flag 1 the message goes into a warning box.
  msgbox::Recorder rec;
  // The same bad value is checked twice, with the show flag 1 and then 0. One recorded box
  // therefore proves that the flag 0 stays silent.
  basF_BUGA::CheckNumRange("諸雑費率", "x", 0, 99, 1, "0");
  basF_BUGA::CheckNumRange("諸雑費率", "x", 0, 99, 0, "0");
  // ASSERT rather than EXPECT: the next lines index the first box, which must exist.
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].title, "入力エラー");
  EXPECT_EQ(rec.Boxes()[0].style, msgbox::vbExclamation);
}

// An aligned text is intWidth + 1 + decWidth characters long, so the points line up in a column.
// 12.5 with widths 4 and 2 becomes "  12", the point and "5 ", 7 characters. Text that does not
// fit or is not a number gives an empty string.
TEST(EditorNumbers, AlignedOnTheDecimalPoint) {
  struct Case {
    const char* value;
    const char* format;
    int16_t intWidth, decWidth;
    const char* aligned;
  } cases[] = {
      {"12.5", "0.0", 4, 2, "  12.5 "},
      {"3.14159", "0.00", 2, 3, " 3.14 "},
      {"7", "0", 3, 1, "  7  "},        // no point: decWidth + 1 blanks follow
      {"12345.6", "0.0", 4, 1, ""},     // wider than the integer part allows
      {"abc", "0.0", 4, 1, ""},
      {"0.05", "0.0", 2, 1, " 0.1"},    // formatted first: half away from zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(basF_BUGA::AlignNumText(c.value, c.format, c.intWidth, c.decWidth), c.aligned);
  }
  // Blank and non-numeric text both convert to 0, so a caller that must tell them from an entered
  // 0 has to check the text first.
  EXPECT_EQ(basF_BUGA::VarToSgl(""), 0.0f);
  EXPECT_EQ(basF_BUGA::VarToSgl("  "), 0.0f);
  EXPECT_EQ(basF_BUGA::VarToSgl("x"), 0.0f);
  EXPECT_EQ(basF_BUGA::VarToSgl(" 2.5"), 2.5f);
}

TEST(EditorGrid, ClearSpreadTextFromACellToTheEnd) {
  sheet::Sheet g;
  g.SetMaxCols(3);
  g.SetMaxRows(3);
  // Every cell gets its own non-empty text, for example "23" in column 2, row 3, so an empty cell
  // afterwards can only come from the clearing.
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) g.SetText(c, r, std::to_string(c * 10 + r));
  // Current cell, cell type and block mode are set beforehand to show that clearing leaves the
  // type and the mode as they were.
  g.SetCol(3);
  g.SetRow(3);
  g.SetCellType(sheet::CellTypeInteger);
  g.SetBlockMode(true);
  basF_BUGA::ClearSpreadText(g, 2, 2);
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) {
      SCOPED_TRACE(std::to_string(c) + "," + std::to_string(r));
      // Both conditions must hold: starting at 2,2 clears the block 2..3 by 2..3, while column 1
      // and row 1 keep their text. It is not a run in reading order, which would also clear 1,3.
      EXPECT_EQ(g.GetText(c, r).empty(), c >= 2 && r >= 2);
    }
  // Selected again so that the type is read from the cell that was set up, wherever the clearing
  // left the current cell.
  g.SetCol(3);
  g.SetRow(3);
  EXPECT_EQ(g.CellType(), sheet::CellTypeInteger);  // only the text goes
  EXPECT_TRUE(g.BlockMode());
}

TEST(SaveAsRules, OkAsksRefusesOrAccepts) {
  using frmFileNameCore::OkAnswer;
  EXPECT_EQ(frmFileNameCore::Extension(0), ".b180");
  EXPECT_EQ(frmFileNameCore::Extension(1), ".t180");
  // An index other than 0 falls to the second kind instead of failing.
  EXPECT_EQ(frmFileNameCore::Extension(7), ".t180");
  const std::vector<std::string> files = {"Mine.t180", "Tanka.t180"};
  struct Case {
    const char* typed;
    OkAnswer::Kind kind;
    const char* message;
    // Empty unless there is a name to write to. When asking about overwriting, the message repeats
    // the typed spelling but this holds the spelling in the list.
    const char* fileName;
  } cases[] = {
      {"", OkAnswer::kAskName, "ファイル名を入力してください", ""},
      {"  ", OkAnswer::kAskName, "ファイル名を入力してください", ""},
      {"../Tanka", OkAnswer::kRefused, "ファイル名に使えない文字が含まれています。別の名前を入力してください。", ""},
      {"Tanka", OkAnswer::kAskOverwrite, "Tanka.t180に上書きしますか？", "Tanka.t180"},
      // Another letter case is the same file: asked, and that file is written.
      {"TANKA", OkAnswer::kAskOverwrite, "TANKA.t180に上書きしますか？", "Tanka.t180"},
      {"New", OkAnswer::kAccept, "", "New.t180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const OkAnswer a = frmFileNameCore::Ok(c.typed, ".t180", files);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_EQ(a.message, c.message);
    EXPECT_EQ(a.fileName, c.fileName);
  }
}

TEST(SaveAsRules, ListsTheFilesOfTheKind) {
  testsupport::TestProgramFolder folder;
  const fs::path sorvant = folder.Path() / "Sorvant";
  // Each stream is a temporary, closed at the end of its statement, so the files exist before the
  // listing. The three names test letter case, an extension in the middle of a name and the other
  // kind.
  for (const char* n : {"Mine.B180", "Old.b180.bak", "Other.t180"}) std::ofstream(sorvant / n) << "x";
  // Bugakari.b180 is not written here; it comes with the test program folder.
  EXPECT_EQ(frmFileNameCore::ListFiles(sorvant.string(), ".b180"),
            (std::vector<std::string>{"Bugakari.b180", "Mine.B180"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(frmFileNameCore::ListFiles((folder.Path() / "none").string(), ".b180").empty());
}

// ---------------------------------------------------------------- maintenance settings

namespace core = DlgIjikanriCore;

typCOND_CHOICE Maintenance() {
  typCOND_CHOICE c;
  clsFrmSet().DataInit(c);
  // Set after DataInit, so that it holds whatever DataInit stores there.
  c.IsIjikanri = vb::vbTrue;
  return c;
}

// Column 1 is the lift-off test and column 2 the re-tensioning. The construction length belongs to
// both and is shown in column 1, leaving column 2 empty.
TEST(MaintenanceDialog, CellsShowValuesAndEmptyForNotEntered) {
  typCOND_CHOICE c = Maintenance();  // lift-off by number, not entered; re-tensioning 100 %
  EXPECT_EQ(core::CellText(c, core::kRowRitu, 1), "");
  EXPECT_EQ(core::CellText(c, core::kRowRitu, 2), "100");
  EXPECT_EQ(core::CellText(c, core::kRowHonsu, 1), "");
  EXPECT_EQ(core::CellText(c, core::kRowEntyou, 1), "10");
  EXPECT_EQ(core::CellText(c, core::kRowEntyou, 2), "");
  EXPECT_EQ(core::CellText(c, core::kRowCount, 2), "1");
  c.SekouEntyou = kSekouEntyouNotEntered;
  c.LiftoffRitu = 33.5;
  EXPECT_EQ(core::CellText(c, core::kRowEntyou, 1), "");
  EXPECT_EQ(core::CellText(c, core::kRowRitu, 1), "33.5");
}

// Type 0 calculates by rate and 1 by number, and each locks the cell of the other. The length
// opens as soon as one of the two works goes by number.
TEST(MaintenanceDialog, LocksFollowTheModes) {
  struct Case {
    int16_t lift, fix;
    bool rituLift, honsuLift, rituFix, honsuFix, entyou;
  } cases[] = {
      {0, 0, false, true, false, true, true},  // both by rate: no construction length
      {1, 0, true, false, false, true, false},
      {0, 1, false, true, true, false, false},
      {1, 1, true, false, true, false, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.lift) + "/" + std::to_string(k.fix));
    typCOND_CHOICE c = Maintenance();
    c.LiftoffCalcType = k.lift;
    c.FixCalcType = k.fix;
    EXPECT_EQ(core::IsLocked(c, core::kRowRitu, 1), k.rituLift);
    EXPECT_EQ(core::IsLocked(c, core::kRowHonsu, 1), k.honsuLift);
    EXPECT_EQ(core::IsLocked(c, core::kRowRitu, 2), k.rituFix);
    EXPECT_EQ(core::IsLocked(c, core::kRowHonsu, 2), k.honsuFix);
    EXPECT_EQ(core::IsLocked(c, core::kRowEntyou, 1), k.entyou);
    EXPECT_TRUE(core::IsLocked(c, core::kRowEntyou, 2));
    EXPECT_FALSE(core::IsLocked(c, core::kRowCount, 1));
  }
}

TEST(MaintenanceDialog, CellsReadBackOrNameTheBadOne) {
  typCOND_CHOICE c = Maintenance();
  std::map<std::pair<int, int>, std::string> t = {
      {{core::kRowRitu, 1}, "25.5"}, {{core::kRowRitu, 2}, ""},    {{core::kRowHonsu, 1}, "3"},
      {{core::kRowHonsu, 2}, "2"},   {{core::kRowEntyou, 1}, "20"}, {{core::kRowCount, 1}, "2"},
      {{core::kRowCount, 2}, ""}};
  // The map is captured by reference, so the second ReadCells below sees the changed texts. A cell
  // missing from the map, such as the length in column 2, reads as empty.
  auto text = [&t](int row, int col) { return t[{row, col}]; };
  EXPECT_EQ(core::ReadCells(c, text), "");
  EXPECT_EQ(c.LiftoffRitu, 25.5);
  // An emptied cell is stored as the not-entered value, replacing the default of 100, and not as
  // 0.
  EXPECT_EQ(c.FixRitu, vb::kNotEnteredDbl);
  EXPECT_EQ(c.LiftoffHonsu, 3);
  EXPECT_EQ(c.FixHonsu, 2);
  EXPECT_EQ(c.SekouEntyou, 20);
  EXPECT_EQ(c.LiftoffCount, 2);
  EXPECT_EQ(c.FixCount, vb::kNotEnteredInt);

  // Beyond the Integer range or not a number: refused with the cell named,
  // the field keeps its value, the other cells are read.
  t[{core::kRowHonsu, 1}] = "40000";
  t[{core::kRowCount, 2}] = "x";
  t[{core::kRowEntyou, 1}] = "30";
  // Two cells are bad but one message comes back, for the number of tests. The range it names, up
  // to 9999, is narrower than an Integer.
  EXPECT_EQ(core::ReadCells(c, text), "リフトオフ試験工の実施本数に範囲外の数値が入力されました。\r入力範囲：0 ～ 9999");
  EXPECT_EQ(c.LiftoffHonsu, 3);
  EXPECT_EQ(c.FixCount, vb::kNotEnteredInt);
  // The settings are partly updated even when a message is returned, so a caller that needs the
  // old values must keep a copy.
  EXPECT_EQ(c.SekouEntyou, 30);
}

TEST(MaintenanceDialog, FirstFailingCheckOfOk) {
  struct Case {
    const char* what;
    // Changes fresh defaults just enough to reach the check under test; an empty message means the
    // input is accepted.
    void (*edit)(typCOND_CHOICE&);
    const char* message;
  } cases[] = {
      {"defaults need the number of lift-off tests", [](typCOND_CHOICE&) {},
       "リフトオフ試験工の実施本数が未入力です。"},
      {"all empty by rate", [](typCOND_CHOICE& c) {
         // The lift-off rate is not entered by default, so both rates are missing here and the
         // lift-off one is reported first.
         c.LiftoffCalcType = 0;
         c.FixRitu = vb::kNotEnteredDbl;
       }, "リフトオフ試験工の実施率が未入力です。"},
      {"re-tensioning rate", [](typCOND_CHOICE& c) {
         // The number of lift-off tests is filled in because its check would otherwise answer
         // before the re-tensioning ones.
         c.LiftoffHonsu = 2;
         c.FixRitu = vb::kNotEnteredDbl;
       }, "再緊張定着工の実施率が未入力です。"},
      {"re-tensioning number", [](typCOND_CHOICE& c) {
         c.LiftoffHonsu = 2;
         // By number, the default rate of 100 no longer counts and the missing number is reported.
         c.FixCalcType = 1;
       }, "再緊張定着工の実施本数が未入力です。"},
      {"construction length by number", [](typCOND_CHOICE& c) {
         c.LiftoffHonsu = 2;
         c.SekouEntyou = kSekouEntyouNotEntered;
       }, "施工延長が未入力です。"},
      {"both by rate need no length", [](typCOND_CHOICE& c) {
         c.LiftoffCalcType = 0;
         c.LiftoffRitu = 50;
         c.SekouEntyou = kSekouEntyouNotEntered;
       }, ""},
      {"head of re-tensioning", [](typCOND_CHOICE& c) {
         c.LiftoffHonsu = 2;
         c.FixHead = -1;
       }, "くさびナットの歩掛が未選択です。"},
      {"jig without a name", [](typCOND_CHOICE& c) {
         // The number of lift-off tests is still missing in the jig cases, yet the jig message
         // comes back: the jig is checked before the numbers.
         c.IsLiftoffZairyou = vb::vbTrue;
         c.LiftoffZairyoumei.clear();
       }, "リフトオフ試験工の材料名称が未入力です。"},
      {"jig without a price", [](typCOND_CHOICE& c) { c.IsLiftoffZairyou = vb::vbTrue; },
       "リフトオフ試験工の単価が未入力です。"},
      {"jig without a head type", [](typCOND_CHOICE& c) {
         c.IsLiftoffZairyou = vb::vbTrue;
         // The price must be present to get as far as the head type, since name and price are
         // checked earlier.
         c.LiftoffZairyouTanka = 1200;
         c.Liftoffkusabi = 0;
       }, "リフトオフ試験工に緊張治具を計上するアンカー頭部のタイプを選択してください。"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    typCOND_CHOICE c = Maintenance();
    k.edit(c);
    EXPECT_EQ(core::ValidateInput(c), k.message);
  }
}

TEST(MaintenanceDialog, DefaultsTouchOnlyTheMaintenanceFields) {
  // Starts zeroed instead of from Maintenance(), so the non-zero defaults expected below must come
  // from SetDefaults itself.
  typCOND_CHOICE c{};
  c.strFileNameB = "Mine.b180";
  c.IsIjikanri = vb::vbTrue;
  c.LiftoffCalcType = 0;
  c.FixHead = -1;
  c.LiftoffZairyoumei = "治具";
  core::SetDefaults(c);
  EXPECT_EQ(c.strFileNameB, "Mine.b180");
  // Resetting the values does not switch the maintenance work off.
  EXPECT_EQ(c.IsIjikanri, vb::vbTrue);
  EXPECT_EQ(c.LiftoffCalcType, 1);
  EXPECT_EQ(c.FixCalcType, 0);
  EXPECT_EQ(c.LiftoffHonsu, vb::kNotEnteredInt);
  EXPECT_EQ(c.SekouEntyou, 10);
  EXPECT_EQ(c.FixRitu, 100.0);
  EXPECT_EQ(c.FixHead, 1);
  EXPECT_EQ(c.LiftoffZairyoumei, "緊張用治具");
  EXPECT_EQ(c.LiftoffZairyouTanka, vb::kCostNotEnteredLng);
  EXPECT_EQ(c.Liftoffkusabi, vb::vbTrue);
  EXPECT_EQ(c.Liftoffnut, 0);
}

}  // namespace
