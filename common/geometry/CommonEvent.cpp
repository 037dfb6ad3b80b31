#include "common/geometry/CommonEvent.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/vb/vb.h"

namespace geo {
namespace {

constexpr double kExact10[] = {1,    1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The text round trip worked out in the binary value: the fifteen-digit
// mantissa m rounded half to even on the exact value, as the text rounds
// it; m / 10^k is then one correctly rounded division, as reading the text
// back is. Magnitudes outside 1e-7..1e14 go through the text.
bool Round15Fast(double v, double& out) {
  const double a = std::fabs(v);
  if (!(a >= 1e-7 && a < 1e14)) return false;
  int64_t m = 0;
  int k = 0;
  if (!vb::formatround::ScaledDigits(a, 15, true, m, k)) return false;
  const double r = static_cast<double>(m) / kExact10[k];
  out = v < 0 ? -r : r;
  return true;
}

}  // namespace

double Round15(double v) {
  if (!std::isfinite(v)) return v;
  if (double r = 0; Round15Fast(v, r)) return r;
  // Locale-free text: a decimal comma must never creep in.
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
  double out = v;
  std::from_chars(buf, res.ptr, out);
  return out;
}
}  // namespace geo

namespace CommonEvent {

using geo::kHalfPI;
using geo::kPI;
using geo::kTwoPI;
using geo::Round15;

namespace {

// 10^N as std::pow gives it and in fixed point, made once for the N that
// are used (the fixed point of 10^15 and above overflows: those go the long way).
struct Power {
  double p;
  vb::Currency fixed;
};
constexpr int16_t kLowN = -8, kHighN = 14;
const Power* PowerOf(int16_t N) {
  static const auto table = [] {
    std::array<Power, kHighN - kLowN + 1> t{};
    for (int16_t n = kLowN; n <= kHighN; ++n) {
      const double p = std::pow(10.0, n);
      t[static_cast<size_t>(n - kLowN)] = {p, vb::Currency::FromDouble(p)};
    }
    return t;
  }();
  return N >= kLowN && N <= kHighN ? &table[static_cast<size_t>(N - kLowN)] : nullptr;
}

// 10^n as integers, n = 0..14.
constexpr int64_t kPow10Int[] = {1,           10,           100,           1000,           10000,
                                 100000,      1000000,      10000000,      100000000,      1000000000,
                                 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000};

float Directed(float x, int16_t N, bool up) {
  const double v = static_cast<double>(x);
  // For 0 <= N <= 14 the fixed-point power is 10^(N+4) exactly, so the
  // fixed-point product of CCur(w) with it is CCur(w)'s raw value times
  // 10^N with nothing to round: worked out in integers here. Large or
  // non-finite values and products beyond 64 bits take the long way, which
  // raises the overflow.
  if (N >= 0 && N <= 14 && std::fabs(v) < 1e14) {
    const double w = up ? -v : v;
    const auto raw = static_cast<int64_t>(std::nearbyint(w * static_cast<double>(vb::Currency::kScale)));
    int64_t prod = 0;
    if (!__builtin_mul_overflow(raw, kPow10Int[N], &prod)) {
      int64_t q = prod / vb::Currency::kScale;
      if (prod % vb::Currency::kScale != 0 && prod < 0) --q;
      const int64_t k = up ? -q : q;
      return static_cast<float>(static_cast<double>(k) / geo::kExact10[N]);  // = std::pow(10, N)
    }
  }
  const Power* pw = PowerOf(N);
  double p = pw ? pw->p : std::pow(10.0, N);
  const vb::Currency fixed = pw ? pw->fixed : vb::Currency::FromDouble(p);
  // Below 0.0001 the power is 0 in fixed point and so is the result.
  if (fixed.raw == 0) return 0.0f;
  auto floorProduct = [&](double w) {
    // Int(CCur(w) * CCur(p)): the product in fixed point, then floored.
    vb::Currency prod = vb::Currency::FromDouble(w) * fixed;
    int64_t q = prod.raw / vb::Currency::kScale;
    if (prod.raw % vb::Currency::kScale != 0 && prod.raw < 0) --q;
    return q;
  };
  int64_t k = up ? -floorProduct(-v) : floorProduct(v);
  return static_cast<float>(static_cast<double>(k) / p);
}

}  // namespace

float RoundUp(float x, int16_t N) { return Directed(x, N, true); }
float RoundDown(float x, int16_t N) { return Directed(x, N, false); }

double GetAtnAngle(double dy, double dx) {
  double a;
  if (dx != 0)
    a = std::atan(dy / dx);
  else
    a = dy > 0 ? kHalfPI : kPI * 3 / 2;
  if (dx > 0 && dy < 0)
    a += kTwoPI;
  else if (dx < 0)
    a += kPI;
  return a;
}

double GetAngle(const typZahyou& A, const typZahyou& B) {
  return Round15(GetAtnAngle(B.Y - A.Y, B.X - A.X));
}

double GetLineAngle(const typLine& l) { return Round15(GetAtnAngle(l.Y2 - l.Y1, l.X2 - l.X1)); }

namespace {

bool Between(double v, double a, double b) { return v >= std::fmin(a, b) && v <= std::fmax(a, b); }

bool OnArc(const typSlideArc& arc, const typZahyou& p) {
  double ang = GetAtnAngle(p.Y - arc.centerY, p.X - arc.centerX);
  double s = arc.startAngle, e = arc.endAngle;
  if (s < 0) s += kTwoPI;
  if (e < 0) e += kTwoPI;
  if (s < e) return s <= ang && ang <= e;
  return ang >= s || ang <= e;
}

}  // namespace

int16_t CrossArcLine(const typSlideArc& arc, const typLine& l, typZahyou& P1, typZahyou& P2) {
  if (CompareReal(l.X1, "=", l.X2) && CompareReal(l.Y1, "=", l.Y2)) return 0;
  double dx = l.X2 - l.X1, dy = l.Y2 - l.Y1;
  double L = Round15(std::sqrt(dx * dx + dy * dy));
  double xc = arc.centerX, yc = arc.centerY;
  double h = Round15(std::fabs((yc - l.Y1) * dx / L - (xc - l.X1) * dy / L));
  if (h > arc.radius) return 0;
  double c = std::sqrt(arc.radius * arc.radius - h * h);
  double t = ((yc - l.Y1) * dy + (xc - l.X1) * dx) / L;
  double fx = l.X1 + dx * t / L, fy = l.Y1 + dy * t / L;
  typZahyou c1{Round15(fx - c * dx / L), Round15(fy - c * dy / L)};
  typZahyou c2{Round15(fx + c * dx / L), Round15(fy + c * dy / L)};
  bool steep = std::fabs(dy) >= std::fabs(dx);
  auto onSegment = [&](const typZahyou& p) {
    return steep ? Between(p.Y, l.Y1, l.Y2) : Between(p.X, l.X1, l.X2);
  };
  bool first = onSegment(c1) && OnArc(arc, c1);
  bool second = onSegment(c2) && OnArc(arc, c2);
  P1 = first ? c1 : c2;
  P2 = c2;
  return static_cast<int16_t>((first ? 1 : 0) + (second ? 1 : 0));
}

}  // namespace CommonEvent
