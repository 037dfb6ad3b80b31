// The CAD import without its window: pieces, reference end points, the
// scale step, corrections and moves, the bottom estimate, the range check,
// the slip surface joined from its pieces, the survey drawing written by
// ezdxf and by our writer converted point by point, and the copy into the
// cross-section with its size checks.
#include "MainEXE/interchange/cadimport/CadImport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <cmath>
#include <memory>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TikeiXml.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/cadimport/CadImportTerrain.h"
#include "MainEXE/interchange/cadimport/tests/Survey.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

namespace {

using namespace cadimport;

cad::Shape Poly(int16_t layer, std::vector<cad::Point> pts) {
  cad::Shape s;
  s.kind = cad::ShapeKind::Polyline;
  s.layer = layer;
  s.points = std::move(pts);
  return s;
}

cad::Shape ArcShape(int16_t layer, double cx, double cy, double r, double a1, double a2) {
  cad::Shape s;
  s.kind = cad::ShapeKind::Arc;
  s.layer = layer;
  s.cx = cx, s.cy = cy, s.r = r, s.a1 = a1, s.a2 = a2;
  return s;
}

cad::Drawing Layers(std::initializer_list<const char*> names) {
  cad::Drawing d;
  int16_t n = 0;
  for (const char* name : names) d.layers.push_back({n++, name, name, -1});
  return d;
}

TEST(CadImportPieces, AnArcBecomesItsThreePoints) {
  // 5.5 to 0.5 rad: the end goes up by 6.2831853, the middle at 6.14159265.
  const CadPiece p = LoadEntity(ArcShape(0, 1, 2, 3, 5.5, 0.5));
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p.pieceType, 2);
  const double angles[3] = {5.5, 6.14159265, 6.7831853};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p.xs[i], 1 + 3 * std::cos(angles[i]), 1e-12) << i;
    EXPECT_NEAR(p.ys[i], 2 + 3 * std::sin(angles[i]), 1e-12) << i;
  }
  cad::Shape text;
  text.kind = cad::ShapeKind::Text;
  EXPECT_EQ(LoadEntity(text).size(), 0u);
  // Ends: the smaller x left, the last point when equal.
  const CadPiece q = LoadEntity(Poly(0, {{5, 1}, {9, 9}, {2, 3}}));
  EXPECT_EQ(LeftEnd(q), (cad::Point{2, 3}));
  EXPECT_EQ(RightEnd(q), (cad::Point{5, 1}));
  const CadPiece e = LoadEntity(Poly(0, {{4, 1}, {4, 2}}));
  EXPECT_EQ(LeftEnd(e), (cad::Point{4, 2}));
  EXPECT_EQ(RightEnd(e), (cad::Point{4, 1}));
  EXPECT_EQ(MinY(q), 1);
  EXPECT_EQ(MaxY(q), 9);
}

// Terrain (layer 0) from x 10 to 60, strata (layer 1) two lines 0..50 and
// 40..120, original terrain (layer 2) from 20 to 30.
struct Ends {
  CadImporter c;
  Ends() {
    cad::Drawing d = Layers({"T", "S", "O"});
    d.shapes = {Poly(0, {{10, 5}, {60, 6}}), Poly(1, {{0, 1}, {50, 2}}), Poly(1, {{120, 3}, {40, 4}}),
                Poly(2, {{20, 7}, {30, 8}})};
    c.SetDrawing(d, "dxf", true);
    c.layers[kRoleTerrain] = "T";
    c.layers[kRoleStrata] = "S";
    c.layers[kRoleOriginal] = "O";
  }
};

TEST(CadImportEnds, PriorityDecidesWhichLayerGivesTheEnds) {
  struct Row {
    int32_t priority;
    CadEndPoints want;
  };
  for (const Row r : {Row{0, {20, 7, 30, 8}}, {1, {10, 5, 60, 6}}, {2, {0, 1, 120, 3}}, {7, {20, 7, 30, 8}}}) {
    Ends e;
    e.c.priorityLayer = r.priority;
    e.c.FindReferenceEnds();
    EXPECT_EQ(e.c.readEnds, r.want) << r.priority;
  }
  // Strata alone: the two lines give 0 and 120.
  Ends e;
  e.c.layers[kRoleTerrain] = e.c.layers[kRoleOriginal] = kNoLayer;
  e.c.FindReferenceEnds();
  EXPECT_EQ(e.c.readEnds, (CadEndPoints{0, 1, 120, 3}));
  // A hidden role counts for nothing.
  Ends h;
  h.c.roleShown[kRoleOriginal] = false;
  h.c.FindReferenceEnds();
  EXPECT_EQ(h.c.readEnds, (CadEndPoints{10, 5, 60, 6}));
  // A first entity of one point ends the search in its layer: the line
  // behind it is not looked at.
  Ends p;
  cad::Drawing d = p.c.Drawing();
  d.shapes.insert(d.shapes.begin() + 1, Poly(1, {{-50, 0}}));
  p.c.SetDrawing(d, "dxf", true);
  EXPECT_EQ(p.c.layers[kRoleTerrain], kNoLayer) << "a new file takes every role back";
  p.c.layers[kRoleStrata] = "S";
  p.c.FindReferenceEnds();
  EXPECT_EQ(p.c.readEnds, CadEndPoints{});
}

TEST(CadImportEnds, ScaleStepsThroughThePowersOfTen) {
  struct Row {
    double from;
    int change;
    double want;
  };
  for (const Row r : {Row{5, 1, 1}, {5, -1, 10}, {1, 1, 0.1}, {1, -1, 10}, {1e-8, 1, 1e-8}, {1e-8, -1, 1e-7},
                      {1e7, -1, 1e7}, {1e7, 1, 1e6}, {0.003, 1, 0.001}, {0.003, -1, 0.01}}) {
    CadImporter c;
    c.scaleFactor = r.from;
    c.StepScale(r.change);
    EXPECT_EQ(c.scaleFactor, r.want) << r.from << " " << r.change;
  }
}

TEST(CadImportEnds, CorrectedAndMovedEnds) {
  CadImporter c;
  c.readEnds = {10, 5, 30, 9};
  c.scaleFactor = 1;
  c.UpdateCorrected();
  // Left end typed at (100, 50): the right end follows to (120, 54).
  c.moveCoords = true;
  c.specifiedEnd = 0;
  c.UpdateMoved({100, 50, kUnset, kUnset});
  EXPECT_EQ(c.movedEnds, (CadEndPoints{100, 50, 120, 54}));
  // Factor 2 about the left end: (20, 7) goes to (120, 54).
  c.scaleFactor = 2;
  c.UpdateCorrected();
  EXPECT_EQ(c.correctedEnds, (CadEndPoints{20, 10, 60, 18}));
  c.UpdateMoved({100, 50, 0, 0});
  EXPECT_EQ(c.ConvertX(20), 120);
  EXPECT_EQ(c.ConvertY(7), 54);
  // The right end specified.
  c.specifiedEnd = 1;
  c.UpdateMoved({0, 0, 200, 100});
  EXPECT_EQ(c.movedEnds, (CadEndPoints{160, 92, 200, 100}));
  // Without the move the moved ends are the corrected ones.
  c.moveCoords = false;
  c.UpdateMoved({1, 2, 3, 4});
  EXPECT_EQ(c.movedEnds, c.correctedEnds);
  // A millimetre file at 0.001 with rounding: (12345, 2345) -> (12.345, 2.345).
  CadImporter m;
  m.scaleFactor = 0.001;
  m.roundTo3 = true;
  EXPECT_EQ(m.ConvertX(12345), 12.345);
  EXPECT_EQ(m.ConvertY(2345), 2.345);
  // Corrected ends are rounded to 0.001 whatever the rounding flag.
  m.roundTo3 = false;
  m.readEnds = {1234.56, 0, 7654.321, 1};
  m.UpdateCorrected();
  EXPECT_EQ(m.correctedEnds, (CadEndPoints{1.235, 0, 7.654, 0.001}));
  // Unset ends stay unset.
  CadImporter u;
  u.UpdateCorrected();
  EXPECT_EQ(u.correctedEnds, CadEndPoints{});
}

TEST(CadImportEnds, RangeCheckMessages) {
  const std::string x = "X座標が0.000～100.000に収まるように尺度補正や座標移動を行ってください。";
  const std::string y = "Y座標が0.000～50.000に収まるように尺度補正や座標移動を行ってください。";
  struct Row {
    CadEndPoints ends;
    std::string want;
  };
  for (const Row& r : {Row{{-5, 10, 80, 20}, x}, {{0, 0, 100, 50}, ""}, {{-5, 60, 80, 20}, x + "\n" + y},
                       {{5, 10, 80, 51}, y},
                       // No line in the chosen layers: said so, not as a range.
                       {{}, "選択したレイヤーに線がないため、読み込めません。線のあるレイヤーを選択してください。"}}) {
    CadImporter c;
    c.SetLimit(100, 0, 50, 0);
    // At factor 1 the corrected ends are the read ones.
    c.readEnds = c.correctedEnds = r.ends;
    EXPECT_EQ(c.CheckRange(), r.want);
  }
  // Without limits even unset ends pass; with the move the moved ends count.
  CadImporter open;
  EXPECT_EQ(open.CheckRange(), "");
  CadImporter mv;
  mv.SetLimit(0, 10, 5, 5);
  EXPECT_EQ(mv.xMin, 0);
  EXPECT_EQ(mv.yMax, 5);
  mv.readEnds = mv.correctedEnds = {0, 5, 10, 5};
  mv.movedEnds = {0, 5, 11, 5};
  EXPECT_EQ(mv.CheckRange(), "");
  mv.moveCoords = true;
  EXPECT_EQ(mv.CheckRange(), "X座標が0.000～10.000に収まるように尺度補正や座標移動を行ってください。");
  // Ends found and the typed end left empty while moving: its unset values
  // lie outside the range, on both axes; the layers do hold a line.
  mv.movedEnds = {kUnset, kUnset, 10, 5};
  EXPECT_EQ(mv.CheckRange(), RangeMessageX(0, 10) + "\n" + RangeMessageY(5, 5));
}

TEST(CadImportEnds, BottomBelowTheLayersByHalfTheirHeight) {
  for (const auto& [lo, hi, want] : {std::tuple{10.0, 30.0, 0.0}, {12.5, 40.3, -1.0}}) {
    CadImporter c;
    cad::Drawing d = Layers({"T"});
    d.shapes = {Poly(0, {{0, hi}, {10, lo}})};
    c.SetDrawing(d, "zmv", false);
    EXPECT_EQ(c.scaleFactor, 1.0);
    c.layers[kRoleTerrain] = "T";
    c.EstimateBottom();
    EXPECT_EQ(c.bottomElevation, want);
    EXPECT_EQ(c.modelBottom, want);
  }
  // A closed terrain line: its two ends lie at one place, so the preview
  // stays blank, but the drawing still estimates the bottom from 12.5 and
  // 40.3: 12.5 - 0.5 x 27.8 = -1.4, cut to -1.
  CadImporter c;
  cad::Drawing d = Layers({"T"});
  d.shapes = {Poly(0, {{0, 12.5}, {5, 40.3}, {10, 20}, {0, 12.5}})};
  c.SetDrawing(d, "zmv", false);
  c.layers[kRoleTerrain] = "T";
  c.FindReferenceEnds();
  ASSERT_EQ(c.readEnds, (CadEndPoints{0, 12.5, 0, 12.5}));
  EXPECT_TRUE(DrawPreview(c, 0, 0, 400, 300).blank);
  EXPECT_EQ(c.bottomElevation, -1);
  EXPECT_EQ(c.modelBottom, -1);
  // With the automatic bottom off the drawing leaves both alone.
  c.autoBottom = false;
  c.bottomElevation = c.modelBottom = 7;
  DrawPreview(c, 0, 0, 400, 300);
  EXPECT_EQ(c.bottomElevation, 7);
  EXPECT_EQ(c.modelBottom, 7);
}

TEST(CadImportSlip, PiecesJoinedFromLeftToRight) {
  // Three lines drawn right, left, middle, two of them from right to left.
  CadImporter c;
  cad::Drawing d = Layers({"S"});
  d.shapes = {Poly(0, {{30, 0}, {20, 2}}), Poly(0, {{0, 10}, {10, 5}}), Poly(0, {{20, 2}, {10.0005, 5}})};
  c.SetDrawing(d, "dxf", false);
  EXPECT_EQ(c.scaleFactor, 0.001) << "a file without its unit is taken as millimetres";
  const auto s = c.BuildSlipSurface("S");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->x, (std::vector<double>{0, 10, 20, 30}));
  EXPECT_EQ(s->y, (std::vector<double>{10, 5, 2, 0}));
  EXPECT_EQ(s->style, (std::vector<int32_t>{0, 0, 0, 0}));
  // A line and an arc: the arc's first point carries code 1.
  d.shapes = {Poly(0, {{0, 10}, {4, 6}}), ArcShape(0, 10, 10, 6, std::numbers::pi, 1.5 * std::numbers::pi)};
  c.SetDrawing(d, "dxf", false);
  const auto a = c.BuildSlipSurface("S");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->style, (std::vector<int32_t>{0, 0, 1, 0, 0}));
  EXPECT_FALSE(c.BuildSlipSurface("X")) << "a layer without entities gives no slip surface";
  // A first point wherever it lies is the first point of the line, even at
  // (-999.9, -999.9) in the file's millimetres.
  d.shapes = {Poly(0, {{-999.9, -999.9}, {5000, -800}})};
  c.SetDrawing(d, "dxf", false);
  const auto f = c.BuildSlipSurface("S");
  ASSERT_TRUE(f);
  EXPECT_EQ(f->x, (std::vector<double>{-999.9, 5000}));
  EXPECT_EQ(f->y, (std::vector<double>{-999.9, -800}));
  EXPECT_EQ(f->style, (std::vector<int32_t>{0, 0}));
}

// Two pieces of the slip surface that overlap or leave a gap: the line
// still runs from left to right, and the join says where.
TEST(CadImportSlip, OverlapsAreLeftOutAndGapsSaid) {
  struct Case {
    const char* what;
    std::vector<cad::Shape> pieces;
    std::vector<double> x, y;
    const char* notice;
  };
  const std::vector<Case> cases = {
      {"overlap: the second starts at 17, left of the first's end at 45",
       {Poly(0, {{0, 20}, {45, 5}}), Poly(0, {{17, 15}, {30, 10}, {60, 0}})},
       {0, 45, 60},
       {20, 5, 0},
       "すべり面の線が重なっているため、重なった部分を除いてつなぎました。\n  x = 17.000 ～ 45.000 (m)"},
      {"gap: 45 to 50", {Poly(0, {{0, 20}, {45, 5}}), Poly(0, {{50, 4}, {60, 0}})}, {0, 45, 50, 60}, {20, 5, 4, 0},
       "すべり面の線が途切れているため、直線でつなぎました。\n  x = 45.000 ～ 50.000 (m)"},
      {"a piece inside another", {Poly(0, {{0, 20}, {60, 0}}), Poly(0, {{10, 15}, {20, 12}})}, {0, 60}, {20, 0},
       "すべり面の線が重なっているため、重なった部分を除いてつなぎました。\n  x = 10.000 ～ 20.000 (m)"},
      {"pieces that meet", {Poly(0, {{45, 5}, {0, 20}}), Poly(0, {{45, 5}, {60, 0}})}, {0, 45, 60}, {20, 5, 0}, ""},
  };
  for (const Case& c : cases) {
    CadImporter imp;
    cad::Drawing d = Layers({"SLIP"});
    d.shapes = c.pieces;
    imp.SetDrawing(d, "zmv", false);
    std::string notice = "stale";
    const auto s = imp.BuildSlipSurface("SLIP", &notice);
    ASSERT_TRUE(s) << c.what;
    EXPECT_EQ(s->x, c.x) << c.what;
    EXPECT_EQ(s->y, c.y) << c.what;
    EXPECT_EQ(notice, c.notice) << c.what;
    for (size_t i = 1; i < s->size(); ++i) EXPECT_GT(s->x[i], s->x[i - 1]) << c.what << ": runs back at " << i;
    // The conversion hands the notice on to the dialog, which shows it.
    imp.layers[kRoleSlip] = "SLIP";
    EXPECT_EQ(imp.ConvertToModel().notice, c.notice) << c.what;
  }
  // A drawing in millimetres, moved so that its left end lies at x = 5 m:
  // the notice names the x of the section, 5 + 0.001 (17000 - 0) = 22.000
  // to 5 + 45 = 50.000.
  CadImporter mm;
  cad::Drawing d = Layers({"SLIP"});
  d.shapes = {Poly(0, {{0, 20000}, {45000, 5000}}), Poly(0, {{17000, 15000}, {60000, 0}})};
  mm.SetDrawing(d, "zmv", false);
  mm.layers[kRoleSlip] = "SLIP";
  mm.scaleFactor = 0.001;
  mm.moveCoords = true;
  mm.specifiedEnd = 0;
  mm.readEnds.leftX = 0;
  mm.movedEnds.leftX = 5;
  std::string notice;
  ASSERT_TRUE(mm.BuildSlipSurface("SLIP", &notice));
  EXPECT_EQ(notice, "すべり面の線が重なっているため、重なった部分を除いてつなぎました。\n  x = 22.000 ～ 50.000 (m)");
}

// Reference ends that nearly meet (an arc of 0 to 720 degrees: its ends lie
// 5e-16 apart) gave a scale of 4e17 pixels a unit and pixel values beyond
// an int. The scale is bounded, a piece beyond the frame's pixels is left
// out and said, and every pixel is one the frame can hold.
TEST(CadImportPreview, EndsThatNearlyMeetGiveBoundedPixels) {
  const std::string file = testsupport::ReadAll(testsupport::SourceDir() / "MainEXE/interchange/cadimport/tests/data/dxf-preview-overflow.dxf");
  ASSERT_FALSE(file.empty());
  bool stated = false;
  const cad::Drawing drawn = cad::ParseDxf(file, &stated);
  CadImporter c;
  c.SetDrawing(drawn, "dxf", stated);
  c.layers[kRoleTerrain] = "A";
  c.layers[kRoleStrata] = "0";
  c.FindReferenceEnds();
  ASSERT_FALSE(c.readEnds.leftX == kUnset);
  EXPECT_LT(std::fabs(c.readEnds.rightX - c.readEnds.leftX), 1e-12);
  c.UpdateCorrected();
  c.UpdateMoved();
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  EXPECT_LE(v.scale, 1e9);
  EXPECT_EQ(v.notice, "プレビューの枠に収まらない図形が1つあるため、表示していません。");
  auto inFrame = [](int p) { return std::abs(p) <= 2000000; };
  for (const auto& l : v.lines)
    for (const auto& [x, y] : l.points) EXPECT_TRUE(inFrame(x) && inFrame(y)) << x << ", " << y;
  for (const auto& t : v.texts) EXPECT_TRUE(inFrame(t.x) && inFrame(t.y));
  // A drawing that fits says nothing.
  CadImporter ok;
  cad::Drawing d = Layers({"T"});
  d.shapes = {Poly(0, {{0, 0}, {100, 10}})};
  ok.SetDrawing(d, "zmv", false);
  ok.layers[kRoleTerrain] = "T";
  ok.FindReferenceEnds();
  EXPECT_EQ(DrawPreview(ok, 0, 0, 400, 300).notice, "");
}

// A slip surface of two arcs that meet: (-10, 0) to (0, -10) about (0, 0)
// and on to (10, -20) about (10, -10), both of radius 10. The preview
// draws each as five pieces from its start: 1 + 5 points, the first arc's
// end (where the second starts), 5 more and the second arc's end. Ends 20 apart both ways in a 400 x 300 frame: 0.8 x
// min(385 / 20, 250 / 20) = 10 pixels a unit about the middle (0, -10), so
// the second arc at t = 0.6 (234 degrees), (4.12215, -18.09017), lies at
// (200 + 41, 150 + 80).
TEST(CadImportPreview, ArcsThatMeetAreBothDrawnAsArcs) {
  CadImporter c;
  cad::Drawing d = Layers({"SLIP"});
  const double pi = std::numbers::pi;
  d.shapes = {ArcShape(0, 0, 0, 10, pi, 1.5 * pi), ArcShape(0, 10, -10, 10, pi, 1.5 * pi)};
  c.SetDrawing(d, "zmv", false);
  c.layers[kRoleSlip] = "SLIP";
  const auto s = c.BuildSlipSurface("SLIP");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->style, (std::vector<int32_t>{1, 0, 1, 0, 0})) << "the second arc starts where the first ends";
  c.FindReferenceEnds();
  ASSERT_EQ(c.readEnds.leftX, -10);
  EXPECT_NEAR(c.readEnds.rightX, 10, 1e-12);
  EXPECT_NEAR(c.readEnds.rightY, -20, 1e-12);
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  EXPECT_NEAR(v.scale, 10, 1e-9);
  const PreviewPolyline* slip = nullptr;
  for (const PreviewPolyline& l : v.lines)
    if (l.pen == kRoleSlip) slip = &l;
  ASSERT_NE(slip, nullptr);
  EXPECT_EQ(slip->points.size(), 13u);
  EXPECT_NE(std::find(slip->points.begin(), slip->points.end(), std::pair<int, int>{241, 230}), slip->points.end());
}

TEST(CadImportSurvey, EzdxfAndOurWriterGiveTheSameLinesPointByPoint) {
  testsupport::TempDir dir;
  std::vector<std::pair<std::string, std::string>> files = {{"ours", surveytest::OurSurvey(dir.Path())}};
  if (auto e = surveytest::EzdxfSurvey(dir.Path())) files.push_back({"ezdxf", *e});
  else std::cerr << "ezdxf is not installed: only our writer's file\n";
  for (const auto& [who, path] : files) {
    bool stated = false;
    cad::Drawing d = cad::ReadDxf(path, &stated);
    EXPECT_TRUE(stated) << who;
    CadImporter c;
    c.roleShown = {true, true, false, true, false};  // as the cross-section window asks
    c.roundTo3 = true;
    c.SetDrawing(d, "dxf", stated);
    EXPECT_EQ(c.scaleFactor, 1.0) << who;
    EXPECT_EQ(c.LayerNames(), (std::vector<std::string>{"GL", "STRATA", "WATER", "SLIP", "ORIG", "NOTE"})) << who;
    c.layers = {"GL", "STRATA", "WATER", "SLIP", "ORIG"};
    c.FindReferenceEnds();
    EXPECT_EQ(c.readEnds, (CadEndPoints{0, 30, 70, 10})) << who << ": the terrain's ends, the original hidden";
    ImportResult r = c.ConvertToModel();
    auto same = [&](const ImportLine& l, const std::vector<surveytest::Pt>& want, const char* what) {
      ASSERT_EQ(l.size(), want.size()) << who << " " << what;
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(l.x[i], want[i].x, 0.0005) << who << " " << what << " " << i;
        EXPECT_NEAR(l.y[i], want[i].y, 0.0005) << who << " " << what << " " << i;
      }
    };
    ASSERT_TRUE(r.terrain);
    same(*r.terrain, {{0, 30}, {20, 30}, {40, 10}, {70, 10}}, "terrain");
    ASSERT_EQ(r.strata.size(), 2u) << who;
    same(r.strata[0], {{0, 25}, {70, 5}}, "stratum 1");
    same(r.strata[1], {{0, 20}, {70, 0}}, "stratum 2");
    EXPECT_FALSE(r.water) << "hidden";
    EXPECT_FALSE(r.original) << "hidden";
    ASSERT_TRUE(r.slip);
    same(*r.slip, surveytest::SlipPoints(), "slip surface");
    std::vector<int32_t> styles;
    for (int s : surveytest::SlipStyles()) styles.push_back(s);
    EXPECT_EQ(r.slip->style, styles) << who;

    // Factor 0.5 and the left end moved to (100, 50).
    c.scaleFactor = 0.5;
    c.UpdateCorrected();
    c.moveCoords = true;
    c.UpdateMoved({100, 50, kUnset, kUnset});
    EXPECT_EQ(c.movedEnds, (CadEndPoints{100, 50, 135, 40})) << who;
    r = c.ConvertToModel();
    same(*r.terrain, {{100, 50}, {110, 50}, {120, 40}, {135, 40}}, "moved terrain");
    c.SetLimit(0, 120, 0, 100);
    EXPECT_EQ(c.CheckRange(), RangeMessageX(0, 120)) << who;
  }
}

TEST(CadImportSurvey, PreviewFitsTheEndsAndDimensionsThem) {
  // 400 x 300 pixels, ends 200 apart in x and 20 in y:
  // 0.8 x min(385 / 200, 250 / 20) = 1.54 pixels per unit.
  CadImporter c;
  cad::Drawing d = Layers({"T"});
  d.shapes = {Poly(0, {{0, 0}, {100, 10}, {200, 20}})};
  c.SetDrawing(d, "zmv", false);
  c.layers[kRoleTerrain] = "T";
  Preview blank = DrawPreview(c, 0, 0, 400, 300);
  EXPECT_TRUE(blank.blank) << "no ends before a layer is chosen";
  c.FindReferenceEnds();
  c.UpdateCorrected();
  c.UpdateMoved();
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  ASSERT_FALSE(v.blank);
  EXPECT_NEAR(v.scale, 1.54, 1e-12);
  // Ends at the centre +- 154 and -+ 15.
  ASSERT_EQ(v.circles.size(), 2u);
  EXPECT_EQ(v.circles[0].x, 200 - 154);
  EXPECT_EQ(v.circles[0].y, 150 + 15);
  EXPECT_EQ(v.circles[1].x, 200 + 154);
  EXPECT_EQ(v.circles[1].y, 150 - 15);
  EXPECT_EQ(v.circles[0].r, 5);
  bool terrain = false;
  for (const auto& l : v.lines) terrain |= l.pen == kRoleTerrain && l.points.size() == 3;
  EXPECT_TRUE(terrain);
  std::vector<std::string> texts;
  for (const auto& t : v.texts) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0.000", "200.000", "0.000", "20.000", "200.000", "20.000"}));
  // The move with the right end specified: its mark grows to 8.
  c.moveCoords = true;
  c.specifiedEnd = 1;
  EXPECT_EQ(DrawPreview(c, 0, 0, 400, 300).circles[1].r, 8);
  EXPECT_EQ(c.bottomElevation, -10) << "0 - 0.5 x 20";
}

// A drawing in millimetres without its unit, as the program imports it
// (terrain, strata and slip surface offered, rounding on, the terrain's
// limits), with the awkward cases of real drawings: the terrain drawn from
// right to left, a zero-length stratum line, a repeated vertex, a slip
// surface whose pieces stand right, middle, left in the file, one drawn
// backwards and an arc of 270 to 0 degrees joined at both ends, and a line
// a thousand kilometres away.
TEST(CadImportFiles, AnAwkwardMillimetreSectionConvertedPointByPoint) {
  const std::string file = testsupport::ReadAll(testsupport::SourceDir() / "MainEXE/interchange/cadimport/tests/data/dxf-awkward-section.dxf");
  ASSERT_FALSE(file.empty());
  bool stated = true;
  cad::Drawing d = cad::ParseDxf(file, &stated);
  CadImporter c;
  c.SetDrawing(d, "dxf", stated);
  EXPECT_FALSE(stated);
  EXPECT_EQ(c.scaleFactor, 0.001);
  EXPECT_EQ(c.LayerNames(), (std::vector<std::string>{"SL", "GL", "ST", "FAR"}));
  c.roleShown = {true, true, false, true, false};
  c.roundTo3 = true;
  c.SetLimit(-9999.999, 9999.999, -9999.999, 9999.999);
  c.layers[kRoleTerrain] = "GL";
  c.layers[kRoleStrata] = "ST";
  c.layers[kRoleSlip] = "SL";
  c.FindReferenceEnds();
  c.UpdateCorrected();
  c.UpdateMoved();
  // The terrain's first line gives the ends: (0, 20000) left, (60000, 12000) right.
  EXPECT_EQ(c.readEnds, (CadEndPoints{0, 20000, 60000, 12000}));
  EXPECT_EQ(c.correctedEnds, (CadEndPoints{0, 20, 60, 12}));
  // 400 x 300: 0.8 x min(385 / 60000, 250 / 8000) = 0.0051333 pixels a
  // millimetre about (30000, 16000); y 20000 lies 4000 x 0.0051333 = 20.53
  // above the centre: 150 - 20 = 130, y 12000 at 170. The bottom: the lowest
  // point 2000 (the arc's start), the highest 20000: 2000 - 9000 = -7000 mm.
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  ASSERT_FALSE(v.blank);
  EXPECT_NEAR(v.scale, 0.8 * 385.0 / 60000, 1e-15);
  ASSERT_EQ(v.circles.size(), 2u);
  EXPECT_EQ(v.circles[0].y, 130);
  EXPECT_EQ(v.circles[1].y, 170);
  std::vector<std::string> texts;
  for (const PreviewText& t : v.texts) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0.000", "60.000", "20.000", "12.000", "60.000", "8.000"}));
  EXPECT_EQ(c.bottomElevation, -7);
  EXPECT_EQ(c.modelBottom, -7);
  EXPECT_EQ(c.CheckRange(), "");

  const ImportResult r = c.ConvertToModel();
  ASSERT_TRUE(r.terrain);
  EXPECT_EQ(r.terrain->x, (std::vector<double>{60, 0})) << "the terrain keeps the file's direction";
  EXPECT_EQ(r.terrain->y, (std::vector<double>{12, 20}));
  ASSERT_EQ(r.strata.size(), 2u);
  EXPECT_EQ(r.strata[0].x, (std::vector<double>{5, 5}));
  EXPECT_EQ(r.strata[1].x, (std::vector<double>{0, 0, 30, 60}));
  EXPECT_EQ(r.strata[1].y, (std::vector<double>{8, 8, 6, 4}));
  // The slip surface from left to right: the line (10, 10)-(30, 2), the arc
  // about (30, 12) of radius 10 from 270 degrees through 315 degrees,
  // (30 + 7.0711, 12 - 7.0711), to 360 (6.2831853 rad: 7e-9 short of a
  // turn), and the line to (60, 15). Both joints appear once; the arc's
  // start carries code 1.
  ASSERT_TRUE(r.slip);
  EXPECT_EQ(r.slip->x, (std::vector<double>{10, 30, 37.071, 40, 60}));
  EXPECT_EQ(r.slip->y, (std::vector<double>{10, 2, 4.929, 12, 15}));
  EXPECT_EQ(r.slip->style, (std::vector<int32_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(r.notice, "");
  EXPECT_FALSE(r.water);
  EXPECT_FALSE(r.original);

  // The line far away: 1e9 mm is 1e6 m, beyond the limits on both axes.
  c.layers = {"FAR", kNoLayer, kNoLayer, kNoLayer, kNoLayer};
  c.FindReferenceEnds();
  c.UpdateCorrected();
  c.UpdateMoved();
  EXPECT_EQ(c.correctedEnds, (CadEndPoints{1e6, 1e6, 1000010, 1e6}));
  EXPECT_EQ(c.CheckRange(), RangeMessageX(-9999.999, 9999.999) + "\n" + RangeMessageY(-9999.999, 9999.999));
  // Moved with its left end to (100, 50): the right end follows to
  // 0.001 x 10000 + 100 = 110 at 50, and OK passes.
  c.moveCoords = true;
  c.UpdateMoved({100, 50, kUnset, kUnset});
  EXPECT_EQ(c.movedEnds, (CadEndPoints{100, 50, 110, 50}));
  EXPECT_EQ(c.CheckRange(), "");
  const ImportResult far = c.ConvertToModel();
  ASSERT_TRUE(far.terrain);
  EXPECT_EQ(far.terrain->x, (std::vector<double>{100, 110}));
  EXPECT_EQ(far.terrain->y, (std::vector<double>{50, 50}));
}

TEST(CadImportFiles, MessagesOfFilesThatCannotBeOpened) {
  struct Row {
    int err;
    const char* text;
  };
  for (const Row r : {Row{ENOENT, "ファイルが見つかりませんでした。"}, {ENOTDIR, "パスの一部またはすべてが無効です。"},
                      {EACCES, "ファイルにアクセスできませんでした。"}, {EMFILE, "開いているファイル数の制限を超えました。"},
                      {ENOSPC, "ディスクの空き領域がありません。"}, {EXDEV, "原因不明のエラーです。"}})
    EXPECT_EQ(OpenFailureText(CauseOfErrno(r.err)), r.text) << r.err;
  EXPECT_EQ(OpenFailureText(0), "正常処理です。");
  EXPECT_EQ(OpenFailureText(99), "原因不明のエラーです。");
  // Only what is read here is listed, whatever the caller's flags offer.
  EXPECT_EQ(FileFilter(), "ZEMRA5 ﾌｧｲﾙ(*.zmv)|*.zmv|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*.*||");
  for (const auto& [path, name] : {std::pair{"a.DWG", "DWG形式（*.dwg）"}, {"c.sfc", "SXF形式（*.sfc）"},
                                   {"d.p21", "STEP AP202形式（*.p21）"}})
    EXPECT_EQ(cad::InputRefusalOf(cad::FormatOfPath(path)),
              std::string(name) + "のファイルはこのバージョンでは読み込めません。DXF形式（*.dxf）で保存したファイルを選んでください。");
  for (const char* path : {"x.dxf", "b.ZMV"}) EXPECT_EQ(cad::InputRefusalOf(cad::FormatOfPath(path)), "") << path;
}

// The buffer into the cross-section: the limits of 400 points, the copy and
// the display range.
TEST(CadImportTerrain, SizeChecksAsATable) {
  struct Row {
    int ground, stratum, slip;
    std::string want;
  };
  const std::string tail = "点を超えているため、読み込みできません。";
  for (const Row& r : {Row{400, 400, 400, ""}, {401, 401, 401, "CADデータ(地形)の座標点が400" + tail},
                       {10, 401, 401, "CADデータ(地層)の座標点が400" + tail}, {10, 5, 401, "CADデータ(すべり面)の座標点が400" + tail},
                       {-1, -1, -1, ""}}) {
    auto s = std::make_unique<TvekIn::State>();
    s->InTikei.Count = static_cast<int16_t>(r.ground);
    s->InTisouLineCount = 2;
    s->InTisou[1].Count = static_cast<int16_t>(r.stratum);
    s->InSuberi.Count = static_cast<int16_t>(r.slip);
    EXPECT_EQ(SizeMessage(*s), r.want) << r.ground << " " << r.stratum << " " << r.slip;
  }
}

// A line of the import buffer as the reader gives it.
void Put(TvekIn::InLine& in, std::vector<double> x, std::vector<double> y, std::vector<int32_t> type = {}) {
  in = TvekIn::InLine{};
  in.Count = static_cast<int16_t>(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    in.X[i] = x[i];
    in.Y[i] = y[i];
    in.Type[i] = i < type.size() ? type[i] : 0;
  }
}

TEST(CadImportTerrain, LinesCopiedRoundedAndTheRangeFitted) {
  auto s = std::make_unique<TvekIn::State>();
  Put(s->InTikei, {3.2, 3.2, 20.00049, 57.8, 10000}, {38.9, 38.9, 12.4, 12.4, 5});
  s->InTisouLineCount = 1;
  Put(s->InTisou[0], {0, 99999, 50}, {1, 2, 3});
  Put(s->InSuberi, {5, 6, 7}, {30, 25, 20}, {0, 1, 0});
  auto t = std::make_unique<TerrainData>();
  TakeIntoTerrain(*s, *t);
  ASSERT_EQ(t->TikeiZahyouCount[0], 3) << "the repeat and the point beyond 9999.999 dropped";
  EXPECT_EQ(t->TikeiZahyou[0][1].X, 20);
  EXPECT_EQ(t->TikeiZahyou[0][2].X, 57.8);
  EXPECT_EQ(t->TikeiZahyouCount[3], 3) << "the stratum line keeps the place of its bad point";
  EXPECT_EQ(t->TikeiZahyou[3][1].X, 0);
  EXPECT_EQ(t->TikeiZahyou[3][2].X, 50);
  EXPECT_EQ(t->TikeiZahyouCount[1], 3);
  EXPECT_EQ(t->SuberiPointType[1], 1);
  // Lines from x 0 to 57.8 and y 0 (the kept place of the bad point) to
  // 38.9: X 0..67.8 -> 0..70, Y -10..58.9 -> -10..60.
  EXPECT_EQ(t->HyoujiHani.Xmin, 0);
  EXPECT_EQ(t->HyoujiHani.Xmax, 70);
  EXPECT_EQ(t->HyoujiHani.Ymin, -10);
  EXPECT_EQ(t->HyoujiHani.Ymax, 60);
  EXPECT_EQ(t->HyoujiHani.GridX, 10);
  EXPECT_EQ(t->HyoujiHani.ScaleY, 20);
  // The ground alone from X 3.2 to 57.8 and Y 12.4 to 38.9: X 0..70, Y 0..60.
  s->InTisouLineCount = 0;
  s->InSuberi.Count = -1;
  t = std::make_unique<TerrainData>();
  TakeIntoTerrain(*s, *t);
  EXPECT_EQ(t->HyoujiHani.Xmin, 0);
  EXPECT_EQ(t->HyoujiHani.Xmax, 70);
  EXPECT_EQ(t->HyoujiHani.Ymin, 0);
  EXPECT_EQ(t->HyoujiHani.Ymax, 60);
  // Nothing at all: 0..100 both ways.
  s->InTikei.Count = -1;
  s->InTisouLineCount = -1;
  t = std::make_unique<TerrainData>();
  TakeIntoTerrain(*s, *t);
  EXPECT_EQ(t->TikeiZahyouCount[0], 0);
  EXPECT_EQ(t->HyoujiHani.Xmax, 100);
  EXPECT_EQ(t->HyoujiHani.Ymax, 100);
  basDrawAshiba::DataInit();
}

// Points at the limits of the import: the display range, a grid interval
// (10) right and below and two above, rounded out to whole intervals, lies
// past the coordinates' range, and so does the bottom of the strata, which
// the window builds down to its lower end. The terrain file written from it
// reads back. Ground at y -9990, a stratum line at -9995, both from x
// -9999.999 to 9999.999: X -9999.999 -> Int(-999.9999) x 10 = -10000,
// 9999.999 + 10 -> (Int(1000.9949) + 1) x 10 = 10010; Y -9995 - 10 ->
// Int(-1000.5) x 10 = -10010, -9990 + 20 -> (Int(-997.005) + 1) x 10 = -9970.
TEST(CadImportTerrain, ARangeAtTheLimitsAndItsStrataReadBackFromTheTerrainFile) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  auto s = std::make_unique<TvekIn::State>();
  Put(s->InTikei, {-9999.999, 9999.999}, {-9990, -9990});
  s->InTisouLineCount = 1;
  Put(s->InTisou[0], {-9999.999, 9999.999}, {-9995, -9995});
  s->InSuberi.Count = -1;
  auto t = std::make_unique<TerrainData>();
  TakeIntoTerrain(*s, *t);
  const typHyoujiHani& h = t->HyoujiHani;
  EXPECT_EQ(h.Xmin, -10000);
  EXPECT_EQ(h.Xmax, 10010);
  EXPECT_EQ(h.Ymin, -10010);
  EXPECT_EQ(h.Ymax, -9970);
  TvekIn::DataInit();
  ASSERT_EQ(TvekIn::MakeTisouPolygon(*t, h.Ymin), 2);
  t->TisouDoshituNo[0] = 2;
  t->TisouDoshituNo[1] = 8;
  const std::string file = ConectXML::TikeiXmlBytes(*t, {"地区", "測線", ""}, {});
  EXPECT_NE(vb::FromCP932(file).find(",-10010.000</VERTEX>"), std::string::npos) << "the lower stratum's bottom";
  ConectXML::XmlMessage m;
  const auto d = ConectXML::ParseTikeiXml(file, m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->xmin, -10000);
  EXPECT_EQ(d->xmax, 10010);
  EXPECT_EQ(d->ymin, -10010);
  EXPECT_EQ(d->ymax, -9970);
  ASSERT_EQ(d->lines[kGroundLine].size(), 2u);
  EXPECT_EQ(d->lines[kGroundLine][1].X, 9999.999);
  ASSERT_EQ(d->lines[kFirstStratumLine].size(), 2u);
  EXPECT_EQ(d->lines[kFirstStratumLine][0].Y, -9995);
  EXPECT_EQ(d->soils, (std::vector<int16_t>{2, 8}));
  // A line's point beyond the coordinates' range is still refused.
  std::string beyond = vb::FromCP932(file);
  const size_t at = beyond.find(",9999.999,-9990.000</VERTEX>");
  ASSERT_NE(at, std::string::npos);
  beyond.replace(at + 1, 8, "10000.000");
  EXPECT_FALSE(ConectXML::ParseTikeiXml(vb::ToCP932(beyond), m));
  EXPECT_EQ(m.text, std::string(ConectXML::kTikeiXmlFailed) +
                        "\n座標点のX座標（10000.000）が範囲（-9999.999～9999.999）を外れています。");
  basDrawAshiba::DataInit();
}
}  // namespace

// A drawing in metres written by ezdxf with entities of every kind a line
// comes in (a polyline, a LINE, an old POLYLINE, an arc), layers named in
// Japanese, converted at factor 2 with the right end moved to (160, 112):
// x' = 2 (x - 60) + 160 = 2x + 40, y' = 2 (y - 12) + 112 = 2y + 88. The slip
// surface is a LINE drawn from (14, 18) back to (5, 25), the arc about
// (30, 30) of radius 20 from (14, 18) through (30, 10) to (46, 18), and a
// polyline on to (55, 25): the arc's first point repeats the LINE's end, so
// the arc's code lands on that point. The bottom: the lowest point of the
// offered layers 2, the highest 25: y' of 2 - 0.5 x 23 = -9.5 is 69.
TEST(CadImportFiles, AMetreDrawingOfEveryEntityKindScaledAboutItsRightEnd) {
  const std::string py = testsupport::EzdxfPython();
  if (py.empty()) GTEST_SKIP() << "ezdxf is not installed";
  testsupport::TempDir dir;
  const std::string script = (dir.Path() / "write.py").string(), file = (dir.Path() / "section.dxf").string();
  {
    std::ofstream s(script);
    s << "import sys, math, ezdxf\n"
         "doc = ezdxf.new('R2010')\n"
         "doc.header['$INSUNITS'] = 6\n"
         "m = doc.modelspace()\n"
         "for n in ('地表', '地層', 'すべり'): doc.layers.add(n)\n"
         "m.add_lwpolyline([(0, 20), (30, 20), (60, 12)], dxfattribs={'layer': '地表'})\n"
         "m.add_lwpolyline([(100, 100), (110, 100)], dxfattribs={'layer': '地表'})\n"
         "m.add_line((0, 15), (60, 8), dxfattribs={'layer': '地層'})\n"
         "m.add_lwpolyline([(0, 10), (30, 9), (60, 5)], dxfattribs={'layer': '地層'})\n"
         "m.add_polyline2d([(0, 5), (60, 2)], dxfattribs={'layer': '地層'})\n"
         "m.add_line((14, 18), (5, 25), dxfattribs={'layer': 'すべり'})\n"
         "a = lambda y, x: math.degrees(math.atan2(y, x)) % 360\n"
         "m.add_arc((30, 30), 20, a(-0.6, -0.8), a(-0.6, 0.8), dxfattribs={'layer': 'すべり'})\n"
         "m.add_lwpolyline([(46, 18), (55, 25)], dxfattribs={'layer': 'すべり'})\n"
         "doc.saveas(sys.argv[1])\n";
  }
  ASSERT_EQ(std::system((py + " '" + script + "' '" + file + "'").c_str()), 0);
  bool stated = false;
  CadImporter c;
  c.SetDrawing(cad::ReadDxf(file, &stated), "dxf", true);
  EXPECT_TRUE(stated);
  c.roleShown = {true, true, false, true, false};
  c.roundTo3 = true;
  c.SetLimit(-9999.999, 9999.999, -9999.999, 9999.999);
  EXPECT_EQ(c.LayerNames(), (std::vector<std::string>{"地表", "地層", "すべり"}));
  c.layers = {"地表", "地層", kNoLayer, "すべり", kNoLayer};
  c.scaleFactor = 2;
  c.FindReferenceEnds();
  c.UpdateCorrected();
  c.moveCoords = true;
  c.specifiedEnd = 1;
  c.UpdateMoved({kUnset, kUnset, 160, 112});
  EXPECT_EQ(c.readEnds, (CadEndPoints{0, 20, 60, 12}));
  EXPECT_EQ(c.correctedEnds, (CadEndPoints{0, 40, 120, 24}));
  EXPECT_EQ(c.movedEnds, (CadEndPoints{40, 128, 160, 112}));
  // The preview of 400 x 300 fits the read ends 60 by 8 apart:
  // 0.8 x min(385 / 60, 250 / 8) = 5.1333 pixels a metre about (30, 16), so
  // the left end lies at 200 - 154 = 46, 150 - trunc(20.53) = 130, the right
  // one at 354, 170 with the larger mark of the specified end. The texts are
  // the converted ends and the corrected distances 120 and 16.
  const Preview v = DrawPreview(c, 0, 0, 400, 300);
  ASSERT_FALSE(v.blank);
  EXPECT_NEAR(v.scale, 0.8 * 385 / 60, 1e-12);
  ASSERT_EQ(v.circles.size(), 2u);
  EXPECT_EQ(std::vector<int>({v.circles[0].x, v.circles[0].y, v.circles[0].r}), (std::vector<int>{46, 130, 5}));
  EXPECT_EQ(std::vector<int>({v.circles[1].x, v.circles[1].y, v.circles[1].r}), (std::vector<int>{354, 170, 8}));
  std::vector<std::string> texts;
  for (const PreviewText& t : v.texts) texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"40.000", "160.000", "128.000", "112.000", "120.000", "16.000"}));
  ASSERT_EQ(v.texts.size(), 6u);
  // Under the lower end (v = 170) by 18, and right of the right end by 18.
  EXPECT_EQ(std::vector<int>({v.texts[4].x, v.texts[4].y}), (std::vector<int>{200, 188}));
  EXPECT_EQ(std::vector<int>({v.texts[5].x, v.texts[5].y}), (std::vector<int>{372, 150}));
  // The slip surface from (5, 25) to the arc's start (14, 18), the arc in five
  // pieces of 106.26 / 5 degrees about (30, 30) from -143.13 degrees, the
  // first at (19.444, 13.013): 200 - 54, 150 + 15; then on to (55, 25).
  std::vector<std::pair<int, int>> slip;
  for (const PreviewPolyline& l : v.lines)
    if (l.pen == kRoleSlip) slip = l.points;
  EXPECT_EQ(slip, (std::vector<std::pair<int, int>>{
                      {72, 104}, {118, 140}, {146, 165}, {182, 179}, {218, 179}, {254, 165}, {282, 140}, {282, 140}, {328, 104}}));
  EXPECT_EQ(c.bottomElevation, 69);
  EXPECT_EQ(c.CheckRange(), "");
  const ImportResult r = c.ConvertToModel();
  ASSERT_TRUE(r.terrain);
  EXPECT_EQ(r.terrain->x, (std::vector<double>{40, 100, 160}));
  EXPECT_EQ(r.terrain->y, (std::vector<double>{128, 128, 112}));
  ASSERT_EQ(r.strata.size(), 3u);
  EXPECT_EQ(r.strata[0].x, (std::vector<double>{40, 160}));
  EXPECT_EQ(r.strata[0].y, (std::vector<double>{118, 104}));
  EXPECT_EQ(r.strata[1].x, (std::vector<double>{40, 100, 160}));
  EXPECT_EQ(r.strata[1].y, (std::vector<double>{108, 106, 98}));
  EXPECT_EQ(r.strata[2].x, (std::vector<double>{40, 160}));
  EXPECT_EQ(r.strata[2].y, (std::vector<double>{98, 92}));
  ASSERT_TRUE(r.slip);
  EXPECT_EQ(r.slip->x, (std::vector<double>{50, 68, 100, 132, 150}));
  EXPECT_EQ(r.slip->y, (std::vector<double>{138, 124, 108, 124, 138}));
  EXPECT_EQ(r.slip->style, (std::vector<int32_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(r.notice, "");
}
