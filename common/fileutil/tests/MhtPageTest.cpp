#include "common/fileutil/MhtPage.h"
#include "platform/testsupport/Damage.h"

#include <gtest/gtest.h>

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
