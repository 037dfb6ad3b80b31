// DXF written through the adapter, read back by our reader and by ezdxf;
// damaged files refused.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>
#include <sstream>
#include <set>
#include <map>

#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadPieces.h"
#include "platform/cad/DxfAdapter.h"
#include "platform/cad/tests/DxfInfo.h"
#include "platform/cad/tests/SampleDrawing.h"
#include "platform/testsupport/MissingLibrary.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"
#include "platform/testsupport/Damage.h"

namespace {

using cad::ShapeKind;

const cad::Shape& Nth(const cad::Drawing& d, ShapeKind k, int n = 0) {
  for (const cad::Shape& s : d.shapes)
    if (s.kind == k && n-- == 0) return s;
  static cad::Shape none;
  ADD_FAILURE() << "no shape of kind " << static_cast<int>(k);
  return none;
}


const cad::Layer& LayerNamed(const cad::Drawing& d, const std::string& name) {
  for (const cad::Layer& l : d.layers)
    if (l.name2 == name) return l;
  static cad::Layer none;
  ADD_FAILURE() << "no layer " << name;
  return none;
}

TEST(Dxf, OurReaderReadsBackWhatTheWriterWrote) {
  for (double unit : {1000.0, 1.0}) {
    const cad::Drawing d = cadtest::SampleDrawing(unit);
    const cad::Drawing r = cad::ParseDxf(cad::DxfText(d));
    EXPECT_EQ(r.unitFactor, unit);
    EXPECT_EQ(r.scale, 100);
    // Layers with the colour, width and style of their line types.
    const cad::Layer& slip = LayerNamed(r, "D-STR-STR2");
    ASSERT_GE(slip.lineType, 0);
    const cad::LineType& t = r.lineTypes[static_cast<size_t>(slip.lineType)];
    EXPECT_EQ(t.colorA, 0xFF00FF);
    EXPECT_EQ(t.widthNo, 5);
    EXPECT_EQ(t.style, 2);
    const cad::Layer& ground = LayerNamed(r, "D-BGD");
    EXPECT_EQ(r.lineTypes[static_cast<size_t>(ground.lineType)].colorA, 0);
    EXPECT_EQ(r.lineTypes[static_cast<size_t>(ground.lineType)].colorB, 0xFFFFFF);
    EXPECT_EQ(r.lineTypes[static_cast<size_t>(LayerNamed(r, "D-TTL").lineType)].widthNo, 8);

    const cad::Shape& pl = Nth(r, ShapeKind::Polyline);
    EXPECT_EQ(pl.layer, ground.number);
    ASSERT_EQ(pl.points.size(), 3u);
    EXPECT_NEAR(pl.points[2].x, 20, 1e-9);
    EXPECT_NEAR(pl.points[2].y, 5.25, 1e-9);
    const cad::Shape& arc = Nth(r, ShapeKind::Arc);
    EXPECT_EQ(arc.layer, slip.number);
    EXPECT_NEAR(arc.r, 5, 1e-9);
    EXPECT_NEAR(arc.a1, 0.25, 1e-9);
    EXPECT_NEAR(arc.a2, 1.5, 1e-9);
    const cad::Shape& text = Nth(r, ShapeKind::Text);
    EXPECT_EQ(text.text, "地層名 テスト");
    EXPECT_EQ(text.align, 6);
    EXPECT_NEAR(text.height, 5, 1e-9) << "heights are paper millimetres at the drawing's scale";
    EXPECT_EQ(text.points[0], (cad::Point{5, 5}));
    EXPECT_EQ(Nth(r, ShapeKind::Text, 2).text, "標準断面図");
    EXPECT_EQ(Nth(r, ShapeKind::Text, 2).align, 14);
    EXPECT_EQ(Nth(r, ShapeKind::Hatch).points.size(), 3u);
    EXPECT_EQ(Nth(r, ShapeKind::Hatch).ints[2], 45);
    const cad::Shape& leader = Nth(r, ShapeKind::Leader);
    ASSERT_EQ(leader.points.size(), 3u);
    EXPECT_NEAR(leader.points[2].x, -5, 1e-9);
    // The leader's text comes back as a text of its layer.
    EXPECT_EQ(Nth(r, ShapeKind::Text, 1).text, "足場面積 3.500 (m2)");
    const cad::Shape& dim = Nth(r, ShapeKind::DimLine);
    EXPECT_EQ(dim.points[1], (cad::Point{10, 1}));
    EXPECT_EQ(dim.points[2], (cad::Point{0, 0}));
    EXPECT_EQ(dim.points[3], (cad::Point{10, 0}));
    EXPECT_EQ(Nth(r, ShapeKind::AngleDim).points[0], (cad::Point{0, 0}));
    // A shape's own line type is written on the entity: the polyline of
    // the red dotted pen stays on its layer.
    EXPECT_EQ(Nth(r, ShapeKind::Polyline, 1).layer, slip.number);
  }
}

// The writer and reader are a module loaded at the first DXF file: one that
// cannot be loaded is an error naming it, and the next file loads it.
TEST(Dxf, AModuleThatCannotBeLoadedIsAnErrorAndTheNextFileTriesAgain) {
  testsupport::MissingLibrary missing(cad::testing::LoadDxfModuleFrom, "libkorvel-no-such-dxf.so", true);
  if (missing.LoadedBefore()) GTEST_SKIP() << "the module was loaded before: the case needs a process of its own";
  const cad::Drawing d = cadtest::SampleDrawing();
  try {
    (void)cad::DxfText(d);
    ADD_FAILURE() << "a missing module was not refused";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), 48);
    EXPECT_EQ(e.Description().rfind("DXFファイルの機能を読み込めません。ライブラリ ", 0), 0u) << e.Description();
    EXPECT_NE(e.Description().find("/libkorvel-no-such-dxf.so を読み込めません"), std::string::npos) << e.Description();
  }
  missing.Restore();
  const cad::Drawing back = cad::ParseDxf(cad::DxfText(d));
  EXPECT_EQ(back.unitFactor, 1000);
  EXPECT_EQ(back.scale, 100);
}

TEST(Dxf, TheScaleComesBackAndKeepsTextHeightsOnPaper) {
  cad::Drawing d = cadtest::SampleDrawing();
  d.scale = 250;
  const cad::Drawing r = cad::ParseDxf(cad::DxfText(d));
  EXPECT_EQ(r.scale, 250);
  EXPECT_NEAR(Nth(r, ShapeKind::Text).height, 5, 1e-9);
  // 5 mm of paper at 1:250 is 1.25 m of the drawing.
  EXPECT_NE(cad::DxfText(d).find("\n 40\n1.25\n"), std::string::npos);
}

TEST(Dxf, TheUnitFactorScalesTheFileCoordinates) {
  const std::string m = cad::DxfText(cadtest::SampleDrawing(1000));
  const std::string mm = cad::DxfText(cadtest::SampleDrawing(1));
  EXPECT_NE(m.find("\n 10\n20.0\n 20\n5.25\n"), std::string::npos);
  EXPECT_NE(mm.find("\n 10\n20000.0\n 20\n5250.0\n"), std::string::npos);
  EXPECT_NE(m.find("$INSUNITS\n 70\n6\n"), std::string::npos);
  EXPECT_NE(mm.find("$INSUNITS\n 70\n4\n"), std::string::npos);
  // Japanese texts in code page 932 under its code page.
  EXPECT_NE(m.find("$DWGCODEPAGE\n  3\nANSI_932\n"), std::string::npos);
  EXPECT_NE(m.find(vb::ToCP932("地層名 テスト")), std::string::npos);
}

TEST(Dxf, EzdxfReadsLayersEntitiesAndJapaneseTexts) {
  testsupport::TempDir dir;
  for (double unit : {1000.0, 1.0}) {
    const auto p = dir.Path() / (unit == 1 ? "mm.dxf" : "m.dxf");
    cad::CadControl c;
    c.Model() = cadtest::SampleDrawing(unit);
    ASSERT_EQ(c.SaveFile(p.string()), 0) << c.LastError();
    const auto info = cadtest::ReadWithEzdxf(p.string(), unit == 1 ? "" : testsupport::PicturePath("sample.png").string());
    if (!info) GTEST_SKIP() << "no python with ezdxf";
    EXPECT_EQ(info->auditErrors, 0) << info->raw;
    EXPECT_EQ(info->recoverFixes, 0) << info->raw;
    EXPECT_EQ(info->recoverErrors, 0) << info->raw;
    EXPECT_EQ(info->header.at("$ACADVER"), "AC1015");
    EXPECT_EQ(info->header.at("encoding"), "cp932");
    EXPECT_EQ(info->header.at("$INSUNITS"), unit == 1 ? "4" : "6");
    ASSERT_TRUE(info->layers.count("D-STR-STR2")) << info->raw;
    EXPECT_EQ(info->layers.at("D-STR-STR2").color, 6);
    EXPECT_EQ(info->layers.at("D-STR-STR2").lineweight, 50);
    EXPECT_EQ(info->layers.at("D-STR-STR2").linetype, "DOT");
    EXPECT_EQ(info->layers.at("D-BGD").color, 7);
    EXPECT_EQ(info->layers.at("D-BGD").lineweight, 13);
    EXPECT_EQ(info->layers.at("D-TTL").color, 2);
    EXPECT_EQ(info->layers.at("D-TTL").lineweight, 140);
    const std::map<std::string, int> ground{{"LWPOLYLINE", 1}, {"TEXT", 1}};
    EXPECT_EQ(info->entities.at("D-BGD"), ground);
    const std::map<std::string, int> slip{{"ARC", 1}, {"HATCH", 1}, {"LEADER", 1}, {"TEXT", 1}, {"DIMENSION", 2},
                                          {"LWPOLYLINE", 1}};
    EXPECT_EQ(info->entities.at("D-STR-STR2"), slip);
    EXPECT_TRUE(info->HasText("地層名 テスト"));
    EXPECT_TRUE(info->HasText("足場面積 3.500 (m2)"));
    EXPECT_TRUE(info->HasText("標準断面図"));
    // A dimension tells its own text height: a reader that draws it again
    // from its style, not from its block, gets the 3.5 mm of paper the
    // program gave (0.35 m at 1:100, 350 in millimetres), not the style's 2.5.
    const double dimText = unit == 1 ? 350 : 0.35;
    ASSERT_EQ(info->dims.size(), 2u) << info->raw;  // the length and the angle
    ASSERT_EQ(info->dims[0].shown.size(), 1u) << info->raw;
    EXPECT_NEAR(info->dims[0].shown[0], dimText, 1e-9);
    for (const auto& d : info->dims) EXPECT_NEAR(d.styleText, dimText, 1e-9) << info->raw;
  }
}

// An aligned dimension along a sloping anchor: a reader measures it along
// its two points (5 m from (0, 0) to (4, -3)), not across the sheet (4 m).
TEST(Dxf, ASlopingDimensionIsMeasuredAlongItsPoints) {
  testsupport::TempDir dir;
  for (double unit : {1000.0, 1.0}) {
    const auto p = dir.Path() / (unit == 1 ? "mm.dxf" : "m.dxf");
    cad::CadControl c;
    c.SetScale(100);
    c.SetDxfUnitScale(unit);
    c.AddLayer(0, "寸法", "D-STR-HTXT");
    c.SetPropLayer(0);
    c.CreateDimLine(0.6, 0.8, 4.6, -2.2, 0, 0, 4, -3, 0, 0, 67, 1.0, 2.0, 3.1, 10.0, 3.5);
    c.EntryShape();
    ASSERT_EQ(c.SaveFile(p.string()), 0) << c.LastError();
    const auto info = cadtest::ReadWithEzdxf(p.string());
    if (!info) GTEST_SKIP() << "no python with ezdxf";
    EXPECT_EQ(info->auditErrors, 0) << info->raw;
    ASSERT_EQ(info->dims.size(), 1u) << info->raw;
    EXPECT_NEAR(info->dims[0].measured, unit == 1 ? 5000 : 5, 1e-6) << info->raw;
    // Our reader takes it back as it was drawn.
    cad::CadControl back;
    ASSERT_EQ(back.LoadFile(p.string()), 0);
    const auto& s = Nth(back.Model(), ShapeKind::DimLine);
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_NEAR(s.points[3].x, 4, 1e-9);
    EXPECT_NEAR(s.points[3].y, -3, 1e-9);
  }
}

// Dashes and gaps are lengths of paper: 5 mm dashes and 2.5 mm gaps, at
// 1:100 in metres 0.5 and 0.25, at 1:1000 5 and 2.5, at 1:100 in
// millimetres 500 and 250.
TEST(Dxf, LineTypeDashesAreMillimetresOfPaper) {
  testsupport::TempDir dir;
  const struct {
    int32_t scale;
    double unit, f;
  } cases[] = {{100, 1000, 1}, {1000, 1000, 10}, {100, 1, 1000}, {50, 1, 500}};
  for (const auto& k : cases) {
    const auto p = dir.Path() / "lt.dxf";
    cad::CadControl c;
    c.Model() = cadtest::SampleDrawing(k.unit);
    c.SetScale(k.scale);
    ASSERT_EQ(c.SaveFile(p.string()), 0) << c.LastError();
    const auto info = cadtest::ReadWithEzdxf(p.string());
    if (!info) GTEST_SKIP() << "no python with ezdxf";
    const std::map<std::string, std::vector<double>> want{
        {"DASHED", {0.75, 0.5, -0.25}}, {"DOT", {0.25, 0, -0.25}}, {"DASHDOT", {1, 0.5, -0.25, 0, -0.25}}};
    for (const auto& [name, v] : want) {
      ASSERT_TRUE(info->ltypes.count(name)) << info->raw;
      const auto& got = info->ltypes.at(name);
      ASSERT_EQ(got.size(), v.size()) << name;
      for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(got[i], v[i] * k.f, 1e-9) << name << " 1:" << k.scale;
    }
  }
}

// What readers check of a file's structure: every handle stands once, and
// each object of the objects section names its owner right after its handle,
// the dictionary that lists it (the root dictionary is owned by nothing).
TEST(Dxf, HandlesAreUniqueAndEveryObjectNamesTheDictionaryOwningIt) {
  std::vector<std::pair<std::string, std::string>> pairs;  // code, value
  {
    std::istringstream in(cad::DxfText(cadtest::SampleDrawing()));
    for (std::string c, v; std::getline(in, c) && std::getline(in, v);)
      pairs.emplace_back(c.substr(std::min(c.find_first_not_of(' '), c.size())), v);
  }
  std::set<std::string> handles;
  for (const auto& [c, v] : pairs)
    if (c == "5" || c == "105") {
      EXPECT_TRUE(handles.insert(v).second) << "handle " << v << " twice";
    }

  struct Object {
    std::string type, handle, owner;
    bool ownerAfterHandle = false;
    std::vector<std::string> entries;
  };
  std::vector<Object> objects;
  bool inObjects = false;
  for (size_t i = 0; i + 1 < pairs.size(); ++i) {
    const auto& [c, v] = pairs[i];
    if (c == "2" && v == "OBJECTS") inObjects = true;
    if (!inObjects) continue;
    if (c == "0") {
      if (v == "ENDSEC") break;
      objects.push_back({v, "", "", false, {}});
    } else if (!objects.empty()) {
      Object& o = objects.back();
      if (c == "5") {
        o.handle = v;
        o.ownerAfterHandle = pairs[i + 1].first == "330";
        if (o.ownerAfterHandle) o.owner = pairs[i + 1].second;
      }
      if (c == "350" || c == "360") o.entries.push_back(v);
    }
  }
  ASSERT_GE(objects.size(), 10u) << "the dictionaries, layouts and styles of the objects section";
  EXPECT_EQ(objects[0].type, "DICTIONARY");
  EXPECT_EQ(objects[0].owner, "0");
  std::map<std::string, std::string> listedBy;
  for (const Object& o : objects)
    for (const std::string& e : o.entries) listedBy[e] = o.handle;
  for (size_t i = 0; i < objects.size(); ++i) {
    const Object& o = objects[i];
    EXPECT_TRUE(o.ownerAfterHandle) << o.type << " " << o.handle;
    if (i > 0) {
      EXPECT_NE(listedBy[o.handle], "") << o.type << " " << o.handle << " is in no dictionary";
      EXPECT_EQ(o.owner, listedBy[o.handle]) << o.type << " " << o.handle;
    }
  }
}

TEST(Dxf, DamagedFilesAreRefusedWithAReason) {
  const std::string good = cad::DxfText(cadtest::SampleDrawing());
  const std::string poly = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n1\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n"
                           "0\nENDSEC\n0\nEOF\n";
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } rows[] = {
      {"binary", "AutoCAD Binary DXF\r\n\x1a", "バイナリ"},
      {"no EOF", good.substr(0, good.rfind("  0\nEOF")), "EOF"},
      {"cut inside a section", good.substr(0, good.size() / 2), ""},
      {"group code", "0\nSECTION\nx\nHEADER\n", "グループコード"},
      {"value missing", "0\nSECTION\n2", "途中"},
      {"coordinate", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nabc\n0\nENDSEC\n0\nEOF\n", "数値"},
      {"integer", "0\nSECTION\n2\nENTITIES\n0\nLINE\n62\n99999999999\n0\nENDSEC\n0\nEOF\n", "整数"},
      {"vertices beyond the count", poly, "頂点数"},
      {"section not closed", "0\nSECTION\n2\nENTITIES\n0\nLINE\n0\nEOF\n", "セクション"},
      {"long line", "0\nSECTION\n2\n" + std::string(5000, 'A') + "\n", "長すぎ"},
  };
  for (const auto& r : rows) {
    try {
      cad::ParseDxf(r.text);
      ADD_FAILURE() << r.what << " was read";
    } catch (const vb::VbError& e) {
      EXPECT_EQ(e.Description().rfind("DXFファイルを読み込めません", 0), 0u) << r.what;
      EXPECT_NE(e.Description().find(r.says), std::string::npos) << r.what << ": " << e.Description();
    }
  }
}

// A file past the bound (a sparse one here: nothing is written to disk) is
// refused by its size before a byte of it is read.
TEST(Dxf, AFileTooLargeIsRefusedUnread) {
  testsupport::TempDir dir;
  const auto path = dir.Path() / "huge.dxf";
  const std::string text = cad::DxfText(cadtest::SampleDrawing());
  testsupport::WriteAll(path, text);
  EXPECT_EQ(cad::ReadDxf(path.string()), cad::ParseDxf(text));
  std::filesystem::resize_file(path, cad::kMaxCadFileBytes + 1);
  try {
    cad::ReadDxf(path.string());
    ADD_FAILURE() << "a file past the bound was read";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Description(), "DXFファイルを読み込めません（ファイルが大きすぎます）。");
  }
  try {
    cad::ReadDxf((dir.Path() / "missing.dxf").string());
    ADD_FAILURE() << "a missing file was read";
  } catch (const vb::VbError& e) {
    EXPECT_EQ(e.Number(), vb::errFileNotFound);
  }
}

TEST(Dxf, AFileOfAnotherProgramIsReadInItsUnit) {
  // Lines, a closed old-style polyline and a circle in millimetres, texts
  // in UTF-8 as AutoCAD 2007 and later write them.
  const std::string t =
      "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1021\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nX\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n"
      "0\nLINE\n8\n地形\n10\n1000\n20\n2000\n11\n3000\n21\n2500\n"
      "0\nPOLYLINE\n8\n地層\n66\n1\n70\n1\n0\nVERTEX\n8\n地層\n10\n0\n20\n0\n0\nVERTEX\n8\n地層\n10\n1000\n20\n0\n"
      "0\nVERTEX\n8\n地層\n10\n1000\n20\n1000\n0\nSEQEND\n"
      "0\nCIRCLE\n8\n地形\n10\n0\n20\n0\n40\n500\n"
      "0\nSPLINE\n8\n地形\n71\n3\n72\n99999\n"
      "0\nTEXT\n8\n地形\n10\n0\n20\n0\n40\n2500\n1\n測点 No.1\n"
      "0\nENDSEC\n0\nEOF\n";
  const cad::Drawing d = cad::ParseDxf(t);
  ASSERT_EQ(d.shapes.size(), 4u) << "the block's line and the spline are not read";
  EXPECT_EQ(d.shapes[0].points, (std::vector<cad::Point>{{1, 2}, {3, 2.5}}));
  EXPECT_EQ(d.layers[static_cast<size_t>(d.shapes[0].layer)].name2, "地形");
  EXPECT_EQ(d.shapes[1].points.size(), 4u) << "a closed polyline ends where it began";
  EXPECT_EQ(d.shapes[1].points.back(), (cad::Point{0, 0}));
  EXPECT_NEAR(d.shapes[2].r, 0.5, 1e-12);
  EXPECT_EQ(d.shapes[3].text, "測点 No.1");
}

// Polyline arcs: a bulge gives its arc's middle between the two vertices,
// never the straight chord, and our writer writes it back as a bulge.
TEST(Dxf, PolylineBulgesComeBackAsArcs) {
  // (0,0)-(2,0) with bulge 1: the half circle about (1,0) run counter-
  // clockwise, through (1,-1). (2,0)-(4,0) with bulge -0.414214 (tan 22.5°,
  // a quarter circle clockwise): centre (3,-1), radius sqrt 2, its middle
  // at (3, -1 + sqrt 2). The old-style closed polyline's last vertex bulges
  // the closing segment (1,1)-(0,0) by 1: its middle (0,1).
  const std::string t =
      "0\nSECTION\n2\nENTITIES\n"
      "0\nLWPOLYLINE\n8\nすべり面\n90\n3\n70\n0\n10\n0\n20\n0\n42\n1\n10\n2\n20\n0\n42\n-0.41421356237\n10\n4\n20\n0\n"
      "0\nPOLYLINE\n8\n地層\n66\n1\n70\n1\n0\nVERTEX\n8\n地層\n10\n0\n20\n0\n0\nVERTEX\n8\n地層\n10\n1\n20\n0\n"
      "0\nVERTEX\n8\n地層\n10\n1\n20\n1\n42\n1\n0\nSEQEND\n"
      "0\nENDSEC\n0\nEOF\n";
  const cad::Drawing d = cad::ParseDxf(t);
  ASSERT_EQ(d.shapes.size(), 2u);
  const cad::Shape& a = d.shapes[0];
  const std::vector<cad::Point> want{{0, 0}, {1, -1}, {2, 0}, {3, -1 + std::sqrt(2.0)}, {4, 0}};
  ASSERT_EQ(a.points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(a.points[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(a.points[i].y, want[i].y, 1e-9) << i;
  }
  EXPECT_EQ(a.ints, (std::vector<int32_t>{0, 2}));
  const cad::Shape& b = d.shapes[1];
  ASSERT_EQ(b.points.size(), 5u);
  EXPECT_NEAR(b.points[3].x, 0, 1e-9);
  EXPECT_NEAR(b.points[3].y, 1, 1e-9);
  EXPECT_EQ(b.points[4], (cad::Point{0, 0}));
  EXPECT_EQ(b.ints, (std::vector<int32_t>{2}));

  // Drawn as the arc: the half circle in four steps, then the straight rest.
  cad::Shape half;
  half.points = {{0, 0}, {1, -1}, {2, 0}, {3, 0}};
  half.ints = {0};
  const double h = std::sqrt(0.5);
  const std::vector<cad::Point> drawn{{0, 0}, {1 - h, -h}, {1, -1}, {1 + h, -h}, {2, 0}, {3, 0}};
  const auto outline = cad::PolylineOutline(half, 4);
  ASSERT_EQ(outline.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_NEAR(outline[i].x, drawn[i].x, 1e-12) << i;
    EXPECT_NEAR(outline[i].y, drawn[i].y, 1e-12) << i;
  }

  // Our writer gives the same bulges; our reader the same points again.
  EXPECT_NEAR(cad::BulgeOf({0, 0}, {1, -1}, {2, 0}), 1, 1e-12);
  EXPECT_NEAR(cad::BulgeOf({2, 0}, {3, -1 + std::sqrt(2.0)}, {4, 0}), -std::tan(std::numbers::pi / 8), 1e-12);
  cad::Drawing out = d;
  out.unitFactor = 1000;
  const cad::Drawing back = cad::ParseDxf(cad::DxfText(out));
  ASSERT_EQ(back.shapes.size(), 2u);
  ASSERT_EQ(back.shapes[0].points.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(back.shapes[0].points[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(back.shapes[0].points[i].y, want[i].y, 1e-9) << i;
  }
  EXPECT_EQ(back.shapes[0].ints, a.ints);

  // ezdxf reads the written polyline with its three vertices and bulges.
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "bulge.dxf").string();
  cad::WriteDxf(out, path);
  const auto info = cadtest::ReadWithEzdxf(path);
  if (!info) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_NE(info->raw.find("LWPOLY すべり面 0.000000,0.000000,1.000000 2.000000,0.000000,-0.414214 4.000000,0.000000,0.000000"),
            std::string::npos)
      << info->raw;
}

// An arc's bulge comes back from its middle point over the whole range a file
// may state, from a hair off the chord to nearly a whole circle, so a drawing
// written and read again keeps its arcs where they were.
TEST(Dxf, BulgesComeBackFromTheirArcsMiddlesUpToNearlyAWholeCircle) {
  const cad::Point p{55, 20}, q{65, 10};
  for (const double b : {1e-9, 0.25, 1.0, -1.0, 3.0, 1e4, -1e6, 2147483647.0, 1e12}) {
    const cad::Point m = cad::ArcMidOfBulge(p, q, b);
    // A middle is stated to about 1e-15 of the chord, which bounds a small
    // bulge's precision; a large one is kept to its own digits.
    EXPECT_NEAR(cad::BulgeOf(p, m, q), b, 1e-12 * std::max(1.0, std::fabs(b))) << b;
  }
  // Three points on one line carry no arc, between or beyond the ends.
  EXPECT_EQ(cad::BulgeOf({0, 0}, {1, 0}, {2, 0}), 0);
  EXPECT_EQ(cad::BulgeOf({0, 0}, {3, 0}, {2, 0}), 0);

  // The polyline of a damaged file with a bulge of 2^31 - 1, written and read
  // twice, stands where it stood: the middle 2^31 - 1 half-chords off the chord.
  const std::string bytes =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n"
      "10\n55.0\n20\n20.0\n42\n2147483647\n10\n65.0\n20\n10.0\n10\n70.0\n20\n10.0\n0\nENDSEC\n0\nEOF\n";
  cad::Drawing d = cad::ParseDxf(bytes);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(d.shapes.size(), 1u);
    ASSERT_EQ(d.shapes[0].points.size(), 4u) << round;
    // (60, 15) + 2147483647 / 2 * (-10, -10)
    EXPECT_NEAR(d.shapes[0].points[1].x / (60 - 10737418235.0), 1, 1e-9) << round;
    EXPECT_NEAR(d.shapes[0].points[1].y / (15 - 10737418235.0), 1, 1e-9) << round;
    d = cad::ParseDxf(cad::DxfText(d));
  }
}

// A bulge whose arc stands off its chord by less than a written coordinate's
// twelve digits (5e-16 on a chord of 14.1 m: 3.5e-15 m beside coordinates of
// 65 m, one digit at 1e-10) is a straight segment, and stays one when written
// and read again; a bulge of 1e-9 (a sagitta of 7.1e-9 m) is still an arc.
TEST(Dxf, ABulgeTooSmallToWriteLeavesItsSegmentStraight) {
  for (const auto& [bulge, points] : {std::pair{"5e-16", 3u}, std::pair{"-5e-16", 3u}, std::pair{"1e-9", 4u}}) {
    const std::string bytes = std::string("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n3\n70\n0\n"
                                          "10\n55.0\n20\n20.0\n42\n") +
                              bulge + "\n10\n65.0\n20\n10.0\n10\n70.0\n20\n10.0\n0\nENDSEC\n0\nEOF\n";
    cad::Drawing d = cad::ParseDxf(bytes);
    for (int round = 0; round < 3; ++round) {
      ASSERT_EQ(d.shapes.size(), 1u);
      EXPECT_EQ(d.shapes[0].points.size(), points) << bulge << " round " << round;
      EXPECT_EQ(d.shapes[0].ints.size(), points - 3) << bulge << " round " << round;
      d = cad::ParseDxf(cad::DxfText(d));
    }
  }
}

// A shape's own colour goes with its nearest colour index as a true colour,
// so pale fills stay pale in other programs.
TEST(Dxf, OwnColoursAreWrittenAsTrueColours) {
  cad::CadControl c;
  c.NewDrawing();
  c.AddLayer(0, "地層", "地層");
  const int16_t pale = c.AddLineType("淡黄", 0, 1, 0xD2FFFF, 0xD2FFFF);
  const int16_t black = c.AddLineType("黒", 0, 1, 0, 0xFFFFFF);
  for (int16_t lt : {pale, black}) {
    c.SetPropLayer(0);
    c.SetPropLineType(lt);
    c.CreateLine();
    c.AddPoint(0, 0);
    c.AddPoint(1, 1);
    c.EntryShape();
  }
  const std::string text = cad::DxfText(c.Model());
  EXPECT_NE(text.find("\n420\n16777170\n"), std::string::npos) << "0xFFFFD2 as 0xRRGGBB";
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "rgb.dxf").string();
  cad::WriteDxf(c.Model(), path);
  const auto info = cadtest::ReadWithEzdxf(path);
  if (!info) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_NE(info->raw.find("RGB 地層 LWPOLYLINE 255 255 210"), std::string::npos) << info->raw;
  EXPECT_EQ(info->raw.find("RGB 地層 LWPOLYLINE 0 0 0"), std::string::npos) << "black keeps its index alone";
}

// Arcs, circles and polylines seen from below (extrusion 0,0,-1, what a
// mirror leaves) come back in drawing coordinates; the next entity without
// extrusion is as it stands; a tilted plane is refused.
TEST(Dxf, MirroredPlaneShapesComeBackInDrawingCoordinates) {
  const std::string below = "210\n0\n220\n0\n230\n-1\n";
  const std::string t =
      "0\nSECTION\n2\nENTITIES\n"
      "0\nARC\n8\nA\n10\n10\n20\n5\n30\n0\n40\n2\n" + below + "50\n0\n51\n90\n"
      "0\nCIRCLE\n8\nA\n10\n4\n20\n1\n40\n1\n" + below +
      "0\nLWPOLYLINE\n8\nA\n90\n2\n70\n0\n" + below + "10\n1\n20\n0\n42\n1\n10\n3\n20\n0\n"
      "0\nARC\n8\nA\n10\n10\n20\n5\n40\n2\n50\n0\n51\n90\n"
      "0\nENDSEC\n0\nEOF\n";
  const cad::Drawing d = cad::ParseDxf(t);
  ASSERT_EQ(d.shapes.size(), 4u);
  // OCS centre (10,5) from 0 to 90 degrees: drawing centre (-10,5) from 90 to 180.
  EXPECT_NEAR(d.shapes[0].cx, -10, 1e-12);
  EXPECT_NEAR(d.shapes[0].cy, 5, 1e-12);
  EXPECT_NEAR(d.shapes[0].a1, std::numbers::pi / 2, 1e-12);
  EXPECT_NEAR(d.shapes[0].a2, std::numbers::pi, 1e-12);
  EXPECT_NEAR(d.shapes[1].cx, -4, 1e-12);
  // (1,0)-(3,0) bulging to (2,-1) seen from above: (-1,0)-(-3,0) through (-2,-1).
  ASSERT_EQ(d.shapes[2].points.size(), 3u);
  EXPECT_NEAR(d.shapes[2].points[0].x, -1, 1e-12);
  EXPECT_NEAR(d.shapes[2].points[1].x, -2, 1e-12);
  EXPECT_NEAR(d.shapes[2].points[1].y, -1, 1e-12);
  EXPECT_NEAR(d.shapes[2].points[2].x, -3, 1e-12);
  EXPECT_NEAR(d.shapes[3].cx, 10, 1e-12) << "no extrusion: as it stands";
  EXPECT_NEAR(d.shapes[3].a2, std::numbers::pi / 2, 1e-12);
  const std::string tilted = "0\nSECTION\n2\nENTITIES\n0\nARC\n8\nA\n10\n1\n20\n1\n40\n1\n210\n0.6\n220\n0\n230\n0.8\n50\n0\n51\n90\n0\nENDSEC\n0\nEOF\n";
  try {
    cad::ParseDxf(tilted);
    ADD_FAILURE() << "a tilted arc was read";
  } catch (const vb::VbError& e) {
    EXPECT_NE(e.Description().find("図面に平行でない平面"), std::string::npos) << e.Description();
  }
}

std::string Fixture(const char* name) {
  return testsupport::ReadAll(testsupport::SourceDir() / "platform/cad/tests/data" / name);
}

// A text keeps its angle when read and when written and read again, in both
// entity kinds and however the file gives it.
TEST(Dxf, TextAnglesSurviveReadingAndRewriting) {
  const double pi = std::numbers::pi;
  const std::string mtextByDirection =
      "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n8\n0\n10\n1\n20\n2\n40\n2.5\n1\nC\n11\n0\n21\n-1\n0\nENDSEC\n0\nEOF\n";
  const std::string commented = "0\nSECTION\n2\nENTITIES\n0\nMTEXT\n999\ndxflib 3.26.4.0\n8\n0\n40\n1\n1\nD\n50\n"
                                "30\n0\nENDSEC\n0\nEOF\n";
  struct Case {
    std::string what, bytes;
    std::vector<double> angles;  // radians, worked out from the degrees in the file
  };
  const std::vector<Case> cases = {
      {"TEXT and MTEXT at 90 degrees", Fixture("dxf-text-angle90.dxf"), {pi / 2, pi / 2}},
      {"TEXT at 14.3239448783 degrees", Fixture("dxf-rewrite-unstable.dxf"), {0.25}},
      {"MTEXT by its direction vector (0, -1)", mtextByDirection, {-pi / 2}},
      {"MTEXT with a comment naming a library version", commented, {pi / 6}},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bytes.empty()) << c.what;
    cad::Drawing d = cad::ParseDxf(c.bytes);
    for (int round = 0; round < 3; ++round) {
      std::vector<double> got;
      for (const cad::Shape& s : d.shapes)
        if (s.kind == ShapeKind::Text) got.push_back(s.angle);
      ASSERT_EQ(got.size(), c.angles.size()) << c.what;
      for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.angles[i], 1e-9) << c.what << " round " << round;
      d = cad::ParseDxf(cad::DxfText(d));
    }
  }
}

// Every alignment code comes back from its DXF justification as written:
// 0 hangs from the top (73 = 3), 14 stands on the bottom (73 = 1), 18 on
// the middle (2), 24 on the base line (no 73); 20 reads back as 18, right
// on the middle as well.
TEST(Dxf, AlignmentCodesComeBackFromTheirJustification) {
  const struct {
    int16_t code, back;
    const char* vjust;
  } rows[] = {{0, 0, "\n 73\n3\n"},   {2, 2, "\n 73\n3\n"},   {6, 6, "\n 73\n3\n"},   {8, 8, "\n 73\n1\n"},
              {10, 10, "\n 73\n1\n"}, {14, 14, "\n 73\n1\n"}, {16, 16, "\n 73\n2\n"}, {18, 18, "\n 73\n2\n"},
              {20, 18, "\n 73\n2\n"}, {22, 22, "\n 73\n2\n"}, {24, 24, ""},              {26, 26, ""},
              {30, 30, ""}};
  for (const auto& r : rows) {
    cad::Drawing d;
    cad::Shape t;
    t.kind = ShapeKind::Text;
    t.text = "A";
    t.height = t.width = 2.5;
    t.align = r.code;
    t.points = {{1, 2}};
    d.shapes.push_back(t);
    const std::string text = cad::DxfText(d);
    if (*r.vjust) { EXPECT_NE(text.find(r.vjust), std::string::npos) << r.code; }
    const cad::Drawing back = cad::ParseDxf(text);
    ASSERT_EQ(back.shapes.size(), 1u) << r.code;
    EXPECT_EQ(back.shapes[0].align, r.back) << r.code;
    EXPECT_EQ(back.shapes[0].points[0], (cad::Point{1, 2})) << r.code;
  }
  // A leader's text stands on its base line above the last stroke.
  cad::Drawing d;
  cad::Shape leader;
  leader.kind = ShapeKind::Leader;
  leader.text = "足場面積 3.500 (m2)";
  leader.height = 3.5;
  leader.points = {{0, 0}, {-2, 2}, {-5, 2}};
  d.shapes.push_back(leader);
  const cad::Drawing back = cad::ParseDxf(cad::DxfText(d));
  int texts = 0;
  for (const cad::Shape& s : back.shapes)
    if (s.kind == ShapeKind::Text) {
      ++texts;
      EXPECT_EQ(s.align, 24);
      EXPECT_GT(s.points[0].y, 2);
    }
  EXPECT_EQ(texts, 1);
}

// A justified TEXT without its alignment point stands at its insertion
// point; nothing unset reaches the drawing.
TEST(Dxf, JustifiedTextWithoutAlignmentPointStandsAtItsInsertionPoint) {
  auto text = [](const std::string& pairs) {
    return "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n40\n1\n1\nT\n" + pairs + "0\nENDSEC\n0\nEOF\n";
  };
  struct Case {
    std::string what, bytes;
    cad::Point at;
  };
  const std::vector<Case> cases = {
      {"the minimal file: vertical justification only", Fixture("dxf-nan-accepted.dxf"), {0, 0}},
      {"centred, insertion point only", text("10\n3\n20\n4\n72\n1\n"), {3, 4}},
      {"middle, x of the alignment point only", text("10\n3\n20\n4\n11\n9\n73\n2\n"), {3, 4}},
      {"centred with its alignment point", text("10\n3\n20\n4\n11\n5\n21\n6\n72\n1\n"), {5, 6}},
  };
  for (const Case& c : cases) {
    const cad::Drawing d = cad::ParseDxf(c.bytes);
    ASSERT_EQ(d.shapes.size(), 1u) << c.what;
    ASSERT_EQ(d.shapes[0].points.size(), 1u) << c.what;
    EXPECT_EQ(d.shapes[0].points[0].x, c.at.x) << c.what;
    EXPECT_EQ(d.shapes[0].points[0].y, c.at.y) << c.what;
  }
}

// Bounded fuzzing: mutated files are read or refused, never crash.
TEST(Dxf, FuzzedFilesAreReadOrRefused) {
  // The sample with a polyline that carries an arc, so bulges are fuzzed too.
  cad::Drawing sample = cadtest::SampleDrawing();
  cad::Shape arc;
  arc.points = {{0, 0}, {1, -1}, {2, 0}, {3, 0}};
  arc.ints = {0};
  sample.shapes.push_back(arc);
  const std::string good = cad::DxfText(sample);
  ASSERT_NE(good.find("\n 42\n"), std::string::npos) << "a bulge in the seed";
  std::vector<std::string> lines;
  for (size_t p = 0, e; p < good.size(); p = e + 1) {
    e = good.find('\n', p);
    if (e == std::string::npos) e = good.size();
    lines.push_back(good.substr(p, e - p));
  }
  std::mt19937 rng(testsupport::FuzzSeed(44));
  int read = 0, refused = 0;
  for (int round = 0; round < testsupport::FuzzCases(1500); ++round) {
    std::vector<std::string> l = lines;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits; ++e) {
      const size_t at = rng() % l.size();
      switch (rng() % 6) {
        case 0: l.erase(l.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 1: l.insert(l.begin() + static_cast<std::ptrdiff_t>(at), l[rng() % l.size()]); break;
        case 2: l[at] = std::to_string(static_cast<int>(rng() % 2000) - 1000); break;
        case 3: if (!l[at].empty()) l[at][rng() % l[at].size()] = static_cast<char>(rng() % 256); break;
        case 4: std::swap(l[at], l[rng() % l.size()]); break;
        case 5: l[at] = "1e308"; break;
      }
      if (l.empty()) l.push_back("0");
    }
    std::string t;
    for (const auto& s : l) t += s + "\n";
    try {
      cad::ParseDxf(t);
      ++read;
    } catch (const vb::VbError&) {
      ++refused;
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
