/*
 * Turns the shapes on chosen layers of a CAD drawing into cross-section lines, one layer for each
 * role. SetDrawing resets the layers and end points, so the layers are chosen after it.
 * FindReferenceEnds, UpdateCorrected and UpdateMoved then build on one another in that order, and
 * ConvertX and ConvertY depend on the ends and factor they leave. Points stay in the file's units
 * through LoadEntity and BuildSlipSurface and are converted last. ConvertToModel, EstimateBottom
 * and DrawPreview share the same two conversions, so the model, the bottom and the preview's
 * labels agree.
 */
#include "MainEXE/interchange/cadimport/CadImport.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/vb/vb.h"

namespace cadimport {
namespace {

double Round3(double v) { return vb::FormatRound(v, 3); }
// An exact comparison is enough because the marker is assigned and passed on, never calculated
// with. Scaling it would break this: -9e32 times 0.001 no longer equals kUnset.
bool Unset(double v) { return v == kUnset; }

std::string Fixed3(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  // A value a hair below zero (the sine of a whole turn) reads 0.000.
  if (std::string_view(buf) == "-0.000") return "0.000";
  return buf;
}

// Roles in the order the reference end points are looked for.
std::array<int, kRoles> SearchOrder(int32_t priority) {
  // Priorities 0 and 2 share the second order; FindReferenceEnds tells them apart by where it
  // stops.
  if (priority == 1) return {kRoleTerrain, kRoleStrata, kRoleWater, kRoleSlip, kRoleOriginal};
  return {kRoleOriginal, kRoleTerrain, kRoleStrata, kRoleWater, kRoleSlip};
}

// Roles for which only the layer's first entity counts. Strata and slip surface may consist of
// several entities, so all of them are looked at for the ends and the bottom.
bool FirstOnly(int role) { return role == kRoleTerrain || role == kRoleWater || role == kRoleOriginal; }

// Circle through three points; nullopt when they lie on one line.
struct Circle {
  double cx, cy, r;
};
std::optional<Circle> Through(cad::Point a, cad::Point m, cad::Point b) {
  // Four times the signed area of the triangle, hence zero for points on one line and for
  // coinciding points. For (0,0), (1,1), (2,0) it is -4, and the lines below give centre (1,0) and
  // radius 1.
  const double d = 2 * (a.x * (m.y - b.y) + m.x * (b.y - a.y) + b.x * (a.y - m.y));
  if (std::fabs(d) < 1e-12) return std::nullopt;
  const double a2 = a.x * a.x + a.y * a.y, m2 = m.x * m.x + m.y * m.y, b2 = b.x * b.x + b.y * b.y;
  const double cx = (a2 * (m.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - m.y)) / d;
  const double cy = (a2 * (b.x - m.x) + m2 * (a.x - b.x) + b2 * (m.x - a.x)) / d;
  return Circle{cx, cy, std::hypot(a.x - cx, a.y - cy)};
}

}  // namespace

// Arcs are kept as three points, not as centre and angles, so that Reverse and the join can treat
// them like vertices; Through finds the circle again when the preview needs it.
CadPiece LoadEntity(const cad::Shape& s) {
  CadPiece p;
  if (s.kind == cad::ShapeKind::Polyline) {
    p.pieceType = 1;
    for (const cad::Point& q : s.points) p.xs.push_back(q.x), p.ys.push_back(q.y);
    // An arc needs its start and two more points, so a start too near the end is dropped: with 5
    // vertices the starts 0 to 2 are kept.
    for (int32_t i : s.ints)
      if (i >= 0 && static_cast<size_t>(i) + 2 < s.points.size()) p.arcStarts.push_back(i);
  } else if (s.kind == cad::ShapeKind::Arc) {
    p.pieceType = 2;
    const double a = s.a1;
    double e = s.a2;
    // An end angle below the start means the arc passes angle zero. Without the added turn the
    // middle point would fall on the opposite side: from 5.5 to 0.5 the end becomes 6.783 and the
    // middle 6.142.
    if (e < a) e += 6.2831853;
    for (double t : {a, (a + e) / 2, e}) {
      p.xs.push_back(s.cx + s.r * std::cos(t));
      p.ys.push_back(s.cy + s.r * std::sin(t));
    }
  } else {
    // Other kinds give no points, so callers test the size or the type before they use the ends.
    p.pieceType = 0;
  }
  return p;
}

// Looks at the two end points only; a vertex between them may lie further left. A piece without
// points gives kOpen and so sorts last.
double MinEndX(const CadPiece& p) { return p.size() ? std::min(p.xs.front(), p.xs.back()) : kOpen; }
double MinY(const CadPiece& p) { return p.size() ? *std::min_element(p.ys.begin(), p.ys.end()) : kOpen; }
double MaxY(const CadPiece& p) { return p.size() ? *std::max_element(p.ys.begin(), p.ys.end()) : kUnset; }

// Needs at least one point. On equal x this takes the last point and RightEnd the first, so a
// vertical line still gives two different ends.
cad::Point LeftEnd(const CadPiece& p) {
  const bool first = p.xs.front() < p.xs.back();
  return first ? cad::Point{p.xs.front(), p.ys.front()} : cad::Point{p.xs.back(), p.ys.back()};
}

cad::Point RightEnd(const CadPiece& p) {
  const bool last = p.xs.back() > p.xs.front();
  return last ? cad::Point{p.xs.back(), p.ys.back()} : cad::Point{p.xs.front(), p.ys.front()};
}

void Reverse(CadPiece& p) {
  std::reverse(p.xs.begin(), p.xs.end());
  std::reverse(p.ys.begin(), p.ys.end());
  const int32_t n = static_cast<int32_t>(p.size());
  // An arc at i covers i to i + 2, and its last point becomes its first. With n = 5 an arc at 0
  // moves to 2, and one at 2 moves to 0.
  for (int32_t& i : p.arcStarts) i = n - 3 - i;
  // Mirroring turns the order of the starts round; sorting makes them ascend again.
  std::sort(p.arcStarts.begin(), p.arcStarts.end());
}

std::string OpenFailureText(int cause) {
  switch (cause) {
    case 0: return "正常処理です。";
    case 2: return "ファイルが見つかりませんでした。";
    case 3: return "パスの一部またはすべてが無効です。";
    case 4: return "開いているファイル数の制限を超えました。";
    case 5: return "ファイルにアクセスできませんでした。";
    case 6: return "無効なファイルハンドルを使用しようとしました。";
    case 7: return "現在の作業ディレクトリは削除できません。";
    case 8: return "ディレクトリエントリがこれ以上ありません。";
    case 9: return "ファイルポインターを設定しようとしてエラーが発生しました。";
    case 10: return "ハードウェアエラーが発生しました。";
    case 11: return "共有領域がロックされました。 (他アプリが使用中です。)";
    case 12: return "既にロックされている領域をロックしようとしました。";
    case 13: return "ディスクの空き領域がありません。";
    case 14: return "ファイルの末尾に達しました。";
    default: return "原因不明のエラーです。";
  }
}

// Errors not listed give 1, for which OpenFailureText has no case of its own and answers with its
// default text. Causes 7, 8, 12 and 14 have a text but are not produced here.
int CauseOfErrno(int err) {
  switch (err) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case EBADF: return 6;
    case ESPIPE: return 9;
    case EIO: return 10;
    case EBUSY:
    case ETXTBSY: return 11;
    case ENOSPC: return 13;
    default: return 1;
  }
}

std::string FileFilter() { return "ZEMRA5 ﾌｧｲﾙ(*.zmv)|*.zmv|DXF ﾌｧｲﾙ(*.dxf)|*.dxf|全てのﾌｧｲﾙ(*.*)|*.*||"; }

std::string RangeMessageX(double lo, double hi) {
  return "X座標が" + Fixed3(lo) + "～" + Fixed3(hi) + "に収まるように尺度補正や座標移動を行ってください。";
}
std::string RangeMessageY(double lo, double hi) {
  return "Y座標が" + Fixed3(lo) + "～" + Fixed3(hi) + "に収まるように尺度補正や座標移動を行ってください。";
}

// CheckRange compares against a low and a high bound, so the pairs are ordered here and the caller
// may give them either way round.
void CadImporter::SetLimit(double x1, double x2, double y1, double y2) {
  xMin = std::min(x1, x2), xMax = std::max(x1, x2);
  yMin = std::min(y1, y2), yMax = std::max(y1, y2);
}

// Replaces the drawing, so shape pointers obtained earlier from Entities or RoleEntities must not
// be used afterwards. The extension is compared in lower case. The move setting and the bottom
// elevation keep their values.
void CadImporter::SetDrawing(cad::Drawing d, const std::string& ext, bool unitStated) {
  d_ = std::move(d);
  hasDrawing_ = true;
  // Files of a stated unit come in metres; others are taken as millimetres.
  scaleFactor = (ext == "dxf" || ext == "dwg") && !unitStated ? 0.001 : 1.0;
  // The names and end points belong to the former drawing and would select or measure the wrong
  // shapes in the new one.
  layers.fill(kNoLayer);
  readEnds = correctedEnds = movedEnds = CadEndPoints{};
}

std::vector<std::string> CadImporter::LayerNames() const {
  std::vector<const cad::Layer*> ls;
  for (const cad::Layer& l : d_.layers) ls.push_back(&l);
  // Sorts pointers, so the drawing's own layer order stays as it is; layers of equal number keep
  // their file order.
  std::stable_sort(ls.begin(), ls.end(), [](const cad::Layer* a, const cad::Layer* b) { return a->number < b->number; });
  std::vector<std::string> out;
  for (const cad::Layer* l : ls) {
    // Several layers may carry one name. Entities matches by name and collects the shapes of all
    // of them, so the name is listed once.
    if (std::find(out.begin(), out.end(), l->name2) != out.end()) continue;
    if (!Entities(l->name2).empty()) out.push_back(l->name2);
  }
  return out;
}

// The result points into the drawing held here and is valid until the next SetDrawing. A shape
// whose layer number is not found belongs to no name and is left out.
std::vector<const cad::Shape*> CadImporter::Entities(const std::string& layer) const {
  std::vector<const cad::Shape*> out;
  if (layer.empty() || layer == kNoLayer) return out;
  for (const cad::Shape& s : d_.shapes) {
    const cad::Layer* l = cad::FindLayerByNumber(d_, s.layer);
    if (l && l->name2 == layer) out.push_back(&s);
  }
  return out;
}

// The role is used as an index without a check and must lie between 0 and kRoles - 1.
std::vector<const cad::Shape*> CadImporter::RoleEntities(int role) const {
  if (!roleShown[static_cast<size_t>(role)]) return {};
  return Entities(layers[static_cast<size_t>(role)]);
}

// Leaves the corrected and moved ends unset, so UpdateCorrected and then UpdateMoved have to
// follow before they are used.
void CadImporter::FindReferenceEnds() {
  readEnds = correctedEnds = movedEnds = CadEndPoints{};
  // Start values beyond any real coordinate, so the first piece replaces both. On equal x the end
  // found earlier stays, because the comparisons below are strict.
  cad::Point left{kOpen, kUnset}, right{kUnset, kUnset};
  for (int role : SearchOrder(priorityLayer)) {
    const auto es = RoleEntities(role);
    for (size_t i = 0; i < es.size() && (i == 0 || !FirstOnly(role)); ++i) {
      const CadPiece p = LoadEntity(*es[i]);
      if (p.size() < 2) break;
      const cad::Point l = LeftEnd(p), r = RightEnd(p);
      if (l.x < left.x) left = l;
      if (r.x > right.x) right = r;
    }
    const bool found = left.x != kOpen && right.x != kUnset;
    // Normally the first role that has a line decides alone. With priority 2 the search goes on,
    // and the ends become the outermost ones of all roles.
    if (found && priorityLayer != 2) break;
  }
  if (left.x != kOpen && right.x != kUnset) readEnds = {left.x, left.y, right.x, right.y};
}

// Scales without moving, and rounds to three decimals whatever roundTo3 says. Unset values pass
// through unscaled so that they are still recognised as unset.
void CadImporter::UpdateCorrected() {
  if (!Unset(scaleFactor) && !Unset(readEnds.leftX) && !Unset(readEnds.rightX)) {
    auto k = [&](double v) { return Unset(v) ? v : Round3(v * scaleFactor); };
    correctedEnds = {k(readEnds.leftX), k(readEnds.leftY), k(readEnds.rightX), k(readEnds.rightY)};
  } else {
    correctedEnds = readEnds;
  }
}

void CadImporter::UpdateMoved(const CadEndPoints& typed) {
  // Has to come before the conversions below, which read the specified end from movedEnds.
  if (moveCoords) movedEnds = typed;
  if (!moveCoords || Unset(correctedEnds.leftX) || Unset(correctedEnds.rightX)) {
    movedEnds = correctedEnds;
    return;
  }
  // The specified end stays as typed and the other follows from it. With read ends at x = 0 and
  // 50000, factor 0.001 and the right end typed as 120, the left becomes 0.001 * (0 - 50000) + 120
  // = 70.
  if (specifiedEnd == 1) {
    movedEnds.leftX = ConvertX(readEnds.leftX);
    movedEnds.leftY = ConvertY(readEnds.leftY);
  } else {
    movedEnds.rightX = ConvertX(readEnds.rightX);
    movedEnds.rightY = ConvertY(readEnds.rightY);
  }
}

// Moves the factor along powers of ten: change 1 makes it smaller, any other value larger.
void CadImporter::StepScale(int change) {
  static const double table[16] = {1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};
  int place = 15;
  bool exact = false;
  for (int i = 0; i < 15; ++i) {
    if (scaleFactor == table[i]) {
      place = i, exact = true;
      break;
    }
    // A factor between two steps gets the place of the larger one. From 0.5, change 1 therefore
    // gives 0.1, while the other direction stays at this place and gives 1.
    if (table[i] > scaleFactor && scaleFactor > table[i + 1]) {
      place = i;
      break;
    }
  }
  if (change == 1) {
    if (place < 15) ++place;
  } else if ((exact && place != 0) || place == 15) {
    --place;
  }
  scaleFactor = table[place];
}

// Depends on the factor, the ends and the move through ConvertY, so these have to be current.
void CadImporter::EstimateBottom() {
  double ymax = kUnset, ymin = kOpen;
  for (int role = 0; role < kRoles; ++role) {
    const auto es = RoleEntities(role);
    for (size_t i = 0; i < es.size() && (i == 0 || !FirstOnly(role)); ++i) {
      const CadPiece p = LoadEntity(*es[i]);
      if (p.size() < 2) break;
      ymax = std::max(ymax, MaxY(p));
      ymin = std::min(ymin, MinY(p));
    }
  }
  // Without a line the bottom set earlier is kept.
  if (ymin == kOpen) return;
  // Goes half the drawing's height below its lowest point and cuts to a whole number after
  // converting. Heights from 12.4 to 30 give 12.4 - 8.8 = 3.6 and so 3; trunc cuts toward zero, so
  // -3.6 would give -3.
  bottomElevation = std::trunc(ConvertY(ymin - 0.5 * (ymax - ymin)));
  modelBottom = bottomElevation;
}

// Tests the ends that the import will use, moved or only scaled. The default limits equal the
// unset and open markers, so without limits even unset ends pass and the text is empty.
std::string CadImporter::CheckRange() const {
  const CadEndPoints& e = moveCoords ? movedEnds : correctedEnds;
  // A value exactly on a limit is inside.
  auto out = [](double v, double lo, double hi) { return v < lo || v > hi; };
  // No chosen layer has a line: there is nothing to correct, and the
  // range's words would only mislead. An end the user left empty while
  // moving is a range matter, said as such.
  const bool limited = xMin > -kOpen || xMax < kOpen || yMin > -kOpen || yMax < kOpen;
  if (limited && (Unset(readEnds.leftX) || Unset(readEnds.rightX)))
    return "選択したレイヤーに線がないため、読み込めません。線のあるレイヤーを選択してください。";
  std::string msg;
  if (out(e.leftX, xMin, xMax) || out(e.rightX, xMin, xMax)) msg = RangeMessageX(xMin, xMax);
  if (out(e.leftY, yMin, yMax) || out(e.rightY, yMin, yMax)) msg += (msg.empty() ? "" : "\n") + RangeMessageY(yMin, yMax);
  return msg;
}

// Scales the distance from the specified end and adds that end's new position, so this end lands
// exactly where it was typed. With the left end read at 100000 and moved to 20, factor 0.001 takes
// 112500 to 12.5 + 20 = 32.5. While the move is on, the read and the moved end must both be set.
double CadImporter::ConvertX(double x) const {
  double v = scaleFactor * x;
  if (moveCoords) v = specifiedEnd == 1 ? scaleFactor * (x - readEnds.rightX) + movedEnds.rightX
                                        : scaleFactor * (x - readEnds.leftX) + movedEnds.leftX;
  return roundTo3 ? Round3(v) : v;
}

// Uses the same end as ConvertX, so both axes move by one shift and are never turned.
double CadImporter::ConvertY(double y) const {
  double v = scaleFactor * y;
  if (moveCoords) v = specifiedEnd == 1 ? scaleFactor * (y - readEnds.rightY) + movedEnds.rightY
                                        : scaleFactor * (y - readEnds.leftY) + movedEnds.leftY;
  return roundTo3 ? Round3(v) : v;
}

std::optional<ImportLine> CadImporter::BuildSlipSurface(const std::string& layer, std::string* notice) const {
  const auto es = Entities(layer);
  if (es.empty()) return std::nullopt;
  std::vector<CadPiece> pieces;
  for (const cad::Shape* s : es) {
    CadPiece p = LoadEntity(*s);
    if (p.pieceType == 1 || p.pieceType == 2) pieces.push_back(std::move(p));
  }
  // The join below compares a piece's first point with the end of the line, so each piece must run
  // from left to right before it.
  for (CadPiece& p : pieces)
    if (p.size() && p.xs.back() < p.xs.front()) Reverse(p);
  for (size_t i = 0; i + 1 < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j)
      if (MinEndX(pieces[i]) > MinEndX(pieces[j])) std::swap(pieces[i], pieces[j]);
  ImportLine line;
  // The first point is always taken, wherever it lies.
  bool first = true;
  double px = 0, py = 0;
  std::string overlaps, gaps;
  // Where the pieces meet badly, in the x the import gives them (scaled and
  // moved, in metres), not in the file's units.
  auto Span = [this](double from, double to) {
    return "\n  x = " + Fixed3(ConvertX(from)) + " ～ " + Fixed3(ConvertX(to)) + " (m)";
  };
  for (const CadPiece& p : pieces) {
    size_t from = 0;
    // The first piece with points is taken whole; there is nothing yet to join it to.
    if (!line.x.empty() && p.size()) {
      // Joined at the end of the line so far: what lies left of it is left
      // out, so the line never runs back.
      const double end = line.x.back();
      if (p.xs.front() < end - 0.001) {
        // With the line ending at x = 10, a piece at 8, 9.5 and 12 reports 8 to 10, skips two
        // points and goes on straight from 10 to 12. A piece that lies wholly left of the end adds
        // no point.
        overlaps += Span(p.xs.front(), std::min(end, p.xs.back()));
        while (from < p.size() && p.xs[from] <= end + 0.001) ++from;
        // The point where the piece leaves the line joins it there.
        if (from < p.size() && from > 0 && std::fabs(p.xs[from - 1] - end) <= 0.001) --from;
      } else if (std::fabs(p.xs.front() - end) > 0.001 || std::fabs(p.ys.front() - line.y.back()) > 0.001) {
        // Only the report is made here. The gap closes by itself, because the piece's first point
        // is appended next and a straight segment joins it to the line.
        gaps += Span(end, p.xs.front());
      }
    }
    for (size_t k = from; k < p.size(); ++k) {
      // Compares with the point visited last, in the file's units, so a joint shared by two pieces
      // is stored once.
      if (first || std::fabs(p.xs[k] - px) > 0.001 || std::fabs(p.ys[k] - py) > 0.001) {
        line.x.push_back(p.xs[k]);
        line.y.push_back(p.ys[k]);
        line.style.push_back(0);
      }
      px = p.xs[k], py = p.ys[k];
      first = false;
      // An arc starts here: an arc entity's first point, or the start of an
      // arc a polyline carries.
      const bool arc = (p.pieceType == 2 && k == 0) ||
                       (p.pieceType == 1 && std::find(p.arcStarts.begin(), p.arcStarts.end(), static_cast<int32_t>(k)) != p.arcStarts.end());
      // Written also when the point was dropped as a joint, because the arc then starts at the
      // point already stored. A polyline (0,5), (10,0) followed by an arc from (10,0) over (15,-1)
      // to (20,0) gives the codes 0, 1, 0, 0. An arc whose start was left out by the overlap gets
      // no code, and its remaining points are joined straight.
      line.style.back() = arc ? 1 : 0;
    }
  }
  if (notice) {
    notice->clear();
    if (!overlaps.empty()) *notice = "すべり面の線が重なっているため、重なった部分を除いてつなぎました。" + overlaps;
    if (!gaps.empty())
      *notice += (notice->empty() ? "" : "\n") + std::string("すべり面の線が途切れているため、直線でつなぎました。") + gaps;
  }
  return line;
}

ImportResult CadImporter::ConvertToModel() const {
  ImportResult r;
  // Every code is 0 here, so arcs in these roles pass on as straight runs through their three
  // points.
  auto convert = [&](const CadPiece& p) {
    ImportLine l;
    for (size_t i = 0; i < p.size(); ++i) {
      l.x.push_back(ConvertX(p.xs[i]));
      l.y.push_back(ConvertY(p.ys[i]));
      l.style.push_back(0);
    }
    return l;
  };
  // No entity gives nullopt, but a first entity that is neither polyline nor arc gives a line
  // without points.
  auto first = [&](int role) -> std::optional<ImportLine> {
    const auto es = RoleEntities(role);
    if (es.empty()) return std::nullopt;
    return convert(LoadEntity(*es.front()));
  };
  r.terrain = first(kRoleTerrain);
  for (const cad::Shape* s : RoleEntities(kRoleStrata)) {
    const CadPiece p = LoadEntity(*s);
    if (p.pieceType == 1 || p.pieceType == 2) r.strata.push_back(convert(p));
  }
  r.water = first(kRoleWater);
  // BuildSlipSurface goes by the layer's name and does not know of hidden roles, so the role is
  // tested here.
  if (roleShown[kRoleSlip])
    if (auto slip = BuildSlipSurface(layers[kRoleSlip], &r.notice)) {
      // Converted only after the join, whose order and tolerance refer to the file's coordinates.
      for (size_t i = 0; i < slip->size(); ++i) {
        slip->x[i] = ConvertX(slip->x[i]);
        slip->y[i] = ConvertY(slip->y[i]);
      }
      r.slip = std::move(slip);
    }
  r.original = first(kRoleOriginal);
  return r;
}

Preview DrawPreview(CadImporter& c, int left, int top, int right, int bottom) {
  Preview v;
  const CadEndPoints& e = c.readEnds;
  if (Unset(e.leftX) || Unset(e.rightX)) return v;
  const double w = right - left, h = bottom - top;
  const double dx = std::fabs(e.leftX - e.rightX), dy = std::fabs(e.leftY - e.rightY);
  // Pixels per unit in each direction after a margin. A direction without extent sets no bound, so
  // the other decides. A 415 by 350 frame with ends 100 and 50 apart gives 4 and 6, and hence a
  // scale of 0.8 * 4 = 3.2.
  const double qx = dx > 0 ? (w - 15) / dx : HUGE_VAL, qy = dy > 0 ? (h - 50) / dy : HUGE_VAL;
  // The estimate follows every drawing with both ends, also one left blank.
  if (c.autoBottom) c.EstimateBottom();
  if (!std::isfinite(std::min(qx, qy))) return v;  // both ends at one place
  v.blank = false;
  // Ends that nearly meet would give a scale no pixel can follow: at most a
  // billion pixels a unit (ends a few millionths apart).
  v.scale = std::min(0.8 * std::min(qx, qy), 1e9);
  const int cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double mx = (e.leftX + e.rightX) / 2, my = (e.leftY + e.rightY) / 2;
  // Pixels far beyond the frame (and beyond what an int holds) are not
  // drawn; the piece that has one is left out and said.
  constexpr double kFar = 1e6;
  bool far = false;
  auto pixel = [&](double centre, double d) {
    const double t = std::trunc(d * v.scale);
    // Written as a negation so that a value that is not a number is caught too, before the cast to
    // int.
    if (!(std::fabs(t) <= kFar)) {
      far = true;
      return centre;
    }
    return centre + t;
  };
  auto at = [&](double x, double y) {
    // Pixel rows grow downward, so the two minus signs turn the height round: with cy = 175 and an
    // offset of 40 the row is 175 - 40 = 135.
    return std::pair<int, int>{static_cast<int>(pixel(cx, x - mx)), static_cast<int>(-pixel(-cy, y - my))};
  };
  int hidden = 0;
  // Expects all points of the piece to have gone through at beforehand. The mark they may have
  // left decides here and is then cleared for the next piece.
  auto add = [&](PreviewPolyline l) {
    if (far) ++hidden;
    else v.lines.push_back(std::move(l));
    far = false;
  };
  const auto [X1, Y1] = at(e.leftX, e.leftY);
  const auto [X2, Y2] = at(e.rightX, e.rightY);
  far = false;
  v.lines.push_back({5, {{X1, Y1}, {X2, Y1}}});
  v.lines.push_back({5, {{X1, Y2}, {X2, Y2}}});
  v.lines.push_back({5, {{X1, Y1}, {X1, Y2}}});
  v.lines.push_back({5, {{X2, Y1}, {X2, Y2}}});
  // The larger circle shows which end the user places while the move is on.
  const bool bigLeft = c.moveCoords && c.specifiedEnd == 0, bigRight = c.moveCoords && c.specifiedEnd == 1;
  v.circles.push_back({X1, Y1, bigLeft ? 8 : 5});
  v.circles.push_back({X2, Y2, bigRight ? 8 : 5});
  auto piece = [&](int role, const CadPiece& p) {
    if (p.size() < 2) return;
    PreviewPolyline l{role, {}};
    for (size_t i = 0; i < p.size(); ++i) l.points.push_back(at(p.xs[i], p.ys[i]));
    add(std::move(l));
  };
  auto role = [&](int r) {
    const auto es = c.RoleEntities(r);
    for (size_t i = 0; i < es.size() && (i == 0 || r == kRoleStrata); ++i) piece(r, LoadEntity(*es[i]));
  };
  role(kRoleTerrain);
  role(kRoleStrata);
  role(kRoleWater);
  if (c.roleShown[kRoleSlip])
    if (const auto slip = c.BuildSlipSurface(c.layers[kRoleSlip])) {
      PreviewPolyline l{kRoleSlip, {}};
      const size_t n = slip->size();
      for (size_t i = 0; i < n; ++i) {
        const cad::Point a{slip->x[i], slip->y[i]};
        l.points.push_back(at(a.x, a.y));
        if (slip->style[i] != 1 || i + 2 >= n) continue;
        const cad::Point m{slip->x[i + 1], slip->y[i + 1]}, b{slip->x[i + 2], slip->y[i + 2]};
        const auto circle = Through(a, m, b);
        // The three points lie on one line, so they are drawn as ordinary vertices by this and the
        // next rounds.
        if (!circle) continue;
        // Five pieces along the arc from its start through its middle.
        const double a0 = std::atan2(a.y - circle->cy, a.x - circle->cx);
        const double a2 = std::atan2(b.y - circle->cy, b.x - circle->cx);
        // The sign of the turn at the middle point gives the arc's direction; positive is
        // counter-clockwise in the drawing's axes.
        const bool ccw = (m.x - a.x) * (b.y - m.y) - (m.y - a.y) * (b.x - m.x) > 0;
        // Brings the angle difference to the side the arc runs. Counter-clockwise from 3 to -3 the
        // difference is -6, and one turn added makes it 0.283.
        auto sweep = [&](double to) {
          double s = to - a0;
          if (ccw) while (s < 0) s += 2 * M_PI;
          else while (s > 0) s -= 2 * M_PI;
          return s;
        };
        const double total = sweep(a2);
        // The bound lies a little above 1 so that rounding in the repeated addition cannot lose
        // the fifth point, the arc's end.
        for (double t = 0.2; t < 1.001; t += 0.2) {
          const double ang = a0 + t * total;
          l.points.push_back(at(circle->cx + circle->r * std::cos(ang), circle->cy + circle->r * std::sin(ang)));
        }
        // On from the arc's end, which may start the next arc.
        ++i;
      }
      if (l.points.size() >= 2) add(std::move(l));
      // A line too short to add may have left the mark set, which would hide the next role's
      // piece.
      far = false;
    }
  role(kRoleOriginal);
  if (hidden > 0)
    v.notice = "プレビューの枠に収まらない図形が" + std::to_string(hidden) + "つあるため、表示していません。";
  // The labels give the ends as the import will place them, with factor and move, not as they
  // stand in the file.
  v.texts.push_back({X1 - 6, top + 1, Fixed3(c.ConvertX(e.leftX)), true, 2});
  v.texts.push_back({X2 - 6, top + 1, Fixed3(c.ConvertX(e.rightX)), true, 2});
  v.texts.push_back({left + 1, Y1 - 6, Fixed3(c.ConvertY(e.leftY)), false, 0});
  v.texts.push_back({left + 1, Y2 - 6, Fixed3(c.ConvertY(e.rightY)), false, 0});
  // The larger row is the lower one on screen, so the horizontal dimension clears both ends.
  const int vy = std::max(Y1, Y2);
  v.lines.push_back({6, {{X1, vy + 7}, {X1, vy + 18}}});
  v.lines.push_back({6, {{X2, vy + 7}, {X2, vy + 18}}});
  v.lines.push_back({6, {{X1, vy + 14}, {X2, vy + 14}}});
  // Taken from the corrected ends, since a move does not change a distance. UpdateCorrected must
  // therefore have run before the preview.
  v.texts.push_back({(X1 + X2) / 2, vy + 18, Fixed3(std::fabs(c.correctedEnds.leftX - c.correctedEnds.rightX)), false, 1});
  v.lines.push_back({6, {{X2 + 7, Y1}, {X2 + 18, Y1}}});
  v.lines.push_back({6, {{X2 + 7, Y2}, {X2 + 18, Y2}}});
  v.lines.push_back({6, {{X2 + 14, Y1}, {X2 + 14, Y2}}});
  v.texts.push_back({X2 + 18, (Y1 + Y2) / 2, Fixed3(std::fabs(c.correctedEnds.leftY - c.correctedEnds.rightY)), true, 1});
  return v;
}

}  // namespace cadimport
