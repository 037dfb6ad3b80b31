#include "data/samples/TvekSamples.h"

#include "platform/vb/vb.h"
#include "slopereader/StratumPolygons.h"

namespace tveksamples {
namespace {

using brenik::Polyline;

std::string J(const char* utf8) { return vb::ToCP932(utf8); }
int32_t Rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }

const Polyline kGround{{0, 20}, {12, 20}, {24, 28}, {28, 28}, {40, 36}, {60, 36}};
// As entered in the slope-stability program: reaching past the ground's ends.
const Polyline kUpper{{-2, 16}, {30, 24}, {62, 32}};
const Polyline kLower{{-2, 8}, {62, 18}};
constexpr double kBottom = 0;

brenik::Shape Line(const char* name, Polyline pts) {
  brenik::Shape s;
  s.name = J(name);
  s.pts = std::move(pts);
  return s;
}

brenik::Shape Slip(const char* name, Polyline pts, std::vector<uint32_t> style) {
  brenik::Shape s = Line(name, std::move(pts));
  s.style = std::move(style);
  s.strength.assign(s.pts.size(), 0);
  return s;
}

// Conditions shared by both files: ground, strata and their soils.
brenik::TvekDoc Base(const char* remarks) {
  brenik::TvekDoc d;
  d.docVersion = brenik::kDocVersion;
  d.siteName = J("〇〇地区法面対策工");
  d.lineName = J("No.12+5.0");
  d.remarks = J(remarks);
  d.xMin = 0;
  d.xMax = 60;
  d.yMax = 45;
  d.yMin = kBottom;
  // name1 the stratum, name2 its soil; colour, unit weight, cohesion, friction angle, ...
  d.props = {
      {J("表土層"), J("砂質土"), Rgb(250, 220, 140), {18, 5, 30, 0, 0, 0, 0}, 0},
      {J("風化岩層"), J("軟岩"), Rgb(180, 200, 120), {20, 30, 35, 0, 0, 0, 0}, 0},
      {J("基盤岩"), J("中硬岩"), Rgb(150, 160, 200), {22, 80, 40, 0, 0, 0, 0}, 0},
  };
  brenik::Shape ground = Line("地表面", kGround);
  ground.hasPolygons = true;
  const auto polys = brenik::BuildStrata(kGround, {kUpper, kLower}, kBottom);
  for (size_t i = 0; i < polys.size(); ++i) {
    const int32_t prop = i < d.props.size() ? static_cast<int32_t>(i) : -1;
    ground.polygons.push_back({prop >= 0 ? d.props[prop].name1 : std::string(), polys[i], prop});
  }
  d.shapes[0] = {ground};
  d.shapes[1] = {Line("地層境界1", kUpper), Line("地層境界2", kLower)};
  d.cases.push_back({J("基本ケース"), 0, 0, {}});
  d.arcCases.push_back({});
  d.gammaW = 9.81;
  d.nu0 = 1;
  d.galUnit = 980;
  d.caseStatics = {1.2, 0.15};
  d.siUnit = 1;
  d.regDist = 1.0;
  d.regDistOn = 1;
  d.regMinimumDist = 0.001;
  return d;
}

brenik::Case UsingStrata(const char* name, int32_t repeat) {
  brenik::Case c{J(name), repeat, 0, {}};
  c.active[0] = {0};
  c.active[1] = {0, 1};
  return c;
}

}  // namespace

brenik::TvekDoc OneCase() {
  brenik::TvekDoc d = Base("サンプルデータ（単一ケース）");
  // An arc through three points from the upper bench down through the
  // middle stratum, then straight up to the crown.
  d.shapes[3] = {Slip("すべり面1", {{6, 20}, {20, 13}, {34, 22}, {44, 36}}, {1, 0, 0, 0})};
  brenik::Case c = UsingStrata("CASE1 常時", 0);
  c.active[3] = {0};
  d.cases.push_back(c);
  d.arcCases.push_back({0, 22, 48, 35.7, -1});
  return d;
}

brenik::TvekDoc Cases() {
  brenik::TvekDoc d = Base("サンプルデータ（複数ケース・水位あり）");
  d.yMax = 50;
  d.shapes[2] = {Line("水位1", {{0, 14}, {30, 20}, {60, 30}})};
  d.shapes[3] = {
      Slip("すべり面1", {{6, 20}, {20, 13}, {34, 22}, {44, 36}}, {1, 0, 0, 0}),
      // A straight start, an arc ending tangent to the last straight piece.
      Slip("すべり面2", {{4, 20}, {12, 14}, {30, 17}, {46, 36}}, {0, 2, 0, 0}),
  };
  d.blanks = {Line("暗渠", {{50, 30}, {52, 30}, {52, 32}, {50, 32}})};
  d.repeat = {{10, 40, 2, 2, 10, 1, 8, 6, 20}};
  brenik::Case c1 = UsingStrata("CASE1 常時", 0);
  c1.active[3] = {0};
  brenik::Case c2 = UsingStrata("CASE2 常時(水位上昇)", 0);
  c2.active[2] = {0};
  c2.active[3] = {1};
  brenik::Case c3 = UsingStrata("CASE3 繰返し円弧", 1);
  c3.active[2] = {0};
  c3.isBunbo = 1;
  d.cases.insert(d.cases.end(), {c1, c2, c3});
  d.arcCases.insert(d.arcCases.end(), {{0, 22, 48, 35.7, -1}, {0, 0, 0, 0, -1}, {1, 0, 0, 0, 0}});
  return d;
}

std::string Bytes(const brenik::TvekDoc& d) { return brenik::WriteDoc(d, kDroppedItems); }

}  // namespace tveksamples
