#include "platform/cad/DxfAdapter.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/cad/DxfModule.h"
#include "platform/system/LateLibrary.h"
#include "platform/system/system.h"
#include "platform/vb/vb.h"

namespace cad {

// ------------------------------------------------------------------ colours

namespace {

struct Rgb {
  int r, g, b;
};

Rgb AciRgb(int i) {
  static const Rgb base[10] = {{0, 0, 0},     {255, 0, 0},   {255, 255, 0},   {0, 255, 0},   {0, 255, 255},
                               {0, 0, 255},   {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
  if (i >= 0 && i <= 9) return base[i];
  if (i >= 250 && i <= 255) {
    static const int g[6] = {51, 80, 105, 130, 190, 255};
    return {g[i - 250], g[i - 250], g[i - 250]};
  }
  if (i < 10 || i > 249) return {0, 0, 0};
  // Hue in steps of 15 degrees; even entries full, odd ones half
  // saturated; five brightness steps.
  const double hue = ((i - 10) / 10) * 15.0;
  const int k = (i - 10) % 10;
  static const double v[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
  const double V = v[k / 2], S = k % 2 == 0 ? 1.0 : 0.5;
  const double c = V * S, h = hue / 60.0, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
  double r = 0, gg = 0, b = 0;
  if (h < 1) r = c, gg = x;
  else if (h < 2) r = x, gg = c;
  else if (h < 3) gg = c, b = x;
  else if (h < 4) gg = x, b = c;
  else if (h < 5) r = x, b = c;
  else r = c, b = x;
  const double m = V - c;
  return {static_cast<int>(std::lround((r + m) * 255)), static_cast<int>(std::lround((gg + m) * 255)),
          static_cast<int>(std::lround((b + m) * 255))};
}

}  // namespace

int NearestAci(int32_t bgr) {
  if (bgr == 0 || bgr == 0xFFFFFF) return 7;
  const int r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
  int best = 1;
  long bestD = -1;
  for (int i = 1; i <= 255; ++i) {
    if (i == 7) continue;
    const Rgb c = AciRgb(i);
    const long d = (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b);
    if (bestD < 0 || d < bestD) bestD = d, best = i;
  }
  return best;
}

int32_t AciToBgr(int aci) {
  if (aci == 7) return 0;
  const Rgb c = AciRgb(aci);
  return c.r | (c.g << 8) | (c.b << 16);
}

// ------------------------------------------------------------------ the module

namespace {

std::string& ModuleFile() {
  static std::string file = KORVEL_DXF_MODULE;
  return file;
}

// dxflib and the code over it are loaded at the first DXF file written or
// read, not with this library at every start of the program.
const DxfFunctions& Dxf() {
  static std::once_flag once;
  static const DxfFunctions* functions = nullptr;
  try {
    std::call_once(once, [] {
      const std::string file = sys::BesideThisLibrary(ModuleFile());
      functions = sys::LateFunction<const DxfFunctions* (*)()>(file.c_str(), "korvel_dxf_module")();
    });
  } catch (const std::runtime_error& e) {
    throw vb::VbError(kErrLoadModule, "DxfAdapter", std::string("DXFファイルの機能を読み込めません。") + e.what());
  }
  return *functions;
}

}  // namespace

std::string DxfText(const Drawing& d) { return Dxf().text(d); }

void WriteDxf(const Drawing& d, const std::string& path) { sys::WriteFileAtomic(path, DxfText(d)); }

Drawing ParseDxf(std::string_view bytes, bool* unitStated) { return Dxf().parse(bytes, unitStated); }

Drawing ReadDxf(const std::string& path, bool* unitStated) {
  std::string text;
  const sys::FileRead r = sys::ReadFileBounded(path, kMaxCadFileBytes, text);
  if (r == sys::FileRead::kCannotOpen)
    throw vb::VbError(vb::errFileNotFound, "DxfAdapter", "DXFファイル " + path + " を開けません。");
  if (r == sys::FileRead::kTooLarge)
    throw vb::VbError(vb::kObjectError + 2, "DxfAdapter", "DXFファイルを読み込めません（ファイルが大きすぎます）。");
  return ParseDxf(text, unitStated);
}

// ------------------------------------------------------------------ bulges

Point ArcMidOfBulge(Point p, Point q, double bulge) {
  // The sagitta bulge * chord / 2 stands off the chord's middle, to the right
  // of p->q for a positive (counter-clockwise) bulge.
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double s = bulge / 2;
  return {(p.x + q.x) / 2 + s * dy, (p.y + q.y) / 2 - s * dx};
}

double BulgeOf(Point p, Point m, Point q) {
  const double ax = p.x - m.x, ay = p.y - m.y, bx = q.x - m.x, by = q.y - m.y;
  const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la == 0 || lb == 0) return 0;
  // The inscribed angle phi at m gives the arc's included angle 2 (pi - phi),
  // so the bulge is cot(phi / 2) = (1 + cos phi) / sin phi = sin phi /
  // (1 - cos phi), each form taken where it does not cancel. No arc cosine:
  // for an arc near a whole circle (m far off the chord) phi is too small.
  const double cross = (q.x - p.x) * (m.y - p.y) - (q.y - p.y) * (m.x - p.x);
  if (cross == 0) return 0;  // three points on one line carry no arc
  const double dot = ax * bx + ay * by;
  const double b = dot >= 0 ? (la * lb + dot) / std::fabs(cross) : std::fabs(cross) / (la * lb - dot);
  return cross < 0 ? b : -b;
}

namespace {
// An arc whose middle stands off its chord by less than the twelve digits a
// coordinate is written with can only be told from a straight segment by
// rounding: written and read again it would come back straight.
bool SagittaShows(Point p, Point q, double bulge) {
  const double sagitta = std::fabs(bulge) * std::hypot(q.x - p.x, q.y - p.y) / 2;
  const double size = std::max({1.0, std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y)});
  return sagitta > 1e-11 * size;
}
}  // namespace

void ArcsOfBulges(Shape& s, const std::vector<double>& bulges) {
  std::vector<Point> pts;
  std::vector<int32_t> starts;
  for (size_t i = 0; i < s.points.size(); ++i) {
    pts.push_back(s.points[i]);
    const double b = i < bulges.size() ? bulges[i] : 0;
    if (i + 1 < s.points.size() && b != 0 && std::isfinite(b) && !(s.points[i] == s.points[i + 1]) &&
        SagittaShows(s.points[i], s.points[i + 1], b)) {
      starts.push_back(static_cast<int32_t>(pts.size() - 1));
      pts.push_back(ArcMidOfBulge(s.points[i], s.points[i + 1], b));
    }
  }
  s.points = std::move(pts);
  s.ints = std::move(starts);
}

namespace testing {

std::string LoadDxfModuleFrom(std::string file) { return std::exchange(ModuleFile(), std::move(file)); }

}  // namespace testing
}  // namespace cad
