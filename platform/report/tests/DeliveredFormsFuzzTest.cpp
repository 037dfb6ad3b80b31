// Damaged delivered forms and Excel templates: the form format has no count
// or checksum (a lost or doubled row still parses), so the folder's manifest
// of the delivered files is what refuses them, naming the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/excel/Excel.h"
#include "platform/report/Report.h"
#include "platform/system/Manifest.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace fs = std::filesystem;

namespace {

using testsupport::ReadAll;
using testsupport::WriteAll;

struct Delivered {
  fs::path folder;  // of the built program
  std::string name;
  bool form = true;  // else an Excel template
};

// A few files of every folder the build gives a manifest.
std::vector<Delivered> Sample() {
  std::vector<Delivered> out;
  const fs::path bin = testsupport::DeliveredProgramDir();
  for (const char* dir : {"KorvelData/form", "HanData/form", "Sorvant/Form", "KorvelAuto"}) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(bin / dir))
      if (e.path().extension() == ".jfm") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); i += std::max<size_t>(1, names.size() / 12)) out.push_back({bin / dir, names[i]});
  }
  for (const char* t : {"templateチェック表.txt", "template比較表.txt"}) out.push_back({bin / "KorvelAuto/Default", t, false});
  return out;
}

// Reads the file as the program does; the message when it is refused.
std::string Refusal(const fs::path& path, bool form) {
  try {
    if (form) {
      report::ClearFormCache();
      report::LoadForm(path.string());
    } else {
      excel::Template::Parse(excel::Template::ReadFile(path.string()));
    }
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), form ? static_cast<int32_t>(report::errFormFile) : static_cast<int32_t>(excel::errTemplate));
    return e.Description().empty() ? "?" : e.Description();
  }
  return {};
}

TEST(DeliveredFormsFuzz, DamagedFormsAndTemplatesAreRefusedNamingTheFile) {
  const std::vector<Delivered> files = Sample();
  ASSERT_GT(files.size(), 30u);
  testsupport::TempDir dir;
  std::mt19937 rng(testsupport::FuzzSeed(52101));
  testsupport::FuzzCounts forms, templates;
  for (const Delivered& d : files) {
    // The folder copied with its manifest: the file as delivered reads.
    const fs::path folder = dir.Path() / fs::relative(d.folder, testsupport::DeliveredProgramDir());
    fs::create_directories(folder);
    fs::copy_file(d.folder / sys::kManifestName, folder / sys::kManifestName, fs::copy_options::overwrite_existing);
    const std::string original = ReadAll(d.folder / d.name);
    ASSERT_FALSE(original.empty()) << d.name;
    WriteAll(folder / d.name, original);
    EXPECT_EQ(Refusal(folder / d.name, d.form), "") << d.name;
    for (int round = 0; round < testsupport::FuzzCases(8); ++round) {
      const testsupport::DamagedFile damaged =
          round < 6 ? testsupport::DamageLines(original, rng) : testsupport::DamageBytes(original, rng);
      WriteAll(folder / d.name, damaged.bytes);
      const std::string why = Refusal(folder / d.name, d.form);
      EXPECT_NE(why, "") << d.name << ": " << damaged.what << " was read as if delivered";
      if (!why.empty()) { EXPECT_NE(why.find("「" + d.name + "」"), std::string::npos) << why; }
      (d.form ? forms : templates)
          .Add(damaged, why.empty() ? testsupport::Outcome::Accepted : testsupport::Outcome::Refused, false);
    }
  }
  std::cout << forms.Line("delivered forms (.jfm)") << "\n" << templates.Line("Excel templates") << "\n";
  EXPECT_EQ(forms.silentStructural + templates.silentStructural, 0);
  report::ClearFormCache();
}

// A template at the bound reads, one byte more (sparse: no disk is taken) is
// refused naming it, as is one that cannot be opened.
TEST(DeliveredFormsFuzz, DamagedTemplatesPastTheBoundAreRefusedNamingTheFile) {
  testsupport::TempDir dir;
  const fs::path p = dir.Path() / "template大.txt";
  WriteAll(p, "");
  fs::resize_file(p, 4u << 20);
  EXPECT_EQ(excel::Template::ReadFile(p.string()).size(), size_t{4} << 20);
  struct Case {
    const char* name;
    uintmax_t size;  // else none
    const char* says;
  };
  for (const Case& c : {Case{"template大.txt", (uintmax_t{4} << 20) + 1, " を読み込めません。"},
                        Case{"none.txt", 0, " を開けません。"}}) {
    const fs::path at = dir.Path() / c.name;
    if (c.size) fs::resize_file(at, c.size);
    try {
      (void)excel::Template::ReadFile(at.string());
      ADD_FAILURE() << c.name << " was read";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Number(), static_cast<int32_t>(excel::errTemplate)) << c.name;
      EXPECT_EQ(e.Description(), "テンプレート " + at.string() + c.says);
    }
  }
}

// The manifest itself damaged, a file it does not list, and a folder of the
// user's own (no manifest).
TEST(DeliveredFormsFuzz, ManifestCasesEachSayWhatIsWrong) {
  testsupport::TempDir dir;
  const std::string form = "form F.jfm\npage 1 size 21000 1000\ntext 0 0 100 100 : あ\n";
  const std::string manifest = sys::ManifestText({{"F.jfm", form}});
  struct Case {
    const char* what;
    std::string manifest;  // empty: none
    std::string file;      // the name the form is read as
    const char* says;      // empty: read
    uintmax_t size = 0;    // when not 0, the manifest is made this long
  };
  std::string cut = manifest.substr(0, manifest.rfind("end "));
  // As many files as a manifest may list, and one more.
  std::vector<std::pair<std::string, std::string>> many = {{"F.jfm", form}};
  while (many.size() < sys::kMaxManifestFiles) many.emplace_back("N" + std::to_string(many.size()) + ".jfm", "");
  const std::string full = sys::ManifestText(many);
  many.emplace_back("over.jfm", "");
  // The hash in capitals: the same number, yet not the bytes written.
  std::string capitals = manifest;
  const size_t hash = capitals.find("F.jfm\t");
  const size_t hashEnd = capitals.find('\n', hash);
  for (size_t i = hashEnd - 16; i < hashEnd; ++i) capitals[i] = static_cast<char>(std::toupper(capitals[i]));
  ASSERT_NE(capitals, manifest);
  const Case cases[] = {
      {"as delivered", manifest, "F.jfm", ""},
      {"no manifest: the user's own folder", "", "F.jfm", ""},
      {"not listed", manifest, "G.jfm", "配布ファイルの一覧 (forms.manifest) にありません"},
      {"manifest cut before its end", cut, "F.jfm", "が壊れているため"},
      {"manifest with a line more", manifest + "extra\n", "F.jfm", "が壊れているため"},
      {"manifest listing as many files as it may", full, "F.jfm", ""},
      {"manifest with its hash in capitals", capitals, "F.jfm", "行の書式が正しくありません"},
      {"manifest listing a file more", sys::ManifestText(many), "F.jfm", "ファイルが多すぎます"},
      {"manifest over its size (sparse)", manifest, "F.jfm", "(大きすぎます)", sys::kMaxManifestBytes + 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path folder = dir.Path() / std::to_string(++n);
    fs::create_directories(folder);
    if (!c.manifest.empty()) WriteAll(folder / sys::kManifestName, c.manifest);
    if (c.size) fs::resize_file(folder / sys::kManifestName, c.size);
    WriteAll(folder / c.file, form);
    const std::string why = Refusal(folder / c.file, true);
    if (*c.says == '\0') {
      EXPECT_EQ(why, "") << c.what;
    } else {
      EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
      EXPECT_NE(why.find(c.file), std::string::npos) << c.what << ": " << why;
    }
  }
  report::ClearFormCache();
}

// The manifest damaged as a file is: a delivered file it lists is taken as
// delivered only while its own line stands as written and the rest of the
// list reads whole; else refused, naming the file.
TEST(DeliveredFormsFuzz, DamagedManifestsPassAFileOnlyByItsOwnLine) {
  const fs::path from = testsupport::DeliveredProgramDir() / "KorvelData/form";
  const std::string manifest = ReadAll(from / sys::kManifestName);
  std::vector<std::string> lines = testsupport::LinesOf(manifest);
  std::vector<std::pair<std::string, std::string>> files;  // name, its line
  for (const std::string& l : lines)
    if (const size_t tab = l.find('\t'); tab != std::string::npos) files.emplace_back(l.substr(0, tab), l);
  ASSERT_GT(files.size(), 2u);
  const std::vector<std::pair<std::string, std::string>> checked = {files.front(), files[files.size() / 2],
                                                                    files.back()};
  testsupport::TempDir dir;
  for (const auto& [name, line] : checked) WriteAll(dir.Path() / name, ReadAll(from / name));
  int read = 0;
  const auto failures = testsupport::FuzzReader(
      {manifest}, testsupport::FuzzCases(300), 10, testsupport::FuzzSeed(52102),
      [&](const std::string& bytes, std::string& note) {
        // Manifests are cached by size and time: each case its own time.
        static int64_t stamp = 0;
        WriteAll(dir.Path() / sys::kManifestName, bytes);
        fs::last_write_time(dir.Path() / sys::kManifestName, fs::file_time_type(std::chrono::seconds(++stamp)));
        int passed = 0;
        for (const auto& [name, line] : checked) {
          const fs::path p = dir.Path() / name;
          const std::string why = sys::DeliveredFileProblem(p.string(), ReadAll(p), "帳票ファイル");
          if (why.empty()) {
            const bool ownLine = bytes.find("\n" + line) != std::string::npos;
            if (!ownLine || bytes.rfind("end ") == std::string::npos) return note = name + " passed a list without its line", 1;
            ++passed;
          } else if (why.find("「" + name + "」") == std::string::npos) {
            return note = "the refusal names no file: " + why, 2;
          }
        }
        if (passed == static_cast<int>(checked.size())) note = "read";
        return 0;
      },
      true, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  std::cout << "damaged manifests: " << read << " of " << testsupport::FuzzCases(300) << " passed every file\n";
}

}  // namespace
