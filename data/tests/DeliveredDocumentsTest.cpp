// The documents of the program folder as a user opens them: the Readme names
// the version the version dialog shows, the help pages are web archives a
// browser can read, the manuals are PDF files with their chapters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MainEXE/shell/startup/OsVersion.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class DeliveredDocuments : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { folder_ = new testsupport::TestProgramFolder; }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static fs::path In(const std::string& rel) { return folder_->Path() / rel; }
  static testsupport::TestProgramFolder* folder_;
};
testsupport::TestProgramFolder* DeliveredDocuments::folder_ = nullptr;

bool ValidUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

std::string DecodeBase64(const std::string& text) {
  std::string out;
  uint32_t acc = 0;
  int bits = 0;
  for (char ch : text) {
    int v;
    if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
    else if (ch == '+') v = 62;
    else if (ch == '/') v = 63;
    else continue;  // line ends and padding
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

// The HTML page of a one-part web archive, or "" when it is not one.
std::string ArchivedPage(const std::string& mht) {
  const std::string key = "boundary=\"";
  const size_t b = mht.find(key);
  if (mht.rfind("From: ", 0) != 0 || mht.find("MIME-Version: 1.0\r\n") == std::string::npos ||
      b == std::string::npos)
    return {};
  const std::string boundary = mht.substr(b + key.size(), mht.find('"', b + key.size()) - b - key.size());
  const size_t part = mht.find("\r\n--" + boundary + "\r\n");
  const size_t end = mht.find("\r\n--" + boundary + "--\r\n");
  if (part == std::string::npos || end == std::string::npos) return {};
  const std::string body = mht.substr(part, end - part);
  if (body.find("Content-Type: text/html; charset=\"utf-8\"") == std::string::npos ||
      body.find("Content-Transfer-Encoding: base64") == std::string::npos)
    return {};
  return DecodeBase64(body.substr(body.find("\r\n\r\n") + 4));
}

TEST_F(DeliveredDocuments, ReadmeNamesTheVersionOfTheVersionDialog) {
  const std::string readme = testsupport::ReadAll(In("Readme.txt"));
  ASSERT_FALSE(readme.empty());
  EXPECT_TRUE(ValidUtf8(readme));
  char version[32];
  std::snprintf(version, sizeof version, "KORVEL  Version %d.%02d", mdlMain::kAppMajor, mdlMain::kAppMinor);
  // In its heading and where it says the version dialog shows the same.
  const size_t first = readme.find(version);
  ASSERT_NE(first, std::string::npos) << version;
  EXPECT_NE(readme.find(std::string("「") + version + "」"), std::string::npos);
  for (const char* part : {"このバージョンでできること", "このバージョンでまだできないこと", "ManualSousa.pdf"})
    EXPECT_NE(readme.find(part), std::string::npos) << part;
}

TEST_F(DeliveredDocuments, HelpPagesOpenAsTheirWindowsExpect) {
  struct Page {
    const char* path;
    bool archive;
    const char* title;
    const char* text;
  };
  const Page pages[] = {
      {"Help/Haichi.mht", true, "配置方法について", "最小寸法（許容アンカー力による最小形状）"},
      {"Help/Tauca.mht", true, "許容せん断応力度(τca)の補正", "τca ＝ ce × cpt × τa1"},
      {"Help/braket/braketsuu.mht", true, "ブラケット枚数について", "P2 ＝ その段のアンカー荷重 ／ NB2"},
      {"Help/hikaku/indexOff.htm", false, "アンカー工法による比較表について", "12 案まで"},
      {"Help/hikaku/indexErr.htm", false, "ページを表示できませんでした", "Webページへの参照を有効にする"},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.path);
    const std::string bytes = testsupport::ReadAll(In(p.path));
    ASSERT_FALSE(bytes.empty());
    const std::string html = p.archive ? ArchivedPage(bytes) : bytes;
    ASSERT_FALSE(html.empty()) << "not a web archive";
    EXPECT_TRUE(ValidUtf8(html));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find(std::string("<title>") + p.title + "</title>"), std::string::npos);
    EXPECT_NE(html.find(p.text), std::string::npos);
    EXPECT_NE(html.find("</html>"), std::string::npos);
  }
}

std::string PdfText(const fs::path& pdf) {
  const std::string cmd = "pdftotext -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  std::string out;
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p.get())) > 0) out.append(buf, n);
  return out;
}

TEST_F(DeliveredDocuments, ManualsArePdfsWithTheirChapters) {
#ifndef KORVEL_DOCS_PDF
  GTEST_SKIP() << "the manuals are rendered only in builds with Qt";
#endif
  struct Manual {
    const char* path;
    std::vector<const char*> phrases;
  };
  const Manual manuals[] = {
      {"Manual/ManualSousa.pdf",
       {"取扱説明書 操作編", "目次", "プロジェクトファイル", "アンカー設定", "アンカー工計算", "計算結果",
        "採用アンカーの引き渡し", "KORVEL Version 18.02"}},
      {"Manual/ManualGaisan.pdf",
       {"取扱説明書 概算工事費編", "目次", "歩掛・単価ファイル", "Bugakari.b180", "設定しなおしますか？"}},
  };
  const bool havePdftotext = std::system("command -v pdftotext >/dev/null 2>&1") == 0;
  for (const Manual& m : manuals) {
    SCOPED_TRACE(m.path);
    const std::string bytes = testsupport::ReadAll(In(m.path));
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 32), std::string::npos);
    if (!havePdftotext) continue;  // scripts/setup-deps installs it
    const std::string text = PdfText(In(m.path));
    for (const char* phrase : m.phrases) EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
  }
}

}  // namespace
