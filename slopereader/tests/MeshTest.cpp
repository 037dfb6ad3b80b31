// The mesh exports (nodes and links), the polygons given in advance with
// their properties, and the build without a bottom elevation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/testsupport/OwnProcess.h"
#include "slopereader/Brenik11.h"
#include "slopereader/TvekDoc.h"

namespace fs = std::filesystem;

namespace {

struct Mesh : ::testing::Test {
  void SetUp() override { Brenik_Init(); }
  void TearDown() override {
    Brenik_Exit();
    Brenik_SetHost(nullptr);
  }
  BrenikLong Add(int kind, std::vector<double> x, std::vector<double> y) {
    return Brenik_AddShape(kind, static_cast<BrenikLong>(x.size()), x.data(), y.data());
  }
  std::vector<BrenikLong> Link(BrenikLong (*f)(BrenikLong, BrenikLong*, BrenikLong), BrenikLong index, size_t n) {
    std::vector<BrenikLong> l(n, 99);
    EXPECT_EQ(f(index, l.data(), static_cast<BrenikLong>(n)), static_cast<BrenikLong>(n));
    return l;
  }
  // Loads a document with case 1 current through a host that picks it.
  void LoadCaseOne(const brenik::TvekDoc& d) {
    const fs::path p = fs::temp_directory_path() / ("mesh-" + std::to_string(::getpid()) + ".qw8");
    ASSERT_TRUE(brenik::WriteDocFile(p.string(), d));
    static std::string path;
    path = p.string();
    typBrenikHost host{};
    host.OpenFile = [](void*, const char*, const char*, char* out, BrenikLong) -> BrenikLong {
      std::memcpy(out, path.c_str(), path.size() + 1);
      return 1;
    };
    host.SelectCase = [](void*, const char*, const char*, const char*, BrenikLong, const char* const*,
                         const BrenikLong*) -> BrenikLong { return 1; };
    Brenik_SetHost(&host);
    ASSERT_EQ(Brenik_OpenSelect(nullptr, 0), 1);
    fs::remove(p);
  }
};

TEST_F(Mesh, NodesInTheOrderTheReversedPolygonsMeetThem) {
  Add(6, {0, 10, 10}, {0, 0, 10});   // P1 P2 P3
  Add(6, {10, 10, 20}, {10, 0, 5});  // shares P3-P2
  EXPECT_EQ(Brenik_GetNodeCount(), 4);
  std::vector<double> xs(8, -1), ys(8, -1);
  ASSERT_EQ(Brenik_GetPolygonNodes(xs.data(), ys.data(), 8), 4);
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 4), (std::vector<double>{10, 10, 0, 20}));
  EXPECT_EQ(std::vector<double>(ys.begin(), ys.begin() + 4), (std::vector<double>{10, 0, 0, 5}));
  EXPECT_EQ(Link(Brenik_GetPolygonLink, 1, 3), (std::vector<BrenikLong>{3, 1, 0}));
  EXPECT_EQ(Brenik_GetPolygonLink(2, nullptr, 0), -1);
  // Cells: the same numbers one by one.
  EXPECT_EQ(Brenik_GetPolygonCount(), 2);
  EXPECT_EQ(Brenik_GetLinkCount_Poly(1), 3);
  EXPECT_EQ(Brenik_GetLinkCount_Poly(2), 0);
  EXPECT_EQ(Brenik_GetLink_Poly(1, 0), 3);
  EXPECT_EQ(Brenik_GetLink_Poly(1, 2), 0);
  EXPECT_EQ(Brenik_GetLink_Poly(1, 3), -1);  // col at the point count
  EXPECT_EQ(Brenik_GetLink_Poly(2, 0), -1);  // row at the polygon count
  double x = 0, y = 0;
  ASSERT_EQ(Brenik_GetNode(3, &x, &y), 1);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(Brenik_GetNode(4, &x, &y), 0);
  // The caches keep the first answer until the session ends.
  Add(6, {30, 40, 40}, {0, 0, 9});
  EXPECT_EQ(Brenik_GetNodeCount(), 7);
  EXPECT_EQ(Brenik_GetNode(4, &x, &y), 0);
  Brenik_Init();
  Add(6, {30, 40, 40}, {0, 0, 9});
  ASSERT_EQ(Brenik_GetNode(0, &x, &y), 1);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 9);
}

TEST_F(Mesh, AnEmptyNodeCacheIsFilledAtTheNextCall) {
  // A terrain without polygons has no nodes: nothing is kept, so the nodes
  // of the triangle (0, 0), (4, 0), (0, 3) added after are walked then; the
  // walk runs the polygon backwards, so node 0 is its last point (0, 3).
  Add(0, {-5, 5}, {3, 3});
  double x = -1, y = -1;
  EXPECT_EQ(Brenik_GetNode(0, &x, &y), 0);
  Add(6, {0, 4, 0}, {0, 0, 3});
  ASSERT_EQ(Brenik_GetNode(0, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 3);
  ASSERT_EQ(Brenik_GetNode(2, &x, &y), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST_F(Mesh, ExactEqualityAndTheNodeLimit) {
  const double a = 1.0, b = std::nextafter(1.0, 2.0);
  Add(6, {a, b, 5}, {0, 0, 5});
  EXPECT_EQ(Brenik_GetNodeCount(), 3);
  Brenik_Init();
  // 5001 distinct vertices: the walk stops at 5000, the last point met (the
  // polygon's first) has no node and leaves its element.
  std::vector<double> x(5001), y(5001);
  for (int i = 0; i < 5001; ++i) {
    x[i] = std::cos(i * 2e-4 * 3.14159);
    y[i] = std::sin(i * 2e-4 * 3.14159);
  }
  Brenik_AddShape(6, 5001, x.data(), y.data());
  EXPECT_EQ(Brenik_GetNodeCount(), 5000);
  std::vector<double> xs(5001, -7), ys(5001, -7);
  EXPECT_EQ(Brenik_GetPolygonNodes(xs.data(), ys.data(), 5001), 5000);
  EXPECT_EQ(xs[5000], -7);
  std::vector<BrenikLong> link(5001, -9);
  EXPECT_EQ(Brenik_GetPolygonLink(0, link.data(), 5001), 5001);
  EXPECT_EQ(link[0], 0);
  EXPECT_EQ(link[4999], 4999);
  EXPECT_EQ(link[5000], -9);
  EXPECT_EQ(Brenik_GetLink_Poly(0, 5000), -1);
}

TEST_F(Mesh, BlankAreasWaterAndTerrainOfALoadedCase) {
  brenik::TvekDoc d;
  brenik::Shape ground;
  ground.pts = {{0, 10}, {10, 10}};
  ground.hasPolygons = true;
  ground.polygons = {{"", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, -1}};
  d.shapes[0] = {ground};
  brenik::Shape water;
  water.pts = {{0, 10}, {10, 10}, {11, 3}};
  d.shapes[2] = {water};
  brenik::Shape ccw, cw;
  ccw.pts = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};  // area +100
  cw.pts = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};   // area -100
  d.blanks = {ccw, cw};
  d.cases.resize(2);
  d.arcCases.resize(2);
  d.cases[1].active[0] = {0};
  d.cases[1].active[2] = {0};
  LoadCaseOne(d);
  // Nodes: (0,10) 0, (10,10) 1, (10,0) 2, (0,0) 3.
  EXPECT_EQ(Brenik_GetBlankCount(), 2);
  EXPECT_EQ(Link(Brenik_GetPolygonLink_Blank, 0, 4), (std::vector<BrenikLong>{0, 1, 2, 3}));  // reversed
  EXPECT_EQ(Link(Brenik_GetPolygonLink_Blank, 1, 4), (std::vector<BrenikLong>{3, 0, 1, 2}));  // as stored
  EXPECT_EQ(Brenik_GetLink_Blank(1, 1), 0);
  EXPECT_EQ(Brenik_GetLinkCount_Blank(1), 4);
  EXPECT_EQ(Brenik_GetLinkCount_Blank(2), 0);
  std::vector<BrenikLong> w(3, 99);
  ASSERT_EQ(Brenik_GetPolygonLink_Waterline(w.data(), 3), 3);
  EXPECT_EQ(w, (std::vector<BrenikLong>{0, 1, 99}));  // the third point is no node
  EXPECT_EQ(Brenik_GetLinkCount_Waterline(), 3);
  double x = 0, y = 0;
  EXPECT_EQ(Brenik_GetLink_Waterline(0, &x, &y), 0);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(Brenik_GetLink_Waterline(3, &x, &y), -1);
  std::vector<BrenikLong> t(2, 99);
  ASSERT_EQ(Brenik_GetTikeiLink(t.data(), 2), 2);
  EXPECT_EQ(t, (std::vector<BrenikLong>{0, 1}));
}

TEST_F(Mesh, TheTerrainLinkBuildsThePolygonsAtTheModelBottom) {
  // The bottom a CAD import set stays for the process: 0 before any.
  if (!testsupport::InAProcessOfItsOwn()) return;
  EXPECT_EQ(Brenik_GetTikeiLink(nullptr, 0), -1);  // no case
  EXPECT_EQ(Brenik_GetNodeCount(), -1);
  EXPECT_EQ(Brenik_GetPolygonCount(), 0);
  EXPECT_EQ(Brenik_GetModelBottom(), 0.0);
  Add(0, {0, 20}, {10, 10});
  EXPECT_EQ(Brenik_GetShapeCount(6), -1);
  std::vector<BrenikLong> t(2, 99);
  ASSERT_EQ(Brenik_GetTikeiLink(t.data(), 2), 2);
  EXPECT_EQ(Brenik_GetShapeCount(6), 1);
  EXPECT_NE(t[0], 99);
  EXPECT_NE(t[1], 99);
  double x = 0, y = 0;
  ASSERT_EQ(Brenik_GetNode(t[1], &x, &y), 1);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 10);
}

typTisoProperty Prop(const char* n1, const char* n2, int32_t colour) {
  typTisoProperty p{};
  std::strcpy(p.name1, n1);
  std::strcpy(p.name2, n2);
  p.lValue1 = colour;
  p.dValues[6] = 2.5;
  p.lValue2 = 7;
  return p;
}

TEST_F(Mesh, PolygonsGivenInAdvanceLendTheirPropertiesToTheBuild) {
  const typTisoProperty upper = Prop("upper", "sand", 11), lower = Prop("lower", "rock", 22);
  std::vector<double> ux{-1, 21, 21, -1}, uy{5, 5, 11, 11}, lx{-1, 21, 21, -1}, ly{-1, -1, 5, 5};
  EXPECT_EQ(Brenik_AddPrePolygon(4, ux.data(), uy.data(), &upper), 0);  // before any case
  EXPECT_EQ(Brenik_AddPrePolygon(4, lx.data(), ly.data(), &lower), 1);
  Add(0, {0, 20}, {10, 10});
  Add(1, {0, 20}, {5, 5});
  ASSERT_EQ(Brenik_CreatePolygon(0, 0), 2);
  typTisoProperty got{};
  for (int i = 0; i < 2; ++i) {
    double x = 0, y = 0;
    ASSERT_EQ(Brenik_GetPolyInner(i, &x, &y), 1);
    ASSERT_EQ(Brenik_GetTisoProperty(&got, i), 0);
    EXPECT_STREQ(got.name1, y > 5 ? "upper" : "lower");
    EXPECT_EQ(got.lValue1, y > 5 ? 11 : 22);
    EXPECT_EQ(got.dValues[6], 2.5);
    EXPECT_EQ(got.lValue2, 7);
  }
  // Without a bottom: the strata close 1 m below the lowest point (y 4).
  ASSERT_EQ(Brenik_CreatePolygon_RoundEdge(), 2);
  double xs[16], ys[16];
  const BrenikLong n = Brenik_GetCoordinats(6, 1, xs, ys, nullptr, 16);
  ASSERT_GT(n, 0);
  double low = 1e9;
  for (BrenikLong k = 0; k < n; ++k) low = std::min(low, ys[k]);
  EXPECT_EQ(low, 4);
  // A failed build leaves no polygons, the earlier ones gone too.
  Brenik_Init();
  Add(0, {0}, {10});
  EXPECT_EQ(Brenik_CreatePolygon_RoundEdge(), -1);
  EXPECT_EQ(Brenik_GetShapeCount(6), -1);
}

}  // namespace
