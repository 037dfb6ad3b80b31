/*
 * Checks texts and defaults made from small codes: type suffixes and titles, sort keys, the
 * Windows name for a version report and the lines of the version record, and also the removal of
 * the report set file. The two larger sets are tables run through parameterised bodies. Version
 * reports are built by hand, so the expected names do not depend on the machine running the test.
 * The version record is filled by the program itself, and there only the fixed start of the
 * varying lines is compared.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>

#include "MainEXE/shell/startup/HanTypeTexts.h"
#include "MainEXE/shell/startup/OsVersion.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// The same variant number reads differently by type: 1 is "(セミスクエア)" for type 7 but "(WEB型)" for
// type 8.
struct SuffixCase {
  int16_t type;
  int16_t variant;
  const char* text;
};
void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.type << '/' << c.variant; }

class HanSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(HanSuffix, ByTypeAndVariant) {
  const auto& c = GetParam();
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_Han = c.type;
  // The variant goes into all these fields, so a row need not say which one is read for its type.
  // The table therefore fixes the text per type and variant, not the field that supplies it.
  h.Type_PC[0] = h.Type_PUC[0] = h.Type_KAL[0] = c.variant;
  h.Type_FIT = h.Type_FFU = h.Type_KTB = h.Type_DCR = h.Type_ACR = h.Type_GET = c.variant;
  h.Type_RCC = h.Type_KIT = h.Type_DSC = c.variant;
  h2.Type_ASRC = h2.Type_ESCON = c.variant;
  EXPECT_EQ(bas_hensu::GetHanTypeSuffix(h, h2), c.text) << c.type << "/" << c.variant;
}

// Variants outside a type's list, such as 3 and -1 for type 7, must give an empty text, as do
// types without variants.
INSTANTIATE_TEST_SUITE_P(
    Table, HanSuffix,
    ::testing::Values(SuffixCase{0, 0, ""}, SuffixCase{5, 1, ""}, SuffixCase{24, 0, ""},
                      SuffixCase{6, 0, "(クロス)"}, SuffixCase{6, 2, "(スクエア)"},
                      SuffixCase{7, 1, "(セミスクエア)"}, SuffixCase{7, 3, ""},
                      SuffixCase{7, -1, ""}, SuffixCase{8, 1, "(WEB型)"},
                      SuffixCase{9, 0, ""}, SuffixCase{10, 0, ""},
                      SuffixCase{11, 2, "(スクエア[RF受圧板])"},
                      SuffixCase{11, 3, "(スクエア[複合タイプ])"},
                      SuffixCase{12, 1, "(セミスクエア)"}, SuffixCase{13, 3, "(スクエアミニ)"},
                      SuffixCase{14, 2, ""}, SuffixCase{15, 0, "(ポリゴン)"},
                      SuffixCase{15, 1, "(スター)"}, SuffixCase{16, 0, ""},
                      SuffixCase{16, 1, "(クロス[組立型])"}, SuffixCase{16, 2, "(セミスクエア)"},
                      SuffixCase{17, 1, "(スクエア)"}, SuffixCase{18, 0, "(クロス)"},
                      SuffixCase{19, 1, "(DSタイプ)"}, SuffixCase{20, 0, ""},
                      SuffixCase{21, 0, ""}, SuffixCase{22, 1, "(スクエア)"},
                      SuffixCase{23, 1, "(セミスクエア)"}, SuffixCase{25, 0, ""}));

// An empty title still gets its brackets. Any non-zero flag should mean bare, so both 1 and -1,
// the Visual Basic True, are tried.
TEST(HanTitle, BracketsWhenNotBare) {
  typHanInf h{};
  EXPECT_EQ(bas_hensu::GetHanTitle(h, 0), "()");
  h.Han_Title = "吹付枠";
  EXPECT_EQ(bas_hensu::GetHanTitle(h, 0), "(吹付枠)");
  EXPECT_EQ(bas_hensu::GetHanTitle(h, 1), "吹付枠");
  EXPECT_EQ(bas_hensu::GetHanTitle(h, -1), "吹付枠");
}

TEST(SortKeys, Defaults) {
  bas_hensu::SortKeys k;
  // Filled with non-zero values, so the zeros checked below can only come from InitSortKeys.
  k.direction = {9, 9, 9, 9};
  bas_hensu::InitSortKeys(k);
  EXPECT_EQ(k.key[1], 18);
  EXPECT_EQ(k.key[2], 5);
  EXPECT_EQ(k.key[3], 6);
  EXPECT_EQ(k.direction[1], 0);
  EXPECT_EQ(k.direction[3], 0);
}

TEST(ReportSetFile, DeletedWhenPresentQuietWhenNot) {
  testsupport::TempDir app;
  std::string appPath = app.Str() + "/";
  // At this point the KorvelAuto folder is missing as well as the file, and neither may raise an
  // exception.
  EXPECT_NO_THROW(bas_hensu::DeleteReportSetFile(appPath));
  fs::create_directory(app.Path() / "KorvelAuto");
  testsupport::WriteAll(app.Path() / "KorvelAuto/ANC_SET.rdf", "x");
  // A neighbour with the same extension shows that the deletion goes by the full name, not by a
  // pattern.
  testsupport::WriteAll(app.Path() / "KorvelAuto/other.rdf", "x");
  bas_hensu::DeleteReportSetFile(appPath);
  EXPECT_FALSE(fs::exists(app.Path() / "KorvelAuto/ANC_SET.rdf"));
  EXPECT_TRUE(fs::exists(app.Path() / "KorvelAuto/other.rdf"));
}

struct OsCase {
  mdlGetOSVersion::OsVersionInfo v;
  const char* text;
};
void PrintTo(const OsCase& c, std::ostream* os) { *os << c.text; }

// Builds the report of a query that succeeded. With product left at 0 no edition word appears;
// with ext false the edition is left out even if product is set, as the two NT 4.00 rows with
// product 1 show.
mdlGetOSVersion::OsVersionInfo Os(uint32_t platform, uint32_t major, uint32_t minor,
                                  uint32_t build, std::string sp = {}, uint8_t product = 0,
                                  uint16_t suite = 0, bool ext = true) {
  mdlGetOSVersion::OsVersionInfo v;
  v.basicOk = true;
  v.extendedOk = ext;
  v.platformId = platform;
  v.majorVersion = major;
  v.minorVersion = minor;
  v.buildNumber = build;
  v.servicePack = std::move(sp);
  v.productType = product;
  v.suiteMask = suite;
  return v;
}

class OsText : public ::testing::TestWithParam<OsCase> {};

TEST_P(OsText, FromVersionReport) {
  EXPECT_EQ(mdlGetOSVersion::OsTextFromVersionInfo(GetParam().v), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OsText,
    ::testing::Values(
        OsCase{Os(2, 6, 2, 9200), "Windows 8  Build: 9200"},
        OsCase{Os(2, 6, 1, 7601, "Service Pack 1"), "Windows 7  (Service Pack 1) Build: 7601"},
        OsCase{Os(2, 6, 0, 6002), "Windows Vista  Build: 6002"},
        OsCase{Os(2, 6, 3, 9600), "Windows 8.1  Build: 9600"},
        OsCase{Os(2, 10, 0, 19045), "Windows Vista  Build: 19045"},
        OsCase{Os(2, 6, 4, 100), "Windows 8.1以降[MinorVersion：4] Build: 100"},
        OsCase{Os(2, 5, 0, 2195, "", 1), "Windows 2000 Professional Build: 2195"},
        OsCase{Os(2, 5, 0, 2195, "", 3), "Windows 2000 Server Build: 2195"},
        OsCase{Os(2, 5, 1, 2600, "Service Pack 3", 1, 0x200),
               "Windows XP Home Edition (Service Pack 3) Build: 2600"},
        OsCase{Os(2, 5, 1, 2600, "", 1), "Windows XP Professional Build: 2600"},
        OsCase{Os(2, 5, 1, 2600, "", 3), "Windows 2002 .NET Server Build: 2600"},
        OsCase{Os(2, 5, 2, 3790), "Windows Whistlar later Build: 3790"},
        OsCase{Os(2, 4, 0, 1381, "", 1), "Windows NT Version 4.00 Workstation Build: 1381"},
        OsCase{Os(2, 4, 0, 1381, "", 1, 0, false), "Windows NT Version 4.00 Build: 1381"},
        OsCase{Os(2, 3, 51, 1057, "", 3), "Windows NT Version 3.51 Server Build: 1057"},
        OsCase{Os(1, 4, 0, 0x040003B6u, " B"), "Windows 95 B Build: 950"},
        OsCase{Os(1, 4, 10, 0x040A08AEu), "Windows 98 Build: 2222"},
        OsCase{Os(1, 4, 90, 0x045A0BB8u), "Windows Me Build: 3000"},
        OsCase{Os(1, 4, 91, 0xFFFFu), "Windows Me later Build: -1"},
        OsCase{Os(1, 5, 0, 1), "Windows Me later Build: 1"},
        OsCase{Os(3, 6, 2, 9200), ""}));

TEST(OsText, FailedQueryGivesEmpty) {
  // Starts from a report that gives "Windows 8" in the table, so the empty text can only be due to
  // basicOk.
  mdlGetOSVersion::OsVersionInfo v = Os(2, 6, 2, 9200);
  v.basicOk = false;
  EXPECT_EQ(mdlGetOSVersion::OsTextFromVersionInfo(v), "");
}

TEST(VersionInfo, SavedByAndSystemTexts) {
  typVersionInfo v;
  mdlMain::SetVersionInfo(v);
  // Compared whole, so this line has to change together with the version the program writes.
  EXPECT_EQ(v.strSystemVersion, "システム本体：Version 18.02から保存");
  // rfind with position 0 looks only at the start, so it is a prefix test; what follows the label
  // varies with the machine and its memory use.
  EXPECT_EQ(v.strOS.rfind("OS : ", 0), 0u);
  EXPECT_EQ(v.strMemoryLoad.rfind("メモリ使用率：", 0), 0u);
  EXPECT_EQ(v.strMemoryTotal.rfind("メモリ容量：", 0), 0u);
  EXPECT_EQ(v.strMemoryFree.rfind("メモリ空き容量：", 0), 0u);
}

}  // namespace
