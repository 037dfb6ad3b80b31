/*
 * Draws the reaction body in the slope section, on the screen when c.d is set and into the CAD
 * sheet while composing. One route draws a single body at an anchor head: HanBasePoint finds its
 * base point, and DrawHanOutline draws the rectangles and the drip line. The other, DrawHanryoku,
 * draws a band along the slope for each range that has anchor rows, and adds the leader. Both read
 * the same HanDrawContext, whose slopeFlag decides on which side of the face the body lies.
 */
#include "MainEXE/autolayout/HanDrawing.h"

#include <cmath>

#include "MainEXE/autolayout/LayoutGeometry.h"
#include "MainEXE/drawing/basDrawAshiba.h"
#include "common/geometry/CommonEvent.h"
#include "common/geometry/MathModule.h"
#include "platform/vb/vb.h"

namespace autolayout {

namespace {

bool Same(const typZahyou& a, const typZahyou& b) { return MathModule::GetDistance(a, b) < 1e-6; }

enum class Kind { Frame, Block, Zivov, Product };
// Any type not listed, 0 included, counts as Product. The kind also decides which record is read:
// DrawHanryoku and HanLeaderText use each range's own record for frames and record 0 for the
// others.
Kind KindOf(int16_t t) {
  if (t == 1 || t == 2 || t == 5) return Kind::Frame;
  if (t == 3 || t == 4 || t == 25) return Kind::Block;
  if (t == 6) return Kind::Zivov;
  return Kind::Product;
}

// c.cad is used without a test, so callers must have checked it.
void CadLine(const HanDrawContext& c, const typZahyou& a, const typZahyou& b) {
  c.cad->CreateLine();
  c.cad->AddPoint(a.X, a.Y);
  c.cad->AddPoint(b.X, b.Y);
  c.cad->EntryShape();
}

// Does nothing without a screen target, so callers need no test.
void ScreenLine(const HanDrawContext& c, const typZahyou& a, const typZahyou& b) {
  if (c.d) basDrawAshiba::DrawLine(*c.d, a.X, a.Y, b.X, b.Y, c.scale);
}

}  // namespace

void HanDrawContext::SelectLayer(int item) const {
  if (!cad) return;
  cad->SetCurrentLayer(Layer(item));
  cad->SetLayerAttribute(true);
}

// Without results a shared zero record is returned, so sizes read as 0 and texts as empty. The
// index itself is not checked.
const typHanHaniKekka& HanDrawContext::Range(int r) const {
  static const typHanHaniKekka none{};
  return hani ? (*hani)[static_cast<size_t>(r)] : none;
}

std::string GetHanTypeName(int16_t t) {
  switch (t) {
    case 1: return "現場打コンクリートのり枠工";
    case 2: return "吹付のり枠工";
    case 3: return "平板ブロック工";
    case 4: return "十字ブロック工";
    case 5: return "連続板工";
    case 25: return "ユニバーサルボード";
    default: return "";
  }
}

// Width comes in metres and is written in units of 100 mm, height comes in mm and is written in
// cm: width 2 and height 300 give "RC2030".
std::string GetRCSizeText(float height, float width) {
  return "RC" + vb::Format(width * 1000.0f / 100.0f, "00") + vb::Format(height / 10.0f, "00");
}

// Both sizes come in metres; the width is written in cm and the thickness in mm. Width 0.3 and
// thickness 0.022 give "BP3022".
std::string GetBPSizeText(float thickness, float width) {
  return "BP" + vb::Format(width * 1000.0f / 10.0f, "00") + vb::Format(thickness * 1000.0f, "00");
}

// Corners are numbered from 1. The screen gets four separate lines, the CAD sheet one closed shape
// that repeats corner 1. A lineStyle other than 0 or 1 leaves the pen style as it was.
void DrawRectOutline(const HanDrawContext& c, const Corners& k, int32_t colour, double penWidth, int16_t lineStyle,
                     int16_t cadFlag) {
  if (c.d) {
    c.d->SetPenColor(colour);
    c.d->SetPenWidth(penWidth);
    if (lineStyle == 0) c.d->SetPenStyle(draw::PenSolid);
    if (lineStyle == 1) c.d->SetPenStyle(draw::PenDot);
  }
  ScreenLine(c, k[1], k[4]);
  ScreenLine(c, k[2], k[1]);
  ScreenLine(c, k[3], k[2]);
  ScreenLine(c, k[4], k[3]);
  if (c.Composing() && cadFlag == 1 && c.cad) {
    if (lineStyle == 0 || lineStyle == 1) c.cad->SetLayerAttribute(true);
    // A dotted outline takes the sheet's dotted structure pen.
    const bool dotted = lineStyle == 1 && c.sheet;
    if (dotted) c.cad->SetLineType(static_cast<int16_t>(c.sheet->CadDotLineTypeNo));
    c.cad->CreateLine();
    for (int i : {1, 2, 3, 4, 1}) c.cad->AddPoint(k[static_cast<size_t>(i)].X, k[static_cast<size_t>(i)].Y);
    c.cad->EntryShape();
    // The line type is reset at once so that later shapes do not come out dotted.
    if (dotted) c.cad->SetLineType(-1);
  }
}

// Centres the body on the anchor axis at half its height, not where the axis meets the face. With
// t 0.1 and h 0.5 the mid line lies 0.35 off the face; its crossing M with the axis is then
// dropped square onto the base line, 0.1 off the face. The axis starts 5 in front of V because the
// mid line lies outside the slope. Returns false if either crossing is missing, and B is then not
// to be used.
bool HanBasePoint(const HanDrawContext& c, const typZahyou& V, const typZahyou& E, double phiDeg, double t, double h,
                  typZahyou& B) {
  const typLine axis = LineFromTo(Along(V, E, -5), E);
  const double phi = DegToRad(phiDeg);
  const typZahyou u{std::cos(phi), std::sin(phi)};
  const typLine face{V.X + 10 * u.X, V.Y + 10 * u.Y, V.X - 10 * u.X, V.Y - 10 * u.Y};
  const double side = c.slopeFlag != 0 ? 1 : -1;
  typLine mid{}, base{};
  MathModule::OffsetLine(face, mid, side * (h / 2 + t));
  typZahyou M{};
  if (MathModule::GetCrossPoint(1, mid, axis, M) != 3) return false;
  MathModule::OffsetLine(face, base, side * t);
  const double psi = DegToRad(c.slopeFlag != 0 ? phiDeg - 90 : phiDeg + 90);
  const typLine perp{M.X, M.Y, M.X - 10 * std::cos(psi), M.Y - 10 * std::sin(psi)};
  return MathModule::GetCrossPoint(1, base, perp, B) == 3;
}

// The sign of height picks the side of the base line: positive goes away from the slope, negative
// back towards the face. slopeFlag mirrors this for the opposite slope.
Corners BodyCorners(const HanDrawContext& c, const typZahyou& B, double phiDeg, double width, double height) {
  Corners k{};
  MathModule::GetRectCorners(B, DegToRad(90 - phiDeg), width, c.slopeFlag == 1 ? height : -height, k);
  return k;
}

void DrawHanOutlineAtHead(const HanDrawContext& c, const typZahyou& V, const typZahyou& E, double phiDeg,
                          double t, double h, double w) {
  typZahyou B{};
  if (HanBasePoint(c, V, E, phiDeg, t, h, B)) DrawHanOutline(c, B, phiDeg, h, w, t);
}

void DrawHanOutline(const HanDrawContext& c, const typZahyou& B, double phiDeg, double h, double w, double t) {
  if (c.cad) c.cad->SetCurrentLayer(c.Layer(cadent::kItemStructure));
  const int16_t type = c.hanType;
  const typHanHaniKekka& r0 = c.Range(0);
  double W = r0.Length1;
  bool backfillBlock = true;
  // Frames take the width from the caller, the other types from record 0. Frames also get no
  // separate back-fill rectangle.
  if (type == 1 || type == 2 || type == 5) {
    W = w;
    backfillBlock = false;
  } else if (type == 6) {
    W = r0.BodyWidth;  // the ZIVOV plate width is kept in metres
  }
  const int16_t cadFlag = c.sheet ? c.sheet->CADLayerOutflag[cadent::kItemStructure] : 0;
  Corners k = BodyCorners(c, B, phiDeg, W, h);
  DrawRectOutline(c, k, kHanColour, 1.0, type == 5 ? 1 : 0, cadFlag);
  if (backfillBlock && t != 0) {
    k = BodyCorners(c, B, phiDeg, W, -t);  // between the base line and the face
    DrawRectOutline(c, k, kHanColour, 1.0, 0, cadFlag);
  }
  // The second outline shows the block's other width, BodyWidth in mm: dotted for type 3, solid
  // for type 4.
  if (type == 3 || type == 4) {
    k = BodyCorners(c, B, phiDeg, r0.BodyWidth / 1000.0, h);
    DrawRectOutline(c, k, kHanColour, 1.0, type == 3 ? 1 : 0, cadFlag);
  }
  // k holds the last rectangle drawn. The drip line applies to types 1 and 2 only, and for these
  // neither block above has replaced the body's own corners.
  if (c.Output(cadent::kItemDrip)) AddMizukiriLine(c, k[4]);
}

// Draws a level line from P to the nearest point where that level meets the ground.
void AddMizukiriLine(const HanDrawContext& c, const typZahyou& P) {
  if (!c.sheet || c.sheet->CADLayerOutflag[cadent::kItemDrip] == 0) return;
  if (c.hanType != 1 && c.hanType != 2) return;
  if (!c.Composing() || !c.cad || c.ground.empty()) return;
  c.SelectLayer(cadent::kItemDrip);
  const typLine level{-9999.999, P.Y, 9999.999, P.Y};
  const size_t n = c.ground.size();
  const typZahyou& g0 = c.ground[0];
  const typZahyou& gn = c.ground[n - 1];
  std::vector<typZahyou> poly;
  const bool firstRight = g0.X >= gn.X;
  // The ground is walked from the end on the side where the level extension is added. With
  // slopeFlag 1 and ground running from X 0 to 20, the line starts at (9999, last Y) and the
  // points follow in reverse, so the extension joins the ground without crossing back over it.
  const bool forward = c.slopeFlag == 1 ? firstRight : !firstRight;
  poly.push_back({c.slopeFlag == 1 ? 9999.0 : -9999.0, forward ? g0.Y : gn.Y});
  for (size_t i = 0; i < n; ++i) poly.push_back(c.ground[forward ? i : n - 1 - i]);
  double best = 9999999;
  bool any = false;
  typZahyou nearest{};
  for (size_t i = 0; i + 1 < poly.size(); ++i) {
    typZahyou X{};
    if (MathModule::GetCrossPoint(1, level, LineFromTo(poly[i], poly[i + 1]), X) != 3) continue;
    const double dist = MathModule::GetDistance(P, X);
    if (dist < best) {
      best = dist;
      nearest = X;
      any = true;
    }
  }
  // If the level never meets the ground, no line is drawn.
  if (!any) return;
  c.cad->SetLayerAttribute(true);
  CadLine(c, P, nearest);
}

// Sizes are written in mm; range matters only for frames. A block with BodyHeight 300, BodyWidth
// 500, Length1 1.5 and Length2 1.5 reads "(300×500×1500×1500)". The ZIVOV text is empty when
// Length2, the plate thickness, is 0.
std::string HanLeaderText(const HanDrawContext& c, int range) {
  const int16_t t = c.hanType;
  switch (KindOf(t)) {
    case Kind::Frame: {
      const typHanHaniKekka& r = c.Range(range);
      const double H = r.BodyHeight / 1000.0;
      return GetHanTypeName(t) + "(" + vb::CStr(std::fabs(H * 1000)) + "×" + vb::CStr(static_cast<double>(r.BodyWidth)) +
             "×" + vb::CStr(r.Spacing[0] * 1000) + "×" + vb::CStr(r.Spacing[1] * 1000) + ")";
    }
    case Kind::Block: {
      const typHanHaniKekka& r = c.Range(0);
      return GetHanTypeName(t) + " (" + vb::CStr(r.BodyHeight) + "×" + vb::CStr(r.BodyWidth) + "×" +
             vb::CStr(r.Length1 * 1000) + "×" + vb::CStr(r.Length2 * 1000) + ")";
    }
    case Kind::Zivov: {
      const typHanHaniKekka& r = c.Range(0);
      if (r.Length2 == 0) return "";
      return c.hanTitle + " (" + GetRCSizeText(r.BodyHeight, r.BodyWidth) + "," +
             GetBPSizeText(static_cast<float>(r.Length2), static_cast<float>(r.Length1)) + ")";
    }
    case Kind::Product:
      return c.hanTitle + " (" + c.Range(0).ProductName + (c.semiSquare45 ? " 斜め配置" : "") + ")";
  }
  return "";
}

namespace {

// The segment g(k)-g(k+dir) (k from the bottom point toward the top point)
// under an outer row. A head exactly on a ground point has its foot strictly
// inside neither neighbour: the bottom row then takes the segment leaving
// the point upward, the top row the one arriving at it.
bool FindSegment(std::span<const typZahyou> g, const typZahyou& P, int p1, int p0, int dir, bool top, int& k) {
  auto inRange = [&](int i) { return i >= 0 && i < static_cast<int>(g.size()); };
  for (int i = p1; i != p0; i += dir) {
    if (!inRange(i) || !inRange(i + dir)) return false;
    typZahyou F{};
    if (MathModule::GetFootPoint(P, LineFromTo(g[static_cast<size_t>(i)], g[static_cast<size_t>(i + dir)]), F) == 1) {
      k = i;
      return true;
    }
  }
  // Reached only when no segment has the foot strictly inside. Pass 0 accepts the preferred end of
  // a segment, pass 1 either end. The indices need no range test here because the loop above has
  // already walked all of them.
  for (int pass = 0; pass < 2; ++pass)
    for (int i = p1; i != p0; i += dir) {
      const bool atStart = Same(P, g[static_cast<size_t>(i)]);
      const bool atEnd = Same(P, g[static_cast<size_t>(i + dir)]);
      if ((pass == 0 && (top ? atEnd : atStart)) || (pass == 1 && (atStart || atEnd))) {
        k = i;
        return true;
      }
    }
  return false;
}

// The frame line along the ground line; false when an outer row lies on
// none of the range's segments.
bool FrameAlongGround(const HanDrawContext& c, std::vector<typZahyou>& items, int p0, int p1, double mB, double mT,
                      std::vector<typZahyou>& P) {
  const auto g = [&](int i) { return c.ground[static_cast<size_t>(i)]; };
  // p1 is the range's bottom point and p0 its top, and the ground may be numbered either way, so
  // dir is the index step that leads upward.
  const int dir = p1 < p0 ? 1 : -1;
  int kA = 0, kB = 0;
  const bool haveA = FindSegment(c.ground, items.front(), p1, p0, dir, false, kA);
  const bool haveB = FindSegment(c.ground, items.back(), p1, p0, dir, true, kB);
  if (!haveA || !haveB) return false;
  int vA = kA + dir;
  bool inserted = false;
  // Bottom end.
  {
    const double d = Round3(MathModule::GetDistance(items.front(), g(kA)));
    // The margin reaches past the ground point below the row, so the rest is used up segment by
    // segment. With mB 1.0 and d 0.4, 0.6 remains; a segment 2.0 long leaves rem at -1.4, which
    // puts the end 1.4 up from that segment's lower point. The ground point passed becomes a bend
    // of the line.
    if (mB > d) {
      double rem = Round3(mB - d);
      for (int m = kA; m != p1; m -= dir) {
        rem = Round3(rem - Round3(MathModule::GetDistance(g(m), g(m - dir))));
        if (rem <= 0) {
          items.front() = Along(g(m - dir), g(m), -rem);
          items.insert(items.begin() + 1, g(m));
          kA = vA = m;
          inserted = true;
          break;
        }
      }
    } else if (d > 0) {
      // The margin ends within the row's own segment, so the end is measured back from the ground
      // point and lies mB below the row.
      items.front() = Along(g(kA), items.front(), d - mB);
    }
  }
  // Top end.
  {
    // The same for the top end, upward from the far point of its segment. kB moves to the last
    // ground point passed so that the vertex loop below includes it.
    int wB = kB + dir;
    const double d = Round3(MathModule::GetDistance(items.back(), g(wB)));
    if (mT > d) {
      double rem = Round3(mT - d);
      for (int m = wB; m != p0; m += dir) {
        rem = Round3(rem - Round3(MathModule::GetDistance(g(m), g(m + dir))));
        if (rem <= 0) {
          items.back() = Along(g(m + dir), g(m), -rem);
          kB = wB = m;
          break;
        }
      }
    } else if (d > 0) {
      items.back() = Along(g(wB), items.back(), -Round3(mT - d));
    }
  }
  P.clear();
  if (kA == kB && inserted) {
    P = items;
  } else if (kA == kB) {
    P = {items.front(), items.back()};
  } else {
    // With the bottom row on segment 5-4 and the top row on 3-2, dir is -1, vA is 4 and kB is 3:
    // the line is bottom end, g(4), g(3), top end.
    P.push_back(items.front());
    for (int i = vA; dir > 0 ? i <= kB : i >= kB; i += dir) P.push_back(g(i));
    P.push_back(items.back());
  }
  return true;
}

// An end mB beyond the row on the straight face from the range's point.
typZahyou StraightEnd(const typZahyou& row, const typZahyou& end, const typZahyou& other, double margin) {
  const double d = MathModule::GetDistance(row, end);
  // A row lying on the range's end point gives no direction, so it is taken from the opposite end.
  // Otherwise, with d 2 and margin 0.5, the point lies 1.5 from the end towards the row, which is
  // 0.5 beyond the row.
  if (d < 1e-9) return Along(end, other, -Round3(margin));
  return Along(end, row, -Round3(margin - d));
}

}  // namespace

// Returns the number of ranges for which a line was found. The points come by value because the
// end rows are duplicated and moved while the line is built.
int DrawHanryoku(const HanDrawContext& c, std::array<std::vector<typZahyou>, kRanges> rangeAncPoints) {
  if (!c.ranges) return 0;
  const Kind kind = KindOf(c.hanType);
  if (c.d) {
    c.d->SetPenColor(kHanColour);
    c.d->SetPenStyle(draw::PenSolid);
    c.d->SetPenWidth(1.0);
  }
  int drawn = 0;
  const int gn = static_cast<int>(c.ground.size());
  for (int r = 0; r <= 9; ++r) {
    std::vector<typZahyou>& items = rangeAncPoints[static_cast<size_t>(r)];
    if (items.empty()) continue;
    c.SelectLayer(cadent::kItemStructure);
    const typNoriHani& nh = (*c.ranges)[static_cast<size_t>(r)];
    // Range points count from 1. Ranges whose points are missing, equal or beyond the ground line
    // are skipped.
    const int p0 = nh.Point[0] - 1, p1 = nh.Point[1] - 1;
    if (p0 < 0 || p1 < 0 || p0 >= gn || p1 >= gn || p0 == p1) continue;
    const int span = std::abs(p0 - p1);
    // The two ends are moved separately, so a single row must stand for both the first and the
    // last.
    if (items.size() == 1) items.push_back(items.front());
    const typHanHaniKekka& rec = kind == Kind::Frame ? c.Range(r) : c.Range(0);
    const double mB = kind == Kind::Frame ? rec.Length2 : 0.1;
    const double mT = kind == Kind::Frame ? rec.Length1 : 0.1;
    std::vector<typZahyou> P;
    const typZahyou top = c.ground[static_cast<size_t>(p0)], bottom = c.ground[static_cast<size_t>(p1)];
    // A range of one segment, or with LineType 0, is drawn straight between its end points;
    // otherwise the line follows the bends of the ground.
    if (nh.LineType != 0 && span != 1) {
      if (!FrameAlongGround(c, items, p0, p1, mB, mT, P)) continue;
    } else {
      P = {StraightEnd(items.front(), bottom, top, mB), StraightEnd(items.back(), top, bottom, mT)};
    }
    ++drawn;
    // Band: the back-fill and the body on the air side of the face.
    double H = rec.BodyHeight / 1000.0;
    double T = c.uragomeAddH;
    if (c.slopeFlag == 0) {
      H = -H;
      T = -T;
    }
    const int16_t N = static_cast<int16_t>(P.size());
    // OffsetPolyline works on points numbered from 1, hence the unused element 0.
    std::vector<typZahyou> P1(P.size() + 1), P2(P.size() + 1);
    for (size_t i = 0; i < P.size(); ++i) P1[i + 1] = P[i];
    int16_t n2 = MathModule::OffsetPolyline(P1, N, T, 0, P2, c.groundDirFlag);
    const bool composing = c.Composing();
    const bool cadLines = composing && c.Output(cadent::kItemStructure) && c.cad;
    if (kind == Kind::Frame && T != 0) {
      for (int k = 1; k < n2; ++k) ScreenLine(c, P2[static_cast<size_t>(k)], P2[static_cast<size_t>(k + 1)]);
      if (composing) {
        c.SelectLayer(cadent::kItemStructure);
        if (cadLines)
          for (int k = 1; k < n2; ++k) CadLine(c, P2[static_cast<size_t>(k)], P2[static_cast<size_t>(k + 1)]);
      }
    }
    // P2 is reused: it held the back-fill line and now holds the outer face. BodyHeight 300 with
    // back-fill 0.1 gives an offset of 0.4, or -0.4 when slopeFlag is 0.
    n2 = MathModule::OffsetPolyline(P1, N, H + T, 0, P2, c.groundDirFlag);
    if (n2 < 1) continue;
    if (kind == Kind::Frame) {
      for (int k = 1; k < N; ++k) {
        ScreenLine(c, P1[static_cast<size_t>(k)], P1[static_cast<size_t>(k + 1)]);
        // The offset line may have fewer points than the original, so its segments have their own
        // limit.
        if (k < n2) ScreenLine(c, P2[static_cast<size_t>(k)], P2[static_cast<size_t>(k + 1)]);
        if (composing) {
          c.SelectLayer(cadent::kItemStructure);
          if (cadLines) {
            CadLine(c, P1[static_cast<size_t>(k)], P1[static_cast<size_t>(k + 1)]);
            if (k < n2) CadLine(c, P2[static_cast<size_t>(k)], P2[static_cast<size_t>(k + 1)]);
          }
        }
      }
      ScreenLine(c, P1[1], P2[1]);
      ScreenLine(c, P1[static_cast<size_t>(N)], P2[static_cast<size_t>(n2)]);
    }
    if (composing) {
      c.SelectLayer(cadent::kItemStructure);
      if (kind == Kind::Frame && cadLines) {
        CadLine(c, P1[1], P2[1]);
        CadLine(c, P1[static_cast<size_t>(N)], P2[static_cast<size_t>(n2)]);
      }
    }
    // The leader is attached to the top end of the outer face. For kinds other than Frame it is
    // all this function adds for the range, as the band is drawn for frames only.
    if (composing && c.Output(cadent::kItemLeader) && c.lists && c.lists->CadArrowList) {
      auto a = c.lists->CadArrowList->AddNew();
      a->x = P2[static_cast<size_t>(n2)].X;
      a->Y = P2[static_cast<size_t>(n2)].Y;
      a->offsetX = 1.5;
      a->offsetY = 3.0;
      a->TextAlignV = 0;
      a->TextAlignH = c.slopeFlag == 1 ? 1 : 0;
      a->LayerNo = c.Layer(cadent::kItemLeader);
      if (!(kind == Kind::Zivov && c.Range(0).Length2 == 0)) a->StringValue1 = HanLeaderText(c, r);
      if (c.isUragome) a->StringValue2 = "裏込め工(t=" + vb::CStr(c.uragomeMortarH) + "cm)";
    }
  }
  return drawn;
}

}  // namespace autolayout
