#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "MainEXE/project/RecordTestFill.h"
#include "MainEXE/project/SerzData.h"
#include "MainEXE/terrain/TerrainData.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/OwnProcess.h"
#include "platform/testsupport/TestProgramFolder.h"

using testsupport::ReadAll;
using testsupport::TempDir;
using testsupport::WriteAll;
using vb::BinFile;

namespace {

const auto I = testsupport::I16;
const auto D = testsupport::D64;


TEST(TerrainDataTest, DisplayRangeIs68BytesInFieldOrder) {
  TempDir dir;
  const std::string path = (dir.Path() / "h.bin").string();
  typHyoujiHani h;
  {
    BinFile f(path, BinFile::Mode::Write);
    WriteRecord(f, h);
    f.Close();
  }
  const std::string expect = D(0) + D(100) + D(0) + D(100) + I(1) + I(1) + D(10) + D(10) + D(20) + D(20);
  ASSERT_EQ(expect.size(), 68u);
  EXPECT_EQ(ReadAll(path), expect);

  FillDistinct(h);
  {
    BinFile f(path, BinFile::Mode::Write);
    WriteRecord(f, h);
    f.Close();
  }
  const std::string bytes = ReadAll(path);
  {
    BinFile f(path, BinFile::Mode::Read);
    typHyoujiHani back;
    ReadRecord(f, back);
    EXPECT_TRUE(RecordsEqual(back, h));
  }
  WriteAll(path, bytes.substr(0, 67));
  BinFile f(path, BinFile::Mode::Read);
  typHyoujiHani target;
  EXPECT_THROW(ReadRecord(f, target), vb::VbError);
  EXPECT_TRUE(RecordsEqual(target, typHyoujiHani{}));
}

TEST(TerrainDataTest, ProgramStartState) {
  terrain::DataInit();
  const auto& t = terrain::State();
  EXPECT_EQ(t.TikeiZahyouCount[23], 0);
  EXPECT_EQ(t.FutuukaList->count(), 0);
  EXPECT_EQ(t.FutuukaFlag, 0);
  EXPECT_EQ(t.HyoujiHani.Xmax, 100);
  EXPECT_EQ(t.TikeiZahyou.size(), 24u);
  EXPECT_EQ(t.TikeiZahyou[0].size(), 501u);
}

// The set is made by the first thread to ask for it; every other thread
// must find that same set, in its program-start state, however the threads
// meet at its making.
TEST(TerrainDataTest, TheSetMadeFirstOnOtherThreadsIsTheOneEveryThreadFinds) {
  if (!testsupport::InAProcessOfItsOwn()) return;  // the set is made once a process
  std::array<TerrainData*, 4> seen{};
  {
    std::vector<std::thread> threads;
    for (TerrainData*& s : seen) threads.emplace_back([&s] { s = &terrain::State(); });
    for (std::thread& t : threads) t.join();
  }
  TerrainData& t = terrain::State();
  for (TerrainData* s : seen) EXPECT_EQ(s, &t);
  const auto fresh = std::make_unique<TerrainData>();
  EXPECT_EQ(std::memcmp(t.TikeiZahyou.data(), fresh->TikeiZahyou.data(), sizeof t.TikeiZahyou), 0);
  EXPECT_EQ(t.TikeiZahyouCount, fresh->TikeiZahyouCount);
  EXPECT_TRUE(RecordsEqual(t.HyoujiHani, fresh->HyoujiHani));
  ASSERT_NE(t.FutuukaList, nullptr);
  EXPECT_EQ(t.FutuukaList->count(), 0);
  EXPECT_EQ(t.TisouPolygonCount, 0);
  for (const TisouPolygon& p : t.TisouPolygons) {
    EXPECT_EQ(p.Points, 0);
    EXPECT_EQ(p.X, fresh->TisouPolygons[0].X);
    EXPECT_EQ(p.Y, fresh->TisouPolygons[0].Y);
    EXPECT_TRUE(p.Text.empty());
  }
}

// The file keeps 500 points of lines 0..22: a line that grew to 501 points by
// insertions loses its last point when saved.
TEST(TerrainDataTest, SavedLinesAre23By500AndPoint500IsNotKept) {
  terrain::DataInit();
  auto& t = terrain::State();
  t.TikeiZahyouCount[0] = 501;
  for (int k = 0; k <= 500; ++k) t.TikeiZahyou[0][k] = {k * 1.0, k * 0.5};
  t.TikeiZahyou[22][499] = {7.25, -3.5};
  t.TikeiZahyou[23][0] = {1, 1};
  CDataZahyouList z = terrain::BuildSavedLines(t);
  ASSERT_EQ(z.count(), 23);
  for (int l = 1; l <= 23; ++l) ASSERT_EQ(z.item(l)->count(), 500);
  EXPECT_EQ(z.item(23)->item(500)->Xvalue, 7.25);

  TempDir dir;
  const std::string path = (dir.Path() / "z.bin").string();
  {
    BinFile f(path, BinFile::Mode::Write);
    SerzDataZahyouList().Serialize(z, f, false, 0);
    f.Close();
  }
  EXPECT_EQ(ReadAll(path).size(), 184096u);
  CDataZahyouList back;
  {
    BinFile f(path, BinFile::Mode::Read);
    SerzDataZahyouList().Serialize(back, f, true, 18.002f);
  }
  terrain::DataInit();
  auto& r = terrain::State();
  terrain::TakeSavedLines(back, r);
  EXPECT_EQ(r.TikeiZahyou[0][499].X, 499.0);
  EXPECT_EQ(r.TikeiZahyou[0][499].Y, 249.5);
  EXPECT_EQ(r.TikeiZahyou[0][500].X, 0.0);  // not in the file
  EXPECT_EQ(r.TikeiZahyou[22][499].Y, -3.5);
  EXPECT_EQ(r.TikeiZahyou[23][0].X, 0.0);
}

TEST(TerrainDataTest, ReadCoordinatesAreRoundedToThreeDecimals) {
  if (vb::Format(1.23456, "0.000") != "1.235") GTEST_SKIP() << "vb::Format not available yet";
  CDataZahyouList z;
  auto p = z.AddNew()->AddNew();
  p->Xvalue = 1.23456;
  p->Yvalue = -2.0005;
  TerrainData t;
  terrain::TakeSavedLines(z, t);
  EXPECT_EQ(t.TikeiZahyou[0][0].X, 1.235);
  EXPECT_EQ(t.TikeiZahyou[0][0].Y, -2.001);
}

// A coordinate block laid out by hand with more than the file keeps: 24
// lines, the first of 501 points, the second of 2. Lines 0..22 and points
// 0..499 are taken (rounded); line 23 and point 500 keep what they held.
TEST(TerrainDataTest, ReadBlockGivesBackOnlyLines0To22AndPoints0To499) {
  const auto L = testsupport::L32;
  std::string block = L(24) + L(501);
  for (int k = 0; k <= 500; ++k) block += D(k + 0.0004) + D(-k);
  block += L(2) + D(1.5) + D(2.5) + D(3.5) + D(4.5);
  for (int l = 2; l < 23; ++l) block += L(0);
  block += L(1) + D(9) + D(9);  // line 23: not kept
  TempDir dir;
  const std::string path = (dir.Path() / "z.bin").string();
  WriteAll(path, block);
  BinFile f(path, BinFile::Mode::Read);
  const std::vector<XYLineBytes> lines = ReadZahyouListBytes(f);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(f.BytesLeft(), 0u);

  auto t = std::make_unique<TerrainData>();
  t->TikeiZahyou[0][500] = {-5, -6};
  t->TikeiZahyou[1][2] = {-7, -8};
  t->TikeiZahyou[5][0] = {11, 12};
  t->TikeiZahyou[23][0] = {-1, -2};
  terrain::TakeSavedLines(lines, *t);
  EXPECT_EQ(t->TikeiZahyou[0][0].X, 0.0);
  EXPECT_EQ(t->TikeiZahyou[0][499].X, 499.0);
  EXPECT_EQ(t->TikeiZahyou[0][499].Y, -499.0);
  EXPECT_EQ(t->TikeiZahyou[0][500].X, -5.0);
  EXPECT_EQ(t->TikeiZahyou[0][500].Y, -6.0);
  EXPECT_EQ(t->TikeiZahyou[1][1].Y, 4.5);
  EXPECT_EQ(t->TikeiZahyou[1][2].X, -7.0);
  EXPECT_EQ(t->TikeiZahyou[5][0].X, 11.0);  // a line of no points changes nothing
  EXPECT_EQ(t->TikeiZahyou[23][0].X, -1.0);
  EXPECT_EQ(t->TikeiZahyou[23][0].Y, -2.0);
}

// Polygon vertices are values: copies and assignments of the terrain set
// keep their own, in both directions between written and unwritten tables.
TEST(TerrainDataTest, PolygonVerticesAreCopiedAndAssignedAsValues) {
  auto a = std::make_unique<TerrainData>();
  const TerrainData& ca = *a;
  EXPECT_EQ(ca.TisouPolygons[3].X[1000], 0.0);
  a->TisouPolygons[3].X[1000] = 2.5;
  a->TisouPolygons[3].Y[0] = -1.0;

  auto copy = std::make_unique<TerrainData>(*a);
  copy->TisouPolygons[3].X[1000] = 7.0;
  EXPECT_EQ(ca.TisouPolygons[3].X[1000], 2.5);
  EXPECT_EQ(copy->TisouPolygons[3].Y[0], -1.0);

  // Onto an unwritten table, then from one: the target takes the values.
  auto b = std::make_unique<TerrainData>();
  *b = *a;
  EXPECT_EQ(b->TisouPolygons[3].X[1000], 2.5);
  a->TisouPolygons[3].X[1000] = 3.0;
  EXPECT_EQ(b->TisouPolygons[3].X[1000], 2.5);
  *b = TerrainData{};
  const TerrainData& cb = *b;
  EXPECT_EQ(cb.TisouPolygons[3].X[1000], 0.0);
  EXPECT_EQ(cb.TisouPolygons[3].Y[0], 0.0);

  // A table written with zeros equals one never written; any other value
  // makes them differ.
  PolygonCoords zeros, never;
  for (size_t k = 0; k < zeros.size(); ++k) zeros[k] = 0.0;
  EXPECT_EQ(zeros, never);
  zeros[1000] = 1e-300;
  EXPECT_FALSE(zeros == never);
}

// Hand cases, interval 5: 1.2..48.7 -> Int(0.24) x 5 = 0 .. (Int(48.65 / 5)
// + 1) x 5 = 50; 0..50.03 -> 0..(Int(9.996) + 1) x 5 = 50; 0..50.06 ->
// (Int(10.002) + 1) x 5 = 55; -3 -> Int(-0.6) x 5 = -5. Entered the other
// way round (minimum 48.7, maximum 1.2) the fields keep their order: the
// maximum field goes down to 0, the minimum field up to 50. Equal ends 12:
// the maximum field 10, the minimum field (Int(11.95 / 5) + 1) x 5 = 15.
TEST(TerrainDataTest, DisplayRangeSnapsOutwardToTheGrid) {
  struct Case {
    double mn, mx, wantMn, wantMx;
  };
  for (const Case& c : {Case{1.2, 48.7, 0, 50}, Case{0, 50.03, 0, 50}, Case{0, 50.06, 0, 55}, Case{-3, 20, -5, 20},
                        Case{48.7, 1.2, 50, 0}, Case{12, 12, 15, 10}}) {
    typHyoujiHani h{};
    h.Xmin = c.mn;
    h.Xmax = c.mx;
    h.Ymin = c.mn;
    h.Ymax = c.mx;
    h.GridX = h.GridY = 5;
    terrain::RoundHyoujiHani(h);
    EXPECT_DOUBLE_EQ(h.Xmin, c.wantMn) << c.mn << ".." << c.mx;
    EXPECT_DOUBLE_EQ(h.Xmax, c.wantMx) << c.mn << ".." << c.mx;
    EXPECT_DOUBLE_EQ(h.Ymin, c.wantMn) << c.mn << ".." << c.mx;
    EXPECT_DOUBLE_EQ(h.Ymax, c.wantMx) << c.mn << ".." << c.mx;
  }
}

TEST(TerrainDataTest, SoilClassNames) {
  EXPECT_EQ(terrain::DoshitsuName(0), "未設定");
  EXPECT_EQ(terrain::DoshitsuName(2), "粘性土");
  EXPECT_EQ(terrain::DoshitsuName(10), "硬岩");
  EXPECT_EQ(terrain::DoshitsuName(11), "未設定");
  EXPECT_EQ(terrain::DoshitsuName(-1), "未設定");
}

}  // namespace
