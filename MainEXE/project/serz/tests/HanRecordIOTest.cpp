/*
 * Holds the two reaction body records and single Variant cells to bytes spelled out by hand, then
 * covers round trips and refusals. Tests write through the fixture, which closes the file and
 * returns its raw bytes, and read from the same path, so a test that needs damaged input
 * overwrites that path first. A refused read has to leave target and file position as they were,
 * and a refused write has to leave the file empty.
 */
#include <gtest/gtest.h>

#include "MainEXE/project/serz/HanRecordIO.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/model/HanRecordTestFill.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

using testsupport::Bytes;

struct HanRecordIOTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "rec.bin").string();

  // Runs fn on a file opened for writing and returns the bytes. The inner scope ends the BinFile
  // before ReadAll opens the same path.
  template <class Fn>
  std::string Written(Fn&& fn) {
    {
      BinFile f(path, BinFile::Mode::Write);
      fn(f);
      f.Close();
    }
    return ReadAll(path);
  }
};

const std::string kNE = Bytes({0x99, 0x76, 0x96, 0xFE});  // Single -1e38
const std::string kNone6 = std::string(12, '\xFF');        // six Integers -1

TEST_F(HanRecordIOTest, Han2InfDefaultsByHand) {
  typHanInf r;
  typHan2Inf r2;
  HanInfDataInit(r, r2);
  std::string want = kNE + kNE + Bytes({0, 0}) + Bytes({0, 0, 0, 0, 0, 0, 0x56, 0x40}) +
                     Bytes({0, 0}) + kNone6 + kNone6 + kNone6 + kNone6 + Bytes({0, 0, 0, 0});
  ASSERT_EQ(want.size(), 72u);
  EXPECT_EQ(Written([&](BinFile& f) { WriteRecord(f, r2); }), want);
  EXPECT_EQ(RecordFileSize(r2), 72u);
}

TEST_F(HanRecordIOTest, HanInfSizesAndHandWrittenEnds) {
  typHanInf cleared{};
  // The two sizes differ by the title that HanInfDataInit sets: three characters of two bytes each
  // make 1026 + 6 = 1032. An empty text takes just its two-byte length.
  EXPECT_EQ(RecordFileSize(cleared), 1026u);
  EXPECT_EQ(Written([&](BinFile& f) { WriteRecord(f, cleared); }).size(), 1026u);

  typHanInf r;
  typHan2Inf r2;
  HanInfDataInit(r, r2);
  std::string bytes = Written([&](BinFile& f) { WriteRecord(f, r); });
  ASSERT_EQ(bytes.size(), 1032u);
  EXPECT_EQ(RecordFileSize(r), 1032u);

  // Chikumei, Sokusenmei, Bikou empty; Hosei 0; Hosei_H, Hosei_V 0; Type_Han 1;
  // FukitukeZaiIndex 0; FukitukeZai empty; WakuCalcType 0; Han_Title "吹付枠";
  // Type_PC(0..1), Type_PUC(0..2), Type_FIT 0; Type_FFU 1.
  std::string head = Bytes({0, 0, 0, 0, 0, 0, 0, 0}) + std::string(8, '\0') +
                     Bytes({1, 0, 0, 0, 0, 0, 0, 0}) +
                     Bytes({6, 0, 0x90, 0x81, 0x95, 0x74, 0x98, 0x67}) + std::string(12, '\0') +
                     Bytes({1, 0});
  EXPECT_EQ(bytes.substr(0, head.size()), head);

  // ... intKoalaKoubaiCheck 1, sngKoalaKoubai 1.0 1.2 1.5, intKoalaDoshitu,
  // Type_RCC, Type_KIT, Type_DSC, IsAPLSheetEsty, bolShiatuCalcONOFF all 0.
  std::string tail = Bytes({1, 0, 0, 0, 0x80, 0x3F, 0x9A, 0x99, 0x99, 0x3F, 0, 0, 0xC0, 0x3F}) +
                     std::string(12, '\0');
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
}

TEST_F(HanRecordIOTest, VariantCellsByHand) {
  // A cell is a two-byte type code followed by the value in its own width: Long 70000 is
  // 0x00011170, hence 70 11 01 00. A String has a byte count before its text, here 3 for one
  // double-byte character plus 'A'. Empty and Null have no value bytes at all.
  struct Case {
    VbVariant v;
    std::string bytes;
  } cases[] = {
      {VbVariant(), Bytes({0, 0})},
      {VbVariant::Null(), Bytes({1, 0})},
      {VbVariant::Integer(-2), Bytes({2, 0, 0xFE, 0xFF})},
      {VbVariant::Long(70000), Bytes({3, 0, 0x70, 0x11, 0x01, 0x00})},
      {VbVariant::Single(1.5f), Bytes({4, 0, 0, 0, 0xC0, 0x3F})},
      {VbVariant::Double(-2.0), Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0xC0})},
      {VbVariant::String("枠A"), Bytes({8, 0, 3, 0, 0x98, 0x67, 'A'})},
      {VbVariant::Boolean(true), Bytes({11, 0, 0xFF, 0xFF})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written([&](BinFile& f) { PutVariant(f, c.v); }), c.bytes) << c.v.Type();
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_EQ(GetVariant(f), c.v);
    EXPECT_TRUE(f.AtEnd());
  }
}

TEST_F(HanRecordIOTest, UnknownVariantTypeIsAClearError) {
  for (int code : {6, 7, 9, 17, 0x2002, -1}) {
    // Both code bytes count: 0x2002 has the low byte 2, which alone would read as an Integer.
    // Eight bytes follow the code, so the failure is due to the code and not to a short file.
    WriteAll(path, Bytes({code & 0xFF, (code >> 8) & 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}));
    BinFile f(path, BinFile::Mode::Read);
    try {
      GetVariant(f);
      FAIL() << code;
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), vb::errTypeMismatch);
      EXPECT_NE(e.Description().find("Variant"), std::string::npos);
    }
    EXPECT_EQ(f.Pos(), 0u);
  }
}

TEST_F(HanRecordIOTest, RoundTripOfEveryField) {
  typHanInf a{};
  FillHanRecordDistinct(a);
  typHan2Inf a2{};
  FillHanRecordDistinct(a2, 500);
  ASSERT_NE(a, typHanInf{});
  std::string bytes = Written([&](BinFile& f) {
    WriteRecord(f, a);
    WriteRecord(f, a2);
  });
  EXPECT_EQ(bytes.size(), RecordFileSize(a) + 72);

  typHanInf b;
  typHan2Inf b2;
  BinFile f(path, BinFile::Mode::Read);
  ReadRecord(f, b);
  ReadRecord(f, b2);
  EXPECT_TRUE(f.AtEnd());
  EXPECT_EQ(b2, a2);
  // Field by field, so a difference names its field.
  VisitFields([](const HanFieldName& n, const auto& x, const auto& y) { EXPECT_EQ(x, y) << n.Text(); },
              a, b);
  EXPECT_EQ(b, a);
}

TEST_F(HanRecordIOTest, TruncatedRecordsFailAndLeaveTheTarget) {
  typHanInf a{};
  FillHanRecordDistinct(a);
  std::string full = Written([&](BinFile& f) { WriteRecord(f, a); });
  typHanInf keep;
  typHan2Inf keep2;
  HanInfDataInit(keep, keep2);
  // The cuts run from an empty file to one byte short. Each pass starts from a new copy of keep,
  // so a target assigned in part would show.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{7}, full.size() / 2, full.size() - 1}) {
    WriteAll(path, full.substr(0, cut));
    typHanInf target = keep;
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(ReadRecord(f, target), vb::VbError) << cut;
    EXPECT_EQ(target, keep) << cut;
    EXPECT_EQ(f.Pos(), 0u);
  }
  std::string full2 = Written([&](BinFile& f) { WriteRecord(f, keep2); });
  WriteAll(path, full2.substr(0, 71));
  typHan2Inf t2{};
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_THROW(ReadRecord(f, t2), vb::VbError);
  EXPECT_EQ(t2, typHan2Inf{});
}

TEST_F(HanRecordIOTest, OverLongTextWritesNothing) {
  typHanInf a{};
  a.G_BP_t = std::string(40000, 'x');
  // The exception is caught inside the callback, so Close still runs and the file can be read. The
  // empty result shows that the text length is tested before the first field goes out.
  EXPECT_EQ(Written([&](BinFile& f) { EXPECT_THROW(WriteRecord(f, a), vb::VbError); }), "");
}

}  // namespace
