/*
 * Moves what the reader left in the import buffer into a cross-section, in steps that the caller
 * strings together. SizeRefusal belongs before CopyLines, which cuts a long line to the table
 * without a message. DataFileRange measures the lines already in the cross-section, so it follows
 * the copy. ApplySoils compares label points and needs the cross-section's polygons built first;
 * its codes follow the polygon order of CollectStrata.
 */
#include "MainEXE/interchange/TvekImport.h"

#include <algorithm>
#include <cmath>

#include "platform/vb/vb.h"

namespace tvekimport {
namespace {

bool Valid(double v) { return kCoordinateRange.Holds(v); }
double R3(double v) { return vb::FormatRound(v, 3); }

// The caller's text ends in が, so the limit follows it directly: "…の座標点が400点を超えているため…".
std::string Over(const char* what) { return std::string(what) + std::to_string(kPointLimit) + "点を超えているため、読み込みできません。"; }

// Each point at its place; the count as read (0 for -1), within the table.
int16_t CopyPlaced(const TvekIn::InLine& in, TerrainData& t, int line, std::array<int16_t, kLinePoints>* types) {
  const int n = std::clamp<int>(in.Count, 0, kLinePoints);
  for (int k = 0; k < n; ++k) {
    // Skipping leaves a gap instead of closing up, so points and type codes stay paired by index:
    // with 5 points and a bad one at index 2, slots 0, 1, 3 and 4 are written and the count stays
    // 5.
    if (!Valid(in.X[k]) || !Valid(in.Y[k])) continue;
    t.TikeiZahyou[line][k] = {R3(in.X[k]), R3(in.Y[k])};
    if (types) (*types)[k] = static_cast<int16_t>(in.Type[k]);
  }
  return static_cast<int16_t>(n);
}

}  // namespace

std::optional<std::string> SizeRefusal(const TvekIn::State& s) {
  if (s.InTikei.Count > kPointLimit) return Over("TovraVEKデータ(地表面)の座標点が");
  for (int i = 0; i < s.InTisouLineCount; ++i)
    if (s.InTisou[static_cast<size_t>(i)].Count > kPointLimit)
      return Over("TovraVEKデータ(地層線)の座標点が") +
             "\n\n地層認識後の地層線座標を取り込むため、TovraVEKの入力画面に表示されている座標点と一致しないことがあります。"
             "\n地層認識前に、地層線座標を減らす必要があります。";
  if (s.InSuberi.Count > kPointLimit) return Over("TovraVEKデータ(すべり面)の座標点が");
  return std::nullopt;
}

void CopyLines(const TvekIn::State& s, TerrainData& t) {
  int kept = 0;
  const int n = std::clamp<int>(s.InTikei.Count, 0, kLinePoints);
  for (int k = 0; k < n; ++k) {
    const double x = s.InTikei.X[k], y = s.InTikei.Y[k];
    if (!Valid(x) || !Valid(y)) continue;
    // Compares with the previous buffer entry, not the last one kept, so a run of three equal
    // points leaves one.
    if (k > 0 && x == s.InTikei.X[k - 1] && y == s.InTikei.Y[k - 1]) continue;
    t.TikeiZahyou[kGroundLine][kept++] = {R3(x), R3(y)};
  }
  t.TikeiZahyouCount[kGroundLine] = static_cast<int16_t>(kept);
  for (int i = 0; i < s.InTisouLineCount && i < 20; ++i) {
    const int line = kFirstStratumLine + i;
    t.TikeiZahyouCount[line] = CopyPlaced(s.InTisou[static_cast<size_t>(i)], t, line, nullptr);
  }
  t.TikeiZahyouCount[kSlipLine] = CopyPlaced(s.InSuberi, t, kSlipLine, &t.SuberiPointType);
}

void DataFileRange(TerrainData& t, const typCasePac& pac) {
  // The extremes start reversed, so the first point replaces both ends of each axis.
  double x0 = 9999.999, x1 = -9999.999, y0 = 9999.999, y1 = -9999.999;
  for (int l = 0; l < kLineSlots; ++l)
    for (int k = 0; k < std::clamp<int>(t.TikeiZahyouCount[l], 0, kLinePoints); ++k) {
      const typZahyou& p = t.TikeiZahyou[l][k];
      x0 = std::min(x0, p.X);
      x1 = std::max(x1, p.X);
      y0 = std::min(y0, p.Y);
      y1 = std::max(y1, p.Y);
    }
  // The case's own range widens it only where it lies within the
  // coordinates a cross-section takes (a damaged file may give anything).
  auto widen = [](double& to, double v, bool lower) {
    // Widening never narrows: with the smallest x at 0, a left of -5 gives -5, while a left of 3
    // leaves 0.
    if (kCoordinateRange.Holds(v)) to = lower ? std::min(to, v) : std::max(to, v);
  };
  widen(x0, pac.left, true);
  widen(x1, pac.right, false);
  widen(y0, pac.bottom, true);
  widen(y1, pac.top, false);
  typHyoujiHani& h = t.HyoujiHani;
  h.GridX = h.GridY = 10;
  h.ScaleX = h.ScaleY = 20;
  h.JikuFlag = h.GridFlag = 1;
  h.Xmin = x0;
  h.Xmax = x1;
  h.Ymin = y0;
  h.Ymax = y1;
}

ImportedStrata CollectStrata(const TvekIn::State& s) {
  ImportedStrata r;
  for (int j = 0; j < s.InTisouPolygonCount && j < kPolygons; ++j) {
    const auto k = static_cast<size_t>(j);
    r.names.push_back(s.InTisouName[k]);
    r.soils.push_back(s.InTishituName[k]);
    r.colours.push_back(s.InTisouColor[k]);
    if (!s.InTisouName[k].empty()) ++r.named;
  }
  return r;
}

void ApplySoils(TerrainData& t, const TvekIn::State& s, const std::vector<int16_t>& codes) {
  const int polys = std::min<int>(s.InTisouPolygonCount, kPolygons);
  for (int i = 0; i < polys && i < kStrata; ++i) {
    const TisouPolygon& mine = t.TisouPolygons[static_cast<size_t>(i)];
    for (int j = 0; j < polys; ++j) {
      const auto k = static_cast<size_t>(j);
      // Both distances must be within 0.5: (12.0, 5.0) matches (12.4, 4.6) but not (12.6, 5.0).
      if (std::abs(mine.InnerX - s.InTisouInnerX[k]) > kLabelMatch || std::abs(mine.InnerY - s.InTisouInnerY[k]) > kLabelMatch)
        continue;
      // A polygon beyond the end of codes counts as 未設定: it still passes on its name, but neither
      // soil nor colour.
      const int16_t code = k < codes.size() ? codes[k] : 0;
      if (code > 0) {
        t.TisouDoshituNo[static_cast<size_t>(i)] = code;
        t.TisouColor[static_cast<size_t>(i)] = s.InTisouColor[k];
      }
      t.TisouName[static_cast<size_t>(i)] = s.InTisouName[k];
      break;
    }
  }
}

std::vector<CaseRow> CaseRows(const std::vector<std::string>& names, const std::vector<bool>& repeat) {
  std::vector<CaseRow> rows;
  for (size_t i = 1; i < names.size(); ++i)
    rows.push_back({names[i], i < repeat.size() && repeat[i] ? "繰返し円弧" : "指定すべり面"});
  return rows;
}

int32_t ChosenCase(int selectedRow, size_t rows) {
  // Undoes the offset of CaseRows, whose row 0 is case 1: of 3 rows, row 2 gives case 3 and row 3
  // gives -1.
  return selectedRow >= 0 && static_cast<size_t>(selectedRow) < rows ? selectedRow + 1 : -1;
}

}  // namespace tvekimport
