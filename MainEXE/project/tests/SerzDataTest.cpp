/*
 * Pins down the binary form of the point, line and thickness lists: a 4-byte count comes first,
 * then the rows, with doubles and integers low byte first. Each test goes through one temporary
 * file. WriteBytes serializes an object and hands back the raw bytes, and ReadBytes puts given
 * bytes in the file and reads them into an object. Expected bytes are built by hand with L32, I16
 * and D64, so a matching mistake in writer and reader cannot hide. The last two tests feed damaged
 * input and check that a failed read changes neither the target nor the file position.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "MainEXE/project/SerzData.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

using testsupport::L32;
using testsupport::I16;
using testsupport::D64;


struct SerzDataTest : ::testing::Test {
  TempDir dir;
  std::string path = (dir.Path() / "s.bin").string();

  // S is the serializer and T the object it handles. The file is closed and the BinFile gone
  // before ReadAll opens the same path, so the returned bytes are the complete output.
  template <class S, class T>
  std::string WriteBytes(T& obj) {
    {
      BinFile f(path, BinFile::Mode::Write);
      S().Serialize(obj, f, false, 0);
      f.Close();
    }
    return ReadAll(path);
  }
  // The AtEnd check makes a reader that stops too early fail, even when the values it did read are
  // right.
  template <class S, class T>
  void ReadBytes(const std::string& bytes, T& obj, float version = 18.002f) {
    WriteAll(path, bytes);
    BinFile f(path, BinFile::Mode::Read);
    S().Serialize(obj, f, true, version);
    EXPECT_TRUE(f.AtEnd());
  }
};

TEST_F(SerzDataTest, PointIsTwoDoubles) {
  CDataXY p;
  p.Xvalue = 1.5;
  p.Yvalue = -2.25;
  // 1.5 = 3FF8000000000000, -2.25 = C002000000000000
  const std::string expect = std::string("\0\0\0\0\0\0\xF8\x3F", 8) + std::string("\0\0\0\0\0\0\x02\xC0", 8);
  EXPECT_EQ((WriteBytes<SerzDataXY>(p)), expect);
  CDataXY q;
  ReadBytes<SerzDataXY>(expect, q);
  EXPECT_EQ(q.Xvalue, 1.5);
  EXPECT_EQ(q.Yvalue, -2.25);
  // A point that was never set is written with -1e308 in both coordinates, so "no value" also
  // takes the full 16 bytes.
  CDataXY n;
  EXPECT_EQ((WriteBytes<SerzDataXY>(n)), D64(-1e308) + D64(-1e308));
}

TEST_F(SerzDataTest, EmptyListIsFourZeroBytesAndEmptiesTheTarget) {
  CDataXYList empty;
  EXPECT_EQ((WriteBytes<SerzDataXYList>(empty)), std::string(4, '\0'));
  CDataXYList held;
  held.AddNew();
  held.AddNew();
  ReadBytes<SerzDataXYList>(std::string(4, '\0'), held);
  EXPECT_EQ(held.count(), 0);
  // A negative count also reads as an empty list.
  held.AddNew();
  // ReadBytes also requires the end of the file here, so a negative count uses up its own four
  // bytes and nothing more.
  ReadBytes<SerzDataXYList>(L32(-5), held);
  EXPECT_EQ(held.count(), 0);
}

TEST_F(SerzDataTest, ZahyouListOfThreeAndZeroPoints) {
  CDataZahyouList z;
  auto l1 = z.AddNew();
  for (int i = 0; i < 3; ++i) {
    auto p = l1->AddNew();
    p->Xvalue = i;
    p->Yvalue = 10 + i;
  }
  z.AddNew();
  // The size adds up as 4 bytes for the line count, 4 + 3 x 16 = 52 for the first line and 4 for
  // the empty second one, 60 in total.
  std::string expect = L32(2) + L32(3);
  for (int i = 0; i < 3; ++i) expect += D64(i) + D64(10 + i);
  expect += L32(0);
  const std::string bytes = WriteBytes<SerzDataZahyouList>(z);
  EXPECT_EQ(bytes.size(), 60u);
  EXPECT_EQ(bytes, expect);
  CDataZahyouList back;
  // This line is in the target before the read. Comparing it with item(1) afterwards shows that
  // reading puts new lines in place and does not refill or append to the old ones.
  auto old = back.AddNew();
  ReadBytes<SerzDataZahyouList>(bytes, back);
  ASSERT_EQ(back.count(), 2);
  EXPECT_NE(back.item(1), old);
  EXPECT_EQ(back.item(1)->count(), 3);
  EXPECT_EQ(back.item(2)->count(), 0);
  EXPECT_FALSE(back.CheckModify(z));
}

TEST_F(SerzDataTest, TerrainBlockOf23LinesOf500PointsIs184096Bytes) {
  CDataZahyouList z;
  for (int l = 0; l < 23; ++l) {
    auto line = z.AddNew();
    for (int k = 0; k < 500; ++k) {
      auto p = line->AddNew();
      p->Xvalue = p->Yvalue = 0;
    }
  }
  // 4 + 23 x (4 + 500 x 16) = 4 + 23 x 8004 = 184096.
  EXPECT_EQ((WriteBytes<SerzDataZahyouList>(z)).size(), 184096u);
}

TEST_F(SerzDataTest, ThicknessItemsAreFourIntegers) {
  CDataThicknessList l;
  auto it = l.AddNew();
  it->AncGroup = 1;
  it->AncMethod = 5;
  it->AncType = 2;
  // The fourth integer was never assigned and goes out as -32768, so an item takes 8 bytes whether
  // or not it is filled in.
  const std::string expect = L32(1) + I16(1) + I16(5) + I16(2) + I16(-32768);
  EXPECT_EQ((WriteBytes<SerzDataThicknessList>(l)), expect);
  CDataThicknessList back;
  ReadBytes<SerzDataThicknessList>(expect, back);
  ASSERT_EQ(back.count(), 1);
  EXPECT_FALSE(back.CheckModify(l));
}

TEST_F(SerzDataTest, DamagedListsFailAndLeaveTargetAndPosition) {
  // Each case must fail for its own reason. The truncated one announces two points (32 bytes) but
  // holds 24. The 40000 case carries all its 640000 bytes, so the limit of 32767 is the only thing
  // that can reject it.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"truncated point", L32(2) + D64(1) + D64(2) + D64(3)},
      {"count beyond the file", L32(1000000)},
      {"count over 32767", L32(40000) + std::string(40000 * 16, '\0')},
      {"half a count", std::string("\x01\x00", 2)},
  };
  for (const auto& c : cases) {
    WriteAll(path, c.bytes);
    CDataXYList target;
    // Kept to prove by identity, not just by count, that the failed read left the original point
    // in the list.
    auto keep = target.AddNew();
    keep->Xvalue = 77;
    BinFile f(path, BinFile::Mode::Read);
    EXPECT_THROW(SerzDataXYList().Serialize(target, f, true, 18), vb::VbError) << c.name;
    EXPECT_EQ(f.Pos(), 0u) << c.name;
    ASSERT_EQ(target.count(), 1) << c.name;
    EXPECT_EQ(target.item(1), keep) << c.name;
  }
  // A line list whose second line is cut short.
  WriteAll(path, L32(2) + L32(0) + L32(3) + D64(1));
  CDataZahyouList z;
  z.AddNew();
  BinFile f(path, BinFile::Mode::Read);
  EXPECT_THROW(SerzDataZahyouList().Serialize(z, f, true, 18), vb::VbError);
  EXPECT_EQ(z.count(), 1);
  EXPECT_EQ(f.Pos(), 0u);
  // A thickness list cut inside its item.
  WriteAll(path, L32(1) + I16(1) + I16(2));
  CDataThicknessList t;
  BinFile g(path, BinFile::Mode::Read);
  EXPECT_THROW(SerzDataThicknessList().Serialize(t, g, true, 18), vb::VbError);
  EXPECT_EQ(t.count(), 0);
}

// The thickness list reads its rows as the row reader reads them one by one
// after the count, whatever the bytes: every count (negative, zero, over
// 32767, beyond the file) and every cut, the values, the error and where the
// file is left.
TEST_F(SerzDataTest, ThicknessListReadsAsItsRowsReadOneByOne) {
  std::mt19937 rng(testsupport::FuzzSeed(51));
  for (int round = 0; round < testsupport::FuzzCases(400); ++round) {
    const int rows = static_cast<int>(rng() % 40);
    std::string body;
    for (int i = 0; i < 4 * rows; ++i) body += I16(static_cast<int16_t>(rng()));
    // In order: the true count, one row too many, a negative count, zero, a count over the limit
    // and an arbitrary value. The stray bytes added below number at most two, so they can never
    // complete the missing 8-byte row.
    const int32_t counts[] = {rows, rows + 1, -rows - 1, 0, 40000, static_cast<int32_t>(rng())};
    std::string bytes = L32(counts[rng() % 6]) + body;
    // The new length runs from 0 to the full size, so a cut can also fall inside the count itself.
    if (rng() % 3 == 0) bytes.resize(rng() % (bytes.size() + 1));
    bytes += std::string(rng() % 3, '\x7f');
    WriteAll(path, bytes);

    CDataThicknessList list;
    // The marker row shows whether a failed read left the list alone. The second list gets the
    // same row, so the comparison at the end covers failures too.
    list.AddNew()->Thickness = 99;
    std::string listError;
    BinFile f(path, BinFile::Mode::Read);
    try {
      SerzDataThicknessList().Serialize(list, f, true, 18);
    } catch (const vb::VbError& e) {
      listError = e.Description();
    }

    // The direct route: the count as the list reads it, then each row.
    CDataThicknessList rowsRead;
    rowsRead.AddNew()->Thickness = 99;
    std::string rowError;
    BinFile g(path, BinFile::Mode::Read);
    try {
      // 8 is the size of one row, four 2-byte integers.
      const int32_t n = ReadListCount(g, 8, "SerzDataThicknessList");
      // Rows are gathered in a temporary list and moved over only after the last one was read, so
      // an exception leaves the marker row in rowsRead.
      CDataThicknessList tmp;
      for (int32_t i = 0; i < n; ++i) SerzDataThicknessItem().Serialize(*tmp.AddNew(), g, true, 18);
      rowsRead = std::move(tmp);
    } catch (const vb::VbError& e) {
      rowError = e.Description();
      // The row reader stops where it failed, while the list reader is expected to go back to
      // where it began, so the rewind is done by hand here.
      g.Seek(0);
    }
    ASSERT_EQ(listError, rowError) << round;
    ASSERT_EQ(f.Pos(), g.Pos()) << round;
    ASSERT_EQ(list.count(), rowsRead.count()) << round;
    EXPECT_FALSE(list.CheckModify(rowsRead)) << round;
  }
}

}  // namespace
