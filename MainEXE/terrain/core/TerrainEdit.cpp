#include "MainEXE/terrain/core/TerrainEdit.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace terrainedit {
namespace {

double Round3(double v) { return vb::FormatRound(v, 3); }

bool Entered(const CDataXY& p) { return p.Xvalue != vb::kNotEnteredDbl && p.Yvalue != vb::kNotEnteredDbl; }

// Null for lines without shape codes, so callers test the pointer before each use.
int16_t* ShapeCodes(TerrainData& t, int line) {
  if (line == kSlipLine) return t.SuberiPointType.data();
  if (line == kAnchorageLine) return t.TeityakuPointType.data();
  return nullptr;
}

bool ValidLine(int line) { return line >= 0 && line < kLineSlots; }

}  // namespace

int GetTabLine(int tab, int stratumIndex) {
  switch (tab) {
    case 0: return kGroundLine;
    case 1: return stratumIndex + kFirstStratumLine;
    case 2: return kSlipLine;
    case 3: return kAnchorageLine;
    case 5: return kBoundaryLineIndex;
    default: return kGroundLine;
  }
}

int GridOfLine(int line) {
  // Tested before the min, which would otherwise turn 30 into 3, the grid shared by all the strata
  // lines.
  if (line == kBoundaryLineIndex) return 4;
  return std::min(line, 3);
}

int LineCount(const TerrainData& t, int line) {
  if (line == kBoundaryLineIndex) return t.FutuukaList->count();
  return ValidLine(line) ? t.TikeiZahyouCount[line] : 0;
}

// k counts from 0 for both stores, hence the k + 1 for the list. It is not checked here: the
// caller keeps it below LineCount.
typZahyou PointOf(const TerrainData& t, int line, int k) {
  if (line == kBoundaryLineIndex) {
    const auto p = t.FutuukaList->item(k + 1);
    return {p->Xvalue, p->Yvalue};
  }
  return t.TikeiZahyou[line][k];
}

// Writing past the end raises the count to row, so with 3 points a write to row 5 makes the count
// 5 and row 4 shows whatever its slot already held.
void StorePoint(TerrainData& t, int line, int row, double x, double y) {
  if (!ValidLine(line) || row < 1 || row > kLinePoints) return;
  t.TikeiZahyou[line][row - 1] = {x, y};
  if (t.TikeiZahyouCount[line] < row) t.TikeiZahyouCount[line] = static_cast<int16_t>(row);
}

void StoreBoundaryPoint(TerrainData& t, int row, double x, double y) {
  if (row < 1) return;
  CDataXYList& l = *t.FutuukaList;
  if (row > l.count() + 1) return;  // the grid keeps rows below the last item closed
  if (l.count() < row) l.AddNew();
  auto p = l.item(row);
  p->Xvalue = x;
  p->Yvalue = y;
}

// Puts a point in before existing point n, so an empty line or an n past the count is refused and
// nothing can be appended this way. The new point lies halfway between its neighbours; ahead of
// the first point it gets half that point's coordinates, so (10, 4) gives (5, 2).
InsertResult Zahyou_Insert(TerrainData& t, LayoutConditions& lc, int line, int n) {
  const int c = LineCount(t, line);
  if (c == 0 || c < n || n < 1) return InsertResult::Refused;
  if (line == kBoundaryLineIndex) {
    CDataXYList& l = *t.FutuukaList;
    if (l.count() >= CDataXYList::kMaxItems) return InsertResult::Full;
    l.AddNew();
    // From the end downwards, so that each item is copied on before it is overwritten.
    for (int b = l.count(); b >= n + 1; --b) l.item(b)->Copy(*l.item(b - 1));
    auto p = l.item(n);
    if (n == 1) {
      p->Xvalue = l.item(2)->Xvalue / 2;
      p->Yvalue = l.item(2)->Yvalue / 2;
    } else {
      p->Xvalue = (l.item(n - 1)->Xvalue + l.item(n + 1)->Xvalue) / 2;
      p->Yvalue = (l.item(n - 1)->Yvalue + l.item(n + 1)->Yvalue) / 2;
    }
    return InsertResult::Inserted;
  }
  if (!ValidLine(line)) return InsertResult::Refused;
  if (c >= kMaxLinePoints) return InsertResult::Full;
  int16_t* codes = ShapeCodes(t, line);
  // Cleared before the shift below, which copies the zero up as well: codes a, b, c with n = 2
  // become a, 0, 0, c, and both halves of the split stretch are straight.
  if (codes) codes[n - 1] = 0;
  if (line == kGroundLine) {
    for (int r = 0; r < kNoriHaniSlots; ++r) {
      // Range ends at or past n move up with their points. An unset end is 0, below any valid n,
      // and stays unset. The working copy is the one worked on, and its result replaces the ends
      // in NoriHani.
      auto& w = lc.NoriHaniWork[r].Point;
      for (int k : {1, 0})
        if (w[k] >= n) ++w[k];
      lc.NoriHani[r].Point = w;
    }
  }
  auto& pts = t.TikeiZahyou[line];
  const int count = ++t.TikeiZahyouCount[line];
  for (int b = count - 1; b >= n; --b) {
    pts[b] = pts[b - 1];
    if (codes) codes[b] = codes[b - 1];
  }
  if (n == 1) pts[0] = {pts[1].X / 2, pts[1].Y / 2};
  else pts[n - 1] = {(pts[n - 2].X + pts[n].X) / 2, (pts[n - 2].Y + pts[n].Y) / 2};
  return InsertResult::Inserted;
}

// Removes point n and closes the gap; an n outside the line changes nothing.
void Zahyou_Delete(TerrainData& t, LayoutConditions& lc, int line, int n) {
  if (line == kBoundaryLineIndex) {
    if (n >= 1 && n <= t.FutuukaList->count()) t.FutuukaList->itemDelete(n);
    return;
  }
  if (!ValidLine(line)) return;
  const int c = t.TikeiZahyouCount[line];
  if (n < 1 || n > c) return;
  if (line == kGroundLine) {
    for (int r = 0; r < kNoriHaniSlots; ++r) {
      // Both ends follow the points as they move down. Of 5 points, deleting point 3 turns the
      // range 3..5 into 3..4: the first end stays and now means the old point 4. Deleting point 5
      // clears 3..5 to 0, 0, as the range has lost its end on the last point.
      auto& w = lc.NoriHaniWork[r].Point;
      int16_t& T = w[0];
      int16_t& B = w[1];
      if (B == c) {
        --B;
        if (B < n) T = B = 0;
      } else if (B >= n) {
        --B;
      }
      if (T == c) {
        if (T >= n) {
          --T;
          if (B == T) T = B = 0;
        }
      } else if (T > n) {
        --T;
      }
      lc.NoriHani[r].Point = w;
    }
  }
  int16_t* codes = ShapeCodes(t, line);
  auto& pts = t.TikeiZahyou[line];
  const int count = --t.TikeiZahyouCount[line];
  // count is already the reduced one, so the last pass reads the old last point, whose slot is
  // zeroed afterwards.
  for (int j = n; j <= count; ++j) {
    pts[j - 1] = pts[j];
    if (codes) codes[j - 1] = codes[j];
  }
  pts[count] = {0, 0};
}

// Both 23 and 30 mean the boundary list here, although 23 is a valid table index elsewhere. Only
// coordinates and the count are copied, not shape codes.
void CopyLine(TerrainData& t, int moto, int saki) {
  const bool fromList = moto == 23 || moto == kBoundaryLineIndex;
  const bool toList = saki == 23 || saki == kBoundaryLineIndex;
  if (toList) {
    if (fromList) return;
    // Filled as a new list and then swapped in, so anyone still holding the former shared list
    // sees it unchanged.
    auto fresh = std::make_shared<CDataXYList>();
    for (int k = 0; k < t.TikeiZahyouCount[moto]; ++k) {
      auto p = fresh->AddNew();
      p->Xvalue = t.TikeiZahyou[moto][k].X;
      p->Yvalue = t.TikeiZahyou[moto][k].Y;
    }
    t.FutuukaList = fresh;
    return;
  }
  if (!ValidLine(saki)) return;
  if (fromList) {
    const int n = std::min<int>(t.FutuukaList->count(), kMaxLinePoints);
    for (int k = 1; k <= n; ++k) {
      const auto p = t.FutuukaList->item(k);
      t.TikeiZahyou[saki][k - 1] = {p->Xvalue, p->Yvalue};
    }
    t.TikeiZahyouCount[saki] = static_cast<int16_t>(n);
    return;
  }
  if (!ValidLine(moto) || moto == saki) return;
  const int n = t.TikeiZahyouCount[moto];
  std::copy_n(t.TikeiZahyou[moto].begin(), n, t.TikeiZahyou[saki].begin());
  t.TikeiZahyouCount[saki] = static_cast<int16_t>(n);
}

void CopySuberiToTeityaku(TerrainData& t) {
  const int n = t.TikeiZahyouCount[kSlipLine];
  t.TikeiZahyouCount[kAnchorageLine] = static_cast<int16_t>(n);
  for (int k = 0; k < n; ++k) {
    t.TikeiZahyou[kAnchorageLine][k] = t.TikeiZahyou[kSlipLine][k];
    t.TeityakuPointType[k] = t.SuberiPointType[k];
  }
}

// Stratum names and colours, the single-arc values, the display range and the soil polygons are
// left as they are. The slope ranges are cleared in both copies because the ground points they
// number are gone. The boundary list is emptied in place, so other holders of it see it empty too.
void ClearTikeiData(TerrainData& t, LayoutConditions& lc) {
  for (auto& line : t.TikeiZahyou) line.fill(typZahyou{});
  for (auto* set : {&lc.NoriHani, &lc.NoriHaniWork})
    for (auto& n : *set) n.Point = {0, 0};
  t.TikeiZahyouCount.fill(0);
  t.SuberiPointType.fill(0);
  t.TeityakuPointType.fill(0);
  t.TisouDoshituNo.fill(0);
  t.FutuukaFlag = 0;
  t.FutuukaList->Clear();
}

// Returns the row, from 1, of the second point of the first equal neighbouring pair, or 0 if there
// is none: equal points 3 and 4 give 4. Comparison is exact, and equal points that are not
// neighbours are not reported.
int Check_ZahyouJuufuku(const TerrainData& t, int line) {
  if (line == kBoundaryLineIndex) {
    const CDataXYList& l = *t.FutuukaList;
    for (int j = 1; j <= l.count() - 1; ++j)
      if (l.item(j)->Xvalue == l.item(j + 1)->Xvalue && l.item(j)->Yvalue == l.item(j + 1)->Yvalue) return j + 1;
    return 0;
  }
  for (int i = 0; i <= t.TikeiZahyouCount[line] - 2; ++i) {
    const typZahyou a = t.TikeiZahyou[line][i], b = t.TikeiZahyou[line][i + 1];
    if (a.X == b.X && a.Y == b.Y) return i + 2;
  }
  return 0;
}

// Replaces x, y with the nearest point and returns its index, from 0 on a table line but from 1 in
// the boundary list. With no candidate it returns -1 and x, y stay. On a tie the earlier point
// wins.
int Get_NearPoint(const TerrainData& t, int line, double& x, double& y) {
  double best = 999999999.9;
  int result = -1;
  typZahyou bp{x, y};
  auto consider = [&](double px, double py, int index) {
    const double d = std::sqrt(std::pow(std::abs(px - x), 2) + std::pow(std::abs(py - y), 2));
    if (d < best) {
      best = d;
      result = index;
      bp = {px, py};
    }
  };
  if (line == kBoundaryLineIndex) {
    for (int i = 1; i <= t.FutuukaList->count(); ++i) {
      const auto p = t.FutuukaList->item(i);
      if (Entered(*p)) consider(p->Xvalue, p->Yvalue, i);
    }
  } else if (ValidLine(line)) {
    for (int i = 0; i < t.TikeiZahyouCount[line]; ++i) consider(t.TikeiZahyou[line][i].X, t.TikeiZahyou[line][i].Y, i);
  }
  x = bp.X;
  y = bp.Y;
  return result;
}

void Get_NearPointAll(const TerrainData& t, int currentLine, double& x, double& y) {
  double best = 999999999.9;
  typZahyou bp{x, y};
  auto tryLine = [&](int line) {
    // Each line is searched from the original position through copies; x and y must stay untouched
    // until all lines are compared.
    double px = x, py = y;
    if (Get_NearPoint(t, line, px, py) < 0) return;
    const double d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
    if (d < best) {
      best = d;
      bp = {px, py};
    }
  };
  for (int line = 0; line <= 23; ++line)
    if (line != currentLine) tryLine(line);
  tryLine(kBoundaryLineIndex);
  x = bp.X;
  y = bp.Y;
}

// Rounds down, not towards zero: 1.2345 gives 1.234 but -1.2345 gives -1.235.
double TruncateMm(double v) { return std::floor(v * 1000) / 1000; }

// Returns the first row, not the nearest, lying less than 1 from the position on both axes; 0
// means no hit.
int PickRow(const TerrainData& t, int line, double wx, double wy) {
  if (line == kBoundaryLineIndex) {
    for (int i = 1; i <= t.FutuukaList->count(); ++i) {
      const auto p = t.FutuukaList->item(i);
      if (Entered(*p) && std::abs(p->Xvalue - wx) < 1 && std::abs(p->Yvalue - wy) < 1) return i;
    }
    return 0;
  }
  if (!ValidLine(line)) return 0;
  for (int i = 0; i < t.TikeiZahyouCount[line]; ++i) {
    const typZahyou p = t.TikeiZahyou[line][i];
    if (std::abs(p.X - wx) < 1 && std::abs(p.Y - wy) < 1) return i + 1;
  }
  return 0;
}

// Overwrites the active row if it exists, otherwise appends directly after the last point, however
// far down the row is: with 3 points, active row 7 writes row 4. Returns the row written, or 0 if
// a table line is full or invalid.
int MouseInput(TerrainData& t, int line, int activeRow, double wx, double wy) {
  if (line == kBoundaryLineIndex) {
    CDataXYList& l = *t.FutuukaList;
    int n = std::max(activeRow, 1);
    if (l.count() < n) {
      l.AddNew();
      n = l.count();
    }
    l.item(n)->Xvalue = wx;
    l.item(n)->Yvalue = wy;
    return n;
  }
  if (!ValidLine(line)) return 0;
  int n = std::max(activeRow, 1);
  const int c = t.TikeiZahyouCount[line];
  if (c < n) {
    if (c >= kMaxLinePoints) return 0;
    t.TikeiZahyouCount[line] = static_cast<int16_t>(c + 1);
    n = c + 1;
    // Needed because deleting a point leaves the old last code in its slot.
    if (int16_t* codes = ShapeCodes(t, line)) codes[n - 1] = 0;
  }
  t.TikeiZahyou[line][n - 1] = {wx, wy};
  return n;
}

// Returns -1 when the end with the smaller X is the higher one, whichever way the line was
// entered: (0, 10) to (20, 0) and its reverse both give -1.
int16_t GetSlopeFlag(const TerrainData& t) {
  const int n = t.TikeiZahyouCount[kSlipLine];
  if (n <= 0) return 0;
  const typZahyou f = t.TikeiZahyou[kSlipLine][0], l = t.TikeiZahyou[kSlipLine][n - 1];
  if (l.X < f.X) return l.Y > f.Y ? -1 : 0;
  return l.Y < f.Y ? -1 : 0;
}

double GetTwoPointLength(const typZahyou& a, const typZahyou& b) {
  return vb::Val(vb::Format(std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y)), "####0.000"));
}

// Line type 0 measures straight between the two ends; any other type adds up the ground segments
// between them, each already rounded to 3 decimals. Unset ends or ends beyond the ground line give
// 0.
float NorimenLength(const TerrainData& t, const typNoriHani& n, int16_t slopeFlag) {
  const int c = slopeFlag ? n.Point[0] : n.Point[1];
  const int d = slopeFlag ? n.Point[1] : n.Point[0];
  if (c == 0 || d == 0) return 0;
  const int cnt = t.TikeiZahyouCount[kGroundLine];
  if (c > cnt || d > cnt || c < 1 || d < 1) return 0;
  const auto& g = t.TikeiZahyou[kGroundLine];
  if (n.LineType == 0) return static_cast<float>(GetTwoPointLength(g[d - 1], g[c - 1]));
  double sum = 0;
  for (int p = std::min(c, d); p < std::max(c, d); ++p) sum += GetTwoPointLength(g[p - 1], g[p]);
  return static_cast<float>(sum);
}

double GetNoriKoubai(const typZahyou& top, const typZahyou& bottom) {
  const double a = CommonEvent::GetAngle(bottom, top);
  const double d = vb::Val(vb::Format(a * 180 / 3.14159265358979, "0.0"));
  // Angles over 90 are mirrored, so 135 becomes 45.
  return d > 90 ? 180 - d : d;
}

bool HasNorimen(const LayoutConditions& lc) {
  for (int r = 0; r <= 9; ++r)
    if (lc.NoriHaniWork[r].Point[0] != 0 && lc.NoriHaniWork[r].Point[1] != 0) return true;
  return false;
}

void CopyWorkFields(const typNoriHani& s, typNoriHani& d) {
  d.Point = s.Point;
  // Starts at 1, so the target's Pich[0] keeps its value.
  for (int k = 1; k <= 4; ++k) d.Pich[k] = s.Pich[k];
  d.HaitiType = s.HaitiType;
  d.JyogaiFlag = s.JyogaiFlag;
  d.Jyogai = s.Jyogai;
  d.LineType = s.LineType;
  d.Memo = s.Memo;
}

void CopyNorimenToWork(LayoutConditions& lc) {
  for (int r = 0; r <= 9; ++r) CopyWorkFields(lc.NoriHani[r], lc.NoriHaniWork[r]);
}

// Collects where the circle crosses the ground line, segment by segment, up to 100 points. Returns
// 0 for fewer than two crossings, 1 for exactly two and 2 for more, when the caller has to choose
// a pair from out.
int16_t Get_TanenkoKouten(const TerrainData& t, double cx, double cy, double r, std::vector<typZahyou>& out) {
  out.clear();
  const typSlideArc arc{cx, cy, r, 0, 360};
  const auto& g = t.TikeiZahyou[kGroundLine];
  for (int k = 0; k <= t.TikeiZahyouCount[kGroundLine] - 2 && out.size() < 100; ++k) {
    typZahyou p1, p2;
    const int16_t n = CommonEvent::CrossArcLine(arc, typLine{g[k].X, g[k].Y, g[k + 1].X, g[k + 1].Y}, p1, p2);
    if (n >= 1) out.push_back(p1);
    if (n == 2 && out.size() < 100) out.push_back(p2);
  }
  if (out.size() < 2) return 0;
  return out.size() == 2 ? 1 : 2;
}

void ClearSuberi(TerrainData& t) {
  t.TikeiZahyouCount[kSlipLine] = 0;
  t.TikeiZahyou[kSlipLine].fill(typZahyou{});
  t.SuberiPointType.fill(0);
}

void ApplyTanenko(TerrainData& t, double cx, double cy, double r, const typZahyou& s, const typZahyou& e) {
  const typZahyou a{Round3(s.X), Round3(s.Y)}, b{Round3(e.X), Round3(e.Y)};
  // The middle point is taken from the unrounded ends, from the centre through the middle of the
  // chord at distance r: centre (0, 0), r = 5 and ends (-3, -4), (3, -4) give (0, -5).
  const typZahyou m = MathModule::GetPointAlongLine(typLine{cx, cy, (s.X + e.X) / 2, (s.Y + e.Y) / 2}, r);
  t.TikeiZahyouCount[kSlipLine] = 3;
  t.TikeiZahyou[kSlipLine][0] = a;
  t.TikeiZahyou[kSlipLine][1] = {Round3(m.X), Round3(m.Y)};
  t.TikeiZahyou[kSlipLine][2] = b;
  for (int k = 0; k < 3; ++k) t.SuberiPointType[k] = 1;
}

}  // namespace terrainedit
