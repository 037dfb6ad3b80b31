// Our sheet file: written and read back whole, damaged files refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/SheetFile.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/cad/tests/DrawingChecks.h"
#include "platform/cad/tests/SampleDrawing.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

TEST(SheetFile, ReadsBackWhatItWrote) {
  cad::Drawing d = cadtest::SampleDrawing();
  // Texts that would break a token: blanks, '%', newlines, empty.
  d.shapes[1].text = "a b%c\n\t地層";
  d.layers[2].name1 = "";
  testsupport::TempDir dir;
  const std::string p = (dir.Path() / "tmpze5.zmv").string();
  cad::CadControl c;
  c.Model() = d;
  ASSERT_EQ(c.SaveFile(p), 0) << c.LastError();
  cad::CadControl r;
  ASSERT_EQ(r.LoadFile(p), 0) << r.LastError();
  EXPECT_EQ(r.Model(), d);
  // Exactly one file: nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(SheetFile, LayoutOfASmallDrawing) {
  cad::CadControl c;
  c.NewDrawing();
  c.AddLayer(0, "地形線", "D-BGD");
  c.SetLayerLineType(0, c.AddLineType("D-BGD", 0, 1, 0, 16777215));
  c.CreateText("a b", 1.5, -2, 5, 5, 0, 0, 6);
  c.EntryShape();
  EXPECT_EQ(cad::SheetText(c.Model()),
            "KORVEL18-CADSHEET 1\n"
            "PAPER 1 0 0 0 0\n"
            "SCALE 100\n"
            "UNIT 1000\n"
            "LTYPES 1\n"
            "LTYPE 0 1 0 16777215 D-BGD\n"
            "LAYERS 1\n"
            "LAYER 0 0 地形線 D-BGD\n"
            "SHAPES 1\n"
            "SHAPE 4 0 -1 0 0 0 0 0 5 5 0 6 a%20b\n"
            "POINTS 1\n"
            "P 1.5 -2\n"
            "INTS 0\n"
            "REALS 0\n"
            "END\n");
}

TEST(SheetFile, DamagedFilesAreRefused) {
  const std::string good = cad::SheetText(cadtest::SampleDrawing());
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } rows[] = {
      {"empty", "", "図面ファイルではありません"},
      {"other file", "PK\x03\x04", "図面ファイルではありません"},
      {"cut short", good.substr(0, good.size() / 2), "壊れています"},
      {"no END", good.substr(0, good.rfind("END")), "壊れています"},
      {"count beyond the file", "KORVEL18-CADSHEET 1\nPAPER 1 0 0 0 0\nSCALE 100\nUNIT 1\nLTYPES 999999\n", "件数"},
      {"bad number", "KORVEL18-CADSHEET 1\nPAPER 1 x 0 0 0\n", "数値"},
      {"infinite number", "KORVEL18-CADSHEET 1\nPAPER 1 inf 0 0 0\n", "数値"},
      {"shape kind", "KORVEL18-CADSHEET 1\nPAPER 1 0 0 0 0\nSCALE 100\nUNIT 1\nLTYPES 0\nLAYERS 0\nSHAPES 1\n"
                     "SHAPE 9 0 -1 0 0 0 0 0 0 0 0 0 %\n", "範囲外"},
      {"layer line type", "KORVEL18-CADSHEET 1\nPAPER 1 0 0 0 0\nSCALE 100\nUNIT 1\nLTYPES 0\nLAYERS 1\nLAYER 0 3 a b\n",
       "範囲外"},
      {"bad escape", "KORVEL18-CADSHEET 1\nPAPER 1 0 0 0 0\nSCALE 100\nUNIT 1\nLTYPES 1\nLTYPE 0 1 0 0 a%4\n", "文字列"},
  };
  for (const auto& r : rows) {
    try {
      cad::ParseSheetText(r.text);
      ADD_FAILURE() << r.what << " was read";
    } catch (const vb::VbError& e) {
      EXPECT_NE(e.Description().find(r.says), std::string::npos) << r.what << ": " << e.Description();
    }
  }
}

TEST(SheetFile, AFailedLoadKeepsTheDrawing) {
  testsupport::TempDir dir;
  const auto p = dir.Path() / "bad.zmv";
  testsupport::WriteAll(p, "KORVEL18-CADSHEET 1\nPAPER");
  cad::CadControl c;
  c.Model() = cadtest::SampleDrawing();
  EXPECT_NE(c.LoadFile(p.string()), 0);
  EXPECT_NE(c.LastError().find("壊れています"), std::string::npos);
  EXPECT_EQ(c.Model(), cadtest::SampleDrawing());
  EXPECT_NE(c.LoadFile((dir.Path() / "missing.zmv").string()), 0);
  // A file past the bound is refused by its size, unread (a sparse one).
  std::filesystem::resize_file(p, cad::kMaxCadFileBytes + 1);
  EXPECT_NE(c.LoadFile(p.string()), 0);
  EXPECT_NE(c.LastError().find("ファイルが大きすぎます"), std::string::npos) << c.LastError();
  EXPECT_EQ(c.Model(), cadtest::SampleDrawing());
}

// Bounded fuzzing: mutated files are read or refused, never crash.
TEST(SheetFile, FuzzedFilesAreReadOrRefused) {
  const std::string good = cad::SheetText(cadtest::SampleDrawing());
  std::mt19937 rng(testsupport::FuzzSeed(20261218));
  int refused = 0;
  for (int round = 0; round < testsupport::FuzzCases(3000); ++round) {
    std::string t = good;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % t.size();
      switch (rng() % 5) {
        case 0: t[at] = static_cast<char>(rng() % 256); break;
        case 1: t.erase(at, 1 + rng() % 20); break;
        case 2: t.insert(at, t.substr(rng() % t.size(), 1 + rng() % 30)); break;
        case 3: t.resize(at); break;
        case 4: t.insert(at, std::to_string(static_cast<int>(rng()))); break;
      }
      if (t.empty()) t = "K";
    }
    try {
      cad::ParseSheetText(t);
    } catch (const vb::VbError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 1000);
}

// The file as the CAD import opens it, damaged in its lines and bytes, each
// case in a child with a time limit: read or refused with the reader's
// message, never a crash or a hang; a damage to the lines' count or order is
// refused unless it only swapped two lines (which the layout cannot tell).
TEST(SheetFile, DamagedFilesAsTheImportOpensThemAreReadOrRefused) {
  cad::Drawing sample = cadtest::SampleDrawing();
  sample.shapes[0].text = "地形 線%";
  const std::string good = cad::SheetText(sample);
  std::mt19937 rng(testsupport::FuzzSeed(6868));
  std::vector<testsupport::DamagedFile> cases;
  for (int round = 0; round < testsupport::FuzzCases(400); ++round)
    cases.push_back(round % 4 == 3 ? testsupport::DamageBytes(good, rng) : testsupport::Damage(good, rng));
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "damaged.zmv").string();
  enum { kRead = 1, kSame = 2, kSaid = 4 };
  const auto results = testsupport::RunEachWithin(static_cast<int>(cases.size()), 20, [&](int i, std::string& note) {
    testsupport::WriteAll(path, cases[static_cast<size_t>(i)].bytes);
    try {
      const cad::Drawing d = cad::ReadSheetFile(path);
      return kRead | (d == sample ? kSame : 0);
    } catch (const vb::VbError& e) {
      note = e.Description();
      return e.Description().rfind("図面ファイル", 0) == 0 ? kSaid : 0;
    }
  });
  testsupport::FuzzCounts counts;
  for (size_t i = 0; i < cases.size(); ++i) {
    const testsupport::DamagedFile& d = cases[i];
    const int r = results[i].code;
    ASSERT_GE(r, 0) << d.what << (r == -1 ? ": the read did not end" : ": the read crashed");
    if (!(r & kRead)) {
      EXPECT_TRUE(r & kSaid) << d.what << ": " << results[i].note;
      counts.Add(d, testsupport::Outcome::Refused, false);
      continue;
    }
    const bool same = r & kSame;
    counts.Add(d, testsupport::Outcome::Accepted, same);
    EXPECT_FALSE(!same && d.Structural() && d.kind != testsupport::DamageKind::SwapLines) << d.what;
  }
  std::cout << counts.Line("sheet file (.zmv)") << "\n";
  EXPECT_GT(counts.refused, 200);
}

// Bounded fuzzing under the sanitizers, each case in a child with a time
// limit: a damaged sheet is read or refused; one read holds only finite
// numbers and is written and read back to the same drawing.
TEST(SheetFile, DamagedSheetsAreReadAndRewrittenOrRefusedInBoundedTime) {
  std::vector<std::string> seeds = {cad::SheetText(cadtest::SampleDrawing())};
  for (const char* f : {"dxf-text-angle90.dxf", "dxf-rewrite-unstable.dxf"})
    seeds.push_back(cad::SheetText(cad::ParseDxf(testsupport::ReadAll(testsupport::SourceDir() / "platform/cad/tests/data" / f))));
  // Mostly a value replaced by one a reader must bound, so most damaged
  // sheets still read; sometimes lines or bytes damaged.
  auto damage = [](const std::string& t, std::mt19937& rng) {
    static const std::vector<std::string> kValues = {"0",  "-1", "1e308", "-1e308", "nan", "inf", "1e-320", "99999999999",
                                                     "-32769", "32768", "2147483648", "%", "%zz", "7", "8", "0.5"};
    if (rng() % 4 == 0) return testsupport::Damage(t, rng);
    return testsupport::ReplaceValue(
        t, rng, kValues,
        [](const std::string& s, size_t i) { return (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\n') && s[i] != ' ' && s[i] != '\n'; },
        " \n");
  };
  constexpr int kCases = 6000;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(
      seeds, kCases, 5, 2318, damage,
      [](const std::string& bytes, std::string& note) {
        cad::Drawing d;
        try {
          d = cad::ParseSheetText(bytes);
        } catch (const vb::VbError&) {
          return 0;
        }
        note = cadtest::NonFinite(d);
        if (!note.empty()) return 1;
        if (!(cad::ParseSheetText(cad::SheetText(d)) == d)) {
          note = "written and read back, the drawing differs";
          return 2;
        }
        note = "read";
        return 0;
      },
      &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, 0);
  std::cout << "fuzz CAD sheet file: " << kCases << " cases, " << read << " read, " << failures.size() << " failed\n";
}

}  // namespace
