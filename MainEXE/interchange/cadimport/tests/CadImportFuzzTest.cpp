// Bounded fuzzing of the DXF import under the sanitizers: damaged copies of
// the project's DXF files and of sheet files (.zmv) are read, shown in the
// preview and converted; the DXF ones are written and read again. A case
// fails on a crash, a sanitizer's report, an input over the time limit, a
// value not finite or beyond what a file can state, a pixel beyond the
// frame's reach, or a rewrite read back other than it was written.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <vector>

#include "MainEXE/interchange/cadimport/CadImport.h"
#include "MainEXE/interchange/cadimport/tests/Survey.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/cad/SheetFile.h"
#include "platform/cad/tests/DrawingChecks.h"
#include "platform/cad/tests/SampleDrawing.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

using namespace cadimport;

int CheckImport(const std::string& bytes, std::string& note) {
  cad::Drawing d;
  bool stated = false;
  // The import reads the drawing control's own sheets (.zmv) as well.
  const bool sheet = bytes.rfind("KORVEL18-CADSHEET", 0) == 0;
  try {
    d = sheet ? cad::ParseSheetText(bytes) : cad::ParseDxf(bytes, &stated);
  } catch (const vb::VbError&) {
    return 0;  // refused with its reason
  }
  if (std::string bad = cadtest::NonFinite(d); !bad.empty()) {
    note = "read: " + bad;
    return 1;
  }
  // Every role on a layer that holds entities, as a user may choose them.
  CadImporter c;
  c.SetDrawing(d, sheet ? "zmv" : "dxf", stated);
  const std::vector<std::string> names = c.LayerNames();
  for (size_t r = 0; r < kRoles && !names.empty(); ++r) c.layers[r] = names[r % names.size()];
  c.priorityLayer = 2;
  c.FindReferenceEnds();
  c.UpdateCorrected();
  c.UpdateMoved();
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  for (const PreviewPolyline& l : v.lines)
    for (const auto& [x, y] : l.points)
      if (std::abs(x) > 2000000 || std::abs(y) > 2000000) {
        note = "a preview pixel at " + std::to_string(x) + ", " + std::to_string(y);
        return 2;
      }
  const ImportResult r = c.ConvertToModel();
  for (const auto* l : {&r.terrain, &r.water, &r.slip, &r.original})
    if (*l)
      for (size_t i = 0; i < (*l)->size(); ++i)
        if (!std::isfinite((*l)->x[i]) || !std::isfinite((*l)->y[i])) {
          note = "a converted point not finite";
          return 3;
        }
  note = "read";
  if (sheet) return 0;  // the sheet reader's own fuzz test rewrites sheets
  // Read, write, read: the drawing read back from our own file agrees with
  // the one written, and a text keeps its angle.
  cad::Drawing again, third;
  try {
    again = cad::ParseDxf(cad::DxfText(d));
    third = cad::ParseDxf(cad::DxfText(again));
  } catch (const vb::VbError& e) {
    note = "the rewrite was refused: " + e.Description();
    return 4;
  }
  std::vector<double> before, after;
  for (const cad::Shape& s : d.shapes)
    if (s.kind == cad::ShapeKind::Text) before.push_back(s.angle);
  for (const cad::Shape& s : again.shapes)
    if (s.kind == cad::ShapeKind::Text) after.push_back(s.angle);
  if (before.size() == after.size())
    for (size_t i = 0; i < before.size(); ++i)
      if (std::fabs(std::remainder(before[i] - after[i], 2 * M_PI)) > 1e-9) {
        note = "a text angle changed from " + std::to_string(before[i]) + " to " + std::to_string(after[i]);
        return 5;
      }
  if (std::string diff = cadtest::Disagreement(again, third, 1e-9); !diff.empty()) {
    note = "the rewrite disagrees: " + diff;
    return 6;
  }
  note = "read";
  return 0;
}

// Damage to a DXF file pair by pair (a group code and its value), as a
// damaged or hand-edited file holds it: a value changed to one a reader
// must bound, a pair dropped, repeated or moved, or bytes damaged. A sheet
// mostly gets one value changed.
testsupport::DamagedFile DamagePairs(const std::string& text, std::mt19937& rng) {
  if (text.rfind("KORVEL18-CADSHEET", 0) == 0) {
    // A sheet: mostly one of its values changed, so that most still read.
    static const std::vector<std::string> kSheetValues = {"0", "-1", "1e100", "-1e100", "1e-300", "5e-16", "720",
                                                          "-720", "2", "3", "7", "0.5", "32767", "-32768"};
    if (rng() % 6 == 0) return testsupport::DamageBytes(text, rng);
    return testsupport::ReplaceValue(
        text, rng, kSheetValues,
        [](const std::string& t, size_t i) { return (i == 0 || t[i - 1] == ' ' || t[i - 1] == '\n') && t[i] != ' ' && t[i] != '\n'; },
        " \n");
  }
  std::vector<std::string> lines;
  for (size_t b = 0; b < text.size();) {
    size_t e = text.find('\n', b);
    e = e == std::string::npos ? text.size() : e + 1;
    lines.push_back(text.substr(b, e - b));
    b = e;
  }
  const size_t pairs = lines.size() / 2;
  if (pairs < 2 || rng() % 8 == 0) return testsupport::DamageBytes(text, rng);
  static const char* const kValues[] = {"0", "-1", "1", "90", "720", "-720", "1e100", "-1e100", "1e-300", "5e-16",
                                        "360", "3", "32767", "-32768", "2147483647", "1e30", "0.5", "NaN", "inf", ""};
  static const char* const kCodes[] = {"10", "20", "11", "21", "40", "41", "42", "50", "51", "70", "72", "73", "90", "8"};
  const size_t i = rng() % pairs;
  std::string what;
  switch (rng() % 5) {
    case 0:
    case 1:
      lines[2 * i + 1] = std::string(kValues[rng() % std::size(kValues)]) + "\n";
      what = "value of pair " + std::to_string(i);
      break;
    case 2:
      lines.erase(lines.begin() + static_cast<long>(2 * i), lines.begin() + static_cast<long>(2 * i + 2));
      what = "drop pair " + std::to_string(i);
      break;
    case 3: {
      const size_t j = rng() % pairs;
      lines.insert(lines.begin() + static_cast<long>(2 * i), {lines[2 * j], lines[2 * j + 1]});
      what = "copy pair " + std::to_string(j) + " before " + std::to_string(i);
      break;
    }
    default:
      lines.insert(lines.begin() + static_cast<long>(2 * i),
                   {std::string(kCodes[rng() % std::size(kCodes)]) + "\n", std::string(kValues[rng() % std::size(kValues)]) + "\n"});
      what = "a pair inserted before " + std::to_string(i);
      break;
  }
  std::string out;
  for (const std::string& l : lines) out += l;
  return {testsupport::DamageKind::InsertLine, out, what};
}

TEST(CadImportFuzz, DamagedFilesAreReadShownAndRewrittenOrRefused) {
  testsupport::TempDir dir;
  std::vector<std::string> seeds;
  const auto data = testsupport::SourceDir();
  for (const char* f : {"platform/cad/tests/data/dxf-text-angle90.dxf", "platform/cad/tests/data/dxf-rewrite-unstable.dxf",
                        "platform/cad/tests/data/dxf-nan-accepted.dxf",
                        "MainEXE/interchange/cadimport/tests/data/dxf-preview-overflow.dxf",
                        "MainEXE/interchange/cadimport/tests/data/dxf-awkward-section.dxf"})
    seeds.push_back(testsupport::ReadAll(data / f));
  seeds.push_back(cad::DxfText(cadtest::SampleDrawing()));
  seeds.push_back(testsupport::ReadAll(surveytest::OurSurvey(dir.Path())));
  seeds.push_back(cad::SheetText(cadtest::SampleDrawing()));
  seeds.push_back(cad::SheetText(cad::ParseDxf(seeds[seeds.size() - 2])));
  for (const auto& s : seeds) {
    ASSERT_FALSE(s.empty());
    std::string note;
    EXPECT_EQ(CheckImport(s, note), 0) << note;
    EXPECT_EQ(note, "read") << "an undamaged seed is read whole";
  }
  constexpr int kCases = 1200;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 5, 70124, DamagePairs, CheckImport, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 10) << "too few damaged files were read to fuzz the preview and the rewrite";
  std::cout << "fuzz CAD import (DXF and sheets): " << kCases << " cases, " << read << " read, " << failures.size() << " failed\n";
}

// A DXF and a sheet file damaged as real files are (empty, cut, a flipped
// byte, a huge number, saved as UTF-8 or UTF-16, a folder in its place),
// read by their paths as the import window reads them: refused with the
// reason, or read, shown and converted as CheckImport asks.
TEST(CadImportFuzz, EverydayDamageThroughThePathIsReadSoundOrRefusedWithTheReason) {
  testsupport::TempDir dir;
  for (const bool sheet : {false, true}) {
    const std::string seed = sheet ? cad::SheetText(cadtest::SampleDrawing()) : testsupport::ReadAll(surveytest::OurSurvey(dir.Path()));
    ASSERT_FALSE(seed.empty());
    const std::string path = (dir.Path() / (sheet ? "damaged.zmv" : "damaged.dxf")).string();
    const auto failures = testsupport::CheckEverydayDamage(seed, 10, [&](const testsupport::DamagedFile& d, std::string& note) {
      testsupport::PutInPlace(path, d);
      try {
        bool stated = false;
        const cad::Drawing read = sheet ? cad::ReadSheetFile(path) : cad::ReadDxf(path, &stated);
        if (d.kind == testsupport::DamageKind::Folder) return note = "a folder was read", 7;
      } catch (const vb::VbError& e) {
        return e.Description().empty() ? (note = "refused without a reason", 8) : 0;
      }
      return CheckImport(testsupport::ReadAll(path), note);
    });
    for (const std::string& f : failures) ADD_FAILURE() << (sheet ? "sheet: " : "DXF: ") << f;
  }
}

}  // namespace
