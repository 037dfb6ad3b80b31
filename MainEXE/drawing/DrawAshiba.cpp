#include "MainEXE/drawing/DrawAshiba.h"

#include <string>

#include "MainEXE/drawing/basDrawAshiba.h"
#include "common/geometry/MathModule.h"

namespace basDrawAshiba {

double CDataAshibaList::GetTotalArea() const {
  double t = 0;
  for (const CDataAshibaItem& i : items)
    if (i.Area != vb::kNotEnteredDbl) t += i.Area;
  return t;
}

double CalcPolygonArea(std::span<const typZahyou> points, int16_t d) {
  if (points.empty()) return 0;
  std::vector<typZahyou> p(points.begin(), points.end());
  p.push_back(points.front());
  const size_t m = p.size();
  double sum = 0;
  if (d == -1) {
    for (size_t i = 0; i + 1 < m; ++i) sum += (p[i].X - p[i + 1].X) * (p[i].Y + p[i + 1].Y);
  } else {
    for (size_t i = m - 1; i >= 1; --i) sum += (p[i].X - p[i - 1].X) * (p[i].Y + p[i - 1].Y);
  }
  return sum / 2;
}

namespace {

bool Same(const typZahyou& a, const typZahyou& b) { return a.X == b.X && a.Y == b.Y; }

// The ground segment (1-based, of G) the point lies on; 0 when none.
size_t SegmentOf(const std::vector<typZahyou>& G, const typZahyou& p) {
  for (size_t j = 0; j + 1 < G.size(); ++j) {
    typZahyou f{};
    if (MathModule::GetFootPoint(p, {G[j].X, G[j].Y, G[j + 1].X, G[j + 1].Y}, f) > 0 &&
        MathModule::GetDistance(p, f) < 0.00001)
      return j + 1;
  }
  return 0;
}

}  // namespace

double DrawAshiba(draw::Drawing* d, const AshibaInput& in, std::span<const typZahyou> heads, double s, bool draw,
                  CDataAshibaList* out) {
  if (!in.isAshiba) return 0;
  if (in.cad) {
    in.cad->SetCurrentLayer(in.layerNo11);
    in.cad->SetLayerAttribute(true);
  }
  CDataAshibaList list;
  const int16_t dir = in.slopeFlag ? 0 : -1;
  const double w = in.slopeFlag ? in.haba : -in.haba;
  const bool drawing = draw && d;

  // The ground from a far point on the air side across the section.
  std::vector<typZahyou> G;
  if (!in.ground.empty()) {
    const typZahyou P1 = in.ground.front(), PN = in.ground.back();
    const bool forward = dir == -1 ? !(P1.X >= PN.X) : P1.X >= PN.X;
    const double farX = dir == -1 ? -9999 : 9999;
    G.push_back({farX, forward ? P1.Y : PN.Y});
    if (forward)
      G.insert(G.end(), in.ground.begin(), in.ground.end());
    else
      G.insert(G.end(), in.ground.rbegin(), in.ground.rend());
  }
  // A range drawn as one straight line: the scaffold follows its chord.
  if (in.ranges) {
    for (int i = 0; i <= 9; ++i) {
      const typNoriHani& r = (*in.ranges)[static_cast<size_t>(i)];
      const int a = r.Point[0], b = r.Point[1];
      if (a == 0 || b == 0 || r.LineType != 0 || a + 1 == b) continue;
      if (a < 1 || b < 1 || a > static_cast<int>(in.ground.size()) || b > static_cast<int>(in.ground.size())) continue;
      const typZahyou A = in.ground[static_cast<size_t>(a - 1)], B = in.ground[static_cast<size_t>(b - 1)];
      std::vector<size_t> noted;
      for (size_t k = 0; k < G.size(); ++k) {
        if (Same(G[k], B)) noted.push_back(k);
        if (!noted.empty() && Same(G[k], A)) {
          noted.push_back(k);
          break;
        }
      }
      if (noted.size() == 2 && noted[1] > noted[0] + 1)
        G.erase(G.begin() + static_cast<std::ptrdiff_t>(noted[0] + 1), G.begin() + static_cast<std::ptrdiff_t>(noted[1]));
    }
  }

  list.IsDirectRight = dir;
  bool havePlatform = false;
  typZahyou lastA{}, lastB{};
  for (size_t n = heads.size(); n-- > 0;) {
    list.items.emplace_back();
    CDataAshibaItem& item = list.items.back();
    if (d) {
      d->SetPenWidth(1.0);
      d->SetPenColor(0x3D3D3D);
      d->SetPenStyle(draw::PenSolid);
    }
    const typZahyou& h = heads[n];
    const double y = h.Y - in.hikou;
    const typLine L{-9999.999, y, 9999.999, y};
    bool found = false;
    typZahyou best{};
    double bestDist = 9999999.0;
    for (size_t j = 0; j + 1 < G.size(); ++j) {
      typZahyou X{};
      if (MathModule::GetCrossPoint(1, L, {G[j].X, G[j].Y, G[j + 1].X, G[j + 1].Y}, X) != 3) continue;
      const double dist = MathModule::GetDistance(h, X);
      if (dist < bestDist) {
        bestDist = dist;
        best = X;
        found = true;
      }
    }
    if (!found) continue;
    const typZahyou A = best, B{A.X + w, A.Y};
    if (drawing) DrawLine(*d, A.X, A.Y, B.X, B.Y, s);
    item.AshibaPoints = {A, B};
    const typLine V{B.X, B.Y, B.X, -9999.0};
    typZahyou Q{};
    if (havePlatform && MathModule::GetCrossPoint(1, V, {lastA.X, lastA.Y, lastB.X, lastB.Y}, Q) == 3) {
      if (drawing) DrawLine(*d, B.X, B.Y, Q.X, Q.Y, s);
      item.AshibaPoints.push_back(Q);
      item.AshibaPoints.push_back(lastA);
    } else {
      for (size_t j = 0; j + 1 < G.size(); ++j) {
        if (MathModule::GetCrossPoint(1, V, {G[j].X, G[j].Y, G[j + 1].X, G[j + 1].Y}, Q) != 3) continue;
        if (drawing) DrawLine(*d, B.X, B.Y, Q.X, Q.Y, s);
        item.AshibaPoints.push_back(Q);
        break;
      }
    }
    havePlatform = true;
    lastA = A;
    lastB = B;
    // Closed along the ground from the drop back to the platform's start.
    const size_t ja = SegmentOf(G, item.AshibaPoints.front());
    const size_t jb = SegmentOf(G, item.AshibaPoints.back());
    if (jb > 0 && ja != jb) {
      for (size_t m = jb + 1; m <= ja; ++m) {
        const typZahyou& g = G[m - 1];
        if (drawing) DrawLine(*d, item.AshibaPoints.back().X, item.AshibaPoints.back().Y, g.X, g.Y, s);
        item.AshibaPoints.push_back(g);
      }
    }
    item.Area = CalcPolygonArea(item.AshibaPoints, list.IsDirectRight);
  }
  const double total = vb::FormatRound(list.GetTotalArea(), 3);

  // The polygons themselves, closed, on the scaffold layer of the sheet.
  if (in.composing && drawing && in.cad && in.outflag11)
    for (const CDataAshibaItem& item : list.items) {
      if (item.AshibaPoints.empty()) continue;
      in.cad->SetLayerAttribute(true);
      in.cad->CreateLine();
      for (const typZahyou& p : item.AshibaPoints) in.cad->AddPoint(p.X, p.Y);
      in.cad->AddPoint(item.AshibaPoints.front().X, item.AshibaPoints.front().Y);
      in.cad->EntryShape();
    }
  // The area flag along the top platform of the sheet being composed.
  if (in.composing && drawing && in.outflag12 && !list.items.empty() && list.items.back().AshibaPoints.size() >= 2) {
    cadent::CadEntityLists& l = cadent::Lists();
    if (!l.CadArrowList) cadent::NewLists();
    const typZahyou P1 = list.items.back().AshibaPoints[0], P2 = list.items.back().AshibaPoints[1];
    auto a = l.CadArrowList->AddNew();
    a->x = P2.X;
    a->Y = P2.Y;
    a->offsetX = 2.0;
    a->offsetY = 2.0;
    a->TextAlignV = 0;
    a->TextAlignH = in.slopeFlag ? 1 : 0;
    a->LayerNo = in.layerNo12;
    a->lineType = in.lineTypeNo12;
    a->StringValue1 = "足場面積 " + vb::Format(total, "0.000") + " (m2)";
    auto z = l.CadSizeLineList->AddNew();
    z->Dist = 1.0;
    z->Angle = 0;
    z->LayerNo = in.layerNo12;
    z->lineType = in.lineTypeNo12;
    z->x1 = P2.X;
    z->y1 = P2.Y;
    z->x2 = P1.X;
    z->y2 = P1.Y;
  }
  if (out) *out = std::move(list);
  return total;
}

}  // namespace basDrawAshiba
