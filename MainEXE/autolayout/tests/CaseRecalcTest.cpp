#include "MainEXE/autolayout/CaseRecalc.h"

#include <gtest/gtest.h>

#include "MainEXE/autolayout/CaseQuantity.h"
#include "MainEXE/autolayout/HanDrawing.h"
#include "MainEXE/autolayout/tests/RunFixture.h"
#include "MainEXE/drawing/CaseAnnotations.h"

namespace {
namespace case_recalc_test {

using namespace autolayout;
using namespace autolayout::runfixture;

namespace {

// A frame of 300 x 300 under every row, margins 0.5 m.
class FakeHan : public IHanSelector {
 public:
  int calls = 0;
  int16_t result = 0;
  HanChoice Select(const HanRequest& r) override {
    ++calls;
    HanChoice c;
    c.result = result;
    c.hanType = 1;
    c.rowSection.assign(r.placement->rows.size(), {300, 300});
    auto h = std::make_shared<HaniKekkaSet>();
    for (auto& e : *h) {
      e.BodyHeight = 300;
      e.BodyWidth = 300;
      e.Length1 = 0.5;
      e.Length2 = 0.5;
      e.Spacing = {2.0, 2.0};
    }
    c.hani = h;
    return c;
  }
};

int ItemsOfColour(const draw::Drawing& d, int32_t colour) {
  int n = 0;
  for (const auto& i : d.Items())
    if (d.Styles()[i.style].penColor == colour) ++n;
  return n;
}

void ExpectPoint(const typZahyou& p, double x, double y) {
  EXPECT_NEAR(p.X, x, 1e-4);
  EXPECT_NEAR(p.Y, y, 1e-4);
}

// A sheet being composed with the structure, drip and leader items output.
struct Sheet {
  cadent::CadSheetState state;
  cadent::CadEntityLists lists;
  cadent::CadShapeRecorder cad;
  Sheet() {
    state.CADSheetMode = true;
    for (int i : {cadent::kItemStructure, cadent::kItemLeader}) {
      state.CADLayerOutflag[static_cast<size_t>(i)] = 1;
      state.CADLayerNo[static_cast<size_t>(i)] = static_cast<int16_t>(100 + i);
    }
    lists.CadFontList = std::make_shared<cadent::CCADFontList>();
    lists.CadArrowList = std::make_shared<cadent::CCADArrowList>();
    lists.CadSizeLineList = std::make_shared<cadent::CCADSizeLineList>();
    lists.CadAngleList = std::make_shared<cadent::CCADAngleList>();
  }
  void Into(HanDrawContext& c) {
    c.sheet = &state;
    c.lists = &lists;
    c.cad = &cad;
  }
};

}  // namespace

TEST(HanDrawing, NamesAndGradeTexts) {
  EXPECT_EQ(GetHanTypeName(1), "現場打コンクリートのり枠工");
  EXPECT_EQ(GetHanTypeName(25), "ユニバーサルボード");
  EXPECT_EQ(GetHanTypeName(7), "");
  // Width 1.5 m -> 15, height 200 mm -> 20; width 0.45 m -> 45, 0.022 m -> 22.
  EXPECT_EQ(GetRCSizeText(200, 1.5f), "RC1520");
  EXPECT_EQ(GetBPSizeText(0.022f, 0.45f), "BP4522");

  HaniKekkaSet hani{};
  hani[0].BodyHeight = 300;
  hani[0].BodyWidth = 300;
  hani[0].Spacing = {2.0, 2.5};
  hani[0].Length1 = 0.5;
  hani[0].Length2 = 0.6;
  hani[0].ProductName = "KP-1";
  HanDrawContext c;
  c.hani = &hani;
  c.hanTitle = "プレキャスト";
  struct Case {
    int16_t type;
    bool semi;
    const char* text;
  } cases[] = {
      {1, false, "現場打コンクリートのり枠工(300×300×2000×2500)"},
      {3, false, "平板ブロック工 (300×300×500×600)"},
      {7, false, "プレキャスト (KP-1)"},
      {7, true, "プレキャスト (KP-1 斜め配置)"},
  };
  for (const Case& k : cases) {
    c.hanType = k.type;
    c.semiSquare45 = k.semi;
    EXPECT_EQ(HanLeaderText(c, 0), k.text);
  }
}

// The body at a head on the face (0, 6)-(8, 0), face angle 143.13° (the
// face direction (-0.8, 0.6), its air-side normal n = (0.6, 0.8)); anchor at
// 30° below the horizontal toward -x, u = (-0.8660, -0.5). The axis meets
// the line 0.15 m off the face at V + s u with s (u.n) = 0.15, u.n =
// -0.91962, s = -0.16311: M = (4.14126, 3.08156). Its foot on the face is
// B = M - 0.15 n = (4.05126, 2.96156); the 0.3 x 0.3 body has corners B +-
// 0.15 (-0.8, 0.6) and those + 0.3 n.
TEST(HanDrawing, BodyCentredOnTheAxisAtHalfItsHeight) {
  Sheet sheet;
  HanDrawContext c;
  sheet.Into(c);
  c.slopeFlag = 1;
  c.hanType = 1;
  const typZahyou V{4, 3};
  const typZahyou E{4 - 10 * 0.8660254037844, 3 - 10 * 0.5};
  DrawHanOutlineAtHead(c, V, E, 143.13010235415598, 0, 0.3, 0.3);
  ASSERT_EQ(sheet.cad.shapes.size(), 1u);
  const auto& s = sheet.cad.shapes[0];
  EXPECT_EQ(s.layer, 108);
  ASSERT_EQ(s.points.size(), 5u);
  ExpectPoint(s.points[0], 3.93126, 3.05156);
  ExpectPoint(s.points[1], 4.17126, 2.87156);
  ExpectPoint(s.points[2], 4.35126, 3.11156);
  ExpectPoint(s.points[3], 4.11126, 3.29156);
  ExpectPoint(s.points[4], 3.93126, 3.05156);
  // An axis parallel to the face draws nothing.
  sheet.cad.shapes.clear();
  DrawHanOutlineAtHead(c, V, {V.X - 8, V.Y + 6}, 143.13010235415598, 0, 0.3, 0.3);
  EXPECT_TRUE(sheet.cad.shapes.empty());
}

// Outlines by type on base (0, 0) of a level face (0°), slope flag 1: the
// corner list of width W and length L is (W/2, 0), (-W/2, 0), (-W/2, -L),
// (W/2, -L). Body 0.4 m high (L = 0.4), frame width 0.3 m, back-fill
// 0.1 m (L = -0.1, the other side of the base line). Entry 0 holds a block
// side of 1.2 m and a plate 500 mm wide (ZIVOV: 1.5, metres as kept).
TEST(HanDrawing, OutlinesByType) {
  struct Shape {
    double W, L;
    bool dotted;
  };
  struct Row {
    int16_t type;
    double backfill;
    std::vector<Shape> shapes;
  };
  const Row rows[] = {
      {1, 0.1, {{0.3, 0.4, false}}},
      {5, 0.1, {{0.3, 0.4, true}}},  // dotted, no back-fill block
      {3, 0.1, {{1.2, 0.4, false}, {1.2, -0.1, false}, {0.5, 0.4, true}}},
      {4, 0.1, {{1.2, 0.4, false}, {1.2, -0.1, false}, {0.5, 0.4, false}}},
      {25, 0.1, {{1.2, 0.4, false}, {1.2, -0.1, false}}},
      {6, 0.1, {{1.5, 0.4, false}, {1.5, -0.1, false}}},
      {12, 0.1, {{1.2, 0.4, false}, {1.2, -0.1, false}}},
      {3, 0.0, {{1.2, 0.4, false}, {0.5, 0.4, true}}},  // no back-fill, no block
  };
  for (const Row& r : rows) {
    Sheet sheet;
    sheet.state.CadDotLineTypeNo = 19;
    HaniKekkaSet hani{};
    hani[0].Length1 = 1.2;
    hani[0].BodyWidth = r.type == 6 ? 1.5f : 500.0f;
    HanDrawContext c;
    sheet.Into(c);
    c.slopeFlag = 1;
    c.hanType = r.type;
    c.hani = &hani;
    DrawHanOutline(c, {0, 0}, 0, 0.4, 0.3, r.backfill);
    const auto& got = sheet.cad.shapes;
    ASSERT_EQ(got.size(), r.shapes.size()) << r.type;
    for (size_t i = 0; i < got.size(); ++i) {
      const Shape& e = r.shapes[i];
      ASSERT_EQ(got[i].points.size(), 5u);
      ExpectPoint(got[i].points[0], e.W / 2, 0);
      ExpectPoint(got[i].points[1], -e.W / 2, 0);
      ExpectPoint(got[i].points[2], -e.W / 2, -e.L);
      ExpectPoint(got[i].points[3], e.W / 2, -e.L);
      EXPECT_EQ(got[i].layer, 108);
      EXPECT_EQ(got[i].lineType, e.dotted ? 19 : -1) << r.type << " " << i;
    }
  }
}

// Drip line from a frame corner P = (9, 3.5). Ground (0, 8), (4, 5),
// (8, 2), (10, 4), (14, -1), running toward +x with slope flag 1: the
// polyline starts (9999, -1) and runs back from (14, -1) to (0, 8). The
// level y = 3.5 crosses (14, -1)-(10, 4) at x = 14 - 4 x 4.5/5 = 10.4,
// (10, 4)-(8, 2) at x = 10 - 2 x 0.5/2 = 9.5 and (8, 2)-(4, 5) at
// x = 8 - 4 x 1.5/3 = 6: the nearest is (9.5, 3.5), 0.5 m away, not the
// first crossing.
TEST(HanDrawing, DripLineToTheNearestGroundCrossing) {
  const std::vector<typZahyou> ground{{0, 8}, {4, 5}, {8, 2}, {10, 4}, {14, -1}};
  for (int16_t type : {1, 2, 3}) {
    Sheet sheet;
    sheet.state.CADLayerOutflag[cadent::kItemDrip] = 1;
    sheet.state.CADLayerNo[cadent::kItemDrip] = 109;
    HanDrawContext c;
    sheet.Into(c);
    c.ground = ground;
    c.slopeFlag = 1;
    c.hanType = type;
    AddMizukiriLine(c, {9, 3.5});
    if (type == 3) {  // frames only
      EXPECT_TRUE(sheet.cad.shapes.empty());
      continue;
    }
    ASSERT_EQ(sheet.cad.shapes.size(), 1u) << type;
    const auto& s = sheet.cad.shapes[0];
    EXPECT_EQ(s.layer, 109);
    ASSERT_EQ(s.points.size(), 2u);
    ExpectPoint(s.points[0], 9, 3.5);
    ExpectPoint(s.points[1], 9.5, 3.5);
  }
  // Drip item not output: nothing.
  Sheet sheet;
  HanDrawContext c;
  sheet.Into(c);
  c.ground = ground;
  c.slopeFlag = 1;
  c.hanType = 1;
  AddMizukiriLine(c, {9, 3.5});
  EXPECT_TRUE(sheet.cad.shapes.empty());
}

// Ground (0, 8)-(4, 5)-(8, 2) bench (10, 2)-(14, -1). Range 0: points 1..3,
// along the ground line; range 1: points 4..5, straight. Margins 0.5 below
// and 1.0 above, body 300 mm.
struct Bands {
  std::vector<typZahyou> ground{{0, 8}, {4, 5}, {8, 2}, {10, 2}, {14, -1}};
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  HaniKekkaSet hani{};
  Sheet sheet;
  HanDrawContext c;
  std::array<std::vector<typZahyou>, kRanges> pts{};
  Bands() {
    ranges[0].Point = {1, 3};
    ranges[0].LineType = 1;
    ranges[1].Point = {4, 5};
    ranges[1].LineType = 0;
    for (auto& h : hani) {
      h.BodyHeight = 300;
      h.BodyWidth = 300;
      h.Length1 = 1.0;
      h.Length2 = 0.5;
      h.Spacing = {2.0, 2.5};
    }
    sheet.Into(c);
    c.ground = ground;
    c.ranges = &ranges;
    c.slopeFlag = 1;
    c.hanType = 1;
    c.hani = &hani;
  }
};

// The top row of range 0 stands exactly on ground point 2 (4, 5): its foot
// is strictly inside neither segment, yet its band and the next range's are
// drawn. Bottom row (6, 3.5), 2.5 m above point 3: the bottom end 0.5 m
// below it, (6.4, 3.2). Top end 1.0 m above point 2 on the upper segment:
// (3.2, 5.6). The outer line 0.3 m off along (0.6, 0.8).
TEST(HanDrawing, RowHeadOnAGroundPointKeepsEveryBand) {
  Bands b;
  b.pts[0] = {{6, 3.5}, {4, 5}};
  b.pts[1] = {{12, 0.5}};
  EXPECT_EQ(DrawHanryoku(b.c, b.pts), 2);
  const auto& sh = b.sheet.cad.shapes;
  // Range 0: two face and two outer segments, two end lines; range 1: one
  // of each and two end lines.
  ASSERT_EQ(sh.size(), 10u);
  ExpectPoint(sh[0].points[0], 6.4, 3.2);
  ExpectPoint(sh[0].points[1], 4, 5);
  ExpectPoint(sh[1].points[0], 6.58, 3.44);
  ExpectPoint(sh[2].points[1], 3.2, 5.6);
  ExpectPoint(sh[5].points[0], 3.2, 5.6);
  ExpectPoint(sh[5].points[1], 3.38, 5.84);
  // Range 1, one row at (12, 0.5), 2.5 m from either point: its ends 0.5 m
  // below, (12.4, 0.2), and 1.0 m above, (11.2, 1.1).
  ExpectPoint(sh[6].points[0], 12.4, 0.2);
  ExpectPoint(sh[6].points[1], 11.2, 1.1);
  // One leader per range at the outer top corner.
  ASSERT_EQ(b.sheet.lists.CadArrowList->count(), 2);
  const auto& a = *b.sheet.lists.CadArrowList->item(1);
  EXPECT_NEAR(a.x, 3.38, 1e-4);
  EXPECT_NEAR(a.Y, 5.84, 1e-4);
  EXPECT_EQ(a.TextAlignH, 1);
  EXPECT_EQ(a.StringValue1, "現場打コンクリートのり枠工(300×300×2000×2500)");
  EXPECT_EQ(a.StringValue2, "");
}

// Ground (0, 8), (3, 4), (7, 1): a bend at point 2, both segments 5 m, the
// upper along (-0.6, 0.8), the lower along (-0.8, 0.6) going up. Margins
// 0.5 below and 1.0 above, body 300 mm. The outer line lies 0.3 m to the
// right of the face's travel: (0.18, 0.24) off the lower segment,
// (0.24, 0.18) off the upper, meeting at (3, 4) + 0.3 / cos(8.13 deg) along
// the bisector = (3.214286, 4.214286).
TEST(HanDrawing, MarginsWalkedOverTheBendOfTheFace) {
  struct Case {
    const char* what;
    std::vector<typZahyou> rows;
    std::vector<typZahyou> face;  // the frame line P
  } cases[] = {
      // Rows 0.3 and 2.5 m above the bend: the bottom margin passes it by
      // 0.2 m, to (7, 1) + 4.8 x (-0.8, 0.6); the bend is inserted; the top
      // end 1.5 m from (0, 8) toward the top row.
      {"bottom margin past the bend", {{2.82, 4.24}, {1.5, 6}}, {{3.16, 3.88}, {3, 4}, {0.9, 6.8}}},
      // Rows 2.5 m above (7, 1) and 0.4 m below the bend: the bottom end
      // 2.0 m from (7, 1); the top margin passes the bend by 0.6 m, to
      // (0, 8) + 4.4 x (0.6, -0.8); the bend comes in as a ground point.
      {"top margin past the bend", {{5, 2.5}, {3.32, 3.76}}, {{5.4, 2.2}, {3, 4}, {2.64, 4.48}}},
  };
  const std::vector<typZahyou> ground{{0, 8}, {3, 4}, {7, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Bands b;
    b.c.ground = ground;
    b.pts[0] = k.rows;
    ASSERT_EQ(DrawHanryoku(b.c, b.pts), 1);
    const auto& sh = b.sheet.cad.shapes;
    // Face and outer line of each segment, then the two end lines.
    ASSERT_EQ(sh.size(), 6u);
    const std::vector<typZahyou> outer{{k.face[0].X + 0.18, k.face[0].Y + 0.24},
                                       {3.214286, 4.214286},
                                       {k.face[2].X + 0.24, k.face[2].Y + 0.18}};
    for (size_t s = 0; s < 2; ++s) {
      SCOPED_TRACE(s);
      ExpectPoint(sh[2 * s].points[0], k.face[s].X, k.face[s].Y);
      ExpectPoint(sh[2 * s].points[1], k.face[s + 1].X, k.face[s + 1].Y);
      ExpectPoint(sh[2 * s + 1].points[0], outer[s].X, outer[s].Y);
      ExpectPoint(sh[2 * s + 1].points[1], outer[s + 1].X, outer[s + 1].Y);
    }
    ExpectPoint(sh[4].points[1], outer[0].X, outer[0].Y);
    ExpectPoint(sh[5].points[1], outer[2].X, outer[2].Y);
    ASSERT_EQ(b.sheet.lists.CadArrowList->count(), 1);
    EXPECT_NEAR(b.sheet.lists.CadArrowList->item(1)->x, outer[2].X, 1e-4);
    EXPECT_NEAR(b.sheet.lists.CadArrowList->item(1)->Y, outer[2].Y, 1e-4);
  }
}

// Back-fill 0.2 m: its line 0.2 m off the face, the outer line 0.5 m off,
// and the leader's second text. A row whose foot lies on no segment of its
// range leaves that range undrawn but not the next one.
TEST(HanDrawing, BackfillLineAndUnplaceableRange) {
  Bands b;
  b.c.uragomeAddH = 0.2;
  b.c.isUragome = true;
  b.c.uragomeMortarH = 20;
  b.pts[0] = {{-10, 20}};
  b.pts[1] = {{12, 0.5}};
  EXPECT_EQ(DrawHanryoku(b.c, b.pts), 1);
  const auto& sh = b.sheet.cad.shapes;
  ASSERT_EQ(sh.size(), 5u);
  ExpectPoint(sh[0].points[0], 12.4 + 0.12, 0.2 + 0.16);
  ExpectPoint(sh[2].points[0], 12.4 + 0.30, 0.2 + 0.40);
  ASSERT_EQ(b.sheet.lists.CadArrowList->count(), 1);
  EXPECT_EQ(b.sheet.lists.CadArrowList->item(1)->StringValue2, "裏込め工(t=20cm)");
}

// Recalculating a stored case gives back the run's rows, and its plate
// thickness is that of its own tendon: the first combination designs three
// tendons, the second two, so case 4 is the second tendon of its
// combination (4 mod 2 would take the first).
TEST(CaseRecalc, RowsOfTheRunAndTheCasesOwnThickness) {
  World w;
  w.in.anc.intTendonNum = 3;
  w.lc.AutoCalcRangeAlpha = {30, 40, 10};
  w.lc.IsOtherThickness = -1;
  w.in.thickness = {100, 200, 300};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int call, int16_t&) {
    if (call == 0) return std::vector<TypKekka>{Row(5, 3, "A"), Row(6, 3, "B"), Row(7, 3, "C")};
    return std::vector<TypKekka>{Row(5, 3, "A"), Row(6, 3, "B")};
  };
  RunResult run = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(run.cases.size(), 5u);
  LayoutCase& c = run.cases[4];
  ASSERT_EQ(c.resultIndex, 1);
  const LayoutCase stored = c;
  RecalcSetup s;
  s.run = &w.in;
  s.limits = d.limit;
  draw::Drawing dr;
  s.draw.d = &dr;
  const RecalcResult r = ReCalcDrawKekka(s, c);
  EXPECT_EQ(r.CurResultIndex, 1);
  ASSERT_EQ(r.rows.size(), stored.rows.size());
  EXPECT_EQ(r.LastAncCount, static_cast<int>(stored.rows.size()));
  for (size_t i = 0; i < r.rows.size(); ++i) {
    EXPECT_DOUBLE_EQ(r.rows[i].allowance, 0.2);
    EXPECT_DOUBLE_EQ(r.rows[i].freeLen, stored.rows[i].freeLen);
    EXPECT_DOUBLE_EQ(r.rows[i].totalLen, stored.rows[i].totalLen);
    ExpectPoint(r.rows[i].tip, stored.rows[i].tip.X, stored.rows[i].tip.Y);
  }
  ASSERT_GE(r.rows.size(), 2u);
  EXPECT_GT(r.rows.front().head.Y, r.rows.back().head.Y);
  // The same case again: the same rows.
  const RecalcResult again = ReCalcDrawKekka(s, c);
  for (size_t i = 0; i < r.rows.size(); ++i) EXPECT_DOUBLE_EQ(again.rows[i].freeLen, r.rows[i].freeLen);
  EXPECT_EQ(c.kekka.ErrNo, stored.kekka.ErrNo);
  EXPECT_EQ(c.kekka.Tendon, stored.kekka.Tendon);
}

// A combination without result rows draws no reaction body, even right
// after a case whose body was found; its rows keep their placed free
// lengths.
TEST(CaseRecalc, CaseWithoutResultsDrawsNoReactionBody) {
  World w;
  w.lc.AutoCalcRangeAlpha = {30, 40, 10};
  FakeDesigner d;
  d.rows = [](const typANCINF&, int call, int16_t&) {
    return call == 1 ? std::vector<TypKekka>{Row(5, 3)} : std::vector<TypKekka>{};
  };
  FakeHan han;
  RunResult run = ExecAutoCalc(w.in, d, &han, nullptr);
  ASSERT_EQ(run.cases.size(), 2u);
  ASSERT_FALSE(run.cases[0].hasResult);
  ASSERT_TRUE(run.cases[1].hasResult);
  RecalcSetup s;
  s.run = &w.in;
  s.limits = d.limit;
  s.han = &han;

  draw::Drawing first;
  s.draw.d = &first;
  const RecalcResult withBody = ReCalcDrawKekka(s, run.cases[1]);
  EXPECT_TRUE(withBody.found);
  EXPECT_EQ(withBody.bandsDrawn, 1);
  EXPECT_GT(ItemsOfColour(first, kHanColour), 0);

  draw::Drawing second;
  s.draw.d = &second;
  han.calls = 0;
  const RecalcResult none = ReCalcDrawKekka(s, run.cases[0]);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.bandsDrawn, 0);
  EXPECT_EQ(han.calls, 0);
  EXPECT_EQ(ItemsOfColour(second, kHanColour), 0);
  ASSERT_EQ(none.rows.size(), 3u);
  // Placed free lengths 12.547 (top) and 16.242 (bottom), not rounded.
  EXPECT_NEAR(none.rows[0].freeLen, 12.547, 1e-3);
  EXPECT_NEAR(none.rows[2].freeLen, 16.242, 1e-3);
  EXPECT_DOUBLE_EQ(none.rows[0].totalLen, 0);
}

// The annotations of a recalculated three-row case on a sheet: nine
// dimension lines, row numbers from the top, the inclination mark at the
// top row and the leader at the bottom row.
TEST(CaseRecalc, SheetAnnotationsOfTheCase) {
  World w;
  FakeDesigner d;
  d.rows = [](const typANCINF&, int, int16_t&) {
    TypKekka k = Row(5, 3);
    k.Anckeikaku = 27.5f;
    k.AncRyoku = 250;
    k.Kankaku = 2;
    k.strKouzaiSyubetu = "PC鋼より線";
    k.strAncMethod = "M1";
    return std::vector<TypKekka>{k};
  };
  RunResult run = ExecAutoCalc(w.in, d, nullptr, nullptr);
  ASSERT_EQ(run.cases.size(), 1u);
  Sheet sheet;
  RecalcSetup s;
  s.run = &w.in;
  s.limits = d.limit;
  sheet.Into(s.draw);
  const RecalcResult r = ReCalcDrawKekka(s, run.cases[0]);
  ASSERT_EQ(r.rows.size(), 3u);
  const auto& L = sheet.lists;
  ASSERT_EQ(L.CadSizeLineList->count(), 9);
  EXPECT_DOUBLE_EQ(L.CadSizeLineList->item(3)->Dist, 1.4);
  EXPECT_DOUBLE_EQ(L.CadSizeLineList->item(1)->Angle, 27.5);
  ASSERT_EQ(L.CadFontList->count(), 3);
  EXPECT_EQ(L.CadFontList->item(1)->StringValue, "1");
  EXPECT_EQ(L.CadFontList->item(3)->StringValue, "3");
  // Row 1 (top) head (4, 3), free 13.0, La 5, K 0: its number 18.3 m
  // down the anchor, direction (-0.8660, -0.5).
  EXPECT_NEAR(L.CadFontList->item(1)->x, 4.0 - 18.3 * 0.8660254, 1e-6);
  EXPECT_NEAR(L.CadFontList->item(1)->Y, 3.0 - 18.3 * 0.5, 1e-6);
  ASSERT_EQ(L.CadAngleList->count(), 1);
  EXPECT_EQ(L.CadAngleList->item(1)->AngleValue, "27.5°");
  ASSERT_EQ(L.CadArrowList->count(), 1);
  const auto& a = *L.CadArrowList->item(1);
  EXPECT_DOUBLE_EQ(a.offsetY, 2.0);
  EXPECT_EQ(a.StringValue1, "PC鋼より線  M1 (T1)");
  EXPECT_EQ(a.StringValue2, "Td = 250.0 kN/本、ctc = 2.00 m");
  // A gravitational project's Td is in tf.
  Sheet grav;
  grav.state.unit = 1;
  grav.Into(s.draw);
  ReCalcDrawKekka(s, run.cases[0]);
  ASSERT_EQ(grav.lists.CadArrowList->count(), 1);
  EXPECT_EQ(grav.lists.CadArrowList->item(1)->StringValue2, "Td = 250.0 tf/本、ctc = 2.00 m");
  sheet.Into(s.draw);
  // The anchors themselves went onto the structure layer: per row the free
  // length and the anchorage outline.
  EXPECT_EQ(sheet.cad.shapes.size(), 6u);
}

// One anchored row on a slope that descends toward +x: the mark's
// horizontal leg points to -x and the leader stands 4.0 high. Head (10, 20),
// anchor direction (cos 30°, -sin 30°), free 8, La 6, K 0.5: the number sits
// 6 + 8 - 0.5 + 0.3 = 13.8 down the anchor at N = (21.95115, 13.1); the
// points beyond N are N + d (0.8660254, -0.5).
TEST(CaseRecalc, AnnotationsOfOneRowOnAMirroredSlope) {
  cadent::CadSheetState st;
  st.CADLayerNo[cadent::kItemLeader] = 7;
  st.CADLayerLineType[cadent::kItemLeader] = 3;
  cadent::CadEntityLists L{std::make_shared<cadent::CCADFontList>(), std::make_shared<cadent::CCADArrowList>(),
                           std::make_shared<cadent::CCADSizeLineList>(), std::make_shared<cadent::CCADAngleList>()};
  const std::vector<typZahyou> heads = {{10, 20}};
  const std::vector<double> free = {8};
  cadent::CaseAnnotationInput in;
  in.heads = heads;
  in.freeLens = free;
  in.phi = -30 * std::acos(-1.0) / 180;
  in.La = 6;
  in.K = 0.5;
  in.alpha = 30;
  in.slopeFlag = 1;
  in.td = 312.26;
  in.a = 2.5;
  cadent::AddCaseAnnotations(st, L, in);
  constexpr double c = 0.8660254037844386;
  auto beyond = [&](double d) { return typZahyou{10 + (13.8 + d) * c, 20 - (13.8 + d) * 0.5}; };

  ASSERT_EQ(L.CadFontList->count(), 1);
  const auto& t = *L.CadFontList->item(1);
  EXPECT_NEAR(t.x, 21.95115, 1e-5);
  EXPECT_NEAR(t.Y, 13.1, 1e-9);
  EXPECT_EQ(t.StringValue, "1");
  EXPECT_EQ(t.TextAlign, 18);
  EXPECT_EQ(t.LayerNo, 7);
  EXPECT_EQ(t.lineType, 3);

  ASSERT_EQ(L.CadAngleList->count(), 1);
  const auto& m = *L.CadAngleList->item(1);
  const typZahyou V = beyond(1.0), top = beyond(1.5), bottom = beyond(4.0);
  EXPECT_NEAR(m.x, V.X, 1e-9);
  EXPECT_NEAR(m.Y, 12.6, 1e-9);
  EXPECT_NEAR(m.TopLeftX, V.X - 0.5, 1e-9);
  EXPECT_NEAR(m.TopLeftY, 12.6, 1e-9);
  EXPECT_NEAR(m.TopRightX, top.X, 1e-9);
  EXPECT_NEAR(m.TopRightY, 12.35, 1e-9);
  EXPECT_NEAR(m.BottomLeftX, V.X - 3.0, 1e-9);
  EXPECT_NEAR(m.BottomRightX, bottom.X, 1e-9);
  EXPECT_NEAR(m.BottomRightY, 11.1, 1e-9);
  EXPECT_EQ(m.TextAlign, 2);
  EXPECT_EQ(m.lineType, -1);
  EXPECT_EQ(m.AngleValue, "30.0°");

  ASSERT_EQ(L.CadArrowList->count(), 1);
  const auto& a = *L.CadArrowList->item(1);
  EXPECT_NEAR(a.x, beyond(0.8).X, 1e-9);
  EXPECT_NEAR(a.Y, 12.7, 1e-9);
  EXPECT_DOUBLE_EQ(a.offsetX, 3.0);
  EXPECT_DOUBLE_EQ(a.offsetY, 4.0);
  EXPECT_EQ(a.TextAlignH, 0);
  EXPECT_EQ(a.TextAlignV, 1);
  EXPECT_EQ(a.StringValue2, "Td = 312.3 kN/本、ctc = 2.50 m");
  EXPECT_EQ(L.CadSizeLineList->count(), 0);  // the row loop adds those
}

// The quantity row of an anchor row: classes gathered into their columns,
// class 1 onto the thickness, then rounded so the parts add up.
TEST(CaseQuantity, RowsGatheredAndRoundedToTheAnchorLength) {
  // Classes 2 and 3 (both column 1) 1.20 + 2.26 = 3.46; class 5 (column 2)
  // 5.03; thickness 0.24: anchor 8.73 m. Rounded: L = 8.7, thickness 0.2,
  // column 1 3.5, column 2 (longest) 8.7 - 0.2 - 3.5 = 5.0.
  std::array<double, 11> dig{};
  dig[2] = 1.20;
  dig[3] = 2.26;
  dig[5] = 5.03;
  CDataAncTyouItem row = CaseQuantityRow(dig, 0.24, kDefaultSoilColumns);
  EXPECT_NEAR(row.SakukouAt(1), 3.46, 1e-9);
  EXPECT_NEAR(row.SakukouAt(2), 5.03, 1e-9);
  EXPECT_EQ(row.SakukouAt(3), vb::kNotEnteredDbl);
  EXPECT_EQ(row.AncName, "8.7m タイプ");
  RoundQuantityRow(row);
  EXPECT_NEAR(row.HanPlateAtusa, 0.2, 1e-9);
  EXPECT_NEAR(row.SakukouAt(1), 3.5, 1e-9);
  EXPECT_NEAR(row.SakukouAt(2), 5.0, 1e-9);
  EXPECT_NEAR(row.AnchorTyou(), 8.7, 1e-9);

  // No drilling at all, 0.3 m in class 1: thickness 0.24 + 0.3 = 0.54,
  // rounded 0.5; the columns stay not entered.
  std::array<double, 11> none{};
  none[1] = 0.3;
  CDataAncTyouItem bare = CaseQuantityRow(none, 0.24, kDefaultSoilColumns);
  RoundQuantityRow(bare);
  EXPECT_NEAR(bare.HanPlateAtusa, 0.5, 1e-9);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(bare.SakukouAt(k), vb::kNotEnteredDbl);
  EXPECT_EQ(bare.AncName, "");

  // Equal columns: the first absorbs the rounding. 2.04 + 2.04 + 0.1 =
  // 4.18 -> 4.2; column 2 2.0, column 1 4.2 - 0.1 - 2.0 = 2.1.
  std::array<double, 11> tie{};
  tie[2] = 2.04;
  tie[5] = 2.04;
  CDataAncTyouItem t = CaseQuantityRow(tie, 0.1, kDefaultSoilColumns);
  RoundQuantityRow(t);
  EXPECT_NEAR(t.SakukouAt(1), 2.1, 1e-9);
  EXPECT_NEAR(t.SakukouAt(2), 2.0, 1e-9);
}

}  // namespace case_recalc_test
}  // namespace
