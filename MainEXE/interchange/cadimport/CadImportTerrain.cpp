/*
 * Checks a filled import buffer against the point limit, copies its lines into a cross-section and
 * fits the display range to them. SizeMessage only reads, so a caller can refuse the buffer before
 * TakeIntoTerrain writes anything. The extents are collected in the shared basDrawAshiba
 * transform, so each call overwrites what that held.
 */
#include "MainEXE/interchange/cadimport/CadImportTerrain.h"

#include <algorithm>
#include <cmath>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "platform/vb/vb.h"

namespace cadimport {
namespace {

bool Valid(double v) { return kCoordinateRange.Holds(v); }
double R3(double v) { return vb::FormatRound(v, 3); }

std::string TooMany(const char* what) {
  return std::string("CADデータ(") + what + ")の座標点が" + std::to_string(kMaxImportPoints) +
         "点を超えているため、読み込みできません。";
}

}  // namespace

// The first line that is too long names the message: 401 points in all three kinds report the
// ground. A count of -1, as an empty line has, passes.
std::string SizeMessage(const TvekIn::State& s) {
  if (s.InTikei.Count > kMaxImportPoints) return TooMany("地形");
  for (int i = 0; i < s.InTisouLineCount; ++i)
    if (s.InTisou[static_cast<size_t>(i)].Count > kMaxImportPoints) return TooMany("地層");
  if (s.InSuberi.Count > kMaxImportPoints) return TooMany("すべり面");
  return {};
}

void TakeIntoTerrain(const TvekIn::State& s, TerrainData& t) {
  // Ground: valid points that differ from the point read before them.
  int n = 0;
  for (int k = 0; k < std::min<int>(s.InTikei.Count, kLinePoints); ++k) {
    const double x = s.InTikei.X[static_cast<size_t>(k)], y = s.InTikei.Y[static_cast<size_t>(k)];
    if (!Valid(x) || !Valid(y)) continue;
    // Compares the unrounded buffer values. X of 3.2, 3.2, 20.00049, 57.8, 10000 with a repeated
    // first Y loses the second and the last point, and n closes the gaps: 3 points, the middle one
    // at 20.
    if (k > 0 && x == s.InTikei.X[static_cast<size_t>(k - 1)] && y == s.InTikei.Y[static_cast<size_t>(k - 1)]) continue;
    t.TikeiZahyou[kGroundLine][static_cast<size_t>(n++)] = {R3(x), R3(y)};
  }
  t.TikeiZahyouCount[kGroundLine] = static_cast<int16_t>(n);
  // Other lines point by point; a point outside the range keeps its place.
  auto copy = [&](const TvekIn::InLine& in, int line, bool codes) {
    const int count = std::clamp<int>(in.Count, 0, kLinePoints);
    for (int k = 0; k < count; ++k) {
      const double x = in.X[static_cast<size_t>(k)], y = in.Y[static_cast<size_t>(k)];
      // The skipped slot keeps what t held, 0 after a reset, and still counts, so it also enters
      // the extents.
      if (!Valid(x) || !Valid(y)) continue;
      t.TikeiZahyou[static_cast<size_t>(line)][static_cast<size_t>(k)] = {R3(x), R3(y)};
      if (codes) t.SuberiPointType[static_cast<size_t>(k)] = static_cast<int16_t>(in.Type[static_cast<size_t>(k)]);
    }
    t.TikeiZahyouCount[static_cast<size_t>(line)] = static_cast<int16_t>(count);
  };
  for (int k = 0; k < std::min<int>(s.InTisouLineCount, 20); ++k) copy(s.InTisou[static_cast<size_t>(k)], k + kFirstStratumLine, false);
  copy(s.InSuberi, kSlipLine, true);

  // Extents over every line, then the display range from them.
  auto& tr = basDrawAshiba::Transform();
  // Reversed start values let the first point replace them; with no point at all the origin stays
  // at 9999.999, which selects 0 to 100 below.
  tr.DrawOriginX = tr.DrawOriginY = 9999.999;
  tr.DrawMaxX = tr.DrawMaxY = -9999.999;
  for (int line = 0; line < kLineSlots; ++line)
    for (int k = 0; k < t.TikeiZahyouCount[static_cast<size_t>(line)]; ++k) {
      const typZahyou& p = t.TikeiZahyou[static_cast<size_t>(line)][static_cast<size_t>(k)];
      tr.DrawOriginX = std::min(tr.DrawOriginX, p.X), tr.DrawMaxX = std::max(tr.DrawMaxX, p.X);
      tr.DrawOriginY = std::min(tr.DrawOriginY, p.Y), tr.DrawMaxY = std::max(tr.DrawMaxY, p.Y);
    }
  typHyoujiHani& h = t.HyoujiHani;
  h.GridX = h.GridY = 10;
  h.ScaleX = h.ScaleY = 20;
  h.JikuFlag = h.GridFlag = 1;
  const bool none = tr.DrawOriginX == 9999.999;
  // X 3.2 to 57.8 and Y 12.4 to 38.9 give 3.2 to 67.8 and 2.4 to 58.9 here, which RoundHyoujiHani
  // widens to 0 to 70 and 0 to 60.
  h.Xmin = none ? 0 : tr.DrawOriginX;
  h.Xmax = none ? 100 : tr.DrawMaxX + h.GridX;
  h.Ymin = none ? 0 : tr.DrawOriginY - h.GridY;
  h.Ymax = none ? 100 : tr.DrawMaxY + 2 * h.GridY;
  tr.DrawOriginX = h.Xmin, tr.DrawMaxX = h.Xmax, tr.DrawOriginY = h.Ymin, tr.DrawMaxY = h.Ymax;
  terrain::RoundHyoujiHani(h);
}

}  // namespace cadimport
