// The CAD sheet: its tables, writing routines and the composition.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "MainEXE/drawing/CadCompose.h"
#include "MainEXE/drawing/CadEntities.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "MainEXE/drawing/basZemra5ocx.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using cad::ShapeKind;
namespace bz = basZemra5ocx;
namespace dx = DlgExportCAD;

TEST(SheetTables, PaperScaleAndWidths) {
  EXPECT_EQ(bz::GetPaperWidth(0), 1189);
  EXPECT_EQ(bz::GetPaperHeight(4), 210);
  EXPECT_EQ(bz::GetPaperWidth(8), 364);
  EXPECT_EQ(bz::GetPaperWidth(13), 0);
  EXPECT_EQ(bz::GetPaperHeight(-1), 0);
  EXPECT_EQ(bz::PaperFactor(2), 0.7067);
  EXPECT_EQ(bz::PaperLabel(3), "(A3)");
  EXPECT_EQ(bz::ScaleDenominator(0), 1000);
  EXPECT_EQ(bz::TextFactor(4), 2.0);
  EXPECT_EQ(bz::SheetUnit(1), 5);
  EXPECT_EQ(bz::GetLineWidthText(4), "0.50");
  EXPECT_EQ(bz::GetLineWidthText(0), "0.13");
  EXPECT_EQ(bz::GetLineWidth(-1), 0);
  EXPECT_EQ(bz::GetLineWidthIndex("1.40"), 7);
  EXPECT_EQ(bz::GetLineWidthIndex("0.5"), 0) << "only the list's exact texts match";
}

TEST(SheetTables, DefaultLayersRestoreTheRowsAndKeepTheFlags) {
  cadent::CadSheetState s;
  bz::SetDefaultLayers(s);
  bz::SetDefaultOutflags(s);
  EXPECT_EQ(s.CadLayerName1[21], "図枠");
  EXPECT_EQ(s.CadLineColor[21], 0x00FFFF);
  EXPECT_EQ(s.CadLineThickness[21], 7);
  EXPECT_EQ(s.CadLineStyle[11], 2);
  EXPECT_EQ(s.CADLayerOutflag[13], 0);
  EXPECT_EQ(s.CADLayerOutflag[17], 0);
  EXPECT_EQ(s.CADLayerOutflag[19], 0);
  EXPECT_EQ(s.CADLayerOutflag[18], 1);
  s.CadLineColor[4] = 0x123456;
  s.CadLineThickness[4] = 8;
  s.CadLayerName2[4] = "X";
  s.CADLayerOutflag[4] = 0;
  bz::SetDefaultLayers(s);
  EXPECT_EQ(s.CadLineColor[4], 0xFF00FF);
  EXPECT_EQ(s.CadLineThickness[4], 4);
  EXPECT_EQ(s.CadLayerName2[4], "D-STR-STR2");
  EXPECT_EQ(s.CADLayerOutflag[4], 0);
  EXPECT_THROW(bz::SetLayerRow(s, 22, "", "", 0, 0, 0), vb::VbError);
}

TEST(SheetRoutines, LeadersBendAndMeasureTheirStroke) {
  cadent::CadSheetState s;
  cad::CadControl c;
  bz::DrawArrowText(s, c, 10, 20, 2, 3, 0, 0, 3.5, "足場", "下");
  EXPECT_TRUE(c.Model().shapes.empty()) << "nothing while no sheet is composed";
  s.CADSheetMode = true;
  // 足場面積 3.500 (m2): 19 bytes, half 9.5 rounds to 10, half of it 5.
  bz::DrawArrowText(s, c, 10, 20, 2, 3, 0, 0, 3.5, "足場面積 3.500 (m2)", "Td");
  ASSERT_EQ(c.Model().shapes.size(), 2u);
  const cad::Shape& l = c.Model().shapes[0];
  EXPECT_EQ(l.kind, ShapeKind::Leader);
  EXPECT_EQ(l.points, (std::vector<cad::Point>{{10, 20}, {8, 23}, {5, 23}}));
  const cad::Shape& t = c.Model().shapes[1];
  EXPECT_EQ(t.text, "Td");
  EXPECT_EQ(t.align, 18);
  EXPECT_NEAR(t.points[0].x, 8, 1e-12);
  EXPECT_NEAR(t.points[0].y, 22.7, 1e-12);
  // Bend right and down; 7 bytes give 2; an empty first text ends above x.
  cad::CadControl d;
  bz::DrawArrowText(s, d, 0, 0, 1.5, 3, 1, 2, 3.5, "ABCDEFG", "");
  ASSERT_EQ(d.Model().shapes.size(), 1u);
  EXPECT_EQ(d.Model().shapes[0].points, (std::vector<cad::Point>{{0, 0}, {1.5, -3}, {2, -3}}));
  bz::DrawArrowText(s, d, 0, 0, 1.5, 3, 1, 1, 3.5, "", "x");
  EXPECT_EQ(d.Model().shapes[1].points[2], (cad::Point{0, -3}));
  EXPECT_EQ(d.Model().shapes[2].align, 16);
}

TEST(SheetRoutines, DimensionLinesStandAboveAtAngleZero) {
  cadent::CadSheetState s;
  cad::CadControl c;
  bz::DrawSizeLine(s, c, 0, 0, 4, 0, 3.5, 1, 0, false);
  EXPECT_TRUE(c.Model().shapes.empty());
  s.CADSheetMode = true;
  for (bool slope : {false, true}) {
    cad::CadControl d;
    bz::DrawSizeLine(s, d, 0, 0, 4, 0, 3.5, 1, 0, slope);
    const cad::Shape& z = d.Model().shapes.at(0);
    EXPECT_NEAR(z.points[0].y, 1, 1e-12) << slope;
    EXPECT_NEAR(z.points[1].y, 1, 1e-12) << slope;
    EXPECT_NEAR(z.points[0].x, slope ? 4 : 0, 1e-12) << "the ends swap when the slope descends toward +x";
    // The direction goes to radians with the system's pi 3.14159265358979,
    // d = (pi - 3.14159265358979) / 2 = 1.619e-15 short of the full one:
    // -90 degrees leaves cos = sin d = 1.62e-15 (the full pi 6.1e-17), 270
    // degrees cos = -sin 3d = -4.86e-15 (-1.8e-16), times the 1 m offset.
    // (The point measured from x = 0 is the second one when the ends swap.)
    EXPECT_NEAR(z.points[slope ? 1 : 0].x, slope ? -4.86e-15 : 1.62e-15, slope ? 5e-16 : 2e-17) << slope;
    EXPECT_EQ(z.ints, (std::vector<int32_t>{0, 0, 67}));
    EXPECT_EQ(z.reals, (std::vector<double>{1.0, 2.0, 3.1, 10.0}));
    EXPECT_EQ(z.height, 3.5);
  }
  bz::DrawText(c, 1, 2, "x", 2.5, 6);  // texts are written also outside a composition
  EXPECT_EQ(c.Model().shapes.size(), 1u);
}

TEST(SheetRoutines, DimensionLinesTurnWithTheirAngle) {
  // Angle 30 (an anchor at 30 degrees): away from the slope the direction is
  // 30 - 90 = -60 degrees, the offset (cos, -sin) of it (0.5, 0.866) per
  // metre; toward +x it is 270 - 30 = 240 degrees, (-0.5, 0.866), and the
  // ends swap. Points (0, 0) and (4, 0), 1 m off.
  cadent::CadSheetState s;
  s.CADSheetMode = true;
  const double h = std::sqrt(3.0) / 2;
  const struct {
    bool slope;
    cad::Point a, b;
  } rows[] = {{false, {0.5, h}, {4.5, h}}, {true, {3.5, h}, {-0.5, h}}};
  for (const auto& r : rows) {
    cad::CadControl d;
    bz::DrawSizeLine(s, d, 0, 0, 4, 0, 3.5, 1, 30, r.slope);
    const cad::Shape& z = d.Model().shapes.at(0);
    EXPECT_NEAR(z.points[0].x, r.a.x, 1e-12) << r.slope;
    EXPECT_NEAR(z.points[0].y, r.a.y, 1e-12) << r.slope;
    EXPECT_NEAR(z.points[1].x, r.b.x, 1e-12) << r.slope;
    EXPECT_NEAR(z.points[1].y, r.b.y, 1e-12) << r.slope;
  }
}

TEST(SheetRoutines, AutomaticDLNamesExtensions) {
  auto t = std::make_unique<TerrainData>();
  EXPECT_EQ(dx::GetAutoDL(*t), 0);
  t->TikeiZahyouCount[0] = 2;
  t->TikeiZahyou[0][0] = {0, 140};
  t->TikeiZahyou[0][1] = {5, 123.4};
  EXPECT_EQ(dx::GetAutoDL(*t), 120);
  t->TikeiZahyouCount[5] = 1;  // a stratum line counts too
  t->TikeiZahyou[5][0] = {3, -5.0};
  EXPECT_EQ(dx::GetAutoDL(*t), -10);
  t->TikeiZahyouCount[5] = 0;
  t->TikeiZahyou[0][1] = {5, 130};
  EXPECT_EQ(dx::GetAutoDL(*t), 130);
  // 129.99997 as a Single is 129.99996948...; in four-decimal fixed point it
  // is 130.0000, times 0.1 is 13.0000, Int 13, so 130 (not 120).
  t->TikeiZahyou[0][1] = {5, 129.99997};
  EXPECT_EQ(dx::GetAutoDL(*t), 130);
  t->TikeiZahyou[0][1] = {5, 129.9994};  // 12.99994 in fixed point: Int 12, so 120
  EXPECT_EQ(dx::GetAutoDL(*t), 120);
  // A damaged terrain far below any section: the point itself (a multiple
  // of ten as a Single), without an overflow of the fixed point.
  t->TikeiZahyou[0][1] = {5, -1e20};
  EXPECT_DOUBLE_EQ(dx::GetAutoDL(*t), static_cast<double>(-1e20f));
  EXPECT_EQ(dx::GetFileExt("/x/sheet.DXF"), "DXF");
  EXPECT_EQ(dx::GetFileExt("sheet"), "");
  EXPECT_EQ(dx::GetFileExt("/a.b/sheet"), "b/sheet");
  EXPECT_EQ(dx::NameRe(8, 1), "WEB型");
  EXPECT_EQ(dx::NameRe(12, 3), "オクト(全面緑化型)");
  EXPECT_EQ(dx::NameRe(6, 3), "");
  EXPECT_EQ(dx::NameRe(9, 0), "");
  EXPECT_EQ(dx::PaperTextSize(350, 0.5), 1.75);
}

TEST(SheetRoutines, RowPensSwapWhiteAndBlack) {
  cadent::CadSheetState& s = cadent::SheetState();
  bz::SetDefaultLayers(s);
  cad::CadControl c;
  const struct {
    int32_t colour, a, b;
  } rows[] = {{0xFFFFFF, 0, 0xFFFFFF}, {0, 0, 0xFFFFFF}, {0xFF, 0xFF, 0xFF}};
  for (const auto& r : rows) {
    s.CadLineColor[0] = r.colour;
    const cad::LineType& t = c.Model().lineTypes.at(static_cast<size_t>(dx::MakeRowLineType(c, 0)));
    EXPECT_EQ(t.colorA, r.a);
    EXPECT_EQ(t.colorB, r.b);
    EXPECT_EQ(t.widthNo, 1);
    EXPECT_EQ(t.name, "D-BGD");
  }
  bz::SetDefaultLayers(s);
}

TEST(SheetRoutines, ScaleNumbersStartAtTheFirstMultiple) {
  const struct {
    double xmin, first;
  } rows[] = {{0, 0}, {20, 20}, {3.2, 20}, {-7, 0}};
  for (const auto& r : rows) {
    auto& t = basDrawAshiba::Transform();
    t.DrawOriginX = r.xmin, t.DrawMaxX = 60, t.DrawOriginY = 0, t.DrawMaxY = 10;
    cad::CadControl c;
    dx::DrawScaleLines(c, 5, 20, 20);
    const cad::Shape* first = nullptr;
    for (const cad::Shape& s : c.Model().shapes)
      if (s.kind == ShapeKind::Text && s.angle != 0) {
        first = &s;
        break;
      }
    ASSERT_TRUE(first) << r.xmin;
    EXPECT_EQ(first->points[0].x, r.first) << r.xmin;
    EXPECT_EQ(first->align, 18);
  }
  basDrawAshiba::DataInit();
}

TEST(SheetGeometry, UnitsMarginsAndCaption) {
  auto& t = basDrawAshiba::Transform();
  t.DrawOriginX = 0, t.DrawMaxX = 100, t.DrawOriginY = 0, t.DrawMaxY = 50;
  const dx::SheetGeometry a3 = dx::Geometry(3, 2);
  EXPECT_EQ(a3.caption, "(A3)S=1:200");
  EXPECT_DOUBLE_EQ(a3.u, 1.0);
  EXPECT_DOUBLE_EQ(a3.Q, 2.0);
  const dx::SheetGeometry a1 = dx::Geometry(1, 3);
  EXPECT_DOUBLE_EQ(a1.hw, 42.05);
  EXPECT_DOUBLE_EQ(a1.hh, 29.7);
  EXPECT_DOUBLE_EQ(a1.cx, 50);
  EXPECT_DOUBLE_EQ(a1.top, 25 + 29.7);
  EXPECT_DOUBLE_EQ(a1.Q, 2);
  const dx::SheetGeometry a4 = dx::Geometry(4, 4);
  EXPECT_NEAR(a4.u, 0.17665, 1e-12);
  EXPECT_DOUBLE_EQ(a4.Q, 0.5);
  basDrawAshiba::DataInit();
}

// A small cross-section: a ground line and one stratum line, a range.
struct Fixture {
  std::unique_ptr<TerrainData> t = std::make_unique<TerrainData>();
  std::array<typNoriHani, kNoriHaniSlots> ranges{};
  dx::Sources src;
  dx::SheetSettings set;
  testsupport::TempDir dir;
  std::string tmp = (dir.Path() / "tmpze5.zmv").string();
  cad::CadControl target, preview;
  Fixture() {
    auto& tr = basDrawAshiba::Transform();
    tr.DrawOriginX = 0, tr.DrawMaxX = 60, tr.DrawOriginY = 0, tr.DrawMaxY = 40;
    t->TikeiZahyouCount[0] = 3;
    t->TikeiZahyou[0][0] = {0, 30};
    t->TikeiZahyou[0][1] = {30, 10};
    t->TikeiZahyou[0][2] = {60, 10};
    t->TikeiZahyouCount[3] = 2;
    t->TikeiZahyou[3][0] = {0, 20};
    t->TikeiZahyou[3][1] = {60, 5};
    t->TisouCount = 2;
    t->TisouName[0] = "盛土";
    t->TisouName[1] = "岩盤";
    t->TisouDoshituNo[0] = 1;
    t->TisouDoshituNo[1] = -1;
    ranges[0].Point = {1, 2};
    src.terrain = t.get();
    src.ranges = &ranges;
    set.title = "標準断面図";
    bz::SetDefaultLayers(cadent::SheetState());
    bz::SetDefaultOutflags(cadent::SheetState());
  }
  ~Fixture() {
    basDrawAshiba::DataInit();
    bz::SetDefaultLayers(cadent::SheetState());
    bz::SetDefaultOutflags(cadent::SheetState());
  }
  void Compose(bool first = true, bool fit = true, const std::string& ext = "") {
    dx::ComposeSheet(target, preview, set, first, fit, ext, src, tmp);
  }
  std::vector<const cad::Shape*> On(int row, ShapeKind k) const {
    std::vector<const cad::Shape*> out;
    for (const cad::Shape& s : target.Model().shapes)
      if (s.layer == cadent::SheetState().CADLayerNo[static_cast<size_t>(row)] && s.kind == k) out.push_back(&s);
    return out;
  }
  // The paper's centre: the drawn range's, unless the paper moved so that
  // its tables and title clear the cross-section.
  double Cx() const { return target.Model().paper.cx; }
  double Cy() const { return target.Model().paper.cy; }
  const cad::Shape* Text(const std::string& text) const {
    for (const cad::Shape& s : target.Model().shapes)
      if (s.kind == ShapeKind::Text && s.text == text) return &s;
    return nullptr;
  }
};

TEST(SheetCompose, LayersAndPensOfTheRows) {
  Fixture f;
  f.Compose();
  const auto& st = cadent::SheetState();
  const cad::Drawing& d = f.target.Model();
  EXPECT_EQ(d.layers.size(), 17u) << "rows with one layer name share one layer";
  EXPECT_EQ(st.CADLayerNo[2], st.CADLayerNo[0]);
  EXPECT_EQ(st.CADLayerLineType[2], st.CADLayerLineType[0]);
  EXPECT_EQ(st.CADLayerNo[13], st.CADLayerNo[8]);
  EXPECT_EQ(st.CADLayerNo[20], st.CADLayerNo[14]);
  EXPECT_EQ(st.CADLayerNo[21], 16);
  ASSERT_EQ(d.lineTypes.size(), 20u);
  EXPECT_EQ(d.lineTypes[17].name, "円弧R");
  EXPECT_EQ(d.lineTypes[17].style, 2);
  EXPECT_EQ(d.lineTypes[17].widthNo, 5);
  EXPECT_EQ(d.lineTypes[19].name, "構造物点線");
  EXPECT_EQ(d.lineTypes[19].colorA, 0x0000FF);
  EXPECT_EQ(st.CadDotLineTypeNo, 19);
  // The frame row's pen: yellow, 1.40 mm.
  const cad::LineType& frame = d.lineTypes[static_cast<size_t>(st.CADLayerLineType[21])];
  EXPECT_EQ(frame.colorA, 0x00FFFF);
  EXPECT_EQ(frame.widthNo, 8);
  // An A1 sheet; where it lies about the drawing the tests below read.
  EXPECT_EQ(d.paper.index, 1);
  EXPECT_EQ(d.paper.halfW, 420.5);
  EXPECT_EQ(d.paper.halfH, 297);
  EXPECT_EQ(d.scale, 100);
  EXPECT_EQ(d.unitFactor, 1000);
  EXPECT_FALSE(st.CADSheetMode);
  // A row of the same layer name later in the table keeps the first's pen
  // even with a colour of its own.
  cadent::SheetState().CadLineColor[2] = 0x00FF00;
  f.Compose(false);
  for (const cad::LineType& t : f.target.Model().lineTypes) EXPECT_NE(t.colorA, 0x00FF00);
}

TEST(SheetCompose, CrossSectionRowsAndFrames) {
  Fixture f;
  int recognitions = 0;
  f.src.recognizeStrata = [&] { ++recognitions; };
  f.Compose();
  ASSERT_EQ(f.On(0, ShapeKind::Polyline).size(), 1u) << "the ground line";
  EXPECT_EQ(f.On(1, ShapeKind::Polyline).size(), 1u);
  EXPECT_EQ(recognitions, 4) << "rows 2 to 5 each rebuild the strata";
  ASSERT_TRUE(f.Text("盛土"));
  EXPECT_EQ(f.Text("盛土")->height, 5);
  EXPECT_EQ(f.Text("岩盤"), nullptr) << "a negative soil number gets no name";
  // Paper frame along the edges, drawing frame Q = 2 m inside.
  const auto frames = f.On(20, ShapeKind::Polyline);
  ASSERT_GE(frames.size(), 1u);
  EXPECT_NEAR(frames.back()->points.front().x, f.Cx() + 42.05, 1e-9);
  EXPECT_NEAR(frames.back()->points.front().y, f.Cy() + 29.7, 1e-9);
  const auto inner = f.On(21, ShapeKind::Polyline);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_NEAR(inner[0]->points[1].x, f.Cx() - 42.05 + 2, 1e-9);
  EXPECT_NEAR(inner[0]->points[1].y, f.Cy() + 29.7 - 2, 1e-9);
  // Title and caption 4 m below the top; the caption after 5 characters.
  const cad::Shape* title = f.Text("標準断面図");
  ASSERT_TRUE(title);
  EXPECT_NEAR(title->points[0].y, f.Cy() + 29.7 - 4, 1e-9);
  EXPECT_EQ(title->align, 14);
  EXPECT_EQ(title->height, 10);
  const cad::Shape* cap = f.Text("(A1)S=1:100");
  ASSERT_TRUE(cap);
  EXPECT_NEAR(cap->points[0].x, f.Cx() + 2.5 + 1.5, 1e-9);
  f.Compose(false, false, "DXF");
  EXPECT_NEAR(f.Text("(A1)S=1:100")->points[0].x, f.Cx() + 3.2 + 1.5, 1e-9) << "wider for DXF and DWG files";
  // The slope range (row 13, on the structures' layer) is off by default;
  // switched on it is written.
  EXPECT_TRUE(f.On(13, ShapeKind::Polyline).empty());
  cadent::SheetState().CADLayerOutflag[13] = 1;
  f.Compose(false);
  bool found = false;
  for (const cad::Shape* s : f.On(13, ShapeKind::Polyline))
    found |= s->points == std::vector<cad::Point>{{0, 30}, {30, 10}};
  EXPECT_TRUE(found);
}

TEST(SheetCompose, TablesAtTheirSides) {
  Fixture f;
  cadent::SheetState().CADLayerOutflag[17] = 1;
  f.Compose();
  const cad::Shape* soil = f.Text("土質定数");
  ASSERT_TRUE(soil);
  // Left: left + 4u, title in the middle of 11.25u, 5u below the top.
  EXPECT_NEAR(soil->points[0].x, f.Cx() - 42.05 + 4 + 11.25 / 2, 1e-9);
  EXPECT_NEAR(soil->points[0].y, f.Cy() + 29.7 - 5, 1e-9);
  ASSERT_TRUE(f.Text("1"));
  EXPECT_EQ(f.Text("0.000")->align, 2);
  const cad::Shape* anchors = f.Text("アンカーの設計計算");
  ASSERT_TRUE(anchors);
  EXPECT_NEAR(anchors->points[0].x, f.Cx() - 42.05 + 4 + 3.6, 1e-9);
  EXPECT_NEAR(anchors->points[0].y, f.Cy() - 29.7 + 2 + 13.2 + 0.4, 1e-9);
  EXPECT_TRUE(f.Text("のり枠工の設計計算"));
  // Right, with four ranges in the case: right - 25.6u.
  f.set.soilLeft = f.set.resultLeft = false;
  f.src.result.rows = {1, 0, 2, 0, 3, 4, 0, 0, 0, 0};
  f.Compose(false);
  EXPECT_NEAR(f.Text("土質定数")->points[0].x, f.Cx() + 42.05 - 16.5 + 11.25 / 2, 1e-9);
  EXPECT_NEAR(f.Text("アンカーの設計計算")->points[0].x, f.Cx() + 42.05 - 25.6 + 3.6, 1e-9);
  EXPECT_TRUE(f.Text("のり面範囲5"));
  EXPECT_FALSE(f.Text("のり面範囲2"));
  // Without results: labels and rules, no values.
  EXPECT_FALSE(f.Text("Td=0.0kN/本"));
  f.src.result.hasResult = true;
  f.src.result.kekka.AncRyoku = 350;
  f.src.result.kekka.Kankaku = 2.5f;
  f.src.result.kekka.Dansuu = 3;
  f.Compose(false);
  EXPECT_TRUE(f.Text("Td=350kN/本"));
  EXPECT_TRUE(f.Text("Td=350.0kN/本"));
  EXPECT_TRUE(f.Text("a=2.50m"));
  EXPECT_TRUE(f.Text("N=3段"));
}

// Read back by ezdxf, no text of the two tables is crossed by a rule of its
// table: the texts 0.15u below a row's top rule hang from that point (code
// 0 and 6), the soil table's numbers (code 2) as well. On their base line
// they would reach 0.1u above the rule. Also the DL mark's text stands on
// its line and the title on its own.
TEST(SheetCompose, TableTextsStandInsideTheirRowsInTheWrittenFile) {
  std::string py;
  for (const char* cand : {"/usr/bin/python3", "python3"})
    if (std::system((std::string(cand) + " -c 'import ezdxf' 2>/dev/null").c_str()) == 0) {
      py = cand;
      break;
    }
  if (py.empty()) GTEST_SKIP() << "no python with ezdxf";
  Fixture f;
  auto& st = cadent::SheetState();
  st.CADLayerOutflag[17] = st.CADLayerOutflag[18] = st.CADLayerOutflag[19] = 1;
  f.set.dl = 2.0;
  dx::ResultTableData& r = f.src.result;
  r.hasResult = true;
  r.kekka.AncRyoku = 350;
  r.kekka.Kankaku = 2.5f;
  r.rows = {2, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  f.Compose();
  const auto dxf = f.dir.Path() / "tables.dxf";
  cad::WriteDxf(f.target.Model(), dxf.string());
  testsupport::KeepCopy(dxf, "tables.dxf");
  const auto script = f.dir.Path() / "rows.py";
  std::ofstream(script) << R"PY(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
def box(t):
    h = t.dxf.height
    p = t.dxf.align_point if (t.dxf.halign or t.dxf.valign) else t.dxf.insert
    v = t.dxf.valign
    lo = p[1] - h if v == 3 else p[1] - h / 2 if v == 2 else p[1]
    return p[0], lo, lo + h
def rules(layer):
    out = []
    for e in msp.query("LWPOLYLINE[layer=='%s']" % layer):
        pts = list(e.get_points("xy"))
        for a, b in zip(pts, pts[1:]):
            if abs(a[1] - b[1]) < 1e-9: out.append((min(a[0], b[0]), max(a[0], b[0]), a[1]))
    return out
for layer in sys.argv[2:]:
    rs, texts, crossed = rules(layer), 0, []
    for t in msp.query("TEXT[layer=='%s']" % layer):
        texts += 1
        x, lo, hi = box(t)
        if any(x0 <= x <= x1 and lo + 1e-6 < y < hi - 1e-6 for x0, x1, y in rs): crossed.append(t.dxf.text)
    print(layer, texts, len(crossed), "|".join(crossed[:3]))
)PY";
  auto name = [&](int row) { return st.CadLayerName2[static_cast<size_t>(row)]; };
  const auto out = f.dir.Path() / "rows.txt";
  ASSERT_EQ(std::system((py + " '" + script.string() + "' '" + dxf.string() + "' '" + name(17) + "' '" + name(18) +
                         "' '" + name(19) + "' > '" + out.string() + "'")
                            .c_str()),
            0);
  std::ifstream in(out);
  std::string soil, result, dl;
  std::getline(in, soil), std::getline(in, result), std::getline(in, dl);
  // Soil table: the title, 14 header texts, one row of six; the result
  // table: titles, labels, values and range headers; the DL marks: two.
  EXPECT_EQ(soil, name(17) + " 21 0 ");
  ASSERT_EQ(result.rfind(name(18) + " ", 0), 0u) << result;
  std::istringstream counts(result.substr(name(18).size()));
  int texts = 0, crossed = -1;
  counts >> texts >> crossed;
  EXPECT_GT(texts, 2 + 11 + 9 + 2) << result;
  EXPECT_EQ(crossed, 0) << result;
  EXPECT_EQ(dl, name(19) + " 2 0 ");
}

// The tables and the title never cover the cross-section inside the frame:
// the paper moves about the drawing, the drawing keeps its coordinates, and
// frame, title and tables keep their places on the paper. Where the
// centred paper leaves everything clear it stays centred.
TEST(SheetCompose, TablesAndTitleClearTheCrossSection) {
  Fixture f;
  auto& st = cadent::SheetState();
  st.CADLayerOutflag[16] = 1;  // the force line under the title; the result table on by default
  // A section 50 m wide: beside a table on the A1 frame at 1:100 (80.1 m
  // inside) it fits, but not about the paper's centre.
  basDrawAshiba::Transform().DrawMaxX = 50;
  f.t->TikeiZahyou[0][2] = {50, 10};
  f.t->TikeiZahyou[3][1] = {50, 5};
  auto boxOf = [&](int row) {
    std::array<double, 4> b{1e9, 1e9, -1e9, -1e9};
    for (ShapeKind k : {ShapeKind::Polyline, ShapeKind::Text})
      for (const cad::Shape* s : f.On(row, k))
        for (const cad::Point& p : s->points)
          b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
    return b;
  };
  auto overlaps = [](const std::array<double, 4>& a, const std::array<double, 4>& b) {
    return std::min(a[2], b[2]) > std::max(a[0], b[0]) && std::min(a[3], b[3]) > std::max(a[1], b[1]);
  };
  // The drawing's own coordinates: the ground and the strata as entered, the
  // scale lines and DL marks on the drawn range.
  // The scale labels (5 mm high at 1:100, right-aligned 1.2 m off the
  // axes: "-0" to "40" and the x labels standing up) reach 1.2 + 1 m out.
  const std::array<double, 4> section{-1.2 - 1, -1.2 - 1, 50, 40};
  for (bool left : {true, false}) {
    f.set.soilLeft = f.set.resultLeft = left;
    f.Compose();
    const double cx = f.Cx(), cy = f.Cy();
    EXPECT_FALSE(overlaps(boxOf(17), section)) << (left ? "left" : "right");
    EXPECT_FALSE(overlaps(boxOf(18), section)) << (left ? "left" : "right");
    // The frame, still Q = 2 m inside the paper, holds the section.
    const auto inner = f.On(21, ShapeKind::Polyline);
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_NEAR(inner[0]->points[1].x, cx - 42.05 + 2, 1e-9);
    EXPECT_NEAR(inner[0]->points[1].y, cy + 29.7 - 2, 1e-9);
    EXPECT_LE(inner[0]->points[1].x, section[0]);
    EXPECT_LE(inner[0]->points[2].y, section[1]);
    EXPECT_GE(inner[0]->points[0].x, section[2]);
    EXPECT_GE(inner[0]->points[0].y, section[3]);
    // Title on the paper's centre line 4u below its top; tables at their sides.
    EXPECT_NEAR(f.Text("標準断面図")->points[0].x, cx, 1e-9);
    EXPECT_NEAR(f.Text("標準断面図")->points[0].y, cy + 29.7 - 4, 1e-9);
    EXPECT_NEAR(f.Text("アンカーの設計計算")->points[0].x, (left ? cx - 42.05 + 4 : cx + 42.05 - 23) + 3.6, 1e-9);
    // The drawing itself did not move.
    ASSERT_EQ(f.On(0, ShapeKind::Polyline).size(), 1u);
    EXPECT_EQ(f.On(0, ShapeKind::Polyline)[0]->points, (std::vector<cad::Point>{{0, 30}, {30, 10}, {50, 10}}));
  }
  // Where nothing can clear it at this scale (both tables on the left beside
  // a section that fills the frame), the sheet is still composed whole.
  st.CADLayerOutflag[17] = 1;
  f.set.soilLeft = f.set.resultLeft = true;
  f.t->TisouCount = 3;
  f.t->TisouName[2] = "砂";
  f.t->TisouDoshituNo[2] = 0;
  f.Compose();
  EXPECT_TRUE(f.Text("土質定数"));
  // Without tables and title the paper stays centred on the drawn range.
  st.CADLayerOutflag[15] = st.CADLayerOutflag[16] = st.CADLayerOutflag[17] = st.CADLayerOutflag[18] = 0;
  f.Compose();
  EXPECT_EQ(f.Cx(), 25);
  EXPECT_EQ(f.Cy(), 20);
}

// Texts of one row's layer, by their text.
std::vector<const cad::Shape*> TextsOn(const Fixture& f, int row, const std::string& text) {
  std::vector<const cad::Shape*> out;
  for (const cad::Shape* s : f.On(row, ShapeKind::Text))
    if (s->text == text) out.push_back(s);
  return out;
}

// The lowest rule of the result table: the block's last row.
double LowestRule(const Fixture& f) {
  double y = 1e9;
  for (const cad::Shape* s : f.On(18, ShapeKind::Polyline))
    for (const cad::Point& p : s->points) y = std::min(y, p.y);
  return y;
}

TEST(SheetCompose, RestrainingForceSoilRowsAndBoundary) {
  Fixture f;
  auto& st = cadent::SheetState();
  // Row 16: centred 4u under the inner frame's top, 3.5 mm on A1.
  st.CADLayerOutflag[16] = 1;
  f.src.prKind = "(計画安全率)";
  f.src.result.pr = 150.25f;
  f.Compose();
  const auto pr = TextsOn(f, 16, "必要抑止力(計画安全率) Pr = 150.3 (kN/m)");
  ASSERT_EQ(pr.size(), 1u);
  EXPECT_NEAR(pr[0]->points[0].x, f.Cx(), 1e-9);
  EXPECT_NEAR(pr[0]->points[0].y, f.Cy() + 29.7 - 2 - 4, 1e-9);
  EXPECT_EQ(pr[0]->height, 3.5);
  EXPECT_EQ(pr[0]->align, 6);
  st.CADLayerOutflag[16] = 0;
  f.Compose(false);
  EXPECT_TRUE(f.On(16, ShapeKind::Text).empty());

  // Soil table: polygons 0, 1, 2 with a negative soil on 1 read 1 and 3,
  // one under the other; soil 0 still has its row.
  st.CADLayerOutflag[17] = 1;
  f.t->TisouCount = 3;
  f.t->TisouName[2] = "砂";
  f.t->TisouDoshituNo[2] = 0;
  f.Compose(false);
  const auto one = TextsOn(f, 17, "1"), two = TextsOn(f, 17, "2"), three = TextsOn(f, 17, "3");
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_TRUE(two.empty());
  EXPECT_EQ(one[0]->points[0].x, three[0]->points[0].x);
  EXPECT_NEAR(one[0]->points[0].y - three[0]->points[0].y, 0.5, 1e-9) << "the next row, 0.5u below";
  EXPECT_EQ(TextsOn(f, 17, "砂").size(), 1u);
  EXPECT_TRUE(TextsOn(f, 17, "岩盤").empty());

  // Row 7, the boundary line: written only with the window's option on.
  st.CADLayerOutflag[7] = 1;
  f.src.boundary = {{5, 25}, {40, 12}, {55, 12}};
  auto boundary = [&] {
    int n = 0;
    for (const cad::Shape* s : f.On(7, ShapeKind::Polyline))
      n += s->points == std::vector<cad::Point>{{5, 25}, {40, 12}, {55, 12}};
    return n;
  };
  f.src.boundaryOn = false;
  f.Compose(false);
  EXPECT_EQ(boundary(), 0);
  f.src.boundaryOn = true;
  f.Compose(false);
  EXPECT_EQ(boundary(), 1);
  st.CADLayerOutflag[7] = 0;
  f.Compose(false);
  EXPECT_EQ(boundary(), 0) << "the row switched off";
}

// The smallest sheet, A4 at 1:50 (u = 0.5 x 0.3533 = 0.17665 m, Q = 0.5 m),
// both tables on the right and three ranges in the case (1, 4, 7): the
// result table moves to right - (3.9 x 3 + 6)u - 4u = right - 21.7u.
TEST(SheetCompose, SmallestSheetPlacesTitleAndTablesInItsUnits) {
  Fixture f;
  auto& st = cadent::SheetState();
  st.CADLayerOutflag[17] = 1;
  f.set.paper = 4;
  f.set.scale = 4;
  f.set.soilLeft = f.set.resultLeft = false;
  f.src.result.rows = {1, 0, 0, 2, 0, 0, 3, 0, 0, 0};
  f.src.result.hanType = 2;
  f.Compose(true, true, "DXF");
  const double right = f.Cx() + 0.05 * 297 / 2, top = f.Cy() + 0.05 * 210 / 2, bottom = f.Cy() - 0.05 * 210 / 2;
  struct Want {
    const char* text;
    double x, y, height;
    int align;
  } wants[] = {
      // Title 0.8533 m under the top (Q + 2u), 10 x 0.3533 high; the caption
      // 5 x 0.64u + 1.5u = 0.830255 m right of the centre for a dxf file.
      {"標準断面図", f.Cx(), top - 0.8533, 3.533, 14},
      {"(A4)S=1:50", f.Cx() + 0.830255, top - 0.8533, 1.7665, 8},
      // Soil table at right - 16.5u = right - 2.914725; its title in the
      // middle of 11.25u, 5u under the top.
      {"土質定数", right - 2.914725 + 0.99365625, top - 0.88325, 0.88325, 6},
      // Result table: X0 = x + 3.6u = right - 3.197365, base line bottom + Q;
      // titles 13.6u and 7.2u above the base line.
      {"アンカーの設計計算", right - 3.197365, bottom + 0.5 + 2.40244, 0.88325, 0},
      {"のり枠工の設計計算", right - 3.197365, bottom + 0.5 + 1.27188, 0.88325, 0},
      // Range 4 in column 2: xm - 1.75u = X0 + 9.55u, 0.1u under R = base + 6.8u.
      {"のり面範囲4", right - 3.197365 + 1.6870075, bottom + 0.5 + 1.183555, 0.88325, 6},
  };
  for (const Want& w : wants) {
    const cad::Shape* s = f.Text(w.text);
    ASSERT_TRUE(s) << w.text;
    EXPECT_NEAR(s->points[0].x, w.x, 1e-9) << w.text;
    EXPECT_NEAR(s->points[0].y, w.y, 1e-9) << w.text;
    EXPECT_NEAR(s->height, w.height, 1e-12) << w.text;
    EXPECT_EQ(s->align, w.align) << w.text;
  }
  EXPECT_TRUE(f.Text("のり面範囲1") && f.Text("のり面範囲7"));
  // The frame block's nine rows end 1.8u above the base line.
  EXPECT_NEAR(LowestRule(f), bottom + 0.5 + 0.31797, 1e-9);
  const auto dxf = f.dir.Path() / "a4.dxf";
  cad::WriteDxf(f.target.Model(), dxf.string());
  testsupport::KeepCopy(dxf, "sheet-a4-1to50.dxf");
  // A preview (no extension) puts the caption 5 x 0.5u + 1.5u right of the centre.
  f.Compose(false, false, "");
  EXPECT_NEAR(f.Text("(A4)S=1:50")->points[0].x, f.Cx() + 0.7066, 1e-9);
}

TEST(SheetTables, ResultSubTypesOfTheRecords) {
  typHanInf h{};
  typHan2Inf h2{};
  h.Type_PC = {2, 1};
  h.Type_PUC = {1, 0, 0};
  h.Type_FIT = 1;
  h.Type_FFU = 1;
  h.Type_KTB = 3;
  h.Type_KAL = {1, 0};
  h.Type_DSC = 1;
  h2.Type_ASRC = 1;
  h2.Type_ESCON = 1;
  struct Row {
    int16_t type;
    int16_t sub;
  };
  for (const Row r : {Row{7, 2}, {8, 1}, {9, 1}, {12, 1}, {13, 3}, {17, 1}, {20, 1}, {23, 1}, {24, 1}, {10, 0},
                      {11, 0}, {21, 0}, {22, 0}, {1, 0}, {6, 0}, {25, 0}})
    EXPECT_EQ(dx::ResultSubType(r.type, h, h2), r.sub) << r.type;
}

// A project kept in gravitational units holds Pr in tf/m, tau in kgf/cm2, Td
// in tf and qa in tf/m2: the texts name those units, not kN.
TEST(SheetCompose, GravitationalProjectNamesItsOwnUnits) {
  Fixture f;
  auto& st = cadent::SheetState();
  st.CADLayerOutflag[16] = st.CADLayerOutflag[18] = 1;
  dx::ResultTableData& r = f.src.result;
  r.unit = 1;
  f.src.prKind = "(計画安全率)";
  r.pr = 30.59f;
  r.tau = 5.1f;
  r.hasResult = true;
  r.kekka.AncRyoku = 35.7f;
  r.rows = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  r.siji = 15;
  r.hanType = 9;
  r.subType = 1;
  r.hani[0].ProductInfo.PrdType = 9;
  f.Compose();
  EXPECT_EQ(TextsOn(f, 16, "必要抑止力(計画安全率) Pr = 30.6 (tf/m)").size(), 1u);
  for (const char* v : {"Pr=30.6tf/m", "τ=5.10kgf/cm2", "Td=35.7tf/本", "Td=35.7tf/本", "qa=15tf/m2"})
    EXPECT_FALSE(TextsOn(f, 18, v).empty()) << v;
  // SI: the same numbers in kN
  r.unit = 2;
  f.Compose(false);
  EXPECT_EQ(TextsOn(f, 16, "必要抑止力(計画安全率) Pr = 30.6 (kN/m)").size(), 1u);
  for (const char* v : {"Pr=30.6kN/m", "τ=5.10N/mm2", "Td=35.7kN/本", "qa=15kN/m2"})
    EXPECT_FALSE(TextsOn(f, 18, v).empty()) << v;
}

TEST(SheetCompose, ProductAndZivovBlocksOfTheResultTable) {
  Fixture f;
  auto& st = cadent::SheetState();
  st.CADLayerOutflag[18] = 1;
  dx::ResultTableData& r = f.src.result;
  r.hasResult = true;
  r.kekka.AncRyoku = 350;
  r.rows = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  r.siji = 150;
  // A fit frame of the web shape: its name comes from the record.
  r.hanType = 9;
  r.subType = 1;
  autolayout::typHanHaniKekka& hk = r.hani[0];
  hk.ProductInfo.PrdType = 9;
  // The delivered FIT-100B4: Ta 487.5 kN, A 0.45 m2, W 0.11 t, 1.00 x 1.00 m, 20 cm high.
  hk.ProductName = "FIT-100B4";
  hk.ProductInfo.PrdTa = 487.5f;
  hk.ProductInfo.PrdArea = 0.45f;
  hk.ProductInfo.PrdTan = 0.11f;
  hk.Length1 = 1.0f;
  hk.Length2 = 1.0f;
  hk.BodyHeight = 200;
  f.Compose();
  EXPECT_EQ(TextsOn(f, 18, "フィットフレームの設計計算").size(), 1u);
  for (const char* v : {"Td=350.0kN/本", "qa=150kN/m2", "WEB型", "FIT-100B4", "Ta=487.5kN/本", "A=0.450m2", "W=110.0kg",
                        "1.00×1.00×0.20m", "タイプ", "標準寸法(縦×横×厚さ)"})
    EXPECT_EQ(TextsOn(f, 18, v).size(), 1u) << v;
  // Eight rows: R - h - 8h with R = base + 6.8u, base = bottom + Q.
  const double base = f.Cy() - 29.7 + 2;
  EXPECT_NEAR(LowestRule(f), base + 6.8 - 4.5, 1e-9);
  // A type without shapes shows "-".
  r.hanType = 10;
  hk.ProductInfo.PrdType = 10;
  f.Compose(false);
  EXPECT_EQ(TextsOn(f, 18, "クロースビームの設計計算").size(), 1u);
  EXPECT_EQ(TextsOn(f, 18, "-").size(), 1u);
  EXPECT_TRUE(TextsOn(f, 18, "WEB型").empty());

  // ZIVOV: six rows of plate names and bars.
  r.hanType = 6;
  hk.ProductInfo.PrdType = 6;
  hk.ProductInfo.RC = "RC2020";
  hk.ProductInfo.BP = "BP2022";
  hk.ProductInfo.KS = "KS3019";
  hk.Bars = "D13";
  hk.BarCnt = 4;
  f.Compose(false);
  EXPECT_EQ(TextsOn(f, 18, "ZIVOV工法の設計計算").size(), 1u);
  for (const char* v : {"Td=350.0kN/本", "RC2020", "BP2022", "KS3019", "D13", "4本", "RC受圧板", "鋼製支圧板　下部敷板"})
    EXPECT_EQ(TextsOn(f, 18, v).size(), 1u) << v;
  EXPECT_TRUE(TextsOn(f, 18, "qa=150kN/m2").empty());
  EXPECT_NEAR(LowestRule(f), base + 6.8 - 3.5, 1e-9);
  // A frame block ends 9 rows below the header.
  r.hanType = 1;
  hk.ProductInfo.PrdType = 1;
  f.Compose(false);
  EXPECT_NEAR(LowestRule(f), base + 6.8 - 5, 1e-9);
}

// A sprayed frame of three rows (two vertical spans) at b = 3.0 m and
// a = 2.5 m, four horizontal spans, ends 1.5 and 1.2 m: the vertical beam's
// span count and the two span lengths, not the horizontal count or the ends.
TEST(SheetCompose, FrameBlockOfTheResultTableGivesTheBeamSpans) {
  Fixture f;
  cadent::SheetState().CADLayerOutflag[18] = 1;
  dx::ResultTableData& r = f.src.result;
  r.hasResult = true;
  r.kekka.AncRyoku = 605.5f;
  r.rows = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  r.hanType = 2;
  autolayout::typHanHaniKekka& hk = r.hani[0];
  hk.RowSpanCount = 2;
  hk.HanSpanCount = 4;
  hk.Spacing = {3.0, 2.5};
  hk.Length1 = 1.5;
  hk.Length2 = 1.2;
  hk.BodyHeight = hk.BodyWidth = 600;
  f.Compose();
  for (const char* v : {"N=2スパン", "3.00m", "2.50m", "h×b=600×600mm"}) EXPECT_EQ(TextsOn(f, 18, v).size(), 1u) << v;
  for (const char* v : {"N=4スパン", "1.50m", "1.20m"}) EXPECT_TRUE(TextsOn(f, 18, v).empty()) << v;
}

// A case whose range found no body (the layout keeps such cases, marked)
// holds a zero section, no bars and no product: those rows read "-", never
// a beam of 0 x 0 mm, "0本" or a product of 0.0 kN.
TEST(SheetCompose, ARangeWithoutItsBodyShowsDashesNotZeroSizes) {
  Fixture f;
  cadent::SheetState().CADLayerOutflag[18] = 1;
  dx::ResultTableData& r = f.src.result;
  r.hasResult = true;
  r.kekka.AncRyoku = 350;
  r.rows = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  r.siji = 150;
  struct Case {
    int16_t hanType;
    int dashes;  // frame: h×b, count, stirrup diameter and spacing; ZIVOV: count; product: type, Ta, A, W, size
  } cases[] = {{2, 4}, {5, 4}, {6, 1}, {10, 5}};
  for (const Case& c : cases) {
    r.hanType = c.hanType;
    r.hani[0] = autolayout::typHanHaniKekka{};
    r.hani[0].RowSpanCount = 1;
    r.hani[0].Spacing = {3.0, 2.5};
    f.Compose(&c == cases);
    EXPECT_EQ(TextsOn(f, 18, "-").size(), static_cast<size_t>(c.dashes)) << c.hanType;
    for (const char* v : {"h×b=0×0mm", "0本", "Ta=0.0kN/本", "A=0.000m2", "W=0.0kg", "0.00×0.00×0.00m"})
      EXPECT_TRUE(TextsOn(f, 18, v).empty()) << c.hanType << " " << v;
    EXPECT_EQ(TextsOn(f, 18, "Td=350.0kN/本").size(), 1u) << "the case's force stays";
    if (c.hanType == 2) {
      const auto dxf = f.dir.Path() / "no-body.dxf";
      cad::WriteDxf(f.target.Model(), dxf.string());
      testsupport::KeepCopy(dxf, "no-body.dxf");
    }
  }
  // A found section and its bars are written as before.
  r.hanType = 1;
  autolayout::typHanHaniKekka& hk = r.hani[0];
  hk.BodyHeight = 500;
  hk.BodyWidth = 650;
  hk.Bars = "D16";
  hk.BarCnt = 3;
  f.Compose(false);
  for (const char* v : {"h×b=500×650mm", "D16", "3本"}) EXPECT_EQ(TextsOn(f, 18, v).size(), 1u) << v;
  EXPECT_EQ(TextsOn(f, 18, "-").size(), 2u) << "the stirrup rows alone";
}

TEST(SheetCompose, AnnotationsOnTheirLayersAndThePreviewFile) {
  Fixture f;
  f.set.scale = 0;  // 1:1000
  cadent::SheetState().CADLayerOutflag[19] = 1;
  f.set.dl = 0;
  f.src.redrawCase = [&](cad::CadControl& c) {
    EXPECT_TRUE(cadent::SheetState().CADSheetMode);
    auto& l = cadent::Lists();
    auto t = l.CadFontList->AddNew();
    t->x = 1, t->Y = 2, t->StringValue = "1", t->fontsize = 2.5, t->LayerNo = cadent::SheetState().CADLayerNo[10];
    auto a = l.CadAngleList->AddNew();
    a->x = 0, a->Y = 0, a->TopLeftX = 0.4, a->TopLeftY = 0.3, a->TopRightX = 0.5, a->TopRightY = 0;
    a->BottomLeftX = 4, a->BottomLeftY = 0, a->BottomRightX = 8, a->BottomRightY = 0;
    a->AngleValue = "30.0°", a->TextAlign = 0, a->LayerNo = cadent::SheetState().CADLayerNo[10];
    c.CreateLine();  // the case's own shapes
    c.AddPoint(0, 0);
    c.AddPoint(1, 1);
    c.EntryShape();
  };
  f.Compose();
  const cad::Shape* one = f.Text("1");
  ASSERT_TRUE(one);
  EXPECT_NEAR(one->height, 0.25, 1e-12) << "2.5 at 1:1000";
  EXPECT_EQ(one->layer, cadent::SheetState().CADLayerNo[10]);
  const cad::Shape* angle = f.Text("30.0°");
  ASSERT_TRUE(angle);
  EXPECT_NEAR(angle->points[0].x, 6.3, 1e-12);
  EXPECT_EQ(f.On(10, ShapeKind::AngleDim).size(), 1u);
  EXPECT_TRUE(f.Text("DL = 0.0"));
  // The preview holds what the target holds, through the sheet file.
  EXPECT_EQ(f.preview.Model(), f.target.Model());
  EXPECT_TRUE(std::filesystem::exists(f.tmp));
  EXPECT_EQ(f.preview.ViewMode(), -1);
  EXPECT_EQ(f.target.Zooms(), 1);
  EXPECT_EQ(f.preview.Zooms(), 1);
  f.Compose(false, false);
  EXPECT_EQ(f.target.Zooms(), 1) << "only a fitting composition zooms";
  EXPECT_EQ(f.target.Redraws(), 2);
  // A row switched off keeps its layer and writes nothing.
  for (int16_t& flag : cadent::SheetState().CADLayerOutflag) flag = 0;
  f.Compose(false);
  EXPECT_EQ(f.target.Model().layers.size(), 17u);
  EXPECT_FALSE(f.Text("標準断面図"));
  EXPECT_TRUE(f.Text("1")) << "the annotations are written whatever the rows' flags";
}

TEST(SheetCompose, AFailedHandOverClearsTheComposingFlag) {
  Fixture f;
  f.tmp = (f.dir.Path() / "missing" / "tmpze5.zmv").string();
  EXPECT_THROW(f.Compose(), vb::VbError);
  EXPECT_FALSE(cadent::SheetState().CADSheetMode);
}

}  // namespace
