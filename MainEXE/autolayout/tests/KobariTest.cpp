// The small beams of a slope frame between two rows of one range, on a CAD
// sheet: the beam's band and section worked by hand on a bent face, the
// conditions under which nothing is drawn, the section of the rows' own
// range, and the beams of a recalculated case.
#include "MainEXE/autolayout/Kobari.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "MainEXE/autolayout/CaseRecalc.h"
#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/tests/RunFixture.h"
#include "common/geometry/MathModule.h"

namespace {
namespace kobari_test {

using namespace autolayout;

namespace {

void ExpectPoint(const typZahyou& p, double x, double y) {
  EXPECT_NEAR(p.X, x, 1e-5);
  EXPECT_NEAR(p.Y, y, 1e-5);
}

struct Sheet {
  cadent::CadSheetState state;
  cadent::CadShapeRecorder cad;
  Sheet() {
    state.CADSheetMode = true;
    state.CADLayerOutflag[cadent::kItemStructure] = 1;
    state.CADLayerNo[cadent::kItemStructure] = 108;
  }
};

// A face descending toward +x that bends at (8, 6): below it the segment
// (16, 0)-(8, 6), rising along eA = (-0.8, 0.6) (face angle 143.1301°, air
// side nA = (0.6, 0.8)); above it (8, 6)-(2, 14), along eB = (-0.6, 0.8)
// (126.8699°, nB = (0.8, 0.6)). One continuous range, top point 1, bottom
// point 3. Anchors 30° below the horizontal toward -x, u = (-0.86603,
// -0.5); frame 0.3 x 0.3, no back-fill.
//
// Base of a body at head V: the axis meets the line h/2 = 0.15 off the face
// at M = V + s u, s = 0.15 / (u.n); B = M - 0.15 n.
//  Row A, V = (12, 3): u.nA = -0.91962, s = -0.16311,
//    BA = (12.051259, 2.961556), 0.064074 m down the face from V.
//  Row B, V = (6.5, 8), 2.5 m above the bend: u.nB = -0.99282,
//    s = -0.15109, BB = (6.510843, 7.985542), 0.018071 m down the face.
// The band starts at A's upper corner S = BA + 0.15 eA = (11.931259,
// 3.051556) and ends at B's lower corner E = BB - 0.15 eB = (6.600843,
// 7.865542); the bend lies between them: base S, (8, 6), E.
struct BentFace {
  std::vector<typZahyou> ground{{2, 14}, {8, 6}, {16, 0}};
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  HaniKekkaSet hani{};
  Sheet sheet;
  draw::Drawing d;
  HanDrawContext c;
  typAutoCalcHanN waku;
  KobariRows rows;
  BentFace() {
    ranges[0].Point = {1, 3};
    ranges[0].LineType = 1;
    c.d = &d;
    c.cad = &sheet.cad;
    c.sheet = &sheet.state;
    c.ground = ground;
    c.ranges = &ranges;
    c.slopeFlag = 1;
    c.hanType = 1;
    c.hani = &hani;
    waku.Kobari = 1;
    waku.KobariDanmen = 1;
    waku.KobariSize = 200;
    const double ux = -std::cos(std::numbers::pi / 6), uy = -std::sin(std::numbers::pi / 6);
    rows.headA = {12, 3};
    rows.farA = {12 + 20 * ux, 3 + 20 * uy};
    rows.headB = {6.5, 8};
    rows.farB = {6.5 + 20 * ux, 8 + 20 * uy};
    rows.angleA = std::atan2(0.6, -0.8) * 180 / std::numbers::pi;
    rows.angleB = std::atan2(0.8, -0.6) * 180 / std::numbers::pi;
    rows.rangeA = 0;
  }
};

}  // namespace

// Beam 200 x 200 (the given size). Base lengths |S-(8,6)| = 4.914074 ->
// 4.914 and |(8,6)-E| = 2.331928 -> 2.332: 7.246, half 3.623, inside the
// first segment: the beam's foot S + 3.623 eA = (9.032859, 5.225356), on
// the segment of angle 143.13 -> 143.1°. Its corners with (cos, sin)
// 143.1° = (-0.799685, 0.600420): N +- 0.1 (cos, sin) and those + 0.2
// (sin, -cos) = + (0.120084, 0.159937).
// Top edge 0.2 m to the air side: S + 0.2 nA = (12.051259, 3.211556); at
// the bend the mitre d with d.nA = d.nB = 0.2, d = (1/7, 1/7): (8.142857,
// 6.142857); E + 0.2 nB = (6.760843, 7.985542), which lie on the sides of
// the two outlines already.
TEST(Kobari, BandFollowsTheBendBetweenTheRows) {
  BentFace f;
  ASSERT_TRUE(DrawKobari(f.c, f.waku, f.rows, 0, 0.3, 0.3));
  const auto& sh = f.sheet.cad.shapes;
  ASSERT_EQ(sh.size(), 2u);
  // The beam's section: on the drawing and on the sheet.
  const auto& beam = sh[0].points;
  EXPECT_EQ(sh[0].layer, 108);
  ASSERT_EQ(beam.size(), 5u);
  ExpectPoint(beam[0], 8.952890, 5.285398);
  ExpectPoint(beam[1], 9.112827, 5.165314);
  ExpectPoint(beam[2], 9.232911, 5.325251);
  ExpectPoint(beam[3], 9.072974, 5.445335);
  EXPECT_EQ(f.d.Items().size(), 4u);
  // The band: the base from A to B, the top edge back, closed.
  const auto& band = sh[1].points;
  EXPECT_EQ(sh[1].layer, 108);
  ASSERT_EQ(band.size(), 7u);
  ExpectPoint(band[0], 11.931259, 3.051556);
  ExpectPoint(band[1], 8, 6);
  ExpectPoint(band[2], 6.600843, 7.865542);
  ExpectPoint(band[3], 6.760843, 7.985542);
  ExpectPoint(band[4], 8.142857, 6.142857);
  ExpectPoint(band[5], 12.051259, 3.211556);
  ExpectPoint(band[6], 11.931259, 3.051556);
}

// The mirror image (a face descending toward -x): the same band mirrored
// in x, so the bend point joins it on either orientation.
TEST(Kobari, MirroredFaceGivesTheMirroredBand) {
  BentFace f;
  for (auto& g : f.ground) g.X = -g.X;
  f.c.ground = f.ground;
  f.c.slopeFlag = 0;
  auto mirror = [](typZahyou p) { return typZahyou{-p.X, p.Y}; };
  f.rows.headA = mirror(f.rows.headA);
  f.rows.headB = mirror(f.rows.headB);
  f.rows.farA = mirror(f.rows.farA);
  f.rows.farB = mirror(f.rows.farB);
  f.rows.angleA = 180 - f.rows.angleA;
  f.rows.angleB = 180 - f.rows.angleB;
  const auto s = GetKobariShape(f.c, f.waku, f.rows, 0, 0.3, 0.3);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->base.size(), 3u);
  ExpectPoint(s->base[0], -11.931259, 3.051556);
  ExpectPoint(s->base[1], -8, 6);
  ExpectPoint(s->base[2], -6.600843, 7.865542);
  ExpectPoint(s->top[1], -8.142857, 6.142857);
  ExpectPoint(s->mid, -9.032859, 5.225356);
  EXPECT_DOUBLE_EQ(s->angle, 36.9);
}

// Nothing at all unless every condition holds.
TEST(Kobari, NothingDrawnUnlessSmallBeamsOfAFrameGoOntoASheet) {
  struct Case {
    const char* what;
    int16_t kobari, hanType;
    bool composing;
    int16_t outflag;
  } cases[] = {
      {"small beams off", 0, 1, true, 1},
      {"a block, not a frame", 1, 3, true, 1},
      {"a continuous plate", 1, 5, true, 1},
      {"no sheet composed", 1, 1, false, 1},
      {"structures not output", 1, 2, true, 0},
  };
  for (const Case& k : cases) {
    BentFace f;
    f.waku.Kobari = k.kobari;
    f.c.hanType = k.hanType;
    f.sheet.state.CADSheetMode = k.composing;
    f.sheet.state.CADLayerOutflag[cadent::kItemStructure] = k.outflag;
    EXPECT_FALSE(DrawKobari(f.c, f.waku, f.rows, 0, 0.3, 0.3)) << k.what;
    EXPECT_TRUE(f.sheet.cad.shapes.empty()) << k.what;
    EXPECT_TRUE(f.d.Items().empty()) << k.what;
    EXPECT_EQ(f.sheet.cad.layerCalls, 0) << k.what;
  }
}

// "主梁と同断面" takes the main beam of the rows' own range: here range 2
// (400 wide, 350 high), while range 0 holds nothing. A straight range
// with its excluded lengths keeps its ends out of the band.
TEST(Kobari, SameSectionAsTheMainBeamOfTheRowsRange) {
  BentFace f;
  f.ranges[0] = {};
  f.ranges[2].Point = {1, 3};
  f.ranges[2].LineType = 0;
  f.ranges[2].JyogaiFlag = 1;
  f.ranges[2].Jyogai = {1.0, 1.0, 0};
  f.hani[2].BodyWidth = 400;
  f.hani[2].BodyHeight = 350;
  f.waku.KobariDanmen = 0;
  f.rows.rangeA = 2;
  const auto s = GetKobariShape(f.c, f.waku, f.rows, 0, 0.3, 0.3);
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->bw, 0.4);
  EXPECT_DOUBLE_EQ(s->bh, 0.35);
  // The straight face (16, 0)-(2, 14) has no point between the rows.
  ASSERT_EQ(s->base.size(), 2u);
  ExpectPoint(s->base[0], 11.931259, 3.051556);
  ExpectPoint(s->base[1], 6.600843, 7.865542);
  // Without the placement's range the rows' X finds the same range.
  f.rows.rangeA = -1;
  EXPECT_EQ(RangeHoldingX(f.c, f.rows.headA.X), 2);
  EXPECT_DOUBLE_EQ(GetKobariShape(f.c, f.waku, f.rows, 0, 0.3, 0.3)->bw, 0.4);
}

// Rows 0.05 m either side of the bend, closer than the frames are wide:
// A's upper corner S = (7.971259, 6.021556) lies beyond B's lower corner
// E = (8.070843, 5.905542) up the face, though the bend's X 8 lies between
// their X values. No face point joins a base that runs back down the face:
// it is the segment S-E.
TEST(Kobari, OverlappingOutlinesTakeNoFacePoint) {
  BentFace f;
  const double ux = -std::cos(std::numbers::pi / 6), uy = -std::sin(std::numbers::pi / 6);
  f.rows.headA = {8 + 0.8 * 0.05, 6 - 0.6 * 0.05};
  f.rows.farA = {f.rows.headA.X + 20 * ux, f.rows.headA.Y + 20 * uy};
  f.rows.headB = {8 - 0.6 * 0.05, 6 + 0.8 * 0.05};
  f.rows.farB = {f.rows.headB.X + 20 * ux, f.rows.headB.Y + 20 * uy};
  const auto s = GetKobariShape(f.c, f.waku, f.rows, 0, 0.3, 0.3);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->base.size(), 2u);
  ExpectPoint(s->base[0], 7.971259, 6.021556);
  ExpectPoint(s->base[1], 8.070843, 5.905542);
}

// An axis parallel to the face of row B has no outline: nothing is drawn.
TEST(Kobari, MissingOutlineDrawsNothing) {
  BentFace g;
  g.rows.farB = {g.rows.headB.X - 6, g.rows.headB.Y + 8};  // along the face
  EXPECT_FALSE(GetKobariShape(g.c, g.waku, g.rows, 0, 0.3, 0.3));
  EXPECT_FALSE(DrawKobari(g.c, g.waku, g.rows, 0, 0.3, 0.3));
  EXPECT_TRUE(g.sheet.cad.shapes.empty());
}

// A recalculated case of three rows in range 0 (the straight face (0, 6)
// -(8, 0) of the run's tests) with a frame whose record counts two row
// spans: two beams, each a section and a band on the sheet.
TEST(Kobari, RecalculatedFrameCaseGetsABeamBetweenEachTwoRows) {
  using namespace autolayout::runfixture;
  struct Frame : IHanSelector {
    HanChoice Select(const HanRequest& r) override {
      HanChoice c;
      c.hanType = 1;
      c.rowSection.assign(r.placement->rows.size(), {300, 300});
      auto h = std::make_shared<HaniKekkaSet>();
      (*h)[0].BodyHeight = 300;
      (*h)[0].BodyWidth = 300;
      (*h)[0].RowSpanCount = static_cast<int16_t>(r.placement->rows.size() - 1);
      c.hani = h;
      return c;
    }
  } han;
  auto shapes = [&](int16_t kobari) {
    World w;
    w.lc.AutoCalcHanN.Kobari = kobari;
    w.lc.AutoCalcHanN.KobariDanmen = 1;
    w.lc.AutoCalcHanN.KobariSize = 200;
    FakeDesigner d;
    d.rows = [](const typANCINF&, int, int16_t&) { return std::vector<TypKekka>{Row(5, 3)}; };
    RunResult run = ExecAutoCalc(w.in, d, &han, nullptr);
    EXPECT_EQ(run.cases.size(), 1u);
    Sheet sheet;
    RecalcSetup s;
    s.run = &w.in;
    s.limits = d.limit;
    s.han = &han;
    s.draw.cad = &sheet.cad;
    s.draw.sheet = &sheet.state;
    const RecalcResult r = ReCalcDrawKekka(s, run.cases[0]);
    EXPECT_EQ(r.rows.size(), 3u);
    return sheet.cad.shapes;
  };
  const auto without = shapes(0);
  const auto with = shapes(1);
  ASSERT_EQ(with.size(), without.size() + 4);
  // Each beam's band closes on its first point, 0.2 m thick.
  int bands = 0;
  for (const auto& s : with)
    if (s.points.size() == 5 && std::fabs(MathModule::GetDistance(s.points[1], s.points[2]) - 0.2) < 1e-6 &&
        std::fabs(MathModule::GetDistance(s.points[3], s.points[0]) - 0.2) < 1e-6 &&
        MathModule::GetDistance(s.points[0], s.points[1]) > 1.0)
      ++bands;
  EXPECT_EQ(bands, 2);
}

// Rows of two ranges in placement order on one straight face (16, 0)-(0, 12):
// range 0 (points 3 to 2) holds the rows 2.0 and 4.5 m up from (16, 0),
// range 1 (points 2 to 1) those at 12.0, 14.5 and 17.0 m. One beam in range 0
// and two in range 1; none from the top row of range 0 to the bottom row of
// range 1. A band starts at the upper corner of its lower row's outline,
// 0.085926 m above the head (the base 0.064074 m below it, plus half the
// 0.3 m width).
TEST(Kobari, BeamsOnlyBetweenRowsOfTheSameRange) {
  std::vector<typZahyou> ground{{0, 12}, {8, 6}, {16, 0}};
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  ranges[0].Point = {2, 3};
  ranges[1].Point = {1, 2};
  HaniKekkaSet hani{};
  hani[0].RowSpanCount = 1;
  hani[1].RowSpanCount = 2;
  Sheet sheet;
  HanDrawContext c;
  c.cad = &sheet.cad;
  c.sheet = &sheet.state;
  c.ground = ground;
  c.ranges = &ranges;
  c.slopeFlag = 1;
  c.hanType = 2;
  c.hani = &hani;
  typAutoCalcHanN waku;
  waku.Kobari = 1;
  waku.KobariDanmen = 1;
  waku.KobariSize = 200;
  std::vector<AnchorRow> rows;
  for (double s : {2.0, 4.5, 12.0, 14.5, 17.0}) {
    AnchorRow r;
    r.head = {16 - 0.8 * s, 0.6 * s};
    r.faceAngle = std::atan2(0.6, -0.8) * 180 / std::numbers::pi;
    r.rangeNo = static_cast<int16_t>(s < 8 ? 0 : 1);
    r.freeLen = 10;
    rows.push_back(r);
  }
  KobariWalk walk;
  const double ux = -std::cos(std::numbers::pi / 6), uy = -std::sin(std::numbers::pi / 6);
  for (size_t r = 0; r < rows.size(); ++r) {
    const typZahyou far{rows[r].head.X + 15 * ux, rows[r].head.Y + 15 * uy};
    // The anchors' direction 210° (30° below the horizontal toward -x).
    walk.AfterRow(c, waku, rows, r, far, std::numbers::pi * 7 / 6, 5, 0, 0, 0.3, 0.3);
  }
  EXPECT_EQ(walk.Drawn(), 3);
  std::vector<double> starts;
  for (const auto& s : sheet.cad.shapes)
    if (s.points.size() == 5 && MathModule::GetDistance(s.points[0], s.points[1]) > 1) starts.push_back(s.points[0].X);
  ASSERT_EQ(starts.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const double s = std::array{2.0, 12.0, 14.5}[i] + 0.085926;
    EXPECT_NEAR(starts[i], 16 - 0.8 * s, 1e-5) << i;
  }
}

// A dotted outline goes onto the sheet in the sheet's dotted structure pen,
// a solid one (and the shapes after the dotted one) in the layer's.
TEST(HanOutline, DottedOutlinesTakeTheSheetsDottedPen) {
  Sheet sheet;
  sheet.state.CadDotLineTypeNo = 19;
  HanDrawContext c;
  c.cad = &sheet.cad;
  c.sheet = &sheet.state;
  const Corners k{typZahyou{}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
  DrawRectOutline(c, k, 0xFF0000, 1.0, 1, 1);
  DrawRectOutline(c, k, 0xFF0000, 1.0, 0, 1);
  DrawRectOutline(c, k, 0xFF0000, 1.0, 2, 1);
  ASSERT_EQ(sheet.cad.shapes.size(), 3u);
  EXPECT_EQ(sheet.cad.shapes[0].lineType, 19);
  EXPECT_EQ(sheet.cad.shapes[1].lineType, -1);
  EXPECT_EQ(sheet.cad.shapes[2].lineType, -1) << "style 2 keeps the pen, which the dotted outline gave back";
  EXPECT_EQ(sheet.cad.shapes[0].points.size(), 5u);
}

}  // namespace kobari_test
}  // namespace
