// The hand-over file both ways: written by the anchor component's hand-over,
// read by the main program.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>

#include "MainEXE/shell/handover/AncMRes.h"
#include "anchor/calc/engine/MorlakAccess.h"
#include "anchor/calc/engine/MorlakState.h"
#include "anchor/calc/engine/basCal.h"
#include "anchor/calc/engine/cdlgOppCalCore.h"
#include "anchor/calc/engine/clsAnchor.h"
#include "platform/msgbox/MsgBox.h"
#include "platform/selvo/Selvo.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;
using namespace basCal;

namespace {

// A method entry whose two codes are what a tendon's key and the chosen conditions refer to.
typTMSTREC Method(int16_t code, int16_t me, const std::string& name) {
  typTMSTREC m;
  m.MT_CODE = code;
  m.MT_MECODE = me;
  m.MT_MENAME = name;
  m.MT_STANUM = 1;
  return m;
}

// A tendon of method 1, 1 that differs from its neighbours in number, name and load. The load
// pairs hold a tenth of loadN first and loadN second, so 200000 gives 20000 and 200000. The 90 set
// last is the drilling diameter the hand-over tests expect to see.
typTENDONREC Tendon(int16_t num, const std::string& name, int32_t loadN) {
  typTENDONREC t;
  t.Key = {1, 1, 0, num};
  t.strTdFlg = "1";
  t.strTdName = name;
  t.sngTdSyutyou = 40;
  t.lngTdTenLd = {loadN / 10, loadN};
  t.lngTdSurLd = {loadN / 10, loadN};
  t.intTdSaku[0] = 90;
  return t;
}

}  // namespace

// Runs a small real calculation before each test, so that the hand-over has result rows to choose
// from. Both sides work in one temporary program folder, which lets a test write with the anchor
// component and read with mdlMain.
class AncMResTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three states are global and outlive a test, so they are reset before anything is filled
    // in.
    morlak::DataInit();
    basCal::DataInit();
    mdlMain::HandOverDataInit();
    // Two tendons of one method stand in for the catalogue. The weaker one is enough for both
    // result rows, so its number 0 becomes index 1 in the file.
    morlak::UseCatalogue(std::make_unique<MemoryCatalogue>(
        std::vector<typTMSTREC>{Method(1, 0, "PC鋼より線"), Method(1, 1, "標準型A")},
        std::vector<typTENDONREC>{Tendon(0, "E5-1", 200000), Tendon(1, "E5-2", 400000)}));
    auto& s = morlak::g;
    s.tables.sngKeisu[0][0] = {0.65f, 0.60f, 0.75f};
    s.tables.sngKeisu[0][1] = {0.80f, 0.75f, 0.90f};
    s.tables.limit.pusrM2.sngLow = 3;
    s.tables.limit.pusrM2.sngUpp = 10;
    s.pintUnit = 1;
    s.MainEXEPath = pf_.Path().string() + "/";
    auto& a = s.usrAnc;
    a.bytTensType = 1;
    a.usrCond[0].sngDSafetyFac = 2.5f;
    a.usrCond[1].sngResFri = 0.5f;
    a.usrCond[0].sngRndUnit = 0.5f;
    // From 30 to 35 in steps of 5 gives two inclinations and so the two result rows that the last
    // line of the set-up demands.
    a.sngGIncLow = 30;
    a.sngGIncUpp = 35;
    a.sngGIncInt = 5;
    a.IsFixTd = 0;
    a.bytExtType = 0;
    a.sngGRest = {0, 100};
    a.sngGrade = 20;
    a.sngAngFri = 0.5f;
    a.bytCalType = 1;
    a.bytEffPul = 1;
    a.bytEffClamp = 1;
    // Spacing and rows serve twice: they enter Td as 2.5 / 3, and they are the first two lines of
    // a slope hand-over.
    a.sngGHInterval = 2.5f;
    a.intGPlateNum = 3;
    a.intTendonNum = 1;
    a.usrTENDON[0].intCode = 1;
    a.usrTENDON[0].intMeCode = 1;
    a.usrTENDON[0].sngStrsAdh = {0, 1.0f};
    // 30 degrees: Po 97.5, Td = 97.5 x 2.5 / 3 = 81.25 -> 81.3 (E5-1, Ta 120);
    // 35 degrees: Po 101.8, Td = 84.83 -> 84.9.
    ASSERT_EQ(morlak::ResultCore().subCalc(), 2);
  }
  // Takes the catalogue out again, so the next user of the global state does not meet this test's
  // tendons.
  void TearDown() override { morlak::UseCatalogue(nullptr); }
  // A hand-over folder another user could write to, which is refused.
  fs::path UseSharedFolder() {
    const fs::path open = pf_.Path() / "shared";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    // Redirects the hand-over folder for the whole process, so a test that calls this sets the
    // variable back to the program folder before it ends.
    setenv("KORVEL18_USER_TEMP", open.c_str(), 1);
    return open;
  }

  testsupport::TestProgramFolder pf_;  // sets the program folder of both sides
  clsAnchor anchor_;
};

TEST_F(AncMResTest, SlopeHandOverWrittenAndReadBack) {
  // Row 2 is the 35 degree result, which is why the file below carries 35 and 84.9.
  morlak::g.PosCheckNo = 2;
  morlak::g.usrAnc.IsTate = 0;
  ASSERT_TRUE(anchor_.HandOver());
  EXPECT_EQ(anchor_.OppCalClose_Flag(), 1);
  EXPECT_EQ(anchor_.AncPlateType(), 0);  // calculation type 0
  const fs::path file = pf_.Path() / "~AncMRes.tmp";
  // Fourteen lines by hand: rows, spacing, no vertical spacing, 0, angle, Td,
  // four zeros, TD_CODE, TD_MECODE, TD_STCODE, TD_NUM + 1.
  EXPECT_EQ(testsupport::ReadAll(file),
            "3\r\n2.5\r\n#FALSE#\r\n0\r\n35\r\n84.9\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n0\r\n1\r\n");
  typHan2Inf han{};
  // A marker value: a kind 1 read must not touch the retaining-wall index, which is checked at the
  // end.
  han.DodomeSelectAncIndex.IndexKouzai = 77;
  int16_t kind = 1;
  ASSERT_EQ(mdlMain::ReadAncMRes(kind, han), 0);
  const auto& v = mdlMain::gHandOver.values;
  EXPECT_EQ(v.Dansuu, 3);
  EXPECT_FLOAT_EQ(v.Kankaku, 2.5f);
  EXPECT_FALSE(v.IsTate);
  EXPECT_FLOAT_EQ(v.Keikaku, 35.0f);
  EXPECT_FLOAT_EQ(v.Td, 84.9f);
  EXPECT_EQ(han.SelectAncIndex.IndexKouzai, 1);
  EXPECT_EQ(han.SelectAncIndex.IndexKouhou, 1);
  EXPECT_EQ(han.SelectAncIndex.IndexKikaku, 0);
  // The tendon has number 0 in its key and the file stores the number plus one, hence 1.
  EXPECT_EQ(han.SelectAncIndex.IndexYobina, 1);
  EXPECT_EQ(han.SelectAncIndex.IndexPlate, -1);
  EXPECT_EQ(han.AutoCalcAncIndex, han.SelectAncIndex);
  EXPECT_EQ(han.DodomeSelectAncIndex.IndexKouzai, 77);  // kind 1 leaves the wall's
  EXPECT_FALSE(fs::exists(file));                        // read and deleted
  // The first read deleted the file, so a second one reports that nothing was handed over.
  EXPECT_EQ(mdlMain::ReadAncMRes(kind, han), 1);
}

// Covers the lines the slope test leaves at zero, and a row chosen after the results were sorted.
TEST_F(AncMResTest, VerticalSpacingAndKeyOrderPickTheDisplayedRow) {
  morlak::g.usrAnc.IsTate = -1;
  morlak::g.usrAnc.tatekankaku = 3.25;
  // Sorting comes before the choice, because PosCheckNo counts rows in the order displayed. Row 1
  // is then the 30 degree result with Td 81.3.
  morlak::ResultCore().SortDialogOk(1);
  morlak::g.PosCheckNo = 1;
  ASSERT_TRUE(anchor_.HandOver());
  const std::string text = testsupport::ReadAll(pf_.Path() / "~AncMRes.tmp");
  // Twenty characters reach exactly to the end of the vertical spacing: 3 + 5 + 8 for the first
  // three lines with their line ends, then 4 for 3.25.
  EXPECT_EQ(text.substr(0, 20), "3\r\n2.5\r\n#TRUE#\r\n3.25");
  typHan2Inf han{};
  int16_t kind = 1;
  ASSERT_EQ(mdlMain::ReadAncMRes(kind, han), 0);
  EXPECT_TRUE(mdlMain::gHandOver.values.IsTate);
  EXPECT_FLOAT_EQ(mdlMain::gHandOver.values.TateKankaku, 3.25f);
  EXPECT_FLOAT_EQ(mdlMain::gHandOver.values.Td, 81.3f);
}

// Follows the retaining-wall path, where the rows line is 1 although three rows are set, and
// checks both meanings of the spacing line.
TEST_F(AncMResTest, RetainingWallHandOverAndItsReader) {
  auto& a = morlak::g.usrAnc;
  a.bytExtType = 1;
  a.usrHor[0].bytHorUnit = 1;  // force per anchor: the spacing line carries 1
  a.sngHInterval = 2.0f;
  morlak::g.PosCheckNo = 1;
  std::array<std::string, 6> frame;
  ASSERT_TRUE(cdlgOppCalCore::Confirm(&frame));
  EXPECT_EQ(frame[0], "PC鋼より線");
  EXPECT_EQ(frame[1], "E5-1");
  EXPECT_EQ(frame[2], "30");
  EXPECT_EQ(frame[3], "90");
  EXPECT_EQ(frame[4], "81.3");
  auto c = cdlgOppCalCore::ShowConditions();
  EXPECT_EQ(c.caption, "腹起こし工計算へ代入");
  EXPECT_FALSE(c.rowsLineVisible);
  EXPECT_FALSE(c.spacingLineVisible);
  EXPECT_EQ(c.lblData[0], "  81.3");
  EXPECT_EQ(c.unit0, "(kN/本)");
  // The first four lines only, three characters each: one row, 1 in place of a spacing, and two
  // zeros for the vertical spacing.
  EXPECT_EQ(testsupport::ReadAll(pf_.Path() / "~AncMRes.tmp").substr(0, 12), "1\r\n1\r\n0\r\n0\r\n");
  typHan2Inf han{};
  int16_t kind = 2;
  ASSERT_EQ(mdlMain::ReadAncMRes(kind, han), 0);
  EXPECT_EQ(han.DodomeSelectAncIndex.IndexYobina, 1);
  EXPECT_EQ(han.DodomeDefaultAncIndex, han.DodomeSelectAncIndex);
  // Kind 2 must leave the slope index at its initial 0.
  EXPECT_EQ(han.SelectAncIndex.IndexYobina, 0);
  // With unit 0 the same anchor is handed over again, and the spacing line now carries the
  // interval 2 set above.
  a.usrHor[0].bytHorUnit = 0;
  ASSERT_TRUE(cdlgOppCalCore::Confirm());
  EXPECT_EQ(testsupport::ReadAll(pf_.Path() / "~AncMRes.tmp").substr(0, 8), "1\r\n2\r\n0\r");
}

// A failed write must show in three places: the return value, the close flag that stays 0, and one
// message box.
TEST_F(AncMResTest, AFileThatCannotBeWrittenIsNotAConfirmedHandOver) {
  // A hand-over folder another user could write to is refused.
  const fs::path open = UseSharedFolder();
  morlak::g.PosCheckNo = 1;
  // Collects the message boxes raised from here on, so it has to exist before the hand-over is
  // tried.
  msgbox::Recorder rec;
  EXPECT_FALSE(anchor_.HandOver());
  EXPECT_EQ(anchor_.OppCalClose_Flag(), 0);
  ASSERT_EQ(rec.Boxes().size(), 1u);
  EXPECT_EQ(rec.Boxes()[0].title, "環境エラー");
  EXPECT_FALSE(fs::exists(open / "~AncMRes.tmp"));
  setenv("KORVEL18_USER_TEMP", pf_.Path().c_str(), 1);
}

// The frame-drawing data the main program gives the calculation learns the
// handed-over anchor: base method, tendon, angle, drilling diameter, Td and
// an empty text, in this order after what it held; also when the file
// cannot be written.
TEST_F(AncMResTest, AHandOverNamesTheAnchorInTheFrameDrawingData) {
  auto data = std::make_shared<selvo::SelvoData>();
  // An item held beforehand shows that the hand-over appends its own items after it and leaves it
  // alone.
  data->SetText("SpanY", "1.5");
  CDataCheck check;
  typ_Anc chosen{};
  // The calculation call is what passes the data object to the anchor component; the hand-over
  // afterwards writes into the same shared object.
  anchor_.ExecCalc(morlak::g.usrAnc, 0, 0, check, chosen, data);
  morlak::g.PosCheckNo = 1;
  ASSERT_TRUE(anchor_.HandOver());
  using Item = selvo::SelvoData::Item;
  const std::vector<Item> first{{"SpanY", std::string("1.5")},      {"KouzaiSyubetu", std::string("PC鋼より線")},
                                {"Tendon", std::string("E5-1")},    {"Anckeikaku", std::string("30")},
                                {"Sakukoukei", std::string("90")},  {"Td", std::string("81.3")},
                                {"AnchorNote", std::string()}};
  EXPECT_EQ(data->Items(), first);
  UseSharedFolder();
  // Choosing the other row makes the update visible: the angle goes from 30 to 35 and Td from 81.3
  // to 84.9, though the file is refused.
  morlak::g.PosCheckNo = 2;
  msgbox::Recorder rec;
  EXPECT_FALSE(anchor_.HandOver());
  setenv("KORVEL18_USER_TEMP", pf_.Path().c_str(), 1);
  EXPECT_EQ(data->Text("Anckeikaku"), "35");
  EXPECT_EQ(data->Text("Td"), "84.9");
  // An equal count means the second hand-over replaced its items in place and did not add them
  // again.
  EXPECT_EQ(data->Items().size(), first.size());
}

TEST_F(AncMResTest, ReaderKeepsValuesOfDamagedLines) {
  // Values from an earlier hand-over. Kankaku meets the unreadable line "abc" and has to survive,
  // while Td is overwritten by the sixth line.
  mdlMain::gHandOver.values.Kankaku = 9.5f;
  mdlMain::gHandOver.values.Td = 7;
  const fs::path file = pf_.Path() / "~AncMRes.tmp";
  testsupport::WriteAll(file, "2\r\nabc\r\n#TRUE#\r\n1.5\r\n40\r\n99999999\r\n");  // short, two bad
  typHan2Inf han{};
  han.SelectAncIndex.IndexKouzai = 5;
  int16_t kind = 1;
  ASSERT_EQ(mdlMain::ReadAncMRes(kind, han), 0);
  // A reference to the shared values, so the last check of this test sees the state after the
  // second read as well.
  const auto& v = mdlMain::gHandOver.values;
  EXPECT_EQ(v.Dansuu, 2);
  EXPECT_FLOAT_EQ(v.Kankaku, 9.5f);
  EXPECT_TRUE(v.IsTate);
  EXPECT_FLOAT_EQ(v.TateKankaku, 1.5f);
  EXPECT_FLOAT_EQ(v.Keikaku, 40);
  // Large, but within the range of a float, so the line converts and replaces the 7.
  EXPECT_FLOAT_EQ(v.Td, 99999999.0f);
  EXPECT_EQ(han.SelectAncIndex.IndexKouzai, 5);  // line 11 missing
  // The plate index is set to -1 without looking at the file, so it changes even though the index
  // lines are missing.
  EXPECT_EQ(han.SelectAncIndex.IndexPlate, -1);
  EXPECT_FALSE(fs::exists(file));
  // Garbage bytes and an overlong file neither crash nor loop.
  testsupport::WriteAll(file, std::string(100000, '\xff'));
  EXPECT_EQ(mdlMain::ReadAncMRes(kind, han), 0);
  // The garbage holds no number for the first line, so the row count from the read before stays.
  EXPECT_EQ(v.Dansuu, 2);
}

TEST_F(AncMResTest, TheRetainingWallAnchorResultIsCopiedOnceAndTheFileDeleted) {
  const std::string file = mdlMain::AncMResPath();
  // Nearly every line has a value of its own, so a field filled from the wrong line would show.
  testsupport::WriteAll(file, "1\r\n2.5\r\n#TRUE#\r\n4.25\r\n5.5\r\n6.75\r\n9\r\n250\r\n0.5\r\n0.125\r\n11\r\n12\r\n13\r\n14\r\n");
  typANCINF dodome{};
  dodome.usrHor[0].bytHorUnit = 0;
  typHanInf h{};
  typHan2Inf han2{};
  ASSERT_EQ(mdlMain::ReadDodomeAncResult(dodome, h, han2), 0);
  EXPECT_EQ(h.KH_l, 2.5f);
  EXPECT_EQ(h.KH_alfa, 5.5f);
  EXPECT_EQ(h.KH_Td, 6.75f);
  // Thickness 9 and width 250 each go to two fields of the record, so both copies are checked.
  EXPECT_EQ(h.PAtsusa, 9.0f);
  EXPECT_EQ(h.KD_t2, 9.0f);
  EXPECT_EQ(h.Shiatsu[1][2], 250.0f);
  EXPECT_EQ(h.KD_u, 250.0f);
  EXPECT_EQ(h.KD_D, 0.5f);
  EXPECT_EQ(h.KD_Dr, 0.125f);
  const typSelectAncIndex want{11, 12, 13, 14, -1, -1};
  EXPECT_EQ(han2.DodomeSelectAncIndex, want);
  EXPECT_EQ(han2.DodomeDefaultAncIndex, want);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(mdlMain::ReadDodomeAncResult(dodome, h, han2), 1);

  // With the per-anchor unit the spacing is not taken.
  testsupport::WriteAll(file, "1\n7.5\n0\n4\n5\n6\n7\n8\n9\n10\n1\n2\n3\n4\n");
  // The file now says 7.5, but with this unit KH_l must keep the 2.5 of the first read. The
  // inclination still changes to 5, which proves the file was read. Its lines end in a bare line
  // feed, so that form is covered too.
  dodome.usrHor[0].bytHorUnit = 1;
  ASSERT_EQ(mdlMain::ReadDodomeAncResult(dodome, h, han2), 0);
  EXPECT_EQ(h.KH_l, 2.5f);
  EXPECT_EQ(h.KH_alfa, 5.0f);
}

// Bounded fuzzing under the sanitizers, each case in a child with a time
// limit: a damaged hand-over file (lines lost, doubled, swapped; values
// replaced by ones no field holds) is read and deleted without a message; a
// value that does not read keeps the one before, so every field stays
// finite, and the plate and nut indexes are never taken from the file.
TEST_F(AncMResTest, DamagedHandOverFilesAreReadAndDeletedKeepingEveryValueFinite) {
  // One sound file with each kind of line end, to be damaged below.
  const std::vector<std::string> seeds = {
      "1\r\n2.5\r\n#TRUE#\r\n4.25\r\n5.5\r\n6.75\r\n9\r\n250\r\n0.5\r\n0.125\r\n11\r\n12\r\n13\r\n14\r\n",
      "3\n1.5\n#FALSE#\n0\n30\n412.5\n22\n300\n0.135\n0.115\n0\n1\n2\n3\n"};
  // About one case in three gets general damage to the text; the others have values swapped for
  // entries of the list.
  auto damage = [](const std::string& t, std::mt19937& rng) {
    // Chosen at the edges of the fields: 1e39 is too large for a float, 32768 is one above the
    // 16-bit range, and 32767.5 rounds up to 32768. Others are not plain numbers, such as the
    // unclosed "#TRUE".
    static const std::vector<std::string> kValues = {"1e39", "-1e39", "1e300", "32768", "-32769", "32767.5", "nan",
                                                     "inf", "&H7FFF", "1,5", "", "#TRUE", "-0", "1e-50", "\xff\xfe"};
    if (rng() % 3 == 0) return testsupport::Damage(t, rng);
    return testsupport::ReplaceValue(
        t, rng, kValues, [](const std::string& s, size_t i) { return i == 0 || s[i - 1] == '\n'; }, "\r\n");
  };
  const fs::path file = pf_.Path() / "~AncMRes.tmp";
  constexpr int kCases = 3000;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 5, 74104, damage, [&](const std::string& bytes, std::string& note) {
    // Each damaged text is read as both kinds, since they fill different indexes. The file is
    // written anew each time because a read deletes it.
    for (int16_t kind : {1, 2}) {
      // Starts from the finite defaults, so a value that is not finite must come from this read.
      mdlMain::HandOverDataInit();
      testsupport::WriteAll(file, bytes);
      typHan2Inf han{};
      msgbox::Recorder boxes;
      // The reader takes kind by reference, so it gets a copy and the checks below rely on the
      // loop's own value.
      int16_t k = kind;
      // The comma sets the note first and then returns the number, so each broken rule has its own
      // code and text.
      if (mdlMain::ReadAncMRes(k, han) != 0) return note = "not read", 1;
      if (fs::exists(file)) return note = "the file stayed", 2;
      if (!boxes.Boxes().empty()) return note = "a message", 3;
      const auto& v = mdlMain::gHandOver.values;
      for (float f : {v.Kankaku, v.TateKankaku, v.Keikaku, v.Td, v.DaizaD, v.DaizaDr})
        if (!std::isfinite(f)) return note = "a value not finite", 4;
      const auto& idx = kind == 1 ? han.SelectAncIndex : han.DodomeSelectAncIndex;
      if (idx.IndexPlate != -1 || idx.IndexNut != -1) return note = "plate or nut index taken", 5;
      // The selected index and its copy must agree even when some index lines were unreadable.
      if (!(idx == (kind == 1 ? han.AutoCalcAncIndex : han.DodomeDefaultAncIndex))) return note = "index copy differs", 6;
    }
    note = "read";
    return 0;
  }, &read);
  // Reports each failure separately, so one bad case does not hide the others.
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "fuzz anchor hand-over file: " << kCases << " cases, " << read << " read, " << failures.size()
            << " failed\n";
}
