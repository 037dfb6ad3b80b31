/*
 * Pins the byte layout of the automatic-layout condition records and the two sets of starting
 * values they can have. The fixture writes a record to a temporary file and hands back its raw
 * bytes, which are compared with strings built field by field. The same fixture reads records back
 * whole and truncated. A separate test without files contrasts the zeroed program-start state with
 * the defaults of a freshly constructed record.
 */
#include <gtest/gtest.h>

#include "MainEXE/layout/LayoutRecords.h"
#include "MainEXE/project/RecordTestFill.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

const auto I = testsupport::I16;
const auto L = testsupport::L32;
const auto S = testsupport::F32;
const auto D = testsupport::D64;


struct LayoutFileTest : ::testing::Test {
  TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string path = (dir.Path() / "l.bin").string();
  template <class T>
  std::string Bytes(const T& rec) {
    {
      // The inner block closes and destroys the file object before ReadAll opens the same path.
      BinFile f(path, BinFile::Mode::Write);
      WriteRecord(f, rec);
      f.Close();
    }
    return ReadAll(path);
  }
  template <class T>
  void RoundTripAndCuts() {
    T filled;
    FillDistinct(filled, 11);
    const std::string bytes = Bytes(filled);
    EXPECT_EQ(bytes.size(), RecordFileSize(filled));
    WriteAll(path, bytes);
    {
      BinFile f(path, BinFile::Mode::Read);
      T back{};
      ReadRecord(f, back);
      EXPECT_TRUE(RecordsEqual(back, filled));
      EXPECT_TRUE(f.AtEnd());
    }
    // A failed read must leave the target as constructed and the file back at position 0. For a
    // 134-byte record the cuts are 1, 67 and 133 bytes; the first ends inside the leading 2-byte
    // integer.
    const T sentinel{};
    for (size_t cut : {size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
      WriteAll(path, bytes.substr(0, cut));
      BinFile f(path, BinFile::Mode::Read);
      T target{};
      EXPECT_THROW(ReadRecord(f, target), vb::VbError) << cut;
      EXPECT_TRUE(RecordsEqual(target, sentinel)) << cut;
      EXPECT_EQ(f.Pos(), 0u);
    }
  }
};

// The new-project values of the project file, field by field by hand.
TEST_F(LayoutFileTest, NewProjectRecordsAsWrittenByHand) {
  // のり枠 in CP932: 82 CC 82 E8 98 67
  EXPECT_EQ(Bytes(typAutoCalcHogo{}),
            I(0) + I(6) + "\x82\xCC\x82\xE8\x98\x67" + L(0) + S(-1e38f));
  EXPECT_EQ(RecordFileSize(typAutoCalcHogo{0, "", 0, 0}), 12u);

  // Each such group takes 2 + 8 + 8 = 18 bytes, so four of them add 72.
  const std::string len05 = I(1) + D(0) + D(0.5);
  const std::string len1 = I(1) + D(0) + D(1);
  EXPECT_EQ(Bytes(typAutoCalcHanN{}), I(0) + D(0) + D(4) + I(0) + D(0) + I(1) + D(0.5) + len05 +
                                          len05 + len05 + len05 + I(0) + D(0) + I(0) + D(0) + S(0));
  EXPECT_EQ(Bytes(typAutoCalcHanH{}),
            I(2) + I(0) + I(1) + len1 + len1 + len05 + len05 + S(0) + I(0));
  EXPECT_EQ(Bytes(UniversalBoardDefaults()),
            I(1) + I(0) + I(1) + len1 + len1 + len05 + len05 + S(0) + I(0));
  EXPECT_EQ(Bytes(typAutoCalcHanJ{}),
            I(1) + len1 + len1 + len05 + len05 + I(0) + D(0) + D(0) + S(0));
  EXPECT_EQ(Bytes(typAutoCalcHanR{}), I(2) + I(0) + I(4) + I(0) + D(0) + I(1) + D(0.5) + len05 +
                                          len05 + len05 + len05 + S(0));
  EXPECT_EQ(Bytes(typAutoCalcHan2{}),
            I(1) + len05 + len05 + I(0) + D(-1e308) + I(0) + I(0) + I(0));
}

TEST_F(LayoutFileTest, RecordSizesFollowTheFieldTables) {
  // From the fields written above: 38 + 72 + 24 = 134.
  EXPECT_EQ(RecordFileSize(typAutoCalcHanN{}), 134u);
  EXPECT_EQ(RecordFileSize(typAutoCalcHanH{}), 84u);
  EXPECT_EQ(RecordFileSize(typAutoCalcHanJ{}), 96u);
  EXPECT_EQ(RecordFileSize(typAutoCalcHanR{}), 102u);
  EXPECT_EQ(RecordFileSize(typAutoCalcHan2{}), 54u);
  EXPECT_EQ(RecordFileSize(typAutoCalcHogo{}), 12u + 6u);
}

TEST_F(LayoutFileTest, EveryRecordRoundTripsAndRefusesCuts) {
  RoundTripAndCuts<typAutoCalcHanN>();
  RoundTripAndCuts<typAutoCalcHanH>();
  RoundTripAndCuts<typAutoCalcHanJ>();
  RoundTripAndCuts<typAutoCalcHanR>();
  RoundTripAndCuts<typAutoCalcHan2>();
  RoundTripAndCuts<typAutoCalcHogo>();
}

// The two sources differ on purpose: HaitiType is 0 in the zeroed state but 4 in a constructed
// typNoriHani, so neither can stand in for the other.
TEST(LayoutStateTest, ProgramStartIsZeroedAndSlopeRangeDefaultsAreNewProjectValues) {
  layoutcond::DataInit();
  const auto& s = layoutcond::State();
  EXPECT_EQ(s.AutoCalcHanN.SpanNum, 0);
  EXPECT_EQ(s.AutoCalcHanH.TateAki.Ritu, 0);
  EXPECT_EQ(s.AutoCalcHogo.HogoName, "");
  EXPECT_EQ(s.NoriHani[10].HaitiType, 0);
  EXPECT_EQ(s.RSIPourCount, 0);
  const typNoriHani n{};
  EXPECT_EQ(n.HaitiType, 4);
  EXPECT_EQ(n.Pich[3], 0.5);
  EXPECT_EQ(n.Pich[4], 0.5);
  EXPECT_EQ(n.MaxAnc, -32768);
  EXPECT_EQ(n.AncEndType, 1);
  EXPECT_EQ(n.AncEndRitu, 0.5);
  EXPECT_EQ(n.AncEndLength, -32768.0);
}

}  // namespace
