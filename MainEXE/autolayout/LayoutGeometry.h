// Small geometry and rounding helpers of the automatic layout: slope and
// line orientation, angle conversion with the system's pi, the rounded
// two-point distance and inclination, and the slip-surface angle by mode.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/geometry/GeoTypes.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace autolayout {

// Maximum per-combination anchors and crossings (entries 0..100).
inline constexpr int kMaxAnchors = 101;

double DegToRad(double d);
double RadToDeg(double r);
inline double Reverse180(double a) { return 180 - a; }
// The line from a to b, and the point at distance s from a toward b (behind
// a for a negative s).
inline typLine LineFromTo(const typZahyou& a, const typZahyou& b) { return {a.X, a.Y, b.X, b.Y}; }
inline typZahyou Along(const typZahyou& a, const typZahyou& b, double s) {
  return MathModule::GetPointAlongLine(LineFromTo(a, b), s);
}
// Value formatted with the pattern and read back (halves away from zero).
double RoundFmt(double v, const char* pattern);
// RoundFmt with "0.0…0" of that many decimals, without reading the pattern
// (the loops' lengths and angles). Inline: the run rounds thousands of
// lengths, each a few instructions on the quick path.
inline double RoundDecimals(double v, int decimals) { return vb::FormatRound(v, decimals); }
inline double Round2(double v) { return RoundDecimals(v, 2); }
inline double Round3(double v) { return RoundDecimals(v, 3); }
// Distance rounded to 0.001 m ("####0.000").
inline double GetTwoPointLength(const typZahyou& p, const typZahyou& q) {
  const double dx = q.X - p.X, dy = q.Y - p.Y;
  return RoundDecimals(std::sqrt(dx * dx + dy * dy), 3);
}
// 1 when the line's last point lies left of its first, else 0 (0 for none).
int16_t GetLineDirFlag(std::span<const typZahyou> line);
// 1 when the slip surface, followed toward +x, ends lower than it starts.
int16_t GetSlopeFlag(std::span<const typZahyou> slip);
// Inclination in degrees (two decimals) of the line through p and q.
double GetTwoPointKoubai(const typZahyou& p, const typZahyou& q, bool keepSign);

// What the slip-surface angle by mode needs of the placement.
struct SlipAngleInput {
  int16_t mode = 0;       // 0 fixed, 1 drawing average, 2 simple average
  double fixed = 0;       // degrees, mode 0
  std::span<const typZahyou> crossings;  // every slip-surface crossing
  double firstAngle = 0;  // slip angle of the first anchored row, 0 when none
  double angleSum = 0;    // over the anchored rows
  int16_t slopeFlag = 0;
};
// theta in degrees, two decimals; name receives the mode's name (left alone
// for an unknown mode, which gives 0).
double GetSuberiKoubai(const SlipAngleInput& in, std::string& name);
// Its two parts: the angle alone, and the mode's name (null for an unknown
// mode), which a run of one mode takes once.
double SuberiKoubai(const SlipAngleInput& in);
// The drawing average (mode 1, more than one crossing) reads only the
// crossings furthest left and right (the first of each) and the
// orientation: their places, and the angle they give.
std::pair<size_t, size_t> DrawnAverageEnds(std::span<const typZahyou> crossings);
double DrawnAverage(const typZahyou& lo, const typZahyou& hi, int16_t slopeFlag);
// The drawing averages a run worked out, by the turn of their combination:
// the next run's combination of that turn takes the angle where its ends
// and orientation are those to the bit, and works it out otherwise.
class DrawnAverages {
 public:
  // DrawnAverage of the ends of crossings (more than one).
  double At(size_t turn, std::span<const typZahyou> crossings, int16_t slopeFlag);

 private:
  struct Kept {
    bool kept = false;
    std::array<uint64_t, 4> ends{};
    int16_t slopeFlag = 0;
    double theta = 0;
  };
  std::vector<Kept> kept_;
};
const char* SuberiKoubaiName(int16_t mode);

}  // namespace autolayout
