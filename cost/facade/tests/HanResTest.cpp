// The reader of the reaction-body hand-over file: every value in its field,
// the forms of numbers the writer may use, and damaged files refused with
// the value that is wrong.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cost/facade/HanResFile.h"
#include "cost/facade/tests/HanResSample.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/testsupport/Damage.h"

namespace {

using hanressample::Text;
using hanressample::Values;

struct Read {
  typCOND_COMM comm{};
  typCOND_FRAME frame{};
  hanres::Outcome o;
  explicit Read(std::string_view text) {
    hanres::SetDefaults(comm, frame);
    o = hanres::Parse(text, comm, frame);
  }
};

TEST(HanResFile, EveryValueReachesItsField) {
  const Read r(Text(Values()));
  ASSERT_TRUE(r.o.ok()) << r.o.field << " " << r.o.problem;
  const typCOND_FRAME& f = r.frame;
  EXPECT_EQ(r.comm.bytSI, 1);
  EXPECT_EQ(r.comm.bytBroadKind, 1);
  EXPECT_EQ(r.comm.intStepNumFrame, 1);
  EXPECT_EQ(r.comm.intStepNumAnc, 0);
  EXPECT_EQ(f.intNo, 2);
  EXPECT_EQ(f.intStdd1, 1);
  EXPECT_EQ(f.sglColNum, 1.0f);
  EXPECT_EQ(f.usrMainSize.sglSpanL1, 2.0f);
  EXPECT_EQ(f.usrMainSize.sglTopHari1, 0.5f);
  EXPECT_EQ(f.usrMainSize.sglWidth, 0.2f);  // ".2": no zero before the point
  EXPECT_EQ(f.usrMainSize.sglHeight, 0.2f);
  EXPECT_EQ(f.usrComm.sglAncNum, 12.0f);
  EXPECT_EQ(f.usrComm.sglTd[1], 300.0f);  // the force of the file's unit system
  EXPECT_EQ(f.usrComm.sglTd[0], 0.0f);
  EXPECT_EQ(f.usrComm.bytIsWork, 1);
  EXPECT_EQ(f.IsAPLSheetEsty, 0);
  EXPECT_EQ(f.IsUragome, -1);
  EXPECT_EQ(f.UragomeRitu, 50);
  EXPECT_EQ(f.MortarH, 10);
  EXPECT_EQ(f.UragomeSize[1], 30);
  EXPECT_EQ(f.UragomeTanka[1], 1200);
  EXPECT_EQ(f.UragomeDayConstruct[1], 25.0f);
  EXPECT_EQ(f.UragomeSize[2], 40);
  EXPECT_EQ(f.UragomeDayConstruct[2], 20.5f);
  EXPECT_EQ(f.UragomeSize[3], INT32_MIN);  // not entered
  EXPECT_EQ(f.UragomeDayConstruct[5], -1e38f);
  EXPECT_EQ(f.UragomeTankaType, 1);
  EXPECT_EQ(f.MortarHIndex, 1);
  EXPECT_DOUBLE_EQ(f.ZIVOV_c, 0.088);
}

TEST(HanResFile, CommasSeparateValuesAndBlankLinesAreSkipped) {
  std::vector<std::string> v = Values();
  v[0] = "0";  // gravitational units: the force goes to entry 0
  std::string text = Text(std::vector<std::string>(v.begin(), v.begin() + 20), ",");
  text.back() = '\n';
  text += "\r\n\r\n" + Text(std::vector<std::string>(v.begin() + 20, v.end()));
  const Read r(text);
  ASSERT_TRUE(r.o.ok()) << r.o.field << " " << r.o.problem;
  EXPECT_EQ(r.frame.usrComm.sglTd[0], 300.0f);
  EXPECT_EQ(r.frame.usrComm.sglTd[1], 0.0f);
  EXPECT_DOUBLE_EQ(r.frame.ZIVOV_c, 0.088);
}

TEST(HanResFile, DamagedFilesNameTheFirstBadValue) {
  struct Case {
    int value;          // 1-based; 0 cuts the file after `cut` values
    const char* text;
    int cut;
    int expectBad;
    const char* field;
  } cases[] = {
      {0, "", 20, 21, "intKoalaDoshitu"},           // ends after value 20
      {0, "", 0, 1, "bytSI"},                       // empty file
      {5, "abc", 0, 5, "sglColNum"},                // not a number
      {1, "2", 0, 1, "bytSI"},                      // no design force for unit system 2
      {2, "40000", 0, 2, "intNo"},                  // beyond an Integer
      {28, "1", 0, 28, "IsAPLSheetEsty"},           // a Boolean must be #TRUE# / #FALSE#
      {32, "1E+20", 0, 32, "UragomeSize(1)"},       // beyond a Long
      {13, "1E+39", 0, 13, "sglWidth"},             // beyond a Single
      {49, "", 0, 49, "ZIVOV_c"},                   // an empty value (line of blanks is skipped, so use commas)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::vector<std::string> v = Values();
    if (c.value > 0) v[static_cast<size_t>(c.value - 1)] = c.text;
    if (c.value == 0) v.resize(static_cast<size_t>(c.cut));
    std::string text = Text(v);
    if (c.value == 49) text = Text(std::vector<std::string>(v.begin(), v.end() - 2)) + v[47] + ",,\r\n";
    const Read r(text);
    EXPECT_FALSE(r.o.ok());
    EXPECT_TRUE(r.o.opened);
    EXPECT_EQ(r.o.badValue, c.expectBad);
    EXPECT_EQ(r.o.field, c.field);
    const std::string m = hanres::Message(r.o, "/x/~HanRes.tmp");
    EXPECT_NE(m.find("/x/~HanRes.tmp"), std::string::npos);
    EXPECT_NE(m.find(std::to_string(c.expectBad) + "番目の値（" + c.field + "）"), std::string::npos) << m;
  }
}

TEST(HanResFile, MissingAndOversizedFiles) {
  testsupport::TempDir dir;
  typCOND_COMM comm{};
  typCOND_FRAME frame{};
  const std::string missing = (dir.Path() / "none.tmp").string();
  const hanres::Outcome o = hanres::Read(missing, comm, frame);
  EXPECT_FALSE(o.opened);
  EXPECT_NE(hanres::Message(o, missing).find("開けません"), std::string::npos);

  const auto big = dir.Path() / "big.tmp";
  testsupport::WriteAll(big, Text(Values()) + std::string(hanres::kMaxBytes, ' '));
  const hanres::Outcome b = hanres::Read(big.string(), comm, frame);
  EXPECT_TRUE(b.opened);
  EXPECT_FALSE(b.ok());

  const auto good = dir.Path() / "good.tmp";
  testsupport::WriteAll(good, Text(Values()));
  EXPECT_TRUE(hanres::Read(good.string(), comm, frame).ok());
}

// Bounded fuzz: damaged copies of a good file never crash the reader and
// are either read whole or refused at a value that exists.
TEST(HanResFile, DamagedBytesAreReadOrRefused) {
  const std::string good = Text(Values());
  std::mt19937 rng(testsupport::FuzzSeed(20261217));
  const char alphabet[] = "0123456789.,-+E#TRUEFALS \r\n\x81\x82\xff";
  for (int i = 0; i < testsupport::FuzzCases(3000); ++i) {
    std::string t = good;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !t.empty(); ++e) {
      const size_t at = rng() % t.size();
      switch (rng() % 3) {
        case 0: t[at] = alphabet[rng() % (sizeof alphabet - 1)]; break;
        case 1: t.erase(at, 1 + rng() % 4); break;
        default: t.resize(at); break;
      }
    }
    const Read r(t);
    ASSERT_TRUE(r.o.opened);
    if (!r.o.ok()) {
      ASSERT_GE(r.o.badValue, 1);
      ASSERT_LE(r.o.badValue, hanres::kValueCount);
      ASSERT_FALSE(r.o.problem.empty());
    }
  }
}

}  // namespace
