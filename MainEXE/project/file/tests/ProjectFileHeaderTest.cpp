#include <gtest/gtest.h>

#include <set>

#include "MainEXE/project/file/ProjectFileHeader.h"

namespace {

using fileheader::Text;

// Version pieces of the table, by number.
const char* const kPieces[36] = {
    "",               " 1.00 UsrData",  " 1.05 UsrData",  " 2.02 UsrData",  "B3.002UsrData",
    " 3.02 UsrData",  " 4.00 UsrData",  " 5.00 UsrData",  " 6.00 UsrData",  " 6.03 UsrData",
    " 7.002UsrData",  " 8.001UsrData",  " 8.002UsrData",  " 8.041UsrData",  " 9.00 UsrData",
    " 9.02 UsrData",  " 10.000UsrData", " 11.000UsrData", " 11.001UsrData", " 11.002UsrData",
    " 11.003UsrData", " 11.004UsrData", " 11.021UsrData", " 12.001UsrData", " 13.001UsrData",
    " 13.002UsrData", " 13.010UsrData", " 13.030UsrData", " 14.001UsrData", " 14.021UsrData",
    " 15.002UsrData", " 16.00 UsrData", " 17.00 UsrData", " 18.000UsrData", " 18.001UsrData",
    " 18.002UsrData"};

TEST(fileheader, EveryTextIsProductVersionAndNoticeIn64Bytes) {
  std::set<std::string> notices;
  for (int n = 1; n <= 35; ++n) {
    const std::string t = Text(n);
    ASSERT_EQ(t.size(), 64u) << n;
    EXPECT_EQ(t.substr(0, 18), "KORVEL for Windows") << n;
    const std::string piece = kPieces[n];
    EXPECT_EQ(t.substr(18, piece.size()), piece) << n;
    notices.insert(t.substr(18 + piece.size()));
    EXPECT_EQ(fileheader::Number(t), n);
  }
  // One notice of 33 and one of 32 characters, the second a prefix of the first.
  ASSERT_EQ(notices.size(), 2u);
  std::vector<std::string> nv(notices.begin(), notices.end());
  if (nv[0].size() > nv[1].size()) std::swap(nv[0], nv[1]);
  EXPECT_EQ(nv[0].size(), 32u);
  EXPECT_EQ(nv[1].size(), 33u);
  EXPECT_EQ(nv[1].substr(0, 32), nv[0]);
  EXPECT_EQ(fileheader::Current(), Text(35));
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(Text(36), "");
}

TEST(fileheader, VersionNumbersAndAcceptance) {
  const float v[36] = {0,     11.02f, 0,     11.02f, 11.02f, 11.02f, 11.02f, 11.02f, 11.02f,
                       11.02f, 11.02f, 11.02f, 11.02f, 11.02f, 11.02f, 11.02f, 11.02f, 0,
                       0,     0,      0,     11.02f, 11.02f, 12.0f,  13.0f,  13.002f, 13.01f,
                       13.03f, 14.01f, 14.02f, 15.0f, 16.0f,  17.0f,  18.0f,  18.001f, 18.002f};
  for (int n = 1; n <= 35; ++n) {
    EXPECT_EQ(GetDocVersion(Text(n)), v[n]) << n;
    const bool refused = n == 2 || (n >= 17 && n <= 20);
    EXPECT_EQ(fileheader::IsAccepted(Text(n)), !refused) << n;
  }
}

TEST(fileheader, AOneCharacterChangeIsNoProjectFile) {
  std::string h = Text(35);
  h[63] = h[63] == ' ' ? 'x' : ' ';
  EXPECT_EQ(fileheader::Number(h), 0);
  EXPECT_FALSE(fileheader::IsAccepted(h));
  EXPECT_EQ(GetDocVersion(h), 0.0f);
  EXPECT_FALSE(fileheader::IsAccepted(Text(35).substr(0, 63)));
  EXPECT_FALSE(fileheader::IsAccepted(""));
}

// The header numbers for which each test is False, written out from the table.
struct NewerCase {
  const char* name;
  bool (*test)(std::string_view);
  std::set<int> falseFor;
};

std::set<int> Range(int a, int b) {
  std::set<int> s;
  for (int i = a; i <= b; ++i) s.insert(i);
  return s;
}

TEST(fileheader, NewerThanTestsFollowTheirLists) {
  const std::set<int> up7002 = {1, 3, 4, 5, 6, 7, 8, 9, 10};
  auto plus = [](std::set<int> s, std::initializer_list<int> more) {
    s.insert(more);
    return s;
  };
  const std::set<int> up8041 = plus(up7002, {11, 12, 13});
  const std::vector<NewerCase> cases = {
      {"4_00", IsNewerThan_4_00, {1, 2, 3, 4, 5, 6}},
      {"5_00", IsNewerThan_5_00, {1, 2, 3, 4, 5, 6, 7}},
      {"7_002", IsNewerThan_7_002, up7002},
      {"8_041", IsNewerThan_8_041, up8041},
      {"9_00", IsNewerThan_9_00, plus(up8041, {14})},
      {"9_02", IsNewerThan_9_02, plus(up8041, {14, 15})},
      {"10_000", IsNewerThan_10_000, plus(up8041, {14, 15, 16})},
      {"11_004", IsNewerThan_11_004, plus(up8041, {14, 15, 16, 21})},
      {"11_021", IsNewerThan_11_021, Range(1, 22)},
      {"12_001", IsNewerThan_12_001, Range(1, 23)},
      {"13_030", IsNewerThan_13_030, Range(1, 27)},
      {"14_001", IsNewerThan_14_001, Range(1, 28)},
      {"14_021", IsNewerThan_14_021, Range(1, 29)},
      {"15_002", IsNewerThan_15_002, Range(1, 30)},
      {"16_00", IsNewerThan_16_00, Range(1, 31)},
      {"17_00", IsNewerThan_17_00, Range(1, 32)},
      {"18_001", IsNewerThan_18_001, Range(1, 34)},
  };
  for (const auto& c : cases) {
    for (int n = 1; n <= 35; ++n)
      EXPECT_EQ(c.test(Text(n)), c.falseFor.count(n) == 0) << c.name << " header " << n;
    EXPECT_TRUE(c.test("not a header")) << c.name;
  }
  for (int n = 1; n <= 35; ++n) {
    EXPECT_EQ(Is_12_001(Text(n)), n == 23) << n;
    EXPECT_EQ(Is_13_001Or13_002(Text(n)), n == 24 || n == 25) << n;
  }
  EXPECT_FALSE(Is_12_001("not a header"));
}

}  // namespace
