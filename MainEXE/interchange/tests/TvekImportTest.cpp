// What the cross-section does with an imported data-file case, outside any
// window: the size refusals, the copy into the terrain lines, the display
// range, the soils given back by label point, and the case list.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <unistd.h>
#include <string>
#include <vector>

#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TvekImport.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "data/samples/TvekSamples.h"
#include "platform/testsupport/Damage.h"
#include "slopereader/TvekDoc.h"

namespace {

void SetLine(TvekIn::InLine& l, std::vector<std::pair<double, double>> pts, std::vector<int32_t> types = {}) {
  l = TvekIn::InLine{};
  l.Count = static_cast<int16_t>(pts.size());
  for (size_t k = 0; k < pts.size(); ++k) {
    l.X[k] = pts[k].first;
    l.Y[k] = pts[k].second;
    if (k < types.size()) l.Type[k] = types[k];
  }
}

const std::string kTail = "点を超えているため、読み込みできません。";

TEST(TvekImport, LinesOfMoreThan400PointsAreRefusedWithTheirMessage) {
  struct Row {
    const char* name;
    int ground, stratum, slip;
    std::string message;  // empty: accepted
  };
  const std::string stratum = "TovraVEKデータ(地層線)の座標点が400" + kTail +
                              "\n\n地層認識後の地層線座標を取り込むため、TovraVEKの入力画面に表示されている座標点と一致しないことがあります。"
                              "\n地層認識前に、地層線座標を減らす必要があります。";
  const std::vector<Row> rows = {
      {"all at the limit", 400, 400, 400, ""},
      {"ground", 401, 400, 400, "TovraVEKデータ(地表面)の座標点が400" + kTail},
      {"stratum line", 400, 401, 401, stratum},
      {"slip surface", 400, 400, 401, "TovraVEKデータ(すべり面)の座標点が400" + kTail},
      {"ground first", 401, 401, 401, "TovraVEKデータ(地表面)の座標点が400" + kTail},
      {"a line longer than the buffer", 400, 1200, 0, stratum},
  };
  for (const Row& r : rows) {
    TvekIn::State s;
    s.InTikei.Count = static_cast<int16_t>(r.ground);
    s.InTisouLineCount = 2;
    s.InTisou[1].Count = static_cast<int16_t>(r.stratum);
    s.InSuberi.Count = static_cast<int16_t>(r.slip);
    const auto m = tvekimport::SizeRefusal(s);
    EXPECT_EQ(m.value_or(""), r.message) << r.name;
  }
}

TEST(TvekImport, LinesAreCopiedRoundedAndTheGroundWithoutRepeats) {
  TvekIn::State s;
  // A repeated ground point is dropped, a point out of range too; the
  // same point again later is kept.
  SetLine(s.InTikei, {{0, 10.00049}, {0, 10.00049}, {5, 12}, {20000, 3}, {10, 15.1235}, {0, 10.00049}});
  SetLine(s.InSuberi, {{1, 10}, {1, 10}, {4, 6}, {-12000, 2}, {9, 14}}, {1, 0, 0, 3, 0});
  s.InTisouLineCount = 2;
  SetLine(s.InTisou[0], {{0, 5}, {10, 7.77777}});
  s.InTisou[1].Count = -1;
  TerrainData t;
  t.TikeiZahyouCount[4] = 7;  // to be overwritten by the empty line
  tvekimport::CopyLines(s, t);
  ASSERT_EQ(t.TikeiZahyouCount[kGroundLine], 4);
  EXPECT_EQ(t.TikeiZahyou[0][0].Y, 10.0);
  EXPECT_EQ(t.TikeiZahyou[0][2].X, 10);
  EXPECT_EQ(t.TikeiZahyou[0][2].Y, 15.124);  // half away from zero on 15.1235
  EXPECT_EQ(t.TikeiZahyou[0][3].X, 0);
  // The slip surface keeps every place: the out-of-range point stays at the reset value.
  ASSERT_EQ(t.TikeiZahyouCount[kSlipLine], 5);
  EXPECT_EQ(t.TikeiZahyou[1][1].X, 1);
  EXPECT_EQ(t.TikeiZahyou[1][3].X, 0);
  EXPECT_EQ(t.SuberiPointType[0], 1);
  EXPECT_EQ(t.SuberiPointType[3], 0);
  EXPECT_EQ(t.TikeiZahyouCount[3], 2);
  EXPECT_EQ(t.TikeiZahyou[3][1].Y, 7.778);
  EXPECT_EQ(t.TikeiZahyouCount[4], 0);
}

TEST(TvekImport, TheRangeIsTheLinesWidenedToTheCase) {
  TerrainData t;
  t.TikeiZahyouCount[0] = 2;
  t.TikeiZahyou[0][0] = {3.2, 12.4};
  t.TikeiZahyou[0][1] = {57.8, 38.9};
  t.HyoujiHani.GridX = 5;
  typCasePac pac{};
  pac.left = 10;    // inside the lines: no change
  pac.right = 70;   // beyond: widens
  pac.top = 30;
  pac.bottom = -5;
  tvekimport::DataFileRange(t, pac);
  const typHyoujiHani& h = t.HyoujiHani;
  EXPECT_EQ(h.Xmin, 3.2);
  EXPECT_EQ(h.Xmax, 70);
  EXPECT_EQ(h.Ymin, -5);
  EXPECT_EQ(h.Ymax, 38.9);
  EXPECT_EQ(h.GridX, 10);
  EXPECT_EQ(h.ScaleY, 20);
  EXPECT_EQ(h.JikuFlag, 1);
  // A case range beyond what a cross-section takes (a damaged file) widens nothing.
  pac.right = 130588.8;
  pac.bottom = std::numeric_limits<double>::quiet_NaN();
  tvekimport::DataFileRange(t, pac);
  EXPECT_EQ(t.HyoujiHani.Xmax, 57.8);
  EXPECT_EQ(t.HyoujiHani.Ymin, 12.4);
}

TEST(TvekImport, SoilsFollowTheNearestLabelPoint) {
  TvekIn::State s;
  s.InTisouPolygonCount = 3;
  const char* names[] = {"表土層", "", "基盤岩"};
  const double lx[] = {10, 20, 30}, ly[] = {20, 10, 0};
  for (int j = 0; j < 3; ++j) {
    s.InTisouName[j] = names[j];
    s.InTishituName[j] = "soil" + std::to_string(j);
    s.InTisouColor[j] = 100 + j;
    s.InTisouInnerX[j] = lx[j];
    s.InTisouInnerY[j] = ly[j];
  }
  const auto strata = tvekimport::CollectStrata(s);
  EXPECT_EQ(strata.named, 2);  // the unnamed polygon is not counted
  EXPECT_EQ(strata.names.size(), 3u);
  EXPECT_EQ(strata.soils[1], "soil1");

  TerrainData t;
  // Recognised strata: 0 matches polygon 2 at 0.5 m in x and y, 1 is 0.51 m
  // from polygon 0, 2 matches polygon 1 whose soil is left 未設定.
  t.TisouPolygons[0].InnerX = 30.5, t.TisouPolygons[0].InnerY = -0.5;
  t.TisouPolygons[1].InnerX = 10.51, t.TisouPolygons[1].InnerY = 20;
  t.TisouPolygons[2].InnerX = 20, t.TisouPolygons[2].InnerY = 10;
  for (int i = 0; i < 3; ++i) t.TisouColor[i] = 0xFFFFFF;
  tvekimport::ApplySoils(t, s, {3, 0, 9});
  EXPECT_EQ(t.TisouDoshituNo[0], 9);
  EXPECT_EQ(t.TisouColor[0], 102);
  EXPECT_EQ(t.TisouName[0], "基盤岩");
  EXPECT_EQ(t.TisouDoshituNo[1], 0);
  EXPECT_EQ(t.TisouName[1], "");
  EXPECT_EQ(t.TisouDoshituNo[2], 0);
  EXPECT_EQ(t.TisouColor[2], 0xFFFFFF);
  EXPECT_EQ(t.TisouName[2], "");  // the name comes from the file, here empty
}

TEST(TvekImport, CaseListFromCaseOne) {
  const auto rows = tvekimport::CaseRows({"base", "A", "B"}, {false, false, true});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "A");
  EXPECT_EQ(rows[0].type, "指定すべり面");
  EXPECT_EQ(rows[1].type, "繰返し円弧");
  EXPECT_EQ(tvekimport::ChosenCase(1, 2), 2);
  EXPECT_EQ(tvekimport::ChosenCase(-1, 2), -1);
  EXPECT_EQ(tvekimport::ChosenCase(2, 2), -1);
  EXPECT_TRUE(tvekimport::CaseRows({"base"}, {false}).empty());
}

// Through the reader library: a case of 25 stratum lines gives the first
// 20 and every polygon; a polygon without properties takes those of the one
// before it; a cancelled case leaves the buffer as it was.
TEST(TvekImport, ReadTvekFileFillsTheBufferThroughTheLibrary) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  brenik::TvekDoc d;
  brenik::Shape ground;
  ground.pts = {{0, 100}, {100, 100}};
  std::vector<brenik::Polyline> lines;
  for (int i = 1; i <= 25; ++i) {
    brenik::Shape l;
    l.pts = {{-1, 100.0 - 3.8 * i}, {101, 100.0 - 3.8 * i}};
    lines.push_back(l.pts);
    d.shapes[1].push_back(l);
  }
  ground.hasPolygons = true;
  for (auto& p : brenik::BuildStrata(ground.pts, lines, 0)) ground.polygons.push_back({"", p, -1});
  ASSERT_EQ(ground.polygons.size(), 26u);
  d.props = {{"top", "sand", 42, {}, 0}};
  ground.polygons[0].prop = 0;
  d.shapes[0] = {ground};
  d.cases.resize(2);
  d.arcCases.resize(2);
  d.cases[1].name = "one";
  d.cases[1].active[0] = {0};
  d.xMax = 100;
  d.yMax = 110;
  const auto path = std::filesystem::temp_directory_path() / ("tvekimport-" + std::to_string(::getpid()) + ".qw8");
  ASSERT_TRUE(brenik::WriteDocFile(path.string(), d));
  static std::string chosen;
  static BrenikLong pick;
  chosen = path.string();
  typBrenikHost host{};
  host.OpenFile = [](void*, const char*, const char*, char* out, BrenikLong) -> BrenikLong {
    std::memcpy(out, chosen.c_str(), chosen.size() + 1);
    return 1;
  };
  host.SelectCase = [](void*, const char*, const char*, const char*, BrenikLong, const char* const*,
                       const BrenikLong*) -> BrenikLong { return pick; };
  TvekIn::DataInit();
  auto t = std::make_unique<TerrainData>();
  TvekIn::State& s = TvekIn::Module();
  s.InTikei.Count = 77;
  pick = -1;
  EXPECT_EQ(TvekIn::ReadTvekFile(*t, host), 0);
  EXPECT_EQ(s.InTikei.Count, 77);
  pick = 1;
  ASSERT_EQ(TvekIn::ReadTvekFile(*t, host), 1);
  EXPECT_EQ(s.InTikei.Count, 2);
  EXPECT_EQ(s.InSuberi.Count, -1);  // the case has no slip surface
  EXPECT_EQ(s.InTisouLineCount, 20);
  EXPECT_EQ(s.InTisou[19].Count, 2);
  EXPECT_EQ(s.InTisouPolygonCount, 26);
  EXPECT_EQ(t->TisouPolygonCount, 26);
  EXPECT_EQ(s.InTisouName[0], "top");
  EXPECT_EQ(s.InTisouName[1], "top");  // no properties of its own
  EXPECT_EQ(s.InTisouColor[1], 42);
  EXPECT_LT(s.InTisouInnerY[25], 5);  // the lowest stratum, below the last line
  EXPECT_EQ(t->TisouPolygons[25].InnerY, s.InTisouInnerY[25]);
  EXPECT_EQ(s.InCasePac.top, 110);
  EXPECT_STREQ(s.InCasePac.caseName, "one");
  std::filesystem::remove(path);
}

// Under the sanitizers, each case in a child with a time limit: a damaged
// data file goes through the program's import (the reader library, the size
// check, the copy into the cross-section, its strata and display range) and
// is refused or gives a cross-section whose every value lies in the ranges
// of the windows' fields.
TEST(TvekImport, DamagedDataFilesAreImportedInRangeOrRefused) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  static std::string file;
  file = (std::filesystem::temp_directory_path() / ("tvekfuzz-" + std::to_string(::getpid()) + ".qw8")).string();
  const std::vector<std::string> seeds = {tveksamples::Bytes(tveksamples::Cases()), tveksamples::Bytes(tveksamples::OneCase())};
  // Doubles of the file replaced by values a reader must bound, or bytes damaged.
  auto damage = [](const std::string& t, std::mt19937& rng) -> testsupport::DamagedFile {
    static const double kValues[] = {1e308, -1e308, 1e30, 9999.999, 10000, -10000, 5e-324, 0};
    if (t.size() < 16 || rng() % 3 == 0) return testsupport::DamageBytes(t, rng);
    std::string out = t;
    const size_t at = rng() % (t.size() - 8);
    const double v = rng() % 5 == 0 ? std::numeric_limits<double>::quiet_NaN() : kValues[rng() % std::size(kValues)];
    std::memcpy(out.data() + at, &v, 8);
    return {testsupport::DamageKind::FlipByte, out, "a double at byte " + std::to_string(at)};
  };
  // What the import told the user last.
  static std::string told;
  auto checkFile = [](std::string& note) {
    typBrenikHost host{};
    host.OpenFile = [](void*, const char*, const char*, char* out, BrenikLong cap) -> BrenikLong {
      if (static_cast<BrenikLong>(file.size()) >= cap) return 0;
      std::memcpy(out, file.c_str(), file.size() + 1);
      return 1;
    };
    host.SelectCase = [](void*, const char*, const char*, const char*, BrenikLong n, const char* const*,
                         const BrenikLong*) -> BrenikLong { return n > 1 ? 1 : -1; };
    host.Message = [](void*, const char* m) { told = m ? m : ""; };
    told.clear();
    TvekIn::DataInit();
    auto t = std::make_unique<TerrainData>();
    if (TvekIn::ReadTvekFile(*t, host) == 0) return 0;
    const TvekIn::State& in = TvekIn::Module();
    if (tvekimport::SizeRefusal(in)) return 0;
    tvekimport::CopyLines(in, *t);
    (void)tvekimport::CollectStrata(in);
    tvekimport::DataFileRange(*t, in.InCasePac);
    for (int l = 0; l < kSavedLines; ++l) {
      if (t->TikeiZahyouCount[static_cast<size_t>(l)] < 0 || t->TikeiZahyouCount[static_cast<size_t>(l)] > kLinePoints)
        return note = "line " + std::to_string(l) + " of " + std::to_string(t->TikeiZahyouCount[static_cast<size_t>(l)]) + " points", 1;
      for (int k = 0; k < t->TikeiZahyouCount[static_cast<size_t>(l)]; ++k) {
        const typZahyou& p = t->TikeiZahyou[static_cast<size_t>(l)][static_cast<size_t>(k)];
        if (!kCoordinateRange.Holds(p.X) || !kCoordinateRange.Holds(p.Y)) return note = "a point of line " + std::to_string(l), 2;
      }
    }
    const typHyoujiHani& h = t->HyoujiHani;
    for (double v : {h.Xmin, h.Xmax, h.Ymin, h.Ymax})
      if (!kCoordinateRange.Holds(v)) return note = "a display range of " + std::to_string(v), 3;
    for (double v : {h.GridX, h.GridY, h.ScaleX, h.ScaleY})
      if (!kIntervalRange.Holds(v)) return note = "an interval of " + std::to_string(v), 4;
    note = "read";
    return 0;
  };
  auto check = [&](const std::string& bytes, std::string& note) {
    {
      std::ofstream f(file, std::ios::binary | std::ios::trunc);
      f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return checkFile(note);
  };
  constexpr int kCases = 1500;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 10, 24102, damage, check, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // Damaged as real files are (empty, cut, a flipped byte, a huge number at
  // the first counts, a folder in its place): read in range as above, or
  // refused with a message.
  const auto everyday = testsupport::CheckEverydayDamage(seeds[1], 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(file, d);
    if (const int r = checkFile(note); r != 0) return r;
    if (note == "read") return d.kind == testsupport::DamageKind::Folder ? (note = "a folder was read", 5) : 0;
    return told.empty() && !tvekimport::SizeRefusal(TvekIn::Module()) ? (note = "refused without a message", 6) : 0;
  }, {0, 4, 8, 12, 16, 20, 24, 28, 32});
  std::filesystem::remove_all(file);
  for (const std::string& f : everyday) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 10);
  std::cout << "fuzz slope-stability import: " << kCases << " cases, " << read << " read, " << failures.size() << " failed\n";
}

}  // namespace
