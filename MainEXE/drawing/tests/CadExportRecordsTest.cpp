// The CAD export settings record and the layer-row serialisers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "MainEXE/drawing/CadExportRecords.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CadExportRecords, Defaults) {
  CDataCADExportInfo a, b;
  EXPECT_EQ(a.DLValue, -1e308);
  EXPECT_TRUE(a.DLFlag);
  EXPECT_EQ(a.PaperSize, 1);
  EXPECT_EQ(a.ScaleIndex, 3);
  EXPECT_EQ(a.LayerList->count(), 0);
  EXPECT_FALSE(a.CheckModify(b));
  b.CADTitle = "標準断面図";
  EXPECT_TRUE(a.CheckModify(b));
}

TEST(CadExportRecords, CopySharesTheRows) {
  CDataCADExportInfo src, dst;
  src.LayerList->AddNew()->LayerName2 = "A";
  src.LayerList->AddNew()->LayerName2 = "B";
  src.ScaleIndex = 4;
  dst.Copy(src);
  ASSERT_EQ(dst.LayerList->count(), 2);
  EXPECT_EQ(dst.ScaleIndex, 4);
  EXPECT_EQ(dst.LayerList->item(1), src.LayerList->item(1));
  src.LayerList->item(2)->LineColor = 255;
  EXPECT_EQ(dst.LayerList->item(2)->LineColor, 255);
  EXPECT_FALSE(dst.CheckModify(src));
}

TEST(CadExportRecords, ListItemsAndErrors) {
  CDataCADLayerList l;
  for (int i = 0; i < 3; ++i) l.AddNew()->Outflag = static_cast<int16_t>(i);
  auto fresh = std::make_shared<CDataCADLayeritem>();
  fresh->Outflag = 9;
  l.item(2, fresh);
  EXPECT_EQ(l.count(), 3);
  EXPECT_EQ(l.item(2)->Outflag, 9);
  EXPECT_THROW(l.item(0), vb::VbError);
  EXPECT_THROW(l.item(4), vb::VbError);
  auto clone = l.GetClone();
  EXPECT_FALSE(clone->CheckModify(l));
  clone->Add(fresh);
  EXPECT_TRUE(clone->CheckModify(l));
  l.Clear();
  EXPECT_EQ(l.count(), 0);
}

TEST(CadExportRecords, RowBytesAndRoundTrip) {
  testsupport::TempDir dir;
  const auto path = dir.Path() / "rows.bin";
  CDataCADLayerList l;
  auto row = l.AddNew();
  row->Outflag = 1;
  row->LayerName1 = "地形線";
  row->LayerName2 = "D-BGD";
  row->LineColor = 0xFFFFFF;
  row->LineThickness = 2;
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    SerzDataCADLayerItem{}.Serialize(*row, f, false, 0);
  }
  const std::string b = Bytes(path);
  ASSERT_EQ(b.size(), 25u);
  EXPECT_EQ(b.substr(0, 4), std::string("\x01\x00\x06\x00", 4));
  EXPECT_EQ(b.substr(4, 6), "\x92\x6E\x8C\x60\x90\xFC");  // 地形線 in CP932
  EXPECT_EQ(b.substr(10, 7), std::string("\x05\x00" "D-BGD", 7));
  EXPECT_EQ(b.substr(17), std::string("\xFF\xFF\xFF\x00\x02\x00\x00\x00", 8));

  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    SerzDataCADLayerList{}.Serialize(l, f, false, 0);
  }
  CDataCADLayerList back;
  back.AddNew();
  back.AddNew();
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Read);
    SerzDataCADLayerList{}.Serialize(back, f, true, 0);
  }
  ASSERT_EQ(back.count(), 1);
  EXPECT_FALSE(back.CheckModify(l));
}

TEST(CadExportRecords, EmptyListAndOverflow) {
  testsupport::TempDir dir;
  const auto path = dir.Path() / "rows.bin";
  CDataCADLayerList l;
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    SerzDataCADLayerList{}.Serialize(l, f, false, 0);
  }
  EXPECT_EQ(Bytes(path), std::string(4, '\0'));
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    f.PutLng(40000);
  }
  l.AddNew();
  vb::BinFile f(path.string(), vb::BinFile::Mode::Read);
  try {
    SerzDataCADLayerList{}.Serialize(l, f, true, 0);
    FAIL();
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errOverflow);
  }
  EXPECT_EQ(l.count(), 0);
}

TEST(CadExportRecords, TheLargestListComesBackWhole) {
  // 32767 rows, the most a list counts: each row of empty names is 2 + 2 +
  // 2 + 4 + 4 = 14 bytes, the file 4 + 32767 x 14 = 458742 bytes, and all of
  // it reads back (the last row read, then the end: no read past it).
  testsupport::TempDir dir;
  const auto path = dir.Path() / "rows.bin";
  CDataCADLayerList l;
  for (int i = 0; i < 32767; ++i) l.AddNew()->LineColor = i;
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    SerzDataCADLayerList{}.Serialize(l, f, false, 0);
  }
  ASSERT_EQ(std::filesystem::file_size(path), 458742u);
  CDataCADLayerList back;
  vb::BinFile f(path.string(), vb::BinFile::Mode::Read);
  SerzDataCADLayerList{}.Serialize(back, f, true, 0);
  ASSERT_EQ(back.count(), 32767);
  EXPECT_EQ(back.item(32767)->LineColor, 32766);
  EXPECT_TRUE(f.AtEnd());
}

// Bounded fuzzing: a damaged list of delivered rows (a count cut or
// grown, a name's byte count that runs past the end, bytes flipped or cut
// out) loads as rows or is refused with the file layer's error; it never
// crashes, hangs or loads a name that is not text.
TEST(CadExportRecords, DamagedListsAreReadOrRefused) {
  testsupport::TempDir dir;
  const auto path = dir.Path() / "rows.bin";
  const struct {
    const char *name1, *name2;
    int32_t colour, width;
  } rows[] = {{"地形線", "D-BGD", 0xFFFFFF, 0},       {"すべり面", "D-STR-STR2", 0xFF00FF, 4},
              {"足場", "D-STR-STR1", 0x0000FF, 2},      {"土質表", "D-MTR-TABLE", 0xFFFFFF, 0},
              {"計算結果表", "D-WORK-RESULT-LIST", 0xFFFFFF, 0}, {"図枠", "D-TTL", 0x00FFFF, 7}};
  CDataCADLayerList l;
  for (const auto& r : rows) {
    auto row = l.AddNew();
    row->Outflag = r.colour == 0xFFFFFF ? 0 : 1;
    row->LayerName1 = r.name1;
    row->LayerName2 = r.name2;
    row->LineColor = r.colour;
    row->LineThickness = r.width;
  }
  {
    vb::BinFile f(path.string(), vb::BinFile::Mode::Write);
    SerzDataCADLayerList{}.Serialize(l, f, false, 0);
  }
  const std::vector<std::string> seeds = {Bytes(path)};
  constexpr int kCases = 1500;
  int read = 0;
  const auto failures = testsupport::FuzzReader(seeds, kCases, 5, 23109, [&](const std::string& bytes, std::string& note) {
    testsupport::WriteAll(path, bytes);
    CDataCADLayerList back;
    try {
      vb::BinFile f(path.string(), vb::BinFile::Mode::Read);
      SerzDataCADLayerList{}.Serialize(back, f, true, 0);
    } catch (const vb::VbError&) {
      return 0;  // refused
    }
    for (int16_t i = 1; i <= back.count(); ++i) {
      const auto r = back.item(i);
      if (!vb::IsValidUtf8(r->LayerName1) || !vb::IsValidUtf8(r->LayerName2)) return note = "a name that is no text", 1;
    }
    note = "read";
    return 0;
  }, false, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "fuzz CAD layer rows: " << testsupport::FuzzCases(kCases) << " cases, " << read << " read, "
            << failures.size() << " failed\n";
}

}  // namespace
