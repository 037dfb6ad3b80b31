/*
 * Supplies the layout's rounding, orientation and slip-angle arithmetic. The slip angle comes from
 * a fixed value, from the line through the outermost crossings, or from a mean, depending on the
 * mode. The line variant runs through DrawnAverageEnds and DrawnAverage, which DrawnAverages also
 * uses to keep angles between runs.
 */
#include "MainEXE/autolayout/LayoutGeometry.h"

#include <cmath>

#include "platform/vb/vb.h"

namespace autolayout {

double DegToRad(double d) { return d * geo::kPI / 180; }
double RadToDeg(double r) { return r * 180 / geo::kPI; }

namespace {
// Decimal places of a plain digit pattern ("0.00", "####0.000"), -1 for any
// other pattern.
int PlainDecimals(const char* p) {
  while (*p == '#') ++p;
  // After any leading '#' exactly one '0' must follow, then nothing or a point with one to eight
  // zeros: "####0.000" gives 3, "0" gives 0, "0." gives -1.
  if (*p != '0') return -1;
  ++p;
  if (*p == 0) return 0;
  if (*p != '.') return -1;
  int n = 0;
  for (++p; *p == '0'; ++p) ++n;
  return *p == 0 && n > 0 && n <= 8 ? n : -1;
}
}  // namespace

// The layout loops round every length and angle: plain digit patterns go
// through the formatter's own rounding without writing the text.
double RoundFmt(double v, const char* pattern) {
  const int d = PlainDecimals(pattern);
  if (d >= 0) return vb::FormatRound(v, d);
  return vb::Val(vb::Format(v, pattern));
}

int16_t GetLineDirFlag(std::span<const typZahyou> line) {
  if (line.empty()) return 0;
  return line.back().X < line.front().X ? 1 : 0;
}

int16_t GetSlopeFlag(std::span<const typZahyou> slip) {
  if (slip.empty()) return 0;
  const typZahyou& f = slip.front();
  const typZahyou& l = slip.back();
  // A line stored right to left has its left end last, so the height test is turned round. Equal
  // heights give 0 either way.
  if (GetLineDirFlag(slip) == 1) return l.Y > f.Y ? 1 : 0;
  return l.Y < f.Y ? 1 : 0;
}

double GetTwoPointKoubai(const typZahyou& p, const typZahyou& q, bool keepSign) {
  double dx, dy;
  // Subtracting the left point from the right one keeps dx from going negative, so swapping p and
  // q changes nothing unless the line is vertical.
  if (p.X >= q.X) {
    dx = p.X - q.X;
    dy = p.Y - q.Y;
  } else {
    dx = q.X - p.X;
    dy = q.Y - p.Y;
  }
  // A vertical line gets plus or minus 90 degrees by the sign of dy, avoiding a division by zero;
  // coinciding points take the minus branch.
  double a = dx != 0 ? std::atan(dy / dx) : (dy > 0 ? geo::kHalfPI : -geo::kHalfPI);
  if (!keepSign) a = -a;
  return RoundDecimals(RadToDeg(a), 2);
}

const char* SuberiKoubaiName(int16_t mode) {
  switch (mode) {
    case 0: return "角度固定";
    case 1: return "作図平均";
    case 2: return "単純平均";
    default: return nullptr;
  }
}

std::pair<size_t, size_t> DrawnAverageEnds(std::span<const typZahyou> crossings) {
  size_t lo = 0, hi = 0;
  for (size_t i = 1; i < crossings.size(); ++i) {
    // Strict comparisons keep the first of equal X values. An empty span also returns {0, 0}, so
    // callers must check before indexing.
    if (crossings[i].X < crossings[lo].X) lo = i;
    if (crossings[i].X > crossings[hi].X) hi = i;
  }
  return {lo, hi};
}

double DrawnAverage(const typZahyou& lo, const typZahyou& hi, int16_t slopeFlag) {
  // The sign is flipped for slopes falling toward +x, so (0, 0) to (10, -10) with flag 1 gives 45,
  // not -45.
  return RoundDecimals(GetTwoPointKoubai(lo, hi, slopeFlag == 0), 2);
}

double DrawnAverages::At(size_t turn, std::span<const typZahyou> crossings, int16_t slopeFlag) {
  const auto [lo, hi] = DrawnAverageEnds(crossings);
  const typZahyou& p = crossings[lo];
  const typZahyou& q = crossings[hi];
  // Comparing bit patterns means even the smallest change in an end point forces a new
  // calculation.
  const auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
  const std::array<uint64_t, 4> ends{bits(p.X), bits(p.Y), bits(q.X), bits(q.Y)};
  if (turn >= kept_.size()) kept_.resize(turn + 1);
  Kept& k = kept_[turn];
  if (!k.kept || k.ends != ends || k.slopeFlag != slopeFlag) k = {true, ends, slopeFlag, DrawnAverage(p, q, slopeFlag)};
  return k.theta;
}

double SuberiKoubai(const SlipAngleInput& in) {
  double theta = 0;
  const auto n = in.crossings.size();
  switch (in.mode) {
    case 0:
      theta = in.fixed;
      break;
    case 1: {
      if (n <= 1) {
        theta = in.firstAngle;
        break;
      }
      const auto [lo, hi] = DrawnAverageEnds(in.crossings);
      return DrawnAverage(in.crossings[lo], in.crossings[hi], in.slopeFlag);
    }
    case 2:
      // The sum is divided by the number of crossings: 60 over 3 gives 20. A zero sum or a single
      // crossing uses the first angle.
      theta = in.angleSum != 0 && n > 1 ? in.angleSum / static_cast<double>(n) : in.firstAngle;
      break;
    default:
      break;
  }
  return RoundDecimals(theta, 2);
}

double GetSuberiKoubai(const SlipAngleInput& in, std::string& name) {
  if (const char* s = SuberiKoubaiName(in.mode)) name = s;
  return SuberiKoubai(in);
}

}  // namespace autolayout
