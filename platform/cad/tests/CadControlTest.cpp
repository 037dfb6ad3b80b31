// The CAD control's operations on the drawing model.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadPieces.h"
#include "platform/cad/CadFormats.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/testsupport/TestProgramFolder.h"

namespace {

using cad::CadControl;
using cad::ShapeKind;

// FindLayer answers 999 when no layer matches: here on a new drawing, for an item name, and again
// after ClearLayers. So 999 is a reserved answer, not a layer a caller may draw on.
TEST(CadControl, LayersAndLineTypes) {
  CadControl c;
  c.NewDrawing();
  EXPECT_EQ(c.FindLayer("D-BGD"), 999);
  c.AddLayer(0, "地形線", "D-BGD");
  // AddLineType returns the position of the new entry in Model().lineTypes, counted from 0.
  // Callers keep that number for SetLayerLineType and SetPropLineType, so the entries must stay in
  // the order they were added.
  EXPECT_EQ(c.AddLineType("D-BGD", 0, 1, 0, 0xFFFFFF), 0);
  EXPECT_EQ(c.AddLineType("円弧R", 2, 5, 0xFF00FF, 0xFF00FF), 1);
  c.SetLayerLineType(0, 0);
  c.AddLayer(1, "すべり面", "D-STR-STR2");
  EXPECT_EQ(c.FindLayer("D-BGD"), 0);
  EXPECT_EQ(c.FindLayer("D-STR-STR2"), 1);
  EXPECT_EQ(c.FindLayer("地形線"), 999) << "layers are found by their layer name, not the item name";
  const cad::Drawing& d = c.Model();
  ASSERT_EQ(d.layers.size(), 2u);
  EXPECT_EQ(d.layers[0].name1, "地形線");
  EXPECT_EQ(d.layers[0].lineType, 0);
  // Only layer 0 was given a line type. A layer without one holds -1, because 0 is already a valid
  // position in the list.
  EXPECT_EQ(d.layers[1].lineType, -1);
  EXPECT_EQ(d.lineTypes[1], (cad::LineType{"円弧R", 2, 5, 0xFF00FF, 0xFF00FF}));
  c.ClearLayers();
  EXPECT_TRUE(c.Model().layers.empty());
  EXPECT_TRUE(c.Model().lineTypes.empty());
  EXPECT_EQ(c.FindLayer("D-BGD"), 999);
}

TEST(CadControl, SheetSetUpSurvivesClearingButNotANewDrawing) {
  CadControl c;
  // SetPaper supplies the paper number 3 and SetPaperArea the other four values of Paper: half
  // width 210, half height 148.5 and the centre (50, 20).
  c.SetPaper(3, 1, 10.0, 0, 0);
  c.SetPaperArea(1, 210, 148.5, 50, 20);
  c.SetScale(200);
  c.SetDxfUnitScale(1.0);
  c.SetViewMode(-1);
  EXPECT_EQ(c.ViewMode(), -1);
  c.CreateLine();
  c.AddPoint(0, 0);
  c.EntryShape();
  // ClearDrawing drops the shapes but keeps paper, scale and unit factor. NewDrawing also puts the
  // scale back to 100 and the unit factor to 1000, so a caller must set these after it, not
  // before.
  c.ClearDrawing();
  const cad::Drawing& d = c.Model();
  EXPECT_TRUE(d.shapes.empty());
  EXPECT_EQ(d.paper, (cad::Paper{3, 210, 148.5, 50, 20}));
  EXPECT_EQ(d.scale, 200);
  EXPECT_EQ(d.unitFactor, 1.0);
  c.NewDrawing();
  EXPECT_EQ(c.Model().scale, 100);
  EXPECT_EQ(c.Model().unitFactor, 1000);
}

TEST(CadControl, ShapesTakeTheLayerAndLineTypeSelectedLast) {
  CadControl c;
  c.SetPropLayer(4);
  c.SetPropLineType(-1);
  // The Create call fixes the layer and line type of the shape, not EntryShape. This line
  // therefore keeps layer 4, and the arc is the first shape on layer 5.
  c.CreateLine();
  c.AddPoint(1, 2);
  c.AddPoint(3, 4);
  c.SetPropLayer(5);  // a selection while a shape is open does not move it
  c.EntryShape();
  c.SetPropLineType(2);
  c.CreateArc(1, 1, 2, 0.5, 1.5);
  c.EntryShape();
  c.CreateCrossHatch(0, 0.5, 0, 45);
  // Only the first element names std::pair; the bare braces after it take their type from it.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) c.AddPoint(x, y);
  c.EntryShape();
  c.CreateText("地層１", 3, 4, 5, 5, 0, 1.57, 6);
  c.EntryShape();
  c.CreateLeader("足場面積 3.500 (m2)", 3.5, 3.5, 0);
  c.AddPoint(0, 0);
  c.AddPoint(-2, 2);
  c.AddPoint(-5, 2);
  c.EntryShape();
  c.CreateDimLine(0, 1, 4, 1, 0, 0, 4, 0, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 3.5);
  c.EntryShape();
  c.CreateAngleDim(0, 0, 0.4, 0.3, 0.5, 0, 4, 3, 3, 0, 0, 1, 0, " ", 3.5);
  c.EntryShape();
  const auto& s = c.Model().shapes;
  // An assertion that ends the test, since the lines below index up to s[6] and would read past
  // the end of a shorter list.
  ASSERT_EQ(s.size(), 7u);
  EXPECT_EQ(s[0].kind, ShapeKind::Polyline);
  EXPECT_EQ(s[0].layer, 4);
  EXPECT_EQ(s[0].lineType, -1);
  EXPECT_EQ(s[0].points, (std::vector<cad::Point>{{1, 2}, {3, 4}}));
  EXPECT_EQ(s[1].kind, ShapeKind::Arc);
  EXPECT_EQ(s[1].layer, 5);
  EXPECT_EQ(s[1].lineType, 2);
  EXPECT_EQ(s[1].r, 2);
  EXPECT_EQ(s[2].kind, ShapeKind::Hatch);
  EXPECT_EQ(s[2].points.size(), 3u);
  // The 45 given last to CreateCrossHatch lands in ints[2], which the DXF tests also read. The 0.5
  // is a real number and is not among the ints.
  EXPECT_EQ(s[2].ints, (std::vector<int32_t>{0, 0, 45}));
  EXPECT_EQ(s[3].text, "地層１");
  EXPECT_EQ(s[3].points, (std::vector<cad::Point>{{3, 4}}));
  EXPECT_EQ(s[3].angle, 1.57);
  EXPECT_EQ(s[3].align, 6);
  EXPECT_EQ(s[4].kind, ShapeKind::Leader);
  EXPECT_EQ(s[4].points.size(), 3u);
  // The first two points are the ends of the drawn dimension line, the last two the points it
  // measures.
  EXPECT_EQ(s[5].points, (std::vector<cad::Point>{{0, 1}, {4, 1}, {0, 0}, {4, 0}}));
  EXPECT_EQ(s[5].ints, (std::vector<int32_t>{0, 0, 67}));
  EXPECT_EQ(s[5].height, 3.5);
  EXPECT_EQ(s[6].kind, ShapeKind::AngleDim);
  EXPECT_EQ(s[6].points.size(), 5u);
}

TEST(CadControl, PointsOrCommitsWithoutAShapeAreIgnored) {
  CadControl c;
  c.AddPoint(1, 1);
  c.EntryShape();
  EXPECT_TRUE(c.Model().shapes.empty());
  c.CreateLine();
  // A line with no points is still committed, so code that walks the shapes must cope with an
  // empty point list.
  c.EntryShape();
  c.EntryShape();  // a second commit adds nothing
  EXPECT_EQ(c.Model().shapes.size(), 1u);
  c.ZoomAll();
  c.Redraw();
  c.Redraw();
  EXPECT_EQ(c.Zooms(), 1);
  EXPECT_EQ(c.Redraws(), 2);
}

TEST(CadControl, TextAlignmentCodes) {
  using cad::HAlign;
  using cad::VAlign;
  // Codes run in blocks of eight: from 0 top, 8 bottom, 16 middle, 24 base line. The rest within a
  // block gives the side: 0 left, 2 or 4 right, 6 centre. So 14 = 8 + 6 is bottom centre and 20 =
  // 16 + 4 is middle right. The unlisted 99 falls back to left on the base line.
  const struct {
    int16_t code;
    HAlign h;
    VAlign v;
  } rows[] = {{0, HAlign::Left, VAlign::Top},        {2, HAlign::Right, VAlign::Top},
              {6, HAlign::Centre, VAlign::Top},      {8, HAlign::Left, VAlign::Bottom},
              {10, HAlign::Right, VAlign::Bottom},   {14, HAlign::Centre, VAlign::Bottom},
              {16, HAlign::Left, VAlign::Middle},    {18, HAlign::Right, VAlign::Middle},
              {20, HAlign::Right, VAlign::Middle},   {22, HAlign::Centre, VAlign::Middle},
              {24, HAlign::Left, VAlign::Baseline},  {26, HAlign::Right, VAlign::Baseline},
              {30, HAlign::Centre, VAlign::Baseline}, {99, HAlign::Left, VAlign::Baseline}};
  for (const auto& r : rows) {
    EXPECT_EQ(cad::HorizontalOf(r.code), r.h) << r.code;
    EXPECT_EQ(cad::VerticalOf(r.code), r.v) << r.code;
  }
}

// The texts of a leader and of a dimension stand above their lines, on
// their base line, 0.3 of the text height clear of them.
TEST(CadControl, CompoundTextsStandAboveTheirLines) {
  cad::Shape leader;
  leader.kind = cad::ShapeKind::Leader;
  leader.text = "足場面積 3.500 (m2)";
  leader.height = 2.5;
  leader.points = {{0, 0}, {-2, 2}, {-5, 2}};
  cad::Shape dim;
  dim.kind = cad::ShapeKind::DimLine;
  dim.height = 2.5;
  // The dimension is given no text here, yet must still yield one text piece, above its line at y
  // = 1.
  dim.points = {{0, 1}, {4, 1}, {0, 0}, {4, 0}};
  for (const cad::Shape* s : {&leader, &dim}) {
    int texts = 0;
    // The 0.1 turns paper millimetres into drawing metres at 1:100, so a height of 2.5 becomes
    // 0.25.
    for (const cad::Piece& p : cad::PiecesOf(*s, 0.1)) {
      if (p.kind != cad::Piece::Text) continue;
      ++texts;
      EXPECT_EQ(cad::VerticalOf(p.align), cad::VAlign::Baseline);
      EXPECT_NEAR(p.a.y, s == &leader ? 2 + 0.075 : 1 + 0.075, 1e-9);  // 0.3 x 2.5 mm at 1:100
    }
    // Without this count the test would pass when no text piece came out at all, as the checks
    // above would never run.
    EXPECT_EQ(texts, 1);
  }
}

TEST(CadControl, WidthsAndColourIndexes) {
  EXPECT_EQ(cad::WidthMm(1), 0.13);
  EXPECT_EQ(cad::WidthMm(5), 0.50);
  EXPECT_EQ(cad::WidthMm(9), 2.00);
  // Width numbers run from 1 to 9; the neighbours on both sides, 0 and 10, give a width of 0
  // instead of an error.
  EXPECT_EQ(cad::WidthMm(0), 0);
  EXPECT_EQ(cad::WidthMm(10), 0);
  // The sheet's colours are exact entries of the CAD palette.
  EXPECT_EQ(cad::NearestAci(0xFFFFFF), 7);
  // White and black share index 7, so the index alone cannot tell them apart.
  EXPECT_EQ(cad::NearestAci(0), 7);
  EXPECT_EQ(cad::NearestAci(0x0000FF), 1);  // red (&HBBGGRR)
  EXPECT_EQ(cad::NearestAci(0x00FFFF), 2);  // yellow
  EXPECT_EQ(cad::NearestAci(0xFF00FF), 6);  // magenta
  EXPECT_EQ(cad::NearestAci(0xFF0000), 5);  // blue
  EXPECT_EQ(cad::AciToBgr(1), 0x0000FF);
  EXPECT_EQ(cad::NearestAci(cad::AciToBgr(30)), 30);
}

TEST(CadControl, FormatsThatCannotBeWrittenAreRefusedBeforeAnythingIsWritten) {
  testsupport::TempDir dir;
  CadControl c;
  c.CreateLine();
  c.AddPoint(0, 0);
  c.AddPoint(1, 1);
  c.EntryShape();
  const struct {
    const char* name;
    const char* named;
  } rows[] = {{"a.dwg", "DWG"}, {"a.SFC", "SXF"}, {"a.p21", "STEP AP202"}, {"noext", "拡張子"}, {"a.b/c", "拡張子"}};
  for (const auto& r : rows) {
    const auto p = dir.Path() / r.name;
    // SaveFile reports failure by returning 1 and leaves the reason in LastError; a caller that
    // ignores the result loses the refusal.
    EXPECT_EQ(c.SaveFile(p.string()), 1) << r.name;
    EXPECT_NE(c.LastError().find(r.named), std::string::npos) << c.LastError();
    EXPECT_FALSE(std::filesystem::exists(p)) << r.name;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  EXPECT_EQ(cad::FormatOfPath("x/sheet.DXF"), cad::Format::Dxf);
  EXPECT_EQ(cad::FormatOfPath("a.b/sheet"), cad::Format::Unknown);
  // Our sheet file is the ZMV format, written and read as DXF is.
  for (cad::Format f : {cad::Format::Zmv, cad::Format::Dxf}) {
    // An empty string means the format is accepted; any other text is the reason for refusal.
    // Writing and reading are asked separately.
    EXPECT_TRUE(cad::RefusalOf(f).empty());
    EXPECT_TRUE(cad::InputRefusalOf(f).empty());
  }
}

}  // namespace
