// The maintenance editor's grids without a window: crews through the crew
// map, days per anchor by load class and anchorage type, the two works'
// misc rates, and what is never shown passing through.
#include <gtest/gtest.h>

#include <memory>

#include "cost/settings/buga/BugaEditorCore.h"
#include "cost/settings/buga/frmBugaIjiCore.h"
#include "platform/sheet/Sheet.h"

namespace {
namespace buga_iji_core_test {

namespace {

namespace core = frmBugaIjiCore;
using bugaedit::kNotEntered;

typBUGA_TABLE Work(float base) {
  typBUGA_TABLE w;
  w.intCnt = 0;
  typBUGA_VALS crew;
  crew.intCnt = 10;
  for (int i = 0; i <= 10; ++i) crew.sglVal.push_back(base + static_cast<float>(i) / 10);  // element i: base + i/10
  w.Hensei.push_back(crew);
  w.intRowCnt = 4;
  w.intColCnt = 2;
  for (int l = 0; l <= 4; ++l)  // (load class l, anchorage t): base + l/10 + t/100
    w.sglBuga.push_back({base, base + static_cast<float>(l) / 10 + 0.01f, base + static_cast<float>(l) / 10 + 0.02f});
  w.Zappi = {1, base + 5};
  return w;
}

struct Sheets {
  sheet::Sheet h, b, z;
  core::Grids g{&h, &b, &z};
  Sheets() {
    core::SetupGrids(g);
    core::SetLoadClassTexts(g);
    core::SetCornerTexts(g);
  }
};

TEST(BugaIjiGrids, CellsShowTheWorksThroughTheCrewMapAndReadBack) {
  Sheets s;
  typBUGA_IJI b{Work(1), Work(3), {7, 1}};
  core::ShowGrids(b, s.g);
  struct Case {
    sheet::Sheet* grid;
    int col, row;
    const char* text;
    const char* what;
  } cases[] = {
      {&s.h, 1, 1, "1.0", "lift-off 世話役 = element 0"},
      {&s.h, 4, 1, "1.9", "技師B = element 9"},
      {&s.h, 5, 1, "2.0", "技術員 = element 10"},
      {&s.h, 3, 2, "3.2", "re-tensioning 普通作業員 = element 2"},
      {&s.h, 5, 2, "", "re-tensioning 技術員 is not shown"},
      {&s.b, 2, 1, "1.11", "lift-off, load class 1, wedge"},
      {&s.b, 5, 2, "1.42", "lift-off, load class 4, nut"},
      {&s.b, 3, 3, "3.21", "re-tensioning, load class 2, wedge"},
      {&s.b, 4, 4, "3.32", "re-tensioning, load class 3, nut"},
      {&s.b, 1, 3, "クサビ", "anchorage type"},
      {&s.z, 1, 1, "6", "lift-off misc rate"},
      {&s.z, 1, 2, "8", "re-tensioning misc rate"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.grid->GetText(c.col, c.row), c.text) << c.what;
  EXPECT_EQ(s.b.GetText(3, 0), "1300kN\n(130tf)\n未満");
  EXPECT_EQ(s.z.GetText(0, 0), "工種");

  s.h.SetText(4, 2, "0.5");  // re-tensioning 技師B
  s.b.SetText(5, 3, "");     // re-tensioning, class 4, wedge emptied
  s.z.SetText(1, 1, "12");
  typBUGA_IJI r = b;
  core::ReadGrids(s.g, r);
  EXPECT_FLOAT_EQ(r.Work2.Hensei[0].sglVal[9], 0.5f);
  EXPECT_FLOAT_EQ(r.Work2.Hensei[0].sglVal[10], 4.0f) << "技術員 of re-tensioning keeps its value";
  EXPECT_EQ(r.Work2.sglBuga[4][1], kNotEntered);
  EXPECT_FLOAT_EQ(r.Work1.Zappi.sglRate, 12);
  EXPECT_EQ(r.Work1.Zappi.bytBase, 1);  // the bases have no control
  // Never shown: crew elements 3-8, load class 0, anchorage type 0.
  for (int i = 3; i <= 8; ++i) EXPECT_FLOAT_EQ(r.Work1.Hensei[0].sglVal[static_cast<size_t>(i)], 1 + i / 10.0f);
  EXPECT_FLOAT_EQ(r.Work1.sglBuga[0][1], b.Work1.sglBuga[0][1]);
  EXPECT_FLOAT_EQ(r.Work2.sglBuga[2][0], 3);
}

TEST(BugaIjiGrids, ClearingKeepsTheAnchorageTypes) {
  Sheets s;
  core::ShowGrids(typBUGA_IJI{Work(1), Work(3), {}}, s.g);
  core::ClearGrids(s.g);
  EXPECT_EQ(s.h.GetText(1, 1), "");
  EXPECT_EQ(s.b.GetText(2, 1), "");
  EXPECT_EQ(s.z.GetText(1, 2), "");
  EXPECT_EQ(s.b.GetText(1, 2), "ナット");
  EXPECT_EQ(s.b.GetText(1, 3), "クサビ");
}

TEST(BugaIjiGrids, AWorkWithoutCrewListShowsEmptyAndStaysSo) {
  Sheets s;
  typBUGA_IJI b{Work(1), Work(3), {}};
  b.Work2.Hensei.clear();
  b.Work2.sglBuga.resize(2);  // load classes 0-1 only
  core::ShowGrids(b, s.g);
  EXPECT_EQ(s.h.GetText(1, 2), "");
  EXPECT_EQ(s.b.GetText(3, 3), "");
  s.h.SetText(1, 2, "1");
  s.b.SetText(3, 3, "1");
  core::ReadGrids(s.g, b);
  EXPECT_TRUE(b.Work2.Hensei.empty());
  EXPECT_EQ(b.Work2.sglBuga.size(), 2u);
}

}  // namespace

}  // namespace buga_iji_core_test
}  // namespace
