// The slope-stability data file: its bytes as FORMAT.md writes them down,
// the version gates, the refusals, a bounded fuzz run, and the file read
// through the library's exports as the executable's import reads it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/samples/TvekSamples.h"
#include "platform/testsupport/Bytes.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "slopereader/Brenik11.h"
#include "slopereader/StratumLines.h"
#include "slopereader/TvekDoc.h"
#include "platform/testsupport/Damage.h"

namespace {
namespace tvek_doc_test {

namespace fs = std::filesystem;
using namespace testsupport;

namespace {

std::string J(const char* s) { return vb::ToCP932(s); }

// The bytes of a file of the given version with nothing in it, by hand
// from FORMAT.md.
std::string EmptyFile(int32_t v) {
  std::string b = L32(v) + B8(12) + "TOVRAVEK_DOC";
  b += B8(0) + B8(0) + B8(0);                    // line, site, remarks
  b += D64(0) + D64(60) + D64(45) + D64(0);     // extent: x min, x max, y max, y min
  b += L32(0);                                   // fitWtoG
  b += L32(0);                                   // properties
  for (int k = 0; k < 5; ++k) b += L32(0);       // shapes of kinds 0..4
  b += L32(0);                                   // blank areas
  b += L32(0) + L32(0) + L32(0);                 // repeat list, works, check data
  b += L32(0);                                   // cases
  b += D64(9.81) + L32(1);                       // gamma w, NU0
  if (v >= 300) b += L32(0) + D64(1) + D64(2) + D64(3) + D64(4) + D64(5) + D64(6);
  if (v >= 390) b += D64(980) + L32(1);
  b += L32(1) + D64(1.5) + L32(1) + L32(0) + L32(0) + L32(0) + L32(0);  // unit .. stretch
  b += L32(0);                                   // calculation results
  if (v >= 370) b += L32(0);
  b += L32(0);                                   // case statics
  if (v >= 350) b += B8(0) + I16(0) + I16(0) + L32(0) + L32(0) + std::string(72, '\0');
  if (v >= 435) b += L32(0);
  if (v >= 436) b += D64(0.002);
  return b;
}

TEST(TvekDoc, AFileWrittenByHandIsReadAndWrittenBackToTheByte) {
  for (int32_t v : {100, 299, 300, 349, 350, 369, 370, 389, 390, 434, 435, 436, 439, 440}) {
    SCOPED_TRACE(v);
    const std::string bytes = EmptyFile(v);
    brenik::TvekDoc d;
    std::string why;
    ASSERT_TRUE(brenik::ReadDoc(bytes, d, &why)) << why;
    EXPECT_EQ(d.docVersion, v);
    EXPECT_EQ(d.xMax, 60);
    EXPECT_EQ(d.yMax, 45);
    EXPECT_EQ(d.regDist, 1.5);
    EXPECT_EQ(d.anchorCondition[5], v >= 300 ? 6 : 0);
    EXPECT_EQ(d.kyMinusTo0, v >= 390 ? 1 : 0);
    EXPECT_EQ(d.regMinimumDist, v >= 436 ? 0.002 : 0.001);  // older files: 0.001
    if (v >= 436) {
      EXPECT_EQ(brenik::WriteDoc(d), bytes);
    }
  }
}

// One case written by hand: its arc data from version 200 and its
// countermeasure works from 440 must be read exactly where they stand, or
// the values after the case come out of the wrong bytes.
TEST(TvekDoc, TheGatesInsideACaseByHand) {
  for (int32_t v : {199, 200, 439, 440}) {
    SCOPED_TRACE(v);
    std::string one = L32(1);
    one += B8(2) + "C1" + L32(1) + L32(1);                  // name, repeated arc, isBunbo
    one += L32(1) + L32(0) + L32(0) + L32(0) + L32(0) + L32(0);  // active: terrain 0 only
    one += L32(1) + D64(3) + D64(4) + D64(5) + L32(-1);     // arc case: search, centre, radius, no grid
    if (v >= 200) one += L32(1) + D64(7) + D64(8) + D64(9);  // arc data
    if (v >= 440) one += L32(1) + B8(1) + "W" + L32(2) + D64(6);  // works
    std::string bytes = EmptyFile(v);
    const size_t at = 4 + 13 + 3 + 32 + 4 + 4 + 5 * 4 + 4 + 3 * 4;  // the case count
    ASSERT_EQ(bytes.substr(at, 4), L32(0));
    // One terrain of two points, no polygon array, for the case to use.
    const std::string terrain = L32(1) + B8(0) + L32(2) + D64(0) + D64(10) + D64(60) + D64(10) + L32(-1);
    bytes.replace(at, 4, one);
    bytes.replace(4 + 13 + 3 + 32 + 4 + 4, 4, terrain);
    brenik::TvekDoc d;
    std::string why;
    ASSERT_TRUE(brenik::ReadDoc(bytes, d, &why)) << why;
    ASSERT_EQ(d.cases.size(), 1u);
    EXPECT_EQ(d.cases[0].name, "C1");
    EXPECT_EQ(d.cases[0].isBunbo, 1);
    EXPECT_EQ(d.cases[0].active[0], std::vector<int32_t>{0});
    EXPECT_EQ(d.arcCases[0].r, 5);
    EXPECT_EQ(d.gammaW, 9.81);
    EXPECT_EQ(d.nu0, 1);
    EXPECT_EQ(d.regDist, 1.5);
    EXPECT_EQ(d.regMinimumDist, v >= 436 ? 0.002 : 0.001);
  }
}

TEST(TvekDoc, TextsInEveryLengthFormAndSixteenBitTexts) {
  brenik::TvekDoc d;
  d.siteName = std::string(300, 'a');      // FF, 16-bit length
  d.remarks = std::string(70000, 'b');     // FF FFFF, 32-bit length
  d.lineName = J("測線");
  const std::string b = brenik::WriteDoc(d);
  const size_t at = 4 + 13;
  EXPECT_EQ(b.substr(at, 5), B8(4) + J("測線"));
  EXPECT_EQ(b.substr(at + 5, 3), B8(0xFF) + I16(300));
  EXPECT_EQ(b.substr(at + 308, 7), B8(0xFF) + I16(-1) + L32(70000));
  brenik::TvekDoc back;
  ASSERT_TRUE(brenik::ReadDoc(b, back));
  EXPECT_EQ(back.siteName, d.siteName);
  EXPECT_EQ(back.remarks, d.remarks);
  EXPECT_EQ(back.lineName, d.lineName);

  // The line name as 16-bit characters (FF FE FF, then its own length).
  std::string wide = EmptyFile(440);
  const std::u16string text = u"測線A";
  std::string units;
  for (char16_t c : text) units += I16(static_cast<int16_t>(c));
  wide.replace(at, 1, B8(0xFF) + I16(-2) + B8(3) + units);
  ASSERT_TRUE(brenik::ReadDoc(wide, back));
  EXPECT_EQ(back.lineName, J("測線A"));
}

TEST(TvekDoc, TheSamplesGoRoundTheWriterAndReader) {
  for (const brenik::TvekDoc& d : {tveksamples::OneCase(), tveksamples::Cases()}) {
    const std::string bytes = tveksamples::Bytes(d);
    brenik::TvekDoc back;
    std::string why;
    ASSERT_TRUE(brenik::ReadDoc(bytes, back, &why)) << why;
    // What the reader drops is gone; the rest is written again to the byte.
    EXPECT_EQ(brenik::WriteDoc(back), brenik::WriteDoc(d));
    EXPECT_EQ(back.cases.size(), d.cases.size());
    EXPECT_EQ(back.shapes[0][0].polygons.size(), 3u);
  }
}

TEST(TvekDoc, TheCommittedSamplesAreWhatTheToolWrites) {
  for (const auto& [name, d] : {std::pair{tveksamples::kOneCaseFile, tveksamples::OneCase()},
                                std::pair{tveksamples::kCasesFile, tveksamples::Cases()}}) {
    const std::string file = ReadAll(SourceDir() / "data" / "samples" / name);
    EXPECT_EQ(file, tveksamples::Bytes(d)) << name << ": run build/tools/kv_tvekgen data/samples";
  }
}

// Damaged files, each refused with its reason and nothing half-read.
TEST(TvekDoc, DamagedFilesAreRefused) {
  const std::string good = tveksamples::Bytes(tveksamples::Cases());
  brenik::TvekDoc sample = tveksamples::Cases();
  auto with = [&](auto change) {
    brenik::TvekDoc d = sample;
    change(d);
    return brenik::WriteDoc(d);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  std::string letter = good;
  letter[4 + 1 + 11] = 'K';  // TOVRAVEK_DOK
  std::string count = EmptyFile(440);
  count.replace(4 + 13 + 3 + 32 + 4, 4, L32(1000));  // 1000 properties in a few bytes
  std::string negative = EmptyFile(440);
  negative.replace(4 + 13 + 3 + 32 + 4, 4, L32(-1));
  const std::vector<Case> cases = {
      {"one letter of the signature", letter, "not a slope-stability data file"},
      {"a newer version", L32(441) + good.substr(4), "version"},
      {"an older version", L32(99) + good.substr(4), "version"},
      {"cut in the middle", good.substr(0, good.size() / 2), "file"},  // ends inside, or a count past the end
      {"cut before the last value", good.substr(0, good.size() - 1), "ends inside"},
      {"a count the bytes cannot hold", count, "more stratum properties than the file can hold"},
      {"a negative count", negative, "negative count"},
      {"a polygon's property", with([](auto& d) { d.shapes[0][0].polygons[1].prop = 3; }), "property"},
      {"a segment shape", with([](auto& d) { d.shapes[3][1].style[1] = 6; }), "segment shape"},
      {"a case's shape", with([](auto& d) { d.cases[2].active[3] = {2}; }), "shape the file does not hold"},
      {"an arc case's grid", with([](auto& d) { d.arcCases[3].grid = 1; }), "search grid"},
      {"a coordinate", with([&](auto& d) { d.shapes[0][0].pts[2].y = nan; }), "not a number"},
      {"an infinite extent", with([](auto& d) { d.xMax = HUGE_VAL; }), "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    brenik::TvekDoc d;
    d.siteName = "kept";
    std::string why;
    EXPECT_FALSE(brenik::ReadDoc(c.bytes, d, &why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(d.siteName, "kept");
  }
}

// No plain file in the file's place (a folder, a pipe without a writer),
// or one far larger than a data file: refused at once with the reason, the
// record kept (a folder's read raised out of the library before, a pipe
// waited for ever, a large file was read whole).
TEST(TvekDoc, WhatIsNoDataFileInItsPlaceIsRefused) {
  testsupport::TempDir dir;
  const fs::path folder = dir.Path() / "folder.qw8", pipe = dir.Path() / "pipe.qw8", big = dir.Path() / "big.qw8";
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  testsupport::WriteAll(big, tveksamples::Bytes(tveksamples::Cases()));
  fs::resize_file(big, brenik::kMaxDocFileBytes + 1);  // sparse
  const struct {
    fs::path path;
    const char* why;
  } cases[] = {{folder, "the file cannot be read"}, {pipe, "the file cannot be read"}, {big, "the file is too large"}};
  for (const auto& c : cases) {
    const int r = testsupport::RunWithin(10, [&] {
      brenik::TvekDoc d;
      d.siteName = "kept";
      std::string why;
      const bool read = brenik::ReadDocFile(c.path.string(), d, &why);
      return read ? 1 : why != c.why ? 2 : d.siteName != "kept" ? 3 : 0;
    });
    EXPECT_EQ(r, 0) << c.path;
  }
}

// Bounded: every cut of the file and a few thousand random changes, each
// read or refused, never more (the sanitizer build runs the same).
TEST(TvekDoc, FuzzedFilesAreReadOrRefused) {
  const std::string good = tveksamples::Bytes(tveksamples::Cases());
  brenik::TvekDoc d;
  for (size_t n = 0; n < good.size(); ++n) EXPECT_FALSE(brenik::ReadDoc(std::string_view(good).substr(0, n), d)) << n;
  std::mt19937 rng(testsupport::FuzzSeed(44));
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  int read = 0, refused = 0;
  const int cases = testsupport::FuzzCases(4000);
  for (int round = 0; round < cases; ++round) {
    std::string b = good;
    const int changes = 1 + static_cast<int>(pick(4));
    for (int c = 0; c < changes && !b.empty(); ++c) {
      const size_t at = pick(b.size());
      switch (pick(4)) {
        case 0: b.resize(at); break;
        case 1: b.insert(at, std::string(1 + pick(8), static_cast<char>(pick(256)))); break;
        case 2: b.erase(at, 1 + pick(16)); break;
        default: b[at] = static_cast<char>(b[at] ^ (1 << pick(8))); break;
      }
    }
    // Large counts where counts are read: the count checks must hold.
    if (round % 10 == 0 && b.size() > 8) {
      const int32_t big = round % 20 == 0 ? 0x7FFFFFFF : 0x10000000;
      std::memcpy(b.data() + pick(b.size() - 4), &big, 4);
    }
    (brenik::ReadDoc(b, d) ? read : refused)++;
  }
  EXPECT_GT(refused, 0);
  EXPECT_EQ(read + refused, cases);
}

TEST(TvekDoc, FilesAreWrittenBesideAndRenamed) {
  const fs::path dir = fs::temp_directory_path() / ("tvekdoc-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / "a.qw8").string();
  ASSERT_TRUE(brenik::WriteDocFile(path, tveksamples::OneCase()));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  brenik::TvekDoc d;
  EXPECT_TRUE(brenik::ReadDocFile(path, d));
  std::string why;
  EXPECT_FALSE(brenik::ReadDocFile((dir / "missing.qw8").string(), d, &why));
  EXPECT_EQ(why, "the file cannot be opened");
  EXPECT_FALSE(brenik::WriteDocFile((dir / "no" / "such" / "b.qw8").string(), d));
  fs::remove_all(dir);
}

// ---------------------------------------------------------------- lines

TEST(StratumLines, TheLinesBetweenThePolygonsComeBackClippedToTheRegion) {
  const brenik::TvekDoc d = tveksamples::OneCase();
  std::vector<brenik::Polyline> polys;
  for (const auto& p : d.shapes[0][0].polygons) polys.push_back(p.pts);
  const auto lines = brenik::LinesFromPolygons(polys);
  ASSERT_EQ(lines.size(), 2u);
  // The entered lines cut at the ground's ends x = 0 and x = 60:
  // upper (-2,16)-(30,24)-(62,32), slope 1/4; lower (-2,8)-(62,18), slope 10/64.
  auto near = [](brenik::Pt p, double x, double y) { return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9; };
  const brenik::Polyline* upper = lines[0].front().y > lines[1].front().y ? &lines[0] : &lines[1];
  const brenik::Polyline* lower = upper == &lines[0] ? &lines[1] : &lines[0];
  ASSERT_EQ(upper->size(), 3u);
  EXPECT_TRUE(near((*upper)[0], 0, 16.5));
  EXPECT_TRUE(near((*upper)[1], 30, 24));
  EXPECT_TRUE(near((*upper)[2], 60, 31.5));
  ASSERT_EQ(lower->size(), 2u);
  EXPECT_TRUE(near((*lower)[0], 0, 8.3125));
  EXPECT_TRUE(near((*lower)[1], 60, 17.6875));
}

TEST(StratumLines, WhichClosedLinesStay) {
  const std::vector<brenik::Polyline> polys = {{{0, 0}, {20, 0}, {20, 10}, {0, 10}}};
  const std::vector<brenik::Polyline> rebuilt = {{{0, 5}, {10, 5}}};
  struct Row {
    const char* name;
    brenik::Polyline line;
    bool kept;
  };
  const std::vector<Row> rows = {
      {"closed, inside, apart", {{12, 2}, {16, 2}, {14, 4}, {12, 2}}, true},
      {"open", {{12, 2}, {16, 2}, {14, 4}}, false},
      {"first point on a new line", {{5, 5}, {8, 8}, {4, 8}, {5, 5}}, false},
      {"an inner point on a new line", {{4, 2}, {6, 5}, {2, 4}, {4, 2}}, false},
      {"outside the polygons", {{30, 2}, {34, 2}, {32, 4}, {30, 2}}, false},
  };
  for (const Row& r : rows) EXPECT_EQ(brenik::KeepClosedLine(r.line, polys, rebuilt), r.kept) << r.name;
}

// ---------------------------------------------------------------- exports

struct Host {
  std::vector<std::string> messages;
  std::string path;
  BrenikLong choice = 1;
  std::vector<std::string> offered;
  std::vector<BrenikLong> repeat;
  std::string site, line, remarks;
  int fileDialogs = 0;
  std::string filter, ext;
};

typBrenikHost HostOf(Host& h) {
  typBrenikHost host{};
  host.context = &h;
  host.OpenFile = [](void* c, const char* filter, const char* ext, char* path, BrenikLong cap) -> BrenikLong {
    auto& h = *static_cast<Host*>(c);
    ++h.fileDialogs;
    h.filter = filter;
    h.ext = ext;
    if (h.path.empty() || static_cast<BrenikLong>(h.path.size()) >= cap) return 0;
    std::memcpy(path, h.path.c_str(), h.path.size() + 1);
    return 1;
  };
  host.Message = [](void* c, const char* text) { static_cast<Host*>(c)->messages.push_back(text); };
  host.SelectCase = [](void* c, const char* site, const char* line, const char* remarks, BrenikLong n,
                       const char* const* names, const BrenikLong* repeat) -> BrenikLong {
    auto& h = *static_cast<Host*>(c);
    h.site = site;
    h.line = line;
    h.remarks = remarks;
    h.offered.assign(names, names + n);
    h.repeat.assign(repeat, repeat + n);
    return h.choice;
  };
  return host;
}

struct FileImport : ::testing::Test {
  fs::path dir;
  Host h;
  typBrenikHost host{};
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvekimport-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    host = HostOf(h);
    Brenik_SetHost(&host);
    Brenik_Init();
  }
  void TearDown() override {
    Brenik_Exit();
    Brenik_SetHost(nullptr);
    fs::remove_all(dir);
  }
  std::string Write(const char* name, const std::string& bytes) {
    const fs::path p = dir / name;
    WriteAll(p, bytes);
    return p.string();
  }
};

TEST_F(FileImport, ChoosingTheSecondCaseGivesItsShapesAndRecord) {
  h.path = Write("cases.qw8", tveksamples::Bytes(tveksamples::Cases()));
  h.choice = 2;
  typCasePac pac;
  std::memset(&pac, 0x55, sizeof pac);
  Brenik_GetCasePac(&pac);  // no case yet: nothing written
  EXPECT_EQ(static_cast<unsigned char>(pac.caseName[0]), 0x55);
  char path[512];
  ASSERT_EQ(Brenik_OpenSelect(path, sizeof path), 1);
  EXPECT_EQ(std::string(path), h.path);
  EXPECT_EQ(h.ext, "qw8");
  EXPECT_NE(h.filter.find("TovraVEK Version8 DataFile (*.qw8)|*.qw8|"), std::string::npos);
  EXPECT_EQ(Brenik_GetDocVersion(), 440);
  // The dialog is given every case; it offers from case 1 on.
  ASSERT_EQ(h.offered.size(), 4u);
  EXPECT_EQ(h.offered[2], J("CASE2 常時(水位上昇)"));
  EXPECT_EQ(h.repeat, (std::vector<BrenikLong>{0, 0, 0, 1}));
  EXPECT_EQ(h.site, J("〇〇地区法面対策工"));
  EXPECT_EQ(h.line, "No.12+5.0");

  // Case 2: the ground, the water level, the second slip surface with its codes.
  double x[16], y[16];
  BrenikLong st[16], strength[16];
  EXPECT_EQ(Brenik_GetCoordinats(0, 0, x, y, nullptr, 16), 6);
  EXPECT_EQ(Brenik_GetShapeCount(2), 1);
  EXPECT_EQ(Brenik_GetCoordinats(2, 0, x, y, nullptr, 16), 3);
  EXPECT_EQ(y[2], 30);
  ASSERT_EQ(Brenik_GetSlideCoordinats(3, 0, x, y, st, strength, 16), 4);
  EXPECT_EQ(x[1], 12);
  EXPECT_EQ(st[1], 2);
  EXPECT_EQ(strength[1], 0);
  char name[64];
  ASSERT_EQ(Brenik_GetShapeName(3, 0, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), J("すべり面2"));
  EXPECT_EQ(Brenik_GetShapeName(3, 1, name, sizeof name), 0);

  // The stratum lines rebuilt from the polygons, within the region.
  ASSERT_EQ(Brenik_GetShapeCount(1), 2);
  ASSERT_EQ(Brenik_GetShapeName(1, 0, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), J("地層境界"));
  for (int i = 0; i < 2; ++i) {
    const BrenikLong n = Brenik_GetCoordinats(1, i, x, y, nullptr, 16);
    ASSERT_GE(n, 2);
    EXPECT_EQ(x[0], 0);
    EXPECT_EQ(x[n - 1], 60);
  }

  // Polygons with their soils, the soil name as the polygon's name.
  ASSERT_EQ(Brenik_GetShapeCount(6), 3);
  typTisoProperty prop{};
  ASSERT_EQ(Brenik_GetTisoProperty(&prop, 1), 0);
  EXPECT_EQ(std::string(prop.name1), J("風化岩層"));
  EXPECT_EQ(std::string(prop.name2), J("軟岩"));
  EXPECT_EQ(prop.lValue1, 180 + 200 * 256 + 120 * 65536);
  EXPECT_EQ(prop.dValues[1], 30);
  ASSERT_EQ(Brenik_GetShapeName(6, 2, name, sizeof name), 1);
  EXPECT_EQ(std::string(name), J("中硬岩"));
  double ix = 0, iy = 0;
  ASSERT_EQ(Brenik_GetPolyInner(0, &ix, &iy), 1);
  EXPECT_EQ(Brenik_FindPolygon(ix, iy), 0);
  EXPECT_EQ(Brenik_FindPolygon(30, 2), 2);  // the base rock at the bottom

  std::memset(&pac, 0, sizeof pac);
  pac.unused[0] = 'u';
  Brenik_GetCasePac(&pac);
  EXPECT_EQ(std::string(pac.caseName), J("CASE2 常時(水位上昇)"));
  EXPECT_EQ(std::string(pac.lineName), "No.12+5.0");
  EXPECT_EQ(std::string(pac.remarks), J("サンプルデータ（複数ケース・水位あり）"));
  EXPECT_EQ(pac.unused[0], 'u');
  EXPECT_EQ(pac.left, 0);
  EXPECT_EQ(pac.right, 60);
  EXPECT_EQ(pac.top, 50);
  EXPECT_EQ(pac.bottom, 0);
  EXPECT_EQ(pac.siUnit, 1);
  EXPECT_EQ(pac.regDistOn, 1);
  EXPECT_EQ(pac.regDist, 1.0);
  EXPECT_EQ(pac.nu0, 1);
  EXPECT_EQ(pac.gammaW, 9.81);
  EXPECT_EQ(pac.repeatCase, 0);
  char site[8];
  Brenik_GetMainName(site, sizeof site);  // cut at a whole character: 3 of 9 kanji
  EXPECT_EQ(std::string(site), J("〇〇地"));
  EXPECT_TRUE(h.messages.empty());
}

// Every field of the case record at its byte offset, each with a value of
// its own so that two fields exchanged show.
TEST_F(FileImport, TheCaseRecordFieldByFieldAtItsOffsets) {
  brenik::TvekDoc d;
  d.lineName = "L-7";
  d.remarks = J("備考");
  d.xMin = -5;
  d.xMax = 65;
  d.yMax = 48;
  d.yMin = -2;
  d.fitWtoG = 3;
  d.siUnit = 1;
  d.regDistOn = 2;
  d.regDist = 2.5;
  d.nu0 = 7;
  d.gammaW = 9.8;
  d.cases.resize(2);
  d.arcCases.resize(2);
  d.cases[1].name = "K1";
  d.cases[1].isBunbo = 5;
  d.cases[1].repeat = 9;  // any non-zero: a repeated-arc case
  h.path = Write("fields.qw8", brenik::WriteDoc(d));
  h.choice = 1;
  ASSERT_EQ(Brenik_OpenSelect(nullptr, 0), 1);
  unsigned char raw[320];
  std::memset(raw, 0xA5, sizeof raw);
  Brenik_GetCasePac(reinterpret_cast<typCasePac*>(raw));
  auto text = [&](size_t at) { return std::string(reinterpret_cast<const char*>(raw + at)); };
  auto i32 = [&](size_t at) {
    int32_t v;
    std::memcpy(&v, raw + at, 4);
    return v;
  };
  auto f64 = [&](size_t at) {
    double v;
    std::memcpy(&v, raw + at, 8);
    return v;
  };
  EXPECT_EQ(text(0), "K1");
  EXPECT_EQ(text(82), "L-7");
  EXPECT_EQ(text(164), J("備考"));
  EXPECT_EQ(raw[246], 0xA5);
  EXPECT_EQ(raw[247], 0xA5);
  EXPECT_EQ(f64(248), -5);
  EXPECT_EQ(f64(256), 65);
  EXPECT_EQ(f64(264), 48);
  EXPECT_EQ(f64(272), -2);
  EXPECT_EQ(i32(280), 1);
  EXPECT_EQ(i32(284), 2);
  EXPECT_EQ(f64(288), 2.5);
  EXPECT_EQ(i32(296), 7);
  EXPECT_EQ(i32(300), 3);
  EXPECT_EQ(i32(304), 5);
  EXPECT_EQ(f64(308), 9.8);
  EXPECT_EQ(i32(316), 1);
}

TEST_F(FileImport, TheRepeatedArcCaseHasNoSlipSurface) {
  h.path = Write("cases.qw8", tveksamples::Bytes(tveksamples::Cases()));
  h.choice = 3;
  ASSERT_EQ(Brenik_OpenSelect(nullptr, 0), 1);
  double x[8], y[8];
  EXPECT_EQ(Brenik_GetShapeCount(3), 0);
  EXPECT_EQ(Brenik_GetCoordinats(3, 0, x, y, nullptr, 8), -1);
  typCasePac pac{};
  Brenik_GetCasePac(&pac);
  EXPECT_EQ(pac.repeatCase, 1);
  EXPECT_EQ(pac.isBunbo, 1);
}

TEST_F(FileImport, RefusalsAndCancels) {
  const std::string failed = J("TovraVEKファイルの読み込みに失敗しました。");
  const std::string good = tveksamples::Bytes(tveksamples::OneCase());
  struct Row {
    const char* name;
    std::string file;  // empty: the file dialog is cancelled
    BrenikLong choice;
    bool message;
  };
  const std::vector<Row> rows = {
      {"file dialog cancelled", "", 1, false},
      {"damaged file", Write("cut.qw8", good.substr(0, good.size() - 3)), 1, true},
      {"missing file", (dir / "none.qw8").string(), 1, true},
      {"another program's file", Write("other.qw8", "PK\x03\x04 something else"), 1, true},
      {"case dialog cancelled", Write("good.qw8", good), -1, false},
      {"case 0 is never chosen", Write("good0.qw8", good), 0, false},
      {"a case past the last", Write("good2.qw8", good), 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    h.messages.clear();
    h.path = r.file;
    h.choice = r.choice;
    Brenik_Init();
    double x = 0, y = 0;
    Brenik_AddShape(0, 1, &x, &y);  // what the session held before
    char path[16] = "unchanged";
    EXPECT_EQ(Brenik_OpenSelect(path, sizeof path), 0);
    EXPECT_STREQ(path, "unchanged");
    EXPECT_EQ(h.messages, r.message ? std::vector<std::string>{failed} : std::vector<std::string>{});
    // A failed load keeps the session as it was; a cancelled case empties it.
    const bool emptied = r.choice != 1 && !r.file.empty();
    EXPECT_EQ(Brenik_GetShapeCount(0), emptied ? -1 : 1);
  }
  // A file without a case says so, and offers no dialog.
  brenik::TvekDoc none;
  ASSERT_TRUE(brenik::ReadDoc(good, none));
  none.cases.clear();
  none.arcCases.clear();
  h.path = Write("nocase.qw8", brenik::WriteDoc(none));
  h.messages.clear();
  h.offered = {"not asked"};
  Brenik_Init();
  EXPECT_EQ(Brenik_OpenSelect(nullptr, 0), 0);
  EXPECT_EQ(h.messages, std::vector<std::string>{J("TovraVEKファイルに計算ケースが1つもないため、読み込めません。")});
  EXPECT_EQ(h.offered, std::vector<std::string>{"not asked"});
  // Without a host nothing can be chosen.
  Brenik_SetHost(nullptr);
  EXPECT_EQ(Brenik_OpenSelect(nullptr, 0), 0);
}

TEST_F(FileImport, LoadWithoutADialogAndTheFailureValuesBeforeACase) {
  EXPECT_EQ(Brenik_Load(Write("one.qw8", tveksamples::Bytes(tveksamples::OneCase())).c_str()), 1);
  // Loaded, no case chosen: every read fails.
  double x[4], y[4];
  char name[8] = "x";
  EXPECT_EQ(Brenik_GetShapeCount(0), -1);
  EXPECT_EQ(Brenik_GetCoordinats(0, 0, x, y, nullptr, 4), -1);
  EXPECT_EQ(Brenik_GetShapeName(0, 0, name, sizeof name), 0);
  EXPECT_EQ(Brenik_CreatePolygon(0, 0), -1);
  EXPECT_EQ(Brenik_FindPolygon(1, 1), -1);
  // Another signature: refused, only the version it carried is kept.
  Brenik_Init();
  double gx = 1, gy = 2;
  Brenik_AddShape(0, 1, &gx, &gy);
  EXPECT_EQ(Brenik_Load(Write("sig.qw8", L32(300) + B8(12) + "TOVRAVEK_DOX" + std::string(64, '\0')).c_str()), 0);
  EXPECT_EQ(Brenik_GetDocVersion(), 300);
  EXPECT_EQ(Brenik_GetCoordinats(0, 0, x, y, nullptr, 4), 1);
  EXPECT_EQ(y[0], 2);
  Brenik_Exit();
  EXPECT_EQ(Brenik_Load(Write("two.qw8", tveksamples::Bytes(tveksamples::OneCase())).c_str()), 0);  // no session
  EXPECT_EQ(Brenik_GetDocVersion(), 300);  // kept across sessions
}

// Damaged files through the whole import: what the reader accepts (finite
// but wild coordinates, odd rings, cases that use little) must still be
// safe in the rebuild of the stratum lines, the polygon build, the queries
// and the mesh exports. Bounded; each case in a child with a time limit.
TEST(FileImportFuzz, DamagedFilesThroughTheWholeImportEndAndNeverCrash) {
  const std::vector<std::string> seeds = {tveksamples::Bytes(tveksamples::Cases()),
                                          tveksamples::Bytes(tveksamples::OneCase())};
  struct Pick {
    std::string path;
    BrenikLong choice;
  };
  auto check = [](const std::string& bytes, std::string& note) {
    Pick pick{(fs::temp_directory_path() / ("fuzzimport-" + std::to_string(::getpid()) + ".qw8")).string(),
              1 + static_cast<BrenikLong>(bytes.size() % 2)};
    WriteAll(pick.path, bytes);
    typBrenikHost host{};
    host.context = &pick;
    host.OpenFile = [](void* c, const char*, const char*, char* out, BrenikLong cap) -> BrenikLong {
      const std::string& p = static_cast<Pick*>(c)->path;
      if (static_cast<BrenikLong>(p.size()) >= cap) return 0;
      std::memcpy(out, p.c_str(), p.size() + 1);
      return 1;
    };
    host.SelectCase = [](void* c, const char*, const char*, const char*, BrenikLong, const char* const*,
                         const BrenikLong*) -> BrenikLong { return static_cast<Pick*>(c)->choice; };
    Brenik_SetHost(&host);
    Brenik_Init();
    if (Brenik_OpenSelect(nullptr, 0) == 1) {
      note = "read";
      std::vector<double> x(256), y(256);
      std::vector<BrenikLong> st(256), links(256);
      char name[128];
      for (BrenikLong kind : {0, 1, 2, 3, 4, 6})
        for (BrenikLong i = 0; i < std::min<BrenikLong>(Brenik_GetShapeCount(kind), 8); ++i) {
          Brenik_GetSlideCoordinats(kind, i, x.data(), y.data(), st.data(), links.data(), 256);
          Brenik_GetShapeName(kind, i, name, sizeof name);
        }
      typCasePac pac;
      Brenik_GetCasePac(&pac);
      Brenik_GetPolygonNodes(x.data(), y.data(), 256);
      for (BrenikLong i = 0; i < 4; ++i) {
        Brenik_GetPolygonLink(i, links.data(), 256);
        Brenik_GetPolygonLink_Blank(i, links.data(), 256);
      }
      Brenik_GetPolygonLink_Waterline(links.data(), 256);
      Brenik_FindPolygon(30, 20);
      Brenik_GetCrossPointsByPolygon(-10, 25, 70, 25, x.data(), y.data(), 256);
      Brenik_CreatePolygon(-5, 0);
      Brenik_FindPolygon(30, 2);
      Brenik_GetCrossPointsByPolygon(30, 60, 30, -10, x.data(), y.data(), 256);
      Brenik_GetNodeCount();
    }
    Brenik_Exit();
    Brenik_SetHost(nullptr);
    fs::remove(pick.path);
    return 0;
  };
  int read = 0;
  const auto failures =
      testsupport::FuzzReader(seeds, testsupport::FuzzCases(1500), 10, testsupport::FuzzSeed(2402), check, false, &read);
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  std::cout << "fuzz slope-stability import: cases " << testsupport::FuzzCases(1500) << ", read through " << read
            << "\n";
  EXPECT_GT(read, 0);  // some damaged files were read and went all the way
}

TEST_F(FileImport, AFailedPolygonBuildTellsTheHostOnlyWhenAsked) {
  std::vector<double> x{0, 0}, y{0, 0};
  Brenik_AddShape(0, 2, x.data(), y.data());  // a ground of one point twice
  EXPECT_EQ(Brenik_CreatePolygon(-10, 0), -1);
  EXPECT_TRUE(h.messages.empty());
  EXPECT_EQ(Brenik_CreatePolygon(-10, 1), -1);
  EXPECT_EQ(h.messages, std::vector<std::string>{J("CADデータからの地形取り込みができません")});
  // Lines crossing each other too often: the reason is said.
  Brenik_Init();
  std::vector<double> gx{0, 100}, gy{100, 100};
  Brenik_AddShape(0, 2, gx.data(), gy.data());
  for (int k = 0; k < 20; ++k) {
    std::vector<double> lx{0.25, 99.75}, ly{1.0 + 4.5 * k, 1.0 + 4.5 * k};
    Brenik_AddShape(1, 2, lx.data(), ly.data());
  }
  for (int c = 0; c < 6; ++c) {
    std::vector<double> cx, cy;
    for (int t = 0; t < 200; ++t) {
      cx.insert(cx.end(), 2, 0.5 + c * 0.07 + t * 0.49);
      cy.push_back(t % 2 ? 99.5 : 0.5);
      cy.push_back(t % 2 ? 0.5 : 99.5);
    }
    Brenik_AddShape(1, static_cast<BrenikLong>(cx.size()), cx.data(), cy.data());
  }
  h.messages.clear();
  EXPECT_EQ(Brenik_CreatePolygon(0, 1), -1);
  EXPECT_EQ(h.messages, std::vector<std::string>{J("地層線どうしの交差が多すぎる（20000か所を超える）ため、CADデータからの地形取り込みができません")});
  // The next session's failure has its own reason, not the crossings of the last.
  for (bool refusedLine : {true, false}) {
    SCOPED_TRACE(refusedLine);
    Brenik_Init();
    std::vector<double> lx{10, 20}, ly{50, std::numeric_limits<double>::quiet_NaN()};
    if (refusedLine) {
      Brenik_AddShape(0, 2, gx.data(), gy.data());
      EXPECT_EQ(Brenik_AddShape(1, 2, lx.data(), ly.data()), -1);
    } else {
      Brenik_AddShape(0, 2, x.data(), y.data());  // the ground of one point again
    }
    h.messages.clear();
    EXPECT_EQ(Brenik_CreatePolygon(0, 1), refusedLine ? -2 : -1);
    EXPECT_EQ(h.messages, std::vector<std::string>{J("CADデータからの地形取り込みができません")});
  }
}

}  // namespace

}  // namespace tvek_doc_test
}  // namespace
