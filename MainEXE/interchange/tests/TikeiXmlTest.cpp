// The common terrain XML: the document written from a small cross-section
// (worked out by hand), read back, refused when damaged, and fuzzed.
#include "MainEXE/interchange/TikeiXml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <random>

#include <sys/stat.h>

#include "MainEXE/interchange/BrenikBinding.h"
#include "MainEXE/interchange/TvekIn.h"
#include "MainEXE/interchange/tests/ReaderLibrary.h"
#include "MainEXE/interchange/tests/XmlLint.h"
#include "MainEXE/project/VersionInfo.h"
#include "platform/testsupport/Damage.h"
#include "platform/testsupport/Pictures.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "platform/vb/vb.h"

static bool operator==(const typZahyou& a, const typZahyou& b) { return a.X == b.X && a.Y == b.Y; }
static std::ostream& operator<<(std::ostream& o, const typZahyou& p) { return o << "(" << p.X << ", " << p.Y << ")"; }

namespace {

using namespace ConectXML;

void SetLine(TerrainData& t, int line, std::vector<typZahyou> pts) {
  t.TikeiZahyouCount[static_cast<size_t>(line)] = static_cast<int16_t>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) t.TikeiZahyou[static_cast<size_t>(line)][i] = pts[i];
}

void SetPolygon(TerrainData& t, int slot, int16_t soil, std::vector<typZahyou> pts) {
  t.TisouDoshituNo[static_cast<size_t>(slot)] = soil;
  TisouPolygon& p = t.TisouPolygons[static_cast<size_t>(slot)];
  p.Points = static_cast<int16_t>(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) p.X[i] = pts[i].X, p.Y[i] = pts[i].Y;
}

// Ground (0,10)-(10,10)-(20,5); slip surface (10,10)-(14,6)-(20,5) with an
// arc code on its middle point; no anchorage ground; stratum lines 1 and 3;
// polygon slots 0 (soil 2) and 2 (soil 10), slot 1 without a soil.
struct Small {
  std::unique_ptr<TerrainData> t = std::make_unique<TerrainData>();
  TikeiSite site{"地区,A", "測線1", "備考"};
  std::array<int32_t, 11> colours{};
  Small() {
    SetLine(*t, 0, {{0, 10}, {10, 10}, {20, 5}});
    SetLine(*t, 1, {{10, 10}, {14, 6}, {20, 5}});
    t->SuberiPointType[1] = 1;
    SetLine(*t, 3, {{0, 8}, {20, 3}});
    SetLine(*t, 5, {{0, 4}, {20, 0}});
    SetPolygon(*t, 0, 2, {{0, 10}, {10, 10}, {20, 5}, {20, 3}, {0, 8}});
    SetPolygon(*t, 1, 0, {{1, 1}});
    SetPolygon(*t, 2, 10, {{0, 8}, {20, 3}, {20, 0}, {0, 4}});
    t->HyoujiHani.Xmin = 0, t->HyoujiHani.Xmax = 30, t->HyoujiHani.Ymin = -10, t->HyoujiHani.Ymax = 20.5;
    t->HyoujiHani.GridX = 5, t->HyoujiHani.GridY = 2.5;
    colours[2] = 0x0080FF;
    colours[10] = 0xFFFFFF;
  }
  std::string Bytes() const { return TikeiXmlBytes(*t, site, colours); }
};

std::string Feature(const std::string& type, const std::string& name, const std::string& prop, const std::string& shape) {
  return "<FEATURE><FEATURE_TYPE>" + type + "</FEATURE_TYPE><NAME>" + name + "</NAME><PROPERTY>" + prop + "</PROPERTY>" +
         (shape.empty() ? "" : "<SHAPE>" + shape + "</SHAPE>") + "</FEATURE>";
}

std::string Nums(std::initializer_list<int> v, bool arcs = false, std::initializer_list<int> codes = {}) {
  std::string s;
  auto c = codes.begin();
  for (int n : v) {
    s += "<VERTEX_NUM>" + std::to_string(n) + "</VERTEX_NUM>";
    if (arcs) s += "<ARC_TYPE>" + std::to_string(*c++) + "</ARC_TYPE>";
  }
  return s;
}

TEST(TikeiXml, TheDocumentOfASmallCrossSection) {
  Small s;
  const std::string xml = vb::FromCP932(s.Bytes());
  const std::string want =
      R"(<?xml version="1.0" encoding = "shift_jis"?>)"
      "<PLIMO_APP_COMMON_DATASTRUCTURE><FILE_VERSION>1.00</FILE_VERSION>"
      "<APPLICATION><APP_NAME>KORVEL</APP_NAME><APP_VER>" + std::to_string(versiontexts::kAppMajor) + "." +
      vb::Format(versiontexts::kAppMinor, "00") + "</APP_VER></APPLICATION>"
      
      "<SITE><SITE_NAME>地区,A</SITE_NAME><LINE_NAME>測線1</LINE_NAME><NOTE>備考</NOTE>"
      "<AREA>0,30,-10,20.5</AREA><GRID>5,2.5,5,2.5</GRID></SITE>"
      "<VERTEX_LIST><VERTEX>0,0.000,10.000</VERTEX><VERTEX>1,10.000,10.000</VERTEX><VERTEX>2,20.000,5.000</VERTEX>"
      "<VERTEX>3,14.000,6.000</VERTEX><VERTEX>4,0.000,8.000</VERTEX><VERTEX>5,20.000,3.000</VERTEX>"
      "<VERTEX>6,0.000,4.000</VERTEX><VERTEX>7,20.000,0.000</VERTEX></VERTEX_LIST>" +
      Feature("FT_GROUND", "地表面", "<LINE_COLOR>000000</LINE_COLOR>", Nums({0, 1, 2})) +
      Feature("FT_SLIDE", "すべり面", "<LINE_COLOR>0000FF</LINE_COLOR>", Nums({1, 3, 2}, true, {0, 1, 0})) +
      Feature("FT_TEITYAKU", "定着地盤", "<LINE_COLOR>000000</LINE_COLOR>", "") +
      Feature("FT_STRATUM_LINE", "地層線1", "<LINE_COLOR>000000</LINE_COLOR>", Nums({4, 5})) +
      Feature("FT_STRATUM_LINE", "地層線3", "<LINE_COLOR>000000</LINE_COLOR>", Nums({6, 7})) +
      Feature("FT_STRATUM_POLYGON", "粘性土", "<PAINT_COLOR>80FF</PAINT_COLOR>", Nums({0, 1, 2, 5, 4})) +
      Feature("FT_STRATUM_POLYGON", "硬岩", "<PAINT_COLOR>FFFFFF</PAINT_COLOR>", Nums({4, 5, 7, 6})) +
      "</PLIMO_APP_COMMON_DATASTRUCTURE>";
  EXPECT_EQ(xml, want);
  EXPECT_EQ(VertexCount(), 8);
  // An empty cross-section: three features without a shape, no vertex.
  const auto none = std::make_unique<TerrainData>();
  const std::string empty = vb::FromCP932(TikeiXmlBytes(*none, {}, s.colours));
  EXPECT_NE(empty.find("<VERTEX_LIST/>"), std::string::npos) << empty;
  EXPECT_EQ(empty.find("<SHAPE>"), std::string::npos);
  EXPECT_EQ(empty.find("FT_STRATUM"), std::string::npos);
}

TEST(TikeiXml, VerticesEqualWithinAMillionthAreOne) {
  ClearVertexTable();
  AddVertex({1, 2});
  AddVertex({1.0000005, 1.9999995});
  AddVertex({0, 0});
  AddVertex({1.0000011, 2});
  EXPECT_EQ(VertexCount(), 3);
  EXPECT_EQ(FindVertex({1.0000009, 2}), 0);
  EXPECT_EQ(FindVertex({0, 0}), 1);
  EXPECT_EQ(FindVertex({5, 5}), -1);
}

TEST(TikeiXml, FieldsOfATextSplitAtASeparator) {
  struct Row {
    const char* text;
    const char* sep;
    int n;
    const char* want;
  };
  for (const Row r : {Row{"a,b,c", ",", 1, "a"}, {"a,b,c", ",", 2, "b"}, {"a,b,c", ",", 3, "c"}, {"a,b,c", ",", 5, "c"},
                      {"a,b,c", ",", 0, "a,b,c"}, {"a,b,c", ",", -1, "a,b,c"}, {"abc", ",", 2, "abc"}, {"", ",", 1, ""},
                      {"12", " ", 3, "12"}, {"a,,b", ",", 2, ""}})
    EXPECT_EQ(GetField(r.text, r.sep, r.n), r.want) << r.text << " " << r.n;
}

TEST(TikeiXml, WrittenAndReadBackIntoAClearedCrossSection) {
  Small s;
  XmlMessage m;
  const auto d = ParseTikeiXml(s.Bytes(), m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->site, (TikeiSite{"地区", "測線1", "備考"})) << "the district name is cut before its first comma";
  auto back = std::make_unique<TerrainData>();
  ApplyTikeiXml(*d, *back);
  const TerrainData& t = *s.t;
  for (int line : {0, 1, 2, 3}) {
    ASSERT_EQ(back->TikeiZahyouCount[line], t.TikeiZahyouCount[line]) << line;
    for (int i = 0; i < t.TikeiZahyouCount[line]; ++i)
      EXPECT_EQ(back->TikeiZahyou[line][i], t.TikeiZahyou[line][i]) << line << " " << i;
  }
  // Stratum line 3 follows line 1 directly: the empty line 2 is not written.
  ASSERT_EQ(back->TikeiZahyouCount[4], 2);
  EXPECT_EQ(back->TikeiZahyou[4][1], (typZahyou{20, 0}));
  EXPECT_EQ(back->TikeiZahyouCount[5], 0);
  EXPECT_EQ(back->SuberiPointType[1], 1);
  EXPECT_EQ(back->SuberiPointType[0], 0);
  // Soil numbers fill the first slots in order.
  EXPECT_EQ(back->TisouDoshituNo[0], 2);
  EXPECT_EQ(back->TisouDoshituNo[1], 10);
  EXPECT_EQ(back->TisouDoshituNo[2], 0);
  // Read with the class colours, each stratum with a class is filled with
  // its class's colour; one without keeps the cleared colour.
  back->TisouColor.fill(0x123456);
  ApplyTikeiXml(*d, *back, &s.colours);
  EXPECT_EQ(back->TisouColor[0], 0x0080FF);
  EXPECT_EQ(back->TisouColor[1], 0xFFFFFF);
  EXPECT_EQ(back->TisouColor[2], 0x123456);
  EXPECT_EQ(back->HyoujiHani.Xmax, 30);
  EXPECT_EQ(back->HyoujiHani.Ymax, 20.5);
  EXPECT_EQ(back->HyoujiHani.GridY, 2.5);
}

// A ground of 250 points over a stratum line of 200 gives an upper polygon
// of about 450 vertices through the reader. The polygons' points are never
// read back, so only the lines count against the 400 points: the file the
// program saves from it reads back.
TEST(TikeiXml, ASavedLargePolygonDoesNotStopTheFileReadingBack) {
  testsupport::OpenReaderLibrary();
  if (!tvekin::Brenik()) GTEST_SKIP() << tvekin::LoadError();
  TvekIn::DataInit();
  auto t = std::make_unique<TerrainData>();
  std::vector<typZahyou> ground, stratum;
  for (int i = 0; i < 250; ++i) ground.push_back({i * 0.5, 20 + (i % 2) * 0.25});
  for (int i = 0; i < 200; ++i) stratum.push_back({i * 124.5 / 199, 10 + (i % 2) * 0.25});
  SetLine(*t, 0, ground);
  SetLine(*t, 3, stratum);
  ASSERT_EQ(TvekIn::MakeTisouPolygon(*t, 0), 2);
  t->TisouDoshituNo[0] = 3;
  t->TisouDoshituNo[1] = 8;
  ASSERT_GT(t->TisouPolygons[0].Points, 400) << "the upper polygon holds both lines' points";
  t->HyoujiHani.Xmax = 130, t->HyoujiHani.Ymax = 25, t->HyoujiHani.GridX = t->HyoujiHani.GridY = 5;
  const std::string bytes = TikeiXmlBytes(*t, {"地区", "測線", ""}, {});
  XmlMessage m;
  EXPECT_TRUE(CheckTikeiXmlBytes(bytes, m)) << m.text;
  const auto d = ParseTikeiXml(bytes, m);
  ASSERT_TRUE(d) << m.text;
  auto back = std::make_unique<TerrainData>();
  ApplyTikeiXml(*d, *back);
  EXPECT_EQ(back->TikeiZahyouCount[0], 250);
  EXPECT_EQ(back->TikeiZahyouCount[3], 200);
  EXPECT_EQ(back->TisouDoshituNo[0], 3);
  EXPECT_EQ(back->TisouDoshituNo[1], 8);
  // A line of 401 points is still refused.
  std::vector<typZahyou> long_;
  for (int i = 0; i < 401; ++i) long_.push_back({i * 0.25, 5 + (i % 2) * 0.25});
  SetLine(*t, 4, long_);
  EXPECT_FALSE(CheckTikeiXmlBytes(TikeiXmlBytes(*t, {"地区", "測線", ""}, {}), m));
  EXPECT_EQ(m.text, TooManyPointsMessage());
}

// A hand-made file: repeats of the ground merged and rounded, other lines
// kept, an unknown feature skipped, a file without features.
TEST(TikeiXml, GroundRepeatsMergedAndUnknownFeaturesSkipped) {
  const std::string head =
      R"(<?xml version="1.0" encoding="UTF-8"?><PLIMO_APP_COMMON_DATASTRUCTURE><SITE><SITE_NAME> 現場 </SITE_NAME>)"
      "<LINE_NAME>L</LINE_NAME><NOTE></NOTE><AREA>-5,50,0,40</AREA><GRID>10,5</GRID></SITE>";
  const std::string body =
      "<VERTEX_LIST><VERTEX>9,1.00049,2</VERTEX><VERTEX>9,3,4</VERTEX></VERTEX_LIST>"
      "<FEATURE><FEATURE_TYPE>FT_GROUND</FEATURE_TYPE><SHAPE><VERTEX_NUM>0</VERTEX_NUM><VERTEX_NUM>0</VERTEX_NUM>"
      "<VERTEX_NUM>1</VERTEX_NUM><VERTEX_NUM>0</VERTEX_NUM></SHAPE></FEATURE>"
      "<FEATURE><FEATURE_TYPE>FT_RIVER</FEATURE_TYPE><SHAPE><VERTEX_NUM>1</VERTEX_NUM></SHAPE></FEATURE>"
      "<FEATURE><FEATURE_TYPE>FT_STRATUM_LINE</FEATURE_TYPE><SHAPE><VERTEX_NUM>1</VERTEX_NUM><VERTEX_NUM>1</VERTEX_NUM>"
      "</SHAPE></FEATURE>";
  XmlMessage m;
  auto d = ParseTikeiXml(head + body + "</PLIMO_APP_COMMON_DATASTRUCTURE>", m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->site.distName, "現場");
  EXPECT_EQ(d->lines[0], (std::vector<typZahyou>{{1, 2}, {3, 4}, {1, 2}}));
  EXPECT_EQ(d->lines[3], (std::vector<typZahyou>{{3, 4}, {3, 4}}));
  EXPECT_EQ(d->xmin, -5);
  EXPECT_EQ(d->gridY, 5);
  d = ParseTikeiXml(head + "</PLIMO_APP_COMMON_DATASTRUCTURE>", m);
  ASSERT_TRUE(d) << m.text;
  for (const auto& l : d->lines) EXPECT_TRUE(l.empty());
}

std::string WithShape(int points) {
  std::string s = R"(<?xml version="1.0"?><R><SITE><SITE_NAME/><LINE_NAME/><NOTE/><AREA>0,1,0,1</AREA><GRID>1,1</GRID></SITE>)"
                  "<VERTEX_LIST><VERTEX>0,1,1</VERTEX></VERTEX_LIST><FEATURE><FEATURE_TYPE>FT_SLIDE</FEATURE_TYPE><SHAPE>";
  for (int i = 0; i < points; ++i) s += "<VERTEX_NUM>0</VERTEX_NUM>";
  return s + "</SHAPE></FEATURE></R>";
}

TEST(TikeiXml, DamagedFilesAreRefusedWithTheirMessage) {
  const std::string good = Small().Bytes();
  XmlMessage m;
  EXPECT_TRUE(CheckTikeiXmlBytes(WithShape(400), m));
  EXPECT_TRUE(ParseTikeiXml(WithShape(400), m));
  const std::string many = TooManyPointsMessage();
  EXPECT_EQ(many, "Plimo共通地形XMLファイルの座標点が400点を超えているため、読み込みできません。");
  auto cut = [&](const std::string& from, const std::string& to) {
    std::string s = vb::FromCP932(good);
    const size_t a = s.find(from);
    EXPECT_NE(a, std::string::npos) << from;
    return vb::ToCP932(s.replace(a, from.size(), to));  // in the encoding it declares
  };
  struct Row {
    std::string name, bytes, message;
    bool exclamation;
  };
  const std::vector<Row> rows = {
      {"401 points", WithShape(401), many, true},
      {"not a number", cut("<VERTEX>3,14.000,6.000</VERTEX>", "<VERTEX>3,14.000,abc</VERTEX>"), kTikeiXmlFailed, true},
      {"vertex without fields", cut("<VERTEX>3,14.000,6.000</VERTEX>", "<VERTEX>3</VERTEX>"), kTikeiXmlFailed, true},
      {"vertex number outside the list", cut("<VERTEX_NUM>3</VERTEX_NUM>", "<VERTEX_NUM>8</VERTEX_NUM>"), kTikeiXmlFailed, true},
      {"vertex number not a number", cut("<VERTEX_NUM>3</VERTEX_NUM>", "<VERTEX_NUM>x</VERTEX_NUM>"), kTikeiXmlFailed, true},
      {"arc code out of range", cut("<ARC_TYPE>1</ARC_TYPE>", "<ARC_TYPE>9</ARC_TYPE>"), kTikeiXmlFailed, true},
      {"an arc code missing", cut("<ARC_TYPE>1</ARC_TYPE>", ""), kTikeiXmlFailed, true},
      {"no display range", cut("<AREA>0,30,-10,20.5</AREA>", ""), kTikeiXmlFailed, true},
      {"range not a number", cut("<AREA>0,30,-10,20.5</AREA>", "<AREA>0,30,x,20.5</AREA>"), kTikeiXmlFailed, true},
      {"no site names", cut("<LINE_NAME>測線1</LINE_NAME>", ""), kTikeiXmlFailed, true},
      // Numbers outside the ranges of the windows' fields.
      {"ground point at x 1e308", cut("<VERTEX>0,0.000,10.000</VERTEX>", "<VERTEX>0,1e308,10.000</VERTEX>"),
       std::string(kTikeiXmlFailed) + "\n座標点のX座標（1e308）が範囲（-9999.999～9999.999）を外れています。", true},
      {"point at y -10000", cut("<VERTEX>3,14.000,6.000</VERTEX>", "<VERTEX>3,14.000,-10000</VERTEX>"),
       std::string(kTikeiXmlFailed) + "\n座標点のY座標（-10000）が範囲（-9999.999～9999.999）を外れています。", true},
      {"display range beyond", cut("<AREA>0,30,-10,20.5</AREA>", "<AREA>0,1e20,-10,20.5</AREA>"),
       std::string(kTikeiXmlFailed) + "\n表示範囲のX座標（1e20）が範囲（-19999.998～19999.998）を外れています。", true},
      {"negative grid interval", cut("<GRID>5,2.5,5,2.5</GRID>", "<GRID>5,-2.5,5,2.5</GRID>"),
       std::string(kTikeiXmlFailed) + "\nグリッドの間隔（-2.5）が範囲（0.000～9999.999）を外れています。", true},
  };
  for (const Row& r : rows) {
    XmlMessage msg;
    EXPECT_FALSE(ParseTikeiXml(r.bytes, msg)) << r.name;
    EXPECT_EQ(msg.text, r.message) << r.name;
    EXPECT_EQ(msg.exclamation, r.exclamation) << r.name;
  }
  // Too many stratum lines or polygons.
  std::string lines = vb::FromCP932(good), polys = lines;
  const std::string line = Feature("FT_STRATUM_LINE", "x", "", Nums({4, 5}));
  const std::string poly = Feature("FT_STRATUM_POLYGON", "砂質土", "", "");
  for (int i = 0; i < 19; ++i) lines.insert(lines.rfind("</PLIMO"), line);
  for (int i = 0; i < 20; ++i) polys.insert(polys.rfind("</PLIMO"), poly);
  EXPECT_FALSE(ParseTikeiXml(vb::ToCP932(lines), m)) << "21 stratum lines";
  EXPECT_EQ(m.text, kTikeiXmlFailed);
  EXPECT_FALSE(ParseTikeiXml(vb::ToCP932(polys), m)) << "22 polygons";
  EXPECT_EQ(m.text, kTikeiXmlFailed);
  // Not XML, and XML with entities: the parser's reason, no icon; the check
  // refuses them alike.
  for (const std::string& bad : {std::string("<PLIMO_APP_COMMON_DATASTRUCTURE><SITE>"),
                                 std::string(R"(<?xml version="1.0"?><!DOCTYPE R [<!ENTITY x SYSTEM "file:///etc/passwd">]><R>&x;</R>)"),
                                 std::string("")}) {
    XmlMessage a, b;
    EXPECT_FALSE(CheckTikeiXmlBytes(bad, a)) << bad;
    EXPECT_FALSE(ParseTikeiXml(bad, b)) << bad;
    EXPECT_FALSE(a.text.empty());
    EXPECT_FALSE(a.exclamation);
    EXPECT_EQ(a.text, b.text);
  }
  // A file that is not there.
  testsupport::TempDir dir;
  EXPECT_FALSE(CheckTikeiXml((dir.Path() / "none.xml").string(), m));
  EXPECT_FALSE(m.text.empty());
}

// Shift_JIS texts under a declaration that names no encoding: refused with
// the reason, never read as garbled UTF-8 (and written so on the next save).
TEST(TikeiXml, ShiftJisWithoutItsEncodingIsRefusedWithTheReason) {
  const std::string bytes = testsupport::ReadAll(testsupport::SourceDir() / "MainEXE/interchange/tests/data/tikei-no-encoding.xml");
  ASSERT_FALSE(bytes.empty());
  for (bool check : {true, false}) {
    XmlMessage m;
    EXPECT_FALSE(check ? CheckTikeiXmlBytes(bytes, m) : ParseTikeiXml(bytes, m).has_value());
    EXPECT_NE(m.text.find("UTF-8 として読めないバイトがあります"), std::string::npos) << m.text;
  }
  // The same file declaring its encoding reads its names.
  std::string declared = bytes;
  declared.replace(0, declared.find("?>"), R"(<?xml version="1.0" encoding="shift_jis")");
  XmlMessage m;
  const auto d = ParseTikeiXml(declared, m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->site.lineName, "測線1");
}

TEST(TikeiXml, TheWriterCreatesTheFolderAndReplacesTheFile) {
  Small s;
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "sub" / "chikei.xml").string();
  WriteTikeiXml(path, *s.t, s.site, s.colours);
  testsupport::KeepCopy(path, "chikei.xml");
  XmlMessage m;
  ASSERT_TRUE(CheckTikeiXml(path, m)) << m.text;
  const auto d = ReadTikeiXml(path, m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->lines[0].size(), 3u);
  s.t->TikeiZahyouCount[0] = 0;
  WriteTikeiXml(path, *s.t, s.site, s.colours);
  EXPECT_TRUE(ReadTikeiXml(path, m)->lines[0].empty());
  EXPECT_THROW(WriteTikeiXml((dir.Path() / "a" / "b" / "c.xml").string(), *s.t, s.site, s.colours), vb::VbError);
}

// The written file through libxml2: well-formed in the Shift_JIS it
// declares, names with markup characters and a character outside Shift_JIS
// (as a character reference) reading back as typed, the tree in its order.
TEST(TikeiXml, AnotherXmlReaderTakesTheWrittenFile) {
  if (!xmllint::Present()) GTEST_SKIP() << "no xmllint";
  Small s;
  s.site = {"地区&<A>\"'", "測線\xF0\xA0\x80\x8B", "備考 ２"};
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "chikei.xml").string();
  WriteTikeiXml(path, *s.t, s.site, s.colours);
  ASSERT_EQ(xmllint::Check(path), 0);
  struct Row {
    const char* xpath;
    std::string want;
  };
  const Row rows[] = {
      {"string(/PLIMO_APP_COMMON_DATASTRUCTURE/SITE/SITE_NAME)", "地区&<A>\"'"},
      {"string(//SITE/LINE_NAME)", "測線\xF0\xA0\x80\x8B"},
      {"string(//SITE/NOTE)", "備考 ２"},
      {"name(/*/*[1])", "FILE_VERSION"},
      {"name(/*/*[2])", "APPLICATION"},
      {"name(/*/*[3])", "SITE"},
      {"name(/*/*[4])", "VERTEX_LIST"},
      {"count(/*/FEATURE)", "7"},
      {"count(//@*)", "0"},  // values are element texts only
      {"string(//VERTEX[4])", "3,14.000,6.000"},
      {"string(//FEATURE[5]/NAME)", "地層線3"},
      {"string(//FEATURE[6]/NAME)", "粘性土"},
      {"string(//FEATURE[6]/PROPERTY/PAINT_COLOR)", "80FF"},
      // The slip surface: each ARC_TYPE right after its VERTEX_NUM.
      {"name(//FEATURE[2]/SHAPE/*[4])", "ARC_TYPE"},
      {"string(//FEATURE[2]/SHAPE/*[4])", "1"},
      {"count(//FEATURE[3]/SHAPE)", "0"},
  };
  for (const Row& r : rows) EXPECT_EQ(xmllint::XPath(path, r.xpath), r.want) << r.xpath;
  // And our reader takes the same names back.
  XmlMessage m;
  const auto d = ReadTikeiXml(path, m);
  ASSERT_TRUE(d) << m.text;
  EXPECT_EQ(d->site.distName, "地区&<A>\"'");
  EXPECT_EQ(d->site.lineName, "測線\xF0\xA0\x80\x8B");
}

// Bounded fuzzing: mutated files are read or refused, never crash, and what
// is read fits the cross-section.
TEST(TikeiXml, FuzzedFilesAreReadOrRefused) {
  const std::string good = Small().Bytes();
  std::mt19937 rng(testsupport::FuzzSeed(25111));
  int read = 0, refused = 0;
  auto target = std::make_unique<TerrainData>();
  const char* pieces[] = {"<", ">", "</VERTEX>", "<VERTEX_NUM>", "99", ",", "-1", "&amp;", "<SHAPE>", "&#0;", "\x82\xa0"};
  for (int round = 0; round < testsupport::FuzzCases(2000); ++round) {
    std::string s = good;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !s.empty(); ++e) {
      const size_t at = rng() % s.size();
      switch (rng() % 4) {
        case 0: s.erase(at, 1 + rng() % 12); break;
        case 1: s.insert(at, pieces[rng() % std::size(pieces)]); break;
        case 2: s[at] = static_cast<char>(rng() % 256); break;
        case 3: s.resize(at); break;
      }
    }
    XmlMessage m;
    CheckTikeiXmlBytes(s, m);
    if (const auto d = ParseTikeiXml(s, m)) {
      ApplyTikeiXml(*d, *target);
      ++read;
    } else {
      EXPECT_FALSE(m.text.empty());
      ++refused;
    }
  }
  EXPECT_GT(read, 0);
  EXPECT_GT(refused, 0);
}

// Under the sanitizers, each case in a child with a time limit: a damaged
// file is read or refused; one read holds only values in the ranges of the
// windows' fields, and read, applied, written and read again it comes back
// as it was applied (from the second round on, once the reader's rounding
// of the ground has been applied).
int CheckTikei(const std::string& bytes, std::string& note) {
  XmlMessage m;
  CheckTikeiXmlBytes(bytes, m);
  auto d = ParseTikeiXml(bytes, m);
  if (!d) return m.text.empty() ? (note = "refused without a message", 1) : 0;
  for (double v : {d->xmin, d->xmax, d->ymin, d->ymax})
    if (!kDisplayRange.Holds(v)) return note = "a display range of " + std::to_string(v), 2;
  for (double v : {d->gridX, d->gridY})
    if (!kIntervalRange.Holds(v)) return note = "a grid interval of " + std::to_string(v), 2;
  for (const auto& line : d->lines)
    for (const typZahyou& p : line)
      if (!kCoordinateRange.Holds(p.X) || !kCoordinateRange.Holds(p.Y)) return note = "a point out of range", 3;
  const Small s;
  std::string written;
  for (int round = 0; round < 3; ++round) {
    auto t = std::make_unique<TerrainData>();
    ApplyTikeiXml(*d, *t);
    const std::string again = TikeiXmlBytes(*t, s.site, s.colours);
    if (round == 2 && again != written) return note = "a third rewrite differs from the second", 4;
    written = again;
    d = ParseTikeiXml(again, m);
    if (!d) return note = "its rewrite was refused: " + m.text, 5;
  }
  note = "read";
  return 0;
}

TEST(TikeiXml, DamagedFilesAreReadAppliedAndRewrittenOrRefused) {
  std::vector<std::string> seeds = {Small().Bytes(),
                                    testsupport::ReadAll(testsupport::SourceDir() / "MainEXE/interchange/tests/data/tikei-no-encoding.xml")};
  // The last with its encoding declared, so that its features are read too.
  std::string declared = seeds[1];
  declared.replace(0, declared.find("?>"), R"(<?xml version="1.0" encoding="shift_jis")");
  seeds.push_back(declared);
  // A value of a vertex or of the ranges changed to one a reader must bound.
  auto damage = [](const std::string& t, std::mt19937& rng) {
    static const std::vector<std::string> kValues = {"1e308", "-1e308", "9999.999", "10000", "-9999.9991", "nan", "inf", "-0",
                                                     "1e-320", "", "99999999999", "5", "-1", "401", "3"};
    if (rng() % 3 == 0) return testsupport::Damage(t, rng);
    return testsupport::ReplaceValue(
        t, rng, kValues,
        [](const std::string& s, size_t i) {
          return i > 0 && (s[i - 1] == ',' || s[i - 1] == '>') && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-');
        },
        ",<");
  };
  constexpr int kCases = 1500;
  int read = 0;
  const auto failures = testsupport::FuzzReaderWith(seeds, kCases, 5, 25111, damage, CheckTikei, &read);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  EXPECT_GT(read, kCases / 10);
  std::cout << "fuzz terrain XML: " << kCases << " cases, " << read << " read, " << failures.size() << " failed\n";
}

}  // namespace

namespace {

// A file damaged as real files are (empty, cut, a flipped byte, a huge
// number, saved as UTF-8 or UTF-16, a folder in its place), opened by its
// path as the window opens it: the read refuses what the check (parsing and
// counting points only) refused, a refusal names what is wrong, and what is
// read holds only values the windows take.
TEST(TikeiXml, EverydayDamageThroughThePathIsReadSoundOrRefusedWithAMessage) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "tikei.xml").string();
  const auto failures = testsupport::CheckEverydayDamage(Small().Bytes(), 10, [&](const testsupport::DamagedFile& d, std::string& note) {
    testsupport::PutInPlace(path, d);
    XmlMessage checked, m;
    const bool ok = CheckTikeiXml(path, checked);
    const auto read = ReadTikeiXml(path, m);
    if (!ok && read) return note = "read what the check refused: " + checked.text, 1;
    if (!ok && checked.text.empty()) return note = "the check refused without a message", 2;
    if (!read) return m.text.empty() ? (note = "refused without a message", 2) : 0;
    if (d.kind == testsupport::DamageKind::Folder) return note = "a folder was read", 3;
    return CheckTikei(d.bytes, note);
  });
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

// A pipe in the file's place (no writer) and a file past the bound (a disk
// image given the name): refused at once, with a message; the large one
// unread.
TEST(TikeiXml, APipeOrAFarTooLargeFileIsRefusedUnread) {
  testsupport::TempDir dir;
  namespace fs = std::filesystem;
  const fs::path pipe = dir.Path() / "pipe.xml", big = dir.Path() / "big.xml";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  testsupport::WriteAll(big, Small().Bytes());
  fs::resize_file(big, (64u << 20) + 1);  // sparse
  for (const fs::path& p : {pipe, big}) {
    const int r = testsupport::RunWithin(10, [&] {
      XmlMessage checked, m;
      if (CheckTikeiXml(p.string(), checked) || ReadTikeiXml(p.string(), m)) return 1;
      // the pipe reads empty: no XML, refused as the parser says
      if (p == pipe) return !checked.text.empty() && !m.text.empty() ? 0 : 2;
      const std::string says = "ファイル " + p.string() + " を読み込めません。";
      return checked.text == says && m.text == says ? 0 : 3;
    });
    EXPECT_EQ(r, 0) << p;
  }
}

}  // namespace
