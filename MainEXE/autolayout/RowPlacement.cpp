#include "MainEXE/autolayout/RowPlacement.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace autolayout {

// Points along one line as MathModule::GetPointAlongLine gives them, the
// line's direction worked out once for all the rows on it. Named, as the
// faces hold them.
class AlongLine {
 public:
  AlongLine(const typZahyou& from, const typZahyou& to)
      : o_(from), a_(-CommonEvent::GetAtnAngle(to.Y - from.Y, to.X - from.X)), c_(std::cos(a_)), s_(std::sin(a_)) {}
  typZahyou At(double d) const { return {o_.X + d * c_, o_.Y - d * s_}; }

 private:
  typZahyou o_;
  double a_, c_, s_;
};

namespace {

double LineAngleDeg(const typZahyou& p, const typZahyou& q) {
  return RoundDecimals(RadToDeg(CommonEvent::GetLineAngle({p.X, p.Y, q.X, q.Y})), 1);
}

// Rows that fit on a usable face of length L.
int Capacity(double L, double start, double end, double b, int16_t maxAnc) {
  int cap = 0;
  if (b != 0) {
    const double q = (L - start - end) / b;
    // A face far too short or too long for its spacing: the row count of a
    // 16-bit field is the most any face can take.
    const float qs = static_cast<float>(std::clamp(q, -30000.0, 30000.0));
    const int k = static_cast<int>(CommonEvent::RoundDown(qs, 0));
    cap = k > 0 ? k + 1 : 1;
  }
  if (maxAnc != vb::kNotEnteredInt && cap > maxAnc) cap = std::max<int>(maxAnc, 0);
  return cap;
}

}  // namespace

struct FaceGeometry {
  struct Segment {
    typZahyou s0, s1;
    double len;   // GetTwoPointLength
    double face;  // LineAngleDeg
    AlongLine up;
  };
  struct Range {
    bool used = false;  // both points on the ground line
    typZahyou T{}, B{};
    double fa = 0;      // face angle, folded to 0..90
    double L = 0;       // length less the exclusions
    // A single-line face: its ends inside the exclusions, angle, direction.
    typZahyou P1{}, P2{};
    double face = 0;
    std::optional<AlongLine> up;
    std::vector<Segment> segs;  // a polyline face from its bottom end
    typNoriHani r;              // the range as the faces were made of it
  };
  std::array<Range, 10> ranges;
  // Unique to each made geometry (never reused, even at the address of one
  // gone), so heads kept for it are known to be of these faces and ranges.
  uint64_t serial = 0;
};

namespace {

FaceGeometry::Range MakeRange(const PlacementInput& in, const typNoriHani& r) {
  FaceGeometry::Range g;
  g.r = r;
  const auto has = [&](int no) { return no >= 1 && static_cast<size_t>(no) <= in.ground.size(); };
  const auto ground = [&](int no) { return in.ground[static_cast<size_t>(no - 1)]; };
  if (r.Point[0] <= 0 || r.Point[1] <= 0 || !has(r.Point[0]) || !has(r.Point[1])) return g;
  g.used = true;
  g.T = ground(r.Point[0]);
  g.B = ground(r.Point[1]);
  g.fa = RoundDecimals(RadToDeg(CommonEvent::GetAngle(g.B, g.T)), 1);
  if (g.fa > 90) g.fa = 180 - g.fa;
  const double exTop = r.JyogaiFlag == 1 ? r.Jyogai[0] : 0;
  const double exBottom = r.JyogaiFlag == 1 ? r.Jyogai[1] : 0;
  if (r.LineType == 0) {
    g.L = GetTwoPointLength(g.T, g.B) - exTop - exBottom;
    g.P1 = Along(g.B, g.T, exBottom);
    g.P2 = Along(g.T, g.B, exTop);
    g.face = LineAngleDeg(g.P1, g.P2);
    g.up.emplace(g.P1, g.P2);
    return g;
  }
  const int t = r.Point[0], u = r.Point[1];
  for (int k = std::min(t, u); k < std::max(t, u); ++k) g.L += GetTwoPointLength(ground(k), ground(k + 1));
  g.L -= exTop + exBottom;
  std::vector<typZahyou> poly;
  for (int k = u;; k += (t >= u ? 1 : -1)) {
    poly.push_back(ground(k));
    if (k == t) break;
  }
  // Cut the bottom exclusion away; a face shorter than it keeps no row.
  if (exBottom > 0) {
    double remain = exBottom;
    size_t seg = 0;
    while (seg + 1 < poly.size()) {
      const double len = GetTwoPointLength(poly[seg], poly[seg + 1]);
      if (len > remain) break;
      remain -= len;
      ++seg;
    }
    if (seg + 1 >= poly.size()) {
      poly.clear();
    } else {
      const typZahyou cut = Along(poly[seg], poly[seg + 1], remain);
      poly.erase(poly.begin(), poly.begin() + static_cast<std::ptrdiff_t>(seg));
      poly[0] = cut;
    }
  }
  for (size_t k = 0; k + 1 < poly.size(); ++k)
    g.segs.push_back(
        {poly[k], poly[k + 1], GetTwoPointLength(poly[k], poly[k + 1]), LineAngleDeg(poly[k], poly[k + 1]), {poly[k], poly[k + 1]}});
  return g;
}

void Reset(Placement& p) {
  p.rows.clear();
  p.labels.clear();
  p.slipCross.clear();
  p.slipAngleSum = 0;
  p.ancDirRad = 0;
  p.ancDir = {1, 0};
  p.rangeRowCount.fill(-1);
  p.margins.fill({});
  for (auto& pts : p.rangeAncPoints) pts.clear();
  p.faceAngle.fill(0);
  p.mountAngle.fill(0);
  p.noriList.clear();
  p.headsFill = 0;
  p.error = 0;
  p.rowsLeft = 0;
  p.tableFull = false;
}

// Byte for byte, so the same values to the bit; a difference in the
// padding alone only starts the casts afresh.
bool SameLine(std::span<const DrawPoint> kept, std::span<const DrawPoint> line) {
  return kept.size() == line.size() && (line.empty() || std::memcmp(kept.data(), line.data(), line.size_bytes()) == 0);
}

// The kept casts hold for these inputs; otherwise they are started afresh.
void KeepCastsFor(const PlacementInput& in, PlacementScratch& s) {
  if (in.linesStamp != 0 && s.castStamp == in.linesStamp) return;
  s.castStamp = in.linesStamp;
  s.castTurn = 0;
  if (SameLine(s.castSlip, in.slip) && SameLine(s.castAnchorage, in.anchorage) && s.castSlopeFlag == in.slopeFlag &&
      s.castAnchorageDirFlag == in.anchorageDirFlag && s.castMarginDir == in.marginDir &&
      Bits(s.castMargin) == Bits(in.margin))
    return;
  s.casts.Clear();
  s.slipAngles.clear();
  s.castSlip.assign(in.slip.begin(), in.slip.end());
  s.castAnchorage.assign(in.anchorage.begin(), in.anchorage.end());
  s.castSlopeFlag = in.slopeFlag;
  s.castAnchorageDirFlag = in.anchorageDirFlag;
  s.castMarginDir = in.marginDir;
  s.castMargin = in.margin;
}

// What the heads depend on: the faces (their ground and ranges), the
// vertical spacing and the rows.
std::array<uint64_t, 3> HeadsKey(const FaceGeometry& faces, const PlacementInput& in) {
  return {faces.serial, Bits(in.b), static_cast<uint64_t>(static_cast<int64_t>(in.m))};
}

}  // namespace

// The heads of a placement, in placement order, and everything of it that
// depends neither on the inclination nor on the casts: the walk up the
// faces reads only the ground, the ranges, the vertical spacing and the
// rows, and a cast changes nothing it goes on with.
struct PlacedHeads {
  std::array<uint64_t, 3> key{};  // HeadsKey of the heads; serial 0 for none
  struct Head {
    typZahyou H;
    double face;
  };
  std::vector<Head> heads;
  std::array<size_t, 10> begin{}, end{};  // the heads of each range
  // The ranges with both points on the ground, in increasing order.
  std::array<uint8_t, 10> used{};
  size_t usedN = 0;
  std::array<bool, 10> angleCheck{};      // rows were left for the range: its mounting angle is checked
  std::array<int16_t, kRanges> rangeRowCount{};
  std::array<RangeMargin, kRanges> margins{};
  std::array<std::vector<typZahyou>, kRanges> rangeAncPoints{};
  std::array<double, kRanges> faceAngle{};
  std::vector<NoriItem> noriList;
  int rowsLeft = 0;
  uint64_t fill = 0;  // numbers each walk, so a placement knows whose values it holds
};

namespace {

// Places the heads of the inputs into g, as the walk up the faces has
// always placed them.
class HeadWalker {
 public:
  HeadWalker(const PlacementInput& in, const FaceGeometry& faces, PlacedHeads& g) : in_(in), faces_(faces), g_(g) {}

  void Run() {
    PlacedHeads& g = g_;
    g.heads.clear();
    g.begin.fill(0);
    g.end.fill(0);
    g.usedN = 0;
    g.angleCheck.fill(false);
    g.rangeRowCount.fill(-1);
    g.margins.fill({});
    for (auto& pts : g.rangeAncPoints) pts.clear();
    g.faceAngle.fill(0);
    g.noriList.clear();
    int rowsLeft = in_.m;
    const double b = in_.b;
    for (int i = 0; i < 10; ++i) {
      const FaceGeometry::Range& f = faces_.ranges[static_cast<size_t>(i)];
      if (!f.used) continue;
      const typNoriHani& r = f.r;
      g.used[g.usedN++] = static_cast<uint8_t>(i);
      g.faceAngle[i] = f.fa;

      double start = 0;
      if (r.HaitiType == 1 || r.HaitiType == 2) start = r.Pich[r.HaitiType];
      else if (r.HaitiType == 3 || r.HaitiType == 4) start = b * r.Pich[r.HaitiType];
      double end = start;
      if (r.AncEndType == 1) end = b * r.AncEndRitu;
      else if (r.AncEndType == 2) end = r.AncEndLength;
      if (r.HaitiType == 0) start = end;

      g.begin[static_cast<size_t>(i)] = g.heads.size();
      rowsLeft = r.LineType == 0 ? SingleLine(f, b, rowsLeft, start, end, i) : Polyline(f, b, rowsLeft, start, end, i);
      g.end[static_cast<size_t>(i)] = g.heads.size();

      NoriItem item;
      item.range = static_cast<int16_t>(i);
      item.Tate = b;
      if (r.HaitiType >= 0 && r.HaitiType <= 4) {
        item.haitiSet = true;
        item.haitiType = r.HaitiType == 1 || r.HaitiType == 3 ? 1 : 0;
        item.AncHanare = start;
      }
      item.TopPoint = f.T;
      item.BottomPoint = f.B;
      item.lineType = r.LineType;
      item.AncNum = g.rangeRowCount[i];
      if (r.JyogaiFlag != 0) {
        item.JyogaiTop = r.Jyogai[0];
        item.JyogaiBottom = r.Jyogai[1];
      }
      g.noriList.push_back(item);
    }
    g.rowsLeft = rowsLeft;
  }

 private:
  // Section common to both face kinds: the count, the margins. Returns n,
  // the rows this face takes.
  int Fit(double L, double b, int rowsLeft, double& start, double end, int i, bool swapMargins) {
    const typNoriHani& r = faces_.ranges[static_cast<size_t>(i)].r;
    const int cap = Capacity(L, start, end, b, r.MaxAnc);
    g_.angleCheck[static_cast<size_t>(i)] = rowsLeft > 0;
    const int n = std::max(0, std::min(rowsLeft, cap));
    RangeMargin& mg = g_.margins[i];
    mg.FaceLength = L;
    if (L > 0 && n != 0) g_.rangeRowCount[i] = static_cast<int16_t>(n);
    const double rest = L - (n - 1) * b;
    switch (r.HaitiType) {
      case 0:
        mg.TopMargin = Round3(rest / 2);
        mg.BottomMargin = Round3(rest - mg.TopMargin);
        start = mg.BottomMargin;
        break;
      case 1:
      case 3:
        mg.TopMargin = start;
        mg.BottomMargin = Round3(rest - start);
        break;
      case 2:
      case 4:
        mg.BottomMargin = start;
        mg.TopMargin = Round3(rest - start);
        break;
      default:
        break;
    }
    if (swapMargins && r.HaitiType >= 1 && r.HaitiType <= 4) std::swap(mg.TopMargin, mg.BottomMargin);
    return n;
  }

  int SingleLine(const FaceGeometry::Range& f, double b, int rowsLeft, double& start, double end, int i) {
    const int n = Fit(f.L, b, rowsLeft, start, end, i, f.B.Y > f.T.Y);
    auto& pts = g_.rangeAncPoints[i];
    double s = g_.margins[i].BottomMargin;
    for (int k = 0; k < n; ++k) {
      const typZahyou H = f.up->At(s);
      s += b;
      g_.heads.push_back({H, f.face});
      pts.push_back(H);
    }
    return rowsLeft - n;
  }

  int Polyline(const FaceGeometry::Range& f, double b, int rowsLeft, double& start, double end, int i) {
    const int n = Fit(f.L, b, rowsLeft, start, end, i, false);
    auto& pts = g_.rangeAncPoints[i];
    double carry = g_.margins[i].BottomMargin;
    int left = n;
    for (size_t seg = 0; seg < f.segs.size() && left > 0; ++seg) {
      const FaceGeometry::Segment& sg = f.segs[seg];
      const double len = sg.len;
      const int atStart = left;
      int here = 0;
      for (int k = 0; k < atStart; ++k) {
        const double pos = Round3(k * b + carry);
        if (CommonEvent::CompareReal(pos, ">", len)) {
          carry = Round3(pos - len);
          left -= here;
          break;
        }
        ++here;
        if (left == here) left = 0;
        const typZahyou H = sg.up.At(pos);
        g_.heads.push_back({H, sg.face});
        pts.push_back(H);
      }
    }
    return rowsLeft - n;
  }

  const PlacementInput& in_;
  const FaceGeometry& faces_;
  PlacedHeads& g_;
};

class Walker {
 public:
  Walker(const PlacementInput& in, Placement& out, PlacementScratch& scratch)
      : in_(in), p_(out), scratch_(scratch), hits_(scratch.hits), casts_(scratch.casts) {
    KeepCastsFor(in_, scratch);
    // What Run assigns whole from the heads is not cleared first.
    p_.rows.clear();
    p_.labels.clear();
    p_.slipCross.clear();
    p_.slipAngleSum = 0;
    p_.ancDirRad = 0;
    p_.ancDir = {1, 0};
    p_.mountAngle.fill(0);
    p_.error = 0;
    p_.rowsLeft = 0;
    p_.tableFull = false;
    Direction();
  }

  void Run() {
    const PlacedHeads& g = Heads();
    // What the heads give is written again only where out holds it of
    // other heads (a fill is never numbered twice).
    if (p_.headsFill != g.fill) {
      p_.rangeRowCount = g.rangeRowCount;
      p_.margins = g.margins;
      for (size_t i = 0; i < kRanges; ++i)
        p_.rangeAncPoints[i].assign(g.rangeAncPoints[i].begin(), g.rangeAncPoints[i].end());
      p_.faceAngle = g.faceAngle;
      p_.noriList.assign(g.noriList.begin(), g.noriList.end());
      p_.headsFill = g.fill;
    }
    // The inclination's part, range by range in the walk's order: the
    // mounting angle and its check, then the range's casts.
    for (size_t n = 0; n < g.usedN; ++n) {
      const size_t u = g.used[n];
      const int i = static_cast<int>(u);
      p_.mountAngle[i] = 90 - (in_.alpha + g.faceAngle[i]);
      if (g.angleCheck[u] && in_.angleLimitOn &&
          CommonEvent::CompareReal(std::fabs(p_.mountAngle[i]), ">", in_.angleLimit))
        p_.error = 7;
      for (size_t k = g.begin[u]; k < g.end[u]; ++k) Cast(g.heads[k].H, g.heads[k].face, i);
    }
    if (in_.withLabels) LabelsByDecreasingY(p_.labels);
    if (g.rowsLeft != 0 || p_.tableFull) p_.error = 3;
    p_.rowsLeft = g.rowsLeft;
  }

 private:
  // The heads kept in the scratch when they were placed on these faces at
  // this spacing and row count, else placed afresh.
  const PlacedHeads& Heads() {
    if (!scratch_.heads) scratch_.heads = std::make_shared<PlacedHeads>();
    PlacedHeads& g = *scratch_.heads;
    std::shared_ptr<const FaceGeometry> own;
    if (!in_.faces) own = PrepareFaces(in_);
    const FaceGeometry& faces = in_.faces ? *in_.faces : *own;
    const std::array<uint64_t, 3> key = HeadsKey(faces, in_);
    if (key == g.key) return g;
    static std::atomic<uint64_t> fills{0};
    HeadWalker(in_, faces, g).Run();
    g.key = key;
    g.fill = ++fills;
    return g;
  }

  // Every anchor of the combination is cast the same way. The direction
  // follows from the inclination and the orientation alone, so one kept
  // for them is the one worked out again (the inclinations of a run come
  // round again for every spacing and row count).
  void Direction() {
    PlacementScratch::Direction* kept = nullptr;
    // The inclinations mostly come in the order they came before: the
    // search starts after the one met last.
    const size_t n = scratch_.dirs.size();
    for (size_t k = 1; k <= n && !kept; ++k) {
      PlacementScratch::Direction& d = scratch_.dirs[(scratch_.lastDir + k) % n];
      if (d.used && Bits(d.alpha) == Bits(in_.alpha) && d.slopeFlag == in_.slopeFlag) {
        kept = &d;
        scratch_.lastDir = (scratch_.lastDir + k) % n;
      }
    }
    if (!kept) {
      kept = &scratch_.dirs[scratch_.nextDir];
      scratch_.lastDir = scratch_.nextDir;
      scratch_.nextDir = (scratch_.nextDir + 1) % n;
      const double angle = in_.slopeFlag != 0 ? Reverse180(in_.alpha) : in_.alpha;
      kept->used = true;
      kept->alpha = in_.alpha;
      kept->slopeFlag = in_.slopeFlag;
      kept->rad = DegToRad(360 - angle);
      kept->cos = std::cos(kept->rad);
      kept->sin = std::sin(kept->rad);
    }
    dirRad_ = kept->rad;
    dirCos_ = kept->cos;
    dirSin_ = kept->sin;
  }

  void Cast(const typZahyou& H, double face, int range) {
    if (p_.rows.size() >= static_cast<size_t>(kMaxAnchors) ||
        p_.slipCross.size() >= static_cast<size_t>(kMaxAnchors)) {
      p_.tableFull = true;
      return;
    }
    AnchorToGround(H, face, range);
  }

  // Everything of a cast but the head, face and range comes from the run's
  // lines and the inclination: a head cast before at this inclination
  // gives what it gave then.
  // The cast of H at the inclination, kept or made, its place kept for the
  // turn (as far as a run's casts may reach).
  [[gnu::noinline]] const AnchorCast& Found(const BitMemo<3, AnchorCast>::Key& key, const typZahyou& H, size_t turn) {
    const size_t i = casts_.IndexOf(key, [&](AnchorCast& made) {
      made = CastAnchor(H);
      made.id = ++scratch_.castsMade;
    });
    std::vector<uint32_t>& order = scratch_.castOrder;
    if (turn < order.size()) order[turn] = static_cast<uint32_t>(i);
    else if (turn == order.size() && turn < (size_t{1} << 16)) order.push_back(static_cast<uint32_t>(i));
    return casts_.Value(i);
  }

  [[gnu::flatten]] void AnchorToGround(const typZahyou& H, double face, int range) {
    p_.ancDirRad = dirRad_;
    // The kept cosine and sine were worked out by std::cos and std::sin
    // from these very bits of the angle.
    p_.ancDir = {dirCos_, dirSin_};
    const BitMemo<3, AnchorCast>::Key key{Bits(H.X), Bits(H.Y), Bits(in_.alpha)};
    const size_t turn = scratch_.castTurn++;
    std::vector<uint32_t>& order = scratch_.castOrder;
    const AnchorCast* kept = turn < order.size() ? casts_.At(order[turn], key) : nullptr;
    if (!kept) kept = &Found(key, H, turn);
    const AnchorCast& c = *kept;
    if (c.outcome == AnchorCast::kNoSlip) {
      p_.error = 4;
      return;
    }
    p_.slipCross.push_back(c.slipCross);
    if (c.outcome == AnchorCast::kNoAnchorage) {
      p_.error = 4;
      return;
    }
    AnchorRow row;
    row.head = H;
    row.faceAngle = face;
    row.rangeNo = static_cast<int16_t>(range);
    row.freeLen = c.freeLen;
    row.slipAngle = c.slipAngle;
    row.cast = c.id;
    p_.rows.push_back(row);
    if (in_.withLabels) p_.labels.push_back(c.label);
    p_.slipAngleSum += c.slipAngle;
  }

  // The slip angle of a straight slip segment follows from its two ends
  // and the orientation alone, which are those the kept casts were cast to
  // (the table goes with them): kept once worked out.
  double SegmentAngle(size_t j, const DrawPoint& d, const DrawPoint& e) {
    std::vector<PlacementScratch::SegmentAngle>& kept = scratch_.slipAngles;
    if (j >= kept.size()) kept.resize(in_.slip.size());
    PlacementScratch::SegmentAngle& k = kept[j];
    if (!k.kept) {
      const double dx = d.X - e.X, dy = d.Y - e.Y;
      if (dx == 0) {
        k.deg = 90;
      } else {
        double at = std::atan(dy / dx);
        if (in_.slopeFlag == 1) at = -at;
        k.deg = RadToDeg(at);
      }
      k.kept = true;
    }
    return k.deg;
  }

  AnchorCast CastAnchor(const typZahyou& H) {
    AnchorCast c;
    const typZahyou E{H.X + 10000 * dirCos_, H.Y + 10000 * dirSin_};
    const typLine R{H.X, H.Y, E.X, E.Y};
    const int16_t side = in_.slopeFlag == 0 ? 1 : 0;

    bool found = false;
    double slipAngle = 0;
    RayAgainstPolyline slipRay(R);
    for (size_t j = 0; j + 1 < in_.slip.size(); ++j) {
      const DrawPoint& d = in_.slip[j];
      typZahyou X{};
      if (d.IsArc != 0) {
        double al = 0;
        if (MathModule::CrossRayArc(H, DegToRad(in_.alpha), d.Arc, side, X, al)) {
          slipAngle = RadToDeg(al);
          found = true;
        }
      } else {
        const DrawPoint& e = in_.slip[j + 1];
        if (slipRay.Cross(j, d.X, d.Y, e.X, e.Y, X)) {
          slipAngle = SegmentAngle(j, d, e);
          found = true;
        }
      }
      if (found) {
        c.slipCross = X;
        break;
      }
    }
    if (!found) return c;
    c.outcome = AnchorCast::kNoAnchorage;

    if (!in_.anchorageShifted && !ownShifted_) ownShifted_ = ShiftedAnchorage(in_);
    const std::vector<typZahyou>& Q = in_.anchorageShifted ? *in_.anchorageShifted : *ownShifted_;
    hits_.clear();
    std::vector<typZahyou>& hits = hits_;
    RayAgainstPolyline anchorageRay(R);
    for (size_t j = 0; j + 1 < Q.size(); ++j) {
      typZahyou X{};
      if (j < in_.anchorage.size() && in_.anchorage[j].IsArc != 0) {
        typSlideArc arc = in_.anchorage[j].Arc;
        if (in_.marginDir == 0) arc.radius += in_.margin;
        double al = 0;
        if (MathModule::CrossRayArc(H, DegToRad(in_.alpha), arc, side, X, al)) hits.push_back(X);
      } else if (anchorageRay.Cross(j, Q[j].X, Q[j].Y, Q[j + 1].X, Q[j + 1].Y, X)) {
        hits.push_back(X);
      }
    }
    if (hits.empty()) return c;
    typZahyou A = hits[0];
    for (size_t j = 1; j < hits.size(); ++j)
      if (in_.slopeFlag == 0 ? hits[j].X < A.X : hits[j].X > A.X) A = hits[j];
    if (in_.marginDir == 1) A = {A.X + in_.margin * dirCos_, A.Y + in_.margin * dirSin_};

    c.outcome = AnchorCast::kCast;
    c.freeLen = GetTwoPointLength(A, H);
    c.slipAngle = slipAngle;
    const double len = std::hypot(H.X - A.X, H.Y - A.Y);
    c.label = H;
    if (len > 0) c.label = {H.X + 1.5 * (H.X - A.X) / len, H.Y + 1.5 * (H.Y - A.Y) / len};
    return c;
  }

  const PlacementInput& in_;
  Placement& p_;
  PlacementScratch& scratch_;
  std::vector<typZahyou>& hits_;
  BitMemo<3, AnchorCast>& casts_;
  std::optional<std::vector<typZahyou>> ownShifted_;
  double dirRad_ = 0, dirCos_ = 0, dirSin_ = 0;
};

}  // namespace

void LabelsByDecreasingY(std::vector<typZahyou>& lab) {
  // As a stable sort, without its buffer: a face holds few rows. The heads
  // go up the faces, so the labels mostly come in strictly increasing Y:
  // with no two equal, the sort is their reverse.
  size_t rising = 1;
  while (rising < lab.size() && lab[rising].Y > lab[rising - 1].Y) ++rising;
  if (rising >= lab.size()) {
    std::reverse(lab.begin(), lab.end());
    return;
  }
  for (size_t k = 1; k < lab.size(); ++k) {
    const typZahyou v = lab[k];
    size_t j = k;
    for (; j > 0 && v.Y > lab[j - 1].Y; --j) lab[j] = lab[j - 1];
    lab[j] = v;
  }
}

uint64_t NewLinesStamp() {
  static std::atomic<uint64_t> made{0};
  return ++made;
}

std::shared_ptr<const FaceGeometry> PrepareFaces(const PlacementInput& in) {
  static std::atomic<uint64_t> made{0};
  auto g = std::make_shared<FaceGeometry>();
  g->serial = ++made;
  if (in.ranges)
    for (size_t i = 0; i < g->ranges.size(); ++i) g->ranges[i] = MakeRange(in, (*in.ranges)[i]);
  return g;
}

bool RayAgainstPolyline::Cross(size_t j, double px, double py, double qx, double qy, typZahyou& X) {
  // The same products of the same differences for every vertex, R's
  // direction taken once.
  const auto side = [this](double x, double y) { return ex_ * (y - R_.Y1) - (x - R_.X1) * ey_; };
  const double sp = j == next_ ? nextSide_ : side(px, py);
  const double sq = side(qx, qy);
  next_ = j + 1;
  nextSide_ = sq;
  // An end on an end of R, which the segment test takes as a crossing, has
  // a side of exactly 0 (a NaN side fails the comparison): neither is
  // passed over.
  if (sp * sq > 0) return false;
  return MathModule::SegmentsCross(R_, {px, py, qx, qy}, X);
}

std::vector<typZahyou> ShiftedAnchorage(const PlacementInput& in) {
  std::vector<typZahyou> Q;
  Q.reserve(in.anchorage.size());
  for (const DrawPoint& d : in.anchorage) Q.push_back({d.X, d.Y});
  if (in.marginDir == 0 && Q.size() >= 2) {
    std::vector<typZahyou> src(Q.size() + 1), out(Q.size() + 1);
    std::copy(Q.begin(), Q.end(), src.begin() + 1);
    const int16_t sideQ = in.anchorageDirFlag == 1 ? 1 : 0;
    const int16_t nq = MathModule::OffsetPolyline(src, static_cast<int16_t>(Q.size()), in.margin, sideQ, out, 0);
    Q.assign(out.begin() + 1, out.begin() + 1 + std::max<int16_t>(nq, 0));
  }
  return Q;
}

void PlaceAnchorRows(const PlacementInput& in, Placement& out, PlacementScratch& scratch) {
  if (!in.ranges) {
    Reset(out);
    out.rowsLeft = in.m;
    if (in.m != 0) out.error = 3;
    return;
  }
  Walker(in, out, scratch).Run();
}

Placement PlaceAnchorRows(const PlacementInput& in) {
  Placement p;
  PlacementScratch scratch;
  PlaceAnchorRows(in, p, scratch);
  return p;
}

double GetTateKankaku(const LayoutConditions& lc, double a) {
  return lc.TateKankakuType == 0 ? lc.TateKankakuRitu * a : lc.TateKankakuKotei;
}

}  // namespace autolayout
