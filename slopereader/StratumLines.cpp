/*
 * Turns polygons into a graph and reads the shared boundaries off it. Points become numbered nodes
 * by rounded position, each polygon edge is counted under its two node numbers, and edges counted
 * at least twice form the adjacency lists that are walked into polylines. Two polygons share an
 * edge here only if both have the same two end nodes. KeepClosedLine then tests an old closed line
 * against such rebuilt lines through OnLine.
 */
#include "slopereader/StratumLines.h"

#include <cmath>
#include <map>
#include <utility>

namespace brenik {
namespace {

constexpr double kTol = 1e-6;

using Key = std::pair<long long, long long>;
Key KeyOf(Pt p) { return {std::llround(p.x / kTol), std::llround(p.y / kTol)}; }

double SegDist(Pt p, Pt a, Pt b) {
  const double ex = b.x - a.x, ey = b.y - a.y, l2 = ex * ex + ey * ey;
  // A segment without length gives t = 0, so the result is the distance to a, with no division by
  // zero.
  double t = l2 > 0 ? ((p.x - a.x) * ex + (p.y - a.y) * ey) / l2 : 0;
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  return std::hypot(p.x - (a.x + t * ex), p.y - (a.y + t * ey));
}

bool Same(Pt a, Pt b) { return a.x == b.x && a.y == b.y; }

}  // namespace

std::vector<Polyline> LinesFromPolygons(const std::vector<Polyline>& polys) {
  std::map<Key, int> ids;
  std::vector<Pt> nodes;
  auto id = [&](Pt p) {
    auto [it, fresh] = ids.try_emplace(KeyOf(p), static_cast<int>(nodes.size()));
    if (fresh) nodes.push_back(p);
    return it->second;
  };
  // Keyed smaller number first, as neighbours may run a shared edge in opposite directions. Unit
  // squares side by side give 1-2 from one and 2-1 from the other: count 2, one line.
  std::map<std::pair<int, int>, int> uses;
  for (const Polyline& poly : polys) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n && n >= 2; ++i) {
      const int a = id(poly[i]), b = id(poly[(i + 1) % n]);
      if (a != b) ++uses[{std::min(a, b), std::max(a, b)}];
    }
  }
  std::vector<std::vector<int>> adj(nodes.size());
  for (const auto& [e, count] : uses)
    if (count >= 2) {
      adj[e.first].push_back(e.second);
      adj[e.second].push_back(e.first);
    }
  std::map<std::pair<int, int>, bool> walked;
  auto take = [&](int a, int b) {
    bool& w = walked[{std::min(a, b), std::max(a, b)}];
    const bool was = w;
    w = true;
    return !was;
  };
  std::vector<Polyline> lines;
  auto walk = [&](int start, int next) {
    Polyline line{nodes[start]};
    int prev = start, cur = next;
    take(prev, cur);
    while (true) {
      line.push_back(nodes[cur]);
      // Stops back at the start of a ring, or where the line ends or branches.
      if (cur == start || adj[cur].size() != 2) break;
      const int nx = adj[cur][0] == prev ? adj[cur][1] : adj[cur][0];
      if (!take(cur, nx)) break;
      prev = cur;
      cur = nx;
    }
    // A ring pushes its start node twice, so exact comparison finds it.
    const bool closed = Same(line.front(), line.back());
    if (!closed && (line.back().x < line.front().x || (line.back().x == line.front().x && line.back().y < line.front().y)))
      line = Polyline(line.rbegin(), line.rend());
    lines.push_back(std::move(line));
  };
  // Open lines first, from their ends; what is left are closed rings.
  for (size_t s = 0; s < nodes.size(); ++s)
    if (adj[s].size() != 2)
      for (int nb : adj[s])
        if (!walked[{std::min<int>(static_cast<int>(s), nb), std::max<int>(static_cast<int>(s), nb)}])
          walk(static_cast<int>(s), nb);
  // Run first, this pass could start inside an open line and return it as two.
  for (size_t s = 0; s < nodes.size(); ++s)
    for (int nb : adj[s])
      if (!walked[{std::min<int>(static_cast<int>(s), nb), std::max<int>(static_cast<int>(s), nb)}])
        walk(static_cast<int>(s), nb);
  return lines;
}

bool OnLine(const Polyline& line, Pt p) {
  if (line.size() == 1) return std::hypot(p.x - line[0].x, p.y - line[0].y) <= kTol;
  for (size_t i = 0; i + 1 < line.size(); ++i)
    if (SegDist(p, line[i], line[i + 1]) <= kTol) return true;
  return false;
}

bool KeepClosedLine(const Polyline& old, const std::vector<Polyline>& polys, const std::vector<Polyline>& rebuilt) {
  if (old.size() < 2 || !Same(old.front(), old.back())) return false;
  bool inside = false;
  for (const Polyline& p : polys) inside = inside || PolyRgn(p, old.front());
  if (!inside) return false;
  auto onNew = [&](Pt p) {
    for (const Polyline& l : rebuilt)
      if (OnLine(l, p)) return true;
    return false;
  };
  if (onNew(old.front())) return false;
  // The last point is skipped, being equal to the first, already tested.
  for (size_t i = 1; i + 1 < old.size(); ++i)
    if (onNew(old[i])) return false;
  return true;
}

}  // namespace brenik
