// The delivered standard tables against what their own columns imply: areas,
// unit weights, moments of inertia and section moduli of the steel sections
// worked out from the dimensions, the bars' nominal values from the nominal
// diameter, the concrete table's unit pairs and the box-out pipes' diameters.
// The outline of each section is built here from the dimensions (fillets as
// arcs), independently of anything the program computes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/msgbox/MsgBox.h"
#include "platform/sheet/SheetFile.h"
#include "platform/testsupport/TestProgramFolder.h"
#include "reaction/tables/basKikaku.h"

namespace {
namespace catalogue_consistency_test {

using namespace basKikaku;
constexpr double kPi = std::numbers::pi;

struct Pt {
  double x, y;
};

// The outline with each corner rounded by its radius (0: a sharp corner);
// corners counter-clockwise.
std::vector<Pt> Filleted(const std::vector<Pt>& c, const std::vector<double>& r) {
  std::vector<Pt> out;
  const size_t n = c.size();
  for (size_t i = 0; i < n; ++i) {
    const Pt p = c[i];
    if (r[i] == 0) {
      out.push_back(p);
      continue;
    }
    const Pt a = c[(i + n - 1) % n], b = c[(i + 1) % n];
    double d1x = p.x - a.x, d1y = p.y - a.y, l1 = std::hypot(d1x, d1y);
    double d2x = b.x - p.x, d2y = b.y - p.y, l2 = std::hypot(d2x, d2y);
    d1x /= l1, d1y /= l1, d2x /= l2, d2y /= l2;
    const double turn = std::atan2(d1x * d2y - d1y * d2x, d1x * d2x + d1y * d2y);
    const double tl = r[i] * std::tan(std::fabs(turn) / 2);
    const Pt t1{p.x - d1x * tl, p.y - d1y * tl};
    const double s = turn > 0 ? 1 : -1;
    const Pt centre{t1.x - d1y * s * r[i], t1.y + d1x * s * r[i]};
    const double a0 = std::atan2(t1.y - centre.y, t1.x - centre.x);
    for (int k = 0; k <= 64; ++k) {
      const double ang = a0 + turn * k / 64;
      out.push_back({centre.x + r[i] * std::cos(ang), centre.y + r[i] * std::sin(ang)});
    }
  }
  return out;
}

// Area, centroid and centroidal moments of inertia of a polygon (mm units).
struct Section {
  double A, cx, cy, Ix, Iy;
};
Section Properties(const std::vector<Pt>& p) {
  double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    const double c = a.x * b.y - b.x * a.y;
    A += c / 2;
    Sx += (a.x + b.x) * c / 6;
    Sy += (a.y + b.y) * c / 6;
    Iyy += (a.x * a.x + a.x * b.x + b.x * b.x) * c / 12;
    Ixx += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
  }
  const double cx = Sx / A, cy = Sy / A;
  return {A, cx, cy, Ixx - A * cy * cy, Iyy - A * cx * cx};
}

// Half a unit of the last of `digits` significant figures of v.
double HalfUnit(double v, int digits) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - digits + 1) + 1e-9;
}

// The tables give I and Z to three figures from the standard's own rounding
// of the fillets; the outline here agrees within 0.6 %.
void ExpectProperty(const char* what, double table, double worked, const std::string& row) {
  EXPECT_NEAR(table, worked, 0.006 * std::fabs(worked)) << what << " of " << row;
}

void ExpectUnitWeight(double w, double area, const std::string& row) {
  EXPECT_NEAR(w, 0.785 * area, HalfUnit(w, 3)) << "W = 0.785 A of " << row;
}

struct Delivered : ::testing::Test {
  testsupport::TestProgramFolder prog;
  msgbox::Recorder boxes;
  KikakuTables t;
  std::string dir = (prog.Path() / "HanData").string() + "/";
  void SetUp() override { ASSERT_TRUE(LoadAll(dir, t).empty()); }
};

TEST_F(Delivered, HSectionsFollowFromTheirDimensions) {
  ASSERT_EQ(t.KoHCount, 10);
  for (int i = 1; i <= t.KoHCount; ++i) {
    const auto& v = t.KoHTable[static_cast<size_t>(i)].v;
    const double h = v[2], b = v[3], t1 = v[4], t2 = v[5], r = v[6];
    const std::string row = "H-" + std::to_string(int(h)) + "x" + std::to_string(int(b));
    EXPECT_EQ(v[0], h) << row;
    EXPECT_EQ(v[1], b) << row;
    // A = 2 b t2 + (h - 2 t2) t1 + (4 - pi) r^2, to four figures.
    const double area = (2 * b * t2 + (h - 2 * t2) * t1 + (4 - kPi) * r * r) / 100;
    EXPECT_NEAR(v[7], area, HalfUnit(area, 4) + 0.001) << "A of " << row;
    ExpectUnitWeight(v[8], area, row);
    const double yf = h / 2 - t2, w = t1 / 2;
    const Section s = Properties(Filleted(
        {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, -yf}, {w, -yf}, {w, yf}, {b / 2, yf}, {b / 2, h / 2},
         {-b / 2, h / 2}, {-b / 2, yf}, {-w, yf}, {-w, -yf}, {-b / 2, -yf}},
        {0, 0, 0, r, r, 0, 0, 0, 0, r, r, 0}));
    ExpectProperty("Ix", v[9], s.Ix / 1e4, row);
    ExpectProperty("Iy", v[10], s.Iy / 1e4, row);
    ExpectProperty("Zx", v[11], s.Ix / 1e3 / (h / 2), row);
    ExpectProperty("Zy", v[12], s.Iy / 1e3 / (b / 2), row);
  }
}

TEST_F(Delivered, ChannelsFollowFromTheirDimensions) {
  ASSERT_EQ(t.KoMizoCount, 6);
  for (int i = 1; i <= t.KoMizoCount; ++i) {
    const auto& v = t.KoMizoTable[static_cast<size_t>(i)].v;
    const double h = v[0], b = v[1], t1 = v[2], t2 = v[3], r1 = v[4], r2 = v[5];
    const std::string row = "[-" + std::to_string(int(h)) + "x" + std::to_string(int(b));
    // The standard's area: H t1 + 2 t2 (B - t1) + 0.349 (r1^2 - r2^2), whose
    // fillet factor is that of the flanges' 5 degree inner slope.
    const double area = (h * t1 + 2 * t2 * (b - t1) + 0.349 * (r1 * r1 - r2 * r2)) / 100;
    EXPECT_NEAR(v[6], area, HalfUnit(area, 4) + 0.001) << "A of " << row;
    ExpectUnitWeight(v[7], area, row);
    // t2 is the flange thickness half way along the flange.
    const double slope = std::tan(5 * kPi / 180), xm = t1 + (b - t1) / 2;
    const double yr = h / 2 - t2 - (xm - t1) * slope, yt = h / 2 - t2 + (b - xm) * slope;
    const Section s = Properties(Filleted(
        {{0, -h / 2}, {b, -h / 2}, {b, -yt}, {t1, -yr}, {t1, yr}, {b, yt}, {b, h / 2}, {0, h / 2}},
        {0, 0, r2, r1, r1, r2, 0, 0}));
    EXPECT_NEAR(s.A / 100, area, 0.005) << row;  // the outline is the standard's
    ExpectProperty("Ix", v[8], s.Ix / 1e4, row);
    ExpectProperty("Iy", v[9], s.Iy / 1e4, row);
    ExpectProperty("Zx", v[10], s.Ix / 1e3 / (h / 2), row);
    ExpectProperty("Zy", v[11], s.Iy / 1e3 / (b - s.cx), row);
  }
}

// The root radius r1 and toe radius r2 of JIS G 3192 for each delivered
// angle (the sheet does not hold them).
const std::map<std::tuple<int, int, int>, std::pair<double, double>> kAngleRadii = {
    {{50, 50, 6}, {6.5, 4.5}},   {{65, 65, 6}, {8.5, 4}},    {{75, 75, 9}, {8.5, 6}},
    {{90, 90, 10}, {10, 7}},     {{100, 100, 10}, {10, 7}},  {{130, 130, 12}, {12, 8.5}},
    {{90, 75, 9}, {8.5, 6}},     {{100, 75, 7}, {10, 5}},    {{125, 75, 7}, {10, 5}},
    {{150, 90, 9}, {12, 6}}};

void ExpectAngles(const std::vector<typKoYamagataRow>& table, int count) {
  for (int i = 1; i <= count; ++i) {
    const auto& v = table[static_cast<size_t>(i)].v;
    const double a = v[0], b = v[1], th = v[2];
    const std::string row = "L-" + std::to_string(int(a)) + "x" + std::to_string(int(b)) + "x" +
                            std::to_string(int(th));
    const auto radii = kAngleRadii.find({int(a), int(b), int(th)});
    ASSERT_NE(radii, kAngleRadii.end()) << row;
    const auto [r1, r2] = radii->second;
    // A = t (A + B - t) + 0.215 (r1^2 - 2 r2^2).
    const double area = (th * (a + b - th) + 0.215 * (r1 * r1 - 2 * r2 * r2)) / 100;
    EXPECT_NEAR(v[3], area, HalfUnit(area, 4) + 0.001) << "A of " << row;
    ExpectUnitWeight(v[4], area, row);
    // Leg a upright, leg b along x, the heel at the origin.
    const Section s = Properties(
        Filleted({{0, 0}, {b, 0}, {b, th}, {th, th}, {th, a}, {0, a}}, {0, 0, r2, r1, r2, 0}));
    ExpectProperty("Ix", v[5], s.Ix / 1e4, row);
    ExpectProperty("Iy", v[6], s.Iy / 1e4, row);
    // Radii of gyration i = sqrt(I / A), to 0.01 cm, from the sheet's own I and A.
    EXPECT_NEAR(v[7], std::sqrt(v[5] / v[3]), 0.005 + 1e-9) << "ix of " << row;
    EXPECT_NEAR(v[8], std::sqrt(v[6] / v[3]), 0.005 + 1e-9) << "iy of " << row;
    ExpectProperty("Zx", v[9], s.Ix / 1e3 / (a - s.cy), row);
    ExpectProperty("Zy", v[10], s.Iy / 1e3 / (b - s.cx), row);
  }
}

TEST_F(Delivered, AnglesFollowFromTheirDimensions) {
  ExpectAngles(t.KoTohenTable, 6);
  ExpectAngles(t.KoHutoTable, 4);
  // The unequal angle 125x75x7: 7 (125 + 75 - 7) + 0.215 (100 - 50) = 1361.75 mm2.
  EXPECT_DOUBLE_EQ(t.KoHutoTable[3].v[3], 13.62);
  EXPECT_DOUBLE_EQ(t.KoHutoTable[3].v[4], 10.7);
  for (int i = 7; i <= kKoTohenRows; ++i) EXPECT_FALSE(t.KoTohenTable[static_cast<size_t>(i)].IsUse) << i;
}

TEST_F(Delivered, DeformedBarsAreTheNominalValuesOfTheirDiameter) {
  // JIS G 3112 nominal area (cm2) and perimeter (cm) of the common sizes.
  const std::map<std::string, std::pair<double, double>> jis = {
      {"D10", {0.7133, 3.0}}, {"D13", {1.267, 4.0}}, {"D16", {1.986, 5.0}}, {"D19", {2.865, 6.0}},
      {"D22", {3.871, 7.0}},  {"D25", {5.067, 8.0}}, {"D29", {6.424, 9.0}}, {"D32", {7.942, 10.0}}};
  int matched = 0;
  for (int i = 1; i <= kKoIkeiRows; ++i) {
    const typKoIkeiRow& r = t.KoIkeiTable[static_cast<size_t>(i)];
    ASSERT_TRUE(r.IsUse) << i;
    const double d = r.Phai / 10;  // cm
    EXPECT_NEAR(r.As, kPi * d * d / 4, HalfUnit(r.As, 4)) << "As of " << r.Yobikei;
    EXPECT_NEAR(r.Perimeter, kPi * d, 0.05 + 1e-9) << "perimeter of " << r.Yobikei;
    // Unit mass 0.785 kg/m per cm2 (steel 7.85 t/m3).
    EXPECT_NEAR(r.UnitMass, 0.785 * r.As, HalfUnit(r.UnitMass, 3)) << "mass of " << r.Yobikei;
    if (auto it = jis.find(r.Yobikei); it != jis.end()) {
      ++matched;
      EXPECT_DOUBLE_EQ(r.As, it->second.first) << r.Yobikei;
      EXPECT_DOUBLE_EQ(r.Perimeter, it->second.second) << r.Yobikei;
    }
  }
  EXPECT_EQ(matched, 8);
}

TEST_F(Delivered, ConcreteBlocksHoldBothUnitSetsAndTheSeismicBlocksFollowTheNormalOnes) {
  for (size_t row = 1; row <= kConConRows; ++row) {
    const typConConRow& r = t.ConConTable[row];
    for (size_t k = 0; k < 6; ++k)
      EXPECT_NEAR(r.Grav[k], r.SI[k] * 10, 1e-9) << "row " << row << " column " << k + 1;
  }
  // Blocks 5, 7 and 9 (from 1) are the seismic ones of the block before:
  // the stresses 1.5 times, the bars 300 N/mm2.
  for (size_t block : {4, 6, 8}) {
    for (size_t k = 1; k <= 10; ++k) {
      const typConConRow& normal = t.ConConTable[10 * (block - 1) + k];
      const typConConRow& seismic = t.ConConTable[10 * block + k];
      const std::string where = "block " + std::to_string(block + 1) + " row " + std::to_string(k);
      EXPECT_EQ(seismic.SI[0], normal.SI[0]) << where;
      for (size_t c = 1; c <= 4; ++c) EXPECT_NEAR(seismic.SI[c], 1.5 * normal.SI[c], 0.005 + 1e-9) << where;
      EXPECT_EQ(seismic.SI[5], normal.SI[0] > 0 ? 300 : 0) << where;
    }
  }
}

TEST_F(Delivered, SeismicAndShortTermValuesAreTheirFactorTimesTheNormalOnes) {
  // Ground: rows 1-9 seismic 1.5 times normal, rows 10-19 short term twice long term.
  for (int row = 1; row <= kJibanRows; ++row) {
    const auto& v = t.JibanTable[static_cast<size_t>(row)].v;
    EXPECT_GT(v[0], 0) << "ground row " << row;
    EXPECT_DOUBLE_EQ(v[1], (row <= 9 ? 1.5 : 2.0) * v[0]) << "ground row " << row;
  }
  // Steel: short term 1.5 times long term, bending and shear.
  for (const auto* table : {&t.KozaiSS400Table, &t.KozaiSS490Table}) {
    for (int row = 1; row <= kKozaiRows; ++row) {
      const auto& v = (*table)[static_cast<size_t>(row)].v;
      EXPECT_GT(v[2], 0) << row;
      EXPECT_DOUBLE_EQ(v[3], 1.5 * v[2]) << row;
    }
  }
}

TEST_F(Delivered, BoxOutPipesHaveTheOuterDiametersOfJisAndTheirWallsInside) {
  const sheet::Sheet s = sheet::ReadSheetFile(dir + "Hakonuki.dat");
  // JIS K 6741: nominal size, outer diameter, wall thickness of VU and VP (mm).
  struct Pipe {
    int nominal, outer;
    double vu, vp;
  };
  const Pipe pipes[] = {{40, 48, 1.8, 3.6},    {50, 60, 1.8, 4.1},    {65, 76, 2.2, 4.1},
                        {75, 89, 2.7, 5.5},    {100, 114, 3.1, 6.6},  {125, 140, 4.1, 7.0},
                        {150, 165, 5.1, 8.9},  {200, 216, 6.5, 10.3}};
  for (int series = 0; series < 2; ++series) {
    for (int k = 0; k < 8; ++k) {
      const int row = 8 * series + k + 1;
      const Pipe& p = pipes[k];
      const std::string where = (series ? "VP" : "VU") + std::to_string(p.nominal);
      EXPECT_EQ(GetCellValue(s, row, 1), std::to_string(p.nominal)) << where;
      EXPECT_EQ(GetCellDouble(s, row, 3), p.outer) << where;
      // The approximate inner diameter: the outer less both walls, to the mm below.
      const double bore = p.outer - 2 * (series ? p.vp : p.vu);
      EXPECT_LE(GetCellDouble(s, row, 2), bore) << where;
      EXPECT_GE(GetCellDouble(s, row, 2), bore - 1.5) << where;
    }
  }
  for (int row = 17; row <= 23; ++row)
    EXPECT_EQ(GetCellDouble(s, row, 3) - GetCellDouble(s, row, 2), 3) << "void tube row " << row;
}

}  // namespace catalogue_consistency_test
}  // namespace
