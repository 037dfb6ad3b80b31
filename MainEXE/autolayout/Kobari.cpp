#include "MainEXE/autolayout/Kobari.h"

#include <cmath>

#include "MainEXE/autolayout/HanSelection.h"
#include "MainEXE/autolayout/LayoutGeometry.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"

namespace autolayout {

namespace {

bool Equal(const typZahyou& a, const typZahyou& b) { return a.X == b.X && a.Y == b.Y; }

bool Designated(const typNoriHani& r) { return r.Point[0] >= 1 && r.Point[1] >= 1; }

bool PointOk(const HanDrawContext& c, int no) { return no >= 1 && no <= static_cast<int>(c.ground.size()); }
const typZahyou& G(const HanDrawContext& c, int no) { return c.ground[static_cast<size_t>(no - 1)]; }

// The face of range i from its bottom end toward its top end: the ground
// points of a continuous range, the two ends less the exclusions of a
// straight one.
std::vector<typZahyou> FacePoints(const HanDrawContext& c, int i) {
  std::vector<typZahyou> f;
  if (i < 0 || i > 9 || !c.ranges) return f;
  const typNoriHani& r = (*c.ranges)[static_cast<size_t>(i)];
  const int t = r.Point[0], u = r.Point[1];
  if (!PointOk(c, t) || !PointOk(c, u)) return f;
  if (r.LineType != 0) {
    const int step = t >= u ? 1 : -1;
    for (int k = u;; k += step) {
      f.push_back(G(c, k));
      if (k == t) break;
    }
    return f;
  }
  const double exTop = r.JyogaiFlag == 1 ? r.Jyogai[0] : 0;
  const double exBottom = r.JyogaiFlag == 1 ? r.Jyogai[1] : 0;
  const typZahyou T = G(c, t), U = G(c, u);
  f.push_back(Equal(T, U) ? U : Along(U, T, exBottom));
  f.push_back(Equal(T, U) ? T : Along(T, U, exTop));
  return f;
}

// Moves an end of the top edge onto an outline's side: the segment a-b
// (b the end) crossed with the side; when they miss, the segment taken 5 m
// long from a (back 5 m from b for the start, reverse) and crossed again.
void EndOnSide(const typZahyou& from, typZahyou& end, const typZahyou& s1, const typZahyou& s2, bool atStart) {
  typZahyou X{};
  const typLine side = LineFromTo(s1, s2);
  if (MathModule::GetCrossPoint(1, atStart ? LineFromTo(end, from) : LineFromTo(from, end), side, X) == 3) {
    end = X;
    return;
  }
  const typLine seg = atStart ? LineFromTo(Along(end, from, -5), from) : LineFromTo(from, Along(from, end, 5));
  if (MathModule::GetCrossPoint(1, seg, side, X) == 3) end = X;
}

}  // namespace

int RangeHoldingX(const HanDrawContext& c, double x) {
  if (!c.ranges) return -1;
  for (int i = 0; i <= 9; ++i) {
    const typNoriHani& r = (*c.ranges)[static_cast<size_t>(i)];
    if (!Designated(r) || !PointOk(c, r.Point[0]) || !PointOk(c, r.Point[1])) continue;
    const double tx = G(c, r.Point[0]).X, ux = G(c, r.Point[1]).X;
    if (c.slopeFlag != 0 ? (ux >= x && x >= tx) : (ux <= x && x <= tx)) return i;
  }
  return -1;
}

std::optional<KobariShape> GetKobariShape(const HanDrawContext& c, const typAutoCalcHanN& waku, const KobariRows& rows,
                                          double t, double h, double w) {
  typZahyou BA{}, BB{};
  if (!HanBasePoint(c, rows.headA, rows.farA, rows.angleA, t, h, BA)) return std::nullopt;
  if (!HanBasePoint(c, rows.headB, rows.farB, rows.angleB, t, h, BB)) return std::nullopt;
  const Corners OA = BodyCorners(c, BA, rows.angleA, w, h);
  const Corners OB = BodyCorners(c, BB, rows.angleB, w, h);

  // The placement knows the range of row A; only without it is the range
  // looked for by X, which a range sharing its end point could take.
  const int range = rows.rangeA >= 0 && rows.rangeA <= 9 ? rows.rangeA : RangeHoldingX(c, rows.headA.X);
  KobariShape s;
  if (waku.KobariDanmen != 0) {
    s.bw = s.bh = waku.KobariSize / 1000;
  } else {
    // The main beam of the rows' own range: a case need not use range 0.
    const typHanHaniKekka& main = c.Range(range >= 0 ? range : 0);
    s.bw = main.BodyWidth / 1000.0;
    s.bh = main.BodyHeight / 1000.0;
  }

  // Base: from the upper corner of A's outline along the face to the lower
  // corner of B's. A face point joins it when it lies strictly between the
  // two corners in the direction the face rises: the band then follows a
  // bend of the face between the rows on a slope of either orientation.
  const typZahyou S = OA[1], E = OB[2];
  const std::vector<typZahyou> face = FacePoints(c, range);
  const double rise = face.size() >= 2 ? face.back().X - face.front().X : E.X - S.X;
  s.base.push_back(S);
  if ((E.X - S.X) * rise > 0)
    for (const typZahyou& f : face)
      if ((f.X - S.X) * (E.X - f.X) > 0 && !Equal(f, s.base.back())) s.base.push_back(f);
  if (!Equal(E, s.base.back())) s.base.push_back(E);
  const size_t n = s.base.size();

  // Top edge: the base shifted to the air side by the beam height, point
  // for point in the base's order (from A to B on either orientation).
  std::vector<typZahyou> P1(n + 1), Q1(n + 1);
  for (size_t i = 0; i < n; ++i) P1[i + 1] = s.base[i];
  const int16_t side = c.slopeFlag == 0 ? 1 : 0;
  const int16_t m = MathModule::OffsetPolyline(P1, static_cast<int16_t>(n), s.bh, side, Q1, c.groundDirFlag);
  if (n >= 2 && static_cast<size_t>(m) == n) {
    s.top.assign(Q1.begin() + 1, Q1.end());
    EndOnSide(s.top[n - 2], s.top[n - 1], OB[2], OB[3], false);
    EndOnSide(s.top[1], s.top[0], OA[1], OA[4], true);
  } else {
    s.top = s.base;  // a base of one point has no length to shift
  }

  // The beam stands at half the base's length.
  double total = 0;
  for (size_t i = 0; i + 1 < n; ++i) total += GetTwoPointLength(s.base[i], s.base[i + 1]);
  const double half = total / 2;
  typZahyou Mp = s.base[0];
  double run = 0;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double len = GetTwoPointLength(s.base[i], s.base[i + 1]);
    run += len;
    if (run > half) {
      Mp = Along(s.base[i], s.base[i + 1], len - (run - half));
      break;
    }
  }
  // On the nearest base segment (the first of equally near ones); a
  // vertical one keeps the angle of the segment taken before it.
  double best = 1e30, W = 0;
  s.mid = Mp;
  for (size_t i = 0; i + 1 < n; ++i) {
    const typZahyou N = MathModule::GetNearestPoint(Mp, LineFromTo(s.base[i], s.base[i + 1]));
    const double d = MathModule::GetDistance(Mp, N);
    if (!(d < best)) continue;
    best = d;
    s.mid = N;
    if (s.base[i].X != s.base[i + 1].X) {
      W = RoundFmt(RadToDeg(CommonEvent::GetAngle(s.base[i], s.base[i + 1])), "0.0");
      if (W > 90 && c.slopeFlag == 0) W = 180 - W;
    }
  }
  s.angle = W;
  s.beam = BodyCorners(c, s.mid, W, s.bw, s.bh);
  return s;
}

bool DrawKobari(const HanDrawContext& c, const typAutoCalcHanN& waku, const KobariRows& rows, double t, double h,
                double w) {
  if (waku.Kobari == 0) return false;
  if (c.hanType != 1 && c.hanType != 2) return false;
  if (!c.Composing()) return false;
  const int16_t outflag = c.sheet->CADLayerOutflag[cadent::kItemStructure];
  if (outflag == 0) return false;
  const std::optional<KobariShape> s = GetKobariShape(c, waku, rows, t, h, w);
  if (!s) return false;
  if (c.cad) c.cad->SetCurrentLayer(c.Layer(cadent::kItemStructure));
  DrawRectOutline(c, s->beam, kHanColour, 1.0, 0, outflag);
  if (c.cad) {
    c.cad->SetLayerAttribute(true);
    c.cad->CreateLine();
    for (const typZahyou& p : s->base) c.cad->AddPoint(p.X, p.Y);
    for (auto q = s->top.rbegin(); q != s->top.rend(); ++q) c.cad->AddPoint(q->X, q->Y);
    c.cad->AddPoint(s->base.front().X, s->base.front().Y);
    c.cad->EntryShape();
  }
  return true;
}

void KobariWalk::AfterRow(const HanDrawContext& c, const typAutoCalcHanN& waku, std::span<const AnchorRow> rows,
                          size_t r, const typZahyou& farA, double phi, double La, double K, double t, double h,
                          double w) {
  if (r + 1 >= rows.size()) return;
  const AnchorRow& a = rows[r];
  const AnchorRow& b = rows[r + 1];
  // The rows of a range come in one run, bottom first: its span count
  // beams, then the next range starts afresh.
  const int range = a.rangeNo >= 0 && a.rangeNo < kRanges ? a.rangeNo : 10;
  if (c.Range(range).RowSpanCount > count_ && b.rangeNo == a.rangeNo) {
    KobariRows kr;
    kr.headA = a.head;
    kr.headB = b.head;
    kr.farA = farA;
    kr.farB = MathModule::GetPolarPoint(b.head, -phi, La + b.freeLen - K);
    kr.angleA = a.faceAngle;
    kr.angleB = b.faceAngle;
    kr.rangeA = a.rangeNo;
    if (DrawKobari(c, waku, kr, t, h, w)) ++drawn_;
    ++count_;
  } else {
    count_ = 0;
  }
}

}  // namespace autolayout
