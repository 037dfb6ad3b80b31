// The read-only backfill views' tables, on small price and labour-rate
// records built here, and the files they open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cost/files/CostFolder.h"
#include "cost/output/core/UragomeViewCore.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

// Class 1 (cross): five sizes 30..70 cm, prices for 5, 10 and 15 cm of
// mortar; class 2 (semi-square): the sizes but no price rows.
typPRICE_DATA PriceFixture() {
  typPRICE_DATA d;
  d.Parts.resize(1);
  for (const char* t : {"5", "10", "15"}) {
    typPRICE_PARTS p;
    p.intMtCode = 87;
    p.intPartsNo = static_cast<int16_t>(d.Parts.size());
    p.strPartsHead = t;
    d.Parts.push_back(p);
  }
  d.intPartsCount = 3;
  d.Stdd.resize(1);
  d.Tanka.resize(1);
  for (int16_t c = 1; c <= 2; ++c)
    for (int16_t k = 1; k <= 5; ++k) {
      typPRICE_STDD s;
      s.intMtCode = 87;
      s.intStddCode1 = c;
      s.intStddCode2 = k;
      s.strStddName = std::to_string(20 + 10 * k);
      d.Stdd.push_back(s);
      if (c == 1) {
        typPRICE_TANKA t;
        t.intMtCode = 87;
        t.intStddCode1 = c;
        t.intStddCode2 = k;
        t.lngPrice.fill(-9999999);
        t.lngPrice[1] = 1000 * k;
        t.lngPrice[2] = 1000 * k + 500;
        t.lngPrice[3] = k == 5 ? -9999999 : 1000 * k + 900;
        d.Tanka.push_back(t);
      }
    }
  d.intStddCount = static_cast<int32_t>(d.Stdd.size() - 1);
  d.intTankaCount = static_cast<int32_t>(d.Tanka.size() - 1);
  return d;
}

TEST(UragomeView, PriceTableOfEachType) {
  const typPRICE_DATA d = PriceFixture();
  const uragomeview::Grid g = uragomeview::PriceGrid(d, 0);
  EXPECT_EQ(g.colHeads, (std::vector<std::string>{"t=5cm", "t=10cm", "t=15cm"}));
  EXPECT_EQ(g.rowHeads, (std::vector<std::string>{"30", "40", "50", "60", "70"}));
  ASSERT_EQ(g.cells.size(), 5u);
  EXPECT_EQ(g.cells[0], (std::vector<std::string>{"1,000", "1,500", "1,900"}));
  EXPECT_EQ(g.cells[4], (std::vector<std::string>{"5,000", "5,500", ""}));  // not entered: empty

  const uragomeview::Grid semi = uragomeview::PriceGrid(d, 1);  // sizes without prices
  ASSERT_EQ(semi.rowHeads.size(), 5u);
  EXPECT_EQ(semi.cells[2], (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(uragomeview::PriceGrid(d, 2).rowHeads.empty());  // square: no rows in the file
  EXPECT_TRUE(uragomeview::PriceGrid(d, -1).rowHeads.empty());
}

TEST(UragomeView, LabourTableOfEachType) {
  typBUGA_DATA d;
  typBUGA_MATRIX& m = d.FrameCommon;
  m.intCnt1 = 1;
  m.intCnt2 = 2;
  m.sglVal = {5, 10, 15};
  m.Sets[2].sglA = {40, 60};
  m.Sets[2].sglB = {{20, 15, 12}, {18, 13.5f, 10}};
  const uragomeview::Grid g = uragomeview::BugaGrid(d, 2);
  EXPECT_EQ(g.colHeads, (std::vector<std::string>{"t=5cm", "t=10cm", "t=15cm"}));
  EXPECT_EQ(g.rowHeads, (std::vector<std::string>{"40", "60"}));
  EXPECT_EQ(g.cells[1], (std::vector<std::string>{"18", "13.5", "10"}));
  // A set shorter than the counts (an edited record) shows what it holds.
  const uragomeview::Grid empty = uragomeview::BugaGrid(d, 0);
  EXPECT_TRUE(empty.rowHeads.empty());
}

TEST(UragomeView, TypeAskedForIsTheOnlyOneEnabled) {
  struct Case {
    int16_t index;
    int selected;
    std::array<bool, 3> enabled;
  } cases[] = {{-1, 0, {true, true, true}}, {1, 1, {false, true, false}}, {2, 2, {false, false, true}},
               {3, 0, {true, true, true}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const uragomeview::TypeChoice t = uragomeview::Choose(c.index);
    EXPECT_EQ(t.selected, c.selected);
    EXPECT_EQ(t.enabled, c.enabled);
  }
}

TEST(UragomeView, OnlyValidFilesOfTheFolderOpen) {
  testsupport::TestProgramFolder folder;
  costfile::ProgramFolders().MainEXEPath = folder.Path().string() + "/";
  const auto sorvant = folder.Path() / "Sorvant";
  typPRICE_DATA p;
  typBUGA_DATA b;
  std::string error;
  EXPECT_EQ(uragomeview::OpenPrice("Tanka.t180", p, error), 0);
  EXPECT_GT(p.intKindCount, 0);
  EXPECT_EQ(uragomeview::OpenPrice("TANKA.T180", p, error), 0);  // found whatever the case
  EXPECT_EQ(uragomeview::OpenPrice("None.t180", p, error), -1);
  EXPECT_EQ(uragomeview::OpenPrice("", p, error), -1);
  EXPECT_EQ(uragomeview::OpenPrice("Bugakari.b180", p, error), -1);  // not a price file
  EXPECT_EQ(uragomeview::OpenBuga("Bugakari.b180", b, error), 0);
  EXPECT_EQ(uragomeview::OpenBuga("../Sorvant/Bugakari.b180", b, error), -1);

  // A file with the current first line but a cut body is listed, and refused
  // with a message that names it.
  std::string bytes = testsupport::ReadAll(sorvant / "Tanka.t180");
  bytes.resize(bytes.size() / 2);
  testsupport::WriteAll(sorvant / "Cut.t180", bytes);
  error.clear();
  EXPECT_EQ(uragomeview::OpenPrice("Cut.t180", p, error), 1);
  EXPECT_NE(error.find("Cut.t180"), std::string::npos) << error;
}

}  // namespace
