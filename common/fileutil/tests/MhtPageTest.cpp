#include "common/fileutil/MhtPage.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using mht::MhtPage;

namespace {
// "<p>配置</p>" in UTF-8, base64.
const char* kArchive =
    "From: <Saved>\r\nMIME-Version: 1.0\r\nContent-Type: multipart/related; boundary=\"Bd-1\"\r\n\r\n"
    "--Bd-1\r\nContent-Type: text/css\r\n\r\np{}\r\n"
    "--Bd-1\r\nContent-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
    "PHA+6YWN572uPC9wPg==\r\n--Bd-1--\r\n";
}  // namespace

TEST(MhtPage, TakesTheHtmlPartDecoded) {
  EXPECT_EQ(MhtPage(kArchive).value_or("?"), "<p>配置</p>");
  const std::string qp =
      "Content-Type: multipart/related; boundary=x\n\n--x\nContent-Type: text/html\n"
      "Content-Transfer-Encoding: quoted-printable\n\n<b>a=3Db</b>=\nc\n--x--\n";
  EXPECT_EQ(MhtPage(qp).value_or("?"), "<b>a=b</b>c\n");
}

TEST(MhtPage, RefusesWhatIsNoArchive) {
  EXPECT_FALSE(MhtPage("<html></html>"));
  EXPECT_FALSE(MhtPage("Content-Type: multipart/related\r\n\r\nbody"));
  EXPECT_FALSE(MhtPage("Content-Type: multipart/related; boundary=\"open\r\n\r\n"));
  EXPECT_FALSE(MhtPage(""));
}

TEST(MhtPage, DamagedArchivesNeverReadPastTheirEnd) {
  std::mt19937 rng(testsupport::FuzzSeed(19));
  const std::string good = kArchive;
  for (int round = 0; round < testsupport::FuzzCases(3000); ++round) {
    std::string s = good.substr(0, rng() % (good.size() + 1));
    for (int k = rng() % 6; k > 0 && !s.empty(); --k) s[rng() % s.size()] = static_cast<char>(rng());
    (void)MhtPage(s);
  }
  SUCCEED();
}

// A help page as its window reads it: an archive's page, a plain page's
// bytes, and nothing for a file that is missing, empty, a folder, no archive
// or over the bound (a sparse file: no disk is taken).
TEST(MhtPage, HelpFilesPastTheirBoundOrDamagedShowNoPage) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const std::string plain = "<html><body>オフライン</body></html>";
  struct Case {
    const char* name;
    std::string bytes;
    uintmax_t size;  // when not 0, the file is made this long
    std::optional<std::string> page;
  };
  const Case cases[] = {
      {"Haichi.mht", kArchive, 0, "<p>配置</p>"},
      {"TAUCA.MHT", kArchive, 0, "<p>配置</p>"},
      {"indexOff.htm", plain, 0, plain},
      {"at the bound.htm", "<p>", mht::kMaxHelpPageBytes, std::string("<p>") + std::string(mht::kMaxHelpPageBytes - 3, '\0')},
      {"over the bound.htm", "<p>", mht::kMaxHelpPageBytes + 1, std::nullopt},
      {"archive over the bound.mht", kArchive, mht::kMaxHelpPageBytes + 1, std::nullopt},
      {"empty.htm", "", 0, std::nullopt},
      {"no archive.mht", plain, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const fs::path p = dir.Path() / c.name;
    testsupport::WriteAll(p, c.bytes);
    if (c.size) fs::resize_file(p, c.size);
    const std::optional<std::string> page = mht::ReadHelpPage(p.string());
    EXPECT_EQ(page.has_value(), c.page.has_value()) << c.name;
    if (page && c.page) {
      EXPECT_TRUE(*page == *c.page) << c.name << ": " << page->size() << " bytes";
    }
  }
  fs::create_directory(dir.Path() / "folder.htm");
  EXPECT_FALSE(mht::ReadHelpPage((dir.Path() / "folder.htm").string()));
  EXPECT_FALSE(mht::ReadHelpPage((dir.Path() / "missing.mht").string()));
  // Damaged archives on disk: a page or nothing, never past the file's end.
  std::mt19937 rng(testsupport::FuzzSeed(20));
  for (int round = 0; round < testsupport::FuzzCases(200); ++round) {
    testsupport::WriteAll(dir.Path() / "damaged.mht", testsupport::Damage(kArchive, rng).bytes);
    (void)mht::ReadHelpPage((dir.Path() / "damaged.mht").string());
  }
}
